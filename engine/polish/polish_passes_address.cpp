// The passes of the Polish utterance: polite address, questions and clause checks.
//
// ResolvePoliteAddress reads "pan", "pani" and "państwo" as a polite "you",
// a title before a name or an ordinary noun (a gentleman, a lady, the
// state), each reading a headword of its own, and makes the verb agree.
// MarkQuestions marks the question words that open a clause and the verb of
// a question. AgreeAdjectivalGroupsInClauses runs the agreement of
// adjectival groups once per clause; TraceReflexivesAndSubjects only leaves
// rule traces.
#include <array>
#include <string>
#include <string_view>

#include "engine/dictionaries/dictionary_kinds.h"
#include "engine/foundations/case_mapping.h"
#include "engine/foundations/case_styles.h"
#include "engine/foundations/engine_text.h"
#include "engine/foundations/language_table.h"
#include "engine/foundations/settings_object.h"
#include "engine/polish/polish_utterance.h"
#include "engine/polish/polish_variant_headwords.h"
#include "engine/polish/polish_word_lists.h"

namespace vrk {
namespace {

using namespace pl_variant;

constexpr int kPoliteVerbFeature = 81;
constexpr int kQuestionVerbFeature = 80;
constexpr int kSpanishQuestionFeature = 8;
constexpr int kHeadFlag = 3;  // a head that is not a pronoun
constexpr int kQuestionGroupFlag = 10;
constexpr int kSubjectKind = 6;
constexpr int kSubjectOrObjectKind = 15;
// A first name or surname after a title.
constexpr std::array<int, 3> kNameFeatures{166, 169, 171};

constexpr std::string_view kQuestionWords =
    "<czy><czyżby><co><kto><któż><cóż><jaki><jaki0><jaki0S><który><która><które><który0><który06><który1>"
    "<który2><który3><który4><czyj><ile><ilu><gdzie><dokąd><kiedy><jak><dlaczego><po co><gdzież><od kiedy>"
    "<do kiedy>"_w;
constexpr std::string_view kLeadingWords = "<i><a><ale><,>";

// The readings of "pan" and "pani": in a group, a title, polite, alone.
struct AddressReadings {
  std::string_view InGroup, Title, Polite, Alone;
};
constexpr AddressReadings kPan{kPan1, kPan2, kPan3, kPan4};
constexpr AddressReadings kPani{kPani1, kPani2, kPani3, kPani4};

}  // namespace

void TWypowiedzeniePl::ResolvePoliteAddress() {
  const int count = WordCount();
  const bool politeSetting = Settings().PlPanPaniGrzecznosciowe;
  int clauseLast = -1, verb = -1;
  const auto clauseVerb = [&](int i) {
    if (i > clauseLast) {
      int first;
      ClauseBounds(i, first, clauseLast);
      verb = FindVerbInClause(first);
    }
    return verb;
  };
  // A word the dictionaries do not know that got the default code, written
  // with a capital: a name; so is a capitalised word the proper-name
  // dictionary gives its first meaning.
  const auto unknownName = [this](int k) {
    const TWypSlowoPl& w = *Word(k);
    if (!IsValidWord(k) || !StartsUpperCase(w.Text)) return false;
    return (w.NotInDictionary != 0 && w.Meanings.Count() == 0) ||
           (w.Meanings.Count() > 0 && w.Meanings.GetItem(0).DictionaryKind == kKindProperNames);
  };
  const auto unknownWord = [this](int k) {
    return IsValidWord(k) && Word(k)->NotInDictionary != 0 && Word(k)->Meanings.Count() == 0;
  };
  for (int i = 0; i < count; ++i) {
    if (!InNounGroup(i)) continue;
    TWypSlowoPl& w = *Word(i);
    const int n = i + 1;
    const bool sentenceCapital = w.SourceCapital != 0;
    // The dictionaries also hold "Pan", "Pani" and "Państwo" as headwords of
    // their own: such a word reads as the lower-case one written with a capital.
    if (w.BaseForm == "Pan" && (WordHasFeature(n, 166) || WordHasFeature(n, 169))) {
      RepointMeanings(i, kPan2);
      continue;
    }
    const bool capitalHeadword = w.BaseForm == "Pan" || w.BaseForm == "Pani" || w.BaseForm == "Państwo"_w;
    const std::string base = capitalHeadword ? LowerCase1250(w.BaseForm) : w.BaseForm;
    const bool markedCapital = capitalHeadword || w.InitialCapital != 0 || w.EveryWordCapitalised != 0;
    if (base == "pan" || base == "pani") {
      const AddressReadings& readings = base == "pan" ? kPan : kPani;
      std::string_view reading;
      if (IsOneWordNounGroup(i)) {
        if (unknownName(n))
          reading = readings.Title;
        else if (!politeSetting && !w.Text.starts_with('P') && (sentenceCapital || !markedCapital))
          reading = readings.Alone;
        else
          reading = readings.Polite;
      } else {
        bool name = false;
        for (int f : kNameFeatures) name = name || WordHasFeature(n, f);
        reading = name ? readings.Title : readings.InGroup;
      }
      RepointMeanings(i, reading);
      const bool polite = reading == readings.Polite;
      const bool you = polite || reading == readings.Alone;
      // A "you" heads its group as a pronoun does: no article.
      if (you) GroupOf(i)->ExcludeFlag(kHeadFlag);
      const int v = GroupKindIs(i, kSubjectKind) ? clauseVerb(i) : -1;
      if (v >= 0 && ((TargetLanguage == kLangGerman && polite) || (TargetLanguage == kLangEnglish && you))) {
        GroupOf(v)->TargetPersonNumberCode = TargetLanguage == kLangGerman ? 6 : 2;
        Word(v)->IncludeFeature(kPoliteVerbFeature);
      }
      if (!(polite && markedCapital && TargetLanguage == kLangSpanish)) w.InitialCapital = 0;
      continue;
    }
    if (base != "państwo"_w) continue;
    const bool groupBefore = GroupStart(i, false) < i;
    std::string_view reading;
    if (markedCapital && !sentenceCapital) {
      if (groupBefore)
        reading = kPanstwo1;
      else if (unknownWord(n))
        reading = StartsUpperCase(Word(n)->Text) ? kPanstwo2 : kPanstwo3;
      else
        reading = kPanstwo3;
    } else if (sentenceCapital) {
      const std::string& cases = GroupOf(i)->CaseNumberCodes;
      if (groupBefore && !cases.empty() && cases.front() >= '1' && cases.front() <= '7') {
        reading = kPanstwo00;
      } else if (unknownName(n)) {
        reading = kPanstwo4;
      } else {
        const int v = clauseVerb(i);
        const int pn = v >= 0 ? GroupOf(v)->PersonNumberCode : 0;
        if (v < 0) {
          reading = kPanstwo01;
        } else if (pn == 5 || pn == 6) {
          reading = kPanstwo3;
          GroupOf(i)->PersonNumberCode = 5;
          Word(v)->IncludeFeature(kPoliteVerbFeature);
        } else {
          reading = pn == 3 ? kPanstwo00 : kPanstwo01;
        }
      }
    } else {
      continue;
    }
    RepointMeanings(i, reading);
    // The case letters the form gives, the gender and number of the reading.
    TCustomWypGrupa& group = *GroupOf(i);
    const bool state = reading == kPanstwo00 || reading == kPanstwo01;
    if (reading == kPanstwo1 || reading == kPanstwo3) group.ExcludeFlag(kHeadFlag);
    std::string cases;
    if (w.Text == "państwa"_w)
      cases = state ? "2" : "B";
    else if (w.Text == "państwu"_w)
      cases = state ? "3" : "C";
    else if (w.Text == "państwem"_w)
      cases = state ? "5" : "E";
    else
      cases = state ? "147" : "AD";
    w.CaseCodes() = cases;
    w.Gender = state ? 4 : 0;
    group.CaseNumberCodes = cases;
    group.Gender = w.Gender;
    group.Number = state ? 1 : 2;
    const int v = clauseVerb(i);
    if (v >= 0) AgreeSubjectPerson(v);
  }
}

void TWypowiedzeniePl::AgreeAdjectivalGroupsInClauses() {
  const int count = WordCount();
  for (int first = 0; first < count;) {
    const int last = ClauseEnd(first);
    AgreeAdjectivalGroups(first);
    first = last + 1;
  }
}

void TWypowiedzeniePl::MarkQuestions() {
  const int count = WordCount();
  const bool question = FinalTextContains("?");
  for (int first = 0; first < count;) {
    const int last = ClauseEnd(first);
    int k = first;
    if (WordIsOneOf(k, kLeadingWords, false, false)) ++k;
    if (WordClassIs(k, word_class::Preposition)) ++k;
    if (k < last && LemmaIsOneOf(k, kQuestionWords) && !IsSubjectCandidate(k, true, true, true, true, true)) {
      if (InNounGroup(k)) GroupOf(k)->IncludeFlag(kQuestionGroupFlag);
      int v = FindVerbInClause(first);
      if (v >= 0 && question) {
        if (LemmaIs(k, "czy") && TargetLanguage != kLangFrench) Word(k)->OutputFlag = 0;
        const int end = GroupEnd(v, false);
        if (Word(v)->OutputFlag == 0 && Word(v)->VoiceCode == 1 && Word(end)->VoiceCode >= 2 &&
            Word(end)->VoiceCode <= 4)
          v = end;
        Word(v)->IncludeFeature(kQuestionVerbFeature);
      }
    }
    first = last + 1;
  }
  // Spanish: the opening question mark goes before the first question word.
  if (TargetLanguage != kLangSpanish || !question) return;
  const int last = ClauseEnd(0);
  for (int k = 0; k <= last; ++k) {
    if (WordCodeIn(k, VerbFormCodes) || WordClassIs(k, word_class::Noun)) break;
    if (LemmaIsOneOf(k, kQuestionWords)) {
      Word(k)->IncludeFeature(kSpanishQuestionFeature);
      break;
    }
  }
}

void TWypowiedzeniePl::TraceReflexivesAndSubjects() {
  const int count = WordCount();
  for (int i = 0; i < count; ++i) {
    if (!WordIs(i, "sobie", false, false)) continue;
    int after = i + 1;
    while (WordIsOneOf(after, NieWordList(), false, false)) ++after;
    if (WordCodeIn(i - 1, FiniteVerbCodes) || WordCodeIn(after, FiniteVerbCodes))
      Word(i)->AddRuleTrace("[SOBIE_CZAS]");
  }
  for (int first = 0; first < count;) {
    const int last = ClauseEnd(first);
    const int v = FindVerbInClause(first);
    const int s = FindSubjectInClause(first, false, true, false, false, false);
    if (v >= 0 && s > v && GroupKindIs(s, kSubjectOrObjectKind) && IsTransitive(v))
      Word(s)->AddRuleTrace("[VT+SD]");
    first = last + 1;
  }
}

}  // namespace vrk
