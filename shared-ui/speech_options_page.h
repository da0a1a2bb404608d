// TfraOpcjeGadanieTemplate: the speech page of the options dialogs (the
// translation options' page 9, the dictionary viewer's configuration): the
// voices of the synthesiser, the volume and the speaking rate of the
// program's speech object (Speech()), every change applied at once, and a
// test sentence spoken with its words selected in the test edit.
//
// The programs without speech use the same page made without speech: it
// shows its controls but loads and stores nothing, and its test button does
// nothing. A program with speech whose speech object is missing or not
// available shows the object's fixed values (no voices, volume 0, rate -5).
// The speech object reaches the registry when it is freed, not here.
// GUI thread only.
#pragma once

#include "shared-ui/options_page_frame.h"
#include "shared-ui/speech_controls.h"

class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QSlider;

namespace vrk {

class TfraOpcjeGadanieTemplate final : public OptionsPageFrame {
  Q_OBJECT

 public:
  // `withSpeech`: the page works on the program's speech object.
  explicit TfraOpcjeGadanieTemplate(bool withSpeech, QWidget* parent = nullptr);
  ~TfraOpcjeGadanieTemplate() override;

  // The speech object's voices, volume and rate into the controls.
  void LoadSettings() override;
  // The controls into the speech object.
  void StoreSettings() override;
  // The group box fills the page; the lists, bars and the test edit reach to
  // 8 pixels before its inner right edge.
  void ArrangeControls() override;
  void ApplyTexts();

  QGroupBox* gbxGadanie = nullptr;
  QLabel* lblGlos = nullptr;
  QComboBox* cmbGlos = nullptr;
  QLabel* lblGlosnosc = nullptr;
  QSlider* trbGlosnosc = nullptr;
  QLabel* lblSzybkosc = nullptr;
  QSlider* trbSzybkosc = nullptr;
  QLabel* lblFormat = nullptr;
  QComboBox* cmbFormat = nullptr;
  QPushButton* btnTest = nullptr;
  QLineEdit* edtTest = nullptr;

 protected:
  void resizeEvent(QResizeEvent* event) override;

 private:
  void Changed();
  void Test();

  bool withSpeech_;
  bool updating_ = false;
  LineEditSpeechControl testControl_;
};

}  // namespace vrk
