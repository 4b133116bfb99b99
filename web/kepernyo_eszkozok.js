// The run view's tools for a lesson: the big view, bright colours on the screen, "Picture now" and "Record"; the
// files they make offered under the runs' files.
import { elenkTabla, elenkites } from './elenk.js';
import { letoltoLink } from './fajltar.js';
import { kepMost } from './kep_most.js';
import { nagyNezet } from './nagy_nezet.js';
import { SZOVEG } from './szovegek.js';

// Vaszon: the run view's canvas; Futas(): the run shown (see nagy_nezet.js).
export function kepernyoEszkozok(vaszon, futas) {
  const elem = (id) => document.getElementById(id);
  const eszkozok = elem('kepernyo-eszkozok'), elenkGomb = elem('elenk-szinek'), kepGomb = elem('kep-most');
  const felvetelGomb = elem('felvetel'), fajlok = elem('fajlok');
  const rajzlap = vaszon.getContext('2d');
  const nagy = nagyNezet(vaszon, futas);
  let elenk = false, tabla = null, paletta = null;
  let nyers = null;  // the last frame in the program's colours, kept while the screen shows others
  let csoport = null;  // the pictures' and recordings' line under the runs' files

  // A frame the program gives (RGBA bytes) into the canvas's buffer Cel, with the screen's colours.
  function kocka(rgba, cel) {
    nagy.valtozott();
    const uj = futas()?.ablakok?.paletta ?? null;
    if (uj !== paletta) {
      paletta = uj;
      tabla = paletta && elenkTabla(paletta);
    }
    if (!elenk || !tabla) {
      nyers = null;
      cel.set(rgba);
      return;
    }
    if (nyers?.length !== rgba.length) nyers = new Uint8ClampedArray(rgba.length);
    nyers.set(rgba);
    elenkites(tabla, rgba, cel);
  }

  // The frame on show in the program's colours.
  const programSzinei = () => nyers ?? rajzlap.getImageData(0, 0, vaszon.width, vaszon.height).data;

  // The tools show once the program opened its window, and the page's layout makes room for them; the big view
  // gives way to the console when the window closes (and shows its last frame when asked again).
  let voltZarva = true;
  setInterval(() => {
    const f = futas();
    if (eszkozok.hidden !== !f?.grafikus) {
      eszkozok.hidden = !f?.grafikus;
      window.dispatchEvent(new Event('resize'));
    }
    const zarva = !f?.grafikus || f.ablakZarva;
    if (zarva && !voltZarva) nagy.mutatas(false);
    voltZarva = zarva;
  }, 250);

  elenkGomb.addEventListener('click', () => {
    elenk = !elenk;
    elenkGomb.setAttribute('aria-pressed', String(elenk));
    if (!tabla) return;
    // The frame on show in its new colours at once, also a last frame the program no longer redraws.
    const kep = rajzlap.getImageData(0, 0, vaszon.width, vaszon.height);
    if (elenk) {
      nyers = kep.data.slice();
      elenkites(tabla, nyers, kep.data);
    } else {
      kep.data.set(programSzinei());
      nyers = null;
    }
    rajzlap.putImageData(kep, 0, 0);
    nagy.valtozott();
  });

  // A file made here (bytes or a Blob), offered on the line of pictures and recordings, the newest first.
  function felajanlas(nev, adat) {
    if (!csoport) {
      csoport = document.createElement('div');
      csoport.appendChild(document.createElement('span'));
    }
    csoport.firstChild.textContent = SZOVEG.kepekFelvetelek;
    fajlok.prepend(csoport);
    const a = letoltoLink(nev, adat);
    csoport.firstChild.after(a);
    return a;
  }

  // Its name: the run's territory and, while the program runs, its time at that moment.
  function fajlnev(vege) {
    const f = futas(), b = f?.bejegyzesek ?? {};
    const ido = f?.modul && !f.vege ? '_T' + f.modul._vadonles_ido() : '';
    return `Ragadozas_${b.N ?? 0}x${b.M ?? 0}${ido}${vege}`;
  }

  kepGomb.addEventListener('click', async () => {
    const f = futas();
    if (!f?.ablakok) return;
    const bajtok = await kepMost(programSzinei(), vaszon.width, vaszon.height, f.ablakok.paletta);
    felajanlas(fajlnev('.png'), bajtok).dataset.kepMost = '';
  });

  // Record: the canvas, or the big view when it shows at the start, at the page's frame rate.
  let felvevo = null;
  function felvetelFelirat() {
    felvetelGomb.textContent = felvevo ? SZOVEG.felvetelLeallitas : SZOVEG.felvetel;
    felvetelGomb.setAttribute('aria-pressed', String(Boolean(felvevo)));
  }

  function felvetelInditas() {
    if (typeof MediaRecorder !== 'function' || !vaszon.captureStream) {
      elem('allapot').textContent = SZOVEG.felvetelNincs;
      return;
    }
    let forras = vaszon, kockak = 0;
    if (nagy.lathato()) {
      const d = nagy.meret(), arany = window.devicePixelRatio || 1;
      forras = document.createElement('canvas');
      forras.width = Math.round(d.width * arany) & ~1;
      forras.height = Math.round(d.height * arany) & ~1;
      const rajz = () => {
        nagy.kompozit(forras);
        kockak = requestAnimationFrame(rajz);
      };
      rajz();
    }
    const tipus = ['video/webm;codecs=vp9', 'video/webm;codecs=vp8', 'video/webm'].find((t) => MediaRecorder.isTypeSupported(t));
    const reszek = [], nev = fajlnev('.webm');
    const f = new MediaRecorder(forras.captureStream(30), tipus ? { mimeType: tipus } : {});
    f.ondataavailable = (e) => e.data.size && reszek.push(e.data);
    f.onstop = () => {
      cancelAnimationFrame(kockak);
      felajanlas(nev, new Blob(reszek)).dataset.felvetel = '';
    };
    f.start(1000);
    felvevo = f;
  }

  felvetelGomb.addEventListener('click', () => {
    if (felvevo) {
      felvevo.stop();
      felvevo = null;
    } else {
      felvetelInditas();
    }
    felvetelFelirat();
  });

  window.addEventListener('nyelvvaltas', () => {
    felvetelFelirat();
    if (csoport) csoport.firstChild.textContent = SZOVEG.kepekFelvetelek;
  });

  return { kocka };
}
