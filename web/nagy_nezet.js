// The big view: the program's windows apart as large panels, each its region of the canvas scaled by whole device
// pixels without smoothing, under a caption in the page's language; the information window's values as text.
import { SZOVEG } from './szovegek.js';

const SZELEK = 10;  // the page's margin below the view, CSS pixels

// Vaszon: the canvas the program's frames are on (with the screen's colours); Futas(): the run shown, with its
// windows (the program's ablakok event), its module, its entries and its mode.
export function nagyNezet(vaszon, futas) {
  const nezet = document.getElementById('nagy'), gomb = document.getElementById('nagy-nezet');
  const panelek = [...nezet.querySelectorAll('figure')].map((abra) => ({
    nev: abra.dataset.ablak, abra, felirat: abra.querySelector('figcaption'), vaszon: abra.querySelector('canvas'),
    lista: abra.querySelector('dl'), bejegyzesek: abra.querySelector('p'), lepes: 0, ertekek: '',
  }));
  let ablakok = null, elrendezendo = true, kocka = 0;
  let ujKep = true;  // the canvas changed since the panels were drawn

  // A window's rectangle clipped to the frame, or null.
  function terulet(nev) {
    const a = ablakok?.ablakok[nev];
    if (!a) return null;
    const x = Math.max(0, a.x), y = Math.max(0, a.y);
    const szel = Math.min(a.x + a.szel, vaszon.width) - x, mag = Math.min(a.y + a.mag, vaszon.height) - y;
    return szel > 0 && mag > 0 ? { x, y, szel, mag } : null;
  }

  function feliratok() {
    const idoszak = ablakok?.idoszak ?? 200;
    for (const p of panelek) {
      if (p.nev === 'ragadozok') p.felirat.textContent = SZOVEG.nagyRagadozok(idoszak);
      else if (p.nev === 'zsakmanyok') p.felirat.textContent = SZOVEG.nagyZsakmanyok(idoszak);
    }
  }

  // Each panel's scale: the largest whole number of device pixels a frame pixel that fits its room (only the width
  // where the panels are stacked), at least one.
  function elrendezes() {
    elrendezendo = false;
    const arany = window.devicePixelRatio || 1;
    const egymasAlatt = innerWidth < innerHeight;
    nezet.style.height = egymasAlatt ? '' : Math.max(360, innerHeight - nezet.getBoundingClientRect().top - window.scrollY - SZELEK) + 'px';
    const vasznak = panelek.filter((q) => q.vaszon);
    for (const p of vasznak) {  // so that none holds its room open while the rooms are measured
      p.vaszon.width = p.vaszon.height = p.lepes = 0;
      p.vaszon.style.width = '';
    }
    for (const p of vasznak) {
      const t = terulet(p.nev), hely = p.vaszon.parentElement;
      p.abra.dataset.terulet = t ? JSON.stringify(t) : '';  // the frame's region it shows
      if (!t) continue;
      const szel = hely.clientWidth * arany, mag = egymasAlatt ? Infinity : hely.clientHeight * arany;
      const fer = Math.min(szel / t.szel, mag / t.mag);
      p.lepes = Math.max(1, Math.floor(fer));
      p.vaszon.width = t.szel * p.lepes;
      p.vaszon.height = t.mag * p.lepes;
      // Where not even one device pixel a frame pixel fits, the browser shrinks it, smoothed so that no line drops.
      p.vaszon.style.width = (t.szel * Math.min(p.lepes, fer)) / arany + 'px';
      p.vaszon.classList.toggle('kicsinyitett', fer < 1);
    }
  }

  // The information window's values as the module tells them now, large; the run's entries smaller below.
  function ertekek(p) {
    const f = futas(), m = f?.modul;
    const sorok = [];
    if (m && !f.vege) {
      sorok.push([SZOVEG.nagyIdo, m._vadonles_ido()], [SZOVEG.nagyRagadozoDb, m._vadonles_ragadozok()],
        [SZOVEG.nagyZsakmanyDb, m._vadonles_zsakmanyok()]);
    }
    if (f?.uzemmod) sorok.push([SZOVEG.nagyUzemmod, SZOVEG.nagyUzemmodok[f.uzemmod] ?? f.uzemmod]);
    const bejegyzesek = Object.entries(f?.bejegyzesek ?? {});
    const kulcs = JSON.stringify([sorok, bejegyzesek]);
    if (kulcs === p.ertekek) return;
    p.ertekek = kulcs;
    p.lista.replaceChildren(...sorok.flatMap(([nev, ertek]) => {
      const dt = document.createElement('dt'), dd = document.createElement('dd');
      dt.textContent = nev;
      dd.textContent = typeof ertek === 'number' ? ertek.toLocaleString(document.documentElement.lang) : ertek;
      return [dt, dd];
    }));
    p.bejegyzesek.replaceChildren(...bejegyzesek.map(([nev, ertek]) => {
      const e = document.createElement('span');
      e.append(nev + ' ', Object.assign(document.createElement('b'), { textContent: ertek }));
      return e;
    }));
  }

  // At the page's frame rate while shown.
  function rajz() {
    kocka = 0;
    if (nezet.hidden) return;
    const uj = futas()?.ablakok ?? null;
    if (uj !== ablakok) {
      ablakok = uj;
      elrendezendo = true;
      feliratok();
    }
    if (elrendezendo) {
      elrendezes();
      ujKep = true;
    }
    for (const p of panelek) {
      if (p.lista) {
        ertekek(p);
        continue;
      }
      const t = terulet(p.nev), rajzlap = p.vaszon.getContext('2d');
      if (!t || !p.lepes || !ujKep) continue;
      rajzlap.imageSmoothingEnabled = false;
      rajzlap.drawImage(vaszon, t.x, t.y, t.szel, t.mag, 0, 0, t.szel * p.lepes, t.mag * p.lepes);
    }
    ujKep = false;
    kocka = requestAnimationFrame(rajz);
  }

  function mutatas(lathato) {
    if (lathato === !nezet.hidden) return;
    nezet.hidden = !lathato;
    document.body.classList.toggle('nagy-mod', lathato);
    gomb.setAttribute('aria-pressed', String(lathato));
    window.dispatchEvent(new Event('resize'));  // the page's layout around it changed
    elrendezendo = true;
    if (lathato && !kocka) kocka = requestAnimationFrame(rajz);
  }

  gomb.addEventListener('click', () => mutatas(nezet.hidden));
  // F2 there and back, Escape back: keys the program never takes.
  document.addEventListener('keydown', (e) => {
    if (e.key === 'F2' || (e.key === 'Escape' && !nezet.hidden)) {
      e.preventDefault();
      mutatas(e.key === 'F2' && nezet.hidden);
    }
  });
  window.addEventListener('resize', () => { elrendezendo = true; });
  window.addEventListener('nyelvvaltas', () => {
    feliratok();
    for (const p of panelek) p.ertekek = '';
  });

  // The view drawn whole onto one canvas Cel (its size in device pixels), for a recording: each panel where the
  // page shows it, the captions and the values as text.
  function kompozit(cel) {
    const r = cel.getContext('2d'), alap = nezet.getBoundingClientRect(), arany = cel.width / alap.width;
    r.imageSmoothingEnabled = false;
    r.fillStyle = '#202020';
    r.fillRect(0, 0, cel.width, cel.height);
    const hely = (e) => {
      const d = e.getBoundingClientRect();
      return [(d.left - alap.left) * arany, (d.top - alap.top) * arany, d.width * arany, d.height * arany];
    };
    const szoveg = (e, szin) => {
      const [x, y, , h] = hely(e), stilus = getComputedStyle(e);
      r.font = `${parseFloat(stilus.fontSize) * arany}px sans-serif`;
      r.fillStyle = szin;
      r.textBaseline = 'middle';
      r.fillText(e.textContent, x, y + h / 2);
    };
    for (const p of panelek) {
      const [x, y, w, h] = hely(p.abra);
      r.fillStyle = '#000';
      r.fillRect(x, y, w, h);
      szoveg(p.felirat, '#fff');
      if (p.vaszon) r.drawImage(p.vaszon, ...hely(p.vaszon));
      else for (const e of [...p.lista.children, ...p.bejegyzesek.children]) szoveg(e, e.tagName === 'DT' ? '#aaa' : '#fff');
    }
  }

  return {
    mutatas, lathato: () => !nezet.hidden, kompozit, meret: () => nezet.getBoundingClientRect(),
    valtozott: () => { ujKep = true; },
  };
}
