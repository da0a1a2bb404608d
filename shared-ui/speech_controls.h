// The controls whose text the speech object reads aloud: a one-line edit or
// a rich edit, seen through their selection (shared-ui/model/speech_objects.h).
// The adapter follows its widget: once the widget is gone it selects nothing.
// GUI thread only.
#pragma once

#include <QPointer>

#include "shared-ui/model/speech_objects.h"

class QLineEdit;
class QTextEdit;

namespace vrk {

class LineEditSpeechControl final : public SpeechControl {
 public:
  explicit LineEditSpeechControl(QLineEdit* edit);
  int SelStart() const override;
  int SelLength() const override;
  void SetSelection(int start, int length) override;

 private:
  QPointer<QLineEdit> edit_;
};

// Positions as the text of toPlainText() counts them (one per paragraph break).
class TextEditSpeechControl final : public SpeechControl {
 public:
  explicit TextEditSpeechControl(QTextEdit* edit);
  int SelStart() const override;
  int SelLength() const override;
  void SetSelection(int start, int length) override;

 private:
  QPointer<QTextEdit> edit_;
};

}  // namespace vrk
