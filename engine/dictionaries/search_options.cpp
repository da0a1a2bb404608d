/*
 * Resets the option record of a look-up, so that a record used before carries over no earlier
 * result except Index.
 */
#include "search_options.h"

namespace vrk {

void InitFindOptionsEx(std::string_view query, std::uint8_t allowLowerFirst, std::uint8_t lowerFirst,
                       std::uint8_t lowerAll, std::uint16_t flags, std::uint8_t allowFormation,
                       std::uint8_t allowPrefixFormation, TZnajdzOpcje& options) {
  // Copied first, so a query that views one of the out strings cleared below, such as BaseForm, is
  // still readable.
  options.Query.assign(query);
  options.AllowLowerFirst = allowLowerFirst;
  options.LowerFirst = lowerFirst;
  options.LowerAll = lowerAll;
  options.Flags = flags;
  options.AllowFormation = allowFormation;
  options.AllowPrefixFormation = allowPrefixFormation;
  options.Tail.clear();
  options.FormationPasses = 0;
  options.FormationQuery.clear();
  options.FormedWord.clear();
  options.BaseForm.clear();
  options.MeaningValue = -1;
  options.WordValue = 0;
  options.Features.Clear();
  options.Options.Clear();
  options.TextBefore.clear();
  options.TextAfter.clear();
  options.PhraseTemplate.clear();
  options.ReplacementTemplate.clear();
}

void InitFindOptions(std::string_view query, std::uint8_t allowLowerFirst, TZnajdzOpcje& options) {
  // The five zeros are LowerFirst, LowerAll, Flags and the two formation switches.
  InitFindOptionsEx(query, allowLowerFirst, 0, 0, 0, 0, 0, options);
}

}  // namespace vrk
