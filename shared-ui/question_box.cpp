/*
 * Builds one dialog with all its controls up front and reshapes it for each question: Ask
 * refreshes the texts, measures the message, takes the rectangles from the layout model, places
 * the controls, then either waits in exec or shows a notice and returns. kind_ holds the kind last
 * shown and decides what Yes and Esc do; inModal_ is true only around exec and decides whether a
 * button or a close ends a question. Ask, the progress handlers and the service carry calls from a
 * worker to the dialog's thread before they touch a widget.
 */
#include "question_box.h"

#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QScreen>
#include <QThread>
#include <functional>
#include <string>

#include "engine/foundations/interface_texts.h"
#include "engine/foundations/settings_object.h"
#include "qt_fonts.h"
#include "settings_observers.h"
#include "shared-ui/model/question_box_layout.h"

namespace vrk {
namespace {

// Text numbers of the box.
constexpr int kCaptionText = 101;  // "Attention"
constexpr int kYesText = 21;
constexpr int kNoText = 22;
constexpr int kCancelText = 23;
constexpr int kAbortText = 32;
constexpr int kDontShowText = 142;

// Reads the language setting at each call, so calling again after a language change gives the new
// text.
QString InterfaceText(int number) {
  return QString::fromStdU16String(GetInterfaceTextW(Settings().JezykInterfejsu, number, false));
}

// A value other than right and centre falls back to left; the text is centred vertically in each
// case.
Qt::Alignment TextAlignment(int alignment) {
  switch (alignment) {
    case kAlignRight: return Qt::AlignRight | Qt::AlignVCenter;
    case kAlignCentre: return Qt::AlignHCenter | Qt::AlignVCenter;
    default: return Qt::AlignLeft | Qt::AlignVCenter;
  }
}

// A dialog frame without the title bar's buttons.
constexpr Qt::WindowFlags kBoxFlags = Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint;

void Place(QWidget& widget, const QuestionRect& rect) { widget.setGeometry(rect.left, rect.top, rect.width, rect.height); }

// Takes width() and height(), since QRect::right() and bottom() lie one pixel inside the true
// edge.
QuestionRect Bounds(const QRect& rect) { return {rect.left(), rect.top(), rect.width(), rect.height()}; }

bool OnGuiThread(const QObject& object) { return QThread::currentThread() == object.thread(); }

// Asks on the thread of `object` (the GUI thread), waiting for the answer.
int AskOnThreadOf(QObject& object, const std::function<int()>& ask) {
  // A blocking queued call to the caller's own thread would deadlock, so there the question is
  // asked directly.
  if (OnGuiThread(object)) return ask();
  int result = kModalNone;
  // The lambda may capture locals by reference because the caller is blocked until it has run.
  QMetaObject::invokeMethod(&object, [&] { result = ask(); }, Qt::BlockingQueuedConnection);
  return result;
}

}  // namespace

// The controls are children of the dialog, which frees them. They are made once; Ask only shows,
// hides and moves them.
TfrmPytanie::TfrmPytanie(QWidget* parent) : QDialog(parent, kBoxFlags) {
  setObjectName(QStringLiteral("frmPytanie"));
  setWindowTitle(QStringLiteral("Uwaga"));
  // Only the main window's close ends the program.
  setAttribute(Qt::WA_QuitOnClose, false);

  lblPytanie = new QLabel(this);
  lblPytanie->setObjectName(QStringLiteral("lblPytanie"));
  lblPytanie->setTextFormat(Qt::PlainText);  // a message is never markup
  lblPytanie->setWordWrap(true);
  lblPytanie->move(kQuestionLabelLeft, kQuestionLabelTop);

  const auto button = [this](const char* name) {
    auto* b = new QPushButton(this);
    b->setObjectName(QLatin1String(name));
    b->setFixedSize(kQuestionButtonWidth, kQuestionButtonHeight);
    // Buttons in a QDialog are auto-default, so Enter could press one that has no focus; this
    // turns that off.
    b->setAutoDefault(false);
    return b;
  };
  btnTak = button("btnTak");
  btnNie = button("btnNie");
  btnAnuluj = button("btnAnuluj");
  connect(btnTak, &QPushButton::clicked, this, [this] { PressYes(); });
  connect(btnNie, &QPushButton::clicked, this, [this] {
    // done() is meant for a running exec only, so outside a question the click has no effect.
    if (inModal_) done(QuestionButtonResult(QuestionButton::No));
  });
  connect(btnAnuluj, &QPushButton::clicked, this, [this] {
    if (inModal_) done(QuestionButtonResult(QuestionButton::Cancel));
  });

  chbNiePokazuj = new QCheckBox(this);
  chbNiePokazuj->setObjectName(QStringLiteral("chbNiePokazuj"));
  chbNiePokazuj->hide();
  chbNiePokazuj->setEnabled(false);
  prbPostep = new QProgressBar(this);
  prbPostep->setObjectName(QStringLiteral("prbPostep"));
  prbPostep->setTextVisible(false);
  prbPostep->hide();

  ApplyTexts();
  AddLanguageObserverFor(this, [this] { ApplyTexts(); });
}

TfrmPytanie::~TfrmPytanie() = default;

// Besides following the language, this undoes what an earlier notice left behind: an "OK" or abort
// caption on Yes, and a title overwritten by the position counter.
void TfrmPytanie::ApplyTexts() {
  setFont(InterfaceFont());
  setWindowTitle(InterfaceText(kCaptionText));
  btnTak->setText(InterfaceText(kYesText));
  btnNie->setText(InterfaceText(kNoText));
  btnAnuluj->setText(InterfaceText(kCancelText));
  chbNiePokazuj->setText(InterfaceText(kDontShowText));
}

bool TfrmPytanie::DontAskAgainChecked() const { return chbNiePokazuj->isChecked(); }

int TfrmPytanie::Ask(QWidget* owner, std::u16string_view text, bool progressBar, bool dontShowAgain, int alignment,
                     int kind) {
  if (!OnGuiThread(*this)) {
    const std::u16string copy(text);
    return AskOnThreadOf(*this, [&] { return Ask(owner, copy, progressBar, dontShowAgain, alignment, kind); });
  }
  // From here on the code runs on the dialog's thread; a call from a worker comes in a second time
  // through AskOnThreadOf.
  const QuestionKindInfo info = QuestionKind(kind);
  if (inModal_) {
    // The box is waiting for another answer: a question of its own gets a
    // box of its own; a notice meanwhile is left out.
    if (!info.modal) return kModalNone;
    // The second box lives on the stack for its one question. It gets MainForm but not OnYes or
    // CounterCaption, and kind_ and the layout of the waiting box stay untouched.
    TfrmPytanie other;
    other.MainForm = MainForm;
    return other.Ask(owner, text, progressBar, dontShowAgain, alignment, kind);
  }

  kind_ = kind;
  ApplyTexts();
  // Without an owner the primary screen is the target; with no screen either, the rectangle stays
  // empty at 0,0.
  QuestionRect target{0, 0, 0, 0};
  if (owner) {
    target = Bounds(owner->window()->frameGeometry());
  } else if (const QScreen* screen = QGuiApplication::primaryScreen()) {
    target = {0, 0, screen->geometry().width(), screen->geometry().height()};
  }
  // Taken after ApplyTexts and before the caption may become "OK" or the abort text, so that it
  // can be put back once exec returns.
  const QString yesCaption = btnTak->text();

  // The label takes the unwrapped text's width (at most 400), the text is
  // wrapped at that width, then the label widens to the box's minimum.
  const QString message = QString::fromStdU16String(std::u16string(text));
  const Qt::Alignment textAlignment = TextAlignment(alignment);
  lblPytanie->setAlignment(textAlignment);
  lblPytanie->setText(message);
  const QFontMetrics metrics(lblPytanie->font());
  // An empty message is measured as one space, so the measurement never works on an empty string;
  // the label itself stays empty.
  const QString measured = message.isEmpty() ? QStringLiteral(" ") : message;
  // With no flags size() breaks only at the message's own newlines, so this is the width of its
  // longest line. The lower bound of 1 keeps the wrap rectangle from being empty.
  const int wrapWidth = std::max(1, QuestionWrapWidth(metrics.size(0, measured).width()));
  // The rectangle is 16777216 pixels high, in effect unlimited, so only the width shapes the text;
  // the alignment is the label's own.
  const int textHeight =
      metrics.boundingRect(QRect(0, 0, wrapWidth, 1 << 24), Qt::TextWordWrap | textAlignment.toInt(), measured).height();

  // Clears the tick of the previous question. The new one can be read through DontAskAgainChecked
  // until the next Ask.
  chbNiePokazuj->setChecked(false);
  QuestionBoxInput input;
  input.kind = kind;
  input.labelWidth = wrapWidth;
  input.labelHeight = textHeight;
  input.checkBox = dontShowAgain;
  input.checkBoxWidth = chbNiePokazuj->sizeHint().width();
  input.checkBoxHeight = chbNiePokazuj->sizeHint().height();
  input.progressBar = progressBar;
  input.progressBarHeight = prbPostep->sizeHint().height();
  const QuestionBoxLayout layout = LayOutQuestionBox(input);

  Place(*lblPytanie, layout.label);
  // A hidden button is disabled too, so a click() sent to it by reject() does nothing. Its
  // rectangle is used only when it is shown.
  const auto showButton = [](QPushButton& b, bool visible, const QuestionRect& rect) {
    b.setVisible(visible);
    b.setEnabled(visible);
    if (visible) Place(b, rect);
  };
  showButton(*btnTak, info.yesVisible, layout.yes);
  showButton(*btnNie, info.noVisible, layout.no);
  showButton(*btnAnuluj, info.cancelVisible, layout.cancel);
  chbNiePokazuj->setVisible(dontShowAgain);
  chbNiePokazuj->setEnabled(dontShowAgain);
  if (dontShowAgain) Place(*chbNiePokazuj, layout.checkBox);
  prbPostep->setVisible(progressBar);
  if (progressBar) Place(*prbPostep, layout.progressBar);
  // The captions can change after the layout because the buttons have a fixed size.
  if (info.yesCaptionOk) btnTak->setText(QStringLiteral("OK"));
  if (info.yesCaptionAbort) btnTak->setText(InterfaceText(kAbortText));

  // Changing the flags hides a visible window, so this has to come before exec() or show(). Both
  // sets are complete, so a question does not inherit staying on top from an earlier notice.
  setWindowFlags(info.modal ? kBoxFlags : kBoxFlags | Qt::WindowStaysOnTopHint);
  setFixedSize(layout.clientWidth, layout.clientHeight);
  const QuestionPoint corner = CentreQuestionBox(target, layout.clientWidth, layout.clientHeight);
  move(corner.x, corner.y);
  if (info.yesFocused) btnTak->setFocus();

  if (info.modal) {
    setModal(true);
    // exec() runs a nested event loop in which progress calls, a close or another Ask can arrive;
    // the flag tells them that an answer is pending.
    inModal_ = true;
    const int result = exec();
    inModal_ = false;
    btnTak->setText(yesCaption);
    return result;
  }
  // Undoes the modality of an earlier question. The events are processed at once so that the
  // notice can appear even if the caller keeps the GUI thread busy afterwards.
  setModal(false);
  show();
  raise();
  QCoreApplication::processEvents();
  return kModalNone;
}

void TfrmPytanie::HideNotice() {
  if (!inModal_) hide();
}

// Both a click on Yes and Esc can lead here. In a kind that calls OnYes the box stays open and
// only the callback runs, if one is set; otherwise Yes ends the question.
void TfrmPytanie::PressYes() {
  if (QuestionKind(kind_).yesCallsOnYes) {
    if (OnYes) OnYes();
  } else if (inModal_) {
    done(QuestionButtonResult(QuestionButton::Yes));
  }
}

// Replaces QDialog's own reject(), so Esc works only through a button of the kind, with that
// button's result; a kind without an Esc button ignores it.
void TfrmPytanie::reject() {
  const QuestionKindInfo info = QuestionKind(kind_);
  if (!info.escButton) return;
  switch (*info.escButton) {
    case QuestionButton::Yes: PressYes(); break;
    case QuestionButton::No: btnNie->click(); break;
    case QuestionButton::Cancel: btnAnuluj->click(); break;
  }
}

// Does not go through QDialog::closeEvent, which would call reject() and so leave a kind without
// an Esc button open. Ending exec with the closed result works for each modal kind.
void TfrmPytanie::closeEvent(QCloseEvent* event) {
  if (inModal_)
    done(kQuestionClosedResult);
  else
    hide();
  event->accept();
}

void TfrmPytanie::SetProgressRange(TCustomTransThread2&, std::int32_t start, std::int32_t count,
                                   std::int32_t current) {
  SetProgressRange(start, count, current);
}

void TfrmPytanie::SetProgressPosition(TCustomTransThread2&, std::int32_t start, std::int32_t count,
                                      std::int32_t current) {
  SetProgressPosition(start, count, current);
}

// The current position is not used, as the bar starts at `start`. A worker does not wait: the
// values are copied into the event, and events from one thread keep their order, so a range
// arrives before the positions sent after it.
void TfrmPytanie::SetProgressRange(std::int32_t start, std::int32_t count, std::int32_t) {
  if (OnGuiThread(*this))
    ApplyRange(start, count);
  else
    QMetaObject::invokeMethod(this, [this, start, count] { ApplyRange(start, count); }, Qt::QueuedConnection);
}

void TfrmPytanie::SetProgressPosition(std::int32_t start, std::int32_t count, std::int32_t current) {
  if (OnGuiThread(*this))
    ApplyPosition(start, count, current);
  else
    QMetaObject::invokeMethod(
        this, [this, start, count, current] { ApplyPosition(start, count, current); }, Qt::QueuedConnection);
}

// `count` is the upper end, not a length: start 10 and count 40 give a bar from 10 to 40. With
// both 0, Qt shows a busy indicator.
void TfrmPytanie::ApplyRange(std::int32_t start, std::int32_t count) {
  prbPostep->setMinimum(start);
  prbPostep->setMaximum(count);
  prbPostep->setValue(start);
}

// QProgressBar ignores a value outside its range, but the caption still shows it. Position 5 with
// start 0 and count 40 reads "5/0-40".
void TfrmPytanie::ApplyPosition(std::int32_t start, std::int32_t count, std::int32_t current) {
  prbPostep->setValue(current);
  if (CounterCaption) setWindowTitle(QString::asprintf("%d/%d-%d", current, start, count));
}

int QuestionBoxService::Ask(DialogOwner owner, std::u16string_view text, bool progressBar, bool dontShowAgain,
                            int alignment, int kind) {
  TfrmPytanie* box = box_.data();
  if (!box) return kModalNone;
  if (!OnGuiThread(*box)) {
    // The owner is looked up among the windows, on their thread.
    const std::u16string copy(text);
    return AskOnThreadOf(*box, [&] { return Ask(owner, copy, progressBar, dontShowAgain, alignment, kind); });
  }
  QWidget* over = nullptr;
  if (owner == DialogOwner::ActiveForm) {
    over = QApplication::activeWindow();
    // The box must not be centred over itself; it then goes to the screen's centre, as it does
    // when no owner window is found.
    if (over == box) over = nullptr;
  } else if (owner == DialogOwner::MainForm && box->MainForm) {
    over = box->MainForm();
  }
  return box->Ask(over, text, progressBar, dontShowAgain, alignment, kind);
}

// Queued, so a worker does not wait for the hiding; Qt drops the event if the box is freed first.
void QuestionBoxService::Close() {
  if (TfrmPytanie* box = box_.data()) {
    if (OnGuiThread(*box))
      box->HideNotice();
    else
      QMetaObject::invokeMethod(box, [box] { box->HideNotice(); }, Qt::QueuedConnection);
  }
}

}  // namespace vrk
