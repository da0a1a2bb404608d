// Cross-reference lines (kind 1, "so"): a word form, the separator "\", a
// form-code character (two in Hungarian two-code mode), the headword the form
// belongs to and an optional priority mark as the last character. Reading,
// composing and renumbering them, and the reference list TOdwolania.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/foundations/char_set.h"

namespace vrk {

// The separator of cross-reference lines.
inline constexpr std::string_view kReferenceSeparator = "\\";

// The form code of a language after reading: English 209, 210, 213 become 9,
// 10, 13; German 26, 27, 28 become 9, 10, 13; Italian and Spanish 15, 16, 17
// become 11, 12, 13.
int NormalizeFormCode(int code, int language);

// The priority mark character of a priority (0 for a priority without mark).
char PriorityMark(int priority);
// The priority of a mark character (50 for a character that is no mark).
int MarkPriority(char mark);
// Whether a character is one of the eight priority marks.
bool IsPriorityMark(char c);

// The word form: the text before the separator (empty without one).
std::string ReferenceForm(std::string_view line, std::string_view sep = kReferenceSeparator);
// The byte value of the first / second character after the separator; 0 when
// the line has no separator or that position lies outside the line.
int ReferenceCodeChar(std::string_view line, std::string_view sep = kReferenceSeparator);
int ReferenceSecondChar(std::string_view line, std::string_view sep = kReferenceSeparator);
// Those values normalised for the language (NormalizeFormCode).
int ReferenceFormCode(std::string_view line, int language, std::string_view sep = kReferenceSeparator);
int ReferenceSecondCode(std::string_view line, int language, std::string_view sep = kReferenceSeparator);
// The headword: the text after the code character(s). `dropMark` removes a
// final priority mark; `cutAt247` deletes from the last character 247 on (a
// kept priority mark stays at the end).
std::string ReferenceHeadword(std::string_view line, bool dropMark, bool cutAt247,
                              std::string_view sep = kReferenceSeparator, bool twoCodes = false);
// The priority of a line: that of its last character (50 for an empty line).
int ReferencePriority(std::string_view line);

// Form + sep + the code character (+ the second code character in two-code
// mode when it is not 0) + headword (+ the priority mark unless 50).
std::string ComposeReferenceLine(std::string_view form, int code, int secondCode, std::string_view sep, int priority,
                                 bool twoCodes, std::string_view headword);
// Composes such a line and appends it to a list of lines.
void AddComposedLine(std::vector<std::string>& list, std::string_view form, int code, std::string_view sep,
                     int priority, bool twoCodes, std::string_view headword, int secondCode);

// The form code of an older Polish numbering (editions 16 and 20) in today's
// numbering; other editions and languages keep the code. Edition 16 gives 255
// for a code its table lacks.
int RenumberFormCode(int code, int editionNumber, int language);

// One reference from a word form to a headword.
struct TOdwolanie {
  std::string Form;
  std::uint8_t FormCode = 0;
  std::uint8_t SecondCode = 0;  // 255 outside two-code mode
  std::string Headword;
  std::int32_t Priority = 0;  // 0..100

  void Assign(const TOdwolanie& source) { *this = source; }
};

// A list of references, owning its items.
class TOdwolania {
 public:
  bool TwoCodes = false;

  // The reference at an index, or null outside the list.
  TOdwolanie* GetItem(int index) const;
  // Appends an empty reference; returns its index.
  int Add();
  bool Delete(int index);
  // Swaps two references; false when either index is out of range or they are equal.
  bool Exchange(int index1, int index2);
  // The first reference whose form code is in `formCodes` (and, in two-code
  // mode, whose second code is in `secondCodes`); -1 when none.
  int IndexOfFormCode(const CharSet& formCodes, const CharSet& secondCodes) const;
  // Deletes every reference whose priority is in the set.
  void RemoveKinds(const CharSet& priorities);
  int Count() const { return static_cast<int>(Items.size()); }
  void Clear() { Items.clear(); }
  // Becomes a copy of another list.
  void Assign(const TOdwolania& source);

  std::vector<std::unique_ptr<TOdwolanie>> Items;
};

}  // namespace vrk
