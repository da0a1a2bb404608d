"""The English cross-references lead every form of a phrasal verb to its
headword, and make no forms for headwords of several words that are not
phrasal verbs (a modal, "be" or "have" at the front, a noun). The Polish ones
lead every verb form of a verb that opens a headword of several words to that
headword ("mam na imię" to "mieć na imię"), its participles too, but not its
verbal nouns nor the forms of a noun that opens one."""

import argparse
import os
import subprocess
import sys

HEADWORDS = "give up\t8\nput off\t8\nwould like\t8\nbe on\t8\nnot to mention\t8\nAdam's apple\t1\ngive\t8\nbe\t8\n"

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

# form: the grammar codes of its references (the base form of "be" is not
# its present "am").
EXPECTED_CODES = {
    "be": ["31"],
    "give": ["31"],
}

POLISH_LEMMAS = "mieć\t8\t\nmama\t2\t\n"
POLISH_MAIN = "mieć_#8 have *8\nmieć na imię_#%8 be called *8\nmama_#2 mum *1\nmama miała_#%2 mum had *1\n"
POLISH_EXPECTED = {
    "mam na imię": "mieć na imię",
    "miała na imię": "mieć na imię",
    "mieliśmy na imię": "mieć na imię",
    "mam": "mieć",
    "mający na imię": "mieć na imię",
    "mając na imię": "mieć na imię",
    "mienie na imię": None,
    "mamy miała": None,
}


def check(forms_tool, vrk, language, pair, output, expected, failures):
    for form, headword in expected.items():
        out = subprocess.run([vrk, "dict", "refs", "--pair", pair, output, form], check=True,
                             capture_output=True, text=True).stdout.splitlines()
        found = [line.split("\t")[2] for line in out[2:] if line.split("\t")[0] == form]
        got = found[0] if found else None
        if got != headword:
            failures.append(f"{language} {form!r}: expected {headword!r}, got {got!r}")


def check_codes(vrk, pair, output, expected, failures):
    for form, codes in expected.items():
        out = subprocess.run([vrk, "dict", "refs", "--pair", pair, output, form], check=True,
                             capture_output=True, text=True).stdout.splitlines()
        got = [line.split("\t")[1] for line in out[2:] if line.split("\t")[0] == form]
        if got != codes:
            failures.append(f"{form!r}: expected the codes {codes}, got {got}")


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
    check(args.forms_tool, args.vrk, "en", "enpl", output, EXPECTED, failures)
    check_codes(args.vrk, "enpl", output, EXPECTED_CODES, failures)
    lemmas = os.path.join(args.work, "lemmas.tsv")
    main_source = os.path.join(args.work, "poleng.txt")
    polish = os.path.join(args.work, "pol5.so")
    with open(lemmas, "w", encoding="utf-8") as f:
        f.write(POLISH_LEMMAS)
    with open(main_source, "w", encoding="utf-8") as f:
        f.write(POLISH_MAIN)
    subprocess.run([args.forms_tool, "references", "--language", "pl", lemmas, polish, "--headwords", main_source],
                   check=True, stdout=subprocess.DEVNULL)
    check(args.forms_tool, args.vrk, "pl", "plen", polish, POLISH_EXPECTED, failures)
    for failure in failures:
        print(failure, file=sys.stderr)
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
