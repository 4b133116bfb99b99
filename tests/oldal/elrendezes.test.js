// The page's layout arithmetic, without a browser: the canvas's scale and place, the console's letters.
import assert from 'node:assert/strict';
import { test } from 'node:test';

import { elrendezes, leptek } from '../../web/elrendezes.js';

// An 800 x 600 frame and an 80 x 25 console, as the program has them, in a window of the given size.
const ablak = (szel, mag, arany = 1, lathato = true) => elrendezes({
  szel, mag, arany, fejMag: 40, kepSzel: 800, kepMag: 600, lathato, oszlopok: 80, sorok: 25, betuArany: 0.6,
  keret: 10, egyeb: 60,
});

test('the scale: a whole multiple where it comes close to what fits, else what fits', () => {
  for (const [hely, vart] of [[0.5, 0.5], [1, 1], [1.1, 1], [1.17, 1], [1.2, 1.2], [2.3, 2], [2.4, 2.4], [3.5, 3]]) {
    assert.equal(leptek(hely), vart, String(hely));
  }
});

test('a laptop: the canvas beside the console, at its pixels, in view; the console readable', () => {
  for (const [szel, mag, arany, keppont] of [[1366, 768, 1, 800], [1366, 768, 2, 1600], [1920, 1080, 1, 1360]]) {
    const e = ablak(szel, mag, arany);
    assert.ok(e.fekvo, `${szel} x ${mag}`);
    // Twice the frame's pixels fit on the dense screen; 1.7 times on the large one, too far from 1 to take it.
    assert.equal(e.keppont, keppont, `${szel} x ${mag}`);
    assert.equal(e.vaszonSzel, keppont / arany);
    assert.ok(e.vaszonSzel + 10 <= szel && e.vaszonMag + 40 <= mag, `${szel} x ${mag}`);
    assert.ok(e.betu >= 10 && e.betu <= 16 && e.betu * 4 === Math.floor(e.betu * 4));
    assert.equal(e.oldalsoSzel, szel - e.vaszonSzel - 30);
  }
});

test('a phone: the canvas above the console, as wide as the window lets it; the console as wide too', () => {
  const e = ablak(390, 844, 3);
  assert.ok(!e.fekvo);
  assert.deepEqual([e.keppont, e.vaszonSzel, e.vaszonMag, e.oldalsoSzel], [1110, 370, 277.5, '']);
  assert.equal(e.betu, 7.5);  // 80 letters of 0.6 their size in 390 less the margins and the frame
  assert.equal(ablak(300, 844, 3).betu, 7);  // no smaller, even where the console is then wider than the window
});

test('no canvas yet: the console takes the room', () => {
  const e = ablak(1366, 768, 1, false);
  assert.deepEqual([e.keppont, e.vaszonSzel, e.vaszonMag, e.oldalsoSzel], [0, 0, 0, '']);
  assert.equal(e.betu, Math.floor(Math.min(16, (1366 - 20 - 10) / 48, (768 - 40 - 40 - 60 - 10) / 31.25) * 4) / 4);
});

test('a phone held sideways: the canvas as high as the window below the header, the column beside it as high', () => {
  const e = ablak(844, 390, 3);
  assert.ok(e.fekvo);
  // The console keeps only its smallest letters' room beside the canvas, and scrolls within its column, its letters
  // as large as the column's width lets them.
  assert.deepEqual([e.keppont, e.vaszonSzel, e.vaszonMag, e.oldalsoSzel, e.oldalsoMag, e.betu], [1320, 440, 330, 374, 330, 7.5]);
  for (const [szel, mag] of [[1366, 768], [1024, 768], [390, 844]]) assert.equal(ablak(szel, mag, 2).oldalsoMag, '', `${szel} x ${mag}`);
});
