#!/usr/bin/env python3
"""Writes the recorded battles of tests/replays/: one input script per enemy of the default
content, played by a simple scripted pilot, then recorded by telum itself so that every file
carries the check lines of the run.

    python3 tests/replays/make_replays.py build/telum

Run it again after a change that alters gameplay on purpose; the replay test then passes again.
"""
import json
import os
import random
import shutil
import subprocess
import sys
import tempfile

HERE = os.path.dirname(os.path.abspath(__file__))
GAME = os.path.join(HERE, "..", "..", "game")

# name, fighter, enemy, tune, passes, pilot style
BATTLES = [
    ("corvid", 0, 0, 0, 4800, "weave"),
    ("seraph", 3, 1, 0, 4800, "weave"),
    ("lantern", 1, 2, 1, 4800, "weave"),
    ("drifter", 1, 3, 2, 4800, "weave"),
    ("bastion", 2, 4, 2, 4800, "weave"),
    ("sentinel", 0, 5, 0, 3600, "weave_full_stock"),  # six in stock: the boss is defeated
    ("heron", 2, 6, 0, 3000, "still"),  # sits still and loses its stock: a game over
]


def press_right(events, start, times):
    for i in range(times):
        events.append((start + 6 * i, "press RIGHT"))
    return start + 6 * times + 6


def pilot(name, fighter, enemy, tune, passes, style):
    """The raw input: menus, then the battle."""
    rnd = random.Random(name)
    ev = [(5, "press LSHIFT")]  # the prompt
    t = 40
    if style == "weave_full_stock":
        # the option screen first: stock up to 6 (four confirms on the first item), then Up to
        # the save item, which saves and goes back to the title's menu
        ev += [(40 + 6 * i, "press DOWN") for i in range(5)]
        ev += [(70, "press LSHIFT")] + [(130 + 6 * i, "press LSHIFT") for i in range(4)]
        ev += [(160, "press UP"), (170, "press LSHIFT")]
        t = 210
    ev.append((t, "press LSHIFT"))  # the battle item
    t = press_right(ev, t + 40, fighter)
    ev.append((t, "press LSHIFT"))
    t = press_right(ev, t + 12, enemy)
    ev.append((t, "press LSHIFT"))
    t = press_right(ev, t + 12, tune)
    ev.append((t, "press LSHIFT"))
    start = t + 20
    ev.append((start, "down LSHIFT"))  # fire all the way
    if style.startswith("weave"):
        p = start + 30
        while p < passes - 60:
            key = rnd.choice(["LEFT", "RIGHT", "UP", "DOWN", "LEFT", "RIGHT"])
            hold = rnd.randint(8, 40)
            ev.append((p, "down " + key))
            ev.append((p + hold, "up " + key))
            p += hold + rnd.randint(2, 30)
        # bursts and bombs at fixed moments; a burst needs a full gauge, a bomb a bomb in stock
        for p in range(start + 240, passes - 60, 420):
            ev.append((p, "press C"))
        for p in range(start + 600, passes - 60, 900):
            ev.append((p, "press X"))
    else:
        for p in range(start + 300, passes - 60, 700):
            ev.append((p, "press C"))
    ev.sort(key=lambda e: e[0])
    return "".join("%d %s\n" % e for e in ev)


def fresh_game(dest):
    """The default content without what a run writes (rankings, log, settings, test battle)."""
    def skip(folder, names):
        return [n for n in names if n in ("score.txt", "error.txt", "system.ini", "check.ini",
                                          "screenshots")]
    shutil.copytree(GAME, dest, ignore=skip)


def main():
    telum = os.path.abspath(sys.argv[1] if len(sys.argv) > 1 else "build/telum")
    with tempfile.TemporaryDirectory() as tmp:
        for name, fighter, enemy, tune, passes, style in BATTLES:
            raw = os.path.join(tmp, name + ".raw")
            with open(raw, "w") as f:
                f.write(pilot(name, fighter, enemy, tune, passes, style))
            game = os.path.join(tmp, name)
            fresh_game(game)
            out = os.path.join(HERE, name + ".txt")
            dump = os.path.join(tmp, name + ".json")
            subprocess.run([telum, "--headless", "--no-draw", "--game-dir", game, "--seed", "1",
                            "--input", raw, "--record", out, "--frames", str(passes),
                            "--dump-state", dump], check=True)
            state = json.load(open(dump))
            print("%-9s phase %d  lives %d  bombs %d  bursts %d  enemy hp %d/%d  score %s" % (
                name, state["battle"]["phase"], state["player"]["lives"],
                state["player"]["bombs"], state["player"]["bursts_started"],
                state["enemy"]["hp"], state["enemy"]["hp_max"], state["battle"]["score"]))


if __name__ == "__main__":
    main()
