// The profile editor's changes: the numbers of new profiles, the contained
// sets of added and modified profiles, and which profiles the options
// dialog lets the user change.
#include "shared-ui/model/profile_editing.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "engine/foundations/edition_record.h"

namespace vrk {
namespace {

// Returns the profiles' numbers in list order. A number is a different thing from a list position:
// positions shift when a profile is deleted, numbers stay.
std::vector<int> Numbers(TProfileTekstu& profiles) {
  std::vector<int> numbers;
  for (int i = 0; i < profiles.Count(); ++i) numbers.push_back(profiles.GetProfile(i)->Number);
  return numbers;
}

// Tries all 256 values a CharSet can be asked about and returns the members in ascending order, so
// expected lists must be sorted too.
std::vector<int> Members(const CharSet& set) {
  std::vector<int> members;
  for (int n = 0; n < 256; ++n)
    if (set.Contains(static_cast<unsigned char>(n))) members.push_back(n);
  return members;
}

// The edition's built-in profiles, as the settings make them.
TProfileTekstu BuiltIn() {
  // Both calls must get the same count and order, as they work on the same list of profiles.
  TProfileTekstu profiles;
  AddBuiltInProfiles(profiles, ThisEditionConst().ProfileCount, ThisEditionConst().ProfileOrder);
  ApplyBuiltInProfiles(profiles, ThisEditionConst().ProfileCount, ThisEditionConst().ProfileOrder);
  return profiles;
}

TEST(ProfileEditing, NewNumbersFollowTheLastProfileFrom131On) {
  TProfileTekstu empty;
  EXPECT_EQ(NewProfileNumber(empty), 131);
  TProfileTekstu profiles = BuiltIn();
  const int builtIn = profiles.Count();
  // The built-in list gives 131 just as the empty one does, so 131 is the lowest number for a
  // user's profile. A, B and C then get 131, 132 and 133. After B is deleted, D gets 134, one more
  // than the last profile's number, and the gap at 132 stays.
  EXPECT_EQ(NewProfileNumber(profiles), 131);
  AddEditedProfile(profiles, "A", {});
  AddEditedProfile(profiles, "B", {});
  AddEditedProfile(profiles, "C", {});
  profiles.DeleteProfile(builtIn + 1);  // B, in between
  AddEditedProfile(profiles, "D", {});
  const std::vector<int> numbers = Numbers(profiles);
  EXPECT_EQ(std::vector<int>(numbers.end() - 3, numbers.end()), (std::vector<int>{131, 133, 134}));
  // With the last ones gone the number follows the last that is left.
  profiles.DeleteProfile(profiles.Count() - 1);
  profiles.DeleteProfile(profiles.Count() - 1);
  // Deleting D and C leaves A with 131 as the last profile, so 132 is given out after all.
  EXPECT_EQ(NewProfileNumber(profiles), 132);
}

TEST(ProfileEditing, AnAddedProfileContainsItselfAndTheCheckedProfiles) {
  TProfileTekstu profiles = BuiltIn();
  const int second = profiles.GetProfile(1)->Number;
  const int third = profiles.GetProfile(2)->Number;
  // The vector holds list positions, which is why the expected set is built from the numbers found
  // at positions 1 and 2.
  const int index = AddEditedProfile(profiles, "Mieszany", std::vector<int>{1, 2});
  TProfilTekstu& added = *profiles.GetProfile(index);
  EXPECT_EQ(added.Name, "Mieszany");
  EXPECT_EQ(added.Number, 131);
  std::vector<int> expected = {second, third, 131};
  // Members() returns ascending numbers, while the edition may list its profiles in another order.
  std::sort(expected.begin(), expected.end());
  EXPECT_EQ(Members(added.Includes), expected);
}

TEST(ProfileEditing, ModifyingStartsFromAnEmptySetAndCanContainItself) {
  TProfileTekstu profiles = BuiltIn();
  const int index = AddEditedProfile(profiles, "Mój", std::vector<int>{3});
  // The profile's list position is no domain: it must not end up in the set.
  ASSERT_TRUE(ModifyEditedProfile(profiles, index, "Mój 2", std::vector<int>{5}));
  EXPECT_EQ(profiles.GetProfile(index)->Name, "Mój 2");
  // Modifying replaces the set: the profile from position 3 and the profile's own 131, both put in
  // when it was added, are gone.
  EXPECT_EQ(Members(profiles.GetProfile(index)->Includes), (std::vector<int>{profiles.GetProfile(5)->Number}));
  // Unlike adding, modifying includes the profile itself only when its own position is among the
  // checked ones.
  ASSERT_TRUE(ModifyEditedProfile(profiles, index, "Mój 2", std::vector<int>{index}));
  EXPECT_EQ(Members(profiles.GetProfile(index)->Includes), (std::vector<int>{131}));
  // Count() is one past the last position, so nothing is modified and the call returns false.
  EXPECT_FALSE(ModifyEditedProfile(profiles, profiles.Count(), "x", {}));
}

TEST(ProfileEditing, NumbersAbove255TakeNoPartInASet) {
  TProfileTekstu profiles;
  profiles.AddProfile("duży", 300);
  const int index = AddEditedProfile(profiles, "nowy", std::vector<int>{0});
  EXPECT_EQ(profiles.GetProfile(index)->Number, 301);
  // Narrowed to unsigned char, 300 and 301 would wrap to 44 and 45 and show up as unrelated
  // members.
  EXPECT_TRUE(profiles.GetProfile(index)->Includes.Empty());  // 301 and 300 both out of range
}

TEST(ProfileEditing, TheEditorChecksTheContainedProfiles) {
  TProfileTekstu profiles = BuiltIn();
  const int index = AddEditedProfile(profiles, "X", std::vector<int>{4});
  // There is one check per list position. The profile's own position is checked too, because
  // adding put its number into its set.
  const std::vector<bool> checks = ContainedProfileChecks(profiles, index);
  ASSERT_EQ(static_cast<int>(checks.size()), profiles.Count());
  for (int i = 0; i < profiles.Count(); ++i) EXPECT_EQ(checks[static_cast<std::size_t>(i)], i == 4 || i == index) << i;
}

TEST(ProfileEditing, OnlyProfilesAfterTheBuiltInOnesAreTheUsers) {
  // The second argument is the number of built-in profiles. With 122 of them positions 0 to 121
  // are built in, 122 is the first of the user's, and -1 stands for no position.
  EXPECT_FALSE(IsUserProfile(-1, 122));
  EXPECT_FALSE(IsUserProfile(0, 122));
  EXPECT_FALSE(IsUserProfile(121, 122));
  EXPECT_TRUE(IsUserProfile(122, 122));
}

}  // namespace
}  // namespace vrk
