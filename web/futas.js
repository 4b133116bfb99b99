// The run view: starts the program, shows its console and canvas, passes keys on, offers the runs' files. What the
// program waits for it tells the page through its events (platform/oldal_jelzes.h), all received by jelzes below.
/* global Vadonles, VadonlesAlap -- the program's module factories, from the scripts the build makes */
import { billentyuk } from './billentyuk.js';
import { cimMutatas } from './cim.js';
import { oldalElrendezes } from './elrendezes.js';
import { hozzaadas, letoltes, lezaras, tartalom, ujFajl } from './fajltar.js';
import { kepernyoEszkozok } from './kepernyo_eszkozok.js';
import { konzolRacs } from './konzol.js';
import { cimbol, futasCim, gepeles, mod } from './link.js';
import { oldalNyelv } from './oldal_nyelv.js';
import { parbeszed } from './parbeszed.js';
import { pngKeszites } from './png.js';
import { ritkitottLink } from './ritkitott.js';
import { SZOVEG } from './szovegek.js';
import { wasmVektoros } from './vektoros.js';

const FAJLMINTA = /^Ragadozas_\d+x\d+\.(csv|png)$/;

// FutasVege({bejegyzesek, T, ragadozok, zsakmanyok, naplo, kep}), where given, is told each run that ended well: its
// entries' texts, its time and last counts, its log and its picture as Blobs (the picture or null).
export function futasNezet({ futasVege } = {}) {
  // The module built with WebAssembly's vector instructions where the browser takes them, the one without
  // elsewhere: the same program, its generator slower.
  const Modul = wasmVektoros ? Vadonles : VadonlesAlap;
  const elem = (id) => document.getElementById(id);
  const konzol = elem('konzol'), ablak = elem('ablak'), vaszon = elem('vaszon'), vegeElem = elem('vege');
  const hivatkozas = elem('hivatkozas'), linkElem = elem('futas-link'), fajlok = elem('fajlok'), allapot = elem('allapot');
  const bejelentesElem = elem('bejelentes'), ujraGomb = elem('ujra');
  const rajzlap = vaszon.getContext('2d');
  const eszkozok = kepernyoEszkozok(vaszon, () => futas);
  const racs = konzolRacs(konzol, () => elrendezes.igazitas());
  const elrendezes = oldalElrendezes(racs);
  const gombok = billentyuk((kod) => billentyuBe(futas, kod), () => futas && !futas.vege, elrendezes.igazitas);
  const kerdesek = parbeszed();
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

  // The program's events: what it waits for next, its entries, its end. A link's replay types from them.
  function jelzes(f, nev, adat) {
    if (f !== futas) return;
    if (nev === 'lapozas') {
      f.varja = 'lapozas';
    } else if (nev === 'bejegyzes') {
      f.varja = 'parbeszed';
      f.parbeszed = true;
      kerdesek.bejegyzes(adat);
    } else if (nev === 'elutasitva') {
      kerdesek.elutasitva(adat);
    } else if (nev === 'bejegyzesek') {
      f.varja = '';
      f.bejegyzesek = Object.fromEntries(Object.entries(adat.ertekek).map(([m, szoveg]) => [m, szoveg.trim()]));
      linkFrissites(f);
    } else if (nev === 'uzemmod') {
      f.uzemmod = adat.mod;
    } else if (nev === 'ablakok') {
      f.ablakok = adat;
    } else if (nev === 'vegallapot') {
      f.vegallapot = true;
    } else if (nev === 'vege') {
      f.varja = '';
      f.utolsoSor = adat.sor;
      // The program is still there, its run over: its time and counts as its log ended.
      const m = f.modul;
      if (m) f.vegallas = { T: m._vadonles_ido(), ragadozok: m._vadonles_ragadozok(), zsakmanyok: m._vadonles_zsakmanyok() };
    }
    if (f.visszajatszas) {
      const { billentyuk: kodok, elutasitott } = gepeles(f.visszajatszas, nev, adat);
      f.billentyuk.push(...kodok);
      if (elutasitott) allapot.textContent = SZOVEG.linkElutasitva(elutasitott);
    }
    allapotFrissites(f);
  }

  function kirajzolas(f, cellak, szel, x, y) {
    if (f !== futas) return;
    f.kepernyo = racs.rajz(cellak, szel, x, y);
    bejelentes();
  }

  // What the program waits for, as the keys on the screen show it.
  function allapotFrissites(f) {
    let nev = 'nincs';
    if (f.vege) nev = 'vege';
    else if (f.grafikus && !f.ablakZarva) nev = f.vegallapot ? 'vegallapot' : f.uzemmod === 'l' ? 'lepes' : 'fut';
    else if (f.varja === 'lapozas') nev = billentyuVolt ? 'lapozas' : 'kezdes';
    else if (f.varja === 'parbeszed') nev = 'parbeszed';
    f.allapotNev = nev;
    gombok.mutatas(nev);
    bejelentes();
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

  // What the program shows, told politely: in the dialog the entry asked, while the window is open the run's
  // state, at the end the program's last line, else the console's last line without its frame (box and block
  // characters at its ends), which is no line where it is only frame; the turning mark of a page that waits to be
  // turned is no change.
  const KERET = /^[\s\u2500-\u259f]+|[\s\u2500-\u259f]+$/g;
  function bejelentendo(f) {
    if (f.vege && f.utolsoSor) return f.utolsoSor.replace(KERET, '');
    if (f.varja === 'parbeszed') return kerdesek.kerdes();
    if (['lepes', 'fut', 'vegallapot'].includes(f.allapotNev)) return SZOVEG.teendo[f.allapotNev];
    const sor = (f.kepernyo || []).map((s) => s.replace(KERET, '')).filter(Boolean).pop() ?? '';
    return f.varja === 'lapozas' ? sor.slice(0, -1) : sor;
  }
  const bejelentes = ritkitott(() => {
    const szoveg = futas ? bejelentendo(futas) : '';
    if (bejelentesElem.textContent !== szoveg) bejelentesElem.textContent = szoveg;
  });

  // Keys: the first one the program takes after its dialog is the run's mode in its link.
  function kiadas(f) {
    const kod = f.billentyuk.shift();
    billentyuVolt = true;
    if (f.varja === 'lapozas') f.varja = '';  // the page is turned
    if (f.bejegyzesek && f.mod === null) {
      f.mod = mod(kod);
      linkFrissites(f);
    }
    allapotFrissites(f);
    return kod;
  }

  function billentyuBe(f, kod) {
    f.billentyuk.push(kod);
    if (f.ebreszto) f.ebreszto();
  }

  const billentyu = (f) => (f.billentyuk.length ? kiadas(f) : -1);

  function varakozas(f, ms, billentyure) {
    return new Promise((kesz) => {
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

  // The run's link, once its entries are known, in the language the run was started in (its program's texts); the
  // address shows it in the page's language, which a switch may have changed since.
  function linkFrissites(f) {
    const cim = futasCim(location.href, f.bejegyzesek, f.mod, oldalNyelv.parameter, f.nyelv);
    if (!cim) return;
    linkElem.href = cim;
    linkElem.textContent = cim;
    hivatkozas.hidden = ujraGomb.hidden = false;
    cimMutatas(oldalNyelv.cim(cim), true);
  }

  // The canvas: whole frames, scaled to the window by the layout.
  let kepAdat = null;

  function kepkocka(f, rgba, szel, mag) {
    if (f !== futas) return;
    if (vaszon.width !== szel || vaszon.height !== mag) {
      vaszon.width = szel;
      vaszon.height = mag;
      kepAdat = null;
      elrendezes.igazitas();
    }
    if (!kepAdat) kepAdat = rajzlap.createImageData(szel, mag);
    eszkozok.kocka(rgba, kepAdat.data);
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
      elrendezes.igazitas();
    } else {
      vaszon.setAttribute('aria-label', SZOVEG.utolsoKep);
    }
    if (lathato) f.grafikus = true;
    allapotFrissites(f);
  }

  // A file the program writes, begun anew or added to.
  function fajlIras(f, nev, bajtok, uj) {
    if (uj || !f.fajlTar.has(nev)) f.fajlTar.set(nev, ujFajl());
    hozzaadas(f.fajlTar.get(nev), bajtok);
  }

  // A run's files, offered for download under their own names as soon as they exist, under a line naming the run.
  function fajlokFrissitese(f) {
    for (const nev of [...f.fajlTar.keys()].filter((n) => FAJLMINTA.test(n)).sort()) {
      if (f.linkek.has(nev)) continue;
      if (!f.csoport) {
        f.csoport = document.createElement('div');
        const cimke = f.csoport.appendChild(document.createElement('span'));
        const meret = nev.replace(/^Ragadozas_(\d+)x(\d+)\..*$/, '$1 × $2');
        const felirat = () => (cimke.textContent = SZOVEG.futas(f.sorszam, meret));
        felirat();
        window.addEventListener('nyelvvaltas', felirat);
        fajlok.prepend(f.csoport);
      }
      const a = document.createElement('a');
      a.href = '#';
      a.textContent = nev;
      a.download = nev;
      a.addEventListener('click', (e) => {
        e.preventDefault();
        letoltes(nev, tartalom(f.fajlTar.get(nev)));
      });
      f.csoport.append(a);
      // Beside the log, the log thinned for spreadsheets.
      if (nev.endsWith('.csv')) f.csoport.append(...ritkitottLink(nev, () => tartalom(f.fajlTar.get(nev))));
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

  // A run the page leaves keeps its files offered: each as one Blob, without the program.
  function megorzes(f) {
    fajlokFrissitese(f);
    for (const fajl of f.fajlTar.values()) lezaras(fajl);
    f.modul = null;
  }

  // The end: the exit code, and the last line the program told.
  function befejezes(f, kod) {
    if (f !== futas || f.vege) return;
    f.vege = true;
    fajlokFrissitese(f);
    f.kilepes = kod;
    vegeElem.textContent = SZOVEG.vege(kod, f.utolsoSor);
    vegeElem.hidden = false;
    allapotFrissites(f);
    if (futasVege && kod === 0 && f.bejegyzesek && f.vegallas) {
      const fajl = (kit) => [...f.fajlTar].find(([nev]) => FAJLMINTA.test(nev) && nev.endsWith(kit))?.[1];
      const naplo = fajl('.csv'), kep = fajl('.png');
      if (naplo) futasVege({ bejegyzesek: f.bejegyzesek, ...f.vegallas, naplo: tartalom(naplo), kep: kep ? tartalom(kep) : null });
    }
  }

  // A new run; Visszajatszas: what a link asks to replay, or null.
  function inditas(visszajatszas) {
    const f = {
      billentyuk: [], ebreszto: null, modul: null, vege: false, kepernyo: null, varja: '', parbeszed: false,
      grafikus: false, ablakZarva: false, uzemmod: 'l', vegallapot: false, bejegyzesek: null, mod: null,
      utolsoSor: '', linkek: new Map(), fajlTar: new Map(), csoport: null, sorszam: ++sorszam, visszajatszas,
      allapotNev: 'nincs', nyelv: oldalNyelv.kod, kilepes: null, ablakok: null, vegallas: null,
    };
    const kornyezet = oldalNyelv.kornyezet;
    if (futas) megorzes(futas);
    futas = f;
    racs.torles();
    ablak.hidden = true;
    vegeElem.hidden = hivatkozas.hidden = ujraGomb.hidden = true;
    const hiba = visszajatszas?.hiba;
    allapot.textContent = !hiba ? '' : hiba.fajta === 'hianyzik' ? SZOVEG.linkHianyzik(hiba.mezo) : SZOVEG.linkElutasitva(hiba.mezo);
    if (visszajatszas?.ismeretlenMod) allapot.append((hiba ? ' ' : '') + SZOVEG.linkModIsmeretlen(visszajatszas.ismeretlenMod));
    kerdesek.torles();
    cimMutatas(oldalNyelv.oldalCime(location.href.split(/[?#]/)[0]), true);
    allapotFrissites(f);
    Modul({
      preRun: [(m) => Object.assign(m.ENV, kornyezet)],  // the program chooses its language from these
      oldal: {
        jelzes: (nev, adat) => jelzes(f, nev, adat),
        kirajzol: (cellak, szel, x, y) => kirajzolas(f, cellak, szel, x, y),
        billentyu: () => billentyu(f),
        fordulo: (ms, billentyure) => varakozas(f, ms, billentyure),
        kepkocka: (rgba, szel, mag) => kepkocka(f, rgba, szel, mag),
        vaszon: (lathato) => vaszonMutatas(f, lathato),
        png: pngKeszites,
        fajl: (nev, bajtok, uj) => fajlIras(f, nev, bajtok, uj),
      },
      // What it writes on its standard streams is for a terminal: the page has its console and its events.
      print: () => {},
      printErr: () => {},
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
      for (const [nev, bajtok] of Object.entries(sajat)) m.FS.writeFile('/futas/' + oldalNyelv.fajlnev(nev, f.nyelv), bajtok);
      m.FS.chdir('/futas');
      m.callMain([]);
    }).catch((ok) => {
      if (f === futas) allapot.textContent = SZOVEG.nemIndult(ok);
    });
  }

  // A run is going once its dialog began: a new one, or leaving the page, asks first.
  const folyik = () => Boolean(futas && !futas.vege && futas.parbeszed);

  // The teacher's own help text or template (by the program's file name), from the next run on.
  function sajatFajl(nev, bajtok) {
    sajat[nev] = bajtok;
    if (folyik()) allapot.textContent = SZOVEG.sajatKovetkezo(nev);
    else inditas(null);
  }

  // The same run again: the current (or just ended) run's entries and first mode typed into a new run, as a link's
  // replay types them; the same entries and mode give the same log.
  ujraGomb.addEventListener('click', (e) => {
    e.currentTarget.blur();
    const f = futas;
    if (!f?.bejegyzesek || (folyik() && !confirm(SZOVEG.megszakitja))) return;
    inditas(cimbol('?' + new URLSearchParams({ ...f.bejegyzesek, mod: f.mod ?? '' })));
  });

  // The texts this view shows, in the language the switch has set; the program's own stay as it wrote them.
  window.addEventListener('nyelvvaltas', () => {
    const f = futas;
    gombok.frissites();
    if (f?.vege) vegeElem.textContent = SZOVEG.vege(f.kilepes, f.utolsoSor);
    if (f?.grafikus) vaszon.setAttribute('aria-label', f.ablakZarva ? SZOVEG.utolsoKep : SZOVEG.vaszonUres);
  });

  return { inditas, folyik, sajatFajl };
}
