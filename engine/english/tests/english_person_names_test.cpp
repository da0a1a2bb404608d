// Person words, titles and names: the marks of the early pass and the
// joining of titles and first names with the names after them.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "english_pass_checks.h"
#include "english_test_support.h"

namespace vrk {
namespace {

using testing_support::DescribeWords;
using testing_support::EngineLines;
using testing_support::EnglishUtterance;
using testing_support::FixtureDictionarySet;
using testing_support::FixtureLines;
using testing_support::SetFields;

// A main dictionary with Polish equivalents of both genders and the word
// categories the passes read.
std::vector<FixtureLines> PersonFixture() {
  return {{"engpol5.sg",
           kKindMain,
           EngineLines({"English_#21 angielski *5", "Polish_#21 polski *5", "nurse_#1 pielęgniarka *2",
                        "teacher_#1 nauczyciel *0", "team_#1 zespół *0", "brown_#21 brązowy *5",
                        "madam_#1 pani *2", "doctor_#1 lekarz *0, doktor *02", "Rose_#1 róża *2", "May_#1 maj *0", "Monday_#1 poniedziałek *0", "thing_#1 rzecz *2"})},
          {"eng5.skt",
           kKindCategories,
           {"malename$=John", "femalename$=Mary", "name$=Alex", "monthname$=May", "weekday$=Monday",
            "human$=nurse", "halfsb$=team", "profession$=teacher", "language$=English,Polish"}}};
}

// The person features a description shows.
const FeatureSet kPersonFeatures{32,  33,  56,  58,  134, 144, 145, 146, 155, 156,
                                  165, 166, 167, 168, 169, 177, 178, 179, 183, 186};

std::string Genders(TWypowiedzenieEn& u) {
  std::string genders;
  for (int i = 0; i < u.WordCount(); ++i) genders += (i > 0 ? " " : "") + std::to_string(u.Word(i)->Gender);
  return genders;
}

TEST(EnglishPersonNames, MarkPersonWords) {
  FixtureDictionarySet set(PersonFixture(), "person_names");
  struct Case {
    const char* row;
    const char* expected;
    const char* genders;
  } cases[] = {
      {"I/82 see/31 his/80 thing", "I/82+155 see/31 his/80+155 thing/1+156", "-1 -1 -1 -1"},
      // A person word that is also a title keeps its gender open.
      {"father/1", "father/1+155+165", "-1"},
      {"Mr/1 Mrs/1 friend/1", "Mr/1+165 Mrs/1+165 friend/1+165", "0 3 0"},
      {"John/1 Mary/1 Alex/1 x/1+167 y/1+168 z/1+166",
       "John/1+155+166+167 Mary/1+155+166+168 Alex/1+155+166 x/1+155+166+167 y/1+155+166+168 z/1+155+166",
       "0 3 -1 0 3 -1"},
      {"May Monday", "May/1+33 Monday/1+32", "-1 -1"},
      {"nurse team teacher", "nurse/1+155 team/1+155 teacher/1+165", "-1 -1 -1"},
      // A language name: no person; the plural reading is no language.
      {"English/21 Polish/15", "English/21+186 Polish/15", "-1 -1"},
      // Two language names around a hyphen are one token, and the hyphen is written.
      {"English/21 - Polish/21", "English/21+134+144+145+186 -+144 Polish/21+144+146+186", "-1 -1 -1"},
      // Titles only before a name; "host" loses the title that its list gives it.
      {"General/1+155+165 major/1 host/1", "General/1 major/1 host/1", "-1 -1 -1"},
  };
  for (const Case& c : cases) {
    EnglishUtterance u(c.row, set.Subset);
        u->MarkPersonWords();
    EXPECT_EQ(DescribeWords(*u, kPersonFeatures), c.expected) << c.row;
    EXPECT_EQ(Genders(*u), c.genders) << c.row;
  }
  EnglishUtterance hyphen("English - Polish", set.Subset);
  hyphen->Word(1)->OutputFlag = 0;
  hyphen->MarkPersonWords();
  EXPECT_EQ(hyphen->Word(1)->OutputFlag, 1);
}

// Joins after the early pass gave the titles and first names their marks.
TEST(EnglishPersonNames, JoinTitlesAndNames) {
  struct Case {
    const char* row;
    const char* fields;
    const char* expected;
    const char* genders;
  } cases[] = {
      // An unknown capitalised surname in a group of its own joins the title's
      // group; deleting its own group took its head mark.
      {"{Mrs/1+165}0 {Smith/1+183}0 came/52", "0.gen=3", "{Mrs/1+165 Smith/1+155+169}0 came/52", "3 3 -1"},
      {"{Mrs/1+165 Smith/1+183}0", "0.gen=3", "{Mrs/1+165 Smith/1+155+169+183}0", "3 3"},
      // Lower case: the name needs a capital or a capital flag.
      {"{Mr./1+165}0 {smith/1}0", "0.gen=0", "{Mr./1+165}0 {smith/1}0", "0 -1"},
      {"{Mr./1+165}0 {smith/1}0", "0.gen=0 1.icap", "{Mr./1+165 smith/1+155+169}0", "0 0"},
      // Further titles and first names of the group are passed; each of them
      // joins the name again, and the last gives it its gender.
      {"{Dr/1+165 Mr/1+165 John/1+166 Brown/1}0", "0.gen=3 1.gen=0 2.gen=0",
       "{Dr/1+165 Mr/1+165 John/1+166 Brown/1+155+169}0", "3 0 0 0"},
      // A name read as a modifier of a plural-or-verb form: the form is the
      // verb, and the name joins the title; not before another verb.
      {"{Dr/1+165}0 {^Brown/21 works/15*17:1:8}0 here/99", "2.saved=17",
       "{Dr/1+165 Brown/1+155+169}0 works/32 here/99", "-1 -1 -1 -1"},
      {"{Dr/1+165}0 {^Brown/21 works/15*17:1:8}0 is/32", "2.saved=17 3.vt=1", "{Dr/1+165}0 {Brown/21 works/15}0 is/32",
       "-1 -1 -1 -1"},
      {"{Anna/1+166 lives/15*17:1:8}0 here/99", "1.saved=17", "{Anna/1+166+183}0 lives/32 here/99", "-1 -1 -1"},
      // A name kept as written ends the possessive marks of the group.
      {"{Mrs/1+165+58 Smith/65+58}0", "0.gen=3", "{Mrs/1+165 Smith/65+155+169}0", "3 3"},
      // "&", "," and "I" are no names; neither is a word after a kept name.
      {"{Dr/1+165}0 {I/82}6", "", "{Dr/1+165}0 {I/82}6", "-1 -1"},
      {"{Dr/1+165 Watson/65 Holmes/1}0", "", "{Dr/1+165 Watson/65+155+169 Holmes/1}0", "-1 -1 -1"},
      // A name of code 65 opening a longer group takes the title in, which becomes a genitive part.
      {"in/90 {Mr/1+165}4 {Smith/65 Ltd/1}0", "1.gen=0", "in/90 {Mr/65+56+165 Smith/65+155+169 Ltd/1}4",
       "-1 0 0 -1"},
      // An initial before a capitalised word kept as written.
      {"J./1+178 Smith/1+82+58", "", "J./1+166+177+178 Smith/1+155+169", "-1 -1"},
      {"J./1+178 smith/1+82", "", "J./1+178 smith/1", "-1 -1"},
      // "General" heads a following name only when that is a surname or kept verbatim.
      {"{General/1 Motors/1+82}0", "", "{General/1+165+179+183 Motors/1+169}0", "-1 -1"},
      {"{general/1 Motors/1+82}0", "", "{general/1 Motors/1}0", "-1 -1"},
      {"{^general/1 Motors/1+82}0", "", "{general/1+165+179+183 Motors/1+169}0", "-1 -1"},
      {"{host/1 John/1+166}0", "", "{host/1+165+179+183 John/1+166+169}0", "-1 -1"},
      {"{river/1 Thames/1}0", "", "{river/1 Thames/1}0", "-1 -1"},
  };
  for (const Case& c : cases) {
    EnglishUtterance u(c.row);
    SetFields(*u, c.fields);
    u->JoinTitlesAndNames();
    EXPECT_EQ(DescribeWords(*u, kPersonFeatures), c.expected) << c.row << " / " << c.fields;
    EXPECT_EQ(Genders(*u), c.genders) << c.row << " / " << c.fields;
  }
}

// "a man called John": "o imieniu" before the name, which keeps the nominative.
TEST(EnglishPersonNames, CalledOrNamedBeforeAName) {
  const struct {
    const char* row;
    int target;
    bool rendered;
  } cases[] = {
      {"{a/117 man/1+155}0 called/51#1 {John/1+166 Smith/1}0 came/52", kLangPolish, true},
      {"{the/116 child/1}0 named/51#1 {Anna/1+166}0", kLangPolish, true},
      {"{a/117 boy/1+155}0 named/51#1 {^Tom/1 lives/15}0", kLangPolish, true},
      {"{a/117 friend/1+165}0 named/51#1 {^Tom/1}0", kLangPolish, true},
      // Not before a person's name, not the participle, not for other targets.
      {"{a/117 dog/1}0 called/51#1 {^Rex/1}0", kLangPolish, false},
      {"{a/117 man/1+155}0 called/51#2 {John/1+166}0", kLangPolish, false},
      {"{a/117 man/1+155}0 called/51#1 {John/1+166}0", kLangGerman, false},
  };
  for (const auto& c : cases) {
    EnglishUtterance u(c.row, nullptr, c.target);
    u->JoinTitlesAndNames();
    EXPECT_EQ(EngineToUtf8(u->Word(2)->ReadyRendering), c.rendered ? "o imieniu" : "") << c.row;
    EXPECT_EQ(u->Word(3)->Case, c.rendered ? 1 : -1) << c.row;
  }
  EnglishUtterance two("{a/117 man/1+155}0 called/51#1 {John/1+166 Smith/1}0 came/52");
  two->JoinTitlesAndNames();
  EXPECT_EQ(two->Word(4)->Case, 1);
  EXPECT_EQ(two->Word(5)->Case, -1);
  // The plural-or-verb form that closed the name's group is the verb.
  EnglishUtterance verb("{a/117 boy/1+155}0 named/51#1 {^Tom/1 lives/15*17:1:8}0 here/99");
  SetFields(*verb, "4.saved=17");
  verb->JoinTitlesAndNames();
  EXPECT_EQ(DescribeWords(*verb), "{a/117 boy/1}0 named/51 {Tom/1}0 lives/32 here/99");
  EXPECT_EQ(verb->Word(4)->Case, -1);
}

TEST(EnglishPersonNames, JoinedNameKeepsItsSpellingAndGroupItsGender) {
  FixtureDictionarySet set(PersonFixture(), "person_names");
  EnglishUtterance u("Mrs Brown", set.Subset);
  u->MarkPersonWords();
  u->GetWords()->AddGroup(0, group_class::Noun);
  u->GetWords()->AddGroup(1, group_class::Noun);
  u->JoinTitlesAndNames();
  EXPECT_EQ(DescribeWords(*u, kPersonFeatures), "{Mrs/1+165 brown/1+155+169}0");
  EXPECT_EQ(EngineToUtf8(u->Word(1)->ReadyRendering), "Brown");
  EXPECT_EQ(u->GroupOf(1)->Gender, 3);
  EXPECT_EQ(u->Word(1)->Gender, 3);

  // A man's surname declines in Polish, known or not: its rendering carries
  // a masculine noun code; other targets keep the name as written, and so
  // does a woman's surname.
  const struct {
    const char* text;
    int target;
    const char* rendering;
  } names[] = {
      {"Mr Brown", kLangPolish, "Brown *0"}, {"Mr Jones", kLangPolish, "Jones *0"},
      {"Mr Brown", kLangGerman, "Brown"},    {"Mr Jones", kLangGerman, ""},
      {"Mrs Jones", kLangPolish, ""},
  };
  for (const auto& n : names) {
    EnglishUtterance mr(n.text, set.Subset, n.target);
    mr->MarkPersonWords();
    mr->GetWords()->AddGroup(0, group_class::Noun);
    mr->GetWords()->AddGroup(1, group_class::Noun);
    mr->JoinTitlesAndNames();
    EXPECT_EQ(EngineToUtf8(mr->Word(1)->ReadyRendering), n.rendering) << n.text << " " << n.target;
  }

  // A title before a name: lower case in Polish, and a doctor is "doktor".
  for (const int target : {kLangPolish, kLangGerman}) {
    EnglishUtterance doctor("I saw Doctor Smith", set.Subset, target);
    doctor->MarkPersonWords();
    for (int k : {0, 2, 3}) doctor->GetWords()->AddGroup(k, group_class::Noun);
    doctor->JoinTitlesAndNames();
    const TWypSlowoEn& title = *doctor->Word(2);
    EXPECT_EQ(title.InitialCapital + title.SourceCapital == 0, target == kLangPolish) << target;
    if (target == kLangPolish) {
      EXPECT_EQ(EngineToUtf8(doctor->Word(2)->FirstEquivalent(true)), "doktor");
    }
  }

  // A modifier of a name takes its gender from its target equivalent.
  EnglishUtterance modifier("{Rose/21+166 Smith/1}0", set.Subset);
  SetFields(*modifier, "0.saved=2");
  modifier->JoinTitlesAndNames();
  EXPECT_EQ(modifier->Word(0)->GrammarCode, 1);
  EXPECT_EQ(modifier->Word(0)->Gender, 3);
  EXPECT_EQ(modifier->Word(1)->Gender, 3);

  // A surname after a feminine common noun is feminine.
  EnglishUtterance surname("nurse Smith/1+169", set.Subset);
  SetFields(*surname, "1.gen=0");
  surname->JoinTitlesAndNames();
  EXPECT_EQ(surname->Word(1)->Gender, 3);
  EnglishUtterance masculine("teacher Smith/1+169", set.Subset);
  SetFields(*masculine, "1.gen=0");
  masculine->JoinTitlesAndNames();
  EXPECT_EQ(masculine->Word(1)->Gender, 0);
}

}  // namespace
}  // namespace vrk
