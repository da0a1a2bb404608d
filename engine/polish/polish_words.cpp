/*
 * Hands out words and groups by index and remembers the last of each in the list, so even a plain
 * query can change CurrentWord or CurrentGroup.
 */
#include "engine/polish/polish_words.h"

#include "engine/foundations/grammar_codes.h"

namespace vrk {

// --- Groups ---

bool TWypGrupaPl::IsPrepositionalGroup() const {
  // GetWord leads to Word in a TWypSlowaPl, so this test also moves CurrentWord to the preceding
  // word.
  return Owner != nullptr && Owner->GetWord(First - 1)->WordClass == word_class::Preposition;
}

bool TWypGrupaPl::IsSubjectGroup() const {
  return Kind == 6 || Kind == 9 || Kind == 10 || Kind == 15 || Kind == 31 || Kind == 32 || Kind == 34 ||
         Kind == 35 || Kind == 36;
}

// --- Words ---

TWypSlowoPl::TWypSlowoPl(TWypSlowaPl& owner) : TCustomWypSlowo(owner) {
  Gender = -1;
  for (std::string* text : {&EngineText1, &EngineText2, &EngineText3, &EngineText4, &EngineText5, &EngineText6})
    text->clear();
  Features = FeatureSet();
}

void TWypSlowoPl::SetText(std::string_view text) {
  TCustomWypSlowo::SetText(text);
  ImpliedSubject.clear();
}

// --- The word list ---

TWypSlowoPl* TWypSlowaPl::Word(int i) {
  // The qualified call is needed: the overridden GetWord calls Word again and would recurse
  // without end.
  CurrentWord = static_cast<TWypSlowoPl*>(TCustomWypSlowa::GetWord(i));
  return CurrentWord;
}

TWypGrupaPl* TWypSlowaPl::Group(int i) {
  CurrentGroup = static_cast<TWypGrupaPl*>(TCustomWypSlowa::GetGroup(i));
  return CurrentGroup;
}

void TWypSlowaPl::SetWordAt(int i, TWypSlowoPl* word) {
  if (InRange(i, 0, WordCount() - 1)) CurrentWord = word;
}

// With no groups the range is 0 to -1, so CurrentGroup stays as it was.
void TWypSlowaPl::SetGroupAt(int i, TWypGrupaPl* group) {
  if (InRange(i, 0, GroupCount() - 1)) CurrentGroup = group;
}

}  // namespace vrk
