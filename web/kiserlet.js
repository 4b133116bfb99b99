// The experiment view of the page: a table run in workers on every core, its files, its charts and its link.
'use strict';
const kiserletNezet = (() => {
  const elem = (id) => document.getElementById(id);
  const tablaElem = elem('kiserlet-tabla'), inditGomb = elem('kiserlet-indit'), leallitGomb = elem('kiserlet-leallit');
  const munkasokElem = elem('kiserlet-munkasok'), haladasElem = elem('kiserlet-haladas');
  const allapotElem = elem('kiserlet-allapot'), hibaElem = elem('kiserlet-hiba'), osszegzesElem = elem('kiserlet-osszegzes');
  const letoltesekElem = elem('kiserlet-letoltesek'), grafikonokElem = elem('kiserlet-grafikonok');
  const linkSor = elem('kiserlet-link-sor'), linkElem = elem('kiserlet-link'), fuggetlenElem = elem('kiserlet-fuggetlen');
  const LINK_KULCS = 'kiserlet', FUGGETLEN_KULCS = 'fuggetlen-magok';
  // The time series of a run: a line every 200 time units and one at each end, each of about 35 bytes (48 is on the
  // safe side for large territories and long runs).
  const IDOSOR_SOR = 48, IDOSZAK = 200;
  // What the page keeps of the time series at most; the browser keeps Blobs outside the page's heap, on disk when
  // they grow, and a larger table is refused before it starts.
  const IDOSOR_KORLAT = 2 ** 31;
  const GYUJTO = 1 << 20;
  // The example table, under a line that says what it asks, in the page's language.
  tablaElem.defaultValue = '# ' + SZOVEG.kiserletPelda + '\n' + tablaElem.defaultValue;
  let tablaNev = 'tabla.csv';
  let betoltott = null;  // a table loaded from a file: its text as shown, and its own bytes, run while the text stands
  let kiserlet = null;  // the experiment going or done

  // A worker with its own instance of the experiment's module: in the folder the module's file is loaded beside the
  // worker's script; in the one-file page both are in the page, and the worker is made from their text.
  function munkas() {
    const alap = wasmVektoros ? '' : '_alap';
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
    // A worker that fails (its module not loaded, its memory out) ends the experiment with a line, never a hang.
    w.onerror = (e) => {
      megallitas();
      inditGomb.disabled = false;
      uzenet(SZOVEG.kiserletMunkasHiba(e.message));
    };
    w.postMessage({ tipus: 'modul', fajl: modulForras ? '' : `vadonles_kiserlet${alap}.js`,
      gyar: wasmVektoros ? 'VadonlesKiserlet' : 'VadonlesKiserletAlap', kornyezet: oldalNyelv.kornyezet });
    return w;
  }

  // A worker ended; what it was still doing (even loading its module) is no error to tell.
  function bezaras(w) {
    w.onerror = w.onmessage = null;
    w.terminate();
  }

  // The table checked by a worker as the native program checks it: its rows, or its line of refusal.
  function ellenorzes(w, bajtok, fuggetlen) {
    return new Promise((kesz) => {
      w.onmessage = (e) => kesz(e.data);
      w.postMessage({ tipus: 'tabla', bajtok, nev: tablaNev, fuggetlen });
    });
  }

  // Bytes gathered into a Blob a megabyte at a time, so that a long file adds no pieces by the line.
  function tarolo(fejlec) {
    return { blob: new Blob([fejlec]), darabok: [], db: 0 };
  }
  function hozzaadas(g, adat) {
    g.darabok.push(adat);
    g.db += adat.length;
    if (g.db < GYUJTO) return;
    g.blob = new Blob([g.blob, ...g.darabok]);
    g.darabok = [];
    g.db = 0;
  }
  const lezaras = (g) => new Blob([g.blob, ...g.darabok]);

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
      k.gyujto.postMessage({ tipus: 'gyujtes', sor, eredmeny: v.eredmeny, idosor: v.idosor });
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

  function befejezes(k) {
    k.vege = performance.now();
    for (const w of k.munkasok) bezaras(w);
    haladasKiiras(k);
    elem('kiserlet').dataset.munkasok = String(k.dolgozott.size);
    const parancssor = ['vadonles_kiserlet', tablaNev, '-o', 'eredmeny.csv', '--idosor', 'idosor.csv', '--osszegzes',
      'osszegzes.csv', '--kep', 'tuleles.png', '--kep', 'tuleles.svg', ...(k.ciklusok ? ['--kep-idosor', 'ciklusok.svg'] : []),
      ...(k.vilagos ? ['--vilagos'] : []), ...(k.logIdo ? ['--log-ido'] : []),
      ...(k.fuggetlen ? ['--fuggetlen-magok'] : []), '-j', String(k.munkasok.length)];
    k.gyujto.onmessage = (e) => eredmenyek(k, e.data);
    k.gyujto.postMessage({ tipus: 'vege', parancssor, vilagos: k.vilagos, logIdo: k.logIdo, ciklusok: k.ciklusok, kezdes: Math.floor(k.kezdesIdo / 1000),
      befejezes: Math.floor(Date.now() / 1000) });
  }

  function letoltes(nev, adat, tipus) {
    const a = document.createElement('a');
    a.href = URL.createObjectURL(new Blob([adat], { type: tipus }));
    a.download = a.textContent = nev;
    letoltesekElem.append(a);
    return a.href;
  }

  async function eredmenyek(k, u) {
    leallitas(k);
    if (kiserlet !== k) return;
    osszegzesElem.textContent = u.osszegzes;
    letoltes('eredmeny.csv', lezaras(k.eredmeny), 'text/csv');
    letoltes('idosor.csv', lezaras(k.idosor), 'text/csv');
    letoltes('osszegzes.csv', u.osszegzesFajl, 'text/csv');
    letoltes('eredmeny.csv.json', u.eredet, 'application/json');
    // The chart of the cycles only where the native program would draw it.
    for (const [nev, g] of [['tuleles', u.tuleles], ['ciklusok', u.ciklusok]].filter(([, g]) => g)) {
      const kep = document.createElement('img');
      kep.src = letoltes(nev + '.svg', g.svg, 'image/svg+xml');
      kep.alt = SZOVEG.kiserletGrafikon[nev];
      kep.id = 'kiserlet-' + nev;
      grafikonokElem.append(kep);
      const png = await pngKeszites(g.sorok, g.szel, g.mag, g.paletta);
      if (kiserlet !== k) return;  // a new experiment began meanwhile
      letoltes(nev + '.png', png, 'image/png');
    }
    elem('kiserlet').dataset.kesz = '1';
  }

  // The table in the address, compressed and in base64url, the seeds' rule when every run has its own, and the
  // language: a teacher gives a class one link.
  async function linkKeszites(bajtok, fuggetlen) {
    const folyam = new Blob([bajtok]).stream().pipeThrough(new CompressionStream('deflate'));
    const b = new Uint8Array(await new Response(folyam).arrayBuffer());
    let bin = '';
    for (const x of b) bin += String.fromCharCode(x);
    const kod = btoa(bin).replace(/\+/g, '-').replace(/\//g, '_').replace(/=+$/, '');
    return location.href.split(/[?#]/)[0] + '?' + LINK_KULCS + '=' + kod + (fuggetlen ? '&' + FUGGETLEN_KULCS : '') +
      `&${oldalNyelv.parameter}=${oldalNyelv.kod}`;
  }
  async function linkOlvasas(kod) {
    const bin = atob(kod.replace(/-/g, '+').replace(/_/g, '/'));
    const folyam = new Blob([Uint8Array.from(bin, (c) => c.charCodeAt(0))]).stream()
      .pipeThrough(new DecompressionStream('deflate'));
    return new TextDecoder('utf-8', { fatal: true }).decode(await new Response(folyam).arrayBuffer());
  }

  function torles() {
    for (const a of letoltesekElem.querySelectorAll('a')) URL.revokeObjectURL(a.href);
    letoltesekElem.replaceChildren();
    grafikonokElem.replaceChildren();
    osszegzesElem.textContent = allapotElem.textContent = '';
    haladasElem.value = 0;
    delete elem('kiserlet').dataset.kesz;
    delete elem('kiserlet').dataset.munkasok;
    uzenet('');
  }

  // The start: the gatherer checks the table while the workers load their modules and read it too; the runs are
  // handed out once the table is found good.
  async function inditas() {
    if (kiserlet?.megy) return;
    kiserlet = null;
    torles();
    inditGomb.disabled = true;
    const kezdet = performance.now(), kezdesIdo = Date.now();
    const bajtok = tablaElem.value === betoltott?.szoveg ? betoltott.bajtok : new TextEncoder().encode(tablaElem.value);
    const gyujto = munkas();
    const munkasok = Array.from({ length: Math.max(1, Number(munkasokElem.value) || 1) }, munkas);
    const fuggetlen = fuggetlenElem.checked;
    for (const w of munkasok) w.postMessage({ tipus: 'tabla', bajtok, nev: tablaNev, fuggetlen });
    const t = await ellenorzes(gyujto, bajtok, fuggetlen);
    let futasok = 0, idosorBajt = 0;
    t.ismetlesek?.forEach((n, sor) => {
      futasok += n;
      idosorBajt += n * (Math.floor(t.maxT[sor] / IDOSZAK) + 2) * IDOSOR_SOR;
    });
    const hiba = t.hiba || (idosorBajt > IDOSOR_KORLAT ? SZOVEG.kiserletTulNagy(futasok, idosorBajt, IDOSOR_KORLAT) : '');
    // Fewer workers than runs: the rest have nothing to do.
    for (const w of hiba ? [gyujto, ...munkasok] : munkasok.splice(futasok)) bezaras(w);
    if (hiba) {
      uzenet(hiba);
      inditGomb.disabled = false;
      return;
    }
    const k = kiserlet = {
      futasok, ismetlesek: t.ismetlesek, munkasok, gyujto, megy: true, kesz: 0, kiosztott: elsoFutas(),
      kovetkezo: elsoFutas(), varo: new Map(), lepesek: 0, dolgozott: new Set(), eredmeny: tarolo(t.fejlecek[0]),
      idosor: tarolo(t.fejlecek[1]), kezdet, kezdesIdo, vege: null,
      vilagos: elem('kiserlet-vilagos').checked, logIdo: elem('kiserlet-log-ido').checked, fuggetlen,
      ciklusok: t.ciklusok,
    };
    leallitGomb.disabled = false;
    for (const w of munkasok) {
      w.onmessage = (e) => munkasUzenet(k, w, e.data);
      kiosztas(k, w);
    }
    linkKeszites(bajtok, fuggetlen).then(linkMutatas);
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
    try {
      history.replaceState(null, '', cim);
    } catch {
      // a page opened from disk may not change its address: the link stays on show
    }
  }

  // A stop keeps what the native program keeps after Ctrl+C: the lines of the runs done, whole, in their order.
  function megallitas() {
    if (!kiserlet?.megy) return;
    leallitas(kiserlet);
    kiserlet.vege = performance.now();
    haladasKiiras(kiserlet);
    uzenet(SZOVEG.kiserletLeallitva);
    letoltes('eredmeny.csv', lezaras(kiserlet.eredmeny), 'text/csv');
    letoltes('idosor.csv', lezaras(kiserlet.idosor), 'text/csv');
  }

  // The view from the address: the bare view, or the table of a link put in place to wait for the start button.
  async function megnyitas(kereses) {
    document.body.classList.add('kiserlet-mod');
    elem('kiserlet').hidden = false;
    elem('futas-nezet').href = oldalNyelv.oldalCime(location.href.split(/[?#]/)[0]);
    munkasokElem.max = munkasokElem.value = String(navigator.hardwareConcurrency || 2);
    const p = new URLSearchParams(kereses), kod = p.get(LINK_KULCS);
    fuggetlenElem.checked = p.has(FUGGETLEN_KULCS);
    if (!kod) return;
    let szoveg;
    try {
      szoveg = await linkOlvasas(kod);
    } catch {
      uzenet(SZOVEG.kiserletLinkHibas);
      return;
    }
    tablaElem.value = szoveg;
    const w = munkas();
    const t = await ellenorzes(w, new TextEncoder().encode(szoveg), fuggetlenElem.checked);
    bezaras(w);
    if (t.hiba) uzenet(SZOVEG.kiserletLinkTabla(t.hiba));
  }

  inditGomb.addEventListener('click', inditas);
  leallitGomb.addEventListener('click', megallitas);
  elem('kiserlet-fajl').addEventListener('change', async (e) => {
    const fajl = e.target.files[0];
    if (!fajl) return;
    const bajtok = new Uint8Array(await fajl.arrayBuffer());
    e.target.value = '';
    // A CP852 table is shown in UTF-8 by the module, which reads it as the native program does.
    const w = munkas();
    const szoveg = await new Promise((kesz) => {
      w.onmessage = (u) => kesz(u.data.szoveg);
      w.postMessage({ tipus: 'utf8', bajtok });
    });
    bezaras(w);
    tablaNev = fajl.name;
    betoltott = { szoveg, bajtok };
    tablaElem.value = szoveg;
  });
  window.addEventListener('beforeunload', (e) => {
    if (!kiserlet?.megy) return;
    e.preventDefault();
    e.returnValue = '';
  });

  return { cimben: (kereses) => new URLSearchParams(kereses).has(LINK_KULCS), megnyitas };
})();
