#!/usr/bin/env bash
# vadonles in quiet mode on 250 x 250, once to a million time units and once to twenty million: nothing grows with
# the time, so the largest resident size of the running program (VmHWM) is the same at both, give or take two pages.
# It is read while the run goes on: the picture saved at the end touches more or less of the compressor's tables
# with what the screen shows. Both run without address randomisation, which alone moves the figure from run to run.
source "$(dirname "$0")/kozos.sh"
cp "$ADATOK"/* .

# Runs to the period line of time Ig, reads the largest resident size in KB into RSS, then ends the run with V.
futas_eddig() {
  rm -f bemenet Ragadozas_250x250.csv
  mkfifo bemenet
  setarch -R "$VADONLES" <bemenet >ki 2>hibak &
  PID=$!
  exec 3>bemenet
  printf 'x\nx\n250\n250\n5000\n20000\n0.5\n0.1\n0.3\n0.05\nc' >&3
  for _ in $(seq 1200); do
    grep -q "^$1;" Ragadozas_250x250.csv 2>/dev/null && break
    kill -0 "$PID" 2>/dev/null || hiba "the run to $1 ended by itself"
    sleep 0.1
  done
  grep -q "^$1;" Ragadozas_250x250.csv || hiba "no period line at $1 within two minutes"
  RSS=$(awk '/^VmHWM:/ {print $2}' "/proc/$PID/status")
  printf 'V' >&3
  exec 3>&-
  wait "$PID" || hiba "the run to $1 ended with $?"
  echo "vadonles, quiet, 250 x 250, past T = $1: largest resident size $RSS KB"
}

futas_eddig 1000000
EGYMILLIO=$RSS
futas_eddig 20000000
HUSZMILLIO=$RSS
KULONBSEG=$((HUSZMILLIO - EGYMILLIO))
[ "${KULONBSEG#-}" -le 8 ] || hiba "the largest resident size grew from $EGYMILLIO KB at 1 million to $HUSZMILLIO KB at 20 million"
echo "memoria: passed"
