/*
 * Places items left to right and starts a new row when the next one does not fit. heightForWidth
 * and setGeometry share one routine, so the reported height and the actual placing follow the same
 * arithmetic. The layout owns its items until takeAt hands one out; the destructor deletes the
 * rest.
 */
#include "bar_flow_layout.h"

#include <QWidget>
#include <algorithm>

namespace vrk {

BarFlowLayout::BarFlowLayout(QWidget* parent, int spacing) : QLayout(parent) {
  setContentsMargins(0, 0, 0, 0);
  setSpacing(spacing);
}

BarFlowLayout::~BarFlowLayout() {
  while (QLayoutItem* item = takeAt(0)) delete item;
}

void BarFlowLayout::addItem(QLayoutItem* item) { items_.append(item); }

QLayoutItem* BarFlowLayout::takeAt(int index) {
  return index >= 0 && index < items_.size() ? items_.takeAt(index) : nullptr;
}

QSize BarFlowLayout::minimumSize() const {
  QSize size;
  for (const QLayoutItem* item : items_)
    if (!item->isEmpty()) size = size.expandedTo(item->minimumSize());
  const QMargins margins = contentsMargins();
  return size + QSize(margins.left() + margins.right(), margins.top() + margins.bottom());
}

void BarFlowLayout::setGeometry(const QRect& rect) {
  QLayout::setGeometry(rect);
  Arrange(rect, true);
}

int BarFlowLayout::Arrange(const QRect& rect, bool place) const {
  const QRect area = rect.marginsRemoved(contentsMargins());
  int x = area.x();
  int y = area.y();
  int rowHeight = 0;
  for (QLayoutItem* item : items_) {
    if (item->isEmpty()) continue;
    // The hint is cut to the row's width but not below the item's minimum, so an over-wide bar
    // shrinks first.
    const QSize hint = item->sizeHint().boundedTo(QSize(std::max(area.width(), item->minimumSize().width()), 1 << 20));
    const QSize size = hint.expandedTo(item->minimumSize());
    // QRect::right() is the last pixel inside, hence the + 1. In an area 100 wide with spacing 2,
    // a bar of 60 puts x at 62: a bar of 38 still fits (100), one of 39 wraps. The first bar of a
    // row is not wrapped, however wide.
    if (x > area.x() && x + size.width() > area.right() + 1) {
      x = area.x();
      y += rowHeight + spacing();
      rowHeight = 0;
    }
    if (place) item->setGeometry(QRect(QPoint(x, y), size));
    x += size.width() + spacing();
    rowHeight = std::max(rowHeight, size.height());
  }
  return y + rowHeight - rect.y() + contentsMargins().bottom();
}

}  // namespace vrk
