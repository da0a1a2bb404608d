// The keyboard page as a user meets it: shortcuts typed into the grid, a
// duplicate within one list refused with text 117, Delete, the two Russian
// variants, the keep-layout switch acting at once only when checked, and
// the switches the edition offers.
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QTableWidget>
#include <QTest>

#include "engine/foundations/application_service_fakes.h"
#include "engine/foundations/code_pages.h"
#include "engine/foundations/edition_record.h"
#include "engine/foundations/interface_texts.h"
#include "engine/foundations/language_table.h"
#include "shared-ui/keyboard_options_page.h"
#include "ui_test_support.h"

using namespace vrk;

namespace {

// Puts the settings back to their defaults under the given edition, so that shortcuts and switches
// stored by one test do not reach the next. The edition is set first, so it is in place when the
// defaults and texts are made.
void StartEdition(const TVRKAppConst& edition) {
  SetAppConst(edition);
  Settings().SetDefaults(1, {});
  Settings().ApplyInterfaceLanguage();
}

TVRKAppConst WithRussian() {
  TVRKAppConst edition = ThisEditionConst();
  // The edition's own pairs are dropped, so only pairs 11 and 12 decide which languages the page
  // offers.
  edition.Pairs.reset();
  edition.Pairs.set(11).set(12);
  return edition;
}

// Column 0 holds the letter after two spaces, column 1 its shortcut. The row must exist, since
// item() gives a null pointer for a cell without an item.
QString Cell(const TfraOpcjeKlawiaturaTemplate& page, int row, int column) {
  return page.sgrSkroty->item(row, column)->text();
}

// Finds the language by its displayed name, because its place in the list depends on the edition.
// A name that is not there gives index -1, which the comparison at the end reports; a failure
// there leaves this helper, not the calling test.
void ChooseLanguage(TfraOpcjeKlawiaturaTemplate& page, int language) {
  const QString name = QString::fromStdU16String(
      WideCapitalizeFirst(Settings().TextsW.LanguageNames[static_cast<std::size_t>(language)], false));
  page.cmbSkrotyJezyk->setCurrentIndex(page.cmbSkrotyJezyk->findText(name));
  QCOMPARE(page.SelectedLanguage(), language);
}

}  // namespace

// The page keeps its edits to itself until StoreSettings, so the tests compare the grid and the
// settings separately. Questions go to one scripted dialog shared by all tests, which records them
// instead of showing a box; init empties the record.
class KeyboardOptionsPageTest : public QObject {
  Q_OBJECT

  std::shared_ptr<ScriptedQuestionDialog> questions_ = std::make_shared<ScriptedQuestionDialog>();

 private slots:
  void initTestCase() {
    testing::StartUiTestProgram();
    InstallQuestionDialog(questions_);
  }
  void init() {
    StartEdition(ThisEditionConst());
    questions_->questions.clear();
  }

  void theGridShowsTheEditionsLanguagesLetters() {
    TfraOpcjeKlawiaturaTemplate page;
    page.LoadSettings();
    QCOMPARE(page.cmbSkrotyJezyk->count(), 2);
    QCOMPARE(page.SelectedLanguage(), kLangEnglish);  // the first, without special letters
    QVERIFY(!page.sgrSkroty->isEnabled());
    QVERIFY(page.cmbUklad->isHidden());
    ChooseLanguage(page, kLangPolish);
    QVERIFY(page.sgrSkroty->isEnabled());
    QVERIFY(page.chbKlawiaturaWlaczSkroty->isChecked());
    QCOMPARE(page.sgrSkroty->rowCount(), 9);
    QCOMPARE(Cell(page, 0, 0), QString::fromStdU16String(u"  ą"));
    QCOMPARE(Cell(page, 0, 1), QString("Ctrl+Alt+A"));
    QCOMPARE(page.sgrSkroty->columnWidth(0), 100);
  }

  void aShortcutIsTakenWithoutShiftAndADuplicateRefused() {
    TfraOpcjeKlawiaturaTemplate page;
    page.LoadSettings();
    ChooseLanguage(page, kLangPolish);
    page.sgrSkroty->setCurrentCell(0, 0);
    // Shift is held as well but must be dropped from the stored shortcut: Ctrl+Alt+Shift+Q becomes
    // Ctrl+Alt+Q.
    QTest::keyClick(page.sgrSkroty, Qt::Key_Q, Qt::ControlModifier | Qt::AltModifier | Qt::ShiftModifier);
    QCOMPARE(Cell(page, 0, 1), QString("Ctrl+Alt+Q"));
    QCOMPARE(page.sgrSkroty->currentRow(), 0);
    // "ć" has Ctrl+Alt+C: refused, the row keeps its shortcut.
    QTest::keyClick(page.sgrSkroty, Qt::Key_C, Qt::ControlModifier | Qt::AltModifier);
    // The accepted Ctrl+Alt+Q asked nothing, so the one question recorded is the refusal of
    // Ctrl+Alt+C.
    QCOMPARE(questions_->questions.size(), std::size_t{1});
    QCOMPARE(questions_->questions[0].text, GetInterfaceTextW(0, 117, false));
    QCOMPARE(Cell(page, 0, 1), QString("Ctrl+Alt+Q"));
    // Arrows move, Delete empties.
    QTest::keyClick(page.sgrSkroty, Qt::Key_Down);
    QCOMPARE(page.sgrSkroty->currentRow(), 1);
    QTest::keyClick(page.sgrSkroty, Qt::Key_Delete);
    QCOMPARE(Cell(page, 1, 1), QString("(nieprzypisany)"));
    // The indexes are the language, the variant's list and the letter's row in the grid.
    QCOMPARE(Settings().KeyMapLists[kLangPolish][0][0], "Ctrl+Alt+A");  // not stored yet
    page.StoreSettings();
    QCOMPARE(Settings().KeyMapLists[kLangPolish][0][0], "Ctrl+Alt+Q");
    // An emptied shortcut is stored as an empty string; the grid's "(nieprzypisany)" is only its
    // display.
    QCOMPARE(Settings().KeyMapLists[kLangPolish][0][1], "");
  }

  void russianHasTwoVariantsWithListsOfTheirOwn() {
    StartEdition(WithRussian());
    TfraOpcjeKlawiaturaTemplate page;
    // isVisible() is true only when the parents are shown too, so the page has to be on screen
    // here. The tests that use isHidden() ask only about the control's own state and need no shown
    // page.
    page.show();
    page.LoadSettings();
    ChooseLanguage(page, kLangRussian);
    QVERIFY(page.cmbUklad->isVisible());
    QCOMPARE(page.cmbUklad->currentIndex(), 0);
    QCOMPARE(Cell(page, 0, 1), QString("A"));
    // Changing the variant refills the grid from the other list: the first letter stays the same
    // while its shortcut goes from A to F.
    page.cmbUklad->setCurrentIndex(1);
    QCOMPARE(Cell(page, 0, 0), QString::fromStdU16String(u"  а"));
    QCOMPARE(Cell(page, 0, 1), QString("F"));
    // The backslash types "ь" in the first list and is free in the variant's.
    page.sgrSkroty->setCurrentCell(0, 0);
    QTest::keyClick(page.sgrSkroty, Qt::Key_Backslash);
    QVERIFY(questions_->questions.empty());
    QCOMPARE(Cell(page, 0, 1), QString("\\"));
    ChooseLanguage(page, kLangPolish);
    QVERIFY(page.cmbUklad->isHidden());
    ChooseLanguage(page, kLangRussian);
    QCOMPARE(page.cmbUklad->currentIndex(), 1);  // the variant stays with the language
    page.StoreSettings();
    // The stored number is one above the combo box's index: index 1 is kept as 2.
    QCOMPARE(Settings().KeyMapTab[kLangRussian], 2);
    QCOMPARE(Settings().KeyMapLists[kLangRussian][1][0], "\\");
    // The first list still has the backslash at row 29, although the variant's list now has it at
    // row 0.
    QCOMPARE(Settings().KeyMapLists[kLangRussian][0][29], "\\");
  }

  void switchingALanguagesShortcutsOffDisablesItsGrid() {
    TfraOpcjeKlawiaturaTemplate page;
    page.LoadSettings();
    ChooseLanguage(page, kLangPolish);
    page.chbKlawiaturaWlaczSkroty->click();
    QVERIFY(!page.sgrSkroty->isEnabled());
    // Going to another language and back refills the controls, so the page must remember the
    // cleared switch before anything is stored.
    ChooseLanguage(page, kLangEnglish);
    ChooseLanguage(page, kLangPolish);
    QVERIFY(!page.chbKlawiaturaWlaczSkroty->isChecked());
    page.StoreSettings();
    QVERIFY(!Settings().KeyMapEnabled[kLangPolish]);
  }

  void keepingTheLayoutStartsAtOnceAndStopsOnOk() {
    Settings().BlokujUkladKlawiatury = false;
    TfraOpcjeKlawiaturaTemplate page;
    page.LoadSettings();
    // Checking writes to the settings at once, which is why the LoadSettings below finds the
    // switch still on without a StoreSettings. Clearing it changes the settings only through
    // StoreSettings.
    page.chbKlawiaturaBlokujUklad->click();
    QVERIFY(Settings().BlokujUkladKlawiatury);
    page.LoadSettings();  // a Cancel and a new showing
    QVERIFY(page.chbKlawiaturaBlokujUklad->isChecked());
    page.chbKlawiaturaBlokujUklad->click();
    QVERIFY(Settings().BlokujUkladKlawiatury);
    page.StoreSettings();
    QVERIFY(!Settings().BlokujUkladKlawiatury);
  }

  void similarLettersAreOfferedWhereTheFirstLanguageHasThem() {
    TfraOpcjeKlawiaturaTemplate page;
    page.ApplyVisibility();
    QVERIFY(page.chbLiteryPodobne->isHidden());
    QVERIFY(page.chbCzcionkaW2K->isHidden());
    TVRKAppConst french = ThisEditionConst();
    french.FirstLanguage = kLangFrench;
    french.Pairs.reset();
    french.Pairs.set(5).set(6);
    StartEdition(french);
    // The page was built under the previous edition; calling this again is enough to make it
    // follow the new one.
    page.ApplyVisibility();
    QVERIFY(!page.chbLiteryPodobne->isHidden());
    QVERIFY(page.chbLiteryPodobne->isEnabled());
    QVERIFY(page.chbCzcionkaW2K->isHidden());
    // Set directly in the settings, so LoadSettings must follow before the grid shows the
    // look-alike letters.
    Settings().LiteryPodobne = true;
    page.LoadSettings();
    ChooseLanguage(page, kLangFrench);
    QCOMPARE(Cell(page, 4, 0), QString::fromStdU16String(u"  ě"));  // "è" in the East European code page's look
    page.chbLiteryPodobne->click();
    page.StoreSettings();
    QVERIFY(!Settings().LiteryPodobne);
  }
};

QTEST_MAIN(KeyboardOptionsPageTest)
#include "keyboard_options_page_test.moc"
