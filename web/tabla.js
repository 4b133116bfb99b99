// The class board: the class's runs live from the server's news, their table sortable by any column, the pooled
// charts, the pictures and the students' address; with the teacher's key also hiding runs, closing the class, a new
// class and deleting it.
import { nyelvvalto } from './nyelvvaltas.js';
import { MEZOK } from './link.js';
import { oldalNyelv } from './oldal_nyelv.js';
import { SZOVEG } from './szovegek.js';
import { alapValtozo, eltero, rendezes } from './tabla_adatok.js';
import { grafikonRajz } from './tabla_grafikon.js';

const elem = (id) => document.getElementById(id);
const KULCS_TAR = 'vadonles-tanar-kulcs';
const UJRAKAPCSOLODAS = 5000;  // ms before the news are asked for again where the server refused them

class KeresHiba extends Error {
  constructor(status, ok) {
    super(ok || String(status));
    this.status = status;
  }
}

// The class of a read-only board (?osztaly=CODE), and the teacher's key: from the address's fragment, kept for the
// tab and taken out of the address bar at once, so that it shows on no projector and stays in no history.
const olvasoKod = new URLSearchParams(location.search).get('osztaly');
const kulcs = (() => {
  const talalat = /(?:^#|&)kulcs=([0-9a-f]{32})(?:&|$)/.exec(location.hash);
  let k = talalat?.[1] ?? null;
  try {
    if (k) sessionStorage.setItem(KULCS_TAR, k);
    else if (!olvasoKod) k = sessionStorage.getItem(KULCS_TAR);
  } catch {
    // kept only in this page
  }
  if (location.hash) history.replaceState(null, '', location.pathname + location.search);
  return k;
})();

let osztaly = null;  // {kod, nev, nyitva, diak_cim}
const futasok = new Map(), kiserletek = new Map();  // by the server's number
const rend = { oszlop: 'id', csokkeno: false };
let valasztott = null;  // the entry the pooled chart takes, once chosen
let esemenyek = null, tulelesKulcs = '';

const api = () => '/api/osztalyok/' + encodeURIComponent(osztaly.kod);

async function keres(ut, { method = 'GET', test } = {}) {
  const fejlec = kulcs ? { Authorization: 'Bearer ' + kulcs } : {};
  if (test !== undefined) fejlec['Content-Type'] = 'application/json';
  const v = await fetch(ut, { method, headers: fejlec, body: test === undefined ? undefined : JSON.stringify(test) });
  if (!v.ok) throw new KeresHiba(v.status, (await v.json().catch(() => null))?.hiba);
  return v.status === 204 ? null : v.json();
}

function uzenet(szoveg) {
  elem('tabla-hiba').textContent = szoveg;
  elem('tabla-hiba').hidden = !szoveg;
}

const szam = (x, tizedes = 6) => x.toLocaleString(oldalNyelv.kod, { maximumFractionDigits: tizedes });

// The class's name, state and address, and the teacher's controls where the key is there.
function osztalyMutatas() {
  elem('tabla').hidden = false;
  elem('osztaly-nev').textContent = osztaly.nev;
  document.title = 'Vadonles – ' + osztaly.nev;
  elem('osztaly-allapot').textContent = osztaly.nyitva ? SZOVEG.tablaNyitva : SZOVEG.tablaZarva;
  elem('osztaly-allapot').dataset.nyitva = String(osztaly.nyitva);
  const cim = osztaly.diak_cim ?? new URL('/?osztaly=' + encodeURIComponent(osztaly.kod), location.href).href;
  elem('diak-cim').textContent = elem('diak-cim').href = cim;
  const qr = elem('qr');
  if (qr.getAttribute('src') !== api() + '/qr.svg') qr.src = api() + '/qr.svg';
  qr.alt = SZOVEG.tablaQr(cim);
  elem('tanar-gombok').hidden = !kulcs;
  elem('lezaras').textContent = osztaly.nyitva ? SZOVEG.tablaLezaras : SZOVEG.tablaMegnyitas;
  elem('lezaras').setAttribute('aria-pressed', String(!osztaly.nyitva));
  elem('elo').textContent = SZOVEG.tablaElo[elem('elo').dataset.allapot];
  rajzolas();
}

// A run or an experiment new or changed; a hidden one leaves a read-only board.
function frissites(lista, x) {
  if (x.rejtett && !kulcs) lista.delete(x.id);
  else lista.set(x.id, x);
  rajzolas();
}

async function listak() {
  try {
    const [f, k] = await Promise.all([keres(api() + '/futasok'), keres(api() + '/kiserletek')]);
    futasok.clear();
    kiserletek.clear();
    for (const x of f) frissites(futasok, x);
    for (const x of k) frissites(kiserletek, x);
  } catch (e) {
    uzenet(SZOVEG.tablaHiba(e.message));
  }
}

// The class's news: a run or an experiment new or changed, the class itself; on each connection the lists anew, for
// what came while it was down. The browser reconnects by itself; a refusal (too many viewers) is asked again later.
function esemenyekNyitas() {
  esemenyek?.close();
  const es = esemenyek = new EventSource(api() + '/esemenyek');
  const elo = (a) => (elem('elo').dataset.allapot = a, elem('elo').textContent = SZOVEG.tablaElo[a]);
  elo('kapcsolodik');
  es.addEventListener('open', () => {
    elo('el');
    listak();
  });
  es.addEventListener('error', () => {
    elo('kapcsolodik');
    if (es.readyState === EventSource.CLOSED && es === esemenyek) setTimeout(() => es === esemenyek && esemenyekNyitas(), UJRAKAPCSOLODAS);
  });
  es.addEventListener('futas', (e) => frissites(futasok, JSON.parse(e.data)));
  es.addEventListener('kiserlet', (e) => frissites(kiserletek, JSON.parse(e.data)));
  es.addEventListener('osztaly', (e) => {
    const o = JSON.parse(e.data);
    if (o.kod !== osztaly.kod) return;
    if (o.torolve) {
      torolt();
      return;
    }
    osztaly = { ...osztaly, nev: o.nev, nyitva: o.nyitva };
    osztalyMutatas();
  });
}

// The class is gone: nothing of it stays on the board; the teacher may start a new one.
function torolt() {
  esemenyek?.close();
  esemenyek = null;
  futasok.clear();
  kiserletek.clear();
  elem('tabla').hidden = !kulcs;
  uzenet(SZOVEG.tablaTorolve);
  for (const e of elem('tabla').children) e.hidden = e.id !== 'vezerlok';
  for (const e of elem('vezerlok').children) e.hidden = e.id !== 'tanar-gombok';
  elem('lezaras').hidden = elem('torles').hidden = true;
}

async function osztalyBetoltes() {
  osztaly = kulcs ? await keres('/api/tanar') : await keres('/api/osztalyok/' + encodeURIComponent(olvasoKod));
  futasok.clear();
  kiserletek.clear();
  for (const e of [...elem('tabla').children, ...elem('vezerlok').children]) e.hidden = e.id === 'kiserletek-resz';
  elem('lezaras').hidden = elem('torles').hidden = false;
  uzenet('');
  osztalyMutatas();
  esemenyekNyitas();
}

// --- Drawing, at most once a turn of the event loop however many news came.
let rajzIdozito = 0;
function rajzolas() {
  if (!rajzIdozito) rajzIdozito = setTimeout(rajz, 0);
}

const oszlopNev = (o) => SZOVEG.tablaOszlop[o] ?? o;

function cella(sor, szoveg) {
  const td = sor.insertCell();
  td.textContent = szoveg;
  return td;
}

function fejlec(tabla, oszlopok, rendezheto) {
  const sor = tabla.tHead.rows[0];
  sor.replaceChildren();
  for (const o of oszlopok) {
    const th = sor.appendChild(document.createElement('th'));
    th.scope = 'col';
    if (!rendezheto) {
      th.textContent = oszlopNev(o);
      continue;
    }
    const gomb = th.appendChild(document.createElement('button'));
    gomb.type = 'button';
    gomb.dataset.oszlop = o;
    gomb.textContent = oszlopNev(o);
    if (MEZOK.includes(o)) gomb.title = SZOVEG.bejegyzesNev[o];
    if (rend.oszlop === o) th.setAttribute('aria-sort', rend.csokkeno ? 'descending' : 'ascending');
  }
  if (kulcs) sor.appendChild(document.createElement('th')).textContent = SZOVEG.tablaOszlop.rejtes;
}

function rejtesGomb(sor, adat, x) {
  const gomb = sor.insertCell().appendChild(document.createElement('button'));
  gomb.type = 'button';
  gomb.dataset[adat] = x.id;
  gomb.textContent = x.rejtett ? SZOVEG.tablaMutatas : SZOVEG.tablaRejtes;
}

function futasTabla(lista, elteroOszlopok) {
  const tabla = elem('futasok');
  fejlec(tabla, ['becenev', ...elteroOszlopok, 'T', 'vege', 'allapot'], true);
  const sorok = rendezes(lista, rend.oszlop, rend.csokkeno).map((f) => {
    const sor = document.createElement('tr');
    sor.dataset.futas = f.id;
    sor.dataset.allapot = f.allapot;
    sor.classList.toggle('rejtett', f.rejtett);
    cella(sor, f.becenev);
    for (const m of elteroOszlopok) cella(sor, szam(f.bejegyzesek[m]));
    cella(sor, szam(f.T)).className = 'szam';
    cella(sor, SZOVEG.tablaVege[f.vege]);
    cella(sor, SZOVEG.tablaAllapot[f.allapot] + (f.ok ? ': ' + f.ok : '')).className = 'allapot';
    if (kulcs) rejtesGomb(sor, 'rejtes', f);
    return sor;
  });
  tabla.tBodies[0].replaceChildren(...sorok);
  elem('nincs-futas').hidden = sorok.length > 0;
}

function kiserletTabla() {
  const lista = [...kiserletek.values()].sort((a, b) => a.id - b.id);
  elem('kiserletek-resz').hidden = !lista.length;
  const tabla = elem('kiserletek');
  fejlec(tabla, ['becenev', 'sorok', 'allapot', 'eredmenyek'], false);
  tabla.tBodies[0].replaceChildren(...lista.map((k) => {
    const sor = document.createElement('tr');
    sor.dataset.kiserlet = k.id;
    sor.dataset.allapot = k.allapot;
    sor.classList.toggle('rejtett', k.rejtett);
    cella(sor, k.becenev);
    cella(sor, szam(k.sorok)).className = 'szam';
    cella(sor, SZOVEG.tablaAllapot[k.allapot] + (k.ok ? ': ' + k.ok : '')).className = 'allapot';
    const a = sor.insertCell().appendChild(document.createElement('a'));
    a.href = `${api()}/kiserletek/${k.id}/eredmenyek.csv`;
    a.download = `eredmeny_${k.id}.csv`;
    a.textContent = 'eredmeny.csv';
    if (kulcs) rejtesGomb(sor, 'kiserletRejtes', k);
    return sor;
  }));
}

// The pictures of the runs not hidden, each kept as it loaded while the board is drawn again.
function kepek(lista) {
  const tar = elem('kepek'), regi = new Map([...tar.children].map((f) => [f.dataset.futas, f]));
  const kepesek = lista.filter((f) => f.kep && !f.rejtett).sort((a, b) => a.id - b.id);
  elem('kepek-resz').hidden = !kepesek.length;
  tar.replaceChildren(...kepesek.map((f) => {
    let figure = regi.get(String(f.id));
    if (!figure) {
      figure = document.createElement('figure');
      figure.dataset.futas = f.id;
      const kep = figure.appendChild(document.createElement('img'));
      kep.src = `${api()}/futasok/${f.id}/kep.png`;
      figure.append(document.createElement('figcaption'));
    }
    figure.querySelector('img').alt = SZOVEG.tablaKep(f.becenev);
    figure.querySelector('figcaption').textContent = `${f.becenev} · T = ${szam(f.T)} · ${SZOVEG.tablaVege[f.vege]}`;
    return figure;
  }));
}

function valtozoValaszto(latott) {
  const valaszto = elem('valtozo');
  if (!valaszto.options.length) for (const m of MEZOK) valaszto.add(new Option('', m));
  for (const o of valaszto.options) o.textContent = `${o.value} – ${SZOVEG.bejegyzesNev[o.value]}`;
  valaszto.value = valasztott ?? alapValtozo(latott);
  return valaszto.value;
}

// The survival chart and the downloads for the checked runs by the chosen entry; the chart fetched anew only when
// what it shows changed.
function kivitel(lista, valtozo) {
  const ellenorzott = lista.filter((f) => f.allapot === 'ellenorzott' && !f.rejtett).map((f) => f.id).sort((a, b) => a - b);
  const parameter = new URLSearchParams({ bejegyzes: valtozo });
  elem('csv-letoltes').href = api() + '/osztaly.csv';
  elem('osszegzes-letoltes').href = `${api()}/osszegzes.csv?${parameter}`;
  parameter.set('nyelv', oldalNyelv.kod);
  const kulcsUj = `${api()} ${parameter} ${ellenorzott}`;
  const kep = elem('tuleles');
  kep.alt = SZOVEG.tablaTulelesLeiras(valtozo);
  kep.closest('figure').hidden = !ellenorzott.length;
  if (kulcsUj === tulelesKulcs || !ellenorzott.length) return;
  tulelesKulcs = kulcsUj;
  // Fetched past the browser's cache, whose copy of the same address would show the runs of before.
  fetch(`${api()}/tuleles.svg?${parameter}`, { cache: 'no-store' }).then((v) => (v.ok ? v.blob() : null)).then((svg) => {
    if (!svg || kulcsUj !== tulelesKulcs) return;
    if (kep.src.startsWith('blob:')) URL.revokeObjectURL(kep.src);
    kep.src = URL.createObjectURL(svg);
    kep.dataset.futasok = String(ellenorzott.length);
  }).catch(() => {
    tulelesKulcs = '';  // fetched again at the next drawing
  });
}

function rajz() {
  rajzIdozito = 0;
  if (!osztaly) return;
  const lista = [...futasok.values()];
  const latott = lista.filter((f) => !f.rejtett && f.allapot !== 'elter');
  futasTabla(lista, eltero(lista));
  kiserletTabla();
  kepek(lista);
  const valtozo = valtozoValaszto(latott);
  grafikonRajz(elem('osztaly-grafikon'), lista, valtozo, {
    x: `${valtozo} – ${SZOVEG.bejegyzesNev[valtozo]}`, y: SZOVEG.tablaGrafikonY, vegek: SZOVEG.tablaVege,
    ures: SZOVEG.tablaGrafikonUres, szam: (x) => szam(x),
    futas: (f) => `${f.becenev}: ${valtozo} = ${szam(f.bejegyzesek[valtozo])}, T = ${szam(f.T)}, ${SZOVEG.tablaVege[f.vege]}`,
  });
  elem('osztaly-grafikon').setAttribute('aria-label', SZOVEG.tablaGrafikonLeiras(valtozo));
  kivitel(lista, valtozo);
}

// --- The controls.
async function muvelet(teendo) {
  try {
    uzenet('');
    await teendo();
  } catch (e) {
    uzenet(SZOVEG.tablaHiba(e.message));
  }
}

elem('futasok').addEventListener('click', (e) => {
  const gomb = e.target instanceof Element ? e.target.closest('button') : null;
  if (gomb?.dataset.oszlop) {
    const o = gomb.dataset.oszlop;
    rend.csokkeno = rend.oszlop === o && !rend.csokkeno;
    rend.oszlop = o;
    rajz();
    elem('futasok').querySelector(`button[data-oszlop="${o}"]`)?.focus();
  } else if (gomb?.dataset.rejtes) {
    const f = futasok.get(Number(gomb.dataset.rejtes));
    muvelet(async () => frissites(futasok, await keres(`${api()}/futasok/${f.id}/rejtes`, { method: 'POST', test: { rejtett: !f.rejtett } })));
  }
});
elem('kiserletek').addEventListener('click', (e) => {
  const gomb = e.target instanceof Element ? e.target.closest('button[data-kiserlet-rejtes]') : null;
  const k = gomb && kiserletek.get(Number(gomb.dataset.kiserletRejtes));
  if (k) muvelet(async () => frissites(kiserletek, await keres(`${api()}/kiserletek/${k.id}/rejtes`, { method: 'POST', test: { rejtett: !k.rejtett } })));
});
elem('valtozo').addEventListener('change', (e) => {
  valasztott = e.target.value;
  rajz();
});
elem('lezaras').addEventListener('click', () => muvelet(async () => {
  const o = await keres(api() + '/nyitva', { method: 'POST', test: { nyitva: !osztaly.nyitva } });
  osztaly = { ...osztaly, nev: o.nev, nyitva: o.nyitva };
  osztalyMutatas();
}));
elem('uj-osztaly').addEventListener('click', () => {
  const nev = prompt(SZOVEG.tablaUjNev)?.trim();
  if (nev) {
    muvelet(async () => {
      await keres('/api/osztalyok', { method: 'POST', test: { nev } });
      valasztott = null;
      await osztalyBetoltes();
    });
  }
});
elem('torles').addEventListener('click', () => {
  if (!confirm(SZOVEG.tablaTorlesKerdes(osztaly.nev))) return;
  muvelet(async () => {
    const kod = osztaly.kod;
    await keres(api(), { method: 'DELETE' });
    // The server may have another class as the current one; else the board waits for a new one.
    const uj = await keres('/api/tanar').catch(() => null);
    if (uj && uj.kod !== kod) await osztalyBetoltes();
    else torolt();
  });
});
window.addEventListener('nyelvvaltas', () => {
  if (osztaly && !elem('tabla').hidden) osztalyMutatas();
});

nyelvvalto(elem('nyelvvalto'));
if (!kulcs && !olvasoKod) {
  uzenet(SZOVEG.tablaNincsCim);
} else {
  osztalyBetoltes().catch((e) => uzenet(e.status === 401 ? SZOVEG.tablaKulcsHibas : e.status === 404
    ? SZOVEG.tablaIsmeretlen : SZOVEG.tablaHiba(e.message)));
}
