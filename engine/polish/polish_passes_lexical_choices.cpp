// The passes of the Polish utterance: lexical choices by language pair.
//
// ChooseEquivalentsByPair puts a fixed rendering, chosen by the context and
// the pair, in front of the equivalents of particular words (German
// "sondern", English "either", "percent", "become"/"remain", Spanish
// "estar"/"ser" ...). Each pair has its rules in order; a word takes at most
// one rule of its pair, and the last rule holds for every pair.
#include <string>
#include <string_view>

#include "engine/foundations/engine_text.h"
#include "engine/foundations/language_table.h"
#include "engine/foundations/string_toolkit.h"
#include "engine/polish/polish_utterance.h"
#include "engine/polish/polish_variant_headwords.h"
#include "engine/polish/polish_word_lists.h"

namespace vrk {
namespace {

using namespace pl_variant;

// Walks the words from left to right and, for the pair at hand, forces a rendering on a word whose
// neighbours, noun group or clause match a rule. The clause bounds and the verb are refreshed when
// the walk enters a new clause, and the verb of the clause before is kept for a rule that looks
// back. The rules read grammar codes, groups and current equivalents, so look-up and noun grouping
// must have run before. Some also change the target case, the number or an option that goes with
// the new rendering.
constexpr int kNegatedFeature = 70;
constexpr int kPredicativeFeature = 75;
constexpr int kImpersonalFeature = 77;
constexpr int kOptionReflexive = 32;

constexpr std::string_view kBigNumbers = "<tysiąc><milion><bilion><miliard><trylion><kwadrylion>"_w;
constexpr std::string_view kLetVerbs = "<dawać><dać><pozwalać><kazać><pozwolić>"_w;
// Compared with the Spanish equivalent of the adjective and not with a Polish lemma, so the
// entries are Spanish dictionary forms.
constexpr std::string_view kEstarAdjectives =
    "<contento><enfermo><alegre><triste><sano><sabroso><claro><frío><caliente><seguro>"_w;
// Ordinals that turn "každyj" into "co". The teens and the forms in "desâtyj" are caught by their
// endings in the rule itself, so they need no entry here.
constexpr std::string_view kRussianOrdinals =
    "<vtoroj><tretij><četvertyj><četvërtyj><pâtyj><šestoj><sed'moj><vos'moij><devâtyj>"_w;
// Nouns whose accusative after "v" gives "do" with the genitive. Despite the name, the list also
// holds vehicles, "kofe" and "ofis".
constexpr std::string_view kRussianToCities = "<gorod><Moskva><avtobus><samolët><kofe><ofis>"_w;
constexpr std::string_view kRussianAgoAfter =
    "<god><goda><godov><mesâc><mesâca><mesâcev><den'><dnâ><dnej><nedelâ><nedeli><let>"_w;
constexpr GroupKindSet kBecomeKinds = Kinds({17, 18, 24, 26});

}  // namespace

void TWypowiedzeniePl::ChooseEquivalentsByPair() {
  const bool polish = SourceLanguage == kLangPolish;
  const bool russian = SourceLanguage == kLangRussian;
  const int target = TargetLanguage;
  // The clause of the word and its verb, found once per clause.
  int clauseFirst = -1, clauseLast = -1, verb = -1, previousVerb = -1;
  const auto numeral = [this](int k) { return WordCodeIn(k, NumeralCodes) || WordHasFeature(k, feature::Number); };
  for (int i = 0; i < WordCount(); ++i) {
    if (i > clauseLast) {
      // The old verb has to be saved before it is replaced. In the first clause previousVerb is
      // still -1, so the rule that looks back tests it before use.
      previousVerb = verb;
      ClauseBounds(i, clauseFirst, clauseLast);
      verb = FindVerbInClause(clauseFirst);
    }
    TWypSlowoPl& w = *Word(i);
    const int p = i - 1, n = i + 1;
    // A Russian word's first sub-record takes the rendering when none of
    // its senses is of the word's class.
    const auto force = [&w, russian](std::string_view rendering) {
      w.ForceEquivalents(rendering, russian);
      return true;
    };
    bool done = false;
    if (polish && target == kLangGerman) {
      if (WordIsOneOf(i, "<ale><lecz>", false, false) && previousVerb >= 0 &&
          WordHasFeature(previousVerb, kNegatedFeature)) {
        // German has "sondern" for a "but" that corrects a negated statement, so the verb of the
        // clause before decides and not the verb of this one.
        done = force("sondern");
      } else if (LemmaIs(i, "mieć"_w)) {
        // An infinitive found before the word does not count. The sense of obligation comes from
        // "mieć" with its infinitive behind it, as in "mam iść", "ich soll gehen".
        const int infinitive = FindCodeEitherSide(i, CodeList({1}), true, true);
        if (infinitive > i) done = force("sollen *52");
      } else if (LemmaIsOneOf(i, kLetVerbs)) {
        const int c = SkipNieAdverbsAndPrepositionalGroups(n, false);
        // In "pozwolić dziecku spać", c is "dziecku", a dative group. GroupEnd with true gives the
        // position just behind that group, and from there the next word that counts must be the
        // infinitive "spać".
        if (InNounGroup(c) && GroupCaseIn(c, "3C", false) &&
            WordCodeIs(SkipNieAdverbsAndPrepositionalGroups(GroupEnd(c, true), false), 1)) {
          done = force("lassen *52");
          // "lassen" takes the person in the accusative, so the case carried over from the Polish
          // dative is replaced: "das Kind schlafen lassen".
          GroupOf(c)->TargetCase = 4;
        }
      } else if (LemmaIs(i, "mówić"_w)) {
        // Up to five following words are tried, so an adverb may stand between: in "mówić dobrze
        // po polsku" the match comes at i + 2.
        for (int k = n; k <= i + 5 && !done; ++k)
          if (WordIs(k, "po", true, false)) done = force("sprechen *52");
      } else if (LemmaIs(i, "do") && WordHasFeature(n, 172) && WordHasFeature(n, 174) && WordHasFeature(n, 175) &&
                 !WordHasFeature(n, 155)) {
        // The digit after "$" is the case the preposition governs, here the dative. The other
        // prepositions below follow the same scheme, such as "čerez $4" and "posle $2".
        done = force("nach $3");
      }
    } else if (polish && target == kLangEnglish) {
      if (WordIs(i, "również"_w, false, false) && verb >= 0 && WordHasFeature(verb, kNegatedFeature)) {
        done = force("either *5");
      } else if ((LemmaIs(i, "procent") || LemmaIs(i, "proc.")) && (numeral(p) || LemmaIsOneOf(p, kBigNumbers))) {
        done = force("percent *1");
        // English keeps the singular after a number: "pięć procent" is "five percent", so the
        // plural of the source must not pass through.
        w.TargetNumber = 1;
      } else if (LemmaIs(i, "letni") && (WordIs(p, "-", false, false) || numeral(p))) {
        done = force("years old *4");
      } else if (LemmaIs(i, "strzałowy"_w) && (WordIs(p, "-", false, false) || numeral(p))) {
        done = force("shot *4");
      } else if (WordIs(i, "dużo"_w, false, false) && InNounGroup(i) && !IsNounGroupEnd(i)) {
        done = force("a lot of *56");
      } else if (LemmaIs(i, "zostać"_w) && w.VoiceCode < 1) {
        // The verb means "become" when the clause has a predicate and "remain" otherwise. "Został
        // lekarzem" has an instrumental and gives "become"; in "został w domu" the noun is a
        // locative, which is no evidence for it.
        bool become = false;
        for (int k = clauseFirst; k <= clauseLast && !become; ++k)
          become = InNounGroup(k) && GroupKindIn(k, kBecomeKinds);
        become = become || (IsListEnd(n) && GroupCaseIn(n, "15AE", false)) || FindCaseInClause(i, "5E") >= 0;
        done = force(become ? "become *8" : "remain *8");
      } else if (LemmaIs(i, "znaczyć"_w) && WordIs(p, kTo2, false, false) && !InNounGroup(n)) {
        done = force("mean *8");
      }
    } else if (polish && target == kLangFrench) {
      if (LemmaIs(i, "oba") && IsOneWordNounGroup(i)) done = force("tous *4 les *96 deux *95");
    } else if (polish && target == kLangSpanish) {
      if (LemmaIs(i, "być"_w) && w.OutputFlag != 0) {
        // With a predicate directly after the verb, the Spanish equivalent of its head decides:
        // "contento" takes "estar", and a head outside the list takes "ser". The equivalents must
        // therefore be in their final order before this rule runs.
        if (GroupKindIn(n, Kinds({11, 17, 47, 48, 49})) && IsListEnd(n)) {
          const int head = NounGroupHead(n);
          done = force(IsInAngleList(Word(head)->FirstEquivalent(false), kEstarAdjectives, false, false) ? "estar *8"
                                                                                                          : "ser *8");
        } else {
          // Without such a predicate a place phrase, "en" before a noun group, asks for "estar". A
          // predicative group or word anywhere in the clause cancels that, even after "en" was
          // seen, and the verb then keeps its dictionary equivalents.
          bool estar = false;
          for (int k = clauseFirst; k <= clauseLast; ++k) {
            if (Word(k)->FirstEquivalent(false) == "en" && InNounGroup(k + 1)) estar = true;
            if (GroupKindIn(k, Kinds({17, 24})) || WordHasFeature(k, kPredicativeFeature)) {
              estar = false;
              break;
            }
          }
          if (estar) done = force("estar *8");
        }
      }
    } else if (polish && target == kLangRussian) {
      if (WordHasFeature(i, feature::GroupHead) && LemmaInCategory(i, "czas$")) {
        // The word to change is the preposition in front of the group and not w, so the force
        // helper cannot be used here and done stays false.
        const int before = GroupStart(i, true);
        if (WordIs(before, "za", true, true))
          Word(before)->ForceEquivalents("čerez $4"_w, false);
        else if (WordIs(before, "po", true, true))
          Word(before)->ForceEquivalents("posle $2", false);
      }
    } else if (russian && target == kLangPolish) {
      if (LemmaIs(i, "sreda") && GroupOf(i)->Number == 2 && !WordIs(i, "sredy", false, false)) {
        done = force("środowisko *3"_w);
      } else if (WordIsOneOf(i, "<vsű><vsej><vsego>"_w, false, false) &&
                 ((WordClassIs(n, word_class::Noun) && GroupOf(n)->Number != 2) ||
                  ((WordCodeIn(n, AdjectiveCodes) || WordCodeIn(n, ParticipleCodes)) &&
                   WordClassIs(n + 1, word_class::Noun) && GroupOf(n + 1)->Number != 2))) {
        // The singular noun may follow at once or after one adjective or participle. With a plural
        // noun the word means "all" and keeps its own equivalents.
        done = force("cały *5"_w);
      } else if (WordIs(i, "na1", false, false) && InPrepositionalGroup(n) && LemmaIs(NounGroupHead(n), "nedelâ"_w) &&
                 GroupCaseIn(n, "6", true)) {
        done = force("w *75 $6");
      } else if (LemmaIs(i, "každyj"_w) && InNounGroup(i) && !IsNounGroupEnd(i) &&
                 (LemmaIsOneOf(n, kRussianOrdinals) || Word(n)->BaseForm.ends_with("nadcatyj") ||
                  Word(n)->BaseForm.ends_with("desâtyj"_w))) {
        // Polish counts intervals with "co", so "každyj pâtyj" becomes "co piąty". Since the word
        // does not end its group, the ordinal at n belongs to the same group.
        done = force("co");
      } else if (LemmaIs(i, "graf")) {
        done = force("graf *11");
      } else if (WordIsOneOf(i, "<v><vo>", true, false) && InNounGroup(n)) {
        const int head = NounGroupHead(n);
        // The accusative after "v" marks movement towards a place, which Polish renders with "do".
        // "Tokio" does not decline, so there a verb of motion in the clause serves as the sign
        // instead.
        const bool accusative = GroupCaseIn(n, "4D", false);
        if ((accusative && (LemmaIsOneOf(head, kRussianToCities) || WordHasFeature(head, 172) ||
                            WordHasFeature(head, 174) || LemmaInCategory(head, "country$"))) ||
            (!accusative && LemmaIs(head, "Tokio") && verb >= 0 && LemmaIsOneOf(verb, "<idti><priletat'>")))
          done = force("do $2");
      } else if (WordIs(i, "u", true, false) && InNounGroup(n) && LemmaIs(NounGroupHead(n), "televizor")) {
        done = force("przy $6");
      } else if (WordIs(i, "nazad", false, false) && WordIsOneOf(p, kRussianAgoAfter, false, false)) {
        done = force("temu *6");
      } else if (WordIs(i, "kačestvenno"_w, false, false)) {
        done = force(WordsAre(i - 2, {"bystro", "i"}) ? "z wysoką jakością"_w : "jakościowo / z wysoką jakością"_w);
      } else if (WordIs(i, "obsuždat'sâ"_w, false, false) && LemmaIs(p, "byt'")) {
        done = force("być *8 omawianym *55"_w);
        // The passive "być omawianym" already expresses what the Russian reflexive ending does, so
        // the reflexive option must not add its own marker.
        w.ExcludeOption(kOptionReflexive);
      }
    }
    // Every pair: "chodzi o" of a German target.
    if (!done && polish && !w.HasFeature(feature::EquivalentsForced) && target == kLangGerman &&
        WordIs(i, "chodzi", false, false) && LemmaIs(i, "chodzić"_w) && w.HasFeature(kImpersonalFeature)) {
      force("sich *60 handeln *42 $o:um4");
      // German needs a subject in "es handelt sich um", and the implied pronoun supplies it. The
      // utterance grows by one word, so both the walk and the clause end move on by one; otherwise
      // the same verb would be visited again.
      InsertImpliedSubject(i, std::string(kOno3));
      ++i;
      ++clauseLast;
    }
  }
}

}  // namespace vrk
