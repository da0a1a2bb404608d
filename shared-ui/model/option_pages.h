// The decisions of the translation options dialog that need no widgets: its
// pages with their numbers, captions and when each is shown; which controls
// a program kind or an edition's languages hide; the hot-key edit's key rule;
// the French accent boxes; the number a page is shown by. No Qt here.
#pragma once

#include <bitset>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/foundations/settings_object.h"

namespace vrk {

// The numbers ShowPage takes.
enum OptionsPageNumber : int {
  kPageWorkMode = 1,
  kPageKindOfText = 2,
  kPageTranslation = 3,
  kPageProgramPreferences = 4,  // the web-page and document translators' page
  kPagePreferences = 5,
  kPageKeyboard = 6,
  kPagePolish = 7,
  kPageEnglish = 8,
  kPageSpeech = 9,
  kPageHotKey = 10,
  kPageGerman = 11,
  kPageFrench = 12,
  kPageItalian = 13,
  kPageSpanish = 14,
  kPageRussian = 15,
};

// When a page is shown.
enum class PageShown {
  kTranslator,        // the translator only (program kind 1)
  kOtherTranslators,  // the web-page and document translators only (kinds 3 and 7)
  kAlways,
  kLanguage,          // the edition has the page's language
  kSpeech,            // the translator, when the edition has speech and a speech page exists
};

// One page, in the order of the tabs.
struct OptionsPage {
  std::string_view name;  // the tab sheet's name
  int number;             // the ShowPage number
  int caption;            // interface text; 0 for a grammar page ("%s (%s)" with text 457 and the language)
  PageShown shown;
  int language = -1;      // grammar pages: their language
};

std::span<const OptionsPage> OptionsPages();
// The page of a ShowPage number: the work-mode page for any number no page has.
const OptionsPage& PageOfNumber(int number);

// What decides which pages and controls are shown.
struct OptionsContext {
  int programKind = 1;
  std::bitset<16> languages;        // the edition's languages
  int interfaceLanguages = 1;       // how many interface languages the edition offers
  bool editionHasSpeech = false;
  bool speechPage = false;          // a speech page was installed
  bool similarLetters = false;      // the edition's first language has the similar-letters feature
  bool hasUpdater = false;          // the edition's updater program exists
};
// The context of the running program and its settings.
OptionsContext CurrentOptionsContext(TTransUstawienia& settings, bool speechPage);

bool IsPageShown(const OptionsPage& page, const OptionsContext& context);
// The caption of a page in the interface language.
std::u16string PageCaption(const OptionsPage& page, const TTransUstawienia& settings);

// What a program kind or the edition decides of a control.
enum class ControlShown {
  kShown,
  kHidden,    // not shown (and disabled)
  kDisabled,  // shown, but disabled
};

// The controls the context hides or disables, by name; kShown for every
// other control. Controls hidden by a program kind or an edition's
// languages are disabled too.
ControlShown ControlState(std::string_view control, const OptionsContext& context);
// Every control ControlState decides (for the tests and the dialog's walk).
std::span<const std::string_view> ContextControls();

// The web-page and document translators move the interface-language choice
// and the translation options to their own page.
bool MovesGroupsToProgramPage(int programKind);

// The hot-key edit: a key the edit takes (a code above 30 that is not one of
// the page, end, home and arrow keys 33..40).
bool IsHotKeyEditKey(int virtualKey);

// What a key press in the hot-key edit leads to.
struct HotKeyEditResult {
  enum Kind { kIgnored, kUnchanged, kShown, kRefused } kind = kIgnored;
  std::string text;     // kShown: the edit's new text
  int refusalText = 0;  // kRefused: the interface text to show
};
// `shiftState`: 1 Shift, 2 Alt, 4 Control. Asks the settings whether a new
// combination can be used (a trial registration).
HotKeyEditResult HotKeyEditKey(TTransUstawienia& settings, int virtualKey, int shiftState, std::string_view current);

// The French accent boxes after a click on one of them (the clicked box's
// new state is in `upper` or `lower`).
struct FrenchAccentBoxes {
  bool upper = false;  // chbFrBezAkcentowDuze: no accents in capitals
  bool lower = false;  // chbFrBezAkcentowMale: no accents in small letters
  bool distinguishAEnabled = false;
  bool operator==(const FrenchAccentBoxes&) const = default;
};
FrenchAccentBoxes ClickFrenchLower(bool upper, bool lower);
FrenchAccentBoxes ClickFrenchUpper(bool upper, bool lower);

// The names of the interface languages in their own language, first letter
// capitalised, in the order of the settings' list.
std::vector<std::u16string> InterfaceLanguageNames(TTransUstawienia& settings);

}  // namespace vrk
