// What the text-kind profile editor does to the settings' profiles: the
// domain number of a new profile, adding a profile with the profiles it
// contains, and modifying one. The editor lists every profile in the list's
// order; `checked` holds the positions of the checked ones. No Qt here.
#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/foundations/text_profiles.h"

namespace vrk {

// 131 when the list is empty or its last profile's number is below 131,
// else the last profile's number + 1 (the last, not the highest).
int NewProfileNumber(TProfileTekstu& profiles);

// Appends a profile of the name (8-bit) with NewProfileNumber, containing its
// own number and the numbers of the checked profiles (numbers above 255 take
// no part in a set). Returns its index.
int AddEditedProfile(TProfileTekstu& profiles, std::string_view name, std::span<const int> checked);

// Renames the profile and makes its contained set exactly the numbers of the
// checked profiles (itself too, when checked). False for an index outside
// the list.
bool ModifyEditedProfile(TProfileTekstu& profiles, int index, std::string_view name, std::span<const int> checked);

// For the editor's list of a profile being modified: each profile's check
// mark, set when its number is in the profile's contained set.
std::vector<bool> ContainedProfileChecks(TProfileTekstu& profiles, int index);

// Whether the options dialog lets a profile be modified and deleted: only
// user profiles, which follow the edition's built-in ones.
bool IsUserProfile(int index, int builtInCount);

}  // namespace vrk
