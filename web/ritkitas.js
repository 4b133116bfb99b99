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

// Walks the lines of the pieces given one after another: Sor(darab, eleje, vege, kezdet) for each part of a line
// within a piece, Kezdet where the line begins there; a line ends after its '\n'.
function sorokra(sor) {
  let elejen = true;
  return (d) => {
    for (let i = 0; i < d.length;) {
      const uj = d.indexOf(10, i);
      const vege = uj < 0 ? d.length : uj + 1;
      sor(d, i, vege, elejen);
      elejen = uj >= 0;
      i = vege;
    }
  };
}

// Counts a log's period lines and its other lines.
export function szamlalo() {
  const sz = { idoszak: 0, egyeb: 0 };
  sz.darab = sorokra((d, eleje, vege, kezdet) => {
    if (kezdet) ++sz[idoszakSor(d[eleje]) ? 'idoszak' : 'egyeb'];
  });
  return sz;
}

// Thins a log with step K: Darab(piece) gives the parts of the piece to keep, Vege() what is left at the end. A
// period line left out is held back until the next line shows whether it was the last one.
export function ritkito(k) {
  let n = 0, tart = true, fuggo = [];
  let ki = [];
  const sor = sorokra((d, eleje, vege, kezdet) => {
    if (kezdet) {
      if (idoszakSor(d[eleje])) {
        tart = n++ % k === 0;
        fuggo = [];
      } else {
        ki.push(...fuggo);
        fuggo = [];
        tart = true;
      }
    }
    (tart ? ki : fuggo).push(d.subarray(eleje, vege));
  });
  return {
    darab(d) {
      ki = [];
      sor(d);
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
