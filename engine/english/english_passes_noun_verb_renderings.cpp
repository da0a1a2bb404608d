// Renderings of nouns, modifiers and verb idioms: nouns whose sense depends
// on a neighbour ("site", "people", "number", "figure", "point", "times",
// "time", "way"), adjectives with a fixed preposition, possessives that
// become the reflexive "swój", and verbs that make idioms with their
// complements ("bring sb to do", "stop doing", "be right", "ask sb sth" ...).
//
// Every forced rendering is Polish; the other effects apply to every target
// unless a rule keeps them to Polish.
#include <algorithm>
#include <string>
#include <string_view>

#include "engine/english/english_clause_index.h"
#include "engine/english/english_rule_tables.h"
#include "engine/english/english_utterance.h"
#include "engine/foundations/engine_text.h"
#include "engine/foundations/grammar_codes.h"
#include "engine/foundations/language_table.h"
#include "engine/foundations/string_toolkit.h"
#include "engine/sentence/utterance_list.h"
#include "engine/sentence/word_vocabulary.h"

namespace vrk {

namespace {

constexpr int kPassiveParticiple = 38;
constexpr int kTransitive = 52;
constexpr int kIntransitive = 53;
constexpr int kReflexivePossessive = 11;
constexpr int kImperativeTense = 7;
constexpr int kReportedPassive = 77;
constexpr int kDativeSubject = 132;
constexpr int kLeadingWordsSet = 38;  // group flag
constexpr int kModifierObject1 = 35;  // group flags
constexpr int kModifierObject2 = 36;

constexpr std::string_view kOneWords = "<a><an><another><one>";
constexpr int kJoinedAcrossObject = 221;

// A possessive and the subject pronouns whose own thing it names: "swój".
struct OwnPossessive {
  std::string_view Possessive;
  std::string_view Subjects;
};
constexpr OwnPossessive kOwnPossessives[] = {
    {"my", "<I>"}, {"your", "<you><you1>"}, {"our", "<we>"}, {"his", "<he>"}, {"her1", "<she>"}, {"their", "<they>"},
};
constexpr std::string_view kComparisonWords = "<than><as><like2>";
constexpr std::string_view kYearsOld = "<years old><year-old><year old>";
constexpr std::string_view kBeIdiomWords =
    "<right><wrong><successful><years old><year-old><year old><fine><well><afraid>";
constexpr std::string_view kDoForms = "<do><does><doth><doest><dost><did><didst>";

}  // namespace

void TWypowiedzenieEn::ApplyNounRenderings() {
  // "site" after a web site was mentioned here or earlier in the text.
  if (TargetLanguage == kLangPolish) {
    bool webContext = IsValidWord(FindLemma(0, kSitePhrases, false));
    if (!webContext && Owner != nullptr)
      webContext = std::any_of(Owner->SiteMentions.begin(), Owner->SiteMentions.end(),
                               [](const std::string& text) { return IsInAngleList(text, kSitePhrases, false, false); });
    if (webContext)
      for (int i = 0; i < WordCount(); ++i)
        if (LemmaIs(i, "site")) Word(i)->ForceEquivalents("witryna *2", false);
  }

  TWypSlowaEn& words = *GetWords();
  for (int g = 0; g < words.GroupCount(); ++g) {
    const TCustomWypGrupa& group = *words.GetGroup(g);
    if (group.First < 0) continue;
    const int a = NounGroupHead(group.Last);
    TWypSlowoEn& w = *Word(a);
    if (WordIs(a, "people", false, false)) {
      // "a people": a nation.
      if (WordIsOneOf(group.First, kOneWords, false, false) && !IsCardinal(a - 1)) {
        ForceForTarget(a, "lud *11", {});
        w.SetGrammarCode(1);
        MarkGroupHead(a, true);
      }
    } else if (WordIs(a, "number", false, false)) {
      if (IsCardinal(a + 1)) {
        ForceForTarget(a, "numer *11", {});
      } else if (WordIs(a + 1, "of", false, false) && InNounGroup(a + 2)) {
        const int number = GroupOf(a + 2)->Number;
        if (number == 1) ForceForTarget(a, "numer *11", {});
        if (number == 2) ForceForTarget(a, "liczba *2", {});
      }
    } else if (LemmaIs(a, "figure")) {
      if (IsCardinal(a + 1) ||
          (GroupOf(a)->Number == 2 && !IsAdjectival(a - 1) && !WordIs(a + 1, "of", false, false)))
        ForceForTarget(a, "cyfra *2", {});
    } else if (WordIs(a, "point", false, false)) {
      // "3 point 5": the decimal point.
      if (IsCardinal(a - 1) && IsCardinal(a + 1)) {
        ForceForTarget(a, "kropka", {});
        w.TargetNumber = 1;
        w.Case = 1;
      }
    } else if (WordIs(a, "times", false, false)) {
      ForceForTarget(a, IsCardinal(a - 1) ? "razy *46" : "czasy *4 / razy *46", {});
    } else if (WordIs(a, "time", false, false)) {
      if (IsOrdinal(a - 1)) ForceForTarget(a, "raz *11", {});
    } else if (WordIs(a, "way", false, false)) {
      if (LemmaIs(a + 1, "be") && IsToInfinitive(a + 3)) ForceForTarget(a, "sposób *11"_w, {});
    }
  }
}

void TWypowiedzenieEn::ApplyModifierRenderings() {
  const bool polish = TargetLanguage == kLangPolish;
  // Word c is valid and no other word of the utterance is verb-like.
  int verbLike = 0;
  for (int k = 0; k < WordCount(); ++k) verbLike += IsVerbLike(k) ? 1 : 0;
  const auto onlyVerb = [&](int c) { return IsValidWord(c) && verbLike - (IsVerbLike(c) ? 1 : 0) == 0; };

  for (int i = 0; i < WordCount(); ++i) {
    TWypSlowoEn& w = *Word(i);
    const auto own = std::find_if(std::begin(kOwnPossessives), std::end(kOwnPossessives),
                                  [&w](const OwnPossessive& p) { return w.TextIs(p.Possessive, false, false); });
    const bool possessive = own != std::end(kOwnPossessives);

    // "keen on", "rude to", "kind of", "late for" after a predicative adjective.
    if (polish && IsListEnd(i) && WordClassIs(i + 1, word_class::Preposition) && InPrepositionalGroup(i + 2)) {
      for (const TKolPrzym& row : AdjectiveCollocations) {
        if (!w.TextIs(row.Adjective, false, false) || !WordIs(i + 1, row.Preposition, false, false)) continue;
        w.ForceEquivalents(row.AdjectiveRendering, false);
        Word(i + 1)->ForceEquivalents(row.PrepositionRendering, false);
        Word(i + 1)->OutputFlag = 1;
        break;
      }
    }

    if (w.TextIs("conceived", false, false) && w.HasFeature(kPassiveParticiple) && WordIs(i + 1, "as", false, false)) {
      ForceForTarget(i, "pomyślany *5 $as:jako1"_w, {});
    } else if (possessive && (verbLike > 1 || (InNounGroup(i) && GroupOf(i)->IsSubjectGroup()))) {
      // A second verb, or the possessive in a subject ("he and his wife"):
      // no reflexive possessive.
    } else if (possessive) {
      // The possessive of the clause's own subject: "we sold our house",
      // "they sold their car": "sprzedaliśmy swój dom", "sprzedali swój
      // samochód"; "their" also of a plural subject or a company.
      const int s = FindSubjectInClause(i);
      const bool their = own->Possessive == "their";
      const bool ownSubject =
          WordIsOneOf(s, own->Subjects, false, false) ||
          (their && s >= 0 && LemmaIsOneOf(NounGroupHead(s), "<company><manufacturer><OEM manufacturer>")) ||
          (their && InNounGroup(s) && GroupOf(s)->Number == 2 && WordClassIs(NounGroupHead(s), word_class::Noun));
      // "Wash your hands.": the imperative's own hearer.
      const int verb = s >= 0 ? ClauseVerb(s) : ClauseVerb(i);
      const bool imperative = s < 0 && own->Possessive == "your" && IsValidWord(verb) && verb < i &&
                              Word(verb)->TenseCode == kImperativeTense;
      // Not in a comparison nor after "be": "taller than his brother".
      const int before = InNounGroup(i) ? GroupOf(i)->First - 1 : -1;
      const bool compared = WordIsOneOf(before, kComparisonWords, false, false) ||
                            (WordIs(before, "like", false, false) && !WordClassIs(before, word_class::Verb));
      if ((ownSubject || imperative) && !compared && !LemmaIs(verb, "be") && onlyVerb(verb)) {
        ForceForTarget(i, "swój *52"_w, {});
        w.IncludeFeature(kReflexivePossessive);
      }
    } else if (w.TextIs("different", false, false) && WordClassIs(i + 1, word_class::Noun) &&
               GroupOf(i + 1)->Number < 2) {
      ForceForTarget(i, "inny *5", {});
    }
  }
}

void TWypowiedzenieEn::ApplyVerbIdioms() {
  const bool polish = TargetLanguage == kLangPolish;
  // The head of the subject group of word i's clause (or of the clause it
  // shares the subject with); -1. The idioms change no subject group.
  const ClauseIndex clauses(*this);
  const auto subjectHead = [&](int i) {
    const int s = clauses.FindGroupStart(i);
    return s < 0 ? -1 : NounGroupHead(s);
  };
  // A Polish preposition before word j's group, which takes the accusative.
  const auto leadAccusative = [&](int j, const char* preposition) {
    TWypGrupaEn& group = *GroupOf(j);
    group.LeadingWords.emplace_back(preposition);
    group.TargetCase = 4;
    group.IncludeFlag(kLeadingWordsSet);
  };
  for (int i = 0; i < WordCount(); ++i) {
    if (!IsPredicative(i)) continue;
    TWypSlowoEn& w = *Word(i);
    const int a = i + 1;

    if (LemmaIs(i, "bring")) {
      // "bring sb to do": "nakłonić kogoś do zrobienia".
      if (!polish || !InNounGroup(a) || !MatchesPatternSlot(NounGroupHead(a), "sb")) continue;
      const int f = FindInfinitiveVerb(GroupEnd(a, false) + 1);
      if (f <= 0) continue;
      w.ForceEquivalents("nakłonić *9"_w, false);
      GroupOf(a)->Case = 4;
      TWypSlowoEn& infinitive = *Word(f);
      infinitive.WordsBefore.push_back("do ");
      infinitive.TenseCode = 98;
      infinitive.Case = 2;
    } else if (LemmaIs(i, "stop")) {
      // "stop smoking": "przestać palić".
      if (!w.HasFeature(kTransitive) || !IngRoleIs(a, 2)) continue;
      ForceForTarget(i, "przestać *9"_w, {});
      Word(a)->ChooseMeaningOfClass(word_class::Verb);
      if (polish) {
        Word(a)->TargetVerbForm = 27;
        if (GroupKindIs(a + 1, 41) && GroupOf(a + 1)->TargetCase <= 0) GroupOf(a + 1)->TargetCase = 4;
      }
    } else if (LemmaIs(i, "care")) {
      ApplyCareIdiom(i);
    } else if ((w.HasFeature(kIntransitive) && LemmaIsOneOf(i, "<please><succeed><happen>") &&
                IsInAngleList(w.FirstEquivalent(true),
                              "<podobać się><udawać się><udać się><zdarzać się><zdarzyć się>"_w, false, false)) ||
               (LemmaIsOneOf(i, "<hinder>") && w.VoiceCode == 2)) {
      // "I succeeded": "udało mi się", the subject in the dative.
      const int d = subjectHead(i);
      if (WordHasFeature(d, feature::Person) && IsInGroup(d)) {
        GroupOf(d)->Case = 3;
        w.IncludeFeatures(FeatureSet{kReportedPassive, kDativeSubject});
      }
    } else if (LemmaIs(i, "be")) {
      ApplyBeIdiom(i, subjectHead(i));
    } else if (LemmaIs(i, "ask a question") && w.HasFeature(kJoinedAcrossObject) && InNounGroup(a)) {
      // "asked me a question" joined across "me": the question is written
      // after the indirect object ("zadał mi pytanie"), not with the verb.
      const int second = GroupEnd(a, false) + 1;
      if (!polish || !GroupKindIs(second, 11) || !WordIs(GroupEnd(second, false), "question", false, false)) continue;
      w.ForceEquivalents("zadawać *8 < zadać *9 >"_w, false);
      for (int k = second; k <= GroupEnd(second, false); ++k)
        if (!WordCodeIs(k, 116) && !WordCodeIs(k, 117)) Word(k)->OutputFlag = 1;  // the article stays silent
    } else if (LemmaIs(i, "ask")) {
      // "ask sb sth": "pytać kogoś o coś".
      const int second = GroupEnd(a, false) + 1;
      if (!polish || !GroupKindIs(a, 16) || !MatchesPatternSlot(NounGroupHead(a), "sb") || !GroupKindIs(second, 11) ||
          !MatchesPatternSlot(NounGroupHead(second), "sth"))
        continue;
      w.ForceEquivalents("pytać *8"_w, false);
      GroupOf(a)->TargetCase = 4;
      leadAccusative(second, "o");
    } else if (LemmaIs(i, "consider")) {
      const int second = GroupEnd(a, false) + 1;
      if (InBareNounGroup(a) && InBareNounGroup(second) && GroupKindIs(a, 16) && GroupKindIs(second, 11)) {
        // "consider him a friend": "uważać go za przyjaciela", for persons as
        // for things ("jako" with "rozważać" read "weigh him up as a friend").
        if (!polish) continue;
        GroupOf(a)->SetKind(11);
        w.ForceEquivalents("uważać *8"_w, false);
        leadAccusative(second, "za");
      } else if (polish && (w.VoiceCode == 2 || (w.EdRole == 1 && IsNounGroupEnd(i))) && InNounGroup(a) &&
                 !InSubjectGroup(a)) {
        // "he is considered a genius": "uważa się go za geniusza".
        w.ForceEquivalents("uważać *8"_w, false);
        leadAccusative(a, "za");
        if (IsListEnd(a)) GroupOf(a)->IncludeFlags(GroupFlagSet{}.Include(kModifierObject1).Include(kModifierObject2));
      }
    } else if (LemmaIs(i, "find")) {
      const int second = GroupEnd(a, false) + 1;
      if (InBareNounGroup(a) && InBareNounGroup(second) && GroupKindIs(a, 16) && GroupKindIs(second, 11) &&
          WordCodeIs(GroupOf(second)->First, 117)) {
        // "find it easy": "uważać to za łatwe".
        if (!polish) continue;
        GroupOf(a)->SetKind(11);
        w.ForceEquivalents("uważać *8"_w, false);
        leadAccusative(second, "za");
        ++i;
      } else if (polish && w.VoiceCode == 2 && WordIs(a, "missing", false, false)) {
        // "he was found missing": "zaginął".
        w.ForceEquivalents("zaginąć *9"_w, false);
        Word(a)->OutputFlag = 0;
      }
    }
  }
}

// "care for", "would you care for", "do you care for".
void TWypowiedzenieEn::ApplyCareIdiom(int i) {
  TWypSlowoEn& w = *Word(i);
  const int a = i + 1;
  const bool forFollows = WordIs(a, "for", false, false);
  if (w.HasFeature(kIntransitive) && w.NegationCode > 0 && forFollows) {
    ForceForTarget(i, "lubić *8 $for:2"_w, {});
    return;
  }
  const int c = ClauseAuxiliary(i);
  if (!FinalTextContains("?")) return;
  const bool infinitive = FindInfinitiveVerb(a) > 0;
  if (WordIs(c, "would", false, false)) {
    if (!infinitive && forFollows)
      ForceForTarget(i, "mieć *8 ochotę $for:na4"_w, {});
    else if (infinitive)
      ForceForTarget(i, "mieć *8 ochotę"_w, {});
  } else if (WordIsOneOf(c, kDoForms, false, false)) {
    if (forFollows)
      ForceForTarget(i, "lubić *8 $for:4"_w, {});
    else if (w.NegationCode > 0 && infinitive)
      ForceForTarget(i, "lubić *8"_w, {});
  }
}

// "be" + right, wrong, well, fine, successful, N years old with its subject.
void TWypowiedzenieEn::ApplyBeIdiom(int i, int d) {
  const bool polish = TargetLanguage == kLangPolish;
  TWypSlowoEn& w = *Word(i);
  int e = i + 1;
  while (IsValidWord(e) && !WordIsOneOf(e, kBeIdiomWords, false, false) &&
         (WordClassIs(e, word_class::Adverb) || WordIs(e, "not", false, false) ||
          (IsCardinal(e) && (IsCardinal(e + 1) || WordIsOneOf(e + 1, kYearsOld, false, false)))))
    ++e;
  const bool yearsOld = WordIsOneOf(e, kYearsOld, false, false);
  const bool afraidOfClause = WordIs(e, "afraid", false, false) && WordHasFeature(e + 1, feature::ClauseStart);
  if (!WordIsOneOf(e, kBeIdiomWords, false, false) || (InNounGroup(e) && !IsListEnd(e)) ||
      (!yearsOld && !afraidOfClause && InNounGroup(e + 1)))
    return;
  const bool person = WordHasFeature(d, feature::Person);
  const auto drop = [&](int j) {
    if (polish) Word(j)->OutputFlag = 0;
  };
  if (person && WordIs(e, "well", false, false)) {
    ForceForTarget(i, "czuć *8 się dobrze"_w, {});
    drop(e);
  } else if (person && WordIs(e, "fine", false, false)) {
    ForceForTarget(i, "czuć *8 się świetnie"_w, {});
    drop(e);
  } else if (person && WordIs(e, "right", false, false)) {
    ForceForTarget(i, "mieć *8 rację"_w, {});
    drop(e);
  } else if (person && WordIs(e, "wrong", false, false) && w.NegationCode > 0) {
    // "you are not wrong": "masz rację"; the negation goes with the idiom.
    if (polish) {
      w.ForceEquivalents("mieć *8 rację"_w, false);
      w.NegationCode = 0;
    }
    drop(e);
  } else if (person && WordIs(e, "wrong", false, false)) {
    ForceForTarget(i, "nie mieć *8 racji"_w, {});
    drop(e);
  } else if (WordIs(e, "afraid", false, false)) {
    // "she is afraid of dogs": "ona boi się psów"; "don't be afraid": "nie bój
    // się"; "I'm afraid I can't": "obawiam się, że nie mogę".
    if (afraidOfClause) {
      ForceForTarget(i, "obawiać *8 się"_w, {});
      if (polish) Word(e + 1)->AddPrefix(", że"_w);
    } else if (IsLastWord(e) || WordIs(e + 1, "of", false, false) ||
               (WordIs(e + 1, "to", false, false) && IsToInfinitive(e + 2))) {
      ForceForTarget(i, "bać *8 się $of:2"_w, {});
      // "afraid to go": "boi się iść", a plain infinitive, not "by pójść".
      if (polish && IsToInfinitive(e + 2)) Word(e + 2)->TenseCode = 9;
    } else {
      return;
    }
    drop(e);
  } else if (WordIs(e, "successful", false, false)) {
    if (!polish) return;
    if (WordIs(e - 1, "extremely", false, false)) {
      w.ForceEquivalents("odnosić *8 < odnieść *9 > ogromny *5 sukces *11"_w, false);
      drop(e - 1);
    } else {
      w.ForceEquivalents("odnosić *8 < odnieść *9 > sukces *11"_w, false);
    }
    drop(e);
  } else if (yearsOld && polish) {
    // "he is 30 years old": "on ma 30 lat".
    w.ForceEquivalents("mieć *8 $4"_w, false);
    if (IsInGroup(e)) GroupOf(e)->TargetGender = 1;
    Word(e)->ForceEquivalents("lat", false);
  }
}

}  // namespace vrk
