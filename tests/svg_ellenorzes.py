#!/usr/bin/env python3
"""Checks a chart's SVG for print: it parses, its size is in pt with a viewBox, every text is at least 8 pt at that
size; with --szurke, the curves (data-sor, one style per row: "3" or "3-ra" are row 3) print apart in grey: every
two rows differ in grey level by a clear margin, or in their dash pattern. Exit status 0 when all hold, else the
faults on standard error."""
import re
import sys
import xml.etree.ElementTree as ET

NS = '{http://www.w3.org/2000/svg}'
SZURKE_KULONBSEG = 16  # grey levels of 255


def szurke(kod):
    """The grey levels a print gives a colour: by the Rec. 601 and by the Rec. 709 weights, as converters differ."""
    r, g, b = (int(kod[i:i + 2], 16) for i in (1, 3, 5))
    return 0.299 * r + 0.587 * g + 0.114 * b, 0.2126 * r + 0.7152 * g + 0.0722 * b


def ellenorzes(ut, szurkeben):
    hibak = []
    gyoker = ET.parse(ut).getroot()
    doboz = gyoker.get('viewBox', '').split()
    if len(doboz) != 4:
        return [f'{ut}: no viewBox']
    szel, mag = float(doboz[2]), float(doboz[3])
    m = re.fullmatch(r'([0-9.]+)pt', gyoker.get('width', '')), re.fullmatch(r'([0-9.]+)pt', gyoker.get('height', ''))
    if not all(m):
        return [f'{ut}: width and height not in pt']
    pont = float(m[0].group(1)) / szel  # pt a unit
    if abs(float(m[1].group(1)) - mag * pont) > 0.01:
        hibak.append(f'{ut}: height {m[1].group(1)} pt is not the viewBox\'s at {pont} pt a unit')
    for e in gyoker.iter(NS + 'text'):
        meret = float(e.get('font-size', gyoker.get('font-size', '0'))) * pont
        if meret < 8 - 1e-9:
            hibak.append(f'{ut}: text "{e.text}" at {meret:.2f} pt')
    if szurkeben:
        stilus = {}
        for e in gyoker.iter():
            if e.get('data-sor') is None:
                continue
            sor = e.get('data-sor').split('-')[0]
            s = (szurke(e.get('stroke')), e.get('stroke-dasharray', ''))
            if stilus.setdefault(sor, s) != s:
                hibak.append(f'{ut}: row {sor} in two styles')
        sorok = sorted(stilus)
        for i, a in enumerate(sorok):
            for b in sorok[i + 1:]:
                (ga, da), (gb, db) = stilus[a], stilus[b]
                if da == db and min(abs(x - y) for x, y in zip(ga, gb)) < SZURKE_KULONBSEG:
                    hibak.append(f'{ut}: rows {a} and {b} alike in grey ({ga[0]:.0f}, {gb[0]:.0f}) with one dash')
    return hibak


if __name__ == '__main__':
    szurkeben = '--szurke' in sys.argv
    hibak = [h for ut in sys.argv[1:] if ut != '--szurke' for h in ellenorzes(ut, szurkeben)]
    for h in hibak:
        print(h, file=sys.stderr)
    sys.exit(1 if hibak else 0)
