# The page on a phone with touch, in headless Chromium: the dialog's entry field labelled with the entry asked and its
# range, a refused value's reason shown at once and the entry asked again; assistive technology told the question and
# the run's state, never the console's frame; every visible control at least 44 x 44 CSS pixels, every on-screen key
# in view on the phone held sideways; a normal end without an exit code; a link's unknown mode named.
# Usage: parbeszed_teszt.py <build-web folder> <screenshot of the phone's dialog after a refusal>
import pathlib
import sys

from selenium.webdriver.common.by import By

from bongeszo import Oldal, gomb, hiba, kiszolgalas, koppintas, koppintasig, meret

WEB = pathlib.Path(sys.argv[1]).resolve()
KEP = pathlib.Path(sys.argv[2]).resolve()
JO = "N=10&M=12&Ra0=15&Zs0=40&RaSz=0.5&RaH=0.1&ZsSz=0.5&ZsH=0.05"

# Every visible control of the page smaller than 44 x 44 CSS pixels; a tick box's target is its label.
KICSIK = """
const kicsik = [];
for (const e of document.querySelectorAll('button, a[href], input, select, textarea, summary')) {
  if (!e.checkVisibility()) continue;
  const r = (e.type === 'checkbox' && e.closest('label') || e).getBoundingClientRect();
  if (r.width < 44 || r.height < 44) {
    kicsik.push(`${e.id || e.textContent.trim().slice(0, 30) || e.outerHTML.slice(0, 60)}: ${r.width} x ${r.height}`);
  }
}
return kicsik;
"""
# The on-screen keys shown that stand outside the viewport, or over its edge.
KIVUL = """
return [...document.querySelectorAll('#gombok button, #bevitel')].filter((e) => e.checkVisibility()).map((e) => {
  const r = e.getBoundingClientRect();
  return r.left >= 0 && r.top >= 0 && r.right <= innerWidth && r.bottom <= innerHeight ? '' : `${e.textContent || e.id}: ${JSON.stringify(r)}`;
}).filter(Boolean);
"""


def kicsik(oldal, hol):
    if k := oldal.d.execute_script(KICSIK):
        hiba(f"{hol}: controls smaller than 44 x 44 CSS pixels: {k}")


def fekve(oldal, hol):
    """On the phone held sideways every on-screen key shown is in view, and the canvas, where it shows, as high as the
    window below the header; then upright again."""
    meret(oldal, 844, 390, 3, True)
    oldal.var(lambda: not oldal.d.execute_script(KIVUL), f"{hol}: every key in view sideways, not {oldal.d.execute_script(KIVUL)}", 5)
    vaszon = oldal.d.execute_script(
        "const v = document.getElementById('vaszon'), r = v.getBoundingClientRect();"
        "return v.checkVisibility() && {magas: r.height, alja: r.bottom, ablak: innerHeight,"
        "  hely: innerHeight - document.querySelector('header').offsetHeight - 20}")
    if vaszon and (vaszon["alja"] > vaszon["ablak"] or vaszon["magas"] < vaszon["hely"] - 1):
        hiba(f"{hol}: the canvas sideways is not in view as high as the window below the header: {vaszon}")
    meret(oldal, 390, 844, 3, True)


def szoveg(oldal, azonosito):
    return oldal.d.execute_script(f"return document.getElementById('{azonosito}').textContent")


def beiras(oldal, ertek):
    """The value typed into the entry field, then the Enter key tapped."""
    koppintas(oldal, oldal.d.find_element(By.ID, "bevitel"))
    if ertek:
        oldal.d.execute_cdp_cmd("Input.insertText", {"text": ertek})
    koppintas(oldal, gomb(oldal, "Enter", "the entry"))


def parbeszed(oldal, cim):
    """The phone's dialog in English: each entry's label with its range from the program, each kind of refusal's
    reason, the entry asked again, and the next one once a value is accepted."""
    oldal.megnyitas(cim)
    kicsik(oldal, "the help page")
    bevitel = oldal.d.find_element(By.ID, "bevitel")
    koppintasig(oldal, bevitel.is_displayed, "the dialog")
    cimke = oldal.d.find_element(By.CSS_SELECTOR, "label[for=bevitel]")
    if not cimke.is_displayed() or float(cimke.value_of_css_property("font-size")[:-2]) < 16:
        hiba(f"the entry field's label is not shown in readable type: {cimke.value_of_css_property('font-size')}")
    oldal.var(lambda: cimke.text == "Height of the territory (N), 1 to 250", f"the first entry's label, not {cimke.text!r}", 5)
    oldal.var(lambda: szoveg(oldal, "bejelentes") == cimke.text, f"the question told, not {szoveg(oldal, 'bejelentes')!r}", 3)
    kicsik(oldal, "the dialog")
    if oldal.d.find_element(By.ID, "bevitel-hiba").get_attribute("role") != "alert":
        hiba("a refusal is not told at once to assistive technology")

    kerdes = "Height of the territory in cells? [1..250]"
    for ertek, ok in (("300", "“300” is refused: it must be between 1 and 250."), ("abc", "“abc” is refused: not a number."),
                      ("", "An empty line is refused: type a number.")):
        kerdesek = oldal.konzol().count(kerdes)
        beiras(oldal, ertek)
        oldal.var(lambda: szoveg(oldal, "bevitel-hiba") == ok, f"the reason for {ertek!r}, not {szoveg(oldal, 'bevitel-hiba')!r}", 5)
        oldal.var(lambda: oldal.konzol().count(kerdes) > kerdesek, f"the height asked again after {ertek!r}", 5)
        if cimke.text != "Height of the territory (N), 1 to 250" or not bevitel.is_displayed():
            hiba(f"after {ertek!r} the dialog asks another entry: {cimke.text!r}")
        if ertek == "300":
            oldal.d.save_screenshot(str(KEP))
            fekve(oldal, "the dialog")

    # The accepted value moves on and clears the reason; the ranges that follow come from the entries before them.
    for ertek, vart in (("10", "Width of the territory (M), 1 to 250"), ("12", "Initial number of predators (Ra0), 1 to 120"),
                        ("15", "Initial number of prey (Zs0), 1 to 105"), ("40", "Predator birth probability (RaSz), 0 to 1")):
        beiras(oldal, ertek)
        oldal.var(lambda: cimke.text == vart, f"the label {vart!r}, not {cimke.text!r}", 5)
        if oldal.d.find_element(By.ID, "bevitel-hiba").is_displayed():
            hiba(f"a reason still shown after {ertek!r} was accepted: {szoveg(oldal, 'bevitel-hiba')!r}")
    beiras(oldal, "1.5")
    oldal.var(lambda: szoveg(oldal, "bevitel-hiba") == "“1.5” is refused: it must be between 0 and 1.", "a probability's range", 5)
    for ertek in ("0.5", "0.1", "0.5", "0.05"):
        beiras(oldal, ertek)


def futas(oldal):
    """The run: its keys and state told, its controls and keys in reach; the end without an exit code."""
    oldal.var(lambda: oldal.d.find_element(By.ID, "vaszon").is_displayed(), "the canvas")
    l_gomb = gomb(oldal, "L", "the run")
    if l_gomb.text != "L – pause / step" or "L (pause / step)" not in oldal.szoveg("teendo"):
        hiba(f"L is not shown as pause / step: {l_gomb.text!r}, {oldal.szoveg('teendo')!r}")
    oldal.var(lambda: szoveg(oldal, "bejelentes") == oldal.szoveg("teendo"), "the run's state told", 3)
    koppintas(oldal, gomb(oldal, "N", "the mode"))
    kicsik(oldal, "the run")
    fekve(oldal, "the run")
    koppintasig(oldal, lambda: oldal.d.find_element(By.ID, "vege").is_displayed(), "the end of the program")
    vege = oldal.szoveg("vege")
    if not vege.startswith("The program has ended.\n") or "exit code" in vege:
        hiba(f"a normal end shown with its exit code: {vege!r}")
    # Another code is named: the text the end shows, for an end of code 9.
    masik = oldal.d.execute_async_script("import('./szovegek.js').then((m) => arguments[0](m.SZOVEG.vege(9, 'x')))")
    if not masik.startswith("The program has ended, exit code: 9"):
        hiba(f"an end of code 9 shown as {masik!r}")
    oldal.var(lambda: oldal.d.find_elements(By.CSS_SELECTOR, "#fajlok a"), "the run's files")
    kicsik(oldal, "the end")


def main():
    kiszolgalo, cim = kiszolgalas(WEB / "oldal")
    oldal = Oldal("en-GB")
    try:
        meret(oldal, 390, 844, 3, True)
        parbeszed(oldal, cim)
        futas(oldal)
        # A link's unknown mode named in the line that reports the link.
        oldal.d.get(cim + "?" + JO + "&mod=x")
        oldal.var(lambda: "(“x”) is unknown" in oldal.szoveg("allapot"), f"the unknown mode named, not {oldal.szoveg('allapot')!r}", 5)
        oldal.d.get(cim + "?kiserlet")
        oldal.var(lambda: oldal.d.find_element(By.ID, "kiserlet-tabla").is_displayed(), "the experiment view")
        oldal.d.execute_script("for (const d of document.querySelectorAll('details')) d.open = true")
        kicsik(oldal, "the experiment view")
    finally:
        oldal.d.quit()
        kiszolgalo.shutdown()
    print(f"web: the phone's dialog, touch targets and small things passed; screenshot {KEP}")


main()
