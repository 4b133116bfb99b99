// The sends to the class without a browser: the bodies built from a run, and the outbox's keeping, waits and answers.
import assert from 'node:assert/strict';
import { test } from 'node:test';

import { ELOTAG, kimeno, valaszFajta, varakozas } from '../../web/osztaly_kimeno.js';
import { base64, becenevTisztitas, bejegyzesErtek, futasTest, KEP_MAX, ujId, vegeNev } from '../../web/osztaly_kuldes.js';

const SZOVEGEK = { N: '20', M: ' 20 ', Ra0: '+40 ragadozó', Zs0: '150', RaSz: '.5', RaH: '5e-2', ZsSz: '0.5\tx', ZsH: '0.0625' };

test("a run's body: the entries as the dialog read them, how it ended, the picture where it is small enough", () => {
  const test = futasTest({ id: 'abcdefgh', becenev: 'Kata', bejegyzesek: SZOVEGEK, T: 1234, ragadozok: 0, zsakmanyok: 17,
    naplo: 'napló', kep: Uint8Array.of(137, 80, 78, 71) });
  assert.deepEqual(test, {
    id: 'abcdefgh', becenev: 'Kata', T: 1234, vege: 'ragadozok', naplo: 'napló', kep: 'iVBORw==',
    bejegyzesek: { N: 20, M: 20, Ra0: 40, Zs0: 150, RaSz: 0.5, RaH: 0.05, ZsSz: 0.5, ZsH: 0.0625 },
  });
  assert.equal(JSON.stringify(test.bejegyzesek), '{"N":20,"M":20,"Ra0":40,"Zs0":150,"RaSz":0.5,"RaH":0.05,"ZsSz":0.5,"ZsH":0.0625}');
  const alap = { id: 'abcdefgh', becenev: 'K', bejegyzesek: SZOVEGEK, T: 0, ragadozok: 1, zsakmanyok: 1 };
  assert.equal('kep' in futasTest({ ...alap, naplo: '', kep: new Uint8Array(KEP_MAX + 1) }), false);
  assert.equal(futasTest({ ...alap, naplo: '', kep: null }).vege, 'V');
});

test('entries, ends, nicknames and base64 at their edges', () => {
  assert.deepEqual(['1', '250 ', '1e0', '-0', '0.1234567890123'].map(bejegyzesErtek), [1, 250, 1, -0, 0.1234567890123]);
  assert.deepEqual([[0, 5], [5, 0], [0, 0], [3, 4]].map(([ra, zs]) => vegeNev(ra, zs)), ['ragadozok', 'zsakmany', 'zsakmany', 'V']);
  assert.equal(becenevTisztitas('  <b>Kata</b>\u0007\n '), '<b>Kata</b>');
  assert.equal(becenevTisztitas('Ka\u2028ta\ud800\u0085'), 'Kata');
  assert.equal(becenevTisztitas('🦊'.repeat(40)), '🦊'.repeat(32));
  assert.equal(becenevTisztitas('x'.repeat(31) + ' y'), 'x'.repeat(31));
  // Longer than one chunk of the conversion, every byte value.
  const bajtok = Uint8Array.from({ length: 70000 }, (_, i) => (i * 7) % 256);
  assert.equal(base64(bajtok), Buffer.from(bajtok).toString('base64'));
  const idk = new Set(Array.from({ length: 100 }, ujId));
  assert.equal(idk.size, 100);
  for (const id of idk) assert.match(id, /^[0-9a-f]{32}$/);
});

test("the answers' meaning and the waits' growth", () => {
  assert.deepEqual([200, 201, 400, 403, 404, 413, 408, 429, 500, 503, 302].map(valaszFajta),
    ['kesz', 'kesz', 'vegleges', 'vegleges', 'vegleges', 'vegleges', 'ujra', 'ujra', 'ujra', 'ujra', 'ujra']);
  assert.deepEqual([1, 2, 3, 6, 7, 30].map((n) => varakozas(n, () => 0)), [1000, 2000, 4000, 32000, 60000, 60000]);
  assert.deepEqual([1, 7].map((n) => varakozas(n, () => 1)), [500, 30000]);
});

// The browser's storage, its clock and its timers, and a server answering from a list (a number is a status, null a
// network failure).
function kornyezet(valaszok, kezdet = {}) {
  const tar = new Map(Object.entries(kezdet));
  const tarolo = {
    get length() {
      return tar.size;
    },
    key: (i) => [...tar.keys()][i],
    getItem: (k) => tar.get(k) ?? null,
    setItem: (k, v) => tar.set(k, v),
    removeItem: (k) => tar.delete(k),
  };
  const k = { tar, tarolo, ido: 0, idozitett: null, kuldott: [], jelzesek: [] };
  k.ki = kimeno({
    tarolo,
    kuldo: async (t) => {
      k.kuldott.push(t.id);
      const v = valaszok.shift();
      if (v === null) throw new TypeError('Failed to fetch');
      return typeof v === 'number' ? { status: v, ujra: 0, adat: null } : v;
    },
    jelzes: (j) => k.jelzesek.push(j.tipus + ':' + j.tetel.id),
    most: () => k.ido,
    veletlen: () => 0,
    idozito: { setTimeout: (f, ms) => (k.idozitett = { f, ms }), clearTimeout: () => (k.idozitett = null) },
  });
  // The clock moved to the timer's moment, and the timer run.
  k.tovabb = () => {
    const { f, ms } = k.idozitett;
    k.ido += ms;
    k.idozitett = null;
    return f();
  };
  return k;
}

const futas = (id, becenev = 'Kata') => ({ id, becenev, T: 5 });

test('a send that fails waits longer each time, is kept meanwhile, and is sent once the server takes it', async () => {
  const k = kornyezet([null, 503, { status: 429, ujra: 9, adat: null }, 201]);
  await k.ki.hozzaadas('/api/osztalyok/ABCDEF/futasok', 'futas', futas('egy-11111'));
  assert.deepEqual(JSON.parse(k.tar.get(ELOTAG + 'egy-11111')).test, futas('egy-11111'));
  assert.equal(k.idozitett.ms, 1000);
  await k.tovabb();
  assert.equal(k.idozitett.ms, 2000);
  await k.tovabb();
  assert.equal(k.idozitett.ms, 9000);  // the server's Retry-After, longer than the wait
  await k.tovabb();
  assert.deepEqual(k.kuldott, Array(4).fill('egy-11111'));
  assert.equal(k.tar.size, 0);
  assert.equal(k.idozitett, null);
  assert.equal(k.ki.varakozik, 0);
  assert.deepEqual(k.jelzesek.slice(-2), ['kuldes:egy-11111', 'kesz:egy-11111']);
});

test('a refusal is final; other sends go on in their order', async () => {
  const k = kornyezet([403, 200]);
  k.ki.hozzaadas('/x', 'futas', futas('elso-1111'));
  await k.ki.hozzaadas('/x', 'kiserlet', futas('masodik-2'));
  assert.deepEqual(k.kuldott, ['elso-1111', 'masodik-2']);
  assert.deepEqual(k.jelzesek, ['kuldes:elso-1111', 'vegleges:elso-1111', 'kuldes:masodik-2', 'kesz:masodik-2']);
  assert.equal(k.tar.size, 0);
});

test('sends kept by an earlier page go at the start in the order made; a broken one is dropped', async () => {
  const tetel = (id, letrehozva) => JSON.stringify({ id, cim: '/x', fajta: 'futas', test: futas(id), letrehozva });
  const k = kornyezet([201, 201], {
    [ELOTAG + 'kesobbi-2']: tetel('kesobbi-2', 20), [ELOTAG + 'korabbi-1']: tetel('korabbi-1', 10),
    [ELOTAG + 'hibas-333']: '{"id":', 'mas-kulcs': 'marad',
  });
  assert.equal(k.ki.varakozik, 2);
  assert.equal(k.tar.has(ELOTAG + 'hibas-333'), false);
  await k.ki.ebresztes();
  assert.deepEqual(k.kuldott, ['korabbi-1', 'kesobbi-2']);
  assert.deepEqual([...k.tar.keys()], ['mas-kulcs']);
});

test('a send without a nickname waits for one; being back online sends at once what waited', async () => {
  const k = kornyezet([null, 201, 201]);
  await k.ki.hozzaadas('/x', 'futas', futas('nevtelen1', ''));
  assert.deepEqual([k.kuldott, k.ki.becenevreVar], [[], true]);
  await k.ki.hozzaadas('/x', 'futas', futas('nevvel-11'));
  assert.equal(k.idozitett.ms, 1000);
  await k.ki.becenevPotlas('Kata');
  assert.deepEqual(k.kuldott, ['nevvel-11', 'nevtelen1', 'nevvel-11']);
  assert.equal(k.ki.becenevreVar, false);
  assert.equal(k.tar.size, 0);
});

test('storage that refuses keeps the send in the page', async () => {
  const k = kornyezet([null, 201]);
  k.tarolo.setItem = () => {
    throw new DOMException('full', 'QuotaExceededError');
  };
  await k.ki.hozzaadas('/x', 'futas', futas('nagy-1111'));
  assert.equal(k.ki.varakozik, 1);
  await k.tovabb();
  assert.deepEqual([k.kuldott.length, k.ki.varakozik], [2, 0]);
});
