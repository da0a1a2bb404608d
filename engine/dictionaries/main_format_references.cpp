// The composition of a main-format line: the variant markers of English
// entries and the references inside the file ("== headword"), inlined so
// that the entry parser reads one self-contained line. Each headword is
// inlined at most once per line; a headword met again stands as plain text,
// so references that form a cycle end.
#include <string>
#include <string_view>

#include "dictionary_lines.h"
#include "headword_list.h"
#include "main_format_dictionary.h"
#include "engine/foundations/engine_text.h"
#include "engine/foundations/grammar_codes.h"
#include "engine/foundations/grammatical_categories.h"
#include "engine/foundations/program_environment.h"
#include "engine/foundations/string_toolkit.h"
#include "engine/foundations/text_scanning.h"

namespace vrk {

namespace {

constexpr auto npos = std::string::npos;
constexpr char kPhraseDelimiter = '\xD7';  // character 215
constexpr char kVariantCode = '\xA5';      // character 165
constexpr int kLanguagePolish = 0, kLanguageEnglish = 1, kLanguageFrench = 2, kLanguageGerman = 3,
              kLanguageItalian = 4, kLanguageSpanish = 5, kLanguageRussian = 6;
// A line holds few references; the bound keeps a malformed line from
// running on.
constexpr int kMaxReferencesPerLine = 1000;

// The length test comes first because substr throws when pos lies beyond the end; pos equal to the
// size is allowed and simply matches nothing but an empty text.
bool StartsAt(std::string_view text, std::size_t pos, std::string_view what) {
  return pos <= text.size() && text.substr(pos).starts_with(what);
}

// The position of the last non-blank character before `pos`; npos if none.
std::size_t LastNonBlankBefore(std::string_view text, std::size_t pos) {
  while (pos > 0) {
    --pos;
    if (text[pos] != ' ') return pos;
  }
  return npos;
}

// The end (exclusive) of the bracketed part opened at text[start]: through
// its closing partner, nesting counted; for a character without partner up
// to the next blank; the end of the text when it is not closed.
std::size_t BracketedPartEnd(std::string_view text, std::size_t start) {
  // Only brackets of the opening kind are counted, others pass as plain text. In "(a (b) c) d"
  // with start 0 the depth goes 1, 2, 1, 0, and the result is 9, just behind the second ")".
  const char open = text[start];
  const char close = ClosingBracketOf(open);
  if (close == ' ') {
    const auto blank = text.find(' ', start + 1);
    return blank == npos ? text.size() : blank;
  }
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

void DeletePartsOpenedBy(std::string& text, const CharSet& openers) {
  if (openers.Empty()) return;
  // The index stays put after an erase, because the text behind the part has moved to it.
  // BracketedPartEnd returns at least i + 1, so each erase removes something and the loop ends.
  for (std::size_t i = 0; i < text.size();) {
    if (openers.Contains(text[i])) {
      text.erase(i, BracketedPartEnd(text, i) - i);
    } else {
      ++i;
    }
  }
}

// The text without its first blank-delimited word (the blank after it kept).
std::string WithoutFirstWord(std::string_view text) {
  // Leading blanks are skipped and lost with the word: " ab cd" gives " cd". A text of a single
  // word gives an empty string.
  std::size_t i = 0;
  while (i < text.size() && text[i] == ' ') ++i;
  const std::size_t blank = text.find(' ', i);
  return blank == npos ? std::string() : std::string(text.substr(blank));
}

// One "#"-piece of a body: its code token and the rest.
struct CodedPiece {
  std::string code;   // cleaned
  std::string text;   // the piece as written, code included
  std::string rest;   // after the code
};

}  // namespace

// ---------------------------------------------------------------------------

void TTransSlownikGlowny::GetEntryLine(int index, std::string& text) {
  text.clear();
  if (!InRange(index, 0, Count() - 1)) return;
  ReferencesInlined = false;
  std::string line;
  {
    std::lock_guard guard(Lock);
    std::string stored;
    HeadwordList->GetStoredLine(index, stored);
    DecodeLine(stored, line);
  }
  // Must be read before the search view is switched off below, since the index counts lines of the
  // view. As the first member of the visited set it also makes a reference of the entry to itself
  // end as plain text.
  const std::string own = HeadwordAt(index);
  std::set<std::string> visited{own};
  // The line is read from the view; its references are looked up in the
  // full list.
  const bool shown = SearchShown;
  // Saved before the view is switched off and put back only after it is on again, so that neither
  // the switching nor the lookups change the caller's search position.
  const std::int32_t found = FoundIndex;
  if (shown) ShowSearchResults(false);
  if (Language == kLanguageEnglish) {
    const std::size_t separator = line.find(Separator);
    // Gives the first sub-record a "#" like the later ones. When the body opens with a reference,
    // InlineReferences erases this "#" together with the marker, and the inlined body brings its
    // own.
    if (separator != npos) line.insert(separator + 1, "#");
    InlineVariantMarkers(line, own);
  }
  InlineReferences(line, visited, own);
  if (shown) {
    ShowSearchResults(true);
    FoundIndex = found;
  }
  text = std::move(line);
}

// Walks over the "=" signs in front of the phrases and treats "==%" and "===%"; any other run of
// "=" is left for InlineReferences. After each change p is set behind the text just written, so
// that text is not scanned again.
void TTransSlownikGlowny::InlineVariantMarkers(std::string& line, const std::string& ownHeadword) {
  const int program = ProgramKind();
  const bool translatorOfPages = program == kProgramWebTranslator || program == kProgramDocumentTranslator;
  const CharSet referenceEnd = CharSetNo(9) | CharSet{215};
  std::size_t p = line.find_first_of(std::string("=") + kPhraseDelimiter);
  while (p != npos) {
    if (line[p] == kPhraseDelimiter) {
      // In the phrases the markers stand for the Scottish variant.
      std::string phrases = line.substr(p + 1);
      // The longer marker has to go first: "===%" contains "==%", and replacing the shorter one
      // first would leave a stray "=" before the note.
      phrases = ReplaceAll(ReplaceAll(phrases, "===%", "(dialekt szkocki) = "), "==%", "(dialekt szkocki) = ");
      line.replace(p + 1, npos, phrases);
      return;
    }
    const bool three = StartsAt(line, p, "===%");
    if (!three && !StartsAt(line, p, "==%")) {
      while (p < line.size() && line[p] == '=') ++p;
      // The whole run of "=" has been passed, so a marker is recognised only at the first sign of
      // a run; "====%" is not one.
      p = line.find_first_of(std::string("=") + kPhraseDelimiter, p);
      continue;
    }
    const std::size_t markerLength = three ? 4 : 3;
    std::size_t end = p + markerLength;
    while (end < line.size() && !referenceEnd.Contains(line[end])) ++end;
    // For these two programs the marker and its reference text give way to the entry's own
    // headword, and nothing is looked up.
    if (translatorOfPages) {
      line.replace(p, end - p, ownHeadword);
      p += ownHeadword.size();
    } else {
      // A new sub-record with the variant code is opened in front of the marker, unless that code
      // already stands there. The inserted mark is four characters long, and both p and end move
      // with it.
      const std::size_t before = LastNonBlankBefore(line, p);
      if (before == npos || line[before] != kVariantCode) {
        const std::string mark = std::string("#*") + kVariantCode + " ";
        line.insert(p, mark);
        p += mark.size();
        end += mark.size();
      }
      // In both cases the marker and its reference text stay in the line. Three signs add nothing
      // more; two signs put the matching sub-records of the target behind the reference text.
      if (three) {
        p = end;
      } else {
        const std::string inlined = BodyOfWordClass(line.substr(p + markerLength, end - p - markerLength));
        line.insert(end, inlined);
        p = end + inlined.size();
      }
    }
    p = line.find_first_of(std::string("=") + kPhraseDelimiter, p);
  }
}

// Returns the sub-records of the referenced entry, without its phrases, as text ready to insert.
// An article before the "=" limits them to nouns and "to =" to verbs: "to = go" looks up "go" and
// keeps verb codes only. Without such a lead the class stays -1 and every non-blank piece is kept.
// An unknown target or no matching piece gives an empty string.
std::string TTransSlownikGlowny::BodyOfWordClass(std::string_view referenceText) {
  std::string target = Trim(referenceText);
  int wordClass = -1;
  for (std::string_view article : {"a =", "an =", "the ="})
    if (target.starts_with(article)) {
      wordClass = word_class::Noun;
      target = Trim(std::string_view(target).substr(article.size()));
    }
  if (target.starts_with("to =")) {
    wordClass = word_class::Verb;
    target = Trim(std::string_view(target).substr(4));
  }
  const std::int32_t saved = FoundIndex;
  int index = 0;
  const bool found = !target.empty() && FindWord(target, index);
  FoundIndex = saved;
  if (!found) return {};
  std::string body;
  GetEntryTextAt(index, body);
  body = body.substr(0, body.find(kPhraseDelimiter));
  std::string kept;
  // The last piece has no "#" behind it, so the end of the body serves as one; from then becomes
  // size + 1 and ends the loop. The empty piece before a leading "#" is skipped.
  for (std::size_t from = 0; from <= body.size();) {
    std::size_t hash = body.find('#', from);
    if (hash == npos) hash = body.size();
    const std::string piece = body.substr(from, hash - from);
    from = hash + 1;
    if (Trim(piece).empty()) continue;
    bool keep = wordClass < 0;
    if (!keep) {
      const std::string code = CleanGrammarCode(FirstToken(piece, CharSet{' '}), Alphabet, false, CharSetNo(11));
      const int number = EntryCodeToGrammarCode(code, Language, true, true, target);
      // A code that cannot be translated gives a negative number and drops the piece; this is
      // tested before the number is narrowed to a byte.
      keep = number >= 0 &&
             (WordClassesOfCode(static_cast<std::uint8_t>(number), Language) & (WordClassSet{1} << wordClass)) != 0;
    }
    if (keep) kept += (kept.empty() ? "" : "#") + piece;
  }
  return kept.empty() ? std::string() : " #" + kept + " ";
}

// Each pass takes the first reference found, erases it and puts a body, a headword or the bare
// target in its place. The search then starts afresh, so references brought in by an inlined body
// are resolved too, against the same visited set.
void TTransSlownikGlowny::InlineReferences(std::string& line, std::set<std::string>& visited,
                                           const std::string& ownHeadword) {
  const bool polishGermanRussian =
      Language == kLanguagePolish || Language == kLanguageGerman || Language == kLanguageRussian;
  // Characters of set 10 are taken out of the end set because they may stand inside a target; they
  // are removed from it before the lookup.
  const CharSet targetEnd =
      (CharSet("(<[{") | CharSetNo(9) | CharSet{215}) - CharSetNo(10);
  auto codeOf = [&](std::string_view text) { return CleanGrammarCode(Trim(text), Alphabet, false, CharSetNo(11)); };
  // The "#"-pieces of a body with their codes.
  auto piecesOf = [&](std::string_view body) {
    std::vector<CodedPiece> pieces;
    for (std::size_t from = 0; from <= body.size();) {
      std::size_t hash = body.find('#', from);
      if (hash == npos) hash = body.size();
      const std::string piece = Trim(body.substr(from, hash - from));
      from = hash + 1;
      if (piece.empty()) continue;
      const std::size_t blank = piece.find(' ');
      pieces.push_back({codeOf(piece.substr(0, blank)), piece, blank == npos ? std::string() : piece.substr(blank + 1)});
    }
    return pieces;
  };
  bool italianFeminine = false;

  for (int count = 0; count < kMaxReferencesPerLine; ++count) {
    // Where the next reference starts.
    std::size_t start = npos;
    bool phrase = false;
    // The upper bound 7 takes in one language more than the constants above. The marker needs a
    // blank before it here, and start points behind that blank.
    if (Language == kLanguagePolish || InRange(Language, 2, 7)) {
      const std::size_t at = line.find(" ==");
      if (at != npos) start = at + 1;
    } else if (Language == kLanguageEnglish) {
      const std::size_t separator = line.find(Separator);
      if (separator == npos) break;
      std::size_t w = separator + 1;
      while (w < line.size() && line[w] == ' ') ++w;
      const std::size_t wordEnd = std::min(line.find(' ', w), line.size());
      if (wordEnd > w && line[wordEnd - 1] == '=') {
        start = separator + 1;
      } else {
        // npos is the largest value of its type, so the minimum gives the earlier hit, or npos
        // when neither form occurs.
        start = std::min(line.find("== ", separator), line.find("==(", separator));
        phrase = start != npos;
      }
    }
    if (start == npos) break;

    // The marker word, then the target.
    const std::size_t markerEnd = std::min(line.find(' ', start), line.size());
    const std::size_t markerLength = markerEnd - start;
    std::size_t t = markerEnd;
    while (t < line.size() && line[t] == ' ') ++t;
    std::size_t end = t;
    while (end < line.size() && !targetEnd.Contains(line[end])) ++end;
    std::string target = Trim(std::string_view(line).substr(t, end - t));
    if (phrase)
      for (std::string_view lead : {"a =", "an =", "the =", "to ="})
        if (target.starts_with(lead)) {
          target = Trim(std::string_view(target).substr(lead.size()));
          break;
        }
    // The target is cleaned in this order so that the gaps left by the deleted characters and
    // parts are closed last and the lookup gets single blanks.
    RemoveSetCharsInPlace(target, CharSetNo(10));
    DeletePartsOpenedBy(target, CharSetNo(8));
    target = CollapseSpaces(target);

    // Qualifiers of the meaning that every inlined meaning repeats.
    std::string qualifiers;
    // Collected while the reference is still in the line, because the scan runs from the start of
    // the meaning up to the marker. Only parts in paired brackets that yield a feature in the
    // tested range count.
    if (Kind == 0 && !CharSetNo(6).Empty() && Language != kLanguageEnglish) {
      const CharSet meaningStart = CharSetNo(9) | CharSet{Byte(Separator), '#'};
      std::size_t from = start;
      while (from > 0 && !meaningStart.Contains(line[from - 1])) --from;
      for (std::size_t i = from; i < start; ++i) {
        if (!CharSetNo(6).Contains(line[i]) || ClosingBracketOf(line[i]) == ' ') continue;
        const std::size_t partEnd = std::min(BracketedPartEnd(line, i), start);
        const std::string part = line.substr(i, partEnd - i);
        FeatureSet features;
        QualifierToFeatures(part, features);
        for (int bit = feature::DerivedAdjective; bit <= feature::Adverbium; ++bit)
          if (features.Has(bit)) {
            qualifiers += part + " ";
            break;
          }
        // The loop adds one, so the scan goes on right behind the bracketed part.
        i = partEnd - 1;
      }
    }

    // From here on positions behind start are stale: the text that followed the target now begins
    // at start.
    line.erase(start, end - start);
    std::size_t insertAt = start;
    // Where the referring sub-record keeps its own code, the first word of the inlined body, its
    // code, has to go, or two codes would follow each other.
    bool dropFirstWord = polishGermanRussian;
    bool allowed = true;
    if (Language == kLanguageFrench || Language == kLanguageSpanish) {
      const std::size_t before = LastNonBlankBefore(line, start);
      // With nothing between the mark and the reference there is no code to keep, so the body
      // comes in with its own codes; otherwise its first word is dropped.
      if (before != npos && (line[before] == '#' || line[before] == Separator)) {
        insertAt = before + 1;
      } else {
        dropFirstWord = true;
      }
    } else if (Language == kLanguageItalian) {
      dropFirstWord = true;
      const std::size_t mark = line.find_last_of(std::string("#") + Separator, start == 0 ? 0 : start - 1);
      if (mark != npos && mark < start) {
        const std::string code = codeOf(std::string_view(line).substr(mark + 1, start - mark - 1));
        // For these codes the referring code itself is erased and the full body takes its place
        // right behind the mark. Code 977 blocks the lookup, so the target stays as plain text.
        if (code == "978" || code == "X" || code == "Y") {
          line.erase(mark + 1, start - mark - 1);
          insertAt = mark + 1;
          dropFirstWord = false;
          // Holds for a headword like "parlar" that refers to "parlare"; the filtering itself
          // waits until all references are done.
          if (code == "978" && ownHeadword.ends_with('r') && target == ownHeadword + "e") italianFeminine = true;
        } else if (code == "977") {
          allowed = false;
        }
      }
    }

    const std::int32_t saved = FoundIndex;
    int found = 0;
    if (allowed && !target.empty() && FindWord(target, found)) {
      const std::string headword = HeadwordAt(found);
      // The headword of the entry found is remembered, not the target as written, so two spellings
      // that lead to the same entry count as one. The plain headword has no marker and is not
      // picked up again.
      if (!visited.insert(headword).second) {
        line.insert(insertAt, " " + headword);
      } else {
        std::string body;
        GetEntryTextAt(found, body);
        body = body.substr(0, body.find(kPhraseDelimiter));
        if (Language == kLanguageGerman)
          for (std::string_view note : {"(nowa pisownia)", "[nowa pisownia]", "(stara pisownia)", "[stara pisownia]"})
            body = ReplaceAll(body, note, "");
        if (markerLength > 2) DeletePartsOpenedBy(body, CharSetNo(4));
        if (phrase) {
          // The sub-record of the code under which the reference stands.
          const std::size_t mark = line.find_last_of(std::string("#") + Separator, insertAt == 0 ? 0 : insertAt - 1);
          std::size_t codeStart = mark == npos || mark >= insertAt ? 0 : mark + 1;
          while (codeStart < insertAt && line[codeStart] == ' ') ++codeStart;
          const std::size_t codeEnd = std::min(line.find(' ', codeStart), insertAt);
          const std::string code = codeOf(std::string_view(line).substr(codeStart, codeEnd - codeStart));
          const std::vector<CodedPiece> pieces = piecesOf(body);
          // Accepts a code in two forms, "1" or "31" for instance, and returns the first piece
          // with either. The pointers stay valid because the list of pieces is not changed after
          // it is built.
          auto firstWithCode = [&](std::string_view a, std::string_view b) -> const CodedPiece* {
            for (const CodedPiece& piece : pieces)
              if (piece.code == a || piece.code == b) return &piece;
            return nullptr;
          };
          std::vector<const CodedPiece*> taken;
          // Code 42 collects two pieces, first the one for 4 and then the one for 1. When no code
          // fits, the first piece of the body stands in.
          if (code == "42") {
            if (const CodedPiece* p4 = firstWithCode("4", "34")) taken.push_back(p4);
            if (const CodedPiece* p1 = firstWithCode("1", "31")) taken.push_back(p1);
          } else if (const CodedPiece* same = firstWithCode(code, "3" + code)) {
            taken.push_back(same);
          }
          if (taken.empty() && !pieces.empty()) taken.push_back(&pieces.front());
          if (code == "42" || taken.size() == 2) {
            std::string replacement;
            for (const CodedPiece* piece : taken) replacement += (replacement.empty() ? "" : " #") + piece->text;
            // The pieces bring their own codes, so the referring code is overwritten: "#42 " with
            // the pieces "4 a" and "1 b" becomes "#4 a #1 b ".
            line.replace(codeStart, insertAt - codeStart, replacement + " ");
          } else if (!taken.empty()) {
            // Here the referring code stays and only the text behind the piece's code is added:
            // "#1 " with the piece "1 a" becomes "#1 a ".
            line.insert(insertAt, taken.front()->rest + " ");
          }
        } else {
          body = dropFirstWord ? WithoutFirstWord(body) : "#" + body;
          if (!qualifiers.empty()) {
            // Before every meaning; after the code of a sub-record.
            const CharSet separators = CharSetNo(9) | CharSet{'#'};
            const CharSet brackets = CharSetNo(3) | CharSetNo(4);
            std::string withQualifiers;
            bool afterHash = false;
            std::size_t from = 0;
            // With the qualifier "(x) " and "," as a separator, " a, b" becomes " (x) a, (x) b".
            // Behind a "#" the first word is a code and stays in front of the qualifier. A blank
            // piece gets none.
            auto addPiece = [&](std::string_view piece) {
              std::size_t at = 0;
              while (at < piece.size() && piece[at] == ' ') ++at;
              if (at == piece.size()) {
                withQualifiers += piece;
                return;
              }
              if (afterHash) {
                at = std::min(piece.find(' ', at), piece.size());
                withQualifiers += std::string(piece.substr(0, at)) + " " + qualifiers;
              } else {
                withQualifiers += std::string(piece.substr(0, at)) + qualifiers;
              }
              withQualifiers += piece.substr(at);
            };
            for (std::size_t i = 0; i < body.size(); ++i) {
              // Separators inside brackets do not begin a new meaning, so a bracketed part is
              // passed as a whole.
              if (brackets.Contains(body[i]) && ClosingBracketOf(body[i]) != ' ') {
                i = BracketedPartEnd(body, i) - 1;
              } else if (separators.Contains(body[i])) {
                addPiece(std::string_view(body).substr(from, i - from));
                withQualifiers += body[i];
                afterHash = body[i] == '#';
                from = i + 1;
              }
            }
            addPiece(std::string_view(body).substr(from));
            body = std::move(withQualifiers);
          }
          std::string following;
          if (polishGermanRussian) {
            // The rest of the referring sub-record goes behind the first
            // sub-record of the inlined body.
            const std::size_t stop = std::min(line.find('#', insertAt), line.find(kPhraseDelimiter, insertAt));
            const std::size_t followingEnd = std::min(stop, line.size());
            following = Trim(std::string_view(line).substr(insertAt, followingEnd - insertAt));
            // Taken out before the body goes in, since it is put back further on, at the end of
            // the first sub-record.
            line.erase(insertAt, followingEnd - insertAt);
          }
          line.insert(insertAt, body + " ");
          if (!following.empty()) {
            const std::size_t bodyEnd = insertAt + body.size();
            std::size_t q = insertAt;
            for (;;) {
              while (q < bodyEnd && line[q] == ' ') ++q;
              if (q < bodyEnd && line[q] == '{') {
                q = std::min(BracketedPartEnd(line, q), bodyEnd);
                continue;
              }
              break;
            }
            // Blanks and "{...}" parts at the head of the body are passed, then a leading "#", so
            // that the search finds the "#" of the second sub-record. The body " a #v b" with the
            // following text "c" becomes " a  c #v b".
            if (q < bodyEnd && line[q] == '#') ++q;
            const std::size_t subrecordEnd = std::min(line.find('#', q), bodyEnd);
            line.insert(subrecordEnd, " " + following + " ");
          }
        }
        ReferencesInlined = true;
      }
    } else {
      // An unknown, empty or blocked target stays readable as plain text. Its marker is gone, so
      // the next pass cannot meet it again.
      line.insert(insertAt, " " + target + " ");
    }
    FoundIndex = saved;
  }

  if (italianFeminine) {
    // The masculine form keeps no feminine sub-records of the word it refers to.
    const std::size_t separator = line.find(Separator);
    // Done after the loop so that sub-records from every inlined body are filtered. Everything
    // behind the separator is rebuilt from the remaining pieces, each led by " #".
    if (separator != npos) {
      std::string body;
      for (const CodedPiece& piece : piecesOf(std::string_view(line).substr(separator + 1)))
        if (!IsInAngleList(piece.code, "<6><7><8>", false, false)) body += " #" + piece.text;
      line.replace(separator + 1, npos, body);
    }
  }
}

}  // namespace vrk
