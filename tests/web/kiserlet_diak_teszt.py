# The experiment view for students in headless Chromium: a sentence a row that matches the native summary's numbers,
# the table's terms explained, the sweep form's varied entry closed, and on a phone no sideways scrolling of the page.
# Usage: kiserlet_diak_teszt.py <native vadonles_kiserlet> <build-web folder> [folder for screenshots]
import csv
import io
import pathlib
import shutil
import subprocess
import sys
import tempfile

from selenium.webdriver.common.by import By
from selenium.webdriver.support.select import Select

from bongeszo import Oldal, hiba, kiszolgalas

NATIV = pathlib.Path(sys.argv[1]).resolve()
WEB = pathlib.Path(sys.argv[2]).resolve()
KEPEK = pathlib.Path(sys.argv[3]) if len(sys.argv) > 3 else None
MUNKA = pathlib.Path(tempfile.mkdtemp(prefix="vadonles_kiserlet_diak_"))
# A small table whose rows end every way: the predators or the prey dying out, or both living to a short MaxT; the
# last row's runs all live to it.
TABLA = ("N;M;Ra0;Zs0;RaSz;RaH;ZsSz;ZsH;Ismetles;MaxT\n10;12;15;40;0.05|0.5|0.95;0.1;0.5;0.05;12;2000\n"
         "10;12;15;40;0.5;0.1;0.5;0.05;6;5\n")


def nativ_sorai():
    """The native summary file's statistics by row: {row: {statistic: value, None where empty}}, and the rows' MaxT."""
    mappa = MUNKA / "nativ"
    mappa.mkdir()
    (mappa / "tabla.csv").write_text(TABLA)
    p = subprocess.run([NATIV, "tabla.csv", "-o", "eredmeny.csv", "--osszegzes", "osszegzes.csv"], cwd=mappa,
                       capture_output=True)
    if p.returncode:
        hiba(f"the native run of the small table ended with {p.returncode}: {p.stderr.decode()}")
    sorok, maxt = {}, {}
    for s in csv.DictReader(io.StringIO((mappa / "osszegzes.csv").read_text()), delimiter=";"):
        sorok.setdefault(int(s["Sor"]), {})[s["Statisztika"]] = float(s["Ertek"]) if s["Ertek"] else None
        maxt[int(s["Sor"])] = int(s["MaxT"])
    return sorok, maxt


def vart_reszek(oldal, statisztikak, maxt):
    """What the sentence of a row must say, in the page's language and its numbers: each way of ending that happened
    with its count, and the Kaplan-Meier median where it is reached."""
    def szam(v):
        return oldal.d.execute_script(
            "return arguments[0].toLocaleString(document.documentElement.lang, {maximumFractionDigits: 2})", v)

    def t(minta, *ertekek):
        szoveg = oldal.T(minta)
        for i, e in enumerate(ertekek, 1):
            szoveg = szoveg.replace(f"%{i}", str(e))
        return szoveg
    n, ra, zs, mx = (int(statisztikak[s]) for s in ("Futasok", "RagadozokKihaltak", "ZsakmanyKihalt", "MaxTig"))
    median = statisztikak["TMedianKM"]
    if mx == n:
        return [t("%1 futásból egyikben sem halt ki egyik faj sem %2 időegységen belül, így nem tudni, mikorra ért "
                  "volna véget a futások fele.", szam(n), szam(maxt))]
    reszek, elso = [], True
    for db, faj in ((ra, "a ragadozók haltak ki"), (zs, "a zsákmány halt ki")):
        if db and elso:
            reszek.append(t(f"mind a %2 futásban {faj} %3 időegységen belül", 0, szam(n), szam(maxt)) if db == n else
                          t(f"%2 futásból %1 esetben {faj} %3 időegységen belül", szam(db), szam(n), szam(maxt)))
            elso = False
        elif db:
            reszek.append(t("%1 esetben a zsákmány halt ki", szam(db)))
    if mx:
        reszek.append(t("%1 esetben mindkét faj megérte a futás végét (T = %2)", szam(mx), szam(maxt)))
    reszek.append(t("a futások legalább fele a végéig tartott, így nem tudni, mikorra ért volna véget a fele")
                  if median is None else t("a futások fele már véget ért, amikor T = %1 volt", szam(median)))
    return reszek


def meret(oldal, szel, mag, erintes):
    oldal.d.execute_cdp_cmd("Emulation.setDeviceMetricsOverride",
                            {"width": szel, "height": mag, "deviceScaleFactor": 3 if erintes else 1, "mobile": erintes})
    oldal.d.execute_cdp_cmd("Emulation.setTouchEmulationEnabled", {"enabled": erintes, "maxTouchPoints": 5})


def oldalra_gorget(oldal):
    return oldal.d.execute_script("return document.scrollingElement.scrollWidth > innerWidth")


def merete(oldal, elem):
    return oldal.d.execute_script("const r = arguments[0].getBoundingClientRect(); return [r.width, r.height]", elem)


def kiserlet(oldal, cim, nativ, maxt, felirat):
    """The small table run in the view at Cim: a sentence a row above the table, right for the native numbers."""
    oldal.d.get(cim)
    oldal.var(lambda: oldal.d.find_element(By.ID, "kiserlet-tabla").is_displayed(), "the experiment view")
    if oldalra_gorget(oldal):
        hiba(f"{felirat}: the experiment view scrolls sideways before a run")
    oldal.d.execute_script("document.getElementById('kiserlet-tabla').value = arguments[0]", TABLA)
    oldal.d.find_element(By.ID, "kiserlet-indit").click()
    oldal.var(lambda: oldal.d.execute_script("return document.getElementById('kiserlet').dataset.kesz"),
              "the end of the experiment", 300)
    mondatok = {int(li.get_attribute("data-sor")): li.text
                for li in oldal.d.find_elements(By.CSS_SELECTOR, "#kiserlet-mondatok li")}
    if sorted(mondatok) != sorted(nativ):
        hiba(f"{felirat}: sentences for rows {sorted(mondatok)}, the summary has rows {sorted(nativ)}")
    for sor, mondat in mondatok.items():
        reszek = vart_reszek(oldal, nativ[sor], maxt[sor])
        if not mondat.startswith(oldal.T("%1. sor").replace("%1", str(sor))) or any(r not in mondat for r in reszek):
            hiba(f"{felirat}: the sentence of row {sor} is '{mondat}', not one that says {reszek}")
    # The sweep's entry labels the rows that differ in it.
    if "RaSz = 0.95" not in mondatok[3] or "MaxT = 5" not in mondatok[4]:
        hiba(f"{felirat}: the rows' sentences do not name the entries in which they differ: {mondatok}")
    if not oldal.d.execute_script("return document.getElementById('kiserlet-mondatok').compareDocumentPosition("
                                  "document.getElementById('kiserlet-osszegzes')) & Node.DOCUMENT_POSITION_FOLLOWING"):
        hiba(f"{felirat}: the sentences are not above the table")
    return mondatok


def main():
    nativ, maxt = nativ_sorai()
    if {int(nativ[s]["MaxTig"] == nativ[s]["Futasok"]) for s in nativ} != {0, 1} or not any(
            nativ[s]["ZsakmanyKihalt"] and nativ[s]["RagadozokKihaltak"] for s in nativ):
        hiba(f"the small table no longer ends in every way: {nativ}")
    kiszolgalo, cim = kiszolgalas(WEB / "oldal")
    oldal = Oldal()
    try:
        # A phone with touch: the sweep form closes the varied entry's fixed box and opens it again.
        meret(oldal, 390, 844, True)
        oldal.d.get(cim + "?kiserlet")
        oldal.var(lambda: oldal.d.find_element(By.ID, "kiserlet-tabla").is_displayed(), "the experiment view")
        oldal.d.find_element(By.CSS_SELECTOR, "#kiserlet-urlap summary").click()
        valtozo = Select(oldal.d.find_element(By.ID, "urlap-valtozo"))
        for mezo in ("RaSz", "ZsH", "RaSz"):
            valtozo.select_by_visible_text(mezo)
            zarva = [m for m in ("N", "M", "Ra0", "Zs0", "RaSz", "RaH", "ZsSz", "ZsH")
                     if not oldal.d.find_element(By.ID, f"urlap-{m}").is_enabled()]
            if zarva != [mezo]:
                hiba(f"with {mezo} varied the fixed boxes closed are {zarva}")
        if oldalra_gorget(oldal):
            hiba("the phone: the open form scrolls the page sideways")

        mondatok = kiserlet(oldal, cim + "?kiserlet", nativ, maxt, "the phone")
        if oldalra_gorget(oldal):
            hiba("the phone: the experiment's results scroll the page sideways")
        # The glossary's switch and the charts' zoom are fingers' size; a chart zoomed scrolls in its own box.
        for elem in [oldal.d.find_element(By.CSS_SELECTOR, "#kiserlet-szotar summary"),
                     *oldal.d.find_elements(By.CSS_SELECTOR, "#kiserlet-grafikonok .grafikon button")]:
            if min(merete(oldal, elem)) < 44:
                hiba(f"the phone: '{elem.text}' is {merete(oldal, elem)} CSS px")
        oldal.d.find_element(By.CSS_SELECTOR, "#kiserlet-szotar summary").click()
        szotar = oldal.szoveg("kiserlet-szotar")
        if any(oldal.T(s).split(":")[0] not in szotar for s in ("T medián (95 %): ", "p: ", "Munkások: ", "Mag: ")):
            hiba(f"the glossary: {szotar}")
        kep = oldal.d.find_element(By.ID, "kiserlet-ciklusok")
        kicsi = merete(oldal, kep)[0]
        oldal.d.find_element(By.CSS_SELECTOR, ".grafikon:has(#kiserlet-ciklusok) button").click()
        if kicsi > 390 or merete(oldal, kep)[0] != 1200 or oldalra_gorget(oldal):
            hiba(f"the phone: the cycle chart {kicsi} px wide, zoomed {merete(oldal, kep)[0]}, the page sideways "
                 f"{oldalra_gorget(oldal)}")
        oldal.d.find_element(By.CSS_SELECTOR, ".grafikon:has(#kiserlet-ciklusok) button").click()
        if KEPEK:
            oldal.d.execute_script("document.getElementById('kiserlet-mondatok').scrollIntoView()")
            oldal.d.save_screenshot(str(KEPEK / "kiserlet_telefon.png"))

        # A laptop, in English: the same sentences in that language's words and numbers.
        meret(oldal, 1366, 768, False)
        angol = kiserlet(oldal, cim + "?kiserlet&nyelv=en", nativ, maxt, "the laptop in English")
        if angol == mondatok:
            hiba("the sentences in English are the Hungarian ones")
        if KEPEK:
            oldal.d.find_element(By.CSS_SELECTOR, "#kiserlet-szotar summary").click()
            oldal.d.execute_script("document.getElementById('kiserlet-allapot').scrollIntoView()")
            oldal.d.save_screenshot(str(KEPEK / "kiserlet_osszegzes.png"))
        print("web: the experiment's sentences:\n  " + "\n  ".join(angol.values()))
    finally:
        oldal.d.quit()
        kiszolgalo.shutdown()
        shutil.rmtree(MUNKA)
    print("web: every check of the experiment view for students passed")


main()
