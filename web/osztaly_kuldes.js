// What a student sends to the class: a run after it ended, or an experiment's results, as the server's bodies.
import { MEZOK } from './link.js';

// What the server takes at most: a log's or a results file's text, and a picture's bytes.
export const NAPLO_MAX = 16 * 1024 * 1024, KEP_MAX = 1024 * 1024;
export const BECENEV_MAX = 32;

// The value the dialog read from an entry's accepted text: its first word, the rest of the line being ignored.
export function bejegyzesErtek(szoveg) {
  return Number(szoveg.trim().split(/[ \t]+/)[0]);
}

// How a run ended by its last counts: the prey dying out is told first, as the experiment program tells it.
export const vegeNev = (ragadozok, zsakmanyok) => (zsakmanyok === 0 ? 'zsakmany' : ragadozok === 0 ? 'ragadozok' : 'V');

// A nickname as the server takes it: no control characters, line or paragraph separators or halves of a character,
// no blanks at its ends, at most 32 characters.
export const becenevTisztitas = (nev) =>
  [...nev.replace(/[\p{Cc}\p{Cs}\u2028\u2029]/gu, '').trim()].slice(0, BECENEV_MAX).join('').trim();

// A client's id of a send, 128 random bits in hex: the server keeps one entry for it however often it comes. (Not
// crypto.randomUUID, which a page of a class server on the school's network, not a secure origin, does not have.)
export const ujId = () => Array.from(crypto.getRandomValues(new Uint8Array(16)), (b) => b.toString(16).padStart(2, '0')).join('');

export function base64(bajtok) {
  let s = '';
  for (let i = 0; i < bajtok.length; i += 0x8000) s += String.fromCharCode(...bajtok.subarray(i, i + 0x8000));
  return btoa(s);
}

// The body of a run's send. Bejegyzesek: the entries' accepted texts by short name; Naplo: the log's text (the caller
// keeps it within NAPLO_MAX); Kep: the picture's bytes, or null (a picture over the limit is left out).
export function futasTest({ id, becenev, bejegyzesek, T, ragadozok, zsakmanyok, naplo, kep }) {
  const test = {
    id, becenev,
    bejegyzesek: Object.fromEntries(MEZOK.map((m) => [m, bejegyzesErtek(bejegyzesek[m])])),
    T, vege: vegeNev(ragadozok, zsakmanyok), naplo,
  };
  if (kep && kep.length <= KEP_MAX) test.kep = base64(kep);
  return test;
}

export const kiserletTest = ({ id, becenev, tabla, eredmenyek }) => ({ id, becenev, tabla, eredmenyek });
