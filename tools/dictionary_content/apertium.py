"""The Polish morphological analyser of apertium-pol-szl, run with lt-proc.

Analyses are cached in a file (one "word<TAB>analysis" per line) so that a
rebuild analyses only the words it has not seen.
"""

import os
import re
import subprocess
import threading

ANALYSER = "/usr/share/apertium/apertium-pol-szl/pol-szl.automorf.bin"
_READING = re.compile(r"^([^<]*)((?:<[^<>]+>)*)$")
_WORD = re.compile(r"^[^\W\d_]+$")


def run_in_background(command, text):
    """Runs a program on a text in a thread; the returned function waits for
    it and gives its output."""
    result = {}

    def work():
        result["out"] = subprocess.run(command, input=text, capture_output=True, text=True, check=True).stdout

    thread = threading.Thread(target=work)
    thread.start()

    def wait():
        thread.join()
        if "out" not in result:
            raise RuntimeError("%s failed" % command[0])
        return result["out"]

    return wait


class Reading:
    """One analysis of a word: its lemma and its tags in order."""
    __slots__ = ("lemma", "tags")

    def __init__(self, lemma, tags):
        self.lemma = lemma
        self.tags = tags

    def has(self, *tags):
        return all(t in self.tags for t in tags)

    def __repr__(self):
        return self.lemma + "".join("<%s>" % t for t in self.tags)


def parse_analysis(text):
    """The readings of one lt-proc output unit "^word/lemma<t>.../...$";
    none for an unknown word ("*word")."""
    text = text.strip()
    if text.startswith("^"):
        text = text[1:]
    if text.endswith("$"):
        text = text[:-1]
    parts = text.split("/")[1:]
    readings = []
    for p in parts:
        if p.startswith("*"):
            continue
        m = _READING.match(p)
        if not m:
            continue
        readings.append(Reading(m.group(1), re.findall(r"<([^<>]+)>", m.group(2))))
    return readings


class Analyser:
    """Runs lt-proc on the words it is asked about, once per word."""

    def __init__(self, cache_path=None, analyser=ANALYSER):
        self.analyser = analyser
        self.cache_path = cache_path
        self.cache = {}
        self.parsed = {}
        self.new = False
        if cache_path and os.path.exists(cache_path):
            with open(cache_path, encoding="utf-8") as f:
                for line in f:
                    word, _, analysis = line.rstrip("\n").partition("\t")
                    self.cache[word] = analysis

    def available(self):
        return os.path.exists(self.analyser)

    def analyse(self, words):
        """Analyses the words not yet in the cache (single words only)."""
        self.finish(self.start(words))

    def start(self, words):
        """Starts lt-proc on the words not yet in the cache; finish() reads
        its answer, so that another program can run meanwhile."""
        todo = sorted({w for w in words if w not in self.cache and _WORD.match(w)})
        if not todo or not self.available():
            return None
        return todo, run_in_background(["lt-proc", self.analyser], "\n".join(todo) + "\n")

    def finish(self, job):
        if job is None:
            return
        todo, result = job
        out = result().split("\n")
        units = [u for u in out if u.strip()]
        if len(units) != len(todo):
            raise RuntimeError("lt-proc gave %d analyses for %d words" % (len(units), len(todo)))
        for word, unit in zip(todo, units):
            self.cache[word] = unit
        self.new = True

    def readings(self, word):
        r = self.parsed.get(word)
        if r is None:
            unit = self.cache.get(word)
            r = self.parsed[word] = parse_analysis(unit) if unit else []
        return r

    def save(self):
        if self.cache_path and self.new:
            tmp = self.cache_path + ".tmp"
            with open(tmp, "w", encoding="utf-8") as f:
                for word in sorted(self.cache):
                    f.write("%s\t%s\n" % (word, self.cache[word]))
            os.replace(tmp, self.cache_path)
            self.new = False
