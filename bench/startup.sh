#!/usr/bin/env bash
# Start-up time and peak memory of the program against a minimal Qt Widgets program that shows
# one window with one line of text, measured side by side in one run on a virtual X server. Not
# a test: it prints the figures, their ratios and the aims.
#
#   bench/startup.sh [build directory]   (REPEAT=15 start-ups, CYCLES=3 cycles of each by default)
#
# - Instructions: from the exec to the window first painted, counted by callgrind (all threads),
#   one run each. Unlike the times below they hardly depend on what else the machine is doing,
#   so they are the figure to compare changes by.
# - Start-up: from just before the process is created to its window on screen, the program's
#   splash against the minimal program's window, taken by startup_probe from the X server's own
#   events (mapped, then first painted); one warm-up each, then interleaved runs, median. The
#   processor time the program used up to then is shown beside, as it depends less on what
#   else the machine is doing.
# - Peak memory: the largest resident set size (wait4) over the minimal program's whole life
#   (shown, painted, a second on screen, closed) against the program's whole cycle, driven by
#   cycle_driver (the shipped program with a scripted user: splash, count prompt, names, table,
#   "Расчет", results, "OK", "Выход"). The real program is measured too over the part of the
#   cycle that can be driven from outside (splash, prompt cancelled, names dialog closed), as a
#   check that the driver weighs the same.
# - The reference is the minimal window with one line of text, since every window with text
#   pays for the font system's start; the minimal window without text is shown for scale.
set -euo pipefail

# The server must not reset between the runs, when its last client has gone.
if [ -z "${STARTUP_BENCH_ON_XVFB:-}" ]; then
    exec xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" env STARTUP_BENCH_ON_XVFB=1 "$0" "$@"
fi

build=${1:-build}
repeat=${REPEAT:-15}
cycles=${CYCLES:-3}
program=$build/app/leontief
minimal=$build/bench/minimal_window
probe=$build/bench/startup_probe
driver=$build/bench/cycle_driver
drive=$build/tests/smoke/x_drive
valgrind=$(command -v valgrind || true)
for tool in "$program" "$minimal" "$probe" "$driver" "$drive" "$valgrind"; do
    if [ ! -x "$tool" ]; then
        echo "startup.sh: ${tool:-valgrind} is not built or installed" >&2
        exit 2
    fi
done

splash="Модель Леонтьева многоотраслевой экономики"
prompt="Отрасли экономики"
names="Отрасли"

tmp=$(mktemp -d)
probe_pid=
trap '[ -z "$probe_pid" ] || kill "$probe_pid" 2>/dev/null; rm -rf "$tmp"' EXIT
export XDG_RUNTIME_DIR=$tmp/runtime
mkdir -m 700 "$XDG_RUNTIME_DIR"

# The value of one field of the probe's report lines, one line each.
field() { sed -n "s/.*\\b$1=\\([^ ]*\\).*/\\1/p"; }
median() {
    sort -g | awk '{ v[NR] = $1 }
        END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'
}
range() { sort -g | awk 'NR == 1 { lo = $1 } { hi = $1 } END { printf "%s-%s", lo, hi }'; }

# Instructions from the exec to the window painted: the total that callgrind reports.
count_program() {
    "$probe" --title "$1" --within 600 --after kill -- "$valgrind" --tool=callgrind \
        --callgrind-out-file="$tmp/callgrind.out" "${@:2}" >/dev/null 2>&1
    echo "instructions=$(sed -n 's/^totals: *\([0-9]*\).*/\1/p' "$tmp/callgrind.out")"
}

start_program() { "$probe" --title "$splash" --after kill -- "$program"; }
start_minimal() { "$probe" --title minimal --after kill -- "$minimal" "$@"; }
life_minimal() { "$probe" --title minimal --after close:1000 -- "$minimal" "$@"; }

echo "warming up (fonts, libraries in the page cache)" >&2
start_minimal >/dev/null
start_minimal --text >/dev/null
start_program >/dev/null

echo "instructions: one run of each under callgrind" >&2
count_program minimal "$minimal" >"$tmp/minimal_count"
count_program "$splash" "$program" >"$tmp/program_count"
count_program minimal "$minimal" --text >"$tmp/text_count"

echo "start-up: $repeat runs of each, interleaved" >&2
for _ in $(seq "$repeat"); do
    start_minimal >>"$tmp/minimal"
    start_program >>"$tmp/program"
    start_minimal --text >>"$tmp/text"
done

echo "memory: $cycles lives of the minimal programs, $cycles whole cycles of the program" >&2
for _ in $(seq "$cycles"); do
    life_minimal >>"$tmp/minimal_life"
    "$probe" -- "$driver" 2>>"$tmp/driver.log" >>"$tmp/cycle" ||
        { cat "$tmp/driver.log" >&2; exit 1; }
    life_minimal --text >>"$tmp/text_life"
done

echo "memory: the real program, splash, prompt cancelled, names dialog closed" >&2
"$probe" --title "$splash" --after wait:40 -- "$program" >"$tmp/outside" &
probe_pid=$!
"$drive" wait "$prompt" 20
"$drive" close "$prompt"
"$drive" wait "$names" 10
sleep 0.5 # on screen a moment, as a user sees it
"$drive" close "$names"
wait "$probe_pid"
probe_pid=

# One row: label, unit, divisor of the unit, aim (empty for none), then the program's, the
# reference's (the minimal program with text) and the minimal program's figures.
row() {
    awk -v label="$1" -v unit="$2" -v scale="$3" -v aim="$4" -v p="$5" -v t="$6" -v m="$7" 'BEGIN {
        verdict = aim == "" ? "" : sprintf("%.2fx %s", aim, p / t <= aim ? "met" : "MISSED")
        printf "%-40s %8.1f %-3s %8.1f %-3s %5.2fx  %-12s  %8.1f %-3s %5.2fx\n", label,
               p / scale, unit, t / scale, unit, p / t, verdict, m / scale, unit, p / m
    }'
}
med() { field "$1" <"$tmp/$2" | median; }
echo
printf "%-40s %12s %12s %6s  %-12s  %12s %6s\n" "" program min.+text ratio aim minimal ratio
row "instructions, exec to painted" M 1e6 "" \
    "$(med instructions program_count)" "$(med instructions text_count)" \
    "$(med instructions minimal_count)"
row "start to window mapped (median)" ms 1 "" \
    "$(med map_ms program)" "$(med map_ms text)" "$(med map_ms minimal)"
row "start to window painted (median)" ms 1 1.0 \
    "$(med paint_ms program)" "$(med paint_ms text)" "$(med paint_ms minimal)"
row "processor time to painted (median)" ms 1 1.05 \
    "$(med cpu_ms program)" "$(med cpu_ms text)" "$(med cpu_ms minimal)"
row "peak RSS, whole cycle (median)" MiB 1024 1.2 \
    "$(med maxrss_kb cycle)" "$(med maxrss_kb text_life)" "$(med maxrss_kb minimal_life)"
row "peak RSS, real program, outside-driven" MiB 1024 "" \
    "$(med maxrss_kb outside)" "$(med maxrss_kb text_life)" "$(med maxrss_kb minimal_life)"
echo
echo "$repeat start-ups and $cycles cycles each; painted ranges (ms):" \
    "program $(field paint_ms <"$tmp/program" | range)," \
    "minimal with text $(field paint_ms <"$tmp/text" | range)," \
    "minimal $(field paint_ms <"$tmp/minimal" | range)"
echo "Times are of a shared machine: compare changes by the instructions."
