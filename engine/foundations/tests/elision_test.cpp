/*
 * Checks the small spelling changes that a word causes in the word before it: French elision and
 * h, Italian articles and elision, and the extra vowel of Polish and Russian prepositions. Each
 * test walks a table of word pairs with the expected answer and prints the words on failure. The
 * tests share no state. Negative rows matter as much as positive ones, since they mark where a
 * rule stops.
 */
#include "engine/foundations/elision.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/foundations/engine_text.h"

namespace vrk {
namespace {

// The language number under which the Italian rules apply. Rows with 0 or 2 repeat Italian words
// to show that other languages leave the article as it is and do not elide.
constexpr int kIt = 4;

TEST(FrenchElision, VowelsMuteAndAspiratedH) {
  struct Case {
    // Accented letters are written as Windows-1252 bytes, for example 0xE9 for é. A hex escape
    // swallows each hex digit that follows it, so "\xE7" and "a" must stay two adjacent literals.
    std::string word;
    // In rows beginning with h, elision and mute agree: "homme" has both, "haricot" neither. A
    // vowel allows elision without a mute h, as in "ami". The last two fields are the answers of
    // FrenchAspiratedH with true and with false as its second argument.
    bool elision, mute, aspiratedWord, aspiratedForm;
  } cases[] = {
      {"homme", true, true, false, false},
      {"haricot", false, false, true, true},
      {"Haricots verts", false, false, true, false},  // the forms test reads the first word
      {"  haricots verts", false, false, false, false},  // no leading h: neither mute nor aspirated
      {"Hache", false, false, true, true},
      {"hache ", false, false, false, false},       // both lists are tested with the whole text
      {"yeux", false, false, false, false},         // y is no vowel
      {"ami", true, false, false, false},
      {"Europe", true, false, false, false},
      {"\xE9t\xE9", true, false, false, false},        // été
      {"\xC9tat", true, false, false, false},          // État
      {"\xEEle", true, false, false, false},           // île
      {"\xF4ter", true, false, false, false},          // ôter
      {"\xE7" "a", false, false, false, false},           // ça
      {"h\xF4tel", true, true, false, false},
      {"h\xE9ros", false, false, true, true},
      {"h\xE9ro\xEFne", true, true, false, false},
      {"", false, false, false, false},
      {"bateau", false, false, false, false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(FrenchElisionAllowed(c.word), c.elision) << c.word;
    EXPECT_EQ(FrenchHIsMute(c.word), c.mute) << c.word;
    EXPECT_EQ(FrenchAspiratedH(c.word, true), c.aspiratedWord) << c.word;
    EXPECT_EQ(FrenchAspiratedH(c.word, false), c.aspiratedForm) << c.word;
  }
}

// The form depends on how the next word begins. A vowel turns "il" into "l'" and "i" into "gli"; s
// before a small consonant, z, x, gn or ps turns "il" or "un" into "lo" or "uno". "la" stays
// before "zia", and "un" stays before "amico" although "una" becomes "un'" before "amica". An
// empty next word leaves the article unchanged.
TEST(ItalianArticles, ArticleForms) {
  struct Case {
    std::string article, next;
    int language;
    std::string expected;
  } cases[] = {
      {"il", "studente", kIt, "lo"},
      {"il", "amico", kIt, "l'"},
      {"una", "amica", kIt, "un'"},
      {"i", "zii", kIt, "gli"},
      {"i", "amici", kIt, "gli"},
      {"un", "gnomo", kIt, "uno"},
      {"il", "psicologo", kIt, "lo"},
      {"il", "xilofono", kIt, "lo"},
      {"il", "Zaino", kIt, "lo"},
      {"il", "iato", kIt, "lo"},
      {"il", "sole", kIt, "il"},
      {"il", "Sbaglio", kIt, "lo"},
      {"il", "SBAGLIO", kIt, "il"},       // the second letter must be small
      {"la", "zia", kIt, "la"},
      {"la", "ora", kIt, "l'"},
      {"la", "hostess", kIt, "l'"},
      {"il", "\xE8", kIt, "l'"},          // è
      {"un", "amico", kIt, "un"},
      {"il", "", kIt, "il"},
      {"il", "studente", 0, "il"},
      {"il", "amico", 2, "il"},
  };
  for (const Case& c : cases)
    EXPECT_EQ(ItalianArticleForm(c.article, c.next, c.language), c.expected)
        << c.article << " " << c.next << " " << c.language;
}

// "ci" is stricter than "lo": it elides before e, i and è but not before a or h, whereas "lo"
// elides before "amo" and "hanno" too.
TEST(ItalianArticles, Elision) {
  struct Case {
    std::string word, next;
    int language;
    bool elides;
  } cases[] = {
      {"ci", "era", kIt, true},
      {"ci", "abita", kIt, false},
      {"Ci", "imbarchiamo", kIt, true},
      {"ci", "\xE8", kIt, true},
      {"ci", "hanno", kIt, false},
      {"lo", "hanno", kIt, true},
      {"lo", "amo", kIt, true},
      {"lo", "vedo", kIt, false},
      {"ci", "era", 0, false},
      {"lo", "amo", 2, false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ItalianElides(c.word, c.next, c.language), c.elides) << c.word << " " << c.next << " " << c.language;
    // ItalianElisionBefore takes no language, so it can be compared in Italian rows only. For "ci"
    // and "era" it must say true, which would contradict the row with language 0.
    if (c.language == kIt) {
      EXPECT_EQ(ItalianElisionBefore(c.word, c.next), c.elides) << c.word << " " << c.next;
    }
  }
}

// "w" takes the vowel before w or f plus a consonant ("wtorek" but not "worek"), and "z" before a
// sibilant plus a consonant ("snu" but not "sosną"). A lone letter such as "w" or "s" is not
// enough. Words such as "lwowie" and "wspólnotą" are cases of their own, as "wspólnie" shows by
// giving false. "od", "nad" and "przed" react to "mnie" or "mną", while "do" does not.
TEST(PolishPrepositionVowel, NeedsE) {
  struct Case {
    // The "_w" literals are string views of Windows-1250 bytes. They need an explicit std::string
    // here because a string does not convert from a view implicitly.
    std::string preposition, next;
    bool needsE;
  } cases[] = {
      {"w", "wtorek", true},
      {"w", "worek", false},
      {"w", "Wtorek", true},
      {"w", "fleksji", true},
      {"w", "Francji", true},
      {"w", std::string("wzglądzie"_w), true},
      {"w", "wschodzie", true},
      {"w", "lwowie", true},
      {"w", "Lwowie", true},
      {"w", "w", false},
      {"w", "domu", false},
      {"z", std::string("szkoły"_w), true},
      {"z", std::string("sosną"_w), false},
      {"z", "snu", true},
      {"z", "zamku", false},
      {"z", std::string("źdźbłem"_w), true},
      {"z", std::string("żoną"_w), false},
      {"z", "s", false},
      {"z", "sz", false},
      {"z", "wszech", true},
      {"z", std::string("wspólnotą"_w), true},
      {"z", std::string("wspólnie"_w), false},
      {"z", "domu", false},
      {"od", "mnie", true},
      {"Przed", "Mnie", true},
      {"nad", std::string("mną"_w), true},
      {"do", "mnie", false},
      {"tuż przed", "mnie", true},   // the last word of the preposition counts
      {" w ", "wtorek", true},
      {"od", "domu", false},
      {"", "mnie", false},
  };
  for (const Case& c : cases)
    EXPECT_EQ(PolishPrepositionNeedsE(c.preposition, c.next), c.needsE) << c.preposition << " + " << c.next;
}

// The result is the text to append, not the whole preposition: "v" before "vtornik" gives "o" for
// "vo", and "o" gives "b" before "ozere" but "bo" before "mne". An empty result means that the
// preposition stays as it is.
TEST(RussianPrepositionVowel, AppendedText) {
  struct Case {
    // The lemma decides for "bez": "vsego" gets "o" with the lemma "ves'", while "togo" with the
    // same lemma gets nothing. "bez" before "mne" needs no lemma.
    std::string preposition, next, lemma, expected;
  } cases[] = {
      {"v", "vtornik", "", "o"},
      {"v", "vode", "", ""},
      {"v", "fraze", "", "o"},
      {"v", "mne", "", "o"},
      {"V", std::string("Mnoű"_w), "", "o"},
      {"v", "dvor", "", "o"},
      {"v", "dome", "", ""},
      {"o", std::string("ětom"_w), "", "b"},
      {"o", std::string("ëtom"_w), "", "b"},
      {"o", "ozere", "", "b"},
      {"o", "mne", "", "bo"},
      {"o", std::string("vsëm"_w), "", "bo"},
      {"o", "dome", "", ""},
      {"s", "mnoj", "", "o"},
      {"s", "mne", "", "o"},
      {"s", "stola", "", "o"},
      {"s", "sobakoj", "", ""},
      {"s", std::string("žizn'û"_w), "", ""},
      {"k", "mne", "", "o"},
      {"k", "vsem", "", "o"},
      {"k", "domu", "", ""},
      {"bez", "vsego", std::string("vsâkij"_w), "o"},
      {"bez", "vsego", "ves'", "o"},
      {"bez", "Vsego", "ves'", "o"},
      {"bez", "togo", "ves'", ""},
      {"bez", "mne", "", "o"},
      {"pered", "mnoj", "", "o"},
      {"na", "mne", "", ""},
  };
  for (const Case& c : cases)
    EXPECT_EQ(RussianPrepositionVowel(c.preposition, c.next, c.lemma), c.expected)
        << c.preposition << " + " << c.next << " (" << c.lemma << ")";
}

}  // namespace
}  // namespace vrk
