#!/usr/bin/env python3
"""The reading of the catalogues po/*.po, and what the build makes of them for the programs and for the page.

    python3 po/katalogus.py cpp PO_MAPPA KI.cpp   the programs' catalogues: CP852 pairs sorted for lookup
                                                  (platform/katalogus.h), the texts the C++ sources use
    python3 po/katalogus.py js PO_MAPPA KI.js     the page's script that sets KATALOGUSOK (language code ->
                                                  Hungarian text -> its translation), every text

A language is named by its file (en.po is "en"). An entry is used when it is translated and not fuzzy; the header,
obsolete entries (#~) and a plural's other forms are not: msgstr[0] stands for a plural's text, a context is not
told apart.
"""
import json
import sys
from pathlib import Path
from typing import NamedTuple

PO_ESCAPE = {'n': '\n', 't': '\t', 'r': '\r', 'a': '\a', 'b': '\b', 'f': '\f', 'v': '\v'}


class Bejegyzes(NamedTuple):
    forditas: str
    homalyos: bool  # "fuzzy": a guess, or an old translation of a changed text, that a translator has not checked
    helyek: tuple  # the files its #: lines name


def olvasas(szoveg):
    """msgid -> Bejegyzes of every entry of a PO text but the header and the obsolete ones, translated or not."""
    bejegyzesek = {}
    b, mezo = {}, None

    def lezaras():
        if b.get('id'):
            bejegyzesek[b['id']] = Bejegyzes(b.get('str', ''), b.get('homalyos', False), tuple(b.get('helyek', ())))

    for sor in szoveg.splitlines():
        sor = sor.strip()
        # A blank line, an obsolete entry's line, or a comment, a context or a new id after a translation: the
        # entry so far is whole.
        if not sor or sor.startswith('#~') or ('str' in b and sor.startswith(('#', 'msgctxt', 'msgid '))):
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
        elif sor.startswith(('msgstr ', 'msgstr[0]')):
            mezo = 'str'
            b[mezo] = ertek(sor[sor.index(' '):])
        else:
            mezo = None  # a context, a plural's id or its other forms
    lezaras()
    return bejegyzesek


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


def forditasok(po_mappa):
    """Language code -> Hungarian text -> its entry, the entries in use of every catalogue, in the file's order."""
    ki = {}
    for po in sorted(Path(po_mappa).glob('*.po')):
        ki[po.stem] = {magyar: b for magyar, b in olvasas(po.read_text(encoding='utf-8')).items()
                       if b.forditas and not b.homalyos}
    return ki


def programbeli(helyek):
    """A text the C++ sources use (or whose use no #: line tells), by the files it stands in; the page's own texts
    (in its scripts only) are not in the programs."""
    return not helyek or any(not hely.endswith('.js') for hely in helyek)


def cpp_literal(bajtok):
    """A C++ string literal of bytes: printable ASCII as it is, the rest as octal escapes (never more than 3 digits
    long, so a digit after one stays a digit); "?" too, so that no "??" is read as a trigraph."""
    return '"' + ''.join(chr(c) if 32 <= c < 127 and c not in b'"\\?' else f'\\{c:03o}' for c in bajtok) + '"sv'


def cpp_forras(katalogusok):
    """The programs' catalogues, CP852 on both sides (a letter that code page lacks is "?", as the programs turn
    UTF-8), each sorted by the Hungarian bytes as std::string_view compares them."""
    tombok, lista = '', ''
    for db, (kod, bejegyzesek) in enumerate(katalogusok.items()):
        parok = {magyar.encode('cp852', 'replace'): b.forditas.encode('cp852', 'replace')
                 for magyar, b in bejegyzesek.items() if programbeli(b.helyek)}
        if parok:
            sorok = ''.join(f'    {{{cpp_literal(m)}, {cpp_literal(f)}}},\n' for m, f in sorted(parok.items()))
            tombok += f'constexpr TForditasPar KATALOGUS_{db}[] = {{\n{sorok}}};\n'
        lista += f'    {{"{kod}", {f"KATALOGUS_{db}" if parok else "{}"}}},\n'
    lista = lista or '    {},\n'  # no catalogue: an array still has an element
    return ('// The translation catalogues, written by the build from po/*.po (po/katalogus.py).\n'
            '#include "katalogus.h"\n\nusing namespace std::string_view_literals;\n\n'
            f'namespace {{\n{tombok}}}  // namespace\n\n'
            f'const TKatalogus KATALOGUSOK[] = {{\n{lista}}};\n'
            f'const int KATALOGUS_DB = {len(katalogusok)};\n')


def js_forras(katalogusok):
    szotarak = {kod: {magyar: b.forditas for magyar, b in bejegyzesek.items()}
                for kod, bejegyzesek in katalogusok.items()}
    return ('// The translations of the page and the program, written by the build from po/*.po (po/katalogus.py).\n'
            "export const KATALOGUSOK = " + json.dumps(szotarak, ensure_ascii=False, indent=0) + ';\n')


def main():
    if len(sys.argv) != 4 or sys.argv[1] not in ('cpp', 'js'):
        sys.exit(__doc__)
    irok = {'cpp': cpp_forras, 'js': js_forras}
    Path(sys.argv[3]).write_text(irok[sys.argv[1]](forditasok(sys.argv[2])), encoding='utf-8')


if __name__ == '__main__':
    main()
