"""Grammar codes of Polish words.

A Polish lemma gets its inflection code in three steps. First its part of
speech and, for nouns, its gender: from the hand-made core when it lists the
lemma, else from the Polish analyser (part of speech, gender with animacy,
aspect), else from the ending and gender rules of the noun declension and
the source's labels (animals are animate) and translations (persons are
masculine personal). Second, a short list of candidate codes of that gender
or aspect, in order of preference. Third, the engine generates every form of
each candidate and the converter keeps the candidate whose forms the analyser
recognises best (right lemma, case and number), or, for a lemma the analyser
does not know, the candidate whose forms the spelling dictionary accepts
most; ties keep the earlier candidate. Every choice is recorded with the way
it was made.
"""

import re

# Candidate codes by gender of a singular noun (Apertium's gender tags):
# masculine personal, animate, inanimate, feminine, neuter; plural-only nouns
# of the non-virile ("nm") and of the virile kind.
NOUN_CANDIDATES = {
    "mp": ["0", "02", "03", "023"],
    "ma": ["10", "104"],
    "mi": ["1", "11", "14", "114"],
    "f": ["2", "21", "24"],
    "nt": ["3"],
    "nm": ["4", "42", "43", "46", "48", "412", "413", "418"],
    "mpl": ["40", "402", "403", "406", "408"],
}
# Candidates of nouns that decline like adjectives (by the lemma's ending)
# and of nouns that do not decline at all.
ADJECTIVAL_CANDIDATES = {"mp": "05", "f": "25", "nt": "35", "nm": "45", "mpl": "405"}
INDECLINABLE_CANDIDATES = {"nt": "39"}
# The indeclinable code of each gender, for proper names that neither the
# analyser nor the spelling dictionary knows.
INDECLINABLE_CODE = {"mp": "09", "ma": "109", "mi": "19", "f": "29", "nt": "39", "nm": "49", "mpl": "409"}


def noun_candidates(gender, lemma):
    """The candidate codes of a noun of a gender, in order of preference."""
    out = list(NOUN_CANDIDATES[gender])
    low = lemma.lower()
    if gender in ADJECTIVAL_CANDIDATES and low.endswith(("y", "i", "a", "e")) and (
            gender != "f" or low.endswith(("wa", "na", "ska", "cka", "ta", "ła", "ra", "da"))):
        out.append(ADJECTIVAL_CANDIDATES[gender])
    if gender in INDECLINABLE_CANDIDATES and low.endswith(("o", "e")):
        out.append(INDECLINABLE_CANDIDATES[gender])
    return out


VERB_CANDIDATES = {"impf": ["8", "81", "82"], "perf": ["9", "91", "92"]}
FIXED_CODES = {"adj": "5", "adj-phrase": "59", "adv": "6", "prep": "75", "conj": "76", "interj": "77", "part": "78", "pron": "51",
               "det": "52", "num": "53", "idiom": "79"}

VOWELS = set("aeiouyąęóAEIOUYĄĘÓ")
PERSON_WORDS = {"man", "woman", "person", "boy", "girl", "child", "people", "men", "women", "husband", "wife",
                "king", "queen", "son", "daughter", "father", "mother", "brother", "sister", "friend", "member",
                "citizen", "inhabitant", "native", "follower", "supporter", "worker", "officer", "priest",
                "soldier", "student", "pupil", "teacher", "doctor", "master", "servant", "chief", "leader",
                "owner", "guest", "host", "lord", "lady", "saint", "god", "goddess", "hero", "heroine", "expert",
                "specialist", "professional", "fan", "lover", "enemy", "adult", "youth", "relative", "ancestor",
                "descendant", "colleague", "partner", "neighbour", "neighbor", "prisoner", "patient", "client",
                "customer", "user", "author", "artist", "poet", "writer", "painter", "singer", "actor",
                "actress", "dancer", "player", "driver", "pilot", "sailor", "farmer", "baker", "butcher",
                "merchant", "dealer", "seller", "buyer", "judge", "lawyer", "scientist", "scholar", "monk",
                "nun", "bishop", "pope", "prince", "princess", "emperor", "knight", "warrior", "thief", "fool",
                "idiot", "coward", "liar", "traitor", "spy", "guard", "nurse", "cook", "chef", "waiter",
                "waitress", "boss", "employee", "employer", "official", "clerk", "secretary", "minister",
                "president", "politician", "ruler", "tsar", "czar", "sultan", "prophet", "apostle", "witch",
                "wizard", "giant", "dwarf", "orphan", "widow", "widower", "bride", "groom", "bridegroom", "baby",
                "kid", "infant", "youngster", "teenager", "grandfather", "grandmother", "uncle", "aunt",
                "nephew", "niece", "cousin", "grandson", "granddaughter", "fiancé", "fiancée", "guy", "fellow"}
PERSON_SUFFIXES_EN = ("ist", "ian", "ant", "ent", "eer", "ier", "yer", "man", "ess", "ee", "logist", "grapher",
                      "crat", "phile", "nik")


def is_person_translation(translations):
    """An English translation names a person: a person word, or a word with a
    suffix of persons ("-ist", "-ian", "-er" after "-arz" and the like)."""
    for t in translations:
        words = t.lower().replace("-", " ").split()
        if not words:
            continue
        head = words[-1]
        if head in PERSON_WORDS:
            return True
        if len(head) > 5 and head.endswith(PERSON_SUFFIXES_EN):
            return True
    return False


def gender_by_rules(lemma, person=False, animal=False):
    """The gender of a noun the analyser does not know, by its ending: the
    rules of the declension classes (nouns in -a feminine, in -o, -e, -ę and
    -um neuter, in a consonant masculine), persons masculine personal and
    animals animate. Returns the gender and the other genders whose
    candidates are also tried (endings shared by several genders)."""
    low = lemma.lower()
    if low.endswith(("ość", "ść")):
        return "f", []
    if low.endswith("a"):
        if person and low.endswith(("ista", "ysta", "ca", "ta", "ga", "sta", "wca", "ńca", "ita", "nta")):
            return "mp", ["f"]
        return "f", (["mp"] if person else [])
    if low.endswith(("o", "e", "ę", "um")):
        if low.endswith("um") and person:
            return "mp", []
        return "nt", []
    if low.endswith(("i", "y")):
        return ("mpl" if person else "nm"), ["mi"]
    if person:
        return "mp", ["mi"]
    if animal:
        return "ma", ["mi"]
    if low.endswith(("ć", "ń", "ś", "ź", "l", "j", "w", "ż", "cz", "sz", "rz", "dź", "b", "p")):
        return "mi", ["f"]
    return "mi", []


def code_kind(code):
    """The kind of word a Polish code stands for: noun, verb, adj, adv or the
    code of a class without inflection."""
    c = code.lstrip("%<>")
    if c[:1] in ("0", "1", "2", "3", "4"):
        return "noun"
    if c[:1] in ("8", "9"):
        return "verb"
    if c == "6":
        return "adv"
    for kind, fixed in FIXED_CODES.items():
        if c == fixed:
            return kind
    return "adj" if c.startswith("5") else c


class LemmaRequest:
    """A Polish lemma whose code the converter needs, with what is known of it."""

    def __init__(self, lemma, kind):
        self.lemma = lemma
        self.kind = kind  # noun, noun-plural, verb, adj, adv, ...
        self.translations = set()
        self.animal = False
        self.aspect_hint = None
        self.core_code = None
        self.candidates = []
        self.code = None
        self.how = ""


def _lower(word):
    return word.lower()


class PolishCoder:
    """Collects the lemmas that need codes, proposes candidates and picks one."""

    def __init__(self, analyser, core_codes=None, spelling=None):
        self.analyser = analyser
        self.spelling = spelling
        self.core_codes = core_codes or {}
        self.requests = {}
        self._signatures = {}

    # ----------------------------------------------------------- analyses

    def readings(self, word):
        return self.analyser.readings(word)

    def signatures(self, word):
        """Every slot key that some analysis of the word fits (cached)."""
        s = self._signatures.get(word)
        if s is None:
            s = self._signatures[word] = {k for r in self.readings(word) for k in reading_signatures(r)}
        return s

    def base_readings(self, word, pos):
        """The analyses of a word as the dictionary form of its own lemma."""
        out = []
        for r in self.readings(word):
            if _lower(r.lemma) != _lower(word) or not r.tags:
                continue
            t = r.tags
            if pos == "noun" and t[0] == "n" and "nom" in t:
                out.append(r)
            elif pos == "verb" and t[0] in ("vblex", "vbmod", "vaux", "vbser", "vbhaver") and "inf" in t:
                out.append(r)
            elif pos == "adj" and t[0] == "adj" and "nom" in t and "comp" not in t and "sup" not in t:
                out.append(r)
            elif pos == "adv" and t[0] == "adv":
                out.append(r)
        return out

    def noun_gender(self, word):
        """The gender tag of a noun in the nominative (singular tags, or "nm" /
        "mpl" for a plural-only noun), None when the analyser does not know it
        as a noun of its own."""
        sing = [r for r in self.base_readings(word, "noun") if "sg" in r.tags]
        if sing:
            return sing[0].tags[1]
        plural = [r for r in self.base_readings(word, "noun") if "pl" in r.tags]
        if plural:
            return "mpl" if plural[0].tags[1] == "mp" else "nm"
        return None

    def plural_form_gender(self, word):
        """The gender of a noun of which the word is the nominative plural
        (another lemma): "nm" or "mpl"; None when it is none."""
        for r in self.readings(word):
            t = r.tags
            if t and t[0] == "n" and "pl" in t and "nom" in t and _lower(r.lemma) != _lower(word):
                return "mpl" if t[1] == "mp" else "nm"
        return None

    def is_adjective(self, word):
        return any(r.tags and r.tags[0] in ("adj",) and "nom" in r.tags for r in self.readings(word)) or (
            any(r.tags and r.tags[0] == "vblex" and ("pp" in r.tags or "pprs" in r.tags) and "nom" in r.tags
                for r in self.readings(word)))

    def agreeing_adjective_lemma(self, word):
        """The dictionary form of the adjective whose positive nominative the
        word is in another gender or number ("domowa", "powietrzne"), so that
        a rendering's adjective declines with its noun; None when the word is
        such a form itself, a comparison form, or of several adjectives."""
        lemmas = {r.lemma for r in self.readings(word)
                  if r.tags and r.tags[0] == "adj" and "nom" in r.tags and "comp" not in r.tags and "sup" not in r.tags}
        if len(lemmas) != 1:
            return None
        lemma = lemmas.pop()
        return None if _lower(lemma) == _lower(word) else lemma

    def is_noun_nominative(self, word):
        return any(r.tags and (r.tags[0] == "n" or "ger" in r.tags) and "nom" in r.tags for r in self.readings(word))

    def is_infinitive(self, word):
        return any(r.tags and "inf" in r.tags for r in self.readings(word)) or (
            not self.readings(word) and word.endswith(("ć", "c")) and not word.endswith("ość") and len(word) > 3)

    def known(self, word):
        return bool(self.readings(word))

    # ----------------------------------------------------------- requests

    def request(self, lemma, kind, translations=(), animal=False):
        """Registers a lemma of a kind (noun, noun-plural, verb, adj ...)."""
        key = (lemma, kind)
        r = self.requests.get(key)
        if r is None:
            r = self.requests[key] = LemmaRequest(lemma, kind)
        r.translations.update(translations)
        r.animal = r.animal or animal
        return r

    def propose(self):
        """Fills the candidates of every request. The words that the rules
        may ask the spelling dictionary about are asked first, so the answer
        does not depend on what an earlier run cached."""
        if self.spelling is not None:
            probes = set()
            for r in self.requests.values():
                if r.kind == "verb":
                    probes.update(aspect_probes(r.lemma.split(" ")[0]))
                elif r.kind in ("noun", "noun-plural") and r.lemma[:1].isupper():
                    probes.add(r.lemma)  # a name declines only when the spelling dictionary knows it
            self.spelling.check(probes)
        for r in self.requests.values():
            self._propose(r)

    def core_code(self, lemma, kind):
        """The core's code of a lemma for a kind of word (the core may code
        "drogi" as an adjective and leave the plural noun to the rules)."""
        for code in self.core_codes.get(lemma, ()):
            if code_kind(code) == ("noun" if kind == "noun-plural" else kind):
                return code
        return None

    def _propose(self, r):
        core = self.core_code(r.lemma, r.kind)
        if core:
            r.candidates, r.how = [core], "core"
            return
        if r.kind in ("noun", "noun-plural") and len(r.lemma) == 1:
            r.candidates, r.how = [INDECLINABLE_CODE["nt"]], "a letter: indeclinable"
            return
        if r.kind in ("noun", "noun-plural") and len(r.lemma) > 1 and r.lemma.isupper() and " " not in r.lemma:
            r.candidates, r.how = [INDECLINABLE_CODE["mi"]], "an abbreviation: indeclinable"
            return
        if r.kind == "adj" and " " not in r.lemma and not self.base_readings(r.lemma, "adj"):
            # An adjective the analyser does not know may be a loanword that
            # does not decline ("retro", "khaki").
            r.candidates, r.how = ["5", "59"], "part of speech"
            return
        if r.kind in FIXED_CODES:
            r.candidates, r.how = [FIXED_CODES[r.kind]], "part of speech"
            return
        if r.kind == "verb":
            first = r.lemma.split(" ")[0]
            aspects = {t for b in self.base_readings(first, "verb") for t in b.tags if t in ("impf", "perf")}
            if aspects:
                how = "analyser aspect"
            else:
                known = self.spelling.accepts if self.spelling is not None else (lambda word: False)
                aspects = {verb_aspect_by_rules(first, known)}
                how = "aspect by prefix rules"
            cands = []
            marker = "%" if " " in r.lemma else ""
            for a in ("impf", "perf"):
                if a in aspects:
                    cands += [marker + c for c in VERB_CANDIDATES[a]]
            r.candidates, r.how = cands, how
            return
        if r.kind in ("noun", "noun-plural"):
            word = r.lemma
            gender = self.noun_gender(word) if r.kind == "noun" else self.plural_form_gender(word)
            others = []
            if gender is not None:
                how = "analyser gender"
            else:
                if r.kind == "noun-plural":
                    gender = "mpl" if is_person_translation(r.translations) else "nm"
                else:
                    gender, others = gender_by_rules(word, is_person_translation(r.translations), r.animal)
                how = "gender by ending rules"
                if word[:1].isupper() and self.spelling is not None and not self.spelling.accepts(word):
                    r.candidates = [INDECLINABLE_CODE[gender]]
                    r.how = how + ", an unknown name: indeclinable"
                    return
            cands = noun_candidates(gender, word)
            for g in others:
                cands += [c for c in noun_candidates(g, word) if c not in cands]
            if word[:1].isupper() and INDECLINABLE_CODE[gender] not in cands:
                # A name is declined only where the analyser or the spelling
                # dictionary knows its forms; else it keeps its form.
                cands.append(INDECLINABLE_CODE[gender])
            r.candidates, r.how = cands, how
            return
        r.candidates, r.how = [], "no code"

    # ----------------------------------------------------------- choice

    def analysis_base(self, r):
        """The lemma under which the analyser knows a request's word (the
        singular for a plural form), or None when it does not know it."""
        first = r.lemma.split(" ")[0]
        if r.kind == "noun-plural":
            for rd in self.readings(first):
                t = rd.tags
                if t and t[0] == "n" and "pl" in t and "nom" in t:
                    return rd.lemma
            return None
        pos = "noun" if r.kind == "noun" else r.kind
        return first if self.base_readings(first, pos) else None

    def choose(self, paradigms, spelling):
        """Picks one candidate per request from the generated paradigms
        (lemma, code) -> Paradigm, scoring each by the analyser, else by the
        spelling dictionary."""
        for r in self.requests.values():
            if not r.candidates:
                continue
            if len(r.candidates) == 1:
                r.code = r.candidates[0]
                continue
            base = self.analysis_base(r)
            best, best_score = None, None
            for code in r.candidates:
                p = paradigms.get((r.lemma, code))
                if p is None or not p.ok:
                    continue
                spelled = p.spelling_score(spelling)
                score = (p.analyser_score(self, base), spelled) if base else (spelled, 0)
                if best_score is None or score > best_score:
                    best, best_score = code, score
            r.code = best if best is not None else r.candidates[0]
            r.how += ", forms checked by " + ("the analyser" if base else "the spelling dictionary")

    def code_of(self, lemma, kind):
        r = self.requests.get((lemma, kind))
        return r.code if r else None


# The prefixes that usually make the perfective partner of a verb without
# changing its meaning much (czytać: przeczytać, robić: zrobić); the others
# mostly add a direction or a phase (przygotować is not gotować done).
PARTNER_PREFIXES = ("z", "s", "ze", "po", "prze", "na", "za", "u", "wy", "o")
PERFECTIVE_PREFIXES = ("prze", "przy", "roz", "wy", "za", "na", "po", "od", "ode", "do", "u", "z", "s", "ze",
                       "w", "we", "o", "ob", "nad", "pod", "wz", "ws")


# An imperfective formed from a perfective by a suffix, and the perfective's
# ending: obiecywać: obiecać, wymieniać: wymienić, wklejać: wkleić.
_SECONDARY_IMPERFECTIVE = (("ywać", "ać"), ("iwać", "ać"), ("awać", "ać"), ("ywać", "yć"), ("ejać", "eić"),
                           ("iać", "ić"), ("ować", "ić"), ("ać", "ić"), ("ać", "yć"))


def perfective_candidates(verb):
    """The words that may be the perfective partner of an imperfective
    verb: the verb with one of the usual prefixes (czytać: przeczytać), and
    the verb whose suffix it takes off again (obiecywać: obiecać). Only
    those the analyser knows as perfective verbs are partners."""
    low = verb.lower()
    out = [p + low for p in PARTNER_PREFIXES]
    for imperfective, perfective in _SECONDARY_IMPERFECTIVE:
        if low.endswith(imperfective) and len(low) > len(imperfective) + 2:
            out.append(low[:-len(imperfective)] + perfective)
    return out


def verb_prefix(verb):
    """The perfective prefix a verb begins with (the longest), or ""."""
    low = verb.lower()
    best = ""
    for p in PERFECTIVE_PREFIXES:
        if low.startswith(p) and len(low) - len(p) >= 4 and len(p) > len(best):
            best = p
    return best


def aspect_probes(verb):
    """The words verb_aspect_by_rules may ask the spelling dictionary about."""
    low = verb.lower()
    if not low.endswith("ać"):
        return []
    probes = [low[:-2] + "ić", low[:-2] + "yć"]
    prefix = verb_prefix(low)
    if prefix:
        probes.append(low[len(prefix):])
    return probes


def verb_aspect_by_rules(verb, known=lambda word: False):
    """The aspect of a verb the analyser does not know. A verb with an
    imperfective suffix (-ywać, -iwać, -awać, -iać, -adać) is imperfective;
    so is one in -ać whose perfective partner in -ić or -yć is a known word
    (zaludniać beside zaludnić), or whose part after the prefix is no verb
    of its own (usychać). A prefixed verb is otherwise perfective (napisać:
    na- and pisać), an unprefixed one imperfective."""
    low = verb.lower()
    if low.endswith(("ywać", "iwać", "awać", "iać", "adać")):
        return "impf"
    if low.endswith("ać") and (known(low[:-2] + "ić") or known(low[:-2] + "yć")):
        return "impf"
    prefix = verb_prefix(low)
    if not prefix or low.endswith("ować"):
        return "impf"
    if low.endswith("ać") and not known(low[len(prefix):]):
        return "impf"
    return "perf"


# ---------------------------------------------------------------- paradigms

# Slot names of the modules and the analyser tags that the form of the slot
# must carry: nouns and adjectives case and number, verbs tense, person and
# number.
_CASES = ["nom", "gen", "dat", "acc", "ins", "loc", "voc"]
NOUN_SLOTS = {c: ("n", c, "sg") for c in _CASES}
NOUN_SLOTS.update({"p" + c: ("n", c, "pl") for c in _CASES})
ADJ_SLOTS = {}
for _g in ("m", "f", "n"):
    for _c in _CASES:
        ADJ_SLOTS[_g + _c] = ("adj", _c, "sg")
ADJ_SLOTS["mzacc"] = ("adj", "acc", "sg")
ADJ_SLOTS["mnzacc"] = ("adj", "acc", "sg")
del ADJ_SLOTS["macc"]
for _g in ("pz", "pnz"):
    for _c in _CASES:
        ADJ_SLOTS[_g + _c] = ("adj", _c, "pl")
VERB_SLOTS = {"inf": ("v", "inf", None)}
for _i, (_p, _n) in enumerate([("p1", "sg"), ("p2", "sg"), ("p3", "sg"), ("p1", "pl"), ("p2", "pl"), ("p3", "pl")]):
    VERB_SLOTS["p%d" % (_i + 1)] = ("v", "pres", _p, _n)
    for _g in ("m", "f"):
        VERB_SLOTS["i%d%s" % (_i + 1, _g)] = ("v", "past", _p, _n)
        VERB_SLOTS["cn%d%s" % (_i + 1, _g)] = ("v", "cni", _p, _n)
VERB_SLOTS["i3n"] = ("v", "past", "p3", "sg")
VERB_SLOTS["cn3n"] = ("v", "cni", "p3", "sg")
VERB_SLOTS["iv2"] = ("v", "imp", "p2", "sg")
VERB_SLOTS["iv4"] = ("v", "imp", "p1", "pl")
VERB_SLOTS["iv5"] = ("v", "imp", "p2", "pl")
VERB_SLOTS["ppd"] = ("v", "pprs", None)


def reading_signatures(reading):
    """The (lemma, slot kind, tags...) keys of the slot tables that an
    analysis fits, the lemma in lower case."""
    t = reading.tags
    if not t:
        return []
    lemma = reading.lemma.lower()
    out = []
    cases = [c for c in t if c in _CASES]
    numbers = [n for n in t if n in ("sg", "pl")]
    if t[0] == "n":
        out += [(lemma, "n", c, n) for c in cases for n in numbers]
    if t[0] in ("adj", "vblex", "num", "det", "prn"):
        out += [(lemma, "adj", c, n) for c in cases for n in numbers]
    if t[0] in ("vblex", "vbmod", "vaux", "vbser", "vbhaver"):
        if "inf" in t:
            out.append((lemma, "v", "inf", None))
        if "pprs" in t:
            out.append((lemma, "v", "pprs", None))
        persons = [p for p in t if p in ("p1", "p2", "p3")]
        for tense in ("pres", "fut", "past", "cni", "imp"):
            if tense in t:
                for p in persons:
                    for n in numbers:
                        out.append((lemma, "v", "pres" if tense == "fut" else tense, p, n))
    return out


class Paradigm:
    """The forms the engine generated for one lemma and code."""

    def __init__(self, lemma, code, ok):
        self.lemma = lemma
        self.code = code
        self.ok = ok
        self.exported_text = ""
        self._table = None
        self.slots = []     # (slot name, form)
        self.warnings = []

    def exported(self):
        """The lines of the forms export: (form, form code, priority)."""
        out = []
        for item in self.exported_text.split("\x1f") if self.exported_text else []:
            form, code, priority = item.rsplit("=", 2)
            out.append((form, int(code), int(priority)))
        return out

    def slot_table(self):
        """(slot, form, tags) of the case slots (verbs: the finite slots), the
        main form of each slot only."""
        if self._table is None:
            seen = set()
            self._table = []
            for name, form in self.slots:
                if name in seen:
                    continue
                seen.add(name)
                spec = NOUN_SLOTS.get(name) or ADJ_SLOTS.get(name) or VERB_SLOTS.get(name)
                if spec:
                    self._table.append((name, form, spec))
        return self._table

    def checked_slots(self, coder, base):
        """(slot, form, right) for the slots the analyser can judge: the form
        is analysed as the lemma with the slot's case and number (verbs:
        tense, person and number). Several-word forms are left out, and the
        reflexive "się" of a verb is taken off first."""
        base = base.lower()
        out = []
        for name, form, spec in self.slot_table():
            word = form[:-4] if form.endswith(" się") else form
            if " " in word:
                continue
            out.append((name, word, (base,) + spec in coder.signatures(word)))
        return out

    def analyser_score(self, coder, base):
        return sum(1 for _, _, right in self.checked_slots(coder, base) if right)

    def spelling_score(self, spelling):
        """The number of slots whose main form the spelling dictionary accepts."""
        score = 0
        for _, form, _ in self.slot_table():
            word = form[:-4] if form.endswith(" się") else form
            if " " not in word and spelling.accepts(word):
                score += 1
        return score


def read_paradigms(path):
    """The output of "dictionary_forms paradigms" keyed by (lemma, code)."""
    out = {}
    with open(path, encoding="utf-8") as f:
        for line in f:
            lemma, code, ok, slots, exported, warnings = line.rstrip("\n").split("\t")
            p = Paradigm(lemma, code, ok == "1")
            p.slots = [tuple(item.split("=", 1)) for item in slots.split("\x1f")] if slots else []
            p.exported_text = exported
            p.warnings = warnings.split("\x1f") if warnings else []
            out[(lemma, code)] = p
    return out


# ---------------------------------------------------------------- words of meanings

_ADJ_ENDINGS = ("y", "i", "a", "e", "ego", "ej", "ą")


def looks_adjective(word):
    low = word.lower()
    return low.endswith(("owy", "owa", "owe", "ny", "na", "ne", "ski", "ska", "skie", "cki", "cka", "ckie",
                         "ty", "ta", "te", "ły", "ła", "łe", "ący", "ąca", "ące", "iczny", "iczna", "iczne",
                         "zy", "wy", "ry", "dy", "ki", "gi", "ni", "czy"))


def code_words_of_meaning(coder, text, pos, translations=()):
    """The words of a Polish rendering with a code for each word that
    inflects with the rendering, as the entry syntax allows word by word: for
    a noun the agreeing adjectives and the head noun (words after a
    preposition or after a non-agreeing word stay as they are), for a verb
    the verb, for an adjective the adjectives, for an adverb a one-word
    adverb. Returns (word, kind) pairs; kind None for an uncoded word."""
    words = text.split(" ")
    out = [(w, None) for w in words]
    if len(words) == 1 and (any(c.isdigit() for c in text) or (len(text) > 1 and text.isupper())):
        return out  # numbers and abbreviations in capitals do not inflect
    clean = [re.sub(r"[^\w-]", "", w) for w in words]
    if any(not w for w in clean) or any(c != w for c, w in zip(clean, words)):
        # Punctuation inside the rendering: only single plain words are coded.
        if len(words) > 1:
            return out
    if pos == "V":
        if words[0] == "nie" and len(words) > 1 and coder.is_infinitive(words[1]):
            out[1] = (words[1], "verb")
        elif coder.is_infinitive(words[0]):
            out[0] = (words[0], "verb")
        return out
    if pos == "Adv":
        if len(words) == 1 and (words[0].endswith(("o", "e", "ie")) or
                                any(r.tags and r.tags[0] == "adv" for r in coder.readings(words[0]))):
            out[0] = (words[0], "adv")
        return out
    if pos == "Adj":
        for i, w in enumerate(words):
            if coder.is_adjective(w) or (not coder.known(w) and looks_adjective(w) and w[0].islower()):
                out[i] = (w, "adj")
            elif i == 0 and len(words) > 1 and w in ("nie",):
                continue
            else:
                break
        return out
    if pos in ("Pron", "Det", "Num"):
        # A one-word pronoun, determiner or numeral that the analyser knows as
        # one (an ordinal numeral declines as an adjective).
        if len(words) == 1:
            tags = [r.tags for r in coder.readings(words[0]) if r.tags and _lower(r.lemma) == _lower(words[0])]
            if any(t[0] == "det" and "ord" in t for t in tags):
                out[0] = (words[0], "adj")
            elif any(t[0] in ("prn", "det", "num") for t in tags):
                out[0] = (words[0], {"Pron": "pron", "Det": "det", "Num": "num"}[pos])
        return out
    if pos != "N":
        return out
    if len(words) == 1:
        kind = "noun-plural" if coder.plural_form_gender(words[0]) and not coder.noun_gender(words[0]) else "noun"
        return [(words[0], kind)]
    head = None
    for i, w in enumerate(words):
        if head is None:
            known_noun = coder.is_noun_nominative(w)
            known_adj = coder.is_adjective(w)
            next_noun = i + 1 < len(words) and (coder.is_noun_nominative(words[i + 1]) or
                                                 not coder.known(words[i + 1]))
            if known_adj and (not known_noun or next_noun) and i + 1 < len(words):
                out[i] = (coder.agreeing_adjective_lemma(w) or w, "adj")
                continue
            if not coder.known(w) and looks_adjective(w) and i + 1 < len(words) and w[0].islower():
                out[i] = (w, "adj")
                continue
            if known_noun or not coder.known(w):
                if coder.plural_form_gender(w) and not coder.noun_gender(w):
                    out[i] = (w, "noun-plural")
                else:
                    out[i] = (w, "noun")
                head = i
                continue
            break
        else:
            if coder.is_adjective(w) and not coder.is_noun_nominative(w):
                out[i] = (coder.agreeing_adjective_lemma(w) or w, "adj")
            elif not coder.known(w) and looks_adjective(w) and w[0].islower():
                out[i] = (w, "adj")
            else:
                break
    return out


# ---------------------------------------------------------------- forms left out

# Form codes of the forms export (the cross-references' one-byte codes).
PASSIVE_PARTICIPLE_CODES = range(64, 75)
ADJECTIVE_NOMINATIVE_CODE = 109
ADVERB_CODE = 168
ARCHAIC_GENITIVE_PLURAL_CODE = 241


def left_out_forms(paradigm, analyser, spelling):
    """The (form, form code) pairs of a paradigm's forms export that no rule
    should give the lemma, by what the spelling dictionary and the analyser
    know of it. Forms that every word of the kind has are always kept; these
    go only where neither knows the form (or, for the passive participle,
    where the spelling dictionary knows none of its forms, since the analyser
    gives every verb one):
    - the passive participle of a verb (intransitive verbs have none);
    - the adverb of an adjective (relational adjectives have none) and of an
      active participle (-ąco);
    - the archaic genitive plural of a noun;
    - a verb's form written with the code of an adjective's nominative that
      is one of its own other forms (the verbal adverb or noun again);
    - a form of a pronoun, determiner or numeral.
    A lemma the spelling dictionary does not know keeps its forms: nothing
    can be told of them."""
    lemma = paradigm.lemma.split(" ")[0]
    if not spelling.accepts(lemma) and not spelling.accepts(lemma.lower()):
        return set()
    kind = code_kind(paradigm.code)

    def spelled(form):
        return all(spelling.accepts(w) for w in form.split(" ") if w != "się")

    def known(form):
        return spelled(form) or all(analyser.readings(w) for w in form.split(" ") if w != "się")

    exported = paradigm.exported()
    out = set()
    if kind == "verb":
        participle = [f for f, c, _ in exported if c in PASSIVE_PARTICIPLE_CODES]
        no_participle = not any(spelled(f) for f in participle)
        own = {f for f, c, _ in exported if c != ADJECTIVE_NOMINATIVE_CODE}
        for f, c, _ in exported:
            if (c in PASSIVE_PARTICIPLE_CODES and no_participle) or (
                    c == ADJECTIVE_NOMINATIVE_CODE and (f in own or not known(f))):
                out.add((f, c))
    elif kind == "adj":
        out = {(f, c) for f, c, _ in exported if c == ADVERB_CODE and not known(f)}
    elif kind == "noun":
        out = {(f, c) for f, c, _ in exported if c == ARCHAIC_GENITIVE_PLURAL_CODE and not known(f)}
    elif kind in ("pron", "det", "num"):
        out = {(f, c) for f, c, _ in exported if not known(f)}
    return out
