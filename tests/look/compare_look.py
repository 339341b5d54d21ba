#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 The Conjugaison developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""Puts a window of the Windows or the browser program beside the same window of the Linux program.

    compare_look.py compare LINUX.png OTHER.png CLIENT_HEIGHT NAME
        Compares the two client areas (the bottom CLIENT_HEIGHT rows: the menu bar above is the
        desktop's own) cell by cell, 16 by 16 pixels. What the windows fix (background colours and
        pictures, the coloured buttons, the verdicts' colour and place, the captions' fonts and
        wrapping) fills whole cells with the same colours on both; a text drawn by another
        rasteriser or a button face in the desktop's grey moves a cell's mean colour a little. A cell
        whose mean colour differs by more than MAX_CHANNEL_DIFFERENCE in a channel differs; the
        window fails when more than MAX_DIFFERING_SHARE of its cells differ, or when MAX_BLOCK or
        more differing cells touch each other (a region of its own, such as a button in another
        colour). Prints one line, and the differing cells' places on failure.
    compare_look.py dialog LINUX.png OTHER.png NAME TEXT...
        A dialog, whose size follows the desktop's own dialog font: the two must be within
        MAX_SIZE_SHARE of each other in width and height; the other, scaled to the Linux one's size,
        is then compared as above, whole; and every TEXT (the prompt, the typed line, the buttons'
        captions) must be read off each screenshot by OCR, in any case, which a face too ornate or
        too small to read fails.
    compare_look.py light SHOT.png ROWS NAME
        Passes when the colour most of the top ROWS rows (0: the whole picture) are painted in, the
        background, is light (every channel at least LIGHT), as the toolkit's own colours are.
    compare_look.py dark SHOT.png ROWS NAME
        The same, for a dark background (every channel at most DARK).
    compare_look.py menu SHOT.png MENU_HEIGHT
        Prints the horizontal centres of the menu bar's entries: the runs of columns that hold
        text, left to right.
"""
import subprocess
import sys

CELL = 16
MAX_CHANNEL_DIFFERENCE = 48
MAX_DIFFERING_SHARE = 0.03
MAX_BLOCK = 4
MAX_SIZE_SHARE = 0.06
LIGHT = 200
DARK = 100


def size_of(path):
    return tuple(int(v) for v in subprocess.run(
        ["identify", "-format", "%w %h", path], check=True, capture_output=True, text=True).stdout.split())


def load(path, size=None):
    """Width, height and RGB bytes of a picture, scaled to SIZE (width, height) when given."""
    width, height = size or size_of(path)
    scale = ["-resize", f"{width}x{height}!"] if size else []
    data = subprocess.run(["convert", path, *scale, "-depth", "8", "rgb:-"], check=True,
                          capture_output=True).stdout
    return width, height, data


def cell_means(width, height, data, top):
    """The mean colour of every whole cell of the rows from `top` down, by (column, row)."""
    means = {}
    for cy in range((height - top) // CELL):
        for cx in range(width // CELL):
            total = [0, 0, 0]
            for y in range(top + cy * CELL, top + (cy + 1) * CELL):
                row = data[(y * width + cx * CELL) * 3:(y * width + (cx + 1) * CELL) * 3]
                for c in range(3):
                    total[c] += sum(row[c::3])
            means[(cx, cy)] = [t / (CELL * CELL) for t in total]
    return means


def largest_block(cells):
    """The number of cells in the largest group of differing cells that touch (8 neighbours)."""
    left, best = set(cells), 0
    while left:
        stack, size = [left.pop()], 0
        while stack:
            x, y = stack.pop()
            size += 1
            for dx in (-1, 0, 1):
                for dy in (-1, 0, 1):
                    if (x + dx, y + dy) in left:
                        left.remove((x + dx, y + dy))
                        stack.append((x + dx, y + dy))
        best = max(best, size)
    return best


def compare(linux_path, other_path, client_height, name, scaled=False):
    lw, lh, ldata = load(linux_path)
    ow, oh, odata = load(other_path, (lw, lh) if scaled else None)
    if lw != ow or lh - client_height < 0 or oh - client_height < 0:
        print(f"FAIL {name}: the client areas differ in size: Linux {lw}x{lh}, the other {ow}x{oh}")
        return False
    linux = cell_means(lw, lh, ldata, lh - client_height)
    other = cell_means(ow, oh, odata, oh - client_height)
    differing = sorted(k for k in linux
                       if max(abs(a - b) for a, b in zip(linux[k], other[k])) > MAX_CHANNEL_DIFFERENCE)
    share = len(differing) / len(linux)
    block = largest_block(differing)
    ok = share <= MAX_DIFFERING_SHARE and block < MAX_BLOCK
    print(f"{'PASS' if ok else 'FAIL'} {name}: {len(differing)} of {len(linux)} cells differ "
          f"({share:.1%}), largest region {block} cells")
    if not ok:
        for x, y in differing:
            print(f"  cell at ({x * CELL}, {y * CELL}) of the client area: Linux "
                  f"{tuple(round(v) for v in linux[(x, y)])}, the other {tuple(round(v) for v in other[(x, y)])}")
    return ok


def read_text(path):
    """The words OCR reads off a screenshot: in black and white, four times the size, as it reads
    best. Buttons' icons and the text cursor come out as stray letters beside the words."""
    scaled = subprocess.run(["convert", path, "-colorspace", "gray", "-resize", "400%",
                             "-threshold", "60%", "png:-"], check=True, capture_output=True).stdout
    text = subprocess.run(["tesseract", "-", "-", "-l", "fra", "--psm", "11"], input=scaled,
                          check=True, capture_output=True).stdout.decode()
    return " ".join(text.split())


def dialog(linux_path, other_path, name, texts):
    (lw, lh), (ow, oh) = size_of(linux_path), size_of(other_path)
    if abs(ow - lw) > lw * MAX_SIZE_SHARE or abs(oh - lh) > lh * MAX_SIZE_SHARE:
        print(f"FAIL {name}: the sizes differ too much: Linux {lw}x{lh}, the other {ow}x{oh}")
        return False
    ok = compare(linux_path, other_path, lh, f"{name} (the other {ow}x{oh} scaled to {lw}x{lh})", True)
    for label, path in (("Linux", linux_path), ("the other", other_path)):
        read = read_text(path)
        missing = [t for t in texts if " ".join(t.split()).casefold() not in read.casefold()]
        print(f"{'FAIL' if missing else 'PASS'} {name}: {label} reads \"{read}\"")
        if missing:
            print(f"  not read: {missing}")
            ok = False
    return ok


def background(path, rows, name, wanted):
    width, height, data = load(path)
    rows = rows or height
    pixels = [bytes(data[i:i + 3]) for i in range(0, width * rows * 3, 3)]
    colour = max(set(pixels), key=pixels.count)
    ok = min(colour) >= LIGHT if wanted == "light" else max(colour) <= DARK
    print(f"{'PASS' if ok else 'FAIL'} {name}: its background is {tuple(colour)}"
          f"{'' if ok else ', not ' + wanted}")
    return ok


def menu_entries(path, menu_height):
    width, _, data = load(path)
    strip = [bytes(data[i:i + 3]) for i in range(0, width * menu_height * 3, 3)]
    background = max(set(strip), key=strip.count)  # the bar's own colour

    def inked(x):
        for y in range(menu_height):
            p = data[(y * width + x) * 3:(y * width + x) * 3 + 3]
            if max(abs(a - b) for a, b in zip(p, background)) > 96:
                return True
        return False

    runs, start, gap = [], None, 0
    for x in range(width):
        if inked(x):
            if start is None:
                start = x
            gap, end = 0, x
        elif start is not None:
            gap += 1
            if gap > 8:  # wider than the space between two words of one entry
                runs.append((start + end) // 2)
                start = None
    if start is not None:
        runs.append((start + end) // 2)
    print(" ".join(str(r) for r in runs))
    return True


if __name__ == "__main__":
    if len(sys.argv) == 5 and sys.argv[1] in ("light", "dark"):
        sys.exit(0 if background(sys.argv[2], int(sys.argv[3]), sys.argv[4], sys.argv[1]) else 1)
    if len(sys.argv) == 6 and sys.argv[1] == "compare":
        sys.exit(0 if compare(sys.argv[2], sys.argv[3], int(sys.argv[4]), sys.argv[5]) else 1)
    if len(sys.argv) >= 5 and sys.argv[1] == "dialog":
        sys.exit(0 if dialog(sys.argv[2], sys.argv[3], sys.argv[4], sys.argv[5:]) else 1)
    if len(sys.argv) == 4 and sys.argv[1] == "menu":
        sys.exit(0 if menu_entries(sys.argv[2], int(sys.argv[3])) else 1)
    sys.exit(__doc__)
