"""Where each text is shown and the room it has there, for the check of po/kivonat.py.

A text's place follows from the files its #: lines name and, where a file shows texts in several places, from the
text itself: HELYEK below, first matching rule of each file. The rooms come from the drawing code:

- the console's text window (AblakokBio/Billentyu.cpp, SzovegesLap: Window(3, 3, 78, 23)) is 76 columns; a line of
  76 moves the cursor on by itself, so its line end leaves an empty line: a line holds 75. The help pages, the
  summary pages, the dialog and the messages of a run are all written there.
- a window's title (AblakokBio/Kepernyo.cpp) is centred in its frame in letters 8 pixels wide; the time strip,
  cleared from the frame's left + 4 to + 4 + 16 letters, covers its left. A letter is seen only right of the strip.
  The frames' widths are read from simulation/Elrendezes.cpp's layout.
- an information field (AblakokBio/KarAblak.cpp) is "name:value" from 10 pixels in, cleared to 10 pixels before
  the frame's right: 28 letters in a frame of 250.
- the key line at the foot of the graphics screen is centred in a box 16 pixels wider than it, inside the frame
  from 6 to 794: 96 letters.
- the command-line help of the experiment program and the class server (CLI11) indents an option's description
  by the column width its source sets; a line holds 80 columns less that.
- the glossary of the data's names (kiserlet/Szotar.cpp) in the experiment program's help sets its meanings in from
  the column kiserlet/Szotar.h names: a line holds 80 columns less that.
- charts (kiserlet/grafikon) wrap their subtitles and the page lays out its controls itself: there a translation
  may be at most 1.25 times (charts) or 1.5 times (page) as long as the Hungarian, and 4 letters more.
"""
import fnmatch
import functools
import re
from pathlib import Path

GYOKER = Path(__file__).resolve().parent.parent
TERMINAL = 80
SZOVEGABLAK = 75
BETU = 8
IDOSAV = 4 + 16 * BETU  # the time strip's right edge from the frame's left
IDO_VEGE = 2 + len(' T:123456') * BETU  # the right edge of a time of 6 digits written in it
MEZO = 28
KULCSSOR = 96
HELYORZO = re.compile(r'%([1-9])')

# Widest values a placeholder takes where it is shown (the time: int32's ten digits; a count: 250 x 250).
T_MAX, DB_MAX, N_MAX = '2147483647', '62500', '250'
PROGRAM_NEVE = 'vadonles_frame'
NAPLO_NEVE = 'Ragadozas_250x250.csv'


@functools.cache
def ablakok():
    """Each window's frame width in pixels, read from the layout in simulation/Elrendezes.cpp: its design x
    coordinates (640 wide) on the 800 x 600 surface, as Kepernyo.cpp's TP2FP_X turns them."""
    forras = (GYOKER / 'simulation' / 'Elrendezes.cpp').read_text(encoding='utf-8')
    return {nev: int(jobb) * 799 // 640 - int(bal) * 799 // 640
            for nev, bal, jobb in re.findall(r'Letrehozas\((\w+), X\((\d+)\), Y\(\d+\), X\((\d+)\)', forras)}


def cli_oszlop(fajl):
    """The column width a source gives CLI11 for its help."""
    m = re.search(r'column_width\((\d+)\)', (GYOKER / fajl).read_text(encoding='utf-8'))
    return int(m.group(1))


def szotar_behuzas():
    """The column the glossary's meanings start in (kiserlet/Szotar.h)."""
    m = re.search(r'SZOTAR_BEHUZAS = (\d+)', (GYOKER / 'kiserlet' / 'Szotar.h').read_text(encoding='utf-8'))
    return int(m.group(1))


# (file pattern, start of the Hungarian text or '' for any, place, its parameters)
HELYEK = [
    ('AblakokBio/Alap.h', ' V/v', 'kulcssor', {}),
    ('AblakokBio/Alap.h', '', 'uzemmod', {}),
    ('AblakokBio/Billentyu.cpp', 'Lapozhatunk', 'lapozas', {}),
    ('AblakokBio/Billentyu.cpp', '', 'konzolsor', {}),
    ('AblakokBio/KarAblak.cpp', '', 'konzolsor', {'1': 'Ra0'}),
    ('AblakokBio/Naplo.cpp', '', 'konzolsor', {'1': NAPLO_NEVE}),
    ('AblakokBio/HisztAblak.cpp', '', 'konzolsor', {}),
    ('AblakokBio/ReaAblak.cpp', '', 'ablakcim', {'ablak': 'TerAblak'}),
    ('simulation/Elrendezes.cpp', 'Territórium', 'nem_latszik', {}),  # the territory window keeps "Reakciótér"
    ('simulation/Elrendezes.cpp', 'Információk', 'ablakcim', {'ablak': 'KarAblak', 'egeszen': True}),
    ('simulation/Elrendezes.cpp', 'XY', 'ablakcim', {'ablak': 'XYDiag', '1': '200'}),
    ('simulation/Elrendezes.cpp', 'Ragadozók', 'ablakcim', {'ablak': 'Graf1', '1': '200'}),
    ('simulation/Elrendezes.cpp', 'Zsákmányok', 'ablakcim', {'ablak': 'Graf2', '1': '200'}),
    ('simulation/Elrendezes.cpp', 'Üzemmód', 'mezo', {}),
    ('simulation/Megjelenites.cpp', 'Üzemmódváltás', 'konzolsor', {'1': '<uzemmod>', '2': T_MAX, '3': 'n'}),
    ('simulation/Megjelenites.cpp', 'Üzemmód', 'mezo', {}),
    ('simulation/Utem.cpp', '', 'konzolsor', {'1': '3932160000', '2': T_MAX, '3': '+'}),
    ('simulation/Parbeszed.cpp', 'A ragadozók kitöltik', 'konzolsor', {}),
    ('simulation/Parbeszed.cpp', 'A territórium', 'parbeszed', {'felso': N_MAX}),
    ('simulation/Parbeszed.cpp', 'A ragadozók száma', 'parbeszed', {'felso': DB_MAX}),
    ('simulation/Parbeszed.cpp', 'A zsákányok', 'parbeszed', {'felso': DB_MAX}),
    ('simulation/Parbeszed.cpp', '', 'parbeszed', {'bejegyzes': '0.0625'}),
    ('simulation/Zaras.cpp', 'A szimuláció', 'vegallapot',
     {'tars': ' Nyomja le az entert, ha jól megnézte a grafikonokat!'}),
    ('simulation/Zaras.cpp', ' Nyomja', 'vegallapot_vege', {}),
    ('simulation/Zaras.cpp', 'Üzemmód', 'mezo', {}),
    ('simulation/Zaras.cpp', 'Itt a vége', 'zaro', {}),
    ('simulation/Zaras.cpp', '', 'konzolsor', {}),
    ('simulation/KepMentes.cpp', '', 'konzolsor', {'1': 'Ragadozas_250x250.png'}),
    ('simulation/main.cpp', '', 'terminal', {'1': PROGRAM_NEVE}),
    ('platform/nativ/konzol_curses.cpp', '', 'kicsi_terminal', {'1': '79', '2': '100', '3': '80', '4': '25'}),
    ('platform/*', '', 'terminal', {}),
    ('modell/*', '', 'terminal', {}),
    ('kiserlet/nativ/Parancssor.cpp', 'Vadonles kísérletek', 'terminal', {}),
    ('kiserlet/nativ/Parancssor.cpp', 'Kilépési kódok', 'terminal', {}),
    ('kiserlet/nativ/Parancssor.cpp', 'Hibás parancssor', 'terminal', {}),
    ('kiserlet/nativ/Parancssor.cpp', '', 'kapcsolo', {'forras': 'kiserlet/nativ/Parancssor.cpp'}),
    ('osztaly/main.cpp', 'Vadonles osztály', 'terminal', {}),
    ('osztaly/main.cpp', 'Kilépési kódok', 'terminal', {}),
    ('osztaly/main.cpp', 'Hibás parancssor', 'terminal', {}),
    ('osztaly/main.cpp', 'A diákok címe', 'terminal', {}),
    ('osztaly/main.cpp', 'A tanári tábla', 'terminal', {}),
    ('osztaly/main.cpp', 'Leállítás', 'terminal', {}),
    ('osztaly/main.cpp', 'Osztály:', 'terminal', {}),
    ('osztaly/main.cpp', '%1', 'terminal', {}),
    ('osztaly/main.cpp', '', 'kapcsolo', {'forras': 'osztaly/main.cpp'}),
    ('kiserlet/Szotar.cpp', 'Nevek az', 'terminal', {}),
    ('kiserlet/Szotar.cpp', '', 'szotar', {}),
    ('kiserlet/Osszegzes.cpp', 'T medián', 'osszegzes_fejlec', {}),
    ('kiserlet/Osszegzes.cpp', '', 'terminal', {}),
    ('kiserlet/grafikon/*', '', 'grafikon', {}),
    ('kiserlet/Bejegyzesek.cpp', '', 'grafikon', {}),
    ('kiserlet/*', '', 'terminal', {}),
    ('web/modul/*', '', 'oldal', {}),
    ('web/*.js', '', 'oldal', {}),
]

# Hungarian texts (by their start) that do not fit where they are shown but stay as they are: the simulation's own
# screens show them so (its Hungarian is not changed with the translations). Every other Hungarian text fits.
KOTOTT_MAGYAR = (
    'Reakciótér',
    'Információk',
    'XY-diagram (%1)',
    'Ragadozók száma (%1 idöegységenk',
    'Zsákmányok száma (%1 idöegységen',
    'A szimuláció végállapotba jutott',
    'A ragadozók kitöltik a territóri',
)
# Hungarian error messages that stay one line ("file:line: message", "program: message"), as scripts and the tests
# read them, though a terminal wraps them: their translations are measured all the same.
EGYSOROS_UZENETEK = (
    'ismeretlen oszlop: "%1" (lehet: ',
    '%1: %2 és %3%4 neve csak kis- és',
    'Hibás parancssor: a --kep-idosor',
    '%1: paraméterek nélkül indul; eg',
)
# The Hungarian help pages and summary template are the program's own screens too.
KOTOTT_FAJLOK = {'vadonles.hlp', 'vadonles.sum'}


def helyek(magyar, fajlok):
    """The places of a text: (place, parameters) for each file it stands in, by the first rule that matches."""
    ki = []
    for fajl in fajlok:
        for minta, eleje, hely, parameterek in HELYEK:
            if fnmatch.fnmatch(fajl, minta) and magyar.startswith(eleje):
                if (hely, parameterek) not in ki:
                    ki.append((hely, parameterek))
                break
        else:
            ki.append(('ismeretlen', {'fajl': fajl}))
    return ki


def kitoltes(szoveg, parameterek, forditas):
    """The text with each placeholder at its widest value there (itself where the place names none)."""
    def ertek(m):
        e = parameterek.get(m.group(1), m.group(0))
        return max((forditas(u) for u in UZEMMODOK), key=len) if e == '<uzemmod>' else e
    return HELYORZO.sub(ertek, szoveg)


UZEMMODOK = ('Normal', 'Lepesenkenti', 'Csendes', 'Vege')


def sortores(sor, szel):
    """Where a console of szel columns cuts the line: the word it cuts (or the first it moves on), or None."""
    if len(sor) <= szel:
        return None
    eleje, vege = sor[:szel], sor[szel:]
    szo = re.search(r'\S*$', eleje).group(0) + re.match(r'\S*', vege).group(0)
    return szo or sor[szel:].strip().split(' ')[0]


def sorok_hibai(szoveg, szel, hol):
    hibak = []
    for sor in szoveg.split('\n'):
        if len(sor) > szel:
            hibak.append(f'{hol}: a line of {len(sor)} columns where {szel} fit, cut at {sortores(sor, szel)!r}: '
                         f'{sor!r}')
    return hibak


def cim_latszo_resze(cim, szel):
    """The letters of a centred window title that the time strip leaves to be seen: (first seen, the seen part)."""
    bal = szel // 2 - len(cim) * BETU // 2
    elso = next((i for i in range(len(cim)) if bal + i * BETU > IDOSAV), len(cim))
    return elso, cim[elso:]


def cim_hibai(cim, szel, egeszen):
    """egeszen: the title is drawn whole once more at the end state (simulation/Zaras.cpp redraws the information
    window), over the time written at the frame's left + 2: it must clear a time of 6 digits, as the Hungarian does."""
    hibak = []
    bal = szel // 2 - len(cim) * BETU // 2
    if bal < 1 or bal + len(cim) * BETU > szel - 1:
        hibak.append(f'window title: {len(cim)} letters do not fit a frame {szel} pixels wide: {cim!r}')
        return hibak
    if egeszen and bal < IDO_VEGE:
        hibak.append(f'window title: drawn whole at the end state, {cim!r} runs into the time " T:123456"')
    elso, latszik = cim_latszo_resze(cim, szel)
    if not latszik.strip():
        hibak.append(f'window title: the time strip covers all of {cim!r}')
    elif elso > 0 and cim[elso - 1] != ' ' and cim[elso] != ' ':
        szo = re.search(r'\S*$', cim[:elso]).group(0) + re.match(r'\S*', latszik).group(0)
        hibak.append(f'window title: the time strip cuts {szo!r}, seen: {latszik!r}')
    return hibak


def meres(hely, parameterek, szoveg, magyar, forditas):
    """What does not fit of a text (in one language: forditas turns a Hungarian text into it) in one of its places."""
    s = kitoltes(szoveg, parameterek, forditas)
    if hely == 'konzolsor':
        return sorok_hibai(s, SZOVEGABLAK, 'console text window')
    if hely == 'terminal':
        return sorok_hibai(s, TERMINAL, 'terminal')
    if hely == 'kicsi_terminal':  # shown in the narrower terminal it describes: as narrow as the Hungarian needs
        return sorok_hibai(s, len(kitoltes(magyar, parameterek, lambda u: u)), 'too small a terminal')
    if hely == 'kapcsolo':
        return sorok_hibai(s, TERMINAL - cli_oszlop(parameterek['forras']), 'option description (indented)')
    if hely == 'parbeszed':
        felso = parameterek.get('felso')
        sor = s + (f'{felso:>3}]{felso}' if felso else parameterek['bejegyzes'])
        return sorok_hibai(sor, SZOVEGABLAK, 'dialog prompt with its longest entry')
    if hely == 'vegallapot':
        return sorok_hibai(s + forditas(parameterek['tars']), SZOVEGABLAK, 'end-state line with its prompt')
    if hely == 'zaro':  # at column 25 of the text window
        return sorok_hibai(s, SZOVEGABLAK - 24, 'closing line')
    if hely == 'lapozas':  # at column 35 of the last line, with the turning mark after it
        return sorok_hibai(s + '-', TERMINAL - 35, 'page-turn prompt')
    if hely == 'ablakcim':
        return cim_hibai(s, ablakok()[parameterek['ablak']], parameterek.get('egeszen', False))
    if hely == 'mezo':
        return sorok_hibai(s + ':' + max((forditas(u) for u in UZEMMODOK), key=len), MEZO, 'information field')
    if hely == 'uzemmod':
        return sorok_hibai(forditas('Üzemmód') + ':' + s, MEZO, 'information field')
    if hely == 'kulcssor':
        return sorok_hibai(s, KULCSSOR, 'key line')
    if hely == 'szotar':
        return sorok_hibai(s, TERMINAL - szotar_behuzas(), 'glossary meaning (indented)')
    if hely == 'osszegzes_fejlec':
        return osszegzes_hibai(forditas)
    return []  # nem_latszik


def osszegzes_fejlecei():
    """The headings of the summary table on the terminal (kiserlet/Osszegzes.cpp, OsszegzoTabla), in their order."""
    forras = (GYOKER / 'kiserlet' / 'Osszegzes.cpp').read_text(encoding='utf-8')
    tabla = forras[forras.index('std::string OsszegzoTabla('):]
    tabla = tabla[:tabla.index('bool Elso')]
    return re.findall(r'"([^"]*)"(?:_t)?', tabla)


def osszegzes_hibai(forditas):
    """The summary table is as wide as its headings where its counts are narrower (the entries' names and the median
    column are the same in every language): a translation's heading row may be no wider than the Hungarian, whose
    table fits the terminal."""
    fejlecek = osszegzes_fejlecei()
    magyar, sor = '  '.join(fejlecek), '  '.join(forditas(f) for f in fejlecek)
    if len(sor) > len(magyar):
        return [f'summary table: the heading row is {len(sor)} columns, wider than the Hungarian ({len(magyar)}): '
                f'{sor!r}']
    return []


def aranyos_hibai(hely, magyar, forditas):
    """The charts' and the page's rule: at most so many times as long as the Hungarian, and 4 letters more."""
    arany = {'grafikon': 1.25, 'oldal': 1.5}.get(hely)
    if arany and len(forditas) > arany * len(magyar) + 4:
        return [f'{hely}: {len(forditas)} letters, more than {arany} x {len(magyar)} + 4 of the Hungarian: '
                f'{forditas!r}']
    return []


def irasjel_hibai(forditas):
    """A space before a comma or a full stop, which no language of the catalogues writes."""
    return [f'a space before {m.group(1)!r}: {forditas!r}' for m in re.finditer(r'\S (,|\.(?!\.|\w))', forditas)][:1]


def szoveg_helyei_hibai(magyar, forditas, fajlok, katalogus):
    """Everything that does not fit of one translation in its places (katalogus: the language's other texts)."""
    hibak = irasjel_hibai(forditas)
    def tr(u):
        return katalogus.get(u, u)
    for hely, parameterek in helyek(magyar, fajlok):
        if hely == 'ismeretlen':
            hibak.append(f'no place known for a text of {parameterek["fajl"]}: add it to po/helyek.py')
            continue
        hibak += aranyos_hibai(hely, magyar, forditas)
        hibak += meres(hely, parameterek, forditas, magyar, tr)
    return hibak


def magyar_hibai(magyar, fajlok):
    """What does not fit of a Hungarian text, unless the program's screens fix it."""
    if magyar.startswith(KOTOTT_MAGYAR + EGYSOROS_UZENETEK):
        return []
    hibak = []
    for hely, parameterek in helyek(magyar, fajlok):
        if hely != 'ismeretlen':
            hibak += meres(hely, parameterek, magyar, magyar, lambda u: u)
    return hibak


def sablon_hibai(nev, szoveg):
    """The lines of a help text (.hlp) or a summary template (.sum, its placeholders at their widest) that break."""
    if nev in KOTOTT_FAJLOK:
        return []
    hibak = []
    ertekek = {'<@T@>': T_MAX, '<@N@>': N_MAX, '<@Ra0@>': DB_MAX, '<@Zs0@>': DB_MAX}
    for i, sor in enumerate(szoveg.splitlines(), 1):
        sor = re.sub(r'<@\w+@>', lambda m: ertekek.get(m.group(0), m.group(0)), sor)
        if len(sor) > SZOVEGABLAK:
            hibak.append(f'data/{nev}: line {i} has {len(sor)} columns where {SZOVEGABLAK} fit, cut at '
                         f'{sortores(sor, SZOVEGABLAK)!r}')
    return hibak
