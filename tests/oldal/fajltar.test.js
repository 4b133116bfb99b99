// The file store's gathering, without a browser: what it holds is every piece given, in order, across its buffer.
import assert from 'node:assert/strict';
import { test } from 'node:test';

import { hozzaadas, lezaras, tartalom, ujFajl } from '../../web/fajltar.js';

const azonos = async (blob, vart) => assert.ok(Buffer.from(await blob.arrayBuffer()).equals(Buffer.concat(vart)));

test('pieces small and larger than the buffer, read while they gather and once closed', async () => {
  const f = ujFajl('fej;');
  const vart = [Buffer.from('fej;')];
  // Lines that cross the buffer's end, one piece larger than the buffer, then lines again.
  const darabok = [...Array.from({ length: 3000 }, (_, i) => new Uint8Array(700).fill(i % 251)),
    new Uint8Array(3 << 20).fill(7), ...Array.from({ length: 10 }, (_, i) => Uint8Array.of(i, 10))];
  for (const [i, d] of darabok.entries()) {
    hozzaadas(f, d);
    vart.push(d);
    if (i === 1500) await azonos(tartalom(f), vart);
  }
  await azonos(tartalom(f), vart);
  await azonos(lezaras(f), vart);
  assert.equal(f.gyujto.length, 0);
  await azonos(tartalom(f), vart);
});
