// Pronouns: the role of every personal pronoun (a subject before its verb,
// another nominative, an object after a preposition, another object) and
// the case of a few oblique forms; "to" as a demonstrative, a pronoun, the
// copula of a verbless clause or an inserted "that is"; "ci" (these / to
// you), "niczym", "ani" and "tam"/"tu"/"gdzie" after a verb of motion; the
// meanings of "go", "niego" and "nim" the case excludes; and each form of
// "który" agreeing with its antecedent.
#include <string>

#include "engine/foundations/engine_text.h"
#include "engine/foundations/language_table.h"
#include "engine/foundations/string_toolkit.h"
#include "engine/polish/polish_utterance.h"
#include "engine/polish/polish_variant_headwords.h"
#include "engine/polish/polish_word_lists.h"

namespace vrk {
namespace {

using namespace pl_variant;

constexpr int kNegatedFeature = 70;
constexpr int kPluralSubjectFeature = 85;
constexpr int kAgreesBackFeature = 93;
constexpr int kAgreesForwardFeature = 94;

constexpr int kCopulaComplementKind = 3;
constexpr int kSubjectKind = 6;
constexpr int kDativeKind = 16;

// The copula of a verbless clause reads as the present of "być": "jest", "są".
constexpr int kThirdPersonPresent = 4;
constexpr int kThirdPersonPluralPresent = 7;

// Wider than the plain finite set by codes 51 and 52. The "ani" step clears the negated feature
// from every clause word whose code is in it.
constexpr CharSet kWideFiniteCodes = TWypowiedzeniePl::FiniteVerbCodes | CodeList({51, 52});
constexpr CharSet kThirdPluralCodes = CodeList({7, 24, 31, 45});
// Code 63 falls between the two longer ranges and stays out. A word with one of these codes right
// before "tam" or "gdzie" is taken as its verb without searching the clause.
constexpr CharSet kMotionVerbCodes = CodesOf({{1, 1}, {53, 62}, {64, 74}});

constexpr std::string_view kKtoryForms =
    "<który><która><które><którego><któremu><którym><której><którą><którzy><których><którymi>"_w;

// Treats the letters as a set, not a sequence: "147D" without "14" is "7D". An empty set removes
// nothing, which "którym" relies on below.
void RemoveLetters(std::string& codes, std::string_view letters) {
  std::erase_if(codes, [letters](char c) { return letters.find(c) != std::string_view::npos; });
}

bool HasLetter(std::string_view codes, char c) { return codes.find(c) != std::string_view::npos; }

}  // namespace

// --- Step 31 ---

void TWypowiedzeniePl::MarkPronounRoles() {
  for (int i = 0; i < WordCount(); ++i) {
    TWypSlowoPl& w = *Word(i);
    const bool afterPreposition = WordClassIs(i - 1, word_class::Preposition);
    // Role 1 needs a verb next once "nie" and adverbs are skipped, otherwise a subject pronoun
    // gets 2. Object pronouns get 3 or 4. A form in both lists takes the subject role because that
    // test comes first; a word in neither keeps the role it had.
    if (WordIsOneOf(i, SubjectPronounList(), false, false))
      w.PronounRole = WordClassIs(SkipNieAndAdverbs(i + 1, false), word_class::Verb) ? 1 : 2;
    else if (WordIsOneOf(i, ObjectPronounList(), false, false))
      w.PronounRole = afterPreposition ? 3 : 4;
    if (!IsInGroup(i) || afterPreposition) continue;
    TCustomWypGrupa& group = *GroupOf(i);
    if (SourceLanguage == kLangRussian) {
      if (WordIsOneOf(i, "<menâ><tebâ><nas><vas>"_w, false, false))
        group.CaseNumberCodes = WordIsOneOf(i, "<nas><vas>", false, false) ? "D" : "4";
    } else if (WordIsOneOf(i, "<mnie><nas><was><Was>", false, false)) {
      // "mnie" is forced to the singular accusative and the others to the plural one. Where
      // FollowsNieMa holds the codes stay as they are, since "nie ma" takes the genitive ("nie ma
      // nas").
      if (!FollowsNieMa(i)) group.CaseNumberCodes = w.Text == "mnie" ? "4" : "D";
    } else if (w.Text == "nim" && HasLetter(group.CaseNumberCodes, '5')) {
      // Narrowing to "5" also decides a later step: PruneThirdPersonPronouns then finds no 'C' and
      // drops "oni" and "one", keeping "on" and "ono".
      group.CaseNumberCodes = "5";
    }
  }
}

// --- Step 45 ---

void TWypowiedzeniePl::ResolveCopulaTo() {
  if (SourceLanguage != kLangPolish) return;
  // Runs over the whole utterance and is not reset at a clause boundary, so an "ani" in an earlier
  // clause still counts.
  bool aniBefore = false;
  for (int i = 0; i < WordCount(); ++i) {
    // A reference into the word, not a copy, so each branch must finish testing it before it
    // changes or moves the word.
    const std::string& text = Word(i)->Text;
    if (text == "to") {
      // This may swap "to" with the form of "być" before it. The walk still goes on correctly,
      // because that verb has already been visited.
      ResolveTo(i);
    } else if (text == "Ci" || (text == "ci" && Word(i)->SourceCapital != 0)) {
      ResolveCapitalCi(i);
    } else if (text == "ci") {
      ResolveCi(i);
    } else if (text == "niczym") {
      int first, last;
      ClauseBounds(i, first, last);
      for (int k = first; k <= last; ++k) {
        // MarkNegationScope, in step 44, puts the negated feature on a word for kNie1 but not for
        // kNie2, so kNie2 has to be looked for here as a word. The first hit from the clause start
        // decides, and with neither a kNie2 nor a verb form "niczym" stays unchanged.
        if (WordIs(k, kNie2, false, false)) {
          SetVariantText(i, kNiczym1);
          break;
        }
        if (WordCodeIn(k, VerbFormCodes)) {
          SetVariantText(i, WordHasFeature(k, kNegatedFeature) ? kNiczym1 : kNiczym2);
          break;
        }
      }
    } else if (text == "ani") {
      // For English the first "ani" changes its reading, for German each one after the first.
      // Polish keeps "nie" on the verb beside "ani", whereas standard English negates once, so the
      // English case also takes the negation off the finite verbs.
      if (TargetLanguage == kLangEnglish && !aniBefore) {
        SetVariantText(i, kAni1);
        int first, last;
        ClauseBounds(i, first, last);
        for (int k = first; k <= last; ++k)
          if (WordCodeIn(k, kWideFiniteCodes)) Word(k)->ExcludeFeature(kNegatedFeature);
      } else if (TargetLanguage == kLangGerman && aniBefore) {
        SetVariantText(i, kAni2);
      }
      // Set only after the target tests, so that the first "ani" does not count as its own
      // predecessor.
      aniBefore = true;
    } else if (WordIsOneOf(i, "<tam><tu><tutaj><gdzie>", false, false)) {
      const int v = WordCodeIn(i - 1, kMotionVerbCodes) ? i - 1 : FindVerbInClause(i);
      // Without a verb of this category the word keeps its ordinary equivalents.
      if (v < 0 || !LemmaInCategory(v, "czaskierunkowy$")) continue;
      // "tu" and "tutaj" share the last choice. With a fitting verb "gdzie" becomes "wohin" or
      // "kuda", "tam" becomes "dorthin" or "tuda"; other targets are left alone.
      const bool there = text == "tam", where = text == "gdzie";
      if (TargetLanguage == kLangGerman)
        Word(i)->ForceEquivalents(there ? "dorthin" : where ? "wohin" : "hier", false);
      else if (TargetLanguage == kLangRussian)
        Word(i)->ForceEquivalents(there ? "tuda" : where ? "kuda" : "sűda"_w, false);
    }
    if (WordIs(i, kAni1, false, false)) aniBefore = true;
  }
}

// Works in stages: pick a reading from the neighbours, apply it, let kTo2 turn into kTo4 between
// two noun groups or after a clause comma, then perhaps move "to" in front of its verb. Later
// stages test the reading chosen earlier, so their order matters.
void TWypowiedzeniePl::ResolveTo(int i) {
  const auto nounGroupOfGender4 = [this](int k) {
    return InNounGroup(k) && GroupOf(k)->Gender == 4 && GroupCaseIn(k, "147", false);
  };
  static constexpr std::string_view kStops = "<i><oraz><lub><albo><,><;><.><:><?><!>";
  const auto verbOnSide = [&](bool backwards) {
    // The walk ends at the first conjunction or stop mark, so a verb beyond it does not count: in
    // "to, co widzę" the walk right stops at the comma and never reaches "widzę".
    for (int k = backwards ? i - 1 : i + 1; IsValidWord(k); k += backwards ? -1 : 1) {
      if (WordCodeIn(k, VerbFormCodes)) return true;
      if (WordClassIs(k, word_class::Conjunction) || WordIsOneOf(k, kStops, false, false)) return false;
    }
    return false;
  };
  // Also the result for a "to" inside a noun group, before its last word, unless "jest", "było" or
  // "będzie" stands right before it.
  std::string_view reading = kTo1;
  if (!InNounGroup(i) || IsNounGroupEnd(i)) {
    if ((IsNounGroupStart(i - 1) && WordCodeIn(i - 1, NominalCodes) && nounGroupOfGender4(i - 1)) ||
        nounGroupOfGender4(i + 1) || WordClassIs(i - 1, word_class::Preposition)) {
      reading = kTo1;
    } else if (verbOnSide(true) || verbOnSide(false)) {
      reading = kTo2;
    } else {
      // The clause "to" stands in, before the clause start it may carry.
      const int first = i > 0 ? ClauseStart(i - 1) : i;
      // The first nominative group to the left picks the copula: none gives kTo31, codes holding
      // 'A' give kTo32, otherwise kTo30. "Warszawa to miasto", with "Warszawa" as "1", gives kTo30
      // and is looked up with the code of "jest".
      int subject = -1;
      for (int k = first; k < i && subject < 0; ++k)
        if (InNounGroup(k) && GroupCaseIn(k, "1A", true)) subject = k;
      if (subject < 0)
        reading = kTo31;
      else
        reading = HasLetter(GroupOf(subject)->CaseNumberCodes, 'A') ? kTo32 : kTo30;
      Word(WordIs(i - 1, ",", false, false) ? i - 1 : i)->IncludeFeature(feature::ClauseStart);
    }
  } else if (WordIsOneOf(i - 1, "<jest><było><będzie>"_w, false, false)) {
    reading = kTo2;
    // The group must be shortened before the deletion below, or the noun after "to" would lose its
    // group as well. "to" then gets a nominative group of its own as the complement.
    if (InSameGroup(i, i + 1)) GroupOf(i + 1)->SetFirst(i + 1);
    if (IsInGroup(i)) GetWords()->DeleteGroup(GroupIndexOf(i));
    GetWords()->AddGroup(i, group_class::Noun);
    MarkGroupHead(i, false);
    GroupOf(i)->CaseNumberCodes = "1";
    GroupOf(i)->SetKind(kCopulaComplementKind);
  }
  // Read after the marking above and put back after the new reading is applied, so the clause
  // boundary survives the change of word.
  const bool hadClauseStart = WordHasFeature(i, feature::ClauseStart);
  if (reading == kTo30 || reading == kTo31 || reading == kTo32)
    RelookUpAs(i, reading, reading == kTo32 ? kThirdPersonPluralPresent : kThirdPersonPresent);
  else
    SetVariantText(i, reading);
  if (hadClauseStart) Word(i)->IncludeFeature(feature::ClauseStart);

  if (reading == kTo2 && WordIs(i - 1, ",", false, false) && WordHasFeature(i - 1, feature::ClauseStart)) {
    reading = kTo4;
  } else if (reading != kTo2) {
    Word(i)->Gender = 4;
  } else {
    int before = i - 1;
    while (WordClassIs(before, word_class::Adverb) || WordIsOneOf(before, "<się><sobie>"_w, false, false)) --before;
    int after = i + 1;
    while (WordClassIs(after, word_class::Adverb)) ++after;
    if (InNounGroup(before) && InNounGroup(after)) reading = kTo4;
  }
  if (reading == kTo4) {
    SetVariantText(i, kTo4);
    if (hadClauseStart) Word(i)->IncludeFeature(feature::ClauseStart);
    // A one-word group is tested for first, because moving its start to i + 1 would put the start
    // past the end. A "to" in the middle of a group stays in it.
    if (InNounGroup(i)) {
      TCustomWypGrupa& group = *GroupOf(i);
      if (IsOneWordGroup(i))
        GetWords()->DeleteGroup(GroupIndexOf(i));
      else if (group.First == i)
        group.SetFirst(i + 1);
      else if (group.Last == i)
        group.SetLast(i - 1);
    }
  }
  // "Jest to dom" becomes "to jest dom". The two exclusions leave "to jest to" and "to nie jest
  // to" alone, where a "to" already stands in front; the walk runs left to right, so that earlier
  // one has its reading by now.
  if (reading == kTo2 && LemmaIs(i - 1, "być"_w) && !WordIs(i - 2, kTo2, false, false) &&
      !(WordIs(i - 3, kTo2, false, false) && WordIs(i - 2, kNie1, false, false)) && ReorderSettingForTarget()) {
    GetWords()->MoveWord(i, i - 1);
    // In front of its verb it is the subject ("Jest to dom": it is a house).
    const int t = i - 1;
    if (!HasSubjectInClause(t, true, false, false, false, false)) {
      if (!IsInGroup(t)) {
        GetWords()->AddGroup(t, group_class::Noun);
        MarkGroupHead(t, false);
        GroupOf(t)->CaseNumberCodes = "1";
      }
      // Overwrites the complement kind that "to" received above after "jest". If the clause has a
      // subject already, the complement kind stays.
      GroupOf(t)->SetKind(kSubjectKind);
    }
  }
}

void TWypowiedzeniePl::TakeCiReading(int i, std::string_view reading, int code) {
  RelookUpAs(i, reading, code);
  // The role set in MarkPronounRoles belonged to the pronoun reading. TakeCiDative does not pass
  // through here and so keeps it.
  Word(i)->PronounRole = 0;
}

bool TWypowiedzeniePl::CiBeforeWhoOrWithYou(int i) const {
  // Matches "ci, którzy" and "ci z was". The second needs "z" to carry its kZ2 reading already.
  return (WordIs(i + 1, ",", false, false) && WordIs(i + 2, "którzy"_w, false, false)) ||
         (WordIs(i + 1, kZ2, false, false) && WordIs(i + 2, "was", false, false));
}

void TWypowiedzeniePl::TakeCiSubject(int i) {
  TakeCiReading(i, kCi1, 141);
  if (IsInGroup(i)) {
    TCustomWypGrupa& group = *GroupOf(i);
    group.Number = 2;
    group.CaseNumberCodes = "A";
    group.SetKind(kSubjectKind);
  }
  Word(i)->IncludeFeature(kPluralSubjectFeature);
}

void TWypowiedzeniePl::TakeCiDative(int i) {
  SetVariantText(i, kCi2);
  if (!IsInGroup(i)) return;
  GroupOf(i)->CaseNumberCodes = "3";
  GroupOf(i)->SetKind(kDativeKind);
}

// Unlike ResolveCi this never looks at the verb: a neighbouring plural masculine nominative, the
// one before tried first, makes it "these", and anything else falls back to the dative.
void TWypowiedzeniePl::ResolveCapitalCi(int i) {
  const auto pluralMasculine = [this](int k) {
    return InNounGroup(k) && GroupOf(k)->Gender == 0 && HasLetter(GroupOf(k)->CaseNumberCodes, 'A');
  };
  // The group of word k takes "ci" in with the plural nominative.
  const auto joinInto = [this, i](int k, bool before) {
    // Only a "ci" that is a noun group by itself is joined. Its group goes before the neighbour's
    // is stretched, so that no word lies in two groups.
    if (!IsOneWordNounGroup(i)) return;
    GetWords()->DeleteGroup(GroupIndexOf(i));
    TCustomWypGrupa& group = *GroupOf(k);
    if (before)
      group.SetLast(i);
    else
      group.SetFirst(i);
    group.CaseNumberCodes = "A";
    group.Number = 2;
  };
  if (CiBeforeWhoOrWithYou(i)) {
    TakeCiSubject(i);
  } else if (pluralMasculine(i - 1)) {
    TakeCiReading(i, kCi1, 141);
    joinInto(i - 1, true);
  } else if (pluralMasculine(i + 1)) {
    TakeCiReading(i, kCi1, 141);
    joinInto(i + 1, false);
  } else {
    TakeCiDative(i);
  }
}

void TWypowiedzeniePl::ResolveCi(int i) {
  if (CiBeforeWhoOrWithYou(i)) {
    TakeCiSubject(i);
    return;
  }
  int first, last;
  ClauseBounds(i, first, last);
  int v = -1;
  for (int k = first; k <= last && v < 0; ++k)
    if (WordCodeIn(k, VerbFormCodes)) v = k;
  if (v < 0) return;
  // The first verb form of the clause decides. In "dał ci" it is not third person plural, so "ci"
  // cannot be its subject and becomes the dative. With no verb form at all the word stays as it
  // was.
  if (!WordCodeIn(v, kThirdPluralCodes)) {
    TakeCiDative(i);
    return;
  }
  TakeCiReading(i, kCi3, 236);
  if (IsInGroup(i)) GroupOf(i)->CaseNumberCodes = "A";
  const int b = i - 1;
  if (IsOneWordNounGroup(i) && IsOneWordNounGroup(b) && !InPrepositionalGroup(b) &&
      HasLetter(GroupOf(b)->CaseNumberCodes, 'A') && GroupOf(b)->Gender == 0) {
    // The subject kind is handed over before the group that holds it is deleted.
    if (GroupKindIs(i, kSubjectKind)) GroupOf(b)->SetKind(kSubjectKind);
    GetWords()->DeleteGroup(GroupIndexOf(i));
    GroupOf(b)->SetLast(i);
    GroupOf(b)->CaseNumberCodes = "A";
    // Replaces the 236 given above with the code the kCi1 paths use, now that "ci" belongs to the
    // noun before it.
    Word(i)->SetGrammarCode(141);
  }
}

// --- Step 72 ---

void TWypowiedzeniePl::PruneThirdPersonPronouns() {
  // Drops the meanings of the headwords (all but them with `keep`); a word
  // none of whose meanings would stay keeps them all.
  const auto prune = [](TZnaczenia& meanings, std::string_view headwords, bool keep) {
    // With `keep` a meaning goes when its headword is outside the list, without it when inside.
    const auto goes = [&](int m) { return IsInAngleList(meanings.GetItem(m).Headword, headwords, false, false) != keep; };
    int staying = 0;
    for (int m = 0; m < meanings.Count(); ++m) staying += goes(m) ? 0 : 1;
    if (staying == 0) return;
    // Backwards, because each deletion shifts the meanings behind it.
    for (int m = meanings.Count() - 1; m >= 0; --m)
      if (goes(m)) meanings.Delete(m);
  };
  for (int i = 0; i < WordCount(); ++i) {
    TWypSlowoPl& w = *Word(i);
    const std::string& codes = GroupOf(i)->CaseNumberCodes;
    // "ono" has "go" in the genitive only, its accusative being "je". Without '2' in the codes
    // just "on" is possible.
    if ((w.Text == "go" || w.Text == "niego") && !HasLetter(codes, '2')) {
      prune(w.Meanings, "<on>", true);
    } else if (w.Text == "nim") {
      if (!HasLetter(codes, '5') && !HasLetter(codes, '6')) prune(w.Meanings, "<on><ono>", false);
      // With none of the three codes the first call leaves "oni" and "one"; this one would then
      // empty the list, so the guard in prune keeps them.
      if (!HasLetter(codes, 'C')) prune(w.Meanings, "<oni><one>", false);
    }
  }
}

// --- Step 79 ---

void TWypowiedzeniePl::AgreeKtoryWithAntecedent() {
  int lastNounGroupWord = -1;  // the last word before the walk's word in a noun group
  for (int i = 0; i < WordCount(); ++i) {
    // Copied before the update, so that the word itself is not taken for its own antecedent.
    const int before = lastNounGroupWord;
    if (InNounGroup(i)) lastNounGroupWord = i;
    if (!WordIsOneOf(i, kKtoryForms, false, false) || !IsNounGroupEnd(i)) continue;
    TCustomWypGrupa& group = *GroupOf(i);
    // A working copy: the group keeps its old codes and gender until the end of the loop body, so
    // IsSubjectCandidate judges the group with its codes unchanged.
    std::string codes = group.CaseNumberCodes;
    // The Polish locative occurs only after a preposition.
    if (!WordClassIs(i - 1, word_class::Preposition)) RemoveLetters(codes, "6F");
    int gender = group.Gender;
    int j = before;
    if (j >= 0 && InSameGroup(j, i)) {
      // The nearest noun word may belong to the same group as "który"; the search then restarts in
      // front of that group.
      j = GroupStart(i, false) - 1;
      while (j >= 0 && !InNounGroup(j)) --j;
    }
    const bool antecedentFollows = j < 0;
    if (antecedentFollows) j = i + 1;
    const TCustomWypGrupa& antecedent = *GroupOf(j);
    const int g = antecedent.Gender;
    const int n = antecedent.Number;
    const bool plural = n == 2;
    const std::string& text = Word(i)->Text;
    bool agrees = false;
    if (text == "którym"_w) {
      // "56C" after a plural antecedent becomes "C", after a singular one "56". Gender 3 in the
      // singular removes nothing.
      RemoveLetters(codes, plural ? "56" : (g == 3 ? "" : "C"));
      agrees = true;
      if (g >= 0) gender = g;
    } else if (text == "które"_w) {
      // "14AD" becomes "AD" for "kobiety, które" and "14" for "dziecko, które". A plural of gender
      // 0 does not agree, since its form is "którzy".
      if (plural && g > 0) {
        RemoveLetters(codes, "14");
        group.Number = 2;
        agrees = true;
        gender = g;
      } else if (!plural && g == 4) {
        RemoveLetters(codes, "AD");
        agrees = true;
        gender = 4;
      }
    } else if (text == "który"_w) {
      agrees = g >= 0 && g <= 2 && n <= 1;
    } else if (text == "która"_w || text == "której"_w || text == "którą"_w) {
      agrees = g == 3 && n < 2;
    } else if (text == "którego"_w || text == "któremu"_w) {
      agrees = ((g >= 0 && g <= 2) || g == 4) && n < 2;
    } else if (text == "którzy"_w) {
      agrees = g == 0 && plural;
    } else {
      agrees = plural;
    }
    // Agreement can settle the number and still leave nominative and accusative open. If the group
    // cannot be the subject the nominative goes, so "AD" ends as "D".
    if (((HasLetter(codes, '1') && HasLetter(codes, '4')) || (HasLetter(codes, 'A') && HasLetter(codes, 'D'))) &&
        !IsSubjectCandidate(i, true, true, true, true, true))
      RemoveLetters(codes, "1A");
    if (agrees) {
      // The target pronoun has to match the translated noun, whose gender may differ from that of
      // the Polish one.
      group.TargetGender = antecedent.TargetGender;
      group.TargetNumber = antecedent.TargetNumber;
      Word(i)->IncludeFeature(antecedentFollows ? kAgreesForwardFeature : kAgreesBackFeature);
    }
    group.Gender = gender;
    group.CaseNumberCodes = codes;
  }
}

}  // namespace vrk
