// Driver registrations of the cross-language rules: grammar mapping between
// the languages of a pair, numerals and spelling variants, Russian spelled
// by ear in Polish letters, grammar labels and word lists.
#include "driver.h"
#include "engine/foundations/grammar_labels.h"
#include "engine/foundations/grammar_mapping.h"
#include "engine/foundations/russian_to_polish_transcription.h"

namespace vrk {
namespace {
using driver::Function;

VRK_COMMANDS(language_rules) {
  Function("MapTenseForPair", &MapTenseForPair,
           {"sourceLanguage", "targetLanguage", "value", "fallback", "aspectKind", "secondValue", "flag"});
  Function("MapEnglishTenseToPolish", &MapEnglishTenseToPolish, {"unused", "englishForm", "aspectKind"});
  Function("MapEnglishTenseToGerman", &MapEnglishTenseToGerman, {"unused", "englishForm", "aspectKind"});
  Function("MapEnglishTenseToHungarian", &MapEnglishTenseToHungarian,
           {"unused", "englishForm", "aspectKind", "secondValue"});
  Function("PolishToEnglishForm", &PolishToEnglishForm, {"value"});
  Function("PolishToFrenchForm", &PolishToFrenchForm, {"value", "flag"});
  Function("PolishToGermanForm", &PolishToGermanForm, {"value", "flag"});
  Function("PolishToItalianForm", &PolishToItalianForm, {"value", "flag"});
  Function("PolishToSpanishForm", &PolishToSpanishForm, {"value", "flag"});
  Function("FrenchToPolishForm", &FrenchToPolishForm, {"value"});
  Function("FrenchToGermanForm", &FrenchToGermanForm, {"value"});
  Function("GermanToPolishForm", &GermanToPolishForm, {"value"});
  Function("GermanToEnglishForm", &GermanToEnglishForm, {"value"});
  Function("ItalianToPolishForm", &ItalianToPolishForm, {"value"});
  Function("ItalianToGermanForm", &ItalianToGermanForm, {"value"});
  Function("SpanishToPolishForm", &SpanishToPolishForm, {"value"});
  Function("HungarianToEnglishForm", &HungarianToEnglishForm, {"value"});
  Function("MapVerbFormValueForPair", &MapVerbFormValueForPair, {"sourceLanguage", "targetLanguage", "voice"});
  Function("MapGenderForPair", &MapGenderForPair, {"sourceLanguage", "targetLanguage", "gender"});
  Function("MapCaseForPair", &MapCaseForPair, {"sourceLanguage", "targetLanguage", "case"});
  Function("TenseName", &TenseName, {"language", "form"});
  Function("TenseNameGenitive", &TenseNameGenitive, {"language", "form"});
  Function("GenderLabel", &GenderLabel, {"language", "gender"});
  Function("PolishNumeralAgreement", &PolishNumeralAgreement, {"text", "value"});
  Function("CardinalToOrdinal", &CardinalToOrdinal, {"cardinal"});
  Function("CardinalToCollective", &CardinalToCollective, {"cardinal"});
  Function("ApplySpellingVariant", &ApplySpellingVariant, {"word", "variant"});
  Function("ApplySpanishVariant", &ApplySpanishVariant, {"word", "wordBefore", "sourceWord", "variant"});
  Function("StemCandidatesKind1", &StemCandidatesKind1, {"stem"});
  Function("StemCandidatesKind2", &StemCandidatesKind2, {"stem"});
  Function("StemCandidatesKind4", &StemCandidatesKind4, {"stem"});
  Function("StemCandidatesKind8", &StemCandidatesKind8, {"stem"});

  Function("RussianToPolishTranscription", &RussianToPolishTranscription, {"word", "wordClass"});

  Function("WordClassName", &WordClassName, {"wordClass", "language"});
  Function("WordClassAbbreviation", &WordClassAbbreviation, {"wordClass", "displayLanguage"});
  Function("EntryCodeAbbreviation", &EntryCodeAbbreviation, {"code", "entryLanguage", "displayLanguage"});
  Function("EntryCodeAbbreviationW", &EntryCodeAbbreviationW, {"code", "entryLanguage", "displayLanguage"});
  Function("GenderNumberLabel", &GenderNumberLabel, {"code", "language", "strip"});
  Function("DerivedFormNote", &DerivedFormNote,
           {"headword", "referenceCode", "entryCode", "language", "displayLanguage", "frenchElision"});
  Function("PrepositionList", &PrepositionList, {"language"});
  Function("AgentPrepositionList", &AgentPrepositionList, {"language"});
  Function("NegationList", &NegationList, {"language"});
  Function("UnitName", &UnitName, {"unit", "language"});
}

}  // namespace
}  // namespace vrk
