"""The Polish spelling dictionary of hunspell-pl, asked through the hunspell
program. Answers are cached in a file (one "word<TAB>1 or 0" per line)."""

import os
import shutil

from apertium import run_in_background

DICTIONARY = "/usr/share/hunspell/pl_PL"


class Spelling:
    """Which Polish words the spelling dictionary accepts."""

    def __init__(self, cache_path=None, dictionary=DICTIONARY):
        self.dictionary = dictionary
        self.cache_path = cache_path
        self.cache = {}
        self.new = False
        if cache_path and os.path.exists(cache_path):
            with open(cache_path, encoding="utf-8") as f:
                for line in f:
                    word, _, answer = line.rstrip("\n").partition("\t")
                    self.cache[word] = answer == "1"

    def available(self):
        return shutil.which("hunspell") is not None and os.path.exists(self.dictionary + ".dic")

    def check(self, words):
        """Asks about the words not yet in the cache. A word that the
        dictionary's own code page (ISO 8859-2) cannot hold is refused."""
        self.finish(self.start(words))

    def start(self, words):
        """Starts hunspell on the words not yet in the cache; finish() reads
        its answer."""
        todo = sorted({w for w in words if w and w not in self.cache and "\t" not in w})
        if not todo or not self.available():
            return None
        asked = []
        for w in todo:
            try:
                w.encode("iso8859-2")
            except UnicodeEncodeError:
                self.cache[w] = False
                continue
            asked.append(w)
        return asked, run_in_background(["hunspell", "-d", self.dictionary, "-i", "utf-8", "-l"],
                                        "\n".join(asked) + "\n")

    def finish(self, job):
        if job is None:
            return
        asked, result = job
        refused = set(result().split("\n"))
        for w in asked:
            self.cache[w] = w not in refused
        self.new = True

    def accepts(self, word):
        return self.cache.get(word, False)

    def save(self):
        if self.cache_path and self.new:
            tmp = self.cache_path + ".tmp"
            with open(tmp, "w", encoding="utf-8") as f:
                for word in sorted(self.cache):
                    f.write("%s\t%d\n" % (word, 1 if self.cache[word] else 0))
            os.replace(tmp, self.cache_path)
            self.new = False
