"""WordNet 3.0 of the Debian package wordnet-base: the noun and verb
synsets with their hypernyms, and the sense counts of cntlist.rev (how often
each sense is tagged in the sense-tagged corpus), read from
/usr/share/wordnet."""

import collections
import re

WORDNET = "/usr/share/wordnet"
_POS_NUMBER = {"n": 1, "v": 2, "a": 3, "r": 4, "s": 5}
_FILES = {"n": "noun", "v": "verb", "a": "adj", "r": "adv"}


class WordNet:
    """Synsets by (part of speech, offset): lexicographer file, words with
    their lexical ids, hypernym offsets; the hyponyms of each synset; the
    tag count of every sense key."""

    def __init__(self, root=WORDNET, parts=("n", "v")):
        self.root = root
        self.counts = {}
        with open(root + "/cntlist.rev", encoding="latin-1") as f:
            for line in f:
                sense_key, _, count = line.split()
                self.counts[sense_key] = int(count)
        self.synsets = {}
        self.hyponyms = collections.defaultdict(list)
        self.index = {}
        for pos in parts:
            with open("%s/data.%s" % (root, _FILES[pos]), encoding="latin-1") as f:
                for line in f:
                    if line.startswith("  "):
                        continue
                    fields = line.split(" | ")[0].split()
                    offset, lexfile, count = fields[0], int(fields[1]), int(fields[3], 16)
                    words = [(fields[4 + 2 * i], int(fields[5 + 2 * i], 16)) for i in range(count)]
                    i = 4 + 2 * count
                    pointers = int(fields[i])
                    i += 1
                    hypernyms = []
                    for _ in range(pointers):
                        symbol, target = fields[i], fields[i + 1]
                        i += 4
                        if symbol in ("@", "@i"):
                            hypernyms.append(target)
                            self.hyponyms[(pos, target)].append(offset)
                    self.synsets[(pos, offset)] = (lexfile, words, hypernyms)
            with open("%s/index.%s" % (root, _FILES[pos]), encoding="latin-1") as f:
                for line in f:
                    if line.startswith("  "):
                        continue
                    fields = line.split()
                    senses = int(fields[2])
                    self.index[(pos, fields[0])] = fields[-senses:]

    def sense_count(self, pos, lemma, lexfile, lexid):
        """The tag count of one sense (0 when it was never tagged)."""
        key = "%s%%%d:%02d:%02d::" % (lemma.lower(), _POS_NUMBER[pos], lexfile, lexid)
        return self.counts.get(key, 0)

    def word_count(self, pos, lemma):
        """The tag counts of every sense of a word, added up."""
        total = 0
        for offset in self.index.get((pos, lemma.lower().replace(" ", "_")), ()):
            lexfile, words, _ = self.synsets[(pos, offset)]
            for w, lexid in words:
                if bare(w).lower() == lemma.lower().replace(" ", "_"):
                    total += self.sense_count(pos, bare(w), lexfile, lexid)
        return total

    def synset_of(self, pos, lemma, sense=1):
        offsets = self.index.get((pos, lemma))
        return offsets[sense - 1] if offsets and len(offsets) >= sense else None

    def closure(self, pos, offset):
        """The synset and every synset below it."""
        out, todo, seen = [], [offset], set()
        while todo:
            o = todo.pop()
            if o in seen:
                continue
            seen.add(o)
            out.append(o)
            todo += self.hyponyms[(pos, o)]
        return out

    def members(self, pos, roots, min_count=1, exclude=()):
        """The words of every synset below the roots ((lemma, sense) pairs)
        whose sense was tagged at least min_count times, with their counts;
        the synsets below the excluded roots are left out."""
        left_out = set()
        for root in exclude:
            offset = self.synset_of(pos, *root)
            if offset:
                left_out.update(self.closure(pos, offset))
        out = {}
        for root in roots:
            offset = self.synset_of(pos, *root)
            if offset is None:
                continue
            for o in self.closure(pos, offset):
                if o in left_out:
                    continue
                lexfile, words, _ = self.synsets[(pos, o)]
                for w, lexid in words:
                    lemma = bare(w)
                    count = self.sense_count(pos, lemma, lexfile, lexid)
                    if count >= min_count:
                        text = lemma.replace("_", " ")
                        out[text] = max(out.get(text, 0), count)
        return out


def bare(word):
    """A synset word without its adjective marker ("big(a)")."""
    return re.sub(r"\([a-z]+\)$", "", word)
