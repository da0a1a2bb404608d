// The post-steps of the generation for Polish, English, French and German
// targets, and the German verb-second step the Polish engine runs during its
// analysis. They correct spelling and word order across word boundaries on
// the words' output texts, output flags and spacing; each returns at once
// for any other target language.
#include <algorithm>
#include <initializer_list>
#include <limits>
#include <string>
#include <string_view>
#include <vector>

#include "engine/foundations/case_mapping.h"
#include "engine/foundations/case_styles.h"
#include "engine/foundations/elision.h"
#include "engine/foundations/engine_text.h"
#include "engine/foundations/language_table.h"
#include "engine/foundations/string_toolkit.h"
#include "engine/foundations/text_scanning.h"
#include "engine/sentence/target_post_steps_data.h"
#include "engine/sentence/target_post_steps_support.h"
#include "engine/sentence/utterance_base.h"
#include "engine/sentence/word_base.h"
#include "engine/sentence/word_group.h"
#include "engine/sentence/word_list.h"

namespace vrk {

using namespace post_steps;

namespace {

// Engine marks the steps read.
constexpr int kQuestionVerb = 80;
// GermanInfinitives accepts a word with this mark as the governor of an infinitive even when the
// word is not a verbal form itself.
constexpr int kMainVerbMark = 36;
// Looked for from the verb back to its clause start, where it selects the subordinate word order;
// in PlaceVerbSecond it also ends the skipping of leading conjunctions.
constexpr int kSubordinateMark = 120;
constexpr int kSecondSubordinateMark = 121;
// GermanInfinitives ends the clause before a word with this mark, and GermanVerbBracket puts the
// closing verb part no further than the word before it.
constexpr int kClauseCut = 138;
constexpr int kBracketStop = 143;
constexpr int kHyphenJoined = 150;
constexpr int kVerbMark = 206;
// Set by GermanInfinitives on the governing verb and read by GermanVerbBracket, which then no
// longer stops at a comma. The infinitive step therefore has to run first for the mark to count.
constexpr int kInfinitiveMovedMark = 220;
// Option bit: the word joins the next one with its hyphen.
constexpr int kHyphenCompound = 31;
// The group flag that keeps a question's subject in place.
constexpr int kNoInversion = 10;

// The target verb forms of the German infinitive: with and without "zu".
constexpr int kInfinitiveWithZu = 19;
constexpr int kBareInfinitive = 17;

// Both ranges include their ends.
bool IsNounCode(int code) { return InRange(code, 91, 99) || InRange(code, 181, 250); }

// The lower-cased output text.
std::string LowerOutput(const TCustomWypowiedzenie& u, int i) {
  return u.IsValidWord(i) ? LowerCase1250(u.Word(i)->StoredOutputText) : std::string();
}

// The first written word after i whose output text is not empty; -1 when none.
int NextWrittenWithText(const TCustomWypowiedzenie& u, int i) {
  for (int n = i + 1; n < u.WordCount(); ++n)
    if (IsWritten(u, n) && !u.Word(n)->StoredOutputText.empty()) return n;
  return -1;
}

// Parts of the German verb phrase joined by single blanks (empty parts leave
// blanks that are collapsed later).
std::string JoinParts(std::initializer_list<std::string_view> parts) {
  std::string text;
  for (const std::string_view* part = parts.begin(); part != parts.end(); ++part) {
    if (part != parts.begin()) text += ' ';
    text += *part;
  }
  return text;
}

// A text with single blanks, trimmed.
std::string SingleBlanks(std::string_view text) { return CollapseSpaces(text); }

// The position of `word` in `text` as a token standing at the start or after
// a blank or "{", and at the end or before a blank or "}"; npos when none.
std::size_t FindStandalone(std::string_view text, std::string_view word) {
  // The search resumes one character on, so a rejected hit does not hide a later one. "que" is
  // found at 1 in "{que il}", while both hits in "quelque" fail because a letter touches them.
  for (std::size_t at = text.find(word); at != std::string_view::npos; at = text.find(word, at + 1)) {
    const std::size_t end = at + word.size();
    const bool startOk = at == 0 || text[at - 1] == ' ' || text[at - 1] == '{';
    const bool endOk = end == text.size() || text[end] == ' ' || text[end] == '}';
    if (startOk && endOk) return at;
  }
  return std::string_view::npos;
}

}  // namespace

// --- Polish ---

void TCustomWypowiedzenie::PolishPrepositionVowels() {
  if (TargetLanguage != kLangPolish) return;
  for (int i = 0; i + 1 < WordCount(); ++i) {
    const int n = NextWrittenWithText(*this, i);
    if (n < 0) continue;
    const std::string t = LowerOutput(*this, i);
    // The test and the new text use the lower-cased form, so the word's case style has to be
    // applied again, as when "w" becomes "we".
    if (PolishPrepositionNeedsE(t, LowerOutput(*this, n))) Word(i)->StoredOutputText = InCaseStyle(*Word(i), t + "e");
  }
}

// --- English ---

void TCustomWypowiedzenie::EnglishQuestionInversion() {
  // Moves the auxiliary from the front of the verb's text to the front of the subject: "he" +
  // "does know" becomes "does he" + "know" when "does" is a listed auxiliary. The subject is
  // looked for at the nearest written word before the verb's group. A question word there keeps
  // the order, because it may be the subject itself.
  if (TargetLanguage != kLangEnglish) return;
  for (int i = 0; i < WordCount(); ++i) {
    if (!Word(i)->HasFeature(kQuestionVerb)) continue;
    const std::string tok = FirstTokenOf(Word(i)->StoredOutputText);
    int a = GroupStart(i, true);
    while (a >= 0 && !IsWritten(*this, a)) --a;
    if (!IsInAngleList(tok, PostStepWords(PostStepList::QuestionAuxiliaries), true, false)) continue;
    if (!InBareNounGroup(a) ||
        IsInAngleList(Word(a)->BaseForm, PostStepWords(PostStepList::QuestionWords), false, false) ||
        GroupHasFlag(a, kNoInversion))
      continue;
    RemoveFirstToken(*this, i);
    TCustomWypGrupa& group = *GroupOf(a);
    // The auxiliary becomes a leading word of the group instead of being put into a word's text,
    // so rebuilding that text does not lose it.
    group.LeadingWords.insert(group.LeadingWords.begin(), tok);
    // The leading words are written with the group's first written word
    // (a itself at the latest); a hidden first word would not show them.
    int first = group.First;
    while (first < a && !IsWritten(*this, first)) ++first;
    Word(first)->UpdateOutputText();
  }
}

// Pulls the auxiliary out of the verb behind an adverb: "never" + "has seen" becomes "has never" +
// "seen". With a question verb and a subject pronoun before the adverb it goes one word further,
// so "he" + "often" + "does go" becomes "does he" + "often" + "go".
void TCustomWypowiedzenie::EnglishAuxiliaryBeforeAdverb() {
  if (TargetLanguage != kLangEnglish) return;
  for (int i = 0; i + 1 < WordCount(); ++i) {
    TCustomWypSlowo& word = *Word(i);
    if (word.WordClass != word_class::Adverb || word.OutputFlag == 0 || word.HasFeature(feature::ClauseStart) ||
        IsInAngleList(word.BaseForm, PostStepWords(PostStepList::AdverbQuestionWords), false, false))
      continue;
    TCustomWypSlowo& next = *Word(i + 1);
    const std::string tok = FirstTokenOf(next.StoredOutputText);
    if (!IsInAngleList(tok, PostStepWords(PostStepList::AdverbAuxiliaries), true, false)) continue;
    RemoveFirstToken(*this, i + 1);
    if (next.HasFeature(kQuestionVerb) && IsValidWord(i - 1) &&
        IsInAngleList(Word(i - 1)->StoredOutputText, PostStepWords(PostStepList::SubjectPronouns), true, false)) {
      TCustomWypSlowo& subject = *Word(i - 1);
      subject.StoredOutputText = InCaseStyle(subject, tok + " " + subject.StoredOutputText);
    } else {
      word.StoredOutputText = InCaseStyle(word, tok + " " + word.StoredOutputText);
    }
  }
}

void TCustomWypowiedzenie::EnglishHyphenJoin() {
  if (TargetLanguage != kLangEnglish) return;
  TCustomWypSlowa& words = *GetWords();
  for (int i = 0; i + 1 < WordCount(); ++i) {
    const TCustomWypSlowo& word = *Word(i);
    // The last word of a group has no partner inside the group to join.
    if (!word.HasFeature(kHyphenJoined) || !InNounGroup(i) || GroupEnd(i, false) == i) continue;
    if (!IsNounCode(Word(i + 1)->GrammarCode) || !word.StoredOutputText.ends_with('-')) continue;
    // The blank between two words can sit in the text after the first or before the second, so
    // both are trimmed. The hyphen stays: "long-" and "term" are written "long-term".
    words.BeforeAfter(i).After = Trim(words.BeforeAfter(i).After);
    words.BeforeAfter(i + 1).Before = Trim(words.BeforeAfter(i + 1).Before);
  }
}

void TCustomWypowiedzenie::EnglishDoubledTo() {
  if (TargetLanguage != kLangEnglish) return;
  for (int i = 0; i + 1 < WordCount(); ++i) {
    // A word that is "to" itself ends with "to" as well.
    if (!(" " + LowerOutput(*this, i)).ends_with(" to")) continue;
    // Only "to " with its blank is cut, so a word that is just "to" keeps its text. "want to" +
    // "to go" becomes "want to" + "go", while a first word such as "onto" does not match because
    // of the blank put before it.
    std::string& next = Word(i + 1)->StoredOutputText;
    if (LowerCase1250(next).starts_with("to ")) next.erase(0, 3);
  }
}

// --- French ---

void TCustomWypowiedzenie::FrenchContractions() {
  if (TargetLanguage != kLangFrench) return;
  Contractions(*this, PostStepPairs::FrenchContractions, "<que><qu'>", true);
}

// Tries each replacement pair in turn on the text the earlier pairs left. Positions are found in a
// lower-cased copy and used on the original, which relies on lowering keeping the length of the
// text.
void TCustomWypowiedzenie::FrenchElision() {
  if (TargetLanguage != kLangFrench) return;
  for (int i = 0; i < WordCount(); ++i) {
    TCustomWypSlowo& word = *Word(i);
    int nextWord = i + 1;
    // One word with empty text is looked past, so that the word actually heard next decides the
    // elision; a second empty one is not.
    if (IsValidWord(nextWord) && Word(nextWord)->StoredOutputText.empty() && IsValidWord(i + 2)) nextWord = i + 2;
    const std::string next = IsValidWord(nextWord) ? Word(nextWord)->StoredOutputText : std::string();
    for (const TPostStepPair& pair : PostStepReplacements(PostStepPairs::FrenchElision)) {
      std::string& text = word.StoredOutputText;
      const std::size_t at = FindStandalone(LowerCase1250(text), pair.Text);
      if (at == std::string::npos) continue;
      const std::size_t end = at + pair.Text.size();
      // Without anything but blanks behind the match, find_first_not_of gives npos and min turns
      // it into the text size, which means the next word decides. In "que il" the match ends at 3
      // and following is 4, so replacing "que" by "qu'" gives "qu'il".
      const std::size_t following = std::min(text.find_first_not_of(' ', end), text.size());
      const bool acrossWords = following == text.size();
      const bool elide = acrossWords ? !IsLastWord(i) && !next.empty() && FrenchElisionAllowed(next)
                                     : FrenchElisionAllowed(std::string_view(text).substr(following));
      if (!elide) continue;
      // The blanks after the inserted text go: inside the text, or between
      // this word and the next.
      text = text.substr(0, at) + InCaseStyleAt(word, pair.Replacement, at == 0) + text.substr(following);
      if (acrossWords) JoinToWord(*this, i, nextWord, std::numeric_limits<int>::max());
    }
  }
}

void TCustomWypowiedzenie::FrenchAdjectiveLiaison() {
  if (TargetLanguage != kLangFrench) return;
  for (int i = 0; i + 1 < WordCount(); ++i) {
    const TCustomWypGrupa& group = *GroupOf(i);
    TCustomWypSlowo& word = *Word(i);
    const std::string& nextText = Word(i + 1)->StoredOutputText;
    if (group.TargetNumber != 1 || word.WordClass != word_class::Adjective ||
        Word(i + 1)->WordClass != word_class::Noun || word.StoredOutputText.empty() || nextText.empty())
      continue;
    const std::string lower = LowerCase1250(word.StoredOutputText);
    // A row holds the masculine form, the form before a vowel sound and the feminine form. With
    // the row beau, bel, belle, "un beau" matches by its last word; the cut is at 7 - 4 = 3, and
    // "un bel" results for a masculine group. The first matching row ends the search, whether or
    // not the noun allows the change.
    for (const TPostStepRow& row : PostStepRows(PostStepTable::FrenchLiaison)) {
      const std::string_view masculine = row.Cells[0];
      if (lower != masculine && !lower.ends_with(" " + std::string(masculine))) continue;
      if (FrenchElisionAllowed(nextText)) {
        std::string& text = word.StoredOutputText;
        const std::size_t at = text.size() - masculine.size();
        const std::string_view form = group.TargetGender == 2 ? row.Cells[2] : row.Cells[1];
        text = text.substr(0, at) + ApplyCaseStyle(form, DetectCaseStyle(text.substr(at)), false);
      }
      break;
    }
  }
}

// --- German ---

void TCustomWypowiedzenie::GermanInfinitives() {
  if (TargetLanguage != kLangGerman) return;
  // Lemmas of the source language that send the infinitive to the end. For other source languages
  // the list is empty, which switches off the last part of the step.
  const std::string_view purposeWords = SourceLanguage == kLangPolish   ? "<aby1><żeby1><by11>"_w
                                        : SourceLanguage == kLangFrench ? "<pour><sans>"
                                                                        : "";
  const auto governs = [this](int k) {
    return IsVerbalForm(k, true) || LemmaIsOneOf(k, PostStepWords(PostStepList::PolishPredicatives)) ||
           Word(k)->HasFeature(kMainVerbMark) || Word(k)->HasFeature(kVerbMark);
  };
  // The words move while the step runs: each is visited once, in the order they had.
  std::vector<TCustomWypSlowo*> order;
  for (int i = 0; i < WordCount(); ++i) order.push_back(Word(i));
  bool movedToEnd = false;
  for (TCustomWypSlowo* infinitive : order) {
    // Looked up afresh, since earlier moves may have shifted the positions.
    const int i = GetWords()->IndexOfWord(infinitive);
    if (i < 0 || !IsFiniteVerb(i)) continue;
    infinitive->TargetVerbForm = kInfinitiveWithZu;
    int s = 0;
    int e = 0;
    ClauseBounds(i, s, e);
    for (int k = i + 1; k <= e; ++k) {
      if (Word(k)->HasFeature(kClauseCut)) {
        e = k - 1;
        break;
      }
    }
    // The nearest governor before the verb counts if it is at most 7 words away; otherwise the
    // nearest one behind it within 3 words. For a verb at 10 that means positions 3 to 9, then 11
    // to 13, always inside the clause. Without a governor the form with "zu" remains.
    int a = i - 1;
    while (a >= s && !governs(a)) --a;
    if (a < s || i - a > 7) {
      a = i + 1;
      while (a <= e && !governs(a)) ++a;
      if (a > e || a - i > 3) a = -1;
    }
    bool moved = false;
    if (a >= 0) {
      const std::string equivalent = Word(a)->FirstEquivalent(false);
      if (LemmaIsOneOf(a, PostStepWords(PostStepList::PolishPredicatives)) ||
          IsInAngleList(equivalent, PostStepWords(PostStepList::GermanBareInfinitiveVerbs), false, false)) {
        infinitive->TargetVerbForm = kBareInfinitive;
        infinitive->UpdateOutputText();
      }
      if (a < i && IsInAngleList(equivalent, PostStepWords(PostStepList::GermanClauseEndVerbs), false, false)) {
        // The infinitive goes behind the last word of the clause. As a lies before i, the move
        // leaves it valid for the mark set next.
        GetWords()->MoveWord(i, e + 1);
        Word(a)->IncludeFeature(kInfinitiveMovedMark);
        moved = true;
      }
    }
    // Only one infinitive per utterance is sent to the very end; a second would land behind the
    // first.
    if (moved || movedToEnd || infinitive->TargetVerbForm != kInfinitiveWithZu || purposeWords.empty()) continue;
    // A purpose clause ("aby" + infinitive) puts the infinitive last.
    bool purpose = false;
    // The scan back stops at any other verb, so that an introducing word belonging to that verb is
    // not credited to this one.
    for (int k = i - 1; k >= s && !IsVerbalForm(k, true) && !IsFiniteVerb(k); --k) {
      if (LemmaIsOneOf(k, purposeWords)) {
        purpose = true;
        break;
      }
    }
    if (!purpose) continue;
    // The move goes to the end of the whole utterance, not of the clause, so a verb, conjunction,
    // comma or clause start on the way forbids it.
    bool blocked = false;
    for (int k = i + 1; k < WordCount() && !blocked; ++k)
      blocked = IsVerbalForm(k, true) || IsFiniteVerb(k) || Word(k)->HasFeature(feature::ClauseStart) ||
                WordClassIs(k, word_class::Conjunction) || WordIs(k, ",", false, false);
    if (blocked) continue;
    GetWords()->MoveWord(i, WordCount());
    movedToEnd = true;
  }
}

// Spreads the parts of a German verb phrase, held in ChosenTexts, over the clause. Part 2 must be
// present, and words with two or more alternatives are left as they are. Parts are first sorted
// into V, M and E, then the places for M and E are found, and only then are the texts written.
void TCustomWypowiedzenie::GermanVerbBracket() {
  if (TargetLanguage != kLangGerman) return;
  static constexpr CharSet kFiniteTargetForms{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 61, 62, 71, 72};
  static constexpr CharSet kImperativeCodes{5, 52, 54, 55};
  static constexpr GroupKindSet kFollowingGroupKinds = Kinds({6, 9, 10, 15, 31, 32, 34, 35, 36});
  for (int i = 0; i < WordCount(); ++i) {
    TCustomWypSlowo& word = *Word(i);
    if (word.OutputFlag == 0) continue;
    const bool verbal = IsVerbalForm(i, true) || HasCode(kFiniteTargetForms, word.TargetVerbForm) ||
                        word.HasFeature(kVerbMark) || (IsVerbLike(i) && IsVerbalForm(GroupStart(i, false), true));
    if (!verbal || word.ChosenTexts[2].empty() || word.AlternativeCount() >= 2) continue;
    const auto& p = word.ChosenTexts;
    const int clauseStart = ClauseStart(i);
    const auto markedBack = [&](int mark) {
      for (int k = i; k >= clauseStart; --k)
        if (Word(k)->HasFeature(mark)) return true;
      return false;
    };
    const TCustomWypGrupa& group = *GroupOf(i);
    const bool subordinate = group.TargetVerbCode != 13 && markedBack(kSubordinateMark) &&
                             !(SourceLanguage == kLangPolish && HasCode(kImperativeCodes, group.VerbCode));
    // V stays at the verb, M follows the verb's next group, E ends the clause.
    std::string v;
    std::string m;
    std::string e;
    // With "hat" in part 0 and "gekauft" in part 2, a main clause gets "hat" at the verb and
    // "gekauft" at the end; a subordinate clause gets "gekauft hat" at the end and nothing at the
    // verb.
    if (subordinate) {
      m = p[3];
      // Part 5 is glued to part 2 without a blank: "an" and "kommt" close a subordinate clause as
      // "ankommt", while the main clause below splits them into "kommt" and a final "an".
      e = !p[0].empty() ? JoinParts({p[1], p[4], p[2], p[0]}) : JoinParts({p[1], p[4], p[5]}) + p[2];
    } else if (p[0].empty()) {
      v = p[2];
      m = JoinParts({p[3], p[1], p[4]});
      e = p[5];
    } else if (!markedBack(kSecondSubordinateMark)) {
      v = p[0];
      m = p[3];
      e = JoinParts({p[1], p[4], p[2]});
    } else {
      v = JoinParts({p[3], p[1], p[4], p[2], p[0]});
    }

    const int clauseEnd = ClauseEnd(i);
    int after = i;
    // M goes behind the group that directly follows the verb when its kind is listed, otherwise
    // behind the verb itself.
    if (clauseEnd != i && IsInGroup(i + 1) && GroupKindIn(i + 1, kFollowingGroupKinds)) after = GroupEnd(i + 1, false);
    int c = after;
    while (c < clauseEnd) {
      const int n = c + 1;
      if (Word(n)->HasFeature(kClauseCut) || Word(n)->HasFeature(kBracketStop)) break;
      c = n;
      // A comma ends the search when a conjunction other than "i" or a clause cut follows, because
      // a new clause begins there. Other commas, as in a list, are passed.
      if (WordIs(n, ",", false, false) && !word.HasFeature(kInfinitiveMovedMark) &&
          (WordClassIs(n + 1, word_class::Conjunction) ||
           (IsValidWord(n + 1) && Word(n + 1)->HasFeature(kClauseCut))) &&
          !WordIs(n + 1, "i", false, false))
        break;
    }
    // E belongs before the comma. With the verb at 2, its object at 3, a comma at 4 and a
    // conjunction at 5, c stops at 4 and steps back to 3.
    if (WordIs(c, ",", false, false)) --c;

    if (SourceLanguage == kLangPolish && c > i && IsWritten(*this, c) &&
        (GroupOf(c)->VerbCode == 7 || GroupOf(c)->VerbCode == 8)) {
      // Blanks are collapsed first because empty parts leave some at the front: "  geworden" would
      // fail the starts_with test below, "geworden" passes and becomes "worden".
      e = ReplaceAll(SingleBlanks(e), "nicht geworden", "nicht worden");
      if (e.starts_with("geworden")) e.replace(0, 8, "worden");
    }
    const auto styled = [&word](std::string_view text) { return InCaseStyleAt(word, SingleBlanks(text), false); };
    v = styled(v);
    if (word.SourceCapital != 0) v = CapitalizeFirst(v, false);
    SetOutputText(*this, i, v);
    // M is added before E, since both may hang on the same word and must be read in that order.
    Word(after)->AddSuffix(styled(m));
    Word(c)->AddSuffix(styled(e));
  }
}

// Closes up noun compounds. A word with the kHyphenJoined mark loses its hyphen and the next one
// its capital: "Kauf-" + "Vertrag" becomes "Kaufvertrag". With the option alone the hyphen and
// capital stay: "Kauf-Vertrag". Chains work from left to right, because only the second word of a
// pair must begin with a capital.
void TCustomWypowiedzenie::GermanCompounds() {
  if (TargetLanguage != kLangGerman) return;
  TCustomWypSlowa& words = *GetWords();
  for (int i = 0; i + 1 < WordCount(); ++i) {
    TCustomWypSlowo& word = *Word(i);
    TCustomWypSlowo& next = *Word(i + 1);
    const bool joined = word.HasFeature(kHyphenJoined);
    if (!joined && !word.HasOption(kHyphenCompound)) continue;
    if (!InNounGroup(i) || GroupEnd(i, false) == i || !IsNounCode(next.GrammarCode)) continue;
    if (!StartsWithUpperLetter(next.StoredOutputText, TargetLanguage) || !word.StoredOutputText.ends_with('-'))
      continue;
    words.BeforeAfter(i).After = Trim(words.BeforeAfter(i).After);
    words.BeforeAfter(i + 1).Before = Trim(words.BeforeAfter(i + 1).Before);
    if (!joined) continue;
    word.StoredOutputText.pop_back();
    next.StoredOutputText = LowerFirstChar(next.StoredOutputText);
  }
}

// Contracts a preposition with the article, first inside one word's text and then across the
// border to the next group. With a pair "in dem", "im", the text "in dem Haus" becomes "im Haus",
// and "in" + "dem Haus" becomes "im" + "Haus". Each replacement starts another round for the same
// word, as the new text may match again.
void TCustomWypowiedzenie::GermanContractions() {
  if (TargetLanguage != kLangGerman) return;
  const auto pairs = PostStepReplacements(PostStepPairs::GermanContractions);
  for (int i = 0; i < WordCount(); ++i) {
    TCustomWypSlowo& word = *Word(i);
    for (bool changed = true; changed;) {
      changed = false;
      if (GroupOf(i)->Definiteness == 1) {
        const std::string lower = LowerCase1250(word.StoredOutputText);
        for (const TPostStepPair& pair : pairs) {
          if (lower != pair.Text && !lower.starts_with(std::string(pair.Text) + ' ')) continue;
          word.StoredOutputText = InCaseStyle(word, pair.Replacement) + word.StoredOutputText.substr(pair.Text.size());
          changed = true;
          break;
        }
      }
      // After a change inside the word this continue begins a new round; in the other cases
      // changed is false and it ends the loop.
      if (changed || !IsInGroup(i + 1) || GroupOf(i + 1)->Definiteness != 1) continue;
      const int last = GroupEnd(i + 1, false);
      int n = i + 1;
      while (n < last && !IsWritten(*this, n)) ++n;
      const std::string joined =
          LowerCase1250(LastTokenOf(word.StoredOutputText) + " " + FirstTokenOf(Word(n)->StoredOutputText));
      for (const TPostStepPair& pair : pairs) {
        if (joined != pair.Text) continue;
        ReplaceLastToken(*this, i, pair.Replacement);
        RemoveFirstToken(*this, n);
        changed = true;
        break;
      }
    }
  }
}

// Moves a verb group that opens the sentence, apart from leading conjunctions and interjections,
// behind the first part of the sentence. Texts containing a question mark keep their order. The
// branches only work out the target position, and the group moves once at the end.
void TCustomWypowiedzenie::PlaceVerbSecond() {
  if (TargetLanguage != kLangGerman || (SourceLanguage != kLangPolish && SourceLanguage != kLangItalian)) return;
  if (WordCount() == 0 || FinalTextContains("?")) return;
  int i = 0;
  while (i < WordCount() && WordClassIn(i, ClassBit(word_class::Conjunction) | ClassBit(word_class::Interjection)) &&
         !Word(i)->HasFeature(kSubordinateMark))
    ++i;
  if (!InVerbGroup(i)) return;
  const int behindVerb = GroupEnd(i, true);
  int c = behindVerb;
  const int d = c + 1;
  const auto isSubjectGroup = [this](int k) { return IsInGroup(k) && GroupOf(k)->IsSubjectGroup(); };
  int target = -1;
  if (WordClassIs(c, word_class::Adverb) && !IsInGroup(c)) {
    target = c + 1;
  } else if (isSubjectGroup(c)) {
    const int beyond = GroupEnd(c, true);
    // With the subject right behind the verb, the move happens only if no group or one of kind 11
    // comes after the subject.
    if (!IsInGroup(beyond) || GroupKindIs(beyond, 11)) target = beyond;
  } else {
    if (InPrepositionalGroup(d)) {
      c = GroupEnd(d, true);
    } else if (InBareNounGroup(c) && !isSubjectGroup(c)) {
      c = GroupEnd(c, true);
    }
    if (InNounGroup(c - 1) && IsInGroup(c) && GroupKindIs(c, 20)) c = GroupEnd(c, true);
    // After an object or prepositional group the verb goes directly before the subject: verb at 0,
    // object at 1 and 2, subject at 3 gives target 3 and the order object, verb, subject.
    if (isSubjectGroup(c)) target = GroupStart(c, false);
  }
  // A target equal to behindVerb would leave the verb where it is, and -1 means that no branch
  // found a place.
  if (target > behindVerb) GetWords()->MoveGroup(i, target);
}

}  // namespace vrk
