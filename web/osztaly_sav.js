// The class's bar on a page opened with ?osztaly=CODE: the class's name, the student's nickname, the send of each run
// and experiment through the outbox, and what became of the last one: sent, waiting to be sent again, checked.
import { kimeno } from './osztaly_kimeno.js';
import { becenevTisztitas, futasTest, kiserletTest, NAPLO_MAX, ujId } from './osztaly_kuldes.js';
import { SZOVEG } from './szovegek.js';

const BECENEV_KULCS = 'vadonles-becenev';

// The browser's storage, or null where the page may not use it (the outbox then lives with the page).
function tarolo() {
  try {
    return localStorage;
  } catch {
    return null;
  }
}

async function kuldo(t) {
  const v = await fetch(t.cim, { method: 'POST', headers: { 'Content-Type': 'application/json' }, body: JSON.stringify(t.test) });
  return { status: v.status, ujra: Number(v.headers.get('Retry-After')) || 0, adat: await v.json().catch(() => null) };
}

export function osztalySav(kod) {
  const elem = (id) => document.getElementById(id);
  const sav = elem('osztaly-sav'), nevElem = elem('osztaly-nev'), becenevElem = elem('becenev');
  const kuldesElem = elem('kuldes'), allapotElem = elem('kuldes-allapot');
  const api = '/api/osztalyok/' + encodeURIComponent(kod);
  let osztaly = null;  // the class as the server told it, or the reason why it could not
  let allapot = null;  // what the status line shows: a name of SZOVEG.kuldesAllapot and its values
  const figyelt = new Map();  // the sends whose check is awaited, by kind and server number
  let esemenyek = null;

  sav.hidden = false;

  function osztalyKiiras() {
    if (!osztaly) nevElem.textContent = kod;
    else if (osztaly.hiba) nevElem.textContent = SZOVEG.osztalyHiba[osztaly.hiba](kod);
    else nevElem.textContent = osztaly.nev + (osztaly.torolve ? ' ' + SZOVEG.osztalyTorolve : osztaly.nyitva ? '' : ' ' + SZOVEG.osztalyZarva);
  }

  function allapotKiiras(nev, ...ertekek) {
    if (nev) allapot = { nev, ertekek };
    if (!allapot) return;
    allapotElem.textContent = SZOVEG.kuldesAllapot[allapot.nev](...allapot.ertekek);
    allapotElem.dataset.allapot = allapot.nev;
  }

  async function osztalyBetoltes() {
    try {
      const v = await fetch(api);
      osztaly = v.ok ? await v.json() : { hiba: v.status === 404 ? 'ismeretlen' : 'nemElerheto' };
    } catch {
      osztaly = { hiba: 'nemElerheto' };
    }
    osztalyKiiras();
  }

  // What the outbox did: the status line says it; a send the server has is followed until its check.
  function jelzes({ tipus, tetel, valasz, varakozik }) {
    if (tipus === 'kuldes') {
      allapotKiiras('kuldes');
    } else if (tipus === 'ujra') {
      allapotKiiras('ujra', varakozik);
    } else if (tipus === 'kesz') {
      allapotKiiras('elkuldve');
      const v = valasz.adat;
      if (v?.id === undefined) return;
      figyelt.set(tetel.fajta + v.id, true);
      if (v.allapot === 'var') esemenyekNyitas();
      else ellenorzes(tetel.fajta, v);  // a repeat of a send checked meanwhile
    } else if (valasz.status === 403) {
      allapotKiiras('lezarva');
      osztalyBetoltes();  // the bar shows the class closed
    } else if (valasz.status === 413) {
      allapotKiiras('tulNagy');
    } else {
      allapotKiiras('elutasitva', valasz.adat?.hiba ?? String(valasz.status));
    }
  }

  const ki = kimeno({ tarolo: tarolo(), kuldo, jelzes });

  // A check done: told; no more news awaited, no more listening.
  function ellenorzes(fajta, { id, allapot: a, ok }) {
    if (!a || a === 'var' || !figyelt.delete(fajta + id)) return;
    if (a === 'ellenorzott') allapotKiiras('ellenorzott');
    else if (a === 'elter') allapotKiiras('elter');
    else allapotKiiras('ellenorizetlen', ok);
    if (!figyelt.size) {
      esemenyek?.close();
      esemenyek = null;
    }
  }

  // The class's live news, while a check is awaited; on every (re)connection the lists, for what came meanwhile.
  function esemenyekNyitas() {
    if (esemenyek) return;
    esemenyek = new EventSource(api + '/esemenyek');
    for (const f of ['futas', 'kiserlet']) esemenyek.addEventListener(f, (e) => ellenorzes(f, JSON.parse(e.data)));
    esemenyek.addEventListener('osztaly', (e) => {
      osztaly = JSON.parse(e.data);
      osztalyKiiras();
    });
    esemenyek.addEventListener('open', async () => {
      for (const f of ['futas', 'kiserlet']) {
        if (![...figyelt.keys()].some((k) => k.startsWith(f))) continue;
        try {
          const v = await fetch(`${api}/${f === 'futas' ? 'futasok' : 'kiserletek'}`);
          if (v.ok) for (const x of await v.json()) ellenorzes(f, x);
        } catch {
          // the news will tell
        }
      }
    });
  }

  const becenev = () => becenevTisztitas(becenevElem.value);
  try {
    becenevElem.value = localStorage.getItem(BECENEV_KULCS) ?? '';
  } catch {
    // not remembered
  }
  becenevElem.addEventListener('change', () => {
    const nev = becenev();
    becenevElem.value = nev;
    try {
      localStorage.setItem(BECENEV_KULCS, nev);
    } catch {
      // not remembered
    }
    if (nev && ki.becenevreVar) ki.becenevPotlas(nev);
  });
  // Enter in the field is done with it: the keys go to the program again.
  becenevElem.addEventListener('keydown', (e) => {
    if (e.key === 'Enter' && !e.isComposing) becenevElem.blur();
  });
  kuldesElem.addEventListener('change', () => kuldesElem.blur());

  function hozzaadas(utvonal, fajta, test) {
    if (!test.becenev) allapotKiiras('becenevKell');
    ki.hozzaadas(`${api}/${utvonal}`, fajta, test);
  }

  window.addEventListener('online', () => ki.ebresztes());
  window.addEventListener('nyelvvaltas', () => {
    osztalyKiiras();
    allapotKiiras();
  });
  osztalyKiiras();
  osztalyBetoltes();
  ki.ebresztes();

  return {
    // A run ended: its entries' texts, its time and last counts, its log and picture as Blobs (the picture or null).
    async futas({ bejegyzesek, T, ragadozok, zsakmanyok, naplo, kep }) {
      if (!kuldesElem.checked) return;
      if (naplo.size > NAPLO_MAX) {
        allapotKiiras('tulNagy');
        return;
      }
      const kepBajtok = kep ? new Uint8Array(await kep.arrayBuffer()) : null;
      hozzaadas('futasok', 'futas', futasTest({ id: ujId(), becenev: becenev(), bejegyzesek, T, ragadozok, zsakmanyok,
        naplo: await naplo.text(), kep: kepBajtok }));
    },
    // An experiment done: the table as run, and its results file as a Blob.
    async kiserlet({ tabla, eredmenyek }) {
      if (!kuldesElem.checked) return;
      if (eredmenyek.size > NAPLO_MAX) {
        allapotKiiras('tulNagy');
        return;
      }
      hozzaadas('kiserletek', 'kiserlet', kiserletTest({ id: ujId(), becenev: becenev(), tabla, eredmenyek: await eredmenyek.text() }));
    },
  };
}
