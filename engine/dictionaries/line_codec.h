// The line codec: the stored form of a dictionary line, keyed by the edition
// number (1..26), a per-kind variant (1..6) and each character's position.
//
// Editions 1..3 use an additive scheme that keeps the line's length and leaves
// characters below a lower bound as they are. Editions 4..26 XOR every
// character with a check byte (appended as the last character) and a key byte,
// and escape every result that falls into a reserved range: codes 0..32 in the
// single-range scheme, 0..32, 126..190 and 191..255 in the three-range scheme
// (chosen by the strong flag, or by variant 5 above edition 11). A coded line of
// these editions never holds a character of code 0..32.
#pragma once

#include <string>
#include <string_view>

namespace vrk {

// The line codec (no state; the process uses the one instance LineCoder()).
class TKod {
 public:
  // The stored form of `text` into `result`. An empty text gives an empty
  // result; an edition outside 1..26 or a variant outside 1..6 gives the text.
  void ScrambleLine(std::string_view text, int editionNumber, int variant, bool strong, std::string& result) const;
  // The plain form of a stored line into `result`; the line itself when the
  // edition or variant is out of range or the line is no well-formed coded line.
  void UnscrambleLine(std::string_view text, int editionNumber, int variant, bool strong, std::string& result) const;

  // The plain form of the start of a stored line, up to and including the
  // first occurrence of `stop` (the whole line when it has none, or when
  // `stop` is empty): what a headword read needs, without decoding the body.
  void UnscrambleHead(std::string_view text, int editionNumber, int variant, bool strong, std::string_view stop,
                      std::string& result) const;

  std::string ScrambleLine(std::string_view text, int editionNumber, int variant, bool strong) const;
  std::string UnscrambleLine(std::string_view text, int editionNumber, int variant, bool strong) const;
};

// The process's line codec.
const TKod& LineCoder();


}  // namespace vrk
