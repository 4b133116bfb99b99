#!/usr/bin/env python3
"""A class at once against the class board's server on 127.0.0.1: 40 live viewers of the class's events, then 40
students who each send one real run at the same moment, each from an address of its own (127.0.0.10, .11, ...), as
many rounds as asked. Prints the sends a second, the latency of a send (until its answer, not its check) at p50 and
p99, the sends acknowledged, the viewers that saw every run and how soon, and when every run was checked and seen so.
Starts the server on a free port with a fresh database, or targets a running one (--alap and --kod).
The viewers run in a process of their own, each student in another, its sends on a bare socket, so that the client's
own work weighs as little as it can on the figures of a machine the server shares with it.

    python3 bench/osztaly_terheles.py [--program build/osztaly/vadonles_osztaly]
        [--kiserlet build/kiserlet/vadonles_kiserlet] [--diakok 40] [--nezok 40] [--korok 5]
        [--alap http://127.0.0.1:8080 --kod CODE]
"""
import argparse
import json
import multiprocessing
import shutil
import socket
import statistics
import sys
import tempfile
import time
import uuid
from pathlib import Path
from urllib.parse import urlsplit

FORRAS = Path(__file__).resolve().parent.parent
sys.path.insert(0, str(FORRAS / 'tests' / 'osztaly'))
from kiszolgalo import Esemenyfigyelo, Kiszolgalo, kuldes, valodi_futasok, varakozas  # noqa: E402

HATARIDO = 120  # seconds any one wait may take


def keres_bajtjai(port, ut, test):
    return (f'POST {ut} HTTP/1.1\r\nHost: 127.0.0.1:{port}\r\nContent-Type: application/json\r\n'
            f'Content-Length: {len(test)}\r\nConnection: close\r\n\r\n').encode() + test


def valasz(kapcsolat):
    """The status and body of an answer read off the socket (the server closes after it)."""
    adat = b''
    while True:
        darab = kapcsolat.recv(65536)
        if not darab:
            break
        adat += darab
    fej, _, test = adat.partition(b'\r\n\r\n')
    return int(fej.split(b' ', 2)[1]), test


def diak(port, forras, keresek, sorompo, eredmenyek):
    """One student, a process of its own: connected beforehand, each round's send started with the others'."""
    for keres in keresek:
        kapcsolat = socket.create_connection(('127.0.0.1', port), HATARIDO, source_address=(forras, 0))
        sorompo.wait(HATARIDO)
        kezdes = time.perf_counter()
        try:
            kapcsolat.sendall(keres)
            status, test = valasz(kapcsolat)
            eredmenyek.put((status, kezdes, time.perf_counter(), json.loads(test).get('id')))
        except OSError as e:
            eredmenyek.put((str(e), kezdes, time.perf_counter(), None))
        finally:
            kapcsolat.close()


def nezok(port, kod, db, cso):
    """The viewers, in their own process: told when ready; then given the runs acknowledged, it waits until each
    viewer saw each new, then each checked, and sends back how long each took after the send's answer."""
    class Cel:
        pass
    cel = Cel()
    cel.port = port
    figyelok = [Esemenyfigyelo(cel, kod) for _ in range(db)]
    cso.send([f.status for f in figyelok])
    valaszkor = cso.recv()  # run number -> when its answer came

    def kesesek(allapot):
        """Per viewer, each run's delay from its answer to its first event in this state (or None)."""
        ki = []
        for f in figyelok:
            elso = {}
            for (tipus, e), ido in zip(list(f.esemenyek), list(f.idok)):
                if tipus == 'futas' and e['id'] in valaszkor and (allapot is None or e['allapot'] == allapot):
                    elso.setdefault(e['id'], ido - valaszkor[e['id']])
            ki.append([elso.get(szam) for szam in valaszkor])
        return ki
    for allapot, hatarido in ((None, 10), ('ellenorzott', HATARIDO)):
        try:
            varakozas(lambda: all(None not in n for n in kesesek(allapot)), hatarido, 'every viewer saw every run')
        except AssertionError:
            pass
        cso.send(kesesek(allapot))
    for f in figyelok:
        f.zaras()


def szazalek(ertekek, p):
    """The nearest-rank percentile."""
    return sorted(ertekek)[max(0, -(-p * len(ertekek) // 100) - 1)]


def main():
    a = argparse.ArgumentParser(description=__doc__.split('\n\n')[0])
    a.add_argument('--program', default=str(FORRAS / 'build' / 'osztaly' / 'vadonles_osztaly'))
    a.add_argument('--kiserlet', default=str(FORRAS / 'build' / 'kiserlet' / 'vadonles_kiserlet'))
    a.add_argument('--diakok', type=int, default=40)
    a.add_argument('--nezok', type=int, default=40)
    a.add_argument('--korok', type=int, default=5, help='bursts of sends, each student one a burst (at most 20)')
    a.add_argument('--alap', help='a running server, http://127.0.0.1:PORT (else one is started)')
    a.add_argument('--kod', help="the running server's class code")
    p = a.parse_args()
    if not 1 <= p.korok <= 20 or not 1 <= p.diakok <= 200 or (p.alap and not p.kod):
        a.error('1..20 rounds (the per-student limit is a burst of 20), 1..200 students; --alap needs --kod')
    munka = Path(tempfile.mkdtemp(prefix='vadonles_osztaly_terheles_'))
    k = Kiszolgalo(p.program, str(munka / 'osztaly.sqlite'), str(munka))
    try:
        # Real runs of different entries, each ended by a species dying out.
        futasok = [f for f in valodi_futasok(p.kiserlet, munka / 'futasok', [f'{0.3 + 0.02 * i:.2f}' for i in range(20)])
                   if f['vege'] in ('ragadozok', 'zsakmany')]
        if p.alap:
            k.port, k.kod = urlsplit(p.alap).port, p.kod
        else:
            k.inditas()
        ut = f'/api/osztalyok/{k.kod}/futasok'
        cso, masik = multiprocessing.Pipe()
        nezes = multiprocessing.get_context('fork').Process(target=nezok, args=(k.port, k.kod, p.nezok, masik))
        nezes.start()
        if any(s != 200 for s in cso.recv()):
            raise SystemExit('viewers refused')

        folyamatok = multiprocessing.get_context('fork')
        sorompo, sor = folyamatok.Barrier(p.diakok), folyamatok.SimpleQueue()
        diakok = []
        for i in range(p.diakok):
            keresek = [keres_bajtjai(k.port, ut, json.dumps(kuldes(futasok[(i + r) % len(futasok)],
                                                                  f'terheles-{uuid.uuid4()}', f'Diák {i + 1}')).encode())
                       for r in range(p.korok)]
            diakok.append(folyamatok.Process(target=diak, args=(k.port, f'127.0.0.{10 + i}', keresek, sorompo, sor)))
        for d in diakok:
            d.start()
        eredmenyek = [sor.get() for _ in range(p.diakok * p.korok)]
        for d in diakok:
            d.join(HATARIDO)
        nyugtazott = {e[3]: e[2] for e in eredmenyek if e[0] in (200, 201)}
        idok = [(e[2] - e[1]) * 1000 for e in eredmenyek]
        fal = max(e[2] for e in eredmenyek) - min(e[1] for e in eredmenyek)
        cso.send(nyugtazott)
        ujak, ellenorzottek = cso.recv(), cso.recv()
        nezes.join(HATARIDO)

        print(f'students {p.diakok}, viewers {p.nezok}, rounds {p.korok} (each student one send a round, all at once)')
        print(f'sends/s              {len(eredmenyek) / fal:.0f}  ({len(eredmenyek)} sends in {fal:.2f} s, first '
              'to last, rounds included)')
        print(f'send latency         p50 {statistics.median(idok):.1f} ms, p99 {szazalek(idok, 99):.1f} ms, '
              f'max {max(idok):.1f} ms')
        print(f'acknowledged         {len(nyugtazott)} of {len(eredmenyek)}'
              + ''.join(f', {e[0]}' for e in eredmenyek if e[0] not in (200, 201)))
        for leiras, kesesek in (('new', ujak), ('checked', ellenorzottek)):
            latta = sum(None not in n for n in kesesek)
            mind = [x * 1000 for n in kesesek for x in n if x is not None]
            print(f'viewers saw every run {leiras}: {latta} of {p.nezok}'
                  + (f'; after its answer p50 {statistics.median(mind):.0f} ms, max {max(mind):.0f} ms' if mind else ''))
    finally:
        if not p.alap and k.folyamat:
            k.leallitas()
        shutil.rmtree(munka, ignore_errors=True)


if __name__ == '__main__':
    main()
