// The class board's arithmetic without a browser: the entries that differ, the columns' order, the pooled chart's runs
// and axes.
import assert from 'node:assert/strict';
import { test } from 'node:test';

import { alapValtozo, eltero, grafikonPontok, hely, linearisTengely, logTengely, rendezes } from '../../web/tabla_adatok.js';

const B = { N: 20, M: 20, Ra0: 40, Zs0: 150, RaSz: 0.5, RaH: 0.05, ZsSz: 0.5, ZsH: 0.0625 };
const futas = (id, becenev, kulonbseg, T, vege, allapot = 'ellenorzott', rejtett = false) =>
  ({ id, becenev, bejegyzesek: { ...B, ...kulonbseg }, T, vege, allapot, rejtett });
const FUTASOK = [
  futas(1, 'kata', { RaSz: 0.3 }, 5000, 'ragadozok'),
  futas(2, 'Béla', { RaSz: 0.8, ZsH: 0.1 }, 0, 'V', 'var'),
  futas(3, 'anna10', {}, 120000, 'zsakmany', 'elter'),
  futas(4, 'anna9', { RaSz: 0.3 }, 5000, 'V', 'ellenorzott', true),
  futas(5, 'Kata', { RaSz: 0.8 }, 70, 'zsakmany', 'ellenorizetlen'),
];
const sorrend = (oszlop, csokkeno = false) => rendezes(FUTASOK, oszlop, csokkeno).map((f) => f.id);

test('the entries that differ across the class, in the dialog order', () => {
  assert.deepEqual(eltero(FUTASOK), ['RaSz', 'ZsH']);
  assert.deepEqual([eltero([]), eltero(FUTASOK.slice(2, 3))], [[], []]);
  assert.deepEqual([alapValtozo(FUTASOK), alapValtozo([FUTASOK[0], FUTASOK[3]])], ['RaSz', 'N']);
});

test('a column sorts both ways by its meaning; equal runs stay in their order', () => {
  assert.deepEqual(sorrend('becenev'), [4, 3, 2, 1, 5]);  // anna9 < anna10; kata and Kata alike
  assert.deepEqual(sorrend('T'), [2, 5, 1, 4, 3]);
  assert.deepEqual(sorrend('T', true), [3, 1, 4, 5, 2]);
  assert.deepEqual(sorrend('RaSz'), [1, 4, 3, 2, 5]);
  assert.deepEqual(sorrend('vege'), [1, 3, 5, 2, 4]);
  assert.deepEqual(sorrend('allapot'), [1, 4, 2, 5, 3]);
  assert.deepEqual(sorrend('id', true), [5, 4, 3, 2, 1]);
  assert.deepEqual(FUTASOK.map((f) => f.id), [1, 2, 3, 4, 5]);  // the list itself untouched
});

test('the pooled chart: only the checked runs not hidden, at the chosen entry, a run ended at 0 at 1', () => {
  const lista = [...FUTASOK, futas(6, 'nulla', { RaSz: 0.8 }, 0, 'V')];
  assert.deepEqual(grafikonPontok(lista, 'RaSz'), [{ id: 1, x: 0.3, y: 5000, vege: 'ragadozok' }, { id: 6, x: 0.8, y: 1, vege: 'V' }]);
});

test("the axes: round marks over the values, a single value in the middle, a log axis by powers of ten", () => {
  for (const [ertekek, jelek] of [
    [[0.3, 0.5, 0.8], [0.3, 0.4, 0.5, 0.6, 0.7, 0.8]],
    [[20, 40], [20, 25, 30, 35, 40]],
    [[0.05], [0.044, 0.046, 0.048, 0.05, 0.052, 0.054, 0.056]],
    [[0], [-1, -0.5, 0, 0.5, 1]],
    [[], [0, 0.2, 0.4, 0.6, 0.8, 1]],
    [[1, 250], [0, 50, 100, 150, 200, 250]],
  ]) {
    const t = linearisTengely(ertekek);
    assert.deepEqual(t.jelek, jelek, String(ertekek));
    assert.deepEqual([t.also, t.felso], [jelek[0], jelek.at(-1)]);
  }
  assert.deepEqual(linearisTengely([10], 5, true).jelek, [9, 10, 11]);
  assert.deepEqual(linearisTengely([20, 40], 5, true).jelek, [20, 25, 30, 35, 40]);
  assert.deepEqual(logTengely([1, 5000, 120000]).jelek, [1, 10, 100, 1000, 10000, 100000, 1000000]);
  assert.deepEqual(logTengely([300, 400]).jelek, [100, 1000]);
  assert.deepEqual(logTengely([1000]).jelek, [1000, 10000]);
  assert.deepEqual(logTengely([]).jelek, [1, 10]);
  const log = logTengely([1, 10000]);
  assert.deepEqual([1, 100, 10000].map((v) => hely(v, log, 500, 100)), [500, 300, 100]);
  assert.equal(hely(0.5, linearisTengely([0, 1]), 100, 700), 400);
});
