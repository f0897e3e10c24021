#!/usr/bin/env python3
"""What the client's window costs, side by side with the same run headless.

Starts a private Xvfb display and runs the client against the test server (scripts/play-run)
with the same steps in a window and headless, rounds alternating, so a busy machine slows both
alike:
  hand   the Tien Len demo (demo-tien-len.steps): from the tap on ready, the deal, two plays and
         the hand on screen, MEASURED seconds
  lobby  a guest sign-in (the first steps of demo.steps), then the lobby idle, MEASURED seconds
         after SETTLE seconds
Each run starts from a fresh data folder holding the card faces an earlier run kept. For each:
the client's CPU (every thread's time on a CPU, /proc/PID/task/*/schedstat) as a share of one
core and per frame at 60 frames a second, the ratio window / headless, and the peak resident
memory (VmHWM) at the end of the stretch; and the peak of a bare software-surface SDL window
(window_floor) with the ratio to it. BIN picks the build (default build/release/bin, else build/dev/bin); ROUNDS (2),
MEASURED (5), SETTLE (6).
"""
import os
import shutil
import signal
import statistics
import subprocess
import sys
import tempfile
import time

root = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
os.chdir(root)
binary = os.environ.get("BIN", "build/release/bin")
if not os.path.exists(os.path.join(binary, "client")):
    binary = "build/dev/bin"
rounds = int(os.environ.get("ROUNDS", "2"))
measured = float(os.environ.get("MEASURED", "5"))
settle = float(os.environ.get("SETTLE", "6"))
work = tempfile.mkdtemp(prefix="window_cost_")


def start_display():
    read_end, write_end = os.pipe()
    xvfb = subprocess.Popen(["Xvfb", "-displayfd", str(write_end), "-screen", "0", "1280x800x24",
                             "-nolisten", "tcp", "-noreset"], pass_fds=(write_end,),
                            stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    os.close(write_end)
    with os.fdopen(read_end) as f:
        number = f.readline().strip()
    if not number:
        sys.exit("window_cost: Xvfb did not start")
    return xvfb, ":" + number


def cpu_seconds(pid):
    """The CPU time of every thread of the process, in seconds, to the nanosecond: the clock
    ticks of /proc/PID/stat are 10 ms, and a headless stretch is only a few of them."""
    total = 0
    for task in os.listdir(f"/proc/{pid}/task"):
        try:
            with open(f"/proc/{pid}/task/{task}/schedstat") as f:
                total += int(f.read().split()[0])
        except (FileNotFoundError, ProcessLookupError):
            pass  # a thread that ended meanwhile
    return total / 1e9


def peak_mb(pid):
    with open(f"/proc/{pid}/status") as f:
        for line in f:
            if line.startswith("VmHWM:"):
                return int(line.split()[1]) / 1024
    return 0


def client_of(parent):
    for _ in range(100):
        found = subprocess.run(["pgrep", "-P", str(parent), "-x", "client"], capture_output=True,
                               text=True).stdout.split()
        if found:
            return int(found[0])
        time.sleep(0.05)
    return None


def run(steps, marker, wait_after, display):
    """CPU share of one core over `measured` seconds from `wait_after` after the line `marker`,
    and the peak resident memory then."""
    data = tempfile.mkdtemp(dir=work)
    env = dict(os.environ, BIN=binary, PLAY_DATA_DIR=data)
    # A fresh data folder each run (the demo expects the first-run screens), with the card faces
    # an earlier run rendered, as a player's later runs have them.
    cards = os.path.join(work, "cards")
    if os.path.isdir(cards):
        shutil.copytree(cards, os.path.join(data, "cache", "cards"))
    args = ["scripts/play-run", "--seconds", "120"]
    if display:
        env["DISPLAY"] = display
        args += ["--trace", "--script", steps]
    else:
        env.pop("DISPLAY", None)
        env.pop("WAYLAND_DISPLAY", None)
        env["PLAY_STEPS"] = steps
    play = subprocess.Popen(args, env=env, stdout=subprocess.PIPE, stderr=subprocess.DEVNULL,
                            text=True, start_new_session=True)
    try:
        client = client_of(play.pid)
        if client is None:
            sys.exit("window_cost: the client did not start")
        for line in play.stdout:
            if line.startswith(marker):
                break
        else:
            sys.exit(f"window_cost: no line {marker!r}")
        time.sleep(wait_after)
        t0, s0 = cpu_seconds(client), time.perf_counter()
        time.sleep(measured)
        t1, s1 = cpu_seconds(client), time.perf_counter()
        return (t1 - t0) / (s1 - s0), peak_mb(client)
    finally:
        os.killpg(play.pid, signal.SIGTERM)
        play.wait()
        if not os.path.isdir(cards) and os.path.isdir(os.path.join(data, "cache", "cards")):
            shutil.copytree(os.path.join(data, "cache", "cards"), cards)


def steps_file(name, lines):
    path = os.path.join(work, name)
    with open(path, "w") as f:
        f.write("".join(lines))
    return path


xvfb, display = start_display()
try:
    with open("tools/testserver/scenarios/demo-tien-len.steps") as f:
        hand_steps = steps_file("hand.steps", f.readlines() + ["wait 60\n"])
    with open("tools/testserver/scenarios/demo.steps") as f:
        lines = f.readlines()
    first = next(i for i, l in enumerate(lines) if l.startswith("expect-scene Scene_Login"))
    last = next(i for i, l in enumerate(lines) if l.startswith("expect-text"))
    lobby_steps = steps_file("lobby.steps", lines[first:last + 1] + ["wait 60\n"])

    cases = [("hand", hand_steps, "trace request game SanSang(17)", 0.0),
             ("lobby", lobby_steps, "trace scene Scene_Main", settle)]
    results = {}
    run(hand_steps, cases[0][2], 0.0, display)  # renders the faces the later runs find kept
    for _ in range(rounds):
        for name, steps, marker, wait_after in cases:
            for mode in ("window", "headless"):
                results.setdefault((name, mode), []).append(
                    run(steps, marker, wait_after, display if mode == "window" else None))

    floor = subprocess.run([os.path.join(binary, "window_floor")], env=dict(os.environ,
                           DISPLAY=display), capture_output=True, text=True).stdout.split()
    floor_mb = int(floor[1]) / 1024 if len(floor) > 1 else 0
    with open("/proc/loadavg") as f:
        load = f.read().split()[0]
    print(f"window_cost: {binary}/client, {rounds} rounds of {measured:g} s, load {load}")
    for name, _, _, _ in cases:
        w = [statistics.median(v) for v in zip(*results[(name, "window")])]
        h = [statistics.median(v) for v in zip(*results[(name, "headless")])]
        print(f"  {name:5}  window   {w[0]:.3f} core  {w[0] * 1000 / 60:.3f} ms/frame  "
              f"peak {w[1]:.1f} MB" + (f"  ({w[1] / floor_mb:.2f} x the floor)" if floor_mb else ""))
        print(f"  {name:5}  headless {h[0]:.3f} core  {h[0] * 1000 / 60:.3f} ms/frame  "
              f"peak {h[1]:.1f} MB")
        print(f"  {name:5}  ratio window / headless {w[0] / h[0] if h[0] else 0:.1f}")
    print(f"  floor  a bare software-surface SDL window: peak {floor_mb:.1f} MB")
finally:
    xvfb.terminate()
    xvfb.wait()
    shutil.rmtree(work, ignore_errors=True)
