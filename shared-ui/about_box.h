// TfrmInfo: the "Information" box of the translator, the dictionary viewer,
// the document translator and the web-page translator: the product's title,
// the running program's title, the notice line and the authors, under the
// product's picture. TfrmFun: the small box the about box opens when its
// picture is clicked while Shift+Ctrl+Alt (mode 1: a dedication) or
// Shift+Alt (mode 2: the memory allocator's figures) is held.
//
// Both are made at start-up, shown modally and re-fonted when the interface
// language changes. GUI thread only.
#pragma once

#include <QDialog>
#include <QString>
#include <functional>

class QFrame;
class QLabel;
class QPushButton;

namespace vrk {

class TfrmFun final : public QDialog {
  Q_OBJECT

 public:
  TfrmFun();
  // Shows the text of the mode (1 or 2) modally.
  void ShowMode(int mode);
  // The text the mode shows (mode 2: four lines of the allocator's figures).
  static QString ModeText(int mode);

  QLabel* lblFun = nullptr;
  QPushButton* btnOK = nullptr;

 private:
  void ApplyTexts();
};

class TfrmInfo final : public QDialog {
  Q_OBJECT

 public:
  TfrmInfo();

  // The program's companion box; without one the about box makes its own.
  std::function<TfrmFun*()> FunBox;

  // The text of lblInfo for the interface language.
  static QString InfoText();
  // 0 none, 1 Shift+Ctrl+Alt, 2 Shift+Alt, as the keys last pressed or released left it.
  int HiddenMode() const { return hiddenMode_; }

  QLabel* imgLogo = nullptr;
  QFrame* bevel = nullptr;
  QLabel* lblOstrzezenie = nullptr;
  QLabel* lblInfo = nullptr;
  QPushButton* btnOK = nullptr;

 protected:
  void showEvent(QShowEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void keyReleaseEvent(QKeyEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void ApplyTexts();
  void TakeModifiers(Qt::KeyboardModifiers modifiers);
  TfrmFun* Fun();

  int hiddenMode_ = 0;
  TfrmFun* ownFun_ = nullptr;
};

}  // namespace vrk
