"""Reading the FreeDict dictionaries of the dictd format.

A dictd dictionary is an index (headword, offset and length of its article,
the numbers in dictd's base-64 digits) and the articles themselves in a
dictzip file, which the gzip module reads. The two parsers turn the articles
of the English-Polish and the Polish-English dictionary into Entry records.
"""

import gzip
import re
from dataclasses import dataclass, field

_B64 = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/"


def b64_number(text):
    """A number written in dictd's base-64 digits."""
    n = 0
    for c in text:
        n = n * 64 + _B64.index(c)
    return n


def read_articles(index_path, dict_path):
    """The articles of a dictd dictionary in index order, each once, without
    the database's own "00-database" entries."""
    with gzip.open(dict_path, "rb") as f:
        data = f.read()
    seen = set()
    articles = []
    with open(index_path, encoding="utf-8") as f:
        for line in f:
            parts = line.rstrip("\n").split("\t")
            if len(parts) < 3 or parts[0].startswith("00database") or parts[0].startswith("00-database"):
                continue
            offset, length = b64_number(parts[1]), b64_number(parts[2])
            if offset in seen:
                continue
            seen.add(offset)
            articles.append((offset, data[offset:offset + length].decode("utf-8")))
    articles.sort()
    return [text for _, text in articles]


@dataclass
class Sense:
    """One sense: its translations (each a text), the notes that qualify it,
    the labels of the source (register and subject field)."""
    translations: list = field(default_factory=list)
    notes: list = field(default_factory=list)
    labels: list = field(default_factory=list)


@dataclass
class Entry:
    """One headword with one part of speech and its senses in source order."""
    headword: str
    pos: str
    senses: list = field(default_factory=list)
    idiom: bool = False
    examples: list = field(default_factory=list)  # (English, Polish) pairs


def split_outside_brackets(text, separator=","):
    """Splits at the separator where no bracket is open."""
    parts, depth, current = [], 0, []
    for c in text:
        if c in "([{":
            depth += 1
        elif c in ")]}" and depth:
            depth -= 1
        if c == separator and depth == 0:
            parts.append("".join(current))
            current = []
        else:
            current.append(c)
    parts.append("".join(current))
    return [p.strip() for p in parts if p.strip()]


# ---------------------------------------------------------------- English-Polish

_ROMAN = re.compile(r"^(?:[IVXL]+)\.(?:\s+|$)")
_POS = re.compile(r"<([^<>]+)>")
_PRON = re.compile(r"\s*/[^/]*/")
_NUMBER = re.compile(r"^\s*(\d+)\.\s+")
# The letter of a sub-sense ("a. adres", a lone "b." before an example).
_LETTER = re.compile(r"^\s*[a-z]\.(?:\s+|$)")
# An example with its translation: "at an address"  - pod adresem.
_EXAMPLE = re.compile(r'^"([^"]+)"\s+-\s+(.+)$')
_IDAREX = re.compile(r"\s*\((?:[^()]|\([^()]*\))*:[^()]*(?:\([^()]*\)[^()]*)*\)\s*$")
_BRACKET = re.compile(r"\[([^\]]*)\]")


def _english_translation(text):
    """Notes in square brackets and the translations of a sense text."""
    notes = [n.strip() for n in _BRACKET.findall(text) if n.strip()]
    rest = _BRACKET.sub(" ", text)
    rest = re.sub(r"\s+", " ", rest).strip()
    rest = _LETTER.sub("", rest, count=1)  # "[form]  a. ma być": the sub-sense letter after the notes
    return notes, split_outside_brackets(rest)


def parse_english_polish(article):
    """The entries of one English-Polish article: a headword line, then
    groups (one per part of speech, opened by a Roman numeral when there are
    several) of numbered senses. An idiom ("be housed (be V: :housed)",
    then " - mieszkać") becomes an entry of its own, marked idiom."""
    lines = article.split("\n")
    head = lines[0]
    headword = _PRON.split(head, maxsplit=1)[0]
    headword = _POS.sub("", headword).strip()
    pos_match = _POS.search(head[len(headword):])
    entries = []
    current = None
    pending_idiom = None

    def new_entry(pos, word=None):
        e = Entry((word or headword).strip(), pos.strip())
        entries.append(e)
        return e

    if pos_match:
        current = new_entry(pos_match.group(1))
    body = lines[1:]
    i = 0
    while i < len(body):
        line = body[i]
        i += 1
        if not line.strip():
            continue
        text = line
        m = _ROMAN.match(text)
        if m:
            text = text[m.end():]
            pm = re.match(r"\s*<([^<>]+)>", text)
            if pm:
                pos = pm.group(1)
                text = text[pm.end():]
                if pos in ("N Comp", "V Phras") or (text.strip() and not text.lstrip()[0].isdigit()
                                                     and re.match(r"\s*\S.*?\s{3,}", text)
                                                     and pos in ("Adj", "Adv", "N", "V")):
                    # "<V Phras>dole out   wydzielać": a headword of its own.
                    sub = re.match(r"\s*(.+?)(?:\s*/[^/]*/)?\s{2,}(.*)$", text)
                    if sub and pos in ("N Comp", "V Phras"):
                        current = new_entry("N" if pos == "N Comp" else "V", sub.group(1))
                        text = sub.group(2)
                    else:
                        current = new_entry(pos)
                else:
                    current = new_entry(pos)
            else:
                current = None
        if "See also:" in text:
            continue
        if current is None:
            continue
        stripped = text.strip()
        if stripped.startswith("- ") and pending_idiom is not None:
            notes, translations = _english_translation(stripped[2:])
            pending_idiom.senses.append(Sense(translations, notes))
            pending_idiom = None
            continue
        nm = _NUMBER.match(text)
        if nm:
            text = text[nm.end():]
            nm = _NUMBER.match(text)
            if nm:
                text = text[nm.end():]
        lm = _LETTER.match(text)
        if lm:
            text = text[lm.end():]
        stripped = text.strip()
        if not stripped:
            continue
        if stripped.startswith('"'):
            em = _EXAMPLE.match(stripped)
            if em:
                current.examples.append((em.group(1).strip(), em.group(2).strip()))
            continue
        im = _IDAREX.search(stripped)
        if im:
            phrase = stripped[:im.start()].strip()
            pending_idiom = Entry(phrase, "", idiom=True)
            entries.append(pending_idiom)
            continue
        # "goods  [w handlu]  artykuły" or "above board /../   uczciwy": a
        # sense of another form of the word, or a headword of its own.
        form = re.match(r"^([A-Za-z][\w'-]*(?: [\w'-]+)*)(?:\s*/[^/]*/)?\s{2,}(\S.*)$", text.strip())
        if (form and form.group(1).lower() != headword.lower()
                and any(w.lower().startswith(headword.lower()[:3]) for w in form.group(1).split())):
            word = form.group(1)
            text = form.group(2)
            if " " in word and headword.lower() in word.lower().split():
                current = new_entry(current.pos, word)
        notes, translations = _english_translation(text)
        if translations:
            current.senses.append(Sense(translations, notes))
    return [e for e in entries if e.senses]


# ---------------------------------------------------------------- Polish-English

_PL_HEAD = re.compile(r"^(.*?)(?:\s+/[^/]*/)*\s*(?:<([^<>]+)>)?\s*$")
_PL_SENSE = re.compile(r"^(\d+)\.\s+(.*?)(?:\s+\d+\.)?\s*$")
_GLOSS_NUMBER = re.compile(r"^\s+\d+\.\s*$")
_LABEL = re.compile(r"^\(([^()]*)\)\s*")


def _gloss_labels(gloss):
    """The labels that open a gloss: "(zoologia, zoologiczny) (potocznie,
    potoczny) text" gives two labels, each the text inside its brackets."""
    labels = []
    text = gloss.lstrip("= ")
    while True:
        m = _LABEL.match(text)
        if not m:
            break
        labels.append(m.group(1).strip())
        text = text[m.end():]
    return labels


def parse_polish_english(article):
    """The entry of one Polish-English article: a headword line with the part
    of speech, then either one sense (a line of translations followed by its
    glosses) or numbered senses ("1. house, home" followed by glosses). The
    labels of a sense are those that open its first gloss."""
    lines = [line for line in article.split("\n") if line.strip()]
    if not lines:
        return []
    m = _PL_HEAD.match(lines[0])
    headword = m.group(1).strip()
    pos = (m.group(2) or "").strip()
    entry = Entry(headword, pos)
    current = None
    expect_first_gloss = False
    for idx, line in enumerate(lines[1:]):
        sm = _PL_SENSE.match(line)
        if sm and not line.startswith(" "):
            current = Sense(split_outside_brackets(sm.group(2)))
            entry.senses.append(current)
            expect_first_gloss = True
            continue
        if idx == 0:
            text = re.sub(r"\s+\d+\.\s*$", "", line).strip()
            current = Sense(split_outside_brackets(text))
            entry.senses.append(current)
            expect_first_gloss = True
            continue
        if _GLOSS_NUMBER.match(line):
            continue
        if current is not None and expect_first_gloss:
            current.labels = _gloss_labels(line)
            current.notes = [line.strip()]
            expect_first_gloss = False
    entry.senses = [s for s in entry.senses if s.translations]
    return [entry] if entry.senses else []
