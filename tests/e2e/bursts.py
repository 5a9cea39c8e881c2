#!/usr/bin/env python3

# SPDX-FileCopyrightText: 2026 The Nestorby team
#
# SPDX-License-Identifier: GPL-3.0-or-later

"""Finds sounds in a recording of a sound server's output.

Recordings and references are raw signed 16-bit mono at one rate (16000 Hz unless --rate).

  bursts.py bursts REC             one line per sound: start and length in seconds
  bursts.py length REF             the length of a reference sound, measured as bursts measures
  bursts.py alone REC REF AT       how closely the sound at about AT seconds matches REF playing
                                   alone over its first SPAN seconds (1.0: nothing else mixed in)
"""
import argparse
import array
import math
import operator
import sys

FRAME = 0.01     # seconds per loudness frame
ON = 0.004       # a frame louder than this (fraction of full scale, RMS) holds sound
MERGE = 0.3      # quieter stretches shorter than this belong to the sound around them (a
                 # busy machine may drop a few buffers of a recording)
SHORTEST = 0.02  # shorter blips are not sounds


def load(path):
    samples = array.array("h")
    with open(path, "rb") as f:
        samples.frombytes(f.read())
    if sys.byteorder == "big":
        samples.byteswap()
    return samples


def loud_frames(samples, rate):
    n = max(1, int(rate * FRAME))
    out = []
    for i in range(0, len(samples) - n + 1, n):
        chunk = samples[i:i + n]
        out.append(math.sqrt(sum(map(operator.mul, chunk, chunk)) / n) / 32768.0 > ON)
    return out


def bursts(samples, rate):
    """(start, length) in seconds of every sound."""
    found = []
    start = last = None
    for i, loud in enumerate(loud_frames(samples, rate)):
        if not loud:
            continue
        if start is not None and (i - last - 1) * FRAME < MERGE:
            last = i
            continue
        if start is not None:
            found.append((start, last))
        start = last = i
    if start is not None:
        found.append((start, last))
    return [(a * FRAME, (b - a + 1) * FRAME) for a, b in found if (b - a + 1) * FRAME >= SHORTEST]


def correlation(a, b):
    ab = sum(map(operator.mul, a, b))
    aa = sum(map(operator.mul, a, a))
    bb = sum(map(operator.mul, b, b))
    return ab / math.sqrt(aa * bb) if aa and bb else 0.0


def alone(rec, ref, rate, at, span, search=0.25):
    """Best match of REF's first SPAN seconds near AT in REC, aligned to the sample."""
    n = min(len(ref), int(span * rate))
    head = ref[:n]
    # Coarse: every 4th sample of the whole window; then to the sample around the best.
    lo = max(0, int((at - search) * rate))
    hi = min(len(rec) - n, int((at + search) * rate))
    best, where = -1.0, lo
    for step, first, last in ((4, lo, hi), (1, None, None)):
        if first is None:
            first, last = max(0, where - 8), min(len(rec) - n, where + 8)
        for i in range(first, last + 1, step):
            c = correlation(rec[i:i + n:2], head[::2]) if step > 1 else correlation(rec[i:i + n], head)
            if c > best:
                best, where = c, i
    return best, where / rate


def main():
    p = argparse.ArgumentParser()
    p.add_argument("what", choices=["bursts", "length", "alone"])
    p.add_argument("files", nargs="+")
    p.add_argument("--rate", type=int, default=16000)
    p.add_argument("--span", type=float, default=10.0)
    a = p.parse_args()
    if a.what == "bursts":
        for start, length in bursts(load(a.files[0]), a.rate):
            print(f"{start:.3f} {length:.3f}")
    elif a.what == "length":
        found = bursts(load(a.files[0]), a.rate)
        print(f"{found[-1][0] + found[-1][1] - found[0][0]:.3f}" if found else "0")
    else:
        score, where = alone(load(a.files[0]), load(a.files[1]), a.rate, float(a.files[2]), a.span)
        print(f"{score:.3f} {where:.3f}")


if __name__ == "__main__":
    main()
