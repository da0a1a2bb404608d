// The dictionary archive through the driver (a test build; texts in the
// interface language the settings store, `vrk settings set JezykInterfejsu N`):
//   vrk archive save [--folder DIR] [--none] FILE
//       collects this edition's user files of both directions from DIR
//       (default: the product's data folder), all selected (--none: none),
//       writes FILE and prints the display text of each item written.
//   vrk archive list FILE
//       prints "program=N first=L second=L", then a line per offered record:
//       display text, tab, stored name, tab, byte count.
//   vrk archive restore [--folder DIR] [--replace] FILE
//       restores into DIR (default as for save), printing per record
//       "restored NAME", "kept NAME" (the file is there and --replace, the
//       Yes to the question whether to replace it, was not given),
//       "refused NAME" (not a bare file name) or "failed NAME" (not written).
// An archive of another edition (or a file that cannot be opened) prints the
// program's message on stderr and exits 1; so does a failed write.
#include <iostream>
#include <optional>
#include <string>

#include "driver.h"
#include "engine/foundations/edition_record.h"
#include "engine/foundations/engine_text.h"
#include "engine/foundations/interface_texts.h"
#include "engine/foundations/program_environment.h"
#include "engine/foundations/settings_object.h"
#include "translator/model/dictionary_archive.h"

namespace vrk {
namespace {

constexpr const char* kArchiveUsage =
    "archive save [--folder DIR] [--none] FILE | archive list FILE | archive restore [--folder DIR] [--replace] FILE";

struct ArchiveArgs {
  std::optional<std::string> folder;
  bool none = false;
  bool replace = false;
  std::string file;
};

ArchiveArgs Parse(driver::Args args, bool folderAllowed, bool noneAllowed, bool replaceAllowed) {
  ArchiveArgs a;
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& arg = args[i];
    if (arg == "--folder" && folderAllowed && i + 1 < args.size()) {
      a.folder = args[++i];
    } else if (arg == "--none" && noneAllowed) {
      a.none = true;
    } else if (arg == "--replace" && replaceAllowed) {
      a.replace = true;
    } else if (!arg.starts_with("--") && a.file.empty()) {
      a.file = arg;
    } else {
      throw driver::UsageError(kArchiveUsage);
    }
  }
  if (a.file.empty()) throw driver::UsageError(kArchiveUsage);
  return a;
}

// A test build of this edition with its stored settings.
int Prepare() {
  TVRKAppConst record = ThisEditionConst();
  record.TestBuild = true;
  SetAppConst(record);
  if (ProgramKind() == 0) SetProgramKind(kProgramTranslator);
  TTransUstawienia& s = Settings();
  s.SetDefaults(kProgramTranslator, {});
  s.LoadForProgram(true);
  return s.JezykInterfejsu;
}

std::string Utf8(const std::u16string& text) { return Utf16ToUtf8(text); }

// A stored name on one line: control bytes as \xNN.
std::string PrintableName(const std::string& name) {
  std::string out;
  for (char c : EngineToUtf8(name)) {
    const auto byte = static_cast<unsigned char>(c);
    if (byte < 0x20 || byte == 0x7F) {
      static const char* hex = "0123456789ABCDEF";
      out += "\\x";
      out += hex[byte >> 4];
      out += hex[byte & 15];
    } else {
      out += c;
    }
  }
  return out;
}

int Save(driver::Args args) {
  const ArchiveArgs a = Parse(args, true, true, false);
  const int language = Prepare();
  TZainstalowaneSlowniki files;
  files.Collect(EditionNumber(), EditionFirstLanguage(), language, EditionSecondLanguage(), a.folder);
  for (const auto& item : files.Items) item->Selected = !a.none;
  if (!files.SaveToFile(a.file)) {
    std::cerr << "vrk archive: cannot write " << a.file << "\n";
    return 1;
  }
  for (const auto& item : files.Items)
    if (item->Selected) std::cout << Utf8(item->DisplayText()) << "\n";
  return 0;
}

// Reads the archive; false (the program's message given) for another edition's.
bool Load(TZainstalowaneSlowniki& files, const ArchiveArgs& a, int language, bool printHeader) {
  files.LoadFromFile(a.file, a.folder);
  files.InterfaceLanguage = static_cast<std::uint8_t>(language);
  if (printHeader)
    std::cout << "program=" << files.ProgramId << " first=" << int{files.FirstLanguage}
              << " second=" << int{files.SecondLanguage} << "\n";
  if (files.ProgramId == EditionNumber()) return true;
  std::cerr << Utf8(GetInterfaceTextW(language, kTextArchiveOtherEdition, false)) << "\n";
  return false;
}

int List(driver::Args args) {
  const ArchiveArgs a = Parse(args, false, false, false);
  const int language = Prepare();
  TZainstalowaneSlowniki files;
  if (!Load(files, a, language, true)) return 1;
  for (const auto& item : files.Items)
    std::cout << Utf8(item->DisplayText()) << "\t" << PrintableName(item->StoredName()) << "\t"
              << (item->Data ? item->Data->size() : 0) << "\n";
  return 0;
}

int Restore(driver::Args args) {
  const ArchiveArgs a = Parse(args, true, false, true);
  const int language = Prepare();
  TZainstalowaneSlowniki files;
  if (!Load(files, a, language, false)) return 1;
  const bool replace = a.replace;
  bool failed = false;
  for (const ArchiveRestoreStep& step :
       RestoreSelected(files, language, [replace](const TZainstalowanySlownik&) { return replace; })) {
    const char* word = step.Refused                                 ? "refused"
                       : step.Outcome == RestoreOutcome::Restored ? "restored"
                       : step.Outcome == RestoreOutcome::Kept     ? "kept"
                                                                    : "failed";
    failed = failed || (!step.Refused && step.Outcome == RestoreOutcome::Failed);
    std::cout << word << " " << PrintableName(step.StoredName) << "\n";
  }
  return failed ? 1 : 0;
}

int Archive(driver::Args args) {
  if (!args.empty() && args[0] == "save") return Save(args.subspan(1));
  if (!args.empty() && args[0] == "list") return List(args.subspan(1));
  if (!args.empty() && args[0] == "restore") return Restore(args.subspan(1));
  throw driver::UsageError(kArchiveUsage);
}

}  // namespace

VRK_COMMANDS(archive) { driver::RegisterSubcommand("archive", kArchiveUsage, &Archive); }

}  // namespace vrk
