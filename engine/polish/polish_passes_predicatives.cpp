// The passes of the Polish utterance: passive participles, predicatives,
// noun-case senses. The predicative test is built; the passes are not yet
// and leave the words as they are.
#include <string_view>

#include "engine/foundations/engine_text.h"
#include "engine/foundations/language_table.h"
#include "engine/polish/polish_utterance.h"

namespace vrk {
namespace {

// Head codes that always make a predicative noun.
constexpr CharSet kPredicativeHeadCodes = CodesOf({{94, 94}, {97, 97}, {224, 226}, {247, 247}});

constexpr std::string_view kPolishCopulas =
    "<być><bywać><nazywać><nazwać><zostać><zostawać><pozostać><pozostawać><wydawać><okazać><okazywać><stawać>"
    "<stać><stać1>"_w;
// Modals before an infinitive "być".
constexpr std::string_view kModalsBeforeByc = "<musieć><powinien><móc><potrafić><może1><mieć>"_w;
constexpr std::string_view kRussianCopulas = "<byt'><âvlât'sâ><stat'><zvat'>"_w;

}  // namespace

bool TWypowiedzeniePl::IsPredicativeNominal(int i) const {
  if (!IsValidWord(i) || InPrepositionalGroup(i)) return false;
  const int h = NounGroupHead(i);
  const std::string& cases = GroupOf(i)->CaseNumberCodes;
  const bool adjectivePhrase =
      IsListEnd(i) && (WordCodeIn(h, AdjectiveCodes) || WordCodeIn(h, ParticipleCodes)) && InNounGroup(i) &&
      ((!cases.empty() && (cases.front() == '1' || cases.front() == 'A')) ||
       cases.find_first_of("5E") != std::string::npos);
  if (!WordCodeIn(h, kPredicativeHeadCodes) && !adjectivePhrase) return false;

  const int v = FindCodeEitherSide(i, VerbFormCodes, false, true);
  const bool finite = WordCodeIn(v, FiniteVerbCodes);
  if (SourceLanguage == kLangRussian) return finite && LemmaIsOneOf(v, kRussianCopulas);
  bool result = finite && LemmaIsOneOf(v, kPolishCopulas);
  if (!result && LemmaIs(v, "być"_w)) {
    const int modal = FindCodeEitherSide(v, VerbFormCodes, false, true);
    result = WordCodeIn(modal, FiniteVerbCodes) && LemmaIsOneOf(modal, kModalsBeforeByc);
  }
  if (!result && WordCodeIs(v, 1) && LemmaIsOneOf(v, kPolishCopulas))
    result = WordCodeIn(v - 1, FiniteVerbCodes) && LemmaIs(v - 1, "móc"_w);
  if (result && LemmaIs(v, "zostać"_w) && GroupKindIs(v, 2)) result = false;
  return result;
}

void TWypowiedzeniePl::JoinPassiveParticiples() {}

void TWypowiedzeniePl::AssignSubjectKinds() {}

void TWypowiedzeniePl::MarkPredicatives() {}

void TWypowiedzeniePl::NarrowSubjectCase() {}

void TWypowiedzeniePl::ChooseNounMeaningsByCase() {}

void TWypowiedzeniePl::SetGroupSubkinds() {}

}  // namespace vrk
