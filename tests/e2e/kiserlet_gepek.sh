#!/usr/bin/env bash
# The README's recipes for many machines, run as written: GNU parallel over an ssh that runs every part on this
# machine in the same home folder (as a cluster's shared home), and a Slurm job array through an sbatch that runs its
# tasks here one by one; the user's files survive, the parts' records and time series come back, a join names the
# parts missing or cut by their files, and joins to every one-machine output, byte for byte. Then the default -j
# that SLURM_CPUS_PER_TASK gives. Arguments: vadonles and vadonles_kiserlet.
source "$(dirname "$0")/kozos.sh"
KISERLET=$2
README=$ADATOK/../README.md
command -v parallel >/dev/null && command -v rsync >/dev/null || hiba "GNU parallel and rsync are needed (scripts/tesztek.sh installs them)"

# A recipe: the first code block of the README that starts with the line given, without its indent.
recept() { sed -n "\\%^    $1%,/^\$/p" "$README" | sed '/^$/q' | sed 's/^    //'; }

cat >tabla.csv <<'TABLA'
N;M;Ra0;Zs0;RaSz;RaH;ZsSz;ZsH;Ismetles;MaxT
10;12;15;40;0.5|0.7;0.1;0.5;0.05;4;20000
20;20;40;150;0.5;0.05;0.5;0.0625;3;5000
TABLA
# Every output the joins make, made on one machine.
KIMENETEK="eredmeny.csv idosor.csv osszegzes.csv tuleles.png okok.png ciklusok.png"
mkdir egy_gepen
(cd egy_gepen && "$KISERLET" ../tabla.csv -o eredmeny.csv --idosor idosor.csv --osszegzes osszegzes.csv \
  --kep tuleles.png --kep-okok okok.png --kep-idosor ciklusok.png >/dev/null)
azonos() {
  for f in $KIMENETEK; do cmp -s "$f" "$MUNKA/egy_gepen/$f" || hiba "$1: the joined $f is not the one-machine file"; done
}

# ssh in place: its options and the host left out, the command run here as sshd runs it: in the home folder, with
# the login shell in SHELL (GNU parallel's worker starts the job with it, and a caller may have none).
cat >ssh_helyett <<'SSH'
#!/bin/bash
while [ $# -gt 0 ]; do case $1 in -[lpoiFSOcJmWbDeELRw]) shift 2 ;; -*) shift ;; *) break ;; esac; done
shift
[ "${1:-}" = -- ] && shift
export SHELL=$(getent passwd "$(id -u)" | cut -d: -f7)
cd "$HOME" && exec bash -c "$*"
SSH
# sbatch in place: the array's tasks (the script's --array, or the one given) run here one by one, each with its
# number and its cores as Slurm sets them; the tasks listed in ELMARAD never run (as if cancelled while waiting).
mkdir bin
cat >bin/sbatch <<'SBATCH'
#!/bin/bash
tomb=
[[ $1 == --array=* ]] && { tomb=${1#--array=}; shift; }
[ -n "$tomb" ] || tomb=$(sed -n 's/^#SBATCH --array=//p' "$1")
magok=$(sed -n 's/^#SBATCH --cpus-per-task=//p' "$1")
for darab in ${tomb//,/ }; do seq "${darab%-*}" "${darab#*-}"; done | while read -r k; do
  [[ " ${ELMARAD:-} " == *" $k "* ]] && continue
  SLURM_ARRAY_TASK_ID=$k SLURM_CPUS_PER_TASK=$magok bash "$1" >/dev/null || exit 1
done
SBATCH
chmod +x ssh_helyett bin/sbatch
export HOME=$MUNKA/otthon PATH=$MUNKA/bin:$(cd "$(dirname "$KISERLET")" && pwd):$PATH PARALLEL="--ssh $MUNKA/ssh_helyett"
mkdir -p "$HOME"
cd "$HOME"
cp ../tabla.csv .
recept 'seq 4 | parallel' >parallel.sh
grep -q -- '--cleanup' parallel.sh || hiba "no GNU parallel recipe in the README"
bash parallel.sh >parallel_ki 2>parallel_hibak || hiba "the GNU parallel recipe failed: $(tail -n 5 parallel_hibak)"
cmp -s tabla.csv ../tabla.csv || hiba "the GNU parallel recipe deleted or changed tabla.csv"
for k in 1 2 3 4; do
  for f in eredmeny_$k.csv eredmeny_$k.csv.json idosor_$k.csv; do
    [ -s $f ] || hiba "the GNU parallel recipe did not bring back $f, or its clean-up deleted it"
  done
  grep -q "\"resz\": \"$k/4\"" eredmeny_$k.csv.json || hiba "the record of part $k: $(cat eredmeny_$k.csv.json)"
done
azonos "GNU parallel"
! ls .parallel/tmp/*-*-* >/dev/null 2>&1 || hiba "working folders left in ~/.parallel/tmp"

# The Slurm array started with a task that never ran and one cut short by its time limit before its first run
# ended: the join names both by file; the tasks redone as the README says, it joins to the one-machine files.
rm -f eredmeny* idosor* $KIMENETEK
recept '#!/bin/bash' >feladat.sh
grep -q SLURM_ARRAY_TASK_ID feladat.sh || hiba "no Slurm recipe in the README"
ELMARAD=5 sbatch feladat.sh || hiba "the Slurm array failed"
for f in eredmeny_3.csv idosor_3.csv; do head -n 1 $f >csonka && mv csonka $f; done
recept 'vadonles_kiserlet tabla.csv --osszesit eredmeny_\*' >osszesites.sh
set +e
bash osszesites.sh >/dev/null 2>hibak
KOD=$?
set -e
[ "$KOD" -eq 65 ] && [ "$(cat hibak)" = "eredmeny_3.csv: csonka rész (3/20): 1 futása hiányzik, az első: 1. sor, 3. ismétlés
hiányzó rész (5/20, eredmeny_5.csv): 1 futás, az első: 2. sor, 1. ismétlés" ] ||
  hiba "a part cut short and one missing: exit code $KOD: $(cat hibak)"
recept 'sbatch --array=3 ' | grep -x 'sbatch --array=3,5 feladat.sh' >ujra.sh || hiba "no command in the README to redo tasks"
bash ujra.sh
bash osszesites.sh >/dev/null || hiba "the join of the Slurm parts failed"
azonos "Slurm"

# The default -j follows SLURM_CPUS_PER_TASK, also where the task may run on one processor only (a site that does
# not bind tasks to cores leaves the mask as it is): as many workers at once as it says.
printf 'N;M;Ra0;Zs0;RaSz;RaH;ZsSz;ZsH;Ismetles;MaxT\n40;40;100;400;0.3;0.05;0.5;0.0625;6;10000000\n' >hosszu.csv
for eset in ":1" "3:3"; do
  (
    [ -n "${eset%:*}" ] && export SLURM_CPUS_PER_TASK=${eset%:*} || unset SLURM_CPUS_PER_TASK
    exec taskset -c 0 "$KISERLET" hosszu.csv -o hosszu_e.csv >/dev/null
  ) &
  PID=$!
  legtobb=0
  while kill -0 $PID 2>/dev/null; do
    db=$(pgrep -P $PID -c || true)
    [ "$db" -gt "$legtobb" ] && legtobb=$db
    sleep 0.05
  done
  [ "$legtobb" -eq "${eset#*:}" ] || hiba "SLURM_CPUS_PER_TASK=${eset%:*}: $legtobb workers at once, not ${eset#*:}"
done
echo "kiserlet_gepek: passed"
