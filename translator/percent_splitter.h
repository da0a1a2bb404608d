// A splitter that keeps one of its two sides at a per cent of its extent,
// never below a minimum: resizing it applies the per cent again, and moving
// the handle by hand sets a new per cent (rounded to a whole per cent).
// The translation window's panes, side dictionary and sentence view use it
// (the arithmetic is translation_window_state.h's).
// GUI thread only.
#pragma once

#include <QSplitter>

namespace vrk {

class PercentSplitter final : public QSplitter {
  Q_OBJECT

 public:
  explicit PercentSplitter(Qt::Orientation orientation, QWidget* parent = nullptr);

  // The side measured (0 the first widget, 1 the second), its per cent and
  // its minimum in pixels (left to the other side too when there is room).
  void SetMeasured(int index, int percent, int minimum);
  void SetPercent(int percent);
  int Percent() const { return percent_; }
  int MeasuredIndex() const { return measured_; }
  // The extent shared by the two sides (the handle left out).
  int Area() const;
  // Sizes the two sides from the per cent (nothing unless both are shown).
  void ApplyPercent();

 signals:
  // The user moved the handle; the new per cent.
  void percentChanged(int percent);

 protected:
  void resizeEvent(QResizeEvent* event) override;
  void showEvent(QShowEvent* event) override;

 private:
  bool BothShown() const;

  int measured_ = 0;
  int percent_ = 50;
  int minimum_ = 0;
  bool applying_ = false;
};

}  // namespace vrk
