# The language switch without a reload, "the same run again" and the thinned log, in headless Chromium: a switch
# mid-run changes the page's texts at once while the run goes on in its own language to the native program's log,
# the earlier run's files stay offered, the run's link keeps the language the run began in; the same run again
# gives the same log; a long quiet run's thinned log is a subset of its log under 10,000 lines; in the experiment
# view a typed table and its results survive a switch, and an untouched example follows it.
# Usage: nyelvvaltas_teszt.py <native vadonles> <build-web folder> [screenshot file]
import pathlib
import re
import shutil
import sys
import tempfile
import time

from selenium.webdriver.common.by import By
from selenium.webdriver.common.keys import Keys

from bongeszo import ADATOK, ORA_SOROK, Oldal, hiba, kiszolgalas, nativ_futas, nev

NATIV = pathlib.Path(sys.argv[1]).resolve()
WEB = pathlib.Path(sys.argv[2]).resolve()
KEPERNYOKEP = sys.argv[3] if len(sys.argv) > 3 else None
MUNKA = pathlib.Path(tempfile.mkdtemp(prefix="vadonles_nyelvvaltas_"))

ELSO = ("10 12 15 40 0.5 0.1 0.5 0.05", "c")
MASODIK = ("20 25 40 200 0.5 0.15 0.4 0.05", "n")
HOSSZU = ("60 80 230 2300 0.5 0.1 0.5 0.05", "c")  # quiet for a few seconds
TABLA = "N;M;Ra0;Zs0;RaSz;RaH;ZsSz;ZsH;Ismetles;MaxT\n10;12;15;40;0.5;0.1;0.5;0.05;3;400\n"


def naplo_egyezik(oldal, futas, nativ, hova):
    """The page's log of the newest run with these entries against the native one, clock lines aside."""
    naplo = oldal.letoltes(nev(futas) + ".csv", hova)
    if ORA_SOROK.sub(b"", naplo.read_bytes()) != ORA_SOROK.sub(b"", (nativ / naplo.name).read_bytes()):
        hiba(f"{naplo.name} in {hova.name} differs from the native log")


def vege_magyarul(oldal):
    """A Hungarian run on a page switched to English, from its end state to the program's end: the program's texts
    stay Hungarian."""
    oldal.var(lambda: "A szimuláció végállapotba jutott!" in oldal.konzol(), "the Hungarian run's end state", 120)
    oldal.gepeles("\nx")
    osszegzes = (ADATOK / "vadonles.sum").read_bytes().decode("cp852").splitlines()[0]
    oldal.var(lambda: osszegzes in oldal.konzol(), "the Hungarian summary")
    oldal.gepeles("x")
    oldal.var(lambda: oldal.d.find_element(By.ID, "vege").is_displayed(), "the end of the program")
    if "Itt a vége fuss el véle!!!!" not in oldal.szoveg("vege"):
        hiba(f"the end shown after the switch: {oldal.szoveg('vege')}")


def valtas(oldal, nyelv_neve, nyelv, billentyuvel=False):
    """Clicks the switch's link to a language (or presses Enter on it): the page takes it without a reload (a mark
    set on the window stays); the keyboard's focus stays in the switch."""
    oldal.d.execute_script("window.ugyanaz = true")
    if billentyuvel:
        oldal.d.find_element(By.LINK_TEXT, nyelv_neve).send_keys(Keys.ENTER)
    else:
        oldal.d.find_element(By.LINK_TEXT, nyelv_neve).click()
    oldal.var(lambda: oldal.nyelv() == nyelv, f"the page in {nyelv}", 5)
    if not oldal.d.execute_script("return window.ugyanaz === true"):
        hiba("the switch reloaded the page")
    if not oldal.d.current_url.endswith("nyelv=" + nyelv):
        hiba(f"the address after the switch: {oldal.d.current_url}")
    if billentyuvel and not oldal.d.execute_script("return document.activeElement.parentElement.id === 'nyelvvalto'"):
        hiba("the keyboard's focus left the switch")


def futas_valtassal(oldal, cim, nativok):
    """A run, then a second one switched to English mid-run: the page's texts change at once, the run goes on and
    its log is the native one, its link keeps Hungarian, and the first run's files are still offered. Then the same
    run again, in English now, gives the same log."""
    oldal.megnyitas(cim)
    oldal.bejegyzesek(ELSO)
    oldal.vegig(ELSO)
    oldal.d.find_element(By.ID, "uj").click()
    oldal.var(lambda: "Lapozhatunk?" in oldal.konzol(), "the help page of the second run")
    oldal.bejegyzesek(MASODIK)
    oldal.vaszon()
    if not oldal.d.find_element(By.ID, "ujra").is_displayed():
        hiba("the same run again is not offered once the entries are known")
    valtas(oldal, "English", "en")
    feliratok = (oldal.szoveg("uj"), oldal.d.execute_script(
        "return [...document.querySelectorAll('#gombok button:not([hidden])')].map((g) => g.textContent)"),
        oldal.szoveg("teendo"), oldal.szoveg("ujra"), oldal.szoveg("fajlok"))
    if (feliratok[0] != "New run" or feliratok[1] != ["Step", "N – normal", "L – pause / step", "C – quiet", "V – end",
                                                      "+ faster", "− slower"]
            or not feliratok[2].startswith("Step-by-step mode") or feliratok[3] != "The same run again"
            or "Run 1 (10 × 12):" not in feliratok[4] or "every k-th period line" not in feliratok[4]):
        hiba(f"the page's texts after the switch: {feliratok}")
    oldal.gepeles(MASODIK[1])
    oldal.var(lambda: oldal.szoveg("futas-link").endswith("&mod=n&nyelv=hu"), "the run's link in its own language", 5)
    link = oldal.szoveg("futas-link")
    if oldal.d.current_url != link.replace("nyelv=hu", "nyelv=en"):
        hiba(f"the run's link {link} and the address {oldal.d.current_url} after the switch")
    vege_magyarul(oldal)
    if KEPERNYOKEP:
        oldal.d.save_screenshot(KEPERNYOKEP)
    naplo_egyezik(oldal, MASODIK, nativok[MASODIK], MUNKA / "valtott")
    naplo_egyezik(oldal, ELSO, nativok[ELSO], MUNKA / "elso")

    oldal.d.find_element(By.ID, "ujra").click()
    oldal.befejezes(True)
    if oldal.szoveg("futas-link") != link.replace("nyelv=hu", "nyelv=en"):
        hiba(f"the link of the same run again: {oldal.szoveg('futas-link')}")
    naplo_egyezik(oldal, MASODIK, nativok[MASODIK], MUNKA / "ujra")
    csoportok = oldal.d.execute_script("return [...document.querySelectorAll('#fajlok > div > span:first-child')]"
                                       ".map((s) => s.textContent)")
    if csoportok != ["Run 3 (20 × 25):", "Run 2 (20 × 25):", "Run 1 (10 × 12):"]:
        hiba(f"the runs whose files are offered: {csoportok}")
    meret = oldal.d.find_element(By.ID, "ujra").size
    if meret["width"] < 44 or meret["height"] < 44:
        hiba(f"the same run again is {meret['width']} x {meret['height']} px")


def ritkitott(oldal):
    """A quiet run of 60 x 80 for a few seconds, ended: the thinned log holds the log's header and closing whole and
    a subset of its lines in order, fewer than 10,000."""
    valtas(oldal, "Magyar", "hu")
    oldal.d.find_element(By.ID, "uj").click()
    oldal.var(lambda: "Lapozhatunk?" in oldal.konzol(), "the help page of the long run")
    oldal.bejegyzesek(HOSSZU)
    oldal.vaszon()
    oldal.gepeles("c")

    def ido():
        talalat = re.search(r"Idő: (\d+)", oldal.d.find_element(By.ID, "vaszon").get_attribute("aria-label") or "")
        return int(talalat[1]) if talalat else 0
    # Until the log has some 25,000 lines, whatever the machine's load, as the canvas's label tells the time.
    oldal.var(lambda: ido() >= 5_000_000, "a quiet run long enough to thin", 120)
    oldal.gepeles("V")
    oldal.befejezes(False)
    sorok = oldal.letoltes(nev(HOSSZU) + ".csv", MUNKA / "hosszu").read_bytes().split(b"\r\n")
    kezdet = time.monotonic()
    ritkitott = oldal.letoltes(nev(HOSSZU) + "_ritkitott.csv", MUNKA / "ritkitott").read_bytes().split(b"\r\n")
    print(f"web: a log of {len(sorok)} lines thinned to {len(ritkitott)} and downloaded in {time.monotonic() - kezdet:.2f} s")
    if len(sorok) < 20000:
        hiba(f"the long quiet run wrote only {len(sorok)} lines")
    if not len(ritkitott) < 10000 or ritkitott[:7] != sorok[:7] or ritkitott[-4:] != sorok[-4:]:
        hiba(f"the thinned log: {len(ritkitott)} lines, its head {ritkitott[:7]} and end {ritkitott[-4:]}")
    j = 0
    for s in ritkitott:
        while j < len(sorok) and sorok[j] != s:
            j += 1
        if j == len(sorok):
            hiba(f"the thinned log's line {s!r} is not in the log in its order")
        j += 1
    k = int(oldal.d.find_element(By.CSS_SELECTOR, "a[data-ritkitott]").get_attribute("data-k"))
    idok = [int(s.split(b";")[0]) for s in ritkitott[7:-4]]
    if idok != list(range(0, 200 * k * len(idok), 200 * k)) or f"minden {k}. időszaksor" not in oldal.szoveg("fajlok"):
        hiba(f"the thinned log is not every {k}-th period line, or its note does not say so")


def kiserlet(oldal, cim):
    """The experiment view: the untouched example follows a switch; a typed table, its results and the
    downloads stay through one."""
    oldal.d.get(cim + "?kiserlet")
    tabla = lambda: oldal.d.execute_script("return document.getElementById('kiserlet-tabla').value")  # noqa: E731
    oldal.var(lambda: tabla().startswith("# A ragadozók"), "the Hungarian example")
    valtas(oldal, "English", "en")
    if not tabla().startswith("# The predators' birth probability") or oldal.szoveg("kiserlet-indit") != "Start":
        hiba(f"the experiment view after the switch: {tabla()[:60]}, {oldal.szoveg('kiserlet-indit')}")
    mezo = oldal.d.find_element(By.ID, "kiserlet-tabla")
    mezo.clear()
    mezo.send_keys(TABLA)
    oldal.d.find_element(By.ID, "kiserlet-indit").click()
    oldal.var(lambda: oldal.d.execute_script("return document.getElementById('kiserlet').dataset.kesz"),
              "the experiment's end", 120)
    elotte = (tabla(), oldal.szoveg("kiserlet-osszegzes"), oldal.szoveg("kiserlet-letoltesek"))
    link = oldal.d.current_url
    valtas(oldal, "Magyar", "hu", billentyuvel=True)
    if KEPERNYOKEP:
        oldal.d.save_screenshot(str(pathlib.Path(KEPERNYOKEP).with_name("nyelvvaltas_kiserlet.png")))
    utana = (tabla(), oldal.szoveg("kiserlet-osszegzes"), oldal.szoveg("kiserlet-letoltesek"))
    if utana != elotte or tabla() != TABLA or not oldal.szoveg("kiserlet-allapot").startswith("3 / 3 futás kész"):
        hiba(f"the experiment after the switch: {utana} against {elotte}, {oldal.szoveg('kiserlet-allapot')}")
    if oldal.d.current_url != link.replace("nyelv=en", "nyelv=hu") or oldal.szoveg("kiserlet-indit") != "Indítás":
        hiba(f"the experiment view's address or texts after the switch: {oldal.d.current_url}")


def main():
    nativok = {f: nativ_futas(NATIV, f, MUNKA) for f in (ELSO, MASODIK)}
    kiszolgalo, cim = kiszolgalas(WEB / "oldal")
    oldal = Oldal()
    try:
        futas_valtassal(oldal, cim, nativok)
        ritkitott(oldal)
        kiserlet(oldal, cim)
    finally:
        oldal.d.quit()
        kiszolgalo.shutdown()
        shutil.rmtree(MUNKA)
    print("web: every check of the language switch, the same run again and the thinned log passed")


main()
