// Prepositions, case narrowing, dates and names. After the groups are built
// every noun group is visited once: day-month-year dates and titles with
// names are merged, the case codes of a group after a preposition give the
// preposition its sense (a numbered text whose dictionary entry carries the
// right equivalent), and a bare group's codes are narrowed by what stands
// before it. A case-code string keeps its letters in the order the rule
// that set it writes them: later rules read its first letter.
#include <string>

#include "engine/dictionaries/dictionary_kinds.h"
#include "engine/foundations/case_mapping.h"
#include "engine/foundations/case_styles.h"
#include "engine/foundations/language_table.h"
#include "engine/foundations/russian_notation.h"
#include "engine/foundations/settings_object.h"
#include "engine/foundations/string_toolkit.h"
#include "engine/polish/polish_group_tables.h"
#include "engine/polish/polish_refine_tables.h"
#include "engine/polish/polish_utterance.h"
#include "engine/polish/polish_variant_headwords.h"

namespace vrk {
namespace {

using namespace polish_refine;

constexpr int kOrdinalFeature = 24;
constexpr int kMonthFeature = 33;
constexpr int kYearFeature = 34;
constexpr int kNotTranslatedFeature = 82;
constexpr int kPluralOnlyFeature = 85;
constexpr int kPersonFeature = 155;
constexpr int kFirstNameFeature = 166;
constexpr int kNameFeature167 = 167;
constexpr int kNameFeature168 = 168;
constexpr int kSurnameFeature = 169;
constexpr int kNameFeature170 = 170;
constexpr int kNameFeature171 = 171;
constexpr int kTimeWordFeature = 218;
constexpr int kTemporalPrepositionFeature = 219;

// These two are flags of a group, set with IncludeFlag. The numbers above them are features of a
// word, so the two ranges must not be mixed.
constexpr int kAdjectivalAttributeFlag = 18;
constexpr int kRussianNarrowedFlag = 44;

constexpr int kPrepositionalKind = 4;
constexpr int kDateKind = 50;

// A preposition of two cases: variant 1 where the group can take the first
// case, else variant 2 where it can take the second, else variant 1 with
// both cases left open.
template <class Set>
void SetByCase(const std::string& cases, const std::string& prep, std::string_view first, std::string_view second,
               std::string_view both, const Set& set) {
  // The order of the tests is the preference. For "na" with "6F" first and "4D" second, codes "46"
  // give "na1", because the first case is tried before the second. The preposition's own case
  // codes are rewritten just in the last branch, where neither case fits.
  if (HaveCommonChar(cases, first))
    set(prep + "1");
  else if (HaveCommonChar(cases, second))
    set(prep + "2");
  else
    set(prep + "1", both);
}

constexpr CharSet kAdverbCode = CodesOf({{168, 168}});
constexpr CharSet kRussianNonAttributiveCodes = CodesOf({{66, 69}, {83, 86}, {114, 117}, {147, 150}});

// A digit is a singular case and a letter a plural one. The rules pair them by case, as in "2B"
// for the genitive, "4D" for the accusative or "5E" for the instrumental.
constexpr std::string_view kSingular = "1234567";
constexpr std::string_view kPlural = "ABCDEF";

// The whole code string is looked up, so order counts. That is why lists name both "<2AD>" and
// "<AD2>".
bool In(std::string_view codes, std::string_view list) { return IsInAngleList(codes, list, false, false); }
// The first letter alone decides: "BD" counts as plural, "24" does not, and an empty string gives
// false.
bool StartsPlural(std::string_view codes) { return !codes.empty() && kPlural.find(codes.front()) != std::string_view::npos; }

// The text ends in one of the endings, compared without regard to case.
bool EndsWithAny(std::string_view text, std::initializer_list<std::string_view> endings) {
  // Just the text is lowered, so the endings must be passed in small letters.
  const std::string lower = ApplyCaseStyle(text, 2, true);
  for (std::string_view e : endings)
    if (lower.size() >= e.size() && std::string_view(lower).substr(lower.size() - e.size()) == e) return true;
  return false;
}

// The text begins with a capital (a small) letter.
bool StartsCapital(std::string_view text) { return !text.empty() && LowCaseChar1250(text.front()) != text.front(); }
// A digit or a sign is changed by neither mapping, so this test and StartsCapital both fail for
// it. One is not the negation of the other.
bool StartsSmall(std::string_view text) { return !text.empty() && UpCaseChar1250(text.front()) != text.front(); }

// The word was found among the proper names.
bool IsProperName(const TWypSlowoPl& w) {
  // Every reading is searched, not just the first, so a name listed behind a common word still
  // counts.
  for (int k = 0; k < w.Meanings.Count(); ++k)
    if (w.Meanings.GetItem(k).DictionaryKind == kKindProperNames) return true;
  return false;
}

// The code set is exactly {a, b}.
bool IsExactly(const CharSet& codes, int a, int b) {
  // The sets are compared whole, so a word with a third reading fails even when a and b are both
  // present.
  CharSet pair;
  IncludeCode(pair, a);
  IncludeCode(pair, b);
  return codes == pair;
}

}  // namespace

// --- Step 21 ---

void TWypowiedzeniePl::ResolveNominalPrepositions(int i) {
  // The word was grouped as a noun, but a genitive group after it ("2" or "B") shows that it works
  // as a preposition.
  if (!IsOneWordNounGroup(i) || !WordIsOneOf(i, kNominalPrepositions, false, false) || !InNounGroup(i + 1) ||
      !GroupCaseIn(i + 1, "2B", false) || !Word(i)->CanBeClass(word_class::Preposition))
    return;
  // The word has to leave its noun group and take the preposition reading now. When the main loop
  // reaches the next word, it tests the class of the word before it to choose between preposition
  // sense and bare narrowing.
  GetWords()->DeleteGroup(GroupIndexOf(i));
  Word(i)->ChooseMeaningOfClass(word_class::Preposition);
  GroupOf(i + 1)->SetKind(kPrepositionalKind);
}

// One pass from left to right does the merging and the case work, so a group is handled when
// everything before it is already settled. The two adverb passes come afterwards because they
// depend on the final group borders.
void TWypowiedzeniePl::ResolvePrepositionCase() {
  // Any source language other than Russian goes by the Polish rules.
  const bool polish = SourceLanguage != kLangRussian;
  for (int i = 0; i < WordCount(); ++i) {
    ResolveNominalPrepositions(i);
    if (IsNounGroupStart(i)) {
      TCustomWypGrupa* g = GroupOf(i);
      // The full set of codes is kept here before the rules below cut it down.
      g->SecondCaseNumberCodes = g->CaseNumberCodes;
      // A date: day, month name and year.
      if (IsOneWordNounGroup(i) && (WordHasFeature(i, feature::Number) || WordHasFeature(i, kOrdinalFeature)) &&
          IsOneWordNounGroup(i + 1) && WordHasFeature(i + 1, kMonthFeature) && GroupCaseIn(i + 1, "2", false)) {
        // In "5 maja 1999 roku" the month's group survives and grows backwards over the day. The
        // pointer g is fetched again because the group it pointed to has just been deleted.
        GetWords()->DeleteGroup(GroupIndexOf(i));
        g = GroupOf(i + 1);
        g->SetFirst(i);
        if (WordClassIs(i - 1, word_class::Preposition)) {
          // After a preposition the month's codes are kept, since the sense of the preposition is
          // chosen from them a few steps below.
          g->SetKind(kPrepositionalKind);
        } else {
          g->SetKind(kDateKind);
          // A bare date is fixed as accusative singular, whatever codes the month had.
          g->CaseNumberCodes = "4";
        }
        g->SubKind = 0;
        // The year is tested on the word itself, and the result then serves both shapes: a lone
        // "1999", or a two-word group "1999 roku" or "1999 r." ending exactly at i + 3.
        const bool year = WordHasFeature(i + 2, feature::Number) && WordHasFeature(i + 2, kYearFeature);
        if (IsOneWordNounGroup(i + 2) && year) {
          GetWords()->DeleteGroup(GroupIndexOf(i + 2));
          g->SetLast(i + 2);
        } else if (IsNounGroupStart(i + 2) && GroupEnd(i + 2, false) == i + 3 && year &&
                   (WordIs(i + 3, "roku", false, false) || WordIs(i + 3, "r.", false, false))) {
          GetWords()->DeleteGroup(GroupIndexOf(i + 2));
          g->SetLast(i + 3);
        }
      }
      // A word without a plural keeps the singular readings.
      const int head = NounGroupHead(i);
      // The group is fetched again through its head, since a date merge may have replaced it.
      if (LemmaInCategory(head, "noplur$")) {
        std::string& codes = GroupOf(head)->CaseNumberCodes;
        const std::string singular = CommonChars(codes, kSingular);
        // Codes "2B" become "2". Codes with no singular part, such as "BD", are left alone, so the
        // group is not left without a case.
        if (!singular.empty()) codes = singular;
      }
      if (WordClassIs(i - 1, word_class::Preposition)) {
        if (polish)
          ResolvePolishPreposition(i);
        else
          ResolveRussianPreposition(i);
      } else {
        // A group with no preposition before it is narrowed by its neighbours instead.
        NarrowGroupCase(GroupStart(i, false));
      }
    }
    // A title before a name.
    if (IsNounGroupEnd(i) && (LemmaIs(i, "pan") || LemmaIs(i, "pani") || LemmaInCategory(i, "title$")) &&
        IsOneWordNounGroup(i + 1) &&
        HaveCommonChar(GroupOf(i)->CaseNumberCodes, GroupOf(i + 1)->CaseNumberCodes) &&
        (WordHasFeature(i + 1, kNameFeature167) || WordHasFeature(i + 1, kNameFeature168) ||
         WordHasFeature(i + 1, kNameFeature171) ||
         (IsProperName(*Word(i + 1)) && Word(i + 1)->IsCapitalised()))) {
      TCustomWypGrupa* g = GroupOf(i);
      // The condition above guarantees a shared case, so the result is not empty: "12" and "24"
      // leave "2". The name's codes must be read before its group is deleted.
      g->CaseNumberCodes = CommonChars(g->CaseNumberCodes, GroupOf(i + 1)->CaseNumberCodes);
      GetWords()->DeleteGroup(GroupIndexOf(i + 1));
      g->SetLast(i + 1);
    }
    // A first name and the name after it.
    const TWypSlowoPl& next = *Word(i + 1);
    // The capital may be in the text as it stands or recorded in one of the flags of the word.
    const bool nextCapital =
        IsValidWord(i + 1) && (StartsCapital(next.Text) ||
                               next.SourceCapital != 0 || next.InitialCapital != 0 || next.EveryWordCapitalised != 0);
    // The first name may end its group or be the last word but one in it, as after the title merge
    // above. The second name may be ungrouped, a group of its own or the end of a group.
    if (InNounGroup(i) && (IsNounGroupEnd(i) || IsNounGroupEnd(i + 1)) &&
        (WordHasFeature(i, kFirstNameFeature) || WordHasFeature(i, kNameFeature170)) && StartsCapital(Word(i)->Text) &&
        nextCapital &&
        (!InNounGroup(i + 1) || IsOneWordNounGroup(i + 1) || IsNounGroupEnd(i + 1)) && next.StartsWithLetter()) {
      TCustomWypGrupa* g = GroupOf(i);
      // A name in a separate group is merged and the shared cases are kept. If the two share none,
      // the first name's codes stand. An ungrouped name skips this and is just taken in by SetLast
      // below.
      if (IsNounGroupEnd(i) && InNounGroup(i + 1)) {
        const std::string common = CommonChars(g->CaseNumberCodes, GroupOf(i + 1)->CaseNumberCodes);
        if (!common.empty()) g->CaseNumberCodes = common;
        GetWords()->DeleteGroup(GroupIndexOf(i + 1));
      }
      if (g->Last < i + 1) g->SetLast(i + 1);
      TWypSlowoPl& name = *Word(i + 1);
      // A word already marked as a first name or surname keeps its own translation. Any other is
      // made a surname and rendered from its text.
      if (!name.HasFeature(kFirstNameFeature) && !name.HasFeature(kSurnameFeature) &&
          !name.HasFeature(kNameFeature170)) {
        const std::string text = name.Text;
        // A small base form means a common word used as a name, so it is written with a capital
        // and what was set to stand before its translation is dropped. An empty base form goes to
        // the other branch.
        if (StartsSmall(name.BaseForm)) {
          name.IncludeFeature(kSurnameFeature);
          SetNameRendering(i + 1, text, true);
          name.LeadingText.clear();
          name.WordsBefore.clear();
        } else {
          name.IncludeFeature(kPersonFeature);
          name.IncludeFeature(kSurnameFeature);
          SetNameRendering(i + 1, text, false);
        }
        // A surname not read as a noun borrows the grammar code of the first name, so both are
        // treated alike from here on.
        if (!WordClassIs(i + 1, word_class::Noun) && WordClassIs(i, word_class::Noun))
          name.SetGrammarCode(Word(i)->GrammarCode);
      }
    }
  }

  // A town adjective or a time word of one reading as an adverb.
  for (int i = 0; i < WordCount(); ++i) {
    // A quick filter; the exact comparison of the code sets below makes the decision.
    if (!WordCodeIs(i, 224) && !WordCodeIs(i, 247)) continue;
    const CharSet codes = Word(i)->Meanings.CodesByPriority(false, true);
    // The noun reading is kept if a preposition or a verb governing case 5 needs the word.
    // Otherwise nothing in the sentence calls for a noun and the adverb is taken.
    if ((IsExactly(codes, 168, 247) || IsExactly(codes, 168, 224)) && IsOneWordNounGroup(i) &&
        !InPrepositionalGroup(i) && !VerbGovernsCase(GroupStart(i, true), 5)) {
      // An adverb must not stay behind as a noun group, so the group goes first.
      GetWords()->DeleteGroup(GroupIndexOf(i));
      Word(i)->ChooseMeaningByCodes(kAdverbCode, false);
    }
  }

  // A preposition-or-adverb with no group after it is the adverb.
  for (int i = 0; i < WordCount(); ++i)
    if (IsExactly(Word(i)->Meanings.CodesByPriority(false, true), 161, 168) && !InNounGroup(i + 1))
      Word(i)->ChooseMeaningByCodes(kAdverbCode, false);
}

// Decides how a name that is not translated is written out. The language pair settles the
// spelling, and the output language is set to match it.
void TWypowiedzeniePl::SetNameRendering(int i, std::string_view text, bool capitalise) {
  if (!IsValidWord(i)) return;
  TWypSlowoPl& w = *Word(i);
  const std::string styled = capitalise ? ApplyCaseStyle(text, 1, false) : std::string(text);
  if (SourceLanguage == kLangRussian) {
    // Setting 0 respells the Cyrillic the Polish way, 1 transliterates it to Latin letters, and
    // any other value leaves it as it is.
    const int conversion = Settings().RuXxKonwersjaNietlumaczonych;
    if (conversion == 0)
      w.ReadyRendering = CyrillicToPolishSpelling(styled, true);
    else if (conversion == 1)
      w.ReadyRendering = CyrillicToLatinTranslit(styled, true);
    else
      w.ReadyRendering = styled;
    // Converted text counts as target language text, while unconverted Cyrillic is still in the
    // source language.
    w.OutputLanguage = conversion == 0 || conversion == 1 ? TargetLanguage : SourceLanguage;
    return;
  }
  // For Russian output no rendering is stored here; the word just has its translate flag cleared.
  if (TargetLanguage == kLangRussian) {
    w.TranslateFlag = 0;
    return;
  }
  // Between the remaining languages the name keeps its spelling apart from folded accents, and
  // stays marked as source language text.
  w.ReadyRendering = FoldAccents(styled, SourceLanguage, false, false, false);
  w.OutputLanguage = SourceLanguage;
}

// Turns the preposition before group a into a numbered variant chosen by the group's cases. Apart
// from the fixed pairs handled first, the group's codes are not changed here;
// ApplyPrepositionRemarks narrows them later from the entry of the chosen variant.
void TWypowiedzeniePl::ResolvePolishPreposition(int a) {
  if (!InNounGroup(a) || !WordClassIs(a - 1, word_class::Preposition)) return;
  const int d = a - 1;
  const int h = NounGroupHead(a);
  TCustomWypGrupa& group = *GroupOf(a);
  std::string& c = group.CaseNumberCodes;

  // A preposition and a form read together only one way ("na szybie").
  std::string bases, cases;
  // "szybie" can come from "szyb" or "szyba", and the pair with its preposition settles which. The
  // cases must overlap too, or the pair is ignored and the codes stay as they are.
  if (FindCollocability(Word(d)->Text, Word(h)->Text, bases, cases) && HaveCommonChar(cases, c)) {
    c = CommonChars(c, cases);
    TZnaczenia& meanings = Word(h)->Meanings;
    int raised = -1;
    for (int k = 0; k < meanings.Count(); ++k) {
      TZnaczenie& m = meanings.GetItem(k);
      const bool fits = IsInAngleList(m.Headword, bases, false, false);
      // Readings whose headword does not fit go back to the normal mark, so that just the fitting
      // ones stand out.
      m.PriorityMark = fits ? 'd' : kNormalPriority;
      if (fits && raised < 0) raised = k;
    }
    // Position 0 is already the chosen reading and -1 means that none fits, so neither calls for a
    // change.
    if (raised > 0) Word(h)->ChooseMeaning(raised, false);
  }

  TWypSlowoPl& p = *Word(d);
  // Without codes the preposition's own case codes stay untouched; the fallback branches pass
  // codes to leave several cases open.
  const auto set = [&](std::string_view text, std::string_view codes = {}) {
    SetWordText(d, text);
    if (!codes.empty()) p.CaseCodes() = std::string(codes);
  };
  // A copy is needed because set replaces the text of the word.
  const std::string prep = p.Text;
  const bool numeral = WordClassIs(a, word_class::Numeral) || WordCodeIn(a, NumeralCodes);
  const CharSet modifiers = ParticipleCodes | AdjectiveCodes | kAdverbCode;
  const bool determinerNot52 = Word(a)->Meanings.FirstSenseCodeOfClass(8) != "52";

  if (prep == "o") {
    // Percentages are tested before the cases, which would otherwise pick an ordinary variant.
    // After that the order is "6F", "4D", "7A", so codes "46" give kO1.
    if (LemmaIsOneOf(h, "<proc.><procent>")) {
      set(pl_variant::kO1PR);
      if (TargetLanguage == kLangEnglish) p.OutputFlag = 0;
    } else if (HaveCommonChar(c, "6F")) {
      set(pl_variant::kO1);
    } else if (HaveCommonChar(c, "4D")) {
      set(pl_variant::kO2);
    } else if (HaveCommonChar(c, "7A")) {
      set(pl_variant::kO3);
    } else {
      set(pl_variant::kO1, "6F4DA7");
    }
  } else if (prep == "z" || prep == "ze") {
    // The pattern "z Warszawy do Krakowa" is tested first, because a genitive that could also be
    // instrumental would fall to kZ1 in the next branch. The quantity branch for kZ6 comes after
    // the instrumental, so it sees just groups without "5" or "E". A numeral left over at the end
    // gives kZ4 if it stands alone in a genitive group, and kZ2 in a longer one.
    const bool nominal = WordCodeIn(a, NominalCodes);
    if (HaveCommonChar(c, "2B") && Word(a)->IsCapitalised() && nominal && WordIs(a + 1, "do", false, false) &&
        Word(a + 2)->IsCapitalised() && WordCodeIn(a + 2, NominalCodes) && GroupCaseIn(a + 2, "2B", false)) {
      set(pl_variant::kZ2);
    } else if (HaveCommonChar(c, "5E")) {
      set(pl_variant::kZ1);
    } else if ((WordClassIs(a - 2, word_class::Numeral) || WordCodeIn(a - 2, NumeralCodes) ||
                WordIsOneOf(a - 2, kPartitiveQuantities, false, false)) &&
               HaveCommonChar(c, "2B")) {
      set(pl_variant::kZ6);
    } else if (!numeral || WordHasFeature(a + 1, kMonthFeature)) {
      // With no usable case on an untranslated word, its ending is the evidence. The instrumental
      // endings must be tried first: a word in "ami" also ends in "i" and would otherwise be taken
      // for a genitive.
      const std::string& text = Word(a)->Text;
      if (HaveCommonChar(c, "2B"))
        set(pl_variant::kZ2);
      else if (!WordHasFeature(a, kNotTranslatedFeature))
        set(pl_variant::kZ1);
      else if (WordIs(a + 1, "do", false, false) && WordCodeIn(a + 2, NominalCodes))
        set(pl_variant::kZ2);
      else if (EndsWithAny(text, {"em", "ą"_w, "ami"}))
        set(pl_variant::kZ1);
      else if (EndsWithAny(text, {"a", "u", "y", "i", "ów"_w}))
        set(pl_variant::kZ2);
      else
        set(pl_variant::kZ5);
    } else if (HaveCommonChar(c, "25BE")) {
      set(HaveCommonChar(c, "2B") && IsOneWordNounGroup(a) ? pl_variant::kZ4 : pl_variant::kZ2);
    } else {
      set(pl_variant::kZ3);
    }
  } else if (prep == "za") {
    // A numeral followed by a currency is a price and is settled before the cases. After that the
    // instrumental goes before the accusative, and each is split by whether the group opens with a
    // modifier such as an adjective or participle.
    if (numeral && LemmaInCategory(a + 1, "currency$")) {
      set(pl_variant::kZa3);
    } else if (HaveCommonChar(c, "5E")) {
      set(WordCodeIn(a, modifiers) && determinerNot52 && !LemmaIs(a, "który"_w) ? pl_variant::kZa2 : pl_variant::kZa1);
    } else if (HaveCommonChar(c, "4D")) {
      set(WordCodeIn(a, modifiers) && determinerNot52 ? pl_variant::kZa4 : pl_variant::kZa3);
    } else if (WordCodeIn(a, modifiers | CodesOf({{160, 160}})) && determinerNot52) {
      set(pl_variant::kZa5);
    } else {
      set(HaveCommonChar(c, "2B") ? pl_variant::kZa6 : pl_variant::kZa7);
    }
  } else if (prep == "po" || prep == "w" || prep == "na" || prep == "we") {
    // Locative before accusative: "na" with "6" becomes "na1", with "4" "na2", and with neither
    // "na1" open to "46DF". The written form is kept, so "we" gives "we1" and not "w1".
    SetByCase(c, prep, "6F", "4D", "46DF", set);
  } else if (prep == "pod" || prep == "nad" || prep == "przed" || prep == "między"_w) {
    // The same scheme with the instrumental first: "pod stołem" gives "pod1" and "pod stół" gives
    // "pod2".
    SetByCase(c, prep, "5E", "4D", "45DE", set);
  }
}

// The Russian counterpart works on prepositions spelled in Latin letters, such as "v" or "podo".
// It has no fixed pairs and reads the group's codes without changing them.
void TWypowiedzeniePl::ResolveRussianPreposition(int a) {
  if (!InNounGroup(a) || !WordClassIs(a - 1, word_class::Preposition)) return;
  const int d = a - 1;
  const std::string& c = GroupOf(a)->CaseNumberCodes;
  TWypSlowoPl& p = *Word(d);
  const auto set = [&](std::string_view text, std::string_view codes = {}) {
    SetWordText(d, text);
    if (!codes.empty()) p.CaseCodes() = std::string(codes);
  };
  const std::string prep = p.Text;
  if (prep == "o") {
    if (HaveCommonChar(c, "6F"))
      set(pl_variant::kO1);
    else if (HaveCommonChar(c, "4D"))
      set(pl_variant::kO2);
    else if (HaveCommonChar(c, "1A"))
      set(pl_variant::kO3);
    else
      set(pl_variant::kO1, "146ADF");
  } else if (prep == "s" || prep == "so") {
    // The instrumental wins outright. Otherwise a numeral is split by its cases and by whether it
    // stands alone, while other words try genitive, then accusative, and fall back to kRuS1. Both
    // "s" and "so" share these variants.
    if (HaveCommonChar(c, "5E"))
      set(pl_variant::kRuS1);
    else if (WordClassIs(a, word_class::Numeral) || WordCodeIn(a, NumeralCodes))
      set(HaveCommonChar(c, "25BE") ? (HaveCommonChar(c, "2B") && IsOneWordNounGroup(a) ? pl_variant::kRuS4 : pl_variant::kRuS2) : pl_variant::kRuS3);
    else
      set(HaveCommonChar(c, "2B") ? pl_variant::kRuS2 : HaveCommonChar(c, "4D") ? pl_variant::kRuS3 : pl_variant::kRuS1);
  } else if (prep == "po") {
    if (HaveCommonChar(c, "3D"))
      set(pl_variant::kPo1);
    else if (HaveCommonChar(c, "6F"))
      set(pl_variant::kRuPo3);
    else if (HaveCommonChar(c, "4D"))
      set(pl_variant::kPo2);
    else
      set(pl_variant::kPo1, "346DF");
  } else if (prep == "na" || prep == "v" || prep == "vo") {
    // These keep their written form, so "vo" gives "vo1", unlike "so" above, which shares the
    // variants of "s".
    SetByCase(c, prep, "6F", "4D", "46DF", set);
  } else if (prep == "pod" || prep == "za" || prep == "podo") {
    SetByCase(c, prep, "5E", "4D", "45DE", set);
  }
}

// Narrows a group that has no preposition before it. Agreement across a comma is settled first,
// since the language rules then start from the shared codes.
void TWypowiedzeniePl::NarrowGroupCase(int a) {
  if (!InNounGroup(a)) return;
  // An adjectival group after a comma agreeing with the noun before it.
  if (IsListEnd(a) && WordIs(a - 1, ",", false, false) && WordCodeIn(a - 2, NominalCodes) && InNounGroup(a - 2)) {
    TCustomWypGrupa& before = *GroupOf(a - 2);
    TCustomWypGrupa& group = *GroupOf(a);
    // The shared cases are worked out from the gender and case tables of both groups, so they
    // replace the codes that earlier narrowing left on the noun's group.
    const std::string shared = before.GenderCases.CommonCases(group.GenderCases);
    if (!shared.empty()) {
      before.CaseNumberCodes = shared;
      group.CaseNumberCodes = shared;
      // The noun decides gender and number, and the adjectival group follows it.
      group.Gender = before.Gender;
      group.Number = before.Number;
      group.IncludeFlag(kAdjectivalAttributeFlag);
    }
  }
  if (SourceLanguage == kLangRussian)
    NarrowRussianGroupCase(a);
  else
    NarrowPolishGroupCase(a);
}

// The codes are matched as whole strings against known ambiguous patterns, and one not listed is
// mostly left as it is. Since c refers to the group's own string, each assignment changes the
// group at once.
void TWypowiedzeniePl::NarrowPolishGroupCase(int a) {
  if (!InNounGroup(a) || GroupOf(a)->IsPrepositionalGroup()) return;
  TCustomWypGrupa& group = *GroupOf(a);
  std::string& c = group.CaseNumberCodes;
  const int b = a - 1;
  // The pronoun tests look at the start of the group before, which may lie several words back.
  const int bStart = GroupStart(b, false);
  const bool quantity = WordIsOneOf(b, kGenitiveQuantities, false, false);
  const bool nieMa = FollowsNieMa(a);
  // "dzięki" calls for the dative, so this goes before the attribute rule, which would choose the
  // genitive.
  if (WordIs(b, "dzięki"_w, false, false) && HaveCommonChar(c, "3C")) {
    c = CommonChars(c, "3C");
  } else if (IsValidWord(b) && InNounGroup(bStart) &&
             !LemmaIsOneOf(bStart, polish_groups::kPolishClosingPronouns) &&
             !WordIsOneOf(bStart, "<się><sobie>"_w, false, false) &&
             (!IsNounGroupStart(a) || !(LemmaIsOneOf(b, kKtoryForms) || WordIsOneOf(b, kKtoryForms, false, false)))) {
    // A genitive attribute of the group before it.
    if (In(c, "<236A><2367ABD><2A><2AD><AD2>")) {
      // In "dom kobiety" the codes "2AD" become "2", since a noun right after another group is
      // most likely its genitive. In the same way "BD" becomes "B", and "24" in "dom ojca" becomes
      // "2".
      c = "2";
    } else if (In(c, "<BD><ABD><BDF>")) {
      c = "B";
    } else if (c == "24") {
      c = "2";
    } else if (HaveCommonChar(c, "2B") && WordCodeIn(group.First - 1, NominalCodes)) {
      // An unlisted pattern is cut to the genitive just when the head has several readings and one
      // of them shows a known genitive pattern. Codes "2367" with a second reading "24" become
      // "2"; with a single reading they stay.
      const int h = NounGroupHead(a);
      const TZnaczenia& meanings = Word(h)->Meanings;
      bool genitiveReading = false;
      for (int k = 0; k < meanings.Count() && !genitiveReading; ++k)
        genitiveReading = In(meanings.GetItem(k).CaseNumberCodes, "<2><24><B><BD><236A><2367ABD><2A><2AD><AD2><ABD>");
      if (WordCodeIn(h, NominalCodes) && meanings.Count() > 1 && genitiveReading) c = CommonChars(c, "2B");
    }
    // The group is marked as an attribute even when its codes were not narrowed.
    group.SubKind = 1;
  } else if (In(c, "<2AD><AD2>")) {
    // Standing free, "2AD" becomes "ADX": the genitive is dropped and "A" comes first, so
    // StartsPlural below sets the number to plural.
    c = "ADX";
  } else if (c == "2367ABD") {
    // After a quantity word the genitive plural is required, as in "wiele kości".
    c = quantity ? "B" : "ADX";
  } else if (In(c, "<236A><2A>")) {
    c = "A";
  } else if (c == "BD") {
    // Both a quantity and "nie ma" ask for the genitive; otherwise the accusative is taken.
    c = quantity || nieMa ? "B" : "D";
  } else if (c == "BDF") {
    if (nieMa) c = "B";
  } else if (c == "24") {
    // "42" keeps both cases open but puts the accusative first, which is what a rule reading the
    // first letter will find.
    c = quantity || nieMa ? "2" : "42";
  }
  if (StartsPlural(c)) group.Number = 2;
}

// Follows the plan of the Polish rules with Russian patterns, and leaves unlisted patterns
// unchanged without looking at the head's readings.
void TWypowiedzeniePl::NarrowRussianGroupCase(int a) {
  if (!InNounGroup(a) || GroupOf(a)->IsPrepositionalGroup()) return;
  TCustomWypGrupa& group = *GroupOf(a);
  std::string& c = group.CaseNumberCodes;
  // A copy, compared at the end to see whether any rule changed the codes.
  const std::string before = c;
  const int b = a - 1;
  const int bStart = GroupStart(b, false);
  const std::string& text = Word(a)->Text;
  // The last letter of the group's first word is tested, not that of its head. It decides whether
  // "236" may be narrowed at all.
  const bool genitiveEnding = !text.empty() && kRussianGenitiveEndings.find(text.back()) != std::string_view::npos;
  const bool quantity = WordIsOneOf(b, kRussianQuantities, false, false);
  if (IsValidWord(b) && InNounGroup(bStart) && !LemmaIsOneOf(b, kRussianPronouns) &&
      !WordCodeIn(bStart, kRussianNonAttributiveCodes)) {
    // Next to another group the genitive is taken: "236AD" becomes "2" and "BD" becomes "B".
    if (In(c, "<236AD><2AD><AD2><236A><2A><24><23>") || (c == "236" && genitiveEnding))
      c = "2";
    else if (c == "BD")
      c = "B";
  } else if (In(c, "<2AD><AD2>")) {
    c = "ADX";
  } else if (c == "236AD") {
    c = quantity ? "B" : "ADX";
  } else if (In(c, "<236A><2A>")) {
    c = "A";
  } else if (c == "BD") {
    c = quantity ? "B" : "D";
  } else if (c == "24") {
    // Unlike the Polish rule, which leaves "42", this one keeps a single case.
    c = quantity ? "2" : "4";
  } else if (c == "23" || (c == "236" && genitiveEnding)) {
    c = quantity ? "2" : "3";
  }
  // The flag records that the codes were narrowed here and are no longer the full set.
  if (c != before) group.IncludeFlag(kRussianNarrowedFlag);
  if (StartsPlural(c)) group.Number = 2;
}

// --- Step 30 ---

void TWypowiedzeniePl::ApplyPrepositionRemarks() {
  // Needs the numbered variants to be chosen already, since it reads the entry of the chosen
  // sense. It narrows the group to the cases named there, then moves the last noun to a reading
  // that fits them.
  for (int i = 0; i + 1 < WordCount(); ++i) {
    if (!WordClassIs(i, word_class::Preposition) || !IsNounGroupStart(i + 1)) continue;
    if (WordIsOneOf(i, kZaSenses, false, false) && !WordClassIs(i + 1, word_class::Noun) &&
        !WordClassIs(i + 1, word_class::Pronoun))
      continue;
    TCustomWypGrupa& group = *GroupOf(i + 1);
    const std::string remark = Word(i)->FirstEntryRemark();
    // The remark is read as a list of case codes. If it shares none with the group, the group
    // keeps its codes.
    if (HaveCommonChar(remark, group.CaseNumberCodes)) {
      group.CaseNumberCodes = CommonChars(group.CaseNumberCodes, remark);
      if (StartsPlural(group.CaseNumberCodes)) group.Number = 2;
    }
    // A negative result means the group has no noun, so there is no reading to change.
    const int n = LastNounOfGroup(i + 1);
    if (n < 0) continue;
    TWypSlowoPl& noun = *Word(n);
    TZnaczenia& meanings = noun.Meanings;
    int k = 0;
    while (k < meanings.Count() && !HaveCommonChar(meanings.GetItem(k).CaseNumberCodes, group.CaseNumberCodes)) ++k;
    // Nothing is done if the first reading already fits, if none fits, or if the first comes from
    // the user dictionary, which takes precedence.
    if (k == 0 || k >= meanings.Count() || meanings.GetItem(0).IsFromUserDictionary()) continue;
    TZnaczenie& later = meanings.GetItem(k);
    const int firstMark = meanings.GetItem(0).PriorityMark;
    if (later.PriorityMark != firstMark) {
      // A reading marked below normal is not promoted. Any other takes over the mark of the first
      // reading, so the two rank alike.
      if (later.PriorityMark < kNormalPriority) continue;
      later.PriorityMark = firstMark;
    }
    if (noun.HasFeature(kPluralOnlyFeature) && !later.Form.Features.Has(kPluralOnlyFeature)) {
      // The new reading has a singular, so the plural-only feature and the number that came with
      // the old one must go.
      noun.ExcludeFeature(kPluralOnlyFeature);
      noun.Number = later.Form.Number;
    }
    if (n == NounGroupHead(i + 1) && group.Number == 2 && !group.CaseNumberCodes.empty() &&
        kSingular.find(group.CaseNumberCodes.front()) != std::string_view::npos)
      group.Number = 0;
    // This comes last, because k and later refer to the present order of the readings.
    noun.ChooseMeaning(k, false);
  }
}

// The feature goes on the preposition, not on the noun, so that the preposition itself shows its
// temporal use, as in "w poniedziałek".
void TWypowiedzeniePl::MarkTemporalPreposition(int i) {
  if (!WordClassIs(i, word_class::Preposition) || !IsNounGroupStart(i + 1)) return;
  const int n = LastNounOfGroup(i + 1);
  if (n >= 0 && WordHasFeature(n, kTimeWordFeature)) Word(i)->IncludeFeature(kTemporalPrepositionFeature);
}

}  // namespace vrk
