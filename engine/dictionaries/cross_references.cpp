/*
 * Reads and writes the text lines of word-form references and holds the parsed references in an
 * owning list. A line consists of the form, a separator, one code character, in two-code files a
 * second one, the headword and an optional closing priority mark. The readers find their part by
 * counting from the first separator, the priority reader by looking at the last character. Two
 * further steps map raw form codes to the numbering in use, one by language, the other by edition.
 */
#include "cross_references.h"

#include <algorithm>
#include <utility>

#include "engine/foundations/engine_text.h"

namespace vrk {

namespace {

// Unsigned, so that marks above 127 compare equal to the byte value of a character.
struct MarkEntry {
  unsigned char mark;
  int priority;
};
// The priority marks, by priority; a line without one has priority 50.
constexpr MarkEntry kMarks[] = {{'#', 0}, {135, 10}, {64, 20}, {134, 30}, {164, 70}, {'*', 80}, {177, 90}, {'+', 100}};
constexpr int kNoMarkPriority = 50;

struct Renumbering {
  int from, to;
};
constexpr Renumbering kEdition16[] = {
#include "form_code_renumbering.inc"
};

// The 1-based position just after the separator, or 0 without a separator.
int PositionAfterSeparator(std::string_view line, std::string_view sep) {
  // Positions count from 1, which frees 0 to mean "not found". In "ab/Xcd#" with separator "/" the
  // position found is 3 and the result 4, where the code character X stands.
  int p = Pos(sep, line);
  return p == 0 ? 0 : p + Len(sep);
}

int CharCodeAt(std::string_view line, int pos) { return pos == 0 ? 0 : Byte(CharAt(line, pos)); }

}  // namespace

// Folds codes that differ by language onto shared ones, for example 26 onto 9 in German; all
// others pass unchanged. Serves both the form code and the second code.
int NormalizeFormCode(int code, int language) {
  switch (language) {
    case 1:  // English
      if (code == 209) return 9;
      if (code == 210) return 10;
      if (code == 213) return 13;
      break;
    case 3:  // German
      if (code == 26) return 9;
      if (code == 27) return 10;
      if (code == 28) return 13;
      break;
    case 4:  // Italian
    case 5:  // Spanish
      if (code == 15) return 11;
      if (code == 16) return 12;
      if (code == 17) return 13;
      break;
    default:
      break;
  }
  return code;
}

// Only exact table values have a mark. Priority 60 yields none, so a line written with it reads
// back as 50.
char PriorityMark(int priority) {
  for (const auto& m : kMarks)
    if (m.priority == priority) return static_cast<char>(m.mark);
  return '\0';
}

int MarkPriority(char mark) {
  for (const auto& m : kMarks)
    if (m.mark == Byte(mark)) return m.priority;
  return kNoMarkPriority;
}

bool IsPriorityMark(char c) {
  return std::any_of(std::begin(kMarks), std::end(kMarks), [c](const MarkEntry& m) { return m.mark == Byte(c); });
}

std::string ReferenceForm(std::string_view line, std::string_view sep) {
  int p = Pos(sep, line);
  return p == 0 ? std::string() : Copy(line, 1, p - 1);
}

int ReferenceCodeChar(std::string_view line, std::string_view sep) {
  return CharCodeAt(line, PositionAfterSeparator(line, sep));
}

int ReferenceSecondChar(std::string_view line, std::string_view sep) {
  int p = PositionAfterSeparator(line, sep);
  return CharCodeAt(line, p == 0 ? 0 : p + 1);
}

int ReferenceFormCode(std::string_view line, int language, std::string_view sep) {
  return NormalizeFormCode(ReferenceCodeChar(line, sep), language);
}

int ReferenceSecondCode(std::string_view line, int language, std::string_view sep) {
  return NormalizeFormCode(ReferenceSecondChar(line, sep), language);
}

std::string ReferenceHeadword(std::string_view line, bool dropMark, bool cutAt247, std::string_view sep,
                              bool twoCodes) {
  int p = PositionAfterSeparator(line, sep);
  if (p == 0) return {};
  // Continuing the example "ab/Xcd#": the copy starts at 5 and gives "cd#", or with two codes at 6
  // and gives "d#". The length passed is just an upper bound.
  std::string headword = Copy(line, p + (twoCodes ? 2 : 1), Len(line));
  char mark = '\0';
  // The mark is taken off before the cut, which would otherwise remove it together with the tail,
  // and is put back at the end if the caller wants it. A headword that itself ends in a mark
  // character loses that character.
  if (!headword.empty() && IsPriorityMark(headword.back())) {
    mark = headword.back();
    headword.pop_back();
  }
  if (cutAt247) {
    auto cut = headword.rfind(static_cast<char>(247));
    if (cut != std::string::npos) headword.erase(cut);
  }
  if (!dropMark && mark != '\0') headword += mark;
  return headword;
}

// Tests the last character of the whole line, so it needs no separator.
int ReferencePriority(std::string_view line) { return line.empty() ? kNoMarkPriority : MarkPriority(line.back()); }

std::string ComposeReferenceLine(std::string_view form, int code, int secondCode, std::string_view sep, int priority,
                                 bool twoCodes, std::string_view headword) {
  std::string line(form);
  line += sep;
  // Only the low byte of the code is stored.
  line += static_cast<char>(code);
  if (twoCodes && secondCode != 0) line += static_cast<char>(secondCode);
  line += headword;
  // A priority without a mark (50, or one the table lacks) adds nothing.
  if (char mark = PriorityMark(priority); mark != '\0') line += mark;
  return line;
}

// Takes the second code as its last argument, whereas ComposeReferenceLine expects it right after
// the first code.
void AddComposedLine(std::vector<std::string>& list, std::string_view form, int code, std::string_view sep,
                     int priority, bool twoCodes, std::string_view headword, int secondCode) {
  list.push_back(ComposeReferenceLine(form, code, secondCode, sep, priority, twoCodes, headword));
}

// Only language 0 and editions 20 and 16 are translated.
int RenumberFormCode(int code, int editionNumber, int language) {
  if (language != 0) return code;
  if (editionNumber == 20) {
    // Each range is tested against the original code and returns at once, so shifts never add up:
    // 15 becomes 205, 110 becomes 77 and 141 becomes 1. Codes outside the ranges, such as 228,
    // stay.
    if (InRange(code, 15, 19)) return code + 190;
    if (InRange(code, 20, 109)) return code + 80;
    if (InRange(code, 110, 132)) return code - 33;
    if (InRange(code, 133, 140)) return code + 88;
    if (InRange(code, 141, 215)) return code - 140;
    if (InRange(code, 216, 227)) return code + 13;
    if (InRange(code, 230, 240)) return code - 20;
    return code;
  }
  if (editionNumber == 16) {
    for (const auto& r : kEdition16)
      if (r.from == code) return r.to;
    // Unlike edition 20, a code missing from the table is not kept but becomes 255.
    return 255;
  }
  return code;
}

TOdwolanie* TOdwolania::GetItem(int index) const {
  return InRange(index, 0, Count() - 1) ? Items[static_cast<std::size_t>(index)].get() : nullptr;
}

int TOdwolania::Add() {
  Items.push_back(std::make_unique<TOdwolanie>());
  return Count() - 1;
}

bool TOdwolania::Delete(int index) {
  if (!InRange(index, 0, Count() - 1)) return false;
  Items.erase(Items.begin() + index);
  return true;
}

// Swaps the owning pointers, not the records, so a pointer to a record stays valid and only its
// index changes. Equal or outside indices change nothing and give false.
bool TOdwolania::Exchange(int index1, int index2) {
  if (index1 == index2 || !InRange(index1, 0, Count() - 1) || !InRange(index2, 0, Count() - 1)) return false;
  std::swap(Items[static_cast<std::size_t>(index1)], Items[static_cast<std::size_t>(index2)]);
  return true;
}

int TOdwolania::IndexOfFormCode(const CharSet& formCodes, const CharSet& secondCodes) const {
  for (int i = 0; i < Count(); ++i) {
    const TOdwolanie& r = *Items[static_cast<std::size_t>(i)];
    // Without TwoCodes the second set is ignored, whatever the caller passes.
    if (formCodes.Contains(r.FormCode) && (!TwoCodes || secondCodes.Contains(r.SecondCode))) return i;
  }
  return -1;
}

void TOdwolania::RemoveKinds(const CharSet& priorities) {
  std::erase_if(Items, [&](const std::unique_ptr<TOdwolanie>& r) {
    // The range test comes before the cast, since a priority of 256 would otherwise turn into 0
    // and be removed by mistake.
    return InRange(r->Priority, 0, 255) && priorities.Contains(static_cast<unsigned char>(r->Priority));
  });
}

void TOdwolania::Assign(const TOdwolania& source) {
  // Clearing first would destroy the source's own records if both lists were the same.
  if (&source == this) return;
  Clear();
  TwoCodes = source.TwoCodes;
  // Each record is copied, so the two lists share nothing afterwards.
  for (const auto& r : source.Items) Items.push_back(std::make_unique<TOdwolanie>(*r));
}

}  // namespace vrk
