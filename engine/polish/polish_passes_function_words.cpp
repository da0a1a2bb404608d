// Function words: the homographs whose translation hangs on their
// neighbours ("nie", "tak", "je", "czy", "który", "jaki", "wolno", "były",
// "jak", "raz", "bardzo", "dość", "im ... tym" and a few more). One walk
// over the words, after the groups, their roles and the clause starts are
// known, gives each such word a numbered reading (a new text looked up
// again, whose dictionary entry carries the translation), a ready rendering,
// a forced equivalent, a target mood or the output flag.
#include <string>

#include "engine/foundations/engine_text.h"
#include "engine/foundations/language_table.h"
#include "engine/foundations/settings_object.h"
#include "engine/polish/polish_utterance.h"
#include "engine/polish/polish_variant_headwords.h"
#include "engine/polish/polish_word_lists.h"

namespace vrk {
namespace {

using namespace pl_variant;

constexpr int kNegatedFeature = 70;
constexpr int kFrenchNegatedFeature = 74;
constexpr int kNiechVerbFeature = 197;
constexpr int kNiechPronounFeature = 198;
constexpr int kSubjunctiveFlag = 6;  // a subjunctive-like clause
constexpr int kNiechClauseFlag = 7;
constexpr int kObjectKind = 11;

// Two variants of the finite set. The narrow one, without 50 and 90, serves the French "ne" and
// the verb reading of "były"; the wide one, with 51 and 52, serves the search for a verb beside
// "wolno".
constexpr CharSet kNarrowFiniteCodes = TWypowiedzeniePl::FiniteVerbCodes - CodeList({50, 90});
constexpr CharSet kWideFiniteCodes = TWypowiedzeniePl::FiniteVerbCodes | CodeList({51, 52});
constexpr CharSet kInfinitiveCode = CodeList({1});
constexpr CharSet kNiechVerbCodes = CodeList({2, 4, 7, 26, 28, 31});
constexpr CharSet kVerbOrNounCodes = TWypowiedzeniePl::VerbFormCodes | TWypowiedzeniePl::NominalCodes;

// Built once and kept, so the reference stays valid for the callers. "wolno" is added because
// "nie" is resolved while the "wolno" after it still has its plain text.
const std::string& ImpersonalWithWolno() {
  static const std::string list = "<wolno>" + std::string(ImpersonalPredicativeList());
  return list;
}

// The relative "który" words without "że".
std::string_view RelativeKtoryWords() { return ThatAndKtoryList().substr(std::string_view("<że>"_w).size()); }

std::string WithSuffix(std::string_view text, std::string_view suffix) {
  return std::string(text) + std::string(suffix);
}

}  // namespace

// --- Step 43 ---

void TWypowiedzeniePl::ResolveFunctionWords() {
  // Whether a verb or noun (V, 91-99, 181-250), a finite verb (F) or a verb
  // form (V) stood before the word the walk is at.
  bool verbOrNounBefore = false, finiteBefore = false, verbFormBefore = false;
  // WordCount() is read in each round because the walk inserts words. The three "before" flags are
  // updated at the end of a round, so the resolvers see only what stands to the left of i.
  for (int i = 0; i < WordCount(); ++i) {
    // The mark is removed before the insertion. The marked word moves to i + 1 and is visited
    // next, and with the mark still on it another "nie" would be inserted without end.
    if (SourceLanguage == kLangPolish && WordHasFeature(i, 73)) {
      Word(i)->ExcludeFeature(73);
      GetWords()->InsertWord(i, kNie5, false, false);
      RenderNegation(i);
    }
    MarkTemporalPreposition(i);
    TWypSlowoPl& w = *Word(i);
    const bool polishNie = SourceLanguage == kLangPolish && w.Text == "nie";
    const bool russianNe = SourceLanguage == kLangRussian && WordIs(i, "ne", false, false);
    // At most one resolver of this chain runs, chosen by the plain text or the lemma. The further
    // step below runs for each word regardless, so "niech" passes through both.
    if (polishNie || russianNe) ResolveNegation(i);
    else if (w.Text == "tak") ResolveTak(i);
    else if (w.Text == "je") ResolveJe(i);
    else if (w.Text == "niech" || w.Text == "niechaj") ResolveNiech(i);
    else if (w.Text == "były"_w || w.Text == "była"_w || w.Text == "byli"_w) ResolveByly(i);
    else if (w.Text == "czy") ResolveCzy(i, verbFormBefore);
    else if (LemmaIsOneOf(i, "<który><która><które>"_w)) ResolveKtory(i, verbOrNounBefore);
    else if (LemmaIsOneOf(i, "<jaki><jaka><jakie>")) ResolveJaki(i, verbOrNounBefore);
    else if (w.Text == "wolno") ResolveWolno(i);

    ResolveFurtherFunctionWord(i, finiteBefore);

    TWypSlowoPl& now = *Word(i);
    // A final digit marks a numbered reading. Such a word gets its meaning resolved at once and
    // skips the remaining step, which deals with words that still have their plain text.
    if (!now.Text.empty() && now.Text.back() >= '0' && now.Text.back() <= '9' && now.TranslateFlag != 0) {
      ResolveWordMeaning(i);
      if (now.Text == kPod1 || now.Text == kW1) now.WordClass = word_class::Preposition;
    } else {
      // The step may move the word and return its new index; the walk must go on from there.
      i = ResolveRemainingFunctionWord(i);
    }
    verbOrNounBefore = verbOrNounBefore || WordCodeIn(i, kVerbOrNounCodes);
    finiteBefore = finiteBefore || WordCodeIn(i, FiniteVerbCodes);
    verbFormBefore = verbFormBefore || WordCodeIn(i, VerbFormCodes);
  }
}

// Step 4 of the walk: "bardzo", "niech", purpose conjunctions, the comma
// before a relative, "jak", "raz", "chcieć".
void TWypowiedzeniePl::ResolveFurtherFunctionWord(int i, bool finiteBefore) {
  TWypSlowoPl& w = *Word(i);
  const auto isVerb = [this](int k) { return WordClassIs(k, word_class::Verb); };
  const auto isAdjectiveOrAdverb = [this](int k) {
    return WordClassIs(k, word_class::Adjective) || WordClassIs(k, word_class::Adverb);
  };
  if (w.Text == "bardzo") {
    // Adjectives and adverbs are tested first and win over a verb on the other side: "bardzo
    // dobry" takes kBardzo1, "bardzo lubi" kBardzo2. A "nie" between the word and its verb is
    // looked across. With neither neighbour the word stays plain.
    if (isAdjectiveOrAdverb(i - 1) || isAdjectiveOrAdverb(i + 1))
      SetVariantText(i, kBardzo1);
    else if (isVerb(i - 1) || isVerb(i + 1) || (WordIsOneOf(i + 1, NieWordList(), false, false) && isVerb(i + 2)))
      SetVariantText(i, kBardzo2);
  } else if (w.Text == "niech" || w.Text == "niechaj" || w.Text == "chociaż"_w) {
    const int v = FindCode(i, FiniteVerbCodes, false, false);
    // The search may run past the clause, so a verb found in a later clause is rejected by
    // comparing the clause starts.
    if (v >= 0 && ClauseStart(v) == ClauseStart(i)) {
      GroupOf(v)->IncludeFlag(kSubjunctiveFlag);
      GroupOf(v)->IncludeFlag(kNiechClauseFlag);
      SetTargetMood(v, false);
      // German shows the wish in the verb alone: the particle is not written and the verb takes
      // target code 3.
      if (TargetLanguage == kLangGerman) {
        w.OutputFlag = 0;
        GroupOf(v)->TargetVerbCode = 3;
      }
    }
  } else if (w.Text == "aby" || w.Text == "żeby"_w || w.Text == kBy1) {
    const int j = FindCode(i + 1, VerbFormCodes, false, false);
    if (j < 0) return;
    const TWypSlowoPl& verb = *Word(j);
    if (verb.GrammarCode == 1) {
      // Before an infinitive the reading is the word's own text with "1", so "żeby" becomes
      // "żeby1". English leaves the conjunction out there.
      SetVariantText(i, WithSuffix(w.Text, "1"));
      if (TargetLanguage == kLangEnglish) Word(i)->OutputFlag = 0;
    } else if (verb.TenseCode == 2 || (verb.TenseCode == 4 && verb.PersonNumberCode >= 1 && verb.PersonNumberCode <= 3)) {
      if (TargetLanguage == kLangEnglish) {
        w.ReadyRendering = "so that";
      } else if (TargetLanguage == kLangGerman) {
        w.ReadyRendering = "damit";
        GroupOf(j)->TargetVerbCode = 1;
      }
      // The flag and the mood are set for each target language, also where no ready rendering was
      // given above.
      GroupOf(j)->IncludeFlag(kSubjunctiveFlag);
      SetTargetMood(j, true);
    }
  } else if (w.Text == ",") {
    const bool beforeThatOrKtory = LemmaIsOneOf(i + 1, ThatAndKtoryList());
    // Italian drops the comma only if the next word is really rendered "che"; English does so
    // before the whole list and also across a preposition, as in ", w którym". "że" is left out of
    // that second test, since it does not follow a preposition as a relative.
    if (TargetLanguage == kLangItalian && beforeThatOrKtory && Word(i + 1)->FirstEquivalent(true) == "che") {
      w.OutputFlag = 0;
    } else if (TargetLanguage == kLangEnglish &&
               (beforeThatOrKtory ||
                (WordClassIs(i + 1, word_class::Preposition) && LemmaIsOneOf(i + 2, RelativeKtoryWords())))) {
      w.OutputFlag = 0;
    }
  } else if (w.Text == "jak") {
    SetVariantText(i, JakReading(i, finiteBefore));
  } else if (LemmaIs(i, "raz")) {
    // kRaz1 is given to just one case, the form "raz" as a noun group of its own. Other forms,
    // longer groups and ungrouped words take kRaz2.
    if (InNounGroup(i) && !IsOneWordGroup(i))
      SetVariantText(i, kRaz2);
    else if (InNounGroup(i))
      SetVariantText(i, w.Text == "raz" ? kRaz1 : kRaz2);
    else
      SetVariantText(i, kRaz2);
  } else if (LemmaIs(i, "chcieć"_w) && w.TenseCode == 4) {
    RelookUpVariant(i, kChciec2);
  }
}

// The tests are ordered. A verb to the left or none at all is settled first, so the later ones can
// rely on v standing after "jak". Then come the question, the verbs of saying, and a finite verb
// earlier in the sentence.
std::string_view TWypowiedzeniePl::JakReading(int i, bool finiteBefore) const {
  const int v = FindVerbInClause(i);
  // v is -1 without a verb, so this line covers that case too: kJak1. With "wiedzieć" before "jak"
  // the reading is kJak0.
  if (v < i) return v >= 0 && LemmaIs(v, "wiedzieć"_w) ? kJak0 : kJak1;
  if (FinalTextContains("?")) return kJak2;
  if (LemmaIsOneOf(v, "<mówić><powiedzieć>"_w)) return kJak30;
  if (finiteBefore) return kJak3;
  // Looks for a second finite verb behind the clause's own. If there is one, "jak" opens a clause
  // that another follows (kJak4), otherwise kJak0.
  const auto byVerbAfter = [&] { return FindCode(v + 1, FiniteVerbCodes, false, false) >= 0 ? kJak4 : kJak0; };
  if (!WordIs(i - 1, ",", false, false) && InNounGroup(i + 1)) {
    // A comma between the noun group and the verb cuts "jak" and its noun off from that verb,
    // which leaves a comparison.
    if (FindWordInRange(i + 1, v - 1, "<,>", false, false) >= 0) return kJak1;
    return byVerbAfter();
  }
  return byVerbAfter();
}

// Step 6 of the walk; the index the walk goes on from.
int TWypowiedzeniePl::ResolveRemainingFunctionWord(int i) {
  TWypSlowoPl& w = *Word(i);
  const auto isAdjectiveOrAdverb = [this](int k) {
    return WordClassIs(k, word_class::Adjective) || WordClassIs(k, word_class::Adverb);
  };
  // These count as comparatives by their text, whatever Degree says about them.
  static constexpr std::string_view kComparatives =
      "<bardziej><większy><lepszy><więcej><lepiej><szybciej><dalej>"_w;
  const auto comparative = [&](int k) {
    return (isAdjectiveOrAdverb(k) && Word(k)->Degree == 1) || WordIsOneOf(k, kComparatives, false, false);
  };
  // "im", "tym" and "temu" may have been grouped as pronouns. As particles they must not stand as
  // noun groups, but a longer group is kept, since it holds other words.
  const auto dropOneWordGroup = [this](int k) {
    if (IsOneWordNounGroup(k)) GetWords()->DeleteGroup(GroupIndexOf(k));
  };
  if (w.Text == "dość"_w && isAdjectiveOrAdverb(i + 1) && !InNounGroup(i + 2)) {
    if (TargetLanguage == kLangEnglish && Settings().PlZmieniajSzykPlEn) {
      // "dość dobry" becomes "dobry dość", in the order of "good enough". The word lands at i + 1,
      // and returning that index keeps the walk from meeting it again and moving it past a further
      // adjective.
      GetWords()->MoveWord(i, i + 2);
      return i + 1;  // past the word it now follows
    }
    if (TargetLanguage == kLangGerman) RelookUpVariant(i, kDosc2);
  } else if (LemmaIs(i, "ten") && LemmaIs(i + 1, "sam")) {
    // "ten sam" is translated as one unit by the second word. The first gives up its grammar code,
    // while "sam" keeps its own code in the new reading.
    w.SetGrammarCode(0);
    RelookUpVariant(i + 1, kTensam);
  } else if (w.Text == "im" && comparative(i + 1)) {
    // Nothing changes until the pair is complete. In "im więcej, tym lepiej" the "im" at 0 finds
    // "tym" at 3 with a comparative after it, and both get their readings; an "im" without a
    // partner stays a pronoun.
    for (int t = i + 2; t < WordCount(); ++t) {
      if (WordIs(t, "tym", false, false) && comparative(t + 1)) {
        SetVariantText(i, kIm2);
        SetVariantText(t, kTym2);
        dropOneWordGroup(i);
        dropOneWordGroup(t);
        break;
      }
    }
  } else if (w.Text == "temu" && LemmaIsOneOf(i - 1, "<miesiąc><rok><lata><tydzień><dzień><godzina><minuta>"_w) &&
             GroupCaseIn(i - 1, "4ABD", false)) {
    SetVariantText(i, kTemu2);
    dropOneWordGroup(i);
  } else if (SourceLanguage == kLangPolish && TargetLanguage == kLangRussian &&
             WordIsOneOf(i, "<dwa><trzy><cztery>", false, false)) {
    const int n = LastNounOfGroup(i);
    // Russian puts the noun after two, three and four in the genitive singular: the plural of "dwa
    // domy" becomes target number 1 and target case 2, as in "dva doma".
    if (n >= 0 && GroupOf(n)->Number == 2) {
      Word(n)->TargetNumber = 1;
      GroupOf(n)->TargetCase = 2;
    }
  } else if (SourceLanguage == kLangRussian) {
    ResolveRussianComparative(i);
  }
  return i;
}

void TWypowiedzeniePl::ResolveRussianComparative(int i) {
  TWypSlowoPl& w = *Word(i);
  const auto adjectival = [this](int k) {
    return WordCodeIn(k, AdjectiveCodes) || WordCodeIn(k, ParticipleCodes) || WordCodeIs(k, 168);
  };
  if (LemmaIs(i, "samyj")) {
    // The two words must share a gender and case, or they do not belong together. Then the
    // adjective alone expresses the superlative by degree 2, and "samyj" is not written.
    if (IsValidWord(i + 1) && WordCodeIn(i + 1, AdjectiveCodes) &&
        !Word(i + 1)->GenderCases.CommonCases(w.GenderCases).empty()) {
      w.OutputFlag = 0;
      Word(i + 1)->Degree = 2;
    }
  } else if (WordIs(i, "bol'še"_w, false, false)) {
    // Only a noun group that can be read in one of the cases "2B" makes this a comparison with
    // "od". Its target case is set to the genitive, which the Polish preposition governs.
    if (InNounGroup(i + 1) && GroupCaseIn(i + 1, "2B", false)) {
      w.ForceEquivalents("więcej od $2"_w, false);
      GroupOf(i + 1)->TargetCase = 2;
    }
  } else if (LemmaIs(i, "stat'")) {
    // With an infinitive on either side the verb means to begin; without one its ordinary
    // equivalents stay.
    if (FindCodeEitherSide(i, kInfinitiveCode, true, true) >= 0) w.ForceEquivalents("zacząć *9"_w, false);
  } else if (WordIs(i, "bolee", false, false)) {
    // Before a noun "more than"; before an adjective, a participle or an
    // adverb "more".
    if (InNounGroup(i + 1)) w.ForceEquivalents(adjectival(i + 1) ? "bardziej *6" : "więcej od $2"_w, false);
  } else if (WordIs(i, "naibolee", false, false)) {
    if (InNounGroup(i + 1) && adjectival(GroupStart(i + 1, false)))
      w.ForceEquivalents("najbardziej *6", false);
  }
}

// --- The resolvers ---

void TWypowiedzeniePl::SetVariantText(int i, std::string_view text) {
  // The text must end up as the reading in any case, because later code compares it:
  // RenderNegation asks for kNie1, ResolveWolno for kWolno12, and the walk for a final digit.
  SetWordText(i, text);
  // A dictionary without the reading gives the plain word back; the
  // reading stays the word's text all the same.
  if (IsValidWord(i) && Word(i)->Text != text) Word(i)->SetWorkText(text);
}

// Looks the word up with the grammar code it already has, so the inflection survives. With
// keepText the visible form stays too: "którego" remains the text while the reading decides the
// entry.
void TWypowiedzeniePl::RelookUpVariant(int i, std::string_view text, bool keepText) {
  if (IsValidWord(i)) RelookUpAs(i, text, Word(i)->GrammarCode, keepText);
}

void TWypowiedzeniePl::RelookUpAs(int i, std::string_view text, int code, bool keepText) {
  if (!IsValidWord(i)) return;
  TWypSlowoPl& w = *Word(i);
  // A copy, since the lookup may rewrite w.Text while the view passed to it is still in use.
  const std::string own = w.Text;
  if (!RelookUpWord(i, text, code > 0 ? code : 0, keepText ? std::string_view(own) : text)) {
    // The reading stays known: as the text, or as the base form beside the
    // form; and so does its code.
    if (code > 0 && code != w.GrammarCode) w.SetGrammarCode(code);
    if (keepText)
      w.BaseForm = std::string(text);
    else
      w.SetWorkText(text);
    return;
  }
  // A code of 0 or less asks for no particular form, so the features are derived only for a
  // positive one. They are taken as verbal or nominal by the code the word has after the lookup.
  if (code > 0) {
    w.DeriveMeaningFeatures();
    if (WordCodeIn(i, VerbFormCodes))
      w.TakeVerbFeatures();
    else
      w.TakeNominalFeatures();
  }
}

// Used for "nie" and "tak" as answers. The word is alone if it is the whole sentence, follows an
// opener as the second of two words, stands first before a comma, stands between an opener and a
// comma, or has commas on both sides.
bool TWypowiedzeniePl::StandsAlone(int i) const {
  const int n = WordCount();
  const auto comma = [this](int k) { return WordIs(k, ",", false, false); };
  const auto opener = [this](int k) { return WordIsOneOf(k, UtteranceOpenerList(), true, false); };
  return n == 1 || (n == 2 && i == 1 && opener(0)) || (i == 0 && comma(1)) || (i == 1 && opener(0) && comma(2)) ||
         (comma(i - 1) && comma(i + 1));
}

// Chooses among the readings by what surrounds the word: another negative word (kNie2), a verb or
// impersonal predicative (kNie1), a preposition before it (kNie3), standing alone (kNie6),
// anything else (kNie4). The rendering follows at once, while the neighbours are as they were
// tested.
void TWypowiedzeniePl::ResolveNegation(int i) {
  const int b = i + 1;
  int n = i - 1;
  while (n > 0) {
    if (WordIsOneOf(n, NegativeWordList(), false, false)) break;
    // Jumps over the group and its preposition. With a negative word at 0, "w domu" at 1 and 2 and
    // "nie" at 3, n goes from 2 to 0 and finds the negative word.
    if (InPrepositionalGroup(n))
      n = GroupStart(n, false) - 2;
    else if (WordIsOneOf(n, ObjectPronounList(), false, false) || WordClassIs(n, word_class::Adverb))
      --n;
    else
      break;
  }
  const bool afterPreposition = WordClassIs(i - 1, word_class::Preposition);
  int f = b;
  while (WordIs(f, kSie1, false, false)) ++f;
  std::string_view reading;
  if (WordIsOneOf(n, NegativeWordList(), false, false) || (InNounGroup(n) && LemmaIs(GroupStart(n, false), "żaden"_w))) {
    reading = kNie2;
  } else if ((WordClassIs(f, word_class::Verb) || WordIsOneOf(b, ImpersonalWithWolno(), false, false)) &&
             (i == 0 || !afterPreposition)) {
    reading = kNie1;
    // A negative word may also follow the verb, as in "nie widzę nikogo". The search ends at i + 3
    // or at the next verb, whose negative words are its own.
    for (int k = f + 1; k <= i + 3 && IsValidWord(k); ++k) {
      if (WordIsOneOf(k, NegativeWordList(), false, false)) {
        reading = kNie2;
        break;
      }
      if (WordClassIs(k, word_class::Verb)) break;
    }
  } else if (afterPreposition) {
    reading = kNie3;
  } else {
    reading = StandsAlone(i) ? kNie6 : kNie4;
  }
  SetVariantText(i, reading);
  TWypSlowoPl& w = *Word(i);
  // Here "nie" is the pronoun after a preposition, as in "na nie". The class is set after the
  // lookup, so that it is not overwritten by the entry found.
  if (reading == kNie3) w.WordClass = word_class::Pronoun;
  RenderNegation(i);
}

// Also called by the walk for an inserted "nie", which has its reading already. English and German
// do not write the word before a verb. French needs the form of the next word, because its "ne",
// "non" and "ne pas" depend on it.
void TWypowiedzeniePl::RenderNegation(int i) {
  TWypSlowoPl& w = *Word(i);
  const bool verbal = w.Text == kNie1 || w.Text == kNie2;
  switch (TargetLanguage) {
    case kLangEnglish:
      if (verbal) w.OutputFlag = 0;
      else if (w.Text == kNie3) w.ReadyRendering = "it";
      else if (w.Text == kNie4 || w.Text == kNie5) w.ReadyRendering = "not";
      else if (w.Text == kNie6) w.ReadyRendering = "no";
      return;
    case kLangGerman:
      if (verbal) w.OutputFlag = 0;
      return;
    case kLangFrench: break;
    default: return;
  }
  if (!verbal) return;
  int b = i + 1;
  while (WordIs(b, kSie1, false, false)) ++b;
  const bool firstReading = w.Text == kNie1;
  const TWypSlowoPl& next = *Word(b);
  // A "było" or "będzie" that is not written cannot carry the negation, so the impersonal word
  // after it takes the features instead.
  const bool bUnwritten = next.OutputFlag == 0 && WordIsOneOf(b, "<było><będzie>"_w, false, false);
  const int code = next.GrammarCode;
  if (!IsValidWord(b)) {
    w.ReadyRendering = firstReading ? "ne" : "non";
  } else if (WordIsOneOf(b, ImpersonalPredicativeList(), false, false)) {
    w.OutputFlag = 0;
    if (firstReading) Word(b)->IncludeFeature(kFrenchNegatedFeature);
  } else if (bUnwritten && WordIsOneOf(b + 1, ImpersonalPredicativeList(), false, false)) {
    w.OutputFlag = 0;
    Word(b + 1)->IncludeFeature(kNegatedFeature);
    if (firstReading) Word(b + 1)->IncludeFeature(kFrenchNegatedFeature);
  } else if (firstReading) {
    // The first reading marks the verb with the French feature besides writing "ne". The second
    // does not, because another negative word takes the place of "pas".
    if (HasCode(kNarrowFiniteCodes, code) || next.TenseCode == 6) {
      w.ReadyRendering = "ne";
      Word(b)->IncludeFeature(kFrenchNegatedFeature);
    } else if (code == 51 || code == 52 || HasCode(ParticipleCodes, code)) {
      w.ReadyRendering = "non";
    } else if (code == 1) {
      // French puts both parts before an infinitive: "ne pas". With another negative word, below,
      // "ne" alone is enough.
      w.ReadyRendering = "ne pas";
    }
  } else {
    if (HasCode(kNarrowFiniteCodes, code) || code == 51) w.ReadyRendering = "ne";
    else if (code == 52 || HasCode(ParticipleCodes, code)) w.ReadyRendering = "non";
    else if (code == 1) w.ReadyRendering = "ne";
    else if (HasCode(NumeralCodes, code) || (code >= 181 && code <= 250) || HasCode(AdjectiveCodes, code))
      w.ReadyRendering = "non";
    else w.ReadyRendering = "ne";
  }
}

void TWypowiedzeniePl::ResolveTak(int i) { SetVariantText(i, StandsAlone(i) ? kTak1 : kTak2); }

// Tells "je" the verb (eats) from "je" the pronoun (them). It is the verb only if no verb stands
// on either side and no object pronoun before it: "dziecko je chleb" against "widzę je".
void TWypowiedzeniePl::ResolveJe(int i) {
  static constexpr std::string_view kBefore =
      "<mi><mnie><mię><ci><Ci><tobie><ciebie><Ciebie><Tobie><cię><go><mu><jemu><ją><je><nas><nam><was><wam><Was><Wam><im>"_w;
  const bool afterVerb = WordClassIs(i - 1, word_class::Verb);
  if (!afterVerb && !WordIsOneOf(i - 1, kBefore, false, false) && !WordClassIs(i + 1, word_class::Verb)) {
    RelookUpVariant(i, kJe2);  // the verb keeps its form
    return;
  }
  // The pronoun takes its entry's code. Read as a verb it may have become
  // a verb group and a clause of its own: an object group now.
  SetVariantText(i, kJe1);
  if (IsOneWordGroup(i) && GroupOf(i)->GroupClass == group_class::Verb) {
    TCustomWypGrupa& group = *GroupOf(i);
    group.GroupClass = group_class::Noun;
    group.CaseNumberCodes = "D";
    group.SetKind(kObjectKind);
  }
  // The pronoun is the object of the verb before it, so a clause must not begin between the two.
  if (afterVerb) Word(i)->ExcludeFeature(feature::ClauseStart);
}

// Each target has its own way: French writes "que", Italian and Spanish nothing, English marks the
// verb and turns the subject into an object form. German is handled in ResolveFurtherFunctionWord.
void TWypowiedzeniePl::ResolveNiech(int i) {
  TWypSlowoPl& w = *Word(i);
  switch (TargetLanguage) {
    case kLangFrench: w.ReadyRendering = "que"; return;
    case kLangItalian:
    case kLangSpanish: w.OutputFlag = 0; return;
    case kLangEnglish: break;
    default: return;
  }
  int first, last;
  ClauseBounds(i, first, last);
  int v = -1;
  for (int k = i; k <= last; ++k)
    if (WordCodeIn(k, kNiechVerbCodes)) {
      v = k;
      break;
    }
  if (v < 0) return;
  Word(v)->IncludeFeature(kNiechVerbFeature);
  if (v <= i) return;
  struct Rendering {
    std::string_view Pronoun, Text;
  };
  static constexpr Rendering kRenderings[] = {
      {"ja", "me"}, {"on", "him"}, {"ona", "her"}, {"ono", "it"}, {"oni", "them"}, {"one", "them"}};
  // In "niech on idzie" the pronoun between the particle and the verb becomes "him", as in "let
  // him go". The first pronoun found ends the search, and a noun subject needs no change.
  for (int k = i; k <= v; ++k) {
    for (const Rendering& r : kRenderings) {
      if (Word(k)->Text != r.Pronoun) continue;
      Word(k)->IncludeFeature(kNiechPronounFeature);
      Word(k)->ReadyRendering = std::string(r.Text);
      return;
    }
  }
}

// Tells the adjective (former) from the past of "być". In "były prezydent mówił" another finite
// verb exists and the noun agrees, so it is the adjective; in "były tam domy" there is no other
// verb, so it must be the verb itself.
void TWypowiedzeniePl::ResolveByly(int i) {
  if (SourceLanguage != kLangPolish) return;
  const auto stops = [this](int k) {
    return WordClassIs(k, word_class::Conjunction) || WordIsOneOf(k, "<,><->", false, false);
  };
  int v = -1;
  for (int k = i + 1; IsValidWord(k) && !stops(k); ++k)
    if (WordCodeIn(k, FiniteVerbCodes)) {
      v = k;
      break;
    }
  if (v < 0)
    for (int k = i - 1; k >= 0 && !stops(k); --k)
      if (WordCodeIn(k, FiniteVerbCodes)) {
        v = k;
        break;
      }
  TWypSlowoPl& w = *Word(i);
  bool adjective = false;
  if (v >= 0 && InNounGroup(i + 1) && LastNounOfGroup(i + 1) >= 0 && !WordClassIs(i + 1, word_class::Pronoun)) {
    const TCustomWypGrupa& g = *GroupOf(i + 1);
    // A group whose gender is outside the table uses the last slot, so the index stays in range.
    const int selector = g.Gender >= 0 && g.Gender < TRodzajCasus::kSlots ? g.Gender : TRodzajCasus::kSlots - 1;
    const std::string cases = CasesOfModifierMeaning(i, selector);
    adjective = cases.find_first_of(g.CaseNumberCodes) != std::string::npos && !g.CaseNumberCodes.empty();
  }
  if (adjective) {
    w.ChooseMeaningByHeadword("były"_w, false);
    if (IsOneWordGroup(i) && IsInGroup(i)) {
      // The adjective gives up its own group and the noun's group is stretched to begin at i. The
      // clause start on the noun goes too, since the group now begins one word earlier.
      GetWords()->DeleteGroup(GroupIndexOf(i));
      GroupOf(i + 1)->SetFirst(i);
      Word(i + 1)->ExcludeFeature(feature::ClauseStart);
    }
    w.SetPriorityOfCodes(AdjectiveCodes, 'd', true);
  } else {
    w.ChooseMeaningByHeadword("być"_w, false);
    // The opposite of the branch above: the adjective codes are marked down and the finite ones
    // take the mark 'd', so later choices keep to the verb.
    w.SetPriorityOfCodes(AdjectiveCodes, '2', false);
    w.SetPriorityOfCodes(kNarrowFiniteCodes, 'd', true);
  }
}

// The first match wins. "nie wiem, czy przyjdzie" has verbs on both sides and a comma before it:
// kCzy2. "kawa czy herbata" joins two nouns: kCzy3. In a question with no verb form before it the
// word stays plain, and what is left becomes kCzy4.
void TWypowiedzeniePl::ResolveCzy(int i, bool verbFormBefore) {
  const bool verbAfter = FindCode(i + 1, VerbFormCodes, false, false) >= 0;
  if (verbFormBefore && verbAfter &&
      (WordIs(i - 1, ",", false, false) || WordClassIs(i - 1, word_class::Conjunction))) {
    SetVariantText(i, kCzy2);
    return;
  }
  const auto modifier = [this](int k) {
    return WordClassIs(k, word_class::Adjective) || WordClassIs(k, word_class::Adverb) ||
           WordClassIs(k, word_class::Numeral);
  };
  if ((LastNounOfGroup(i - 1) >= 0 && LastNounOfGroup(i + 1) >= 0) ||
      (modifier(i - 1) && IsValidWord(i + 1) && Word(i - 1)->GrammarCode == Word(i + 1)->GrammarCode)) {
    SetVariantText(i, kCzy3);
  } else if (!(FinalTextContains("?") && !verbFormBefore)) {
    SetVariantText(i, kCzy4);
  }
}

void TWypowiedzeniePl::ResolveKtory(int i, bool verbOrNounBefore) {
  // A preposition between the comma and the pronoun is stepped over, so ", w którym" finds its
  // comma at i - 2. The noun group before that comma supplies the antecedent, and head is -1
  // without one.
  const int c = WordClassIs(i - 1, word_class::Preposition) ? i - 2 : i - 1;
  const bool afterComma = WordIs(c, ",", false, false);
  const int head = afterComma && InNounGroup(c - 1) ? NounGroupHead(c - 1) : -1;
  std::string_view reading = kKtory4;
  if (!verbOrNounBefore && FinalTextContains("?")) {
    reading = kKtory3;
  } else if (WordIsOneOf(i, "<którego><której><których>"_w, false, false) &&
             WordIsOneOf(i - 1, "<i><oraz><lub><albo><,>", false, false) && InNounGroup(i + 1)) {
    // "którego", "której" and "których" directly before a noun group are possessive, as in ",
    // którego syn". This is tested before the antecedent, which such a clause has as well.
    reading = kKtory2;
  } else if (TargetLanguage == kLangFrench && GroupKindIn(i, Kinds({11, 39, 47, 48, 49}))) {
    reading = kKtory14;
  } else if (head >= 0 && WordHasFeature(head, 155)) {
    reading = c == i - 2 ? kKtory06 : kKtory0;
  } else if (head >= 0) {
    // Other targets keep the default kKtory4 even with an antecedent. Among these three, French
    // has a reading of its own after a preposition if pronoun and antecedent share a gender.
    if (TargetLanguage == kLangFrench || TargetLanguage == kLangGerman || TargetLanguage == kLangSpanish) {
      reading = TargetLanguage == kLangFrench && InPrepositionalGroup(i) && !WordHasFeature(head, 82) &&
                        !WordHasFeature(head, 155) && ShareGender(i, head)
                    ? kKtory5
                    : kKtory1;
    }
  }
  // The inflected form is kept as the text, so the case and gender that "który" shows are not lost
  // with the new reading.
  RelookUpVariant(i, reading, true);
}

void TWypowiedzeniePl::ResolveJaki(int i, bool verbOrNounBefore) {
  std::string_view reading;
  const int c = WordClassIs(i - 1, word_class::Preposition) ? i - 2 : i - 1;
  // With no verb or noun before it the word opens the sentence, and the reading depends on a noun
  // in its group: "jaki dom" against "jaki jest". After a comma it depends on a noun group before
  // that comma, elsewhere on whether the word is a group by itself.
  if (!verbOrNounBefore)
    reading = LastNounOfGroup(i) >= 0 ? kJaki0 : kJaki0S;
  else if (WordIs(c, ",", false, false))
    reading = InNounGroup(c - 1) ? kJaki2 : kJaki1;
  else
    reading = IsOneWordNounGroup(i) ? kJaki4S : kJaki4;
  RelookUpVariant(i, reading, true);
}

void TWypowiedzeniePl::ResolveWolno(int i) {
  int first, last;
  ClauseBounds(i, first, last);
  int verb = -1, infinitive = -1;
  // Takes the first finite verb and the first infinitive of the whole clause, on either side of
  // "wolno", and stops once both are known.
  for (int k = first; k <= last && (verb < 0 || infinitive < 0); ++k) {
    if (verb < 0 && WordCodeIn(k, kWideFiniteCodes)) verb = k;
    if (infinitive < 0 && WordCodeIs(k, 1)) infinitive = k;
  }
  // Looks at the word before k, so it is asked with the index of the negated word, not with that
  // of "nie".
  const auto negated = [this](int k) { return WordIsOneOf(k - 1, NieWordList(), false, false); };
  int negation = -1;
  if (verb < 0 && infinitive >= 0) {
    // "wolno palić" has an infinitive and no finite verb, so the word is the predicate (may); "nie
    // wolno palić" takes the negated reading.
    SetVariantText(i, negated(i) ? kWolno12 : kWolno11);
    negation = i - 1;
  } else if (verb >= 0 && WordIs(verb, "było"_w, false, false)) {
    // "było" gives up its grammar code, and its tense passes to "wolno" as code 22 on the word and
    // on its group. Otherwise the clause would have two predicates.
    Word(verb)->SetGrammarCode(0);
    const bool neg = negated(i) || negated(verb);
    SetVariantText(i, neg ? kWolno22 : kWolno21);
    negation = negated(i) ? i - 1 : verb - 1;
    Word(i)->TenseCode = 22;
    GroupOf(i)->VerbCode = 22;
  } else {
    // A finite verb without an infinitive leaves "wolno" as an adverb beside it, as in "wolno
    // idzie": kWolno3.
    SetVariantText(i, verb < 0 || infinitive >= 0 ? kWolno4 : kWolno3);
  }
  // In Italian the negated reading stands for the negation too, so the "nie" itself is not
  // written. The index is checked once more before the word there is silenced.
  if (TargetLanguage == kLangItalian && (Word(i)->Text == kWolno12 || Word(i)->Text == kWolno22) && negation >= 0 &&
      negated(negation + 1))
    Word(negation)->OutputFlag = 0;
}

}  // namespace vrk
