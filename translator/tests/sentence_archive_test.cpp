// The sentence archive window offscreen over a memory of 1,000 lines: the
// page and its scroll bar, the page keys, the search, the memory's change
// events, the buttons and the add dialog with its reverse-direction copy,
// and the three settings written at each click.
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QSpinBox>
#include <QTest>
#include <filesystem>
#include <fstream>
#include <memory>

#include "engine/dictionaries/dictionary_kinds.h"
#include "engine/dictionaries/dictionary_sets.h"
#include "engine/dictionaries/sentence_memory.h"
#include "engine/foundations/application_service_fakes.h"
#include "engine/foundations/application_services.h"
#include "engine/foundations/code_pages.h"
#include "engine/foundations/edition_record.h"
#include "engine/foundations/language_table.h"
#include "engine/foundations/program_environment.h"
#include "engine/foundations/registry_access.h"
#include "engine/foundations/settings_object.h"
#include "shared-ui/tests/ui_test_support.h"
#include "translator/sentence_archive_window.h"
#include "viewer_test_dictionaries.h"

namespace vrk {
namespace {

namespace fs = std::filesystem;
using testing::Child;
using testing::Rows;

// Line i of the fixture: "Line " and i in three letters, so that the
// memory's order is the order of i.
std::string Letters(int i) {
  // Fills the three places from the right as base-26 digits, so text order is number order: 0
  // gives "aaa", 26 gives "aba" and 999 gives "bml" (1*676 + 12*26 + 11). Three letters hold
  // values up to 17575; above that the high digits would be lost and the order broken.
  std::string s(3, 'a');
  for (int k = 2; k >= 0; --k, i /= 26) s[static_cast<std::size_t>(k)] = static_cast<char>('a' + i % 26);
  return s;
}
QString Line(int i) { return QString::fromStdString("Line " + Letters(i)); }

// Looks the memory up anew at each call, so a test that clears and reloads the sets must call it
// again instead of keeping the old reference. The pair has to be loaded, since the subset is
// dereferenced unchecked.
TTransSlownikZdan& MemoryOf(int first, int second, int key = kSubsetKeyTranslations) {
  return *DictionarySets().GetSubset(first, second, key)->Sentences;
}

}  // namespace

// Each test starts from its own freshly loaded memory of 1,000 lines with the window open on
// direction 1. The tests act through the widgets, found by object name, and check both the screen
// and the memory behind it.
class SentenceArchiveTest : public QObject {
  Q_OBJECT

  std::shared_ptr<ScriptedQuestionDialog> questions_;
  // Declared before window_, which is given a raw pointer to it: members are destroyed in reverse
  // order, so the window goes first.
  std::unique_ptr<TfrmArchiwumZdanDodaj> add_;
  std::unique_ptr<TfrmArchiwumZdan> window_;
  // The rows one page shows, measured from the window itself. Expected rows are worked out from
  // it, so the tests hold for different fonts and screen sizes.
  int page_ = 0;

  QListWidget& Sentences() { return Child<QListWidget>(*window_, "lsbZdania"); }
  QListWidget& Translations() { return Child<QListWidget>(*window_, "lsbTlumaczenia"); }
  QString Status() { return Child<QLabel>(*window_, "stbStatus").text(); }
  // Empty when no row is current, so a lost selection shows up as a failed comparison and not as a
  // crash.
  QString SelectedSentence() {
    QListWidgetItem* item = Sentences().currentItem();
    return item ? item->text() : QString();
  }
  // Sends the key to the sentence list itself, not to the window, so the list's own key handling
  // is what gets tested.
  void Key(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    QTest::keyClick(&Sentences(), static_cast<Qt::Key>(key), modifiers);
  }

 private slots:
  void init() {
    testing::StartUiTestProgram(1);
    const fs::path dir = fs::path(VRK_TEST_TMP) / "archive";
    // The folder is emptied so that a memory file saved by an earlier test cannot be loaded again
    // and change the count of 1,000.
    fs::remove_all(dir);
    fs::create_directories(dir);
    testing::BuildDictionary(dir, "engpol5.sg", kKindMain, {"line_#N1 wiersz"});
    testing::BuildDictionary(dir, "poleng5.sg", kKindMain, {"wiersz_#N1 line"}, kLangPolish, kLangEnglish);
    testing::UseTestBuildFolder(dir);
    // Both dictionaries must be on disk and the build folder set before this call; only then does
    // the memory of the pair exist to be filled.
    Settings().LoadDictionaries(kLangEnglish, kLangPolish, true, false);
    TTransSlownikZdan& memory = MemoryOf(kLangEnglish, kLangPolish);
    for (int i = 0; i < 1000; ++i)
      memory.AddSentence("Line " + Letters(i), "Wiersz " + Letters(i));
    questions_ = std::make_shared<ScriptedQuestionDialog>();
    // The default answer Yes lets the deletion of an only translation go through without a
    // scripted answer.
    questions_->defaultAnswer = kModalYes;
    InstallQuestionDialog(questions_);
    add_ = std::make_unique<TfrmArchiwumZdanDodaj>();
    window_ = std::make_unique<TfrmArchiwumZdan>(add_.get());
    // The dictionaries were loaded before the window was made, so the load observers are called by
    // hand now. Empty entries are skipped, because calling an empty std::function throws.
    for (const auto& observer : Settings().LoadObservers)
      if (observer) observer();
    window_->ShowForDirection(1);
    // The page size is read only once the window is on screen, when its list has been laid out at
    // its real height.
    QVERIFY(QTest::qWaitForWindowExposed(window_.get()));
    page_ = window_->Paging().PageSize();
  }
  // The window goes before the add dialog it points to, and both go before the sets whose memory
  // they work on are cleared.
  void cleanup() {
    window_.reset();
    add_.reset();
    InstallQuestionDialog(nullptr);
    DictionarySets().Clear();
  }

  void opensAtTheFirstLineWithOnePage() {
    // The tests address rows 0 to 2 directly, so a page of three rows or fewer would make their
    // checks meaningless.
    QVERIFY(page_ > 3);
    QCOMPARE(Sentences().count(), page_);
    QCOMPARE(Sentences().item(0)->text(), Line(0));
    QCOMPARE(SelectedSentence(), Line(0));
    QCOMPARE(Translations().count(), 1);
    QCOMPARE(Translations().item(0)->text(), QString("Wiersz aaa"));
    auto& bar = Child<QScrollBar>(*window_, "sbZdania");
    QCOMPARE(bar.maximum(), 1000 - page_);
    QCOMPARE(bar.pageStep(), page_);
    QCOMPARE(Status(), QString("Number of sentences in archive: 1000"));
    QCOMPARE(window_->windowTitle(), QString("Sentence archive"));
    // Runs only when the variable names a file. It selects the third line, gives the window time
    // to paint and saves a picture of the whole screen.
    if (const QByteArray file = qgetenv("VRK_ARCHIVE_SCREENSHOT"); !file.isEmpty()) {
      Key(Qt::Key_Down);
      Key(Qt::Key_Down);
      QTest::qWait(200);
      QGuiApplication::primaryScreen()->grabWindow(0).save(QString::fromLocal8Bit(file));
    }
  }

  void pageKeys() {
    // With Ctrl the End key goes to the end of the memory; without it, as used below, only to the
    // last row of the page.
    Key(Qt::Key_End, Qt::ControlModifier);
    QCOMPARE(SelectedSentence(), Line(999));
    QCOMPARE(Child<QScrollBar>(*window_, "sbZdania").value(), 1000 - page_);
    Key(Qt::Key_Home, Qt::ControlModifier);
    QCOMPARE(SelectedSentence(), Line(0));
    QCOMPARE(Sentences().item(0)->text(), Line(0));
    // Down on the page's last row scrolls by one line and stays on the last row.
    Key(Qt::Key_End);
    QCOMPARE(Sentences().currentRow(), page_ - 1);
    Key(Qt::Key_Down);
    QCOMPARE(Sentences().currentRow(), page_ - 1);
    QCOMPARE(SelectedSentence(), Line(page_));
    QCOMPARE(Sentences().item(0)->text(), Line(1));
    QCOMPARE(Translations().item(0)->text(), QString::fromStdString("Wiersz " + Letters(page_)));
    // Page Down on the last page selects the last row; a further one does nothing.
    Key(Qt::Key_End, Qt::ControlModifier);
    // Home moves to the top row of the last page, so that Page Down has somewhere to go although
    // the page itself cannot scroll further.
    Key(Qt::Key_Home);
    Key(Qt::Key_PageDown);
    QCOMPARE(SelectedSentence(), Line(999));
    Key(Qt::Key_PageDown);
    QCOMPARE(SelectedSentence(), Line(999));
    Key(Qt::Key_PageUp);
    QCOMPARE(SelectedSentence(), Line(999 - page_));
    // The scroll bar moves the page with nothing selected.
    Child<QScrollBar>(*window_, "sbZdania").setValue(500);
    QCOMPARE(Sentences().item(0)->text(), Line(500));
    QCOMPARE(Sentences().currentRow(), -1);
    // Deleting needs a selected sentence, so the button is off while no row is current.
    QVERIFY(!Child<QPushButton>(*window_, "btnUsun").isEnabled());
  }

  void searchShowsTheMatchesUntilShowAll() {
    auto& edit = Child<QLineEdit>(*window_, "edtSzukaj");
    auto& search = Child<QPushButton>(*window_, "btnSzukaj");
    // Blanks alone do not count as a search text.
    edit.setText("  ");
    QVERIFY(!search.isEnabled());
    edit.setText("Line ab");
    QTest::keyClick(&edit, Qt::Key_Return);
    QCOMPARE(Status(), QString("Found matching: 26"));
    QCOMPARE(Sentences().item(0)->text(), Line(26));
    QVERIFY(Child<QPushButton>(*window_, "btnPokazWszystkie").isEnabled());
    // A change meanwhile changes nothing on screen.
    const QString first = Sentences().item(0)->text();
    MemoryOf(kLangEnglish, kLangPolish).AddSentence("Line aaaa", "Wiersz aaaa");
    QCOMPARE(Sentences().item(0)->text(), first);
    QCOMPARE(Status(), QString("Found matching: 26"));
    edit.setText("nothing like it");
    search.click();
    // A search without a match does not leave an empty list: the window goes back to the archive
    // from its first line.
    QCOMPARE(Status(), QString("No matching sentences found"));
    QCOMPARE(Sentences().item(0)->text(), Line(0));
    edit.setText("Line ab");
    search.click();
    Child<QPushButton>(*window_, "btnPokazWszystkie").click();
    // The line added while the matches were shown is counted only now. It sorts between "Line aaa"
    // and "Line aab", so it stands on row 1.
    QCOMPARE(Status(), QString("Number of sentences in archive: 1001"));
    QCOMPARE(Sentences().item(1)->text(), QString("Line aaaa"));
    QVERIFY(!Child<QPushButton>(*window_, "btnPokazWszystkie").isEnabled());
  }

  // The translator stores sentences into its own subset of the pair; the
  // window follows: a line added on the page, a line deleted before it.
  void followsTheMemorysChangeEvents() {
    Key(Qt::Key_Down);
    Key(Qt::Key_Down);
    TTransSlownikZdan& memory = MemoryOf(kLangEnglish, kLangPolish);
    memory.AddSentence("Line aaaa", "Wiersz aaaa");
    QCOMPARE(Sentences().item(1)->text(), QString("Line aaaa"));
    // The selection keeps its row number and not its sentence: row 2 held "Line aac" before the
    // insertion and holds "Line aab" after it.
    QCOMPARE(Sentences().currentRow(), 2);
    QCOMPARE(Status(), QString("Number of sentences in archive: 1001"));
    // Far beyond the page: only the count changes.
    memory.AddSentence("Line zzzz", "Wiersz zzzz");
    QCOMPARE(Sentences().item(1)->text(), QString("Line aaaa"));
    QCOMPARE(Status(), QString("Number of sentences in archive: 1002"));
    QVERIFY(memory.DeleteSentence("Line aaaa"));
    QCOMPARE(Sentences().item(1)->text(), Line(1));
    // 1,000 lines, two added and one deleted leave 1,001, and the scroll range must follow even
    // when the change came from outside the window.
    QCOMPARE(Child<QScrollBar>(*window_, "sbZdania").maximum(), 1001 - page_);
  }

  void buttonsEditTheMemory() {
    TTransSlownikZdan& memory = MemoryOf(kLangEnglish, kLangPolish);
    // Add a translation to the selected sentence: no second line.
    Key(Qt::Key_Down);
    // The callback has to be set before the click below, because the click does not return until
    // the modal dialog has closed.
    testing::WhenModal([](QWidget& dialog) {
      QCOMPARE(dialog.windowTitle(), QString("Add translation to archive"));
      QVERIFY(Child<QLineEdit>(dialog, "edtZdanie").isReadOnly());
      Child<QLineEdit>(dialog, "edtTlumaczenie").setText("Linijka aab");
      Child<QPushButton>(dialog, "btnOK").click();
    });
    Child<QPushButton>(*window_, "btnDodajTlum").click();
    // The translation joins the sentence that is already stored, so the number of sentences stays
    // the same.
    QCOMPARE(memory.Count(), 1000);
    QCOMPARE(Translations().count(), 2);
    // The new translation becomes the current one, which is why the edit and the first deletion
    // below act on it.
    QCOMPARE(Translations().currentItem()->text(), QString("Linijka aab"));
    // Edit it.
    testing::WhenModal([](QWidget& dialog) {
      QCOMPARE(dialog.windowTitle(), QString("Edit sentence's translation"));
      QCOMPARE(Child<QPushButton>(dialog, "btnOK").text(), QString("OK"));
      QVERIFY(!Child<QCheckBox>(dialog, "chbDodajDoOdwrotnego").isEnabled());
      Child<QLineEdit>(dialog, "edtTlumaczenie").setText("Linia aab");
      Child<QPushButton>(dialog, "btnOK").click();
    });
    Child<QPushButton>(*window_, "btnEdytujTlum").click();
    QCOMPARE(Translations().item(1)->text(), QString("Linia aab"));
    QCOMPARE(Translations().currentRow(), 1);
    // Delete one of two translations, then the only one after the question.
    Child<QPushButton>(*window_, "btnUsunTlum").click();
    // With a second translation left the sentence survives, so nothing is asked; the empty
    // question list proves it.
    QCOMPARE(Translations().count(), 1);
    QVERIFY(questions_->questions.empty());
    Child<QPushButton>(*window_, "btnUsunTlum").click();
    QCOMPARE(questions_->questions.size(), std::size_t{1});
    QCOMPARE(questions_->questions[0].kind, kQuestionYesNo);
    QCOMPARE(memory.Count(), 999);
    QCOMPARE(Sentences().item(1)->text(), Line(2));
    // Delete a sentence without asking.
    Sentences().setCurrentRow(0);
    Child<QPushButton>(*window_, "btnUsun").click();
    QCOMPARE(memory.Count(), 998);
    QCOMPARE(Sentences().item(0)->text(), Line(2));
    QCOMPARE(questions_->questions.size(), std::size_t{1});
  }

  // A new sentence with the reverse-direction box: the pair swapped goes
  // into the reverse pair's archive.
  void addDialogCopiesIntoTheReverseDirection() {
    testing::WhenModal([](QWidget& dialog) {
      QCOMPARE(dialog.windowTitle(), QString("Add sentence to archive"));
      auto& ok = Child<QPushButton>(dialog, "btnOK");
      // OK stays off until both fields hold text, so it is checked with none and then with one of
      // them filled.
      QVERIFY(!ok.isEnabled());
      Child<QLineEdit>(dialog, "edtZdanie").setText("A new line");
      QVERIFY(!ok.isEnabled());
      Child<QLineEdit>(dialog, "edtTlumaczenie").setText("Nowy wiersz");
      Child<QCheckBox>(dialog, "chbDodajDoOdwrotnego").setChecked(true);
      if (const QByteArray file = qgetenv("VRK_ARCHIVE_ADD_SCREENSHOT"); !file.isEmpty())
        QGuiApplication::primaryScreen()->grabWindow(0).save(QString::fromLocal8Bit(file));
      ok.click();
    });
    Child<QPushButton>(*window_, "btnDodaj").click();
    // "A new line" sorts before every "Line ..." of the fixture, so it takes the first row.
    QCOMPARE(Sentences().item(0)->text(), QString("A new line"));
    QCOMPARE(Status(), QString("Number of sentences in archive: 1001"));
    // The copy goes into the subset with the windows key, not into the translations subset that
    // MemoryOf uses by default.
    TTransSlownikZdan& reverse = MemoryOf(kLangPolish, kLangEnglish, kSubsetKeyWindows);
    QCOMPARE(reverse.Count(), 1);
    QCOMPARE(reverse.GetSentence(0).Form100, std::string("Nowy wiersz"));
    QCOMPARE(reverse.GetSentence(0).Translations.GetItem(0)->Form100, std::string("A new line"));
    // The reverse pair's window: an empty archive before, one line now.
    Child<QComboBox>(*window_, "cmbDirection").setCurrentIndex(
        Child<QComboBox>(*window_, "cmbDirection").findData(2));
    // The entries carry the direction as their data, so the index was looked up by the value 2.
    // Choosing the entry switches the window to that pair.
    QCOMPARE(window_->Direction(), 2);
    QCOMPARE(Sentences().count(), 1);
  }

  void anEmptyArchive() {
    window_->ShowForDirection(2);
    QCOMPARE(Sentences().count(), 0);
    // With fewer lines than a page holds the maximum is 0, not a negative number.
    QCOMPARE(Child<QScrollBar>(*window_, "sbZdania").maximum(), 0);
    QCOMPARE(Status(), QString("Number of sentences in archive: 0"));
    QVERIFY(!Child<QPushButton>(*window_, "btnUsun").isEnabled());
    Key(Qt::Key_PageDown);
    Key(Qt::Key_End, Qt::ControlModifier);
    QCOMPARE(Sentences().currentRow(), -1);
  }

  // A memory whose file is damaged after its first 1,000 lines (a NUL
  // byte, as a crash leaves it) opens with those lines and a message; its
  // file is never written back.
  void aDamagedMemoryOpensAsFarAsItReads() {
    // The window is dropped before the sets are cleared below, as it shows a memory that belongs
    // to them.
    window_.reset();
    QVERIFY(DictionarySets().SaveUserFiles(true, false));
    const std::string file = DictionarySets().GetSet(kLangEnglish, kLangPolish).SentenceList.FileName;
    QVERIFY(fs::exists(file));
    {
      std::ofstream out(file, std::ios::binary | std::ios::app);
      // The length is given because a plain C string would end at the NUL. "Line zzz" after the
      // damaged line must not be read either, so the count below stays 1,000.
      out << std::string("Line zz\0z", 10) << "\r\nLine zzz\r\n";
    }
    const auto size = fs::file_size(file);
    DictionarySets().Clear();
    Settings().LoadDictionaries(kLangEnglish, kLangPolish, true, false);
    window_ = std::make_unique<TfrmArchiwumZdan>(add_.get());
    window_->ShowForDirection(1);
    QCOMPARE(Status(), QString("Number of sentences in archive: 1000"));
    QCOMPARE(Sentences().item(0)->text(), Line(0));
    QCOMPARE(questions_->questions.size(), std::size_t{1});
    QVERIFY(questions_->questions[0].text.starts_with(u"An error occured while opening file\n"));
    MemoryOf(kLangEnglish, kLangPolish).AddSentence("Line aaaa", "Wiersz aaaa");
    // The memory has been changed, yet saving reports failure: writing it would replace the file
    // by the part that could be read and lose the rest. The unchanged size confirms it.
    QVERIFY(!DictionarySets().SaveUserFiles(true, false));
    QCOMPARE(fs::file_size(file), size);
  }

  void theSettingsAreWrittenAtEachClick() {
    // Opens the key afresh at each call, so it sees what has really been written. A missing key or
    // value gives -1, which cannot be taken for a stored 0 or 1.
    const auto stored = [](const char* name) {
      Registry registry(true);
      if (!registry.OpenKeyReadOnly("\\" + AppFunctions().GetProgramRegistryKey(ProgramKind()))) return -1;
      return registry.ValueExists(name) ? registry.ReadInteger(name) : -1;
    };
    auto& use = Child<QCheckBox>(*window_, "chbUzywajArchiwum");
    // The test toggles from whatever state the box has, so it does not depend on the default
    // setting.
    const bool before = use.isChecked();
    use.click();
    QCOMPARE(Settings().UzywajArchiwum, !before);
    QCOMPARE(stored("UzywajArchiwum"), before ? 0 : 1);
    Child<QCheckBox>(*window_, "chbTlumaczenieDoArchiwum").click();
    QCOMPARE(stored("TlumaczenieDoArchiwum"), Settings().TlumaczenieDoArchiwum ? 1 : 0);
    auto& similarity = Child<QSpinBox>(*window_, "udPodobienstwo");
    QCOMPARE(similarity.minimum(), 50);
    similarity.stepDown();
    // One step down must reach both the setting and the registry at once, with no OK button in
    // between.
    QCOMPARE(Settings().ArchiwumProcent, 90);
    QCOMPARE(stored("ArchiwumProcent"), 90);
  }
};

}  // namespace vrk

QTEST_MAIN(vrk::SentenceArchiveTest)
#include "sentence_archive_test.moc"
