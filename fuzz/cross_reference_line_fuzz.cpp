// Cross-reference lines: the readers of a line's parts on any line, and a
// line composed of the parts read gives those parts back.
#include <cstddef>
#include <cstdint>
#include <string>

#include "engine/dictionaries/cross_references.h"
#include "fuzz/fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace vrk;
  fuzz::FuzzInput in(data, size);
  const int language = in.Pick(8);
  const bool twoCodes = in.Flag();
  const bool cutAt247 = in.Flag();
  const std::string_view line = in.Rest();

  const std::string form = ReferenceForm(line);
  const int code = ReferenceCodeChar(line);
  const int second = ReferenceSecondChar(line);
  ReferenceFormCode(line, language);
  ReferenceSecondCode(line, language);
  const std::string headword = ReferenceHeadword(line, true, cutAt247, kReferenceSeparator, twoCodes);
  ReferenceHeadword(line, false, cutAt247, kReferenceSeparator, twoCodes);
  const int priority = ReferencePriority(line);
  fuzz::Check(priority >= 0 && priority <= 100, "a priority lies in 0..100");

  // A well-formed reference: a form without separator, a code character
  // that is neither separator nor priority mark, a headword without priority mark at its end.
  const auto usable = [](int c) { return c > 0 && c != '\\' && !IsPriorityMark(static_cast<char>(c)); };
  if (form.find('\\') != std::string::npos || !usable(code) || (twoCodes && !usable(second))) return 0;
  if (!headword.empty() && IsPriorityMark(headword.back())) return 0;
  const std::string composed =
      ComposeReferenceLine(form, code, twoCodes ? second : 0, kReferenceSeparator, priority, twoCodes, headword);
  fuzz::Check(ReferenceForm(composed) == form, "the composed line keeps the form");
  fuzz::Check(ReferenceCodeChar(composed) == code, "the composed line keeps the code");
  fuzz::Check(ReferencePriority(composed) == (PriorityMark(priority) != 0 ? priority : 50),
              "the composed line keeps the priority");
  fuzz::Check(ReferenceHeadword(composed, true, false, kReferenceSeparator, twoCodes) == headword,
              "the composed line keeps the headword");
  return 0;
}
