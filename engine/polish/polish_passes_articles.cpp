// The passes of the Polish utterance: articles and English verb marks, and
// the word list's change handler (English target only).
//
// Polish has no articles: ChooseEnglishArticles, ChooseGermanArticles and
// ChooseItalianArticles give each noun group the article its target wants
// (1 definite, 2 indefinite, 0 none; German also the adjective declension).
// MarkEnglishProgressive marks the present forms an English target renders
// in the progressive (feature 37), and OnWordListChanged keeps feature 86
// (a bare infinitive follows) on the verbs of a clause whose finite verb's
// chosen rendering is a modal.
#include <algorithm>
#include <string>
#include <string_view>

#include "engine/dictionaries/category_dictionary.h"
#include "engine/dictionaries/dictionary_sets.h"
#include "engine/foundations/case_mapping.h"
#include "engine/foundations/case_styles.h"
#include "engine/foundations/engine_text.h"
#include "engine/foundations/grammar_codes.h"
#include "engine/foundations/language_table.h"
#include "engine/foundations/settings_object.h"
#include "engine/foundations/string_toolkit.h"
#include "engine/polish/polish_utterance.h"

namespace vrk {
namespace {

constexpr int kProgressiveFeature = 37;
constexpr int kPredicativeFeature = 75;
constexpr int kNoArticleFeature = 72;
constexpr int kBareInfinitiveFeature = 86;
constexpr int kItalianNoArticleFeature = 82;
constexpr int kHeadFlag = 3;
constexpr int kNoGermanArticleFlag = 4;
constexpr int kNoArticleFlag = 15;
constexpr int kObjectKind = 11;

constexpr CharSet kNounCodes = CodesOf({{181, 250}});

// The forms of "który" a noun group after which agrees with it takes no article.
constexpr std::string_view kRelativeForms =
    "<który><który0><który06><który1><który14><który2><który3><który4><który5>"_w;
constexpr std::string_view kNoArticleHeads = "<r.><mln><mld>";
constexpr std::string_view kNoArticleEquivalents =
    "<euro><percent><thousand><million><billion><hi><everybody else>";
constexpr std::string_view kHaveFindVerbs = "<mieć><znajdować><znaleźć>"_w;
constexpr std::string_view kAgoWords = "<temu><temu2>";
// The first equivalents that never take the progressive.
constexpr std::string_view kStativeVerbs = "<be><have><think><can><could><must>";
constexpr std::string_view kMotionVerbs = "<iść><jechać>"_w;
constexpr std::string_view kNowWords = "<teraz><właśnie>"_w;
// The tokens of a rendering after which an infinitive is bare.
constexpr std::string_view kModalTokens = "<can><cannot><may><must><could><might><should><let><will><would><shall>";

// German: the base forms whose group takes no article, and the determiners.
constexpr std::string_view kGermanBareHeads = "<pan2><pani2><Panstwo1><Panstwo2><Panstwo3><Panstwo4><dolar><euro><Euro><marka>";
constexpr std::string_view kGermanWeakAfter =
    "<który><który0><który06><który1><który14><który2><który3><który4><który5><jaki1><jaki2><jaki4>"_w;
constexpr std::string_view kGermanMixedAfter = "<jaki0><jaki0S><jaki4S><Państwa>"_w;
constexpr std::string_view kDerWords =
    "<der><derjenige><derselbe><dieser><jener><jeder><mancher><aller><welcher><irgendwelcher>";
constexpr std::string_view kEinWords =
    "<ein><kein><irgendein><mein><dein><sein><ihr><unser><euer><Ihr><was für ein><ein solcher>"_w;
constexpr std::string_view kGermanQuantityWords = "<einige><etliche><mehrere><viele><dessen><deren><wessen>";

// Italian: the determiners after which a noun takes no article, the family
// nouns after a possessive, the possessives, the country names.
constexpr std::string_view kItalianDeterminers =
    "<questo><codesto><cotesto><quel><quello><che><quale><quanto><alquanto><molto><parecchio><poco><tanto><troppo>"
    "<alcuno><altrettale><altro><certo><diverso><taluno><ciascuno><veruno><nessuno><ogni><qualunque><qualsiasi>"
    "<qualsivoglia><qualche><qualcuno>";
constexpr std::string_view kItalianFamilyNouns =
    "<padre><madre><fratello><sorella><figlio><figlia><zio><zia><cugino>";
constexpr std::string_view kItalianPossessives = "<mio><tuo><suo><nostro><vostro>";
constexpr std::string_view kItalianCountries = "<Pologna><Italia>";
constexpr std::string_view kItalianQuantifiers = "<tutto><qualcuno><alcuno><alcuni>";

// The first word of a first equivalent ("to go" gives "go").
std::string FirstVerbWord(std::string equivalent) {
  if (equivalent.starts_with("to ")) equivalent.erase(0, 3);
  return equivalent.substr(0, equivalent.find(' '));
}

}  // namespace

void TWypowiedzeniePl::ChooseEnglishArticles() {
  if (TargetLanguage != kLangEnglish || !Settings().EnWstawiajPrzedimki) return;
  const int count = WordCount();
  // The clause verb, found once per clause.
  int clauseLast = -1, verb = -1;
  for (int i = 0; i < count;) {
    if (!IsNounGroupStart(i)) {
      ++i;
      continue;
    }
    const int last = GroupEnd(i, false);
    TCustomWypGrupa& group = *GroupOf(i);
    const int next = last + 1;
    if (i > clauseLast) {
      int first;
      ClauseBounds(i, first, clauseLast);
      verb = FindVerbInClause(first);
    }
    const auto chosen = [&]() -> int {
      if (!group.HasFlag(kHeadFlag)) return -1;
      const TWypSlowoPl& before = *Word(i - 1);
      if (LemmaIsOneOf(i - 1, kRelativeForms) && InRange(group.Gender, 0, TRodzajCasus::kSlots - 1) &&
          !before.GenderCases.CasesIn(static_cast<std::uint8_t>(group.Gender), group.CaseNumberCodes).empty())
        return -1;
      if (WordIsOneOf(NounGroupHead(i), kNoArticleHeads, false, false)) return -1;
      // 1. The group's last noun.
      int n = last;
      while (n >= i && !WordCodeIn(n, kNounCodes)) --n;
      if (n < i || Word(i)->Meanings.Count() == 0) return -1;
      // 2. A countable singular noun, a modifier before it.
      TWypSlowoPl& noun = *Word(n);
      const std::string nounCode = noun.Meanings.FirstSenseCodeOfClass(word_class::Noun);
      if (GenderOfEntryCode(nounCode, SourceLanguage, false) > 4) return -1;
      if (NumberOfEntryCode(nounCode, SourceLanguage, false) == 2) return -1;
      if (i != n && Word(i)->Meanings.FirstSenseCodeOfClass(word_class::Adjective).empty() &&
          Word(i)->Meanings.FirstSenseCodeOfClass(word_class::Adverb).empty())
        return -1;
      // The target number, while no pass has set it, follows the source's.
      if (group.TargetNumber == 2 || (group.TargetNumber == 0 && group.Number == 2)) return -1;
      for (int k : {n, i})
        if (WordClassIs(k, word_class::Pronoun) || WordClassIs(k, word_class::Determiner)) return -1;
      if (noun.HasFeature(kNoArticleFeature)) return -1;
      // 3. A common noun whose equivalent counts.
      const std::string equivalent = noun.FirstEquivalent(false);
      if (!StartsLowerCase(noun.Text) || !StartsLowerCase(equivalent)) return -1;
      if (Dictionaries != nullptr && Dictionaries->Categories2 != nullptr &&
          Dictionaries->Categories2->HasValue(equivalent, "uncountable$"))
        return -1;
      if (IsInAngleList(equivalent, kNoArticleEquivalents, true, false)) return -1;
      if (WordIs(i, "jak", false, false)) return -1;
      // 4. The article.
      if (noun.HasFeature(kPredicativeFeature)) return 2;
      if (LemmaInCategory(n, "czas$") && WordIsOneOf(n + 1, kAgoWords, false, false)) return 2;
      if (group.Kind == kObjectKind && verb >= 0 && verb < i && LemmaIsOneOf(verb, kHaveFindVerbs)) return 2;
      return 1;
    };
    const int article = chosen();
    if (article >= 0) group.ArticleCode = article;
    // 5. A vocative takes none.
    if (group.CaseNumberCodes == "7") group.ArticleCode = 0;
    // The English rendering writes the article the group's definiteness gives.
    group.Definiteness = group.ArticleCode;
    i = next;
  }
}

void TWypowiedzeniePl::ChooseGermanArticles() {
  if (TargetLanguage != kLangGerman) return;
  const int count = WordCount();
  for (int i = 0; i < count; ++i) {
    if (!IsNounGroupStart(i) || GroupHasFlag(i, kNoGermanArticleFlag)) continue;
    TCustomWypGrupa& group = *GroupOf(i);
    const int last = GroupEnd(i, false);
    // 1. The group's last noun of a noun sense.
    int n = last;
    while (n >= i && !(WordCodeIn(n, NominalCodes) &&
                       !Word(n)->Meanings.FirstSenseCodeOfClass(word_class::Noun).empty()))
      --n;
    if (n < i || WordHasFeature(n - 1, feature::Number) || LemmaIsOneOf(n, kGermanBareHeads)) continue;
    const bool plural = group.TargetNumber == 2;
    int article = -1, declension = 0;
    // 2. A determiner before or in the group.
    if (LemmaIsOneOf(i - 1, kGermanWeakAfter)) {
      article = 0;
      declension = 1;
    } else if (LemmaIsOneOf(i - 1, kGermanMixedAfter)) {
      article = 0;
      declension = 2;
    } else {
      for (int k = i; k <= last && article < 0; ++k) {
        const std::string e = Word(k)->FirstEquivalent(false);
        if (IsInAngleList(e, kDerWords, false, false)) {
          article = 0;
          declension = 1;
        } else if (IsInAngleList(e, kEinWords, false, false)) {
          article = 0;
          declension = 2;
        } else if (IsInAngleList(e, kGermanQuantityWords, false, false)) {
          article = 0;
          declension = 0;
        }
      }
    }
    const auto both = [&](int value) { article = declension = value; };
    if (article < 0 && (i == last || WordCodeIn(i, NominalCodes))) {
      // 3. One word, or a group that begins with its noun.
      if (plural && (group.TargetCase == 1 || group.TargetCase == 4))
        both(0);
      else if (plural && (group.TargetCase == 2 || group.TargetCase == 3))
        both(1);
      else if (Word(n)->FirstEquivalentOfClass(false, ClassBit(word_class::Noun), false).find('$') !=
               std::string::npos)
        both(1);
      else if (StartsUpperCase(Word(n)->Text))
        both(0);
      else if (WordHasFeature(n, kPredicativeFeature) || WordIs(n - 1, "als", false, false))
        both(0);
      else
        both(1);
    } else if (article < 0) {
      // 4. A longer group led by a modifier.
      bool definite = false;
      for (int k = i; k <= last; ++k) {
        const std::string e = Word(k)->FirstEquivalent(false);
        definite = definite || Word(k)->Degree == 2 ||
                   (!e.empty() && (Byte(e.back()) == 247 || e.back() == '-'));
      }
      if (definite)
        both(1);
      else if (plural)
        both(0);
      else if (WordHasFeature(n, kPredicativeFeature))
        both(2);
      else
        both(1);
    }
    // 5.
    group.ArticleCode = group.CaseNumberCodes == "7" || group.HasFlag(kNoArticleFlag) ? 0 : article;
    group.Declension = static_cast<std::uint8_t>(declension);
  }
}

void TWypowiedzeniePl::ChooseItalianArticles() {
  if (TargetLanguage != kLangItalian) return;
  const int count = WordCount();
  int clauseLast = -1, verb = -1;
  for (int i = 0; i < count; ++i) {
    if (!InNounGroup(i)) continue;
    TCustomWypGrupa& group = *GroupOf(i);
    if (i > clauseLast) {
      int first;
      ClauseBounds(i, first, clauseLast);
      verb = FindVerbInClause(first);
    }
    // The head of the group (a superlative of the group decides after it).
    if (Word(i)->Degree == 2 || NounGroupHead(i) != i || !WordCodeIn(i, NominalCodes)) continue;
    const int start = GroupStart(i, false);
    const std::string e = Word(i)->FirstEquivalent(false);
    const std::string e1 = Word(i - 1)->FirstEquivalent(false);
    const std::string e0 = Word(start)->FirstEquivalent(false);
    const bool oneWord = start == GroupEnd(i, false);
    const bool predicative = WordHasFeature(i, kPredicativeFeature);
    const bool country = IsInAngleList(e, kItalianCountries, false, false);
    const auto numeral = [this](int k) {
      return WordCodeIn(k, NumeralCodes) || WordHasFeature(k, feature::Number);
    };
    int article;
    if (numeral(i - 1) || numeral(start) || IsInAngleList(e1, kItalianDeterminers, false, false) ||
        IsInAngleList(e0, kItalianDeterminers, false, false) || WordHasFeature(i, kItalianNoArticleFeature))
      article = 0;
    else if (StartsUpperCase(e) && oneWord && !country)
      article = 0;
    else if (country && IsInAngleList(Word(i - 1)->FirstEquivalent(false), "<in><di>", false, false))
      article = 0;
    else if (WordIsOneOf(start - 1, "<jako><bez>", false, true) || (predicative && oneWord) ||
             (IsInAngleList(e, kItalianFamilyNouns, false, false) &&
              IsInAngleList(e1, kItalianPossessives, false, false)) ||
             group.CaseNumberCodes == "7")
      article = 0;
    else if (predicative && start != i)
      article = 2;
    else if ((group.Kind == kObjectKind || group.Kind == 39) && verb >= 0 && LemmaIs(verb, "mieć"_w))
      article = 2;
    else if (group.Kind == 15 && verb >= 0 && verb < i && LemmaIs(verb, "mieć"_w))
      article = 2;
    else
      article = 1;
    group.ArticleCode = article;
  }
  // A superlative makes its group definite.
  for (int i = 0; i < count; ++i)
    if (InNounGroup(i) && Word(i)->Degree == 2) GroupOf(i)->ArticleCode = 1;
  // "tutto", "qualcuno" ... leading a group with an article.
  for (int i = 0; i < count; ++i) {
    if (!IsNounGroupStart(i) || GroupOf(i)->ArticleCode <= 0 || IsOneWordGroup(i)) continue;
    if (IsInAngleList(Word(i)->FirstEquivalent(false), kItalianQuantifiers, false, false))
      Word(i)->IncludeFeature(1);
  }
}

void TWypowiedzeniePl::MarkEnglishProgressive() {
  if (TargetLanguage != kLangEnglish) return;
  const int count = WordCount();
  for (int first = 0; first < count;) {
    const int last = ClauseEnd(first);
    bool now = false;
    for (int k = first; k <= last && !now; ++k) now = WordIsOneOf(k, kNowWords, false, false);
    for (int k = first; k <= last; ++k) {
      TWypSlowoPl& w = *Word(k);
      if (w.TenseCode != 1) continue;
      if (LemmaIsOneOf(k, kMotionVerbs) ||
          (now && !IsInAngleList(FirstVerbWord(w.FirstEquivalent(false)), kStativeVerbs, false, false)))
        w.IncludeFeature(kProgressiveFeature);
    }
    first = last + 1;
  }
}

void TWypowiedzeniePl::OnWordListChanged(TCustomWypSlowo& word) {
  if (TargetLanguage != kLangEnglish) return;
  const int i = word.Index();
  if (i < 0 || !WordCodeIn(i, FiniteVerbCodes)) return;
  const std::string text = LowerCase1250(word.CurrentOutputText());
  bool modal = false;
  for (std::size_t p = 0; p <= text.size() && !modal;) {
    const std::size_t blank = std::min(text.find(' ', p), text.size());
    const std::string_view token = std::string_view(text).substr(p, blank - p);
    modal = IsInAngleList(token, kModalTokens, true, false) ||
            (token == "need" && text.find("not") != std::string::npos);
    p = blank + 1;
  }
  int first, last;
  ClauseBounds(i, first, last);
  for (int k = first; k <= last; ++k) {
    if (!WordCodeIn(k, VerbFormCodes)) continue;
    if (modal)
      Word(k)->IncludeFeature(kBareInfinitiveFeature);
    else
      Word(k)->ExcludeFeature(kBareInfinitiveFeature);
  }
}

}  // namespace vrk
