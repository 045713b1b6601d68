#!/bin/bash
# Starts the game for the first time in a real window and clicks it as a new player does, as far as a new save slot.
# It clicks where the headless game clicks on a screen of the window's size, in the window's own coordinates, so the
# window may be of any size or full screen; it knows each step by the files that the game writes.
# Usage, on a display: first-launch.sh GAME TOUR [FOLDER for pictures of the screen]
set -euo pipefail
# shellcheck source=window.sh
source "$(dirname "$0")/window.sh"

"$game" --size 1280x720 --data-dir "$data" >"$folder/output" 2>&1 &
pid=$!

kept() { compgen -G "$data/$1" >/dev/null; }
click() {
    local x y
    read -r x y < <(sed -n "s/^@$1: //p" "$folder/spots")
    [[ -n $x ]] || fail "the headless game never clicked $1"
    xdotool mousemove --window "$window" "$x" "$y" click 1
}

# Clicks until the check passes, for a screen that may be slow to come: only for a control where a click that comes
# too early hits nothing, and whose check passes before its screen goes.
click_until() { # WHAT CHECK...
    local what=$1
    shift
    for _ in $(seq 6); do
        click "$what"
        for _ in $(seq 50); do
            "$@" && return
            sleep 0.1
        done
    done
    fail "clicking $what, never saw $*"
}

await "the game start" logged "Game Start"
await "the window" find_window
window_size() { eval "$(xdotool getwindowgeometry --shell "$window")" && echo "${WIDTH}x${HEIGHT}"; }
size=$(window_size)
echo "a window of $size"
# The consent waits for its click while the headless game finds the places to click.
if ! "$tour" play --to-slot --size "$size" >"$folder/spots"; then
    cat "$folder/spots" && fail "the headless game does not reach a slot"
fi
[[ $(window_size) == "$size" ]] || fail "the window went from $size to $(window_size)"

# As long as the headless game waits before each click, and more for a window that is drawn in software.
sleep 1.5
picture consent
click_until Agree grep -qs MiPrivacy "$data/preferences.json"
sleep 2
click Skip
sleep 2.5
# The film has nothing to click but its button.
click_until "Log In" kept "accounts/*.account"
sleep 4
click Start
sleep 2.5
picture slots
click "Slot 1"
sleep 2.5
picture modes
click Confirm
await "the new slot kept" kept "data/*/savedata0"
await "the tutorial begun" logged "guide created"
sleep 2
picture tutorial

kill -0 $pid 2>/dev/null || fail "the game ended"
check_leavings
# A signal ends the program as closing its window does.
kill $pid
wait $pid || fail "the game did not end cleanly"
