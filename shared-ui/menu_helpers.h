// Helpers of the programs' menus and actions: hints made from captions,
// radio groups of menu items rebuilt in place, and the help files' entries
// that the settings insert into a Help menu. GUI thread only.
#pragma once

#include <QString>

class QActionGroup;
class QMenu;

namespace vrk {

// A hint is its caption without the accelerator marks ("&&" stays "&").
QString WithoutAccelerators(const QString& caption);

// Takes the radio items of a group out of their menu. They are deleted
// later, since one of them may be the item whose click is being handled.
void ClearActionGroup(QActionGroup* group, QMenu* menu);

// Refills the interface-language menu: one checkable item per interface
// language of the settings, in the group, each in its own name (first
// letter capitalised), the current one checked; choosing one applies it
// (TTransUstawienia::SetInterfaceLanguage). The menu shows, enabled, only
// with more than one language.
void FillInterfaceLanguageMenu(QMenu* menu, QActionGroup* group);

// Inserts one entry per help file of the settings into the menu from the
// position on (once per menu; nothing without help files).
void AddHelpFileItems(QMenu* menu, int position);

}  // namespace vrk
