#!/usr/bin/env bash
# Plays from launch through the title to the map, and back, with a real mouse in a real window.
# Takes the game's executable, and needs an X display of its own.
set -euo pipefail

folder=$(mktemp -d)
SDL_VIDEODRIVER=x11 SDL_AUDIODRIVER=dummy "$1" --size 1136x640 --data "$folder" --verbose \
    2>"$folder/log" &
game=$!
trap 'kill "$game" 2>/dev/null && wait "$game" || true; rm -rf "$folder"' EXIT

fail() {
    echo "$1"
    cat "$folder/log"
    exit 1
}

# Runs a command twice a second until the screen has been announced so many times.
await() {
    local screen=$1 visits=$2
    shift 2
    for _ in {1..240}; do
        [ "$(grep -c "event $screen\$" "$folder/log")" -ge "$visits" ] && return
        kill -0 "$game" 2>/dev/null || fail "the game ended before $screen"
        "$@"
        sleep 0.5
    done
    fail "$screen never came"
}

# Pixels count from the window's top left.
click() {
    xdotool mousemove --window "$window" "$1" "$2" click 1
}

await MainScreen 1 true
window=$(xdotool search --onlyvisible --pid "$game")
await LevelScreen 1 click 607 412
await MainScreen 2 click 55 56
