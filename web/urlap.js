// The experiment view's small form, which writes a table: one entry over a range or a list, the others fixed.
'use strict';
(() => {
  const BEJEGYZESEK = ['N', 'M', 'Ra0', 'Zs0', 'RaSz', 'RaH', 'ZsSz', 'ZsH'];
  const ertek = (id) => document.getElementById(id).value.trim();
  document.getElementById('urlap-iras').addEventListener('click', () => {
    const valtozo = ertek('urlap-valtozo');
    const lista = ertek('urlap-lista').split(/[\s|;]+/).filter(Boolean);
    const cella = lista.length ? lista.join('|') : `${ertek('urlap-tol')}..${ertek('urlap-ig')}:${ertek('urlap-lepes')}`;
    const sor = BEJEGYZESEK.map((b) => (b === valtozo ? cella : ertek('urlap-' + b)));
    document.getElementById('kiserlet-tabla').value = `# ${SZOVEG.urlapMegjegyzes(valtozo)}\n` +
      [...BEJEGYZESEK, 'Ismetles', 'MaxT'].join(';') + '\n' +
      [...sor, ertek('urlap-ismetles'), ertek('urlap-maxt')].join(';') + '\n';
  });
})();
