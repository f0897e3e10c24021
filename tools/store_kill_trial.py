#!/usr/bin/env python3
"""The store receipts across a killed client: kill -9 at varied moments of a purchase, restart.

Each trial starts the headless client from a fresh data folder against the test server (the demo
scenario, with the store receipt's answer held back ANSWER_MS, as a server that takes its time to
credit), signs in as a guest, opens the top-up panel and buys the first package from the
desktop's stand-in store. The client is killed with SIGKILL a random time after the panel shows
(from before the tap to after the server's answer and the settle), then started again on the same
data folder: it signs in and waits in the lobby, where a receipt still pending goes out again.

For every receipt that reached the queue file (purchases.pending) or the server, it counts:
  lost        never received by the server and no longer pending (a purchase paid for nothing)
  pending     still in the queue after the restart (the restart did not send it)
  sent twice  received by the server more than once (the server must credit it once: the client
              was killed between the server's answer and the settle, so it sends the same receipt)
and each trial's moment of the kill: before the purchase, written but not yet at the server, at
the server without its answer, answered but not settled, settled.

  tools/store_kill_trial.py [--trials N] [--jobs J] [--seed S] [--answer-ms MS]

BIN names the build's bin folder (default build/dev/bin). Exit code 0 when no receipt was lost or
left pending and every trial ran; 1 otherwise. Everything runs on loopback: one test server per
job, on ports the system picks.
"""
import argparse
import concurrent.futures
import json
import os
import random
import shutil
import signal
import subprocess
import sys
import tempfile
import threading
import time

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
BIN = os.environ.get("BIN", os.path.join(ROOT, "build/dev/bin"))
DEMO = os.path.join(ROOT, "tools/testserver/scenarios/demo.json")
CATALOGUE = os.path.join(ROOT, "tools/testserver/scenarios/demo-store.json")
RECEIPT = 5  # the game server's store receipt command
PANEL = "trace popup Panel_BuyCoinCard"
# The kill lands this long after the top-up panel shows: the tap comes 0.5 s after it, the
# receipt leaves on the next frames and the answer ANSWER_MS later.
KILL_FROM, KILL_TO = 0.2, 1.6

TILE = "Scene_Main/Camera/Panel_BuyCoinCard/contentIAP//listMuaXu/ItemUnibill"
SIGN_IN = """expect-scene Scene_Login 20
tap Scene_Login/PopUp_Login/SanhOb/BtnDangNhapGuest
"""
BUY_STEPS = SIGN_IN + f"""expect-shown Scene_Login/PopUp_Login/xacThucLoginGuest
type-sum Scene_Login/PopUp_Login/xacThucLoginGuest/InputXacThucGuest Scene_Login/PopUp_Login/xacThucLoginGuest/lblPheptinhguest
tap Scene_Login/PopUp_Login/xacThucLoginGuest/btnXacNhan
expect-scene Scene_Main 30
expect-shown Scene_Main/Camera/PanelDSGame/ListGame/ItemGame1
wait 1
tap Scene_Main/Camera/PanelMenu//btnNapThe
expect-shown {TILE}
expect-text {TILE}/KoKM/lblGia 22.000 đ
wait 0.5
tap {TILE}
wait 30
"""
# The restart: the device passed its sum check in the first run, so the guest signs in at once.
RESTART_STEPS = SIGN_IN + """expect-scene Scene_Main 30
expect-shown Scene_Main/Camera/PanelDSGame/ListGame/ItemGame1
wait 3
"""


def scenario(answer_ms):
    return {
        "comment": "The store receipt's answer comes late; the demo's rules answer the rest.",
        "game": {"application": "QUIB", "rules": [{
            "match": {"operation": 200, "command": RECEIPT},
            "timeline": [{"delay_ms": answer_ms, "response": True, "return_code": 0,
                          "params": {}}]}]},
    }


class Server:
    """One test server with its record, for the trials of one job (run one after the other)."""

    def __init__(self, folder, answer_ms):
        self.folder = folder
        self.record = os.path.join(folder, "record.jsonl")
        trial_scenario = os.path.join(folder, "receipt.json")
        with open(trial_scenario, "w") as f:
            json.dump(scenario(answer_ms), f)
        self.out = open(os.path.join(folder, "server.out"), "w+")
        self.process = subprocess.Popen(
            [os.path.join(BIN, "testserver"), "--scenario", trial_scenario, "--scenario", DEMO,
             "--master-port", "0", "--game-port", "0", "--bind", "127.0.0.1",
             "--cert-dir", os.path.join(folder, "cert"), "--record", self.record],
            stdout=self.out, stderr=subprocess.DEVNULL)
        deadline = time.monotonic() + 20
        while time.monotonic() < deadline:
            self.out.seek(0)
            lines = self.out.read().splitlines()
            if "ready" in lines:
                break
            if self.process.poll() is not None:
                raise RuntimeError("the test server stopped")
            time.sleep(0.1)
        else:
            raise RuntimeError("the test server did not get ready")
        fields = {}
        for line in lines:
            if line.startswith("listener master "):
                fields = dict(w.split("=", 1) for w in line.split()[2:])
        self.master = f"{fields['host']}:{fields['port']}"
        self.pin = fields["sha256"]

    def receipts(self, since=0):
        """The receipts received and the answers sent, in record order, from byte `since` on."""
        events = []
        try:
            with open(self.record, "rb") as f:
                f.seek(since)
                data = f.read()
        except FileNotFoundError:
            return events
        for raw in data.decode("utf-8", "replace").splitlines():
            try:
                line = json.loads(raw)
            except ValueError:
                continue  # a line being written
            if line.get("command") != RECEIPT or line.get("listener") != "game":
                continue
            if "sent" in line:
                events.append(("answer", None))
            else:
                events.append(("receipt", line.get("params", {}).get("3", {}).get("s")))
        return events

    def size(self):
        try:
            return os.path.getsize(self.record)
        except FileNotFoundError:
            return 0

    def stop(self):
        self.process.send_signal(signal.SIGTERM)
        try:
            self.process.wait(10)
        except subprocess.TimeoutExpired:
            self.process.kill()
        self.out.close()


def client(server, data, steps):
    env = dict(os.environ, TZ="ICT-7")
    env.pop("DISPLAY", None)
    env.pop("WAYLAND_DISPLAY", None)
    return subprocess.Popen(
        [os.path.join(BIN, "client"), "--headless", "--trace", "--seconds", "80",
         "--master", server.master, "--pin", server.pin, "--data-dir", data, "--script", steps],
        stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, env=env, text=True,
        errors="replace")


def pending(data):
    try:
        with open(os.path.join(data, "purchases.pending")) as f:
            return [e.get("receipt") for e in json.load(f).get("entries", [])]
    except (FileNotFoundError, ValueError):
        return []


def trial(server, folder, offset):
    """One purchase killed `offset` seconds after the panel shows, and the restart."""
    data = os.path.join(folder, "data")
    os.makedirs(data, mode=0o700)
    with open(os.path.join(data, "client.settings"), "w") as f:
        f.write(f"store_catalogue = {CATALOGUE}\n")
    with open(os.path.join(folder, "buy.steps"), "w") as f:
        f.write(BUY_STEPS)
    with open(os.path.join(folder, "restart.steps"), "w") as f:
        f.write(RESTART_STEPS)
    since = server.size()

    buyer = client(server, data, os.path.join(folder, "buy.steps"))
    shown = threading.Event()

    def read():
        for line in buyer.stdout:
            if line.rstrip("\n") == PANEL:
                shown.set()
    reader = threading.Thread(target=read, daemon=True)
    reader.start()
    if not shown.wait(90):
        buyer.kill()
        buyer.wait()
        return {"error": "the top-up panel did not show"}
    time.sleep(offset)
    buyer.send_signal(signal.SIGKILL)
    buyer.wait()
    reader.join(5)
    at_kill = server.receipts(since)
    queued = pending(data)

    restart = client(server, data, os.path.join(folder, "restart.steps"))
    try:
        restart.communicate(timeout=120)
    except subprocess.TimeoutExpired:
        restart.kill()
        restart.communicate()
    events = server.receipts(since)
    received = [r for kind, r in events if kind == "receipt"]
    known = set(queued) | set(received)
    left = pending(data)

    if not known:
        moment = "before the purchase"
    elif not [r for kind, r in at_kill if kind == "receipt"]:
        moment = "written, not yet at the server"
    elif at_kill[-1][0] == "receipt":
        moment = "at the server, not answered"
    elif queued:
        moment = "answered, not settled"
    else:
        moment = "settled"
    return {
        "moment": moment,
        "receipts": len(known),
        "lost": sum(1 for r in known if r not in received and r not in left),
        "pending": sum(1 for r in known if r in left),
        "twice": sum(1 for r in known if received.count(r) > 1),
        "restart_code": restart.returncode,
        "set_aside": any(n.startswith("purchases.pending.damaged-") for n in os.listdir(data)),
    }


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    parser.add_argument("--trials", type=int, default=100)
    parser.add_argument("--jobs", type=int, default=4)
    parser.add_argument("--seed", type=int, default=75)
    parser.add_argument("--answer-ms", type=int, default=200)
    args = parser.parse_args()
    for program in ("client", "testserver"):
        if not os.access(os.path.join(BIN, program), os.X_OK):
            sys.exit(f"store_kill_trial: no {program} in {BIN} (cmake --build --preset dev "
                     "--target client testserver)")

    rng = random.Random(args.seed)
    offsets = [rng.uniform(KILL_FROM, KILL_TO) for _ in range(args.trials)]
    work = tempfile.mkdtemp(prefix="store_kill_trial_")
    started = time.monotonic()
    results = []
    try:
        def job(j):
            folder = os.path.join(work, f"job{j}")
            os.makedirs(folder)
            server = Server(folder, args.answer_ms)
            out = []
            try:
                for i in range(j, args.trials, args.jobs):
                    out.append(trial(server, os.path.join(folder, f"trial{i}"), offsets[i]))
            finally:
                server.stop()
            return out
        with concurrent.futures.ThreadPoolExecutor(args.jobs) as pool:
            for out in pool.map(job, range(args.jobs)):
                results.extend(out)
    finally:
        shutil.rmtree(work, ignore_errors=True)

    ran = [r for r in results if "error" not in r]
    errors = [r["error"] for r in results if "error" in r]
    total = lambda key: sum(r[key] for r in ran)
    print(f"store kill trial: {len(ran)} trials (kill -9 from {KILL_FROM} to {KILL_TO} s after "
          f"the top-up panel shows; the server answers a receipt after {args.answer_ms} ms; "
          f"seed {args.seed}) in {time.monotonic() - started:.0f} s")
    for moment in ("before the purchase", "written, not yet at the server",
                   "at the server, not answered", "answered, not settled", "settled"):
        print(f"  killed {moment}: {sum(1 for r in ran if r['moment'] == moment)}")
    print(f"receipts: {total('receipts')}; lost {total('lost')}, pending after the restart "
          f"{total('pending')}, sent twice {total('twice')}")
    bad_restarts = sum(1 for r in ran if r["restart_code"] != 0)
    set_aside = sum(1 for r in ran if r["set_aside"])
    if bad_restarts or set_aside:
        print(f"restarts that did not end cleanly: {bad_restarts}; queue files set aside: "
              f"{set_aside}")
    for error in sorted(set(errors)):
        print(f"trials that did not run ({errors.count(error)}): {error}")
    return 0 if not errors and not total("lost") and not total("pending") else 1


if __name__ == "__main__":
    sys.exit(main())
