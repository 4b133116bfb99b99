// Languages: which one a page takes, a text in it, and a language's data files and addresses.
export const SAJAT = 'hu';  // the language the texts are written in
export const PARAMETER = 'nyelv';

// The address's language where there is a catalogue for it; else Hungarian where the browser prefers it at all,
// the first preferred language that has a catalogue, or English. Elonyben: the browser's language tags in order.
export function valasztas(cimbeli, elonyben, nyelvek) {
  if (nyelvek.includes(cimbeli)) return cimbeli;
  const kodok = elonyben.map((cimke) => cimke.toLowerCase().split('-')[0]);
  if (kodok.includes(SAJAT)) return SAJAT;
  return kodok.find((k) => nyelvek.includes(k)) ?? 'en';
}

const kitoltes = (minta, ertekek) =>
  minta.replace(/%([1-9])/g, (hely, szam) => (szam <= ertekek.length ? String(ertekek[szam - 1]) : hely));

// A Hungarian text in a catalogue's language (itself where it has none), %1 .. %9 replaced by the values given,
// in the order of their numbers.
export function forditas(katalogus, szoveg, ...ertekek) {
  const f = katalogus[szoveg];
  return kitoltes((Array.isArray(f) ? f[0] : f) || szoveg, ertekek);
}

// The same for a text beside the count Db: a plural's form (an array in the catalogue) as Alak chooses it for Db.
export function forditasDb(katalogus, alak, szoveg, db, ...ertekek) {
  const f = katalogus[szoveg];
  return kitoltes((Array.isArray(f) ? f[Math.min(Math.max(alak(db), 0), f.length - 1)] : f) || szoveg, ertekek);
}

// A data file's name in language Kod: "vadonles.hlp" is "vadonles.en.hlp" in English, as the program reads it.
export const fajlnev = (kod, nev) => (kod === SAJAT ? nev : nev.replace(/(\.[^.]*)?$/, `.${kod}$1`));

// An address with language Kod in it.
export function nyelvesCim(cim, kod) {
  const u = new URL(cim);
  u.searchParams.set(PARAMETER, kod);
  return u.href;
}

// The programs' environment for language Kod, from which they choose it as from a system's message language.
export const kornyezet = (kod) => (kod === SAJAT ? { LANGUAGE: SAJAT, LANG: 'C.UTF-8' } : { LANGUAGE: kod, LANG: kod + '.UTF-8' });
