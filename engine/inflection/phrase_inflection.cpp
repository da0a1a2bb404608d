/*
 * Rewrites the meanings of dictionary entries to follow a derived headword, and inflects word
 * lists, meanings and measures for output. ApplyDerivationToEntry walks the subrecords and
 * meanings of an entry and changes them in place, using the being-phrase, the template table and
 * the caller's texts before and after. DescribeInflectedForm runs that pass first and then puts a
 * preferred meaning into the case and number decoded from a reference. Because the pass inserts
 * words, running it twice on one entry would insert them twice. Polish and English words get real
 * forms; for other target languages mostly codes change.
 */
#include "phrase_inflection.h"

#include <langinfo.h>
#include <locale.h>

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/dictionaries/cross_references.h"
#include "engine/dictionaries/dictionary_entry.h"
#include "engine/dictionaries/meaning_words.h"
#include "engine/dictionaries/search_options.h"
#include "engine/foundations/char_set.h"
#include "engine/foundations/engine_text.h"
#include "engine/foundations/grammar_codes.h"
#include "engine/foundations/grammar_labels.h"
#include "engine/foundations/grammar_mapping.h"
#include "engine/foundations/grammatical_categories.h"
#include "engine/foundations/language_table.h"
#include "engine/foundations/string_toolkit.h"
#include "engine/foundations/text_scanning.h"
#include "english_form_generator.h"
#include "entry_inflection.h"

namespace vrk {
namespace {

#include "homonym_lemma_lists.inc"

// Option bits of derivation read here.
namespace opt {
inline constexpr int BeingPhrase = 18;
// Plays two parts: it inserts "little" into English meanings, and it is one of the two bits that
// let DescribeInflectedForm go ahead.
inline constexpr int Little = 23;
inline constexpr int DescribeForm = 31;
}  // namespace opt

// The option bits that select a derivation template.
constexpr std::array<int, 14> kTemplateBits = {6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 19, 24};

// One row of the derivation templates: the words put in front of the
// meaning, the verb form its verbs take, the code they get (null: they keep
// theirs; "": it is cleared), the case, and whether nouns and adjectives are
// put into that case too.
struct DerivationTemplate {
  // Languages are numbered as in HomonymLemmaList: 0 is Polish, 1 English, 3 German.
  int targetLanguage;
  int bit;
  // Each entry is a word and its code in one string, split only on insertion; an empty view means
  // there is nothing to insert.
  std::array<std::string_view, 2> inserted;
  // Zero leaves the verbs as they are, and their codes with them.
  int verbForm;
  const char* newCode;
  int caseNumber;
  bool nounsToCase;
};

// The rows in the order they are tried.
const DerivationTemplate kDerivationTemplates[] = {
    {0, 8, {}, 9, "*3", 1, false},
    {0, 24, {}, 61, "*05", 1, false},
    {0, 17, {}, 73, "*6", 1, false},
    {0, 15, {}, 61, "*588", 1, false},
    {0, 16, {}, 7, "*588", 1, false},
    {0, 6, {"możliwy *5"_w, "do *75"}, 9, "", 2, false},
    {0, 9, {"bycie *3"}, 7, "", 5, true},
    {0, 19, {"mający *588"_w, "cechę"_w}, 9, "", 2, true},
    {0, 11, {"w *75", "sposób"_w}, 61, "", 1, false},
    {0, 12, {"w *75", "sposób"_w}, 7, "", 1, false},
    {0, 13, {"pozbawiać *8"}, 9, "", 2, false},
    {0, 14, {"dotyczący *588"_w}, 9, "", 2, true},
    {0, 7, {"do *75"}, 9, "", 2, true},
    {0, 10, {"o *75", "charakterze"}, 9, "", 2, true},
    {1, 8, {}, 92, "*1", 1, false},
    {1, 24, {}, 94, "*1", 1, false},
    {1, 6, {"able *4", "to *51"}, 0, nullptr, 1, false},
    {3, 8, {}, 50, "*3", 1, false},
};

// The word class of a meaning word's code in a language (13 without code).
int WordClassOf(const TTransSlownikZnaczenie& meaning, int i, int language) {
  return WordClassOfEntryCode(meaning.GetWordCodeNumber(i), static_cast<std::uint8_t>(language), true, false,
                              meaning.GetWord(i));
}

// Slots of a meaning can be empty, so the first real word need not be at index 0. Callers must
// handle -1, returned when there is no filled slot.
int FirstNonEmptyWord(const TTransSlownikZnaczenie& meaning) {
  for (int i = 0; i < meaning.WordCount(); ++i)
    if (!meaning.GetWord(i).empty()) return i;
  return -1;
}

int LastNonEmptyWord(const TTransSlownikZnaczenie& meaning) {
  for (int i = meaning.WordCount() - 1; i >= 0; --i)
    if (!meaning.GetWord(i).empty()) return i;
  return -1;
}

// Puts the nouns and adjectives of a meaning from a word on into a case and
// clears their codes.
void InflectNounsOfMeaning(TTransSlownikZnaczenie& meaning, int targetLanguage, int caseNumber, int from) {
  // Languages other than 0, 3 and 6, and a case of zero or less, make the call do nothing.
  // ApplyTextTemplates counts on this when a case number cannot be read.
  if ((targetLanguage != 0 && targetLanguage != 3 && targetLanguage != 6) || caseNumber <= 0) return;
  for (int i = from < 0 ? 0 : from; i < meaning.WordCount(); ++i) {
    if (meaning.GetWord(i).empty()) continue;
    const int cls = WordClassOf(meaning, i, targetLanguage);
    if (cls != word_class::Noun && cls != word_class::Adjective) continue;
    if (targetLanguage == 0) {
      // The number comes from the word's own code, so a plural noun stays plural in the new case.
      // Only Polish words change their spelling; for German and Russian just the code is cleared.
      const int number = NumberOfEntryCode(meaning.GetWordCodeNumber(i), 0, false);
      std::string form;
      InflectPolishEntry(meaning.GetWordWithCode(i), caseNumber, number, -1, -1, 0, 0, 0, 0, 0, false, false, false,
                         false, form);
      meaning.SetWord(i, form);
    }
    meaning.SetWordCode(i, "");
  }
}

// The being-phrase: "bycie" and the rest in the instrumental, or the noun in
// -ość of a lone adjective.
void MakeBeingPhrase(TTransSlownikZnaczenie& meaning, int number, int gender) {
  const int first = FirstNonEmptyWord(meaning);
  if (first < 0) return;
  // True when the only filled word sits in the last slot. Such a meaning never gets "bycie": an
  // adjective coded "*5" in -y or -i is replaced by its noun, and any other lone word stays as it
  // is.
  if (first == meaning.WordCount() - 1) {
    const std::string word = meaning.GetWord(first);
    if (meaning.GetWordCode(first) == "*5" && (word.ends_with('y') || word.ends_with('i'))) {
      std::string noun;
      AbstractNounOfAdjective(word, "5", noun);
      meaning.SetWord(first, noun);
      meaning.SetWordCode(first, "*2");
    }
    return;
  }
  // The insertion moves the old words up by one, so the loop starts at first + 1 and leaves
  // "bycie" itself uninflected.
  meaning.InsertWord(first, "bycie", "*3");
  for (int i = first + 1; i < meaning.WordCount(); ++i) {
    std::string form;
    // Case 5 is the instrumental. Number and gender come from the caller and are the same for each
    // word, which keeps an adjective and its noun in agreement.
    InflectPolishEntry(meaning.GetWordWithCode(i), 5, number, gender, -1, 0, 7, 0, 0, 0, false, false, false, false,
                       form);
    meaning.SetWord(i, form);
    meaning.SetWordCode(i, "");
  }
}

// The derivation template of the option bits for the target language.
void ApplyDerivationTemplate(TTransSlownikZnaczenie& meaning, int targetLanguage, const OptionSet& options) {
  const DerivationTemplate* row = nullptr;
  // The first row that fits both language and bit wins, so with bits 6 and 8 set for Polish the
  // row of bit 8 is used.
  for (const DerivationTemplate& t : kDerivationTemplates) {
    if (t.targetLanguage == targetLanguage && options.Has(t.bit)) {
      row = &t;
      break;
    }
  }
  // Without a row the verb form is 0. The branches below read row only after testing it or finding
  // verbForm above zero, which implies a row.
  const int verbForm = row ? row->verbForm : 0;
  const int caseNumber = row ? row->caseNumber : 1;
  constexpr int kNumber = 1;
  constexpr int kGender = 1;
  if (targetLanguage == 0) {
    if (verbForm > 0) {
      for (int i = 0; i < meaning.WordCount(); ++i) {
        if (WordClassOf(meaning, i, 0) != word_class::Verb) continue;
        std::string form;
        // The row's case is passed along with the verb form, so the verb can agree with the
        // inserted words. With bit 6 it is put into case 2 after "możliwy do".
        InflectPolishEntrySimple(meaning.GetWordWithCode(i), caseNumber, kNumber, kGender, verbForm, 3, 0, 0, form);
        meaning.SetWord(i, form);
        if (row->newCode) meaning.SetWordCode(i, row->newCode);
      }
    }
    // Word classes are read again from the codes, so this comes after the verbs have received
    // their new ones.
    if (row && row->nounsToCase) InflectNounsOfMeaning(meaning, targetLanguage, caseNumber, 0);
  } else if (targetLanguage == 1) {
    int first = FirstNonEmptyWord(meaning);
    if (first >= 0 && meaning.GetWord(first) == "to") {
      // The infinitive marker goes even when the row changes no verb. With bit 6 "to read" becomes
      // "read", and the inserted words then give "able to read" without a second "to". The index
      // is looked up again because the words have shifted.
      meaning.DeleteWord(first);
      first = FirstNonEmptyWord(meaning);
    }
    if (verbForm > 0 && first >= 0) {
      // Only the first word takes the form, so in a verb followed by a particle the particle stays
      // unchanged.
      meaning.SetWord(first, InflectEnglishWord(meaning.GetWordWithCode(first), word_class::Verb, 1, -1, 0, verbForm, 1));
      if (row->newCode) meaning.SetWordCode(first, row->newCode);
    }
  } else if (targetLanguage == 3 && verbForm > 0) {
    // German verbs keep their spelling here; only the code changes.
    for (int i = 0; i < meaning.WordCount(); ++i)
      if (WordClassOf(meaning, i, 3) == word_class::Verb) meaning.SetWordCode(i, "*3");
  }
  if (!row) return;
  // Counting up from 0 keeps the inserted words in table order: "możliwy" lands at 0, "do" at 1,
  // and the meaning follows.
  int at = 0;
  for (std::string_view inserted : row->inserted) {
    if (inserted.empty()) continue;
    std::string word, code;
    SplitAtAsterisk(inserted, word, code, false);
    meaning.InsertWord(at++, word, code);
  }
}

// Cuts a template at its blanks: each piece keeps the blank that follows it
// (trailing) or the one before it (leading).
std::vector<std::string> TemplatePieces(std::string_view text, bool leadingBlank) {
  // "a bc" is cut into "a " and "bc" with trailing blanks, and into "a" and " bc" with leading
  // ones. The blank that stays on a piece later tells ApplyTextTemplates whether it is a separate
  // word or is glued on.
  std::vector<std::string> pieces;
  std::size_t from = 0;
  while (from < text.size()) {
    // In leading mode the search skips the piece's own first character. Otherwise it would find
    // the same blank again, cut an empty piece and never advance.
    std::size_t blank = text.find(' ', leadingBlank ? from + 1 : from);
    std::size_t end = blank == std::string_view::npos ? text.size() : leadingBlank ? blank : blank + 1;
    pieces.emplace_back(text.substr(from, end - from));
    from = end;
  }
  return pieces;
}

// The text to put before and the text to put after the derived word.
void ApplyTextTemplates(TTransSlownikZnaczenie& meaning, int targetLanguage, std::string_view before,
                        std::string_view after) {
  // This index follows the first word of the original meaning: each insertion raises it, so later
  // pieces land between the inserted words and the meaning. With no filled word it falls back to
  // 0.
  int i = FirstNonEmptyWord(meaning);
  if (i < 0) i = 0;
  const std::vector<std::string> beforePieces = TemplatePieces(before, false);
  for (std::size_t p = 0; p < beforePieces.size(); ++p) {
    const std::string& piece = beforePieces[p];
    // "$" and a number put the nouns and adjectives into that case, from the current word on. In
    // "do *75 $2 " the word "do" is inserted with its code, the index moves to 1, and only the
    // original words go into case 2.
    if (piece.starts_with('$')) {
      std::string digits = RemoveSetChars(piece, CharSet(" $"));
      int n = 0;
      const auto [end, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), n);
      // The digits must be used up completely; otherwise the case becomes 0, which changes
      // nothing.
      if (ec != std::errc() || end != digits.data() + digits.size()) n = 0;
      InflectNounsOfMeaning(meaning, targetLanguage, n, i);
    } else if (piece.ends_with(' ')) {
      std::string code;
      // A piece starting with "*" is the code of the word before it, and advancing p keeps it from
      // being inserted as a word.
      if (p + 1 < beforePieces.size() && beforePieces[p + 1].starts_with('*')) code = Trim(beforePieces[++p]);
      meaning.InsertWord(i++, Trim(piece), code);
    } else {
      // Only the last piece can lack a blank; it is a prefix, so "nie" before "miły" gives
      // "niemiły".
      meaning.SetWord(i, piece + meaning.GetWord(i));
    }
  }
  // Looked up anew, since the insertions above moved the words. If nothing is filled there is no
  // word to attach the text to.
  i = LastNonEmptyWord(meaning);
  if (i < 0) return;
  const std::vector<std::string> afterPieces = TemplatePieces(after, true);
  for (std::size_t p = 0; p < afterPieces.size(); ++p) {
    const std::string& piece = afterPieces[p];
    // Optional, because a template without a code must leave the word's present code alone.
    std::optional<std::string> code;
    if (p + 1 < afterPieces.size() && afterPieces[p + 1].starts_with(" *")) code = Trim(afterPieces[++p]);
    if (piece.starts_with(' ')) {
      meaning.InsertWord(++i, Trim(piece), "");
    } else {
      // Without a leading blank the piece is a suffix: "er *1" turns "read" into "reader", and the
      // code is then set on that same word.
      meaning.SetWord(i, meaning.GetWord(i) + piece);
    }
    if (code) meaning.SetWordCode(i, *code);
  }
}

// The decimal and thousands separators of the user's locale as engine text;
// "." and "," when the locale has no grouping (the C locale).
struct NumberSeparators {
  std::string decimal = ".";
  std::string thousands = ",";
};

NumberSeparators UserNumberSeparators() {
  NumberSeparators s;
  // The empty name selects the locale from the environment without changing the locale of the
  // process. If it cannot be created, the defaults above are returned.
  locale_t locale = newlocale(LC_NUMERIC_MASK, "", static_cast<locale_t>(nullptr));
  if (!locale) return s;
  auto engine = [](const char* utf8) -> std::string {
    if (!utf8 || !*utf8) return "";
    if (auto text = Utf8ToEngineStrict(utf8)) return *text;
    return "\xA0";  // a space the code page lacks: the no-break space
  };
  // Both strings are copied before freelocale, since the pointers may refer to data owned by the
  // locale.
  const std::string decimal = engine(nl_langinfo_l(RADIXCHAR, locale));
  const std::string thousands = engine(nl_langinfo_l(THOUSEP, locale));
  freelocale(locale);
  if (!decimal.empty()) s.decimal = decimal;
  // When the locale names no grouping character, one is chosen that differs from the decimal
  // separator: a decimal comma gets a point for the thousands.
  if (!thousands.empty()) s.thousands = thousands;
  else s.thousands = s.decimal == "," ? "." : ",";
  return s;
}

}  // namespace

// Rounds to nine significant digits first and to the wanted decimals afterwards, which hides
// binary noise in computed values. With "," for thousands, 1234567.891 at two decimals passes
// through 1.23456789e+06 and comes out as "1,234,567.89".
std::string FormatNumber(double value, int decimals) {
  decimals = std::clamp(decimals, 0, 18);
  char buffer[64];
  std::snprintf(buffer, sizeof buffer, "%.8e", value);
  const double rounded = std::strtod(buffer, nullptr);
  std::snprintf(buffer, sizeof buffer, "%.*f", decimals, rounded);
  std::string plain(buffer);
  const NumberSeparators separators = UserNumberSeparators();
  std::string sign;
  // The sign is taken off so that only digits are counted when grouping.
  if (!plain.empty() && plain.front() == '-') {
    sign = "-";
    plain.erase(0, 1);
  }
  const std::size_t point = plain.find('.');
  const std::string whole = plain.substr(0, point);
  std::string grouped;
  for (std::size_t k = 0; k < whole.size(); ++k) {
    // A separator goes in wherever the digits still to come are a multiple of three. In "1234567"
    // that happens before k = 1 and k = 4; k = 0 is excluded so that "123" gets none in front.
    if (k > 0 && (whole.size() - k) % 3 == 0) grouped += separators.thousands;
    grouped += whole[k];
  }
  // With zero decimals there is no point, and whole already holds the entire number.
  if (point == std::string::npos) return sign + grouped;
  return sign + grouped + separators.decimal + plain.substr(point + 1);
}

// A language without a list yields an empty view, which NormalizePronounPhrase tests before
// searching it.
std::string_view HomonymLemmaList(int language) {
  switch (language) {
    case 0: return kHomonymLemmasPolish;
    case 1: return kHomonymLemmasEnglish;
    case 2: return kHomonymLemmasFrench;
    case 3: return kHomonymLemmasGerman;
    case 5: return kHomonymLemmasSpanish;
    case 6: return kHomonymLemmasRussian;
    default: return {};
  }
}

// Tries its cases in order and otherwise returns the text unchanged. The text must not be a view
// into result, since result is overwritten before the text is read again.
void NormalizePronounPhrase(std::string_view text, int language, std::string& result) {
  result = std::string(text);
  if (IsInAngleList(text, "<jaki0S><jaki4S><o1G>", false, false)) {
    // Drops the two-character tag at the end, so "jaki0S" becomes "jaki" and "o1G" becomes "o".
    result = std::string(text.substr(0, text.size() - 2));
  } else if (text == "tensam") {
    result = "ten sam";
  } else if (const std::string_view list = HomonymLemmaList(language);
             !list.empty() && IsInAngleList(text, list, false, false)) {
    result.clear();
    std::size_t from = 0;
    // The test includes text.size() so that a trailing blank is followed by one last empty word
    // and the loop ends normally. Blanks are copied one for one, so double ones survive.
    while (from <= text.size()) {
      const std::size_t blank = text.find(' ', from);
      const std::string_view word =
          text.substr(from, blank == std::string_view::npos ? std::string_view::npos : blank - from);
      result += word.empty() ? std::string() : DropTrailingDigits(word);
      if (blank == std::string_view::npos) break;
      result += ' ';
      from = blank + 1;
    }
  }
}

void InflectWordList(const TCustomSlownikZnaczenieSTL& words, const InflectionFeatures& f, int language,
                     std::string& result) {
  // Polish words are inflected one by one with the same features, while an English text goes to
  // the generator whole. For any other language the result stays empty, and callers have to expect
  // that.
  result.clear();
  if (language == 0) {
    for (const std::string& item : words.Items) {
      std::string form;
      InflectPolishEntry(item, f.Case, f.Number, f.Gender, f.GenderClass, f.VerbNumber, f.VerbForm, f.Person, 0,
                         f.Voice, false, false, false, false, form);
      result += form + " ";
    }
  } else if (language == kLangEnglish) {
    result = InflectEnglishEntry(words.GetText(), f.EnglishWordClass, f.Number, f.Gender, f.Gender, f.Person,
                                 f.VerbForm, f.Case, 0, FeatureSet{}, OptionSet{}, 0);
  }
  result = Trim(result);
}

void InflectMeaning(const TTransSlownikZnaczenie& meaning, const InflectionFeatures& features, int language,
                    std::string& result) {
  // Works on a separate list built from the text with its codes, so the meaning itself stays
  // unchanged while its words still carry what the inflection needs.
  TCustomSlownikZnaczenieSTL words("*");
  words.SetText(meaning.GetTextWithCodes());
  InflectWordList(words, features, language, result);
}

// The features must already suit the value, because the number given here does not influence the
// form of the unit name.
void FormatMeasure(int unitKind, const InflectionFeatures& features, int language, double value,
                   std::string& result) {
  TCustomSlownikZnaczenieSTL words("*");
  words.SetText(UnitName(unitKind, language));
  std::string name;
  InflectWordList(words, features, language, name);
  result = FormatNumber(value, 2);
  // Without a name, as for languages InflectWordList does not handle, only the number is returned,
  // with no blank after it.
  if (!name.empty()) result += " " + name;
}

// Outputs are cleared first, so a false result leaves them empty. It goes on only for a Polish
// source, a form code that can be decoded, and one of the two option bits. The entry is modified
// on the way, and false can still be returned after that.
bool DescribeInflectedForm(int language, int targetLanguage, const TOdwolanie& reference, TTransSlownikSlowo& entry,
                           const TZnajdzOpcje& options, std::string& translation, std::string& singularPersons,
                           std::string& pluralPersons, std::string& tenseName, std::string& description) {
  translation.clear();
  singularPersons.clear();
  pluralPersons.clear();
  tenseName.clear();
  description.clear();
  if (language != 0) return false;
  int caseNumber = 0;
  int number = -1;
  const bool decoded = DecodeFormCode(reference.FormCode, caseNumber, number);
  if (!decoded || !(options.Options.Has(opt::Little) || options.Options.Has(opt::DescribeForm))) return false;
  const auto bytes = options.Options.Bytes();
  // Joins the first four option bytes with the lowest first, so option bit n becomes bit n of the
  // word: bit 23 is the top bit of byte 2. The class of the form code is then added to this mask
  // of accepted classes.
  const std::uint32_t firstWord = static_cast<std::uint32_t>(bytes[0]) | static_cast<std::uint32_t>(bytes[1]) << 8 |
                                  static_cast<std::uint32_t>(bytes[2]) << 16 |
                                  static_cast<std::uint32_t>(bytes[3]) << 24;
  const std::uint32_t classes = FeatureMaskWithBit(firstWord, WordClassOfCode(reference.FormCode, 0));

  // Comes before any meaning is read, so the translation is built from the derived words.
  ApplyDerivationToEntry(language, targetLanguage, entry, options);
  bool result = false;
  for (const auto& subrecord : entry.Subrecords.Items) {
    const int cls = WordClassOfEntryCode(subrecord->Code, static_cast<std::uint8_t>(language), true, true,
                                         entry.Headword);
    // The range test has to come first, because shifting a 32-bit value by 32 or more is
    // undefined.
    if (cls >= 32 || ((classes >> cls) & 1U) == 0 || subrecord->Meanings.Count() == 0) continue;
    const TTransSlownikZnaczenie* meaning =
        subrecord->Meanings.GetItem(subrecord->Meanings.IndexOfPreferred(false, false));
    if (meaning && targetLanguage == 0) {
      const int gender = MapGenderForPair(language, targetLanguage, -1);
      const int verbForm = MapTenseForPair(language, targetLanguage, 0, 0, 0, 0, false);
      for (int i = 0; i < meaning->WordCount(); ++i) {
        std::string form;
        // Each word gets the decoded case and number, so adjectives and nouns of the meaning
        // change together.
        InflectPolishEntry(meaning->GetWordWithCode(i), caseNumber, number, gender, 0, 0, verbForm, 0, 0, 0, false,
                           false, false, false, form);
        translation = Trim(translation + " " + form);
      }
    }
    result = !translation.empty();
    // The first subrecord of an accepted class decides; if it yields no text, later ones are not
    // tried.
    break;
  }
  if (result) tenseName = TenseNameGenitive(language, 0);
  return result;
}

void TranslateInflectedForm(int language, int targetLanguage, const TOdwolanie& reference, TTransSlownikSlowo& entry,
                            const TZnajdzOpcje& options, std::string& result) {
  std::string translation, singularPersons, pluralPersons, tenseName, description;
  // The remaining outputs are dropped, and failure shows as an empty string. The entry can be
  // rewritten here as well.
  result = DescribeInflectedForm(language, targetLanguage, reference, entry, options, translation, singularPersons,
                                 pluralPersons, tenseName, description)
               ? translation
               : "";
}

void ApplyDerivationToEntry([[maybe_unused]] int language, int targetLanguage, TTransSlownikSlowo& entry,
                            const TZnajdzOpcje& options) {
  if (!DerivationRewritesEntries(options)) return;
  const OptionSet& bits = options.Options;
  // The template step is gated because it deletes a leading English "to" even when no row matches.
  // With only a text to add, "to" therefore stays in place.
  bool templateBit = false;
  for (int bit : kTemplateBits)
    if (bits.Has(bit)) templateBit = true;
  for (const auto& subrecord : entry.Subrecords.Items) {
    for (const auto& meaningPtr : subrecord->Meanings.Items) {
      TTransSlownikZnaczenie& meaning = *meaningPtr;
      if (meaning.GetText().empty()) continue;
      // The gender and number of the base meaning.
      int gender = -1;
      int number = 0;
      // The first word whose code gives a gender or a number decides for the whole meaning. This
      // is read before the steps below replace the codes; if no word tells, gender stays -1 and
      // number 0.
      for (int i = 0; i < meaning.WordCount(); ++i) {
        std::uint8_t g = kNoGender, n = 0;
        NumberAndGenderOfEntryCode(meaning.GetWordCodeNumber(i), static_cast<std::uint8_t>(targetLanguage), false, g,
                                   n);
        if (g != kNoGender || n > 0) {
          gender = g == kNoGender ? -1 : g;
          number = n;
          break;
        }
      }
      if (bits.Has(opt::BeingPhrase) && targetLanguage == 0) MakeBeingPhrase(meaning, number, gender);
      if (bits.Has(opt::Little) && targetLanguage == kLangEnglish) meaning.InsertWord(0, "little", "");
      if (templateBit) ApplyDerivationTemplate(meaning, targetLanguage, bits);
      // Runs last, so the caller's texts enclose the words inserted by the template.
      if (!options.TextBefore.empty() || !options.TextAfter.empty())
        ApplyTextTemplates(meaning, targetLanguage, options.TextBefore, options.TextAfter);
    }
  }
}

// Any option bit counts, even one without a template, so true means that the entry may change, not
// that it will.
bool DerivationRewritesEntries(const TZnajdzOpcje& options) {
  return !options.Options.Empty() || !options.TextBefore.empty() || !options.TextAfter.empty();
}

namespace {

// The word of a meaning that becomes an English adverb; -1 when none.
int EnglishAdverbWord(const TTransSlownikZnaczenie& meaning) {
  // Only a single-word meaning qualifies, because just one word is turned into the adverb. The
  // index is looked up since empty slots may come before it.
  if (!meaning.Features.Has(feature::Adverbium) || !HasTokenCount(meaning.GetText(), 1, CharSet(" "))) return -1;
  return FirstNonEmptyWord(meaning);
}

}  // namespace

// Replaces the words in place and leaves the Adverbium feature set, so a second run would treat
// the adverb as a base word again.
void MakeEnglishAdverbMeanings(int sourceFlag, int targetLanguage, TTransSlownikSlowo& entry) {
  if (sourceFlag != 0 || targetLanguage != kLangEnglish) return;
  for (const auto& subrecord : entry.Subrecords.Items) {
    for (const auto& meaning : subrecord->Meanings.Items) {
      const int first = EnglishAdverbWord(*meaning);
      if (first >= 0) meaning->SetWord(first, EnglishAdverbOf(meaning->GetWord(first)));
    }
  }
}

// Uses the same word test as MakeEnglishAdverbMeanings without touching the entry, so false means
// that call would change nothing.
bool HasEnglishAdverbMeanings(int sourceFlag, int targetLanguage, const TTransSlownikSlowo& entry) {
  if (sourceFlag != 0 || targetLanguage != kLangEnglish) return false;
  for (const auto& subrecord : entry.Subrecords.Items)
    for (const auto& meaning : subrecord->Meanings.Items)
      if (EnglishAdverbWord(*meaning) >= 0) return true;
  return false;
}

}  // namespace vrk
