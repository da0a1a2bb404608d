/*
 * Carries out find, replace, case change and sentence selection on an editor reached only through
 * its interface. The single-hit commands all go through FindNext, which moves the selection to the
 * hit; Replace all runs its own loop so that it can count, show progress and notice a stop. The
 * sentence functions convert between the editor's 0-based positions and the 1-based ones of the
 * sentence rule.
 */
#include "text_search.h"

#include <algorithm>

#include "engine/foundations/code_pages.h"
#include "engine/foundations/text_scanning.h"

namespace vrk {

namespace {

int Length(std::u16string_view text) { return static_cast<int>(text.size()); }

bool IsBlank(char16_t c) { return c == u' ' || c == u'\t' || c == u'\u00A0'; }

}  // namespace

bool TextSearch::FindNext(SearchableText& editor, std::u16string_view text, const SearchOptions& options,
                          bool& wrapped) {
  wrapped = false;
  if (searchStop_ || text.empty()) return false;
  const int caret = editor.SelStart();
  // Collapsing the selection makes a failed search leave just a caret at its start.
  editor.Select(caret, 0);
  int hit = editor.Find(text, caret, -1, options.WholeWord, options.MatchCase);
  // The second search covers only the text before the caret, so nothing is searched twice. The
  // wrapped flag is set even if that search finds nothing.
  if (hit < 0 && options.WholeText && caret > 0) {
    wrapped = true;
    hit = editor.Find(text, 0, caret, options.WholeWord, options.MatchCase);
  }
  if (hit < 0) return false;
  editor.Select(hit, Length(text));
  searchStop_ = false;
  return true;
}

bool TextSearch::FindNextFromSelection(SearchableText& editor, std::u16string_view text,
                                       const SearchOptions& options) {
  // Without this step the search would start at the selected hit and find it again.
  editor.Select(editor.SelStart() + editor.SelLength(), 0);
  bool wrapped = false;
  return FindNext(editor, text, options, wrapped);
}

bool TextSearch::Replace(SearchableText& editor, std::u16string_view text, std::u16string_view replacement,
                         const SearchOptions& options) {
  // After "cat" became "cats", a selected "cats" would match "cat" again; stepping behind it moves
  // on to the next hit.
  if (editor.SelLength() > 0 && editor.SelectedText() == replacement)
    editor.Select(editor.SelStart() + editor.SelLength(), 0);
  bool wrapped = false;
  const bool found = FindNext(editor, text, options, wrapped);
  if (found) editor.ReplaceSelection(replacement);
  replaceStop_ = false;
  return found;
}

int TextSearch::ReplaceAll(SearchableText& editor, std::u16string_view text, std::u16string_view replacement,
                           const SearchOptions& options) {
  if (text.empty()) return 0;
  const int start = editor.SelStart();
  const int maximum = std::max(0, editor.TextLength() - start);
  // Negative when the replacement is shorter than the text.
  const int grows = Length(replacement) - Length(text);
  int count = 0;
  editor.BeginUpdate();
  editor.SetProgress(maximum, 0);
  // Each pass searches only text it has not written: from the caret past
  // the last replacement to `limit`, which follows the replacements made
  // before it.
  auto pass = [&](int from, int limit, bool movesLimit) {
    int caret = from;
    while (!searchStop_ && !replaceStop_) {
      // A negative limit means up to the end of the text and is passed on as -1.
      const int length = limit < 0 ? -1 : limit - caret;
      if (length == 0) break;
      const int hit = editor.Find(text, caret, length, options.WholeWord, options.MatchCase);
      if (hit < 0) break;
      editor.Select(hit, Length(text));
      editor.ReplaceSelection(replacement);
      ++count;
      caret = hit + Length(replacement);
      // Replacing "a" by "bb" before a start of 3 moves the limit to 4, so the original text up to
      // the start is still covered.
      if (movesLimit) limit += grows;
      // After the wrap the caret lies before the start, and growing text can push it past the
      // maximum; clamping keeps the progress in range.
      editor.SetProgress(maximum, std::clamp(caret - start, 0, maximum));
      editor.ProcessMessages();
    }
    return caret;
  };
  int caret = pass(start, -1, false);
  // The wrapped pass ends where the first one began, so it never reaches the replacements made
  // there.
  if (options.WholeText && start > 0) caret = pass(0, start, true);
  editor.EndUpdate();
  editor.Select(std::min(caret, editor.TextLength()), 0);
  editor.SetProgress(maximum, maximum);
  return count;
}

std::u16string TextInCaseStyle(std::u16string_view text, int style) { return WideApplyCaseStyle(text, style, true); }

int ChosenCaseStyle(std::u16string_view text, int style, bool cycle) {
  if (!cycle) return style;
  switch (WideDetectCaseStyle(text)) {
    case kCaseAllCapitals: return kCaseLower;
    // "Ala ma" becomes "Ala Ma", but a single word "Kot" would not change that way, so it goes
    // straight to "KOT" and the cycle never stalls.
    case kCaseFirstCapital: return TextInCaseStyle(text, kCaseEveryWord) != text ? kCaseEveryWord : kCaseAllCapitals;
    case kCaseLower: return kCaseFirstCapital;
    default: return kCaseAllCapitals;
  }
}

bool SentenceInParagraph(std::u16string_view paragraph, int language, int position, int& start, int& end) {
  if (paragraph.empty()) return false;
  const std::string text = WideToAnsiText(paragraph, language);
  // The sentence rule counts from 1; a caret at the paragraph's end stands
  // on its last character.
  int first = std::clamp(position, 0, Length(paragraph) - 1) + 1;
  // For five characters and position 5 the clamp gives 4, so both variables start at 5, the last
  // character counted from 1.
  int behind = first;
  SentenceAround(text, language, first, true, behind);
  start = std::max(first - 1, 0);
  // The rule's end is the 1-based position behind the sentence: 8 there is the exclusive 0-based
  // end 7.
  end = std::min(behind - 1, Length(paragraph));
  while (start < end && IsBlank(paragraph[static_cast<std::size_t>(start)])) ++start;
  return start < end;
}

int NextSentenceEnd(std::u16string_view paragraph, int language, int position) {
  // Skipping blanks first keeps a caret between two sentences from giving the end of the one
  // before it.
  int first = std::max(position, 0);
  while (first < Length(paragraph) && IsBlank(paragraph[static_cast<std::size_t>(first)])) ++first;
  if (first >= Length(paragraph)) return -1;
  const std::string text = WideToAnsiText(paragraph, language);
  int start = first + 1;
  int behind = start;
  SentenceAround(text, language, start, false, behind);
  return std::min(behind - 1, Length(paragraph));
}

}  // namespace vrk
