// The class board's pooled chart, drawn as SVG by the page: each checked run's end time on a log axis against the
// entry the class varied; a run whose predators or prey died out, and one stopped with V, marked apart.
import { grafikonPontok, hely, linearisTengely, logTengely } from './tabla_adatok.js';

const NS = 'http://www.w3.org/2000/svg';
const EGESZEK = ['N', 'M', 'Ra0', 'Zs0'];  // the entries that are whole numbers
const SZEL = 960, MAG = 560, JOBB = 30, FENT = 24, LENT = 120;
const X1 = SZEL - JOBB, Y0 = MAG - LENT, Y1 = FENT;
// The values' room inside the axes, so that a mark at an axis's end stands clear of it.
const BELSO = 24, PX1 = X1 - BELSO, PY0 = Y0 - BELSO, PY1 = Y1 + BELSO;
// Left of the axis: the time axis's title and its longest number, at about 13 px a letter of the 22 px type.
const CIM_HELY = 60, BETU = 13;
// Shapes as well as colours (of a palette that colour-blind eyes tell apart): a projector washes colours out.
const JELEK = {
  ragadozok: (g, x, y) => uj(g, 'circle', { cx: x, cy: y, r: 9, fill: '#d55e00' }),
  zsakmany: (g, x, y) => uj(g, 'path', { d: `M${x} ${y - 11}L${x + 10} ${y + 7}L${x - 10} ${y + 7}Z`, fill: '#0072b2' }),
  V: (g, x, y) => uj(g, 'circle', { cx: x, cy: y, r: 8, fill: 'none', stroke: '#333', 'stroke-width': 3 }),
};

function uj(szulo, nev, tulajdonsagok = {}, szoveg = '') {
  const e = szulo.appendChild(document.createElementNS(NS, nev));
  for (const [k, v] of Object.entries(tulajdonsagok)) e.setAttribute(k, v);
  if (szoveg) e.textContent = szoveg;
  return e;
}

// Draws into Svg the runs of Futasok at entry Valtozo. Szoveg: the axes' titles {x, y}, the ends' names {vegek},
// the line shown while no run is checked {ures}, a run's tooltip (futas) and the numbers' format (szam).
export function grafikonRajz(svg, futasok, valtozo, szoveg) {
  svg.replaceChildren();
  svg.setAttribute('viewBox', `0 0 ${SZEL} ${MAG}`);
  const pontok = grafikonPontok(futasok, valtozo);
  const xt = linearisTengely(pontok.map((p) => p.x), 5, EGESZEK.includes(valtozo)), yt = logTengely(pontok.map((p) => p.y));
  const X0 = CIM_HELY + BETU * Math.max(4, ...yt.jelek.map((j) => szoveg.szam(j).length)), PX0 = X0 + BELSO;
  const racs = uj(svg, 'g', { stroke: '#ccc', 'stroke-width': 1 });
  const feliratok = uj(svg, 'g', { 'font-size': 22, fill: '#222' });
  for (const j of yt.jelek) {
    const y = hely(j, yt, PY0, PY1);
    uj(racs, 'line', { x1: X0, x2: X1, y1: y, y2: y });
    uj(feliratok, 'text', { x: X0 - 10, y: y + 7, 'text-anchor': 'end' }, szoveg.szam(j));
  }
  for (const j of xt.jelek) {
    const x = hely(j, xt, PX0, PX1);
    uj(racs, 'line', { x1: x, x2: x, y1: Y0, y2: Y1 });
    uj(feliratok, 'text', { x, y: Y0 + 30, 'text-anchor': 'middle' }, szoveg.szam(j));
  }
  uj(svg, 'path', { d: `M${X0} ${Y1}V${Y0}H${X1}`, fill: 'none', stroke: '#222', 'stroke-width': 2 });
  uj(feliratok, 'text', { x: (X0 + X1) / 2, y: Y0 + 66, 'text-anchor': 'middle' }, szoveg.x);
  uj(feliratok, 'text', { x: 30, y: (Y0 + Y1) / 2, 'text-anchor': 'middle', transform: `rotate(-90 30 ${(Y0 + Y1) / 2})` }, szoveg.y);
  if (!pontok.length) uj(feliratok, 'text', { x: (X0 + X1) / 2, y: (Y0 + Y1) / 2, 'text-anchor': 'middle' }, szoveg.ures);

  // Runs at the same place side by side, so that each one shows.
  const helyek = new Map();
  for (const p of pontok) {
    p.px = hely(p.x, xt, PX0, PX1);
    p.py = hely(p.y, yt, PY0, PY1);
    const kulcs = `${Math.round(p.px / 12)} ${Math.round(p.py / 12)}`;
    helyek.set(kulcs, [...(helyek.get(kulcs) ?? []), p]);
  }
  const jelek = uj(svg, 'g');
  for (const csoport of helyek.values()) {
    csoport.forEach((p, i) => {
      const g = uj(jelek, 'g', { 'data-futas': p.id, 'data-vege': p.vege });
      JELEK[p.vege](g, p.px + (i - (csoport.length - 1) / 2) * 14, p.py);
      uj(g, 'title', {}, szoveg.futas(futasok.find((f) => f.id === p.id)));
    });
  }

  // The legend under the axis's title.
  const jelmagyarazat = uj(svg, 'g', { 'font-size': 22, fill: '#222' });
  let x = X0;
  for (const vege of ['ragadozok', 'zsakmany', 'V']) {
    JELEK[vege](jelmagyarazat, x + 10, MAG - 18);
    uj(jelmagyarazat, 'text', { x: x + 28, y: MAG - 10 }, szoveg.vegek[vege]);
    x += 60 + 12 * szoveg.vegek[vege].length;  // about half the type's size a letter
  }
}
