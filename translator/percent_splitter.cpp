/*
 * Keeps the per cent as the lasting value and works the pixel sizes out from it after each resize,
 * showing or setter call. Dragging the handle goes the other way, from pixels to a new per cent,
 * and is the one path that emits percentChanged.
 */
#include "percent_splitter.h"

#include <QResizeEvent>
#include <algorithm>

#include "translator/model/translation_window_state.h"

namespace vrk {

PercentSplitter::PercentSplitter(Qt::Orientation orientation, QWidget* parent) : QSplitter(orientation, parent) {
  setChildrenCollapsible(false);
  connect(this, &QSplitter::splitterMoved, this, [this] {
    if (applying_ || !isVisible() || !BothShown()) return;
    const QList<int> now = sizes();
    const int area = now.value(0) + now.value(1);
    if (area <= 0) return;
    percent_ = PercentOfArea(now.value(measured_), area, percent_);
    emit percentChanged(percent_);
  });
}

void PercentSplitter::SetMeasured(int index, int percent, int minimum) {
  // Any index but 1 counts as 0, so measured_ and 1 - measured_ are both valid places in the
  // two-element size list.
  measured_ = index == 1 ? 1 : 0;
  percent_ = percent;
  minimum_ = minimum;
  ApplyPercent();
}

void PercentSplitter::SetPercent(int percent) {
  percent_ = percent;
  ApplyPercent();
}

bool PercentSplitter::BothShown() const {
  // isHidden asks for a side's own state, so a side can count as shown while the window around it
  // is not yet on screen.
  return count() == 2 && !widget(0)->isHidden() && !widget(1)->isHidden();
}

int PercentSplitter::Area() const {
  const int extent = orientation() == Qt::Horizontal ? width() : height();
  // With both sides shown, a width of 1005 and a handle of 5 leave 1000 to share.
  return std::max(0, extent - (BothShown() ? handleWidth() : 0));
}

void PercentSplitter::ApplyPercent() {
  if (!BothShown()) return;
  const int area = Area();
  if (area <= 0) return;
  const int extent = PaneExtent(area, percent_, minimum_);
  QList<int> wanted = {0, 0};
  wanted[measured_] = extent;
  wanted[1 - measured_] = area - extent;
  applying_ = true;
  setSizes(wanted);
  applying_ = false;
}

void PercentSplitter::resizeEvent(QResizeEvent* event) {
  QSplitter::resizeEvent(event);
  ApplyPercent();
}

void PercentSplitter::showEvent(QShowEvent* event) {
  // A per cent set while there was no area to divide was merely remembered; it takes effect here.
  QSplitter::showEvent(event);
  ApplyPercent();
}

}  // namespace vrk
