#!/usr/bin/env bash
# Ctrl+C and SIGTERM in every phase of vadonles in a real terminal (tmux): the exit code 130 or 143, the terminal
# given back (line mode, echo, the normal screen), and the run log, where one exists, closed off exactly once.
source "$(dirname "$0")/kozos.sh"
terminal_kezdes

printf 'Súgó egy lapon.\n' >vadonles.hlp
printf 'Összefoglalás: <@T@> időegység.\n' >vadonles.sum
NAGY='250 250 5000 20000 0.5 0.1 0.3 0.05'  # both species live far longer than a case lasts
KICSI='10 12 15 40 0.5 0.1 0.5 0.05'        # the predators die out at T = 3489

# Phase | entries (none: the help page only) | keys once the run waits at T = 0 | what shows the phase has come,
# joined by "&": text in the terminal, or "naplo:" and a line of the run log | whether a log exists
ESETEK=(
  "súgó||||Súgó egy lapon.|nincs"
  "párbeszéd|-||A territórium függôleges mérete?|nincs"
  "lépésenkénti várakozás|$NAGY||naplo:^0;|van"
  "normál futás|$NAGY|n|Üzemmódváltás: Normal (0,n)&naplo:^4000;|van"
  "csendes futás|$NAGY|c|Üzemmódváltás: Csendes (0,c)&naplo:^4000;|van"
  "végállapot üzenete|$KICSI|n|végállapotba jutott|van"
  "összefoglalás|$NAGY|V|Összefoglalás: 0 időegység.|van"
)

# Waits for a sign of the phase: text in the terminal, or "naplo:" and a line of the run log, for at most 20 seconds.
jelre_var() {
  case $1 in
    naplo:*)
      for _ in $(seq 200); do
        grep -q "${1#naplo:}" Ragadozas_*.csv 2>/dev/null && return 0
        sleep 0.1
      done
      hiba "$ESET: the run log never held ${1#naplo:}" ;;
    *) var "$1" ;;
  esac
}

for sor in "${ESETEK[@]}"; do
  IFS='|' read -r fazis bejegyzesek billentyuk jel naplo <<<"$sor"
  for jelzes in C-c TERM; do
    ESET="$fazis, $jelzes"
    rm -f pid Ragadozas_*
    tm new-session -d -x 100 -y 30 -s v -c "$MUNKA" "sh -c 'echo \$\$ >pid; exec env -u DISPLAY \"\$0\"' '$VADONLES';
      echo \"kilepes: \$?\"; stty -a | grep -q ' icanon .* echo ' && echo 'terminal rendben'; sleep 60"
    var 'Lapozhatunk?'
    if [ -n "$bejegyzesek" ]; then
      tm send-keys -t v x
      var 'A territórium függôleges mérete?'
    fi
    if [ "$bejegyzesek" != - ] && [ -n "$bejegyzesek" ]; then
      for b in $bejegyzesek; do tm send-keys -t v "$b" Enter; done
      jelre_var 'naplo:^0;'
      [ -z "$billentyuk" ] || tm send-keys -t v "$billentyuk"
    fi
    IFS='&' read -ra JELEK <<<"$jel"
    for j in "${JELEK[@]}"; do jelre_var "$j"; done
    if [ "$jelzes" = C-c ]; then tm send-keys -t v C-c; else kill -TERM "$(cat pid)"; fi
    var 'kilepes: '
    VART=$([ "$jelzes" = C-c ] && echo 130 || echo 143)
    tm capture-pane -p -t v | grep -qF "kilepes: $VART" || hiba "$ESET: exit code $(tm capture-pane -p -t v | grep -o 'kilepes: .*'), not $VART"
    var 'terminal rendben'
    [ "$(tm display-message -p -t v '#{alternate_on}')" = 0 ] || hiba "$ESET: the terminal stayed on the program's screen"
    if [ "$naplo" = van ]; then
      NAPLO=$(ls Ragadozas_*.csv)
      [ "$(grep -c '^Veg-ido:;' "$NAPLO")" -eq 1 ] || hiba "$ESET: the log's closing lines are not there exactly once"
      tail -n 2 "$NAPLO" | head -n 1 | grep -q '^Veg-ido:;' || hiba "$ESET: the log does not end with its closing lines"
      tail -n 1 "$NAPLO" | grep -q '^Ossz futasi ido:;' || hiba "$ESET: the log's last line is not the run time"
      tail -n 3 "$NAPLO" | head -n 1 | grep -q '^[0-9]*;[0-9]*;[0-9]*;' || hiba "$ESET: no period line before the closing lines"
    else
      ! ls Ragadozas_*.csv >/dev/null 2>&1 || hiba "$ESET: a log was made before the dialog ended"
    fi
    tm kill-session -t v
  done
done
echo "megszakitas: passed"
