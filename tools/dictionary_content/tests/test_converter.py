"""Tests of the dictionary converter: the two source formats, the governed
cases of notes, the word-by-word codes of renderings, aspect pairs and the
forms left out of the cross-references."""

import collections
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
            "praca": "^praca/praca<n><f><sg><nom>$",
            "domowa": "^domowa/domowy<adj><f><sg><nom>/domowy<adj><f><sg><voc>$",
            "najwyższa": "^najwyższa/wysoki<adj><sup><f><sg><nom>$",
            "góra": "^góra/góra<n><f><sg><nom>$",
        }))

    def test_words_that_inflect(self):
        cases = [
            ("ojciec chrzestny", "N", [("ojciec", "noun"), ("chrzestny", "adj")]),
            # An agreeing adjective goes as its dictionary form, so that it
            # declines with the noun; a comparison form stays as written.
            ("zielone światło", "N", [("zielony", "adj"), ("światło", "noun")]),
            ("praca domowa", "N", [("praca", "noun"), ("domowy", "adj")]),
            ("najwyższa góra", "N", [("najwyższa", "adj"), ("góra", "noun")]),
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


class CoreEntryMarks(unittest.TestCase):
    def test_marks_stand_before_the_subrecords(self):
        converted = [("4", [("na wynos", "na wynos")])]
        cases = [
            # A line of marks only keeps the converted sub-records.
            (["to go_{NOPRIOR}"], converted, "to go_{NOPRIOR} #4 na wynos"),
            (["to go_{NOPRIOR} #4 na wynos"], converted, "to go_{NOPRIOR} #4 na wynos"),
            (["to go_{NOPRIOR}"], [], "to go_{NOPRIOR}"),
            (["go_#8 iść *8"], [], "go_#8 iść *8"),
        ]
        for core, pieces, expected in cases:
            with self.subTest(core=core):
                self.assertEqual(convert_dictionaries.Converter.merge_core(core[0].partition("_")[0], core, pieces,
                                                                           "en"), expected)

    def test_marks_are_no_codes(self):
        engpol = {"to go": ["to go_{NOPRIOR} #4 na wynos"], "go": ["go_#8 iść *8"]}
        self.assertEqual(convert_dictionaries.core_polish_codes(engpol, {}), {"iść": ["8"]})
        self.assertEqual(convert_dictionaries.core_body(engpol["to go"][0]), " #4 na wynos")


class FakeSpelling:
    def __init__(self, words):
        self.words = set(words)

    def accepts(self, word):
        return word in self.words


class AspectPairs(unittest.TestCase):
    def setUp(self):
        impf = "^{0}/{0}<vblex><impf><inf>$"
        perf = "^{0}/{0}<vblex><perf><inf>$"
        units = {w: impf.format(w) for w in ("czytać", "studiować", "uczyć", "szczekać", "warczeć", "pisać")}
        units.update({w: perf.format(w) for w in ("przeczytać", "nauczyć", "napisać")})
        self.converter = convert_dictionaries.Converter.__new__(convert_dictionaries.Converter)
        self.converter.coder = polish_codes.PolishCoder(FakeAnalyser(units))
        self.converter.stats = collections.Counter()
        self.converter.perfectives = {"napisać": {"write"}}
        self.converter.coder.request("napisać", "verb").code = "9"

    def test_partners_become_variants(self):
        cases = [
            # The core's adjacent pairs; a prefix pair before adjacency.
            (["iść *8", "pójść *9", "chodzić *8"], 3, ["iść *8 <pójść *9>", "chodzić *8"]),
            (["biec *8", "biegać *8", "pobiec *9"], 3, ["biec *8 <pobiec *9>", "biegać *8"]),
            # Converted renderings: the analyser's aspects, a prefix anywhere.
            (["czytać *8", "studiować *8", "przeczytać *9"], 0, ["czytać *8 <przeczytać *9>", "studiować *8"]),
            (["szczekać *8", "warczeć *9"], 0, ["szczekać *8", "warczeć *9"]),
            (["uczyć *8 się", "nauczyć *9 się"], 0, ["uczyć *8 <nauczyć *9> się"]),
            (["uczyć *8", "nauczyć *9 się"], 0, ["uczyć *8", "nauczyć *9 się"]),
            (["(pot.) czytać *8", "przeczytać *9"], 0, ["(pot.) czytać *8", "przeczytać *9"]),
        ]
        for renderings, core, expected in cases:
            with self.subTest(renderings=renderings):
                self.assertEqual(self.converter.pair_aspects("read", "8", renderings, core), expected)
        self.assertEqual(self.converter.pair_aspects("read", "1", ["czytać *8", "przeczytać *9"], 0),
                         ["czytać *8", "przeczytać *9"])

    def test_partner_from_the_polish_english_source(self):
        self.assertEqual(self.converter.pair_aspects("write", "8", ["pisać *8"], 0), ["pisać *8 <napisać *9>"])
        self.assertEqual(self.converter.pair_aspects("type", "8", ["pisać *8"], 0), ["pisać *8"])


class InvertedHeadwords(unittest.TestCase):
    """Polish renderings of the English-Polish side as Polish headwords."""

    def setUp(self):
        units = {"nie": "^nie/nie<adv>/prpers<prn><ppr><p3><mf><pl><acc>$",
                 "żaden": "^żaden/żaden<det><ind><mi><sg><nom>$"}
        self.converter = convert_dictionaries.Converter.__new__(convert_dictionaries.Converter)
        self.converter.coder = polish_codes.PolishCoder(FakeAnalyser(units))
        self.converter.stats = collections.Counter()
        self.converter.poleng = collections.OrderedDict()
        self.converter.names = collections.OrderedDict()

    def invert(self, renderings):
        self.converter.english_polish_renderings = lambda: renderings
        self.converter.invert_english_polish()
        return {h: [s.pos for s in a.subrecords] for h, a in self.converter.poleng.items()}

    def test_a_verb_stands_in_its_infinitive(self):
        # "shall": ma, może (forms of mieć and móc) are no verbs of their own.
        got = self.invert([("ma", "verb", 0, "shall"), ("może", "verb", 1, "shall"), ("mieć", "verb", 0, "have"),
                           ("móc", "verb", 0, "can"), ("nie lubić", "verb", 0, "dislike"),
                           ("bać się", "verb", 0, "fear")])
        self.assertEqual(got, {"mieć": ["verb"], "móc": ["verb"], "nie lubić": ["verb"], "bać się": ["verb"]})

    def test_a_function_word_is_no_pronoun_unless_the_analyser_says_so(self):
        for word in ("nie", "żaden"):
            article = self.converter.poleng[word] = convert_dictionaries.Article(word)
            article.subrecord("78", "part")
        self.invert([("nie", "det", 0, "no"), ("żaden", "det", 0, "no")])
        self.converter.drop_misread_inverted()
        self.assertEqual([s.pos for s in self.converter.poleng["nie"].subrecords], ["part"])
        self.assertEqual([s.pos for s in self.converter.poleng["żaden"].subrecords], ["part", "det"])


class LeftOutForms(unittest.TestCase):
    @staticmethod
    def paradigm(lemma, code, forms):
        p = polish_codes.Paradigm(lemma, code, True)
        p.exported_text = "\x1f".join("%s=%d=50" % f for f in forms)
        return p

    def test_forms_no_rule_should_give(self):
        spelling = FakeSpelling({"abdykować", "abdykując", "czytać", "czytany", "miły", "miło", "abdukcyjny",
                                 "dom", "domów", "ten", "tego"})
        analyser = FakeAnalyser({"czytająco": "^czytająco/czytać<vblex><impf><pprs><adv>$"})
        cases = [
            ("abdykować", "8", [("abdykować", 1), ("abdykowany", 64), ("abdykowana", 66), ("abdykując", 51),
                                ("abdykując", 109), ("abdykująco", 109)],
             {("abdykowany", 64), ("abdykowana", 66), ("abdykując", 109), ("abdykująco", 109)}),
            ("czytać", "8", [("czytać", 1), ("czytany", 64), ("czytana", 66), ("czytająco", 109)], set()),
            ("miły", "5", [("miły", 109), ("miło", 168)], set()),
            ("abdukcyjny", "5", [("abdukcyjny", 109), ("abdukcyjnie", 168)], {("abdukcyjnie", 168)}),
            ("dom", "11", [("dom", 181), ("domów", 242), ("domow", 241)], {("domow", 241)}),
            ("ten", "52", [("ten", 109), ("tego", 111), ("tą", 118)], {("tą", 118)}),
            # A lemma the spelling dictionary does not know keeps every form.
            ("abakawir", "1", [("abakawir", 181), ("abakawirów", 241)], set()),
        ]
        for lemma, code, forms, expected in cases:
            with self.subTest(lemma=lemma):
                self.assertEqual(polish_codes.left_out_forms(self.paradigm(lemma, code, forms), analyser, spelling),
                                 expected)


if __name__ == "__main__":
    unittest.main()
