#!/usr/bin/env python3
"""Measures the Polish forms of the shipped dictionaries.

    measure_forms.py --work DIR --forms-tool PROGRAM [--examples N]

For every lemma whose forms the cross-references hold (DIR/polish_lemmas.tsv:
nouns, adjectives, verbs, pronouns, determiners and numerals with the codes
the converter chose, and the forms it leaves out) the engine generates every
form (PROGRAM paradigms), and the script reports, for the forms exported,
the share that the spelling dictionary (hunspell-pl) accepts (of all lemmas,
and of the lemmas whose dictionary form it knows), and, for the lemmas the
Polish analyser (apertium-pol-szl) knows, the share of forms in the case
slots (verbs: the finite slots) analysed as the right lemma with the right
case and number (tense, person and number); then the share of those forms
that either confirms. The codes whose forms fail most are listed with
examples.
"""

import argparse
import collections
import os
import subprocess
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import apertium  # noqa: E402
import polish_codes  # noqa: E402
import spelling  # noqa: E402

MEASURED_KINDS = ("noun", "adj", "verb", "pron", "det", "num")


def form_family(code):
    """The kind of form a form code stands for."""
    if 1 <= code <= 52 or code in (76, 77, 78):
        return "verb forms"
    if 53 <= code <= 75:
        return "participles"
    if 91 <= code <= 99:
        return "verbal nouns"
    if code == 168:
        return "adverbs of adjectives"
    if 100 <= code <= 150:
        return "adjective forms"
    if 181 <= code <= 250:
        return "noun case forms"
    return "other forms"


def main(argv=None):
    parser = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    parser.add_argument("--work", required=True)
    parser.add_argument("--forms-tool", required=True)
    parser.add_argument("--examples", type=int, default=3)
    args = parser.parse_args(argv)
    analyser = apertium.Analyser(os.path.join(args.work, "analyses.tsv"))
    speller = spelling.Spelling(os.path.join(args.work, "spelling.tsv"))
    coder = polish_codes.PolishCoder(analyser)
    chosen = []
    left_out = {}
    with open(os.path.join(args.work, "polish_lemmas.tsv"), encoding="utf-8") as f:
        for line in f:
            lemma, code, forms = (line.rstrip("\n").split("\t") + [""])[:3]
            kind = polish_codes.code_kind(code)
            if kind in MEASURED_KINDS:
                chosen.append((lemma, kind, code))
                left_out[(lemma, code)] = {tuple(item.rsplit("=", 1)) for item in forms.split("|") if item}
    rows = sorted({(lemma, code) for lemma, _, code in chosen})
    forms = os.path.join(args.work, "measured_forms.tsv")
    listed = os.path.join(args.work, "measured_codes.tsv")
    with open(listed, "w", encoding="utf-8") as f:
        f.write("".join("%s\t%s\n" % r for r in rows))
    subprocess.run([args.forms_tool, "paradigms", listed, forms], check=True)
    paradigms = polish_codes.read_paradigms(forms)
    words = set()
    for lemma, kind, code in chosen:
        p = paradigms.get((lemma, code))
        if p:
            words.update(w for form, _, _ in p.exported() for w in form.split(" ") if w != "się")
            words.update(form for _, form in p.slots if " " not in form)
    analyser.analyse(words)
    speller.check(words)
    analyser.save()
    speller.save()

    spelled = collections.Counter()
    spelled_fail = collections.Counter()
    spell_examples = collections.defaultdict(list)
    analysed = collections.Counter()
    analysed_fail = collections.Counter()
    analyse_examples = collections.defaultdict(list)
    lemmas_known = collections.Counter()
    modelled = collections.Counter()
    modelled_fail = collections.Counter()
    families = collections.Counter()
    families_fail = collections.Counter()
    known_lemmas = collections.Counter()
    known_lemmas_fail = collections.Counter()
    either = collections.Counter()
    either_fail = collections.Counter()
    for lemma, kind, code in chosen:
        p = paradigms.get((lemma, code))
        if p is None or not p.ok:
            continue
        skipped = left_out.get((lemma, code), set())
        p.exported_text = "\x1f".join("%s=%d=%d" % e for e in p.exported() if (e[0], str(e[1])) not in skipped)
        known = speller.accepts(lemma.split(" ")[0])
        for form, form_code, _ in p.exported():
            word = form[:-4] if form.endswith(" się") else form
            family = (form_family(form_code), "proper names" if lemma[:1].isupper() else "common words",
                      "lemma known" if known else "lemma unknown")
            families[family] += 1
            if not all(speller.accepts(w) for w in word.split(" ")):
                families_fail[family] += 1
        group = "%s *%s" % (kind, code.lstrip("%<>"))
        forms = {form for form, _, _ in p.exported()}
        for form in forms:
            word = form[:-4] if form.endswith(" się") else form
            ok = all(speller.accepts(w) for w in word.split(" "))
            spelled[kind] += 1
            known_lemmas[known] += 1
            if not ok:
                known_lemmas_fail[known] += 1
                spelled_fail[kind] += 1
                spelled_fail[group] += 1
                if len(spell_examples[group]) < args.examples:
                    spell_examples[group].append("%s (%s)" % (form, lemma))
        request = polish_codes.LemmaRequest(lemma, kind)
        base = coder.analysis_base(request) if kind in ("noun", "adj", "verb") else None
        if not base:
            continue
        lemmas_known[kind] += 1
        checked = p.checked_slots(coder, base)
        for name, word, right in checked:
            either[kind] += 1
            if not right and not speller.accepts(word):
                either_fail[kind] += 1
        # Slots the analyser does not model: it gives adjectives no neuter
        # singular accusative, and lists many nouns without a plural.
        plural_known = any(right for name, _, right in checked if name.startswith("p") and kind != "verb")
        for name, word, right in checked:
            gap = (kind == "adj" and name == "nacc") or (
                kind in ("noun", "noun-plural") and name.startswith("p") and not plural_known)
            modelled[kind] += 0 if gap else 1
            if not right and not gap:
                modelled_fail[kind] += 1
            analysed[kind] += 1
            if not right:
                analysed_fail[kind] += 1
                analysed_fail[group] += 1
                if len(analyse_examples[group]) < args.examples:
                    analyse_examples[group].append("%s=%s (%s)" % (name, word, lemma))

    def share(fail, total):
        return 100.0 * (total - fail) / total if total else 0.0

    print("Spelling dictionary (hunspell-pl): forms accepted")
    total = sum(spelled.values())
    fails = sum(spelled_fail[k] for k in spelled)
    for k in MEASURED_KINDS:
        if spelled[k]:
            print("  %-12s %7d forms  %6.2f %%" % (k, spelled[k], share(spelled_fail[k], spelled[k])))
    print("  %-12s %7d forms  %6.2f %%" % ("all", total, share(fails, total)))
    print("  %-44s %7d forms  %6.2f %%" % ("of the lemmas whose dictionary form it knows", known_lemmas[True],
                                          share(known_lemmas_fail[True], known_lemmas[True])))
    print("  by kind of form, for common words whose dictionary form the spelling dictionary knows:")
    for family in sorted(families, key=lambda f: -families[f]):
        if family[1:] == ("common words", "lemma known"):
            print("  %-24s %7d forms  %6.2f %%" % (family[0], families[family],
                                                  share(families_fail[family], families[family])))
    for label, test in (("proper names (dictionary form known)", lambda f: f[1:] == ("proper names", "lemma known")),
                        ("lemmas the spelling dictionary does not know", lambda f: f[2] == "lemma unknown")):
        n = sum(v for f, v in families.items() if test(f))
        fail = sum(v for f, v in families_fail.items() if test(f))
        print("  %-44s %7d forms  %6.2f %%" % (label, n, share(fail, n)))
    print("Analyser (apertium-pol-szl): case-slot forms analysed as the right lemma, case and number")
    total = sum(analysed.values())
    fails = sum(analysed_fail[k] for k in analysed)
    for k in MEASURED_KINDS:
        if analysed[k]:
            print("  %-12s %7d forms of %6d lemmas  %6.2f %%" % (k, analysed[k], lemmas_known[k],
                                                               share(analysed_fail[k], analysed[k])))
    print("  %-12s %7d forms of %6d lemmas  %6.2f %%" % ("all", total, sum(lemmas_known.values()),
                                                       share(fails, total)))
    print("  without the slots the analyser does not model (neuter accusative of adjectives,")
    print("  plurals of nouns it lists without a plural):")
    for k in MEASURED_KINDS:
        if modelled[k]:
            print("  %-12s %7d forms  %6.2f %%" % (k, modelled[k], share(modelled_fail[k], modelled[k])))
    total = sum(modelled.values())
    print("  %-12s %7d forms  %6.2f %%" % ("all", total, share(sum(modelled_fail.values()), total)))
    print("Either (the analyser, or else the spelling dictionary): the analyser's case-slot forms confirmed")
    for k in MEASURED_KINDS:
        if either[k]:
            print("  %-12s %7d forms  %6.2f %%" % (k, either[k], share(either_fail[k], either[k])))
    total = sum(either.values())
    print("  %-12s %7d forms  %6.2f %%" % ("all", total, share(sum(either_fail.values()), total)))
    groups = [g for g in spelled_fail if "*" in g]
    print("Codes whose forms the spelling dictionary refuses most:")
    for g in sorted(groups, key=lambda g: -spelled_fail[g])[:15]:
        print("  %-14s %6d  e.g. %s" % (g, spelled_fail[g], ", ".join(spell_examples[g])))
    groups = [g for g in analysed_fail if "*" in g]
    print("Codes whose forms the analyser does not confirm most:")
    for g in sorted(groups, key=lambda g: -analysed_fail[g])[:15]:
        print("  %-14s %6d  e.g. %s" % (g, analysed_fail[g], ", ".join(analyse_examples[g])))
    return 0


if __name__ == "__main__":
    sys.exit(main())
