#!/usr/bin/env python3
"""The reading of the catalogues po/*.po, and what the build makes of them for the programs and for the page.

    python3 po/katalogus.py cpp PO_MAPPA KI.cpp   the programs' catalogues: CP852 pairs sorted for lookup
                                                  (platform/katalogus.h), the texts the C++ sources use
    python3 po/katalogus.py js PO_MAPPA KI.js     the page's script that sets KATALOGUSOK (language code ->
                                                  Hungarian text -> its translation, a plural's forms as an
                                                  array), every text, and TOBBES (language code -> the choice
                                                  of a plural's form by the count)

A language is named by its file (en.po is "en"). An entry is used when it is translated (a plural: each of its
forms) and not fuzzy; obsolete entries (#~) are not, and a context is not told apart. A plural's form is chosen by
the header's Plural-Forms (gettext's C expression of n, the default that of English), which both outputs carry as
code: the expression is checked to be arithmetic of n only.
"""
import json
import re
import sys
from pathlib import Path
from typing import NamedTuple

PO_ESCAPE = {'n': '\n', 't': '\t', 'r': '\r', 'a': '\a', 'b': '\b', 'f': '\f', 'v': '\v'}


class Bejegyzes(NamedTuple):
    forditas: str  # msgstr, or a plural's first form
    homalyos: bool  # "fuzzy": a guess, or an old translation of a changed text, that a translator has not checked
    helyek: tuple  # the files its #: lines name
    alakok: tuple = ()  # a plural's forms, msgstr[0], msgstr[1], ...; none for a text without a count


class Tobbes(NamedTuple):
    """A language's plural forms: how many, and which one a count takes."""
    db: int
    kifejezes: str  # a C expression of n (unsigned long), valid in C++ and JavaScript alike


ANGOL_TOBBES = Tobbes(2, 'n != 1')  # gettext's default where a catalogue names none
# Arithmetic and comparisons of n only: no call, name or division (which C and JavaScript read differently).
TOBBES_KIFEJEZES = re.compile(r'[n0-9\s()?:!=<>&|%+*-]+')


def tobbes(szoveg):
    """The Plural-Forms of a PO text's header."""
    fejlec = olvasas(szoveg, fejleccel=True).get('')
    m = re.search(r'^Plural-Forms:\s*nplurals\s*=\s*(\d+)\s*;\s*plural\s*=(.*?);?\s*$',
                  fejlec.forditas if fejlec else '', re.M)
    if not m:
        return ANGOL_TOBBES
    if not TOBBES_KIFEJEZES.fullmatch(m.group(2)) or int(m.group(1)) < 1:
        raise ValueError(f'Plural-Forms: not a count and an expression of n: {m.group(0)!r}')
    return Tobbes(int(m.group(1)), m.group(2).strip())


def olvasas(szoveg, fejleccel=False):
    """msgid -> Bejegyzes of every entry of a PO text but the obsolete ones (and the header, msgid "", unless asked
    for), translated or not."""
    bejegyzesek = {}
    b, mezo = {}, None

    def lezaras():
        if 'id' in b and (b['id'] or fejleccel):
            szamok = [k[1] for k in b if isinstance(k, tuple)]  # the keys ('alak', i) of msgstr[i]
            alakok = tuple(b.get(('alak', i), '') for i in range(max(szamok, default=-1) + 1))
            bejegyzesek[b['id']] = Bejegyzes(b.get('str', alakok[0] if alakok else ''), b.get('homalyos', False),
                                             tuple(b.get('helyek', ())), alakok)

    for sor in szoveg.splitlines():
        sor = sor.strip()
        # A blank line, an obsolete entry's line, or a comment, a context or a new id after a translation: the
        # entry so far is whole.
        if not sor or sor.startswith('#~') or (mezo_volt(b) and sor.startswith(('#', 'msgctxt', 'msgid '))):
            lezaras()
            b = {}
        if not sor or sor.startswith('#'):
            mezo = None
            if sor.startswith('#,'):
                b['homalyos'] = b.get('homalyos', False) or 'fuzzy' in (z.strip() for z in sor[2:].split(','))
            elif sor.startswith('#:'):
                b.setdefault('helyek', []).extend(sor[2:].split())
        elif sor.startswith('"'):
            if mezo:
                b[mezo] += ertek(sor)
        elif sor.startswith('msgid '):
            mezo = 'id'
            b[mezo] = ertek(sor[6:])
        elif sor.startswith('msgstr '):
            mezo = 'str'
            b[mezo] = ertek(sor[6:])
        elif sor.startswith('msgstr['):
            mezo = ('alak', int(sor[7:sor.index(']')]))
            b[mezo] = ertek(sor[sor.index(']') + 1:])
        else:
            mezo = None  # a context, or a plural's id in the source language
    lezaras()
    return bejegyzesek


def mezo_volt(b):
    """Whether an entry has come to its translation, msgstr or a plural's msgstr[i]."""
    return 'str' in b or ('alak', 0) in b


def ertek(idezett):
    """The value of a quoted PO string, its escapes resolved."""
    s, ki, i = idezett.strip()[1:-1], [], 0
    while i < len(s):
        if s[i] == '\\' and i + 1 < len(s):
            ki.append(PO_ESCAPE.get(s[i + 1], s[i + 1]))
            i += 2
        else:
            ki.append(s[i])
            i += 1
    return ''.join(ki)


class Katalogus(NamedTuple):
    tobbes: Tobbes
    bejegyzesek: dict  # Hungarian text -> its Bejegyzes, the entries in use only


def forditasok(po_mappa):
    """Language code -> its Katalogus, the entries in use of every catalogue, in the file's order."""
    ki = {}
    for po in sorted(Path(po_mappa).glob('*.po')):
        szoveg = po.read_text(encoding='utf-8')
        ki[po.stem] = Katalogus(tobbes(szoveg), {magyar: b for magyar, b in olvasas(szoveg).items()
                                                 if b.forditas and all(b.alakok) and not b.homalyos})
    return ki


def programbeli(helyek):
    """A text the C++ sources use (or whose use no #: line tells), by the files it stands in; the page's own texts
    (in its scripts only) are not in the programs."""
    return not helyek or any(not hely.endswith('.js') for hely in helyek)


def cpp_literal(szoveg):
    """A C++ string literal of a text's CP852 bytes (a letter that code page lacks is "?", as the programs turn
    UTF-8): printable ASCII as it is, the rest as octal escapes (never more than 3 digits long, so a digit after one
    stays a digit); "?" too, so that no "??" is read as a trigraph."""
    bajtok = szoveg.encode('cp852', 'replace')
    return '"' + ''.join(chr(c) if 32 <= c < 127 and c not in b'"\\?' else f'\\{c:03o}' for c in bajtok) + '"sv'


def cpp_forras(katalogusok):
    """The programs' catalogues, CP852 on both sides, each sorted by the Hungarian bytes as std::string_view compares
    them; a plural's forms in an array of their own, and each language's choice of a form as a function."""
    tombok, lista = '', ''
    for db, (kod, k) in enumerate(katalogusok.items()):
        parok = sorted((magyar.encode('cp852', 'replace'), magyar, b) for magyar, b in k.bejegyzesek.items()
                       if programbeli(b.helyek))
        sorok = ''
        for i, (_, magyar, b) in enumerate(parok):
            alakok = 'ALAKOK_{}_{}'.format(db, i) if b.alakok else '{}'
            if b.alakok:
                tombok += f'constexpr std::string_view {alakok}[] = {{{", ".join(map(cpp_literal, b.alakok))}}};\n'
            sorok += f'    {{{cpp_literal(magyar)}, {cpp_literal(b.forditas)}, {alakok}}},\n'
        if parok:
            tombok += f'constexpr TForditasPar KATALOGUS_{db}[] = {{\n{sorok}}};\n'
        alak = f"[]([[maybe_unused]] unsigned long n) {{ return static_cast<int>({k.tobbes.kifejezes}); }}"
        lista += f'    {{"{kod}", {f"KATALOGUS_{db}" if parok else "{}"}, {alak}}},\n'
    lista = lista or '    {},\n'  # no catalogue: an array still has an element
    return ('// The translation catalogues, written by the build from po/*.po (po/katalogus.py).\n'
            '#include "katalogus.h"\n\nusing namespace std::string_view_literals;\n\n'
            f'namespace {{\n{tombok}}}  // namespace\n\n'
            f'const TKatalogus KATALOGUSOK[] = {{\n{lista}}};\n'
            f'const int KATALOGUS_DB = {len(katalogusok)};\n')


def js_forras(katalogusok):
    """KATALOGUSOK: language code -> Hungarian text -> its translation, a plural's forms as an array; TOBBES:
    language code -> the choice of a plural's form by the count."""
    szotarak = {kod: {magyar: list(b.alakok) if b.alakok else b.forditas for magyar, b in k.bejegyzesek.items()}
                for kod, k in katalogusok.items()}
    tobbes = ''.join(f'  {json.dumps(kod)}: (n) => Number({k.tobbes.kifejezes}),\n' for kod, k in katalogusok.items())
    return ('// The translations of the page and the program, written by the build from po/*.po (po/katalogus.py).\n'
            'export const KATALOGUSOK = ' + json.dumps(szotarak, ensure_ascii=False, indent=0) + ';\n'
            f'export const TOBBES = {{\n{tobbes}}};\n')


def main():
    if len(sys.argv) != 4 or sys.argv[1] not in ('cpp', 'js'):
        sys.exit(__doc__)
    irok = {'cpp': cpp_forras, 'js': js_forras}
    Path(sys.argv[3]).write_text(irok[sys.argv[1]](forditasok(sys.argv[2])), encoding='utf-8')


if __name__ == '__main__':
    main()
