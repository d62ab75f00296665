#!/usr/bin/env bash
# Start-up smoke test on a real X server (run under xvfb-run): the program shows its splash,
# then the count prompt over it; cancelling the prompt brings the names dialog, and closing
# that dialog ends the program cleanly.
set -euo pipefail
program=$1
drive=$2
title="Модель Леонтьева многоотраслевой экономики"

"$program" &
pid=$!
trap 'kill "$pid" 2>/dev/null || true' EXIT

"$drive" wait "$title" 10 # the splash
"$drive" wait "Отрасли экономики" 20
"$drive" shown "$title" # the prompt comes up while the splash is still on screen
"$drive" close "Отрасли экономики"
"$drive" wait "Отрасли" 10
if "$drive" shown "$title" 2>/dev/null; then
    echo "the splash is still on screen with the names dialog" >&2
    exit 1
fi
"$drive" close "Отрасли"

for _ in $(seq 100); do
    if ! kill -0 "$pid" 2>/dev/null; then
        wait "$pid"
        exit $?
    fi
    sleep 0.1
done
echo "the program did not end after its names dialog was closed" >&2
exit 1
