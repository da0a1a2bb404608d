#!/usr/bin/env python3
"""Measures how many words of a Polish text the Polish-English look-up finds.

    measure_coverage.py --vrk PROGRAM --folder DIR --text FILE [--jobs N] [--missing N]

Every distinct word of the text (a run of letters, hyphens inside) is looked
up once through the shipped dictionary set of DIR as a translation looks a
token up (`vrk word --pair plen --folder DIR TOKEN`); a word counts as found
when the look-up gives it a meaning and does not mark it as missing from the
dictionaries. The script prints the number of word tokens, the share found
and the most frequent words not found.
"""

import argparse
import collections
import concurrent.futures
import os
import re
import subprocess
import sys
import tempfile

WORD = re.compile(r"[^\W\d_]+(?:-[^\W\d_]+)*")


def found(vrk, folder, token, env):
    """Whether the look-up finds every word the token becomes."""
    out = subprocess.run([vrk, "word", "--pair", "plen", "--folder", folder, token], capture_output=True,
                         text=True, env=env, check=True).stdout
    words = out.split("\nword ")[1:]
    return bool(words) and all("\nnot-in-dictionary=0\n" in w and "\nmeaning 0:" in w for w in words)


def main(argv=None):
    parser = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    parser.add_argument("--vrk", required=True, help="the engine driver")
    parser.add_argument("--folder", required=True, help="the folder of the shipped dictionaries")
    parser.add_argument("--text", required=True, help="a Polish text, UTF-8")
    parser.add_argument("--jobs", type=int, default=os.cpu_count() or 4)
    parser.add_argument("--missing", type=int, default=40, help="how many words not found to list")
    args = parser.parse_args(argv)
    with open(args.text, encoding="utf-8") as f:
        tokens = WORD.findall(f.read())
    counts = collections.Counter(tokens)
    with tempfile.TemporaryDirectory() as registry:
        env = dict(os.environ, VRK_REGISTRY_DIR=registry)
        with concurrent.futures.ThreadPoolExecutor(args.jobs) as pool:
            answers = dict(zip(counts, pool.map(lambda t: found(args.vrk, args.folder, t, env), counts)))
    hits = sum(n for t, n in counts.items() if answers[t])
    print("word tokens %d (%d distinct)" % (len(tokens), len(counts)))
    print("found %d (%.1f %%), distinct found %d (%.1f %%)" % (
        hits, 100.0 * hits / len(tokens), sum(1 for t in counts if answers[t]),
        100.0 * sum(1 for t in counts if answers[t]) / len(counts)))
    missing = [(n, t) for t, n in counts.items() if not answers[t]]
    missing.sort(key=lambda x: (-x[0], x[1]))
    print("not found, most frequent first:")
    print("  " + ", ".join("%s %d" % (t, n) for n, t in missing[:args.missing]))
    return 0


if __name__ == "__main__":
    sys.exit(main())
