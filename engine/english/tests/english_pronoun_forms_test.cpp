// Pronoun forms, forms of address and modifier groups: the readings of
// "her", "you", "it" and the reflexives, every row of both address tables,
// and the kinds of modifier-only groups.
#include <gtest/gtest.h>

#include <string>

#include "english_pass_checks.h"
#include "english_test_support.h"

namespace vrk {
namespace {

using testing_support::EnglishUtterance;
using testing_support::ExpectFieldCases;
using testing_support::FieldCase;

// Restores the form-of-address settings.
class AddressGuard {
 public:
  AddressGuard() : polish_(Settings().EnZaimekYouEnPl), german_(Settings().EnZaimekYouEnDe) {}
  ~AddressGuard() {
    Settings().EnZaimekYouEnPl = polish_;
    Settings().EnZaimekYouEnDe = german_;
  }

 private:
  std::uint8_t polish_, german_;
};

TEST(EnglishPronounForms, HerYouIt) {
  const FieldCase cases[] = {
      // "I gave her her book": alone in its group the object, before a noun the possessive.
      {"{I/82}6 gave/52 {her/82}0 {her/80 book/1}0", "", kLangPolish, "2.text=her2; 3.text=her1"},
      // "Did you see it?": "you" before a base form, "it" after a conjugated verb.
      {"did/52 {you/82}0 see/31 {it/82}0 ?", "", kLangPolish, "1.text=you1; 3.text=it2"},
      // "Let it go": after "let" with a base form after it.
      {"let/31 {it/82}0 go/31", "", kLangPolish, "1.text=it2"},
      {"{we/82}6 helped/52 {you/82}0 go/31", "", kLangPolish, "2.text=you2"},
      // After a preposition always the object.
      {"for/90 {you/82}4 are/32", "", kLangPolish, "1.text=you2"},
      // Nothing conjugated before: the subject.
      {"{it/82}0 rained/52", "", kLangPolish, "0.text=it1"},
      {"{you/82}0 and/91 {I/82}0", "", kLangPolish, "0.text=you1"},
      // After a verb: the subject before an operator or the codes of a predicate.
      {"{I/82}6 think/31 {you/82}0 can/31", "", kLangPolish, "2.text=you1"},
      {"{I/82}6 think/31 {it/82}0 works/32", "", kLangPolish, "2.text=it1"},
      {"{I/82}6 think/31 {you/82}0 not/99 know/31", "", kLangPolish, "2.text=you1"},
      {"{I/82}6 saw/52 {you/82}0 {yesterday/99}0", "", kLangPolish, "2.text=you2"},
      // "it" + past form: reporting verbs take it as the subject of a clause.
      {"{he/82}6 saw/52 {it/82}0 happened/51", "1.lemma=see", kLangPolish, "2.text=it2"},
      {"{he/82}6 said/52 {it/82}0 happened/51", "1.lemma=say", kLangPolish, "2.text=it1"},
      {"{it/82}0 happened/51", "", kLangPolish, "0.text=it1"},
  };
  ExpectFieldCases(cases, nullptr, &TWypowiedzenieEn::ResolvePronounForms);
}

TEST(EnglishPronounForms, Reflexives) {
  const FieldCase cases[] = {
      // "He hurt himself": self1, or dropped when the verb has a reflexive sense.
      {"{he/82}6 hurt/52 {himself/82}0", "", kLangPolish, "2.text=self1; 2.out=1; 1.f55=0"},
      {"{he/82}6 hurt/52*52:71 {himself/82}0", "", kLangPolish, "2.text=himself; 2.code=87; 2.out=0; 1.f55=1"},
      {"for/90 {himself/82}4", "", kLangPolish, "1.text=self1"},
      // "The king himself came": the emphatic pronoun.
      {"{the/80 king/1}6 {himself/82}0 came/52", "g1.num=1", kLangPolish,
       "2.text=self2; g2.kind=27; g2.flag20=1; g2.flag24=1"},
      {"{the/80 kings/15}6 {themselves/82}0 came/52", "g1.num=2", kLangPolish,
       "2.text=self2; g2.kind=27; g2.flag24=1"},
      // The number disagrees: flag 20 only.
      {"{the/80 kings/15}6 {himself/82}0 came/52", "g1.num=2", kLangPolish,
       "2.text=self2; g2.kind=0; g2.flag20=1; g2.flag24=0"},
      {"{the/80 king/1 himself/82}6 came/52", "g1.num=1", kLangPolish, "2.text=self2; g2.kind=6; g2.flag20=0"},
  };
  ExpectFieldCases(cases, nullptr, &TWypowiedzenieEn::ResolvePronounForms);
}

// The address tables as the user's choices give them: person, gender, number.
struct AddressRow {
  int target;
  int setting;
  int person, gender, number;
  int pluralPerson, pluralGender;
};

TEST(EnglishPronounForms, FormsOfAddressEveryRow) {
  AddressGuard guard;
  const AddressRow rows[] = {
      {kLangPolish, 0, 2, 0, 1, 5, 0}, {kLangPolish, 1, 2, 3, 1, 5, 3}, {kLangPolish, 2, 5, 0, 2, 5, 0},
      {kLangPolish, 3, 3, 0, 1, 6, 0}, {kLangPolish, 4, 3, 3, 1, 6, 3}, {kLangPolish, 5, 6, 0, 2, 6, 0},
      {kLangPolish, 6, 6, 3, 2, 6, 3}, {kLangPolish, 7, 6, 0, 2, 6, 0}, {kLangGerman, 0, 2, 0, 1, 5, 0},
      {kLangGerman, 1, 5, 0, 2, 5, 0},  {kLangGerman, 2, 6, 0, 2, 6, 0},
  };
  for (const AddressRow& row : rows) {
    (row.target == kLangPolish ? Settings().EnZaimekYouEnPl : Settings().EnZaimekYouEnDe) =
        static_cast<std::uint8_t>(row.setting);
    const std::string label = std::to_string(row.target) + "/" + std::to_string(row.setting);

    EnglishUtterance alone("{you/82}6 came/52", nullptr, row.target);
    alone->ApplyFormsOfAddress();
    const TWypGrupaEn& group = *alone->GroupOf(0);
    EXPECT_EQ(group.TargetPersonNumberCode, row.person) << label;
    EXPECT_EQ(group.Gender, row.gender) << label;
    EXPECT_EQ(group.Number, row.number) << label;
    EXPECT_EQ(alone->Word(0)->TargetPersonNumberCode, row.person) << label;
    EXPECT_FALSE(alone->Word(0)->HasFeature(10)) << label;

    // Both plural contexts: "all of you" and "you all".
    for (const char* plural : {"{all/80}0 of/90 {you/82}4", "{you2/82 both/80}0"}) {
      EnglishUtterance u(plural, nullptr, row.target);
      u->ApplyFormsOfAddress();
      const int you = u->WordIs(2, "you", false, false) ? 2 : 0;
      const TWypGrupaEn& g = *u->GroupOf(you);
      EXPECT_EQ(g.TargetPersonNumberCode, row.pluralPerson) << label << " " << plural;
      EXPECT_EQ(g.Gender, row.pluralGender) << label << " " << plural;
      EXPECT_EQ(g.Number, 2) << label << " " << plural;
      EXPECT_EQ(u->Word(you)->TargetPersonNumberCode, row.pluralPerson) << label << " " << plural;
      EXPECT_TRUE(u->Word(you)->HasFeature(10)) << label << " " << plural;
    }
  }
}

TEST(EnglishPronounForms, FormsOfAddressOutsideTheTables) {
  AddressGuard guard;
  // A Polish setting above 7 (the settings loader resets such values) and a
  // target without forms of address leave the group as it was.
  Settings().EnZaimekYouEnPl = 8;
  for (const char* row : {"{you/82}6 came/52", "{all/80}0 of/90 {you/82}4"}) {
    EnglishUtterance u(row);
    u->ApplyFormsOfAddress();
    const int you = u->WordIs(2, "you", false, false) ? 2 : 0;
    EXPECT_EQ(u->GroupOf(you)->TargetPersonNumberCode, 0) << row;
    EXPECT_EQ(u->GroupOf(you)->Number, 0) << row;
  }
  Settings().EnZaimekYouEnPl = 4;
  EnglishUtterance french("{you/82}6 came/52", nullptr, kLangFrench);
  french->ApplyFormsOfAddress();
  EXPECT_EQ(french->GroupOf(0)->TargetPersonNumberCode, 0);
  // Outside a noun group "you" is passed; the walk goes on after the group.
  EnglishUtterance two("you/82 came/52 and/91 {you1/82}6 went/52");
  two->ApplyFormsOfAddress();
  EXPECT_EQ(two->Word(0)->TargetPersonNumberCode, 0);
  EXPECT_EQ(two->Word(3)->TargetPersonNumberCode, 3);
}

TEST(EnglishPronounForms, ModifierGroups) {
  const FieldCase cases[] = {
      // After a noun or "something": an attribute after its noun.
      {"{a/80 man/1}0 {proud/21}0", "", kLangPolish, "g2.kind=27"},
      {"{a/80 man/1}0 , {proud/21}0", "", kLangPolish, "g3.kind=27"},
      {"{something/82}0 {new/21}0", "", kLangPolish, "g1.kind=27"},
      // An -ing form that is not adjectival stops the rule.
      {"{a/80 man/1}0 {running/41}0", "", kLangPolish, "g2.kind=0"},
      {"{a/80 man/1}0 {running/41@1}0", "", kLangPolish, "g2.kind=27"},
      // "the rich": kind 28.
      {"{the/80 rich/21}0 came/52", "", kLangPolish, "g0.kind=28"},
      // "Happy are the people": kind 17 and flag 19.
      {"{happy/21}0 are/32 {the/80 people/15}6", "1.lemma=be", kLangPolish, "g0.kind=17; g0.flag19=1"},
      {"{happy/21}0 there/99 are/32 {people/15}6", "2.lemma=be", kLangPolish, "g0.kind=17; g0.flag19=1"},
      // "old and new": flag 18 on the second modifier group.
      {"{old/21}0 and/91 {new/21}0", "", kLangPolish, "g2.flag18=1; g0.flag18=0"},
      {"{old/80 man/1}0 and/91 {new/21}0", "", kLangPolish, "g3.flag18=0"},
      // "when ready" after a noun and ",".
      {"{the/80 car/1}0 , when/91 {ready/21}0", "", kLangPolish, "g4.flag20=1"},
      // "all" and "both" after pronouns.
      {"{we/82}6 {all/80}0 went/52", "", kLangPolish, "1.text=all2; g1.kind=27"},
      {"{they/82}6 are/32 {both/80}0", "1.lemma=be", kLangPolish, "2.text=both2; g2.kind=27"},
      {"{us/82}0 {all/80}0", "", kLangPolish, "1.text=all; g1.kind=27"},
      {"{the/80 men/15}6 {all/80}0 went/52", "3.vt=2", kLangPolish, "2.text=all; g2.kind=27"},
      {"{the/80 men/15}6 {all/80}0 {houses/15}0", "", kLangPolish, "2.text=all; g2.kind=0"},
  };
  ExpectFieldCases(cases, nullptr, &TWypowiedzenieEn::ClassifyModifierGroups);

  // The single-word routine the later passes call gives the same result.
  EnglishUtterance one("{something/82}0 {new/21}0");
  one->ClassifyModifierGroupAt(1);
  EXPECT_EQ(one->GroupOf(1)->Kind, 27);
}

}  // namespace
}  // namespace vrk
