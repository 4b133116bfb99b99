// The page's language, from its address or else the browser's, and its texts looked up in the program's catalogues.
'use strict';
const oldalNyelv = (() => {
  const SAJAT = 'hu';  // the language the texts are written in
  const PARAMETER = 'nyelv';
  const nyelvek = [SAJAT, ...Object.keys(KATALOGUSOK)];
  const cimbeli = new URLSearchParams(location.search).get(PARAMETER);

  // The address's language; else Hungarian where the browser prefers it at all, the first preferred language that
  // has a catalogue, or English.
  function valasztas() {
    if (nyelvek.includes(cimbeli)) return cimbeli;
    const elonyben = (navigator.languages?.length ? navigator.languages : [navigator.language ?? ''])
      .map((cimke) => cimke.toLowerCase().split('-')[0]);
    if (elonyben.includes(SAJAT)) return SAJAT;
    return elonyben.find((k) => nyelvek.includes(k)) ?? 'en';
  }
  const kod = valasztas();
  document.documentElement.lang = kod;

  // A language by its own name, as the browser knows it ("Magyar", "English", "Polski"), for the switch; so a new
  // catalogue needs no name written here.
  function sajatNeve(kat) {
    const k = kat.replace('_', '-');  // a catalogue's pt_BR is the browser's pt-BR
    const nev = typeof Intl.DisplayNames === 'function' ? new Intl.DisplayNames([k], { type: 'language' }).of(k) : k;
    return nev.charAt(0).toLocaleUpperCase(k) + nev.slice(1);
  }

  return {
    kod,
    parameter: PARAMETER,
    katalogus: KATALOGUSOK[kod] ?? {},
    // The programs' environment, from which they choose their language as from a system's message language.
    kornyezet: kod === SAJAT ? { LANGUAGE: SAJAT, LANG: 'C.UTF-8' } : { LANGUAGE: kod, LANG: kod + '.UTF-8' },
    // The other languages, each with its own name.
    masok: nyelvek.filter((k) => k !== kod).map((k) => ({ kod: k, nev: sajatNeve(k) })),
    // An address with the language Mas (the page's own by default) in it.
    cim(cim, mas = kod) {
      const u = new URL(cim);
      u.searchParams.set(PARAMETER, mas);
      return u.href;
    },
    // One of the page's own addresses, with the language where the address chose it, so that a reload keeps it.
    oldalCime(cim) {
      return nyelvek.includes(cimbeli) ? this.cim(cim) : cim;
    },
    // A data file's name in the language: "vadonles.hlp" is "vadonles.en.hlp" in English, as the program reads it.
    fajlnev: (nev) => (kod === SAJAT ? nev : nev.replace(/(\.[^.]*)?$/, `.${kod}$1`)),
  };
})();

// A Hungarian text of the page in its language, %1 .. %9 replaced by the values given, in the order of their numbers.
function T(szoveg, ...ertekek) {
  const minta = oldalNyelv.katalogus[szoveg] || szoveg;
  return minta.replace(/%([1-9])/g, (hely, szam) => (szam <= ertekek.length ? String(ertekek[szam - 1]) : hely));
}
