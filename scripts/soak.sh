#!/usr/bin/env bash
# The long random-play soak under AddressSanitizer and UndefinedBehaviorSanitizer,
# one seed a process over every core:
#
#   scripts/soak.sh [SEEDS [TURNS [FIRST_SEED]]]     (default: 340 seeds of 3,000 turns from seed 1)
#
# NUBRA_SOAK_JOBS sets how many processes play at once (default: every core). Each
# failing seed leaves the script that replays it in build/debug/soak/. A seed fails on
# a broken record, an unregistered screen, an error line that random play does not
# explain, or a screen it stays on for more than its share of commands; at the end the
# soak fails if any seed failed or if a screen the game registers was reached by no seed.
set -euo pipefail
cd "$(dirname "$0")/.."
seeds=${1:-340}
turns=${2:-3000}
first=${3:-1}
jobs=${NUBRA_SOAK_JOBS:-$(nproc)}
out=build/debug/soak
tests=build/debug/tests/nubra_tests

cmake --preset debug >/dev/null
cmake --build --preset debug -j "$jobs" --target nubra_tests
rm -rf "$out"
mkdir -p "$out"
out=$(cd "$out" && pwd)

export NUBRA_RES=$PWD/build/debug NUBRA_SOAK_PRESSES=$turns NUBRA_SOAK_SEEDS=1
export NUBRA_SOAK_REACHED_DIR=$out NUBRA_SOAK_REPLAY_DIR=$out TESTS=$tests OUT=$out
echo "soak: $seeds seeds of $turns turns from seed $first, $jobs at a time; logs in $out"
start=$(date +%s)
seq "$first" $((first + seeds - 1)) | xargs -P "$jobs" -I{} sh -c \
    'NUBRA_SOAK_FIRST_SEED={} "$TESTS" --gtest_filter=Soak.RandomPlayKeepsTheGameWhole >"$OUT/seed-{}.log" 2>&1 ||
     echo "seed {} failed"' || true
elapsed=$(($(date +%s) - start))

commands=$(sed -n 's/^soak: .* \([0-9]*\) commands,.*/\1/p' "$out"/seed-*.log | awk '{n += $1} END {print n + 0}')
failed=$(grep -l '^\[  FAILED  \]' "$out"/seed-*.log 2>/dev/null || true)
echo "soak: $commands commands in ${elapsed} s"
status=0
if [ -n "$failed" ]; then
    status=1
    for log in $failed; do
        grep -h -B1 -A1 '^replay:' "$log" || grep -h 'Failure\|ERROR' "$log" | head -5
    done
fi
if ! "$tests" --gtest_filter=Soak.LongSoakReachesEveryRegisteredScreen >"$out/reached.log" 2>&1; then
    status=1
    grep -h 'never reached' "$out/reached.log"
fi
[ "$status" = 0 ] && echo "soak: no faults, every registered screen reached"
exit "$status"
