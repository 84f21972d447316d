#!/bin/bash
# Times a first start of the game on a virtual display, until the middle of the picture is no longer black.
set -eu
if [ $# = 0 ]; then
    work=$(mktemp -d)
    trap 'rm -rf "$work"' EXIT
    xvfb-run -a -s "-screen 0 540x960x24 -fbdir $work -noreset" "$0" "$work"
    exit
fi

start=$(date +%s%N)
"$(dirname "$0")/../../build/quendral" --data "$1/data" --size 540x960 &
# The display's memory is a file that ends with its pixels.
middle=$(($(stat -c %s "$1/Xvfb_screen0") - 4 * (540 * 480 - 270)))
while [ "$(od -An -j $middle -N3 -tx1 "$1/Xvfb_screen0")" = " 00 00 00" ]; do
    kill -0 $!
    sleep 0.01
done
echo "first_picture_ms: $((($(date +%s%N) - start) / 1000000))"
kill $!
wait $!
