#!/usr/bin/env bash
# Builds reelhall with MPI (Open MPI) and checks that one run of whole rounds spread over 2, 3
# and 4 ranks of mpirun on this host gives the very figures of a single process, byte for byte.
set -euo pipefail
cd "$(dirname "$0")/.."
build=${REELHALL_MPI_BUILD:-build-mpi}
# A unity build, as the sanitizer build is: the heavy headers compiled once per batch.
cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=Release -DREELHALL_MPI=ON -DREELHALL_TESTS=OFF -DREELHALL_BENCH=OFF \
  -DCMAKE_UNITY_BUILD=ON -DCMAKE_UNITY_BUILD_BATCH_SIZE=16 \
  ${REELHALL_CMAKE_ARGS:-}
cmake --build "$build" -j "${JOBS:-$(nproc)}" --target reelhall
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
# Root may run mpirun only when it says so (CI containers run as root).
as_root=()
[ "$(id -u)" -eq 0 ] && as_root=(--allow-run-as-root)
# The farm machine plain, and the classic-seven machine with a gamble policy (its own streams).
runs=("--machine ViredOrad --bet-step 3" "--machine RazidEdovu --gamble 2")
# The figures of a run, without how long it took or on how many threads.
figures() { python3 -c 'import json, sys; d = json.load(open(sys.argv[1])); print(json.dumps({k: d[k] for k in ("run", "features", "report", "tally")}, sort_keys=True))' "$1"; }
for machine in "${runs[@]}"; do
  read -ra which <<< "$machine"
  run=(simulate "${which[@]}" --full --spins 400003 --seed 2027 --threads 2)
  "$build"/reelhall --data-dir "$work" "${run[@]}" --out "$work/single.csv" --json "$work/single.json" > /dev/null
  for ranks in 2 3 4; do
    mpirun "${as_root[@]}" --oversubscribe -n "$ranks" "$build"/reelhall --data-dir "$work" "${run[@]}" --mpi \
      --out "$work/mpi$ranks.csv" --json "$work/mpi$ranks.json" > "$work/mpi$ranks.txt"
    if [ "$(figures "$work/single.json")" != "$(figures "$work/mpi$ranks.json")" ] ||
       ! cmp -s "$work/single.csv" "$work/mpi$ranks.csv"; then
      echo "test-mpi: $machine: $ranks ranks give other figures than one process" >&2
      exit 1
    fi
    echo "test-mpi: $machine: $ranks ranks give the single run's figures: $(grep -m1 'whole-game RTP' "$work/mpi$ranks.txt")"
  done
done
