// The configurator's own question box (TfrmPytanie as this program has it):
// simpler than the translating programs' box: no check box, no progress,
// texts from the configurator's table (caption 181, Yes 182, No 183,
// Cancel 6) in the language ApplyTexts was given. Layout and kinds:
// configurator/model/konfig_question_layout.h. GUI thread only.
#pragma once

#include <QDialog>

class QLabel;
class QPushButton;

namespace vrk::konfig {

class TfrmPytanie final : public QDialog {
  Q_OBJECT

 public:
  explicit TfrmPytanie(QWidget* parent = nullptr);

  // The font, caption and button texts of a language.
  void ApplyTexts(int language);
  // Shows the text modally over the owner (the screen when null) with the
  // kind's buttons; the modal result: Yes 6, No 7, Cancel 2 (the No button
  // of kinds 1 and 2 answers 2 when it reads as Cancel).
  int Ask(QWidget* owner, const QString& text, int kind);

  QLabel* lblPytanie = nullptr;
  QPushButton* btnTak = nullptr;
  QPushButton* btnNie = nullptr;
  QPushButton* btnAnuluj = nullptr;

 protected:
  // Esc: No in kind 1 (its cancel button), Cancel otherwise.
  void reject() override;

 private:
  QString yes_, no_, cancel_;
};

}  // namespace vrk::konfig
