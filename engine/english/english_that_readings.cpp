// The readings of "that": a determiner or demonstrative pronoun ("that1",
// "that2", "that6"), a relative pronoun ("that3", "that5"), a conjunction
// ("that4") or a degree adverb ("that7"), each a dictionary variant of its
// own. The reading comes from the neighbours: four top rules, then the
// clause rules, which end in the analysis of a relative clause after a noun
// or of a clause the conjunction opens, and three corrections. Applying it
// gives the word the variant's text and builds its group; a query only
// reports the reading and changes nothing.
#include <string>
#include <string_view>

#include "engine/english/english_pass_helpers.h"
#include "engine/english/english_utterance.h"
#include "engine/foundations/engine_text.h"
#include "engine/sentence/word_list.h"
#include "engine/sentence/word_vocabulary.h"

namespace vrk {

namespace {

using namespace english_passes;

constexpr std::string_view kSubjectPronouns = "<I><you1><thou><he><she><we><they><it1>";
constexpr std::string_view kQuestionOperators =
    "<is><was><wast><wert><would><wouldest><wouldst><would1><will><willt><shall><shalt><should><shouldest>"
    "<shouldst><could><couldest><couldst><can><canst><does><doth><doest><dost><did><didst>";
constexpr std::string_view kQuestionWords =
    "<who><whom><what><when><where><why><nor><how><which><whose><from where><till when><which one><what>"
    "<what kind><what kind of><what size><what else><how much><how many><how far><how long><whoever><whatever>";
constexpr std::string_view kObjectPronouns = "<me><you2><thee><him><her2><us><them><whom><it2>";
// The double quotation marks that may stand in front of a word: '"' and
// the engine bytes of the typographic ones.
constexpr std::string_view kDoubleQuotes = "<\"><\x84><\x93><\x94>";

// Feature number the word receives when it is read as "that7".
constexpr int kDegreeThatFeature = 63;

// The two traces of each pair: a conjugated verb found after the word the
// rule names, or none.
constexpr std::string_view kTracePairs[6][2] = {
    {"[THAT1JESTFODALEJ0]", "[THAT1BRAKFODALEJ0]"}, {"[THAT1JESTFODALEJ1]", "[THAT1BRAKFODALEJ1]"},
    {"[THAT1JESTFODALEJ2]", "[THAT1BRAKFODALEJ2]"}, {"[THAT1JESTFODALEJ3]", "[THAT1BRAKFODALEJ3]"},
    {"[THAT1JESTFODALEJ4]", "[THAT1BRAKFODALEJ4]"}, {"[THAT1JESTFODALEJ5]", "[THAT1BRAKFODALEJ5]"},
};

// One decision for the "that" at word a.
class ThatDecision {
 public:
  // The neighbours are fixed offsets from a: with a = 3, e = 1, b = 2, c = 4 and d = 5. They are
  // not checked here, so at a = 0 both b and e are negative, and the helpers they go to must cope
  // with positions outside the text.
  ThatDecision(TWypowiedzenieEn& u, int a, bool query, const TWypowiedzenieEn::WordsBefore& before)
      : u_(u), a_(a), b_(a - 1), c_(a + 1), d_(a + 2), e_(a - 2), query_(query),
        nv_(before.Verb < 0), contentBefore_(before.ContentCode) {}

  std::string variant;
  std::string trace;

  // Every path through TopRules sets a variant. Corrections must run second, because it only
  // rewrites a reading that is already there.
  void Decide() {
    TopRules();
    Corrections();
  }

 private:
  // Replaces both fields, so a call without a trace also clears the one an earlier rule left.
  void Set(std::string_view v, std::string_view t = {}) {
    variant = std::string(v);
    trace = std::string(t);
  }
  // The variant and the trace of pair n by a conjugated verb from word x.
  void SetWithPair(std::string_view v, int n, int x) {
    // The search picks only the trace, never the variant: with n = 1, a verb found gives
    // "[THAT1JESTFODALEJ1]" and none gives "[THAT1BRAKFODALEJ1]".
    const bool found = u_.IsValidWord(u_.FindConjugatedVerb(x, false));
    Set(v, kTracePairs[n][found ? 0 : 1]);
  }
  bool IsThatWord(int i) const { return u_.WordIs(i, "that", false, true); }
  bool NounOrAdjective(int i) const {
    return u_.WordClassIn(i, ClassBit(word_class::Noun) | ClassBit(word_class::Adjective));
  }
  bool ConjugatedVerbFollows(int i) const { return u_.IsConjugatedVerb(u_.FindVerb(i, true, false)); }

  // The order matters: a following noun or adjective with no verb before wins over everything
  // else. A "that" that ends the text goes on to the clause rules only after "so" or "in order";
  // otherwise it is "that1".
  void TopRules() {
    if (nv_ && NounOrAdjective(c_)) {
      SetWithPair("that1", 0, d_);
    } else if (u_.IsLastWord(a_) && u_.FinalTextContains(":")) {
      Set("that4");
    } else if (!u_.IsLastWord(a_) || OneOf(u_, b_, "<so><in order>")) {
      ClauseRules();
    } else {
      Set("that1");
    }
  }

  // The first matching rule returns, so the narrow patterns must stay ahead of the broad ones. If
  // c is a noun or adjective here, a verb came before, since TopRules has already settled the
  // other case.
  void ClauseRules() {
    const int a = a_, b = b_, c = c_, d = d_, e = e_;
    if (u_.LeadingPunctuationIsOneOf(a, kDoubleQuotes) && u_.Word(a)->InitialCapital != 0 &&
        (u_.LemmaIs(c, "be") || u_.WordsAre(c, {"has", "been"}))) {
      Set("that2");
      // ResolveThat reads this feature back before it changes the text, so it has to be set now. A
      // query must leave the word untouched.
      if (!query_) u_.Word(a)->IncludeFeature(feature::ClauseStart);
      return;
    }
    // The bound keeps a - 3 from falling before word 0.
    if (a >= 3 && u_.PhraseIsOneOf(a - 3, 3, "<to the extent>")) return Set("that3");
    if (u_.InPrepositionalGroup(d) && u_.GroupEnd(d, false) == u_.WordCount() - 1) return Set("that1");
    if (IsPreposition(u_, b)) return Set("that1");
    if (OneOf(u_, b, "<because>")) return Set(u_.InNounGroup(c) ? "that1" : "that2");
    // "so that" and "in order that" are kept out, since a noun after them may be the subject of a
    // purpose clause.
    if (IsNoun(u_, c) && u_.IsClauseEnd(c) && !OneOf(u_, b, "<so><in order>")) return SetWithPair("that1", 1, d);
    if (IsNoun(u_, c) && u_.InPrepositionalGroup(a + 3) && u_.IsClauseEnd(u_.GroupEnd(a + 3, false)))
      return SetWithPair("that1", 2, u_.GroupEnd(a + 3, true));
    if (IsNoun(u_, c) && Is(u_, b, "until")) return Set("that1");
    // A number below 2 is required here and in later rules; Corrections moves a "that1" before a
    // group of number 2 to "that4".
    if (IsNoun(u_, c) && u_.IsNounGroupEnd(c) && u_.GroupOf(c)->Number < 2 && !ConjugatedVerbFollows(d))
      return SetWithPair("that1", 5, c);
    // Besides the case with no verb before, this accepts "that is" between commas, after an
    // opening "and" (a = 1, "and" at 0), and after a comma plus "and".
    if (OneOf(u_, c, "<is><was><wast><wert>") &&
        (nv_ || (Is(u_, b, ",") && Is(u_, d, ",")) || (Is(u_, b, "and") && a == 1) ||
         (Is(u_, e, ",") && Is(u_, b, "and")))) {
      Set("that2");
      if (!query_) {
        // The group has to exist before its kind can be set. ResolveThat then finds the word
        // already in a noun group and does not add a second one.
        if (!u_.InNounGroup(a)) u_.GetWords()->AddGroup(a, group_class::Noun);
        if (u_.IsInGroup(a)) u_.GroupOf(a)->SetKind(6);
      }
      return;
    }
    if (u_.WordClassIn(b, ClassBit(word_class::Pronoun) | ClassBit(word_class::Determiner)) && IsVerb(u_, c))
      return Set(OneOf(u_, b, "<anything><nothing>") ? "that6" : "that3");
    if (Is(u_, c, "there") && OneOf(u_, d, "<is><are>")) return Set("that4");
    if (OneOf(u_, c, "<this><that><these><those>") && u_.LemmaIsOneOf(d, "<be>")) return Set("that4");
    if (u_.LemmaIsOneOf(c, "<be to><be about to>")) return Set("that3");
    if (u_.IsThereBe(c)) return Set("that4");
    {
      // Walks back over "not" and adverbs; reaching word 0 on a question operator means the
      // question opens with it, as in "Is that ...?".
      const int x = u_.SkipNotAndAdverbs(b, true);
      if (x == 0 && OneOf(u_, x, kQuestionOperators) && u_.FinalTextContains("?")) return Set("that2");
    }
    if (u_.InSameGroup(c, d) && u_.InNounGroup(c) && u_.IsLastWord(d) && IsNoun(u_, d) &&
        u_.WordCodeIn(c, CharSet{21, 28, 29, 129}) && u_.GroupOf(c)->Number < 2)
      return Set("that1");
    // A noun or adjective in front can be an antecedent, unless it closes a list or belongs to a
    // time preposition group. Everything left over falls to the conjunction analysis.
    if (NounOrAdjective(b) && !u_.IsListEnd(b) && !u_.IsTimePrepositionGroup(b)) return RelativeAnalysis();
    ConjunctionAnalysis();
  }

  // After a noun: a relative pronoun, by what follows it.
  void RelativeAnalysis() {
    // A verb straight after, past inserted adverbs, makes "that" the subject of its clause, as in
    // "the man that came".
    int o = u_.SkipInsertedAdverbs(c_, false);
    if (IsVerb(u_, o)) return Set("that3");
    const bool groupWord =
        u_.InNounGroup(o) && u_.WordClassIn(o, ClassBit(word_class::Noun) | ClassBit(word_class::Adjective) |
                                                   ClassBit(word_class::Pronoun) | ClassBit(word_class::Determiner));
    if (!groupWord && !IsThatWord(o)) return Set("that3");
    // Provisional: this stands if no main verb is found or none of the tests below matches.
    Set("that5");
    // Steps over the subject of the clause. In "the house that John and Mary built" the loop below
    // also passes "and Mary", so the verb search starts at "built".
    o = u_.GroupEnd(o, true);
    if (IsThatWord(o)) {
      ++o;
      if (u_.WordClassIn(o, ClassBit(word_class::Noun) | ClassBit(word_class::Adjective) |
                                ClassBit(word_class::Numeral) | ClassBit(word_class::Modifier)))
        o = u_.GroupEnd(o, true);
    }
    while (Is(u_, o, "and") && u_.InNounGroup(o + 1)) o = u_.GroupEnd(o + 1, true);
    // t is the clause's main verb and w the first word after it that is not an inserted adverb.
    // The tests below ask whether the verb already has its object at w.
    const int t = u_.MainVerbOf(u_.SkipAdjunctRun(o, false), true);
    const int w = u_.SkipInsertedAdverbs(t + 1, false);
    if (!IsVerb(u_, t)) return;
    // Such a verb leaves no object place for "that" to fill, so the clause is complete, as in "the
    // news that he came".
    if (u_.IsIntransitiveVerb(t, true) || u_.Word(t)->HasReflexiveSense()) return Set("that4");
    const bool transitive = u_.IsTransitiveVerb(t, false);
    // The object is present, as in "the fact that he wrote a book", so "that" cannot be the
    // object.
    if (transitive && u_.InNounGroup(w)) return Set("that4");
    if (u_.VoiceIs(t, 2)) return Set("that4");
    // The object is missing, as in "the book that he wrote", so "that" supplies it.
    if (u_.IsTransitiveVerb(t, true) && !u_.InNounGroup(w)) return Set("that3");
    if (transitive && u_.IsClauseEnd(w)) return Set("that3", "[THAT3KONIECZDANIA]");
    if (u_.LemmaIsOneOf(t, "<obey><kill>") && u_.IsPrepositionWithGroup(w)) return Set("that3", "[THAT3OBEY]");
    if (transitive && Is(u_, w, ",")) return Set("that3", "[THAT3PRZEC]");
    if (u_.IsAmbitransitiveVerb(t) && u_.InNounGroup(w)) return Set("that4");
    if (u_.LemmaIs(t, "be") && u_.IsListEnd(w)) return Set("that4");
    if (u_.LemmaIs(o, "be") && u_.VoiceIs(t, 2)) return Set("that4");
  }

  // Elsewhere: a conjunction, or a pronoun at the start.
  void ConjunctionAnalysis() {
    const int a = a_, b = b_, c = c_, d = d_, e = e_;
    // Every path in this branch returns, so the rules after it can rely on a conjugated verb
    // following "that".
    if (Is(u_, c, "there") || !u_.IsConjugatedVerb(u_.SkipNotAndAdverbs(c, false))) {
      // True when nothing but "and", "or" or "when" precedes: for "when that" with a = 1, the skip
      // runs below 0.
      const bool onlyAndOrWhen = u_.SkipWords(b, "<and><or><when>", true) < 0;
      if (IsVerb(u_, b) && u_.Word(b)->IngRole == 0) {
        if (u_.IsPredicative(b) && u_.LemmaIs(b, "have1")) {
          // The exception to a verb opening a clause: after "have" a bare noun, or an adjective
          // and noun, is its object, as in "have that book".
          const bool noun = u_.InBareNounGroup(c) &&
                            (u_.WordCodeIn(c, CharSet{1, 2}) || (IsAdjective(u_, c) && u_.WordCodeIs(d, 1)));
          if (noun) return SetWithPair("that1", 3, d);
        }
        return Set("that4");
      }
      if (OneOf(u_, b, "<anything><nothing>")) return Set("that6");
      if (onlyAndOrWhen && OneOf(u_, c, kSubjectPronouns) && u_.IsCompoundAuxiliary(d)) return Set("that4");
      if (onlyAndOrWhen && u_.InNounGroup(c) && u_.GroupOf(c)->Number < 2) {
        if (ConjugatedVerbFollows(c)) return SetWithPair("that1", 4, d);
        return Set("that4");
      }
      return Set("that4");
    }
    if (!contentBefore_) return Set("that1", "[THAT_INICJALNE_PRZEDCZAS]");
    // Matches "what is that" at a = 2: the question word is at 0, the auxiliary at 1, and nothing
    // but "and" may come earlier.
    if (u_.IsCompoundAuxiliary(b) && OneOf(u_, e, kQuestionWords) && u_.SkipWords(a - 3, "<and>", true) < 0)
      return Set("that1", "[THAT_PYTAJACE_PRZEDCZAS]");
    if (Is(u_, c, "is") && Is(u_, b, ",") &&
        (OneOf(u_, d, "<all><what><sure><certain>") || OneOf(u_, e, kObjectPronouns) || u_.WordCodeIs(e, 15)))
      return Set("that2", "[THAT_IS]");
    if (u_.IsPredicative(b) && u_.IsConjugatedVerb(c) && u_.LemmaIs(u_.MainVerbOf(c, false), "be"))
      return Set("that2", "[THAT_POCZAS_BE]");
    if (u_.IsPredicative(b) && u_.LemmaIsOneOf(b, "<think><guess>")) return Set("that2", "[THAT_POTHINKETC_CZAS]");
    Set("that3", u_.IsPredicative(b) ? "[THAT_ELSE_PRZEDCZAS] [THAT_ELSE_POCZAS]" : "[THAT_ELSE_PRZEDCZAS]");
  }

  // The steps feed one another: a "that1" or "that5" turned into "that4" by the first two can
  // still become "that7" in the last.
  void Corrections() {
    const int c = c_;
    // Only the variant changes; a trace set by the earlier rule stays and still names "that1".
    if (variant == "that1" && u_.InNounGroup(c) && u_.GroupOf(c)->Number == 2) variant = "that4";
    if (variant == "that5" && u_.WordCodeIs(c, 51)) {
      variant = "that4";
      trace += "[THAT5>4]";
    }
    // An adjective or adverb that closes the clause is what "that" grades, as in "not that good".
    // "too" and "either" are excluded because they follow a pronoun, as in "that too".
    if ((variant == "that1" || variant == "that4") &&
        u_.WordClassIn(c, ClassBit(word_class::Adjective) | ClassBit(word_class::Adverb)) &&
        !OneOf(u_, c, "<too><too2><either>") && u_.IsClauseEnd(c))
      variant = "that7";
  }

  TWypowiedzenieEn& u_;
  const int a_, b_, c_, d_, e_;
  const bool query_;
  const bool nv_;
  const bool contentBefore_;
};

}  // namespace

// Scans the preceding words itself; a caller that already has the scan can pass it to the other
// overload.
std::string TWypowiedzenieEn::ResolveThat(int a, bool query) { return ResolveThat(a, query, ScanWordsBefore(a)); }

std::string TWypowiedzenieEn::ResolveThat(int a, bool query, const WordsBefore& before) {
  // An invalid position gives an empty string, and a word other than "that" gives its own text
  // unchanged.
  if (!IsValidWord(a)) return {};
  std::string v = Word(a)->Text;
  if (!WordIs(a, "that", false, true)) return v;
  ThatDecision decision(*this, a, query, before);
  decision.Decide();
  v = decision.variant;
  // A query ends here, before any edit. The rules that edit during the decision test the same
  // flag.
  if (query || v.empty()) return v;

  TWypSlowoEn& word = *Word(a);
  const int b = a - 1, c = a + 1, d = a + 2, e = a - 2;
  // A clause start the word had (or the quoted-pronoun rule gave it) stays
  // when the new text is looked up.
  const bool clauseStart = word.HasFeature(feature::ClauseStart);
  word.ChangeText(v);
  if (clauseStart) word.IncludeFeature(feature::ClauseStart);
  if (!decision.trace.empty()) word.AddRuleTrace(decision.trace);
  if (WordIsOneOf(b, "<why><when>", false, false))
    word.AddRuleTrace("[WHY/WHEN+THAT]");
  else if (Is(*this, e, ",") && Is(*this, b, "but"))
    word.AddRuleTrace("[,+BUT+THAT]");
  else if (IsConjunction(*this, b))
    word.AddRuleTrace("[SPOJNIK+THAT]");
  // Accepts a group ending on either of the last two words: with 10 words, at position 8 or 9.
  if (InNounGroup(c) && GroupEnd(c, false) >= WordCount() - 2)
    word.AddRuleTrace("[THAT+KONCOWAGN]");
  else if (IsOneWordNounGroup(c) && IsAdjective(*this, c) && Is(*this, d, "and"))
    Word(c)->AddRuleTrace("[THAT+SAMPRZYM+AND]");
  else if (IsAdverb(*this, c) && Is(*this, d, "and"))
    Word(c)->AddRuleTrace("[THAT+SAMPRZYSL+AND]");

  if (v == "that1") {
    if (!InNounGroup(a)) GroupThat(a);
  } else if (v == "that2" || v == "that6") {
    // The pronoun's own group is neuter singular, also when the subject
    // rule made it a moment ago.
    if (!InNounGroup(a)) GetWords()->AddGroup(a, group_class::Noun);
    // A wider group takes its gender and number from its other words, so only a group of this
    // single word is set.
    if (IsOneWordNounGroup(a)) {
      TWypGrupaEn& group = *GroupOf(a);
      group.Gender = 4;
      group.Number = 1;
    }
  } else if (v == "that3" || v == "that5") {
    if (!InNounGroup(a)) GetWords()->AddGroup(a, group_class::Noun);
  } else if (v == "that4") {
    word.IncludeFeature(feature::ClauseStart);
  } else if (v == "that7") {
    word.IncludeFeature(kDegreeThatFeature);
    // Stretches the following noun group left to take in "that", provided the word has no noun
    // group of its own.
    if (InNounGroup(c) && !InNounGroup(a)) GroupOf(c)->SetFirst(a);
  }
  return v;
}

}  // namespace vrk
