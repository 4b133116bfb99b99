// Links: a run's entries and first mode in a page address and back, the keys that replay such a link as the
// program asks, and an experiment's table compressed into an address.
export const MEZOK = ['N', 'M', 'Ra0', 'Zs0', 'RaSz', 'RaH', 'ZsSz', 'ZsH'];
const MODOK = 'nlcv';
// What an entry of a link may hold: the characters of a number, so that nothing else is ever typed.
const SZAMJEL = /^[0-9.eE+-]+$/;
const KISERLET_KULCS = 'kiserlet', FUGGETLEN_KULCS = 'fuggetlen-magok';

// The mode of a key typed first after the dialog: n, l, c, v, or '' for any other key.
export function mod(kod) {
  const kar = String.fromCodePoint(kod).toLowerCase();
  return MODOK.includes(kar) ? kar : '';
}

// What a page address asks to replay, or null. Hiba: the first entry that is missing ('hianyzik') or holds what a
// number cannot ('elutasitva'), in which case nothing is typed. IsmeretlenMod: a mode given that is none of the
// program's (then no mode is typed), or ''.
export function cimbol(kereses) {
  const p = new URLSearchParams(kereses);
  if (!MEZOK.some((m) => p.has(m))) return null;
  const ertekek = {};
  let hiba = null;
  for (const m of MEZOK) {
    ertekek[m] = p.get(m) ?? '';
    if (!hiba && !ertekek[m]) hiba = { mezo: m, fajta: 'hianyzik' };
    else if (!hiba && !SZAMJEL.test(ertekek[m])) hiba = { mezo: m, fajta: 'elutasitva' };
  }
  const adottMod = p.get('mod') ?? '', elsoMod = mod(adottMod.codePointAt(0) ?? 32);
  return {
    ertekek, mod: elsoMod, ismeretlenMod: adottMod && !elsoMod ? adottMod : '', gepelt: new Set(), kesz: hiba !== null, hiba,
  };
}

// The keys to type for the replay V on the program's event Nev (with its data Adat): a page turn, an entry with
// its Enter, the mode key once the dialog is done; Elutasitott: the entry the program asked again, whose value it
// refused, after which nothing more is typed.
export function gepeles(v, nev, adat) {
  const semmi = { billentyuk: [], elutasitott: '' };
  if (v.kesz) return semmi;
  if (nev === 'lapozas') return { billentyuk: [0x78], elutasitott: '' };
  if (nev === 'bejegyzesek') {
    v.kesz = true;
    return { billentyuk: v.mod ? [v.mod.codePointAt(0)] : [], elutasitott: '' };
  }
  if (nev !== 'bejegyzes') return semmi;
  if (v.gepelt.has(adat.nev)) {
    v.kesz = true;
    return { billentyuk: [], elutasitott: adat.nev };
  }
  v.gepelt.add(adat.nev);
  return { billentyuk: [...Array.from(v.ertekek[adat.nev], (kar) => kar.codePointAt(0)), 13], elutasitott: '' };
}

// The address of the page that replays a run of these entries in language Nyelv (named by Parameter), or null
// while one is missing.
export function futasCim(oldalCime, bejegyzesek, elsoMod, parameter, nyelv) {
  if (!bejegyzesek || !MEZOK.every((m) => m in bejegyzesek)) return null;
  const p = new URLSearchParams();
  for (const m of MEZOK) p.set(m, bejegyzesek[m]);
  if (elsoMod) p.set('mod', elsoMod);
  p.set(parameter, nyelv);
  return oldalCime.split(/[?#]/)[0] + '?' + p.toString();
}

// Whether an address's query opens the experiment view, and what it holds: the table's code and the seeds' rule.
export const kiserletCimben = (kereses) => new URLSearchParams(kereses).has(KISERLET_KULCS);
export function kiserletCimbol(kereses) {
  const p = new URLSearchParams(kereses);
  return { kod: p.get(KISERLET_KULCS), fuggetlen: p.has(FUGGETLEN_KULCS) };
}

// The table in an address, compressed and in base64url, the seeds' rule when every run has its own, and the
// language: a teacher gives a class one link.
export async function kiserletCim(oldalCime, bajtok, fuggetlen, parameter, nyelv) {
  const folyam = new Blob([bajtok]).stream().pipeThrough(new CompressionStream('deflate'));
  const b = new Uint8Array(await new Response(folyam).arrayBuffer());
  let bin = '';
  for (const x of b) bin += String.fromCharCode(x);
  const kod = btoa(bin).replace(/\+/g, '-').replace(/\//g, '_').replace(/=+$/, '');
  return oldalCime.split(/[?#]/)[0] + '?' + KISERLET_KULCS + '=' + kod + (fuggetlen ? '&' + FUGGETLEN_KULCS : '') +
    `&${parameter}=${nyelv}`;
}

// The table of an experiment's code, as text; it throws where the code is cut or broken.
export async function kiserletTabla(kod) {
  const bin = atob(kod.replace(/-/g, '+').replace(/_/g, '/'));
  const folyam = new Blob([Uint8Array.from(bin, (c) => c.charCodeAt(0))]).stream()
    .pipeThrough(new DecompressionStream('deflate'));
  return new TextDecoder('utf-8', { fatal: true }).decode(await new Response(folyam).arrayBuffer());
}
