/*
 * Holds an utterance as words, the text before and after each word, and groups, and keeps the
 * three consistent through each edit. A word and its spacing share one index, while a group knows
 * its words by a span and the words point back at it. AddWord builds the list from tokens and
 * AddGroup lays groups over it. The moving methods settle quotes, clause start and spans by the
 * old indices, shift the words, and then restore the edges of the sentence. An index out of range
 * yields a placeholder instead of null.
 */
#include "engine/sentence/word_list.h"

#include <algorithm>
#include <iterator>
#include <string>

#include "engine/dictionaries/dictionary_sets.h"
#include "engine/dictionaries/small_dictionaries.h"
#include "engine/foundations/character_tests.h"
#include "engine/foundations/engine_text.h"
#include "engine/sentence/utterance_base.h"
#include "engine/sentence/word_base.h"
#include "engine/sentence/word_group.h"
#include "engine/sentence/word_vocabulary.h"

namespace vrk {

namespace {

// The straight quote passes both tests, so KeepQuotesInPlace also looks at the other side of the
// block before it treats a mark as unpaired.
bool IsOpeningQuote(char c) { return c == '"' || Byte(c) == 132 || Byte(c) == 147; }
bool IsClosingQuote(char c) { return c == '"' || Byte(c) == 148; }
bool EndsWithOpeningQuote(const std::string& s) { return !s.empty() && IsOpeningQuote(s.back()); }
bool BeginsWithClosingQuote(const std::string& s) { return !s.empty() && IsClosingQuote(s.front()); }
bool HasBlank(const std::string& s) { return s.find(' ') != std::string::npos; }

}  // namespace

TCustomWypSlowa::TCustomWypSlowa(TCustomWypowiedzenie& owner)
    : Owner(&owner),
      Dictionaries(owner.Dictionaries),
      SourceLanguage(owner.SourceLanguage),
      TargetLanguage(owner.TargetLanguage) {}

TCustomWypSlowa::TCustomWypSlowa(std::uint8_t sourceLanguage, std::uint8_t targetLanguage,
                                 TPodZestawSlownikow* dictionaries)
    : Dictionaries(dictionaries), SourceLanguage(sourceLanguage), TargetLanguage(targetLanguage) {}

// The words go before the groups they point at.
TCustomWypSlowa::~TCustomWypSlowa() {
  Clear();
  spareWord_.reset();
  noGroup_.reset();
}

// The spare word and the no-group object outlive this, so references to them stay valid.
// CurrentBeforeAfter points into the spacing list and has to be reset with it.
void TCustomWypSlowa::Clear() {
  words_.clear();
  beforeAfter_.clear();
  groups_.clear();
  CurrentBeforeAfter = nullptr;
  LeadingText.clear();
  TrailingText.clear();
  Variants.Clear();
}

// An index outside the list gives the one shared spare word, so neighbours can be probed without a
// range check. The spare word is not renewed between calls, so what is written to it is still
// there at the next miss.
TCustomWypSlowo* TCustomWypSlowa::GetWord(int i) {
  if (!ValidWord(i)) return &SpareWord();
  return words_[static_cast<std::size_t>(i)].get();
}

TCustomWypGrupa* TCustomWypSlowa::GetGroup(int i) {
  if (!InRange(i, 0, GroupCount() - 1)) return &NoGroup();
  return groups_[static_cast<std::size_t>(i)].get();
}

int TCustomWypSlowa::IndexOfWord(const TCustomWypSlowo* word) const {
  for (std::size_t i = 0; i < words_.size(); ++i)
    if (words_[i].get() == word) return static_cast<int>(i);
  return -1;
}

int TCustomWypSlowa::IndexOfGroup(const TCustomWypGrupa* group) const {
  for (std::size_t i = 0; i < groups_.size(); ++i)
    if (groups_[i].get() == group) return static_cast<int>(i);
  return -1;
}

// The words point only at the list's groups and at the no-group object.
bool TCustomWypSlowa::IsRealGroup(const TCustomWypGrupa* group) const {
  return group != nullptr && group != noGroup_.get();
}

// A valid index also makes its spacing the current one, while an invalid index leaves the current
// one alone. The spare spacing is emptied on each miss, so nothing written to it earlier comes
// back.
TPrzedPo& TCustomWypSlowa::BeforeAfter(int i) {
  if (!ValidWord(i)) {
    spareBeforeAfter_ = TPrzedPo{};
    return spareBeforeAfter_;
  }
  CurrentBeforeAfter = beforeAfter_[static_cast<std::size_t>(i)].get();
  return *CurrentBeforeAfter;
}

// The spare word is made on first use because NewWord is virtual: called from the base constructor
// it would not reach the derived list. NoGroup waits for the same reason.
TCustomWypSlowo& TCustomWypSlowa::SpareWord() {
  if (!spareWord_) {
    spareWord_ = NewWord();
    spareWord_->SetGroup(&NoGroup());
  }
  return *spareWord_;
}

TCustomWypGrupa& TCustomWypSlowa::NoGroup() {
  if (!noGroup_) {
    noGroup_ = NewGroup();
    noGroup_->GroupClass = group_class::None;
  }
  return *noGroup_;
}

bool TCustomWypSlowa::IsNotTranslated(std::string_view text, bool flaggedOnly) const {
  return Dictionaries != nullptr && Dictionaries->DoNotTranslate != nullptr &&
         Dictionaries->DoNotTranslate->IsNotTranslated(text, flaggedOnly);
}

// Text without a single letter, digit or joiner does not become a word unless it is marked
// verbatim. It is added with its spacing to what follows the last word, or to LeadingText while
// the list is empty, and the result is null. With a last word whose After is empty, a token "!"
// followed by a blank turns that After into "! ".
TCustomWypSlowo* TCustomWypSlowa::AddWord(std::string_view text, std::string_view before, std::string_view after,
                                          std::u16string_view wideText, bool sourceCapital, int sourceStart,
                                          int sourceEnd, const FeatureSet& features) {
  const bool verbatim = features.Has(feature::VerbatimToken);
  if (!verbatim) {
    bool isWord = false;
    for (char c : text) isWord = isWord || IsLetterDigitOrJoiner(c, SourceLanguage);
    if (!isWord) {
      std::string& target = words_.empty() ? LeadingText : beforeAfter_.back()->After;
      target += before;
      target += text;
      target += after;
      return nullptr;
    }
  }
  words_.push_back(NewWord());
  TCustomWypSlowo* word = words_.back().get();
  word->OnChange = OnWordChanged;
  beforeAfter_.push_back(std::make_unique<TPrzedPo>(TPrzedPo{std::string(before), std::string(after)}));
  word->SourceCapital = sourceCapital ? 1 : 0;
  word->SourceStart = sourceStart;
  word->SourceEnd = sourceEnd;
  // A new word points at the no-group object and not at null, so code that follows the pointer
  // finds a group of class None.
  word->SetGroup(&NoGroup());
  word->IncludeFeatures(features);
  // Text ahead of the first word belongs to the utterance, so it moves to LeadingText and the word
  // starts with an empty Before.
  if (words_.size() == 1) {
    word->IncludeFeature(feature::ClauseStart);
    LeadingText += beforeAfter_.front()->Before;
    beforeAfter_.front()->Before.clear();
  }
  word->WideText = std::u16string(wideText);
  const FeatureSet kept{feature::TextSet, feature::KeptVerbatim, feature::NotTranslated};
  if (verbatim || IsNotTranslated(text, false)) {
    word->IncludeFeatures(kept);
    word->SetWorkText(text);
    return word;
  }
  word->ChangeText(text);
  // The classification sets the text anew, which clears the clause start.
  if (word == words_.front().get()) word->IncludeFeature(feature::ClauseStart);
  // The base form is known only after ChangeText, hence this second look-up. It asks for flagged
  // entries only, and a hit drops the meanings already collected.
  if (word->BaseForm != word->Text && IsNotTranslated(word->BaseForm, true)) {
    word->IncludeFeatures(kept);
    word->Meanings.Clear();
  }
  return word;
}

bool TCustomWypSlowa::InsertWord(int i, std::string_view text, bool joinGroupStartingHere,
                                 bool joinGroupEndingBefore) {
  if (!InRange(i, 0, WordCount())) return false;
  const auto at = static_cast<std::ptrdiff_t>(i);
  words_.insert(words_.begin() + at, NewWord());
  beforeAfter_.insert(beforeAfter_.begin() + at, std::make_unique<TPrzedPo>());
  TCustomWypSlowo& word = WordAt(i);
  word.OnChange = OnWordChanged;
  word.SourceStart = 0;
  word.SourceEnd = 0;
  word.SetGroup(&NoGroup());
  word.ChangeText(text);

  // Spacing: a blank on the side that lacks one.
  if (i > 0) {
    // The blank goes where the old neighbours had none. If the previous word already ends in a
    // blank, the new word needs one behind it; otherwise it needs one in front.
    if (!SpacingAt(i - 1).After.ends_with(' '))
      SpacingAt(i).Before = " ";
    else
      SpacingAt(i).After = " ";
  } else {
    if (WordCount() > 1) {
      word.SourceCapital = WordAt(1).SourceCapital;
      WordAt(1).SourceCapital = 0;
    }
    SpacingAt(i).After = " ";
  }

  // Groups: spans after i shift; an insertion inside a group joins it.
  for (auto& group : groups_) {
    // Example with a group on words 2..3: inserting at 2 gives 2..4 if the word joins and 3..4 if
    // not, inserting at 3 gives 2..4, and inserting at 4 extends the group only when
    // joinGroupEndingBefore is set. First is corrected before Last is tested, because the
    // membership test below compares i with the shifted First.
    if (group->First < 0) continue;
    if (i == group->First) {
      if (joinGroupStartingHere)
        word.SetGroup(group.get());
      else
        ++group->First;
    } else if (i < group->First) {
      ++group->First;
    }
    if (i == group->Last + 1) {
      if (joinGroupEndingBefore) {
        word.SetGroup(group.get());
        ++group->Last;
      }
    } else if (group->Last >= i) {
      if (i >= group->First) word.SetGroup(group.get());
      ++group->Last;
    }
  }
  return true;
}

// Called before the block a..b moves to c, while the old indices still hold. An opening quote on a
// block moving right, or a closing quote on a block moving left, stays behind on a neighbouring
// word if its partner is not on the block; otherwise the quotation would shrink or grow with the
// move. A quoted word that carries both marks takes them along. When the block is the whole
// utterance there is no neighbour to take the mark, so nothing happens.
void TCustomWypSlowa::KeepQuotesInPlace(int a, int b, int c) {
  if (!ValidWord(a) || !ValidWord(b)) return;
  const bool whole = a == 0 && b == WordCount() - 1;
  std::string& beforeA = SpacingAt(a).Before;
  if (EndsWithOpeningQuote(beforeA) && !BeginsWithClosingQuote(SpacingAt(a).After) &&
      !BeginsWithClosingQuote(SpacingAt(b).After) && b < c) {
    if (whole) return;
    const char mark = beforeA.back();
    beforeA.pop_back();
    if (a == 0)
      SpacingAt(b + 1).Before.insert(0, 1, mark);
    else
      SpacingAt(a - 1).After += mark;
    return;
  }
  std::string& afterB = SpacingAt(b).After;
  if (BeginsWithClosingQuote(afterB) && !EndsWithOpeningQuote(SpacingAt(b).Before) && !EndsWithOpeningQuote(beforeA) &&
      c < a && !whole) {
    const char mark = afterB.front();
    afterB.erase(0, 1);
    if (b == WordCount() - 1)
      SpacingAt(a - 1).After += mark;
    else
      SpacingAt(b + 1).Before.insert(0, 1, mark);
  }
}

// The target is given in indices from before the move and means "in front of the word now at to".
// With from 1, count 2 and to 5, the removal leaves the target at 3, so A B C D E F becomes A D E
// B C F. The caller must pass an existing block and a target that is not inside it; features and
// group spans are left to the caller too.
void TCustomWypSlowa::MoveBlock(int from, int count, int to) {
  const auto f = static_cast<std::ptrdiff_t>(from);
  const auto n = static_cast<std::ptrdiff_t>(count);
  std::vector<std::unique_ptr<TCustomWypSlowo>> words(std::make_move_iterator(words_.begin() + f),
                                                      std::make_move_iterator(words_.begin() + f + n));
  std::vector<std::unique_ptr<TPrzedPo>> spacing(std::make_move_iterator(beforeAfter_.begin() + f),
                                                 std::make_move_iterator(beforeAfter_.begin() + f + n));
  words_.erase(words_.begin() + f, words_.begin() + f + n);
  beforeAfter_.erase(beforeAfter_.begin() + f, beforeAfter_.begin() + f + n);
  const auto target = static_cast<std::ptrdiff_t>(to > from ? to - count : to);
  words_.insert(words_.begin() + target, std::make_move_iterator(words.begin()), std::make_move_iterator(words.end()));
  beforeAfter_.insert(beforeAfter_.begin() + target, std::make_move_iterator(spacing.begin()),
                      std::make_move_iterator(spacing.end()));
}

// The words' pointers decide here and the spans follow. Only the first unbroken run counts, and a
// group to which no word points is skipped with its span unchanged.
void TCustomWypSlowa::RecomputeGroupSpans() {
  for (auto& group : groups_) {
    int first = -1;
    for (int k = 0; k < WordCount(); ++k)
      if (WordAt(k).GetGroup() == group.get()) {
        first = k;
        break;
      }
    if (first < 0) continue;
    int last = first;
    while (last + 1 < WordCount() && WordAt(last + 1).GetGroup() == group.get()) ++last;
    group->First = first;
    group->Last = last;
  }
}

// Moves word i in front of the word now at j, so j equal to i or i + 1 changes nothing and j equal
// to WordCount() means the end.
void TCustomWypSlowa::MoveWord(int i, int j) {
  if (j == i || j == i + 1 || !ValidWord(i) || !InRange(j, 0, WordCount())) return;

  // The clause start stays at its place in the sentence.
  if (i < j && WordAt(i).HasFeature(feature::ClauseStart)) {
    WordAt(i).ExcludeFeature(feature::ClauseStart);
    WordAt(i + 1).IncludeFeature(feature::ClauseStart);
  }
  if (j < i && WordAt(j).HasFeature(feature::ClauseStart)) {
    WordAt(j).ExcludeFeature(feature::ClauseStart);
    WordAt(i).IncludeFeature(feature::ClauseStart);
  }

  const TCustomWypGrupa* own = WordAt(i).GetGroup();
  // A group of one word moves as a group, so the word keeps it; a word from a longer group leaves
  // that group below. The clause start has already been handed over, and MoveGroup therefore finds
  // none to hand over again.
  if (IsRealGroup(own) && own->First == own->Last) {
    MoveGroup(i, j);
    return;
  }

  KeepQuotesInPlace(i, i, j);
  // The reference survives MoveBlock, which moves the owning pointers and not the words
  // themselves.
  TCustomWypSlowo& moved = WordAt(i);
  moved.SetGroup(&NoGroup());
  const bool firstChanges = i == 0 || j == 0;
  const bool openedByBlank = SpacingAt(0).Before.starts_with(' ');
  MoveBlock(i, 1, j);
  // After the move, c is where the word stands and g is the word just right of the gap it left.
  // Moving 1 to 4 gives c = 3 and g = 1; moving 4 to 1 gives c = 1 and g = 5. Either may lie at an
  // edge, where seam ignores the missing neighbour.
  const int c = i < j ? j - 1 : j;
  const int g = i < j ? i : i + 1;

  // The sentence capital stays on the first word.
  if (c == 0 && WordCount() > 1) {
    moved.SourceCapital = WordAt(1).SourceCapital;
    WordAt(1).SourceCapital = 0;
  } else if (g == 0) {
    WordAt(0).SourceCapital = moved.SourceCapital;
    moved.SourceCapital = 0;
  }

  // Every seam around the new and the old place keeps a blank, and one
  // only where the two words that meet each bring one.
  const auto seam = [this](int left, int right, bool atRight) {
    if (!ValidWord(left) || !ValidWord(right)) return;
    std::string& after = SpacingAt(left).After;
    std::string& before = SpacingAt(right).Before;
    if (after.ends_with(' ') && before.starts_with(' ')) {
      before.erase(0, 1);
      return;
    }
    if (HasBlank(after + before)) return;
    if (atRight)
      before += ' ';
    else
      after.insert(0, 1, ' ');
  };
  seam(c - 1, c, true);
  seam(c, c + 1, false);
  seam(g - 1, g, true);
  seam(g, g + 1, false);
  // No blank opens the sentence that did not open it before.
  if (firstChanges && !openedByBlank) {
    // If the text holds nothing but blanks, find_first_not_of returns npos and the erase empties
    // it.
    std::string& first = SpacingAt(0).Before;
    first.erase(0, first.find_first_not_of(' '));
  }

  // Moved between two words of one group, the word joins it.
  if (ValidWord(c - 1) && ValidWord(c + 1)) {
    TCustomWypGrupa* left = WordAt(c - 1).GetGroup();
    if (left != nullptr && left == WordAt(c + 1).GetGroup() && left->GroupClass != group_class::None)
      moved.SetGroup(left);
  }
  // This has to follow the last SetGroup, since the spans are read back from the pointers.
  RecomputeGroupSpans();
}

// Any word of the group may be named by i, and the whole span moves in front of the word now at j.
// A word outside any group moves nothing.
void TCustomWypSlowa::MoveGroup(int i, int j) {
  if (!ValidWord(i) || !InRange(j, 0, WordCount())) return;
  TCustomWypGrupa* moved = WordAt(i).GetGroup();
  if (!IsRealGroup(moved) || moved->First < 0) return;
  const int f = moved->First;
  const int l = moved->Last;
  // A place inside the group or at its edges moves nothing.
  if (j >= f && j <= l + 1) return;

  KeepQuotesInPlace(f, l, j);
  // Past the check above, a target right of the group lies beyond l + 1, so word l + 1 exists.
  if (f < j && WordAt(f).HasFeature(feature::ClauseStart)) {
    WordAt(f).ExcludeFeature(feature::ClauseStart);
    WordAt(l + 1).IncludeFeature(feature::ClauseStart);
  }
  if (j < f && WordAt(j).HasFeature(feature::ClauseStart)) {
    WordAt(j).ExcludeFeature(feature::ClauseStart);
    WordAt(f).IncludeFeature(feature::ClauseStart);
  }

  // The utterance's first before text and last after text stay in place.
  const int lastWord = WordCount() - 1;
  const bool keepFirst = f == 0 || j == 0;
  const bool keepLast = l == lastWord || j == WordCount();
  // The saved after text moves to the new last word; the word that had it
  // keeps only the blank it needs before its new neighbour.
  std::string savedBefore, savedAfter;
  // This block must run before the next one. The blank written here may be the Before text that
  // the next block inspects, and reading the old text could produce two blanks or none.
  if (keepFirst) {
    savedBefore = SpacingAt(0).Before;
    SpacingAt(0).Before = " ";
  }
  if (keepLast) {
    savedAfter = SpacingAt(lastWord).After;
    const std::string& next = l == lastWord ? SpacingAt(j).Before : SpacingAt(f).Before;
    SpacingAt(lastWord).After = next.starts_with(' ') ? "" : " ";
  }

  if (j == 0) {
    WordAt(f).SourceCapital = WordAt(0).SourceCapital;
    WordAt(0).SourceCapital = 0;
  } else if (f == 0) {
    WordAt(l + 1).SourceCapital = WordAt(f).SourceCapital;
    WordAt(f).SourceCapital = 0;
  }

  // A group that the target place falls into ends before it.
  for (auto& group : groups_)
    if (group.get() != moved && group->First >= 0 && group->First < j && group->Last >= j) group->SetLast(j - 1);

  // Groups between the old and the new place slide by the length of the moved one. Moving 1..2 to
  // 5 turns a group on 3..4 into 1..2, and the moved group ends up on 3..4.
  const int n = l - f + 1;
  for (auto& group : groups_) {
    if (group.get() == moved || group->First < 0) continue;
    if (f < j && group->First > f && group->First < j) {
      group->First -= n;
      group->Last -= n;
    } else if (j < f && group->First >= j && group->First < f) {
      group->First += n;
      group->Last += n;
    }
  }
  moved->First = f < j ? j - n : j;
  moved->Last = moved->First + n - 1;

  MoveBlock(f, n, j);
  if (keepFirst) SpacingAt(0).Before = savedBefore;
  if (keepLast) SpacingAt(WordCount() - 1).After = savedAfter;

  // The group list stays in order of first words.
  const auto at = std::ranges::find_if(groups_, [moved](const auto& g) { return g.get() == moved; });
  // Ownership is taken out first, as erasing the entry would otherwise destroy the group. AddGroup
  // depends on this order when it looks for its place.
  std::unique_ptr<TCustomWypGrupa> owned = std::move(*at);
  groups_.erase(at);
  auto place = groups_.begin();
  for (auto it = groups_.begin(); it != groups_.end(); ++it)
    if ((*it)->First < owned->First) place = it + 1;
  groups_.insert(place, std::move(owned));
}

bool TCustomWypSlowa::DeleteWord(int i) {
  if (!ValidWord(i)) return false;
  // The loop runs backwards because DeleteGroup removes an entry from the list. A group consisting
  // only of this word goes with it; a group on 2..4 becomes 1..3 when word 1 is deleted and 2..3
  // when word 3 is. DeleteGroup finds its words by index, so all this precedes the erasing.
  for (int g = GroupCount() - 1; g >= 0; --g) {
    TCustomWypGrupa& group = *groups_[static_cast<std::size_t>(g)];
    if (group.First == i && group.Last == i) {
      DeleteGroup(g);
      continue;
    }
    if (group.First < 0) continue;
    if (i < group.First) --group.First;
    if (group.Last >= i) --group.Last;
  }

  // One blank goes with the word; the rest of its spacing stays.
  TPrzedPo& spacing = SpacingAt(i);
  // Example: in "a b, c" the blank before b is dropped and the comma moves in front of the Before
  // text of c, which leaves "a, c". Without a following word the rest goes to the previous one,
  // and without either to LeadingText.
  if (spacing.Before.ends_with(' '))
    spacing.Before.pop_back();
  else if (spacing.After.starts_with(' '))
    spacing.After.erase(0, 1);
  const std::string rest = spacing.Before + spacing.After;
  if (i + 1 < WordCount())
    SpacingAt(i + 1).Before.insert(0, rest);
  else if (i > 0)
    SpacingAt(i - 1).After += rest;
  else
    LeadingText += rest;

  if (WordAt(i).SourceCapital != 0 && i + 1 < WordCount()) WordAt(i + 1).SourceCapital = WordAt(i).SourceCapital;
  // The spacing is about to be destroyed, so a current pointer to it would dangle.
  if (CurrentBeforeAfter == &spacing) CurrentBeforeAfter = nullptr;
  const auto at = static_cast<std::ptrdiff_t>(i);
  words_.erase(words_.begin() + at);
  beforeAfter_.erase(beforeAfter_.begin() + at);
  return true;
}

bool TCustomWypSlowa::DeleteGroup(int g) {
  if (!InRange(g, 0, GroupCount() - 1)) return false;
  TCustomWypGrupa* group = groups_[static_cast<std::size_t>(g)].get();
  // The words stay in the list but must let go of the group before the erase below destroys it.
  // Their head and mark features go too, as they have a meaning only within a group.
  for (int k = std::max(group->First, 0); k <= group->Last && k < WordCount(); ++k) {
    TCustomWypSlowo& word = WordAt(k);
    word.SetGroup(&NoGroup());
    word.ExcludeFeature(feature::GroupHead);
    word.ExcludeFeature(feature::GroupMark);
  }
  groups_.erase(groups_.begin() + static_cast<std::ptrdiff_t>(g));
  return true;
}

// The group starts with word i alone and can be widened with SetLast, which needs the Owner set
// here to reach the words. It is placed ahead of the first group starting at i or later: with
// groups starting at 0, 3 and 6, a new one at 3 gets index 1. The index returned holds only until
// the group list changes.
int TCustomWypSlowa::AddGroup(int i, int groupClass) {
  if (!ValidWord(i)) return -1;
  std::unique_ptr<TCustomWypGrupa> group = NewGroup();
  group->OnChange = [this](TCustomWypGrupa& changed) { GroupChanged(changed); };
  group->First = i;
  group->Last = i;
  group->GroupClass = static_cast<std::uint8_t>(groupClass);
  group->Owner = this;
  WordAt(i).SetGroup(group.get());
  const auto place = std::ranges::find_if(groups_, [i](const auto& g) { return g->First >= i; });
  const auto index = place - groups_.begin();
  groups_.insert(place, std::move(group));
  return static_cast<int>(index);
}

void TCustomWypSlowa::GroupChanged(TCustomWypGrupa& group) {
  // The index is looked up at the time of the event, because adding, moving or deleting groups
  // shifts it.
  if (OnGroupChanged) OnGroupChanged(*this, group.Index(), group.First);
}

void TCustomWypSlowa::CarryInitialCapital() {
  if (words_.empty() || WordAt(0).SourceCapital == 0) return;
  // The capital goes to the first word that has an OutputFlag or prefix words. The search includes
  // word 0, so nothing changes when that word qualifies itself or when no word does.
  for (int k = 0; k < WordCount(); ++k) {
    TCustomWypSlowo& word = WordAt(k);
    if (word.OutputFlag != 0 || !word.PrefixWords.empty()) {
      word.SourceCapital = WordAt(0).SourceCapital;
      return;
    }
  }
}

}  // namespace vrk
