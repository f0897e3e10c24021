#!/usr/bin/env python3
"""Start-up of the headless client, side by side with a process that does nothing.

Rounds alternate between the three runs, so a machine busy with other work slows them alike:
  nothing  /bin/true, started and waited for (the floor of starting any process)
  boot     client --headless --seconds 0: the boot, no frame, the exit
  login    client --headless --trace: from the start to its line "trace scene Scene_Login"
Prints the median of each and the ratios to `nothing`, the shared objects the program is linked
with (ldd) and those a headless run has mapped when it reaches the login scene (its
/proc/PID/maps), with any libcurl among them (opened only at the first download).
BIN picks the build (default build/release/bin, else build/dev/bin); ROUNDS the rounds (21).
"""
import os
import shutil
import statistics
import subprocess
import sys
import tempfile
import time

root = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
binary = os.environ.get("BIN", os.path.join(root, "build/release/bin"))
if not os.path.exists(os.path.join(binary, "client")):
    binary = os.path.join(root, "build/dev/bin")
client = os.path.join(binary, "client")
rounds = int(os.environ.get("ROUNDS", "21"))
data = tempfile.mkdtemp(prefix="startup_bench_")
env = dict(os.environ)
env.pop("DISPLAY", None)
env.pop("WAYLAND_DISPLAY", None)


def timed(args):
    start = time.perf_counter()
    subprocess.run(args, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL, env=env, check=False)
    return time.perf_counter() - start


mapped_at_login = set()


def mapped_objects(pid):
    names = set()
    try:
        with open(f"/proc/{pid}/maps") as f:
            for line in f:
                slash = line.find("/")
                if slash >= 0 and ".so" in line[slash:]:
                    names.add(os.path.basename(line[slash:].strip()))
    except OSError:
        pass
    return names


def to_login():
    start = time.perf_counter()
    proc = subprocess.Popen([client, "--headless", "--trace", "--seconds", "5", "--data-dir", data],
                            stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, env=env, text=True)
    took = None
    for line in proc.stdout:
        if line.startswith("trace scene Scene_Login"):
            took = time.perf_counter() - start
            if not mapped_at_login:
                mapped_at_login.update(mapped_objects(proc.pid))
            break
    proc.kill()
    proc.wait()
    return took


try:
    timed([client, "--headless", "--seconds", "0", "--data-dir", data])  # first run: the cache
    nothing, boot, login = [], [], []
    for _ in range(rounds):
        nothing.append(timed(["/bin/true"]))
        boot.append(timed([client, "--headless", "--seconds", "0", "--data-dir", data]))
        took = to_login()
        if took is not None:
            login.append(took)
    if not login:
        sys.exit("startup: the client never reached Scene_Login")
    n, b, l = (statistics.median(v) * 1000 for v in (nothing, boot, login))
    with open("/proc/loadavg") as f:
        load = f.read().split()[0]
    print(f"startup: {client} ({rounds} rounds, load {load})")
    print(f"  nothing (/bin/true)      {n:7.2f} ms")
    print(f"  boot, no frame, exit     {b:7.2f} ms  ratio {b / n:5.1f}")
    print(f"  start to Scene_Login     {l:7.2f} ms  ratio {l / n:5.1f}")
    libs = subprocess.run(["ldd", client], capture_output=True, text=True).stdout.splitlines()
    print(f"  shared objects linked    {len(libs)}")
    curl = sorted(n for n in mapped_at_login if n.startswith("libcurl"))
    print(f"  mapped at Scene_Login    {len(mapped_at_login)}  libcurl: {', '.join(curl) or 'no'}")
finally:
    shutil.rmtree(data, ignore_errors=True)
