// Driver registrations of word formation: the passes of a pair and the rule
// arrays.
#include "driver.h"
#include "engine/dictionaries/word_formation.h"

namespace vrk {
namespace {
using driver::Function;

VRK_COMMANDS(dict_entries) {
  Function("UnknownWordPasses", &UnknownWordPasses, {"language", "secondLanguage"});
  Function("RuleCount", &RuleCount, {"language", "secondLanguage", "kind"});
}

}  // namespace
}  // namespace vrk
