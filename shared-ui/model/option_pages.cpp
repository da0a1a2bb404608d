/*
 * Answers the options dialog's questions about what to show, using constant tables and a snapshot
 * of the running program. CurrentOptionsContext gathers that snapshot from the settings and the
 * edition; IsPageShown and ControlState then decide from it alone, so they can be asked in any
 * order and with a context built by hand. Page captions, the hot-key edit and the language names
 * read the settings directly instead. The French box functions depend on nothing but the two
 * states passed in.
 */
#include "shared-ui/model/option_pages.h"

#include <algorithm>

#include "engine/foundations/code_pages.h"
#include "engine/foundations/edition_record.h"
#include "engine/foundations/interface_texts.h"
#include "engine/foundations/key_maps.h"
#include "engine/foundations/language_table.h"
#include "engine/foundations/program_environment.h"

namespace vrk {

namespace {

// The first row doubles as the fallback of PageOfNumber, so the work-mode page has to stay first.
// A caption of 0 tells PageCaption to compose the caption from the row's language.
constexpr OptionsPage kPages[] = {
    {"tabTryb", kPageWorkMode, 164, PageShown::kTranslator},
    {"tabTlumaczInt", kPageProgramPreferences, 715, PageShown::kOtherTranslators},
    {"tabRodzajTekstu", kPageKindOfText, 713, PageShown::kAlways},
    {"tabTlumaczenie", kPageTranslation, 714, PageShown::kTranslator},
    {"tabPreferencje", kPagePreferences, 715, PageShown::kTranslator},
    {"tabKlawiatura", kPageKeyboard, 716, PageShown::kTranslator},
    {"tabGramatykaAng", kPageEnglish, 0, PageShown::kLanguage, kLangEnglish},
    {"tabGramatykaDeu", kPageGerman, 0, PageShown::kLanguage, kLangGerman},
    {"tabGramatykaFr", kPageFrench, 0, PageShown::kLanguage, kLangFrench},
    {"tabGramatykaIt", kPageItalian, 0, PageShown::kLanguage, kLangItalian},
    {"tabGramatykaEs", kPageSpanish, 0, PageShown::kLanguage, kLangSpanish},
    {"tabGramatykaRu", kPageRussian, 0, PageShown::kLanguage, kLangRussian},
    {"tabGramatykaPL", kPagePolish, 0, PageShown::kLanguage, kLangPolish},
    {"tabHotKey", kPageHotKey, 468, PageShown::kTranslator},
    {"tabGadanie", kPageSpeech, 469, PageShown::kSpeech},
};

// What decides a control.
enum class Condition {
  kTranslatorOnly,        // shown in the translator only
  kEnabledInTranslator,   // shown always, enabled in the translator only
  kSeveralInterfaceLanguages,
  kLanguages,             // the edition has every language of the set
  kSimilarLetters,
  kNever,
  kUpdater,
};

// The language set counts under kLanguages only; the other conditions ignore it.
struct ControlRule {
  std::string_view control;
  Condition condition;
  unsigned languages = 0;  // bit n: language n
};

// Language 3 gives 8, the same weight that position 3 has in the bitset's to_ulong, which lets
// ControlState compare the two directly.
constexpr unsigned Bit(int language) { return 1U << language; }

// ControlState stops at the first row with a matching name, so a second row for the same control
// would have no effect. A row with two bits asks for both languages at once, as gbxDeTlumaczDePl
// does.
constexpr ControlRule kControlRules[] = {
    {"chbAutoTlumacz", Condition::kTranslatorOnly},
    {"chbKursorWDolnym", Condition::kTranslatorOnly},
    {"chbZachowujPrzeklad", Condition::kTranslatorOnly},
    {"chbRodzajTekstuAuto", Condition::kEnabledInTranslator},
    {"rdgJezyk", Condition::kSeveralInterfaceLanguages},
    {"gbxEnTlumaczEnPl", Condition::kLanguages, Bit(kLangPolish)},
    {"gbxEnTlumaczEnDe", Condition::kLanguages, Bit(kLangGerman)},
    {"gbxDeTlumaczDePl", Condition::kLanguages, Bit(kLangGerman) | Bit(kLangPolish)},
    {"lblFrZaimekVousFrPl", Condition::kLanguages, Bit(kLangPolish)},
    {"cmbFrZaimekVousFrPl", Condition::kLanguages, Bit(kLangPolish)},
    {"lblFrZaimekVousFrDe", Condition::kLanguages, Bit(kLangGerman)},
    {"cmbFrZaimekVousFrDe", Condition::kLanguages, Bit(kLangGerman)},
    {"gbxPlTlumaczPlEn", Condition::kLanguages, Bit(kLangEnglish)},
    {"gbxPlTlumaczPlDe", Condition::kLanguages, Bit(kLangGerman)},
    {"gbxPlTlumaczPlFr", Condition::kLanguages, Bit(kLangFrench)},
    {"gbxPlTlumaczPlIt", Condition::kLanguages, Bit(kLangItalian)},
    {"gbxPlTlumaczPlEs", Condition::kLanguages, Bit(kLangSpanish)},
    {"gbxPlTlumaczPlRu", Condition::kLanguages, Bit(kLangRussian)},
    {"chbLiteryPodobne", Condition::kSimilarLetters},
    {"chbCzcionkaW2K", Condition::kNever},
    // The update check needs the updater; without it the settings ignore it.
    {"chbSprawdzajAktualizacje", Condition::kUpdater},
    {"updSprawdzajAktualizacje", Condition::kUpdater},
    {"lblSprawdzajAktualizacje", Condition::kUpdater},
};

// Repeats the names of kControlRules as a plain array, because ContextControls hands out a span of
// names and not of rules. A control added to one table has to be added to the other as well.
constexpr std::string_view kContextControls[] = {
    "chbAutoTlumacz",      "chbKursorWDolnym",    "chbZachowujPrzeklad",  "chbRodzajTekstuAuto",
    "rdgJezyk",            "gbxEnTlumaczEnPl",    "gbxEnTlumaczEnDe",     "gbxDeTlumaczDePl",
    "lblFrZaimekVousFrPl", "cmbFrZaimekVousFrPl", "lblFrZaimekVousFrDe",  "cmbFrZaimekVousFrDe",
    "gbxPlTlumaczPlEn",    "gbxPlTlumaczPlDe",    "gbxPlTlumaczPlFr",     "gbxPlTlumaczPlIt",
    "gbxPlTlumaczPlEs",    "gbxPlTlumaczPlRu",    "chbLiteryPodobne",     "chbCzcionkaW2K",
    "chbSprawdzajAktualizacje", "updSprawdzajAktualizacje", "lblSprawdzajAktualizacje",
};
// Catches a row added to one table only. It compares the lengths, not the names.
static_assert(std::size(kContextControls) == std::size(kControlRules));

bool IsTranslator(int kind) { return kind == kProgramTranslator; }

}  // namespace

std::span<const OptionsPage> OptionsPages() { return kPages; }

// The reference points into the constant table, so it stays valid while the program runs.
const OptionsPage& PageOfNumber(int number) {
  for (const OptionsPage& page : kPages)
    if (page.number == number) return page;
  return kPages[0];
}

OptionsContext CurrentOptionsContext(TTransUstawienia& settings, bool speechPage) {
  OptionsContext context;
  context.programKind = ProgramKind();
  for (int i = 0; i < settings.PairLanguages.Count(); ++i) {
    const int language = settings.PairLanguages.GetItem(i)->Language;
    // The bitset has 16 places and set() throws for a position beyond them; a negative language
    // would turn into a huge position in the cast. Such entries are left out of the context.
    if (language >= 0 && language < 16) context.languages.set(static_cast<std::size_t>(language));
  }
  context.interfaceLanguages = settings.InterfaceLanguageList.Count();
  context.editionHasSpeech = EditionHasFeature(2);
  context.speechPage = speechPage;
  context.similarLetters = LanguageKeyMap(EditionFirstLanguage()).SimilarLettersConversion;
  context.hasUpdater = settings.UpdaterExists();
  return context;
}

bool IsPageShown(const OptionsPage& page, const OptionsContext& context) {
  switch (page.shown) {
    case PageShown::kTranslator: return IsTranslator(context.programKind);
    case PageShown::kOtherTranslators:
      return context.programKind == kProgramWebTranslator || context.programKind == kProgramDocumentTranslator;
    case PageShown::kAlways: return true;
    case PageShown::kLanguage:
      // The sign test must come first: a language of -1, the default of a page without one, would
      // become a huge position and make test() throw.
      return page.language >= 0 && context.languages.test(static_cast<std::size_t>(page.language));
    case PageShown::kSpeech:
      // All three are needed: the edition may have speech while no speech page was installed, and
      // then the tab stays hidden.
      return IsTranslator(context.programKind) && context.editionHasSpeech && context.speechPage;
  }
  return false;
}

std::u16string PageCaption(const OptionsPage& page, const TTransUstawienia& settings) {
  const int language = settings.JezykInterfejsu;
  if (page.caption != 0) return GetInterfaceTextW(language, page.caption, false);
  // A language outside 0..12 leaves the name empty instead of indexing the array with it.
  const std::u16string name = page.language >= 0 && page.language < 13
                                  ? settings.TextsW.LanguageNames[static_cast<std::size_t>(page.language)]
                                  : std::u16string();
  // The two arguments fill the two %s in order: text 457 first, then the language's name in the
  // parentheses.
  return WideFormat(u"%s (%s)", {GetInterfaceTextW(language, 457, false), name}, language, false);
}

ControlShown ControlState(std::string_view control, const OptionsContext& context) {
  const auto rule = std::find_if(std::begin(kControlRules), std::end(kControlRules),
                                 [control](const ControlRule& r) { return r.control == control; });
  // A control without a rule does not depend on the context, so a name missing from the table is
  // shown and not reported.
  if (rule == std::end(kControlRules)) return ControlShown::kShown;
  const auto shownIf = [](bool shown) { return shown ? ControlShown::kShown : ControlShown::kHidden; };
  switch (rule->condition) {
    case Condition::kTranslatorOnly: return shownIf(IsTranslator(context.programKind));
    case Condition::kEnabledInTranslator:
      return IsTranslator(context.programKind) ? ControlShown::kShown : ControlShown::kDisabled;
    case Condition::kSeveralInterfaceLanguages: return shownIf(context.interfaceLanguages > 1);
    // Every required bit must be present, not just one. If languages 1 and 3 are required the mask
    // is 2 + 8 = 10; an edition with language 1 alone gives 2, which differs from 10, and the
    // control is hidden. An empty mask would match any edition.
    case Condition::kLanguages: return shownIf((context.languages.to_ulong() & rule->languages) == rule->languages);
    case Condition::kSimilarLetters: return shownIf(context.similarLetters);
    case Condition::kNever: return ControlShown::kHidden;
    case Condition::kUpdater: return shownIf(context.hasUpdater);
  }
  return ControlShown::kShown;
}

std::span<const std::string_view> ContextControls() { return kContextControls; }

bool MovesGroupsToProgramPage(int programKind) {
  return programKind == kProgramWebTranslator || programKind == kProgramDocumentTranslator;
}

// The lower bound is exclusive: 30 is refused, 31 and 32 pass, 33 to 40 are refused and 41 passes
// again.
bool IsHotKeyEditKey(int virtualKey) { return virtualKey > 30 && !(virtualKey >= 33 && virtualKey <= 40); }

// Goes from the tests without effect to the trial registration. A key the edit does not take
// returns the default result, kIgnored, and the caller gets a new text only with kShown.
HotKeyEditResult HotKeyEditKey(TTransUstawienia& settings, int virtualKey, int shiftState, std::string_view current) {
  HotKeyEditResult result;
  if (!IsHotKeyEditKey(virtualKey)) return result;
  const std::string text = TTransUstawienia::HotKeyText(virtualKey, shiftState);
  // Leaving here keeps the combination already in the edit away from CanUseHotKey, so pressing it
  // again is neither tried nor refused.
  if (text.empty() || text == current) {
    result.kind = HotKeyEditResult::kUnchanged;
    return result;
  }
  if (settings.CanUseHotKey(virtualKey, shiftState)) {
    result.kind = HotKeyEditResult::kShown;
    result.text = text;
  } else {
    result.kind = HotKeyEditResult::kRefused;
    result.refusalText = HotKeyRefusalText();
  }
  return result;
}

// Together with ClickFrenchUpper this keeps one rule: the lower box is never set without the upper
// one. Setting lower pulls upper along, so (false, true) gives both set; clearing lower leaves
// upper as it was. The distinguish-A control is enabled exactly while lower is set.
FrenchAccentBoxes ClickFrenchLower(bool upper, bool lower) {
  FrenchAccentBoxes boxes{upper || lower, lower, false};
  boxes.distinguishAEnabled = boxes.lower;
  return boxes;
}

// The same rule from the other side: clearing upper clears lower too, so (false, true) gives both
// clear and the distinguish-A control disabled. Setting upper does not set lower.
FrenchAccentBoxes ClickFrenchUpper(bool upper, bool lower) {
  FrenchAccentBoxes boxes{upper, upper && lower, false};
  boxes.distinguishAEnabled = boxes.lower;
  return boxes;
}

// Adds one name per list entry and skips none, so a position in the result is also the position in
// InterfaceLanguageList.
std::vector<std::u16string> InterfaceLanguageNames(TTransUstawienia& settings) {
  std::vector<std::u16string> names;
  TJezyki& list = settings.InterfaceLanguageList;
  for (int i = 0; i < list.Count(); ++i) {
    const int language = list.GetItem(i)->Language;
    // Each name is converted with its own language, not the current interface language, and only
    // the converted wide text is capitalised.
    names.push_back(WideCapitalizeFirst(EngineToWide(LangConst(language).Name, language, false), false));
  }
  return names;
}

}  // namespace vrk
