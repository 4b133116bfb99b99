// The link to a run: the entries the dialog accepted, read off the screen as each is typed; and a link's entries
// typed into the dialog by the page itself, after it has turned the help pages.
'use strict';
const futasLink = (() => {
  const MAG = 25;
  const MEZOK = ['N', 'M', 'Ra0', 'Zs0', 'RaSz', 'RaH', 'ZsSz', 'ZsH'];
  // The dialog's prompts in the page's language, by their text before the bounds, and the entry each asks for.
  const KERDESEK = [[T('A territórium függôleges mérete? [1-'), 'N'], [T('A territórium vizszintes mérete? [1-'), 'M'],
    [T('A ragadozók száma? [1-'), 'Ra0'], [T('A zsákányok száma? [1-'), 'Zs0'],
    [T('Ragadozó szülési valószínűsége? [0..1]'), 'RaSz'], [T('Ragadozó halálozási valószínűsége? [0..1]'), 'RaH'],
    [T('Zsákmány szülési valószínűsége? [0..1]'), 'ZsSz'], [T('Zsákmány halálozási valószínűsége? [0..1]'), 'ZsH']]
    .map(([kerdes, mezo]) => [kerdes.split('[')[0].trim(), mezo]);
  const MODOK = 'nlcv';
  const LAPOZAS = T('Lapozhatunk?');
  const ABLAK_BAL = 3, ABLAK_JOBB = 78;
  // What an entry of a link may hold: the characters of a number, so that nothing else is ever typed.
  const SZAMJEL = /^[0-9.eE+-]+$/;

  // The entry asked at the cursor (column x, row y from 1), and what has been typed after its prompt's "]". An
  // entry longer than the rest of its row goes on at the start of the next row of the text window (columns 3-78).
  function kerdes(kepernyo, [x, y]) {
    let folytatas = '';
    for (let s = y; s >= 1; --s) {
      const sor = kepernyo[s - 1].slice(0, s === y ? x - 1 : ABLAK_JOBB);
      const veg = sor.lastIndexOf(']');
      if (veg < 0) {
        if (s === 1 || kepernyo[s - 2][ABLAK_JOBB - 1] === ' ') return null;  // the row above did not wrap
        folytatas = sor.slice(ABLAK_BAL - 1) + folytatas;
        continue;
      }
      const talalat = KERDESEK.find(([darab]) => sor.slice(0, veg).includes(darab));
      return talalat ? { mezo: talalat[1], valasz: (sor.slice(veg + 1) + folytatas).trim() } : null;
    }
    return null;
  }

  // The program waits for a key that turns a text page.
  const lapozas = (kepernyo, [x, y]) => y === MAG && kepernyo[y - 1].slice(0, x - 2).endsWith(LAPOZAS);

  // The mode of a key typed first after the dialog: n, l, c, v, or '' for any other key.
  function mod(kod) {
    const kar = String.fromCodePoint(kod).toLowerCase();
    return MODOK.includes(kar) ? kar : '';
  }

  // What a page address asks to replay, or null; a line that names its first entry that is missing or holds what a
  // number cannot, in which case nothing is typed.
  function cimbol(kereses) {
    const p = new URLSearchParams(kereses);
    if (!MEZOK.some((m) => p.has(m))) return null;
    const ertekek = {};
    let hiba = '';
    for (const m of MEZOK) {
      ertekek[m] = p.get(m) ?? '';
      if (!hiba && !ertekek[m]) hiba = SZOVEG.linkHianyzik(m);
      else if (!hiba && !SZAMJEL.test(ertekek[m])) hiba = SZOVEG.linkElutasitva(m);
    }
    return { ertekek, mod: mod((p.get('mod') ?? '').codePointAt(0) ?? 32), gepelt: new Set(), kesz: hiba !== '', hiba };
  }

  // The keys to type now for the replay V, when the program waits for one: a page turn, an entry with its Enter, or
  // the mode key once the window shows; and a line for the page when an entry was refused.
  function gepeles(v, kepernyo, kurzor, grafikus) {
    if (v.kesz) return { billentyuk: [], hiba: '' };
    if (grafikus) {
      v.kesz = true;
      return { billentyuk: v.mod ? [v.mod.codePointAt(0)] : [], hiba: '' };
    }
    if (lapozas(kepernyo, kurzor)) return { billentyuk: [0x78], hiba: '' };
    const k = kerdes(kepernyo, kurzor);
    if (!k || k.valasz !== '') return { billentyuk: [], hiba: '' };
    if (v.gepelt.has(k.mezo)) {
      v.kesz = true;
      return { billentyuk: [], hiba: SZOVEG.linkElutasitva(k.mezo) };
    }
    v.gepelt.add(k.mezo);
    return { billentyuk: [...Array.from(v.ertekek[k.mezo], (kar) => kar.codePointAt(0)), 13], hiba: '' };
  }

  // The address of the page that replays a run of these entries in its language, or null while one is missing.
  function cim(oldalCime, bejegyzesek, elsoMod) {
    if (!MEZOK.every((m) => m in bejegyzesek)) return null;
    const p = new URLSearchParams();
    for (const m of MEZOK) p.set(m, bejegyzesek[m]);
    if (elsoMod) p.set('mod', elsoMod);
    p.set(oldalNyelv.parameter, oldalNyelv.kod);
    return oldalCime.split(/[?#]/)[0] + '?' + p.toString();
  }

  return { LAPOZAS, kerdes, lapozas, mod, cimbol, gepeles, cim };
})();
