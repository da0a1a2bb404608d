// Noun and verb group building: the words of an utterance are cut into noun
// groups (a noun with the adjectives, participles, numerals, pronouns and
// adverbs that agree with it or modify it) and verb groups (a verb form,
// with the future auxiliary of a compound future). A noun group's case
// codes are the cases all its words share, read from their gender/case
// records slot by slot; its head, number and gender follow from the noun.
//
// The walk of a noun group reads each word once. Two things would make it
// read words again: a back-off, when a second noun agrees with the word
// before it, releases the words after the head, and the pass goes on with
// them (they lie after the next head, so they are released no more than
// once); and a group without a noun closes without taking the modifiers it
// passed over, so the next group starts among them. For the second the
// pass remembers where such a walk closed and what the records of the
// words up to there share, so that a later start jumps there directly.
#include <algorithm>
#include <string>
#include <vector>

#include "engine/foundations/language_table.h"
#include "engine/foundations/string_toolkit.h"
#include "engine/polish/polish_group_tables.h"
#include "engine/polish/polish_utterance.h"

namespace vrk {
namespace {

using namespace polish_groups;

constexpr int kCompoundFutureFeature = 21;  // the verb form of a compound future
constexpr int kNominalSieFeature = 67;      // "się" of the nominal form before it
constexpr int kHeadFlag = 3;                // a head that is not a pronoun
constexpr int kPluralQuantityFlag = 8;      // the counted noun in the genitive plural
constexpr int kSingularQuantityFlag = 9;

constexpr CharSet kCode160 = CodesOf({{160, 160}});
constexpr CharSet kVerbalNounCodes = CodesOf({{91, 99}});
constexpr CharSet kNominalOrPronounCodes = TWypowiedzeniePl::NominalCodes | kCode160;
constexpr CharSet kRussianNonAttributiveCodes = CodesOf({{66, 69}, {83, 86}, {114, 117}, {147, 150}});
constexpr CharSet kNumeral152 = CodesOf({{152, 152}});
constexpr CharSet kNumeral151Or165 = CodesOf({{151, 151}, {165, 165}});

constexpr std::string_view kPlural = "ABCDEF";

// A meaning that counts as a noun reading.
bool IsNounMeaning(const TZnaczenie& m) {
  return m.WordClass == word_class::Noun || m.WordClass == word_class::Pronoun ||
         HasCode(kVerbalNounCodes, m.GrammarCode);
}

// The intersection of the records added so far (none yet: no restriction).
class SharedCases {
 public:
  void Add(const TRodzajCasus& record) {
    if (!any_) {
      cases_.Assign(record);
      any_ = true;
    } else {
      cases_.IntersectWith(record);
    }
  }
  // The record narrowed to what the added records share.
  void Narrow(TRodzajCasus& record) const {
    if (any_) record.IntersectWith(cases_);
  }
  void Reset() {
    cases_.Clear();
    any_ = false;
  }

 private:
  TRodzajCasus cases_;
  bool any_ = false;
};

// Where a walk without a head closed: for a later start between its start
// and that word, the walk goes on over every word in between and reaches it,
// with what the records from the start to it share (for the noun test and for
// the modifier test).
struct HeadlessWalk {
  int Start = -1;
  int Close = -1;  // the word count when the walk ran to the end
  std::vector<SharedCases> ForNoun;      // index k - Start - 1: the words k .. Close - 1
  std::vector<SharedCases> ForModifier;
  bool Covers(int s, int from) const { return Start >= 0 && s > Start && from <= Close; }
};

// One noun group's walk.
class NounGroupWalk {
 public:
  NounGroupWalk(TWypowiedzeniePl& u, HeadlessWalk* memo)
      : u_(u), memo_(memo), polish_(u.SourceLanguage != kLangRussian), n_(u.WordCount()) {}

  int Build(int s);

 private:
  bool Connector(int k) const { return u_.WordIsOneOf(k, kGroupConnectors, false, false); }
  bool Adverb(int k) const { return u_.WordClassIs(k, word_class::Adverb); }
  bool NonLastPart(int k) const { return u_.IsTokenPart(k) && !u_.IsTokenLastPart(k); }
  bool Modifier(int k) const { return u_.WordCodeIn(k, modifierCodes_); }
  bool ModifierNotKtory(int k) const { return Modifier(k) && !u_.LemmaIs(k, "który"_w); }
  bool ClosingPronoun(int k) const {
    return u_.WordIsOneOf(k, polish_ ? kPolishClosingPronouns : kRussianClosingPronouns, false, false);
  }
  // The words the noun test and the modifier test pass over.
  bool SkippedForNoun(int k) const {
    return Connector(k) || Adverb(k) || u_.WordHasFeature(k, kNominalSieFeature) || NonLastPart(k);
  }
  bool SkippedForModifier(int k) const { return Connector(k) || Adverb(k) || NonLastPart(k); }
  const TRodzajCasus& Record(int k) const { return u_.Word(k)->GenderCases; }

  // Word k lies before the word the walk reads now.
  void Pass(int k);
  // The walk from i on; false when it closed.
  void Walk(int i);
  // The walk reads word i: true to go on with next.
  bool Read(int i, int& next);
  void Finish();
  void Remember(int close);

  TWypowiedzeniePl& u_;
  HeadlessWalk* memo_;
  const bool polish_;
  const int n_;
  const CharSet modifierCodes_ = u_.ParticipleCodes | u_.AdjectiveCodes | kCode160;
  TCustomWypGrupa* group_ = nullptr;
  int s_ = 0;
  int head_ = -1;
  int passed_ = 0;           // the words before this one are in the shared records
  SharedCases forNoun_;      // the words from the start on, as the noun test reads them
  SharedCases forModifier_;  // the same for the modifier test, before the head
  TRodzajCasus withHead_;    // the head's noun cases and every word's after it
};

void NounGroupWalk::Pass(int k) {
  for (; passed_ < k; ++passed_) {
    const int j = passed_;
    if (j == head_) continue;
    if (!SkippedForNoun(j)) forNoun_.Add(Record(j));
    if (!SkippedForModifier(j)) {
      if (head_ >= 0)
        withHead_.IntersectWith(Record(j));
      else
        forModifier_.Add(Record(j));
    }
  }
}

int NounGroupWalk::Build(int s) {
  s_ = s;
  passed_ = s;
  group_ = u_.Group(u_.GetWords()->AddGroup(s, group_class::Noun));
  int b = s;
  if (u_.IsTokenFirstPart(s)) {
    while (b + 1 < n_ && !u_.IsInGroup(b + 1) && u_.IsTokenPart(b + 1) && !u_.IsTokenFirstPart(b + 1) &&
           !u_.IsTokenLastPart(b + 1))
      ++b;
    group_->SetLast(b);
  }
  if (u_.WordCodeIn(b, kNominalOrPronounCodes)) {
    Pass(b);
    head_ = b;
    std::string codes;
    u_.NounCasesOfWord(b, withHead_, codes);
    forModifier_.Narrow(withHead_);
    passed_ = b + 1;
  }
  const bool closed = u_.WordCodeIs(b, 0) ||
                      (polish_ ? ClosingPronoun(b) || u_.WordClassIs(b, word_class::Pronoun)
                               : ClosingPronoun(b) || u_.WordCodeIn(b, kRussianNonAttributiveCodes));
  if (!closed) Walk(u_.WordHasFeature(b + 1, kNominalSieFeature) ? b + 2 : b + 1);
  Finish();
  return group_->Last;
}

void NounGroupWalk::Walk(int i) {
  const bool totSamyj = !polish_ && u_.LemmaIs(group_->Last, "tot");
  const bool remembered = memo_ != nullptr && head_ < 0 && !totSamyj && memo_->Covers(s_, i);
  if (remembered) {
    // A walk from an earlier start read these words and went on over all of them.
    const auto k = static_cast<std::size_t>(s_ - memo_->Start - 1);
    forNoun_ = memo_->ForNoun[k];
    forModifier_ = memo_->ForModifier[k];
    passed_ = memo_->Close;
    i = memo_->Close;
  }
  int next = i;
  while (i < n_ && Read(i, next)) i = next;
  // Without a head the walk closed where the remembered one did, and what
  // it remembers holds for the starts after this one too.
  if (head_ < 0 && memo_ != nullptr && !totSamyj && !remembered) Remember(std::min(i, n_));
}

bool NounGroupWalk::Read(int i, int& next) {
  // A token split into parts is read at its last part.
  if (u_.IsTokenFirstPart(i))
    while (!u_.IsTokenLastPart(i) && i + 1 < n_ && u_.IsTokenPart(i + 1) && !u_.IsTokenFirstPart(i + 1) &&
           !u_.IsInGroup(i + 1))
      ++i;
  Pass(i);
  if (u_.IsInGroup(i)) return false;
  next = i + 1;
  if (u_.WordCodeIn(i, TWypowiedzeniePl::NominalCodes)) {
    if (u_.WordClassIs(i, word_class::Pronoun) &&
        (!polish_ || !(u_.LemmaIs(s_, "ten") && u_.LemmaIs(i, "wszystko"))))
      return false;
    if (head_ >= 0) {
      // A second noun that agrees with the word before it takes that word
      // with it into the next group.
      if (head_ < i - 1 && u_.NounAgreesWith(i, i - 1)) group_->SetLast(head_);
      return false;
    }
    TRodzajCasus cases;
    std::string codes;
    u_.NounCasesOfWord(i, cases, codes);
    forNoun_.Narrow(cases);
    if (cases.GetCases(TRodzajCasus::kGenderSlots).empty()) return false;
    head_ = i;
    group_->SetLast(i);
    u_.NounCasesOfWord(i, withHead_, codes);
    forModifier_.Narrow(withHead_);
    passed_ = i + 1;
    return !u_.LemmaIs(i, "wszystko");
  }
  if (Modifier(i)) {
    const bool pronounHead = head_ >= 0 && u_.WordClassIs(head_, word_class::Pronoun);
    if (ClosingPronoun(i) || pronounHead || (!polish_ && u_.WordCodeIn(i, kRussianNonAttributiveCodes)))
      return false;
    if (head_ < 0) {
      if (!polish_ && group_->Last == i - 1 && u_.LemmaIs(i - 1, "tot") && u_.LemmaIs(i, "samyj") &&
          !Record(i - 1).CommonCases(Record(i)).empty())
        group_->SetLast(i);
      return true;
    }
    TRodzajCasus cases;
    cases.Assign(withHead_);
    if (cases.IntersectWith(Record(i)).empty()) return false;
    group_->SetLast(i);
    return true;
  }
  // Words the group passes over; they join it only when a later noun or
  // agreeing modifier moves its last word beyond them.
  const bool afterModifier = Modifier(i - 1);
  if (afterModifier && Connector(i) && ModifierNotKtory(i + 1)) return true;
  if (afterModifier && Connector(i) && Adverb(i + 1) && ModifierNotKtory(i + 2)) {
    next = i + 2;
    return true;
  }
  if (afterModifier && Adverb(i) && ModifierNotKtory(i + 1)) return true;
  if (u_.WordIsOneOf(i, kGroupParticles, false, false)) return true;
  return u_.WordHasFeature(i, feature::DigitsOnly) && u_.LemmaIsOneOf(i - 1, kOrdinalLeaders);
}

void NounGroupWalk::Remember(int close) {
  if (close <= s_ + 1) return;
  HeadlessWalk& m = *memo_;
  m.Start = s_;
  m.Close = close;
  const auto size = static_cast<std::size_t>(close - s_ - 1);
  m.ForNoun.assign(size, SharedCases());
  m.ForModifier.assign(size, SharedCases());
  SharedCases noun, modifier;
  for (int k = close - 1; k > s_; --k) {
    if (!SkippedForNoun(k)) noun.Add(Record(k));
    if (!SkippedForModifier(k)) modifier.Add(Record(k));
    m.ForNoun[static_cast<std::size_t>(k - s_ - 1)] = noun;
    m.ForModifier[static_cast<std::size_t>(k - s_ - 1)] = modifier;
  }
}

void NounGroupWalk::Finish() {
  TCustomWypGrupa& g = *group_;
  const int s = s_;
  // An adverb before the adjective that opens the group modifies it.
  if (s > 0 && (u_.WordCodeIn(s, u_.AdjectiveCodes) || u_.WordCodeIn(s, u_.ParticipleCodes)) &&
      !u_.LemmaIsOneOf(s, kDeterminersWithoutAdverb) && Adverb(s - 1) && !u_.IsInGroup(s - 1) &&
      !u_.WordIsOneOf(s - 1, polish_ ? kPolishNonModifyingAdverbs : kRussianNonModifyingAdverbs, false, false))
    g.SetFirst(s - 1);
  if (g.Last > s && u_.WordIsOneOf(g.Last, kGroupParticles, false, false)) g.SetLast(g.Last - 1);
  // A year: the number and "r." or "rok" after it.
  const int r = g.Last;
  if (polish_ && u_.WordHasFeature(r, feature::Number) && u_.WordHasFeature(r, feature::DigitsOnly) &&
      r + 1 < n_ && !u_.IsInGroup(r + 1) && (u_.WordIs(r + 1, "r.", false, false) || u_.LemmaIs(r + 1, "rok"))) {
    u_.Word(r)->IncludeFeature(feature::Year);
    g.SetLast(r + 1);
    head_ = r + 1;
  }

  g.CaseNumberCodes.clear();
  if (head_ < 0) {
    const int last = g.Last;
    if (u_.WordCodeIn(last, modifierCodes_ | u_.NumeralCodes)) {
      g.GenderCases.Assign(Record(last));
      g.CaseNumberCodes = u_.CasesOfModifierMeaning(last, TRodzajCasus::kGenderSlots);
      g.Number = 1;
    }
  } else {
    u_.MarkGroupHead(head_, false);
    TRodzajCasus cases;
    std::string codes;
    u_.NounCasesOfWord(head_, cases, codes);
    for (int k = g.First; k <= g.Last; ++k) {
      // The number of a year and "się" carry no case of the group.
      if (k == head_ || Connector(k) || Adverb(k) || NonLastPart(k) || u_.WordHasFeature(k, feature::Year) ||
          u_.WordHasFeature(k, kNominalSieFeature))
        continue;
      cases.IntersectWith(Record(k));
    }
    g.GenderCases.Assign(cases);
    int first = -1;
    u_.AgreeingNounCases(head_, cases, g.CaseNumberCodes, first);
    if (first >= 0) {
      const TZnaczenie& m = u_.Word(head_)->Meanings.GetItem(first);
      g.Number = m.Form.Number;
      g.Gender = m.Form.Gender;
    }
  }

  // A quantity word before the group counts it.
  std::string& codes = g.CaseNumberCodes;
  const auto quantity = [&](std::string_view newCodes, int number, int flag) {
    codes = std::string(newCodes);
    g.Number = number;
    g.IncludeFlag(flag);
  };
  const int before = g.First - 1;
  bool counted = false;
  if (before >= 0 && !u_.IsInGroup(before) && u_.WordIsOneOf(before, kQuantityWords, false, false)) {
    if (codes == "B" || codes == "BD") {
      g.SetFirst(before);
      quantity("ABD", 2, kPluralQuantityFlag);
      counted = true;
    } else if (codes == "2" || codes == "24" || codes == "2AD" || codes == "236") {
      g.SetFirst(before);
      quantity("124", 1, kSingularQuantityFlag);
      counted = true;
    }
  }
  if (!counted && polish_ && u_.WordIsOneOf(g.First, "<wiele><ile>", false, false) && head_ > g.First &&
      codes == "AD" && !u_.WordIs(head_, "dni", false, false))
    quantity("124", 1, kSingularQuantityFlag);

  if (g.Last + 1 < n_ && u_.WordHasFeature(g.Last + 1, kNominalSieFeature) && !u_.IsInGroup(g.Last + 1))
    g.SetLast(g.Last + 1);

  if (polish_ && codes == "BD" && g.Gender == 0) {
    for (int k = g.First; k <= g.Last; ++k) {
      if (u_.WordCodeIn(k, kNumeral152) ||
          (u_.WordCodeIn(k, kNumeral151Or165) && u_.WordHasFeature(k, feature::Number))) {
        quantity("ABD", 2, kPluralQuantityFlag);
        break;
      }
    }
  }
  if (!codes.empty() && kPlural.find(codes.front()) != std::string_view::npos) g.Number = 2;
  if (g.First > 0 && u_.WordIs(g.First - 1, "mało"_w, false, false) &&
      !u_.IsInGroup(g.First - 1) && HaveCommonChar(codes, "1356") && !HaveCommonChar(codes, "2"))
    g.SetFirst(g.First - 1);
  if (polish_ && head_ >= 0 && (u_.WordIs(head_, "procent", false, false) || u_.WordIs(head_, "proc.", false, false)) &&
      g.Number == 2 && codes.find('A') != std::string::npos)
    g.IncludeFlag(kPluralQuantityFlag);
  if (head_ >= 0 && !u_.WordClassIs(head_, word_class::Pronoun)) g.IncludeFlag(kHeadFlag);
}

// "procent" counted by a numeral or a thousand word before it.
bool CountedPercent(const TWypowiedzeniePl& u, int a) {
  return (u.WordIs(a, "procent", false, false) || u.WordIs(a, "proc.", false, false)) &&
         (u.WordClassIs(a - 1, word_class::Numeral) || u.WordIsOneOf(a - 1, kThousandWords, false, false) ||
          u.LemmaIsOneOf(a - 1, kThousandWords));
}

const polish_context::TBedeRec* FutureAuxiliaryOf(std::string_view text) {
  for (const polish_context::TBedeRec& row : FutureAuxiliaryForms)
    if (row.Form == text) return &row;
  return nullptr;
}

}  // namespace

// --- The case helpers ---

void TWypowiedzeniePl::NounCasesOfWord(int a, TRodzajCasus& record, std::string& codes) const {
  record.Clear();
  codes.clear();
  if (!IsValidWord(a)) return;
  const TWypSlowoPl& w = *Word(a);
  if (w.Meanings.Count() == 0) {
    record.Assign(w.GenderCases);
  } else {
    for (int k = 0; k < w.Meanings.Count(); ++k)
      if (IsNounMeaning(w.Meanings.GetItem(k))) record.UnionWith(w.Meanings.GetItem(k).GenderCases);
    if (CountedPercent(*this, a)) record.AddCases(TRodzajCasus::kAllSlots, kPlural);
  }
  codes = record.GetCases(TRodzajCasus::kAllSlots);
}

void TWypowiedzeniePl::AgreeingNounCases(int a, const TRodzajCasus& record, std::string& codes, int& first) const {
  codes.clear();
  first = -1;
  if (!IsValidWord(a)) return;
  const TWypSlowoPl& w = *Word(a);
  if (w.Meanings.Count() == 0) {
    codes = w.GenderCases.CommonCases(record);
    return;
  }
  const bool percent = CountedPercent(*this, a);
  for (int k = 0; k < w.Meanings.Count(); ++k) {
    const TZnaczenie& m = w.Meanings.GetItem(k);
    if (!IsNounMeaning(m)) continue;
    const std::string shared = percent ? CommonChars(record.GetCases(TRodzajCasus::kAllSlots), kPlural)
                                       : m.GenderCases.CommonCases(record);
    if (shared.empty()) continue;
    codes = AddMissingChars(codes, shared, true);
    if (first < 0) first = k;
  }
}

void TWypowiedzeniePl::IntersectNounCases(int a, int b, std::string& codes, TRodzajCasus& record) const {
  NounCasesOfWord(a, record, codes);
  codes = IsValidWord(b) ? record.IntersectWith(Word(b)->GenderCases) : std::string();
  if (!IsValidWord(b)) record.Clear();
}

bool TWypowiedzeniePl::NounAgreesWith(int a, int b) const {
  std::string codes;
  TRodzajCasus record;
  IntersectNounCases(a, b, codes, record);
  return !codes.empty();
}

// --- The groups ---

int TWypowiedzeniePl::BuildNounGroup(int start) {
  if (!IsValidWord(start)) return start;
  return NounGroupWalk(*this, nullptr).Build(start);
}

int TWypowiedzeniePl::BuildVerbGroup(int i) {
  if (!IsValidWord(i)) return i;
  TCustomWypSlowa& words = *GetWords();
  TCustomWypGrupa& group = *Group(words.AddGroup(i, group_class::Verb));
  group.SetKind(1);
  const std::string_view auxiliaries =
      SourceLanguage == kLangRussian ? kRussianFutureAuxiliaries : kPolishFutureAuxiliaries;
  if (WordIsOneOf(i, auxiliaries, false, false)) {
    int j = i + 1;
    while (j < WordCount() && !WordCodeIn(j, VerbFormCodes) && !WordCodeIn(j, ParticipleCodes)) ++j;
    if (j < WordCount() && ApplyFutureAuxiliary(j, i)) {
      if (j == i + 1 && !IsInGroup(j)) group.SetLast(j);
      group.SetKind(2);
    }
  } else if (WordIsOneOf(i + 1, auxiliaries, false, false) && ApplyFutureAuxiliary(i, i + 1)) {
    if (!IsInGroup(i + 1)) group.SetLast(i + 1);
    group.SetKind(2);
  }
  return group.Last;
}

bool TWypowiedzeniePl::ApplyFutureAuxiliary(int v, int a) {
  if (!IsValidWord(v) || !IsValidWord(a)) return false;
  const polish_context::TBedeRec* row = FutureAuxiliaryOf(Word(a)->Text);
  if (row == nullptr || !WordCodeIn(v, row->Follows)) return false;
  TWypSlowoPl& verb = *Word(v);
  verb.RecodeMeanings(row->Follows, row->FutureCode, true);
  verb.SetGrammarCode(row->FutureCode);
  verb.DeriveFirstMeaningFeatures(row->FutureCode);
  verb.IncludeFeature(kCompoundFutureFeature);
  TWypSlowoPl& auxiliary = *Word(a);
  auxiliary.SetGrammarCode(0);
  auxiliary.OutputFlag = 0;
  return true;
}

void TWypowiedzeniePl::BuildGroups() {
  static constexpr CharSet kOpening = CodesOf({{160, 160}, {91, 99}, {181, 250}});
  const CharSet opening = kOpening | ParticipleCodes | NumeralCodes | AdjectiveCodes;
  HeadlessWalk memo;
  int i = 0;
  while (i < WordCount()) {
    if (!IsInGroup(i) && WordCodeIn(i, opening) && !WordIsOneOf(i, "<-><--><,>", false, false))
      i = NounGroupWalk(*this, &memo).Build(i) + 1;
    else if (!IsInGroup(i) && WordCodeIn(i, VerbFormCodes))
      i = BuildVerbGroup(i) + 1;
    else
      ++i;
  }
}

}  // namespace vrk
