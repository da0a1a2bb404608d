// The Polish noun module. From a noun lemma and its grammar code it fills 20
// slots: the seven cases of both numbers, an archaic genitive plural and the
// words derived from the noun (adjectives in -owy and -ski, the inhabitant
// name, the diminutive, the feminine counterpart). The code selects the
// declension class; compound names, indeclinable nouns, proper names and
// surnames in -enko/-uszko have their own ways. The masculine declension is in
// masculine_nouns.cpp; the other genders, the plural-only nouns and the
// derived words each in a file of their own.
#pragma once

#include <bitset>
#include <memory>
#include <string>
#include <string_view>

#include "inflection_module_base.h"
#include "polish_adjective_module.h"

namespace vrk {

// The slots of the noun module.
namespace noun {
inline constexpr int kPluralOffset = 7;  // plural case c is slot 7 + c
inline constexpr int kOwy = 15;           // adjective derived from the noun
inline constexpr int kZdrob = 16;         // diminutive
inline constexpr int kFemin = 17;         // feminine counterpart
inline constexpr int kGenitivePluralArchaic = 18;
inline constexpr int kSki = 19;   // adjective in -ski
inline constexpr int kAnin = 20;  // inhabitant name
}  // namespace noun

// The slot of a case (1..7) and number (1..2).
constexpr int NounSlot(int caseNumber, int number) { return number == 2 ? noun::kPluralOffset + caseNumber : caseNumber; }

// The Polish noun module (word class 0).
class TOdmianaPolskiRzeczownik : public TBaseModulOdmiany {
 public:
  // A top-level module creates a noun module of its own for the second half
  // of hyphenated words; that one is nested and not top level.
  TOdmianaPolskiRzeczownik(TBaseOdmiana* owner, int wordClass, int subKind, bool isTopLevel);
  ~TOdmianaPolskiRzeczownik() override;

  // One form of a noun by case and number; with variant the form that
  // modifies another word (the genitive, or the noun's -owy adjective agreeing
  // in case, number and gender). Falls back to the lemma.
  void InflectNoun(std::string_view lemma, std::string_view code, int caseNumber, int number, bool variant,
                   int gender, std::string& result);
  // A proper name the dictionary does not know, declined as a feminine name
  // (kind 3) or a masculine one (any other kind), in one case (1..7).
  void DeclineUnknownName(std::string_view name, int kind, int caseNumber, std::string& result);

  // The (case, number) of a slot: slots 1..14, anything else (1, 1).
  static void CaseAndNumberOfSlot(int slot, int& caseNumber, int& number);

  // The code decoded by Generate.
  int Class = -1;        // declension class = gender 0..6
  int Subclass = 0;      // the second digit; 9 indeclinable
  int Alternation = 0;   // 7 fleeting e, 8 ó to o and ą to ę
  std::bitset<10> Digits;  // the digits of the code from its second character on
  std::string PluralRest;  // classes 5 and 6: the code after its first digit
  std::string WorkingCode;

  std::unique_ptr<TOdmianaPolskiPrzymiotnik> FirstAdjective;
  std::unique_ptr<TOdmianaPolskiPrzymiotnik> SecondAdjective;
  std::unique_ptr<TOdmianaPolskiRzeczownik> HyphenNoun;

 protected:
  void SetUpSlots() override;
  void SetUpFormCodes() override;
  bool Generate() override;
  bool AfterGenerateAll() override { return true; }

  // A form of row 0.
  std::string& F(int slot, int variant = 1) { return FormAt(slot, 0, variant); }
  bool HasDigit(int d) const { return d >= 0 && d <= 9 && Digits.test(static_cast<std::size_t>(d)); }

  // The declensions: each fills the fourteen case slots of LemmaKey.
  void DeclineMasculine();        // classes 0, 1, 2
  void DeclineFeminine();         // class 3
  void DeclineNeuter();           // class 4
  void DeclinePluralOnly();       // classes 5 and 6
  void DeclineAdjectivalPlural(); // plural-only nouns declined like adjectives
  // Fills the derived-word slots 15..20.
  void MakeDerivedWords();
  // The proper-name declension of the singular slots (slots 1..14 first hold
  // the name); a full stop at the end counts as a consonant when asked.
  void DeclineProperName(std::string_view name, int kind, bool stopAsConsonant);

 private:
  bool isTopLevel_;
};

}  // namespace vrk
