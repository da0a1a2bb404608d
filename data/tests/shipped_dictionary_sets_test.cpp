// The shipped dictionaries loaded as the translator loads them: the set of
// each pair finds every file it opens in the program folder, common words in
// the main dictionary, and inflected forms through the cross-references to
// headwords of the main dictionary.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <set>
#include <sstream>
#include <string>

#include "engine/dictionaries/category_dictionary.h"
#include "engine/dictionaries/collocation_dictionary.h"
#include "engine/dictionaries/collocations.h"
#include "engine/dictionaries/cross_reference_dictionary.h"
#include "engine/dictionaries/dictionary_kinds.h"
#include "engine/dictionaries/dictionary_sets.h"
#include "engine/dictionaries/search_options.h"
#include "engine/foundations/edition_record.h"
#include "engine/foundations/engine_text.h"
#include "engine/foundations/text_scanning.h"
#include "engine/foundations/program_environment.h"
#include "platform/registry/sqlite_registry_store.h"

namespace vrk {
namespace {

constexpr int kPolish = 0;
constexpr int kEnglish = 1;

// The edition as a test build whose dictionary folder is the program folder
// of the build, for the life of a test.
class ShippedSets : public ::testing::Test {
 protected:
  // Works on a copy of the edition record and installs that globally, since the file names and the
  // loading depend on it. The program kind is set only while it is still 0, so one chosen earlier
  // in the process stays.
  void SetUp() override {
    TVRKAppConst record = ThisEditionConst();
    record.TestBuild = true;
    record.DictionaryFolder = Folder();
    SetAppConst(record);
    if (ProgramKind() == 0) SetProgramKind(kProgramTranslator);
  }
  // Puts the unchanged edition back, so the test folder does not reach later tests in the same
  // process.
  void TearDown() override { SetAppConst(ThisEditionConst()); }

  static std::string Folder() { return std::string(VRK_BIN_DIR) + "/"; }

  // Loads the set of a pair from the program folder.
  static void Load(TZestawSlownikow& set, int first, int second) {
    // The registry key is built from both languages in order, so each direction is loaded under
    // its own key.
    set.LoadFiles(true, false, AppFunctions().GetLanguagesRegistryKey(first, second), Folder(), false);
  }

  // As a fixture member it exists before SetUp and until after TearDown, which covers all registry
  // access of a test.
  ScopedPrivateRegistry store_{VRK_TEST_TMP};
};

TEST_F(ShippedSets, EveryInstalledFileOfBothPairsExists) {
  for (auto [first, second] : {std::pair{kEnglish, kPolish}, std::pair{kPolish, kEnglish}}) {
    TZestawSlownikow set(first, second);
    // The set is only constructed here, not loaded: its lists already know their kind and
    // languages, and that is enough to derive the file names.
    for (const SetListSpec& spec : kSetLists) {
      // A user's own file is not among the installed ones, so its absence is no failure.
      if (spec.IsUserFile()) continue;
      // List is a pointer to a member, so one table serves the sets of both pairs.
      const TSlownikHaslaLocal& list = set.*spec.List;
      // The name is tested as it is returned, so it has to include the folder, which is why SetUp
      // changes DictionaryFolder.
      const std::string name = DictionaryFileName(list.Kind, list.Language, "", list.External, list.SecondLanguage);
      EXPECT_TRUE(std::filesystem::exists(name)) << spec.Name << " " << name;
    }
  }
}

TEST_F(ShippedSets, EnglishWordsAndTheirFormsAreFound) {
  TZestawSlownikow set(kEnglish, kPolish);
  Load(set, kEnglish, kPolish);
  TPodZestawSlownikow& subset = *set.GetSubset(kSubsetKeyWindows);
  // Headwords with their first rendering.
  const std::pair<const char*, const char*> words[] = {
      {"house", "#1 dom *11"}, {"dog", "#1 pies *10"}, {"go", "#8 iść *8"}, {"better", "#4 lepszy *5"},
      {"child", "#1 dziecko *3"}};
  for (const auto& [word, first] : words) {
    SCOPED_TRACE(word);
    int index = 0;
    ASSERT_TRUE(subset.Main->FindWord(word, index));
    // Only the beginning is compared, because further renderings may follow the first.
    EXPECT_TRUE(EngineToUtf8(subset.Main->GetBody(index)).starts_with(first)) << EngineToUtf8(subset.Main->GetBody(index));
  }
  // Forms that lead to a headword of the main dictionary.
  subset.References->TargetDictionaries = {subset.Main.get()};
  // "better" is a headword of its own in the list above and a form of "good" here; the two lookups
  // must both work.
  const std::pair<const char*, const char*> forms[] = {
      {"went", "go"}, {"children", "child"}, {"better", "good"}, {"gone", "go"}, {"mice", "mouse"}};
  for (const auto& [form, headword] : forms) {
    SCOPED_TRACE(form);
    // New options for each form, so nothing from the previous search carries over.
    TZnajdzOpcje options;
    InitFindOptions(form, 0, options);
    ASSERT_TRUE(subset.References->Find(options));
    bool found = false;
    // One form may give several references, so the wanted headword is looked for at any position.
    for (int i = 0; i < subset.References->FoundReferences.Count(); ++i)
      if (subset.References->FoundReferences.GetItem(i)->Headword == headword) found = true;
    EXPECT_TRUE(found) << "to " << headword;
  }
}

TEST_F(ShippedSets, PolishFormsLeadToTheirHeadwords) {
  TZestawSlownikow set(kPolish, kEnglish);
  Load(set, kPolish, kEnglish);
  TPodZestawSlownikow& subset = *set.GetSubset(kSubsetKeyWindows);
  // The references need to know in which dictionaries to look for headwords, so this is set before
  // the first Find. The pointer is a plain one into the subset, which has to outlive the searches.
  subset.References->TargetDictionaries = {subset.Main.get()};
  // Some forms share little with their headword, such as "ludźmi" and "człowiek", so they can be
  // found only through stored references and not by cutting endings.
  const std::pair<std::string_view, std::string_view> forms[] = {
      {"psa", "pies"},           {"domu", "dom"},        {"poszedł"_w, "pójść"_w}, {"dzieci", "dziecko"},
      {"kotem", "kot"},          {"ludźmi"_w, "człowiek"_w}, {"dobrego", "dobry"},   {"idę"_w, "iść"_w},
      {"mężczyzn"_w, "mężczyzna"_w}};
  for (const auto& [form, headword] : forms) {
    SCOPED_TRACE(EngineToUtf8(form));
    TZnajdzOpcje options;
    InitFindOptions(form, 0, options);
    ASSERT_TRUE(subset.References->Find(options));
    bool found = false;
    for (int i = 0; i < subset.References->FoundReferences.Count(); ++i)
      if (subset.References->FoundReferences.GetItem(i)->Headword == headword) found = true;
    EXPECT_TRUE(found) << "to " << EngineToUtf8(headword);
  }
}

// The categories that the rules of the English and Polish engines read.
constexpr const char* kRuleCategories[] = {
    "weekdayshort$", "monthnameshort$", "weekday$", "monthname$", "language$", "measure$", "time$", "fraction$",
    "east$", "northeast$", "malename$", "femalename$", "name$", "human$", "halfsb$", "profession$", "distance$",
    "comparative$", "superlative$", "animal$", "uncountable$", "money$", "bignumber$", "opus$", "continent$",
    "country$", "currency$", "title$", "czas$", "czaskierunkowy$", "humanperson$", "sb$", "sth$", "noplur$",
    "zzzverbacasus2$", "zzzverbacasus3$", "zzzverbacasus5$"};

// Texts of the pattern vocabulary that end in "$" but are no categories:
// the engines test them by the word's features and readings.
constexpr const char* kPatternPlaceholders[] = {"inf$", "infbe$", "infzu$", "A$", "G$", "ing$", "ger$", "be$",
                                                "datexth$", "year$", "moneynumber$", "proc$", "ordinal$",
                                                "cipher$"};

// Every category name ("animal$") written as a text in the engine's code.
std::set<std::string> CategoriesNamedInEngineCode() {
  // A set, because the same category is named in many places and has to be checked only once.
  std::set<std::string> names;
  // Matches a complete quoted text of small letters and digits, starting with a letter and ending
  // in "$"; the group leaves the quotes out. "animal$" is taken, while "A$" is not, for its
  // capital.
  const std::regex name("\"([a-z][a-z0-9]*\\$)\"");
  const std::set<std::string> placeholders(std::begin(kPatternPlaceholders), std::end(kPatternPlaceholders));
  for (const auto& file : std::filesystem::recursive_directory_iterator(std::string(VRK_SOURCE_DIR) + "/engine")) {
    const std::string path = file.path().string();
    const std::string ext = file.path().extension().string();
    // The test sources are left out because they may name categories that no rule reads.
    if (!file.is_regular_file() || path.find("/tests/") != std::string::npos ||
        (ext != ".cpp" && ext != ".h" && ext != ".inc"))
      continue;
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    // The regex iterators point into this string, so it must be a named object that lives through
    // the loop.
    const std::string source = text.str();
    for (std::sregex_iterator m(source.begin(), source.end(), name), end; m != end; ++m)
      if (!placeholders.contains((*m)[1].str())) names.insert((*m)[1].str());
  }
  return names;
}

TEST_F(ShippedSets, EveryCategoryTheEnginesReadHasValues) {
  TZestawSlownikow set(kEnglish, kPolish);
  Load(set, kEnglish, kPolish);
  TPodZestawSlownikow& subset = *set.GetSubset(kSubsetKeyWindows);
  std::set<std::string> names(std::begin(kRuleCategories), std::end(kRuleCategories));
  // The listed categories are joined with those found in the code; a name in both is kept once.
  names.merge(CategoriesNamedInEngineCode());
  for (const std::string& category : names) {
    std::string english, polish;
    subset.Categories1->GetValues(category, english);
    subset.Categories2->GetValues(category, polish);
    // One language with values is enough, so a category used by the rules of a single language
    // passes; only one empty on both sides fails.
    EXPECT_FALSE(english.empty() && polish.empty()) << category << " has no values in eng5.skt or pol5.skt";
  }
  // Members in both languages, the references between categories expanded.
  EXPECT_TRUE(subset.Categories1->HasValue("Monday", "weekday$"));
  EXPECT_TRUE(subset.Categories1->HasValue("Monday", "time$"));
  EXPECT_TRUE(subset.Categories1->HasValue("dog", "animal$"));
  EXPECT_TRUE(subset.Categories1->HasValue("teacher", "profession$"));
  EXPECT_TRUE(subset.Categories1->HasValue("mile", "distance$"));
  EXPECT_TRUE(subset.Categories1->HasValue("Poland", "country$"));
  EXPECT_TRUE(subset.Categories1->HasValue("John", "malename$"));
  EXPECT_TRUE(subset.Categories2->HasValue("pomagać"_w, "zzzverbacasus3$"));
  EXPECT_TRUE(subset.Categories2->HasValue("Polska", "country$"));
  EXPECT_TRUE(subset.Categories2->HasValue("złoty"_w, "currency$"));
  EXPECT_TRUE(subset.Categories2->HasValue("styczeń"_w, "czas$"));
  EXPECT_TRUE(subset.Categories2->HasValue("Piotr", "malename$"));
  // A negative case, without which a HasValue that accepted everything would pass.
  EXPECT_FALSE(subset.Categories1->HasValue("table", "animal$"));
}

TEST_F(ShippedSets, CollocationsAndProperNamesAreFound) {
  {
    // The block destroys the English-Polish set before the opposite pair is loaded.
    TZestawSlownikow set(kEnglish, kPolish);
    Load(set, kEnglish, kPolish);
    TPodZestawSlownikow& subset = *set.GetSubset(kSubsetKeyWindows);
    int index = 0;
    // The search leaves its hits in FoundCollocations, which the next search on the same
    // dictionary fills again, so they are examined before moving on.
    ASSERT_TRUE(subset.Collocations1->FindCollocations("take", index));
    EXPECT_GT(subset.Collocations1->FoundCollocations.Count(), 0);
    // A preposition's entry with its category replaced by the category's values.
    ASSERT_TRUE(subset.Collocations2->FindCollocations("on", index));
    const TKolokacja* on = subset.Collocations2->FoundCollocations.GetItem(0);
    ASSERT_NE(on, nullptr);
    ASSERT_FALSE(on->Elements.empty());
    // The element must hold the members themselves: "Monday" can stand there only if the category
    // was expanded while loading or searching.
    EXPECT_NE(on->Elements[0].find("Monday"), std::string::npos);
    EXPECT_EQ(Trim(on->Translation), "w $4");
    ASSERT_TRUE(subset.ProperNames->FindWord("John", index));
    EXPECT_TRUE(EngineToUtf8(subset.ProperNames->GetBody(index)).starts_with("#1 Jan *0"));
  }
  TZestawSlownikow set(kPolish, kEnglish);
  Load(set, kPolish, kEnglish);
  TPodZestawSlownikow& subset = *set.GetSubset(kSubsetKeyWindows);
  int index = 0;
  // Only the presence of the entry is asked for, not its contents.
  ASSERT_TRUE(subset.Collocations1->FindCollocations("dostrzegać"_w, index));
  ASSERT_TRUE(subset.ProperNames->FindWord("Piotr", index));
  EXPECT_TRUE(EngineToUtf8(subset.ProperNames->GetBody(index)).starts_with("#0 Peter"));
  // A name's forms lead to it through the cross-references.
  subset.References->TargetDictionaries = {subset.ProperNames.get()};
  TZnajdzOpcje options;
  InitFindOptions("Piotrowi", 0, options);
  ASSERT_TRUE(subset.References->Find(options));
  // The targets are now the proper names alone, and the very first reference has to be the right
  // one, unlike the tests above that accept any position.
  EXPECT_EQ(subset.References->FoundReferences.GetItem(0)->Headword, "Piotr");
}

}  // namespace
}  // namespace vrk
