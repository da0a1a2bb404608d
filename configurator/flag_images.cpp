/*
 * Paints small flag pictures in code instead of loading image files. A language number is first
 * turned into a picture index, and that index picks the drawing; plain three-stripe flags share
 * one helper. A grey frame goes over the finished picture last.
 */
#include "flag_images.h"

#include <QPainter>
#include <array>

namespace vrk {
namespace {

constexpr int kWidth = 24;
constexpr int kHeight = 16;

// Three stripes of a flag, across (horizontal) or down (vertical).
void Stripes(QPainter& p, bool vertical, std::array<QColor, 3> colours) {
  // Down: three stripes 8 wide at 0, 8 and 16. Across: 16 / 3 rounds down to 5, so the stripes
  // start at 0, 5 and 10, and the last is one pixel taller to reach row 16.
  for (int i = 0; i < 3; ++i) {
    if (vertical)
      p.fillRect(QRect(i * kWidth / 3, 0, kWidth / 3, kHeight), colours[static_cast<std::size_t>(i)]);
    else
      p.fillRect(QRect(0, i * kHeight / 3, kWidth, kHeight / 3 + (i == 2 ? 1 : 0)), colours[static_cast<std::size_t>(i)]);
  }
}

}  // namespace

int KonfigFlagIndex(int language) {
  static constexpr std::array<int, 8> kIndex{0, 1, 3, 2, 4, 5, 6, 7};
  // The range is tested before the cast, because a negative number would turn into a huge index.
  return language >= 0 && language < 8 ? kIndex[static_cast<std::size_t>(language)] : 0;
}

QPixmap KonfigFlagImage(int language) {
  // A new pixmap has undefined content, so each case of the switch has to cover the whole area.
  QPixmap flag(kWidth, kHeight);
  QPainter p(&flag);
  const QColor red(0xDC, 0x14, 0x3C), white(Qt::white), blue(0x01, 0x21, 0x69);
  switch (KonfigFlagIndex(language)) {
    case 1:  // English: blue with a white-bordered red cross and saltire
      p.fillRect(flag.rect(), blue);
      // The red line, 1 wide, goes over the white one, 3 wide, and leaves a white edge on both
      // sides.
      p.setPen(QPen(white, 3));
      p.drawLine(0, 0, kWidth, kHeight);
      p.drawLine(0, kHeight, kWidth, 0);
      p.setPen(QPen(red, 1));
      p.drawLine(0, 0, kWidth, kHeight);
      p.drawLine(0, kHeight, kWidth, 0);
      // The cross comes after the diagonals and covers them in the middle. White spans columns 9
      // to 14 and red 10 to 13, which leaves one white pixel on each side.
      p.fillRect(QRect(kWidth / 2 - 3, 0, 6, kHeight), white);
      p.fillRect(QRect(0, kHeight / 2 - 3, kWidth, 6), white);
      p.fillRect(QRect(kWidth / 2 - 2, 0, 4, kHeight), red);
      p.fillRect(QRect(0, kHeight / 2 - 2, kWidth, 4), red);
      break;
    case 2: Stripes(p, false, {Qt::black, QColor(0xDD, 0, 0), QColor(0xFF, 0xCE, 0)}); break;
    case 3: Stripes(p, true, {QColor(0, 0x55, 0xA4), white, QColor(0xEF, 0x41, 0x35)}); break;
    case 4: Stripes(p, true, {QColor(0, 0x92, 0x46), white, QColor(0xCE, 0x2B, 0x37)}); break;
    case 5: Stripes(p, false, {QColor(0xAA, 0x15, 0x1B), QColor(0xF1, 0xBF, 0), QColor(0xAA, 0x15, 0x1B)}); break;
    case 6: Stripes(p, false, {white, QColor(0, 0x39, 0xA6), QColor(0xD5, 0x2B, 0x1E)}); break;
    case 7: Stripes(p, false, {QColor(0xCE, 0x29, 0x39), white, QColor(0x47, 0x70, 0x50)}); break;
    default:  // Polish: white over red
      p.fillRect(QRect(0, 0, kWidth, kHeight / 2), white);
      p.fillRect(QRect(0, kHeight / 2, kWidth, kHeight / 2), red);
      break;
  }
  p.setPen(QColor(0x80, 0x80, 0x80));
  // An outline drawn with this pen reaches one pixel beyond the given size, hence the minus 1: the
  // right edge falls on column 23 and the bottom on row 15.
  p.drawRect(0, 0, kWidth - 1, kHeight - 1);
  return flag;
}

}  // namespace vrk
