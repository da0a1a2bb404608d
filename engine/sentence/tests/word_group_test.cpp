#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/foundations/language_table.h"
#include "utterance_test_support.h"

namespace vrk {
namespace {

using testing_support::AddPlain;
using testing_support::GroupOfWords;
using testing_support::UtteranceBuilder;

TEST(WordGroup, CreationValues) {
  UtteranceBuilder<> b(kLangPolish, kLangEnglish);
  const std::unique_ptr<TCustomWypGrupa> group = b.Words().NewGroup();
  EXPECT_EQ(group->First, -1);
  EXPECT_EQ(group->Last, -1);
  EXPECT_EQ(group->GroupClass, group_class::None);
  EXPECT_EQ(group->Gender, -1);
  EXPECT_EQ(group->TargetGender, -1);
  EXPECT_EQ(group->GenderClass, -1);
  EXPECT_EQ(group->HeadGender, -1);
  EXPECT_EQ(group->Kind, 0);
  EXPECT_TRUE(group->Flags.Empty());
  EXPECT_EQ(group->Index(), -1);
  EXPECT_EQ(b.Words().NoGroup().Index(), -1);
}

// Moving a boundary re-points the words that leave or enter the span.
TEST(WordGroup, SetFirstAndSetLastRepointWords) {
  UtteranceBuilder<> b(kLangPolish, kLangEnglish);
  AddPlain(b, {"a", "b", "c", "d", "e", "f", "g"});
  TCustomWypSlowa& words = b.Words();
  const std::unique_ptr<TCustomWypGrupa> group = words.NewGroup();
  TCustomWypGrupa* none = &words.NoGroup();
  const auto pointers = [&] {
    std::vector<TCustomWypGrupa*> p;
    for (int i = 0; i < words.WordCount(); ++i) p.push_back(words.GetWord(i)->GetGroup());
    return p;
  };
  TCustomWypGrupa* g = group.get();

  // A first SetFirst on an empty group only records the index.
  group->SetFirst(3);
  EXPECT_EQ(pointers(), (std::vector<TCustomWypGrupa*>{none, none, none, none, none, none, none}));
  group->SetLast(5);
  EXPECT_EQ(pointers(), (std::vector<TCustomWypGrupa*>{none, none, none, g, g, g, none}));
  group->SetFirst(4);
  EXPECT_EQ(pointers(), (std::vector<TCustomWypGrupa*>{none, none, none, none, g, g, none}));
  group->SetLast(4);
  EXPECT_EQ(pointers(), (std::vector<TCustomWypGrupa*>{none, none, none, none, g, none, none}));
  // Widening takes the words in; negative boundaries are ignored.
  group->SetFirst(2);
  group->SetLast(-1);
  group->SetFirst(-3);
  EXPECT_EQ(pointers(), (std::vector<TCustomWypGrupa*>{none, none, g, g, g, none, none}));
  EXPECT_EQ(group->First, 2);
  EXPECT_EQ(group->Last, 4);
  // Words beyond the list are never touched (the spare word stays ungrouped).
  group->SetLast(20);
  EXPECT_EQ(words.GetWord(-1)->GetGroup(), none);
  EXPECT_EQ(pointers()[6], g);
  // The words are released before the group goes.
  for (int i = 0; i < words.WordCount(); ++i) words.GetWord(i)->SetGroup(none);
}

// A kind change runs the change event and is carried on along a chain of
// groups linked by flags 16 and 17.
TEST(WordGroup, SetKindCarriesOnToTheNextLinkedGroup) {
  UtteranceBuilder<> b(kLangPolish, kLangEnglish);
  AddPlain(b, {"a", "b", "c", "d", "e", "f", "g"});
  TCustomWypGrupa& first = b.Group(0, 1, group_class::Noun, 6, GroupFlagSet().Include(16));
  TCustomWypGrupa& plain = b.Group(2, 2, group_class::Noun, 6);
  TCustomWypGrupa& linked = b.Group(4, 4, group_class::Noun, 6, GroupFlagSet().Include(17).Include(16));
  TCustomWypGrupa& last = b.Group(5, 6, group_class::Noun, 6, GroupFlagSet().Include(17));
  std::vector<std::pair<int, int>> events;
  b.Words().OnGroupChanged = [&](TCustomWypSlowa&, int group, int firstWord) { events.emplace_back(group, firstWord); };

  first.SetKind(11);
  EXPECT_EQ(first.Kind, 11);
  EXPECT_EQ(plain.Kind, 6);
  EXPECT_EQ(linked.Kind, 11);
  EXPECT_EQ(last.Kind, 11);
  EXPECT_EQ(events, (std::vector<std::pair<int, int>>{{0, 0}, {2, 4}, {3, 5}}));

  // Without flag 16 only the group itself changes.
  events.clear();
  plain.SetKind(7);
  EXPECT_EQ(last.Kind, 11);
  EXPECT_EQ(events, (std::vector<std::pair<int, int>>{{1, 2}}));
  // A chain without a continuing group stops at the end of the list.
  last.IncludeFlag(16);
  last.SetKind(9);
  EXPECT_EQ(last.Kind, 9);
}

TEST(WordGroup, SubjectAndPrepositionalKinds) {
  UtteranceBuilder<> b(kLangPolish, kLangEnglish);
  const std::unique_ptr<TCustomWypGrupa> group = b.Words().NewGroup();
  for (int kind = 0; kind <= 63; ++kind) {
    group->Kind = static_cast<std::uint8_t>(kind);
    EXPECT_EQ(group->IsSubjectGroup(), kind == 6 || kind == 7 || kind == 9) << kind;
    EXPECT_EQ(group->IsPrepositionalGroup(), kind == 4 || kind == 5 || kind == 10 || kind == 54) << kind;
  }
}

TEST(WordGroup, FlagsOutsideTheSetAreIgnored) {
  UtteranceBuilder<> b(kLangPolish, kLangEnglish);
  const std::unique_ptr<TCustomWypGrupa> group = b.Words().NewGroup();
  group->IncludeFlag(48);
  group->IncludeFlag(-1);
  EXPECT_TRUE(group->Flags.Empty());
  EXPECT_FALSE(group->HasFlag(48));
  group->IncludeFlags(GroupFlagSet().Include(0).Include(47));
  EXPECT_TRUE(group->HasFlag(0));
  EXPECT_TRUE(group->HasFlag(47));
  EXPECT_TRUE(group->HasAnyFlag(GroupFlagSet().Include(47).Include(3)));
  group->ExcludeFlag(0);
  group->ExcludeFlags(GroupFlagSet().Include(47));
  EXPECT_TRUE(group->Flags.Empty());
}

}  // namespace
}  // namespace vrk
