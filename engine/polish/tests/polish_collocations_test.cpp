// The collocation matcher on builder utterances and a small collocation
// fixture: each condition keyword holding and failing, the pattern kind of
// each word class, the candidates of each kind, and the pass itself (the
// first applicable entry, the base form before the working text, a
// preposition with its case, the "X" of a noun entry, bad entries).
#include <gtest/gtest.h>

#include <string>

#include "engine/dictionaries/collocations.h"
#include "engine/foundations/engine_text.h"
#include "engine/foundations/language_table.h"
#include "engine/polish/testing/polish_test_dictionaries.h"
#include "engine/polish/testing/polish_utterance_builder.h"
#include "polish_lookup_support.h"

namespace vrk {
namespace {

using testing_support::PolishTestDictionaries;
using testing_support::PolishUtterance;
using testing_support::ProfilesGuard;

// Takes the fixture line in UTF-8 and converts it before parsing. The entry is returned by value,
// so a matcher that changes its Elements changes only that one object.
TKolokacja Entry(std::string_view line) {
  TKolokacja entry;
  entry.Parse(Utf8ToEngine(line));
  return entry;
}

// The first forced equivalent of word i (UTF-8); empty when none was forced.
std::string Forced(PolishUtterance& u, int i) {
  // The walk goes meanings, then subrecords, then equivalents, and stops at the first one with
  // Forced set. Storage order therefore decides which text is returned when several are forced.
  const TWypSlowoPl& w = u.Word(i);
  for (int m = 0; m < w.Meanings.Count(); ++m) {
    const TTransSlownikPodrekordy& subrecords = w.Meanings.GetItem(m).Entry().Subrecords;
    for (int s = 0; s < subrecords.Count(); ++s) {
      const TTransSlownikZnaczenia& equivalents = subrecords.GetItem(s)->Meanings;
      for (int e = 0; e < equivalents.Count(); ++e)
        if (equivalents.GetItem(e)->Forced) return EngineToUtf8(equivalents.GetItem(e)->GetText());
    }
  }
  // A word with no meanings also ends here, so an empty expected string in the tables below covers
  // both "no meaning" and "meaning present but nothing forced".
  return {};
}

TEST(PolishCollocationConditions, EachKeywordHoldsAndFails) {
  // The word index runs over the whole utterance from 0 and ignores the brackets: in "[N6@1
  // on/on:160] [V1 pływa/pływać:4]" the verb is word 1.
  struct Case {
    const char* entry;
    const char* text;
    int word;
    bool holds;
  };
  // Most keywords get a row that holds and one that fails, differing in as little as possible. For
  // {Uppercase} both rows have the base "Warszawa" and only the working text changes case, so the
  // condition must read the text. For THE both rows carry feature 159 and only lba differs, so the
  // feature alone is not enough. For {be} and {AT} the same two group codes, N17 and N6, give
  // opposite answers.
  const Case cases[] = {
      {"x_v. {neg} = y", "[V1 pracuje/pracować:4&N=1]", 0, true},
      {"x_v. {neg} = y", "[V1 pracuje/pracować:4]", 0, false},
      {"x_v. {question} = y", "[V1 pracuje/pracować:4] ?", 0, true},
      {"x_v. {question} = y", "[V1 pracuje/pracować:4] .", 0, false},
      {"x_v. {pass} = y", "[V1 śpiewana/śpiewać:66&vox=4]", 0, true},
      {"x_v. {pass} = y", "[V1 śpiewa/śpiewać:4&vox=1]", 0, false},
      {"x_v. vi = y", "[N6@1 on/on:160] [V1 pływa/pływać:4]", 1, true},
      {"x_v. vi = y", "[V1 pływa/pływać:4] [N39@2 wody/woda:181]", 0, false},
      {"x_v. vt = y", "[N49@5 wodą/woda:181] [V1 myje/myć:4]", 1, true},
      {"x_v. vt = y", "[V1 myje/myć:4] [N4@6 domu/dom:181]", 0, false},
      {"x_v. vr = y", "[V1 myje/myć:4#68]", 0, true},
      {"x_v. vr = y", "[V1 myje/myć:4]", 0, false},
      // "vi" holding still asks "vr"; "vi" with "vt" never holds.
      {"x_v. vi vr = y", "[V1 myje/myć:4]", 0, false},
      {"x_v. vi vr = y", "[V1 myje/myć:4#68]", 0, true},
      {"x_v. vi vt = y", "[V1 myje/myć:4]", 0, false},
      {"x_v. vi vt = y", "[V1 myje/myć:4] [N11@4 dom/dom:181]", 0, false},
      {"x_a. {be} = y", "[N17@1 wysoki/wysoki:101]", 0, true},
      {"x_a. {be} = y", "[N6@1 wysoki/wysoki:101]", 0, false},
      {"x_a. {AT} = y", "[N6@1 wysoki/wysoki:101]", 0, true},
      {"x_a. {AT} = y", "[N17@1 wysoki/wysoki:101]", 0, false},
      {"x_s. {Uppercase} = y", "[N6@1 Warszawa/Warszawa:181]", 0, true},
      {"x_s. {Uppercase} = y", "[N6@1 warszawa/Warszawa:181]", 0, false},
      {"x_s. U = y", "[N11@4 mleko/mleko:181#158]", 0, true},
      {"x_s. U = y", "[N11@4 mleko/mleko:181]", 0, false},
      {"x_s. C = y", "[N11@4 jajko/jajko:181#157]", 0, true},
      {"x_s. C = y", "[N11@4 jajko/jajko:181]", 0, false},
      {"x_s. VO = y", "[N11@4 psa/pies:181]", 0, true},
      {"x_s. VO = y", "[N6@1 pies/pies:181]", 0, false},
      {"x_s. VO = y", "z:161 [N4@5 psem/pies:181]", 1, false},
      {"x_s. VS = y", "[N6@1 pies/pies:181]", 0, true},
      {"x_s. VS = y", "[N11@4 psa/pies:181]", 0, false},
      {"x_s. {plur} = y", "[N11@4&lba=2 koty/kot:181]", 0, true},
      {"x_s. {plur} = y", "[N11@4&lba=1 kota/kot:181]", 0, false},
      {"x_s. {sing} = y", "[N11@4&lba=1 kota/kot:181]", 0, true},
      {"x_s. {sing} = y", "[N11@4&lba=2 koty/kot:181]", 0, false},
      {"x_s. THE = y", "[N11@4&lba=1 słońce/słońce:181#159]", 0, true},
      {"x_s. THE = y", "[N11@4&lba=2 słońca/słońce:181#159]", 0, false},
      {"x_s. Praed = y", "[N24@5 nauczycielem/nauczyciel:181]", 0, true},
      {"x_s. Praed = y", "[N11@4 nauczyciela/nauczyciel:181]", 0, false},
      // The accumulating conditions fail together with the hard ones passing.
      {"x_v. {neg} vi = y", "[V1 pływa/pływać:4]", 0, false},
      {"x_v. = y", "[V1 pływa/pływać:4]", 0, true},
  };
  // Each row builds its own utterance and parses its own entry, so no state passes between rows.
  // The conditions are called directly, without the pass, and the text after "=" plays no part in
  // the result.
  for (const Case& c : cases) {
    PolishUtterance u(c.text);
    EXPECT_EQ(u->TestCollocationConditions(c.word, Entry(c.entry)), c.holds) << c.entry << " / " << c.text;
  }
}

// The caller passes the word class, and the kind follows from that class, the entry's elements and
// the word's own codes. The answer is -1 when the entry cannot be used for the word.
TEST(PolishCollocationPattern, KindsByWordClass) {
  struct Case {
    const char* entry;
    const char* text;
    int wordClass;
    int kind;
  };
  constexpr int N = word_class::Noun, V = word_class::Verb, A = word_class::Adjective,
                P = word_class::Preposition;
  // This noun carries feature 183, the group head. The "w X" rows depend on it: with the feature
  // the kind is 9, and the same word without it gives -1.
  const char* noun = "[N11@4 dom/dom:181#183]";
  const char* verb = "[V1 robi/robić:4]";
  // The same elements can give different kinds. "na c4" is 18 for a verb but 8 for an adjective.
  // An entry with no elements is 2 for "robi" with code 4, 3 for "robiony" with code 64, and 1
  // once that word also has vox=3. "vi" is 1, 3 or 4 depending on the verb form. A change to the
  // order of the checks in the matcher shows up in these rows first.
  const Case cases[] = {
      {"x_s. AF = y", noun, N, 14},
      {"x_v. c2 = y", verb, V, 16},
      {"x_s. VS = y", noun, N, 5},
      {"x_s. ZS = y", noun, N, 0},
      {"x_s. SA = y", noun, N, 10},
      {"x_s. Praed = y", noun, N, 1},
      {"x_s. w X = y", noun, N, 9},
      {"x_s. w X = y", "[N11@4 dom/dom:181]", N, -1},
      {"x_s. na4 = y", noun, N, 8},
      {"x_s. kot + pies = y", noun, N, 8},
      {"x_s. Sax = y", noun, N, 7},
      {"x_s. W dom = y", noun, N, 14},
      {"x_s. kot = y", noun, N, 6},
      {"x_v. that = y", verb, V, 13},
      {"x_v. W dom = y", verb, V, 14},
      {"x_v. na c4 = y", verb, V, 18},
      {"x_v. kot + pies = y", verb, V, 18},
      {"x_v. vi = y", "[V1 robiony/robić:64&vox=2]", V, 4},
      {"x_v. S = y", "[V1 robiony/robić:64]", V, 17},
      {"x_v. vi = y", "[V1 robiący/robić:53]", V, 3},
      {"x_v. vi = y", verb, V, 1},
      {"x_v. = y", "[V1 robiony/robić:64&vox=3]", V, 1},
      {"x_v. = y", "[V1 robiony/robić:64]", V, 3},
      {"x_v. = y", verb, V, 2},
      {"x_a. na c4 = y", "[N17@1 dumny/dumny:101]", A, 8},
      {"x_a. VO = y", "[N17@1 dumny/dumny:101]", A, 5},
      {"x_a. = y", "[N6@1 dumny/dumny:101#75]", A, 1},
      {"x_a. = y", "[N17@1 dumny/dumny:101]", A, 1},
      {"x_a. = y", "[N6@1 dumny/dumny:101]", A, 3},
      {"x_p. = y", "na:161", P, 15},
      {"x_v. = y", "bardzo/bardzo:168", word_class::Adverb, -1},
  };
  for (const Case& c : cases) {
    PolishUtterance u(c.text);
    // The entry is a named, non-const object because the call may shorten its Elements. Parsing it
    // again for each row keeps that change out of the next one.
    TKolokacja entry = Entry(c.entry);
    EXPECT_EQ(u->MatchCollocationPattern(0, c.wordClass, entry), c.kind) << c.entry << " / " << c.text;
  }
  // Only the caller's copy of a noun entry loses its "X".
  PolishUtterance u("[N11@4 dom/dom:181#183]");
  // "w X" gives two elements, and after the call only "w" is left. A caller that needs the full
  // pattern again has to keep its own copy.
  TKolokacja entry = Entry("x_s. w X = y");
  u->MatchCollocationPattern(0, N, entry);
  EXPECT_EQ(entry.Elements, std::vector<std::string>{"w"});
}

TEST(PolishCollocationPattern, CandidatesByKind) {
  // Here i is the word that owns the entry and j is the word tried for one element of its pattern.
  // The element text matters for some kinds: with kind 2 the group in case 3 fits "DC" but not
  // "D".
  struct Case {
    const char* text;
    int i, j, kind;
    const char* element;
    bool fits;
  };
  // Neighbouring rows change one thing at a time. With kind 4 the head "kota" fits after "przez"
  // and fails without it, while kind 17 accepts the same place without the head feature. With kind
  // 13 "że" has to come after the verb. With kind 10 an adjective in a separate group fits when
  // both are in case 1 and fails when the noun is in case 4.
  const Case cases[] = {
      {"[N6@1 kot/kot:181#183] [V1 je/jeść:4]", 1, 0, 1, "S", true},
      {"[N6@1 kot/kot:181] [V1 je/jeść:4]", 1, 0, 1, "S", false},  // no head
      {"[V1 je/jeść:4] [N11@4 mysz/mysz:181#183]", 0, 1, 2, "D", true},
      {"[V1 je/jeść:4] [N16@3 kotu/kot:181#183]", 0, 1, 2, "DC", true},
      {"[V1 je/jeść:4] [N16@3 kotu/kot:181#183]", 0, 1, 2, "D", false},
      {"[V1 je/jeść:4] [N49@5 łyżką/łyżka:181#183]", 0, 1, 2, "D", true},
      {"[N11@4 czarnego/czarny:101 kota/kot:181#183]", 1, 0, 3, "x", false},  // no head
      {"[N11@4 czarnego/czarny:101#183 kota/kot:181]", 1, 0, 3, "x", true},
      {"[V1 zjedzony/zjeść:64] przez:161 [N@4 kota/kot:181#183]", 0, 2, 4, "x", true},
      {"[V1 zjedzony/zjeść:64] [N@4 kota/kot:181#183]", 0, 1, 4, "x", false},
      {"[V1 zjedzony/zjeść:64] przez:161 [N@4 kota/kot:181]", 0, 2, 17, "x", true},
      {"[N6@1 kot/kot:181] [V1 je/jeść:4]", 0, 1, 5, "x", true},
      {"[N6@1 kot/kot:181] [V1 jeść/jeść:1]", 0, 1, 5, "x", false},
      {"[N11@4 dom/dom:181 ojca/ojciec:181]", 0, 1, 6, "x", true},
      {"[N11@4 dom/dom:181] [N20@2 ojca/ojciec:181#183]", 0, 1, 6, "x", true},
      {"[N11@4 dom/dom:181] [N11@4 ojca/ojciec:181#183]", 0, 1, 6, "x", false},
      {"[N11@4 dom/dom:181] [N11@4 ojca/ojciec:181#183]", 0, 1, 7, "x", false},
      {"[V1 gra/grać:4] w:161 [N4@4 piłkę/piłka:181]", 0, 1, 8, "w", true},
      {"[V1 gra/grać:4] w:161", 0, 1, 18, "w", false},
      {"[N6@1 dom/dom:181 duży/duży:101]", 0, 1, 10, "x", true},
      {"[N6@1 dom/dom:181] [N17@1 duży/duży:101]", 0, 1, 10, "x", true},
      {"[N11@4 dom/dom:181] [N17@1 duży/duży:101]", 0, 1, 10, "x", false},
      {"[V1 wie/wiedzieć:4] że:162", 0, 1, 13, "x", true},
      {"że:162 [V1 wie/wiedzieć:4]", 1, 0, 13, "x", false},
      {"[V1 idzie/iść:4] do:161 [N4@2 domu/dom:181#183]", 0, 2, 15, "x", true},
      {"[V1 idzie/iść:4] [N11@4 dom/dom:181]", 0, 1, 16, "x", true},
      {"[V1 idzie/iść:4] [N6@1 dom/dom:181]", 0, 1, 16, "x", false},
      {"[V1 idzie/iść:4] [N6@1 dom/dom:181]", 0, 1, 0, "x", true},
      {"[V1 idzie/iść:4]", 0, 0, 0, "x", false},  // never the word itself
  };
  for (const Case& c : cases) {
    PolishUtterance u(c.text);
    EXPECT_EQ(u->CollocationSlotCandidate(c.i, c.j, c.kind, c.element), c.fits)
        << c.text << " kind " << c.kind << " j " << c.j;
  }
}

class PolishCollocations : public ::testing::Test {
 protected:
  PolishCollocations() {
    // The main dictionary holds only the filler headword "x", so expected texts such as "play" or
    // "cats" can come only from the collocation lines.
    d.Main({"x_#1 x *1"});
    // The order of these lines is part of the tests. The first two are broken and stand before the
    // valid "grać" entries, so the matcher has to get past them. "{plur} = cats" stands before the
    // plain "kot_s."; the other way round the plain entry would apply to plurals too and "cats"
    // would not be reached. "dom_x." has an unknown mark and stands before the usable "dom_s.".
    d.Collocations({"grać_v. w", "grać", "grać_v. w c4 = play", "grać_v. na c6 = perform on", "spać_ = sleep", "kot_s. {plur} = cats",
                    "kot_s. = cat", "koty_s. = felines", "pies_s. = hound", "dom_x. = house", "dom_s. = home",
                    "miłość_s. w X = love", "duży_a. = big one", "stać_v. w c4 c2 = stand"});
  }
  ProfilesGuard profiles;
  // Utterances receive a pointer to d.Subset, so this member has to outlive them. Those built
  // inside a test body do end before the fixture is destroyed.
  PolishTestDictionaries d;
};

TEST_F(PolishCollocations, TheFirstApplicableEntryIsForced) {
  struct Case {
    const char* text;
    int word;
    const char* forced;
  };
  // The base form is looked up first. "koty/kot" with lba=2 takes "cats"; with lba=1 {plur} fails
  // and the next line gives "cat", so "felines" under "koty" is not used. "pies/xyz" has no
  // entries for its base and falls back to the text, giving "hound". "pies/grać" has entries for
  // its base, none fit a noun, and the text is then not tried, so the result stays empty.
  const Case cases[] = {
      // A preposition and the group's case after it (broken lines before it fail).
      {"[V1 gram/grać:2|grać:2~8] w:161 [N4@4 piłkę/piłka:181|piłka:181~2]", 0, "play"},
      {"[V1 gram/grać:2|grać:2~8] na:161 [N4@6 gitarze/gitara:181|gitara:181~2]", 0, "perform on"},
      {"[V1 gram/grać:2|grać:2~8] w:161 [N4@6 domu/dom:181|dom:181~2]", 0, ""},
      // No mark: a verb entry.
      {"[V1 śpię/spać:2|spać:2~8]", 0, "sleep"},
      {"[N11@4 spać/spać:181|spać:181~2]", 0, ""},
      // In order, the first that applies; the base form's entries only.
      {"[N11@4&lba=2 koty/kot:181|kot:181~2]", 0, "cats"},
      {"[N11@4&lba=1 koty/kot:181|kot:181~2]", 0, "cat"},
      {"[N11@4 pies/xyz:181|xyz:181~2]", 0, "hound"},
      {"[N11@4 pies/grać:181|grać:181~2]", 0, ""},
      // An unknown mark skips the entry.
      {"[N11@4 dom/dom:181|dom:181~2]", 0, "home"},
      // An adjective entry for a modifier.
      {"[N11@4 dużego/duży:181#6|duży:181~2]", 0, "big one"},
      // Already forced: skipped.
      {"[N11@4 dom/dom:181#185|dom:181~2]", 0, ""},
      // A pattern running past the end fails.
      {"[V1 stoję/stać:2|stać:2~8] w:161 [N4@4 kolejkę/kolejka:181|kolejka:181~2]", 0, ""},
  };
  for (const Case& c : cases) {
    PolishUtterance u(c.text, {.Dictionaries = &d.Subset});
    // The pass runs over the whole utterance, and only the word named in the row is checked
    // afterwards.
    u->MatchCollocations();
    EXPECT_EQ(Forced(u, c.word), c.forced) << c.text;
  }
}

TEST_F(PolishCollocations, APrepositionAndXEntryNeedsTheGroupHead) {
  // Only the head matches; the dictionary keeps its "X", so a later word that
  // is no head still fails.
  PolishUtterance head("[V1 jest/być:4] w:161 [N4@6 miłości/miłość:181#183|miłość:181~2]", {.Dictionaries = &d.Subset});
  head->MatchCollocations();
  EXPECT_EQ(Forced(head, 2), "love");
  // This text differs from the first only in lacking feature 183 on the noun. It has to run second
  // on the same dictionary: if the first match had removed the "X" from the stored entry, this one
  // would match on "w" alone.
  PolishUtterance other("[V1 jest/być:4] w:161 [N4@6 miłości/miłość:181|miłość:181~2]", {.Dictionaries = &d.Subset});
  other->MatchCollocations();
  EXPECT_EQ(Forced(other, 2), "");
}

// This test builds its own dictionaries instead of using the fixture, whose constructor loads
// collocation lines and would hide the missing-file case.
TEST(PolishCollocationFile, MissingOrEmptyChangesNothing) {
  ProfilesGuard profiles;
  PolishTestDictionaries d;
  d.Main({"x_#1 x *1"});
  PolishUtterance none("[V1 śpię/spać:2|spać:2~8]", {.Dictionaries = &d.Subset});
  none->MatchCollocations();
  // Feature 185 is the one that made the pass skip "dom" as already forced. Its absence shows that
  // the pass left the word unmarked.
  EXPECT_FALSE(none.Word(0).HasFeature(185));
  d.Collocations({});
  PolishUtterance empty("[V1 śpię/spać:2|spać:2~8]", {.Dictionaries = &d.Subset});
  empty->MatchCollocations();
  EXPECT_FALSE(empty.Word(0).HasFeature(185));
  // The third state: the utterance is built without the Dictionaries option, and the pass must
  // still return without marking anything.
  PolishUtterance noDictionaries("[V1 śpię/spać:2|spać:2~8]");
  noDictionaries->MatchCollocations();
  EXPECT_FALSE(noDictionaries.Word(0).HasFeature(185));
}

}  // namespace
}  // namespace vrk
