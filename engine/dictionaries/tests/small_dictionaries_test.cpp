/*
 * Checks three small dictionary kinds, the do-not-translate list, the notes and a data list, each
 * built from a few text lines instead of a file. The wrappers hand their lines to KindDictionary;
 * the tests then work on its Object and read the result back through Lines() and List. Entries
 * stay sorted by headword, so adding or deleting one shifts the indexes of those behind it, and an
 * index is good only until the next change.
 */
#include "engine/dictionaries/small_dictionaries.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/dictionaries/dictionary_kinds.h"
#include "kind_test_support.h"

namespace vrk {
namespace {

using testing_support::KindDictionary;

constexpr int kPolish = 0, kEnglish = 1;

// The body of an entry is its flags written as letters, so a line reads "alpha _ W", and one
// without flags ends after the separator, as in "delta _ ".
class DoNotTranslate : public KindDictionary<TTransSlownikNieTlum> {
 public:
  explicit DoNotTranslate(const std::vector<std::string>& utf8Lines)
      : KindDictionary(kKindDoNotTranslate, kEnglish, kPolish, utf8Lines, 4, kEnglish, kEnglish) {}
};

class Notes : public KindDictionary<TTransSlownikNotatek> {
 public:
  explicit Notes(const std::vector<std::string>& utf8Lines)
      : KindDictionary(kKindNotes, kEnglish, kPolish, utf8Lines, 4, kEnglish, kPolish) {}
};

TEST(DoNotTranslateList, FlagsAndTheirText) {
  // The low byte of the flags gives W and the high byte F, and any bit in a byte is enough: 0x00FF
  // is still a single W and 0x0200 an F. W comes first when both are set.
  const std::pair<std::uint16_t, std::string> texts[] = {
      {0, ""}, {1, "W"}, {0x0100, "F"}, {0x0101, "WF"}, {0x00FF, "W"}, {0x0200, "F"}};
  for (const auto& [flags, text] : texts) EXPECT_EQ(TTransSlownikNieTlum::FlagText(flags), text) << flags;

  DoNotTranslate d({"alpha _ W", "beta _ F", "gamma _ WF", "delta _ "});
  const std::pair<std::string, std::uint16_t> lines[] = {
      {"alpha", 0x0001}, {"beta", 0x0100}, {"delta", 0}, {"gamma", 0x0101}};
  for (const auto& [word, flags] : lines) {
    int index = 0;
    ASSERT_TRUE(d.Object.FindWord(word, index)) << word;
    EXPECT_EQ(d.Object.GetFlags(index), flags) << word;
    EXPECT_EQ(d.Object.GetHeadword(index), word);
  }
  // The list has four entries, so index 9 lies behind the end and reads as no flags.
  EXPECT_EQ(d.Object.GetFlags(9), 0);
}

// A word passes if it is stored exactly as written, with F when requireF is set. Otherwise its
// lower-case form must be stored with W, and again with F when required. So "Kodak" passes through
// "kodak _ W", but "NIKE" fails because "nike" has no W. The search never goes from lower case to
// capitals: "sigma" does not find "Sigma".
TEST(DoNotTranslateList, IsNotTranslatedByCaseAndFlags) {
  DoNotTranslate d({"kodak _ W", "nike _ ", "Nike _ ", "omega _ WF", "Sigma _ F", "pi _ F"});
  struct Case {
    std::string word;
    bool requireF;
    bool result;
  } cases[] = {
      {"nike", false, true},
      {"Kodak", false, true},    // the lower-case form is stored with W
      {"NIKE", false, false},    // lower-case stored without W
      {"Nike", false, true},     // stored as it is
      {"Nike", true, false},     // without F
      {"Omega", true, true},     // W and F on the lower-case form
      {"Pi", true, false},       // F but no W on the lower-case form
      {"pi", true, true},
      {"Sigma", true, true},
      {"sigma", false, false},   // only the capitalised word is stored
      {"other", false, false},
  };
  for (const auto& c : cases) EXPECT_EQ(d.Object.IsNotTranslated(c.word, c.requireF), c.result) << c.word;
}

TEST(DoNotTranslateList, WordsGoInTheirPlace) {
  DoNotTranslate d({});
  int index = -1;
  // The first word of an empty list, a word sorting last, one sorting first.
  EXPECT_TRUE(d.Object.AddWord("mango", TTransSlownikNieTlum::kFlagW, index));
  EXPECT_EQ(index, 0);
  EXPECT_TRUE(d.Object.AddWord("zebra", 0, index));
  EXPECT_EQ(index, 1);
  EXPECT_TRUE(d.Object.AddWordW(u"apple", 0x0101, index));
  EXPECT_EQ(index, 0);
  // "kiwi" belongs between "apple" at 0 and "mango", which the previous insertion had moved to 1;
  // it takes that place and pushes "mango" to 2.
  EXPECT_TRUE(d.Object.AddWord("kiwi", 0x0100, index));
  EXPECT_EQ(index, 1);
  EXPECT_TRUE(d.Object.Modified);
  EXPECT_EQ(d.Lines(), (std::vector<std::string>{"apple _ WF", "kiwi _ F", "mango _ W", "zebra _ "}));

  // Cleared by hand so that the refused duplicate can be seen to leave it alone. The second "kiwi"
  // brings other flags, yet nothing is stored; index still reports where the existing entry
  // stands.
  d.Object.Modified = false;
  EXPECT_FALSE(d.Object.AddWord("kiwi", 0x0001, index));
  EXPECT_EQ(index, 1);
  EXPECT_FALSE(d.Object.Modified);
  EXPECT_EQ(d.List.Count(), 4);

  // Valid indexes are 0 to 3, so 4 is the first one refused. Deleting 0 then moves "kiwi" to the
  // front.
  EXPECT_FALSE(d.Object.DeleteAt(4));
  EXPECT_TRUE(d.Object.DeleteAt(0));
  EXPECT_EQ(d.Object.GetHeadword(0), "kiwi");
}

TEST(Notes, LineBreaksAreStoredOnOneLine) {
  // Each line break, whether CR LF, LF or CR, becomes two 0x02 characters, and CR LF counts as one
  // break, so "\n\r\n" gives two pairs. The literals are split before "b" because b is a hex digit
  // and would otherwise be read as part of the escape.
  const std::pair<std::string, std::string> stored[] = {
      {"a\r\nb", "a\x02\x02" "b"},
      {"a\nb", "a\x02\x02" "b"},
      {"a\rb", "a\x02\x02" "b"},
      {"a\r\n\r\nb", "a\x02\x02\x02\x02" "b"},
      {"a\n\r\nb", "a\x02\x02\x02\x02" "b"},
      {"plain", "plain"},
  };
  for (const auto& [note, form] : stored) EXPECT_EQ(EscapeNote(note, true), form) << note;
  // The way back writes CR LF for each pair, so a note entered with a bare LF does not return byte
  // for byte; the "house" note below shows the same.
  EXPECT_EQ(EscapeNote("a\x02\x02" "b\x02\x02\x02\x02" "c", false), "a\r\nb\r\n\r\nc");

  Notes n({});
  n.Object.SetNote("house", "line one\nline two\r\nline three");
  n.Object.SetNote("apple", "red");
  EXPECT_TRUE(n.Object.Modified);
  EXPECT_EQ(n.Lines(), (std::vector<std::string>{"apple_red", "house_line one\x02\x02line two\x02\x02line three"}));
  EXPECT_EQ(n.Object.GetNoteForWord("house"), "line one\r\nline two\r\nline three");
  EXPECT_EQ(n.Object.GetNote(0), "red");
  // Index 2 is one behind the last note; like a word that is not there, it gives an empty text.
  EXPECT_EQ(n.Object.GetNote(2), "");
  EXPECT_EQ(n.Object.GetNoteForWord("pear"), "");
}

TEST(Notes, SetReplaceAndDelete) {
  Notes n({"apple_red", "house_big"});
  n.Object.ReplaceNote("pear", "green");  // a missing word: nothing
  EXPECT_FALSE(n.Object.Modified);
  EXPECT_EQ(n.List.Count(), 2);
  n.Object.SetNote("house", "small");  // an existing word is replaced
  n.Object.SetNote("zoo", "many animals");
  EXPECT_EQ(n.Lines(), (std::vector<std::string>{"apple_red", "house_small", "zoo_many animals"}));
  // Set by hand to stand for an entry looked up earlier. Deleting shifts the entries, so a
  // remembered index could point at another word and has to be dropped.
  n.Object.CachedEntryIndex = 1;
  n.Object.DeleteNote("house");
  EXPECT_EQ(n.Object.CachedEntryIndex, -1);
  // Deleting a word that is already gone changes nothing; "zoo" stays at index 1.
  n.Object.DeleteNote("house");
  EXPECT_EQ(n.Lines(), (std::vector<std::string>{"apple_red", "zoo_many animals"}));
  EXPECT_EQ(n.Object.GetHeadword(1), "zoo");
}

TEST(DataLists, ReadTheirLines) {
  // The lines are given out of order on purpose: "kot" comes first here but is found at 1, behind
  // "dom". The body comes back in the engine's encoding and is converted before it is compared
  // with the UTF-8 literal.
  KindDictionary<TTransSlownikDanych> d(kKindData2, kEnglish, kPolish, {"kot_zwierzę", "dom_budynek"}, kKindData2, 4,
                                        kPolish, kPolish);
  int index = 0;
  ASSERT_TRUE(d.Object.FindWord("kot", index));
  EXPECT_EQ(index, 1);
  EXPECT_EQ(EngineToUtf8(d.Object.GetBody(index)), "zwierzę");
  EXPECT_EQ(d.Object.Kind, kKindData2);
}

}  // namespace
}  // namespace vrk
