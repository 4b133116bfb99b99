#!/usr/bin/env bash
# The README's recipes for many machines, run as written: GNU parallel over an ssh that runs every part on this
# machine in the same home folder (as a cluster's shared home), and a Slurm job array run task by task; the user's
# files survive, and the joined file is the one-machine file. Arguments: vadonles and vadonles_kiserlet.
source "$(dirname "$0")/kozos.sh"
KISERLET=$2
README=$ADATOK/../README.md
command -v parallel >/dev/null && command -v rsync >/dev/null || hiba "GNU parallel and rsync are needed (scripts/tesztek.sh installs them)"

# A recipe: the code block of the README that starts with the line given, without its indent.
recept() { sed -n "\\%^    $1%,/^\$/p" "$README" | sed 's/^    //'; }

cat >tabla.csv <<'TABLA'
N;M;Ra0;Zs0;RaSz;RaH;ZsSz;ZsH;Ismetles;MaxT
10;12;15;40;0.5|0.7;0.1;0.5;0.05;4;20000
20;20;40;150;0.5;0.05;0.5;0.0625;3;5000
TABLA
"$KISERLET" tabla.csv -o egy_gepen.csv >/dev/null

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
chmod +x ssh_helyett
export HOME=$MUNKA/otthon PATH=$(cd "$(dirname "$KISERLET")" && pwd):$PATH PARALLEL="--ssh $MUNKA/ssh_helyett"
mkdir -p "$HOME"
cd "$HOME"
cp ../tabla.csv .
recept 'seq 4 | parallel' >parallel.sh
grep -q -- '--cleanup' parallel.sh || hiba "no GNU parallel recipe in the README"
bash parallel.sh >parallel_ki 2>parallel_hibak || hiba "the GNU parallel recipe failed: $(tail -n 5 parallel_hibak)"
cmp -s tabla.csv ../tabla.csv || hiba "the GNU parallel recipe deleted or changed tabla.csv"
for k in 1 2 3 4; do [ -s eredmeny_$k.csv ] || hiba "the GNU parallel recipe lost eredmeny_$k.csv"; done
cmp -s eredmeny.csv ../egy_gepen.csv || hiba "the parts brought back by GNU parallel do not join to the one-machine file"
! ls .parallel/tmp/*-*-* >/dev/null 2>&1 || hiba "working folders left in ~/.parallel/tmp"

# The Slurm array, each task with its own number; a part cut short by its time limit is named by the join, and the
# task run again goes on where it stopped.
rm -f eredmeny*.csv
recept '#!/bin/bash' >feladat.sh
grep -q SLURM_ARRAY_TASK_ID feladat.sh || hiba "no Slurm recipe in the README"
for k in $(seq 20); do SLURM_ARRAY_TASK_ID=$k bash feladat.sh >/dev/null || hiba "Slurm task $k failed"; done
head -n 1 eredmeny_3.csv >csonka.csv && mv csonka.csv eredmeny_3.csv
recept 'vadonles_kiserlet tabla.csv --osszesit eredmeny_\*' >osszesites.sh
set +e
bash osszesites.sh >/dev/null 2>hibak
KOD=$?
set -e
[ "$KOD" -eq 65 ] && grep -q '^hiányzik a futás: 1\. sor, 3\. ismétlés$' hibak || hiba "a part cut short: exit code $KOD: $(cat hibak)"
SLURM_ARRAY_TASK_ID=3 bash feladat.sh >/dev/null
bash osszesites.sh >/dev/null || hiba "the join of the Slurm parts failed"
cmp -s eredmeny.csv ../egy_gepen.csv || hiba "the Slurm parts do not join to the one-machine file"
[ -s tuleles.png ] || hiba "no chart from the join"
echo "kiserlet_gepek: passed"
