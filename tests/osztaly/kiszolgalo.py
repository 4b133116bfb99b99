"""The class board's server for the API test and the load benchmark: started on a free loopback port with its own
database, asked over HTTP from a chosen source address, and the real runs a student's page would send, made by the
experiment program with their run logs."""
import base64
import http.client
import json
import os
import re
import signal
import socket
import subprocess
import threading
import time
import zlib
from pathlib import Path


class Kiszolgalo:
    """vadonles_osztaly on 127.0.0.1, any free port; its start lines give the address, the class code and the key."""

    def __init__(self, program, adatbazis, oldal):
        self.program, self.adatbazis, self.oldal = program, adatbazis, oldal
        self.folyamat, self.sorok = None, []

    def inditas(self, hatarido=60):
        # Hungarian, as the program speaks under the C locale; the lines are read only for their addresses.
        kornyezet = dict(os.environ, LC_ALL='C', LANGUAGE='')
        self.sorok = []
        self.folyamat = subprocess.Popen(
            [self.program, '--port', '0', '--cim', '127.0.0.1', '--adatbazis', self.adatbazis, '--oldal', self.oldal],
            stdout=subprocess.PIPE, stderr=subprocess.PIPE, env=kornyezet)
        kesz = threading.Event()

        def olvasas():
            for sor in self.folyamat.stdout:
                self.sorok.append(sor.decode('utf-8', 'replace'))
                if '#kulcs=' in self.sorok[-1]:
                    kesz.set()
            kesz.set()
        threading.Thread(target=olvasas, daemon=True).start()
        if not kesz.wait(hatarido) or self.folyamat.poll() is not None:
            raise AssertionError(f'the server did not start: {"".join(self.sorok)}{self.hibak()}')
        szoveg = ''.join(self.sorok)
        self.alap = re.search(r'(http://127\.0\.0\.1:\d+)/\?osztaly=', szoveg).group(1)
        self.kod = re.search(r'\?osztaly=([A-Z0-9]{6})', szoveg).group(1)
        self.kulcs = re.search(r'#kulcs=([0-9a-f]{32})', szoveg).group(1)
        self.port = int(self.alap.rsplit(':', 1)[1])

    def hibak(self):
        if self.folyamat.poll() is None:
            return ''
        return self.folyamat.stderr.read().decode('utf-8', 'replace')

    def leallitas(self, jelzes=signal.SIGTERM, hatarido=30):
        """The exit code; SIGKILL leaves the database as a crash would."""
        self.folyamat.send_signal(jelzes)
        try:
            return self.folyamat.wait(hatarido)
        except subprocess.TimeoutExpired:
            self.folyamat.kill()
            raise AssertionError(f'the server did not stop within {hatarido} s of signal {jelzes}')
        finally:
            self.folyamat.stdout.close()
            self.folyamat.stderr.close()

    def keres(self, modszer, ut, test=None, fejlecek=None, forras='127.0.0.1', tanar=False, idokorlat=30):
        """(status, headers with lower-case names, body bytes); a dict body is sent as JSON."""
        fejlecek = dict(fejlecek or {})
        if isinstance(test, (dict, list)):
            test = json.dumps(test).encode()
            fejlecek.setdefault('Content-Type', 'application/json')
        if tanar:
            fejlecek['Authorization'] = f'Bearer {self.kulcs}'
        kapcsolat = http.client.HTTPConnection('127.0.0.1', self.port, timeout=idokorlat, source_address=(forras, 0))
        try:
            kapcsolat.request(modszer, ut, body=test, headers=fejlecek)
            valasz = kapcsolat.getresponse()
            return valasz.status, {k.lower(): v for k, v in valasz.getheaders()}, valasz.read()
        finally:
            kapcsolat.close()

    def futasok(self):
        """The class's runs as the teacher sees them (hidden ones too)."""
        status, _, test = self.keres('GET', f'/api/osztalyok/{self.kod}/futasok', tanar=True)
        assert status == 200, (status, test)
        return json.loads(test)


def valodi_futasok(kiserlet, mappa, raszok):
    """Runs of the 10 x 12 territory with 15 predators and 40 prey, one for each predator birth probability given,
    made by the experiment program (seed 5489, as the page's runs): each as a send's fields but the id and nickname."""
    mappa = Path(mappa)
    mappa.mkdir(parents=True, exist_ok=True)
    (mappa / 'tabla.csv').write_text('N;M;Ra0;Zs0;RaSz;RaH;ZsSz;ZsH\n10;12;15;40;' + '|'.join(raszok) +
                                     ';0.1;0.5;0.05\n')
    subprocess.run([kiserlet, 'tabla.csv', '--naplok', '-j', '1'], cwd=mappa, check=True, capture_output=True,
                   timeout=120)
    futasok = []
    for sor in (mappa / 'eredmeny.csv').read_text().splitlines()[1:]:
        m = sor.split(';')
        futasok.append({
            'bejegyzesek': {'N': int(m[3]), 'M': int(m[4]), 'Ra0': int(m[5]), 'Zs0': int(m[6]), 'RaSz': float(m[7]),
                            'RaH': float(m[8]), 'ZsSz': float(m[9]), 'ZsH': float(m[10])},
            'T': int(m[12]), 'vege': m[13],
            'naplo': (mappa / f'Ragadozas_10x12_{m[0]}_1.csv').read_bytes().decode('ascii'),
            'eredmenysor': sor})
    return futasok


def kuldes(futas, azonosito, becenev, kep=None):
    """A send's body as the page makes it."""
    test = {'id': azonosito, 'becenev': becenev, 'bejegyzesek': futas['bejegyzesek'], 'T': futas['T'],
            'vege': futas['vege'], 'naplo': futas['naplo']}
    if kep is not None:
        test['kep'] = base64.b64encode(kep).decode()
    return test


def kis_png():
    """A PNG of one white pixel."""
    def darab(tipus, adat):
        return len(adat).to_bytes(4, 'big') + tipus + adat + zlib.crc32(tipus + adat).to_bytes(4, 'big')
    return (b'\x89PNG\r\n\x1a\n' + darab(b'IHDR', bytes([0, 0, 0, 1, 0, 0, 0, 1, 8, 0, 0, 0, 0])) +
            darab(b'IDAT', zlib.compress(b'\x00\xff')) + darab(b'IEND', b''))


def varakozas(feltetel, hatarido, leiras):
    """Polls until the condition holds; fails naming what did not happen in time."""
    vege = time.monotonic() + hatarido
    while time.monotonic() < vege:
        if feltetel():
            return
        time.sleep(0.1)
    raise AssertionError(f'not within {hatarido} s: {leiras}')


class Esemenyfigyelo:
    """A live viewer of a class's events on its own connection, gathering (kind, data) as they come."""

    def __init__(self, kiszolgalo, kod, forras='127.0.0.1'):
        self.esemenyek, self.hiba = [], None
        self.kapcsolat = http.client.HTTPConnection('127.0.0.1', kiszolgalo.port, timeout=60,
                                                    source_address=(forras, 0))
        self.kapcsolat.request('GET', f'/api/osztalyok/{kod}/esemenyek')
        self.valasz = self.kapcsolat.getresponse()
        self.status = self.valasz.status
        self.fejlecek = {k.lower(): v for k, v in self.valasz.getheaders()}
        if self.status == 200:
            threading.Thread(target=self._olvasas, daemon=True).start()

    def _olvasas(self):
        tipus = None
        try:
            while True:
                sor = self.valasz.readline()
                if not sor:
                    return
                sor = sor.decode().rstrip('\n')
                if sor.startswith('event: '):
                    tipus = sor[7:]
                elif sor.startswith('data: '):
                    self.esemenyek.append((tipus, json.loads(sor[6:])))
        except Exception as e:  # the connection cut by zaras among them, whatever http.client makes of that
            self.hiba = e

    def zaras(self):
        if self.kapcsolat.sock:
            self.kapcsolat.sock.shutdown(socket.SHUT_RDWR)
        self.kapcsolat.close()
