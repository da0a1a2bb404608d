/*
 * Keeps a list of text profiles, each a number with a set of numbers 0..255, and merges the
 * selected ones into one set. The list owns its profiles; GetProfile and AddProfile move a shared
 * current pointer, which DeleteProfile clears when its target goes. Saving and loading use subkeys
 * numbered from 0 without gaps. The free functions at the end work from a caller's order of
 * numbers: NameBuiltInProfiles adds missing entries before it names, while ApplyBuiltInProfiles
 * changes only entries already there.
 */
#include "text_profiles.h"

#include <algorithm>
#include <map>

#include "code_pages.h"
#include "interface_texts.h"
#include "registry_access.h"

namespace vrk {

namespace {

struct FixedSet {
  std::int32_t profile;
  std::vector<int> members;
};

const std::vector<FixedSet>& FixedSets() {
  static const std::vector<FixedSet> table = {
#include "text_profiles_included.inc"
  };
  return table;
}

// A number outside 0..255 gives the empty set; cast without the check, 300 would turn into 44.
CharSet SetOf(std::int32_t number) {
  CharSet set;
  if (InRange(number, 0, 255)) set.Add(static_cast<unsigned char>(number));
  return set;
}

std::string ProfileKey(const std::string& key, int position) {
  return "\\" + key + "\\Profil" + std::to_string(position);
}

}  // namespace

TProfilTekstu* TProfileTekstu::GetProfile(int index) {
  if (InRange(index, 0, Count() - 1)) current_ = profiles_[static_cast<std::size_t>(index)].get();
  return current_;
}

int TProfileTekstu::AddProfile(std::string_view name, std::int32_t number) {
  auto profile = std::make_unique<TProfilTekstu>();
  profile->Name = std::string(name);
  profile->Number = number;
  profile->Includes = SetOf(number);
  // Stays valid after the move below: the vector holds unique_ptrs, so its growth moves those and
  // not the profiles.
  current_ = profile.get();
  profiles_.push_back(std::move(profile));
  return Count() - 1;
}

int TProfileTekstu::AddProfileW(std::u16string_view name, std::int32_t number) {
  return AddProfile(WideToAnsiText(name, 1), number);
}

bool TProfileTekstu::DeleteProfile(int index) {
  if (!InRange(index, 0, Count() - 1)) return false;
  const std::int32_t number = profiles_[static_cast<std::size_t>(index)]->Number;
  if (current_ == profiles_[static_cast<std::size_t>(index)].get()) current_ = nullptr;
  profiles_.erase(profiles_.begin() + index);
  if (InRange(number, 0, 255))
    for (auto& profile : profiles_) profile->Includes.Remove(static_cast<unsigned char>(number));
  return true;
}

void TProfileTekstu::Clear() {
  while (Count() > 0) DeleteProfile(0);
}

CharSet TProfileTekstu::GetSelectedDomains() const {
  CharSet domains;
  for (const auto& profile : profiles_) {
    if (!profile->Selected) continue;
    domains = domains | SetOf(profile->Number) | profile->Includes;
  }
  // Also reached when the selected profiles add nothing, such as one numbered 300 with an empty
  // Includes.
  if (domains.Empty() && !profiles_.empty()) domains.Add(static_cast<unsigned char>(0));
  return domains;
}

// Includes plays no part here, so feeding back GetSelectedDomains can select more than before: a
// profile numbered 3 that includes 5 yields {3, 5}, which also selects a profile numbered 5.
void TProfileTekstu::SelectByDomains(const CharSet& domains) {
  for (auto& profile : profiles_)
    profile->Selected = InRange(profile->Number, 0, 255) && domains.Contains(static_cast<unsigned char>(profile->Number));
}

// Overlays the list by position: a missing Wybrany, Nazwa or Kod leaves its field as it was, and
// entries beyond the stored ones stay. A RegistryError ends the loading with what was read so far
// kept.
void TProfileTekstu::LoadFromRegistry(const std::string& key) {
  try {
    Registry reg(true);
    for (int i = 0;; ++i) {
      if (!reg.OpenKeyReadOnly(ProfileKey(key, i))) return;
      while (Count() < i + 1) AddProfile("", i);
      TProfilTekstu& profile = *profiles_[static_cast<std::size_t>(i)];
      if (reg.ValueExists("Wybrany")) profile.Selected = reg.ReadBool("Wybrany");
      if (reg.ValueExists("Nazwa")) profile.Name = reg.ReadString("Nazwa");
      // Read before Includes is rebuilt, because the fallback set is made from this number.
      if (reg.ValueExists("Kod")) profile.Number = reg.ReadInteger("Kod");
      // The stored members are the whole set as it was saved: a profile made
      // here for the position must not keep the position's number in it.
      profile.Includes = reg.ValueExists("Zawiera0") ? CharSet() : SetOf(profile.Number);
      for (int j = 0;; ++j) {
        const std::string name = "Zawiera" + std::to_string(j);
        if (!reg.ValueExists(name)) break;
        const std::int32_t member = reg.ReadInteger(name);
        if (InRange(member, 0, 255)) profile.Includes.Add(static_cast<unsigned char>(member));
      }
    }
  } catch (const RegistryError&) {
  }
}

bool TProfileTekstu::SaveToRegistry(const std::string& key) {
  try {
    RegistryTransaction transaction(RegistryRoot::CurrentUser);
    Registry reg;
    // Old subkeys go first: with 5 stored and 2 in the list, positions 2 to 4 would otherwise come
    // back at the next load.
    for (int i = 0; reg.KeyExists(ProfileKey(key, i)); ++i)
      if (!reg.DeleteKey(ProfileKey(key, i))) return false;
    for (int i = 0; i < Count(); ++i) {
      const TProfilTekstu& profile = *profiles_[static_cast<std::size_t>(i)];
      if (!reg.OpenKey(ProfileKey(key, i), true)) return false;
      reg.WriteBool("Wybrany", profile.Selected);
      reg.WriteString("Nazwa", profile.Name);
      reg.WriteInteger("Kod", profile.Number);
      // Counts only the members written, so {3, 40} becomes Zawiera0 = 3 and Zawiera1 = 40;
      // loading stops at the first missing name.
      int j = 0;
      for (int member = 0; member <= 255; ++member)
        if (profile.Includes.Contains(static_cast<unsigned char>(member)))
          reg.WriteInteger("Zawiera" + std::to_string(j++), member);
    }
    reg.CloseKey();
    return transaction.Commit();
  } catch (const RegistryError&) {
    return false;
  }
}

// The first row for the number wins and is used as it stands: the number itself is in the result
// only if the row lists it.
CharSet BuiltInProfileIncludes(std::int32_t number) {
  for (const auto& fixed : FixedSets()) {
    if (fixed.profile != number) continue;
    CharSet set;
    for (int member : fixed.members) set.Add(static_cast<unsigned char>(member));
    return set;
  }
  return SetOf(number);
}

int FixedProfileSetCount() { return static_cast<int>(FixedSets().size()); }

void AddBuiltInProfiles(TProfileTekstu& profiles, int count, std::span<const std::int32_t> order) {
  while (profiles.Count() < count && static_cast<std::size_t>(profiles.Count()) < order.size())
    profiles.AddProfile("", order[static_cast<std::size_t>(profiles.Count())]);
}

void ApplyBuiltInProfiles(TProfileTekstu& profiles, int count, std::span<const std::int32_t> order) {
  for (int i = 0; i < profiles.Count(); ++i) {
    // Fetching moves Current, so the last profile is current afterwards.
    TProfilTekstu& profile = *profiles.GetProfile(i);
    if (i < count && static_cast<std::size_t>(i) < order.size()) {
      profile.Number = order[static_cast<std::size_t>(i)];
      profile.Includes = SetOf(profile.Number);
    }
    for (const auto& fixed : FixedSets())
      if (fixed.profile == profile.Number) profile.Includes = BuiltInProfileIncludes(profile.Number);
  }
}

void NameBuiltInProfiles(TProfileTekstu& profiles, int count, std::span<const std::int32_t> order, int language) {
  AddBuiltInProfiles(profiles, count, order);
  for (int i = 0; i < profiles.Count(); ++i) {
    TProfilTekstu& profile = *profiles.GetProfile(i);
    if (InRange(profile.Number, 0, kBuiltInProfileLast))
      profile.Name = StripAccelerator(GetInterfaceText(language, 1811 + profile.Number));
  }
}

std::string StripAccelerator(std::string_view text) {
  std::string out;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '&') {
      // Taking both characters at once keeps the pairs apart: "&&&A" gives "&A".
      if (i + 1 < text.size() && text[i + 1] == '&') out += text[++i];
      continue;
    }
    out += text[i];
  }
  return out;
}

}  // namespace vrk
