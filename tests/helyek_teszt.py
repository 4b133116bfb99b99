#!/usr/bin/env python3
"""The catalogue check measures each text where it is shown: on the old English (tests/helyek_minta) it finds every
fault a reader met on the screens, each where it was; a text of a file no rule places is a fault too.
Usage: helyek_teszt.py
"""
import sys
import unittest
from pathlib import Path

FORRAS = Path(__file__).resolve().parent.parent
MINTA = Path(__file__).resolve().parent / 'helyek_minta'
sys.path.insert(0, str(FORRAS / 'po'))
sys.dont_write_bytecode = True
from helyek import sablon_hibai, szoveg_helyei_hibai  # noqa: E402
from katalogus import olvasas  # noqa: E402

# Hungarian text -> what the check says of the old English (a part of each message), one case per fault.
ELVART = {
    ' V/v: vége , L/l: lépésenként , N/n: normál , C/c: csendes ': ["a space before ','"],
    'Reakciótér': ["the time strip cuts 'Territory', seen: 'ory'"],
    'Információk': ["the time strip cuts 'Information', seen: 'tion'"],
    'XY-diagram (%1)': ["the time strip cuts 'diagram', seen: 'm (200)'"],
    'Ragadozók száma (%1 idöegységenként)': [
        "the time strip cuts 'predators', seen: 'dators (per 200 time units)'"],
    'Zsákmányok száma (%1 idöegységenként)': ["the time strip cuts 'prey', seen: 'rey (per 200 time units)'"],
    'A szimuláció végállapotba jutott!': ["end-state line with its prompt: a line of 79 columns where 75 fit, "
                                          "cut at 'Enter!'"],
    'A terminál túl kicsi (%1 x %2): legalább %3 x %4 karakter kell.': [
        "too small a terminal: a line of 75 columns where 64 fit, cut at 'characters.'"],
    'Sajnos kicsi a hisztogram-mentéshez rendelt temporális memória,': [
        "console text window: a line of 77 columns where 75 fit, cut at 'small,'"],
}


class Helyek(unittest.TestCase):
    def test_the_old_english_fails_where_it_was_shown(self):
        bejegyzesek = olvasas((MINTA / 'en.po').read_text(encoding='utf-8'))
        katalogus = {m: b.forditas for m, b in bejegyzesek.items()}
        for magyar, b in bejegyzesek.items():
            with self.subTest(magyar=magyar):
                hibak = szoveg_helyei_hibai(magyar, b.forditas, b.helyek, katalogus)
                for vart in ELVART.get(magyar, []):
                    self.assertTrue(any(vart in h for h in hibak), f'{vart!r} not in {hibak}')
                if magyar not in ELVART:
                    self.assertEqual(hibak, [], 'a text that fits')

    def test_the_old_help_lines_break_on_the_console(self):
        hibak = sablon_hibai('vadonles.en.hlp', (MINTA / 'vadonles.en.hlp').read_text(encoding='utf-8'))
        self.assertEqual([h.split(' has ')[0] for h in hibak],
                         ['data/vadonles.en.hlp: line 4', 'data/vadonles.en.hlp: line 8'])
        self.assertIn("77 columns where 75 fit, cut at 'and'", hibak[1])  # shown as "with the counts an" / "d"

    def test_a_text_of_an_unknown_file_has_no_place(self):
        self.assertEqual(szoveg_helyei_hibai('Új szöveg', 'New text', ('uj_mappa/Uj.cpp',), {}),
                         ['no place known for a text of uj_mappa/Uj.cpp: add it to po/helyek.py'])


if __name__ == '__main__':
    unittest.main()
