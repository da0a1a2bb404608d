#include "dictionary_layouts.h"

#include "dictionary_kinds.h"
#include "engine/foundations/engine_encoding.h"
#include "engine/foundations/language_table.h"

namespace vrk {

namespace {

constexpr std::string_view kUnderscore = "_";
constexpr std::string_view kBackslash = "\\";
constexpr std::string_view kEquals = "=";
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
  const int pl = kLangPolish, en = kLangEnglish, fr = kLangFrench, de = kLangGerman, es = kLangSpanish,
            ru = kLangRussian, hu = kLangHungarian;
  auto is = [&](int a, int b) { return firstLanguage == a && secondLanguage == b; };
  HeadwordCleaningSets sets;
  if (is(en, pl)) sets.CutSet = CharSet{'{'};
  if (is(fr, pl)) sets.CutSet = CharSet{'[', '{'};
  if (is(pl, de)) sets.DeleteSet = CharSet{'<', '>'};
  if (is(pl, es)) sets.DeleteSet = CharSet{'<', '>', '{', '}'};
  if (is(en, hu)) sets.DeleteSet = CharSet{'(', ')', '=', '[', ']'};
  if (is(de, pl)) sets.DeleteSet = CharSet{64};
  if (is(es, pl)) sets.DeleteSet = CharSet{'[', ']'};
  if (is(ru, pl)) sets.DeleteSet = CharSet{'=', '[', ']', 141, 143, 164, 167, 177, 181, 222, 247, 254};
  if (is(hu, en)) sets.DeleteSet = CharSet{'[', ']', '|', 166};
  return sets;
}

bool ConfigureListForKind(TCustomSlownikHasla& list, int kind, int firstLanguage, int secondLanguage,
                          int editionNumber, bool lineCoded) {
  const auto layout = FileLayoutOfKind(kind);
  if (!layout) return false;
  int language = firstLanguage;
  int second = secondLanguage;
  if (kind == kKindReferences) second = firstLanguage;
  if (layout->HeadwordsInSecondLanguage) std::swap(language, second);
  if (layout->RussianOnly) language = second = kLangRussian;
  list.SetIdentity(editionNumber, kind, language, second);
  list.SetLineCodec(editionNumber, lineCoded, layout->Separator, layout->CodecVariant);
  const int compareAlphabet = layout->RussianOnly ? 0 : LanguageToAlphabet(language);
  HeadwordCleaningSets sets;
  if (layout->MainFormat) sets = MainFormatHeadwordCleaning(firstLanguage, secondLanguage);
  list.SetHeadwordCleaning(compareAlphabet, sets.CutSet, sets.DeleteSet, false);
  return true;
}

}  // namespace vrk
