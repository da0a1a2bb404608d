// The work of the developers' word-list tool of test builds, without Qt:
// the counts of the main dictionary (entries, sub-records, meanings, phrases
// and phrase meanings), the dump of its lines as full display text, and the
// dump of every entry rendered as the viewer renders it, in parts of 10000
// entries (the window saves each part as rich text).
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "entry_rendering.h"
#include "viewer_pane.h"

namespace vrk {

class TPodZestawSlownikow;
class TTransSlownikGlowny;

struct DictionaryCounts {
  int Entries = 0;
  int Subrecords = 0;
  int Meanings = 0;
  int Phrases = 0;
  int PhraseMeanings = 0;  // each phrase's renderings: its commas plus one
  bool operator==(const DictionaryCounts&) const = default;
};

// Counts the entries from the first on, while goOn(index) holds (a stop
// keeps what was counted so far).
DictionaryCounts CountEntries(TTransSlownikGlowny& dictionary, const std::function<bool(int index)>& goOn);
// The report of the counts, one line each (engine text).
std::vector<std::string> CountReport(const DictionaryCounts& counts);

// Writes every line of the dictionary as its full display text, each ended
// by CR LF; false when the file cannot be written.
bool WriteEntryLines(TTransSlownikGlowny& dictionary, const std::string& file);

// Entries a part of the rendered dump holds before the next begins.
inline constexpr int kDumpPartEntries = 10000;
// The file of a part: the chosen name without its last 4 characters (its
// ".rtf"), the part number and ".rtf".
std::string DumpPartFileName(std::string_view file, int part);

// Renders every entry, from the first on while goOn(index) holds, into the
// pane with the prefix "---" and the phrases; an entry that fails to render
// gives the line "---Błąd w haśle: " and its headword. Before each entry whose
// index + 1 is a multiple of kDumpPartEntries, and once at the end, the pane
// is handed to savePart with the part number (from 1) and then emptied.
void DumpEntries(TTransSlownikGlowny& dictionary, TPodZestawSlownikow* subset, const RenderLanguages& languages,
                 ViewerPane& pane, const std::function<void(int part)>& savePart,
                 const std::function<bool(int index)>& goOn);

}  // namespace vrk
