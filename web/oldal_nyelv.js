// The page's language, from its address or else the browser's, and its texts looked up in the catalogues.
import { KATALOGUSOK } from './katalogus.js';
import { PARAMETER, SAJAT, fajlnev, forditas, kornyezet, nyelvesCim, valasztas } from './nyelv.js';

const nyelvek = [SAJAT, ...Object.keys(KATALOGUSOK)];
const cimbeli = new URLSearchParams(location.search).get(PARAMETER);
const kod = valasztas(cimbeli, navigator.languages?.length ? navigator.languages : [navigator.language ?? ''], nyelvek);
const katalogus = KATALOGUSOK[kod] ?? {};
document.documentElement.lang = kod;

// A language by its own name, as the browser knows it ("Magyar", "English", "Polski"), for the switch; so a new
// catalogue needs no name written here.
function sajatNeve(kat) {
  const k = kat.replace('_', '-');  // a catalogue's pt_BR is the browser's pt-BR
  const nev = typeof Intl.DisplayNames === 'function' ? new Intl.DisplayNames([k], { type: 'language' }).of(k) : k;
  return nev.charAt(0).toLocaleUpperCase(k) + nev.slice(1);
}

export const oldalNyelv = {
  kod,
  parameter: PARAMETER,
  kornyezet: kornyezet(kod),
  // The other languages, each with its own name.
  masok: nyelvek.filter((k) => k !== kod).map((k) => ({ kod: k, nev: sajatNeve(k) })),
  // An address with the language Mas (the page's own by default) in it.
  cim: (cim, mas = kod) => nyelvesCim(cim, mas),
  // One of the page's own addresses, with the language where the address chose it, so that a reload keeps it.
  oldalCime: (cim) => (nyelvek.includes(cimbeli) ? nyelvesCim(cim, kod) : cim),
  fajlnev: (nev) => fajlnev(kod, nev),
};

// A Hungarian text of the page in its language, %1 .. %9 replaced by the values given.
export const T = (szoveg, ...ertekek) => forditas(katalogus, szoveg, ...ertekek);
