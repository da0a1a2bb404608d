// The parts the programs' main windows build alike: their actions made
// from a table (name, key, interface text, hint), the report-style list view
// and the window's bounds kept in the settings. GUI thread only.
#pragma once

#include <QAbstractItemView>
#include <QColor>
#include <QKeySequence>
#include <QPixmap>
#include <map>
#include <span>
#include <string>

class QAction;
class QTreeWidget;
class QWidget;

namespace vrk {

// A picture of the given size filled with a top-to-bottom gradient (the
// windows' side panels and the about box's logo).
QPixmap GradientPicture(int width, int height, const QColor& top, const QColor& bottom);

// One action of a window: its object name, its key (none: empty), the
// number of its interface text and whether its hint is its caption.
struct ActionRow {
  const char* name;
  QKeySequence key;
  int text;
  bool hinted = true;
};

// A window's actions, one per row, owned by the window and added to it.
class ActionTable {
 public:
  void Build(QWidget& owner, std::span<const ActionRow> rows);
  // The action of a name; null when there is none.
  QAction* Action(const std::string& name) const;
  // Each action's caption in the interface language, and the hinted ones'
  // hints (the caption without accelerator marks).
  void ApplyTexts();

 private:
  std::span<const ActionRow> rows_;
  std::map<std::string, QAction*> actions_;
};

// A list of rows as a window shows it: report style, read-only, whole-row
// selection, uniform rows, named `name`.
void SetUpReportList(QTreeWidget& list, const char* name, int columns, QAbstractItemView::SelectionMode selection);

// Puts the window at its stored bounds when the stored left edge is above 0.
void RestoreWindowBounds(QWidget& window);
// Stores the window's bounds when the settings remember the window position
// and the window is in its normal state.
void StoreWindowBounds(const QWidget& window);

}  // namespace vrk
