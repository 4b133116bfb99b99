#!/usr/bin/env bash
# The experiment program as a user runs it: the run vadonles makes, results independent of -j, parts that join to
# the whole, the charts, the summary file, the version and the record beside the results, Ctrl+C and SIGTERM, bad
# tables and command lines, the progress line.
# Arguments: vadonles and vadonles_kiserlet.
source "$(dirname "$0")/kozos.sh"
KISERLET=$2
CRLF=$'\r'

# Runs the experiment program; its output lands in ki, its errors in hibak, its exit code in KOD.
kiserlet() {
  set +e
  "$KISERLET" "$@" >ki 2>hibak
  KOD=$?
  set -e
}

# Replicate 1 with seed 5489 is the run vadonles makes with the same entries: the same end, and the same run log
# but for the clock times.
cp "$ADATOK"/* .
futtat "$VADONLES" 'x\nx\n10\n12\n15\n40\n0.5\n0.1\n0.5\n0.05\nn'
[ "$KOD" -eq 0 ] || hiba "vadonles: exit code $KOD"
VEG=$(grep -B1 '^Veg-ido' Ragadozas_10x12.csv | head -n 1 | tr -d '\r')  # T;RaDb;ZsDb;...
printf 'N;M;Ra0;Zs0;RaSz;RaH;ZsSz;ZsH;Ismetles\n10;12;15;40;0.5;0.1;0.5;0.05;2\n' >egy.csv
kiserlet egy.csv --naplok -j 1
[ "$KOD" -eq 0 ] || hiba "exit code $KOD: $(cat hibak)"
[ ! -s hibak ] || hiba "progress or errors on standard error that is not a terminal: $(cat hibak)"
IFS=';' read -r T RADB ZSDB _ <<<"$VEG"
[ "$(sed -n 2p eredmeny.csv)" = "1;1;5489;10;12;15;40;0.5;0.1;0.5;0.05;10000000;$T;ragadozok;$RADB;$ZSDB;17.04;63.51$CRLF" ] ||
  hiba "replicate 1 is not the run of vadonles ($VEG): $(sed -n 2p eredmeny.csv)"
[ "$(sed -n 3p eredmeny.csv | cut -d';' -f1-3)" = "1;2;5490" ] || hiba "replicate 2 does not use seed 5490"
[ "$(head -n 1 eredmeny.csv)" = "Sor;Ismetles;Mag;N;M;Ra0;Zs0;RaSz;RaH;ZsSz;ZsH;MaxT;T;Vege;RaDb;ZsDb;RaAtl;ZsAtl$CRLF" ] ||
  hiba "results header: $(head -n 1 eredmeny.csv)"
diff <(sed '2d;$d' Ragadozas_10x12.csv | sed '$d') <(sed '2d;$d' Ragadozas_10x12_1_1.csv | sed '$d') >/dev/null ||
  hiba "the run log of replicate 1 differs from that of vadonles"
[ -f Ragadozas_10x12_1_2.csv ] || hiba "no run log of replicate 2"
grep -q '^ *1 *2 *2 *0 *0 ' ki || hiba "summary line of row 1: $(cat ki)"

# Results do not depend on -j, and the parts join to the whole.
cat >tobb.csv <<'EOF'
# a few quick rows
N;M;Ra0;Zs0;RaSz;RaH;ZsSz;ZsH;Ismetles;MaxT
10;12;15;40;0.5|0.7;0.1;0.5;0.05;4;20000
20;20;40;150;0.5;0.05;0.5;0.0625;3;5000
EOF
for j in 1 2 3; do
  kiserlet tobb.csv -j $j -o j$j.csv
  [ "$KOD" -eq 0 ] || hiba "-j $j: exit code $KOD"
  mv ki osszegzes$j
done
cmp -s j1.csv j2.csv && cmp -s j1.csv j3.csv || hiba "the results depend on -j"
# More workers asked for than the descriptor limit allows: as many run as it allows.
(ulimit -n 20 && "$KISERLET" tobb.csv -j 1024 -o j1024.csv >/dev/null 2>hibak) || hiba "-j 1024 under a limit of 20 files: $(cat hibak)"
cmp -s j1.csv j1024.csv || hiba "the results of -j 1024 differ"
for valtozat in "" "--vilagos --log-ido"; do
  # shellcheck disable=SC2086  # the options are words
  kiserlet tobb.csv -o kep.csv --kep tuleles.png $valtozat
  [ "$KOD" -eq 0 ] && [ "$(head -c 8 tuleles.png | od -An -tx1 | tr -d ' ')" = 89504e470d0a1a0a ] || hiba "no PNG chart $valtozat"
done
# PNG and SVG from one run, of both charts, beside the summary file.
kiserlet tobb.csv -o kep.csv --idosor kep_idosor.csv --kep tuleles.svg --kep tuleles2.png --kep-idosor kep_ciklus.svg \
  --kep-idosor kep_ciklus.png --osszegzes osszegzes.csv
[ "$KOD" -eq 0 ] && head -c 5 tuleles.svg | grep -q '^<svg' && tail -n 1 tuleles.svg | grep -q '^</svg>$' || hiba "no SVG chart"
for png in tuleles2.png kep_ciklus.png; do
  [ "$(head -c 8 $png | od -An -tx1 | tr -d ' ')" = 89504e470d0a1a0a ] || hiba "no PNG chart $png beside the SVG"
done
grep -q '<polyline data-median=' kep_ciklus.svg || hiba "no SVG chart of the cycles beside its PNG"
[ "$(grep -c '<polyline data-sor=' tuleles.svg)" -eq 3 ] || hiba "not a curve for each of the 3 rows"
# The summary file's figures are those of the results file: runs, ends, and the median (an interpolated quartile
# that rests on a run that reached MaxT is a lower bound). Row 3 has runs that reached MaxT, rows 1 and 2 none.
awk -F';' 'BEGIN { CONVFMT = "%.17g" }
  NR > 1 {
    n[$1]++; v[$1, $14]++; t[$1, n[$1]] = $13
  }
  END {
    for (s in n) {
      m = n[s]; for (i = 1; i <= m; i++) r[i] = t[s, i]
      for (i = 2; i <= m; i++) for (j = i; j > 1 && r[j - 1] > r[j]; j--) { x = r[j]; r[j] = r[j - 1]; r[j - 1] = x }
      h = (m - 1) / 2; a = int(h); f = h - a
      med = a + 1 < m ? r[a + 1] + f * (r[a + 2] - r[a + 1]) : r[m]
      printf "%s;Futasok;%d;0\n%s;RagadozokKihaltak;%d;0\n%s;ZsakmanyKihalt;%d;0\n%s;MaxTig;%d;0\n%s;TMedian;%s;%d\n",
        s, m, s, v[s, "ragadozok"], s, v[s, "zsakmany"], s, v[s, "maxT"], s, med, (m - v[s, "maxT"] <= int(h + 0.999999))
    }
  }' <(tr -d '\r' <kep.csv) | sort >ujraszamolt
grep -E ';(Futasok|RagadozokKihaltak|ZsakmanyKihalt|MaxTig|TMedian);' osszegzes.csv | tr -d '\r' |
  awk -F';' '{ print $1 ";" $11 ";" $12 ";" $13 }' | sort >osszegzesbol
diff ujraszamolt osszegzesbol >/dev/null || hiba "the summary file differs from the results: $(diff ujraszamolt osszegzesbol)"
grep -q '^3;.*;MaxTig;[1-9]' osszegzes.csv && grep -q '^1;.*;MaxTig;0;0' osszegzes.csv || hiba "rows with and without runs at MaxT expected"
[ "$(head -n 1 osszegzes.csv)" = "Sor;N;M;Ra0;Zs0;RaSz;RaH;ZsSz;ZsH;MaxT;Statisztika;Ertek;AlsoKorlat$CRLF" ] ||
  hiba "summary file header: $(head -n 1 osszegzes.csv)"
# The version of every program, and the record beside the results: valid JSON, the table's hash that of sha256sum.
VERZIO=$("$KISERLET" --version)
[[ "$VERZIO" =~ ^vadonles_kiserlet\ [-+._0-9A-Za-z]+$ ]] || hiba "--version: $VERZIO"
[ "$("$VADONLES" --version)" = "vadonles ${VERZIO#* }" ] || hiba "vadonles --version: $("$VADONLES" --version)"
/usr/bin/python3 - kep.csv.json "$(sha256sum tobb.csv | cut -d' ' -f1)" "${VERZIO#* }" "$(sha256sum kep.csv kep_idosor.csv \
  tuleles.svg tuleles2.png kep_ciklus.svg kep_ciklus.png osszegzes.csv)" <<'PY' || hiba "the record kep.csv.json: $(cat kep.csv.json)"
import json, os, platform, socket, sys
r = json.load(open(sys.argv[1], encoding="utf-8"))
assert r["program"] == "vadonles_kiserlet" and r["verzio"] == sys.argv[3], r
assert r["tabla"] == {"fajl": "tobb.csv", "sha256": sys.argv[2]}, r
assert r["parancssor"][1:] == ["tobb.csv", "-o", "kep.csv", "--idosor", "kep_idosor.csv", "--kep", "tuleles.svg", "--kep",
                               "tuleles2.png", "--kep-idosor", "kep_ciklus.svg", "--kep-idosor", "kep_ciklus.png",
                               "--osszegzes", "osszegzes.csv"], r
assert r["magok"] == "kozos" and r["futasok"] == 11 and r["kezdes"] <= r["befejezes"], r
# Where it ran and what built it; every output, in the command line's order, with the hash sha256sum gives.
u = os.uname()
assert r["gep"] == socket.gethostname() and r["mappa"] == os.getcwd(), r
assert r["rendszer"] == {"nev": u.sysname, "kiadas": u.release, "architektura": u.machine,
                         "disztribucio": platform.freedesktop_os_release()["PRETTY_NAME"]}, r
assert r["fordito"].split()[0] in ("gcc", "clang") and r["epites"], r
assert r["kimenetek"] == [{"fajl": f, "sha256": h} for h, f in (l.split() for l in sys.argv[4].splitlines())], r
PY
# A table read from a pipe is hashed as read, not opened again at the end (a FIFO would wait for a second writer).
mkfifo cso.csv
cat egy.csv >cso.csv &
timeout 60 "$KISERLET" cso.csv -o cso_e.csv >/dev/null || hiba "a table from a FIFO: exit $?"
grep -q "\"sha256\": \"$(sha256sum egy.csv | cut -d' ' -f1)\"" cso_e.csv.json || hiba "a FIFO table's hash: $(cat cso_e.csv.json)"
rm cso.csv
cmp -s osszegzes1 osszegzes2 || hiba "the summary depends on -j"
[ "$(wc -l <j1.csv)" -eq 12 ] || hiba "11 runs and a header expected, not $(wc -l <j1.csv) lines"
for k in 1 2 3; do
  kiserlet tobb.csv --resz $k/3 -o resz_$k.csv
  [ "$KOD" -eq 0 ] || hiba "--resz $k/3: exit code $KOD"
done
[ "$(wc -l <resz_1.csv)" -eq 5 ] && [ "$(wc -l <resz_3.csv)" -eq 4 ] || hiba "parts of 4, 4 and 3 runs expected"
{ head -n 1 resz_1.csv; tail -q -n +2 resz_*.csv | sort -t';' -k1,1n -k2,2n; } >egesz.csv
cmp -s egesz.csv j1.csv || hiba "the parts do not join to the whole"

# The time series: the period lines of each run's log with the run named, in the order of the runs at any -j.
for j in 1 2; do
  kiserlet tobb.csv -j $j -o ij$j.csv --idosor idosor$j.csv --osszegzes idosor_osszegzes$j.csv
  [ "$KOD" -eq 0 ] && cmp -s ij$j.csv j1.csv || hiba "--idosor -j $j: exit code $KOD, or other results"
done
cmp -s idosor1.csv idosor2.csv && cmp -s idosor_osszegzes1.csv idosor_osszegzes2.csv ||
  hiba "the time series, or the summary file of the runs' cycles, depends on -j"
# The cycle chart from the time series, also where no time series file is asked for: a panel for each row.
kiserlet tobb.csv -j 2 -o ciklus_e.csv --kep-idosor ciklus.svg
[ "$KOD" -eq 0 ] && cmp -s ciklus_e.csv j1.csv && [ "$(grep -c '<polyline data-median="[0-9]-ra"' ciklus.svg)" -eq 3 ] ||
  hiba "--kep-idosor: exit code $KOD, or not a panel for each of the 3 rows: $(cat hibak)"
[ "$(head -n 1 idosor1.csv)" = "Sor;Ismetles;Mag;T;RaDb;ZsDb;RaAtl;ZsAtl$CRLF" ] || hiba "time series header: $(head -n 1 idosor1.csv)"
[ "$(cut -d';' -f1,2 idosor1.csv | uniq | tail -n +2 | tr '\r\n' ' ')" = "$(cut -d';' -f1,2 j1.csv | tail -n +2 | tr '\r\n' ' ')" ] ||
  hiba "the time series does not go run by run in the order of the results"
kiserlet tobb.csv -j 2 -o naplos.csv --idosor naplos_idosor.csv --naplok
for futas in 1_2 3_3; do  # a run that ends within a period, and one cut at MaxT = 5000
  diff <(sed -n '/^T;RaDb/,/^Veg-ido/p' Ragadozas_*_$futas.csv | sed '1d;$d;s/;\r$/\r/') \
    <(grep "^${futas/_/;};" naplos_idosor.csv | cut -d';' -f4-) >/dev/null || hiba "the time series of run $futas is not its log's"
done
rm -f Ragadozas_*

# In English (the language of the locale, whether or not the system has it): the help, the messages, the summary
# and the charts' texts; the data are the bytes the Hungarian run wrote, and the charts draw the same shapes.
angolul() { env -u LC_ALL -u LC_MESSAGES -u LANGUAGE LANG=en_GB.UTF-8 "$@"; }
angolul "$KISERLET" --help >ki
grep -q '^Usage: vadonles_kiserlet \[OPTIONS\] TABLE.csv$' ki && grep -q 'Prints this help and exits\.' ki ||
  hiba "the help is not in English: $(head -n 5 ki)"
# The glossary of the data's names, under its heading, in each language; the help fits an 80-column terminal.
env -u LC_ALL -u LC_MESSAGES LANGUAGE=de LANG=de_DE.UTF-8 "$KISERLET" --help >ki_de
"$KISERLET" --help >ki_hu
for eset in 'ki|Names in the data files:|  Vege  *how the run ended: ragadozok' \
  'ki_de|Namen in den Datendateien:|  Vege  *wie der Lauf endete: ragadozok' \
  'ki_hu|Nevek az adatfájlokban:|  Vege  *mivel ért véget a futás: ragadozok'; do
  IFS='|' read -r f cim vege <<<"$eset"
  grep -qx "$cim" "$f" && grep -q "^$vege" "$f" && grep -q '^  CiklusPeriodus  ' "$f" &&
    ! LC_ALL=C.UTF-8 grep -q '.\{81\}' "$f" || hiba "$f: the help lacks the glossary or is wider than 80 columns"
done
"$KISERLET" --help >ki
grep -q '^Használat: vadonles_kiserlet \[KAPCSOLÓK\] TABLA.csv$' ki || hiba "the help under C.UTF-8 is not Hungarian"
printf 'N;M;Ra0;Zs0;RaSz;RaH;ZsSz;ZsH;Szin\n' >angol_rossz.csv
while IFS='|' read -r args vart; do
  set +e
  # shellcheck disable=SC2086  # the arguments are words
  angolul "$KISERLET" $args >ki 2>hibak
  set -e
  [ "$(cat hibak)" = "$vart" ] || hiba "$args in English: $(cat hibak)"
done <<'ESETEK'
angol_rossz.csv|angol_rossz.csv:1: unknown column: "Szin" (N, M, Ra0, Zs0, RaSz, RaH, ZsSz, ZsH, Ismetles, Mag, MaxT)
egy.csv --resz 4/3|Bad command line: --resz takes K/N with 1 <= K <= N (for example 2/8)
egy.csv -o egy.csv|egy.csv: the results file is the same file as the table
ESETEK
angolul "$KISERLET" tobb.csv -o angol.csv --idosor angol_idosor.csv --osszegzes angol_osszegzes.csv --kep angol.svg >ki 2>hibak ||
  hiba "the English run: $(cat hibak)"
cmp -s angol.csv j1.csv && cmp -s angol_idosor.csv idosor1.csv && cmp -s angol_osszegzes.csv osszegzes.csv ||
  hiba "the results, time series or summary file depend on the language"
grep -q '^Row  .*Runs  *Ra extinct  *Zs extinct  *At MaxT  *Median T (95%)  *p$' ki || hiba "the summary is not in English: $(head -n 1 ki)"
! LC_ALL=C.UTF-8 grep -q '.\{81\}' ki || hiba "the English summary is wider than 80 columns: $(cat ki)"
grep -q '>Both species alive: share of runs over time<' angol.svg && grep -q '>T: time (time units)<' angol.svg &&
  ! grep -q 'Mindkét' angol.svg && grep -q '>Mindkét faj él: a futások aránya az idő függvényében<' tuleles.svg ||
  hiba "the chart's texts are not those of its language"
cmp -s <(grep -v '<text ' angol.svg) <(grep -v '<text ' tuleles.svg) || hiba "the chart draws other shapes in English"
# In German too: the same data files, the summary's table in German.
env -u LC_ALL -u LC_MESSAGES LANGUAGE=de LANG=de_DE.UTF-8 "$KISERLET" tobb.csv -o nemet.csv --idosor nemet_idosor.csv \
  --osszegzes nemet_osszegzes.csv >ki 2>hibak || hiba "the German run: $(cat hibak)"
cmp -s nemet.csv j1.csv && cmp -s nemet_idosor.csv idosor1.csv && cmp -s nemet_osszegzes.csv osszegzes.csv ||
  hiba "the German run's results, time series or summary file differ"
grep -q '^Zeile  .*Läufe  *Ra tot  *Zs tot  *bis MaxT  *Median T (95 %)  *p$' ki && ! grep -q 'kihalt\|died' ki &&
  ! LC_ALL=C.UTF-8 grep -q '.\{81\}' ki ||
  hiba "the summary is not in German: $(head -n 1 ki)"

# Parts joined by --osszesit, the time series with them, at -j 1 and 2, in 1 and 3 parts: the one-machine files,
# summary and all.
for j in 1 2; do
  for n in 1 3; do
    rm -f r_*.csv ri_*.csv
    for k in $(seq $n); do kiserlet tobb.csv -j $j --resz $k/$n -o r_$k.csv --idosor ri_$k.csv; done
    kiserlet tobb.csv --osszesit ri_*.csv r_*.csv -o ossz.csv --idosor ossz_idosor.csv --kep ossz.png --kep-idosor ossz_ciklus.svg
    [ "$KOD" -eq 0 ] || hiba "-j $j, $n parts: the join failed with $KOD: $(cat hibak)"
    cmp -s ossz.csv j1.csv && cmp -s ossz_idosor.csv idosor1.csv && cmp -s ki osszegzes1 && [ -s ossz.png ] ||
      hiba "-j $j, $n parts: the join is not the one-machine run"
    cmp -s ossz_ciklus.svg ciklus.svg || hiba "-j $j, $n parts: the cycle chart of the join is not the one-machine one"
    grep -q "\"reszek\": \[" ossz.csv.json && [ "$(grep -c '"fajl": "r\?i\?_[0-9].csv"' ossz.csv.json)" -eq $((2 * n)) ] ||
      hiba "-j $j, $n parts: the record of the join does not name the parts: $(cat ossz.csv.json)"
  done
done
# Any number of parts joins under a small limit of open files: the parts are read one at a time, also for the copy
# of their series.
rm -f r_*.csv ri_*.csv
for k in $(seq 11); do kiserlet tobb.csv --resz $k/11 -o r_$k.csv --idosor ri_$k.csv; done
(ulimit -n 10 && exec "$KISERLET" tobb.csv --osszesit ri_*.csv r_*.csv -o ossz.csv --idosor ossz_idosor.csv >ki 2>hibak) &&
  KOD=0 || KOD=$?
[ "$KOD" -eq 0 ] && cmp -s ossz.csv j1.csv && cmp -s ossz_idosor.csv idosor1.csv ||
  hiba "11 parts under a limit of 10 open files: exit code $KOD: $(cat hibak)"
rm -f r_*.csv ri_*.csv
# What a join refuses, naming the run or the line: a part missing or cut short, a run twice, a line not of the table.
for k in 1 2 3; do kiserlet tobb.csv --resz $k/3 -o r_$k.csv --idosor ri_$k.csv; done
head -c -9 r_2.csv >csonka.csv
head -n 3 r_2.csv >rovid.csv
sed '2s/;5489;/;5490;/' r_1.csv >mag.csv
head -n 2 r_1.csv | tail -n 1 >>masodszor.csv && cat r_1.csv masodszor.csv >ketszer.csv
head -n 40 ri_1.csv >ri_rovid.csv
cp r_1.csv nincs_leiras.csv  # a part without its record: the parts' number from the others', else runs named
while IFS='|' read -r reszek vart; do
  # shellcheck disable=SC2086  # the parts are words
  kiserlet tobb.csv --osszesit $reszek -o ossz_hibas.csv --idosor ossz_hibas_idosor.csv
  [ "$KOD" -eq 65 ] && [ "$(cat hibak)" = "$vart" ] || hiba "--osszesit $reszek: exit code $KOD: $(cat hibak)"
done <<'ESETEK'
r_1.csv r_3.csv ri_1.csv ri_2.csv ri_3.csv|hiányzó rész (2/3, r_2.csv): 4 futás, az első: 1. sor, 2. ismétlés
r_1.csv rovid.csv r_3.csv ri_1.csv ri_2.csv ri_3.csv|rovid.csv: csonka rész (2/3): 2 futása hiányzik, az első: 2. sor, 4. ismétlés
nincs_leiras.csv|hiányzik a futás: 1. sor, 2. ismétlés (és még 6)
nincs_leiras.csv r_3.csv|hiányzó rész (2/3): 4 futás, az első: 1. sor, 2. ismétlés
r_1.csv csonka.csv r_3.csv|csonka.csv:5: csonka sor
mag.csv r_2.csv r_3.csv|mag.csv:2: nem a táblázat egy futásának sora
ketszer.csv r_2.csv r_3.csv|ketszer.csv:6: 1. sor, 1. ismétlés: kétszer szerepel
r_1.csv r_2.csv r_3.csv ri_1.csv ri_3.csv|hiányzó rész idősora (2/3, ri_2.csv): 4 futásé, az első: 1. sor, 2. ismétlés
r_1.csv r_2.csv r_3.csv ri_rovid.csv ri_2.csv ri_3.csv|ri_rovid.csv:40: 1. sor, 4. ismétlés: az idősora nem teljes
ESETEK
# A file read back that is not a regular file is refused at once with one line: a FIFO is not waited on, a device
# not read without end; the same for the files that --folytat goes on.
mkfifo cso
cp j1.csv folytatando.csv
for eset in "--osszesit cso" "--osszesit r_1.csv /dev/zero" "-o cso --folytat" "-o folytatando.csv --idosor cso --folytat"; do
  set +e
  # shellcheck disable=SC2086  # the arguments are words
  timeout 20 "$KISERLET" tobb.csv $eset >ki 2>hibak
  KOD=$?
  set -e
  [ "$KOD" -eq 65 ] && [ "$(wc -l <hibak)" -eq 1 ] && grep -q ': nem közönséges fájl' hibak ||
    hiba "$eset: exit code $KOD: $(head -c 300 hibak)"
done
cmp -s folytatando.csv j1.csv || hiba "a refused --folytat changed the results file"
# A join reads its parts a line at a time: a time series of 20 MB joins in 20 MB of address space beyond the
# program's start, to the whole file.
# The parts are made here, as the program writes them, since runs long enough would take minutes (the join checks
# only the lines, not the runs). A sanitizer's shadow memory does not fit such a limit.
if ! grep -qa __asan_init "$KISERLET"; then
  # The address space the program takes to start, its shared libraries mapped (the chart libraries take some
  # 60 MB), found in steps of 2.5 MB: the limits here and below are what it may take beyond that.
  ALAP=5000
  until bash -c '(ulimit -v $1 && exec "$2" --version)' - $ALAP "$KISERLET" >/dev/null 2>&1; do ALAP=$((ALAP + 2500)); done
  printf 'N;M;Ra0;Zs0;RaSz;RaH;ZsSz;ZsH;Ismetles;MaxT\n10;12;15;40;0.5;0.1;0.5;0.05;24;6000000\n' >hosszu_futasok.csv
  awk -v R=24 -v X=6000000 'BEGIN {
    print "Sor;Ismetles;Mag;N;M;Ra0;Zs0;RaSz;RaH;ZsSz;ZsH;MaxT;T;Vege;RaDb;ZsDb;RaAtl;ZsAtl\r" >"egesz.csv"
    print "Sor;Ismetles;Mag;T;RaDb;ZsDb;RaAtl;ZsAtl\r" >"egesz_idosor.csv"
    for (k = 1; k <= R; k++) {
      printf "1;%d;%d;10;12;15;40;0.5;0.1;0.5;0.05;%d;%d;maxT;5;20;5.00;20.00\r\n", k, 5488 + k, X, X >"egesz.csv"
      for (t = 0; t <= X; t += 200) printf "1;%d;%d;%d;5;20;5;20\r\n", k, 5488 + k, t >"egesz_idosor.csv"
    }
  }'
  for k in 1 2 3; do
    for f in egesz egesz_idosor; do awk -F';' -v k=$k 'NR == 1 || ($2 - 1) % 3 == k - 1' $f.csv >${f}_$k.csv; done
  done
  (ulimit -v $((ALAP + 20000)) && exec "$KISERLET" hosszu_futasok.csv --osszesit egesz_?.csv egesz_idosor_?.csv -o ossz.csv \
    --idosor ossz_idosor.csv >ki 2>hibak) && KOD=0 || KOD=$?
  [ "$KOD" -eq 0 ] && cmp -s ossz.csv egesz.csv && cmp -s ossz_idosor.csv egesz_idosor.csv ||
    hiba "a time series of 20 MB joined in 20 MB: exit code $KOD: $(head -c 300 hibak)"
  # Going on reads its files the same way: every run there, nothing runs, and the files stay as they are.
  cp egesz.csv f.csv && cp egesz_idosor.csv fi.csv
  (ulimit -v $((ALAP + 20000)) && exec "$KISERLET" hosszu_futasok.csv -o f.csv --idosor fi.csv --folytat >ki 2>hibak) && KOD=0 || KOD=$?
  [ "$KOD" -eq 0 ] && cmp -s f.csv egesz.csv && cmp -s fi.csv egesz_idosor.csv ||
    hiba "--folytat of a whole time series of 20 MB in 20 MB: exit code $KOD: $(head -c 300 hibak)"
  rm -f egesz*.csv ossz*.csv f.csv fi.csv
fi

# Going on after a stop, at any point: the results cut after some runs with a last line half written, the time
# series somewhere after those runs' series; --folytat then leaves the one-machine files, for the whole table and
# for a part. A results file whose lines are not the first runs of the table is refused.
# Arguments: the whole results and time series, the runs kept, the series lines kept beyond theirs; makes f.csv and fi.csv.
megszakitott() {
  local eredmeny=$1 idosor=$2 futasok=$3 tovabb=$4 idosor_sorai
  { head -n $((futasok + 1)) "$eredmeny"; sed -n "$((futasok + 2))p" "$eredmeny" | head -c 7; } >f.csv
  idosor_sorai=$(head -n $((futasok + 1)) "$eredmeny" | tail -n +2 | cut -d';' -f1,2 | sed 's/^/^/;s/$/;/' | grep -cf - "$idosor" || true)
  { head -n $((idosor_sorai + 1 + tovabb)) "$idosor"; sed -n "$((idosor_sorai + tovabb + 2))p" "$idosor" | head -c 5; } >fi.csv
}
kiserlet tobb.csv --resz 2/3 -o resz_2.csv --idosor resz_2_idosor.csv
for eset in "0 0" "1 0" "4 3" "11 0"; do
  read -r futasok tovabb <<<"$eset"
  for j in 1 2; do
    megszakitott j1.csv idosor1.csv "$futasok" "$tovabb"
    # The summary file takes the cycles of every run, also of those kept from before the stop.
    kiserlet tobb.csv -j $j -o f.csv --idosor fi.csv --folytat --osszegzes fo.csv
    [ "$KOD" -eq 0 ] && cmp -s f.csv j1.csv && cmp -s fi.csv idosor1.csv && cmp -s ki osszegzes1 &&
      cmp -s fo.csv idosor_osszegzes1.csv ||
      hiba "--folytat after $futasok runs, -j $j: exit code $KOD, or not the one-machine files: $(cat hibak)"
    [ "$futasok" -le 4 ] || continue
    megszakitott resz_2.csv resz_2_idosor.csv "$futasok" "$tovabb"
    kiserlet tobb.csv --resz 2/3 -j $j -o f.csv --idosor fi.csv --folytat
    [ "$KOD" -eq 0 ] && cmp -s f.csv resz_2.csv && cmp -s fi.csv resz_2_idosor.csv ||
      hiba "--folytat of part 2/3 after $futasok runs, -j $j: exit code $KOD, or not the part's files: $(cat hibak)"
  done
done
# A stop before the time series was made at all, with no run kept: it begins anew.
megszakitott j1.csv idosor1.csv 0 0
rm fi.csv
kiserlet tobb.csv -o f.csv --idosor fi.csv --folytat
[ "$KOD" -eq 0 ] && cmp -s f.csv j1.csv && cmp -s fi.csv idosor1.csv ||
  hiba "--folytat with no time series yet: exit code $KOD: $(cat hibak)"
# A stop leaves out the runs still going: later runs may follow a gap, and are written again in their place.
{ head -n 2 j1.csv; sed -n '4p;7p' j1.csv; } >f.csv
grep -E '^1;[13];|^2;2;' idosor1.csv | sed "1i Sor;Ismetles;Mag;T;RaDb;ZsDb;RaAtl;ZsAtl$CRLF" >fi.csv
for j in 1 2; do
  cp f.csv f_$j.csv && cp fi.csv fi_$j.csv
  kiserlet tobb.csv -j $j -o f_$j.csv --idosor fi_$j.csv --folytat
  [ "$KOD" -eq 0 ] && cmp -s f_$j.csv j1.csv && cmp -s fi_$j.csv idosor1.csv && cmp -s ki osszegzes1 ||
    hiba "--folytat after gaps, -j $j: exit code $KOD, or not the one-machine files: $(cat hibak)"
done
{ head -n 1 j1.csv; sed -n 3p j1.csv; sed -n 2p j1.csv; } >f.csv
kiserlet tobb.csv -o f.csv --folytat
[ "$KOD" -eq 65 ] && [ "$(cat hibak)" = "f.csv:3: 1. sor, 1. ismétlés: nem e futások közül való, vagy nem a sorrendjükben áll" ] ||
  hiba "--folytat of lines out of order: exit code $KOD: $(cat hibak)"

# A line of a bad table, or a bad command line: one line, the exit code, nothing written, nothing run.
rm -f eredmeny.csv Ragadozas_*
printf 'N;M;Ra0;Zs0;RaSz;RaH;ZsSz;ZsH;Szin\n' >rossz.csv
printf 'N;M;Ra0;Zs0;RaSz;RaH;ZsSz;ZsH\n10;12;15;40;0.5;0.1;0.5;0.05\n10;12;15;400;0.5;0.1;0.5;0.05\n' >tartomany.csv
# More rows than the cycle chart draws (a panel each) are refused before any run, not after them.
printf 'N;M;Ra0;Zs0;RaSz;RaH;ZsSz;ZsH;Ismetles;MaxT\n10;12;15;40;0.5;0.1;0.5;0.05;1;200\n10;12;15;40;0.5;0.1;0.5;0.01..1:0.01;1;200\n' >sok_sor.csv
# An output that is the table or another output, by name or through a link, is refused the same way; so is a
# dangling link to another output, which opening would follow to it, and a run log's name. Names that differ only in
# letter case are the same where the folder's file system ignores case, and are refused where that cannot be told
# (an empty folder); hard links under both spellings stand in for a file system that ignores case.
cp egy.csv egy_eredeti.csv
ln -sf egy.csv lanc.csv
ln -sf e.csv k.png
ln -sf a.csv b.csv
mkdir ures kisnagy
touch kisnagy/Minta
ln kisnagy/Minta kisnagy/mINTA
for eset in "65 nincs.csv" "65 rossz.csv" "65 tartomany.csv" "73 egy.csv -o /proc/eredmeny.csv" "73 egy.csv -o ." "73 egy.csv --kep /proc/k.png" \
  "73 egy.csv -o egy.csv" "73 egy.csv --kep egy.csv" "73 egy.csv -o lanc.csv" "73 egy.csv --idosor ./eredmeny.csv" \
  "73 egy.csv -o x.csv --kep x.csv" "73 egy.csv --osszesit j1.csv -o j1.csv" \
  "73 egy.csv -o e.csv --kep k.png" "73 egy.csv -o a.csv --idosor b.csv" "73 egy.csv -o ures/E.csv --idosor ures/e.csv" \
  "73 egy.csv -o kisnagy/E.csv --idosor kisnagy/e.csv" "73 egy.csv -o Ragadozas_10x12_1_2.csv" \
  "73 egy.csv --osszegzes egy.csv" "73 egy.csv --kep a.png --kep a.png" "73 egy.csv --osszegzes eredmeny.csv.json" \
  "73 egy.csv --kep k.svg --osszegzes k.svg" "73 egy.csv --kep-idosor egy.csv" "64 egy.csv --kep-idosor c.png --folytat" \
  "64 egy.csv -j 0" "64 egy.csv --resz 4/3" "64 egy.csv --nincs-ilyen" "64 egy.csv --osszesit j1.csv --resz 1/2" \
  "64 sok_sor.csv --kep-idosor c.png" "64"; do
  read -r vart args <<<"$eset"
  # shellcheck disable=SC2086  # the arguments are words
  kiserlet $args --naplok
  [ "$KOD" -eq "$vart" ] || hiba "$args: exit code $KOD, not $vart"
  [ "$(wc -l <hibak)" -eq 1 ] || hiba "$args: not one line: $(cat hibak)"
  [ ! -s ki ] || hiba "$args: wrote to standard output"
  ! ls Ragadozas_* eredmeny.csv >/dev/null 2>&1 || hiba "$args: something was written or run"
done
cmp -s egy.csv egy_eredeti.csv || hiba "the table was changed"
! ls e.csv a.csv ures/* kisnagy/[Ee].csv >/dev/null 2>&1 || hiba "an output of a refused command line was written"
# In a folder that tells case apart (this one) such names are two files; a table named as a run log is refused.
kiserlet egy.csv -o Kis.csv --idosor kis.csv
[ "$KOD" -eq 0 ] || hiba "-o Kis.csv --idosor kis.csv in a folder that tells case apart: exit code $KOD: $(cat hibak)"
cp egy.csv Ragadozas_10x12_1_1.csv
kiserlet Ragadozas_10x12_1_1.csv --naplok
[ "$KOD" -eq 73 ] && [ "$(cat hibak)" = "Ragadozas_10x12_1_1.csv: a futási napló (1. sor, 1. ismétlés) ugyanaz a fájl, mint a táblázat" ] &&
  cmp -s Ragadozas_10x12_1_1.csv egy.csv || hiba "a table named as a run log: exit code $KOD: $(cat hibak)"
rm -f Ragadozas_* eredmeny.csv
# A chart that may be written where the folder may not: the writer needs a new file in that folder, so this is
# found before any run. Root, who may write anywhere, runs it as a user of a namespace of its own.
KORLATOZOTT=()
[ "$(id -u)" -ne 0 ] || KORLATOZOTT=(unshare --user --map-user=1000)
if [ ${#KORLATOZOTT[@]} -gt 0 ] && ! "${KORLATOZOTT[@]}" true 2>/dev/null; then
  echo "kiserlet: the chart in a folder that cannot be written left out: no user namespace here"
else
  mkdir zart
  touch zart/tuleles.png
  chmod 666 zart/tuleles.png
  chmod 555 zart
  set +e
  "${KORLATOZOTT[@]}" "$KISERLET" egy.csv --naplok --kep zart/tuleles.png >ki 2>hibak
  KOD=$?
  set -e
  [ "$KOD" -eq 73 ] && [ "$(cat hibak)" = "zart/tuleles.png: a grafikon nem írható" ] ||
    hiba "a chart in a folder that cannot be written: exit code $KOD, $(cat hibak)"
  ! ls Ragadozas_* eredmeny.csv >/dev/null 2>&1 || hiba "runs were made before the chart was found unwritable"
fi
grep -q '^tartomany.csv:3: Zs0: 400: a megengedett tartomány 1..105 (N\*M - Ra0)$' <(kiserlet tartomany.csv; cat hibak) ||
  hiba "the line of a value out of range"
# A run log that cannot be created (a folder has its name) or written (a full disk) stops the experiment with one
# line naming the run, and 73.
for eset in "mkdir:a naplófájl nem hozható létre" "ln -s /dev/full:a naplófájlba nem lehet írni"; do
  ${eset%%:*} Ragadozas_10x12_1_2.csv
  kiserlet egy.csv --naplok -j 1
  [ "$KOD" -eq 73 ] || hiba "${eset%%:*}: exit code $KOD when a run log is lost, not 73"
  [ "$(cat hibak)" = "1. sor, 2. ismétlés: ${eset#*:}" ] || hiba "${eset%%:*}: the line of a lost log: $(cat hibak)"
  [ ! -s ki ] || hiba "${eset%%:*}: wrote to standard output: $(cat ki)"
  rm -rf Ragadozas_* eredmeny.csv
done
# A table of huge ranges whose product is far too many runs is refused before any range is expanded, in little
# memory (a sanitizer's shadow memory does not fit such a limit).
printf 'N;M;Ra0;Zs0;RaSz;RaH;ZsSz;ZsH\n10;10;1;1;0..0.999999:0.000001;0..0.999999:0.000001;0..0.999999:0.000001;0.5\n' >hatalmas.csv
if ! grep -qa __asan_init "$KISERLET"; then
  (ulimit -v $((ALAP + 90000)) && exec "$KISERLET" hatalmas.csv >ki 2>hibak) && KOD=0 || KOD=$?
  [ "$KOD" -eq 65 ] && grep -q 'hatalmas.csv:2: a táblázat több mint 1000000 futást adna' hibak ||
    hiba "a table of huge ranges in 90 MB: exit code $KOD: $(head -c 300 hibak)"
fi
# A run log deleted during its run stops the experiment the same way, not as a fault of its worker.
printf 'N;M;Ra0;Zs0;RaSz;RaH;ZsSz;ZsH;MaxT\n250;250;5000;20000;0.5;0.1;0.3;0.05;20000000\n' >torolt.csv
"$KISERLET" torolt.csv --naplok -j 1 >ki 2>hibak &
PID=$!
sorra_var '^1000;' Ragadozas_250x250_1_1.csv
rm Ragadozas_250x250_1_1.csv
set +e
wait $PID
KOD=$?
set -e
[ "$KOD" -eq 73 ] || hiba "exit code $KOD when a run log was deleted during its run, not 73"
[ "$(cat hibak)" = "1. sor, 1. ismétlés: a naplófájlba nem lehet írni" ] || hiba "the line of a deleted log: $(cat hibak)"
rm -rf Ragadozas_* eredmeny.csv

# Ctrl+C (to the whole process group, as a terminal sends it) and SIGTERM (to the program alone) in the middle of
# a long run: the lines of the quick runs before it are there, whole, and nothing else; no worker is left.
cat >hosszu.csv <<'EOF'
N;M;Ra0;Zs0;RaSz;RaH;ZsSz;ZsH;Ismetles;MaxT
10;12;15;40;0.5;0.1;0.5;0.05;4;10000000
250;250;5000;20000;0.5;0.1;0.3;0.05;2;2000000000
EOF
printf 'N;M;Ra0;Zs0;RaSz;RaH;ZsSz;ZsH;Ismetles\n10;12;15;40;0.5;0.1;0.5;0.05;4\n' >gyors.csv
kiserlet gyors.csv -o gyors_eredmeny.csv
for jel in INT TERM; do
  rm -f megszakitott.csv
  setsid "$KISERLET" hosszu.csv -j 2 -o megszakitott.csv >ki 2>hibak &
  PID=$!
  sorra_var '^1;4;' megszakitott.csv
  sleep 0.3
  if [ $jel = INT ]; then kill -INT -- -$PID; else kill -TERM $PID; fi  # the group, as a terminal; the program alone
  set +e
  wait $PID
  KOD=$?
  set -e
  vart=$([ $jel = INT ] && echo 130 || echo 143)
  [ "$KOD" -eq "$vart" ] || hiba "SIG$jel: exit code $KOD, not $vart"
  ! pgrep -g $PID >/dev/null || hiba "SIG$jel: worker processes left behind"
  [ "$(wc -l <megszakitott.csv)" -eq 5 ] || hiba "SIG$jel: $(wc -l <megszakitott.csv) lines, not the header and 4"
  [ "$(tail -c 2 megszakitott.csv | od -An -c | tr -d ' ')" = '\r\n' ] || hiba "SIG$jel: a partial line"
  cmp -s megszakitott.csv gyors_eredmeny.csv || hiba "SIG$jel: the lines of the quick runs differ"
  grep -q 'Megszakítva' hibak || hiba "SIG$jel: no line about the stop"
done

# The default -j is the number of processors the process may run on: one worker under an affinity of one.
if [ "$(nproc --all)" -gt 1 ]; then
  setsid taskset -c 0 "$KISERLET" hosszu.csv -o egymagos.csv >ki 2>hibak &
  PID=$!
  sorra_var '^1;4;' egymagos.csv
  MUNKASOK=$(pgrep -c -P $PID || true)
  kill -TERM $PID
  wait $PID || true
  [ "$MUNKASOK" -eq 1 ] || hiba "$MUNKASOK workers under an affinity of one processor"
fi

# On a terminal the progress line is rewritten in place, and erased at the end; an error line erases it first.
script -qec "$KISERLET tobb.csv -o terminal.csv" /dev/null >terminal_ki </dev/null
grep -q $'\r[0-9]*/11 futás, [0-9]* időegység/s, eltelt [0-9]*:[0-9][0-9]:[0-9][0-9], hátra' terminal_ki || hiba "no progress line on a terminal"
cmp -s terminal.csv j1.csv || hiba "the results on a terminal differ"
# The remaining time counts the time units the runs left may take, not the runs: 40 quick runs done and a long one
# begun still leave the long one's time, not 0.
printf 'N;M;Ra0;Zs0;RaSz;RaH;ZsSz;ZsH;Ismetles;MaxT\n10;12;15;40;0.5;0.1;0.5;0.05;40;10000\n20;20;40;150;0.2;0.05;0.5;0.0625;1;20000000\n' >hosszu_vege.csv
script -qec "$KISERLET hosszu_vege.csv -j 1 -o hosszu_vege_e.csv" /dev/null >terminal_ki </dev/null
SOR=$(tr '\r' '\n' <terminal_ki | grep -m 1 '^40/41 futás')
[[ "$SOR" =~ hátra\ legfeljebb\ ~[0-9]+:[0-9]{2}:[0-9]{2} && ! "$SOR" =~ ~0:00:00 ]] || hiba "the remaining time with the long run begun: $SOR"
mkdir Ragadozas_10x12_1_2.csv
script -qec "$KISERLET egy.csv --naplok -j 1" /dev/null >terminal_ki </dev/null || true
grep -q $'\r\e\\[K1\\. sor, 2\\. ismétlés: a naplófájl nem hozható létre' terminal_ki ||
  hiba "the progress line not erased before an error line: $(od -c terminal_ki | tail -n 5)"
rm -rf Ragadozas_*
echo "kiserlet: passed"
