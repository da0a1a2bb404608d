// TfrmIntro: the borderless intro window shown, centred on the screen, while
// a program loads its settings and dictionaries ("Wczytywanie słowników").
//
// It holds one picture at its top-left corner. A "winieta.bmp" in the
// program folder replaces the designed picture, and the window then takes
// the picture's size; a file that is missing or no image keeps the designed
// one. GUI thread only.
#pragma once

#include <QString>
#include <QWidget>

class QLabel;

namespace vrk {

class TfrmIntro final : public QWidget {
  Q_OBJECT

 public:
  // The designed sizes: the client area and the picture in it.
  static constexpr int kDesignedWidth = 287;
  static constexpr int kDesignedHeight = 403;
  static constexpr int kPictureWidth = 283;
  static constexpr int kPictureHeight = 400;

  // `programFolder`: where "winieta.bmp" is looked for (with a trailing
  // separator or without).
  explicit TfrmIntro(const QString& programFolder, QWidget* parent = nullptr);

  // Shows the window centred on the screen and paints it at once.
  void ShowNow();
  // Whether the picture came from "winieta.bmp".
  bool HasOwnPicture() const { return ownPicture_; }

  QLabel* imgWinieta = nullptr;

 private:
  bool ownPicture_ = false;
};

}  // namespace vrk
