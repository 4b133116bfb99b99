# The class board in headless Chromium against the class server on a loopback port with a fresh database: two
# students (one at a desk, one by touch on a phone) each send a run, the teacher's board shows both live and checked
# with the pooled chart and the pictures, the class's CSV is the experiment program's lines for the same entries, a
# nickname with markup stays text, a run ended while the server is away waits in the browser and is sent once, and an
# experiment's results are sent and checked too.
# Usage: osztaly_teszt.py <vadonles_osztaly> <native vadonles_kiserlet> <build-web folder> [folder for screenshots]
import json
import pathlib
import re
import shutil
import socket
import subprocess
import sys
import tempfile
import time
import urllib.request

from selenium.webdriver.common.by import By

from bongeszo import Oldal, gomb, hiba, koppintas, koppintasig, meret

SZERVER = pathlib.Path(sys.argv[1]).resolve()
KISERLET = pathlib.Path(sys.argv[2]).resolve()
WEB = pathlib.Path(sys.argv[3]).resolve()
KEPEK = pathlib.Path(sys.argv[4]).resolve() if len(sys.argv) > 4 else None
MUNKA = pathlib.Path(tempfile.mkdtemp(prefix="vadonles_osztaly_"))
MEZOK = ("N", "M", "Ra0", "Zs0", "RaSz", "RaH", "ZsSz", "ZsH")

# The desk's run in normal mode to a species dying out; the phone's five steps then V. They differ in RaSz only.
ASZTAL = ("10 12 15 40 0.5 0.1 0.5 0.05", "n")
TELEFON = ("10 12 15 40 0.3 0.1 0.5 0.05", "x" * 5 + "V")
# The run the desk ends while the server is away.
KIMARADT = ("10 12 15 40 0.5 0.1 0.5 0.05", "xxV")
# The desk's experiment: three runs of one row.
KISERLET_TABLA = "N;M;Ra0;Zs0;RaSz;RaH;ZsSz;ZsH;Ismetles;MaxT\n10;12;15;40;0.5;0.1;0.5;0.05;3;2000\n"
JELOLT_NEV = "<b>Kata</b>"  # a nickname with markup: it must show as these characters
ELO = 2.0  # seconds within which the board shows what the server has


def szabad_port():
    with socket.socket() as s:
        s.bind(("127.0.0.1", 0))
        return s.getsockname()[1]


class Szerver:
    """The class server on 127.0.0.1:Port with the database Adatbazis; the students' and the teacher's addresses from
    what it prints at the start."""

    def __init__(self, port, adatbazis):
        self.port, self.adatbazis, self.p = port, adatbazis, None

    def inditas(self):
        kimenet = MUNKA / f"szerver_{time.monotonic_ns()}.txt"
        with open(kimenet, "wb") as ki:
            self.p = subprocess.Popen([SZERVER, "--port", str(self.port), "--cim", "127.0.0.1", "--adatbazis",
                                       self.adatbazis, "--oldal", WEB / "oldal"], stdout=ki, stderr=subprocess.STDOUT,
                                      cwd=MUNKA)
        vege = time.monotonic() + 20
        while time.monotonic() < vege:
            szoveg = kimenet.read_bytes().decode("utf-8", "replace")
            diak = re.search(r"http://[^\s/]+/\?osztaly=([A-Z2-9]{6})", szoveg)
            tanar = re.search(r"http://[^\s/]+/tabla#kulcs=([0-9a-f]{32})", szoveg)
            if diak and tanar:
                self.kod, self.kulcs = diak.group(1), tanar.group(1)
                return
            if self.p.poll() is not None:
                break
            time.sleep(0.05)
        hiba(f"the server printed no addresses:\n{kimenet.read_bytes().decode('utf-8', 'replace')}")

    def cim(self, ut=""):
        return f"http://127.0.0.1:{self.port}/{ut}"

    def api(self, ut):
        with urllib.request.urlopen(self.cim(f"api/osztalyok/{self.kod}/{ut}"), timeout=10) as v:
            return v.read()

    def futasok(self):
        return json.loads(self.api("futasok"))

    def leallitas(self):
        self.p.terminate()
        try:
            self.p.wait(timeout=15)
        except subprocess.TimeoutExpired:
            self.p.kill()
            self.p.wait()


def tabla_sorok(tabla):
    return tabla.d.execute_script(
        "return [...document.querySelectorAll('#futasok tbody tr')].map((s) => [Number(s.dataset.futas), s.dataset.allapot])")


def megjelenik(tabla, szerver, db):
    """Waits until the server has Db runs, each of them checked, and the board shows each of them within ELO seconds
    of the server having it and again of its check."""
    latott = {}  # (run, state) -> when the server first had it
    vege = time.monotonic() + 120
    while True:
        most = time.monotonic()
        for f in szerver.futasok():
            latott.setdefault((f["id"], f["allapot"]), most)
        sorok = set(map(tuple, tabla_sorok(tabla)))
        for (futas, allapot), mikor in latott.items():
            if (futas, allapot) not in sorok and allapot == "ellenorzott" and most - mikor > ELO:
                hiba(f"the board did not show run {futas} {allapot} within {ELO} s; it shows {sorok}")
        kesz = [f for (f, a) in latott if a == "ellenorzott"]
        if len(kesz) == db and all((f, "ellenorzott") in sorok for f in kesz):
            return
        if [a for (_, a) in latott if a in ("elter", "ellenorizetlen")]:
            hiba(f"a run was not checked: {szerver.futasok()}")
        if most > vege:
            hiba(f"the server did not check {db} runs in time: {szerver.futasok()}")
        time.sleep(0.05)


def kuldes_allapot(oldal):
    return oldal.d.execute_script("return document.getElementById('kuldes-allapot').dataset.allapot ?? ''")


def elkuldve(oldal, felirat):
    oldal.var(lambda: kuldes_allapot(oldal) in ("elkuldve", "ellenorzott"), f"{felirat}: the send acknowledged", 60)


def becenev(oldal, nev):
    mezo = oldal.d.find_element(By.ID, "becenev")
    mezo.clear()
    mezo.send_keys(nev + "\n")


def asztal(szerver):
    """A student at a desk: the class's bar, a nickname with markup, a run typed to its end and sent."""
    oldal = Oldal()
    oldal.d.set_window_size(1366, 900)
    oldal.megnyitas(szerver.cim(f"?osztaly={szerver.kod}"))
    if not oldal.d.find_element(By.ID, "osztaly-sav").is_displayed() or not oldal.szoveg("osztaly-nev").strip():
        hiba("the desk's page shows no class bar with the class's name")
    if not oldal.d.find_element(By.ID, "kuldes").is_selected():
        hiba("sending is not on by default")
    becenev(oldal, JELOLT_NEV)
    oldal.bejegyzesek(ASZTAL)
    oldal.vegig(ASZTAL)
    elkuldve(oldal, "the desk")
    if f"osztaly={szerver.kod}" not in oldal.d.current_url:
        hiba(f"the address lost the class: {oldal.d.current_url}")
    return oldal


def telefon(szerver):
    """A student on a phone by touch: nickname and run tapped, five steps and V; the send's screenshot."""
    oldal = Oldal()
    meret(oldal, 390, 844, 3, True)
    oldal.megnyitas(szerver.cim(f"?osztaly={szerver.kod}"))
    koppintas(oldal, oldal.d.find_element(By.ID, "becenev"))
    oldal.d.execute_cdp_cmd("Input.insertText", {"text": "Béla"})
    koppintas(oldal, oldal.d.find_element(By.ID, "osztaly-nev"))  # the field left: its change counts
    koppintasig(oldal, lambda: "mérete? [1-250]" in oldal.konzol(), "the dialog")
    bevitel = oldal.d.find_element(By.ID, "bevitel")
    for ertek in TELEFON[0].split():
        oldal.var(bevitel.is_displayed, "the entry field")
        koppintas(oldal, bevitel)
        oldal.d.execute_cdp_cmd("Input.insertText", {"text": ertek})
        koppintas(oldal, gomb(oldal, "Enter", ertek))
    oldal.vaszon()
    for _ in TELEFON[1][:-1]:
        koppintas(oldal, gomb(oldal, " ", "a step"))
    # V taken, the run's keys give way to the page turn; a tap that a machine under load delivered while the page was
    # still laying itself out is tapped once more, so that the taps below do not step the run for ever.
    v = gomb(oldal, "V", "the end")
    for _ in range(2):
        if not v.is_displayed():
            break
        koppintas(oldal, v)
        vege = time.monotonic() + 5
        while v.is_displayed() and time.monotonic() < vege:
            time.sleep(0.05)
    koppintasig(oldal, lambda: oldal.d.find_element(By.ID, "vege").is_displayed(), "the end of the program")
    elkuldve(oldal, "the phone")
    return oldal


def tabla_ellenorzes(tabla, szerver):
    """The board with both runs: the column that differs, the nickname as text, sorting, the pooled chart, the
    survival chart and both pictures."""
    fej = tabla.d.execute_script("return [...document.querySelectorAll('#futasok th button')].map((b) => b.dataset.oszlop)")
    if fej != ["becenev", "RaSz", "T", "vege", "allapot"]:
        hiba(f"the table's columns are {fej}")
    nevek = tabla.d.execute_script("return [...document.querySelectorAll('#futasok tbody tr td:first-child')].map((c) => c.textContent)")
    if JELOLT_NEV not in nevek or tabla.d.find_elements(By.CSS_SELECTOR, "#futasok b, #kepek b"):
        hiba(f"the nickname with markup is not shown as text: {nevek}")
    futasok = {f["id"]: f for f in szerver.futasok()}
    for irany in ("ascending", "descending"):
        tabla.d.find_element(By.CSS_SELECTOR, 'button[data-oszlop="T"]').click()
        sorrend = [f for f, _ in tabla_sorok(tabla)]
        vart = sorted(futasok, key=lambda f: (futasok[f]["T"], f), reverse=irany == "descending")
        if [futasok[f]["T"] for f in sorrend] != [futasok[f]["T"] for f in vart]:
            hiba(f"sorted by T {irany}, the rows are {sorrend}")
        if tabla.d.find_element(By.XPATH, '//button[@data-oszlop="T"]/..').get_attribute("aria-sort") != irany:
            hiba(f"the T column is not marked {irany}")
    if tabla.d.find_element(By.ID, "valtozo").get_attribute("value") != "RaSz":
        hiba("the chart does not take the entry that differs")
    jelek = tabla.d.execute_script(
        "return [...document.querySelectorAll('#osztaly-grafikon [data-futas]')].map((g) => [Number(g.dataset.futas), g.dataset.vege])")
    if sorted(map(tuple, jelek)) != sorted((f["id"], f["vege"]) for f in futasok.values()):
        hiba(f"the pooled chart shows {jelek}, the server has {futasok}")
    if "V" not in {f["vege"] for f in futasok.values()} or len({f["vege"] for f in futasok.values()}) != 2:
        hiba(f"the runs did not end one by a species dying out and one by V: {futasok}")
    betoltve = "return [...document.querySelectorAll(arguments[0])].filter((k) => k.complete && k.naturalWidth > 0).length"
    tabla.var(lambda: tabla.d.execute_script(betoltve, "#kepek img") == 2, "both pictures", 10)
    tabla.var(lambda: tabla.d.execute_script(betoltve, "img#tuleles, img#qr") == 2, "the survival chart and the QR code", 10)


def osztaly_csv(szerver):
    """The class's CSV against vadonles_kiserlet's results for a table of the same runs' entries, each once with the
    default seed and its own T as MaxT."""
    futasok = [f for f in szerver.futasok() if f["allapot"] == "ellenorzott"]
    tabla = "N;M;Ra0;Zs0;RaSz;RaH;ZsSz;ZsH;Ismetles;Mag;MaxT\n" + "".join(
        ";".join(str(f["bejegyzesek"][m]) for m in MEZOK) + f";1;5489;{f['T']}\n" for f in futasok)
    mappa = MUNKA / "kiserlet"
    mappa.mkdir()
    (mappa / "tabla.csv").write_text(tabla)
    p = subprocess.run([KISERLET, "tabla.csv", "-o", "eredmeny.csv"], cwd=mappa, capture_output=True, timeout=120)
    if p.returncode:
        hiba(f"vadonles_kiserlet ended with {p.returncode}: {p.stderr.decode()}")
    if szerver.api("osztaly.csv") != (mappa / "eredmeny.csv").read_bytes():
        hiba(f"osztaly.csv differs from vadonles_kiserlet's results:\n{szerver.api('osztaly.csv').decode()}\n---\n"
             f"{(mappa / 'eredmeny.csv').read_bytes().decode()}")


def kimeno(oldal, szerver, tabla):
    """A run ended while the server is away waits in the browser, told so; it stays there through a reload while the
    requests still fail, and once they go through it is sent once, and the board shows it."""
    elotte = len(szerver.futasok())
    # The program loaded from the server first, which serves the page too.
    oldal.d.find_element(By.ID, "uj").click()
    oldal.var(lambda: oldal.T("Lapozhatunk?") in oldal.konzol(), "the new run's help page")
    szerver.leallitas()
    oldal.bejegyzesek(KIMARADT)
    oldal.vegig(KIMARADT)
    oldal.var(lambda: kuldes_allapot(oldal) == "ujra", "the outbox's waiting", 30)
    varo = oldal.T("Nem ment el, újraküldésre vár (%1)").replace("%1", "1")
    if oldal.szoveg("kuldes-allapot") != varo:
        hiba(f"the page tells '{oldal.szoveg('kuldes-allapot')}', not '{varo}'")
    # The server back, but the page's requests to it failing: a reload keeps the send.
    oldal.d.execute_cdp_cmd("Network.enable", {})
    oldal.d.execute_cdp_cmd("Network.setBlockedURLs", {"urls": ["*/api/*"]})
    szerver.inditas()
    oldal.d.refresh()
    oldal.var(lambda: kuldes_allapot(oldal) == "ujra", "the kept send's waiting after a reload", 30)
    oldal.d.execute_cdp_cmd("Network.setBlockedURLs", {"urls": []})
    elkuldve(oldal, "the kept send")
    megjelenik(tabla, szerver, elotte + 1)
    futasok = [f for f in szerver.futasok() if f["becenev"] == JELOLT_NEV]
    if len(futasok) != 2 or len({f["id"] for f in futasok}) != 2:
        hiba(f"the desk's runs on the server: {futasok}")
    if oldal.d.execute_script("return Object.keys(localStorage).filter((k) => k.startsWith('vadonles-kimeno-')).length"):
        hiba("the outbox keeps a send the server has")


def kepernyokep(oldal, nev):
    """The page from its top, where the class's bar and the board's controls are."""
    oldal.d.execute_script("document.activeElement?.blur(); window.scrollTo(0, 0)")
    oldal.d.save_screenshot(str(KEPEK / nev))


def kiserlet(oldal, szerver, tabla):
    """The desk's experiment, reached by the header's link, which keeps the class: its results sent, checked line by
    line, and on the board."""
    oldal.d.find_element(By.ID, "kiserlet-nezet").click()
    oldal.var(lambda: oldal.d.find_element(By.ID, "kiserlet-tabla").is_displayed(), "the experiment view")
    if not oldal.d.find_element(By.ID, "osztaly-sav").is_displayed():
        hiba("the experiment view has no class bar")
    oldal.d.execute_script("document.getElementById('kiserlet-tabla').value = arguments[0]", KISERLET_TABLA)
    oldal.d.find_element(By.ID, "kiserlet-indit").click()
    oldal.var(lambda: oldal.d.execute_script("return document.getElementById('kiserlet').dataset.kesz"),
              "the end of the experiment", 120)
    oldal.var(lambda: kuldes_allapot(oldal) == "ellenorzott", "the experiment's check", 60)
    kiserletek = json.loads(szerver.api("kiserletek"))
    if [(k["becenev"], k["sorok"], k["allapot"]) for k in kiserletek] != [(JELOLT_NEV, 3, "ellenorzott")]:
        hiba(f"the experiments on the server: {kiserletek}")
    sor = f'tr[data-kiserlet="{kiserletek[0]["id"]}"][data-allapot="ellenorzott"]'
    tabla.var(lambda: tabla.d.find_elements(By.CSS_SELECTOR, sor), "the checked experiment on the board", ELO)


def main():
    szerver = Szerver(szabad_port(), MUNKA / "osztaly.sqlite")
    szerver.inditas()
    oldalak = []
    try:
        tabla = Oldal()
        oldalak.append(tabla)
        tabla.d.set_window_size(1920, 1080)
        tabla.d.get(szerver.cim(f"tabla#kulcs={szerver.kulcs}"))
        tabla.var(lambda: tabla.d.find_element(By.ID, "lezaras").is_displayed(), "the teacher's controls")
        if "kulcs" in tabla.d.current_url:
            hiba(f"the teacher's key stays in the address: {tabla.d.current_url}")
        oldalak.append(asztal(szerver))
        megjelenik(tabla, szerver, 1)
        oldalak.append(telefon(szerver))
        megjelenik(tabla, szerver, 2)
        if KEPEK:
            kepernyokep(oldalak[-1], "osztaly_kuldes.png")
        tabla_ellenorzes(tabla, szerver)
        if KEPEK:
            kepernyokep(tabla, "tabla.png")
        osztaly_csv(szerver)
        kimeno(oldalak[1], szerver, tabla)
        kiserlet(oldalak[1], szerver, tabla)
    finally:
        for o in oldalak:
            o.d.quit()
        szerver.leallitas()
        shutil.rmtree(MUNKA)
    print("web: the class's sends, the board, the outbox and an experiment's send passed every check")


main()
