// Find, replace and the other editing commands of the translation window,
// without Qt: searching a pane with the wrap round, replacing one hit or all
// of them with a count and a stop, the case change with its cycle, and the
// sentence bounds that select and extend a selection.
//
// The commands work on a SearchableText (the window's active editor behind a
// small adapter). Positions are the editor's: 0-based, one per character and
// one per paragraph break. UI thread only; Replace all processes pending
// messages between hits, so a Cancel (a stop request) is seen while it runs.
#pragma once

#include <string>
#include <string_view>

namespace vrk {

// The editor as the commands see it.
class SearchableText {
 public:
  virtual ~SearchableText() = default;
  // The first occurrence within start..start+length, or -1.
  virtual int Find(std::u16string_view text, int start, int length, bool wholeWord, bool matchCase) = 0;
  virtual int TextLength() = 0;
  virtual int SelStart() = 0;
  virtual int SelLength() = 0;
  virtual void Select(int start, int length) = 0;
  virtual std::u16string SelectedText() = 0;
  // Replaces the selection; the caret ends after the new text.
  virtual void ReplaceSelection(std::u16string_view text) = 0;
  virtual void BeginUpdate() {}
  virtual void EndUpdate() {}
  // Lets the program handle its pending messages (a Cancel among them).
  virtual void ProcessMessages() {}
  // Replace all's progress: from 0 to maximum.
  virtual void SetProgress(int /*maximum*/, int /*position*/) {}
};

// How a search runs.
struct SearchOptions {
  bool WholeWord = false;
  bool MatchCase = false;
  bool WholeText = false;  // wraps round to the top
};

// The window's search state: a stop flag for searching and one for
// replacing, set by a stop request (Cancel while a search or replace runs).
class TextSearch {
 public:
  // Every new search from a dialog starts here: both stop flags are
  // cleared, so a search after a stop is not reported as not found.
  void BeginSearch() {
    searchStop_ = false;
    replaceStop_ = false;
  }
  // A stop request: a running Replace all ends after the current hit.
  void RequestStop() {
    searchStop_ = true;
    replaceStop_ = true;
  }
  bool SearchStopped() const { return searchStop_; }

  // Finds the next hit from the caret (the selection collapses to its
  // start): to the end of the text, then, with WholeText and the caret past
  // the top, from the top over the text before the caret (`wrapped` tells).
  // A hit is selected and clears the stop flag. Nothing is found while the
  // stop flag is set.
  bool FindNext(SearchableText& editor, std::u16string_view text, const SearchOptions& options, bool& wrapped);

  // Find next as the dialogs ask for it: from the end of the selection.
  bool FindNextFromSelection(SearchableText& editor, std::u16string_view text, const SearchOptions& options);

  // Replaces the next hit at once: a selection that already is the
  // replacement is passed over first, so repeated clicks replace one hit
  // each. False when nothing was found.
  bool Replace(SearchableText& editor, std::u16string_view text, std::u16string_view replacement,
               const SearchOptions& options);

  // Replaces every hit from the caret to the end and, with WholeText, then
  // from the top up to where it began; the caret moves past every
  // replacement, so a replacement that contains the text ends too. Stops
  // early on a stop request. The number of replacements.
  int ReplaceAll(SearchableText& editor, std::u16string_view text, std::u16string_view replacement,
                 const SearchOptions& options);

 private:
  bool searchStop_ = false;
  bool replaceStop_ = false;
};

// The case style a change-case command writes: the style given, or with the
// cycle flag the one after the text's present style (all capitals to lower
// case; first capital to every word capitalised when that changes the text,
// else to all capitals; lower case to first capital; every word capitalised
// and mixed to all capitals).
int ChosenCaseStyle(std::u16string_view text, int style, bool cycle);
// The text in a case style (0 all capitals, 1 first capital, 2 lower case,
// 3 every word capitalised, 5 toggled), the rest lowered where the style
// lowers it.
std::u16string TextInCaseStyle(std::u16string_view text, int style);

// The sentence around a position of a paragraph's text in a language:
// [start, end) within the paragraph, leading blanks left out. False when the
// paragraph is empty or holds only blanks there.
bool SentenceInParagraph(std::u16string_view paragraph, int language, int position, int& start, int& end);
// The end of the next sentence from a position of a paragraph (the position
// behind its end mark), or -1 when the paragraph holds only blanks from
// there.
int NextSentenceEnd(std::u16string_view paragraph, int language, int position);

}  // namespace vrk
