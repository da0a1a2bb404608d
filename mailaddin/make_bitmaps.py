#!/usr/bin/env python3
"""Writes the mail toolbar's three 16 x 16 button bitmaps (24-bit BMP).

make_bitmaps.py FOLDER: quxo_translate1.bmp (an arrow to the right),
quxo_translate2.bmp (an arrow to the left) and quxo_options.bmp (a square).
"""
import struct
import sys
from pathlib import Path

SIZE = 16


def arrow_right(x, y):
    return (7 <= y <= 8 and 2 <= x <= 11) or (abs(y - 7.5) <= 13 - x and 10 <= x <= 13)


def arrow_left(x, y):
    return arrow_right(SIZE - 1 - x, y)


def square(x, y):
    return 3 <= x <= 12 and 3 <= y <= 12 and not (5 <= x <= 10 and 5 <= y <= 10)


def bitmap(shape, colour):
    row_size = SIZE * 3 + (-SIZE * 3) % 4
    pixels = bytearray()
    for y in reversed(range(SIZE)):  # bottom row first
        row = bytearray()
        for x in range(SIZE):
            row += bytes(colour if shape(x, y) else (255, 255, 255))
        pixels += row + bytes(row_size - len(row))
    header = struct.pack("<2sIHHI", b"BM", 54 + len(pixels), 0, 0, 54)
    info = struct.pack("<IiiHHIIiiII", 40, SIZE, SIZE, 1, 24, 0, len(pixels), 2835, 2835, 0, 0)
    return header + info + pixels


def main():
    folder = Path(sys.argv[1])
    folder.mkdir(parents=True, exist_ok=True)
    # Colours in the file's blue, green, red order.
    for name, shape, colour in (("quxo_translate1.bmp", arrow_right, (160, 90, 20)),
                                ("quxo_translate2.bmp", arrow_left, (20, 120, 40)),
                                ("quxo_options.bmp", square, (90, 90, 90))):
        (folder / name).write_bytes(bitmap(shape, colour))


if __name__ == "__main__":
    main()
