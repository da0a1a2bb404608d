/*
 * Pins the tables of subject domains and the conversions between abbreviations, domain numbers and
 * text. The table tests fix sizes, order and a few entries, so that an inserted or lost row is
 * noticed. The conversion tests call DomainCodeToNumber with an edition number that picks one of
 * three reading schemes, and in each of them 0 means that no domain was found.
 */
#include "engine/foundations/subject_domains.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "engine/foundations/engine_text.h"

namespace vrk {
namespace {

// The table counts from zero and domains from one, so domain n has its label at index n - 1:
// domain 27 is labels[26]. The last eight places, 122 to 129, exist but are empty.
TEST(DomainLabels, HundredTwentyTwoOfHundredThirtyFilled) {
  const auto& labels = DomainLabels();
  ASSERT_EQ(labels.size(), 130u);
  for (int k = 0; k < 130; ++k) EXPECT_EQ(labels[static_cast<std::size_t>(k)].empty(), k >= 122) << k;
  EXPECT_EQ(labels[0], "archeologia");
  EXPECT_EQ(labels[26], "muzyka");  // domain 27
  EXPECT_EQ(labels[108], "ochrona środowiska"_w);
  EXPECT_EQ(labels[121], "agroturystyka");
}

// Checks the two ends and some entries between them, which fixes the order. Each word list must
// open with '<' and close with '>', the form in which bracketed lists are searched.
TEST(ProfileKeywords, FortySevenListsInOrder) {
  const auto lists = ProfileKeywords();
  ASSERT_EQ(lists.size(), 47u);
  EXPECT_EQ(lists.front().Language, 0);
  EXPECT_EQ(lists.front().Domain, 3);
  EXPECT_EQ(lists.front().Words, "<białko><błona><gatunek><obupłciowość>"_w);
  EXPECT_EQ(lists[7].Language, 1);
  EXPECT_EQ(lists[7].Domain, 3);
  EXPECT_EQ(lists[29].Words, "<Fußball><Korbball><Basketball><Torwart>"_w);
  EXPECT_EQ(lists.back().Language, 4);
  EXPECT_EQ(lists.back().Domain, 45);
  EXPECT_EQ(lists.back().Words, "<barca><navigazione><vela><nave>");
  for (const auto& l : lists) {
    // The casts to int make a failure print the codes as numbers even if the fields have a
    // character type.
    EXPECT_TRUE(l.Words.starts_with('<') && l.Words.ends_with('>')) << int(l.Language) << " " << int(l.Domain);
    EXPECT_TRUE(l.Language == 0 || l.Language == 1 || l.Language == 3 || l.Language == 4);
  }
}

// insert reports false for a text already in the set, so a repeated abbreviation fails by name. A
// duplicate would leave it open which domain the text stands for.
TEST(DomainAbbreviations, SeventyThreeDistinctAbbreviations) {
  const auto abbreviations = DomainAbbreviations();
  EXPECT_EQ(abbreviations.size(), 73u);
  std::set<std::string_view> seen;
  for (const auto& a : abbreviations) EXPECT_TRUE(seen.insert(a.Text).second) << a.Text;
}

// The whole text must match, case and blanks included: "muz" is 27, "Muz" and "muz " are 0.
// Several abbreviations may share a domain, as "zl" and "zo" do. A number must fit a byte and is
// not wrapped, so "300" gives 0 and not 44.
TEST(DomainCodeToNumber, CurrentScheme) {
  struct Case {
    std::string abbreviation;
    int domain;
  } cases[] = {
      {"muz", 27},  {"mz", 27},    {"z", 27},    {"cz", 131}, {"A", 132},  {"a", 0},    {"an", 48},   {"ant", 48},
      {"gm", 49},   {"gmt", 49},   {"i", 19},    {"ic", 107}, {"km", 83},  {"ltr", 51}, {"mr", 56},   {"o", 56},
      {"sp", 35},   {"s", 35},     {"wt", 42},   {"zl", 44},  {"zo", 44},  {std::string("żg"_w), 45},
      {"xx", 0},    {"", 0},       {"Muz", 0},   {"muz ", 0},
      // Digits name a domain directly; numbers outside 0..255 name none.
      {"17", 17},   {"255", 255},  {"0", 0},     {"256", 0},  {"300", 0},  {"1000", 0}, {"-5", 0},    {"+9", 9},
      {"17a", 0},   {" 17", 0},
  };
  for (const auto& c : cases)
    EXPECT_EQ(DomainCodeToNumber(23, 0, c.abbreviation), c.domain) << "'" << EngineToUtf8(c.abbreviation) << "'";
}

// Only the first character counts, so "sport" reads as "s". The language matters too: "s" is 39 in
// language 1 and 45 in language 0, and "t" is the other way round. Digits are not read as numbers
// here.
TEST(DomainCodeToNumber, FirstCharacterSchemeOfEditionsTwoAndThree) {
  struct Case {
    int language;
    std::string_view abbreviation;
    int domain;
  } cases[] = {
      {1, "s", 39},  {1, "sport", 39}, {0, "s", 45},  {1, "t", 45},  {0, "t", 39},  {1, "o", 3},  {0, "o", 0},
      {0, "d", 27},  {1, "d", 5},      {1, "j", 16},  {0, "j", 0},   {0, "g", 16},  {1, "g", 0},  {0, "e", 17},
      {0, "h", 17},  {1, "h", 17},     {0, "z", 35},  {2, "b", 0},   {0, "17", 0},  {0, "", 0},   {0, "B", 0},
  };
  for (int edition : {2, 3})
    for (const auto& c : cases)
      EXPECT_EQ(DomainCodeToNumber(edition, static_cast<std::uint8_t>(c.language), c.abbreviation), c.domain)
          << "edition " << edition << " language " << c.language << " '" << c.abbreviation << "'";
}

// The abbreviation must match in full, unlike in editions 2 and 3: "mz" gives 27, but "muz" gives
// 0 although it begins with a known letter.
TEST(DomainCodeToNumber, WholeAbbreviationSchemeOfEditionsSixAndFifteen) {
  struct Case {
    std::string abbreviation;
    int domain;
  } cases[] = {
      {"o", 3},  {"b", 3},  {"c", 6},   {"e", 17},  {"r", 9},  {"j", 16}, {"gm", 16}, {"h", 17},
      {"i", 19}, {"f", 24}, {"m", 25},  {"an", 25}, {"d", 5},  {"p", 30}, {"z", 35},  {"s", 34},
      {"k", 20}, {"w", 43}, {"t", 39},  {std::string("ż"_w), 45}, {"mz", 27}, {"muz", 0}, {"17", 0}, {"", 0},
  };
  for (int edition : {6, 15})
    for (const auto& c : cases)
      EXPECT_EQ(DomainCodeToNumber(edition, 1, c.abbreviation), c.domain)
          << "edition " << edition << " '" << EngineToUtf8(c.abbreviation) << "'";
}

// Each member is written as a plus sign, the number and a blank, so text that is not empty ends in
// a blank. The order comes from the set and not from the way it was filled.
TEST(DomainSetToText, MembersInAscendingOrder) {
  EXPECT_EQ(DomainSetToText(CharSet({19, 3})), "+3 +19 ");
  EXPECT_EQ(DomainSetToText(CharSet()), "");
  EXPECT_EQ(DomainSetToText(CharSet({0, 255})), "+0 +255 ");
}

}  // namespace
}  // namespace vrk
