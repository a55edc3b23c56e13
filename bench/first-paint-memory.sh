#!/bin/bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The resident memory of the program and of the peer (bench/peer, the peer's chart in a main
# window) at first paint: each started on a virtual X server of its own over the whole screen,
# 1920 x 1080 at scale 1 and 3840 x 2160 at scale 2, its resident set read 4 s after start, two
# runs each, in turn. Prints each figure and the program's over the peer's.
# Usage: first-paint-memory.sh <vesk executable> <vesk_peer executable>
set -euo pipefail
vesk=$1
peer=$2
work=$(mktemp -d)
xpid=""
pid=""
cleanup() {
    if [ -n "$pid" ]; then kill -9 "$pid" 2>/dev/null || true; fi
    if [ -n "$xpid" ]; then kill "$xpid" 2>/dev/null || true; fi
    rm -rf "$work"
}
trap cleanup EXIT

# The resident set in MB of "$@" started on a fresh server of the given size and scale.
resident_mb() {
    local size=$1 scale=$2
    shift 2
    rm -f "$work/display"
    Xvfb -displayfd 3 -screen 0 "${size}x24" -nolisten tcp 3>"$work/display" 2>/dev/null &
    xpid=$!
    for _ in $(seq 100); do grep -q '[0-9]' "$work/display" 2>/dev/null && break; sleep 0.1; done
    # A home of its own, so that the program starts as on a first start and keeps nothing.
    rm -rf "$work/home" && mkdir -p "$work/home"
    HOME="$work/home" XDG_CONFIG_HOME="$work/home/.config" XDG_DATA_HOME="$work/home/.local" \
        DISPLAY=":$(tr -d '[:space:]' <"$work/display")" QT_QPA_PLATFORM=xcb \
        QT_SCALE_FACTOR="$scale" "$@" >/dev/null 2>&1 &
    pid=$!
    sleep 4
    local kb
    kb=$(awk '/^VmRSS:/ { print $2 }' "/proc/$pid/status")
    kill -9 "$pid" 2>/dev/null || true
    wait "$pid" 2>/dev/null || true
    pid=""
    kill "$xpid" 2>/dev/null || true
    wait "$xpid" 2>/dev/null || true
    xpid=""
    echo $((kb / 1024))
}

for setting in "1920x1080 1" "3840x2160 2"; do
    read -r size scale <<<"$setting"
    ours=()
    theirs=()
    for _ in 1 2; do
        ours+=("$(resident_mb "$size" "$scale" "$vesk")")
        theirs+=("$(resident_mb "$size" "$scale" "$peer")")
    done
    best_ours=$(printf '%s\n' "${ours[@]}" | sort -n | head -1)
    best_theirs=$(printf '%s\n' "${theirs[@]}" | sort -n | head -1)
    printf 'memory at first paint, scale %s (%s): ours %s MB, peer %s MB, ours / peer %s  goal <= 1.1\n' \
        "$scale" "$size" "${ours[*]}" "${theirs[*]}" \
        "$(awk -v a="$best_ours" -v b="$best_theirs" 'BEGIN { printf "%.2f", a / b }')"
done
