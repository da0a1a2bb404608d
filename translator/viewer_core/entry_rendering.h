// Writes one parsed dictionary entry into the viewer's pane as a stream of
// elements (viewer_pane.h), each through the engine's element writer
// (WriteDictionaryElement), which gives its kind the look of the viewer's
// fonts and colours (entry_tables.h names the kinds).
//
// The layout, in order: the prefix and the headword with its notes
// (irregular English forms, " się", a French grammar note, the mark of the
// user dictionary); the pronunciation; the grammar labels once when every
// sub-record has the same code; the numbered sub-records, each with its
// labels, its derived-form note and its meanings (qualifiers, variants in
// square brackets, rections with the placeholders of the governed case);
// the hidden sub-record; then the user's note on the headword and the
// phrases. What is written invisibly (hidden meanings, the hidden sub-record,
// the hidden variants of phrases) is recorded as a "start:end" range of pane
// characters, so a copy or a print can leave it out.
//
// The entry is not changed: the renderer works on a copy (one sub-record
// group kept, English adverbs made for an English target). A failure raises
// to the caller, which writes "Błąd !" in place of the entry.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "viewer_pane.h"

namespace vrk {

class TPodZestawSlownikow;
class TTransSlownikSlowo;

// What RenderEntry writes besides the entry.
struct RenderRequest {
  int DictionaryKind = 0;   // the kind of the entry's dictionary
  bool SmallPrint = false;  // every element 2 points smaller
  bool ShowPhrases = false;
  std::string Prefix;       // interface-language text before the headword, or empty
  int FilterCode = 0;       // a form code: only the sub-records of its word classes (0: all)
  std::string Group;        // keep only this sub-record group (empty: all)
  // The pair's dictionaries the layout reads besides the entry: the
  // pronunciation list, the data lists and the notes (none: not read).
  TPodZestawSlownikow* Dictionaries = nullptr;
  bool StandAlone = false;     // the stand-alone viewer (notes under the entry, its gender notes)
  bool ShowQualifiers = false;  // test builds: codes and program-made meanings shown
  // Writes the cross references of a word after a meaning of a dialect
  // sub-record that asks for them (a line break first when there are any).
  std::function<void(std::string_view word)> ShowReferences;
};

// The languages an entry is rendered in.
struct RenderLanguages {
  int Source = 0;
  int Target = 0;
  int Interface = 0;
};

// Appends the entry at the caret of the pane; the entry is not changed.
// Ranges written invisibly are added to `hiddenRuns` ("start:end").
void RenderEntry(ViewerPane& pane, const TTransSlownikSlowo& entry, const RenderRequest& request,
                 const RenderLanguages& languages, std::vector<std::string>& hiddenRuns);

// Every sub-record of the entry carries the same grammar code (true for 0
// or 1 sub-record).
bool SubrecordsShareCode(const TTransSlownikSlowo& entry);

}  // namespace vrk
