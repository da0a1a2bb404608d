// The passes of the Polish utterance between Polish "musieć"/"być" and
// Russian "nado" with the dative and the zero copula of the present: a
// Polish source with a Russian target, and a Russian source (verbless
// clauses get a form of "być"; "nado" becomes "musieć").
#include <string>
#include <string_view>

#include "engine/foundations/engine_text.h"
#include "engine/foundations/language_table.h"
#include "engine/foundations/settings_object.h"
#include "engine/foundations/string_toolkit.h"
#include "engine/polish/polish_utterance.h"
#include "engine/polish/polish_variant_headwords.h"
#include "engine/polish/polish_word_lists.h"

namespace vrk {
namespace {

// Rebuilds modal and copular clauses so that they follow the sentence pattern of the other
// language, working clause by clause through ClauseBounds. The passes write their decisions onto
// the shared words and groups, as output flags, ready renderings, target cases, leading words and
// features. RenderRussianModalAndCopula serves the Polish source, while InsertPolishCopula and
// RenderNadoAsMusiec serve the Russian one. Only RenderNadoAsMusiec tests SourceLanguage itself,
// so the caller must decide when the other two run. The kPredicative feature has to be on the
// words before RenderRussianModalAndCopula starts.
constexpr int kPredicative = 75;
constexpr int kBareVerb = 214;   // the verb stands alone in its clause
constexpr int kVerbWithMore = 213;
constexpr int kDovolno = 205;    // "dovol'no" as a predicative adjective

// Adverbs are not in this set, so an adverb outside the verb group counts as content and keeps the
// verb from being "alone".
constexpr WordClassSet kFunctionClasses = ClassBit(word_class::Preposition) | ClassBit(word_class::Conjunction) |
                                          ClassBit(word_class::Interjection) | ClassBit(word_class::Particle);

// Russian short forms of adjectives and participles.
constexpr CharSet kShortForms = CodesOf({{66, 69}, {83, 86}, {114, 117}, {147, 150}});

// Digits are singular cases and letters plural ones, so '1' and 'A' are the two nominatives. Only
// the first code decides: "14" passes, "41" does not, and an empty string fails.
bool FirstCaseIsNominative(const std::string& codes) { return !codes.empty() && (codes[0] == '1' || codes[0] == 'A'); }

}  // namespace

// The group's Number gives the default, "są" for 2 and otherwise "jest", and a personal pronoun at
// j overrides it. The word at j must be in a group, because GroupOf(j) is dereferenced first.
std::string TWypowiedzeniePl::PolishBeForm(int j) const {
  std::string_view form = GroupOf(j)->Number == 2 ? "są"_w : "jest";
  if (WordIs(j, "â"_w, false, false)) {
    form = "jestem";
  } else if (WordIs(j, "ty", false, false)) {
    form = "jesteś"_w;
  } else if (WordIs(j, "my", false, false)) {
    form = "jesteśmy"_w;
  } else if (WordIsOneOf(j, "<on><ona><ono>", false, false)) {
    form = "jest";
  } else if (WordIs(j, "oni", false, false)) {
    form = "są"_w;
  } else if (WordIsOneOf(j, "<vy><vy0>", false, false)) {
    // The form for "vy" follows the setting: 1 gives person 5 and "jesteście", 2 gives person 3
    // and "jest", 4 gives person 6 and "są". A setting outside 0..6 yields an empty string.
    const int setting = Settings().RuPlZaimekVy;
    if (setting < 0 || setting > 6) return {};
    const int person = RussianVyPerson();
    form = person == 5 ? "jesteście"_w : person == 3 ? "jest" : "są"_w;
  }
  return std::string(form);
}

void TWypowiedzeniePl::RenderRussianModalAndCopula() {
  static constexpr std::string_view kMusiecForms = "<muszę><musisz><musi><musimy><musicie><muszą>"_w;
  static constexpr std::string_view kBePresent = "<jestem><jesteś><jest><jesteśmy><jesteście><są>"_w;
  static constexpr std::string_view kSubjectPronouns = "<ja><ty><Ty><my><wy><oni><one>";
  // Per clause: its words that are no function words, and those of them that
  // form a one-word subject group (6, 35).
  int first = -1, last = -1, content = 0, bareSubjects = 0;
  bool predicativesDone = false;
  for (int i = 0; i < WordCount(); ++i) {
    // The clause counts are computed once, on entering a clause, and reused for its other words.
    // Starting last at -1 makes word 0 trigger the first computation.
    if (i > last) {
      ClauseBounds(i, first, last);
      content = bareSubjects = 0;
      predicativesDone = false;
      for (int k = first; k <= last; ++k) {
        if (WordClassIn(k, kFunctionClasses)) continue;
        ++content;
        if (IsOneWordGroup(k) && GroupKindIn(k, Kinds({6, 35}))) ++bareSubjects;
      }
    }
    TWypSlowoPl& w = *Word(i);
    // 1. "musieć" as "nado" with the dative.
    if (WordIsOneOf(i, kMusiecForms, false, false)) {
      std::string_view rendering;
      bool pronounBefore = false;
      if (WordIs(i, "muszę"_w, false, false)) {
        rendering = "mne nado";
      } else if (WordIs(i, "musisz", false, false)) {
        rendering = "tebe nado";
      } else if (WordIs(i, "musimy", false, false)) {
        rendering = "nam nado";
      } else if (WordIs(i, "musicie", false, false)) {
        rendering = "vam nado";
      } else if (WordIs(i, "musi", false, false) && WordIsOneOf(i - 1, "<on><ona>", false, false)) {
        // The dative pronoun is already part of the rendering, so the nominative before it must
        // go: "on musi" becomes "emu nado", not "on emu nado".
        rendering = WordIs(i - 1, "on", false, false) ? "emu nado" : "ej nado";
        pronounBefore = true;
      } else if (WordIs(i, "muszą"_w, false, false) && WordIsOneOf(i - 1, "<oni><one>", false, false)) {
        rendering = "im nado";
        pronounBefore = true;
      }
      // Without a matching pronoun directly before them, "musi" and "muszą" leave this empty, and
      // the word keeps its ordinary rendering.
      if (!rendering.empty()) w.ReadyRendering = std::string(rendering);
      if (pronounBefore) Word(i - 1)->OutputFlag = 0;
      // The other forms name their person themselves, so an implied subject or a pronoun subject
      // on either side would double the dative: "ja muszę" gives just "mne nado".
      if (!WordIs(i, "musi", false, false)) {
        w.ImpliedSubject.clear();
        const int s = FindGroupEitherSide(i, GroupClassBit(group_class::Noun), KindBit(6), false, false);
        if (s >= 0 && WordIsOneOf(s, kSubjectPronouns, false, false)) Word(s)->OutputFlag = 0;
      }
      continue;
    }
    // 2. A present verb of its own target form: the zero copula.
    if (!InVerbGroup(i) || GroupOf(i)->VerbCode != 1 || GroupOf(i)->TargetVerbCode > 0) continue;
    // Subtracting the verb group's own content words leaves what else the clause holds. For "on
    // jest", with "on" as a one-word subject group, content is 2, own 1 and bareSubjects 1: alone
    // is false, but bareSubjectOnly is true.
    int own = 0;
    for (int k = GroupStart(i, false); k <= GroupEnd(i, false); ++k) own += WordClassIn(k, kFunctionClasses) ? 0 : 1;
    const bool alone = content - own == 0;
    const bool bareSubjectOnly = content - own - bareSubjects == 0;
    if (WordIsOneOf(i, kBePresent, false, false)) {
      if (!predicativesDone) {
        // Russian has no instrumental after an omitted present copula, so the predicatives are put
        // in the nominative.
        for (int k = first; k <= last; ++k)
          if (WordHasFeature(k, kPredicative) && !WordClassIn(k, kFunctionClasses) && IsInGroup(k))
            GroupOf(k)->TargetCase = 1;
        predicativesDone = true;
      }
      // With nothing but a bare subject the verb states existence and must stay as "est'"; with
      // any other content it is a copula, which Russian leaves out in the present.
      if (bareSubjectOnly)
        w.ReadyRendering = "est'";
      else
        w.OutputFlag = 0;
    } else {
      w.IncludeFeature(alone ? kBareVerb : kVerbWithMore);
    }
  }
}

void TWypowiedzeniePl::InsertPolishCopula() {
  for (int start = 0; start < WordCount();) {
    int first, last;
    ClauseBounds(start, first, last);
    start = last + 1;
    // 1. A clause with a verb: "dovol'no" as a predicative adjective.
    if (FindVerbInClause(first) >= 0) {
      for (int k = first; k <= last; ++k)
        if (WordIs(k, "dovol'no", false, false) && GroupKindIs(k, 17)) Word(k)->IncludeFeature(kDovolno);
      continue;
    }
    // 2. A verbless clause: a nominative subject and its predicate.
    for (int i = first; i <= last; ++i) {
      if (!InBareNounGroup(i) || !WordClassIn(i, ClassBit(word_class::Noun) | ClassBit(word_class::Pronoun)) ||
          !FirstCaseIsNominative(GroupOf(i)->CaseNumberCodes))
        continue;
      int g = GroupEnd(i, true);
      // A one-word noun that can only be genitive is taken as an attribute of the subject and
      // stepped over. One with codes "24" is not, since the comparison is with the whole string.
      if (IsOneWordGroup(g) && WordClassIs(g, word_class::Noun) && GroupOf(g)->CaseNumberCodes == "2") ++g;
      const int f = SkipClasses(g, ClassBit(word_class::Adverb), false);
      // The walk may run past the clause, and a group of the next clause must not become this
      // subject's predicate.
      if (f > last || !InBareNounGroup(f)) continue;
      TCustomWypGrupa& predicate = *GroupOf(f);
      const int noun = LastNounOfGroup(f);
      const bool nominalPredicate = noun >= 0 && FirstCaseIsNominative(predicate.CaseNumberCodes);
      // Third-person pronouns with a noun predicate take "to" instead of a form of "być", so this
      // test must precede the others.
      if (WordIsOneOf(i, "<on><ona><ono><oni>", false, false) && nominalPredicate) {
        predicate.LeadingWords.emplace_back("to");
      } else if (WordCodeIn(f, kShortForms) && GendersAgree(GroupOf(i)->Gender, Word(f)->Gender)) {
        predicate.LeadingWords.push_back(PolishBeForm(i));
        if (WordIs(i, "my", false, false)) GroupOf(i)->TargetGender = 0;
      } else if (WordIsOneOf(i, "<â><ty><my><vy><vy0>"_w, false, false) && nominalPredicate) {
        const std::string& codes = predicate.CaseNumberCodes;
        // The predicate must be able to agree in number: "â" and "ty" need the singular '1', "my"
        // the plural 'A'. "vy" may address one person or several, so it accepts either.
        const bool fits = WordIsOneOf(i, "<vy><vy0>", false, false) ||
                          (WordIsOneOf(i, "<â><ty>"_w, false, false) && codes.find('1') != std::string::npos) ||
                          (WordIs(i, "my", false, false) && codes.find('A') != std::string::npos);
        if (fits) {
          predicate.LeadingWords.push_back(PolishBeForm(i));
          // After "być" a Polish noun predicate stands in the instrumental.
          predicate.TargetCase = 5;
        }
      }
    }
  }
}

void TWypowiedzeniePl::RenderNadoAsMusiec() {
  if (SourceLanguage != kLangRussian) return;
  static const std::string kModals = AngleListOf({pl_variant::kNado1, "neobhodimo"});
  for (int i = 0; i < WordCount(); ++i) {
    if (!WordIsOneOf(i, kModals, false, false)) continue;
    int first, last;
    ClauseBounds(i, first, last);
    // "bylo", "budet" or a verb found in the clause rules out the plain present, the one tense set
    // below.
    if (FindWordInRange(first, last, "<bylo><budet>", false, false) >= 0 || FindVerbInClause(i) >= 0) continue;
    // 1. The infinitive one to three words after it.
    int a = -1;
    for (int k = i + 1; k <= last && a < 0; ++k)
      if (WordCodeIs(k, 1)) a = k;
    // Only the first infinitive after the modal is tried: with the modal at 2, one at 5 is
    // accepted and one at 6 ends the attempt.
    if (a < 0 || a - i > 3) continue;
    // 2. The experiencer: a dative group whose walk on (over "nie" words,
    // adverbs and prepositional groups with their prepositions) reaches the modal.
    const auto walkOn = [this](int k) {
      // Each round steps over one preposition, so that the next skip can pass the group behind it;
      // the walk ends at the first word that is neither.
      for (;;) {
        k = SkipNieAdverbsAndPrepositionalGroups(k, false);
        if (!IsPrepositionWithGroup(k)) return k;
        ++k;
      }
    };
    int b = -1;
    // The search runs up to the infinitive, so the dative may also follow the modal. In "mne nado"
    // the walk from "mne" reaches the modal at once; a word it cannot skip stops it short and
    // rejects the group.
    for (int k = first; k <= a && b < 0; ++k)
      if (IsNounGroupStart(k) && GroupCaseIn(k, "3C", false) && walkOn(GroupEnd(k, true)) >= i) b = k;
    if (b < 0) continue;
    // 3. It is the subject.
    TCustomWypGrupa& experiencer = *GroupOf(b);
    const bool singularDative = experiencer.CaseNumberCodes.find('3') != std::string::npos;
    experiencer.SetKind(9);
    // Readings other than the dative are dropped, for instance "36" becomes "3", while the output
    // case is set to nominative.
    experiencer.CaseNumberCodes = CommonChars(experiencer.CaseNumberCodes, "3C");
    experiencer.TargetCase = 1;
    // 4. Its person.
    int person = 3;
    if (WordIs(b, "mne", false, false)) {
      person = 1;
    } else if (WordIs(b, "tebe", false, false)) {
      person = 2;
    } else if (WordIs(b, "nam", false, false)) {
      person = 4;
    } else if (WordIs(b, "vam", false, false)) {
      person = RussianVyPerson();
    } else if (WordIs(b, "nih", false, false)) {
      person = 6;
    } else if (!singularDative) {
      // A group with only the plural code 'C' gives person 6; with "3C" the singular reading wins
      // and person stays 3.
      person = 6;
      experiencer.Number = 2;
    }
    // 5. "musieć" in that person.
    if (!IsInGroup(i)) GetWords()->AddGroup(i, group_class::Verb);
    Word(i)->ForceEquivalents("musieć *8"_w, false);
    GroupOf(i)->TargetPersonNumberCode = person;
    GroupOf(i)->TargetVerbCode = 1;
  }
}

}  // namespace vrk
