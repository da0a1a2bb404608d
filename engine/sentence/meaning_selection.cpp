// The word's choice of sense sub-records and equivalents, the reduction of
// its candidate meanings and the building of its alternative translations.
#include "engine/sentence/meaning_selection.h"

#include <algorithm>
#include <array>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/dictionaries/dictionary_sets.h"
#include "engine/dictionaries/main_format_dictionary.h"
#include "engine/foundations/affix_rules.h"
#include "engine/foundations/case_mapping.h"
#include "engine/foundations/case_styles.h"
#include "engine/foundations/engine_text.h"
#include "engine/foundations/grammar_labels.h"
#include "engine/foundations/grammar_mapping.h"
#include "engine/foundations/language_table.h"
#include "engine/foundations/number_reading.h"
#include "engine/foundations/settings_object.h"
#include "engine/foundations/string_toolkit.h"
#include "engine/foundations/text_scanning.h"
#include "engine/inflection/entry_inflection.h"
#include "engine/sentence/language_word_lists.h"
#include "engine/sentence/word_base.h"
#include "engine/sentence/word_group.h"

namespace vrk {
namespace {

// Auxiliary marks of the English engine that the grammar displays show.
constexpr int kGrammarMarkPerfect = 42;
constexpr int kGrammarMarkContinuous = 43;

// Sense markers of verb sub-records: "*C" and "*T" mark the senses that
// feature 69 asks for, "*r" and "*ř" the reflexive ones, "*‰" a further kind.
constexpr std::string_view kMarkedSenseMarkers = "<*C><*T>";
constexpr std::string_view kReflexiveMarkers = "<*r><*ř>"_w;
constexpr std::string_view kSpecialVerbMarkers = "<*C><*T><*r><*ř><*‰>"_w;

// Meaning codes whose German verbatim words get a second-rendering alternative.
constexpr std::array<int, 5> kSecondRenderingCodes = {109, 113, 115, 125, 135};

constexpr std::string_view kPolishReflexive = "się"_w;

// Sub-records without equivalents are passed over by PickSenseRecord, because choosing one would
// give the word no translation.
bool HasEquivalents(const TTransSlownikPodrekord& sub) { return sub.Meanings.Count() > 0; }

// The word class of a sub-record's code text in the source language.
std::uint8_t SubrecordClass(const TCustomWypSlowo& word, const TZnaczenie& meaning, const TTransSlownikPodrekord& sub,
                            bool useDefault) {
  return WordClassOfEntryCode(sub.Code, word.SourceLanguage, useDefault, false, meaning.Entry().Headword);
}

// The classes a meaning's grammar code may stand for.
WordClassSet ClassesOfMeaningCode(const TCustomWypSlowo& word, const TZnaczenie& meaning) {
  // The range test comes before the narrowing cast: a code of 256 would otherwise wrap to 0 and be
  // read as a different code.
  return InRange(meaning.GrammarCode, 0, 255)
             ? WordClassesOfCode(static_cast<std::uint8_t>(meaning.GrammarCode), word.SourceLanguage)
             : WordClassSet{0};
}

bool InGrammarDisplay() { return ModeIn(kGrammarDisplayModes, Settings().TrybPracy); }

// One equivalent line: the word, and its code without the "*" (empty for a bare word).
struct LineParts {
  std::string Word;
  std::string Code;
};
LineParts SplitLine(std::string_view line) {
  LineParts parts;
  SplitAtAsterisk(line, parts.Word, parts.Code, true);
  return parts;
}
// Rebuilds what SplitLine took apart: "dwoje" with code "53" gives "dwoje *53", and an empty code
// gives the bare word without a trailing asterisk.
std::string JoinLine(std::string_view word, std::string_view code) {
  std::string line(word);
  if (!code.empty()) {
    line += " *";
    line += code;
  }
  return line;
}

}  // namespace

// The result serves BuildTranslations both as a test for an alternative without lines and as the
// key for finding duplicates, so two alternatives match only when their lines agree in text, code
// and order.
std::string JoinedLines(const TTlumaczenie& alternative) {
  std::string joined;
  for (const std::string& line : alternative.EquivalentLines) {
    joined += line;
    joined += '\n';
  }
  return Trim(joined);
}

// Sense sub-records should be deleted through here, because both sense indexes have to follow the
// shift. With indexes 2 and 0, deleting sub-record 1 gives 1 and 0; deleting sub-record 2 gives -1
// and 0. An index of -1 stays as it is. The deletion may give the meaning an entry of its own, so
// fetch Entry() again afterwards.
void DeleteSubrecord(TZnaczenie& meaning, int s) {
  meaning.MutableEntry().Subrecords.Delete(s);
  for (std::int32_t* index : {&meaning.SenseIndex, &meaning.SecondSenseIndex}) {
    if (*index == s) {
      *index = -1;
    } else if (*index > s) {
      --*index;
    }
  }
}

void CopyMeaningToTranslation(const TZnaczenie& meaning, TTlumaczenie& alternative) {
  // The fields go in the order 4, 5, 3, 2, 1, not by their numbers; readers of MeaningAttributes
  // depend on these positions.
  alternative.MeaningAttributes = {meaning.FormAttribute4, meaning.FormAttribute5, meaning.FormAttribute3,
                                   meaning.FormAttribute2, meaning.FormAttribute1};
}

void CopyEquivalentFeatures(const TTransSlownikZnaczenie& equivalent, TTlumaczenie& alternative) {
  alternative.Features = equivalent.Features;
}

// --- Sense sub-records and equivalents ---

WordClassSet TCustomWypSlowo::SenseClassMask() const {
  // A forced class replaces the word's own class completely; the two are not combined.
  const int c = ForcedWordClass != word_class::NoClass ? ForcedWordClass : WordClass;
  WordClassSet mask = ClassBit(c);
  if (c == word_class::Adjective) mask |= ClassBit(word_class::Determiner) | ClassBit(word_class::Numeral);
  return mask;
}

// Returns the first sub-record with equivalents that suits the word, or -1. Verbs are chosen by
// markers and flags first, other words by word class alone. For a verb, fallback permits an
// unmarked sense when the wanted kind is absent, and byClass then permits any sense whose code is
// of a wanted class. With both off, a verb can end with -1 although it has verb senses.
int TCustomWypSlowo::PickSenseRecord(int meaning, bool fallback, int, bool byClass) {
  if (!InRange(meaning, 0, Meanings.Count() - 1)) return -1;
  const TZnaczenie& m = Meanings.GetItem(meaning);
  const WordClassSet mask = SenseClassMask();
  const bool verb = ClassMaskHas(mask, word_class::Verb);
  const auto& subs = m.Entry().Subrecords.Items;
  const auto first = [&subs](auto test) {
    for (std::size_t s = 0; s < subs.size(); ++s)
      if (HasEquivalents(*subs[s]) && test(*subs[s])) return static_cast<int>(s);
    return -1;
  };
  const auto plain = [](const TTransSlownikPodrekord& s) {
    return !s.Rflag && !IsInAngleList(s.Marker, kSpecialVerbMarkers, false, false);
  };
  int chosen = -1;
  if (verb) {
    // The marked senses take precedence: when this feature is set, the reflexive features are not
    // looked at.
    if (HasFeature(feature::MarkedSenseWanted)) {
      chosen = first([](const TTransSlownikPodrekord& s) {
        return !s.Rflag && IsInAngleList(s.Marker, kMarkedSenseMarkers, false, false);
      });
    } else if (HasFeature(feature::R) || HasFeature(feature::ReflexiveUse)) {
      chosen = first([](const TTransSlownikPodrekord& s) {
        return s.Rflag || s.Code == "71" || IsInAngleList(s.Marker, kReflexiveMarkers, false, false);
      });
    } else {
      chosen = first(plain);
    }
  }
  // This matters only after one of the two feature branches has failed; without those features the
  // same search has just been made.
  if (chosen < 0 && fallback && verb) chosen = first(plain);
  if (chosen < 0 && (byClass || !verb))
    chosen = first([&](const TTransSlownikPodrekord& s) {
      return ClassMaskHas(mask, SubrecordClass(*this, m, s, false));
    });
  return chosen;
}

// Fills SelectedEquivalents with the equivalents to use for one sub-record, best first, and
// returns whether there are any. The list is cleared before the checks, so a false result never
// leaves the choice of an earlier call behind.
bool TCustomWypSlowo::FilterByProfiles(int meaning, int subrecord, bool addAll, bool collectAll) {
  SelectedEquivalents.clear();
  if (!InRange(meaning, 0, Meanings.Count() - 1)) return false;
  const TZnaczenie& m = Meanings.GetItem(meaning);
  const TTransSlownikPodrekord* sub = m.Entry().Subrecords.GetItem(subrecord);
  if (sub == nullptr) return false;
  CharSet profiles = Settings().Profiles.GetSelectedDomains();
  // Domain 0 counts only for user dictionary entries, where it stands in when no profile is
  // selected. For other dictionaries it is removed, so a selection of just 0 becomes empty and
  // pass 2 accepts nothing, unless the feature adds 131.
  if (m.IsFromUserDictionary()) {
    if (profiles.Empty()) profiles = CharSet{0};
  } else {
    profiles.Remove(0);
    if (HasFeature(feature::UserProfile131)) profiles.Add(static_cast<unsigned char>(131));
  }
  const TTransSlownikZnaczenia& equivalents = sub->Meanings;
  const int count = equivalents.Count();
  // An equivalent can be reached twice, as the variant of its predecessor and on its own, or again
  // through addAll. The flags keep it in the list once, at its first and therefore best place.
  std::vector<bool> selected(static_cast<std::size_t>(count), false);
  const auto select = [&](int j) {
    if (selected[static_cast<std::size_t>(j)]) return;
    selected[static_cast<std::size_t>(j)] = true;
    SelectedEquivalents.push_back(equivalents.GetItem(j));
  };
  const bool perfective = HasFeature(feature::DOK);
  const bool imperfective = HasFeature(feature::ImperfectiveWanted);
  // The passes run in falling priority: forced, preferred by the word, matching the profiles,
  // preferred in the dictionary, then anything. A pass that selects something ends the search, so
  // a forced equivalent hides one that only fits the profiles.
  for (int pass = 0; pass < 5 && SelectedEquivalents.empty(); ++pass) {
    // The last pass accepts everything, so it must not collect: it takes one equivalent, where
    // collecting would return the whole sub-record.
    const bool collecting = collectAll && pass < 4;
    for (int j = 0; j < count; ++j) {
      const TTransSlownikZnaczenie& e = *equivalents.GetItem(j);
      // This skip holds for the passes only; addAll still appends German equivalents with empty
      // text.
      if (SourceLanguage == kLangGerman && e.GetText().empty()) continue;
      bool accepted = false;
      switch (pass) {
        case 0: accepted = e.Forced; break;
        case 1:
          accepted = !PreferredEquivalents.empty() && IsInAngleList(e.GetText(), PreferredEquivalents, false, false);
          break;
        case 2: accepted = !profiles.Empty() && !(profiles & e.Domains).Empty(); break;
        case 3: accepted = e.Preferred; break;
        default: accepted = true; break;
      }
      if (!accepted) continue;
      const TTransSlownikZnaczenie* next = j + 1 < count ? equivalents.GetItem(j + 1) : nullptr;
      // An equivalent flagged Alternative or AltFlag is treated as the variant of the one before
      // it. If entry 0 is accepted, entry 1 has Alternative and DOK is set, entry 1 is selected in
      // its place; with only ImperfectiveWanted set, entry 0 stays.
      if ((perfective || imperfective) && next != nullptr && (next->Alternative || next->AltFlag)) {
        const bool takeNext = (perfective && next->Alternative) || (imperfective && next->AltFlag);
        select(takeNext ? j + 1 : j);
        if (collecting) ++j;  // the walk goes on after the variant
      } else {
        select(j);
      }
      if (!collecting) break;
    }
  }
  // The rest is appended behind the chosen ones, so the first element is still the best choice
  // although everything is present.
  if (addAll)
    for (int j = 0; j < count; ++j) select(j);
  return !SelectedEquivalents.empty();
}

bool TCustomWypSlowo::IsUsableMeaning(int i) {
  return InRange(i, 0, Meanings.Count() - 1) && !Meanings.GetItem(i).IsFromUserDictionary() &&
         PickSenseRecord(i, true, 0, true) >= 0;
}

// --- Reduction of the candidate meanings ---

std::unique_ptr<TZnaczenie> TCustomWypSlowo::FirstMeaningWithFirstSense() {
  // The first meaning is copied before SelectMeanings reduces the list, so that something is left
  // to fall back on. Deleting from the back leaves sub-record 0; without any meaning the result is
  // null.
  if (Meanings.Count() == 0) return nullptr;
  auto spare = std::make_unique<TZnaczenie>();
  spare->Assign(Meanings.GetItem(0));
  // Counted afresh: the first deletion gives the spare its own entry.
  while (spare->Entry().Subrecords.Count() > 1) DeleteSubrecord(*spare, spare->Entry().Subrecords.Count() - 1);
  return spare;
}

// Walks backwards, so deletions do not move what is still to be visited. Senses outside ClassSet
// go, except that sense 0 of meaning 0 stays when nothing before it in the walk matched. With two
// meanings of two senses each and no match, three senses and the second meaning are deleted and
// one sense survives.
void TCustomWypSlowo::KeepSensesOfClassSet() {
  bool seen = false;
  for (int a = Meanings.Count() - 1; a >= 0; --a) {
    TZnaczenie& m = Meanings.GetItem(a);
    for (int s = m.Entry().Subrecords.Count() - 1; s >= 0; --s) {
      if (ClassMaskHas(ClassSet, SubrecordClass(*this, m, *m.Entry().Subrecords.GetItem(s), false))) {
        seen = true;
      } else if (seen || a != 0 || s != 0) {
        DeleteSubrecord(m, s);
      }
    }
    if (m.Entry().Subrecords.Count() == 0) Meanings.Delete(a);
  }
}

// Gives meanings a sense in widening steps: the strict choice for each of them, then for verbs a
// looser search that stops at the first hit, and finally sense 0 of the first meaning.
void TCustomWypSlowo::ChooseSenseRecords(bool userFits) {
  const auto anySensed = [this] {
    for (int a = 0; a < Meanings.Count(); ++a)
      if (Meanings.GetItem(a).SenseIndex >= 0) return true;
    return false;
  };
  // A sense index that is already set is kept; only meanings without one are searched.
  for (int a = 0; a < Meanings.Count(); ++a)
    if (Meanings.GetItem(a).SenseIndex < 0) Meanings.GetItem(a).SenseIndex = PickSenseRecord(a, false, 0, false);
  if (!anySensed() && (WordClass == word_class::Verb || ForcedWordClass == word_class::Verb)) {
    // The whole list is tried without the class test first, so an unmarked verb sense in a later
    // meaning beats a mere class match in an earlier one.
    for (bool byClass : {false, true}) {
      for (int a = 0; a < Meanings.Count() && !anySensed(); ++a)
        Meanings.GetItem(a).SenseIndex = PickSenseRecord(a, true, 0, byClass);
      if (anySensed()) break;
    }
  }
  // With a fitting user meaning nothing is forced here, since SelectMeanings goes on to pick among
  // the user meanings; BuildTranslations turns a sense index still at -1 into 0.
  if (!anySensed() && !userFits && Meanings.Count() > 0) Meanings.GetItem(0).SenseIndex = 0;
}

// Meanings with raised priority all stay. Of the others only the first with a sense stays, and
// only if no raised dictionary meaning with a sense came before it.
void TCustomWypSlowo::KeepFirstSensedMeaning() {
  bool keptSensed = false;
  for (int a = 0; a < Meanings.Count();) {
    const TZnaczenie& m = Meanings.GetItem(a);
    if (m.HasRaisedPriority()) {
      if (!m.IsFromUserDictionary() && m.SenseIndex >= 0) {
        // Moves the meaning ahead of the senseless dictionary meanings directly before it, which
        // are raised ones kept earlier. If A has no sense and B has one, A, B becomes B, A.
        // Position a then holds a meaning already visited, so stepping on skips nothing.
        int to = a;
        while (to > 0 && !Meanings.GetItem(to - 1).IsFromUserDictionary() && Meanings.GetItem(to - 1).SenseIndex < 0)
          --to;
        if (to < a) Meanings.Move(a, to);
        keptSensed = true;
      }
      ++a;
    } else if (m.SenseIndex >= 0 && !keptSensed) {
      keptSensed = true;
      ++a;
    } else {
      Meanings.Delete(a);
    }
  }
}

// Reduces the candidates in a fixed order: duplicates, senses of unwanted classes, choice of a
// sense per meaning, then the cut to the best meaning. Sense indexes are chosen only after the
// class filter, so the search sees just the senses that remain.
void TCustomWypSlowo::SelectMeanings() {
  if (HasFeature(feature::NotTranslated)) {
    Meanings.Clear();
    return;
  }
  std::unique_ptr<TZnaczenie> spare = FirstMeaningWithFirstSense();
  // KeepSensesOfClassSet reads this set, so it has to be assigned before the filter below.
  ClassSet = ClassBit(ForcedWordClass != word_class::NoClass ? ForcedWordClass : WordClass);
  const WordClassSet lookupMask = LookupMask();

  // Duplicates of one dictionary line with the same codes keep their best mark.
  bool userFits = false;
  for (int a = 0; a < Meanings.Count(); ++a) {
    const TZnaczenie& m = Meanings.GetItem(a);
    if (m.IsFromUserDictionary() && MeaningFitsProfiles(a)) userFits = true;
    for (int b = Meanings.Count() - 1; b >= 0; --b) {
      if (b == a) continue;
      const TZnaczenie& o = Meanings.GetItem(b);
      // Only a strictly lower mark is removed, so duplicates with equal marks both remain. With
      // marks 3 and 5 the first visit deletes nothing; the visit to the second removes the first.
      if (o.DictionaryKind == m.DictionaryKind && o.Line == m.Line && o.GrammarCode == m.GrammarCode &&
          o.Tag == m.Tag && o.PriorityMark < m.PriorityMark) {
        Meanings.Delete(b);
        // Deleting in front of a moves the current meaning down by one; without this step the
        // outer loop would pass over its successor.
        if (b < a) --a;
      }
    }
  }

  // Sense sub-records of other classes go.
  const int mode = Settings().TrybPracy;
  const bool mostProbable = ModeIn(kMostProbableModes, mode);
  if (mostProbable) {
    KeepSensesOfClassSet();
  } else {
    for (int a = Meanings.Count() - 1; a >= 0; --a) {
      TZnaczenie& m = Meanings.GetItem(a);
      const WordClassSet codeClasses = ClassesOfMeaningCode(*this, m);
      for (int s = m.Entry().Subrecords.Count() - 1; s >= 0; --s) {
        const int c = SubrecordClass(*this, m, *m.Entry().Subrecords.GetItem(s), false);
        // A sense stays if its class was looked up, is allowed by the meaning's grammar code or is
        // the word's own; classes 12 and 27 always stay. Unlike KeepSensesOfClassSet, this branch
        // can empty the list, and then the spare returns at the end.
        const bool keep = ClassMaskHas(lookupMask, c) || ClassMaskHas(codeClasses, c) || c == WordClass ||
                          c == word_class::Class12 || c == word_class::Class27;
        if (!keep) DeleteSubrecord(m, s);
      }
      if (m.Entry().Subrecords.Count() == 0) Meanings.Delete(a);
    }
  }

  ChooseSenseRecords(userFits);

  // Final reduction of the automatic modes.
  const bool reduce = !ModeIn(kSingleAlternativeModes, mode) || (mostProbable && HasFeature(feature::FinalReduction));
  // Modes outside the single-alternative set always reduce. Modes inside it keep their meanings,
  // unless the mode is also a most-probable one and the word has the FinalReduction feature.
  if (reduce) {
    if (userFits) {
      // The user meaning that fits the profiles (the first user meaning when
      // the one that fitted lost its senses above).
      int keep = -1;
      for (int a = Meanings.Count() - 1; a >= 0; --a)
        if (Meanings.GetItem(a).IsFromUserDictionary() && (keep < 0 || MeaningFitsProfiles(a) ||
                                                           !MeaningFitsProfiles(keep)))
          keep = a;
      // If the class filter removed every user meaning, keep is still -1 and the whole list goes;
      // the spare then supplies the translation.
      for (int a = Meanings.Count() - 1; a >= 0; --a)
        if (a != keep) Meanings.Delete(a);
    } else {
      KeepFirstSensedMeaning();
    }
  }

  if (mostProbable && Meanings.Count() > 1) {
    const std::string headword = Meanings.GetItem(0).Headword;
    // The walk ends at 1, so the first meaning, whose headword is the measure, is not compared
    // with itself and stays.
    for (int a = Meanings.Count() - 1; a >= 1; --a)
      if (Meanings.GetItem(a).Headword == headword) Meanings.Delete(a);
  }

  // Restores the original first meaning when the reductions removed everything, so a word found in
  // a dictionary does not come out as unknown. Its sense index may be -1 after the cut to one
  // sub-record; BuildTranslations reads that as 0.
  if (Meanings.Count() == 0 && spare != nullptr && spare->Entry().Subrecords.Count() > 0)
    Meanings.GetItem(Meanings.Add()).Assign(*spare);
}

// --- Translation building ---

void TCustomWypSlowo::StripTargetCodes() {
  // Works for two cases only, any source into German and German into Polish; other pairs keep the
  // codes of their equivalents. It runs before the alternatives are built, because they copy each
  // word together with its code.
  const bool germanTarget = TargetLanguage == kLangGerman;
  const bool germanToPolish = SourceLanguage == kLangGerman && TargetLanguage == kLangPolish;
  if (!germanTarget && !germanToPolish) return;
  for (int i = 0; i < Meanings.Count(); ++i) {
    TZnaczenie& m = Meanings.GetItem(i);
    for (const auto& sub : m.Entry().Subrecords.Items) {
      const std::uint8_t c = SubrecordClass(*this, m, *sub, true);
      for (const auto& e : sub->Meanings.Items) {
        for (int k = 0; k < e->WordCount(); ++k) {
          const std::string word = e->GetWord(k);
          if (germanTarget) {
            const std::string code = e->GetWordCodeNumber(k);
            // Into German only the code "8" and codes starting with 7 are examined. Nouns,
            // adjectives and numerals keep the 7 codes, while other classes lose both kinds.
            if (code != "8" && !code.starts_with('7')) continue;
            bool keep = false;
            if (c == word_class::Noun || c == word_class::Adjective || c == word_class::Numeral) {
              if (code.starts_with('7')) {
                keep = true;
              } else {
                const std::string firstWord = e->GetWord(0);
                // The code "8" stays only on a word with one of these endings, and "en" also needs
                // "die" as the first word. So "alten" keeps it in "die alten" but loses it in "der
                // alten" or standing alone, and after "den", "dem" or "des" it is dropped whatever
                // the ending.
                keep = EndsWithAnyOf(word, "er,e,es,en", true) &&
                       !(k > 0 && IsInAngleList(firstWord, "<den><dem><des>", false, false)) &&
                       !(EndsWith(word, "en", true) && firstWord != "die");
              }
            }
            if (!keep) e->SetWordCode(k, "");
          } else if ((c == word_class::Verb && word == kPolishReflexive) || c == word_class::Adverb) {
            // Only German into Polish gets here: the reflexive word of a verb and every word of an
            // adverb lose their codes.
            e->SetWordCode(k, "");
          }
        }
      }
    }
  }
}

// Adds the Polish form of address for the polite German pronouns and returns true;
// BuildTranslations then leaves the dictionary meanings unused. False means that nothing was
// added.
bool TCustomWypSlowo::GermanFormOfAddress() {
  if (SourceLanguage != kLangGerman || TargetLanguage != kLangPolish) return false;
  struct Forms {
    std::string_view Sie, Possessive, Dative;
  };
  static constexpr std::array<Forms, 5> kForms = {{
      {"Pan", "Pański *7"_w, "Panu"},
      {"Pani", "Pani", "Pani"},
      {"Panowie", "Panów"_w, "Panom"},
      {"Panie", "Pań"_w, "Paniom"},
      {"Państwo"_w, "Państwa"_w, "Państwu"_w},
  }};
  // The setting is the row number, and values past the end take the last row: 0 gives "Pan", 4 or
  // 9 gives "Państwo".
  const Forms& forms = kForms[std::min<std::size_t>(Settings().DeuZaimekSie, kForms.size() - 1)];
  if (IsInAngleList(Text, "<Sie><Sie7><Sie8>", false, false)) {
    const TCustomWypGrupa* group = GetGroup();
    std::string form;
    // The pronoun is inflected for the case its group demands, or for 0 without a group, and
    // stored as finished text; the possessive and dative forms below become equivalent lines,
    // which may carry a code, as "Pański *7" does.
    InflectFormOfAddress(forms.Sie, group != nullptr ? group->TargetCase : 0, form);
    Alternatives.GetItem(Alternatives.Add()).ReadyText = form;
    return true;
  }
  std::string_view line;
  if (IsInAngleList(Text, "<Ihr><Ihr9><Ihr11>", false, false) || BaseForm == "Ihr99") {
    line = forms.Possessive;
  } else if (Text == "Ihnen") {
    line = forms.Dative;
  } else {
    return false;
  }
  Alternatives.GetItem(Alternatives.Add()).EquivalentLines.emplace_back(line);
  return true;
}

// Reworks the finished lines of one alternative for the features and options of the word. The
// steps depend on their order: each sees the lines as the earlier ones left them, and the lines
// for both sexes come last so that no other step touches them.
void TCustomWypSlowo::AdjustEquivalents(std::vector<std::string>& lines) const {
  const bool polish = TargetLanguage == kLangPolish;
  const bool russian = TargetLanguage == kLangRussian;
  if (polish && HasFeature(feature::CollectiveWanted)) {
    for (std::string& line : lines) {
      const std::string collective = CardinalToCollective(SplitLine(line).Word);
      if (!collective.empty()) line = JoinLine(collective, "53");
    }
  }
  if (polish && HasFeature(feature::OrdinalWanted)) {
    // Goes from the last word to the front, because a Polish ordinal changes only its tens and
    // units. For 25 both words change: 5 is converted, then 20. For 105 the 5 is converted and the
    // walk stops at 100.
    double previous = 0;
    for (auto it = lines.rbegin(); it != lines.rend(); ++it) {
      const std::string word = SplitLine(*it).Word;
      const double value = TextToNumber(word, kLangPolish, -1);
      const std::string ordinal = value < 0 ? std::string() : CardinalToOrdinal(word);
      // Stops at the first line that is no number or has no ordinal, after a converted value of 10
      // or more, and at hundreds or above once something was converted. A lone 100 is still
      // converted, as previous is 0 then.
      if (ordinal.empty() || previous >= 10 || (previous > 0 && value >= 100)) break;
      *it = JoinLine(ordinal, "5");
      previous = value;
    }
  }
  if ((polish || russian) && HasOption(option::Reflexive) && !lines.empty()) {
    const auto isReflexive = [polish](const std::string& line) {
      const std::string word = SplitLine(line).Word;
      return polish ? word == kPolishReflexive : EndsWithAnyOf(word, "sâ,s'"_w, true);
    };
    // An equivalent that is reflexive already is left alone; otherwise the reflexive part would
    // appear twice.
    if (std::none_of(lines.begin(), lines.end(), isReflexive)) {
      const auto verb = std::find_if(lines.begin(), lines.end(), [this](const std::string& line) {
        const LineParts parts = SplitLine(line);
        return !parts.Code.empty() &&
               WordClassOfEntryCode(parts.Code, TargetLanguage, true, false, parts.Word) == word_class::Verb;
      });
      if (polish) {
        // Polish gets a separate line directly after the verb, or at the end if no line has a verb
        // code. Russian instead joins the ending to the verb's word and keeps its code, or appends
        // a separate pronoun when there is no verb.
        lines.insert(verb == lines.end() ? lines.end() : verb + 1, std::string(kPolishReflexive));
      } else if (verb == lines.end()) {
        lines.emplace_back("sebâ"_w);
      } else {
        const LineParts parts = SplitLine(*verb);
        *verb = JoinLine(parts.Word + std::string("sâ"_w), parts.Code);
      }
    }
  }
  if (SourceLanguage == kLangRussian && polish && !Settings().RuSovetskijRadziecki) {
    for (std::string& line : lines) {
      if (LowerCase1250(line) == "radziecki *5") {
        // The comparison ignores case, so the case style is carried over from the old line:
        // "Radziecki *5" becomes "Sowiecki *5". The abbreviation below is matched exactly.
        line = ApplyCaseStyle("sowiecki *5", DetectCaseStyle(line), false);
      } else if (line == "ZSRR") {
        line = "ZSRS";
      }
    }
  }
  // More than one line is required, so dropping the first never leaves the alternative empty. If
  // both features are set, dropping wins.
  if (russian && lines.size() > 1 && lines.front() == "byt' *5") {
    if (HasFeature(feature::DropByt)) {
      lines.erase(lines.begin());
    } else if (HasFeature(feature::BytToEst)) {
      lines.front() = "est'";
    }
  }
  if (polish && HasFeature(feature::NationalityAdverb) && lines.size() == 1 &&
      (lines.front().ends_with("ski *5") || lines.front().ends_with("cki *5"))) {
    std::string& line = lines.front();
    // Cuts the final "i *5": "polski *5" becomes "polsk", then "polsku", and with the inserted
    // word "po polsku". The line is finished before the insertion, which moves the elements and
    // invalidates the reference.
    line.resize(line.size() - 4);
    line += 'u';
    lines.insert(lines.begin(), "po");
  }
  if (SourceLanguage == kLangGerman && HasFeature(feature::BothSexes)) {
    if (polish) {
      for (std::string_view item : {"("_w, "kobiety *41"_w, "i *76"_w, "mężczyźni *40"_w, ")"_w})
        lines.emplace_back(item);
    } else if (TargetLanguage == kLangEnglish) {
      for (std::string_view item : {"(", "men *0", "and *52", "women *0", ")"}) lines.emplace_back(item);
    }
  }
}

void TCustomWypSlowo::AddReadyRenderingAlternative() {
  TTlumaczenie& alternative = Alternatives.GetItem(Alternatives.Add());
  // A rendering with a code must be an equivalent line, since AdjustEquivalents and the
  // preposition check look at lines only; plain text is stored as finished.
  if (ReadyRendering.find(" *") != std::string::npos)
    alternative.EquivalentLines.push_back(ReadyRendering);
  else
    alternative.ReadyText = ReadyRendering;
}

// Turns the reduced meanings into Alternatives, best first: collect, drop blanks, shorten for
// frequent words, drop duplicates, adjust, select the first. SelectMeanings comes before it, as it
// works on whatever Meanings and sense indexes it finds.
void TCustomWypSlowo::BuildTranslations() {
  StripTargetCodes();
  Alternatives.Clear();
  const int mode = Settings().TrybPracy;
  const bool allSenses = ModeIn(kSingleAlternativeModes, mode);
  const bool collectAll = Meanings.Count() <= 1 && Settings().DrugieZnaczenie;
  const bool grammarMarks = HasFeature(kGrammarMarkPerfect) || HasFeature(kGrammarMarkContinuous);
  // Remembered before the reset, because a ready rendering does not come from the meanings and has
  // to keep the earlier finding.
  const std::uint8_t notInDictionary = NotInDictionary;
  NotInDictionary = 0;
  CurrentAlternative = -1;
  RenderingDone = 0;
  if (GrammarCode == 0) OutputFlag = 0;
  // Comes after the test for grammar code 0 on purpose: a German word with a perfect or continuous
  // mark is shown in the grammar displays even though that test has just switched it off.
  if (SourceLanguage == kLangGerman && InGrammarDisplay() && grammarMarks) OutputFlag = 1;
  if (OutputFlag == 0) {
    // A word without output still gets one blank alternative, so the list is not empty;
    // RenderingDone stays 0.
    Alternatives.Add();
    return;
  }

  // The sources exclude each other in this order: ready rendering, untranslated source text, form
  // of address, dictionary meanings.
  if (!ReadyRendering.empty()) {
    AddReadyRenderingAlternative();
    NotInDictionary = notInDictionary;
  } else if (TranslateFlag == 0) {
    Alternatives.GetItem(Alternatives.Add()).ReadyText = Text;
  } else if (!GermanFormOfAddress() && Meanings.Count() > 0) {
    // One alternative per equivalent, and a second rendering of it for the
    // German codes that have one.
    const auto addEquivalent = [this](int i, const TTransSlownikZnaczenie& e, bool withSecond) {
      const TZnaczenie& m = Meanings.GetItem(i);
      TTlumaczenie& alternative = Alternatives.GetItem(Alternatives.Add());
      CopyMeaningToTranslation(m, alternative);
      CopyEquivalentFeatures(e, alternative);
      for (int k = 0; k < e.WordCount(); ++k)
        if (!e.GetWord(k).empty()) alternative.EquivalentLines.push_back(e.GetWordWithCode(k));
      alternative.QualifierText = Trim(e.GetQualifiersText());
      alternative.FirstVariantMark = e.Alternative ? 1 : 0;
      alternative.MeaningIndex = i;
      const bool second = withSecond && SourceLanguage == kLangGerman && InGrammarDisplay() && EngineValues[0] > 0 &&
                          std::find(kSecondRenderingCodes.begin(), kSecondRenderingCodes.end(), m.GrammarCode) !=
                              kSecondRenderingCodes.end();
      if (!second) return;
      TTlumaczenie& copy = Alternatives.GetItem(Alternatives.Add());
      copy.EquivalentLines = alternative.EquivalentLines;
      copy.QualifierText = alternative.QualifierText;
      copy.FirstVariantMark = alternative.FirstVariantMark;
      copy.MeaningIndex = i;
      // Without this mark the duplicate check below would delete the copy, whose lines equal those
      // of the first rendering.
      copy.SecondRendering = 1;
    };
    const auto addSelected = [&](int i, bool withSecond) {
      const std::vector<const TTransSlownikZnaczenie*> selected = SelectedEquivalents;
      for (const TTransSlownikZnaczenie* e : selected) addEquivalent(i, *e, withSecond);
    };
    for (int i = 0; i < Meanings.Count(); ++i) {
      TZnaczenie& m = Meanings.GetItem(i);
      if (m.SenseIndex < 0) m.SenseIndex = 0;
      if (FilterByProfiles(i, m.SenseIndex, allSenses, collectAll)) addSelected(i, true);
      // FilterByProfiles overwrites the selection, so the equivalents of the first sense must have
      // been added before this call.
      if (m.SecondSenseIndex >= 0 && FilterByProfiles(i, m.SecondSenseIndex, allSenses, collectAll))
        addSelected(i, false);
    }
    if (allSenses) {
      for (int i = 0; i < Meanings.Count(); ++i) {
        const TZnaczenie& m = Meanings.GetItem(i);
        for (int s = 0; s < m.Entry().Subrecords.Count(); ++s) {
          // Both chosen senses have already given all their equivalents, since allSenses was
          // passed as addAll; the others follow unfiltered behind them.
          if (s == m.SenseIndex || s == m.SecondSenseIndex) continue;
          for (const auto& e : m.Entry().Subrecords.GetItem(s)->Meanings.Items) addEquivalent(i, *e, true);
        }
      }
    }
  }

  for (int k = Alternatives.Count() - 1; k >= 0; --k) {
    const TTlumaczenie& a = Alternatives.GetItem(k);
    // An alternative with nothing but a qualifier text stays, because that text can be shown by
    // itself.
    if (JoinedLines(a).empty() && a.ReadyText.empty() && a.QualifierText.empty()) Alternatives.Delete(k);
  }

  if (ModeIn(kSimplifiedModes, mode) && Alternatives.Count() > 1) {
    const std::string base =
        SourceLanguage == kLangRussian ? FoldAccents(BaseForm, kLangRussian, false, false, false) : BaseForm;
    // In the simplified modes a frequent word keeps only its first alternative. Russian base forms
    // are compared without accents.
    if (IsInAngleList(base, LanguageWordLists(SourceLanguage).FrequentWords, false, false))
      while (Alternatives.Count() > 1) Alternatives.Delete(Alternatives.Count() - 1);
  }

  // Compares each alternative with those before it and deletes the later one, so the order of
  // preference is kept. The index stays put after a deletion, because the next alternative has
  // moved into its place.
  for (int k = 1; k < Alternatives.Count();) {
    const TTlumaczenie& later = Alternatives.GetItem(k);
    const std::string lines = JoinedLines(later);
    bool duplicate = false;
    for (int j = 0; j < k && !duplicate; ++j) {
      const TTlumaczenie& earlier = Alternatives.GetItem(j);
      duplicate = later.SecondRendering == earlier.SecondRendering &&
                  ((!later.ReadyText.empty() && later.ReadyText == earlier.ReadyText) ||
                   (!lines.empty() && lines == JoinedLines(earlier)));
    }
    if (duplicate) {
      Alternatives.Delete(k);
    } else {
      ++k;
    }
  }

  if (Alternatives.Count() == 0) {
    NotInDictionary = 1;
  } else {
    const std::string prepositions = PrepositionList(TargetLanguage);
    for (int k = 0; k < Alternatives.Count(); ++k) {
      TTlumaczenie& a = Alternatives.GetItem(k);
      AdjustEquivalents(a.EquivalentLines);
      if (a.EquivalentLines.empty()) continue;
      const std::string& last = a.EquivalentLines.back();
      // Takes the last line up to its first space, so "na *76" is tested as "na"; a line without a
      // space is tested whole. Bit 1 then marks an alternative that ends in a preposition.
      if (IsInAngleList(last.substr(0, last.find(' ')), prepositions, false, false)) a.Flags |= 1;
    }
    RenderingDone = 1;
    SelectAlternative(0);
  }

  if (TargetLanguage == kLangGerman && InGrammarDisplay() && grammarMarks) Alternatives.Insert(0);
}

// --- Forced equivalents ---

void TCustomWypSlowo::ForceEquivalents(std::string_view list, bool allowFirst) {
  const TTransSlownik* dictionary = Dictionaries != nullptr ? Dictionaries->Main.get() : nullptr;
  if (dictionary == nullptr) return;
  std::vector<std::string> pieces;
  // Empty pieces are kept: "a//b" gives three pieces and an empty list gives one.
  for (std::size_t start = 0;;) {
    const std::size_t slash = list.find('/', start);
    pieces.emplace_back(list.substr(start, slash == std::string_view::npos ? std::string_view::npos : slash - start));
    if (slash == std::string_view::npos) break;
    start = slash + 1;
  }
  for (int i = 0; i < Meanings.Count(); ++i) {
    TZnaczenie& m = Meanings.GetItem(i);
    if (m.IsFromUserDictionary()) continue;
    int s = PickSenseRecord(i, true, 0, true);
    if (s < 0 && SourceLanguage == kLangEnglish) s = PickSenseRecord(i, true, 1, true);
    // Without a suitable sense the meaning is left unchanged, unless allowFirst lets sub-record 0
    // take the equivalents.
    if (s < 0 && allowFirst && m.Entry().Subrecords.Count() > 0) s = 0;
    if (s < 0) continue;
    IncludeFeature(feature::EquivalentsForced);
    TTransSlownikZnaczenia& equivalents = m.MutableEntry().Subrecords.GetItem(s)->Meanings;
    const int before = equivalents.Count();
    for (const std::string& piece : pieces) equivalents.AddMeaning(piece, false, *dictionary, false, false);
    const int added = equivalents.Count() - before;
    for (int j = before; j < equivalents.Count(); ++j) {
      TTransSlownikZnaczenie& e = *equivalents.GetItem(j);
      // Variants stay unforced, so they are reached only through the equivalent before them, when
      // the wanted aspect asks for them.
      if (!e.Alternative && !e.AltFlag) e.Forced = true;
      // A forced equivalent without text suppresses the word: with the flag at 0 BuildTranslations
      // normally leaves just a blank alternative.
      if (e.GetText().empty()) OutputFlag = 0;
    }
    // Moves the new block to the front in its own order. With three old and two new ones the moves
    // are 3 to 0 and 4 to 1, so the first piece of the list comes first and variants stay behind
    // their partners.
    for (int j = 0; j < added; ++j) equivalents.Move(before + j, j);
  }
}

}  // namespace vrk
