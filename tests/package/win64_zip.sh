#!/bin/sh
# The Windows zip unpacked alone starts under Wine and shows the count prompt, on the X server
# of the caller (xvfb-run): win64_zip.sh <build folder>. The program finds no library but
# those the zip holds (WINEPATH is empty) and Windows' own. Prints how long the prompt took.
set -eu
here=$(cd "$(dirname "$0")" && pwd)
build=$(cd "$1" && pwd)
zip=$(ls "$build"/leontief-*-win64.zip)
prompt="Отрасли экономики"

# The build's own Wine prefix, made by tools/wine-run if the suite has not made it yet, and the
# Wine the build found.
(cd "$build" && "$here/../../tools/wine-run" cmd /c exit)
wine='' wineserver=''
# shellcheck source=/dev/null # written by the build
. "$build/win64-build.env"
export WINEPREFIX="$build/wine-prefix" WINEDEBUG=-all
unset WINEPATH

unpacked=$(mktemp -d)
trap '"$wineserver" -k 2>/dev/null || true; rm -rf "$unpacked"' EXIT
(cd "$unpacked" && cmake -E tar xf "$zip")

start=$(date +%s%N)
"$wine" "$unpacked"/leontief-*/leontief.exe >/dev/null 2>&1 &
pid=$!
tries=0
until xwininfo -root -tree | grep -q "\"$prompt\""; do
    tries=$((tries + 1))
    if [ "$tries" -gt 600 ] || ! kill -0 "$pid" 2>/dev/null; then
        echo "FAIL: the count prompt «$prompt» did not come up" >&2
        exit 1
    fi
    sleep 0.1
done
echo "The unpacked program showed «$prompt» after $((($(date +%s%N) - start) / 1000000)) ms"
