// A worker of the experiment view: with its own module, it makes the runs it is given, or gathers them in order.
'use strict';
let modul = null;
const varakozok = [];  // what came before the module was ready
const kodolo = new TextEncoder();

// The bytes of the text the module handed over last (not all of its texts are UTF-8).
const bajtok = (p) => modul.HEAPU8.slice(p, p + modul._kiserlet_hossz());
const szoveg = (p) => new TextDecoder().decode(bajtok(p));

// Bytes into the module's memory, ended with a 0 for a C string; the caller frees them.
function beiras(adat) {
  const b = typeof adat === 'string' ? kodolo.encode(adat) : adat;
  const p = modul._malloc(b.length + 1);
  modul.HEAPU8.set(b, p);
  modul.HEAPU8[p + b.length] = 0;
  return [p, b.length];
}

function tabla(u) {
  const [p, db] = beiras(u.bajtok), [n] = beiras(u.nev);
  const sorok = modul._kiserlet_tabla(p, db, n, u.fuggetlen ? 1 : 0);
  modul._free(p);
  modul._free(n);
  if (!sorok) return { tipus: 'tabla', hiba: szoveg(modul._kiserlet_szoveg()) };
  const ismetlesek = [], maxT = [];
  for (let s = 0; s < sorok; ++s) {
    ismetlesek.push(modul._kiserlet_ismetles(s));
    maxT.push(modul._kiserlet_maxt(s));
  }
  const fejlecek = [0, 1].map((m) => szoveg(modul._kiserlet_fejlec(m)));
  return { tipus: 'tabla', hiba: '', ismetlesek, maxT, fejlecek, ciklusok: modul._kiserlet_ciklusok() !== 0 };
}

// A picture of the sheet as the page makes a PNG of it: rows of colour indices, each after its filter byte 0, and
// the colours as R, G, B.
function kep(svgMutato) {
  const svg = szoveg(svgMutato);
  const szel = modul._kiserlet_kep(0), mag = modul._kiserlet_kep(1), hol = modul._kiserlet_kep(2);
  const sorok = new Uint8Array((szel + 1) * mag);
  for (let y = 0; y < mag; ++y) sorok.set(modul.HEAPU8.subarray(hol + y * szel, hol + (y + 1) * szel), y * (szel + 1) + 1);
  const db = modul._kiserlet_kep(3), szinek = new Uint32Array(modul.HEAPU8.buffer, modul._kiserlet_kep(4), db);
  const paletta = new Uint8Array(3 * db);
  szinek.forEach((sz, i) => paletta.set([sz >> 16 & 255, sz >> 8 & 255, sz & 255], 3 * i));
  return { svg, sorok, szel, mag, paletta };
}

function feldolgozas(u) {
  if (u.tipus === 'tabla') {
    postMessage(tabla(u));
  } else if (u.tipus === 'utf8') {
    const [p, db] = beiras(u.bajtok);
    postMessage({ tipus: 'utf8', szoveg: szoveg(modul._kiserlet_utf8(p, db)) });
    modul._free(p);
  } else if (u.tipus === 'futas') {
    const sor = szoveg(modul._kiserlet_futas(u.sor, u.ismetles, 1));
    const idosor = bajtok(modul._kiserlet_idosor());
    const eredmeny = [0, 1, 2, 3, 4, 5].map((m) => modul._kiserlet_eredmeny(m));
    postMessage({ tipus: 'kesz', index: u.index, sor, idosor, eredmeny }, [idosor.buffer]);
  } else if (u.tipus === 'gyujtes') {
    const [p] = beiras(u.idosor), e = u.eredmeny;
    modul._kiserlet_kesz(u.sor, e[0], e[1], e[2], e[3], e[4], e[5], p);
    modul._free(p);
  } else if (u.tipus === 'vege') {
    const osszegzes = szoveg(modul._kiserlet_osszegzes());
    const osszegzesFajl = bajtok(modul._kiserlet_osszegzes_fajl());
    const tuleles = kep(modul._kiserlet_grafikon(0, u.vilagos, u.logIdo));
    const ciklusok = u.ciklusok ? kep(modul._kiserlet_grafikon(1, u.vilagos, 0)) : null;
    const [p] = beiras(u.parancssor.join('\n'));
    const eredet = bajtok(modul._kiserlet_eredet(p, u.kezdes, u.befejezes));
    modul._free(p);
    postMessage({ tipus: 'eredmenyek', osszegzes, osszegzesFajl, tuleles, ciklusok, eredet });
  }
}

onmessage = (e) => {
  const u = e.data;
  if (u.tipus === 'modul') {
    // In the folder the module comes as a file beside this one; in the one-file page it stands before this script.
    // A module that does not load is reported, so that the page stops waiting for this worker.
    const hiba = (ok) => postMessage({ tipus: 'hiba', ok: String(ok?.message ?? ok) });
    try {
      if (u.fajl) importScripts(u.fajl);
    } catch (ok) {
      hiba(ok);
      return;
    }
    // The page's language reaches the module as the program's reaches it, through the environment; the module
    // chooses it when it reads a table.
    const preRun = [(m) => Object.assign(m.ENV, u.kornyezet)];
    self[u.gyar]({ haladas: (db) => postMessage({ tipus: 'haladas', db }), preRun, onAbort: hiba }).then((m) => {
      modul = m;
      for (const v of varakozok.splice(0)) feldolgozas(v);
    }, hiba);
  } else if (modul) {
    feldolgozas(u);
  } else {
    varakozok.push(u);
  }
};
