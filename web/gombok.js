// The program's keys on the screen for touch and mouse, and during the dialog an entry field that types as keys do.
'use strict';
const billentyuGombok = (kuldes) => {
  // The keys each state of a run shows.
  const ALLAPOTOK = {
    kezdes: [' '], lapozas: [' '], parbeszed: ['Backspace', 'Enter'], lepes: [' ', 'N', 'L', 'C', 'V', '+', '-'],
    fut: ['N', 'L', 'C', 'V', '+', '-'], vegallapot: ['Enter'], vege: [], nincs: [],
  };
  const KODOK = { Enter: 13, Backspace: 8 };
  const gombok = document.getElementById('gombok'), teendo = document.getElementById('teendo');
  const bevitel = document.getElementById('bevitel');
  let allapot = null;
  let elkuldott = '';  // what the entry field has typed into the current entry

  // A key of the screen; the entry field follows what it does to the entry.
  const billentyu = (nev) => {
    kuldes(KODOK[nev] ?? nev.codePointAt(0));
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
    for (let i = [...elkuldott.slice(kozos)].length; i > 0; --i) kuldes(8);
    for (const kar of uj.slice(kozos)) kuldes(kar.codePointAt(0));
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
    oldalElrendezes.igazitas();
  }

  return { mutatas };
};
