// The links of runs and experiments, and the keys a run's link replays, without a browser.
import assert from 'node:assert/strict';
import { test } from 'node:test';

import { cimbol, futasCim, gepeles, kiserletCim, kiserletCimbol, kiserletTabla, mod } from '../../web/link.js';

const JO = 'N=10&M=12&Ra0=15&Zs0=40&RaSz=0.5&RaH=0.1&ZsSz=0.5&ZsH=0.05';
const ERTEKEK = { N: '10', M: '12', Ra0: '15', Zs0: '40', RaSz: '0.5', RaH: '0.1', ZsSz: '0.5', ZsH: '0.05' };

test('a run link read from an address: its entries, its mode, its first bad entry', () => {
  assert.equal(cimbol('?nyelv=hu'), null);
  const v = cimbol('?' + JO + '&mod=N');
  assert.deepEqual([v.ertekek, v.mod, v.kesz, v.hiba], [ERTEKEK, 'n', false, null]);
  for (const [m, vart, ismeretlen] of [['x', '', 'x'], ['', '', ''], ['C', 'c', ''], ['%3Cb%3E', '', '<b>']]) {
    const v = cimbol('?' + JO + '&mod=' + m);
    assert.deepEqual([v.mod, v.ismeretlenMod], [vart, ismeretlen], m);
  }
  assert.equal(cimbol('?' + JO).ismeretlenMod, '');
  for (const [cim, hiba] of [
    [JO.replace('N=10', 'N=10%0D20'), { mezo: 'N', fajta: 'elutasitva' }],
    [JO.replace('M=12', 'M=1x2'), { mezo: 'M', fajta: 'elutasitva' }],
    [JO.replace('RaSz=0.5', 'RaSz=0.5%20'), { mezo: 'RaSz', fajta: 'elutasitva' }],
    [JO.replace('Zs0=40', 'Zs0='), { mezo: 'Zs0', fajta: 'hianyzik' }],
    [JO.replace('Ra0=15&', ''), { mezo: 'Ra0', fajta: 'hianyzik' }],
    [JO.replace('N=10', 'N=%3Cb%3E').replace('ZsH=0.05', 'ZsH='), { mezo: 'N', fajta: 'elutasitva' }],
  ]) {
    const v = cimbol('?' + cim);
    assert.deepEqual([v.hiba, v.kesz], [hiba, true], cim);
  }
});

test('a run link built from the entries, and read back', () => {
  assert.equal(futasCim('http://x/p/?a=1#b', { N: '10' }, 'n', 'nyelv', 'hu'), null);
  assert.equal(futasCim('http://x/p/?a=1#b', null, '', 'nyelv', 'hu'), null);
  const cim = futasCim('http://x/p/?a=1#b', ERTEKEK, 'c', 'nyelv', 'en');
  assert.equal(cim, 'http://x/p/?' + JO + '&mod=c&nyelv=en');
  assert.equal(futasCim('http://x/p/', ERTEKEK, '', 'nyelv', 'hu'), 'http://x/p/?' + JO + '&nyelv=hu');
  assert.deepEqual(cimbol(new URL(cim).search).ertekek, ERTEKEK);
});

test('the mode of a key', () => {
  assert.deepEqual(['n', 'L', 'c', 'V', 'x', ' ', '+'].map((k) => mod(k.codePointAt(0))), ['n', 'l', 'c', 'v', '', '', '']);
});

test('a replay types what each event of the program asks for, once, and stops at a refusal', () => {
  const kodok = (s) => [...s].map((k) => k.codePointAt(0));
  const v = cimbol('?' + JO + '&mod=c');
  const sorban = [
    ['lapozas', {}, [0x78]],
    ['bejegyzes', { nev: 'N', also: 1, felso: 250 }, [...kodok('10'), 13]],
    ['bejegyzes', { nev: 'RaSz', also: 0, felso: 1 }, [...kodok('0.5'), 13]],
    ['uzemmod', { mod: 'l' }, []],
    ['bejegyzesek', { ertekek: ERTEKEK }, kodok('c')],
    ['lapozas', {}, []],  // the summary's pages are the reader's
  ];
  for (const [nev, adat, vart] of sorban) assert.deepEqual(gepeles(v, nev, adat), { billentyuk: vart, elutasitott: '' }, nev);

  const elutasitva = cimbol('?' + JO.replace('N=10', 'N=999'));
  gepeles(elutasitva, 'bejegyzes', { nev: 'N', also: 1, felso: 250 });
  assert.deepEqual(gepeles(elutasitva, 'bejegyzes', { nev: 'N', also: 1, felso: 250 }), { billentyuk: [], elutasitott: 'N' });
  assert.deepEqual(gepeles(elutasitva, 'lapozas', {}), { billentyuk: [], elutasitott: '' });

  const hibas = cimbol('?' + JO.replace('M=12', 'M=1x2'));
  assert.deepEqual(gepeles(hibas, 'lapozas', {}), { billentyuk: [], elutasitott: '' });
});

test('an experiment link carries its table, the seeds rule and the language, and a broken one is refused', async () => {
  const tabla = 'N;M;Ra0;Zs0;RaSz;RaH;ZsSz;ZsH;Ismetles;MaxT\n20;20;40;150;0.3|0.5|0.8;0.05;0.5;0.0625;100;200000\n# ő\n';
  for (const fuggetlen of [false, true]) {
    const cim = new URL(await kiserletCim('http://x/p/?kiserlet#a', new TextEncoder().encode(tabla), fuggetlen, 'nyelv', 'en'));
    assert.equal(cim.searchParams.get('nyelv'), 'en');
    assert.doesNotMatch(cim.searchParams.get('kiserlet'), /[+/=]/);
    const { kod, fuggetlen: visszaolvasott } = kiserletCimbol(cim.search);
    assert.equal(visszaolvasott, fuggetlen);
    assert.equal(await kiserletTabla(kod), tabla);
    await assert.rejects(kiserletTabla(kod.slice(0, 10)));
  }
  assert.deepEqual(kiserletCimbol('?kiserlet'), { kod: '', fuggetlen: false });
});
