/*
 * Asks a question in a modal box that is built once and used again for each question. Ask keeps
 * the kind as a dynamic property, sets captions, visibility and places for it, and runs the
 * dialog. The button handlers and reject read that property back to choose the result code.
 * ApplyTexts keeps the captions of the language, from which Ask puts the buttons right again
 * afterwards.
 */
#include "konfig_question_box.h"

#include <QGuiApplication>
#include <QLabel>
#include <QPushButton>
#include <QScreen>

#include "configurator/model/konfig_question_layout.h"
#include "configurator/model/konfig_texts.h"

namespace vrk::konfig {
namespace {

// These differ from QDialog's own Accepted (1) and Rejected (0), so a caller has to compare with
// these numbers.
constexpr int kResultYes = 6;
constexpr int kResultNo = 7;
constexpr int kResultCancel = 2;

QString Text(int language, int id) { return QString::fromStdU16String(GetKonfigText(language, id)); }

void Place(QWidget& widget, const QuestionRect& box) { widget.setGeometry(box.left, box.top, box.width, box.height); }

}  // namespace

// With the title hint alone beside CustomizeWindowHint, the box asks for a title bar without a
// close button.
TfrmPytanie::TfrmPytanie(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint) {
  setObjectName(QStringLiteral("frmPytanie"));
  lblPytanie = new QLabel(this);
  lblPytanie->setObjectName(QStringLiteral("lblPytanie"));
  // Signs such as < or & in a message are shown as they are, not read as rich text.
  lblPytanie->setTextFormat(Qt::PlainText);
  btnTak = new QPushButton(this);
  btnTak->setObjectName(QStringLiteral("btnTak"));
  btnNie = new QPushButton(this);
  btnNie->setObjectName(QStringLiteral("btnNie"));
  btnAnuluj = new QPushButton(this);
  btnAnuluj->setObjectName(QStringLiteral("btnAnuluj"));
  connect(btnTak, &QPushButton::clicked, this, [this] { done(kResultYes); });
  // The handler is connected once but the kind changes with each question, so it is looked up at
  // the moment of the click.
  connect(btnNie, &QPushButton::clicked, this, [this] {
    done(KonfigQuestionKindOf(property("kind").toInt()).noIsCancel ? kResultCancel : kResultNo);
  });
  connect(btnAnuluj, &QPushButton::clicked, this, [this] { done(kResultCancel); });
  ApplyTexts(0);
}

void TfrmPytanie::ApplyTexts(int language) {
  QFont f = font();
  f.setFamily(QStringLiteral("Arial"));
  setFont(f);
  setWindowTitle(Text(language, kKonfigAttention));
  // Kept apart from the buttons, because Ask may replace the captions with OK or Cancel.
  yes_ = Text(language, kKonfigYes);
  no_ = Text(language, kKonfigNo);
  cancel_ = Text(language, kKonfigCancel);
  btnTak->setText(yes_);
  btnNie->setText(no_);
  btnAnuluj->setText(cancel_);
}

int TfrmPytanie::Ask(QWidget* owner, const QString& text, int kind) {
  const KonfigQuestionKind shown = KonfigQuestionKindOf(kind);
  setProperty("kind", kind);
  QString shownText = text;
  shownText.replace(QLatin1Char('\r'), QLatin1Char('\n'));
  // The natural size is measured with wrapping off, since a wrapping label proposes a width of its
  // own. Wrapping goes back on afterwards so that a long text fits the label's final box.
  lblPytanie->setWordWrap(false);
  lblPytanie->setText(shownText);
  const QSize natural = lblPytanie->sizeHint();
  lblPytanie->setWordWrap(true);
  const KonfigQuestionLayout layout = LayOutKonfigQuestion(kind, natural.width(), natural.height());
  Place(*lblPytanie, layout.label);
  btnTak->setText(shown.yesOk ? QStringLiteral("OK") : yes_);
  btnNie->setText(shown.noIsCancel ? cancel_ : no_);
  Place(*btnTak, layout.yes);
  // Visibility is set both ways each time, as the previous question may have hidden or shown these
  // buttons.
  btnNie->setVisible(shown.noVisible);
  btnAnuluj->setVisible(shown.cancelVisible);
  if (shown.noVisible) Place(*btnNie, layout.no);
  if (shown.cancelVisible) Place(*btnAnuluj, layout.cancel);
  btnTak->setDefault(true);
  btnTak->setFocus();
  setFixedSize(layout.clientWidth, layout.clientHeight);
  // Without an owner and without a screen, a nominal 800 by 600 area still gives a position.
  const QRect target = owner ? owner->frameGeometry()
                             : (QGuiApplication::primaryScreen() ? QGuiApplication::primaryScreen()->geometry()
                                                                 : QRect(0, 0, 800, 600));
  const QuestionPoint corner = CentreQuestionBox({target.left(), target.top(), target.width(), target.height()},
                                                 layout.clientWidth, layout.clientHeight);
  move(corner.x, corner.y);
  const int result = exec();
  btnTak->setText(yes_);
  btnNie->setText(no_);
  return result;
}

// QDialog calls this for Esc. The base version would end with 0, which is none of the codes that
// Ask returns.
void TfrmPytanie::reject() { done(property("kind").toInt() == 1 ? kResultNo : kResultCancel); }

}  // namespace vrk::konfig
