// TfrmOpcjeLexIv, the stand-alone viewer's options dialog: printing,
// application and history options, the interface language, the six colours
// of the entry display, the global hot key and, in editions with speech,
// the speech page. It edits a copy of the values (viewer_options.h), filled
// from the settings each time it is shown and written back only on confirm:
// Cancel changes nothing (the speech page applies its changes at once). Modal, always on
// top, centred on the viewer. GUI thread only.
#pragma once

#include <QDialog>
#include <array>

#include "translator/viewer_core/viewer_options.h"

class QButtonGroup;
class QCheckBox;
class QDialogButtonBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QSpinBox;
class QTabWidget;

namespace vrk {

class TfraOpcjeGadanieTemplate;

class TfrmOpcjeLexIv final : public QDialog {
  Q_OBJECT

 public:
  TfrmOpcjeLexIv();

  // Shows the dialog modally on its first page; true when confirmed.
  bool Execute();
  // The interface language chosen at the last confirm (the viewer applies it).
  int ChosenInterfaceLanguage() const { return chosenLanguage_; }

  void LoadOptions();
  void StoreOptions();
  void ShowHotKey();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void ArrangePages();
  void ApplyTexts();
  void ChooseColour(int tag);
  void ShowColours();
  void EnableHotKeyControls();

  ViewerOptions options_;
  int chosenLanguage_ = 0;
  QTabWidget* pgcKonfiguracja_ = nullptr;
  QWidget* tabOpcje_ = nullptr;
  QWidget* tabKolory_ = nullptr;
  QWidget* tabHotKey_ = nullptr;
  TfraOpcjeGadanieTemplate* fraGadanie_ = nullptr;
  QGroupBox* rdgJezyk_ = nullptr;
  QButtonGroup* languageButtons_ = nullptr;
  QGroupBox* gbxDrukowanie_ = nullptr;
  QGroupBox* gbxAplikacja_ = nullptr;
  QCheckBox* chbDrukujHaslo_ = nullptr;
  QCheckBox* chbDrukujNotatki_ = nullptr;
  QCheckBox* chbMinimalizujDoTraya_ = nullptr;
  QCheckBox* chbUruchamiajPrzyStarcie_ = nullptr;
  QCheckBox* chbPrzechodzeniePrzezKlik_ = nullptr;
  QCheckBox* chbNotatkiPodHaslem_ = nullptr;
  QCheckBox* chbSprawdzajAktualizacje_ = nullptr;
  QSpinBox* edtSprawdzajAktualizacje_ = nullptr;
  QLabel* lblDni_ = nullptr;
  QLabel* lblHistoria_ = nullptr;
  QSpinBox* edtHistoria_ = nullptr;
  QLabel* lblKolory_ = nullptr;
  std::array<QLabel*, kViewerColourCount> colourLabels_{};
  QLabel* lblHotKey_ = nullptr;
  QLineEdit* edtHotKey_ = nullptr;
  QCheckBox* chbHotKeyWlacz_ = nullptr;
  QCheckBox* chbHotKeyAktywujOkno_ = nullptr;
  QCheckBox* chbHotKeyZawszeOtwierajOkno_ = nullptr;
  QDialogButtonBox* buttons_ = nullptr;
  bool loading_ = false;
};

}  // namespace vrk
