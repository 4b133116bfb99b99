// An experiment's summary in plain words: a sentence per row, from the summary file's values.

// The entries of a row, as the summary file names them; those in which the rows differ label each sentence.
const BEJEGYZESEK = ['N', 'M', 'Ra0', 'Zs0', 'RaSz', 'RaH', 'ZsSz', 'ZsH', 'MaxT'];

// The summary file (osszegzes.csv: Sor;N;...;MaxT;Statisztika;Ertek;AlsoKorlat, a line a statistic) read back as
// a record a row, in the file's order: its number, its entries as written, and its statistics by name (its runs by
// way of ending, its Kaplan-Meier median TMedianKM...), null where the file leaves the value empty (not reached).
export function osszegzesSorai(csv) {
  const [fej, ...sorok] = csv.split(/\r?\n/).filter(Boolean).map((s) => s.split(';'));
  const hol = Object.fromEntries(fej.map((nev, i) => [nev, i]));
  const szerint = new Map();
  for (const s of sorok) {
    const sor = Number(s[hol.Sor]);
    if (!szerint.has(sor)) {
      szerint.set(sor, { sor, bejegyzesek: Object.fromEntries(BEJEGYZESEK.map((b) => [b, s[hol[b]]])) });
    }
    szerint.get(sor)[s[hol.Statisztika]] = s[hol.Ertek] === '' ? null : Number(s[hol.Ertek]);
  }
  return [...szerint.values()];
}

// The entries in which the rows differ, in the file's order.
export function elteroBejegyzesek(sorok) {
  return BEJEGYZESEK.filter((b) => sorok.some((r) => r.bejegyzesek[b] !== sorok[0].bejegyzesek[b]));
}

const kitoltes = (minta, ...ertekek) => minta.replace(/%([1-9])/g, (hely, n) => ertekek[n - 1] ?? hely);

// The sentence of row R: M holds the texts' patterns (%1..%9 to fill), Szam formats a number for the language,
// Eltero names the entries that label it.
//   sor: '%1. sor', the differing entries after it in brackets; then, each only where its count is not 0, the
//   ways of ending: the first of them as elsoRa / elsoZs ('%1 of %2 runs ... within %3 time units') or mindRa /
//   mindZs where every run ended so, the next as tovabbiZs ('%1 ...') and tovabbiMaxT ('%1 ... (T = %2)'); and
//   after them the Kaplan-Meier median, median ('... T = %1') or medianNemIsmert where not reached. Every run to MaxT: the one sentence senki ('%1 runs, %2
//   time units').
export function sorMondata(r, eltero, m, szam) {
  const cimke = kitoltes(m.sor, r.sor), ertekek = eltero.map((b) => `${b} = ${r.bejegyzesek[b]}`).join(', ');
  const elotag = (ertekek ? `${cimke} (${ertekek})` : cimke) + ': ';
  const n = r.Futasok, maxT = szam(Number(r.bejegyzesek.MaxT));
  if (r.MaxTig === n) return elotag + kitoltes(m.senki, szam(n), maxT);
  const reszek = [];
  for (const [db, elso, mind, tovabbi] of [[r.RagadozokKihaltak, m.elsoRa, m.mindRa, null],
    [r.ZsakmanyKihalt, m.elsoZs, m.mindZs, m.tovabbiZs], [r.MaxTig, null, null, m.tovabbiMaxT]]) {
    if (!db) continue;
    if (reszek.length) reszek.push(kitoltes(tovabbi, szam(db), maxT));
    else reszek.push(kitoltes(db === n ? mind : elso, szam(db), szam(n), maxT));
  }
  const median = r.TMedianKM === null ? m.medianNemIsmert : kitoltes(m.median, szam(r.TMedianKM));
  return elotag + reszek.join(', ') + '; ' + median + '.';
}

// Every row's sentence from the summary file's text.
export function osszegzesMondatai(csv, m, szam) {
  const sorok = osszegzesSorai(csv), eltero = elteroBejegyzesek(sorok);
  return sorok.map((r) => ({ sor: r.sor, mondat: sorMondata(r, eltero, m, szam) }));
}
