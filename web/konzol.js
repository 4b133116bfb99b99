// The console in the page: the program's cells as rows of text, runs of alike cells in one element; block
// characters painted as whole cells, so that a frame of them has no seams.
const BLOKKOK = new Set([0x2588, 0x2593, 0x2592, 0x2591, 0x2580, 0x2584, 0x258C, 0x2590]);

// The grid in the element Elem; Meretvaltas is told when the program's screen takes another size.
export function konzolRacs(elem, meretvaltas) {
  const sorok = [], rajzolt = [];  // the row elements, and what each shows
  let szel = 0;

  function sorRajz(div, cellak, s, kurzorOszlop) {
    const darabok = [];
    for (let o = 0; o < szel; ++o) {
      const c = cellak[s * szel + o], kod = c & 0x7fffffff;
      const blokk = BLOKKOK.has(kod);
      const osztaly = [c >>> 31 ? 'fenyes' : '', blokk ? 'blokk b' + kod.toString(16).toUpperCase() : '',
        o === kurzorOszlop ? 'kurzor' : ''].filter(Boolean).join(' ');
      const kar = kod < 32 ? ' ' : String.fromCodePoint(kod);
      const utolso = darabok[darabok.length - 1];
      if (utolso && utolso.osztaly === osztaly && o !== kurzorOszlop) {
        utolso.szoveg += kar;
        ++utolso.db;
      } else {
        darabok.push({ osztaly, szoveg: kar, db: 1, blokk });
      }
    }
    div.replaceChildren(...darabok.map((d) => {
      if (!d.osztaly) return document.createTextNode(d.szoveg);
      const span = document.createElement('span');
      span.className = d.osztaly;
      span.textContent = d.szoveg;
      if (d.blokk) span.style.width = d.db + 'ch';
      return span;
    }));
  }

  function meretezes(ujSzel, mag) {
    if (ujSzel === szel && mag === sorok.length) return;
    szel = ujSzel;
    rajzolt.length = 0;
    while (sorok.length > mag) sorok.pop().remove();
    while (sorok.length < mag) {
      const div = elem.appendChild(document.createElement('div'));
      div.className = 'sor';
      sorok.push(div);
    }
    meretvaltas();
  }

  // Cells as Unicode code points, the bright ones with the top bit, Szel to a row; the cursor at column x, row y
  // (from 1). The screen's rows as text.
  function rajz(cellak, ujSzel, x, y) {
    meretezes(ujSzel, cellak.length / ujSzel);
    const szoveg = [];
    for (let s = 0; s < sorok.length; ++s) {
      const sor = cellak.subarray(s * szel, (s + 1) * szel);
      szoveg.push(String.fromCodePoint(...Array.from(sor, (c) => Math.max(c & 0x7fffffff, 32))));
      const kulcs = sor.join(',') + (s === y - 1 ? '|' + x : '');
      if (rajzolt[s] === kulcs) continue;
      rajzolt[s] = kulcs;
      sorRajz(sorok[s], cellak, s, s === y - 1 ? x - 1 : -1);
    }
    return szoveg;
  }

  function torles() {
    rajzolt.length = 0;
    for (const s of sorok) s.replaceChildren();
  }

  // The screen's size in cells: columns and rows (none before the program's first screen).
  const meret = () => ({ szel, mag: sorok.length });

  return { rajz, torles, meret };
}
