/*
 * Splits a text into paragraphs, phrases and words and tallies them in two lists, one of found
 * entries and one of words that no look-up knew. Scan cuts out the paragraphs, and ScanParagraph
 * picks candidates and hands them to Count. A true result means the candidate is dealt with; false
 * lets the scanner split the word or file it as not found. Dictionary hits go through AddFound, or
 * in Codes mode enter the list as grammar code numbers. Repeated scans add to the same lists.
 * Finish belongs after the last scan and before Report, which takes the lists in their current
 * order.
 */
#include "frequency_analysis.h"

#include <algorithm>
#include <cmath>
#include <numeric>

#include "engine/dictionaries/cross_reference_dictionary.h"
#include "engine/dictionaries/dictionary_entry.h"
#include "engine/dictionaries/dictionary_sets.h"
#include "engine/dictionaries/main_format_dictionary.h"
#include "engine/dictionaries/search_options.h"
#include "engine/foundations/case_mapping.h"
#include "engine/foundations/character_tests.h"
#include "engine/foundations/grammar_codes.h"
#include "engine/foundations/language_table.h"
#include "phrase_lookup.h"

namespace vrk {

namespace {

constexpr char kRightQuote = '\x92';  // read as an apostrophe
constexpr char kLabelMark = '\xF7';   // a reference's headword is cut here

bool IsSentenceMark(char c) { return c == '!' || c == '.' || c == ':' || c == '?'; }
bool IsDoubleDash(std::string_view s, std::size_t i) { return i + 1 < s.size() && s[i] == '-' && s[i + 1] == '-'; }

// Drops the hyphen left at the end of a word, so that "pre-" in "pre- and post-war" counts as
// "pre".
std::string WithoutFinalHyphen(std::string_view word) {
  if (word.ends_with('-')) word.remove_suffix(1);
  return std::string(word);
}

}  // namespace

// Assumes a steady pace: 10 s run at position 25 of 100 give a total of 40 s, so 30 s remain. At
// position 0 there is nothing to divide by, and the same run gives 1000 - 10 = 990 s.
std::int64_t RemainingSeconds(std::int64_t elapsed, std::int64_t position, std::int64_t maximum) {
  std::int64_t total = 0;
  if (position != 0) {
    // The product is formed in double, so large inputs cannot overflow a 64-bit integer before the
    // division.
    total = std::llround(static_cast<double>(elapsed) * static_cast<double>(maximum) / static_cast<double>(position));
  } else if (__builtin_mul_overflow(elapsed, maximum, &total)) {
    return 0;
  }
  return std::max<std::int64_t>(0, total - elapsed);
}

// --- CountList ---------------------------------------------------------------

int FrequencyAnalysis::CountList::Find(std::string_view entry) const {
  const auto it = index_.find(LowerCase1250(entry));
  return it == index_.end() ? -1 : it->second;
}

void FrequencyAnalysis::CountList::Add(std::string_view entry) {
  if (const int i = Find(entry); i >= 0) {
    Increment(i);
    return;
  }
  // The size before the append is the position the new entry gets; appending first would make the
  // index point one too far. Entries and Counts must grow together, since one position serves
  // both.
  index_.emplace(LowerCase1250(entry), static_cast<int>(Entries.size()));
  Entries.emplace_back(entry);
  Counts.push_back(1);
}

void FrequencyAnalysis::CountList::MergeCaseVariants() {
  for (std::size_t i = 0; i < Entries.size(); ++i) {
    if (Entries[i].empty() || LowerCase1250(Entries[i]) == Entries[i]) continue;
    const int first = Find(Entries[i]);
    if (first < 0 || static_cast<std::size_t>(first) >= i) continue;
    Counts[static_cast<std::size_t>(first)] += Counts[i];
    // Blanked, not erased, so that the positions held in index_ stay right until Sort rebuilds
    // them.
    Entries[i].clear();
    Counts[i] = 0;
  }
}

void FrequencyAnalysis::CountList::Sort() {
  std::vector<std::size_t> order(Entries.size());
  std::iota(order.begin(), order.end(), 0);
  // Positions are sorted instead of entries, so that both arrays can be rearranged alike. The
  // stable sort keeps equal counts in their earlier order: counts 2, 5, 2 give the order 1, 0, 2.
  std::stable_sort(order.begin(), order.end(), [this](std::size_t a, std::size_t b) { return Counts[a] > Counts[b]; });
  std::vector<std::string> entries;
  std::vector<std::int64_t> counts;
  for (std::size_t i : order) {
    entries.push_back(std::move(Entries[i]));
    counts.push_back(Counts[i]);
  }
  Entries = std::move(entries);
  Counts = std::move(counts);
  // The old positions are void after the reordering, and Find would return wrong entries without
  // this rebuild. Blank entries stay out of the index.
  index_.clear();
  for (std::size_t i = 0; i < Entries.size(); ++i)
    if (!Entries[i].empty()) index_.emplace(LowerCase1250(Entries[i]), static_cast<int>(i));
}

void FrequencyAnalysis::CountList::Clear() {
  Entries.clear();
  Counts.clear();
  index_.clear();
}

// --- FrequencyAnalysis -------------------------------------------------------

FrequencyAnalysis::FrequencyAnalysis(TPodZestawSlownikow* subset, int language, FrequencyOptions options)
    : subset_(subset), language_(language), options_(options) {}

void FrequencyAnalysis::Scan(std::string_view text, const std::function<bool()>& stop,
                             const std::function<void(std::size_t, std::size_t)>& progress) {
  std::size_t start = 0;
  while (start < text.size()) {
    if (progress) progress(start, text.size());
    std::size_t end = text.find_first_of("\r\n", start);
    if (end == std::string_view::npos) end = text.size();
    std::string paragraph(text.substr(start, end - start));
    // ScanParagraph tests only for the plain apostrophe. The change is made in a copy because the
    // text is a read-only view.
    std::replace(paragraph.begin(), paragraph.end(), kRightQuote, '\'');
    ScanParagraph(paragraph);
    start = end;
    // CR LF is skipped as one break, a lone CR or LF as one character. An empty line gives an
    // empty paragraph, which adds nothing.
    if (start < text.size()) start += text.compare(start, 2, "\r\n") == 0 ? 2 : 1;
    if (stop && stop()) break;
  }
  // Also reached after a stop, so the progress ends at the full length either way.
  if (progress) progress(text.size(), text.size());
}

void FrequencyAnalysis::ScanParagraph(std::string_view p) {
  const std::size_t n = p.size();
  const bool names = options_.Kind == FrequencyKind::NamesOnly;
  const auto wordChar = [&](std::size_t i) { return IsLetterOrDigit(p[i], language_); };
  // True until the first word of a sentence has been handled. It tells the look-ups and the
  // NamesOnly filter that a capital may be due to the word's place alone.
  bool sentenceStart = true;
  std::size_t pos = 0;
  while (pos < n) {
    // To the start of a word.
    while (pos < n) {
      const char c = p[pos];
      if (wordChar(pos)) {
        // NamesOnly skips a word with a small first letter as a whole, hyphens and apostrophes
        // included. Otherwise the second half of "non-English" would be read as a word of its own.
        if (names && !IsUpperLetterOf(c, language_) && !IsDigitChar(c)) {
          while (pos < n && (wordChar(pos) || p[pos] == '\'' || (p[pos] == '-' && !IsDoubleDash(p, pos)))) ++pos;
          sentenceStart = false;
          continue;
        }
        break;
      }
      // An apostrophe or a single hyphen can open a word, which lets a form such as "-t" reach
      // Count. A double hyphen is punctuation and is stepped over.
      if (c == '\'' || c == '-') {
        if (IsDoubleDash(p, pos)) {
          pos += 2;
          continue;
        }
        break;
      }
      if (IsSentenceMark(c)) sentenceStart = true;
      ++pos;
    }
    if (pos >= n) break;

    // A phrase of the dictionaries from here.
    if (options_.Phrases && subset_ != nullptr && wordChar(pos)) {
      const int length = MatchLongestPhrase(subset_->References.get(), subset_->Main.get(), subset_->User.get(),
                                            p.substr(pos), sentenceStart ? 1 : 0);
      // The phrase is consumed only if Count accepts it; otherwise the same place is read again as
      // a single word.
      if (length > 0 && Count(p.substr(pos, static_cast<std::size_t>(length)), sentenceStart)) {
        sentenceStart = false;
        pos += static_cast<std::size_t>(length);
        continue;
      }
    }

    // The word: letters, digits, apostrophes and hyphens, before any "--".
    const std::size_t start = pos;
    std::size_t split = std::string_view::npos;  // the apostrophe (or dot) a failed word is split at
    bool hasLetter = false;
    while (pos < n && !IsDoubleDash(p, pos)) {
      const char c = p[pos];
      if (wordChar(pos)) {
        hasLetter = hasLetter || IsLetterOf(c, language_);
      } else if (c == '\'') {
        // Only the first apostrophe is kept. After a split the rest of the word is scanned again,
        // and later apostrophes get their turn then.
        if (split == std::string_view::npos && !options_.KeepApostrophe) split = pos - start;
      } else if (c != '-') {
        break;
      }
      ++pos;
    }
    // Fast takes the word before the dot and apostrophe handling below, so notFound_ gets nothing
    // in this mode.
    if (options_.Kind == FrequencyKind::Fast && hasLetter) {
      AddFound(WithoutFinalHyphen(p.substr(start, pos - start)), WithoutFinalHyphen(p.substr(start, pos - start)),
               sentenceStart);
      sentenceStart = false;
      continue;
    }
    if (pos < n && p[pos] == '.') {
      if (pos == start) {
        sentenceStart = true;
        ++pos;
        continue;
      }
      // The dot is taken along on trial, so that an abbreviation such as "etc." can be found with
      // it. If that fails, pos goes back to the split, here the dot, and the skipping loop then
      // reads it as a sentence end. An earlier apostrophe keeps its place as the split.
      if (split == std::string_view::npos) split = pos - start;
      ++pos;
    }
    // A run without letters, such as "1999", is not counted, but it still clears sentenceStart.
    if (hasLetter) {
      const std::string word = WithoutFinalHyphen(p.substr(start, pos - start));
      if (!Count(word, sentenceStart)) {
        if (split == std::string_view::npos) {
          notFound_.Add(word);
        } else if (split > 0) {
          // With "l'amour" the split is 1: first "l'" is tried, and if it counts, scanning resumes
          // at "amour". Otherwise "l" is counted or filed as not found, and scanning resumes at
          // the apostrophe with "'amour".
          const std::string withMark = word.substr(0, split + 1);
          const std::string before = word.substr(0, split);
          if (Count(withMark, sentenceStart)) {
            pos = start + withMark.size();
          } else {
            if (!Count(before, sentenceStart)) notFound_.Add(before);
            pos = start + before.size();
          }
        } else {
          // The apostrophe stands in front, as in "'amour": step over it and read "amour" next.
          // Moving by one character keeps the loop from trying the same word forever.
          pos = start + 1;
        }
      }
    }
    sentenceStart = false;
  }
}

bool FrequencyAnalysis::Count(std::string_view form, bool sentenceStart) {
  const FrequencyKind kind = options_.Kind;
  // The three spellings share the entry "-t-". Codes mode accepts them without counting anything.
  if (form == "-t" || form == "t-" || form == "-t-") {
    if (kind != FrequencyKind::Codes) AddFound(form, "-t-", sentenceStart);
    return true;
  }
  // In Codes mode found_ holds code numbers, not words, so the shortcuts below cannot serve it and
  // a repeated word is looked up again.
  if (kind == FrequencyKind::Codes) return CountCodes(form);
  // A word already known to be missing is counted without another search. The result is true
  // although the word is unknown, because its count is up to date and the caller must not split or
  // add it.
  if (const int i = notFound_.Find(form); i >= 0) {
    notFound_.Increment(i);
    return true;
  }
  // Filled by AddFound in Standard mode only. Once "went" is stored under "go", the next "went"
  // raises "go" without touching the dictionaries.
  if (const auto lemma = lemmas_.find(LowerCase1250(form)); lemma != lemmas_.end()) {
    if (const int i = found_.Find(lemma->second); i >= 0) {
      found_.Increment(i);
      return true;
    }
  }
  if (const int i = found_.Find(form); i >= 0) {
    found_.Increment(i);
    return true;
  }
  if (kind == FrequencyKind::Fast) {
    AddFound(form, form, sentenceStart);
    return false;
  }
  if (subset_ == nullptr) return false;
  int index = 0;
  if (TTransSlownikOdwolan* references = subset_->References.get();
      references != nullptr && references->FindReferences(form, index) && references->FoundReferences.Count() > 0) {
    const std::string& headword = references->FoundReferences.GetItem(0)->Headword;
    // The cut headword is a temporary that lives until the call returns; AddFound copies what it
    // keeps. Without a mark, find gives npos and the whole headword is taken.
    AddFound(form, kind == FrequencyKind::AllForms ? form : headword.substr(0, headword.find(kLabelMark)),
             sentenceStart);
    return true;
  }
  // A capital at a sentence start may stand for a small letter, as in the
  // phrase look-up.
  if (TTransSlownikGlowny* main = subset_->Main.get(); main != nullptr) {
    TZnajdzOpcje options;
    InitFindOptions(form, sentenceStart ? 1 : 0, options);
    if (main->Find(options)) {
      AddFound(form, form, sentenceStart);
      return true;
    }
  }
  // Reached when neither the references nor the main dictionary know the form. Outside AllForms
  // the word then counts for the base form of the analysis.
  if ((language_ == kLangPolish || language_ == kLangEnglish || language_ == kLangHungarian) &&
      subset_->References != nullptr) {
    TZnajdzOpcje options;
    InitFindOptionsEx(form, 0, 0, 0, 0, 1, 1, options);
    if (subset_->References->AnalyzeUnknownWord(options)) {
      AddFound(form, kind == FrequencyKind::AllForms ? std::string(form) : options.BaseForm, sentenceStart);
      return true;
    }
  }
  return false;
}

bool FrequencyAnalysis::CountCodes(std::string_view form) {
  if (subset_ == nullptr) return false;
  TTransSlownikOdwolan* references = subset_->References.get();
  const auto countReferences = [this, references] {
    // Adds one count per reference, so a single word with three references raises the counts by
    // three in total, even on one code if they agree.
    for (const auto& r : references->FoundReferences.Items) found_.Add(std::to_string(r->FormCode));
  };
  int index = 0;
  if (references != nullptr && references->FindReferences(form, index) && references->FoundReferences.Count() > 0) {
    countReferences();
    return true;
  }
  if (TTransSlownikGlowny* main = subset_->Main.get(); main != nullptr) {
    TZnajdzOpcje options;
    InitFindOptions(form, 0, options);
    if (main->Find(options)) {
      const TTransSlownikSlowo& entry = main->GetEntry(options.Index);
      for (int s = 0; s < entry.Subrecords.Count(); ++s) {
        const TTransSlownikPodrekord& subrecord = *entry.Subrecords.GetItem(s);
        if (subrecord.Code.empty()) continue;
        const int code = EntryCodeToGrammarCode(subrecord.Code, static_cast<std::uint8_t>(language_), false, false,
                                                options.Query);
        if (code > 0) found_.Add(std::to_string(code));
      }
      // The word is known even if no subrecord gave a code above 0, so it stays out of notFound_.
      return true;
    }
  }
  if ((language_ == kLangPolish || language_ == kLangEnglish || language_ == kLangHungarian) && references != nullptr) {
    TZnajdzOpcje options;
    InitFindOptionsEx(form, 0, 0, 0, 0, 1, 1, options);
    if (references->AnalyzeUnknownWord(options)) {
      // The analysis leaves its results in the same FoundReferences list as the search above, so
      // one lambda reads both.
      countReferences();
      return true;
    }
  }
  return false;
}

void FrequencyAnalysis::AddFound(std::string_view form, std::string_view lemma, bool sentenceStart) {
  if (options_.Kind == FrequencyKind::Standard) lemmas_[LowerCase1250(form)] = std::string(lemma);
  if (const int i = found_.Find(lemma); i >= 0) {
    found_.Increment(i);
    return;
  }
  // Filters new entries only; one already listed was counted above. A capital lemma is accepted
  // anywhere. With a small lemma, a capital form is accepted inside a sentence but dropped at its
  // start, where the capital proves nothing.
  if (options_.Kind == FrequencyKind::NamesOnly) {
    const bool capitalLemma = !lemma.empty() && IsUpperLetterOf(lemma.front(), language_);
    const bool capitalForm = !form.empty() && IsUpperLetterOf(form.front(), language_);
    if (!capitalLemma && !(capitalForm && !sentenceStart)) return;
  }
  found_.Add(lemma);
}

void FrequencyAnalysis::Finish() {
  // Merging changes the counts that Sort orders by, so it has to come first.
  if (options_.Kind == FrequencyKind::Fast && options_.MergeCase) found_.MergeCaseVariants();
  found_.Sort();
  if (options_.Kind != FrequencyKind::Fast) notFound_.Sort();
}

FrequencyReport FrequencyAnalysis::Report() const {
  FrequencyReport report;
  const auto line = [](const std::string& entry, std::int64_t count) { return entry + " - " + std::to_string(count); };
  for (std::size_t i = 0; i < found_.Entries.size(); ++i) {
    const std::string& entry = found_.Entries[i];
    if (entry.empty()) continue;
    // A space inside the entry marks it as a phrase; with PhrasesApart off, phrases stay among the
    // found words.
    const bool phrase = options_.PhrasesApart && entry.find(' ') != std::string::npos;
    (phrase ? report.Phrases : report.Found).push_back(line(entry, found_.Counts[i]));
  }
  for (std::size_t i = 0; i < notFound_.Entries.size(); ++i)
    if (!notFound_.Entries[i].empty()) report.NotFound.push_back(line(notFound_.Entries[i], notFound_.Counts[i]));
  return report;
}

}  // namespace vrk
