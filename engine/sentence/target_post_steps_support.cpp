/*
 * Edits the output texts of an utterance's words, one blank-separated token at a time. The token
 * helpers find a word's first or last token and hand the changed text to SetOutputText, which
 * trims it and passes an empty result on to HideWord. Contractions drives them: it goes through
 * the words in order and retries the same word until a pass changes nothing. JoinToWord instead
 * works on the texts kept before and after the words.
 */
#include "engine/sentence/target_post_steps_support.h"

#include <vector>

#include "engine/foundations/case_mapping.h"
#include "engine/foundations/case_styles.h"
#include "engine/foundations/settings_object.h"
#include "engine/foundations/string_toolkit.h"
#include "engine/foundations/text_scanning.h"
#include "engine/sentence/utterance_base.h"
#include "engine/sentence/word_base.h"
#include "engine/sentence/word_list.h"

namespace vrk::post_steps {

namespace {
constexpr int kStyleAllCapitals = 0;
constexpr int kStyleEveryWord = 3;
}  // namespace

int CaseStyle(const TCustomWypSlowo& word) {
  return CaseStyleOf(word.InitialCapital != 0 || word.SourceCapital != 0, word.AllCapitals != 0,
                     word.EveryWordCapitalised != 0);
}

std::string InCaseStyle(const TCustomWypSlowo& word, std::string_view text) {
  return ApplyCaseStyle(text, CaseStyle(word), false);
}

std::string InCaseStyleAt(const TCustomWypSlowo& word, std::string_view text, bool atStart) {
  if (atStart) return InCaseStyle(word, text);
  // Only the all-capitals and every-word styles reach past the first token. An initial capital
  // belongs to the start of the text, so a token further in is returned unchanged.
  const int style = CaseStyle(word);
  return style == kStyleAllCapitals || style == kStyleEveryWord ? ApplyCaseStyle(text, style, false)
                                                                : std::string(text);
}

std::string FirstTokenOf(std::string_view text) {
  const std::string trimmed = Trim(text);
  // Without a blank, find gives npos and substr returns the whole trimmed text.
  return trimmed.substr(0, trimmed.find(' '));
}

std::string LastTokenOf(std::string_view text) {
  const std::string trimmed = Trim(text);
  const std::size_t blank = trimmed.rfind(' ');
  return blank == std::string::npos ? trimmed : trimmed.substr(blank + 1);
}

bool IsWritten(const TCustomWypowiedzenie& u, int i) { return u.IsValidWord(i) && u.Word(i)->OutputFlag != 0; }

void SetOutputText(TCustomWypowiedzenie& u, int i, std::string_view text) {
  if (!u.IsValidWord(i)) return;
  // Trimming comes first so that a text of blanks alone also counts as empty and hides the word.
  std::string trimmed = Trim(text);
  if (trimmed.empty()) {
    HideWord(u, i);
    return;
  }
  u.Word(i)->StoredOutputText = std::move(trimmed);
}

void RemoveFirstToken(TCustomWypowiedzenie& u, int i) {
  if (!u.IsValidWord(i)) return;
  const std::string text = Trim(u.Word(i)->StoredOutputText);
  const std::size_t blank = text.find(' ');
  // "a b c" becomes "b c". A single token leaves an empty string, which makes SetOutputText hide
  // the word.
  SetOutputText(u, i, blank == std::string::npos ? std::string() : text.substr(blank + 1));
}

void ReplaceLastToken(TCustomWypowiedzenie& u, int i, std::string_view replacement) {
  if (!u.IsValidWord(i)) return;
  const TCustomWypSlowo& word = *u.Word(i);
  const std::string text = TrimRight(word.StoredOutputText);
  const std::size_t blank = text.rfind(' ');
  if (blank == std::string::npos) {
    SetOutputText(u, i, InCaseStyleAt(word, replacement, true));
  } else {
    // The blank stays in the kept part: "pas de" with "du" gives "pas " + "du".
    SetOutputText(u, i, text.substr(0, blank + 1) + InCaseStyleAt(word, replacement, false));
  }
}

void HideWord(TCustomWypowiedzenie& u, int i) {
  if (!u.IsValidWord(i)) return;
  TCustomWypSlowo& word = *u.Word(i);
  word.StoredOutputText.clear();
  word.OutputFlag = 0;
  // In the modes of kNoFinalChoiceModes the spacing is left alone; only the text and the flag are
  // cleared.
  if (!ModeIn(kNoFinalChoiceModes, Settings().TrybPracy)) u.GetWords()->RepairWordSpacing(i);
}

void JoinToWord(TCustomWypowiedzenie& u, int i, int next, int limit) {
  if (!u.IsValidWord(i) || !u.IsValidWord(next) || next <= i) return;
  TCustomWypSlowa& words = *u.GetWords();
  // The pieces are collected in reading order, because the blanks have to be used up from word i
  // towards `next`.
  std::vector<std::string*> between{&words.BeforeAfter(i).After};
  for (int k = i + 1; k < next; ++k) {
    between.push_back(&words.BeforeAfter(k).Before);
    between.push_back(&words.BeforeAfter(k).After);
  }
  between.push_back(&words.BeforeAfter(next).Before);
  for (std::string* text : between) {
    while (limit > 0 && !text->empty() && text->front() == ' ') {
      text->erase(0, 1);
      --limit;
    }
    // Stops when the limit is used up or a piece still holds text. With limit 1 and two pieces of
    // one blank each, only the first blank goes.
    if (limit == 0 || !text->empty()) return;
  }
}

void Contractions(TCustomWypowiedzenie& u, PostStepPairs table, std::string_view queList, bool dontRule) {
  const auto pairs = PostStepReplacements(table);
  for (int i = 0; i < u.WordCount(); ++i) {
    TCustomWypSlowo& word = *u.Word(i);
    const bool hasNext = u.IsValidWord(i + 1);
    // One contraction can make another possible, so the word is tried again after each change. The
    // table's replacements must not lead back to a pair, or this loop would not end.
    for (bool changed = true; changed;) {
      changed = false;
      std::string& text = word.StoredOutputText;
      // No comma before "que".
      if (text == "," && hasNext && IsInAngleList(u.Word(i + 1)->StoredOutputText, queList, true, false)) {
        // Assigned directly, because SetOutputText would trim the blank to nothing and hide the
        // word.
        text = " ";
        changed = true;
        continue;
      }
      // A pair inside the word.
      const std::string lower = LowerCase1250(text);
      for (const TPostStepPair& pair : pairs) {
        // The pair must be the whole text or be followed by a blank, so "de le" does not match "de
        // les".
        if (lower != pair.Text && !lower.starts_with(std::string(pair.Text) + ' ')) continue;
        text = InCaseStyle(word, pair.Replacement) + text.substr(pair.Text.size());
        changed = true;
        break;
      }
      if (changed || !hasNext) continue;
      // A pair across two words.
      const std::string& nextText = u.Word(i + 1)->StoredOutputText;
      // With "pas de" and "le livre" the joined key is "de le". If the table contracts it to "du",
      // the words become "pas du" and "livre".
      const std::string joined = LowerCase1250(LastTokenOf(text) + " " + FirstTokenOf(nextText));
      // The rule overwrites the whole text of word i, so that text may hold only the one token.
      const bool oneToken = Trim(text).find(' ') == std::string::npos;
      if (dontRule && oneToken && IsInAngleList(joined, PostStepWords(PostStepList::FrenchDontPhrases), false, false) &&
          u.IsValidWord(i - 1) && u.Word(i - 1)->StoredOutputText == ",") {
        SetOutputText(u, i, InCaseStyle(word, "dont"));
        HideWord(u, i + 1);
        changed = true;
        continue;
      }
      for (const TPostStepPair& pair : pairs) {
        if (joined != pair.Text) continue;
        ReplaceLastToken(u, i, pair.Replacement);
        RemoveFirstToken(u, i + 1);
        changed = true;
        break;
      }
    }
  }
}

}  // namespace vrk::post_steps
