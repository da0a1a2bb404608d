// tarvik_translate: runs the translator's Translate command over a file,
// for tests and for comparing the window's translation with the driver's.
//
//   tarvik_translate [--pair CODE] [--answer 6|7|2] INPUT OUTPUT
//
// Starts as tarvik does (the same settings store and dictionaries, headless
// when QT_QPA_PLATFORM says so), but brings back and keeps no temporary
// documents and saves no settings. INPUT opens into the first tab's source
// pane as a file of the command line does; --pair switches that tab to the
// pair first. The Translate action runs; once the run (if one started) has
// ended, the tab is written to OUTPUT as a workspace file. No question box
// is shown: each question is printed on stderr as "question: TEXT" (line
// breaks as \n) and answered OK for kind 0, and for kinds 1 and 2 with the
// --answer result (default 7, No; 2 counts as 7 in a Yes/No box). No
// interactive dialog is shown either, whatever the stored working mode. Exit
// 0, or 1 when opening, the run or the writing failed.
#include <QAction>
#include <QApplication>
#include <QEventLoop>
#include <QObject>
#include <iostream>
#include <memory>
#include <string>
#include <vector>

#include "engine/foundations/application_services.h"
#include "engine/foundations/code_pages.h"
#include "engine/foundations/engine_text.h"
#include "engine/foundations/program_environment.h"
#include "engine/foundations/settings_object.h"
#include "shared-ui/startup_objects.h"
#include "translator/main_window.h"
#include "translator/model/tarvik_startup.h"
#include "translator/model/workspace_file.h"
#include "translator/tarvik_application.h"
#include "translator/translation_window.h"

namespace {

constexpr const char* kUsage = "usage: tarvik_translate [--pair CODE] [--answer 6|7|2] INPUT OUTPUT\n";

// Questions on stderr, answered as the command line says.
class PrintedQuestions final : public vrk::QuestionDialog {
 public:
  explicit PrintedQuestions(int answer) : answer_(answer) {}
  int Ask(vrk::DialogOwner, std::u16string_view text, bool, bool, int, int kind) override {
    std::string line;
    for (const char c : vrk::Utf16ToUtf8(text)) {
      if (c == '\r') continue;
      line += c == '\n' ? std::string("\\n") : std::string(1, c);
    }
    std::cerr << "question: " << line << '\n';
    if (kind == vrk::kQuestionOk) return vrk::kModalOk;
    if (kind == vrk::kQuestionYesNo) return answer_ == vrk::kModalCancel ? vrk::kModalNo : answer_;
    if (kind == vrk::kQuestionYesNoCancel) return answer_;
    return vrk::kModalNone;
  }
  void Close() override {}

 private:
  int answer_;
};

struct Options {
  std::string Pair;
  int Answer = vrk::kModalNo;
  std::string Input;
  std::string Output;
};

bool ParseArguments(const std::vector<std::string>& arguments, Options& options) {
  std::vector<std::string> files;
  for (std::size_t i = 0; i < arguments.size(); ++i) {
    const std::string& a = arguments[i];
    if (a == "--pair" && i + 1 < arguments.size()) {
      options.Pair = arguments[++i];
    } else if (a == "--answer" && i + 1 < arguments.size()) {
      const std::string& value = arguments[++i];
      if (value != "6" && value != "7" && value != "2") return false;
      options.Answer = std::stoi(value);
    } else if (a.starts_with("--")) {
      return false;
    } else {
      files.push_back(a);
    }
  }
  if (files.size() != 2) return false;
  options.Input = files[0];
  options.Output = files[1];
  return true;
}

int TranslateInWindow(vrk::StartupObject& mainObject, const Options& options) {
  auto* qt = dynamic_cast<vrk::QtStartupObject*>(&mainObject);
  auto* main = qt ? qobject_cast<vrk::TfrmMain*>(qt->Object()) : nullptr;
  if (!main) {
    std::cerr << "tarvik_translate: the translator's main window was not made\n";
    return 1;
  }
  vrk::InstallQuestionDialog(std::make_shared<PrintedQuestions>(options.Answer));
  // No dialog waits for a user: whatever working mode is stored, the run
  // makes no interactive step.
  main->SetRunDialogs(nullptr);
  // Nothing of this run is kept as a temporary document.
  vrk::TTransUstawienia& settings = vrk::Settings();
  settings.ZapisujPlikiTymczasowe = false;
  // The window is never shown: its first tab is made here, in the
  // program's pair, with that pair's dictionaries.
  if (main->TabCount() == 0) {
    main->NewTab()->SetPair(settings.TranslatorPair);
    main->ActivateCurrentTab();
    main->UpdatePairDisplay();
  }
  if (!main->ActiveWindow()) return 1;
  vrk::TfraTranslationWindow& window = *main->ActiveWindow();
  if (!options.Pair.empty()) {
    const int pair = vrk::PairFromCode(options.Pair);
    if (pair == 0 || !window.OffersPair(pair)) {
      std::cerr << "tarvik_translate: no such language pair: " << options.Pair << '\n';
      return 1;
    }
    main->ChangePair(pair);
  }
  settings.LoadDictionaries(vrk::PairSourceLanguage(window.Pair()), vrk::PairTargetLanguage(window.Pair()), true,
                           false);
  if (!window.OpenSourceFile(options.Input)) {
    std::cerr << "tarvik_translate: cannot open " << options.Input << '\n';
    return 1;
  }
  QEventLoop loop;
  QObject::connect(main, &vrk::TfrmMain::translationEnded, &loop, &QEventLoop::quit);
  main->Action("actTlumacz")->trigger();
  if (main->Running()) loop.exec();
  const bool failed = main->LastRunError() != 0;
  if (!vrk::WriteWorkspace(window.Workspace(), options.Output, window.Pair())) {
    std::cerr << "tarvik_translate: cannot write " << options.Output << '\n';
    return 1;
  }
  return failed ? 1 : 0;
}

}  // namespace

int main(int argc, char** argv) {
  vrk::InitialiseTarvikModules();
  QApplication application(argc, argv);
  QApplication::setApplicationName(QStringLiteral("tarvik"));
  const std::vector<std::string> arguments(argv + 1, argv + argc);
  Options options;
  if (!ParseArguments(arguments, options)) {
    std::cerr << kUsage;
    return 2;
  }
  try {
    return vrk::RunTarvik({}, vrk::TarvikStartupTable(),
                          [&options](vrk::StartupObject& main) { return TranslateInWindow(main, options); });
  } catch (const std::exception& failure) {
    std::cerr << "tarvik_translate: " << failure.what() << '\n';
    return 1;
  }
}
