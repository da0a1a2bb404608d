// The translation thread with the English engine installed: every
// utterance, nested ones included, is analysed with the full pipeline and
// the final choice, and a stop request during the analysis ends the run.
#include <gtest/gtest.h>

#include <string>

#include "engine/english/english_engine.h"
#include "engine/foundations/code_pages.h"
#include "engine/foundations/engine_text.h"
#include "engine/foundations/language_table.h"
#include "engine/sentence/tests/fixture_set_support.h"
#include "engine/sentence/translation_thread.h"
#include "engine/sentence/utterance_list.h"
#include "english_test_support.h"

namespace vrk {
namespace {

using testing_support::FixtureSet;
using testing_support::StepRecorder;
using testing_support::WorkingModeGuard;

// Runs the real translation thread with no user interface: the other hooks are empty, so only
// TranslateInput does any work.
class PlainThread : public TCustomTransThreadPlain {
 public:
  PlainThread() { SetDirection(static_cast<std::uint8_t>(LanguagesToPair(kLangEnglish, kLangPolish))); }
  // Waits here and not later, because once this destructor ends, the overrides and Stopped are
  // gone while the thread might still use them.
  ~PlainThread() override { WaitFor(); }

  // Sets the input and the options before Start, and reads the output only after WaitFor, so the
  // test and the thread never use these fields at the same time.
  std::string Translate(const std::string& utf8) {
    InputWideText = Utf8ToUtf16(utf8);
    InputText = WideToAnsiText(InputWideText, SourceLanguage);
    UseSynchronize = false;
    ReportWords = false;
    Start();
    WaitFor();
    return Utf16ToUtf8(OutputWideText);
  }
  bool Stopped = false;

 protected:
  void Starting() override {}
  void Prepare() override {}
  void BeforeInput() override {}
  void TranslateInput() override {
    TranslateText();
    // Taken on the thread itself, right after the translation, so that the test can read it once
    // Translate has returned.
    Stopped = TextStopped();
  }
  void AfterInput() override {}
  void Closing() override {}
  void Closed() override {}
  void Failed() override {}
  void ReportWord() override {}
};

class EnglishTranslationThread : public testing::Test {
 protected:
  void SetUp() override { InstallEnglishEngine(&recorder_); }
  // Installs the engine again without the recorder, which is a member of this fixture and dies
  // with it.
  void TearDown() override { InstallEnglishEngine(); }

  WorkingModeGuard mode_{0};
  FixtureSet set_{"final_choice"};
  StepRecorder recorder_;
};

// The text gives three utterances, one of them from the parentheses, and each record must show the
// same complete run of steps, 1 to 100, then P and 101.
TEST_F(EnglishTranslationThread, AnalysesEveryUtteranceFully) {
  PlainThread thread;
  EXPECT_EQ(thread.Translate("Very old house (old house). Old."), "Bardzo stary dom (stary dom). Stary.");
  EXPECT_EQ(thread.ErrorKind, 0);
  EXPECT_EQ(recorder_.Text(), "u0[1-100 P 101] u1[1-100 P 101] u2[1-100 P 101]");
}

TEST_F(EnglishTranslationThread, AStopDuringTheAnalysisEndsTheRun) {
  PlainThread thread;
  // The recorder needs both the step and the thread to stop, set before Translate starts the run.
  // The record then breaks off at u0[1-50]: no later step, no second utterance and no output.
  recorder_.StopAt = 50;
  recorder_.StopThread = &thread;
  EXPECT_EQ(thread.Translate("Very old house. Old."), "");
  EXPECT_TRUE(thread.Stopped);
  EXPECT_EQ(recorder_.Text(), "u0[1-50]");
}

}  // namespace
}  // namespace vrk
