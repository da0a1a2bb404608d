#include "engine/english/english_word_lists.h"

#include <algorithm>
#include <vector>

#include "engine/foundations/engine_text.h"
#include "engine/foundations/grammar_labels.h"
#include "engine/foundations/language_table.h"
#include "engine/foundations/string_toolkit.h"

namespace vrk {

// The modals and the forms of "do", "will" and "shall" that an infinitive, a base
// form or a present form fits ("darest" stands twice in the list).
const std::string_view kModalAuxiliaryWords =
    "<can>"
    "<canst>"
    "<cannot>"
    "<could>"
    "<couldest>"
    "<couldst>"
    "<may>"
    "<mayest>"
    "<mayst>"
    "<might>"
    "<mightest>"
    "<mightst>"
    "<must>"
    "<must2>"
    "<should>"
    "<shouldest>"
    "<shouldst>"
    "<ought>"
    "<oughtest>"
    "<oughtst>"
    "<dare>"
    "<darest>"
    "<darest>"
    "<used>"
    "<need>"
    "<do>"
    "<does>"
    "<doth>"
    "<doest>"
    "<dost>"
    "<did>"
    "<didst>"
    "<will>"
    "<willt>"
    "<shall>"
    "<shalt>"
    "<would>"
    "<wouldest>"
    "<wouldst>";

// The verb forms that fit a third-person singular subject.
const std::string_view kSingularSubjectVerbWords =
    "<is>"
    "<was>"
    "<wast>"
    "<wert>"
    "<has>"
    "<does>"
    "<doth>"
    "<doest>"
    "<dost>";

// The verb forms that fit a plural subject ("darest" stands twice).
const std::string_view kPluralSubjectVerbWords =
    "<are>"
    "<ain't>"
    "<were>"
    "<been>"
    "<have>"
    "<had>"
    "<hadst>"
    "<do>"
    "<did>"
    "<didst>"
    "<will>"
    "<willt>"
    "<would>"
    "<wouldest>"
    "<wouldst>"
    "<shall>"
    "<shalt>"
    "<should>"
    "<shouldest>"
    "<shouldst>"
    "<can>"
    "<canst>"
    "<cannot>"
    "<could>"
    "<couldest>"
    "<couldst>"
    "<may>"
    "<mayest>"
    "<mayst>"
    "<might>"
    "<mightest>"
    "<mightst>"
    "<used>"
    "<dare>"
    "<darest>"
    "<darest>"
    "<must>"
    "<must2>"
    "<ought>"
    "<oughtest>"
    "<oughtst>"
    "<need>";

// The pronouns in their object form, and the relative words put in for a left-out object.
const std::string_view kObjectFormWords =
    "<me>"
    "<him>"
    "<her2>"
    "<us>"
    "<them>"
    "<whom>"
    "<RELAT1>"
    "<RELAT1co>"
    "<RELAT1kto>"
    "<RELAT2>";

// The auxiliaries and modals whose sense "88" the meaning choice takes (compared
// without regard to case).
const std::string_view kAuxiliaryVerbs =
    "<be>"
    "<am>"
    "<is>"
    "<are>"
    "<was>"
    "<were>"
    "<been>"
    "<being>"
    "<have>"
    "<has>"
    "<had>"
    "<having>"
    "<do>"
    "<does>"
    "<did>"
    "<doing>"
    "<will>"
    "<would>"
    "<shall>"
    "<should>"
    "<can>"
    "<can't>"
    "<cannot>"
    "<could>"
    "<may>"
    "<might>"
    "<used>"
    "<dare>"
    "<must>"
    "<ought>"
    "<need>"
    "<canst>"
    "<couldest>"
    "<couldst>"
    "<darest>"
    "<darst>"
    "<didst>"
    "<doest>"
    "<dost>"
    "<doth>"
    "<hadst>"
    "<mayest>"
    "<mayst>"
    "<mightest>"
    "<mightst>"
    "<oughtest>"
    "<oughtst>"
    "<shalt>"
    "<shouldest>"
    "<shouldst>"
    "<wast>"
    "<wert>"
    "<willt>"
    "<wouldest>"
    "<wouldst>";

// The words for persons of either sex.
const std::string_view kGenderlessPersonWords =
    "<he>"
    "<him>"
    "<somebody>"
    "<anybody>"
    "<nobody>"
    "<someone>"
    "<some one>"
    "<anyone>"
    "<any one>"
    "<no one>"
    "<everybody>"
    "<everyone>";

std::span<const std::string_view> EnglishPrepositionItems() {
  // The foundations' English list has the right spelling only; the rules'
  // list keeps the misspelt item in front of it.
  static const std::vector<std::string_view> items = [] {
    const std::span<const std::string_view> base = Prepositions(kLangEnglish);
    std::vector<std::string_view> list(base.begin(), base.end());
    const auto right = std::find(list.begin(), list.end(), std::string_view("abreast of"));
    if (right != list.end()) list.insert(right, "abrest of");
    return list;
  }();
  return items;
}

const std::string& EnglishPrepositionList() {
  static const std::string list = [] {
    std::string built;
    for (std::string_view item : EnglishPrepositionItems()) AppendAngleItem(built, item);
    return built;
  }();
  return list;
}

std::string_view GovernedPrepositionList(int targetLanguage) {
  static const std::string polish = PrepositionList(kLangPolish);
  static const std::string german = PrepositionList(kLangGerman);
  switch (targetLanguage) {
    case kLangPolish: return polish;
    case kLangGerman: return german;
    case kLangEnglish: return EnglishPrepositionList();
    default: return {};
  }
}

}  // namespace vrk
