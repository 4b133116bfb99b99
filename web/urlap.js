// The experiment view's small form, which writes a table: one entry over a range or a list, the others fixed.
import { MEZOK } from './link.js';

// The table of the form's values: Valtozo over Lista (values apart by blanks, | or ;) or else Tol..Ig:Lepes, the
// other entries at Rogzitett's values, each row run Ismetles times up to MaxT, under the comment line Megjegyzes.
export function tablaSzoveg({ valtozo, lista, tol, ig, lepes, rogzitett, ismetles, maxT, megjegyzes }) {
  const ertekek = lista.split(/[\s|;]+/).filter(Boolean);
  const cella = ertekek.length ? ertekek.join('|') : `${tol}..${ig}:${lepes}`;
  const sor = MEZOK.map((m) => (m === valtozo ? cella : rogzitett[m]));
  return `# ${megjegyzes}\n` + [...MEZOK, 'Ismetles', 'MaxT'].join(';') + '\n' + [...sor, ismetles, maxT].join(';') + '\n';
}

// Whether each entry's fixed box is closed: the varied entry's, whose value the range or list gives instead.
export const rogzitettZarva = (valtozo) => Object.fromEntries(MEZOK.map((m) => [m, m === valtozo]));

// The form's button writes the table into the experiment's text; Megjegyzes: the comment line of a variable.
export function urlap(megjegyzes) {
  const ertek = (id) => document.getElementById(id).value.trim();
  const valtozoElem = document.getElementById('urlap-valtozo');
  const zaras = () => {
    for (const [m, zarva] of Object.entries(rogzitettZarva(valtozoElem.value))) {
      document.getElementById('urlap-' + m).disabled = zarva;
    }
  };
  valtozoElem.addEventListener('change', zaras);
  zaras();
  document.getElementById('urlap-iras').addEventListener('click', () => {
    const valtozo = ertek('urlap-valtozo');
    document.getElementById('kiserlet-tabla').value = tablaSzoveg({
      valtozo, lista: ertek('urlap-lista'), tol: ertek('urlap-tol'), ig: ertek('urlap-ig'), lepes: ertek('urlap-lepes'),
      rogzitett: Object.fromEntries(MEZOK.map((m) => [m, ertek('urlap-' + m)])), ismetles: ertek('urlap-ismetles'),
      maxT: ertek('urlap-maxt'), megjegyzes: megjegyzes(valtozo),
    });
  });
}
