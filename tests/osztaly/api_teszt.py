#!/usr/bin/env python3
"""The class board's server over HTTP on a loopback port, each case against a fresh database: what it refuses and
with which status, the headers on every answer, a real run's send and its retry, its check by replay (a forged log
differs and stays out of the export), the live viewers' events; then SIGKILL among sends from several clients, and
a restart on the same file: every acknowledged run there once, every one checked in the end.
Usage: api_teszt.py VADONLES_OSZTALY VADONLES_KISERLET
"""
import json
import shutil
import signal
import socket
import subprocess
import sys
import tempfile
import threading
import unittest
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parent))
from kiszolgalo import Esemenyfigyelo, Kiszolgalo, kis_png, kuldes, valodi_futasok, varakozas  # noqa: E402

PROGRAM, KISERLET = (str(Path(sys.argv.pop(1)).resolve()), str(Path(sys.argv.pop(1)).resolve())) if len(
    sys.argv) > 2 else (None, None)
CSP = ("default-src 'self'; script-src 'self' 'wasm-unsafe-eval'; worker-src 'self' blob:; img-src 'self' data: "
       "blob:; media-src 'self' blob:; style-src 'self' 'unsafe-inline'; connect-src 'self'; object-src 'none'; "
       "base-uri 'none'; frame-ancestors 'none'")
ELLENORZES = 60  # seconds a check may take on a busy machine


def setUpModule():
    global MUNKA, FUTASOK
    MUNKA = Path(tempfile.mkdtemp(prefix='vadonles_osztaly_api_'))
    FUTASOK = valodi_futasok(KISERLET, MUNKA / 'futasok', ['0.5', '0.6', '0.7'])
    # The page's folder, with a way out of it by a symbolic link, a hidden file and a folder.
    oldal = MUNKA / 'oldal'
    (oldal / 'almappa').mkdir(parents=True)
    (oldal / 'index.html').write_text('<!doctype html><title>diák</title>')
    (oldal / 'tabla.html').write_text('<!doctype html><title>tábla</title>')
    (oldal / 'almappa' / 'modul.js').write_text('export const X = 1;\n')
    (oldal / '.rejtett').write_text('rejtett')
    (MUNKA / 'titok.txt').write_text('titok')
    (oldal / 'kifele.txt').symlink_to(MUNKA / 'titok.txt')
    (oldal / 'kimappa').symlink_to(MUNKA)


def forgott(naplo):
    """The log with the prey's count of the period line at T = 200 raised by one."""
    sorok = naplo.split('\r\n')
    i = next(i for i, s in enumerate(sorok) if s.startswith('200;'))
    m = sorok[i].split(';')
    m[2] = str(int(m[2]) + 1)
    sorok[i] = ';'.join(m)
    return '\r\n'.join(sorok)


class Kiszolgalas(unittest.TestCase):
    """One server for the cases that do not stop it."""

    @classmethod
    def setUpClass(cls):
        cls.k = Kiszolgalo(PROGRAM, str(MUNKA / 'osztaly.sqlite'), str(MUNKA / 'oldal'))
        cls.k.inditas()
        cls.figyelo = Esemenyfigyelo(cls.k, cls.k.kod)

    @classmethod
    def tearDownClass(cls):
        cls.figyelo.zaras()
        assert cls.k.leallitas() == 0, 'a clean stop by SIGTERM ends with 0'

    def kuld(self, test, forras='127.0.0.1', kod=None, ut='futasok'):
        return self.k.keres('POST', f'/api/osztalyok/{kod or self.k.kod}/{ut}', test, forras=forras)

    def test_elutasitasok(self):
        k, kod = self.k, self.k.kod
        jo = kuldes(FUTASOK[0], 'elutasitott-1', 'Anna')
        json_tipus = {'Content-Type': 'application/json'}
        nagy = dict(jo, naplo='0;15;40;15;40;\r\n' * (16 * 1024 * 1024 // 16 + 1))
        # What is asked, and the status it gets.
        esetek = [
            ('no such class', 'POST', '/api/osztalyok/ZZZZZZ/futasok', jo, {}, 404),
            ('not a class code', 'GET', '/api/osztalyok/abc/futasok', None, {}, 404),
            ('class unknown', 'GET', '/api/osztalyok/ZZZZZZ', None, {}, 404),
            ('teacher action without key', 'POST', f'/api/osztalyok/{kod}/nyitva', {'nyitva': False}, {}, 401),
            ('teacher action, wrong key', 'POST', f'/api/osztalyok/{kod}/nyitva', {'nyitva': False},
             {'Authorization': 'Bearer ' + '0' * 32}, 401),
            ('key in another scheme', 'GET', '/api/tanar', None, {'Authorization': 'Basic ' + k.kulcs}, 401),
            ('key in the query string', 'GET', f'/api/tanar?kulcs={k.kulcs}', None, {}, 401),
            ('new class without key', 'POST', '/api/osztalyok', {'nev': 'B'}, {}, 401),
            ('delete without key', 'DELETE', f'/api/osztalyok/{kod}', None, {}, 401),
            ('list with a wrong key', 'GET', f'/api/osztalyok/{kod}/futasok', None,
             {'Authorization': 'Bearer x'}, 401),
            ('not JSON', 'POST', f'/api/osztalyok/{kod}/futasok', b'{"id": ', json_tipus, 400),
            ('an unknown key', 'POST', f'/api/osztalyok/{kod}/futasok', dict(jo, extra=1), {}, 400),
            ('a key missing', 'POST', f'/api/osztalyok/{kod}/futasok', {x: jo[x] for x in jo if x != 'T'}, {}, 400),
            ('a string for a number', 'POST', f'/api/osztalyok/{kod}/futasok', dict(jo, T='3489'), {}, 400),
            ('an entry out of range', 'POST', f'/api/osztalyok/{kod}/futasok',
             dict(jo, bejegyzesek=dict(jo['bejegyzesek'], RaSz=1.5)), {}, 400),
            ('another body type', 'POST', f'/api/osztalyok/{kod}/futasok', json.dumps(jo).encode(),
             {'Content-Type': 'text/plain'}, 415),
            ('a log over 16 MB', 'POST', f'/api/osztalyok/{kod}/futasok', nagy, {}, 413),
            ('..', 'GET', '/../osztaly.sqlite', None, {}, 404),
            ('encoded ..', 'GET', '/%2e%2e/osztaly.sqlite', None, {}, 404),
            ('encoded .. within', 'GET', '/almappa/%2E%2E/%2e%2e/titok.txt', None, {}, 404),
            ('encoded slash', 'GET', '/almappa%2f..%2f..%2ftitok.txt', None, {}, 404),
            ('symlink out', 'GET', '/kifele.txt', None, {}, 404),
            ('through a linked folder', 'GET', '/kimappa/titok.txt', None, {}, 404),
            ('hidden file', 'GET', '/.rejtett', None, {}, 404),
            ('a folder', 'GET', '/almappa', None, {}, 404),
            ('a NUL byte', 'GET', '/index.html%00.png', None, {}, 404),
            ('no such file', 'GET', '/nincs.js', None, {}, 404),
            ('grouped by no entry', 'GET', f'/api/osztalyok/{kod}/osszegzes.csv?bejegyzes=X', None, {}, 400),
            ('chart in no language', 'GET', f'/api/osztalyok/{kod}/tuleles.svg?nyelv=de', None, {}, 400),
            ('picture of no run', 'GET', f'/api/osztalyok/{kod}/futasok/999999/kep.png', None, {}, 404),
        ]
        for i, (leiras, modszer, ut, test, fejlecek, vart) in enumerate(esetek):
            with self.subTest(leiras):
                # Each case from an address of its own, so that the sends' limit never answers instead.
                status, fejlec, valasz = k.keres(modszer, ut, test, fejlecek, forras=f'127.0.1.{i + 1}')
                self.assertEqual(status, vart, valasz[:200])
                self.assertEqual(fejlec.get('content-type'), 'application/json')
                self.assertIn('hiba', json.loads(valasz))

    def test_tul_nagy_test(self):
        # Told by its length before it is read: the answer comes though the body never does.
        with socket.create_connection(('127.0.0.1', self.k.port), timeout=30) as s:
            s.sendall(f'POST /api/osztalyok/{self.k.kod}/futasok HTTP/1.1\r\nHost: x\r\nContent-Type: '
                      f'application/json\r\nContent-Length: {25 * 1024 * 1024}\r\n\r\n'.encode())
            self.assertRegex(s.recv(4096).decode(), r'^HTTP/1\.1 413 ')

    def test_zart_osztaly(self):
        k = self.k
        status, _, test = k.keres('POST', '/api/osztalyok', {'nev': 'Zárt'}, tanar=True)
        self.assertEqual(status, 201)
        zart = json.loads(test)['kod']
        status, _, test = k.keres('POST', f'/api/osztalyok/{zart}/nyitva', {'nyitva': False}, tanar=True)
        self.assertEqual((status, json.loads(test)['nyitva']), (200, False))
        status, _, test = self.kuld(kuldes(FUTASOK[0], 'zart-osztalyba', 'Bea'), '127.0.2.1', kod=zart)
        self.assertEqual((status, json.loads(test)), (403, {'hiba': 'closed'}))
        status, _, _ = k.keres('DELETE', f'/api/osztalyok/{zart}', tanar=True)
        self.assertEqual(status, 204)
        self.assertEqual(k.keres('GET', f'/api/osztalyok/{zart}')[0], 404)

    def test_kuldesek_korlatja(self):
        # A burst of 20, then 429 with the seconds to wait; another address is not held up.
        def rossz(forras):
            return self.k.keres('POST', f'/api/osztalyok/{self.k.kod}/futasok', b'{',
                                {'Content-Type': 'application/json'}, forras=forras)[:2]
        statuszok = [rossz('127.0.3.1') for _ in range(23)]
        self.assertEqual([s for s, _ in statuszok[:20]], [400] * 20)
        self.assertEqual(statuszok[-1][0], 429)
        self.assertGreaterEqual(int(statuszok[-1][1]['retry-after']), 1)
        self.assertEqual(rossz('127.0.3.2')[0], 400)

    def test_fejlecek(self):
        k = self.k
        for leiras, ut, fejlecek in [('page', '/', {}), ('board', '/tabla', {}), ('API', f'/api/osztalyok/{k.kod}', {}),
                                     ('refusal', '/api/tanar', {}), ('not found', '/nincs', {}),
                                     ('asked from another site', f'/api/osztalyok/{k.kod}/futasok',
                                      {'Origin': 'http://masik.example'})]:
            with self.subTest(leiras):
                _, fejlec, _ = k.keres('GET', ut, fejlecek=fejlecek)
                self.assertEqual(fejlec.get('content-security-policy'), CSP)
                self.assertEqual(fejlec.get('x-content-type-options'), 'nosniff')
                self.assertEqual(fejlec.get('referrer-policy'), 'no-referrer')
                self.assertFalse([h for h in fejlec if h.startswith('access-control-')])
        status, fejlec, test = k.keres('GET', '/tabla')
        self.assertEqual((status, fejlec['content-type'], test.decode()),
                         (200, 'text/html; charset=utf-8', '<!doctype html><title>tábla</title>'))
        self.assertEqual(k.keres('GET', '/almappa/modul.js')[1]['content-type'], 'text/javascript; charset=utf-8')

    def test_valodi_es_hamis_futas(self):
        k, kod = self.k, self.k.kod
        kep = kis_png()
        jo = kuldes(FUTASOK[0], 'valodi-futas-1', '<b>Csaba</b>', kep)
        status, _, test = self.kuld(jo, '127.0.4.1')
        self.assertEqual(status, 201, test)
        valasz = json.loads(test)
        self.assertEqual(valasz['allapot'], 'var')
        # The same send again, as a page retries it: the same run.
        status, _, test = self.kuld(jo, '127.0.4.1')
        self.assertEqual((status, json.loads(test)['id']), (200, valasz['id']))
        hamis = dict(kuldes(FUTASOK[1], 'hamis-futas-1', 'Dani'), naplo=forgott(FUTASOK[1]['naplo']))
        status, _, test = self.kuld(hamis, '127.0.4.1')
        self.assertEqual(status, 201, test)
        hamis_id = json.loads(test)['id']

        def allapotok():
            return {f['id']: f['allapot'] for f in k.futasok()}
        varakozas(lambda: allapotok().get(valasz['id']) == 'ellenorzott' and allapotok().get(hamis_id) == 'elter',
                  ELLENORZES, f'the real run checked and the forged one differing: {allapotok()}')
        futas = next(f for f in k.futasok() if f['id'] == valasz['id'])
        self.assertEqual((futas['becenev'], futas['T'], futas['vege'], futas['kep'], futas['rejtett']),
                         ('<b>Csaba</b>', FUTASOK[0]['T'], FUTASOK[0]['vege'], True, False))
        self.assertEqual(k.keres('GET', f'/api/osztalyok/{kod}/futasok/{valasz["id"]}/kep.png')[2], kep)
        self.assertEqual(k.keres('GET', f'/api/osztalyok/{kod}/futasok/{valasz["id"]}/naplo.csv')[2].decode(),
                         FUTASOK[0]['naplo'])
        # Only the checked run is exported, in the experiment program's columns and values.
        status, _, csv = k.keres('GET', f'/api/osztalyok/{kod}/osztaly.csv')
        sorok = csv.decode().splitlines()
        self.assertEqual(status, 200)
        self.assertEqual(len(sorok), 2, sorok)
        self.assertEqual(sorok[1].split(';')[3:11] + sorok[1].split(';')[12:14],
                         FUTASOK[0]['eredmenysor'].split(';')[3:11] + FUTASOK[0]['eredmenysor'].split(';')[12:14])
        # The live viewer saw the new runs and their checks, as the list has them.
        varakozas(lambda: ('futas', futas) in self.figyelo.esemenyek, 5,
                  f'the viewer got the checked run: {self.figyelo.esemenyek}')
        self.assertIn(hamis_id, [e['id'] for t, e in self.figyelo.esemenyek if t == 'futas' and e['allapot'] == 'var'])

        # Hidden: gone from the class's list and files, still the teacher's.
        ut = f'/api/osztalyok/{kod}/futasok/{valasz["id"]}'
        status, _, test = k.keres('POST', ut + '/rejtes', {'rejtett': True}, tanar=True)
        self.assertEqual((status, json.loads(test)['rejtett']), (200, True))
        self.assertNotIn(valasz['id'], [f['id'] for f in json.loads(k.keres('GET', f'/api/osztalyok/{kod}/futasok')[2])])
        self.assertIn(valasz['id'], [f['id'] for f in k.futasok()])
        self.assertEqual(k.keres('GET', ut + '/kep.png')[0], 404)
        self.assertEqual(k.keres('GET', ut + '/kep.png', tanar=True)[0], 200)
        self.assertEqual(len(k.keres('GET', f'/api/osztalyok/{kod}/osztaly.csv')[2].decode().splitlines()), 1)
        k.keres('POST', ut + '/rejtes', {'rejtett': False}, tanar=True)
        # The class's charts and code, of its checked runs.
        for ut, tipus, eleje in (('tuleles.svg?bejegyzes=RaSz&nyelv=en', 'image/svg+xml', b'<svg'),
                                 ('qr.svg', 'image/svg+xml', b'<svg'),
                                 ('osszegzes.csv', 'text/csv; charset=utf-8', b'Sor;N;M;Ra0;Zs0;')):
            status, fejlec, test = k.keres('GET', f'/api/osztalyok/{kod}/{ut}')
            self.assertEqual((status, fejlec['content-type'], test[:len(eleje)]), (200, tipus, eleje), ut)

    def test_kiserlet(self):
        # The experiment whose runs the class's runs came from, its table and results file as the page sends them.
        k, mappa = self.k, MUNKA / 'futasok'
        kuldott = {'id': 'kiserlet-egy', 'becenev': 'Éva', 'tabla': (mappa / 'tabla.csv').read_text(),
                   'eredmenyek': (mappa / 'eredmeny.csv').read_text()}
        status, _, test = self.kuld(kuldott, '127.0.7.1', ut='kiserletek')
        self.assertEqual(status, 201, test)
        szam = json.loads(test)['id']
        status, _, test = self.kuld(kuldott, '127.0.7.1', ut='kiserletek')
        self.assertEqual((status, json.loads(test)['id']), (200, szam))

        def kiserlet():
            return next(e for e in json.loads(k.keres('GET', f'/api/osztalyok/{k.kod}/kiserletek')[2])
                        if e['id'] == szam)
        varakozas(lambda: kiserlet()['allapot'] == 'ellenorzott', ELLENORZES, f'the experiment checked: {kiserlet()}')
        self.assertEqual((kiserlet()['becenev'], kiserlet()['sorok']), ('Éva', len(FUTASOK)))
        status, _, test = k.keres('GET', f'/api/osztalyok/{k.kod}/kiserletek/{szam}/eredmenyek.csv')
        self.assertEqual((status, test.decode()), (200, kuldott['eredmenyek']))

    def test_nezok(self):
        self.assertEqual(self.figyelo.status, 200)
        self.assertEqual(self.figyelo.fejlecek['content-type'], 'text/event-stream')
        ismeretlen = Esemenyfigyelo(self.k, 'ZZZZZZ')
        ismeretlen.zaras()
        self.assertEqual(ismeretlen.status, 404)
        # A class's close told to its viewers.
        k = self.k
        k.keres('POST', f'/api/osztalyok/{k.kod}/nyitva', {'nyitva': False}, tanar=True)
        k.keres('POST', f'/api/osztalyok/{k.kod}/nyitva', {'nyitva': True}, tanar=True)
        varakozas(lambda: [e['nyitva'] for t, e in self.figyelo.esemenyek if t == 'osztaly'][-2:] == [False, True], 5,
                  f'the viewer told of the close and the open: {self.figyelo.esemenyek}')


class Osszeomlas(unittest.TestCase):
    """SIGKILL while sends come from several clients at once, then a restart on the same database file."""

    def test_semmi_nem_vesz_el(self):
        k = Kiszolgalo(PROGRAM, str(MUNKA / 'osszeomlas.sqlite'), str(MUNKA / 'oldal'))
        k.inditas()
        kod, kulcs = k.kod, k.kulcs
        probalt, nyugtazott, zar = {}, {}, threading.Lock()

        def kuld(azonosito):
            i, j = map(int, azonosito.split('-')[1:])
            # Each send from an address of its own, so that the stream is never slowed by the sends' limit.
            return k.keres('POST', f'/api/osztalyok/{kod}/futasok', kuldes(FUTASOK[j % 3], azonosito, f'Diák {i}'),
                           forras=f'127.0.{10 + i}.{j + 1}')

        def diak(i):
            for j in range(250):
                azonosito = f'osszeomlas-{i}-{j}'
                with zar:
                    probalt[azonosito] = True
                try:
                    status, _, test = kuld(azonosito)
                except OSError:
                    return
                if status in (200, 201):
                    with zar:
                        nyugtazott[azonosito] = json.loads(test)['id']
        szalak = [threading.Thread(target=diak, args=(i,)) for i in range(4)]
        for s in szalak:
            s.start()
        varakozas(lambda: len(nyugtazott) >= 20, 60, 'a few sends acknowledged')
        k.leallitas(signal.SIGKILL)
        for s in szalak:
            s.join(60)
        self.assertLess(len(nyugtazott), 1000, 'the server was killed only after every send')

        k.inditas()
        self.assertEqual((k.kod, k.kulcs), (kod, kulcs), 'the restart goes on with the same class and key')
        szamok = [f['id'] for f in k.futasok()]
        self.assertLessEqual(set(nyugtazott.values()), set(szamok), 'an acknowledged run is lost')
        # Every send tried is sent again, as the pages would retry it: an acknowledged one is the same run, and no
        # run is there twice.
        for azonosito in probalt:
            status, _, test = kuld(azonosito)
            self.assertIn(status, (200, 201), test)
            if azonosito in nyugtazott:
                self.assertEqual((status, json.loads(test)['id']), (200, nyugtazott[azonosito]))
        self.assertEqual(len(k.futasok()), len(probalt))
        varakozas(lambda: all(f['allapot'] != 'var' for f in k.futasok()), 3 * ELLENORZES,
                  'the checks waiting at the crash are done after the restart')
        self.assertEqual({f['allapot'] for f in k.futasok()}, {'ellenorzott'})
        self.assertEqual(k.leallitas(), 0)


class Visszajatszo(unittest.TestCase):
    """The server without its replaying program beside it: it does not start, and says what is missing."""

    def test_hianyzik(self):
        mappa = MUNKA / 'egyedul'
        mappa.mkdir()
        shutil.copy2(PROGRAM, mappa / 'vadonles_osztaly')
        p = subprocess.run([str(mappa / 'vadonles_osztaly'), '--port', '0', '--cim', '127.0.0.1', '--adatbazis',
                            str(mappa / 'osztaly.sqlite'), '--oldal', str(MUNKA / 'oldal')],
                           capture_output=True, timeout=60)
        self.assertEqual(p.returncode, 70, p.stderr)
        self.assertIn(str(mappa / 'vadonles_visszajatszo'), p.stderr.decode())
        self.assertFalse((mappa / 'osztaly.sqlite').exists())


if __name__ == '__main__':
    unittest.main(verbosity=2)
