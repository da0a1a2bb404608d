/*
 * Shows, cleans and stores the unknown-word counter that the whole program shares. The dialog
 * keeps no copy of it, so each command works on the counter itself and then redraws. Showing the
 * window rebuilds the box of tables with none chosen; choosing an entry sorts that table and fills
 * the grid. Loading the settings brings in the tracking switch, and saving them or pressing OK
 * writes it back; the counter's file is read and written along with it when the developer tools
 * are built in.
 */
#include "unknown_words_dialog.h"

#include <QCheckBox>
#include <QComboBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

#include "engine/dictionaries/dictionary_sets.h"
#include "engine/foundations/application_services.h"
#include "engine/foundations/code_pages.h"
#include "engine/foundations/edition_record.h"
#include "engine/foundations/program_environment.h"
#include "engine/foundations/settings_object.h"
#include "shared-ui/settings_observers.h"
#include "shared-ui/trans_data_module.h"
#include "developer_test_dialogs.h"

namespace vrk {
namespace {

// The test flags' bit of unknown-word tracking.
constexpr std::uint8_t kTrackFrequency = 1u << 4;

QString Fixed(const char16_t* text) { return QString::fromStdU16String(text); }

// The parent deletes the button, so the dialog's plain pointers to its buttons stay valid as long
// as the dialog does.
QPushButton* Button(QWidget* parent, const char* name, const QString& text) {
  auto* button = new QPushButton(text, parent);
  button->setObjectName(QLatin1String(name));
  return button;
}

// Whether a dictionary object knows the word.
bool Knows(TTransSlownik* dictionary, const std::string& word) {
  // FindWord needs a variable for the index; just its yes or no is used here.
  int index = 0;
  return dictionary && dictionary->FindWord(word, index);
}

}  // namespace

// Built at the first call and kept until the program ends; each caller gets the same object by
// reference.
TFrekwencja& UnknownWordFrequency() {
  static TFrekwencja counter;
  return counter;
}

TfrmTestyFrekwencja::TfrmTestyFrekwencja() {
  setObjectName(QStringLiteral("TfrmTestyFrekwencja"));
  setWindowTitle(QStringLiteral("Frekwencja nieznanych"));
  setModal(true);
  resize(420, 480);
  auto* layout = new QVBoxLayout(this);
  chbSledzFrekwencje = new QCheckBox(QStringLiteral("Sledz frekwencje"), this);
  chbSledzFrekwencje->setObjectName(QStringLiteral("chbSledzFrekwencje"));
  layout->addWidget(chbSledzFrekwencje);
  cmbFreq = new QComboBox(this);
  cmbFreq->setObjectName(QStringLiteral("cmbFreq"));
  layout->addWidget(cmbFreq);
  sgrFreq = new QTableWidget(0, 2, this);
  sgrFreq->setObjectName(QStringLiteral("sgrFreq"));
  sgrFreq->setHorizontalHeaderLabels({QStringLiteral("Slowo"), QStringLiteral("Frekwencja")});
  sgrFreq->horizontalHeader()->setStretchLastSection(true);
  sgrFreq->setEditTriggers(QAbstractItemView::NoEditTriggers);
  layout->addWidget(sgrFreq, 1);
  auto* buttons = new QHBoxLayout;
  btnCzysc = Button(this, "btnCzysc", QStringLiteral("Czysc"));
  btnEksport = Button(this, "btnEksport", QStringLiteral("Eksport..."));
  btnSprawdz = Button(this, "btnSprawdz", Fixed(u"Sprawdź"));
  btnOK = Button(this, "btnOK", QStringLiteral("OK"));
  for (QPushButton* button : {btnCzysc, btnEksport, btnSprawdz}) buttons->addWidget(button);
  buttons->addStretch();
  buttons->addWidget(btnOK);
  layout->addLayout(buttons);
  connect(cmbFreq, &QComboBox::currentIndexChanged, this, &TfrmTestyFrekwencja::ShowTable);
  connect(btnCzysc, &QPushButton::clicked, this, &TfrmTestyFrekwencja::ClearAll);
  connect(btnEksport, &QPushButton::clicked, this, &TfrmTestyFrekwencja::Export);
  // The cleaned table is drawn again under the same choice. With no table chosen the index is -1
  // and the grid is simply emptied.
  connect(btnSprawdz, &QPushButton::clicked, this, [this] {
    RemoveKnownWords(Settings().TranslatorPair);
    ShowTable(cmbFreq->currentIndex());
  });
  // OK writes the switch and the counter at once. Closing the window another way leaves that to
  // the save observer.
  connect(btnOK, &QPushButton::clicked, this, [this] {
    SaveFrequencyFile();
    accept();
  });
  AddLoadObserverFor(this, [this] { LoadFrequencyFile(); });
  AddSaveObserverFor(this, [this] { SaveFrequencyFile(); });
}

// With the data folder "data", edition 3 and kind 1 this gives "data/freq_3_1.dat"; a slash
// already there is not doubled. An empty folder setting gives a bare file name, relative to the
// working directory.
std::string TfrmTestyFrekwencja::FrequencyFile() {
  std::string folder = Settings().DataFolder;
  if (!folder.empty() && folder.back() != '/') folder += '/';
  return folder + "freq_" + std::to_string(EditionNumber()) + "_" + std::to_string(ProgramKind()) + ".dat";
}

// The check box is set in every build, the counter is touched just in developer builds. Clearing
// first drops whatever was counted since the last save.
void TfrmTestyFrekwencja::LoadFrequencyFile() {
  chbSledzFrekwencje->setChecked((Settings().TestFlags & kTrackFrequency) != 0);
  if (!DeveloperToolsBuilt()) return;
  UnknownWordFrequency().Clear();
  UnknownWordFrequency().LoadFromFile(FrequencyFile());
}

void TfrmTestyFrekwencja::SaveFrequencyFile() {
  TTransUstawienia& settings = Settings();
  // Changes the tracking bit alone: flags 0x03 become 0x13 with the box ticked, and 0x13 become
  // 0x03 without it. The bit operations yield an int, hence the cast.
  settings.TestFlags = static_cast<std::uint8_t>(chbSledzFrekwencje->isChecked() ? settings.TestFlags | kTrackFrequency
                                                                                 : settings.TestFlags & ~kTrackFrequency);
  if (DeveloperToolsBuilt()) UnknownWordFrequency().SaveToFile(FrequencyFile());
}

void TfrmTestyFrekwencja::showEvent(QShowEvent* event) {
  // The counter may have gained tables since the last showing, so the box is rebuilt before the
  // window appears.
  FillTables();
  QDialog::showEvent(event);
}

void TfrmTestyFrekwencja::FillTables() {
  // Adding the first entry to an empty box selects it, which would run ShowTable in the middle of
  // the refill.
  const QSignalBlocker quiet(cmbFreq);
  cmbFreq->clear();
  for (int i = 1; i <= UnknownWordFrequency().Count(); ++i) cmbFreq->addItem(QStringLiteral("Frekwencja %1").arg(i));
  // With no entry chosen, picking even the first one is a change and so brings up its table.
  cmbFreq->setCurrentIndex(-1);
  sgrFreq->setRowCount(0);
}

// The index counts from 0 while the labels count from 1: "Frekwencja 1" is table 0. A negative
// index or a missing table leaves the grid empty.
void TfrmTestyFrekwencja::ShowTable(int index) {
  sgrFreq->setRowCount(0);
  TFrekwencjaListaNowa* table = index >= 0 ? UnknownWordFrequency().Tables(index) : nullptr;
  if (!table) return;
  // Sorts the counter's own table, so the row numbers used below already follow the new order.
  table->SortByCount();
  sgrFreq->setRowCount(table->Count());
  for (int row = 0; row < table->Count(); ++row) {
    sgrFreq->setItem(row, 0, new QTableWidgetItem(QString::fromStdU16String(EngineToWide(table->Words(row), 0, true))));
    sgrFreq->setItem(row, 1, new QTableWidgetItem(QString::number(table->Counts(row))));
  }
}

void TfrmTestyFrekwencja::ClearAll() {
  // Any answer but Yes, closing the question included, keeps the counter.
  if (AskQuestion(DialogOwner::ActiveForm, u"Na pewno?", false, false, kAlignCentre, kQuestionYesNo) != kModalYes)
    return;
  UnknownWordFrequency().Clear();
  FillTables();
}

void TfrmTestyFrekwencja::Export() {
  TransFileDialog dialog(TransFileDialog::Kind::Save, {.overwritePrompt = true});
  dialog.Title = Fixed(u"Eksport");
  dialog.Filter = QStringLiteral("*.txt|*.txt|*.*|*.*");
  dialog.DefaultExt = QStringLiteral("txt");
  // A runner that is set replaces the real dialog; false from either means cancelled, and nothing
  // is written.
  if (runFileDialog ? !runFileDialog(dialog) : !dialog.Execute(this)) return;
  UnknownWordFrequency().SaveReport(dialog.FileName.toStdString(), true);
}

// Goes through the counter's tables without redrawing, so the caller shows the result. When the
// pair has no dictionary subset nothing is removed.
void TfrmTestyFrekwencja::RemoveKnownWords(int pair) {
  TPodZestawSlownikow* subset = DictionarySets().GetSubsetForPair(pair, kSubsetKeyWindows);
  if (!subset) return;
  TFrekwencja& counter = UnknownWordFrequency();
  for (int t = 0; t < counter.Count(); ++t) {
    TFrekwencjaListaNowa* table = counter.Tables(t);
    // From the end, so that removing a word moves none still to be looked at.
    for (int i = table->Count() - 1; i >= 0; --i) {
      const std::string word = table->Words(i);
      // The reference dictionary is asked first and the main one just when that fails; either may
      // be absent and then knows no word.
      if (Knows(subset->References.get(), word) || Knows(subset->Main.get(), word)) table->Delete(i);
    }
  }
}

}  // namespace vrk
