// The word list's spacing repair of the generation: words the analysis hid
// still carry the blanks that surrounded them in the source, and words given
// a comma as prefix keep the blank before it; the repair removes the blank
// that would be doubled and adds one where two written words would touch.
#include <string>
#include <string_view>

#include "engine/foundations/language_table.h"
#include "engine/foundations/string_toolkit.h"
#include "engine/sentence/word_base.h"
#include "engine/sentence/word_list.h"

namespace vrk {
namespace {

bool StartsWithBlank(std::string_view s) { return !s.empty() && s.front() == ' '; }
bool EndsWithBlank(std::string_view s) { return !s.empty() && s.back() == ' '; }
bool BlankAtAnEnd(std::string_view s) { return StartsWithBlank(s) || EndsWithBlank(s); }

constexpr std::string_view kPunctuationWords = "<,><-><..>";
constexpr std::string_view kDashWords = "<-><..>";

}  // namespace

void TCustomWypSlowa::RepairSpacing() {
  for (int i = 0; i < WordCount(); ++i) RepairWordSpacing(i);
  const auto dropBlanks = [](std::string& text) { std::erase(text, ' '); };
  // Hidden words that end the list ("Masz rację" for "You are right"): no
  // blank stays between the last written word and the marks after them,
  // unless one of them has prefix words; the spacing after the last one (up
  // to the next sentence) stays.
  int last = WordCount() - 1;
  bool prefixes = false;
  while (ValidWord(last) && WordAt(last).OutputFlag == 0) prefixes = prefixes || !WordAt(last--).PrefixWords.empty();
  if (ValidWord(last) && last + 1 < WordCount() && !prefixes) {
    std::string& after = SpacingAt(last).After;
    while (EndsWithBlank(after)) after.pop_back();
    for (int k = last + 1; k < WordCount(); ++k) {
      dropBlanks(SpacingAt(k).Before);
      if (k + 1 < WordCount()) dropBlanks(SpacingAt(k).After);
    }
  }

  // Hidden words that open the list: word by word each keeps one blank, so
  // a run of them leaves one before the first written word; it goes too (a
  // prefix the rules gave them keeps its own).
  int first = 0;
  while (ValidWord(first) && WordAt(first).OutputFlag == 0) ++first;
  if (first < 2 || !ValidWord(first)) return;
  for (int k = 0; k < first; ++k) {
    dropBlanks(SpacingAt(k).After);
    if (k > 0) dropBlanks(SpacingAt(k).Before);
  }
  dropBlanks(SpacingAt(first).Before);
}

void TCustomWypSlowa::RepairWordSpacing(int i) {
  if (!ValidWord(i)) return;
  const TCustomWypSlowo& word = WordAt(i);
  // Outside the list the neighbours' spacing is empty and writing into it
  // changes nothing.
  TPrzedPo noneBefore;
  TPrzedPo noneAfter;
  TPrzedPo& previous = ValidWord(i - 1) ? SpacingAt(i - 1) : noneBefore;
  TPrzedPo& here = SpacingAt(i);
  TPrzedPo& next = ValidWord(i + 1) ? SpacingAt(i + 1) : noneAfter;
  const auto written = [this](int k) { return ValidWord(k) && WordAt(k).OutputFlag != 0; };
  const auto textIn = [this](int k, std::string_view list) {
    return ValidWord(k) && IsInAngleList(WordAt(k).Text, list, false, false);
  };

  // A comma among the prefix words (or opening the leading words of the
  // group the word starts) takes the place of the blank before it.
  if (word.PrefixWords.starts_with(',') || (word.PrefixWords.empty() && word.GroupLeadText.starts_with(','))) {
    if (EndsWithBlank(here.Before)) {
      here.Before.pop_back();
    } else if (here.Before.empty() && EndsWithBlank(previous.After)) {
      previous.After.pop_back();
    }
    // On a hidden word the prefix words stand in its place ("chce, żebyśmy
    // zostali" for a silent "us"): the blank that ends them goes when a blank
    // still follows before the next written word.
    if (!written(i) && EndsWithBlank(word.PrefixWords)) {
      std::string following = here.After;
      for (int k = i + 1; ValidWord(k); ++k) {
        following += SpacingAt(k).Before;
        if (written(k) || !WordAt(k).PrefixWords.empty()) break;
        following += SpacingAt(k).After;
      }
      if (following.find(' ') != std::string::npos) WordAt(i).PrefixWords.pop_back();
    }
    return;
  }

  const bool punctuation = textIn(i, kPunctuationWords);
  if (written(i) || punctuation) {
    if (written(i) || textIn(i, kDashWords)) {
      // Polish source words that touch get a blank between them.
      if (SourceLanguage == kLangPolish && written(i - 1) && written(i) && !punctuation && !textIn(i - 1, kDashWords) &&
          previous.After.empty() && here.Before.empty())
        previous.After = " ";
    } else if (previous.After.empty() && here.Before.empty() && here.After.empty() && next.Before.empty()) {
      // A hidden comma between two words that touch leaves a blank.
      here.After = " ";
    }
    return;
  }

  // A hidden word: one of the blanks around it goes.
  const std::string around = previous.After + here.Before;
  const std::string beyond = here.After + next.Before;
  if (word.PrefixWords.empty() && EndsWithBlank(here.Before) && BlankAtAnEnd(beyond)) {
    here.Before.pop_back();
    return;
  }
  if (word.PrefixWords.empty() && here.Before.empty() && EndsWithBlank(previous.After) && BlankAtAnEnd(beyond)) {
    previous.After.pop_back();
    return;
  }
  const bool followed = written(i + 1) || EndsWithBlank(word.PrefixWords);
  const bool preceded = i == 0 || BlankAtAnEnd(around);
  if (!followed || !preceded) return;
  if (StartsWithBlank(here.After)) {
    here.After.erase(0, 1);
  } else if (here.After.empty() && EndsWithBlank(next.Before)) {
    // The blank that ends it goes, never a mark before that blank.
    next.Before.pop_back();
  }
}

}  // namespace vrk
