/*
 * Turns dictionary qualifiers into feature bits, condenses feature bits into trace text, a verb
 * class number or a compact mask, and keeps the letters still possible for each gender in six
 * string slots. The free functions hold no state between calls and read only constant tables. In
 * the slot record, selectors and gender sets are usually resolved to a bitset by SelectedSlots
 * first, and a loop over the slots then applies the change. Narrowing happens in place and is not
 * undone, so a caller that only wants to ask a question needs the const methods.
 */
#include "grammatical_categories.h"

#include <bitset>

#include "engine_text.h"
#include "string_toolkit.h"
#include "text_scanning.h"

namespace vrk {

namespace {

// Each name carries its own spacing: a trailing blank makes it a separate word, while T, I, N and
// R have none and run together, as in "TN".
struct NamedBit {
  int bit;
  std::string_view name;
};

// The bits written before the T I N R group, in trace order.
constexpr NamedBit kLeadingBits[] = {
    {feature::ZW, "ZW "}, {feature::PERF, "PERF "}, {feature::CONT, "CONT "},
    {feature::HAV, "HAV "}, {feature::DOK, "DOK "},  {feature::SUBJ, "SUBJ "},
    {feature::T, "T"},      {feature::I, "I"},       {feature::N, "N"},
    {feature::R, "R"},
};

// The bits written after it, in trace order.
constexpr NamedBit kTrailingBits[] = {
    {feature::Sa, "Sa "},
    {feature::SaP, "SaP "},
    {feature::P, "P "},
    {feature::PRZECZ, "PRZECZ "},
    {feature::PP, "PP "},
    {feature::Z, "Z "},
    {feature::O, "O "},
    {feature::LICZ, "LICZ "},
    {feature::DATA, "DATA "},
    {feature::HAB, "HAB "},
    {feature::WER, "WER "},
    {feature::SEI, "SEI "},
    {feature::BZU, "BZU "},
    {feature::NS2, "NS2 "},
    {feature::NS1, "NS1 "},
    {feature::ORZ, "ORZ "},
    {feature::PRZYSL, "PRZYSL "},
    {feature::B115, "115 "},
    {feature::PERFOPER, "PERFOPER "},
    {feature::PERFCZAS, "PERFCZAS "},
    {feature::PERFMODAL, "PERFMODAL "},
    {feature::SUB, "SUB "},
    {feature::SUB2, "SUB2 "},
    {feature::NIE, "NIE "},
    {feature::IMIE, "IMIE "},
    {feature::NAZW, "NAZW "},
    {feature::TYT, "TYT "},
};

// Group code names by code; variants are handled in GroupCodeName.
constexpr std::string_view kGroupNames[] = {
    "-",   "PR",  "ZL", "X",   "P",  "PD",  "S",   "SDz",   "SE",     "SC",  "SP",  "D",   "DD",  "DE",  "CD",
    "SD",  "C",   "A",  "AD",  "APoz", "G", "GD",  "M",     "GC",     "W",   "WC",  "WD",  "E",   "Y",   "O",
    "OD",  "SU",  "SVB", "DVB", "SDU", "SH", "SG", "VB",    "DU",     "DN",  "I",   "GI",  "AI",  "AGI", "ID ",
    "GN?", "V",   "D2", "D3",  "D5", "DCZAS", "DMIARA", "CCD", "CDD", "GN?", "GN?", "GN?", "GN?", "WD2",
};
// The group code is the index into the table, so a new name has to go at its code's position. The
// count check catches a dropped or extra entry but not two swapped ones.
static_assert(std::size(kGroupNames) == 59);

}  // namespace

void QualifierToFeatures(std::string_view qualifier, FeatureSet& features) {
  using namespace feature;
  static constexpr CharSet kBrackets("()<>[]{}");
  // The set below only adds bits, so without this clearing a reused set would keep the bits of the
  // previous qualifier, even when the new one is unknown.
  features.Clear();
  // Brackets go before the comparison, so "(osoba)", "[osoba]" and "osoba" give the same bits.
  const std::string q = TrimSet(qualifier, kBrackets);
  auto set = [&features](std::initializer_list<int> bits) {
    for (int b : bits) features.Include(b);
  };
  // The first match wins and whole strings are compared, except for the two locality prefixes,
  // which accept any text after them. A more specific qualifier also sets the general bits, so a
  // test for PersonalName finds every kind of name.
  if (q == "imię kobiety"_w || q == "imię żeńskie"_w) {
    set({PersonalName, FirstName, FemaleFirstName});
  } else if (q == "imię mężczyzny"_w || q == "imię męskie"_w) {
    set({PersonalName, FirstName, MaleFirstName});
  } else if (q == "imię"_w) {
    set({PersonalName, FirstName});
  } else if (q == "nazwisko") {
    set({PersonalName, Surname});
  } else if (q == "imię i nazwisko"_w) {
    set({PersonalName, Surname, FirstNameAndSurname});
  } else if (q == "otczestwo") {
    set({PersonalName, Patronymic});
  } else if (q == "osoba") {
    set({PersonalName});
  } else if (q == "miasto" || q == "nazwa miasta" || q == "departament") {
    set({Town, ProperName});
  } else if (q.starts_with("miejscowość"_w) || q.starts_with("%miejscowość"_w)) {
    set({Town, Locality, ProperName});
  } else if (q == "nazwa geograficzna" || q == "nazwa miejsca") {
    set({GeographicalName, ProperName});
  } else if (q == "nazwa własna"_w || q == "nw") {
    set({ProperName});
  } else if (q == "LOWPRIOR") {
    set({LowPriority});
  } else if (q == "NOPRIOR") {
    set({NoPriority});
  } else if (q == "cenzus") {
    set({CensusMark, PersonalName, Surname});
  } else if (q == "adjposs") {
    set({DerivedAdjective});
  } else if (q == "adjmiasto") {
    set({DerivedAdjective, TownAdjective});
  } else if (q == "adjdenom") {
    set({DerivedAdjective, DenominalAdjective});
  } else if (q == "adverbium") {
    set({Adverbium});
  }
}

std::string FeaturesToText(const FeatureSet& features, std::uint8_t atMark, std::uint8_t hashMark) {
  std::string text;
  switch (atMark) {
    case 1: text += "@A "; break;
    case 2: text += "@S "; break;
    case 3: text += "@D "; break;
    default: break;
  }
  switch (hashMark) {
    case 1: text += "#A "; break;
    case 2: text += "#V "; break;
    default: break;
  }
  for (const auto& [bit, name] : kLeadingBits)
    if (features.Has(bit)) text += name;
  if (!text.empty()) {
    // The T I N R letters end without a blank while the other names end with one; trimming and
    // adding one blank gives a single separator either way. T, N and P come out as "TN P".
    text = Trim(text) + ' ';
  }
  for (const auto& [bit, name] : kTrailingBits)
    if (features.Has(bit)) text += name;
  return Trim(text);
}

std::string GroupCodeName(std::uint8_t code, std::uint8_t variant) {
  // With bit 7 masked off, code 0x8B is read as 11, and in variant 2 gives "(Dący) ". Codes from
  // 59 to 127 fall back to "GN?".
  const int c = code & 0x7F;
  std::string name(c < static_cast<int>(std::size(kGroupNames)) ? kGroupNames[c] : "GN?");
  if (c == 20 && variant == 1) name = "GR";
  if (c == 11) {
    if (variant == 2) name = "Dący"_w;
    if (variant == 3) name = "Dąc"_w;
    if (variant == 4) name = "Dinf";
  }
  // This suffix applies to every code, after any replacement above: code 11 in variant 5 gives
  // "(Ddz) ".
  if (variant == 5) name += "dz";
  return "(" + name + ") ";
}

int VerbFormClass(const FeatureSet& features, char formDigit) {
  const bool t = features.Has(feature::T);
  const bool i = features.Has(feature::I);
  const bool n = features.Has(feature::N);
  if (formDigit == '4') {
    // The T bit does not count.
    if (i) return n ? 8 : 4;
    return n ? 6 : 1;
  }
  if (formDigit == '5') {
    // The I bit does not count.
    if (t) return n ? 9 : 5;
    return n ? 7 : 2;
  }
  static constexpr int kOther[2][2][2] = {
      // [t][i][n]
      {{0, 3}, {2, 7}},
      {{1, 6}, {5, 9}},
  };
  return kOther[t][i][n];
}

// Bits 3, 4 and 5 move to 0, 9 and 14, and source bits outside 1 to 5 are dropped. The word 0x1A
// (bits 1, 3 and 4) becomes 0x203, and class 7 makes it 0x283. A class number outside 0 to 31 adds
// nothing, which also keeps the shift within the word's width.
std::uint32_t FeatureMaskWithBit(std::uint32_t firstWord, int classNumber) {
  std::uint32_t mask = firstWord & 0x6U;  // bits 1 and 2 stay in place
  if (firstWord & (1U << 3)) mask |= 1U << 0;
  if (firstWord & (1U << 4)) mask |= 1U << 9;
  if (firstWord & (1U << 5)) mask |= 1U << 14;
  if (InRange(classNumber, 0, 31)) mask |= 1U << classNumber;
  return mask;
}

namespace {

// The slots a selector names.
std::bitset<TRodzajCasus::kSlots> SelectedSlots(std::uint8_t selector) {
  if (selector == TRodzajCasus::kAllSlots) return 0b111111;
  if (selector == TRodzajCasus::kGenderSlots) return 0b011111;
  return std::bitset<TRodzajCasus::kSlots>(1U << (selector <= 4 ? selector : 5));
}

// The slots a gender set names.
std::bitset<TRodzajCasus::kSlots> SelectedSlots(const CharSet& genders) {
  // Members 6 to 253 select nothing here, whereas a selector in that range means slot 5. Several
  // members add up, so 255 together with 5 selects all six slots.
  std::bitset<TRodzajCasus::kSlots> slots;
  for (int i = 0; i < TRodzajCasus::kSlots; ++i)
    if (genders.Contains(static_cast<unsigned char>(i))) slots.set(static_cast<std::size_t>(i));
  if (genders.Contains(TRodzajCasus::kAllSlots)) slots.set();
  if (genders.Contains(TRodzajCasus::kGenderSlots)) slots |= 0b011111;
  return slots;
}

// The letters of both, distinct and in byte order.
std::string Union(std::string_view sortedLetters, std::string_view more) {
  return AddMissingChars(sortedLetters, more, true);
}

}  // namespace

void TRodzajCasus::Clear() {
  for (auto& slot : slots_) slot.clear();
}

void TRodzajCasus::Assign(const TRodzajCasus& other) { slots_ = other.slots_; }

std::string TRodzajCasus::GetCases(std::uint8_t selector) const {
  // A single slot is returned in its stored order; only 254 and 255 reach the union below.
  if (selector < kAllSlots) return slots_[selector <= 4 ? selector : 5];
  const auto selected = SelectedSlots(selector);
  std::string letters;
  for (std::size_t i = 0; i < slots_.size(); ++i)
    if (selected.test(i)) letters = Union(letters, slots_[i]);
  return letters;
}

// The letters replace the old ones as given, neither sorted nor stripped of repeats, so the caller
// must pass distinct letters to keep the slot's rule.
void TRodzajCasus::SetCases(std::uint8_t selector, std::string_view letters) {
  const auto selected = SelectedSlots(selector);
  for (std::size_t i = 0; i < slots_.size(); ++i)
    if (selected.test(i)) slots_[i] = letters;
}

void TRodzajCasus::SetCasesForGenders(const CharSet& genders, std::string_view letters) {
  const auto selected = SelectedSlots(genders);
  for (std::size_t i = 0; i < slots_.size(); ++i)
    if (selected.test(i)) slots_[i] = letters;
}

std::string TRodzajCasus::IntersectWith(const TRodzajCasus& other) {
  std::string all;
  for (std::size_t i = 0; i < slots_.size(); ++i) {
    slots_[i] = CommonChars(slots_[i], other.slots_[i]);
    all = Union(all, slots_[i]);
  }
  return all;
}

std::string TRodzajCasus::IntersectCases(std::uint8_t selector, std::string_view letters) {
  const auto selected = SelectedSlots(selector);
  for (std::size_t i = 0; i < slots_.size(); ++i)
    if (selected.test(i)) slots_[i] = CommonChars(slots_[i], letters);
  return GetCases(selector);
}

std::string TRodzajCasus::UnionWith(const TRodzajCasus& other) {
  std::string all;
  for (std::size_t i = 0; i < slots_.size(); ++i) {
    slots_[i] = Union(slots_[i], other.slots_[i]);
    all = Union(all, slots_[i]);
  }
  return all;
}

std::string TRodzajCasus::AddCases(std::uint8_t selector, std::string_view letters) {
  const auto selected = SelectedSlots(selector);
  for (std::size_t i = 0; i < slots_.size(); ++i)
    if (selected.test(i)) slots_[i] = Union(slots_[i], letters);
  return GetCases(selector);
}

// Letters are compared within the same slot only: a letter held in slot 1 here and only in slot 2
// of the other record does not count.
std::string TRodzajCasus::CommonCases(const TRodzajCasus& other) const {
  std::string all;
  for (std::size_t i = 0; i < slots_.size(); ++i) all = Union(all, CommonChars(slots_[i], other.slots_[i]));
  return all;
}

std::string TRodzajCasus::CasesIn(std::uint8_t selector, std::string_view letters) const {
  // Working on a copy lets this const query reuse the narrowing code while the record stays as it
  // was.
  TRodzajCasus copy;
  copy.Assign(*this);
  return copy.IntersectCases(selector, letters);
}

// Slots tried before the successful one stay empty, and later ones are not touched. With genders
// 0, 2 and 3, letters "4" and slots "1", "14" and "4A", slot 0 becomes empty, slot 2 becomes "4",
// and slot 3 keeps "4A".
bool TRodzajCasus::IntersectForGenders(const CharSet& genders, std::string_view letters) {
  const auto selected = SelectedSlots(genders);
  for (std::size_t i = 0; i < slots_.size(); ++i) {
    if (!selected.test(i)) continue;
    if (!IntersectCases(static_cast<std::uint8_t>(i), letters).empty()) return true;
  }
  return false;
}

int TRodzajCasus::FirstGenderWithCase(std::string_view letters) const {
  // Slot 5 is left out because it stands for no single gender, so -1 can be returned even when
  // that slot holds a matching letter.
  for (int g = 0; g <= 4; ++g)
    if (HaveCommonChar(slots_[static_cast<std::size_t>(g)], letters)) return g;
  return -1;
}

void TRodzajCasus::GendersWithCase(std::string_view letters, CharSet& genders) const {
  // Earlier members are discarded, and only 0 to 4 are added, so passing the result to
  // SetCasesForGenders never changes slot 5.
  genders = CharSet();
  for (int g = 0; g <= 4; ++g)
    if (HaveCommonChar(slots_[static_cast<std::size_t>(g)], letters)) genders.Add(static_cast<unsigned char>(g));
}

}  // namespace vrk
