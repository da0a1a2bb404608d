// The passes of the Polish utterance: constructions without a nominative
// subject ("można"/"trzeba" with an object and an infinitive, "nie ma"/"nie
// było" of existence, Russian "net", impersonal verb forms with "się"), the
// three senses of "przez", and the target prepositions and cases that the
// dictionary's government data give noun groups.
#include <string>
#include <string_view>

#include "engine/dictionaries/dictionary_entry.h"
#include "engine/foundations/case_mapping.h"
#include "engine/foundations/engine_text.h"
#include "engine/foundations/language_table.h"
#include "engine/foundations/string_toolkit.h"
#include "engine/foundations/text_scanning.h"
#include "engine/polish/polish_utterance.h"
#include "engine/polish/polish_variant_headwords.h"
#include "engine/polish/polish_word_lists.h"

namespace vrk {
namespace {

using namespace pl_variant;

constexpr int kClauseStart = 49;
constexpr int kNegated = 70;          // the verb carries the negation
constexpr int kImpersonal = 77;       // an impersonal reading of the verb
constexpr int kPassiveInfinitive = 199;
constexpr int kEnglishPassive = 200;  // a passive participle marked for an English target
constexpr int kTemporal = 219;        // a preposition before a time word

// The impersonal words after which each infinitive governs the groups up to
// the next one.
const std::string& ImpersonalWords() {
  static const std::string list =
      AngleListOf({kWolno11, kWolno12, kWolno21, kWolno22, "można"_w, "trzeba", "widać"_w, "słychać"_w, kNalezy1,
                   kNalezalo1, "można było"_w, "trzeba było"_w, "widać było"_w, "słychać było"_w});
  return list;
}

// The oblique pronouns whose absence "nie ma" states ("nie ma mnie": I am not).
const std::string& AbsentPronouns() {
  static const std::string list = AngleListOf({"mnie", "ciebie", "jej", "nas", "was", kIch2});
  return list;
}

// What the clause of the word being visited holds, read once per clause.
// The pass changes no kind these facts count but that of an object that
// becomes the subject of a passive (Passive keeps the count).
struct ClauseFacts {
  int First = -1, Last = -1;
  bool Subject = false;           // a group of a subject kind (6, 9, 10, 31)
  bool SubjectCandidate = false;  // also 15, 34, 35
  bool Subject35 = false;         // a subject kind or 35
  int ObjectWords = 0;            // words in groups of kind 11
  bool Verb = false;

  void Follow(const TWypowiedzeniePl& u, int i) {
    if (First >= 0 && i >= First && i <= Last) return;
    u.ClauseBounds(i, First, Last);
    Subject = SubjectCandidate = Subject35 = false;
    ObjectWords = 0;
    for (int k = First; k <= Last; ++k) {
      Subject = Subject || u.IsSubjectCandidate(k, true, false, false, false, false);
      Subject35 = Subject35 || u.IsSubjectCandidate(k, true, false, true, false, false);
      SubjectCandidate = SubjectCandidate || u.IsSubjectCandidate(k, true, true, true, false, false);
      ObjectWords += u.GroupKindIs(k, 11) ? 1 : 0;
    }
    Verb = u.FindVerbInClause(i) >= 0;
  }
  // Word c's group of kind 11 or 39 becomes the subject of a passive (33).
  void Passive(TWypowiedzeniePl& u, int c) {
    if (u.GroupKindIs(c, 11)) ObjectWords -= u.GroupEnd(c, false) - u.GroupStart(c, false) + 1;
    u.GroupOf(c)->SetKind(33);
  }
};

// The government a word gives a noun group for a source preposition (empty
// for none) and the group's case letters: the target preposition ("0" for
// an item whose target side is "0": no preposition at all) and the target
// case (-1 when none); false when the word gives none. The items are those
// of the first usable sense, as GovernmentOfFirstSenseEx reads them.
bool ReadGovernment(TCustomWypSlowo& word, const std::string& preposition, std::string_view letters,
                    std::string& text, int& caseNumber) {
  text.clear();
  caseNumber = -1;
  std::string neutral(letters);
  for (char& c : neutral)
    if (c >= 'A' && c <= 'F') c = static_cast<char>('1' + (c - 'A'));
  for (int m = 0; m < word.Meanings.Count(); ++m) {
    if (!word.IsUsableMeaning(m) || !word.FilterByProfiles(m, word.PickSenseRecord(m, true, 0, true), false, false) ||
        word.SelectedEquivalents.empty())
      continue;
    for (const auto& item : word.SelectedEquivalents[0]->Government.Items) {
      if (item->SourcePreposition != preposition) continue;
      const bool letterMatches =
          !item->SourceCaseText.empty() && neutral.find(item->SourceCaseText[0]) != std::string::npos;
      if (!letterMatches && preposition.empty()) continue;
      if (item->TargetPreposition.empty() && item->TargetCaseText == "0") {
        text = "0";
        return true;
      }
      if (item->TargetPreposition.empty() && item->TargetCase() <= 0) continue;
      text = item->TargetPreposition;
      caseNumber = item->TargetCase();
      return true;
    }
  }
  return false;
}

}  // namespace

// --- Impersonal constructions and existence ---

void TWypowiedzeniePl::ResolveImpersonals() {
  const bool english = TargetLanguage == kLangEnglish, german = TargetLanguage == kLangGerman;
  const bool french = TargetLanguage == kLangFrench;
  if (!english && !german && !french) return;
  const std::string nie12 = AngleListOf({kNie1, kNie2});
  ClauseFacts clause;
  for (int i = 0; i < WordCount(); ++i) {
    const int n = i + 1;
    clause.Follow(*this, i);

    // 1. "można"/"trzeba" after an object and before an infinitive: a passive.
    if (WordIsOneOf(i, "<można><trzeba>"_w, false, false)) {
      int c = i - 1;
      while (WordIsOneOf(c, NieWordList(), false, false)) --c;
      if (GroupKindIn(c, Kinds({11, 39})) && WordCodeIs(n, 1)) {
        clause.Passive(*this, c);
        RelookUpWord(i, WordIs(i, "można"_w, false, false) ? kMozna1 : kTrzeba1, 0, "");
        Word(n)->IncludeFeature(kPassiveInfinitive);
      }
      continue;
    }

    // 2. "nie ma", "nie było", "nie byłoby" of a clause without a subject: there is no.
    if (WordIsOneOf(i, nie12, false, false) && WordIsOneOf(n, "<ma><byłoby><było>"_w, false, false) &&
        !clause.SubjectCandidate) {
      RepointMeanings(n, kMa2);
      int f = -1, verb = n;
      for (int k = clause.First; k <= clause.Last && f < 0; ++k)
        if (InNounGroup(k) && (GroupCaseIn(k, "2B", false) || WordIsOneOf(k, "<go><tego>", false, false))) f = k;
      if (f >= 0) {
        GroupOf(f)->SetKind(36);
        GroupOf(f)->IncludeFlag(5);
        const bool plural = GroupCaseIn(f, "B", false);
        if (f < n) {
          if (english) Word(n)->AddSuffix("there");
          if (german) Word(n)->AddSuffix("es");
        } else if (german) {
          Word(n)->PrefixWords.insert(0, "es ");
        } else if (english && IsOneWordNounGroup(f) && WordIsOneOf(f, AbsentPronouns(), false, false)) {
          // "Nie ma mnie": I am not; the pronoun goes before the negation as the subject.
          RepointMeanings(n, kMa3);
          const int person = WordIs(f, kIch2, false, false) ? 6 : PronounPerson(f, false);
          if (InVerbGroup(n)) GroupOf(n)->TargetPersonNumberCode = person;
          const bool clauseStart = WordHasFeature(i, kClauseStart);
          GetWords()->MoveGroup(f, i);
          f = i;
          verb = n + 1;
          if (clauseStart) {
            Word(f + 1)->ExcludeFeature(kClauseStart);
            Word(f)->IncludeFeature(kClauseStart);
          }
          GroupOf(f)->TargetCase = 1;
        } else if (english) {
          Word(n)->PrefixWords.insert(0, "there ");
        }
        if (InVerbGroup(verb)) GroupOf(verb)->PersonNumberCode = plural ? 6 : 3;
        if (f > verb && english && WordIs(verb - 1, kNie1, false, false)) {
          // There is no ...: the negation moves onto the noun.
          for (int k = GroupEnd(f, false); k >= GroupStart(f, false); --k) {
            if (!WordClassIs(k, word_class::Noun)) continue;
            const std::string equivalent = Word(k)->FirstEquivalent(true);
            if (!equivalent.empty() && equivalent.substr(0, 1) != UpperCase1250(equivalent.substr(0, 1))) {
              GroupOf(f)->ExcludeFlag(3);
              Word(verb)->ExcludeFeature(kNegated);
              Word(f)->PrefixWords.insert(0, "no ");
            }
            break;
          }
        }
      }
      if (french) {
        // The French rendering of existence, without the negation word.
        if (InVerbGroup(verb)) GroupOf(verb)->IncludeFlag(2);
        Word(verb - 1)->OutputFlag = 0;
        RepointMeanings(verb, kMa21);
      }
      i = verb;  // the walk goes on after the verb
      continue;
    }
    if (WordIsOneOf(i, nie12, false, false) && WordIs(n, "zostało"_w, false, false)) continue;

    // 3a. Russian "net" of a verbless clause with a genitive group: there is no.
    if (SourceLanguage == kLangRussian && WordIs(i, "net", true, false) && !WordIs(i - 1, ",", false, false) &&
        !clause.Verb) {
      const bool after = GroupCaseIn(n, "2B", false), before = GroupCaseIn(i - 1, "2B", false);
      if ((after || before) && !clause.SubjectCandidate) {
        const int genitive = after ? n : i - 1;
        Word(i)->ChangeText(kNet2);
        GroupOf(genitive)->SetKind(36);
      }
      continue;
    }

    // 3b. A third-person form with "się" and no reflexive sense: an impersonal verb.
    if (!WordCodeIs(i, 4) || Word(i)->Meanings.IndexOfReflexiveSense() >= 0) continue;
    const int sie = WordIs(i - 1, "się"_w, false, false) ? i - 1 : WordIs(n, "się"_w, false, false) ? n : -1;
    if (sie < 0) continue;
    TWypSlowoPl& verb = *Word(i);
    int j = -1;
    for (int m = 0; m < verb.Meanings.Count() && j < 0; ++m)
      if (verb.Meanings.GetItem(m).WordClass == word_class::Verb) j = m;
    Word(sie)->SetGrammarCode(0);
    const auto impersonal = [&] {
      verb.IncludeFeature(kImpersonal);
      if (german) {
        verb.ImpliedSubject = std::string(kOno4);
        if (InVerbGroup(i)) GroupOf(i)->VerbCode = 1;
      }
    };
    const FeatureSet reflexive{feature::R, feature::ReflexiveUse};
    if (!verb.HasAllFeatures(reflexive)) {
      verb.AddRuleTrace("[FORMA103NIEPEWNA]");
      impersonal();
    } else if (clause.Subject) {
      if (j >= 0) verb.Meanings.GetItem(j).SenseIndex = verb.PickSenseRecord(j, true, 0, true);
    } else if (clause.ObjectWords > 0 && !clause.Subject35) {
      impersonal();
    } else if (j >= 0) {
      // Both readings stay open: the reflexive one first.
      verb.ExcludeFeatures(reflexive);
      verb.Meanings.GetItem(j).SecondSenseIndex = verb.PickSenseRecord(j, true, 0, true);
      verb.IncludeFeatures(reflexive);
      verb.Meanings.GetItem(j).SenseIndex = verb.PickSenseRecord(j, true, 0, true);
    }
    if (sie == n) ++i;
  }
}

// --- The senses of "przez" ---

void TWypowiedzeniePl::ResolvePrzez() {
  // Whether a word of the clause carries the English passive mark, read once per clause.
  int first = -1, last = -1;
  bool passiveInClause = false;
  for (int i = 0; i < WordCount(); ++i) {
    if (!WordIs(i, "przez", false, false)) continue;
    const int p = SkipNieAndAdverbs(i - 1, true);
    std::string_view sense;
    if (WordHasFeature(i, kTemporal)) {
      sense = kPrzez3;
    } else if (WordCodeIn(p, PassiveParticipleCodes) ||
               (IsValidWord(p) && IsInAngleList(Word(p)->Meanings.FirstSenseCodeOfClass(word_class::Adjective),
                                                "<588><588đ>"_w, false, false))) {
      sense = kPrzez1;
    } else if (!WordHasFeature(NounGroupHead(i + 1), feature::PersonalName) || WordCodeIn(p, FiniteVerbCodes) ||
               WordCodeIs(p, 1)) {
      if (i < first || i > last) {
        ClauseBounds(i, first, last);
        passiveInClause = false;
        for (int k = first; k <= last && !passiveInClause; ++k) passiveInClause = WordHasFeature(k, kEnglishPassive);
      }
      sense = passiveInClause ? kPrzez1 : kPrzez2;
    } else {
      sense = kPrzez1;
    }
    SetWordText(i, sense);
  }
}

// --- Government ---

void TWypowiedzeniePl::ApplyGovernment() {
  const bool caseTarget =
      TargetLanguage == kLangPolish || TargetLanguage == kLangGerman || TargetLanguage == kLangRussian;
  // Whether the governor of the current range has supplied a government.
  bool supplied = false;
  const auto govern = [&](int from, int to, int g) {
    for (int a = from; a <= to; ++a) {
      if (!IsNounGroupStart(a) || GroupHasFlag(a, 22) || GroupHasFlag(a, 18)) continue;
      TCustomWypGrupa& group = *GroupOf(a);
      const int b = a - 1;
      const bool preposition = WordClassIs(b, word_class::Preposition);
      const std::string source = preposition ? DropTrailingDigits(Word(b)->Text) : std::string();
      int c = preposition ? a - 2 : a - 1;
      if (WordIs(c, "się"_w, false, false) && Word(c)->OutputFlag == 0 && IsNounGroupEnd(c - 1)) --c;
      std::string text;
      int caseNumber = -1;
      if (WordClassIs(c, word_class::Noun) || WordCodeIn(c, AdjectiveCodes) || WordCodeIn(c, ParticipleCodes))
        ReadGovernment(*Word(c), source, group.CaseNumberCodes, text, caseNumber);
      if (text.empty() && caseNumber <= 0 && IsValidWord(g) && (!supplied || a >= g) &&
          ReadGovernment(*Word(g), source, group.CaseNumberCodes, text, caseNumber))
        supplied = true;
      if (text == "0") {
        group.IncludeFlag(13);
        if (preposition) Word(b)->SetGrammarCode(0);
      } else if (!text.empty()) {
        if (preposition) {
          Word(b)->ReadyRendering = text;
        } else {
          group.LeadingWords.push_back(text);
          group.IncludeFlag(38);
        }
        if (caseNumber > 0 && group.TargetCase <= 0) group.TargetCase = caseNumber;
      } else if (caseNumber <= 0) {
        if (caseTarget && preposition && HaveCommonChar(Word(b)->FirstEntryRemark(), group.CaseNumberCodes)) {
          const int code = Word(b)->FirstGovernmentCode();
          if (code > 0 && group.TargetCase <= 0) {
            group.TargetCase = code;
            group.IncludeFlag(13);
          }
        }
      } else {
        if (group.TargetCase <= 0) group.TargetCase = caseNumber;
        group.IncludeFlag(13);
        if (preposition) Word(b)->OutputFlag = 0;
      }
    }
  };
  for (int start = 0; start < WordCount();) {
    int first, last;
    ClauseBounds(start, first, last);
    int v = -1;
    for (int k = first; k <= last && v < 0; ++k)
      if (WordCodeIn(k, VerbFormCodes)) v = k;
    if (v >= 0 && WordIsOneOf(v, ImpersonalWords(), false, false)) {
      // Each infinitive after the impersonal word governs the groups up to the next one.
      for (int j = v; j <= last; ++j) {
        if (!WordCodeIs(j, 1)) continue;
        int next = j + 1;
        while (next <= last && !WordCodeIs(next, 1)) ++next;
        supplied = false;
        govern(j + 1, next - 1, j);
        j = next - 1;
      }
    }
    supplied = false;
    if (v >= 0) govern(v, last, v);
    govern(first, v >= 0 ? v - 1 : last, v);
    start = last + 1;
  }
}

}  // namespace vrk
