# Speed of the dynamics in the web page (headless Chromium) beside the native program, side by side on one machine:
# the same quiet run to its end state, in time units per second by each run log's own run time.
# Usage: web_sebesseg.py <native vadonles> <build-web folder> [rounds] [other page folders...]
# Other page folders (an earlier build's oldal/, say) run in each round too, each beside a native run of its own, so
# that a change is measured against the page before it on a machine whose load comes and goes.
import pathlib
import re
import shutil
import statistics
import sys
import tempfile

sys.path.insert(0, str(pathlib.Path(__file__).resolve().parents[1] / "tests" / "web"))
from bongeszo import Oldal, kiszolgalas, nativ_futas, nev  # noqa: E402

NATIV = pathlib.Path(sys.argv[1]).resolve()
WEB = pathlib.Path(sys.argv[2]).resolve()
KOROK = int(sys.argv[3]) if len(sys.argv) > 3 else 2
LAPOK = [WEB / "oldal"] + [pathlib.Path(m).resolve() for m in sys.argv[4:]]
FUTAS = ("40 50 50 400 0.5 0.1 0.3 0.1", "c")  # about 30 million time units


def sebesseg(naplo):
    """Time units per second of a finished run: its last time over its logged run time."""
    szoveg = naplo.read_text(encoding="latin-1")
    t = int(re.findall(r"^(\d+);", szoveg, re.M)[-1])
    return t / float(re.search(r"^Ossz futasi ido:;\s*([\d.]+);", szoveg, re.M).group(1))


def main():
    munka = pathlib.Path(tempfile.mkdtemp(prefix="vadonles_sebesseg_"))
    kiszolgalok = [kiszolgalas(lap) for lap in LAPOK]
    oldal = Oldal()
    try:
        print(f"{'kör':>4} {'natív M/s':>10} {'web M/s':>10} {'arány':>7}  oldal")
        aranyok = [[] for _ in LAPOK]
        for kor in range(1, KOROK + 1):
            for i, (_, cim) in enumerate(kiszolgalok):
                mappa = munka / f"{kor}_{i}"
                mappa.mkdir()
                nativ = sebesseg(nativ_futas(NATIV, FUTAS, mappa, nyitva=True) / (nev(FUTAS) + ".csv"))
                oldal.megnyitas(cim)
                oldal.bejegyzesek(FUTAS)
                oldal.vegig(FUTAS)
                web = sebesseg(oldal.letoltes(nev(FUTAS) + ".csv", mappa / "web"))
                print(f"{kor:>4} {nativ / 1e6:>10.2f} {web / 1e6:>10.2f} {web / nativ:>7.2f}  {LAPOK[i]}")
                aranyok[i].append(web / nativ)
        for lap, a in zip(LAPOK, aranyok):
            print(f"medián arány: {statistics.median(a):.2f}  {lap}")
    finally:
        oldal.d.quit()
        for kiszolgalo, _ in kiszolgalok:
            kiszolgalo.shutdown()
        shutil.rmtree(munka)


main()
