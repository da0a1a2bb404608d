/*
 * Puts the program's icon, tip and two commands into the notification area, or into a small
 * ordinary window where there is none. Show picks one of the two forms and connects it, so that
 * either way the owner receives the same openRequested and closeRequested signals. The setters
 * store their value and call Apply, which copies the stored values to whichever form exists; they
 * can therefore be called before or after Show. Hide drops both forms, and a later Show chooses
 * afresh.
 */
#include "tray_icon.h"

#include <QApplication>
#include <QCloseEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QScreen>
#include <QStyle>
#include <QSystemTrayIcon>
#include <QVBoxLayout>
#include <functional>
#include <utility>

#include "qt_fonts.h"

namespace vrk {

// The window that stands in for the notification area: the icon, the tip
// and the two commands.
class TrayStandInWindow final : public QWidget {
 public:
  TrayStandInWindow(std::function<void()> open, std::function<void()> close)
      : QWidget(nullptr, Qt::Window | Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::WindowMinimizeButtonHint),
        close_(std::move(close)) {
    setObjectName(QStringLiteral("frmTrayStandIn"));
    // Closing this window must not count as closing the last window, which would make Qt quit the
    // application by itself.
    setAttribute(Qt::WA_QuitOnClose, false);
    icon_ = new QLabel(this);
    tip_ = new QLabel(this);
    tip_->setTextFormat(Qt::PlainText);
    open_ = new QPushButton(this);
    open_->setObjectName(QStringLiteral("btnOpen"));
    end_ = new QPushButton(this);
    end_->setObjectName(QStringLiteral("btnClose"));
    open_->setDefault(true);
    connect(open_, &QPushButton::clicked, this, std::move(open));
    connect(end_, &QPushButton::clicked, this, [this] { close_(); });

    auto* top = new QHBoxLayout;
    top->addWidget(icon_);
    top->addWidget(tip_, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(open_);
    buttons->addWidget(end_);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addLayout(buttons);
  }

  void Apply(const QIcon& icon, const QString& tip, const QString& open, const QString& close) {
    setFont(InterfaceFont());
    setWindowIcon(icon);
    setWindowTitle(tip);
    icon_->setPixmap(icon.pixmap(32, 32));
    tip_->setText(tip);
    open_->setText(open);
    end_->setText(close);
  }

 protected:
  // Closing the window asks to end the program; the window stays until its
  // owner has done so.
  void closeEvent(QCloseEvent* event) override {
    // Ignoring the event keeps the window open; the callback only passes the request on, just as
    // the close button does.
    event->ignore();
    close_();
  }

 private:
  std::function<void()> close_;
  QLabel* icon_;
  QLabel* tip_;
  QPushButton* open_;
  QPushButton* end_;
};

// Hides the object at once, because deleteLater acts only when control returns to the event loop.
// The delay lets a button or menu entry whose signal led here finish its own handler first.
void DeleteLater::operator()(QObject* object) const {
  if (auto* widget = qobject_cast<QWidget*>(object)) widget->hide();
  if (auto* tray = qobject_cast<QSystemTrayIcon*>(object)) tray->hide();
  object->deleteLater();
}

// Kept in a replaceable function, so that the choice made in Show can be steered from outside.
std::function<bool()> TrayIcon::SystemTrayAvailable = [] { return QSystemTrayIcon::isSystemTrayAvailable(); };

TrayIcon::TrayIcon(QObject* parent) : QObject(parent) {}

TrayIcon::~TrayIcon() { Hide(); }

void TrayIcon::SetIcon(const QIcon& icon) {
  icon_ = icon;
  Apply();
}

void TrayIcon::SetToolTip(const QString& tip) {
  tip_ = tip;
  Apply();
}

void TrayIcon::SetCommandTexts(const QString& open, const QString& close) {
  openText_ = open;
  closeText_ = close;
  Apply();
}

void TrayIcon::Show() {
  // A second call without Hide in between changes nothing and makes no second icon.
  if (shown_) return;
  shown_ = true;
  if (SystemTrayAvailable()) {
    menu_.reset(new QMenu);
    // The entries start empty and are filled by Apply, which finds them by position: open must be
    // added first, close second.
    QAction* open = menu_->addAction(QString());
    QAction* close = menu_->addAction(QString());
    connect(open, &QAction::triggered, this, &TrayIcon::openRequested);
    connect(close, &QAction::triggered, this, &TrayIcon::closeRequested);
    tray_.reset(new QSystemTrayIcon);
    // The tray icon does not take ownership of the menu, so menu_ must hold it for as long as the
    // icon is in use.
    tray_->setContextMenu(menu_.get());
    connect(tray_.get(), &QSystemTrayIcon::activated, this, [this](QSystemTrayIcon::ActivationReason reason) {
      if (reason == QSystemTrayIcon::DoubleClick) emit openRequested();
    });
  } else {
    standIn_.reset(new TrayStandInWindow([this] { emit openRequested(); }, [this] { emit closeRequested(); }));
  }
  // Icon and texts are set before anything appears, and the window's size below depends on them.
  Apply();
  if (tray_) tray_->show();
  if (standIn_) {
    standIn_->adjustSize();
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
      const QRect area = screen->availableGeometry();
      // The size must be final by now. With a usable area of 1920 by 1080 at the origin, the
      // centre is (959, 539); a 300 by 100 window has its centre at (149, 49) and goes to (810,
      // 490).
      standIn_->move(area.center() - standIn_->rect().center());
    }
    standIn_->show();
  }
}

void TrayIcon::Hide() {
  shown_ = false;
  // The icon goes before the menu it refers to.
  tray_.reset();
  menu_.reset();
  standIn_.reset();
}

QWidget* TrayIcon::StandInWindow() const { return standIn_.get(); }

void TrayIcon::Apply() {
  // With no icon set, the application's window icon is used, and failing that a standard one of
  // the style, so that there is something to show and click.
  QIcon icon = icon_;
  if (icon.isNull()) icon = QGuiApplication::windowIcon();
  if (icon.isNull()) icon = QApplication::style()->standardIcon(QStyle::SP_ComputerIcon);
  if (tray_) {
    tray_->setIcon(icon);
    tray_->setToolTip(tip_);
    const QList<QAction*> actions = menu_->actions();
    actions[0]->setText(openText_);
    actions[1]->setText(closeText_);
  }
  if (standIn_) standIn_->Apply(icon, tip_, openText_, closeText_);
}

}  // namespace vrk
