// The passes of the Polish utterance: salutations and the final sentence steps.
//
// ResolveSalutations decides early whether "drogi" and "droga" open a letter
// ("dear") or are the adjective and noun of everyday text. FinishSentence
// runs when groups, clauses and subjects are known: it moves two sentence
// connectives, marks postposed possessives and modifiers, fixes a few
// renderings of the targets, records how subject and verb stand on the verb
// groups, and then runs the steps of a Russian source, of an English and of
// a French target.
#include <array>
#include <string>
#include <string_view>

#include "engine/dictionaries/dictionary_entry.h"
#include "engine/foundations/case_styles.h"
#include "engine/foundations/engine_text.h"
#include "engine/foundations/grammar_mapping.h"
#include "engine/foundations/language_table.h"
#include "engine/foundations/settings_object.h"
#include "engine/foundations/string_toolkit.h"
#include "engine/polish/polish_utterance.h"
#include "engine/polish/polish_variant_headwords.h"
#include "engine/polish/polish_word_lists.h"

namespace vrk {
namespace {

using namespace pl_variant;

// Three separate number ranges meet in these constants. A "Feature" is set on a word, a "Flag" on
// its group, and a "Kind" is compared with the kind of a group. So 36 can stand both for
// kPerfectContinuousFeature and for kSubjectKnownFlag without a clash.
constexpr int kPostposedFeature = 76;
constexpr int kModifierAfterFeature = 149;
constexpr int kSwojFeature = 125;
constexpr int kPerfectContinuousFeature = 36;
constexpr int kReflexiveUseFeature = 68;
constexpr int kSubjectBeforeVerbFlag = 37;
constexpr int kSubjectFlag = 35;
constexpr int kSubjectKnownFlag = 36;
constexpr int kVerbFirstFlag = 40;
constexpr int kQuantityFlag = 8;
constexpr int kSubjectKind = 6;
constexpr int kSubjectOrObjectKind = 15;

// Matched against the text of the subject word, not its lemma, so the numbered readings such as
// "on30" have to be listed beside the plain pronouns.
constexpr std::string_view kPersonalPronouns =
    "<ja><ty><Ty><on><ona><ono><my><wy><Wy><oni><one><ja0><ty0><on0><on2><on30><on31><ona0><ona2><ona30>"
    "<ona31><ono0><ono3><ono32><my0><wy0>";
constexpr std::string_view kPostposableWords = "<mój><twój><wasz><nasz><żaden><swój><się><sam><sobie><żaden>"_w;
// Compared with the first word of a noun group only. An entry of two words, such as "bardzo dużo",
// can match only where a single word of the sentence holds the whole expression.
constexpr std::string_view kQuantityStarts =
    "<parę><paru><kilku><kilka><trochę><bardzo dużo><dużo><mało><za mało><bardzo mało><wiele><niewiele><mniej>"
    "<więcej><najmniej><najwięcej><tyle><zbyt wiele><zbyt dużo><ilu><ile><za dużo><dość><dosyć><trochę więcej>"
    "<jeszcze kilka>"_w;
constexpr std::string_view kPokojForms = "<pokoje><pokoi><pokojów><pokojom><pokojami><pokojach>";
constexpr std::string_view kSpanishSilent = "<czy1><ja0><my0><to4><ty0><wy0>";
constexpr std::string_view kTimeNouns =
    "<rok><lata><miesiąc><dzień><tydzień><dziesięcoliecie><godzina><minuta>"_w;
// Looked up with the first English equivalent of a verb, so that step 4 does not give a modal the
// perfect continuous, a form English modals lack.
constexpr std::string_view kModalEquivalents =
    "<will><would><shall><should><can><cannot><could><may><might><used><dare><must><must2><ought><need>";
constexpr std::string_view kFrenchUnstressedSteps = "<nie><nie1><nie2><się1><sobie1>"_w;
constexpr std::string_view kBigNumbers = "<tysiąc><milion><bilion><miliard><trylion><kwadrylion>"_w;
// The finite verb codes of the English "od" rule.
constexpr CharSet kOdFiniteCodes =
    CodesOf({{2, 7}, {11, 12}, {14, 18}, {20, 33}, {35, 36}, {38, 49}, {77, 78}, {88, 89}});
// The backward scan of step 2.3 stops at the first word with one of these codes, so modifiers that
// stand before it stay unmarked.
constexpr CharSet kHeadCodes = CodesOf({{91, 99}, {160, 160}, {181, 250}});
constexpr CharSet kAdverbialParticiples = CodeList({51, 52});

// The Russian predicative forms whose group takes a target gender, and the
// forms that may be read as adverbs (option 28).
constexpr int kAdverbOption = 28;
constexpr int kObjectKind = 11;
constexpr int kCoordinatedObjectKind = 12;
// The numbers in these sets are grammar codes of Russian forms, used in step 3.4. The endings are
// tested there as well, because the code alone does not settle the target gender.
constexpr CharSet kMasculinePredicativeCodes = CodeList({56, 73, 104, 124, 137});
constexpr CharSet kPluralPredicativeCodes = CodeList({63, 80, 111, 131, 144});
constexpr CharSet kSkiCodes = CodeList({69, 86, 117, 150});
constexpr CharSet kNeuterCodes = CodeList({0, 68, 85, 116, 149});
// The Russian past forms that take their own gender (in a group of
// person-number 1, 2, 4 or 5).
constexpr CharSet kPastFormCodes = CodeList({16, 17, 18, 38, 39, 40, 77});
constexpr std::string_view kRussianCopulas = "<byt'><âvlât'sâ>"_w;
constexpr std::string_view kRabotayushchie = "rabotaűşie"_w;

// The Russian "vy" by the setting RuPlZaimekVy (2 to 6): the forced
// rendering, the target person-number, gender and number, and "vaš".
struct PoliteVy {
  std::string_view Rendering;
  // The three numbers go together: person-number 3 with number 1 for a single addressee, 6 with
  // number 2 for several. A row that mixed them would give the verb an agreement its pronoun does
  // not have.
  int PersonNumber, Gender, Number;
  std::string_view Possessive;
};
// Indexed by the setting minus 2, so the order of the rows is part of the setting's meaning: 2
// gives "Pan", 4 "Panowie", 6 "Państwo". Callers check the range 2 to 6 before they index.
constexpr std::array<PoliteVy, 5> kPoliteVy{{
    {"Pan *1", 3, 0, 1, "Pana"},
    {"Pani *2", 3, 3, 1, "Pani"},
    {"Panowie *40", 6, 0, 2, "Panów"_w},
    {"Panie *41", 6, 3, 2, "Pań"_w},
    {"Państwo *40"_w, 6, 0, 2, "Państwa"_w},
}};

// Puts a word in front of the word's output-prefix text.
void PrependLeadingText(TWypSlowoPl& w, std::string_view text) {
  // The newest text comes first: "czy" put before an existing "de" gives "czy de". The empty case
  // is kept apart so that no stray space follows the word.
  w.LeadingText = w.LeadingText.empty() ? std::string(text) : std::string(text) + " " + w.LeadingText;
}

}  // namespace

// Both words are settled here in one of two ways: as an adjective whose equivalents are narrowed
// to "dear", or as a noun. Whichever meaning is chosen, the nominal features are taken again at
// the end, since they depend on it.
void TWypowiedzeniePl::ResolveSalutations() {
  const int count = WordCount();
  for (int i = 0; i < count; ++i) {
    const bool drogi = WordIs(i, "drogi", false, false);
    if (!drogi && !WordIs(i, "droga", false, false)) continue;
    TWypSlowoPl& w = *Word(i);
    const std::string& nextCases = Word(i + 1)->CaseCodes();
    // The whole code string is compared, so the next word must be readable as "7" alone or as
    // "57". A form that allows further cases is no sign of a salutation.
    const bool vocativeNext = IsValidWord(i + 1) && (nextCases == "7" || nextCases == "57");
    // One sign is enough: a capital on this word and on the next ("Drogi Janie"), a vocative after
    // it, or a possessive or form of address beside it ("mój drogi", "drogi Panie"). The neighbour
    // lists differ by gender, hence the split on drogi.
    const bool salutation =
        (w.SourceCapital != 0 && IsValidWord(i + 1) && StartsUpperCase(Word(i + 1)->Text)) || vocativeNext ||
        (drogi ? WordIsOneOf(i - 1, "<mój><nasz>"_w, false, false) ||
                     WordIsOneOf(i + 1, "<mój><nasz><Panie><panie>"_w, false, false)
               : WordIsOneOf(i - 1, "<moja><nasza>", false, false) ||
                     WordIsOneOf(i + 1, "<moja><nasza><Pani><pani>", false, false));
    // The adjective is chosen only when the signs hold, and the call must succeed too. A word
    // without an adjective meaning therefore falls to the noun branch even in a salutation.
    if (salutation && w.ChooseMeaningOfClass(word_class::Adjective)) {
      // Starts at 1 because the chosen meaning stands at 0. The others lose a raised priority, so
      // that they do not compete with it later.
      for (int m = 1; m < w.Meanings.Count(); ++m)
        if (w.Meanings.GetItem(m).HasRaisedPriority()) w.Meanings.GetItem(m).PriorityMark = kNormalPriority;
      TTransSlownikSlowo& entry = w.Meanings.GetItem(0).MutableEntry();
      for (int s = 0; s < entry.Subrecords.Count(); ++s) {
        TTransSlownikPodrekord& sub = *entry.Subrecords.GetItem(s);
        // Equivalents are not removed, they only lose their preference. PreferredEquivalents below
        // then names the one that is left.
        for (int e = 0; e < sub.Meanings.Count(); ++e)
          if (sub.Meanings.GetItem(e)->GetText() != "dear") sub.Meanings.GetItem(e)->Preferred = false;
      }
      // Only "dear" renders a salutation.
      w.PreferredEquivalents = "<dear>";
    } else {
      w.ChooseMeaningOfClass(word_class::Noun);
    }
    w.TakeNominalFeatures();
  }
}

// The order of the steps matters. Words are moved first, before indexes of verbs and subjects are
// kept. Step 3.1 inserts words, so the loops after it read WordCount() afresh. Step 3.3 copies
// what 3.2 has put on the pronouns. The English and French steps come last and work on the
// finished word order.
void TWypowiedzeniePl::FinishSentence() {
  const int count = WordCount();
  // 1. "zaś" and "bowiem" go before the group that opens their clause.
  for (int i = 1; i < WordCount(); ++i) {
    // In "stary dom zaś stoi" the connective is at 2 and the group before it starts at 0, which is
    // also the clause start, so "zaś" moves to 0. If the group stood deeper in its clause, the
    // word would stay.
    if (!WordIsOneOf(i, "<zaś><bowiem>"_w, false, false) || !InNounGroup(i - 1)) continue;
    const int start = GroupStart(i - 1, false);
    if (IsClauseStart(start, 0) || WordClassIs(start - 1, word_class::Conjunction))
      GetWords()->MoveWord(i, start);
  }

  // 2. Word by word; the clause's verb and subject found once per clause.
  int clauseFirst = -1, clauseLast = -1, verb = -1, subject = -1;
  // clauseLast starts at -1, so word 0 triggers the first search. After that verb and subject hold
  // until i passes the end of the clause, which relies on no word being inserted or moved inside
  // this loop.
  for (int i = 0; i < count; ++i) {
    if (i > clauseLast) {
      ClauseBounds(i, clauseFirst, clauseLast);
      verb = FindVerbInClause(clauseFirst);
      subject = FindSubjectInClause(clauseFirst, true, true, false, false, false);
    }
    // For the mark of 2.1 the word must be ungrouped or close its group, and a following word with
    // another grammar code must exist. A possessive that shares its code with the next word is
    // taken to belong to that word and stays unmarked.
    TWypSlowoPl& w = *Word(i);
    // 2.1 A possessive or "sam" after its noun.
    if (LemmaIsOneOf(i, kPostposableWords) && (!InNounGroup(i) || IsNounGroupEnd(i)) && IsValidWord(i + 1) &&
        w.GrammarCode != Word(i + 1)->GrammarCode)
      w.IncludeFeature(kPostposedFeature);
    // 2.2 Russian: the counted word after a quantity word takes the genitive.
    if (TargetLanguage == kLangRussian && InNounGroup(i) && !IsNounGroupStart(i)) {
      // In "dużo książek" the group starts with the quantity word, so the second word sets target
      // case 2 on the whole group. Longer groups set the same value again, which changes nothing.
      // A group of one word is never reached.
      const int start = GroupStart(i, false);
      if (WordIsOneOf(start, kQuantityStarts, false, false)) GroupOf(i)->TargetCase = 2;
    }
    // 2.3 Modifiers after the group's last nominal word.
    if (IsNounGroupEnd(i)) {
      const int start = GroupStart(i, false);
      // Walks left from the group's end: in a noun with two adjectives after it, both are marked
      // and the noun ends the scan. In a group without a head code the scan runs to the group's
      // start and marks its adjectives and participles too.
      for (int k = i; k >= start && !WordCodeIn(k, kHeadCodes); --k)
        if (WordCodeIn(k, AdjectiveCodes) || WordCodeIn(k, ParticipleCodes))
          Word(k)->IncludeFeature(kModifierAfterFeature);
    }
    // Stands outside the test for the group's end, so an adverbial participle is marked wherever
    // it occurs.
    if (WordCodeIn(i, kAdverbialParticiples)) w.IncludeFeature(kModifierAfterFeature);
    // 2.4 English renderings.
    if (TargetLanguage == kLangEnglish) {
      if (WordIsOneOf(i, kPokojForms, false, false)) {
        w.ForceEquivalents("room *1", false);
      } else if (WordIs(i, kNa2, false, false) && WordIs(i + 1, "wybrzeże"_w, false, false)) {
        w.ForceEquivalents("to *51", false);
      } else if (LemmaIs(i, "mieć na imię"_w)) {
        // "Ona ma na imię Anna" becomes a phrase with "one's name is", where the possessive
        // replaces the subject. Any other subject, or none, takes "be called" and keeps its own
        // word.
        if (subject >= 0 && WordIsOneOf(subject, kPersonalPronouns, false, false)) {
          Word(subject)->OutputFlag = 0;
          w.ForceEquivalents("one's name is *8", false);
          // The pronoun is no longer written, so the verb's group has to carry its gender, in the
          // source and in the target, for the possessive inside the phrase.
          GroupOf(i)->TargetGender = GroupOf(subject)->TargetGender;
          GroupOf(i)->Gender = GroupOf(subject)->Gender;
        } else {
          w.ForceEquivalents("be *8 called *4", false);
        }
      } else if (LemmaIs(i, "swój"_w)) {
        w.IncludeFeature(kSwojFeature);
      }
    }
    // 2.5 A verb group whose subject stands before it.
    if (IsVerbGroupStart(i) && subject >= 0 && !IsListEnd(subject) &&
        (subject < i || GroupKindIs(subject, kSubjectKind)))
      GroupOf(i)->IncludeFlag(kSubjectBeforeVerbFlag);
    // 2.6 The subject and verb of the clause.
    if (i == clauseFirst && verb >= 0 && subject >= 0 &&
        (GroupKindIs(subject, kSubjectKind) || GroupKindIs(subject, kSubjectOrObjectKind))) {
      // Done at the first word of the clause, so it happens once per clause, although the flags go
      // to the verb's group wherever that stands. With the verb at 1 and the subject at 3 the
      // verb-first flag is added as well.
      TCustomWypGrupa& group = *GroupOf(verb);
      group.IncludeFlag(kSubjectFlag);
      group.IncludeFlag(kSubjectKnownFlag);
      if (verb < subject) group.IncludeFlag(kVerbFirstFlag);
    }
    // 2.7 Spanish leaves the subject pronouns out.
    if (TargetLanguage == kLangSpanish) {
      if (WordIsOneOf(i, kSpanishSilent, false, false)) w.OutputFlag = 0;
      if ((LemmaIs(i, "chcieć"_w) || LemmaIs(i, "chcieć2"_w)) && GroupOf(i)->VerbCode == 4)
        GroupOf(i)->TargetVerbCode = 7;
    }
    // 2.8 "stać": to stand or to afford, by its reflexive use.
    if (LemmaIs(i, "stać"_w) && w.Meanings.Count() >= 2 && w.Meanings.GetItem(0).Headword == "stać"_w &&
        w.Meanings.GetItem(1).Headword == "stać"_w && !w.HasFeature(feature::EquivalentsForced))
    {
      // The two meanings share one headword and differ only by position: a reflexive use deletes
      // the second and keeps the first, any other use does the reverse. Forced equivalents are
      // respected by the condition above.
      const int gone = w.HasFeature(kReflexiveUseFeature) ? 1 : 0;
      w.Meanings.Delete(gone);
      // When the first meaning goes, another moves up to its place, and the word must take over
      // that one's data. Deleting the second leaves the first as it was.
      if (gone == 0) w.AdoptFirstMeaning(true);
    }
  }

  // 3.
  if (SourceLanguage == kLangRussian) {
    // The one setting drives 3.1 to 3.3. Up to 1 the pronoun stays a plain one and the setting
    // decides only its gender, 3 for the value 1 and 0 otherwise. From 2 to 6 it selects a row of
    // kPoliteVy.
    const int vy = Settings().RuPlZaimekVy;
    // 3.1 The implied polite subject "vy0" of a verb of person 5.
    if (vy >= 2) {
      for (int i = 0; i < WordCount(); ++i) {
        if (!IsVerbGroupStart(i) || GroupOf(i)->GroupClass != group_class::Verb ||
            GroupOf(i)->PersonNumberCode != 5 || HasSubjectInClause(i, true, true, false, false, false))
          continue;
        const int head = NounGroupHead(i);
        const int tense = Word(head)->TenseCode;
        if (tense == 5 || tense == 52 || tense == 54 || tense == 55) continue;
        // Taken before the insertion, while the indexes still fit the clause.
        const int last = ClauseEnd(i);
        TCustomWypSlowa& words = *GetWords();
        // If the insertion fails, the sentence is left as it is and the walk goes on with the next
        // word.
        if (!words.InsertWord(i, kVy0, false, false)) continue;
        if (!IsInGroup(i)) words.AddGroup(i, group_class::Noun);
        TCustomWypGrupa& group = *GroupOf(i);
        group.SetKind(kSubjectKind);
        group.CaseNumberCodes = "A";
        group.Number = 2;
        // The verb opened the clause until now. The mark passes to the inserted word, or the
        // clause would begin behind its own subject.
        if (Word(i + 1)->HasFeature(feature::ClauseStart)) {
          Word(i + 1)->ExcludeFeature(feature::ClauseStart);
          Word(i)->IncludeFeature(feature::ClauseStart);
        }
        // The insertion has pushed the clause's end one place on. With the verb at 0 and the end
        // at 3, the clause now ends at 4; i becomes 4 and the loop goes on at 5, in the next
        // clause.
        i = last + 1;
      }
    }
    // 3.2 The pronouns by the settings.
    const TTransUstawienia& settings = Settings();
    // Runs after the insertion, so an implied "vy0" gets the same rendering, person, gender and
    // number as a written "vy".
    for (int i = 0; i < WordCount(); ++i) {
      TWypSlowoPl& w = *Word(i);
      TCustomWypGrupa& group = *GroupOf(i);
      if (LemmaIsOneOf(i, "<â><â0>"_w)) continue;
      if (LemmaIs(i, "my")) {
        group.TargetGender = settings.RuGramZaimekMyRuPl == 1 ? 1 : 0;
      } else if (LemmaIs(i, "oni")) {
        group.TargetGender = settings.RuGramZaimekOniRuPl == 1 ? 1 : 0;
        if (settings.RuGramZaimekOniRuPl == 1) w.ForceEquivalents("one *51", false);
      } else if (LemmaIsOneOf(i, "<vy><vy0>")) {
        if (vy <= 1) {
          group.TargetGender = vy == 1 ? 3 : 0;
        } else if (vy <= 6) {
          // The setting 3 reads row 1: "Pani", person-number 3, gender 3, number 1. The number is
          // set on the group and on the word, since step 3.3 and the word itself read different
          // places.
          const PoliteVy& p = kPoliteVy[static_cast<std::size_t>(vy - 2)];
          w.ForceEquivalents(p.Rendering, false);
          group.TargetPersonNumberCode = p.PersonNumber;
          group.TargetGender = p.Gender;
          group.TargetNumber = p.Number;
          w.TargetNumber = p.Number;
        }
      } else if (LemmaIs(i, "vaš"_w)) {
        if (vy >= 2 && vy <= 6) w.ForceEquivalents(kPoliteVy[static_cast<std::size_t>(vy - 2)].Possessive, false);
      } else if (LemmaIs(i, "sebe") || LemmaIs(i, "soboj")) {
        if (WordClassIs(i - 1, word_class::Preposition) && w.TargetNumber >= 2)
          w.ForceEquivalents("się *51"_w, false);
        else
          w.ReadyRendering = LemmaIs(i, "sebe") ? "sobie" : "sobą"_w;
      }
    }
    if (TargetLanguage == kLangPolish && settings.PlPomijajZaimkiOsoboweXxPl) {
      for (int i = 0; i < WordCount(); ++i) {
        // "vy" may go only while it is a plain pronoun. Rendered as "Pan" or "Państwo" it has a
        // verb in the third person, whose ending would not tell that the listener is meant.
        const bool pronoun = LemmaIsOneOf(i, "<â><ty><my>"_w) || (LemmaIs(i, "vy") && vy <= 1);
        if (!pronoun || !GroupKindIs(i, kSubjectKind) || WordIsOneOf(i - 1, "<tol'ko><ěto>"_w, false, false))
          continue;
        // The pronoun is dropped if a verb group follows it, with "nie" and adverbs skipped, or
        // ends directly before it. Without such a neighbour it stays written.
        const int after = SkipNieAndAdverbs(i + 1, false);
        if (IsVerbGroupStart(after) || IsVerbGroupEnd(i - 1)) Word(i)->OutputFlag = 0;
      }
    }
    // 3.3 The target gender and number of a verb of person 5 by its subject,
    // or without one by the setting.
    int first = -1, last = -1, clauseSubject = -1;
    for (int i = 0; i < WordCount(); ++i) {
      if (i > last) {
        ClauseBounds(i, first, last);
        clauseSubject = FindSubjectInClause(first, true, true, false, false, false);
      }
      TCustomWypGrupa& group = *GroupOf(i);
      TWypSlowoPl& w = *Word(i);
      if (group.PersonNumberCode == 5 && (InVerbGroup(i) || IsPredicative(i))) {
        if (clauseSubject < 0) {
          if (vy <= 1) w.TargetGender = vy == 1 ? 3 : 0;
        } else {
          // The subject's group already holds the values of 3.2. With "Pan" as the subject, a verb
          // of person 5 gets target person-number 3, gender 0 and number 1, so it agrees with the
          // pronoun that is written.
          const TCustomWypGrupa& own = *GroupOf(clauseSubject);
          group.IncludeFlag(kSubjectFlag);
          group.TargetPersonNumberCode = own.TargetPersonNumberCode;
          w.TargetGender = own.TargetGender;
          w.TargetNumber = own.TargetNumber;
        }
      }
      // A past form shows its own gender; one it does not tell leaves the
      // target gender as it stands.
      const int pn = group.PersonNumberCode;
      // Comes after the agreement with the subject, so a gender that the form itself shows wins
      // over the one just copied.
      if (WordCodeIn(i, kPastFormCodes) && (pn == 1 || pn == 2 || pn == 4 || pn == 5)) {
        const int gender = MapGenderForPair(SourceLanguage, TargetLanguage, w.Gender);
        if (gender >= 0) w.TargetGender = gender;
      }
    }
    // 3.4 Gender and option fixes of predicative forms and adverbs.
    int clauseVerb = -1;
    last = -1;
    for (int i = 0; i < WordCount(); ++i) {
      if (i > last) {
        ClauseBounds(i, first, last);
        clauseVerb = FindVerbInClause(first);
      }
      TWypSlowoPl& w = *Word(i);
      const bool predicative = IsPredicative(i);
      // With one of these verbs in the clause the form is taken as its predicate, and the adverb
      // option is withheld below. The rule trace is written in either case.
      const bool copula = clauseVerb >= 0 && LemmaIsOneOf(clauseVerb, kRussianCopulas);
      if ((predicative && WordCodeIn(i, kMasculinePredicativeCodes) && w.Text.ends_with("go")) ||
          (WordCodeIs(i, 155) && IsOneWordNounGroup(i) && w.Text.ends_with('h')) ||
          (predicative && WordIs(i, kRabotayushchie, false, false))) {
        GroupOf(i)->TargetGender = 0;
      } else if (predicative && WordCodeIn(i, kPluralPredicativeCodes) &&
                 (w.Text.ends_with("ie") || GroupKindIs(i, kObjectKind) || GroupKindIs(i, kCoordinatedObjectKind))) {
        GroupOf(i)->TargetGender = 1;
      }
      if (WordCodeIn(i, kSkiCodes) && w.Text.ends_with("ski")) {
        if (!copula) w.IncludeOption(kAdverbOption);
        w.AddRuleTrace("[SKI_PRZYSŁ?]"_w);
      } else if (WordCodeIn(i, kNeuterCodes)) {
        if (!copula && !w.Meanings.HasCodeIn(CodeList({236}))) w.IncludeOption(kAdverbOption);
        w.AddRuleTrace("[NEUT_PRZYSŁ?]"_w);
      } else if (WordCodeIs(i, 119)) {
        w.TargetVerbForm = 1;
        w.IncludeOption(kAdverbOption);
      }
    }
    // 3.5 Questions with "li".
    for (int i = 0; i < WordCount(); ++i) {
      // The particle has no place of its own in the Polish question: "czy" goes in front of the
      // sentence's first word, wherever the verb stood. Only the first match counts, and a
      // sentence that opens with a conjunction is left alone.
      if (IsVerbGroupEnd(i) && WordIs(i + 1, "li", false, false) &&
          !WordClassIs(0, word_class::Conjunction)) {
        PrependLeadingText(*Word(0), "czy");
        break;
      }
    }
    // 3.6 The infinitives after "predlagat'".
    bool afterPropose = false;
    for (int i = 0; i < WordCount(); ++i) {
      if (WordHasFeature(i, feature::ClauseStart)) afterPropose = false;
      // Tested before the flag is set, so an infinitive "predlagat'" does not change itself. The
      // infinitives after it are changed up to the next clause start.
      if (afterPropose && WordCodeIs(i, 1)) Word(i)->TargetVerbForm = 9;
      if (LemmaIs(i, "predlagat'")) afterPropose = true;
    }
  }

  // 4. English: "od" of a span ("for", "since"); the tense after ", że".
  if (TargetLanguage == kLangEnglish) {
    for (int i = 0; i < WordCount(); ++i) {
      if (WordIs(i, "od", false, true)) {
        int k = i + 1;
        while (WordHasFeature(k, feature::Number) || WordCodeIn(k, NumeralCodes)) ++k;
        // At least one number must follow "od", and a noun group after that. "od dwóch lat"
        // qualifies, "od roku" does not.
        if (k == i + 1 || !InNounGroup(k)) continue;
        const int noun = LastNounOfGroup(k);
        if (noun < 0 || !LemmaIsOneOf(noun, kTimeNouns)) continue;
        // The number of the noun's group decides: "od dwóch lat" is plural and gives "for", a
        // singular span gives "since".
        Word(i)->ReadyRendering = GroupOf(k)->Number == 2 ? "for" : "since";
        const int start = ClauseStart(i);
        // Looks left from "od" for the nearest verb form that is not an infinitive and judges that
        // one alone. In "mieszkam tu od dwóch lat" it finds "mieszkam", which takes the perfect
        // continuous if its first equivalent is no modal.
        for (int v = i - 1; v >= start; --v) {
          if (!WordCodeIn(v, VerbFormCodes) || WordCodeIs(v, 1)) continue;
          if (WordCodeIn(v, kOdFiniteCodes) && GroupOf(v)->VerbCode == 1 &&
              !IsInAngleList(Word(v)->FirstEquivalent(false), kModalEquivalents, false, false))
            Word(v)->IncludeFeature(kPerfectContinuousFeature);
          break;
        }
      } else if (WordIs(i, ",", false, false) && WordIs(i + 1, "że"_w, false, false)) {
        // The comma may end the first clause or open the second.
        const int b = FindVerbInClause(i - 1);
        const int c = FindVerbInClause(i + 1);
        // Both clauses need a verb, and they must be two different ones in sentence order.
        // Otherwise the searches on the two sides of the comma have not found a main and a
        // subordinate verb.
        if (b < 0 || c < 0 || b >= c) continue;
        const int before = GroupOf(b)->VerbCode;
        if (before != 2 && before != 22) continue;
        TCustomWypGrupa& after = *GroupOf(c);
        // English moves the subordinate verb back after a past main verb. With main code 2, a
        // subordinate 1 becomes 2, 2 becomes 10 and 3 becomes 4. Codes 21 to 23 are treated like 1
        // to 3, and others are left as they are.
        if (after.VerbCode == 2 || after.VerbCode == 22)
          after.TargetVerbCode = 10;
        else if (after.VerbCode == 1 || after.VerbCode == 21)
          after.TargetVerbCode = 2;
        else if (after.VerbCode == 3 || after.VerbCode == 23)
          after.TargetVerbCode = 4;
      }
    }
  } else if (TargetLanguage == kLangFrench) {
    for (int i = 0; i < WordCount(); ++i) {
      if (IsVerbGroupStart(i) && GroupOf(i)->VerbCode == 6) {
        int k = i - 1;
        while (WordIsOneOf(k, kFrenchUnstressedSteps, false, false) || Word(k)->PronounRole == 4) --k;
        if (IsValidWord(k)) PrependLeadingText(*Word(k), "en");
        GroupOf(i)->TargetVerbCode = 9;
      }
      // Applies to the word directly after the number, as in "milion osób", where French needs
      // "de" (un million de personnes). The test for an empty LeadingText keeps a prefix that is
      // already there.
      if (InNounGroup(i) && GroupHasFlag(i, kQuantityFlag) && LemmaIsOneOf(i - 1, kBigNumbers) &&
          Word(i)->LeadingText.empty())
        Word(i)->LeadingText = "de";
    }
  }
}

}  // namespace vrk
