/*
 * Builds two modal option windows and runs two batch jobs over the main dictionary. The first
 * window copies the settings into its controls each time it is shown and writes them back only
 * when accepted, so Cancel leaves the settings alone. Its jobs run on the GUI thread and handle
 * pending events once per line; that is how the Stop button can set the flag the loops test. The
 * second window keeps its values in its own controls, for the caller to read, and enables OK only
 * while the markers are usable.
 */
#include "developer_test_dialogs.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>
#include <QApplication>
#include <array>
#include <fstream>
#include <optional>
#include <vector>

#include "engine/dictionaries/dictionary_entry.h"
#include "engine/dictionaries/dictionary_sets.h"
#include "engine/dictionaries/main_format_dictionary.h"
#include "engine/foundations/application_services.h"
#include "engine/foundations/code_pages.h"
#include "engine/foundations/edition_record.h"
#include "engine/foundations/russian_to_polish_transcription.h"
#include "engine/foundations/settings_object.h"
#include "engine/inflection/russian_by_ear.h"
#include "shared-ui/trans_data_module.h"
#include "translator/model/russian_pronunciation.h"

namespace vrk {
namespace {

// The test flags' bit of the special translation.
constexpr std::uint8_t kTranslateSpecially = 1u << 3;

// The code-view switches of the settings, in the check list's order.
std::array<bool*, 9> CodeViewSwitches(TTransUstawienia& s) {
  // The order must match CodeViewItems, as loading and storing pair switch and check box by index
  // alone. The pointers lead into the settings object itself, so writing through them changes the
  // settings at once.
  return {&s.TestoweOpcjeKoduPokazKod,    &s.TestoweOpcjeKoduPokazRdz, &s.TestoweOpcjeKoduPokazLba,
          &s.TestoweOpcjeKoduPokazRdzDoc, &s.TestoweOpcjeKoduPokazLbaDoc, &s.TestoweOpcjeKoduPokazPn,
          &s.TestoweOpcjeKoduPokazVt,     &s.TestoweOpcjeKoduPokazVtDoc, &s.TestoweOpcjeKoduPokazPnDoc};
}

QString Fixed(const char16_t* text) { return QString::fromStdU16String(text); }

// Hands the widget back with its own type, so that making, naming and storing it fit in one
// expression.
template <class T>
T* Named(T* widget, const char* name) {
  widget->setObjectName(QLatin1String(name));
  return widget;
}

// The buttons belong to the dialog, but the row has no parent yet: the caller must add it to a
// layout, which then takes it over. The two reference parameters receive the caller's member
// pointers.
QHBoxLayout* OkCancel(QDialog& dialog, QPushButton*& ok, QPushButton*& cancel) {
  auto* row = new QHBoxLayout;
  row->addStretch();
  ok = Named(new QPushButton(QStringLiteral("OK"), &dialog), "btnOK");
  ok->setDefault(true);
  cancel = Named(new QPushButton(Fixed(u"Anuluj"), &dialog), "btnAnuluj");
  row->addWidget(ok);
  row->addWidget(cancel);
  QObject::connect(ok, &QPushButton::clicked, &dialog, &QDialog::accept);
  QObject::connect(cancel, &QPushButton::clicked, &dialog, &QDialog::reject);
  return row;
}

// The notation of Polish spelling by ear the check reads the lists in.
constexpr int kByEarNotation = 5;
// The check saves its list after every so many lines.
constexpr int kCheckSaveEvery = 100;

// The main dictionary of the current pair (the windows' subset).
TTransSlownikGlowny* CurrentMainDictionary() {
  // The dictionary stays owned by the subset. The result is null when the pair has no subset or
  // the subset has no main dictionary, so callers test it before use.
  TPodZestawSlownikow* subset = DictionarySets().GetSubsetForPair(Settings().TranslatorPair, kSubsetKeyWindows);
  return subset ? subset->Main.get() : nullptr;
}

// Replaces the whole file each time. Binary mode keeps the written "\r\n" as it is, and the flush
// comes before the test so that an error in the buffered output still counts. A file that cannot
// be opened gives false as well.
bool SaveLines(const std::vector<std::string>& lines, const std::string& file) {
  std::ofstream out(file, std::ios::binary | std::ios::trunc);
  for (const std::string& line : lines) out << line << "\r\n";
  return static_cast<bool>(out.flush());
}

void SayEnd() { AskQuestion(DialogOwner::ActiveForm, u"Koniec !", false, false, kAlignCentre, kQuestionOk); }

// Engine text of the settings and a control's text.
QString FromEngine(const std::string& text) { return QString::fromStdU16String(EngineToWide(text, 0, true)); }
std::string ToEngine(const QString& text) { return WideToAnsiText(text.toStdU16String(), 0); }

}  // namespace

bool DeveloperToolsBuilt() { return AppConst().TestBuild; }

// ---------------------------------------------------------------------------
// TfrmTesty

const QStringList& TfrmTesty::CodeViewItems() {
  static const QStringList kItems = {QStringLiteral("Kod"),    QStringLiteral("Rdz"), QStringLiteral("Lba"),
                                     QStringLiteral("RdzDoc"), QStringLiteral("LbaDoc"), QStringLiteral("Pn"),
                                     QStringLiteral("Vt"),     QStringLiteral("VtDoc"), QStringLiteral("PnDoc")};
  return kItems;
}

TfrmTesty::TfrmTesty() {
  setObjectName(QStringLiteral("TfrmTesty"));
  setWindowTitle(QStringLiteral("Testy"));
  setModal(true);
  auto* layout = new QVBoxLayout(this);
  clbPokazWKodzie = Named(new QListWidget(this), "clbPokazWKodzie");
  for (const QString& item : CodeViewItems()) {
    auto* row = new QListWidgetItem(item, clbPokazWKodzie);
    row->setFlags(row->flags() | Qt::ItemIsUserCheckable);
    // The list draws a check box only for rows that have a check state, so the state is set even
    // though it is "unchecked"; LoadSwitches puts in the real one.
    row->setCheckState(Qt::Unchecked);
  }
  layout->addWidget(clbPokazWKodzie);
  chbTlumaczSpecjalnie = Named(new QCheckBox(Fixed(u"Tłumacz specjalnie"), this), "chbTlumaczSpecjalnie");
  layout->addWidget(chbTlumaczSpecjalnie);
  auto* form = new QFormLayout;
  edtKomentarze = Named(new QLineEdit(this), "edtKomentarze");
  form->addRow(Fixed(u"Tylko komentarze (oddzielone |, puste = wszystkie):"), edtKomentarze);
  edtNieznane = Named(new QLineEdit(this), "edtNieznane");
  form->addRow(Fixed(u"Zaznacz nieznane:"), edtNieznane);
  edtZaznaczSymPref = Named(new QLineEdit(this), "edtZaznaczSymPref");
  form->addRow(Fixed(u"Zaznacz sym. pref.:"), edtZaznaczSymPref);
  edtZaznaczSymInne = Named(new QLineEdit(this), "edtZaznaczSymInne");
  form->addRow(Fixed(u"Zaznacz sym. inne:"), edtZaznaczSymInne);
  layout->addLayout(form);
  chbPokazZwroty = Named(new QCheckBox(Fixed(u"Pokaż zwroty"), this), "chbPokazZwroty");
  layout->addWidget(chbPokazZwroty);
  auto* jobs = new QHBoxLayout;
  btnWymowaRu = Named(new QPushButton(Fixed(u"Wymowa ru..."), this), "btnWymowaRu");
  btnWymowaSprawdz = Named(new QPushButton(Fixed(u"Sprawdź wymowę..."), this), "btnWymowaSprawdz");
  btnStop = Named(new QPushButton(QStringLiteral("Stop"), this), "btnStop");
  for (QPushButton* button : {btnWymowaRu, btnWymowaSprawdz, btnStop}) jobs->addWidget(button);
  lblWymowaRu = Named(new QLabel(this), "lblWymowaRu");
  jobs->addWidget(lblWymowaRu, 1);
  layout->addLayout(jobs);
  layout->addLayout(OkCancel(*this, btnOK, btnAnuluj));
  connect(this, &QDialog::accepted, this, &TfrmTesty::StoreSwitches);
  connect(btnWymowaRu, &QPushButton::clicked, this, &TfrmTesty::ExportPronunciation);
  connect(btnWymowaSprawdz, &QPushButton::clicked, this, &TfrmTesty::CheckPronunciation);
  // This runs from inside a job's loop, when ShowProgress handles the waiting click. The job ends
  // after the line in hand.
  connect(btnStop, &QPushButton::clicked, this, [this] { stop_ = true; });
}

// Gives false when the user cancels and then leaves `file` as it was. Saving asks before
// overwriting; opening insists on an existing file.
bool TfrmTesty::ChooseFile(bool save, QString& file) {
  TransFileDialog dialog(save ? TransFileDialog::Kind::Save : TransFileDialog::Kind::Open,
                         {.fileMustExist = !save, .overwritePrompt = save});
  dialog.Filter = QStringLiteral("*.txt|*.txt|*.*|*.*");
  dialog.DefaultExt = QStringLiteral("txt");
  // A runner that has been set replaces the real dialog completely; it fills in FileName and
  // returns true for a choice.
  if (runFileDialog ? !runFileDialog(dialog) : !dialog.Execute(this)) return false;
  file = dialog.FileName;
  return true;
}

// Handling events here repaints the label and delivers clicks on Stop. Without it the window would
// stand still for the whole job and stop_ could not change.
void TfrmTesty::ShowProgress(const std::string& text) {
  lblWymowaRu->setText(FromEngine(text));
  QApplication::processEvents();
}

void TfrmTesty::ExportPronunciation() {
  TTransSlownikGlowny* main = CurrentMainDictionary();
  QString file;
  if (!main || !ChooseFile(true, file)) return;
  // Cleared for each run, because a Stop from an earlier run, or one clicked while no job was
  // running, would end the loop before its first entry.
  stop_ = false;
  std::vector<std::string> lines;
  for (int index = 0; index < main->Count() && !stop_; ++index) {
    TTransSlownikSlowo entry;
    entry.Assign(main->GetEntry(index));
    ShowProgress(entry.Headword);
    const std::string transcription = RussianToPolishTranscription(entry.Headword, PronunciationWordClass(entry));
    lines.push_back(PronunciationExportLine(entry.Headword, transcription));
  }
  // After Stop the lines collected so far are still written.
  SaveLines(lines, file.toStdString());
  SayEnd();
}

void TfrmTesty::CheckPronunciation() {
  TTransSlownikGlowny* main = CurrentMainDictionary();
  QString input;
  QString output;
  // The conditions are tested in order: the save dialog opens only once an input file is chosen,
  // and cancelling either one ends the job before anything is read or written.
  if (!main || !ChooseFile(false, input) || !ChooseFile(true, output)) return;
  const std::string target = output.toStdString();
  stop_ = false;
  std::ifstream in(input.toStdString(), std::ios::binary);
  std::vector<std::string> lines;
  const auto toRussian = [](std::string_view text) {
    std::string russian;
    PhoneticToRussianText(text, kByEarNotation, false, true, russian);
    return russian;
  };
  // Gives the headword as the dictionary holds it at the found index, not the text that was asked
  // for; nothing when the word is not found.
  const auto find = [main](std::string_view text) -> std::optional<std::string> {
    int index = 0;
    if (!main->FindWord(text, index)) return std::nullopt;
    return main->HeadwordAt(index);
  };
  std::string line;
  while (!stop_ && std::getline(in, line)) {
    // The file is read in binary and getline removes only the line feed, so "abc\r\n" arrives as
    // "abc\r" and loses its last character here. A bare "abc\n" is left as it is.
    if (!line.empty() && line.back() == '\r') line.pop_back();
    ShowProgress(line);
    lines.push_back(PronunciationCheckLine(line, toRussian, find));
    // Each save rewrites the full list, so a run broken off keeps its results up to the last full
    // hundred. With 250 input lines the file is written at 100, at 200 and once more after the
    // loop.
    if (lines.size() % kCheckSaveEvery == 0) SaveLines(lines, target);
  }
  // A list that cannot be written at the end goes beside it.
  if (!SaveLines(lines, target)) SaveLines(lines, target + "a");
  SayEnd();
}

// Reading the settings at every showing drops edits left over from a cancelled visit. The three
// marker texts are not among the settings read here, so they keep what was typed.
void TfrmTesty::showEvent(QShowEvent* event) {
  LoadSwitches();
  QDialog::showEvent(event);
}

void TfrmTesty::LoadSwitches() {
  TTransUstawienia& settings = Settings();
  const auto switches = CodeViewSwitches(settings);
  // The list has one row for each switch, so the row number is a valid index into the array.
  for (int i = 0; i < clbPokazWKodzie->count(); ++i)
    clbPokazWKodzie->item(i)->setCheckState(*switches[static_cast<std::size_t>(i)] ? Qt::Checked : Qt::Unchecked);
  chbTlumaczSpecjalnie->setChecked((settings.TestFlags & kTranslateSpecially) != 0);
  edtKomentarze->setText(FromEngine(settings.TestoweKomentarze));
  chbPokazZwroty->setChecked(settings.TestowePokazZwroty);
}

// Only one bit of TestFlags belongs to this window and the others must survive: 0x05 becomes 0x0D
// with the box checked and goes back to 0x05 without it. The casts are needed because the bit
// operations work in int.
void TfrmTesty::StoreSwitches() {
  TTransUstawienia& settings = Settings();
  const auto switches = CodeViewSwitches(settings);
  for (int i = 0; i < clbPokazWKodzie->count(); ++i)
    *switches[static_cast<std::size_t>(i)] = clbPokazWKodzie->item(i)->checkState() == Qt::Checked;
  if (chbTlumaczSpecjalnie->isChecked())
    settings.TestFlags = static_cast<std::uint8_t>(settings.TestFlags | kTranslateSpecially);
  else
    settings.TestFlags = static_cast<std::uint8_t>(settings.TestFlags & ~kTranslateSpecially);
  settings.TestoweKomentarze = ToEngine(edtKomentarze->text().trimmed());
  settings.TestowePokazZwroty = chbPokazZwroty->isChecked();
}

// ---------------------------------------------------------------------------
// TfrmTester

TfrmTester::TfrmTester() {
  setObjectName(QStringLiteral("TfrmTester"));
  setWindowTitle(Fixed(u"Tester 2 - tłumacz od znaku do znaku"));
  setModal(true);
  auto* layout = new QVBoxLayout(this);
  auto* form = new QFormLayout;
  edtZnakOd = Named(new QLineEdit(this), "edtZnakOd");
  form->addRow(Fixed(u"Tłumacz od znaku:"), edtZnakOd);
  edtZnakDo = Named(new QLineEdit(this), "edtZnakDo");
  form->addRow(Fixed(u"Tłumacz do znaku:"), edtZnakDo);
  edtZnakNieprzetlumaczone = Named(new QLineEdit(this), "edtZnakNieprzetlumaczone");
  form->addRow(Fixed(u"Znacznik nieprzetłumaczonego:"), edtZnakNieprzetlumaczone);
  layout->addLayout(form);
  chbEnterZnakDo = Named(new QCheckBox(Fixed(u"ENTER = do znaku"), this), "chbEnterZnakDo");
  // Checked from the start, so a start marker alone is enough to enable OK.
  chbEnterZnakDo->setChecked(true);
  layout->addWidget(chbEnterZnakDo);
  chbInicjalizuj = Named(new QCheckBox(Fixed(u"Inicjalizuj"), this), "chbInicjalizuj");
  layout->addWidget(chbInicjalizuj);
  layout->addLayout(OkCancel(*this, btnOK, btnAnuluj));
  for (QLineEdit* edit : {edtZnakOd, edtZnakDo}) connect(edit, &QLineEdit::textChanged, this, &TfrmTester::UpdateOk);
  connect(chbEnterZnakDo, &QCheckBox::toggled, this, &TfrmTester::UpdateOk);
  // The signals were connected after the check box got its value, so the button's first state has
  // to be worked out by hand.
  UpdateOk();
}

QString TfrmTester::StartMarker() const { return edtZnakOd->text().trimmed(); }
QString TfrmTester::EndMarker() const { return edtZnakDo->text().trimmed(); }
// Taken as typed: unlike the start and end markers it is not trimmed, so outer spaces remain part
// of it.
QString TfrmTester::UntranslatedMarker() const { return edtZnakNieprzetlumaczone->text(); }
bool TfrmTester::EnterEndsRange() const { return chbEnterZnakDo->isChecked(); }
bool TfrmTester::Initialise() const { return chbInicjalizuj->isChecked(); }

void TfrmTester::showEvent(QShowEvent* event) {
  UpdateOk();
  QDialog::showEvent(event);
}

// A start marker is required. An end marker may be missing only while ENTER ends the range, and
// the two must differ even then. The comparison is made after trimming: "#" and " # " count as
// equal and disable OK, while "#" with an empty end is accepted if the box is checked.
void TfrmTester::UpdateOk() {
  const QString start = StartMarker();
  const QString end = EndMarker();
  btnOK->setEnabled(!start.isEmpty() && (!end.isEmpty() || chbEnterZnakDo->isChecked()) && start != end);
}

}  // namespace vrk
