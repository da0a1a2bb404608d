#!/usr/bin/env python3
"""Converts the open English-Polish and Polish-English dictionaries into the
source lines of the shipped main dictionaries.

    convert_dictionaries.py --work DIR --forms-tool PROGRAM [--core DIR]

parses the sources, writes DIR/candidates.tsv (every Polish lemma that needs
a code with each candidate code), has the engine generate their forms
(PROGRAM paradigms, into DIR/forms.tsv), chooses the codes and writes
DIR/engpol.txt and DIR/poleng.txt (UTF-8 main-dictionary lines),
DIR/polish_lemmas.tsv and DIR/english_headwords.tsv (the coded lemmas whose
forms go into the cross-references), DIR/codes.tsv (how every code was
chosen) and DIR/summary.txt. The analyses, the spelling answers and the
generated forms are cached in DIR, so a rebuild asks only about what is new.

Sources: the Debian packages dict-freedict-eng-pol and dict-freedict-pol-eng
(dictd files), the Polish analyser of apertium-pol-szl and the spelling
dictionary of hunspell-pl; the hand-made core lines in data/core override
and complete them. Python 3 standard library only.
"""

import argparse
import collections
import functools
import hashlib
import os
import re
import subprocess
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import apertium  # noqa: E402
import categories  # noqa: E402
import collocations  # noqa: E402
import freedict  # noqa: E402
import polish_codes  # noqa: E402
import spelling  # noqa: E402
import wordnet  # noqa: E402

DICTD = "/usr/share/dictd"
ENG_POL = ("freedict-eng-pol.index", "freedict-eng-pol.dict.dz")
POL_ENG = ("freedict-pol-eng.index", "freedict-pol-eng.dict.dz")
HERE = os.path.dirname(os.path.abspath(__file__))

# English sub-record codes by the English-Polish part of speech.
ENGLISH_CODE = {"N": "1", "V": "8", "V Mod": "8", "V Refl": "8", "Adj": "4", "Adv": "5", "Prep": "51",
                "Conj": "52", "Pron": "50", "Det": "56", "Num": "55", "Inter": "53", "Interj": "53", "": ""}
# The Polish-English parts of speech, as the kinds of the Polish coder.
POLISH_KIND = {"n": "noun", "pn": "noun", "adj": "adj", "v": "verb", "modal": "verb", "adv": "adv",
               "preposition": "prep", "conjunction": "conj", "interjection": "interj", "particle": "part",
               "pronoun": "pron", "personalPronoun": "pron", "indefinitePronoun": "pron",
               "interrogativePronoun": "pron", "possessiveAdjective": "det", "numeral": "num",
               "cardinalNumeral": "num", "indefiniteCardinalNumeral": "num", "collective": "num",
               "numeralFraction": "num", "participleAdjective": "adj", "idiom": "idiom", "proverb": "idiom"}
# English codes of the renderings of a Polish headword, by its kind.
ENGLISH_CODE_OF_KIND = {"noun": "1", "verb": "8", "adj": "4", "adv": "5", "prep": "51", "conj": "52",
                        "pron": "50", "det": "56", "num": "55", "interj": "53", "part": "54", "idiom": ""}
# The English part of speech a Polish kind stands for (for inverted entries).
ENGLISH_POS_OF_KIND = {"noun": "N", "verb": "V", "adj": "Adj", "adv": "Adv"}
POLISH_KIND_OF_ENGLISH = {"N": "noun", "V": "verb", "Adj": "adj", "Adv": "adv", "Prep": "prep", "Conj": "conj",
                          "Pron": "pron", "Det": "det", "Num": "num", "Inter": "interj", "Interj": "interj",
                          "V Mod": "verb", "V Refl": "verb"}

# The kinds of Polish words whose forms the cross-references hold.
INFLECTED_KINDS = ("noun", "noun-plural", "verb", "adj", "pron", "det", "num")
# The kinds of words without inflection: their headword is their only form.
UNINFLECTED_KINDS = ("adv", "prep", "conj", "interj", "part")
# The Polish kind of a rendering by the code of its English sub-record.
POLISH_KIND_OF_ENGLISH_CODE = {"1": "noun", "8": "verb", "4": "adj", "5": "adv", "50": "pron", "51": "prep",
                               "52": "conj", "53": "interj", "55": "num", "56": "det"}
# A rendering that can stand as a Polish headword: words of letters (a hyphen
# inside), blank-separated.
# An English rendering that can stand as a headword: up to four words of
# small letters (a hyphen inside).
_ENGLISH_INVERTIBLE = re.compile(r"[a-z]+(?:-[a-z]+)?(?: [a-z]+(?:-[a-z]+)?){0,3}")
# A rendering that is one verb with its code, perhaps reflexive.
_VERB_RENDERING = re.compile(r"(\S+) \*([89]\S*)( się)?")
_INVERTIBLE = re.compile(r"[^\W\d_]+(?:-[^\W\d_]+)*(?: [^\W\d_]+(?:-[^\W\d_]+)*)*")

# Characters of the entry syntax that a rendering or headword must not hold.
_SYNTAX = set("#;|_*+$<>{}[]×¦`\t")
_PLACEHOLDERS = re.compile(r"\b(sb|sth|sb's|one's|oneself|somebody|something|someone|NP|NPRO)\b|[/()=…]")


def looks_like_infinitive(text):
    """A Polish verb or verb phrase in its dictionary form: past a leading
    "nie" or "się", the first word ends like an infinitive (-ć, -c)."""
    words = [w for w in text.split(" ") if w not in ("nie", "się")]
    return bool(words) and words[0].endswith(("ć", "c"))


def plain(text):
    return re.sub(r"\s+", " ", text).strip()


def engine_text(text):
    """Whether the engine's single-byte text holds every character (Windows-
    1250, or Windows-1252 for letters 1250 lacks)."""
    try:
        text.encode("cp1250")
        return True
    except UnicodeEncodeError:
        pass
    for c in text:
        try:
            c.encode("cp1250")
        except UnicodeEncodeError:
            try:
                c.encode("cp1252")
            except UnicodeEncodeError:
                return False
    return True


_PATTERN_WORDS = {"sb", "sth", "sb's", "one's", "oneself", "somebody", "something", "someone", "doing", "do",
                  "to", "from", "for", "of", "with", "on", "in", "at", "about", "into", "by", "against", "over",
                  "as", "upon", "onto", "out", "off", "up", "down", "under", "after", "between", "among", "through",
                  "towards", "toward", "before", "behind", "without", "that", "the", "a"}
# A sense letter or number left in a text ("a. adres", "b.", "1. którykolwiek"),
# a quoted example or an example's translation after " - ".
_NOT_A_RENDERING = re.compile(r'(?:^|\s)(?:[A-Za-z]|\d+|[IVXL]+)\.(?:\s|$)|["„”“]|(?:^|\s)-(?:\s|$)')


# Qualifiers of renderings that the common sense should not be: colloquial,
# rare, dated, regional, vulgar and the like.
MARKED_QUALIFIERS = {"pot.", "wulg.", "przest.", "przen.", "pejor.", "żart.", "zdrobn.", "termin.", "slang.",
                     "rzad.", "pogard.", "poet.", "podn.", "pieszcz.", "obraźl.", "neol.", "lit.", "lekcew.",
                     "książk.", "iron.", "grub.", "eufem.", "daw.", "reg.", "gw.", "arch."}


def marked(meaning):
    """1 for a rendering with a marked qualifier or a subject domain, else 0."""
    return 1 if any(q in MARKED_QUALIFIERS for qs in meaning.qualifiers for q in re.split(r",\s*", qs)) else 0


def is_pattern_note(note):
    """A note "(sb - nad kimś)" whose English side is a pattern of placeholders
    and function words, not an example sentence."""
    english = note.split(" - ", 1)[0].split()
    return bool(english) and all(w.lower() in _PATTERN_WORDS for w in english)


def clean_rendering(text):
    """A rendering that the entry syntax can hold and that is a rendering:
    no sense label, lone letter with a point, quoted example or example
    translation."""
    return (usable(text) and "(" not in text and ")" not in text and "/" not in text
            and not _NOT_A_RENDERING.search(text))


def usable(text):
    return (bool(text) and not any(c in _SYNTAX for c in text) and "//" not in text and "/-/" not in text
            and engine_text(text))


@functools.lru_cache(maxsize=None)
def key(text):
    """The comparison form of a rendering: lower case, without brackets and a
    leading "to "."""
    t = re.sub(r"\([^()]*\)", " ", text.lower())
    t = plain(t)
    if t.startswith("to "):
        t = t[3:]
    return t


class Labels:
    """The source labels: domain numbers, qualifiers and the animate mark."""

    def __init__(self, path):
        self.table = {}
        with open(path, encoding="utf-8") as f:
            for line in f:
                if line.startswith("#") or not line.strip():
                    continue
                parts = line.rstrip("\n").split("\t") + ["", "", ""]
                self.table[parts[0]] = (int(parts[1]) if parts[1] else None, parts[2] or None, parts[3] == "a")

    def read(self, labels):
        """(domains, qualifiers, animal, other labels) of a list of labels."""
        domains, qualifiers, animal, other = [], [], False, []
        for label in labels:
            entry = self.table.get(label)
            if entry is None:
                other.append(label)
                continue
            d, q, a = entry
            if d is not None and d not in domains:
                domains.append(d)
            if q and q not in qualifiers:
                qualifiers.append(q)
            animal = animal or a
        return domains, qualifiers, animal, other


class Meaning:
    """One rendering of a sub-record: its words with their kinds (filled by
    the coder), the qualifier before it, its domains and government."""

    def __init__(self, text, qualifiers=(), domains=(), government=(), after=None, source=""):
        self.text = text
        self.qualifiers = list(qualifiers)
        self.domains = list(domains)
        self.government = list(government)
        self.after = after
        self.words = None
        self.confirmed = False
        self.source = source

    def compose(self, codes):
        """The meaning in the entry syntax: domains, the qualifier before,
        the words with their codes, the qualifier after and the government."""
        parts = ["+%d" % d for d in self.domains]
        if self.qualifiers:
            parts.append("(" + ", ".join(self.qualifiers) + ")")
        for word, code in codes:
            parts.append(word)
            if code:
                parts.append("*" + code)
        if self.after:
            parts.append("(" + self.after + ")")
        parts += ["$" + g for g in self.government]
        return " ".join(parts)


class Subrecord:
    """One grammar-code block of an article with its renderings, each once."""

    def __init__(self, code, pos):
        self.code = code
        self.pos = pos
        self.meanings = []
        self.by_key = {}

    def add(self, meaning):
        k = key(meaning.text)
        m = self.by_key.get(k)
        if m is not None:
            m.domains += [d for d in meaning.domains if d not in m.domains]
            return m
        self.by_key[k] = meaning
        self.meanings.append(meaning)
        return meaning


class Article:
    """The sub-records of one headword, in source order."""

    def __init__(self, headword):
        self.headword = headword
        self.subrecords = []
        self.source = ""
        self.phrases = []  # (source text, translation) of the entry's examples

    def add_phrase(self, text, translation):
        """An example the entry's phrase part can hold: plain text on both sides."""
        text, translation = plain(text), plain(translation)
        if (usable(text) and usable(translation) and not any(c in text + translation for c in "\"„”“")
                and len(text) <= 80 and len(translation) <= 120 and (text, translation) not in self.phrases):
            self.phrases.append((text, translation))

    def phrase_part(self):
        """The examples as the entry's phrase part: "×text_ translation" each."""
        return "".join(" \u00d7%s_ %s" % p for p in self.phrases)

    def subrecord(self, code, pos):
        for s in self.subrecords:
            if s.code == code and s.pos == pos:
                return s
        s = Subrecord(code, pos)
        self.subrecords.append(s)
        return s


# ---------------------------------------------------------------- government

_GOV_CASE = [("kogoś", 4), ("czegoś", 2), ("komuś", 3), ("czemuś", 3), ("kimś", 5), ("czymś", 5), ("coś", 4),
             ("kogo", 4), ("czego", 2), ("komu", 3), ("kim", 6), ("czym", 5), ("co", 4)]
_GENITIVE_PREPOSITIONS = {"do", "od", "z", "bez", "dla", "u", "obok", "koło", "spod", "zza", "sprzed", "według",
                          "wokół", "podczas", "oprócz", "wśród", "spośród", "naprzeciw", "ze", "ode"}
_LOCATIVE_PREPOSITIONS = {"o", "przy", "po"}


def government_of(note):
    """The governed case of a note "(sb - za kimś)": the Polish preposition and
    case ("za5"), or None."""
    m = re.match(r"^(.*?)\s+-\s+(.+)$", note)
    if not m:
        return None
    polish = m.group(2).split()
    if not polish:
        return None
    pronoun = polish[-1]
    preposition = polish[-2] if len(polish) >= 2 else ""
    for word, case in _GOV_CASE:
        if pronoun == word:
            if preposition in _LOCATIVE_PREPOSITIONS and word in ("kimś", "czymś", "kim", "czym"):
                case = 6
            if preposition in _GENITIVE_PREPOSITIONS and case == 4:
                case = 2
            if len(polish) > 2:
                return None
            return preposition + str(case)
    return None


# ---------------------------------------------------------------- sources


def read_core(path):
    """Hand-made lines (UTF-8, "#" starts a comment line): headword -> line."""
    lines = collections.OrderedDict()
    if not path or not os.path.exists(path):
        return lines
    with open(path, encoding="utf-8") as f:
        for raw in f:
            line = raw.rstrip("\n")
            if not line.strip() or line.lstrip().startswith("#"):
                continue
            head, sep, body = line.partition("_")
            if not sep:
                raise SystemExit("%s: a line without '_': %s" % (path, line))
            lines.setdefault(head.strip(), []).append(line)
    return lines


# Marks of a whole entry that a core line may give before its sub-records
# ("to go_{NOPRIOR}": the segmenter and the phrase rules never join the
# headword as a phrase); the converted line keeps them.
CORE_ENTRY_MARKS = ("{NOPRIOR}",)


def core_marks(lines):
    """The entry marks the core lines of one headword give."""
    return [m for m in CORE_ENTRY_MARKS if any(m in line.partition("_")[2] for line in lines)]


def core_body(line):
    """The sub-records of a core line (the text after "_"), without the
    entry's marks."""
    body = line.partition("_")[2]
    for mark in CORE_ENTRY_MARKS:
        body = body.replace(mark, "")
    return body


_CORE_WORD_CODE = re.compile(r"([^\s,;#]+) \*([^\s,;#]+)")


def core_polish_codes(engpol_core, poleng_core):
    """The checked codes of Polish words in the core: every "word *code" of
    the English-Polish core and the headword codes of the Polish-English
    core (word -> codes, in the order first given). A headword with a digit
    is a numbered reading the engine's rules give a word ("nie1", "ja0"): it
    is looked up as it stands and never inflected, so it has no forms."""
    codes = collections.defaultdict(list)
    for lines in engpol_core.values():
        for line in lines:
            body = re.sub(r"[<>\u00b1]", " ", core_body(line))  # a variant's word and code too
            for word, code in _CORE_WORD_CODE.findall(body):
                if code not in codes[word]:
                    codes[word].append(code)
    for head, lines in poleng_core.items():
        if any(c.isdigit() for c in head):
            continue
        for line in lines:
            for piece in core_body(line).split("#"):
                first = piece.strip().split(" ", 1)[0]
                if first and " " not in head and first not in codes[head]:
                    codes[head].append(first)
    return dict(codes)


def variant_readings(rendering):
    """A rendering and, when it holds a "<...>" variant, the variant's own
    reading: "iść *8 <pójść *9>" gives "iść *8" and "pójść *9"; the words
    after the variant belong to both ("uczyć *8 <nauczyć *9> się")."""
    m = re.fullmatch(r"(.*?)\s*<\u00b1?([^<>]*)>(.*)", rendering)
    if not m:
        return [rendering]
    return [(m.group(1) + m.group(3)).strip(), (m.group(2) + m.group(3)).strip()]


def code_class(code, language):
    """A rough word class of a sub-record code for telling core sub-records
    from generated ones: noun, verb, adj, adv or the code itself."""
    if "#" in code:  # a code with the marker of a sub-record of its own ("8#*r")
        return code_class(code.partition("#")[0], language) + code.partition("#")[2]
    if language == "en":
        table = {"1": "noun", "0": "noun", "2": "noun", "8": "verb", "6": "verb", "7": "verb", "4": "adj",
                 "5": "adv"}
        return table.get(code, code)
    if code[:1] in "01234" and not code.startswith(("5",)):
        return "noun"
    if code[:1] in "89" or code.startswith("%"):
        return "verb"
    if code == "6":
        return "adv"
    if code.startswith("5") and code not in ("51", "52", "53"):
        return "adj"
    return code


class Converter:
    def __init__(self, work, core_dir, dictd=DICTD):
        self.work = work
        self.labels = Labels(os.path.join(HERE, "source_labels.tsv"))
        self.analyser = apertium.Analyser(os.path.join(work, "analyses.tsv"))
        self.spelling = spelling.Spelling(os.path.join(work, "spelling.tsv"))
        self.engpol_core = read_core(os.path.join(core_dir, "engpol.txt")) if core_dir else {}
        self.poleng_core = read_core(os.path.join(core_dir, "poleng.txt")) if core_dir else {}
        self.coder = polish_codes.PolishCoder(self.analyser, core_polish_codes(self.engpol_core, self.poleng_core),
                                              self.spelling)
        self.en_entries = [e for a in freedict.read_articles(*[os.path.join(dictd, p) for p in ENG_POL])
                           for e in freedict.parse_english_polish(a)]
        self.pl_entries = [e for a in freedict.read_articles(*[os.path.join(dictd, p) for p in POL_ENG])
                           for e in freedict.parse_polish_english(a)]
        self.stats = collections.Counter()

    # ----------------------------------------------------------- reading

    def build(self):
        self.engpol = collections.OrderedDict()
        self.poleng = collections.OrderedDict()
        self.names = collections.OrderedDict()  # Polish proper names
        self.read_english_polish()
        self.read_polish_english()
        self.invert()
        self.confirm()
        self.order_senses()
        self.analyse()
        self.drop_misread_inverted()
        self.perfective_partners()
        self.fold_reflexives()
        self.request_codes()

    def en_article(self, headword):
        a = self.engpol.get(headword)
        if a is None:
            a = self.engpol[headword] = Article(headword)
        return a

    def pl_article(self, headword):
        a = self.poleng.get(headword)
        if a is None:
            a = self.poleng[headword] = Article(headword)
        return a

    def read_english_polish(self):
        for e in self.en_entries:
            if e.idiom:
                if _PLACEHOLDERS.search(e.headword) or not usable(e.headword) or e.headword.endswith("!"):
                    continue
                pos, code = "", ""
            else:
                pos = e.pos
                code = ENGLISH_CODE.get(pos)
                if code is None:
                    continue
            for headword in [h.strip() for h in e.headword.split(",") if h.strip()]:
                # A compound sub-entry without its own headword leaves a sense
                # number in the headword's place ("1.").
                if not usable(headword) or "/" in headword or _NOT_A_RENDERING.search(headword):
                    continue
                article = self.en_article(headword)
                sub = article.subrecord(code, pos)
                for english, polish in e.examples:
                    article.add_phrase(english, polish)
                for sense in e.senses:
                    domains, qualifiers, animal, other = self.labels.read(sense.notes)
                    qualifiers += [n for n in other if usable(n) and len(n) < 40]
                    for t in sense.translations:
                        m = re.match(r"^(.*?)\s*\(([^()]*)\)\s*$", t)
                        after, government = None, []
                        if m and " - " in m.group(2):
                            t, after = m.group(1), m.group(2)
                            g = government_of(after)
                            if g:
                                government.append(g)
                            if not g and not is_pattern_note(after):
                                after = None  # an example with its translation, not a pattern
                        t = plain(t)
                        if not clean_rendering(t):
                            continue
                        sub.add(Meaning(t, qualifiers, domains, government, after if usable(after or "x") else None,
                                        "eng-pol"))
        for a in list(self.engpol.values()):
            a.subrecords = [s for s in a.subrecords if s.meanings]
            if not a.subrecords:
                del self.engpol[a.headword]
            else:
                a.source = "eng-pol"

    def read_polish_english(self):
        for e in self.pl_entries:
            kind = POLISH_KIND.get(e.pos)
            if kind is None or not usable(e.headword) or "/" in e.headword:
                continue
            if e.pos == "pn":
                # Proper names go to the proper-name dictionaries.
                article = self.names.get(e.headword) or self.names.setdefault(e.headword, Article(e.headword))
                notes = " ".join(n for s in e.senses for n in s.notes)
                article.gender = ("male" if "imię męskie" in notes else "female" if "imię żeńskie" in notes
                                  else getattr(article, "gender", None))
            else:
                article = self.pl_article(e.headword)
            article.source = "pol-eng"
            en_code = ENGLISH_CODE_OF_KIND.get(kind, "")
            sub = article.subrecord(None, kind)
            for sense in e.senses:
                domains, qualifiers, animal, _ = self.labels.read(sense.labels)
                for t in sense.translations:
                    t = plain(t)
                    if kind == "verb" and t.startswith("to "):
                        t = t[3:]
                    if not clean_rendering(t) or "=" in t:
                        continue
                    m = sub.add(Meaning(t, qualifiers, domains, source="pol-eng"))
                    m.en_code = en_code
                    m.animal = animal
            if not sub.meanings:
                article.subrecords.remove(sub)
        for articles in (self.poleng, self.names):
            for a in list(articles.values()):
                if not a.subrecords:
                    del articles[a.headword]

    def invert(self):
        """Headwords that one dictionary lacks, from the renderings of the
        other: an English word that only the Polish-English dictionary gives
        (and the other way round) gets the Polish headwords it renders, best
        ranked first (the earlier the sense and the rendering, the better)."""
        ranked = collections.defaultdict(list)
        for e in self.pl_entries:
            kind = POLISH_KIND.get(e.pos)
            pos = ENGLISH_POS_OF_KIND.get(kind)
            if (pos is None or e.headword.count(" ") > 2 or not usable(e.headword) or not e.headword.islower()
                    or e.headword.startswith("-") or e.headword.endswith("-")):
                continue
            for si, sense in enumerate(e.senses):
                for ti, t in enumerate(sense.translations):
                    t = plain(t)
                    if kind == "verb" and t.startswith("to "):
                        t = t[3:]
                    if _ENGLISH_INVERTIBLE.fullmatch(t) and not _PLACEHOLDERS.search(t) and t not in self.engpol:
                        ranked[(t, pos)].append((si, ti, e.headword))
        added = 0
        for (word, pos), items in sorted(ranked.items()):
            items.sort()
            sub = self.en_article(word).subrecord(ENGLISH_CODE[pos], pos)
            for _, _, polish in items[:6]:
                sub.add(Meaning(polish, source="inverted pol-eng"))
            self.engpol[word].source = "inverted pol-eng"
            added += 1
        self.stats["English headwords from inverted pol-eng"] = added
        self.invert_english_polish()
        self.wordnet_synonyms()

    def wordnet_synonyms(self):
        """English words that neither dictionary has, from WordNet's synsets:
        a word of a synset with a member that the English-Polish side has
        and that WordNet knows in that one sense only gets that member's
        renderings in that part of speech (automobile: samochód gives
        motorcar: samochód)."""
        net = wordnet.WordNet(parts=("n", "v", "a", "r"))
        parts = {"n": "N", "v": "V", "a": "Adj", "r": "Adv"}
        added = collections.OrderedDict()
        for (pos, _), (_, words, _) in sorted(net.synsets.items()):
            members = [wordnet.bare(w).replace("_", " ") for w, _ in words]
            donor = None
            for m in members:
                a = self.engpol.get(m)
                if a is None or len(net.index.get((pos, m.replace(" ", "_").lower()), ())) != 1:
                    continue
                sub = next((x for x in a.subrecords if x.pos == parts[pos] and x.meanings), None)
                if sub is not None:
                    donor = sub
                    break
            if donor is None:
                continue
            for m in members:
                if m in self.engpol or m in added or not _ENGLISH_INVERTIBLE.fullmatch(m):
                    continue
                added[m] = (parts[pos], donor)
        for word, (pos, donor) in added.items():
            sub = self.en_article(word).subrecord(ENGLISH_CODE[pos], pos)
            for m in donor.meanings[:4]:
                sub.add(Meaning(m.text, m.qualifiers, m.domains, m.government, m.after, source="wordnet synonym"))
            self.engpol[word].source = "wordnet synonym"
        self.stats["English headwords from WordNet synonyms"] = len(added)

    def english_polish_renderings(self):
        """(Polish rendering, Polish kind, rank, English headword) of every
        rendering of the English-Polish side: the hand-made core first (its
        words without their codes), then the source's renderings in their
        order, without the renderings of inverted entries."""
        out = []
        for headword, lines in self.engpol_core.items():
            if any(c.isdigit() for c in headword):
                continue  # a numbered reading the rules choose, not a word to render
            for line in lines:
                for piece in core_body(line).split("#"):
                    code, _, text = piece.strip().partition(" ")
                    kind = POLISH_KIND_OF_ENGLISH_CODE.get(code)
                    for ti, rendering in enumerate(freedict.split_outside_brackets(text)):
                        if "(" in rendering:
                            continue
                        for variant in variant_readings(rendering):
                            words = [w for w in variant.split() if not w.startswith(("*", "$", "+"))]
                            if kind and words:
                                out.append((" ".join(words), kind, (-1, ti), headword))
        for a in self.engpol.values():
            if a.source != "eng-pol" or any(c.isdigit() for c in a.headword):
                continue
            place = 0
            for s in a.subrecords:
                kind = POLISH_KIND_OF_ENGLISH.get(s.pos)
                for m in s.meanings:
                    if kind:
                        out.append((m.text, kind, (0, place), a.headword))
                    place += 1
        return out

    def invert_english_polish(self):
        """Every Polish word or short phrase that the English-Polish side
        gives as a rendering becomes a Polish headword with the English
        headwords it renders (best ranked first), in a sub-record of the kind
        of those entries; a headword that the Polish-English source gives
        keeps its own sub-records of that kind. A name with a capital goes to
        the proper names."""
        ranked = collections.defaultdict(list)
        for polish, kind, rank, english in self.english_polish_renderings():
            if not _INVERTIBLE.fullmatch(polish) or len(polish.split(" ")) > 3:
                continue
            if polish[:1].isupper() and (" " in polish or kind != "noun"):
                continue
            ranked[(polish, kind)].append((rank, english))
        added = added_kinds = 0
        for (word, kind), items in sorted(ranked.items()):
            # An inflected form given as a rendering ("shall": ma, może) is no
            # verb of its own: a verb stands in its infinitive.
            if kind == "verb" and not looks_like_infinitive(word):
                continue
            articles = self.names if word[:1].isupper() else self.poleng
            article = articles.get(word)
            if article is not None and any(s.pos == kind for s in article.subrecords):
                continue
            if article is None:
                article = articles[word] = Article(word)
                article.source = "inverted eng-pol"
                added += 1
            else:
                added_kinds += 1
            sub = article.subrecord(None, kind)
            sub.inverted = True
            items.sort()
            for _, english in items:
                if len(sub.meanings) == 6:
                    break
                m = sub.add(Meaning(english, source="inverted eng-pol"))
                m.en_code = ENGLISH_CODE_OF_KIND.get(kind, "")
                m.animal = False
        self.stats["Polish headwords from inverted eng-pol"] = added
        self.stats["Polish sub-records of a new kind from inverted eng-pol"] = added_kinds

    def drop_misread_inverted(self):
        """An inverted pronoun, determiner or numeral sub-record of a word that
        is a function word of its own ("no": nie) goes when the analyser does
        not know the word as a pronoun, determiner or numeral of its own
        lemma: its generated forms would read other words' forms ("niego") as
        forms of the function word."""
        dropped = 0
        for a in self.poleng.values():
            if " " in a.headword or not any(s.pos in UNINFLECTED_KINDS for s in a.subrecords):
                continue
            own = any(r.lemma.lower() == a.headword.lower() and r.tags and r.tags[0] in ("prn", "det", "num")
                      for r in self.coder.readings(a.headword))
            if own:
                continue
            keep = [s for s in a.subrecords
                    if not (getattr(s, "inverted", False) and s.pos in ("pron", "det", "num"))]
            dropped += len(a.subrecords) - len(keep)
            a.subrecords = keep
        self.stats["Polish inverted pronoun sub-records of function words left out"] = dropped

    def fold_reflexives(self):
        """A reflexive verb ("pojawić się") becomes a sub-record marked "*r"
        of the headword without "się" ("pojawić"), as the look-up finds a
        verb's forms and the choice of senses takes the reflexive sub-record
        when "się" goes with the verb."""
        folded = 0
        for headword in [h for h in self.poleng if h.endswith(" się") and h.count(" ") == 1]:
            article = self.poleng[headword]
            verbs = [s for s in article.subrecords if s.pos == "verb"]
            if not verbs:
                continue
            base = headword[:-4]
            target = self.poleng.get(base)
            if target is None:
                target = self.poleng[base] = Article(base)
                target.source = article.source
            for s in verbs:
                s.marker = "*r"
                target.subrecords.append(s)
            target.phrases += [p for p in article.phrases if p not in target.phrases]
            article.subrecords = [s for s in article.subrecords if s.pos != "verb"]
            if not article.subrecords:
                del self.poleng[headword]
            folded += 1
        self.stats["Polish reflexive verbs as sub-records of their verbs"] = folded

    def perfective_partners(self):
        """The perfective partners of the imperfective verbs of the
        Polish-English side (polish_codes.perfective_candidates: czytać:
        przeczytać, wymieniać: wymienić), where the analyser knows the word
        as a perfective verb and the dictionary lacks it: each becomes a
        headword with the English renderings of its imperfective."""
        verbs = {}
        for a in self.poleng.values():
            words = a.headword.split(" ")
            if len(words) > 2 or (len(words) == 2 and words[1] != "się"):
                continue
            sub = next((s for s in a.subrecords if s.pos == "verb" and s.meanings), None)
            if sub is not None and any("impf" in r.tags for r in self.coder.base_readings(words[0], "verb")):
                verbs[a.headword] = sub
        candidates = {h: polish_codes.perfective_candidates(h.split(" ")[0]) for h in verbs}
        self.analyser.analyse({w for words in candidates.values() for w in words})
        added = 0
        for headword, sub in verbs.items():
            first, _, rest = headword.partition(" ")
            for word in candidates[headword]:
                partner = (word + " " + rest).strip()
                if partner in self.poleng or not any(
                        "perf" in r.tags for r in self.coder.base_readings(word, "verb")):
                    continue
                article = self.poleng[partner] = Article(partner)
                article.source = "perfective partner"
                new = article.subrecord(None, "verb")
                for m in sub.meanings[:6]:
                    copy = new.add(Meaning(m.text, m.qualifiers, m.domains, source="perfective partner"))
                    copy.en_code = getattr(m, "en_code", "8")
                    copy.animal = False
                added += 1
        self.stats["Polish perfective partners"] = added

    def reverse_ranks(self, articles, source):
        """(headword key, rendering key) -> the place of the headword among the
        renderings of the rendering's own entry in the other dictionary."""
        ranks = {}
        for a in articles.values():
            if a.source != source:
                continue
            place = 0
            for s in a.subrecords:
                for m in s.meanings:
                    ranks.setdefault((key(m.text), key(a.headword)), place)
                    place += 1
        return ranks

    def order_senses(self):
        """Orders every sub-record's renderings by evidence: plain renderings
        before colloquial, rare, dated, regional and other marked ones; then
        those that the other dictionary gives back for the headword, the
        earlier it gives it the better; then, for English renderings, the more
        often WordNet's sense-tagged corpus uses the word in that part of
        speech; then in source order."""
        net = wordnet.WordNet()
        to_pl = self.reverse_ranks(self.poleng, "pol-eng")
        to_en = self.reverse_ranks(self.engpol, "eng-pol")
        # The core's first rendering of a word outranks every converted one.
        for core, ranks in ((self.engpol_core, to_en), (self.poleng_core, to_pl)):
            for headword, lines in core.items():
                first = core_body(lines[0]).lstrip(" #").split(" ", 2)
                if len(first) > 1:
                    ranks[(key(first[1]), key(headword))] = -1
        wn_pos = {"noun": "n", "verb": "v"}

        def rank(ranks, headword, text):
            r = ranks.get((key(headword), key(text)))
            return 4 if r is None else min(r, 3)

        for a in self.engpol.values():
            for s in a.subrecords:
                s.meanings.sort(key=lambda m: (marked(m), rank(to_pl, a.headword, m.text)))
        for a in self.poleng.values():
            for s in a.subrecords:
                pos = wn_pos.get(s.pos)
                s.meanings.sort(key=lambda m: (marked(m), rank(to_en, a.headword, m.text),
                                               -(net.word_count(pos, key(m.text)) if pos else 0)))

    def confirm(self):
        """Marks the renderings that both dictionaries give (A to B in one and
        B to A in the other) and puts them first, in their own order."""
        en_pairs = set()
        for a in self.engpol.values():
            if a.source != "eng-pol":
                continue
            for s in a.subrecords:
                for m in s.meanings:
                    en_pairs.add((key(a.headword), key(m.text)))
        pl_pairs = set()
        for a in self.poleng.values():
            if a.source != "pol-eng":
                continue
            for s in a.subrecords:
                for m in s.meanings:
                    pl_pairs.add((key(a.headword), key(m.text)))
        for a in self.engpol.values():
            for s in a.subrecords:
                for m in s.meanings:
                    m.confirmed = m.source == "eng-pol" and (key(m.text), key(a.headword)) in pl_pairs
                s.meanings.sort(key=lambda m: not m.confirmed)
        for a in self.poleng.values():
            for s in a.subrecords:
                for m in s.meanings:
                    m.confirmed = m.source == "pol-eng" and (key(m.text), key(a.headword)) in en_pairs
                s.meanings.sort(key=lambda m: not m.confirmed)

    # ----------------------------------------------------------- codes

    def analyse(self):
        words = set()
        for a in self.engpol.values():
            for s in a.subrecords:
                for m in s.meanings:
                    words.update(m.text.split(" "))
        for headword in list(self.poleng) + list(self.names):
            words.update(headword.split(" "))
        words.update(self.coder.core_codes)
        analysing, spelling_ = self.analyser.start(words), self.spelling.start(words)
        self.analyser.finish(analysing)
        self.spelling.finish(spelling_)
        self.analyser.save()
        self.spelling.save()

    def request_codes(self):
        coder = self.coder
        for a in self.engpol.values():
            for s in a.subrecords:
                for m in s.meanings:
                    m.words = polish_codes.code_words_of_meaning(coder, m.text, s.pos)
                    for w, kind in m.words:
                        if kind:
                            coder.request(w, kind, [a.headword])
        for a in self.poleng.values():
            translations = [m.text for s in a.subrecords for m in s.meanings]
            animal = any(getattr(m, "animal", False) for s in a.subrecords for m in s.meanings)
            for s in a.subrecords:
                s.head = self.polish_headword_request(a.headword, s.pos, translations, animal)
        for a in self.names.values():
            # A first name is a person's: masculine personal or feminine.
            person = {"male": ["man"], "female": ["woman"]}.get(getattr(a, "gender", None), [])
            translations = [m.text for s in a.subrecords for m in s.meanings] + person
            for s in a.subrecords:
                s.head = self.polish_headword_request(a.headword, s.pos, translations, False)

    def polish_headword_request(self, headword, kind, translations, animal):
        """The request for the code of a Polish headword's sub-record, with the
        marker of a several-word headword: a verb phrase inflects its first
        word ("%"), a noun phrase its noun, the adjectives before (<) and after
        (>) it agreeing; a noun followed by other words inflects alone ("%")."""
        words = headword.split(" ")
        coder = self.coder
        if len(words) == 1 or kind not in ("noun", "verb"):
            if len(words) > 1 and kind == "adj":
                kind = "adj-phrase"
            elif len(words) > 1 and kind not in polish_codes.FIXED_CODES:
                kind = "idiom"
            return ("", coder.request(headword, kind, translations, animal))
        if kind == "verb":
            return ("", coder.request(headword, "verb", translations))
        coded = polish_codes.code_words_of_meaning(coder, headword, "N")
        kinds = [k for _, k in coded]
        if "noun" not in kinds and "noun-plural" not in kinds:
            return ("", coder.request(headword, "idiom"))
        h = next(i for i, k in enumerate(kinds) if k in ("noun", "noun-plural"))
        before = h > 0 and kinds[h - 1] == "adj"
        after = h + 1 < len(kinds) and kinds[h + 1] == "adj"
        agreeing = sum(1 for k in kinds if k == "adj")
        if h == 0 and not after:
            marker = "%"
        elif before and after and len(words) == 3 and agreeing == 2:
            marker = "<>"
        elif before and h == 1 and agreeing == 1:
            marker = "<"
        elif after and h == 0 and len(words) >= 2:
            marker = ">"
        else:
            return ("", coder.request(headword, "idiom"))
        return (marker, coder.request(words[h], kinds[h], translations, animal))

    # ----------------------------------------------------------- output

    def candidates(self):
        """Every (lemma, code) whose forms the engine is asked for: the
        candidates of a lemma with several, and the one code of every lemma
        whose forms go into the cross-references (so that the forms that no
        rule should give can be left out)."""
        self.coder.propose()
        rows = []
        for r in self.coder.requests.values():
            if len(r.candidates) > 1 or (r.candidates and r.kind in INFLECTED_KINDS and " " not in r.lemma):
                rows += [(r.lemma, code) for code in r.candidates]
        for lemma, codes in self.coder.core_codes.items():
            rows += [(lemma, code) for code in codes
                     if " " not in lemma and polish_codes.code_kind(code) in INFLECTED_KINDS]
        return sorted(set(rows))

    def english_lines(self):
        lines = []
        heads = []
        self.perfectives = self.source_perfectives()
        for a in self.engpol.values():
            pair = functools.partial(self.pair_aspects, a.headword)
            pieces = []
            for s in a.subrecords:
                meanings = []
                for m in s.meanings:
                    codes = [(w, self.coder.code_of(w, k) if k else None) for w, k in m.words]
                    meanings.append((key(m.text), m.compose(codes)))
                    self.stats["en-pl meanings"] += 1
                    if any(c for _, c in codes):
                        self.stats["en-pl meanings with a coded word"] += 1
                    if m.confirmed:
                        self.stats["en-pl meanings both sources give"] += 1
                if meanings:
                    pieces.append((s.code, meanings))
            core = self.engpol_core.get(a.headword)
            line = (self.merge_core(a.headword, core, pieces, "en", pair) if core
                    else self.compose_line(a.headword, pieces, pair))
            if line:
                heads_line = line
                line += a.phrase_part()
                lines.append(line)
                heads += [(a.headword, piece.split(" ", 1)[0]) for piece in core_body(heads_line).split("#")
                          if piece.strip() and not piece.startswith(" ")]
        for headword, core in self.engpol_core.items():
            if headword not in self.engpol:
                line = self.merge_core(headword, core, [], "en", functools.partial(self.pair_aspects, headword))
                lines.append(line)
                heads += [(headword, piece.split(" ", 1)[0]) for piece in core_body(line).split("#")
                          if piece.strip() and not piece.startswith(" ")]
        return lines, heads

    @staticmethod
    def compose_line(headword, pieces, pair=None):
        """headword_#code rendering, rendering #code ... (no code: a blank);
        pair(code, renderings, core count) may join the renderings of a
        sub-record."""
        def text(code, ms):
            renderings = [m for _, m in ms]
            return ", ".join(pair(code, renderings, 0) if pair else renderings)
        body = "".join("#%s %s " % (code, text(code, ms)) if code else "# %s " % text(code, ms)
                       for code, ms in pieces)
        return "%s_%s" % (headword, body.rstrip()) if body else ""

    @staticmethod
    def merge_core(headword, core, pieces, language, pair=None):
        """The core's sub-records of a headword first, each followed by the
        converted renderings of its word class that it does not give itself,
        then the converted sub-records of the other word classes; the core's
        entry marks stand before them all."""
        core_pieces = []
        for line in core:
            for piece in core_body(line).split("#"):
                piece = piece.strip()
                if piece:
                    code, _, text = piece.partition(" ")
                    core_pieces.append([code, freedict.split_outside_brackets(text), []])
        used = set()
        for cp in core_pieces:
            cls = code_class(cp[0], language)
            given = {key(re.sub(r"\s[*$+]\S*", "", v)) for m in cp[1] for v in variant_readings(m)}
            for i, (code, ms) in enumerate(pieces):
                if i in used or code_class(code or "", language) != cls:
                    continue
                used.add(i)
                cp[2] += [m for k, m in ms if k not in given]
        body = "".join("#%s %s " % (code, ", ".join(pair(code, own + extra, len(own)) if pair else own + extra))
                       for code, own, extra in core_pieces)
        body += Converter.compose_line("", [p for i, p in enumerate(pieces) if i not in used], pair)[1:]
        marks = "".join(m + " " for m in core_marks(core))
        return ("%s_%s%s" % (headword, marks, body)).rstrip()

    def source_perfectives(self):
        """Perfective verb (with its "się") -> the keys of its English
        renderings, for the verbs of the Polish-English source that the
        analyser knows as perfective."""
        out = collections.defaultdict(set)
        for a in self.poleng.values():
            if " " in a.headword or not any("perf" in r.tags for r in self.coder.base_readings(a.headword, "verb")):
                continue
            for s in a.subrecords:
                if s.pos == "verb":
                    verb = a.headword + (" się" if getattr(s, "marker", None) == "*r" else "")
                    out[verb].update(key(m.text) for m in s.meanings if m.source == "pol-eng")
        return out

    def pair_aspects(self, headword, code, renderings, core_count):
        """The renderings of a verb sub-record with each aspect pair joined:
        a perfective verb is written as the "<...>" variant of its
        imperfective partner ("czytać *8 <przeczytać *9>"), which the choice
        of equivalents reads as the partner. Partners are the imperfective
        verb that the perfective is formed from by a prefix (anywhere in the
        list), else the imperfective right before the perfective: in the core
        always, in converted renderings when the two begin alike (three
        letters at least). Both must be single verbs (with the same "się")
        whose aspects the analyser confirms; the core's codes are checked
        by hand."""
        if code != "8":
            return renderings
        parsed = [_VERB_RENDERING.fullmatch(r) for r in renderings]

        def has_aspect(i, aspect):
            m = parsed[i]
            if m is None or m.group(2)[:1] != ("8" if aspect == "impf" else "9"):
                return False
            return i < core_count or any(aspect in r.tags for r in self.coder.base_readings(m.group(1), "verb"))

        partners = {}  # imperfective -> perfective
        for j in range(len(parsed)):
            if not has_aspect(j, "perf"):
                continue
            y = parsed[j].group(1).lower()
            fits = [i for i in range(len(parsed)) if i != j and i not in partners and i not in partners.values()
                    and has_aspect(i, "impf") and parsed[i].group(3) == parsed[j].group(3)]
            best = next((i for i in fits if any(y == p + parsed[i].group(1).lower()
                                                 for p in polish_codes.PERFECTIVE_PREFIXES)), None)
            if best is None and j - 1 in fits:
                x = parsed[j - 1].group(1).lower()
                if j < core_count or len(os.path.commonprefix([x, y])) >= 3:
                    best = j - 1
            if best is not None:
                partners[best] = j
        out = []
        for i, r in enumerate(renderings):
            if i in partners.values():
                continue
            m = parsed[i]
            partner = None
            if i in partners:
                p = parsed[partners[i]]
                partner = (p.group(1), p.group(2))
            elif has_aspect(i, "impf"):
                # A perfective partner that the Polish-English source gives
                # for the same English word.
                for perfective in polish_codes.perfective_candidates(m.group(1)):
                    english = self.perfectives.get(perfective + (m.group(3) or ""), ())
                    perfective_code = self.coder.code_of(perfective, "verb") or ""
                    if key(headword) in english and perfective_code.startswith("9"):
                        partner = (perfective, perfective_code)
                        self.stats["en-pl aspect pairs from the Polish-English source"] += 1
                        break
            if partner:
                r = "%s *%s <%s *%s>%s" % (m.group(1), m.group(2), partner[0], partner[1], m.group(3) or "")
                self.stats["en-pl aspect pairs"] += 1
            out.append(r)
        return out

    def polish_lines(self, articles=None, core=None):
        """The Polish-English lines of the articles (the main dictionary's
        by default; the core only with them)."""
        lines = []
        main = articles is None
        articles = self.poleng if main else articles
        core = self.poleng_core if main else (core or {})
        for a in articles.values():
            pieces = []
            for s in a.subrecords:
                marker, request = s.head
                code = request.code
                if not code:
                    code = polish_codes.FIXED_CODES.get(s.pos, "79")
                code = marker + code
                if getattr(s, "marker", None):
                    code += "#" + s.marker  # the code, then the marker of the sub-record
                meanings = []
                for m in s.meanings:
                    en_code = getattr(m, "en_code", "")
                    if en_code == "1" and code.lstrip("%<>").startswith("4") and m.text.endswith("s"):
                        en_code = "0"
                    meanings.append((key(m.text), m.compose([(m.text, en_code or None)])))
                    self.stats["pl-en meanings"] += 1
                    if m.confirmed:
                        self.stats["pl-en meanings both sources give"] += 1
                pieces.append((code, meanings))
                self.stats["pl-en sub-records"] += 1
                if request.code:
                    self.stats["pl-en sub-records with an inflection code"] += 1
            own = core.get(a.headword)
            line = self.merge_core(a.headword, own, pieces, "pl") if own else self.compose_line(a.headword, pieces)
            if line:
                lines.append(line)
        for headword, own in core.items():
            if headword not in articles:
                lines.append(self.merge_core(headword, own, [], "pl"))
        return lines

    def english_name_lines(self):
        """The English proper names: each English rendering of a Polish name
        with the coded Polish names it renders, and the (headword, code)
        pairs of their forms."""
        names = collections.OrderedDict()
        for a in self.names.values():
            for s in a.subrecords:
                code = s.head[1].code
                if not code or s.head[0]:
                    continue
                for m in s.meanings:
                    if m.text[:1].isupper() and usable(m.text):
                        polish = "%s *%s" % (a.headword, code)
                        if polish not in names.setdefault(m.text, []):
                            names[m.text].append(polish)
        lines = ["%s_#1 %s" % (english, ", ".join(polish[:6])) for english, polish in names.items()]
        return lines, [(english, "1") for english in names]

    def polish_lemma_codes(self, paradigms=None):
        """The coded Polish lemmas whose forms go into the cross-references
        (nouns, verbs, adjectives, pronouns, determiners and numerals), each
        as (lemma, code, the forms left out as "form=form code" joined by
        "|"): the forms that no rule should give the lemma, as the engine's
        paradigms in `paradigms` show them (polish_codes.left_out_forms)."""
        rows = set()
        for r in self.coder.requests.values():
            if r.code and r.kind in INFLECTED_KINDS and " " not in r.lemma:
                rows.add((r.lemma, r.code))
        for lemma, codes in self.coder.core_codes.items():
            for code in codes:
                if " " not in lemma and polish_codes.code_kind(code) in INFLECTED_KINDS:
                    rows.add((lemma, code))
        out = []
        for lemma, code in sorted(rows):
            p = (paradigms or {}).get((lemma, code))
            left_out = polish_codes.left_out_forms(p, self.analyser, self.spelling) if p else set()
            out.append((lemma, code, "|".join("%s=%d" % f for f in sorted(left_out))))
        return out


def write_lines(path, lines):
    tmp = path + ".tmp"
    with open(tmp, "w", encoding="utf-8", newline="\n") as f:
        for line in lines:
            f.write(line + "\n")
    os.replace(tmp, path)


def file_digest(*paths):
    h = hashlib.sha256()
    for p in paths:
        with open(p, "rb") as f:
            h.update(f.read())
    return h.hexdigest()


def generate_forms(tool, work, rows):
    """Every form of every candidate through the engine (dictionary_forms
    paradigms), kept in the work folder and made again only when the
    candidates or the tool changed."""
    candidates = os.path.join(work, "candidates.tsv")
    forms = os.path.join(work, "forms.tsv")
    stamp = os.path.join(work, "forms.stamp")
    write_lines(candidates, ["%s\t%s" % r for r in rows])
    digest = file_digest(candidates, tool)
    if os.path.exists(forms) and os.path.exists(stamp):
        with open(stamp) as f:
            if f.read().strip() == digest:
                return forms
    # Four engine processes, each on a quarter of the candidates.
    parts = 4
    chunks = [rows[i::parts] for i in range(parts)]
    jobs = []
    for i, chunk in enumerate(chunks):
        write_lines("%s.%d" % (candidates, i), ["%s\t%s" % r for r in chunk])
        jobs.append(subprocess.Popen([tool, "paradigms", "%s.%d" % (candidates, i), "%s.%d" % (forms, i)]))
    if any(j.wait() != 0 for j in jobs):
        raise SystemExit("dictionary_forms paradigms failed")
    with open(forms + ".tmp", "w", encoding="utf-8") as out:
        for i in range(parts):
            with open("%s.%d" % (forms, i), encoding="utf-8") as part:
                out.write(part.read())
            os.remove("%s.%d" % (forms, i))
            os.remove("%s.%d" % (candidates, i))
    os.replace(forms + ".tmp", forms)
    with open(stamp, "w") as f:
        f.write(digest + "\n")
    return forms


def main(argv=None):
    parser = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    parser.add_argument("--work", required=True, help="the folder of the results and caches")
    parser.add_argument("--core", help="the folder of the hand-made core lines")
    parser.add_argument("--forms-tool", required=True, help="the dictionary_forms program")
    parser.add_argument("--dictd", default=DICTD)
    args = parser.parse_args(argv)
    os.makedirs(args.work, exist_ok=True)
    c = Converter(args.work, args.core, args.dictd)
    c.build()
    forms = generate_forms(args.forms_tool, args.work, c.candidates())
    paradigms = polish_codes.read_paradigms(forms)
    words = {form for p in paradigms.values() for _, form, _ in p.slot_table() if " " not in form}
    words.update(w for p in paradigms.values() for form, _, _ in p.exported() for w in form.split(" "))
    analysing, spelling_ = c.analyser.start(words), c.spelling.start(words)
    c.analyser.finish(analysing)
    c.spelling.finish(spelling_)
    c.analyser.save()
    c.spelling.save()
    c.coder.choose(paradigms, c.spelling)
    english, heads = c.english_lines()
    polish = c.polish_lines()
    write_lines(os.path.join(args.work, "engpol.txt"), english)
    write_lines(os.path.join(args.work, "poleng.txt"), polish)
    english_names, name_heads = c.english_name_lines()
    heads += name_heads
    write_lines(os.path.join(args.work, "engpol-names.txt"), english_names)
    write_lines(os.path.join(args.work, "poleng-names.txt"), c.polish_lines(c.names))
    english_categories, polish_categories = categories.category_lines(c, HERE, args.core)
    write_lines(os.path.join(args.work, "eng-categories.txt"), english_categories)
    write_lines(os.path.join(args.work, "pol-categories.txt"), polish_categories)
    for name, lines in zip(("engpol-collocations.txt", "poleng-collocations.txt"),
                           collocations.collocation_lines(c, args.core)):
        write_lines(os.path.join(args.work, name), lines)
    for name, lines in zip(("engpol-prepositions.txt", "poleng-prepositions.txt"),
                           collocations.preposition_lines(args.core)):
        write_lines(os.path.join(args.work, name), lines)
    lemma_codes = c.polish_lemma_codes(paradigms)
    c.stats["Polish forms left out of the cross-references"] = sum(len(r[2].split("|")) for r in lemma_codes if r[2])
    write_lines(os.path.join(args.work, "polish_lemmas.tsv"), ["%s\t%s\t%s" % r for r in lemma_codes])
    # By headword, and the codes of a headword in the order of its entry's
    # sub-records: the first becomes the first reading of the word ("in" a
    # preposition before an adverb), as the code order of the text would not.
    head_codes = list(dict.fromkeys((h, code) for h, code in heads if code))
    head_codes.sort(key=lambda row: row[0])
    write_lines(os.path.join(args.work, "english_headwords.tsv"), ["%s\t%s" % row for row in head_codes])
    write_lines(os.path.join(args.work, "codes.tsv"),
                sorted("%s\t%s\t%s\t%s" % (r.lemma, r.kind, r.code or "", r.how)
                       for r in c.coder.requests.values()))
    c.stats["en-pl headwords"] = len(english)
    c.stats["pl-en headwords"] = len(polish)
    write_lines(os.path.join(args.work, "summary.txt"), ["%s: %d" % kv for kv in sorted(c.stats.items())])
    return 0


if __name__ == "__main__":
    sys.exit(main())
