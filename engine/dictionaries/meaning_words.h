// The words of one meaning with their inflection codes ("dom *1 duży *6" holds
// the two items "dom *1" and "duży *6"), as the phrase inflection splits it.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace vrk {

// A list of the words of a meaning; a word followed by a token that begins
// with the code marker is one item together with that token.
class TCustomSlownikZnaczenieSTL {
 public:
  explicit TCustomSlownikZnaczenieSTL(std::string codeMarker) : CodeMarker(std::move(codeMarker)) {}

  // The items joined by single blanks.
  std::string GetText() const;
  // Splits a meaning into its items (the blanks between a word and its code
  // are kept as they are in the text).
  void SetText(std::string_view text);

  std::vector<std::string> Items;
  std::string CodeMarker;
};

}  // namespace vrk
