// The control-to-setting tables of the translation options: which control
// shows which setting, and by which rule. Showing a dialog walks its table
// from the settings into the controls (LoadBindings); OK walks it back
// (StoreBindings). The tables are data, so a test can walk every row through
// a set of stand-in controls and see that it comes back unchanged.
//
// Settings are named by their registry value names and reached through the
// settings' field table (FindSettingsField); the rules that go through a
// setter of the settings (working mode, hot key, auto-save, update check)
// call it. Controls are named as in the dialog (objectName) and reached
// through OptionControls, which the Qt dialog implements over its widgets.
// No Qt here; UI thread only, as the settings are.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/foundations/settings_object.h"

namespace vrk {

// The look of a marked word: font style bits and a colour (0x00BBGGRR).
struct MarkLook {
  int style = 0;
  std::uint32_t colour = 0;
  bool operator==(const MarkLook&) const = default;
};

// The controls of an options dialog, by name. A control that does not
// exist reads as unchecked, disabled, index -1, value 0 and empty text, and
// ignores what it is given.
class OptionControls {
 public:
  virtual ~OptionControls() = default;
  // Check boxes and radio buttons.
  virtual bool Checked(std::string_view control) const = 0;
  virtual void SetChecked(std::string_view control, bool checked) = 0;
  virtual bool Enabled(std::string_view control) const = 0;
  // Combo boxes and radio groups: the chosen item, -1 for none. An index
  // outside the items chooses none.
  virtual int ItemIndex(std::string_view control) const = 0;
  virtual void SetItemIndex(std::string_view control, int index) = 0;
  // Spin boxes.
  virtual int Value(std::string_view control) const = 0;
  virtual void SetValue(std::string_view control, int value) = 0;
  // Edits.
  virtual std::u16string Text(std::string_view control) const = 0;
  virtual void SetText(std::string_view control, std::u16string_view text) = 0;
  // Check lists: the items' check marks, and refilling the list.
  virtual std::vector<bool> ItemChecks(std::string_view control) const = 0;
  virtual void SetCheckItems(std::string_view control, const std::vector<std::u16string>& items,
                             const std::vector<bool>& checks) = 0;
  // The sample labels of the marked words.
  virtual MarkLook Look(std::string_view control) const = 0;
  virtual void SetLook(std::string_view control, MarkLook look) = 0;
};

// How a control carries its setting.
enum class BindingRule {
  kFlag,               // a check box or radio button: checked = on
  kFlagIfEnabled,      // loaded as kFlag; stored: checked and enabled
  kIndex,              // a combo box or radio group: the item index is the value
  kIndexOneOn,         // a two-item choice: the second item = on
  kIndexZeroOn,        // a two-item choice: the first item = on
  kRadioPair,          // two radio buttons: the first checked = on (and a second setting: the second checked)
  kText,               // an edit: the 8-bit text shown in the interface language's code page
  kWorkingMode,        // a radio group of the settings' working modes, through SetWorkingMode
  kInterfaceLanguage,  // a radio group of the interface languages; stored only as the chosen language
  kProfiles,           // a check list of the text profiles: checked = selected
  kMarkFont,           // a sample label: the style and colour of a settings font
  kUpdateCheck,        // check box + spin box through the update-check getter and setter
  kAutoSave,           // check box + spin box through the auto-save setters, minutes first
  kHotKey,             // an edit with the shortcut text of HotKey and HotKeyModifier, through SetHotKey
  kHotKeyEnabled,      // a check box through SetHotKeyEnabled
};

// One row: the control (and the second control of a pair), the setting (and
// the second setting where a row has two) and the rule. kMarkFont rows name
// the settings font in `font`.
struct OptionBinding {
  std::string_view control;
  std::string_view setting;
  BindingRule rule = BindingRule::kFlag;
  std::string_view control2 = {};
  std::string_view setting2 = {};
  TFont TTransUstawienia::*font = nullptr;
};

// The tables: the options dialog's own controls, and those of the Russian,
// Spanish and Polish grammar pages.
std::span<const OptionBinding> TranslationOptionBindings();
std::span<const OptionBinding> RussianPageBindings();
std::span<const OptionBinding> SpanishPageBindings();
std::span<const OptionBinding> PolishPageBindings();

// What storing hands to the caller rather than to the settings.
struct StoredChoices {
  int interfaceLanguage = -1;  // the chosen interface language, -1 when none was chosen
};

// Settings into controls, row by row in table order.
// (Fetching a profile makes it the list's current one; nothing else changes.)
void LoadBindings(std::span<const OptionBinding> table, TTransUstawienia& settings, OptionControls& controls);
// Controls into settings, row by row. A choice with no item chosen (-1), an
// edit whose text is no shortcut and a check list of another length leave
// their settings as they were.
void StoreBindings(std::span<const OptionBinding> table, TTransUstawienia& settings, const OptionControls& controls,
                   StoredChoices* choices = nullptr);

// The texts of the profile list: every profile's name in the interface language.
std::vector<std::u16string> ProfileListItems(TTransUstawienia& settings);

}  // namespace vrk
