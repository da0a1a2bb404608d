// The form tables of the Polish engine's look-up: the participle endings the
// look-up tries on a form it knows only through its verb, and the tables that
// turn a meaning's grammar code (or a fixed form) into case-and-number codes
// by gender slot, number, gender, person and tense (polish_form_tables.cpp,
// one row a line in the order the derivation tries them; the counts are
// tested). DeriveMeaningFeatures (polish_word_lookup.cpp) reads them.
//
// Case codes are written by gender slot as "SLOTS: LETTERS" items joined by
// ";": SLOTS a comma list of slot numbers or ranges ("0, 2", "1-4"), "all"
// (every slot, 0 to 5) or "any" (slot 5, the undetermined gender); LETTERS
// the codes "1234567" (singular cases) and "ABCDEFG" (plural cases).
#pragma once

#include <cstdint>
#include <span>
#include <string_view>

#include "engine/foundations/char_set.h"
#include "engine/foundations/grammatical_categories.h"

namespace vrk {

// Gender numbers of Polish words (the gender slots of TRodzajCasus). Russian
// counts 0 and 1 masculine, 2 and 3 feminine, 4 neuter.
namespace pl_gender {
inline constexpr int MasculinePersonal = 0;
inline constexpr int MasculineInanimate = 1;
inline constexpr int MasculineAnimate = 2;
inline constexpr int Feminine = 3;
inline constexpr int Neuter = 4;
inline constexpr int Any = 255;  // a form of every gender
}  // namespace pl_gender

namespace polish_forms {

// Grammar codes written as the tables write them: a comma list of codes and
// ranges ("2-7, 88"). A malformed text does not compile.
consteval CharSet Codes(std::string_view text) {
  CharSet codes;
  std::size_t i = 0;
  const auto number = [&]() {
    int value = 0;
    bool any = false;
    while (i < text.size() && text[i] >= '0' && text[i] <= '9') {
      value = value * 10 + (text[i++] - '0');
      any = true;
    }
    if (!any || value > 255) throw "a code list holds something that is no code";
    return value;
  };
  while (i < text.size()) {
    const int first = number();
    int last = first;
    if (i < text.size() && text[i] == '-') {
      ++i;
      last = number();
    }
    for (int c = first; c <= last; ++c) codes.Add(static_cast<unsigned char>(c));
    if (i < text.size()) {
      if (text[i] != ',') throw "codes are separated by \", \"";
      ++i;
      if (i < text.size() && text[i] == ' ') ++i;
    }
  }
  return codes;
}

// Puts the case codes of a slot text ("0, 2: 17A; 1: 147") into the record
// (AddCases, so rows may fill a slot in parts); false for a text that does
// not read.
bool ApplySlotCases(std::string_view slots, TRodzajCasus& record);

// One ending rule of the participle step: a form with the ending, the ending
// replaced, is looked up among the references of the reference code; what
// it finds gives the form code.
struct TZnajdzZamien {
  std::string_view Ending;
  std::string_view Replacement;
  int ReferenceCode;
  int FormCode;
};
// The 34 rules, in the order they are tried.
std::span<const TZnajdzZamien> ParticipleEndings();

// A value by grammar code: the person-number (1..6) or the tense code, with
// a feature the form also gets (0 for none).
struct VerbCodeRow {
  CharSet CodeSet;
  int Value;
  int Feature;
};
// The person-number of verb forms (6 rows) and their tense code (12 rows),
// for Polish and Russian.
std::span<const VerbCodeRow> VerbPersonTable();
std::span<const VerbCodeRow> VerbTenseTable();

// A gender and gender set by grammar code.
struct GenderCodeRow {
  CharSet CodeSet;
  int Gender;
  CharSet Genders;
};
// The genders of Polish verb forms (5 rows).
std::span<const GenderCodeRow> PolishVerbGenderTable();

// The Russian past forms: person-number 0 with a person set (2 rows), the
// gender and gender set (4 rows), and the second verb set of codes 88 and 89
// (2 rows).
struct RussianPersonRow {
  CharSet CodeSet;
  CharSet Persons;
};
std::span<const RussianPersonRow> RussianPastPersonTable();
std::span<const GenderCodeRow> RussianPastGenderTable();
std::span<const RussianPersonRow> RussianSecondVerbSetTable();

// Case codes by grammar code, with the gender and number a row stores (-1
// and 0: none; gender 255: any gender).
struct SlotCodeRow {
  CharSet CodeSet;
  int Gender;
  int Number;
  std::string_view Slots;
};
// The numeral tables, 9 codes each.
std::span<const SlotCodeRow> PolishNumeralTable();
std::span<const SlotCodeRow> RussianNumeralTable();
// The Polish participle and adjective table (16 rows; no gender stored) and
// the Russian one (22 rows over five parallel series of codes).
std::span<const SlotCodeRow> PolishParticipleTable();
std::span<const SlotCodeRow> RussianParticipleTable();

// How a row of fixed forms is used beyond its fields.
enum class FixedFormKind : std::uint8_t {
  Claims,        // the row decides the form alone
  ThenByCode,    // the row's values, then the derivation by grammar code as well
  ByEnding,      // "Państwo": the slots follow the form's ending (FixedFormSlots)
};
// A row of fixed forms: the forms (an angle list, compared exactly), gender
// (-1: none stored), number (0: none), gender set (empty: none) and the case
// codes by slot.
struct FixedFormRow {
  std::string_view Forms;
  int Gender;
  int Number;
  CharSet Genders;
  std::string_view Slots;
  FixedFormKind Kind;
};
// The Polish word table (38 rows) and the Russian one (23 rows).
std::span<const FixedFormRow> PolishWordTable();
std::span<const FixedFormRow> RussianWordTable();
// The first row that lists the form; null when none does.
const FixedFormRow* FindFixedForm(std::span<const FixedFormRow> table, std::string_view form);
// The slot text of a form of a ByEnding row ("Państwa" gives "0: BD").
std::string_view FixedFormSlots(const FixedFormRow& row, std::string_view form);

// The endings after which a masculine-personal nominative plural is a
// masculine-animate form ("chłopaki", comma list) and those that are not
// ("czy", "dzy", "szy", "rzy").
std::string_view AnimatePluralEndings();
std::string_view PersonalPluralEndings();

}  // namespace polish_forms
}  // namespace vrk
