/*
 * Splits a meaning into words, each together with its code token, and joins such items back with
 * single blanks. SetText replaces the earlier items in one left-to-right pass that looks one token
 * ahead.
 */
#include "meaning_words.h"

#include "engine/foundations/case_mapping.h"

namespace vrk {

std::string TCustomSlownikZnaczenieSTL::GetText() const {
  std::string text;
  for (const auto& item : Items) {
    if (&item != &Items.front()) text += ' ';
    text += item;
  }
  return text;
}

void TCustomSlownikZnaczenieSTL::SetText(std::string_view text) {
  Items.clear();
  const std::string marker = LowerCase1250(CodeMarker);
  auto skipBlanks = [&](std::size_t i) {
    while (i < text.size() && text[i] == ' ') ++i;
    return i;
  };
  auto tokenEnd = [&](std::size_t i) {
    while (i < text.size() && text[i] != ' ') ++i;
    return i;
  };
  std::size_t i = skipBlanks(0);
  while (i < text.size()) {
    const std::size_t start = i;
    std::size_t end = tokenEnd(start);
    const std::size_t next = skipBlanks(end);
    const std::size_t nextEnd = tokenEnd(next);
    // With marker "*", "dom *1" gives start 0, end 3, next 4 and nextEnd 6, so the item ends at 6.
    // An empty marker would match every token, hence the first test.
    if (!marker.empty() && nextEnd > next && LowerCase1250(text.substr(next, nextEnd - next)).starts_with(marker))
      end = nextEnd;
    Items.emplace_back(text.substr(start, end - start));
    i = skipBlanks(end);
  }
}

}  // namespace vrk
