/*
 * Checks how a word list's blanks are put right once some of its words are hidden or carry prefix
 * words. Fill turns a table row into a list, RepairSpacing changes the spacing in place, and
 * Written joins the result into the text a reader would see, which is compared with the expected
 * one. The second test reaches the same repair through Generate and shows that the working mode
 * decides whether it runs.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/foundations/engine_text.h"
#include "engine/foundations/language_table.h"
#include "engine/foundations/settings_object.h"
#include "utterance_test_support.h"

namespace vrk {
namespace {

using testing_support::UtteranceBuilder;

// A word of a spacing case: its text, spacing, output flag and prefix words.
struct SpacedWord {
  std::string text;
  std::string before;
  std::string after;
  // False hides only the word's own text; its spacing and prefix words still reach the output.
  bool written = true;
  // Written directly before the text with nothing added between them, so it has to bring its own
  // closing blank, as in "czy ".
  std::string prefix{};
};

// The list as written: hidden words leave only their spacing and prefix words.
std::string Written(TCustomWypSlowa& words) {
  std::string text = words.LeadingText;
  for (int i = 0; i < words.WordCount(); ++i) {
    const TCustomWypSlowo& w = *words.GetWord(i);
    const TPrzedPo& spacing = words.BeforeAfter(i);
    // Nothing is smoothed here, so faults in the spacing stay visible: "a" with a blank after it,
    // a hidden word with a blank after it and "b" give "a  b" with two blanks until the repair has
    // run.
    text += spacing.Before + w.PrefixWords + (w.OutputFlag != 0 ? w.Text : "") + spacing.After;
  }
  return EngineToUtf8(text + words.TrailingText);
}

// Expects at least one word, since the end of the function reads words.front() and the spacing at
// index 0.
void Fill(UtteranceBuilder<>& b, const std::vector<SpacedWord>& words) {
  for (const SpacedWord& w : words) {
    const int i = b.Add({.text = w.text, .before = w.before, .after = w.after});
    b.Word(i).OutputFlag = w.written ? 1 : 0;
    b.Word(i).PrefixWords = Utf8ToEngine(w.prefix);
  }
  // The list moves the first word's before text into its leading text.
  b.Words().BeforeAfter(0).Before = Utf8ToEngine(words.front().before);
  // Written outputs the leading text as well as the first word's before text, so without this the
  // same characters would appear twice.
  b.Words().LeadingText.clear();
}

TEST(GenerationSpacing, RepairSpacing) {
  struct Case {
    const char* name;
    // The source language matters to the repair: touching words get a blank between them for
    // Polish ("a b") but stay "ab" for English. The target is Polish in every case.
    int source;
    std::vector<SpacedWord> words;
    std::string expected;
  };
  // Only blanks are dropped, while marks stay: hidden first words with " " and " (" after them
  // leave "(b". A prefix that starts with a comma pulls it up to the previous word, and its
  // closing blank replaces those of the hidden words after it. So "chce " + ", żebyśmy " + two
  // blanks + "zostali" becomes "chce, żebyśmy zostali".
  const Case cases[] = {
      {"a hidden word between two blanks leaves one",
       kLangEnglish,
       {{"a", "", " "}, {"x", "", " ", false}, {"b", "", ""}},
       "a b"},
      {"the same with the blank before it",
       kLangEnglish,
       {{"a", "", ""}, {"x", " ", " ", false}, {"b", "", ""}},
       "a b"},
      {"a hidden first word loses the blank after it", kLangEnglish, {{"x", "", " ", false}, {"b", "", ""}}, "b"},
      {"so do hidden first words",
       kLangEnglish,
       {{"x", "", " ", false}, {"y", "", " ", false}, {"z", "", " ", false}, {"b", "", " "}, {"c", "", ""}},
       "b c"},
      {"a hidden first word's prefix keeps its blank",
       kLangEnglish,
       {{"x", "", " ", false, "czy "}, {"y", "", " ", false}, {"b", "", ""}},
       "czy b"},
      {"hidden first words keep their marks",
       kLangEnglish,
       {{"x", "", " ", false}, {"y", "", " (", false}, {"b", "", ""}},
       "(b"},
      {"a hidden word between touching words changes nothing",
       kLangEnglish,
       {{"a", "", ""}, {"x", "", "", false}, {"b", "", ""}},
       "ab"},
      {"written Polish-source words that touch get a blank", kLangPolish, {{"a", "", ""}, {"b", "", ""}}, "a b"},
      {"another source is left untouched", kLangEnglish, {{"a", "", ""}, {"b", "", ""}}, "ab"},
      {"no blank around a Polish-source dash", kLangPolish, {{"a", "", ""}, {"-", "", ""}, {"b", "", ""}}, "a-b"},
      {"a hidden comma between touching words gets a blank after it",
       kLangEnglish,
       {{"a", "", ""}, {",", "", "", false}, {"b", "", ""}},
       "a b"},
      {"a hidden comma with spacing beside it changes nothing",
       kLangEnglish,
       {{"a", "", " "}, {",", "", "", false}, {"b", "", ""}},
       "a b"},
      {"a prefix comma takes the blank after the previous word",
       kLangPolish,
       {{"dom", "", " "}, {"który", "", "", true, ", "}},
       "dom, który"},
      {"a prefix comma takes the blank before the word",
       kLangEnglish,
       {{"dom", "", ""}, {"który", " ", "", true, ", "}},
       "dom, który"},
      {"hidden last words leave no blank before the final mark",
       kLangEnglish,
       {{"a", "", " "}, {"x", "", " ", false}, {"y", "", ". ", false}},
       "a. "},
      {"the same with the blank before them",
       kLangEnglish,
       {{"a", "", ""}, {"x", " ", ".", false}},
       "a."},
      {"a hidden last word's prefix keeps the blank",
       kLangEnglish,
       {{"a", "", " "}, {"x", "", ".", false, "że "}},
       "a że ."},
      // The blank that ends the next word's before text goes, not its mark.
      {"a hidden word before an opening mark",
       kLangEnglish,
       {{"a", "", ""}, {"x", " (", "", false}, {"b", "„ ", ""}},
       "a („b"},
      // A hidden word's prefix stands in its place: one blank after it, also
      // across the hidden words that follow it.
      {"a hidden word's prefix comma and one blank after it",
       kLangEnglish,
       {{"chce", "", " "}, {"us", "", " ", false, ", żebyśmy "}, {"to", "", " ", false}, {"zostali", "", ""}},
       "chce, żebyśmy zostali"},
      {"the same before a written word",
       kLangEnglish,
       {{"chce", "", " "}, {"me", "", " ", false, ", żebym "}, {"zostać", "", ""}},
       "chce, żebym zostać"},
      {"a prefix comma of a hidden word that touches the next keeps its blank",
       kLangEnglish,
       {{"chce", "", " "}, {"me", "", "", false, ", żebym "}, {"zostać", "", ""}},
       "chce, żebym zostać"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A new list for each case, because the repair changes the spacing in place.
    UtteranceBuilder<> b(c.source, kLangPolish);
    Fill(b, c.words);
    b.Words().RepairSpacing();
    EXPECT_EQ(Written(b.Words()), c.expected);
  }
}

// The generation repairs the spacing except in working modes 13, 15 and 16.
TEST(GenerationSpacing, SkippedInTheModesWithoutFinalChoice) {
  // The settings outlive this test, so the mode is put back at the end. The checks in between are
  // EXPECT, which lets the function run on to that line after a failure.
  const std::uint8_t saved = Settings().TrybPracy;
  for (const int mode : {0, 3, 13, 15, 16}) {
    SCOPED_TRACE(mode);
    // Has to be set before Generate runs, which is where the mode takes effect.
    Settings().TrybPracy = static_cast<std::uint8_t>(mode);
    UtteranceBuilder<> b(kLangEnglish, kLangPolish);
    Fill(b, {{"a", "", " "}, {"x", "", " ", false}, {"b", "", ""}});
    b.Utterance().Generate();
    // Holds only for the modes in the loop; 14 is not among those named above as skipping the
    // repair, so adding it would need a different condition.
    const bool skipped = mode >= 13;
    // The two blanks are the one after "a" and the one after the hidden "x"; the repair leaves one
    // of them.
    EXPECT_EQ(Written(b.Words()), skipped ? "a  b" : "a b");
  }
  Settings().TrybPracy = saved;
}

}  // namespace
}  // namespace vrk
