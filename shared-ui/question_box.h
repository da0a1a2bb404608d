// TfrmPytanie: the one message, question and progress box of the translating
// programs (the translator, the document and web-page translators, the mail
// add-in, the automation server), and QuestionBoxService, through which the
// engine's AskQuestion reaches it.
//
// A caller passes a text and a kind; the box sizes itself around the text
// (question_box_layout.h), shows the kind's buttons, optionally the check box
// "Don't show this announcement again" (text 142) and a progress bar, centres
// itself over the owner window (or the screen) and, for the modal kinds 0..2,
// returns the pressed button's result (Yes 6, No 7, Cancel 2; Esc presses
// the kind's cancel button). Kinds 3 and 4 stay on top without modality and
// return 0 at once; the caller hides them (Close). Closing the box by the
// window manager only hides it (a modal box then returns 2).
//
// Made once per program and kept until exit; it registers for interface
// language changes itself. GUI thread only, except the two progress
// handlers and Ask, which a worker may call: they are carried over to the GUI
// thread (the handlers queued, Ask waiting for the answer). A question asked
// while the box is already waiting for an answer gets a box of its own.
#pragma once

#include <QDialog>
#include <QPointer>
#include <cstdint>
#include <functional>
#include <memory>
#include <string_view>

#include "engine/foundations/application_services.h"

class QCheckBox;
class QLabel;
class QProgressBar;
class QPushButton;

namespace vrk {

class TCustomTransThread2;

// The question box.
class TfrmPytanie final : public QDialog {
  Q_OBJECT

 public:
  explicit TfrmPytanie(QWidget* parent = nullptr);
  ~TfrmPytanie() override;

  // Shows the box (the argument order of the engine's question interface)
  // and returns the modal result for kinds 0..2, 0 for the notices 3 and 4.
  // Alignment of the text: 0 left, 1 right, 2 centre.
  int Ask(QWidget* owner, std::u16string_view text, bool progressBar, bool dontShowAgain, int alignment, int kind);
  // Whether the check box was ticked when the last box closed.
  bool DontAskAgainChecked() const;
  // Hides a notice (kinds 3 and 4); a modal box waiting for its answer stays.
  void HideNotice();
  // The interface texts and font; before every Ask and after every change of
  // the interface language.
  void ApplyTexts();

  // The progress handlers, in the form of the translation threads' progress
  // events: the range sets the bar's minimum and position to `start` and its
  // maximum to `count`; the position sets the bar to `current` and, with
  // CounterCaption, the caption to "current/start-count".
  void SetProgressRange(TCustomTransThread2& sender, std::int32_t start, std::int32_t count, std::int32_t current);
  void SetProgressPosition(TCustomTransThread2& sender, std::int32_t start, std::int32_t count, std::int32_t current);
  // The same for a sender that is no thread (the live page translation).
  void SetProgressRange(std::int32_t start, std::int32_t count, std::int32_t current);
  void SetProgressPosition(std::int32_t start, std::int32_t count, std::int32_t current);

  // Called when Yes (captioned "&Abort") is pressed in kind 4.
  std::function<void()> OnYes;
  // The position handler also sets the caption.
  bool CounterCaption = false;
  // The program's main window, for questions over the main form.
  std::function<QWidget*()> MainForm;

  // The controls, named as in the form.
  QLabel* lblPytanie = nullptr;
  QPushButton* btnTak = nullptr;
  QPushButton* btnNie = nullptr;
  QPushButton* btnAnuluj = nullptr;
  QCheckBox* chbNiePokazuj = nullptr;
  QProgressBar* prbPostep = nullptr;

 protected:
  void reject() override;  // Esc
  void closeEvent(QCloseEvent* event) override;

 private:
  void PressYes();
  void ApplyRange(std::int32_t start, std::int32_t count);
  void ApplyPosition(std::int32_t start, std::int32_t count, std::int32_t current);

  int kind_ = kQuestionOk;
  bool inModal_ = false;
};

// The engine's question interface over the program's box. Without a box
// (not made yet, or freed) every question answers kModalNone.
class QuestionBoxService final : public QuestionDialog {
 public:
  explicit QuestionBoxService(TfrmPytanie* box) : box_(box) {}
  int Ask(DialogOwner owner, std::u16string_view text, bool progressBar, bool dontShowAgain, int alignment,
          int kind) override;
  void Close() override;

 private:
  QPointer<TfrmPytanie> box_;
};

}  // namespace vrk
