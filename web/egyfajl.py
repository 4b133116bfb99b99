# Makes the one-file page: the folder's page with its style sheet, its script and the module (wasm inside) written in.
import pathlib
import sys

forras, modul, cel = pathlib.Path(sys.argv[1]), pathlib.Path(sys.argv[2]), pathlib.Path(sys.argv[3])


def szkript(szoveg):
    # Nothing in a script may end the script element early.
    return "<script>\n" + szoveg.replace("</script", "<\\/script") + "\n</script>"


lap = (forras / "index.html").read_text(encoding="utf-8")
csere = {
    '<link rel="stylesheet" href="stilus.css">': "<style>\n" + (forras / "stilus.css").read_text(encoding="utf-8") + "\n</style>",
    '<script src="vadonles.js"></script>': szkript(modul.read_text(encoding="utf-8")),
    '<script src="oldal.js"></script>': szkript((forras / "oldal.js").read_text(encoding="utf-8")),
}
for mit, mire in csere.items():
    if mit not in lap:
        sys.exit(f"egyfajl.py: az oldalon nincs meg: {mit}")
    lap = lap.replace(mit, mire)
cel.write_text(lap, encoding="utf-8")
