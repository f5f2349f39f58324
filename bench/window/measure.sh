#!/usr/bin/env bash
# Measures the game in its real window: the first frame, the idle cost of the title and
# the home screen, and the peak memory of a play session (docs/PERFORMANCE.md).
#
#   bench/window/measure.sh [BUILD_DIR] [first|idle|session|all]
#
# Without a DISPLAY it runs its own Xvfb and stops it at the end. NUBRA_NICE=-10 (as
# root) runs the game and the display ahead of the machine's other work, to stand in
# for a quiet machine on a shared one.
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
build="${1:-$here/../../build/release}"
what="${2:-all}"
game="$build/nubra"
[[ -x "$game" ]] || { echo "no game at $game (cmake --preset release && cmake --build --preset release)" >&2; exit 2; }

xvfb_pid=""
work="$(mktemp -d)"
cleanup() {
    [[ -n "$xvfb_pid" ]] && kill "$xvfb_pid" 2>/dev/null || true
    rm -rf "$work"
}
trap cleanup EXIT
if [[ -z "${DISPLAY:-}" ]]; then
    display=":$((90 + RANDOM % 100))"
    Xvfb "$display" -screen 0 1024x768x24 -nolisten tcp >/dev/null 2>&1 &
    xvfb_pid=$!
    export DISPLAY="$display"
    for _ in $(seq 50); do xdpyinfo >/dev/null 2>&1 && break; sleep 0.1; done
    [[ -n "${NUBRA_NICE:-}" ]] && renice -n "$NUBRA_NICE" -p "$xvfb_pid" >/dev/null
fi
export NUBRA_STATS=1 SDL_AUDIODRIVER="${SDL_AUDIODRIVER:-dummy}"
run() { nice -n "${NUBRA_NICE:-0}" "$@"; }

if [[ "$what" == first || "$what" == all ]]; then
    echo "== first frame (a fresh device, then one that has booted before), 5 runs each"
    for kind in fresh again; do
        data="$work/first"
        for _ in 1 2 3 4 5; do
            [[ "$kind" == fresh ]] && rm -rf "$data"
            start=$(date +%s%6N)
            line=$(run "$game" --first-frame --data-dir "$data" 2>&1 | grep "first frame")
            end=$(date +%s%6N)
            shown=$(sed 's/.*shown at \([0-9]*\) us/\1/' <<<"$line")
            echo "$kind: start to first frame $(((shown - start) / 1000)) ms, to exit $(((end - start) / 1000)) ms;" \
                "${line%, shown at*}"
        done
    done
fi

if [[ "$what" == idle || "$what" == all ]]; then
    echo "== idle: 30 s on the title menu, 45 s on the home screen (15 s after its entry beep, then 30 s)"
    run "$game" --seed 1 --data-dir "$work/idle" --script "$here/idle.nbs" 2>&1 |
        grep -E "stats: (scene_menu|scene_home|wait on scene_home):"
fi

if [[ "$what" == session || "$what" == all ]]; then
    echo "== peak memory of a play session (about four minutes)"
    run /usr/bin/time -f "peak %M KB, %e s" "$game" --seed 11 --data-dir "$work/session" \
        --script "$here/session.nbs" 2>&1 | grep -E "^peak|stats: scene_(venture|home|battle_quick):" | tail -8
fi
