/*
 * Supplies building blocks for main windows: gradient pictures, actions made from a table, list
 * set-up and remembered bounds. An ActionTable is built first and given its captions by
 * ApplyTexts, which can run again whenever the interface language changes. The bounds travel
 * through the shared settings object, written by one function and read by the other.
 */
#include "shared-ui/main_window_parts.h"

#include <QAction>
#include <QLinearGradient>
#include <QPainter>
#include <QTreeWidget>
#include <QWidget>

#include "engine/foundations/interface_texts.h"
#include "engine/foundations/settings_object.h"
#include "shared-ui/menu_helpers.h"

namespace vrk {

QPixmap GradientPicture(int width, int height, const QColor& top, const QColor& bottom) {
  QPixmap picture(width, height);
  QPainter painter(&picture);
  QLinearGradient gradient(0, 0, 0, height);
  gradient.setColorAt(0, top);
  gradient.setColorAt(1, bottom);
  painter.fillRect(picture.rect(), gradient);
  return picture;
}

void ActionTable::Build(QWidget& owner, std::span<const ActionRow> rows) {
  // Only a view is kept, and ApplyTexts walks it again later, so the caller's row array must
  // outlive this table.
  rows_ = rows;
  for (const ActionRow& row : rows) {
    auto* action = new QAction(&owner);
    action->setObjectName(QString::fromLatin1(row.name));
    if (!row.key.isEmpty()) action->setShortcut(row.key);
    owner.addAction(action);
    actions_[row.name] = action;
  }
}

QAction* ActionTable::Action(const std::string& name) const {
  const auto found = actions_.find(name);
  return found == actions_.end() ? nullptr : found->second;
}

void ActionTable::ApplyTexts() {
  const int language = Settings().JezykInterfejsu;
  for (const ActionRow& row : rows_) {
    // Never null here, as Build entered an action under the name of each row.
    QAction* action = Action(row.name);
    action->setText(QString::fromStdU16String(GetInterfaceTextW(language, row.text, false)));
    // The hint is derived from the caption just set, so the text has to come first.
    if (row.hinted) action->setToolTip(WithoutAccelerators(action->text()));
  }
}

void SetUpReportList(QTreeWidget& list, const char* name, int columns, QAbstractItemView::SelectionMode selection) {
  list.setObjectName(QString::fromLatin1(name));
  list.setColumnCount(columns);
  list.setRootIsDecorated(false);
  list.setSelectionMode(selection);
  list.setSelectionBehavior(QAbstractItemView::SelectRows);
  list.setEditTriggers(QAbstractItemView::NoEditTriggers);
  list.setUniformRowHeights(true);
}

void RestoreWindowBounds(QWidget& window) {
  const TTransUstawienia& settings = Settings();
  if (settings.Left > 0) window.setGeometry(settings.Left, settings.Top, settings.Width, settings.Height);
}

void StoreWindowBounds(const QWidget& window) {
  TTransUstawienia& settings = Settings();
  // A maximised or minimised window is left out; otherwise its temporary size would replace the
  // normal one.
  if (!settings.ZapamietujPolozenieOkna || window.windowState() != Qt::WindowNoState) return;
  const QRect bounds = window.geometry();
  settings.Left = bounds.left();
  settings.Top = bounds.top();
  settings.Width = bounds.width();
  settings.Height = bounds.height();
}

}  // namespace vrk
