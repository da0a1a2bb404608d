// Token classification of the base word: quotation marks moved into the
// spacing, numbers (ordinals, German multiplicatives and decades, units,
// years, money, dates, clock times), addresses, Roman numerals and initials
// recognised with a ready rendering, and tokens split at a final dot, a
// hyphen, a slash, an ellipsis or an apostrophe. Split parts are appended to
// the word list, which classifies them in turn; the word being classified is
// the last word of its list while the list is being filled.
#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/foundations/affix_rules.h"
#include "engine/foundations/case_mapping.h"
#include "engine/foundations/case_styles.h"
#include "engine/foundations/character_tests.h"
#include "engine/foundations/engine_text.h"
#include "engine/foundations/language_table.h"
#include "engine/foundations/number_reading.h"
#include "engine/foundations/string_toolkit.h"
#include "engine/sentence/word_base.h"
#include "engine/sentence/word_list.h"

namespace vrk {
namespace {

// A plain char, so it compares directly with string elements; the codes below are unsigned because
// they are above 127 and go into sets.
constexpr char kSoftHyphen = '\xAD';
constexpr unsigned char kEuro = 128;
constexpr unsigned char kPound = 163;
constexpr unsigned char kSection = 167;

// ", „, …, “, ”.
constexpr CharSet kQuotationMarks{34, 132, 133, 147, 148};
constexpr CharSet kCurrencyMarks{'$', kEuro, kPound};
// Digits, "$", "%", ",", "-", ".", "/", ":", the euro, pound and section
// signs and the soft hyphen.
constexpr CharSet kNumericTokenChars =
    CharSet::Range('0', '9') | CharSet{'$', '%', ',', '-', '.', '/', ':', kEuro, kPound, kSection, 173};
constexpr CharSet kRomanLetters("CDILMVXcdilmvx");

// Searched for anywhere in the token and with case kept, so ".htm" also covers ".html".
constexpr std::string_view kAddressMarkers[] = {"http:", "https:", "ftp:", "mailto:", "www.", ".com",
                                                ".htm",  ".exe",   ".zip", ".pas",    ".pdf", ".rar"};

constexpr std::string_view kGermanMultiplicatives =
    "fach,fache,fachen,facher,faches,fachem,malige,maligen,maliger,maliges,maligem,mal";
constexpr std::string_view kGermanOrdinalEndings = "te,ten,ter,tes,tem";
constexpr std::string_view kGermanDecades = "<10><20><30><40><50><60><70><80><90>";
constexpr std::string_view kGermanDecadeEndings = "-er-,er-,-er,er";
constexpr std::string_view kUnitEndings = "km,m,kg,g";
constexpr std::string_view kEnglishOrdinalEndings = "st,nd,rd,th";

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// The empty text is refused explicitly because all_of would accept it.
bool AllDigits(std::string_view s) { return !s.empty() && std::all_of(s.begin(), s.end(), IsDigit); }

// The stem of a number with an ending: trailing "-" and soft hyphens removed.
std::string NumberStem(std::string_view rest) {
  std::string stem(rest);
  while (!stem.empty() && (stem.back() == '-' || stem.back() == kSoftHyphen)) stem.pop_back();
  return stem;
}

// The grammar code of a German ending by its last letters.
int GermanEndingCode(std::string_view ending) {
  // Lower-casing first makes the case of the ending irrelevant: "facher" and "FACHER" both give
  // 53, "malige" gives 51, and "fach", with none of the listed endings, gives 50.
  const std::string e = LowerCase1250(ending);
  if (e.ends_with("en")) return 52;
  if (e.ends_with("er")) return 53;
  if (e.ends_with("es")) return 54;
  if (e.ends_with("em")) return 55;
  if (e.ends_with("e")) return 51;
  return 50;
}

}  // namespace

void TCustomWypSlowo::MoveQuotationMarksToSpacing() {
  // Marks are appended one by one, so their order survives. A token made up of marks alone is used
  // up by this loop and goes wholly into the text before the word.
  while (!Text.empty() && kQuotationMarks.Contains(Text.front())) {
    BeforeText() += Text.front();
    Text.erase(0, 1);
    if (!WideText.empty()) WideText.erase(0, 1);
    ++SourceStart;
  }
  while (!Text.empty() && kQuotationMarks.Contains(Text.back())) {
    // Marks come off from the outer end inwards and each goes to the front of the spacing, which
    // keeps their order and puts them ahead of the word's own space.
    AfterText().insert(0, 1, Text.back());
    Text.pop_back();
    // The wide text may be empty, and pop_back on an empty string is undefined.
    if (!WideText.empty()) WideText.pop_back();
    --SourceEnd;
  }
}

// Treats everything from this word to the end of the list as parts of one token, so it must run
// after the parts have been appended. A part that was itself split carries its own first and last
// marks; they are cleared so that "a-b-c" ends with one first part, "a-", and one last part, "c".
void TCustomWypSlowo::MarkSplitParts() {
  for (int k = std::max(Index(), 0); k < Owner->WordCount(); ++k) {
    TCustomWypSlowo& word = *Owner->GetWord(k);
    word.ExcludeFeature(feature::FirstSplitPart);
    word.ExcludeFeature(feature::LastSplitPart);
    word.IncludeFeature(feature::SplitPart);
  }
  IncludeFeature(feature::FirstSplitPart);
  Owner->GetWord(Owner->WordCount() - 1)->IncludeFeature(feature::LastSplitPart);
}

void TCustomWypSlowo::ClassifyToken() {
  // 1, 2: quotation marks go into the spacing.
  MoveQuotationMarksToSpacing();
  // Copied after the quotation marks are off. The look-ups below may try other spellings in Text,
  // so the cuts at a dot or an apostrophe are made from this copy.
  const std::string token = Text;
  // The order of the steps decides the result: numbers and addresses are settled before the
  // dictionary is asked, and a token is cut up only when neither the dictionary nor the Roman
  // numeral test has taken it whole.
  if (TranslateNumber() || DetectAddress()) return;
  if (LookUp()) {
    // A found word that ends in an apostrophe and has no spacing gets a space, or the next word
    // would be written against it.
    if (Text.ends_with('\'') && AfterText().empty()) AfterText() = " ";
    return;
  }
  if (DetectRomanNumeral(true)) return;
  if (token != "." && token != ".." && token.ends_with('.')) {
    // The dot goes right after this word, before the word's own spacing.
    AfterText().insert(0, 1, '.');
    if (WideText.ends_with(u'.')) WideText.pop_back();  // keeps the wide text in step
    --SourceEnd;
    ChangeText(std::string_view(token).substr(0, token.size() - 1));
    return;
  }
  // A lone hyphen stays a word. A token whose only hyphen is a soft one does not come here,
  // although SplitAtHyphen would cut at either kind.
  if (token != "-" && token.find('-') != std::string::npos) {
    SplitAtHyphen();
    return;
  }
  if (token != "/" && token.find('/') != std::string::npos) {
    SplitAtSlash();
    return;
  }
  const std::size_t apostrophe = token.find('\'');
  if (apostrophe == std::string::npos) {
    SetText(token);
    return;
  }
  if (apostrophe == 0) {
    ++SourceStart;
    ChangeText(std::string_view(token).substr(1));
    BeforeText() += '\'';
  } else if (apostrophe == token.size() - 1) {
    --SourceEnd;
    // The shorter text is tried in the dictionary first. If it is not there, the full token is put
    // back and ChangeText makes the change; either way the apostrophe ends up at the front of the
    // spacing.
    const std::string shorter = token.substr(0, token.size() - 1);
    Text = shorter;
    if (LookUp()) {
      AfterText().insert(0, 1, '\'');
    } else {
      Text = token;
      ChangeText(shorter);
      AfterText().insert(0, 1, '\'');
    }
  } else {
    // The apostrophe stays with the first part. For "l'ami" starting at 10, p is 2: this word
    // becomes "l'" and ends at 12, and "ami" starts at 12 and keeps the old end and the old
    // spacing after it.
    const int p = static_cast<int>(apostrophe) + 1;
    const std::string savedAfter = AfterText();
    AfterText().clear();
    const int oldStart = SourceStart;
    const int oldEnd = SourceEnd;
    SourceEnd = SourceStart + p;
    ChangeText(std::string_view(token).substr(0, apostrophe + 1));
    AppendWord(std::string_view(token).substr(apostrophe + 1), " ", savedAfter, {}, SourceCapital != 0,
               oldStart + p, oldEnd);
  }
}

// Tries the forms of the source language first, then numbers with units, then tokens of digits and
// signs alone. The word's fields are set only once a form is certain, so after a false result
// ClassifyToken can go on with an unchanged word.
bool TCustomWypSlowo::TranslateNumber() {
  const std::string token = Text;
  // A currency or section sign counts only with a digit right behind it: "$5" is a candidate, "$"
  // and "$a" are not.
  const bool candidate =
      (!token.empty() && IsDigit(token[0])) ||
      (token.size() > 1 && (kCurrencyMarks.Contains(token[0]) || Byte(token[0]) == kSection) && IsDigit(token[1]));
  if (!candidate) return false;

  std::string stem, ending;
  const int numeralCode = DefaultCodeForWordClass(word_class::Numeral, SourceLanguage, false);
  const int nounCode = DefaultCodeForWordClass(word_class::Noun, SourceLanguage, false);
  if (SourceLanguage == kLangFrench && token.size() > 1 &&
      (IsInAngleList(token, "<1er><1ère>"_w, false, false) || EndsWithAnyOf(token, "ème,e"_w, true))) {
    if (token == "1er" || token == "1ère"_w) {
      ReadyRendering = "1.";
    } else {
      SplitListedSuffix(token, "ème,e"_w, stem, true, ending);
      // "2e" leaves the stem "2" and is rendered "2.". Anything but digits before the ending ends
      // the whole attempt; the later forms are not tried.
      if (!AllDigits(stem)) return false;
      ReadyRendering = stem + ".";
    }
    SetGrammarCode(41);
    IncludeFeature(feature::OrdinalNumber);
  } else if (SourceLanguage == kLangEnglish && token.size() > 2 &&
             SplitListedSuffix(token, kEnglishOrdinalEndings, stem, true, ending)) {
    // "21st" becomes "21.", while "1,000th" is refused here because of its comma.
    if (!AllDigits(stem)) return false;
    ReadyRendering = stem + ".";
    SetGrammarCode(numeralCode);
    IncludeFeature(feature::OrdinalNumber);
  } else if (SourceLanguage == kLangGerman && SplitListedSuffix(token, kGermanMultiplicatives, stem, true, ending) &&
             IsNumberText(stem, false)) {
    // "3fach" gives "3 times" for English and a "3-krotny" form for Polish. The hyphen of a stem
    // is dropped here because the Polish renderings bring their own.
    stem = NumberStem(stem);
    const std::string lower = LowerCase1250(ending);
    const bool polish = TargetLanguage == kLangPolish;
    const bool english = TargetLanguage == kLangEnglish;
    if (lower.starts_with("fach")) {
      if (polish) ReadyRendering = stem + "-krotny *" + "5";
      if (english) ReadyRendering = stem + " times";
    } else if (lower.starts_with("malig")) {
      if (polish) ReadyRendering = stem + "-razowy *" + "5";
      if (english) ReadyRendering = stem + " times";
    } else {
      if (polish) ReadyRendering = stem + "-razy";
      if (english) ReadyRendering = stem + " times";
    }
    SetGrammarCode(lower == "mal" ? 250 : GermanEndingCode(ending));
  } else if (SourceLanguage == kLangGerman && SplitListedSuffix(token, kGermanOrdinalEndings, stem, true, ending) &&
             IsInAngleList(stem, kGermanDecades, false, false)) {
    // Only the listed decades qualify as stems: "20te" becomes "20th" in English, but "21te"
    // matches no form here and is left to the dictionary.
    stem = NumberStem(stem);
    if (TargetLanguage == kLangPolish) ReadyRendering = stem + "-ty *" + "5";
    if (TargetLanguage == kLangEnglish) ReadyRendering = stem + "th";
    SetGrammarCode(GermanEndingCode(ending));
  } else if (SourceLanguage == kLangGerman && SplitListedSuffix(token, kGermanDecadeEndings, stem, true, ending) &&
             stem.size() >= 2 && IsInAngleList(stem.substr(stem.size() - 2), kGermanDecades, false, false)) {
    // Only the last two characters have to be a decade, so "1980er" passes through its "80" and
    // becomes "1980s" in English. The size test in the condition keeps the substr start from
    // wrapping below zero.
    stem = NumberStem(stem);
    if (TargetLanguage == kLangPolish) {
      ReadyRendering = stem + "-te *" + "548";
    } else if (TargetLanguage == kLangEnglish) {
      ReadyRendering = stem + "s";
    } else {
      ReadyRendering = stem;
    }
    SetGrammarCode(90);
  } else if (SplitListedSuffix(token, kUnitEndings, stem, true, ending) && IsNumberText(stem, false)) {
    SetGrammarCode(numeralCode);
    IncludeFeature(feature::NumberWithUnit);
    ReadyRendering = token;
  } else {
    // One other character is enough to refuse the token, so "3D" goes on to the dictionary.
    if (!std::all_of(token.begin(), token.end(), [](char c) { return kNumericTokenChars.Contains(c); }))
      return false;
    ReadyRendering = token;
    // The narrower readings come before the plain numeral: "1984" is taken as a year and gets the
    // noun code, although it would also pass as a bare number.
    if (IsYearBetween(token, 1800, 2050)) {
      SetGrammarCode(nounCode);
      IncludeFeatures({feature::Date, feature::Year, feature::NumberToken});
    } else if (IsMoneyAmount(token)) {
      SetGrammarCode(nounCode);
      IncludeFeatures({feature::Number, feature::MoneyAmount, feature::NumberToken});
    } else if (IsDateText(token)) {
      SetGrammarCode(nounCode);
      IncludeFeatures({feature::Date, feature::NumberToken});
    } else if (IsClockTime(token)) {
      SetGrammarCode(nounCode);
      IncludeFeatures({feature::ClockTime, feature::NumberToken});
    } else if (token.find('-') != std::string::npos || token.find(kSoftHyphen) != std::string::npos) {
      SetGrammarCode(nounCode);
      if (token.ends_with('-')) IncludeFeature(feature::NumberWithHyphen);
    } else {
      SetGrammarCode(numeralCode);
      if (token.ends_with('.')) {
        IncludeFeatures({feature::OrdinalNumber, feature::NumberWithDot});
      } else if (token.ends_with('%')) {
        IncludeFeature(feature::Percentage);
      }
    }
  }
  // Common end of all accepted forms. The dot and digit tests look at the text again, so they also
  // reach tokens that were taken as a year, date or amount: "1984" gets the digits-only mark
  // besides its year marks.
  IncludeFeature(feature::Number);
  ComputeNumericValue();
  if (Text.ends_with('.')) {
    IncludeFeatures({feature::OrdinalNumber, feature::NumberWithDot});
  } else if (AllDigits(Text)) {
    IncludeFeature(feature::DigitsOnly);
  }
  RenderingDone = 1;
  return true;
}

bool TCustomWypSlowo::DetectAddress() {
  const std::string_view token = Text;
  const bool mailLike = token.size() > 1 && token.find('@', 1) != std::string_view::npos &&
                        token.find('.', 1) != std::string_view::npos;
  const bool marked = std::any_of(std::begin(kAddressMarkers), std::end(kAddressMarkers),
                                  [token](std::string_view m) { return token.find(m) != std::string_view::npos; });
  if (!mailLike && !marked) return false;
  IncludeFeature(feature::KeptVerbatim);
  SourceCapital = 0;
  if (SourceLanguage == kLangPolish) {
    SetGrammarCode(182);
  } else if (SourceLanguage == kLangFrench || SourceLanguage == kLangGerman) {
    SetGrammarCode(12);
  } else {
    SetGrammarCode(DefaultCodeForWordClass(word_class::Noun, SourceLanguage, false));
  }
  return true;
}

// Spelling is tested by letters only, not by the order of the numerals. In French the ordinal
// ending is taken off first: "Ier" gives "I" and "XXe" gives "XX". "XXème" works only in strict
// mode; otherwise just its last "e" goes and the rest fails the letter test.
bool TCustomWypSlowo::DetectRomanNumeral(bool strict) {
  std::string numeral = Text;
  if (SourceLanguage == kLangFrench) {
    if (numeral == "Ier") {
      numeral = "I";
    } else if (strict && numeral.size() > 3 && numeral.ends_with("ème"_w)) {
      numeral.resize(numeral.size() - 3);
    } else if (numeral.size() > 1 && numeral.ends_with('e')) {
      numeral.pop_back();
    }
  }
  // "DID" consists of Roman letters but is an ordinary English word.
  if (SourceLanguage == kLangEnglish && numeral == "DID") return false;
  const int style = DetectCaseStyle(numeral);
  // "X" passes in any language and "I" by name only in French; other texts depend on their case
  // style, and style 2 is let in only when the test is not strict.
  const bool candidate = numeral == "X" || (numeral == "I" && SourceLanguage == kLangFrench) || style == 0 ||
                         (!strict && style == 2);
  if (!candidate || numeral.empty()) return false;
  if (!std::all_of(numeral.begin(), numeral.end(), [](char c) { return kRomanLetters.Contains(c); })) return false;
  IncludeFeatures({feature::Number, feature::OrdinalNumber});
  SetGrammarCode(SourceLanguage == kLangFrench ? 61
                                               : DefaultCodeForWordClass(word_class::Numeral, SourceLanguage, false));
  // The French ending is already gone here, so "XXe" is rendered as "XX".
  ReadyRendering = numeral;
  RenderingDone = 1;
  return true;
}

// Accepts exactly one capital and a dot, such as "J.". It reads the word before it in the list, so
// that word must already have its text and features.
bool TCustomWypSlowo::DetectInitial() {
  if (Text.size() != 2 || Text[1] != '.' || !IsUpperCaseChar1250(Text[0])) return false;
  ReadyRendering = Text;
  IncludeFeature(feature::Initial);
  SetGrammarCode(DefaultCodeForWordClass(word_class::Noun, SourceLanguage, false));
  const int index = Index();
  // The first word has no predecessor to look at, and a word not in the list must not index it.
  if (index > 0) {
    const TCustomWypSlowo& previous = *Owner->GetWord(index - 1);
    if (previous.HasFeature(feature::FirstName) || IsUpperLetterAt(previous.Text, 1, SourceLanguage))
      IncludeFeatures({feature::FirstName, feature::InitialAfterName});
  }
  return true;
}

bool TCustomWypSlowo::SplitAtHyphen() {
  const std::size_t at = Text.find_first_of("-\xAD");
  if (at == std::string::npos) return false;
  // Offset of the first character after the hyphen: 3 for "ab-cd".
  const int i = static_cast<int>(at) + 1;
  const std::string token = Text;
  const std::string savedAfter = AfterText();
  AfterText().clear();
  const bool last = at == token.size() - 1;

  if (SourceLanguage == kLangGerman && last && token.size() > 3 && token.ends_with("s-")) {
    // For "Arbeits-" the look-up is tried with "Arbeit". If it is found, the ending is put back
    // and the linking s is marked; if not, the token is restored. In both cases it stays one word.
    Text = token.substr(0, token.size() - 2);
    if (LookUp()) {
      Text += "s-";
      IncludeFeature(feature::GermanLinkingS);
    } else {
      Text = token;
    }
    AfterText() = savedAfter;
    return false;
  }
  if (at > 0 && !last) {
    // A hyphen inside the word is cut only as a last resort. "e-mail" is first looked up as
    // "email", then as "e mail"; when one is found, the word stays whole and gets its spacing
    // back.
    Text = token.substr(0, at) + token.substr(at + 1);
    if (LookUp()) {
      AfterText() = savedAfter;
      return false;
    }
    Text = token.substr(0, at) + " " + token.substr(at + 1);
    if (LookUp()) {
      AfterText() = savedAfter;
      return false;
    }
    const int oldStart = SourceStart;
    const int oldEnd = SourceEnd;
    // The first part gets a plain hyphen even where the token had a soft one. With "ab-cd"
    // starting at 10, this word becomes "ab-" and "cd" starts at 13.
    ChangeText(token.substr(0, at) + "-");
    AppendWord(std::string_view(token).substr(at + 1), "", savedAfter, {}, false, oldStart + i, oldEnd);
    SourceEnd = oldStart + i - 1;
    MarkSplitParts();
    return false;
  }
  // A hyphen at either end is split off as a word of its own.
  const std::size_t j = at == 0 ? 1 : at;
  ChangeText(token.substr(0, j));
  AppendWord(std::string_view(token).substr(j), "", "", {}, false, 0, 0);
  // The spacing is given to whatever word now ends the list, since the appended piece may itself
  // have been split into more words.
  Owner->BeforeAfter(Owner->WordCount() - 1).After = savedAfter;
  return false;
}

bool TCustomWypSlowo::SplitAtSlash() {
  const std::size_t at = Text.find('/');
  if (at == std::string::npos) return false;
  const std::string token = Text;
  const int p = static_cast<int>(at) + 1;
  // A leading slash needs no new word; it joins the text before this one and the source start
  // moves on by one.
  if (at == 0) {
    BeforeText() += '/';
    ++SourceStart;
    ChangeText(std::string_view(token).substr(1));
    return true;
  }
  const std::string savedAfter = AfterText();
  const std::string rest = token.substr(at + 1);
  // Nothing after the slash: the slash goes before the word's own spacing.
  AfterText() = rest.empty() ? "/" + savedAfter : "/";
  const int oldStart = SourceStart;
  const int oldEnd = SourceEnd;
  // The slash lies in the spacing, outside both parts: for "a/b" starting at 10, "a" ends at 11
  // and "b" starts at 12.
  SourceEnd = SourceStart + p - 1;
  ChangeText(token.substr(0, at));
  if (!rest.empty()) {
    AppendWord(rest, "", savedAfter, {}, false, oldStart + p, oldEnd);
    // Done after the append, so that the mark reaches the new parts too. Only the first slash is
    // cut here; a second one goes along with the rest.
    MarkToEnd(feature::SplitPart);
  }
  return true;
}

bool TCustomWypSlowo::SplitAtEllipsis() {
  const std::size_t at = Text.find("..");
  // Both sides need text: "a..b" is cut into three words, while "..b", "a.." and, by the next
  // test, "a...b" are left alone.
  if (at == std::string::npos || at < 1 || Text.ends_with("..")) return false;
  if (at + 2 < Text.size() && Text[at + 2] == '.') return false;
  const int p = static_cast<int>(at) + 1;
  const std::string token = Text;
  // Copied before ChangeText, because the wide form of the last part is cut from it below.
  const std::u16string wide = WideText;
  const std::string savedAfter = AfterText();
  AfterText().clear();
  const int start = SourceStart;
  SourceEnd = start + p;
  ChangeText(token.substr(0, at));
  // The dots are no letters: the word is added as it stands.
  AppendWord("..", "", "", u"..", false, start + p, start + p + 2, FeatureSet{feature::VerbatimToken});
  const std::string rest = token.substr(at + 2);
  // The wide text may be shorter than the engine text or empty; substr past its end would throw,
  // so the last part then gets no wide text.
  const std::u16string wideRest = wide.size() > at + 2 ? wide.substr(at + 2) : std::u16string();
  AppendWord(rest, "", savedAfter, wideRest, false, start + p + 2, start + p + 2 + static_cast<int>(rest.size()));
  MarkToEnd(feature::SplitPart);
  return true;
}

// The value is worked out on first use and kept. SetNumericValue fills the double and the integer
// together, so either getter may be called first.
double TCustomWypSlowo::NumericValue() {
  if (ValueKnown == 0) ComputeNumericValue();
  return StoredNumericValue;
}

std::int64_t TCustomWypSlowo::IntegerValue() {
  if (ValueKnown == 0) ComputeNumericValue();
  return StoredIntegerValue;
}

void TCustomWypSlowo::SetNumericValue(double value) {
  StoredNumericValue = value;
  // The default rounding mode rounds halves to even; a value beyond the
  // 64-bit range (a long run of digits) gives the nearest end, NaN 0.
  constexpr double kLimit = 9223372036854775808.0;  // 2^63
  // 2.5 becomes 2 and 3.5 becomes 4.
  const double rounded = std::nearbyint(value);
  // The range is tested before the cast because casting a double outside it is undefined. 2^63 is
  // already too large, hence ">=", while -2^63 still fits, hence "<".
  StoredIntegerValue = std::isnan(rounded)   ? 0
                       : rounded >= kLimit   ? std::numeric_limits<std::int64_t>::max()
                       : rounded < -kLimit   ? std::numeric_limits<std::int64_t>::min()
                                             : static_cast<std::int64_t>(rounded);
  ValueKnown = 1;
}

void TCustomWypSlowo::ComputeNumericValue() { SetNumericValue(TextToNumber(Text, SourceLanguage, -1)); }

}  // namespace vrk
