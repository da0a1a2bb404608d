/*
 * Exercises the facade that owns the six Polish inflection modules and passes each request to one
 * of them. Some tests build a facade of their own, while others use the shared one returned by
 * PolishInflection(). Requests go in as a lemma plus a dictionary code, and the code decides which
 * module answers. Words and results are in the engine's encoding, so expectations either use _w
 * literals or are compared after conversion to UTF-8.
 */
#include "engine/inflection/polish_inflection_facade.h"

#include <gtest/gtest.h>

#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "engine/foundations/engine_text.h"
#include "engine/inflection/polish_adjective_module.h"
#include "engine/inflection/polish_noun_module.h"
#include "engine/inflection/polish_numeral_module.h"
#include "engine/inflection/polish_other_words_module.h"
#include "engine/inflection/polish_pronoun_module.h"
#include "engine/inflection/polish_verb_module.h"

namespace vrk {
namespace {

TEST(PolishInflectionFacade, OwnsTheSixModules) {
  TOdmianaPolski facade;
  EXPECT_EQ(facade.Language, 0);
  struct Case {
    const char* name;
    const TBaseModulOdmiany* module;
    int wordClass;
  } cases[] = {
      {"nouns", facade.Modules.Nouns.get(), 0},     {"verbs", facade.Modules.Verbs.get(), 1},     {"adjectives", facade.Modules.Adjectives.get(), 2},
      {"numerals", facade.Modules.Numerals.get(), 9}, {"pronouns", facade.Modules.Pronouns.get(), 4}, {"others", facade.Modules.Others.get(), 13},
  };
  for (const auto& c : cases) {
    // Has to be an ASSERT: the checks below dereference the pointer, so a missing module must end
    // the test here.
    ASSERT_NE(c.module, nullptr) << c.name;
    EXPECT_EQ(c.module->Owner, &facade) << c.name;
    EXPECT_EQ(c.module->WordClass, c.wordClass) << c.name;
    EXPECT_EQ(c.module->SubKind, 0) << c.name;
    EXPECT_FALSE(c.module->IsNested) << c.name;
  }
  // The verb module registers its form codes with its owner.
  EXPECT_FALSE(facade.FormCodeTable.empty());
}

// The forms export of a generate-all through the facade.
std::vector<std::string> Exported(TOdmianaPolski& facade, std::string_view word, std::string_view code,
                                  bool nameFlag = false) {
  std::vector<std::string> lines, messages;
  facade.DisplayForms = false;
  // The facade writes through these pointers to local vectors, so both are cleared again before
  // returning; otherwise a later call on the same facade would write to destroyed objects.
  facade.FormList = &lines;
  facade.Messages = &messages;
  facade.GenerateAll(Utf8ToEngine(word), code, Utf8ToEngine(word), nameFlag);
  facade.FormList = nullptr;
  facade.Messages = nullptr;
  std::vector<std::string> forms;
  // An exported line is the form, a backslash, a code byte and the lemma. Cutting at the first
  // backslash before converting keeps the code byte out of the result, and a line without a
  // backslash is kept whole.
  for (const std::string& line : lines) forms.push_back(EngineToUtf8(line.substr(0, line.find('\\'))));
  return forms;
}

// Matches whole forms only, byte for byte, so both sides must be UTF-8.
bool Has(const std::vector<std::string>& forms, std::string_view form) {
  for (const std::string& f : forms)
    if (f == form) return true;
  return false;
}

TEST(PolishInflectionFacade, GenerateAllChoosesTheModuleByWordClass) {
  TOdmianaPolski facade;
  struct Case {
    std::string_view word, code, someForm;
  } cases[] = {
      {"kot", "10", "kotów"},      // noun
      {"robić", "8", "robię"},     // verb
      {"dobry", "5", "dobrego"},   // adjective
      {"ten", "52", "tego"},       // determiner: the adjective module
      {"pięć", "53", "pięciu"},    // numeral
      {"on", "51", "jego"},        // pronoun
  };
  // One facade serves all the cases in turn, so each word must also come out right after a word of
  // another class.
  for (const auto& c : cases) EXPECT_TRUE(Has(Exported(facade, c.word, c.code), c.someForm)) << c.word;
  // A class without a module of its own: the other-words module keeps the word.
  const std::vector<std::string> preposition = Exported(facade, "na", "75");
  ASSERT_EQ(preposition.size(), 1u);
  EXPECT_EQ(preposition[0], "na");
  bool isNoun = false;
  EXPECT_EQ(&facade.ModuleForCode("77", isNoun), facade.Modules.Others.get());
  EXPECT_EQ(&facade.ModuleForCode("52", isNoun), facade.Modules.Adjectives.get());
  // The noun code is asked last because the three calls share isNoun, and the check below reads
  // what is left in it.
  EXPECT_EQ(&facade.ModuleForCode("10", isNoun), facade.Modules.Nouns.get());
  EXPECT_TRUE(isNoun);
}

TEST(PolishInflectionFacade, FormMethodsReachTheirModules) {
  TOdmianaPolski& facade = PolishInflection();
  EXPECT_EQ(&facade, &PolishInflection());
  std::string r;
  // Case 2 with number 2 is the genitive plural, hence "kotów".
  facade.InflectNoun("kot"_w, "10", 2, 2, false, 0, r);
  EXPECT_EQ(r, "kotów"_w);
  facade.InflectVerb("robić"_w, "8", 0, 0, 1, 1, 1, 1, 1, 0, 0, 0, r);
  EXPECT_EQ(r, "robię"_w);
  facade.InflectAdjective("dobry"_w, "5", 2, 1, 3, 0, false, false, false, r);
  EXPECT_EQ(r, "dobrej"_w);
  facade.InflectNumeral("pięć"_w, "53", 2, 1, 1, false, r);
  EXPECT_EQ(r, "pięciu"_w);
  facade.InflectPronoun("on"_w, "51", 3, false, r);
  EXPECT_EQ(r, "mu"_w);
  facade.DeclineUnknownName("Anna"_w, 3, 3, r);
  EXPECT_EQ(r, "Annie"_w);
}

// The modules keep the last lemma; the facade's lock keeps threads that
// inflect at once from seeing each other's tables.
TEST(PolishInflectionFacade, ThreadsInflectingAtOnceGetTheirOwnForms) {
  TOdmianaPolski& facade = PolishInflection();
  struct Job {
    std::string lemma, code;
    int caseNumber;
    std::string expected;
  };
  const std::vector<Job> jobs = {
      {std::string("kot"_w), "10", 2, std::string("kota"_w)},
      {std::string("pies"_w), "10", 3, std::string("psu"_w)},
      {std::string("dom"_w), "11", 6, std::string("domu"_w)},
      {std::string("koń"_w), "10", 5, std::string("koniem"_w)},
  };
  // Sized before the threads start, so the vector never reallocates and each thread touches just
  // its own element, without a lock.
  std::vector<int> failures(jobs.size(), 0);
  std::vector<std::thread> threads;
  for (std::size_t t = 0; t < jobs.size(); ++t) {
    // t is captured by value because the loop goes on changing it while the thread runs.
    threads.emplace_back([&, t] {
      std::string r;
      for (int i = 0; i < 300; ++i) {
        // The lemmas differ so that a mix-up shows: with the table of "pies" in place, the "kot"
        // job would read "psa" instead of "kota".
        facade.InflectNoun(jobs[t].lemma, jobs[t].code, jobs[t].caseNumber, 1, false, 0, r);
        if (r != jobs[t].expected) ++failures[t];
      }
    });
  }
  // Joining first makes the counters final and keeps the captured locals alive until the last
  // thread is done.
  for (std::thread& th : threads) th.join();
  for (std::size_t t = 0; t < jobs.size(); ++t) EXPECT_EQ(failures[t], 0) << EngineToUtf8(jobs[t].lemma);
}

}  // namespace
}  // namespace vrk
