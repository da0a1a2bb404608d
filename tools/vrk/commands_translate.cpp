// `vrk translate`: standard input translated to standard output through the
// translation threads, as the programs run them.
//
//   vrk translate --pair CODE [--html] [--mode N] [--folder DIR] [--annotate [--codes] | --trace]
//
// The translator's stored settings are loaded first, so `vrk settings set`
// changes the runs. The pair's dictionary set is loaded from DIR, by default
// the program folder (where the build puts the shipped dictionaries), as the
// translator loads it. Input and output are UTF-8. Plain text is translated line by
// line, each line written as soon as it is done; --annotate writes the
// grammatical annotation of every utterance instead, one line each
// (without its trailing blanks), with --codes showing every code the
// annotation can show (grammar codes, genders, numbers, persons, tenses);
// --trace writes, for English source, the steps of every utterance's
// analysis and its words (english_trace.h). With
// --html the input is one HTML document translated by the HTML thread (its
// text runs translated, everything else copied; no charset conversion and
// no translated-HTML marker). --mode sets the working mode (0..16) for the
// run. A failed translation prints its message on stderr and exits 1.
#include <filesystem>
#include <iostream>
#include <iterator>
#include <stdexcept>
#include <string>
#include <string_view>

#include "dict_subcommand.h"
#include "driver.h"
#include "english_trace.h"
#include "engine/english/english_engine.h"
#include "engine/dictionaries/dictionary_sets.h"
#include "engine/foundations/code_pages.h"
#include "engine/foundations/edition_record.h"
#include "engine/foundations/engine_text.h"
#include "engine/foundations/language_table.h"
#include "engine/foundations/program_environment.h"
#include "engine/foundations/settings_object.h"
#include "engine/sentence/html_translation.h"
#include "engine/sentence/translation_thread.h"
#include "engine/sentence/utterance_base.h"
#include "engine/sentence/utterance_list.h"

namespace vrk {
namespace {

using driver::UsageError;

constexpr const char* kTranslateUsage =
    "translate --pair CODE [--html | --whole] [--mode N] [--folder DIR] [--annotate [--codes] | --trace]";

// The message of the exception being handled.
std::string CurrentFailure() {
  try {
    throw;
  } catch (const std::exception& e) {
    return e.what();
  } catch (...) {
    return "unknown failure";
  }
}

// Text that is not UTF-8, or holds a NUL byte (a binary file), is refused
// rather than translated as garbage.
bool IsText(std::string_view input) { return IsValidUtf8(input) && input.find('\0') == std::string_view::npos; }

// Plain text from standard input, line by line; a line that is not text
// ends the run with an error, after the lines before it are written.
// With Whole, the whole input is one text of one translation instead.
class LineTranslationThread : public TCustomTransThreadPlain {
 public:
  bool Annotate = false;
  bool Whole = false;
  EnglishTrace* Trace = nullptr;  // the trace instead of the translation
  std::string Failure;

 protected:
  void Starting() override {}
  void Prepare() override {}
  void BeforeInput() override {}
  void TranslateInput() override {
    if (Whole) {
      const std::string input(std::istreambuf_iterator<char>(std::cin), {});
      if (!IsText(input)) throw std::runtime_error("the input is not UTF-8 text");
      TranslateOne(input, true);
      return;
    }
    std::string line;
    for (int number = 1; !Terminated() && std::getline(std::cin, line); ++number) {
      const bool lastWithoutBreak = std::cin.eof();
      if (!IsText(line)) throw std::runtime_error("line " + std::to_string(number) + " is not UTF-8 text");
      TranslateOne(line, lastWithoutBreak);
    }
  }
  void AfterInput() override {}
  void Closing() override {}
  void Closed() override {}
  void Failed() override { Failure = CurrentFailure(); }
  void ReportWord() override {}

 private:
  // Translates one text and writes the translation (with a line break unless
  // `noBreak`), the trace, or the annotation of every utterance.
  void TranslateOne(std::string_view utf8, bool noBreak) {
    InputWideText = Utf8ToUtf16(utf8);
    InputText = WideToAnsiText(InputWideText, SourceLanguage);
    TranslateText();
    if (Trace != nullptr) {
      std::cout << Trace->Take();
    } else if (Annotate) {
      for (int i = 0; i < Utterances->Count(); ++i) {
        std::string annotation = Utterances->GetItem(i)->Annotation;
        while (annotation.ends_with(' ')) annotation.pop_back();
        std::cout << EngineToUtf8(annotation) << '\n';
      }
    } else {
      std::cout << Utf16ToUtf8(OutputWideText);
      if (!noBreak) std::cout << '\n';
    }
    std::cout.flush();
  }
};

// One HTML document from standard input.
class DocumentTranslationThread : public TTransThreadHTML {
 public:
  std::string Failure;

 protected:
  void Failed() override { Failure = CurrentFailure(); }
};

// The annotation shows every code it can: the grammar code of each word,
// gender, number, person and tense of each group and their target values.
void ShowEveryCode(TTransUstawienia& s) {
  for (bool* show : {&s.TestoweOpcjeKoduPokazKod, &s.TestoweOpcjeKoduPokazRdz, &s.TestoweOpcjeKoduPokazLba,
                     &s.TestoweOpcjeKoduPokazRdzDoc, &s.TestoweOpcjeKoduPokazLbaDoc, &s.TestoweOpcjeKoduPokazPn,
                     &s.TestoweOpcjeKoduPokazVt, &s.TestoweOpcjeKoduPokazPnDoc, &s.TestoweOpcjeKoduPokazVtDoc})
    *show = true;
}

int Translate(driver::Args args) {
  std::string pair, folder;
  bool html = false;
  bool annotate = false;
  bool whole = false;
  bool codes = false;
  bool trace = false;
  int mode = -1;
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& a = args[i];
    if ((a == "--pair" || a == "--folder") && i + 1 < args.size()) {
      (a == "--pair" ? pair : folder) = args[++i];
    } else if (a == "--mode" && i + 1 < args.size()) {
      mode = dict_subcommand::ParseNumber(args[++i], "mode");
      if (mode < 0 || mode > 16) throw UsageError("the working mode is 0..16");
    } else if (a == "--html") {
      html = true;
    } else if (a == "--annotate") {
      annotate = true;
    } else if (a == "--whole") {
      whole = true;
    } else if (a == "--codes") {
      codes = true;
    } else if (a == "--trace") {
      trace = true;
    } else {
      throw UsageError(std::string("usage: vrk ") + kTranslateUsage);
    }
  }
  if (pair.empty() || (html && (annotate || trace || whole)) || (annotate && trace) || (codes && !annotate))
    throw UsageError(std::string("usage: vrk ") + kTranslateUsage);
  int first = 0, second = 0;
  dict_subcommand::ParsePair(pair, first, second);
  const int pairNumber = LanguagesToPair(first, second);
  if (pairNumber == 0) throw UsageError("no such language pair: " + pair);
  if (trace && first != kLangEnglish) throw UsageError("--trace traces the English analysis: English source only");

  if (folder.empty()) folder = ProgramFolder();
  // A folder that is not there would give a run without dictionaries that
  // looks like a translation.
  if (!std::filesystem::is_directory(folder)) throw UsageError("no such folder: " + folder);
  folder = dict_subcommand::UseDictionaryFolder(folder);
  TTransUstawienia& settings = Settings();
  settings.SetDefaults(kProgramTranslator, {});
  settings.LoadForProgram(true);
  if (mode >= 0) settings.TrybPracy = static_cast<std::uint8_t>(mode);
  if (codes) ShowEveryCode(settings);
  DictionarySets().GetSet(first, second).LoadFiles(true, false, AppFunctions().GetLanguagesRegistryKey(first, second),
                                                    folder, false);

  bool failed = false;
  std::string failure;
  if (html) {
    DocumentTranslationThread thread;
    thread.SetDirection(static_cast<std::uint8_t>(pairNumber));
    const std::string input(std::istreambuf_iterator<char>(std::cin), {});
    if (!IsText(input)) {
      DictionarySets().Clear();
      std::cerr << "vrk translate: the input is not UTF-8 text\n";
      return 1;
    }
    thread.InputHtml = Utf8ToUtf16(input);
    thread.ReportWords = false;
    thread.Start();
    thread.WaitFor();
    failed = thread.ErrorKind != 0;
    failure = thread.Failure;
    if (!failed) std::cout << Utf16ToUtf8(thread.OutputHtml);
  } else {
    LineTranslationThread thread;
    thread.SetDirection(static_cast<std::uint8_t>(pairNumber));
    thread.Annotate = annotate;
    thread.Whole = whole;
    EnglishTrace englishTrace;
    if (trace) {
      thread.Trace = &englishTrace;
      InstallEnglishEngine(&englishTrace);
    }
    thread.ReportWords = false;
    thread.Start();
    thread.WaitFor();
    failed = thread.ErrorKind != 0;
    failure = thread.Failure;
    if (trace) InstallEnglishEngine();
  }
  DictionarySets().Clear();
  if (failed) {
    std::cerr << "vrk translate: " << failure << "\n";
    return 1;
  }
  return 0;
}

VRK_COMMANDS(translate) { driver::RegisterSubcommand("translate", kTranslateUsage, &Translate); }

}  // namespace
}  // namespace vrk
