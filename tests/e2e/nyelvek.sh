#!/usr/bin/env bash
# The same run in English, German and Hungarian: the texts follow the language, the log and the territory do not;
# in a terminal of 80 x 25 a translation's lines stand whole. In English beside the Hungarian data files only, the
# Hungarian help text and summary, each said in a line.
source "$(dirname "$0")/kozos.sh"

BEMENET='x\nx\n10\n12\n15\n40\n0.5\n0.1\n0.5\n0.05\nn'
for nyelv in en_GB.UTF-8 de_DE.UTF-8 C.UTF-8 hu_HU.UTF-8; do
  mkdir "$nyelv"
  cp "$ADATOK"/* "$nyelv"/
  (cd "$nyelv" && printf '%b' "$BEMENET" | env -u LC_ALL LANG="$nyelv" "$VADONLES" >ki 2>hibak) ||
    hiba "$nyelv: exit code $?"
done

for szoveg in 'Height of the territory in cells? [1..250]10' 'Prey death probability? [0..1]0.05' \
  'Mode change: Normal (time 0, key n)' 'The simulation reached its end state! Look at the charts, then press Enter!' \
  'Summary of the run' \
  'The simulation ended at time 3489.' 'Next page?' 'VADONLES - an individual-based model of predation'; do
  grep -qF "$szoveg" en_GB.UTF-8/ki || hiba "English: no '$szoveg'"
done
! grep -q 'Lapozhatunk\|territórium\|Üzemmód' en_GB.UTF-8/ki || hiba "Hungarian text in the English run"
# English where only the Hungarian help text and summary template are there: each file missing named, the
# Hungarian one shown in its place, with as many pages and key waits as in Hungarian.
mkdir csak_magyar
cp "$ADATOK"/vadonles.hlp "$ADATOK"/vadonles.sum csak_magyar/
(cd csak_magyar && printf '%b' "$BEMENET" | env -u LC_ALL LANG=en_GB.UTF-8 LANGUAGE=en "$VADONLES" >ki 2>hibak) ||
  hiba "English with the Hungarian files: exit code $?"
for szoveg in 'vadonles.en.hlp is missing: the Hungarian vadonles.hlp is shown.' 'VADONLES - a ragadozás egyedalapú modellje' \
  'vadonles.en.sum is missing: the Hungarian vadonles.sum is shown.' 'A szimuláció 3489 időegységig tartott.'; do
  grep -qF "$szoveg" csak_magyar/ki || hiba "English with the Hungarian files: no '$szoveg'"
done
[ "$(grep -o 'Next page?' csak_magyar/ki | wc -l)" = "$(grep -o 'Lapozhatunk?' C.UTF-8/ki | wc -l)" ] ||
  hiba "English with the Hungarian files: not the Hungarian run's pages"

# Under C.UTF-8 and Hungarian the texts are the program's own, byte for byte.
cmp -s C.UTF-8/ki hu_HU.UTF-8/ki || hiba "the C and the Hungarian run read differently"
for szoveg in 'A territórium függôleges mérete? [1-250]10' 'Üzemmódváltás: Normal (0,n)' \
  'A szimuláció végállapotba jutott! Nyomja le az entert, ha jól megnézte a grafikonokat!' \
  'A szimuláció 3489 időegységig tartott.' 'Itt a vége fuss el véle!!!!'; do
  grep -qF "$szoveg" C.UTF-8/ki || hiba "Hungarian: no '$szoveg'"
done

for szoveg in 'Höhe des Reviers in Zellen? [1..250]10' 'Sterbewahrscheinlichkeit der Beute? [0..1]0.05' \
  'Moduswechsel: Normal (Zeit 0, Taste n)' 'Die Simulation ist im Endzustand! Diagramme ansehen, dann Enter drücken!' \
  'Die Simulation endete zur Zeit 3489.' 'Weiterblättern?' "Und aus ist die Geschicht'!!!!"; do
  grep -qF "$szoveg" de_DE.UTF-8/ki || hiba "German: no '$szoveg'"
done
! grep -q 'Lapozhatunk\|territórium\|Üzemmód\|Next page' de_DE.UTF-8/ki || hiba "Hungarian or English text in the German run"

# The log is data: the same bytes in every language but the clock lines.
for nyelv in en_GB.UTF-8 de_DE.UTF-8 hu_HU.UTF-8 csak_magyar; do
  cmp -s <(grep -v 'ido:' C.UTF-8/Ragadozas_10x12.csv) <(grep -v 'ido:' "$nyelv/Ragadozas_10x12.csv") ||
    hiba "$nyelv: the log differs from the C run's"
done

# The picture's territory window, below its title line, is the same pixels; the titles differ.
for nyelv in en_GB.UTF-8 de_DE.UTF-8; do
python3 - "$nyelv/Ragadozas_10x12.png" C.UTF-8/Ragadozas_10x12.png <<'PY' || hiba "$nyelv: the picture's territory differs"
import struct, sys, zlib

def kepsorok(nev):
    adat, hely, idat = open(nev, 'rb').read(), 8, b''
    while hely < len(adat):
        hossz, tipus = struct.unpack('>I4s', adat[hely:hely + 8])
        if tipus == b'IHDR':
            szel, mag, mely, szin = struct.unpack('>IIBB', adat[hely + 8:hely + 18])
            assert mely == 8 and szin == 3, 'an 8-bit palette picture'
        if tipus == b'IDAT':
            idat += adat[hely + 8:hely + 8 + hossz]
        hely += 12 + hossz
    nyers, sorok, elozo = zlib.decompress(idat), [], bytes(szel)
    for y in range(mag):
        szuro, sor = nyers[y * (szel + 1)], bytearray(nyers[y * (szel + 1) + 1:(y + 1) * (szel + 1)])
        for x in range(szel):
            bal, fent, balfent = sor[x - 1] if x else 0, elozo[x], elozo[x - 1] if x else 0
            p = bal + fent - balfent
            elo = [0, bal, fent, (bal + fent) // 2,
                   min((bal, fent, balfent), key=lambda e: (abs(p - e), (bal, fent, balfent).index(e)))][szuro]
            sor[x] = (sor[x] + elo) & 0xFF
        sorok.append(bytes(sor))
        elozo = sor
    return sorok

angol, magyar = kepsorok(sys.argv[1]), kepsorok(sys.argv[2])
# The territory window at 800 x 600: columns 11..261, rows 24..299; its title and time take the rows down to 48.
terulet = [s[11:262] for s in angol[48:300]], [s[11:262] for s in magyar[48:300]]
assert terulet[0] == terulet[1], 'territory pixels differ'
assert any(s[1] != 0 for s in terulet[0]), 'no territory drawn'
assert angol[:48] != magyar[:48], 'the titles did not change with the language'
PY
done

# The same run in a terminal of 80 x 25: the help pages, the dialog with the end state, and the summary. Every
# line seen in the text window is a whole line of the piped run (its page prompt left off): no word breaks.
terminal_kezdes
kepernyo() {  # waits until the screen changes and shows $1, then checks its lines
  local k
  for _ in $(seq 200); do
    k=$(tm capture-pane -p -t v)
    if [ "$k" != "$ELOZO" ] && grep -qF -- "$1" <<<"$k"; then
      ELOZO=$k
      sed -n 's/^▓ \(.*[^ ]\) *▓$/\1/p' <<<"$k" | grep -vxF -f sorok &&
        hiba "$nyelv: a line above breaks in a terminal of 80 x 25"
      return 0
    fi
    sleep 0.1
  done
  hiba "$nyelv: the terminal never showed: $1"
}
while IFS='|' read -r nyelv lapozas vege osszegzes; do
  tr -d '\r' <"$nyelv/ki" | sed "s/$lapozas.* Vadonles /\n/; s/^.* Vadonles //; s/$lapozas.*//" >sorok
  mkdir "t_$nyelv"
  tm new-session -d -x 80 -y 25 -s v "cd 't_$nyelv' && cp '$ADATOK'/* . && env -u LC_ALL LANG=$nyelv '$VADONLES'; sleep 60"
  ELOZO=
  kepernyo "$lapozas"
  tm send-keys -t v x
  kepernyo "$lapozas"
  tm send-keys -t v x 10 Enter 12 Enter 15 Enter 40 Enter 0.5 Enter 0.1 Enter 0.5 Enter 0.05 Enter n
  kepernyo "$vege"
  tm send-keys -t v Enter x
  kepernyo "$osszegzes"
  tm kill-session -t v
done <<'NYELVEK'
en_GB.UTF-8|Next page?|The simulation reached its end state!|Summary of the run
de_DE.UTF-8|Weiterblättern?|Die Simulation ist im Endzustand!|Zusammenfassung des Laufs
NYELVEK
