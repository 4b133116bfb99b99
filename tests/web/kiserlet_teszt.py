# The experiment view in headless Chromium: files, summary, refusals, link (in English too) and one-file page against
# the native program; a worker whose module does not load is reported.
# Usage: kiserlet_teszt.py <native vadonles_kiserlet> <build-web folder> [screenshot file]
import base64
import hashlib
import json
import os
import pathlib
import shutil
import struct
import subprocess
import sys
import tempfile
import time
import zlib

from selenium.webdriver.common.by import By

from bongeszo import Oldal, hiba, kiszolgalas

NATIV = pathlib.Path(sys.argv[1]).resolve()
WEB = pathlib.Path(sys.argv[2]).resolve()
KEPERNYOKEP = sys.argv[3] if len(sys.argv) > 3 else None
TABLA = pathlib.Path(__file__).resolve().parents[2] / "kiserlet" / "pelda" / "tabla.csv"
MUNKA = pathlib.Path(tempfile.mkdtemp(prefix="vadonles_kiserlet_web_"))
# The files the page offers that the native program writes the same, and the charts it writes as PNG: each renders
# the same SVG with its own library, so the pictures are of the same size and resolution, and differ only where the
# letters' smoothing does. Compared in blocks of 8 x 8 pixels, which that smoothing hardly changes, at most this share
# of the blocks may differ (the page's take 0.1 %; a chart 4 pixels off, or of other runs, 2 % and more).
AZONOS = ("eredmeny.csv", "idosor.csv", "osszegzes.csv", "tuleles.svg", "okok.svg", "ciklusok.svg")
KEPEK = ("tuleles.png", "okok.png", "ciklusok.png")
KEP_ELTERES = 0.005
# A table the native program refuses: a probability out of its bounds on the third line.
HIBAS = TABLA.read_text(encoding="utf-8").replace("0.3|0.5|0.8", "0.3|1.5")
# More rows than the native program draws the cycles of: the page runs it without that chart.
SOK_SOR = ("N;M;Ra0;Zs0;RaSz;RaH;ZsSz;ZsH;Ismetles;MaxT\n10;12;15;40;0.5;0.1;0.5;0.05;1;200\n"
           "10;12;15;40;0.5;0.1;0.5;0.01..1:0.01;1;200\n")


def adatsorok(tabla):
    return [s for s in tabla.splitlines() if s and not s.startswith("#")]


def png_meret(adat, nev):
    """The width and height of a PNG and its resolution chunk's content (None where it has none), every chunk's CRC
    checked."""
    hely, meret, felbontas, kepe = 8, None, None, False
    while hely < len(adat):
        hossz, tipus = struct.unpack(">I4s", adat[hely:hely + 8])
        tartalom = adat[hely + 8:hely + 8 + hossz]
        if struct.unpack(">I", adat[hely + 8 + hossz:hely + 12 + hossz])[0] != zlib.crc32(tipus + tartalom):
            hiba(f"the {tipus.decode()} chunk of {nev} has a wrong CRC")
        if tipus == b"IHDR":
            meret = struct.unpack(">II", tartalom[:8])
        elif tipus == b"pHYs" and not kepe:  # it counts only before the picture's data
            felbontas = struct.unpack(">IIB", tartalom)
        kepe = kepe or tipus == b"IDAT"
        hely += 12 + hossz
    return meret, felbontas


def elhagyas_kerdez(oldal):
    """Whether the page would ask before it is left: the browser asks where the page cancels its beforeunload (a
    browser driven by WebDriver leaves without asking, so the event is sent here)."""
    return oldal.d.execute_script(
        "const e = new Event('beforeunload', { cancelable: true }); dispatchEvent(e); return e.defaultPrevented")


# The environment of a native run in English, as a person's English locale gives it.
ANGOL = {"LANGUAGE": "en", "LANG": "en_GB.UTF-8"}


def nativ(tabla, mappa, *kapcsolok, kornyezet=None):
    """The native program on the table in a folder of its own: its exit code, standard output and error, seconds.
    Kornyezet: variables set for it beside this process's own."""
    mappa.mkdir()
    (mappa / "tabla.csv").write_bytes(tabla.encode())
    kezdet = time.monotonic()
    p = subprocess.run([NATIV, "tabla.csv", *kapcsolok], cwd=mappa, capture_output=True,
                       env={**os.environ, **(kornyezet or {})})
    return p.returncode, p.stdout.decode(), p.stderr.decode().strip(), time.monotonic() - kezdet


def nativ_fajlok(tabla, nev, *beallitasok, kornyezet=None):
    """Every file the page offers, made by the native program in the folder Nev; its summary and seconds, with -j 2."""
    kimenetek = ["-o", "eredmeny.csv", "--idosor", "idosor.csv", "--osszegzes", "osszegzes.csv", "--kep", "tuleles.svg",
                 "--kep", "tuleles.png", "--kep-okok", "okok.svg", "--kep-okok", "okok.png", "--kep-idosor", "ciklusok.svg",
                 "--kep-idosor", "ciklusok.png", *beallitasok]
    kod, osszegzes, _, ido = nativ(tabla, MUNKA / nev, *kimenetek, "-j", "2", kornyezet=kornyezet)
    if kod:
        hiba(f"the native run of {nev} ended with {kod}")
    return osszegzes, ido


class Kiserlet:
    def __init__(self, oldal):
        self.oldal, self.d = oldal, oldal.d

    def megnyitas(self, cim):
        self.d.get(cim)
        self.oldal.var(lambda: self.d.find_element(By.ID, "kiserlet-tabla").is_displayed(), "the experiment view")

    def tabla(self):
        return self.d.execute_script("return document.getElementById('kiserlet-tabla').value")

    def adat(self, nev):
        return self.d.execute_script(f"return document.getElementById('kiserlet').dataset.{nev} ?? null")

    def inditas(self):
        self.d.find_element(By.ID, "kiserlet-indit").click()

    def kesz(self, ido=600):
        """Waits for the whole experiment; the seconds it took as the page tells them."""
        self.oldal.var(lambda: self.adat("kesz"), "the end of the experiment", ido)
        return float(self.oldal.szoveg("kiserlet-allapot").split(", ")[-1].split()[0])

    def letoltes(self, nev):
        """The bytes of the file offered for download under this name, read from the link's own address."""
        return base64.b64decode(self.d.execute_async_script("""
            const kesz = arguments[arguments.length - 1];
            const a = document.querySelector(`#kiserlet-letoltesek a[download='${arguments[0]}']`);
            if (!a) kesz(null);
            else fetch(a.href).then((v) => v.blob()).then((b) => {
              const olvaso = new FileReader();
              olvaso.onload = () => kesz(olvaso.result.split(',')[1] ?? '');
              olvaso.readAsDataURL(b);
            });""", nev) or hiba(f"no {nev} is offered for download"))

    def kep_elteres(self, *kepek):
        """The share of the blocks of 8 x 8 pixels of two PNGs of the same size, laid on white, whose mean colour
        differs by more than an eighth of the range in any channel, as the browser decodes and shrinks them."""
        return self.d.execute_async_script("""
            const kesz = arguments[arguments.length - 1];
            const blokkok = async (b64) => {
              const b = await createImageBitmap(new Blob([Uint8Array.from(atob(b64), (c) => c.charCodeAt(0))]),
                { colorSpaceConversion: 'none', premultiplyAlpha: 'none' });
              const szel = Math.ceil(b.width / 8), mag = Math.ceil(b.height / 8);
              const rajz = new OffscreenCanvas(szel, mag).getContext('2d');
              rajz.fillStyle = '#fff';
              rajz.fillRect(0, 0, szel, mag);
              rajz.imageSmoothingQuality = 'high';
              rajz.drawImage(b, 0, 0, szel, mag);
              return rajz.getImageData(0, 0, szel, mag).data;
            };
            Promise.all([arguments[0], arguments[1]].map(blokkok)).then(([a, b]) => {
              let db = 0;
              for (let i = 0; i < a.length; i += 4) {
                if (Math.abs(a[i] - b[i]) > 32 || Math.abs(a[i + 1] - b[i + 1]) > 32 || Math.abs(a[i + 2] - b[i + 2]) > 32) ++db;
              }
              kesz(db / (a.length / 4));
            });""", *(base64.b64encode(k).decode() for k in kepek))

    def osszevetes(self, mappa, osszegzes, mit, tabla_bajtjai):
        for nev in AZONOS:
            if self.letoltes(nev) != (mappa / nev).read_bytes():
                hiba(f"{nev} of {mit} differs from the native program's")
        for nev in KEPEK:
            lap, sajat = self.letoltes(nev), (mappa / nev).read_bytes()
            if png_meret(lap, nev) != png_meret(sajat, nev) or png_meret(lap, nev)[1] != (11811, 11811, 1):
                hiba(f"{nev} of {mit} is {png_meret(lap, nev)}, the native program's {png_meret(sajat, nev)} (300 dpi)")
            elteres = self.kep_elteres(lap, sajat)
            if elteres > KEP_ELTERES:
                hiba(f"{nev} of {mit} differs from the native program's picture in {elteres:.1%} of its blocks")
        # The record names the table run by its bytes' hash, the same seeds and runs, and every file the page made
        # before it by the native hash (its PNGs come after it); its times, command line and system are the page's
        # own.
        lap, sajat = json.loads(self.letoltes("eredmeny.csv.json")), json.loads((mappa / "eredmeny.csv.json").read_text())
        nativ_hashek = {f["fajl"]: f["sha256"] for f in sajat["kimenetek"]}
        if (any(lap[m] != sajat[m] for m in ("program", "generator", "magok", "futasok"))
                or lap["tabla"] != {"fajl": "tabla.csv", "sha256": hashlib.sha256(tabla_bajtjai).hexdigest()}
                or sorted(f["fajl"] for f in lap["kimenetek"]) != sorted(AZONOS)
                or any(nativ_hashek[f["fajl"]] != f["sha256"] for f in lap["kimenetek"])
                or not lap["fordito"].startswith("emscripten") or lap["rendszer"]["disztribucio"] != self.d.execute_script(
                    "return navigator.userAgent")):
            hiba(f"the record of {mit}: {lap}")
        if self.oldal.szoveg("kiserlet-osszegzes").rstrip("\n") != osszegzes.rstrip("\n"):
            hiba(f"the summary of {mit}:\n{self.oldal.szoveg('kiserlet-osszegzes')}")

    def elutasitas(self, sor, mit):
        """The page shows the native program's line of refusal, and nothing ran."""
        self.oldal.var(lambda: self.oldal.szoveg("kiserlet-hiba").strip(), f"the refusal of {mit}", 30)
        kiirt = self.oldal.szoveg("kiserlet-hiba").strip()
        if not kiirt.endswith(sor):
            hiba(f"{mit} was refused with '{kiirt}', not with the native line '{sor}'")
        if self.oldal.szoveg("kiserlet-allapot") or self.adat("kesz"):
            hiba(f"{mit} ran")


def munkas_hibak(oldal, k):
    """A worker whose module does not load, its script missing or its WebAssembly, is reported with its reason, the
    experiment ends instead of waiting for it, every worker is stopped, and the start is offered again."""

    def munkasok():
        return [t for t in oldal.d.execute_cdp_cmd("Target.getTargets", {})["targetInfos"] if t["type"] == "worker"]
    for hianyzik in ("js", "wasm"):
        mappa = MUNKA / f"oldal_{hianyzik}_nelkul"
        shutil.copytree(WEB / "oldal", mappa)
        for nev in ("vadonles_kiserlet", "vadonles_kiserlet_alap"):
            (mappa / f"{nev}.{hianyzik}").unlink()
        kiszolgalo, cim = kiszolgalas(mappa)
        try:
            k.megnyitas(cim + "?kiserlet")
            # The page's workers are listed among the browser's targets once attached to as they start.
            oldal.d.execute_cdp_cmd("Target.setAutoAttach", {"autoAttach": True, "waitForDebuggerOnStart": False,
                                                              "flatten": True})
            for _ in range(2):  # and again: a failed start leaves nothing behind that would hold the next one
                k.inditas()
                elotag = oldal.T("A kísérlet egy munkása hibával leállt: %1").split("%1")[0]
                oldal.var(lambda: oldal.szoveg("kiserlet-hiba").startswith(elotag)
                          and oldal.d.find_element(By.ID, "kiserlet-indit").is_enabled(),
                          f"the failed worker reported (its .{hianyzik} missing)", 30)
                if len(oldal.szoveg("kiserlet-hiba")) <= len(elotag) or k.adat("kesz") or oldal.szoveg("kiserlet-allapot"):
                    hiba(f"a worker without its .{hianyzik}: '{oldal.szoveg('kiserlet-hiba')}', the experiment not ended")
                oldal.var(lambda: not munkasok(), f"every worker stopped after one without its .{hianyzik} failed", 5)
                if elhagyas_kerdez(oldal):
                    hiba(f"leaving the page after a worker without its .{hianyzik} failed asks")
        finally:
            kiszolgalo.shutdown()


def main():
    tabla = TABLA.read_text(encoding="utf-8")
    osszegzes, nativ_ido = nativ_fajlok(tabla, "nativ")
    nativ_fajlok(tabla, "nativ_sotet", "--sotet", "--log-ido")
    osszegzes_fuggetlen, _ = nativ_fajlok(tabla, "nativ_fuggetlen", "--fuggetlen-magok")
    osszegzes_angol, _ = nativ_fajlok(tabla, "nativ_angol", kornyezet=ANGOL)
    kod, _, hibas_sor, _ = nativ(HIBAS, MUNKA / "nativ_hibas", "-o", "eredmeny.csv")
    if nativ(SOK_SOR, MUNKA / "nativ_sok_sor", "-o", "eredmeny.csv")[0] != 0:
        hiba("the native program ended the table of many rows with an error")
    if kod != 65 or not hibas_sor:
        hiba(f"the native program ended the bad table with {kod} ({hibas_sor})")

    kiszolgalo, cim = kiszolgalas(WEB / "oldal")
    oldal = Oldal()
    k = Kiserlet(oldal)
    try:
        # The view, reached from the page's header, holds the README's example; a start stopped half way leaves the
        # page usable, and the next start runs the whole table again, with at least two workers.
        oldal.megnyitas(cim)
        if oldal.d.find_element(By.ID, "kiserlet").is_displayed():
            hiba("the page of a run shows the experiment view too")
        oldal.d.find_element(By.ID, "kiserlet-nezet").click()
        oldal.var(lambda: oldal.d.current_url == cim + "?kiserlet" and oldal.d.find_element(By.ID, "kiserlet-tabla")
                  .is_displayed() and not oldal.d.find_element(By.ID, "konzol").is_displayed(), "the experiment view")
        if k.tabla() != tabla:
            hiba(f"the view's table is not the README's example:\n{k.tabla()}")
        k.inditas()
        oldal.var(lambda: int(oldal.szoveg("kiserlet-allapot").split(" / ")[0] or 0) >= 10, "ten runs done", 120)
        if not elhagyas_kerdez(oldal):
            hiba("leaving the page during an experiment does not ask first")
        oldal.d.find_element(By.ID, "kiserlet-leallit").click()
        oldal.var(lambda: oldal.d.find_element(By.ID, "kiserlet-indit").is_enabled(), "the start button again")
        if elhagyas_kerdez(oldal):
            hiba("leaving the page after a stopped experiment asks")
        if k.adat("kesz"):
            hiba("the experiment stopped half way was reported whole")
        # What was done stays to take away, as the native program leaves it after Ctrl+C: whole lines, in order.
        for nev in ("eredmeny.csv", "idosor.csv"):
            eleje, egesz = k.letoltes(nev), (MUNKA / "nativ" / nev).read_bytes()
            if not (eleje.endswith(b"\r\n") and egesz.startswith(eleje) and eleje.count(b"\r\n") > 1):
                hiba(f"{nev} of the stopped experiment is not the runs done of the native file")
        k.inditas()
        lap_ido = k.kesz()
        magok = oldal.d.execute_script("return navigator.hardwareConcurrency")
        if magok >= 2 and int(k.adat("munkasok")) < 2:
            hiba(f"{k.adat('munkasok')} worker(s) took runs where the browser has {magok} cores")
        k.osszevetes(MUNKA / "nativ", osszegzes, "the page", tabla.encode())
        print(f"web: the README's example took {lap_ido:.1f} s in the page with {k.adat('munkasok')} workers, "
              f"{nativ_ido:.1f} s natively with -j 2 (the page {lap_ido / nativ_ido:.2f} times the native time)")
        if KEPERNYOKEP:
            oldal.d.save_screenshot(KEPERNYOKEP)

        # The link of the experiment, opened where a class would: the table in place, waiting for the start; here in
        # a browser without WebAssembly's vector instructions, whose workers take the module without them.
        link = oldal.d.find_element(By.ID, "kiserlet-link").get_attribute("href")
        oldal.d.switch_to.new_window("tab")
        oldal.d.execute_cdp_cmd("Page.addScriptToEvaluateOnNewDocument", {"source": "WebAssembly.validate = () => false;"})
        k.megnyitas(link)
        oldal.var(lambda: k.tabla() == tabla, "the link's table")
        if k.adat("modul") != "VadonlesKiserletAlap":
            hiba("the page took the module with vector instructions where the browser has none")
        time.sleep(1)
        if oldal.szoveg("kiserlet-allapot") or oldal.szoveg("kiserlet-hiba").strip():
            hiba("the link's experiment did not wait for the start button")
        k.inditas()
        k.kesz()
        k.osszevetes(MUNKA / "nativ", osszegzes, "the link's run", tabla.encode())

        # Every run its own seed, as the native option gives them; the link carries the rule too.
        oldal.d.find_element(By.ID, "kiserlet-fuggetlen").click()
        k.inditas()
        k.kesz()
        k.osszevetes(MUNKA / "nativ_fuggetlen", osszegzes_fuggetlen, "the run with seeds of their own", tabla.encode())
        oldal.var(lambda: "fuggetlen-magok" in oldal.d.find_element(By.ID, "kiserlet-link").get_attribute("href"),
                  "the link with the seeds' rule")
        k.megnyitas(oldal.d.find_element(By.ID, "kiserlet-link").get_attribute("href"))
        oldal.var(lambda: k.tabla() == tabla, "the table of the link with the seeds' rule")
        if not oldal.d.find_element(By.ID, "kiserlet-fuggetlen").is_selected():
            hiba("the link with the seeds' rule left its box unticked")

        # The form writes the README's example from its entries, as a list of values.
        oldal.d.find_element(By.CSS_SELECTOR, "#kiserlet-urlap summary").click()
        oldal.d.find_element(By.ID, "urlap-lista").send_keys("0.3 0.5 0.8")
        oldal.d.find_element(By.ID, "urlap-iras").click()
        if adatsorok(k.tabla()) != adatsorok(tabla):
            hiba(f"the form wrote:\n{k.tabla()}")

        # A bad table, typed and from a link, is refused with the native line before anything runs; so is a table
        # whose time series the page could not keep, with a line of its own.
        oldal.d.execute_script("document.getElementById('kiserlet-tabla').value = arguments[0]", tabla.replace(";100;200000", ";100;1000000000000000"))
        k.inditas()
        oldal.var(lambda: "MB" in oldal.szoveg("kiserlet-hiba"), "the refusal of a table too large to keep")
        oldal.d.execute_script("document.getElementById('kiserlet-tabla').value = arguments[0]", HIBAS)
        k.inditas()
        k.elutasitas(hibas_sor, "a bad table typed")
        hibas_link = link.split("?")[0] + "?kiserlet=" + oldal.d.execute_async_script("""
            const kesz = arguments[arguments.length - 1];
            const folyam = new Blob([arguments[0]]).stream().pipeThrough(new CompressionStream('deflate'));
            new Response(folyam).arrayBuffer().then((b) => kesz(btoa(String.fromCharCode(...new Uint8Array(b)))
              .replace(/\\+/g, '-').replace(/\\//g, '_').replace(/=+$/, '')));""", HIBAS)
        k.megnyitas(hibas_link)
        k.elutasitas(hibas_sor, "a bad table from a link")
        k.megnyitas(link.split("?")[0] + "?kiserlet=csonka")
        oldal.var(lambda: "link" in oldal.szoveg("kiserlet-hiba"), "the refusal of a broken link")

        # A table of more rows than a cycle chart takes runs with the survival chart only, as natively.
        k.megnyitas(link.split("?")[0] + "?kiserlet")
        oldal.d.execute_script("document.getElementById('kiserlet-tabla').value = arguments[0]", SOK_SOR)
        k.inditas()
        k.kesz()
        if k.letoltes("eredmeny.csv") != (MUNKA / "nativ_sok_sor" / "eredmeny.csv").read_bytes():
            hiba("the results of a table of many rows differ from the native program's")
        if oldal.d.find_elements(By.CSS_SELECTOR, "#kiserlet-ciklusok, #kiserlet-letoltesek a[download^='ciklusok']"):
            hiba("a cycle chart of more rows than the native program draws")
        if "--kep-idosor" in json.loads(k.letoltes("eredmeny.csv.json"))["parancssor"]:
            hiba("the record of a table of many rows names a cycle chart")

        # The one-file page from disk, its workers made from the page's own text, the table loaded from a CP852 file,
        # its charts on a dark background with a logarithmic time axis.
        k.megnyitas((WEB / "vadonles.html").as_uri() + "?kiserlet")
        oldal.d.execute_script("document.getElementById('kiserlet-tabla').value = ''")
        (MUNKA / "cp852").mkdir()
        (MUNKA / "cp852" / "tabla.csv").write_bytes(tabla.encode("cp852"))
        oldal.d.find_element(By.ID, "kiserlet-fajl").send_keys(str(MUNKA / "cp852" / "tabla.csv"))
        oldal.var(lambda: k.tabla() == tabla, "the table loaded from a CP852 file")
        for azonosito in ("kiserlet-sotet", "kiserlet-log-ido"):
            oldal.d.find_element(By.ID, azonosito).click()
        k.inditas()
        k.kesz()
        k.osszevetes(MUNKA / "nativ_sotet", osszegzes, "the one-file page", tabla.encode("cp852"))

        # The link carries the page's language; in English the workers write what the native program writes under an
        # English locale.
        if not link.endswith("&nyelv=hu"):
            hiba(f"the experiment's link has not the page's language: {link}")
        k.megnyitas(link.replace("&nyelv=hu", "&nyelv=en"))
        oldal.var(lambda: k.tabla() == tabla, "the link's table in English")
        k.inditas()
        k.kesz()
        k.osszevetes(MUNKA / "nativ_angol", osszegzes_angol, "the link's run in English", tabla.encode())

        munkas_hibak(oldal, k)
    finally:
        oldal.d.quit()
        kiszolgalo.shutdown()
        shutil.rmtree(MUNKA)
    print("web: every check of the experiment view passed")


main()
