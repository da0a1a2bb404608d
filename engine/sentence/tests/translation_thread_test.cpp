/*
 * Runs a translation thread over real input and checks its steps, its word reports and its output.
 * RecordingThread overrides the step methods to note each call, then lets TranslateText do the
 * work. A test sets the input and any hooks, calls Run, which starts the thread and waits for it,
 * and only then reads Steps, Reports and Output, since the running thread fills them. Hooks throw
 * or request a stop from inside a run, to show that it still closes properly. The fixture supplies
 * the dictionaries and puts the shared settings back afterwards.
 */
#include "engine/sentence/translation_thread.h"

#include <gtest/gtest.h>

#include <atomic>
#include <fstream>
#include <functional>
#include <memory>
#include <new>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/dictionaries/dictionary_sets.h"
#include "engine/dictionaries/main_format_dictionary.h"
#include "engine/foundations/code_pages.h"
#include "engine/foundations/engine_text.h"
#include "engine/foundations/language_table.h"
#include "engine/foundations/program_environment.h"
#include "engine/foundations/settings_object.h"
#include "engine/foundations/thread_base.h"
#include "engine/sentence/utterance_base.h"
#include "engine/sentence/utterance_list.h"
#include "engine/sentence/word_base.h"
#include "counting_synchronizer.h"
#include "fixture_set_support.h"

namespace vrk {
namespace {

using testing_support::CountingSynchronizer;
using testing_support::FixtureSet;
using testing_support::ReadFixture;

// A plain-text thread that records its steps and the words it reports.
class RecordingThread : public TCustomTransThreadPlain {
 public:
  // Gives the thread its languages at once, because SetInput needs SourceLanguage for its
  // conversion.
  RecordingThread() { SetDirection(static_cast<std::uint8_t>(LanguagesToPair(kLangEnglish, kLangPolish))); }
  // The running thread calls overrides and fills members of this class. Waiting in a base
  // destructor would be too late, as those members would already be destroyed.
  ~RecordingThread() override { WaitFor(); }

  // Fills both forms of the input from one text. A test that wants another direction must set it
  // first, since the narrow form depends on the source language.
  void SetInput(const std::string& utf8) {
    InputWideText = Utf8ToUtf16(utf8);
    InputText = WideToAnsiText(InputWideText, SourceLanguage);
  }
  void Run() {
    Start();
    WaitFor();
  }
  std::string Output() const { return Utf16ToUtf8(OutputWideText); }

  // The suffix "+list" records that Utterances existed at that step, which makes the lifetime of
  // the list part of the expected order: absent in Starting, present from Prepare to Closing, gone
  // in Closed.
  std::vector<std::string> Steps;
  // What a report saw: the word's working text, its index, and whether the
  // utterance being written is a nested one.
  struct Report {
    std::string Text;
    int Index;
    bool Nested;
  };
  std::vector<Report> Reports;
  // An empty function means no failure. The hook runs before TranslateText and after the step is
  // noted, so a failing run still lists "TranslateInput".
  std::function<void()> ThrowIn;      // called in TranslateInput
  std::function<void()> OnReport;     // called after each report is recorded
  std::function<void()> ThrowInClosing;

 protected:
  void Starting() override { Steps.push_back(Utterances ? "Starting+list" : "Starting"); }
  void Prepare() override { Steps.push_back(Utterances ? "Prepare+list" : "Prepare"); }
  void BeforeInput() override { Steps.push_back("BeforeInput"); }
  void TranslateInput() override {
    Steps.push_back("TranslateInput");
    if (ThrowIn) ThrowIn();
    TranslateText();
  }
  void AfterInput() override { Steps.push_back("AfterInput"); }
  void Closing() override {
    // The question mark would show that Finishing was not yet set when closing began; no expected
    // list contains it.
    Steps.push_back(std::string(Finishing ? "Closing" : "Closing?") + (Utterances ? "+list" : ""));
    if (ThrowInClosing) ThrowInClosing();
  }
  void Closed() override { Steps.push_back(Utterances ? "Closed+list" : "Closed"); }
  // Stores the error kind as it is at the call, which proves that it is set before Failed runs.
  void Failed() override { Steps.push_back("Failed:" + std::to_string(ErrorKind.load())); }
  void ReportWord() override {
    Reports.push_back({EngineToUtf8(CurrentWord->Text), CurrentWordIndex,
                       OutputUtterance != nullptr && OutputUtterance->Owner != Utterances.get()});
    if (OnReport) OnReport();
  }
};

// The settings are shared by the whole program, so they are saved before each test and restored
// after it. The synchroniser is removed here as well, in case a test leaves before doing so
// itself.
class TranslationThread : public testing::Test {
 protected:
  void SetUp() override {
    savedMode_ = Settings().TrybPracy;
    savedMemory_ = Settings().UzywajArchiwum;
    Settings().TrybPracy = 0;
    Settings().UzywajArchiwum = true;
  }
  void TearDown() override {
    Settings().TrybPracy = savedMode_;
    Settings().UzywajArchiwum = savedMemory_;
    InstallThreadSynchronizer(nullptr);
  }

  // Outlives the threads, which are local to the test bodies and wait for their end when
  // destroyed, so no run can lose its dictionaries.
  FixtureSet set_{"thread_set"};
  std::uint8_t savedMode_ = 0;
  bool savedMemory_ = true;
};

// A failure in TranslateInput skips AfterInput, but Closing and Closed still run, and Failed comes
// last. std::bad_alloc gives error kind 1; another exception gives 2, and so does a thrown int, so
// the thread must catch more than std::exception.
TEST_F(TranslationThread, StepsRunInOrderAndFailuresSetTheErrorKind) {
  const std::vector<std::string> closing = {"Closing+list", "Closed"};
  struct Case {
    const char* name;
    std::function<void()> thrower;
    int errorKind;
    std::vector<std::string> steps;
  };
  const Case cases[] = {
      {"no failure", nullptr, 0,
       {"Starting", "Prepare+list", "BeforeInput", "TranslateInput", "AfterInput", "Closing+list", "Closed"}},
      {"a failure", [] { throw std::runtime_error("broken"); }, 2,
       {"Starting", "Prepare+list", "BeforeInput", "TranslateInput", "Closing+list", "Closed", "Failed:2"}},
      {"out of memory", [] { throw std::bad_alloc(); }, 1,
       {"Starting", "Prepare+list", "BeforeInput", "TranslateInput", "Closing+list", "Closed", "Failed:1"}},
      {"not even an exception", [] { throw 42; }, 2,
       {"Starting", "Prepare+list", "BeforeInput", "TranslateInput", "Closing+list", "Closed", "Failed:2"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    RecordingThread thread;
    thread.SetInput("The dog.");
    thread.ThrowIn = c.thrower;
    thread.Run();
    EXPECT_EQ(thread.Steps, c.steps);
    EXPECT_EQ(thread.ErrorKind, c.errorKind);
    EXPECT_TRUE(thread.Finishing);
    EXPECT_TRUE(thread.Finished);
    // The list was there in the Closing step and must be released by the end, also after a
    // failure.
    EXPECT_EQ(thread.Utterances, nullptr);
    EXPECT_EQ(thread.FatalException(), nullptr);  // nothing escapes the steps
  }
}

// Finished has to be set even when the closing step itself throws, because code that polls it,
// like the look-up loop below, would otherwise never stop.
TEST_F(TranslationThread, AFailingClosingStepStillEndsTheRun) {
  RecordingThread thread;
  thread.SetInput("The dog.");
  thread.ThrowInClosing = [] { throw std::runtime_error("closing"); };
  thread.Run();
  EXPECT_EQ(thread.ErrorKind, 2);
  EXPECT_TRUE(thread.Finished);
  EXPECT_EQ(thread.Steps.back(), "Failed:2");
}

// This thread is never started, so the values checked here are those that hold before a run. Its
// destructor still calls WaitFor, which must return without a run.
TEST_F(TranslationThread, TheDirectionGivesTheLanguages) {
  RecordingThread thread;
  thread.SetDirection(static_cast<std::uint8_t>(LanguagesToPair(kLangPolish, kLangEnglish)));
  EXPECT_EQ(thread.SourceLanguage, kLangPolish);
  EXPECT_EQ(thread.TargetLanguage, kLangEnglish);
  EXPECT_TRUE(thread.ReportWords);
  EXPECT_TRUE(thread.UseSynchronize);
  EXPECT_EQ(thread.ErrorKind, 0);
  EXPECT_FALSE(thread.Finished);
}

// The whole text through the thread: every character outside the words
// stays where it was (list labels, brackets, quotes, dashes, tabs, runs of
// blanks, line breaks); known words are translated, the others kept, and a
// sentence of the sentence memory is written as its stored translation.
TEST_F(TranslationThread, PlainTextKeepsEveryByteOutsideTheWords) {
  RecordingThread thread;
  thread.SetInput(ReadFixture("thread_plain_input.txt"));
  thread.Run();
  ASSERT_EQ(thread.ErrorKind, 0);
  EXPECT_EQ(thread.Output(), ReadFixture("thread_plain_expected.txt"));
  // The narrow and the wide output are built side by side and must agree after conversion.
  EXPECT_EQ(EngineToUtf8(thread.OutputText), thread.Output());
}

// The dictionary windows look words up in the pair's set while a
// translation runs on its thread: neither disturbs the other.
TEST_F(TranslationThread, LookUpsOfTheWindowsRunWhileATranslationRuns) {
  std::string input;
  for (int i = 0; i < 40; ++i) input += ReadFixture("thread_plain_input.txt");
  // A run with nothing beside it supplies the reference output for the run that is disturbed by
  // look-ups.
  RecordingThread alone;
  alone.SetInput(input);
  alone.Run();
  ASSERT_EQ(alone.ErrorKind, 0);

  RecordingThread thread;
  thread.SetInput(input);
  thread.Start();
  TPodZestawSlownikow& windows = set_.NewSubset();
  int misses = 0;
  // Goes on for as long as the thread works, but for at least 200 rounds, so that look-ups are
  // made even if the translation ends early. Failures are only counted and are checked once after
  // the loop.
  for (int i = 0; !thread.Finished || i < 200; ++i) {
    int index = 0;
    if (!windows.Main->FindWord(i % 2 == 0 ? "house" : "goose", index)) ++misses;
    if (windows.Main->GetEntry(index).Headword.empty()) ++misses;
  }
  thread.WaitFor();
  // Released before the first ASSERT, which would leave the test on failure and skip this call.
  windows.Release();
  EXPECT_EQ(misses, 0);
  ASSERT_EQ(thread.ErrorKind, 0);
  EXPECT_EQ(thread.Output(), alone.Output());
}

// Words written as they were read keep the characters that the engine text
// cannot hold or reads as other letters; the words around them are
// translated as usual.
TEST_F(TranslationThread, UntranslatedWordsKeepCharactersTheEngineTextLacks) {
  const std::pair<const char*, const char*> cases[] = {
      {"Москва and my dog.", "Москва and my pies."},
      {"The dog 中文 sat 🙂.", "The pies 中文 sat 🙂."},
      {"(Ωμέγα) the \"Ελλάδα\" cat", "(Ωμέγα) the \"Ελλάδα\" kot"},
      {"Naïve café dog.", "Naïve kawiarnia pies."},
  };
  for (const auto& [input, expected] : cases) {
    SCOPED_TRACE(input);
    RecordingThread thread;
    thread.SetInput(input);
    thread.Run();
    EXPECT_EQ(thread.Output(), expected);
  }
}

// Indexes count within one utterance, so the bracketed words start again at 0 and "stands" goes on
// with 3 after them. Words without a translation, such as "The", are reported as well.
TEST_F(TranslationThread, EveryWordWrittenIsReportedWithItsUtterance) {
  RecordingThread thread;
  thread.SetInput("The big house (a green garden) stands.");
  thread.Run();
  std::vector<std::string> seen;
  for (const auto& r : thread.Reports)
    seen.push_back(r.Text + "@" + std::to_string(r.Index) + (r.Nested ? "^" : ""));
  // The bracketed part follows the word it belongs to.
  const std::vector<std::string> expected = {"The@0", "big@1", "house@2", "a@0^", "green@1^", "garden@2^", "stands@3"};
  EXPECT_EQ(seen, expected);
  EXPECT_EQ(thread.Output(), "The duży dom (a zielony ogród) stands.");
}

// UseSynchronize matters only while ReportWords is on: three words give three synchronised calls,
// three direct reports, or none. The translation is the same in the four cases.
TEST_F(TranslationThread, ReportsGoThroughTheSynchroniserOnlyWhenAsked) {
  struct Case {
    bool reportWords;
    bool useSynchronize;
    int reports;
    int synchronised;
  };
  const Case cases[] = {{true, true, 3, 3}, {true, false, 3, 0}, {false, true, 0, 0}, {false, false, 0, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "reports " << c.reportWords << " synchronise " << c.useSynchronize);
    // Installed before the run and shared with the test, which can thus read the count afterwards.
    // A new one for each case starts counting from zero.
    auto synchronizer = std::make_shared<CountingSynchronizer>();
    InstallThreadSynchronizer(synchronizer);
    RecordingThread thread;
    thread.ReportWords = c.reportWords;
    thread.UseSynchronize = c.useSynchronize;
    thread.SetInput("My green dog.");
    thread.Run();
    EXPECT_EQ(static_cast<int>(thread.Reports.size()), c.reports);
    EXPECT_EQ(synchronizer->Calls, c.synchronised);
    EXPECT_EQ(thread.Output(), "My zielony pies.");
    InstallThreadSynchronizer(nullptr);
  }
}

TEST_F(TranslationThread, AStopRequestEndsTheOutputAfterTheCurrentWord) {
  RecordingThread thread;
  thread.SetInput("My green dog sat. The cat.");
  // The stop is requested from within the run, at the second report. "green" is still written as
  // "zielony", but no third report follows, and the stop does not count as an error.
  thread.OnReport = [&thread] {
    if (thread.Reports.size() == 2) thread.Terminate();
  };
  thread.Run();
  EXPECT_EQ(thread.ErrorKind, 0);
  EXPECT_TRUE(thread.Finished);
  EXPECT_EQ(thread.Reports.size(), 2u);
  // Neither the rest of the utterance nor its trailing text is written.
  EXPECT_EQ(thread.Output(), "My zielony");
  EXPECT_EQ(EngineToUtf8(thread.OutputText), "My zielony");
}

TEST_F(TranslationThread, AStopRequestBeforeTheRunLeavesTheOutputEmpty) {
  // The first utterance is analysed; nothing is generated or written.
  RecordingThread thread;
  thread.SetInput("My green dog. The cat.");
  // Requested before Start, so the thread must not clear the request when it begins to run.
  thread.Terminate();
  thread.Run();
  EXPECT_TRUE(thread.Finished);
  EXPECT_EQ(thread.ErrorKind, 0);
  EXPECT_TRUE(thread.Reports.empty());
  EXPECT_EQ(thread.Output(), "");
}

TEST_F(TranslationThread, TheWordMarkerIsWrittenBeforeEveryWordInTestMarking) {
  RecordingThread thread;
  thread.SetInput("The green dog.");
  thread.TestMarking = true;
  thread.WordMarker = "|";
  thread.Run();
  // The marker goes in front of the blank that separates a word from the one before it, not
  // directly before its letters.
  EXPECT_EQ(thread.Output(), "|The| zielony| pies.");
}

}  // namespace
}  // namespace vrk
