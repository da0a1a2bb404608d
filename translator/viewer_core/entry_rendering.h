// Writes one parsed dictionary entry into the viewer's pane, element by
// element through the engine's element writer (WriteDictionaryElement).
//
// This is the plain layout: the prefix and the headword, then one numbered
// line per sub-record with its meanings. The word-class filter and the
// sub-record group narrow the entry as the reference display asks. The full
// layout of the viewer (labels, pronunciation, rections, phrases, hidden
// runs) replaces this body; callers and arguments stay.
#pragma once

#include <string>
#include <vector>

#include "viewer_pane.h"

namespace vrk {

class TTransSlownikSlowo;

// What RenderEntry writes besides the entry.
struct RenderRequest {
  int DictionaryKind = 0;   // the kind of the entry's dictionary
  bool SmallPrint = false;  // every element 2 points smaller
  bool ShowPhrases = false;
  std::string Prefix;       // interface-language text before the headword, or empty
  int FilterCode = 0;       // a form code: only the sub-records of its word classes (0: all)
  std::string Group;        // keep only this sub-record group (empty: all)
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

}  // namespace vrk
