#include "text_guesses.h"

#include <array>
#include <map>

#include "engine/foundations/char_set.h"
#include "engine/foundations/character_tests.h"
#include "engine/foundations/code_pages.h"
#include "engine/foundations/editor_services.h"
#include "engine/foundations/engine_text.h"
#include "engine/foundations/language_table.h"
#include "engine/foundations/russian_notation.h"
#include "engine/foundations/string_toolkit.h"
#include "engine/foundations/subject_domains.h"

namespace vrk {

namespace {

constexpr int kDomainThreshold = 9;       // a domain counted more often than this is the result
constexpr int kDomainTokenLimit = 200;    // the walk ends after the line of this token
constexpr int kDirectionThreshold = 10;   // a language counted more often than this wins

bool IsCyrillic(char16_t c) { return c >= 0x0400 && c <= 0x04FF; }

// A pane line as engine text: Cyrillic letters in the engine's Russian
// transcription, everything else in the engine's merged code page (where
// Polish and English letters keep their bytes whatever the language); a pane
// of a Russian pair that shows another notation is read from it.
std::string LineToEngine(std::u16string_view line, int format, bool russianPair) {
  std::string text;
  text.reserve(line.size());
  for (char16_t c : line) text += WideCharToEngine(c, IsCyrillic(c) ? kLangRussian : kLangPolish);
  if (russianPair && format != kTextFormatEngine && format != kTextFormatScript)
    text = ConvertRussianNotation(text, kLangRussian, format, kTextFormatEngine);
  return text;
}

}  // namespace

int DetectSubjectDomain(std::span<const std::u16string> lines, int language) {
  std::map<int, int> counts;
  int result = 0;
  int tokens = 0;
  auto isTokenChar = [language](char c) { return IsLetterOrDigit(c, language) || c == '\'' || c == '-'; };
  for (const std::u16string& line : lines) {
    const std::string text = WideToTextForLanguage(line, language);
    std::size_t i = 0;
    while (i < text.size()) {
      while (i < text.size() && !isTokenChar(text[i])) ++i;
      const std::size_t from = i;
      while (i < text.size() && isTokenChar(text[i])) ++i;
      if (i == from) continue;
      ++tokens;
      const std::string_view token(text.data() + from, i - from);
      for (const TProfileSlowa& entry : ProfileKeywords()) {
        if (entry.Language != language || !IsInAngleList(token, entry.Words, false, false)) continue;
        if (++counts[entry.Domain] > kDomainThreshold) result = entry.Domain;
        break;
      }
    }
    if (result != 0 || tokens >= kDomainTokenLimit) break;
  }
  return result;
}

namespace {

// The letters of the engine's Russian transcription that Polish text does not
// use: the hard and soft signs, V and v, and the accented and háček letters.
const CharSet& RussianTranscriptionLetters() {
  static const CharSet set(std::string("$'Vv"_w) + std::string("žčšşěűâëŽČŠŞĚŰÂËáéíóúýäęüÁÉÍÓÚÝÄĘÜ"_w));
  return set;
}

// The letters that Polish has and the Russian transcription lacks: W, X and
// the Polish letters with an ogonek, an acute, a dot or a stroke.
const CharSet& PolishOnlyLetters() {
  static const CharSet set(std::string("WXwx"_w) + std::string("ąćęłńóśźżĄĆĘŁŃÓŚŹŻ"_w));
  return set;
}

int GuessRussianDirection(std::span<const std::u16string> lines, int source, int target, int format) {
  const std::string line = lines.empty() ? std::string() : LineToEngine(lines.front(), format, true);
  const int russian = CountSetChars(line, RussianTranscriptionLetters());
  const int polish = CountSetChars(line, PolishOnlyLetters());
  if (polish < russian) return kLangRussian;
  return russian != polish && source == kLangRussian ? target : source;
}

}  // namespace

int GuessTextDirection(std::span<const std::u16string> lines, int source, int target, int format) {
  if (source == kLangRussian || target == kLangRussian) return GuessRussianDirection(lines, source, target, format);
  const auto& sourceWords = FrequentWords(source);
  const auto& targetWords = FrequentWords(target);
  int sourceCount = 0;
  int targetCount = 0;
  for (const std::u16string& line : lines) {
    const std::string text = LineToEngine(line, format, false);
    std::size_t i = 0;
    while (i < text.size()) {
      while (i < text.size() && text[i] == ' ') ++i;
      const std::size_t from = i;
      while (i < text.size() && text[i] != ' ') ++i;
      if (i == from) continue;
      const std::string token = text.substr(from, i - from);
      if (sourceWords.contains(token))
        ++sourceCount;
      else if (targetWords.contains(token))
        ++targetCount;
    }
    if (sourceCount > kDirectionThreshold || targetCount > kDirectionThreshold) break;
  }
  return targetCount > kDirectionThreshold ? target : source;
}

const std::unordered_set<std::string>& FrequentWords(int language) {
  static const std::array<std::unordered_set<std::string>, 2> lists = [] {
    std::array<std::unordered_set<std::string>, 2> result;
    for (int lang : {kLangPolish, kLangEnglish}) {
      std::string_view data = FrequentWordsData(lang);
      while (!data.empty()) {
        const std::size_t end = data.find('\n');
        const std::string_view word = data.substr(0, end);
        if (!word.empty()) result[static_cast<std::size_t>(lang)].insert(Utf8ToEngine(word));
        if (end == std::string_view::npos) break;
        data.remove_prefix(end + 1);
      }
    }
    return result;
  }();
  static const std::unordered_set<std::string> none;
  return language == kLangPolish || language == kLangEnglish ? lists[static_cast<std::size_t>(language)] : none;
}

}  // namespace vrk
