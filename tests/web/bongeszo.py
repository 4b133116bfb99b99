# Driving the web page in headless Chromium, shared by the browser test and the speed benchmark: the page served
# on 127.0.0.1, typed into, read and downloaded from; the native program run on the same entries.
import functools
import http.server
import pathlib
import re
import struct
import subprocess
import sys
import threading
import time
import zlib

from selenium import webdriver
from selenium.webdriver.chrome.service import Service
from selenium.webdriver.common.action_chains import ActionChains
from selenium.webdriver.common.by import By

ADATOK = pathlib.Path(__file__).resolve().parents[2] / "data"
PO = ADATOK.parent / "po"
# The run log's clock lines, which differ between any two runs.
ORA_SOROK = re.compile(rb"^(Kezdesi ido|Veg-ido|Ossz futasi ido):.*$", re.M)


def hiba(uzenet):
    raise SystemExit(f"FAIL: {uzenet}")


def nev(futas):
    n, m = futas[0].split()[:2]
    return f"Ragadozas_{n}x{m}"


def nativ_futas(nativ, futas, munka, nyitva=False):
    """The native program on piped input in a folder of its own, which it returns. Nyitva: the input stays open
    until the end state, as a person's keyboard would, so that no blank keys come from the end of the input."""
    mappa = munka / ("nativ_" + nev(futas))
    mappa.mkdir()
    for f in ADATOK.iterdir():
        (mappa / f.name).write_bytes(f.read_bytes())
    bemenet, vege = "x\nx\n" + "\n".join(futas[0].split()) + "\n" + futas[1], "\n" * 3
    with open(mappa / "ki", "wb") as ki:
        program = subprocess.Popen([nativ], stdin=subprocess.PIPE, stdout=ki, cwd=mappa, env={"PATH": "/usr/bin:/bin"})
        program.stdin.write((bemenet if nyitva else bemenet + vege).encode())
        program.stdin.flush()
        hatarido = time.monotonic() + 300
        while nyitva and "végállapotba".encode() not in (mappa / "ki").read_bytes():
            if program.poll() is not None or time.monotonic() > hatarido:
                program.kill()
                hiba(f"the native run of {futas[0]} never reached its end state")
            time.sleep(0.05)
        program.stdin.write(vege.encode() if nyitva else b"")
        program.stdin.close()
        if program.wait(timeout=300) != 0:
            hiba(f"the native run of {futas[0]} ended with {program.returncode}")
    return mappa


BAJT_PER_KEPPONT = {(8, 3): 1, (8, 2): 3, (8, 6): 4}  # by bit depth and colour type: palette, RGB, RGBA


def png_sorok(adat):
    """The width, the height, the bytes per pixel, the palette (or None) and the unfiltered rows of an 8-bit PNG."""
    hely, idat, paletta = 8, b"", None
    while hely < len(adat):
        hossz, tipus = struct.unpack(">I4s", adat[hely:hely + 8])
        tartalom = adat[hely + 8:hely + 8 + hossz]
        if tipus == b"IHDR":
            szel, mag, melyseg, szintipus = struct.unpack(">IIBB", tartalom[:10])
            bpp = BAJT_PER_KEPPONT.get((melyseg, szintipus))
            if not bpp or tartalom[12]:
                hiba(f"a picture of bit depth {melyseg}, colour type {szintipus}, interlace {tartalom[12]}")
        elif tipus == b"PLTE":
            paletta = tartalom
        elif tipus == b"IDAT":
            idat += tartalom
        hely += 12 + hossz
    sorhossz = szel * bpp
    nyers, sorok, elozo = zlib.decompress(idat), [], bytearray(sorhossz)
    for y in range(mag):
        szuro, sor = nyers[y * (sorhossz + 1)], bytearray(nyers[y * (sorhossz + 1) + 1:(y + 1) * (sorhossz + 1)])
        for x in range(sorhossz):
            a, b = sor[x - bpp] if x >= bpp else 0, elozo[x]
            c = elozo[x - bpp] if x >= bpp else 0
            p = a + b - c
            elore = a if abs(p - a) <= abs(p - b) and abs(p - a) <= abs(p - c) else b if abs(p - b) <= abs(p - c) else c
            sor[x] = (sor[x] + (0, a, b, (a + b) // 2, elore)[szuro]) & 255
        sorok.append(bytes(sor))
        elozo = sor
    return szel, mag, bpp, paletta, sorok


# The box of the turning mark that a step-mode key wait shows on an 800 x 600 screen (columns, rows; ends included).
JEL_DOBOZ = (787, 791, 4, 10)


def png_olvasas(ut):
    """The palette and the colour indices of an 8-bit palette PNG, rows unfiltered, with the turning mark's box
    blanked: the mark turns every 100 ms for as long as a key wait lasts, so it shows how long the wait took (a tap
    under load, a pipe at once), not the run."""
    _, _, bpp, paletta, sorok = png_sorok(ut.read_bytes())
    if bpp != 1:
        hiba(f"{ut.name} is not an 8-bit palette picture")
    sorok = [bytearray(s) for s in sorok]
    x0, x1, y0, y1 = JEL_DOBOZ
    for sor in sorok[y0:y1 + 1]:
        sor[x0:x1 + 1] = bytes(x1 - x0 + 1)
    return paletta, b"".join(sorok)


@functools.cache
def katalogus(nyelv):
    """The translations of a language as the page is built with them: untranslated and fuzzy entries left out."""
    if not (PO / f"{nyelv}.po").exists():
        return {}
    sys.path.insert(0, str(PO))
    sys.dont_write_bytecode = True
    from katalogus import forditasok
    return {magyar: b.forditas for magyar, b in forditasok(PO)[nyelv].bejegyzesek.items()}


class Csendes(http.server.SimpleHTTPRequestHandler):
    def log_message(self, *_):
        pass


class Kiszolgalo(http.server.ThreadingHTTPServer):
    def handle_error(self, request, client_address):
        # A page left, or a worker stopped, while a file was on its way breaks the connection: no fault of the page.
        if not isinstance(sys.exc_info()[1], ConnectionError):
            super().handle_error(request, client_address)


def kiszolgalas(mappa):
    """Serves the folder on a free port of 127.0.0.1 from a thread; the server and its address."""
    kiszolgalo = Kiszolgalo(("127.0.0.1", 0), functools.partial(Csendes, directory=mappa))
    threading.Thread(target=kiszolgalo.serve_forever, daemon=True).start()
    return kiszolgalo, f"http://127.0.0.1:{kiszolgalo.server_address[1]}/"


class Oldal:
    def __init__(self, nyelv="hu"):
        """A browser whose preferred language is Nyelv (a page without nyelv= in its address takes it)."""
        beallitas = webdriver.ChromeOptions()
        beallitas.binary_location = "/usr/bin/chromium"
        for a in ("--headless=new", "--no-sandbox", "--disable-gpu", "--window-size=1700,1000"):
            beallitas.add_argument(a)
        beallitas.add_experimental_option("prefs", {"intl.accept_languages": nyelv})
        self.d = webdriver.Chrome(service=Service("/usr/bin/chromedriver"), options=beallitas)

    def megnyitas(self, cim):
        self.d.get(cim)
        lapozas = self.T("Lapozhatunk?")
        self.var(lambda: lapozas in self.konzol(), "the help page")

    def nyelv(self):
        return self.d.execute_script("return document.documentElement.lang")

    def T(self, szoveg):
        """A text of the program or the page in the page's language."""
        return katalogus(self.nyelv()).get(szoveg) or szoveg

    def fajlnev(self, adatfajl):
        """A data file's name in the page's language, as the program reads it: vadonles.en.hlp in English."""
        nyelv, ut = self.nyelv(), pathlib.Path(adatfajl)
        return adatfajl if nyelv == "hu" else f"{ut.stem}.{nyelv}{ut.suffix}"

    def elso_sor(self, adatfajl):
        """The first line of a data file in the page's language."""
        return (ADATOK / self.fajlnev(adatfajl)).read_bytes().decode("cp852").splitlines()[0]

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
        """Turns the pages of the help text of the page's language (19 lines a page) at once, as a person typing ahead
        would, then types the entries. (Waiting for each page to change would take a page still being drawn for the
        next one, and type a key too many into the dialog.)"""
        self.gepeles("x" * -(-len((ADATOK / self.fajlnev("vadonles.hlp")).read_bytes().splitlines()) // 19))
        kerdes = self.T("A territórium függôleges mérete? [1-") + "250]"
        self.var(lambda: kerdes in self.konzol(), "the dialog")
        self.gepeles("\n".join(futas[0].split()) + "\n")

    def vaszon(self):
        """Waits until the dialog is done and the canvas shows the run."""
        kerdes = self.T("Zsákmány halálozási valószínűsége? [0..1]")
        self.var(lambda: kerdes in self.konzol() and self.d.find_element(By.ID, "vaszon").is_displayed(), "the canvas")

    def vegig(self, futas):
        """Keys after the dialog, then whatever the run still waits for, to the program's end."""
        self.vaszon()
        self.gepeles(futas[1])
        self.befejezes(futas[1] in "nc")

    def befejezes(self, vegallapot):
        """What a run still waits for once it reached its end state (if so) or was ended, to the program's end."""
        if vegallapot:
            jel = self.T("A szimuláció végállapotba jutott!")
            self.var(lambda: jel in self.konzol(), "the end state", 120)
            self.gepeles("\nx")  # the end-state message, then the last look at the graphs
        osszegzes = self.elso_sor("vadonles.sum")
        self.var(lambda: osszegzes in self.konzol(), "the summary")
        self.gepeles("x")
        self.var(lambda: self.d.find_element(By.ID, "vege").is_displayed(), "the end of the program")
        vege = self.szoveg("vege")
        # A normal end names no exit code.
        if (not vege.startswith(self.T("A program véget ért.")) or self.T("A program véget ért, kilépési kód: %1").split("%1")[0] in vege
                or self.T("Itt a vége fuss el véle!!!!") not in vege):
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


# A phone or a tablet: its screen, and taps of a finger.
def meret(oldal, szel, mag, arany, erintes=False):
    """The viewport as on a screen of Szel x Mag CSS pixels and Arany device pixels to one; a phone or a tablet with
    a touch screen when Erintes."""
    oldal.d.execute_cdp_cmd("Emulation.setDeviceMetricsOverride",
                            {"width": szel, "height": mag, "deviceScaleFactor": arany, "mobile": erintes})
    oldal.d.execute_cdp_cmd("Emulation.setTouchEmulationEnabled", {"enabled": erintes, "maxTouchPoints": 5})


def koppintas(oldal, elem):
    """A tap on the element's middle, as a finger gives it."""
    oldal.d.execute_script("arguments[0].scrollIntoView({block: 'center'})", elem)
    r = oldal.d.execute_script("const r = arguments[0].getBoundingClientRect(); return [r.left + r.width / 2, r.top + r.height / 2]", elem)
    pont = {"x": r[0], "y": r[1]}
    oldal.d.execute_cdp_cmd("Input.dispatchTouchEvent", {"type": "touchStart", "touchPoints": [pont]})
    oldal.d.execute_cdp_cmd("Input.dispatchTouchEvent", {"type": "touchEnd", "touchPoints": []})


def gomb(oldal, billentyu, mire):
    """The on-screen key that sends Billentyu, once it shows."""
    talalat = []

    def latszik():
        talalat[:] = [g for g in oldal.d.find_elements(By.CSS_SELECTOR, f'button[data-billentyu="{billentyu}"]') if g.is_displayed()]
        return talalat
    oldal.var(latszik, f"the key {billentyu!r} for {mire}", 60)
    return talalat[0]


def koppintasig(oldal, feltetel, mire):
    """Taps the first on-screen key shown (a page turn, Enter at the end state) until Feltetel holds."""
    vege = time.monotonic() + 120
    while not feltetel():
        if time.monotonic() > vege:
            hiba(f"taps never reached {mire}; console:\n{oldal.konzol()}")
        gombok = [g for g in oldal.d.find_elements(By.CSS_SELECTOR, "button[data-billentyu]") if g.is_displayed()]
        if gombok:
            koppintas(oldal, gombok[0])
        time.sleep(0.3)
