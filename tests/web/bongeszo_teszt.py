# The web page in a real headless browser: runs typed into the page give the native program's logs and pictures, with
# WebAssembly's vector instructions and without, a link replays a run (in English too, to the same log), a long quiet run keeps the heap flat and its log
# whole, keys reach a quiet run in time, the speed keys set the pace, the one-file page opens from disk, markup from a
# file or the address stays text, and a link with an entry that is missing or not a number's types nothing.
# Usage: bongeszo_teszt.py <native vadonles> <build-web folder> [screenshot file]
import pathlib
import re
import shutil
import sys
import tempfile
import time

from selenium.webdriver.common.by import By

from bongeszo import ORA_SOROK, Oldal, hiba, kiszolgalas, nativ_futas, nev, png_olvasas

NATIV = pathlib.Path(sys.argv[1]).resolve()
WEB = pathlib.Path(sys.argv[2]).resolve()
KEPERNYOKEP = sys.argv[3] if len(sys.argv) > 3 else None
MUNKA = pathlib.Path(tempfile.mkdtemp(prefix="vadonles_web_"))
IDOSZAK_SOR = re.compile(rb"\d+;\d+;\d+;\d+;\d+;")
CSENDES_IDO = 60  # seconds of the long quiet run whose heap is watched

# Three runs, as entries and the keys after the dialog: step keys then V, normal mode and quiet mode to the end state.
LEPESEK = ("20 20 40 150 0.3 0.05 0.5 0.0625", "x" * 30 + "V")
# Its last entry is long enough to wrap past its row of the console, and its link still holds it.
HOSSZU = "0.05" + "0" * 44
NORMAL = ("10 12 15 40 0.5 0.1 0.5 " + HOSSZU, "n")
CSENDES = ("20 25 40 200 0.5 0.15 0.4 0.05", "c")
NAGY = ("250 250 3000 30000 0.5 0.1 0.5 0.05", "")  # a large run, its keys typed as the checks go


def osszevetes(oldal, futas, nativ, hova, kepet=True):
    """The page's log, and its picture where Kepet (whose window titles are in the page's language), against the
    native ones."""
    naplo = oldal.letoltes(nev(futas) + ".csv", hova)
    if ORA_SOROK.sub(b"", naplo.read_bytes()) != ORA_SOROK.sub(b"", (nativ / naplo.name).read_bytes()):
        hiba(f"{naplo.name} of the page differs from the native log")
    if not kepet:
        return
    kep = oldal.letoltes(nev(futas) + ".png", hova)
    if png_olvasas(kep) != png_olvasas(nativ / kep.name):
        hiba(f"{kep.name} of the page differs from the native picture")


def kupac_meret(oldal):
    """The page's JavaScript heap after a full garbage collection, with the array buffers it holds, in bytes."""
    oldal.d.execute_cdp_cmd("HeapProfiler.collectGarbage", {})
    kupac = oldal.d.execute_cdp_cmd("Runtime.getHeapUsage", {})
    return kupac["usedSize"] + kupac.get("backingStorageSize", 0)


def teljes_naplo(naplo):
    """A log ended by the end key has its head, a line at the start and at every period's end, a last partial
    period's line at most, and its two closing lines, each ended with CR LF."""
    sorok = naplo.read_bytes().split(b"\r\n")
    fej, torzs, zaras = sorok[:7], sorok[7:-3], sorok[-3:]
    if (fej[0] != b"Okologia - Ragadozas;" or fej[6] != b"T;RaDb;ZsDb;RaAtl;ZsAtl;" or zaras[2]
            or not zaras[0].startswith(b"Veg-ido:;") or not zaras[1].startswith(b"Ossz futasi ido:;")
            or not all(IDOSZAK_SOR.fullmatch(s) for s in torzs)):
        hiba(f"{naplo.name} of the long quiet run has lines out of place")
    idok = [int(s.split(b";")[0]) for s in torzs]
    if len(idok) < 1000 or idok[:-1] != list(range(0, 200 * (len(idok) - 1), 200)) or not 0 < idok[-1] - idok[-2] <= 200:
        hiba(f"{naplo.name} of the long quiet run lacks lines")


def meres(oldal, kulcs):
    """Types a speed key; the time it was typed and the T of the change line it gives."""
    elotte = oldal.konzol().count("Sebességváltás")
    t = time.monotonic()
    oldal.gepeles(kulcs)
    oldal.var(lambda: oldal.konzol().count("Sebességváltás") > elotte, "a speed change line", 5)
    return t, int(re.findall(r"Sebességváltás: \d+ időegység/mp \((\d+),", oldal.konzol())[-1])


def link_hibak(oldal, cim, markup):
    """A link with an entry a number cannot be, or with one missing (None: not in the address), is refused by name
    before anything is typed."""
    jo = {"N": "10", "M": "12", "Ra0": "15", "Zs0": "40", "RaSz": "0.5", "RaH": "0.1", "ZsSz": "0.5", "ZsH": "0.05"}
    for mezo, ertek, vart in (("N", "10%0D20", "nem fogadható el"), ("ZsH", "0.05%0Dv", "nem fogadható el"),
                              ("RaH", "0.1%0A", "nem fogadható el"), ("M", "1x2", "nem fogadható el"),
                              ("RaSz", "0.5%20", "nem fogadható el"), ("N", markup, "nem fogadható el"),
                              ("Zs0", "", "hiányzik"), ("Ra0", None, "hiányzik")):
        cimzes = cim + "?" + "&".join(f"{m}={ertek if m == mezo else e}" for m, e in jo.items()
                                      if m != mezo or ertek is not None)
        oldal.megnyitas(cimzes)
        oldal.var(lambda: f"A link {mezo} értéke {vart}" in oldal.szoveg("allapot"), f"{mezo} {vart} for {cimzes}", 5)
        time.sleep(0.5)
        if "Lapozhatunk?" not in oldal.konzol() or "mérete?" in oldal.konzol():
            hiba(f"the page typed something for {cimzes}")


def main():
    nativok = {f: nativ_futas(NATIV, f, MUNKA) for f in (LEPESEK, NORMAL, CSENDES)}
    kiszolgalo, cim = kiszolgalas(WEB / "oldal")
    oldal = Oldal()
    try:
        # Typed runs, compared with the native ones; the normal run's link is kept for the replay. The step-key run
        # is made as in a browser without WebAssembly's vector instructions, whose page starts the module without them.
        for futas, vektoros in ((LEPESEK, False), (NORMAL, True)):
            if not vektoros:
                rejtes = oldal.d.execute_cdp_cmd("Page.addScriptToEvaluateOnNewDocument",
                                                 {"source": "WebAssembly.validate = () => false;"})["identifier"]
            oldal.megnyitas(cim)
            if not vektoros:
                oldal.d.execute_cdp_cmd("Page.removeScriptToEvaluateOnNewDocument", {"identifier": rejtes})
            oldal.bejegyzesek(futas)
            oldal.vegig(futas)
            osszevetes(oldal, futas, nativok[futas], MUNKA / ("web_" + futas[1][:1]))
            modulok = oldal.d.execute_script(
                "return performance.getEntriesByType('resource').map((e) => e.name.split('/').pop()).filter((n) => n.endsWith('.wasm'))")
            if modulok != ["vadonles.wasm" if vektoros else "vadonles_alap.wasm"]:
                hiba(f"the page {'with' if vektoros else 'without'} vector instructions started {modulok}")
        link = oldal.szoveg("futas-link")
        vart = cim + "?N=10&M=12&Ra0=15&Zs0=40&RaSz=0.5&RaH=0.1&ZsSz=0.5&ZsH=" + HOSSZU + "&mod=n&nyelv=hu"
        if link != vart:
            hiba(f"the link to the run: {link}")

        # The replay link, opened in a new tab as whoever gets it would: the page turns the pages and types the
        # entries; the run is the typed run.
        oldal.d.switch_to.new_window("tab")
        oldal.d.get(link)
        oldal.befejezes(True)
        osszevetes(oldal, NORMAL, nativok[NORMAL], MUNKA / "visszajatszas")
        # The same link in English: the page reads the English screens to replay it, and the log stays the same.
        oldal.d.get(link.replace("nyelv=hu", "nyelv=en"))
        oldal.befejezes(True)
        osszevetes(oldal, NORMAL, nativok[NORMAL], MUNKA / "visszajatszas_en", kepet=False)

        # A long quiet run of 250 x 250 keeps the page's heap flat, and a key stops it within half a second; its log
        # then holds every line.
        oldal.megnyitas(cim)
        oldal.bejegyzesek(NAGY)
        oldal.vaszon()
        oldal.gepeles("c")
        time.sleep(2)
        kupac = kupac_meret(oldal)
        time.sleep(CSENDES_IDO)
        noves = (kupac_meret(oldal) - kupac) / 1e6
        print(f"web: the heap grew {noves:.1f} MB over {CSENDES_IDO} s of a quiet run of 250 x 250")
        if noves >= 20:
            hiba(f"the heap grew {noves:.1f} MB over {CSENDES_IDO} s of a quiet run")
        kezdet = time.monotonic()
        oldal.gepeles("V")
        oldal.var(lambda: "összefoglalása" in oldal.konzol() or "Vege (" in oldal.konzol(), "the end of the quiet run", 5)
        kesedelem = time.monotonic() - kezdet
        if kesedelem > 0.5:
            hiba(f"the end key reached the quiet run after {kesedelem:.2f} s")
        print(f"web: the end key reached a quiet run of 250 x 250 in {kesedelem:.2f} s")
        oldal.var(lambda: "összefoglalása" in oldal.konzol(), "the summary of the quiet run")
        teljes_naplo(oldal.letoltes(nev(NAGY) + ".csv", MUNKA / "web_nagy"))

        # The speed keys, in a new run started without a reload (the page asks first, since a run is going): each
        # pace is what its change line says, within what a busy machine allows.
        oldal.d.find_element(By.ID, "uj").click()
        oldal.d.switch_to.alert.accept()
        oldal.var(lambda: "Lapozhatunk?" in oldal.konzol(), "the help page of a new run")
        oldal.bejegyzesek(NAGY)
        oldal.vaszon()
        oldal.gepeles("n")
        pontok = []
        for kulcs in "-++-":
            pontok.append(meres(oldal, kulcs))
            time.sleep(1)
        # A page held back for two seconds, as a hidden tab is, does not catch up on the time it lost.
        t0, T0 = meres(oldal, "+")
        oldal.d.execute_cdp_cmd("Page.setWebLifecycleState", {"state": "frozen"})
        time.sleep(2)
        oldal.d.execute_cdp_cmd("Page.setWebLifecycleState", {"state": "active"})
        t1, T1 = meres(oldal, "-")
        if T1 - T0 > 120000 * (t1 - t0 - 1.5):
            hiba(f"{T1 - T0} time units in {t1 - t0:.2f} s with two seconds held back: the pace caught up")
        if KEPERNYOKEP:
            oldal.d.save_screenshot(KEPERNYOKEP)
        for (t0, T0), (t1, T1), vart in zip(pontok, pontok[1:], (30000, 60000, 120000)):
            sebesseg = (T1 - T0) / (t1 - t0)
            if not 0.5 * vart <= sebesseg <= 1.2 * vart:
                hiba(f"{sebesseg:.0f} time units a second at a pace of {vart}")
        oldal.gepeles("V")
        oldal.befejezes(False)

        # Markup in a help text loaded from a file, and in the address, shows as characters and runs nothing.
        markup = '<img src=x onerror="window.betores=1"><b>vastag</b>'
        sajat = MUNKA / "sajat.hlp"
        sajat.write_text("Saját tájékoztató " + markup + "\n", encoding="utf-8")
        oldal.d.find_element(By.ID, "sajat-hlp").send_keys(str(sajat))
        oldal.var(lambda: "Saját tájékoztató " + markup in oldal.konzol(), "the loaded help text as characters")
        link_hibak(oldal, cim, markup.replace('"', "%22").replace(" ", "%20"))
        for kod in ("return window.betores", "return document.querySelectorAll('body img, #konzol b').length"):
            if oldal.d.execute_script(kod):
                hiba(f"markup ran or became elements: {kod}")

        # The one-file page from disk: the quiet run, compared with the native one.
        oldal.megnyitas((WEB / "vadonles.html").as_uri())
        oldal.bejegyzesek(CSENDES)
        oldal.vegig(CSENDES)
        osszevetes(oldal, CSENDES, nativok[CSENDES], MUNKA / "web_egy")
    finally:
        oldal.d.quit()
        kiszolgalo.shutdown()
        shutil.rmtree(MUNKA)
    print("web: every check passed")


main()
