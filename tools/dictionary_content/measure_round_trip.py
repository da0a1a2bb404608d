#!/usr/bin/env python3
"""Measures the sense order of the shipped main dictionaries.

    measure_round_trip.py --work DIR [--count N]

For the N (2,000) most common headwords of each direction, the share whose
first rendering's own first rendering (in the other direction's dictionary)
leads back to the headword. English headwords are ranked by how often
WordNet's sense-tagged corpus uses them as nouns and verbs; Polish headwords
by the same counts of the English headwords that give them as renderings,
each count divided by the rendering's place (1 for the first)."""

import argparse
import collections
import os
import re
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import freedict  # noqa: E402
import wordnet  # noqa: E402


def renderings(path):
    """headword -> the plain texts of its renderings, first sub-record first
    (a variant "<...>" left out); the sub-records of a Polish verb marked
    "*r" (reflexive) stand under "verb się"."""
    out = {}
    with open(path, encoding="utf-8") as f:
        for line in f:
            head, _, body = line.rstrip("\n").partition("_")
            body = body.split(" \u00d7")[0]
            texts, reflexive = [], []
            for piece in body.split("#"):
                piece = piece.strip()
                if not piece or " " not in piece:
                    continue  # an empty piece or a lone code
                code, _, rest = piece.partition(" ")
                for m in freedict.split_outside_brackets(rest):
                    t = re.sub(r"<[^<>]*>|\([^()]*\)|[+*$]\S*", " ", m)
                    t = " ".join(t.split())
                    if t:
                        (reflexive if code == "*r" else texts).append(t)
            if texts:
                out.setdefault(head, texts)
            if reflexive:
                out.setdefault(head + " się", reflexive)
    return out


def share(heads, forward, backward):
    back = sum(1 for h in heads if backward.get(forward[h][0], [None])[0] == h)
    return back, len(heads)


def main(argv=None):
    parser = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    parser.add_argument("--work", required=True)
    parser.add_argument("--count", type=int, default=2000)
    args = parser.parse_args(argv)
    engpol = renderings(os.path.join(args.work, "engpol.txt"))
    poleng = renderings(os.path.join(args.work, "poleng.txt"))
    net = wordnet.WordNet()
    english_frequency = {h: net.word_count("n", h) + net.word_count("v", h)
                         for h in engpol if re.fullmatch(r"[a-z]+", h)}
    english = sorted(english_frequency, key=lambda h: (-english_frequency[h], h))[:args.count]
    polish_frequency = collections.Counter()
    for h, count in english_frequency.items():
        for place, text in enumerate(engpol[h], 1):
            if text in poleng:
                polish_frequency[text] += count / place
    polish = sorted(polish_frequency, key=lambda h: (-polish_frequency[h], h))[:args.count]
    for name, heads, forward, backward in (("en-pl", english, engpol, poleng), ("pl-en", polish, poleng, engpol)):
        back, total = share(heads, forward, backward)
        print("%s: %d of the %d most common headwords lead back (%.1f %%)" % (name, back, total,
                                                                          100.0 * back / max(total, 1)))
    return 0


if __name__ == "__main__":
    sys.exit(main())
