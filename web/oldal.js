// The page of Vadonles: its texts in its language with the language switch, the class's bar where the address names a
// class, and the view its address asks for: a run (a link's replayed, or a reloaded one offered), or the experiments.
import { elhagyasElott, sajatCim } from './cim.js';
import { futasNezet } from './futas.js';
import { kiserletNezet } from './kiserlet.js';
import { cimbol, kiserletCimben } from './link.js';
import { nyelvvalto } from './nyelvvaltas.js';
import { osztalySav } from './osztaly_sav.js';
import { SZOVEG } from './szovegek.js';
import { urlap } from './urlap.js';

const elem = (id) => document.getElementById(id);
nyelvvalto(elem('nyelvvalto'));

// A page opened for a class sends its runs and experiments there.
const osztalyKod = new URLSearchParams(location.search).get('osztaly');
const osztaly = osztalyKod ? osztalySav(osztalyKod) : null;
const futas = futasNezet({ futasVege: osztaly?.futas });
const kiserlet = kiserletNezet({ kiserletVege: osztaly?.kiserlet });
urlap(SZOVEG.urlapMegjegyzes);
elhagyasElott(() => futas.folyik() || kiserlet.folyik());

elem('uj').addEventListener('click', (e) => {
  e.currentTarget.blur();
  if (!futas.folyik() || confirm(SZOVEG.megszakitja)) futas.inditas(null);
});
for (const [id, nev] of [['sajat-hlp', 'vadonles.hlp'], ['sajat-sum', 'vadonles.sum']]) {
  elem(id).addEventListener('change', async (e) => {
    const fajl = e.target.files[0];
    e.target.blur();
    if (fajl) futas.sajatFajl(nev, new Uint8Array(await fajl.arrayBuffer()));
  });
}

// The experiment view, from its address; else a link opened replays its run, and the page's own link to a run,
// found again by a reload, is only offered.
const kereses = location.search;
if (kiserletCimben(kereses)) {
  kiserlet.megnyitas(kereses);
} else if (cimbol(kereses) && sajatCim()) {
  futas.inditas(null);
  const gomb = document.createElement('button'), szoveg = document.createTextNode('');
  gomb.type = 'button';
  gomb.id = 'visszajatszas';
  const felirat = () => {
    szoveg.data = SZOVEG.linkUjratoltve;
    gomb.textContent = SZOVEG.linkVisszajatszas;
  };
  felirat();
  window.addEventListener('nyelvvaltas', felirat);
  gomb.addEventListener('click', () => {
    if (!futas.folyik() || confirm(SZOVEG.megszakitja)) futas.inditas(cimbol(kereses));
  });
  elem('allapot').replaceChildren(szoveg, gomb);
} else {
  futas.inditas(cimbol(kereses));
}
