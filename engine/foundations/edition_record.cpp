/*
 * Builds the product records once, in function-local statics, and keeps the running edition's
 * record apart from them. GetProductConst copies a record out of the table, SetAppConst copies one
 * into the running slot, and the feature and language queries and ReadLogSwitch work on that slot.
 * Until SetAppConst has run, the queries see a default record without features or pairs. No lock
 * guards the slot, so SetAppConst must finish before other threads read it.
 */
#include "edition_record.h"

#include <algorithm>
#include <optional>
#include <vector>

#include "case_mapping.h"
#include "engine_text.h"
#include "language_table.h"
#include "program_environment.h"
#include "subject_domains.h"

namespace vrk {

namespace {

// The domain that the built-in profile list leaves out.
constexpr int kDomainNotAProfile = 106;

// Slot 0 is profile 0 and the sorted domains follow from slot 1, so at most 130 domains fit. With
// 122 labels, leaving out 106 gives 121 domains: slots 0 to 121 are filled and 122 to 130 stay -1.
std::array<std::int32_t, kProfileOrderSize> MakeProfileOrder() {
  std::vector<std::int32_t> domains;
  for (int d = 1; d <= kFilledDomainLabels; ++d)
    if (d != kDomainNotAProfile) domains.push_back(d);
  const auto& labels = DomainLabels();
  // Domain d has its label at index d - 1. The stable sort keeps domains with equal labels in
  // number order.
  std::stable_sort(domains.begin(), domains.end(), [&labels](std::int32_t a, std::int32_t b) {
    // Byte order of the labels (all lower case).
    const std::string_view la = labels[static_cast<std::size_t>(a - 1)];
    const std::string_view lb = labels[static_cast<std::size_t>(b - 1)];
    // Where plain char is signed, comparing it directly would put letters above 127 before 'a'.
    return std::lexicographical_compare(la.begin(), la.end(), lb.begin(), lb.end(),
                                        [](char x, char y) { return Byte(x) < Byte(y); });
  });
  std::array<std::int32_t, kProfileOrderSize> order;
  order.fill(-1);
  order[0] = 0;
  std::copy(domains.begin(), domains.end(), order.begin() + 1);
  return order;
}

// BuiltInProfileOrder hands out a span over this table, so it has to live as long as the program.
const std::array<std::int32_t, kProfileOrderSize>& ProfileOrderTable() {
  static const auto order = MakeProfileOrder();
  return order;
}

CharSet Members(std::initializer_list<unsigned char> members) { return CharSet(members); }

TVRKAppConst MakeThisEdition() {
  TVRKAppConst r;
  r.Edition = 23;
  r.TestBuild = false;
  r.LineCoded = true;
  r.OldReferenceCodes = false;
  // Speech and the unit converter.
  r.EditionFeatures.set(2).set(4);
  r.VersionMajor = 5;
  r.VersionMinor = 0;
  r.VersionBuild = 1;
  r.ShortName = "tarvik";
  r.VersionText = "5.0";
  r.FirstLanguage = 1;
  r.SecondLanguage = 0;
  r.DictionaryVersion = 5;
  r.FirstLanguageFeatures.set(0).set(1);
  r.SecondLanguageFeatures.set(0);
  r.TitleFirstLanguage = "Tarvik English-Polish Translator";
  r.TitlePolish = std::string("Tarvik Tłumacz angielsko-polski"_w);
  r.DefaultPair = 1;
  r.Pairs.set(1).set(2);
  r.DefaultInterfaceLanguage = 0;
  r.InterfaceLanguages.set(0).set(1);
  r.NotesLanguage = 0;
  r.TranslatorExe = "Tarvik.exe";
  r.WebTranslatorExe = "Netvik.exe";
  r.UpdaterExe = "UpdateLumo.exe";
  r.RegistryName = "TarvikEnPl5";
  // RegistryName must be set before this line, since the key is built from it.
  r.ProductKey = "SOFTWARE\\Varnak\\" + r.RegistryName;
  for (int mode = 0; mode <= 12; ++mode) r.ReleasedModes.set(static_cast<std::size_t>(mode));
  // The two sets differ on purpose-built members: format 1 can only be opened and format 5 only
  // saved.
  r.OpenFormats = Members({1, 2, 3, 4, 6});
  r.SaveFormats = Members({2, 3, 4, 5, 6});
  // This must equal the number of filled slots in ProfileOrder: BuiltInProfileOrder cuts the table
  // to this length, and a larger count would let -1 entries through.
  r.ProfileCount = 122;
  r.ProfileOrder = ProfileOrderTable();
  // The set-up block holds its own literals, so a changed name, version or registry key in the
  // fields above has to be changed here as well.
  r.InstallData.Texts = {"Tarvik",         "5.0",      "Varnak",         "TarvikEnPl5", "Tarvik.exe",
                         "UpdateLumo.exe", "Netvik.exe", "tarvik",       "en",          "pl"};
  r.InstallData.Numbers = {23, 5, 0, 1};
  r.InstallData.MoreTexts = {"SOFTWARE\\Varnak\\TarvikEnPl5", "Katalog"};
  return r;
}

// The other products of the line: only these fields of their records are read.
struct OtherProduct {
  int id;
  std::string_view registryName;
  std::string_view translatorExe;
  int dictionaryVersion;
};

// Ids 2 and 3 share one record; 5, 7 and 13 have none (23 is this edition).
constexpr OtherProduct kOtherProducts[] = {
    {1, "Lexiv", "Lexiv.exe", 1},
    {2, "Tarvik2", "Tarvik.exe", 2},
    {4, "Tarvik4", "Tarvik.exe", 2},
    {6, "Tarvik6", "Tarvik.exe", 3},
    {8, "Tarvik8", "Tarvik.exe", 3},
    {9, "Tarvik9", "Tarvik.exe", 3},
    {10, "Tarvik10", "Tarvik.exe", 3},
    {11, "Tarvik11", "Tarvik.exe", 3},
    {12, "Tarvik12", "Tarvik.exe", 3},
    {14, "Tarvik14", "Tarvik.exe", 4},
    {15, "Tarvik15", "Tarvik.exe", 4},
    {16, "Tarvik16", "Tarvik.exe", 4},
    {17, "Tarvik17", "Tarvik.exe", 4},
    {18, "Tarvik18", "Tarvik.exe", 4},
    {19, "Tarvik19", "Tarvik.exe", 4},
    {20, "Tarvik20", "Tarvik.exe", 4},
    {21, "Tarvik21", "Tarvik.exe", 4},
    {22, "Tarvik22", "Tarvik.exe", 5},
    {24, "Tarvik24", "Tarvik.exe", 5},
    {25, "Tarvik25", "Tarvik.exe", 5},
    {26, "Tarvik26", "Tarvik.exe", 5},
};
// The 21 rows above plus this edition's full record.
static_assert(std::size(kOtherProducts) + 1 == 22, "the product table has 22 records");

// Owns the records of the whole line. The vector is filled only in the constructor, so the
// pointers that Find returns stay valid.
struct ProductTable {
  TVRKAppConst thisEdition = MakeThisEdition();
  std::vector<std::pair<int, TVRKAppConst>> others;

  ProductTable() {
    for (const auto& p : kOtherProducts) {
      // Fields not set below keep their defaults, so these records have no pairs, languages or
      // profiles to offer.
      TVRKAppConst r;
      r.Edition = p.id;
      r.RegistryName = p.registryName;
      r.TranslatorExe = p.translatorExe;
      r.ProductKey = "SOFTWARE\\Varnak\\" + r.RegistryName;
      r.DictionaryVersion = p.dictionaryVersion;
      others.emplace_back(p.id, std::move(r));
    }
  }

  const TVRKAppConst* Find(int id) const {
    if (id == kThisProductId) return &thisEdition;
    // Asking for 3 therefore yields a record whose Edition is 2 and whose registry name is
    // "Tarvik2".
    if (id == 3) id = 2;
    for (const auto& [productId, record] : others)
      if (productId == id) return &record;
    return nullptr;
  }
};

const ProductTable& Products() {
  static const ProductTable table;
  return table;
}

// The number and languages are copies taken from the record by SetAppConst; code that changes the
// record elsewhere must keep them in step.
struct RunningEdition {
  TVRKAppConst record;
  int editionNumber = 0;
  std::uint8_t firstLanguage = 0;
  std::uint8_t secondLanguage = 0;
};

RunningEdition& Running() {
  static RunningEdition running;
  return running;
}

}  // namespace

// An id such as 5 or 7 returns normally with the record untouched, so the caller cannot tell from
// the call that nothing was copied.
void GetProductConst(int productId, TVRKAppConst& record) {
  if (productId == 13) throw EditionError("Error - undef appid !");
  if (const TVRKAppConst* found = Products().Find(productId)) record = *found;
}

const TVRKAppConst& ThisEditionConst() { return Products().thisEdition; }

std::span<const std::int32_t> BuiltInProfileOrder() {
  return std::span<const std::int32_t>(ProfileOrderTable()).first(static_cast<std::size_t>(ThisEditionConst().ProfileCount));
}

// The record is stored first because ReadLogSwitch takes TestBuild from the running slot and
// writes the log fields there. The marker is built last, with all of that in place.
void SetAppConst(const TVRKAppConst& record) {
  RunningEdition& running = Running();
  running.record = record;
  running.editionNumber = record.Edition;
  running.firstLanguage = record.FirstLanguage;
  running.secondLanguage = record.SecondLanguage;
  ReadLogSwitch();
  AppFunctions().BuildTranslatedMarker();
}

const TVRKAppConst& AppConst() { return Running().record; }
int EditionNumber() { return Running().editionNumber; }
std::uint8_t EditionFirstLanguage() { return Running().firstLanguage; }
std::uint8_t EditionSecondLanguage() { return Running().secondLanguage; }

bool EditionHasFeature(int bit) {
  // The range test must come first: bitset::test throws for an index outside the set, and a
  // negative bit would become a huge one.
  return InRange(bit, 0, 7) && AppConst().EditionFeatures.test(static_cast<std::size_t>(bit));
}

bool EditionHasTestFeature(int bit) {
  return InRange(bit, 0, 7) && AppConst().EditionTestFeatures.test(static_cast<std::size_t>(bit));
}

bool EditionLanguageHasFeature(std::uint8_t language, int bit) {
  if (!InRange(bit, 0, 7)) return false;
  const TVRKAppConst& r = AppConst();
  const auto b = static_cast<std::size_t>(bit);
  // A bit counts only for the language it was set for. With this edition's record, language 1 has
  // bit 1, while language 0 has only bit 0.
  return (language == r.FirstLanguage && r.FirstLanguageFeatures.test(b)) ||
         (language == r.SecondLanguage && r.SecondLanguageFeatures.test(b));
}

std::bitset<16> GetEditionLanguages() {
  std::bitset<16> languages;
  const TVRKAppConst& r = AppConst();
  for (int pair = 0; pair < 32; ++pair) {
    if (!r.Pairs.test(static_cast<std::size_t>(pair))) continue;
    // Starting from -1 means that a language PairToLanguages does not fill in fails the range test
    // below and is left out.
    int source = -1;
    int target = -1;
    PairToLanguages(static_cast<std::uint8_t>(pair), source, target);
    if (InRange(source, 0, 15)) languages.set(static_cast<std::size_t>(source));
    if (InRange(target, 0, 15)) languages.set(static_cast<std::size_t>(target));
  }
  return languages;
}

void ReadLogSwitch() { ReadLogSwitch(ProgramArguments()); }

void ReadLogSwitch(std::span<const std::string> arguments) {
  TVRKAppConst& r = Running().record;
  // Cleared before the test-build check, so a repeated call without the switch turns the log off;
  // LogFileName keeps its earlier value.
  r.LogEnabled = false;
  if (!r.TestBuild) return;
  for (const std::string& argument : arguments) {
    const std::string lower = LowerCase1250(argument);
    if (!lower.starts_with("/log")) continue;
    r.LogEnabled = true;
    // The lower-case copy serves only for matching, and the name is cut from the original after
    // the five characters of "/log:". So "/LOG:Run1.txt" logs to "Run1.txt", while "/logs" takes
    // the default name.
    r.LogFileName = lower.starts_with("/log:") ? argument.substr(5) : GetProgramFileName() + ".log";
  }
}

}  // namespace vrk
