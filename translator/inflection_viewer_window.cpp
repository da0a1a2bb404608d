/*
 * Looks up the forms of a typed word as it is typed: each change of the edit goes to WordChanged,
 * which has the model rebuild its Rows, and FillGrid copies those rows into the table. The model
 * holds the language that decides the fonts, the text conversion and the window title, so
 * SetDirection changes the model first and then refreshes the widgets from it.
 */
#include "inflection_viewer_window.h"

#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

#include "engine/foundations/code_pages.h"
#include "engine/foundations/interface_texts.h"
#include "engine/foundations/language_table.h"
#include "engine/foundations/settings_object.h"
#include "shared-ui/qt_fonts.h"
#include "shared-ui/settings_observers.h"
#include "viewer_texts.h"

namespace vrk {

namespace {

constexpr int kColumns = 3;
// The least number of rows shown; FillGrid adds rows for a longer result, so 5 forms still give 20
// rows and 26 forms give 26.
constexpr int kRows = 20;
constexpr int kColumnWidth = 150;
constexpr int kRowHeight = 24;

}  // namespace

TfrmOdmieniacz::TfrmOdmieniacz() {
  setObjectName(QStringLiteral("TfrmOdmieniacz"));
  setWindowFlags(Qt::Window | Qt::WindowStaysOnTopHint);
  auto* layout = new QVBoxLayout(this);
  lblSlowo_ = new QLabel(this);
  edtSlowo_ = new QLineEdit(this);
  edtSlowo_->setObjectName(QStringLiteral("edtSlowo"));
  sgrOdmiana_ = new QTableWidget(kRows, kColumns, this);
  sgrOdmiana_->setObjectName(QStringLiteral("sgrOdmiana"));
  sgrOdmiana_->horizontalHeader()->hide();
  sgrOdmiana_->verticalHeader()->hide();
  sgrOdmiana_->setShowGrid(false);
  sgrOdmiana_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  sgrOdmiana_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  for (int c = 0; c < kColumns; ++c) sgrOdmiana_->setColumnWidth(c, kColumnWidth);
  for (int r = 0; r < kRows; ++r) sgrOdmiana_->setRowHeight(r, kRowHeight);
  btnZamknij_ = new QPushButton(this);
  layout->addWidget(lblSlowo_);
  layout->addWidget(edtSlowo_);
  layout->addWidget(sgrOdmiana_);
  layout->addWidget(btnZamknij_, 0, Qt::AlignRight);
  // Closing by the button hides the window, so the typed word and the direction are kept for the
  // next ShowForDirection.
  connect(btnZamknij_, &QPushButton::clicked, this, &QWidget::hide);
  connect(edtSlowo_, &QLineEdit::textChanged, this, [this] { WordChanged(); });
  AddLanguageObserverFor(this, [this] { ApplyTexts(); });
  resize(kColumns * kColumnWidth + 40, 420);
  ApplyTexts();
}

void TfrmOdmieniacz::ShowForDirection(int pair) {
  SetDirection(pair);
  show();
  raise();
}

// When the model refuses the pair, fonts, title and table stay as they were. Otherwise the title
// is set again because it depends on the model, and the word already typed is looked up again in
// the new language.
void TfrmOdmieniacz::SetDirection(int pair) {
  if (!model_.SetDirection(pair)) return;
  const int language = model_.Language();
  edtSlowo_->setFont(ToQFont(Settings().CzcionkaInterfejsu, language));
  sgrOdmiana_->setFont(ToQFont(Settings().CzcionkaInterfejsu, language));
  edtSlowo_->setProperty("vrkLanguage", language);
  ApplyTexts();
  WordChanged();
}

void TfrmOdmieniacz::ApplyTexts() {
  setFont(InterfaceFont());
  setWindowTitle(ViewerText(model_.CaptionText()));
  lblSlowo_->setText(ViewerText(2132));
  btnZamknij_->setText(QString::fromStdU16String(Settings().TextsW.Text(25)).remove(QLatin1Char('&')));
}

void TfrmOdmieniacz::WordChanged() {
  const std::u16string text = edtSlowo_->text().toStdU16String();
  model_.ShowWordCode(WideToTextForLanguage(text, model_.Language()));
  FillGrid();
}

// Shows the model's current Rows, so the model must have looked the word up first. Column 0 is
// decoded as Polish, the other two in the model's language.
void TfrmOdmieniacz::FillGrid() {
  sgrOdmiana_->clearContents();
  const int rows = static_cast<int>(model_.Rows.size());
  sgrOdmiana_->setRowCount(std::max(kRows, rows));
  for (int r = 0; r < rows; ++r)
    for (int c = 0; c < kColumns; ++c)
      sgrOdmiana_->setItem(r, c,
                           new QTableWidgetItem(QString::fromStdU16String(EngineToWide(
                               model_.Rows[static_cast<std::size_t>(r)][static_cast<std::size_t>(c)],
                               c == 0 ? kLangPolish : model_.Language(), false))));
}

void TfrmOdmieniacz::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  if (!isVisible()) return;
  // The width left by the first column is halved between the other two: a viewport of 450 with a
  // first column of 150 gives 150 each.
  const int rest = sgrOdmiana_->viewport()->width() - sgrOdmiana_->columnWidth(0);
  if (rest > 0) {
    sgrOdmiana_->setColumnWidth(1, rest / 2);
    sgrOdmiana_->setColumnWidth(2, rest / 2);
  }
}

}  // namespace vrk
