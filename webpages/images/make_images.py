#!/usr/bin/env python3
"""Draws the web-page translator's toolbar images (24 x 24 PNG) into this
folder: a flag per language, a pair as its source flag over its target flag,
and the stop image. Run it again after changing a picture here."""
import os
import struct
import zlib

SIZE = 24
BORDER = (60, 60, 60, 255)
COLOURS = {
    'white': (255, 255, 255, 255), 'red': (212, 33, 61, 255), 'blue': (0, 56, 168, 255),
    'black': (20, 20, 20, 255), 'gold': (255, 206, 0, 255), 'green': (0, 140, 69, 255),
    'yellow': (255, 196, 0, 255), 'navy': (1, 33, 105, 255), 'rublue': (0, 57, 166, 255),
    'hugreen': (67, 111, 77, 255), 'hured': (205, 42, 62, 255),
}


def stripes(colours, weights, vertical):
    total = sum(weights)

    def paint(x, y, w, h):
        position = (x / w if vertical else y / h) * total
        edge = 0
        for colour, weight in zip(colours, weights):
            edge += weight
            if position < edge:
                return COLOURS[colour]
        return COLOURS[colours[-1]]
    return paint


def union(x, y, w, h):
    # A blue field, the white saltire, the white-edged red cross (the red
    # saltire is too fine for the size).
    u, v = (x + 0.5) / w, (y + 0.5) / h
    cross_x, cross_y = abs(u - 0.5), abs(v - 0.5)
    if cross_x < 0.09 or cross_y < 0.13:
        return COLOURS['red']
    if cross_x < 0.16 or cross_y < 0.23:
        return COLOURS['white']
    d1, d2 = abs(u - v), abs(u - (1 - v))
    if min(d1, d2) < 0.12:
        return COLOURS['white']
    return COLOURS['navy']


FLAGS = {
    'pl': stripes(['white', 'red'], [1, 1], False),
    'en': union,
    'de': stripes(['black', 'red', 'gold'], [1, 1, 1], False),
    'fr': stripes(['blue', 'white', 'red'], [1, 1, 1], True),
    'it': stripes(['green', 'white', 'red'], [1, 1, 1], True),
    'es': stripes(['red', 'yellow', 'red'], [1, 2, 1], False),
    'ru': stripes(['white', 'rublue', 'red'], [1, 1, 1], False),
    'hu': stripes(['hured', 'white', 'hugreen'], [1, 1, 1], False),
}


def blank():
    return [[(0, 0, 0, 0)] * SIZE for _ in range(SIZE)]


def flag(image, language, left, top, w, h):
    paint = FLAGS[language]
    for y in range(h):
        for x in range(w):
            edge = x in (0, w - 1) or y in (0, h - 1)
            image[top + y][left + x] = BORDER if edge else paint(x - 1, y - 1, w - 2, h - 2)


def stop():
    image = blank()
    for y in range(4, 20):
        for x in range(4, 20):
            edge = x in (4, 19) or y in (4, 19)
            image[y][x] = (140, 0, 0, 255) if edge else (220, 30, 30, 255)
    return image


def write_png(path, image):
    raw = b''.join(b'\x00' + b''.join(struct.pack('4B', *pixel) for pixel in row) for row in image)

    def chunk(kind, data):
        return struct.pack('>I', len(data)) + kind + data + struct.pack('>I', zlib.crc32(kind + data) & 0xffffffff)
    header = struct.pack('>IIBBBBB', SIZE, SIZE, 8, 6, 0, 0, 0)
    with open(path, 'wb') as out:
        out.write(b'\x89PNG\r\n\x1a\n' + chunk(b'IHDR', header) + chunk(b'IDAT', zlib.compress(raw, 9)) +
                  chunk(b'IEND', b''))


def main():
    folder = os.path.dirname(os.path.abspath(__file__))
    for language in ['pl', 'en', 'de', 'fr', 'it', 'es', 'ru']:
        image = blank()
        flag(image, language, 1, 4, 22, 16)
        write_png(os.path.join(folder, language + '.png'), image)
    pairs = [('pl', 'en'), ('pl', 'fr'), ('pl', 'de'), ('pl', 'it'), ('pl', 'es'), ('pl', 'ru'), ('en', 'pl'),
             ('en', 'de'), ('en', 'hu'), ('fr', 'pl'), ('de', 'pl'), ('de', 'en'), ('it', 'pl'), ('es', 'pl'),
             ('ru', 'pl'), ('hu', 'en')]
    for source, target in pairs:
        image = blank()
        flag(image, source, 0, 1, 17, 12)
        flag(image, target, 7, 11, 17, 12)
        write_png(os.path.join(folder, source + '-' + target + '.png'), image)
    write_png(os.path.join(folder, 'stop.png'), stop())


if __name__ == '__main__':
    main()
