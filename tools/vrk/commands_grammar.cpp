// Driver registrations of the grammatical categories and grammar codes.
#include <string>

#include "driver.h"
#include "engine/foundations/grammar_codes.h"
#include "engine/foundations/grammatical_categories.h"

namespace vrk {

namespace driver {
// A feature set argument is a comma list of bit numbers ("52,54"; empty for
// none) and is shown the same way.
template <>
struct Value<FeatureSet> {
  // Cuts the text at each comma: "52,54" includes bit 52, then bit 54. Order and repeats make no
  // difference to the set, and an empty text gives an empty set.
  static FeatureSet Parse(const std::string& arg) {
    FeatureSet set;
    std::size_t from = 0;
    while (from < arg.size()) {
      std::size_t comma = arg.find(',', from);
      if (comma == std::string::npos) comma = arg.size();
      const int bit = Value<int>::Parse(arg.substr(from, comma - from));
      // Keeps numbers outside the set's width from reaching Include. The message quotes the whole
      // argument, not just the number that failed.
      if (!InRange(bit, 0, FeatureSet::kBits - 1)) throw UsageError("feature bit out of range: " + arg);
      set.Include(bit);
      from = comma + 1;
    }
    return set;
  }
  // Walks the bits upwards, so the output is in ascending order however the set was typed: "54,52"
  // is shown as "52,54". Parse accepts this output again.
  static std::string Show(const FeatureSet& set) {
    std::string out;
    for (int bit = 0; bit < FeatureSet::kBits; ++bit) {
      if (!set.Has(bit)) continue;
      // The comma goes before every number but the first, which leaves none at the end.
      if (!out.empty()) out += ',';
      out += std::to_string(bit);
    }
    return out;
  }
};
}  // namespace driver

namespace {
using driver::Function;

// A word-class set as the comma list of its classes.
std::string WordClassesOfCodeCall(std::uint8_t code, std::uint8_t language) {
  const WordClassSet set = WordClassesOfCode(code, language);
  std::string out;
  for (int cls = 0; cls < 32; ++cls) {
    // The shift binds tighter than the mask, so this tests bit cls of the set. A set with the
    // value 5 has bits 0 and 2 and is printed as "0,2".
    if ((set >> cls & 1U) == 0) continue;
    if (!out.empty()) out += ',';
    out += std::to_string(cls);
  }
  return out;
}

// The specialization of Value for FeatureSet stands above because C++ wants it declared before the
// first use that would instantiate the general template. It has to stay ahead of any registration
// that takes or returns a feature set.
VRK_COMMANDS(grammar) {
  Function("QualifierToFeatures", &QualifierToFeatures, {"qualifier", ">features"});
  Function("FeaturesToText", &FeaturesToText, {"features", "atMark", "hashMark"});
  Function("GroupCodeName", &GroupCodeName, {"code", "variant"});
  Function("VerbFormClass", &VerbFormClass, {"features", "formDigit"});
  Function("FeatureMaskWithBit", &FeatureMaskWithBit, {"firstWord", "classNumber"});

  Function("WordClassOfCode", &WordClassOfCode, {"code", "language"});
  // Goes through the wrapper to list the classes by number; the raw return value would be a bit
  // mask.
  Function("WordClassesOfCode", &WordClassesOfCodeCall, {"code", "language"});
  Function("CodeForWordClass", &CodeForWordClass, {"code", "wordClass", "language"});
  Function("CodeFromWordClass", &CodeFromWordClass, {"code", "wordClass", "language"});
  Function("SubclassOfCode", &SubclassOfCode, {"code", "language"});
  Function("DefaultCodeForWordClass", &DefaultCodeForWordClass, {"wordClass", "language", "none"});
  Function("EntryCodeForWordClass", &EntryCodeForWordClass, {"wordClass", "language"});
  Function("WordClassOfEntryCode", &WordClassOfEntryCode, {"code", "language", "useDefault", "strip", "headword"});
  Function("EntryCodeToGrammarCode", &EntryCodeToGrammarCode, {"code", "language", "useDefault", "strip", "headword"});
  Function("GenderOfEntryCode", &GenderOfEntryCode, {"code", "language", "strip"});
  Function("NumberOfEntryCode", &NumberOfEntryCode, {"code", "language", "strip"});
  Function("NumberAndGenderOfEntryCode", &NumberAndGenderOfEntryCode,
           {"code", "language", "strip", ">gender", ">number"});
  Function("LemmaSlotsOfCode", &LemmaSlotsOfCode, {"code", "language", "gender"});
  Function("SlotsToPolishNounCode", &SlotsToPolishNounCode, {"slots"});
  Function("LemmaNumberAndCase", &LemmaNumberAndCase, {"code", "language", "gender", ">case", ">number"});
}

}  // namespace
}  // namespace vrk
