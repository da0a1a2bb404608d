// The shipped English-Polish and Polish-English dictionaries as the build
// left them in the program folder: every file a set opens loads, common
// words have coded equivalents in a sensible first sense, and inflected
// forms lead to their headwords through the cross-references.
#include <gtest/gtest.h>

#include <array>
#include <cctype>
#include <memory>
#include <string>
#include <vector>

#include "engine/dictionaries/cross_references.h"
#include "engine/dictionaries/dictionary_entry.h"
#include "engine/dictionaries/dictionary_kinds.h"
#include "engine/dictionaries/dictionary_layouts.h"
#include "engine/dictionaries/dictionary_object.h"
#include "engine/dictionaries/headword_list.h"
#include "engine/dictionaries/main_format_syntax.h"
#include "engine/foundations/edition_record.h"
#include "engine/foundations/engine_text.h"
#include "engine/foundations/text_scanning.h"

namespace vrk {
namespace {

// These numbers are passed in pairs: the first is the language of the headwords, the second that
// of the renderings. Swapping them selects the opposite direction.
constexpr int kPolish = 0;
constexpr int kEnglish = 1;

std::string BinFile(const std::string& name) { return std::string(VRK_BIN_DIR) + "/" + name; }

class ShippedDictionaries : public ::testing::Test {
 protected:
  // The edition record is global to the process, so each test sets it again before it configures a
  // list.
  void SetUp() override { SetAppConst(ThisEditionConst()); }

  // A file of a kind loaded as the pair's dictionary set loads it.
  static bool Load(TSlownikHaslaLocal& list, const std::string& name, int kind, int first, int second) {
    // The list must be configured for its kind before the file is read; when that is refused, the
    // file is not touched and the result is false.
    if (!ConfigureListForKind(list, kind, first, second, EditionNumber(), ThisEditionConst().LineCoded))
      return false;
    return list.LoadFromFile(BinFile(name), false);
  }
};

TEST_F(ShippedDictionaries, EveryFileOfBothPairsLoads) {
  struct Case {
    const char* name;
    int kind, first, second;
    bool hasLines;
  };
  // The files with hasLines false must load successfully and yet be empty. A failed load and an
  // empty file are thus told apart, and an empty file that gains lines fails the test until its
  // row is changed.
  const Case cases[] = {
      {"engpol5.sg", kKindMain, kEnglish, kPolish, true},     {"poleng5.sg", kKindMain, kPolish, kEnglish, true},
      {"eng5.so", kKindReferences, kEnglish, kPolish, true},  {"pol5.so", kKindReferences, kPolish, kEnglish, true},
      {"engpol5.sp", kKindSecondMain, kEnglish, kPolish, false},
      {"poleng5.sp", kKindSecondMain, kPolish, kEnglish, false},
      {"engpol5.skl", kKindCollocations1, kEnglish, kPolish, true},
      {"engpol5.skp", kKindCollocations2, kEnglish, kPolish, true},
      {"poleng5.skl", kKindCollocations1, kPolish, kEnglish, true},
      {"poleng5.skp", kKindCollocations2, kPolish, kEnglish, true},
      {"eng5.skt", kKindCategories, kEnglish, kPolish, true}, {"pol5.skt", kKindCategories, kPolish, kEnglish, true},
      {"eng5.sdt", kKindData1, kEnglish, kPolish, false},      {"pol5.sdt", kKindData1, kPolish, kEnglish, false},
      {"engpol5.snw", kKindProperNames, kEnglish, kPolish, true},
      {"poleng5.snw", kKindProperNames, kPolish, kEnglish, true},
      {"eng5.swm", kKindSwm, kEnglish, kPolish, false},        {"pol5.swm", kKindSwm, kPolish, kEnglish, false},
      {"rus5.str", kKindRussianData, kEnglish, kPolish, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A fresh list for each file keeps the settings and lines of one kind from reaching the next.
    TSlownikHaslaLocal list;
    // A file that fails to load ends the whole test here, while a wrong line count below is
    // recorded and the remaining files are still checked.
    ASSERT_TRUE(Load(list, c.name, c.kind, c.first, c.second));
    EXPECT_EQ(list.Count() > 0, c.hasLines);
  }
}

// A shipped main-format file (main dictionary, second main dictionary or
// proper names) with the entry syntax its set gives it.
class MainFormatFile {
 public:
  MainFormatFile(const std::string& file, int kind, int first, int second) {
    // A constructor cannot return a failure, so the outcome is kept for Loaded(). Configuration
    // comes first: the load depends on it, and so do CodecVariant and LineCoded, which are read
    // from the list below.
    loaded_ = ConfigureListForKind(list_, kind, first, second, EditionNumber(), ThisEditionConst().LineCoded) &&
              list_.LoadFromFile(BinFile(file), false);
    dictionary_ = std::make_unique<TTransSlownik>(kind, list_.CodecVariant, first, second, '_',
                                                  std::array<char, 4>{'#', ';', '\xD7', '$'}, "", std::array<CharSet, 5>{});
    ApplyEntrySyntax(*dictionary_, kind, first, second);
    dictionary_->LineCoded = list_.LineCoded;
    // The dictionary is handed the address of the member list_, so an object of this class has to
    // stay where it was built.
    dictionary_->SetHeadwordList(&list_);
  }
  // To be checked before the other methods are used, since the object is fully built even when its
  // file did not load.
  bool Loaded() const { return loaded_; }
  int Count() const { return list_.Count(); }
  bool Find(std::string_view headword, int& index) const { return list_.Find(headword, index); }
  // The entry of a line, parsed with its phrases.
  void Entry(int index, TTransSlownikSlowo& entry) {
    // A line passes through two steps: the dictionary decodes the stored form, then the entry
    // parses the plain text with the syntax set in the constructor. The index must lie below
    // Count().
    std::string stored, line;
    list_.GetStoredLine(index, stored);
    dictionary_->DecodeLine(stored, line);
    entry.Parse(line, true, *dictionary_);
  }

 private:
  // Declared before dictionary_ and so destroyed after it, which keeps the pointer given to
  // SetHeadwordList valid for the dictionary's whole life.
  TSlownikHaslaLocal list_;
  std::unique_ptr<TTransSlownik> dictionary_;
  bool loaded_ = false;
};

// The parsed entry of a headword of a main dictionary.
bool EntryOf(const std::string& file, int first, int second, std::string_view headword, TTransSlownikSlowo& entry) {
  // The file is loaded anew for each call and released on return, so callers use the entry after
  // its dictionary has gone. A missing file and a missing headword both give false.
  MainFormatFile dictionary(file, kKindMain, first, second);
  int index = 0;
  if (!dictionary.Loaded() || !dictionary.Find(headword, index)) return false;
  dictionary.Entry(index, entry);
  return true;
}

// What a rendering must not hold: a sense label or a lone letter with a point
// ("a.", "b.", "2.", "II."), a quoted example or an example's translation
// after a lone dash. Empty when the text is clean.
std::string NotARendering(std::string_view text) {
  // In the Windows code pages the three bytes after the plain quote are the low, left and right
  // double quotation marks.
  if (text.find_first_of("\"\x84\x93\x94") != std::string_view::npos) return "a quote";
  for (const std::string& word : BlankSeparatedWords(text)) {
    // Only a dash standing alone between blanks counts; a hyphen inside a word passes.
    if (word == "-") return "an example's translation";
    // The length check also keeps out a lone ".": its label would be empty, and the searches for a
    // foreign character below would take an empty label for a number.
    if (word.size() < 2 || word.back() != '.') continue;
    const std::string label = word.substr(0, word.size() - 1);
    // The cast is needed because isalpha is undefined for negative values, which letters outside
    // ASCII have where char is signed.
    const bool letter = label.size() == 1 && std::isalpha(static_cast<unsigned char>(label[0]));
    // For "12." the label "12" holds nothing but digits and is reported. For "os." the label "os"
    // is neither a single letter, a number nor a Roman numeral, so the word passes.
    const bool number = label.find_first_not_of("0123456789") == std::string::npos;
    // Capitals only, so "XI." is a label and "xi." is not.
    const bool roman = label.find_first_not_of("IVXL") == std::string::npos;
    if (letter || number || roman) return "a sense label";
  }
  return "";
}

TEST_F(ShippedDictionaries, RenderingsHoldNoSenseLabelsOrExamples) {
  struct Case {
    const char* name;
    int kind, first, second;
  };
  const Case cases[] = {
      {"engpol5.sg", kKindMain, kEnglish, kPolish},         {"poleng5.sg", kKindMain, kPolish, kEnglish},
      {"engpol5.sp", kKindSecondMain, kEnglish, kPolish},   {"poleng5.sp", kKindSecondMain, kPolish, kEnglish},
      {"engpol5.snw", kKindProperNames, kEnglish, kPolish}, {"poleng5.snw", kKindProperNames, kPolish, kEnglish},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    MainFormatFile dictionary(c.name, c.kind, c.first, c.second);
    ASSERT_TRUE(dictionary.Loaded());
    // Counts every fault of one file, though only the first ten are printed; the check after the
    // loop then gives the full number.
    int faults = 0;
    // One entry is reused for all lines of the file, which relies on Parse replacing what the
    // entry held before.
    TTransSlownikSlowo entry;
    for (int i = 0; i < dictionary.Count(); ++i) {
      dictionary.Entry(i, entry);
      for (const auto& sub : entry.Subrecords.Items)
        for (const auto& meaning : sub->Meanings.Items) {
          // A qualifier may name a person ("2. os.") or a pattern ("sb - nad kimś"); an example it never holds.
          std::string fault = NotARendering(meaning->GetText());
          // Qualifiers are searched for a plain quote only, as NotARendering would reject a valid
          // "2. os." for its "2.". A fault already found in the text keeps its own reason.
          if (fault.empty() && meaning->GetQualifiersText().find('"') != std::string::npos) fault = "a quote";
          // The counter moves only when there is a fault, because the left side is tested first.
          // ADD_FAILURE does not end the test, so the scan goes on.
          if (!fault.empty() && ++faults <= 10)
            ADD_FAILURE() << EngineToUtf8(entry.Headword) << ": " << fault << " in \""
                          << EngineToUtf8(meaning->GetTextWithQualifiers()) << "\"";
        }
    }
    EXPECT_EQ(faults, 0);
  }
}

// The counterpart of the test above: an example kept out of the renderings must still be reachable
// as a phrase of its entry, while the first meaning is the bare "adres".
TEST_F(ShippedDictionaries, ExamplesStandInTheEntrysPhrases) {
  TTransSlownikSlowo entry;
  ASSERT_TRUE(EntryOf("engpol5.sg", kEnglish, kPolish, "address", entry));
  bool found = false;
  for (int i = 0; i < entry.Phrases.Count(); ++i) {
    const TTransSlownikZwrot* phrase = entry.Phrases.GetItem(i);
    // The phrase's headword must match exactly; its text may have blanks around it, hence Trim.
    if (phrase->Headword == "at an address" && Trim(phrase->Text) == "pod adresem") found = true;
  }
  EXPECT_TRUE(found);
  const TTransSlownikZnaczenie* first = entry.Subrecords.GetItem(0)->Meanings.GetItem(0);
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(first->GetText(), "adres");
}

TEST_F(ShippedDictionaries, CommonEnglishWordsHaveCodedFirstEquivalents) {
  struct Case {
    std::string_view headword;
    std::string_view code;  // of the first sub-record
    std::string_view word;  // first word of its first meaning
    std::string_view wordCode;
  };
  // "house" must open with a sub-record of code "1" whose first meaning begins with the word "dom"
  // carrying the code "*11". Literals with _w are in the encoding of the dictionary text, so they
  // compare with it directly.
  const Case cases[] = {
      {"house", "1", "dom"_w, "*11"},   {"dog", "1", "pies", "*10"},     {"child", "1", "dziecko", "*3"},
      {"cat", "1", "kot", "*10"},       {"water", "1", "woda", "*2"},    {"good", "4", "dobry", "*5"},
      {"go", "8", "iść"_w, "*8"},       {"be", "8", "być"_w, "*8"},       {"people", "0", "ludzie", "*403"},
      {"time", "1", "czas", "*11"},     {"I", "50", "ja", "*51"},         {"one", "55", "jeden", "*53"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.headword));
    TTransSlownikSlowo entry;
    ASSERT_TRUE(EntryOf("engpol5.sg", kEnglish, kPolish, c.headword, entry));
    ASSERT_GT(entry.Subrecords.Count(), 0);
    const TTransSlownikPodrekord* sub = entry.Subrecords.GetItem(0);
    EXPECT_EQ(sub->Code, c.code);
    ASSERT_GT(sub->Meanings.Count(), 0);
    const TTransSlownikZnaczenie* meaning = sub->Meanings.GetItem(0);
    // Words and Codes run in parallel, so index 0 in both is the same word; this check makes that
    // index valid.
    ASSERT_GT(meaning->WordCount(), 0);
    // Both sides are converted so that a failure prints readable Polish letters.
    EXPECT_EQ(EngineToUtf8(meaning->Words[0]), EngineToUtf8(c.word));
    EXPECT_EQ(meaning->Codes[0], c.wordCode);
  }
}

TEST_F(ShippedDictionaries, PrepositionsGovernTheirCases) {
  struct Case {
    std::string_view headword;
    std::string_view preposition;
    int governedCase;
  };
  // The case number belongs to the Polish preposition, not to the English headword: "with" must
  // give "z" with case 5, while "in" gives "w" with case 6.
  const Case cases[] = {{"to", "do", 2}, {"in", "w", 6}, {"with", "z", 5}, {"without", "bez", 2}, {"about", "o", 6}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.headword));
    TTransSlownikSlowo entry;
    ASSERT_TRUE(EntryOf("engpol5.sg", kEnglish, kPolish, c.headword, entry));
    const TTransSlownikZnaczenie* meaning = entry.Subrecords.GetItem(0)->Meanings.GetItem(0);
    ASSERT_NE(meaning, nullptr);
    EXPECT_EQ(meaning->Words[0], c.preposition);
    ASSERT_GT(meaning->Government.Count(), 0);
    // Only the first government of the first meaning is compared; further ones may follow without
    // failing the test.
    EXPECT_EQ(meaning->Government.GetItem(0)->TargetCase(), c.governedCase);
  }
}

TEST_F(ShippedDictionaries, PolishHeadwordsCarryTheirInflectionCodes) {
  struct Case {
    std::string_view headword;
    std::string_view code;
    std::string_view first;  // first word of the first meaning
  };
  // The codes are those the English-Polish side puts on the same words, without the star: "house"
  // gives "dom" with "*11" there, and the headword "dom" has "11" here.
  const Case cases[] = {{"pies", "10", "dog"}, {"dom", "11", "house"}, {"kot", "10", "cat"},
                        {"dziecko", "3", "child"}, {"student", "02", "student"},
                        // Renderings of the English-Polish side and a perfective partner by prefix.
                        {"przeczytać"_w, "9", "read"}, {"każdy"_w, "52", "every"}, {"nasz", "52", "our"},
                        {"wkleić"_w, "9", "paste"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.headword));
    TTransSlownikSlowo entry;
    ASSERT_TRUE(EntryOf("poleng5.sg", kPolish, kEnglish, c.headword, entry));
    ASSERT_GT(entry.Subrecords.Count(), 0);
    const TTransSlownikPodrekord* sub = entry.Subrecords.GetItem(0);
    EXPECT_EQ(sub->Code, c.code);
    ASSERT_GT(sub->Meanings.Count(), 0);
    EXPECT_EQ(sub->Meanings.GetItem(0)->Words[0], c.first);
  }
}

// An aspect pair of the English-Polish side: the perfective partner is the
// variant of its imperfective, with its own code.
TEST_F(ShippedDictionaries, PerfectivePartnersAreVariantsOfTheirImperfectives) {
  struct Case {
    std::string_view headword, imperfective, perfective;
  };
  const Case cases[] = {{"read", "czytać"_w, "przeczytać"_w}, {"go", "iść"_w, "pójść"_w}, {"do", "robić"_w, "zrobić"_w}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.headword));
    TTransSlownikSlowo entry;
    ASSERT_TRUE(EntryOf("engpol5.sg", kEnglish, kPolish, c.headword, entry));
    const TTransSlownikPodrekord* sub = nullptr;
    // Takes the first sub-record with code "8", wherever it stands, so an entry may open with
    // another one.
    for (const auto& s : entry.Subrecords.Items)
      if (s->Code == "8" && sub == nullptr) sub = s.get();
    ASSERT_NE(sub, nullptr);
    // Two meanings are needed, since the partner is read from index 1.
    ASSERT_GT(sub->Meanings.Count(), 1);
    const TTransSlownikZnaczenie* first = sub->Meanings.GetItem(0);
    const TTransSlownikZnaczenie* variant = sub->Meanings.GetItem(1);
    EXPECT_EQ(first->GetText(), c.imperfective);
    EXPECT_EQ(first->Codes[0], "*8");
    // The flag is what joins the pair: clear on the imperfective, set on the perfective after it.
    // For "read" that is "czytać" with "*8", then "przeczytać" with "*9".
    EXPECT_FALSE(first->Alternative);
    EXPECT_EQ(variant->GetText(), c.perfective);
    EXPECT_EQ(variant->Codes[0], "*9");
    EXPECT_TRUE(variant->Alternative);
  }
}

// The (headword, form code) pairs of every reference of a form.
std::vector<std::pair<std::string, int>> ReferencesOf(const std::string& file, int language, std::string_view form) {
  // Stays empty when the file does not load or the form is missing; the caller then finds no match
  // and fails with the form's name in the trace.
  std::vector<std::pair<std::string, int>> out;
  TSlownikHaslaLocal list;
  if (!ConfigureListForKind(list, kKindReferences, language, language == kPolish ? kEnglish : kPolish,
                            EditionNumber(), ThisEditionConst().LineCoded) ||
      !list.LoadFromFile(BinFile(file), false))
    return out;
  int index = 0;
  if (!list.Find(form, index)) return out;
  std::string stored;
  // A form may have several references, stored as neighbouring lines with the same headword.
  // Starting at the index that Find gave, the loop collects lines until the headword changes.
  for (; index < list.Count() && list.GetHeadword(index) == form; ++index) {
    list.GetStoredLine(index, stored);
    const std::string line = list.DecodeStoredLine(stored);
    out.emplace_back(ReferenceHeadword(line, true, false), ReferenceFormCode(line, language));
  }
  return out;
}

TEST_F(ShippedDictionaries, InflectedFormsLeadToTheirHeadwords) {
  struct Case {
    const char* file;
    int language;
    std::string_view form;
    std::string_view headword;
    int code;
  };
  // A code of 0 means that the form code is not checked: "psa" only has to lead to "pies", whereas
  // "went" must lead to "go" with exactly 52.
  const Case cases[] = {
      {"eng5.so", kEnglish, "went", "go", 52},        {"eng5.so", kEnglish, "children", "child", 15},
      {"eng5.so", kEnglish, "better", "good", 28},    {"eng5.so", kEnglish, "dogs", "dog", 15},
      {"eng5.so", kEnglish, "houses", "house", 15},   {"pol5.so", kPolish, "psa", "pies", 0},
      {"pol5.so", kPolish, "domu", "dom", 0},         {"pol5.so", kPolish, "dzieci", "dziecko", 0},
      {"pol5.so", kPolish, "poszedł"_w, "pójść"_w, 16},
      // Pronouns, determiners and numerals.
      {"pol5.so", kPolish, "każdemu"_w, "każdy"_w, 0}, {"pol5.so", kPolish, "naszego", "nasz", 0},
      {"pol5.so", kPolish, "nią"_w, "ona", 0},         {"pol5.so", kPolish, "dwóch"_w, "dwa", 0},
      {"pol5.so", kPolish, "którym"_w, "który"_w, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(EngineToUtf8(c.form));
    // All references of the form are fetched, and one that fits is enough, so additional headwords
    // for the same form do no harm.
    const auto refs = ReferencesOf(c.file, c.language, c.form);
    bool found = false;
    for (const auto& [headword, code] : refs)
      if (headword == c.headword && (c.code == 0 || code == c.code)) found = true;
    EXPECT_TRUE(found) << "to " << EngineToUtf8(c.headword) << " with code " << c.code;
  }
}

}  // namespace
}  // namespace vrk
