// The viewer's guess of a Polish diminutive that no dictionary lists and
// word formation does not explain (kotka, domkiem, rączek...): the typed
// word is read as a case form of a diminutive noun, candidate base nouns
// are rebuilt by suffix rules and a list of irregular pairs, and a
// candidate is accepted when the cross-reference dictionary knows it as a
// form of a noun whose main-dictionary entry has a fitting gender.
//
// On success the cross-reference dictionary's reference list holds the
// accepted references, each recoded with the form code of the typed
// ending, and option 23 is set in the look-up options, so that the viewer
// writes neither the "(od: " note nor the base entry for them.
//
// The guesser reads the dictionaries it is given (not owned) and changes
// only the cross-reference dictionary's reference list; it runs on the
// thread that owns the viewer.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <string>
#include <string_view>

#include "engine/dictionaries/cross_references.h"
#include "engine/foundations/char_set.h"

namespace vrk {

class TTransSlownikGlowny;
class TTransSlownikOdwolan;
struct TZnajdzOpcje;

// One case ending of a diminutive: the ending and, per gender of the base
// noun (0..4), the form code the diminutive form gets (0: none).
struct TZdrobnienieKoncowkaInfo {
  std::string_view Ending;
  std::array<std::uint8_t, 5> Codes;
};
// The 14 endings, in the order they are tried.
extern const std::array<TZdrobnienieKoncowkaInfo, 14> DiminutiveEndings;

// A diminutive whose base no suffix rule rebuilds.
struct IrregularDiminutive {
  std::string_view Diminutive;
  std::string_view Base;
};
// The 30 pairs, in the order they are tried.
extern const std::array<IrregularDiminutive, 30> IrregularDiminutives;

// The three sets of form codes a candidate's references are filtered by.
extern const CharSet kDiminutiveCodesA;
extern const CharSet kDiminutiveCodesB;
extern const CharSet kDiminutiveCodesC;

// Genders 0..4 of GenderOfEntryCode as a set (bit n for gender n).
using GenderSet = std::uint8_t;
inline constexpr GenderSet kAllGenders = 0x1F;
constexpr GenderSet Genders(std::initializer_list<int> genders) {
  GenderSet set = 0;
  for (int g : genders) set = static_cast<GenderSet>(set | (1U << g));
  return set;
}

// The guess over one pair's cross-reference and main dictionaries.
class DiminutiveGuesser {
 public:
  DiminutiveGuesser(TTransSlownikOdwolan& references, TTransSlownikGlowny* main)
      : references_(references), main_(main) {}

  // The guess for the options' query (a Polish word): true when references
  // were found (then in the cross-reference dictionary's reference list,
  // recoded, with option 23 in the options).
  bool GuessPolishDiminutive(TZnajdzOpcje& options);

  // Looks the candidate up among the references with form codes of `codes`
  // and keeps those whose lemma's first noun sub-record of a gender in
  // `genders` exists; `found` gets those genders. False at once for no
  // genders.
  bool CheckDiminutiveBase(std::string_view candidate, const CharSet& codes, GenderSet genders, GenderSet& found);
  // The irregular pair whose diminutive is the stem, or the stem + "k",
  // "ek", "ka" or "ko": its base checked with set A and every gender.
  bool MatchIrregularDiminutive(std::string_view stem, GenderSet& found);
  // A diminutive in "ik" (restricted: without the "-ia" and "-iu" bases),
  // in "yk", and one in "ek" or "k" with the genders allowed.
  bool TryIkBase(std::string_view word, bool restricted, GenderSet& genders);
  bool TryYkBase(std::string_view word, GenderSet& genders);
  bool TryEkBase(std::string_view word, GenderSet& found, GenderSet allowed);

 private:
  // The suffix rule applied to the word, then checked; false when the rule
  // does not apply.
  bool CheckRule(std::string_view word, std::string_view rule, const CharSet& codes, GenderSet genders,
                 GenderSet& found);
  // The candidates of one rule list in "ik", "yk" or "ek": the stem under
  // the rules, the suffix added again and tried.
  bool TryRebuiltStem(std::string_view stem, std::string_view rules, std::string_view suffix,
                      const std::function<bool(const std::string&)>& attempt);

  TTransSlownikOdwolan& references_;
  TTransSlownikGlowny* main_;
};

}  // namespace vrk
