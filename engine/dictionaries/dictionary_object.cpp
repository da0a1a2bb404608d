/*
 * Turns stored lines of a shared list into cleaned headwords, entry texts and bodies, and runs the
 * pattern search whose hits can replace the view. A reader fetches the stored line under Lock,
 * decodes it if LineCoded is set, splits it at Separator and then cleans or converts the part it
 * wants. HeadwordList is the view that Count and the readers go by; ShowSearchResults swaps it
 * between the full list and SearchList. Settings changed after a list is attached reach it only
 * through another ApplyListSettings call.
 */
#include "dictionary_object.h"

#include "dictionary_kinds.h"
#include "dictionary_lines.h"
#include "headword_list.h"
#include "line_codec.h"
#include "engine/foundations/case_mapping.h"
#include "engine/foundations/code_pages.h"
#include "engine/foundations/edition_record.h"
#include "engine/foundations/engine_encoding.h"
#include "engine/foundations/text_scanning.h"

namespace vrk {

bool IsDisplayConvertedLanguage(int language) {
  return language == 2 || language == 4 || language == 8 || language == 9 || language == 12;
}

TTransSlownik::TTransSlownik(int kind, int codecVariant, int language, int secondLanguage, char separator,
                             const std::array<char, 4>& entryDelimiters, std::string_view bodyMarker,
                             const std::array<CharSet, 5>& firstCharSets)
    : Kind(static_cast<std::uint8_t>(kind)),
      CodecVariant(codecVariant),
      Separator(separator),
      EntryDelimiters(entryDelimiters),
      BodyMarker(bodyMarker) {
  for (std::size_t i = 0; i < firstCharSets.size(); ++i) CharSets[i] = firstCharSets[i];
  // Virtual dispatch does not reach a descendant from here; descendants that
  // override SetLanguage call it again in their own constructor.
  TTransSlownik::SetLanguage(language);
  SetSecondLanguage(secondLanguage);
  SearchList = std::make_unique<TSlownikHaslaLocal>();
  SearchList->SetIdentity(EditionNumber(), kKindSearchResults, language, secondLanguage);
}

TTransSlownik::~TTransSlownik() { ShowSearchResults(false); }

void TTransSlownik::SetHeadwordList(TCustomSlownikHasla* list) {
  HeadwordList = list;
  // A pointer left from the former list would be brought back by the next
  // ShowSearchResults(false).
  SavedList = nullptr;
  SearchShown = false;
  CachedEntryIndex = -1;
  ApplyListSettings();
}

void TTransSlownik::ApplyListSettings() {
  // The search results hold lines of the full list as stored, so they are
  // read with the same codec and cleaning.
  // A shared list that already has the settings is not written, so that a
  // subset made later does not write under the readers of the others.
  const std::string separator(1, Separator);
  const CharSet cut = CharSetNo(1) | CharSetNo(2);
  // While results are shown, HeadwordList is the search list and SavedList the full one, so naming
  // all three reaches the full list in either state. A list named twice is skipped the second
  // time, because its settings already match.
  for (TCustomSlownikHasla* list : {HeadwordList, SavedList, static_cast<TCustomSlownikHasla*>(SearchList.get())}) {
    if (list == nullptr) continue;
    if (list->EditionNumber != EditionNumber() || list->LineCoded != LineCoded || list->Separator != separator ||
        list->CodecVariant != CodecVariant)
      list->SetLineCodec(EditionNumber(), LineCoded, separator, CodecVariant);
    if (list->CompareAlphabet != CompareAlphabet || !(list->CutSet == cut) || !(list->DeleteSet == CharSetNo(10)) ||
        list->DisplayConvert != DisplayConvert)
      list->SetHeadwordCleaning(CompareAlphabet, cut, CharSetNo(10), DisplayConvert);
  }
}

int TTransSlownik::Count() const { return HeadwordList == nullptr ? 0 : HeadwordList->Count(); }

void TTransSlownik::EncodeLine(std::string_view line, std::string& result) const {
  if (LineCoded) {
    LineCoder().ScrambleLine(line, EditionNumber(), CodecVariant, false, result);
  } else {
    result.assign(line);
  }
}

void TTransSlownik::DecodeLine(std::string_view line, std::string& result) const {
  if (LineCoded) {
    LineCoder().UnscrambleLine(line, EditionNumber(), CodecVariant, false, result);
  } else {
    result.assign(line);
  }
}

namespace {

// The plain line `index` of the view, read under the object's lock.
bool ReadPlainLine(const TTransSlownik& d, int index, std::string& plain) {
  plain.clear();
  // Without a list Count is 0, so the range 0 to -1 takes no index and HeadwordList is not
  // dereferenced below.
  if (!InRange(index, 0, d.Count() - 1)) return false;
  std::lock_guard guard(d.Lock);
  std::string stored;
  d.HeadwordList->GetStoredLine(index, stored);
  d.DecodeLine(stored, plain);
  return true;
}

}  // namespace

void TTransSlownik::GetHeadwordAt(int index, std::string& text) const {
  text.clear();
  if (!InRange(index, 0, Count() - 1)) return;
  // Only the start of the line, up to its separator, is decoded: lines can be
  // long and the searches read many headwords.
  std::string head;
  {
    // Lock covers the fetch and the decoding; the cleaning works on a local copy after it is
    // released.
    std::lock_guard guard(Lock);
    std::string stored;
    HeadwordList->GetStoredLine(index, stored);
    if (LineCoded) {
      LineCoder().UnscrambleHead(stored, EditionNumber(), CodecVariant, false, std::string_view(&Separator, 1), head);
    } else {
      head = std::move(stored);
    }
  }
  // CleanHeadword looks for the separator itself, so the head must still contain it; a line
  // without one gives an empty headword.
  text = CleanHeadword(head);
}

void TTransSlownik::GetEntryTextAt(int index, std::string& text) const {
  std::string line;
  text.clear();
  if (!ReadPlainLine(*this, index, line)) return;
  const auto sep = line.find(Separator);
  // The split is at the first separator, and later ones stay in the text: with '_', "a_b_c" gives
  // "b_c".
  if (sep != std::string::npos) text = line.substr(sep + 1);
}

std::string TTransSlownik::GetBody(int index) const {
  std::string line;
  if (!ReadPlainLine(*this, index, line)) return {};
  std::string body = Trim(TextAfterSeparator(line, std::string(1, Separator), 1, false));
  if (SecondDisplayConvert && IsDisplayConvertedLanguage(SecondLanguage))
    body = EngineLineToLanguage(body, SecondAlphabet, 3, {}, {});
  return body;
}

void TTransSlownik::SetLanguage(int language) {
  Language = static_cast<std::uint8_t>(language);
  Alphabet = static_cast<std::uint8_t>(LanguageToAlphabet(language));
  // This overwrites the comparison alphabet, so a caller that wants another one must set it after
  // SetLanguage.
  CompareAlphabet = Alphabet;
}

void TTransSlownik::SetSecondLanguage(int language) {
  SecondLanguage = static_cast<std::uint8_t>(language);
  SecondAlphabet = static_cast<std::uint8_t>(LanguageToAlphabet(language));
}

const FeatureSet& TTransSlownik::EntryFeatureMask() const {
  static const FeatureSet kNone;
  // A static object, because the caller gets a reference that must outlive the call.
  return kNone;
}

std::string TTransSlownik::CleanHeadword(std::string_view line) const {
  const auto sep = line.find(Separator);
  if (sep == std::string_view::npos) return {};
  std::string headword = Trim(line.substr(0, sep));
  const CharSet cut = CharSetNo(1) | CharSetNo(2);
  if (!cut.Empty()) {
    for (std::size_t i = 0; i < headword.size(); ++i) {
      // If '^' were in set 1, "dom ^x_house" would give "dom ^x" before the separator, be cut at
      // position 4 and end as "dom". The scan stops there, since the string it walks has just been
      // replaced.
      if (cut.Contains(headword[i])) {
        headword = TrimRight(std::string_view(headword).substr(0, i));
        break;
      }
    }
  }
  // Removing characters can leave double or outer spaces, hence the collapse and the second trim.
  // Display conversion comes last, so that the sets are tested against the text as the engine
  // holds it.
  if (!CharSetNo(10).Empty()) headword = Trim(CollapseSpaces(RemoveSetChars(headword, CharSetNo(10))));
  if (DisplayConvert && IsDisplayConvertedLanguage(Language)) headword = EngineLineToLanguage(headword, Alphabet, 3, {}, {});
  return headword;
}

// ---------------------------------------------------------------------------
// Text search and the view

namespace {

// The pattern matches the text at 0-based position p ("?" any one character).
bool LettersMatchAt(std::string_view text, std::string_view pattern, std::size_t p) {
  if (p + pattern.size() > text.size()) return false;
  for (std::size_t k = 0; k < pattern.size(); ++k)
    if (pattern[k] != '?' && pattern[k] != text[p + k]) return false;
  return true;
}

bool StandsAsWord(std::string_view text, std::size_t p, std::size_t length) {
  // Only a space or an end of the text bounds a word: "dom" stands as a word in "dom x" but not in
  // "dom-x".
  return (p == 0 || text[p - 1] == ' ') && (p + length == text.size() || text[p + length] == ' ');
}

// A pattern with '*' goes to MatchesWildcard, and wholeWords has no effect on it. Others are tried
// at each position: "o?" matches "dom" at position 1, but not as a whole word, because 'd' stands
// before it.
bool HeadwordMatches(std::string_view headword, std::string_view pattern, bool wholeWords) {
  if (pattern.find('*') != std::string_view::npos) return MatchesWildcard(headword, pattern, true, '?', '*');
  if (pattern.empty()) return false;
  const bool letters = pattern.find('?') != std::string_view::npos;
  // Written as a sum because the sizes are unsigned: subtracting a longer pattern from a short
  // headword would wrap around.
  for (std::size_t p = 0; p + pattern.size() <= headword.size(); ++p) {
    const bool here = letters ? LettersMatchAt(headword, pattern, p) : headword.substr(p, pattern.size()) == pattern;
    if (here && (!wholeWords || StandsAsWord(headword, p, pattern.size()))) return true;
  }
  return false;
}

}  // namespace

int TTransSlownik::SearchText(std::string_view pattern, bool wholeWords, bool caseSensitive) {
  // The loop below reads the view, so the full list must be back first; otherwise it would walk
  // the results list that is cleared next.
  if (SearchShown) ShowSearchResults(false);
  SearchList->Clear();
  const std::string prepared = caseSensitive ? std::string(pattern) : LowerCase1250(pattern);
  std::string headword;
  std::string stored;
  for (int i = 0; i < Count(); ++i) {
    GetHeadwordAt(i, headword);
    if (!caseSensitive) headword = LowerCase1250(headword);
    if (Language == 6) headword = FoldAccents(headword, 6, false, false, false);
    if (!HeadwordMatches(headword, prepared, wholeWords)) continue;
    // Lock is taken anew for each hit, so other readers can get in during a long search.
    std::lock_guard guard(Lock);
    HeadwordList->GetStoredLine(i, stored);
    SearchList->Add(stored);
  }
  return SearchList->Count();
}

int TTransSlownik::SearchTextW(std::u16string_view pattern, bool wholeWords, bool caseSensitive) {
  return SearchText(WideToTextForLanguage(pattern, Language), wholeWords, caseSensitive);
}

void TTransSlownik::TrimSearchResults(int surplus) {
  if (surplus <= 0) return;
  std::lock_guard guard(Lock);
  // Deletes from the end and stops at an empty list: a surplus of 5 with 3 results removes 3.
  for (int n = 0; n < surplus && SearchList->Count() > 0; ++n) SearchList->Delete(SearchList->Count() - 1);
}

void TTransSlownik::ShowSearchResults(bool show) {
  CachedEntryIndex = -1;
  SearchShown = show;
  TCustomSlownikHasla* results = SearchList.get();
  if (show) {
    // Asked twice, the full list stays the one to return to.
    if (HeadwordList != results) {
      SavedList = HeadwordList;
      HeadwordList = results;
    }
  } else if (SavedList != nullptr) {
    // SavedList keeps its value, so asking again for the full list just sets the same pointer.
    HeadwordList = SavedList;
  }
}

}  // namespace vrk
