// The thinned log's link beside a run log's own: made at download time from what the log holds then.
import { letoltes } from './fajltar.js';
import { ritkitottNaplo } from './ritkitas.js';
import { SZOVEG } from './szovegek.js';

// What the link's note says: how the log is thinned, and after a download by which step.
const megjegyzes = (a) => (a.dataset.k ? SZOVEG.ritkitottLepes(a.dataset.k) : SZOVEG.ritkitott);

// The link for the log Nev, whose content so far Tartalom() gives, with its note after it.
export function ritkitottLink(nev, tartalom) {
  const a = document.createElement('a');
  a.href = '#';
  a.download = a.textContent = nev.replace(/\.csv$/, '_ritkitott.csv');
  a.dataset.ritkitott = '';
  const jegyzet = document.createElement('span');
  jegyzet.className = 'ritkitott-jegyzet';
  jegyzet.textContent = megjegyzes(a);
  window.addEventListener('nyelvvaltas', () => (jegyzet.textContent = megjegyzes(a)));
  let keszul = false;
  a.addEventListener('click', async (e) => {
    e.preventDefault();
    if (keszul) return;
    keszul = true;
    a.setAttribute('aria-busy', 'true');
    try {
      const { blob, k } = await ritkitottNaplo(tartalom());
      a.dataset.k = String(k);
      jegyzet.textContent = megjegyzes(a);
      letoltes(a.download, blob);
    } finally {
      keszul = false;
      a.removeAttribute('aria-busy');
    }
  });
  return [a, jegyzet];
}
