/*
 * Collects the summary lines of a word in a fixed order: the user dictionary, the main dictionary,
 * then the base headwords that the cross-references give for an inflected form. Only when neither
 * an entry nor a reference turns up does it go on to the relaxed case and, for some source
 * languages, to word formation. Repeated lines are dropped at the end. The dictionaries come from
 * the shared settings and dictionary sets, so the pair has to be loaded before its subset is
 * fetched.
 */
#include "translation_summary.h"

#include <algorithm>
#include <vector>

#include "engine/dictionaries/cross_reference_dictionary.h"
#include "engine/dictionaries/dictionary_entry.h"
#include "engine/dictionaries/dictionary_sets.h"
#include "engine/dictionaries/main_format_dictionary.h"
#include "engine/foundations/code_pages.h"
#include "engine/foundations/settings_object.h"
#include "engine/foundations/string_toolkit.h"
#include "engine/inflection/phrase_inflection.h"
#include "viewer_model.h"

namespace vrk {

namespace {

constexpr char kLineSeparator = '\r';
constexpr int kFurtherMeanings = 2;

// The text of one sub-record for the summary.
std::string SubrecordSummary(const TTransSlownikPodrekord& subrecord) {
  std::string text;
  const auto add = [&](const std::string& part) {
    // Skipping empty parts keeps stray ", " separators out of the text.
    if (part.empty()) return;
    if (!text.empty()) text += ", ";
    text += part;
  };
  for (const auto& m : subrecord.Meanings.Items)
    if (m->Preferred) add(m->GetText());
  // Preferred meanings are taken without a limit, and the rest is used only if they gave no text.
  // The count check also protects front() below from an empty list.
  if (!text.empty() || subrecord.Meanings.Count() == 0) return text;
  add(subrecord.Meanings.Items.front()->GetText());
  int further = 0;
  // Skipped meanings don't use up the limit: with a, b (alternative), c, d, e the result is "a, c,
  // d".
  for (std::size_t i = 1; i < subrecord.Meanings.Items.size() && further < kFurtherMeanings; ++i) {
    const TTransSlownikZnaczenie& m = *subrecord.Meanings.Items[i];
    if (m.Alternative || m.AltFlag) continue;
    add(m.GetTextWithQualifiers());
    ++further;
  }
  return text;
}

// The summary's look-up options: the case passes on only in the relaxed mode.
TZnajdzOpcje SummaryOptions(std::string_view word, int caseMode) {
  const std::uint8_t relaxed = caseMode == kSummaryRelaxedCase ? 1 : 0;
  TZnajdzOpcje options;
  InitFindOptions(word, relaxed, options);
  options.LowerFirst = relaxed;
  options.LowerAll = relaxed;
  return options;
}

}  // namespace

std::string EntrySummary(const TTransSlownikSlowo& entry, int language) {
  TTransSlownikSlowo work;
  // The removals below change the entry, so they work on a copy.
  work.Assign(entry);
  work.RemoveSubrecordsOfCodes(language);
  work.RemoveMarkedMeanings();
  work.RemoveSlashMeanings();
  std::string parts;
  for (const auto& subrecord : work.Subrecords.Items) {
    const std::string part = SubrecordSummary(*subrecord);
    if (part.empty()) continue;
    if (!parts.empty()) parts += "; ";
    parts += part;
  }
  // The prefix is added even when no sub-record has text left, so the result is never empty.
  return "(od: " + work.Headword + ") " + parts;
}

void GetTranslationSummary(std::string_view word, int source, std::string& text, int caseMode, int target) {
  // The text is cleared before the word is read, so word must not be a view into text.
  text.clear();
  Settings().LoadDictionaries(source, target, true, false);
  TPodZestawSlownikow* subset = DictionarySets().GetSubset(source, target, kSubsetKeyInnerViewer);
  if (subset == nullptr) return;
  TTransSlownikGlowny* main = subset->Main.get();
  TTransSlownikOdwolan* references = subset->References.get();
  std::vector<std::string> lines;

  for (TTransSlownikGlowny* dictionary : {subset->User.get(), main}) {
    // Find leaves its hit in options.Index, so each dictionary gets fresh options.
    TZnajdzOpcje options = SummaryOptions(word, caseMode);
    if (dictionary != nullptr && dictionary->Find(options))
      lines.push_back(EntrySummary(dictionary->GetEntry(options.Index), source));
  }

  // The base headwords of an inflected form: the translation inflected into
  // the form, or else the base's summary.
  const auto addReferences = [&](const TOdwolania& found, const TZnajdzOpcje& options) {
    TOdwolania refs;
    refs.Assign(found);
    refs.RemoveKinds(CharSet{0});
    for (const auto& r : refs.Items) {
      std::string lemma;
      std::string group;
      SplitAtFirst(r->Headword, "\xF7", lemma, false, false, group);
      int line = 0;
      // A lemma equal to the word was already looked up above. The null check has to come before
      // FindWord, which sets the line used below.
      if (SameTextIgnoringStress(lemma, word, source, true, false) || main == nullptr || !main->FindWord(lemma, line))
        continue;
      TTransSlownikSlowo entry;
      // The inflection works on a copy; the fallback summary reads the dictionary's entry again.
      entry.Assign(main->GetEntry(line));
      std::string translation;
      TranslateInflectedForm(source, target, *r, entry, options, translation);
      lines.push_back(translation.empty() ? EntrySummary(main->GetEntry(line), source) : translation);
    }
  };
  TZnajdzOpcje options = SummaryOptions(word, caseMode);
  // This stays true even if every reference is skipped later, and then neither fallback below
  // runs.
  const bool hasReferences =
      references != nullptr && references->Find(options) && references->FoundReferences.Count() > 0;
  if (hasReferences) addReferences(references->FoundReferences, options);

  if (!hasReferences && lines.empty()) {
    if (caseMode == kSummaryExactThenRelaxed) {
      // The relaxed mode can't enter this branch again, so the recursion is one level deep.
      GetTranslationSummary(word, source, text, kSummaryRelaxedCase, target);
      return;
    }
    if (caseMode == kSummaryRelaxedCase && (source == 0 || source == 7) && references != nullptr) {
      TZnajdzOpcje formation = SummaryOptions(word, caseMode);
      formation.AllowFormation = 1;
      if (references->AnalyzeUnknownWord(formation)) addReferences(references->FoundReferences, formation);
    }
  }

  std::vector<std::string> kept;
  // The first copy of a line stays, which keeps the user dictionary's lines in front.
  for (const auto& line : lines)
    if (std::find(kept.begin(), kept.end(), line) == kept.end()) kept.push_back(line);
  for (const auto& line : kept) {
    if (!text.empty()) text += kLineSeparator;
    text += line;
  }
}

}  // namespace vrk
