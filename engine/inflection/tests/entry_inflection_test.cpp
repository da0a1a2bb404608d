/*
 * Runs Polish dictionary entries and single words through the inflection entry points and compares
 * the resulting forms. An entry is a word followed by " *" and a code; the code picks the word
 * class, and the numeric features pick the form. The tables are written in UTF-8, turned into
 * engine text for the call and back for the comparison. Further tests cover forms of address,
 * pronouns, form codes, proper names and abstract nouns, which have functions of their own.
 */
#include "engine/inflection/entry_inflection.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "engine/foundations/engine_text.h"

namespace vrk {
namespace {

// Rows fill these fields by position, so a new field belongs at the end with a default; otherwise
// the values in existing rows would shift.
struct EntryCase {
  std::string_view entry;  // UTF-8
  // Cases run from 1, nominative, through genitive, dative, accusative, instrumental and locative
  // to 7, vocative. Number 1 is singular and 2 plural; gender 1 is masculine and 3 feminine. Verb
  // form 1 gives the present ("robi"), 2 the past ("robił") and 9 the verbal noun ("czytania").
  // Degrees 0, 1 and 2 give "szybko", "szybciej" and "najszybciej".
  int caseNumber, number, gender, verbForm, person, degree;
  std::string_view expected;  // UTF-8
  bool resolvePronoun = false;
  bool variant = false;
  // Voice 1 asks for the passive, which can take two words: "zrobić" in the past feminine gives
  // "była zrobiona".
  int voice = 0;
  bool adverb = false;
};

void ExpectEntryForms(std::initializer_list<EntryCase> cases) {
  for (const EntryCase& c : cases) {
    // Starts with other text, so a call that appended to its output or left it alone would fail
    // the comparison.
    std::string result = "stale";
    // Gender and number are each passed twice from one field, so these tables do not cover calls
    // where the two values differ.
    InflectPolishEntry(Utf8ToEngine(c.entry), c.caseNumber, c.number, c.gender, c.gender, c.number, c.verbForm,
                       c.person, c.degree, c.voice, false, c.adverb, c.resolvePronoun, c.variant, result);
    EXPECT_EQ(EngineToUtf8(result), c.expected)
        << c.entry << " case " << c.caseNumber << " number " << c.number << " gender " << c.gender << " form "
        << c.verbForm << " person " << c.person;
  }
}

// The word can outweigh the features: the "jej" rows pass gender 1, yet case 5 gives the feminine
// "nią".
TEST(InflectPolishEntry, SpecialWordsOfThePronounAndAdjectiveModules) {
  ExpectEntryForms({
      // "jej" in an oblique case is a form of "ona"; in the nominative itself.
      {"jej *51", 3, 1, 1, 0, 3, 0, "jej"},
      {"jej *51", 5, 1, 1, 0, 3, 0, "nią"},
      {"jej *51", 1, 1, 1, 0, 3, 0, "jej"},
      // An oblique pronoun is declined from its nominative only when asked.
      {"jemu *51", 4, 1, 1, 0, 3, 0, "go", true},
      {"jemu *51", 4, 1, 1, 0, 3, 0, "jemu"},
      {"nami *51", 2, 1, 1, 0, 3, 0, "nas", true},
      // "ta" is a form of "ten" in every case.
      {"ta *52", 1, 1, 3, 0, 3, 0, "ta"},
      {"ta *52", 2, 1, 3, 0, 3, 0, "tej"},
      {"ta *52", 4, 1, 3, 0, 3, 0, "tę"},
      {"ta *52", 5, 1, 3, 0, 3, 0, "tą"},
      {"ta *52", 2, 2, 0, 0, 3, 0, "tych"},
      // "który" with a pronoun or numeral code declines as an adjective.
      {"który *51", 2, 2, 0, 0, 3, 0, "których"},
      {"jeden *53", 3, 1, 3, 0, 3, 0, "jednej"},
      {"pięć *53", 2, 1, 1, 0, 3, 0, "pięciu"},
      {"on *51", 2, 1, 1, 0, 3, 0, "go"},
  });
}

// The code, not the ending, leads to the module: 10 declines a noun, 5 an adjective, 6 compares an
// adverb, 8 and 9 conjugate. With "<" the first word agrees with the second, so "biały dom"
// becomes "białych domów". An entry without a code comes back trimmed but uninflected: "  kot  "
// in the genitive is still "kot".
TEST(InflectPolishEntry, ChoosesTheModuleByWordClass) {
  ExpectEntryForms({
      {"kot *10", 2, 2, 1, 0, 3, 0, "kotów"},
      {"biały dom *<11", 2, 2, 1, 0, 3, 0, "białych domów"},
      {"dobry *5", 2, 1, 3, 0, 3, 2, "najlepszej"},
      {"szybko *6", 1, 1, 1, 0, 3, 1, "szybciej"},
      {"szybko *6", 1, 1, 1, 0, 3, 2, "najszybciej"},
      {"szybko *6", 1, 1, 1, 0, 3, 0, "szybko"},
      {"robić *8", 1, 1, 1, 2, 3, 0, "robił"},
      {"robić *8", 1, 1, 3, 2, 3, 0, "robiła"},
      {"zrobić *9", 1, 1, 3, 2, 3, 0, "była zrobiona", false, false, 1},
      {"czytać *8", 2, 1, 1, 9, 3, 0, "czytania"},
      {"polski *5", 1, 1, 1, 0, 3, 0, "polsko", false, true},
      {"dobry *5", 1, 1, 1, 0, 3, 0, "dobrze", false, false, 0, true},
      // A class without a module of its own, no code, an empty rendering.
      {"na *75", 2, 1, 1, 0, 3, 0, "na"},
      {"  kot  ", 2, 1, 1, 0, 3, 0, "kot"},
      {"", 2, 1, 1, 0, 3, 0, ""},
      // The code ends before a trailing mark.
      {"kot *10†jakiś tekst", 2, 2, 1, 0, 3, 0, "kotów"},
      {"kot *10‡", 3, 1, 1, 0, 3, 0, "kotu"},
  });
}

// Out-of-range features fall back instead of failing: case 9 gives the nominative "kot", number 7
// the singular "kota", and degree 5 the plain "dobry".
TEST(InflectPolishEntry, NormalisesTheFeatures) {
  ExpectEntryForms({
      // Person 35 and 0 become 3, 10 stays (the polite plural), 100 becomes 1.
      {"robić *8", 1, 1, 1, 1, 35, 0, "robi"},
      {"robić *8", 1, 1, 1, 1, 0, 0, "robi"},
      {"robić *8", 1, 1, 1, 1, 10, 0, "robią"},
      {"robić *8", 1, 1, 1, 1, 100, 0, "robię"},
      {"robić *8", 1, 1, 1, 1, -4, 0, "robi"},
      // Case, number, gender and degree out of range.
      {"kot *10", 9, 1, 1, 0, 3, 0, "kot"},
      {"kot *10", 2, 7, 1, 0, 3, 0, "kota"},
      {"dobry *5", 2, 1, 9, 0, 3, 0, "dobrego"},
      {"dobry *5", 1, 1, 1, 0, 3, 5, "dobry"},
  });
  std::string result;
  // The shorter call takes gender and number once. Here the plural, gender 3 and the past give
  // "robiły", and person 6 adds no first- or second-person ending.
  InflectPolishEntrySimple("robić *8"_w, 1, 2, 3, 2, 6, 0, 0, result);
  EXPECT_EQ(EngineToUtf8(result), "robiły");
}

// Matching is case-sensitive: "Pani" in case 4 becomes "Panią", while "pani" comes back as it was.
// Other words, and cases outside 1 to 7, also return the word unchanged.
TEST(FormsOfAddress, InflectTheSevenWordsExactly) {
  struct Case {
    std::string_view word;
    int caseNumber;
    std::string_view expected;
  } cases[] = {
      {"Pani", 4, "Panią"},     {"pani", 4, "pani"},         {"Pan", 7, "Panie"},   {"ty", 5, "tobą"},
      {"Państwo", 3, "Państwu"}, {"Panie", 2, "Pań"},         {"Panowie", 6, "Panach"}, {"wy", 2, "was"},
      {"Pan", 0, "Pan"},         {"Pan", 8, "Pan"},           {"dom", 2, "dom"},
  };
  for (const auto& c : cases) {
    std::string result;
    InflectFormOfAddress(Utf8ToEngine(c.word), c.caseNumber, result);
    EXPECT_EQ(EngineToUtf8(result), c.expected) << c.word << " " << c.caseNumber;
  }
}

// Words not recognised come back unchanged, and "Mnie" with a capital counts as one. A form shared
// by several pronouns gets one fixed answer: "temu" gives "to", although it is also a form of
// "ten".
TEST(NominativeOfPronoun, NamesTheNominativeOfEachObliqueForm) {
  struct Case {
    std::string_view word, nominative;
  } cases[] = {
      {"mną", "ja"}, {"cię", "ty"}, {"nim", "on"},  {"niej", "ona"}, {"temu", "to"},
      {"nami", "my"}, {"wam", "wy"}, {"nich", "oni"}, {"dom", "dom"},  {"Mnie", "Mnie"},
  };
  for (const auto& c : cases) {
    std::string result;
    NominativeOfPronoun(Utf8ToEngine(c.word), result);
    EXPECT_EQ(EngineToUtf8(result), c.nominative) << c.word;
  }
}

TEST(DecodeFormCode, GivesTheCaseAndNumberOfNounAndVerbalNounCodes) {
  struct Case {
    int code;
    // The return value is the only sign of an unknown code: the known codes 1 and 90 also give
    // case 0 and number -1.
    bool known;
    int caseNumber, number;
  } cases[] = {
      {1, true, 0, -1},   {90, true, 0, -1},    {181, true, 1, 1}, {0, false, 0, -1},
      {100, false, 0, -1}, {180, false, 0, -1}, {251, false, 0, -1},
  };
  for (const auto& c : cases) {
    // Neither 99 is an expected value, so both outputs must be written even when the code is
    // unknown.
    int caseNumber = 99, number = 99;
    EXPECT_EQ(DecodeFormCode(c.code, caseNumber, number), c.known) << c.code;
    EXPECT_EQ(caseNumber, c.caseNumber) << c.code;
    EXPECT_EQ(number, c.number) << c.code;
  }
}

TEST(DeclineProperName, MasculineAndFeminineNames) {
  struct Case {
    std::string_view name;
    // The rows use kind 0 for masculine names and 3 for feminine ones. Names that do not decline
    // return unchanged, such as "Hugo" in the dative or "Jennifer".
    int kind, caseNumber;
    std::string_view expected;
  } cases[] = {
      {"Kennedy", 0, 2, "Kennedy'ego"},
      {"Hugh", 0, 6, "Hughu"},
      {"Hugo", 0, 3, "Hugo"},
      // Feminine first names soften the consonant before the ending in the
      // dative and locative.
      {"Monika", 3, 3, "Monice"},
      {"Olga", 3, 6, "Oldze"},
      {"Marta", 3, 3, "Marcie"},
      {"Wanda", 3, 3, "Wandzie"},
      {"Barbara", 3, 6, "Barbarze"},
      {"Augusta", 3, 3, "Auguście"},
      {"Ola", 3, 3, "Oli"},
      {"Natasza", 3, 3, "Nataszy"},
      {"Maja", 3, 2, "Mai"},
      {"Alicja", 3, 3, "Alicji"},
      {"Anna", 3, 3, "Annie"},
      {"Maria", 3, 6, "Marii"},
      {"Monika", 3, 2, "Moniki"},
      {"Monika", 3, 4, "Monikę"},
      // Surnames in -ska, -cka, -dzka decline as adjectives.
      {"Kowalska", 3, 2, "Kowalskiej"},
      {"Kowalska", 3, 3, "Kowalskiej"},
      {"Kowalska", 3, 4, "Kowalską"},
      {"Kowalska", 3, 5, "Kowalską"},
      {"Nowicka", 3, 6, "Nowickiej"},
      {"Zawadzka", 3, 2, "Zawadzkiej"},
      {"Kowalska", 3, 1, "Kowalska"},
      {"Jennifer", 3, 3, "Jennifer"},
  };
  for (const auto& c : cases) {
    std::string result;
    DeclineProperName(Utf8ToEngine(c.name), c.kind, c.caseNumber, result);
    EXPECT_EQ(EngineToUtf8(result), c.expected) << c.name << " kind " << c.kind << " case " << c.caseNumber;
  }
}

TEST(AbstractNounOfAdjective, GivesTheNounInOsc) {
  std::string result;
  // The code is passed on its own here, without the word and asterisk of an entry.
  AbstractNounOfAdjective("dobry"_w, "5", result);
  EXPECT_EQ(EngineToUtf8(result), "dobrość");
}

}  // namespace
}  // namespace vrk
