/*
 * Runs TextSearch against an editor kept in memory, then checks the free functions that choose a
 * letter case and find sentence bounds. FakeEditor holds a string and one selection. The tests
 * place the caret with Select, call FindNext, Replace or ReplaceAll, and read the outcome back
 * from the selection or the text. A TextSearch object keeps a stop request between calls, so its
 * state matters as well as the editor's. Positions are UTF-16 offsets from zero.
 */
#include "translator/model/text_search.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "engine/foundations/code_pages.h"
#include "engine/foundations/engine_text.h"

namespace vrk {
namespace {

std::string Utf8(std::u16string_view text) { return Utf16ToUtf8(text); }

// Knows only ASCII letters and digits, so a letter such as ł counts as a word boundary here.
bool IsWordChar(char16_t c) { return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z') || (c >= u'0' && c <= u'9'); }

// A text with a selection, searched like the rich edit searches.
class FakeEditor final : public SearchableText {
 public:
  explicit FakeEditor(std::u16string text) : text_(std::move(text)) {}

  // Returns the offset of the first hit at or after start, or -1. Without matchCase both strings
  // are lowered and the offset found in the lowered text is used for the original, which relies on
  // lowering keeping the length.
  int Find(std::u16string_view what, int start, int length, bool wholeWord, bool matchCase) override {
    const std::u16string hay = matchCase ? text_ : WideLowerCaseText(text_);
    const std::u16string needle = matchCase ? std::u16string(what) : WideLowerCaseText(what);
    // A negative length searches to the end of the text; any other length is cut to the text's
    // size.
    const std::size_t end = length < 0 ? hay.size() : std::min(hay.size(), static_cast<std::size_t>(start + length));
    for (std::size_t at = hay.find(needle, static_cast<std::size_t>(start)); at != std::u16string::npos;
         at = hay.find(needle, at + 1)) {
      // Hits come in rising order, so once one crosses the end, the later ones would cross it too.
      if (at + needle.size() > end) return -1;
      // The edges of the text count as word boundaries, so a hit at offset 0 or at the very end
      // can still be a whole word.
      const bool before = at == 0 || !IsWordChar(hay[at - 1]);
      const bool after = at + needle.size() >= hay.size() || !IsWordChar(hay[at + needle.size()]);
      if (!wholeWord || (before && after)) return static_cast<int>(at);
    }
    return -1;
  }
  int TextLength() override { return static_cast<int>(text_.size()); }
  int SelStart() override { return selStart_; }
  int SelLength() override { return selLength_; }
  void Select(int start, int length) override {
    selStart_ = start;
    selLength_ = length;
  }
  std::u16string SelectedText() override { return text_.substr(selStart_, selLength_); }
  // Leaves an empty selection behind the inserted text, so a search that goes on from the caret
  // does not meet the replacement again.
  void ReplaceSelection(std::u16string_view text) override {
    text_.replace(selStart_, selLength_, text);
    selStart_ += static_cast<int>(text.size());
    selLength_ = 0;
  }
  void ProcessMessages() override {
    // Counted before the hook runs, so the hook sees the number of the call it is in.
    ++messages;
    if (onMessages) onMessages();
  }
  void SetProgress(int maximum, int position) override {
    progressMaximum = maximum;
    progress = position;
  }

  const std::u16string& Text() const { return text_; }
  int messages = 0;
  // Both progress values start at -1, which tells "not reported yet" from a reported 0.
  int progressMaximum = -1;
  int progress = -1;
  std::function<void()> onMessages;

 private:
  std::u16string text_;
  int selStart_ = 0;
  int selLength_ = 0;
};

TEST(TextSearch, FindNextWrapsOnlyWithTheWholeText) {
  FakeEditor editor(u"cat dog cat bird");
  TextSearch search;
  SearchOptions options;
  editor.Select(9, 0);  // after the last "cat" starts
  // Starts as true so that the check below proves a failed search writes false into it.
  bool wrapped = true;
  EXPECT_FALSE(search.FindNext(editor, u"cat", options, wrapped));
  EXPECT_FALSE(wrapped);
  options.WholeText = true;
  ASSERT_TRUE(search.FindNext(editor, u"cat", options, wrapped));
  EXPECT_TRUE(wrapped);
  EXPECT_EQ(editor.SelStart(), 0);
  EXPECT_EQ(editor.SelLength(), 3);
  // From the selection's end the next hit is the second "cat", without wrapping.
  ASSERT_TRUE(search.FindNextFromSelection(editor, u"cat", options));
  EXPECT_EQ(editor.SelStart(), 8);
}

TEST(TextSearch, OptionsOfTheSearch) {
  FakeEditor editor(u"Category cat CAT");
  TextSearch search;
  bool wrapped = false;
  // "Category" holds "cat" at 0 when case is ignored; landing on 9 instead shows that a hit inside
  // a longer word is skipped.
  SearchOptions whole{true, false, false};
  ASSERT_TRUE(search.FindNext(editor, u"cat", whole, wrapped));
  EXPECT_EQ(editor.SelStart(), 9);
  editor.Select(0, 0);
  SearchOptions exact{true, true, false};
  editor.Select(10, 0);
  ASSERT_TRUE(search.FindNext(editor, u"CAT", exact, wrapped));
  EXPECT_EQ(editor.SelStart(), 13);
}

TEST(TextSearch, AStopEndsSearchingUntilANewSearchBegins) {
  FakeEditor editor(u"one two one");
  TextSearch search;
  // The request comes before the first search and still holds: FindNext fails although "one"
  // stands at 0, and SearchStopped tells this from a plain miss.
  search.RequestStop();
  bool wrapped = false;
  EXPECT_FALSE(search.FindNext(editor, u"one", {}, wrapped));
  EXPECT_TRUE(search.SearchStopped());
  // The dialogs begin every search anew, so a stop is not reported as not found.
  search.BeginSearch();
  EXPECT_TRUE(search.FindNext(editor, u"one", {}, wrapped));
}

TEST(TextSearch, RepeatedReplaceReplacesOneHitPerClick) {
  FakeEditor editor(u"a cat, a cat, a cat");
  TextSearch search;
  for (int click = 1; click <= 3; ++click) {
    // Nothing is selected before the first click, so one call has to both find the hit and replace
    // it.
    ASSERT_TRUE(search.Replace(editor, u"cat", u"dog", {})) << "click " << click;
    int dogs = 0;
    for (std::size_t at = editor.Text().find(u"dog"); at != std::u16string::npos; at = editor.Text().find(u"dog", at + 1))
      ++dogs;
    EXPECT_EQ(dogs, click);
  }
  EXPECT_FALSE(search.Replace(editor, u"cat", u"dog", {}));
  // A selection that is the replacement just made is passed over, even
  // when the replacement holds the text.
  FakeEditor selected(u"aa a");
  // The selected 0..2 equals the replacement "aa", so the search goes on behind it and the "a" at
  // 3 becomes "aa".
  selected.Select(0, 2);
  ASSERT_TRUE(search.Replace(selected, u"a", u"aa", {}));
  EXPECT_EQ(Utf8(selected.Text()), "aa aa");
}

TEST(TextSearch, ReplaceAllCountsAndEndsWhenTheReplacementHoldsTheText) {
  struct Case {
    const char* name;
    std::u16string text;
    int caret;
    bool wholeText;
    std::u16string find, replacement;
    int count;
    const char* expected;
  };
  // With the caret at 3 in "a b a b a" the hits are at 4 and 8; the whole text adds the one at 0,
  // which makes 3. Each "aa" holds an "a" again, so the search must go on behind the replacement
  // and, after wrapping, end at the old caret, or it would never finish.
  const Case cases[] = {
      {"from the top", u"a b a b a", 0, false, u"a", u"aa", 3, "aa b aa b aa"},
      {"from the caret only", u"a b a b a", 3, false, u"a", u"aa", 2, "a b aa b aa"},
      {"whole text wraps to the caret and no further", u"a b a b a", 3, true, u"a", u"aa", 3, "aa b aa b aa"},
      {"whole text, replacement shorter", u"xx.xx.xx", 3, true, u"xx", u"y", 3, "y.y.y"},
      {"nothing", u"abc", 0, true, u"z", u"q", 0, "abc"},
      {"empty text to find", u"abc", 0, true, u"", u"q", 0, "abc"},
  };
  for (const Case& c : cases) {
    FakeEditor editor(c.text);
    editor.Select(c.caret, 0);
    TextSearch search;
    SearchOptions options;
    options.WholeText = c.wholeText;
    EXPECT_EQ(search.ReplaceAll(editor, c.find, c.replacement, options), c.count) << c.name;
    EXPECT_EQ(Utf8(editor.Text()), c.expected) << c.name;
    // The two cases without a replacement make no demand on the progress values.
    if (c.count > 0) {
      EXPECT_EQ(editor.progress, editor.progressMaximum) << c.name;
    }
  }
}

TEST(TextSearch, ReplaceAllStopsAfterTheCurrentHitOnAStop) {
  FakeEditor editor(u"a a a a a");
  TextSearch search;
  editor.onMessages = [&] {
    // The stop is asked for during the second call; the hit in hand is still counted, which gives
    // 2, and the last three stay.
    if (editor.messages == 2) search.RequestStop();
  };
  EXPECT_EQ(search.ReplaceAll(editor, u"a", u"b", {}), 2);
  EXPECT_EQ(Utf8(editor.Text()), "b b a a a");
}

TEST(TextSearch, CaseCycle) {
  struct Case {
    std::u16string text;
    int style;
  };
  // A single lower-case word: first capital, then all capitals (every word
  // capitalised would not change it), then lower case again.
  EXPECT_EQ(ChosenCaseStyle(u"word", 0, true), kCaseFirstCapital);
  EXPECT_EQ(ChosenCaseStyle(u"Word", 0, true), kCaseAllCapitals);
  EXPECT_EQ(ChosenCaseStyle(u"WORD", 0, true), kCaseLower);
  // Several words: first capital goes to every word capitalised.
  EXPECT_EQ(ChosenCaseStyle(u"Two words", 0, true), kCaseEveryWord);
  EXPECT_EQ(ChosenCaseStyle(u"Two Words", 0, true), kCaseAllCapitals);
  EXPECT_EQ(ChosenCaseStyle(u"tWo", 0, true), kCaseAllCapitals);
  // With false as the last argument the given style comes back unchanged instead of the next one
  // in the cycle.
  EXPECT_EQ(ChosenCaseStyle(u"word", 3, false), 3);
  // The Polish letters show that the change of case reaches beyond ASCII. Style 5 gives all
  // capitals, just as style 0 does.
  const Case styles[] = {{u"ŻÓŁW idzie", 0}, {u"żółw idzie", 1}, {u"żółw idzie", 2}, {u"żółw idzie", 3}, {u"żółw idzie", 5}};
  const char* expected[] = {"ŻÓŁW IDZIE", "Żółw idzie", "żółw idzie", "Żółw Idzie", "ŻÓŁW IDZIE"};
  for (std::size_t i = 0; i < std::size(styles); ++i)
    EXPECT_EQ(Utf8(TextInCaseStyle(styles[i].text, styles[i].style)), expected[i]) << "style " << styles[i].style;
  EXPECT_EQ(Utf8(TextInCaseStyle(u"MiXed", 2)), "mixed");
}

TEST(TextSearch, SentencesWithinAParagraph) {
  const std::u16string paragraph = u"First one. Second one! Third";
  struct Case {
    int position;
    const char* expected;
  };
  // The sentences lie at 0..10, 11..22 and 23..28, ends excluded. Position 28, the end of the
  // paragraph, still belongs to the last one.
  const Case cases[] = {{0, "First one."}, {4, "First one."}, {12, "Second one!"}, {25, "Third"}, {28, "Third"}};
  for (const Case& c : cases) {
    int start = -1, end = -1;
    ASSERT_TRUE(SentenceInParagraph(paragraph, 1, c.position, start, end)) << c.position;
    EXPECT_EQ(Utf8(paragraph.substr(start, end - start)), c.expected) << c.position;
  }
  int start = 0, end = 0;
  // Empty or blank paragraphs hold no sentence, so the call fails.
  EXPECT_FALSE(SentenceInParagraph(u"", 1, 0, start, end));
  EXPECT_FALSE(SentenceInParagraph(u"   ", 1, 1, start, end));
  // The end must lie behind the position: 10 is itself the end of the first sentence, so the
  // answer is 22, and from 22 it is 28. When only blanks follow, the answer is -1.
  EXPECT_EQ(NextSentenceEnd(paragraph, 1, 10), 22);
  EXPECT_EQ(NextSentenceEnd(paragraph, 1, 22), 28);
  EXPECT_EQ(NextSentenceEnd(u"ends.   ", 1, 5), -1);
}

}  // namespace
}  // namespace vrk
