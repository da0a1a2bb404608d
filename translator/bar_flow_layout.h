// The control bar's layout: its tool bars stand side by side in rows and a
// bar that no longer fits goes on to the next row, so the window can be as
// narrow as its widest bar. GUI thread only.
#pragma once

#include <QLayout>
#include <QList>

namespace vrk {

class BarFlowLayout final : public QLayout {
 public:
  explicit BarFlowLayout(QWidget* parent = nullptr, int spacing = 2);
  ~BarFlowLayout() override;

  void addItem(QLayoutItem* item) override;
  int count() const override { return static_cast<int>(items_.size()); }
  QLayoutItem* itemAt(int index) const override { return items_.value(index); }
  QLayoutItem* takeAt(int index) override;
  Qt::Orientations expandingDirections() const override { return {}; }
  bool hasHeightForWidth() const override { return true; }
  int heightForWidth(int width) const override { return Arrange(QRect(0, 0, width, 0), false); }
  QSize minimumSize() const override;
  QSize sizeHint() const override { return minimumSize(); }
  void setGeometry(const QRect& rect) override;

 private:
  // Places the shown items in rows within the rectangle (only measures
  // unless `place`); the height taken.
  int Arrange(const QRect& rect, bool place) const;

  QList<QLayoutItem*> items_;
};

}  // namespace vrk
