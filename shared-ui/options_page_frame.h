// A page of an options dialog that looks after its own controls: the
// keyboard page, the grammar pages of Russian, Spanish and Polish, and the
// speech page that the speech layer supplies. The dialog places the frame on
// its tab sheet and calls it, before its own table, in the page order: load
// when the dialog is shown, store on OK, arrange when it is activated.
// GUI thread only.
#pragma once

#include <QWidget>

namespace vrk {

class OptionsPageFrame : public QWidget {
  Q_OBJECT

 public:
  using QWidget::QWidget;

  // Settings into the page's controls.
  virtual void LoadSettings() = 0;
  // The page's controls into the settings.
  virtual void StoreSettings() = 0;
  // Places the controls for the dialog's width (on activation).
  virtual void ArrangeControls() {}
};

}  // namespace vrk
