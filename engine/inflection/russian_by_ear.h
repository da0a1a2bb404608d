// Russian words typed by ear: a Polish user writes a Russian word as he hears
// it, in Polish spelling ("szto", "pożałsta"), and the engine turns it back
// into its Latin transcription of Russian ("što", "požalujsta").
//
// The word is read letter by letter; an ambiguous letter opens an ordered list
// of transcription alternatives, and the search backtracks through them until
// a complete candidate is accepted by the Russian dictionaries. When the first
// pass finds nothing, a second pass (the by-ear notation 6 only) also tries
// doubled consonants and consonant clusters that are written but not heard.
// The number of complete candidates grows with the product of the
// alternatives, so one search stops after kMaxByEarCandidates of them.
#pragma once

#include <string>
#include <string_view>

namespace vrk {

struct TZnajdzOpcje;

// The most complete candidates one outside call of SpellByEar looks up (both
// passes together); a search that reaches it gives up.
inline constexpr int kMaxByEarCandidates = 1000;

// The Russian dictionaries a spelling by ear is looked up in.
class TRussianByEarDictionaries {
 public:
  // The three dictionaries a candidate is looked up in.
  enum Which { kUser, kReferences, kMain };

  virtual ~TRussianByEarDictionaries() = default;
  // The full look-up with the options' relaxations and word formation.
  virtual bool Find(Which dictionary, TZnajdzOpcje& options) = 0;
  // The plain look-up of a word.
  virtual bool FindWord(Which dictionary, std::string_view word) = 0;
  // The body of the word's line in the Russian data list; false when the
  // list has no such line.
  virtual bool FindInList(std::string_view word, std::string& body) = 0;
};

// One search for the spellings of words typed by ear, with its notation (5 or
// 6), its dictionaries and whether candidates are also looked up among the
// cross-references.
class TRussianByEar {
 public:
  TRussianByEar(TRussianByEarDictionaries& dictionaries, int notation, bool checkReferences);

  // One search level: reads `word` from `position` on, with `candidate` (from
  // position 2 on) as the spelling built so far; true with `candidate`
  // accepted by a dictionary. The outside call is (word, 1, candidate, 1, 1, 0);
  // pass 2 marks the levels inside the first pass, 4 the second pass; `mode`
  // is the pass of the calling level, `split` a position at which the
  // second-pass block is not run again (0 for none).
  bool SpellByEar(std::string_view word, int position, std::string& candidate, int pass, int mode, int split);
  // Whether a second-pass spelling can differ at the position (a doubled
  // consonant or a cluster written but not heard); false unless notation 6.
  bool IsDoublingPosition(std::string_view word, int position) const;
  // Whether some position from `from` to the end, other than `except`, is one.
  bool HasDoublingPosition(std::string_view word, int from, int except) const;

  // Complete candidates looked up since the last outside call.
  int CandidatesTried() const { return Tried; }

 private:
  struct Level;
  bool SecondPassBlock(Level& level, int pos, bool& returned);
  bool LetterRule(Level& level, int& pos, bool& returned);
  bool Continue(Level& level, std::string_view word, int position, std::string_view text, int split);
  bool Complete(Level& level);
  bool Accepts(std::string_view candidate);
  bool Exhausted() const { return Tried >= kMaxByEarCandidates; }

  TRussianByEarDictionaries& Dictionaries;
  int Notation;
  bool CheckReferences;
  int Tried = 0;
};

// PhoneticToRussianText over the windows' subset (kSubsetKeyWindows) of the
// edition's pair with Russian: Russian first, the other edition language
// second.
void PhoneticToRussianText(std::string_view text, int notation, bool useList, bool checkReferences,
                           std::string& result);

// The text with every word typed by ear (a run of letters) replaced: by the
// body of its line in the Russian data list when `useList` is set and the
// list has it, else by its accepted spelling; other words stay as typed.
void PhoneticToRussianText(std::string_view text, int notation, bool useList, bool checkReferences,
                           std::string& result, TRussianByEarDictionaries& dictionaries);

}  // namespace vrk
