# Makes the one-file page: the folder's page with its style sheet, its scripts and the modules (wasm inside) written in.
# Arguments: the page's folder, the file to make, and NAME=PATH for each script that is not in the folder.
import pathlib
import re
import sys

forras, cel = pathlib.Path(sys.argv[1]), pathlib.Path(sys.argv[2])
modulok = {nev: pathlib.Path(ut) for nev, ut in (a.split("=", 1) for a in sys.argv[3:])}


def beiras(talalat):
    fajl = modulok.get(talalat.group(1), forras / talalat.group(1))
    # Nothing in a script may end the script element early.
    return "<script>\n" + fajl.read_text(encoding="utf-8").replace("</script", "<\\/script") + "\n</script>"


lap = (forras / "index.html").read_text(encoding="utf-8")
stilus = '<link rel="stylesheet" href="stilus.css">'
if stilus not in lap:
    sys.exit(f"egyfajl.py: the page has no {stilus}")
lap = lap.replace(stilus, "<style>\n" + (forras / "stilus.css").read_text(encoding="utf-8") + "\n</style>")
lap = re.sub(r'<script src="([\w.]+)"></script>', beiras, lap)
cel.write_text(lap, encoding="utf-8")
