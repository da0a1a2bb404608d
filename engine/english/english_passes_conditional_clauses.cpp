// Conditional, temporal and purpose clauses.
//
// Polish joins the person ending to the conjunction of an unreal condition
// or a purpose clause ("gdybym", "abyś") and puts the verb into a fixed
// form; after "when", "before", "until" ... in a future context it uses the
// future where English has the present.
#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/english/english_pass_helpers.h"
#include "engine/english/english_utterance.h"
#include "engine/foundations/engine_text.h"
#include "engine/foundations/grammar_codes.h"
#include "engine/foundations/language_table.h"

namespace vrk {

using english_passes::Is;
using english_passes::IsVerb;
using english_passes::OneOf;

namespace {

constexpr int kDroppedCode = 87;
constexpr int kSubjunctive = 64;
constexpr int kConditionalVerb = 65;
// The Polish verb form of a conditional or purpose clause.
constexpr int kConditionalForm = 11;
constexpr int kPastTense = 2;
constexpr int kPresentTense = 1;
constexpr int kFutureTense = 3;
constexpr int kNegatedByConjunction = 1;

// The person-marked Polish conjunctions of persons 1, 2, 4 and 5; persons
// without a row take "other".
struct PersonRenderings {
  std::string_view If;
  std::string_view AsIf;
  std::string_view Purpose;
};
constexpr std::array<PersonRenderings, 4> kRenderings{{
    {"gdybym"_w, "jak gdybym"_w, "abym"_w},
    {"gdybyś"_w, "jak gdybyś"_w, "abyś"_w},
    {"gdybyśmy"_w, "jak gdybyśmy"_w, "abyśmy"_w},
    {"gdybyście"_w, "jak gdybyście"_w, "abyście"_w},
}};
constexpr PersonRenderings kOtherPersons{"", "", "aby"};

const PersonRenderings& RenderingsFor(int person) {
  switch (person) {
    case 1: return kRenderings[0];
    case 2: return kRenderings[1];
    case 4: return kRenderings[2];
    case 5: return kRenderings[3];
    default: return kOtherPersons;
  }
}

// Marks verb v as the verb of a conditional or purpose clause and gives its
// person: the target person when it has one, else its own.
int ConditionalPerson(TWypSlowoEn& v) {
  v.IncludeFeature(kConditionalVerb);
  return v.TargetPersonNumberCode >= 1 ? v.TargetPersonNumberCode : v.PersonNumberCode;
}

}  // namespace

void TWypowiedzenieEn::ResolveConditionalClauses() {
  const bool polish = TargetLanguage == kLangPolish;
  // The conjunction i of a clause whose verb v takes the fixed form: its
  // ready rendering (none when the person has no row) and the verb form.
  const auto renderClause = [&](int i, int v, std::string_view PersonRenderings::*column) {
    const int person = ConditionalPerson(*Word(v));
    if (!polish) return;
    const std::string_view rendering = RenderingsFor(person).*column;
    if (!rendering.empty()) Word(i)->ReadyRendering = rendering;
    Word(v)->TargetVerbForm = kConditionalForm;
  };

  // The first verb at or after each word, made once: the renderings and
  // codes the pass sets change no word's class.
  const int count = WordCount();
  std::vector<int> nextVerb(static_cast<std::size_t>(count) + 1, -1);
  for (int k = count - 1; k >= 0; --k)
    nextVerb[static_cast<std::size_t>(k)] = IsVerb(*this, k) ? k : nextVerb[static_cast<std::size_t>(k) + 1];
  const auto verbFrom = [&](int k) { return k < count ? nextVerb[static_cast<std::size_t>(k)] : -1; };
  // Whether a word of the list occurs in the utterance, looked for once.
  std::optional<bool> wouldOccurs;
  std::optional<bool> willOccurs;
  const auto occurs = [&](std::optional<bool>& known, std::string_view list) {
    if (!known) known = IsValidWord(FindWord(0, list, false, false, false));
    return *known;
  };

  for (int i = 0; i < count && i < WordCount(); ++i) {
    const int v = verbFrom(i);
    const bool verbFound = IsValidWord(v);

    if (Is(*this, i, "if")) {
      // "If I had money, I would buy it": an unreal condition.
      if (verbFound && Word(v)->TenseCode == kPastTense &&
          (WordHasFeature(v, kSubjunctive) ||
           occurs(wouldOccurs, "<would><wouldest><wouldst><should><shouldest><shouldst>"))) {
        ReplaceWordText(i, "if2", false);
        renderClause(i, v, &PersonRenderings::If);
      }
    } else if (OneOf(*this, i, "<as if><as though>")) {
      if (verbFound) renderClause(i, v, &PersonRenderings::AsIf);
    } else if (Is(*this, i, "when")) {
      if (verbFound && Word(v)->TenseCode == kPresentTense &&
          occurs(willOccurs, "<will><willt><shall><shalt>"))
        Word(v)->TenseCode = kFutureTense;  // "when he comes, I will tell him"
    } else if (OneOf(*this, i, "<before><as soon as><as long as><until><till>")) {
      if (verbFound && Word(v)->TenseCode == kPresentTense) Word(v)->TenseCode = kFutureTense;
    } else if (OneOf(*this, i, "<so that><in order that>") ||
               (OneOf(*this, i - 1, "<so><in order>") && OneOf(*this, i, "<that><that4>"))) {
      // A purpose clause: "so that we can".
      const int c = verbFrom(i + 1);
      if (IsVerb(*this, c)) renderClause(i, c, &PersonRenderings::Purpose);
      if (OneOf(*this, i - 1, "<so><in order>") && Is(*this, i, "that")) {
        // The Polish conjunction stands for both words.
        Word(i - 1)->SetGrammarCode(kDroppedCode);
        Word(i - 1)->OutputFlag = 0;
      }
    } else if (OneOf(*this, i, "<unless><lest>") && InNounGroup(i + 1)) {
      const int w = GroupEnd(i + 1, true);
      if (IsVerb(*this, w) && Word(w)->NegationCode == 0) {
        // "unless he comes": the Polish "jeśli nie" negates the verb.
        ReplaceWordText(i, std::string(Word(i)->Text) + "1", false);
        TWypSlowoEn& verb = *Word(w);
        verb.NegationCode = kNegatedByConjunction;
        if (verb.OperatorMark && verb.GrammarCode == 0) {
          for (int j = w + 1; j < WordCount(); ++j) {
            if (IsVerb(*this, j) || WordHasFeature(j, 36) || WordHasFeature(j, 37)) {
              Word(j)->NegationCode = kNegatedByConjunction;
              break;
            }
          }
        }
      }
    }
  }
}

}  // namespace vrk
