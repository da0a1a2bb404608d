// The common dialogs: titles and filters from the interface texts in the
// interface language, and the save dialog's default extension following
// the filter the user picks.
#include <QComboBox>
#include <QDir>
#include <QFileDialog>
#include <QLineEdit>
#include <QTest>

#include "engine/foundations/settings_object.h"
#include "shared-ui/trans_data_module.h"
#include "ui_test_support.h"

using namespace vrk;

class TransDataModuleTest : public QObject {
  Q_OBJECT

  // Picks a filter in the open dialog as the user does, types a name and
  // accepts; the filters the dialog offered are kept.
  static void PickFilterAndAccept(int comboIndex, const QString& name, QStringList* offered = nullptr) {
    testing::WhenModal([=](QWidget& shown) {
      auto& dialog = static_cast<QFileDialog&>(shown);
      if (offered) *offered = dialog.nameFilters();
      if (comboIndex >= 0) {
        auto* combo = dialog.findChild<QComboBox*>(QStringLiteral("fileTypeCombo"));
        combo->setCurrentIndex(comboIndex);
        emit combo->activated(comboIndex);
        emit combo->textActivated(combo->currentText());
      }
      dialog.findChild<QLineEdit*>(QStringLiteral("fileNameEdit"))->setText(name);
      QMetaObject::invokeMethod(&dialog, "accept");
    });
  }

 private slots:
  void initTestCase() { testing::StartUiTestProgram(); }

  void titlesAndFiltersFollowTheInterfaceLanguage() {
    TdmTrans module;
    QCOMPARE(module.dlgPlikOtworz.Title, QString::fromStdU16String(u"Otwórz plik"));
    QCOMPARE(module.dlgSlownikEksport.Title, QString("Zapisz plik jako"));
    QCOMPARE(module.dlgWorkplaceSave.Filter, QString::fromStdU16String(u"Plik obszaru roboczego translatora (*.ort)|*.ORT"));
    QVERIFY(module.dlgPlikZapisz.Filter.startsWith("Format RTF (*.rtf)|*.rtf|Plik tekstowy (*.txt)|*.txt|"));
    const QString polishOpen = module.dlgPlikOtworz.Filter;

    Settings().SetInterfaceLanguage(1);
    QCOMPARE(module.dlgPlikOtworz.Title, QString("Open file"));
    QCOMPARE(module.dlgWorkplaceOpen.Title, QString("Open workspace..."));
    QCOMPARE(module.dlgImport.Title, QString("Import file"));
    QCOMPARE(module.dlgEksport.Title, QString("Export file"));
    QCOMPARE(module.dlgSlownikImport.Filter, QString("Text files (*.txt)|*.TXT|All files (*.*)|*.*"));
    QVERIFY(module.dlgPlikOtworz.Filter.startsWith("All documents (*.rtf;*.txt)|*.rtf;*.txt|"));
    QVERIFY(module.dlgPlikOtworz.Filter != polishOpen);
    Settings().SetInterfaceLanguage(0);
    QCOMPARE(module.dlgPlikOtworz.Filter, polishOpen);
  }

  // The Unicode-text filter with a name typed without extension saves as
  // "txt"; the folder is remembered for the next use.
  void saveDialogTakesTheChosenFormatsExtension() {
    Settings().SetInterfaceLanguage(1);
    TdmTrans module;
    const QString folder = QDir(VRK_TEST_TMP).filePath("save");
    QDir().mkpath(folder);
    TransFileDialog& save = module.dlgPlikZapisz;
    save.InitialDir = folder;
    save.FilterIndex = 1;  // Rich text format first
    save.DefaultExt = "rtf";
    QStringList offered;
    PickFilterAndAccept(2, "notatka", &offered);  // the third: Unicode text file
    QVERIFY(save.Execute(nullptr));
    QCOMPARE(offered.value(2), QString("Unicode text file (*.txt)"));
    QCOMPARE(offered.value(4), QString("Any file (*)"));
    QCOMPARE(save.FilterIndex, 3);
    QCOMPARE(save.DefaultExt, QString("txt"));
    QCOMPARE(save.FileName, QDir(folder).filePath("notatka.txt"));

    // Any file: no extension is added.
    PickFilterAndAccept(4, "README");
    QVERIFY(save.Execute(nullptr));
    QCOMPARE(save.FileName, QDir(folder).filePath("README"));
    QCOMPARE(save.InitialDir, folder);

    // Cancelled: nothing changes.
    testing::WhenModal([](QWidget& shown) { static_cast<QDialog&>(shown).reject(); });
    QVERIFY(!save.Execute(nullptr));
    QCOMPARE(save.FileName, QDir(folder).filePath("README"));
    Settings().SetInterfaceLanguage(0);
  }

  void workspaceSaveAddsOrt() {
    TdmTrans module;
    const QString folder = QDir(VRK_TEST_TMP).filePath("workspace");
    QDir().mkpath(folder);
    module.dlgWorkplaceSave.InitialDir = folder;
    PickFilterAndAccept(-1, "praca");
    QVERIFY(module.dlgWorkplaceSave.Execute(nullptr));
    QCOMPARE(module.dlgWorkplaceSave.FileName, QDir(folder).filePath("praca.ort"));
  }
};

QTEST_MAIN(TransDataModuleTest)
#include "trans_data_module_test.moc"
