#!/usr/bin/env python3
"""The texts a person reads, gathered from the sources into po/vadonles.pot, and the catalogues po/*.po kept in step.

    python3 po/kivonat.py                rewrites vadonles.pot and adds its new texts, untranslated, to every po/*.po
    python3 po/kivonat.py --ellenorzes   checks, changing nothing: vadonles.pot is current; every catalogue has
                                         every text translated, with the %1..%9 and the spaces at either end of the
                                         Hungarian, in letters of code page 852, no line longer than the console's
                                         80 columns (or the Hungarian's longest); each language has its help text
                                         and summary template in data/, with the template's placeholders.

Texts are found as C++ literals with the suffix _t or _tj (adjacent literals joined as the compiler joins them)
and as JavaScript calls T('...') with one literal.
"""
import re
import sys
from pathlib import Path

GYOKER = Path(__file__).resolve().parent.parent
SABLON = GYOKER / 'po' / 'vadonles.pot'
CPP_MAPPAK = ['modell', 'AblakokBio', 'simulation', 'platform', 'kiserlet', 'web/modul']
JS_MAPPA = 'web'
KONZOL = 80
HELYORZO = re.compile(r'%[1-9]')
SUM_HELYORZO = re.compile(r'<@(?:T|N|Ra0|Zs0)@>')
FEJLEC = ('# The texts of Vadonles a person reads, in Hungarian, to be translated: copy to po/<language>.po and '
          'fill in\n# every msgstr (README: Languages). Written by python3 po/kivonat.py; do not edit by hand.\n'
          'msgid ""\nmsgstr ""\n"Content-Type: text/plain; charset=UTF-8\\n"\n')
C_ESCAPE = {'n': '\n', 't': '\t', 'r': '\r', '"': '"', "'": "'", '\\': '\\', '?': '?', '0': '\0'}


def cpp_szovegek(forras):
    """(text, True) for every group of adjacent string literals that ends in _t or _tj."""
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
                if utotag in ('_t', '_tj') and any(csoport):
                    ki.append(''.join(csoport))
                csoport = []
        elif c.isspace():
            i += 1
        else:
            csoport = []
            i += 1
    return ki


JS_HIVAS = re.compile(r"""\bT\(\s*(['"`])((?:\\.|(?!\1).)*)\1""", re.S)


def js_szovegek(forras):
    def visszafejt(s):
        return re.sub(r'\\(.)', lambda m: C_ESCAPE.get(m.group(1), m.group(1)), s)
    return [visszafejt(m.group(2)) for m in JS_HIVAS.finditer(forras)]


def gyujtes():
    """The texts in the order of their first place, each with the files it stands in."""
    helyek = {}
    fajlok = sorted(p for m in CPP_MAPPAK for p in (GYOKER / m).rglob('*') if p.suffix in ('.cpp', '.h'))
    fajlok += sorted((GYOKER / JS_MAPPA).glob('*.js'))
    for p in fajlok:
        szovegek = (js_szovegek if p.suffix == '.js' else cpp_szovegek)(p.read_text(encoding='utf-8'))
        for s in szovegek:
            hely = helyek.setdefault(s, [])
            nev = str(p.relative_to(GYOKER))
            if nev not in hely:
                hely.append(nev)
    return helyek


def po_szoveg(kulcs, s):
    if '\n' not in s[:-1]:
        return f'{kulcs} {idezet(s)}\n'
    sorok = s.splitlines(keepends=True)
    return f'{kulcs} ""\n' + ''.join(idezet(sor) + '\n' for sor in sorok)


def idezet(s):
    return '"' + s.replace('\\', '\\\\').replace('"', '\\"').replace('\n', '\\n').replace('\t', '\\t') + '"'


def po_olvasas(szoveg):
    """The entries of a PO text: msgid -> (msgstr, fuzzy, translator's comment lines); and the header's lines."""
    bejegyzesek, fejlec, b, mezo = {}, None, None, None

    def lezaras():
        nonlocal b, fejlec
        if b and 'id' in b:
            if b['id'] == '':
                fejlec = b['sorok']
            else:
                bejegyzesek[b['id']] = (b.get('str', ''), b['homalyos'], b['megjegyzes'])
        b = None

    for sor in szoveg.splitlines():
        sor_ = sor.strip()
        if b is None or (('str' in b) and (not sor_ or sor_.startswith(('#', 'msgid ', 'msgctxt')))):
            lezaras()
            b = {'homalyos': False, 'megjegyzes': [], 'sorok': []}
        b['sorok'].append(sor)
        if sor_.startswith('#,'):
            b['homalyos'] = 'fuzzy' in sor_
        elif sor_.startswith('# ') or sor_ == '#':
            b['megjegyzes'].append(sor)
        elif sor_.startswith('msgid '):
            mezo = 'id'
            b[mezo] = ertek(sor_[6:])
        elif sor_.startswith('msgstr '):
            mezo = 'str'
            b[mezo] = ertek(sor_[7:])
        elif sor_.startswith('"') and mezo and mezo in b:
            b[mezo] += ertek(sor_)
    lezaras()
    return bejegyzesek, fejlec


def ertek(idezett):
    s = idezett.strip()[1:-1]
    return re.sub(r'\\(.)', lambda m: C_ESCAPE.get(m.group(1), m.group(1)), s)


def sablon_szovege(helyek):
    return FEJLEC + ''.join(f'\n#: {" ".join(h)}\n' + po_szoveg('msgid', s) + 'msgstr ""\n' for s, h in helyek.items())


def po_uj_szovege(helyek, regi, fejlec):
    """A catalogue with the template's texts in its order, the translations it had kept with their notes."""
    ki = '\n'.join(fejlec) + '\n' if fejlec else FEJLEC
    for s, h in helyek.items():
        forditas, homalyos, megjegyzes = regi.get(s, ('', False, []))
        ki += '\n' + ''.join(m + '\n' for m in megjegyzes) + f'#: {" ".join(h)}\n'
        ki += '#, fuzzy\n' if homalyos else ''
        ki += po_szoveg('msgid', s) + po_szoveg('msgstr', forditas)
    return ki


def katalogusok():
    return sorted(p for p in (GYOKER / 'po').glob('*.po'))


def ellenorzes(helyek):
    hibak = []
    if not SABLON.exists() or SABLON.read_text(encoding='utf-8') != sablon_szovege(helyek):
        hibak.append('po/vadonles.pot is not the texts of the sources: run python3 po/kivonat.py')
    for po in katalogusok():
        bejegyzesek, _ = po_olvasas(po.read_text(encoding='utf-8'))
        for s in helyek:
            if s not in bejegyzesek:
                hibak.append(f'{po.name}: missing {s!r}')
                continue
            forditas, homalyos, _ = bejegyzesek[s]
            if not forditas or homalyos:
                hibak.append(f'{po.name}: not translated{" (fuzzy)" if homalyos else ""}: {s!r}')
                continue
            hibak += [f'{po.name}: {h}: {forditas!r}' for h in szoveg_hibai(s, forditas)]
        hibak += [f'{po.name}: no longer a text of the program: {s!r}' for s in bejegyzesek if s not in helyek]
        hibak += adatfajlok_hibai(po.stem)
    return hibak


def szoveg_hibai(magyar, forditas):
    hibak = []
    if sorted(HELYORZO.findall(magyar)) != sorted(HELYORZO.findall(forditas)):
        hibak.append(f'placeholders {sorted(HELYORZO.findall(magyar))} wanted')
    for szel, nev in ((lambda t: t[:len(t) - len(t.lstrip())], 'start'), (lambda t: t[len(t.rstrip()):], 'end')):
        if szel(magyar) != szel(forditas):
            hibak.append(f'the spaces and line ends at its {nev} should be {szel(magyar)!r}')
    try:
        forditas.encode('cp852')
    except UnicodeEncodeError as e:
        hibak.append(f'{forditas[e.start]!r} has no letter in code page 852')
    korlat = max([KONZOL] + [len(s) for s in magyar.split('\n')])
    hibak += [f'a line of {len(s)} columns, more than {korlat}' for s in forditas.split('\n') if len(s) > korlat]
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
        hibak += [f'data/{fajl.name}: line {i} has {len(s)} columns, more than {KONZOL}'
                  for i, s in enumerate(szoveg.splitlines(), 1) if len(s) > KONZOL]
        if nev.endswith('.sum'):
            vart = sorted(set(SUM_HELYORZO.findall(magyar.read_bytes().decode('cp852'))))
            if sorted(set(SUM_HELYORZO.findall(szoveg))) != vart:
                hibak.append(f'data/{fajl.name}: the placeholders {vart} wanted')
    return hibak


def main():
    helyek = gyujtes()
    if sys.argv[1:] == ['--ellenorzes']:
        hibak = ellenorzes(helyek)
        for h in hibak:
            print(h, file=sys.stderr)
        sys.exit(1 if hibak else 0)
    SABLON.write_text(sablon_szovege(helyek), encoding='utf-8')
    for po in katalogusok():
        regi, fejlec = po_olvasas(po.read_text(encoding='utf-8'))
        po.write_text(po_uj_szovege(helyek, regi, fejlec), encoding='utf-8')


if __name__ == '__main__':
    main()
