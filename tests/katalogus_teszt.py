#!/usr/bin/env python3
"""The catalogues' one reader: the programs and the page read a sample alike; updating the template keeps a changed
text's old translation as fuzzy; the code page's and the console's rules hold for the programs' texts only.
Usage: katalogus_teszt.py KATALOGUS_KIIRAS (tests/katalogus_kiiras.cpp, built with the sample tests/katalogus_minta)
"""
import json
import shutil
import subprocess
import sys
import tempfile
import unittest
from pathlib import Path

FORRAS = Path(__file__).resolve().parent.parent
KIIRAS = sys.argv[1] if len(sys.argv) > 1 else None

# Language, Hungarian text, what the page shows, what the programs show.
ESETEK = [
    ('en', 'Üzemmód', 'Mode', 'Mode'),
    ('en', 'Zárás', 'Closing', 'Closing'),
    ('en', 'árnyék', 'shade', 'shade'),  # Z < Ü < á as bytes of code page 852: sorted unsigned, found
    ('en', 'Csendes', 'Csendes', 'Csendes'),  # fuzzy
    ('en', 'Vege', 'Vege', 'Vege'),  # untranslated
    ('en', 'két\nsor "idézve"\t\\', 'two\nlines "quoted"\t\\', 'two\nlines "quoted"\t\\'),
    ('en', 'egy fájl', 'one file', 'one file'),  # a plural: its first form
    ('en', 'Letöltés', 'Download…', 'Letöltés'),  # the page's own text, not in the programs
    ('en', 'régi', 'régi', 'régi'),  # obsolete
    ('en', 'Új', 'New', 'New'),  # after an obsolete fuzzy entry, not fuzzy
    ('en', 'Nincs ilyen', 'Nincs ilyen', 'Nincs ilyen'),
    ('pt_BR', 'Üzemmód', 'Üzemmód', 'Üzemmód'),  # a catalogue with nothing in use
    ('pt_BR', 'Zárás', 'Zárás', 'Zárás'),
]

EN_PO = '''msgid ""
msgstr ""
"Content-Type: text/plain; charset=UTF-8\\n"

msgid "Üzemmód"
msgstr "Mode…"

msgid "Hány ragadozó legyen?"
msgstr "How many predators?"

msgid "Letöltés"
msgstr "Download…"
'''


def futtatas(*parancs, **kw):
    return subprocess.run([str(p) for p in parancs], capture_output=True, text=True, **kw)


class Katalogusok(unittest.TestCase):
    def test_the_programs_and_the_page_read_a_catalogue_alike(self):
        with tempfile.TemporaryDirectory() as mappa:
            js = Path(mappa) / 'katalogus.js'
            futtatas(sys.executable, FORRAS / 'po' / 'katalogus.py', 'js', FORRAS / 'tests' / 'katalogus_minta', js,
                     check=True)
            szoveg = js.read_text(encoding='utf-8')
        oldal = json.loads(szoveg[szoveg.index('=') + 1:szoveg.rindex(';')])
        kerdes = ''.join(f'{kod}\t{magyar.encode("cp852").hex()}\n' for kod, magyar, _, _ in ESETEK)
        valaszok = futtatas(KIIRAS, input=kerdes, check=True).stdout.splitlines()
        self.assertEqual(valaszok[0].split(), list(oldal), 'the languages, named by their files')
        self.assertEqual(list(oldal), ['en', 'pt_BR'])
        for (kod, magyar, oldalon, programban), valasz in zip(ESETEK, valaszok[1:], strict=True):
            with self.subTest(kod=kod, magyar=magyar):
                self.assertEqual(oldal[kod].get(magyar, magyar), oldalon, 'the page')
                self.assertEqual(bytes.fromhex(valasz).decode('cp852'), programban, 'the programs')

    def test_the_update_keeps_a_changed_texts_translation_as_fuzzy(self):
        with tempfile.TemporaryDirectory() as mappa:
            fa = Path(mappa)
            for alma in ('po', 'simulation', 'web'):
                (fa / alma).mkdir()
            for nev in ('kivonat.py', 'katalogus.py', 'helyek.py'):
                shutil.copy(FORRAS / 'po' / nev, fa / 'po')
            forras = fa / 'simulation' / 'Parbeszed.cpp'  # a place po/helyek.py knows: the dialog
            forras.write_text('auto A = "Üzemmód"_t;\nauto B = "Hány ragadozó legyen?"_t;\n', encoding='utf-8')
            (fa / 'web' / 'a.js').write_text("T('Letöltés');\n", encoding='utf-8')
            po = fa / 'po' / 'en.po'
            po.write_text(EN_PO, encoding='utf-8')

            def kivonat(*argumentumok):
                ki = futtatas(sys.executable, fa / 'po' / 'kivonat.py', *argumentumok)
                return [h for h in ki.stderr.splitlines() if not h.startswith('data/')]  # no help files here

            self.assertIn("en.po: not merged with the template (run python3 po/kivonat.py): 'Üzemmód'",
                          kivonat('--ellenorzes'))
            self.assertEqual(kivonat(), [])
            self.assertEqual(kivonat('--ellenorzes'), ["en.po: '…' has no letter in code page 852: 'Mode…'"],
                             'the page shows any letter, the console does not')

            forras.write_text(forras.read_text(encoding='utf-8').replace('legyen?', 'legyen az elején?'),
                              encoding='utf-8')
            self.assertEqual(kivonat(), [])
            self.assertIn('\n#: simulation/Parbeszed.cpp\n#, fuzzy\n#| msgid "Hány ragadozó legyen?"\n'
                          'msgid "Hány ragadozó legyen az elején?"\nmsgstr "How many predators?"\n',
                          po.read_text(encoding='utf-8'))
            self.assertIn("en.po: not translated (fuzzy): 'Hány ragadozó legyen az elején?'",
                          kivonat('--ellenorzes'))


if __name__ == '__main__':
    unittest.main(argv=sys.argv[:1])
