// The file store: files the page is given piece by piece, kept as Blobs, and offered for download.
// The browser holds Blobs outside the page's heap (on disk when they grow large); the newest bytes gather in a
// buffer of fixed size, so that a long file adds no pieces by the line.
const GYUJTO = 1 << 20;

// A file, begun with the bytes or text Eleje.
export const ujFajl = (eleje = '') => ({ blob: new Blob([eleje]), gyujto: new Uint8Array(GYUJTO), db: 0 });

export function hozzaadas(f, bajtok) {
  if (f.db + bajtok.length > f.gyujto.length) {
    f.blob = new Blob([f.blob, f.gyujto.subarray(0, f.db)]);
    f.db = 0;
  }
  if (bajtok.length > f.gyujto.length) {
    f.blob = new Blob([f.blob, bajtok]);
  } else {
    f.gyujto.set(bajtok, f.db);
    f.db += bajtok.length;
  }
}

// What the file holds so far, as one Blob.
export const tartalom = (f) => new Blob([f.blob, f.gyujto.slice(0, f.db)]);

// The file as one Blob, its buffer given back: nothing more is added to it.
export function lezaras(f) {
  f.blob = tartalom(f);
  f.gyujto = new Uint8Array(0);
  f.db = 0;
  return f.blob;
}

const tipus = (nev) => (nev.endsWith('.png') ? 'image/png' : nev.endsWith('.svg') ? 'image/svg+xml'
  : nev.endsWith('.json') ? 'application/json' : nev.endsWith('.webm') ? 'video/webm' : 'text/csv');

// A link that downloads Adat (bytes or a Blob) under the name Nev; its address holds the data until it is freed.
export function letoltoLink(nev, adat) {
  const a = document.createElement('a');
  a.href = URL.createObjectURL(new Blob([adat], { type: tipus(nev) }));
  a.download = a.textContent = nev;
  return a;
}

// Downloads Adat at once under the name Nev.
export function letoltes(nev, adat) {
  const a = letoltoLink(nev, adat);
  document.body.append(a);
  a.click();
  a.remove();
  setTimeout(() => URL.revokeObjectURL(a.href), 60000);
}
