#!/usr/bin/env bash
# The programs with piped input: the dialog's prompts and bounds, and the end of the input.
source "$(dirname "$0")/kozos.sh"

for program in "$VADONLES" "$VADONLES_FRAME"; do
  futtat "$program" 'x\n4\n5\nabc\n0\n21\n20\n1\n3\n1\n4\n2\n1.01\n-0.1\n0.5\n0.1\n0.3\n0.05\nV'
  [ "$KOD" -eq 0 ] || hiba "$program: exit code $KOD after V"
  [ "$(grep -c 'A ragadozók száma? \[1- 20\]' ki)" -eq 4 ] || hiba "$program: predator prompt of a 4 x 5 territory"
  grep -q 'A ragadozók kitöltik a territóriumot' ki || hiba "$program: no way out of a full territory"
  grep -q 'A zsákányok száma? \[1-  2\]4' ki || hiba "$program: prey bound"
  [ "$(grep -c 'Ragadozó szülési valószínűsége? \[0..1\]' ki)" -eq 3 ] || hiba "$program: probabilities asked again"
  [ ! -s hibak ] || hiba "$program: wrote errors: $(cat hibak)"

  futtat "$program" 'x\n4\n5\n'
  [ "$KOD" -eq 74 ] || hiba "$program: exit code $KOD at the end of the input, not 74"
  [ "$(grep -c 'bemenet véget ért' hibak)" -eq 1 ] || hiba "$program: one message at the end of the input"
  [ "$(grep -c 'A ragadozók száma?' ki)" -eq 1 ] || hiba "$program: prompts repeated at the end of the input"

  # Anything on the command line but --version is told, and starts no run.
  set +e
  printf 'x\n' | "$program" --help >ki 2>hibak
  KOD=$?
  set -e
  [ "$KOD" -eq 64 ] && [ ! -s ki ] && grep -q 'paraméterek nélkül indul; egyetlen kapcsolója a --version' hibak ||
    hiba "$program --help: exit code $KOD, output $(cat ki) $(cat hibak)"
done
# SIGTERM while the program waits for an entry: its handler takes it (SIGTERM alone would not end a program
# started with it ignored) and ends the program with 143, after the text written so far.
inditas_csovel "$VADONLES"
printf 'x\n' >&3
sorra_var 'A territórium függ.leges mérete' ki
leallitas
[ "$KOD" -eq 143 ] || hiba "exit code $KOD after SIGTERM, not 143"
[ ! -s hibak ] || hiba "wrote errors after SIGTERM: $(cat hibak)"
echo "parbeszed: passed"
