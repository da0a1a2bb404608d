// The entry layout as a stream of elements, on small fixture entries: each
// writer's elements with their kinds, languages and line breaks, the hidden
// runs and what the pane shows.
#include "translator/viewer_core/entry_rendering.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/dictionaries/dictionary_entry.h"
#include "engine/dictionaries/main_format_dictionary.h"
#include "engine/foundations/code_pages.h"
#include "engine/foundations/engine_text.h"
#include "engine/foundations/language_table.h"
#include "translator/viewer_core/entry_commands.h"
#include "translator/viewer_core/entry_tables.h"
#include "translator/viewer_core/viewer_model.h"
#include "viewer_test_support.h"

namespace vrk {
namespace {

using viewer_testing::SourceFile;
using viewer_testing::ViewerDictionaries;

constexpr int kEnglishPolish = 1;
constexpr int kPolishEnglish = 2;

// A pane that keeps the stream it is written: "kind language text" per
// element ("s" after the kind in small print), "/" for a line break, and
// "indents first left"; the text goes into a TextPane as usual.
class RecordingPane final : public ViewerPane {
 public:
  EditControl& Control() override { return text.Control(); }
  void Clear() override {
    text.Clear();
    stream.clear();
  }
  void CaretToStart() override { text.CaretToStart(); }
  void CaretToEnd() override { text.CaretToEnd(); }
  int Length() const override { return text.Length(); }
  int CaretPosition() const override { return text.CaretPosition(); }
  void WriteElement(const EntryElement& e) override {
    if (!failOn.empty() && e.Text == failOn) throw std::runtime_error("a failing element");
    if (e.LineBefore) stream.push_back("/");
    const std::string shown = e.Wide.empty() ? EngineToUtf8(e.Text) : Utf16ToUtf8(e.Wide);
    stream.push_back(std::to_string(e.Kind) + (e.Small ? "s " : " ") + LanguageCode(e.Language) + " " + shown);
    if (e.LineAfter) stream.push_back("/");
    ViewerPane::WriteElement(e);
  }
  void LineBreak() override {
    stream.push_back("/");
    ViewerPane::LineBreak();
  }
  void SetParagraphIndents(int first, int left) override {
    stream.push_back("indents " + std::to_string(first) + " " + std::to_string(left));
  }

  TextPane text;
  std::vector<std::string> stream;
  std::string failOn;  // engine text whose element fails to be written
};

std::vector<SourceFile> EnglishFixture() {
  return {
      {"engpol5.sg", kKindMain, kLangEnglish, kLangPolish,
       {"battle_#1 bitwa *2 #41 walczyć *8", "bank_#1 bank *11, brzeg *11 (rzeki) #8 (pieniądze) wpłacać *8",
        "child_#1 dziecko *3", "cut_#8 ciąć *8, kroić *8", "go_#8 iść *8 $do2, jechać *8 ×go home_ iść do domu",
        "good_#4 dobry *5", "house_#1 dom *11, (pot.) chata *2, ‰chałupa *2", "loch_#1 jezioro *3 #Ą ==% the lake",
        "spare_#1 zapas *11, ‰rezerwa *2, część *2", "went_#92 go", "wool_#1 wełna *2 ×steel wool_ ‰drut, wełna"}},
      {"eng5.swm", kKindSwm, kLangEnglish, kLangPolish, {"go_[g*ou]", "wool_[wul]"}},
      {"engpol5.su", kKindUser, kLangEnglish, kLangPolish, {"gizmo_#N1 gadżet"}},
      {"engpol5.not", kKindNotes, kLangEnglish, kLangPolish, {"good_a note\x02\x02second line"}},
  };
}

std::vector<SourceFile> PolishFixture() {
  return {
      {"poleng5.sg", kKindMain, kLangPolish, kLangEnglish,
       {"czytający_#781 czytać", "dom_#0 house, home", "pisać_#8 write $do2:to", "żółw_#0 turtle, żółw"}},
  };
}

// A stand-alone viewer over a fixture, its pane recording.
struct Renderer {
  Renderer(const std::string& name, const std::vector<SourceFile>& files, int pair,
           ViewerRole role = ViewerRole::StandAlone)
      : dictionaries(name, files, role == ViewerRole::StandAlone ? kProgramDictionaryViewer : kProgramTranslator),
        model(role, pane) {
    Settings().WyswietlajZwroty = true;
    Settings().WyswietlajWymowe = 0;
    Settings().NotatkiPodHaslem = true;
    EXPECT_TRUE(model.SetPair(pair));
    model.Resize(20);
  }
  // The stream of an entry shown as the look-up shows it.
  std::vector<std::string> Show(const std::string& word) {
    pane.Clear();
    EXPECT_TRUE(model.FindHeadword(Utf8ToEngine(word), false)) << word;
    return pane.stream;
  }
  // A copy of a headword's entry in the main dictionary.
  void Entry(const std::string& word, TTransSlownikSlowo& entry) {
    int line = 0;
    ASSERT_TRUE(model.Subset()->Main->FindWord(Utf8ToEngine(word), line)) << word;
    entry.Assign(model.Subset()->Main->GetEntry(line));
  }
  std::vector<std::string> Render(const TTransSlownikSlowo& entry, RenderRequest request = {}) {
    pane.Clear();
    hidden.clear();
    request.Dictionaries = model.Subset();
    request.StandAlone = true;
    request.ShowPhrases = true;
    RenderEntry(pane, entry, request, {model.SourceLanguage(), model.TargetLanguage(), kLangEnglish}, hidden);
    return pane.stream;
  }
  // The pane's text as a copy gives it (the hidden runs left out).
  std::vector<std::string> CopiedLines() const {
    std::u16string text = pane.text.Text();
    PaneSelection all{static_cast<int>(text.size()), 0};
    for (const PaneRange& r : RangesToDelete(hidden, all))
      text.erase(static_cast<std::size_t>(r.Start), static_cast<std::size_t>(r.End - r.Start));
    TextPane copy;
    copy.ReplaceSelectionW(text);
    return copy.Lines();
  }

  ViewerDictionaries dictionaries;
  RecordingPane pane;
  DictionaryViewerModel model;
  std::vector<std::string> hidden;
};

using Stream = std::vector<std::string>;

// The head of an entry: irregular English forms after their labels, the
// user dictionary's mark, the labels shared by every sub-record.
TEST(EntryRendering, HeadwordNotes) {
  Renderer r("headword_notes", EnglishFixture(), kEnglishPolish);
  struct Case {
    std::string word;
    Stream head;  // the stream up to the first sub-record
  } cases[] = {
      {"cut", {"0 en cut", "3 en   ps and pp ", "2 en cut", "/", "9 en verb", "9 en  ", "/"}},
      {"child", {"0 en child", "3 en   pl ", "2 en children", "/", "9 en noun", "9 en  ", "/"}},
      {"good",
       {"0 en good", "3 en   compar. ", "2 en better", "3 en   superl. ", "2 en best", "/", "9 en adj.", "9 en  ", "/"}},
      {"gizmo", {"0 en gizmo", "3 en   [user dictionary]", "/", "9 en noun", "9 en  ", "/"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.word);
    const Stream stream = r.Show(c.word);
    ASSERT_GE(stream.size(), c.head.size());
    EXPECT_EQ(Stream(stream.begin(), stream.begin() + static_cast<std::ptrdiff_t>(c.head.size())), c.head);
  }
  // go: past and participle differ; its pronunciation, one sub-record with a
  // rection, and its phrase.
  EXPECT_EQ(r.Show("go"), (Stream{"0 en go", "3 en   ps ", "2 en went", "3 en   pp ", "2 en gone", "/", "13 en [gˈoʊ]",
                                  "/", "9 en verb", "9 en  ", "/", "/", "5 pl 1. ", "5 pl iść", "11 en  (", "11 pl do ",
                                  "11 pl kogoś/czegoś)", "5 en , ", "5 pl jechać", "/", "/", "indents 5 10",
                                  "4 en go home ", "5 pl iść do domu", "/", "indents 0 0", "/"}));
  EXPECT_EQ(r.pane.text.Lines(), (std::vector<std::string>{"go  ps went  pp gone", "[gˈoʊ]", "verb ", "",
                                                           "1. iść (do kogoś/czegoś), jechać", "", "go home iść do domu",
                                                           ""}));
}

// The pronunciation by the display option: the phonetic font's IPA, Polish
// letters mixed with it, none.
TEST(EntryRendering, PronunciationModes) {
  Renderer r("pronunciation", EnglishFixture(), kEnglishPolish);
  const auto pronunciation = [&](int option) {
    Settings().WyswietlajWymowe = static_cast<std::uint8_t>(option);
    const Stream s = r.Show("wool");
    return Stream(s.begin() + 1, s.begin() + 5);
  };
  EXPECT_EQ(pronunciation(0), (Stream{"/", "13 en [wʊl]", "/", "9 en noun"}));
  EXPECT_EQ(pronunciation(1), (Stream{"/", "13 en [", "14 en ł", "13 en ul]"}));
  EXPECT_EQ(pronunciation(2), (Stream{"/", "9 en noun", "9 en  ", "/"}));
  Settings().WyswietlajWymowe = 0;
}

// Sub-records of different codes: numbered, each with its labels; the same
// code everywhere: the labels once under the headword. Qualifiers stand
// before and after their words.
TEST(EntryRendering, NumberedSubrecordsAndQualifiers) {
  Renderer r("subrecords", EnglishFixture(), kEnglishPolish);
  EXPECT_EQ(r.Show("bank"),
            (Stream{"0 en bank", "/", "/", "5 pl 1. ", "9 en noun", "9 en  ", "5 pl bank", "5 en , ", "5 pl brzeg",
                    "5 pl  ", "5 pl (rzeki)", "/", "5 pl 2. ", "9 en verb", "9 en  ", "5 pl (pieniądze) ", "5 pl wpłacać",
                    "/", "/"}));
  // The sub-record coded 41 of "battle" is never shown.
  const Stream battle = r.Show("battle");
  EXPECT_EQ(std::count(battle.begin(), battle.end(), "5 pl 2. "), 0);
  EXPECT_EQ(std::count(battle.begin(), battle.end(), "5 pl walczyć"), 0);
}

// A derived form names its headword in bold after the form's note; an
// English dialect sub-record is written in small print without a number.
TEST(EntryRendering, DerivedFormsAndDialect) {
  Renderer r("derived", EnglishFixture(), kEnglishPolish);
  EXPECT_EQ(r.Show("went"), (Stream{"0 en went", "/", "9 en verb", "9 en  ", "/", "/", "5 pl 1. ",
                                    "10 en past simple form of ", "8 en go", "/", "/"}));
  EXPECT_EQ(r.Show("loch"), (Stream{"0 en loch", "/", "/", "5 pl 1. ", "9 en noun", "9 en  ", "5 pl jezioro", "/",
                                    "/", "5s en (scottish dialect) = ", "5s pl lake", "/", "/"}));
  EXPECT_EQ(r.pane.text.Lines(), (std::vector<std::string>{"loch", "", "1. noun jezioro", "",
                                                           "(scottish dialect) = lake", ""}));
}

// Polish source: a participle's note and its verb in the source language; a
// rection with prepositions on both sides; a meaning with Polish letters
// stays Polish for an English target.
TEST(EntryRendering, PolishSource) {
  Renderer r("polish", PolishFixture(), kPolishEnglish);
  EXPECT_EQ(r.Show("czytający"), (Stream{"0 pl czytający", "/", "/", "5 en 1. ",
                                         "10 en forma imiesłowu czynnego od ", "8 pl czytać", "/", "/"}));
  EXPECT_EQ(r.Show("pisać"),
            (Stream{"0 pl pisać", "/", "9 en verb", "9 en  ", "/", "/", "5 en 1. ", "5 en write",
                    "11 pl  (do kogoś/czegoś: ", "11 en to ", "11 en sb/sth)", "/", "/"}));
  EXPECT_EQ(r.pane.text.Lines()[3], "1. write (do kogoś/czegoś: to sb/sth)");
  const Stream turtle = r.Show("żółw");
  EXPECT_EQ(Stream(turtle.end() - 5, turtle.end()), (Stream{"5 en turtle", "5 en , ", "5 pl żółw", "/", "/"}));
}

// Hidden runs: a hidden meaning with its separator, the separator before a
// hidden last meaning, a hidden variant of a phrase, the second sub-record
// list; a copy leaves them out.
TEST(EntryRendering, HiddenRuns) {
  Renderer r("hidden", EnglishFixture(), kEnglishPolish);
  const Stream house = r.Show("house");
  EXPECT_EQ(Stream(house.begin() + 7, house.end()),
            (Stream{"5 pl dom", "5 en , ", "5 pl (pot.) ", "5 pl chata", "6s en , ", "6s pl chałupa ", "/", "/"}));
  EXPECT_EQ(r.model.HiddenRuns, (std::vector<std::string>{"33:35", "35:43"}));

  TTransSlownikSlowo spare;
  r.Entry("spare", spare);
  r.Render(spare);
  EXPECT_EQ(r.hidden, std::vector<std::string>{"23:33"});
  EXPECT_EQ(r.CopiedLines()[3], "1. zapas, część");

  TTransSlownikSlowo wool;
  r.Entry("wool", wool);
  wool.Subrecords2.Add("#1 owca *2, baran *11", "", *r.model.Subset()->Main);
  const Stream stream = r.Render(wool);
  EXPECT_EQ(Stream(stream.begin() + 10, stream.end()),
            (Stream{"/", "6 pl 2. ", "6 pl owca", "6 pl , ", "6 pl baran", "/", "/", "indents 5 10",
                    "4 en steel wool ", "6 pl drut,", "5 pl wełna", "/", "indents 0 0", "/"}));
  EXPECT_EQ(r.CopiedLines(), (std::vector<std::string>{"wool", "[wʊl]", "noun ", "", "1. wełna", "",
                                                       "steel wool wełna", ""}));
}

// Small print: every element 2 points smaller up to the phrases; the prefix
// of the reference display and a word-class filter.
TEST(EntryRendering, SmallPrintPrefixAndFilter) {
  Renderer r("small", EnglishFixture(), kEnglishPolish);
  TTransSlownikSlowo bank;
  r.Entry("bank", bank);
  RenderRequest request;
  request.SmallPrint = true;
  request.Prefix = "of: ";
  request.FilterCode = 52;  // a past form: the verb only
  EXPECT_EQ(r.Render(bank, request), (Stream{"0s en of: ", "0s en bank", "/", "/", "5s pl 1. ", "9s en verb", "9s en  ",
                                             "5s pl (pieniądze) ", "5s pl wpłacać", "/", "/"}));
  TTransSlownikSlowo go;
  r.Entry("go", go);
  const Stream stream = r.Render(go, request);
  EXPECT_EQ(stream.back(), "/");
  EXPECT_EQ(stream[stream.size() - 5], "4 en go home ");  // the phrases in their normal size
}

// Variants of a meaning stand in square brackets after it, without a comma
// between them; a user's note follows the entry in the stand-alone viewer.
TEST(EntryRendering, VariantsAndNotes) {
  Renderer r("variants", EnglishFixture(), kEnglishPolish);
  TTransSlownikSlowo cut;
  r.Entry("cut", cut);
  auto& meanings = cut.Subrecords.Items.front()->Meanings.Items;
  meanings[0]->NewPaired = true;
  meanings[1]->OldPaired = true;
  const Stream stream = r.Render(cut);
  EXPECT_EQ(Stream(stream.begin() + 7, stream.end() - 2),
            (Stream{"/", "5 pl 1. ", "5 pl ciąć", "7 pl  [", "7 pl kroić", "7 pl ]"}));
  EXPECT_EQ(r.pane.text.Lines()[3], "1. ciąć [kroić]");

  const Stream good = r.Show("good");
  EXPECT_EQ(Stream(good.end() - 7, good.end()),
            (Stream{"4 en note:", "/", "5 en a note", "/", "5 en second line", "/", "/"}));
  Settings().NotatkiPodHaslem = false;
  EXPECT_EQ(r.Show("good").back(), "/");
  Settings().NotatkiPodHaslem = true;
}

// An entry whose rendering fails shows "Błąd !", and the next one renders.
TEST(EntryRendering, FailureShowsErrorAndTheNextEntryRenders) {
  Renderer r("failure", EnglishFixture(), kEnglishPolish);
  r.pane.failOn = "dziecko";
  EXPECT_TRUE(r.model.FindHeadword("child", false));
  EXPECT_EQ(r.pane.text.Lines(), std::vector<std::string>{"Błąd !"});
  EXPECT_FALSE(r.model.Rendering);
  r.pane.failOn.clear();
  r.Show("cut");
  EXPECT_EQ(r.pane.text.Lines()[0], "cut  ps and pp cut");
}

}  // namespace
}  // namespace vrk
