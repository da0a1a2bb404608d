// The form tables of the Polish engine's look-up, one row a line in the
// order the derivation tries them (see polish_form_tables.h for the
// notation of codes and slots).
#include "engine/polish/polish_form_tables.h"

#include <string>
#include <unordered_map>

#include "engine/foundations/engine_text.h"
#include "engine/foundations/string_toolkit.h"

namespace vrk::polish_forms {
namespace {

using K = FixedFormKind;

// No ending here is the tail of another, so a form meets at most one row. "czytanego" meets
// "nego", becomes "czytany", is looked up under reference code 64 and takes form code 68, which
// kPolishParticiples then turns into cases. The last six rows do the same for verbal nouns:
// "czytaniem" goes to "czytania" under 92 and takes 94. Literals with letters outside ASCII carry
// _w, and a new row with such letters needs it too.
constexpr TZnajdzZamien kParticipleEndings[] = {
    {"ący"_w, "ąc"_w, 51, 53},
    {"ąca"_w, "ąc"_w, 51, 54},
    {"ące"_w, "ąc"_w, 51, 55},
    {"ącego"_w, "ąc"_w, 51, 56},
    {"ącej"_w, "ąc"_w, 51, 57},
    {"ącemu"_w, "ąc"_w, 51, 58},
    {"ącą"_w, "ąc"_w, 51, 59},
    {"ącym"_w, "ąc"_w, 51, 60},
    {"ących"_w, "ąc"_w, 51, 61},
    {"ącymi"_w, "ąc"_w, 51, 62},
    {"na", "ny", 64, 66},
    {"ta", "ty", 64, 66},
    {"ne", "ny", 64, 67},
    {"te", "ty", 64, 67},
    {"nego", "ny", 64, 68},
    {"tego", "ty", 64, 68},
    {"nej", "ny", 64, 69},
    {"tej", "ty", 64, 69},
    {"nemu", "ny", 64, 70},
    {"temu", "ty", 64, 70},
    {"ną"_w, "ny", 64, 71},
    {"tą"_w, "ty", 64, 71},
    {"nym", "ny", 64, 72},
    {"tym", "ty", 64, 72},
    {"nych", "ny", 64, 73},
    {"tych", "ty", 64, 73},
    {"nymi", "ny", 64, 74},
    {"tymi", "ty", 64, 74},
    {"ie", "ia", 92, 91},
    {"iu", "ia", 92, 93},
    {"iem", "ia", 92, 94},
    {"iom", "ia", 92, 96},
    {"iami", "ia", 92, 97},
    {"iach", "ia", 92, 98},
};

// Values 1 to 3 are the singular persons and 4 to 6 the plural ones. The sets do not overlap, so a
// code has one person at most. Codes 1, 51 and 52 have a tense below but no row here, because
// those forms show no person.
constexpr VerbCodeRow kVerbPersons[] = {
    {Codes("2, 11, 12, 26, 32, 33"), 1, 0},
    {Codes("3, 14, 15, 27, 35, 36, 47"), 2, 0},
    {Codes("4, 16, 17, 18, 28, 38, 39, 40, 50, 77, 90"), 3, 0},
    {Codes("5, 20, 21, 29, 41, 42, 48"), 4, 0},
    {Codes("6, 22, 23, 30, 43, 44, 49, 88, 89"), 5, 0},
    {Codes("7, 24, 25, 31, 45, 46, 78"), 6, 0},
};

// The third column is a feature, not a grammar code: the 77 and 78 there have nothing to do with
// codes 77 and 78 in the row of tense 2. Code 17, for example, gives tense 2 here and person 3
// above.
constexpr VerbCodeRow kVerbTenses[] = {
    {Codes("1"), 27, 0},
    {Codes("2-7, 88"), 1, 0},
    {Codes("11, 12, 14-18, 20-25, 77, 78"), 2, 0},
    {Codes("26-31, 89"), 3, 0},
    {Codes("32, 33, 35, 36, 38-46"), 4, 0},
    {Codes("47"), 52, 0},
    {Codes("48"), 54, 0},
    {Codes("49"), 55, 0},
    {Codes("50"), 22, 77},
    {Codes("51"), 6, 0},
    {Codes("52"), 8, 0},
    {Codes("90"), 21, 78},
};

// The single gender is only one member of the set when a form fits several. Code 16 stores gender
// 0 but allows 0, 1 and 2, and code 25 stores 1 but allows 1 to 4, so agreement has to be judged
// by the set.
constexpr GenderCodeRow kPolishVerbGenders[] = {
    {Codes("11, 14, 20, 22, 24, 32, 35, 41, 43, 45"), 0, Codes("0")},
    {Codes("12, 15, 17, 21, 23, 33, 36, 39, 42, 44, 77"), 3, Codes("3")},
    {Codes("16, 38"), 0, Codes("0, 1, 2")},
    {Codes("18, 40"), 4, Codes("4")},
    {Codes("25, 46, 78"), 1, Codes("1, 2, 3, 4")},
};

// Russian past forms do not change with the person, so a code here stands for three persons at
// once: 1 to 3 in the singular, 4 to 6 in the plural. kVerbPersons alone would fix code 16 to
// person 3.
constexpr RussianPersonRow kRussianPastPersons[] = {
    {Codes("16-18, 38-40"), Codes("1, 2, 3")},
    {Codes("20, 41"), Codes("4, 5, 6")},
};

// Covers the same codes as kRussianPastPersons, so keep the two in step. The plural codes 20 and
// 41 show no gender, hence the full set 0-4 beside the stored 0.
constexpr GenderCodeRow kRussianPastGenders[] = {
    {Codes("16, 38"), 0, Codes("0, 1")},
    {Codes("17, 39"), 2, Codes("2, 3")},
    {Codes("18, 40"), 4, Codes("4")},
    {Codes("20, 41"), 0, Codes("0-4")},
};

// The numbers in the Persons field match tense values, not persons: kVerbTenses gives 88 tense 1
// and 89 tense 3, and 55 is its tense for code 49.
constexpr RussianPersonRow kRussianSecondVerbSets[] = {
    {Codes("88"), Codes("1, 55")},
    {Codes("89"), Codes("3, 55")},
};

// In the slots A is the plural nominative, B genitive, C dative, D accusative, E instrumental and
// F locative. Code 159 reads "0: ABDF; 1-4: BF" because the accusative equals the genitive only
// for masculine-personal nouns, as in "dwóch".
constexpr SlotCodeRow kPolishNumerals[] = {
    {Codes("151"), -1, 0, "1-4: AD"},
    {Codes("152"), -1, 0, "0: ABCDF; 1-4: BCF"},
    {Codes("153"), -1, 0, "0-4: E"},
    {Codes("154"), -1, 0, "0-4: B"},
    {Codes("155"), -1, 0, "0-4: C"},
    {Codes("156"), -1, 0, "0-4: CF"},
    {Codes("157"), -1, 0, "0: A"},
    {Codes("158"), -1, 0, "0: BDF; 1-4: BF"},
    {Codes("159"), -1, 0, "0: ABDF; 1-4: BF"},
};

// The codes are those of the Polish table but mean other cases: 154 is B there and BCF here. The
// language must therefore choose the table. Slots 0 and 2 are the animate ones, so their D stands
// with the genitive in code 155 and not with the nominative in 151.
constexpr SlotCodeRow kRussianNumerals[] = {
    {Codes("151"), -1, 0, "0, 2: A; 3, 4: AD"},
    {Codes("152"), -1, 0, "0-4: AD"},
    {Codes("153"), -1, 0, "0-4: B"},
    {Codes("154"), -1, 0, "0-4: BCF"},
    {Codes("155"), -1, 0, "0, 2: BDF; 3, 4: BF"},
    {Codes("156"), -1, 0, "0-4: C"},
    {Codes("157"), -1, 0, "0-4: E"},
    {Codes("158"), -1, 0, "0-4: F"},
    {Codes("159"), -1, 0, "0-4: BCEF"},
};

// Codes of parallel endings share a row, so "czytającego" (56) and "czytanego" (68) both get "0,
// 2: 24; 1, 4: 2": genitive everywhere, accusative only for personal and animate masculines. Code
// numbers are not unique across tables: 77 is a verb form above and a participle form in the
// Russian table below, so the word class must be known before a code is looked up.
constexpr SlotCodeRow kPolishParticiples[] = {
    {Codes("53, 110"), -1, 0, "0, 2: 17A; 1: 147"},
    {Codes("54, 66, 121"), -1, 0, "3: 17"},
    {Codes("55, 67, 130"), -1, 0, "4: 147AD; 1-3: AD"},
    {Codes("56, 68, 111"), -1, 0, "0, 2: 24; 1, 4: 2"},
    {Codes("57, 69, 122"), -1, 0, "3: 236"},
    {Codes("58, 70, 112"), -1, 0, "0-2, 4: 3"},
    {Codes("59, 71, 118"), -1, 0, "3: 45"},
    {Codes("60, 72, 113"), -1, 0, "0-2, 4: 56C; 3: C"},
    {Codes("61, 73, 139"), -1, 0, "0: BDF; 1-4: BF"},
    {Codes("62, 74, 140"), -1, 0, "all: E"},
    {Codes("64, 109"), -1, 0, "0: 17; 1: 147; 2: 17"},
    {Codes("65, 141"), -1, 0, "0: A"},
    {Codes("100"), -1, 0, "all: 1234567ABCDEF"},
    {Codes("117"), -1, 0, "3: 4"},
    {Codes("131"), -1, 0, "4: 147"},
    {Codes("149"), -1, 0, "1-4: AD"},
};

// Five parallel series: 53-69, 70-86, 100-117, 121-133 (with 118-120, 171
// and 172), 134-150; a row is one position in every series.
constexpr SlotCodeRow kRussianParticiples[] = {
    {Codes("53, 70, 101, 121, 134"), 255, 0, "0: 1; 1: 14"},
    {Codes("54, 71, 102, 122, 135"), 255, 0, "2, 3: 1"},
    {Codes("55, 72, 103, 123, 136"), 255, 0, "4: 14"},
    {Codes("56, 73, 104, 124, 137"), 255, 0, "0: 24; 1, 4: 2"},
    {Codes("57, 74, 105, 125, 138"), 255, 0, "2, 3: 2356"},
    {Codes("58, 75, 106, 126, 139"), 255, 0, "0, 1, 4: 3"},
    {Codes("59, 76, 107, 127, 140"), 255, 0, "2, 3: 4"},
    {Codes("60, 77, 108, 128, 141"), 255, 0, "0, 1, 4: 5C; 2, 3: C"},
    {Codes("61, 78, 109, 129, 142"), 255, 0, "2, 3: 5"},
    {Codes("62, 79, 110, 130, 143"), 255, 0, "0, 1, 4: 6"},
    {Codes("63, 80, 111, 131, 144"), 255, 0, "0, 2: A; 1, 3, 4: AD"},
    {Codes("64, 81, 112, 132, 145"), 255, 0, "0, 2: BDF; 1, 3, 4: BF"},
    {Codes("65, 82, 113, 133, 146"), 255, 0, "0-4: E"},
    {Codes("66, 83, 114, 147"), 0, 1, "0, 1: 1"},
    {Codes("67, 84, 115, 148"), 2, 1, "2, 3: 1"},
    {Codes("68, 85, 116, 149"), 4, 1, "4: 1"},
    {Codes("69, 86, 117, 150"), 1, 2, "all: A"},
    {Codes("100"), 255, 0, "all: 123456ABCDEF"},
    {Codes("118"), 255, 0, "0: 1; 1: 14; 2, 3: 2356"},
    {Codes("120"), 255, 0, "0, 1, 4: 56C; 2, 3: C"},
    {Codes("171"), 255, 0, "0: 24; 1: 2; 2, 3: 1; 4: 2"},
    {Codes("172"), 255, 0, "0, 1, 4: 3; 2, 3: 4"},
};

// Forms are compared with their capitals, which is why "Ty", "Wy" and "Was" are listed separately
// and "ci" differs from "Ci": the small form is a dative or a plural nominative, the capital one
// only the dative. The ByEnding row has empty slots, so its text has to come from FixedFormSlots;
// ApplySlotCases would accept the empty text and add nothing.
constexpr FixedFormRow kPolishWords[] = {
    {"<ręku>"_w, 1, 1, Codes("1"), "1: 6", K::Claims},
    {"<ja><ty><Ty>", -1, 1, {}, "all: 1", K::Claims},
    {"<on><on0><on30><kto><ktoś><ktokolwiek><nikt><ono4>"_w, 0, 1, {}, "0: 1", K::Claims},
    {"<on2><on31>", 1, 1, Codes("1, 2"), "1, 2: 1", K::Claims},
    {"<ona><ona0><ona2><ona30><ona31>", 3, 1, {}, "3: 1", K::Claims},
    {"<jej>", 3, 1, {}, "3: 236", K::Claims},
    {"<ją><tę>"_w, 3, 1, {}, "3: 4", K::Claims},
    {"<ono><ono0><ono3><ono32>", 4, 1, {}, "4: 1", K::Claims},
    {"<my><wy><Wy>", -1, 2, {}, "all: A", K::Claims},
    {"<nas><was><Was>", -1, 2, {}, "all: BDF", K::Claims},
    {"<oni>", 0, 2, {}, "0: A", K::Claims},
    {"<one>", 1, 2, Codes("1, 2, 3, 4"), "1-4: A", K::Claims},
    {"<co><coś><cokolwiek><wszystko><nic><to><tamto><jedno><owo><samo>"_w, 4, 1, Codes("4"), "4: 14", K::Claims},
    {"<te><tamte><jedne><wszystkie><owe><same>", 1, 2, Codes("1, 2, 3, 4"), "1-4: AD", K::Claims},
    {"<ci>", 0, 1, {}, "0: 3A", K::Claims},
    {"<Ci>", 0, 1, {}, "0: 3", K::Claims},
    {"<który>"_w, 0, 1, Codes("0, 1, 2"), "0, 2: 17; 1: 147", K::Claims},
    {"<która>"_w, 3, 1, {}, "3: 17", K::Claims},
    {"<które>"_w, 4, 1, Codes("1, 2, 3, 4"), "4: 147AD; 1-3: AD", K::Claims},
    {"<którego>"_w, 0, 1, Codes("0, 1, 2, 4"), "0, 2: 24; 1, 4: 2", K::Claims},
    {"<której>"_w, 3, 1, {}, "3: 236", K::Claims},
    {"<któremu>"_w, 0, 1, Codes("0, 1, 2, 4"), "0-2, 4: 3", K::Claims},
    {"<którą>"_w, 3, 1, {}, "3: 45", K::Claims},
    {"<którym>"_w, 0, 1, Codes("0-4"), "0-2, 4: 56C; 3: C", K::Claims},
    {"<których>"_w, 0, 1, Codes("0-4"), "0: BDF; 1-4: BF", K::Claims},
    {"<którymi>"_w, 0, 1, Codes("0-4"), "all: E", K::Claims},
    {"<którzy>"_w, 0, 2, Codes("0"), "0: A", K::Claims},
    {"<Państwo><Państwa><Państwu><Państwem><państwo><państwa><państwu><państwem>"_w, 0, 2, {}, "", K::ByEnding},
    {"<dwaj><trzej><czterej><obaj><obydwaj>", -1, 0, {}, "0: A", K::Claims},
    {"<dwa><oba><obydwa>", -1, 0, {}, "1, 2, 4: AD", K::Claims},
    {"<trzy><cztery><pięć><sto>"_w, -1, 0, {}, "1-4: AD", K::Claims},
    {"<dwie><obie><obiedwie><obydwie>", -1, 0, {}, "3: AD", K::Claims},
    {"<dwóch><trzech><czterech>"_w, -1, 0, {}, "0: ABDF; 1-4: BF", K::Claims},
    {"<dwu><obu><obydwu><pięciu><stu>"_w, -1, 0, {}, "0: ABCDF; 1-4: BCF", K::Claims},
    {"<dwom><dwóm><trzem><czterem>"_w, -1, 0, {}, "0-4: C", K::Claims},
    {"<dwoma><trzema><czterema><oboma><obydwoma><pięcioma>"_w, -1, 0, {}, "0-4: E", K::Claims},
    {"<dwiema><obiema>", -1, 0, {}, "3: E", K::Claims},
    {"<sta>", -1, 0, {}, "0-4: B", K::Claims},
};

// The order matters, since the first row listing a form wins. "oboim" takes "0, 1, 4: C" from its
// own early row and never reaches the later row with "all: C"; the same holds for "obeim",
// "oboimi", "obeimi", "oboih" and "obeih". Where a list is split over two literals, the _w at the
// end covers the joined text.
constexpr FixedFormRow kRussianWords[] = {
    {"<ej>", 3, 1, Codes("2, 3"), "3: CE", K::ThenByCode},
    {"<nej>", 3, 1, Codes("2, 3"), "3: CEF", K::ThenByCode},
    {"<oboim>", -1, 0, {}, "0, 1, 4: C", K::Claims},
    {"<obeim>", -1, 0, {}, "2, 3: C", K::Claims},
    {"<oboimi>", -1, 0, {}, "0, 1, 4: E", K::Claims},
    {"<obeimi>", -1, 0, {}, "2, 3: E", K::Claims},
    {"<oboih>", -1, 0, {}, "0, 4: BDF; 1: BF", K::Claims},
    {"<obeih>", -1, 0, {}, "2: BDF; 3: BF", K::Claims},
    {"<sot>", -1, 0, {}, "0, 1: B", K::Claims},
    {"<vosem'ű><vosem'űdesât'ű><vosem'űstami>"_w, -1, 0, {}, "0, 1: E", K::Claims},
    {"<dva><oba>", -1, 0, {}, "0: A; 4: AD", K::Claims},
    {"<dve><obe>", -1, 0, {}, "2: A; 3: AD", K::Claims},
    {"<tri><četyre><dvoe><četvero><troe>"_w, -1, 0, {}, "2: A; 3, 4: AD", K::Claims},
    {"<dwuh><trëh><četyrëh><oboih><obeih><dvoih><troih><četveryh><skol'kih><mnogih><nemnogih><stol'kih>"
     "<neskol'kih>"_w,
     -1, 0, {}, "0, 2: BDF; 3, 4: BF", K::Claims},
    {"<dvum><trëm><četyrëm><oboim><obeim><dvoim><troim><četverym><skol'kim><mnogim><nemnogim><stol'kim>"
     "<neskol'kim>"_w,
     -1, 0, {}, "all: C", K::Claims},
    {"<dvumâ><tremâ><četyr'mâ><oboimi><obeimi><dvoimi><troimi><četverymi><skol'kimi><mnogimi><nemnogimi>"
     "<stol'kimi><neskol'kimi>"_w,
     -1, 0, {}, "all: E", K::Claims},
    {"<pât'><dvesti><sorok><sto>"_w, -1, 0, {}, "all: AD", K::Claims},
    {"<pâti>"_w, -1, 0, {}, "all: BCF", K::Claims},
    {"<pât'u><dvumâstami>"_w, -1, 0, {}, "all: E", K::Claims},
    {"<dvuhsot>", -1, 0, {}, "all: B", K::Claims},
    {"<dvumstam>", -1, 0, {}, "all: C", K::Claims},
    {"<dvuhstah>", -1, 0, {}, "all: F", K::Claims},
    {"<soroka><sta><devânosta>"_w, -1, 0, {}, "all: BCEF", K::Claims},
};

// The "zy" in this list also matches every ending in kPersonalPluralEndings, so that list has to
// act as the exception to this one.
constexpr std::string_view kAnimatePluralEndings = "ki,gi,by,py,fy,wy,my,ty,dy,sy,zy,ny,ły,ry,hy"_w;
constexpr std::string_view kPersonalPluralEndings = "czy,dzy,szy,rzy";

// The slot numbers of a selector text ("0, 2", "1-4", "all", "any") as bits.
bool SlotBits(std::string_view selector, unsigned& bits) {
  bits = 0;
  if (selector == "all") {
    // Six bits, slots 0 to 5, so "all" includes the undetermined slot, which "0-4" leaves out.
    bits = 0x3F;
    return true;
  }
  if (selector == "any") {
    bits = 1U << 5;
    return true;
  }
  std::size_t i = 0;
  // One digit is enough because slots end at 5. The position moves only when a digit is accepted.
  const auto number = [&](int& value) {
    if (i >= selector.size() || selector[i] < '0' || selector[i] > '5') return false;
    value = selector[i++] - '0';
    return true;
  };
  // "0-2, 4" sets bits 0, 1 and 2 from the range and then bit 4, giving 0x17. A descending range
  // is refused.
  while (i < selector.size()) {
    int first = 0, last = 0;
    if (!number(first)) return false;
    last = first;
    if (i < selector.size() && selector[i] == '-') {
      ++i;
      if (!number(last) || last < first) return false;
    }
    for (int s = first; s <= last; ++s) bits |= 1U << s;
    if (i < selector.size()) {
      if (selector.substr(i, 2) != ", ") return false;
      i += 2;
    }
  }
  // An empty selector sets no bit and counts as unreadable.
  return bits != 0;
}

}  // namespace

// Items are applied as they are read, so on false the record may already hold the cases of earlier
// items. An empty text is valid and changes nothing.
bool ApplySlotCases(std::string_view slots, TRodzajCasus& record) {
  while (!slots.empty()) {
    const std::size_t end = slots.find("; ");
    const std::string_view item = slots.substr(0, end);
    // The rest is cut off before the item is examined; after the last item it becomes empty, which
    // ends the loop.
    slots = end == std::string_view::npos ? std::string_view() : slots.substr(end + 2);
    const std::size_t colon = item.find(": ");
    if (colon == std::string_view::npos) return false;
    unsigned bits = 0;
    if (!SlotBits(item.substr(0, colon), bits)) return false;
    const std::string_view letters = item.substr(colon + 2);
    // Checked before the loop so that a bad letter keeps its whole item out of the record.
    if (letters.empty() || letters.find_first_not_of("1234567ABCDEFG") != std::string_view::npos) return false;
    for (int s = 0; s < TRodzajCasus::kSlots; ++s)
      if ((bits >> s & 1U) != 0) record.AddCases(static_cast<std::uint8_t>(s), letters);
  }
  return true;
}

std::span<const TZnajdzZamien> ParticipleEndings() { return kParticipleEndings; }
std::span<const VerbCodeRow> VerbPersonTable() { return kVerbPersons; }
std::span<const VerbCodeRow> VerbTenseTable() { return kVerbTenses; }
std::span<const GenderCodeRow> PolishVerbGenderTable() { return kPolishVerbGenders; }
std::span<const RussianPersonRow> RussianPastPersonTable() { return kRussianPastPersons; }
std::span<const GenderCodeRow> RussianPastGenderTable() { return kRussianPastGenders; }
std::span<const RussianPersonRow> RussianSecondVerbSetTable() { return kRussianSecondVerbSets; }
std::span<const SlotCodeRow> PolishNumeralTable() { return kPolishNumerals; }
std::span<const SlotCodeRow> RussianNumeralTable() { return kRussianNumerals; }
std::span<const SlotCodeRow> PolishParticipleTable() { return kPolishParticiples; }
std::span<const SlotCodeRow> RussianParticipleTable() { return kRussianParticiples; }
// FindFixedForm recognises this table and the Russian one by the address of their first row, so
// callers should pass these spans unchanged to get the indexed search.
std::span<const FixedFormRow> PolishWordTable() { return kPolishWords; }
std::span<const FixedFormRow> RussianWordTable() { return kRussianWords; }
std::string_view AnimatePluralEndings() { return kAnimatePluralEndings; }
std::string_view PersonalPluralEndings() { return kPersonalPluralEndings; }

// Both indexes are built on the first call, whichever table it asks for, and later calls only hash
// the form. The pointer returned leads into the table itself and stays valid for the whole run.
const FixedFormRow* FindFixedForm(std::span<const FixedFormRow> table, std::string_view form) {
  // One index per table, built on first use: form -> its first row.
  using Index = std::unordered_map<std::string, const FixedFormRow*>;
  const auto build = [](std::span<const FixedFormRow> rows) {
    Index index;
    for (const FixedFormRow& row : rows) {
      std::string_view forms = row.Forms;
      while (!forms.empty()) {
        const std::size_t close = forms.find('>');
        // For "<ja><ty>" the bracket is found at 3, "ja" is stored and four characters are
        // dropped. emplace leaves an existing key alone, which keeps the first row for a repeated
        // form. Each form must be closed by ">", or nothing would be removed and the loop would
        // not end.
        index.emplace(std::string(forms.substr(1, close - 1)), &row);
        forms.remove_prefix(close + 1);
      }
    }
    return index;
  };
  static const Index polish = build(kPolishWords);
  static const Index russian = build(kRussianWords);
  const Index* index = table.data() == kPolishWords ? &polish : table.data() == kRussianWords ? &russian : nullptr;
  if (index == nullptr) {
    // Any other table is searched row by row, which gives the same first-row rule without an
    // index.
    for (const FixedFormRow& row : table)
      if (IsInAngleList(form, row.Forms, false, false)) return &row;
    return nullptr;
  }
  const auto found = index->find(std::string(form));
  return found == index->end() ? nullptr : found->second;
}

// Expects a form that the row lists, because only the first letter and the ending are looked at.
// The views returned refer to static text.
std::string_view FixedFormSlots(const FixedFormRow& row, std::string_view form) {
  if (row.Kind != FixedFormKind::ByEnding) return row.Slots;
  // "Państwo": slot 0 by the ending, and the small-letter forms (the state,
  // a neuter noun) slot 4 as well.
  const bool small = form.starts_with('p');
  // "państwa" gives "0: BD; 4: 2": plural genitive and accusative for the persons addressed,
  // singular genitive for the neuter noun. "Państwa" gets only the first part.
  if (form.ends_with('a')) return small ? "0: BD; 4: 2" : "0: BD";
  if (form.ends_with('u')) return small ? "0: CF; 4: 3" : "0: CF";
  if (form.ends_with("em")) return small ? "0: E; 4: 5" : "0: E";
  // What remains is the form in "o", nominative plural in slot 0; the small one is also
  // nominative, accusative and vocative singular in slot 4.
  return small ? "0: A; 4: 147" : "0: A";
}

}  // namespace vrk::polish_forms
