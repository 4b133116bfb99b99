// The dialog explained: the entry field's label names the entry the program asks and its range, and a refused
// value's reason stands under it until the entry is accepted; both in the page's language, from the program's events.
import { SZOVEG } from './szovegek.js';

// The label's text for the program's event bejegyzes {nev, also, felso}.
export const kerdesSzovege = ({ nev, also, felso }) => SZOVEG.bejegyzesKerdes(SZOVEG.bejegyzesNev[nev] ?? nev, nev, also, felso);

// The reason's text for the program's event elutasitva {nev, ok, szoveg}, with the range of the entry asked.
export function elutasitasSzovege({ ok, szoveg }, { also, felso }) {
  const beirt = szoveg.trim();
  if (ok === 'tartomany') return SZOVEG.elutasitas.tartomany(beirt, also, felso);
  return ok === 'ures' ? SZOVEG.elutasitas.ures() : SZOVEG.elutasitas.nem_szam(beirt);
}

export function parbeszed() {
  const cimke = document.getElementById('bevitel-cimke'), hibaElem = document.getElementById('bevitel-hiba');
  let kerdes = null;      // the entry asked
  let elutasitas = null;  // its value refused last, while it is asked again

  function rajz() {
    cimke.textContent = kerdes ? kerdesSzovege(kerdes) : '';
    hibaElem.textContent = kerdes && elutasitas ? elutasitasSzovege(elutasitas, kerdes) : '';
  }
  window.addEventListener('nyelvvaltas', rajz);

  return {
    // The program's events of its dialog; a run's start forgets the last one's.
    bejegyzes(adat) {
      if (kerdes?.nev !== adat.nev) elutasitas = null;
      kerdes = adat;
      rajz();
    },
    elutasitva(adat) {
      elutasitas = adat;
      rajz();
    },
    torles() {
      kerdes = elutasitas = null;
      rajz();
    },
    // What assistive technology is told while the dialog waits: the entry asked.
    kerdes: () => (kerdes ? kerdesSzovege(kerdes) : ''),
  };
}
