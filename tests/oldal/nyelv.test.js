// The page's language choice and its texts, without a browser.
import assert from 'node:assert/strict';
import { test } from 'node:test';

import { fajlnev, forditas, forditasDb, kornyezet, nyelvesCim, valasztas } from '../../web/nyelv.js';

test('the language: the address, else Hungarian where preferred at all, else the first with a catalogue, else English', () => {
  const nyelvek = ['hu', 'en', 'pl'];
  for (const [cimbeli, elonyben, vart] of [
    ['pl', ['en-GB'], 'pl'],
    ['de', ['en-GB', 'hu'], 'hu'],
    [null, ['de-DE', 'PL', 'en'], 'pl'],
    [null, ['de', 'fr'], 'en'],
    [null, [''], 'en'],
    [null, ['en-US', 'hu-HU'], 'hu'],
  ]) assert.equal(valasztas(cimbeli, elonyben, nyelvek), vart, `${cimbeli} ${elonyben}`);
});

test('T: the translation with its values in their numbers order; the Hungarian where there is none', () => {
  const katalogus = { 'A %1. futás (%2):': 'Run %1 (%2):', 'Fordított %1 %2': '%2 before %1', Ures: '' };
  assert.equal(forditas(katalogus, 'A %1. futás (%2):', 3, '10 × 12'), 'Run 3 (10 × 12):');
  assert.equal(forditas(katalogus, 'Fordított %1 %2', 'a', 'b'), 'b before a');
  assert.equal(forditas(katalogus, 'Nincs %1 %3', 'x'), 'Nincs x %3');
  assert.equal(forditas(katalogus, 'Ures'), 'Ures');
  assert.equal(forditas({}, '100%'), '100%');
});

test('Tn: the form of a plural the language chooses for the count; without a count, its first form', () => {
  const katalogus = { '%1 futás': ['%1 run', '%1 runs'], Kesz: 'Done' }, angol = (n) => Number(n !== 1);
  for (const [db, vart] of [[1, '1 run'], [2, '2 runs'], [0, '0 runs']])
    assert.equal(forditasDb(katalogus, angol, '%1 futás', db, db), vart);
  assert.equal(forditasDb(katalogus, () => 5, '%1 futás', 7, 7), '7 runs', 'a form beyond those of the catalogue: its last');
  assert.equal(forditasDb(katalogus, angol, 'Kesz', 2), 'Done');
  assert.equal(forditasDb(katalogus, angol, '%1 sor', 2, 2), '2 sor', 'untranslated: the Hungarian');
  assert.equal(forditas(katalogus, '%1 futás', 3), '3 run');
});

test('a language data files, address and environment', () => {
  assert.deepEqual(['vadonles.hlp', 'vadonles.sum', 'nev'].map((n) => fajlnev('en', n)),
    ['vadonles.en.hlp', 'vadonles.en.sum', 'nev.en']);
  assert.equal(fajlnev('hu', 'vadonles.hlp'), 'vadonles.hlp');
  assert.equal(nyelvesCim('http://x/p/?N=1&nyelv=hu#a', 'en'), 'http://x/p/?N=1&nyelv=en#a');
  assert.deepEqual(kornyezet('hu'), { LANGUAGE: 'hu', LANG: 'C.UTF-8' });
  assert.deepEqual(kornyezet('pt_BR'), { LANGUAGE: 'pt_BR', LANG: 'pt_BR.UTF-8' });
});
