// Lemma recovery by derivation: four early passes give meanings to Polish
// words that no dictionary lists but that are regular derivatives of a
// listed word (comparatives and superlatives of adjectives and adverbs,
// adverbs of adjectives and participles, diminutives of nouns, plurals whose
// stem alternates). Each works only on words without meanings and not kept
// verbatim, takes the form apart by its ending tables, looks the presumed
// base up and, when it is found, gives the word the base's meanings with a
// code that records the derived form. The word keeps its own text.
#include <initializer_list>
#include <mutex>
#include <span>
#include <string>

#include "engine/dictionaries/cross_reference_dictionary.h"
#include "engine/dictionaries/dictionary_sets.h"
#include "engine/dictionaries/main_format_dictionary.h"
#include "engine/dictionaries/settings_search_options.h"
#include "engine/foundations/affix_rules.h"
#include "engine/foundations/case_mapping.h"
#include "engine/foundations/case_styles.h"
#include "engine/foundations/language_table.h"
#include "engine/polish/polish_context_tables.h"
#include "engine/polish/polish_utterance.h"

namespace vrk {
namespace {

using namespace polish_context;

constexpr char kLabelMark = '\xF7';  // a reference's headword is cut here
constexpr int kAdverbCode = 168;
constexpr int kParticipleInAcCode = 51;
constexpr int kPluralStemCode = 240;
constexpr int kOptionDiminutive = 23;
constexpr int kOptionAdverbOfAdjective = 28;
constexpr int kOptionAdverbOfParticiple = 29;
constexpr CharSet kAnyNounCode = CodesOf({{181, 250}});
constexpr CharSet kBaseFormCodes = CodesOf({{181, 181}, {197, 197}, {209, 209}});
// The first set limits the bases that RecoverPluralStems accepts; the second picks out the nouns
// whose match makes that pass leave the word alone.
constexpr CharSet kGenders0And2{0, 2};
constexpr CharSet kGenders1And3{1, 3};

// The positive of a comparative in a comparative=positive list: the first
// pair's; empty when none.
std::string ListedPositive(std::string_view pairs, std::string_view comparative) {
  // The pairs are split at commas, and std::min turns a missing last comma into the end of the
  // list. With "a=b,c=d" and "c", the first round reads "a=b" and moves start to 4, the second
  // reads "c=d" and returns "d". A piece without "=" is passed over. The comparison is exact, so
  // the caller must bring the comparative to the list's letter case.
  for (std::size_t start = 0; start < pairs.size();) {
    const std::size_t end = std::min(pairs.find(',', start), pairs.size());
    const std::string_view pair = pairs.substr(start, end - start);
    const std::size_t eq = pair.find('=');
    if (eq != std::string_view::npos && pair.substr(0, eq) == comparative) return std::string(pair.substr(eq + 1));
    start = end + 1;
  }
  return {};
}

// The text under the rules, or empty when none applies.
std::string Applied(std::string_view text, std::string_view rules, bool caseSensitive) {
  std::string result;
  // A rule whose result is empty looks the same as no rule at all, so callers may treat an empty
  // text as "nothing to look up".
  return ApplySuffixRules(text, rules, result, caseSensitive) ? result : std::string();
}

CharSet Genders(std::initializer_list<unsigned char> genders) { return CharSet(genders); }

CharSet Common(const CharSet& a, const CharSet& b) { return a & b; }

// The words the last two passes take: all in small letters, or with only
// its first letter capital at a sentence start.
bool SmallLetters(const TWypSlowoPl& w) {
  const int style = DetectCaseStyle(w.Text);
  return style == 2 || (w.SourceCapital != 0 && style == 1);
}

}  // namespace

// Looks a presumed base up among the references and keeps those whose headword the main dictionary
// lists as a noun of an allowed gender. On success, found holds the genders met and references the
// entries that TakeBaseMeanings is to use. Both are emptied first, so a result from an earlier
// probe never survives a failed one. The word itself is not changed, so callers can probe many
// bases without restoring its text.
bool TWypowiedzeniePl::ProbeNounBase(int i, std::string_view candidate, const CharSet& codes, const CharSet& genders,
                                     CharSet& found, TOdwolania& references) {
  found = CharSet();
  references.Clear();
  // Callers rely on these refusals: an empty candidate is what Applied returns when no rule fits,
  // and an empty gender set is what an intersection such as {3} with {0, 1, 2} yields. Neither
  // costs a look-up.
  if (genders.Empty() || candidate.empty() || !IsValidWord(i) || Dictionaries == nullptr) return false;
  TTransSlownikOdwolan* referenceDictionary = Dictionaries->References.get();
  TTransSlownikGlowny* main = Dictionaries->Main.get();
  if (referenceDictionary == nullptr || main == nullptr) return false;
  TZnajdzOpcje options;
  InitSearchOptions(SourceLanguage, candidate, Word(i)->SourceCapital != 0, options);
  {
    // The search leaves its result in a member of the dictionary, so the search and the taking
    // over of FoundReferences must stay under one lock; another search in between could replace
    // the result. The main dictionary is consulted after the lock is released.
    std::lock_guard guard(referenceDictionary->Lock);
    referenceDictionary->TargetDictionaries.clear();
    if (!referenceDictionary->FilterReferences(options, codes, false, 0, 0, "", 0, 0, CharSet())) return false;
    references.Assign(referenceDictionary->FoundReferences);
  }
  // The loop has no step of its own: deleting entry r brings the next one to the same index, so r
  // advances past kept entries only.
  for (int r = 0; r < references.Count();) {
    const std::string& target = references.GetItem(r)->Headword;
    // Without a mark, find gives npos and substr returns the whole headword.
    const std::string headword = target.substr(0, target.find(kLabelMark));
    int gender = -1;
    int line = 0;
    if (main->FindWord(headword, line)) {
      const std::shared_ptr<const TTransSlownikSlowo> entry = main->SharedEntry(line);
      // The first noun subrecord with an allowed gender decides, so a reference adds at most one
      // gender. Subrecords of other classes are skipped, which lets a headword that is also, say,
      // a verb count through its noun reading.
      for (int s = 0; entry != nullptr && s < entry->Subrecords.Count() && gender < 0; ++s) {
        const std::string& code = entry->Subrecords.GetItem(s)->Code;
        if (WordClassOfEntryCode(code, SourceLanguage, false, false, headword) != word_class::Noun) continue;
        const int g = GenderOfEntryCode(code, SourceLanguage, false);
        if (HasCode(genders, g)) gender = g;
      }
    }
    if (gender < 0) {
      references.Delete(r);
      continue;
    }
    IncludeCode(found, gender);
    ++r;
  }
  return references.Count() > 0;
}

// Gives word i one new meaning for each reference whose headword leads to an entry with
// subrecords, all carrying formCode in place of the base's own code. The index is not checked
// here, and the references should be those a successful ProbeNounBase left. The word's text is not
// touched.
void TWypowiedzeniePl::TakeBaseMeanings(int i, const TOdwolania& references, int formCode) {
  TWypSlowoPl& w = *Word(i);
  TTransSlownikGlowny* main = Dictionaries != nullptr ? Dictionaries->Main.get() : nullptr;
  if (main == nullptr) return;
  for (const auto& reference : references.Items) {
    const std::string headword = reference->Headword.substr(0, reference->Headword.find(kLabelMark));
    int line = 0;
    if (!main->FindWord(headword, line)) continue;
    std::shared_ptr<const TTransSlownikSlowo> entry = main->SharedEntry(line);
    if (entry == nullptr || entry->Subrecords.Count() == 0) continue;
    TZnaczenie& m = w.Meanings.GetItem(w.Meanings.Add());
    m.DictionaryKind = kKindMain;
    m.Headword = headword;
    m.Line = line;
    // The entry is moved from here, so the tests for null and for subrecords have to come before
    // this point.
    m.ShareEntry(std::move(entry));
    m.GrammarCode = formCode;
    m.WordClass = WordClassOfCode(static_cast<std::uint8_t>(formCode), SourceLanguage);
    m.PriorityMark = reference->Priority;
  }
  // When no reference gave a meaning the word is left as it was, as the steps below need a first
  // meaning to adopt.
  if (w.Meanings.Count() == 0) return;
  w.ResolveFormCodes();
  w.DeriveMeaningFeatures();
  w.AdoptFirstMeaning(true);
  // Set after the adoption, so that the word ends with the derived form's code whatever the first
  // meaning brought.
  w.SetGrammarCode(formCode);
}

// The word's text is changed to a presumed base for the look-up, then either its own text is put
// back over the base's meanings (kept, or SetWorkText) or the attempt is undone (giveBack). Each
// path through the loop must end in one of the two, or the word would go on with the base's
// spelling.
void TWypowiedzeniePl::RecoverComparatives() {
  for (int i = 0; i < WordCount(); ++i) {
    TWypSlowoPl& w = *Word(i);
    if (w.Meanings.Count() > 0 || w.IsKeptVerbatim() || w.Text.empty()) continue;
    const std::string own = w.Text;
    // Undoes a failed attempt. A word that again has no meanings goes through the last branch of
    // ResolveWordMeaning, which returns it to its text and preserves the marks of a split token's
    // parts.
    const auto giveBack = [&] {
      w.ChangeText(own);
      ResolveWordMeaning(i);
      w.Degree = 0;
    };
    // Needs at least one meaning, as it reads the first. The other classes are dropped only when
    // that first meaning is of the wanted class; otherwise the list stays whole.
    const auto kept = [&](int wordClass) {
      w.SetWorkText(own);
      if (w.Meanings.GetItem(0).WordClass == wordClass) w.Meanings.KeepClasses(ClassBit(wordClass));
    };

    // 1. A superlative of a listed word.
    if (StartsWith(own, "naj", false)) {
      // "najlepszy" is looked up as "lepszy"; if that is listed, its meanings stay and the degree
      // becomes 2. Otherwise the full text is put back and the steps below take off the prefix
      // themselves.
      w.ChangeText(own.substr(3));
      ResolveWordMeaning(i);
      if (w.Meanings.Count() > 0) {
        w.Degree = 2;
        w.SetWorkText(own);
        continue;
      }
      giveBack();
    }
    if (w.Meanings.Count() > 0) continue;

    // 2. Adverbs.
    if (own.size() > 2 && EndsWith(own, "ej", false) && !EndsWith(own, "szej", false)) {
      // "najszybciej" loses its prefix and goes on as "szybciej" with degree 2. The length test
      // leaves at least three characters after the prefix, so "najej" is not cut.
      int degree = 1;
      std::string text = own;
      if (StartsWith(text, "naj", false) && text.size() > 5) {
        text.erase(0, 3);
        degree = 2;
      }
      // When no rule applies, the text without its prefix is looked up as it stands.
      if (const std::string positive = Applied(text, ComparativeAdverbRules, false); !positive.empty()) text = positive;
      w.ChangeText(text);
      // A second try for a text that cannot be an adverb: "dawnie" would become "dawno". At most
      // one pair takes effect, because a text changed by the first ends in "no" and no longer
      // matches "wie".
      for (const auto& [from, to] : {std::pair{"nie", "no"}, std::pair{"wie", "wo"}})
        if (!w.CanBeClass(word_class::Adverb) && ReplaceSuffix(text, from, to, false)) w.ChangeText(text);
      if (w.ChooseMeaningOfClass(word_class::Adverb)) {
        w.Degree = degree;
        kept(word_class::Adverb);
      } else {
        giveBack();
      }
      // A word in -ej ends here even when no adverb was found; the adjective endings are not tried
      // on it.
      continue;
    }

    // 3. Adjectives: only the first comparative ending that ends the text.
    for (const ComparativeEnding& ending : kComparativeEndings) {
      if (ending.Ending.size() >= own.size() || !EndsWith(own, ending.Ending, false)) continue;
      int degree = 1;
      std::string text = own;
      if (StartsWith(text, "naj", false) && text.size() > 4) {
        text.erase(0, 3);
        degree = 2;
      }
      // The inflected comparative is brought to its form in -szy, which both the irregular list
      // and the rules expect. For an ending "szego", "młodszego" would give "młod" and then
      // "młodszy".
      const std::string candidate = DropRightChars(text, static_cast<int>(ending.Ending.size())) + "szy";
      // A failed try leaves the word with the tried base as its text. That is harmless between
      // tries, since the next one replaces it, but after the last one giveBack must run.
      const auto tryBase = [&](const std::string& base) {
        w.ChangeText(base);
        ResolveWordMeaning(i);
        if (w.Meanings.Count() == 0 || w.WordClass != word_class::Adjective) return false;
        w.Degree = degree;
        w.RecodeMeanings(AdjectiveCodes, ending.Code, true);
        w.SetGrammarCode(ending.Code);
        w.DeriveMeaningFeatures();
        kept(word_class::Adjective);
        return true;
      };
      bool found = false;
      // A listed irregular excludes the rules: if its positive is not found as an adjective, the
      // word is given back without trying them. The candidate is lowered because ListedPositive
      // compares exactly.
      if (const std::string positive = ListedPositive(ComparativeIrregulars, LowerCase1250(candidate));
          !positive.empty()) {
        found = tryBase(positive);
      } else {
        // Several rules may fit the same candidate; they are tried in table order until one leads
        // to an adjective, so the order of the table decides between possible bases.
        for (const EndingRule& rule : ComparativeEndingRules) {
          if (candidate.size() <= rule.From.size() || !EndsWith(candidate, rule.From, false)) continue;
          if ((found = tryBase(DropRightChars(candidate, static_cast<int>(rule.From.size())) + std::string(rule.To))))
            break;
        }
      }
      if (!found) giveBack();
      break;
    }
  }
}

void TWypowiedzeniePl::RecoverAdverbs() {
  for (int i = 0; i < WordCount(); ++i) {
    TWypSlowoPl& w = *Word(i);
    if (w.Meanings.Count() > 0 || w.IsKeptVerbatim() || !EndsWithAnyOf(w.Text, kAdverbEndings, true)) continue;
    const std::string own = w.Text;
    // 1. The adverb of an adjective.
    if (const std::string adjective = Applied(own, kAdverbToAdjectiveRules, true); !adjective.empty()) {
      w.ChangeText(adjective);
      if (w.ChooseMeaningOfClass(word_class::Adjective)) {
        // The word acts as an adverb by its code, while the forced class and the meanings remain
        // those of the adjective it comes from; the option records that link.
        w.SetGrammarCode(kAdverbCode);
        w.ForcedWordClass = word_class::Adjective;
        w.IncludeOption(kOptionAdverbOfAdjective);
        w.SetWorkText(own);
        if (w.Meanings.GetItem(0).WordClass == word_class::Adjective)
          w.Meanings.KeepClasses(ClassBit(word_class::Adjective));
        continue;
      }
      w.SetText(own);
    }
    // 2. The adverb of a participle in -ąc.
    if (w.Meanings.Count() == 0 && EndsWith(own, "ąco"_w, true)) {
      w.ChangeText(Applied(own, kAdverbToParticipleRules, true));
      // The order of the two tests matters: choosing the verb meaning settles the grammar code
      // that the second test reads.
      if (w.ChooseMeaningOfClass(word_class::Verb) && w.GrammarCode == kParticipleInAcCode) {
        w.IncludeOption(kOptionAdverbOfParticiple);
        w.SetWorkText(own);
        w.SetGrammarCode(kAdverbCode);
      } else {
        w.SetText(own);
      }
    }
  }
}

void TWypowiedzeniePl::RecoverDiminutives() {
  if (SourceLanguage != kLangPolish) return;
  for (int i = 0; i < WordCount(); ++i) {
    TWypSlowoPl& w = *Word(i);
    if (w.Meanings.Count() > 0 || w.IsKeptVerbatim() || !SmallLetters(w)) continue;
    const std::string text = w.Text;
    const TZdrobnienieKoncowkaInfo* ending = nullptr;
    // The first fitting entry wins, so in the table an ending that is the tail of a longer one has
    // to stand after it.
    for (const TZdrobnienieKoncowkaInfo& e : kDiminutiveEndings)
      if (EndsWith(text, e.Ending, false)) {
        ending = &e;
        break;
      }
    if (ending == nullptr) continue;

    // 1. The stem and the diminutive it stands for.
    const std::string stem = DropRightChars(text, static_cast<int>(ending->Ending.size()));
    // For "kotkiem" with the ending "kiem" the stem is "kot" and the rebuilt form "kotk". The bare
    // stem also loses a final "e", so that the irregular list can be compared with the forms built
    // on it.
    const std::string diminutive = stem + "k";
    const std::string bareStem = EndsWith(stem, "e", false) ? DropRightChars(stem, 1) : stem;

    // 2. The first base that the references lead to.
    CharSet found;
    TOdwolania references;
    const auto probe = [&](const std::string& base, const CharSet& codes, const CharSet& genders) {
      // Every call overwrites found and references. Probing must therefore stop at the first
      // success, which the short-circuit tests and the checks of success below ensure; one more
      // probe would lose the result.
      return ProbeNounBase(i, base, codes, genders, found, references);
    };
    // The ek-probe and the k-probe: the suffix dropped, then "a", "u", "o" for it.
    const auto suffixProbe = [&](const std::string& form, const CharSet& genders) {
      // The genders are shared out among the probes, each with its own base codes, and an empty
      // share is refused by ProbeNounBase. With genders {3}, only the dropped form and the form in
      // "a" can be looked up; "u" needs one of 0, 1, 2 and "o" needs 4.
      const std::string dropped = Applied(form, kSuffixDropRules, false);
      if (probe(dropped, kBaseCodesN3, Common(genders, Genders({3, 4}))) ||
          probe(dropped, kBaseCodesN1, Common(genders, Genders({0, 1, 2}))))
        return true;
      const std::string a = Applied(form, kSuffixToARules, false);
      if (probe(a, kBaseCodesN2, Common(genders, Genders({0, 1, 2}))) ||
          probe(a, kBaseCodesN1, Common(genders, Genders({3}))))
        return true;
      return probe(Applied(form, kSuffixToURules, false), kBaseCodesN2, Common(genders, Genders({0, 1, 2}))) ||
             probe(Applied(form, kSuffixToORules, false), kBaseCodesN1, Common(genders, Genders({4})));
    };
    // The stem before the suffix under rules, with the suffix again.
    const auto restem = [&](std::string_view form, std::string_view suffix, std::string_view rules) {
      const std::string changed = Applied(DropRightChars(form, static_cast<int>(suffix.size())), rules, false);
      return changed.empty() ? std::string() : changed + std::string(suffix);
    };
    const auto twoRules = [&](const std::string& form, std::span<const std::string_view, 2> rules) {
      for (const std::string_view rule : rules)
        if (probe(Applied(form, rule, false), kBaseCodesN2, Genders({0, 1, 2}))) return true;
      return false;
    };

    bool success = false;
    // The flag first means that a listed diminutive matches one of the five spellings, then
    // whether its base was found. The first matching pair ends the search, but if its base fails,
    // the rules below still get their turn.
    for (const DiminutivePair& pair : DiminutiveIrregulars) {
      for (const std::string& form : {bareStem, bareStem + "k", bareStem + "ek", bareStem + "ka", bareStem + "ko"})
        if (LowerCase1250(form) == pair.Diminutive) success = true;
      if (success) {
        success = probe(std::string(pair.Base), kBaseCodesN1, Genders({0, 1, 2, 3, 4}));
        break;
      }
    }
    if (!success && EndsWith(diminutive, "ik", false)) {
      for (const std::string_view rule : kIkBaseRules)
        if (!success && probe(Applied(diminutive, rule, false), kBaseCodesN2, Genders({0, 1, 2}))) success = true;
      for (const std::string_view rules : {kIkStemRules, kIkStemRules2})
        if (!success) {
          const std::string form = restem(diminutive, "ik", rules);
          // The restemmed form is tried with the first two base rules only, unlike the unchanged
          // form above, which gets them all.
          success = !form.empty() && twoRules(form, std::span<const std::string_view, 2>(kIkBaseRules.data(), 2));
        }
    } else if (!success && EndsWith(diminutive, "yk", false)) {
      success = twoRules(diminutive, kYkBaseRules);
      if (!success) {
        const std::string form = restem(diminutive, "yk", kYkStemRules);
        success = !form.empty() && twoRules(form, kYkBaseRules);
      }
    } else if (!success && EndsWith(diminutive, "ek", false)) {
      const CharSet all = Genders({0, 1, 2, 3, 4});
      success = suffixProbe(diminutive, all);
      for (const std::string_view rules : {kKStemRules, kKStemRules2, kKStemRules3})
        if (!success) {
          const std::string form = restem(diminutive, "ek", rules);
          success = !form.empty() && suffixProbe(form, all);
        }
    } else if (!success) {
      // Here the ending itself narrows the gender: "ką" admits only 3, "ku" admits 0, 1, 2 and 4.
      // An ending not named keeps all five.
      CharSet genders = Genders({0, 1, 2, 3, 4});
      const std::string_view e = ending->Ending;
      if (e == "kowi") genders = Genders({0, 1, 2});
      else if (e == "ki") genders = Genders({0, 1, 2, 3});
      else if (e == "ku" || e == "kiem") genders = Genders({0, 1, 2, 4});
      else if (e == "kę"_w || e == "ką"_w || e == "ce") genders = Genders({3});
      else if (e == "ko") genders = Genders({3, 4});
      success = suffixProbe(diminutive, genders);
      // The stem loses its "k", is altered by the rules and gets the suffix of its row. The row
      // that restores "ek" probes with all genders again, whatever the ending allowed.
      const std::pair<std::string_view, std::string_view> restems[] = {
          {kKStemRules, "k"}, {kKStemRules2, "k"}, {kKStemRules3, "ek"}};
      for (const auto& [rules, suffix] : restems)
        if (!success) {
          const std::string changed = Applied(DropRightChars(diminutive, 1), rules, false);
          if (changed.empty()) continue;
          success = suffixProbe(changed + std::string(suffix),
                                suffix == "ek" ? Genders({0, 1, 2, 3, 4}) : genders);
        }
    }
    if (!success) continue;

    // 3. The base's meanings in the form of the ending.
    int code = 0;
    // If several genders were found, the lowest decides the code for all the meanings. With found
    // {1, 3} the ending's code for gender 1 is taken, or 183 when the table has no positive code
    // there.
    for (int g = 0; g <= 4 && code == 0; ++g)
      if (HasCode(found, g)) code = ending->Codes[static_cast<std::size_t>(g)] > 0 ? ending->Codes[static_cast<std::size_t>(g)] : 183;
    if (code == 0) continue;
    w.IncludeOption(kOptionDiminutive);
    TakeBaseMeanings(i, references, code);
  }
}

// The ending selects which singular forms are rebuilt and probed; the first one found supplies the
// meanings. As the probes leave the text alone, a word without a base needs no restoring.
void TWypowiedzeniePl::RecoverPluralStems() {
  for (int i = 0; i < WordCount(); ++i) {
    TWypSlowoPl& w = *Word(i);
    if (w.Meanings.Count() > 0 || w.IsKeptVerbatim() || !SmallLetters(w)) continue;
    const std::string text = w.Text;
    CharSet found;
    TOdwolania references;
    const auto probe = [&](const std::string& base) {
      return !base.empty() && ProbeNounBase(i, base, kBaseFormCodes, kGenders0And2, found, references);
    };
    bool success = false;
    if (EndsWith(text, "owie", false)) {
      success = probe(Applied(text, kPluralOwieRule, false));
    } else if (EndsWithAnyOf(text, "ki,gi", true)) {
      // A plural of its own in -ki, -gi is no plural stem.
      if (ProbeNounBase(i, text + "i", kAnyNounCode, kGenders1And3, found, references)) continue;
      // The second rule works on the result of the first: "chłopaki" gives "chłopaka", then
      // "chłopaku". If the first does not apply, both probes fail on the empty text.
      const std::string a = Applied(text, "i=a", true);
      success = probe(a) || probe(Applied(a, "a=u", true));
    } else if (EndsWith(text, "y", false)) {
      success = probe(Applied(text, "y=a", false)) || probe(Applied(text, "y=u", false));
    } else if (EndsWithAnyOf(text, kSoftPluralEndings, true)) {
      success = probe(Applied(text, "e=a", true)) || probe(Applied(text, "e=u", true));
    }
    // Also a second chance for words whose branch above found nothing, not just for those that
    // matched no branch.
    if (!success && EndsWithAnyOf(text, kHardPluralEndings, true)) success = probe(Applied(text, kHardPluralRules, true));
    if (!success) continue;
    TakeBaseMeanings(i, references, kPluralStemCode);
  }
}

}  // namespace vrk
