/*
 * Derives the program's names and paths from the edition record, the pair table and the registry.
 * Pair codes, registry keys and program ids all go through the pair functions, so the order of
 * kPairs fixes them together. The running program kind and the registry codec are plain globals,
 * set from outside without locking. The codec has to be installed before the install folder of a
 * product other than 1 or -1 is asked for; until then that look-up gives an empty folder.
 */
#include "program_environment.h"

#include <chrono>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>

#include "case_mapping.h"
#include "char_set.h"
#include "edition_record.h"
#include "engine_text.h"
#include "file_helpers.h"
#include "language_table.h"
#include "registry_helpers.h"

namespace vrk {

namespace {

// Ties a kind to its switch and its registry subkey, which cannot be derived from one another:
// "/lexiv" goes with "ExtDict". A new kind needs a row in the table, or KindInfo throws for it.
struct ProgramKindInfo {
  int kind;
  std::string_view programSwitch;
  std::string_view subkey;
};

// In the order the command line tests the switches.
constexpr ProgramKindInfo kProgramKinds[] = {
    {kProgramTranslator, "/trans", "Trans"},
    {kProgramDictionaryViewer, "/lexiv", "ExtDict"},
    {kProgramWebTranslator, "/netiv", "NetIv"},
    {kProgramDocumentTranslator, "/dociv", "TrFile"},
};

// The initial value 0 of g_programKind has no row, so asking for its switch or subkey before
// SetProgramKind throws as well.
const ProgramKindInfo& KindInfo(int kind) {
  for (const auto& k : kProgramKinds)
    if (k.kind == kind) return k;
  throw EditionError("Błąd !!!");
}

int g_programKind = 0;

struct LanguagePair {
  int source;
  int target;
};

// Pair numbers 1..30 (index pair - 1).
constexpr LanguagePair kPairs[] = {
    {1, 0}, {0, 1}, {3, 0}, {0, 3}, {2, 0}, {0, 2}, {4, 0}, {0, 4}, {5, 0}, {0, 5},
    {6, 0}, {0, 6}, {3, 1}, {1, 3}, {2, 3}, {3, 2}, {4, 3}, {3, 4}, {4, 1}, {1, 4},
    {2, 1}, {1, 2}, {5, 1}, {1, 5}, {6, 1}, {1, 6}, {6, 3}, {3, 6}, {5, 3}, {3, 5},
};
// PairToLanguages checks against a literal 30, which has to change together with the table. Since
// position gives the pair number, a row put in the middle would renumber the pairs after it.
static_assert(std::size(kPairs) == 30);

// Only the pointer is kept, so an installed codec must outlive its use here.
const ProductValueCodec* g_productValueCodec = nullptr;

std::string WithTrailingSeparator(std::string folder) {
  // An empty folder means "not found" and stays empty; adding '/' would turn it into the root
  // folder.
  if (!folder.empty() && folder.back() != '/') folder += '/';
  return folder;
}

// The current date and time as the marker writes it.
std::string ShortDateTime() {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  char text[32];
  // The format takes 19 characters for a four-digit year, well within the buffer. strftime returns
  // the length without the final NUL, or 0 if the text did not fit.
  const std::size_t n = std::strftime(text, sizeof text, "%Y-%m-%d %H:%M:%S", &local);
  return std::string(text, n);
}

}  // namespace

void SetProgramKind(int kind) { g_programKind = kind; }
int ProgramKind() { return g_programKind; }

std::vector<std::string> ProgramArguments() {
  std::ifstream in("/proc/self/cmdline", std::ios::binary);
  // The extra parentheses around the first iterator keep this from being parsed as a function
  // declaration.
  std::string all((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  std::vector<std::string> arguments;
  std::size_t from = 0;
  // Each argument ends in a NUL, so two NULs in a row give an empty argument, which is kept. If
  // the file cannot be read, the list stays empty and there is no program name to remove.
  while (from < all.size()) {
    std::size_t end = all.find('\0', from);
    if (end == std::string::npos) end = all.size();
    arguments.push_back(all.substr(from, end - from));
    from = end + 1;
  }
  if (!arguments.empty()) arguments.erase(arguments.begin());
  return arguments;
}

bool ParseProgramSwitch(std::string_view argument, int& kind, int& pair) {
  const std::string lower = LowerCase1250(argument);
  for (const auto& k : kProgramKinds) {
    if (!lower.starts_with(k.programSwitch)) continue;
    // On this system "/trans..." may as well be a path: an existing one is a
    // document to open, not a switch.
    std::error_code ec;
    // Runs before kind and pair are written, so that a refused argument leaves them untouched. If
    // the test itself fails, exists returns false and the argument is still taken as a switch.
    if (std::filesystem::exists(std::filesystem::path(std::string(argument)), ec)) return false;
    kind = k.kind;
    int p = PairFromCode(argument.substr(k.programSwitch.size()));
    const auto& pairs = AppConst().Pairs;
    // PairFromCode gives 0 for an unknown code, and the lower bound 1 sends that to the default
    // pair. The range test comes first so that test() gets only indexes inside Pairs.
    if (!InRange(p, 1, static_cast<int>(pairs.size()) - 1) || !pairs.test(static_cast<std::size_t>(p)))
      p = AppConst().DefaultPair;
    pair = p;
    return true;
  }
  return false;
}

std::string ProgramSwitch(int kind, int pair) { return std::string(KindInfo(kind).programSwitch) + PairCode(pair); }

std::string ProgramKindSubkey(int kind) { return std::string(KindInfo(kind).subkey); }

void PairToLanguages(std::uint8_t pair, int& source, int& target) {
  // Bit 7 is dropped before the look-up, so 129 reads as pair 1. The callers below start both
  // languages at 0, which is what they return for a number outside the table.
  const int p = pair & 0x7F;
  if (!InRange(p, 1, 30)) return;
  source = kPairs[p - 1].source;
  target = kPairs[p - 1].target;
}

int LanguagesToPair(int source, int target) {
  // Only the source is masked; a target with bit 7 set matches no row. Languages 3 and 1 stand at
  // index 12 and give pair 13.
  source &= 0x7F;
  for (std::size_t i = 0; i < std::size(kPairs); ++i)
    if (kPairs[i].source == source && kPairs[i].target == target) return static_cast<int>(i) + 1;
  return 0;
}

int ReversePair(int pair) {
  int source = 0;
  int target = 0;
  PairToLanguages(static_cast<std::uint8_t>(pair), source, target);
  // An invalid pair leaves both languages at 0, and since the table has no row {0, 0} the result
  // is 0. Every row has its mirror beside it, so a valid pair always has a reverse: 15 gives 16.
  return LanguagesToPair(target, source);
}

int PairSourceLanguage(int pair) {
  int source = 0;
  int target = 0;
  PairToLanguages(static_cast<std::uint8_t>(pair), source, target);
  return source;
}

int PairTargetLanguage(int pair) {
  int source = 0;
  int target = 0;
  PairToLanguages(static_cast<std::uint8_t>(pair), source, target);
  return target;
}

std::string LanguagesCode(int source, int target) { return LanguageCode(source) + LanguageCode(target); }

std::string PairCode(int pair) { return LanguagesCode(PairSourceLanguage(pair), PairTargetLanguage(pair)); }

int PairFromCode(std::string_view code) {
  // Positions count from 1: "enpl" splits into "en" for the source and "pl" for the target, and
  // anything after the fourth character is ignored.
  return LanguagesToPair(LanguageFromCode(Copy(code, 1, 2)), LanguageFromCode(Copy(code, 3, 2)));
}

std::string TVRKAppFunctions::GetProductTitle(int language) const {
  // Any language other than the edition's first one gets the Polish title.
  return language == AppConst().FirstLanguage ? AppConst().TitleFirstLanguage : AppConst().TitlePolish;
}

std::string TVRKAppFunctions::GetProgramRegistryKey(int kind) const {
  return AppConst().ProductKey + "\\" + ProgramKindSubkey(kind);
}

std::string TVRKAppFunctions::GetPairRegistryKey(int pair) const { return AppConst().ProductKey + "\\" + PairCode(pair); }

std::string TVRKAppFunctions::GetLanguagesRegistryKey(int source, int target) const {
  return GetPairRegistryKey(LanguagesToPair(source, target));
}

std::string TVRKAppFunctions::GetPairConversionsRegistryKey(int pair) const { return GetPairRegistryKey(pair); }

std::string TVRKAppFunctions::GetProfilesRegistryKey() const { return AppConst().ProductKey + "\\Profiles"; }

std::string TVRKAppFunctions::GetLanguageRegistryKey(int language) const {
  return AppConst().ProductKey + "\\" + LanguageCode(language);
}

std::string TVRKAppFunctions::GetHelpFileName(int kind, int language) const {
  // The dictionary viewer has its own help file; the other kinds share the "trans" one.
  const std::string_view stem = kind == kProgramDictionaryViewer ? "lexiv" : "trans";
  return ProgramFolder() + std::string(stem) + "_" + LanguageCode(language) + ".chm";
}

std::string TVRKAppFunctions::GetTemplateFileName(int language1, int language2, bool top) const {
  return std::string(top ? "top" : "bot") + LanguageCode(language1) + LanguageCode(language2) + ".rtf";
}

std::u16string TVRKAppFunctions::GetVersionText(bool full) const {
  const TVRKAppConst& r = AppConst();
  std::string text = " " + std::to_string(r.VersionMajor) + "." + std::to_string(r.VersionMinor);
  if (full && r.VersionBuild > 0) text += "." + std::to_string(r.VersionBuild);
  return Utf8ToUtf16(text);
}

std::string TVRKAppFunctions::GetProgramId(int kind, int pair) const {
  const std::string prefix = kind == kProgramDictionaryViewer ? "SL" : "TR";
  return UpperCase1250(prefix + PairCode(pair & 0x7F));
}

void TVRKAppFunctions::BuildTranslatedMarker() {
  std::mt19937 random(static_cast<std::mt19937::result_type>(
      std::chrono::system_clock::now().time_since_epoch().count()));
  std::uniform_int_distribution<int> number(0, 99999);
  // The random number is not padded, so the marker's length can differ between runs. Each call
  // replaces the previous marker.
  TranslatedMarker = "<!-- Translated: [" + std::to_string(EditionNumber()) + ":" + std::to_string(number(random)) +
                     "] [" + ShortDateTime() + "] -->";
}

TVRKAppFunctions& AppFunctions() {
  // Created at the first call and shared from then on; TranslatedMarker stays empty until
  // BuildTranslatedMarker has run.
  static TVRKAppFunctions functions;
  return functions;
}

void SetProductValueCodec(const ProductValueCodec* codec) { g_productValueCodec = codec; }

std::string GetProductRegistryKey(int productId) {
  if (productId == 1) return std::string(kProductOneRegistryKey);
  TVRKAppConst record;
  GetProductConst(productId, record);
  return record.ProductKey;
}

std::string GetProductPairKey(int productId, int pair) {
  return GetProductRegistryKey(productId) + "\\" + PairCode(pair);
}

std::string ReadProductInstallFolder(int productId) {
  std::string folder;
  if (productId == -1) {
    // The older product is read with the plain value name, from the machine-wide key only, and
    // needs no codec.
    RegReadString(RegistryRoot::LocalMachine, kOlderProductRegistryKey, kInstallFolderValue, folder);
    return folder;
  }
  const std::string key = GetProductRegistryKey(productId);
  const bool coded = productId != 1;
  if (coded && g_productValueCodec == nullptr) return {};
  // For a coded product both the value name and its data depend on the product id, so the same id
  // must go into Scramble here and Unscramble below.
  const std::string name =
      coded ? g_productValueCodec->Scramble(kInstallFolderValue, productId) : std::string(kInstallFolderValue);
  // The user's own key wins; a missing or empty value there falls back to the machine-wide key.
  if (!RegReadString(RegistryRoot::CurrentUser, key, name, folder) || folder.empty()) {
    folder.clear();
    RegReadString(RegistryRoot::LocalMachine, key, name, folder);
  }
  if (coded && !folder.empty()) folder = g_productValueCodec->Unscramble(folder, productId);
  return folder;
}

std::string GetProductInstallFolder(int productId) { return WithTrailingSeparator(ReadProductInstallFolder(productId)); }

bool IsProductInstalled(int productId) {
  const std::string folder = GetProductInstallFolder(productId);
  if (folder.empty()) return false;
  TVRKAppConst record;
  GetProductConst(productId, record);
  std::error_code ec;
  // GetProductInstallFolder ends the folder with a separator, so the program name can simply be
  // appended. The error_code overload reports a failed check as false instead of throwing.
  return !record.TranslatorExe.empty() && std::filesystem::is_regular_file(folder + record.TranslatorExe, ec);
}

std::string GetProductDataFolder(int productId) {
  std::string folder = GetProductInstallFolder(productId);
  if (folder.empty()) folder = ProgramFolder();
  if (productId >= 13) {
    const std::string appData = GetSpecialFolder(kFolderAppData);
    if (!appData.empty()) {
      TVRKAppConst record;
      GetProductConst(productId, record);
      const std::string candidate = WithTrailingSeparator(appData + record.RegistryName);
      std::error_code ec;
      // is_directory is asked first because create_directories returns false for a folder that
      // already exists. If neither succeeds, the folder chosen above remains.
      if (std::filesystem::is_directory(candidate, ec) || std::filesystem::create_directories(candidate, ec))
        folder = candidate;
    }
  }
  return folder;
}

}  // namespace vrk
