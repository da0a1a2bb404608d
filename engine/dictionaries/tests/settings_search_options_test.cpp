/*
 * Runs InitSearchOptions over a table of language numbers and settings and checks the flag word
 * and LowerFirst that come out. Each row writes its switches into the object returned by
 * Settings(), fills an options record with leftover values and compares what the call replaced
 * with what it left alone. The rows depend on each other only through that settings object, so
 * each one sets all nine switches.
 */
#include "engine/dictionaries/settings_search_options.h"

#include <gtest/gtest.h>

#include "engine/foundations/settings_object.h"

namespace vrk {
namespace {

TEST(InitSearchOptionsTest, FlagsAndPassesByLanguage) {
  TTransUstawienia& s = Settings();
  // Some switches count only in company: ArchaicContraction alone leaves language 1 at 0, while
  // with EnTekstArchaiczny it raises 0x0100 to 0x0300. Both German rows expect LowerFirst 1
  // although TlumaczZWielkiej is off; the language 1 row with it off expects 0.
  struct Case {
    int language;
    bool archaic, contraction, frNoAccents, frCapitals, deuSS, deuTwo, deuArchaic, itNoAccents, capitalWords;
    std::uint16_t flags;
    int lowerFirst;
  } cases[] = {
      {0, false, false, false, false, false, false, false, false, true, 0x0C00, 1},
      {1, false, true, false, false, false, false, false, false, true, 0, 1},
      {1, true, false, false, false, false, false, false, false, true, 0x0100, 1},
      {1, true, true, false, false, false, false, false, false, false, 0x0300, 0},
      {2, false, false, true, true, false, false, false, false, true, 0x2003, 1},
      {2, false, false, false, true, false, false, false, false, true, 0x2001, 1},
      {2, false, false, false, false, false, false, false, false, true, 0x2000, 1},
      {3, false, false, false, false, true, false, true, false, false, 0x00F4, 1},
      {3, false, false, false, false, false, true, false, false, false, 0x00E8, 1},
      {4, false, false, false, false, false, false, false, true, true, 3, 1},
      {5, false, false, false, false, false, false, false, false, true, 3, 1},
      {6, false, false, false, false, false, false, false, false, true, 0, 1},
  };
  for (const auto& c : cases) {
    s.EnTekstArchaiczny = c.archaic;
    s.ArchaicContraction = c.contraction;
    s.FrBezAkcentow = c.frNoAccents;
    s.FrBezAkcentowDuze = c.frCapitals;
    s.DeuSS = c.deuSS;
    s.DeuZapisDwiemaLiterami = c.deuTwo;
    s.DeuWariantyArchaiczne = c.deuArchaic;
    s.ItBezAkcentow = c.itNoAccents;
    s.TlumaczZWielkiej = c.capitalWords;
    TZnajdzOpcje options;
    // Values no fresh record would be expected to hold: Index and AllowPrefixFormation must
    // survive the call, while FormedWord must become empty and MeaningValue -1.
    options.Index = 77;
    options.AllowPrefixFormation = 1;
    options.FormedWord = "old";
    options.MeaningValue = 5;
    InitSearchOptions(c.language, "word", true, options);
    EXPECT_EQ(options.Flags, c.flags) << c.language;
    EXPECT_EQ(options.LowerFirst, c.lowerFirst) << c.language;
    EXPECT_EQ(options.Query, "word");
    EXPECT_EQ(options.Index, 77);
    EXPECT_EQ(options.AllowPrefixFormation, 1);
    EXPECT_TRUE(options.FormedWord.empty());
    EXPECT_EQ(options.MeaningValue, -1);
  }
  // The settings object outlives this test, so these three switches are set explicitly, whatever
  // the last row of the table held.
  s.ArchaicContraction = false;
  s.EnTekstArchaiczny = false;
  s.TlumaczZWielkiej = true;
}

}  // namespace
}  // namespace vrk
