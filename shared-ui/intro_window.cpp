/*
 * Builds the start-up picture window and gets it painted without waiting for the event loop. The
 * constructor decides once which picture is used, a bitmap from the program folder or one drawn in
 * code, and fixes the label's and the window's size to match. ShowNow relies on that fixed size to
 * centre the window before showing it.
 */
#include "intro_window.h"

#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImage>
#include <QLabel>
#include <QLinearGradient>
#include <QPainter>
#include <QPixmap>
#include <QScreen>

#include "engine/foundations/edition_record.h"

namespace vrk {
namespace {

// The designed picture: the product's name over a quiet gradient.
QPixmap DesignedPicture() {
  QPixmap picture(TfrmIntro::kPictureWidth, TfrmIntro::kPictureHeight);
  QPainter painter(&picture);
  QLinearGradient background(0, 0, 0, TfrmIntro::kPictureHeight);
  background.setColorAt(0.0, QColor(0x1f, 0x3a, 0x68));
  background.setColorAt(1.0, QColor(0x6f, 0x9c, 0xd6));
  painter.fillRect(picture.rect(), background);
  painter.setPen(Qt::white);
  QFont title = painter.font();
  title.setPointSize(28);
  title.setBold(true);
  painter.setFont(title);
  painter.drawText(QRect(0, 90, TfrmIntro::kPictureWidth, 60), Qt::AlignCenter, QStringLiteral("Tarvik"));
  QFont line = painter.font();
  line.setPointSize(11);
  line.setBold(false);
  painter.setFont(line);
  const QString subtitle = QString::fromStdU16String(u"angielski \u2194 polski");
  painter.drawText(QRect(0, 150, TfrmIntro::kPictureWidth, 30), Qt::AlignCenter, subtitle);
  painter.drawText(QRect(0, TfrmIntro::kPictureHeight - 60, TfrmIntro::kPictureWidth, 30), Qt::AlignCenter,
                   QString::fromStdU16String(u"Wczytywanie s\u0142ownik\u00f3w..."));
  painter.drawText(QRect(0, TfrmIntro::kPictureHeight - 34, TfrmIntro::kPictureWidth, 24), Qt::AlignCenter,
                   QString::fromStdString(AppConst().VersionText));
  return picture;
}

}  // namespace

TfrmIntro::TfrmIntro(const QString& programFolder, QWidget* parent)
    : QWidget(parent, Qt::SplashScreen | Qt::FramelessWindowHint) {
  setObjectName(QStringLiteral("frmIntro"));
  setWindowTitle(QString::fromStdU16String(u"Wczytywanie s\u0142ownik\u00f3w"));
  // With this attribute off, closing the intro as the last open window does not make Qt quit the
  // application.
  setAttribute(Qt::WA_QuitOnClose, false);
  imgWinieta = new QLabel(this);
  imgWinieta->setObjectName(QStringLiteral("imgWinieta"));
  // The picture takes no input; a disabled label would draw it greyed.
  imgWinieta->setAttribute(Qt::WA_TransparentForMouseEvents);
  imgWinieta->move(0, 0);

  QImage own;
  const QString file = QDir(programFolder).filePath(QStringLiteral("winieta.bmp"));
  // Loaded by its contents, whatever they are (never by a guessed name).
  if (QFileInfo(file).isFile() && own.load(file) && !own.isNull()) {
    ownPicture_ = true;
    imgWinieta->setPixmap(QPixmap::fromImage(own));
    imgWinieta->resize(own.size());
    setFixedSize(own.size());
  } else {
    imgWinieta->setPixmap(DesignedPicture());
    imgWinieta->resize(kPictureWidth, kPictureHeight);
    // The window is 4 pixels wider and 3 taller than the designed picture (287 by 403 against 283
    // by 400), so a narrow strip stays free at the right and bottom.
    setFixedSize(kDesignedWidth, kDesignedHeight);
  }
}

void TfrmIntro::ShowNow() {
  if (const QScreen* screen = QGuiApplication::primaryScreen()) {
    const QRect area = screen->geometry();
    // On a 1920 by 1080 screen at the origin the designed window lands at (1920 - 287) / 2 = 816
    // and (1080 - 403) / 2 = 338.
    move(area.left() + (area.width() - width()) / 2, area.top() + (area.height() - height()) / 2);
  }
  show();
  raise();
  // Draws at once instead of queuing a paint event; pending window events are then handled, since
  // a caller that goes straight on to load data does not return to the event loop.
  repaint();
  QCoreApplication::processEvents();
}

}  // namespace vrk
