// The target rendering of words: fixture sentences made of hand-written
// words, groups and alternatives, rendered through every category chain for
// a Polish and an English target; the agreement searches; alternatives
// rendered without changing the choice; untranslated words; nested lists.
#include "engine/sentence/target_rendering.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/foundations/engine_text.h"
#include "engine/foundations/language_table.h"
#include "engine/foundations/settings_object.h"
#include "engine/sentence/word_by_word_utterance.h"
#include "engine/sentence/testing/utterance_builder.h"
#include "engine/sentence/word_base.h"
#include "engine/sentence/word_group.h"
#include "engine/sentence/word_list.h"

namespace vrk {
namespace {

using testing_support::HandWord;
using testing_support::UtteranceBuilder;

// The settings these tests change, restored afterwards.
class RenderSettingsGuard {
 public:
  // Construction copies the current settings into saved_ and destruction writes them back. Guards
  // nest: the fixture holds one for the whole test, and the table loops that change settings add
  // one per case, so what one case sets is undone before the next case is built.
  RenderSettingsGuard() : saved_(Take()) {}
  ~RenderSettingsGuard() { Put(saved_); }
  RenderSettingsGuard(const RenderSettingsGuard&) = delete;
  RenderSettingsGuard& operator=(const RenderSettingsGuard&) = delete;

 private:
  // Take fills this struct by position, so the order of the fields here has to match the order of
  // the values there. Ten neighbouring fields are bytes and four are bools, so two swapped entries
  // of one type would still compile and would restore the wrong settings.
  struct Saved {
    std::uint8_t mode, youPl, sie, ruUnknown, ruVerbatim, toRuUnknown, toRuVerbatim, ruImperative, plRuImperative,
        ruFuture;
    bool prosze, capitalTy, itSubjectMasculine, itTuMasculine;
    std::int32_t english;
  };
  static Saved Take() {
    const TTransUstawienia& s = Settings();
    return {s.TrybPracy,
            s.EnZaimekYouEnPl,
            s.DeuZaimekSie,
            s.RuXxKonwersjaNieznanych,
            s.RuXxKonwersjaNietlumaczonych,
            s.XxRuKonwersjaNieznanych,
            s.XxRuKonwersjaNietlumaczonych,
            s.RusGramTrybRozkazujacy,
            s.PlTrybRozkazujacyPlRu,
            s.RusGramCzasPrzyszly,
            s.PlImperativProszeXxPl,
            s.PlTyWyZWielkiejXxPl,
            s.ItPodmiotMeski,
            s.ItZaimekTuMeski,
            s.EnTekstWyjsciowy};
  }
  // Writes back exactly the fields that Take read. A setting that a new case changes has to be
  // added to Saved, Take and here, or its value leaks into the cases and tests that run
  // afterwards.
  static void Put(const Saved& v) {
    TTransUstawienia& s = Settings();
    s.TrybPracy = v.mode;
    s.EnZaimekYouEnPl = v.youPl;
    s.DeuZaimekSie = v.sie;
    s.RuXxKonwersjaNieznanych = v.ruUnknown;
    s.RuXxKonwersjaNietlumaczonych = v.ruVerbatim;
    s.XxRuKonwersjaNieznanych = v.toRuUnknown;
    s.XxRuKonwersjaNietlumaczonych = v.toRuVerbatim;
    s.RusGramTrybRozkazujacy = v.ruImperative;
    s.PlTrybRozkazujacyPlRu = v.plRuImperative;
    s.RusGramCzasPrzyszly = v.ruFuture;
    s.PlImperativProszeXxPl = v.prosze;
    s.PlTyWyZWielkiejXxPl = v.capitalTy;
    s.ItPodmiotMeski = v.itSubjectMasculine;
    s.ItZaimekTuMeski = v.itTuMasculine;
    s.EnTekstWyjsciowy = v.english;
  }
  Saved saved_;
};

// A fixture sentence: words with their alternatives (UTF-8 lines).
class Sentence {
 public:
  Sentence(int source, int target) : b_(source, target) {}

  // Appends a word rendered by the lines (no alternative without lines).
  TCustomWypSlowo& Word(const HandWord& hand, const std::vector<std::string>& lines = {}) {
    TCustomWypSlowo& w = b_.Word(b_.Add(hand));
    // Without lines the word gets no alternative at all, which is what the tests of untranslated
    // words rely on. That differs from an alternative with nothing in it, which renders as an
    // empty string.
    if (!lines.empty()) AddAlternative(w, lines);
    return w;
  }
  static TTlumaczenie& AddAlternative(TCustomWypSlowo& w, const std::vector<std::string>& lines) {
    // Add returns the index of the new alternative, which GetItem turns into a reference, so the
    // caller can go on setting fields such as Article or ReadyText on the result.
    TTlumaczenie& a = w.Alternatives.GetItem(w.Alternatives.Add());
    // Each line becomes one item of the rendering, a word usually followed by its inflection code,
    // as in "kot *10". The test source is UTF-8 while the engine keeps its own encoding, so every
    // line is converted on the way in.
    for (const std::string& line : lines) a.EquivalentLines.push_back(Utf8ToEngine(line));
    return a;
  }
  TCustomWypGrupa& Group(int first, int last, int groupClass, int kind, const GroupFlagSet& flags = {}) {
    return b_.Group(first, last, groupClass, kind, flags);
  }
  // The rendering of alternative j of word i, in engine text.
  std::string Render(int i, int j = 0) { return Words().RenderWord(i, j, -1); }
  TCustomWypSlowa& Words() { return b_.Words(); }
  TCustomWypSlowo& At(int i) { return b_.Word(i); }
  int Count() { return Words().WordCount(); }

 private:
  UtteranceBuilder<> b_;
};

class TargetRendering : public testing::Test {
 protected:
  // Puts the settings back even when a test changes them without a guard of its own or stops early
  // at a failed ASSERT.
  RenderSettingsGuard guard_;
};

constexpr int kNoun = word_class::Noun;
constexpr int kVerb = word_class::Verb;
constexpr int kAdjective = word_class::Adjective;
constexpr int kPronoun = word_class::Pronoun;
constexpr int kPreposition = word_class::Preposition;
constexpr int kNounGroup = group_class::Noun;
constexpr int kVerbGroup = group_class::Verb;
// The kind given to the groups that the verb finds as its clause subject. Groups of kind 11 in
// these tests are plain noun groups, which the subject search passes over unless feature 101 is
// set.
constexpr int kSubjectKind = 6;

// One rendering: the sentence built, the index of the word rendered, the text expected.
struct RenderCase {
  const char* name;
  int source;
  int target;
  // Fills an empty sentence and returns the index of the word to render. The index is needed
  // because many cases put a subject, numeral or preposition in front of the word under test.
  std::function<int(Sentence&)> build;
  // Held as UTF-8 and converted to engine text only when it is compared.
  const char* expected;
};

// Appends a verb rendered by the lines (separated by "|") with its target
// verb form and person-number code; its index.
int Verb(Sentence& s, std::string_view lines, int form, int personCode) {
  // The pieces between the bars become the items of a single alternative, not several
  // alternatives. For "by|zrobić *9" the bar is at byte 2, giving "by"; the next search starts at
  // 3, finds no bar and takes the rest.
  std::vector<std::string> items;
  // The condition is <= so that the piece after the last bar is still taken. The final pass sets
  // start to one past the size, which ends the loop; an empty string therefore yields one empty
  // item, not none.
  for (std::size_t start = 0; start <= lines.size();) {
    // When no bar is left, find returns npos, the largest possible value, and min brings it down
    // to the end of the text.
    const std::size_t bar = std::min(lines.find('|', start), lines.size());
    items.emplace_back(lines.substr(start, bar - start));
    start = bar + 1;
  }
  // Every verb made here has the source text "do", so two cases that use this helper differ only
  // in their lines, codes and later changes, never in the source word.
  TCustomWypSlowo& w = s.Word({.text = "do", .cls = kVerb}, items);
  // The cases pass -1 to leave the form open, so that it has to come from a group or from a mapped
  // tense. In the Polish cases form 1 gives "robię", 2 "robił", 3 "będzie robić" and 5 an
  // imperative.
  w.TargetVerbForm = form;
  // Codes 1 to 6 run through the singular and then the plural: 1 gives "robię", 3 "robi", 4
  // "robimy" and 6 "robią". The cases pass 0 when the person has to come from somewhere else, such
  // as the subject group.
  w.PersonNumberCode = personCode;
  // The verb was appended last, so its index is one less than the count, whatever the case has put
  // in front of it.
  return s.Count() - 1;
}

// "five cats" as a subject group, the numeral with its agreement class.
void FiveCats(Sentence& s, int agreement = 1) {
  // The agreement class decides how the numeral governs the noun. Class 1 turns the nominative and
  // accusative into the genitive plural ("kotów") but leaves the dative ("kotom"), class 2
  // overrides the dative too, and class 3 gives the genitive singular ("kota").
  s.Word({.text = "five", .cls = word_class::Numeral}, {"pięć *53"}).NumeralAgreement = agreement;
  TCustomWypSlowo& cats = s.Word({.text = "cats", .cls = kNoun, .features = {feature::GroupHead}}, {"kot *10"});
  // This is the number of the source word; no target number is set, so the plural and the genitive
  // of "kotów" have to be worked out during rendering.
  cats.Number = 2;
  // The group covers words 0 and 1, so this helper has to be called on an empty sentence. A verb
  // added afterwards gets index 2 and a predicative after it index 3.
  s.Group(0, 1, kNounGroup, kSubjectKind);
}

const std::vector<RenderCase>& CategoryCases() {
  // Built once, on the first call, and then shared. The lambdas capture nothing and change
  // settings only when they run, so building the table has no effect on the settings.
  static const std::vector<RenderCase> cases = {
      // Case.
      {"case: the word's own", kLangEnglish, kLangPolish,
       [](Sentence& s) { s.Word({.text = "cat", .cls = kNoun}, {"kot *10"}).Case = 3; return 0; }, "kotu"},
      {"case: the alternative's before the word's", kLangEnglish, kLangPolish,
       [](Sentence& s) {
         TCustomWypSlowo& w = s.Word({.text = "cat", .cls = kNoun}, {"kot *10"});
         w.Case = 3;
         // MeaningAttributes holds the categories fixed by an alternative, and they win over those
         // of the word. Across these cases index 0 is the person, 1 the verb form, 2 the number, 3
         // the case and 4 the gender. Here case 6 gives "kocie" where the word's 3 would give
         // "kotu".
         w.Alternatives.GetItem(0).MeaningAttributes[3] = 6;
         return 0;
       },
       "kocie"},
      {"case: the group's target case", kLangEnglish, kLangPolish,
       [](Sentence& s) {
         s.Word({.text = "cat", .cls = kNoun}, {"kot *10"});
         // The word has no case of its own here, so the case comes from its group: 5 gives the
         // instrumental "kotem".
         s.Group(0, 0, kNounGroup, 11).TargetCase = 5;
         return 0;
       },
       "kotem"},
      {"case: the group's source case", kLangEnglish, kLangPolish,
       [](Sentence& s) {
         s.Word({.text = "cat", .cls = kNoun}, {"kot *10"});
         // With neither a word case nor a target case set, the source case of the group is used: 4
         // gives the accusative "kota".
         s.Group(0, 0, kNounGroup, 11).Case = 4;
         return 0;
       },
       "kota"},
      // Number.
      {"number: the word's target number", kLangEnglish, kLangPolish,
       [](Sentence& s) { s.Word({.text = "cat", .cls = kNoun}, {"kot *10"}).TargetNumber = 2; return 0; }, "koty"},
      {"number: the alternative's before the word's", kLangEnglish, kLangPolish,
       [](Sentence& s) {
         TCustomWypSlowo& w = s.Word({.text = "cat", .cls = kNoun}, {"kot *10"});
         w.TargetNumber = 2;
         // Number 1 of the alternative beats the word's target number 2, so the result is "kot"
         // and not "koty".
         w.Alternatives.GetItem(0).MeaningAttributes[2] = 1;
         return 0;
       },
       "kot"},
      {"number: the source group's target number", kLangEnglish, kLangPolish,
       [](Sentence& s) {
         s.Word({.text = "cat", .cls = kNoun}, {"kot *10"});
         s.Group(0, 0, kNounGroup, 11).TargetNumber = 2;
         return 0;
       },
       "koty"},
      {"number: the source group's number", kLangEnglish, kLangPolish,
       [](Sentence& s) {
         s.Word({.text = "cat", .cls = kNoun}, {"kot *10"});
         s.Group(0, 0, kNounGroup, 11).Number = 2;
         return 0;
       },
       "koty"},
      {"number: the word's own as its number source", kLangEnglish, kLangPolish,
       [](Sentence& s) {
         s.Word({.text = "cats", .cls = kNoun}, {"kot *10"}).Number = 2;
         // The group is what makes the word its own number source. The group's own number fields
         // stay unset, so the word's Number 2 is used and gives "koty"; without a group the same
         // word renders as "kot".
         s.Group(0, 0, kNounGroup, 11);
         return 0;
       },
       "koty"},
      {"number: not the word's own with feature 127", kLangEnglish, kLangPolish,
       [](Sentence& s) {
         // Feature 127 cuts off the word's own Number, and as nothing else supplies a number the
         // noun falls back to the singular.
         s.Word({.text = "cats", .cls = kNoun, .features = {127}}, {"kot *10"}).Number = 2;
         s.Group(0, 0, kNounGroup, 11);
         return 0;
       },
       "kot"},
      {"number: a word outside a group has no number source", kLangEnglish, kLangPolish,
       [](Sentence& s) { s.Word({.text = "cats", .cls = kNoun}, {"kot *10"}).Number = 2; return 0; }, "kot"},
      {"number: the verb number with group flag 36", kLangEnglish, kLangPolish,
       [](Sentence& s) {
         s.Word({.text = "cat", .cls = kNoun}, {"kot *10"}).VerbNumber = 2;
         // Flag 36 brings in the word's VerbNumber: the 2 set there gives "koty" although neither
         // Number nor TargetNumber is set.
         s.Group(0, 0, kNounGroup, 11, GroupFlagSet{}.Include(36));
         return 0;
       },
       "koty"},
      // Gender.
      {"gender: the word's target gender", kLangEnglish, kLangPolish,
       [](Sentence& s) { s.Word({.text = "black", .cls = kAdjective}, {"czarny *5"}).TargetGender = 3; return 0; },
       "czarna"},
      {"gender: the alternative's before the word's", kLangEnglish, kLangPolish,
       [](Sentence& s) {
         TCustomWypSlowo& w = s.Word({.text = "black", .cls = kAdjective}, {"czarny *5"});
         w.TargetGender = 3;
         // The alternative's gender 4 wins over the word's 3, so the adjective is the neuter
         // "czarne" and not the feminine "czarna".
         w.Alternatives.GetItem(0).MeaningAttributes[4] = 4;
         return 0;
       },
       "czarne"},
      {"gender: the source group's target gender", kLangEnglish, kLangPolish,
       [](Sentence& s) {
         s.Word({.text = "black", .cls = kAdjective}, {"czarny *5"});
         s.Group(0, 0, kNounGroup, 11).TargetGender = 3;
         return 0;
       },
       "czarna"},
      {"gender: the gender class with feature 125, not the group's", kLangEnglish, kLangPolish,
       [](Sentence& s) {
         // Feature 125 makes GenderClass count before the group. Class 4 gives "czarne", while the
         // group's target gender 3 on its own would give "czarna".
         s.Word({.text = "black", .cls = kAdjective, .features = {125}}, {"czarny *5"}).GenderClass = 4;
         s.Group(0, 0, kNounGroup, 11).TargetGender = 3;
         return 0;
       },
       "czarne"},
      {"gender: the source group's gender", kLangEnglish, kLangPolish,
       [](Sentence& s) {
         s.Word({.text = "black", .cls = kAdjective}, {"czarny *5"});
         s.Group(0, 0, kNounGroup, 11).Gender = 3;
         return 0;
       },
       "czarna"},
      {"gender: the word's own as its gender source", kLangEnglish, kLangPolish,
       [](Sentence& s) {
         s.Word({.text = "black", .cls = kAdjective}, {"czarny *5"}).Gender = 4;
         s.Group(0, 0, kNounGroup, 11);
         return 0;
       },
       "czarne"},
      {"degree", kLangEnglish, kLangPolish,
       [](Sentence& s) { s.Word({.text = "blacker", .cls = kAdjective}, {"czarny *5"}).Degree = 1; return 0; },
       "czarniejszy"},
      // Person.
      {"person: the word's person-number code", kLangEnglish, kLangPolish,
       [](Sentence& s) { return Verb(s, "robić *8", 1, 1); }, "robię"},
      {"person: the target code before the source code", kLangEnglish, kLangPolish,
       [](Sentence& s) {
         const int i = Verb(s, "robić *8", 1, 1);
         // TargetPersonNumberCode is asked before PersonNumberCode, so 2 gives "robisz" although
         // the verb was built with 1.
         s.At(i).TargetPersonNumberCode = 2;
         return i;
       },
       "robisz"},
      {"person: the alternative's first", kLangEnglish, kLangPolish,
       [](Sentence& s) {
         const int i = Verb(s, "robić *8", 1, 1);
         s.At(i).TargetPersonNumberCode = 2;
         // Three person codes compete here: 1 from the source, 2 as the target code and 5 in the
         // alternative. The alternative wins, which gives "robicie".
         s.At(i).Alternatives.GetItem(0).MeaningAttributes[0] = 5;
         return i;
       },
       "robicie"},
      {"person: the word's verb person", kLangEnglish, kLangPolish,
       [](Sentence& s) {
         const int i = Verb(s, "robić *8", 1, 1);
         // VerbPerson 6 gives "robią", so it too comes before the person-number code 1 set by
         // Verb.
         s.At(i).VerbPerson = 6;
         return i;
       },
       "robią"},
      {"person: the subject group's target person", kLangEnglish, kLangPolish,
       [](Sentence& s) {
         s.Word({.text = "we", .cls = kPronoun}, {"my *51"});
         // The verb gets person 0, so the person is looked up on the clause subject. The group has
         // to be of the subject kind and stand in the same clause as the verb; its target code 4
         // then gives "robimy".
         s.Group(0, 0, kNounGroup, kSubjectKind).TargetPersonNumberCode = 4;
         return Verb(s, "robić *8", 1, 0);
       },
       "robimy"},
      {"person: the second rendering's engine value", kLangEnglish, kLangPolish,
       [](Sentence& s) {
         const int i = Verb(s, "robić *8", 1, 1);
         s.At(i).Alternatives.GetItem(0).SecondRendering = 1;
         // With SecondRendering set on the alternative, the person is read from this engine value:
         // 3 gives "robi" in place of the "robię" of code 1.
         s.At(i).EngineValues[2] = 3;
         return i;
       },
       "robi"},
      // Tense and verb form.
      {"verb form: the word's target verb form", kLangEnglish, kLangPolish,
       [](Sentence& s) { return Verb(s, "robić *8", 2, 3); }, "robił"},
      {"verb form: the alternative's first", kLangEnglish, kLangPolish,
       [](Sentence& s) {
         const int i = Verb(s, "robić *8", 2, 3);
         s.At(i).Alternatives.GetItem(0).MeaningAttributes[1] = 4;
         return i;
       },
       "robiłby"},
      {"verb form: the tense source group's target verb code", kLangEnglish, kLangPolish,
       [](Sentence& s) {
         const int i = Verb(s, "robić *8", -1, 3);
         // Verb left the form at -1, so the target verb code of the verb group decides: 3 gives
         // the compound future "będzie robić".
         s.Group(i, i, kVerbGroup, 37).TargetVerbCode = 3;
         return i;
       },
       "będzie robić"},
      {"verb form: the English tense of the word mapped", kLangEnglish, kLangPolish,
       [](Sentence& s) {
         const int i = Verb(s, "robić *8", -1, 3);
         // With form -1 and no verb group, the source tense code of the word is mapped to a target
         // form: the English code 2 comes out as the past "robił".
         s.At(i).TenseCode = 2;
         return i;
       },
       "robił"},
      {"verb form: the verb code of the tense source's group mapped", kLangEnglish, kLangPolish,
       [](Sentence& s) {
         const int i = Verb(s, "robić *8", -1, 3);
         s.At(i).TenseCode = 2;
         // The verb code of the group is looked at before the tense code of the word. Code 4 gives
         // the conditional "robiłby", whereas the word's own code 2 would give "robił".
         s.Group(i, i, kVerbGroup, 37).VerbCode = 4;
         return i;
       },
       "robiłby"},
      {"voice: a French passive", kLangFrench, kLangPolish,
       [](Sentence& s) {
         const int i = Verb(s, "zrobić *9", 2, 3);
         // Form 2 and person 3 alone give a plain past tense. The voice code turns it into an
         // auxiliary with a participle, "był zrobiony".
         s.At(i).VoiceCode = 2;
         return i;
       },
       "był zrobiony"},
      // Numeral government.
      {"five cats sleep: the verb in the third person neuter", kLangEnglish, kLangPolish,
       [](Sentence& s) {
         FiveCats(s);
         // The verb's own person code is the plural 6, yet a subject counted by a class 1 numeral
         // forces the third person singular neuter, so the past is "spało". The test of saved
         // categories finds this person stored as 9.
         return Verb(s, "spać *8", 2, 6);
       },
       "spało"},
      {"five cats: the noun in the genitive plural", kLangEnglish, kLangPolish,
       [](Sentence& s) {
         FiveCats(s);
         return 1;
       },
       "kotów"},
      {"five cats: the numeral in the nominative", kLangEnglish, kLangPolish,
       [](Sentence& s) {
         FiveCats(s);
         return 0;
       },
       "pięć"},
      {"five black cats: the adjective in the genitive plural", kLangEnglish, kLangPolish,
       [](Sentence& s) {
         s.Word({.text = "five", .cls = word_class::Numeral}, {"pięć *53"}).NumeralAgreement = 1;
         // The adjective is neither the numeral nor the group head, but the numeral governs it as
         // it does the noun: it takes the genitive plural "czarnych".
         s.Word({.text = "black", .cls = kAdjective}, {"czarny *5"}).Number = 2;
         s.Word({.text = "cats", .cls = kNoun, .features = {feature::GroupHead}}, {"kot *10"}).Number = 2;
         s.Group(0, 2, kNounGroup, kSubjectKind);
         return 1;
       },
       "czarnych"},
      {"I see five cats: the accusative becomes the genitive", kLangEnglish, kLangPolish,
       [](Sentence& s) {
         FiveCats(s);
         // The numeral turns the accusative into the genitive. The form "kotów" is the same as for
         // the nominative, since both cases are replaced.
         s.At(1).Case = 4;
         return 1;
       },
       "kotów"},
      {"to five cats: the dative stays", kLangEnglish, kLangPolish,
       [](Sentence& s) {
         FiveCats(s);
         // Class 1 replaces only the nominative and the accusative, so the dative set here
         // survives as "kotom".
         s.At(1).Case = 3;
         return 1;
       },
       "kotom"},
      {"a count of class 2 governs every case", kLangEnglish, kLangPolish,
       [](Sentence& s) {
         FiveCats(s, 2);
         // The same dative as in the case before, but class 2 overrides it and gives "kotów".
         s.At(1).Case = 3;
         return 1;
       },
       "kotów"},
      {"half a cat: the genitive singular", kLangEnglish, kLangPolish,
       [](Sentence& s) {
         FiveCats(s, 3);
         return 1;
       },
       "kota"},
      // Negation, government and the verbal noun.
      {"a negated verb with a noun object: the genitive", kLangEnglish, kLangPolish,
       [](Sentence& s) {
         TCustomWypSlowo& w = s.Word({.text = "have", .cls = kVerb}, {"mieć *8", "czas *11"});
         w.TargetVerbForm = 1;
         w.PersonNumberCode = 1;
         // Negation acts on both items of the alternative: "nie" goes in front of the verb, and
         // the noun item behind it changes from the accusative "czas" to the genitive "czasu".
         w.NegationCode = 1;
         return 0;
       },
       "nie mam czasu"},
      {"the same verb not negated: the accusative", kLangEnglish, kLangPolish,
       [](Sentence& s) { return Verb(s, "mieć *8|czas *11", 1, 1); }, "mam czas"},
      {"a verbal noun with its object", kLangEnglish, kLangPolish,
       [](Sentence& s) {
         TCustomWypSlowo& w = s.Word({.text = "drinking", .cls = kVerb}, {"pić *8", "woda *2"});
         // Form 9 makes the verbal noun "picie", and the object item behind it goes into the
         // genitive, "wody".
         w.TargetVerbForm = 9;
         return 0;
       },
       "picie wody"},
      {"the police come: the verb in the third person singular", kLangEnglish, kLangPolish,
       [](Sentence& s) {
         s.Word({.text = "police", .base = "police", .cls = kNoun}, {"policja *2"});
         TCustomWypGrupa& g = s.Group(0, 0, kNounGroup, kSubjectKind);
         g.Number = 2;
         // The source group is plural and the verb's own person is 6, but the singular target
         // number of the subject wins, so the verb is "przychodzi" and not a plural form.
         g.TargetNumber = 1;
         return Verb(s, "przychodzić *8", 1, 6);
       },
       "przychodzi"},
      {"the police: the noun stays singular", kLangEnglish, kLangPolish,
       [](Sentence& s) {
         s.Word({.text = "police", .base = "police", .cls = kNoun}, {"policja *2"});
         TCustomWypGrupa& g = s.Group(0, 0, kNounGroup, kSubjectKind);
         g.Number = 2;
         // The same conflict seen from the noun: target number 1 of the group comes before its
         // source number 2.
         g.TargetNumber = 1;
         return 0;
       },
       "policja"},
      // Imperatives.
      {"a polite imperative: niech Pani", kLangEnglish, kLangPolish,
       [](Sentence& s) {
         // This setting selects the form of address: 3 writes "Pan", 4 "Pani" and 7 "Państwo",
         // while 1 writes none.
         Settings().EnZaimekYouEnPl = 4;
         const int i = Verb(s, "zrobić *9", 5, 2);
         // The target person is 3 because a polite imperative is built with "niech" and the third
         // person, although the source verb is in the second person.
         s.At(i).TargetPersonNumberCode = 3;
         return i;
       },
       "niech Pani zrobi"},
      {"a negated polite imperative: niech Pan nie", kLangEnglish, kLangPolish,
       [](Sentence& s) {
         Settings().EnZaimekYouEnPl = 3;
         const int i = Verb(s, "robić *8", 5, 2);
         s.At(i).TargetPersonNumberCode = 3;
         // The negation goes between the form of address and the verb, not in front of "niech".
         s.At(i).NegationCode = 1;
         return i;
       },
       "niech Pan nie robi"},
      {"a plural imperative of address with proszę", kLangEnglish, kLangPolish,
       [](Sentence& s) {
         Settings().PlImperativProszeXxPl = true;
         const int i = Verb(s, "zrobić *9", 5, 2);
         // With the setting on, the second person plural imperative becomes "proszę" and the
         // infinitive. The next case has the same verb and codes and gives "zróbcie", so only the
         // setting differs.
         s.At(i).TargetPersonNumberCode = 5;
         return i;
       },
       "proszę zrobić"},
      {"the same imperative without the setting", kLangEnglish, kLangPolish,
       [](Sentence& s) {
         const int i = Verb(s, "zrobić *9", 5, 2);
         s.At(i).TargetPersonNumberCode = 5;
         return i;
       },
       "zróbcie"},
      // Pronouns and names.
      {"a pronoun after a preposition", kLangEnglish, kLangPolish,
       [](Sentence& s) {
         s.Word({.text = "to", .cls = kPreposition}, {"do *75"});
         // The preposition in front makes the pronoun take its form with n: "niego" after "do",
         // but "go" after the verb in the next case.
         s.Word({.text = "him", .cls = kPronoun}, {"on *51"}).Case = 2;
         return 1;
       },
       "niego"},
      {"the pronoun without a preposition", kLangEnglish, kLangPolish,
       [](Sentence& s) {
         s.Word({.text = "see", .cls = kVerb}, {"widzieć *8"});
         s.Word({.text = "him", .cls = kPronoun}, {"on *51"}).Case = 2;
         return 1;
       },
       "go"},
      {"an oblique pronoun forming its own group declined from its nominative", kLangEnglish, kLangPolish,
       [](Sentence& s) {
         s.Word({.text = "see", .cls = kVerb}, {"widzieć *8"});
         // The line holds the dative "jemu", not the nominative. The one-word group makes the
         // renderer go back to the nominative first, so that case 4 can be formed as "go".
         s.Word({.text = "him", .cls = kPronoun}, {"jemu *51"}).Case = 4;
         s.Group(1, 1, kNounGroup, 11);
         return 1;
       },
       "go"},
      {"a dative pronoun first in the sentence in its stressed form", kLangEnglish, kLangPolish,
       [](Sentence& s) { s.Word({.text = "me", .cls = kPronoun}, {"ja *51"}).Case = 3; return 0; }, "mnie"},
      {"the same pronoun later in the sentence", kLangEnglish, kLangPolish,
       [](Sentence& s) {
         s.Word({.text = "give", .cls = kVerb}, {"dać *9"});
         // The pronoun is second here and gets the short "mi". The case before renders the same
         // word and case at the start of the sentence, where the stressed "mnie" is required.
         s.Word({.text = "me", .cls = kPronoun}, {"ja *51"}).Case = 3;
         return 1;
       },
       "mi"},
      {"ty with a capital by the setting", kLangEnglish, kLangPolish,
       [](Sentence& s) {
         Settings().PlTyWyZWielkiejXxPl = true;
         s.Word({.text = "you", .cls = kPronoun}, {"ty *51"});
         return 0;
       },
       "Ty"},
      {"an unknown woman's first name declined", kLangEnglish, kLangPolish,
       [](Sentence& s) {
         // The line has no inflection code, so the declension has to be found from the FirstName
         // feature and the target gender set below; "Anna" in case 2 then becomes "Anny".
         TCustomWypSlowo& w = s.Word({.text = "Anna", .cls = kNoun, .features = {feature::FirstName}}, {"Anna"});
         w.TargetGender = 3;
         w.Case = 2;
         return 0;
       },
       "Anny"},
      {"to be rendered as to", kLangEnglish, kLangPolish,
       [](Sentence& s) {
         const int i = Verb(s, "być *8", 1, 3);
         // Feature 222 replaces the inflected verb altogether: "być" in the third person would be
         // "jest", but the text written is "to".
         s.At(i).IncludeFeature(222);
         return i;
       },
       "to"},
      // Items and decoration.
      {"a reflexive verb: się after the verb", kLangEnglish, kLangPolish,
       [](Sentence& s) { return Verb(s, "myć *8|się", 1, 1); }, "myję się"},
      {"po tym, jak", kLangEnglish, kLangPolish,
       [](Sentence& s) {
         // The comma belongs to none of the three items; rendering adds it before "jak".
         s.Word({.text = "after", .cls = word_class::Conjunction}, {"po", "tym", "jak"});
         return 0;
       },
       "po tym, jak"},
      {"derivation templates, engine texts and string lists around the text", kLangEnglish, kLangPolish,
       [](Sentence& s) {
         TCustomWypSlowo& w = s.Word({.text = "co-author", .cls = kNoun}, {"autor *10"});
         w.DerivationTemplates = {Utf8ToEngine("współ"), ""};
         w.EngineText5 = Utf8ToEngine("„");
         w.EngineText6 = Utf8ToEngine("”");
         // The parts are put on from the inside out: the template is joined to the word, then come
         // the two engine texts, then these lists. Both lists are written in their own order, so
         // the first entry before the word and the last entry after it are outermost.
         w.WordsBefore = {"(", "["};
         w.WordsAfter = {"]", ")"};
         return 0;
       },
       "([„współautor”])"},
      {"the found form's capitals", kLangEnglish, kLangPolish,
       [](Sentence& s) { s.Word({.text = "Cat", .cls = kNoun}, {"kot *10"}).InitialCapital = 1; return 0; }, "Kot"},
      // An English target.
      {"English: a plural noun", kLangPolish, kLangEnglish,
       [](Sentence& s) {
         s.Word({.text = "koty", .cls = kNoun}, {"cat *1"}).Number = 2;
         // As with the Polish target, the word's own Number counts only inside a group, hence this
         // one-word group.
         s.Group(0, 0, kNounGroup, 11);
         return 0;
       },
       "cats"},
      {"English: a third person verb", kLangPolish, kLangEnglish,
       [](Sentence& s) { return Verb(s, "go *8", 1, 3); }, "goes"},
      {"English: a Polish past tense mapped", kLangPolish, kLangEnglish,
       [](Sentence& s) {
         const int i = Verb(s, "go *8", -1, 3);
         // The past tense of the Polish source is mapped to the English past form, and the
         // irregular "went" is then found for "go".
         s.At(i).TenseCode = 2;
         return i;
       },
       "went"},
      {"English: case from the word", kLangPolish, kLangEnglish,
       [](Sentence& s) { s.Word({.text = "jego", .cls = kPronoun}, {"he *03"}).Case = 4; return 0; }, "him"},
      {"English: case from the group's target case", kLangPolish, kLangEnglish,
       [](Sentence& s) {
         s.Word({.text = "jego", .cls = kPronoun}, {"he *03"});
         s.Group(0, 0, kNounGroup, 11).TargetCase = 4;
         return 0;
       },
       "him"},
      {"English: gender from the word's target gender", kLangPolish, kLangEnglish,
       [](Sentence& s) {
         const int i = Verb(s, "wash *8 oneself", 2, 3);
         // The gender does not touch the English verb; it only picks the reflexive, "herself" for
         // 3.
         s.At(i).TargetGender = 3;
         return i;
       },
       "washed herself"},
      {"English: the alternative's gender before the word's", kLangPolish, kLangEnglish,
       [](Sentence& s) {
         const int i = Verb(s, "wash *8 oneself", 2, 3);
         s.At(i).TargetGender = 3;
         // Gender 0 is a real value and not a missing one: it gives "himself" although the word's
         // target gender 3 would give "herself".
         s.At(i).Alternatives.GetItem(0).MeaningAttributes[4] = 0;
         return i;
       },
       "washed himself"},
      {"English: gender from the clause subject's gender class", kLangPolish, kLangEnglish,
       [](Sentence& s) {
         s.Word({.text = "ona", .cls = kPronoun}, {"she *03"});
         s.Group(0, 0, kNounGroup, kSubjectKind).TargetGender = 3;
         const int i = Verb(s, "wash *8 oneself", 2, 3);
         // Feature 125 sends the verb to the clause subject for its gender. The subject group in
         // front has target gender 3, which gives "herself".
         s.At(i).IncludeFeature(125);
         return i;
       },
       "washed herself"},
      {"English: person from the clause subject", kLangPolish, kLangEnglish,
       [](Sentence& s) {
         s.Word({.text = "ona", .cls = kPronoun}, {"she *03"});
         // The verb has person 0, so the target code 3 of the subject group supplies the ending of
         // "goes".
         s.Group(0, 0, kNounGroup, kSubjectKind).TargetPersonNumberCode = 3;
         return Verb(s, "go *8", 1, 0);
       },
       "goes"},
      {"English: the alternative's person before the word's", kLangPolish, kLangEnglish,
       [](Sentence& s) {
         const int i = Verb(s, "go *8", 1, 3);
         s.At(i).Alternatives.GetItem(0).MeaningAttributes[0] = 1;
         return i;
       },
       "go"},
      {"English: number from the group's target number", kLangPolish, kLangEnglish,
       [](Sentence& s) {
         s.Word({.text = "kot", .cls = kNoun}, {"cat *1"});
         s.Group(0, 0, kNounGroup, 11).TargetNumber = 2;
         return 0;
       },
       "cats"},
      {"English: the verb form of the tense source's group", kLangPolish, kLangEnglish,
       [](Sentence& s) {
         const int i = Verb(s, "go *8", -1, 3);
         // Group kind 30 leaves the verb active, so the target verb code 2 gives "went". Compare
         // kind 37 in the next case.
         s.Group(i, i, kVerbGroup, 30).TargetVerbCode = 2;
         return i;
       },
       "went"},
      {"English: a passive group kind", kLangPolish, kLangEnglish,
       [](Sentence& s) {
         const int i = Verb(s, "see *8", 2, 3);
         // With an English target, kind 37 alone makes the verb passive: form 2 and person 3 give
         // "was seen" and not "saw".
         s.Group(i, i, kVerbGroup, 37);
         return i;
       },
       "was seen"},
      {"English: the alternative's tense mapped", kLangPolish, kLangEnglish,
       [](Sentence& s) {
         const int i = Verb(s, "go *8", -1, 3);
         // Neither the word nor a group gives a tense here, so the engine value of the alternative
         // is mapped and gives "went".
         s.At(i).Alternatives.GetItem(0).EngineValue = 2;
         return i;
       },
       "went"},
      {"English: a bare infinitive after can", kLangPolish, kLangEnglish,
       [](Sentence& s) {
         Verb(s, "can *8", 1, 1);
         // Form 99 asks for an infinitive, and the word in front decides about "to". As both
         // source texts are "do", "can" is recognised by its rendering; "want" in the same place
         // gives "to go".
         return Verb(s, "go *8", 99, 0);
       },
       "go"},
      {"English: a bare infinitive after a modal and an adverb", kLangPolish, kLangEnglish,
       [](Sentence& s) {
         Verb(s, "must *8", 1, 1);
         // An adverb between the modal and the infinitive is passed over, so the modal still
         // suppresses "to".
         s.Word({.text = "szybko", .cls = word_class::Adverb}, {"quickly *5"});
         return Verb(s, "go *8", 99, 0);
       },
       "go"},
      {"English: the infinitive with to after another verb", kLangPolish, kLangEnglish,
       [](Sentence& s) {
         Verb(s, "want *8", 1, 1);
         return Verb(s, "go *8", 99, 0);
       },
       "to go"},
      {"English: lie is the regular verb for kłamać", kLangPolish, kLangEnglish,
       [](Sentence& s) {
         const int i = Verb(s, "lie *8", 2, 3);
         // Both verbs are written "lie *8", so the rendering alone can't tell the regular from the
         // irregular one. The source base form decides: "kłamać" gives "lied" and "leżeć", in the
         // next case, "lay".
         s.At(i).BaseForm = Utf8ToEngine("kłamać");
         return i;
       },
       "lied"},
      {"English: lie of leżeć is irregular", kLangPolish, kLangEnglish,
       [](Sentence& s) {
         const int i = Verb(s, "lie *8", 2, 3);
         s.At(i).BaseForm = Utf8ToEngine("leżeć");
         return i;
       },
       "lay"},
      {"English: -ness by the option", kLangPolish, kLangEnglish,
       [](Sentence& s) {
         // The noun is rendered by an adjective, and option 30 adds the ending that makes
         // "kindness" out of "kind".
         s.Word({.text = "uprzejmość", .cls = kNoun}, {"kind *4"}).IncludeOption(30);
         return 0;
       },
       "kindness"},
      {"English: American spelling by the setting", kLangPolish, kLangEnglish,
       [](Sentence& s) {
         Settings().EnTekstWyjsciowy = 1;
         s.Word({.text = "kolor", .cls = kNoun}, {"colour *1"});
         return 0;
       },
       "color"},
      {"English: a comparative", kLangPolish, kLangEnglish,
       [](Sentence& s) { s.Word({.text = "większy", .cls = kAdjective}, {"big *4"}).Degree = 1; return 0; }, "bigger"},
      {"English: of before a name adjective ending its group", kLangPolish, kLangEnglish,
       [](Sentence& s) {
         // Feature 223 sits on the alternative, not on the word. The word is also the last of its
         // group, which is the position where "of" is written.
         s.Word({.text = "warszawski", .cls = kAdjective}, {"Warsaw"}).Alternatives.GetItem(0).Features.Include(223);
         s.Group(0, 0, kNounGroup, 11);
         return 0;
       },
       "of Warsaw"},
      {"English: a double mark joins the next word with a hyphen", kLangPolish, kLangEnglish,
       [](Sentence& s) {
         // The four bytes are the UTF-8 form of two ÷ signs. They are consumed in rendering and
         // leave a hyphen behind, so the text of this word alone already ends in "-" for the next
         // word of the group to join.
         s.Word({.text = "dobrze", .cls = word_class::Adverb}, {"well\xC3\xB7\xC3\xB7"});
         s.Word({.text = "znany", .cls = kAdjective}, {"known *4"});
         s.Group(0, 1, kNounGroup, 11);
         return 0;
       },
       "well-"},
      // Other targets.
      {"German: the ready text unchanged", kLangPolish, kLangGerman,
       [](Sentence& s) {
         // The ready text is written in place of the line, so the code *60 plays no part in the
         // result.
         s.Word({.text = "dom", .cls = kNoun}, {"Haus *60"}).Alternatives.GetItem(0).ReadyText = "Haus";
         return 0;
       },
       "Haus"},
      {"Italian: a comparative with più", kLangPolish, kLangItalian,
       [](Sentence& s) { s.Word({.text = "ładniejszy", .cls = kAdjective}, {"bello"}).Degree = 1; return 0; },
       "più bello"},
      {"Spanish: a superlative with más", kLangPolish, kLangSpanish,
       [](Sentence& s) { s.Word({.text = "wyższy", .cls = kAdjective}, {"alto"}).Degree = 2; return 0; }, "más alto"},
  };
  return cases;
}

TEST_F(TargetRendering, EveryCategoryChainForBothTargets) {
  for (const RenderCase& c : CategoryCases()) {
    // Created before build runs, because several builders change settings. Leaving each pass
    // restores them, which the cases that depend on a default value need.
    RenderSettingsGuard caseGuard;
    Sentence s(c.source, c.target);
    const int i = c.build(s);
    const std::string text = s.Render(i);
    // The comparison is made in engine text, while the failure message is converted to UTF-8 to be
    // readable.
    EXPECT_EQ(text, Utf8ToEngine(c.expected)) << c.name << ": " << EngineToUtf8(text);
  }
}

// --- Alternatives and hidden words ---

TEST_F(TargetRendering, AnotherAlternativeLeavesTheChoiceAsItWas) {
  // Renders three alternatives of one word without selecting them. The word's case 2 applies to
  // each, giving "chaty", "budynku" and "domu", and the checks below make sure that the
  // alternatives keep their order, their lines with the inflection codes and their articles.
  Sentence s(kLangEnglish, kLangPolish);
  TCustomWypSlowo& w = s.Word({.text = "house", .cls = kNoun}, {"dom *11"});
  Sentence::AddAlternative(w, {"budynek *11"});
  Sentence::AddAlternative(w, {"chata *2"}).Article = "x";
  w.Case = 2;
  w.SelectAlternative(0);
  EXPECT_EQ(EngineToUtf8(s.Render(0, 2)), "chaty");
  EXPECT_EQ(EngineToUtf8(s.Render(0, 1)), "budynku");
  EXPECT_EQ(EngineToUtf8(s.Render(0, 0)), "domu");
  ASSERT_EQ(w.Alternatives.Count(), 3);
  EXPECT_EQ(w.Alternatives.GetItem(0).EquivalentLines[0], "dom *11");
  EXPECT_EQ(w.Alternatives.GetItem(1).EquivalentLines[0], "budynek *11");
  EXPECT_EQ(w.Alternatives.GetItem(2).EquivalentLines[0], "chata *2");
  EXPECT_EQ(w.CurrentAlternative, 0);
  // The chosen texts are those of the current alternative again; the
  // Polish target keeps the article the alternative was given.
  EXPECT_EQ(w.ChosenArticle, "");
  EXPECT_EQ(w.Alternatives.GetItem(2).Article, "x");
}

TEST_F(TargetRendering, HiddenWordsWriteNothingAndMissingAlternativesTheWorkingText) {
  Sentence s(kLangEnglish, kLangPolish);
  TCustomWypSlowo& w = s.Word({.text = "house", .cls = kNoun}, {"dom *11"});
  Sentence::AddAlternative(w, {"budynek *11"});
  // An index that names no alternative writes the word's own text.
  EXPECT_EQ(s.Render(0, 3), "house");
  // Both indexes lie outside the valid range 0 to 1. The word then counts as untranslated: its own
  // text is written and the output language is that of the source.
  EXPECT_EQ(s.Render(0, -1), "house");
  EXPECT_EQ(w.OutputLanguage, kLangEnglish);
  EXPECT_EQ(w.CurrentAlternative, 0);
  // With the output flag at 0 the result is empty for valid and invalid indexes alike, so hiding
  // is decided before the fallback to the word's own text. The stored lines stay as they were.
  w.OutputFlag = 0;
  for (int j = -1; j <= 2; ++j) EXPECT_EQ(s.Render(0, j), "") << j;
  EXPECT_EQ(w.Alternatives.GetItem(0).EquivalentLines[0], "dom *11");
  // An alternative without ready text and items.
  TCustomWypSlowo& empty = s.Word({.text = "x", .cls = kNoun});
  // This alternative exists but holds nothing, so the result is empty. It does not fall back to
  // "x" as a missing alternative does.
  empty.Alternatives.Add();
  EXPECT_EQ(s.Render(1), "");
}

// --- The English article ---

TEST_F(TargetRendering, EnglishArticleBySoundAndDefiniteness) {
  struct Case {
    const char* rendering;
    // Definiteness 1 asks for "the", 2 for "a" or "an" by the sound that follows, and 0 for no
    // article. The table sets sound against spelling: "hour" takes "an" although it starts with h,
    // and "union" takes "a" although it starts with u.
    int definiteness;
    bool secondWord;  // the word rendered follows a written word of its group
    const char* article;
  } cases[] = {
      {"cat *1", 1, false, "the"},       {"cat *1", 2, false, "a"},    {"hour *1", 2, false, "an"},
      {"honour *1", 2, false, "an"},     {"apple *1", 2, false, "an"}, {"union *1", 2, false, "a"},
      {"university *1", 2, false, "a"},  {"egg *1", 2, false, "an"},   {"the cat", 2, false, ""},
      {"an apple", 1, false, ""},        {"cat *1", 0, false, ""},     {"cat *1", 2, true, ""},
  };
  for (const Case& c : cases) {
    Sentence s(kLangPolish, kLangEnglish);
    // With a word in front, the noun gets index 1 and the group still starts at 0. The article
    // belongs to the start of the group, so the noun gets none.
    if (c.secondWord) s.Word({.text = "czarny", .cls = kAdjective}, {"black *4"});
    const int i = s.Count();
    s.Word({.text = "x", .cls = kNoun}, {c.rendering});
    s.Group(0, i, kNounGroup, 11).Definiteness = c.definiteness;
    // The alternative is chosen before rendering, so the article worked out for it has to appear
    // in ChosenArticle as well as in the alternative itself.
    s.At(i).SelectAlternative(0);
    s.Render(i);
    EXPECT_EQ(s.At(i).Alternatives.GetItem(0).Article, c.article) << c.rendering << " " << c.definiteness;
    EXPECT_EQ(s.At(i).ChosenArticle, c.article) << c.rendering;
  }
  // The output text writes it in front.
  Sentence s(kLangPolish, kLangEnglish);
  s.Word({.text = "godzina", .cls = kNoun}, {"hour *1"});
  s.Group(0, 0, kNounGroup, 11).Definiteness = 2;
  // No call of Render comes before this, so asking for the output text is enough to get both the
  // inflected word and its article.
  EXPECT_EQ(s.At(0).CurrentOutputText(), "an hour");
  // A ready text gets none.
  s.At(0).Alternatives.GetItem(0).ReadyText = "hour";
  s.Render(0);
  EXPECT_EQ(s.At(0).Alternatives.GetItem(0).Article, "");
}

// --- Negation and forms of address of a Polish target ---

TEST_F(TargetRendering, PolishNegationAndFormsOfAddress) {
  // The cases fix where "nie" is written: in front of a plain verb or a ready text, but after
  // "to", "by" and "niech" with its form of address. The target is Polish in all of them, so only
  // the source language is given.
  struct Case {
    const char* name;
    int source;
    std::function<int(Sentence&)> build;
    const char* expected;
  } cases[] = {
      {"a plain verb", kLangEnglish,
       [](Sentence& s) {
         const int i = Verb(s, "robić *8", 1, 1);
         s.At(i).NegationCode = 1;
         return i;
       },
       "nie robię"},
      {"to", kLangEnglish,
       [](Sentence& s) {
         const int i = Verb(s, "być *8", 1, 3);
         s.At(i).IncludeFeature(222);
         s.At(i).NegationCode = 1;
         return i;
       },
       "to nie"},
      {"niech", kLangEnglish,
       [](Sentence& s) {
         const int i = Verb(s, "zrobić *9", 5, 3);
         s.At(i).NegationCode = 1;
         return i;
       },
       "niech nie zrobi"},
      {"by with an English tense 11", kLangEnglish,
       [](Sentence& s) {
         const int i = Verb(s, "by|zrobić *9", -1, 0);
         // The lines start with "by", and with this tense code the negation goes between the two
         // items, "by nie zrobić", instead of in front of both.
         s.At(i).TenseCode = 11;
         s.At(i).NegationCode = 1;
         return i;
       },
       "by nie zrobić"},
      {"feature 71 keeps it out", kLangEnglish,
       [](Sentence& s) {
         const int i = Verb(s, "robić *8", 1, 1);
         s.At(i).NegationCode = 1;
         // Feature 71 suppresses "nie" although the negation code is set.
         s.At(i).IncludeFeature(71);
         return i;
       },
       "robię"},
      {"a French source writes none", kLangFrench,
       [](Sentence& s) {
         const int i = Verb(s, "robić *8", 1, 1);
         // The same verb and negation code as in the first case; the French source alone makes the
         // difference, and "nie" is left out.
         s.At(i).NegationCode = 1;
         return i;
       },
       "robię"},
      {"a ready text too", kLangEnglish,
       [](Sentence& s) {
         s.Word({.text = "x", .cls = kVerb}, {"x"}).Alternatives.GetItem(0).ReadyText = "wolno";
         // A ready text skips inflection but not negation, so "nie" is still put in front.
         s.At(0).NegationCode = 1;
         return 0;
       },
       "nie wolno"},
      {"a German Sie of address", kLangGerman,
       [](Sentence& s) {
         // German has a setting of its own for the form of address. The value 2 writes "Panowie",
         // and the target person 6 puts the verb in the matching plural.
         Settings().DeuZaimekSie = 2;
         const int i = Verb(s, "zrobić *9", 5, 2);
         s.At(i).TargetPersonNumberCode = 6;
         return i;
       },
       "niech Panowie zrobią"},
      {"an English form of address 7, negated", kLangEnglish,
       [](Sentence& s) {
         Settings().EnZaimekYouEnPl = 7;
         const int i = Verb(s, "zrobić *9", 5, 2);
         s.At(i).TargetPersonNumberCode = 6;
         s.At(i).NegationCode = 1;
         return i;
       },
       "niech Państwo nie zrobią"},
      {"an informal form of address writes none", kLangEnglish,
       [](Sentence& s) {
         // An informal setting leaves out the form of address only; "niech" stays, because the
         // target person is still the third.
         Settings().EnZaimekYouEnPl = 1;
         const int i = Verb(s, "zrobić *9", 5, 2);
         s.At(i).TargetPersonNumberCode = 3;
         return i;
       },
       "niech zrobi"},
  };
  for (const Case& c : cases) {
    RenderSettingsGuard caseGuard;
    Sentence s(c.source, kLangPolish);
    const int i = c.build(s);
    EXPECT_EQ(EngineToUtf8(s.Render(i)), c.expected) << c.name;
  }
}

// --- The item rules of a Polish target and the settings of the sources ---

TEST_F(TargetRendering, PolishItemRulesAndSourceSettings) {
  struct Case {
    const char* name;
    int source;
    std::function<int(Sentence&)> build;
    const char* expected;
  } cases[] = {
      // A Russian imperative by the setting.
      {"Russian imperative 1: niech Pani", kLangRussian,
       [](Sentence& s) {
         // For a Russian source this setting alone picks both the form of address and the person.
         // All four cases pass the same verb with person 5, and no target person is set: 1 gives
         // the third person singular, 4 the third plural, 5 "proszę" with the infinitive and 6 the
         // second singular.
         Settings().RusGramTrybRozkazujacy = 1;
         return Verb(s, "zrobić *9", 5, 5);
       },
       "niech Pani zrobi"},
      {"Russian imperative 4: niech Państwo", kLangRussian,
       [](Sentence& s) {
         Settings().RusGramTrybRozkazujacy = 4;
         return Verb(s, "zrobić *9", 5, 5);
       },
       "niech Państwo zrobią"},
      {"Russian imperative 5: proszę", kLangRussian,
       [](Sentence& s) {
         Settings().RusGramTrybRozkazujacy = 5;
         return Verb(s, "zrobić *9", 5, 5);
       },
       "proszę zrobić"},
      {"Russian imperative 6: the second person singular", kLangRussian,
       [](Sentence& s) {
         Settings().RusGramTrybRozkazujacy = 6;
         return Verb(s, "zrobić *9", 5, 5);
       },
       "zrób"},
      {"proszę is not written with feature 209", kLangEnglish,
       [](Sentence& s) {
         Settings().PlImperativProszeXxPl = true;
         const int i = Verb(s, "zrobić *9", 55, 2);
         // Feature 209 leaves the infinitive and drops "proszę", although the setting asks for it.
         s.At(i).IncludeFeature(209);
         return i;
       },
       "zrobić"},
      {"Russian future by the setting", kLangRussian,
       [](Sentence& s) {
         Settings().RusGramCzasPrzyszly = 1;
         const int i = Verb(s, "robić *8", 3, 3);
         // With the setting on, the future is formed with the past form, which shows gender, so
         // class 3 gives "robiła". The next case has the same gender class but no setting, and the
         // infinitive "robić" ignores it.
         s.At(i).GenderClass = 3;
         return i;
       },
       "będzie robiła"},
      {"Russian future without the setting", kLangRussian,
       [](Sentence& s) {
         const int i = Verb(s, "robić *8", 3, 3);
         s.At(i).GenderClass = 3;
         return i;
       },
       "będzie robić"},
      // German pronouns.
      {"German denen: który in the locative", kLangGerman,
       [](Sentence& s) {
         // The source text "denen" matters here: the line names "ten", yet the relative pronoun
         // "których" is written.
         TCustomWypSlowo& w = s.Word({.text = "denen", .cls = kPronoun}, {"ten *52"});
         w.TargetNumber = 2;
         return 0;
       },
       "których"},
      {"German sie2 with a gender: one", kLangGerman,
       [](Sentence& s) { s.Word({.text = "sie2", .cls = kPronoun}, {"ona *51"}).TargetGender = 3; return 0; }, "one"},
      {"German alle: wszyscy", kLangGerman,
       [](Sentence& s) {
         TCustomWypSlowo& w = s.Word({.text = "alle", .cls = kPronoun}, {"wszystkie *51"});
         w.TargetNumber = 2;
         // Gender 0 with a plural number turns the "wszystkie" of the line into the masculine
         // personal "wszyscy".
         w.TargetGender = 0;
         return 0;
       },
       "wszyscy"},
      {"German sie after a preposition: nią", kLangGerman,
       [](Sentence& s) {
         s.Word({.text = "für", .cls = kPreposition}, {"za *75"});
         // The line already holds an inflected form. After a preposition it still has to change,
         // "ją" to "nią"; after the verb in the next case it is left alone.
         s.Word({.text = "sie", .cls = kPronoun}, {"ją *51"}).Case = 4;
         return 1;
       },
       "nią"},
      {"German sie without a preposition keeps its form", kLangGerman,
       [](Sentence& s) {
         s.Word({.text = "sehe", .cls = kVerb}, {"widzieć *8"});
         s.Word({.text = "sie", .cls = kPronoun}, {"ją *51"}).Case = 4;
         return 1;
       },
       "ją"},
      // Items.
      {"a second się is dropped", kLangEnglish, [](Sentence& s) { return Verb(s, "myć *8|się|się", 1, 1); },
       "myję się"},
      {"wszystko in the plural: wszystkie", kLangEnglish,
       [](Sentence& s) { s.Word({.text = "all", .cls = kPronoun}, {"wszystko *51"}).TargetNumber = 2; return 0; },
       "wszystkie"},
      {"an item of code 55 in the instrumental of the gender class", kLangEnglish,
       [](Sentence& s) {
         // The item with code 55 follows the verb form. After the infinitive of form 27 it stands
         // in the instrumental, "zmęczoną", and after the present tense in the next case in the
         // nominative, "zmęczona"; the gender class 3 makes it feminine in both.
         const int i = Verb(s, "być *8|zmęczony *55", 27, 0);
         s.At(i).GenderClass = 3;
         return i;
       },
       "być zmęczoną"},
      {"an item of code 55 in the nominative after a present verb", kLangEnglish,
       [](Sentence& s) {
         const int i = Verb(s, "być *8|zmęczony *55", 1, 3);
         s.At(i).GenderClass = 3;
         return i;
       },
       "jest zmęczona"},
      // Inflection flags.
      {"after a verb ending with a preposition", kLangEnglish,
       [](Sentence& s) {
         // The verb's rendering ends with the preposition "na". The flag on the verb tells the
         // next word so, and the pronoun takes the form "nią" as it would after a separate
         // preposition.
         s.Word({.text = "look", .cls = kVerb}, {"patrzeć *8", "na"}).AlternativeFlags = 1;
         s.Word({.text = "her", .cls = kPronoun}, {"ona *51"}).Case = 4;
         return 1;
       },
       "nią"},
      {"hers after a preposition keeps the plain form", kLangEnglish,
       [](Sentence& s) {
         s.Word({.text = "of", .cls = kPreposition}, {"od *75"});
         // The case and the preposition would call for a form with n, but the source word "hers"
         // keeps the plain "jej".
         s.Word({.text = "hers", .cls = kPronoun}, {"ona *51"}).Case = 2;
         return 1;
       },
       "jej"},
      // Person and case adjustments.
      {"person by the verb number with feature 99", kLangEnglish,
       [](Sentence& s) {
         const int i = Verb(s, "robić *8", 1, 0);
         s.At(i).VerbNumber = 2;
         s.At(i).GenderClass = 0;
         // The person code is 0, so feature 99 lets the verb number supply it: 2 gives the third
         // person plural "robią".
         s.At(i).IncludeFeature(99);
         return i;
       },
       "robią"},
      {"a predicative of a counted subject: the genitive by group kind 17", kLangEnglish,
       [](Sentence& s) {
         FiveCats(s);
         Verb(s, "być *8", 1, 6);
         TCustomWypSlowo& black = s.Word({.text = "black", .cls = kAdjective}, {"czarny *5"});
         black.Number = 2;
         black.Case = 1;
         // FiveCats fills words 0 and 1 and the verb is 2, so the adjective is word 3. Kind 17
         // marks it as a predicative of the counted subject: its nominative becomes the genitive
         // "czarnych". In kind 11, in the next case, it stays "czarne".
         s.Group(3, 3, kNounGroup, 17);
         return 3;
       },
       "czarnych"},
      {"the same predicative in another group kind", kLangEnglish,
       [](Sentence& s) {
         FiveCats(s);
         Verb(s, "być *8", 1, 6);
         TCustomWypSlowo& black = s.Word({.text = "black", .cls = kAdjective}, {"czarny *5"});
         black.Number = 2;
         black.Case = 1;
         s.Group(3, 3, kNounGroup, 11);
         return 3;
       },
       "czarne"},
      {"feature 128: the subject's count governs the word", kLangEnglish,
       [](Sentence& s) {
         FiveCats(s);
         Verb(s, "być *8", 1, 6);
         // Feature 128 has the effect of group kind 17 on a word in a group of kind 11, so the
         // numeral of the subject governs it.
         TCustomWypSlowo& black = s.Word({.text = "black", .cls = kAdjective, .features = {128}}, {"czarny *5"});
         black.Number = 2;
         black.Case = 1;
         s.Group(3, 3, kNounGroup, 11);
         return 3;
       },
       "czarnych"},
      // The gender class of an Italian first person.
      {"Italian io: feminine by the setting", kLangItalian,
       [](Sentence& s) {
         // The past tense of the first person shows gender in Polish, and with no other gender
         // given the setting supplies it: "zrobiłam" when false. The case after this one relies on
         // the default giving "zrobiłem".
         Settings().ItPodmiotMeski = false;
         return Verb(s, "zrobić *9", 2, 1);
       },
       "zrobiłam"},
      {"Italian io: masculine by default", kLangItalian, [](Sentence& s) { return Verb(s, "zrobić *9", 2, 1); },
       "zrobiłem"},
  };
  for (const Case& c : cases) {
    RenderSettingsGuard caseGuard;
    Sentence s(c.source, kLangPolish);
    const int i = c.build(s);
    EXPECT_EQ(EngineToUtf8(s.Render(i)), c.expected) << c.name;
  }
}

// --- The agreement searches ---

// The sources of a word: gender, number, case, person, tense.
struct Sources {
  int gender, number, caseSource, person, tense;
  // Lets one EXPECT_EQ compare all five sources together.
  bool operator==(const Sources&) const = default;
};
// With this operator a failed comparison prints the five numbers in field order.
std::ostream& operator<<(std::ostream& out, const Sources& s) {
  return out << s.gender << " " << s.number << " " << s.caseSource << " " << s.person << " " << s.tense;
}

// Follows the links between groups. Links such as flag 18 move the gender, number and case sources
// and leave person and tense at the word; flags 29 and 34 work on the verb side. Links chain: with
// flag 18 on group 3 and flag 26 on group 2, the search goes from 3 to 2 and then two groups back
// to 0.
TEST_F(TargetRendering, AgreementSourcesFollowTheGroupLinks) {
  const auto flags = [](std::initializer_list<int> bits) {
    GroupFlagSet set;
    for (int b : bits) set.Include(b);
    return set;
  };
  struct Case {
    const char* name;
    // Groups, one per word: class, and flags.
    std::vector<std::pair<int, GroupFlagSet>> groups;
    std::vector<FeatureSet> features;  // of the words (may be shorter)
    int word;
    Sources expected;
  } cases[] = {
      {"no link: the word itself", {{kNounGroup, {}}, {kNounGroup, {}}}, {}, 1, {1, 1, 1, 1, 1}},
      {"flag 18: the previous noun group", {{kNounGroup, {}}, {kNounGroup, flags({18})}}, {}, 1, {0, 0, 0, 1, 1}},
      {"flag 27 keeps the case", {{kNounGroup, {}}, {kNounGroup, flags({18, 27})}}, {}, 1, {0, 0, 1, 1, 1}},
      {"flag 19: the next noun group", {{kNounGroup, flags({19})}, {kNounGroup, {}}}, {}, 0, {1, 1, 1, 0, 0}},
      {"flag 26: two groups back",
       {{kNounGroup, {}}, {kNounGroup, {}}, {kNounGroup, flags({26})}}, {}, 2, {0, 0, 0, 2, 2}},
      {"flag 18 over a group that has it too",
       {{kNounGroup, {}}, {kNounGroup, flags({18})}, {kNounGroup, flags({18})}}, {}, 2, {0, 0, 0, 2, 2}},
      {"flag 18 continued by flag 26 of the group found",
       {{kNounGroup, {}}, {kNounGroup, {}}, {kNounGroup, flags({26})}, {kNounGroup, flags({18})}}, {}, 3,
       {0, 0, 0, 3, 3}},
      {"verb groups are skipped by noun links",
       {{kNounGroup, {}}, {kVerbGroup, {}}, {kNounGroup, flags({18})}}, {}, 2, {0, 0, 0, 2, 2}},
      {"flag 20: the gender alone", {{kNounGroup, {}}, {kNounGroup, flags({20})}}, {}, 1, {0, 1, 1, 1, 1}},
      {"flag 25: the number alone", {{kNounGroup, flags({25})}, {kNounGroup, {}}}, {}, 0, {0, 1, 0, 0, 0}},
      {"flag 22: the case alone", {{kNounGroup, {}}, {kNounGroup, flags({22})}}, {}, 1, {1, 1, 0, 1, 1}},
      {"flag 29: person and tense from the previous verb group",
       {{kVerbGroup, {}}, {kNounGroup, {}}, {kVerbGroup, flags({29})}}, {}, 2, {2, 2, 2, 0, 0}},
      {"flag 34: the tense from the next verb group", {{kVerbGroup, flags({34})}, {kVerbGroup, {}}}, {}, 0,
       {0, 0, 0, 0, 1}},
      {"flag 16: the sources of the group it carries on to",
       {{kNounGroup, flags({16})}, {kNounGroup, flags({17})}}, {}, 0, {1, 1, 1, 1, 1}},
      {"feature 91: the previous noun group's sources",
       {{kNounGroup, {}}, {kNounGroup, {}}}, {{}, {91}}, 1, {0, 0, 0, 1, 1}},
      {"feature 96: the next noun group's case", {{kNounGroup, {}}, {kNounGroup, {}}}, {{96}}, 0, {0, 0, 1, 0, 0}},
  };
  for (const Case& c : cases) {
    Sentence s(kLangEnglish, kLangPolish);
    for (std::size_t i = 0; i < c.groups.size(); ++i) {
      // The feature list may be shorter than the group list; words beyond its end get an empty
      // set.
      s.Word({.text = "w", .features = i < c.features.size() ? c.features[i] : FeatureSet{}});
      const int at = static_cast<int>(i);
      // One group per word makes word and group indexes equal, so the expected numbers can be read
      // as either. The kind is 11 throughout, so only the class tells verb groups from noun groups
      // here.
      s.Group(at, at, c.groups[i].first, 11, c.groups[i].second);
    }
    Sources found{};
    s.Words().FindAgreementSources(c.word, found.gender, found.number, found.caseSource, found.person, found.tense, 0);
    EXPECT_EQ(found, c.expected) << c.name;
  }
  // A word outside a group has none.
  Sentence s(kLangEnglish, kLangPolish);
  s.Word({.text = "w"});
  Sources found{};
  s.Words().FindAgreementSources(0, found.gender, found.number, found.caseSource, found.person, found.tense, 0);
  // Outside a group all five sources are -1, not the word itself. That is why a lone noun does not
  // use its own number in the category cases.
  EXPECT_EQ(found, (Sources{-1, -1, -1, -1, -1}));
}

// Checks the search for the subject of a verb's clause. It runs backwards to the clause start by
// default, forwards with feature 100 or group flag 40, and into earlier clauses with group flag 41
// or features 129 and 130.
TEST_F(TargetRendering, ClauseSubjects) {
  // Words: text, kind of a one-word group (-1 none; 6 a subject group, 11 a
  // noun group, 37 a verb group), features, group flags.
  struct W {
    int kind;
    FeatureSet features = {};
    GroupFlagSet flags = {};
  };
  struct Case {
    const char* name;
    std::vector<W> words;
    int word;
    // The head can be -1 while the other two are found: in a coordinated clause the verb agrees
    // with the subject of the first clause without having one of its own. Feature 101 gives the
    // same split for a noun group that is not a subject.
    int head, genderSource, numberSource;
  } cases[] = {
      {"the subject before the verb", {{6}, {37}}, 1, 0, 0, 0},
      {"no subject in the clause", {{6}, {-1, {feature::ClauseStart}}, {37}}, 2, -1, -1, -1},
      {"forwards with feature 100", {{37, {100}}, {6}}, 0, 1, 1, 1},
      {"forwards with group flag 40", {{37, {}, GroupFlagSet{}.Include(40)}, {11}, {6}}, 0, 2, 2, 2},
      {"forwards the walk ends before a clause start", {{37, {100}}, {-1, {feature::ClauseStart}}, {6}}, 0, -1, -1,
       -1},
      {"group flag 41: the clause before", {{6}, {37}, {-1, {feature::ClauseStart}}, {37, {}, GroupFlagSet{}.Include(41)}},
       3, 0, 0, 0},
      {"feature 101: any noun group", {{37, {101}}, {11}}, 0, -1, 1, 1},
      {"a coordinated clause: the subject of the first",
       {{6}, {37}, {-1, {feature::ClauseStart, 129}}, {37}}, 3, -1, 0, 0},
      {"feature 130 goes one clause further back",
       {{6}, {37}, {-1, {feature::ClauseStart}}, {11}, {-1, {feature::ClauseStart, 130}}, {37}}, 5, -1, 0, 0},
  };
  for (const Case& c : cases) {
    Sentence s(kLangEnglish, kLangPolish);
    for (std::size_t i = 0; i < c.words.size(); ++i) {
      s.Word({.text = "w", .features = c.words[i].features});
      const int at = static_cast<int>(i);
      const int kind = c.words[i].kind;
      // Kind -1 leaves the word outside any group; the tests use such words as bare clause starts.
      // Only kind 37 makes a verb group.
      if (kind >= 0) s.Group(at, at, kind == 37 ? kVerbGroup : kNounGroup, kind, c.words[i].flags);
    }
    // The start value -2 is not a possible result, so an expected -1 shows that the search wrote
    // "none" and did not just leave the variable alone.
    int head = -2, gender = -2, number = -2;
    s.Words().FindClauseSubject(c.word, head, gender, number);
    EXPECT_EQ(head, c.head) << c.name;
    EXPECT_EQ(gender, c.genderSource) << c.name;
    EXPECT_EQ(number, c.numberSource) << c.name;
  }
}

// --- Untranslated words ---

TEST_F(TargetRendering, UntranslatedWordsAndTheirLanguage) {
  struct Case {
    const char* name;
    int source, target;
    const char* text;
    FeatureSet features;
    // For Russian sources 0 writes the Polish spelling, 1 Latin letters with their marks and 2 the
    // text unchanged. Words with the KeptVerbatim feature follow the second setting, so "El'cín"
    // with 2 and 0 becomes "Jelcyn".
    int unknownSetting, verbatimSetting;
    const char* expected;
    // This follows the conversion and not the spelling: the KeptMark case writes "El'cín"
    // unchanged yet counts as the target language, while the unconverted "rzeka" keeps the source
    // language.
    bool targetLanguage;  // the output language becomes the target's
  } cases[] = {
      {"Russian: Polish spelling", kLangRussian, kLangPolish, "El'cín", {}, 0, 2, "Jelcyn", true},
      {"Russian: Latin letters", kLangRussian, kLangPolish, "Ščúka", {}, 1, 2, "Ščuka", true},
      {"Russian: unchanged", kLangRussian, kLangPolish, "El'cín", {}, 2, 0, "El'cín", false},
      {"Russian verbatim: by the other setting", kLangRussian, kLangPolish, "El'cín", {feature::KeptVerbatim}, 2, 0,
       "Jelcyn", true},
      {"Russian verbatim with feature 216: as it is", kLangRussian, kLangPolish, "El'cín",
       {feature::KeptVerbatim, feature::KeptMark}, 0, 0, "El'cín", true},
      {"Polish to Russian: the transcription", kLangPolish, kLangRussian, "Gdańsk", {}, 0, 2, "Gdan'sk", true},
      {"Polish to Russian: capitalised words only", kLangPolish, kLangRussian, "Gdańsk", {}, 1, 2, "Gdan'sk", true},
      {"Polish to Russian: a small word stays", kLangPolish, kLangRussian, "rzeka", {}, 1, 2, "rzeka", false},
      {"a comma stays", kLangRussian, kLangPolish, ",", {}, 0, 0, ",", false},
      {"English to Polish: the source language", kLangEnglish, kLangPolish, "xyz", {}, 0, 0, "xyz", false},
  };
  for (const Case& c : cases) {
    RenderSettingsGuard caseGuard;
    TTransUstawienia& settings = Settings();
    // Russian as the source and Russian as the target have separate pairs of settings. The English
    // case goes through the other branch as well, where the values have no effect on its result.
    if (c.source == kLangRussian) {
      settings.RuXxKonwersjaNieznanych = static_cast<std::uint8_t>(c.unknownSetting);
      settings.RuXxKonwersjaNietlumaczonych = static_cast<std::uint8_t>(c.verbatimSetting);
    } else {
      settings.XxRuKonwersjaNieznanych = static_cast<std::uint8_t>(c.unknownSetting);
      settings.XxRuKonwersjaNietlumaczonych = static_cast<std::uint8_t>(c.verbatimSetting);
    }
    Sentence s(c.source, c.target);
    // The word is given no alternative, which sends it down the path for untranslated words.
    s.Word({.text = c.text, .features = c.features});
    EXPECT_EQ(EngineToUtf8(s.Render(0)), c.expected) << c.name;
    EXPECT_EQ(s.At(0).OutputLanguage, c.targetLanguage ? c.target : c.source) << c.name;
  }
  // Prefix words with Polish letters make a Polish target's text Polish.
  Sentence s(kLangEnglish, kLangPolish);
  // The word itself stays "xyz"; the Polish letter in the prefix is what changes the output
  // language from English to Polish.
  s.Word({.text = "xyz"}).PrefixWords = Utf8ToEngine("się ");
  s.Render(0);
  EXPECT_EQ(s.At(0).OutputLanguage, kLangPolish);
  // The word's case style; a translated source word keeps its language.
  Sentence t(kLangPolish, kLangEnglish);
  // Still the sentence s with its untranslated word: the capital style of the word applies to its
  // own text as well.
  s.At(0).EveryWordCapitalised = 1;
  EXPECT_EQ(s.Render(0), "Xyz");
  // The ready text is the same as the source word, so the word counts as left in Polish although
  // an alternative exists.
  t.Word({.text = "żółw"}, {"x"}).Alternatives.GetItem(0).ReadyText = Utf8ToEngine("żółw");
  t.Render(0);
  EXPECT_EQ(t.At(0).OutputLanguage, kLangPolish);
}

// --- Nested word lists ---

TEST_F(TargetRendering, NestedWordListsAgreeWithTheirWord) {
  // Both positions run through the same steps. NestedTextAfter only decides whether the nested
  // text lands in GluedSuffix or GluedPrefix, and so on which side of the noun it is written.
  for (const bool after : {false, true}) {
    Sentence s(kLangEnglish, kLangPolish);
    TCustomWypSlowo& cats = s.Word({.text = "cats", .cls = kNoun}, {"kot *10"});
    cats.Case = 2;
    cats.TargetNumber = 2;
    cats.NestedTextAfter = after ? 1 : 0;
    s.Group(0, 0, kNounGroup, 11);
    // The nested list gets the same owner as the list of the sentence, and the word takes over the
    // new list.
    cats.SubWordList = std::make_unique<WordByWordList>(*s.Words().Owner);
    TCustomWypSlowa& nested = *cats.SubWordList;
    TCustomWypSlowo& black = *nested.AddWord("black", "", " ", u"black", false, 0, 5, FeatureSet{feature::VerbatimToken});
    // The code decides whether a nested word agrees with its outer word. "czarny" with 21 takes
    // the genitive plural of the noun and becomes "czarnych", while "duży" with 99 stays in its
    // basic form.
    black.GrammarCode = 21;  // an English adjective takes the word's categories
    black.ReadyRendering = "czarny *5";
    TCustomWypSlowo& big = *nested.AddWord("big", "", " ", u"big", false, 0, 3, FeatureSet{feature::VerbatimToken});
    big.GrammarCode = 99;  // another code keeps its own
    big.ReadyRendering = Utf8ToEngine("duży *5");

    // Render returns the noun alone; the nested words are left in the glued fields as a side
    // effect, and CurrentOutputText puts both together.
    EXPECT_EQ(EngineToUtf8(s.Render(0)), "kotów");
    EXPECT_EQ(EngineToUtf8(after ? cats.GluedSuffix : cats.GluedPrefix), "czarnych duży");
    EXPECT_EQ(EngineToUtf8(cats.CurrentOutputText()), after ? "kotów czarnych duży" : "czarnych duży kotów");
  }
  // A ready text renders the nested words in the nominative singular.
  Sentence s(kLangEnglish, kLangPolish);
  TCustomWypSlowo& w = s.Word({.text = "12"}, {"x"});
  w.Alternatives.GetItem(0).ReadyText = "12";
  w.SubWordList = std::make_unique<WordByWordList>(*s.Words().Owner);
  TCustomWypSlowo& black =
      *w.SubWordList->AddWord("black", "", "", u"black", false, 0, 5, FeatureSet{feature::VerbatimToken});
  black.GrammarCode = 21;
  black.ReadyRendering = "czarny *5";
  // The case is set but has no effect: with a ready text there is no inflection to agree with, so
  // the nested adjective stays "czarny".
  w.Case = 2;
  EXPECT_EQ(s.Render(0), "12");
  EXPECT_EQ(w.GluedPrefix, "czarny");
}

// --- Saved categories ---

TEST_F(TargetRendering, TheCategoriesUsedAreSavedOnTheWord) {
  Sentence s(kLangEnglish, kLangPolish);
  FiveCats(s);
  const int verb = Verb(s, "spać *8", 2, 6);
  s.Render(verb);
  const RenderedCategories saved = SavedRenderedCategories(s.At(verb));
  // The verb was built with person 6. The saved value is the person really used, after the numeral
  // in the subject changed it, so it differs from the word's own field.
  EXPECT_EQ(saved.Person, 9);
  EXPECT_EQ(saved.VerbForm, 2);
  EXPECT_EQ(saved.WordClass, kVerb);
  s.Render(1);
  const RenderedCategories noun = SavedRenderedCategories(s.At(1));
  // The noun was given no case; 2 is the genitive imposed by the numeral.
  EXPECT_EQ(noun.Case, 2);
  EXPECT_EQ(noun.Number, 2);
  EXPECT_EQ(noun.WordClass, kNoun);
  // A ready text leaves what the last generation saved.
  s.At(1).Alternatives.GetItem(0).ReadyText = "x";
  // The case is changed after the last generation. A ready text does no inflection and saves
  // nothing, so the check below still finds 2 and not 5.
  s.At(1).Case = 5;
  s.Render(1);
  EXPECT_EQ(SavedRenderedCategories(s.At(1)).Case, 2);
}

}  // namespace
}  // namespace vrk
