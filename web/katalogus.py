# Writes the page's catalogues: the translations of po/*.po, the program's texts and the page's, as a script that
# exports KATALOGUSOK (language code -> Hungarian text -> its translation); untranslated and fuzzy entries left out.
# Arguments: the po folder, the script to make.
import json
import pathlib
import sys

po_mappa, cel = pathlib.Path(sys.argv[1]), pathlib.Path(sys.argv[2])
sys.path.insert(0, str(po_mappa))
sys.dont_write_bytecode = True  # nothing written beside the sources
from kivonat import po_olvasas  # noqa: E402  (the catalogues are read as the tool that keeps them reads them)

katalogusok = {}
for po in sorted(po_mappa.glob("*.po")):
    bejegyzesek, _ = po_olvasas(po.read_text(encoding="utf-8"))
    katalogusok[po.stem] = {magyar: forditas for magyar, (forditas, homalyos, _) in bejegyzesek.items()
                            if forditas and not homalyos}
cel.write_text("// The translations of the page and the program, written by the build from po/*.po (web/katalogus.py).\n"
               "export const KATALOGUSOK = " + json.dumps(katalogusok, ensure_ascii=False, indent=0) + ";\n",
               encoding="utf-8")
