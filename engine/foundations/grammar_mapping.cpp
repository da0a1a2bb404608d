/*
 * Converts grammatical values of one language into those of another and supplies the Polish
 * wording and word variants that go with them. MapTenseForPair is the entry for tense and form
 * numbers: it picks the function for a language pair, and each of those is a switch from one
 * numbering to the other. Voice, gender and case have pair functions of their own, with different
 * results for an unknown pair. The remaining functions name tenses, choose the agreement of a
 * Polish numeral, replace regional spellings and list the base forms a verb or noun stem may come
 * from. Nothing here keeps state; results depend on the arguments and constant tables.
 */
#include "grammar_mapping.h"

#include <cmath>
#include <cstdint>
#include <limits>

#include "case_mapping.h"
#include "engine_text.h"
#include "language_table.h"
#include "number_reading.h"
#include "string_toolkit.h"

namespace vrk {
namespace {

// Both ends count: the range 3, 4 accepts kinds 3 and 4. Kinds outside 0..4 fail every range used
// in this code.
constexpr bool IsAspectKind(int k, int lo, int hi) { return lo <= k && k <= hi; }

struct TenseNameRow {
  int Language;
  int Form;
  std::string_view Name;
};

// Searched from the top for Language and Form together, so the first row of a pair wins. Russian
// needs no rows, as TenseName looks it up as Polish.
constexpr TenseNameRow kTenseNames[] = {
#include "tense_names.inc"
};

struct GenitiveRow {
  int Form;
  std::string_view Name;
};

// Polish and Russian forms only; TenseNameGenitive builds the text for other languages from the
// plain name.
constexpr GenitiveRow kTenseNamesGenitive[] = {
#include "tense_names_genitive.inc"
};

constexpr TLiczebnikPLGlownyZbiorowy kCollectiveNumerals[] = {
#include "polish_collective_numerals.inc"
};

constexpr TSpellingPair kBritishSpellings[] = {
#include "british_spellings.inc"
};

constexpr TSpellingPair kAmericanSpellings[] = {
#include "american_spellings.inc"
};

// Matching is by whole word, so every gender and number form needs its own row.
constexpr TSpellingPair kLatinAmericanSpanish[] = {
    {"mejicano", "mexicano"},
    {"mejicana", "mexicana"},
    {"mejicanos", "mexicanos"},
    {"mejicanas", "mexicanas"},
};

// Phrases such as "bardzo dużo" are single items. These words give agreement 1 in
// PolishNumeralAgreement, whatever the number is; the two lists below give 2.
constexpr std::string_view kQuantifierWords =
    "<parę><paru><kilku><kilka><trochę><bardzo dużo><dużo><mało><za mało><bardzo mało><wiele><niewiele>"
    "<mniej><więcej><najmniej><najwięcej><tyle><zbyt wiele><zbyt dużo><ilu><ile><za dużo><dość><dosyć>"
    "<trochę więcej><jeszcze kilka>"_w;
constexpr std::string_view kCollectiveWords =
    "<dwoje><troje><czworo><pięcioro><sześcioro><siedmioro><ośmioro><dziewięcioro><dziesięcioro>"
    "<jedenaścioro><dwanaścioro><trzynaścioro><czternaścioro><piętnaścioro><szesnaścioro><siedemnaścioro>"
    "<osiemnaścioro><dziewiętnaścioro><dwadzieścioro><trzydzieścioro><czterdzieścioro><pięćdziesięcioro>"
    "<sześćdziesięcioro><siedemdziesięcioro><osiemdziesięcioro><dziewięćdziesięcioro>"_w;
constexpr std::string_view kAmountWords = "<duża ilość><pewna ilość><większość><pewna liczba>"_w;

// The candidates of a stem as a quoted comma list: "a","b".
std::string QuotedList(std::initializer_list<std::string> candidates) {
  std::string out;
  for (const std::string& c : candidates) {
    // The first candidate always leaves at least two quotes in the text, so emptiness reliably
    // marks the start, even for an empty candidate.
    if (!out.empty()) out += ',';
    out += '"';
    out += c;
    out += '"';
  }
  return out;
}

// The vowels of the stem tests: a e i o u in either case, É and é.
bool IsStemVowel(char lower) {
  // Expects a letter already in lower case. Byte is used for é because a plain char may be signed,
  // and then would never equal 0xE9.
  return lower == 'a' || lower == 'e' || lower == 'i' || lower == 'o' || lower == 'u' || Byte(lower) == 0xE9;
}

// The shared rules of kinds 1 and 4; kind 4 has its rule for a final "i".
std::string StemCandidates(std::string_view stem, bool finalIRule) {
  // Two letters are needed because the last two are read below. The letter tests ignore case, but
  // the candidates keep the case of the stem.
  if (stem.size() < 2) return {};
  const std::string s(stem);
  const char last = LowCaseChar1250(s[s.size() - 1]);
  const char before = LowCaseChar1250(s[s.size() - 2]);
  // A doubled last letter is tested first: "stopp" gives "stop","stopp","stoppe". Tested later, it
  // would fall to the last rule and lose "stop".
  if (last == before) return QuotedList({s.substr(0, s.size() - 1), s, s + "e"});
  // With the rule, "tri" gives "try","trie","tri"; without it, the "i" counts as a vowel and the
  // result is "tri","trie".
  if (finalIRule && last == 'i') return QuotedList({s.substr(0, s.size() - 1) + "y", s + "e", s});
  // With w, x and y left out, "fix" reaches the last rule and gives "fix","fixe", with the plain
  // stem in front.
  const bool lastIsConsonant = !IsStemVowel(last) && last != 'w' && last != 'x' && last != 'y';
  // One consonant after a vowel or y puts the form with "e" first: "hop" gives "hope","hop" and
  // "typ" gives "type","typ". After another consonant the order turns: "work" gives
  // "work","worke".
  if (lastIsConsonant && (IsStemVowel(before) || before == 'y')) return QuotedList({s + "e", s});
  return QuotedList({s, s + "e"});
}

}  // namespace

// Several Polish forms share one English form, so the way back is not unique. Forms 21 to 24 are
// treated like 1 to 4, and any unlisted value gives 99.
int PolishToEnglishForm(int value) {
  switch (value) {
    case 1: case 21: return 1;
    case 2: case 10: case 22: return 2;
    case 3: case 23: return 3;
    case 4: case 24: return 4;
    case 5: case 52: case 54: case 55: return 30;
    case 6: case 9: return 92;
    case 7: return 91;
    case 8: return 93;
    case 61: return 90;
    default: return 99;
  }
}

int PolishToFrenchForm(int value, bool flag) {
  switch (value) {
    case 1: case 21: return 1;
    // The flag matters for this form alone and chooses between the two French past numbers 11 and
    // 2.
    case 2: case 22: return flag ? 11 : 2;
    case 3: case 23: return 4;
    case 4: case 24: return 5;
    case 5: case 52: return 82;
    case 6: return 32;
    case 7: return 27;
    case 8: return 19;
    case 54: return 84;
    case 55: return 85;
    case 61: return 9;
    default: return 10;
  }
}

int PolishToGermanForm(int value, bool flag) {
  switch (value) {
    case 1: case 21: return 1;
    // Form 10 counts as form 2 here and for English; the French, Italian and Spanish functions
    // have no case for it and return their default.
    case 2: case 10: case 22: return flag ? 6 : 2;
    case 3: case 23: return 8;
    case 4: case 24: return 10;
    case 5: case 52: case 54: case 55: return 3;
    case 6: case 7: case 8: return 25;
    case 9: return 50;
    case 61: return 30;
    default: return 19;
  }
}

int PolishToItalianForm(int value, bool flag) {
  switch (value) {
    case 1: case 21: return 1;
    // Forms 2 and 22 differ only when the flag is set: 2 gives 11 and 22 gives 3. Without it both
    // give 2.
    case 2: return flag ? 11 : 2;
    case 22: return flag ? 3 : 2;
    case 3: case 23: return 4;
    case 4: case 24: return 5;
    case 5: case 52: case 55: return 8;
    case 6: return 10;
    case 7: return 25;
    case 8: return 20;
    case 54: return 6;
    case 61: return 24;
    default: return 9;
  }
}

int PolishToSpanishForm(int value, bool flag) {
  switch (value) {
    case 1: case 21: return 1;
    case 2: case 22: return flag ? 3 : 2;
    case 3: case 23: return 4;
    case 4: case 24: return 5;
    case 5: case 52: case 54: case 55: return 10;
    // Forms 6 and 61 merge, so a trip through Spanish changes 61: it becomes 25, and
    // SpanishToPolishForm(25) is 6.
    case 6: case 61: return 25;
    case 7: return 28;
    case 8: return 26;
    default: return 30;
  }
}

// Not the inverse of PolishToFrenchForm: Polish 5 becomes French 82, which has no case here and
// gives the default 27. French 99 is the one value that yields a form from 21 to 24.
int FrenchToPolishForm(int value) {
  switch (value) {
    case 1: case 6: case 7: case 30: return 1;
    case 2: case 3: case 11: case 12: case 13: case 16: case 17: case 23: case 24: case 31: return 2;
    case 4: case 14: case 21: return 3;
    case 5: case 15: return 4;
    case 8: case 18: return 5;
    case 9: case 19: return 61;
    case 25: case 26: return 6;
    case 27: return 7;
    case 99: return 22;
    default: return 27;
  }
}

// Keeps past forms apart that FrenchToPolishForm merges into 2: 11 gives 6, 12 gives 7, 23 gives
// 61 and 24 gives 71.
int FrenchToGermanForm(int value) {
  switch (value) {
    case 1: case 6: case 7: case 30: return 1;
    case 2: case 3: case 31: return 2;
    case 4: case 21: return 8;
    case 5: return 10;
    case 8: case 18: return 3;
    case 9: case 19: case 25: case 26: return 30;
    case 11: case 14: case 16: return 6;
    case 12: case 13: case 17: return 7;
    case 15: return 15;
    case 23: return 61;
    case 24: return 71;
    case 27: return 25;
    default: return 19;
  }
}

int GermanToPolishForm(int value) {
  switch (value) {
    case 1: case 4: return 1;
    case 2: case 6: case 7: case 11: case 16: case 21: return 2;
    case 3: return 5;
    case 5: case 10: case 12: case 15: return 4;
    case 8: case 9: case 13: case 14: return 3;
    // Polish 6, 7 and 8 all become German 25, so this returns 7 for each of them after a round
    // trip.
    case 25: return 7;
    case 30: return 61;
    case 50: return 9;
    default: return 27;
  }
}

int GermanToEnglishForm(int value) {
  switch (value) {
    case 1: case 4: return 1;
    case 2: case 6: case 16: case 21: return 2;
    case 3: return 30;
    case 5: case 10: return 4;
    case 7: return 10;
    case 8: case 9: case 13: case 14: return 3;
    case 11: return 9;
    case 12: case 15: return 12;
    // Forms 17 and 19 give 99, while a number without a case gives 98, so the two results stay
    // distinguishable.
    case 17: case 19: return 99;
    case 18: return 17;
    case 20: return 18;
    case 25: return 91;
    case 30: return 90;
    case 31: return 94;
    case 50: return 92;
    default: return 98;
  }
}

// Undoes PolishToItalianForm for 6, 7, 8 and 61, which pass through 10, 25, 20 and 24.
int ItalianToPolishForm(int value) {
  switch (value) {
    case 1: case 6: return 1;
    case 2: case 3: case 11: case 12: case 13: return 2;
    case 4: case 14: return 3;
    case 5: case 7: case 15: case 16: case 17: return 4;
    case 8: return 5;
    case 10: return 6;
    case 20: return 8;
    case 24: case 29: return 61;
    case 25: return 7;
    default: return 27;
  }
}

int ItalianToGermanForm(int value) {
  switch (value) {
    case 1: case 6: case 7: return 1;
    case 2: case 3: return 2;
    case 4: return 8;
    case 5: return 10;
    case 8: return 3;
    // Four Italian forms that Polish keeps apart as 6, 8 and 61 become one German form.
    case 10: case 20: case 24: case 29: return 30;
    case 11: case 14: case 16: return 6;
    case 12: case 13: case 17: return 7;
    case 15: return 15;
    case 25: return 25;
    default: return 19;
  }
}

int SpanishToPolishForm(int value) {
  switch (value) {
    case 1: case 6: return 1;
    case 2: case 3: case 11: case 12: case 13: case 23: case 24: return 2;
    case 4: case 14: case 21: case 22: return 3;
    case 5: case 7: case 8: case 9: case 15: case 16: case 17: case 18: case 19: return 4;
    case 10: return 5;
    case 25: return 6;
    case 26: return 8;
    case 27: case 28: case 29: return 7;
    case 32: return 61;
    default: return 27;
  }
}

int HungarianToEnglishForm(int value) {
  switch (value) {
    case 1: case 2: return 1;
    case 3: case 4: return 2;
    case 5: case 6: return 3;
    case 7: case 8: return 30;
    case 9: case 10: case 17: case 18: case 19: case 22: case 23: return 4;
    case 11: case 12: case 20: case 21: return 12;
    case 13: case 14: return 90;
    case 15: case 16: return 91;
    case 32: case 33: return 99;
    default: return 98;
  }
}

// The tense comes in as e, and k refines tenses 1 to 4 only: tense 1 gives 1 for kinds 0 to 2 and
// 2 for kinds 3 and 4. A kind outside 0..4 gives 0 there, as does an unlisted tense.
int MapEnglishTenseToPolish(int /*unused*/, int e, int k) {
  switch (e) {
    case 1:
      return IsAspectKind(k, 0, 2) ? 1 : IsAspectKind(k, 3, 4) ? 2 : 0;
    case 2: return IsAspectKind(k, 0, 4) ? 2 : 0;
    case 3: return IsAspectKind(k, 0, 4) ? 3 : 0;
    case 4: return IsAspectKind(k, 0, 4) ? 4 : 0;
    case 6: case 24: case 25: case 26: case 27: case 28: return 4;
    case 7: return 5;
    case 8: return 2;
    case 9: case 11: case 12: return 27;
    case 21: case 30: return 61;
    case 22: return 6;
    case 23: case 31: return 7;
    case 32: case 98: case 99: return 9;
    case 33: return 6;
    case 34: return 8;
    default: return 0;
  }
}

// Kinds 3 and 4 choose another German form for tenses 1, 2 and 4: 6 instead of 1, 7 instead of 2
// and 15 instead of 10. Tense 3 gives 8 for either group.
int MapEnglishTenseToGerman(int /*unused*/, int e, int k) {
  switch (e) {
    case 1: return IsAspectKind(k, 0, 2) ? 1 : IsAspectKind(k, 3, 4) ? 6 : 0;
    case 2: return IsAspectKind(k, 0, 2) ? 2 : IsAspectKind(k, 3, 4) ? 7 : 0;
    case 3: return IsAspectKind(k, 0, 4) ? 8 : 0;
    case 4: return IsAspectKind(k, 0, 2) ? 10 : IsAspectKind(k, 3, 4) ? 15 : 0;
    case 6: case 24: case 25: case 26: case 27: case 28: return 10;
    case 7: return 3;
    case 8: return 15;
    case 9: case 11: case 12: return 19;
    case 21: case 30: case 22: return 30;
    case 23: case 31: return 25;
    case 32: case 98: case 99: return 50;
    case 33: case 34: return 30;
    default: return 0;
  }
}

// Works in two stages: the tense and kind choose a base form, then s may shift it. A result of 0
// passes both shifts unchanged, so it still means that no form was found.
int MapEnglishTenseToHungarian(int /*unused*/, int e, int k, int s) {
  int a = 0;
  switch (e) {
    case 1: a = IsAspectKind(k, 0, 2) ? 1 : IsAspectKind(k, 3, 4) ? 3 : 0; break;
    case 2: a = IsAspectKind(k, 0, 4) ? 3 : 0; break;
    case 3: a = IsAspectKind(k, 0, 4) ? 5 : 0; break;
    case 4: a = IsAspectKind(k, 0, 2) ? 9 : IsAspectKind(k, 3, 4) ? 11 : 0; break;
    case 6: case 25: case 27: case 28: a = 11; break;
    case 24: case 26: a = 9; break;
    case 7: a = 7; break;
    case 8: a = 11; break;
    case 9: case 11: case 12: a = 32; break;
    case 21: case 30: a = 13; break;
    case 22: a = 14; break;
    case 23: case 31: a = 15; break;
    case 32: case 98: case 99: a = 32; break;
    case 33: case 34: a = 13; break;
    default: a = 0; break;
  }
  // Definite conjugation: the odd forms 1..11 move to 18..28.
  if (a != 0 && (s == 4 || s == 8) && a <= 11 && a % 2 == 1) a += 17;
  // The following form: one up from each odd form 1..11 and each even form 18..28.
  if (s == 2 || s == 8) {
    if ((a >= 1 && a <= 11 && a % 2 == 1) || (a >= 18 && a <= 28 && a % 2 == 0)) ++a;
  }
  return a;
}

// A result of 0 means that the pair is not supported or, from an English source, that no form
// fits. The flag reaches only the functions from Polish to the Romance languages and German;
// aspectKind and secondValue serve English sources.
int MapTenseForPair(int source, int target, int value, int fallback, int aspectKind, int secondValue, bool flag) {
  // A value of 0 or less counts as not given, and the fallback takes its place.
  const int v = value > 0 ? value : fallback;
  switch (source) {
    case kLangPolish:
      switch (target) {
        case kLangEnglish: return PolishToEnglishForm(v);
        case kLangFrench: return PolishToFrenchForm(v, flag);
        case kLangGerman: return PolishToGermanForm(v, flag);
        case kLangItalian: return PolishToItalianForm(v, flag);
        case kLangSpanish: return PolishToSpanishForm(v, flag);
        case kLangRussian: return v;
        default: return 0;
      }
    case kLangEnglish:
      switch (target) {
        // English passes the fallback as the tense, not v: the first parameter of these functions
        // is unused, so a positive value does not override it.
        case kLangPolish: return MapEnglishTenseToPolish(value, fallback, aspectKind);
        case kLangGerman: return MapEnglishTenseToGerman(value, fallback, aspectKind);
        case kLangHungarian: return MapEnglishTenseToHungarian(value, fallback, aspectKind, secondValue);
        default: return 0;
      }
    case kLangFrench:
      if (target == kLangPolish) return FrenchToPolishForm(v);
      if (target == kLangGerman) return FrenchToGermanForm(v);
      return 0;
    case kLangGerman:
      if (target == kLangPolish) return GermanToPolishForm(v);
      if (target == kLangEnglish) return GermanToEnglishForm(v);
      return 0;
    case kLangItalian:
      if (target == kLangPolish) return ItalianToPolishForm(v);
      if (target == kLangGerman) return ItalianToGermanForm(v);
      return 0;
    case kLangSpanish:
      return target == kLangPolish ? SpanishToPolishForm(v) : 0;
    case kLangRussian:
      // Russian and Polish share their form numbers except for 79, which becomes 7. The other
      // direction returns the number unchanged.
      if (target == kLangPolish) return v == 79 ? 7 : v;
      return 0;
    case kLangHungarian:
      return target == kLangEnglish ? HungarianToEnglishForm(v) : 0;
    default:
      return 0;
  }
}

// Returns 0 when a voice or pair has no counterpart, rather than passing the voice through as
// MapGenderForPair does with a gender. The numbering differs by target: French or Italian 2 is 3
// for Polish but 2 for English and German.
int MapVerbFormValueForPair(int source, int target, int voice) {
  switch (source) {
    case kLangPolish:
      if (target == kLangEnglish || target == kLangFrench || target == kLangItalian || target == kLangSpanish)
        return voice >= 2 && voice <= 4 ? 2 : 0;
      // German keeps voice 3 apart, where the other targets of a Polish source get 2.
      if (target == kLangGerman) return voice == 2 || voice == 4 ? 2 : voice == 3 ? 3 : 0;
      return 0;
    case kLangFrench:
    case kLangItalian:
      if (target == kLangPolish) return voice == 2 ? 3 : 0;
      if (target == kLangEnglish || target == kLangGerman) return voice == 2 ? 2 : 0;
      return 0;
    case kLangGerman:
      if (target == kLangEnglish || target == kLangFrench || target == kLangItalian)
        return voice == 2 || voice == 3 ? 2 : 0;
      return 0;
    default:
      return 0;
  }
}

// Two results must be told apart: -1 means that a listed pair has no match for this gender, while
// an unlisted pair returns the gender unchanged. The listed pairs do not all invert: Polish 4
// becomes French 1, which comes back as 1.
int MapGenderForPair(int source, int target, int gender) {
  const bool romanceTarget = target == kLangFrench || target == kLangItalian || target == kLangSpanish;
  const bool romanceSource = source == kLangFrench || source == kLangItalian || source == kLangSpanish;
  if (source == kLangPolish && romanceTarget) {
    switch (gender) {
      case 0: case 1: case 2: case 4: case 5: case 6: return 1;
      case 3: return 2;
      default: return -1;
    }
  }
  if (source == kLangPolish && target == kLangRussian) {
    switch (gender) {
      case 0: case 6: return 0;
      case 3: return 3;
      case 4: return 4;
      case 1: case 2: case 5: return 1;
      default: return -1;
    }
  }
  if (source == kLangRussian && target == kLangPolish) {
    switch (gender) {
      case 0: case 6: return 0;
      case 1: case 5: return 1;
      case 2: case 3: return 3;
      case 4: return 4;
      default: return -1;
    }
  }
  // Has no -1 result: any gender other than 2 and 3, including an invalid one, becomes 1.
  if (source == kLangGerman && (target == kLangPolish || target == kLangEnglish))
    return gender == 2 ? 3 : gender == 3 ? 4 : 1;
  if (romanceSource && target == kLangPolish) {
    switch (gender) {
      // Gender 3, labelled "mf" by GenderLabel, has no single Polish gender and falls to -1.
      case 0: case 1: return 1;
      case 2: return 3;
      default: return -1;
    }
  }
  return gender;
}

int MapCaseForPair(int source, int target, int caseNumber) {
  // From English to Hungarian case 4 becomes 2, case 3 stays, and all other numbers, valid or not,
  // become 1.
  if (source == kLangEnglish && target == kLangHungarian) return caseNumber == 3 ? 3 : caseNumber == 4 ? 2 : 1;
  return caseNumber;
}

std::string TenseName(int language, int form) {
  const int table = language == kLangRussian ? kLangPolish : language;
  for (const TenseNameRow& row : kTenseNames)
    if (row.Language == table && row.Form == form) return std::string(row.Name);
  return {};
}

std::string TenseNameGenitive(int language, int form) {
  if (language == kLangPolish || language == kLangRussian) {
    for (const GenitiveRow& row : kTenseNamesGenitive)
      if (row.Form == form) return std::string(row.Name);
    // Forms 21 to 24 without a genitive row fall back to their plain name; other forms without a
    // row give an empty text.
    if (form >= 21 && form <= 24) return TenseName(language, form);
    return {};
  }
  const std::string name = TenseName(language, form);
  // An empty name is returned as it is, so that the word "czasu" never stands alone.
  return name.empty() ? name : "czasu " + name;
}

// Takes a gender number, not a code text as GenderNumberLabel does, and gives an empty label for
// languages outside the two groups below, Polish and German included.
std::string GenderLabel(int language, int gender) {
  if (language == kLangFrench || language == kLangItalian || language == kLangSpanish) {
    switch (gender) {
      case 1: return "m";
      case 2: return "f";
      case 3: return "mf";
      default: return {};
    }
  }
  if (language == kLangRussian) {
    switch (gender) {
      case 0: case 1: return "m";
      case 2: case 3: return "f";
      case 4: return "n";
      default: return {};
    }
  }
  return {};
}

int PolishNumeralAgreement(std::string_view text, double x) {
  // The integer part, where a 64-bit integer holds it (2^63 itself does not).
  constexpr double kLimit = 9223372036854775808.0;
  // Converting a double outside the 64-bit range is undefined, so such values use 0 instead. NaN
  // fails both comparisons and takes the same way.
  const bool representable = x >= -kLimit && x < kLimit;
  const std::int64_t n = representable ? static_cast<std::int64_t>(x) : 0;
  const std::int64_t t = representable ? n % 100 : 0;
  const std::int64_t u = t % 10;
  if (IsInAngleList(text, kQuantifierWords, false, false)) return 1;
  if (IsInAngleList(text, kCollectiveWords, false, false) || IsInAngleList(text, kAmountWords, false, false))
    return 2;
  // Fractions must be caught before the unit test, or 2.5 would count as 2 and give 0. The finite
  // test is for NaN, which differs from itself and would otherwise pass as a fraction.
  if (std::isfinite(x) && x != std::trunc(x)) return 3;
  // The last digit decides, except in the teens: 22 and 1002 give 0, but 12 goes on to the tests
  // below.
  if (u >= 2 && u <= 4 && !(t >= 11 && t <= 14)) return 0;
  // Whole thousands give 2 and the rest 1, so 2000 gives 2 and 2005 gives 1. A number too large
  // for n has n == 0 and counts as a whole thousand.
  if (x >= 1000) return n % 1000 == 0 ? 2 : 1;
  return x >= 5 ? 1 : 0;
}

std::span<const TLiczebnikPLGlownyZbiorowy> CollectiveNumerals() { return kCollectiveNumerals; }

// The whole text must match a record exactly, including case; an unknown numeral gives an empty
// string, which the caller can test.
std::string CardinalToOrdinal(std::string_view cardinal) {
  for (const TLiczebnikTekst& record : OrdinalWords)
    if (record.Cardinal == cardinal) return std::string(record.Ordinal);
  return {};
}

std::string CardinalToCollective(std::string_view cardinal) {
  for (const TLiczebnikPLGlownyZbiorowy& record : kCollectiveNumerals)
    if (record.Cardinal == cardinal) return std::string(record.Collective);
  return {};
}

// These three hand out views of static tables, valid for the whole run.
std::span<const TSpellingPair> BritishSpellings() { return kBritishSpellings; }
std::span<const TSpellingPair> AmericanSpellings() { return kAmericanSpellings; }
std::span<const TSpellingPair> LatinAmericanSpanish() { return kLatinAmericanSpanish; }

std::string ApplySpellingVariant(std::string_view word, int variant) {
  // Any variant other than 0 and 1 leaves the table empty, so the loop does nothing and the word
  // comes back unchanged.
  std::span<const TSpellingPair> table;
  if (variant == 0) table = kBritishSpellings;
  else if (variant == 1) table = kAmericanSpellings;
  for (const TSpellingPair& pair : table)
    if (pair.From == word) return std::string(pair.To);
  return std::string(word);
}

std::string ApplySpanishVariant(std::string_view word, std::string_view wordBefore, std::string_view sourceWord,
                                int variant) {
  if (variant != 1) return std::string(word);
  // The source word separates two sets of changes: for "wy" and "wasz" the pronoun replacements
  // below apply, for other words the spelling table does.
  if (!IsInAngleList(sourceWord, "<wy><wasz>", false, false)) {
    for (const TSpellingPair& pair : kLatinAmericanSpanish)
      if (pair.From == word) return std::string(pair.To);
    return std::string(word);
  }
  if (word == "vosotros") return "ustedes";
  if (word == "el vuestro") return "el suyo";
  // The word before decides the form: after "el" the result is "suyo", as in "el suyo", otherwise
  // the short "su" that stands before a noun.
  if (word == "vuestro") return wordBefore == "el" ? "suyo" : "su";
  if (word == "os") return "les";
  return std::string(word);
}

std::string StemCandidatesKind1(std::string_view stem) { return StemCandidates(stem, false); }

std::string StemCandidatesKind4(std::string_view stem) { return StemCandidates(stem, true); }

std::string StemCandidatesKind2(std::string_view stem) {
  // A stem that still ends in "s" gets no candidates. The length test also keeps withoutE from
  // being empty when its last letter is read below.
  if (stem.size() < 2 || LowCaseChar1250(stem.back()) == 's') return {};
  const std::string s(stem);
  if (LowCaseChar1250(s.back()) != 'e') return QuotedList({s});
  const std::string withoutE = s.substr(0, s.size() - 1);
  if (LowCaseChar1250(withoutE.back()) != 'i') return QuotedList({s, withoutE});
  // A stem in "ie" gets a third candidate: "citie" gives "citie","citi","city". With another
  // letter before the "e" there are two, as in "boxe","box", and without a final "e" the stem
  // stands alone.
  return QuotedList({s, withoutE, s.substr(0, s.size() - 2) + "y"});
}

std::string StemCandidatesKind8(std::string_view stem) {
  // Searches from the end and changes one letter, so of several é the last becomes è: "préfér"
  // gives "préfèr". A stem without é has no candidates. The bytes are those of the Western code
  // page.
  const std::size_t at = stem.rfind('\xE9');
  if (at == std::string_view::npos) return {};
  std::string s(stem);
  s[at] = '\xE8';
  return QuotedList({s});
}

}  // namespace vrk
