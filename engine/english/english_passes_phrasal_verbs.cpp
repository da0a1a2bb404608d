// Phrasal verbs and prepositional phrases.
//
// A pass still empty is built later; the pipeline already runs it at its
// place.
#include <string>

#include "engine/dictionaries/dictionary_sets.h"
#include "engine/english/english_utterance.h"
#include "engine/foundations/string_toolkit.h"
#include "engine/sentence/language_word_lists.h"

namespace vrk {

namespace {

// A word that stops a phrase from being joined (set by the tokenizer).
constexpr int kNoPhraseJoin = 5;
// The possessive determiners a phrase headword writes as "one's".
constexpr std::string_view kPhrasePossessives = "<my><your><thy><his><her><her1><its><our><their>";
// The grammar code of a fixed prepositional phrase in the main dictionary.
constexpr std::string_view kPrepositionalPhraseCode = "598";

}  // namespace

void TWypowiedzenieEn::JoinBePhrasalVerbs() {}
void TWypowiedzenieEn::JoinPhrasalVerbs() {}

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
