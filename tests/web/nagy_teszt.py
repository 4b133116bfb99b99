# The run view's tools for a classroom, in headless Chromium, during a real run of a 60 x 80 territory: the big view's
# panels are the canvas's regions scaled by whole numbers with readable captions, on a laptop, a projector and a
# phone; "Picture now" is the canvas at that moment in the program's picture form; bright colours change the screen
# and not the picture; a recording is a WebM the browser plays.
# Usage: nagy_teszt.py <build-web folder> <folder for the screenshots>
import base64
import pathlib
import sys
import time

from selenium.webdriver.common.by import By
from selenium.webdriver.common.keys import Keys

from bongeszo import JEL_DOBOZ, Oldal, hiba, kiszolgalas, png_sorok

WEB = pathlib.Path(sys.argv[1]).resolve()
KEPEK = pathlib.Path(sys.argv[2]).resolve()

FUTAS = ("60 80 300 2000 0.3 0.05 0.5 0.0625", "N")
PALETTA = (0x000000, 0x0000AA, 0x00AA00, 0x00AAAA, 0xAA0000, 0xAA00AA, 0xAA5500, 0xAAAAAA,
           0x555555, 0x5555FF, 0x55FF55, 0x55FFFF, 0xFF5555, 0xFF55FF, 0xFFFF55, 0xFFFFFF)
FAL = 0x0000AA  # the territory's wall ring

# Each canvas panel against the same region of the exact canvas (its figure's data-terulet), read in one go: its
# scale, its width in CSS pixels, the pixels that differ from the region scaled by the scale, and the colours of the
# region's outer ring.
PANELEK = """
const v = document.getElementById('vaszon'), forras = v.getContext('2d').getImageData(0, 0, v.width, v.height).data;
const ki = {};
for (const abra of document.querySelectorAll('#nagy figure')) {
  const c = abra.querySelector('canvas'), a = JSON.parse(abra.dataset.terulet || 'null');
  const felirat = parseFloat(getComputedStyle(abra.querySelector('figcaption')).fontSize);
  const d = abra.getBoundingClientRect();
  const sajat = {felirat, doboz: [d.left, d.top, d.right, d.bottom]};
  ki[abra.dataset.ablak] = sajat;
  if (!c) continue;
  const k = c.width / a.szel, p = c.getContext('2d').getImageData(0, 0, c.width, c.height).data;
  let hibak = 0;
  const gyuru = new Set();
  for (let y = 0; y < c.height; ++y) for (let x = 0; x < c.width; ++x) {
    const fx = a.x + Math.floor(x / k), fy = a.y + Math.floor(y / k), i = (y * c.width + x) * 4, j = (fy * v.width + fx) * 4;
    if (p[i] !== forras[j] || p[i + 1] !== forras[j + 1] || p[i + 2] !== forras[j + 2]) ++hibak;
    const gx = Math.floor(x / k), gy = Math.floor(y / k);
    if (gx === 0 || gy === 0 || gx === a.szel - 1 || gy === a.mag - 1) gyuru.add(p[i] << 16 | p[i + 1] << 8 | p[i + 2]);
  }
  Object.assign(sajat, {k, magK: c.height / a.mag, css: c.getBoundingClientRect().width, hibak, gyuru: [...gyuru]});
}
return ki;
"""

VASZON = """
const v = document.getElementById('vaszon'), a = v.getContext('2d').getImageData(0, 0, v.width, v.height).data;
const ki = new Uint8Array(v.width * v.height * 3);
for (let i = 0, j = 0; i < a.length; i += 4) { ki[j++] = a[i]; ki[j++] = a[i + 1]; ki[j++] = a[i + 2]; }
let s = ''; for (let i = 0; i < ki.length; i += 0x8000) s += String.fromCharCode(...ki.subarray(i, i + 0x8000));
return [v.width, v.height, btoa(s)];
"""

LETOLTES = """
const kesz = arguments[arguments.length - 1], a = document.querySelectorAll(arguments[0])[0];
fetch(a.href).then((r) => r.arrayBuffer()).then((b) => {
  const t = new Uint8Array(b); let s = '';
  for (let i = 0; i < t.length; i += 0x8000) s += String.fromCharCode(...t.subarray(i, i + 0x8000));
  kesz([a.download, btoa(s)]);
});
"""

LEJATSZAS = """
const kesz = arguments[arguments.length - 1], v = document.createElement('video');
v.muted = true;
v.onerror = () => kesz('error ' + (v.error && v.error.code));
v.onloadedmetadata = () => {
  if (Number.isFinite(v.duration) && v.duration > 0) { kesz(v.duration); return; }
  v.ondurationchange = () => Number.isFinite(v.duration) && kesz(v.duration);
  v.currentTime = 1e9;  // a recording's length is known once the end is sought
};
v.src = arguments[0];
"""


def meret(oldal, szel, mag, arany, erintes=False):
    oldal.d.execute_cdp_cmd("Emulation.setDeviceMetricsOverride",
                            {"width": szel, "height": mag, "deviceScaleFactor": arany, "mobile": erintes})
    oldal.d.execute_cdp_cmd("Emulation.setTouchEmulationEnabled", {"enabled": erintes, "maxTouchPoints": 5})


def js(oldal, kod, *argumentumok):
    return oldal.d.execute_script(kod, *argumentumok)


def vaszon_keppontjai(oldal):
    """The canvas's pixels as 0xRRGGBB numbers by row, the turning mark's box left out."""
    szel, mag, adat = js(oldal, VASZON)
    b = base64.b64decode(adat)
    x0, x1, y0, y1 = JEL_DOBOZ
    return [[0 if x0 <= x <= x1 and y0 <= y <= y1 else b[(y * szel + x) * 3] << 16 | b[(y * szel + x) * 3 + 1] << 8 |
             b[(y * szel + x) * 3 + 2] for x in range(szel)] for y in range(mag)]


def letoltott(oldal, valaszto, db):
    """The newest of the files offered by Valaszto, once there are Db of them: its name and bytes."""
    oldal.var(lambda: js(oldal, f"return document.querySelectorAll('{valaszto}').length") >= db, valaszto)
    nev, adat = oldal.d.execute_async_script(LETOLTES, valaszto)
    return nev, base64.b64decode(adat)


def kep_most(oldal, db):
    """"Picture now", pressed for the Db-th time: the picture's pixels as 0xRRGGBB by row, the mark's box left out."""
    oldal.d.find_element(By.ID, "kep-most").click()
    nev, adat = letoltott(oldal, "a[data-kep-most]", db)
    szel, mag, bpp, paletta, sorok = png_sorok(adat)
    if (szel, mag, bpp) != (800, 600, 1) or paletta != b"".join(s.to_bytes(3, "big") for s in PALETTA):
        hiba(f"Picture now {nev}: {szel} x {mag}, {bpp} bytes a pixel, palette {paletta and paletta.hex()}")
    if not nev.startswith("Ragadozas_60x80_T") or not nev.endswith(".png"):
        hiba(f"Picture now's name: {nev}")
    x0, x1, y0, y1 = JEL_DOBOZ
    return [[0 if x0 <= x <= x1 and y0 <= y <= y1 else PALETTA[i] for x, i in enumerate(sor)] for y, sor in enumerate(sorok)]


def panelek(oldal, felirat, legalabb, fal=FAL):
    """The big view against the canvas: whole scales, equal pixels, the territory's wall ring around its panel,
    captions of 18 CSS pixels or more, the wall ring of colour Fal, the territory at least Legalabb CSS pixels wide, every panel in the window's
    width."""
    ki = js(oldal, PANELEK)
    szel = js(oldal, "return document.documentElement.clientWidth")
    for nev, p in ki.items():
        if p["felirat"] < 18:
            hiba(f"{felirat}: the caption of {nev} is {p['felirat']} CSS px")
        if p["doboz"][0] < 0 or p["doboz"][2] > szel + 0.5:
            hiba(f"{felirat}: the panel {nev} lies outside the window's width: {p['doboz']}")
        if "k" in p and (p["k"] != int(p["k"]) or p["k"] < 1 or p["magK"] != p["k"] or p["hibak"]):
            hiba(f"{felirat}: the panel {nev} is not its region scaled by a whole number: {p}")
    t = ki["terulet"]
    if t["css"] < legalabb or t["gyuru"] != [fal]:
        hiba(f"{felirat}: the territory's panel is {t['css']} CSS px wide, its outer ring of colours {t['gyuru']}")
    return ki


def felvetel(oldal, db):
    """Record for a while of running, stopped; the Db-th recording is a WebM the browser plays for a while."""
    gomb = oldal.d.find_element(By.ID, "felvetel")
    gomb.click()
    if gomb.get_attribute("aria-pressed") != "true":
        hiba("the Record button does not show that it records")
    oldal.gepeles("N")
    time.sleep(2)
    oldal.gepeles("L")
    gomb.click()
    nev, adat = letoltott(oldal, "a[data-felvetel]", db)
    if not nev.endswith(".webm") or len(adat) < 1000 or not adat.startswith(b"\x1a\x45\xdf\xa3"):
        hiba(f"the recording {nev} ({len(adat)} bytes) is not a WebM")
    href = js(oldal, "return document.querySelectorAll('a[data-felvetel]')[0].href")
    hossz = oldal.d.execute_async_script(LEJATSZAS, href)
    if not isinstance(hossz, (int, float)) or hossz <= 0:
        hiba(f"the recording {nev} does not play: {hossz}")
    time.sleep(0.5)


def main():
    KEPEK.mkdir(parents=True, exist_ok=True)
    kiszolgalo, cim = kiszolgalas(WEB / "oldal")
    oldal = Oldal()
    oldal.d.set_script_timeout(30)
    try:
        meret(oldal, 1366, 768, 1)
        oldal.megnyitas(cim)
        oldal.bejegyzesek(FUTAS)
        oldal.vaszon()
        oldal.gepeles("N")
        time.sleep(3)
        oldal.gepeles("L")  # step mode: the screen holds still between keys
        time.sleep(0.5)

        # The big view by its key, and back by Escape; then by its button.
        oldal.gepeles(Keys.F2)
        oldal.var(lambda: js(oldal, "return !document.getElementById('nagy').hidden"), "the big view by F2")
        oldal.gepeles(Keys.ESCAPE)
        oldal.var(lambda: js(oldal, "return document.getElementById('nagy').hidden"), "the exact screen by Escape")
        oldal.d.find_element(By.ID, "nagy-nezet").click()
        time.sleep(0.5)
        panelek(oldal, "1366 x 768", 400)
        oldal.d.save_screenshot(str(KEPEK / "nagy_1366x768.png"))

        # Picture now: the canvas at that moment; bright colours change the screen and the big view, not the picture.
        elso = kep_most(oldal, 1)
        if elso != vaszon_keppontjai(oldal):
            hiba("Picture now differs from the canvas")
        oldal.d.find_element(By.ID, "elenk-szinek").click()
        time.sleep(0.3)
        elenk = vaszon_keppontjai(oldal)
        szinek = {p for sor in elenk for p in sor}
        if elenk == elso or szinek & {0xAA0000, 0x0000AA}:
            hiba(f"bright colours left the dark ones on the canvas: {sorted(map(hex, szinek))}")
        panelek(oldal, "1366 x 768, bright", 400, 0x5555FF)
        if kep_most(oldal, 2) != elso:
            hiba("with bright colours Picture now differs from the program's colours")
        oldal.d.find_element(By.ID, "elenk-szinek").click()
        time.sleep(0.3)
        if vaszon_keppontjai(oldal) != elso:
            hiba("bright colours switched off did not give the program's colours back")

        # Recordings of the big view and of the canvas.
        felvetel(oldal, 1)
        oldal.d.find_element(By.ID, "nagy-nezet").click()
        felvetel(oldal, 2)
        oldal.d.find_element(By.ID, "nagy-nezet").click()

        # The projector and the phone.
        for szel, mag, arany, erintes, legalabb, kep in ((1920, 1080, 1, False, 400, "nagy_1920x1080.png"),
                                                          (390, 844, 3, True, 300, "nagy_telefon.png"),
                                                          (844, 390, 3, True, 200, "nagy_telefon_fekvo.png")):
            felirat = f"{szel} x {mag}"
            meret(oldal, szel, mag, arany, erintes)
            time.sleep(0.8)
            panelek(oldal, felirat, legalabb)
            for azonosito in ("nagy-nezet", "elenk-szinek", "kep-most", "felvetel") if erintes else ():
                d = oldal.d.find_element(By.ID, azonosito).rect
                if d["width"] < 44 or d["height"] < 44:
                    hiba(f"{felirat}: #{azonosito} is {d['width']} x {d['height']} CSS px")
            if kep:
                oldal.d.save_screenshot(str(KEPEK / kep))
    finally:
        oldal.d.quit()
        kiszolgalo.shutdown()
    print(f"web: the big view, bright colours, Picture now and Record passed; screenshots in {KEPEK}")


main()
