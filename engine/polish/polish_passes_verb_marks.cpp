// The passes of the Polish utterance: verb marks and implied subjects.
//
// MarkVerbTransitivity reads the transitivity of each clause's verb from the
// marks of its dictionary entries. FillVerbGroups gives every verb group the
// person, tense and gender of its verb, the impersonal tenses, and marks the
// first- and second-person subjects the target needs but Polish leaves out.
// InheritRussianPastPerson gives a Russian past form without a person the
// person of the previous clause's verb. ImplyThirdPersonSubjects marks the
// clauses without a subject that need a third-person pronoun, chosen by the
// gender of the nearest earlier subject (of the utterance, else of the
// earlier sentences); InsertImpliedSubjects turns every marker into a
// pronoun word where the target wants it; RecordSentenceSubjects keeps the
// utterance's subjects for the sentences after it.
#include <algorithm>
#include <array>
#include <string>
#include <string_view>

#include "engine/foundations/language_table.h"
#include "engine/foundations/string_toolkit.h"
#include "engine/polish/polish_utterance.h"
#include "engine/polish/polish_variant_headwords.h"
#include "engine/sentence/utterance_list.h"

namespace vrk {
namespace {

using namespace pl_variant;

// Works out who a verb's subject is when the source sentence leaves it out, and puts a pronoun
// there if the target needs one. The steps pass data through the words and groups: FillVerbGroups
// copies person, tense and gender from verb words to their group, and later steps read them from
// the group. A pronoun starts as a marker in a word's ImpliedSubject, set by FillVerbGroups or
// ImplyThirdPersonSubjects. InsertImpliedSubjects consumes the markers and lengthens the word
// list, so word indices taken before it are stale afterwards. Owner->Subjects carries genders from
// one sentence to the next.
constexpr int kTransitiveFeature = 52;
constexpr int kIntransitiveFeature = 53;
constexpr int kSenseCode9Feature = 196;
constexpr int kNoPronounFeature = 197;

constexpr int kConditionalAfterIfFlag = 14;
constexpr int kPersonFromPreviousFlag = 31;

// The first two are compared with a word's TenseCode; all four can end up in a group's VerbCode,
// where FillVerbGroups refines present into past or future, and past into conditional.
constexpr int kImpersonalPresent = 21;
constexpr int kImpersonalPast = 22;
constexpr int kImpersonalFuture = 23;
constexpr int kImpersonalConditional = 24;
constexpr int kConditional = 2;

// Grammar codes 1-99 (verb forms and verbal nouns).
constexpr CharSet kVerbalCodes = CodesOf({{1, 99}});
// Group tense codes whose verb never gets a first- or second-person subject.
constexpr CharSet kNoPersonMarkerTenses = CodeList({5, 52, 54, 55});
// Russian past forms that take a person from the clause before.
constexpr CharSet kRussianPastCodes = CodesOf({{16, 18}, {20, 20}, {38, 41}, {77, 77}});
// Of those, the third-person singular ones.
constexpr CharSet kThirdSingularPastCodes = CodesOf({{16, 18}, {38, 40}, {77, 77}});

// The implied subjects of persons 1, 2, 4 and 5, with the pronoun that,
// written near the verb, makes the marker needless.
struct PersonMarker {
  // Compared with a group's PersonNumberCode. Persons 3 and 6 have no row because their pronoun
  // depends on an earlier subject, which ImplyThirdPersonSubjects looks up.
  int Person;
  std::string_view Marker;
  std::string_view Pronouns;
};
// A row's position is also its index in firstMarked of FillVerbGroups, so both follow this one
// order.
constexpr std::array<PersonMarker, 4> kPersonMarkers{{
    {1, kJa0, "<ja>"},
    {2, kTy0, "<ty><Ty>"},
    {4, kMy0, "<my>"},
    {5, kWy0, "<wy><Wy>"},
}};

// Gives a pointer into kPersonMarkers itself, or null for a person without a row (3, 6, or a
// person not yet known). FillVerbGroups subtracts the start of the array from it to get the row
// index, so it must not point to a copy.
const PersonMarker* MarkerOfPerson(int person) {
  for (const PersonMarker& m : kPersonMarkers)
    if (m.Person == person) return &m;
  return nullptr;
}

}  // namespace

// Clears both features first, so the result depends on the dictionary entries alone. The tests run
// from the most specific mark down and the first hit wins: "VT" gives both features and code 5,
// "TV" both and code 4, "V" intransitive and code 2. A verb with none of these marks counts as
// transitive with code 1.
void TWypowiedzeniePl::SetVerbTransitivity(int v) {
  if (!IsValidWord(v)) return;
  TWypSlowoPl& verb = *Word(v);
  verb.ExcludeFeature(kTransitiveFeature);
  verb.ExcludeFeature(kIntransitiveFeature);
  const TZnaczenia& meanings = verb.Meanings;
  if (meanings.IndexOfHeadwordIn("VT") >= 0) {
    verb.IncludeFeature(kTransitiveFeature);
    verb.IncludeFeature(kIntransitiveFeature);
    verb.TransitivityCode() = 5;
  } else if (meanings.IndexOfHeadwordIn("TV") >= 0) {
    verb.IncludeFeature(kTransitiveFeature);
    verb.IncludeFeature(kIntransitiveFeature);
    verb.TransitivityCode() = 4;
  } else if (meanings.IndexOfHeadwordIn("V") >= 0) {
    verb.IncludeFeature(kIntransitiveFeature);
    verb.TransitivityCode() = 2;
  } else {
    verb.IncludeFeature(kTransitiveFeature);
    verb.TransitivityCode() = 1;
  }
}

// Flags single words first, then takes one verb per clause. The pass table runs it twice, so
// features present before a run have to survive it.
void TWypowiedzeniePl::MarkVerbTransitivity() {
  const int n = WordCount();
  for (int i = 0; i < n; ++i)
    if (WordCodeIn(i, kVerbalCodes) && HasVerbSenseCode9(i)) Word(i)->IncludeFeature(kSenseCode9Feature);
  for (int i = 0; i < n;) {
    int first, last;
    ClauseBounds(i, first, last);
    const int v = FindVerbInClause(first);
    if (v >= 0) {
      // Earlier marks stay; only what the entries say is added.
      TWypSlowoPl& verb = *Word(v);
      const bool transitive = verb.HasFeature(kTransitiveFeature);
      const bool intransitive = verb.HasFeature(kIntransitiveFeature);
      // This clears both features, hence the two copies taken before it. TransitivityCode is not
      // restored: a verb that was already transitive and whose entries say just "V" ends with both
      // features but code 2.
      SetVerbTransitivity(v);
      if (transitive) verb.IncludeFeature(kTransitiveFeature);
      if (intransitive) verb.IncludeFeature(kIntransitiveFeature);
    }
    i = last + 1;
  }
}

// Walks the words once from left to right, renewing the clause bounds whenever it steps past the
// clause's last word. A group's person, tense and gender are filled where still unset, so the
// first word of the group that supplies a value decides it. Later passes read these group fields,
// so this one has to run before them.
void TWypowiedzeniePl::FillVerbGroups() {
  const bool polish = SourceLanguage == kLangPolish;
  const int n = WordCount();
  int clauseFirst = -1, clauseLast = -1;
  int lastIfConditional = -1;  // the last "gdyby"-like word of the current clause
  // The first word carrying each first- or second-person marker (Russian target).
  std::array<int, kPersonMarkers.size()> firstMarked;
  // Word 0 can carry a marker, so -1 stands for "not seen yet".
  firstMarked.fill(-1);
  const auto noteMarker = [&](int k) {
    for (std::size_t m = 0; m < kPersonMarkers.size(); ++m)
      if (firstMarked[m] < 0 && Word(k)->ImpliedSubject == kPersonMarkers[m].Marker) firstMarked[m] = k;
  };
  const TCustomWypGrupa* lastPersonGroup = nullptr;  // the group the last person marker went to

  for (int i = 0; i < n; ++i) {
    if (i > clauseLast) {
      ClauseBounds(i, clauseFirst, clauseLast);
      lastIfConditional = -1;
    }
    TWypSlowoPl& w = *Word(i);
    w.TakeVerbFeatures();
    // Such a word fills no group, but it can still be the "gdyby" of its clause or already carry a
    // marker, so both are noted before moving on.
    if (!InVerbGroup(i) || w.GrammarCode == 0) {
      if (WordIsOneOf(i, "<gdyby><jeśliby><jeżeliby>"_w, false, false)) lastIfConditional = i;
      noteMarker(i);
      continue;
    }
    TCustomWypGrupa& group = *GroupOf(i);
    if (group.PersonNumberCode < 1) group.PersonNumberCode = w.PersonNumberCode;
    if (group.VerbCode < 1) group.VerbCode = w.TenseCode;
    if (group.Gender < 0 && w.Gender >= 0) group.Gender = w.Gender;

    if (polish) {
      // Impersonal tenses: the subject "ono4" where the target needs one.
      const bool impersonalSubject = TargetLanguage == kLangFrench || TargetLanguage == kLangGerman ||
                                     TargetLanguage == kLangItalian || TargetLanguage == kLangSpanish;
      // The group's VerbCode is overwritten here even if an earlier word has set it. A word of
      // tense 21 in a group that begins or ends with "było" turns the group to 22, with "będzie"
      // to 23, otherwise it stays 21.
      if (w.TenseCode == kImpersonalPresent || w.TenseCode == kImpersonalPast) {
        if (w.TenseCode == kImpersonalPresent) {
          // Looks at both ends of the group, since the auxiliary may stand before or after the
          // impersonal word.
          const auto groupEndsWith = [&](std::string_view text) {
            return WordIs(group.Last, text, false, false) || WordIs(group.First, text, false, false);
          };
          group.VerbCode = groupEndsWith("było"_w)     ? kImpersonalPast
                           : groupEndsWith("będzie"_w) ? kImpersonalFuture
                                                       : kImpersonalPresent;
        } else if (WordIs(i + 1, "by", false, false)) {
          // A past impersonal followed by "by" is one conditional, so the particle's own output is
          // switched off.
          group.VerbCode = kImpersonalConditional;
          Word(i + 1)->OutputFlag = 0;
        }
        // The marker is set first and taken back if the first equivalent already brings its own
        // subject. In French "il faut" starts with "il ", so adding "ono4" would double the
        // subject. German has no such exception.
        if (impersonalSubject) {
          w.ImpliedSubject = std::string(kOno4);
          const std::string e = w.FirstEquivalent(false);
          const bool ownSubject =
              (TargetLanguage == kLangFrench && (e.starts_with("il ") || e.starts_with("on "))) ||
              (TargetLanguage == kLangSpanish && (e.starts_with("se ") || e.starts_with("hay "))) ||
              (TargetLanguage == kLangItalian && (e.starts_with("si ") || e == "bisogna"));
          if (ownSubject) w.ImpliedSubject.clear();
        }
      }

      // First and second person, once per group, on a verb form of a person.
      const PersonMarker* person = MarkerOfPerson(group.PersonNumberCode);
      // The word must have a person of its own, so an infinitive in the same group does not take
      // the marker. Comparing group addresses keeps a group of several personal forms from getting
      // two pronouns.
      if (person != nullptr && w.PersonNumberCode > 0 && &group != lastPersonGroup &&
          !HasCode(kNoPersonMarkerTenses, group.VerbCode)) {
        bool pronounNear = false;
        // Looks up to four words to each side but stays inside the clause. For a verb at 6 in a
        // clause from 4 to 12 it tests words 4 to 10, leaving out 6 itself.
        for (int k = std::max(clauseFirst, i - 4); k <= std::min(clauseLast, i + 4) && !pronounNear; ++k)
          pronounNear = k != i && WordIsOneOf(k, person->Pronouns, false, false);
        if (!pronounNear) {
          std::string marker;
          const bool noPronoun = w.HasFeature(kNoPronounFeature);
          // For English and German, kNoPronounFeature drops the pronoun for persons 2, 4 and 5,
          // while person 1 still gets one as kJa1. French and Russian ignore the feature, and the
          // remaining targets get no marker here.
          switch (TargetLanguage) {
            case kLangEnglish:
            case kLangGerman:
              if (person->Person == 1)
                marker = noPronoun ? kJa1 : kJa0;
              else if (!noPronoun)
                marker = person->Marker;
              break;
            case kLangFrench:
            case kLangRussian: marker = person->Marker; break;
            default: break;
          }
          // For Russian a person is marked once: if the same marker was noted before the first
          // word of this group, it is dropped. A mark inside the group itself does not count.
          if (TargetLanguage == kLangRussian) {
            const std::size_t m = static_cast<std::size_t>(person - kPersonMarkers.data());
            if (firstMarked[m] >= 0 && firstMarked[m] < group.First) marker.clear();
          }
          if (!marker.empty()) {
            w.ImpliedSubject = marker;
            // Set only when a marker was really given, so a later personal form of the same group
            // can still receive one if this word did not.
            lastPersonGroup = &group;
          }
        }
      }
    }

    if (group.VerbCode == kConditional && lastIfConditional >= 0 && lastIfConditional < i)
      group.IncludeFlag(kConditionalAfterIfFlag);
    // Noted after the test above, so the word counts as "before" only for the words that follow
    // it.
    if (WordIsOneOf(i, "<gdyby><jeśliby><jeżeliby>"_w, false, false)) lastIfConditional = i;
    noteMarker(i);
  }
}

// Relies on FillVerbGroups having copied the persons known so far, and leaves groups that have one
// alone. A form of code 16 after a clause whose verb is also 16 with person 1 becomes person 1;
// without such a verb it falls back to 3, and codes 20 and 41 fall back to 6.
void TWypowiedzeniePl::InheritRussianPastPerson() {
  if (SourceLanguage != kLangRussian) return;
  const int n = WordCount();
  int clauseFirst = -1, clauseLast = -1;
  int previousVerb = -1, currentVerb = -1;  // the verbs of the clause before and of this one
  for (int i = 0; i < n; ++i) {
    if (i > clauseLast) {
      ClauseBounds(i, clauseFirst, clauseLast);
      // The old verb is handed on before it is overwritten. A clause without a verb leaves no
      // valid index, so the clause after it inherits nothing.
      if (clauseFirst > 0) previousVerb = currentVerb;
      currentVerb = FindVerbInClause(i);
    }
    if (!InVerbGroup(i) || Word(i)->GrammarCode == 0 || !WordCodeIn(i, kRussianPastCodes)) continue;
    TCustomWypGrupa& group = *GroupOf(i);
    if (group.PersonNumberCode > 0) continue;
    TWypSlowoPl& w = *Word(i);
    // With "i" opening the clause directly before the verb, the person is shared even if a subject
    // is found. The "i" then loses its clause start, because it joins two verbs of one subject.
    const bool afterI = i > 0 && IsClauseStart(i - 1, 0) && WordIs(i - 1, "i", false, false);
    if ((afterI || !HasSubjectInClause(i, true, true, true, true, true)) && IsValidWord(previousVerb)) {
      const TWypSlowoPl& before = *Word(previousVerb);
      // The forms must match exactly: a 17 after a 16 changes gender, so it is not taken as the
      // same speaker.
      if (before.GrammarCode == w.GrammarCode && HasCode(CodeList({1, 2, 4, 5}), before.PersonNumberCode)) {
        // Stored on the word as well as on the group, because the next clause reads the word; a
        // chain of past forms can thus hand the person along.
        w.PersonNumberCode = before.PersonNumberCode;
        group.PersonNumberCode = before.PersonNumberCode;
        group.IncludeFlag(kPersonFromPreviousFlag);
        if (afterI) Word(i - 1)->ExcludeFeature(feature::ClauseStart);
      }
    }
    if (group.PersonNumberCode <= 0) group.PersonNumberCode = WordCodeIn(i, kThirdSingularPastCodes) ? 3 : 6;
  }
}

namespace {

constexpr int kNoPersonGroupFlag = 2;
constexpr int kNoSubjectFeature = 77;
constexpr int kSubordinateFeature = 120;
constexpr int kInsertedBeforeFeature = 89;
constexpr int kInsertedSubjectFeature = 88;
// RecordSentenceSubjects accepts this kind too, so an inserted pronoun can serve as the earlier
// subject for the next sentence.
constexpr int kImpliedSubjectKind = 6;

// Clause openers after which a clause names its own subject.
constexpr std::string_view kOwnSubjectOpeners =
    "<że><jak><jak3><kiedy><zanim><nim><aby><żeby><by><który><który0><który1><który14><która><które>"
    "<który2><który3><który4><który5><jeśli><jeżeli><gdzie>"_w;
// Relative words whose clause the next one continues.
constexpr std::string_view kRelativeWords =
    "<który0><który1><który14><który2><który3><który4><który5><który><która><które><jaki><co><kto>"_w;

// The genders of the masculine, feminine and neuter past forms.
int PastGender(int code) {
  // Codes 20 and 41 are past forms as well but tell no single gender; they give -1, and the caller
  // then compares no genders.
  if (code == 16 || code == 38) return 0;
  if (code == 17 || code == 39 || code == 77) return 3;
  if (code == 18 || code == 40) return 4;
  return -1;
}

// A gender set of genders 0..4 as bits.
constexpr unsigned GenderBits(std::initializer_list<int> genders) {
  // {0, 1, 2} gives 7, {3} gives 8 and all five genders give 31.
  unsigned bits = 0;
  for (int g : genders) bits |= 1U << g;
  return bits;
}

// A feminine subject such as "miłość" leads to kOna2 or kOna31 where other feminine nouns lead to
// kOna0 or kOna30.
bool EndsWithSc(std::string_view text) { return text.ends_with("ść"_w); }

}  // namespace

// Works clause by clause in three steps: does the clause need a marker at all, does its verb allow
// one, and which pronoun fits. It runs after FillVerbGroups, whose persons and markers it reads,
// and before InsertImpliedSubjects. Polish and Russian both manage without the pronoun, so pairs
// of these two are skipped, as is a Spanish target.
void TWypowiedzeniePl::ImplyThirdPersonSubjects() {
  const auto slavic = [](int language) { return language == kLangPolish || language == kLangRussian; };
  if ((slavic(SourceLanguage) && slavic(TargetLanguage)) || TargetLanguage == kLangSpanish) return;
  const int n = WordCount();

  // The earlier subjects of the utterance, folded in word by word up to two
  // words before the clause at hand: per gender the last word giving it.
  struct Earlier {
    // A higher index means a nearer subject; -1 loses every comparison in findEarlier.
    int Word = -1;
    bool Sc = false;
  };
  std::array<Earlier, 5> earlier{};
  // Never moves back, so each word is read at most once. It trails behind the clause at hand, so
  // markers set by this pass on earlier verbs are found as subjects too.
  int folded = 0;
  const auto foldUpTo = [&](int to) {
    for (; folded <= to && folded < n; ++folded) {
      const int k = folded;
      int gender = -1;
      bool sc = false;
      if (IsSubjectCandidate(k, true, true, true, true, true)) {
        const TCustomWypGrupa& g = *GroupOf(k);
        // A plural subject cannot be what a singular pronoun refers to.
        if (g.Number >= 2) continue;
        gender = g.Gender;
        if (gender == 3) {
          const int noun = LastNounOfGroup(k);
          sc = noun >= 0 && EndsWithSc(Word(noun)->Text);
        }
      } else if (!Word(k)->ImpliedSubject.empty()) {
        const std::string& marker = Word(k)->ImpliedSubject;
        if (ImpliedSubjectNumber(marker) != 1) continue;
        gender = ImpliedSubjectGender(marker, k);
      }
      if (gender >= 0 && gender <= 4) earlier[static_cast<std::size_t>(gender)] = {k, sc};
    }
  };
  // The gender (and the ść flag) of the nearest earlier subject of a wanted
  // gender: in the utterance, else in the subjects of earlier sentences.
  const auto findEarlier = [&](unsigned wanted, bool& sc) {
    int best = -1, gender = -1;
    for (int g = 0; g <= 4; ++g)
      if ((wanted & (1U << g)) && earlier[static_cast<std::size_t>(g)].Word > best) {
        best = earlier[static_cast<std::size_t>(g)].Word;
        gender = g;
      }
    if (gender >= 0) {
      sc = earlier[static_cast<std::size_t>(gender)].Sc;
      return gender;
    }
    if (Owner != nullptr) {
      TPodmiotyZdan& subjects = Owner->Subjects;
      // Runs from the newest sentence subject to the oldest, so the nearest one of a wanted gender
      // wins.
      for (int k = subjects.Count() - 1; k >= 0; --k) {
        const TPodmiotZdania& s = *subjects.GetItem(k);
        if (s.Gender >= 0 && s.Gender <= 4 && (wanted & (1U << s.Gender)) && s.Number < 2) {
          sc = s.Mark != 0;
          return s.Gender;
        }
      }
    }
    sc = false;
    return -1;
  };

  int previousFirst = -1, previousLast = -1;
  for (int first = 0; first < n;) {
    int clauseFirst, last;
    ClauseBounds(first, clauseFirst, last);
    const bool hasSubject = HasSubjectInClause(first, true, true, true, true, true);
    bool needsMarker = true;
    for (int k = first; k <= last; ++k) {
      if (Word(k)->ImpliedSubject.empty()) continue;
      // A clause with its own subject needs no implied one, so the marker goes. Either way the
      // clause gets no third-person marker, and the search ends at the first marker met.
      if (hasSubject) Word(k)->ImpliedSubject.clear();
      needsMarker = false;
      break;
    }
    const int v = FindVerbInClause(first);
    // The first clause always stays a candidate, and so does one begun by an opener from the list.
    // Any other clause is taken to continue the previous one's subject unless the verb shows a
    // change.
    if (needsMarker && first > 0) {
      if (!LemmaIsOneOf(SkipCommas(first, false), kOwnSubjectOpeners)) {
        bool afterRelative = false;
        for (int k = previousFirst; k <= previousLast && !afterRelative; ++k)
          afterRelative = LemmaIsOneOf(k, kRelativeWords);
        const int pv = FindVerbInClause(previousFirst);
        needsMarker = false;
        if (!afterRelative && v >= 0 && pv >= 0 && !GroupHasFlag(v, kNoPersonGroupFlag) &&
            !GroupHasFlag(pv, kNoPersonGroupFlag)) {
          const int pn = GroupOf(v)->PersonNumberCode, previousPn = GroupOf(pv)->PersonNumberCode;
          const int gender = PastGender(Word(v)->GrammarCode), previousGender = PastGender(Word(pv)->GrammarCode);
          // Person 1 followed by 3 is a change, and so is code 16 followed by 17, where the gender
          // goes from 0 to 3. Two forms of code 16 in person 3 share their subject and get no
          // second pronoun.
          needsMarker = (pn == 3 && previousPn != 3) || (pn == 6 && previousPn != 6) ||
                        (gender >= 0 && previousGender >= 0 && gender != previousGender);
        }
      }
    }
    if (needsMarker && !hasSubject && v >= 0 && !ClauseHasPlaceNameGroup(first) && InVerbGroup(v) &&
        !GroupHasFlag(v, kNoPersonGroupFlag) && !WordHasFeature(v, kNoSubjectFeature)) {
      // The word just before the clause is left out: for a clause starting at 5 the words up to 3
      // are folded in. For the first clause nothing is folded, so only earlier sentences can
      // supply a gender.
      foldUpTo(first - 2);
      const int pn = GroupOf(v)->PersonNumberCode;
      const int code = Word(v)->GrammarCode;
      std::string_view marker;
      bool sc = false;
      if (pn == 6) {
        marker = kOni0;
      } else if (pn == 3) {
        if (code == 18 || code == 40) {
          marker = kOno0;
        } else if (code == 16 || code == 38) {
          // The verb shows a masculine subject but not which kind. A nearest subject of gender 1
          // or 2 gives kOn2; gender 0, or none found, gives kOn0.
          const int g = findEarlier(GenderBits({0, 1, 2}), sc);
          marker = g == 1 || g == 2 ? kOn2 : kOn0;
        } else if (code == 17 || code == 39 || code == 77) {
          const int g = findEarlier(GenderBits({3}), sc);
          marker = g == 3 && sc ? kOna2 : kOna0;
        } else if (code == 4 || code == 28) {
          // These forms show no gender, so the nearest earlier subject of any gender decides. With
          // none known the neuter kOno32 is used, or kOno3 for "wystarczy" and "wystarcza".
          switch (findEarlier(GenderBits({0, 1, 2, 3, 4}), sc)) {
            case 0: marker = kOn30; break;
            case 1:
            case 2: marker = kOn31; break;
            case 3: marker = sc ? kOna31 : kOna30; break;
            case 4: marker = kOno3; break;
            default: marker = WordIsOneOf(v, "<wystarczy><wystarcza>", false, false) ? kOno3 : kOno32; break;
          }
        }
      }
      if (!marker.empty()) Word(v)->ImpliedSubject = std::string(marker);
    }
    previousFirst = first;
    previousLast = last;
    first = last + 1;
  }
}

// Finds the index at which the pronoun is to be inserted, starting from the front of the verb's
// group and not moving left past the start of the clause. The result is normally at or before the
// verb; German can also place it behind the verb group.
int TWypowiedzeniePl::ImpliedSubjectPosition(int v) {
  int b = GroupStart(v, false);
  const int clauseFirst = ClauseStart(b);
  const auto nieBefore = [&] { return b > clauseFirst && WordIsOneOf(b - 1, "<nie1><nie2>", false, false); };
  switch (TargetLanguage) {
    case kLangEnglish: {
      if (nieBefore()) --b;
      static constexpr std::string_view kObjectWords =
          "<mi><mnie><mię><ciebie><Ciebie><ci><Ci><tobie><Tobie><cię><go><mu><jemu><ją><je><je1><nas><nam><was><wam>"
          "<Was><Wam><im><nikogo><niczego><nic><bardzo2>"_w;
      // Steps left over object pronouns and words like "never", which English puts after the
      // subject. In a clause "nigdy go nie" plus a verb at 3, b goes 3, 2, 1, 0 if "nigdy"
      // translates as "never".
      while (b > clauseFirst) {
        const int k = b - 1;
        // Stopping here keeps the pronoun from splitting a longer group or a prepositional phrase.
        if ((IsInGroup(k) && !IsOneWordGroup(k)) || InPrepositionalGroup(k)) break;
        if (!WordIsOneOf(k, kObjectWords, false, false) &&
            !IsInAngleList(Word(k)->FirstEquivalent(false), "<never><always><ever><already><all>", false, false))
          break;
        b = k;
      }
      return b;
    }
    case kLangFrench:
    case kLangRussian:
      // Negation, reflexives and words of pronoun role 4 stay next to the verb, so the subject
      // goes in front of them.
      while (b > clauseFirst &&
             (WordIsOneOf(b - 1, "<nie><nie1><nie2>", false, false) || Word(b - 1)->PronounRole == 4 ||
              WordIsOneOf(b - 1, "<się1><sobie1>"_w, false, false)))
        --b;
      return b;
    case kLangGerman: {
      if (nieBefore()) --b;
      // In a subordinate clause the subject follows the marked word directly: marked at 5,
      // inserted at 6.
      for (int k = clauseFirst; k <= b; ++k)
        if (WordHasFeature(k, kSubordinateFeature)) return k + 1;
      const auto isConnective = [&](int k) {
        return WordIsOneOf(k, "<i><a><oraz><ale><,>", false, false) ||
               IsInAngleList(Word(k)->FirstEquivalent(false), "<denn><und><oder><sowie><aber>", false, false);
      };
      const bool leading = b == clauseFirst || (b == clauseFirst + 1 && isConnective(clauseFirst)) ||
                           (b == clauseFirst + 2 && WordIs(clauseFirst, ",", false, false) &&
                            isConnective(clauseFirst + 1));
      // German keeps the finite verb second. If something other than a connective opens the
      // clause, as in "jutro przyjdzie", the subject goes behind the verb group; a question
      // inverts in the same way.
      if (!leading || FinalTextContains("?")) return GroupEnd(v, false) + 1;
      return b;
    }
    default: return b;
  }
}

// Inserts the pronoun, gives it a group and sets that group's kind, case and number. The clause
// start is tested and the verb is flagged before the insertion, because a pronoun placed at or
// before v moves the verb to v + 1.
void TWypowiedzeniePl::InsertImpliedSubject(int v, const std::string& marker) {
  const int at = ImpliedSubjectPosition(v);
  // Only a pronoun before the verb can take over its clause's start; one
  // after the verb group may stand before the next clause.
  const bool atClauseStart = at <= v && (at == 0 || WordHasFeature(at, feature::ClauseStart));
  Word(v)->IncludeFeature(kInsertedBeforeFeature);
  TCustomWypSlowa& words = *GetWords();
  if (!words.InsertWord(at, marker, false, false)) return;
  TWypSlowoPl& pronoun = *Word(at);
  pronoun.IncludeFeature(kInsertedSubjectFeature);
  // The lines below write through the pronoun's group, so it must have one.
  if (!IsInGroup(at)) words.AddGroup(at, group_class::Noun);
  TCustomWypGrupa& group = *GroupOf(at);
  group.SetKind(kImpliedSubjectKind);
  MarkGroupHead(at, false);
  if (atClauseStart && at + 1 < WordCount()) {
    // The start mark moves from the old first word to the pronoun; otherwise the pronoun would
    // count as the end of the clause before.
    Word(at + 1)->ExcludeFeature(feature::ClauseStart);
    pronoun.IncludeFeature(feature::ClauseStart);
  }
  const bool plural = marker == kMy0 || marker == kWy0 || marker == kOni0;
  group.CaseNumberCodes = marker == kJa1 ? "2" : plural ? "A" : "1";
  if (plural) group.Number = 2;
  if (TargetLanguage == kLangItalian && pronoun.FirstEquivalent(false).empty()) pronoun.OutputFlag = 0;
  if (SourceLanguage != kLangPolish) return;
  // After "niech" English uses "let" with the object form, as in "let him go". Markers not in the
  // table keep their ordinary translation.
  if (TargetLanguage == kLangEnglish && WordIsOneOf(at - 1, "<niech><niechaj>", true, false)) {
    struct Rendering {
      std::string_view Marker, Text;
    };
    static constexpr Rendering kAfterNiech[] = {{kJa0, "me"}, {kOn0, "him"}, {kOn30, "him"}, {kOna0, "her"},
                                                {kOna30, "her"}, {kMy0, "us"}, {kOni0, "them"}};
    for (const Rendering& r : kAfterNiech)
      if (marker == r.Marker) pronoun.ReadyRendering = std::string(r.Text);
  }
  // The verb is looked up again from the pronoun, since v may now point at another word.
  const int gender = ImpliedSubjectGender(marker, FindVerbInClause(at));
  if (gender >= 0) group.Gender = gender;
  if (LemmaInCategory(at, "sb$"))
    pronoun.IncludeFeature(feature::Person);
  else if (LemmaInCategory(at, "sth$"))
    pronoun.IncludeFeature(feature::Thing);
}

// The word count is read anew on each turn because the list grows. With a verb at 3 and the
// pronoun inserted before it, the verb moves to 4 and the walk resumes at 5. A marker on a word
// outside a verb group is dropped.
void TWypowiedzeniePl::InsertImpliedSubjects() {
  for (int i = 0; i < WordCount();) {
    TWypSlowoPl& w = *Word(i);
    if (w.ImpliedSubject.empty()) {
      ++i;
      continue;
    }
    // The marker is taken out before the insertion, so the shifted verb cannot be handled a second
    // time; the explicit clear is needed because a moved-from string has no defined content.
    const std::string marker = std::move(w.ImpliedSubject);
    w.ImpliedSubject.clear();
    if (!InVerbGroup(i)) {
      ++i;
      continue;
    }
    InsertImpliedSubject(i, marker);
    i += 2;
  }
}

// Leaves gender, number and the ść mark for findEarlier, which skips plurals and genders outside 0
// to 4, so a group of unknown gender may be stored as it is.
void TWypowiedzeniePl::RecordSentenceSubjects() {
  if (Owner == nullptr) return;
  TCustomWypSlowa& words = *GetWords();
  for (int g = 0; g < words.GroupCount(); ++g) {
    const TCustomWypGrupa& group = *Group(g);
    if (group.First < 0 || !HasCode(CodeList({6, 32, 35, 36}), group.Kind)) continue;
    // First- and second-person pronouns cannot be the earlier subject of a third-person one.
    if (WordIsOneOf(group.First, "<ja><ty><Ty><my><wy><Wy>", false, false)) continue;
    const char selected = static_cast<const TWypGrupaPl&>(group).SelectedCase;
    // Case code 'A' means plural and '1' singular, matching the codes InsertImpliedSubject gives
    // its pronouns; other codes rely on TargetNumber.
    const int number = selected == 'A' ? 2 : selected == '1' ? 1 : group.TargetNumber;
    bool sc = false;
    if (group.Gender == 3) {
      const int noun = LastNounOfGroup(group.First);
      // The base form is tested, so an inflected form of a noun in ść still counts.
      sc = noun >= 0 && EndsWithSc(Word(noun)->BaseForm);
    }
    Owner->Subjects.Add(group.Gender, number, sc ? 1 : 0);
  }
}

}  // namespace vrk
