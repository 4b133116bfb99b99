// The experiment form's table, without a browser.
import assert from 'node:assert/strict';
import { test } from 'node:test';

import { rogzitettZarva, tablaSzoveg } from '../../web/urlap.js';

const ROGZITETT = { N: '20', M: '20', Ra0: '40', Zs0: '150', RaSz: '0.5', RaH: '0.05', ZsSz: '0.5', ZsH: '0.0625' };
const urlap = (valtozo, lista) => tablaSzoveg({
  valtozo, lista, tol: '0.3', ig: '0.8', lepes: '0.1', rogzitett: ROGZITETT, ismetles: '100', maxT: '200000',
  megjegyzes: valtozo + ' több értéken',
});

test('one entry over a list or a range, the others fixed, under a comment line', () => {
  const fej = 'N;M;Ra0;Zs0;RaSz;RaH;ZsSz;ZsH;Ismetles;MaxT\n';
  assert.equal(urlap('RaSz', ' 0.3 0.5|0.8;; '), '# RaSz több értéken\n' + fej + '20;20;40;150;0.3|0.5|0.8;0.05;0.5;0.0625;100;200000\n');
  assert.equal(urlap('RaSz', ''), '# RaSz több értéken\n' + fej + '20;20;40;150;0.3..0.8:0.1;0.05;0.5;0.0625;100;200000\n');
  assert.equal(urlap('N', '10 20'), '# N több értéken\n' + fej + '10|20;20;40;150;0.5;0.05;0.5;0.0625;100;200000\n');
});

test("the varied entry's fixed box is closed, every other one open", () => {
  assert.deepEqual(rogzitettZarva('RaSz'),
    { N: false, M: false, Ra0: false, Zs0: false, RaSz: true, RaH: false, ZsSz: false, ZsH: false });
});
