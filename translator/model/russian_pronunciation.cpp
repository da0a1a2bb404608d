/*
 * Writes the lines of a pronunciation list and judges them when they are read back. Both line
 * functions work on text alone and agree on one layout, the spelling, "_", the headword and "{",
 * so an exported line can go straight into the check. The caller supplies the conversion to
 * Russian and the dictionary search as callbacks.
 */
#include "russian_pronunciation.h"

#include <algorithm>

#include "engine/dictionaries/dictionary_entry.h"
#include "engine/foundations/engine_text.h"
#include "engine/foundations/grammar_codes.h"
#include "engine/foundations/language_table.h"
#include "engine/foundations/text_scanning.h"

namespace vrk {
namespace {

constexpr char kStressMark = '\xB4';
constexpr int kNoWordClass = 13;

}  // namespace

int PronunciationWordClass(const TTransSlownikSlowo& entry) {
  const TTransSlownikPodrekord* first = entry.Subrecords.GetItem(0);
  if (!first) return kNoWordClass;
  return WordClassOfEntryCode(first->Code, kLangRussian, true, true, entry.Headword);
}

std::string PronunciationExportLine(std::string_view headword, std::string_view transcription) {
  std::string plain;
  for (char c : transcription) {
    // The `continue` belongs to the loop, so a stress mark adds nothing to the spelling.
    switch (c) {
      case kStressMark: continue;
      case '\xE1': plain += 'a'; break;
      case '\xE9': plain += 'e'; break;
      case '\xED': plain += 'i'; break;
      case '\xFA': plain += 'u'; break;
      case '\xFD': plain += 'y'; break;
      default: plain += c;
    }
  }
  // "máma" for a headword H gives "mama _ H {máma}": the braces keep the accents that the spelling
  // has lost.
  return plain + " _ " + std::string(headword) + " {" + std::string(transcription) + "}";
}

std::string PronunciationCheckLine(std::string_view line, const std::function<std::string(std::string_view)>& toRussian,
                                   const std::function<std::optional<std::string>(std::string_view)>& findHeadword) {
  const std::size_t bar = line.find('_');
  std::string spelling = Trim(line.substr(0, bar));
  spelling.erase(std::remove(spelling.begin(), spelling.end(), '^'), spelling.end());
  std::string own;
  // Without a "_" the whole line is the spelling and `own` stays empty.
  if (bar != std::string_view::npos) {
    const std::string_view rest = line.substr(bar + 1);
    own = Trim(rest.substr(0, rest.find('{')));
  }
  const std::string russian = toRussian(spelling);
  const std::optional<std::string> found = findHeadword(russian);
  std::string result(line);
  if (!found) return result + std::string(" §brak: "_w) + russian;
  if (*found == own) return result + std::string(" §OK"_w);
  return result + std::string(" §różne: "_w) + *found;
}

}  // namespace vrk
