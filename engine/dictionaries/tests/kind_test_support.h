// A dictionary object of a descendant class over a list of UTF-8 lines,
// sorted and line-coded by the dictionary builder as a file of the kind.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "engine/dictionaries/dictionary_builder.h"
#include "engine/dictionaries/dictionary_layouts.h"
#include "engine/dictionaries/headword_list.h"
#include "engine/foundations/edition_record.h"
#include "engine/foundations/engine_text.h"
#include "entry_test_support.h"

namespace vrk::testing_support {

// The engine lines of UTF-8 lines.
inline std::vector<std::string> EngineLines(const std::vector<std::string>& utf8Lines) {
  std::vector<std::string> lines;
  for (const auto& line : utf8Lines) lines.push_back(Utf8ToEngine(line));
  return lines;
}

// Fills a list as the file of the kind holds the lines.
inline void FillList(TSlownikHaslaLocal& list, int kind, int first, int second,
                     const std::vector<std::string>& utf8Lines) {
  list.Clear();
  ConfigureListForKind(list, kind, first, second, EditionNumber(), true);
  DictionaryBuildRequest request{kind, first, second, EditionNumber(), true};
  std::vector<std::string> stored;
  std::string error;
  BuildDictionaryLines(EngineLines(utf8Lines), request, stored, error);
  for (const auto& line : stored) list.Add(line);
}

template <class D>
class KindDictionary {
 public:
  template <class... A>
  KindDictionary(int kind, int first, int second, const std::vector<std::string>& utf8Lines, A&&... args)
      : Object(std::forward<A>(args)...) {
    UseEdition(ThisEditionConst().Edition);
    FillList(List, kind, first, second, utf8Lines);
    Object.LineCoded = true;
    Object.SetHeadwordList(&List);
  }

  // The plain lines of the list, as UTF-8.
  std::vector<std::string> Lines() const {
    std::vector<std::string> lines;
    std::string stored;
    for (int i = 0; i < List.Count(); ++i) {
      List.GetStoredLine(i, stored);
      lines.push_back(EngineToUtf8(List.DecodeStoredLine(stored)));
    }
    return lines;
  }

  TSlownikHaslaLocal List;
  D Object;
};

}  // namespace vrk::testing_support
