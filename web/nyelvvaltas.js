// The language switch: the page's texts change in place, without a reload, so that the run going, the runs' files
// and the experiment's table stay; the program takes the language from its next run on. Once the new texts are in
// place the window gets the event 'nyelvvaltas', on which each part of the page redraws the texts it shows.
import { cimMutatas, osztalyos, sajatCim } from './cim.js';
import { nyelvBeallitas, oldalNyelv } from './oldal_nyelv.js';
import { SZOVEG, szovegekEpitese } from './szovegek.js';

const elem = (id) => document.getElementById(id);

// The page's fixed texts, by their data-szoveg and data-szoveg-cimke names.
function szovegekKiirasa() {
  for (const e of document.querySelectorAll('[data-szoveg]')) e.textContent = SZOVEG[e.dataset.szoveg];
  for (const e of document.querySelectorAll('[data-szoveg-cimke]')) e.setAttribute('aria-label', SZOVEG[e.dataset.szovegCimke]);
}

// The links between the views, where the page has them, with the language where the address names it and the class.
function nezetLinkek() {
  const alap = location.href.split(/[?#]/)[0];
  const kiserletNezet = elem('kiserlet-nezet');
  if (kiserletNezet) kiserletNezet.href = osztalyos(oldalNyelv.oldalCime(alap + '?kiserlet'));
  if (document.body.classList.contains('kiserlet-mod')) elem('futas-nezet').href = osztalyos(oldalNyelv.oldalCime(alap));
}

// The switch's links, one to each other language: a click switches in place; opened in a new tab (or saved) the
// link is this page's address in that language, made when it is pointed at. Fokusz: the switch was pressed by the
// keyboard, whose focus stays in it; after a click the keys go to the program again, as after the page's buttons.
function valtoLinkek(nav, fokusz = false) {
  nav.replaceChildren();
  for (const { kod, nev } of oldalNyelv.masok) {
    const a = nav.appendChild(document.createElement('a'));
    a.textContent = nev;
    a.lang = a.hreflang = kod;
    const cim = () => (a.href = oldalNyelv.cim(location.href, kod));
    cim();
    for (const esemeny of ['pointerdown', 'focus', 'contextmenu']) a.addEventListener(esemeny, cim);
    a.addEventListener('click', (e) => {
      if (e.button !== 0 || e.ctrlKey || e.metaKey || e.shiftKey || e.altKey) return;
      e.preventDefault();
      valtas(nav, kod, e.detail === 0);
    });
  }
  if (fokusz) nav.querySelector('a')?.focus();
}

// The page in language Kod; its address names it, so that a reload keeps it (and a run's link this page put there
// stays its own).
function valtas(nav, kod, fokusz) {
  const sajat = sajatCim();
  nyelvBeallitas(kod);
  szovegekEpitese();
  szovegekKiirasa();
  cimMutatas(oldalNyelv.cim(location.href), sajat);
  nezetLinkek();
  valtoLinkek(nav, fokusz);
  window.dispatchEvent(new Event('nyelvvaltas'));
}

// The page's texts in its language at the start, and the switch in Nav.
export function nyelvvalto(nav) {
  szovegekKiirasa();
  nezetLinkek();
  valtoLinkek(nav);
}
