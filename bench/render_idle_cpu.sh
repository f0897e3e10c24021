#!/usr/bin/env bash
# The CPU the windowed client uses while it sits in the lobby: starts a private Xvfb display, runs
# the client in a window against the test server (scripts/play-run), signs in as a guest with the
# first steps of the demo, then reads the client's user and system time from /proc over a quiet
# stretch and prints it as a share of one core. BIN picks the build (default build/release/bin,
# else build/dev/bin); SECONDS_MEASURED the stretch (default 10).
set -euo pipefail
cd "$(dirname "$0")/.."
BIN=${BIN:-build/release/bin}
[ -x "$BIN/client" ] || BIN=build/dev/bin
measured=${SECONDS_MEASURED:-10}
work=$(mktemp -d)
xvfb_pid=""
play_pid=""
cleanup() {
  [ -n "$play_pid" ] && kill "$play_pid" 2>/dev/null || true
  [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null || true
  wait 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT INT TERM

exec 3>"$work/display"
Xvfb -displayfd 3 -screen 0 1280x800x24 -nolisten tcp -noreset >/dev/null 2>&1 &
xvfb_pid=$!
for _ in $(seq 1 100); do [ -s "$work/display" ] && break; sleep 0.1; done
display=":$(head -n 1 "$work/display")"

# Sign in as a guest, then stay in the lobby long enough to be measured.
sed -n '/^expect-scene Scene_Login/,/^expect-text/p' tools/testserver/scenarios/demo.steps \
  >"$work/idle.steps"
echo "wait $((measured + 10))" >>"$work/idle.steps"

DISPLAY=$display BIN=$BIN PLAY_DATA_DIR="$work/data" scripts/play-run --script "$work/idle.steps" \
  >"$work/play.out" 2>&1 &
play_pid=$!
client=""
for _ in $(seq 1 100); do
  client=$(pgrep -P "$play_pid" -x client || true)
  [ -n "$client" ] && break
  sleep 0.1
done
[ -n "$client" ] || { echo "render_idle_cpu: the client did not start" >&2; cat "$work/play.out" >&2; exit 1; }
sleep 8  # boot, sign-in and the lobby's first frames
ticks() { awk '{print $14 + $15}' "/proc/$client/stat"; }
t0=$(ticks)
s0=$(date +%s.%N)
sleep "$measured"
t1=$(ticks)
s1=$(date +%s.%N)
hz=$(getconf CLK_TCK)
echo "render_idle_cpu: $BIN/client idle in the lobby under Xvfb: $(awk -v t="$((t1 - t0))" -v hz="$hz" -v a="$s0" -v b="$s1" 'BEGIN { printf "%.3f", t / hz / (b - a) }') of a core"
