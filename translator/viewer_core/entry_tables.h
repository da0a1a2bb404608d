// The fixed tables of the viewer's entry layout (entry_rendering.h): the
// element kinds and what each is used for, the placeholders that stand for
// the governed object of a rection, the grammar codes whose words stay in
// the source language or name a headword, the texts that name derived forms,
// and the Polish letters that keep a word in Polish. Texts are engine text.
#pragma once

#include <array>
#include <string_view>

#include "engine/foundations/engine_text.h"

namespace vrk {

// One element kind of WriteDictionaryElement as the entry layout uses it:
// its use, face, size step over the pane's default size, style bits and the
// colour setting it takes ("background" for the pane's own colour).
struct EntryElementKindRow {
  int Kind;
  std::string_view Use;
  std::string_view Face;  // "pane font", or a face name
  int SizeStep;
  int Style;
  std::string_view Colour;
};
inline constexpr int kEntryElementKindCount = 16;
extern const std::array<EntryElementKindRow, kEntryElementKindCount> EntryElementKinds;

// The kinds by name.
namespace element_kind {
inline constexpr int Headword = 0;
inline constexpr int Lemma = 1;
inline constexpr int Forms = 2;
inline constexpr int FormLabel = 3;
inline constexpr int Heading = 4;
inline constexpr int Meaning = 5;
inline constexpr int Hidden = 6;
inline constexpr int Variant = 7;
inline constexpr int HeadwordMeaning = 8;
inline constexpr int PartOfSpeech = 9;
inline constexpr int Gender = 10;
inline constexpr int Grammar = 11;
inline constexpr int Bracket = 12;
inline constexpr int Phonetic = 13;
inline constexpr int NaturalLetters = 14;
inline constexpr int RussianPronunciation = 15;
}  // namespace element_kind

// The rows of RectionPlaceholders.
enum class RectionRow { Polish, Russian, GermanPerson, GermanThingWithPreposition, GermanThingWithoutPreposition };
inline constexpr int kRectionRowCount = 5;
inline constexpr int kRectionCaseCount = 6;
// The placeholder of a governed case 1..6 by row (empty where a row has none).
extern const std::array<std::array<std::string_view, kRectionCaseCount>, kRectionRowCount> RectionPlaceholders;

// The placeholders of the other languages, whatever the case; used only
// when the rection has a preposition on that side. German's is for a
// rection that marks neither person nor thing.
struct OtherPlaceholderRow {
  int Language;
  std::string_view Placeholder;
};
extern const std::array<OtherPlaceholderRow, 5> OtherRectionPlaceholders;

// The placeholder of a language, case and preposition; German takes `person`
// and `thing` (what the rection marks). Empty when there is none.
std::string_view RectionPlaceholder(int language, int governedCase, std::string_view preposition, bool person,
                                    bool thing);

// Sub-record codes whose meaning words keep the source language: English
// derived and short forms, Polish participle and verbal-noun forms.
inline constexpr std::string_view kEnglishSourceWordCodes = "<91><92><93><94><95><96><391><392><395><V><3V><=><E>";
inline constexpr std::string_view kPolishSourceWordCodes = "<781><782><783><784><785><786>";
// Sub-record codes whose meanings name headwords of the same dictionary.
inline constexpr std::string_view kEnglishHeadwordCodes = "<91><92><93><94><95><96><391><392><395>";
inline constexpr std::string_view kPolishHeadwordCodes = kPolishSourceWordCodes;

// The note before the meanings of an English derived-form sub-record: the
// interface text that names the form ("of" follows it).
struct DerivedFormTextRow {
  std::string_view Code;
  int Text;
};
extern const std::array<DerivedFormTextRow, 9> EnglishDerivedFormTexts;
// The same for Polish participle and verbal-noun forms ("od" follows it).
extern const std::array<DerivedFormTextRow, 3> PolishDerivedFormTexts;
// The text of a code in one of the two tables; 0 when none.
int DerivedFormText(std::string_view code, int sourceLanguage);

// Polish letters that keep a word of a Polish source in Polish: for English
// and German targets, and for a Spanish target.
inline constexpr std::string_view kPolishLettersForEnglishGerman = "ŚŹśźŁĄŻłążĆĘŃćęń"_w;
inline constexpr std::string_view kPolishLettersForSpanish = "ŚŹśźŁĄŻłąĆĘćę"_w;
// Letters that mark a French note or grammar note as Polish text.
inline constexpr std::string_view kPolishNoteLetters = "łążęńó"_w;

// The fixed exceptions of the layout: the sub-record never shown, and the
// headword whose rections are not shown.
inline constexpr std::string_view kHiddenSubrecordHeadword = "battle";
inline constexpr std::string_view kHiddenSubrecordCode = "41";
inline constexpr std::string_view kHeadwordWithoutRections = "Gesetz";

}  // namespace vrk
