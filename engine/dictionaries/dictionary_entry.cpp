// The entry model's lists, copies and the composition of user-dictionary
// lines; the parser is in entry_line_parser.cpp.
#include "dictionary_entry.h"

#include <charconv>

#include "dictionary_object.h"
#include "engine/foundations/case_mapping.h"
#include "engine/foundations/engine_text.h"
#include "engine/foundations/grammar_codes.h"
#include "engine/foundations/subject_domains.h"
#include "engine/foundations/text_scanning.h"

namespace vrk {

namespace {

// Characters of a user-entry text that the entry syntax would read as its
// own (item and word breaks, brackets, sub-record and phrase delimiters, the
// body's slash and marker sequences) and "%" itself.
constexpr CharSet kEscapedInSUInfo = CharSet::Range(0, 32) | CharSet("%#()/<>[]{}`") | CharSet{215};

std::string EscapeSUInfoText(std::string_view text) {
  static constexpr char kHex[] = "0123456789ABCDEF";
  std::string out;
  for (char c : text) {
    if (kEscapedInSUInfo.Contains(c)) {
      out += '%';
      out += kHex[Byte(c) >> 4];
      out += kHex[Byte(c) & 15];
    } else {
      out += c;
    }
  }
  return out;
}

int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  return -1;
}

// Undoes EscapeSUInfoText. Only the escapes it writes are read, so a "%" of
// a text written without escapes stays as it is.
std::string UnescapeSUInfoText(std::string_view text) {
  std::string out;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '%' && i + 2 < text.size() && HexDigit(text[i + 1]) >= 0 && HexDigit(text[i + 2]) >= 0) {
      const char c = static_cast<char>(HexDigit(text[i + 1]) * 16 + HexDigit(text[i + 2]));
      if (kEscapedInSUInfo.Contains(c)) {
        out += c;
        i += 2;
        continue;
      }
    }
    out += text[i];
  }
  return out;
}

int CaseNumber(const std::string& text) {
  int value = 0;
  auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (text.empty() || ec != std::errc() || end != text.data() + text.size()) return -1;
  return value;
}

}  // namespace

// ---------------------------------------------------------------------------
// User-entry information

void TTransSlownikSUInfo::Parse(std::string_view text) {
  Clear();
  std::size_t i = 0;
  while (i < text.size()) {
    while (i < text.size() && text[i] == ' ') ++i;
    std::size_t end = text.find(' ', i);
    if (end == std::string_view::npos) end = text.size();
    const std::string_view item = text.substr(i, end - i);
    i = end;
    const auto colon = item.find(':');
    if (colon == std::string_view::npos) continue;
    const std::string_view name = item.substr(0, colon);
    const std::string value = UnescapeSUInfoText(item.substr(colon + 1));
    if (name == "cm") {
      const int n = CaseNumber(value);
      WordClass = static_cast<std::uint8_t>(InRange(n, 0, 255) ? n : 0);
    } else if (name == "kwal") {
      Qualifier = value;
    } else if (name == "formy") {
      // Written as -1 or 0; any other number counts by being non-zero.
      int n = 0;
      auto [last, ec] = std::from_chars(value.data(), value.data() + value.size(), n);
      const bool number = !value.empty() && ec == std::errc() && last == value.data() + value.size();
      Forms = number ? n != 0 : LowerCase1250(value) == "true";
    } else if (name == "kwalodm") {
      QualifierOfForms = value;
    }
  }
}

std::string TTransSlownikSUInfo::Compose() const {
  return "cm:" + std::to_string(WordClass) + " kwal:" + EscapeSUInfoText(Qualifier) +
         " formy:" + (Forms ? "-1" : "0") + " kwalodm:" + EscapeSUInfoText(QualifierOfForms);
}

// ---------------------------------------------------------------------------
// Government

int TTransSlownikRekcja::SourceCase() const { return CaseNumber(SourceCaseText); }
int TTransSlownikRekcja::TargetCase() const { return CaseNumber(TargetCaseText); }

void TTransSlownikRekcje::Assign(const TTransSlownikRekcje& source) {
  Clear();
  for (const auto& item : source.Items) Items.push_back(std::make_unique<TTransSlownikRekcja>(*item));
  TakeCurrentFrom(source);
}

// ---------------------------------------------------------------------------
// Meanings

void TTransSlownikZnaczenie::Clear() {
  Words.clear();
  Codes.clear();
  QualifiersBefore.clear();
  QualifiersAfter.clear();
  Notes.clear();
  Government.Clear();
  Domains = CharSet{0};
  Preferred = Forced = Alternative = AltFlag = SecondPreference = Marked = Slashed = CodeFlag = false;
  SUInfo.Clear();
  OldSpelling = NewSpelling = OldPaired = NewPaired = false;
  Features.Clear();
}

void TTransSlownikZnaczenie::Assign(const TTransSlownikZnaczenie& source) {
  if (&source == this) return;
  Words = source.Words;
  Codes = source.Codes;
  QualifiersBefore = source.QualifiersBefore;
  QualifiersAfter = source.QualifiersAfter;
  Notes = source.Notes;
  Government.Assign(source.Government);
  Domains = source.Domains;
  Preferred = source.Preferred;
  Forced = source.Forced;
  Alternative = source.Alternative;
  AltFlag = source.AltFlag;
  SecondPreference = source.SecondPreference;
  Marked = source.Marked;
  Slashed = source.Slashed;
  CodeFlag = source.CodeFlag;
  SUInfo = source.SUInfo;
  OldSpelling = source.OldSpelling;
  NewSpelling = source.NewSpelling;
  OldPaired = source.OldPaired;
  NewPaired = source.NewPaired;
  Features = source.Features;
}

void TTransSlownikZnaczenie::AddWordSlot() {
  Words.emplace_back();
  Codes.emplace_back();
  QualifiersBefore.emplace_back();
  QualifiersAfter.emplace_back();
  Notes.emplace_back();
}

std::string TTransSlownikZnaczenie::Compose() const {
  std::string s = " ";
  if (Preferred) s += "+ ";
  if (!Domains.Empty()) s += DomainSetToText(Domains) + " ";
  for (std::size_t i = 0; i < Words.size(); ++i) {
    for (const auto* part : {&QualifiersBefore[i], &Words[i], &Notes[i], &QualifiersAfter[i]})
      if (!part->empty()) s += *part + " ";
  }
  s += "(ZNACZSUINFO " + SUInfo.Compose() + " ) ";
  return s;
}

int TTransSlownikZnaczenia::AddMeaning(std::string_view text, bool alternative, const TTransSlownik& dictionary,
                                       bool secondPreference, bool altFlag) {
  auto meaning = std::make_unique<TTransSlownikZnaczenie>(this);
  TTransSlownikZnaczenie* added = meaning.get();
  const int index = Append(std::move(meaning));
  // The parse may append an alternative reading after this meaning.
  if (!text.empty()) added->Parse(text, alternative, dictionary, altFlag);
  if (secondPreference) added->SecondPreference = true;
  Current = added;
  return index;
}

std::string TTransSlownikZnaczenia::Compose() const {
  std::string s;
  for (std::size_t i = 0; i < Items.size(); ++i) s += Items[i]->Compose() + (i + 1 < Items.size() ? " ; " : " ");
  return s;
}

void TTransSlownikZnaczenia::Assign(const TTransSlownikZnaczenia& source) {
  if (&source == this) return;
  Clear();
  for (const auto& item : source.Items) {
    auto copy = std::make_unique<TTransSlownikZnaczenie>(this);
    copy->Assign(*item);
    Items.push_back(std::move(copy));
  }
  TakeCurrentFrom(source);
}

// ---------------------------------------------------------------------------
// Sub-records

void TTransSlownikPodrekord::Clear() {
  Code.clear();
  Label.clear();
  Marker.clear();
  Spare.clear();
  Sich = Rflag = Flag239 = false;
  Meanings.Clear();
  SUInfo.Clear();
}

void TTransSlownikPodrekord::Assign(const TTransSlownikPodrekord& source) {
  if (&source == this) return;
  Code = source.Code;
  Label = source.Label;
  Marker = source.Marker;
  Spare = source.Spare;
  Sich = source.Sich;
  Rflag = source.Rflag;
  Flag239 = source.Flag239;
  Meanings.Assign(source.Meanings);
  SUInfo = source.SUInfo;
}

bool TTransSlownikPodrekord::HasWordClass(int wordClass, int language, std::string_view headword) const {
  return WordClassOfEntryCode(Code, static_cast<std::uint8_t>(language), false, false, headword) == wordClass;
}

std::string TTransSlownikPodrekord::Compose() const {
  return "##" + Code + " " + "(PODSUINFO " + SUInfo.Compose() + " ) " + Meanings.Compose() + " ";
}

int TTransSlownikPodrekordy::Add(std::string_view text, std::string_view defaultCode, const TTransSlownik& dictionary) {
  auto sub = std::make_unique<TTransSlownikPodrekord>();
  if (!text.empty() || !defaultCode.empty()) sub->Parse(text, defaultCode, dictionary);
  return Append(std::move(sub));
}

int TTransSlownikPodrekordy::Insert(int index, std::string_view text, const TTransSlownik& dictionary,
                                    std::string_view defaultCode) {
  if (!InRange(index, 0, Count() - 1)) return Add(text, defaultCode, dictionary);
  auto sub = std::make_unique<TTransSlownikPodrekord>();
  if (!text.empty() || !defaultCode.empty()) sub->Parse(text, defaultCode, dictionary);
  Current = sub.get();
  Items.insert(Items.begin() + index, std::move(sub));
  return index;
}

std::string TTransSlownikPodrekordy::Compose() const {
  std::string s;
  for (const auto& sub : Items) s += sub->Compose();
  return s;
}

void TTransSlownikPodrekordy::Assign(const TTransSlownikPodrekordy& source) {
  if (&source == this) return;
  Clear();
  for (const auto& item : source.Items) {
    auto copy = std::make_unique<TTransSlownikPodrekord>();
    copy->Assign(*item);
    Items.push_back(std::move(copy));
  }
  TakeCurrentFrom(source);
}

// ---------------------------------------------------------------------------
// Phrases

void TTransSlownikZwroty::Assign(const TTransSlownikZwroty& source) {
  if (&source == this) return;
  Clear();
  for (const auto& item : source.Items) Items.push_back(std::make_unique<TTransSlownikZwrot>(*item));
  TakeCurrentFrom(source);
}

// ---------------------------------------------------------------------------
// Entries

void TTransSlownikSlowo::Clear() {
  HeadwordNote.clear();
  Tmarks.clear();
  Spare.clear();
  HeadwordTail.clear();
  BodyMarkerValue.clear();
  Subrecords.Clear();
  Subrecords2.Clear();
  Filtered = Filtered2 = false;
  Phrases.Clear();
  Features.Clear();
  NoPriority = NoPriority2 = false;
}

void TTransSlownikSlowo::Assign(const TTransSlownikSlowo& source) {
  if (&source == this) return;
  Headword = source.Headword;
  Index = source.Index;
  HeadwordNote = source.HeadwordNote;
  Tmarks = source.Tmarks;
  Spare = source.Spare;
  HeadwordTail = source.HeadwordTail;
  BodyMarkerValue = source.BodyMarkerValue;
  Subrecords.Assign(source.Subrecords);
  Subrecords2.Assign(source.Subrecords2);
  Filtered = source.Filtered;
  Filtered2 = source.Filtered2;
  Phrases.Assign(source.Phrases);
  Features = source.Features;
  NoPriority = source.NoPriority;
  NoPriority2 = source.NoPriority2;
  OptionByte = source.OptionByte;
  PassesMask = source.PassesMask;
}

std::string TTransSlownikSlowo::ComposeLine(const TTransSlownik& dictionary) const {
  return Headword + " " + dictionary.Separator + Subrecords.Compose();
}

}  // namespace vrk
