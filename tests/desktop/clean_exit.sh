#!/usr/bin/env bash
# Opens the game in a real window, asks it to quit as a window manager would, and expects it to end
# with nothing to report. Takes the game's executable, and needs an X display of its own.
set -euo pipefail

folder=$(mktemp -d)
trap 'rm -rf "$folder"' EXIT
# Without a session bus, as on many a desktop, SDL has D-Bus look for one.
unset DBUS_SESSION_BUS_ADDRESS
SDL_VIDEODRIVER=x11 SDL_AUDIODRIVER=dummy "$1" --size 284x160 --data "$folder" --verbose \
    2>"$folder/log" &
game=$!

for _ in {1..240}; do
    grep -q "^main: initApp$" "$folder/log" && break
    kill -0 "$game" 2>/dev/null || break
    sleep 0.5
done
# SDL hands the signal to the game as the same request to quit that closing the window makes.
kill -TERM "$game" 2>/dev/null || true
status=0
wait "$game" || status=$?
if [ "$status" -ne 0 ] || ! grep -q "^main: initApp$" "$folder/log"; then
    echo "the game ended with $status"
    cat "$folder/log"
    exit 1
fi
