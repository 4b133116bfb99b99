#!/usr/bin/env python3
"""The texts a person reads, gathered from the sources into po/vadonles.pot, and the catalogues po/*.po kept in step.

    python3 po/kivonat.py                rewrites vadonles.pot and merges it into every po/*.po with gettext's
                                         msgmerge: new texts untranslated, a changed text's old translation kept
                                         as fuzzy with the old Hungarian beside it (#| msgid), a dropped one
                                         kept as obsolete (#~)
    python3 po/kivonat.py --ellenorzes   checks, changing nothing: vadonles.pot is current and merged into every
                                         catalogue; every catalogue has every text translated, with the %1..%9
                                         and the spaces at either end of the Hungarian; a text of the programs
                                         in letters of code page 852, no line longer than the console's 80
                                         columns (or the Hungarian's longest); each language has its help text
                                         and summary template in data/, with the template's placeholders.

Texts are found as C++ literals with the suffix _t or _tj (adjacent literals joined as the compiler joins them)
and as JavaScript calls T('...') with one literal; a text beside a count, with the suffix _tn or in a call Tn('...'),
is a plural (msgid_plural, the Hungarian text again: Hungarian has one form), translated in each of the forms its
catalogue's Plural-Forms names.
"""
import re
import subprocess
import sys
from pathlib import Path

sys.dont_write_bytecode = True  # nothing written beside the sources
from katalogus import olvasas, programbeli, tobbes  # noqa: E402  (the one reader of the catalogues, the build's too)
import helyek as hely  # noqa: E402  (where each text is shown, and its room there)

GYOKER = Path(__file__).resolve().parent.parent
SABLON = GYOKER / 'po' / 'vadonles.pot'
CPP_MAPPAK = ['modell', 'AblakokBio', 'simulation', 'platform', 'kiserlet', 'osztaly', 'web/modul']
JS_MAPPA = 'web'
HELYORZO = re.compile(r'%[1-9]')
SUM_HELYORZO = re.compile(r'<@(?:T|N|Ra0|Zs0)@>')
FEJLEC = ('# The texts of Vadonles a person reads, in Hungarian, to be translated: copy to po/<language>.po and '
          'fill in\n# every msgstr (README: Languages). Written by python3 po/kivonat.py; do not edit by hand.\n'
          'msgid ""\nmsgstr ""\n"Content-Type: text/plain; charset=UTF-8\\n"\n')
C_ESCAPE = {'n': '\n', 't': '\t', 'r': '\r', '"': '"', "'": "'", '\\': '\\', '?': '?', '0': '\0'}


def cpp_szovegek(forras):
    """(text, whether a plural) for every group of adjacent string literals that ends in _t, _tj or _tn."""
    ki, csoport, i, n = [], [], 0, len(forras)
    while i < n:
        c = forras[i]
        if forras.startswith('//', i):
            i = forras.find('\n', i)
            i = n if i < 0 else i
        elif forras.startswith('/*', i):
            i = forras.index('*/', i) + 2
        elif c == "'" and not (i > 0 and forras[i - 1].isalnum()):  # a character; 1'000 is a number
            i += 2 if forras[i + 1] != '\\' else 3
            i = forras.index("'", i) + 1
        elif c == '"':
            j, szoveg = i + 1, []
            while forras[j] != '"':
                if forras.startswith('\\x', j):
                    m = re.match(r'[0-9A-Fa-f]+', forras[j + 2:])
                    szoveg.append(chr(int(m.group(0), 16)))
                    j += 2 + len(m.group(0))
                elif forras[j] == '\\':
                    szoveg.append(C_ESCAPE.get(forras[j + 1], forras[j + 1]))
                    j += 2
                else:
                    szoveg.append(forras[j])
                    j += 1
            m = re.match(r'[A-Za-z_]\w*', forras[j + 1:])
            utotag = m.group(0) if m else ''
            csoport.append(''.join(szoveg))
            i = j + 1 + len(utotag)
            if utotag:
                if utotag in ('_t', '_tj', '_tn') and any(csoport):
                    ki.append((''.join(csoport), utotag == '_tn'))
                csoport = []
        elif c.isspace():
            i += 1
        else:
            csoport = []
            i += 1
    return ki


JS_HIVAS = re.compile(r"""\b(Tn?)\(\s*(['"`])((?:\\.|(?!\2).)*)\2""", re.S)


def js_szovegek(forras):
    def visszafejt(s):
        return re.sub(r'\\(.)', lambda m: C_ESCAPE.get(m.group(1), m.group(1)), s)
    return [(visszafejt(m.group(3)), m.group(1) == 'Tn') for m in JS_HIVAS.finditer(forras)]


def gyujtes():
    """The texts in the order of their first place, each with the files it stands in; the plurals among them."""
    helyek, tobbesek = {}, set()
    fajlok = sorted(p for m in CPP_MAPPAK for p in (GYOKER / m).rglob('*') if p.suffix in ('.cpp', '.h'))
    fajlok += sorted((GYOKER / JS_MAPPA).glob('*.js'))
    for p in fajlok:
        szovegek = (js_szovegek if p.suffix == '.js' else cpp_szovegek)(p.read_text(encoding='utf-8'))
        for s, tobbes_e in szovegek:
            if tobbes_e:
                tobbesek.add(s)
            hely = helyek.setdefault(s, [])
            nev = str(p.relative_to(GYOKER))
            if nev not in hely:
                hely.append(nev)
    return helyek, tobbesek


def po_szoveg(kulcs, s):
    if '\n' not in s[:-1]:
        return f'{kulcs} {idezet(s)}\n'
    sorok = s.splitlines(keepends=True)
    return f'{kulcs} ""\n' + ''.join(idezet(sor) + '\n' for sor in sorok)


def idezet(s):
    return '"' + s.replace('\\', '\\\\').replace('"', '\\"').replace('\n', '\\n').replace('\t', '\\t') + '"'


def sablon_szovege(helyek, tobbesek):
    def forditando(s):
        if s not in tobbesek:
            return po_szoveg('msgid', s) + 'msgstr ""\n'
        return po_szoveg('msgid', s) + po_szoveg('msgid_plural', s) + 'msgstr[0] ""\nmsgstr[1] ""\n'
    return FEJLEC + ''.join(f'\n#: {" ".join(h)}\n' + forditando(s) for s, h in helyek.items())


def katalogusok():
    return sorted(p for p in (GYOKER / 'po').glob('*.po'))


def ellenorzes(helyek, tobbesek):
    hibak = []
    if not SABLON.exists() or SABLON.read_text(encoding='utf-8') != sablon_szovege(helyek, tobbesek):
        hibak.append('po/vadonles.pot is not the texts of the sources: run python3 po/kivonat.py')
    for s, h in helyek.items():
        hibak += [f'Hungarian: {hiba}' for hiba in hely.magyar_hibai(s, h)]
    for po in katalogusok():
        szoveg = po.read_text(encoding='utf-8')
        bejegyzesek = olvasas(szoveg)
        forditasok = {m: b.forditas for m, b in bejegyzesek.items() if b.forditas and not b.homalyos}
        try:
            alakszam = tobbes(szoveg).db
        except ValueError as e:
            hibak.append(f'{po.name}: {e}')
            alakszam = 0
        for s, h in helyek.items():
            if s not in bejegyzesek:
                hibak.append(f'{po.name}: missing {s!r}')
                continue
            b = bejegyzesek[s]
            if b.helyek != tuple(h) or bool(b.alakok) != (s in tobbesek):
                hibak.append(f'{po.name}: not merged with the template (run python3 po/kivonat.py): {s!r}')
            if b.alakok and len(b.alakok) != alakszam:
                hibak.append(f'{po.name}: {len(b.alakok)} forms where its Plural-Forms names {alakszam}: {s!r}')
            if not b.forditas or not all(b.alakok) or b.homalyos:
                hibak.append(f'{po.name}: not translated{" (fuzzy)" if b.homalyos else ""}: {s!r}')
                continue
            for f in b.alakok or (b.forditas,):
                hibak += [f'{po.name}: {hiba}: {f!r}' for hiba in szoveg_hibai(s, f, programbeli(h))]
                hibak += [f'{po.name}: {hiba}' for hiba in hely.szoveg_helyei_hibai(s, f, h, forditasok)]
        hibak += [f'{po.name}: no longer a text of the program: {s!r}' for s in bejegyzesek if s not in helyek]
        hibak += adatfajlok_hibai(po.stem)
    return hibak


def szoveg_hibai(magyar, forditas, konzolos):
    """What a translation breaks of the rules; code page 852 only where the programs show it (the page shows any
    letter). Whether it fits where it is shown, po/helyek.py measures."""
    hibak = []
    if sorted(HELYORZO.findall(magyar)) != sorted(HELYORZO.findall(forditas)):
        hibak.append(f'placeholders {sorted(HELYORZO.findall(magyar))} wanted')
    for szel, nev in ((lambda t: t[:len(t) - len(t.lstrip())], 'start'), (lambda t: t[len(t.rstrip()):], 'end')):
        if szel(magyar) != szel(forditas):
            hibak.append(f'the spaces and line ends at its {nev} should be {szel(magyar)!r}')
    if not konzolos:
        return hibak
    try:
        forditas.encode('cp852')
    except UnicodeEncodeError as e:
        hibak.append(f'{forditas[e.start]!r} has no letter in code page 852')
    return hibak


def adatfajlok_hibai(kod):
    hibak = []
    for nev in ('vadonles.hlp', 'vadonles.sum'):
        magyar, fajl = GYOKER / 'data' / nev, GYOKER / 'data' / nev.replace('.', f'.{kod}.')
        if not fajl.exists():
            hibak.append(f'data/{fajl.name} is missing: the {kod} help text and summary template stand beside the '
                         'Hungarian ones')
            continue
        bajtok = fajl.read_bytes()
        try:
            szoveg = bajtok.decode('utf-8')
            szoveg.encode('cp852')
        except UnicodeDecodeError:
            szoveg = bajtok.decode('cp852')
        except UnicodeEncodeError as e:
            hibak.append(f'data/{fajl.name}: {szoveg[e.start]!r} has no letter in code page 852')
        hibak += hely.sablon_hibai(fajl.name, szoveg)
        if nev.endswith('.sum'):
            vart = sorted(set(SUM_HELYORZO.findall(magyar.read_bytes().decode('cp852'))))
            if sorted(set(SUM_HELYORZO.findall(szoveg))) != vart:
                hibak.append(f'data/{fajl.name}: the placeholders {vart} wanted')
    return hibak


def main():
    helyek, tobbesek = gyujtes()
    if sys.argv[1:] == ['--ellenorzes']:
        hibak = ellenorzes(helyek, tobbesek)
        for h in hibak:
            print(h, file=sys.stderr)
        sys.exit(1 if hibak else 0)
    SABLON.write_text(sablon_szovege(helyek, tobbesek), encoding='utf-8')
    for po in katalogusok():
        frissites(po)


def frissites(po):
    """The template merged into a catalogue as gettext's tools do it, so that a translator's tool reads it alike:
    in the template's order and lines (no wrapping), a file left untouched where nothing changed."""
    try:
        subprocess.run(['msgmerge', '--quiet', '--update', '--backup=none', '--no-wrap', '--previous', str(po),
                        str(SABLON)], check=True)
    except FileNotFoundError:
        sys.exit('msgmerge, of gettext\'s tools, merges the template into the catalogues: apt-get install gettext')


if __name__ == '__main__':
    main()
