// The page of Vadonles: starts the program, shows its console and canvas, passes keys on, offers the runs' files.
'use strict';
(() => {
  // What the program writes at its end state, and at the start of its line on an error, in the page's language.
  const VEGALLAPOT = T('A szimuláció végállapotba jutott!');
  const FUTASI_HIBA = T('Futási hiba %1: %2').split('%1')[0];
  const FAJLMINTA = /^Ragadozas_\d+x\d+\.(csv|png)$/;
  // The module built with WebAssembly's vector instructions where the browser takes them, the one without
  // elsewhere: the same program, its generator slower.
  const Modul = wasmVektoros ? Vadonles : VadonlesAlap;

  const elem = (id) => document.getElementById(id);
  const konzol = elem('konzol'), ablak = elem('ablak'), vaszon = elem('vaszon'), vegeElem = elem('vege');
  const hivatkozas = elem('hivatkozas'), linkElem = elem('futas-link'), fajlok = elem('fajlok'), allapot = elem('allapot');
  const bejelentes = elem('bejelentes');
  for (const e of document.querySelectorAll('[data-szoveg]')) e.textContent = SZOVEG[e.dataset.szoveg];
  for (const e of document.querySelectorAll('[data-szoveg-cimke]')) e.setAttribute('aria-label', SZOVEG[e.dataset.szovegCimke]);
  const rajzlap = vaszon.getContext('2d');
  const racs = konzolRacs(konzol);
  const gombok = billentyuGombok((kod) => futas && !futas.vege && billentyuBe(futas, kod));
  const sajat = {};  // the teacher's own help text and template, by file name
  let futas = null;  // the run the page shows; an abandoned one is never woken again
  let sorszam = 0;   // of the runs started since the page was opened
  let billentyuVolt = false;  // the first run has taken a key: the page need not say any more how to begin

  // Turns of the event loop through a message channel: browsers hold timers back, but not messages.
  const csatorna = new MessageChannel();
  const fordulok = [];
  csatorna.port1.onmessage = () => fordulok.shift()();
  const fordulo = (tovabb) => {
    fordulok.push(tovabb);
    csatorna.port2.postMessage(0);
  };

  function kirajzolas(f, cellak, x, y) {
    if (f !== futas) return;
    f.kepernyo = racs.rajz(cellak, x, y);
    f.kurzor = [x, y];
    if (futasLink.kerdes(f.kepernyo, f.kurzor)) f.parbeszed = true;
    if (f.grafikus && !f.vegallapot) f.vegallapot = f.kepernyo.some((s) => s.includes(VEGALLAPOT));
    allapotFrissites(f);
    utolsoSorBejelentese(f);
  }

  // What the program waits for, as the keys on the screen show it.
  function allapotFrissites(f) {
    let nev = 'nincs';
    if (f.vege) nev = 'vege';
    else if (f.grafikus && !f.ablakZarva) nev = f.vegallapot ? 'vegallapot' : f.uzemmod === 'l' ? 'lepes' : 'fut';
    else if (f.kepernyo && futasLink.lapozas(f.kepernyo, f.kurzor)) nev = billentyuVolt ? 'lapozas' : 'kezdes';
    else if (f.kepernyo && futasLink.kerdes(f.kepernyo, f.kurzor)) nev = 'parbeszed';
    gombok.mutatas(nev);
  }

  // Something that changes often reaches assistive technology at most once a second, and its last change always.
  function ritkitott(teendo) {
    let utolso = -Infinity, idozito = 0;
    return () => {
      if (idozito) return;
      const varni = utolso + 1000 - performance.now();
      idozito = setTimeout(() => {
        idozito = 0;
        utolso = performance.now();
        teendo();
      }, Math.max(0, varni));
    };
  }

  // The console's last line, told politely; the turning mark after "Lapozhatunk?" is no change.
  const utolsoSorBejelentese = ritkitott(() => {
    const sor = ((futas && futas.kepernyo) || []).map((s) => s.trim()).filter(Boolean).pop() ?? '';
    const szoveg = sor.slice(0, -1).endsWith(futasLink.LAPOZAS) ? sor.slice(0, -1) : sor;
    if (bejelentes.textContent !== szoveg) bejelentes.textContent = szoveg;
  });

  // Keys: each key the program takes is also noted, so the page knows the entries it accepted.
  function kiadas(f) {
    const kod = f.billentyuk.shift();
    billentyuVolt = true;
    if (kod === 13 && !f.grafikus && f.kepernyo) {
      const k = futasLink.kerdes(f.kepernyo, f.kurzor);
      if (k) f.bejegyzesek[k.mezo] = k.valasz;
    } else if (f.grafikus && f.mod === null) {
      f.mod = futasLink.mod(kod);
      linkFrissites(f);
    }
    if (f.grafikus && futasLink.mod(kod)) f.uzemmod = futasLink.mod(kod);
    allapotFrissites(f);
    return kod;
  }

  function billentyuBe(f, kod) {
    f.billentyuk.push(kod);
    if (f.ebreszto) f.ebreszto();
  }

  function billentyu(f) {
    visszajatszas(f);
    return f.billentyuk.length ? kiadas(f) : -1;
  }

  function varakozas(f, ms, billentyure) {
    return new Promise((kesz) => {
      if (billentyure) visszajatszas(f);
      if (billentyure && f.billentyuk.length) {
        kesz(kiadas(f));
        return;
      }
      let megvolt = false, idozito = 0;
      const tovabb = () => {
        if (megvolt || f !== futas) return;
        megvolt = true;
        clearTimeout(idozito);
        f.ebreszto = null;
        kesz(billentyure && f.billentyuk.length ? kiadas(f) : -1);
      };
      if (billentyure) f.ebreszto = tovabb;
      if (ms > 0) idozito = setTimeout(tovabb, ms);
      else fordulo(tovabb);
    });
  }

  document.addEventListener('keydown', (e) => {
    if (!futas || futas.vege || e.isComposing) return;
    // The browser's shortcuts stay its own; AltGr, which also reports Ctrl and Alt, types characters.
    if ((e.ctrlKey || e.altKey || e.metaKey) && !e.getModifierState('AltGraph')) return;
    // A field that takes text keeps every key; any other control of the page keeps Enter and Space, which press it.
    const cel = e.target instanceof Element ? e.target : null;
    if (cel?.closest('textarea, select, input:not([type=file])')) return;
    if ((e.key === 'Enter' || e.key === ' ') && cel?.closest('button, a[href], input, label, summary')) return;
    let kod = -1;
    if (e.key === 'Enter') kod = 13;
    else if (e.key === 'Backspace') kod = 8;
    else if ([...e.key].length === 1) kod = e.key.codePointAt(0);
    if (kod < 0) return;
    e.preventDefault();
    billentyuBe(futas, kod);
  });

  // A link replays a run: the page types what the program waits for.
  function visszajatszas(f) {
    if (!f.visszajatszas || f.billentyuk.length || !f.kepernyo) return;
    const { billentyuk, hiba } = futasLink.gepeles(f.visszajatszas, f.kepernyo, f.kurzor, f.grafikus);
    f.billentyuk.push(...billentyuk);
    if (hiba) allapot.textContent = hiba;
  }

  function linkFrissites(f) {
    const cim = futasLink.cim(location.href, f.bejegyzesek, f.mod);
    if (!cim) return;
    linkElem.href = cim;
    linkElem.textContent = cim;
    hivatkozas.hidden = false;
    cimMutatas(cim);
  }

  // The address shows the current run's link, or the bare page before its dialog ends. The page notes the link it
  // put there, so that a reload offers that run again instead of replaying it unasked.
  const SAJAT_CIM = 'vadonles-futas-cime';
  function cimMutatas(cim) {
    try {
      history.replaceState(null, '', cim);
      sessionStorage.setItem(SAJAT_CIM, cim);
    } catch {
      // a page opened from disk may not change its address: the link below stays
    }
  }
  function sajatCim() {
    try {
      return sessionStorage.getItem(SAJAT_CIM) === location.href;
    } catch {
      return false;
    }
  }

  // The canvas: whole frames, scaled to the window by the layout.
  let kepAdat = null;

  function kepkocka(f, rgba, szel, mag) {
    if (f !== futas) return;
    if (vaszon.width !== szel || vaszon.height !== mag) {
      vaszon.width = szel;
      vaszon.height = mag;
      kepAdat = null;
      oldalElrendezes.igazitas();
    }
    if (!kepAdat) kepAdat = rajzlap.createImageData(szel, mag);
    kepAdat.data.set(rgba);
    rajzlap.putImageData(kepAdat, 0, 0);
  }

  // The canvas shows from the first frame; when the program closes its window, its last frame stays until the next
  // run starts.
  function vaszonMutatas(f, lathato) {
    if (f !== futas) return;
    f.ablakZarva = !lathato;
    if (lathato) {
      ablak.hidden = false;
      vaszon.setAttribute('aria-label', SZOVEG.vaszonUres);
      oldalElrendezes.igazitas();
    } else {
      vaszon.setAttribute('aria-label', SZOVEG.utolsoKep);
    }
    if (lathato && !f.grafikus) {
      f.grafikus = true;
      linkFrissites(f);
    }
    allapotFrissites(f);
  }

  // The files the program writes are kept as Blobs, which the browser holds outside the page's heap (on disk when
  // they grow large); the newest bytes gather in a buffer of fixed size, so a long run's log adds no pieces by the line.
  const GYUJTO = 1 << 20;
  function fajlIras(f, nev, bajtok, uj) {
    let t = f.fajlTar.get(nev);
    if (!t || uj) f.fajlTar.set(nev, (t = { blob: new Blob([]), gyujto: new Uint8Array(GYUJTO), db: 0 }));
    if (t.db + bajtok.length > GYUJTO) {
      t.blob = new Blob([t.blob, t.gyujto.subarray(0, t.db)]);
      t.db = 0;
    }
    if (bajtok.length > GYUJTO) t.blob = new Blob([t.blob, bajtok]);
    else {
      t.gyujto.set(bajtok, t.db);
      t.db += bajtok.length;
    }
  }

  // A run's files: their names, and the bytes of one so far.
  const fajlNevek = (f) => [...f.fajlTar.keys()].filter((n) => FAJLMINTA.test(n)).sort();
  function fajlAdat(f, nev) {
    const t = f.fajlTar.get(nev);
    return new Blob([t.blob, t.gyujto.slice(0, t.db)]);
  }

  // A run's files, offered for download under their own names as soon as they exist, under a line naming the run.
  function fajlokFrissitese(f) {
    for (const nev of fajlNevek(f)) {
      if (f.linkek.has(nev)) continue;
      if (!f.csoport) {
        f.csoport = document.createElement('div');
        const cimke = f.csoport.appendChild(document.createElement('span'));
        cimke.textContent = SZOVEG.futas(f.sorszam, nev.replace(/^Ragadozas_(\d+)x(\d+)\..*$/, '$1 × $2'));
        fajlok.prepend(f.csoport);
      }
      const a = document.createElement('a');
      a.href = '#';
      a.textContent = nev;
      a.download = nev;
      a.addEventListener('click', (e) => {
        e.preventDefault();
        letoltes(f, nev);
      });
      f.csoport.append(a);
      f.linkek.set(nev, a);
    }
  }
  setInterval(() => futas && fajlokFrissitese(futas), 500);

  // The canvas's label: the time and the two counts, once a second while the window is open.
  setInterval(() => {
    const f = futas, m = f && f.modul;
    if (!m || f.vege || !f.grafikus || f.ablakZarva) return;
    vaszon.setAttribute('aria-label', SZOVEG.vaszon(m._vadonles_ido(), m._vadonles_ragadozok(), m._vadonles_zsakmanyok()));
  }, 1000);

  // A run the page leaves keeps its files offered: each as one Blob, its buffer given back, without the program.
  function megorzes(f) {
    fajlokFrissitese(f);
    for (const nev of f.fajlTar.keys()) f.fajlTar.set(nev, { blob: fajlAdat(f, nev), gyujto: new Uint8Array(0), db: 0 });
    f.modul = null;
  }

  function letoltes(f, nev) {
    const tipus = nev.endsWith('.png') ? 'image/png' : 'text/csv';
    const url = URL.createObjectURL(new Blob([fajlAdat(f, nev)], { type: tipus }));
    const a = document.createElement('a');
    a.href = url;
    a.download = nev;
    document.body.append(a);
    a.click();
    a.remove();
    setTimeout(() => URL.revokeObjectURL(url), 60000);
  }

  function befejezes(f, kod) {
    if (f !== futas || f.vege) return;
    f.vege = true;
    fajlokFrissitese(f);
    const utolso = f.hiba || (f.kepernyo || []).map((s) => s.trim()).filter(Boolean).pop() || '';
    vegeElem.textContent = SZOVEG.vege(kod, utolso);
    vegeElem.hidden = false;
    allapotFrissites(f);
  }

  // A new run; Visszajatszas: what a link asks to replay, or null.
  function inditas(visszajatszas) {
    const f = {
      billentyuk: [], ebreszto: null, modul: null, vege: false, hiba: '', kepernyo: null, kurzor: [1, 1],
      parbeszed: false, grafikus: false, ablakZarva: false, uzemmod: 'l', vegallapot: false, bejegyzesek: {},
      mod: null, linkek: new Map(), fajlTar: new Map(), csoport: null, sorszam: ++sorszam, visszajatszas,
    };
    if (futas) megorzes(futas);
    futas = f;
    racs.torles();
    ablak.hidden = true;
    vegeElem.hidden = hivatkozas.hidden = true;
    allapot.textContent = visszajatszas?.hiba ?? '';
    cimMutatas(oldalNyelv.oldalCime(location.href.split(/[?#]/)[0]));
    allapotFrissites(f);
    Modul({
      preRun: [(m) => Object.assign(m.ENV, oldalNyelv.kornyezet)],  // the program chooses its language from these
      oldal: {
        kirajzol: (cellak, x, y) => kirajzolas(f, cellak, x, y),
        billentyu: () => billentyu(f),
        fordulo: (ms, billentyure) => varakozas(f, ms, billentyure),
        kepkocka: (rgba, szel, mag) => kepkocka(f, rgba, szel, mag),
        vaszon: (lathato) => vaszonMutatas(f, lathato),
        png: pngKeszites,
        fajl: (nev, bajtok, uj) => fajlIras(f, nev, bajtok, uj),
      },
      print: () => {},
      printErr: (sor) => { if (sor.startsWith(FUTASI_HIBA)) f.hiba = sor; },  // the program's last line on an error
      onExit: (kod) => befejezes(f, kod),
      onAbort: (ok) => befejezes(f, SZOVEG.megszakadt(ok)),
    }).then((m) => {
      if (f !== futas) return;
      f.modul = m;
      // The data files of every language; the teacher's own ones in place of the page's language's.
      m.FS.mkdir('/futas');
      for (const nev of m.FS.readdir('/adat').filter((n) => !n.startsWith('.'))) {
        m.FS.writeFile('/futas/' + nev, m.FS.readFile('/adat/' + nev));
      }
      for (const [nev, bajtok] of Object.entries(sajat)) m.FS.writeFile('/futas/' + oldalNyelv.fajlnev(nev), bajtok);
      m.FS.chdir('/futas');
      m.callMain([]);
    }).catch((ok) => {
      if (f === futas) allapot.textContent = SZOVEG.nemIndult(ok);
    });
  }

  const futasKozben = () => futas && !futas.vege && futas.parbeszed;
  elem('uj').addEventListener('click', (e) => {
    e.currentTarget.blur();
    if (!futasKozben() || confirm(SZOVEG.megszakitja)) inditas(null);
  });
  for (const [id, nev] of [['sajat-hlp', 'vadonles.hlp'], ['sajat-sum', 'vadonles.sum']]) {
    elem(id).addEventListener('change', async (e) => {
      const fajl = e.target.files[0];
      e.target.blur();
      if (!fajl) return;
      sajat[nev] = new Uint8Array(await fajl.arrayBuffer());
      if (futasKozben()) allapot.textContent = SZOVEG.sajatKovetkezo(nev);
      else inditas(null);
    });
  }
  window.addEventListener('beforeunload', (e) => {
    if (!futasKozben()) return;
    e.preventDefault();
    e.returnValue = '';
  });

  elem('kiserlet-nezet').href = oldalNyelv.oldalCime(location.href.split(/[?#]/)[0] + '?kiserlet');
  // The switch to each other language: this address again in it; the run this page put in the address is then
  // still only offered, as after a reload.
  for (const { kod, nev } of oldalNyelv.masok) {
    const a = elem('nyelvvalto').appendChild(document.createElement('a'));
    a.textContent = nev;
    a.lang = a.hreflang = kod;
    a.href = oldalNyelv.cim(location.href, kod);
    a.addEventListener('click', (e) => {
      e.preventDefault();
      const cim = oldalNyelv.cim(location.href, kod);
      if (sajatCim()) cimMutatas(cim);
      location.assign(cim);
    });
  }

  // The experiment view, from its address; else a link opened replays its run, and the page's own link to a run,
  // found again by a reload, is only offered.
  const kereses = location.search;
  if (kiserletNezet.cimben(kereses)) {
    kiserletNezet.megnyitas(kereses);
  } else if (futasLink.cimbol(kereses) && sajatCim()) {
    inditas(null);
    const gomb = document.createElement('button');
    gomb.type = 'button';
    gomb.textContent = SZOVEG.linkVisszajatszas;
    gomb.id = 'visszajatszas';
    gomb.addEventListener('click', () => {
      if (!futasKozben() || confirm(SZOVEG.megszakitja)) inditas(futasLink.cimbol(kereses));
    });
    allapot.replaceChildren(SZOVEG.linkUjratoltve, gomb);
  } else {
    inditas(futasLink.cimbol(kereses));
  }
})();
