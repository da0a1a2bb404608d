/*
 * Turns UTF-8 source text into a dictionary file in three stages: decoding to engine text, sorting
 * and coding, writing. BuildDictionaryFile runs them in that order and stops at the first failure,
 * with the reason in `error`. Sort keys come from the plain lines, so coding waits until the order
 * is settled.
 */
#include "dictionary_builder.h"

#include <algorithm>
#include <fstream>
#include <numeric>
#include <sstream>

#include "dictionary_kinds.h"
#include "dictionary_layouts.h"
#include "engine/foundations/engine_text.h"
#include "engine/foundations/headword_collation.h"
#include "headword_list.h"
#include "sentence_memory.h"

namespace vrk {

bool ReadDictionarySource(std::string_view utf8, std::vector<std::string>& lines, std::string& error) {
  lines.clear();
  // Left in place, the mark would become part of the first line's headword.
  if (utf8.starts_with("\xEF\xBB\xBF")) utf8.remove_prefix(3);
  const std::vector<std::string> source = SplitFileLines(utf8);
  for (std::size_t i = 0; i < source.size(); ++i) {
    if (source[i].empty()) continue;
    auto engine = Utf8ToEngineStrict(source[i]);
    if (!engine) {
      error = "line " + std::to_string(i + 1) + ": not UTF-8 or a character without an engine byte";
      return false;
    }
    lines.push_back(std::move(*engine));
  }
  return true;
}

bool BuildDictionaryLines(const std::vector<std::string>& plainLines, const DictionaryBuildRequest& request,
                          std::vector<std::string>& storedLines, std::string& error) {
  TSlownikHaslaLocal list;
  // Must precede the loops below, which use this list's cleaning, alphabet and coding. On failure
  // `storedLines` keeps its old content.
  if (!ConfigureListForKind(list, request.Kind, request.FirstLanguage, request.SecondLanguage, request.EditionNumber,
                            request.LineCoded)) {
    error = "no dictionary set opens files of kind " + std::to_string(request.Kind);
    return false;
  }
  std::vector<std::string> headwords;
  headwords.reserve(plainLines.size());
  // The sentence memory is kept in the order of its sentences' plain forms,
  // which its look-up compares (the stored sentence may hold marks).
  for (const auto& line : plainLines)
    headwords.push_back(request.Kind == kKindSentences ? SentenceMemorySortKey(line) : list.CleanHeadword(line));
  // Sorting indices keeps each key paired with its line: keys b, a, c give the order 1, 0, 2.
  std::vector<std::size_t> order(plainLines.size());
  std::iota(order.begin(), order.end(), std::size_t{0});
  std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) {
    return CompareHeadwordsForSort(headwords[a], headwords[b], list.CompareAlphabet, DefaultCompareFlags) < 0;
  });
  storedLines.clear();
  storedLines.reserve(order.size());
  for (std::size_t i : order) storedLines.push_back(list.EncodePlainLine(plainLines[i]));
  return true;
}

bool BuildDictionaryFile(const std::string& sourceFile, const std::string& outputFile,
                         const DictionaryBuildRequest& request, std::string& error) {
  std::ifstream in(sourceFile, std::ios::binary);
  if (!in) {
    error = "cannot read " + sourceFile;
    return false;
  }
  std::ostringstream text;
  text << in.rdbuf();
  std::vector<std::string> plain, stored;
  if (!ReadDictionarySource(text.str(), plain, error)) {
    error = sourceFile + ": " + error;
    return false;
  }
  if (!BuildDictionaryLines(plain, request, stored, error)) return false;
  // Left unconfigured, since the lines arrive already sorted and coded.
  TSlownikHaslaLocal list;
  for (const auto& line : stored) list.Add(line);
  if (!list.SaveToFile(outputFile, false)) {
    error = "cannot write " + outputFile;
    return false;
  }
  return true;
}

}  // namespace vrk
