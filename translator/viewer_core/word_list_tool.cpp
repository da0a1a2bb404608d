/*
 * Walks the main dictionary by index to count it, write its lines to a file or render it into a
 * pane. Counting and rendering ask goOn before each entry, so a caller can stop them; the line
 * dump has no such stop. Rendering hands the pane over in numbered parts.
 */
#include "word_list_tool.h"

#include <algorithm>
#include <fstream>

#include "engine/dictionaries/dictionary_entry.h"
#include "engine/dictionaries/main_format_dictionary.h"
#include "engine/foundations/engine_text.h"

namespace vrk {

DictionaryCounts CountEntries(TTransSlownikGlowny& dictionary, const std::function<bool(int index)>& goOn) {
  DictionaryCounts counts;
  for (int index = 0; index < dictionary.Count() && goOn(index); ++index) {
    TTransSlownikSlowo entry;
    entry.Assign(dictionary.GetEntry(index));
    ++counts.Entries;
    counts.Subrecords += entry.Subrecords.Count();
    counts.Phrases += entry.Phrases.Count();
    for (int p = 0; p < entry.Phrases.Count(); ++p) {
      const std::string& text = entry.Phrases.GetItem(p)->Text;
      // Text with two commas counts as three renderings, and empty text still counts as one.
      counts.PhraseMeanings += static_cast<int>(std::count(text.begin(), text.end(), ',')) + 1;
    }
    // Sub-records and phrases are already counted, so the removal affects only the total of
    // meanings.
    entry.RemoveMarkedMeanings();
    for (int s = 0; s < entry.Subrecords.Count(); ++s) counts.Meanings += entry.Subrecords.GetItem(s)->Meanings.Count();
  }
  return counts;
}

std::vector<std::string> CountReport(const DictionaryCounts& counts) {
  const auto line = [](std::string_view label, int value) { return std::string(label) + std::to_string(value); };
  return {std::string("Słownik główny:"_w),
          line("Liczba haseł: "_w, counts.Entries),
          line("Liczba podrekordów: "_w, counts.Subrecords),
          line("Liczba znaczeń: "_w, counts.Meanings),
          line("Liczba zwrotów pod hasłami: "_w, counts.Phrases),
          line("Liczba znaczeń zwrotów pod hasłami: "_w, counts.PhraseMeanings)};
}

bool WriteEntryLines(TTransSlownikGlowny& dictionary, const std::string& file) {
  // Binary mode keeps the CR LF as written; text mode on Windows would add a second CR.
  std::ofstream out(file, std::ios::binary | std::ios::trunc);
  if (!out) return false;
  std::string text;
  for (int index = 0; index < dictionary.Count(); ++index) {
    dictionary.GetEntryLine(index, text);
    out << text << "\r\n";
  }
  // Flushing first lets a late write failure, such as a full disk, reach the result.
  return static_cast<bool>(out.flush());
}

std::string DumpPartFileName(std::string_view file, int part) {
  // With part 2, "dump.rtf" becomes "dump2.rtf"; a name under four characters leaves an empty stem
  // and gives "2.rtf".
  const std::string_view stem = file.substr(0, file.size() >= 4 ? file.size() - 4 : 0);
  return std::string(stem) + std::to_string(part) + ".rtf";
}

void DumpEntries(TTransSlownikGlowny& dictionary, TPodZestawSlownikow* subset, const RenderLanguages& languages,
                 ViewerPane& pane, const std::function<void(int part)>& savePart,
                 const std::function<bool(int index)>& goOn) {
  RenderRequest request;
  request.DictionaryKind = 0;
  request.ShowPhrases = true;
  request.Prefix = "---";
  request.Dictionaries = subset;
  int part = 1;
  pane.Clear();
  for (int index = 0; index < dictionary.Count() && goOn(index); ++index) {
    // Index 9999 is the first to match, so part 1 ends with entry 9998 and entry 9999 opens part
    // 2.
    if ((index + 1) % kDumpPartEntries == 0) {
      savePart(part++);
      pane.Clear();
    }
    // Declared outside the try so the handler can still read the headword; catching inside the
    // loop keeps one failed entry from ending the dump.
    TTransSlownikSlowo entry;
    try {
      entry.Assign(dictionary.GetEntry(index));
      entry.MergeSubrecords(dictionary);
      std::vector<std::string> hidden;
      pane.CaretToEnd();
      RenderEntry(pane, entry, request, languages, hidden);
    } catch (...) {
      pane.CaretToEnd();
      pane.Control().AddLine(std::string("---Błąd w haśle: "_w) + entry.Headword);
    }
  }
  // Runs after a stop or an empty dictionary too, so at least one part is handed over.
  savePart(part);
}

}  // namespace vrk
