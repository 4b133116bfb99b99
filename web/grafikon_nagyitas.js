// A chart of the experiment view that fits the width, and at a tap its full width in a box that scrolls by itself.
import { SZOVEG } from './szovegek.js';

// The chart's picture Kep in a figure with its switch; the page itself never scrolls sideways for it.
export function nagyithato(kep) {
  const [doboz, gomb, keret] = ['figure', 'button', 'div'].map((n) => document.createElement(n));
  doboz.className = 'grafikon';
  keret.className = 'grafikon-kep';
  gomb.type = 'button';
  gomb.dataset.szoveg = 'grafikonNagyitas';
  gomb.textContent = SZOVEG.grafikonNagyitas;
  gomb.setAttribute('aria-pressed', 'false');
  gomb.addEventListener('click', () => {
    gomb.setAttribute('aria-pressed', String(gomb.getAttribute('aria-pressed') !== 'true'));
  });
  keret.append(kep);
  doboz.append(gomb, keret);
  return doboz;
}
