// The conditional particle and the clause starts, on builder utterances over
// small fixture dictionaries: every cell of the conditional recoding, the
// particle as "aby", standing apart and fused with its verb, the candidate
// clause starts and the cut between two finite verbs, and the Russian
// particle's person endings and target forms.
#include <gtest/gtest.h>

#include <string>

#include "engine/foundations/engine_text.h"
#include "engine/foundations/language_table.h"
#include "engine/foundations/settings_object.h"
#include "engine/polish/testing/polish_test_dictionaries.h"
#include "engine/polish/testing/polish_utterance_builder.h"
#include "polish_lookup_support.h"

namespace vrk {
namespace {

using testing_support::PolishTestDictionaries;
using testing_support::PolishUtterance;
using testing_support::PolishUtteranceOptions;
using testing_support::ProfilesGuard;
using testing_support::Ref;

// The words that start a clause, as "0 3".
std::string Starts(PolishUtterance& u) {
  std::string out;
  for (int i = 0; i < u->WordCount(); ++i)
    if (u.Word(i).HasFeature(feature::ClauseStart)) out += (out.empty() ? "" : " ") + std::to_string(i);
  return out;
}

TEST(PolishConditional, EveryCellOfTheRecoding) {
  struct Case {
    const char* particle;
    int code, recoded;
  };
  const Case cases[] = {
      {"bym", 16, 32},   {"bym", 18, 32},   {"bym", 17, 33},   {"bym", 77, 33},
      {"byś", 16, 35},   {"byś", 18, 35},   {"byś", 17, 36},   {"byś", 77, 36},
      {"by", 16, 38},    {"by", 17, 39},    {"by", 77, 39},    {"by", 18, 40},
      {"by", 24, 45},    {"by", 25, 46},    {"by", 78, 46},
      {"byśmy", 24, 41}, {"byśmy", 25, 42}, {"byśmy", 78, 42},
      {"byście", 24, 43}, {"byście", 25, 44}, {"byście", 78, 44},
      // Codes of no cell of the particle stay.
      {"bym", 24, 24},   {"byśmy", 16, 16}, {"by", 4, 4},
  };
  for (const Case& c : cases) {
    const std::string code = std::to_string(c.code);
    PolishUtterance u("zrobił:" + code + "|zrobić:" + code);
    const bool changed = u->RecodeConditionalVerb(0, Utf8ToEngine(c.particle));
    EXPECT_EQ(changed, c.code != c.recoded) << c.particle << " " << c.code;
    EXPECT_EQ(u.Word(0).GrammarCode, c.recoded) << c.particle << " " << c.code;
    EXPECT_EQ(u.Word(0).Meanings.GetItem(0).GrammarCode, c.recoded) << c.particle << " " << c.code;
  }
}

TEST(PolishConditional, EveryMeaningOfTheSetIsRecodedAndTheFirstChangingRecodingWins) {
  // "bym": {16, 18} → 32 changes the 16 and the 18, so {17, 77} is not tried.
  PolishUtterance u("zrobił:16|zrobić:16|zrobić:18|zrobić:17");
  EXPECT_TRUE(u->RecodeConditionalVerb(0, "bym"));
  EXPECT_EQ(u.Word(0).Meanings.GetItem(0).GrammarCode, 32);
  EXPECT_EQ(u.Word(0).Meanings.GetItem(1).GrammarCode, 32);
  EXPECT_EQ(u.Word(0).Meanings.GetItem(2).GrammarCode, 17);
}

class PolishConditionalParticle : public ::testing::Test {
 protected:
  PolishConditionalParticle() {
    d.Main({"aby_#76 so that *52", "zrobić_#9 do *8", "to_#51 it *50"});
    d.References({Ref("zrobił"_w, 16, "zrobić"), Ref("zrobiła"_w, 17, "zrobić")});
  }
  ProfilesGuard profiles;
  PolishTestDictionaries d;
};

TEST_F(PolishConditionalParticle, AfterACommaTheParticleIsTheConjunction) {
  struct Case {
    const char* text;
    int particle;
    const char* becomes;
  };
  const Case cases[] = {
      {"Przyszedł:16 , by:163 pomógł:16", 2, "aby"},
      {"Przyszedł:16 , By:163 pomógł:16", 2, "Aby"},
      {"Przyszedł:16 , BY:163 pomógł:16", 2, "ABY"},
      {"Przyszedł:16 , tak:168 by:163 pomógł:16", 3, "aby"},
      {"Przyszedł:16 , albo:162 by:163 pomógł:16", 3, "aby"},
      {"Przyszedł:16 , po:161 to:160 by:163 pomógł:16", 4, "aby"},
  };
  for (const Case& c : cases) {
    PolishUtterance u(c.text, {.Dictionaries = &d.Subset});
    u->ResolveConditionalParticle();
    // The look-up keeps the dictionary's spelling and the case of what it was asked.
    const TWypSlowoPl& w = u.Word(c.particle);
    EXPECT_EQ(EngineToUtf8(w.Text), "aby") << c.text;
    const std::string becomes = c.becomes;
    EXPECT_EQ(w.InitialCapital != 0, becomes == "Aby") << c.text;
    EXPECT_EQ(w.AllCapitals != 0, becomes == "ABY") << c.text;
    if (becomes != "aby") {
      EXPECT_EQ(EngineToUtf8(w.QueryText), becomes) << c.text;
    }
    EXPECT_EQ(u.Word(c.particle).OutputFlag, 1) << c.text;
    // The verb after the conjunction keeps its past form.
    EXPECT_EQ(u.Word(c.particle + 1).GrammarCode, 16) << c.text;
  }
}

TEST_F(PolishConditionalParticle, StandingApartTheParticleRecodesTheNextVerb) {
  struct Case {
    const char* text;
    int particle, verb, code;
    bool output;
  };
  const Case cases[] = {
      {"Czy:163 by:163 przyszedł:16|przyjść:16 ?", 1, 2, 38, false},
      {"By:163 przyszedł:16|przyjść:16", 0, 1, 38, false},
      {"Ja:160 bym:163 jutro:168 przyszedł:16|przyjść:16", 1, 3, 32, false},
      {"Wy:160 byście:163 przyszły:25|przyjść:25", 1, 2, 44, false},
      // After a word ending in "no" or "to" it is left alone.
      {"To:160 by:163 przyszedł:16|przyjść:16", 1, 2, 16, true},
      {"Trudno:168 by:163 przyszedł:16|przyjść:16", 1, 2, 16, true},
      // A verb the particle cannot recode keeps the particle output.
      {"Czy:163 by:163 przychodzi:4|przychodzić:4", 1, 2, 4, true},
  };
  for (const Case& c : cases) {
    PolishUtterance u(c.text, {.Dictionaries = &d.Subset});
    u->ResolveConditionalParticle();
    EXPECT_EQ(u.Word(c.verb).GrammarCode, c.code) << c.text;
    EXPECT_EQ(u.Word(c.particle).OutputFlag != 0, c.output) << c.text;
  }
}

TEST_F(PolishConditionalParticle, AFusedParticleIsCutOffAKnownPastForm) {
  struct Case {
    const char* text;
    const char* becomes;
    int code;
  };
  const Case cases[] = {
      {"zrobiłbym to", "zrobił", 32},
      {"zrobiłabym to", "zrobiła", 33},
      {"zrobiłbyś to", "zrobił", 35},
      {"zrobiłby to", "zrobił", 38},
      // At the sentence start the form is also asked for with its first letter lowered.
      {"Zrobiłbym to", "zrobił", 32},
      // Unknown stems stay as they are.
      {"kotbym to", "kotbym", -1},
  };
  for (const Case& c : cases) {
    PolishUtterance u(c.text, {.Dictionaries = &d.Subset});
    u.Word(0).SourceCapital = std::string_view(c.text).starts_with("Z");
    u->ResolveConditionalParticle();
    EXPECT_EQ(EngineToUtf8(u.Word(0).Text), c.becomes) << c.text;
    if (c.code >= 0) {
      EXPECT_EQ(u.Word(0).GrammarCode, c.code) << c.text;
      EXPECT_EQ(u.Word(0).OutputFlag, 1) << c.text;
    }
  }
}

TEST_F(PolishConditionalParticle, AFusedFormKnownAsItStandsIsLeftAlone) {
  // When "zrobiłby" is itself a known form the "bym" is not cut off.
  d.References({Ref("zrobił"_w, 16, "zrobić"), Ref("zrobiłby"_w, 38, "zrobić")});
  PolishUtterance u("zrobiłbym to", {.Dictionaries = &d.Subset});
  u->ResolveConditionalParticle();
  EXPECT_EQ(EngineToUtf8(u.Word(0).Text), "zrobiłbym");

  // A word with meanings, or kept verbatim, is no fused form.
  PolishUtterance kept("zrobiłbym#83 to", {.Dictionaries = &d.Subset});
  kept->ResolveConditionalParticle();
  EXPECT_EQ(EngineToUtf8(kept.Word(0).Text), "zrobiłbym");
}

TEST(PolishClauseStarts, CandidateStarts) {
  struct Case {
    const char* text;
    const char* starts;
  };
  const Case cases[] = {
      // The comma before a conjunction carries the mark.
      {"Powiedział:16 , że:162 przyjdzie:20", "0 1"},
      {"Wiem:2 że:162 przyjdzie:20", "0 1"},
      // "i", "a", "ani" start nothing of their own; a "by" without output neither.
      {"Jan:181 i:162 Maria:181", "0"},
      {"Czy:163 by:162&out=0 przyszedł:38", "0"},
      {"Czy:163 by:162 przyszedł:38", "0 1"},
      // Relative words, with the preposition before them.
      {"Dom:181 , który/który:100 stoi:4", "0 1"},
      {"Dom:181 , w:161 którym/który:100 mieszkam:2", "0 1"},
      {"Dom:181 w:161 którym/który:100 mieszkam:2", "0 1"},
      {"Wiem:2 , co/co:160 robisz:3", "0 1"},
      {"Wiem:2 , o:161 czym/co:160 mówisz:3", "0 1"},
      // No start of its own; the cut between the two verbs finds "czym".
      {"Wiem:2 o:161 czym/co:160 mówisz:3", "0 2"},
      {"Wygląda:4 , jakby:168 spał:16", "0 1"},
  };
  for (const Case& c : cases) {
    PolishUtterance u(c.text);
    u->MarkClauseStarts();
    EXPECT_EQ(Starts(u), c.starts) << c.text;
  }
}

TEST(PolishClauseStarts, TwoFiniteVerbsInOneClauseAreCut) {
  struct Case {
    const char* text;
    const char* starts;
  };
  const Case cases[] = {
      // A dash before the second verb, before the last "i"/"a"/"ani".
      {"Jan:181 wie:4 i:162 Ewa:181 - Maria:181 śpi:4", "0 4"},
      {"Jan:181 czyta:4 i:162 Maria:181 śpi:4", "0 2"},
      // A comma or a question word met walking left from the verb; "," or "czy" before it
      // (after a conjunction before it) is taken along.
      {"Pytam:2 co/co:160 Maria:181 robi:4", "0 1"},
      {"Pytam:2 , czy:163 co/co:160 robi:4", "0 2"},
      {"Jan:181 wie:4 , a:162 Maria:181 śpi:4", "0 2"},
      // No split point: the noun group before the second verb, or its preposition.
      {"Jan:181 przyszedł:16 [N1 Maria:181] śpi:4", "0 2"},
      {"przyszedł:16 w:161 [N4 domu:181] śpi:4", "0 1"},
      {"przyszedł:16 śpi:4", "0 1"},
      // Three verbs give two cuts; a verb without output counts for none.
      {"Jan:181 wie:4 - Maria:181 śpi:4 - Piotr:181 je:4", "0 2 5"},
      {"Jan:181 był:16&out=0 śpi:4", "0"},
  };
  for (const Case& c : cases) {
    PolishUtterance u(c.text);
    u->MarkClauseStarts();
    EXPECT_EQ(Starts(u), c.starts) << c.text;
  }
}

TEST(PolishRussianConditional, TheParticleTakesTheVerbsPerson) {
  struct Case {
    const char* text;
    int setting;
    const char* suffix;
    int pndoc;
  };
  const Case cases[] = {
      {"esli_by:163 [N ty:160] [V prišel:16&pn=2]", 0, "ś", 3},
      {"esli_by:163 [N my:160] [V prišli:20&pn=4]", 0, "śmy", 6},
      {"esli_by:163 [N on:160] [V prišel:16&pn=3]", 0, "", 3},
      // After "vy" the person follows the setting.
      {"esli_by:163 [N vy:160] [V prišli:20&pn=5]", 0, "ście", 6},
      {"esli_by:163 [N vy:160] [V prišli:20&pn=5]", 2, "", 3},
      {"esli_by:163 [N Vy:160] [V prišli:20&pn=5]", 5, "", 6},
      {"esli_by:163 [N oni:160] [V prišli:20&pn=5]", 2, "ście", 6},
  };
  for (const Case& c : cases) {
    TTransUstawienia& settings = Settings();
    const std::uint8_t kept = settings.RuPlZaimekVy;
    settings.RuPlZaimekVy = static_cast<std::uint8_t>(c.setting);
    PolishUtterance u(c.text, {.Source = kLangRussian, .Target = kLangPolish});
    u->ResolveRussianConditional();
    settings.RuPlZaimekVy = kept;
    EXPECT_EQ(EngineToUtf8(u.Word(0).InnerSuffix), c.suffix) << c.text << " " << c.setting;
    EXPECT_EQ(u.GroupOf(2).TargetPersonNumberCode, c.pndoc) << c.text << " " << c.setting;
    EXPECT_EQ(u.Word(0).OutputFlag, 1);
  }
}

TEST(PolishRussianConditional, AParticleAfterItsVerbGivesTheConditional) {
  PolishUtterance u("ja:160 [V prišel:16&pn=1] by:163", {.Source = kLangRussian, .Target = kLangPolish});
  u->ResolveRussianConditional();
  EXPECT_EQ(u.Word(2).OutputFlag, 0);
  EXPECT_EQ(u.GroupOf(1).TargetVerbCode, 4);
  EXPECT_EQ(u.Word(2).InnerSuffix, "");

  // Not a past form: nothing happens; nor with a Polish source.
  PolishUtterance present("esli_by:163 [V pridu:2&pn=1]", {.Source = kLangRussian, .Target = kLangPolish});
  present->ResolveRussianConditional();
  EXPECT_EQ(present.GroupOf(1).TargetPersonNumberCode, 0);
  PolishUtterance polish("[V przyszedł:16&pn=3] by:163");
  polish->ResolveRussianConditional();
  EXPECT_EQ(polish.Word(1).OutputFlag, 1);
}

}  // namespace
}  // namespace vrk
