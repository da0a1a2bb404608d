// Inflecting a dictionary entry: the one way the rest of the system asks for
// a Polish word form. A rendering "lemma *code" and the wanted grammatical
// features go in; the module of the facade that serves the code (or a few
// special words) gives the form; the lemma itself comes back whenever nothing
// can be produced. Also here: the forms of address, the nominative of an
// oblique personal pronoun, the decoding of the one-byte form codes of the
// inflected-forms dictionary and the declension of unknown proper names.
#pragma once

#include <string>
#include <string_view>

namespace vrk {

// One Polish form of a rendering "lemma *code". Case 1..7 (others 1); number
// 2 plural (others 1); gender 0..4 for agreement and genderClass 0..4 of a
// verb's subject (others 1); verbNumber 2 plural; verbForm the verb module's
// form number; person 1..6, 9 or 10 (larger values are divided by 10, the rest
// become 3); degree 0..2 (others 0); voice 0 active, 4 passive with
// "zostawać", other positive values with "być". pronounOption and
// adjectiveOption go to the pronoun and adjective modules (the form after a
// preposition, the adverb); resolvePronoun declines an oblique personal
// pronoun from its nominative; variant asks for the form that modifies another
// word. The result is the trimmed form, or the lemma.
void InflectPolishEntry(std::string_view entry, int caseNumber, int number, int gender, int genderClass,
                        int verbNumber, int verbForm, int person, int degree, int voice, bool pronounOption,
                        bool adjectiveOption, bool resolvePronoun, bool variant, std::string& result);

// InflectPolishEntry with the subject's gender class and number equal to the
// gender and number and every option off.
void InflectPolishEntrySimple(std::string_view entry, int caseNumber, int number, int gender, int verbForm,
                              int person, int degree, int voice, std::string& result);

// The abstract noun in -ość of an adjective, nominative singular.
void AbstractNounOfAdjective(std::string_view word, std::string_view code, std::string& result);

// The case and number of a one-byte form code of the inflected-forms
// dictionary: true for codes 1..99 and 181..250. Case starts at 0 and number
// at -1; codes 91..99 and 181..250 give those of their first slot.
bool DecodeFormCode(int code, int& caseNumber, int& number);

// The form of a form of address ("ty", "wy", "Pan", "Pani", "Panowie",
// "Panie", "Państwo"; compared exactly) in a case (others: the nominative);
// any other word unchanged.
void InflectFormOfAddress(std::string_view word, int caseNumber, std::string& result);

// A proper name the dictionary does not know, declined as a feminine name
// (kind 3) or a masculine one, in a case 1..7 (others: the nominative).
void DeclineProperName(std::string_view name, int kind, int caseNumber, std::string& result);

// The nominative of an oblique personal pronoun ("mnie" - "ja", "nim" -
// "on"); any other word unchanged.
void NominativeOfPronoun(std::string_view word, std::string& result);

}  // namespace vrk
