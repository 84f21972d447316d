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
    ((${#output} < 1500)) || fail "a refusal of ${#output} bytes: ${output:0:300}"
}

running() { kill -0 "$1" 2>/dev/null; }

# The windows that the display shows now.
windows() { xdotool search --class '.*' 2>/dev/null | sort; }

# Finds the box among the windows that were not there before, and its button down its middle, below the text: the last
# stretch of pixels that differ from the box's own colour. Then clicks it as a player would, until the program goes on.
dismiss() {
    local before=$1 box geometry x colour bottom top
    shift
    for _ in $(seq 60); do
        "$@" || return 0
        for box in $(comm -13 "$before" <(windows)); do
            # A window that was listed can be gone by now, as the program goes on.
            geometry=$(xdotool getwindowgeometry --shell "$box" 2>/dev/null) || continue
            [[ $geometry == *HEIGHT=* ]] || continue
            eval "$(sed 's/^/local /' <<<"$geometry")"
            x=$((X + WIDTH / 2)) colour=$(pixel $((X + 1)) $((Y + HEIGHT - 2)))
            bottom=$((Y + HEIGHT - 2))
            while ((bottom > Y)) && [ "$(pixel $x $bottom)" = "$colour" ]; do bottom=$((bottom - 1)); done
            top=$bottom
            while ((top > Y)) && [ "$(pixel $x $top)" != "$colour" ]; do top=$((top - 1)); done
            ((top < bottom)) && xdotool mousemove $x $(((top + bottom) / 2)) click 1
        done
        sleep 0.3
    done
    fail "the box did not go"
}

# A failure at the start is also shown in a box, which waits for the player before the program ends.
told() {
    local expected=$1 output program
    shift
    windows >"$work/before"
    "$@" 2>"$work/told" &
    program=$!
    sleep 2
    running $program || fail "no box waited for the player: $*"
    dismiss "$work/before" running $program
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
    for size in 540 "540 x960" " 540x960" "540x960 " +540x960 540x+960 540X960 540x960x1 99x960 540x99 540x0 540x8193 8193x960; do
        refused "WIDTHxHEIGHT" "$program" --size "$size"
    done
    refused "an empty name is no folder" "$program" --data ""
    long=$(printf '9%.0s' {1..100000})
    refused "'${long:0:60}...' is not WIDTHxHEIGHT" "$program" --size "$long"
    refused "not expected: ${long:0:60}..." "$program" --size 540x960 "$long"
    refused "--world: /${long:0:59}...: the name is longer than the system allows" "$program" --world "/${long:0:300}"
    # Closing the window unloads the driver, whose leaks can then no longer be told by its name.
    LSAN_OPTIONS=detect_leaks=0 ALSOFT_DRIVERS=null \
        xvfb-run -a -s "-screen 0 ${width}x${height}x24 -fbdir $work -noreset" "$0" "$program" "$work"
    # A display without the fonts that a box needs: the failure is still told, and the program still ends.
    LSAN_OPTIONS=detect_leaks=0 ALSOFT_DRIVERS=null \
        xvfb-run -a -s "-screen 0 ${width}x${height}x24 -fp built-ins" "$0" "$program" "$work" unboxed
    exit
fi
work=$2

if [ "${3:-}" = unboxed ]; then
    status=0
    output=$(timeout 20 env MESA_GLES_VERSION_OVERRIDE=2.0 "$program" --data "$work/data" 2>&1) || status=$?
    [ $status = 1 ] || fail "a failure without a box ended with $status"
    [[ $output == *"OpenGL ES 3 is not available"* ]] || fail "a failure without a box was not told: $output"
    exit
fi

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

# A box that waits for the player goes with its game, when the game is ended from outside.
windows >"$work/before"
env -u HOME -u XDG_DATA_HOME "$program" --world "$work/world" 2>/dev/null &
boxed=$!
sleep 2
[ -n "$(comm -13 "$work/before" <(windows))" ] || fail "no box waited for the player"
kill -TERM $boxed
if wait $boxed; then fail "a game ended from outside ended cleanly"; fi
for _ in $(seq 50); do
    [ -z "$(comm -13 "$work/before" <(windows))" ] && break
    sleep 0.1
done
[ -z "$(comm -13 "$work/before" <(windows))" ] || fail "the box outlived its game"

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
