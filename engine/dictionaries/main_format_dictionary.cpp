/*
 * Parses the lines of a main-format dictionary into entries and edits them. Reading goes from the
 * line number through the composed line to the parser, ending either in the one reusable `Entry`
 * object or in read-only entries shared per thread. An edit first loads the line into `Entry`,
 * changes that object, composes and encodes it back into `HeadwordList`, and then forgets
 * `CachedEntryIndex` so that the next read parses the stored line. `MergePositions` runs parallel
 * to the lines and has to be shifted with them on insertion and deletion. Changes of the lines are
 * made under `Lock`, which `SharedEntry` also holds while it looks up and parses.
 */
#include "main_format_dictionary.h"

#include <charconv>

#include "dictionary_kinds.h"
#include "generic_entries.h"
#include "headword_list.h"
#include "engine/foundations/code_pages.h"
#include "engine/foundations/engine_encoding.h"
#include "engine/foundations/grammar_codes.h"
#include "engine/foundations/headword_collation.h"
#include "engine/foundations/program_environment.h"
#include "engine/foundations/text_scanning.h"

namespace vrk {

namespace {

// The number of a decimal text; false when it is none.
bool ReadNumber(std::string_view text, int& number) {
  if (text.empty()) return false;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
  // The whole text has to be consumed: "12x" gives false although `number` already holds 12, so
  // callers use the number only after true. An empty text leaves it untouched.
  return error == std::errc() && end == text.data() + text.size();
}

}  // namespace

// The position of a letter in the string is the word class passed to `AddEntry`, so the order
// matters and no letter may occur twice in one string. In language 3, for example, 'p' stands at
// position 4 and gives class 4.
std::string_view QuickEntryLetters(int interfaceLanguage) {
  switch (interfaceLanguage) {
    case 1:
    case 2: return "nvjeprcik";
    case 3: return "svadprkin";
    case 4: return "svabprcei";
    case 5: return "svadprcei";
    case 7: return "fimhnekdx";
    default: return "rcpezmswn";  // Polish, Russian and the others
  }
}

// `Entry` exists from construction on, because `GetEntry` hands it out for an index outside the
// lines even before anything was parsed.
TTransSlownikGlowny::TTransSlownikGlowny(int kind, int codecVariant, int language, int secondLanguage,
                                         char separator, const std::array<char, 4>& entryDelimiters,
                                         std::string_view bodyMarker, const std::array<CharSet, 5>& firstCharSets)
    : TTransSlownik(kind, codecVariant, language, secondLanguage, separator, entryDelimiters, bodyMarker,
                    firstCharSets),
      Entry(std::make_unique<TTransSlownikSlowo>()) {
  CharSetNo(9) = CharSet{',', ';'};
  CharSetNo(13) = CharSet{'+'};
}

// Edits of the other dictionary kinds go through the same methods but are not reported, nor are
// those of a user dictionary without a handler.
void TTransSlownikGlowny::Changed(int changeKind, int index) {
  if (Kind == kKindUser && OnChange) OnChange(changeKind, index);
}

TTransSlownikSlowo& TTransSlownikGlowny::GetEntry(int index) {
  if (!InRange(index, 0, Count() - 1)) return *Entry;
  // The cached object is reused only while neither filter flag is set; a filtered entry is parsed
  // again on each call.
  if (index == CachedEntryIndex && !Entry->Filtered && !Entry->Filtered2) return *Entry;
  // Composing may switch the view and back, which forgets the cached index.
  const std::string line = EntryLine(index);
  CachedEntryIndex = index;
  Entry->Index = index;
  Entry->Parse(line, HasPhrases, *this);
  return *Entry;
}

// `SharedEntry` compares this snapshot with the one its cached entries were parsed with. A setting
// that the parser newly depends on has to be added to the struct and copied here, or shared
// entries would outlive its change.
TTransSlownikGlowny::ParseSettings TTransSlownikGlowny::CurrentParseSettings() const {
  ParseSettings p;
  p.Kind = Kind;
  p.Language = Language;
  p.SecondLanguage = SecondLanguage;
  p.Alphabet = Alphabet;
  p.SecondAlphabet = SecondAlphabet;
  p.DisplayConvert = DisplayConvert;
  p.SecondDisplayConvert = SecondDisplayConvert;
  p.HasPhrases = HasPhrases;
  p.Separator = Separator;
  p.EntryDelimiters = EntryDelimiters;
  p.BodyMarker = BodyMarker;
  p.TailMarker = TailMarker;
  p.CharSets = CharSets;
  p.FeatureFilter = FeatureFilter;
  return p;
}

// Looks up the composed line for the calling thread and parses only when no living entry with the
// same line number is found. The map holds weak references; the recent list and the readers keep
// the entries alive.
std::shared_ptr<const TTransSlownikSlowo> TTransSlownikGlowny::SharedEntry(int index) {
  if (!InRange(index, 0, Count() - 1)) {
    auto copy = std::make_shared<TTransSlownikSlowo>();
    copy->Assign(*Entry);
    return copy;
  }
  // Held to the end, since `ComposedLine` returns a reference into a slot table that another
  // thread could otherwise refill, and the map and the recent list change below.
  std::lock_guard guard(Lock);
  ParseSettings settings = CurrentParseSettings();
  // The keys hold just the thread and the line, not the settings, so a change of settings has to
  // empty all the caches at once.
  if (!(settings == sharedSettings_)) {
    sharedEntries_.clear();
    recentEntries_.clear();
    nextRecent_ = 0;
    // The empty table makes the next `ComposedLine` call set up fresh slots.
    composedLines_.clear();
    sharedSettings_ = std::move(settings);
  }
  // Keyed by the composed line itself: any change of the line or of the
  // lines it refers to gives another key.
  SharedEntryKey key{std::this_thread::get_id(), ComposedLine(index)};
  const auto found = sharedEntries_.find(key);
  if (found != sharedEntries_.end()) {
    std::shared_ptr<const TTransSlownikSlowo> shared = found->second.lock();
    // Two lines may compose to the same text, but an entry carries its line number. When the
    // number differs, the line is parsed again and the new entry takes over the key.
    if (shared != nullptr && shared->Index == index) return shared;
  }
  // The entries whose readers are all gone leave only their keys; past the
  // limit those go, and if that is not enough, all of them.
  constexpr std::size_t kSharedEntryLimit = 4096;
  // A key already in the map is merely reassigned below, so the map does not grow and needs no
  // clearing out then.
  if (found == sharedEntries_.end() && sharedEntries_.size() >= kSharedEntryLimit) {
    std::erase_if(sharedEntries_, [](const auto& item) { return item.second.expired(); });
    // Readers keep their entries when the map is emptied; a later request for the same line just
    // parses it again.
    if (sharedEntries_.size() >= kSharedEntryLimit) sharedEntries_.clear();
  }
  // Not make_shared: a weak reference would keep that single block alive.
  std::shared_ptr<TTransSlownikSlowo> entry(new TTransSlownikSlowo());
  entry->Index = index;
  // The parse reads `key.Line`, so it has to come before the key is moved into the map.
  entry->Parse(key.Line, HasPhrases, *this);
  sharedEntries_.insert_or_assign(std::move(key), entry);
  if (recentEntries_.size() < kRecentEntries) {
    recentEntries_.push_back(entry);
  } else {
    // Once the list is full, `nextRecent_` points at the oldest entry and wraps from 511 to 0. A
    // hit in the map does not renew an entry's place, so the order is that of parsing.
    recentEntries_[nextRecent_] = entry;
    nextRecent_ = (nextRecent_ + 1) % kRecentEntries;
  }
  return entry;
}

const std::string& TTransSlownikGlowny::ComposedLine(int index) {
  const std::uint64_t version = HeadwordList->LinesVersion();
  const int program = ProgramKind();
  if (composedList_ != HeadwordList || composedVersion_ != version || composedProgram_ != program || SearchShown ||
      composedLines_.empty()) {
    composedLines_.assign(kComposedLines, ComposedSlot{});
    composedList_ = HeadwordList;
    composedVersion_ = version;
    composedProgram_ = program;
  }
  ComposedSlot& slot = composedLines_[static_cast<std::size_t>(index) % kComposedLines];
  // (While search results are shown the line numbers are theirs: composed afresh.)
  if (slot.Index != index || SearchShown) {
    GetEntryLine(index, slot.Line);
    // No valid line number equals -1, so a line composed from search results is never taken for a
    // real one later.
    slot.Index = SearchShown ? -1 : index;
  }
  return slot.Line;
}

// ---------------------------------------------------------------------------
// Export and import

void TTransSlownikGlowny::ExportToList(const TSlownikExportSettings& settings, std::vector<std::string>& list,
                                       int last) {
  list.clear();
  const int end = last > 0 ? std::min(last, Count() - 1) : Count() - 1;
  for (int i = 0; i <= end; ++i) {
    const TTransSlownikSlowo& entry = GetEntry(i);
    std::string line = entry.Headword + settings.HeadwordSeparator;
    // The flag spans the sub-records, so their meanings form one list: sub-records with "a", "b"
    // and with "c" give "a;b;c" with the default separator.
    bool first = true;
    for (int s = 0; s < entry.Subrecords.Count(); ++s) {
      const TTransSlownikZnaczenia& meanings = entry.Subrecords.GetItem(s)->Meanings;
      for (int m = 0; m < meanings.Count(); ++m) {
        if (!first) line += settings.MeaningSeparator;
        line += meanings.GetItem(m)->GetText();
        first = false;
      }
    }
    list.push_back(std::move(line));
  }
}

void TTransSlownikGlowny::ImportFromList(const TSlownikExportSettings& settings, const std::vector<std::string>& list,
                                         TCustomSlownikHasloItems* previewItems, int last) {
  const int count = static_cast<int>(list.size());
  // `last` also picks the target below: 0 adds all lines to the dictionary, while a negative value
  // sends all of them to the preview.
  const int end = last > 0 ? std::min(last, count - 1) : count - 1;
  for (int i = 0; i <= end; ++i) {
    const std::string& line = list[static_cast<std::size_t>(i)];
    // Without a separator in the line the whole line is the headword and `rest` stays empty, so
    // nothing is added for it.
    const std::size_t cut = settings.HeadwordSeparator.empty() ? std::string::npos : line.find(settings.HeadwordSeparator);
    const std::string headword = CollapseSpaces(std::string_view(line).substr(0, cut));
    if (headword.empty()) continue;
    const std::string rest =
        cut == std::string::npos ? std::string() : CollapseSpaces(line.substr(cut + settings.HeadwordSeparator.size()));
    TCustomSlownikHaslo* item = nullptr;
    // Splits `rest` at the separator and skips empty pieces: "a;;b" is cut at 1, 2 and the end,
    // giving "a" and "b".
    for (std::size_t from = 0; from <= rest.size();) {
      std::size_t next = settings.MeaningSeparator.empty() ? std::string::npos : rest.find(settings.MeaningSeparator, from);
      if (next == std::string::npos) next = rest.size();
      const std::string meaning = CollapseSpaces(std::string_view(rest).substr(from, next - from));
      // The step of at least 1 ends the loop when the separator is empty; otherwise `from` would
      // stay at the end of `rest` forever.
      from = next + std::max<std::size_t>(settings.MeaningSeparator.size(), 1);
      if (meaning.empty()) continue;
      if (last == 0) {
        AddEntry(headword, meaning, "", "", false, "", false, false, CharSet(), word_class::NoClass);
      } else if (previewItems != nullptr) {
        // The preview item is made with the first meaning, so a line without meanings leaves no
        // empty item, and the line's further meanings join the same sub-record.
        if (item == nullptr) {
          item = previewItems->Add()->Entry.get();
          item->Line = headword;
          item->Subrecords.Add();
        }
        TCustomSlownikPodrekord* subrecord = item->Subrecords.GetItem(0);
        subrecord->Meanings.GetItem(subrecord->Meanings.Add())->Text = meaning;
      }
    }
  }
}

// ---------------------------------------------------------------------------
// Editing

int TTransSlownikGlowny::FindOrInsertHeadword(std::string_view headword) {
  int index = 0;
  if (FindWord(headword, index)) {
    // Called for its effect: it loads the found line into `Entry`, which the callers then edit.
    GetEntry(index);
    return index;
  }
  // The insertion shifts the lines behind it and `Entry` is refilled below, so the cached number
  // would name the wrong entry.
  CachedEntryIndex = -1;
  {
    std::lock_guard guard(Lock);
    // Behind the line there when the headword sorts after it; past the last
    // line there is none to compare with, and the line goes last.
    if (index < Count() && CompareHeadwordsByAlphabet(headword, HeadwordAt(index), CompareAlphabet, 0) > 0) ++index;
    // The line stays empty until the caller runs `StoreEntry`; reading it through `GetEntry`
    // before that would overwrite the prepared `Entry`.
    HeadwordList->Insert(index, "");
  }
  // The positions may be fewer than the lines, so the place is limited to their end to keep the
  // insertion valid.
  const std::size_t at = std::min(static_cast<std::size_t>(index), MergePositions.size());
  MergePositions.insert(MergePositions.begin() + static_cast<std::ptrdiff_t>(at), std::to_string(MainPositionOf(headword)));
  Entry->Clear();
  Entry->Headword.assign(headword);
  Entry->Index = index;
  return index;
}

// Writes whatever `Entry` holds at this moment, so no other line may be loaded between the edit
// and this call.
void TTransSlownikGlowny::StoreEntry(int index) {
  const std::string line = Entry->ComposeLine(*this);
  std::lock_guard guard(Lock);
  std::string stored;
  EncodeLine(line, stored);
  HeadwordList->PutLine(index, stored);
}

namespace {

// A meaning set to a translation with its user-entry information.
void FillMeaning(TTransSlownikZnaczenie& meaning, std::string_view translation, std::string_view inflectionQualifier,
                 std::string_view translationCode, const CharSet& subjects, const TTransSlownik& dictionary) {
  meaning.Parse(translation, false, dictionary, false);
  // A meaning given no subjects gets the set holding just 0, not an empty set. This and the fields
  // below are set after the parse so that it cannot overwrite them.
  meaning.Domains = subjects.Empty() ? CharSet{0} : subjects;
  meaning.SUInfo.Qualifier.assign(translationCode);
  meaning.SUInfo.WordClass = WordClassOfEntryCode(translationCode, dictionary.SecondLanguage, true, true, {});
  meaning.SUInfo.QualifierOfForms.assign(inflectionQualifier);
}

}  // namespace

int TTransSlownikGlowny::AddEntry(std::string_view headword, std::string_view translation,
                                  std::string_view inflectionQualifier, std::string_view translationCode,
                                  bool considerForms, std::string_view headwordCode, bool quiet, bool toFront,
                                  const CharSet& subjects, int wordClass) {
  if (HeadwordList == nullptr) return -1;
  const int index = FindOrInsertHeadword(headword);
  // The code decides which sub-record receives the translation; without one given, it is derived
  // from the word class in the headword's language.
  const std::string code = !headwordCode.empty() ? std::string(headwordCode)
                                                  : EntryCodeForWordClass(static_cast<std::uint8_t>(wordClass), Language);
  int s = 0;
  while (s < Entry->Subrecords.Count() && Entry->Subrecords.GetItem(s)->Code != code) ++s;
  // The search ran to the end, so no sub-record has this code yet. Otherwise the translation joins
  // the existing one, whose information is overwritten with this call's values.
  if (s == Entry->Subrecords.Count()) {
    s = Entry->Subrecords.Add("", "", *this);
    Entry->Subrecords.GetItem(s)->Code = code;
  }
  TTransSlownikPodrekord& subrecord = *Entry->Subrecords.GetItem(s);
  subrecord.SUInfo.WordClass = static_cast<std::uint8_t>(wordClass);
  subrecord.SUInfo.Qualifier = code;
  subrecord.SUInfo.Forms = considerForms;
  const int m = subrecord.Meanings.AddMeaning("", false, *this, false, false);
  FillMeaning(*subrecord.Meanings.GetItem(m), translation, inflectionQualifier, translationCode, subjects, *this);
  // The meaning goes to the front of its sub-record, then the sub-record to the front of the
  // entry; `s` is still valid because the first move changes only the meanings.
  if (toFront) {
    subrecord.Meanings.Move(m, 0);
    Entry->Subrecords.Move(s, 0);
  }
  StoreEntry(index);
  Modified = true;
  if (!quiet) Changed(kEntryAdded, index);
  // Makes the next read parse the stored line instead of returning the object as it was edited.
  CachedEntryIndex = -1;
  return index;
}

int TTransSlownikGlowny::AddEntryW(std::u16string_view headword, std::u16string_view translation,
                                   std::string_view inflectionQualifier, std::string_view translationCode,
                                   bool considerForms, std::string_view headwordCode, bool quiet, bool toFront,
                                   const CharSet& subjects, int wordClass) {
  // The headword is converted for the first language and the translation for the second; the codes
  // pass unchanged.
  return AddEntry(WideToTextForLanguage(headword, Language), WideToTextForLanguage(translation, SecondLanguage),
                  inflectionQualifier, translationCode, considerForms, headwordCode, quiet, toFront, subjects,
                  wordClass);
}

void TTransSlownikGlowny::AddQuickEntries(std::string& text, int& added, int interfaceLanguage) {
  added = 0;
  // A line break becomes a separator, so "a", CR, LF, "b" turns into "a;;b" and then "a;b". Empty
  // items that still remain are skipped in the loop.
  std::string items = ReplaceAll(ReplaceAll(ReplaceAll(text, "\r", ";"), "\n", ";"), ";;", ";");
  const std::string_view letters = QuickEntryLetters(interfaceLanguage);
  std::string kept;
  for (std::size_t from = 0; from < items.size();) {
    std::size_t cut = items.find(';', from);
    if (cut == std::string::npos) cut = items.size();
    const std::string item = items.substr(from, cut - from);
    from = cut + 1;
    if (item.empty()) continue;
    // headword "+" letter "+" translation
    const std::size_t plus = item.find('+');
    // With "dom+r+house" the first plus is at 3, the letter at 4, the second plus at 5 and the
    // translation starts at 6. The length test demands at least one character of translation and
    // keeps the indexes inside the item.
    const bool shaped = plus != std::string::npos && plus > 0 && plus + 3 < item.size() && item[plus + 2] == '+';
    const std::size_t letter = shaped ? letters.find(item[plus + 1]) : std::string_view::npos;
    if (letter == std::string_view::npos) {
      kept += item + ";";
      continue;
    }
    AddEntry(RussianToEngine(item.substr(0, plus), Language), RussianToEngine(item.substr(plus + 3), SecondLanguage),
             "", "", false, "", true, false, CharSet(), static_cast<int>(letter));
    ++added;
  }
  text = kept;
  // The single additions were quiet, so one report with -1 stands for them all.
  if (added > 0) Changed(kEntryAdded, -1);
}

int TTransSlownikGlowny::ReplaceEntry(int index, std::string_view newHeadword) {
  if (!InRange(index, 0, Count() - 1)) return index;
  // A copy is needed because `GetEntry` returns the reusable `Entry`, which `FindOrInsertHeadword`
  // fills with another entry.
  TTransSlownikSlowo copy;
  copy.Assign(GetEntry(index));
  {
    std::lock_guard guard(Lock);
    HeadwordList->Delete(index);
  }
  if (InRange(index, 0, static_cast<int>(MergePositions.size()) - 1))
    MergePositions.erase(MergePositions.begin() + index);
  CachedEntryIndex = -1;
  const int countBefore = Count();
  const int newIndex = FindOrInsertHeadword(newHeadword);
  const bool merging = Count() == countBefore;  // the headword was there already
  if (merging) {
    // The other entry keeps its own marks; the sub-records join it.
    for (int s = 0; s < copy.Subrecords.Count(); ++s)
      Entry->Subrecords.GetItem(Entry->Subrecords.Add("", "", *this))->Assign(*copy.Subrecords.GetItem(s));
  } else {
    // A new headword takes the whole entry, not only its sub-records: its
    // priority mark, marks, features and phrases would be lost otherwise.
    const std::string headword = Entry->Headword;
    // The new headword and line number go into the copy first, as assigning it would otherwise
    // bring back the old ones.
    copy.Headword = headword;
    copy.Index = newIndex;
    Entry->Assign(copy);
  }
  StoreEntry(newIndex);
  CachedEntryIndex = -1;
  Modified = true;
  Changed(kEntryChanged, newIndex);
  return newIndex;
}

int TTransSlownikGlowny::ReplaceEntryW(int index, std::u16string_view newHeadword) {
  return ReplaceEntry(index, WideToTextForLanguage(newHeadword, Language));
}

bool TTransSlownikGlowny::SetMeaning(int index, int subrecord, int meaning, std::string_view inflectionQualifier,
                                     std::string_view translationCode, const CharSet& subjects,
                                     std::string_view translation) {
  if (!InRange(index, 0, Count() - 1)) return false;
  TTransSlownikSlowo& entry = GetEntry(index);
  TTransSlownikPodrekord* s = entry.Subrecords.GetItem(subrecord);
  TTransSlownikZnaczenie* m = s == nullptr ? nullptr : s->Meanings.GetItem(meaning);
  if (m == nullptr) return false;
  // Cleared first so that nothing of the old meaning survives in fields that the filling does not
  // set.
  m->Clear();
  FillMeaning(*m, translation, inflectionQualifier, translationCode, subjects, *this);
  StoreEntry(index);
  CachedEntryIndex = -1;
  Modified = true;
  Changed(kEntryChanged, index);
  return true;
}

bool TTransSlownikGlowny::SetMeaningW(int index, int subrecord, int meaning, std::string_view inflectionQualifier,
                                      std::string_view translationCode, const CharSet& subjects,
                                      std::u16string_view translation) {
  return SetMeaning(index, subrecord, meaning, inflectionQualifier, translationCode, subjects,
                    WideToTextForLanguage(translation, SecondLanguage));
}

bool TTransSlownikGlowny::DeleteEntry(int index) {
  if (!InRange(index, 0, Count() - 1)) return false;
  {
    std::lock_guard guard(Lock);
    HeadwordList->Delete(index);
  }
  if (InRange(index, 0, static_cast<int>(MergePositions.size()) - 1))
    MergePositions.erase(MergePositions.begin() + index);
  // The lines after it moved: no cached entry stands for its line any more.
  CachedEntryIndex = -1;
  Modified = true;
  // The number reported is the one the line had; the line that followed now stands there.
  Changed(kEntryDeleted, index);
  return true;
}

bool TTransSlownikGlowny::DeleteMeaning(int index, int subrecord, int meaning) {
  if (!InRange(index, 0, Count() - 1)) return false;
  TTransSlownikSlowo& entry = GetEntry(index);
  TTransSlownikPodrekord* s = entry.Subrecords.GetItem(subrecord);
  if (s == nullptr || !s->Meanings.Delete(meaning)) return false;
  // `s` must not be used after this. An entry that loses its last sub-record keeps its line; only
  // `DeleteEntry` removes that.
  if (s->Meanings.Count() == 0) entry.Subrecords.Delete(subrecord);
  StoreEntry(index);
  CachedEntryIndex = -1;
  Modified = true;
  Changed(kEntryChanged, index);
  return true;
}

// ---------------------------------------------------------------------------
// Merge positions

int TTransSlownikGlowny::MainPositionOf(std::string_view headword) {
  if (MainDictionary == nullptr) return 0;
  int index = 0;
  // The result is ignored, since `index` is wanted also for a missing headword: it is then a
  // neighbouring line, and one is added if the headword sorts behind it. A result equal to the
  // line count means behind the last main line.
  MainDictionary->FindWord(headword, index);
  // Past the last main line there is no line to compare with.
  if (index < MainDictionary->Count() &&
      CompareHeadwordsByAlphabet(headword, MainDictionary->HeadwordAt(index), CompareAlphabet, 0) > 0)
    ++index;
  return index;
}

void TTransSlownikGlowny::RebuildMergePositions() {
  const std::size_t count = static_cast<std::size_t>(Count());
  // Surplus positions are dropped from the front: 7 for 5 lines lose the first 2. This matters
  // only without a main dictionary, as otherwise all are recomputed below.
  if (MergePositions.size() > count)
    MergePositions.erase(MergePositions.begin(), MergePositions.begin() + static_cast<std::ptrdiff_t>(MergePositions.size() - count));
  MergePositions.resize(count);
  // The positions present are kept then; those added by the resize are empty texts, for which
  // `MergePositionAt` falls back to `MainPositionOf`.
  if (MainDictionary == nullptr) return;
  for (std::size_t i = 0; i < count; ++i)
    MergePositions[i] = std::to_string(MainPositionOf(HeadwordAt(static_cast<int>(i))));
}

int TTransSlownikGlowny::MergePositionAt(int index) {
  if (!InRange(index, 0, Count() - 1)) return 0;
  const bool external = HeadwordList != nullptr && HeadwordList->External;
  int number = 0;
  // The stored position saves a search of the main dictionary. For an external list, or where the
  // text is missing or no number, the position is computed on each call.
  if (!external && index < static_cast<int>(MergePositions.size()) &&
      ReadNumber(MergePositions[static_cast<std::size_t>(index)], number))
    return number;
  return MainPositionOf(HeadwordAt(index));
}

}  // namespace vrk
