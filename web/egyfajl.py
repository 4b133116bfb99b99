# Makes the one-file page: the folder's page with its style sheet, its scripts and the modules (wasm inside) written in,
# the page's module script as the bundle of its modules, a classic script; the experiment's module and its worker's
# script as text, from which the page makes its workers.
# Arguments: the page's folder, the file to make, and NAME=PATH for each script that is not in the folder (the page's
# module script among them, by its name, as its bundle).
import pathlib
import re
import sys

forras, cel = pathlib.Path(sys.argv[1]), pathlib.Path(sys.argv[2])
modulok = {nev: pathlib.Path(ut) for nev, ut in (a.split("=", 1) for a in sys.argv[3:])}


def tartalom(nev):
    # Nothing in a script may end the script element early.
    return modulok.get(nev, forras / nev).read_text(encoding="utf-8").replace("</script", "<\\/script")


def beiras(talalat):
    return "<script>\n" + tartalom(talalat.group(1)) + "\n</script>"


lap = (forras / "index.html").read_text(encoding="utf-8")
stilus = '<link rel="stylesheet" href="stilus.css">'
if stilus not in lap:
    sys.exit(f"egyfajl.py: the page has no {stilus}")
lap = lap.replace(stilus, "<style>\n" + (forras / "stilus.css").read_text(encoding="utf-8") + "\n</style>")
lap = re.sub(r'<script (?:type="module" )?src="([\w.]+)"></script>', beiras, lap)
lap = re.sub(r'(<script type="text/plain" id="[\w-]+" data-forras="([\w.]+)">)(</script>)',
             lambda t: t.group(1) + tartalom(t.group(2)) + t.group(3), lap)
cel.write_text(lap, encoding="utf-8")
