#!/bin/bash
# Works every control of the gallery in a real window, with real mouse and key events.
# Usage, on a display of 1280x720: drive-window.sh GALLERY [its options]
set -euo pipefail
folder=$(mktemp -d)
output=$folder/output

if env -u DISPLAY -u WAYLAND_DISPLAY -u XDG_RUNTIME_DIR timeout 20 "$1" --data-dir "$folder" 2>"$output" ||
    ! grep -q "no display" "$output"; then
    echo "without a display, expected a message and a failure" && exit 1
fi

"$@" --size 1280x720 --data-dir "$folder" >"$output" &
gallery=$!
trap 'kill $gallery 2>/dev/null || true; rm -rf "$folder"' EXIT

expect() {
    for _ in $(seq 300); do
        grep -qx "$1" "$output" && return
        sleep 0.1
    done
    echo "never saw \"$1\" in:" && grep -v '^@' "$output" && exit 1
}
point() { # NAME [dx dy]
    read -r x y < <(sed -n "s/^@$1: //p" "$output")
    xdotool mousemove $((x + ${2:-0})) $((y + ${3:-0}))
}
click() { point "$@" && xdotool click 1; }

expect "first frame after .*"
xdotool windowfocus --sync "$(xdotool search --onlyvisible --name 'Quorin gallery')"

click "Unavailable"
click Tell; expect "telling"
point Amount; xdotool mousedown 1; point Amount -200; xdotool mouseup 1; expect "amount 0"
click Season; click Season 0 80; expect "season 1"
click Name; xdotool type "Hero x"; xdotool key BackSpace 7 Return; expect "name Hero 7"
click Password; xdotool type "secret"; xdotool key Return; expect "6 bytes"
click "Entry 1"; expect "Entry 1"
point List; xdotool click --repeat 20 --delay 5 5; expect "list at 0.0"
point ATK; xdotool mousedown 1; point ES; point PT; xdotool mouseup 1; expect "ATK on PT"
click Round; expect "round"
click Token; expect "token"
click Spotlight; expect "spotlight on"
if grep -q "must not happen" "$output"; then echo "a disabled button was clicked" && exit 1; fi

# A signal ends the program as closing its window does.
kill $gallery
wait $gallery
