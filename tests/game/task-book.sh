#!/bin/bash
# Plays on in a real window from where a new player stands after the tutorial and a first won run: claims tasks in the
# task book, goes through a reward and a chapter's dialogue, and sees what they unlock; forges in the armoury, is
# refused at a locked building, opens the codex and changes a setting. It plays a second run as far as its first
# battle, to stash the cards that the chapter's last task asks for.
# The save is made by the headless game, which plays the tutorial and the run by pointer. The window is 1280x720 and
# the clicks are at the places of that size; each step that keeps something is known by the files that the game writes.
# Usage, on a display: task-book.sh GAME TOUR [FOLDER for pictures of the screen]
set -euo pipefail
# shellcheck source=window.sh
source "$(dirname "$0")/window.sh"

if ! "$tour" play --size 1280x720 --keep "$data" >"$folder/play"; then
    cat "$folder/play" && fail "the headless game does not reach the home base after a run"
fi
slot=$(compgen -G "$data/data/*/savedata0")
tasks=${slot}task

holds() { grep -aq "$1" "$2"; }
changed() { ! cmp -s "$1" "$folder/before"; }
remember() { cp "$1" "$folder/before"; }
click() { # X Y [SECONDS to wait after]
    xdotool mousemove --window "$window" "$1" "$2" click 1
    sleep "${3:-1.5}"
}
drag() { # X Y TO_X TO_Y
    xdotool mousemove --window "$window" "$1" "$2" mousedown 1
    sleep 0.2
    for step in 1 2 3 4 5 6; do
        xdotool mousemove --window "$window" $(($1 + ($3 - $1) * step / 6)) $(($2 + ($4 - $2) * step / 6))
        sleep 0.08
    done
    sleep 0.2
    xdotool mouseup 1
    sleep 1.2
}

# From the start, past the film and the login, into the first slot.
start() {
    "$game" --size 1280x720 --data-dir "$data" >>"$folder/output" 2>&1 &
    pid=$!
    await "the game start" logged "Game Start"
    await "the window" find_window
    sleep 2
    click 1234 45 3
    # The store keeps its login from the last launch, and the login view then passes by itself.
    [[ -e $data/store-session ]] || click 640 558 4
    click 640 425 3
    click 640 223 5
}
# Ends the game as closing its window does, and checks what it left; the log starts afresh for the next start.
stop() {
    kill -0 $pid 2>/dev/null || fail "the game ended"
    kill $pid
    wait $pid || fail "the game did not end cleanly"
    check_leavings
    : >"$data/Player.log"
}

start
eval "$(xdotool getwindowgeometry --shell "$window")"
[[ ${WIDTH}x${HEIGHT} == 1280x720 ]] || fail "the window is ${WIDTH}x${HEIGHT}, not 1280x720"
picture home

# The task book: a building for a task, then currencies.
click 1034 40 2.5
picture task-book
remember "$slot"
click 1099 472 3
picture building-reward
await "the armoury unlocked" holds Armory "$slot"
click 640 680 2
click 1099 152 3
picture currency-reward
click 640 680 2
click 1195 58 2
picture home-with-armoury

# The armoury, open now: a piece forged, then one that costs too much.
click 360 560 3
picture armoury
click 467 343 2
click 1013 369 2.5
await "the piece forged" holds HuntingKnife "$slot"
click 1013 600 2
click 613 280 2
picture armoury-refused
click 44 40 3
click 140 489 1
picture locked-building

# The codex.
click 1167 40 3
picture codex
click 450 113 2.5
picture codex-monsters
click 954 113 2.5
picture codex-enchantments
click 44 40 3

# A second run, as far as its first battle, to stash a card twice.
click 640 655 3
click 1163 671 3
picture portal-before
click 1163 671 3.5
click 1163 671 3
click 1163 671 5
click 1163 671 4
click 1163 671 5
picture battle
remember "$tasks"
drag 364 645 914 645
drag 364 645 914 645
await "the stashing counted" changed "$tasks"
picture stashed
stop

# Back in the slot the run goes on; it is given up.
start
click 44 40 3
click 100 671 2
click 736 407 5

# The last task of the chapter, then the chapter's reward, its dialogue, and the difficulty that it unlocks.
click 1034 40 2.5
click 1099 366 3
click 640 680 2
picture chapter-complete
remember "$slot"
click 370 315 3
picture chapter-reward
await "the faction joined" changed "$slot"
click 640 680 3
picture dialogue
for _ in 1 2 3 4; do
    click 740 600 0.4
    click 740 600 0.8
done
picture difficulty-unlocked
sleep 2
click 640 655 3
click 67 268 2
picture new-faction
click 1163 671 3
click 186 289 2
picture portal-after

# A setting, which acts at once.
click 44 40 3
click 44 40 3
remember "$data/data/setting"
click 1234 40 2.5
click 787 295 1.5
click 666 345 2
picture settings-chinese
await "the language kept" changed "$data/data/setting"
click 1003 79 2
picture home-chinese
stop
grep -q '"LastSelectDifficulty": 2' "$data/preferences.json" || fail "the unlocked difficulty could not be chosen"
echo "done"
