// The thinned log, without a browser: a subset of the log's lines in their order, under the limit, its head, its
// closing and its last period line kept, whatever the pieces the log is read in.
import assert from 'node:assert/strict';
import { test } from 'node:test';

import { lepeskoz, ritkito, ritkitottNaplo } from '../../web/ritkitas.js';

const FEJ = ['Okologia - Ragadozas;', 'Kezdesi ido:;10:2:3,4', 'N:;60;M:;80;', 'Ra0:;40;Zs0;200;',
  'RaSz:;0.500;RaH:;0.150;', 'ZsSz:;0.400;ZsH:;0.050;', 'T;RaDb;ZsDb;RaAtl;ZsAtl;'];
const ZARAS = ['Veg-ido:;10:2:9,1', 'Ossz futasi ido:;    5.70;'];

// A log as the program writes it, with Idoszak period lines, the last a partial period's.
function naplo(idoszak) {
  const torzs = Array.from({ length: idoszak }, (_, i) => `${i === idoszak - 1 ? 200 * i - 37 : 200 * i};3;${i % 97};4;5;`);
  return [...FEJ, ...torzs, ...ZARAS].map((s) => s + '\r\n').join('');
}

const sorok = (szoveg) => szoveg.split('\r\n').slice(0, -1);

function ellenorzes(eredeti, ritkitott, korlat) {
  const e = sorok(eredeti), r = sorok(ritkitott);
  assert.ok(r.length < korlat, `${r.length} lines`);
  assert.deepEqual(r.slice(0, FEJ.length), FEJ);
  assert.deepEqual(r.slice(-3), e.slice(-3));  // the last period line and the closing
  let j = 0;
  for (const s of r) {
    while (j < e.length && e[j] !== s) ++j;
    assert.ok(j++ < e.length, `"${s}" is not in the log in its order`);
  }
  return r;
}

test('the step keeps every log under the limit, and a short log whole', () => {
  for (const [idoszak, egyeb, korlat, vart] of [[10, 9, 10000, 1], [9989, 9, 10000, 1], [9990, 9, 10000, 2],
    [240000, 9, 10000, 25], [14000000, 9, 10000, 1402], [0, 9, 10000, 1], [50, 5, 8, 50]]) {
    const k = lepeskoz(idoszak, egyeb, korlat);
    assert.equal(k, vart, `${idoszak} period lines`);
    assert.ok(Math.ceil(idoszak / k) + 1 + egyeb < korlat);
  }
});

test('a long log read from a Blob: a subset in order, under the limit, every k-th period line', async () => {
  for (const [idoszak, korlat] of [[240000, 10000], [30, 10000], [1000, 100]]) {
    const szoveg = naplo(idoszak);
    const { blob, k } = await ritkitottNaplo(new Blob([szoveg]), korlat);
    const r = ellenorzes(szoveg, await blob.text(), korlat);
    if (idoszak < korlat) assert.equal(await blob.text(), szoveg);
    const idok = r.slice(FEJ.length, -3).map((s) => Number(s.split(';')[0]));
    assert.deepEqual(idok, Array.from(idok, (_, i) => 200 * k * i));
  }
});

test('lines split across pieces anywhere thin the same as one piece', () => {
  const bajtok = new TextEncoder().encode(naplo(500));
  const egyben = ritkito(7);
  const vart = Buffer.concat([...egyben.darab(bajtok), ...egyben.vege()]);
  for (const meret of [1, 5, 23, 4096]) {
    const r = ritkito(7), reszek = [];
    for (let i = 0; i < bajtok.length; i += meret) reszek.push(...r.darab(bajtok.slice(i, i + meret)));
    assert.ok(Buffer.concat([...reszek, ...r.vege()]).equals(vart), `pieces of ${meret}`);
  }
  ellenorzes(naplo(500), vart.toString(), 83);  // 72 + 1 period lines and 9 others
});

test('a log still being written: its unfinished last line is kept', async () => {
  const szoveg = naplo(40000).replace(/Veg-ido[^]*$/, '') + '8000000;1;2';
  const { blob } = await ritkitottNaplo(new Blob([szoveg]));
  assert.ok((await blob.text()).endsWith('\r\n8000000;1;2'));
});
