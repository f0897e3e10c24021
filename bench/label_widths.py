#!/usr/bin/env python3
"""How far the toolkit's fixed label width estimate is from the font's own width, per screen.

Plays every demo script (tools/testserver/scenarios/demo.steps and demo-*.steps) in
`label_widths` (bench/label_widths.cpp: the client with a hook that measures every shown label
line by the estimate and by SDL_ttf's metrics of the window's font), each against a test server
of its own with demo.json, JOBS at a time. Then, for each screen, takes its LONGEST lines (by the
font's width) and prints, for each, the estimate and the font's width in pixels and how far off
the estimate is: negative when the text is wider than its box (the renderer squeezes it to the
box, by the percentage shown), positive when the box is wider than the text (the rest is empty:
a centred line sits off by half of it, a wrapped text breaks early).

Closes with the figure over the longest line of each screen: the screens, the median and the
largest distance in pixels, and how many lines are squeezed (and the most).

BIN picks the build (default build/release/bin, else build/dev/bin); JOBS the runs at a time (6);
LONGEST the lines per screen (3).
"""
import concurrent.futures
import glob
import os
import shutil
import statistics
import subprocess
import sys
import tempfile

root = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
binary = os.path.abspath(os.environ.get("BIN", os.path.join(root, "build/release/bin")))
if not os.path.exists(os.path.join(binary, "label_widths")):
    binary = os.path.join(root, "build/dev/bin")
tool = os.path.join(binary, "label_widths")
server = os.path.join(binary, "testserver")
jobs = int(os.environ.get("JOBS", "6"))
longest = int(os.environ.get("LONGEST", "3"))
scenarios = os.path.join(root, "tools/testserver/scenarios")
for needed in (tool, server):
    if not os.path.exists(needed):
        sys.exit(f"label_widths: {needed} is not built (cmake --build --preset release)")


def play(steps):
    """The lines one demo showed: (screen, line_px, estimate, font, text)."""
    work = tempfile.mkdtemp(prefix="label_widths_")
    try:
        data = os.path.join(work, "data")
        os.makedirs(data)
        with open(os.path.join(data, "client.settings"), "w") as f:
            f.write(f"store_catalogue = {os.path.join(scenarios, 'demo-store.json')}\n")
        srv = subprocess.Popen([server, "--scenario", os.path.join(scenarios, "demo.json"),
                                "--cert-dir", os.path.join(work, "cert"), "--master-port", "0",
                                "--game-port", "0"], stdout=subprocess.PIPE,
                               stderr=subprocess.DEVNULL, text=True)
        master, pin = None, None
        for line in srv.stdout:
            if line.startswith("ready"):
                break
            words = dict(w.split("=", 1) for w in line.split()[2:] if "=" in w)
            if line.startswith("listener master"):
                master, pin = f"127.0.0.1:{words['port']}", words["sha256"]
        try:
            if master is None:
                return steps, None, "the test server did not start"
            env = dict(os.environ, TZ="ICT-7", SDL_AUDIODRIVER="dummy")
            env.pop("DISPLAY", None)
            env.pop("WAYLAND_DISPLAY", None)
            run = subprocess.run([tool, "--master", master, "--pin", pin, "--data-dir", data,
                                  "--script", steps], cwd=work, env=env, capture_output=True,
                                 text=True, timeout=240)
        finally:
            srv.terminate()
            srv.wait()
        lines = []
        for line in run.stdout.splitlines():
            parts = line.split("\t")
            if len(parts) == 6 and parts[0] == "width":
                lines.append((parts[1], int(parts[2]), float(parts[3]), int(parts[4]), parts[5]))
        problem = None if run.returncode == 0 else (run.stderr.strip().splitlines() or ["?"])[-1]
        return steps, lines, problem
    except subprocess.TimeoutExpired:
        return steps, None, "timed out"
    finally:
        shutil.rmtree(work, ignore_errors=True)


demos = [os.path.join(scenarios, "demo.steps")] + sorted(
    glob.glob(os.path.join(scenarios, "demo-*.steps")))
by_screen = {}
with concurrent.futures.ThreadPoolExecutor(max_workers=jobs) as pool:
    for steps, lines, problem in pool.map(play, demos):
        name = os.path.basename(steps)
        if problem:
            print(f"label_widths: {name}: {problem}", file=sys.stderr)
        for screen, line_px, estimate, font, text in lines or []:
            by_screen.setdefault(screen, {})[(line_px, text)] = (estimate, font)

print(f"label widths: the estimate against the font's own width, {len(demos)} demo scripts, "
      f"{len(by_screen)} screens")
print(f"{'screen':32} {'px':>3} {'estimate':>8} {'font':>5} {'off':>5} {'squeeze':>7}  text")
firsts = []
for screen in sorted(by_screen):
    entries = sorted(by_screen[screen].items(), key=lambda e: -e[1][1])[:longest]
    for i, ((line_px, text), (estimate, font)) in enumerate(entries):
        off = estimate - font
        squeeze = f"{100 * estimate / font:.0f}%" if font > estimate else ""
        shown = text if len(text) <= 48 else text[:47] + "…"
        print(f"{screen[:32]:32} {line_px:3} {estimate:8.0f} {font:5} {off:+5.0f} {squeeze:>7}  "
              f"{shown}")
        if i == 0:
            firsts.append((off, estimate, font, screen, text))
if not firsts:
    sys.exit("label_widths: no label was measured")
offs = [f[0] for f in firsts]
squeezed = [f for f in firsts if f[0] < -0.5]
print(f"longest line of each of {len(firsts)} screens: estimate - font width, median "
      f"{statistics.median(offs):+.0f} px, median distance {statistics.median(map(abs, offs)):.0f} "
      f"px, from {min(offs):+.0f} to {max(offs):+.0f} px")
if squeezed:
    worst = min(squeezed, key=lambda f: f[1] / f[2])
    print(f"squeezed (wider than the estimate): {len(squeezed)} of {len(firsts)}, the most to "
          f"{100 * worst[1] / worst[2]:.0f}% ({worst[3]}: {worst[4]!r})")
else:
    print("squeezed (wider than the estimate): none")
every = [(estimate - font, estimate, font, screen, text)
         for screen, lines in by_screen.items() for (_, text), (estimate, font) in lines.items()
         if font > 0]
capitals = [f for f in every if any(c.isalpha() for c in f[4]) and f[4] == f[4].upper()]
print(f"every line shown ({len(every)}): median {statistics.median(f[0] for f in every):+.0f} px, "
      f"squeezed {sum(f[0] < -0.5 for f in every)}, below 90% "
      f"{sum(f[1] < 0.9 * f[2] for f in every)}")
if capitals:
    print(f"lines in capitals ({len(capitals)}): median width "
          f"{100 * statistics.median(f[1] / f[2] for f in capitals):.0f}% of the font's")
