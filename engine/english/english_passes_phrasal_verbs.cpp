// Phrasal verbs and prepositional phrases.
#include <mutex>
#include <string>

#include "engine/dictionaries/cross_reference_dictionary.h"
#include "engine/dictionaries/dictionary_sets.h"
#include "engine/dictionaries/search_options.h"
#include "engine/english/english_pass_helpers.h"
#include "engine/english/english_rule_tables.h"
#include "engine/english/english_utterance.h"
#include "engine/foundations/grammar_codes.h"
#include "engine/foundations/language_table.h"
#include "engine/foundations/string_toolkit.h"
#include "engine/foundations/text_scanning.h"
#include "engine/sentence/language_word_lists.h"
#include "engine/sentence/word_vocabulary.h"

namespace vrk {

namespace {

// A word that stops a phrase from being joined (set by the tokenizer).
constexpr int kNoPhraseJoin = 5;
// The possessive determiners a phrase headword writes as "one's".
constexpr std::string_view kPhrasePossessives = "<my><your><thy><his><her><her1><its><our><their>";
// The grammar code of a fixed prepositional phrase in the main dictionary.
constexpr std::string_view kPrepositionalPhraseCode = "598";

// A phrasal verb joined across its object.
constexpr int kJoinedAcrossObject = 221;
// Token features that keep "on" and "in" out of a phrase.
constexpr int kTokenFeature30 = 30;
constexpr int kTokenFeature32 = 32;
constexpr int kTokenFeature33 = 33;
constexpr int kTokenFeature34 = 34;
// A reference's headword is cut here.
constexpr char kReferenceTailMark = '\xF7';

// The possessives a phrasal verb's headword writes as "one's".
constexpr std::string_view kVerbPhrasePossessives = "<my><your><thy><his><her><its><our><their>";
constexpr std::string_view kTrailingAllBoth = "<all><all2><both><both2>";
constexpr std::string_view kObjectPronouns = "<me><you2><thee><him><her2><us><them><whom><it2>";
// After a participle, verb + preposition before a prepositional group still
// makes a phrase.
constexpr std::string_view kParticiplePhrases =
    "<put on><put off><put upon><turned into><called in><bumped into><paid in><looked into>";
// The participle codes, and the verb codes of adjectival words that stay in their noun group.
constexpr CharSet kPhraseParticipleCodes = {11, 12, 13, 14, 51, 53, 56, 57};
constexpr CharSet kStaysInNounGroupCodes = {41, 53};

bool IsBeOrHave(const std::string& lemma) {
  const std::string base = DropTrailingDigits(lemma);
  return base == "be" || base == "have";
}

// The main-dictionary headword the first reference of a form points to,
// when its entry may stand for a joined phrase; empty otherwise.
std::string JoinableHeadword(TPodZestawSlownikow& set, std::string_view form) {
  std::string headword;
  {
    std::lock_guard guard(set.References->Lock);
    int index = -1;
    if (!set.References->FindReferences(form, index) || set.References->FoundReferences.Count() == 0) return {};
    headword = set.References->FoundReferences.GetItem(0)->Headword;
  }
  headword = headword.substr(0, headword.find(kReferenceTailMark));
  std::lock_guard guard(set.Main->Lock);
  int line = -1;
  if (!set.Main->FindWord(headword, line) || set.Main->GetEntry(line).NoPriority) return {};
  return headword;
}

}  // namespace

// "be" + an adjective with a fixed preposition after it ("late for",
// "keen on") is rendered as the adjective with its preposition, which the
// shorter phrase "be late" would lose.
bool TWypowiedzenieEn::HasFixedAdjectiveRendering(std::string_view phrase, int after) const {
  if (!phrase.starts_with("be ") || !IsValidWord(after)) return false;
  const std::string_view adjective = phrase.substr(3);
  for (const TKolPrzym& row : AdjectiveCollocations)
    if (adjective == row.Adjective && WordIs(after, row.Preposition, false, false)) return true;
  return false;
}

// --- Phrasal verbs ---

void TWypowiedzenieEn::JoinBePhrasalVerbs() {
  for (int i = 0; i + 1 < WordCount(); ++i) {
    if (!IsBeOrHave(Word(i)->BaseForm)) continue;
    if (JoinPhrasalVerb(i, false, false, true)) continue;
    if (DropTrailingDigits(Word(i)->BaseForm) == "be" && WordClassIs(i + 1, word_class::Adverb))
      JoinPhrasalVerb(i, false, true, true);
  }
}

void TWypowiedzenieEn::JoinPhrasalVerbs() {
  for (int i = 0; i + 1 < WordCount(); ++i) {
    if (!Word(i)->CanBeVerbMark || IsBeOrHave(Word(i)->BaseForm)) continue;
    // Without an object after the verb the first attempt would be the direct one.
    if (InNounGroup(i + 1)) JoinPhrasalVerb(i, true, false, false);
    if (!WordHasFeature(i, kJoinedAcrossObject)) JoinPhrasalVerb(i, false, false, false);
  }
}

std::string TWypowiedzenieEn::PhrasalVerbPartText(int a, bool possessiveAsOnes) const {
  if (possessiveAsOnes && WordIsOneOf(a, kVerbPhrasePossessives, false, false)) return "one's";
  return Word(a)->Text;
}

bool TWypowiedzenieEn::CanExtendPhrasalVerb(int a, int b) {
  if (!IsValidWord(a) || !IsValidWord(b)) return false;
  const TWypSlowoEn& word = *Word(b);
  const bool toBeforeInfinitive = word.Text == "to" && IsValidWord(b + 1) && Word(b + 1)->InfinitiveMark == 1 &&
                                  Word(b + 1)->OutputFlag != 0;
  if (word.OutputFlag == 0 && !WordCodeIs(b, 116) && !WordCodeIs(b, 117) && !toBeforeInfinitive) return false;

  const bool participle = WordCodeIn(a, kPhraseParticipleCodes);
  const int c = b + 1;
  if (participle && b == a + 1 && WordClassIs(b, word_class::Preposition) && InPrepositionalGroup(c) &&
      !PhraseIsOneOf(a, 2, kParticiplePhrases)) {
    if (FormsPhrasalVerb(a, b)) english_passes::Trace(*this, a, "[ZWROT_BLOKADA_V5]");
    return false;
  }
  if (!InPrepositionalGroup(c)) return true;
  const int head = NounGroupHead(c);
  // A date after the particle is the particle's own object ("came on 5 May",
  // "on the 5th of May", "in May"): any word of the group names it, or the
  // month follows the group after "of".
  const auto namesDate = [&](CharSet features) {
    const int last = GroupEnd(c, false);
    for (int k = c; k <= last; ++k)
      for (int f : {kTokenFeature30, kTokenFeature32, kTokenFeature33, kTokenFeature34})
        if (HasCode(features, f) && WordHasFeature(k, f)) return true;
    return HasCode(features, kTokenFeature33) && WordIs(last + 1, "of", false, false) &&
           WordHasFeature(last + 2, kTokenFeature33);
  };
  if (word.Text == "on")
    return !namesDate(CharSet{kTokenFeature30, kTokenFeature32, kTokenFeature33}) && !LemmaIs(head, "border") &&
           !LemmaIs(head, "edge");
  if (word.Text == "about") return !IsCardinal(c);
  if (word.Text == "in") {
    if (participle && IsConjugatedVerb(GroupEnd(c, true))) return false;
    if (namesDate(CharSet{kTokenFeature30, kTokenFeature33, kTokenFeature34})) return false;
    // "came in summer", "left in the evening": a time is no object of "in".
    if (WordHasFeature(head, feature::TimeNoun)) return false;
    return !(LemmaIs(a, "start") && WordHasFeature(GroupEnd(c, false), feature::TimeNoun));
  }
  if (word.Text == "for") return !WordHasFeature(head, feature::TimeNoun);
  return true;
}

bool TWypowiedzenieEn::JoinPhrasalVerb(int i, bool acrossObject, bool skipAdverbs, bool beHave) {
  if (!IsValidWord(i) || Dictionaries == nullptr || Dictionaries->Main == nullptr ||
      Dictionaries->References == nullptr)
    return false;
  TWypSlowoEn& verb = *Word(i);
  if (verb.OutputFlag == 0 || (IsBeOrHave(verb.BaseForm) && !beHave)) return false;

  std::string text = DropTrailingDigits(verb.Text);
  std::string lemmas = DropTrailingDigits(verb.BaseForm);
  int code = verb.GrammarCode > 0 ? verb.GrammarCode : verb.SecondSavedCode;
  if (verb.SavedGrammarCode > 0 && verb.SavedGrammarCode <= 255)
    code = CodeForWordClass(static_cast<std::uint8_t>(verb.SavedGrammarCode), word_class::Verb, kLangEnglish);

  int a = i + 1;
  bool objectMode = false;
  if (beHave && WordIs(i + 1, "not", false, false)) {
    a = i + 2;
  } else if (acrossObject && InNounGroup(i + 1)) {
    const int last = GroupEnd(i + 1, false);
    a = last + 1;
    if (WordIs(last, "back", false, false)) {
      a = last;
    } else if (WordIsOneOf(a, kTrailingAllBoth, false, false) && WordIsOneOf(last, kObjectPronouns, false, false)) {
      a = last + 2;
    }
    objectMode = true;
  } else if (skipAdverbs) {
    a = SkipNotAndAdverbs(i + 1, false);
  }
  if (beHave && lemmas == "be" && verb.InvertedMark && FindVerb(i - 1, false, true) < 0 && IsQuestionStart(i) &&
      InSubjectGroup(a))
    a = GroupEnd(a, true);

  if (!IsValidWord(a) || (lemmas == "be" && WordIsOneOf(a, "<to><about><going>", false, false)) ||
      !CanExtendPhrasalVerb(i, a))
    return false;

  TPodZestawSlownikow& set = *Dictionaries;
  const bool possessiveAsOnes = !acrossObject && !beHave;
  // Appends word k and the middle parts of its token after it; the last word appended.
  const auto append = [&](int k) {
    for (;;) {
      text += ' ' + PhrasalVerbPartText(k, possessiveAsOnes);
      lemmas += ' ' + Word(k)->Text;
      if (!(WordHasFeature(k + 1, feature::SplitPart) && !WordHasFeature(k + 1, feature::FirstSplitPart) &&
            !WordHasFeature(k + 1, feature::LastSplitPart)))
        return k;
      ++k;
    }
  };

  // The longest phrase that the cross-reference dictionary leads to a
  // joinable main-dictionary entry.
  int found = -1;
  std::string foundText;
  std::string foundLemmas;
  int k = append(a);
  TZnajdzOpcje options;
  int index = -1;
  bool hit = false;
  {
    std::lock_guard guard(set.References->Lock);
    InitFindOptionsEx(text, 0, 0, 0, 0, 0, 0, options);
    hit = set.References->FindOrNearest(options, index);
  }
  for (;;) {
    if (hit && !JoinableHeadword(set, text).empty()) {
      found = k;
      foundText = text;
      foundLemmas = lemmas;
    }
    if (index < 0 || !IsValidWord(k + 1) || !CanExtendPhrasalVerb(i, k + 1)) break;
    k = append(k + 1);
    std::lock_guard guard(set.References->Lock);
    InitFindOptionsEx(text, 0, 0, 0, 0, 0, 0, options);
    hit = set.References->FindPrefixFrom(options, index);
  }
  if (found < 0) return false;

  const bool between = a > i + 1;
  const int after = found + 1;
  const auto endsWith = [&](std::string_view tail) { return std::string_view(foundLemmas).ends_with(tail); };
  if (IsInAngleList(foundLemmas, LanguageWordLists(kLangEnglish).PhrasalVerbExclusions, false, false)) return false;
  if (between && (foundLemmas == "grow into" || foundLemmas == "grow out of")) return false;
  // "let us go" ("let's go") is the first person imperative, not "let go".
  if (between && foundLemmas.starts_with("let ") && a == i + 2 && WordIs(i + 1, "us", false, false)) return false;
  if (between && endsWith(" to") && WordCodeIs(after, 31)) return false;
  if (VoiceIs(i, 2) ? between || InNounGroup(after) : between && InNounGroup(after)) return false;
  if (beHave && HasFixedAdjectiveRendering(foundLemmas, after)) return false;

  if (GroupKindIs(after, 4)) GroupOf(after)->SetKind(11);
  verb.ChangeText(foundText);
  RelookUpWord(i, foundText, 0, {});
  verb.SetGrammarCode(code);
  verb.SavedGrammarCode = 0;
  verb.OutputFlag = 1;
  if (objectMode) {
    for (int p = a; p <= found; ++p) Word(p)->OutputFlag = 0;
    verb.IncludeFeature(kJoinedAcrossObject);
  } else {
    for (int p = a; p <= found; ++p) GetWords()->DeleteWord(a);
  }
  if (!WordCodeIn(i, kStaysInNounGroupCodes)) RemoveFromNounGroup(i);
  return true;
}

// --- Prepositional phrases ---

void TWypowiedzenieEn::JoinPrepositionalPhrases() {
  for (int i = 0; i < WordCount(); ++i) JoinPrepositionalPhraseAt(i);
}

void TWypowiedzenieEn::JoinPrepositionalPhraseAt(int i) {
  if (!WordClassIs(i, word_class::Preposition) || WordHasFeature(i, kNoPhraseJoin) || !InPrepositionalGroup(i + 1))
    return;
  if (Dictionaries == nullptr || Dictionaries->Main == nullptr) return;
  const int last = GroupEnd(i + 1, false);
  std::string lookup = Word(i)->Text;
  std::string kept = lookup;
  for (int k = i + 1; k <= last; ++k) {
    if (WordHasFeature(k, kNoPhraseJoin)) return;
    const std::string& text = Word(k)->Text;
    lookup += ' ';
    lookup += WordIsOneOf(k, kPhrasePossessives, false, false) ? std::string("one's") : text;
    kept += ' ';
    kept += text;
  }
  if (IsInAngleList(lookup, LanguageWordLists(SourceLanguage).NotAPhrase, false, false)) return;
  int line = -1;
  if (!Dictionaries->Main->FindWord(lookup, line)) return;
  const TTransSlownikSlowo& entry = Dictionaries->Main->GetEntry(line);
  if (entry.Subrecords.Count() == 0 || entry.NoPriority ||
      entry.Subrecords.GetItem(0)->Code != kPrepositionalPhraseCode)
    return;

  TWypSlowoEn& preposition = *Word(i);
  const int sourceEnd = Word(last)->SourceEnd;
  preposition.ChangeText(lookup);
  // The meanings come from the phrase's entry; the words stay as written.
  RelookUpWord(i, lookup, 0, kept);
  preposition.SetWorkText(kept);
  preposition.SourceEnd = sourceEnd;
  for (int k = i + 1; k <= last; ++k) GetWords()->DeleteWord(i + 1);
}

}  // namespace vrk
