/*
 * Checks that preparing search options leaves nothing behind from an earlier search, and that the
 * option set keeps to its range of forty bits.
 */
#include "engine/dictionaries/search_options.h"

#include <gtest/gtest.h>

namespace vrk {
namespace {

TEST(SearchOptions, InitClearsEveryOutFieldButTheIndex) {
  TZnajdzOpcje o;
  // Fields get values unlike their cleared state, so that a field the init misses shows up.
  o.Index = 42;
  o.Tail = "t";
  o.FormationPasses = 3;
  o.FormationQuery = o.FormedWord = o.BaseForm = "x";
  o.TextBefore = o.TextAfter = o.PhraseTemplate = o.ReplacementTemplate = "y";
  o.MeaningValue = 7;
  o.WordValue = 8;
  o.Features.Include(100);
  o.Options.Include(39);
  InitFindOptionsEx("dom", 1, 2, 3, 0x1234, 4, 5, o);
  EXPECT_EQ(o.Query, "dom");
  EXPECT_EQ(o.AllowLowerFirst, 1);
  EXPECT_EQ(o.LowerFirst, 2);
  EXPECT_EQ(o.LowerAll, 3);
  EXPECT_EQ(o.Flags, 0x1234);
  EXPECT_EQ(o.AllowFormation, 4);
  EXPECT_EQ(o.AllowPrefixFormation, 5);
  EXPECT_EQ(o.Index, 42);
  EXPECT_TRUE(o.Tail.empty());
  EXPECT_EQ(o.FormationPasses, 0);
  for (const std::string* s : {&o.FormationQuery, &o.FormedWord, &o.BaseForm, &o.TextBefore, &o.TextAfter,
                               &o.PhraseTemplate, &o.ReplacementTemplate})
    EXPECT_TRUE(s->empty());
  // A cleared MeaningValue is -1, while WordValue goes back to 0.
  EXPECT_EQ(o.MeaningValue, -1);
  EXPECT_EQ(o.WordValue, 0);
  EXPECT_TRUE(o.Features.Empty());
  EXPECT_TRUE(o.Options.Empty());

  // The short form must also zero the five settings that the longer call has just filled.
  InitFindOptions("kot", 1, o);
  EXPECT_EQ(o.Query, "kot");
  EXPECT_EQ(o.AllowLowerFirst, 1);
  EXPECT_EQ(o.LowerFirst + o.LowerAll + o.Flags + o.AllowFormation + o.AllowPrefixFormation, 0);
}

TEST(SearchOptions, OptionSetHoldsBitsZeroToThirtyNine) {
  OptionSet s;
  // 40 and -1 are outside the range and are ignored without breaking the chain.
  s.Include(0).Include(39).Include(40).Include(-1);
  EXPECT_TRUE(s.Has(0));
  EXPECT_TRUE(s.Has(39));
  EXPECT_FALSE(s.Has(40));
  // Bit 39 is in byte 39 / 8 = 4 at bit 39 % 8 = 7, which is 0x80.
  EXPECT_EQ(s.Bytes()[4], 0x80);
  s.Exclude(39);
  EXPECT_FALSE(s.Has(39));
  OptionSet t;
  t.Include(9);
  s |= t;
  EXPECT_TRUE(s.Has(9));
}

}  // namespace
}  // namespace vrk
