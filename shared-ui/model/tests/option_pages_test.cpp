// The options dialog's decisions without widgets: pages by program kind and
// edition, the number a page is shown by, the controls a context hides, the
// hot-key edit's keys, the French accent boxes and the stacked rows.
#include "shared-ui/model/option_pages.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/foundations/application_service_fakes.h"
#include "engine/foundations/edition_record.h"
#include "engine/foundations/language_table.h"
#include "shared-ui/model/option_forms.h"

namespace vrk {
namespace {

// Each argument is a bit position, so a number outside 0 to 15 makes std::bitset::set throw
// std::out_of_range. A negative one does too, because the cast turns it into a very large value.
std::bitset<16> Languages(std::initializer_list<int> languages) {
  std::bitset<16> set;
  for (int language : languages) set.set(static_cast<std::size_t>(language));
  return set;
}

// Joins the names of the shown pages in the order OptionsPages() lists them, each followed by a
// space. Comparing the string therefore checks the order as well as the selection, and the
// expected texts must end in a space.
std::string ShownPages(const OptionsContext& context) {
  std::string names;
  for (const OptionsPage& page : OptionsPages())
    if (IsPageShown(page, context)) names += std::string(page.name) + ' ';
  return names;
}

TEST(OptionPages, PagesFollowTheProgramKindAndTheEdition) {
  struct Case {
    int kind;
    std::bitset<16> languages;
    bool speechPage;
    const char* shown;
  };
  // The first two rows differ only in speechPage, which adds tabGadanie at the end. The kind 3 row
  // also asks for the speech page and must not get it. The last row lists its grammar pages in
  // display order, with Polish after the other languages, whatever the order of the arguments to
  // Languages().
  const Case cases[] = {
      {1, Languages({kLangEnglish, kLangPolish}), false,
       "tabTryb tabRodzajTekstu tabTlumaczenie tabPreferencje tabKlawiatura tabGramatykaAng tabGramatykaPL tabHotKey "},
      {1, Languages({kLangEnglish, kLangPolish}), true,
       "tabTryb tabRodzajTekstu tabTlumaczenie tabPreferencje tabKlawiatura tabGramatykaAng tabGramatykaPL tabHotKey "
       "tabGadanie "},
      {3, Languages({kLangEnglish, kLangPolish}), true, "tabTlumaczInt tabRodzajTekstu tabGramatykaAng tabGramatykaPL "},
      {7, Languages({kLangGerman, kLangPolish}), false, "tabTlumaczInt tabRodzajTekstu tabGramatykaDeu tabGramatykaPL "},
      {5, Languages({kLangEnglish, kLangPolish}), false, "tabRodzajTekstu tabGramatykaAng tabGramatykaPL "},
      {1, Languages({kLangPolish, kLangFrench, kLangItalian, kLangSpanish, kLangRussian}), false,
       "tabTryb tabRodzajTekstu tabTlumaczenie tabPreferencje tabKlawiatura tabGramatykaFr tabGramatykaIt "
       "tabGramatykaEs tabGramatykaRu tabGramatykaPL tabHotKey "},
  };
  for (const Case& c : cases) {
    OptionsContext context;
    context.programKind = c.kind;
    context.languages = c.languages;
    // Held true for all rows, so that speechPage and the program kind alone decide whether
    // tabGadanie appears.
    context.editionHasSpeech = true;
    context.speechPage = c.speechPage;
    EXPECT_EQ(ShownPages(context), c.shown) << "kind " << c.kind << " languages " << c.languages;
  }
}

// The speech page needs both flags: here speechPage asks for it and editionHasSpeech rules it out.
TEST(OptionPages, AnEditionWithoutSpeechHasNoSpeechPage) {
  OptionsContext context;
  context.speechPage = true;
  context.editionHasSpeech = false;
  EXPECT_FALSE(IsPageShown(PageOfNumber(kPageSpeech), context));
}

TEST(OptionPages, EveryNumberShowsItsPageAndAnyOtherTheWorkModePage) {
  // The valid numbers are 1 to 15, and 0, 16 and -3 probe both sides of that range. The numbers
  // are not the display order: Polish grammar is 7 and English 8, yet the dialog lists the English
  // page first.
  const std::pair<int, const char*> cases[] = {
      {1, "tabTryb"},         {2, "tabRodzajTekstu"}, {3, "tabTlumaczenie"}, {4, "tabTlumaczInt"},
      {5, "tabPreferencje"},  {6, "tabKlawiatura"},   {7, "tabGramatykaPL"}, {8, "tabGramatykaAng"},
      {9, "tabGadanie"},      {10, "tabHotKey"},      {11, "tabGramatykaDeu"}, {12, "tabGramatykaFr"},
      {13, "tabGramatykaIt"}, {14, "tabGramatykaEs"}, {15, "tabGramatykaRu"}, {0, "tabTryb"},
      {16, "tabTryb"},        {-3, "tabTryb"},
  };
  for (const auto& [number, name] : cases) EXPECT_EQ(PageOfNumber(number).name, name) << number;
}

TEST(OptionPages, ControlsFollowTheProgramKindAndTheEditionsLanguages) {
  struct Case {
    const char* control;
    int kind;
    std::bitset<16> languages;
    ControlShown state;
  };
  const std::bitset<16> enPl = Languages({kLangEnglish, kLangPolish});
  const std::bitset<16> enDe = Languages({kLangEnglish, kLangGerman});
  const std::bitset<16> dePl = Languages({kLangGerman, kLangPolish});
  // The rows change one input at a time. The kind either hides a control or, for
  // chbRodzajTekstuAuto under kind 7, leaves it visible but disabled. The language pairs follow
  // the edition: gbxDeTlumaczDePl shows with German and Polish but not with English and German.
  // cmbFrZaimekVousFrPl is expected shown although enPl has no French, so the lack of French does
  // not hide it.
  const Case cases[] = {
      {"chbAutoTlumacz", 1, enPl, ControlShown::kShown},
      {"chbAutoTlumacz", 3, enPl, ControlShown::kHidden},
      {"chbKursorWDolnym", 7, enPl, ControlShown::kHidden},
      {"chbZachowujPrzeklad", 3, enPl, ControlShown::kHidden},
      {"chbDrugieZnaczenie", 3, enPl, ControlShown::kShown},
      {"chbRodzajTekstuAuto", 1, enPl, ControlShown::kShown},
      {"chbRodzajTekstuAuto", 7, enPl, ControlShown::kDisabled},
      {"gbxEnTlumaczEnPl", 1, enPl, ControlShown::kShown},
      {"gbxEnTlumaczEnPl", 1, enDe, ControlShown::kHidden},
      {"gbxEnTlumaczEnDe", 1, enDe, ControlShown::kShown},
      {"gbxEnTlumaczEnDe", 1, enPl, ControlShown::kHidden},
      {"gbxDeTlumaczDePl", 1, dePl, ControlShown::kShown},
      {"gbxDeTlumaczDePl", 1, enDe, ControlShown::kHidden},
      {"cmbFrZaimekVousFrPl", 1, enPl, ControlShown::kShown},
      {"cmbFrZaimekVousFrDe", 1, enPl, ControlShown::kHidden},
      {"gbxPlTlumaczPlEn", 1, enPl, ControlShown::kShown},
      {"gbxPlTlumaczPlDe", 1, enPl, ControlShown::kHidden},
      {"gbxPlTlumaczPlDe", 1, dePl, ControlShown::kShown},
      {"gbxPlTlumaczPlRu", 1, enPl, ControlShown::kHidden},
      {"chbCzcionkaW2K", 1, enPl, ControlShown::kHidden},
  };
  for (const Case& c : cases) {
    OptionsContext context;
    context.programKind = c.kind;
    context.languages = c.languages;
    EXPECT_EQ(ControlState(c.control, context), c.state) << c.control << " kind " << c.kind << " " << c.languages;
  }
  // The kind and the languages keep their defaults here, since only interfaceLanguages is varied:
  // with one interface language there is nothing to choose and rdgJezyk is hidden, with two it is
  // shown.
  OptionsContext single;
  single.interfaceLanguages = 1;
  EXPECT_EQ(ControlState("rdgJezyk", single), ControlShown::kHidden);
  single.interfaceLanguages = 2;
  EXPECT_EQ(ControlState("rdgJezyk", single), ControlShown::kShown);
}

// Controls are matched by name as plain text, so a misspelt name in ContextControls() would go
// unnoticed when the dialog is built. This test ties each name to an item of one of two forms.
TEST(OptionPages, EveryControlTheContextDecidesIsInAForm) {
  for (std::string_view name : ContextControls()) {
    // The last two names are accepted as they stand, without being looked up in either form.
    const bool known = FindFormItem(TranslationOptionsForm(), name) || FindFormItem(PolishPageForm(), name) ||
                       name == "chbLiteryPodobne" || name == "chbCzcionkaW2K";
    EXPECT_TRUE(known) << name;
  }
}

TEST(OptionPages, TheHotKeyEditTakesKeysAbove30ButNotThePageAndArrowKeys) {
  // The values sit on the edges of the rule: 30 is refused and 31 taken, 32 (space) is taken, 33
  // to 40 (page, End, Home and arrow keys) are refused, and 41 is taken again. 16, 17 and 18 are
  // Shift, Ctrl and Alt, which cannot be a hot key alone.
  const std::pair<int, bool> cases[] = {{16, false}, {17, false}, {18, false}, {30, false}, {31, true},
                                        {32, true},  {33, false}, {36, false}, {37, false}, {40, false},
                                        {41, true},  {45, true},  {'A', true}, {0x70, true}};
  for (const auto& [key, taken] : cases) EXPECT_EQ(IsHotKeyEditKey(key), taken) << key;
}

class HotKeyEditTest : public ::testing::Test {
 protected:
  // Settings() gives access to one shared object, so each test puts the defaults back before it
  // starts. The fake service must be installed before HotKeyEditKey runs, because the edit tries
  // combinations out by registering them.
  void SetUp() override {
    SetAppConst(ThisEditionConst());
    Settings().SetDefaults(1, {});
    InstallHotKeyService(hotKeys_);
  }
  // Takes the fake out again, so that tests running later in the same process do not reach it.
  void TearDown() override { InstallHotKeyService(nullptr); }
  std::shared_ptr<FakeHotKeyService> hotKeys_ = std::make_shared<FakeHotKeyService>();
};

TEST_F(HotKeyEditTest, AFreeCombinationIsShownAHeldOneRefusedAndTheShownOneLeftAlone) {
  TTransUstawienia& s = Settings();
  // In the edit's shift mask 1 is Shift and 4 is Ctrl, so 4 | 1 reads as Shift+Ctrl, with Shift
  // first in the text. The last argument is the text the edit shows at present.
  HotKeyEditResult result = HotKeyEditKey(s, 'Y', 4 | 1, "Ctrl+T");
  EXPECT_EQ(result.kind, HotKeyEditResult::kShown);
  EXPECT_EQ(result.text, "Shift+Ctrl+Y");
  EXPECT_TRUE(hotKeys_->registered.empty());  // the trial registration was released

  // The service codes modifiers differently from the edit: Ctrl is 2 here, as in the Windows
  // MOD_CONTROL, but 4 in the call below. The refusal shows that the mask is converted before the
  // registration.
  hotKeys_->heldByOthers.insert({'Q', 2});
  result = HotKeyEditKey(s, 'Q', 4, "Ctrl+T");
  EXPECT_EQ(result.kind, HotKeyEditResult::kRefused);
  EXPECT_EQ(result.refusalText, 133);

  // Neither the combination already shown nor a key the edit does not take (37, the left arrow)
  // may cause a trial registration, so the call count must stay as it is.
  const int calls = hotKeys_->registerCalls;
  EXPECT_EQ(HotKeyEditKey(s, 'T', 4, "Ctrl+T").kind, HotKeyEditResult::kUnchanged);
  EXPECT_EQ(HotKeyEditKey(s, 37, 4, "Ctrl+T").kind, HotKeyEditResult::kIgnored);
  EXPECT_EQ(hotKeys_->registerCalls, calls);
}

TEST_F(HotKeyEditTest, WithoutGlobalHotKeysTheRefusalSaysSo) {
  hotKeys_->available = false;
  const HotKeyEditResult result = HotKeyEditKey(Settings(), 'Y', 4, "Ctrl+T");
  EXPECT_EQ(result.kind, HotKeyEditResult::kRefused);
  // The combination itself is free, so the refusal must carry this text and not 133, the one for a
  // combination held elsewhere.
  EXPECT_EQ(result.refusalText, kTextNoGlobalHotKeys);
}

TEST(OptionPages, FrenchAccentBoxes) {
  struct Case {
    bool upperClicked;  // which box was clicked
    bool upper, lower;  // the boxes after the click, before the rule
    FrenchAccentBoxes after;
  };
  // The expected values start with the capitals box and then the small-letters box; the third
  // equals the second in each row. The rule keeps small letters from being on without capitals,
  // and the box just clicked decides which of the two gives way.
  const Case cases[] = {
      {false, false, true, {true, true, true}},    // small letters on: capitals too
      {false, true, false, {true, false, false}},  // small letters off: capitals stay
      {false, false, false, {false, false, false}},
      {true, false, true, {false, false, false}},  // capitals off: small letters off too
      {true, true, false, {true, false, false}},
      {true, true, true, {true, true, true}},
  };
  for (const Case& c : cases)
    EXPECT_EQ(c.upperClicked ? ClickFrenchUpper(c.upper, c.lower) : ClickFrenchLower(c.upper, c.lower), c.after)
        << c.upperClicked << c.upper << c.lower;
}

TEST(OptionPages, StackedRowsTakeARowOnlyWhenShown) {
  // Shown rows are 20 apart and start at 20, while a hidden row gets -1 and takes no space. In the
  // second call the first row is hidden, so the second row moves up to 20.
  EXPECT_EQ(StackedRowTops({true, true, true, true, true, true}), (std::vector<int>{20, 40, 60, 80, 100, 120}));
  EXPECT_EQ(StackedRowTops({false, true, true, true, false, false}), (std::vector<int>{-1, 20, 40, 60, -1, -1}));
}

TEST(OptionPages, GrammarPagesAreCaptionedWithTheirLanguage) {
  SetAppConst(ThisEditionConst());
  TTransUstawienia& s = Settings();
  s.SetDefaults(1, {});
  s.SetInterfaceLanguage(1);
  // The caption is put together from the interface language's word and the name in TextsW, so the
  // interface language must be set first. The ampersand marks the access key.
  EXPECT_EQ(PageCaption(PageOfNumber(kPageEnglish), s), u"&Grammar (" + s.TextsW.LanguageNames[1] + u")");
  EXPECT_EQ(PageCaption(PageOfNumber(kPageHotKey), s), u"HotKey");
  EXPECT_EQ(InterfaceLanguageNames(s).size(), 2U);
  // An empty name fails here as well, because name[0] is then the null character.
  for (const std::u16string& name : InterfaceLanguageNames(s)) EXPECT_TRUE(name[0] >= u'A' && name[0] <= u'Z');
}

}  // namespace
}  // namespace vrk
