#include "engine/sentence/html_translation.h"

#include <gtest/gtest.h>

#include <array>
#include <fstream>
#include <functional>
#include <stdexcept>
#include <sstream>
#include <string>
#include <tuple>
#include <vector>

#include "engine/foundations/case_mapping.h"
#include "engine/foundations/charset_declarations.h"
#include "engine/foundations/code_pages.h"
#include "engine/foundations/engine_text.h"
#include "engine/foundations/language_table.h"
#include "engine/foundations/program_environment.h"
#include "engine/foundations/settings_object.h"
#include "fixture_set_support.h"

namespace vrk {
namespace {

using testing_support::FixtureSet;
using testing_support::ReadFixture;

// The HTML thread of English to Polish, started and waited for.
class HtmlThread : public TTransThreadHTML {
 public:
  HtmlThread() { SetDirection(static_cast<std::uint8_t>(LanguagesToPair(kLangEnglish, kLangPolish))); }
  ~HtmlThread() override { WaitFor(); }

  // Translates a document given in UTF-8; the result in UTF-8.
  std::string Translate(const std::string& utf8) {
    InputHtml = Utf8ToUtf16(utf8);
    Start();
    WaitFor();
    return Utf16ToUtf8(OutputHtml);
  }
  // Translates a document of bytes, read as the front end reads them (each
  // byte a character of the source language's code page); the result as
  // bytes of the target language's code page.
  std::string TranslateBytes(const std::string& bytes) {
    InputHtml = AnsiToWideText(bytes, SourceLanguage, true);
    Start();
    WaitFor();
    return WideToAnsiText(OutputHtml, TargetLanguage);
  }

  std::function<void()> OnReport;  // called after each word report

 protected:
  void ReportWord() override {
    TTransThreadHTML::ReportWord();
    if (OnReport) OnReport();
  }
};

// The four report lists, given to a thread.
struct ReportLists {
  explicit ReportLists(HtmlThread& thread) {
    auto& [words, contexts, sources, outputs] = Lists;
    thread.ReportWordList = &words;
    thread.ReportContexts = &contexts;
    thread.ReportSources = &sources;
    thread.ReportOutputs = &outputs;
  }
  std::array<std::vector<std::string>, 4> Lists;
};

class HtmlTranslation : public testing::Test {
 protected:
  void SetUp() override {
    savedMode_ = Settings().TrybPracy;
    Settings().TrybPracy = 0;
  }
  void TearDown() override { Settings().TrybPracy = savedMode_; }

  FixtureSet set_{"thread_set"};
  std::uint8_t savedMode_ = 0;
};

// Tags and their attributes, a tag over two lines, scripts, styles and
// comments (one-line and longer) come back byte for byte; only the text
// between the tags is translated, its character references decoded and
// the characters HTML needs escaped again.
TEST_F(HtmlTranslation, ADocumentKeepsEveryByteOutsideItsTextRuns) {
  HtmlThread thread;
  EXPECT_EQ(thread.Translate(ReadFixture("thread_html_input.html")), ReadFixture("thread_html_expected.html"));
  EXPECT_EQ(thread.ErrorKind, 0);
  EXPECT_TRUE(thread.Finished);
}

TEST_F(HtmlTranslation, LinesKeepTheirBreaksAndSeveralLinesEndWithOne) {
  const std::pair<const char*, const char*> cases[] = {
      {"<b>dog</b>", "<b>pies</b>"},
      {"<b>dog</b>\n", "<b>pies</b>\n"},
      {"dog\r\n<i>cat</i>\r\n", "pies\r\n<i>kot</i>\r\n"},
      {"dog\ncat", "pies\nkot\n"},
      {"dog\r\ncat", "pies\r\nkot\r\n"},
      {"<p>\n\n</p>", "<p>\n\n</p>\n"},
      {"", ""},
  };
  for (const auto& [input, expected] : cases) {
    SCOPED_TRACE(input);
    HtmlThread thread;
    EXPECT_EQ(thread.Translate(input), expected);
  }
}

TEST_F(HtmlTranslation, TheTranslatedMarkerIsAppendedAndMarkedInputIsLeftAlone) {
  const std::string marker = AppFunctions().TranslatedMarker;
  ASSERT_FALSE(marker.empty());
  const std::string lower = LowerCase1250(marker);
  struct Case {
    bool markTranslated;
    std::string input;
    std::string expected;
  };
  const Case cases[] = {
      {true, "<p>green dog</p>\n", "<p>zielony pies</p>\n" + marker},
      {true, "<p>green dog</p>" + marker, "<p>green dog</p>" + marker},
      {true, "<p>green dog</p>\n" + lower + "\n", "<p>green dog</p>\n" + lower + "\n"},
      {false, "<p>green dog</p>" + marker, "<p>zielony pies</p>" + marker},
      {false, "<p>green dog</p>", "<p>zielony pies</p>"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.input);
    HtmlThread thread;
    thread.MarkTranslated = c.markTranslated;
    EXPECT_EQ(thread.Translate(c.input), c.expected);
  }
}

TEST_F(HtmlTranslation, ProgressIsReportedAtTheStartAfterEveryLineAndAtTheEnd) {
  HtmlThread thread;
  std::vector<std::tuple<char, int, int, int>> events;
  thread.OnProgress = [&events](TCustomTransThread2&, int min, int max, int position) {
    events.emplace_back('P', min, max, position);
  };
  thread.OnLineProgress = [&events](TCustomTransThread2&, int min, int max, int position) {
    events.emplace_back('L', min, max, position);
  };
  thread.Translate("<p>dog</p>\n<p>cat</p>\n<p>goose</p>\n");
  const std::vector<std::tuple<char, int, int, int>> expected = {
      {'P', 0, 3, 0}, {'L', 0, 3, 1}, {'L', 0, 3, 2}, {'L', 0, 3, 3}, {'L', 0, 3, 3}};
  EXPECT_EQ(events, expected);
}

TEST_F(HtmlTranslation, AStopRequestLeavesTheRemainingLinesAsTheyWere) {
  HtmlThread thread;
  thread.MarkTranslated = true;
  thread.OnLineProgress = [&thread](TCustomTransThread2&, int, int, int position) {
    if (position == 1) thread.Terminate();
  };
  EXPECT_EQ(thread.Translate("<p>dog</p>\n<p>cat</p>\n<p>goose</p>\n"),
            "<p>pies</p>\n<p>cat</p>\n<p>goose</p>\n" + AppFunctions().TranslatedMarker);
  EXPECT_TRUE(thread.Finished);
  EXPECT_EQ(thread.ErrorKind, 0);
}

// A stop in the middle of a text run: the run and the rest of the document
// stay as they stood (only runs finished before the stop are translated),
// and the run still ends as a translated one, with the marker.
TEST_F(HtmlTranslation, AStopInsideATextRunLeavesThatRunAsItStood) {
  HtmlThread thread;
  thread.MarkTranslated = true;
  int reports = 0;
  thread.OnReport = [&] {
    if (++reports == 2) thread.Terminate();
  };
  EXPECT_EQ(thread.Translate("<i>cat</i> <p>green &amp; dog</p> <b>cat</b>\n<p>dog</p>\n"),
            "<i>kot</i> <p>green &amp; dog</p> <b>cat</b>\n<p>dog</p>\n" + AppFunctions().TranslatedMarker);
  EXPECT_EQ(reports, 2);
  EXPECT_TRUE(thread.Finished);
  EXPECT_EQ(thread.ErrorKind, 0);
}

// A failure while a document is translated: error kind 2, the list freed
// and the run finished.
TEST_F(HtmlTranslation, AFailureEndsTheRunWithErrorKindTwo) {
  HtmlThread thread;
  thread.OnLineProgress = [](TCustomTransThread2&, int, int, int position) {
    if (position == 2) throw std::runtime_error("broken");
  };
  thread.Translate("<p>dog</p>\n<p>cat</p>\n<p>goose</p>\n");
  EXPECT_EQ(thread.ErrorKind, 2);
  EXPECT_TRUE(thread.Finishing);
  EXPECT_TRUE(thread.Finished);
  EXPECT_EQ(thread.Utterances, nullptr);
  EXPECT_EQ(thread.FatalException(), nullptr);
}

// Documents as bytes: text runs read from the declared charset and written
// in the output charset; the declaration follows the output charset.
TEST_F(HtmlTranslation, TextRunsAreReadAndWrittenInTheDocumentsCharsets) {
  const std::string meta1250 = "<meta http-equiv=\"Content-Type\" content=\"text/html; charset=windows-1250\">";
  const std::string metaIso = "<meta http-equiv=\"Content-Type\" content=\"text/html; charset=ISO-8859-2\">";
  const std::string metaUtf8 = "<meta http-equiv=\"Content-Type\" content=\"text/html; charset=utf-8\">";
  const std::string xmlIso = "<?xml version=\"1.0\" encoding=\"ISO-8859-2\"?>";
  struct Case {
    const char* name;
    bool convertInput;
    bool convertOutput;
    int outputCharset;
    bool keepInputCharset;
    std::string input;
    std::string expected;
    int documentKind = kDocumentHtml;
  };
  const Case cases[] = {
      // The Polish letters of the translation in ISO-8859-2 ("gęś": e-ogonek
      // 0xEA and s-acute 0xB6), the declaration rewritten.
      {"to ISO-8859-2", false, true, kCharsetIso88592, false, meta1250 + "<p>goose</p>",
       metaIso + "<p>g\xEA\xB6</p>"},
      // Without output conversion the translation stays in the Windows page.
      {"no conversion", false, false, kCharsetIso88592, false, meta1250 + "<p>goose</p>",
       meta1250 + "<p>g\xEA\x9C</p>"},
      // A UTF-8 document: "café" read from its two bytes, the translation
      // written in UTF-8 under the same declaration.
      {"UTF-8 kept", true, true, 0, true, metaUtf8 + "<p>caf\xC3\xA9 goose</p>",
       metaUtf8 + "<p>kawiarnia g\xC4\x99\xC5\x9B</p>"},
      {"UTF-8 not read", false, false, 0, false, metaUtf8 + "<p>caf\xC3\xA9</p>",
       metaUtf8 + "<p>caf\xC3\xA9</p>"},
      // Character references are decoded after the charset conversion, so
      // their characters are not taken for bytes of the document (U+0105
      // comes out as a-ogonek, 0xB9 in the Windows page).
      {"references", true, false, 0, false, metaIso + "<p>dog &#261;</p>", metaIso + "<p>pies \xB9</p>"},
      // An XML document: its declaration follows the XML syntax; the text
      // is read from ISO-8859-2 and the translation written in UTF-8.
      {"XML", true, true, kCharsetUtf8, false, xmlIso + "<a>\xB6 goose</a>",
       "<?xml version=\"1.0\" encoding=\"UTF-8\"?><a>\xC5\x9B g\xC4\x99\xC5\x9B</a>", kDocumentXml},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    HtmlThread thread;
    thread.ConvertInput = c.convertInput;
    thread.ConvertOutput = c.convertOutput;
    thread.OutputCharset = static_cast<std::uint8_t>(c.outputCharset);
    thread.KeepInputCharset = c.keepInputCharset;
    thread.DocumentKind = static_cast<std::uint8_t>(c.documentKind);
    EXPECT_EQ(thread.TranslateBytes(c.input), c.expected);
  }
}

TEST_F(HtmlTranslation, EveryPieceOfATranslatedWordIsReportedWithItsNeighbours) {
  HtmlThread thread;
  ReportLists reports(thread);
  auto& [words, contexts, sources, outputs] = reports.Lists;
  EXPECT_EQ(thread.Translate("<p>My green hedgehog, big dog.</p>"), "<p>My zielony jeż europejski, duży pies.</p>");
  const std::vector<std::string> expectedWords = {"zielony", "jeż", "europejski", "duży", "pies"};
  const std::vector<std::string> expectedContexts = {"My,jeż", "zielony,europejski", "jeż,duży", "europejski,pies",
                                                     "duży,"};
  const std::vector<std::string> expectedSources = {"green", "hedgehog", "hedgehog", "big", "dog"};
  const std::vector<std::string> expectedOutputs = {"", "jeż europejski", "jeż europejski", "", ""};
  const auto utf8 = [](const std::vector<std::string>& list) {
    std::vector<std::string> out;
    for (const std::string& s : list) out.push_back(EngineToUtf8(s));
    return out;
  };
  EXPECT_EQ(utf8(words), expectedWords);
  EXPECT_EQ(utf8(contexts), expectedContexts);
  EXPECT_EQ(utf8(sources), expectedSources);
  EXPECT_EQ(utf8(outputs), expectedOutputs);
}

TEST_F(HtmlTranslation, TheReportHoldsTheTextAsWrittenAfterThePostSteps) {
  HtmlThread thread;
  ReportLists reports(thread);
  auto& [words, contexts, sources, outputs] = reports.Lists;
  EXPECT_EQ(thread.Translate("<p>within Tuesday</p>"), "<p>we wtorek</p>");
  ASSERT_EQ(words.size(), 2u);
  EXPECT_EQ(words[0], "we");
  EXPECT_EQ(contexts[0], ",wtorek");
  EXPECT_EQ(contexts[1], "we,");
}

TEST_F(HtmlTranslation, WithoutReportListsOrReportsNothingIsReported) {
  HtmlThread thread;
  std::vector<std::string> words;
  thread.ReportWordList = &words;
  thread.ReportWords = false;
  EXPECT_EQ(thread.Translate("<p>green dog</p>"), "<p>zielony pies</p>");
  EXPECT_TRUE(words.empty());
}

}  // namespace
}  // namespace vrk
