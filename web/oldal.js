// The page of Vadonles: starts the program, shows its console and canvas, passes keys on, offers its files.
'use strict';
(() => {
  const ADATFAJLOK = ['vadonles.hlp', 'vadonles.sum'];
  const FAJLMINTA = /^Ragadozas_\d+x\d+\.(csv|png)$/;
  // The module built with WebAssembly's vector instructions where the browser takes them (a small function of such
  // instructions is valid), the one without elsewhere: the same program, its generator slower.
  const VEKTOROS = [0, 97, 115, 109, 1, 0, 0, 0, 1, 5, 1, 96, 0, 1, 123, 3, 2, 1, 0, 10, 10, 1, 8, 0, 65, 0, 253, 15, 253, 98, 11];
  const Modul = WebAssembly.validate(new Uint8Array(VEKTOROS)) ? Vadonles : VadonlesAlap;

  const elem = (id) => document.getElementById(id);
  const konzol = elem('konzol'), ablak = elem('ablak'), vaszon = elem('vaszon'), vegeElem = elem('vege');
  const hivatkozas = elem('hivatkozas'), linkElem = elem('futas-link'), fajlok = elem('fajlok'), allapot = elem('allapot');
  const rajzlap = vaszon.getContext('2d');
  const racs = konzolRacs(konzol);
  const sajat = {};  // the teacher's own help text and template, by file name
  let futas = null;  // the run the page shows; an abandoned one is never woken again
  let linkbolIndul = true;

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
  }

  // Keys: each key the program takes is also noted, so the page knows the entries it accepted.
  function kiadas(f) {
    const kod = f.billentyuk.shift();
    if (kod === 13 && !f.grafikus && f.kepernyo) {
      const k = futasLink.kerdes(f.kepernyo, f.kurzor);
      if (k) f.bejegyzesek[k.mezo] = k.valasz;
    } else if (f.grafikus && f.mod === null) {
      f.mod = futasLink.mod(kod);
      linkFrissites(f);
    }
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
    if (e.target instanceof Element && e.target.closest('input, textarea, select')) return;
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
  }

  // The canvas: whole frames, scaled by whole multiples of the screen's pixels.
  let kepAdat = null;
  function meretezes() {
    const arany = window.devicePixelRatio || 1;
    const hely = Math.min((window.innerWidth - 20) / vaszon.width, (window.innerHeight - 20) / vaszon.height);
    const szorzo = Math.max(1, Math.floor(hely * arany));
    vaszon.style.width = (vaszon.width * szorzo) / arany + 'px';
    vaszon.style.height = (vaszon.height * szorzo) / arany + 'px';
  }
  window.addEventListener('resize', meretezes);

  function kepkocka(f, rgba, szel, mag) {
    if (f !== futas) return;
    if (vaszon.width !== szel || vaszon.height !== mag) {
      vaszon.width = szel;
      vaszon.height = mag;
      kepAdat = null;
      meretezes();
    }
    if (!kepAdat) kepAdat = rajzlap.createImageData(szel, mag);
    kepAdat.data.set(rgba);
    rajzlap.putImageData(kepAdat, 0, 0);
  }

  function vaszonMutatas(f, lathato) {
    if (f !== futas) return;
    ablak.hidden = !lathato;
    if (lathato) meretezes();
    if (lathato && !f.grafikus) {
      f.grafikus = true;
      linkFrissites(f);
    }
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

  // The run's files, offered for download under their own names as soon as they exist.
  function fajlokFrissitese(f) {
    if (f !== futas) return;
    const nevek = [...f.fajlTar.keys()].filter((n) => FAJLMINTA.test(n)).sort();
    for (const nev of nevek) {
      if (f.linkek.has(nev)) continue;
      const a = document.createElement('a');
      a.href = '#';
      a.textContent = nev;
      a.download = nev;
      a.addEventListener('click', (e) => {
        e.preventDefault();
        letoltes(f, nev);
      });
      fajlok.append(a);
      f.linkek.set(nev, a);
    }
  }
  setInterval(() => futas && fajlokFrissitese(futas), 500);

  function letoltes(f, nev) {
    const t = f.fajlTar.get(nev);
    const tipus = nev.endsWith('.png') ? 'image/png' : 'text/csv';
    const url = URL.createObjectURL(new Blob([t.blob, t.gyujto.slice(0, t.db)], { type: tipus }));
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
    vegeElem.textContent = `A program véget ért, kilépési kód: ${kod}\n${utolso}`;
    vegeElem.hidden = false;
  }

  function inditas() {
    const f = {
      billentyuk: [], ebreszto: null, modul: null, vege: false, hiba: '', kepernyo: null, kurzor: [1, 1],
      parbeszed: false, grafikus: false, bejegyzesek: {}, mod: null, linkek: new Map(), fajlTar: new Map(),
      visszajatszas: linkbolIndul ? futasLink.cimbol(location.search) : null,
    };
    linkbolIndul = false;
    futas = f;
    racs.torles();
    ablak.hidden = true;
    vegeElem.hidden = hivatkozas.hidden = true;
    fajlok.replaceChildren();
    allapot.textContent = '';
    Modul({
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
      printErr: (sor) => { if (sor.startsWith('Futási hiba')) f.hiba = sor; },  // the program's last line on an error
      onExit: (kod) => befejezes(f, kod),
      onAbort: (ok) => befejezes(f, 'megszakadt: ' + ok),
    }).then((m) => {
      if (f !== futas) return;
      f.modul = m;
      m.FS.mkdir('/futas');
      for (const nev of ADATFAJLOK) m.FS.writeFile('/futas/' + nev, sajat[nev] || m.FS.readFile('/adat/' + nev));
      m.FS.chdir('/futas');
      m.callMain([]);
    }).catch((ok) => {
      if (f === futas) allapot.textContent = `A program nem indult el: ${ok}`;
    });
  }

  const futasKozben = () => futas && !futas.vege && futas.parbeszed;
  elem('uj').addEventListener('click', (e) => {
    e.currentTarget.blur();
    if (!futasKozben() || confirm('Megszakítja a mostani futást?')) inditas();
  });
  for (const [id, nev] of [['sajat-hlp', 'vadonles.hlp'], ['sajat-sum', 'vadonles.sum']]) {
    elem(id).addEventListener('change', async (e) => {
      const fajl = e.target.files[0];
      e.target.blur();
      if (!fajl) return;
      sajat[nev] = new Uint8Array(await fajl.arrayBuffer());
      if (futasKozben()) allapot.textContent = `A saját ${nev} a következő futástól érvényes.`;
      else inditas();
    });
  }
  window.addEventListener('beforeunload', (e) => {
    if (!futasKozben()) return;
    e.preventDefault();
    e.returnValue = '';
  });

  inditas();
})();
