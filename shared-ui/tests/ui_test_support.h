// Helpers of the Qt Test programs of the windows (every folder's tests may
// include it): the program's engine set up as a window needs it, and
// answering a modal dialog from inside its own event loop.
#pragma once

#include <QApplication>
#include <QListWidget>
#include <QPointer>
#include <QTimer>
#include <QStringList>
#include <QWidget>
#include <functional>
#include <optional>
#include <string>

#include "engine/foundations/desktop_services.h"
#include "engine/foundations/edition_record.h"
#include "engine/foundations/settings_object.h"
#include "platform/registry/sqlite_registry_store.h"

namespace vrk::testing {

// This edition, the registry store that VRK_REGISTRY_DIR names (every Qt
// test program gets a private one) and the settings' defaults of a program
// kind with the interface language applied: the state of the settings once
// a program has loaded them (no dictionaries).
inline void StartUiTestProgram(int programKind = 1) {
  SetAppConst(ThisEditionConst());
  InstallDefaultRegistryStore();
  Settings().SetDefaults(programKind, {});
  Settings().ApplyInterfaceLanguage();
}

// Runs `action` once `ready()` holds, looking every few milliseconds from
// the event loop (a modal dialog's loop included).
inline void When(std::function<bool()> ready, std::function<void()> action) {
  auto* timer = new QTimer(QCoreApplication::instance());
  timer->setInterval(5);
  QObject::connect(timer, &QTimer::timeout, [timer, ready = std::move(ready), action = std::move(action)] {
    if (!ready()) return;
    timer->stop();
    timer->deleteLater();
    action();
  });
  timer->start();
}

// Runs `action` on the modal dialog once it is shown (not `except`, which
// may already be modal around it).
inline void WhenModal(std::function<void(QWidget&)> action, QWidget* except = nullptr) {
  When(
      [except] {
        QWidget* modal = QApplication::activeModalWidget();
        return modal && modal != except && modal->isVisible();
      },
      [action = std::move(action)] { action(*QApplication::activeModalWidget()); });
}

// The child of a window by its object name; the test ends when there is none.
template <class T>
T& Child(QWidget& parent, const char* name) {
  T* child = parent.findChild<T*>(QLatin1String(name));
  if (child == nullptr) qFatal("no %s", name);
  return *child;
}

// The texts of a list's rows.
inline QStringList Rows(const QListWidget& list) {
  QStringList rows;
  for (int i = 0; i < list.count(); ++i) rows << list.item(i)->text();
  return rows;
}

// The selection of the program in front, as a test gives it.
class FixedSelection final : public SelectionService {
 public:
  explicit FixedSelection(std::u16string text) : text_(std::move(text)) {}
  std::optional<std::u16string> SelectedText() override { return text_; }

 private:
  std::u16string text_;
};

}  // namespace vrk::testing
