// The dictionary builder: makes a dictionary file of a kind from plain UTF-8
// source lines (headword, the kind's separator, body). The lines are
// converted to engine text, sorted by their cleaned headwords in the headword
// collation of the list's language, coded as the edition says and written.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace vrk {

// What to build.
struct DictionaryBuildRequest {
  int Kind = 0;
  int FirstLanguage = 0;
  int SecondLanguage = 0;
  int EditionNumber = 0;
  bool LineCoded = true;
};

// The plain engine lines of a UTF-8 source, in source order: a byte-order
// mark and empty lines are skipped. False with a message naming the line when
// a line is not valid UTF-8 or has a character without an engine byte.
bool ReadDictionarySource(std::string_view utf8, std::vector<std::string>& lines, std::string& error);

// The lines sorted as the list of the kind compares its headwords (lines with
// equal headwords keep their order) and coded as the list stores them.
bool BuildDictionaryLines(const std::vector<std::string>& plainLines, const DictionaryBuildRequest& request,
                          std::vector<std::string>& storedLines, std::string& error);

// Reads the UTF-8 source file and writes the dictionary file.
bool BuildDictionaryFile(const std::string& sourceFile, const std::string& outputFile,
                         const DictionaryBuildRequest& request, std::string& error);

}  // namespace vrk
