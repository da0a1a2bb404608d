#include "engine/inflection/polish_inflection_unit.h"

#include "engine/inflection/polish_inflection_facade.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/foundations/engine_text.h"

namespace vrk {
namespace {

TEST(PolishInflectionUnit, TheModulesServeTheirWordClasses) {
  TOdmianaPolski facade;
  const TPolishModules& m = facade.Modules;
  struct Case {
    const TBaseModulOdmiany* module;
    int wordClass;
  } cases[] = {
      {m.Nouns.get(), 0}, {m.Verbs.get(), 1},    {m.Adjectives.get(), 2},
      {m.Numerals.get(), 9}, {m.Pronouns.get(), 4}, {m.Others.get(), 13},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.wordClass);
    ASSERT_NE(c.module, nullptr);
    EXPECT_EQ(c.module->WordClass, c.wordClass);
    EXPECT_EQ(c.module->SubKind, 0);
    EXPECT_EQ(c.module->Owner, &facade);
    EXPECT_FALSE(c.module->IsNested);
  }
  // The top-level noun module makes a noun module of its own for hyphenated words.
  EXPECT_NE(m.Nouns->HyphenNoun, nullptr);
  // Only the verb module registers form codes with the facade: its two records.
  EXPECT_EQ(facade.FormCodeTable.size(), 2u);
}

TEST(PolishInflectionUnit, EachModuleInflects) {
  TOdmianaPolski facade;
  const TPolishModules& m = facade.Modules;
  std::string result;
  m.Nouns->InflectNoun("matka", "2", 3, 1, false, 3, result);
  EXPECT_EQ(result, "matce");
  m.Numerals->InflectNumeral("pięć"_w, "53", 1, 1, 0, false, result);
  EXPECT_EQ(result, "pięciu"_w);
  m.Pronouns->InflectPronoun("on", "51", 2, true, result);
  EXPECT_EQ(result, "niego");
  EXPECT_TRUE(m.Others->Prepare("przed", "75", "przed", "", ""));
}

}  // namespace
}  // namespace vrk
