// Driver registrations of the cross-language rules: grammar mapping between
// the languages of a pair, numerals and spelling variants, Russian spelled
// by ear in Polish letters, grammar labels and word lists, elision and
// articles, sentence-pair marks and phonetic display.
#include <string>

#include "driver.h"
#include "engine/foundations/elision.h"
#include "engine/foundations/entry_code_helpers.h"
#include "engine/foundations/grammar_labels.h"
#include "engine/foundations/grammar_mapping.h"
#include "engine/foundations/phonetic_display.h"
#include "engine/foundations/russian_to_polish_transcription.h"
#include "engine/foundations/sentence_pair_markup.h"

namespace vrk {
namespace {
using driver::Function;

// The feature set as a comma list of bit numbers ("166,170"; empty for none).
std::string GuessPolishCodeForRussianEntryCall(int language, bool flag, std::string_view polishWord,
                                               std::string_view entryCode, std::string_view featureBits) {
  // Starts as an empty set, so an empty featureBits skips the loop and reaches the engine function
  // with no feature included.
  FeatureSet features;
  std::size_t from = 0;
  // Takes one number per pass, with from at the start of the next piece. For "166,170" the first
  // pass finds the comma at 3, includes 166 and sets from to 4; the second finds none, includes
  // 170 and sets from to 8, past the size of 7. A trailing comma as in "166," ends the loop
  // without another piece, but an empty piece between two commas is handed to Parse.
  while (from < featureBits.size()) {
    std::size_t comma = featureBits.find(',', from);
    // The last number has no comma after it, so its piece ends at the end of the text. Leaving
    // npos here would make comma + 1 wrap round to 0, and the loop would start again from the
    // first number without end.
    if (comma == std::string_view::npos) comma = featureBits.size();
    features.Include(driver::Value<int>::Parse(std::string(featureBits.substr(from, comma - from))));
    from = comma + 1;
  }
  return GuessPolishCodeForRussianEntry(language, flag, polishWord, entryCode, features);
}

// Each entry ties a command name to a function address and names its arguments in the order of the
// function's parameters. The arguments are given by position, so a changed parameter list needs
// the same change in the names here.
VRK_COMMANDS(language_rules) {
  Function("MapTenseForPair", &MapTenseForPair,
           {"sourceLanguage", "targetLanguage", "value", "fallback", "aspectKind", "secondValue", "flag"});
  // The first argument is labelled unused but keeps its place: callers still have to fill it so
  // that englishForm lands second. The Hungarian entry adds secondValue at the end.
  Function("MapEnglishTenseToPolish", &MapEnglishTenseToPolish, {"unused", "englishForm", "aspectKind"});
  Function("MapEnglishTenseToGerman", &MapEnglishTenseToGerman, {"unused", "englishForm", "aspectKind"});
  Function("MapEnglishTenseToHungarian", &MapEnglishTenseToHungarian,
           {"unused", "englishForm", "aspectKind", "secondValue"});
  Function("PolishToEnglishForm", &PolishToEnglishForm, {"value"});
  // These four take a flag after the value, while PolishToEnglishForm and the mappings towards
  // Polish and between the other languages take the value alone.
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
  // Each kind has a function of its own with the number in its name, so the caller picks the kind
  // by command name and passes just the stem.
  Function("StemCandidatesKind1", &StemCandidatesKind1, {"stem"});
  Function("StemCandidatesKind2", &StemCandidatesKind2, {"stem"});
  Function("StemCandidatesKind4", &StemCandidatesKind4, {"stem"});
  Function("StemCandidatesKind8", &StemCandidatesKind8, {"stem"});

  Function("RussianToPolishTranscription", &RussianToPolishTranscription, {"word", "wordClass"});

  Function("WordClassName", &WordClassName, {"wordClass", "language"});
  Function("WordClassAbbreviation", &WordClassAbbreviation, {"wordClass", "displayLanguage"});
  Function("EntryCodeAbbreviation", &EntryCodeAbbreviation, {"code", "entryLanguage", "displayLanguage"});
  // Takes the same three arguments in the same order as EntryCodeAbbreviation, so one input can be
  // run through both.
  Function("EntryCodeAbbreviationW", &EntryCodeAbbreviationW, {"code", "entryLanguage", "displayLanguage"});
  Function("GenderNumberLabel", &GenderNumberLabel, {"code", "language", "strip"});
  Function("DerivedFormNote", &DerivedFormNote,
           {"headword", "referenceCode", "entryCode", "language", "displayLanguage", "frenchElision"});
  Function("PrepositionList", &PrepositionList, {"language"});
  Function("AgentPrepositionList", &AgentPrepositionList, {"language"});
  Function("NegationList", &NegationList, {"language"});
  Function("UnitName", &UnitName, {"unit", "language"});

  Function("FrenchElisionAllowed", &FrenchElisionAllowed, {"word"});
  Function("FrenchHIsMute", &FrenchHIsMute, {"word"});
  Function("FrenchAspiratedH", &FrenchAspiratedH, {"word", "headword"});
  // A second command name for the function registered just above. Both entries share one address,
  // so a change to FrenchAspiratedH changes the answers of both commands.
  Function("IsAspiratedH", &FrenchAspiratedH, {"word", "headword"});
  Function("ItalianNeedsLo", &ItalianNeedsLo, {"next"});
  Function("ItalianElisionBefore", &ItalianElisionBefore, {"word", "next"});
  Function("ItalianElides", &ItalianElides, {"word", "next", "language"});
  // The word to be adapted comes first and the word after it second, as in the two elision entries
  // above; ItalianNeedsLo gets just the following word.
  Function("ItalianArticleForm", &ItalianArticleForm, {"article", "next", "language"});
  Function("PolishPrepositionNeedsE", &PolishPrepositionNeedsE, {"preposition", "next"});
  Function("RussianPrepositionVowel", &RussianPrepositionVowel, {"preposition", "next", "nextLemma"});
  Function("GeneralizeSentencePair", &GeneralizeSentencePair, {"sentence", "translation"});
  Function("PhoneticDisplayText", &PhoneticDisplayText, {"transcription", "language", "variant", "wordClass"});
  Function("EnglishPhoneticDisplay", &EnglishPhoneticDisplay, {"text", "variant"});
  Function("FrenchPhoneticDisplay", &FrenchPhoneticDisplay, {"text", "skip"});
  Function("PhoneticDisplayToUnicode", &PhoneticDisplayToUnicode, {"display", "language", "variant"});
  Function("InsertBeforeStressMark", &InsertBeforeStressMark, {"text", "c"});
  Function("EnglishFormCode", &EnglishFormCode, {"formType", "formKind"});
  Function("HungarianCaseOfSuffix", &HungarianCaseOfSuffix, {"suffix"});
  // Registered through the local wrapper, not the engine function of the same name: the feature
  // set arrives as text, and the wrapper turns it into a FeatureSet before the call.
  Function("GuessPolishCodeForRussianEntry", &GuessPolishCodeForRussianEntryCall,
           {"language", "flag", "polishWord", "entryCode", "featureBits"});
}

}  // namespace
}  // namespace vrk
