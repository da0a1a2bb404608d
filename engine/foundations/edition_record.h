// The edition record: the data that makes one program of the product line one
// edition (edition number, languages, pairs, interface languages, working modes,
// file formats, profiles, feature switches, sibling program names, registry key,
// version). The product table holds the records of the whole product line; the
// running program installs its own with SetAppConst at start-up, and every part
// of the system reads it through AppConst() from then on.
#pragma once

#include <array>
#include <bitset>
#include <cstdint>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>

#include "char_set.h"

namespace vrk {

// A failure of the edition record or the program environment; the message is
// the system's own text (UTF-8).
class EditionError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// The block of data for the set-up and update tools; nothing in the engine
// reads it.
struct TVRKAppConstInstallData {
  std::array<std::string, 10> Texts;
  std::array<std::int32_t, 4> Numbers{};
  std::array<std::string, 2> MoreTexts;
};

inline constexpr int kProfileOrderSize = 131;

// The edition record. Text fields are engine text; sets hold member n at bit n.
struct TVRKAppConst {
  std::int32_t Edition = 0;          // edition (product) number 1..26
  bool TestBuild = false;            // enables test switches, menus and traces
  bool LineCoded = false;            // dictionary lines go through the line codec
  bool OldReferenceCodes = false;    // cross-references carry form codes in the older numbering
  std::string DictionaryFolder;      // test builds: the dictionary folder instead of the program folder
  std::bitset<8> EditionFeatures;    // 0 viewer copy, 2 speech, 3 inflector, 4 unit converter
  std::bitset<8> EditionTestFeatures;  // honoured only in test builds
  std::int32_t VersionMajor = 0;
  std::int32_t VersionMinor = 0;
  std::int32_t VersionBuild = 0;     // shown in the long version text when above 0
  std::string ShortName;
  std::string VersionText;
  std::uint8_t FirstLanguage = 0;
  std::uint8_t SecondLanguage = 0;
  std::int32_t DictionaryVersion = 0;  // the number in the dictionary file names
  std::bitset<8> FirstLanguageFeatures;   // 1 pronunciation shown, 2 display conversion, 3 inflector
  std::bitset<8> SecondLanguageFeatures;
  std::string TitleFirstLanguage;
  std::string TitlePolish;
  std::uint8_t DefaultPair = 0;
  std::bitset<32> Pairs;
  std::uint8_t DefaultInterfaceLanguage = 0;
  std::bitset<16> InterfaceLanguages;
  std::uint8_t NotesLanguage = 0;    // language of the dictionaries' explanatory texts
  std::string TranslatorExe;
  std::string WebTranslatorExe;
  std::string UpdaterExe;
  std::string RegistryName;          // also the folder name under the user's application-data folder
  std::string ProductKey;            // "SOFTWARE\Varnak\" + RegistryName
  std::bitset<32> ReleasedModes;     // working modes offered to every user
  CharSet OpenFormats;               // file formats offered when opening
  CharSet SaveFormats;               // file formats offered when saving
  std::int32_t ProfileCount = 0;     // built-in text profiles
  std::array<std::int32_t, kProfileOrderSize> ProfileOrder{};  // profile numbers in list order, then -1
  TVRKAppConstInstallData InstallData;
  bool LogEnabled = false;           // run time: set by the "/log" switch
  std::string LogFileName;           // run time
};

// The product id of this program's edition.
inline constexpr int kThisProductId = 23;

// Copies a product's record from the product table. Id 13 raises EditionError;
// an id without a record leaves `record` as it was.
void GetProductConst(int productId, TVRKAppConst& record);

// The record of this program's edition (product id 23).
const TVRKAppConst& ThisEditionConst();

// The built-in profiles in list order: profile 0, then the subject domains
// 1..122 except 106 in the alphabetical order of their labels.
std::span<const std::int32_t> BuiltInProfileOrder();

// Installs the running edition: AppConst, the edition number and languages,
// the log switch and the translated-HTML marker. Called once at start-up.
void SetAppConst(const TVRKAppConst& record);

// The running edition's record (all empty before SetAppConst).
const TVRKAppConst& AppConst();
int EditionNumber();
std::uint8_t EditionFirstLanguage();
std::uint8_t EditionSecondLanguage();

// Membership of bit 0..7 in EditionFeatures / EditionTestFeatures.
bool EditionHasFeature(int bit);
bool EditionHasTestFeature(int bit);
// Whether a language of the edition has a per-language feature bit.
bool EditionLanguageHasFeature(std::uint8_t language, int bit);
// The languages that are source or target of a pair the edition offers.
std::bitset<16> GetEditionLanguages();

// Sets the log fields from the program's arguments (test builds only): an
// argument starting "/log" enables the log in the program's file name + ".log",
// "/log:name" in that file; the last such argument wins.
void ReadLogSwitch();
void ReadLogSwitch(std::span<const std::string> arguments);

}  // namespace vrk
