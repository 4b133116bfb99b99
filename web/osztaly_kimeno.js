// The outbox of the sends to the class: each kept in the browser's storage until the server has it, so that a reload
// or a server away for a while loses none, and sent again with a growing wait; its id makes a repeat harmless.
export const ELOTAG = 'vadonles-kimeno-';
const ELSO_VARAS = 1000, LEGHOSSZABB_VARAS = 60000;

// The wait after the n-th failure in a row: doubling from 1 s up to 60 s, up to half of it taken off at random, so
// that a class whose server comes back does not send all at once.
export function varakozas(n, veletlen) {
  return Math.min(LEGHOSSZABB_VARAS, ELSO_VARAS * 2 ** (n - 1)) * (1 - veletlen() / 2);
}

// What an answer means for a send: the server has it ('kesz'), it refused it for good ('vegleges': told, dropped), or
// it is to be sent again ('ujra': a timeout, too many sends, the server's own failure).
export function valaszFajta(status) {
  if (status === 200 || status === 201) return 'kesz';
  return status >= 400 && status < 500 && status !== 408 && status !== 429 ? 'vegleges' : 'ujra';
}

// Tarolo: the browser's localStorage (or its like); Kuldo(tetel): the send, resolving to {status, ujra: the seconds
// of a Retry-After or 0, adat: the answer's JSON or null}, rejecting where the network failed; Jelzes({tipus, tetel,
// valasz, varakozik}) is told each step: 'kuldes', 'kesz', 'vegleges', 'ujra'. A send without a nickname waits for
// one (becenevPotlas).
export function kimeno({ tarolo, kuldo, jelzes, most = Date.now, veletlen = Math.random, idozito = globalThis }) {
  const tetelek = [];  // in the order made: {id, cim, fajta, test, letrehozva}
  const allapot = new Map();  // by id, for this page only: {probalkozas, kovetkezo}
  let ido = null, futo = null;

  function mentes(t) {
    try {
      tarolo.setItem(ELOTAG + t.id, JSON.stringify(t));
    } catch {
      // storage full or refused: the send stays in the page for as long as it is open
    }
  }

  function torles(t) {
    tetelek.splice(tetelek.indexOf(t), 1);
    allapot.delete(t.id);
    try {
      tarolo.removeItem(ELOTAG + t.id);
    } catch {
      // nothing kept
    }
  }

  const kuldheto = (t) => Boolean(t.test.becenev);

  function utemezes() {
    if (ido !== null) idozito.clearTimeout(ido);
    ido = null;
    const kovetkezo = Math.min(...tetelek.filter(kuldheto).map((t) => allapot.get(t.id).kovetkezo));
    if (Number.isFinite(kovetkezo)) ido = idozito.setTimeout(kor, Math.max(0, kovetkezo - most()));
  }

  async function egy(t) {
    const a = allapot.get(t.id);
    jelzes({ tipus: 'kuldes', tetel: t });
    let valasz = null;
    try {
      valasz = await kuldo(t);
    } catch {
      // the network, or the server away: sent again
    }
    const fajta = valasz ? valaszFajta(valasz.status) : 'ujra';
    if (fajta === 'ujra') {
      ++a.probalkozas;
      a.kovetkezo = most() + Math.max(varakozas(a.probalkozas, veletlen), (valasz?.ujra || 0) * 1000);
      jelzes({ tipus: 'ujra', tetel: t, valasz, varakozik: tetelek.length });
    } else {
      torles(t);
      jelzes({ tipus: fajta, tetel: t, valasz, varakozik: tetelek.length });
    }
  }

  // The sends due, one after the other in the order made, then a wait for the next one due. A call while they go
  // waits for the same round, which takes in what was added meanwhile.
  function kor() {
    futo ??= kuldesek().finally(() => {
      futo = null;
      utemezes();
    });
    return futo;
  }

  async function kuldesek() {
    for (;;) {
      const t = tetelek.find((t) => kuldheto(t) && allapot.get(t.id).kovetkezo <= most());
      if (!t) return;
      await egy(t);
    }
  }

  // Every send due now: at the start, when the browser is back online, when a nickname is given.
  function ebresztes() {
    for (const a of allapot.values()) a.kovetkezo = 0;
    return kor();
  }

  // What the browser kept from before: sent again at the start.
  const kulcsok = [];
  try {
    for (let i = 0; i < tarolo.length; ++i) if (tarolo.key(i).startsWith(ELOTAG)) kulcsok.push(tarolo.key(i));
  } catch {
    // no storage: the outbox lives with the page
  }
  for (const kulcs of kulcsok) {
    try {
      const t = JSON.parse(tarolo.getItem(kulcs));
      if (kulcs !== ELOTAG + t.id || typeof t.cim !== 'string' || !t.test) throw new Error();
      tetelek.push(t);
      allapot.set(t.id, { probalkozas: 0, kovetkezo: 0 });
    } catch {
      tarolo.removeItem(kulcs);
    }
  }
  tetelek.sort((a, b) => a.letrehozva - b.letrehozva);

  return {
    // A new send to the address Cim, of kind Fajta ('futas' or 'kiserlet'), with the body Test (its id its own).
    hozzaadas(cim, fajta, test) {
      const t = { id: test.id, cim, fajta, test, letrehozva: most() };
      tetelek.push(t);
      allapot.set(t.id, { probalkozas: 0, kovetkezo: 0 });
      mentes(t);
      return kor();
    },
    ebresztes,
    // The nickname for the sends that wait for one.
    becenevPotlas(becenev) {
      for (const t of tetelek.filter((t) => !kuldheto(t))) {
        t.test.becenev = becenev;
        mentes(t);
      }
      return ebresztes();
    },
    get varakozik() {
      return tetelek.length;
    },
    get becenevreVar() {
      return tetelek.some((t) => !kuldheto(t));
    },
  };
}
