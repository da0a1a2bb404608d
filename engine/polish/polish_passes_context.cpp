// The meaning choice by context: which of its candidate meanings a word
// adopts, by its neighbours in the clause. A form that is a finite verb and
// a noun or adjective, an adverb that is also a noun, the modal "może" that
// is also an adverb: after the look-up each carries every reading in
// priority order, and ResolveWordMeaning settles the one the later passes
// work on (they may revise it and call it again).
//
// The clause tests read two spans around the word: the wide span ends at a
// coordinating conjunction or comma, the narrow span at any conjunction or
// such a word. The pipeline's own run over the words (step 4) reads them
// from a clause index that is built once and follows the words as they are
// settled, left to right, so that the step stays linear in the utterance's
// length; a single call from a later pass walks the spans.
#include <algorithm>
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "engine/foundations/language_table.h"
#include "engine/foundations/string_toolkit.h"
#include "engine/polish/polish_context_tables.h"
#include "engine/polish/polish_utterance.h"

namespace vrk {
namespace {

using namespace polish_context;

constexpr int kInfinitiveCode = 1;
constexpr int kPreferredMark = 'd';  // the raised mark of a reading the rules prefer
constexpr CharSet kNounOrVerbalNounCodes = CodesOf({{91, 99}, {181, 250}});
constexpr CharSet kActiveParticipleOrVerbalNoun = CodesOf({{53, 62}, {91, 99}});
constexpr CharSet kPastOrCompoundVerbCodes = CodesOf({{17, 17}, {24, 25}, {77, 78}});
constexpr CharSet kPassiveParticipleFormCodes = CodesOf({{64, 66}});
constexpr CharSet kCode141 = CodesOf({{141, 141}});
constexpr CharSet kCode161 = CodesOf({{161, 161}});
constexpr CharSet kCode224 = CodesOf({{224, 224}});
constexpr CharSet kCode247 = CodesOf({{247, 247}});

// A gender (a meaning's, -1 for none, 255 for any) as the slot selector of
// its cases.
std::uint8_t SelectorOf(int gender) {
  if (gender < 0) return TRodzajCasus::kAllSlots;
  return gender > 4 ? TRodzajCasus::kGenderSlots : static_cast<std::uint8_t>(gender);
}

// The future auxiliary record of a text for the source language; null when
// the text is none.
const TBedeRec* AuxiliaryRecord(std::string_view text, int sourceLanguage) {
  const std::size_t first = sourceLanguage == kLangRussian ? 6 : 0;
  if (sourceLanguage != kLangPolish && sourceLanguage != kLangRussian) return nullptr;
  for (std::size_t r = first; r < first + 6; ++r)
    if (kBedeRecords[r].Form == text) return &kBedeRecords[r];
  return nullptr;
}

// The record's index among the six of its language, or -1.
int AuxiliaryIndex(std::string_view text, int sourceLanguage) {
  const TBedeRec* record = AuxiliaryRecord(text, sourceLanguage);
  return record == nullptr ? -1 : static_cast<int>((record - kBedeRecords.data()) % 6);
}

bool Admits(const TBedeRec* record, int code) { return record != nullptr && HasCode(record->Follows, code); }

// Some meaning's case-code string holds the letter.
bool MeaningsHaveCase(const TWypSlowoPl& word, char letter) {
  for (int k = 0; k < word.Meanings.Count(); ++k)
    if (word.Meanings.GetItem(k).CaseNumberCodes.find(letter) != std::string::npos) return true;
  return false;
}

// --- The word tests of the spans ---

// What the spans and the walks of the clause tests ask of one word.
struct ClauseWordTests {
  const TWypowiedzeniePl& u;

  bool Finite(int k) const { return u.WordCodeIn(k, TWypowiedzeniePl::FiniteVerbCodes); }
  // The narrow span ends at any conjunction and at the span words.
  bool NarrowEnd(int k) const {
    return u.WordClassIs(k, word_class::Conjunction) || u.WordIsOneOf(k, kSpanEndWords, false, false);
  }
  // The wide span ends at a span word that is a conjunction; the comma is a
  // word without a class here and ends it too.
  bool WideEnd(int k) const {
    return u.WordIsOneOf(k, kSpanEndWords, false, false) &&
           (u.WordClassIs(k, word_class::Conjunction) || u.WordIs(k, ",", false, false));
  }
  // The walks for "może" end at a conjunction, a stop word or a finite verb.
  bool MozeEnd(int k) const {
    return u.WordClassIs(k, word_class::Conjunction) || u.WordIsOneOf(k, kClauseWalkStops, false, false) ||
           Finite(k);
  }
  bool Infinitive(int k) const { return u.WordCodeIs(k, kInfinitiveCode); }
  bool Nominative(int k, char letter) const { return u.IsValidWord(k) && MeaningsHaveCase(*u.Word(k), letter); }
  bool NominativeNotAfterPreposition(int k) const {
    return Nominative(k, '1') && !u.WordClassIs(k - 1, word_class::Preposition);
  }
  // The auxiliary index of a finite verb's text (-1 for a plain verb).
  int Auxiliary(int k) const { return AuxiliaryIndex(u.Word(k)->Text, u.SourceLanguage); }
};

// The answers of the clause tests for word i, by walking the spans.
class ClauseFacts {
 public:
  ClauseFacts(const TWypowiedzeniePl& u, int i) : t_{u}, u_(u), i_(i) {}
  virtual ~ClauseFacts() = default;

  // The spans: first and last word.
  virtual void NarrowSpan(int& first, int& last) const {
    Span([this](int k) { return t_.NarrowEnd(k); }, first, last);
  }
  virtual void WideSpan(int& first, int& last) const {
    Span([this](int k) { return t_.WideEnd(k); }, first, last);
  }
  // The walks of "może" from the word before and after i: where each
  // stopped (-1 or the word count when it left the utterance) and whether a
  // word it passed is an infinitive.
  virtual void MozeWalks(int& left, int& right, bool& infinitive) const {
    infinitive = false;
    left = i_ - 1;
    for (; left >= 0 && !t_.MozeEnd(left); --left) infinitive = infinitive || t_.Infinitive(left);
    right = i_ + 1;
    for (; right < u_.WordCount() && !t_.MozeEnd(right); ++right) infinitive = infinitive || t_.Infinitive(right);
  }
  // The narrow span holds a finite verb other than i that is neither an
  // auxiliary for the verb code nor a verb form that i is an auxiliary for.
  virtual bool NarrowSpanHasOtherVerb(int verbCode) const {
    int first = 0, last = 0;
    NarrowSpan(first, last);
    const TBedeRec* own = AuxiliaryRecord(u_.Word(i_)->Text, u_.SourceLanguage);
    for (int k = first; k <= last; ++k) {
      if (k == i_ || !t_.Finite(k)) continue;
      if (Admits(AuxiliaryRecord(u_.Word(k)->Text, u_.SourceLanguage), verbCode)) continue;
      if (Admits(own, u_.Word(k)->GrammarCode)) continue;
      return true;
    }
    return false;
  }
  // The first word of the span first..last other than i with a finite verb
  // code; -1 when none.
  virtual int FirstOtherVerb(int first, int last) const {
    for (int k = first; k <= last; ++k)
      if (k != i_ && t_.Finite(k)) return k;
    return -1;
  }
  // From `from` down to `first`, the first word with a meaning of the case
  // letter; -1 when none.
  virtual int CaseAtOrBefore(int from, int first, char letter) const {
    for (int k = from; k >= first; --k)
      if (t_.Nominative(k, letter)) return k;
    return -1;
  }
  // A word between i and `to` (both outside) not after a preposition has a
  // meaning of case "1".
  virtual bool NominativeAfterUpTo(int to) const {
    for (int k = i_ + 1; k < to; ++k)
      if (t_.NominativeNotAfterPreposition(k)) return true;
    return false;
  }

 protected:
  // The words around i up to the nearest ends on either side.
  template <class End>
  void Span(End end, int& first, int& last) const {
    for (first = i_ - 1; first >= 0 && !end(first);) --first;
    ++first;
    for (last = i_ + 1; last < u_.WordCount() && !end(last);) ++last;
    --last;
  }

  ClauseWordTests t_;
  const TWypowiedzeniePl& u_;
  int i_;
};

}  // namespace

// The clause index of step 4: the words after the one being settled are as
// the look-up left them, those before it as they were settled; so the
// answers for the words after it come from tables of the next word of each
// kind, made once, and those for the words before it from what a walk over
// them, extended at each call, gathered.
class TWypowiedzeniePl::ClauseIndex {
 public:
  explicit ClauseIndex(const TWypowiedzeniePl& u) : t_{u}, n_(u.WordCount()) {
    const auto table = [this](auto test) {
      std::vector<int> next(static_cast<std::size_t>(n_) + 1, n_);
      for (int k = n_ - 1; k >= 0; --k) next[At(k)] = test(k) ? k : next[At(k + 1)];
      return next;
    };
    nextNarrowEnd_ = table([this](int k) { return t_.NarrowEnd(k); });
    nextWideEnd_ = table([this](int k) { return t_.WideEnd(k); });
    nextMozeEnd_ = table([this](int k) { return t_.MozeEnd(k); });
    nextInfinitive_ = table([this](int k) { return t_.Infinitive(k); });
    nextFinite_ = table([this](int k) { return t_.Finite(k); });
    nextPlainFinite_ = table([this](int k) { return t_.Finite(k) && t_.Auxiliary(k) < 0; });
    for (int r = 0; r < 6; ++r)
      nextAuxiliary_[At(r)] = table([this, r](int k) { return t_.Finite(k) && t_.Auxiliary(k) == r; });
    nextNominativeFree_ = table([this](int k) { return t_.NominativeNotAfterPreposition(k); });
    // The case letters of the meanings do not change while words are settled.
    for (const char letter : {'1', 'A'}) {
      std::vector<int>& previous = previousCase_[letter == '1' ? 0 : 1];
      previous.assign(static_cast<std::size_t>(n_), -1);
      for (int k = 0; k < n_; ++k)
        previous[At(k)] = t_.Nominative(k, letter) ? k : k > 0 ? previous[At(k - 1)] : -1;
    }
  }

  int WordCount() const { return n_; }

  // Takes in the words before i as they are now.
  void AdvanceTo(int i) {
    for (; walked_ < i; ++walked_) {
      const int k = walked_;
      if (t_.NarrowEnd(k)) {
        lastNarrowEnd_ = k;
        plainVerbs_ = 0;
        auxiliaries_ = 0;
      } else if (t_.Finite(k)) {
        const int r = t_.Auxiliary(k);
        if (r < 0) ++plainVerbs_;
        else auxiliaries_ |= 1U << r;
      }
      if (t_.WideEnd(k)) {
        lastWideEnd_ = k;
        firstVerbInWide_ = -1;
      } else if (t_.Finite(k) && firstVerbInWide_ < 0) {
        firstVerbInWide_ = k;
      }
      if (t_.MozeEnd(k)) lastMozeEnd_ = k;
      if (t_.Infinitive(k)) lastInfinitive_ = k;
    }
  }

  // The answers for word i once the index has taken in the words before it.
  class Facts : public ClauseFacts {
   public:
    Facts(const TWypowiedzeniePl& u, int i, const ClauseIndex& x) : ClauseFacts(u, i), x_(x) {}

    void NarrowSpan(int& first, int& last) const override {
      first = x_.lastNarrowEnd_ + 1;
      last = x_.Next(x_.nextNarrowEnd_, i_ + 1) - 1;
    }
    void WideSpan(int& first, int& last) const override {
      first = x_.lastWideEnd_ + 1;
      last = x_.Next(x_.nextWideEnd_, i_ + 1) - 1;
    }
    void MozeWalks(int& left, int& right, bool& infinitive) const override {
      left = x_.lastMozeEnd_;
      right = x_.Next(x_.nextMozeEnd_, i_ + 1);
      infinitive = x_.lastInfinitive_ > left || x_.Next(x_.nextInfinitive_, i_ + 1) < right;
    }
    bool NarrowSpanHasOtherVerb(int verbCode) const override {
      // A word that is an auxiliary itself may be one for any verb: walked.
      if (AuxiliaryRecord(u_.Word(i_)->Text, u_.SourceLanguage) != nullptr)
        return ClauseFacts::NarrowSpanHasOtherVerb(verbCode);
      int first = 0, last = 0;
      NarrowSpan(first, last);
      if (x_.plainVerbs_ > 0 || x_.Next(x_.nextPlainFinite_, i_ + 1) <= last) return true;
      const std::size_t language = u_.SourceLanguage == kLangRussian ? 6 : 0;
      for (int r = 0; r < 6; ++r) {
        if (Admits(&kBedeRecords[language + static_cast<std::size_t>(r)], verbCode)) continue;
        if ((x_.auxiliaries_ & (1U << r)) != 0 || x_.Next(x_.nextAuxiliary_[At(r)], i_ + 1) <= last) return true;
      }
      return false;
    }
    int FirstOtherVerb(int first, int last) const override {
      if (x_.firstVerbInWide_ >= first) return x_.firstVerbInWide_;
      const int k = x_.Next(x_.nextFinite_, std::max(first, i_ + 1));
      return k <= last ? k : -1;
    }
    int CaseAtOrBefore(int from, int first, char letter) const override {
      if (from < 0 || from >= x_.n_) return ClauseFacts::CaseAtOrBefore(from, first, letter);
      const int k = x_.previousCase_[letter == '1' ? 0 : 1][At(from)];
      return k >= first ? k : -1;
    }
    bool NominativeAfterUpTo(int to) const override { return x_.Next(x_.nextNominativeFree_, i_ + 1) < to; }

   private:
    const ClauseIndex& x_;
  };

 private:
  static std::size_t At(int k) { return static_cast<std::size_t>(k); }
  int Next(const std::vector<int>& table, int from) const { return from >= n_ ? n_ : table[At(from)]; }

  ClauseWordTests t_;
  int n_;
  std::vector<int> nextNarrowEnd_, nextWideEnd_, nextMozeEnd_, nextInfinitive_, nextFinite_, nextPlainFinite_,
      nextNominativeFree_;
  std::array<std::vector<int>, 6> nextAuxiliary_;
  std::array<std::vector<int>, 2> previousCase_;
  // What the walk over the words before the one being settled gathered.
  int walked_ = 0;
  int lastNarrowEnd_ = -1, lastWideEnd_ = -1, lastMozeEnd_ = -1, lastInfinitive_ = -1;
  int plainVerbs_ = 0;           // plain finite verbs since the last narrow-span end
  unsigned auxiliaries_ = 0;     // the auxiliaries since then, one bit each
  int firstVerbInWide_ = -1;     // the first finite verb since the last wide-span end
};

// --- The passes ---

void TWypowiedzeniePl::ResolveWordMeaningInOrder(int i) {
  // A call that does not come after the previous one begins a new run.
  if (clauseIndex_ == nullptr || i <= clauseIndexLast_ || clauseIndex_->WordCount() != WordCount())
    clauseIndex_ = std::make_shared<ClauseIndex>(*this);
  clauseIndexLast_ = i;
  clauseIndex_->AdvanceTo(i);
  clauseIndexActive_ = true;
  ResolveWordMeaning(i);
  clauseIndexActive_ = false;
}

void TWypowiedzeniePl::ResolveWordMeaning(int i) {
  if (!IsValidWord(i)) return;
  TWypSlowoPl& w = *Word(i);
  if (w.HasFeature(feature::Number)) return;
  if (w.Meanings.Count() > 1) {
    ChooseMeaningInContext(i);
    return;
  }
  if (w.Meanings.Count() == 1) {
    w.ChooseMeaning(0, false);
    return;
  }
  // Without meanings the word takes its text again; the marks of a split
  // token's parts stay, which group building reads.
  FeatureSet parts;
  for (int n : {feature::SplitPart, feature::FirstSplitPart, feature::LastSplitPart})
    if (w.HasFeature(n)) parts.Include(n);
  w.ChooseMeaning(-1, false);
  w.IncludeFeatures(parts);
}

std::string TWypowiedzeniePl::CasesOfModifierMeaning(int i, int selector) const {
  if (!IsValidWord(i)) return {};
  const TZnaczenia& meanings = Word(i)->Meanings;
  for (int k = 0; k < meanings.Count(); ++k) {
    const TZnaczenie& m = meanings.GetItem(k);
    if (HasCode(NumeralCodes, m.GrammarCode) || HasCode(AdjectiveCodes, m.GrammarCode) ||
        HasCode(ParticipleCodes, m.GrammarCode))
      return m.GenderCases.GetCases(static_cast<std::uint8_t>(selector));
  }
  return {};
}

void TWypowiedzeniePl::ChooseMeaningInContext(int i) {
  if (!IsValidWord(i)) return;
  TWypSlowoPl& w = *Word(i);
  TZnaczenia& meanings = w.Meanings;
  const int a = i - 1, b = i + 1, f = i - 2;
  const bool afterPreposition = WordClassIs(a, word_class::Preposition);
  const auto facts = [&]() -> std::unique_ptr<ClauseFacts> {
    if (clauseIndexActive_ && clauseIndex_ != nullptr)
      return std::make_unique<ClauseIndex::Facts>(*this, i, *clauseIndex_);
    return std::make_unique<ClauseFacts>(*this, i);
  };
  const auto isFinite = [&](int k) { return HasCode(FiniteVerbCodes, meanings.GetItem(k).GrammarCode); };
  const auto isNominal = [&](int k) {
    const int code = meanings.GetItem(k).GrammarCode;
    return HasCode(ParticipleCodes, code) || HasCode(NumeralCodesStrict, code) || HasCode(AdjectiveCodes, code) ||
           HasCode(kNounOrVerbalNounCodes, code);
  };
  const auto mark = [&](int k) -> int& { return meanings.GetItem(k).PriorityMark; };
  const auto raised = [&](int k) { return k >= 0 && meanings.GetItem(k).HasRaisedPriority(); };
  // The raised meanings the test selects drop to the normal mark.
  const auto normalise = [&](auto test) {
    for (int k = 0; k < meanings.Count(); ++k)
      if (test(k) && raised(k)) mark(k) = kNormalPriority;
  };

  // 1. Pinned by their own pass.
  if (WordIsOneOf(i, "<należy><je>"_w, false, false)) return;

  // 2. "może": the adverb or the verb.
  if (WordIs(i, "może"_w, false, false) || (SourceLanguage == kLangRussian && WordIsOneOf(i, kRussianMozet, false, false))) {
    const auto adverb = [&] {
      w.ChooseMeaningOfClass(word_class::Adverb);
      w.SetPriorityOfClasses(ClassBit(word_class::Verb), kNormalPriority, false);
    };
    if (afterPreposition) {
      adverb();
      return;
    }
    int left = 0, right = 0;
    bool infinitive = false;
    facts()->MozeWalks(left, right, infinitive);
    const ClauseWordTests t{*this};
    if ((left >= 0 && t.Finite(left)) || (right < WordCount() && t.Finite(right))) {
      adverb();
      return;
    }
    if (!WordIs(i, "może"_w, false, false)) return;
    if (infinitive || WordIsOneOf(a, "<nie><też nie>"_w, false, false)) {
      w.ChooseMeaningOfClass(word_class::Verb);
      w.SetPriorityOfClasses(ClassBit(word_class::Adverb), kNormalPriority, false);
      return;
    }
    w.SetPriorityOfClasses(ClassBit(word_class::Adverb) | ClassBit(word_class::Verb), kPreferredMark, true);
    w.ChooseMeaningOfClass(word_class::Adverb);
    w.TenseCode = 1;
    w.TargetPersonNumberCode = 3;
    return;
  }

  // 3. The candidates.
  int verb = -1, nominal = -1, noun = -1, raisedOther = -1;
  if (w.GrammarCode == 77 || w.GrammarCode == 78) {
    verb = nominal = 0;
  } else {
    // A held candidate gives way to a later one that is better marked.
    const auto better = [&](int held, int later) {
      const TZnaczenie& h = meanings.GetItem(held);
      const TZnaczenie& l = meanings.GetItem(later);
      return (h.HasLoweredPriority() && !l.HasLoweredPriority()) || (!h.HasRaisedPriority() && l.HasRaisedPriority());
    };
    for (int k = 0; k < meanings.Count(); ++k) {
      if (k > 0 && HasNoPriority(mark(k))) continue;
      if (isFinite(k)) {
        if (verb < 0 || better(verb, k)) verb = k;
      } else if (isNominal(k)) {
        if (nominal < 0 || better(nominal, k)) nominal = k;
        if (noun < 0 && HasCode(kNounOrVerbalNounCodes, meanings.GetItem(k).GrammarCode)) noun = k;
      } else if (raisedOther < 0 && raised(k)) {
        raisedOther = k;
      }
    }
  }
  const auto verbWins = [&] {
    if (raised(nominal)) mark(nominal) = kNormalPriority;
    w.ChooseMeaning(verb, false);
  };
  const auto nominalWinsByPlace = [&] {
    normalise([&](int k) { return isFinite(k); });
    mark(nominal) = kPreferredMark;
    w.ChooseMeaning(nominal, false);
  };

  // 4. A verb and a nominal reading, and no raised other one (or both raised).
  if (verb >= 0 && nominal >= 0 && (raisedOther < 0 || (raised(verb) && raised(nominal)))) {
    const TZnaczenie& n = meanings.GetItem(nominal);
    const std::uint8_t gender = SelectorOf(n.Form.Gender);
    // 4.1, 4.2. After a preposition, and after a preposition and a modifier
    // that agrees with the noun in a case the preposition governs.
    if (i > 0 && afterPreposition) {
      nominalWinsByPlace();
      return;
    }
    if (i > 1 && (WordCodeIn(a, AdjectiveCodes) || WordCodeIn(a, ParticipleCodes)) &&
        WordClassIs(f, word_class::Preposition) && HasCode(kNounOrVerbalNounCodes, n.GrammarCode) &&
        !CommonChars(CommonChars(CasesOfModifierMeaning(a, gender), n.CaseNumberCodes), Word(f)->FirstEntryRemark())
             .empty()) {
      nominalWinsByPlace();
      return;
    }
    const std::unique_ptr<ClauseFacts> spans = facts();
    // 4.3. Another verb in the clause.
    if (spans->NarrowSpanHasOtherVerb(meanings.GetItem(verb).GrammarCode)) {
      if (mark(verb) == mark(nominal)) {
        mark(verb) = kNormalPriority;
        w.ChooseMeaning(nominal, false);
      } else {
        w.ChooseMeaning(mark(verb) > mark(nominal) ? verb : nominal, false);
      }
      return;
    }
    // 4.4. A reflexive "się" beside the word, past object pronouns.
    {
      const auto skip = [&](int k, int step) {
        while (WordIsOneOf(k, kObjectPronouns, false, false)) k += step;
        return k;
      };
      int sie = skip(a, -1);
      if (!WordIs(sie, "się"_w, false, false)) sie = skip(b, 1);
      if (WordIs(sie, "się"_w, false, false)) {
        const TZnaczenia& before = Word(sie - 1)->Meanings;
        if (before.IndexOfCodeFrom(kActiveParticipleOrVerbalNoun, 0) < 0) {
          const int away = sie < i ? -1 : 1;
          const int r = skip(sie + away, away);
          if (!WordCodeIn(r, FiniteVerbCodes) ||
              (r > i && WordCodeIs(r, kInfinitiveCode) && WordIs(i, "stara", false, false))) {
            verbWins();
            return;
          }
        }
      }
    }
    // 4.5. After a negation that follows no preposition.
    if (WordIsOneOf(a, "<nie><też nie>"_w, false, false) && !WordClassIs(f, word_class::Preposition)) {
      verbWins();
      return;
    }
    // 4.6. The subject of the clause decides.
    raisedOther = -1;
    if (!(raised(verb) && raised(nominal)))
      for (int k = 0; k < meanings.Count() && raisedOther < 0; ++k)
        if (raised(k)) raisedOther = k;
    if (WordIsOneOf(i, "<były><była><byli>"_w, false, false)) {
      w.ChooseMeaning(verb, false);
      return;
    }
    const TZnaczenie& v = meanings.GetItem(verb);
    if (raisedOther < 0 && HasCode(kPastOrCompoundVerbCodes, v.GrammarCode) &&
        HasCode(kPassiveParticipleFormCodes, n.GrammarCode)) {
      w.ChooseMeaning(verb, false);
      return;
    }
    int winner = -1;
    const int person = v.Form.PersonNumberCode;
    if (person == 3 || person == 6) {
      int first = 0, last = 0;
      spans->WideSpan(first, last);
      const auto subjectBefore = [&](char letter) {
        const int start = WordIs(a, "ani", false, false) ? a - 1 : a;
        if (start < first) return -1;
        return spans->CaseAtOrBefore(std::max(SkipNieAndAdverbs(start, true), first), first, letter);
      };
      if (person == 3) {
        std::string cases = CasesOfModifierMeaning(b, gender);
        // "który" opens a relative clause: it is no attribute of the word
        // after it (the noun groups never take it as one either).
        if (cases.empty() && !LemmaIs(a, "który"_w)) cases = CasesOfModifierMeaning(a, gender);
        if (HaveCommonChar(cases, n.CaseNumberCodes)) {
          winner = nominal;
        } else if (subjectBefore('1') >= 0) {
          winner = verb;
          const int other = spans->FirstOtherVerb(first, last);
          if (other >= 0) {
            bool samePerson = false;
            for (int k = 0; k < Word(other)->Meanings.Count() && !samePerson; ++k) {
              const TZnaczenie& m = Word(other)->Meanings.GetItem(k);
              samePerson = HasCode(FiniteVerbCodes, m.GrammarCode) && m.Form.PersonNumberCode == person;
            }
            if (samePerson) winner = other > i && spans->NominativeAfterUpTo(other) ? verb : nominal;
          }
        }
      } else if (subjectBefore('A') >= 0) {
        winner = spans->FirstOtherVerb(first, last) >= 0 ? nominal : verb;
      }
    }
    if (winner < 0 && nominal == noun && (WordCodeIn(a, AdjectiveCodes) || WordCodeIn(a, ParticipleCodes))) {
      const TZnaczenia& modifier = Word(a)->Meanings;
      int agreeing = -1;
      for (int k = 0; k < modifier.Count() && agreeing < 0; ++k)
        if (!modifier.GetItem(k).GenderCases.CommonCases(n.GenderCases).empty()) agreeing = k;
      if (agreeing >= 0) {
        // Unless the modifier belongs to a noun before it.
        bool belongsBefore = false;
        if (WordCodeIn(f, kNounOrVerbalNounCodes) && !WordClassIs(f, word_class::Pronoun)) {
          const TZnaczenia& head = Word(f)->Meanings;
          for (int k = 0; k < head.Count() && !belongsBefore; ++k)
            for (int m = 0; m < modifier.Count() && !belongsBefore; ++m)
              belongsBefore = !head.GetItem(k).GenderCases.CommonCases(modifier.GetItem(m).GenderCases).empty();
        }
        if (!belongsBefore) winner = nominal;
      }
    }
    if (winner < 0) winner = 0;
    mark(winner) = kPreferredMark;
    w.ChooseMeaning(winner, false);
    return;
  }

  // 5. A raised other reading beside both kinds.
  if (verb >= 0 && nominal >= 0) {
    w.ChooseMeaning(raised(nominal) ? nominal : raised(verb) ? verb : std::max(raisedOther, 0), false);
    return;
  }

  // 6. One kind of reading or none.
  if (verb >= 0 && WordIsOneOf(i, "<należy><należało><należałoby>"_w, false, false)) {
    w.ChooseMeaning(verb, false);
    return;
  }
  if (nominal >= 0 && WordIs(i, "razem", false, false) &&
      (WordCodeIn(a, AdjectiveCodes) || WordCodeIn(a, ParticipleCodes)) &&
      !Word(a)->Meanings.GetItem(0).GenderCases.CommonCases(meanings.GetItem(nominal).GenderCases).empty()) {
    w.ChooseMeaning(nominal, false);
    return;
  }
  // A raised reading of another kind, unless the one candidate is marked
  // above it (a pronoun form the references rank above a word without
  // inflection spelt as it is: "mu").
  const int candidate = verb >= 0 ? verb : nominal;
  if (raisedOther >= 0 && (candidate < 0 || mark(candidate) <= mark(raisedOther))) {
    w.ChooseMeaning(raisedOther, false);
    return;
  }
  const CharSet top = meanings.CodesByPriority(false, true);
  const auto chooseCode = [&](const CharSet& code) { w.ChooseMeaning(meanings.IndexOfCodeFrom(code, 0), false); };
  if (top == CodesOf({{168, 168}, {247, 247}})) {
    chooseCode(kCode247);
  } else if (top == CodesOf({{168, 168}, {224, 224}})) {
    chooseCode(kCode224);
  } else if (top == CodesOf({{161, 161}, {168, 168}})) {
    chooseCode(kCode161);
  } else if (top == CodesOf({{141, 141}, {215, 215}})) {
    // The adjective when it agrees with the noun beside it.
    const auto nounWithMeanings = [&](int k) {
      return WordClassIs(k, word_class::Noun) && Word(k)->Meanings.Count() > 0;
    };
    const int nounWord = nounWithMeanings(a) ? a : nounWithMeanings(b) ? b : -1;
    if (nounWord >= 0) {
      const TZnaczenie& head = Word(nounWord)->Meanings.GetItem(0);
      if (HaveCommonChar(CasesOfModifierMeaning(i, SelectorOf(head.Form.Gender)), head.CaseNumberCodes))
        chooseCode(kCode141);
    }
  } else {
    w.ChooseMeaning(0, false);
  }
}

}  // namespace vrk
