#!/bin/bash
# Runs the real program on a virtual display, clicks a button and reads the display's pixels.
set -eu
program=$1
here=$(cd "$(dirname "$0")" && pwd)
width=800 height=640

fail() {
    echo "$*" >&2
    exit 1
}

refused() {
    local expected=$1 output
    shift
    if output=$("$@" 2>&1); then fail "accepted: $*"; fi
    [[ $output == *"$expected"* ]] || fail "'$expected' is not in: $output"
}

running() { kill -0 "$1" 2>/dev/null; }

# Clicks the box's button until the program goes on. A box of one line stands a third of the way down, with its
# button 111 pixels below its top.
dismiss() {
    for _ in $(seq 60); do
        xdotool mousemove $((width / 2)) $(((height - 153) / 3 + 111)) click 1
        "$@" || return 0
        sleep 0.3
    done
    fail "the box did not go"
}

# A failure at the start is also shown in a box, which waits for the player before the program ends.
told() {
    local expected=$1 output program
    shift
    "$@" 2>"$work/told" &
    program=$!
    sleep 2
    running $program || fail "no box waited for the player: $*"
    dismiss running $program
    if wait $program; then fail "accepted: $*"; fi
    output=$(cat "$work/told")
    [[ $output == *"$expected"* ]] || fail "'$expected' is not in: $output"
}

if [ $# = 1 ]; then
    work=$(mktemp -d)
    trap 'rm -rf "$work"' EXIT
    cp -r "$here/world" "$work"
    cp "$here/../../world/settings.yaml" "$work/world"
    unset DISPLAY WAYLAND_DISPLAY SDL_VIDEODRIVER
    refused "no display" env SDL_VIDEODRIVER=x11,offscreen "$program" --data "$work/data"
    for size in 540 "540 x960" " 540x960" "540x960 " +540x960 540x+960 540X960 540x960x1 99x960 540x8193; do
        refused "WIDTHxHEIGHT" "$program" --size "$size"
    done
    refused "an empty name is no folder" "$program" --data ""
    # Closing the window unloads the driver, whose leaks can then no longer be told by its name.
    LSAN_OPTIONS=detect_leaks=0 ALSOFT_DRIVERS=null \
        xvfb-run -a -s "-screen 0 ${width}x${height}x24 -fbdir $work -noreset" "$0" "$program" "$work"
    exit
fi
work=$2

# The display's memory is a file that ends with its pixels.
pixel() {
    tail -c $((4 * (width * (height - $2) - $1))) "$work/Xvfb_screen0" | od -An -N4 -tx4 | cut -c4-
}

await() {
    for _ in $(seq 300); do
        [ "$(pixel "$1" "$2")" = "$3" ] && return
        sleep 0.1
    done
    fail "the pixel at $1, $2 is $(pixel "$1" "$2"), not $3"
}

told "OpenGL ES 3 is not available" env MESA_GLES_VERSION_OVERRIDE=2.0 "$program" --data "$work/data"
touch "$work/file"
told "cannot be used" "$program" --world "$work/world" --data "$work/file"
mkdir -p "$work/folder/progress.sqlite"
told "progress.sqlite" "$program" --world "$work/world" --data "$work/folder"

"$program" --world "$work/world" --data "$work/data" --size ${width}x$height &
game=$!
trap 'kill $game 2>/dev/null || true' EXIT

# The picture is 360 wide, in the middle.
await 400 320 ff0000
await 200 320 000000
await 500 120 ffffff
xdotool mousemove 500 120 click 1
await 400 320 00ff00

told "already running" "$program" --world "$work/world" --data "$work/data"

xdotool search --onlyvisible --name Quendral windowsize 360 $height
await 20 320 00ff00

kill -TERM $game
wait $game || fail "the program did not end cleanly"
