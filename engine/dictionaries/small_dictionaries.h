// The small dictionaries of a pair: the user's do-not-translate list (kind
// 11), the data lists that the engines only read (kinds 12, 13, 14 and the
// kind-18 file) and the user's notes on words (kind 17).
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "dictionary_object.h"

namespace vrk {

// The do-not-translate list: lines "word _ WF", where "W" says that the
// word is left alone in capitals too and "F" marks words for the
// translators that ask for the flag.
class TTransSlownikNieTlum : public TTransSlownik {
 public:
  static constexpr std::uint16_t kFlagW = 0x0001;  // the low flag byte
  static constexpr std::uint16_t kFlagF = 0x0100;  // the high flag byte

  TTransSlownikNieTlum(int codecVariant, int language, int secondLanguage);

  std::string GetHeadword(int index) const { return HeadwordAt(index); }
  // Inserts a word in its place; false, changing nothing, when it is there.
  // `index` is the word's line either way.
  bool AddWord(std::string_view word, std::uint16_t flags, int& index);
  bool AddWordW(std::u16string_view word, std::uint16_t flags, int& index);
  bool DeleteAt(int index);
  // The flags of a line: kFlagW when its body holds "W", kFlagF for "F".
  std::uint16_t GetFlags(int index) const;
  // "W" for the low flag byte, then "F" for the high one.
  static std::string FlagText(std::uint16_t flags);
  // Whether the word is to be left untranslated (with `requireF` only when
  // its line has "F"); a word not stored counts through its lower-case form
  // when that is stored with "W".
  bool IsNotTranslated(std::string_view word, bool requireF);
};

// A data list: lines "word_body", only read.
class TTransSlownikDanych : public TTransSlownik {
 public:
  TTransSlownikDanych(int kind, int codecVariant, int language, int secondLanguage);
};

// The notes: lines "word_note", the note's line breaks stored as two
// characters of code 2.
class TTransSlownikNotatek : public TTransSlownik {
 public:
  TTransSlownikNotatek(int codecVariant, int language, int secondLanguage);

  std::string GetHeadword(int index) const { return HeadwordAt(index); }
  // The note of a line with its line breaks (CR LF); empty outside.
  std::string GetNote(int index) const;
  std::string GetNoteForWord(std::string_view word);
  // Stores the note of a word, replacing the word's note when it has one.
  void SetNote(std::string_view word, std::string_view note);
  // Replaces the note of a stored word; nothing for a word not stored.
  void ReplaceNote(std::string_view word, std::string_view note);
  void DeleteNote(std::string_view word);
};

// A note to its stored form (every line break, CR LF, LF or CR, as two
// characters of code 2) or back (each such pair as CR LF).
std::string EscapeNote(std::string_view text, bool toStored);

}  // namespace vrk
