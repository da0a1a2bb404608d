// A program's icon in the notification area (the tray), with its menu of
// two commands: open the program's window, and end the program. A desktop
// without a notification area gets a small plain window in its place, with
// the same tip as its title and the same two commands as buttons, so a
// program hidden to the tray is never out of the user's reach; closing that
// window is the end command.
//
// The owner connects the two signals and sets the texts again whenever the
// interface language changes. GUI thread only.
#pragma once

#include <QIcon>
#include <QObject>
#include <QString>
#include <functional>
#include <memory>

class QMenu;
class QSystemTrayIcon;
class QWidget;

namespace vrk {

class TrayStandInWindow;

// Deletes a Qt object once control is back in the event loop: the icon, its
// menu and the stand-in are removed from inside their own signals.
struct DeleteLater {
  void operator()(QObject* object) const;
};

class TrayIcon final : public QObject {
  Q_OBJECT

 public:
  explicit TrayIcon(QObject* parent = nullptr);
  ~TrayIcon() override;

  // Whether the desktop has a notification area (tests may replace it).
  static std::function<bool()> SystemTrayAvailable;

  // The icon (the application's when unset), the tip and the two commands' captions.
  void SetIcon(const QIcon& icon);
  void SetToolTip(const QString& tip);
  void SetCommandTexts(const QString& open, const QString& close);

  // Adds the icon to the notification area, or shows the stand-in window
  // where there is none; Hide removes either.
  void Show();
  void Hide();
  bool Shown() const { return shown_; }
  // The stand-in window while it is shown; null while the notification area
  // has the icon, or nothing is shown.
  QWidget* StandInWindow() const;

 signals:
  // A double click on the icon, or the open command.
  void openRequested();
  // The end command (from the menu, the stand-in's button or its closing).
  void closeRequested();

 private:
  void Apply();

  QIcon icon_;
  QString tip_;
  QString openText_;
  QString closeText_;
  bool shown_ = false;
  std::unique_ptr<QMenu, DeleteLater> menu_;
  std::unique_ptr<QSystemTrayIcon, DeleteLater> tray_;
  std::unique_ptr<TrayStandInWindow, DeleteLater> standIn_;
};

}  // namespace vrk
