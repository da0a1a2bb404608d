// Text profiles: the kinds of text being translated. Each profile stands for a
// subject domain (built-in profiles 1..122, named by interface texts) or is a
// user's own combination of domains; the engines ask for the domains of the
// selected profiles. Profiles are kept under the product's "Profiles" key.
#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "char_set.h"

namespace vrk {

// One text profile: name, profile number, the other domains it stands for.
class TProfilTekstu {
 public:
  std::string Name;
  std::int32_t Number = 0;  // numbers above 255 take part in no set
  CharSet Includes;         // profile numbers 0..255
  bool Selected = false;
};

// The list of text profiles, with the profile fetched last.
class TProfileTekstu {
 public:
  int Count() const { return static_cast<int>(profiles_.size()); }
  // The profile at the index, which becomes Current; any other index gives
  // Current unchanged (null before the first fetch).
  TProfilTekstu* GetProfile(int index);
  TProfilTekstu* Current() const { return current_; }
  // Appends a profile including only its own number, not selected; it
  // becomes Current. Returns its index.
  int AddProfile(std::string_view name, std::int32_t number);
  // The same with a wide name, converted as English text.
  int AddProfileW(std::u16string_view name, std::int32_t number);
  // Removes the profile and its number from every other profile's set.
  bool DeleteProfile(int index);
  void Clear();
  // The union of the selected profiles' numbers and sets; {0} when nothing is
  // selected in a list that is not empty.
  CharSet GetSelectedDomains() const;
  // Every profile becomes selected exactly when its number is in the set.
  void SelectByDomains(const CharSet& domains);

  // "<key>\Profil%d" subkeys of HKEY_CURRENT_USER; loading stops at the first
  // missing one. Never raise.
  void LoadFromRegistry(const std::string& key);
  // Replaces the stored profiles with these in one transaction: on any
  // failure the stored profiles stay as they were. False on failure.
  bool SaveToRegistry(const std::string& key);

 private:
  std::vector<std::unique_ptr<TProfilTekstu>> profiles_;
  TProfilTekstu* current_ = nullptr;
};

// Profile numbers of the built-in profiles and of the user's first own one.
inline constexpr int kBuiltInProfileLast = 122;
inline constexpr int kFirstUserProfile = 131;

// The included set a built-in profile always gets: the fixed set for the
// profiles that have one, else the set of its own number.
CharSet BuiltInProfileIncludes(std::int32_t number);
// The number of built-in profiles with a fixed set of their own (38).
int FixedProfileSetCount();

// Adds empty-named profiles until the list has `count` entries, numbered from
// `order` by position.
void AddBuiltInProfiles(TProfileTekstu& profiles, int count, std::span<const std::int32_t> order);
// Gives the first `count` positions their numbers from `order` and their own
// sets, then every profile with a fixed set that set; names and selection stay.
void ApplyBuiltInProfiles(TProfileTekstu& profiles, int count, std::span<const std::int32_t> order);
// Adds missing built-in profiles, then names every profile numbered 0..122
// with interface text 1811 + number in the language, accelerator marks removed.
void NameBuiltInProfiles(TProfileTekstu& profiles, int count, std::span<const std::int32_t> order, int language);

// The text without its accelerator marks ("&" removed, "&&" kept as "&").
std::string StripAccelerator(std::string_view text);

}  // namespace vrk
