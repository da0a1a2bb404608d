// The control words of RTF that the reader acts on, by name.
#pragma once

#include <cstdint>
#include <string_view>
#include <unordered_map>

namespace vrk::rtf_detail {

// The control words the reader acts on.
enum class Word : std::uint8_t {
  Unknown,
  Ignorable,  // a destination that is skipped whole
  Ansi,
  Mac,
  Pc,
  Pca,
  Ansicpg,
  Deff,
  Uc,
  U,
  Bin,
  Fonttbl,
  Colortbl,
  F,
  Fcharset,
  Red,
  Green,
  Blue,
  Listtable,
  List,
  Listlevel,
  Levelnfc,
  Listid,
  Listoverridetable,
  Listoverride,
  Ls,
  Ilvl,
  Pn,
  Pnlvlblt,
  Pnlvlnumber,  // \pnlvlbody, \pnlvlcont, \pnlvlN: numbering that is no bullet
  Plain,
  B,
  I,
  Ul,
  Ulnone,
  Fs,
  Cf,
  Pard,
  Par,
  Ql,
  Qc,
  Qr,
  Qj,
  Fi,
  Li,
  Ri,
  Tab,
  Line,
  Cell,
  Row,
  Character,  // a word that stands for one character (\emdash, \lquote, ...)
};

struct WordInfo {
  Word word;
  char16_t character = 0;  // for Word::Character
};

// Every control word the reader knows; a word missing here is ignored.
const std::unordered_map<std::string_view, WordInfo>& ControlWords();

}  // namespace vrk::rtf_detail
