// TfrmOdmieniacz, the inflection viewer: a small always-on-top window where
// a word of the pair's foreign language is typed and its forms appear in a
// three-column table (form, singular, plural), as the model of
// translator/viewer_core/inflection_viewer.h finds them. Not modal. GUI
// thread only.
#pragma once

#include <QWidget>

#include "translator/viewer_core/inflection_viewer.h"

class QLabel;
class QLineEdit;
class QPushButton;
class QTableWidget;

namespace vrk {

class TfrmOdmieniacz final : public QWidget {
  Q_OBJECT

 public:
  TfrmOdmieniacz();

  // Switches to the pair and shows the window.
  void ShowForDirection(int pair);
  void SetDirection(int pair);
  InflectionViewerModel& Model() { return model_; }

 protected:
  void resizeEvent(QResizeEvent* event) override;

 private:
  void ApplyTexts();
  void WordChanged();
  void FillGrid();

  InflectionViewerModel model_;
  QLabel* lblSlowo_ = nullptr;
  QLineEdit* edtSlowo_ = nullptr;
  QTableWidget* sgrOdmiana_ = nullptr;
  QPushButton* btnZamknij_ = nullptr;
};

}  // namespace vrk
