// The entry model's lists, copies and the composition of user-dictionary
// lines; the parser is in entry_line_parser.cpp.
#include "dictionary_entry.h"

#include <algorithm>
#include <charconv>

#include "dictionary_object.h"
#include "engine/foundations/case_mapping.h"
#include "engine/foundations/edition_record.h"
#include "engine/foundations/engine_text.h"
#include "engine/foundations/grammar_codes.h"
#include "engine/foundations/string_toolkit.h"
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

// The first character of a set in byte order; 0 for an empty set.
char FirstOf(const CharSet& set) {
  for (int c = 1; c < 256; ++c)
    if (set.Contains(static_cast<unsigned char>(c))) return static_cast<char>(c);
  return 0;
}

// The feature-mark texts, each read back as one group of feature bits.
constexpr std::string_view kFeatureMarkNames[] = {
    "imię kobiety"_w, "imię mężczyzny"_w, "imię i nazwisko"_w, "imię"_w, "nazwisko", "otczestwo", "osoba",
    "miejscowość"_w, "miasto", "nazwa geograficzna", "nw", "LOWPRIOR", "cenzus", "adjmiasto", "adjdenom",
    "adjposs", "adverbium",
};

bool IsSubsetOf(const FeatureSet& part, const FeatureSet& whole) {
  for (int b = 0; b < FeatureSet::kBits; ++b)
    if (part.Has(b) && !whole.Has(b)) return false;
  return true;
}

// The feature marks (bracketed by the dictionary's first feature-mark
// character) whose features together are `features`, each followed by a
// blank; the marks with more bits first, each only when it adds a bit. Bits
// that no mark stands for are not written. Empty when the dictionary reads
// no feature marks.
std::string FeatureMarks(const FeatureSet& features, const TTransSlownik& d) {
  const char open = FirstOf(d.CharSetNo(6));
  if (open == 0 || features.Empty()) return {};
  const char close = ClosingBracketOf(open);
  struct Mark {
    std::string_view name;
    FeatureSet bits;
    int count = 0;
  };
  std::vector<Mark> marks;
  for (std::string_view name : kFeatureMarkNames) {
    Mark m{name, {}, 0};
    QualifierToFeatures(name, m.bits);
    for (int b = 0; b < FeatureSet::kBits; ++b) m.count += m.bits.Has(b) ? 1 : 0;
    marks.push_back(m);
  }
  std::stable_sort(marks.begin(), marks.end(), [](const Mark& a, const Mark& b) { return a.count > b.count; });
  FeatureSet covered;
  std::string s;
  for (const Mark& m : marks) {
    if (m.count == 0 || !IsSubsetOf(m.bits, features) || IsSubsetOf(m.bits, covered)) continue;
    covered |= m.bits;
    s += open + std::string(m.name) + (close == ' ' ? "" : std::string(1, close)) + " ";
  }
  return s;
}

// A domain as the dictionary's parser reads it: its number where that reads
// back as the number (the current editions); otherwise, for the older
// editions that name domains by abbreviations, the first lowercase letter or
// pair of letters that reads back as it. A number without any stays a number.
std::string DomainToken(std::uint8_t domain, const TTransSlownik& d) {
  const int edition = EditionNumber();
  const std::string number = std::to_string(domain);
  if (DomainCodeToNumber(edition, d.Language, number) == domain) return number;
  std::vector<std::string> candidates;
  for (int c = 0; c < 256; ++c)
    if (IsLowerCaseChar1250(static_cast<char>(c))) candidates.emplace_back(1, static_cast<char>(c));
  for (char a = 'a'; a <= 'z'; ++a)
    for (char b = 'a'; b <= 'z'; ++b) candidates.push_back(std::string{a, b});
  for (const auto& text : candidates)
    if (DomainCodeToNumber(edition, d.Language, text) == domain) return text;
  return number;
}

// "+domain " for every member of a domain set in ascending order.
std::string DomainsText(const CharSet& domains, const TTransSlownik& d) {
  std::string text;
  for (int n = 0; n < 256; ++n)
    if (domains.Contains(static_cast<unsigned char>(n)))
      text += "+" + DomainToken(static_cast<std::uint8_t>(n), d) + " ";
  return text;
}

// A government side: preposition and case text. The parser joins the Polish
// two-word prepositions it reads, so they are written joined.
std::string GovernmentSide(const std::string& preposition, const std::string& caseText) {
  std::string joined;
  for (char c : preposition)
    if (c != ' ') joined += c;
  return joined + caseText;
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

std::string TTransSlownikZnaczenie::Compose(const TTransSlownik& dictionary) const {
  const TTransSlownik& d = dictionary;
  const bool userDictionary = d.Kind == 2;
  std::string s = " ";
  if (Preferred) s += "+ ";
  if (!Domains.Empty()) s += DomainsText(Domains, d) + " ";
  s += FeatureMarks(Features, d);
  if (Marked) s += "\x89 ";
  if (Slashed) s += "/// ";
  // Codes are read only by dictionaries with a code marker; a user entry's
  // first code comes from its user-entry information.
  const char codeMarker = d.CharSetNo(8).Contains('*') ? '*' : FirstOf(d.CharSetNo(8));
  bool flagWritten = !CodeFlag;
  for (std::size_t i = 0; i < Words.size(); ++i) {
    std::string code;
    if (codeMarker != 0 && !Codes[i].empty()) {
      const bool implied = userDictionary && i == 0 && Codes[i] == "*" + SUInfo.QualifierOfForms;
      if (!implied || !flagWritten) {
        code = codeMarker + Codes[i].substr(1);
        if (!flagWritten) code += '\xEF';
        flagWritten = true;
      }
    }
    const std::string& written = code;
    for (const std::string* part : {&QualifiersBefore[i], &Words[i], &written, &Notes[i], &QualifiersAfter[i]})
      if (!part->empty()) s += *part + " ";
  }
  for (const auto& item : Government.Items) {
    s += d.GovernmentDelimiter();
    const std::string source = GovernmentSide(item->SourcePreposition, item->SourceCaseText);
    if (!source.empty()) s += source + ":";
    s += GovernmentSide(item->TargetPreposition, item->TargetCaseText) + " ";
  }
  if (userDictionary) s += "(ZNACZSUINFO " + SUInfo.Compose() + " ) ";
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

std::string TTransSlownikZnaczenia::Compose(const TTransSlownik& dictionary) const {
  // A meaning of second preference is followed by a separator that marks it
  // (also after the last meaning); the others by one that does not.
  const CharSet& separators = dictionary.CharSetNo(9);
  const CharSet& marking = dictionary.CharSetNo(7);
  const char second = FirstOf(marking & separators);
  const CharSet plainOnes = separators - marking - CharSet{Byte(dictionary.SubrecordDelimiter())};
  const char plain = !marking.Contains(';') ? ';' : plainOnes.Contains(',') ? ',' : FirstOf(plainOnes);
  std::string s;
  for (std::size_t i = 0; i < Items.size(); ++i) {
    s += Items[i]->Compose(dictionary);
    if (Items[i]->SecondPreference && second != 0) {
      s += std::string(" ") + second + " ";
    } else {
      s += i + 1 < Items.size() ? std::string(" ") + plain + " " : std::string(" ");
    }
  }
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

std::string TTransSlownikPodrekord::Compose(const TTransSlownik& dictionary) const {
  const TTransSlownik& d = dictionary;
  std::string s = "##" + Code;
  if (Flag239) s += '\xEF';
  // A Polish or German marker stands in the code's place; the code goes
  // before it as the default code of the piece.
  const bool markerAsCode = (d.Language == 0 && !Marker.empty()) || (d.Language == 3 && !Marker.empty() && !Rflag);
  if (markerAsCode) s += "#" + Marker;
  s += " ";
  if (d.Language == 1 && !Marker.empty()) s += Marker + " ";
  if (d.Language == 3 && Sich) s += "(sich) ";
  if (d.Kind == 2) s += "(PODSUINFO " + SUInfo.Compose() + " ) ";
  return s + Meanings.Compose(d) + " ";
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

std::string TTransSlownikPodrekordy::Compose(const TTransSlownik& dictionary) const {
  std::string s;
  for (const auto& sub : Items) s += sub->Compose(dictionary);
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
  const TTransSlownik& d = dictionary;
  std::string s = Headword + " ";
  if (!HeadwordNote.empty()) s += HeadwordNote + " ";
  if (!HeadwordTail.empty()) s += HeadwordTail + " ";
  s += d.Separator;
  // The marks of the whole entry stand before the sub-records; the parser
  // takes them all out before it cuts the body into sub-records.
  if (NoPriority) s += "{NOPRIOR} ";
  if (!Tmarks.empty() && d.Language == 0) s += "{" + Tmarks + "} ";
  if (!BodyMarkerValue.empty() && !d.BodyMarker.empty()) s += d.BodyMarker + BodyMarkerValue + " ";
  // The entry's features hold those of the first meanings, which their
  // meanings write; what is left came from the entry's own marks. Bits of
  // the mask are written again when the entry did not pass it.
  FeatureSet own = Features;
  for (const auto& sub : Subrecords.Items) {
    if (sub->Meanings.Count() == 0) continue;
    const FeatureSet& first = sub->Meanings.Items.front()->Features;
    for (int b = 0; b < FeatureSet::kBits; ++b)
      if (first.Has(b)) own.Exclude(b);
  }
  if (!PassesMask) {
    const FeatureSet& mask = d.EntryFeatureMask();
    for (int b = 0; b < FeatureSet::kBits; ++b)
      if (Features.Has(b) && mask.Has(b)) own.Include(b);
  }
  for (int b = feature::DerivedAdjective; b <= feature::Adverbium; ++b) own.Exclude(b);
  s += FeatureMarks(own, d);
  s += Subrecords.Compose(d);
  for (const auto& phrase : Phrases.Items) {
    s += d.PhraseDelimiter() + phrase->Headword + " " + d.Separator;
    if (!phrase->Code.empty()) s += phrase->Code + " ";
    // A marked translation: character 137 before the first one, or after a
    // later one, which then goes last.
    if (!phrase->MarkedText.empty()) s += " \x89" + phrase->MarkedText;
    s += phrase->Text;
    if (!phrase->MarkedText2.empty()) s += phrase->MarkedText2 + " \x89";
  }
  return s;
}

}  // namespace vrk
