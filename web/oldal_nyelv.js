// The page's language, from its address or else the browser's, changed by the switch; its texts looked up in the
// catalogues.
import { KATALOGUSOK, TOBBES } from './katalogus.js';
import { PARAMETER, SAJAT, fajlnev, forditas, forditasDb, kornyezet, nyelvesCim, valasztas } from './nyelv.js';

const nyelvek = [SAJAT, ...Object.keys(KATALOGUSOK)];
const cimbeli = new URLSearchParams(location.search).get(PARAMETER);
let kod = valasztas(cimbeli, navigator.languages?.length ? navigator.languages : [navigator.language ?? ''], nyelvek);
let katalogus = KATALOGUSOK[kod] ?? {};
// The address names the language: it chose it, or the switch did; the page's own addresses keep it.
let cimben = nyelvek.includes(cimbeli);
document.documentElement.lang = kod;

// A language by its own name, as the browser knows it ("Magyar", "English", "Polski"), for the switch; so a new
// catalogue needs no name written here.
function sajatNeve(kat) {
  const k = kat.replace('_', '-');  // a catalogue's pt_BR is the browser's pt-BR
  const nev = typeof Intl.DisplayNames === 'function' ? new Intl.DisplayNames([k], { type: 'language' }).of(k) : k;
  return nev.charAt(0).toLocaleUpperCase(k) + nev.slice(1);
}

// The language now: what is read of it is read at the moment it is needed, as the switch may change it.
export const oldalNyelv = {
  get kod() {
    return kod;
  },
  parameter: PARAMETER,
  get kornyezet() {
    return kornyezet(kod);
  },
  // The other languages, each with its own name.
  get masok() {
    return nyelvek.filter((k) => k !== kod).map((k) => ({ kod: k, nev: sajatNeve(k) }));
  },
  // An address with the language Mas (the page's own by default) in it.
  cim: (cim, mas = kod) => nyelvesCim(cim, mas),
  // One of the page's own addresses, with the language where the address chose it, so that a reload keeps it.
  oldalCime: (cim) => (cimben ? nyelvesCim(cim, kod) : cim),
  // A data file's name in language Nyelv, the page's own by default.
  fajlnev: (nev, nyelv = kod) => fajlnev(nyelv, nev),
};

// The one setter of the language: the page's texts are rebuilt from here by the switch (nyelvvaltas.js).
export function nyelvBeallitas(uj) {
  kod = uj;
  katalogus = KATALOGUSOK[kod] ?? {};
  cimben = true;
  document.documentElement.lang = kod;
}

// A Hungarian text of the page in its language, %1 .. %9 replaced by the values given.
export const T = (szoveg, ...ertekek) => forditas(katalogus, szoveg, ...ertekek);
// The same beside the count Db, in the form the language gives that count (Hungarian has one: the text).
export const Tn = (szoveg, db, ...ertekek) => forditasDb(katalogus, TOBBES[kod] ?? (() => 0), szoveg, db, ...ertekek);
