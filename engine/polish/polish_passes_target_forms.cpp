// The passes of the Polish utterance: target case, number and prepositions of
// noun groups. SetGroupTargetForms gives every noun group its selected case
// letter, target number, gender and case, and the preposition the target
// needs where Polish has a bare case ("of", "to", "with", "by" and the other
// targets' ones); PropagatePersonAndSam carries the verb's person into the
// clause's noun groups and reads "sam"; AgreeInvertedObject makes the object
// of a passive clause its nominative subject.
#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "engine/foundations/engine_text.h"
#include "engine/foundations/grammar_codes.h"
#include "engine/foundations/language_table.h"
#include "engine/foundations/string_toolkit.h"
#include "engine/polish/polish_order_lists.h"
#include "engine/polish/polish_utterance.h"
#include "engine/polish/polish_variant_headwords.h"
#include "engine/polish/polish_word_lists.h"

namespace vrk {
namespace {

using namespace pl_variant;

// These flags sit on the noun group and steer steps 7 and 8 of SetGroupTargetForms. Flag 5 blocks
// "of" and turns a genitive into target case 4; flag 13 blocks the bare-case prepositions, though
// not the "by" of an agent; flag 38 blocks both. Flag 39 is set here whenever a preposition is
// added, so that step 8, or another run, does not add a second one.
constexpr int kGenitiveOfNegationFlag = 5;
constexpr int kGovernedCaseFlag = 13;
constexpr int kGovernmentPrepositionFlag = 38;
constexpr int kInsertedPrepositionFlag = 39;

// Case letters come in two rows: digits are singular, capitals are plural in the same order, so
// '3' and 'C' are both the dative.
bool IsPluralLetter(char letter) { return letter >= 'A' && letter <= 'G'; }
bool LetterIn(char letter, std::string_view letters) { return letter != 0 && letters.find(letter) != std::string_view::npos; }

// The group's case letter that the kind prefers, else its first one, else "1".
char SelectCaseLetter(const TCustomWypGrupa& group) {
  // The group's own order decides between two preferred letters. Kind 11 with "14D" gives '4', the
  // first letter found in "4D"; with "12" nothing matches and the front letter '1' is taken. A
  // kind without a preference leaves the preferred set empty and also ends at the front letter.
  const std::string& cases = group.CaseNumberCodes;
  if (cases.empty()) return '1';
  std::string_view preferred;
  if (group.Kind == 11 || group.Kind == 12) preferred = "4D";
  else if (group.Kind == 16) preferred = "3C";
  else if (group.Kind == 20 || group.Kind == 21) preferred = "2B";
  for (char c : cases)
    if (LetterIn(c, preferred)) return c;
  return cases.front();
}

// The target gender a German pronoun equivalent gives: 1 a person, 3 a thing; -1 none.
int GermanPronounGender(std::string_view equivalent) {
  // The person list is asked first, so a pronoun that stands in both lists counts as a person.
  if (IsInAngleList(equivalent, GermanPersonPronounList(), false, false)) return 1;
  if (IsInAngleList(equivalent, GermanThingPronounList(), false, false)) return 3;
  return -1;
}

// The target gender a source gender gives: 0-2 masculine (1), 3 feminine (2), 4 neuter (3).
int TargetGenderOfGender(int gender) {
  if (gender >= 0 && gender <= 2) return 1;
  if (gender == 3) return 2;
  if (gender == 4) return 3;
  // An unknown source gender gives 0, not -1. The caller treats only negative values as undecided,
  // so a group that ends here keeps 0.
  return 0;
}

// The person of a personal pronoun by its base form (1..6); 0 for another word.
int PersonOfPronoun(const TWypowiedzeniePl& u, int i) {
  // The position in the array plus one is the person code: "ona" is found at index 2 and gives 3,
  // "my" at index 3 gives 4. "kto" counts as third person singular.
  static const std::array<std::string, 6> persons = {
      AngleListOf({"ja"}), AngleListOf({"ty", "Ty"}), AngleListOf({"on", "ona", "ono", "kto"}),
      AngleListOf({"my"}), AngleListOf({"wy", "Wy"}), AngleListOf({"oni", "one"})};
  for (std::size_t p = 0; p < persons.size(); ++p)
    if (u.LemmaIsOneOf(i, persons[p])) return static_cast<int>(p) + 1;
  return 0;
}

}  // namespace

char TWypowiedzeniePl::SelectedCaseOf(int i) const {
  // The cast relies on the groups of this utterance being TWypGrupaPl objects. A word outside any
  // group gives 0, which is no case letter.
  return IsInGroup(i) ? static_cast<const TWypGrupaPl*>(GroupOf(i))->SelectedCase : 0;
}

// Goes through the noun groups from left to right and runs eight steps on each. The order matters:
// step 2 picks the letter that steps 7 and 8 read, step 8 fills only a target case that steps 2, 3
// and 6 left open, and a coordinated group looks back at what was recorded for the group before
// it.
void TWypowiedzeniePl::SetGroupTargetForms() {
  const int target = TargetLanguage;
  const bool polishSource = SourceLanguage == kLangPolish;
  static const std::string genitivePronouns =
      AngleListOf({"mnie", "ciebie", "Ciebie", "nas", "was", "Was", "kogo"});
  static const std::string dashesAround = AngleListOf({"-", "--", "dookoła"_w, "naokoło"_w});
  static const std::string pluralDemonstratives = AngleListOf({"te", "tamte", "owe"});
  static const std::string towards = AngleListOf({"ku", "przeciw"});
  static const std::string coordinators = AngleListOf({"i", "oraz", "a", "ale"});
  static const std::string copulas = AngleListOf({"być"_w, "stać"_w});
  static const std::string agentSingular = AngleListOf({"ja", "ty", "Ty", "on", "ona", "ono"});
  static const std::string agentPlural = AngleListOf({"my", "wy", "Wy", "oni"});
  constexpr CharSet kTensesOfCopulaWithObject = CodesOf({{21, 24}});
  TCustomWypSlowa& words = *GetWords();
  // Per group: it is a dative (an instrumental) one, or coordinated with one,
  // that kept no "to " ("with "/"mit ") of its own in the prefix text.
  std::vector<char> dativeChain(static_cast<std::size_t>(words.GroupCount()), 0);
  // Both vectors are indexed by group number and sized once, so no group may be added during this
  // pass.
  std::vector<char> instrumentalChain(dativeChain.size(), 0);
  // The clause verb and the clause's real dative, asked once per clause.
  int verbClause = -2, verb = -1, dativeClause = -2;
  bool clauseHasDative = false;
  // Searches for the verb only when the clause changes. The start value -2 is no word index, so
  // the first call does search; a clause without a verb is remembered as such.
  const auto clauseVerb = [&](int i) {
    const int start = ClauseStart(i);
    if (start != verbClause) {
      verbClause = start;
      verb = FindVerbInClause(i);
    }
    return verb;
  };
  const auto isAdjectivePhrase = [this](int first, int noun) {
    return noun < 0 && WordClassIs(first, word_class::Adjective);
  };
  const auto hasRealDative = [&](int i) {
    int first, last;
    ClauseBounds(i, first, last);
    if (first == dativeClause) return clauseHasDative;
    dativeClause = first;
    clauseHasDative = false;
    // Looks for a group of kind 16 that would take a preposition of its own in Spanish. A pronoun
    // with role 4 beside the finite verb and an adjective without a noun do not count.
    for (int k = first; k >= 0 && k <= last; k = GroupEnd(k, false) + 1) {
      if (!GroupKindIs(k, 16) || !IsGroupStart(k)) continue;
      const bool clitic = Word(k)->PronounRole == 4 && IsBesideFiniteVerb(k);
      if (!isAdjectivePhrase(k, LastNounOfGroup(k)) && !clitic) clauseHasDative = true;
    }
    return clauseHasDative;
  };
  // The group coordinated before the one starting at f ("i", "oraz", "a", "ale" between them); -1 when none.
  const auto coordinatedBefore = [this](int f) {
    // Exactly one word may stand between the two groups: for a group starting at 5, word 4 must be
    // the coordinator and word 3 must lie in a noun group.
    return WordIsOneOf(f - 1, coordinators, false, false) && InNounGroup(f - 2) ? GroupIndexOf(f - 2) : -1;
  };

  // The loop header does not advance f; the body moves on by one word outside noun groups and past
  // the whole group otherwise, so each group is handled once.
  for (int f = 0; IsValidWord(f);) {
    if (!InNounGroup(f)) {
      ++f;
      continue;
    }
    const int g = GroupIndexOf(f);
    TWypGrupaPl& group = *static_cast<TWypGrupaPl*>(GroupOf(f));
    const int first = GroupStart(f, false);
    const int last = GroupEnd(f, false);
    const int next = last + 1;
    const int L = LastNounOfGroup(first);
    // b is the first noun of the group and L the last one; they differ when a group holds several
    // nouns. The translation's number and gender come from b, while the source number and the
    // Spanish object test use L.
    int b = -1;
    for (int k = first; k <= last && b < 0; ++k)
      if (WordClassIs(k, word_class::Noun)) b = k;
    const int d = first - 1;
    // Feature 75 later keeps the group free of an instrumental preposition and gives it target
    // case 1 for English and German where 3 or 4 would follow from an instrumental or from kind 11
    // or 33.
    const bool predicative = WordHasFeature(b >= 0 ? b : first, 75);

    // 1. A noun after a numeral or a feature-22 word of its group.
    if (b >= 0 && b != first && (WordHasFeature(b - 1, 22) || WordClassIs(b - 1, word_class::Numeral)))
      Word(b)->IncludeFeature(154);

    if (group.CaseNumberCodes != "36AD") {
      // 2. The selected case letter and the number it gives.
      group.SelectedCase = SelectCaseLetter(group);
      // A target number of 1 or 2 set earlier is kept; only an open one follows the letter. So 'B'
      // gives 2 and '2' gives 1.
      if (group.TargetNumber < 1) {
        if (IsPluralLetter(group.SelectedCase)) {
          group.TargetNumber = 2;
          if (L < 0 || Word(L)->Number != 2) group.Number = 2;
        } else {
          group.TargetNumber = 1;
        }
      }
      // One-word groups of these kinds are plural whatever their letter says. Most also get target
      // case 1 at once, which keeps step 8 from deriving it; for Russian, and for "których" and
      // "wszystkich", the case is left to the letter.
      if (polishSource && first == last &&
          (WordCodeIn(first, CodesOf({{139, 141}})) || WordIsOneOf(first, pluralDemonstratives, false, false) ||
           (WordCodeIs(first, 113) && WordIsOneOf(d, towards, false, false)))) {
        if (target != kLangRussian && !WordIsOneOf(first, "<których><wszystkich>"_w, false, false))
          group.TargetCase = 1;
        group.TargetNumber = 2;
      }
    } else {
      // 3. Locative or dative singular, nominative or accusative plural: a plural.
      group.CaseNumberCodes = "A";
      group.SelectedCase = 'A';
      group.Number = 2;
      group.TargetCase = 1;
      group.TargetNumber = 2;
      if (L >= 0) ChooseNounMeaningByCase(L);
    }

    // 4. The number the noun's equivalent gives.
    if (b >= 0 && (target == kLangEnglish || target == kLangGerman)) {
      // The translation can overrule the Polish number: an equivalent that is itself plural makes
      // the group plural. "news", "information" and "ethics" get 0, which is neither singular nor
      // plural.
      int number = 0, gender = -1;
      Word(b)->TargetNumberAndGender(number, gender);
      if (number == 2) {
        group.TargetNumber = 2;
      } else if (target == kLangEnglish) {
        const std::string equivalent = Word(b)->FirstEquivalent(false);
        if (equivalent == "news" || equivalent == "information" || equivalent == "ethics") group.TargetNumber = 0;
      }
    }

    // 5. The target gender.
    if (target == kLangEnglish) {
      group.TargetGender = group.Gender;
    } else if (target == kLangGerman && group.TargetGender < 0) {
      // Three sources are tried in turn, each only while the gender is still negative: the noun's
      // own target gender, the equivalent read as a German pronoun, and last the Polish gender of
      // the group.
      if (b >= 0) {
        group.TargetGender = Word(b)->GetTargetGender();
        const std::string equivalent = Word(b)->FirstEquivalent(false);
        // This comes after step 4, so it also overrides a plural set there. The length test must
        // stay first, since the characters at positions 1 and 2 are read.
        if (equivalent.size() >= 3 && equivalent[2] == '0' && equivalent[1] >= '1' && equivalent[1] <= '9')
          group.TargetNumber = 1;
        if (group.TargetGender < 0) group.TargetGender = GermanPronounGender(equivalent);
      }
      if (group.TargetGender < 0) group.TargetGender = TargetGenderOfGender(group.Gender);
    }

    // 6. The agent of a passive clause.
    if (group.Kind == 32) {
      // A pronoun as agent takes the object case, as in "by him", while a noun takes case 1. Step
      // 8 leaves both alone because the target case is then above 0.
      if (WordIsOneOf(first, agentSingular, false, false)) {
        group.TargetCase = 4;
      } else if (WordIsOneOf(first, agentPlural, false, false)) {
        group.TargetCase = 4;
        group.TargetNumber = 2;
      } else {
        group.TargetCase = 1;
        // The word before the agent passes the agent's number to its own group as a third person:
        // 6 for plural, 3 for singular.
        if (WordHasFeature(d, 199) && IsInGroup(d)) GroupOf(d)->PersonNumberCode = group.TargetNumber == 2 ? 6 : 3;
      }
    }

    // 7. The preposition the target needs for the bare case.
    const char letter = group.SelectedCase;
    const int coordinated = coordinatedBefore(first);
    // Only an earlier group may be consulted, because the chain entry of a later one is not filled
    // in yet.
    const bool inChain = coordinated >= 0 && coordinated < g;
    const std::string& prefix = Word(first)->PrefixWords;
    // Two English datives joined by "i" share one "to". The first, without "to " in its prefix,
    // records 1 and gets the preposition; the second finds that entry and gets none, giving "to X
    // and Y". If the first already has "to " in its prefix text, it records 0 and the second
    // receives its own.
    if (LetterIn(letter, "3C")) dativeChain[g] = prefix != "to " || (inChain && dativeChain[coordinated]);
    else dativeChain[g] = inChain && dativeChain[coordinated];
    if (LetterIn(letter, "5E")) instrumentalChain[g] = (prefix != "with " && prefix != "mit ") || (inChain && instrumentalChain[coordinated]);
    else instrumentalChain[g] = inChain && instrumentalChain[coordinated];
    std::string preposition;
    // Nothing is added where a preposition already serves the group: by flag, as the word before
    // it, or, for groups other than agents, at the end of the previous word's translation.
    if (!group.HasFlag(kGovernmentPrepositionFlag) && !group.HasFlag(kInsertedPrepositionFlag) &&
        !WordClassIs(d, word_class::Preposition)) {
      if (group.Kind == 32) {
        if (target == kLangEnglish) preposition = "by";
      } else if (!group.HasFlag(kGovernedCaseFlag) && !EquivalentEndsWithPreposition(d)) {
        const bool afterSam = LemmaIs(d, "sam");
        if (LetterIn(letter, "2B")) {
          // After a pronoun or numeral the genitive is only what Polish counting requires, so
          // "pięć książek" is "five books" without "of". Fractions are excepted, since "of"
          // belongs there, as are "wielu" before kIch2 and, for French, "pół".
          const bool quantifierBefore =
              (WordClassIs(d, word_class::Pronoun) || WordClassIs(d, word_class::Numeral)) &&
              !LemmaInCategory(d, "fraction$") &&
              !(WordIs(d, "wielu", false, false) && WordIs(first, kIch2, false, false)) &&
              !(target == kLangFrench && WordIs(d, "pół"_w, false, false));
          const bool none = group.HasFlag(kGenitiveOfNegationFlag) ||
                            WordIsOneOf(first, genitivePronouns, false, false) ||
                            WordIsOneOf(d, dashesAround, false, false) ||
                            (WordClassIs(d, word_class::Verb) && InVerbGroup(d)) ||
                            (WordClassIs(d, word_class::Conjunction) && first == 1) || quantifierBefore ||
                            WordHasFeature(d, 22) || (WordIs(first, "siebie", false, false) && afterSam);
          if (!none) {
            // Stays empty for German and Russian, so for them no preposition results even when the
            // tests below say it stays; German expresses the genitive through target case 2 in
            // step 8.
            std::string_view of;
            if (target == kLangEnglish) of = "of";
            else if (target == kLangFrench || target == kLangSpanish) of = "de";
            else if (target == kLangItalian) of = "di";
            bool stays;
            if (InNounGroup(d)) {
              // Right after another noun group the genitive is a modifier of it and takes "of",
              // unless it is a single word with feature 82.
              stays = !(first == last && WordHasFeature(first, 82));
            } else {
              const bool frenchKind20 = (group.Kind == 20 || group.Kind == 21) && !WordIs(first, "niczego", false, false);
              // French repeats "de" in a coordinated group: the group two words back has already
              // been handled, so a "de" added to it shows in its leading words.
              bool frenchDe = false;
              if (group.Kind == 0 || group.Kind == 12)
                for (const std::string& w : GroupOf(first - 2)->LeadingWords) frenchDe = frenchDe || w == "de";
              stays = target == kLangFrench && (frenchKind20 || frenchDe);
            }
            if (target == kLangFrench && WordCodeIn(first, CodeList({111, 122, 139}))) stays = false;
            if (stays) preposition = of;
          }
        } else if (LetterIn(letter, "3C")) {
          if (target == kLangFrench) {
            // The test of the ready rendering prevents the same preposition from appearing twice.
            const bool none = Word(first)->PronounRole != 0 || Word(first)->ReadyRendering.starts_with("ŕ "_w) ||
                              WordCodeIn(first, CodeList({113, 118})) || group.Kind == 5 ||
                              WordIs(first, "sobie1", false, false) || (WordIs(first, "sobie", false, false) && afterSam);
            if (!none) preposition = "ŕ"_w;
          } else if (target == kLangEnglish || target == kLangItalian) {
            const bool coordinatedDative = inChain && dativeChain[coordinated];
            // A bare object directly after the dative allows the English double object, "give the
            // boy the book", so "to" is left out.
            const bool objectAfter = InBareNounGroup(next) && (GroupKindIs(next, 11) || GroupKindIs(next, 39));
            if (!coordinatedDative && !objectAfter) {
              if (target == kLangItalian) {
                preposition = "a";
              } else {
                // English "help" takes its object without "to", although the Polish verb governs
                // the dative.
                const std::string helped = Word(d)->FirstEquivalent(false);
                const bool afterHelp = WordCodeIn(d, VerbFormCodes) && (helped == "to help" || helped == "help");
                if (!afterHelp && !(isAdjectivePhrase(first, b) && group.CaseNumberCodes == "56C")) preposition = "to";
              }
            }
          } else if (target == kLangSpanish) {
            // Unlike in English and Italian, coordination is not looked at here, so each joined
            // Spanish dative gets its own "a".
            const bool clitic = Word(first)->PronounRole == 4 && IsBesideFiniteVerb(first);
            if (!isAdjectivePhrase(first, b) && !clitic) preposition = "a";
          }
        } else if (LetterIn(letter, "4D")) {
          // Spanish marks certain direct objects with "a". It is left out after "tener", before an
          // equivalent opening with a word of the indefinite list, and when the clause has a real
          // dative, whose own "a" would otherwise compete with it.
          if (target == kLangSpanish && L >= 0 && GroupKindIs(L, 11) && WordHasFeature(L, 155) &&
              !WordHasFeature(L, 75)) {
            const int v = clauseVerb(first);
            const std::string equivalent = Word(L)->FirstEquivalent(false);
            // Without a space, find gives npos and substr returns the whole equivalent, so a
            // one-word translation is compared as it is.
            const std::string opening = equivalent.substr(0, equivalent.find(' '));
            if (Word(v)->FirstEquivalent(false) != "tener" &&
                !IsInAngleList(opening, SpanishIndefiniteList(), false, false) && !hasRealDative(first))
              preposition = "a";
          }
        } else if (LetterIn(letter, "5E")) {
          const int v = clauseVerb(first);
          const bool copula = LemmaIsOneOf(v, copulas);
          // With "być" or "stać" the instrumental is normally a complement: "jest nauczycielem" is
          // "is a teacher", not "with a teacher". French may still add its preposition when the
          // verb group's code is in the 21 to 24 set; the other targets add none after these
          // verbs.
          const bool copulaWithoutObject = copula && !GroupVcIn(v, kTensesOfCopulaWithObject);
          const bool adjectiveEnding = WordClassIs(first, word_class::Adjective) && first == last;
          if (!predicative && !copulaWithoutObject && !adjectiveEnding) {
            if (target == kLangFrench) {
              if (group.Kind != 5) preposition = "ŕ"_w;
            } else if (!(inChain && instrumentalChain[coordinated]) && !copula) {
              if (target == kLangEnglish) preposition = "with";
              else if (target == kLangItalian || target == kLangSpanish) preposition = "con";
            }
          }
        }
      }
    }
    // A one-word group whose word is not written gets no preposition, which would otherwise stand
    // alone in the output.
    if (!preposition.empty() && (first != last || Word(first)->OutputFlag != 0)) {
      group.LeadingWords.push_back(preposition);
      group.IncludeFlag(kInsertedPrepositionFlag);
    }

    // 8. The target case.
    if (!group.HasFlag(22) && !group.HasFlag(18) && group.TargetCase <= 0) {
      if (target == kLangEnglish || target == kLangGerman) {
        switch (letter) {
          case '1': case '7': case 'A':
            // Kinds 11 and 33 become objects here even when their letter is a nominative one,
            // unless the group is predicative.
            group.TargetCase = (group.Kind == 11 || group.Kind == 33) && !predicative ? 4 : 1;
            break;
          // Polish puts the object of a negated verb in the genitive; the target wants an ordinary
          // object, hence 4.
          case '2': case 'B': group.TargetCase = group.HasFlag(kGenitiveOfNegationFlag) ? 4 : 2; break;
          case '3': case 'C': group.TargetCase = 3; break;
          case '4': case 'D': group.TargetCase = 4; break;
          case '5': case 'E':
            group.TargetCase = predicative ? 1 : 3;
            // Step 7 chooses no German word for the instrumental, so "mit" is added here along
            // with the dative it governs. The checks are repeated because step 8 is also reached
            // by groups that step 7 skipped.
            if (target == kLangGerman && IsInNominalGroup(first) && !group.HasFlag(kGovernmentPrepositionFlag) &&
                !group.HasFlag(kInsertedPrepositionFlag) && !WordClassIs(d, word_class::Preposition)) {
              group.LeadingWords.emplace_back("mit");
              group.IncludeFlag(kInsertedPrepositionFlag);
            }
            break;
          case '6': case 'F': group.TargetCase = 4; break;
          default: group.TargetCase = 1; break;
        }
      } else if ((polishSource && target == kLangRussian) || (SourceLanguage == kLangRussian && target == kLangPolish)) {
        static constexpr std::string_view kSingular = "123456", kPlural = "ABCDEF";
        // Both rows map to the same number by position: '3' and 'C' stand at index 2 and give 3. A
        // '7' becomes 1 only from Russian; from Polish the target case stays open.
        if (const std::size_t s = kSingular.find(letter); letter != 0 && s != std::string_view::npos)
          group.TargetCase = static_cast<int>(s) + 1;
        else if (const std::size_t p = kPlural.find(letter); letter != 0 && p != std::string_view::npos)
          group.TargetCase = static_cast<int>(p) + 1;
        else if (letter == '7' && SourceLanguage == kLangRussian)
          group.TargetCase = 1;
      }
    }
    f = last + 1;
  }
}

void TWypowiedzeniePl::AgreeInvertedObject() {
  static const std::string singularPronouns = AngleListOf({"ja", "ty", "Ty", "on", "ona", "ono", "kto"});
  static const std::string pluralPronouns = AngleListOf({"my", "wy", "Wy", "oni", "one"});
  int clause = -2, v = -1;
  // Visits words rather than groups, so a group of several words is processed once for each of
  // them.
  for (int i = 0; IsValidWord(i); ++i) {
    if (!GroupKindIs(i, 33)) continue;
    if (const int start = ClauseStart(i); start != clause) {
      clause = start;
      v = FindVerbInClause(i);
    }
    if (v < 0) continue;
    TCustomWypGrupa& group = *GroupOf(i);
    // Replaces the object case 4 that SetGroupTargetForms derives for kind 33 in English and
    // German. A clause without a verb is skipped above and keeps its case.
    group.TargetCase = 1;
    const bool plural = group.Number == 2 || group.TargetNumber == 2;
    // The lemma has precedence over the number marks: "ja" or "kto" is not made plural even if the
    // group is marked so, and "my" becomes plural without any mark.
    if (!LemmaIsOneOf(i, singularPronouns) && (LemmaIsOneOf(i, pluralPronouns) || plural)) group.TargetNumber = 2;
    if (!IsInGroup(v)) continue;
    TCustomWypGrupa& verbGroup = *GroupOf(v);
    const int person = PersonOfPronoun(*this, i);
    // The verb follows its new subject: "my" gives 4, and a plural noun gives 6.
    if (person > 0) verbGroup.TargetPersonNumberCode = person;
    else if (plural) verbGroup.TargetPersonNumberCode = 6;
    else verbGroup.PersonNumberCode = 3;
  }
}

void TWypowiedzeniePl::PropagatePersonAndSam() {
  // 1. The verb's person into the clause's noun groups, the subject's gender into the verb's group.
  for (int start = 0; IsValidWord(start);) {
    int first, last;
    ClauseBounds(start, first, last);
    // Without this exit an invalid clause would leave start unchanged or move it back, and the
    // loop might not end.
    if (first < 0) break;
    start = last + 1;
    const int v = FindVerbInClause(first);
    if (v < 0 || !IsInGroup(v)) continue;
    TCustomWypGrupa& verbGroup = *GroupOf(v);
    for (int k = first; k <= last; k = GroupEnd(k, false) + 1) {
      if (!InNounGroup(k)) continue;
      GroupOf(k)->PersonNumberCode = verbGroup.PersonNumberCode;
      // Each subject candidate overwrites the one before, so the last one in the clause decides
      // the verb's target gender.
      if (IsSubjectCandidate(k, true, true, true, true, true)) verbGroup.TargetGender = GroupOf(k)->TargetGender;
    }
  }
  if (SourceLanguage != kLangPolish) return;
  // 2. "sam": its person and gender, and its reading.
  static const std::string motionOrBeing =
      AngleListOf({"być"_w, "zostać"_w, "zostawać"_w, "żyć"_w, "iść"_w, "pójść"_w});
  for (int i = 0; IsValidWord(i); ++i) {
    if (!LemmaIs(i, "sam")) continue;
    if (IsInNominalGroup(i)) {
      TCustomWypGrupa& group = *GroupOf(i);
      // Overwrites the verb's person that the first part has just stored in this group, so the two
      // parts must keep their order.
      group.PersonNumberCode = group.Number == 2 ? 6 : 3;
      Word(i)->TargetGender = group.TargetGender;
    } else if (WordClassIs(i - 1, word_class::Pronoun)) {
      TCustomWypGrupa& pronounGroup = *GroupOf(i - 1);
      // When "sam" has no group of its own, the person is written to the pronoun's group instead.
      TCustomWypGrupa& group = IsInGroup(i) ? *GroupOf(i) : pronounGroup;
      const int person = PersonOfPronoun(*this, i - 1);
      // First and second persons come from the pronoun, so "my sam" forms give 4. For third
      // persons and other pronouns the group's number decides between 6 and 3.
      group.PersonNumberCode = person > 0 && person != 3 && person != 6 ? person : group.Number == 2 ? 6 : 3;
      Word(i)->TargetGender = pronounGroup.TargetGender;
      Word(i)->IncludeFeature(93);
    } else if (IsOneWordGroup(i) || (IsNounGroupEnd(i) && WordClassIs(i - 1, word_class::Adverb))) {
      // Standing alone, "sam" is read by the clause verb: with a verb of being, staying, living or
      // going it becomes kSam4, otherwise kSam2 with feature 125 and, if grouped, flag 35.
      if (LemmaIsOneOf(FindVerbInClause(i), motionOrBeing)) {
        SetWordText(i, kSam4);
      } else {
        TCustomWypGrupa* group = GroupOf(i);
        SetWordText(i, kSam2);
        Word(i)->IncludeFeature(125);
        if (IsInGroup(i)) group->IncludeFlag(35);
      }
    }
  }
}

}  // namespace vrk
