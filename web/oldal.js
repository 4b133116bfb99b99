// The page of Vadonles: its texts in its language, the language switch, and the view its address asks for: a run
// (a link's replayed, or a reloaded one offered), or the experiments.
import { elhagyasElott, cimMutatas, sajatCim } from './cim.js';
import { futasNezet } from './futas.js';
import { kiserletNezet } from './kiserlet.js';
import { cimbol, kiserletCimben } from './link.js';
import { oldalNyelv } from './oldal_nyelv.js';
import { SZOVEG } from './szovegek.js';
import { urlap } from './urlap.js';

const elem = (id) => document.getElementById(id);
for (const e of document.querySelectorAll('[data-szoveg]')) e.textContent = SZOVEG[e.dataset.szoveg];
for (const e of document.querySelectorAll('[data-szoveg-cimke]')) e.setAttribute('aria-label', SZOVEG[e.dataset.szovegCimke]);

const futas = futasNezet();
const kiserlet = kiserletNezet();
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

elem('kiserlet-nezet').href = oldalNyelv.oldalCime(location.href.split(/[?#]/)[0] + '?kiserlet');
// The switch to each other language: this address again in it; the run this page put in the address is then
// still only offered, as after a reload.
for (const { kod, nev } of oldalNyelv.masok) {
  const a = elem('nyelvvalto').appendChild(document.createElement('a'));
  a.textContent = nev;
  a.lang = a.hreflang = kod;
  a.href = oldalNyelv.cim(location.href, kod);
  a.addEventListener('click', (e) => {
    e.preventDefault();
    const cim = oldalNyelv.cim(location.href, kod);
    if (sajatCim()) cimMutatas(cim, true);
    location.assign(cim);
  });
}

// The experiment view, from its address; else a link opened replays its run, and the page's own link to a run,
// found again by a reload, is only offered.
const kereses = location.search;
if (kiserletCimben(kereses)) {
  kiserlet.megnyitas(kereses);
} else if (cimbol(kereses) && sajatCim()) {
  futas.inditas(null);
  const gomb = document.createElement('button');
  gomb.type = 'button';
  gomb.textContent = SZOVEG.linkVisszajatszas;
  gomb.id = 'visszajatszas';
  gomb.addEventListener('click', () => {
    if (!futas.folyik() || confirm(SZOVEG.megszakitja)) futas.inditas(cimbol(kereses));
  });
  elem('allapot').replaceChildren(SZOVEG.linkUjratoltve, gomb);
} else {
  futas.inditas(cimbol(kereses));
}
