#include "dictionary_object.h"

#include "engine/foundations/engine_encoding.h"
#include "engine/foundations/text_scanning.h"

namespace vrk {

bool IsDisplayConvertedLanguage(int language) {
  return language == 2 || language == 4 || language == 8 || language == 9 || language == 12;
}

TTransSlownik::TTransSlownik(int kind, int codecVariant, int language, int secondLanguage, char separator,
                             const std::array<char, 4>& entryDelimiters, std::string_view bodyMarker,
                             const std::array<CharSet, 5>& firstCharSets)
    : Kind(static_cast<std::uint8_t>(kind)),
      CodecVariant(codecVariant),
      Separator(separator),
      EntryDelimiters(entryDelimiters),
      BodyMarker(bodyMarker) {
  for (std::size_t i = 0; i < firstCharSets.size(); ++i) CharSets[i] = firstCharSets[i];
  // Virtual dispatch does not reach a descendant from here; descendants that
  // override SetLanguage call it again in their own constructor.
  TTransSlownik::SetLanguage(language);
  SetSecondLanguage(secondLanguage);
}

void TTransSlownik::SetLanguage(int language) {
  Language = static_cast<std::uint8_t>(language);
  Alphabet = static_cast<std::uint8_t>(LanguageToAlphabet(language));
  CompareAlphabet = Alphabet;
}

void TTransSlownik::SetSecondLanguage(int language) {
  SecondLanguage = static_cast<std::uint8_t>(language);
  SecondAlphabet = static_cast<std::uint8_t>(LanguageToAlphabet(language));
}

const FeatureSet& TTransSlownik::EntryFeatureMask() const {
  static const FeatureSet kNone;
  return kNone;
}

std::string TTransSlownik::CleanHeadword(std::string_view line) const {
  const auto sep = line.find(Separator);
  if (sep == std::string_view::npos) return {};
  std::string headword = Trim(line.substr(0, sep));
  const CharSet cut = CharSetNo(1) | CharSetNo(2);
  if (!cut.Empty()) {
    for (std::size_t i = 0; i < headword.size(); ++i) {
      if (cut.Contains(headword[i])) {
        headword = TrimRight(std::string_view(headword).substr(0, i));
        break;
      }
    }
  }
  if (!CharSetNo(10).Empty()) headword = Trim(CollapseSpaces(RemoveSetChars(headword, CharSetNo(10))));
  if (DisplayConvert && IsDisplayConvertedLanguage(Language)) headword = EngineLineToLanguage(headword, Alphabet, 3, {}, {});
  return headword;
}

}  // namespace vrk
