// The program's keys: typed on the keyboard, or on the screen's keys for touch and mouse, with an entry field
// during the dialog that types as keys do.
import { SZOVEG } from './szovegek.js';

// The keys each state of a run shows.
const ALLAPOTOK = {
  kezdes: [' '], lapozas: [' '], parbeszed: ['Backspace', 'Enter'], lepes: [' ', 'N', 'L', 'C', 'V', '+', '-'],
  fut: ['N', 'L', 'C', 'V', '+', '-'], vegallapot: ['Enter'], vege: [], nincs: [],
};
const KODOK = { Enter: 13, Backspace: 8 };

// The program's code of a key event (a Unicode code point, Enter 13, Backspace 8), or -1 for a key the page or
// the browser keeps: the browser's shortcuts, and in a field that takes text every key; on any other control of the
// page Enter and Space, which press it.
export function billentyuKod(e) {
  if (e.isComposing) return -1;
  // AltGr, which also reports Ctrl and Alt, types characters.
  if ((e.ctrlKey || e.altKey || e.metaKey) && !e.getModifierState('AltGraph')) return -1;
  const cel = e.target instanceof Element ? e.target : null;
  if (cel?.closest('textarea, select, input:not([type=file])')) return -1;
  if ((e.key === 'Enter' || e.key === ' ') && cel?.closest('button, a[href], input, label, summary')) return -1;
  if (e.key in KODOK) return KODOK[e.key];
  return [...e.key].length === 1 ? e.key.codePointAt(0) : -1;
}

// The keyboard and the screen's keys send the program's key codes to Kuldes while Fogad() holds; the screen's keys
// follow the run's state through Mutatas; Igazitas is called when they change the page's layout.
export function billentyuk(kuldes, fogad, igazitas) {
  const gombok = document.getElementById('gombok'), teendo = document.getElementById('teendo');
  const bevitel = document.getElementById('bevitel');
  const kuld = (kod) => fogad() && kuldes(kod);
  let allapot = null;
  let elkuldott = '';  // what the entry field has typed into the current entry

  document.addEventListener('keydown', (e) => {
    if (!fogad()) return;
    const kod = billentyuKod(e);
    if (kod < 0) return;
    e.preventDefault();
    kuldes(kod);
  });

  // A key of the screen; the entry field follows what it does to the entry.
  const billentyu = (nev) => {
    kuld(KODOK[nev] ?? nev.codePointAt(0));
    if (nev === 'Backspace') elkuldott = [...elkuldott].slice(0, -1).join('');
    else if (nev === 'Enter') elkuldott = '';
    bevitel.value = elkuldott;
  };

  for (const gomb of gombok.querySelectorAll('button')) gomb.addEventListener('click', () => billentyu(gomb.dataset.billentyu));
  // A press keeps the focus where it was, so the device's keyboard stays open over the entry field.
  gombok.addEventListener('mousedown', (e) => {
    if (e.target instanceof Element && e.target.closest('button')) e.preventDefault();
  });

  // The field's text typed as keys: Backspaces back to where it differs from what was typed, then the rest. A decimal
  // comma, all that a number keyboard offers in a comma region (Hungarian among them), is the program's point.
  bevitel.addEventListener('input', () => {
    const uj = bevitel.value.replaceAll(',', '.');
    bevitel.value = uj;
    let kozos = 0;
    while (kozos < uj.length && kozos < elkuldott.length && uj[kozos] === elkuldott[kozos]) ++kozos;
    for (let i = [...elkuldott.slice(kozos)].length; i > 0; --i) kuld(8);
    for (const kar of uj.slice(kozos)) kuld(kar.codePointAt(0));
    elkuldott = uj;
  });
  bevitel.addEventListener('keydown', (e) => {
    if (e.key !== 'Enter' || e.isComposing) return;
    e.preventDefault();
    billentyu('Enter');
  });

  // Shows the keys of state Uj (a name of ALLAPOTOK).
  function mutatas(uj) {
    if (uj === allapot) return;
    allapot = uj;
    const lathato = new Set(ALLAPOTOK[uj]);
    for (const gomb of gombok.querySelectorAll('button')) {
      const nev = gomb.dataset.billentyu;
      gomb.hidden = !lathato.has(nev);
      gomb.textContent = SZOVEG.gombAllapotban[uj]?.[nev] ?? SZOVEG.gomb[nev];
    }
    bevitel.hidden = uj !== 'parbeszed';
    if (bevitel.hidden) {
      bevitel.value = elkuldott = '';
      if (document.activeElement === bevitel) bevitel.blur();
    }
    teendo.textContent = SZOVEG.teendo[uj];
    igazitas();
  }

  // The keys' labels and the line above them again, in the language the switch has set.
  function frissites() {
    const most = allapot;
    allapot = null;
    if (most) mutatas(most);
  }

  return { mutatas, frissites };
}
