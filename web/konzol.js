// The console in the page: 80 x 25 cells as rows of text, runs of alike cells in one element; block characters
// painted as whole cells, so that a frame of them has no seams.
'use strict';
const konzolRacs = (elem) => {
  const SZEL = 80, MAG = 25;
  const BLOKKOK = new Set([0x2588, 0x2593, 0x2592, 0x2591, 0x2580, 0x2584, 0x258C, 0x2590]);
  const sorok = [], rajzolt = [];  // the row elements, and what each shows
  for (let s = 0; s < MAG; ++s) {
    sorok.push(elem.appendChild(document.createElement('div')));
    sorok[s].className = 'sor';
  }

  function sorRajz(div, cellak, s, kurzorOszlop) {
    const darabok = [];
    for (let o = 0; o < SZEL; ++o) {
      const c = cellak[s * SZEL + o], kod = c & 0x7fffffff;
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

  // Cells as Unicode code points, the bright ones with the top bit; the cursor at column x, row y (from 1).
  // The screen's rows as text.
  function rajz(cellak, x, y) {
    const szoveg = [];
    for (let s = 0; s < MAG; ++s) {
      const sor = cellak.subarray(s * SZEL, (s + 1) * SZEL);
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

  return { rajz, torles };
};
