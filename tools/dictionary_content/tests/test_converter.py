"""Tests of the dictionary converter: the two source formats, the governed
cases of notes and the word-by-word codes of renderings."""

import os
import sys
import unittest

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))

import apertium  # noqa: E402
import convert_dictionaries  # noqa: E402
import freedict  # noqa: E402
import polish_codes  # noqa: E402

ENGLISH_ARTICLE = """house
I.  <N> 1.  budynek, dom
 2.  [książek]  wydawnictwo
 5.  [form]  [parlamentu]  izba
II.  <V> 1.  mieścić
 2.  be housed (be V: :housed)
 - mieszkać
III.  <N Comp>house party /ˈhaʊs pɑ:ti/   przyjęcie
"""

POLISH_ARTICLE = """dom /dɔ̃m/ /ˈdɔmɨ/ <n>
1. house, home 2.
(architektura, architektoniczny) (urbanistyka, urbanistyczny) oddzielny budynek mieszkalny
 3.
(heraldyka, heraldyczny) ród, rodzina, dynastia
2. home, house 2.
pomieszczenie
"""


class FakeAnalyser:
    """Analyses given as lt-proc units."""

    def __init__(self, units):
        self.units = units

    def readings(self, word):
        unit = self.units.get(word)
        return apertium.parse_analysis(unit) if unit else []


class SourceFormats(unittest.TestCase):
    def test_english_polish_article(self):
        entries = freedict.parse_english_polish(ENGLISH_ARTICLE)
        got = [(e.headword, e.pos, e.idiom, [(s.translations, s.notes) for s in e.senses]) for e in entries]
        self.assertEqual(got, [
            ("house", "N", False, [(["budynek", "dom"], []), (["wydawnictwo"], ["książek"]),
                                   (["izba"], ["form", "parlamentu"])]),
            ("house", "V", False, [(["mieścić"], [])]),
            ("be housed", "", True, [(["mieszkać"], [])]),
            ("house party", "N", False, [(["przyjęcie"], [])]),
        ])

    def test_sub_sense_letters_and_examples(self):
        article = ('address /\u0259\u02c8dres/\nI.  <N> 1.  a. adres\n b.\n      "at an address"  - pod adresem\n'
                   ' 2.  [zamieszkania]  miejsce\nII.  <V Mod> 1.  [form]  a. ma by\u0107, na pewno\n 2.  1. kt\u00f3ry\n')
        entries = freedict.parse_english_polish(article)
        self.assertEqual([(e.pos, [s.translations for s in e.senses]) for e in entries],
                         [("N", [["adres"], ["miejsce"]]), ("V Mod", [["ma by\u0107", "na pewno"], ["kt\u00f3ry"]])])
        self.assertEqual(entries[0].examples, [("at an address", "pod adresem")])

    def test_renderings_and_notes(self):
        for text, clean in [("adres", True), ("a. adres", False), ("b.", False), ("1. kt\u00f3ry", False),
                            ('"at home" - w domu', False), ("n.e.", True), ("itp.", True)]:
            self.assertEqual(convert_dictionaries.clean_rendering(text), clean, text)
        self.assertTrue(convert_dictionaries.is_pattern_note("sb - nad kim\u015b"))
        self.assertFalse(convert_dictionaries.is_pattern_note("oneself to emotion - si\u0119 emocji"))

    def test_polish_english_article(self):
        (entry,) = freedict.parse_polish_english(POLISH_ARTICLE)
        self.assertEqual((entry.headword, entry.pos), ("dom", "n"))
        self.assertEqual([(s.translations, s.labels) for s in entry.senses], [
            (["house", "home"], ["architektura, architektoniczny", "urbanistyka, urbanistyczny"]),
            (["home", "house"], []),
        ])

    def test_dictd_numbers(self):
        self.assertEqual(freedict.b64_number("A"), 0)
        self.assertEqual(freedict.b64_number("BA"), 64)
        self.assertEqual(freedict.b64_number("E4bx"), ((4 * 64 + 56) * 64 + 27) * 64 + 49)


class Government(unittest.TestCase):
    def test_cases_of_notes(self):
        cases = [("sb - za kimś", "za5"), ("with sth - w coś", "w4"), ("from - z", None),
                 ("sb - kogoś", "4"), ("of sth - do czegoś", "do2"), ("sb - o kimś", "o6"),
                 ("to sb - komuś", "3"), ("oneself to emotion - się emocji", None)]
        for note, expected in cases:
            with self.subTest(note=note):
                self.assertEqual(convert_dictionaries.government_of(note), expected)


class RenderingCodes(unittest.TestCase):
    def setUp(self):
        self.coder = polish_codes.PolishCoder(FakeAnalyser({
            "ojciec": "^ojciec/ojciec<n><mp><sg><nom>$",
            "chrzestny": "^chrzestny/chrzestny<adj><mp><sg><nom>$",
            "zielone": "^zielone/zielony<adj><nt><sg><nom>$",
            "światło": "^światło/światło<n><nt><sg><nom>$",
            "gracz": "^gracz/gracz<n><mp><sg><nom>$",
            "w": "^w/w<pr>$",
            "golfa": "^golfa/golf<n><mi><sg><gen>$",
            "grać": "^grać/grać<vblex><impf><inf>$",
            "ręce": "^ręce/ręka<n><f><pl><nom>$",
        }))

    def test_words_that_inflect(self):
        cases = [
            ("ojciec chrzestny", "N", [("ojciec", "noun"), ("chrzestny", "adj")]),
            ("zielone światło", "N", [("zielone", "adj"), ("światło", "noun")]),
            ("gracz w golfa", "N", [("gracz", "noun"), ("w", None), ("golfa", None)]),
            ("grać w golfa", "V", [("grać", "verb"), ("w", None), ("golfa", None)]),
            ("ręce", "N", [("ręce", "noun-plural")]),
            ("ABC", "N", [("ABC", None)]),
        ]
        for text, pos, expected in cases:
            with self.subTest(text=text):
                self.assertEqual(polish_codes.code_words_of_meaning(self.coder, text, pos), expected)

    def test_candidates_by_gender(self):
        self.coder.request("gracz", "noun")
        self.coder.request("ręce", "noun-plural")
        self.coder.request("grać", "verb")
        self.coder.propose()
        self.assertEqual(self.coder.requests[("gracz", "noun")].candidates, polish_codes.NOUN_CANDIDATES["mp"])
        self.assertEqual(self.coder.requests[("ręce", "noun-plural")].candidates[0], "4")
        self.assertEqual(self.coder.requests[("grać", "verb")].candidates, ["8", "81", "82"])


class AspectRules(unittest.TestCase):
    def test_aspect_of_unknown_verbs(self):
        known = {"zaludnić", "pisać", "grać"}.__contains__
        cases = [("zaludniać", "impf"), ("napisać", "perf"), ("zagrać", "perf"), ("usychać", "impf"),
                 ("przekonywać", "impf"), ("zrobić", "perf"), ("robić", "impf"), ("odpowiadać", "impf")]
        for verb, aspect in cases:
            with self.subTest(verb=verb):
                self.assertEqual(polish_codes.verb_aspect_by_rules(verb, known), aspect)


class CoreCodes(unittest.TestCase):
    def test_numbered_readings_have_no_forms(self):
        poleng = {"ja": ["ja_#51 I *50"], "ja0": ["ja0_#51 I *50"], "nie1": ["nie1_#78 not *5"]}
        engpol = {"house": ["house_#1 dom *1"]}
        codes = convert_dictionaries.core_polish_codes(engpol, poleng)
        self.assertEqual(codes, {"dom": ["1"], "ja": ["51"]})


if __name__ == "__main__":
    unittest.main()
