/*
 * Builds utterances by hand, with words, features, groups and meanings, and checks three
 * operations on them: the sentence-memory look-up for a whole utterance, the annotation text, and
 * the trace of ambiguous codes. Each result is left in fields of the utterance or its words, which
 * the tests compare with exact strings. The look-up level and the annotation switches are shared
 * settings, so tests that change them hold a SettingsScope; the trace test changes the edition
 * record and puts it back itself.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/foundations/edition_record.h"
#include "engine/foundations/language_table.h"
#include "engine/foundations/settings_object.h"
#include "utterance_test_support.h"

namespace vrk {
namespace {

using testing_support::AddPlain;
using testing_support::Spell;
using testing_support::TestSubset;
using testing_support::UtteranceBuilder;

// Sets the settings fields of a test and restores them afterwards.
class SettingsScope {
 public:
  // Takes the values at construction, so a test must create the scope before it changes a setting.
  SettingsScope() : saved_(Settings().ArchiwumProcent), savedSwitches_(Switches()) {}
  ~SettingsScope() {
    Settings().ArchiwumProcent = saved_;
    SetSwitches(savedSwitches_);
  }
  // The order of the switches is shared with SetSwitches, which assigns by position. A switch
  // added or moved in one of them must be changed in the other too.
  static std::vector<bool> Switches() {
    const TTransUstawienia& s = Settings();
    return {s.TestoweOpcjeKoduPokazKod,    s.TestoweOpcjeKoduPokazRdz, s.TestoweOpcjeKoduPokazLba,
            s.TestoweOpcjeKoduPokazRdzDoc, s.TestoweOpcjeKoduPokazLbaDoc, s.TestoweOpcjeKoduPokazPn,
            s.TestoweOpcjeKoduPokazVt,     s.TestoweOpcjeKoduPokazPnDoc, s.TestoweOpcjeKoduPokazVtDoc};
  }
  // Needs nine values, because the indexes are not checked.
  static void SetSwitches(const std::vector<bool>& v) {
    TTransUstawienia& s = Settings();
    s.TestoweOpcjeKoduPokazKod = v[0];
    s.TestoweOpcjeKoduPokazRdz = v[1];
    s.TestoweOpcjeKoduPokazLba = v[2];
    s.TestoweOpcjeKoduPokazRdzDoc = v[3];
    s.TestoweOpcjeKoduPokazLbaDoc = v[4];
    s.TestoweOpcjeKoduPokazPn = v[5];
    s.TestoweOpcjeKoduPokazVt = v[6];
    s.TestoweOpcjeKoduPokazPnDoc = v[7];
    s.TestoweOpcjeKoduPokazVtDoc = v[8];
  }

 private:
  int saved_;
  std::vector<bool> savedSwitches_;
};

// One sentence-memory line: the sentence, character 20, the translations.
std::string Line(const std::string& sentence, const std::vector<std::string>& translations) {
  std::string line = sentence + " \x14 ";
  for (std::size_t i = 0; i < translations.size(); ++i) line += (i ? " \x15 " : "") + translations[i];
  return line;
}

std::string Mark(const std::string& text, const std::string& type) {
  return "<info tekst=\"" + text + "\" typ=\"" + type + "\">";
}

// "I paid 25 dollars to John": "I" written with its initial capital, "25" a
// number, "John" a word of feature 82.
struct MemoryFixture {
  explicit MemoryFixture(std::vector<std::string> lines, const std::string& name = "John")
      : dictionaries(kLangEnglish, kLangPolish), b(kLangEnglish, kLangPolish, &dictionaries.Subset) {
    dictionaries.Sentences(lines);
    b.Add({.text = "i", .after = ""});
    // The word itself is stored as "i"; this mark is what turns it into the "I" of the stored
    // sentence.
    b.Word(0).InitialCapital = 1;
    for (const auto& [text, features] : std::vector<std::pair<std::string, FeatureSet>>{
             {"paid", {}}, {"25", {22}}, {"dollars", {}}, {"to", {}}, {name, {82}}})
      b.Add({.text = text, .features = features, .before = " ", .after = ""});
  }
  TestSubset dictionaries;
  UtteranceBuilder<> b;
};

// The same marks stand in the sentence and its translation. At level 90 they match by type, so
// another name fits and is carried over; at 95 they match by their text, so only "25" and "John"
// fit.
const std::string kPaid = "I paid " + Mark("25", "%number%") + " dollars to " + Mark("John", "%propname%");
const std::string kPaidPl = "Zapłaciłem " + Mark("25", "%number%") + " dolarów dla " + Mark("John", "%propname%");

// A hit fills MemorySource with the key that matched and MemoryTranslation with the finished text,
// and empties the word list; a miss leaves the six words alone. The last placeholder case has
// three marks in its translation but only two collected texts, "25" and "John", so the third
// appears as "%3%".
TEST(WholeUtteranceMemory, WholeUtteranceWithPlaceholders) {
  SettingsScope scope;
  struct Case {
    int level;
    std::string name;
    std::vector<std::string> translations;
    bool hit;
    std::string source, translation;
  } cases[] = {
      // At 100 the whole-utterance look-up is not made.
      {100, "John", {kPaidPl}, false, "", ""},
      {90, "John", {kPaidPl}, true, "I paid %number% dollars to %propname%", "Zapłaciłem 25 dolarów dla John"},
      {80, "John", {kPaidPl}, true, "I paid %number% dollars to %propname%", "Zapłaciłem 25 dolarów dla John"},
      // Above 90 the numbers and names stay in the key.
      {95, "John", {kPaidPl}, true, "I paid 25 dollars to John", "Zapłaciłem 25 dolarów dla John"},
      {95, "Anna", {kPaidPl}, false, "", ""},
      {90, "Anna", {kPaidPl}, true, "I paid %number% dollars to %propname%", "Zapłaciłem 25 dolarów dla Anna"},
      // A collected text holding a placeholder is not replaced again.
      {90, "A%1%", {kPaidPl}, true, "I paid %number% dollars to %propname%", "Zapłaciłem 25 dolarów dla A%1%"},
      // A placeholder without a collected text stays as it is.
      {90, "John", {kPaidPl + " i " + Mark("3", "%number%")}, true, "I paid %number% dollars to %propname%",
       "Zapłaciłem 25 dolarów dla John i %3%"},
      // A stored sentence without a translation is no hit.
      {90, "John", {}, false, "", ""},
  };
  for (const Case& c : cases) {
    // Built anew for each case, since a hit removes the words.
    MemoryFixture f({Line(kPaid, c.translations)}, c.name);
    Settings().ArchiwumProcent = c.level;
    TCustomWypowiedzenie& u = f.b.Utterance();
    u.LookUpSentenceMemory();
    EXPECT_EQ(u.FromSentenceMemory, c.hit ? 1 : 0) << c.level << " " << c.name;
    EXPECT_EQ(EngineToUtf8(u.MemorySource), c.source) << c.level << " " << c.name;
    EXPECT_EQ(EngineToUtf8(u.MemoryTranslation), c.translation) << c.level << " " << c.name;
    EXPECT_EQ(u.WordCount(), c.hit ? 0 : 6) << c.level << " " << c.name;
  }
}

TEST(WholeUtteranceMemory, NoDictionariesNoLookUp) {
  SettingsScope scope;
  // At this level the look-up would be made if there were dictionaries, so the missing hit is due
  // to their absence and not to the setting.
  Settings().ArchiwumProcent = 90;
  UtteranceBuilder<> b(kLangEnglish, kLangPolish);
  AddPlain(b, {"Hello"});
  b.Utterance().LookUpSentenceMemory();
  EXPECT_EQ(b.Utterance().FromSentenceMemory, 0);
  EXPECT_EQ(b.Utterance().WordCount(), 1);
}

// Two clauses, a noun group and a verb group, with every switch off.
TEST(Annotation, ClausesGroupsAndWords) {
  SettingsScope scope;
  SettingsScope::SetSwitches(std::vector<bool>(9, false));
  UtteranceBuilder<> b(kLangPolish, kLangEnglish);
  AddPlain(b, {"Ala", "ma", "kota", ",", "a", "on", "psa"});
  b.Word(4).IncludeFeature(49);
  TCustomWypGrupa& subject = b.Group(0, 0, group_class::Noun, 6);
  subject.CaseNumberCodes = "1";
  b.Group(1, 1, group_class::Verb, 20);
  TCustomWypGrupa& object = b.Group(2, 2, group_class::Noun, 11);
  object.CaseNumberCodes = "4";
  object.SecondCaseNumberCodes = "4";
  TCustomWypGrupa& last = b.Group(6, 6, group_class::Noun, 11);
  last.CaseNumberCodes = "2";
  // Differs from the first codes and is therefore added in brackets, as "2[24]". In the group
  // before it both are "4", and the code appears once.
  last.SecondCaseNumberCodes = "24";
  // Made after the group of word 6 although it stands before it; the annotation must follow the
  // order of the words, not of creation.
  b.Group(5, 5, group_class::Verb, 20);
  TCustomWypowiedzenie& u = b.Utterance();
  // The text for feature 49 is asked for and not written out here, and an empty one must leave no
  // empty brackets.
  const std::string clause = FeaturesToText(FeatureSet{49}, 0, 0);
  const std::string mark = clause.empty() ? "" : "(" + clause + ") ";
  u.BuildAnnotation();
  EXPECT_EQ(EngineToUtf8(u.Annotation), "  ||  { (S) (cas:1) Ala " + mark + "} < (G) ma > { (D) (cas:4) kota } , " +
                                            "  |  a " + mark + "< (G) on > { (D) (cas:2[24]) psa } ");
  // A second call appends.
  const std::size_t length = u.Annotation.size();
  u.BuildAnnotation();
  EXPECT_EQ(u.Annotation.size(), 2 * length);
}

// With the switches on, groups show their source and target numbers and words their code in square
// brackets. A zero is written too, as in "lbadoc:0".
TEST(Annotation, SwitchesAddTheNumbers) {
  SettingsScope scope;
  SettingsScope::SetSwitches(std::vector<bool>(9, true));
  UtteranceBuilder<> b(kLangPolish, kLangEnglish);
  b.Add({.text = "ma", .code = 52, .cls = 1, .after = " "});
  b.Add({.text = "kota", .code = 1, .cls = 0});
  TCustomWypGrupa& verb = b.Group(0, 0, group_class::Verb, 20);
  verb.PersonNumberCode = 3;
  verb.VerbCode = 2;
  verb.TargetPersonNumberCode = 4;
  verb.TargetVerbCode = 5;
  TCustomWypGrupa& noun = b.Group(1, 1, group_class::Noun, 11);
  noun.CaseNumberCodes = "4";
  noun.Gender = 1;
  noun.Number = 2;
  noun.TargetGender = 3;
  noun.TargetNumber = 0;
  // Removes the feature text from the expected string; the opening "||" stays, as it does not
  // depend on this feature.
  b.Word(0).ExcludeFeature(49);
  b.Utterance().BuildAnnotation();
  EXPECT_EQ(b.Utterance().Annotation,
            "  ||  < (G) ( pn:3 vc:2 pndoc:4 vcdoc:5) ma [52] > { (D) (cas:4 rdz:1 lba:2 rdzdoc:3 lbadoc:0) kota [1] } ");
}

TEST(Annotation, NestedPartsFollowTheirWord) {
  SettingsScope scope;
  SettingsScope::SetSwitches(std::vector<bool>(9, false));
  UtteranceBuilder<> b(kLangPolish, kLangEnglish);
  AddPlain(b, {"Ala", "ma"});
  UtteranceBuilder<> inner(b.Word(0).EnsureSubUtterances());
  inner.Add({.text = "x"});
  // Set by hand to show that the outer annotation copies the stored text of the nested utterance
  // right after the word. The inner word "x" does not appear, so nothing is built for it on the
  // way.
  inner.Utterance().Annotation = "[nested] ";
  b.Word(0).ExcludeFeature(49);
  b.Utterance().BuildAnnotation();
  EXPECT_EQ(b.Utterance().Annotation, "  ||  Ala [nested] ma ");
}

TEST(Annotation, AmbiguousCodesAreTraced) {
  // A copy, so a change takes effect only through SetAppConst; the old value goes back at the end
  // because later tests share the record.
  TVRKAppConst record = ThisEditionConst();
  const bool wasTest = record.TestBuild;
  record.TestBuild = true;
  SetAppConst(record);
  UtteranceBuilder<> b(kLangEnglish, kLangPolish);
  AddPlain(b, {"work", "home", "me"});
  b.Meaning(0, "work", 5, 15);
  // A meaning of kind kKindUser is left out of the trace, so codes 5, 2 and 31 give "5+31". For
  // "home" only code 1 remains after that, and a single code is not ambiguous.
  b.Meaning(0, "work", 2, 15, kKindUser);
  b.Meaning(0, "work", 31, 1);
  b.Meaning(1, "home", 1, 0);
  b.Meaning(1, "home", 5, 0, kKindUser);
  b.Utterance().TraceAmbiguousCodes();
  EXPECT_EQ(b.Word(0).RuleTrace, " [SYNK:5+31] ");
  EXPECT_EQ(b.Word(1).RuleTrace, "");
  EXPECT_EQ(b.Word(2).RuleTrace, "");
  record.TestBuild = wasTest;
  SetAppConst(record);
}

}  // namespace
}  // namespace vrk
