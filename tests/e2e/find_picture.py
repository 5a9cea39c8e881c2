#!/usr/bin/python3

# SPDX-FileCopyrightText: 2026 The Nestorby team
#
# SPDX-License-Identifier: GPL-3.0-or-later

"""Finds where a window shows a picture, pixel for pixel.

find_picture.py WINDOW PICTURE.png

Prints the centre of the first place (left to right, top to bottom) where the window's pixels
equal the picture's opaque ones, in window coordinates, and exits 1 where the window shows it
nowhere. The picture's see-through pixels take on whatever lies under them, and are left out.
"""
import subprocess
import sys


def rgba(*command):
    """The raw RGBA bytes that an ImageMagick command writes."""
    return subprocess.run(command, check=True, capture_output=True).stdout


def size(*command):
    width, height = subprocess.run(command, check=True, capture_output=True, text=True).stdout.split()
    return int(width), int(height)


def main():
    window, picture = sys.argv[1:3]
    w, h = size("import", "-window", window, "-format", "%w %h", "info:")
    screen = rgba("import", "-window", window, "-depth", "8", "rgba:-")
    pw, ph = size("identify", "-format", "%w %h", picture)
    pixels = rgba("convert", picture, "-depth", "8", "rgba:-")
    # The picture's opaque pixels as (offset in the window's rows, colour), the rarest colour
    # first, so that most places are passed over at the first look.
    opaque = []
    for y in range(ph):
        for x in range(pw):
            i = 4 * (y * pw + x)
            if pixels[i + 3] == 255:
                opaque.append((4 * (y * w + x), pixels[i:i + 3]))
    if not opaque:
        sys.exit("the picture has no opaque pixel")
    counts = {}
    for _, colour in opaque:
        counts[colour] = counts.get(colour, 0) + 1
    opaque.sort(key=lambda p: counts[p[1]])
    for top in range(h - ph + 1):
        for left in range(w - pw + 1):
            base = 4 * (top * w + left)
            if all(screen[base + off:base + off + 3] == colour for off, colour in opaque):
                print(left + pw // 2, top + ph // 2)
                return
    sys.exit(1)


if __name__ == "__main__":
    main()
