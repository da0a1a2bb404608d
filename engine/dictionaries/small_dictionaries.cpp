/*
 * Keeps the small word lists of a dictionary pair on top of the common dictionary class: words to
 * leave untranslated, data that is only read, and notes. A change by word finds its line with
 * FindWord, then inserts, replaces or deletes that line in HeadwordList under Lock, and sets
 * Modified. Reading decodes a line and takes the flags or the note out of its body. The index from
 * FindWord goes straight into the change, so the list must not be altered between the two steps.
 */
#include "small_dictionaries.h"

#include "dictionary_kinds.h"
#include "dictionary_lines.h"
#include "headword_list.h"
#include "engine/foundations/case_mapping.h"
#include "engine/foundations/code_pages.h"
#include "engine/foundations/headword_collation.h"
#include "engine/foundations/text_scanning.h"

namespace vrk {

namespace {

constexpr std::array<char, 4> kNoDelimiters{};
constexpr std::string_view kStoredLineBreak = "\x02\x02";

}  // namespace

// ---------------------------------------------------------------------------
// Do-not-translate list

TTransSlownikNieTlum::TTransSlownikNieTlum(int codecVariant, int language, int secondLanguage)
    : TTransSlownik(kKindDoNotTranslate, codecVariant, language, secondLanguage, '_', kNoDelimiters, "",
                    std::array<CharSet, 5>{}) {}

// Only the byte a bit lies in survives storing: 0x0002 is written as "W", which GetFlags reads
// back as 0x0001. Flags of 0 give an empty body.
std::string TTransSlownikNieTlum::FlagText(std::uint16_t flags) {
  std::string text;
  if ((flags & 0x00FF) != 0) text += 'W';
  if ((flags & 0xFF00) != 0) text += 'F';
  return text;
}

std::uint16_t TTransSlownikNieTlum::GetFlags(int index) const {
  std::string body;
  GetEntryTextAt(index, body);
  std::uint16_t flags = 0;
  if (body.find('W') != std::string::npos) flags |= kFlagW;
  if (body.find('F') != std::string::npos) flags |= kFlagF;
  return flags;
}

bool TTransSlownikNieTlum::AddWord(std::string_view word, std::uint16_t flags, int& index) {
  // On a miss FindWord still leaves a place in index, which the comparison below moves by at most
  // one line.
  if (HeadwordList == nullptr || FindWord(word, index)) return false;
  {
    std::lock_guard guard(Lock);
    // Behind the line there when the word sorts after it; past the last line
    // there is none to compare with, and the word goes last.
    if (index < Count() && CompareHeadwordsByAlphabet(word, HeadwordAt(index), CompareAlphabet, 0) > 0) ++index;
    std::string stored;
    EncodeLine(std::string(word) + " _ " + FlagText(flags), stored);
    HeadwordList->Insert(index, stored);
  }
  Modified = true;
  // The lines behind the new one have shifted by one, so a remembered index could name another
  // entry.
  CachedEntryIndex = -1;
  return true;
}

bool TTransSlownikNieTlum::AddWordW(std::u16string_view word, std::uint16_t flags, int& index) {
  return AddWord(WideToTextForLanguage(word, Language), flags, index);
}

bool TTransSlownikNieTlum::DeleteAt(int index) {
  if (!InRange(index, 0, Count() - 1)) return false;
  {
    std::lock_guard guard(Lock);
    HeadwordList->Delete(index);
  }
  Modified = true;
  CachedEntryIndex = -1;
  return true;
}

bool TTransSlownikNieTlum::IsNotTranslated(std::string_view word, bool requireF) {
  int index = 0;
  bool found = FindWord(word, index);
  if (found && requireF) found = (GetFlags(index) & kFlagF) != 0;
  // An entry without "F" does not end the search under requireF: the lower-case form is still
  // tried. With "dom" stored as "W", "DOM" counts when requireF is false; when it is true, the
  // line needs "WF".
  if (!found) {
    const std::string lower = LowerCase1250(word);
    if (lower != word && FindWord(lower, index)) {
      const std::uint16_t flags = GetFlags(index);
      found = (flags & kFlagW) != 0 && (!requireF || (flags & kFlagF) != 0);
    }
  }
  return found;
}

// ---------------------------------------------------------------------------
// Data lists

TTransSlownikDanych::TTransSlownikDanych(int kind, int codecVariant, int language, int secondLanguage)
    : TTransSlownik(kind, codecVariant, language, secondLanguage, '_', kNoDelimiters, "", std::array<CharSet, 5>{}) {}

// ---------------------------------------------------------------------------
// Notes

std::string EscapeNote(std::string_view text, bool toStored) {
  if (!toStored) return ReplaceAll(text, kStoredLineBreak, "\r\n");
  // An editor may send bare line feeds (or carriage returns): a line break
  // left in the note would split its line in the file.
  std::string stored;
  stored.reserve(text.size());
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '\r' || text[i] == '\n') {
      stored += kStoredLineBreak;
      // Skips the LF of a CR LF, which would otherwise be stored as a second break. A CR LF
      // followed by a bare LF still gives two pairs, as those are two breaks.
      if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
    } else {
      stored += text[i];
    }
  }
  return stored;
}

TTransSlownikNotatek::TTransSlownikNotatek(int codecVariant, int language, int secondLanguage)
    : TTransSlownik(kKindNotes, codecVariant, language, secondLanguage, '_', kNoDelimiters, "",
                    std::array<CharSet, 5>{}) {}

std::string TTransSlownikNotatek::GetNote(int index) const {
  // An empty list makes the range 0 to -1, which holds no index, so the note comes back empty.
  if (!InRange(index, 0, Count() - 1)) return {};
  std::string line;
  {
    std::lock_guard guard(Lock);
    std::string stored;
    HeadwordList->GetStoredLine(index, stored);
    DecodeLine(stored, line);
  }
  return EscapeNote(Trim(TextAfterSeparator(line, std::string(1, Separator), 1, false)), false);
}

std::string TTransSlownikNotatek::GetNoteForWord(std::string_view word) {
  int index = 0;
  return FindWord(word, index) ? GetNote(index) : std::string();
}

void TTransSlownikNotatek::SetNote(std::string_view word, std::string_view note) {
  if (HeadwordList == nullptr) return;
  int index = 0;
  // This look-up chooses between replacing and inserting. ReplaceNote finds the line again itself;
  // on a miss, index is where the new line goes in.
  if (FindWord(word, index)) {
    ReplaceNote(word, note);
    return;
  }
  {
    std::lock_guard guard(Lock);
    std::string stored;
    EncodeLine(std::string(word) + Separator + EscapeNote(note, true), stored);
    HeadwordList->Insert(index, stored);
  }
  Modified = true;
  CachedEntryIndex = -1;
}

void TTransSlownikNotatek::ReplaceNote(std::string_view word, std::string_view note) {
  int index = 0;
  if (!FindWord(word, index)) return;
  {
    std::lock_guard guard(Lock);
    std::string stored;
    // The whole line is rewritten, so the headword takes the spelling the caller passed.
    EncodeLine(std::string(word) + Separator + EscapeNote(note, true), stored);
    HeadwordList->PutLine(index, stored);
  }
  Modified = true;
}

void TTransSlownikNotatek::DeleteNote(std::string_view word) {
  int index = 0;
  // A word that is not stored returns before Modified is set, so the list is not marked as
  // changed.
  if (!FindWord(word, index)) return;
  {
    std::lock_guard guard(Lock);
    HeadwordList->Delete(index);
  }
  CachedEntryIndex = -1;
  Modified = true;
}

}  // namespace vrk
