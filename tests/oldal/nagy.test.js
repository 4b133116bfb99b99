// The screen's bright colours and "Picture now"'s palette rows, without a browser.
import assert from 'node:assert/strict';
import { test } from 'node:test';

import { elenkTabla, elenkites } from '../../web/elenk.js';
import { palettaSorok } from '../../web/kep_most.js';

const PALETTA = [0x000000, 0x0000aa, 0x00aa00, 0x00aaaa, 0xaa0000, 0xaa00aa, 0xaa5500, 0xaaaaaa,
  0x555555, 0x5555ff, 0x55ff55, 0x55ffff, 0xff5555, 0xff55ff, 0xffff55, 0xffffff];
const rgba = (...szinek) => Uint8ClampedArray.from(szinek.flatMap((s) => [s >> 16 & 255, s >> 8 & 255, s & 255, 255]));

test('bright colours: the dark ones lighter, black and the light ones kept, a foreign colour untouched', () => {
  const tabla = elenkTabla(PALETTA);
  const forras = rgba(...PALETTA, 0x123456);
  const cel = new Uint8ClampedArray(forras.length);
  elenkites(tabla, forras, cel);
  const ki = [];
  for (let i = 0; i < cel.length; i += 4) ki.push(cel[i] << 16 | cel[i + 1] << 8 | cel[i + 2]);
  assert.deepEqual(ki, [0x000000, 0x5555ff, 0x55ff55, 0x55ffff, 0xff5555, 0xff55ff, 0xffaa55, 0xffffff, 0xaaaaaa,
    ...PALETTA.slice(9), 0x123456]);
  assert.ok(cel.every((b, i) => i % 4 !== 3 || b === 255));
});

test('picture rows: each after filter byte 0, the palette index of each pixel; a colour not in it refused', () => {
  const sorok = palettaSorok(rgba(0xaa0000, 0xffff55, 0x000000, 0x0000aa, 0xffffff, 0x555555), 3, 2, PALETTA);
  assert.deepEqual([...sorok], [0, 4, 14, 0, 0, 1, 15, 8]);
  assert.throws(() => palettaSorok(rgba(0x010203), 1, 1, PALETTA), /not in the palette/);
});
