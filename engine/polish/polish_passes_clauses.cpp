// Clause starts and the conditional particle. The Polish particle "by" takes
// the person endings ("bym", "byś", "byśmy", "byście"); standing apart it
// recodes the past form of its verb into a conditional form code and is not
// output, after a comma it is the conjunction "aby", and fused with the verb
// ("zrobiłbym") it is cut off and recodes the verb itself. The clause starts
// (feature 49) that every clause-wise pass reads are marked here, and the
// Russian particle "by"/"b" gives its verb the conditional of the target.
#include <array>
#include <string>
#include <string_view>

#include "engine/foundations/case_mapping.h"
#include "engine/foundations/case_styles.h"
#include "engine/foundations/engine_text.h"
#include "engine/foundations/grammar_codes.h"
#include "engine/foundations/language_table.h"
#include "engine/foundations/settings_object.h"
#include "engine/polish/polish_utterance.h"

namespace vrk {
namespace {

struct ConditionalRecoding {
  CharSet From;
  int To = 0;
};

struct ConditionalRow {
  std::string_view Particle;  // engine encoding, lower case
  std::array<ConditionalRecoding, 5> Recodings;
  int Count = 0;
};

constexpr CharSet Codes(int a, int b = -1) { return b < 0 ? CodesOf({{a, a}}) : CodesOf({{a, a}, {b, b}}); }

// The particle's recodings, tried left to right until one changes a meaning.
const std::array<ConditionalRow, 5>& ConditionalRows() {
  static const std::array<ConditionalRow, 5> rows{{
      {"bym", {{{Codes(16, 18), 32}, {Codes(17, 77), 33}}}, 2},
      {"byś"_w, {{{Codes(16, 18), 35}, {Codes(17, 77), 36}}}, 2},
      {"by", {{{Codes(16), 38}, {Codes(17, 77), 39}, {Codes(18), 40}, {Codes(24), 45}, {Codes(25, 78), 46}}}, 5},
      {"byśmy"_w, {{{Codes(24), 41}, {Codes(25, 78), 42}}}, 2},
      {"byście"_w, {{{Codes(24), 43}, {Codes(25, 78), 44}}}, 2},
  }};
  return rows;
}

// The fused endings in the order they are tried ("by" twice, as the list has it).
constexpr std::array<std::string_view, 6> kFusedEndings{"bym", "byś"_w, "by", "byśmy"_w, "byście"_w, "by"};

constexpr std::string_view kParticles = "<by><bym><byś><byśmy><byście>"_w;
constexpr std::string_view kRelativeBases =
    "<który><która><które><który0><który06><który1><który14><który2><który3><który4><który5><;><.><?><!>"_w;
constexpr std::string_view kQuestionBases = "<co><kto><jaki>";
constexpr std::string_view kCoordinators = "<i><a><ani>";

constexpr std::string_view kRussianParticles =
    "<by><b><esli by><esli b><kogda by><kogda b><slovno by><slovno b><hot' by><hotâ by><hotâ b><čtóby><čtób>"
    "<âkoby><daby><dlâ togó čtóby><dlâ togó čtób><čem by>"_w;
constexpr CharSet kRussianPastCodes = CodesOf({{16, 18}, {20, 20}, {77, 77}});
// The Polish person endings of the Russian particle, by person-number 1-6.
constexpr std::array<std::string_view, 6> kRussianPersonEndings{"m", "ś"_w, "", "śmy"_w, "ście"_w, ""};

// "aby", "Aby", "ABY" for "by", "By", "BY".
std::string ConjunctionText(const std::string& particle) {
  if (IsAllUpperCase(particle) && particle.size() > 1) return "A" + particle;
  if (StartsUpperCase(particle)) return "A" + LowerCase1250(particle);
  return "a" + particle;
}

}  // namespace

bool TWypowiedzeniePl::RecodeConditionalVerb(int v, std::string_view particle) {
  TWypSlowoPl& verb = *Word(v);
  const int before = verb.GrammarCode;
  for (const ConditionalRow& row : ConditionalRows()) {
    if (row.Particle != particle) continue;
    for (int k = 0; k < row.Count; ++k)
      if (verb.RecodeMeanings(row.Recodings[k].From, row.Recodings[k].To, true)) break;
    break;
  }
  if (verb.GrammarCode == before) return false;
  verb.DeriveMeaningFeatures();
  return true;
}

void TWypowiedzeniePl::ResolveConditionalParticle() {
  if (SourceLanguage != kLangPolish) return;
  // The first verb after the last particle, so that particles before the
  // same verb do not walk to it again.
  int nextVerb = -1;
  const auto known = [this](int i, const std::string& text) {
    if (IsInDictionaries(text, SourceLanguage)) return true;
    // A sentence-initial word is asked for also with its first letter lowered.
    return (i == 0 || Word(i)->SourceCapital != 0) && StartsUpperCase(text) &&
           IsInDictionaries(LowerFirstChar(text), SourceLanguage);
  };
  for (int i = 0; i < WordCount(); ++i) {
    TWypSlowoPl& w = *Word(i);
    if (WordIsOneOf(i, kParticles, true, false)) {
      const bool afterComma = WordIs(i - 1, ",", false, false) ||
                              (WordIs(i - 2, ",", false, false) && WordIsOneOf(i - 1, "<tak><i><a><ale><albo>", false, false)) ||
                              (WordIs(i - 3, ",", false, false) && WordIs(i - 2, "po", false, false) &&
                               WordIs(i - 1, "to", false, false));
      if (afterComma) {
        w.ChangeText(ConjunctionText(w.Text));
        ResolveWordMeaning(i);
        continue;
      }
      const std::string before = i > 0 ? LowerCase1250(Word(i - 1)->Text) : std::string();
      if (i == 0 || !(before.ends_with("no") || before.ends_with("to"))) {
        if (nextVerb <= i) {
          nextVerb = i + 1;
          while (nextVerb < WordCount() && !WordClassIs(nextVerb, word_class::Verb)) ++nextVerb;
        }
        if (nextVerb < WordCount() && RecodeConditionalVerb(nextVerb, LowerCase1250(w.Text))) w.OutputFlag = 0;
      }
      continue;
    }
    if (w.Meanings.Count() > 0 || w.HasFeature(feature::KeptVerbatim) || TargetLanguage == kLangRussian) continue;
    const std::string lower = LowerCase1250(w.Text);
    for (std::string_view ending : kFusedEndings) {
      if (!(ending.size() < lower.size() && lower.ends_with(ending))) continue;
      const std::string stem = w.Text.substr(0, w.Text.size() - ending.size());
      if (!known(i, stem + "by") && known(i, stem)) {
        w.ChangeText(stem);
        ResolveWordMeaning(i);
        RecodeConditionalVerb(i, ending);
      }
      break;
    }
  }
}

void TWypowiedzeniePl::MarkClauseStarts() {
  const int n = WordCount();
  const auto mark = [this](int a) {
    if (a > 0 && WordIsOneOf(a - 1, "<,><i><a>", false, false)) --a;
    Word(a)->IncludeFeature(feature::ClauseStart);
  };
  // The candidate starts.
  for (int i = 0; i < n; ++i) {
    if (i == 0) {
      mark(0);
      continue;
    }
    if (WordClassIs(i, word_class::Conjunction)) {
      if (!WordIsOneOf(i, kCoordinators, true, false) &&
          !(WordIsOneOf(i, kParticles, true, false) && Word(i)->OutputFlag == 0))
        mark(i);
      continue;
    }
    if (LemmaIsOneOf(i, kRelativeBases)) {
      mark(WordClassIs(i - 1, word_class::Preposition) ? i - 1 : i);
    } else if (LemmaIsOneOf(i, kQuestionBases) && WordIs(i - 1, ",", false, false)) {
      mark(i - 1);
    } else if (LemmaIsOneOf(i, kQuestionBases) && i > 1 && WordClassIs(i - 1, word_class::Preposition) &&
               WordIs(i - 2, ",", false, false)) {
      mark(i - 2);
    } else if (WordIs(i, "jakby", false, false) && WordIs(i - 1, ",", false, false)) {
      mark(i - 1);
    }
  }

  // A clause with two finite verbs is cut before the second one.
  const auto finite = [this](int k) { return WordCodeIn(k, FiniteVerbCodes) && Word(k)->OutputFlag != 0; };
  // Steps back over a conjunction and then over "," or "czy", never reaching b.
  const auto stepBack = [this](int c, int b) {
    if (c - 1 > b && WordClassIs(c - 1, word_class::Conjunction)) --c;
    if (c - 1 > b && WordIsOneOf(c - 1, "<,><czy>", false, false)) --c;
    return c;
  };
  for (int first = 0; first < n;) {
    const int last = ClauseEnd(first);
    int b = -1;
    for (int v = first; v <= last && v < n; ++v) {
      if (!finite(v)) continue;
      if (b < 0) {
        b = v;
        continue;
      }
      int c = -1;
      for (int k = v - 1; k > b && c < 0; --k)
        if (WordIsOneOf(k, "<:><->", false, false)) c = k;
      for (int k = v - 1; k > b && c < 0; --k)
        if (WordIsOneOf(k, kCoordinators, false, false)) c = k;
      for (int k = v - 1; k > b && c < 0; --k)
        if (WordIs(k, ",", false, false) || LemmaIsOneOf(k, kQuestionBases)) c = k;
      int d;
      if (c >= 0) {
        d = stepBack(c, b);
      } else {
        d = v;
        if (InBareNounGroup(v - 1))
          d = GroupStart(v - 1, false);
        else if (InPrepositionalGroup(v - 1))
          d = GroupStart(v - 1, true);
        d = stepBack(d, b);
        if (d <= b) d = v;
      }
      Word(d)->IncludeFeature(feature::ClauseStart);
      b = v;  // the clause that now holds v starts at d; its first verb is v
    }
    first = last + 1;
  }
}

void TWypowiedzeniePl::ResolveRussianConditional() {
  if (SourceLanguage != kLangRussian) return;
  int nextFinite = -1;
  for (int i = 0; i < WordCount(); ++i) {
    if (!WordIsOneOf(i, kRussianParticles, true, false)) continue;
    if (WordIsOneOf(i, "<by><b>", true, false) && i > 0 && WordCodeIn(i - 1, kRussianPastCodes)) {
      Word(i)->OutputFlag = 0;
      if (TargetLanguage == kLangPolish && GroupIndexOf(i - 1) >= 0) GroupOf(i - 1)->TargetVerbCode = 4;
      continue;
    }
    if (nextFinite <= i) {
      nextFinite = i + 1;
      while (nextFinite < WordCount() && !WordCodeIn(nextFinite, FiniteVerbCodes)) ++nextFinite;
    }
    const int v = nextFinite;
    if (v >= WordCount() || !WordCodeIn(v, kRussianPastCodes)) continue;
    int p = Word(v)->PersonNumberCode;
    if (p == 5 && WordIsOneOf(v - 1, "<vy><Vy>", false, false)) {
      const int setting = Settings().RuPlZaimekVy;
      if (setting == 2 || setting == 3)
        p = 3;
      else if (setting >= 4 && setting <= 6)
        p = 6;
    }
    if (p >= 1 && p <= 6) Word(i)->InnerSuffix.insert(0, kRussianPersonEndings[static_cast<std::size_t>(p - 1)]);
    if (GroupIndexOf(v) >= 0) GroupOf(v)->TargetPersonNumberCode = p >= 4 && p <= 6 ? 6 : 3;
  }
}

}  // namespace vrk
