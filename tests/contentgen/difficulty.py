#!/usr/bin/env python3
"""Plays every default boss with scripted pilots of no skill and prints how long each lasts.

    python3 tests/contentgen/difficulty.py build/telum [--game DIR] [--seeds 1,2,3] [--check]

Each pilot takes the first fighter, the boss and the first tune with the default settings and
holds Auto (Z) from the first frame of the battle:
  sway   moves left for 40 frames, then right for 40 frames, and so on;
  still  stays where the battle put it.
For each boss (in the order of data/load/enemy.txt) the table gives, per pilot, the seconds the
fighter lasted (until the game over, the boss's defeat or the cap), the lives it lost and the
boss's hit points left. With several seeds each figure is the median.

--check fails (exit 1) unless the curve holds for the sway pilot: at least 60 s and less than
half the hit points left against the first boss, the stock lost within 30 s against the last,
and no boss lasting longer than the one before it. Runs are headless on the virtual clock, so
they give the same table every time.
"""
import argparse
import json
import os
import shutil
import statistics
import subprocess
import sys
import tempfile
from concurrent.futures import ThreadPoolExecutor

HERE = os.path.dirname(os.path.abspath(__file__))
GAME = os.path.join(HERE, "..", "..", "game")

CAP_SECONDS = 120
SHORT_SECONDS = 35
DUMP_EVERY = 30  # passes between state dumps: the times are known to half a second
PLAYING, GAME_OVER, DEFEATED = 4, 6, 7

# what the curve must do (--check); the sway pilot is the one measured
FIRST_MIN_SECONDS = 60
FIRST_MAX_HP_PERCENT = 50
LAST_MAX_SECONDS = 30


def menus(enemy):
    """Title prompt, the battle item, the first fighter, the enemy and the first tune (the timing
    of tests/replays/make_replays.py). Returns the events and the pass the tune is confirmed."""
    ev = [(5, "press LSHIFT"), (40, "press LSHIFT"), (86, "press LSHIFT")]
    t = 98
    for _ in range(enemy):
        ev.append((t, "press RIGHT"))
        t += 6
    ev += [(t + 6, "press LSHIFT"), (t + 24, "press LSHIFT")]
    return ev, t + 24


def pilot_events(style, start, passes):
    """Auto fire held from `start`; the sway pilot moves 40 passes left, 40 right, and so on."""
    ev = [(start, "down Z")]
    if style == "sway":
        key, p = "LEFT", start
        while p < passes:
            ev.append((p, "down " + key))
            ev.append((p + 40, "up " + key))
            key = "RIGHT" if key == "LEFT" else "LEFT"
            p += 40
    return ev


def fresh_game(source, dest):
    """The game folder without what a run writes (rankings, log, settings, test battle)."""
    def skip(folder, names):
        return [n for n in names if n in ("score.txt", "error.txt", "system.ini", "check.ini",
                                          "screenshots")]
    shutil.copytree(source, dest, ignore=skip)


def run(telum, game, work, name, events, seed, passes, first):
    """Plays `events` for `passes` passes; returns the state dumps from pass `first` on."""
    script = os.path.join(work, name + ".txt")
    with open(script, "w") as f:
        f.write("".join("%d %s\n" % e for e in sorted(events, key=lambda e: e[0])))
    folder = os.path.join(work, name)
    shutil.copytree(game, folder)
    dumps = list(range(first, passes, DUMP_EVERY))
    args = [telum, "--headless", "--no-draw", "--game-dir", folder, "--seed", str(seed),
            "--input", script, "--frames", str(passes)]
    for d in dumps:
        args += ["--dump-at", "%d:%s/d%d.json" % (d, folder, d)]
    subprocess.run(args, check=True, stdout=subprocess.DEVNULL)
    states = [(d, json.load(open("%s/d%d.json" % (folder, d)))) for d in dumps]
    shutil.rmtree(folder)
    return states


def outcome(name, states):
    """(seconds, lives lost, hit points left in %, defeated, ended) of a battle's dumps."""
    start = None
    for d, s in states:
        phase = s["battle"]["phase"]
        if start is None:
            if phase != PLAYING:
                continue
            start, lives0 = d, s["player"]["lives"]
            if s["battle"]["enemy"] != int(name.split("-")[0]):
                sys.exit("%s: the menus chose enemy %d" % (name, s["battle"]["enemy"]))
        hp = 100.0 * s["enemy"]["hp"] / s["enemy"]["hp_max"]
        lost = lives0 - s["player"]["lives"]
        seconds = (d - start) / 60.0
        if phase == GAME_OVER:
            return seconds, lives0 + 1, hp, False, True  # the last life: the game over itself
        if phase == DEFEATED:
            return seconds, lost, hp, True, True
        if seconds >= CAP_SECONDS:
            return CAP_SECONDS, lost, hp, False, True
    if start is None:
        sys.exit("%s: the battle never started" % name)
    return seconds, lost, hp, False, False


def play(telum, game, work, enemy, style, seed):
    """One battle; returns (seconds, lives lost, hit points left in %, defeated). Most battles
    end early: a short run first, the whole fight only when that one did not end."""
    name = "%d-%s-%d" % (enemy, style, seed)
    ev, confirm = menus(enemy)
    for seconds in (SHORT_SECONDS, CAP_SECONDS):
        passes = confirm + 120 + seconds * 60
        states = run(telum, game, work, name, ev + pilot_events(style, confirm, passes), seed,
                     passes, confirm)
        result = outcome(name, states)
        if result[4]:
            break
    return result[:4]


def enemy_names(game):
    names = []
    for line in open(os.path.join(game, "data", "load", "enemy.txt"), encoding="ascii"):
        path = line.strip()[len("load="):]
        for field in open(os.path.join(game, path), encoding="ascii"):
            if field.startswith("name="):
                names.append(field.strip()[len("name="):])
                break
    return names


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("telum")
    ap.add_argument("--game", default=GAME)
    ap.add_argument("--seeds", default="1,2,3")
    ap.add_argument("--pilots", default="sway,still")
    ap.add_argument("--check", action="store_true")
    ap.add_argument("--jobs", type=int, default=2)
    ap.add_argument("--only", help="boss places to play (0 is the first), e.g. 0,1")
    a = ap.parse_args()
    telum = os.path.abspath(a.telum)
    seeds = [int(s) for s in a.seeds.split(",")]
    pilots = a.pilots.split(",")
    names = enemy_names(a.game)
    with tempfile.TemporaryDirectory() as work:
        game = os.path.join(work, "game")
        fresh_game(a.game, game)
        bosses = range(len(names))
        if a.only:
            bosses = [int(e) for e in a.only.split(",")]
        runs = [(e, p, s) for e in bosses for p in pilots for s in seeds]
        with ThreadPoolExecutor(a.jobs) as pool:
            results = list(pool.map(lambda r: play(telum, game, work, *r), runs))
    table = {}
    for (e, p, s), r in zip(runs, results):
        table.setdefault((e, p), []).append(r)

    def median(e, p):
        rs = table[(e, p)]
        return (statistics.median(r[0] for r in rs), statistics.median(r[1] for r in rs),
                statistics.median(r[2] for r in rs), sum(r[3] for r in rs) * 2 > len(rs))

    head = "| boss | " + " | ".join(
        "%s: seconds | lives lost | hp left | defeated" % p for p in pilots) + " |"
    print(head)
    print("|---" * (1 + 4 * len(pilots)) + "|")
    for e, name in enumerate(names):
        if (e, pilots[0]) not in table:
            continue
        cells = []
        for p in pilots:
            sec, lost, hp, won = median(e, p)
            cells.append("%.1f | %g | %.0f %% | %s" % (sec, lost, hp, "yes" if won else "no"))
        print("| %s | %s |" % (name, " | ".join(cells)))
    if not a.check or a.only:
        return 0
    failures = []
    sway = [median(e, "sway") for e in range(len(names))]
    # a defeated boss counts as lasting the whole fight
    lasted = [CAP_SECONDS if won else sec for sec, _, _, won in sway]
    if lasted[0] < FIRST_MIN_SECONDS:
        failures.append("the first boss ends the fight in %.1f s" % lasted[0])
    if sway[0][2] >= FIRST_MAX_HP_PERCENT and not sway[0][3]:
        failures.append("the first boss keeps %.0f %% of its hit points" % sway[0][2])
    if sway[-1][3] or lasted[-1] > LAST_MAX_SECONDS:
        failures.append("the last boss lets the fighter last %.1f s" % lasted[-1])
    for e in range(1, len(names)):
        if lasted[e] > lasted[e - 1]:
            failures.append("%s lasts longer than %s" % (names[e], names[e - 1]))
    for f in failures:
        print("FAIL: " + f)
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
