// The Russian passes at field level on builder utterances: possession with
// "u", the agent of a passive participle, "odin iz", "vse"/"godu", "musieć"
// as "nado" and the zero copula for a Russian target, the copula of
// verbless Russian clauses and "nado" as "musieć".
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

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

// Sets the form of address of Russian "vy" while it lives.
class VySetting {
 public:
  // The old value is saved in the initializer list, before the body overwrites it, so the order of
  // the two steps matters. The cast narrows to eight bits; the tests here pass values from 0 to 7.
  explicit VySetting(int value) : kept_(Settings().RuPlZaimekVy) {
    Settings().RuPlZaimekVy = static_cast<std::uint8_t>(value);
  }
  // Restoring in the destructor also covers loop bodies that leave through "continue", so one
  // case's setting does not leak into the next case or test.
  ~VySetting() { Settings().RuPlZaimekVy = kept_; }
  // A copy would hold the same saved value and write it back a second time when it dies, possibly
  // over a newer setting, so copying and assignment are ruled out.
  VySetting(const VySetting&) = delete;
  VySetting& operator=(const VySetting&) = delete;

 private:
  std::uint8_t kept_;
};

// Puts one space between words and none at the front, so an empty list gives "". An expected "" in
// the tables therefore means that the pass added no words.
std::string Joined(const std::vector<std::string>& words) {
  std::string out;
  for (const std::string& w : words) out += (out.empty() ? "" : " ") + EngineToUtf8(w);
  return out;
}

// The first forced equivalent of word i (UTF-8); empty when none was forced.
std::string Forced(PolishUtterance& u, int i) {
  // Walks meanings, their subrecords and the equivalents inside them in stored order and stops at
  // the first one marked as forced. A pass that forced a later equivalent as well would not show
  // up here.
  const TWypSlowoPl& w = u.Word(i);
  for (int m = 0; m < w.Meanings.Count(); ++m)
    for (const auto& sub : w.Meanings.GetItem(m).Entry().Subrecords.Items)
      for (int e = 0; e < sub->Meanings.Count(); ++e)
        if (sub->Meanings.GetItem(e)->Forced) return EngineToUtf8(sub->Meanings.GetItem(e)->GetText());
  return {};
}

// Utterances built from Options() receive a pointer to the fixture's dictionary subset. They are
// locals of the test body, so they are gone before the fixture destroys d.
class RussianSource : public ::testing::Test {
 protected:
  RussianSource() { d.Main({"x_#1 x *1"}); }
  // The source is fixed to Russian and the target is Polish unless a test asks otherwise. A test
  // that needs a Polish source builds its own options and passes just the dictionaries.
  PolishUtteranceOptions Options(int target = kLangPolish) {
    return {.Source = kLangRussian, .Target = target, .Dictionaries = &d.Subset};
  }
  // Declared before d on purpose of lifetime: members are destroyed in reverse order, so the guard
  // outlives the dictionaries.
  ProfilesGuard profiles;
  PolishTestDictionaries d;
};

// The possessor after "u" becomes the subject of a form of "mieć", and the thing possessed becomes
// its object. The form follows the possessor: its pronoun, the number of a noun group, or the
// setting for "vy".
TEST_F(RussianSource, PossessionWithU) {
  struct Case {
    const char* text;
    int vy;
    bool applies;
    // 4 is the accusative after plain "mieć", 2 the genitive kept under negation. In rows that do
    // not apply, this and the two following columns are just fillers.
    int possessedCase;   // target case of the last group
    const char* extra;   // the extra words of the possessor's group
    const char* after;   // the words after the negation (word 3)
  };
  // The first two rows show both layouts. "u menâ kniga" puts "mam" behind the possessor and
  // "kniga" in case 4; "u menâ net knigi" leaves the possessor bare, hangs " mam" on "net" and
  // keeps case 2. The three "vas" rows differ only in the setting: 0 gives "macie", 2 "ma", 4
  // "mają".
  const Case cases[] = {
      {"u:161 [N4@2 menâ/â:160] [N6@1 kniga/kniga:181]", 0, true, 4, "mam", ""},
      {"u:161 [N4@2 menâ/â:160] net/net:163 [N@2 knigi/kniga:181]", 0, true, 2, "", " mam"},
      {"u:161 [N4@2 tebâ/ty:160] [N6@1 kniga/kniga:181]", 0, true, 4, "masz", ""},
      {"u:161 [N4@2 nas/my:160] [N6@1 dom/dom:181]", 0, true, 4, "mamy", ""},
      {"u:161 [N4@2 vas/vy:160] [N6@1 dom/dom:181]", 0, true, 4, "macie", ""},
      {"u:161 [N4@2 vas/vy:160] [N6@1 dom/dom:181]", 2, true, 4, "ma", ""},
      {"u:161 [N4@2 vas/vy:160] [N6@1 dom/dom:181]", 4, true, 4, "mają", ""},
      {"u:161 [N4@2&lba=2 brat'ev/brat:181] [N6@1 dom/dom:181]", 0, true, 4, "mają", ""},
      {"u:161 [N4@2 brata/brat:181] [N6@1 dom/dom:181]", 0, true, 4, "ma", ""},
      // More words after it, a genitive without "net", no "u" first: left alone.
      {"u:161 [N4@2 menâ/â:160] [N6@1 kniga/kniga:181] na:161 [N4@6 stole/stol:181]", 0, false, 0, "", ""},
      {"u:161 [N4@2 menâ/â:160] [N@2 knigi/kniga:181]", 0, false, 0, "", ""},
      {"i:162 u:161 [N4@2 menâ/â:160] [N6@1 kniga/kniga:181]", 0, true, 4, "mam", ""},
      {"[N6@1 kniga/kniga:181] u:161 [N4@2 menâ/â:160]", 0, false, 0, "", ""},
  };
  for (const Case& c : cases) {
    VySetting vy(c.vy);
    PolishUtterance u(c.text, Options());
    u->ResolveRussianPossession();
    // Finds "u" when a conjunction stands before it: in "i u menâ kniga" a is 1, b is 2 and last
    // is 3. In the row that starts with "kniga", a is 1 as well, which is again the "u".
    const int a = u.Word(0).Text == "u" ? 0 : 1;
    const int b = a + 1;
    const int last = u->WordCount() - 1;
    // The silenced preposition is the sign that the pass applied. It is compared in both
    // directions, so a row that must be left alone has to keep its "u" in the output.
    EXPECT_EQ(u.Word(a).OutputFlag == 0, c.applies) << c.text;
    if (!c.applies) continue;
    EXPECT_EQ(u.GroupOf(b).TargetCase, 1) << c.text;
    EXPECT_EQ(u.GroupOf(b).Kind, 10) << c.text;
    EXPECT_EQ(u.GroupOf(last).TargetCase, c.possessedCase) << c.text;
    EXPECT_EQ(Joined(u.GroupOf(b).TrailingWords), c.extra) << c.text;
    // Words after the negation are compared unjoined, so the leading space of " mam" counts. With
    // a = 0 and b = 1 the word looked at is index 2, "net".
    if (*c.after) {
      EXPECT_EQ(u.Word(b + 1).WordsAfter, std::vector<std::string>{c.after}) << c.text;
    }
  }
}

// Here a verb is present, so "byla" itself is turned into "mieć" instead of a word being added.
// Its person 1 comes from "menâ", not from the verb form, and "kniga" changes from subject (kind
// 6) to object (kind 11) in the accusative.
TEST_F(RussianSource, PossessionWithThePastOfByt) {
  PolishUtterance u("u:161 [N4@2 menâ/â:160] [V1&vc=2 byla/byt':12|byt':12~8] [N6@1 kniga/kniga:181]", Options());
  u->ResolveRussianPossession();
  EXPECT_EQ(Forced(u, 2), "mieć");
  EXPECT_EQ(u.GroupOf(2).TargetPersonNumberCode, 1);
  EXPECT_EQ(u.GroupOf(3).Kind, 11);
  EXPECT_EQ(u.GroupOf(3).TargetCase, 4);
  // A verb group of another category is no possession.
  PolishUtterance future("u:161 [N4@2 menâ/â:160] [V1&vc=5 budet/byt':12] [N6@1 kniga/kniga:181]", Options());
  future->ResolveRussianPossession();
  EXPECT_EQ(future.Word(0).OutputFlag, 1);
}

// The agent is an instrumental group after the participle, found past an adverb or a prepositional
// group. In the row with both "im" and "perom" the mark belongs on the noun, word 2, and not on
// the pronoun. An accusative group, or an instrumental without a participle, gets nothing.
TEST_F(RussianSource, TheAgentOfAPassiveParticipleTakesPrzez) {
  struct Case {
    const char* text;
    int agent;  // -1: none
  };
  const Case cases[] = {
      {"[N@1 kniga/kniga:181 napisannaâ/napisat':70] [N@5 pisatelem/pisatel':181]", 2},
      {"[N@1 napisannaâ/napisat':70] včera/včera:168 [N@5 pisatelem/pisatel':181]", 2},
      {"[N@1 napisannaâ/napisat':70] v:161 [N4@6 gorode/gorod:181] [N@5 pisatelem/pisatel':181]", 3},
      {"[N@1 napisannaâ/napisat':70] [N@5 im/on:160] [N@5 perom/pero:181]", 2},
      {"[N@1 napisannaâ/napisat':70] [N@4 knigu/kniga:181]", -1},
      {"[N@1 pisatel'/pisatel':181] [N@5 perom/pero:181]", -1},
  };
  for (const Case& c : cases) {
    PolishUtterance u(c.text, Options());
    u->ResolveRussianAgentAndOdinIz();
    // Going through all words also proves that no second word is marked. With agent -1 the
    // comparison is false for every k, so the feature must be absent throughout.
    for (int k = 0; k < u->WordCount(); ++k) {
      const bool agent = k == c.agent;
      EXPECT_EQ(u.Word(k).HasFeature(211), agent) << c.text << " word " << k;
      if (agent) {
        EXPECT_EQ(u.GroupOf(k).TargetCase, 4) << c.text;
        EXPECT_EQ(Joined(u.GroupOf(k).LeadingWords), "przez") << c.text;
      }
    }
  }
}

TEST_F(RussianSource, OdinIzVseAndGodu) {
  // The two utterances differ in the group after "iz": "nih" with rdz=0 sets flag 21 on the group
  // of "odin", "knig" with rdz=3 does not.
  PolishUtterance odin("[N@1 odin/odin:151{0=1}] iz:161 [N4@2&rdz=0 nih/oni:160]", Options());
  odin->ResolveRussianAgentAndOdinIz();
  EXPECT_TRUE(odin.GroupOf(0).HasFlag(21));
  PolishUtterance other("[N@1 odin/odin:151{0=1}] iz:161 [N4@2&rdz=3 knig/kniga:181]", Options());
  other->ResolveRussianAgentAndOdinIz();
  EXPECT_FALSE(other.GroupOf(0).HasFlag(21));

  // One call handles both words: "vse" standing alone is forced to "wszystko", and "godu" in case
  // 6 has that case fixed as its target case.
  PolishUtterance vse("[N@1 vse/vse:160|vse:160~90] [V1 znaût/znat':6] [N@6 godu/god:181]", Options());
  vse->ResolveRussianVseGodu();
  EXPECT_EQ(Forced(vse, 0), "wszystko");
  EXPECT_EQ(vse.GroupOf(2).TargetCase, 6);
  // "vse" of a larger group, a plural or a target case already set stays.
  for (const char* text : {"[N@1 vse/vse:160|vse:160~90 lûdi/lûdi:181]", "[N@1&lba=2 vse/vse:160|vse:160~90]",
                           "[N@1&casdoc=4 vse/vse:160|vse:160~90]"}) {
    PolishUtterance u(text, Options());
    u->ResolveRussianVseGodu();
    EXPECT_EQ(Forced(u, 0), "") << text;
  }
  // A Polish source is never touched.
  PolishUtterance polish("[N@6 godu/god:181]", {.Dictionaries = &d.Subset});
  // The same "godu" group that gets target case 6 from a Russian source must stay at 0 here.
  polish->ResolveRussianVseGodu();
  EXPECT_EQ(polish.GroupOf(0).TargetCase, 0);
}

// The words go in front of the predicate's group. A form of "być" chosen by a personal pronoun
// also puts the noun into the instrumental (5), while "to" and the forms before a short adjective
// leave the target case at 0.
TEST_F(RussianSource, VerblessClausesGetTheCopula) {
  struct Case {
    const char* text;
    int vy;
    int predicate;      // its group's first word
    const char* words;  // put before it
    int targetCase;
  };
  // For short forms the number comes from the subject: "doma" with lba=2 gives "są", "dom" gives
  // "jest". Agreement is needed first, so a subject with rdz=4 beside "nov" with rdz=1 gets no
  // copula. In "â brata drug" the predicate is word 2, behind the genitive.
  const Case cases[] = {
      {"[N@1 â/â:160] [N@1 student/student:181]", 0, 1, "jestem", 5},
      {"[N@1 ty/ty:160] [N@1 student/student:181]", 0, 1, "jesteś", 5},
      {"[N@1 my/my:160] [N@A studenty/student:181]", 0, 1, "jesteśmy", 5},
      {"[N@1 vy/vy:160] [N@A studenty/student:181]", 0, 1, "jesteście", 5},
      {"[N@1 vy/vy:160] [N@A studenty/student:181]", 4, 1, "są", 5},
      // A third-person pronoun and a nominal predicate: "to".
      {"[N@1 on/on:160] [N@1 student/student:181]", 0, 1, "to", 0},
      // A short form that agrees.
      {"[N@1&rdz=1 dom/dom:181] [N@1 nov/novyj:114&rdz=1]", 0, 1, "jest", 0},
      {"[N@1&rdz=1&lba=2 doma/dom:181] [N@1 novy/novyj:114&rdz=1]", 0, 1, "są", 0},
      {"[N@1&rdz=4 dom/dom:181] [N@1 nov/novyj:114&rdz=1]", 0, 1, "", 0},
      // A genitive attribute is stepped over; "â" with a plural predicate: nothing.
      {"[N@1 â/â:160] [N@2 brata/brat:181] [N@1 drug/drug:181]", 0, 2, "jestem", 5},
      {"[N@1 â/â:160] [N@A studenty/student:181]", 0, 1, "", 0},
      // A clause with a verb gets nothing.
      {"[N@1 â/â:160] [V1 znaû/znat':2] [N@1 student/student:181]", 0, 2, "", 0},
  };
  for (const Case& c : cases) {
    VySetting vy(c.vy);
    PolishUtterance u(c.text, Options());
    u->InsertPolishCopula();
    EXPECT_EQ(Joined(u.GroupOf(c.predicate).LeadingWords), c.words) << c.text;
    EXPECT_EQ(u.GroupOf(c.predicate).TargetCase, c.targetCase) << c.text;
  }
  // This clause has a verb and gets no copula here, yet the same pass still marks "dovol'no" with
  // feature 205.
  PolishUtterance dovolno("[N6@1 on/on:160] [V1 rabotaet/rabotat':4] [N17@1 dovol'no/dovol'no:101]", Options());
  dovolno->InsertPolishCopula();
  EXPECT_TRUE(dovolno.Word(2).HasFeature(205));
}

TEST_F(RussianSource, PolishBeFormOfVyByTheSetting) {
  // Pairs of a setting and an index into forms. Settings 2 and 3 share "jest", 4 and 6 share "są",
  // and 7 gives an empty form, so the values do not map one to one.
  const int expected[][2] = {{0, 0}, {1, 0}, {2, 1}, {3, 1}, {4, 2}, {6, 2}, {7, 3}};
  const char* forms[] = {"jesteście", "jest", "są", ""};
  for (const auto& [setting, form] : expected) {
    VySetting vy(setting);
    PolishUtterance u("[N@1 vy/vy:160]", Options());
    EXPECT_EQ(EngineToUtf8(u->PolishBeForm(0)), forms[form]) << setting;
  }
}

// The dative group becomes the subject and "nado" the finite verb. The person follows the dative:
// "mne" gives 1, singular "bratu" 3, plural "brat'âm" 6, and "vam" 5 or, with setting 4, 6.
TEST_F(RussianSource, NadoBecomesMusiec) {
  struct Case {
    const char* text;
    int vy;
    int person;  // of "nado"; 0: left alone
  };
  const Case cases[] = {
      {"[N@3 mne/â:160] nado1/nado:168|nado:168~8 idti/idti:1", 0, 1},
      {"[N@3 tebe/ty:160] nado1/nado:168|nado:168~8 idti/idti:1", 0, 2},
      {"[N@3 vam/vy:160] nado1/nado:168|nado:168~8 idti/idti:1", 0, 5},
      {"[N@3 vam/vy:160] nado1/nado:168|nado:168~8 idti/idti:1", 4, 6},
      {"[N@3 bratu/brat:181] nado1/nado:168|nado:168~8 idti/idti:1", 0, 3},
      {"[N@C brat'âm/brat:181] nado1/nado:168|nado:168~8 idti/idti:1", 0, 6},
      // Over a prepositional group to the modal.
      {"[N@3 mne/â:160] v:161 [N4@6 gorode/gorod:181] nado1/nado:168|nado:168~8 byt'/byt':1", 0, 1},
      // Past or future, an infinitive too far, no dative: left alone.
      {"[N@3 mne/â:160] nado1/nado:168|nado:168~8 bylo/byt':17 idti/idti:1", 0, 0},
      {"[N@3 mne/â:160] nado1/nado:168|nado:168~8 očen'/očen':168 bystro/bystro:168 sejčas/sejčas:168 "
       "idti/idti:1",
       0, 0},
      {"[N@4 menâ/â:160] nado1/nado:168|nado:168~8 idti/idti:1", 0, 0},
  };
  for (const Case& c : cases) {
    VySetting vy(c.vy);
    PolishUtterance u(c.text, Options());
    // The index is looked up because a prepositional group may stand in between: it is 1 after
    // "mne" and 3 after "mne v gorode". The search has no end check, so each text in the table
    // must contain "nado1".
    int nado = 0;
    while (u.Word(nado).Text != "nado1") ++nado;
    u->RenderNadoAsMusiec();
    if (c.person == 0) {
      EXPECT_EQ(Forced(u, nado), "") << c.text;
      continue;
    }
    EXPECT_EQ(Forced(u, nado), "musieć") << c.text;
    // "nado1" is written in the texts without a group of its own, so the pass has to make it part
    // of a verb group before person and verb code can be set there.
    EXPECT_TRUE(u->InVerbGroup(nado)) << c.text;
    EXPECT_EQ(u.GroupOf(nado).TargetPersonNumberCode, c.person) << c.text;
    EXPECT_EQ(u.GroupOf(nado).TargetVerbCode, 1) << c.text;
    EXPECT_EQ(u.GroupOf(0).Kind, 9) << c.text;
    EXPECT_EQ(u.GroupOf(0).TargetCase, 1) << c.text;
  }
}

class PolishToRussian : public ::testing::Test {
 protected:
  PolishUtteranceOptions Options() { return {.Target = kLangRussian}; }
};

// The rendering on the verb already contains the dative pronoun, as in "mne nado". A written
// pronoun before it is therefore silenced, and an implied "ja0", "my0" or "oni0" is cleared, or
// the subject would appear twice. The row with a written "on" keeps its "on0".
TEST_F(PolishToRussian, MusiecAsNado) {
  struct Case {
    const char* text;
    int verb;
    const char* rendering;
    int silentPronoun;   // -1 none
    const char* implied;  // afterwards
  };
  const Case cases[] = {
      {"[V1 muszę/musieć:2&imp=ja0] iść/iść:1", 0, "mne nado", -1, ""},
      {"[N6@1 ja/ja:160] [V1 muszę/musieć:2&imp=ja0] iść/iść:1", 1, "mne nado", 0, ""},
      {"[V1 musimy/musieć:5&imp=my0] iść/iść:1", 0, "nam nado", -1, ""},
      {"on/on:160 [V1 musi/musieć:4&imp=on0] iść/iść:1", 1, "emu nado", 0, "on0"},
      {"ona/ona:160 [V1 musi/musieć:4] iść/iść:1", 1, "ej nado", 0, ""},
      {"oni/oni:160 [V1 muszą/musieć:7&imp=oni0] iść/iść:1", 1, "im nado", 0, ""},
      // "musi" without "on"/"ona" keeps its rendering and its implied subject.
      {"[V1 musi/musieć:4&imp=on0] iść/iść:1", 0, "", -1, "on0"},
      {"[N6@1 Marta/Marta:181] [V1 musi/musieć:4&imp=ona0] iść/iść:1", 1, "", -1, "ona0"},
  };
  for (const Case& c : cases) {
    PolishUtterance u(c.text, Options());
    u->RenderRussianModalAndCopula();
    EXPECT_EQ(EngineToUtf8(u.Word(c.verb).ReadyRendering), c.rendering) << c.text;
    EXPECT_EQ(EngineToUtf8(u.Word(c.verb).ImpliedSubject), c.implied) << c.text;
    // Checks the words before the verb one by one: the pronoun named in the row must be silent and
    // the others must stay in the output. With -1, "Marta" has to remain.
    for (int k = 0; k < c.verb; ++k) EXPECT_EQ(u.Word(k).OutputFlag == 0, k == c.silentPronoun) << c.text;
  }
}

TEST_F(PolishToRussian, TheZeroCopulaOfThePresent) {
  struct Case {
    const char* text;
    int verb;
    int output;
    const char* rendering;
    int feature;  // 213, 214 or 0
  };
  // "jest" with no predicative after it is written out as "est'"; with a group of kind 24 after
  // it, it is silenced and has no rendering. Other present verbs are marked instead: 214 for "śpi"
  // without a subject, 213 with "kot" before it.
  const Case cases[] = {
      {"[N6@1 on/on:160] [V1&vc=1 jest/być:4]", 1, 1, "est'", 0},
      {"[N6@1 on/on:160] [V1&vc=1 jest/być:4] [N24@5 nauczycielem/nauczyciel:181#75]", 1, 0, "", 0},
      {"[V1&vc=1 śpi/spać:4]", 0, 1, "", 214},
      {"[N6@1 kot/kot:181] [V1&vc=1 śpi/spać:4]", 1, 1, "", 213},
      // A target form already set, or another tense: nothing.
      {"[N6@1 on/on:160] [V1&vc=1&vcdoc=2 jest/być:4]", 1, 1, "", 0},
      {"[N6@1 on/on:160] [V1&vc=2 był/być:16]", 1, 1, "", 0},
  };
  for (const Case& c : cases) {
    PolishUtterance u(c.text, Options());
    u->RenderRussianModalAndCopula();
    EXPECT_EQ(u.Word(c.verb).OutputFlag, c.output) << c.text;
    EXPECT_EQ(EngineToUtf8(u.Word(c.verb).ReadyRendering), c.rendering) << c.text;
    // Both features are compared in each row, so a verb marked with one must not carry the other,
    // and the rows with 0 must carry neither.
    EXPECT_EQ(u.Word(c.verb).HasFeature(213), c.feature == 213) << c.text;
    EXPECT_EQ(u.Word(c.verb).HasFeature(214), c.feature == 214) << c.text;
  }
  // The predicative takes the nominative.
  PolishUtterance u("[N6@1 on/on:160] [V1&vc=1 jest/być:4] [N24@5 nauczycielem/nauczyciel:181#75]", Options());
  u->RenderRussianModalAndCopula();
  EXPECT_EQ(u.GroupOf(2).TargetCase, 1);
}

TEST_F(PolishToRussian, MarkPredicativesEndsWithTheCopulaPasses) {
  // "jest" with a predicative noun, Russian target: not written, the noun nominative.
  PolishUtterance u("[N6@1 on/on:160] [V1&vc=1 jest/być:4] [N11@5 nauczycielem/nauczyciel:224]", Options());
  // The noun enters as an object (kind 11), unlike the test above where kind 24 is given. The pass
  // must first turn it into 24, since the copula step depends on that kind to silence "jest" and
  // set the nominative.
  u->MarkPredicatives();
  EXPECT_EQ(u.GroupOf(2).Kind, 24);
  EXPECT_EQ(u.Word(1).OutputFlag, 0);
  EXPECT_EQ(u.GroupOf(2).TargetCase, 1);
  // An English target leaves the copula.
  PolishUtterance english("[N6@1 on/on:160] [V1&vc=1 jest/być:4] [N11@5 nauczycielem/nauczyciel:224]");
  english->MarkPredicatives();
  EXPECT_EQ(english.Word(1).OutputFlag, 1);
}

}  // namespace
}  // namespace vrk
