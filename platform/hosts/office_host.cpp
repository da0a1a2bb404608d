/*
 * Maps the translators' languages to Word's language ids, and those ids to locales. An id from
 * WordLanguageId can be passed to WordLanguageLocale: Polish gives 1045, which gives "pl", "PL".
 */
#include "platform/hosts/office_host.h"

#include <array>

#include "engine/foundations/language_table.h"

namespace vrk {

namespace {

struct WordLanguage {
  int id;
  const char* language;
  const char* country;
};

// Word's language ids with their locales; the first seven are the ids the
// translators write.
constexpr std::array<WordLanguage, 16> kWordLanguages{{
    {1045, "pl", "PL"},
    {2057, "en", "GB"},
    {1036, "fr", "FR"},
    {1031, "de", "DE"},
    {1040, "it", "IT"},
    {1034, "es", "ES"},
    {1049, "ru", "RU"},
    {1033, "en", "US"},
    {3082, "es", "ES"},
    {1038, "hu", "HU"},
    {1053, "sv", "SE"},
    {2070, "pt", "PT"},
    {1046, "pt", "BR"},
    {1029, "cs", "CZ"},
    {1030, "da", "DK"},
    {1055, "tr", "TR"},
}};

}  // namespace

// A language without a case gives 0, which WordLanguageLocale accepts as text without a language.
int WordLanguageId(int language) {
  switch (language) {
    case kLangPolish:
      return 1045;
    case kLangEnglish:
      return 2057;
    case kLangFrench:
      return 1036;
    case kLangGerman:
      return 1031;
    case kLangItalian:
      return 1040;
    case kLangSpanish:
      return 1034;
    case kLangRussian:
      return 1049;
    default:
      return 0;
  }
}

std::optional<TextLocale> WordLanguageLocale(int wordLanguageId) {
  // "zxx" is the ISO 639 code for no linguistic content; an id missing from the table gives an
  // empty optional instead.
  if (wordLanguageId == 0) return TextLocale{"zxx", ""};
  for (const auto& entry : kWordLanguages)
    if (entry.id == wordLanguageId) return TextLocale{entry.language, entry.country};
  return std::nullopt;
}

}  // namespace vrk
