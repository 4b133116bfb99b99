#!/usr/bin/env python3
"""A class at once against the class board's server on 127.0.0.1: 40 live viewers of the class's events, then 40
students who each send one real run at the same moment, each from an address of its own (127.0.0.10, .11, ...), as
many rounds as asked. Prints the sends a second, the latency of a send (until its answer, not its check) at p50 and
p99, the sends acknowledged, the viewers that saw every run and how soon, and when every run was checked and seen so.
Starts the server on a free port with a fresh database, or targets a running one (--alap and --kod).
The students are one loop over their sockets, the viewers another in a process of their own: the client's own work
weighs as little as it can on the figures of a machine the server shares with it.

    python3 bench/osztaly_terheles.py [--program build/osztaly/vadonles_osztaly]
        [--kiserlet build/kiserlet/vadonles_kiserlet] [--diakok 40] [--nezok 40] [--korok 5]
        [--alap http://127.0.0.1:8080 --kod CODE]
"""
import argparse
import json
import multiprocessing
import selectors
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
from kiszolgalo import Kiszolgalo, kuldes, valodi_futasok  # noqa: E402

HATARIDO = 120  # seconds any one wait may take


def kor(port, keresek):
    """One round: every student connected from its address, then every request written at once; each answer's
    (status, body, latency in seconds) as it is read to its end (the server closes after it)."""
    kapcsolatok = [socket.create_connection(('127.0.0.1', port), HATARIDO, source_address=(forras, 0))
                   for forras, _ in keresek]
    valogato, kezdes, adat, ki = selectors.DefaultSelector(), {}, {}, []
    for kapcsolat, (_, keres) in zip(kapcsolatok, keresek):
        kezdes[kapcsolat] = time.perf_counter()
        kapcsolat.sendall(keres)
        kapcsolat.setblocking(False)
        valogato.register(kapcsolat, selectors.EVENT_READ)
        adat[kapcsolat] = b''
    hatarido = time.monotonic() + HATARIDO
    while adat and time.monotonic() < hatarido:
        for kulcs, _ in valogato.select(1):
            kapcsolat = kulcs.fileobj
            darab = kapcsolat.recv(65536)
            if darab:
                adat[kapcsolat] += darab
                continue
            ido = time.perf_counter() - kezdes[kapcsolat]
            fej, _, test = adat.pop(kapcsolat).partition(b'\r\n\r\n')
            ki.append((int(fej.split(b' ', 2)[1]), test, ido, time.perf_counter()))
            valogato.unregister(kapcsolat)
            kapcsolat.close()
    return ki


class Folyam:
    """A viewer's stream: its socket, the bytes not yet read as chunks, and the events' text not yet whole."""

    def __init__(self, port, kod):
        self.kapcsolat = socket.create_connection(('127.0.0.1', port), HATARIDO)
        self.kapcsolat.sendall(f'GET /api/osztalyok/{kod}/esemenyek HTTP/1.1\r\nHost: 127.0.0.1\r\n\r\n'.encode())
        self.nyers, self.szoveg, self.fejlec = b'', b'', None

    def olvasas(self):
        """The events whole so far, as (kind, JSON) pairs; None when the stream ended."""
        darab = self.kapcsolat.recv(65536)
        if not darab:
            return None
        self.nyers += darab
        if self.fejlec is None:
            if b'\r\n\r\n' not in self.nyers:
                return []
            self.fejlec, _, self.nyers = self.nyers.partition(b'\r\n\r\n')
        while b'\r\n' in self.nyers:  # chunked: a hexadecimal length, its bytes, CR LF
            hossz, _, maradek = self.nyers.partition(b'\r\n')
            n = int(hossz, 16)
            if len(maradek) < n + 2:
                break
            self.szoveg += maradek[:n]
            self.nyers = maradek[n + 2:]
        esemenyek = []
        while b'\n\n' in self.szoveg:
            esemeny, _, self.szoveg = self.szoveg.partition(b'\n\n')
            mezok = dict(sor.split(': ', 1) for sor in esemeny.decode().split('\n') if not sor.startswith(':'))
            if 'data' in mezok:
                esemenyek.append((mezok.get('event'), json.loads(mezok['data'])))
        return esemenyek


def nezok(port, kod, db, cso):
    """The viewers, one loop in their own process: they connect and say so; given the runs acknowledged (number ->
    when its answer came), they read until each viewer saw each run new and checked (or the time is up) and send
    back, per viewer, each run's delay from its answer to its first event, and to its checked one."""
    folyamok = [Folyam(port, kod) for _ in range(db)]
    valogato = selectors.DefaultSelector()
    for i, f in enumerate(folyamok):
        valogato.register(f.kapcsolat, selectors.EVENT_READ, i)
    uj, ellenorzott, valaszkor = [{} for _ in folyamok], [{} for _ in folyamok], None
    cso.send('kesz')
    hatarido = None
    while True:
        if valaszkor is None and cso.poll():
            valaszkor = cso.recv()
            hatarido = time.monotonic() + HATARIDO
        if valaszkor is not None and (time.monotonic() > hatarido or all(
                szam in latott for latott in uj + ellenorzott for szam in valaszkor)):
            break
        for kulcs, _ in valogato.select(0.05):
            most = time.perf_counter()
            esemenyek = folyamok[kulcs.data].olvasas()
            if esemenyek is None:
                valogato.unregister(kulcs.fileobj)
                continue
            for tipus, e in esemenyek:
                if tipus == 'futas':
                    uj[kulcs.data].setdefault(e['id'], most)
                    if e['allapot'] == 'ellenorzott':
                        ellenorzott[kulcs.data].setdefault(e['id'], most)

    def kesesek(latott):
        return [[latott[i][szam] - ido if szam in latott[i] else None for szam, ido in valaszkor.items()]
                for i in range(db)]
    cso.send((kesesek(uj), kesesek(ellenorzott)))
    for f in folyamok:
        f.kapcsolat.close()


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
        cso, masik = multiprocessing.Pipe()
        nezes = multiprocessing.get_context('fork').Process(target=nezok, args=(k.port, k.kod, p.nezok, masik))
        nezes.start()
        if not cso.poll(HATARIDO):
            raise SystemExit('the viewers did not connect')
        cso.recv()

        eredmenyek = []
        for r in range(p.korok):
            keresek = []
            for i in range(p.diakok):
                test = json.dumps(kuldes(futasok[(i + r) % len(futasok)], f'terheles-{uuid.uuid4()}',
                                         f'Diák {i + 1}')).encode()
                keresek.append((f'127.0.0.{10 + i}', (
                    f'POST /api/osztalyok/{k.kod}/futasok HTTP/1.1\r\nHost: 127.0.0.1:{k.port}\r\nContent-Type: '
                    f'application/json\r\nContent-Length: {len(test)}\r\nConnection: close\r\n\r\n').encode() + test))
            kezdes = time.perf_counter()
            eredmenyek += [(status, test, ido, kezdes, vege) for status, test, ido, vege in kor(k.port, keresek)]
        nyugtazott = {json.loads(e[1])['id']: e[4] for e in eredmenyek if e[0] in (200, 201)}
        idok = [e[2] * 1000 for e in eredmenyek]
        fal = sum(max(e[4] for e in eredmenyek if e[3] == kezdes) - kezdes for kezdes in {e[3] for e in eredmenyek})
        cso.send(nyugtazott)
        if not cso.poll(2 * HATARIDO):
            raise SystemExit('the viewers did not answer')
        ujak, ellenorzottek = cso.recv()
        nezes.join(HATARIDO)

        print(f'students {p.diakok}, viewers {p.nezok}, rounds {p.korok} (each student one send a round, all at once)')
        print(f'sends/s              {len(eredmenyek) / fal:.0f}  ({len(eredmenyek)} sends, {fal:.2f} s within the '
              'rounds)')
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
