// The inflection viewer's model (TfrmOdmieniacz): the grammar code of a word
// of the pair's foreign language, found in the pair's main dictionary, and
// the table of its forms (form name, singular, plural) from the inflection
// services. Dictionaries through the viewer's subset (key 2); UI thread only.
#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace vrk {

// One row of the form table: the form's name, its singular and its plural.
using TOdmianaTabRow = std::array<std::string, 3>;
using TOdmianaTabArray = std::vector<TOdmianaTabRow>;

// Per language 0..12, the words that get no code (angle-bracket lists).
extern const std::array<std::string_view, 13> InflectionExclusionLists;

// The forms of a word with a code in a language, as table rows (engine
// text); empty when the inflection services give none for the code.
TOdmianaTabArray FormRowsForCode(std::string_view word, std::string_view code, int language);

// The model of the inflection viewer window.
class InflectionViewerModel {
 public:
  // Switches to a pair: its source language, or the target language (and the
  // reverse pair) when only the target has the edition's inflector. False
  // when the pair is the current one.
  bool SetDirection(int pair);
  int Pair() const { return pair_; }
  int Language() const { return language_; }
  // The caption's interface text for the window's language.
  int CaptionText() const;

  // The word's grammar code in the main dictionary; empty for a word of the
  // language's exclusion list or one not found.
  std::string FindWordCode(std::string_view word);
  // Rows := the forms of the word's code (cleared first; empty for an empty
  // word or no code).
  void ShowWordCode(std::string_view word);

  TOdmianaTabArray Rows;

 private:
  int pair_ = 0;
  int language_ = 2;
};

}  // namespace vrk
