// Function words and quantifiers: the readings of small ambiguous words
// (some, all, any, much, every, enough; both ... and, as ... as, between ...
// and, the ... the; too, very, still, just, only, even, well; like, left,
// one, little), chosen among their numbered dictionary variants or forced
// as fixed renderings, with the noun groups, target case, number and
// gender the source word alone does not decide.
//
// ResolveFunctionWords is also the walk that settles "that", the -ing
// forms and the -ed forms word by word. It keeps what it has passed (the
// nearest verb, verb-like word and noun, the codes seen) so that no helper
// searches back over the utterance; every forward search ends at the next
// word of its own kind, so the walk stays linear.
//
// "The group of word i" is written only when the word is in a group: the
// no-group object is shared by every ungrouped word, and a number or flag
// set on it would pass to the next one.
#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "engine/english/english_pass_code_sets.h"
#include "engine/english/english_pass_helpers.h"
#include "engine/english/english_utterance.h"
#include "engine/foundations/case_styles.h"
#include "engine/foundations/engine_text.h"
#include "engine/foundations/language_table.h"
#include "engine/sentence/word_list.h"
#include "engine/sentence/word_vocabulary.h"

namespace vrk {

namespace {

using namespace english_passes;

constexpr std::string_view kWhWords = "<which><when><where><whither>";
constexpr std::string_view kPossessives = "<my><your><thy><his><her><her1><its><our><their>";
constexpr std::string_view kWellDeterminers = "<a><the><my><your><thy><his><our><their>";
constexpr std::string_view kSubjectPronouns = "<I><you1><thou><he><she><it1><we><they>";
constexpr std::string_view kDoForms = "<do><does><doth><doest><dost><did><didst>";
constexpr std::string_view kModalForms =
    "<can><canst><cannot><may><mayest><mayst><might><mightest><mightst><could><couldest><couldst><dare><darest>"
    "<darest>";

constexpr int kDeletedFeature = 14;
constexpr int kSubjunctiveFeature = 64;
constexpr int kGerundFeature = 12;
constexpr int kRelativeObjectFeature = 180;
constexpr int kNumberTokenFeature = 122;
constexpr int kImpersonalFeature = 132;
constexpr int kCountableFeature = 157;
constexpr int kUncountableFeature = 158;
constexpr int kDefiniteFeature = 159;
constexpr int kPluralNounFeature = 160;

bool Polish(const TWypowiedzenieEn& u) { return u.TargetLanguage == kLangPolish; }
bool German(const TWypowiedzenieEn& u) { return u.TargetLanguage == kLangGerman; }

// The group of word i when it is in one; null for an ungrouped word.
TWypGrupaEn* OwnGroup(TWypowiedzenieEn& u, int i) { return u.IsInGroup(i) ? u.GroupOf(i) : nullptr; }

void Force(TWypowiedzenieEn& u, int i, std::string_view equivalents) {
  if (u.IsValidWord(i)) u.Word(i)->ForceEquivalents(equivalents, false);
}
void ChangeText(TWypowiedzenieEn& u, int i, std::string_view text) {
  if (u.IsValidWord(i)) u.Word(i)->ChangeText(text);
}
bool CodeOneOf(const TWypowiedzenieEn& u, int i, const CharSet& codes) { return u.WordCodeIn(i, codes); }
// A code of 1 to 14 or 16 (a singular or uncountable noun reading).
bool SingularNounCode(const TWypowiedzenieEn& u, int i) {
  return CodeOneOf(u, i, CharSet::Range(1, 14) | CharSet{16});
}

// The rules of one step of the walk; each returns whether its head held.
class FunctionWordStep {
 public:
  FunctionWordStep(TWypowiedzenieEn& u, int i, TWypowiedzenieEn::WordsBefore& before)
      : u_(u), i_(i), before_(before) {}

  void Run() {
    if (DueTo() || QuantifierOf() || Some()) return;
    if (BothPrepositionAnd() || AsAsEver() || BetweenAnd()) return;
    if (TheComparatives() || AsAs() || Too()) return;
    if (Article() || StillJustVeryOnly() || Well() || AllTheMore() || TheseThose() || WhichAfterOf() || Enough() ||
        NoGerund() || WhileWhen() || NoUse() || Every() || VeryMuch() || Even() || CompoundModifier() || Own())
      return;
    const int i = i_;
    if (Is(u_, i, "that")) {
      u_.ResolveThat(i, false, before_);
    } else if (Is(u_, i, "like")) {
      u_.ResolveLike(i, before_);
    } else if (Is(u_, i, "left")) {
      u_.ResolveLeft(i, before_);
    } else if (OneOf(u_, i, "<little><a little>")) {
      u_.ResolveLittle(i);
    } else if (OneOf(u_, i, "<one><ones>")) {
      u_.ResolveOne(i, before_);
    } else if (u_.WordCodeIs(i, 41) || u_.WordHasFeature(i, 35)) {
      u_.ResolveIngForm(i, &before_);
    } else if (u_.WordCodeIs(i, 51) || u_.WordCodeIs(i, 56)) {
      u_.ResolveEdForm(i, false, &before_);
    }
  }

 private:
  TWypSlowoEn& W(int k) const { return *u_.Word(k); }

  // "due to": a preposition before a verb form of codes 31, 56, 57, else
  // the adjective.
  bool DueTo() {
    const int i = i_;
    if (!u_.WordsAre(i, {"due", "to"}) || !u_.IsValidWord(i + 1)) return false;
    if (CodeOneOf(u_, i + 2, CharSet{31, 56, 57})) {
      ChangeText(u_, i, "due2");
    } else {
      ChangeText(u_, i, "due1");
      u_.RemoveFromNounGroup(i);
    }
    return true;
  }

  // "some of", "all of", "any of" before a noun group.
  bool QuantifierOf() {
    const int i = i_;
    if (!OneOf(u_, i, "<all><all2><some><any>") || !Is(u_, i + 1, "of") || !u_.InNounGroup(i + 2)) return false;
    if (u_.WordsAre(i, {"some", "of", "whom"})) {
      if (Polish(u_)) Force(u_, i, "niektórzy *405"_w);
      if (TWypGrupaEn* g = OwnGroup(u_, i)) g->Number = 2;
      W(i + 2).IncludeFeature(kRelativeObjectFeature);
    } else if (u_.GroupOf(i + 2)->Number == 2) {
      if (TWypGrupaEn* g = OwnGroup(u_, i)) g->Number = 2;
      if (Is(u_, i, "some") && Polish(u_)) {
        Force(u_, i, "kilka *53");
        W(i).IncludeFeature(feature::NumeralLike);
        if (!OneOf(u_, i + 2, "<them>")) W(i + 1).OutputFlag = 0;
        TWypGrupaEn& object = *u_.GroupOf(i + 2);
        if (IsPreposition(u_, i - 1))
          object.IncludeFlag(22);
        else
          object.TargetCase = 2;
      }
    } else if (Is(u_, i, "some") && Polish(u_)) {
      Force(u_, i, "trochę"_w);
    }
    return true;
  }

  // "some" by the number of its group and what follows.
  bool Some() {
    const int i = i_;
    if (!u_.IsValidWord(i) || W(i).Text != "some") return false;
    const TWypGrupaEn* own = OwnGroup(u_, i);
    if (own != nullptr && own->Number == 2) {
      if (u_.IsCardinal(i + 1)) {
        if (Polish(u_))
          Force(u_, i, "jakiś *52"_w);
        else
          ChangeText(u_, i, "some2");
      } else if (own->Kind == 6 && u_.IsVerbLike(i + 1) && CodeOneOf(u_, i + 1, CharSet{31, 35, 52})) {
        ChangeText(u_, i, "some4");
      } else {
        ChangeText(u_, i, "some2");
        if (Is(u_, i + 1, "of")) W(i + 1).OutputFlag = 0;
      }
    } else if (u_.InNounGroup(i + 1)) {
      if (u_.GroupOf(i + 1)->Number == 2)
        ChangeText(u_, i, "some2");
      else if (u_.LemmaInCategory(u_.NounGroupHead(i + 1), "uncountable$"))
        ChangeText(u_, i, "some1");
      else if (Polish(u_))
        Force(u_, i, "jakiś *52"_w);
    } else {
      ChangeText(u_, i, "some3");
    }
    return true;
  }

  // "both in X and in Y": "both3" ... "and2". The other rules are tried
  // when the prepositions differ.
  bool BothPrepositionAnd() {
    const int i = i_;
    if (!Is(u_, i, "both") || !IsPreposition(u_, i + 1) || !u_.InPrepositionalGroup(i + 2)) return false;
    const int e = u_.GroupEnd(i + 2, false);
    if (!OneOf(u_, e + 1, "<and><as well as>")) return false;
    const int c = u_.SkipInsertedAdverbs(e + 2, false);
    if (!u_.IsValidWord(c) || W(c).Text != W(i + 1).Text) return false;
    ChangeText(u_, i, "both3");
    if (Is(u_, e + 1, "and")) ChangeText(u_, e + 1, "and2");
    return true;
  }

  // "as good as ever".
  bool AsAsEver() {
    const int i = i_;
    if (!Is(u_, i, "as") || !u_.IsListEnd(i + 1)) return false;
    const int e = u_.GroupEnd(i + 1, false);
    if (!u_.WordsAre(e + 1, {"as", "ever"}) || !u_.IsValidWord(e + 2)) return false;
    if (Polish(u_)) {
      Force(u_, i, "tak");
      Force(u_, e + 1, "jak");
      Force(u_, e + 2, "zawsze");
    }
    return true;
  }

  // "between X and Y": the second group is prepositional too.
  bool BetweenAnd() {
    const int i = i_;
    if (!Is(u_, i, "between") || !u_.InNounGroup(i + 1)) return false;
    const int e = u_.GroupEnd(i + 1, false);
    if (!Is(u_, e + 1, "and") || !u_.InNounGroup(e + 2)) return false;
    u_.GroupOf(e + 2)->SetKind(5);
    if (Polish(u_)) Force(u_, e + 1, "a");
    return true;
  }

  bool EndsGroupAsComparative(int k) const { return u_.IsComparative(k) && u_.IsGroupEnd(k); }

  // "the sooner ... the better": "the2" ... "the3". The search ends at the
  // next "the", so the searches of the walk do not overlap.
  bool TheComparatives() {
    const int i = i_;
    if (!Is(u_, i, "the") || !EndsGroupAsComparative(i + 1)) return false;
    int j = i + 2;
    while (u_.IsValidWord(j) && !Is(u_, j, "the")) ++j;
    if (Is(u_, j, "the") && EndsGroupAsComparative(j + 1)) {
      ChangeText(u_, i, "the2");
      ChangeText(u_, j, "the3");
      W(i).OutputFlag = 1;
      W(j).OutputFlag = 1;
    }
    return true;
  }

  // "as big as": "as1"; after a preposition the noun group takes the "as"
  // in. The search ends at the next "as", a verb or a clause start.
  bool AsAs() {
    const int i = i_;
    if (!Is(u_, i, "as")) return false;
    if (!CodeOneOf(u_, i + 1, CharSet{21, 27, 99})) return true;
    int k = i + 1;
    while (u_.IsValidWord(k) && !Is(u_, k, "as") && !IsVerb(u_, k) && !u_.WordHasFeature(k, feature::ClauseStart))
      ++k;
    if (!Is(u_, k, "as")) return true;
    ChangeText(u_, i, "as1");
    Trace(u_, i, "[ASAS]");
    if (!u_.IsInGroup(i) && IsPreposition(u_, i - 1)) {
      const int d = u_.SkipInsertedAdverbs(i + 1, false);
      if (u_.InNounGroup(d)) {
        TWypGrupaEn& group = *u_.GroupOf(d);
        group.SetFirst(i);
        group.SetKind(4);
      }
    }
    return true;
  }

  // "too big", "too much" (too1) against "me too" (too2).
  bool Too() {
    const int i = i_;
    if (!u_.IsValidWord(i) || W(i).Text != "too") return false;
    const bool degree = u_.WordClassIn(i + 1, ClassBit(word_class::Adjective) | ClassBit(word_class::Adverb)) ||
                        CodeOneOf(u_, i + 1, CharSet{41, 53}) || u_.EdRoleIs(i + 1, 1) ||
                        OneOf(u_, i + 1, "<much><many><little><few>");
    ChangeText(u_, i, degree ? "too1" : "too2");
    return true;
  }

  // "a", "an": the preposition of a frequency ("three times a day"), the
  // "a1" of "a Mr Smith", "one" before an ordinal with "of".
  bool Article() {
    const int i = i_;
    if (!OneOf(u_, i, "<a><an>")) return false;
    const bool timeAfter = u_.IsNounGroupEnd(i + 1) && u_.LemmaInCategory(i + 1, "time$");
    if (u_.IsCardinal(i - 2) && u_.SavedCodeIs(i - 1, 17) && OneOf(u_, i + 1, "<hour><metre><day>")) {
      u_.MakePrepositionA2(i);
    } else if (u_.IsNounGroupEnd(i - 1) && u_.IsCardinal(i - 2) &&
               u_.LemmaIsOneOf(i - 1, "<second><minute><hour><time><times><twice><once>") && timeAfter) {
      u_.MakePrepositionA2(i);
    } else if (OneOf(u_, i - 1, "<several times>") && timeAfter) {
      u_.MakePrepositionA2(i);
    } else if (u_.IsNounGroupEnd(i - 1) && u_.IsCardinal(i - 2) && u_.LemmaInCategory(i - 1, "money$") &&
               u_.WordCodeIs(i - 1, 15) && u_.IsNounGroupEnd(i + 1) &&
               OneOf(u_, i + 1, "<minute><hour><day><week><month><year>")) {
      u_.MakePrepositionA2(i);
    } else if (OneOf(u_, i + 1, "<Mr><Mrs><Mr.><Mrs.><Miss>")) {
      u_.ReplaceWordText(i, "a1", false);
      W(i).OutputFlag = 1;
      W(i).TranslateFlag = 1;
    } else if ((u_.IsOrdinal(i + 1) ||
                (u_.IsValidWord(i + 1) && W(i + 1).Meanings.IndexOfSenseCode("455", false) == 0)) &&
               Is(u_, i + 2, "of") && Polish(u_)) {
      W(i).OutputFlag = 1;
      W(i).TranslateFlag = 1;
      Force(u_, i, "jedna *25");
      if (TWypGrupaEn* g = OwnGroup(u_, i)) g->TargetGender = 3;
    }
    return true;
  }

  // "still", "just", "very", "only" as adjectives ("the very man", "the
  // only one", "it is still").
  bool StillJustVeryOnly() {
    const int i = i_;
    if (!OneOf(u_, i, "<still><just><very><only>")) return false;
    const bool adjective =
        ((IsDeterminer(u_, i - 1) || Is(u_, i - 1, "this")) && IsNoun(u_, i + 1)) ||
        (Is(u_, i, "only") && (Is(u_, i - 1, "the") || OneOf(u_, i - 1, kPossessives)) && u_.InNounGroup(i + 1) &&
         (OneOf(u_, i + 1, "<other><one><ones>") || IsAdjective(u_, i + 1) || u_.EdRoleIs(i + 1, 1))) ||
        (OneOf(u_, i, "<still><just>") && u_.LemmaIs(i - 1, "be") && !u_.WordCodeIs(i - 1, 0) &&
         u_.IsLastWord(i));
    if (adjective) {
      SetCode(u_, i, 21);
      W(i).WordClass = word_class::Adjective;
    }
    if (u_.WordCodeIs(i, 21) && !u_.IsInGroup(i)) {
      if (u_.InNounGroup(i + 1))
        u_.GroupOf(i + 1)->SetFirst(i);
      else
        u_.GetWords()->AddGroup(i, group_class::Noun);
    }
    return true;
  }

  // "the well" as a noun ("well2") heading the group before it.
  bool Well() {
    const int i = i_;
    if (!Is(u_, i, "well")) return false;
    if (OneOf(u_, i - 1, kWellDeterminers) &&
        (u_.IsLastWord(i) || u_.IsConjugatedVerb(i + 1) ||
         (Is(u_, i + 1, ",") && Is(u_, i + 2, "and") && OneOf(u_, i + 3, kSubjectPronouns)))) {
      ChangeText(u_, i, "well2");
      if (!u_.InNounGroup(i) && u_.InNounGroup(i - 1)) {
        u_.GroupOf(i - 1)->SetLast(i);
        u_.MarkGroupHead(i, true);
      }
    }
    return true;
  }

  // "all the more", "all the less".
  bool AllTheMore() {
    const int i = i_;
    if (!Is(u_, i, "all")) return false;
    if (Is(u_, i + 1, "the more") || (Is(u_, i + 1, "the") && OneOf(u_, i + 2, "<more><less>")))
      u_.ReplaceWordText(i, "all3", false);
    return true;
  }

  // "these", "those" as pronouns before a noun group: the gender of that group.
  bool TheseThose() {
    const int i = i_;
    if (!OneOf(u_, i, "<these><those>")) return false;
    if (u_.IsNounGroupEnd(i) && u_.InNounGroup(i + 1)) {
      TWypGrupaEn& group = *u_.GroupOf(i);
      group.Gender = u_.GroupOf(i + 1)->Gender;
      group.IncludeFlag(21);
    }
    return true;
  }

  // "many of which": plural.
  bool WhichAfterOf() {
    const int i = i_;
    if (!Is(u_, i, "which")) return false;
    if (Is(u_, i - 1, "of") && OneOf(u_, i - 2, "<many><some><some3><any><few><much>")) {
      if (!Is(u_, i - 2, "much")) W(i).TargetNumber = 2;
      W(i).IncludeFeature(kRelativeObjectFeature);
    }
    return true;
  }

  bool Enough() {
    const int i = i_;
    if (!Is(u_, i, "enough")) return false;
    if (u_.IsOneWordNounGroup(i + 1) && IsNoun(u_, i + 1)) u_.GroupOf(i + 1)->SetKind(20);
    return true;
  }

  // "No smoking": "no1" and a gerund.
  bool NoGerund() {
    const int i = i_;
    if (!Is(u_, i, "no2") || !u_.WordCodeIs(i + 1, 41) || u_.WordCount() != 2) return false;
    ChangeText(u_, i, "no1");
    TWypSlowoEn& ing = W(i + 1);
    if (Polish(u_)) ing.TargetVerbForm = 27;
    ing.IngRole = 2;
    ing.IncludeFeature(kGerundFeature);
    return true;
  }

  // "while reading": "podczas" and a verbal noun; German "bei" and a dative.
  bool WhileWhen() {
    const int i = i_;
    if (!OneOf(u_, i, "<while><when>") || !u_.WordCodeIs(i + 1, 41)) return false;
    TWypSlowoEn& ing = W(i + 1);
    if (Polish(u_)) {
      ing.IncludeFeature(kGerundFeature);
      W(i).ReadyRendering = "podczas";
      ing.IngRole = 2;
      ing.Case = 2;
    } else if (German(u_)) {
      ing.IncludeFeature(kGerundFeature);
      Force(u_, i, "bei $3");
      W(i).ReadyRendering = "bei";
      ing.IngRole = 2;
      ing.Case = 3;
      if (TWypGrupaEn* g = OwnGroup(u_, i + 1)) g->Definiteness = 1;
    }
    return true;
  }

  // "It is no use crying": "no use", "use" deleted, "it is" not written.
  bool NoUse() {
    const int i = i_;
    if (!u_.WordsAre(i, {"no2", "use"}) || !u_.IsValidWord(i + 1)) return false;
    const int j = i + 2;
    if (u_.WordCodeIs(j, 41)) {
      W(j).IncludeFeature(kGerundFeature);
      W(j).IngRole = 2;
      if (Polish(u_)) W(j).TargetVerbForm = 27;
    } else if (u_.IsValidWord(j) && u_.MatchesPatternSlot(j, "sb's") && u_.WordCodeIs(j + 1, 41)) {
      TWypSlowoEn& ing = W(j + 1);
      ing.IngRole = 2;
      if (Polish(u_)) ing.TargetVerbForm = 9;
      ing.Case = 1;
    } else {
      return true;
    }
    ChangeText(u_, i, "no use");
    W(i + 1).IncludeFeature(kDeletedFeature);
    if (u_.WordsAre(i - 2, {"it1", "is"}) && u_.IsValidWord(i - 2)) {
      W(i - 2).OutputFlag = 0;
      W(i - 1).OutputFlag = 0;
    }
    return true;
  }

  // "every two days": "co".
  bool Every() {
    const int i = i_;
    if (!Is(u_, i, "every")) return false;
    if (u_.InNounGroup(i + 1) && u_.IsCardinal(i + 1) && !OneOf(u_, i + 1, "<one><1>") &&
        u_.LemmaInCategory(u_.GroupEnd(i + 1, false), "time$") && Polish(u_))
      Force(u_, i, "co");
    return true;
  }

  bool VeryMuch() {
    const int i = i_;
    if (!Is(u_, i, "very much") || !u_.WordCodeIs(i + 1, 1)) return false;
    if (Polish(u_)) Force(u_, i, "bardzo dużo"_w);
    return true;
  }

  // "even" as an adjective before a noun or after "be", else an adverb.
  bool Even() {
    const int i = i_;
    if (!Is(u_, i, "even")) return false;
    if (IsNoun(u_, i + 1)) {
      SetCode(u_, i, 21);
      return true;
    }
    const int b = u_.SkipWords(u_.SkipAdjunctRun(i - 1, true), "<all2><both2><but>", true);
    if (u_.LemmaIs(b, "be") && !u_.InNounGroup(i + 1)) {
      SetCode(u_, i, 21);
    } else {
      SetCode(u_, i, 99);
      u_.DeleteOneWordNounGroup(i);
    }
    return true;
  }

  // A weekday or similar noun of code 65 before a noun reads as a modifier
  // ("Monday meeting").
  bool CompoundModifier() {
    const int i = i_;
    if (!u_.WordHasFeature(i, 32) || u_.IsNounGroupEnd(i)) return false;
    const bool coded = u_.WordCodeIs(i, 65) && CodeOneOf(u_, i + 1, CharSet{1, 15, 60, 61, 62, 65, 66});
    if (!coded && !Is(u_, i + 1, "meeting")) return false;
    SetCode(u_, i, 22);
    W(i).IncludeFeature(kNumberTokenFeature);
    return true;
  }

  // "of my own".
  bool Own() {
    const int i = i_;
    if (!Is(u_, i, "own") || !u_.IsNounGroupEnd(i) || !OneOf(u_, i - 1, kPossessives) || !Is(u_, i - 2, "of"))
      return false;
    TWypGrupaEn& group = *u_.GroupOf(i);
    group.IncludeFlag(20);
    group.IncludeFlag(24);
    return true;
  }

  TWypowiedzenieEn& u_;
  const int i_;
  TWypowiedzenieEn::WordsBefore& before_;
};

}  // namespace

void TWypowiedzenieEn::MarkTimeAndAnimalNouns() {
  for (int i = 0; i < WordCount(); ++i) {
    if (LemmaInCategory(i, "time$"))
      Word(i)->IncludeFeature(feature::TimeNoun);
    else if (LemmaInCategory(i, "animal$"))
      Word(i)->IncludeFeature(feature::AnimalNoun);
  }
}

TWypowiedzenieEn::WordsBefore TWypowiedzenieEn::ScanWordsBefore(int a) const {
  // Each search back stops at the first word it looks for.
  WordsBefore before;
  const int b = std::min(a, WordCount()) - 1;
  before.Verb = FindClass(b, ClassBit(word_class::Verb), true);
  before.VerbLike = FindVerbLike(b, true);
  before.Noun = FindClass(b, ClassBit(word_class::Noun), true);
  before.ContentCode = FindCode(b, english_codes::kThatOpeningCodes, true, false) >= 0;
  return before;
}

void TWypowiedzenieEn::ResolveFunctionWords() {
  WordsBefore before;
  int lastSubjectMark = 0;
  int i = 0;
  while (i < WordCount()) {
    FunctionWordStep(*this, i, before).Run();

    // "were" after a subject of the first or third person: the subjunctive.
    if (IsInGroup(i) && GroupOf(i)->SubjectMark != 0) lastSubjectMark = GroupOf(i)->SubjectMark;
    if (WordIs(i, "were", false, false) && (lastSubjectMark == 1 || lastSubjectMark == 3))
      Word(i)->IncludeFeature(kSubjunctiveFeature);

    if (!WordHasFeature(i, kDeletedFeature)) {
      if (WordClassIs(i, word_class::Verb)) before.Verb = i;
      if (IsVerbLike(i)) before.VerbLike = i;
      if (WordClassIs(i, word_class::Noun)) before.Noun = i;
      if (WordIsOneOf(i, kWhWords, false, false)) before.WhWord = i;
      if (WordCodeIs(i, 41)) before.IngCode = i;
      before.ContentCode = before.ContentCode || WordCodeIn(i, english_codes::kThatOpeningCodes);
      ++i;
    }
    while (IsValidWord(i) && WordHasFeature(i, kDeletedFeature)) {
      GetWords()->DeleteWord(i);
      before.Relatives.WordDeleted(i);
    }
  }
}

void TWypowiedzenieEn::MakePrepositionA2(int a) {
  if (!IsValidWord(a)) return;
  ReplaceWordText(a, "a2", true);
  TWypSlowoEn& word = *Word(a);
  word.OutputFlag = 1;
  word.TranslateFlag = 1;
  word.WordClass = word_class::Preposition;
  if (!IsInGroup(a + 1)) return;
  TWypGrupaEn& group = *GroupOf(a + 1);
  group.SetFirst(a + 1);
  group.SetKind(4);
  if (TargetLanguage == kLangPolish) group.Case = 4;
}

void TWypowiedzenieEn::ResolveLike(int a) { ResolveLike(a, ScanWordsBefore(a)); }

void TWypowiedzenieEn::ResolveLike(int a, const WordsBefore& before) {
  if (!IsValidWord(a)) return;
  TWypSlowoEn& word = *Word(a);
  const int c = SkipNotAndAdverbs(a - 1, true);
  const bool operatorBefore = IsValidWord(c) && Word(c)->OperatorMark;
  if (OneOf(*this, c, "<I><we><they><you1><thou>")) {
    RelookUpWord(a, "like1", 31, "");
  } else if (operatorBefore && OneOf(*this, c, kDoForms)) {
    if (!LemmaIs(a, "like1")) RelookUpWord(a, "like1", 31, "");
  } else if (operatorBefore && OneOf(*this, c, kModalForms)) {
    RelookUpWord(a, "like1", 31, "");
    word.PersonNumberCode = 7;
    word.TenseCode = 9;
    word.InfinitiveMark = 1;
    Word(c)->IncludeFeature(45);
    word.IncludeFeature(39);
  } else {
    const int b = a - 1;
    bool preposition = LemmaIsOneOf(c, "<be><have>") || WordCodeIs(b, 1) || IsVerb(*this, b) || Is(*this, b, ",");
    if (!preposition)
      preposition = before.Verb >= 0 || InPrepositionalGroup(b) ||
                    (IsValidWord(b) && !WordCodeIs(b, 15) && !OneOf(*this, b, "<I><you1><thou><we><they>"));
    word.ChangeText(preposition ? "like2" : "like1");
  }
  if (WordCodeIs(a, 31) && InBareNounGroup(a + 1) && GroupKindIs(a + 1, 6) && before.VerbLike < 0) {
    GroupOf(a + 1)->SetKind(11);
    if (Is(*this, a + 1, "you1"))
      Word(a + 1)->ChangeText("you2");
    else if (Is(*this, a + 1, "it1"))
      Word(a + 1)->ChangeText("it2");
  } else if (WordCodeIs(a, 31) && IsInGroup(a + 1) && GroupKindIs(a + 1, 4)) {
    // The group that the preposition reading of "like" led is the verb's
    // object: "I do not like coffee."
    GroupOf(a + 1)->SetKind(11);
  }
}

void TWypowiedzenieEn::ResolveLeft(int a) { ResolveLeft(a, ScanWordsBefore(a)); }

void TWypowiedzenieEn::ResolveLeft(int a, const WordsBefore& before) {
  if (!IsValidWord(a)) return;
  TWypSlowoEn& word = *Word(a);
  const int c = SkipNotAndAdverbs(a - 1, true);
  const int d = OneOf(*this, a - 1, "<nothing><anything><something>") ? SkipNotAndAdverbs(a - 2, true) : c;
  if (OneOf(*this, c, "<have><has><had><hadst><hast>")) {
    RelookUpWord(a, "leave", 53, "");
    AnalyseHave(c);
  } else if (LemmaIs(d, "be")) {
    RelookUpWord(a, "left4", 53, "");
    word.EdRole = 1;
    ClassifyModifierGroupAt(a);
  } else if (OneOf(*this, SkipInsertedAdverbs(a - 1, true), "<I><we><he><she><they><you1><thou><it1>")) {
    RelookUpWord(a, "leave", 52, "");
  } else if (IsDeterminer(*this, a + 1)) {
    RelookUpWord(a, "leave", 51, "");
  } else if (WordClassIn(a - 1, ClassBit(word_class::Adjective) | ClassBit(word_class::Determiner))) {
    RelookUpWord(a, "left0", 0, "");
  } else if (IsNoun(*this, a - 1) && before.Verb < 0) {
    RelookUpWord(a, "left4", 51, "");
  } else if (Is(*this, a + 1, "by")) {
    RelookUpWord(a, "leave", 53, "");
    word.EdRole = 1;
    ClassifyModifierGroupAt(a);
  } else {
    RelookUpWord(a, "left4", 52, "");
  }
  word.SetTransitivityFeatures();
  if (!WordCodeIn(a, CharSet{51, 52, 53})) return;
  RemoveFromNounGroup(a);
  if (WordCodeIs(a, 52) && InNounGroup(a + 1) && HeadIsNoun(a + 1, false, false)) {
    GroupOf(a + 1)->SetKind(11);
  } else if (WordCodeIs(a, 53) && !IsInGroup(a)) {
    GetWords()->AddGroup(a, group_class::Noun);
  }
}

void TWypowiedzenieEn::ResolveLittle(int a) {
  if (!IsValidWord(a) || TargetLanguage != kLangPolish) return;
  TWypSlowoEn& word = *Word(a);
  constexpr std::string_view kSmall = "mały *5"_w;
  constexpr std::string_view kFew = "mało *6"_w;
  std::string s;
  if (Is(*this, a, "a little")) {
    if (WordHasFeature(NounGroupHead(a), feature::Person)) {
      s = kSmall;
    } else if (InNounGroup(a) && !IsNounGroupEnd(a)) {
      word.ForceEquivalents("+ trochę / + mały *5"_w, false);
      if (IsListEnd(a)) word.IncludeFeature(feature::NoNumeralAgreement);
      return;
    } else {
      s = "trochę"_w;
    }
  } else if (IsDeterminer(*this, a - 1) || IsAdjectival(a - 1)) {
    s = kSmall;
  } else {
    const int b = a + 1;
    if (IsNoun(*this, b)) {
      const TWypSlowoEn& next = *Word(b);
      if (next.HasFeature(feature::Person) || (IsInGroup(b) && GroupOf(b)->Number == 2))
        s = kSmall;
      else if (next.NotInDictionary != 0)
        s = StartsUpperCase(next.Text) ? kSmall : kFew;
      else
        s = kFew;
    } else if (IsAdjectival(b) || IsNounGroupEnd(a)) {
      s = kFew;
    }
  }
  if (!s.empty()) word.ForceEquivalents(s, false);
}

void TWypowiedzenieEn::ResolveOne(int a) {
  WordsBefore before = ScanWordsBefore(a);
  ResolveOne(a, before);
}

void TWypowiedzenieEn::ResolveOne(int a, WordsBefore& before) {
  if (!IsValidWord(a)) return;
  TWypSlowoEn& word = *Word(a);
  const bool polish = TargetLanguage == kLangPolish;
  const int b = a + 1;
  if (Is(*this, a, "one") && OneOf(*this, b, "<needs><can><cannot><could><may><must><ought><should><might>")) {
    if (polish) {
      word.OutputFlag = 0;
      Word(b)->IncludeFeature(kImpersonalFeature);
    }
  } else if (Is(*this, a, "one") && WordCodeIs(b, 32)) {
    if (!polish) {
      word.ChangeText("one1");
    } else if (Is(*this, b, "is")) {
      if (!(InNounGroup(a + 2) && HeadIsNoun(a + 2, false, true))) word.ChangeText("one1");
    } else {
      word.OutputFlag = 0;
      Word(b)->IncludeFeature(kImpersonalFeature);
    }
  }

  if (Is(*this, b, "of") && InNounGroup(a + 2)) {
    if (IsInGroup(a)) GroupOf(a)->IncludeFlag(21);
  } else if (IsNounGroupEnd(a)) {
    TWypGrupaEn& group = *GroupOf(a);
    if (group.Kind == 24) {
      group.IncludeFlag(35);
    } else if (const int c = before.Noun; c >= 0) {
      group.Gender = GroupOf(c)->Gender;
      if (IsAdjective(*this, c - 1) && IsAdjective(*this, a - 1)) word.ReferencedWord = c;
    } else {
      if (!before.PreviousNounSought) {
        before.PreviousNounSought = true;
        if (const TWypowiedzenieEn* previous = Previous()) {
          const int n = previous->FindClass(previous->WordCount() - 1, ClassBit(word_class::Noun), true);
          before.PreviousNounFound = previous->IsValidWord(n);
          if (before.PreviousNounFound) before.PreviousNounGender = previous->GroupOf(n)->Gender;
        }
      }
      if (before.PreviousNounFound) group.Gender = before.PreviousNounGender;
    }
  } else if (InNounGroup(a) && IsOrdinal(b) && IsNounGroupEnd(b) && InSameGroup(a, b) && polish) {
    GroupOf(a)->TargetGender = 3;
  }

  if (IsNounGroupEnd(a) && !IsNounGroupStart(a) && IsAdjectival(a - 1) && polish) word.OutputFlag = 0;
}

void TWypowiedzenieEn::MarkDeterminerFeatures() {
  // Whether each clause has a verb-like word and an article, in one walk.
  const int count = WordCount();
  std::vector<int> clauseOf(static_cast<std::size_t>(count));
  std::vector<char> verbInClause, articleInClause;
  for (int i = 0; i < count; ++i) {
    if (i == 0 || WordHasFeature(i, feature::ClauseStart)) {
      verbInClause.push_back(0);
      articleInClause.push_back(0);
    }
    const std::size_t clause = verbInClause.size() - 1;
    clauseOf[static_cast<std::size_t>(i)] = static_cast<int>(clause);
    if (IsVerbLike(i)) verbInClause[clause] = 1;
    if (OneOf(*this, i, "<a><an><the>")) articleInClause[clause] = 1;
  }

  for (int i = 0; i < count; ++i) {
    MarkTargetGender(i);
    if (!IsNounGroupEnd(i)) continue;
    TWypSlowoEn& word = *Word(i);
    const int f = GroupStart(i, false);
    const std::size_t clause = static_cast<std::size_t>(clauseOf[static_cast<std::size_t>(i)]);
    const bool singular = SingularNounCode(*this, i);
    if (i > f && OneOf(*this, f, "<a><an><another>")) {
      word.IncludeFeature(kCountableFeature);
    } else if (i > f && OneOf(*this, f, "<much><too much>")) {
      word.IncludeFeature(kUncountableFeature);
    } else if (i > f && OneOf(*this, f, "<other><some><some1><any>") && singular) {
      word.IncludeFeature(kUncountableFeature);
    } else if (singular && !IsDeterminer(*this, f) && verbInClause[clause] != 0 && articleInClause[clause] != 0) {
      word.IncludeFeature(kUncountableFeature);
    } else if (WordCodeIn(i, CharSet{15, 17})) {
      word.IncludeFeature(kCountableFeature);
    }
    if (WordCodeIn(i, CharSet{15, 17})) word.IncludeFeature(kPluralNounFeature);
    if (Is(*this, f, "the")) word.IncludeFeature(kDefiniteFeature);
  }
}

}  // namespace vrk
