// Derives the letter-cluster lists of the spelling check from the word lists
// of dictionary sources (tools/gen/spelling_clusters.sh runs it).
//
//   spelling_clusters_gen SOURCES SEEDS OUTDIR
//
// SOURCES names the dictionary sources, one a line: the three-letter code of
// the headword language, the kind's file extension and the path of a UTF-8
// source as the dictionary builder reads it ('#' starts a comment). The
// headword of every line (the text before the kind's separator) is split into
// words, and every run of two or more vowels or consonants of a word is a
// cluster of its language, the first and last runs also word-initial and
// word-final clusters. SEEDS holds the items every list begins with ("pol ie").
// Each list is written to OUTDIR/spelling_clusters_<list>.inc: the seeds, then
// the derived clusters by falling frequency (ties in byte order), items of two
// to ten letters, each once.
#include <algorithm>
#include <array>
#include <fstream>
#include <iostream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "engine/dictionaries/dictionary_builder.h"
#include "engine/dictionaries/spelling_check.h"
#include "engine/foundations/char_set.h"
#include "engine/foundations/character_tests.h"
#include "engine/foundations/engine_text.h"
#include "engine/foundations/language_table.h"

namespace {

using vrk::ClusterList;

struct ListName {
  const char* Name;  // in SEEDS and in the file name
  int Language;
  ClusterList Kind;
};

constexpr std::array<ListName, 10> kLists = {{
    {"pol", vrk::kLangPolish, ClusterList::General},
    {"eng", vrk::kLangEnglish, ClusterList::General},
    {"fra", vrk::kLangFrench, ClusterList::General},
    {"deu", vrk::kLangGerman, ClusterList::General},
    {"ita", vrk::kLangItalian, ClusterList::General},
    {"rus", vrk::kLangRussian, ClusterList::General},
    {"pol-initial", vrk::kLangPolish, ClusterList::WordInitial},
    {"deu-initial", vrk::kLangGerman, ClusterList::WordInitial},
    {"pol-final", vrk::kLangPolish, ClusterList::WordFinal},
    {"deu-final", vrk::kLangGerman, ClusterList::WordFinal},
}};

// One derived list: the seeds in order and the counts of derived items.
struct Derived {
  std::vector<std::string> Seeds;
  std::map<std::string, int> Counts;
};

[[noreturn]] void Fail(const std::string& message) {
  std::cerr << "spelling_clusters_gen: " << message << "\n";
  std::exit(1);
}

std::string ReadAll(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) Fail("cannot read " + path);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

int LanguageOfCode3(const std::string& code) {
  for (int l = 0; l < vrk::kLanguageCount; ++l)
    if (vrk::LangConsts[static_cast<std::size_t>(l)].Code3 == code) return l;
  Fail("unknown language code " + code);
}

char SeparatorOfExtension(const std::string& extension) {
  if (extension == "so") return '\\';
  if (extension == "skt") return '=';
  return '_';
}

Derived& ListOf(std::map<std::string, Derived>& lists, int language, ClusterList kind) {
  for (const ListName& l : kLists)
    if (l.Language == language && l.Kind == kind) return lists[l.Name];
  static Derived none;
  return none;
}

void AddSource(std::map<std::string, Derived>& lists, int language, const std::string& extension,
               const std::string& path) {
  std::vector<std::string> lines;
  std::string error;
  if (!vrk::ReadDictionarySource(ReadAll(path), lines, error)) Fail(path + ": " + error);
  const char separator = SeparatorOfExtension(extension);
  for (const std::string& line : lines) {
    const std::string headword = line.substr(0, line.find(separator));
    std::size_t i = 0;
    while (i < headword.size()) {
      std::size_t j = i;
      while (j < headword.size() && vrk::IsLetterOf(headword[j], language)) ++j;
      if (j > i) {
        std::vector<std::string> general, initial, final;
        vrk::CollectLetterClusters(std::string_view(headword).substr(i, j - i), language, general, initial, final);
        for (const auto& c : general) ++ListOf(lists, language, ClusterList::General).Counts[c];
        for (const auto& c : initial) ++ListOf(lists, language, ClusterList::WordInitial).Counts[c];
        for (const auto& c : final) ++ListOf(lists, language, ClusterList::WordFinal).Counts[c];
      }
      i = j + 1;
    }
  }
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 4) Fail("usage: spelling_clusters_gen SOURCES SEEDS OUTDIR");
  std::map<std::string, Derived> lists;
  for (const ListName& l : kLists) lists[l.Name];

  std::istringstream seeds(ReadAll(argv[2]));
  for (std::string line; std::getline(seeds, line);) {
    if (line.empty() || line[0] == '#') continue;
    const std::size_t blank = line.find(' ');
    if (blank == std::string::npos || !lists.contains(line.substr(0, blank))) Fail("bad seed line: " + line);
    const auto item = vrk::Utf8ToEngineStrict(line.substr(blank + 1));
    if (!item) Fail("seed without engine bytes: " + line);
    lists[line.substr(0, blank)].Seeds.push_back(*item);
  }

  std::istringstream sources(ReadAll(argv[1]));
  for (std::string line; std::getline(sources, line);) {
    if (line.empty() || line[0] == '#') continue;
    std::istringstream fields(line);
    std::string code, extension, path;
    if (!(fields >> code >> extension >> path)) Fail("bad source line: " + line);
    AddSource(lists, LanguageOfCode3(code), extension, path);
  }

  for (const ListName& l : kLists) {
    const Derived& derived = lists[l.Name];
    std::vector<std::string> items = derived.Seeds;
    std::set<std::string> seen(items.begin(), items.end());
    std::vector<std::pair<std::string, int>> counted(derived.Counts.begin(), derived.Counts.end());
    std::stable_sort(counted.begin(), counted.end(), [](const auto& a, const auto& b) { return a.second > b.second; });
    for (const auto& [item, count] : counted)
      if (item.size() <= 10 && seen.insert(item).second) items.push_back(item);

    std::string name = l.Name;
    std::replace(name.begin(), name.end(), '-', '_');
    const std::string path = std::string(argv[3]) + "/spelling_clusters_" + name + ".inc";
    std::ofstream out(path, std::ios::binary);
    out << "// Generated by tools/gen/spelling_clusters.sh from the dictionary sources it names; do not edit.\n";
    for (const std::string& item : items) out << '"' << vrk::EngineToUtf8(item) << "\"_w,\n";
    if (!out) Fail("cannot write " + path);
    std::cout << path << ": " << items.size() << " items\n";
  }
  return 0;
}
