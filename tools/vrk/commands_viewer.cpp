// `vrk viewer`: the dictionary viewer's look-up, translation summary and
// letter bar without a window.
//
//   vrk viewer lookup --pair CODE [--folder DIR] [--inner] [--nearest] [--hide-user] [--hide-names] [--raw] WORD
//   vrk viewer history --pair CODE [--folder DIR] [--max N] STEP...
//   vrk viewer summary --pair CODE [--folder DIR] [--case-mode N] WORD
//   vrk viewer letters --language N
//
// The driver runs as a test build over DIR (by default the program folder),
// which also stands for the user's folder, with the interface language of
// the stored settings. lookup runs the five-stage look-up in a headless
// stand-alone viewer (subset key 2; --inner: the translator's inner window,
// key 3) whose list is 20 rows high, --hide-user and --hide-names hiding
// those dictionaries first, and prints: the result; "stages=" the stages
// that found something (5: the list went to the nearest headword);
// "row=" the headword of the selected row; a "reference=" line per
// reference of stage 3 or 4 (form, form code, headword, priority, as
// `vrk dict refs` prints them); then each line of the entry pane as a copy
// gives it (without what the pane holds invisibly), prefixed "| " ("|"
// alone for an empty line). With --raw the pane is printed as it is, its
// invisible text included, followed by a "hidden=start:end" line per range
// of it. A problem with the main dictionary is reported on stderr. history
// runs its steps in a headless stand-alone viewer with an empty history
// (--max: at most N items): a word is looked up as the search edit does,
// "-" goes back and "+" forward; then the history's items are printed in
// order, one a line, the current one after a "*". summary
// prints the lines of the translation summary (case mode 0 exact, 1 exact
// then relaxed, 2 relaxed). letters prints the letter-bar captions of a
// language as the window shows them (the language's own script), separated
// by blanks.
#include <filesystem>
#include <iostream>
#include <string>
#include <vector>

#include "dict_subcommand.h"
#include "driver.h"
#include "engine/dictionaries/dictionary_sets.h"
#include "engine/foundations/code_pages.h"
#include "engine/foundations/engine_text.h"
#include "engine/foundations/language_table.h"
#include "engine/foundations/program_environment.h"
#include "engine/foundations/settings_object.h"
#include "translator/viewer_core/entry_commands.h"
#include "translator/viewer_core/letter_bar.h"
#include "translator/viewer_core/translation_summary.h"
#include "translator/viewer_core/viewer_model.h"

namespace vrk {
namespace {

using driver::UsageError;

constexpr const char* kViewerUsage =
    "viewer lookup --pair CODE [--folder DIR] [--inner] [--nearest] [--hide-user] [--hide-names] [--raw] WORD | "
    "viewer history --pair CODE [--folder DIR] [--max N] STEP... | viewer summary --pair CODE [--folder DIR] [--case-mode N] WORD | viewer letters --language N";
constexpr int kListRows = 20;

UsageError Usage() { return UsageError(std::string("usage: vrk ") + kViewerUsage); }

// The command line of a viewer verb.
struct ViewerArgs {
  std::string pair;
  std::string folder;
  bool inner = false;
  bool nearest = false;
  bool hideUser = false;
  bool hideNames = false;
  bool raw = false;
  int max = 0;  // 0: the settings' length of the history
  std::vector<std::string> steps;
  int caseMode = kSummaryExactCase;
  int language = -1;
  std::string word;
  bool hasWord = false;
};

ViewerArgs Parse(const std::string& verb, driver::Args args) {
  ViewerArgs v;
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& a = args[i];
    const bool hasValue = i + 1 < args.size();
    if (a == "--pair" && hasValue && verb != "letters") {
      v.pair = args[++i];
    } else if (a == "--folder" && hasValue && verb != "letters") {
      v.folder = args[++i];
    } else if (a == "--case-mode" && hasValue && verb == "summary") {
      v.caseMode = dict_subcommand::ParseNumber(args[++i], "--case-mode");
      if (v.caseMode < 0 || v.caseMode > 2) throw UsageError("the case mode is 0, 1 or 2");
    } else if (a == "--max" && hasValue && verb == "history") {
      v.max = dict_subcommand::ParseNumber(args[++i], "--max");
      if (v.max < 1 || v.max > 1000) throw UsageError("the history holds 1 to 1000 items");
    } else if (verb == "history" && (a == "-" || a == "+" || !a.starts_with("--"))) {
      v.steps.push_back(a == "-" || a == "+" ? a : driver::Value<std::string>::Parse(a));
      v.hasWord = true;
    } else if (a == "--raw" && verb == "lookup") {
      v.raw = true;
    } else if (a == "--language" && hasValue && verb == "letters") {
      v.language = dict_subcommand::ParseNumber(args[++i], "--language");
    } else if (verb == "lookup" && (a == "--inner" || a == "--nearest" || a == "--hide-user" || a == "--hide-names")) {
      (a == "--inner" ? v.inner : a == "--nearest" ? v.nearest : a == "--hide-user" ? v.hideUser : v.hideNames) = true;
    } else if (!a.starts_with("--") && !v.hasWord && verb != "letters") {
      v.word = driver::Value<std::string>::Parse(a);
      v.hasWord = true;
    } else {
      throw Usage();
    }
  }
  return v;
}

// The pair number of the command line, the program kind and the folder set
// up, the settings loaded and the dictionary sets installed as the
// settings' loader.
int Prepare(const ViewerArgs& v, int programKind) {
  if (v.pair.empty() || !v.hasWord) throw Usage();
  int first = 0;
  int second = 0;
  dict_subcommand::ParsePair(v.pair, first, second);
  const int pair = LanguagesToPair(first, second);
  if (pair == 0) throw UsageError("no such language pair: " + v.pair);
  const std::string folder = v.folder.empty() ? ProgramFolder() : v.folder;
  if (!std::filesystem::is_directory(folder)) throw UsageError("no such folder: " + folder);
  SetProgramKind(programKind);
  const std::string dictionaryFolder = dict_subcommand::UseDictionaryFolder(folder);
  TTransUstawienia& s = Settings();
  s.SetDefaults(programKind, {});
  s.LoadForProgram(true);
  s.DataFolder = dictionaryFolder;
  InstallDictionarySetsForSettings();
  return pair;
}

// The pane's text line by line, "| " before each ("|" alone for an empty one).
void PrintPaneLines(const std::u16string& text) {
  std::size_t from = 0;
  while (from < text.size()) {
    std::size_t end = text.find(u'\n', from);
    if (end == std::u16string::npos) end = text.size();
    const std::string line = Utf16ToUtf8(std::u16string_view(text).substr(from, end - from));
    std::cout << (line.empty() ? "|" : "| " + line) << "\n";
    from = end + 1;
  }
}

int Lookup(driver::Args args) {
  const ViewerArgs v = Parse("lookup", args);
  const int pair = Prepare(v, v.inner ? kProgramTranslator : kProgramDictionaryViewer);
  TextPane pane;
  DictionaryViewerModel model(v.inner ? ViewerRole::Inner : ViewerRole::StandAlone, pane);
  model.Resize(kListRows);
  model.SetPair(pair);
  if (const std::u16string problem = model.DictionaryProblem(); !problem.empty())
    std::cerr << "vrk viewer: " << Utf16ToUtf8(problem) << "\n";
  if (v.hideUser) model.SetUserDictionaryShown(false);
  if (v.hideNames) model.SetProperNamesShown(false);
  const bool found = model.FindHeadword(v.word, v.nearest);

  std::string stages;
  for (int stage : model.LastLookUp.Stages) stages += (stages.empty() ? "" : ",") + std::to_string(stage);
  const int row = model.Page.SelectedRow;
  const std::string headword =
      row >= 0 && row < model.Page.RowCount() ? model.Page.Headwords[static_cast<std::size_t>(row)] : "";
  std::cout << (found ? "true" : "false") << "\nstages=" << stages << "\nrow=" << EngineToUtf8(headword) << "\n";
  const TOdwolania& references = model.LastLookUp.References;
  for (const auto& r : references.Items) {
    std::cout << "reference=" << EngineToUtf8(r->Form) << "\t" << int{r->FormCode};
    if (references.TwoCodes) std::cout << "/" << int{r->SecondCode};
    std::cout << "\t" << EngineToUtf8(r->Headword) << "\t" << r->Priority << "\n";
  }
  // As a copy gives it: the hidden runs deleted, the last first.
  std::u16string text = pane.Text();
  if (!v.raw) {
    PaneSelection whole{static_cast<int>(text.size()), 0};
    for (const PaneRange& r : RangesToDelete(model.HiddenRuns, whole))
      if (r.End <= static_cast<int>(text.size()))
        text.erase(static_cast<std::size_t>(r.Start), static_cast<std::size_t>(r.End - r.Start));
  }
  PrintPaneLines(text);
  if (v.raw)
    for (const auto& run : model.HiddenRuns) std::cout << "hidden=" << run << "\n";
  DictionarySets().Clear();
  return 0;
}

int History(driver::Args args) {
  const ViewerArgs v = Parse("history", args);
  const int pair = Prepare(v, kProgramDictionaryViewer);
  TextPane pane;
  DictionaryViewerModel model(ViewerRole::StandAlone, pane);
  model.Resize(kListRows);
  model.SetPair(pair);
  if (const std::u16string problem = model.DictionaryProblem(); !problem.empty())
    std::cerr << "vrk viewer: " << Utf16ToUtf8(problem) << "\n";
  model.History.Load({}, v.max > 0 ? v.max : Settings().SlHistoriaMax);
  for (const std::string& step : v.steps) {
    if (step == "-")
      model.HistoryBack();
    else if (step == "+")
      model.HistoryNext();
    else
      model.FindHeadword(model.EngineTextOf(model.ControlTextOf(step)), Settings().SlWyswietlajNajblizszeSlowo);
  }
  for (int i = 0; i < static_cast<int>(model.History.Items.size()); ++i)
    std::cout << (i == model.History.Position ? "*" : "") << EngineToUtf8(model.History.Items[static_cast<std::size_t>(i)])
              << "\n";
  DictionarySets().Clear();
  return 0;
}

int Summary(driver::Args args) {
  const ViewerArgs v = Parse("summary", args);
  const int pair = Prepare(v, kProgramTranslator);
  std::string text;
  GetTranslationSummary(v.word, PairSourceLanguage(pair), text, v.caseMode, PairTargetLanguage(pair));
  std::size_t from = 0;
  while (from < text.size()) {
    std::size_t end = text.find('\r', from);
    if (end == std::string::npos) end = text.size();
    std::cout << EngineToUtf8(text.substr(from, end - from)) << "\n";
    from = end + 1;
  }
  DictionarySets().Clear();
  return 0;
}

int Letters(driver::Args args) {
  const ViewerArgs v = Parse("letters", args);
  if (v.language < 0) throw Usage();
  if (v.language >= kLanguageCount) throw UsageError("no such language: " + std::to_string(v.language));
  std::string captions;
  for (const auto& button : BuildLetterBar(v.language))
    captions += (captions.empty() ? "" : " ") + Utf16ToUtf8(EngineToWide(button.Caption, v.language, true));
  std::cout << captions << "\n";
  return 0;
}

int Viewer(driver::Args args) {
  if (args.empty()) throw Usage();
  const std::string& verb = args[0];
  if (verb == "lookup") return Lookup(args.subspan(1));
  if (verb == "history") return History(args.subspan(1));
  if (verb == "summary") return Summary(args.subspan(1));
  if (verb == "letters") return Letters(args.subspan(1));
  throw Usage();
}

VRK_COMMANDS(viewer) { driver::RegisterSubcommand("viewer", kViewerUsage, &Viewer); }

}  // namespace
}  // namespace vrk
