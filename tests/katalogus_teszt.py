#!/usr/bin/env python3
"""The catalogues' one reader: the programs and the page read a sample alike, a plural's form chosen by the count as
the catalogue's Plural-Forms says; updating the template keeps a changed text's old translation as fuzzy; the code
page's and the console's rules hold for the programs' texts only.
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

# Language, Hungarian text (with its count: a plural), what the page shows, what the programs show.
ESETEK = [
    ('en', 'Üzemmód', 'Mode', 'Mode'),
    ('en', 'Zárás', 'Closing', 'Closing'),
    ('en', 'árnyék', 'shade', 'shade'),  # Z < Ü < á as bytes of code page 852: sorted unsigned, found
    ('en', 'Csendes', 'Csendes', 'Csendes'),  # fuzzy
    ('en', 'Vege', 'Vege', 'Vege'),  # untranslated
    ('en', 'két\nsor "idézve"\t\\', 'two\nlines "quoted"\t\\', 'two\nlines "quoted"\t\\'),
    ('en', '%1 fájl', '%1 file', '%1 file'),  # a plural without a count: its first form
    (('en', 1), '%1 fájl', '%1 file', '%1 file'),  # the sample's Plural-Forms: 1, 2..4 (not 12..14), the rest
    (('en', 2), '%1 fájl', '%1 files (a few)', '%1 files (a few)'),
    (('en', 12), '%1 fájl', '%1 files (many)', '%1 files (many)'),
    (('en', 22), '%1 fájl', '%1 files (a few)', '%1 files (a few)'),
    (('en', 0), '%1 fájl', '%1 files (many)', '%1 files (many)'),
    (('en', 2), '%1 sor', '%1 sor', '%1 sor'),  # a form untranslated: the whole plural is
    (('en', 1), 'Új', 'New', 'New'),  # a text without plural forms, whatever the count
    (('pt_BR', 1), 'Üzemmód', 'Üzemmód', 'Üzemmód'),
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


def kerdes_sora(eset, magyar):
    """A line of tests/katalogus_kiiras.cpp's input."""
    kod, db = eset if isinstance(eset, tuple) else (eset, None)
    return '\t'.join([kod, magyar.encode('cp852').hex()] + ([] if db is None else [str(db)])) + '\n'


def oldalon(js, kerdesek):
    """The page's catalogue module asked with the page's own lookup (web/nyelv.js), in node: the languages, and each
    (language or (language, count), Hungarian text)'s text."""
    if not shutil.which('node'):
        raise unittest.SkipTest("node runs the page's lookup: apt-get install nodejs")
    program = f"""
        import {{ KATALOGUSOK, TOBBES }} from {json.dumps(js.as_uri())};
        import {{ forditas, forditasDb }} from {json.dumps((FORRAS / 'web' / 'nyelv.js').as_uri())};
        const szovegek = {json.dumps(kerdesek, ensure_ascii=False)}.map(([eset, magyar]) => Array.isArray(eset)
          ? forditasDb(KATALOGUSOK[eset[0]], TOBBES[eset[0]], magyar, eset[1])
          : forditas(KATALOGUSOK[eset], magyar));
        console.log(JSON.stringify({{ nyelvek: Object.keys(KATALOGUSOK), szovegek }}));
    """
    return json.loads(futtatas('node', '--input-type=module', '-e', program, check=True).stdout)


class Katalogusok(unittest.TestCase):
    def test_the_programs_and_the_page_read_a_catalogue_alike(self):
        with tempfile.TemporaryDirectory() as mappa:
            js = Path(mappa) / 'katalogus.js'
            futtatas(sys.executable, FORRAS / 'po' / 'katalogus.py', 'js', FORRAS / 'tests' / 'katalogus_minta', js,
                     check=True)
            oldal = oldalon(js, [(eset, magyar) for eset, magyar, _, _ in ESETEK])
        kerdes = ''.join(kerdes_sora(eset, magyar) for eset, magyar, _, _ in ESETEK)
        valaszok = futtatas(KIIRAS, input=kerdes, check=True).stdout.splitlines()
        self.assertEqual(valaszok[0].split(), oldal['nyelvek'], 'the languages, named by their files')
        self.assertEqual(oldal['nyelvek'], ['en', 'pt_BR'])
        for (kod, magyar, oldalon_vart, programban), oldali, valasz in zip(ESETEK, oldal['szovegek'], valaszok[1:],
                                                                            strict=True):
            with self.subTest(kod=kod, magyar=magyar):
                self.assertEqual(oldali, oldalon_vart, 'the page')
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

    def test_a_text_beside_a_count_is_a_plural_checked_in_each_form(self):
        with tempfile.TemporaryDirectory() as mappa:
            fa = Path(mappa)
            for alma in ('po', 'simulation', 'web'):
                (fa / alma).mkdir()
            for py in (FORRAS / 'po').glob('*.py'):
                shutil.copy(py, fa / 'po')
            (fa / 'simulation' / 'a.cpp').write_text('auto A = "%1 sor"_tn(Db);\n', encoding='utf-8')
            (fa / 'web' / 'a.js').write_text("Tn('%1 futás', n, n);\n", encoding='utf-8')
            po = fa / 'po' / 'en.po'
            po.write_text('msgid ""\nmsgstr ""\n"Content-Type: text/plain; charset=UTF-8\\n"\n'
                          '"Plural-Forms: nplurals=2; plural=(n != 1);\\n"\n', encoding='utf-8')

            def kivonat(*argumentumok):
                # The rules of translation only (where a text is shown is measured elsewhere); no help files here.
                ki = futtatas(sys.executable, fa / 'po' / 'kivonat.py', *argumentumok)
                return [h for h in ki.stderr.splitlines()
                        if any(hiba in h for hiba in ('translated', 'placeholders', 'forms where'))]

            self.assertEqual(kivonat(), [])
            self.assertIn('msgid "%1 sor"\nmsgid_plural "%1 sor"\nmsgstr[0] ""\nmsgstr[1] ""\n',
                          (fa / 'po' / 'vadonles.pot').read_text(encoding='utf-8'), 'Hungarian: the one form twice')
            self.assertEqual(kivonat('--ellenorzes'), ["en.po: not translated: '%1 sor'",
                                                       "en.po: not translated: '%1 futás'"])
            for alakok, hibak in [
                (['%1 row', '%1 rows'], []),
                (['one row', '%1 rows'], ["en.po: placeholders ['%1'] wanted: 'one row'"]),
                (['%1 row', ''], ["en.po: not translated: '%1 sor'"]),
                (['%1 row', '%1 rows', '%1 rowz'], ["en.po: 3 forms where its Plural-Forms names 2: '%1 sor'"]),
            ]:
                with self.subTest(alakok=alakok):
                    szoveg = po.read_text(encoding='utf-8')
                    eleje = szoveg.index('msgstr[0]', szoveg.index('msgid "%1 sor"'))
                    vege = szoveg.index('\n\n', eleje)
                    po.write_text(szoveg[:eleje] + '\n'.join(f'msgstr[{i}] "{a}"' for i, a in enumerate(alakok)) +
                                  szoveg[vege:], encoding='utf-8')
                    self.assertEqual([h for h in kivonat('--ellenorzes') if "'%1 futás'" not in h], hibak)


if __name__ == '__main__':
    unittest.main(argv=sys.argv[:1])
