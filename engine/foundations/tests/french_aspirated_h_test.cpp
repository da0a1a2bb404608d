#include "engine/foundations/french_aspirated_h.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/foundations/case_mapping.h"
#include "engine/foundations/engine_text.h"

namespace vrk {
namespace {

TEST(FrenchAspiratedH, ListsHaveTheirCountsAndEnds) {
  auto words = FrenchAspiratedHWords();
  ASSERT_EQ(words.size(), 465u);
  EXPECT_EQ(words.front(), "h\xE2" "bler");
  EXPECT_EQ(words.back(), "hors service");
  auto forms = FrenchAspiratedHForms();
  ASSERT_EQ(forms.size(), 2587u);
  EXPECT_EQ(forms.front(), "ha");
  EXPECT_EQ(forms.back(), "hy\xE8nes");
}

// The French letters sit at their Windows-1252 bytes (è 0xE8, ê 0xEA, ï 0xEF,
// à 0xE0, œ 0x9C), not at the Windows-1250 letters of those bytes.
TEST(FrenchAspiratedH, FrenchLettersAreWindows1252Bytes) {
  const char* words[] = {"hal\xE8tement", "h\xEAtre", "ha\xEFr", "hol\xE0", "hors-d'\x9Cuvre", "hors de l\xE0"};
  for (const char* w : words) EXPECT_TRUE(IsFrenchAspiratedHWord(w)) << w;
  const char* forms[] = {"hy\xE8ne", "h\xEAtres", "ha\xEFssable", "hav\xEEmes", "hors-d'\x9Cuvre"};
  for (const char* f : forms) EXPECT_TRUE(IsFrenchAspiratedHForm(f)) << f;
}

TEST(FrenchAspiratedH, EveryItemBeginsWithH) {
  for (auto list : {FrenchAspiratedHWords(), FrenchAspiratedHForms()})
    for (std::string_view item : list) EXPECT_TRUE(item[0] == 'h' || item[0] == 'H') << item;
  for (std::string_view form : FrenchAspiratedHForms()) EXPECT_EQ(form.find(' '), form.npos) << form;
}

TEST(FrenchAspiratedH, MembershipIsOfTheWholeTextIgnoringCase) {
  struct Case {
    std::string text;
    bool word, form;
  } cases[] = {
      {"Haricots", true, true},
      {"haricots verts", true, false},  // an expression: only the headword list holds it
      {"haricots", true, true},
      {"homme", false, false},  // mute h
      {"habit", false, false},
      {std::string("h\xF4tel"), false, false},
      {std::string("h\xE9ros"), true, true},
      {std::string("h\xE9ro\xEFne"), false, false},
      {"Hache", true, true},
      {"HACHE", true, true},
      {UpperCase1250("h\xEAtre"), true, true},  // Ê is 0xCA, whose small letter under 1250 is 0xEA
      {"hachereaux", false, true},
      {"hache ", false, false},  // no trimming: the caller cuts the word
      {"hach", false, false},
      {"", false, false},
      {"hache><haché", false, false},  // never matches across two items
  };
  for (const auto& c : cases) {
    EXPECT_EQ(IsFrenchAspiratedHWord(c.text), c.word) << c.text;
    EXPECT_EQ(IsFrenchAspiratedHForm(c.text), c.form) << c.text;
  }
}

}  // namespace
}  // namespace vrk
