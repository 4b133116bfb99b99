// The experiment view of the page: a table run in workers on every core, its files, its charts and its link.
import { cimMutatas, osztalyos } from './cim.js';
import { hozzaadas, letoltoLink, lezaras, tartalom, ujFajl } from './fajltar.js';
import { nagyithato } from './grafikon_nagyitas.js';
import { kiserletCim, kiserletCimbol, kiserletTabla } from './link.js';
import { mondatNezet } from './kiserlet_mondatok.js';
import { oldalNyelv } from './oldal_nyelv.js';
import { svgPng } from './svg_png.js';
import { SZOVEG } from './szovegek.js';
import { wasmVektoros } from './vektoros.js';

// The time series of a run: a line every 200 time units and one at each end, each of about 35 bytes (48 is on the
// safe side for large territories and long runs).
const IDOSOR_SOR = 48, IDOSZAK = 200;
// What the page keeps of the time series at most; the browser keeps Blobs outside the page's heap, on disk when
// they grow, and a larger table is refused before it starts.
const IDOSOR_KORLAT = 2 ** 31;

// KiserletVege({tabla, eredmenyek}), where given, is told each experiment done: the table's text as run, and its
// results file as a Blob.
export function kiserletNezet({ kiserletVege } = {}) {
  const elem = (id) => document.getElementById(id);
  const nezet = elem('kiserlet');
  const tablaElem = elem('kiserlet-tabla'), inditGomb = elem('kiserlet-indit'), leallitGomb = elem('kiserlet-leallit');
  const munkasokElem = elem('kiserlet-munkasok'), haladasElem = elem('kiserlet-haladas');
  const allapotElem = elem('kiserlet-allapot'), hibaElem = elem('kiserlet-hiba'), osszegzesElem = elem('kiserlet-osszegzes');
  const letoltesekElem = elem('kiserlet-letoltesek'), grafikonokElem = elem('kiserlet-grafikonok');
  const linkSor = elem('kiserlet-link-sor'), linkElem = elem('kiserlet-link'), fuggetlenElem = elem('kiserlet-fuggetlen');
  const mondatok = mondatNezet(elem('kiserlet-mondatok'));
  // The example table, under a line that says what it asks, in the page's language (a switch changes it while it
  // stands untouched; a table typed, written or loaded stays).
  const pelda = tablaElem.defaultValue;
  const peldaKiirasa = () => (tablaElem.defaultValue = '# ' + SZOVEG.kiserletPelda + '\n' + pelda);
  peldaKiirasa();
  let tablaNev = 'tabla.csv';
  let betoltott = null;  // a table loaded from a file: its text as shown, and its own bytes, run while the text stands
  let kiserlet = null;  // the experiment going or done
  const munkasok = new Set();  // every worker alive

  // A worker with its own instance of the experiment's module: in the folder the module's file is loaded beside the
  // worker's script; in the one-file page both are in the page, and the worker is made from their text.
  // Hibakor: what the page does when the worker fails (its module not loaded, its memory out), with the reason.
  function munkas(hibakor) {
    const alap = wasmVektoros ? '' : '_alap';
    const gyar = wasmVektoros ? 'VadonlesKiserlet' : 'VadonlesKiserletAlap';
    const modulForras = elem('forras-kiserlet' + alap).textContent;
    let w;
    if (modulForras) {
      const url = URL.createObjectURL(new Blob([modulForras, '\n', elem('forras-kiserlet-munkas').textContent],
        { type: 'text/javascript' }));
      w = new Worker(url);
      URL.revokeObjectURL(url);
    } else {
      w = new Worker('kiserlet_munkas.js');
    }
    nezet.dataset.modul = gyar;
    munkasok.add(w);
    // A failure ends what the worker was part of with a line, never a hang: an error it reports itself, or one
    // the browser reports for it.
    const hiba = (ok) => {
      if (munkasok.has(w)) hibakor(ok);
    };
    w.onerror = (e) => {
      e.preventDefault();
      hiba(e.message || e.type);
    };
    w.addEventListener('message', (e) => {
      if (e.data.tipus === 'hiba') hiba(e.data.ok);
    });
    w.postMessage({ tipus: 'modul', fajl: modulForras ? '' : `vadonles_kiserlet${alap}.js`, gyar,
      kornyezet: oldalNyelv.kornyezet });
    return w;
  }

  // A worker ended; what it was still doing (even loading its module) is no error to tell.
  function bezaras(w) {
    munkasok.delete(w);
    w.onerror = w.onmessage = null;
    w.terminate();
  }

  // Every worker stopped, the start offered again, and the reason told.
  function munkasHiba(ok) {
    if (kiserlet?.megy) megallitas();
    for (const w of munkasok) bezaras(w);
    inditGomb.disabled = false;
    uzenet(SZOVEG.kiserletMunkasHiba(ok));
  }

  // A worker's answer to one question: the table checked as the native program checks it (its rows, or its line of
  // refusal), or a table's text. Null where the worker failed first.
  function kerdes(w, uzenetTipus, adat) {
    return new Promise((kesz) => {
      // Beside the worker's own error handler, which reports the failure.
      w.addEventListener('error', () => kesz(null), { once: true });
      w.addEventListener('message', (e) => kesz(e.data.tipus === 'hiba' ? null : e.data), { once: true });
      w.postMessage({ tipus: uzenetTipus, ...adat });
    });
  }
  const ellenorzes = (w, bajtok, fuggetlen) => kerdes(w, 'tabla', { bajtok, nev: tablaNev, fuggetlen });

  function uzenet(szoveg) {
    hibaElem.textContent = szoveg;
    hibaElem.hidden = !szoveg;
  }

  function leallitas(k) {
    for (const w of k.munkasok) bezaras(w);
    bezaras(k.gyujto);
    k.megy = false;
    inditGomb.disabled = false;
    leallitGomb.disabled = true;
  }

  function haladasKiiras(k) {
    const mp = ((k.vege ?? performance.now()) - k.kezdet) / 1000;
    haladasElem.value = k.kesz;
    haladasElem.max = k.futasok;
    allapotElem.textContent = SZOVEG.kiserletHaladas(k.kesz, k.futasok, mp > 0 ? k.lepesek / mp : 0, mp);
  }

  // The runs done, in the order of the table whatever worker finished first: their lines go into the files and to
  // the gatherer, as the native program writes them.
  function sorrendben(k) {
    while (k.varo.has(k.kovetkezo.index)) {
      const v = k.varo.get(k.kovetkezo.index), sor = k.kovetkezo.sor;
      k.varo.delete(k.kovetkezo.index);
      leptetes(k.kovetkezo, k.ismetlesek);
      hozzaadas(k.eredmeny, new TextEncoder().encode(v.sor));
      hozzaadas(k.idosor, v.idosor);
      k.gyujto.postMessage({ tipus: 'gyujtes', sor, eredmeny: v.eredmeny, idosor: v.idosor, eredmenySor: v.sor });
    }
  }

  // The runs in the table's order, walked without a list of them (a table may have a million): the run's number,
  // its row from 0 and its replicate from 1, moved on to the next.
  const elsoFutas = () => ({ index: 0, sor: 0, ismetles: 1 });
  function leptetes(f, ismetlesek) {
    ++f.index;
    if (++f.ismetles > ismetlesek[f.sor]) ++f.sor, f.ismetles = 1;
  }

  function kiosztas(k, w) {
    if (k.kiosztott.index === k.futasok) return;
    w.postMessage({ tipus: 'futas', ...k.kiosztott });
    leptetes(k.kiosztott, k.ismetlesek);
  }

  function munkasUzenet(k, w, u) {
    if (!k.megy) return;
    if (u.tipus === 'haladas') {
      k.lepesek += u.db;
    } else if (u.tipus === 'kesz') {
      k.dolgozott.add(w);
      ++k.kesz;
      k.varo.set(u.index, u);
      sorrendben(k);
      kiosztas(k, w);
      if (k.kesz === k.futasok) befejezes(k);
    }
  }

  // The system as the browser tells it, for the record: its name, release and architecture (the last two where the
  // browser tells them), and the browser's own line.
  async function rendszer() {
    const a = navigator.userAgentData;
    const r = await a?.getHighEntropyValues(['platformVersion', 'architecture', 'bitness']).catch(() => null);
    const architektura = [r?.architecture, r?.bitness && r.bitness + ' bit'].filter(Boolean).join(', ');
    return [a?.platform || navigator.platform, r?.platformVersion ?? '', architektura, navigator.userAgent];
  }

  async function befejezes(k) {
    k.vege = performance.now();
    for (const w of k.munkasok) bezaras(w);
    haladasKiiras(k);
    nezet.dataset.munkasok = String(k.dolgozott.size);
    const parancssor = ['vadonles_kiserlet', tablaNev, '-o', 'eredmeny.csv', '--idosor', 'idosor.csv', '--osszegzes',
      'osszegzes.csv', '--kep', 'tuleles.png', '--kep', 'tuleles.svg', '--kep-okok', 'okok.png', '--kep-okok', 'okok.svg',
      ...(k.ciklusok ? ['--kep-idosor', 'ciklusok.png', '--kep-idosor', 'ciklusok.svg'] : []),
      ...(k.sotet ? ['--sotet'] : []), ...(k.logIdo ? ['--log-ido'] : []),
      ...(k.fuggetlen ? ['--fuggetlen-magok'] : []), '-j', String(k.munkasok.length)];
    k.gyujto.onmessage = (e) => eredmenyek(k, e.data);
    k.gyujto.postMessage({ tipus: 'vege', parancssor, sotet: k.sotet, logIdo: k.logIdo, ciklusok: k.ciklusok,
      kezdes: Math.floor(k.kezdesIdo / 1000), befejezes: Math.floor(Date.now() / 1000), rendszer: await rendszer() });
  }

  function letoltes(nev, adat) {
    const a = letoltoLink(nev, adat);
    letoltesekElem.append(a);
    return a.href;
  }

  async function eredmenyek(k, u) {
    leallitas(k);
    if (kiserlet !== k) return;
    osszegzesElem.textContent = u.osszegzes;
    mondatok(u.osszegzesFajl);
    const eredmeny = lezaras(k.eredmeny);
    letoltes('eredmeny.csv', eredmeny);
    kiserletVege?.({ tabla: k.tabla, eredmenyek: eredmeny });
    letoltes('idosor.csv', lezaras(k.idosor));
    letoltes('osszegzes.csv', u.osszegzesFajl);
    letoltes('eredmeny.csv.json', u.eredet);
    // The chart of the cycles only where the native program would draw it. The screen shows the SVG; its PNG is
    // the browser's rendering of the same SVG.
    for (const [nev, svg] of [['tuleles', u.tuleles], ['okok', u.okok], ['ciklusok', u.ciklusok]].filter(([, svg]) => svg)) {
      const kep = document.createElement('img');
      kep.src = letoltes(nev + '.svg', svg);
      kep.alt = SZOVEG.kiserletGrafikon[nev];
      kep.id = 'kiserlet-' + nev;
      grafikonokElem.append(nagyithato(kep));
      const png = await svgPng(svg);
      if (kiserlet !== k) return;  // a new experiment began meanwhile
      letoltes(nev + '.png', png);
    }
    nezet.dataset.kesz = '1';
  }

  function torles() {
    for (const a of letoltesekElem.querySelectorAll('a')) URL.revokeObjectURL(a.href);
    letoltesekElem.replaceChildren();
    grafikonokElem.replaceChildren();
    osszegzesElem.textContent = allapotElem.textContent = '';
    mondatok(null);
    haladasElem.value = 0;
    delete nezet.dataset.kesz;
    delete nezet.dataset.munkasok;
    uzenet('');
  }

  // The start: the gatherer checks the table while the workers load their modules and read it too; the runs are
  // handed out once the table is found good. A worker that fails meanwhile ends the start.
  async function inditas() {
    if (kiserlet?.megy || inditGomb.disabled) return;
    kiserlet = null;
    torles();
    inditGomb.disabled = true;
    const kezdet = performance.now(), kezdesIdo = Date.now();
    const tabla = tablaElem.value;
    const bajtok = tabla === betoltott?.szoveg ? betoltott.bajtok : new TextEncoder().encode(tabla);
    const gyujto = munkas(munkasHiba);
    const dolgozok = Array.from({ length: Math.max(1, Number(munkasokElem.value) || 1) }, () => munkas(munkasHiba));
    const fuggetlen = fuggetlenElem.checked;
    for (const w of dolgozok) w.postMessage({ tipus: 'tabla', bajtok, nev: tablaNev, fuggetlen });
    const t = await ellenorzes(gyujto, bajtok, fuggetlen);
    if (!t || !munkasok.has(gyujto)) return;  // a worker failed: told, and every worker stopped
    let futasok = 0, idosorBajt = 0;
    t.ismetlesek?.forEach((n, sor) => {
      futasok += n;
      idosorBajt += n * (Math.floor(t.maxT[sor] / IDOSZAK) + 2) * IDOSOR_SOR;
    });
    const hiba = t.hiba || (idosorBajt > IDOSOR_KORLAT ? SZOVEG.kiserletTulNagy(futasok, idosorBajt, IDOSOR_KORLAT) : '');
    // Fewer workers than runs: the rest have nothing to do.
    for (const w of hiba ? [gyujto, ...dolgozok] : dolgozok.splice(futasok)) bezaras(w);
    if (hiba) {
      uzenet(hiba);
      inditGomb.disabled = false;
      return;
    }
    const k = kiserlet = {
      futasok, ismetlesek: t.ismetlesek, munkasok: dolgozok, gyujto, megy: true, kesz: 0, kiosztott: elsoFutas(),
      kovetkezo: elsoFutas(), varo: new Map(), lepesek: 0, dolgozott: new Set(), eredmeny: ujFajl(t.fejlecek[0]),
      idosor: ujFajl(t.fejlecek[1]), kezdet, kezdesIdo, vege: null,
      sotet: elem('kiserlet-sotet').checked, logIdo: elem('kiserlet-log-ido').checked, fuggetlen,
      ciklusok: t.ciklusok, tabla,
    };
    leallitGomb.disabled = false;
    for (const w of dolgozok) {
      w.onmessage = (e) => munkasUzenet(k, w, e.data);
      kiosztas(k, w);
    }
    kiserletCim(location.href, bajtok, fuggetlen, oldalNyelv.parameter, oldalNyelv.kod).then(linkMutatas);
    const frissites = () => {
      if (kiserlet !== k || k.vege) return;
      haladasKiiras(k);
      setTimeout(frissites, 250);
    };
    frissites();
  }

  function linkMutatas(cim) {
    linkElem.href = linkElem.textContent = cim;
    linkSor.hidden = false;
    cimMutatas(cim);
  }

  // A stop keeps what the native program keeps after Ctrl+C: the lines of the runs done, whole, in their order.
  function megallitas() {
    if (!kiserlet?.megy) return;
    leallitas(kiserlet);
    kiserlet.vege = performance.now();
    haladasKiiras(kiserlet);
    uzenet(SZOVEG.kiserletLeallitva);
    letoltes('eredmeny.csv', tartalom(kiserlet.eredmeny));
    letoltes('idosor.csv', tartalom(kiserlet.idosor));
  }

  // A worker for one question; a failure tells why, and the question gets no answer.
  function egyszeri(kerdezes) {
    const w = munkas((ok) => {
      bezaras(w);
      uzenet(SZOVEG.kiserletMunkasHiba(ok));
    });
    return kerdezes(w).finally(() => bezaras(w));
  }

  // The view from the address: the bare view, or the table of a link put in place to wait for the start button.
  async function megnyitas(kereses) {
    document.body.classList.add('kiserlet-mod');
    nezet.hidden = false;
    elem('futas-nezet').href = osztalyos(oldalNyelv.oldalCime(location.href.split(/[?#]/)[0]));
    munkasokElem.max = munkasokElem.value = String(navigator.hardwareConcurrency || 2);
    const { kod, fuggetlen } = kiserletCimbol(kereses);
    fuggetlenElem.checked = fuggetlen;
    if (!kod) return;
    let szoveg;
    try {
      szoveg = await kiserletTabla(kod);
    } catch {
      uzenet(SZOVEG.kiserletLinkHibas);
      return;
    }
    tablaElem.value = szoveg;
    const t = await egyszeri((w) => ellenorzes(w, new TextEncoder().encode(szoveg), fuggetlen));
    if (t?.hiba) uzenet(SZOVEG.kiserletLinkTabla(t.hiba));
  }

  // The texts the view shows in the language the switch has set; a summary stays in the language it was made in.
  window.addEventListener('nyelvvaltas', () => {
    peldaKiirasa();
    if (kiserlet) haladasKiiras(kiserlet);
    for (const kep of grafikonokElem.querySelectorAll('img')) kep.alt = SZOVEG.kiserletGrafikon[kep.id.replace('kiserlet-', '')];
  });

  inditGomb.addEventListener('click', inditas);
  leallitGomb.addEventListener('click', megallitas);
  elem('kiserlet-fajl').addEventListener('change', async (e) => {
    const fajl = e.target.files[0];
    if (!fajl) return;
    const bajtok = new Uint8Array(await fajl.arrayBuffer());
    e.target.value = '';
    // A CP852 table is shown in UTF-8 by the module, which reads it as the native program does.
    const u = await egyszeri((w) => kerdes(w, 'utf8', { bajtok }));
    if (!u) return;
    tablaNev = fajl.name;
    betoltott = { szoveg: u.szoveg, bajtok };
    tablaElem.value = u.szoveg;
  });

  return { megnyitas, folyik: () => Boolean(kiserlet?.megy) };
}
