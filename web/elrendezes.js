// The page's layout for the window it has: the canvas as large as fits, the console's letters in the room left.
'use strict';
// The canvas goes beside the console (above it where the window is taller than wide), at whole multiples of the
// screen's pixels where those come close.
const oldalElrendezes = (() => {
  const RES = 10;            // the page's margins and gaps, CSS pixels
  const KONZOL_MIN = 7;      // the console's smallest letters, CSS pixels; below them the page scrolls
  const KONZOL_MAX = 16;
  const KONZOL_BESZED = 10;  // beside the canvas the console keeps letters this large, where the frame need not shrink
  const SOR = 1.25;          // a console row's height over its letters' size
  const SZEL = 80, MAG = 25;
  const EGESZ_HA = 0.85;     // a whole multiple is taken when it is at least this part of the largest scale that fits
  const elem = (id) => document.getElementById(id);
  const konzol = elem('konzol'), ablak = elem('ablak'), vaszon = elem('vaszon'), oldalso = elem('oldalso');
  const teendo = elem('teendo'), gombok = elem('gombok');
  const fej = document.querySelector('header');

  // A console cell's width over the letters' size, measured once in the console's own font.
  let cellaArany = 0;
  function cellaSzel() {
    if (cellaArany) return cellaArany;
    const minta = document.createElement('span');
    minta.style.cssText = 'position:absolute;visibility:hidden;white-space:pre;font-size:100px';
    minta.textContent = 'M'.repeat(SZEL);
    konzol.append(minta);
    cellaArany = minta.getBoundingClientRect().width / SZEL / 100 || 0.6;
    minta.remove();
    return cellaArany;
  }
  const konzolKeret = () => konzol.offsetWidth - konzol.clientWidth + 8;  // its padding and border, both sides

  // The frame's scale in screen pixels where Hely screen pixels per frame pixel fit.
  function leptek(hely) {
    const egesz = Math.floor(hely);
    return egesz >= 1 && egesz >= EGESZ_HA * hely ? egesz : hely;
  }

  function igazitas() {
    const arany = window.devicePixelRatio || 1;
    const szel = document.documentElement.clientWidth, mag = window.innerHeight;
    const fejMag = fej.offsetHeight;
    const betuSzel = cellaSzel() * SZEL;
    // Screen pixels per frame pixel in a room of Szelesseg x Magassag CSS pixels.
    const hely = (szelesseg, magassag) => Math.min(szelesseg / vaszon.width, magassag / vaszon.height) * arany;
    // Beside the console where the window is wider than tall and the frame need not shrink there, with the
    // console's letters readable or else as small as they go (as on a zoomed-in page); above it otherwise.
    const mellette = [KONZOL_BESZED, KONZOL_MIN]
      .map((betu) => hely(szel - 3 * RES - betuSzel * betu - konzolKeret(), mag - fejMag - 2 * RES)).find((l) => l >= 1);
    const fekvo = szel >= mag && mellette !== undefined;
    document.body.classList.toggle('fekvo', fekvo);
    let vaszonSzel = 0, vaszonMag = 0;
    if (!ablak.hidden) {
      const lepes = fekvo ? mellette : hely(szel - 2 * RES, mag - fejMag - 2 * RES);
      const keppont = Math.max(1, Math.floor(vaszon.width * leptek(lepes)));
      vaszon.classList.toggle('kicsinyitett', keppont < vaszon.width);
      vaszonSzel = keppont / arany;
      vaszonMag = (keppont * vaszon.height) / vaszon.width / arany;
      vaszon.style.width = vaszonSzel + 'px';
      vaszon.style.height = vaszonMag + 'px';
    }
    // The console: its width beside the canvas or across the window; its height what the keys and the canvas
    // above it leave.
    const konzolSzel = (fekvo && vaszonSzel ? szel - vaszonSzel - 3 * RES : szel - 2 * RES) - konzolKeret();
    const egyeb = teendo.offsetHeight + gombok.offsetHeight + 2 * RES;
    const konzolMag = mag - fejMag - 2 * RES - egyeb - konzolKeret() - (fekvo ? 0 : vaszonMag + (vaszonMag && RES));
    const betu = Math.max(KONZOL_MIN, Math.min(KONZOL_MAX, konzolSzel / betuSzel, konzolMag / (MAG * SOR)));
    konzol.style.fontSize = Math.floor(betu * 4) / 4 + 'px';
    oldalso.style.width = fekvo && vaszonSzel ? konzolSzel + konzolKeret() + 'px' : '';
  }

  window.addEventListener('resize', igazitas);
  return { igazitas };
})();
