# shellcheck shell=bash disable=SC2034
# What the scripts beside this one share, to start the game in a window and watch it. Sourced after `set -euo
# pipefail`, with the arguments GAME TOUR [FOLDER for pictures of the screen]. It makes a folder for the game's data,
# which goes when the script ends, with the game if it still runs.
game=$1
tour=$2
pictures=${3:-}
folder=$(mktemp -d)
data=$folder/data
: >"$folder/output"
trap '{ kill $pid && wait $pid; } 2>/dev/null || true; rm -rf "$folder"' EXIT
pid=
window=

[[ -z $pictures ]] || { mkdir -p "$pictures" && rm -f "$pictures"/*.png; }
picture() { # NAME
    [[ -z $pictures ]] || scrot -o "$pictures/$1.png" || echo "no picture of $1"
}

fail() {
    echo "$1"
    [[ -z $window ]] || picture failure
    echo "the game said:" && cat "$folder/output"
    exit 1
}
# Waits up to 20 seconds for a command to succeed.
await() { # WHAT COMMAND...
    local what=$1
    shift
    for _ in $(seq 200); do
        "$@" && return
        kill -0 "$pid" 2>/dev/null || fail "the game ended while waiting for $what"
        sleep 0.1
    done
    fail "never saw $what"
}
logged() { grep -q "$1" "$data/Player.log" 2>/dev/null; }
find_window() { window=$(xdotool search --onlyvisible --name "^Quorin$" | head -n 1) && [[ -n $window ]]; }
# The faults that the game leaves behind.
check_leavings() {
    if grep -E "^(Error|Assertion failed|Exception): " "$data/Player.log"; then fail "the game logged an error"; fi
    [[ ! -e $data/crash.txt ]] || fail "the game crashed"
    [[ ! -e $data/Error ]] || fail "the game filed a bug report"
}
