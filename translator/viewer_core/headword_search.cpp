// The viewer's five-stage look-up of a typed word, in this order: the other
// displayed dictionaries exactly, the main dictionary with the language's
// relaxations, the inflected-form references, word formation (Polish and
// language 7), and last the nearest headword.
#include <algorithm>

#include "engine/dictionaries/cross_reference_dictionary.h"
#include "engine/dictionaries/dictionary_kinds.h"
#include "engine/dictionaries/dictionary_sets.h"
#include "engine/dictionaries/main_format_dictionary.h"
#include "engine/dictionaries/settings_search_options.h"
#include "engine/foundations/case_mapping.h"
#include "engine/foundations/language_table.h"
#include "viewer_model.h"

namespace vrk {

bool DictionaryViewerModel::FindHeadword(std::string_view word, bool showNearest) {
  LastLookUp = {};
  ClearEntry();
  bool result = false;
  try {
    result = FindHeadwordStages(word, showNearest);
  } catch (...) {
    // Lines that cannot be read: the look-up ends, the list stays usable.
    WriteRenderFailure();
  }
  pane_.CaretToStart();
  return result;
}

bool DictionaryViewerModel::FindHeadwordStages(std::string_view word, bool showNearest) {
  if (subset_ == nullptr) return false;
  const std::string query(word);
  TSlownikiWyswietlane& shown = subset_->Shown;
  TTransSlownikGlowny* main = MainDictionary();
  TTransSlownikOdwolan* references = subset_->References.get();
  bool result = false;
  // Where the main dictionary's search of stage 2 stopped (the later stages
  // may search it again).
  int nearest = 0;

  // Stage 1: the other dictionaries of the list, exactly, shown or not.
  for (int d = 0; d < shown.Count() && !result; ++d) {
    TTransSlownikGlowny* dictionary = shown.Items[static_cast<std::size_t>(d)];
    if (dictionary->Kind == kKindMain) continue;
    int line = 0;
    if (dictionary->FindWord(query, line)) {
      ShowFound(shown.MergedIndexOf(d, line), d, line);
      LastLookUp.Stages.push_back(1);
      result = true;
    }
  }

  if (!result) {
    // Stage 2: the main dictionary with the search options of the language;
    // an entry that counts as absent (a hidden proper name) is no hit.
    TZnajdzOpcje mainOptions;
    InitSearchOptions(source_, query, false, mainOptions);
    bool entryShown = false;
    const bool found = main != nullptr && main->Find(mainOptions);
    if (main != nullptr) nearest = main->FoundIndex;
    if (found && main->GetEntry(mainOptions.Index).PassesMask) {
      ShowFound(shown.MergedPositionOf(mainOptions.Index, false), shown.IndexOfKind(kKindMain), mainOptions.Index);
      LastLookUp.Stages.push_back(2);
      entryShown = result = true;
    }

    // Stage 3: the references of an inflected form, after an entry too.
    TZnajdzOpcje referenceOptions;
    InitFindOptions(query, 0, referenceOptions);
    if (references != nullptr && references->Find(referenceOptions) && references->FoundReferences.Count() > 0) {
      LastLookUp.References.Assign(references->FoundReferences);
      if (!result) {
        CurrentHeadword = query;
        if (listener_ != nullptr) listener_->SpeakHeadword(CurrentHeadword);
      }
      const std::string shownWord = entryShown ? mainOptions.Query : query;
      ShowReferences(LastLookUp.References, referenceOptions, false, true, entryShown, shownWord);
      LastLookUp.Stages.push_back(3);
      result = true;
    }
  }

  // Stage 4: word formation, then the diminutive guess.
  if (!result && (source_ == kLangPolish || source_ == kLangHungarian) && references != nullptr) {
    TZnajdzOpcje options;
    InitSearchOptions(source_, query, false, options);
    options.AllowFormation = 1;
    bool formed = references->AnalyzeUnknownWord(options);
    TOdwolania found;
    if (formed) {
      found.Assign(references->FoundReferences);
    } else if (GuessPolishDiminutive) {
      InitSearchOptions(source_, query, false, options);
      formed = GuessPolishDiminutive(query, options, found);
    }
    if (formed) {
      LastLookUp.References.Assign(found);
      ShowReferences(found, options, false, true, false, query);
      LastLookUp.Stages.push_back(4);
      result = true;
    }
  }

  // Stage 5: the list goes to the nearest headword.
  if (!result && main != nullptr) {
    const auto folded = [&](int index) { return FoldAccents(main->HeadwordAt(index), source_, false, false, false); };
    std::string key = FoldAccents(query, source_, false, false, false);
    int a = std::min(nearest, main->Count());
    const auto walkBack = [&] {
      while (a > 0 && folded(a - 1).starts_with(key)) --a;
    };
    walkBack();
    while (key.size() >= 2 && !folded(a).starts_with(key)) {
      key.pop_back();
      main->FindWord(key, a);
      walkBack();
    }
    const int position = shown.MergedPositionOf(a, true);
    if (showNearest) {
      GoToMergedPosition(position);
      ShowEntry(Page.SelectedRow, true, false);
    } else {
      ShowPage(std::min(Page.Max(), position));
    }
    LastLookUp.Stages.push_back(5);
  }
  return result;
}

bool DictionaryViewerModel::GoToExactHeadword(std::string_view word) {
  TTransSlownikGlowny* main = MainDictionary();
  int line = 0;
  if (main == nullptr || !main->FindWord(word, line)) return false;
  ShowFound(subset_->Shown.MergedPositionOf(line, false), subset_->Shown.IndexOfKind(kKindMain), line);
  if (listener_ != nullptr) listener_->SetSearchText(ControlTextOf(CurrentHeadword));
  return true;
}

}  // namespace vrk
