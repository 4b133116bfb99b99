// The page's layout for the window it has: the canvas as large as fits, the console's letters in the room left.
// The canvas goes beside the console (above it where the window is taller than wide), at whole multiples of the
// screen's pixels where those come close.
const RES = 10;            // the page's margins and gaps, CSS pixels
const KONZOL_MIN = 7;      // the console's smallest letters, CSS pixels; below them the page scrolls
const KONZOL_MAX = 16;
const KONZOL_BESZED = 10;  // beside the canvas the console keeps letters this large, where the frame need not shrink
const SOR = 1.25;          // a console row's height over its letters' size
const EGESZ_HA = 0.85;     // a whole multiple is taken when it is at least this part of the largest scale that fits
const ALACSONY = 500;      // a window wider than high and less high than this is a phone held sideways

// The frame's scale in screen pixels where Hely screen pixels per frame pixel fit.
export function leptek(hely) {
  const egesz = Math.floor(hely);
  return egesz >= 1 && egesz >= EGESZ_HA * hely ? egesz : hely;
}

// The layout, in CSS pixels unless said otherwise, of a window Szel x Mag of Arany screen pixels to one, under a
// header FejMag high: the frame KepSzel x KepMag (shown where Lathato), the console of Oszlopok x Sorok cells whose
// letters are BetuArany of their size wide, with Keret of padding and border, and Egyeb of keys and lines below it.
// Fekvo: the canvas beside the console; the canvas's size (Keppont: its width in screen pixels); the console's
// letter size and, beside the canvas, its column's width ('' otherwise); on a phone held sideways the column's
// height, the window's below the header, in which the console scrolls under the keys, its letters as large as
// its width lets them ('' otherwise).
export function elrendezes({ szel, mag, arany, fejMag, kepSzel, kepMag, lathato, oszlopok, sorok, betuArany, keret, egyeb }) {
  const betuSzel = betuArany * oszlopok;
  // Screen pixels per frame pixel in a room of Szelesseg x Magassag CSS pixels.
  const hely = (szelesseg, magassag) => Math.min(szelesseg / kepSzel, magassag / kepMag) * arany;
  // Beside the console where the window is wider than tall and the frame need not shrink there, with the
  // console's letters readable or else as small as they go (as on a zoomed-in page); above it otherwise.
  // A phone held sideways gives the canvas the room of the console's larger letters too.
  const alacsony = szel > mag && mag < ALACSONY;
  const mellette = (alacsony ? [KONZOL_MIN] : [KONZOL_BESZED, KONZOL_MIN])
    .map((betu) => hely(szel - 3 * RES - betuSzel * betu - keret, mag - fejMag - 2 * RES)).find((l) => l >= 1);
  const fekvo = szel >= mag && mellette !== undefined;
  let keppont = 0, vaszonSzel = 0, vaszonMag = 0;
  if (lathato) {
    const lepes = fekvo ? mellette : hely(szel - 2 * RES, mag - fejMag - 2 * RES);
    keppont = Math.max(1, Math.floor(kepSzel * leptek(lepes)));
    vaszonSzel = keppont / arany;
    vaszonMag = (keppont * kepMag) / kepSzel / arany;
  }
  // The console: its width beside the canvas or across the window; its height what the keys and the canvas
  // above it leave.
  const konzolSzel = (fekvo && vaszonSzel ? szel - vaszonSzel - 3 * RES : szel - 2 * RES) - keret;
  const konzolMag = mag - fejMag - 2 * RES - egyeb - 2 * RES - keret - (fekvo ? 0 : vaszonMag + (vaszonMag && RES));
  const oszlopban = fekvo && alacsony;
  const betu = Math.max(KONZOL_MIN, Math.min(KONZOL_MAX, konzolSzel / betuSzel, oszlopban ? Infinity : konzolMag / (sorok * SOR)));
  return {
    fekvo, keppont, vaszonSzel, vaszonMag, betu: Math.floor(betu * 4) / 4,
    oldalsoSzel: fekvo && vaszonSzel ? konzolSzel + keret : '',
    oldalsoMag: oszlopban ? mag - fejMag - 2 * RES : '',
  };
}

// The layout kept for the page's window; Racs: the console's grid, which knows its size in cells.
export function oldalElrendezes(racs) {
  const elem = (id) => document.getElementById(id);
  const konzol = elem('konzol'), ablak = elem('ablak'), vaszon = elem('vaszon'), oldalso = elem('oldalso');
  const teendo = elem('teendo'), gombok = elem('gombok');
  const fej = document.querySelector('header');

  // A console cell's width over the letters' size, measured once in the console's own font.
  const MINTA = 80;  // letters measured
  let cellaArany = 0;
  function betuArany() {
    if (cellaArany) return cellaArany;
    const minta = document.createElement('span');
    minta.style.cssText = 'position:absolute;visibility:hidden;white-space:pre;font-size:100px';
    minta.textContent = 'M'.repeat(MINTA);
    konzol.append(minta);
    cellaArany = minta.getBoundingClientRect().width / MINTA / 100 || 0.6;
    minta.remove();
    return cellaArany;
  }

  function igazitas() {
    const { szel: oszlopok, mag: sorok } = racs.meret();
    const e = elrendezes({
      szel: document.documentElement.clientWidth, mag: window.innerHeight, arany: window.devicePixelRatio || 1,
      fejMag: fej.offsetHeight, kepSzel: vaszon.width, kepMag: vaszon.height, lathato: !ablak.hidden,
      oszlopok: oszlopok || 1, sorok: sorok || 1, betuArany: betuArany(),
      keret: konzol.offsetWidth - konzol.clientWidth + 8,  // its padding and border, both sides
      egyeb: teendo.offsetHeight + gombok.offsetHeight,
    });
    document.body.classList.toggle('fekvo', e.fekvo);
    if (e.keppont) {
      vaszon.classList.toggle('kicsinyitett', e.keppont < vaszon.width);
      vaszon.style.width = e.vaszonSzel + 'px';
      vaszon.style.height = e.vaszonMag + 'px';
    }
    konzol.style.fontSize = e.betu + 'px';
    oldalso.style.width = e.oldalsoSzel === '' ? '' : e.oldalsoSzel + 'px';
    document.body.classList.toggle('alacsony', e.oldalsoMag !== '');
    oldalso.style.height = e.oldalsoMag === '' ? '' : e.oldalsoMag + 'px';
  }

  window.addEventListener('resize', igazitas);
  return { igazitas };
}
