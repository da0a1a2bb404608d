// Small pieces the user-dictionary windows share: the cached interface
// texts as Qt strings, and the direction box of the edition's pairs.
#pragma once

#include <QString>
#include <functional>
#include <string_view>

class QCheckBox;
class QComboBox;
class QHBoxLayout;
class QLabel;
class QPushButton;
class QWidget;

namespace vrk {

class StartupContext;

// A text the settings cache in the interface language (23 Cancel, 24 OK,
// 25 Close, 26 Add, 27 Delete, 33 Change, 56 Edit).
QString CachedText(int number);
// A caption without its accelerator marks.
QString WithoutAccelerator(QString caption);
// Fills a direction box with "%s -> %s" for every pair of the settings,
// each item holding its pair number, and selects `pair`; the box's own
// signals stay quiet while it is filled.
void FillDirectionBox(QComboBox& box, int pair);
// Selects the item of a pair in a direction box (quietly).
void SelectDirection(QComboBox& box, int pair);
// Moves a window that is about to be shown to the middle of the window
// the user works in (it has no parent: the start-up owns it).
void CentreOnActiveWindow(QWidget& window);
// Captions the label of a direction box (text 165) and places the box 8
// pixels to its right (the two share a row layout).
void CaptionDirectionLabel(QLabel& label);

// A button and a check box with their object names (what tests find them by).
QPushButton* NamedButton(QWidget* parent, const char* name);
QCheckBox* NamedCheckBox(QWidget* parent, const char* name);
// A dialog's closing row: the default button `btnOK` and `btnAnuluj` on
// the right.
QHBoxLayout* OkCancelRow(QWidget* dialog, QPushButton*& ok, QPushButton*& cancel);

// Gives an action of the translator's main window (when the program has one)
// its command: `run` with the pair of the active translation window (the
// translator's pair when there is none).
void OnMainWindowCommand(const StartupContext& context, std::string_view action, std::function<void(int pair)> run);

}  // namespace vrk
