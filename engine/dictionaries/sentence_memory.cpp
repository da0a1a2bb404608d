/*
 * Keeps translated sentences as encoded lines and finds, adds, changes and deletes them. A line is
 * read from HeadwordList, decoded and parsed into Entry, changed there, then composed, encoded and
 * put back at the same index. Searches parse into SpareEntry instead, so they leave Entry alone,
 * and Level tells them which form to compare. While search results are shown, the methods that
 * change a sentence by its text switch to the full list, work there, switch back and, except when
 * adding, repeat the change in the results. An index belongs to the view in which it was found.
 */
#include "sentence_memory.h"

#include "dictionary_kinds.h"
#include "dictionary_lines.h"
#include "headword_list.h"
#include "search_options.h"
#include "engine/foundations/case_mapping.h"
#include "engine/foundations/charset_declarations.h"
#include "engine/foundations/headword_collation.h"
#include "engine/foundations/sentence_pair_markup.h"
#include "engine/foundations/text_scanning.h"

namespace vrk {

namespace {

// Compared with lowercased text, so it must be lowercase itself; the blank keeps longer tag names
// from matching.
constexpr std::string_view kMarkStart = "<info ";

// Needs at <= text.size(), or the unsigned subtraction wraps around.
bool BeginsMark(std::string_view text, std::size_t at) {
  return text.size() - at >= kMarkStart.size() && LowerCase1250(text.substr(at, kMarkStart.size())) == kMarkStart;
}

}  // namespace

// ---------------------------------------------------------------------------
// Stored texts

void TTransSlownikZdanCustomTlumZdanie::SetText(std::string_view text, bool numbered) {
  // The forms are cleared before the scan reads the text, so the text must not be a view of one of
  // them.
  Text.assign(text);
  Form100.clear();
  Form90.clear();
  Form80.clear();
  Form70.clear();
  auto toAll = [&](std::string_view piece) {
    Form100 += piece;
    Form90 += piece;
    Form80 += piece;
    Form70 += piece;
  };
  // Marks of all types are counted, so "%2%" is the second mark of the text even where the first
  // stands as its word.
  int number = 1;
  std::size_t i = 0;
  while (i < text.size()) {
    const std::size_t open = text.find('<', i);
    toAll(text.substr(i, open == std::string_view::npos ? std::string_view::npos : open - i));
    if (open == std::string_view::npos) break;
    if (!BeginsMark(text, open)) {
      // A '<' that begins no mark is ordinary text; the scan goes on right behind it.
      toAll("<");
      i = open + 1;
      continue;
    }
    // An unclosed mark runs to the end of the text.
    const std::size_t close = text.find('>', open);
    const std::size_t end = close == std::string_view::npos ? text.size() : close + 1;
    const std::string_view mark = text.substr(open, end - open);
    const std::string word = GetTagAttribute(mark, "tekst");
    const std::string type = GetTagAttribute(mark, "typ");
    // For a first mark with tekst="5" and typ="%number%", Form100 gets "5" and the other three get
    // "%number%", or "%1%" when numbered.
    const std::string placeholder = numbered ? "%" + std::to_string(number) + "%" : type;
    // These types turn into placeholders only at level 70; the next group does so at 80 and 70,
    // the third at 90, 80 and 70.
    if (type == "%verb%" || type == "%article%" || type == "%perspron%") {
      Form70 += placeholder;
      Form80 += word;
      Form90 += word;
    } else if (type == "%numeral%" || type == "%determiner%") {
      Form70 += placeholder;
      Form80 += placeholder;
      Form90 += word;
    } else if (type == "%number%" || type == "%propname%" || type == "%cityname%") {
      Form70 += placeholder;
      Form80 += placeholder;
      Form90 += placeholder;
    } else {
      // An unlisted type keeps its word in all four forms, though the mark still uses up a number.
      Form70 += word;
      Form80 += word;
      Form90 += word;
    }
    Form100 += word;
    ++number;
    i = end;
  }
}

const std::string& TTransSlownikZdanCustomTlumZdanie::GetTextForLevel(int level) const {
  if (level > 90) return Form100;
  if (level > 80) return Form90;
  if (level > 70) return Form80;
  return Form70;
}

TTransSlownikZdanTlumaczenie* TTransSlownikZdanTlumaczenia::GetItem(int index) const {
  return InRange(index, 0, Count() - 1) ? Items[static_cast<std::size_t>(index)].get() : nullptr;
}

int TTransSlownikZdanTlumaczenia::Add() {
  Items.push_back(std::make_unique<TTransSlownikZdanTlumaczenie>());
  return Count() - 1;
}

bool TTransSlownikZdanTlumaczenia::Delete(int index) {
  if (!InRange(index, 0, Count() - 1)) return false;
  Items.erase(Items.begin() + index);
  return true;
}

void TTransSlownikZdanZdanie::ParseLine(std::string_view line, const TTransSlownik& dictionary) {
  Translations.Clear();
  const std::string separator(1, dictionary.Separator);
  // In the lower forms the marks of the sentence become their types, those of the translations
  // below their numbers.
  SetText(LineHeadword(line, separator, 1), false);
  const std::string body = TextAfterSeparator(line, separator, 1, false);
  const char delimiter = dictionary.EntryDelimiters[1];
  // With '|' for the delimiter, "a | b" has size 5: the cut at 2 gives "a", from becomes 3, the
  // cut at 5 gives "b", and from = 6 ends the loop. Empty pieces, as after a trailing delimiter,
  // are dropped.
  for (std::size_t from = 0; from <= body.size();) {
    std::size_t cut = body.find(delimiter, from);
    if (cut == std::string::npos) cut = body.size();
    const std::string piece = Trim(std::string_view(body).substr(from, cut - from));
    if (!piece.empty()) Translations.GetItem(Translations.Add())->SetText(piece, true);
    from = cut + 1;
  }
}

std::string TTransSlownikZdanZdanie::ComposeLine(const TTransSlownik& dictionary) const {
  // Text still holds the marks, so the forms can be derived again when the line is parsed.
  std::string line = Text + " " + dictionary.Separator + " ";
  for (int i = 0; i < Translations.Count(); ++i) {
    if (i > 0) line += std::string(" ") + dictionary.EntryDelimiters[1] + " ";
    line += Translations.GetItem(i)->Text;
  }
  return line;
}

int TTransSlownikZdanZdanie::IndexOfTranslation(std::string_view text) const {
  for (int i = 0; i < Translations.Count(); ++i)
    if (Translations.GetItem(i)->Form100 == text) return i;
  return -1;
}

bool TTransSlownikZdanZdanie::AddTranslationText(std::string_view text) {
  auto translation = std::make_unique<TTransSlownikZdanTlumaczenie>();
  translation->SetText(text, true);
  // Compared by plain form, so texts that differ only in their marks count as the same
  // translation.
  if (IndexOfTranslation(translation->Form100) >= 0) return false;
  Translations.Items.push_back(std::move(translation));
  return true;
}

bool TTransSlownikZdanZdanie::ReplaceTranslationText(std::string_view oldText, std::string_view newText) {
  const int i = IndexOfTranslation(oldText);
  if (i < 0) return false;
  Translations.GetItem(i)->SetText(newText, true);
  return true;
}

bool TTransSlownikZdanZdanie::DeleteTranslationText(std::string_view text) {
  // A text that is not stored gives index -1, which Delete refuses with false.
  return Translations.Delete(IndexOfTranslation(text));
}

std::string SentenceMemorySortKey(std::string_view line) {
  TTransSlownikZdanCustomTlumZdanie sentence;
  // The key has to be formed as ParseLine forms Form100, or the order of the file and the binary
  // search would disagree.
  sentence.SetText(LineHeadword(line, std::string(1, kSentenceSeparator), 1), false);
  return sentence.Form100;
}

// ---------------------------------------------------------------------------
// The sentence memory

TTransSlownikZdan::TTransSlownikZdan(int codecVariant, int language, int secondLanguage)
    : TTransSlownik(kKindSentences, codecVariant, language, secondLanguage, kSentenceSeparator,
                    {'\0', kTranslationDelimiter, '\0', '\0'}, "", std::array<CharSet, 5>{}),
      Entry(std::make_unique<TTransSlownikZdanZdanie>()),
      SpareEntry(std::make_unique<TTransSlownikZdanZdanie>()) {}

void TTransSlownikZdan::GetHeadwordAt(int index, std::string& text) const {
  text.clear();
  if (!InRange(index, 0, Count() - 1)) return;
  std::string line;
  {
    std::lock_guard guard(Lock);
    std::string stored;
    HeadwordList->GetStoredLine(index, stored);
    DecodeLine(stored, line);
  }
  SpareEntry->ParseLine(line, *this);
  text = SpareEntry->GetTextForLevel(Level);
}

bool TTransSlownikZdan::FindSentenceAtLevel(std::string_view sentence, int level, int& index) {
  // GetHeadwordAt picks the form by Level, so it is set before the first comparison and goes back
  // to 100 at the end.
  Level = level;
  index = 0;
  bool found = false;
  const int count = Count();
  if (count > 0 && !sentence.empty()) {
    // The binary search of the headword lists, over the forms of the level.
    std::string form;
    auto compareWith = [&](int i) {
      GetHeadwordAt(i, form);
      return CompareHeadwordsByAlphabet(sentence, form, CompareAlphabet, DefaultCompareFlags);
    };
    // The place sought stays within lo..hi, or just behind hi when the sentence sorts after the
    // last line. A smaller sentence keeps mid as a candidate, a greater one excludes it. With four
    // lines and a sentence behind them all, mid runs 1, 2, 3; then lo equals hi and c > 0 gives
    // insertion point 4.
    int lo = 0;
    int hi = count - 1;
    for (;;) {
      const int mid = (lo + hi) / 2;
      index = mid;
      const int c = compareWith(mid);
      if (c == 0) {
        found = true;
        break;
      }
      if (lo >= hi) {
        index = lo + (lo == hi && c > 0 ? 1 : 0);
        break;
      }
      if (c < 0) {
        hi = mid;
      } else {
        lo = mid + 1;
      }
    }
    if (found) {
      while (index > 0 && compareWith(index - 1) == 0) --index;
      // Equality in the collation is not enough: the first of the equal lines must also pass
      // MatchAllowed with no relaxation switched on. If it fails, index still names that line,
      // which is why AddSentence compares once more before inserting.
      TZnajdzOpcje plain;
      InitFindOptions({}, 0, plain);
      found = MatchAllowed(sentence, HeadwordAt(index), 1, plain);
    }
  }
  // Set on a miss too, where it is the insertion point, or 0 for an empty list or sentence.
  FoundIndex = index;
  Level = 100;
  return found;
}

void TTransSlownikZdan::ReadEntry(int index) {
  // The index is not checked here, so callers pass one inside the view. Changes to Entry that were
  // not written back are lost.
  std::string line;
  {
    std::lock_guard guard(Lock);
    std::string stored;
    HeadwordList->GetStoredLine(index, stored);
    DecodeLine(stored, line);
  }
  Entry->ParseLine(line, *this);
}

void TTransSlownikZdan::WriteEntry(int index) {
  const std::string line = Entry->ComposeLine(*this);
  std::lock_guard guard(Lock);
  std::string stored;
  EncodeLine(line, stored);
  HeadwordList->PutLine(index, stored);
}

TTransSlownikZdanZdanie& TTransSlownikZdan::GetSentence(int index) {
  if (InRange(index, 0, Count() - 1)) ReadEntry(index);
  return *Entry;
}

void TTransSlownikZdan::AddSentence(std::string_view sentence, std::string_view translation) {
  if (HeadwordList == nullptr) return;
  const bool shown = SearchShown;
  if (shown) ShowSearchResults(false);
  int index = 0;
  if (FindSentenceAtLevel(sentence, 100, index)) {
    ReadEntry(index);
    // A translation already stored is not added again; the line is then written back with the
    // translations it had.
    Entry->AddTranslationText(translation);
  } else {
    std::string s(sentence);
    std::string t(translation);
    {
      std::lock_guard guard(Lock);
      // Behind the line there when the sentence sorts after it; past the
      // last line there is none to compare with, and the line goes last.
      if (index < Count() && CompareHeadwordsByAlphabet(sentence, HeadwordAt(index), CompareAlphabet, 0) > 0) ++index;
      // The empty line only makes room; WriteEntry fills it below at the same index.
      HeadwordList->Insert(index, "");
    }
    GeneralizeSentencePair(s, t);
    Entry->ParseLine(s + " " + Separator + " " + t, *this);
  }
  WriteEntry(index);
  Modified = true;
  // The index is one of the full list, so the handler is told of it only when that list is the
  // view.
  if (shown) {
    ShowSearchResults(true);
  } else if (OnChange) {
    OnChange(*this, 0, index);
  }
}

bool TTransSlownikZdan::DeleteAt(int index, bool notify) {
  if (!InRange(index, 0, Count() - 1)) return false;
  {
    std::lock_guard guard(Lock);
    HeadwordList->Delete(index);
  }
  Modified = true;
  // The line is already gone when the handler runs, so the index no longer names the deleted
  // sentence.
  if (notify && OnChange) OnChange(*this, 1, index);
  return true;
}

bool TTransSlownikZdan::DeleteSentence(std::string_view sentence) {
  const bool shown = SearchShown;
  if (shown) ShowSearchResults(false);
  int index = 0;
  bool found = FindSentenceAtLevel(sentence, 100, index);
  // With results shown this deletion is silent, because its index belongs to the full list; the
  // deletion in the results below tells the handler.
  if (found) DeleteAt(index, !shown);
  if (shown) {
    ShowSearchResults(true);
    found = FindSentenceAtLevel(sentence, 100, index);
    if (found) DeleteAt(index, true);
  }
  return found;
}

bool TTransSlownikZdan::ReplaceTranslationInView(std::string_view sentence, std::string_view oldTranslation,
                                                 std::string_view newTranslation) {
  int index = 0;
  if (!FindSentenceAtLevel(sentence, 100, index)) return false;
  ReadEntry(index);
  const int t = Entry->IndexOfTranslation(oldTranslation);
  if (t < 0) return false;
  std::string translation(newTranslation);
  if (Entry->Translations.Count() == 1) {
    // The marks of a sentence follow its only translation.
    std::string s = Entry->Form100;
    // s is the plain form, so the old marks are gone and the pair is marked afresh. With several
    // translations the marks of the sentence stay and the new text is stored as given.
    GeneralizeSentencePair(s, translation);
    Entry->SetText(s, false);
  }
  Entry->Translations.GetItem(t)->SetText(translation, true);
  WriteEntry(index);
  return true;
}

bool TTransSlownikZdan::AddTranslation(std::string_view sentence, std::string_view oldTranslation,
                                       std::string_view newTranslation) {
  const bool shown = SearchShown;
  if (shown) ShowSearchResults(false);
  const bool found = ReplaceTranslationInView(sentence, oldTranslation, newTranslation);
  if (found) Modified = true;
  if (shown) {
    ShowSearchResults(true);
    // The sentence need not be among the results, so a miss here does not change the answer.
    ReplaceTranslationInView(sentence, oldTranslation, newTranslation);
  }
  return found;
}

TTransSlownikZdan::Removal TTransSlownikZdan::RemoveTranslationInView(std::string_view sentence,
                                                                      std::string_view translation, int& index) {
  if (!FindSentenceAtLevel(sentence, 100, index)) return Removal::NotFound;
  ReadEntry(index);
  if (!Entry->DeleteTranslationText(translation)) return Removal::NotFound;
  // Only Entry has lost the translation at this point; the stored line still holds it, and the
  // caller has to delete the whole line.
  if (Entry->Translations.Count() == 0) return Removal::LastTranslation;
  WriteEntry(index);
  return Removal::Removed;
}

bool TTransSlownikZdan::DeleteTranslation(std::string_view sentence, std::string_view translation) {
  const bool shown = SearchShown;
  if (shown) ShowSearchResults(false);
  int index = 0;
  const Removal full = RemoveTranslationInView(sentence, translation, index);
  if (full == Removal::Removed) Modified = true;
  if (full == Removal::LastTranslation) {
    // DeleteSentence takes the sentence out of both lists.
    if (shown) ShowSearchResults(true);
    // DeleteSentence looks at SearchShown to decide whether the results need a pass too, so the
    // view has to be restored before this call.
    return DeleteSentence(sentence);
  }
  if (!shown) return full != Removal::NotFound;
  ShowSearchResults(true);
  const Removal results = RemoveTranslationInView(sentence, translation, index);
  // The index comes from the search in the results, so the line is deleted from that view
  // directly.
  if (results == Removal::LastTranslation) DeleteAt(index, true);
  return results != Removal::NotFound;
}

}  // namespace vrk
