// The program environment built over the edition record: program kinds and the
// program-kind switch of the command line, language pairs and pair codes,
// registry keys, help and template file names, version texts, program ids, the
// marker of translated HTML, and the look-up of the other installed products of
// the product line.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace vrk {

// Program kinds (the value of ProgramKind()).
inline constexpr int kProgramTranslator = 1;
inline constexpr int kProgramWebTranslator = 3;  // also the mail add-in and the automation server
inline constexpr int kProgramDictionaryViewer = 5;
inline constexpr int kProgramDocumentTranslator = 7;

// Names of the two messages between running programs: the dictionary-change
// broadcast and the mail add-in's shutdown request.
inline constexpr std::string_view kDictionaryChangeMessage = "TransZmianaSU";
inline constexpr std::string_view kPluginShutdownMessage = "VarnakOEPluginShutdown";

// The running program kind.
void SetProgramKind(int kind);
int ProgramKind();

// The program's command-line arguments, without the program name.
std::vector<std::string> ProgramArguments();

// Reads a program-kind switch ("/trans", "/lexiv", "/netiv", "/dociv", any
// case) with an optional pair code behind it. A pair the edition does not
// offer gives the default pair. An argument naming an existing file is never a
// switch. False, outputs untouched, for any other argument.
bool ParseProgramSwitch(std::string_view argument, int& kind, int& pair);
// The switch of a kind followed by a pair code; EditionError for an unknown kind.
std::string ProgramSwitch(int kind, int pair);
// The registry subkey of a kind; EditionError for an unknown kind.
std::string ProgramKindSubkey(int kind);

// Language pairs 1..30 (bit 7 of a pair number ignored). A pair outside the
// table leaves the outputs unchanged.
void PairToLanguages(std::uint8_t pair, int& source, int& target);
// The pair of two languages (bit 7 of the source ignored); 0 when they form none.
int LanguagesToPair(int source, int target);
// The pair in the other direction.
int ReversePair(int pair);
int PairSourceLanguage(int pair);
int PairTargetLanguage(int pair);
// The two two-letter codes joined ("enpl").
std::string LanguagesCode(int source, int target);
std::string PairCode(int pair);
// The pair of a four-letter pair code; 0 when it names none.
int PairFromCode(std::string_view code);

// The program environment: one instance, AppFunctions().
class TVRKAppFunctions {
 public:
  // The marker put into translated HTML; made once per program start.
  std::string TranslatedMarker;

  // The product title in the edition's first language or in Polish.
  std::string GetProductTitle(int language) const;
  // Registry keys under the product key.
  std::string GetProgramRegistryKey(int kind) const;
  std::string GetPairRegistryKey(int pair) const;
  std::string GetLanguagesRegistryKey(int source, int target) const;
  std::string GetPairConversionsRegistryKey(int pair) const;
  std::string GetProfilesRegistryKey() const;
  std::string GetLanguageRegistryKey(int language) const;
  // The help file of a program kind in a language, in the program folder.
  std::string GetHelpFileName(int kind, int language) const;
  // The RTF template of a language pair ("topenpl.rtf", "botenpl.rtf").
  std::string GetTemplateFileName(int language1, int language2, bool top) const;
  // " 5.0", or with `full` " 5.0.1" when the release number is above 0.
  std::u16string GetVersionText(bool full) const;
  // The resource name of the program's icon ("TRENPL").
  std::string GetProgramId(int kind, int pair) const;
  // Makes TranslatedMarker from the edition number, a random number and the time.
  void BuildTranslatedMarker();
};

TVRKAppFunctions& AppFunctions();

// The codec of the install-folder registry values of the product line: the
// dictionary line codec with variant 5, keyed by the product id. It only
// obscures the value name and data (anyone can decode them); it protects
// nothing. The dictionary layer installs it at start-up; until then only plain
// values are read.
class ProductValueCodec {
 public:
  virtual ~ProductValueCodec() = default;
  virtual std::string Scramble(std::string_view text, int productId) const = 0;
  virtual std::string Unscramble(std::string_view text, int productId) const = 0;
};
// Installs the codec (not owned; null removes it).
void SetProductValueCodec(const ProductValueCodec* codec);

// Other products of the product line. Product 1 has a fixed registry key of
// its own; product -1 stands for an older product whose install folder is
// read from a fixed key under HKEY_LOCAL_MACHINE.
inline constexpr std::string_view kProductOneRegistryKey = "SOFTWARE\\Varnak\\Lexiv";
inline constexpr std::string_view kOlderProductRegistryKey = "SOFTWARE\\Varnak\\LexivClassic";
// The registry value that holds a product's install folder.
inline constexpr std::string_view kInstallFolderValue = "Katalog";

// The product's registry key.
std::string GetProductRegistryKey(int productId);
// The product's key followed by a pair code.
std::string GetProductPairKey(int productId, int pair);
// The product's install folder from the registry ("Katalog"), empty when none.
std::string ReadProductInstallFolder(int productId);
// The same with a trailing separator; empty when not found.
std::string GetProductInstallFolder(int productId);
// The install folder is known and holds the product's translator program.
bool IsProductInstalled(int productId);

// The folder of the product's user files: its install folder, else the
// program folder; for products 13 and above the folder named by its registry
// name in the user's application-data folder, created when missing.
std::string GetProductDataFolder(int productId);

}  // namespace vrk
