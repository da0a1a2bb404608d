#include "sentence_pair_markup.h"

#include <charconv>
#include <string_view>

#include "case_mapping.h"
#include "char_set.h"

namespace vrk {
namespace {

constexpr CharSet kSeparators{" !,.:;?"};

// The token at or after `from` (1-based): its first position, or 0 when only
// separators are left; `end` is the position behind it.
int NextTokenAt(std::string_view text, int from, int& end) {
  int start = from;
  while (start <= Len(text) && kSeparators.Contains(CharAt(text, start))) ++start;
  if (start > Len(text)) return 0;
  end = start;
  while (end <= Len(text) && !kSeparators.Contains(CharAt(text, end))) ++end;
  return start;
}

bool IsNumberToken(std::string_view token) {
  if (token.empty() || token[0] < '0' || token[0] > '9') return false;
  double value = 0;
  const auto [end, error] = std::from_chars(token.data(), token.data() + token.size(), value);
  return error == std::errc() && end == token.data() + token.size();
}

// The mark of a token: "%number%", "%propname%" or none.
std::string_view MarkOf(std::string_view token, int position) {
  if (IsNumberToken(token)) return "%number%";
  if (position != 1 && UpCaseChar1250(token[0]) == token[0]) return "%propname%";
  return {};
}

}  // namespace

void GeneralizeSentencePair(std::string& sentence, std::string& translation) {
  int i = 1;
  int j = 1;
  int end = 0;
  while (int start = NextTokenAt(sentence, i, end)) {
    i = end;
    const std::string token = sentence.substr(static_cast<std::size_t>(start - 1), static_cast<std::size_t>(end - start));
    const std::string_view mark = MarkOf(token, start);
    // A quote would end the attribute and '>' the mark: such tokens stay as they are.
    if (mark.empty() || token.find_first_of("\">") != std::string::npos) continue;
    int tEnd = 0;
    for (int t = NextTokenAt(translation, j, tEnd); t != 0; t = NextTokenAt(translation, tEnd, tEnd)) {
      if (std::string_view(translation).substr(static_cast<std::size_t>(t - 1), static_cast<std::size_t>(tEnd - t)) !=
          token)
        continue;
      const std::string markup = "<info tekst=\"" + token + "\" typ=\"" + std::string(mark) + "\">";
      sentence.replace(static_cast<std::size_t>(start - 1), token.size(), markup);
      translation.replace(static_cast<std::size_t>(t - 1), token.size(), markup);
      i = start + Len(markup);
      j = t + Len(markup);
      break;
    }
  }
}

}  // namespace vrk
