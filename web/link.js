// The link to a run: the entries the dialog accepted, read off the screen as each is typed; and a link's entries
// typed into the dialog by the page itself, after it has turned the help pages.
'use strict';
const futasLink = (() => {
  const MAG = 25;
  const MEZOK = ['N', 'M', 'Ra0', 'Zs0', 'RaSz', 'RaH', 'ZsSz', 'ZsH'];
  // The dialog's prompts, by a piece of their text, and the entry each asks for.
  const KERDESEK = [['függôleges mérete', 'N'], ['vizszintes mérete', 'M'], ['ragadozók száma', 'Ra0'],
    ['zsákányok száma', 'Zs0'], ['Ragadozó szülési', 'RaSz'], ['Ragadozó halálozási', 'RaH'],
    ['Zsákmány szülési', 'ZsSz'], ['Zsákmány halálozási', 'ZsH']];
  const MODOK = 'nlcv';
  const LAPOZAS = 'Lapozhatunk?';

  // The entry asked at the cursor (column x, row y from 1), and what has been typed after its prompt's "]".
  function kerdes(kepernyo, [x, y]) {
    const elotte = kepernyo[y - 1].slice(0, x - 1);
    const veg = elotte.lastIndexOf(']');
    const talalat = veg >= 0 ? KERDESEK.find(([darab]) => elotte.slice(0, veg).includes(darab)) : undefined;
    return talalat ? { mezo: talalat[1], valasz: elotte.slice(veg + 1).trim() } : null;
  }

  // The mode of a key typed first after the dialog: n, l, c, v, or '' for any other key.
  function mod(kod) {
    const kar = String.fromCodePoint(kod).toLowerCase();
    return MODOK.includes(kar) ? kar : '';
  }

  // What a page address asks to replay, or null.
  function cimbol(kereses) {
    const p = new URLSearchParams(kereses);
    if (!MEZOK.some((m) => p.has(m))) return null;
    const ertekek = {};
    for (const m of MEZOK) ertekek[m] = p.get(m) ?? '';
    return { ertekek, mod: mod((p.get('mod') ?? '').codePointAt(0) ?? 32), gepelt: new Set(), kesz: false };
  }

  // The keys to type now for the replay V, when the program waits for one: a page turn, an entry with its Enter, or
  // the mode key once the window shows; and a line for the page when an entry was refused.
  function gepeles(v, kepernyo, kurzor, grafikus) {
    if (v.kesz) return { billentyuk: [], hiba: '' };
    if (grafikus) {
      v.kesz = true;
      return { billentyuk: v.mod ? [v.mod.codePointAt(0)] : [], hiba: '' };
    }
    const [x, y] = kurzor;
    if (y === MAG && kepernyo[y - 1].slice(0, x - 2).endsWith(LAPOZAS)) return { billentyuk: [0x78], hiba: '' };
    const k = kerdes(kepernyo, kurzor);
    if (!k || k.valasz !== '') return { billentyuk: [], hiba: '' };
    if (v.gepelt.has(k.mezo)) {
      v.kesz = true;
      return { billentyuk: [], hiba: `A link ${k.mezo} értéke nem fogadható el; gépelje be.` };
    }
    v.gepelt.add(k.mezo);
    return { billentyuk: [...Array.from(v.ertekek[k.mezo], (kar) => kar.codePointAt(0)), 13], hiba: '' };
  }

  // The address of the page that replays a run of these entries, or null while one is missing.
  function cim(oldalCime, bejegyzesek, elsoMod) {
    if (!MEZOK.every((m) => m in bejegyzesek)) return null;
    const p = new URLSearchParams();
    for (const m of MEZOK) p.set(m, bejegyzesek[m]);
    if (elsoMod) p.set('mod', elsoMod);
    return oldalCime.split(/[?#]/)[0] + '?' + p.toString();
  }

  return { kerdes, mod, cimbol, gepeles, cim };
})();
