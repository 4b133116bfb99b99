# The web page in a real headless browser: runs typed into the page give the native program's logs and pictures,
# a link replays a run, keys reach a quiet run in time, the speed keys set the pace, the one-file page opens from
# disk, and markup from a file or the address stays text.
# Usage: bongeszo_teszt.py <native vadonles> <build-web folder> [screenshot file]
import functools
import http.server
import pathlib
import re
import struct
import subprocess
import sys
import tempfile
import threading
import time
import zlib

from selenium import webdriver
from selenium.webdriver.chrome.service import Service
from selenium.webdriver.common.action_chains import ActionChains
from selenium.webdriver.common.by import By

NATIV = pathlib.Path(sys.argv[1]).resolve()
WEB = pathlib.Path(sys.argv[2]).resolve()
KEPERNYOKEP = sys.argv[3] if len(sys.argv) > 3 else None
ADATOK = pathlib.Path(__file__).resolve().parents[2] / "data"
MUNKA = pathlib.Path(tempfile.mkdtemp(prefix="vadonles_web_"))
ORA_SOROK = re.compile(rb"^(Kezdesi ido|Veg-ido|Ossz futasi ido):.*$", re.M)

# Three runs, as entries and the keys after the dialog: step keys then V, normal mode and quiet mode to the end state.
LEPESEK = ("20 20 40 150 0.3 0.05 0.5 0.0625", "x" * 30 + "V")
NORMAL = ("10 12 15 40 0.5 0.1 0.5 0.05", "n")
CSENDES = ("20 25 40 200 0.5 0.15 0.4 0.05", "c")


def hiba(uzenet):
    raise SystemExit(f"FAIL: {uzenet}")


def nev(futas):
    n, m = futas[0].split()[:2]
    return f"Ragadozas_{n}x{m}"


def nativ_futas(futas):
    mappa = MUNKA / ("nativ_" + nev(futas))
    mappa.mkdir()
    for f in ADATOK.iterdir():
        (mappa / f.name).write_bytes(f.read_bytes())
    bemenet = "x\nx\n" + "\n".join(futas[0].split()) + "\n" + futas[1] + "\n" * 3
    subprocess.run([NATIV], input=bemenet.encode(), cwd=mappa, stdout=subprocess.DEVNULL, check=True, timeout=120,
                   env={"PATH": "/usr/bin:/bin"})
    return mappa


def png_olvasas(ut):
    """The palette and the colour indices of an 8-bit palette PNG, rows unfiltered."""
    adat = ut.read_bytes()
    hely, idat, paletta = 8, b"", None
    while hely < len(adat):
        hossz, tipus = struct.unpack(">I4s", adat[hely:hely + 8])
        tartalom = adat[hely + 8:hely + 8 + hossz]
        if tipus == b"IHDR":
            szel, mag, melyseg, szintipus = struct.unpack(">IIBB", tartalom[:10])
            if (melyseg, szintipus) != (8, 3):
                hiba(f"{ut.name} is not an 8-bit palette picture")
        elif tipus == b"PLTE":
            paletta = tartalom
        elif tipus == b"IDAT":
            idat += tartalom
        hely += 12 + hossz
    nyers, sorok, elozo = zlib.decompress(idat), [], bytearray(szel)
    for y in range(mag):
        szuro, sor = nyers[y * (szel + 1)], bytearray(nyers[y * (szel + 1) + 1:(y + 1) * (szel + 1)])
        for x in range(szel):
            a, b = sor[x - 1] if x else 0, elozo[x]
            c = elozo[x - 1] if x else 0
            p = a + b - c
            elore = a if abs(p - a) <= abs(p - b) and abs(p - a) <= abs(p - c) else b if abs(p - b) <= abs(p - c) else c
            sor[x] = (sor[x] + (0, a, b, (a + b) // 2, elore)[szuro]) & 255
        sorok.append(bytes(sor))
        elozo = sor
    return paletta, b"".join(sorok)


class Kiszolgalo(http.server.SimpleHTTPRequestHandler):
    def log_message(self, *_):
        pass


class Oldal:
    def __init__(self):
        beallitas = webdriver.ChromeOptions()
        beallitas.binary_location = "/usr/bin/chromium"
        for a in ("--headless=new", "--no-sandbox", "--disable-gpu", "--window-size=1700,1000"):
            beallitas.add_argument(a)
        self.d = webdriver.Chrome(service=Service("/usr/bin/chromedriver"), options=beallitas)

    def megnyitas(self, cim):
        self.d.get(cim)
        self.var(lambda: "Lapozhatunk?" in self.konzol(), "the help page")

    def konzol(self):
        return self.d.execute_script("return document.getElementById('konzol').innerText")

    def szoveg(self, azonosito):
        return self.d.execute_script(f"return document.getElementById('{azonosito}').innerText")

    def gepeles(self, szoveg):
        ActionChains(self.d).send_keys(szoveg).perform()

    def var(self, feltetel, mire, ido=30):
        vege = time.monotonic() + ido
        while time.monotonic() < vege:
            if feltetel():
                return
            time.sleep(0.02)
        hiba(f"the page never showed {mire}; console:\n{self.konzol()}")

    def bejegyzesek(self, futas):
        self.gepeles("xx")
        self.var(lambda: "mérete? [1-250]" in self.konzol(), "the dialog")
        self.gepeles("\n".join(futas[0].split()) + "\n")

    def vegig(self, futas):
        """Keys after the dialog, then whatever the run still waits for, to the program's end."""
        self.var(lambda: "Zsákmány halálozási" in self.konzol() and self.d.find_element(By.ID, "vaszon").is_displayed(),
                 "the canvas")
        self.gepeles(futas[1])
        if futas[1] in "nc":
            self.var(lambda: "végállapotba jutott" in self.konzol(), "the end state", 120)
            self.gepeles("\nx")  # the end-state message, then the last look at the graphs
        self.var(lambda: "összefoglalása" in self.konzol(), "the summary")
        self.gepeles("x")
        self.var(lambda: self.d.find_element(By.ID, "vege").is_displayed(), "the end of the program")
        vege = self.szoveg("vege")
        if "kilépési kód: 0" not in vege or "Itt a vége fuss el véle!!!!" not in vege:
            hiba(f"the end shown: {vege}")

    def letoltes(self, fajlnev, mappa):
        mappa.mkdir(exist_ok=True)
        self.d.execute_cdp_cmd("Browser.setDownloadBehavior", {"behavior": "allow", "downloadPath": str(mappa)})
        self.var(lambda: fajlnev in self.szoveg("fajlok"), f"the link to {fajlnev}")
        self.d.find_element(By.LINK_TEXT, fajlnev).click()
        cel = mappa / fajlnev
        vege = time.monotonic() + 10
        while not cel.exists() and time.monotonic() < vege:
            time.sleep(0.05)
        if not cel.exists():
            hiba(f"{fajlnev} was not downloaded")
        return cel


def osszevetes(oldal, futas, nativ, hova):
    naplo = oldal.letoltes(nev(futas) + ".csv", hova)
    if ORA_SOROK.sub(b"", naplo.read_bytes()) != ORA_SOROK.sub(b"", (nativ / naplo.name).read_bytes()):
        hiba(f"{naplo.name} of the page differs from the native log")
    kep = oldal.letoltes(nev(futas) + ".png", hova)
    if png_olvasas(kep) != png_olvasas(nativ / kep.name):
        hiba(f"{kep.name} of the page differs from the native picture")


def meres(oldal, kulcs):
    """Types a speed key; the time it was typed and the T of the change line it gives."""
    elotte = oldal.konzol().count("Sebességváltás")
    t = time.monotonic()
    oldal.gepeles(kulcs)
    oldal.var(lambda: oldal.konzol().count("Sebességváltás") > elotte, "a speed change line", 5)
    return t, int(re.findall(r"Sebességváltás: \d+ időegység/mp \((\d+),", oldal.konzol())[-1])


def main():
    nativok = {f: nativ_futas(f) for f in (LEPESEK, NORMAL, CSENDES)}
    kiszolgalo = http.server.ThreadingHTTPServer(("127.0.0.1", 0), functools.partial(Kiszolgalo, directory=WEB / "oldal"))
    threading.Thread(target=kiszolgalo.serve_forever, daemon=True).start()
    cim = f"http://127.0.0.1:{kiszolgalo.server_address[1]}/"
    oldal = Oldal()
    try:
        # Typed runs, compared with the native ones; the normal run's link is kept for the replay.
        for futas in (LEPESEK, NORMAL):
            oldal.megnyitas(cim)
            oldal.bejegyzesek(futas)
            oldal.vegig(futas)
            osszevetes(oldal, futas, nativok[futas], MUNKA / ("web_" + futas[1][:1]))
        link = oldal.szoveg("futas-link")
        vart = cim + "?N=10&M=12&Ra0=15&Zs0=40&RaSz=0.5&RaH=0.1&ZsSz=0.5&ZsH=0.05&mod=n"
        if link != vart:
            hiba(f"the link to the run: {link}")

        # The replay link: the page turns the pages and types the entries; the run has the typed run's log.
        oldal.d.get(link)
        oldal.var(lambda: "végállapotba jutott" in oldal.konzol(), "the replayed run's end state")
        oldal.gepeles("\nx")
        oldal.var(lambda: "összefoglalása" in oldal.konzol(), "the replayed run's summary")
        oldal.gepeles("x")
        oldal.var(lambda: oldal.d.find_element(By.ID, "vege").is_displayed(), "the end of the replayed run")
        visszajatszott = oldal.letoltes("Ragadozas_10x12.csv", MUNKA / "visszajatszas").read_bytes()
        if ORA_SOROK.sub(b"", visszajatszott) != ORA_SOROK.sub(b"", (nativok[NORMAL] / "Ragadozas_10x12.csv").read_bytes()):
            hiba("the replayed run's log differs from the typed run's")

        # A key stops a long quiet run of 250 x 250 within half a second.
        oldal.d.get(cim)
        oldal.var(lambda: "Lapozhatunk?" in oldal.konzol(), "the help page")
        oldal.bejegyzesek(("250 250 3000 30000 0.5 0.1 0.5 0.05", ""))
        oldal.var(lambda: oldal.d.find_element(By.ID, "vaszon").is_displayed(), "the canvas")
        oldal.gepeles("c")
        time.sleep(2)
        kezdet = time.monotonic()
        oldal.gepeles("V")
        oldal.var(lambda: "összefoglalása" in oldal.konzol() or "Vege (" in oldal.konzol(), "the end of the quiet run", 5)
        kesedelem = time.monotonic() - kezdet
        if kesedelem > 0.5:
            hiba(f"the end key reached the quiet run after {kesedelem:.2f} s")

        # The speed keys, in a new run started without a reload (the page asks first, since a run is going): each
        # pace is what its change line says, within what a busy machine allows.
        oldal.d.find_element(By.ID, "uj").click()
        oldal.d.switch_to.alert.accept()
        oldal.var(lambda: "Lapozhatunk?" in oldal.konzol(), "the help page of a new run")
        oldal.bejegyzesek(("250 250 3000 30000 0.5 0.1 0.5 0.05", ""))
        oldal.var(lambda: oldal.d.find_element(By.ID, "vaszon").is_displayed(), "the canvas")
        oldal.gepeles("n")
        pontok = [meres(oldal, k) for k in "-" + "+" + "+"]
        time.sleep(1)
        pontok.append(meres(oldal, "-"))
        if KEPERNYOKEP:
            oldal.d.save_screenshot(KEPERNYOKEP)
        for (t0, T0), (t1, T1), vart in zip(pontok, pontok[1:], (30000, 60000, 120000)):
            sebesseg = (T1 - T0) / (t1 - t0)
            if not 0.5 * vart <= sebesseg <= 1.2 * vart:
                hiba(f"{sebesseg:.0f} time units a second at a pace of {vart}")
        oldal.gepeles("V")
        oldal.var(lambda: "összefoglalása" in oldal.konzol(), "the summary")
        oldal.gepeles("x")
        oldal.var(lambda: oldal.d.find_element(By.ID, "vege").is_displayed(), "the end of the program")

        # Markup in a help text loaded from a file, and in the address, shows as characters and runs nothing.
        markup = '<img src=x onerror="window.betores=1"><b>vastag</b>'
        sajat = MUNKA / "sajat.hlp"
        sajat.write_text("Saját tájékoztató " + markup + "\n", encoding="utf-8")
        oldal.d.find_element(By.ID, "sajat-hlp").send_keys(str(sajat))
        oldal.var(lambda: "Saját tájékoztató " + markup in oldal.konzol(), "the loaded help text as characters")
        oldal.d.get(cim + "?N=" + markup.replace('"', "%22").replace(" ", "%20") + "&M=12")
        oldal.var(lambda: "értéke nem fogadható el" in oldal.szoveg("allapot"), "the link's entry refused")
        if markup[:35] not in oldal.konzol().replace("\n", ""):
            hiba("the address's markup does not show as characters")
        for kod in ("return window.betores", "return document.querySelectorAll('body img, #konzol b').length"):
            if oldal.d.execute_script(kod):
                hiba(f"markup ran or became elements: {kod}")

        # The one-file page from disk: the quiet run, compared with the native one.
        oldal.d.get((WEB / "vadonles.html").as_uri())
        oldal.var(lambda: "Lapozhatunk?" in oldal.konzol(), "the one-file page's help page")
        oldal.bejegyzesek(CSENDES)
        oldal.vegig(CSENDES)
        osszevetes(oldal, CSENDES, nativok[CSENDES], MUNKA / "web_egy")
    finally:
        oldal.d.quit()
        kiszolgalo.shutdown()
    print("web: every check passed")


main()
