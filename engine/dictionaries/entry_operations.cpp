// Operations on parsed entries: word slots and meaning texts, the preferred
// meaning, duplicate meanings, missing codes, the merge primitives, the
// merging passes that the main-dictionary parse runs per language, the
// German spelling pass, the group filter and the removals.
#include "entry_operations.h"

#include <string>
#include <vector>

#include "dictionary_object.h"
#include "engine/foundations/engine_text.h"
#include "engine/foundations/entry_code_helpers.h"
#include "engine/foundations/grammar_codes.h"
#include "engine/foundations/language_table.h"
#include "engine/foundations/string_toolkit.h"
#include "engine/foundations/text_scanning.h"

namespace vrk {

namespace {

// The slot text of a list, empty outside.
std::string SlotOf(const std::vector<std::string>& list, int i) {
  // The size is cast to a signed type before 1 is taken off, so an empty list gives the range 0 to
  // -1 and no index passes.
  return InRange(i, 0, static_cast<std::int64_t>(list.size()) - 1) ? list[static_cast<std::size_t>(i)] : std::string();
}

bool CodeIn(const TTransSlownikPodrekord& sub, std::string_view list) {
  return IsInAngleList(sub.Code, list, false, false);
}

bool MarkerIn(const TTransSlownikPodrekord& sub, std::string_view list) {
  return IsInAngleList(sub.Marker, list, false, false);
}

// The index is not checked here, so the caller has to bound it first. A reference to a sub-record
// must not be used once that sub-record has been deleted from the entry.
TTransSlownikPodrekord& Sub(TTransSlownikSlowo& entry, int i) { return *entry.Subrecords.Items[static_cast<std::size_t>(i)]; }

// Appends copies of the meanings of one sub-record to another.
void AppendMeanings(TTransSlownikPodrekord& target, const TTransSlownikPodrekord& source,
                    const TTransSlownik& dictionary) {
  // Source and target must be two different sub-records: appending to the list being walked would
  // invalidate the loop. MergeInto rejects equal indexes, and the second passes pick a different
  // target before they call AppendInto.
  for (const auto& meaning : source.Meanings.Items) {
    // The blank meaning only makes room; Assign then fills it with a copy, which is why the source
    // can be deleted afterwards.
    const int added = target.Meanings.AddMeaning("", false, dictionary, false, false);
    target.Meanings.GetItem(added)->Assign(*meaning);
  }
}

// The plain append of the second pass: no duplicate merging.
void AppendInto(TTransSlownikSlowo& entry, int target, int source, const TTransSlownik& dictionary) {
  // The copy comes before the delete. The target may stand after the source, and then its index
  // drops by one once the source is gone.
  AppendMeanings(Sub(entry, target), Sub(entry, source), dictionary);
  entry.Subrecords.Delete(source);
}

// Marks the last meaning of a sub-record as of second preference.
void MarkLastMeaning(TTransSlownikPodrekord& sub) {
  // The count is tested because back() on an empty list is undefined.
  if (sub.Meanings.Count() > 0) sub.Meanings.Items.back()->SecondPreference = true;
}

// Every later sub-record of the same code that `absorbs` accepts merges into
// an unmarked sub-record.
template <class Accept>
void AbsorbLaterOfSameCode(TTransSlownikSlowo& entry, const TTransSlownik& dictionary, Accept absorbs) {
  // After a merge l stays put, since the delete moves the next sub-record into its place; k is
  // unaffected because l lies after it. The absorbing sub-record keeps its empty marker, so it can
  // go on absorbing.
  for (int k = 0; k < entry.Subrecords.Count(); ++k) {
    if (!Sub(entry, k).Marker.empty()) continue;
    for (int l = k + 1; l < entry.Subrecords.Count();) {
      if (Sub(entry, l).Code == Sub(entry, k).Code && absorbs(Sub(entry, l))) {
        MergeInto(entry, k, l, dictionary);
      } else {
        ++l;
      }
    }
  }
}

// Merging a code X into a code Y.
void MergeCode(TTransSlownikSlowo& entry, const TTransSlownik& dictionary, std::string_view from,
               std::string_view to) {
  // Only an earlier sub-record can be the target. For "31" into "1", the order 1, 31 merges, while
  // 31, 1 stays as it is.
  MergeCodeInto(entry, dictionary, "<" + std::string(from) + ">", "", false, "<" + std::string(to) + ">");
}

// The English verb-form sub-record codes that merge into their base code.
constexpr std::string_view kEnglishCodeMerges[][2] = {
    {"31", "1"},   {"38", "8"},   {"36", "6"},   {"37", "7"},   {"34", "4"},   {"341", "41"}, {"35", "5"},
    {"350", "50"}, {"351", "51"}, {"352", "52"}, {"353", "53"}, {"354", "54"}, {"355", "55"}, {"356", "56"},
};
// These codes are passed over when a target for "Z" is sought: the first earlier sub-record whose
// code is not listed takes the meanings. With 91, 6, Z the "Z" goes into the 6.
constexpr std::string_view kEnglishZStops = "<91><92><93><94><95><96><391><392><395><V><3V><=><E><Ą>"_w;
constexpr std::string_view kEnglish341First = "<0><04><1><14><2><24><10><18><31><32><R><N><44>";
constexpr std::string_view kEnglish341Second = "<4><34><42><47>";

// "341" into an earlier noun, verb or adjective block, then into an earlier
// adverb block.
void MergeEnglish341(TTransSlownikSlowo& entry, const TTransSlownik& dictionary) {
  // The two lists are tried one after the other over the whole entry, so a code of the first list
  // wins even when one of the second stands earlier. With 4, 1, 341 the "341" goes into the 1;
  // with 4, 341 it goes into the 4.
  MergeCodeInto(entry, dictionary, "<341>", "", false, kEnglish341First);
  MergeCodeInto(entry, dictionary, "<341>", "", false, kEnglish341Second);
}

void FirstPassEnglish(TTransSlownikSlowo& entry, const TTransSlownik& dictionary) {
  // This table already sends "341" into an earlier "41", so MergeEnglish341 sees only those that
  // found none.
  for (const auto& [from, to] : kEnglishCodeMerges) MergeCode(entry, dictionary, from, to);
  MergeCodeInto(entry, dictionary, "<Z>", kEnglishZStops, true, "");
  MergeEnglish341(entry, dictionary);
  // This has to follow the merges, because the flag is meant for the "341" sub-records that found
  // no target and remain in the entry.
  for (auto& sub : entry.Subrecords.Items)
    if (sub->Code == "341") sub->Flag239 = true;
}

constexpr std::string_view kPolishReflexive = "<*R><*r><*‰><*ř>"_w;
constexpr std::string_view kPolishAspect = "<*t><*i>";

void FirstPassPolish(TTransSlownikSlowo& entry, const TTransSlownik& dictionary) {
  // These two markers go first so that the other reflexive markers survive. With one code, *ř at 1
  // and *r at 2, this call merges 1 into 2 and *r remains. The next call alone would merge the
  // later into the earlier and leave *ř, which SecondPassPolish does not accept as a target.
  MergeByMarker(entry, dictionary, "<*‰><*ř>"_w, false, false, kPolishReflexive);
  MergeByMarker(entry, dictionary, kPolishReflexive, false, false, kPolishReflexive);
  MergeByMarker(entry, dictionary, "<*C><*T>", false, false, "<*C><*T>");
  // *t and *i are merged in separate calls, so here each joins only its own kind; a *t block and
  // an *i block of the same code stay apart.
  MergeByMarker(entry, dictionary, "<*t>", false, false, "<*t>");
  MergeByMarker(entry, dictionary, "<*i>", false, false, "<*i>");
  // The two marker lists share nothing, so an *x or *y block may move into a *t or *i block on
  // either side of it, as long as the codes agree.
  MergeByMarker(entry, dictionary, "<*x><*y>", false, false, kPolishAspect);
  // This runs after the marker merges, so an unmarked sub-record takes in *t and *i blocks that
  // already hold the meanings merged into them.
  AbsorbLaterOfSameCode(entry, dictionary, [](const TTransSlownikPodrekord& l) { return MarkerIn(l, kPolishAspect); });
  // The required and target lists are the same, so whichever way the test on them falls, the first
  // earlier sub-record qualifies. An "X" or "DOD" block therefore goes into sub-record 0, and one
  // that stands at 0 itself stays.
  MergeCodeInto(entry, dictionary, "<X><DOD>", "", true, "");
}

constexpr std::string_view kGermanAspect = "<*h><*i><*t>";
constexpr std::string_view kGermanAspectAndForms = "<*h><*i><*t><*Ş><*µ2><*µ3>"_w;
constexpr std::string_view kGermanForms = "<*Ş><*µ2><*µ3>"_w;
constexpr std::string_view kGermanReflexive = "<*r><*ř>"_w;

void FirstPassGermanPolish(TTransSlownikSlowo& entry, const TTransSlownik& dictionary) {
  MergeByMarker(entry, dictionary, kGermanAspect, false, false, kGermanAspect);
  MergeByMarker(entry, dictionary, kGermanAspectAndForms, false, false, kGermanAspectAndForms);
  MergeByMarker(entry, dictionary, kGermanReflexive, false, false, kGermanReflexive);
  // AbsorbLaterOfSameCode compares the codes before it calls this test, so the 'r' found in one
  // code holds for both sub-records. Codes with 'r' take the reflexive markers, codes without it
  // take the form markers; *h, *i and *t are in neither list and are not absorbed here.
  AbsorbLaterOfSameCode(entry, dictionary, [](const TTransSlownikPodrekord& l) {
    const bool reflexiveCode = l.Code.find('r') != std::string::npos;
    return (MarkerIn(l, kGermanForms) && !reflexiveCode) || (MarkerIn(l, kGermanReflexive) && reflexiveCode);
  });
  // As in FirstPassPolish, the two equal lists make sub-record 0 the target.
  MergeCodeInto(entry, dictionary, "<X><Q><QQ><J><V>", "", true, "");
}

void FirstPassGermanEnglish(TTransSlownikSlowo& entry) {
  // Nothing is merged for this pair of languages. Inside "*d" sub-records, words that have no code
  // receive "*5", with the leading star that GetWordCodeNumber strips; codes already present are
  // left alone.
  for (auto& sub : entry.Subrecords.Items) {
    if (sub->Marker != "*d") continue;
    for (auto& meaning : sub->Meanings.Items)
      for (auto& code : meaning->Codes)
        if (code.empty()) code = "*5";
  }
}

void FirstPassItalian(TTransSlownikSlowo& entry, const TTransSlownik& dictionary) {
  for (int s = 0; s < entry.Subrecords.Count();) {
    if (Sub(entry, s).Code == "X") {
      // An "X" block further down is emptied into sub-record 0. The index stays, because the next
      // sub-record has moved to s.
      if (s > 0) {
        MergeInto(entry, 0, s, dictionary);
        continue;
      }
      // A leading "X" has nothing before it, so it goes into its successor, which then becomes
      // sub-record 0 and is examined in its turn. If "X" is the only sub-record, the index has to
      // move on or the loop would not end.
      if (entry.Subrecords.Count() > 1) {
        MergeInto(entry, 1, 0, dictionary);
        continue;
      }
      ++s;
      continue;
    }
    for (int k = s + 1; k < entry.Subrecords.Count();) {
      // Both references are taken afresh in each round, since a merge deletes the sub-record
      // behind b.
      const TTransSlownikPodrekord& a = Sub(entry, s);
      const TTransSlownikPodrekord& b = Sub(entry, k);
      const bool sixOrSeven = a.Code == "6" || a.Code == "7";
      const bool laterIn678 = CodeIn(b, "<6><7><8>");
      // The test is not symmetric: what counts is the code of the earlier block. With 6, 8, 7 the
      // first block takes both others and keeps the code 6.
      const bool merges = (a.Code == b.Code && a.Marker == b.Marker) ||
                          (a.Code.starts_with('1') && b.Code.starts_with('1')) ||
                          (a.Code.starts_with('2') && b.Code.starts_with('2')) ||
                          (a.Code.starts_with('8') && laterIn678) || (sixOrSeven && laterIn678);
      if (merges) {
        const std::string keep = sixOrSeven && laterIn678 ? a.Code : std::string();
        MergeInto(entry, s, k, dictionary, keep);
      } else {
        ++k;
      }
    }
    ++s;
  }
}

// The Hungarian codes that stand for two blocks, and the two codes.
constexpr std::string_view kHungarianSplits[][3] = {
    {"71", "7", "1"},    {"890", "8", "90"}, {"891", "8", "91"}, {"892", "8", "92"},
    {"908", "90", "8"},  {"918", "91", "8"}, {"928", "92", "8"}, {"951", "95", "1"},
};

// Inserts a copy of sub-record i after it with another code.
void InsertCopyAfter(TTransSlownikSlowo& entry, int i, const std::string& code, const TTransSlownik& dictionary) {
  // The code is set after Assign, which copies the code of the original too. Both sub-records end
  // up with the same meanings.
  const int at = entry.Subrecords.Insert(i + 1, "", dictionary, "");
  TTransSlownikPodrekord& copy = Sub(entry, at);
  copy.Assign(Sub(entry, i));
  copy.Code = code;
}

// An inserted copy lands at i + 1 and is therefore examined in the next round. A code 71,
// separator, 890 becomes 71 and 890, then 7, 1 and 890, and at index 2 finally 7, 1, 8 and 90. The
// loop ends because no code produced by the split table is itself a joined one.
void FirstPassHungarian(TTransSlownikSlowo& entry, const TTransSlownik& dictionary) {
  static constexpr CharSet kCut{134, 135};
  for (int i = 0; i < entry.Subrecords.Count(); ++i) {
    std::string& code = Sub(entry, i).Code;
    // The bytes 0x86 and 0x87 are 134 and 135, the same pair as in kCut. The text before the first
    // of them stays as the code here, and the rest goes to the copy without the separators.
    const auto cut = code.find_first_of("\x86\x87");
    if (cut != std::string::npos) {
      const std::string after = RemoveSetChars(std::string_view(code).substr(cut), kCut);
      code.erase(cut);
      InsertCopyAfter(entry, i, after, dictionary);
    }
    for (const auto& [joined, first, second] : kHungarianSplits) {
      if (Sub(entry, i).Code != joined) continue;
      Sub(entry, i).Code = first;
      InsertCopyAfter(entry, i, std::string(second), dictionary);
      break;
    }
  }
}

void SecondPassGerman(TTransSlownikSlowo& entry, const TTransSlownik& dictionary) {
  // Only neighbours are compared. After an append i stays, so a run such as *t, unmarked, unmarked
  // of one code collapses into its first block, whose marker decides each time. An unmarked block
  // followed by *t is not joined, because the earlier one must carry the marker.
  for (int i = 1; i < entry.Subrecords.Count();) {
    const TTransSlownikPodrekord& before = Sub(entry, i - 1);
    const TTransSlownikPodrekord& sub = Sub(entry, i);
    const bool bothAspect = MarkerIn(before, kGermanAspect) && MarkerIn(sub, kGermanAspect);
    const bool appends =
        sub.Code == before.Code &&
        ((MarkerIn(before, kGermanAspectAndForms) && (sub.Marker.empty() || MarkerIn(sub, kGermanAspectAndForms))) ||
         (MarkerIn(before, kGermanReflexive) && MarkerIn(sub, kGermanReflexive)) ||
         (MarkerIn(before, kGermanReflexive) && before.Code.find('r') != std::string::npos));
    if (!appends) {
      ++i;
      continue;
    }
    // The mark must be set before the append, while the last meaning is still the earlier block's
    // own; it then shows where the second block's meanings begin. The aspect test was taken above
    // because the append deletes the sub-record it reads.
    if (bothAspect) MarkLastMeaning(Sub(entry, i - 1));
    AppendInto(entry, i - 1, i, dictionary);
  }
}

void SecondPassPolish(TTransSlownikSlowo& entry, const TTransSlownik& dictionary) {
  for (int i = 0; i < entry.Subrecords.Count();) {
    const TTransSlownikPodrekord& sub = Sub(entry, i);
    if (!MarkerIn(sub, "<*R><*r><*‰><*ř><*x><*y>"_w)) {
      ++i;
      continue;
    }
    // The run of sub-records with i's code around i.
    int first = i, last = i;
    while (first > 0 && Sub(entry, first - 1).Code == sub.Code) --first;
    while (last + 1 < entry.Subrecords.Count() && Sub(entry, last + 1).Code == sub.Code) ++last;
    // *x and *y blocks go to the first block of the run. A reflexive block goes to the first other
    // reflexive one, or else to the last block of the run. With unmarked, *r, *t of one code, the
    // *r block at 1 is appended to the *t block at 2.
    int j = first;
    if (!MarkerIn(sub, "<*x><*y>")) {
      j = last;
      for (int m = first; m <= last; ++m) {
        if (m != i && MarkerIn(Sub(entry, m), kPolishReflexive)) {
          j = m;
          break;
        }
      }
    }
    // A block that would be its own target stays separate, for example a lone *r at the end of its
    // run. Blocks marked *‰ or *ř do not receive meanings either.
    if (j == i || Sub(entry, j).Code != sub.Code || MarkerIn(Sub(entry, j), "<*‰><*ř>"_w)) {
      ++i;
      continue;
    }
    MarkLastMeaning(Sub(entry, j));
    AppendInto(entry, j, i, dictionary);  // the next sub-record is now at i
  }
}

void SecondPassSpanish(TTransSlownikSlowo& entry, const TTransSlownik& dictionary) {
  static constexpr std::string_view kPresent = "<6><7><8><8V><%6><%7><%8><%8V>";
  // This replacement covers the whole entry and takes effect even when the pass returns just
  // below.
  for (auto& sub : entry.Subrecords.Items)
    if (sub->Code == "8V") sub->Code = "8";
  // Sub-record 0 is the only target of this pass, so if its code is not in the list nothing is
  // appended.
  if (entry.Subrecords.Count() == 0 || !CodeIn(Sub(entry, 0), kPresent)) return;
  for (int b = 1; b < entry.Subrecords.Count();) {
    if (!CodeIn(Sub(entry, b), kPresent)) {
      ++b;
      continue;
    }
    const TTransSlownikPodrekord& a = Sub(entry, 0);
    const TTransSlownikPodrekord& other = Sub(entry, b);
    // A 6 meeting a 7 turns the joint block into 8. With 6, 1, 7, 6 the 7 changes the first code
    // to 8, the last 6 is then appended without another change, and 8, 1 remain.
    const bool sixAndSeven = (CodeIn(a, "<6><%6>") && CodeIn(other, "<7><%7>")) ||
                             (CodeIn(a, "<7><%7>") && CodeIn(other, "<6><%6>"));
    if (sixAndSeven) Sub(entry, 0).Code = "8";
    AppendInto(entry, 0, b, dictionary);
  }
}

}  // namespace

// ---------------------------------------------------------------------------
// Word slots and meaning texts

std::string TTransSlownikZnaczenie::GetWord(int i) const { return SlotOf(Words, i); }

void TTransSlownikZnaczenie::SetWord(int i, std::string_view word) {
  if (InRange(i, 0, WordCount() - 1)) Words[static_cast<std::size_t>(i)] = word;
}

std::string TTransSlownikZnaczenie::GetWordCode(int i) const { return SlotOf(Codes, i); }

void TTransSlownikZnaczenie::SetWordCode(int i, std::string_view code) {
  // The range comes from the word count, so Codes must be at least as long as Words. InsertWord
  // keeps the lists in step by giving each of them an entry.
  if (InRange(i, 0, WordCount() - 1)) Codes[static_cast<std::size_t>(i)] = code;
}

// Only one leading star is removed: "*5" and "5" both give "5".
std::string TTransSlownikZnaczenie::GetWordCodeNumber(int i) const {
  std::string code = GetWordCode(i);
  if (!code.empty() && code.front() == '*') code.erase(0, 1);
  return code;
}

std::string TTransSlownikZnaczenie::GetWordWithCode(int i) const { return Trim(GetWord(i) + " " + GetWordCode(i)); }

std::string TTransSlownikZnaczenie::GetQualifierBefore(int i) const { return SlotOf(QualifiersBefore, i); }

std::string TTransSlownikZnaczenie::GetQualifierAfter(int i) const { return SlotOf(QualifiersAfter, i); }

void TTransSlownikZnaczenie::InsertWord(int i, std::string_view word, std::string_view code) {
  // An index equal to the word count is allowed and appends. The same position is used in all five
  // lists, so none may be shorter than the index.
  if (!InRange(i, 0, WordCount())) return;
  const auto at = static_cast<std::ptrdiff_t>(i);
  Words.insert(Words.begin() + at, std::string(word));
  Codes.insert(Codes.begin() + at, std::string(code));
  QualifiersBefore.insert(QualifiersBefore.begin() + at, std::string());
  QualifiersAfter.insert(QualifiersAfter.begin() + at, std::string());
  Notes.insert(Notes.begin() + at, std::string());
}

void TTransSlownikZnaczenie::DeleteWord(int i) {
  if (!InRange(i, 0, WordCount() - 1)) return;
  const auto at = static_cast<std::ptrdiff_t>(i);
  // Each list is checked against its own length, so one that is shorter than Words is left alone.
  for (auto* list : {&Words, &Codes, &QualifiersBefore, &QualifiersAfter, &Notes})
    if (at < static_cast<std::ptrdiff_t>(list->size())) list->erase(list->begin() + at);
}

std::string TTransSlownikZnaczenie::GetText() const {
  std::string s;
  for (int i = 0; i < WordCount(); ++i) s += GetWord(i) + " ";
  return Trim(s);
}

std::string TTransSlownikZnaczenie::GetTextWithCodes() const {
  std::string s;
  for (int i = 0; i < WordCount(); ++i) s += GetWordWithCode(i) + " ";
  return Trim(s);
}

// MergeDuplicateMeanings compares this text, so two meanings with the same words but different
// qualifiers do not count as duplicates.
std::string TTransSlownikZnaczenie::GetTextWithQualifiers() const {
  std::string s;
  for (int i = 0; i < WordCount(); ++i)
    s += Trim(Trim(GetQualifierBefore(i) + " " + GetWord(i)) + " " + GetQualifierAfter(i)) + " ";
  return Trim(s);
}

// Only the right end is trimmed, so a result that is not empty starts with a space: the qualifiers
// "a" before and "b" after a word give " a b". Words without qualifiers add nothing.
std::string TTransSlownikZnaczenie::GetQualifiersText() const {
  std::string s;
  for (int i = 0; i < WordCount(); ++i)
    s = TrimRight(s) + " " + TrimLeft(GetQualifierBefore(i) + " ") + GetQualifierAfter(i) + " ";
  return TrimRight(s);
}

// The first forced meaning wins, then the first preferred one, then the first of all; an empty
// list gives -1. After that the choice may move by one place only: if meaning 1 is preferred and 2
// is an alternative, takeAlternative yields 2.
int TTransSlownikZnaczenia::IndexOfPreferred(bool takeAlternative, bool takeAltFlag) const {
  if (Count() == 0) return -1;
  int p = -1;
  for (int i = 0; i < Count() && p < 0; ++i)
    if (Items[static_cast<std::size_t>(i)]->Forced) p = i;
  for (int i = 0; i < Count() && p < 0; ++i)
    if (Items[static_cast<std::size_t>(i)]->Preferred) p = i;
  if (p < 0) p = 0;
  if (p + 1 < Count()) {
    const TTransSlownikZnaczenie& next = *Items[static_cast<std::size_t>(p + 1)];
    if ((takeAlternative && next.Alternative) || (takeAltFlag && next.AltFlag)) return p + 1;
  }
  return p;
}

// ---------------------------------------------------------------------------
// Duplicate meanings and missing codes

void MergeDuplicateMeanings(TTransSlownikPodrekord& subrecord, const TTransSlownik& dictionary) {
  TTransSlownikZnaczenia& meanings = subrecord.Meanings;
  const bool englishVerb =
      dictionary.SecondLanguage == kLangEnglish &&
      WordClassOfEntryCode(subrecord.Code, dictionary.Language, false, false, {}) == 1;
  // For verbs with English meanings a leading "to " makes no difference, in either direction: "go"
  // and "to go" are duplicates.
  auto duplicates = [&](const std::string& a, const std::string& b) {
    return a == b || (englishVerb && ("to " + a == b || "to " + b == a));
  };
  for (int i = 0; i < meanings.Count(); ++i) {
    // The meaning met first survives with its own text, so "go" followed by "to go" leaves "go".
    // It takes over the domains and the preference of the deleted ones; their other fields are
    // lost.
    TTransSlownikZnaczenie& kept = *meanings.Items[static_cast<std::size_t>(i)];
    const std::string text = kept.GetTextWithQualifiers();
    for (int j = 0; j < meanings.Count();) {
      TTransSlownikZnaczenie& other = *meanings.Items[static_cast<std::size_t>(j)];
      if (j == i || !duplicates(text, other.GetTextWithQualifiers())) {
        ++j;
        continue;
      }
      kept.Domains = kept.Domains | other.Domains;
      kept.Preferred = kept.Preferred || other.Preferred;
      meanings.Delete(j);
      if (j < i) --i;
    }
  }
}

void TTransSlownikSlowo::AddMissingCodes(int language, bool flag) {
  for (auto& sub : Subrecords.Items) {
    for (auto& meaning : sub->Meanings.Items) {
      // Only meanings of a single word without a code are filled in. When the guess comes back
      // empty, the slot stays empty rather than receiving a bare star.
      if (meaning->WordCount() != 1 || !meaning->GetWordCode(0).empty()) continue;
      const std::string code = GuessPolishCodeForRussianEntry(language, flag, meaning->GetWord(0), sub->Code, Features);
      if (!code.empty()) meaning->SetWordCode(0, "*" + code);
    }
  }
}

// ---------------------------------------------------------------------------
// Merge primitives

bool MergeInto(TTransSlownikSlowo& entry, int target, int source, const TTransSlownik& dictionary,
               std::string_view newCode) {
  const int count = entry.Subrecords.Count();
  // Invalid or equal indexes leave the entry unchanged and return false.
  if (!InRange(target, 0, count - 1) || !InRange(source, 0, count - 1) || target == source) return false;
  TTransSlownikPodrekord& into = Sub(entry, target);
  AppendMeanings(into, Sub(entry, source), dictionary);
  // The new code must be in place before the duplicates are merged, because MergeDuplicateMeanings
  // reads it to decide whether the verb rule applies.
  if (!newCode.empty()) into.Code = newCode;
  MergeDuplicateMeanings(into, dictionary);
  // The delete comes last, since the meanings are copied from the source. If the source stood
  // before the target, the target's index is now one lower.
  entry.Subrecords.Delete(source);
  return true;
}

void MergeCodeInto(TTransSlownikSlowo& entry, const TTransSlownik& dictionary, std::string_view codes,
                   std::string_view requiredCodes, bool stopAtOther, std::string_view targets) {
  // The search starts at 1 because a target must stand earlier, so the first sub-record is not
  // moved. After a merge b stays, as the next sub-record has moved into its place.
  for (int b = 1; b < entry.Subrecords.Count();) {
    if (!CodeIn(Sub(entry, b), codes)) {
      ++b;
      continue;
    }
    int target = -1;
    for (int i = 0; i < b && target < 0; ++i) {
      const TTransSlownikPodrekord& earlier = Sub(entry, i);
      // The earliest match in the entry wins, whatever the order of the codes in the list. With
      // stopAtOther a code outside requiredCodes is enough; if nothing fits, the sub-record stays
      // where it is.
      if (CodeIn(earlier, targets) || (stopAtOther && !CodeIn(earlier, requiredCodes))) target = i;
    }
    if (target < 0) {
      ++b;
      continue;
    }
    MergeInto(entry, target, b, dictionary);
  }
}

void MergeByMarker(TTransSlownikSlowo& entry, const TTransSlownik& dictionary, std::string_view markers,
                   bool markLast, bool anyMarker, std::string_view targetMarkers) {
  for (int c = 1; c < entry.Subrecords.Count();) {
    const TTransSlownikPodrekord& sub = Sub(entry, c);
    if (!MarkerIn(sub, markers)) {
      ++c;
      continue;
    }
    int target = -1;
    for (int i = 0; i < entry.Subrecords.Count() && target < 0; ++i) {
      const TTransSlownikPodrekord& other = Sub(entry, i);
      if (i == c || other.Code != sub.Code || !(anyMarker || MarkerIn(other, targetMarkers))) continue;
      // A later block is a target only if its own marker is not in the list of markers being
      // moved. Of two blocks that could both move, the later one thus goes into the earlier when
      // its turn comes.
      if (i < c || !MarkerIn(other, markers)) target = i;
    }
    if (target < 0) {
      ++c;
      continue;
    }
    if (markLast) MarkLastMeaning(Sub(entry, target));
    // c is deleted: the next sub-record to examine is the one now at c.
    MergeInto(entry, target, c, dictionary);
  }
}

// ---------------------------------------------------------------------------
// The passes of the main-dictionary parse

void FirstMergingPass(TTransSlownikSlowo& entry, const TTransSlownik& dictionary) {
  const int language = dictionary.Language;
  if (language == kLangPolish || language == kLangGerman) {
    // The codes are filled in from left to right, so a code carries over several marked blocks: 6,
    // then *t and *i without codes, gives 6 three times. The marker merges compare codes and
    // depend on this. A block with neither code nor marker stays empty.
    for (int i = 1; i < entry.Subrecords.Count(); ++i) {
      TTransSlownikPodrekord& sub = Sub(entry, i);
      if (sub.Code.empty() && !sub.Marker.empty()) sub.Code = Sub(entry, i - 1).Code;
    }
  }
  switch (language) {
    case kLangEnglish: FirstPassEnglish(entry, dictionary); break;
    case kLangPolish: FirstPassPolish(entry, dictionary); break;
    case kLangGerman:
      // The first German pass depends on the second language, while SecondPassGerman below runs
      // for German whatever the other language is.
      if (dictionary.SecondLanguage == kLangPolish) FirstPassGermanPolish(entry, dictionary);
      if (dictionary.SecondLanguage == kLangEnglish) FirstPassGermanEnglish(entry);
      break;
    // Either code may be the target and the earlier one is kept, so 7 followed by 6 leaves a
    // single 7.
    case kLangFrench: MergeCodeInto(entry, dictionary, "<6><7>", "", false, "<6><7>"); break;
    case kLangItalian: FirstPassItalian(entry, dictionary); break;
    case kLangHungarian: FirstPassHungarian(entry, dictionary); break;
    default: break;
  }
  switch (language) {
    case kLangGerman: SecondPassGerman(entry, dictionary); break;
    case kLangPolish: SecondPassPolish(entry, dictionary); break;
    case kLangSpanish: SecondPassSpanish(entry, dictionary); break;
    default: break;
  }
}

void SpellingPass(TTransSlownikSlowo& entry, const TTransSlownik& dictionary) {
  if (dictionary.SecondLanguage != kLangGerman) return;
  for (auto& sub : entry.Subrecords.Items) {
    TTransSlownikZnaczenia& meanings = sub->Meanings;
    // The new spellings are collected as pointers beforehand, because the moves below change
    // positions in the list and an index would go stale.
    std::vector<TTransSlownikZnaczenie*> newSpellings;
    for (auto& meaning : meanings.Items)
      if (meaning->NewSpelling) newSpellings.push_back(meaning.get());
    for (TTransSlownikZnaczenie* j : newSpellings) {
      const std::string text = j->GetText();
      for (int k = 0; k < meanings.Count(); ++k) {
        TTransSlownikZnaczenie& old = *meanings.Items[static_cast<std::size_t>(k)];
        // The byte 0xDF is the German sharp s in the engine's single-byte text, so an old spelling
        // that ends in it, like "da" plus that byte, matches the new "dass". An old spelling is
        // paired once, and each new one takes the first match.
        if (&old == j || !old.OldSpelling || old.OldPaired || ReplaceAll(old.GetText(), "\xDF", "ss") != text) continue;
        j->NewPaired = true;
        old.OldPaired = true;
        // The position of j is looked up by identity, as earlier moves may have changed it.
        int at = 0;
        while (meanings.Items[static_cast<std::size_t>(at)].get() != j) ++at;
        meanings.Move(k, at + 1);
        break;
      }
    }
  }
}

// ---------------------------------------------------------------------------
// Viewer merge, group filter and removals

void TTransSlownikSlowo::MergeSubrecords(const TTransSlownik& dictionary) {
  if (dictionary.Kind != 0) return;
  if (dictionary.Language == kLangEnglish) {
    MergeEnglish341(*this, dictionary);
  } else if (dictionary.Language == kLangPolish &&
             (dictionary.SecondLanguage == kLangEnglish || dictionary.SecondLanguage == kLangGerman)) {
    // Unlike the parse, which keeps *t and *i apart, this merges them with each other when the
    // codes agree.
    MergeByMarker(*this, dictionary, kPolishAspect, false, false, kPolishAspect);
  }
}

void TTransSlownikSlowo::KeepSubrecordGroup(std::string_view label) {
  if (label.empty()) return;
  bool carried = false;
  // Without this check a label that no sub-record carries would empty the entry.
  for (const auto& sub : Subrecords.Items) carried = carried || sub->Label == label;
  if (!carried) return;
  for (int i = 0; i < Subrecords.Count();) {
    const bool keep = Subrecords.Items[static_cast<std::size_t>(i)]->Label == label;
    if (keep) {
      ++i;
    } else {
      Subrecords.Delete(i);
      Filtered = true;
    }
    // Unlabelled sub-records belong to the labelled one before them and share its fate. For the
    // labels a, none, b, none and the wanted label b, the first two are deleted and the last two
    // stay.
    while (i < Subrecords.Count() && Subrecords.Items[static_cast<std::size_t>(i)]->Label.empty()) {
      if (keep) {
        ++i;
      } else {
        Subrecords.Delete(i);
      }
    }
  }
}

void TTransSlownikSlowo::RemoveMarkedMeanings() {
  // The inner loop runs backwards so that a delete does not shift meanings still to be tested. A
  // sub-record that loses all its meanings stays in the entry.
  for (auto& sub : Subrecords.Items)
    for (int m = sub->Meanings.Count() - 1; m >= 0; --m)
      if (sub->Meanings.Items[static_cast<std::size_t>(m)]->Marked) sub->Meanings.Delete(m);
}

void TTransSlownikSlowo::RemoveSlashMeanings() {
  for (auto& sub : Subrecords.Items)
    for (int m = sub->Meanings.Count() - 1; m >= 0; --m)
      if (sub->Meanings.Items[static_cast<std::size_t>(m)]->Slashed) sub->Meanings.Delete(m);
}

void TTransSlownikSlowo::RemoveSubrecordsOfCodes(int option) {
  // Options other than 0 and 1 remove nothing.
  if (option == 0) RemoveSubrecordsWithCodes("<781><782><783><784><785><786>");
  if (option == 1) RemoveSubrecordsWithCodes("<=><Ą><91><92><93><94><95><96><391><392><395>"_w);
}

void TTransSlownikSlowo::RemoveSubrecordsWithCodes(std::string_view codeList) {
  // Running from the end keeps the indexes still to be visited valid after each delete.
  for (int s = Subrecords.Count() - 1; s >= 0; --s)
    if (CodeIn(*Subrecords.Items[static_cast<std::size_t>(s)], codeList)) Subrecords.Delete(s);
}

}  // namespace vrk
