#!/usr/bin/env python3
"""Checks that every tune of a game folder's music list loops without a seam.

The loop position of data/load/bgm.txt must fall on a whole sample of the WAV, and the step from
the tune's last sample to the sample at the loop position must be no larger than the steps
between neighbouring samples inside the tune (its 95th percentile): a click would stand out.
Usage: loop_check.py GAME_DIR
"""
import struct
import sys
import wave


def main(game):
    lines = open(game + "/data/load/bgm.txt", encoding="cp932").read().split("\n")
    failures = 0
    for i in range(0, len(lines) - 1, 2):
        if not lines[i].startswith("name="):
            continue
        name = lines[i][len("name="):]
        ms, path = lines[i + 1][len("load="):].split(",", 1)
        with wave.open(game + "/" + path.replace("\\", "/")) as w:
            rate, channels, frames = w.getframerate(), w.getnchannels(), w.getnframes()
            if w.getsampwidth() != 2:
                print(f"{name}: not 16-bit")
                failures += 1
                continue
            samples = struct.unpack(f"<{frames * channels}h", w.readframes(frames))[::channels]
        loop = int(ms) * rate // 1000
        if int(ms) * rate % 1000 != 0 or not 0 <= loop < frames:
            print(f"{name}: loop position {ms} ms is not a sample of the tune")
            failures += 1
            continue
        steps = sorted(abs(samples[k + 1] - samples[k]) for k in range(frames - 1))
        ordinary = steps[int(len(steps) * 0.95)]
        seam = abs(samples[loop] - samples[-1])
        print(f"{name}: {frames / rate:.1f} s, loop at {ms} ms, seam step {seam}, ordinary step {ordinary}")
        if seam > ordinary:
            failures += 1
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1]))
