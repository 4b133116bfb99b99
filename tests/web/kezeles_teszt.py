# The web page as a classroom tool, in headless Chromium: screens, touch, the page's controls, runs kept, screen readers.
# The canvas is in view and sharp on a laptop, a high-density screen and a projector; whole runs go by taps on a phone
# and a tablet; the page's own controls keep their keys; the runs' files are kept and the address shows the current
# run; the canvas and the console have their text alternatives; the page speaks the browser's language or the
# address's, and switches between them.
# Usage: kezeles_teszt.py <native vadonles> <build-web folder> <folder for the screenshots>
import base64
import pathlib
import re
import shutil
import sys
import tempfile
import time

from selenium.webdriver.common.by import By
from selenium.webdriver.common.keys import Keys

from bongeszo import (ADATOK, ORA_SOROK, Oldal, gomb, hiba, kiszolgalas, koppintas, koppintasig, meret, nativ_futas, nev,
                      png_olvasas, png_sorok)

NATIV = pathlib.Path(sys.argv[1]).resolve()
WEB = pathlib.Path(sys.argv[2]).resolve()
KEPEK = pathlib.Path(sys.argv[3]).resolve()
MUNKA = pathlib.Path(tempfile.mkdtemp(prefix="vadonles_kezeles_"))

LEPESEK = ("20 20 40 150 0.3 0.05 0.5 0.0625", "x" * 5 + "V")
NORMAL = ("10 12 15 40 0.5 0.1 0.5 0.05", "N")
# The dialog's prompts, by a piece of each.
KERDESEK = ("függôleges mérete", "vizszintes mérete", "ragadozók száma", "zsákányok száma", "Ragadozó szülési",
            "Ragadozó halálozási", "Zsákmány szülési", "Zsákmány halálozási")


def doboz(oldal, azonosito):
    return oldal.d.execute_script(
        f"const r = document.getElementById('{azonosito}').getBoundingClientRect();"
        "return {x: r.left, y: r.top, w: r.width, h: r.height, W: innerWidth, H: innerHeight};")


def elesseg(oldal, d, arany, felirat):
    """The top quarter of the canvas as the screen shows it holds only colours of the frame: nothing was blurred."""
    kep = oldal.d.execute_cdp_cmd("Page.captureScreenshot", {"format": "png", "clip": {
        "x": d["x"], "y": d["y"], "width": d["w"], "height": d["h"] / 4, "scale": 1}})
    szel, mag, bpp, _, sorok = png_sorok(base64.b64decode(kep["data"]))
    szinek = set(oldal.d.execute_script(
        "const v = document.getElementById('vaszon'), a = v.getContext('2d').getImageData(0, 0, v.width, v.height).data;"
        "const s = new Set(); for (let i = 0; i < a.length; i += 4) s.add(a[i] << 16 | a[i + 1] << 8 | a[i + 2]);"
        "return [...s];"))
    # The outermost device pixel of each side may meet the page's background.
    idegen = {sor[x] << 16 | sor[x + 1] << 8 | sor[x + 2] for sor in sorok[1:-1] for x in range(bpp, len(sor) - bpp, bpp)}
    idegen -= szinek
    if idegen:
        hiba(f"{felirat}: the canvas on the screen ({szel} x {mag} device pixels) has {len(idegen)} colours the frame has "
             f"not, such as {sorted(idegen)[:5]}: it is blurred")


def atmeretek(oldal, cim):
    """At 1366 x 768 (also at twice the pixel density) and 1920 x 1080 the whole canvas is in view during a run, at
    least 800 CSS pixels wide (1200 on the projector), and sharp; after V its last frame stays on show."""
    for szel, mag, arany, legalabb in ((1366, 768, 1, 800), (1366, 768, 2, 800), (1920, 1080, 1, 1200)):
        felirat = f"{szel} x {mag}" + (f" at {arany} device pixels" if arany > 1 else "")
        meret(oldal, szel, mag, arany)
        oldal.megnyitas(cim)
        oldal.bejegyzesek(LEPESEK)
        oldal.vaszon()
        oldal.gepeles(LEPESEK[1][:-1])
        time.sleep(1)
        d = doboz(oldal, "vaszon")
        if d["x"] < 0 or d["y"] < 0 or d["x"] + d["w"] > d["W"] or d["y"] + d["h"] > d["H"] or d["w"] < legalabb:
            hiba(f"{felirat}: the canvas lies at {d}, not in view at least {legalabb} wide")
        k = doboz(oldal, "konzol")
        if k["x"] + k["w"] > d["W"] or float(oldal.d.execute_script(
                "return getComputedStyle(document.getElementById('konzol')).fontSize")[:-2]) < 10:
            hiba(f"{felirat}: the console beside the canvas is cut off or too small: {k}")
        elesseg(oldal, d, arany, felirat)
        oldal.d.save_screenshot(str(KEPEK / f"kepernyokep_{szel}x{mag}{'_2x' if arany > 1 else ''}.png"))
        oldal.gepeles("V")
        oldal.befejezes(False)
        if not oldal.d.find_element(By.ID, "vaszon").is_displayed() or doboz(oldal, "vaszon") != d:
            hiba(f"{felirat}: the canvas is gone after V")
        if len(set(oldal.d.execute_script(
                "const v = document.getElementById('vaszon'), a = v.getContext('2d').getImageData(0, 0, v.width, v.height).data;"
                "return Array.from(a.subarray(0, 4 * v.width * 100))"))) < 2:
            hiba(f"{felirat}: the canvas shows no frame after V")


def erintesek(oldal, cim, nativ):
    """A whole run by taps on the on-screen keys and the entry field only, on a phone and on a tablet, to the
    summary and both downloads; the log and the picture are the native program's. The phone's keyboard is one of
    a comma region: its decimal comma types the program's point."""
    for szel, mag, arany, tizedesjel in ((390, 844, 3, ","), (768, 1024, 2, ".")):
        felirat = f"{szel} x {mag}"
        meret(oldal, szel, mag, arany, True)
        oldal.megnyitas(cim)
        if doboz(oldal, "konzol")["w"] > szel:
            hiba(f"{felirat}: the console is wider than the screen")
        koppintasig(oldal, lambda: "mérete? [1-250]" in oldal.konzol(), "the dialog")
        bevitel = oldal.d.find_element(By.ID, "bevitel")
        if bevitel.get_attribute("inputmode") != "decimal":
            hiba("the entry field does not ask for the number keyboard")
        for kerdes, ertek in zip(KERDESEK, NORMAL[0].split()):
            oldal.var(lambda: bevitel.is_displayed() and kerdes in oldal.konzol(), kerdes)
            koppintas(oldal, bevitel)
            oldal.d.execute_cdp_cmd("Input.insertText", {"text": ertek.replace(".", tizedesjel) + "9"})
            oldal.d.execute_cdp_cmd("Input.dispatchKeyEvent", {"type": "keyDown", "key": "Backspace", "code": "Backspace",
                                                                "windowsVirtualKeyCode": 8})
            oldal.d.execute_cdp_cmd("Input.dispatchKeyEvent", {"type": "keyUp", "key": "Backspace", "code": "Backspace",
                                                                "windowsVirtualKeyCode": 8})
            koppintas(oldal, gomb(oldal, "Enter", kerdes))
        oldal.vaszon()
        d = doboz(oldal, "vaszon")
        if d["x"] < 0 or d["x"] + d["w"] > szel:
            hiba(f"{felirat}: the canvas is wider than the screen: {d}")
        koppintas(oldal, gomb(oldal, "N", "the mode"))
        koppintas(oldal, gomb(oldal, "Enter", "the end state"))
        oldal.d.save_screenshot(str(KEPEK / f"kepernyokep_{szel}x{mag}.png"))
        koppintasig(oldal, lambda: oldal.d.find_element(By.ID, "vege").is_displayed(), "the end of the program")
        if not oldal.szoveg("vege").startswith("A program véget ért.\n"):
            hiba(f"{felirat}: the end shown: {oldal.szoveg('vege')}")
        hova = MUNKA / f"erintes_{szel}"
        hova.mkdir()
        oldal.d.execute_cdp_cmd("Browser.setDownloadBehavior", {"behavior": "allow", "downloadPath": str(hova)})
        for kiterjesztes in (".csv", ".png"):
            koppintas(oldal, oldal.d.find_element(By.LINK_TEXT, nev(NORMAL) + kiterjesztes))
        naplo, kep = hova / (nev(NORMAL) + ".csv"), hova / (nev(NORMAL) + ".png")
        oldal.var(lambda: naplo.exists() and kep.exists(), f"{felirat}: both downloads", 10)
        time.sleep(0.3)
        if ORA_SOROK.sub(b"", naplo.read_bytes()) != ORA_SOROK.sub(b"", (nativ / naplo.name).read_bytes()):
            hiba(f"{felirat}: the log of the tapped run differs from the native log")
        if png_olvasas(kep) != png_olvasas(nativ / kep.name):
            shutil.copy(kep, KEPEK / f"erintes_{szel}x{mag}.png")
            hiba(f"{felirat}: the picture of the tapped run differs from the native picture; it is kept as "
                 f"{KEPEK / f'erintes_{szel}x{mag}.png'}")


def vezerlok(oldal, cim):
    """Enter on a focused "Új futás" asks about the run and types nothing; Space on it types nothing either; a
    cancelled file choice leaves the keys working."""
    meret(oldal, 1366, 768, 1)
    oldal.megnyitas(cim)
    oldal.gepeles("xx")
    oldal.var(lambda: "mérete? [1-250]" in oldal.konzol(), "the dialog")
    oldal.gepeles("12")
    oldal.var(lambda: "[1-250]12" in oldal.konzol(), "the typed entry")
    for billentyu in (Keys.ENTER, " "):
        oldal.d.execute_script("document.getElementById('uj').focus()")
        oldal.gepeles(billentyu)
        oldal.var(lambda: kerdes(oldal), "the question about the run")
        oldal.d.switch_to.alert.dismiss()
    time.sleep(0.5)
    if not kurzorig(oldal).endswith("[1-250]12"):
        hiba(f"Enter or Space on a page control reached the program: {kurzorig(oldal)}")
    # The file chooser opens and is closed unanswered; its field keeps the focus, and the keys must still go on.
    oldal.d.execute_cdp_cmd("Page.setInterceptFileChooserDialog", {"enabled": True})
    d = doboz(oldal, "sajat-hlp")
    for tipus in ("mousePressed", "mouseReleased"):
        oldal.d.execute_cdp_cmd("Input.dispatchMouseEvent", {"type": tipus, "x": d["x"] + 10, "y": d["y"] + d["h"] / 2,
                                                             "button": "left", "clickCount": 1})
    oldal.var(lambda: oldal.d.execute_script("return document.activeElement.id") == "sajat-hlp", "the file field focused")
    oldal.d.execute_cdp_cmd("Page.setInterceptFileChooserDialog", {"enabled": False})
    oldal.gepeles("3")
    oldal.var(lambda: kurzorig(oldal).endswith("[1-250]123"), "a key typed after a cancelled file choice", 5)


def kurzorig(oldal):
    """The console's row of the cursor, up to the cursor."""
    return oldal.d.execute_script(
        "const k = document.querySelector('#konzol .kurzor'); let t = '';"
        "for (const n of k.closest('.sor').childNodes) { if (n === k) break; t += n.textContent; } return t;")


def kerdes(oldal):
    try:
        return oldal.d.switch_to.alert.text == "Megszakítja a mostani futást?"
    except Exception:
        return False


def futasok(oldal, cim):
    """A new run keeps the earlier run's files, labelled with the run; the address is bare until the dialog ends,
    then the run's link; a reload offers that run instead of replaying it; the canvas and the console's last line
    are told to assistive technology."""
    meret(oldal, 1366, 768, 1)
    oldal.megnyitas(cim)
    oldal.bejegyzesek(NORMAL)
    oldal.vaszon()
    link = cim + "?N=10&M=12&Ra0=15&Zs0=40&RaSz=0.5&RaH=0.1&ZsSz=0.5&ZsH=0.05"
    oldal.var(lambda: oldal.d.current_url == link + "&nyelv=hu", "the run's link in the address")
    oldal.gepeles("n")
    oldal.var(lambda: oldal.d.current_url == link + "&mod=n&nyelv=hu", "the mode in the address")
    oldal.var(lambda: re.fullmatch(r"A szimuláció ablaka\. Idő: \d+, ragadozók: \d+, zsákmányok: \d+",
                                   oldal.d.find_element(By.ID, "vaszon").get_attribute("aria-label") or ""),
              "the canvas's label with the time and the counts")
    oldal.befejezes(True)
    if oldal.d.find_element(By.ID, "bejelentes").get_attribute("aria-live") != "polite":
        hiba("the console's last line is not told politely")
    oldal.var(lambda: oldal.d.find_element(By.ID, "bejelentes").get_attribute("textContent") == "Itt a vége fuss el véle!!!!",
              "the console's last line told")
    oldal.d.refresh()
    oldal.var(lambda: "Lapozhatunk?" in oldal.konzol(), "the help page after a reload")
    time.sleep(1)
    if "mérete?" in oldal.konzol() or not oldal.d.find_elements(By.ID, "visszajatszas"):
        hiba("a reload replayed the run, or did not offer it")
    oldal.d.find_element(By.ID, "visszajatszas").click()
    oldal.var(lambda: "Zsákmány halálozási" in oldal.konzol(), "the offered run replayed")
    oldal.var(lambda: oldal.d.find_element(By.ID, "vaszon").is_displayed(), "the replayed run's canvas")
    oldal.d.find_element(By.ID, "uj").click()
    oldal.d.switch_to.alert.accept()
    oldal.var(lambda: "Lapozhatunk?" in oldal.konzol(), "the help page of a new run")
    if oldal.d.current_url != cim + "?nyelv=hu":  # the bare page, in the language the reloaded link had
        hiba(f"the address of a new run before its dialog: {oldal.d.current_url}")
    fajlok = oldal.szoveg("fajlok")
    if not re.search(r"\d\. futás \(10 × 12\):\s*" + nev(NORMAL) + r"\.csv", fajlok):
        hiba(f"the earlier run's files are not offered with its name: {fajlok}")
    oldal.letoltes(nev(NORMAL) + ".csv", MUNKA / "korabbi")


def nyelvek(cim):
    """A browser that prefers British English gets the page in English without asking: the English help text, the
    program's prompts and the page's keys and lines; a run's link and an experiment's carry the language, and the
    teacher's own help text stands for the English one. The switch changes the page to Hungarian without ending the
    run, and the page's own addresses keep that choice. (Every other check here runs in a browser that prefers Hungarian.)"""
    sys.path.insert(0, str(ADATOK.parent / "po"))
    from katalogus import olvasas
    angolul = {magyar: b.forditas for magyar, b in olvasas((ADATOK.parent / "po" / "en.po").read_text(encoding="utf-8")).items()}
    oldal = Oldal("en-GB")
    try:
        meret(oldal, 1366, 768, 1)
        oldal.megnyitas(cim)
        sugo = (ADATOK / "vadonles.en.hlp").read_bytes().decode("cp852").splitlines()[0]
        if (sugo not in oldal.konzol() or angolul["Lapozhatunk?"] not in oldal.konzol()
                or oldal.d.execute_script("return document.documentElement.lang") != "en"):
            hiba(f"the page for an English browser:\n{oldal.konzol()}")
        if oldal.szoveg("uj") != "New run" or oldal.szoveg("gombok") != "Next page":
            hiba(f"the page's controls for an English browser: {oldal.szoveg('uj')!r}, {oldal.szoveg('gombok')!r}")
        oldal.bejegyzesek(LEPESEK)
        oldal.vaszon()
        kerdesek = [h for h in angolul if any(k in h for k in KERDESEK)]
        hianyzik = [angolul[h].split("[")[0] for h in kerdesek if angolul[h].split("[")[0] not in oldal.konzol()]
        if len(kerdesek) != 8 or hianyzik:
            hiba(f"the English prompts {hianyzik} are not on the screen:\n{oldal.konzol()}")
        cimkek = oldal.d.execute_script(
            "return [...document.querySelectorAll('#gombok button:not([hidden])')].map((g) => g.textContent)")
        if cimkek != ["Step", "N – normal", "L – pause / step", "C – quiet", "V – end", "+ faster", "− slower"]:
            hiba(f"the on-screen keys in English: {cimkek}")
        if not oldal.szoveg("teendo").startswith("Step-by-step mode: each key is one step."):
            hiba(f"the line above the keys in English: {oldal.szoveg('teendo')}")
        oldal.gepeles("x" * 5)
        time.sleep(1)
        oldal.d.save_screenshot(str(KEPEK / "kepernyokep_en_1366x768.png"))
        link = cim + "?N=20&M=20&Ra0=40&Zs0=150&RaSz=0.3&RaH=0.05&ZsSz=0.5&ZsH=0.0625&nyelv=en"
        oldal.var(lambda: oldal.d.current_url == link, "the run's link with its language")

        # The switch: the page in Hungarian in place, the run going on, the language kept in the address of the
        # page; then back, and a new run in English.
        oldal.d.find_element(By.LINK_TEXT, "Magyar").click()
        oldal.var(lambda: oldal.szoveg("uj") == "Új futás", "the Hungarian page")
        oldal.var(lambda: oldal.d.current_url == link.replace("nyelv=en", "nyelv=hu"), "the page's address with its language")
        if oldal.d.find_elements(By.ID, "visszajatszas") or not oldal.d.find_element(By.ID, "vaszon").is_displayed():
            hiba("the switch ended the run")
        oldal.d.find_element(By.LINK_TEXT, "English").click()
        oldal.var(lambda: oldal.d.current_url == link and oldal.szoveg("uj") == "New run", "the page switched back to English")
        oldal.d.find_element(By.ID, "uj").click()
        oldal.d.switch_to.alert.accept()
        oldal.var(lambda: angolul["Lapozhatunk?"] in oldal.konzol(), "a new run in English")

        # The teacher's own help text in place of the English one.
        sajat = MUNKA / "own.hlp"
        sajat.write_text("My own help for the class\n", encoding="utf-8")
        oldal.d.find_element(By.ID, "sajat-hlp").send_keys(str(sajat))
        oldal.var(lambda: "My own help for the class" in oldal.konzol(), "the teacher's own help text in English")

        # The experiment view in English: its workers run, and its link carries the language.
        oldal.d.find_element(By.ID, "kiserlet-nezet").click()
        oldal.var(lambda: oldal.d.find_element(By.ID, "kiserlet-tabla").is_displayed(), "the experiment view")
        if not oldal.d.execute_script("return document.getElementById('kiserlet-tabla').value").startswith(
                "# The predators' birth probability") or oldal.szoveg("kiserlet-indit") != "Start":
            hiba("the experiment view is not in English")
        oldal.d.execute_script("document.getElementById('kiserlet-tabla').value = arguments[0]",
                               "N;M;Ra0;Zs0;RaSz;RaH;ZsSz;ZsH;Ismetles;MaxT\n10;12;15;40;0.5;0.1;0.5;0.05;2;200\n")
        oldal.d.find_element(By.ID, "kiserlet-indit").click()
        oldal.var(lambda: oldal.d.execute_script("return document.getElementById('kiserlet').dataset.kesz"),
                  "the English experiment's end")
        if not re.fullmatch(r"2 / 2 runs done, [\d,]+ time units/s, [\d.]+ s", oldal.szoveg("kiserlet-allapot")):
            hiba(f"the experiment's progress in English: {oldal.szoveg('kiserlet-allapot')}")
        if not oldal.d.find_element(By.ID, "kiserlet-link").get_attribute("href").endswith("&nyelv=en"):
            hiba("the experiment's link has not the language")
    finally:
        oldal.d.quit()


def main():
    KEPEK.mkdir(parents=True, exist_ok=True)
    nativ = nativ_futas(NATIV, (NORMAL[0], "n"), MUNKA, nyitva=True)
    kiszolgalo, cim = kiszolgalas(WEB / "oldal")
    oldal = Oldal()
    try:
        nyelvek(cim)
        vezerlok(oldal, cim)
        futasok(oldal, cim)
        atmeretek(oldal, cim)
        erintesek(oldal, cim, nativ)
    finally:
        oldal.d.quit()
        kiszolgalo.shutdown()
        shutil.rmtree(MUNKA)
    print(f"web: every check of the page's handling passed; screenshots in {KEPEK}")


main()
