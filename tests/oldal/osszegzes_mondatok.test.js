// The experiment's summary in plain words, without a browser: the summary file read back, a sentence a row.
import assert from 'node:assert/strict';
import { test } from 'node:test';

import { osszegzesMondatai, osszegzesSorai } from '../../web/osszegzes_mondatok.js';

// The English patterns, as the catalogue has them.
const M = {
  sor: 'Row %1',
  elsoRa: 'in %1 of %2 runs the predators died out within %3 time units',
  mindRa: 'in all %2 runs the predators died out within %3 time units',
  elsoZs: 'in %1 of %2 runs the prey died out within %3 time units',
  mindZs: 'in all %2 runs the prey died out within %3 time units',
  tovabbiZs: 'in %1 the prey died out', tovabbiMaxT: 'in %1 both species lived to the end (T = %2)',
  median: 'half of the runs had ended by T = %1',
  medianNemIsmert: 'at least half of the runs lasted to the end, so when half would have ended is not known',
  senki: 'in none of the %1 runs did a species die out within %2 time units, so when half would have ended is not known.',
};
const angol = (v) => v.toLocaleString('en', { maximumFractionDigits: 2 });

// A summary file as the experiment writes it: a row's counts and Kaplan-Meier median (none: not reached, its value
// empty and flagged), with the sample median, a quartile and survival lines the sentences do not use.
function fajl(...sorok) {
  let ki = 'Sor;N;M;Ra0;Zs0;RaSz;RaH;ZsSz;ZsH;MaxT;Statisztika;Ertek;AlsoKorlat\r\n';
  for (const { sor, raSz = '0.5', maxT = 200000, db: [ra, zs, mx], median = null } of sorok) {
    const eleje = `${sor};20;20;40;150;${raSz};0.05;0.5;0.0625;${maxT};`;
    for (const [nev, ertek, a] of [['Futasok', ra + zs + mx], ['RagadozokKihaltak', ra], ['ZsakmanyKihalt', zs],
      ['MaxTig', mx], ['TMedian', median ?? maxT, median === null], ['TMedianKM', median ?? '', median === null],
      ['TFelsoKvartilisKM', '', true], [`Tuleles@${maxT}`, 0.01], [`TulelesAlso@${maxT}`, 0.001]]) {
      ki += `${eleje}${nev};${ertek};${a ? 1 : 0}\r\n`;
    }
  }
  return ki;
}

test("a row's counts and median read back from the summary file", () => {
  assert.deepEqual(osszegzesSorai(fajl({ sor: 3, raSz: '0.8', db: [97, 2, 1], median: 20926.5 })), [{
    sor: 3, bejegyzesek: { N: '20', M: '20', Ra0: '40', Zs0: '150', RaSz: '0.8', RaH: '0.05', ZsSz: '0.5',
      ZsH: '0.0625', MaxT: '200000' },
    Futasok: 100, RagadozokKihaltak: 97, ZsakmanyKihalt: 2, MaxTig: 1, TMedian: 20926.5, TMedianKM: 20926.5,
    TFelsoKvartilisKM: null, 'Tuleles@200000': 0.01, 'TulelesAlso@200000': 0.001,
  }]);
});

test('a sentence for each way the runs of a row ended', () => {
  const eset = (sor, mondat) => assert.equal(osszegzesMondatai(fajl(sor), M, angol)[0].mondat, mondat, JSON.stringify(sor));
  eset({ sor: 1, db: [99, 0, 1], median: 20926 }, 'Row 1: in 99 of 100 runs the predators died out within 200,000 ' +
    'time units, in 1 both species lived to the end (T = 200,000); half of the runs had ended by T = 20,926.');
  eset({ sor: 1, db: [100, 0, 0], median: 7175.25 },
    'Row 1: in all 100 runs the predators died out within 200,000 time units; half of the runs had ended by T = 7,175.25.');
  eset({ sor: 2, db: [60, 30, 10], median: 900 }, 'Row 2: in 60 of 100 runs the predators died out within 200,000 ' +
    'time units, in 30 the prey died out, in 10 both species lived to the end (T = 200,000); half of the runs had ended by T = 900.');
  eset({ sor: 1, db: [0, 5, 0], median: 12 },
    'Row 1: in all 5 runs the prey died out within 200,000 time units; half of the runs had ended by T = 12.');
  eset({ sor: 1, db: [0, 3, 7] }, 'Row 1: in 3 of 10 runs the prey died out within 200,000 ' +
    'time units, in 7 both species lived to the end (T = 200,000); at least half of the runs lasted to the end, so when ' +
    'half would have ended is not known.');
  eset({ sor: 1, maxT: 500, db: [0, 0, 20] },
    'Row 1: in none of the 20 runs did a species die out within 500 time units, so when half would have ended is not known.');
});

test('the rows labelled by the entries in which they differ, in the numbers of the language', () => {
  const csv = fajl({ sor: 1, raSz: '0.3', db: [1, 0, 1], median: 1234.5 },
    { sor: 2, raSz: '0.5', maxT: 1000, db: [2, 0, 0], median: 10 });
  assert.deepEqual(osszegzesMondatai(csv, { ...M, sor: '%1. sor' }, (v) => v.toLocaleString('hu')).map((s) => s.mondat), [
    '1. sor (RaSz = 0.3, MaxT = 200000): in 1 of 2 runs the predators died out within 200\u00a0000 time units, in 1 ' +
    'both species lived to the end (T = 200\u00a0000); half of the runs had ended by T = 1234,5.',
    '2. sor (RaSz = 0.5, MaxT = 1000): in all 2 runs the predators died out within 1000 time units; half of the runs ' +
    'had ended by T = 10.',
  ]);
});
