/*
 * Paints the main window's pictures and the language flags with vector drawing; nothing is loaded
 * from image files and nothing is cached, so each call paints anew. MainImage asks Picture, which
 * either draws a fixed symbol or finds the language pair that uses the number and draws its two
 * flags. FlagImage goes straight to DrawFlag. Both paths end in Paint, which supplies the pixmap
 * and the painter. The small helpers leave their pen and brush set in the painter, so a shape
 * drawn after one sets its own. Pixmaps need the QApplication to exist first.
 */
#include "main_images.h"

#include <QFont>
#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>
#include <functional>
#include <string>

#include "engine/foundations/language_table.h"
#include "engine/foundations/program_environment.h"
#include "translator/model/main_window_rules.h"

namespace vrk {

namespace {

// Side of a symbol in logical units; the coordinates of the helpers below are laid out for a
// square of 16 by 16.
constexpr int kSize = 16;
const QColor kInk(64, 64, 64);
const QColor kAccent(42, 110, 187);
const QColor kPaper(252, 252, 252);

using Painting = std::function<void(QPainter&)>;

// Makes the pixmap with twice the pixels in each direction and a device pixel ratio of 2, so that
// the painting still works in logical units: 16 by 16 units become 32 by 32 pixels. The painting
// is called before the function returns, so callers may capture their locals by reference.
QPixmap Paint(const Painting& paint, int width = kSize, int height = kSize) {
  QPixmap pixmap(width * 2, height * 2);
  pixmap.setDevicePixelRatio(2.0);
  // A new pixmap has undefined contents, so it is cleared before painting.
  pixmap.fill(Qt::transparent);
  QPainter painter(&pixmap);
  painter.setRenderHint(QPainter::Antialiasing);
  paint(painter);
  return pixmap;
}

// Coordinates ending in .5 keep edges sharp: a pen of width 1 centred on 3.5 covers exactly 3 to
// 4. The corner from (10.5, 1.5) to (13.5, 4.5) is cut off, and the two lines draw its fold.
void Page(QPainter& p, QColor fill = kPaper) {
  p.setPen(QPen(kInk, 1));
  p.setBrush(fill);
  QPolygonF page({{3.5, 1.5}, {10.5, 1.5}, {13.5, 4.5}, {13.5, 14.5}, {3.5, 14.5}});
  p.drawPolygon(page);
  p.drawLine(QPointF(10.5, 1.5), QPointF(10.5, 4.5));
  p.drawLine(QPointF(10.5, 4.5), QPointF(13.5, 4.5));
}

// Here top is the height of the first line and step the distance between lines: top 7.5 with 3
// lines and the default step gives 7.5, 10 and 12.5.
void Lines(QPainter& p, double left, double right, double top, int count, double step = 2.5) {
  p.setPen(QPen(kInk, 1));
  for (int i = 0; i < count; ++i) p.drawLine(QPointF(left, top + i * step), QPointF(right, top + i * step));
}

// Centres the text in the 16 by 16 square, over whatever has been painted there before.
void Letter(QPainter& p, const QString& text, bool bold, bool italic, bool underline, QColor colour = kInk) {
  QFont font(QStringLiteral("Sans Serif"));
  font.setPixelSize(13);
  font.setBold(bold);
  font.setItalic(italic);
  font.setUnderline(underline);
  p.setFont(font);
  p.setPen(colour);
  p.drawText(QRectF(0, 0, kSize, kSize), Qt::AlignCenter, text);
}

// The point is the centre of the lens. The handle starts 2.7 right and down of it, about 3.8 away
// and so on the rim, and ends 6 right and down; a lens at 6.5 has its handle end at 12.5.
void Magnifier(QPainter& p, double x, double y) {
  p.setPen(QPen(kInk, 1.6));
  p.setBrush(QColor(220, 235, 250));
  p.drawEllipse(QPointF(x, y), 3.6, 3.6);
  p.setPen(QPen(kInk, 2.2, Qt::SolidLine, Qt::RoundCap));
  p.drawLine(QPointF(x + 2.7, y + 2.7), QPointF(x + 6, y + 6));
}

void Book(QPainter& p, QColor cover) {
  p.setPen(QPen(kInk, 1));
  p.setBrush(cover);
  p.drawRoundedRect(QRectF(2.5, 1.5, 10, 13), 1, 1);
  p.setBrush(kPaper);
  // The strip of pages goes over the lower edge of the cover, so it is painted after it.
  p.drawRect(QRectF(4.5, 12.5, 8, 2));
  p.setPen(QPen(kPaper, 1));
  p.drawLine(QPointF(5, 4.5), QPointF(10, 4.5));
}

// The arms reach 3 units from the centre, and the pen's default square cap adds 1 more: a plus at
// x 12 covers 8 to 16 and just fits.
void Plus(QPainter& p, double x, double y) {
  p.setPen(QPen(QColor(30, 140, 40), 2));
  p.drawLine(QPointF(x - 3, y), QPointF(x + 3, y));
  p.drawLine(QPointF(x, y - 3), QPointF(x, y + 3));
}

void Alignment(QPainter& p, Qt::Alignment alignment) {
  p.setPen(QPen(kInk, 1.2));
  const double widths[] = {12, 8, 12, 6, 10};
  // The lines lie between 2 and 14. One of width 8 starts at 2 when aligned left, at 2 + (12 - 8)
  // / 2 = 4 when centred and at 14 - 8 = 6 when aligned right. Any other alignment value is drawn
  // as left.
  for (int i = 0; i < 5; ++i) {
    const double w = widths[i];
    double left = 2;
    if (alignment == Qt::AlignHCenter) left = 2 + (12 - w) / 2;
    if (alignment == Qt::AlignRight) left = 14 - w;
    p.drawLine(QPointF(left, 3 + i * 2.5), QPointF(left + w, 3 + i * 2.5));
  }
}

// The five lines stand at 3, 5.5, 8, 10.5 and 13, and the arrow is centred on the middle one. It
// points right towards the text for more indent and left for less.
void Indent(QPainter& p, bool more) {
  Lines(p, 7, 14, 3, 5);
  p.setPen(QPen(kAccent, 1.4));
  p.setBrush(kAccent);
  QPolygonF arrow = more ? QPolygonF({{1.5, 5.5}, {5.5, 8}, {1.5, 10.5}}) : QPolygonF({{5.5, 5.5}, {1.5, 8}, {5.5, 10.5}});
  p.drawPolygon(arrow);
}

void Triangle(QPainter& p) {
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(40, 150, 60));
  p.drawPolygon(QPolygonF({{4, 2.5}, {13, 8}, {4, 13.5}}));
}

void Bars(QPainter& p) {
  p.setPen(Qt::NoPen);
  p.setBrush(kAccent);
  // The two bars, 3.5 to 6.5 and 9.5 to 12.5, lie evenly about the centre at 8.
  p.drawRect(QRectF(3.5, 3, 3, 10));
  p.drawRect(QRectF(9.5, 3, 3, 10));
}

void StopSquare(QPainter& p) {
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(200, 40, 40));
  p.drawRoundedRect(QRectF(3, 3, 10, 10), 1.5, 1.5);
}

// The stripes of a flag: horizontal or vertical bands of colours.
void Bands(QPainter& p, const QRectF& area, bool vertical, std::initializer_list<QColor> colours) {
  // Held as a double so that i / n below is a fraction; with whole numbers each band would start
  // at the area's edge.
  const double n = static_cast<double>(colours.size());
  int i = 0;
  p.setPen(Qt::NoPen);
  for (const QColor& colour : colours) {
    p.setBrush(colour);
    // Each band is 0.5 longer than its share, so that the next one overlaps it and no antialiased
    // seam shows between them. With three vertical bands over a width of 10 they cover 0 to 3.83,
    // 3.33 to 7.17 and 6.67 to 10.5.
    if (vertical)
      p.drawRect(QRectF(area.left() + area.width() * i / n, area.top(), area.width() / n + 0.5, area.height()));
    else
      p.drawRect(QRectF(area.left(), area.top() + area.height() * i / n, area.width(), area.height() / n + 0.5));
    ++i;
  }
}

// The code is compared in upper case as it stands, so "pl" gets the grey rectangle of an unknown
// language, just as an empty code does.
void DrawFlag(QPainter& p, const QRectF& area, std::string_view code) {
  const QColor red(212, 33, 61), white(Qt::white), blue(0, 56, 168), green(0, 146, 70);
  if (code == "PL") {
    Bands(p, area, false, {white, red});
  } else if (code == "EN") {
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(1, 33, 105));
    p.drawRect(area);
    // Pen widths follow the height of the area, so the flag keeps its look at other sizes. The
    // order matters: white diagonals, white cross, then the narrower red cross. At height 7 the
    // white cross is about 2.7 wide and the red 1.4, which leaves about 0.65 of white on each
    // side.
    p.setPen(QPen(white, area.height() / 3.2));
    p.drawLine(area.topLeft(), area.bottomRight());
    p.drawLine(area.bottomLeft(), area.topRight());
    p.setPen(QPen(white, area.height() / 2.6));
    p.drawLine(QPointF(area.center().x(), area.top()), QPointF(area.center().x(), area.bottom()));
    p.drawLine(QPointF(area.left(), area.center().y()), QPointF(area.right(), area.center().y()));
    p.setPen(QPen(QColor(200, 16, 46), area.height() / 5.0));
    p.drawLine(QPointF(area.center().x(), area.top()), QPointF(area.center().x(), area.bottom()));
    p.drawLine(QPointF(area.left(), area.center().y()), QPointF(area.right(), area.center().y()));
  } else if (code == "FR") {
    Bands(p, area, true, {blue, white, red});
  } else if (code == "DE") {
    Bands(p, area, false, {Qt::black, QColor(221, 0, 0), QColor(255, 206, 0)});
  } else if (code == "IT") {
    Bands(p, area, true, {green, white, red});
  } else if (code == "ES") {
    // The yellow is given twice to make the middle band half of the height, as the bands are of
    // equal size.
    Bands(p, area, false, {QColor(170, 21, 27), QColor(241, 191, 0), QColor(241, 191, 0), QColor(170, 21, 27)});
  } else if (code == "RU") {
    Bands(p, area, false, {white, blue, red});
  } else if (code == "HU") {
    Bands(p, area, false, {QColor(205, 42, 62), white, QColor(67, 111, 77)});
  } else {
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(190, 190, 190));
    p.drawRect(area);
  }
  // The thin translucent outline goes on last, so that white bands stand out from a light
  // background. The brush is cleared first, or the rectangle would be filled with the last colour
  // used.
  p.setPen(QPen(QColor(0, 0, 0, 90), 0.8));
  p.setBrush(Qt::NoBrush);
  p.drawRect(area);
}

// Puts the code in the form DrawFlag compares with. Only a to z are changed, whatever the locale.
std::string UpperCode(int language) {
  std::string code = LanguageCode(language);
  for (char& c : code)
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  return code;
}

// A pair's picture: the source flag at the top left, the target flag at the
// bottom right.
QPixmap PairPicture(int pair) {
  int source = 0, target = 0;
  PairToLanguages(static_cast<std::uint8_t>(pair), source, target);
  const std::string from = UpperCode(source), to = UpperCode(target);
  // The flags overlap between 5.5 and 10.5 across and 7.5 and 8.5 down; the target flag is painted
  // second and lies on top there.
  return Paint([&](QPainter& p) {
    DrawFlag(p, QRectF(0.5, 1.5, 10, 7), from);
    DrawFlag(p, QRectF(5.5, 7.5, 10, 7), to);
  });
}

// Fixed symbols are tried first, then the pairs; a number that belongs to neither gives a null
// pixmap, which MainImage turns into an empty icon.
QPixmap Picture(int index) {
  switch (index) {
    case kImageNew: return Paint([](QPainter& p) { Page(p); });
    case kImageOpen:
      return Paint([](QPainter& p) {
        p.setPen(QPen(kInk, 1));
        p.setBrush(QColor(240, 200, 90));
        p.drawPolygon(QPolygonF({{1.5, 3.5}, {6, 3.5}, {7.5, 5}, {14.5, 5}, {14.5, 13.5}, {1.5, 13.5}}));
        // The lighter front is painted over the back of the folder and covers it from 7.5 down.
        p.setBrush(QColor(250, 222, 130));
        p.drawPolygon(QPolygonF({{3, 7.5}, {15.5, 7.5}, {14.5, 13.5}, {1.5, 13.5}}));
      });
    case kImageSave:
      return Paint([](QPainter& p) {
        p.setPen(QPen(kInk, 1));
        p.setBrush(kAccent);
        p.drawRoundedRect(QRectF(1.5, 1.5, 13, 13), 1.5, 1.5);
        p.setBrush(kPaper);
        p.drawRect(QRectF(4.5, 1.5, 7, 5));
        p.setBrush(QColor(210, 210, 210));
        p.drawRect(QRectF(4, 9.5, 8, 5));
      });
    case kImagePrint:
      return Paint([](QPainter& p) {
        p.setPen(QPen(kInk, 1));
        p.setBrush(kPaper);
        p.drawRect(QRectF(4.5, 1.5, 7, 5));
        p.setBrush(QColor(170, 170, 170));
        p.drawRoundedRect(QRectF(1.5, 6.5, 13, 6), 1, 1);
        p.setBrush(kPaper);
        p.drawRect(QRectF(4.5, 10.5, 7, 4));
      });
    case kImageCut:
      return Paint([](QPainter& p) {
        p.setPen(QPen(kInk, 1.3));
        p.drawLine(QPointF(5, 1.5), QPointF(10.5, 10));
        p.drawLine(QPointF(11, 1.5), QPointF(5.5, 10));
        p.setBrush(Qt::NoBrush);
        p.setPen(QPen(QColor(200, 40, 40), 1.5));
        p.drawEllipse(QPointF(4.5, 12), 2.4, 2.4);
        p.drawEllipse(QPointF(11.5, 12), 2.4, 2.4);
      });
    case kImageCopy:
      return Paint([](QPainter& p) {
        p.setPen(QPen(kInk, 1));
        p.setBrush(QColor(225, 225, 225));
        p.drawRect(QRectF(1.5, 1.5, 8, 10));
        // The front sheet is filled, so it hides the part of the back sheet behind it.
        p.setBrush(kPaper);
        p.drawRect(QRectF(6.5, 4.5, 8, 10));
        Lines(p, 8.5, 12.5, 7.5, 3);
      });
    case kImagePaste:
      return Paint([](QPainter& p) {
        p.setPen(QPen(kInk, 1));
        p.setBrush(QColor(190, 140, 80));
        p.drawRoundedRect(QRectF(2.5, 2.5, 10, 12), 1, 1);
        p.setBrush(QColor(160, 160, 160));
        p.drawRect(QRectF(5.5, 1, 4, 3));
        p.setBrush(kPaper);
        p.drawRect(QRectF(7.5, 6.5, 7, 8));
      });
    case kImageUndo:
      return Paint([](QPainter& p) {
        p.setPen(QPen(kAccent, 2, Qt::SolidLine, Qt::RoundCap));
        // Without this a brush would fill the open curve; the arrow head then sets its own brush
        // and no pen.
        p.setBrush(Qt::NoBrush);
        QPainterPath path(QPointF(4, 6));
        path.cubicTo(QPointF(9, 2), QPointF(15, 6), QPointF(11, 13));
        p.drawPath(path);
        p.setPen(Qt::NoPen);
        p.setBrush(kAccent);
        p.drawPolygon(QPolygonF({{1, 6}, {6.5, 2.5}, {6.5, 9.5}}));
      });
    case kImageFind: return Paint([](QPainter& p) { Magnifier(p, 6.5, 6.5); });
    case kImageReplace:
      return Paint([](QPainter& p) {
        // The lens sits one unit further up and left than in the find picture, to leave room for
        // the arrow at the lower right.
        Magnifier(p, 5.5, 5.5);
        p.setPen(QPen(QColor(30, 140, 40), 1.6));
        p.drawLine(QPointF(9, 14), QPointF(15, 14));
        p.drawLine(QPointF(12.5, 11.5), QPointF(15, 14));
      });
    case kImageWordExport:
      return Paint([](QPainter& p) {
        Page(p);
        Letter(p, QStringLiteral("W"), true, false, false, kAccent);
      });
    case kImageDictionary: return Paint([](QPainter& p) { Book(p, QColor(170, 40, 40)); });
    case kImageAddToDictionary:
      return Paint([](QPainter& p) {
        Book(p, QColor(170, 40, 40));
        Plus(p, 12, 11);
      });
    case kImageOptions:
      return Paint([](QPainter& p) {
        p.setPen(QPen(kInk, 2.4, Qt::SolidLine, Qt::FlatCap));
        // Four bars through the centre, 45 degrees apart, give eight teeth. Saving and restoring
        // the painter makes each turn start from the unrotated state; otherwise the turns and
        // shifts would add up. The disc painted afterwards hides the middle, so the teeth show
        // from its rim out to 6.5.
        for (int i = 0; i < 4; ++i) {
          p.save();
          p.translate(8, 8);
          p.rotate(45.0 * i);
          p.drawLine(QPointF(-6.5, 0), QPointF(6.5, 0));
          p.restore();
        }
        p.setPen(QPen(kInk, 1));
        p.setBrush(QColor(180, 180, 180));
        p.drawEllipse(QPointF(8, 8), 4.5, 4.5);
        p.setBrush(kPaper);
        p.drawEllipse(QPointF(8, 8), 1.8, 1.8);
      });
    case kImageHelp:
      return Paint([](QPainter& p) {
        p.setPen(Qt::NoPen);
        p.setBrush(kAccent);
        p.drawEllipse(QPointF(8, 8), 7, 7);
        Letter(p, QStringLiteral("?"), true, false, false, Qt::white);
      });
    case kImageBold: return Paint([](QPainter& p) { Letter(p, QStringLiteral("B"), true, false, false); });
    case kImageItalic: return Paint([](QPainter& p) { Letter(p, QStringLiteral("I"), false, true, false); });
    case kImageUnderline: return Paint([](QPainter& p) { Letter(p, QStringLiteral("U"), false, false, true); });
    case kImageAlignLeft: return Paint([](QPainter& p) { Alignment(p, Qt::AlignLeft); });
    case kImageAlignCentre: return Paint([](QPainter& p) { Alignment(p, Qt::AlignHCenter); });
    case kImageAlignRight: return Paint([](QPainter& p) { Alignment(p, Qt::AlignRight); });
    case kImageStopRun:
    case kImageSpeechStop: return Paint([](QPainter& p) { StopSquare(p); });
    case kImageBullets:
      return Paint([](QPainter& p) {
        p.setPen(Qt::NoPen);
        p.setBrush(kInk);
        // Dots and lines share the start of 3.5 and the step of 4.5, so each dot at 3.5, 8 and
        // 12.5 has its line beside it.
        for (int i = 0; i < 3; ++i) p.drawEllipse(QPointF(3, 3.5 + i * 4.5), 1.4, 1.4);
        Lines(p, 6.5, 14, 3.5, 3, 4.5);
      });
    case kImageIndentLess: return Paint([](QPainter& p) { Indent(p, false); });
    case kImageIndentMore: return Paint([](QPainter& p) { Indent(p, true); });
    case kImageReadAll:
      return Paint([](QPainter& p) {
        Triangle(p);
        p.setPen(QPen(QColor(40, 150, 60), 1.6));
        // The bar is 1.6 wide and covers 13.2 to 14.8, just right of the triangle's tip at 13.
        p.drawLine(QPointF(14, 3), QPointF(14, 13));
      });
    case kImageRead: return Paint([](QPainter& p) { Triangle(p); });
    case kImagePause: return Paint([](QPainter& p) { Bars(p); });
    case kImageManualMode:
      return Paint([](QPainter& p) {
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(230, 140, 30));
        p.drawRoundedRect(QRectF(0.5, 0.5, 15, 15), 3, 3);
        Letter(p, QStringLiteral("M"), true, false, false, Qt::white);
      });
    case kImageAutomaticMode:
      return Paint([](QPainter& p) {
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(40, 150, 60));
        p.drawRoundedRect(QRectF(0.5, 0.5, 15, 15), 3, 3);
        Letter(p, QStringLiteral("A"), true, false, false, Qt::white);
      });
    case kImageScriptOriginal: return Paint([](QPainter& p) { Letter(p, QStringLiteral("Aa"), true, false, false); });
    case kImageScriptConverted:
      return Paint([](QPainter& p) { Letter(p, QString::fromUtf16(u"\u042F\u0430"), true, false, false, kAccent); });
    default: break;
  }
  // Searches the pairs numbered 1 to 30 for the one whose image number is index; if several share
  // it, the lowest pair is drawn.
  for (int pair = 1; pair <= 30; ++pair)
    if (TranslateImageOfPair(pair) == index) return PairPicture(pair);
  return {};
}

}  // namespace

// Callers can test the icon with isNull to learn that the number has no picture.
QIcon MainImage(int index) {
  const QPixmap picture = Picture(index);
  return picture.isNull() ? QIcon() : QIcon(picture);
}

// The size is in logical units, so 24 by 16 gives a pixmap of 48 by 32 pixels. The flag is inset
// by 0.5 on each side, here 0.5 to 23.5 across, so that its outline of width 0.8 is not cut off at
// the edge.
QPixmap FlagImage(std::string_view languageCode, int width, int height) {
  return Paint([&](QPainter& p) { DrawFlag(p, QRectF(0.5, 0.5, width - 1.0, height - 1.0), languageCode); }, width,
               height);
}

}  // namespace vrk
