/*
 * Fills menus with entries that depend on the settings: the interface languages and the help
 * files. Help entries go through an adapter that lets the settings insert items into a Qt menu
 * without knowing Qt; the adapters live in one static list. The language menu is rebuilt from
 * scratch on each call, with its old actions cleared first.
 */
#include "menu_helpers.h"

#include <QAction>
#include <QActionGroup>
#include <QMenu>
#include <QPointer>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/foundations/code_pages.h"
#include "engine/foundations/language_table.h"
#include "engine/foundations/settings_object.h"

namespace vrk {

namespace {

QString Wide(std::u16string_view text) { return QString::fromStdU16String(std::u16string(text)); }

// A menu item as the settings' help-file list inserts entries under it. The
// settings keep these for as long as the program runs, longer than any
// window, so they hold their Qt objects weakly and are kept to the end.
class QtMenuItem final : public MenuItem {
 public:
  QtMenuItem(QMenu* menu, QAction* action, int tag) : menu_(menu), action_(action), tag_(tag) {}
  MenuItem* InsertItem(int position, std::u16string_view caption, int tag,
                       std::function<void(MenuItem&)> onClick) override;
  void SetCaption(std::u16string_view caption) override {
    if (action_) action_->setText(Wide(caption));
  }
  int Tag() const override { return tag_; }

 private:
  // Becomes null by itself when the window destroys the menu, which is why each use tests it
  // first.
  QPointer<QMenu> menu_;
  QPointer<QAction> action_;
  int tag_;
};

// The items are held by pointer so that their addresses stay the same when the vector grows; click
// handlers keep those addresses.
std::vector<std::unique_ptr<QtMenuItem>>& KeptMenuItems() {
  static std::vector<std::unique_ptr<QtMenuItem>> items;
  return items;
}

MenuItem* QtMenuItem::InsertItem(int position, std::u16string_view caption, int tag,
                                 std::function<void(MenuItem&)> onClick) {
  if (!menu_) return nullptr;
  const QList<QAction*> present = menu_->actions();
  auto* action = new QAction(Wide(caption), menu_);
  // Inserting before a null action appends. In a menu of three entries, position 1 goes before the
  // second, while -1 or 3 goes to the end.
  menu_->insertAction(position >= 0 && position < present.size() ? present[position] : nullptr, action);
  auto& kept = KeptMenuItems();
  // The new item has no menu of its own, so inserting under it returns null.
  kept.push_back(std::make_unique<QtMenuItem>(nullptr, action, tag));
  QtMenuItem* item = kept.back().get();
  // With the action as context the connection ends when the action is destroyed, while the
  // captured item stays in the kept list.
  QObject::connect(action, &QAction::triggered, action, [item, onClick = std::move(onClick)] { onClick(*item); });
  return item;
}

}  // namespace

QString WithoutAccelerators(const QString& caption) {
  QString hint;
  for (qsizetype i = 0; i < caption.size(); ++i) {
    if (caption[i] == u'&') {
      // A doubled mark stands for a real ampersand: "&Open" becomes "Open", and "A && B" becomes
      // "A & B". A single mark at the very end is dropped.
      if (i + 1 < caption.size() && caption[i + 1] == u'&') {
        hint += u'&';
        ++i;
      }
      continue;
    }
    hint += caption[i];
  }
  return hint;
}

void ClearActionGroup(QActionGroup* group, QMenu* menu) {
  for (QAction* action : group->actions()) {
    group->removeAction(action);
    menu->removeAction(action);
    // Deletion waits for the event loop, so an action whose triggered signal is still being
    // handled is not destroyed under it.
    action->deleteLater();
  }
}

void FillInterfaceLanguageMenu(QMenu* menu, QActionGroup* group) {
  TTransUstawienia& settings = Settings();
  ClearActionGroup(group, menu);
  // With a single language there is nothing to choose, so the submenu is hidden and disabled,
  // though still filled.
  const bool several = settings.InterfaceLanguageList.Count() > 1;
  menu->menuAction()->setVisible(several);
  menu->menuAction()->setEnabled(several);
  for (int i = 0; i < settings.InterfaceLanguageList.Count(); ++i) {
    const int language = settings.InterfaceLanguageList.GetItem(i)->Language;
    const std::u16string own = WideCapitalizeFirst(EngineToWide(LangConst(language).Name, language, true), false);
    QAction* item = menu->addAction(Wide(own));
    item->setCheckable(true);
    // The data is the position in the language list, not the language number.
    item->setData(i);
    item->setChecked(language == settings.JezykInterfejsu);
    group->addAction(item);
    QObject::connect(item, &QAction::triggered, [language] { Settings().SetInterfaceLanguage(language); });
  }
}

void AddHelpFileItems(QMenu* menu, int position) {
  TPlikiPomocy& files = Settings().HelpFiles;
  if (files.Count() == 0 || menu == nullptr) return;
  auto& kept = KeptMenuItems();
  kept.push_back(std::make_unique<QtMenuItem>(menu, menu->menuAction(), 0));
  // The reference is to the item itself, not to the vector's slot, so it stays valid while
  // inserted entries make the list grow.
  files.AddMenuItems(*kept.back(), position);
}

}  // namespace vrk
