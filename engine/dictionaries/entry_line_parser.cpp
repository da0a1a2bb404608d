// The entry-line parser: a main-format dictionary line read into the entry
// model with the delimiters and character sets of its owning dictionary.
//
//   headword [note] [tail] _ #code meaning, meaning; ... #code ... ×phrase ×phrase
//
// Character sets (by number): 1 headword tail, 2 headword note, 3 note
// brackets of a word, 4 qualifier brackets, 5 brackets deleted from a
// meaning, 6 feature-mark brackets, 7 separators after a meaning of second
// preference, 8 inflection-code marker, 9 meaning separators, 10 characters
// deleted from the headword, 11 from codes, 12 from words, 13 domain marker.
#include <string>
#include <string_view>

#include "dictionary_entry.h"
#include "dictionary_lines.h"
#include "dictionary_object.h"
#include "engine/foundations/edition_record.h"
#include "engine/foundations/engine_encoding.h"
#include "engine/foundations/engine_text.h"
#include "engine/foundations/entry_code_helpers.h"
#include "engine/foundations/string_toolkit.h"
#include "engine/foundations/subject_domains.h"
#include "engine/foundations/text_scanning.h"

namespace vrk {

namespace {

constexpr auto npos = std::string::npos;
constexpr char kLabelMark = '\xF7';  // character 247

// The end (exclusive) of the bracketed part opened at text[start]: through
// its closing partner, nesting counted; for a character without partner up
// to the next blank; the end of the text when it is not closed.
std::size_t BracketedPartEnd(std::string_view text, std::size_t start) {
  // `start` must lie inside the text. The result is at least `start + 1`, and the loops that erase
  // or step over a part depend on that to make progress.
  const char open = text[start];
  const char close = ClosingBracketOf(open);
  if (close == ' ') {
    const auto blank = text.find(' ', start + 1);
    return blank == npos ? text.size() : blank;
  }
  // Counts just the bracket kind found at `start`; other kinds inside are plain characters. For
  // "(a (b) c) d" from 0, depth goes 1, 2, 1, 0 and the result is 9, the blank before "d".
  int depth = 0;
  for (std::size_t i = start; i < text.size(); ++i) {
    if (text[i] == open) {
      ++depth;
    } else if (text[i] == close && --depth == 0) {
      return i + 1;
    }
  }
  return text.size();
}

// The end (exclusive) of the token at `start`: the next blank or the end.
std::size_t TokenEnd(std::string_view text, std::size_t start) {
  // When `start` is itself a blank, the result equals `start`, an empty token. Callers skip blanks
  // first or accept an empty token.
  const auto blank = text.find(' ', start);
  return blank == npos ? text.size() : blank;
}

void SkipBlanks(std::string_view text, std::size_t& pos) {
  while (pos < text.size() && text[pos] == ' ') ++pos;
}

// Deletes every bracketed part opened by a character of the set.
void DeleteBracketedParts(std::string& text, const CharSet& openers) {
  if (openers.Empty()) return;
  // After an erase the index stays put, because the next character has moved into its place; this
  // way "a(b)(c)d" becomes "ad" when "(" is in the set.
  for (std::size_t i = 0; i < text.size();) {
    if (openers.Contains(text[i])) {
      text.erase(i, BracketedPartEnd(text, i) - i);
    } else {
      ++i;
    }
  }
}

// Features that keep a feature mark with its meaning: derived adjective,
// adjective of a town, denominal adjective, adverb.
bool HasMeaningFeature(const FeatureSet& features) {
  // Tests a range of feature numbers, so it holds as long as the features from DerivedAdjective to
  // Adverbium stay adjacent in the numbering.
  for (int bit = feature::DerivedAdjective; bit <= feature::Adverbium; ++bit)
    if (features.Has(bit)) return true;
  return false;
}

bool SharesBit(const FeatureSet& a, const FeatureSet& b) {
  for (std::size_t i = 0; i < a.Bytes().size(); ++i)
    if ((a.Bytes()[i] & b.Bytes()[i]) != 0) return true;
  return false;
}

// Cuts "(NAME ... )" out of the text and returns what stands between.
bool CutSUInfo(std::string& text, std::string_view opener, std::string& inner) {
  const auto start = text.find(opener);
  if (start == npos) return false;
  // Looks for the first ")" after the opener without counting nesting. "(PODSUINFO x) abc" yields
  // " x" and leaves " abc"; with no ")" the rest of the text is taken as the inner part and cut.
  const auto close = text.find(')', start + opener.size());
  const auto end = close == npos ? text.size() : close + 1;
  inner = text.substr(start + opener.size(), (close == npos ? text.size() : close) - start - opener.size());
  text.erase(start, end - start);
  return true;
}

// Editions in which character 137 marks a meaning or a phrase translation.
bool EditionMarksWith137(int edition) {
  switch (edition) {
    case 6: case 8: case 11: case 12: case 14: case 15: case 16:
      return true;
    default:
      return InRange(edition, 20, 26);
  }
}

// A qualifier with square and curly brackets turned into round ones.
std::string NormalizedQualifier(std::string_view part) {
  // One bracket form lets ReadWordSlot compare a qualifier with fixed texts such as "(nowa
  // pisownia)", whichever brackets the line uses.
  std::string q(part);
  for (char& c : q) {
    if (c == '{' || c == '[') c = '(';
    if (c == '}' || c == ']') c = ')';
  }
  return q;
}

// Sub-record codes that are markers: the sub-record parser puts a code found here into Marker and
// gives the sub-record the default code instead. The list for German below works the same way.
constexpr std::string_view kPolishMarkers = "<*R><*r><*‰><*ř><*t><*i><*h><*C><*T><*x><*y>"_w;
constexpr std::string_view kGermanMarkers = "<*a><*d><*ad><*t><*s><*r><*R><*i><*h><*o><*v><*g><*ř><*Ş><*µ2><*µ3><*ii><*ih><*is>"_w;

}  // namespace

// ---------------------------------------------------------------------------
// Entry line

void TTransSlownikSlowo::Parse(std::string_view line, bool withPhrases, const TTransSlownik& dictionary) {
  // Works by reduction: most steps cut what they recognise out of `head` or `body`, and later
  // steps read what is left, so their order matters. A line without the separator gives an empty
  // headword and an empty body, hence no phrases and no sub-records.
  const TTransSlownik& d = dictionary;
  Clear();

  // Headword: before the separator, stripped, note and tail cut out.
  const auto sep = line.find(d.Separator);
  std::string head = sep == npos ? std::string() : Trim(line.substr(0, sep));
  // Deleting characters can leave two blanks side by side or one at an end, so blanks are
  // collapsed and trimmed again.
  if (!d.CharSetNo(10).Empty()) head = Trim(CollapseSpaces(RemoveSetChars(head, d.CharSetNo(10))));
  if (!d.CharSetNo(2).Empty()) {
    // Takes the first note and stops. It runs before the tail is looked for, so a tail character
    // inside the note does not cut the headword there.
    for (std::size_t i = 0; i < head.size(); ++i) {
      if (!d.CharSetNo(2).Contains(head[i])) continue;
      const auto end = BracketedPartEnd(head, i);
      HeadwordNote = head.substr(i, end - i);
      head.erase(i, end - i);
      head = Trim(head);
      break;
    }
  }
  if (!d.CharSetNo(1).Empty()) {
    for (std::size_t i = 0; i < head.size(); ++i) {
      if (!d.CharSetNo(1).Contains(head[i])) continue;
      // The tail keeps its opening character and runs to the end of the headword text. Note and
      // tail are stored before the display conversion below, which is applied to the remaining
      // headword.
      HeadwordTail = head.substr(i);
      head = Trim(std::string_view(head).substr(0, i));
      break;
    }
  }
  if (d.DisplayConvert && IsDisplayConvertedLanguage(d.Language)) head = EngineLineToLanguage(head, d.Alphabet, 3, {}, {});
  Headword = head;

  // Body.
  std::string body = sep == npos ? std::string() : std::string(line.substr(sep + 1));
  // This pattern needs its surrounding blanks, so it leaves "///" in place for the meaning parser,
  // which reads that as a flag.
  body = ReplaceAll(body, " // ", " ");
  body = ReplaceAll(body, "/-/", "");
  // Everything from the marker on is dropped, including phrases and sub-records that follow it.
  if (!d.TailMarker.empty()) {
    const auto tail = body.find(d.TailMarker);
    if (tail != npos) body.erase(tail);
  }
  // At most one conversion is applied to the body; the one for the second language takes
  // precedence.
  if (d.SecondDisplayConvert && IsDisplayConvertedLanguage(d.SecondLanguage)) {
    body = EngineLineToLanguage(body, d.SecondAlphabet, 3, {}, {});
  } else if (d.DisplayConvert && IsDisplayConvertedLanguage(d.Language)) {
    body = EngineLineToLanguage(body, d.Alphabet, 4, CharSet{'$'}, CharSet{' ', ':'});
  }
  // Must come before the feature-mark loop, which could otherwise take the braces for a mark when
  // "{" is in set 6.
  if (body.find("{NOPRIOR}") != npos) {
    NoPriority = NoPriority2 = true;
    body = ReplaceAll(body, "{NOPRIOR}", "");
  }

  // Feature marks: those of a meaning stay for it, the others go to the entry.
  const CharSet& set6 = d.CharSetNo(6);
  if (!set6.Empty()) {
    for (std::size_t i = 0; i < body.size();) {
      if (!set6.Contains(body[i])) {
        ++i;
        continue;
      }
      const auto end = BracketedPartEnd(body, i);
      const std::string_view part = std::string_view(body).substr(i, end - i);
      // These marks are stepped over here and collected into Tmarks further down, once the phrases
      // are gone.
      if (d.Language == 0 && (part.starts_with("{T") || part.starts_with("{R") || part.starts_with("{V"))) {
        i = end;
        continue;
      }
      FeatureSet marks;
      QualifierToFeatures(part, marks);
      // Left in the body on purpose: the meaning parser finds the mark again and stores it with
      // the meaning it stands in.
      if (HasMeaningFeature(marks)) {
        i = end;
        continue;
      }
      // `part` is a view into `body`, so it must not be used after the erase below. The index is
      // not advanced, since the following text moves up to it.
      Features |= marks;
      body.erase(i, end - i);
    }
  }
  // Computed from the entry's own marks. Features of the first meanings are added to Features
  // later and do not affect this result, so moving the line down would change which entries pass.
  PassesMask = !SharesBit(Features, d.EntryFeatureMask());

  if (!d.BodyMarker.empty()) {
    // Removes every marker with the token attached to it. When there are several, the last one's
    // value remains. With "@" as marker, "x @12 y @34" leaves BodyMarkerValue "34". As phrases are
    // still in the body, markers inside them are removed too.
    for (auto at = body.find(d.BodyMarker); at != npos; at = body.find(d.BodyMarker, at)) {
      body.erase(at, d.BodyMarker.size());
      const auto end = TokenEnd(body, at);
      BodyMarkerValue = body.substr(at, end - at);
      body.erase(at, end - at);
    }
  }

  // Phrases: every stretch from one phrase delimiter to the next.
  const auto firstPhrase = body.find(d.PhraseDelimiter());
  // With "×" as delimiter, "a ×b ×c" gives the phrases "×b " and "×c" and leaves "a " for the
  // sub-records. The phrases are cut off even when `withPhrases` is false, so they cannot be read
  // as meanings.
  if (firstPhrase != npos) {
    if (withPhrases) {
      for (auto start = firstPhrase; start < body.size();) {
        auto next = body.find(d.PhraseDelimiter(), start + 1);
        if (next == npos) next = body.size();
        Phrases.Add(std::string_view(body).substr(start, next - start), d);
        start = next;
      }
    }
    body.erase(firstPhrase);
  }

  if (d.Language == 0) {
    // Collects the marks without their braces, joined with nothing between them: "{Ta} x {Rb}"
    // gives "TaRb". An unclosed mark runs to the end of the body, and then no closing brace is
    // subtracted from its length.
    for (auto at = body.find('{'); at != npos; at = body.find('{', at)) {
      if (at + 1 >= body.size() || (body[at + 1] != 'T' && body[at + 1] != 'R' && body[at + 1] != 'V')) {
        ++at;
        continue;
      }
      const auto end = BracketedPartEnd(body, at);
      const bool closed = end - at >= 2 && body[end - 1] == '}';
      Tmarks += body.substr(at + 1, end - at - 1 - (closed ? 1 : 0));
      body.erase(at, end - at);
    }
  }

  // Sub-records: the "#" pieces; in Polish and German a piece of one token
  // is the code of the pieces after it.
  std::string defaultCode;
  // In "m #f x y" the piece "m " is one token without a leading blank, so it becomes the default
  // code, and "f x y" is added with "m" as its default. A piece starting with a blank is content
  // even when it is a single word. The default stays in force until another such piece replaces
  // it. Blank pieces are skipped, and the step to `end + 1` ends the loop after the last piece.
  for (std::size_t start = 0; start <= body.size();) {
    auto end = body.find('#', start);
    if (end == npos) end = body.size();
    const std::string piece = body.substr(start, end - start);
    start = end + 1;
    const std::string trimmed = Trim(piece);
    if (trimmed.empty()) continue;
    if ((d.Language != 0 && d.Language != 3) || piece.front() == ' ' || trimmed.find(' ') != npos) {
      Subrecords.Add(piece, defaultCode, d);
    } else {
      defaultCode = RemoveSetChars(trimmed, CharSet{Byte(d.SubrecordDelimiter())});
    }
  }

  // Runs before the labels are given, so the numbering follows the sub-records as this pass leaves
  // them.
  if (d.Kind == 0) FirstMergingPass(*this, d);
  int group = 0;
  for (int i = 0; i < Subrecords.Count(); ++i) {
    // Neighbours with equal codes share a group number; a code that returns later starts a new
    // group. Codes m, m, f, m get the numbers 1, 1, 2, 3.
    if (i == 0 || Subrecords.Items[static_cast<std::size_t>(i)]->Code != Subrecords.Items[static_cast<std::size_t>(i - 1)]->Code)
      ++group;
    Subrecords.Items[static_cast<std::size_t>(i)]->Label = kLabelMark + std::to_string(group);
  }
  if (d.Kind == 0 && d.MergesDuplicateMeanings())
    for (auto& sub : Subrecords.Items) MergeDuplicateMeanings(*sub, d);
  // Passes up the features of the first meaning of each sub-record, and of no later one. A
  // sub-record without meanings adds nothing.
  for (const auto& sub : Subrecords.Items)
    if (sub->Meanings.Count() > 0) Features |= sub->Meanings.Items.front()->Features;
  if (d.Kind == 0) SpellingPass(*this, d);
}

// ---------------------------------------------------------------------------
// Sub-record

void TTransSlownikPodrekord::Parse(std::string_view text, std::string_view defaultCode, const TTransSlownik& dictionary) {
  // Reads the code first, then lets the language decide how it is split between Code, Marker and
  // the flags, and finally cuts the remaining text into meanings. `defaultCode` is used for Polish
  // and German alone.
  const TTransSlownik& d = dictionary;
  Clear();
  std::string t(text);
  t.erase(0, t.find_first_not_of('#') == npos ? t.size() : t.find_first_not_of('#'));

  std::string code;
  // A code must touch the start of the piece. A leading blank means that there is none, and the
  // first word then belongs to the first meaning.
  if (!t.empty() && t.front() != ' ') {
    const auto end = TokenEnd(t, 0);
    code = CleanGrammarCode(t.substr(0, end), d.Alphabet, false);
    t.erase(0, end == t.size() ? end : end + 1);
    code = RemoveSetChars(code, d.CharSetNo(11));
    // Character 239 is a flag inside the code. It is recorded and removed here so that the code
    // compares equal to the same code without it.
    if (code.find('\xEF') != npos) {
      Flag239 = true;
      code = RemoveSetChars(code, CharSet{239});
    }
    code = TrimSet(code, CharSet{134, 135});
  } else if (!t.empty()) {
    t.erase(0, 1);
  }
  code = RemoveSetChars(code, CharSet{Byte(d.SubrecordDelimiter())});

  switch (d.Language) {
    case 0:
      if (IsInAngleList(code, kPolishMarkers, false, false)) {
        // "*R" and "*r" are stored as one marker. The marker takes the place of the code in the
        // text, so the sub-record's real code has to come from the default.
        Marker = code == "*R" ? "*r" : code;
        Code = defaultCode;
      } else {
        Code = code.empty() ? std::string(defaultCode) : code;
      }
      if (Code.find('\xF8') != npos) Rflag = true;
      break;
    case 3:
      if (IsInAngleList(code, kGermanMarkers, false, false)) {
        Marker = code;
        // Unlike a listed marker, a code that merely ends in "r" stays as the Code, and "*r" is
        // set beside it. The list is tested first, so listed markers ending in "r" do not reach
        // this branch.
        Code = defaultCode;
      } else if (!code.empty() && code.back() == 'r') {
        Rflag = true;
        Marker = "*r";
        Code = code;
      } else {
        Code = code.empty() ? std::string(defaultCode) : code;
      }
      // Removed before the meanings are split; otherwise the bracket would stay in the text of a
      // meaning. It applies to the whole sub-record, wherever it stands.
      if (t.find("(sich)") != npos) {
        Sich = true;
        t = ReplaceAll(t, "(sich)", "");
      }
      break;
    case 1:
      Code = code;
      if (code == "\xA5") {
        std::size_t start = 0;
        SkipBlanks(t, start);
        const std::string_view rest = std::string_view(t).substr(start);
        // The token is moved out of the text together with the one blank after it, so it is not
        // read as the first word of a meaning.
        if (rest.starts_with("==%") || rest.starts_with("===%")) {
          const auto end = TokenEnd(t, start);
          Marker = t.substr(start, end - start);
          t.erase(start, end == t.size() ? end - start : end - start + 1);
        }
      }
      break;
    default:
      Code = code;
      break;
  }

  std::string info;
  // Cut out before the split below, so that separators inside this information do not break a
  // meaning apart.
  if (d.Kind == 2 && CutSUInfo(t, "(PODSUINFO", info)) SUInfo.Parse(info);

  // Meanings: up to each meaning separator outside the bracketed parts.
  const CharSet& separators = d.CharSetNo(9);
  const CharSet steppedOver = d.CharSetNo(3) | d.CharSetNo(4);
  t = Trim(t);
  // With "," and ";" as separators and round brackets stepped over, "a (b, c), d; e" gives "a (b,
  // c)", "d" and "e". The separator after a meaning decides its preference, so the last meaning,
  // with none after it, is not of second preference. Empty meanings are dropped. Each pass removes
  // at least one character, which ends the loop.
  while (!t.empty()) {
    std::size_t i = 0;
    while (i < t.size() && !separators.Contains(t[i])) i = steppedOver.Contains(t[i]) ? BracketedPartEnd(t, i) : i + 1;
    std::string meaning = t.substr(0, i);
    DeleteBracketedParts(meaning, d.CharSetNo(5));
    meaning = Trim(meaning);
    const bool secondPreference = i < t.size() && d.CharSetNo(7).Contains(t[i]);
    if (!meaning.empty()) Meanings.AddMeaning(meaning, false, d, secondPreference, false);
    t = i < t.size() ? Trim(std::string_view(t).substr(i + 1)) : std::string();
  }
}

// ---------------------------------------------------------------------------
// Meaning

void TTransSlownikZnaczenie::Parse(std::string_view text, bool alternative, const TTransSlownik& dictionary,
                                   bool altFlag) {
  // Takes out the flags and marks that may stand anywhere in the meaning, then reads the rest from
  // left to right as word slots, domains and government.
  const TTransSlownik& d = dictionary;
  Clear();
  Alternative = alternative;
  AltFlag = altFlag;
  std::string t(text);

  std::string info;
  if (d.Kind == 2 && CutSUInfo(t, "(ZNACZSUINFO", info)) SUInfo.Parse(info);
  // Without its brackets the text is read as a word and not as a bracketed qualifier or note.
  if (d.SecondLanguage == 1) t = ReplaceAll(t, "(of%)", "of%");

  if (d.Language != 0 && d.Language != 6 && t.find('<') != npos && EditionNumber() != 13 &&
      t.find("<\xB5") == npos) {
    // The inflection codes (set 8) also mark the word a code before "<"
    // belongs to, so that the alternative is read with its own code.
    const std::string reading = ReplaceByAlternatives(t, d.CharSetNo(8), d.CharSetNo(8));
    // The alternative becomes a further meaning of the owning sub-record, while this one loses its
    // "<" parts and keeps the basic reading. Character 177 makes the new meaning pass `altFlag`
    // instead of `alternative`. Without an owner no meaning is added, but the parts are still
    // deleted.
    if (!reading.empty() && Owner != nullptr) {
      const bool has177 = t.find('\xB1') != npos;
      Owner->AddMeaning(reading, !has177, d, false, has177);
    }
    DeleteBracketed(t, CharSet{'<'});
  }

  if (EditionMarksWith137(EditionNumber()) && t.find('\x89') != npos) {
    Marked = true;
    t = RemoveSetChars(t, CharSet{137});
  }
  // Takes the first occurrence only, and has to run before the word loop, where the slashes would
  // end up in a word.
  if (const auto slashes = t.find("///"); slashes != npos) {
    Slashed = true;
    t.erase(slashes, 3);
  }

  // Feature marks of the meaning's own kind (adjective and adverb marks).
  const CharSet& set6 = d.CharSetNo(6);
  // The counterpart of the loop in the entry parser: marks with a meaning feature are taken here,
  // and others are stepped over and left for the word loop.
  if (!set6.Empty()) {
    for (std::size_t i = 0; i < t.size();) {
      if (!set6.Contains(t[i])) {
        ++i;
        continue;
      }
      const auto end = BracketedPartEnd(t, i);
      FeatureSet marks;
      QualifierToFeatures(std::string_view(t).substr(i, end - i), marks);
      if (HasMeaningFeature(marks)) {
        Features |= marks;
        t.erase(i, end - i);
      } else {
        i = end;
      }
    }
  }

  // Words, domains and government.
  Domains = CharSet{};
  // The order of the tests decides when a character belongs to several sets: deleted brackets come
  // first, then domains, then government, and whatever remains starts a word slot. `t` may shrink
  // during the loop, so its size is read anew on each pass.
  for (std::size_t pos = 0;;) {
    SkipBlanks(t, pos);
    if (pos >= t.size()) break;
    const char c = t[pos];
    if (d.CharSetNo(5).Contains(c)) {
      t.erase(pos, BracketedPartEnd(t, pos) - pos);
    } else if (d.CharSetNo(13).Contains(c)) {
      const auto end = TokenEnd(t, pos);
      const std::string_view token = std::string_view(t).substr(pos, end - pos);
      // A domain marker standing alone marks the meaning as preferred, but not an alternative
      // reading. With a code attached, it adds that domain.
      if (token.size() == 1) {
        if (!Alternative && !AltFlag) Preferred = true;
      } else {
        Domains.Add(DomainCodeToNumber(EditionNumber(), d.Language, token.substr(1)));
      }
      pos = end;
    } else if (c == d.GovernmentDelimiter()) {
      const auto end = TokenEnd(t, pos);
      Government.Add(std::string_view(t).substr(pos + 1, end - pos - 1), d);
      pos = end;
    } else {
      ReadWordSlot(t, pos, d);
    }
  }
  // Domain 0 stands in when no domain was added, so the set is not empty after parsing.
  if (Domains.Empty()) Domains = CharSet{0};
}

void TTransSlownikZnaczenie::ReadWordSlot(std::string& t, std::size_t& pos, const TTransSlownik& d) {
  // Reads one slot in a fixed order: qualifier, word, inflection code, note, qualifier. Every part
  // may be absent. The word, code, note and qualifiers of a slot share one index in their lists,
  // so the slot is added before anything is read.
  AddWordSlot();
  const std::size_t slot = Words.size() - 1;
  // The caller has skipped the blanks, so `pos` still equal to this value at the end means that
  // nothing was taken.
  const std::size_t start = pos;
  const CharSet& set3 = d.CharSetNo(3);
  const CharSet& set4 = d.CharSetNo(4);
  const CharSet& set8 = d.CharSetNo(8);
  const bool germanTranslations = d.SecondLanguage == 3;

  auto readQualifier = [&](std::string& qualifier) {
    SkipBlanks(t, pos);
    if (pos >= t.size() || !set4.Contains(t[pos])) return;
    const auto end = BracketedPartEnd(t, pos);
    qualifier = NormalizedQualifier(std::string_view(t).substr(pos, end - pos));
    pos = end;
    if (germanTranslations) {
      if (qualifier == "(nowa pisownia)") NewSpelling = true;
      if (qualifier == "(stara pisownia)") OldSpelling = true;
    }
  };

  readQualifier(QualifiersBefore[slot]);

  SkipBlanks(t, pos);
  if (pos < t.size()) {
    const char c = t[pos];
    // A character that opens another part leaves the word empty, so a slot can consist of just a
    // code or a note.
    if (c != '+' && c != '$' && !set3.Contains(c) && !set4.Contains(c) && !set8.Contains(c)) {
      const auto end = TokenEnd(t, pos);
      std::string word = RemoveSetChars(std::string_view(t).substr(pos, end - pos), d.CharSetNo(12));
      if (germanTranslations && !word.empty() && word.back() == '\xF7') word.back() = '-';
      Words[slot] = word;
      pos = end;
    }
  }

  // A default for the first word of a user entry; a code written in the text replaces it below.
  if (d.Kind == 2 && slot == 0 && !SUInfo.QualifierOfForms.empty()) Codes[slot] = "*" + SUInfo.QualifierOfForms;

  SkipBlanks(t, pos);
  if (pos < t.size() && set8.Contains(t[pos])) {
    const auto end = TokenEnd(t, pos);
    std::string code = t.substr(pos, end - pos);
    if (code.find('\xEF') != npos) CodeFlag = true;
    // The marker is normalised to "*", whichever character of set 8 was used: with "@" in the set,
    // "@m" is stored as "*m". Set 8 is subtracted from the deleted characters, so further markers
    // within the code survive.
    code = "*" + RemoveSetChars(std::string_view(code).substr(1), (d.CharSetNo(11) | CharSet{239}) - set8);
    Codes[slot] = code;
    pos = end;
  }

  SkipBlanks(t, pos);
  if (pos < t.size() && set3.Contains(t[pos])) {
    // Goes on from the closing bracket to the next blank, so characters attached to the note stay
    // with it: "[a b]c d" gives "[a b]c".
    const auto end = TokenEnd(t, BracketedPartEnd(t, pos));
    Notes[slot] = t.substr(pos, end - pos);
    pos = end;
  }

  readQualifier(QualifiersAfter[slot]);

  // A slot that took nothing (a "+" or "$" that this dictionary does not
  // read as a mark) takes its token as the word, so the loop moves on.
  if (pos == start) {
    const auto end = TokenEnd(t, pos);
    Words[slot] = t.substr(pos, end - pos);
    pos = end;
  }
}

// ---------------------------------------------------------------------------
// Government item

int TTransSlownikRekcje::Add(std::string_view text, const TTransSlownik& dictionary) {
  const TTransSlownik& d = dictionary;
  auto item = std::make_unique<TTransSlownikRekcja>();
  // The form is source:target, and without a colon the whole text is the target side. Each side is
  // split at its first digit, so "auf4:na4" gives "auf" with case "4" and "na" with case "4".
  const auto colon = text.find(':');
  const std::string_view source = colon == std::string_view::npos ? std::string_view() : text.substr(0, colon);
  const std::string_view target = colon == std::string_view::npos ? text : text.substr(colon + 1);
  auto split = [](std::string_view side, std::string& preposition, std::string& caseText) {
    const auto digit = side.find_first_of("0123456789");
    preposition = std::string(side.substr(0, digit == std::string_view::npos ? side.size() : digit));
    caseText = digit == std::string_view::npos ? std::string() : std::string(side.substr(digit));
  };
  split(source, item->SourcePreposition, item->SourceCaseText);
  split(target, item->TargetPreposition, item->TargetCaseText);
  // A Hungarian side names its case by a suffix in place of a preposition.
  auto hungarian = [](std::string& preposition, std::string& caseText) {
    if (const int c = HungarianCaseOfSuffix(preposition); c != 0) {
      caseText = std::to_string(c);
      preposition.clear();
    }
  };
  if (d.Language == 7) hungarian(item->SourcePreposition, item->SourceCaseText);
  if (d.SecondLanguage == 7) hungarian(item->TargetPreposition, item->TargetCaseText);

  if (d.SecondLanguage == 0) {
    // A blank would have ended the token in the meaning parser, so prepositions of several words
    // are written joined in the line and separated here.
    if (item->TargetPreposition == "zpowodu") item->TargetPreposition = "z powodu";
    if (item->TargetPreposition == "zestrony") item->TargetPreposition = "ze strony";
    if (item->TargetPreposition == "natemat") item->TargetPreposition = "na temat";
  }
  if (d.Language == 3 || d.SecondLanguage == 3) {
    const std::string& c = item->TargetCaseText;
    // "4j" sets Jflag and "4e" sets Eflag, while "4je" sets neither, as it does not restrict the
    // choice to one of them. The letters stay in TargetCaseText.
    if (!c.ends_with("je")) {
      if (c.ends_with("j")) {
        item->Jflag = true;
      } else if (c.ends_with("e")) {
        item->Eflag = true;
      }
    }
  }
  return Append(std::move(item));
}

// ---------------------------------------------------------------------------
// Phrase

int TTransSlownikZwroty::Add(std::string_view text, const TTransSlownik& dictionary) {
  const TTransSlownik& d = dictionary;
  auto phrase = std::make_unique<TTransSlownikZwrot>();
  if (!text.empty() && text.front() == d.PhraseDelimiter()) text.remove_prefix(1);
  // The headword is cleaned from the whole phrase text, before the part after the separator is
  // taken apart.
  phrase->Headword = d.CleanHeadword(text);
  const auto sep = text.find(d.Separator);
  std::string rest = sep == std::string_view::npos ? std::string() : std::string(text.substr(sep + 1));
  // As in a sub-record, a code must follow the separator directly; after a blank the phrase has no
  // code.
  if (!rest.empty() && rest.front() != ' ') {
    const auto end = TokenEnd(rest, 0);
    phrase->Code = rest.substr(0, end);
    rest.erase(0, end == rest.size() ? end : end + 1);
  }
  if (EditionMarksWith137(EditionNumber())) {
    // Cuts the translation before the first mark out of the list. With "!" for character 137, "a,
    // b !, c" gives MarkedText2 ", b" and leaves "a, c". With no comma before the mark, "a !, b"
    // gives MarkedText "a," and leaves " b". The two fields keep their comma on different sides.
    if (const auto mark = rest.find(" \x89"); mark != npos) {
      rest.erase(mark, 2);
      const auto comma = rest.rfind(',', mark == 0 ? 0 : mark - 1);
      if (mark > 0 && comma != npos) {
        auto next = rest.find(',', comma + 1);
        if (next == npos) next = rest.size();
        phrase->MarkedText2 = rest.substr(comma, next - comma);
        rest.erase(comma, next - comma);
      } else {
        auto next = rest.find(',');
        next = next == npos ? rest.size() : next + 1;
        phrase->MarkedText = rest.substr(0, next);
        rest.erase(0, next);
      }
    }
  }
  if (d.SecondDisplayConvert && IsDisplayConvertedLanguage(d.SecondLanguage))
    rest = EngineLineToLanguage(rest, d.SecondAlphabet, 3, {}, {});
  phrase->Text = rest;
  return Append(std::move(phrase));
}

}  // namespace vrk
