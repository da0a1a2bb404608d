"""The word categories of the shipped category dictionaries (eng5.skt and
pol5.skt): the hand-made core of the closed lists (data/core/categories-en.txt
and categories-pl.txt), the semantic classes of English nouns from WordNet's
hypernyms, the countries, languages and currencies of iso-codes with their
Polish names, the first names of the Polish-English dictionary with their
English equivalents, the Polish verbs that the English-Polish renderings
give a governed case, and the Polish classes as the Polish renderings of the
English members. One line per category: key, "=", values separated by ","."""

import collections
import os
import re

import isocodes
import wordnet

# English classes from WordNet: key, the (lemma, sense) roots, the least tag
# count of a member's sense, the roots left out.
WORDNET_CLASSES = [
    ("animal$", [("animal", 1)], 1, []),
    ("human$", [("person", 1)], 1, []),
    ("profession$", [("worker", 1), ("professional", 1), ("skilled_worker", 1)], 1, []),
    ("measure$", [("unit_of_measurement", 1)], 1, [("monetary_unit", 1), ("time_unit", 1)]),
    ("distance$", [("linear_unit", 1)], 0, []),
    ("currency$", [("monetary_unit", 1)], 1, []),
    ("time$", [("time_unit", 1)], 1, []),
]
# Polish classes made of the Polish renderings of an English class.
RENDERED_CLASSES = [("humanperson$", "human$"), ("profession$", "profession$"), ("animal$", "animal$"),
                    ("measure$", "measure$"), ("distance$", "distance$"), ("currency$", "currency$"),
                    ("czas$", "time$")]
# The governed cases whose verbs form the Polish government classes.
GOVERNMENT_CLASSES = {"2": "zzzverbacasus2$", "3": "zzzverbacasus3$", "5": "zzzverbacasus5$"}
_SYNTAX = re.compile(r"[,=$#;_*+<>{}\[\]|×\t]")


def read_core(path):
    """The core categories of a file: key -> values, in file order."""
    out = collections.OrderedDict()
    if not os.path.exists(path):
        return out
    with open(path, encoding="utf-8") as f:
        for line in f:
            line = line.strip()
            if not line or line.startswith("#"):
                continue
            key, sep, values = line.partition("=")
            if not sep or not key.endswith("$"):
                raise SystemExit("%s: not a category line: %s" % (path, line))
            out.setdefault(key, []).extend(v.strip() for v in values.split(",") if v.strip())
    return out


class Categories:
    """Categories being collected: key -> values in order, each once."""

    def __init__(self, core):
        self.values = collections.OrderedDict()
        for key, values in core.items():
            self.add(key, values)

    def add(self, key, values):
        own = self.values.setdefault(key, [])
        seen = set(own)
        for v in values:
            if v and v not in seen and (v.endswith("$") or not _SYNTAX.search(v)) and engine_text(v):
                own.append(v)
                seen.add(v)

    def get(self, key):
        return self.values.get(key, [])

    def lines(self):
        return ["%s=%s" % (k, ",".join(v)) for k, v in self.values.items() if v]


def engine_text(text):
    try:
        text.encode("cp1250")
        return True
    except UnicodeEncodeError:
        return False


def first_noun_rendering(converter, english):
    """The Polish noun that the English-Polish dictionary gives first for an
    English noun among the renderings the Polish-English dictionary confirms:
    a single coded word, or None."""
    article = converter.engpol.get(english)
    if article is None:
        return None
    for s in article.subrecords:
        if s.pos != "N":
            continue
        for m in s.meanings:
            if m.confirmed and m.words and len(m.words) == 1 and m.words[0][1] in ("noun", "noun-plural"):
                return m.words[0][0]
        return None
    return None


def first_names(converter):
    """(Polish male names, Polish female names, English male names, English
    female names) of the Polish-English dictionary's first names."""
    out = {"male": ([], []), "female": ([], [])}
    for a in converter.names.values():
        gender = getattr(a, "gender", None)
        if gender not in out or " " in a.headword:
            continue
        out[gender][0].append(a.headword)
        for s in a.subrecords:
            out[gender][1].extend(m.text for m in s.meanings if m.text[:1].isupper() and " " not in m.text)
    return out["male"][0], out["female"][0], out["male"][1], out["female"][1]


def governing_verbs(converter):
    """Polish verbs by the case that an English-Polish rendering has them
    govern without a preposition ("komuś" - 3)."""
    out = collections.defaultdict(list)
    for a in converter.engpol.values():
        for s in a.subrecords:
            if s.pos != "V":
                continue
            for m in s.meanings:
                for g in m.government:
                    if g in GOVERNMENT_CLASSES and m.words and m.words[0][1] == "verb":
                        verb = m.words[0][0]
                        if len(m.words) > 1 and m.words[1][0] == "się":
                            verb += " się"
                        out[g].append(verb)
    return out


def category_lines(converter, here, core_dir):
    """The English and the Polish category lines."""
    english = Categories(read_core(os.path.join(core_dir or "", "categories-en.txt")))
    polish = Categories(read_core(os.path.join(core_dir or "", "categories-pl.txt")))
    net = wordnet.WordNet()
    for key, roots, least, exclude in WORDNET_CLASSES:
        members = net.members("n", roots, least, exclude)
        english.add(key, sorted((w for w in members if w.islower() and len(w) > 2), key=lambda w: -members[w]))
    if isocodes.available():
        countries = isocodes.names("countries", "pl")
        english.add("country$", [e for e, _ in countries])
        polish.add("country$", [p for _, p in countries])
        languages = isocodes.names("languages", "pl")
        english.add("language$", [e for e, _ in languages if " " not in e and "(" not in e])
        polish.add("language$", [p for _, p in languages if " " not in p and p.islower()])
        currencies = isocodes.names("currencies", "pl")
        english.add("currency$", [e.split()[-1].lower() for e, _ in currencies])
        polish.add("currency$", [p.split()[0].lower() for _, p in currencies])
    male, female, male_en, female_en = first_names(converter)
    polish.add("malename$", male)
    polish.add("femalename$", female)
    polish.add("name$", ["malename$", "femalename$"])
    english.add("malename$", male_en)
    english.add("femalename$", female_en)
    english.add("name$", ["malename$", "femalename$"])
    for case, verbs in sorted(governing_verbs(converter).items()):
        polish.add(GOVERNMENT_CLASSES[case], verbs)
    for key, source in RENDERED_CLASSES:
        rendered = (first_noun_rendering(converter, w) for w in english.get(source) if not w.endswith("$"))
        polish.add(key, [p for p in rendered if p and p.islower()])
    return english.lines(), polish.lines()
