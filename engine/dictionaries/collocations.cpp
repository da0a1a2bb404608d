/*
 * Turns one text line of a collocation dictionary into a structured record and keeps such records
 * in an owning list. Parsing first evens out the comma spelling, then cuts off the headword, then
 * reads the rest blank by blank, sorting each token into pattern, tags or abbreviation until a
 * lone "=" hands everything after it to the translation. A last step joins pattern tokens that
 * belong together. The list hands out plain pointers but keeps ownership.
 */
#include "collocations.h"

#include <algorithm>
#include <array>

#include "engine/foundations/char_set.h"
#include "engine/foundations/text_scanning.h"

namespace vrk {

namespace {

// Tokens that are tags of the collocation rather than pattern elements.
constexpr std::array<std::string_view, 15> kTagTokens = {"vi", "vt", "vr", "S",   "U",   "C",    "VO",   "VS",
                                                         "THE", "ZS", "SA", "AF", "BEF", "BEF2", "Praed"};

bool IsDollarDigit(std::string_view token) {
  return token.size() == 2 && token[0] == '$' && token[1] >= '0' && token[1] <= '9';
}

// Joins "W x" into "W:x", "WW x y" into "W:x y", "out of" and "as if".
void JoinElements(std::vector<std::string>& elements) {
  std::vector<std::string> joined;
  for (std::size_t i = 0; i < elements.size(); ++i) {
    const std::string& e = elements[i];
    const bool hasNext = i + 1 < elements.size();
    // A "W" or "WW" with too few tokens after it falls through to the last branch and stays as it
    // is.
    if (e == "W" && hasNext) {
      joined.push_back("W:" + elements[i + 1]);
      i += 1;
    } else if (e == "WW" && i + 2 < elements.size()) {
      joined.push_back("W:" + elements[i + 1] + " " + elements[i + 2]);
      i += 2;
    } else if (e == "out" && hasNext && elements[i + 1] == "of") {
      joined.push_back("out of");
      i += 1;
    } else if (e == "as" && hasNext && elements[i + 1] == "if") {
      joined.push_back("as if");
      i += 1;
    } else {
      joined.push_back(e);
    }
  }
  elements.swap(joined);
}

}  // namespace

// Starts from an empty record, so nothing of an earlier line survives. A line with neither
// separator nor blank yields a headword alone.
void TKolokacja::Parse(std::string_view line, char separator) {
  *this = TKolokacja();
  std::string s = Trim(line);
  // Tokens end at blanks, so a group of alternatives must hold none: "a | b" becomes "a , b", then
  // "a ,b", then "a,b". The translation goes through the same replacements.
  s = ReplaceAll(s, "|", ",");
  s = ReplaceAll(s, ", ", ",");
  s = ReplaceAll(s, " ,", ",");

  std::size_t cut = s.find(separator);
  if (cut == std::string::npos) cut = s.find(' ');
  Headword = Trim(std::string_view(s).substr(0, cut));
  if (cut == std::string::npos) return;
  // A view into s, as are the tokens cut from it, so s must stay unchanged from here on.
  const std::string_view rest = std::string_view(s).substr(cut + 1);

  std::size_t i = 0;
  auto skipBlanks = [&] {
    while (i < rest.size() && rest[i] == ' ') ++i;
  };
  // The next token: up to a blank (and, for the word joined to "$n", also "=").
  auto nextToken = [&](bool stopAtEquals) {
    skipBlanks();
    const std::size_t start = i;
    while (i < rest.size() && rest[i] != ' ' && !(stopAtEquals && rest[i] == '=')) ++i;
    return rest.substr(start, i - start);
  };

  bool inTranslation = false;
  for (;;) {
    if (inTranslation) {
      skipBlanks();
      const std::string_view token = rest.substr(i);
      i = rest.size();
      if (token.empty()) break;
      // The note keeps its opening brace and runs to the end of the line.
      if (std::size_t brace = token.find('{'); brace != std::string_view::npos) {
        TranslationNote = Trim(token.substr(brace));
        Translation += Trim(token.substr(0, brace));
      } else {
        Translation += Trim(token);
      }
      break;
    }
    const std::string_view token = nextToken(false);
    if (token.empty()) break;
    if (token == "=") {
      inTranslation = true;
    } else if (token.back() == '.') {
      Abbreviation = token;
    } else if (token == "{dass}" || token == "{dat}" || token == "{gen}") {
      // These three brace tokens belong to the pattern, so they are tested before the general
      // brace case, which would make them tags.
      Elements.emplace_back(token);
    } else if (token.front() == '{' || std::find(kTagTokens.begin(), kTagTokens.end(), token) != kTagTokens.end()) {
      Tags += "<" + std::string(token) + ">";
    } else if (token == "DD") {
      Elements.emplace_back("DC");
      Elements.emplace_back("D");
    } else if (IsDollarDigit(token)) {
      // Stopping at "=" keeps the translation mark from being swallowed: in "$1 = x" the next
      // token comes back empty, the element is "$1", and the loop then reads "=".
      const std::string_view next = nextToken(true);
      Elements.push_back(next.empty() ? std::string(token) : std::string(token) + " " + std::string(next));
    } else {
      Elements.emplace_back(token);
    }
  }
  JoinElements(Elements);
}

TKolokacja* TKolokacje::GetItem(int index) const {
  return InRange(index, 0, Count() - 1) ? Items[static_cast<std::size_t>(index)].get() : nullptr;
}

int TKolokacje::Add() {
  Items.push_back(std::make_unique<TKolokacja>());
  return Count() - 1;
}

// Destroys the record, so pointers to it end here, and later records move down by one index.
bool TKolokacje::Delete(int index) {
  if (!InRange(index, 0, Count() - 1)) return false;
  Items.erase(Items.begin() + index);
  return true;
}

}  // namespace vrk
