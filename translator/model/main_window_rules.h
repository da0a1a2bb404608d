// The translator main window's decisions and tables, without Qt: where the
// window opens on a screen, the working-mode button and its pictures, the
// font sizes of the format bar, the bar toggles, every component's
// interface text, the options menu's pages, the command shortcuts, the bar
// widths kept on resize and the help rule. The window (translator/
// main_window.h) walks these tables; tests walk them too, so a caption or a
// shortcut is defined in exactly one place.
//
// Component names are the window's object names: actions ("act..."), menu
// items ("mni...", "pmi..."), menus ("pmn..."), buttons and lists.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string_view>

#include "shared-ui/model/window_bounds.h"

namespace vrk {

class TTransUstawienia;

// The bounds a new main window takes on a screen of that size: on a screen
// at least 800 pixels wide 10 % in from the left and the top and 80 % of the
// width and height; on a narrower one half of those 10 % (integer division
// by 2) in, and 90 % of the size. Each per cent is rounded half to even.
WindowBounds MainWindowBoundsForScreen(int screenWidth, int screenHeight);

// The working-mode button's picture: 29 for the automatic modes 0, 5, 13,
// 14, 15 and 16, 28 for the others.
int WorkingModeImage(int mode);
// What a click on the working-mode button switches to: 0 to 3, 3 or 4 to 0,
// 5 to 6, 6 or 7 to 5, any other mode to 0.
int ToggledWorkingMode(int mode);

// The text-format button's picture: 48 for any input format but 0, else 47.
int TextFormatImage(int inputFormat);

// The translate actions' picture for a pair (0 for a pair without one), and
// the stop picture shown while a run goes.
int TranslateImageOfPair(int pair);
inline constexpr int kStopImage = 23;

// The sizes of the format bar's size list.
inline constexpr std::array<int, 16> kFontSizes = {8, 9, 10, 11, 12, 14, 16, 18, 20, 22, 24, 26, 28, 36, 48, 72};

// A menu item that flips a setting and is captioned by its state.
struct MainToggle {
  std::string_view Item;
  std::string_view Option;               // the registry value name of the setting
  bool TTransUstawienia::*Field;         // the setting itself
  int OffText;                           // caption while off or hidden (0: a check mark instead)
  int OnText;                            // caption while on or shown
};
std::span<const MainToggle> MainToggles();
const MainToggle* FindMainToggle(std::string_view item);
// The caption text of a toggle in a state (0 for a check-mark toggle).
inline int ToggleText(const MainToggle& toggle, bool on) { return on ? toggle.OnText : toggle.OffText; }

// A component and the interface text of its caption.
struct ComponentText {
  std::string_view Component;
  int Text;
};
// Every caption the interface-language change sets from the table (the
// grammar items, captioned "%s (%s)", are in GrammarMenuItems).
std::span<const ComponentText> MainComponentTexts();
// The tool-bar controls whose hint is a text of its own.
std::span<const ComponentText> MainHintTexts();
// The caption text of a component, 0 when the table has none.
int MainComponentText(std::string_view component);

// A grammar item of the options menu: its language and options page.
struct GrammarMenuItem {
  std::string_view Item;
  int Language;
  int Page;
};
// Polish, English, German, French, Italian, Spanish, Russian; captioned with
// text 457 and the language's name. All but Polish share Ctrl+F6, so a
// hidden one loses its shortcut.
std::span<const GrammarMenuItem> GrammarMenuItems();
inline constexpr int kGrammarCaptionText = 457;

// The options menu: which page of the options dialog an item opens.
struct OptionsMenuItem {
  std::string_view Item;
  int Page;
};
std::span<const OptionsMenuItem> OptionsMenuItems();

// The shortcuts of the commands (as Qt's portable key-sequence text).
struct CommandShortcut {
  std::string_view Component;
  std::string_view Keys;
};
std::span<const CommandShortcut> MainShortcuts();
// The shortcut of a component; empty when it has none.
std::string_view MainShortcut(std::string_view component);

// The widths the bars are kept at on every resize of the window: a visible
// format bar narrower than 470 pixels becomes 470 wide, a visible speech
// bar narrower than 100 becomes 116 wide.
int CorrectedFormatBarWidth(int width);
int CorrectedSpeechBarWidth(int width);

// What a help request does: nothing while Control is held or for command
// 13; the toolkit's own help for a ".hlp" file; else the settings' help.
enum class HelpAction { None, Standard, ShowHelp };
HelpAction HelpRequestAction(bool controlHeld, int command, std::string_view helpFile);

// The status bar's time panels are as wide as this text.
inline constexpr std::string_view kTimePanelSample = "0000:000";
inline constexpr int kSpacerPanelWidth = 20;

// The case styles of the change-case commands (all capitals, first capital,
// lower case, every word capitalised, toggled); the automatic command gives
// style 0 with the cycle flag.
struct CaseCommand {
  std::string_view Action;
  int Style;
  bool Cycle;
};
std::span<const CaseCommand> CaseCommands();

// The input text format of each text-format action (tags 0 to 7), and the
// text format each conversion action converts the selection into.
struct FormatAction {
  std::string_view Action;
  int Format;
};
std::span<const FormatAction> InputFormatActions();
std::span<const FormatAction> ConvertFormatActions();

}  // namespace vrk
