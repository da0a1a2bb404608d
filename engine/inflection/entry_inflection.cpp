/*
 * Takes a rendering "lemma *code" apart, brings the wanted features into range and hands the lemma
 * to the facade call that suits its code. A few pronouns and determiners are caught by word before
 * the code decides, so the order of those tests matters. Small fixed tables serve the forms of
 * address and the nominatives of oblique pronouns without the facade. When the facade yields
 * nothing, the lemma itself is the answer.
 */
#include "entry_inflection.h"

#include <array>

#include "engine/foundations/engine_text.h"
#include "engine/foundations/grammar_codes.h"
#include "engine/foundations/string_toolkit.h"
#include "engine/foundations/text_scanning.h"
#include "polish_inflection_facade.h"

namespace vrk {
namespace {

// The forms of address in the seven cases.
struct AddressForms {
  // The forms stand in case order, so case n is at index n - 1.
  std::string_view word;
  std::array<std::string_view, 7> forms;
};
constexpr AddressForms kFormsOfAddress[] = {
    {"ty", {"ty", "ciebie", "tobie", "ciebie", "tobą"_w, "tobie", "ty"}},
    {"wy", {"wy", "was", "wam", "was", "wami", "was", "wy"}},
    {"Pan", {"Pan", "Pana", "Panu", "Pana", "Panem", "Panu", "Panie"}},
    {"Pani", {"Pani", "Pani", "Pani", "Panią"_w, "Panią"_w, "Pani", "Pani"}},
    {"Panowie", {"Panowie", "Panów"_w, "Panom", "Panów"_w, "Panami", "Panach", "Panowie"}},
    {"Panie", {"Panie", "Pań"_w, "Paniom", "Panie", "Paniami", "Paniach", "Panie"}},
    {"Państwo"_w, {"Państwo"_w, "Państwa"_w, "Państwu"_w, "Państwa"_w, "Państwem"_w, "Państwu"_w, "Państwo"_w}},
};

// The oblique personal pronouns and their nominatives, in the order they are
// tried.
struct ObliquePronouns {
  std::string_view forms, nominative;
};
constexpr ObliquePronouns kObliquePronouns[] = {
    {"<mnie><mi><mną>"_w, "ja"},
    {"<ciebie><tobie><cię><tobą>"_w, "ty"},
    {"<jego><jemu><nim>", "on"},
    {"<jej><ją><nią><niej>"_w, "ona"},
    {"<tego><temu><tym>", "to"},
    {"<nas><nam><nami>", "my"},
    {"<was><wam><wami>", "wy"},
    {"<ich><im><nimi><nich>", "oni"},
};

// Holds the same words as the rows of kObliquePronouns. A word added to the rows must be added
// here too, or InflectPolishEntry will not resolve it to its nominative.
constexpr std::string_view kObliquePronounList =
    "<mnie><mi><mną><ciebie><tobie><cię><tobą><jego><jemu><nim><jej><ją><nią><niej><tego><temu><tym><nas><nam>"
    "<nami><was><wam><wami><ich><im><nimi><nich>"_w;
constexpr std::string_view kDeclinedLikeTen = "<który><wszystek><ten><tamten><jeden>"_w;

bool InList(std::string_view word, std::string_view list) { return IsInAngleList(word, list, false, false); }

// The person after its normalisation: 9 and 10 stay, larger values lose
// digits until they are below 10, and what is not 1..6 becomes 3.
int NormalisedPerson(int person) {
  // 57 becomes 5 and 100 becomes 1, since the division goes on through 10; 97 becomes 9, which
  // counts as out of range after a division and gives 3.
  if (person == 9 || person == 10) return person;
  while (person >= 10) person /= 10;
  return person >= 1 && person <= 6 ? person : 3;
}

}  // namespace

void InflectPolishEntry(std::string_view entry, int caseNumber, int number, int gender, int genderClass,
                        int verbNumber, int verbForm, int person, int degree, int voice, bool pronounOption,
                        bool adjectiveOption, bool resolvePronoun, bool variant, std::string& result) {
  // The output is emptied before entry is read, so entry must not be a view into result.
  result.clear();
  std::string word, code;
  const std::size_t star = entry.find(" *");
  if (star != std::string_view::npos) {
    word = Trim(entry.substr(0, star));
    std::string_view rest = entry.substr(star + 2);
    // A trailing mark begins with "†" or "‡".
    const std::size_t mark = rest.find_first_of("\x86\x87");
    if (mark != std::string_view::npos) rest = rest.substr(0, mark);
    code = Trim(rest);
  } else {
    // Without " *" the code stays empty, the whole inflection is skipped and the trimmed entry
    // comes back as it is.
    word = Trim(entry);
  }

  TOdmianaPolski& polish = PolishInflection();
  if (!code.empty()) {
    // Out-of-range values are replaced rather than refused, so the calls below see a case of 1..7
    // and a number of 1 or 2. Gender and genderClass may also be 0.
    caseNumber = caseNumber >= 1 && caseNumber <= 7 ? caseNumber : 1;
    number = number == 2 ? 2 : 1;
    gender = gender >= 0 && gender <= 4 ? gender : 1;
    genderClass = genderClass >= 0 && genderClass <= 4 ? genderClass : 1;
    verbNumber = verbNumber == 2 ? 2 : 1;
    person = NormalisedPerson(person);
    degree = degree >= 0 && degree <= 2 ? degree : 0;

    if (code == "52" && InList(word, "<ta>")) {
      // The feminine "ta" is declined from the lemma "ten"; the gender argument selects the form.
      polish.InflectAdjective("ten", "52", caseNumber, number, gender, degree, adjectiveOption, false, false, result);
    } else if ((code == "51" || code == "53") && InList(word, kDeclinedLikeTen)) {
      // These words are declined like adjectives, so their own code 51 or 53 is replaced by "52".
      // The test must precede the general branches for 51 and 53 below, which would send them to
      // the pronoun or numeral call.
      polish.InflectAdjective(word, "52", caseNumber, number, gender, degree, adjectiveOption, false, false, result);
    } else if (code == "51" && word == "jej" && caseNumber > 1) {
      // In the oblique cases "jej" is declined from "ona" even when resolvePronoun is off. In case
      // 1 it falls through to the general pronoun branch and keeps its own lemma.
      polish.InflectPronoun("ona", "51", caseNumber, pronounOption, result);
    } else if (resolvePronoun && caseNumber > 1 && code == "51" && InList(word, kObliquePronounList)) {
      // With resolvePronoun, "nami" is first turned into "my" and that is declined in the wanted
      // case.
      std::string nominative;
      NominativeOfPronoun(word, nominative);
      polish.InflectPronoun(nominative, "51", caseNumber, pronounOption, result);
    } else if (code == "51") {
      polish.InflectPronoun(word, code, caseNumber, pronounOption, result);
    } else if (code == "53") {
      polish.InflectNumeral(word, code, caseNumber, number, gender, variant, result);
    } else if (code == "6" && degree > 0) {
      // A code "6" lemma has only its adverb: compare that.
      polish.InflectAdjective(word, "6", caseNumber, number, gender, degree, true, false, false, result);
    } else {
      // A class without a branch here leaves result empty, and the lemma is returned below.
      switch (WordClassOfEntryCode(code, 0, true, false, word)) {
        case word_class::Noun:
          polish.InflectNoun(word, code, caseNumber, number, variant, gender, result);
          break;
        case word_class::Verb:
          // A verb is given both pairs: gender and number, and genderClass and verbNumber.
          polish.InflectVerb(word, code, gender, genderClass, number, verbNumber, verbForm, person, caseNumber, voice,
                             0, variant ? 1 : 0, result);
          break;
        case word_class::Adjective:
        case word_class::Determiner:
          polish.InflectAdjective(word, code, caseNumber, number, gender, degree, adjectiveOption, false, variant,
                                  result);
          break;
        default: break;
      }
    }
  }
  result = Trim(result);
  // An empty or blank form is replaced by the lemma without its code.
  if (result.empty()) result = word;
}

void InflectPolishEntrySimple(std::string_view entry, int caseNumber, int number, int gender, int verbForm,
                              int person, int degree, int voice, std::string& result) {
  InflectPolishEntry(entry, caseNumber, number, gender, gender, number, verbForm, person, degree, voice, false, false,
                     false, false, result);
}

void AbstractNounOfAdjective(std::string_view word, std::string_view code, std::string& result) {
  // Asks for case 1, singular, gender 1 and degree 0. The true argument selects the abstract noun;
  // the other adjective calls here pass false in that place.
  PolishInflection().InflectAdjective(word, code, 1, 1, 1, 0, false, true, false, result);
}

bool DecodeFormCode(int code, int& caseNumber, int& number) {
  // Codes 1..90 are known but leave these starting values in place, so a caller must expect case 0
  // and number -1 together with a true result.
  caseNumber = 0;
  number = -1;
  const bool known = (code >= 1 && code <= 99) || (code >= 181 && code <= 250);
  if ((code >= 91 && code <= 99) || (code >= 181 && code <= 250))
    LemmaNumberAndCase(static_cast<std::uint8_t>(code), 0, kNoGender, caseNumber, number);
  return known;
}

void InflectFormOfAddress(std::string_view word, int caseNumber, std::string& result) {
  result = std::string(word);
  for (const AddressForms& row : kFormsOfAddress) {
    if (row.word != word) continue;
    // "Pan" in case 5 reads index 4 and gives "Panem"; case 0 or 8 reads index 0, the nominative.
    result = std::string(row.forms[static_cast<std::size_t>(caseNumber >= 1 && caseNumber <= 7 ? caseNumber - 1 : 0)]);
    return;
  }
}

void DeclineProperName(std::string_view name, int kind, int caseNumber, std::string& result) {
  PolishInflection().DeclineUnknownName(name, kind, caseNumber, result);
}

void NominativeOfPronoun(std::string_view word, std::string& result) {
  for (const ObliquePronouns& row : kObliquePronouns) {
    // The rows are tried from the top and the first one listing the word decides: "nimi" passes
    // seven rows and gives "oni".
    if (InList(word, row.forms)) {
      result = std::string(row.nominative);
      return;
    }
  }
  result = std::string(word);
}

}  // namespace vrk
