#include "engine/foundations/interface_texts.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <optional>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include "engine/foundations/code_pages.h"
#include "engine/foundations/codepage_tables.h"
#include "engine/foundations/engine_text.h"
#include "engine/foundations/interface_texts_table.h"

namespace vrk {
namespace {

constexpr int kPolish = 0, kEnglish = 1, kFrench = 2, kRussian = 6;

// The program titles of this edition, which the published list leaves out.
const std::set<int> kEditionTitles = {34, 35, 1311, 1312, 1361};
// The texts this suite adds to the published table (no global hot keys).
const std::set<int> kOwnTexts = {2278, 2279, 2280};

// UTF-8 text as the English column stores it: Windows-1252, or Windows-1250
// when it holds letters Windows-1252 lacks.
std::string EnglishColumnBytes(const std::string& utf8) {
  std::u16string wide = Utf8ToUtf16(utf8);
  std::string out;
  for (char16_t ch : wide) {
    int byte = ch < 0x80 ? ch : -1;
    for (int b = 0x80; b < 0x100 && byte < 0; ++b)
      if (codepage_data::kCP1252[static_cast<std::size_t>(b)] == ch) byte = b;
    if (byte < 0) return Utf8ToEngineStrict(utf8).value_or("<no byte>");
    out.push_back(static_cast<char>(byte));
  }
  return out;
}

struct PublishedText {
  int number;
  std::string text;  // lines joined with CR LF
};

// The published English texts: NUMBER <tab> "line" / "line" ...
std::vector<PublishedText> ReadPublishedEnglish() {
  std::ifstream in(VRK_FIXTURES "/interface_texts_english.txt");
  std::vector<PublishedText> out;
  std::string line;
  while (std::getline(in, line)) {
    if (line.empty() || line[0] == '#') continue;
    auto tab = line.find('\t');
    std::string quoted = line.substr(tab + 1);
    EXPECT_TRUE(quoted.size() >= 2 && quoted.front() == '"' && quoted.back() == '"') << line;
    std::string body = quoted.substr(1, quoted.size() - 2), text;
    for (std::size_t pos = 0;;) {
      auto sep = body.find("\" / \"", pos);
      text += body.substr(pos, sep == std::string::npos ? std::string::npos : sep - pos);
      if (sep == std::string::npos) break;
      text += "\r\n";
      pos = sep + 5;
    }
    out.push_back({std::stoi(line.substr(0, tab)), text});
  }
  return out;
}

TEST(InterfaceTexts, EnglishColumnHoldsEveryPublishedText) {
  std::vector<PublishedText> published = ReadPublishedEnglish();
  ASSERT_EQ(published.size(), 1064u);
  std::set<int> numbers;
  for (const auto& p : published) {
    numbers.insert(p.number);
    EXPECT_EQ(GetInterfaceText(kEnglish, p.number), EnglishColumnBytes(p.text)) << "text " << p.number;
  }
  // Nothing else in the English column but this edition's program titles
  // and the suite's own texts.
  int english = 0;
  for (int n = 1; n <= 2291; ++n) {
    if (GetInterfaceText(kEnglish, n).empty()) continue;
    ++english;
    EXPECT_TRUE(numbers.count(n) || kEditionTitles.count(n) || kOwnTexts.count(n)) << "unexpected English text " << n;
  }
  EXPECT_EQ(english, 1064 + static_cast<int>(kEditionTitles.size() + kOwnTexts.size()));
}

// The placeholders of a text in order ("%s", "%d", "%%", "%5.2f" ...).
std::vector<std::string> Placeholders(const std::string& text) {
  static const std::regex spec("%[-+ #0-9.*]*[%a-zA-Z]");
  std::vector<std::string> out;
  for (std::sregex_iterator it(text.begin(), text.end(), spec), end; it != end; ++it) out.push_back(it->str());
  return out;
}

std::size_t Count(const std::string& text, const std::string& what) {
  std::size_t n = 0;
  for (auto pos = text.find(what); pos != std::string::npos; pos = text.find(what, pos + what.size())) ++n;
  return n;
}

TEST(InterfaceTexts, PolishCellFitsEveryEnglishOne) {
  int polish = 0;
  for (int n = 1; n <= 2291; ++n) {
    std::string pl = GetInterfaceText(kPolish, n), en = GetInterfaceText(kEnglish, n);
    if (!pl.empty()) ++polish;
    if (en.empty()) continue;
    ASSERT_FALSE(pl.empty()) << "no Polish text " << n;
    EXPECT_EQ(Placeholders(pl), Placeholders(en)) << "placeholders of text " << n;
    EXPECT_EQ(Count(pl, "\r\n"), Count(en, "\r\n")) << "line breaks of text " << n;
    EXPECT_EQ(Count(pl, "|"), Count(en, "|")) << "filter list of text " << n;
    EXPECT_EQ(Count(pl, "&") > 0, Count(en, "&") > 0) << "accelerator of text " << n;
    EXPECT_EQ(pl.front() == ' ', en.front() == ' ') << "leading blank of text " << n;
  }
  EXPECT_EQ(polish, 1069 + static_cast<int>(kOwnTexts.size()));
}

TEST(InterfaceTexts, LooksUpByNumberAndLanguage) {
  struct Case {
    int language, number;
    std::string_view expected;
  } cases[] = {
      {kPolish, 21, "&Tak"_w},
      {kEnglish, 21, "&Yes"},
      {kPolish, 14, "polskim"_w},
      {kEnglish, 14, "Polish"},
      {kPolish, 150, "Tłumacz %s -> %s"_w},
      {kEnglish, 127, "In order to change direction of translation, you need to stop the translation process.\r\n"
                      "Do you want to stop translation ?"},
      {kEnglish, 116, " Text not added because of mistakes was left in the window."},
      {kEnglish, 646, "Display doctionaries"},
      // Numbers outside the table, and text 1, are empty in every column.
      {kPolish, 0, ""},
      {kEnglish, 2292, ""},
      {kPolish, -5, ""},
      {kPolish, 1, ""},
      {kEnglish, 1, ""},
      // An empty cell gives nothing, not another column's text.
      {kEnglish, 44, ""},
      {kFrench, 21, ""},
      {5, 150, ""},
      // Languages without a column of their own read the Polish one.
      {7, 21, "&Tak"_w},
      {12, 21, "&Tak"_w},
      {13, 150, "Tłumacz %s -> %s"_w},
      // The polite form keeps its Polish letters in the English column.
      {kEnglish, 819, "Państwo"_w},
      {kEnglish, 779, "Imperative as \"proszę\" + infinitive"_w},
      // The Polish cell of 789 ends in byte 224, shown as "à".
      {kPolish, 789, "Włącz automatyczne rozróżnianie a i ŕ"_w},
      {kEnglish, 1873, "t\xE9l\xE9vision"},
      // The Russian column comes as Cyrillic Windows-1251: "русский".
      {kRussian, 49, "\xF0\xF3\xF1\xF1\xEA\xE8\xE9"},
      {kRussian, 0, ""},
  };
  for (const auto& c : cases)
    EXPECT_EQ(GetInterfaceText(c.language, c.number), c.expected) << "language " << c.language << ", text " << c.number;
}

TEST(InterfaceTexts, RussianColumnRepeatsPolishButForTheLanguageName) {
  using interface_texts_table::kRows;
  for (int n = 1; n <= 2291; ++n) {
    const auto& row = kRows[static_cast<std::size_t>(n - 1)];
    if (n == 49)
      EXPECT_EQ(row[kRussian].text, "russkij");
    else
      EXPECT_EQ(row[kRussian].text, row[kPolish].text) << "text " << n;
  }
}

TEST(InterfaceTexts, PolishTextInOtherColumnsIsMarkedForThePolishCodePage) {
  using interface_texts_table::kRows;
  auto cell = [](int n, int column) { return kRows[static_cast<std::size_t>(n - 1)][static_cast<std::size_t>(column)]; };
  EXPECT_TRUE(cell(819, kEnglish).polishCodePage);
  EXPECT_TRUE(cell(642, kEnglish).polishCodePage);   // "Wyświetlaj wymowę"
  EXPECT_FALSE(cell(747, kEnglish).polishCodePage);  // "Español": the same byte as the Polish "Espańol"
  EXPECT_EQ(cell(747, kEnglish).text, cell(747, kPolish).text);
  EXPECT_FALSE(cell(1873, kEnglish).polishCodePage);
  EXPECT_FALSE(cell(819, kPolish).polishCodePage);
}

TEST(InterfaceTexts, WideEnglishColumnReadsAsPublished) {
  for (const auto& p : ReadPublishedEnglish()) {
    std::string expected = p.text;
    // Bytes the Polish code page shows as "ń" and "ŕ" read as "ñ" and "à" here.
    if (p.number == 747) expected = "Español";
    if (p.number == 789) expected = "Włącz automatyczne rozróżnianie a i à";
    EXPECT_EQ(Utf16ToUtf8(GetInterfaceTextW(kEnglish, p.number, true)), expected) << "text " << p.number;
  }
}

TEST(InterfaceTexts, WideTextByLanguage) {
  struct Case {
    int language, number;
    std::string expected;
  } cases[] = {
      {kPolish, 150, "Tłumacz %s -> %s"},
      {kPolish, 747, "Espańol"},
      {kEnglish, 21, "&Yes"},
      {kPolish, 0, ""},
      {kEnglish, 2292, ""},
      {kRussian, 2292, ""},
      {kPolish, 1, ""},
      {kRussian, 1, ""},
      {kEnglish, 44, ""},
      {kFrench, 21, ""},
      {kRussian, 49, "русский"},
      // The polite form and text 779 keep their Polish letters in every language.
      {kEnglish, 819, "Państwo"},
      {kRussian, 819, "Państwo"},
      {kRussian, 908, "państwo"},
      {kEnglish, 779, "Imperative as \"proszę\" + infinitive"},
      {kRussian, 779, "Tryb rozkazujący jako \"proszę\" + bezokolicznik"},
      // Polish text in the English column reads with the Polish code page.
      {kEnglish, 642, "Wyświetlaj wymowę"},
      // 789 ends in à on a system of the NT family.
      {kPolish, 789, "Włącz automatyczne rozróżnianie a i à"},
      // Languages without a column read the Polish one, with its code page.
      {7, 150, "Tłumacz %s -> %s"},
      {8, 642, "Wyświetlaj wymowę"},
      {12, 642, "Wyświetlaj wymowę"},
  };
  for (const auto& c : cases)
    EXPECT_EQ(Utf16ToUtf8(GetInterfaceTextW(c.language, c.number, true)), c.expected)
        << "language " << c.language << ", text " << c.number;
}

TEST(InterfaceTexts, RussianColumnKeepsPlaceholders) {
  struct Case {
    std::string engine, cyrillic;
  } cases[] = {
      {"dom %d sad %s", "дом %d сад %s"},
      {"%s%d", "%s%d"},
      {"ds %% d", "дс %% д"},
      {"", ""},
  };
  for (const auto& c : cases)
    EXPECT_EQ(Utf16ToUtf8(AnsiToWideText(ConvertRussianColumnText(c.engine), kRussian, true)), c.cyrillic) << c.engine;
  // "Tłumaczenie pliku %d z %d": the letters around the placeholders change.
  std::string wide = Utf16ToUtf8(GetInterfaceTextW(kRussian, 1384, true));
  EXPECT_EQ(Count(wide, "%d"), 2u) << wide;
  EXPECT_EQ(wide.rfind("Т", 0), 0u) << wide;
  EXPECT_NE(wide.find(" з %d"), std::string::npos) << wide;
}

TEST(InterfaceTexts, AGraveOutsideTheNtFamily) {
  int savedLanguage = CodePageSystemLanguage();
  bool savedNt = CodePageSystemIsNtFamily();
  SetCodePageSystem(kPolish, false);
  std::u16string wide = GetInterfaceTextW(kPolish, 789, true);
  SetCodePageSystem(savedLanguage, savedNt);
  EXPECT_EQ(Utf16ToUtf8(wide), "Włącz automatyczne rozróżnianie a i á");
}

TEST(InterfaceTexts, UnitKindNames) {
  const char* english[] = {
      "metre", "millimeter", "centimetre", "kilometre", "inch", "foot", "yard", "nautical mile", "land mile",
      "square metre", "are", "hectare", "acre", "litre", "US gallon", "UK gallon", "US quart", "UK quart",
      "capacity ounce", "kilogramme", "gramme", "tonne", "pound", "avoirdupois (trade) ounce",
      "troy (jeweller's) ounce", "carat", "degree Celsius", "degree Fahrenheit", "degree Kelvin",
  };
  for (int kind = 1; kind <= 29; ++kind)
    EXPECT_EQ(Utf16ToUtf8(UnitKindText(kEnglish, kind, true)), english[kind - 1]) << "kind " << kind;
  EXPECT_EQ(Utf16ToUtf8(UnitKindText(kPolish, 22, true)), "tona");
  EXPECT_EQ(Utf16ToUtf8(UnitKindText(kPolish, 8, true)), "mila morska");
  for (int kind : {0, 30, -1}) {
    EXPECT_TRUE(UnitKindText(kEnglish, kind, true).empty()) << "kind " << kind;
    EXPECT_TRUE(UnitKindText(kPolish, kind, true).empty()) << "kind " << kind;
  }
}

// The table generator refuses malformed data files, naming the line.
TEST(InterfaceTextsGenerator, RefusesMalformedLines) {
  struct Case {
    std::string data, message;
  } cases[] = {
      {"5\t0\tok\n5\t0\ttwice\n", ":2: cells must be in ascending order"},
      {"6\t1\tb\n5\t0\ta\n", ":2: cells must be in ascending order"},
      {"# comment\n\n5\t7\tx\n", ":3: column out of range"},
      {"2292\t0\tx\n", ":1: text number out of range"},
      {"5\t0\tbad \\q escape\n", ":1: unknown escape \\q"},
      {"5\t0\tno field\n5 0 x\n", ":2: expected NUMBER, COLUMN and TEXT"},
      {"5\t0\t\xD0\x96\n", ":1: a character with no single-byte code"},
      {"5\t1\t\xC3\n", ":1: the text is not valid UTF-8"},
  };
  std::string dir = VRK_TEST_TMP;
  std::system(("mkdir -p '" + dir + "'").c_str());
  for (const auto& c : cases) {
    std::ofstream(dir + "/bad.tsv", std::ios::binary) << c.data;
    std::string cmd = std::string("'") + VRK_BIN_DIR + "/interface_texts_gen' '" + dir + "/bad.tsv' '" + dir +
                      "/out.cpp' 2>'" + dir + "/err.txt'";
    EXPECT_NE(std::system(cmd.c_str()), 0) << c.data;
    std::ifstream err(dir + "/err.txt");
    std::string message((std::istreambuf_iterator<char>(err)), std::istreambuf_iterator<char>());
    EXPECT_NE(message.find(c.message), std::string::npos) << c.data << " gave: " << message;
  }
}

}  // namespace
}  // namespace vrk
