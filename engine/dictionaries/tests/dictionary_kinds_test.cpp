/*
 * Checks the table of dictionary kinds and the mapping from user file types to its indexes,
 * including the exception for a type outside 0 to 4.
 */
#include "engine/dictionaries/dictionary_kinds.h"

#include <gtest/gtest.h>

#include "engine/dictionaries/dictionary_error.h"

namespace vrk {
namespace {

TEST(DictionaryKinds, UserFileTypesMapToKinds) {
  // Indexed by user file type: type 2, for example, must give kind 17, whose table row must also
  // be marked as lying in the user folder.
  const int expected[] = {2, 3, 17, 9, 11};
  for (int type = 0; type < 5; ++type) {
    EXPECT_EQ(UserFileKindToDictionaryKind(type), expected[type]) << "type " << type;
    EXPECT_TRUE(DictionaryKinds[static_cast<std::size_t>(expected[type])].UserFolder) << "type " << type;
  }
}

TEST(DictionaryKinds, UnknownUserFileTypeRaises) {
  for (int type : {-1, 5, 255}) {
    try {
      UserFileKindToDictionaryKind(type);
      // Without this line a call that returned normally would let the test pass.
      ADD_FAILURE() << "no exception for type " << type;
    } catch (const DictionaryError& e) {
      EXPECT_STREQ(e.what(), "Nieznany rodzaj słownika") << "type " << type;
    }
  }
}

TEST(DictionaryKinds, DataListsShareTheirExtension) {
  EXPECT_EQ(DictionaryKinds[kKindData1].Extension, "sdt");
  EXPECT_EQ(DictionaryKinds[kKindData2].Extension, "sdt");
  EXPECT_EQ(DictionaryKinds[kKindSearchResults].Extension, DictionaryKinds[kKindMain].Extension);
  EXPECT_FALSE(DictionaryKinds[kKindReferences].BothLanguages);
  EXPECT_EQ(DictionaryKinds[19].Extension, "sk");
}

}  // namespace
}  // namespace vrk
