/*
 * Decides how a word changes before its neighbour by testing the first one or two bytes of the
 * next word and then short lists of exceptions. The functions keep no state, so calls can come in
 * any order. Within a function the order of the tests matters, because an earlier rule can claim a
 * word that a later one would also accept. For Italian, ItalianArticleForm combines ItalianNeedsLo
 * and ItalianElisionBefore into the finished article, while the Polish and Russian functions
 * report only whether a vowel is needed or which letters to add.
 */
#include "elision.h"

#include "affix_rules.h"
#include "case_mapping.h"
#include "char_set.h"
#include "engine_text.h"
#include "french_aspirated_h.h"
#include "language_table.h"
#include "string_toolkit.h"
#include "text_scanning.h"

namespace vrk {
namespace {

// French vowels, accented ones at their Windows-1252 bytes.
constexpr CharSet kFrenchVowels = CharSet("AEIOUaeiou") | CharSet{192, 194, 200, 201, 202, 203, 206, 207, 212, 217,
                                                                  219, 224, 226, 232, 233, 234, 235, 238, 239, 244,
                                                                  249, 251};
// Italian vowels, accented ones at their Windows-1252 bytes.
constexpr CharSet kItalianVowels =
    CharSet("AEIOUYaeiouy") | CharSet{192, 200, 201, 204, 210, 211, 217, 224, 232, 233, 236, 242, 243, 249};
// The front vowels before which "ci" elides.
constexpr CharSet kItalianFrontVowels = CharSet("EIei") | CharSet{200, 201, 204, 210, 232, 233, 236, 242};
// The _w suffix turns the literal into engine bytes, one per letter, so the set can be tested
// against single characters of engine text.
constexpr CharSet kPolishVowels{"AEIOUYaeiouyĄąĘęÓó"_w};
// Vowels and consonants of the Russian transcription.
constexpr CharSet kRussianVowels = CharSet("AEIOUYaeiouy") | CharSet{193, 194, 196, 201, 202, 203, 204, 205, 211,
                                                                     218, 219, 220, 221, 225, 226, 228, 233, 234,
                                                                     235, 236, 237, 243, 250, 251, 252, 253};
constexpr CharSet kRussianConsonants =
    CharSet("BCDFGHJKLMNPRSTVZbcdfghjklmnprstvz") | CharSet{138, 140, 142, 154, 156, 158, 170, 186, 200, 232};

bool StartsWithH(std::string_view word) { return !word.empty() && (word[0] == 'H' || word[0] == 'h'); }

// The first word of a text: trimmed, cut before its first blank.
std::string FirstWord(std::string_view text) {
  std::string word = Trim(text);
  if (auto blank = word.find(' '); blank != std::string::npos) word.resize(blank);
  return word;
}

}  // namespace

bool FrenchElisionAllowed(std::string_view word) {
  if (word.empty()) return false;
  return kFrenchVowels.Contains(word[0]) || FrenchHIsMute(word);
}

// The h is tested on the text as passed, so a leading blank gives false. The list sees only the
// first word: "homme politique" is judged by "homme".
bool FrenchHIsMute(std::string_view word) { return StartsWithH(word) && !IsFrenchAspiratedHForm(FirstWord(word)); }

bool FrenchAspiratedH(std::string_view word, bool headword) {
  if (!StartsWithH(word)) return false;
  return headword ? IsFrenchAspiratedHWord(word) : IsFrenchAspiratedHForm(word);
}

// "studente" passes by s before t and "iato" by i before a vowel. "sale" and "isola" fail, the
// latter because s is no vowel, which leaves it to elision.
bool ItalianNeedsLo(std::string_view next) {
  if (StartsWithAnyOf(next, "z,x,gn,ps", false)) return true;
  if (next.size() < 2) return false;
  if ((next[0] == 'S' || next[0] == 's') && CharSet("bcdglmnprtv").Contains(next[1])) return true;
  return CharSet("IJYijy").Contains(next[0]) && kItalianVowels.Contains(next[1]);
}

// An h counts as elidable for other words but not for "ci", whose set holds only front vowels.
bool ItalianElisionBefore(std::string_view word, std::string_view next) {
  if (next.empty()) return false;
  if (LowerCase1250(word) == "ci") return kItalianFrontVowels.Contains(next[0]);
  return kItalianVowels.Contains(next[0]) || next[0] == 'H' || next[0] == 'h';
}

bool ItalianElides(std::string_view word, std::string_view next, int language) {
  return language == kLangItalian && ItalianElisionBefore(word, next);
}

std::string ItalianArticleForm(std::string_view article, std::string_view next, int language) {
  if (language != kLangItalian) return std::string(article);
  // The long form is tested first because "iato" also begins with a vowel: "il" must become "lo"
  // there, not "l'". An article without a long form, such as "la" before "zia", falls through
  // unchanged. Articles are compared in lower case only.
  if (ItalianNeedsLo(next)) {
    if (article == "il") return "lo";
    if (article == "i") return "gli";
    if (article == "un") return "uno";
  } else if (ItalianElisionBefore(article, next)) {
    if (article == "il" || article == "la") return "l'";
    if (article == "i") return "gli";
    if (article == "una") return "un'";
  }
  return std::string(article);
}

bool PolishPrepositionNeedsE(std::string_view preposition, std::string_view next) {
  std::string p = Trim(preposition);
  // Only the last word of a compound preposition counts, so "razem z" is treated as "z".
  if (auto blank = p.rfind(' '); blank != std::string::npos) p.erase(0, blank + 1);
  const std::string n = LowerCase1250(next);
  // For prepositions other than "w" and "z" these two pronouns are the only case that takes the
  // vowel.
  if (IsInAngleList(p, "<przez><bez><z><w><od><przed><nad><pod>", true, false) &&
      IsInAngleList(n, "<mnie><mną>"_w, true, false))
    return true;
  if (p == "w") {
    // "wtorek" qualifies because t follows the w, "woda" doesn't. The length is checked on next
    // but n is indexed, so LowerCase1250 has to keep the length.
    if (next.size() > 1 && (n[0] == 'f' || n[0] == 'w') && !kPolishVowels.Contains(n[1])) return true;
    return StartsWithAnyOf(n, "wzgl,wsch", true) || n == "lwowie";
  }
  if (p == "z") {
    // k is the length of the opening sibilant plus one, so n[k - 1] is the letter after it; 1
    // means no sibilant. "szkoły" gives k = 3 and finds k, so the vowel is needed; "szafy" finds
    // a. "sz" must be tested before the single letters, or its z would pass for the following
    // consonant.
    std::size_t k = 1;
    if (StartsWith(n, "sz", true)) {
      k = 3;
    } else if (!n.empty() && CharSet("szśźż"_w).Contains(n[0])) {
      k = 2;
    }
    if (k >= 2 && n.size() >= k && !kPolishVowels.Contains(n[k - 1])) return true;
    return StartsWithAnyOf(n, "wzgl,wsch", true) ||
           IsInAngleList(n, "<wszech><wspólnego><wspólnym><wspólnoty><wspólnotą>"_w, false, false);
  }
  return false;
}

std::string RussianPrepositionVowel(std::string_view preposition, std::string_view next,
                                    std::string_view nextLemma) {
  auto in = [](std::string_view word, std::string_view list) { return IsInAngleList(word, list, true, false); };
  // The first letter is one of `first` and a consonant follows it.
  auto beginsWithBefore = [&](std::string_view first) {
    return next.size() >= 2 && CharSet(first).Contains(next[0]) && kRussianConsonants.Contains(next[1]);
  };
  // The result is what gets appended to the preposition, so "o" with "bo" reads "obo". The
  // prepositions "o" and "k" are absent here because they have their own pronoun lists below.
  if (in(preposition, "<v><nad><pod><bez><pered><s>") && in(next, "<mne><mnoj><mnoű>"_w)) return "o";
  if (in(preposition, "<o>")) {
    if (in(next, "<mne><mnoj><mnoű><čto><vsem><vsëm>"_w)) return "bo";
    if (!next.empty() && kRussianVowels.Contains(next[0])) return "b";
    return {};
  }
  // The conditional applies to the whole || expression. "vtornik" gives "o" through v before t,
  // while "vodu" gives nothing.
  if (in(preposition, "<v>")) return beginsWithBefore("FVfv") || in(next, "<rtu><sne><dvor><mnoj><mnoű>"_w) ? "o" : "";
  if (in(preposition, "<s>")) return beginsWithBefore("SZsz") || in(next, "<mnoj><mnoű>"_w) ? "o" : "";
  if (in(preposition, "<k>")) return in(next, "<mne><rtu><vsem>") ? "o" : "";
  if (in(preposition, "<bez>")) {
    if (in(nextLemma, "<vsâkij>"_w)) return "o";
    // The dictionary form alone isn't enough: the form "ves'" shares it but doesn't begin with
    // "vs", so it gets no vowel.
    if (in(nextLemma, "<ves'>") && StartsWith(next, "vs", false)) return "o";
  }
  return {};
}

}  // namespace vrk
