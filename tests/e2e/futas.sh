#!/usr/bin/env bash
# Whole runs driven by piped input, their run logs checked line by line.
source "$(dirname "$0")/kozos.sh"

SUGO='x\nx\n'  # a key for each of the two help pages
PARAMETEREK='20\n20\n40\n150\n0.3\n0.05\n0.5\n0.0625\n'
CRLF=$'\r'

# Key by key in separate folders at once: each step waits a tenth of a second.
for eset in 400 401 350n; do
  mkdir "$eset"
  cp "$ADATOK"/* "$eset"/
done
# The key read at T = k is the (k + 1)th of the run.
(cd 400 && futtat "$VADONLES" "$SUGO$PARAMETEREK$(ismetles x 400)V"; echo "$KOD" >kod) &
(cd 401 && futtat "$VADONLES" "$SUGO$PARAMETEREK$(ismetles x 401)V"; echo "$KOD" >kod) &
(cd 350n && futtat "$VADONLES" "$SUGO$PARAMETEREK$(ismetles x 100)l$(ismetles x 249)nV"; echo "$KOD" >kod) &

# The end key at the first key: the header, the line of T = 0 and the closing lines; no help or summary here.
futtat "$VADONLES" "x\\n$PARAMETEREK""V"
[ "$KOD" -eq 0 ] || hiba "exit code $KOD"
mapfile -t SOROK <Ragadozas_20x20.csv
[ ${#SOROK[@]} -eq 10 ] || hiba "the log of a run ended at once has ${#SOROK[@]} lines"
[ "${SOROK[0]}" = "Okologia - Ragadozas;$CRLF" ] || hiba "line 1: ${SOROK[0]}"
[[ "${SOROK[1]}" =~ ^Kezdesi\ ido:\;[0-9]+:[0-9]+:[0-9]+,[0-9]+$CRLF$ ]] || hiba "line 2: ${SOROK[1]}"
[ "${SOROK[2]}" = "N:;20;M:;20;$CRLF" ] || hiba "line 3"
[ "${SOROK[3]}" = "Ra0:;40;Zs0:;150;$CRLF" ] || hiba "line 4"
[ "${SOROK[4]}" = "RaSz:;0.300;RaH:;0.050;$CRLF" ] || hiba "line 5"
[ "${SOROK[5]}" = "ZsSz:;0.500;ZsH:;0.063;$CRLF" ] || hiba "line 6: 0.0625 is logged as 0.063"
[ "${SOROK[6]}" = "T;RaDb;ZsDb;RaAtl;ZsAtl;$CRLF" ] || hiba "line 7"
[ "${SOROK[7]}" = "0;40;150;40;150;$CRLF" ] || hiba "the line of T = 0: ${SOROK[7]}"
[[ "${SOROK[8]}" =~ ^Veg-ido:\;[0-9]+:[0-9]+:[0-9]+,[0-9]+$CRLF$ ]] || hiba "Veg-ido: ${SOROK[8]}"
[[ "${SOROK[9]}" =~ ^Ossz\ futasi\ ido:\;\ *[0-9]+\.[0-9][0-9]\;$CRLF$ ]] || hiba "Ossz futasi ido: ${SOROK[9]}"
grep -q 'Üzemmódváltás: Vege (0,V)' ki || hiba "no mode change line for V"
grep -q 'Nincs meg a tájékoztató fájl!!!' ki || hiba "a missing help file is not told"
grep -q 'Nincs meg az összefoglaló fájl!!!' ki || hiba "a missing template is not told"
grep -q 'Itt a vége fuss el véle!!!!' ki || hiba "no farewell line"

# Left in normal mode until a species dies out: the trajectory the dynamics tests pin.
cp "$ADATOK"/* .
futtat "$VADONLES" "${SUGO}10\\n12\\n15\\n40\\n0.5\\n0.1\\n0.5\\n0.05\\nn"
[ "$KOD" -eq 0 ] || hiba "exit code $KOD after the end state"
grep -q 'A szimuláció végállapotba jutott! Nyomja le az entert, ha jól megnézte a grafikonokat!' ki || hiba "no end-state message"
grep -q "^1000;17;75;" Ragadozas_10x12.csv || hiba "the log does not hold the counts of T = 1000"
grep -q "^3400;" Ragadozas_10x12.csv || hiba "no period line at 3400"
grep -q "^3489;0;1;" Ragadozas_10x12.csv || hiba "no closing period line at 3489"
[ "$(grep -c '^3600;' Ragadozas_10x12.csv)" -eq 0 ] || hiba "the run went on after the end state"
grep -q 'A futás összefoglalása' ki || hiba "no summary page"
grep -q 'A szimuláció 3489 időegységig tartott.' ki || hiba "the summary's time is not replaced"

# The log cannot be created where the working directory is not writable.
KOD=$(cd /proc && set +e; printf 'x\n20\n20\n40\n150\n0.3\n0.05\n0.5\n0.0625\n' | "$VADONLES" >"$MUNKA/ki" 2>"$MUNKA/hibak"; echo $?)
[ "$KOD" -eq 9 ] || hiba "exit code $KOD when the log cannot be created, not 9"
tail -n 3 ki | head -n 2 | tr -d '\r' >ket_sor
printf 'A Ragadozas_20x20.csv naplófájl nem nyitható meg.\nLehet, h. másik program használja?\n' | cmp -s - ket_sor ||
  hiba "the two lines for a log that cannot be created: $(cat ket_sor)"
tail -n 1 ki | grep -q '^Lapozhatunk?.$' || hiba "something else was written after the two lines"

# The log becomes unwritable or is deleted during the run: vadonles stops with 9, vadonles_frame with a run-time
# I/O error, and no new log is started without its header.
for program in "$VADONLES" "$VADONLES_FRAME"; do
  for valtozas in mappa torles; do
    rm -rf Ragadozas_20x20.csv
    inditas_csovel "$program"
    printf "$SUGO$PARAMETEREK" >&3
    sorra_var '^0;' Ragadozas_20x20.csv
    rm Ragadozas_20x20.csv
    [ $valtozas = torles ] || mkdir Ragadozas_20x20.csv
    printf 'n' >&3
    bevaras
    if [ "$program" = "$VADONLES" ]; then
      [ "$KOD" -eq 9 ] || hiba "vadonles, $valtozas: exit code $KOD when the log could not be reopened, not 9"
      tail -n 2 ki | tr -d '\r' >ket_sor
      printf 'A naplófájlba nem lehet írni.\nLehet, h. másik program használja?\n' | cmp -s - ket_sor ||
        hiba "vadonles, $valtozas: the two lines for a log that cannot be reopened: $(cat ket_sor)"
    else
      [ "$KOD" -eq 74 ] || hiba "vadonles_frame, $valtozas: exit code $KOD when the log could not be reopened, not 74"
      grep -q 'Futási hiba 74' hibak || hiba "vadonles_frame, $valtozas: no run-time error line"
    fi
    [ $valtozas = mappa ] || [ ! -e Ragadozas_20x20.csv ] || hiba "$program: a new log was started without its header"
  done
done

# SIGTERM during the run: the log still gets its closing lines, the screen its picture, and the exit code is 143.
# Keys at T = 0, 1; n at T = 2, l at T = 3 (one read, so the normal mode's poll takes it at once), told in a
# console line; then the program waits for the key of T = 4.
rm -rf Ragadozas_20x20.csv Ragadozas_20x20.png
inditas_csovel "$VADONLES"
printf "$SUGO$PARAMETEREK" >&3
sorra_var '^0;' Ragadozas_20x20.csv
printf 'xxnl' >&3
sorra_var '^Üzemmódváltás: Lepesenkenti (3,l)$' ki
leallitas
[ "$KOD" -eq 143 ] || hiba "exit code $KOD after SIGTERM, not 143"
tail -n 3 Ragadozas_20x20.csv | head -n 1 | grep -q '^4;' || hiba "no closing period line of T = 4 after SIGTERM"
tail -n 1 Ragadozas_20x20.csv | grep -q '^Ossz futasi ido:;' || hiba "no run time after SIGTERM"
# The PNG signature and header: 800 x 600, 8 bits a pixel, a palette.
[ "$(od -An -tx1 -N26 Ragadozas_20x20.png | tr -d ' \n')" = 89504e470d0a1a0a0000000d4948445200000320000002580803 ] ||
  hiba "no picture of 800 x 600 with a palette after SIGTERM"

# The README's piped runs, word for word, from a folder laid out as the README's start command leaves it: the run
# until the predators die out, and the picture in the README, which must be the one the command makes.
mkdir -p readme/build readme/futas
ln -s "$VADONLES" readme/build/vadonles
cp "$ADATOK"/* readme/futas/
grep -E '^ +\(cd futas && .*\.\./build/vadonles\)$' "$ADATOK/../README.md" >readme/parancsok
[ "$(wc -l <readme/parancsok)" -eq 2 ] || hiba "the README's two piped runs were not found"
(cd readme && bash -e parancsok >/dev/null) || hiba "a piped run of the README failed"
grep -q '^3489;0;' readme/futas/Ragadozas_10x12.csv || hiba "the README's piped run did not end at T = 3489"
cmp -s readme/futas/Ragadozas_30x40.png "$ADATOK/../doc/futas.png" ||
  hiba "doc/futas.png is not the picture the README's command makes: make it again with that command"

wait
for eset in 400 401 350n; do [ "$(cat $eset/kod)" -eq 0 ] || hiba "$eset: exit code $(cat $eset/kod)"; done
grep -q "^400;" 400/Ragadozas_20x20.csv || hiba "400 steps: no period line at 400"
[ "$(grep -c '^40[01];' 400/Ragadozas_20x20.csv)" -eq 1 ] || hiba "400 steps: a closing period line was written"
SOR400=$(grep '^401;' 401/Ragadozas_20x20.csv) || hiba "401 steps: no closing period line"
IFS=';' read -r _ RA ZS RAATL ZSATL _ <<<"$SOR400"
[ "$RA" = "$RAATL" ] && [ "$ZS" = "$ZSATL" ] || hiba "401 steps: the averages over one time unit are not the counts: $SOR400"
[ "$(grep -c 'Üzemmódváltás' 350n/ki)" -eq 2 ] || hiba "the key of the mode in force wrote a line"
grep -q '^Üzemmódváltás: Normal (350,n)$' 350n/ki || hiba "no line for n at T = 350"
grep -q '^Üzemmódváltás: Vege (351,V)$' 350n/ki || hiba "no line for V at T = 351"
echo "futas: passed"
