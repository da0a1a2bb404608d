"""Collocation entries of the shipped collocation dictionaries, from the
English-Polish dictionary's phrases with placeholders ("take sb along -
zabrać kogoś"): for the English-Polish pair (engpol5.skl) the English verb
with its pattern and the Polish verb with the case it governs; for the
Polish-English pair (poleng5.skl) the Polish verb with its preposition and
case and the English verb phrase. The preposition entries of both pairs'
second collocation files come from the hand-made core
(data/core/collocations-en.txt and collocations-pl.txt); hand-made verb
entries of the English-Polish pair from data/core/verb-collocations-en.txt.

A line: headword "_", the word-class mark ("v."), the pattern elements
("sb", "sth", "sb's", prepositions, "W" before a literal word, "c1".."c7"
for a governed case), "=" and the rendering."""

import os
import re

ENGLISH_PLACEHOLDERS = {"sb": "sb", "somebody": "sb", "someone": "sb", "sth": "sth", "something": "sth",
                        "sb's": "sb's", "someone's": "sb's", "somebody's": "sb's", "one's": "sb's"}
# Polish placeholders and the case they stand in.
POLISH_PLACEHOLDERS = {"kogoś": 4, "coś": 4, "czegoś": 2, "komuś": 3, "czemuś": 3, "kimś": 5, "czymś": 5}
_LOCATIVE_PREPOSITIONS = {"o", "przy", "po", "w", "we", "na"}
ENGLISH_PREPOSITIONS = {"about", "above", "across", "after", "against", "along", "among", "around", "at",
                        "before", "behind", "below", "beside", "between", "beyond", "by", "down", "during",
                        "for", "from", "in", "into", "like", "near", "of", "off", "on", "onto", "out", "over",
                        "past", "round", "since", "through", "to", "towards", "under", "until", "up", "upon",
                        "with", "within", "without"}
POLISH_PREPOSITIONS = {"bez", "dla", "do", "ku", "między", "na", "nad", "o", "od", "po", "pod", "przed", "przez",
                       "przy", "u", "w", "we", "z", "ze", "za", "wobec", "przeciw", "przeciwko", "wokół", "wśród"}
_PLAIN = re.compile(r"^[^\W\d_][\w'-]*$")


def read_core(path):
    """Hand-made collocation lines of a file (comment lines start with "#")."""
    if not os.path.exists(path):
        return []
    with open(path, encoding="utf-8") as f:
        return [line.strip() for line in f if line.strip() and not line.startswith("#")]


def polish_side(text):
    """(verb, words kept after it, governed (preposition, case) or None) of a
    Polish rendering "zabrać kogoś", "gniewać się na kogoś"; None when it holds
    no placeholder or more than one."""
    words = text.split()
    slots = [i for i, w in enumerate(words) if w in POLISH_PLACEHOLDERS]
    if len(slots) != 1 or slots[0] == 0:
        return None
    i = slots[0]
    case = POLISH_PLACEHOLDERS[words[i]]
    preposition = ""
    if i >= 2 and words[i - 1] in POLISH_PREPOSITIONS:
        preposition = words[i - 1]
        if preposition in _LOCATIVE_PREPOSITIONS and words[i] in ("kimś", "czymś"):
            case = 6
        if case == 4 and preposition in ("do", "od", "z", "ze", "bez", "dla", "u"):
            case = 2
    kept = words[1:i - 1] if preposition else words[1:i]
    if words[i + 1:] or any(not _PLAIN.match(w) for w in kept):
        return None
    return words[0], kept, (preposition, case)


def english_side(text):
    """(verb, pattern elements, English words after the verb without the
    placeholders) of an English phrase "take sb along"; None when it does not
    start with a verb followed by plain words and one placeholder."""
    words = text.split()
    if len(words) < 2 or words[0] == "be" or any(not _PLAIN.match(w.replace("'s", "")) for w in words):
        return None
    elements, rest = [], []
    for w in words[1:]:
        if w in ENGLISH_PLACEHOLDERS:
            elements.append(ENGLISH_PLACEHOLDERS[w])
        elif w in ENGLISH_PREPOSITIONS:
            elements.append(w)
            rest.append(w)
        else:
            elements += ["W", w]
            rest.append(w)
    if sum(1 for e in elements if e in ("sb", "sth", "sb's")) != 1:
        return None
    return words[0], elements, rest


def collocation_lines(converter, core_dir):
    """(English-Polish, Polish-English) collocation lines."""
    english, polish = [], []
    coder = converter.coder
    for e in converter.en_entries:
        if not e.idiom or not e.senses or not e.senses[0].translations:
            continue
        head = english_side(re.sub(r"\[[^\]]*\]", " ", e.headword).strip())
        target = polish_side(e.senses[0].translations[0].strip())
        if head is None or target is None:
            continue
        verb, elements, rest = head
        polish_verb, kept, (preposition, case) = target
        if not coder.is_infinitive(polish_verb) or verb not in converter.engpol or not any(
                s.pos == "V" for s in converter.engpol[verb].subrecords):
            continue
        code = coder.code_of(polish_verb, "verb")
        # The engine gives an entry's rendering to the head word alone and
        # translates the pattern's literal words as ever, so a phrase with
        # literal words ("lose contact with sb" = "tracić kontakt z kimś")
        # would come out twice; such phrases stay with the main dictionary.
        if "W" not in elements:
            english.append("%s_v. %s = %s" % (verb, " ".join(elements), " ".join(
                [polish_verb] + (["*" + code] if code else []) + kept + ["$%s%d" % (preposition, case)])))
        # The Polish verb alone (with "się") carries the sense: "dostrzegać c4 = catch sight of".
        if elements[-1] in ("sb", "sth") and set(kept) <= {"się"}:
            pattern = ([preposition] if preposition else []) + ["c%d" % case]
            polish.append("%s_v. %s = %s" % (polish_verb, " ".join(pattern), " ".join([verb] + rest)))
    # The hand-made verb entries of the core (data/core/verb-collocations-en.txt).
    english += read_core(os.path.join(core_dir or "", "verb-collocations-en.txt"))
    return sorted(set(english)), sorted(set(polish))


def preposition_lines(core_dir):
    """(English-Polish, Polish-English) preposition collocation lines."""
    return (read_core(os.path.join(core_dir or "", "collocations-en.txt")),
            read_core(os.path.join(core_dir or "", "collocations-pl.txt")))
