// The post-steps of the generation for Italian, Spanish, Russian and
// Hungarian targets, the final punctuation every target gets, and the unit
// conversion the target preparation runs before the translations are chosen.
#include <algorithm>
#include <limits>
#include <string>
#include <string_view>
#include <utility>

#include "engine/foundations/affix_rules.h"
#include "engine/foundations/case_mapping.h"
#include "engine/foundations/case_styles.h"
#include "engine/foundations/elision.h"
#include "engine/foundations/engine_text.h"
#include "engine/foundations/grammar_labels.h"
#include "engine/foundations/language_table.h"
#include "engine/foundations/program_environment.h"
#include "engine/foundations/quantities_units.h"
#include "engine/foundations/settings_object.h"
#include "engine/foundations/string_toolkit.h"
#include "engine/foundations/text_scanning.h"
#include "engine/inflection/phrase_inflection.h"
#include "engine/sentence/target_post_steps_data.h"
#include "engine/sentence/target_post_steps_support.h"
#include "engine/sentence/utterance_base.h"
#include "engine/sentence/word_base.h"
#include "engine/sentence/word_group.h"
#include "engine/sentence/word_list.h"
#include "engine/sentence/word_vocabulary.h"

namespace vrk {

using namespace post_steps;

namespace {

// The pronoun role of an object pronoun not governed by a preposition.
constexpr int kObjectPronoun = 4;
// Engine marks: no comma before the word; a comma before it.
constexpr int kNoCommaBefore = 180;

// The Polish verb codes.
constexpr CharSet kPolishVerbCodes = [] {
  CharSet codes;
  // Both ends of each pair belong to the set: {1, 7} adds 1 to 7, then 8 to 10 stay out and 11 is
  // in again.
  for (const auto& [first, last] :
       {std::pair{1, 7}, {11, 12}, {14, 18}, {20, 33}, {35, 36}, {38, 52}, {77, 78}, {88, 90}})
    for (int c = first; c <= last; ++c) codes.Add(static_cast<unsigned char>(c));
  return codes;
}();

// The Hungarian vowels (engine bytes).
constexpr CharSet kHungarianVowels{"AEIOUaeiouÁÉÍÓŐÖÚŰÜáéíóőöúűü"_w};

// The inverted marks of Spanish (Windows-1252 bytes, which the engine keeps).
constexpr unsigned char kInvertedExclamation = 0xA1;
constexpr unsigned char kInvertedQuestion = 0xBF;
constexpr CharSet kInvertedMarks{kInvertedExclamation, kInvertedQuestion};

// The end of the Italian token that starts at `from`: a blank, or just
// behind an apostrophe ("l'amico" is "l'" and "amico").
std::size_t ItalianTokenEnd(std::string_view text, std::size_t from) {
  // The apostrophe belongs to the token it ends. In "l'amico" a start at 0 gives 2 and a start at
  // 2 gives 7, the text's size. A start on a blank or at the end of the text is returned
  // unchanged, which makes an empty token.
  std::size_t end = from;
  while (end < text.size() && text[end] != ' ') {
    ++end;
    if (text[end - 1] == '\'') break;
  }
  return end;
}

// The contracted form of an Italian preposition and article; empty when the
// table has none.
std::string ItalianContraction(std::string_view preposition, std::string_view article) {
  const std::string p = LowerCase1250(preposition);
  const std::string a = LowerCase1250(article);
  const std::string& articles = PostStepWords(PostStepList::ItalianArticles);
  // Counting starts at 1 because cell 0 of a row holds the preposition. The articles in the angle
  // list must therefore stand in the same order as the row's cells: the first article reads cell
  // 1, the second cell 2.
  int column = 1;
  for (std::size_t at = 0; at < articles.size(); ++column) {
    const std::size_t close = articles.find('>', at);
    if (std::string_view(articles).substr(at + 1, close - at - 1) == a) break;
    at = close + 1;
  }
  // An article that is not in the list leaves the column one past the last article. With the eight
  // articles of the table that is 9, which the size test rejects, as a row has nine cells. An
  // empty cell also comes back as an empty string, so the caller sees no contraction.
  for (const TPostStepRow& row : PostStepRows(PostStepTable::ItalianContractions))
    if (row.Cells[0] == p && column < static_cast<int>(row.Cells.size())) return std::string(row.Cells[column]);
  return {};
}

// The clitic attached to the verb: word i's text becomes the join, the
// pronoun's word is hidden.
void AttachClitic(TCustomWypowiedzenie& u, int i, const std::string& joined) {
  // The joined text must be complete before this call, because the assignment overwrites the verb
  // text it was built from.
  u.Word(i)->StoredOutputText = joined;
  HideWord(u, i + 1);
}

}  // namespace

// --- Italian ---

void TCustomWypowiedzenie::ItalianArticles() {
  if (TargetLanguage != kLangItalian) return;
  const std::string& tokens = PostStepWords(PostStepList::ItalianArticleTokens);
  for (int i = 0; i < WordCount(); ++i) {
    // The word is edited in a copy that is stored after its last token, while changes to the next
    // word are stored at once. When the loop reaches that next word, it no longer finds an article
    // that was merged into this one.
    std::string text = Word(i)->StoredOutputText;
    for (std::size_t pos = text.find_first_not_of(' '); pos < text.size(); pos = text.find_first_not_of(' ', pos)) {
      const std::size_t end = ItalianTokenEnd(text, pos);
      const std::string token = text.substr(pos, end - pos);
      if (!IsInAngleList(token, tokens, true, false)) {
        pos = end;
        continue;
      }
      // The follower: the next token of the text, else the first of the next word.
      const std::size_t followerStart = std::min(text.find_first_not_of(' ', end), text.size());
      // A search that finds nothing was clamped to the text's size, so equality means that only
      // blanks, or nothing, follow the token in this word.
      const bool fromNextWord = followerStart == text.size();
      std::string follower;
      if (!fromNextWord) {
        follower = text.substr(followerStart, ItalianTokenEnd(text, followerStart) - followerStart);
      } else if (IsValidWord(i + 1)) {
        const std::string& next = Word(i + 1)->StoredOutputText;
        const std::size_t start = std::min(next.find_first_not_of(' '), next.size());
        follower = next.substr(start, ItalianTokenEnd(next, start) - start);
      }

      // Contraction is tried before elision. It needs a preposition followed by an article, and
      // the result stays empty if the table has no form for the two.
      const std::string contracted =
          IsInAngleList(token, PostStepWords(PostStepList::ItalianPrepositions), true, false) &&
                  IsInAngleList(follower, PostStepWords(PostStepList::ItalianArticles), true, false)
              ? ItalianContraction(token, follower)
              : std::string();
      if (!contracted.empty()) {
        const std::string form = ApplyCaseStyle(contracted, DetectCaseStyle(token + " " + follower), false);
        if (!fromNextWord) {
          // The replacement runs from the preposition to the end of the article, blanks between
          // them included. In "a l'amico" the token is "a" and the follower "l'", so four
          // characters go; with the form "all'" the text becomes "all'amico".
          text.replace(pos, followerStart + follower.size() - pos, form);
        } else {
          text.replace(pos, end - pos, form);
          std::string next = Word(i + 1)->StoredOutputText;
          const std::size_t start = next.find(follower);
          // The article leaves the next word together with one blank behind it, the comparison
          // adding 1 to the length when there is one. "il libro" becomes "libro", and "l'amico"
          // becomes "amico" with nothing more to remove.
          next.erase(start,
                     follower.size() + (start + follower.size() < next.size() && next[start + follower.size()] == ' '));
          SetOutputText(*this, i + 1, next);
          // An elided form ("all'") is written joined to what follows.
          if (form.ends_with('\'') && IsWritten(*this, i + 1))
            JoinToWord(*this, i, i + 1, std::numeric_limits<int>::max());
        }
        // Scanning goes on behind the new form, so a contraction is not itself tested as a token.
        pos += form.size();
        continue;
      }
      if (IsInAngleList(token, PostStepWords(PostStepList::ItalianElidingTokens), false, false) &&
          ItalianElides(token, follower, kLangItalian)) {
        // The apostrophe replaces the token's last letter, so the length and `end` stay valid. "lo
        // amico" first becomes "l' amico"; then the blank at `end` is erased, giving "l'amico",
        // and the scan continues at "amico".
        text[end - 1] = '\'';
        if (!fromNextWord) {
          if (end < text.size() && text[end] == ' ') text.erase(end, 1);
        } else {
          JoinToWord(*this, i, i + 1, 1);
        }
      }
      pos = end;
    }
    Word(i)->StoredOutputText = text;
  }
}

// Attaches an object pronoun to the verb directly before it, for Polish sources only. The three
// cases are tried in order, and the first that fits decides how the verb's ending changes.
void TCustomWypowiedzenie::ItalianClitics() {
  if (TargetLanguage != kLangItalian || SourceLanguage != kLangPolish) return;
  for (int i = 0; i + 1 < WordCount(); ++i) {
    if (!WordCodeIn(i, kPolishVerbCodes) || Word(i + 1)->PronounRole != kObjectPronoun) continue;
    std::string v = Word(i)->StoredOutputText;
    const std::string c = Word(i + 1)->StoredOutputText;
    if (v.empty() || c.empty()) continue;
    const std::string lowerV = LowerCase1250(v);
    if (IsInAngleList(v, PostStepWords(PostStepList::ItalianTruncatedVerbs), true, false) &&
        IsInAngleList(c, PostStepWords(PostStepList::ItalianClitics), true, false)) {
      // The final apostrophe is dropped and the pronoun's first consonant doubled, except for
      // "gli": "da'" with "mi" gives "dammi", with "gli" it gives "dagli".
      v.pop_back();
      AttachClitic(*this, i, v + (LowerCase1250(c) == "gli" ? c : c.substr(0, 1) + c));
    } else if (IsFiniteVerb(i) && lowerV.ends_with("re")) {
      // The ending loses its "e", or "re" after another r: "vedere" and "lo" give "vederlo",
      // "porre" and "lo" give "porlo". This case stands before the test for blanks, so a rendering
      // of several words that ends in "re" also takes the pronoun at its end.
      v.resize(v.size() - (lowerV.ends_with("rre") ? 2 : 1));
      // A rendering with a blank inside that fits neither case above keeps its pronoun as a
      // separate word.
      AttachClitic(*this, i, v + c);
    } else if (Trim(v).find(' ') == std::string::npos) {
      AttachClitic(*this, i, v + c);
    }
  }
}

// --- Spanish ---

void TCustomWypowiedzenie::SpanishContractions() {
  if (TargetLanguage != kLangSpanish) return;
  Contractions(*this, PostStepPairs::SpanishContractions, "<que>", false);
}

// Attaches a listed object pronoun to the verb before it, whatever the source language. Codes 51
// and 52 belong to the shared verb set and are excluded here by hand, so a change to that set does
// not affect them.
void TCustomWypowiedzenie::SpanishClitics() {
  if (TargetLanguage != kLangSpanish) return;
  for (int i = 0; i + 1 < WordCount(); ++i) {
    const TCustomWypSlowo& verb = *Word(i);
    if (!WordCodeIn(i, kPolishVerbCodes) || InRange(verb.GrammarCode, 51, 52) ||
        Word(i + 1)->PronounRole != kObjectPronoun)
      continue;
    const std::string& v = verb.StoredOutputText;
    const std::string& c = Word(i + 1)->StoredOutputText;
    if (v.empty() || !IsInAngleList(c, PostStepWords(PostStepList::SpanishClitics), true, false)) continue;
    const int s = GroupOf(i)->VerbCode;
    const int p = GroupOf(i)->PersonNumberCode;
    const std::string lowerV = LowerCase1250(v);
    const std::string lowerC = LowerCase1250(c);
    // Plain joining is the default; the two cases below replace it where the verb's ending changes
    // before the pronoun.
    std::string joined = v + c;
    if ((s == 55 || (s == 5 && p == 5)) && lowerC == "os" && EndsWithAnyOf(v, "ad,id,ed", false)) {
      // The final d is lost before "os", and the i of "id" takes an accent: "hablad" gives
      // "hablaos", "comed" gives "comeos", "venid" gives "veníos".
      ApplySuffixRules(v, "ad=aos,id=íos,ed=eos"_w, joined, false);
    } else if ((s == 54 || (s == 5 && p == 4)) && lowerV.ends_with("mos") && lowerC == "nos") {
      joined = v.substr(0, v.size() - 1) + c;
    }
    AttachClitic(*this, i, joined);
  }
}

// --- Russian and Hungarian ---

void TCustomWypowiedzenie::RussianPrepositionVowels() {
  if (TargetLanguage != kLangRussian) return;
  for (int i = 0; i + 1 < WordCount(); ++i) {
    // Words that are not written are passed over, since the vowel depends on the word the reader
    // sees next. A preposition with no written word after it stays as it is.
    int n = i + 1;
    while (n < WordCount() && !IsWritten(*this, n)) ++n;
    if (n >= WordCount()) continue;
    TCustomWypSlowo& word = *Word(i);
    const std::string vowel =
        RussianPrepositionVowel(LowerCase1250(word.StoredOutputText), LowerCase1250(Word(n)->StoredOutputText),
                                LowerCase1250(Word(n)->BaseForm));
    if (!vowel.empty()) word.StoredOutputText = InCaseStyle(word, word.StoredOutputText + vowel);
  }
}

// Sets the article again from the word that now follows it, "az" before a vowel and "a" otherwise.
// Only words already rendered as "a" or "az" are touched, so another rendering of the same
// determiner survives. An empty text behind the article counts as no vowel, and the last word of
// the sentence is not examined.
void TCustomWypowiedzenie::HungarianArticle() {
  if (TargetLanguage != kLangHungarian) return;
  for (int i = 0; i + 1 < WordCount(); ++i) {
    TCustomWypSlowo& word = *Word(i);
    if (!IsInAngleList(word.BaseForm, PostStepWords(PostStepList::HungarianDeterminers), false, false) ||
        word.OutputFlag == 0 || !IsInAngleList(word.StoredOutputText, "<a><az>", true, false))
      continue;
    const std::string next = TrimLeft(Word(i + 1)->StoredOutputText);
    const bool vowel = !next.empty() && kHungarianVowels.Contains(next.front());
    word.StoredOutputText = InCaseStyle(word, vowel ? "az" : "a");
  }
}

// --- Every target ---

void TCustomWypowiedzenie::FinalPunctuation() {
  TCustomWypSlowa& words = *GetWords();
  if (TargetLanguage == kLangSpanish) {
    // The exclamation mark is tested first, so a sentence with both "!" and "?" opens with the
    // inverted exclamation mark alone.
    if (FinalTextContains("!")) {
      words.LeadingText.insert(0, 1, static_cast<char>(kInvertedExclamation));
    } else if (FinalTextContains("?")) {
      words.LeadingText.insert(0, 1, static_cast<char>(kInvertedQuestion));
    }
  } else if (SourceLanguage == kLangSpanish) {
    // A Spanish source may have left its inverted marks in the leading text or around any word, so
    // all these places are cleared for a target other than Spanish.
    RemoveSetCharsInPlace(words.LeadingText, kInvertedMarks);
    for (int i = 0; i < WordCount(); ++i) {
      RemoveSetCharsInPlace(words.BeforeAfter(i).Before, kInvertedMarks);
      RemoveSetCharsInPlace(words.BeforeAfter(i).After, kInvertedMarks);
    }
  }

  // Commas before subordinating words.
  for (int i = 0; i < WordCount(); ++i) {
    TCustomWypSlowo& word = *Word(i);
    // The feature asks for a comma in any target language, while the word list counts only for
    // Polish.
    const bool candidate =
        word.HasFeature(feature::CommaBefore) ||
        (TargetLanguage == kLangPolish &&
         IsInAngleList(word.FirstEquivalent(false), PostStepWords(PostStepList::PolishSubordinators), false, false));
    // At the first word the neighbour index is -1, which these helpers have to accept. A
    // conjunction directly before the word takes the place of the comma.
    if (!candidate || word.HasFeature(kNoCommaBefore) || word.OutputFlag == 0 || WordIs(i - 1, ",", false, false) ||
        WordClassIs(i - 1, word_class::Conjunction))
      continue;
    // The comma belongs before the whole prepositional phrase, not inside it. If word 4 is the
    // candidate and word 3 its preposition, a becomes 3 and the comma goes before word 3.
    int a = InPrepositionalGroup(i) ? GroupStart(i, false) : i;
    if (WordClassIs(a - 1, word_class::Preposition)) --a;
    int w = a - 1;
    while (w >= 0 && !IsWritten(*this, w)) --w;
    // No comma is set at the start of the sentence, where no written word precedes, or where the
    // nearest written word is already a comma. The earlier test saw only the direct neighbour of
    // word i; this one looks past unwritten words from the phrase's start.
    if (w < 0 || a == 0 || WordIs(w, ",", false, false)) continue;
    Word(a)->AddPrefix(",");
    // The comma takes the place of the blank before the word, as the
    // spacing repair does for the commas the analysis put there.
    if (Word(a)->PrefixWords.starts_with(',') && !ModeIn(kNoFinalChoiceModes, Settings().TrybPracy))
      words.RepairWordSpacing(a);
  }
}

// --- Units ---

void TCustomWypowiedzenie::ConvertUnits() {
  const int pair = LanguagesToPair(SourceLanguage, TargetLanguage);
  TLangugagePairUnitConversionCollection& conversions = Settings().UnitConversions;
  TUnitConversionCollection* rules = nullptr;
  // The first collection for the language pair is used; a pair without rules leaves the sentence
  // unchanged.
  for (int k = 0; k < conversions.Count() && rules == nullptr; ++k)
    if (conversions.GetItem(k)->Pair == pair) rules = &conversions.GetItem(k)->Conversions;
  if (rules == nullptr || rules->Count() == 0) return;
  for (int i = 0; i + 1 < WordCount(); ++i) {
    TCustomWypSlowo& number = *Word(i);
    TCustomWypSlowo& unitWord = *Word(i + 1);
    // Only a number made of digits whose rendering still equals its source text is converted, so
    // one that an earlier step has changed is left alone.
    if (number.OutputFlag == 0 || number.ReadyRendering != number.Text || !number.HasFeature(feature::DigitsOnly))
      continue;
    const double value = number.NumericValue();
    // The unit must still be open: to be translated, without a ready rendering and without forced
    // equivalents. A value of 0 is never converted, so "0 km" keeps its number and unit.
    if (value == 0 || unitWord.OutputFlag == 0 || unitWord.TranslateFlag == 0 || !unitWord.ReadyRendering.empty() ||
        unitWord.HasFeature(feature::EquivalentsForced))
      continue;
    const int unit = UnitFromName(unitWord.Text, SourceLanguage);
    if (unit <= 0) continue;
    for (int r = 0; r < rules->Count(); ++r) {
      const TUnitConversionItem& rule = *rules->GetItem(r);
      // A target without a name for the unit keeps the source's.
      const std::string name = UnitName(rule.To, TargetLanguage);
      if (rule.From != unit || name.empty()) continue;
      // Every rule converts the value as written in the source.
      const double converted = ConvertUnit(unit, rule.To, value);
      // Number and unit name change together, so the text cannot show a converted value with the
      // old unit. If another rule starts from the same unit, its number and rendering replace
      // those set here.
      number.SetNumericValue(converted);
      number.ReadyRendering = FormatNumber(converted, rule.Precision);
      unitWord.ForceEquivalents(name, true);
    }
  }
}

}  // namespace vrk
