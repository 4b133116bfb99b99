// The class board's arithmetic: the entries that differ across the class, the runs' order by a column, the runs on
// the pooled chart and its axes.
import { MEZOK } from './link.js';

// The order of the ends and of the checks' states where a column is sorted by them.
const VEGEK = ['ragadozok', 'zsakmany', 'V'];
const ALLAPOTOK = ['ellenorzott', 'var', 'ellenorizetlen', 'elter'];

// The entries, in the dialog's order, whose values are not all the same across Futasok.
export const eltero = (futasok) => MEZOK.filter((m) => new Set(futasok.map((f) => f.bejegyzesek[m])).size > 1);

// The entry the pooled chart takes unless the teacher chose one: the first that differs, else the first of all.
export const alapValtozo = (futasok) => eltero(futasok)[0] ?? MEZOK[0];

function ertek(f, oszlop) {
  if (MEZOK.includes(oszlop)) return f.bejegyzesek[oszlop];
  if (oszlop === 'vege') return VEGEK.indexOf(f.vege);
  if (oszlop === 'allapot') return ALLAPOTOK.indexOf(f.allapot);
  return f[oszlop];
}

// Futasok sorted by Oszlop (a run's key, or an entry's short name), descending where Csokkeno; equal ones in the
// order they came. Nicknames as a person sorts them: letters of any case together, numbers by their value.
export function rendezes(futasok, oszlop, csokkeno) {
  const irany = csokkeno ? -1 : 1;
  const hasonlitas = (a, b) => (typeof a === 'string'
    ? a.localeCompare(b, undefined, { sensitivity: 'base', numeric: true }) : a - b);
  return [...futasok].sort((a, b) => irany * hasonlitas(ertek(a, oszlop), ertek(b, oszlop)) || a.id - b.id);
}

// The runs the pooled chart shows: checked and not hidden, at the value of entry Valtozo and their end time (a run
// ended at 0 drawn at 1, the log axis's start), with how they ended.
export const grafikonPontok = (futasok, valtozo) => futasok.filter((f) => f.allapot === 'ellenorzott' && !f.rejtett)
  .map((f) => ({ id: f.id, x: f.bejegyzesek[valtozo], y: Math.max(1, f.T), vege: f.vege }));

// A linear axis over the values: its ends and its marks at 1, 2 or 5 times a power of ten, about N of them (whole
// numbers for an entry that is one, Egesz); a single value stands in the middle of a range around it.
export function linearisTengely(ertekek, n = 5, egesz = false) {
  let also = Math.min(...ertekek), felso = Math.max(...ertekek);
  if (!Number.isFinite(also)) also = 0, felso = 1;
  if (also === felso) {
    const res = Math.abs(also) / 10 || 1;
    also -= res;
    felso += res;
  }
  const nyers = (felso - also) / n, hatvany = 10 ** Math.floor(Math.log10(nyers));
  const lepes = Math.max(egesz ? 1 : 0, hatvany * ([1, 2, 5].find((k) => k * hatvany >= nyers) ?? 10));
  // Ends at whole steps, a step's rounding error (0.3 / 0.1 = 2.9999999999999996) not taken for a step.
  also = Math.floor(also / lepes + 1e-9) * lepes;
  felso = Math.ceil(felso / lepes - 1e-9) * lepes;
  const jelek = [];
  // Marks computed from their index, rounded to the step's digits, so that 0.30000000000000004 is 0.3.
  const tizedes = Math.max(0, -Math.floor(Math.log10(lepes)));
  for (let i = 0; also + i * lepes <= felso + lepes / 2; ++i) jelek.push(Number((also + i * lepes).toFixed(tizedes)));
  return { also: jelek[0], felso: jelek.at(-1), jelek, log: false };
}

// A log axis over the values (each at least 1): from the power of ten at or below the least to the one at or above
// the greatest, a mark at each power.
export function logTengely(ertekek) {
  const kitevok = ertekek.length ? ertekek.map(Math.log10) : [0];
  const also = Math.floor(Math.min(...kitevok));
  const felso = Math.max(also + 1, Math.ceil(Math.max(...kitevok)));
  const jelek = Array.from({ length: felso - also + 1 }, (_, i) => 10 ** (also + i));
  return { also: jelek[0], felso: jelek.at(-1), jelek, log: true };
}

// Where Ertek falls between the pixels Kezdet (the axis's start) and Veg (its end).
export function hely(ertek, tengely, kezdet, veg) {
  const f = tengely.log ? Math.log10 : (x) => x;
  return kezdet + ((f(ertek) - f(tengely.also)) / (f(tengely.felso) - f(tengely.also))) * (veg - kezdet);
}
