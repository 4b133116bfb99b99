// A worker of the experiment view: with its own module, it makes the runs it is given, or gathers them in order.
'use strict';
let modul = null;
const varakozok = [];  // what came before the module was ready
const kodolo = new TextEncoder();

// The module's answer to a call, as its entry (web/modul/kiserlet.cpp) states the contract; the bytes it names
// are copied out before the next call.
const valasz = (p) => JSON.parse(modul.UTF8ToString(p));
const bajtok = (b) => modul.HEAPU8.slice(b.hol, b.hol + b.hossz);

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
  const t = valasz(modul._kiserlet_tabla(p, db, n, u.fuggetlen ? 1 : 0));
  modul._free(p);
  modul._free(n);
  if (t.hiba) return { tipus: 'tabla', hiba: t.hiba };
  return { tipus: 'tabla', hiba: '', ismetlesek: t.ismetlesek, maxT: t.maxT,
    fejlecek: [t.fejlecek.eredmeny, t.fejlecek.idosor], ciklusok: t.ciklusok };
}

function feldolgozas(u) {
  if (u.tipus === 'tabla') {
    postMessage(tabla(u));
  } else if (u.tipus === 'utf8') {
    const [p, db] = beiras(u.bajtok);
    postMessage({ tipus: 'utf8', szoveg: valasz(modul._kiserlet_utf8(p, db)).szoveg });
    modul._free(p);
  } else if (u.tipus === 'futas') {
    const f = valasz(modul._kiserlet_futas(u.sor, u.ismetles));
    const idosor = bajtok(f.idosor);
    postMessage({ tipus: 'kesz', index: u.index, sor: f.sor, idosor, eredmeny: f.eredmeny }, [idosor.buffer]);
  } else if (u.tipus === 'gyujtes') {
    const [p] = beiras(u.idosor), [s] = beiras(u.eredmenySor), e = u.eredmeny;
    modul._kiserlet_kesz(u.sor, e.T, e.Vege, e.RaDb, e.ZsDb, e.RaAtl, e.ZsAtl, p, s);
    modul._free(p);
    modul._free(s);
  } else if (u.tipus === 'vege') {
    const [p] = beiras(u.parancssor.join('\n')), [r] = beiras(u.rendszer.join('\n'));
    const v = valasz(modul._kiserlet_vege(p, u.kezdes, u.befejezes, u.sotet ? 0 : 1, u.logIdo ? 1 : 0,
      u.ciklusok ? 1 : 0, r));
    modul._free(p);
    modul._free(r);
    const k = v.kimenetek;
    postMessage({ tipus: 'eredmenyek', osszegzes: v.osszegzes, osszegzesFajl: bajtok(k.osszegzes),
      tuleles: bajtok(k.grafikon), okok: bajtok(k.okok), ciklusok: k.ciklusok ? bajtok(k.ciklusok) : null, eredet: bajtok(k.eredet) });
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
