/*
 * Checks the text lookup on a table of language and id pairs, and one message built with a host
 * name.
 */
#include "configurator/model/konfig_texts.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace vrk {
namespace {

TEST(KonfigTexts, EveryShownIdHasItsTextAndMissingColumnsShowThePolishOne) {
  struct Case {
    int language;
    int id;
    std::u16string text;
  };
  // Languages 3 and 6 put a × before the Polish words, while language 7 gives an empty text even
  // for an id that has one elsewhere.
  const std::vector<Case> cases = {
      {0, kKonfigUpdate, u"Uaktualnij"},
      {1, kKonfigUpdate, u"Update"},
      {1, kKonfigCaption, u"%s - Plug-In configuration"},
      {0, kKonfigUpdateFailed, u"Wystąpił błąd podczas aktualizacji dodatku dla %s."},
      {3, kKonfigClose, u"×Zamknij"},
      {6, kKonfigLanguage, u"×Język"},
      {1, 1, u""},      // an id of the installer's
      {1, 320, u""},    // outside the table
      {7, kKonfigClose, u""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.language) + "/" + std::to_string(c.id));
    EXPECT_EQ(GetKonfigText(c.language, c.id), c.text);
  }
  // With true, language 0 gives its success wording, the host name already filled in.
  EXPECT_EQ(KonfigHostMessage(0, true, u"Chromium"), u"Pomyślnie dokonano aktualizacji dodatku dla Chromium.");
}

}  // namespace
}  // namespace vrk
