/*
 * Carries the profile editor's choices into the settings' profile list and back. Checked list
 * positions become profile numbers, which is what a profile's Includes set holds;
 * ContainedProfileChecks goes the other way, from numbers to positions. A position outside the
 * list is skipped, and an index outside it gives false or a list without marks.
 */
#include "shared-ui/model/profile_editing.h"

namespace vrk {

namespace {

// The profile numbers of the checked positions that fit in a set.
CharSet CheckedNumbers(TProfileTekstu& profiles, std::span<const int> checked) {
  CharSet numbers;
  for (const int position : checked) {
    const TProfilTekstu* profile = position >= 0 && position < profiles.Count() ? profiles.GetProfile(position) : nullptr;
    // A set holds 0..255 only; without the test, the cast would turn 256 into 0 and include the
    // wrong profile.
    if (profile != nullptr && profile->Number >= 0 && profile->Number <= 255)
      numbers.Add(static_cast<unsigned char>(profile->Number));
  }
  return numbers;
}

}  // namespace

int NewProfileNumber(TProfileTekstu& profiles) {
  if (profiles.Count() == 0) return kFirstUserProfile;
  const int last = profiles.GetProfile(profiles.Count() - 1)->Number;
  // A last number of 12 gives 131, and a last number of 131 gives 132.
  return last < kFirstUserProfile ? kFirstUserProfile : last + 1;
}

int AddEditedProfile(TProfileTekstu& profiles, std::string_view name, std::span<const int> checked) {
  // The positions refer to the list as the editor showed it, before the new profile.
  const CharSet contained = CheckedNumbers(profiles, checked);
  const int index = profiles.AddProfile(name, NewProfileNumber(profiles));
  TProfilTekstu& profile = *profiles.GetProfile(index);
  // The union keeps what AddProfile already put in the set, which an assignment would lose.
  profile.Includes = profile.Includes | contained;
  return index;
}

bool ModifyEditedProfile(TProfileTekstu& profiles, int index, std::string_view name, std::span<const int> checked) {
  if (index < 0 || index >= profiles.Count()) return false;
  const CharSet contained = CheckedNumbers(profiles, checked);
  TProfilTekstu& profile = *profiles.GetProfile(index);
  profile.Name = std::string(name);
  // Assigned, not united, so that a cleared check box removes its profile.
  profile.Includes = contained;
  return true;
}

std::vector<bool> ContainedProfileChecks(TProfileTekstu& profiles, int index) {
  // Sized to the list even for a bad index, so the caller can match marks to rows.
  std::vector<bool> checks(static_cast<std::size_t>(profiles.Count()), false);
  if (index < 0 || index >= profiles.Count()) return checks;
  const CharSet contained = profiles.GetProfile(index)->Includes;
  for (int i = 0; i < profiles.Count(); ++i) {
    const int number = profiles.GetProfile(i)->Number;
    checks[static_cast<std::size_t>(i)] = number >= 0 && number <= 255 && contained.Contains(static_cast<unsigned char>(number));
  }
  return checks;
}

bool IsUserProfile(int index, int builtInCount) { return index >= 0 && index >= builtInCount; }

}  // namespace vrk
