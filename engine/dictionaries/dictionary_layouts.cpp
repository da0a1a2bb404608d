/*
 * Turns a dictionary kind into list settings. A switch gives each kind's separator, codec variant
 * and flags, and the configuring function uses them to choose the language order, the comparison
 * alphabet and the cleaning sets before passing everything to the caller's list. Identity is set
 * first, then the line codec, then headword cleaning.
 */
#include "dictionary_layouts.h"

#include "dictionary_kinds.h"
#include "main_format_syntax.h"
#include "engine/foundations/engine_encoding.h"
#include "engine/foundations/language_table.h"

namespace vrk {

namespace {

constexpr std::string_view kUnderscore = "_";
constexpr std::string_view kBackslash = "\\";
constexpr std::string_view kEquals = "=";
// The separator is the single character 20; the layout takes a view of length 1, so the closing
// zero is not part of it.
constexpr char kSentenceSeparator[] = {20, 0};

}  // namespace

std::optional<DictionaryFileLayout> FileLayoutOfKind(int kind) {
  switch (kind) {
    case kKindMain: return DictionaryFileLayout{kUnderscore, 1, false, false, true};
    case kKindReferences: return DictionaryFileLayout{kBackslash, 2, false, false, false};
    case kKindUser: return DictionaryFileLayout{kUnderscore, 3, false, false, false};
    case kKindSecondMain: return DictionaryFileLayout{kUnderscore, 4, false, false, true};
    case kKindCategories: return DictionaryFileLayout{kEquals, 4, false, false, false};
    case kKindCollocations1:
    case kKindCollocations2: return DictionaryFileLayout{kUnderscore, 4, false, false, false};
    case kKindSentences: return DictionaryFileLayout{std::string_view(kSentenceSeparator, 1), 4, false, false, false};
    case kKindProperNames: return DictionaryFileLayout{kUnderscore, 4, false, false, true};
    case kKindDoNotTranslate:
    case kKindData1:
    case kKindNotes:
    case kKindSwm: return DictionaryFileLayout{kUnderscore, 4, false, false, false};
    case kKindData2: return DictionaryFileLayout{kUnderscore, 4, true, false, false};
    case kKindRussianData: return DictionaryFileLayout{kUnderscore, 4, false, true, false};
    default: return std::nullopt;
  }
}

HeadwordCleaningSets MainFormatHeadwordCleaning(int firstLanguage, int secondLanguage) {
  // Sets 1 and 2 of the pair's entry syntax cut the headword, set 10 is removed.
  const EntrySyntax syntax = MainFormatSyntaxOfPair(firstLanguage, secondLanguage);
  // The sets are numbered from 1 in the syntax but indexed from 0, so set 10 is Sets[9].
  return HeadwordCleaningSets{syntax.Sets[0] | syntax.Sets[1], syntax.Sets[9]};
}

bool ConfigureListForKind(TCustomSlownikHasla& list, int kind, int firstLanguage, int secondLanguage,
                          int editionNumber, bool lineCoded) {
  const auto layout = FileLayoutOfKind(kind);
  // An unknown kind leaves before the list is touched, so a false result means its settings are
  // unchanged.
  if (!layout) return false;
  int language = firstLanguage;
  int second = secondLanguage;
  // This kind maps word forms to headwords, so both sides carry the first language.
  if (kind == kKindReferences) second = firstLanguage;
  if (layout->HeadwordsInSecondLanguage) std::swap(language, second);
  if (layout->RussianOnly) language = second = kLangRussian;
  list.SetIdentity(editionNumber, kind, language, second);
  list.SetLineCodec(editionNumber, lineCoded, layout->Separator, layout->CodecVariant);
  const int compareAlphabet = layout->RussianOnly ? 0 : LanguageToAlphabet(language);
  HeadwordCleaningSets sets;
  // Cleaning takes the pair in the caller's order, not the possibly swapped local languages; other
  // kinds pass two empty sets.
  if (layout->MainFormat) sets = MainFormatHeadwordCleaning(firstLanguage, secondLanguage);
  list.SetHeadwordCleaning(compareAlphabet, sets.CutSet, sets.DeleteSet, false);
  return true;
}

}  // namespace vrk
