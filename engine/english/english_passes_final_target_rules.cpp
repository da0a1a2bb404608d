// Final passes: hyphen compounds, aspect, target rules and forms of address,
// and the diagnostic traces.
//
// They run after all structural analysis, just before the final choice of
// meanings, each as one walk over the words from first to last (the target
// rules as one walk per step).
#include <string>
#include <string_view>
#include <unordered_set>
#include <vector>

#include "engine/english/english_final_rule_lists.h"
#include "engine/english/english_utterance.h"
#include "engine/foundations/case_mapping.h"
#include "engine/foundations/case_styles.h"
#include "engine/foundations/edition_record.h"
#include "engine/foundations/grammar_codes.h"
#include "engine/foundations/language_table.h"
#include "engine/foundations/settings_object.h"
#include "engine/sentence/utterance_list.h"
#include "engine/sentence/word_vocabulary.h"

namespace vrk {

namespace {

using namespace english_final_lists;

// Feature numbers used with HasFeature, WordHasFeature and IncludeFeature. Those taken from the
// feature namespace follow the shared table; the plain literals have to stay equal to the numbers
// that other passes use when they set or read the same feature.
constexpr int kPleaseImperative = 9;
constexpr int kPluralYou = 10;
constexpr int kReflexivePossessor = 11;
constexpr int kPrepositionReading = 15;
constexpr int kPerfective = 20;
constexpr int kImperfective = feature::ImperfectiveWanted;  // 21
constexpr int kNumberToken = feature::Number;               // 22
constexpr int kOrdinalNumber = feature::OrdinalNumber;      // 23
constexpr int kOrdinalAgreement = 31;
constexpr int kYear = feature::Year;  // 34
constexpr int kParticipleWithRole = 35;
constexpr int kPassiveParticiple = 38;
constexpr int kAfterModal = 39;
constexpr int kArticleKept = 57;
constexpr int kStativeParticiple = 77;
constexpr int kAdjectivalParticiple = 79;
constexpr int kTakesModalCodes = 99;
constexpr int kItsRendered = 125;
constexpr int kFirstSplitPart = feature::FirstSplitPart;  // 145
constexpr int kLastSplitPart = feature::LastSplitPart;    // 146
constexpr int kGermanModifierAfter = 149;
constexpr int kPerson = feature::Person;  // 155
constexpr int kFirstName = 166;
constexpr int kSurname = 169;
constexpr int kRelativeMark = 182;
constexpr int kHead = feature::GroupHead;  // 183
constexpr int kEquivalentsForced = feature::EquivalentsForced;  // 185
constexpr int kOrdinalWanted = feature::OrdinalWanted;          // 202
constexpr int kNumeralLike = feature::NumeralLike;              // 204
constexpr int kNoNumeralAgreement = feature::NoNumeralAgreement;  // 205
constexpr int kAfterOf = 211;

// The traces compare against this set with ==, so a saved code matches only when it allows exactly
// these two classes. A code that also allowed an adjective would not count.
constexpr WordClassSet kNounAndVerb = ClassBit(word_class::Noun) | ClassBit(word_class::Verb);

// The Hungarian possessor person is the second engine value after the
// target number; the conjugation value the one after the target verb form.
int& PossessorPerson(TCustomWypSlowo& w) { return w.EngineValue3; }
// Three values are written here: 4 for a verb that has taken over a possibility modal, 2 for a
// verb before a definite object, and 8 when both hold.
int& ConjugationValue(TCustomWypSlowo& w) { return w.EngineValue4; }

// A form-of-address setting above its range reads as 0.
int SettingInRange(int value, int last) { return value >= 0 && value <= last ? value : 0; }

// The relative pronouns that the rules gave a variant headword.
void MarkRelativeVariants(TWypowiedzenieEn& u) {
  for (int i = 0; i < u.WordCount(); ++i)
    if (u.WordIsOneOf(i, kRelativeVariants, false, false)) u.Word(i)->IncludeFeature(kRelativeMark);
}

bool TenseIsOneOf(const TCustomWypSlowo& w, std::initializer_list<int> tenses) {
  for (int t : tenses)
    if (w.TenseCode == t) return true;
  return false;
}

// The word's rendering is its own written form already (a name that keeps
// its spelling, "Brown" or "Brown *0"): writing the name after it again
// would double it.
bool RendersAsWritten(const TWypSlowoEn& w) {
  // Without a " *" the find gives npos and substr keeps the whole rendering, so "Brown" and "Brown
  // *0" both reduce to "brown". An empty rendering never counts as a match.
  const std::string rendering = LowerCase1250(w.ReadyRendering.substr(0, w.ReadyRendering.find(" *")));
  return !rendering.empty() && rendering == LowerCase1250(w.Text);
}

bool CodeIsOneOf(int code, std::initializer_list<int> codes) {
  for (int c : codes)
    if (code == c) return true;
  return false;
}

}  // namespace

// ==== Hyphen compounds (position 96) ====
//
// A hyphenated word may hold the part before the hyphen and the "-" as its
// nested word list: the parts get their codes and roles, and for a Polish
// target "hand-made" becomes "zrobiony przez rękę" and "a school-bus" a
// noun in the genitive.

void TWypowiedzenieEn::SettleHyphenCompounds() {
  const bool polish = TargetLanguage == kLangPolish;
  for (int i = 0; i < WordCount(); ++i) {
    TWypSlowoEn& w = *Word(i);
    // A word without a nested list has nothing to settle.
    if (!w.HasSubWordList()) continue;
    TCustomWypSlowa& nested = *w.SubWordList;
    const int count = nested.WordCount();
    for (int k = 0; k < count; ++k) {
      TCustomWypSlowo& n = *nested.GetWord(k);
      // Articles inside a compound skip the recoding below. For a Polish target they are also
      // hidden; other targets leave their output flag as it is.
      const bool article = n.GrammarCode == 116 || n.GrammarCode == 117;
      // The range test has to come before the cast to eight bits: a code of 300 would otherwise
      // turn into 44 and pick an unrelated entry.
      if (!article && n.WordClass == word_class::FromMeaning && InRange(n.GrammarCode, 0, 255)) {
        n.SetGrammarCode(CodeFromWordClass(static_cast<std::uint8_t>(n.GrammarCode), word_class::Verb, SourceLanguage));
        // The "-" must be the last nested word and n the one before it. The index test runs first,
        // so count is at least 2 when the last word is fetched.
        const bool beforeHyphen = k == count - 2 && nested.GetWord(count - 1)->TextIs("-", false, false);
        const bool adjectivalWord = CodeIsOneOf(w.GrammarCode, {21, 22, 28, 29}) || w.EdRole == 1 || w.IngRole == 1;
        // This reads the code just set above, not the one the word came with. A word that ends up
        // as 27 inside an adjectival compound is turned into 99 and gets no choice of meaning;
        // other recoded words choose a meaning for their new code.
        if (beforeHyphen && n.GrammarCode == 27 && adjectivalWord) {
          n.SetGrammarCode(99);
        } else if (auto* english = dynamic_cast<TWypSlowoEn*>(&n)) {
          english->ChooseMeaningForCode();
        }
      } else if (article && polish) {
        n.OutputFlag = 0;
      }
      // The roles are derived after the recoding, so they match the final code. Nested words that
      // were not recoded pass through here too.
      if (n.GrammarCode == 41) n.IngRole = 1;
      if (CodeIsOneOf(n.GrammarCode, {11, 12, 13, 14, 51, 53, 56, 57})) n.EdRole = 1;
    }
    // Only a list of exactly one noun plus "-" goes on to the Polish forms. Longer lists keep just
    // the codes and roles set in the loop.
    if (!polish || count != 2 || nested.GetWord(0)->WordClass != word_class::Noun ||
        !nested.GetWord(1)->TextIs("-", false, false))
      continue;
    TCustomWypSlowo& noun = *nested.GetWord(0);
    // The participle is tested before the noun class, so a word that is both takes the "przez"
    // form. NestedTextAfter puts the nested part behind the word: "zrobiony" first, then "przez
    // rękę" with the noun in case 4.
    if (w.EdRole == 1) {
      w.NestedTextAfter = 1;
      noun.Case = 4;
      noun.AddPrefix("przez");
    } else if (w.WordClass == word_class::Noun) {
      noun.Case = 2;
    }
  }
}

// ==== Target aspect (position 97) ====
//
// Every verb that has no aspect yet is marked perfective (20) or
// imperfective (21): by its form, by an adverb of frequency anywhere in the
// utterance, and by the four aspect settings.

void TWypowiedzenieEn::ChooseTargetAspect() {
  // One hit settles the flag for the whole utterance, so an adverb of frequency in one clause also
  // affects the verbs of the others.
  bool frequencyAdverb = false;
  for (int i = 0; i < WordCount() && !frequencyAdverb; ++i)
    frequencyAdverb = WordIsOneOf(i, kFrequencyAdverbs, false, false);
  const TTransUstawienia& settings = Settings();

  for (int i = 0; i < WordCount(); ++i) {
    TWypSlowoEn& w = *Word(i);
    // An aspect that is already set wins over everything below. This also keeps the two features
    // from both being set here, since each word receives at most one.
    if (w.HasFeature(kPerfective) || w.HasFeature(kImperfective)) continue;
    const bool passive = w.HasFeature(kPassiveParticiple) && w.EdRole == 1;
    const bool aspectTwoOrFour = w.AspectCode == 2 || w.AspectCode == 4;
    int aspect = 0;
    // The order of the tests is the rule: the first that holds decides. The target verb form comes
    // first, so forms 1 and 27 are imperfective whatever the tense, the role or the settings say.
    if (w.TargetVerbForm == 1 || w.TargetVerbForm == 27) {
      aspect = kImperfective;
    } else if (w.IngRole == 1 || w.IngRole == 3) {
      aspect = w.TenseCode == 34 ? kPerfective : kImperfective;
    } else if (passive && (frequencyAdverb || w.HasFeature(kStativeParticiple) || aspectTwoOrFour)) {
      aspect = kImperfective;
    } else if (passive && CompoundAuxiliaryOf(i, true) != i && Word(CompoundAuxiliaryOf(i, true))->TenseCode == 1 &&
               LemmaIsOneOf(i, kImperfectiveParticiples)) {
      // CompoundAuxiliaryOf gives back i itself when there is no auxiliary, hence the comparison.
      // With an auxiliary in tense 1 a listed participle is imperfective; with one in another
      // tense it falls to the next test and becomes perfective.
      aspect = kImperfective;
    } else if (w.EdRole == 1) {
      // Participles not caught above end here. A frequency adverb therefore changes the aspect of
      // a passive participle only, not that of other participles.
      aspect = kPerfective;
    } else if (aspectTwoOrFour) {
      aspect = kImperfective;
    } else if (w.AspectCode == 3) {
      aspect = kPerfective;
    } else if (w.TenseCode == 1) {
      aspect = kImperfective;
    } else if (w.TenseCode == 7 && w.NegationCode == 0) {
      // With a negation the word falls through to the last branch, where none of the tense tests
      // names 7, so it normally stays without an aspect.
      aspect = kPerfective;
    } else if (w.AspectCode == 0 || w.AspectCode == 1) {
      // This branch can only choose perfective. With tense 2 and PrzeszloscDokonane on, a word
      // gets 20 if there is no frequency adverb; with such an adverb the tense tests give nothing,
      // and the word stays unmarked unless the modal test applies.
      if (w.TenseCode == 2 && settings.PrzeszloscDokonane && !frequencyAdverb &&
          !(TargetLanguage == kLangPolish && w.TextIs("included", false, false))) {
        aspect = kPerfective;
      } else if ((w.TenseCode == 3 || w.TenseCode == 4) && settings.PrzyszloscDokonane && !frequencyAdverb) {
        aspect = kPerfective;
      } else if (settings.ModalDokonane && w.HasFeature(kAfterModal) && !LemmaIs(i, "include")) {
        // Unlike the past and future tests, the modal and infinitive tests ignore frequency
        // adverbs. They exclude "include" by lemma for every target, while the past test excludes
        // only the form "included", and only for Polish.
        aspect = kPerfective;
      } else if (settings.InfDokonane && TenseIsOneOf(w, {9, 11, 12}) && !LemmaIs(i, "include") &&
                 !LemmaIsOneOf(i - 2, "<seem><appear>")) {
        // The lemma two words back is checked because "to" stands between: in "seem to know" the
        // verb is i and "seem" is i - 2. Such infinitives keep no aspect from this setting.
        aspect = kPerfective;
      }
    }
    if (aspect != 0) w.IncludeFeature(aspect);
  }
}

// ==== Final word rules (position 98) ====

void TWypowiedzenieEn::ApplyFinalWordRules() {
  // The names of the text, looked up through a set made on first need, so
  // that a long text with many names costs no scan per word.
  std::vector<std::string>* names = Owner != nullptr ? &Owner->PersonNames : nullptr;
  std::unordered_set<std::string> known;
  bool knownMade = false;
  // This dereferences names without a test, so it may be called only inside the check for a
  // non-null list below.
  const auto knownName = [&](const std::string& text) {
    if (!knownMade) {
      known.insert(names->begin(), names->end());
      knownMade = true;
    }
    return known.contains(text);
  };
  for (int i = 0; i < WordCount(); ++i) {
    TWypSlowoEn& w = *Word(i);
    // The choice of meaning is limited to code 90 here. A word whose equivalents were forced
    // earlier is left alone.
    if (w.HasFeature(kPrepositionReading) && !w.HasFeature(kEquivalentsForced)) {
      CharSet preposition;
      IncludeCode(preposition, 90);
      w.ChooseMeaningByCodes(preposition, false);
    }

    if (w.WordClass == word_class::Verb && w.TenseCode == 7) {
      // For a compound verb the search starts before the auxiliary, not before the main verb: in
      // "please do come" it starts at "do" and finds "please" right before it. Adverbs in between
      // are skipped.
      const int start = IsCompoundMainVerb(i) ? CompoundAuxiliaryOf(i, false) : i;
      if (WordIs(SkipInsertedAdverbs(start - 1, true), "please", false, false)) w.IncludeFeature(kPleaseImperative);
    }

    if (TargetLanguage == kLangPolish && (w.TextIs("all", false, false) || w.TextIs("all2", false, false)) &&
        w.WordClass == word_class::Determiner && InNounGroup(i) && !IsNounGroupEnd(i) && GroupOf(i)->Number < 2 &&
        GroupOf(i)->TargetNumber < 2)
      w.ForceEquivalents("cały *5"_w, false);

    // Person names live across the utterances of the text.
    if (names != nullptr) {
      // Only a surname with a listed title or a first name directly before it enters the list. A
      // bare surname can make use of the list but never extend it.
      const bool surnameAfterTitle =
          w.HasFeature(kSurname) && (WordIsOneOf(i - 1, kTitlesBeforeSurname, false, false) ||
                                     WordHasFeature(i - 1, kFirstName));
      // After a quote intro the source capital is accepted as well, so a name there is recognised
      // even when InitialCapital is not set.
      const bool capital = w.InitialCapital != 0 || (FollowsQuoteIntro != 0 && w.SourceCapital != 0);
      const bool listed = w.SourceCapital != 0 && w.TextIsOneOf(kSurnamesShownAsWritten, false, true);
      if (surnameAfterTitle) {
        // The lookup fills the set from the list before anything is inserted. After that each new
        // name goes into both, which keeps them equal and the list free of repeated additions from
        // here.
        if (!knownName(w.Text)) {
          names->push_back(w.Text);
          known.insert(w.Text);
        }
      } else if ((capital || listed) && knownName(w.Text) && !RendersAsWritten(w)) {
        // A later mention gets the name in braces after its translation. Once "Brown" is stored
        // after a title, a capitalised "Brown" rendered as a colour word gains " {Brown}", while
        // one already rendered as "Brown" stays as it is.
        w.EngineText6 += " {" + CapitalizeFirst(w.Text, false) + "}";
      }
    }

    // In "However, ..." the comma is word 1 and is left out of the translation. A "however" later
    // in the utterance does not trigger this.
    if (i == 1 && WordIs(0, "however", false, false) && w.TextIs(",", false, false)) w.OutputFlag = 0;

    // A comma in the spacing counts as much as a comma word.
    if (i > 0 && !WordIs(i - 1, ",", false, false) && !TextBeforeContains(i, ",") &&
        w.FirstEquivalent(true) == "jak również"_w)
      w.AddPrefix(",");
  }

  // The target rules start only after the walk above has finished, so they see the chosen meanings
  // and hidden words of the whole utterance, not just of the words before the current one.
  switch (TargetLanguage) {
    case kLangPolish: ApplyPolishFinalRules(); break;
    case kLangGerman: ApplyGermanFinalRules(); break;
    case kLangHungarian: ApplyHungarianFinalRules(); break;
    default: break;
  }
}

// For each "they" the search goes left, group by group, to an earlier "they" with a gender or to a
// plural subject, and failing that to the previous utterance. The result holds one entry per word,
// -1 meaning no change. The gender is also written to the group, where a later "they" finds it.
std::vector<int> TWypowiedzenieEn::TheyAntecedentGenders() {
  // What the walk from one "they" found in this utterance: a gender (or an
  // end without one), and whether it passed a plural group.
  struct Outcome {
    bool Reached = false;  // the search ended here, with Gender (-1: no change)
    int Gender = -1;
    bool PassedPlural = false;
  };
  const int n = WordCount();
  std::vector<Outcome> found(static_cast<std::size_t>(n));
  std::vector<bool> walked(static_cast<std::size_t>(n), false);
  std::vector<int> genders(static_cast<std::size_t>(n), -1);
  bool previousRead = false;
  int previousGender = -1;

  for (int i = 0; i < n; ++i) {
    if (!WordIs(i, "they", false, false) || (InNounGroup(i) && !WordHasFeature(i, kHead))) continue;
    Outcome o;
    // The walk starts before the group of "they" and steps from group to group, so each group is
    // tested once, at its last word.
    for (int j = (IsInGroup(i) ? GroupStart(i, false) : i) - 1; j >= 0;) {
      if (WordIs(j, "they", false, false) && IsInGroup(j) && GroupOf(j)->TargetGender >= 0) {
        o.Reached = true;
        o.Gender = GroupOf(j)->TargetGender;
        break;
      }
      if (InNounGroup(j) && GroupOf(j)->Number == 2) {
        const int head = Word(NounGroupHead(j))->GetTargetGender();
        // A plural group whose head has no usable gender ends the search without a result. Reached
        // is set, so the previous utterance is not consulted either.
        if (head <= 0) {
          o.Reached = true;
          break;
        }
        if (InSubjectGroup(j)) {
          o.Reached = true;
          o.Gender = head;
          break;
        }
        // A plural group outside the subject does not supply the gender and the walk goes on, but
        // it rules out the fallback to the previous utterance.
        o.PassedPlural = true;
      }
      // An earlier "they" has walked the rest already.
      if (walked[static_cast<std::size_t>(j)]) {
        // Here j is an earlier "they" that got no gender, or the test at the top would have
        // stopped. Its outcome covers everything to its left, so it is reused instead of walked
        // again; a plural group passed on the way to it still counts.
        const Outcome& earlier = found[static_cast<std::size_t>(j)];
        o.Reached = earlier.Reached;
        o.Gender = earlier.Gender;
        o.PassedPlural = o.PassedPlural || earlier.PassedPlural;
        break;
      }
      j = (IsInGroup(j) ? GroupStart(j, false) : j) - 1;
    }
    // The outcome is stored before the fallback is applied. A later "they" may have passed a
    // plural group that excludes the fallback for it, so it must not inherit that gender as if it
    // had been found here.
    found[static_cast<std::size_t>(i)] = o;
    walked[static_cast<std::size_t>(i)] = true;

    int gender = o.Gender;
    if (!o.Reached && !o.PassedPlural) {
      // The subject the text had before this utterance.
      if (!previousRead) {
        // The fallback is read at most once per utterance, whatever it yields. Only the last
        // subject group of the previous utterance counts, and only if it is plural; the Subjects
        // list of the owner is used only when there is no previous utterance.
        previousRead = true;
        if (const TWypowiedzenieEn* previous = Previous()) {
          for (int k = previous->WordCount() - 1; k >= 0; --k) {
            if (!previous->GroupKindIn(k, Kinds({6, 7}))) continue;
            const TCustomWypGrupa& subject = *previous->GroupOf(k);
            if (subject.Number == 2) previousGender = subject.TargetGender;
            break;
          }
        } else if (Owner != nullptr && Owner->Subjects.Count() > 0) {
          const TPodmiotZdania* last = Owner->Subjects.GetItem(Owner->Subjects.Count() - 1);
          if (last != nullptr && last->Number == 2) previousGender = last->Gender;
        }
      }
      gender = previousGender;
    }
    genders[static_cast<std::size_t>(i)] = gender;
    // A gender of 0 is written to the group as well. The Polish rules force a pronoun form only
    // for values above 0.
    if (gender >= 0 && IsInGroup(i)) GroupOf(i)->TargetGender = gender;
  }
  return genders;
}

// Each step is a full walk, so it sees what the earlier steps did to all words. Order matters in
// places: the check for a shown "of" reads output flags, and the last walk skips words that the
// one before it gave a verb form.
void TWypowiedzenieEn::ApplyPolishFinalRules() {
  if (TargetLanguage != kLangPolish) return;
  const int n = WordCount();

  // In "a dozen eggs" the head is "dozen" at 1, so "eggs" at 2 is put in case 2. When "dozen" is
  // not the head of its group, nothing changes.
  for (int i = 0; i < n; ++i) {
    if (!WordIs(i, "dozen", false, false) || !WordHasFeature(i, kHead) || !IsInGroup(i)) continue;
    for (int k = i + 1; k <= GroupEnd(i, false); ++k) Word(k)->Case = 2;
  }

  // This has to run before the forms are chosen, since it also sets the gender of the groups. Only
  // genders above 0 force "one"; 0 and -1 leave the rendering as it was.
  const std::vector<int> theyGenders = TheyAntecedentGenders();
  for (int i = 0; i < n; ++i)
    if (theyGenders[static_cast<std::size_t>(i)] > 0) Word(i)->ForceEquivalents("one *51", false);

  for (int i = 0; i < n; ++i) {
    // Only pronouns that modify a noun are meant, so a word that is itself the head of its group
    // is skipped.
    if (!InNounGroup(i) || NounGroupHead(i) == i) continue;
    TWypSlowoEn& w = *Word(i);
    if (LemmaIsOneOf(i, kMasculinePersonalPronouns)) w.TargetGender = 2;
    if (w.TextIs("its", false, false)) {
      w.ForceEquivalents("jego *51b", true);
      w.IncludeFeature(kItsRendered);
      const int subject = FindSubjectInClause(i);
      if (subject >= 0 && !WordHasFeature(NounGroupHead(subject), kPerson)) w.AddRuleTrace("[ITS_PODMIOTNIEOSOBA]");
    }
  }

  for (int i = 0; i < n; ++i) {
    TWypSlowoEn& w = *Word(i);
    if (!w.HasFeature(kOrdinalAgreement)) continue;
    w.TargetGender = 3;
    w.TargetNumber = 1;
    w.IncludeFeature(kOrdinalWanted);
  }

  MarkRelativeVariants(*this);

  // In "In 1999, the company ..." the words are "in" 0, the year 1 and the comma 2. The comma is
  // hidden only when "in" opens the clause and a subject follows directly.
  for (int i = 2; i < n; ++i)
    if (WordIs(i, ",", false, false) && WordHasFeature(i - 1, kYear) && WordIs(i - 2, "in", false, false) &&
        IsClauseStart(i - 2, 0) && InSubjectGroup(i + 1))
      Word(i)->OutputFlag = 0;

  // The output flag is checked so that a hidden "of" does not mark the word behind it.
  for (int i = 1; i < n; ++i)
    if (WordIs(i - 1, "of", false, false) && Word(i - 1)->OutputFlag != 0 && InNounGroup(i))
      Word(i)->IncludeFeature(kAfterOf);

  for (int i = 0; i < n; ++i) {
    // "several" counts as numeral-like only at the end of its noun group, that is, when no noun
    // follows it inside the group.
    if (WordIsOneOf(i, kNumeralLikeWords, false, false) || (WordIs(i, "several", false, false) && IsNounGroupEnd(i)))
      Word(i)->IncludeFeature(kNumeralLike);
    if (WordIsOneOf(i, kComparisonDeterminers, false, false) && (IsAdjectival(i + 1) || IsCode4Noun(i + 1)))
      Word(i)->IncludeFeature(kNoNumeralAgreement);
  }

  // A group of kind 27 right after an indefinite word takes case 2, but only if it has no case yet
  // and the group before it has case 0, 1 or 4. If that group stands in case 5, for example, the
  // following one is left alone.
  for (int i = 1; i < n; ++i) {
    if (!IsNounGroupStart(i) || !GroupKindIs(i, 27) || !WordIsOneOf(i - 1, kIndefiniteThings, false, false) ||
        !IsInGroup(i - 1))
      continue;
    TCustomWypGrupa& group = *GroupOf(i);
    const int before = GroupOf(i - 1)->TargetCase;
    if (group.TargetCase != 0 || (before != 0 && before != 1 && before != 4)) continue;
    group.ExcludeFlag(22);
    group.TargetCase = 2;
  }

  // In sentences such as "It is my parents" the verb follows the plural noun and not "it", so it
  // gets code 6. A target number of 1 on the noun group blocks this, because the noun will then be
  // rendered in the singular.
  for (int i = 1; i + 1 < n; ++i)
    if (WordIs(i - 1, "it1", false, false) && WordIs(i, "is", false, false) && InBareNounGroup(i + 1) &&
        GroupOf(i + 1)->Number == 2 && (GroupOf(i + 1)->TargetNumber == 0 || GroupOf(i + 1)->TargetNumber == 2))
      Word(i)->TargetPersonNumberCode = 6;

  // Before a large-number word "2.5" becomes "2,5". A rendering that already differs from the
  // source text is kept, and ordinals are excluded because their dot is not a decimal point.
  for (int i = 0; i + 1 < n; ++i) {
    TWypSlowoEn& w = *Word(i);
    if (!w.HasFeature(kNumberToken) || w.HasFeature(kOrdinalNumber) || w.Text.find('.') == std::string::npos ||
        (!w.ReadyRendering.empty() && w.ReadyRendering != w.Text) || !LemmaInCategory(i + 1, "bignumber$"))
      continue;
    std::string decimal = w.Text;
    for (char& c : decimal)
      if (c == '.') c = ',';
    w.ReadyRendering = decimal;
  }

  // "... , and the Constitutional Convention" after "the Continental Congress".
  bool congressBefore = false;
  // The name may be one dictionary word or two. With ", and the Constitutional Convention" at 4 to
  // 8, first is 7 and the comma is found at 4; it is shown again and the group gets case 2. The
  // flag is updated after the test, so the Congress must come earlier in the utterance.
  for (int i = 0; i < n; ++i) {
    const bool oneWord = WordIs(i, "Constitutional Convention", false, false);
    const bool twoWords = WordIs(i, "Convention", false, false) && WordIs(i - 1, "Constitutional", false, false);
    const int first = twoWords ? i - 1 : i;
    if ((oneWord || twoWords) && congressBefore && IsNounGroupEnd(i) && WordIs(first - 1, "the", false, false) &&
        WordIs(first - 2, "and", false, false) && WordIs(first - 3, ",", false, false)) {
      GroupOf(i)->TargetCase = 2;
      Word(first - 3)->OutputFlag = 1;
    }
    congressBefore = congressBefore || WordIs(i, "Continental Congress", false, false) ||
                     (WordIs(i, "Congress", false, false) && WordIs(i - 1, "Continental", false, false));
  }

  // Words of tense 99 are turned into form 9, singular, case 2. Those with IngRole 1 and plain
  // participles are left out. Form 9 also takes a word out of the next walk, which asks for a form
  // below 1.
  for (int i = 0; i < n; ++i) {
    TWypSlowoEn& w = *Word(i);
    const bool notAdjectival = w.EdRole != 1 || w.HasFeature(kStativeParticiple) || w.HasFeature(kAdjectivalParticiple);
    if (!notAdjectival || w.IngRole == 1 || w.TenseCode != 99) continue;
    w.TargetVerbForm = 9;
    w.Case = 2;
    w.TargetNumber = 1;
    w.VerbNumber = 1;
  }

  for (int i = 0; i < n; ++i) {
    TWypSlowoEn& w = *Word(i);
    // Only words without a target verb form get an introducing word. The space belongs to the
    // inserted text.
    if (w.TargetVerbForm >= 1) continue;
    if (w.TenseCode == 11) {
      w.WordsBefore.emplace_back("by ");
      if (LemmaIs(ClauseMainVerb(i, false), "customize")) w.IncludeFeature(kRelativeMark);
    } else if (w.TenseCode == 12) {
      w.WordsBefore.emplace_back("jak ");
    } else if (w.TenseCode == 99) {
      w.WordsBefore.emplace_back("z ");
    }
  }
}

void TWypowiedzenieEn::ApplyGermanFinalRules() {
  if (TargetLanguage != kLangGerman) return;
  const int n = WordCount();

  for (int i = 0; i < n; ++i) {
    TWypSlowoEn& w = *Word(i);
    if (!w.HasFeature(kOrdinalAgreement)) continue;
    w.TargetGender = 3;
    w.TargetNumber = 1;
  }

  for (int i = 0; i < n; ++i) {
    TWypSlowoEn& w = *Word(i);
    // The article itself is hidden and its information moves to the group: 1 for "the", 2 for the
    // other listed articles. Words with kArticleKept stay visible and leave the group untouched.
    if (WordIsOneOf(i, kGermanArticles, false, false) && !w.HasFeature(kArticleKept)) {
      w.OutputFlag = 0;
      if (IsInGroup(i)) {
        const int definiteness = w.TextIs("the", false, false) ? 1 : 2;
        GroupOf(i)->Definiteness = definiteness;
        GroupOf(i)->ArticleCode = definiteness;
      }
    } else if (IsFiniteVerb(i) && LemmaIs(i - 1, "be going to") && Word(i - 1)->TenseCode == 1) {
      // "be going to" is a single word here. In tense 1 it is hidden and the verb after it takes
      // form 8 instead; in other tenses both stay as they are.
      Word(i - 1)->OutputFlag = 0;
      w.TargetVerbForm = 8;
    }
  }

  // Modifiers that stand after the last noun of their group follow it.
  for (int i = 0; i < n; ++i) {
    // The walk goes left from the end of the group and stops at the first noun or pronoun, so a
    // group that ends in its noun gets no mark at all.
    if (!IsNounGroupEnd(i)) continue;
    const int first = GroupStart(i, false);
    for (int k = i; k >= first; --k) {
      const TWypSlowoEn& w = *Word(k);
      if (w.WordClass == word_class::Noun || w.WordClass == word_class::Pronoun) break;
      if (w.WordClass == word_class::Adjective || w.WordClass == word_class::Adverb || w.IngRole == 1 ||
          w.IngRole == 3)
        Word(k)->IncludeFeature(kGermanModifierAfter);
    }
  }
  // Adverbs at the end of a noun group were already marked by the walk above. Together the two
  // walks give the feature to every adverb.
  for (int i = 0; i < n; ++i)
    if (WordClassIs(i, word_class::Adverb) && !(InNounGroup(i) && IsNounGroupEnd(i)))
      Word(i)->IncludeFeature(kGermanModifierAfter);

  for (int i = 0; i < n; ++i) {
    TWypSlowoEn& w = *Word(i);
    // For a word the dictionary does not know, code 65 is rendered by adding "s" to the source
    // text: "Miller" becomes "Millers".
    if (w.NotInDictionary != 0 && w.GrammarCode == 65) w.ReadyRendering = w.Text + "s";
  }
  MarkRelativeVariants(*this);
}

// The steps depend on each other. The conjugation step reads the value 4 left by the modal step
// and skips verbs hidden before it, and the moving of prepositions comes after all the steps that
// look at neighbouring words by index.
void TWypowiedzenieEn::ApplyHungarianFinalRules() {
  if (TargetLanguage != kLangHungarian) return;
  TWypSlowaEn& words = *GetWords();

  for (int i = 0; i < WordCount(); ++i) {
    TWypSlowoEn& w = *Word(i);
    // Options outrank roles: 17 is tested first, and 8 then leaves the word as it is, before 15,
    // 16 and the participle roles are looked at. EdRole 2 changes the tense and not the verb form.
    if (w.HasOption(17)) {
      w.TargetVerbForm = 14;
    } else if (!w.HasOption(8)) {
      if (w.HasOption(15)) {
        w.TargetVerbForm = 13;
      } else if (w.HasOption(16)) {
        w.TargetVerbForm = 15;
      } else if (w.EdRole == 1 && !w.HasFeature(kStativeParticiple) && !w.HasFeature(kAdjectivalParticiple)) {
        w.TargetVerbForm = 15;
      } else if (w.EdRole == 2) {
        w.TenseCode = 2;
      } else if (w.IngRole == 2 || (w.HasFeature(kParticipleWithRole) && (w.IngRole == 1 || w.IngRole == 3))) {
        // The form stays as it is.
      } else if (w.IngRole == 1) {
        w.TargetVerbForm = 13;
      } else if (w.IngRole == 3) {
        w.TargetVerbForm = 14;
      }
    }
  }

  // Hungarian adjectives and determiners before a noun do not agree with it, so modifiers go back
  // to case 1, singular, without a possessor. The head keeps its own values.
  for (int i = 0; i < WordCount(); ++i) {
    TWypSlowoEn& w = *Word(i);
    if ((w.WordClass == word_class::Adjective || w.WordClass == word_class::Determiner) && InNounGroup(i) &&
        NounGroupHead(i) != i) {
      w.Case = 1;
      w.TargetNumber = 1;
      PossessorPerson(w) = 0;
    }
  }

  for (int i = 0; i < WordCount(); ++i) {
    if (!WordIsOneOf(i, kHungarianPossessives, false, false) || !InNounGroup(i)) continue;
    const int head = NounGroupHead(i);
    // The noun carries the possessor, so there must be one to the right. In "my book" the noun
    // gets person 1 and "my" itself becomes the article: "a könyvem".
    if (head <= i || !WordClassIs(head, word_class::Noun)) continue;
    int person = 0;
    if (WordIs(i, "my", false, false)) person = 1;
    else if (WordIsOneOf(i, "<your><thy>", false, false)) person = 2;
    else if (WordIsOneOf(i, "<his><her1><its>", false, false)) person = 3;
    else if (WordIs(i, "our", false, false)) person = 4;
    else if (WordIs(i, "their", false, false)) person = 6;
    if (person != 0) PossessorPerson(*Word(head)) = person;
    Word(i)->ForceEquivalents("a *96", false);
  }

  for (int i = 0; i < WordCount(); ++i) {
    TWypSlowoEn& w = *Word(i);
    // Before a noun the owner stays in case 1 and the noun takes possessor person 3. With no noun
    // after it in the group, the owner takes case 3 instead.
    if (w.GrammarCode == 65 || w.GrammarCode == 66) {
      const int head = NounGroupHead(i);
      if (InNounGroup(i) && head > i && WordClassIs(head, word_class::Noun)) {
        w.Case = 1;
        PossessorPerson(*Word(head)) = 3;
      } else {
        w.Case = 3;
      }
    } else if (w.TextIs("of", false, false) && GroupKindIs(i + 1, 20) && InNounGroup(i + 1) &&
               !GroupHasFlag(i + 1, 38)) {
      // In "the roof of the house" the head "house" gets case 3 and "roof" gets possessor person
      // 3. The second part is skipped when no noun group stands before "of".
      Word(NounGroupHead(i + 1))->Case = 3;
      if (InNounGroup(i - 1)) PossessorPerson(*Word(NounGroupHead(i - 1))) = 3;
    }
  }

  // Hungarian keeps the noun in the singular after a number: "two books" is "két könyv". The group
  // follows only if this noun is its head, and a subject group also gets person code 3 so that the
  // verb is singular too.
  for (int i = 1; i < WordCount(); ++i) {
    TWypSlowoEn& w = *Word(i);
    if (w.WordClass != word_class::Noun || !(IsCardinal(i - 1) || WordIs(i - 1, "all", false, false))) continue;
    w.TargetNumber = 1;
    if (!w.HasFeature(kHead) || !IsInGroup(i)) continue;
    GroupOf(i)->TargetNumber = 1;
    if (InSubjectGroup(i)) GroupOf(i)->TargetPersonNumberCode = 3;
  }

  for (int g = 0; g < words.GroupCount(); ++g)
    if (words.GetGroup(g)->Kind == 17) words.GetGroup(g)->IncludeFlag(36);

  // Hungarian drops "be" in the present third person before such complements: "The house is big"
  // is "A ház nagy". Other persons and tenses keep the verb, as do aspect codes from 2 up.
  for (int i = 0; i < WordCount(); ++i) {
    TWypSlowoEn& w = *Word(i);
    if (!LemmaIs(i, "be") || w.OutputFlag == 0 || w.TenseCode != 1 ||
        (w.PersonNumberCode != 3 && w.PersonNumberCode != 6) || w.AspectCode >= 2)
      continue;
    if (GroupKindIn(SkipInsertedAdverbs(i + 1, false), Kinds({17, 24}))) w.OutputFlag = 0;
  }

  for (int i = 0; i < WordCount(); ++i) {
    TWypSlowoEn& w = *Word(i);
    if (LemmaIsOneOf(i, kHungarianObligationModals)) {
      // The obligation becomes impersonal, as in "Péternek kell mennie": the modal stays in the
      // third person, the former subject moves to case 3, and the main verb takes form 33.
      w.ForceEquivalents(LemmaIs(i, "must") ? "kell *6" : "kellene *6", false);
      w.TargetPersonNumberCode = 3;
      const int subject = FindSubjectInClause(i);
      if (subject >= 0) Word(NounGroupHead(subject))->Case = 3;
      if (IsCompoundAuxiliary(i)) {
        const int main = MainVerbOf(i, false);
        if (main != i) {
          Word(main)->TargetVerbForm = 33;
          Word(main)->IncludeFeature(kTakesModalCodes);
        }
      }
    } else if (LemmaIsOneOf(i, kHungarianPossibilityModals) && IsCompoundAuxiliary(i)) {
      // The possibility goes into the main verb as conjugation value 4. Since the modal is hidden,
      // its tense, aspect and person have to be copied to the verb, or they would be lost.
      w.OutputFlag = 0;
      const int main = MainVerbOf(i, false);
      if (main == i) continue;
      TWypSlowoEn& verb = *Word(main);
      verb.TenseCode = w.TenseCode;
      verb.AspectCode = w.AspectCode;
      verb.PersonNumberCode = w.PersonNumberCode;
      verb.IncludeFeature(kTakesModalCodes);
      ConjugationValue(verb) = 4;
    }
  }

  // The definite conjugation before a definite object.
  for (int i = 0; i < WordCount(); ++i) {
    TWypSlowoEn& w = *Word(i);
    if (!IsVerbLike(i) || w.OutputFlag == 0) continue;
    const int k = SkipNotAndAdverbs(i + 1, false);
    // Not and adverbs between verb and object are skipped first. A word after them that is in a
    // group with flag 38 or 39 is not treated as the object.
    if (!IsValidWord(k) || GroupHasFlag(k, 38) || GroupHasFlag(k, 39)) continue;
    const bool definiteGroup =
        GroupKindIs(k, 11) && WordIsOneOf(GroupStart(k, false), kHungarianDefiniteDeterminers, false, false);
    if (definiteGroup || WordIsOneOf(k, kHungarianDefiniteObjects, false, false)) {
      // "reads the book" gives 2. In "can read the book" the modal step has already left 4 on the
      // verb, which becomes 8 so that both meanings survive.
      ConjugationValue(w) = ConjugationValue(w) == 4 ? 8 : 2;
    } else if (WordIs(k, "you2", false, false) && GroupKindIs(k, 11)) {
      // Code 7 on the verb covers the object "you2", so the pronoun is hidden.
      w.TargetPersonNumberCode = 7;
      Word(k)->OutputFlag = 0;
    }
  }

  // Postpositions: the preposition goes behind its group.
  for (int i = 0; i < WordCount(); ++i) {
    TWypSlowoEn& w = *Word(i);
    if (w.WordClass != word_class::Preposition) continue;
    // A preposition without an equivalent has nothing to print and is hidden instead of moved.
    if (w.FirstEquivalent(true).empty()) {
      w.OutputFlag = 0;
    } else if (IsPrepositionWithGroup(i)) {
      // For "under the table" at 0 to 2, end is 2 and the preposition goes behind "table". The
      // index then jumps to end, so the walk resumes after the moved word and does not meet it
      // again.
      const int end = GroupEnd(i + 1, false);
      words.MoveWord(i, end + 1);
      i = end;
    }
  }

  MarkRelativeVariants(*this);
}

// ==== Pronouns and forms of address (position 99) ====
//
// "you", "your" and the object pronouns take the Polish or German form the
// settings ask for; other targets keep their dictionary renderings.

namespace {

// The predicate noun of "be" when word i alone is its subject, else -1.
int PredicateNounAfter(const TWypowiedzenieEn& u, int i) {
  // Negation and adverbs are skipped on both sides of "be": in "These are not my books" the verb
  // is at 1 and the result is 3. The result is a word of the complement's group, not necessarily
  // its head.
  if (!u.InSubjectGroup(i) || !u.IsOneWordGroup(i)) return -1;
  const int be = u.SkipNotAndAdverbs(i + 1, false);
  if (!u.LemmaIs(be, "be")) return -1;
  const int complement = u.SkipNotAndAdverbs(be + 1, false);
  return u.GroupKindIs(complement, 24) || u.GroupKindIs(complement, 25) ? complement : -1;
}

// The subject before "be" when word i alone is its predicate, else -1.
int SubjectBeforePredicate(const TWypowiedzenieEn& u, int i) {
  // The mirror image of the function above, walking left from the predicate. It also accepts kind
  // 17, and the result is some word of the subject group, good for reading the group but not for
  // finding its head.
  if (!u.IsOneWordGroup(i) || !(u.GroupKindIs(i, 24) || u.GroupKindIs(i, 25) || u.GroupKindIs(i, 17))) return -1;
  const int be = u.SkipNotAndAdverbs(i - 1, true);
  if (!u.LemmaIs(be, "be")) return -1;
  const int subject = u.SkipNotAndAdverbs(be - 1, true);
  return u.InSubjectGroup(subject) ? subject : -1;
}

}  // namespace

void TWypowiedzenieEn::ApplyPronounRenderings() {
  const bool polish = TargetLanguage == kLangPolish;
  const bool german = TargetLanguage == kLangGerman;
  if (!polish && !german) return;
  const TTransUstawienia& settings = Settings();
  // The values index the form tables directly, so they must stay within 0 to 7 and 0 to 2. An
  // out-of-range setting falls back to the first form.
  const int polishAddress = SettingInRange(settings.EnZaimekYouEnPl, 7);
  const int germanAddress = SettingInRange(settings.EnZaimekYouEnDe, 2);
  const bool capital = polish ? settings.PlTyWyZWielkiejXxPl : settings.DeDuIhrZWielkiejXxDe;

  for (int i = 0; i < WordCount(); ++i) {
    TWypSlowoEn& w = *Word(i);
    if (w.TextIsOneOf(kYouWords, false, false)) {
      const bool plural = w.HasFeature(kPluralYou);
      const YouForms& forms = kPolishYou[static_cast<std::size_t>(polishAddress)];
      if (polish) {
        w.ForceEquivalents(plural ? forms.Plural : forms.Singular, false);
      } else {
        // In German a separate plural form exists only for setting 0. With settings 1 and 2 the
        // same entry serves singular and plural; Polish has a pair for each setting.
        w.ForceEquivalents(germanAddress == 0 && plural ? kGermanYouPlural
                                                        : kGermanYou[static_cast<std::size_t>(germanAddress)],
                           false);
      }
      if (capital) w.InitialCapital = 1;
    } else if (w.TextIsOneOf(kYourWords, false, false)) {
      // A possessor that refers back to the subject has one fixed form per language, whatever form
      // of address is set. The capital below applies to it as well.
      if (w.HasFeature(kReflexivePossessor)) {
        w.ForceEquivalents(polish ? kPolishReflexiveYour : kGermanReflexiveYour, false);
      } else {
        w.ForceEquivalents(polish ? kPolishYour[static_cast<std::size_t>(polishAddress)]
                                  : kGermanYour[static_cast<std::size_t>(germanAddress)],
                           false);
      }
      if (capital) w.InitialCapital = 1;
    } else if (const int noun =
                   polish && w.TextIsOneOf("<these><those>", false, false) ? PredicateNounAfter(*this, i) : -1;
               noun >= 0) {
      // "These are my books.": "To są moje książki." ("to" unchanged in the
      // plural); the verb agrees with the noun: "To były dobre dni."
      w.ReadyRendering = "to";
      GroupOf(i)->Gender = GroupOf(noun)->Gender;
      GroupOf(i)->TargetGender = GroupOf(noun)->TargetGender;
    } else {
      for (const ObjectPronoun& pronoun : kObjectPronouns) {
        if (!w.TextIs(pronoun.Word, false, false)) continue;
        w.ForceEquivalents(polish ? pronoun.Polish : pronoun.German, false);
        break;
      }
    }
    // "This book is mine.": "Ta książka jest moja." The possessive after
    // "be" agrees with the subject.
    if (polish && w.TextIsOneOf("<mine><yours><ours><thine>", false, false))
      if (const int subject = SubjectBeforePredicate(*this, i); subject >= 0) {
        const TWypGrupaEn& group = *GroupOf(subject);
        // Only known values are copied: a negative gender or a number of 0 on the subject leaves
        // the possessive as it was.
        if (group.Gender >= 0) w.TargetGender = group.Gender;
        if (group.Number > 0) w.TargetNumber = group.Number;
      }
  }
}

// ==== Diagnostic traces (position 100) ====
//
// Constructions the analysis may have misread get a marker in test builds;
// nothing else changes.

void TWypowiedzenieEn::TraceUnresolvedConstructions() {
  if (!AppConst().TestBuild) return;
  const int n = WordCount();
  // An index outside the utterance reads as -1, which equals none of the codes tested below, so
  // the tests can look ahead of and behind the word without their own range checks.
  const auto code = [&](int i) { return IsValidWord(i) ? Word(i)->GrammarCode : -1; };
  const auto savedClasses = [&](int i) {
    // An unusable saved code gives the empty set, which never equals kNounAndVerb.
    const int saved = IsValidWord(i) ? Word(i)->SavedGrammarCode : -1;
    return InRange(saved, 0, 255) ? WordClassesOfCode(static_cast<std::uint8_t>(saved), SourceLanguage) : 0;
  };
  const auto isComma = [&](int i) { return WordIs(i, ",", false, false); };
  const auto mark = [&](int i, int marker) { Word(i)->AddRuleTrace(kTraceMarkers[static_cast<std::size_t>(marker)]); };

  // Tables made once, so that no test walks the utterance for every word:
  // the next operator or word of a bare noun group from k, whether a word
  // up to k has a participle code, and whether one has code 31 or 32.
  std::vector<int> nextOperatorOrBare(static_cast<std::size_t>(n) + 1, n);
  // Filled from right to left, each entry either names its own word or copies its right neighbour.
  // The extra last entry holds n for "none": with 5 words and one operator at 3, entries 0 to 3
  // are 3, and 4 and 5 are 5.
  for (int k = n - 1; k >= 0; --k)
    nextOperatorOrBare[static_cast<std::size_t>(k)] =
        Word(k)->OperatorMark || InBareNounGroup(k) ? k : nextOperatorOrBare[static_cast<std::size_t>(k) + 1];
  std::vector<bool> participleUpTo(static_cast<std::size_t>(n), false), baseFormUpTo(static_cast<std::size_t>(n), false);
  for (int k = 0; k < n; ++k) {
    const int c = code(k);
    const int saved = Word(k)->SavedGrammarCode;
    participleUpTo[static_cast<std::size_t>(k)] = (k > 0 && participleUpTo[static_cast<std::size_t>(k) - 1]) ||
                                                  CodeIsOneOf(c, {51, 52, 53, 56, 57}) || saved == 56 || saved == 57;
    baseFormUpTo[static_cast<std::size_t>(k)] =
        (k > 0 && baseFormUpTo[static_cast<std::size_t>(k) - 1]) || c == 31 || c == 32;
  }
  int firstGroupWord = 0;
  while (firstGroupWord < n && !IsInGroup(firstGroupWord)) ++firstGroupWord;
  const int firstGroup = firstGroupWord < n ? GroupIndexOf(firstGroupWord) : -1;
  // An utterance without groups leaves firstGroup at -1 and this flag false, so the later test
  // never compares two missing groups.
  const bool firstGroupPrepositional = firstGroup >= 0 && InPrepositionalGroup(firstGroupWord);

  for (int i = 0; i < n; ++i) {
    TWypSlowoEn& w = *Word(i);
    const int c = w.GrammarCode;
    const bool nounVerb = savedClasses(i) == kNounAndVerb;

    // The chain: only the first test that holds adds its marker.
    if (IsListEnd(i) && WordClassIs(i - 1, word_class::Verb) && !LemmaIsOneOf(i - 1, kLinkingVerbBases) &&
        !WordIsOneOf(i - 1, kBeForms, false, false)) {
      mark(i, trace::AppPoczas);
    } else if (c == 1 && IsOneWordNounGroup(i) && code(i + 1) == 41 && Word(i + 1)->IsTransitiveFirst() &&
               !InBareNounGroup(SkipClasses(i + 2, ClassBit(word_class::Adverb), false))) {
      // A lone noun, then a word of code 41 that wants an object, and no bare noun group after it
      // once adverbs are skipped.
      mark(i, trace::OneIng);
    } else if (w.EdRole == 1 && IsListEnd(i + 1) && WordIs(i + 2, "by", false, false) && InNounGroup(i + 3)) {
      mark(i, trace::EdAppBy);
    } else if (nounVerb && CodeIsOneOf(code(i + 1), {51, 53}) && WordClassIs(i + 2, word_class::Adjective)) {
      mark(i, trace::CzasRzeczEdPrzym);
    } else if (w.TextIs("except", false, false) && InNounGroup(i + 1) &&
               WordClassIs(SkipNounPhrases(i + 1, false), word_class::Verb)) {
      mark(i, trace::ExceptGnV);
    } else if (w.SavedGrammarCode == 2 && SavedCodeIs(i - 1, 0) && CodeIsOneOf(code(i - 1), {1, 15}) &&
               w.FirstSenseClass() == word_class::Adjective) {
      mark(i, trace::AsPoS);
    }

    // A participle or a noun/verb form after a bare noun group after a verb.
    if (c == 51 || nounVerb) {
      // Called with true, GroupStart gives the word in front of the group, matching i - 1 for a
      // word outside one. From there the walk goes left until a comma, a verb, a conjunction or a
      // bare noun group; only a group with a verb-like word right before it earns the marker.
      int j = InBareNounGroup(i) ? GroupStart(i, true) : i - 1;
      while (IsValidWord(j) && !isComma(j) && !WordClassIs(j, word_class::Verb) &&
             !WordClassIs(j, word_class::Conjunction) && !InBareNounGroup(j))
        --j;
      if (InBareNounGroup(j) && IsVerbLike(GroupStart(j, true))) mark(i, c == 51 ? trace::CzasGnbEd : trace::CzasGnbNv);
    }

    if (c == 51 && InBareNounGroup(i - 1)) {
      const int before = GroupStart(i - 1, true);
      if (WordIsOneOf(before, kAndOr, false, false) && InPrepositionalGroup(before - 1)) {
        // From the prepositional group before "and" or "or" the walk goes left to the nearest
        // verb. A bare noun group on the way stops it first, and a word there that is not
        // verb-like gives no marker.
        int k = GroupStart(before - 1, true);
        while (IsValidWord(k) && !InBareNounGroup(k) && !WordClassIs(k, word_class::Verb)) --k;
        if (IsVerbLike(k)) mark(i, trace::CzasGnpAoGnbEd);
      }
    }

    if (c == 51 && WordClassIs(i + 1, word_class::Noun) && IsOneWordNounGroup(i + 1)) mark(i, trace::EdGnRzecz);

    if (c == 51) {
      if (WordClassIs(i + 1, word_class::Noun) && WordClassIs(i + 2, word_class::Verb)) {
        mark(i, trace::EdRzeczOperCzas);
      } else if (InPrepositionalGroup(i + 2) && Word(SkipPrepositionalGroups(i + 2, false))->OperatorMark) {
        mark(i, trace::EdGnpOperator);
      } else if (i + 1 < n && nextOperatorOrBare[static_cast<std::size_t>(i) + 1] < n &&
                 Word(nextOperatorOrBare[static_cast<std::size_t>(i) + 1])->OperatorMark &&
                 !InBareNounGroup(nextOperatorOrBare[static_cast<std::size_t>(i) + 1])) {
        mark(i, trace::EdBezGnbOperator);
      }
    }

    if (IsNounGroupStart(i) && GroupKindIs(i, 11)) {
      const int after = GroupEnd(i, false) + 2;
      if (InPrepositionalGroup(after)) {
        const int k = SkipPrepositionalGroups(after, false);
        if (isComma(k) && code(SkipInsertedAdverbs(k + 1, false)) == 51) mark(i, trace::GnbGnpCommaEd);
      }
    }

    if (c == 51 && i > 0 && WordIsOneOf(i - 1, kCoordinatorsAndBut, false, false) &&
        !participleUpTo[static_cast<std::size_t>(i) - 1] && baseFormUpTo[static_cast<std::size_t>(i) - 1])
      mark(i, trace::BrakFormy);

    if (c == 51 && InPrepositionalGroup(i - 1)) {
      const int k = GroupStart(i - 1, false) - 2;
      if (IsValidWord(k) && !InBareNounGroup(k)) mark(i, trace::BrakGnbGnpEd);
    }

    if (w.WordClass == word_class::Noun && WordIsOneOf(i + 1, kCoordinators, false, false) &&
        (WordClassIs(i + 2, word_class::Noun) || WordClassIs(i + 2, word_class::Adjective)) && IsNounGroupEnd(i + 2)) {
      const TWypSlowoEn& next = *Word(i + 2);
      for (int m = 0; m < next.Meanings.Count(); ++m) {
        if (!CodeIsOneOf(next.Meanings.GetItem(m).GrammarCode, {2, 5, 8, 9})) continue;
        mark(i, trace::SAopSaKoniecGn);
        break;
      }
    }

    if (c == 51 && IsValidWord(i - 1) && TenseIsOneOf(*Word(i - 1), {9, 11, 99})) mark(i, trace::InfEd);

    if (CodeIsOneOf(w.SavedGrammarCode, {4, 5, 6, 9, 10, 11, 12, 13, 14, 17}) && WordIs(i + 1, "of", false, false) &&
        w.RuleTrace.find("[1.ZNACZ]") != std::string::npos)
      mark(i, trace::NvOf);

    if ((IsOneWordNounGroup(i) || !InNounGroup(i)) && CodeIsOneOf(c, {21, 41, 51, 53})) {
      if (c == 21 && isComma(i - 1)) mark(i, trace::PrzecPrzym);
      const std::string number = std::to_string(c);
      if (InBareNounGroup(i + 1)) {
        w.AddRuleTrace("[" + number + "_GNB]");
      } else if (InPrepositionalGroup(i + 2)) {
        w.AddRuleTrace("[" + number + "_GNP]");
      }
    }

    if (IsNounGroupStart(i) && InBareNounGroup(i) && WordIsOneOf(i - 1, kCoordinators, false, false) &&
        firstGroupPrepositional && GroupIndexOf(i - 2) == firstGroup) {
      const int after = GroupEnd(i, true);
      if (isComma(after) && InBareNounGroup(after + 1)) mark(i, trace::FirstGnpAopGnb);
    }

    if (IsListEnd(i) && IsGroupEnd(i) && code(i + 1) == 41 && HeadIsNoun(i + 1, false, false) &&
        WordClassIs(i + 2, word_class::Noun))
      mark(i, trace::AppGnbIng);

    if (w.HasFeature(kFirstSplitPart) && !w.HasFeature(kLastSplitPart)) mark(i, trace::LaczenieMyslnik);

    if (IsNounGroupStart(i) && InPrepositionalGroup(i) && WordClassIs(NounGroupHead(i), word_class::Noun)) {
      int k = GroupEnd(i, true);
      while (isComma(k)) ++k;
      if (WordIs(k, "and", false, false) && InNounGroup(k + 1) && WordClassIs(NounGroupHead(k + 1), word_class::Noun))
        mark(i, trace::GnpRzeczAndGnb);
    }
  }
}

}  // namespace vrk
