// The experiment view's plain-language summary: a sentence a row above the table, redrawn on a language switch.
import { osszegzesMondatai } from './osszegzes_mondatok.js';
import { oldalNyelv } from './oldal_nyelv.js';
import { SZOVEG } from './szovegek.js';

// Lista: the list the sentences go into; what it shows is the summary file's text, kept for a redraw.
export function mondatNezet(lista) {
  let csv = '';
  function rajzolas() {
    const szam = (v) => v.toLocaleString(oldalNyelv.kod, { maximumFractionDigits: 2 });
    lista.replaceChildren(...(csv ? osszegzesMondatai(csv, SZOVEG.kiserletMondat, szam) : []).map(({ sor, mondat }) => {
      const li = document.createElement('li');
      li.dataset.sor = String(sor);
      li.textContent = mondat;
      return li;
    }));
    lista.hidden = !csv;
  }
  window.addEventListener('nyelvvaltas', rajzolas);
  // The summary file's bytes (ASCII), or nothing to clear the list.
  return (bajtok) => {
    csv = bajtok ? new TextDecoder().decode(bajtok) : '';
    rajzolas();
  };
}
