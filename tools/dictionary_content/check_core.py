#!/usr/bin/env python3
"""Checks the codes of the hand-made core.

    check_core.py --core DIR --forms-tool PROGRAM --work DIR

Every Polish word that the core codes ("pies *10" in engpol.txt, the
headwords of poleng.txt) must be one the engine's module knows, and the
spelling dictionary must accept the main form of each of its case slots
(verbs: finite slots), but for the forms listed in core_unchecked_forms.txt.
Prints every refused form and exits with 1 when there is one.
"""

import argparse
import os
import subprocess
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import convert_dictionaries  # noqa: E402
import polish_codes  # noqa: E402
import spelling  # noqa: E402

HERE = os.path.dirname(os.path.abspath(__file__))


def main(argv=None):
    parser = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    parser.add_argument("--core", required=True)
    parser.add_argument("--forms-tool", required=True)
    parser.add_argument("--work", required=True)
    args = parser.parse_args(argv)
    os.makedirs(args.work, exist_ok=True)
    codes = convert_dictionaries.core_polish_codes(
        convert_dictionaries.read_core(os.path.join(args.core, "engpol.txt")),
        convert_dictionaries.read_core(os.path.join(args.core, "poleng.txt")))
    rows = sorted({(w, c) for w, cs in codes.items() for c in cs
                   if polish_codes.code_kind(c) in ("noun", "verb", "adj", "det", "pron", "num")})
    listed = os.path.join(args.work, "core_codes.tsv")
    forms = os.path.join(args.work, "core_forms.tsv")
    with open(listed, "w", encoding="utf-8") as f:
        f.write("".join("%s\t%s\n" % r for r in rows))
    subprocess.run([args.forms_tool, "paradigms", listed, forms], check=True)
    with open(os.path.join(HERE, "core_unchecked_forms.txt"), encoding="utf-8") as f:
        unchecked = {line.split("#")[0].strip() for line in f} - {""}
    paradigms = polish_codes.read_paradigms(forms)
    speller = spelling.Spelling(os.path.join(args.work, "spelling.tsv"))
    words = {w for p in paradigms.values() for _, form, _ in p.slot_table() for w in form.split(" ")}
    speller.check(words)
    speller.save()
    bad = 0
    for (word, code), p in sorted(paradigms.items()):
        if not p.ok:
            print("%s *%s: the module does not know the code" % (word, code))
            bad += 1
            continue
        refused = [(name, form) for name, form, _ in p.slot_table() if form not in unchecked
                   and not all(speller.accepts(w) for w in form.split(" ") if w != "się")]
        if refused:
            bad += 1
            print("%s *%s: %s" % (word, code, ", ".join("%s=%s" % r for r in refused)))
    print("%d core codes checked, %d with refused forms" % (len(paradigms), bad))
    return 1 if bad else 0


if __name__ == "__main__":
    sys.exit(main())
