/*
 * Lets the user pick one whole-sentence translation for a translator thread that waits for the
 * answer. Fill copies the variants of the current utterance into the list in their stored order,
 * so a row number is also a variant number. showEvent then selects the first row, and ShowSelected
 * mirrors the selection in the text box below. The answer goes back through the thread's own
 * members: ChosenVariant with the row, or StopRequested from the finish button. SetPair has to
 * come before Fill, which decodes and measures the texts with that pair's language and font.
 */
#include "sentence_choice_dialog.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "engine/foundations/code_pages.h"
#include "engine/foundations/program_environment.h"
#include "engine/foundations/settings_object.h"
#include "engine/sentence/sentence_variants.h"
#include "engine/sentence/utterance_base.h"
#include "engine/sentence/word_list.h"
#include "shared-ui/qt_fonts.h"
#include "shared-ui/settings_observers.h"
#include "translator/translator_thread.h"
#include "user_dicts_widgets.h"
#include "viewer_texts.h"

namespace vrk {

namespace {

constexpr int kTextCaption = 1131;  // "Choose translation"
constexpr int kTextSelect = 31;     // "&Select"
constexpr int kTextFinish = 30;     // "&Finish"

}  // namespace

TfrmTlumaczZdanie::TfrmTlumaczZdanie() {
  setObjectName(QStringLiteral("TfrmTlumaczZdanie"));
  // These hints leave out the title bar's close button, which would hide the dialog without
  // setting an answer on the thread.
  setWindowFlags(Qt::Dialog | Qt::WindowStaysOnTopHint | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                 Qt::WindowMaximizeButtonHint);
  auto* layout = new QVBoxLayout(this);
  lsbZdania = new QListWidget(this);
  lsbZdania->setObjectName(QStringLiteral("lsbZdania"));
  lsbZdania->installEventFilter(this);
  layout->addWidget(lsbZdania, 3);
  memZdanie = new QPlainTextEdit(this);
  memZdanie->setObjectName(QStringLiteral("memZdanie"));
  memZdanie->setReadOnly(true);
  layout->addWidget(memZdanie, 1);
  auto* buttons = new QHBoxLayout;
  buttons->addStretch();
  btnWybierz = NamedButton(this, "btnWybierz");
  btnKoniec = NamedButton(this, "btnKoniec");
  buttons->addWidget(btnWybierz);
  buttons->addWidget(btnKoniec);
  layout->addLayout(buttons);
  resize(514, 374);
  connect(lsbZdania, &QListWidget::itemSelectionChanged, this, [this] { ShowSelected(); });
  connect(lsbZdania, &QListWidget::itemDoubleClicked, this, [this] { Select(); });
  connect(btnWybierz, &QPushButton::clicked, this, [this] { Select(); });
  connect(btnKoniec, &QPushButton::clicked, this, [this] {
    TTranslatorThread* run = thread_;
    hide();
    if (run) run->StopRequested.Set(true);
  });
  AddLanguageObserverFor(this, [this] { ApplyTexts(); });
  AddLoadObserverFor(this, [this] { ApplyFonts(); });
  ApplyTexts();
  ApplyFonts();
}

void TfrmTlumaczZdanie::ApplyTexts() {
  setWindowTitle(ViewerText(kTextCaption));
  btnWybierz->setText(ViewerText(kTextSelect));
  btnKoniec->setText(ViewerText(kTextFinish));
}

void TfrmTlumaczZdanie::ApplyFonts() {
  setFont(InterfaceFont());
  // The list shows translations, so its font follows the target language, while the rest of the
  // dialog keeps the interface font.
  lsbZdania->setFont(ToQFont(Settings().CzcionkaInterfejsu, targetLanguage_));
}

void TfrmTlumaczZdanie::SetPair(int pair) {
  if (pair == pair_) return;
  pair_ = pair;
  targetLanguage_ = PairTargetLanguage(pair);
  ApplyFonts();
}

bool TfrmTlumaczZdanie::Fill(TTranslatorThread& thread) {
  if (thread.CurrentUtterance == nullptr) return false;
  TCustomWypSlowa& words = *thread.CurrentUtterance->GetWords();
  lsbZdania->clear();
  memZdanie->clear();
  const QFontMetrics metrics(lsbZdania->font());
  for (int k = 0; k < words.Variants.Count(); ++k) {
    const QString text = QString::fromStdU16String(TextToWideForLanguage(words.VariantText(k), targetLanguage_, true));
    auto* item = new QListWidgetItem(text, lsbZdania);
    // A text wider than the list shows whole as the item's hint.
    if (metrics.horizontalAdvance(text) > lsbZdania->viewport()->width()) item->setToolTip(text);
  }
  // With no variants the dialog stays as it was, shown or hidden, and thread_ is not changed; only
  // the list and the text box have been emptied.
  if (lsbZdania->count() == 0) return false;
  thread_ = &thread;
  CentreOnActiveWindow(*this);
  show();
  raise();
  activateWindow();
  return true;
}

// The dialog does not own the thread, so the pointer has to be dropped before the thread is
// destroyed.
void TfrmTlumaczZdanie::Release() {
  thread_ = nullptr;
  hide();
}

void TfrmTlumaczZdanie::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  lsbZdania->setFocus();
  if (lsbZdania->count() > 0) lsbZdania->setCurrentRow(0);
  // Called directly as well, so that the button and text are right even when setCurrentRow changes
  // nothing and sends no signal.
  ShowSelected();
}

// Without a selection the button is disabled and the text box keeps its last text.
void TfrmTlumaczZdanie::ShowSelected() {
  const QList<QListWidgetItem*> selected = lsbZdania->selectedItems();
  btnWybierz->setEnabled(!selected.isEmpty());
  if (!selected.isEmpty()) memZdanie->setPlainText(selected.front()->text());
}

void TfrmTlumaczZdanie::Select() {
  // The row is the variant's index: the third item answers 2.
  const int row = lsbZdania->selectedItems().isEmpty() ? -1 : lsbZdania->currentRow();
  TTranslatorThread* run = thread_;
  // Without a row the run keeps waiting for one (or for Finish).
  if (row < 0) return;
  hide();
  if (run) run->ChosenVariant.Set(row);
}

bool TfrmTlumaczZdanie::eventFilter(QObject* watched, QEvent* event) {
  if (watched == lsbZdania && event->type() == QEvent::KeyPress) {
    const int key = static_cast<QKeyEvent*>(event)->key();
    if ((key == Qt::Key_Return || key == Qt::Key_Enter) && !lsbZdania->selectedItems().isEmpty()) {
      Select();
      // The key is consumed here, so neither the list nor a default button acts on it too.
      return true;
    }
  }
  return QDialog::eventFilter(watched, event);
}

}  // namespace vrk
