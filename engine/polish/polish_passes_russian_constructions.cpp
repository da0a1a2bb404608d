// The passes of the Polish utterance for Russian source text: possession
// ("u menâ (net) X" as "(nie) mam X"), the instrumental agent of a passive
// participle as "przez" + accusative, "odin iz", and "vse"/"godu".
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/foundations/engine_text.h"
#include "engine/foundations/language_table.h"
#include "engine/foundations/settings_object.h"
#include "engine/foundations/string_toolkit.h"
#include "engine/polish/polish_utterance.h"

namespace vrk {
namespace {

constexpr int kRussianAgent = 211;  // an instrumental agent rendered with "przez"
constexpr int kOdinIzFlag = 21;     // group flag: "odin" followed by "iz"

// The Polish present of "mieć" by person-number 1..6.
std::string_view MiecForm(int person) {
  static constexpr std::string_view kForms[] = {"mam", "masz", "ma", "mamy", "macie", "mają"_w};
  return person >= 1 && person <= 6 ? kForms[person - 1] : std::string_view();
}

}  // namespace

int TWypowiedzeniePl::RussianVyPerson() {
  const int setting = Settings().RuPlZaimekVy;
  return setting <= 1 ? 5 : setting <= 3 ? 3 : 6;
}

void TWypowiedzeniePl::ResolveRussianPossession() {
  if (SourceLanguage != kLangRussian) return;
  // 1. "u" first (after conjunctions), then the possessor's group.
  const int a = SkipClasses(0, ClassBit(word_class::Conjunction), false);
  const int b = a + 1;
  if (!WordIs(a, "u", false, false) || !InPrepositionalGroup(b)) return;
  // 2. [negation] ["byt'"] [noun group], and nothing after.
  int k = GroupEnd(b, false) + 1;
  const int e = WordIsOneOf(k, "<ne><net>", true, false) ? k++ : -1;
  const int f = LemmaIs(k, "byt'") ? k++ : -1;
  const int g = InBareNounGroup(k) ? k : -1;
  if (g >= 0) k = GroupEnd(g, false) + 1;
  if (k != WordCount()) return;
  // 3. The construction type.
  const std::string codes = g >= 0 ? GroupOf(g)->CaseNumberCodes : std::string();
  const bool genitive = HaveCommonChar(codes, "2B");
  int type = 0;
  if (f < 0 && e < 0 && g >= 0 && !codes.empty() && (codes[0] == '1' || codes[0] == 'A')) {
    type = 1;
  } else if (f < 0 && WordIs(e, "net", true, false) && genitive) {
    type = 3;
  } else if (f < 0 || !InVerbGroup(f) || GroupOf(f)->VerbCode < 2 || GroupOf(f)->VerbCode > 4) {
    type = 0;
  } else if ((e < 0 && GroupKindIn(g, Kinds({6, 15}))) || (WordIs(e, "ne", true, false) && genitive)) {
    type = 2;
  }
  if (type == 0) return;
  // 4. The possessor becomes the subject, the possessed the object.
  Word(a)->OutputFlag = 0;
  TCustomWypGrupa& possessor = *GroupOf(b);
  possessor.TargetCase = 1;
  possessor.SetKind(10);
  if (g >= 0) {
    TCustomWypGrupa& possessed = *GroupOf(g);
    possessed.TargetCase = e < 0 ? 4 : 2;
    if (possessed.Kind == 6 || possessed.Kind == 15) possessed.SetKind(11);
  }
  // 5. The possessor's person.
  int person = 3;
  if (WordIs(b, "menâ"_w, false, false))
    person = 1;
  else if (WordIs(b, "tebâ"_w, false, false))
    person = 2;
  else if (WordIs(b, "nas", false, false))
    person = 4;
  else if (WordIs(b, "vas", false, false))
    person = RussianVyPerson();
  else if (WordIs(b, "nih", false, false) || possessor.Number == 2)
    person = 6;
  // 6. "mieć" in that person.
  if (f >= 0) {
    Word(f)->ForceEquivalents("mieć *8"_w, false);
    GroupOf(f)->TargetPersonNumberCode = person;
  } else if (e < 0) {
    possessor.TrailingWords.emplace_back(MiecForm(person));
  } else {
    Word(e)->WordsAfter.push_back(" " + std::string(MiecForm(person)));
  }
}

void TWypowiedzeniePl::ResolveRussianAgentAndOdinIz() {
  if (SourceLanguage != kLangRussian) return;
  for (int i = 0; i < WordCount(); ++i) {
    if (IsNounGroupEnd(i) && WordCodeIn(i, PassiveParticipleCodes)) {
      // The instrumental after the participle (over adverbs, a prepositional
      // group and an "im" of its own) is its agent.
      int b = SkipClasses(i + 1, ClassBit(word_class::Adverb), false);
      if (WordClassIs(b, word_class::Preposition) && InNounGroup(b + 1)) b = GroupEnd(b + 1, false) + 1;
      if (WordIs(b, "im", false, false) && IsOneWordNounGroup(b) && GroupCaseIn(b + 1, "5E", false)) ++b;
      if (GroupCaseIn(b, "5E", false)) {
        GroupOf(b)->TargetCase = 4;
        GroupOf(b)->LeadingWords.emplace_back("przez");
        Word(b)->IncludeFeature(kRussianAgent);
      }
    } else if (WordIsOneOf(i, "<odin><odna><odno>", false, false) && WordIs(i + 1, "iz", false, false) &&
               InNounGroup(i + 2) && IsInGroup(i)) {
      const int gender = GroupOf(i + 2)->Gender;
      if (gender >= 0 && gender < TRodzajCasus::kSlots &&
          !Word(i)->GenderCases.GetCases(static_cast<std::uint8_t>(gender)).empty())
        GroupOf(i)->IncludeFlag(kOdinIzFlag);
    }
  }
}

void TWypowiedzeniePl::ResolveRussianVseGodu() {
  if (SourceLanguage != kLangRussian) return;
  for (int i = 0; i < WordCount(); ++i) {
    if (WordIsOneOf(i, "<vse><vsë>"_w, false, false)) {
      if (IsOneWordNounGroup(i) && InBareNounGroup(i) && GroupOf(i)->TargetCase <= 0 && GroupOf(i)->Number < 2)
        Word(i)->ForceEquivalents("wszystko", false);
    } else if (WordIs(i, "godu", false, false) && InNounGroup(i)) {
      GroupOf(i)->TargetCase = 6;
    }
  }
}

}  // namespace vrk
