#include "entry_rendering.h"

#include "engine/dictionaries/dictionary_entry.h"
#include "engine/foundations/grammar_codes.h"
#include "engine/foundations/settings_fonts.h"

namespace vrk {

void RenderEntry(ViewerPane& pane, const TTransSlownikSlowo& entry, const RenderRequest& request,
                 const RenderLanguages& languages, std::vector<std::string>& /*hiddenRuns*/) {
  TTransSlownikSlowo work;
  work.Assign(entry);
  work.KeepSubrecordGroup(request.Group);
  const bool small = request.SmallPrint;
  if (!request.Prefix.empty())
    WriteDictionaryElement(pane.Control(), request.Prefix, 0, languages.Interface, false, false, small);
  WriteDictionaryElement(pane.Control(), work.Headword, 0, languages.Source, false, true, small);

  const auto language = static_cast<std::uint8_t>(languages.Source);
  const WordClassSet filter = WordClassesOfCode(static_cast<std::uint8_t>(request.FilterCode), language);
  const bool filtered = request.FilterCode != 0 && work.Subrecords.Count() > 1;
  int number = 1;
  for (const auto& subrecord : work.Subrecords.Items) {
    const int wordClass = WordClassOfEntryCode(subrecord->Code, language, true, true, work.Headword);
    if (filtered && (wordClass >= 32 || ((filter >> wordClass) & 1U) == 0)) continue;
    std::string meanings;
    for (const auto& meaning : subrecord->Meanings.Items) {
      if (meaning->Marked) continue;
      if (!meanings.empty()) meanings += ", ";
      meanings += meaning->GetTextWithQualifiers();
    }
    WriteDictionaryElement(pane.Control(), std::to_string(number) + ". ", 5, languages.Target, false, false, small);
    WriteDictionaryElement(pane.Control(), meanings, 5, languages.Target, false, true, small);
    ++number;
  }
}

}  // namespace vrk
