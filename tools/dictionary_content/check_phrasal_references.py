"""The English cross-references lead every form of a phrasal verb to its
headword, and make no forms for headwords of several words that are not
phrasal verbs (a modal, "be" or "have" at the front, a noun)."""

import argparse
import os
import subprocess
import sys

HEADWORDS = "give up\t8\nput off\t8\nwould like\t8\nbe on\t8\nnot to mention\t8\nAdam's apple\t1\ngive\t8\n"

# form: the headword its reference leads to, or None for no reference.
EXPECTED = {
    "give up": "give up",
    "gives up": "give up",
    "gave up": "give up",
    "given up": "give up",
    "giving up": "give up",
    "puts off": "put off",
    "putting off": "put off",
    "gives": "give",
    "would like": None,
    "woulds like": None,
    "is on": None,
    "not to mentions": None,
    "Adam's apple": None,
}


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--forms-tool", required=True)
    parser.add_argument("--vrk", required=True)
    parser.add_argument("--work", required=True)
    args = parser.parse_args()
    os.makedirs(args.work, exist_ok=True)
    source = os.path.join(args.work, "headwords.tsv")
    output = os.path.join(args.work, "eng5.so")
    with open(source, "w", encoding="utf-8") as f:
        f.write(HEADWORDS)
    subprocess.run([args.forms_tool, "references", "--language", "en", source, output], check=True,
                   stdout=subprocess.DEVNULL)
    failures = []
    for form, headword in EXPECTED.items():
        out = subprocess.run([args.vrk, "dict", "refs", "--pair", "enpl", output, form], check=True,
                             capture_output=True, text=True).stdout.splitlines()
        found = [line.split("\t")[2] for line in out[2:] if line.split("\t")[0] == form]
        got = found[0] if found else None
        if got != headword:
            failures.append(f"{form!r}: expected {headword!r}, got {got!r}")
    for failure in failures:
        print(failure, file=sys.stderr)
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
