// The run log thinned for spreadsheets: its head and closing lines whole, every k-th period line between and the
// last one, k chosen to stay under a line limit; read from a Blob piece by piece, never held as one string.
export const SORKORLAT = 10000;

// A period line begins with its time T, a digit; no line of the head or the closing does.
const idoszakSor = (bajt) => bajt >= 0x30 && bajt <= 0x39;

// The step k for a log of Idoszak period lines and Egyeb other lines: every k-th period line from the first, the
// last one besides, and the others stay under Korlat lines.
export function lepeskoz(idoszak, egyeb, korlat = SORKORLAT) {
  const hely = Math.max(1, korlat - egyeb - 2);
  return Math.max(1, Math.ceil(idoszak / hely));
}

// Counts a log's period lines and its other lines, from the pieces given to Darab one after another. A log may
// have millions of lines: the walk allocates nothing by the line.
export function szamlalo() {
  const sz = { idoszak: 0, egyeb: 0 };
  let elejen = true;
  sz.darab = (d) => {
    let i = 0;
    if (!elejen) i = d.indexOf(10) + 1 || d.length;  // the rest of a line begun in the piece before
    while (i < d.length) {
      if (idoszakSor(d[i])) ++sz.idoszak;
      else ++sz.egyeb;
      i = d.indexOf(10, i) + 1 || d.length;
    }
    elejen = d.length === 0 ? elejen : d[d.length - 1] === 10;
  };
  return sz;
}

// Thins a log with step K: Darab(piece) gives the parts of the piece to keep, Vege() what is left at the end. A
// period line left out is held back (by where it lies, until the piece ends) until the next line shows whether it
// was the last one. Parts are copies: a view would keep its whole piece, and so the whole log, alive.
export function ritkito(k) {
  let n = 0, tart = true, elejen = true;
  let fuggo = [], fuggoEleje = -1;  // the held line's parts from pieces before, and where it began in this one
  return {
    darab(d) {
      const ki = [];
      let i = 0;
      fuggoEleje = elejen || tart ? -1 : 0;
      while (i < d.length) {
        const vege = d.indexOf(10, i) + 1 || d.length;
        if (elejen) {
          if (idoszakSor(d[i])) {
            tart = n++ % k === 0;
            fuggo = [];
            fuggoEleje = tart ? -1 : i;
          } else {
            if (fuggoEleje >= 0) fuggo.push(d.slice(fuggoEleje, i));
            ki.push(...fuggo);
            fuggo = [];
            fuggoEleje = -1;
            tart = true;
          }
        }
        if (tart) ki.push(d.slice(i, vege));
        elejen = d[vege - 1] === 10;
        i = vege;
      }
      if (fuggoEleje >= 0) fuggo.push(d.slice(fuggoEleje));
      return ki;
    },
    vege: () => fuggo,
  };
}

async function darabonkent(blob, teendo) {
  const olvaso = blob.stream().getReader();
  for (let r = await olvaso.read(); !r.done; r = await olvaso.read()) teendo(r.value);
}

// The thinned log of the log Blob, and its step k: one pass counts the lines, a second keeps them.
export async function ritkitottNaplo(blob, korlat = SORKORLAT) {
  const sz = szamlalo();
  await darabonkent(blob, sz.darab);
  const k = lepeskoz(sz.idoszak, sz.egyeb, korlat);
  const r = ritkito(k), reszek = [];
  await darabonkent(blob, (d) => {
    for (const resz of r.darab(d)) reszek.push(resz);
  });
  reszek.push(...r.vege());
  return { blob: new Blob(reszek, { type: blob.type }), k };
}
