/*
 * Finds the dictionary entries behind a source word and turns their meanings into popup items.
 * BuildAlternatives loads the language pair, derives the two search texts, asks
 * FindAlternativeCandidates for entry positions, then trims each entry and inflects the meanings
 * that remain. A candidate carries only a position and hints for the trimming, so the entry is
 * read again when the items are built. OfferUnitConversions is independent of that path.
 */
#include "alternatives.h"

#include <algorithm>

#include "engine/dictionaries/cross_reference_dictionary.h"
#include "engine/dictionaries/dictionary_entry.h"
#include "engine/dictionaries/dictionary_sets.h"
#include "engine/dictionaries/main_format_dictionary.h"
#include "engine/dictionaries/search_options.h"
#include "engine/foundations/code_pages.h"
#include "engine/foundations/grammar_codes.h"
#include "engine/foundations/quantities_units.h"
#include "engine/foundations/settings_object.h"
#include "engine/foundations/string_toolkit.h"
#include "phrase_lookup.h"
#include "viewer_model.h"

namespace vrk {

namespace {

constexpr int kPolish = 0;
constexpr int kEnglish = 1;
// The grammar text of the English sub-records that begin the derived forms.
constexpr std::string_view kDerivedFormsCode = "\xA5";

bool HasBlank(std::string_view text) { return text.find(' ') != std::string_view::npos; }

// The reference's headword without its sub-record group.
std::string LemmaOf(const TOdwolanie& reference) {
  std::string lemma, group;
  SplitAtFirst(reference.Headword, "\xF7", lemma, false, false, group);
  return lemma;
}

// The filter of a reference: its form code when it leads to another word.
int FilterOf(const TOdwolanie& reference, std::string_view text) {
  return LemmaOf(reference) == text ? 0 : reference.FormCode;
}

// Each reference whose headword has an exact main entry with sub-records.
void AddReferenceCandidates(TTransSlownikGlowny& main, const TOdwolania& references, std::string_view text,
                            std::vector<AlternativeCandidate>& candidates) {
  for (const auto& reference : references.Items) {
    int line = 0;
    if (!main.FindWord(LemmaOf(*reference), line) || main.GetEntry(line).Subrecords.Count() == 0) continue;
    // The empty group keeps all sub-records of the entry; the loop over the form's references in
    // FindAlternativeCandidates passes the group it found instead.
    candidates.push_back({'G', line, FilterOf(*reference, text), {}});
  }
}

// Whether a sub-record's part of speech is one of a grammar code's.
bool FitsFilter(const TTransSlownikPodrekord& subrecord, int filterCode, int language, std::string_view headword) {
  const int partOfSpeech = WordClassOfEntryCode(subrecord.Code, static_cast<std::uint8_t>(language), false, true,
                                                headword);
  // Both limits guard the steps below: a class above 31 has no bit in a 32-bit set, and a code of
  // 300 would be cut to 44 by the cast to one byte. Class 3, for example, is tested with the bit
  // value 8.
  if (partOfSpeech > 31 || filterCode > 255) return false;
  const WordClassSet classes =
      WordClassesOfCode(static_cast<std::uint8_t>(filterCode), static_cast<std::uint8_t>(language));
  return (classes & (WordClassSet{1} << partOfSpeech)) != 0;
}

}  // namespace

// The order of the steps becomes the order in the popup. The user entry, the references of the
// form and the participle references add up; the last two steps run only while the list is still
// empty, so a single user entry already switches both off.
std::vector<AlternativeCandidate> FindAlternativeCandidates(TPodZestawSlownikow& subset, std::string_view lookUp,
                                                            std::string_view form, int source) {
  std::vector<AlternativeCandidate> candidates;
  TTransSlownikGlowny* main = subset.Main.get();
  TTransSlownikOdwolan* references = subset.References.get();

  int line = 0;
  if (TTransSlownikGlowny* user = subset.User.get();
      user != nullptr && user->FindWord(lookUp, line) && user->GetEntry(line).Subrecords.Count() > 0)
    candidates.push_back({'U', line, 0, {}});

  if (main != nullptr && references != nullptr && references->FindReferences(form, line)) {
    TOdwolania found;
    // The search leaves its result in the references object itself; the loop walks a list of its
    // own, which a further search there does not replace.
    found.Assign(references->FoundReferences);
    for (const auto& reference : found.Items) {
      TZnajdzOpcje options;
      InitFindOptions(reference->Headword, 0, options);
      if (!main->Find(options)) continue;
      TTransSlownikSlowo entry;
      // The trimming here only tests whether any sub-record is left. The candidate stores the
      // group, and BuildAlternatives trims the entry again.
      entry.Assign(main->GetEntry(options.Index));
      entry.KeepSubrecordGroup(options.Tail);
      entry.RemoveSubrecordsOfCodes(source);
      if (entry.Subrecords.Count() == 0) continue;
      candidates.push_back({'G', options.Index, FilterOf(*reference, form), options.Tail});
    }
  }

  // Runs even when there are candidates already, and searches the base form, not the form found in
  // the text.
  if (source == kPolish && main != nullptr && references != nullptr &&
      FindParticipleReferences(*references, lookUp)) {
    TOdwolania found;
    found.Assign(references->FoundReferences);
    AddReferenceCandidates(*main, found, lookUp, candidates);
  }

  // Sub-records are not checked at this step; an entry without them just adds no items later.
  if (candidates.empty() && main != nullptr && main->FindWord(form, line)) candidates.push_back({'G', line, 0, {}});

  // Reached only for a Polish word that the steps above all missed. The references from the
  // analysis must pass the same main-entry test as those of a participle.
  if (candidates.empty() && source == kPolish && main != nullptr && references != nullptr) {
    TZnajdzOpcje options;
    InitFindOptions(lookUp, 0, options);
    options.AllowFormation = 1;
    if (references->AnalyzeUnknownWord(options)) {
      TOdwolania found;
      found.Assign(references->FoundReferences);
      AddReferenceCandidates(*main, found, lookUp, candidates);
    }
  }
  return candidates;
}

void AlternativesLookUpTexts(const AlternativesRequest& word, std::string& lookUp, std::string& form) {
  // With "dom" and "domu" neither text holds a space, so both results are the normalised "dom".
  // With "w domu" as the source text, the form is made from that phrase instead.
  NormalizePronounPhrase(word.Headword, word.Source, lookUp);
  if (!HasBlank(word.Headword) && !HasBlank(word.SourceText))
    form = lookUp;
  else
    NormalizePronounPhrase(word.SourceText, word.Source, form);
}

std::vector<AlternativeItem> BuildAlternatives(const AlternativesRequest& word) {
  std::vector<AlternativeItem> items;
  if (word.Headword.empty() || word.SourceText.empty()) return items;
  // Loading comes before the subset is asked for. A pair that still has none gives an empty list,
  // not an error.
  Settings().LoadDictionaries(word.Source, word.Target, true, false);
  TPodZestawSlownikow* subset = DictionarySets().GetSubset(word.Source, word.Target, kSubsetKeyInnerViewer);
  if (subset == nullptr) return items;
  std::string lookUp, form;
  AlternativesLookUpTexts(word, lookUp, form);

  // Collects the texts offered so far across all candidates, so a meaning that comes up again in a
  // later entry is dropped and the first one keeps its place and part of speech.
  std::vector<std::string> shown;
  for (const AlternativeCandidate& candidate : FindAlternativeCandidates(*subset, lookUp, form, word.Source)) {
    TTransSlownikGlowny* dictionary = candidate.Dictionary == 'U' ? subset->User.get() : subset->Main.get();
    if (dictionary == nullptr) continue;
    TTransSlownikSlowo entry;
    entry.Assign(dictionary->GetEntry(candidate.Line));
    if (!candidate.Group.empty()) entry.KeepSubrecordGroup(candidate.Group);
    entry.RemoveSubrecordsOfCodes(word.Source);
    entry.RemoveMarkedMeanings();
    entry.RemoveSlashMeanings();
    // Cuts the derived forms off the end, the marked sub-record included: with five sub-records
    // and the mark at index 2, indexes 4, 3 and 2 are deleted. Index 0 is not tested, so this step
    // never removes the first sub-record.
    if (word.Source == kEnglish)
      for (int s = 1; s < entry.Subrecords.Count(); ++s)
        if (entry.Subrecords.GetItem(s)->Code == kDerivedFormsCode) {
          while (entry.Subrecords.Count() > s) entry.Subrecords.Delete(entry.Subrecords.Count() - 1);
          break;
        }
    // The loop runs backwards so that a deletion does not shift the indexes still to be visited.
    if (candidate.FilterCode > 0)
      for (int s = entry.Subrecords.Count() - 1; s >= 0; --s)
        if (!FitsFilter(*entry.Subrecords.GetItem(s), candidate.FilterCode, word.Source, entry.Headword))
          entry.Subrecords.Delete(s);

    for (const auto& subrecord : entry.Subrecords.Items) {
      const int partOfSpeech = WordClassOfEntryCode(subrecord->Code, static_cast<std::uint8_t>(word.Source), false,
                                                    true, entry.Headword);
      // The list is empty only at the first sub-record reached, so all candidates share one
      // header, which takes that sub-record's part of speech.
      if (items.empty()) items.push_back({TextToWideForLanguage(lookUp, word.Source, false), true, partOfSpeech});
      for (const auto& meaning : subrecord->Meanings.Items) {
        std::string inflected;
        InflectMeaning(*meaning, word.Features, word.Target, inflected);
        if (inflected.empty() || std::find(shown.begin(), shown.end(), inflected) != shown.end()) continue;
        shown.push_back(inflected);
        items.push_back({TextToWideForLanguage(inflected, word.Target, false), false, partOfSpeech});
      }
    }
  }
  return items;
}

UnitConversions OfferUnitConversions(std::string_view numberText, std::string_view unitText, int source, int target,
                                     const InflectionFeatures& features) {
  UnitConversions offer;
  double value = 0;
  int unit = 0;
  // A quantity that cannot be read returns the default offer, with Recognised false and no
  // captions.
  if (!ParseQuantity(numberText, unitText, source, value, unit)) return offer;
  offer.Recognised = true;
  offer.Unit = unit;
  const std::uint32_t family = UnitGroupMask(unit);
  // The bound is inclusive, so unit numbers run from 0 to kUnitCount. Each bit of the mask stands
  // for one unit: bits 2 and 5 give the captions of units 2 and 5, in that order.
  for (int other = 0; other <= kUnitCount; ++other) {
    if ((family & (std::uint32_t{1} << other)) == 0) continue;
    std::string caption;
    FormatMeasure(other, features, target, ConvertUnit(unit, other, value), caption);
    offer.Captions.push_back(TextToWideForLanguage(caption, target, false));
  }
  return offer;
}

}  // namespace vrk
