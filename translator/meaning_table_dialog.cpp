/*
 * Shows the words of a thread's current utterance as columns and their alternatives as rows, and
 * turns edits of this table into calls on the thread. Each change follows the same path: the
 * thread alters the utterance, then RefreshMeaningTable rebuilds the table from it, so the table
 * holds no state of its own worth keeping. Cell edits and column moves are handled after their
 * signal has returned, since the rebuild deletes the items involved. The flag filling_ keeps the
 * rebuild's own item changes from being taken for edits.
 */
#include "meaning_table_dialog.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QPushButton>
#include <QStyle>
#include <QTableWidget>
#include <QTimer>
#include <QVBoxLayout>
#include <algorithm>

#include "engine/foundations/code_pages.h"
#include "engine/foundations/program_environment.h"
#include "engine/foundations/settings_object.h"
#include "engine/foundations/text_scanning.h"
#include "engine/inflection/phrase_inflection.h"
#include "engine/sentence/word_base.h"
#include "engine/sentence/word_list.h"
#include "shared-ui/qt_fonts.h"
#include "shared-ui/settings_observers.h"
#include "translator/translator_thread.h"
#include "user_dicts_widgets.h"
#include "viewer_texts.h"

namespace vrk {

namespace {

constexpr int kTextCaption = 1131;  // "Choose translation"
constexpr int kTextAdd = 26;        // "&Add"
constexpr int kTextContinue = 29;   // "&Continue"
constexpr int kTextFinish = 30;     // "&Finish"
constexpr int kDefaultColumnWidth = 80;
constexpr int kRowHeight = 20;
constexpr int kGridLineWidth = 1;
// The text a cell had when it was filled (its edit is compared with it).
constexpr int kFilledText = Qt::UserRole;

}  // namespace

TfrmTlumaczTabela::TfrmTlumaczTabela() {
  setObjectName(QStringLiteral("TfrmTlumaczTabela"));
  setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
  auto* layout = new QVBoxLayout(this);
  sgrZnaczenia = new QTableWidget(this);
  sgrZnaczenia->setObjectName(QStringLiteral("sgrZnaczenia"));
  sgrZnaczenia->verticalHeader()->hide();
  sgrZnaczenia->horizontalHeader()->setDefaultSectionSize(kDefaultColumnWidth);
  sgrZnaczenia->horizontalHeader()->setSectionsMovable(true);
  sgrZnaczenia->horizontalHeader()->setSectionResizeMode(QHeaderView::Interactive);
  sgrZnaczenia->verticalHeader()->setDefaultSectionSize(kRowHeight);
  // Double click is left out of the edit triggers because it picks an alternative instead.
  sgrZnaczenia->setEditTriggers(QAbstractItemView::EditKeyPressed | QAbstractItemView::AnyKeyPressed |
                                QAbstractItemView::SelectedClicked);
  layout->addWidget(sgrZnaczenia, 1);
  auto* buttons = new QHBoxLayout;
  btnZnaczeniaDodaj = NamedButton(this, "btnZnaczeniaDodaj");
  btnZnaczeniaKontynuuj = NamedButton(this, "btnZnaczeniaKontynuuj");
  btnZnaczeniaKoniec = NamedButton(this, "btnZnaczeniaKoniec");
  buttons->addWidget(btnZnaczeniaDodaj);
  buttons->addStretch();
  buttons->addWidget(btnZnaczeniaKontynuuj);
  buttons->addWidget(btnZnaczeniaKoniec);
  layout->addLayout(buttons);
  resize(532, 321);

  connect(sgrZnaczenia, &QTableWidget::cellDoubleClicked, this,
          [this](int row, int column) { CellDoubleClicked(column, row); });
  connect(sgrZnaczenia, &QTableWidget::itemChanged, this, [this](QTableWidgetItem* item) {
    // Filling the table emits this signal too; without the test a refresh would ask for further
    // refreshes.
    if (filling_) return;
    const int column = item->column();
    const int row = item->row();
    // Position and text are copied, because the item may be gone by the time the timer fires.
    const std::u16string text = item->text().toStdU16String();
    // The table is filled again after the change: not inside its own signal.
    QTimer::singleShot(0, this, [this, column, row, text] { CellEdited(column, row, text); });
  });
  // Qt passes the logical index first, which is ignored, and then the old and new visual
  // positions. These equal word positions, because a refresh puts the sections back in order.
  connect(sgrZnaczenia->horizontalHeader(), &QHeaderView::sectionMoved, this,
          [this](int, int from, int to) { QTimer::singleShot(0, this, [this, from, to] { ColumnMoved(from, to); }); });
  connect(btnZnaczeniaDodaj, &QPushButton::clicked, this, [this] { Add(); });
  connect(btnZnaczeniaKontynuuj, &QPushButton::clicked, this, [this] {
    if (thread_) thread_->ContinueRun.Set(true);
  });
  connect(btnZnaczeniaKoniec, &QPushButton::clicked, this, [this] {
    if (thread_) thread_->StopRequested.Set(true);
  });
  AddLanguageObserverFor(this, [this] { ApplyTexts(); });
  // Loaded settings can bring another font as well as another window position.
  AddLoadObserverFor(this, [this] {
    ApplyFonts();
    LoadBounds();
  });
  AddSaveObserverFor(this, [this] { StoreBounds(); });
  ApplyTexts();
  ApplyFonts();
}

void TfrmTlumaczTabela::ApplyTexts() {
  setWindowTitle(ViewerText(kTextCaption));
  btnZnaczeniaDodaj->setText(ViewerText(kTextAdd));
  btnZnaczeniaKontynuuj->setText(ViewerText(kTextContinue));
  btnZnaczeniaKoniec->setText(ViewerText(kTextFinish));
}

void TfrmTlumaczTabela::ApplyFonts() {
  setFont(InterfaceFont());
  sgrZnaczenia->setFont(ToQFont(Settings().CzcionkaInterfejsu, targetLanguage_));
}

void TfrmTlumaczTabela::LoadBounds() {
  const TTransUstawienia& settings = Settings();
  // A stored left edge of 0 or less counts as no stored bounds, and the present geometry stays.
  if (settings.TabelaOknoLeft > 0)
    setGeometry(settings.TabelaOknoLeft, settings.TabelaOknoTop, settings.TabelaOknoWidth, settings.TabelaOknoHeight);
}

void TfrmTlumaczTabela::StoreBounds() {
  TTransUstawienia& settings = Settings();
  // The bounds of a minimised or maximised window are not stored, so the last normal ones are
  // kept.
  if (!settings.ZapamietujPolozenieOkna || (windowState() & (Qt::WindowMinimized | Qt::WindowMaximized))) return;
  const QRect bounds = geometry();
  settings.TabelaOknoLeft = bounds.left();
  settings.TabelaOknoTop = bounds.top();
  settings.TabelaOknoWidth = bounds.width();
  settings.TabelaOknoHeight = bounds.height();
}

void TfrmTlumaczTabela::SetPair(int pair) {
  if (pair == pair_) return;
  pair_ = pair;
  // Comes before ApplyFonts, which needs the new target language. The captions do not depend on
  // the pair and are left alone.
  PairToLanguages(static_cast<std::uint8_t>(pair), sourceLanguage_, targetLanguage_);
  ApplyFonts();
}

void TfrmTlumaczTabela::Fill(TTranslatorThread& thread) {
  thread_ = &thread;
  // The table is filled and its columns are fitted before the window appears.
  RefreshMeaningTable(true);
  if (isHidden()) CentreOnActiveWindow(*this);
  show();
  raise();
  activateWindow();
}

// Rebuilds the table from the utterance. fitColumns is false where just a choice among existing
// texts changed, so that widths the user has set are kept.
void TfrmTlumaczTabela::RefreshMeaningTable(bool fitColumns) {
  if (thread_ == nullptr || thread_->CurrentUtterance == nullptr) return;
  // Stays set until the last cell is in place, because clearing and setting items can emit
  // itemChanged.
  filling_ = true;
  const std::vector<RunningWord> words = RunningWords(*thread_->CurrentUtterance);
  sgrZnaczenia->clear();
  // Moved sections come back to their places: the words were moved instead.
  QHeaderView* header = sgrZnaczenia->horizontalHeader();
  {
    // With its signals blocked the header does not report these moves; otherwise ColumnMoved would
    // move the words a second time.
    const QSignalBlocker quiet(header);
    // Works from left to right, fetching the section that belongs at each place. If A was dragged
    // behind B and C, the order B C A is mended by one move of A from place 2 to place 0.
    for (int visual = 0; visual < header->count(); ++visual)
      if (header->logicalIndex(visual) != visual) header->moveSection(header->visualIndex(visual), visual);
  }
  sgrZnaczenia->setColumnCount(static_cast<int>(words.size()));
  int rows = 0;
  // The longest word decides the height: words with 2, 5 and 1 alternatives give 5 rows. Places
  // below a shorter column get no item, so other methods have to expect null there.
  for (const RunningWord& place : words) rows = std::max(rows, place.Word->AlternativeCount());
  sgrZnaczenia->setRowCount(rows);
  for (int column = 0; column < static_cast<int>(words.size()); ++column) {
    const RunningWord& place = words[static_cast<std::size_t>(column)];
    std::string shown;
    NormalizePronounPhrase(place.Word->Text, sourceLanguage_, shown);
    sgrZnaczenia->setHorizontalHeaderItem(
        column, new QTableWidgetItem(QString::fromStdU16String(TextToWideForLanguage(shown, sourceLanguage_, true))));
    // Index counts within the word's own list, so a nested utterance puts its leading and trailing
    // text on its own first and last words. A list of one word gets both.
    const bool first = place.Index == 0;
    const bool last = place.Index == place.List->WordCount() - 1;
    for (int k = 0; k < place.Word->AlternativeCount(); ++k) {
      // Trimmed before the list's leading and trailing text is added, so that spaces in those
      // parts survive.
      std::string text = Trim(place.Word->FullTextOfAlternative(k));
      if (first) text = place.List->LeadingText + text;
      if (last) text += place.List->TrailingText;
      const QString cell = QString::fromStdU16String(TextToWideForLanguage(text, targetLanguage_, true));
      auto* item = new QTableWidgetItem(cell);
      // CellEdited compares with this copy, since the visible text has already changed when it
      // runs.
      item->setData(kFilledText, cell);
      sgrZnaczenia->setItem(k, column, item);
    }
  }
  filling_ = false;
  if (fitColumns) FitColumns();
}

void TfrmTlumaczTabela::FitColumns() {
  // The widest text with the grid lines and 5 pixels, besides the margins
  // the style draws inside a cell.
  const int margins = 2 * (sgrZnaczenia->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, sgrZnaczenia) + 1);
  const QFontMetrics metrics(sgrZnaczenia->font());
  // The heading is measured with the header's font, which may differ from that of the cells.
  const QFontMetrics headerMetrics(sgrZnaczenia->horizontalHeader()->font());
  for (int column = 0; column < sgrZnaczenia->columnCount(); ++column) {
    int widest = 0;
    if (QTableWidgetItem* head = sgrZnaczenia->horizontalHeaderItem(column))
      widest = headerMetrics.horizontalAdvance(head->text());
    for (int row = 0; row < sgrZnaczenia->rowCount(); ++row)
      if (QTableWidgetItem* item = sgrZnaczenia->item(row, column))
        widest = std::max(widest, metrics.horizontalAdvance(item->text()));
    // With a widest text of 60 pixels and margins of 6, the width is 60 + 2 + 5 + 6 = 73.
    sgrZnaczenia->setColumnWidth(column, widest + 2 * kGridLineWidth + 5 + margins);
  }
}

void TfrmTlumaczTabela::Release() {
  // Edits and moves still waiting on a timer find no thread when they run and return.
  thread_ = nullptr;
  hide();
}

// Takes the column first, unlike Qt's signal, because the column is the word and the row its
// alternative.
void TfrmTlumaczTabela::CellDoubleClicked(int column, int row) {
  QTableWidgetItem* item = sgrZnaczenia->item(row, column);
  if (thread_ == nullptr || item == nullptr || item->text().isEmpty()) return;
  sgrZnaczenia->closePersistentEditor(item);
  thread_->SelectWordAlternative(column, row);
  // The texts were there before, so the column widths stay.
  RefreshMeaningTable(false);
}

void TfrmTlumaczTabela::CellEdited(int column, int row, const std::u16string& text) {
  if (thread_ == nullptr) return;
  QTableWidgetItem* item = sgrZnaczenia->item(row, column);
  const QString before = item ? item->data(kFilledText).toString() : QString();
  const QString now = QString::fromStdU16String(text);
  // An emptied cell is not an answer: the refresh puts the old text back.
  if (now.isEmpty() || now == before) {
    RefreshMeaningTable(false);
    return;
  }
  // The text of another row of the column picks that row.
  for (int other = 0; other < sgrZnaczenia->rowCount(); ++other) {
    // Compared by the text as filled, and the edited row itself is left out. If rows 0 and 2 hold
    // "dom" and "gmach", typing "gmach" into row 0 picks row 2 instead of adding a duplicate.
    QTableWidgetItem* cell = sgrZnaczenia->item(other, column);
    if (other != row && cell && cell->data(kFilledText).toString() == now) {
      thread_->SelectWordAlternative(column, other);
      RefreshMeaningTable(false);
      return;
    }
  }
  thread_->SetOwnTranslation(column, WideToTextForLanguage(text, targetLanguage_));
  // A new text may be wider than its column, so the columns are fitted again.
  RefreshMeaningTable(true);
}

void TfrmTlumaczTabela::ColumnMoved(int from, int to) {
  if (thread_ == nullptr) return;
  // The words change place in the utterance itself; the refresh then returns the sections to their
  // places and shows the new order.
  if (from != to) thread_->MoveWord(from, to);
  RefreshMeaningTable(true);
}

void TfrmTlumaczTabela::Add() {
  const int column = sgrZnaczenia->currentColumn();
  // currentColumn is -1 when no cell is current, and that must not be used to look up a heading.
  QTableWidgetItem* head = column >= 0 ? sgrZnaczenia->horizontalHeaderItem(column) : nullptr;
  if (thread_ == nullptr || !addEntry_ || head == nullptr) return;
  // The heading serves as the word, in its normalised form and not as it stands in the utterance.
  const std::optional<std::u16string> translation = addEntry_(pair_, head->text().toStdU16String());
  if (!translation || translation->empty()) return;
  thread_->SetOwnTranslation(column, WideToTextForLanguage(*translation, targetLanguage_));
  RefreshMeaningTable(true);
}

}  // namespace vrk
