// The profile editor and the unit-conversion list as a user meets them: OK
// only with a name, a modified profile's contained profiles, the units a
// from-unit offers, and rules added and deleted per direction.
#include <QComboBox>
#include <QListWidget>
#include <QPushButton>
#include <QTest>

#include "engine/foundations/desktop_services.h"
#include "engine/foundations/edition_record.h"
#include "engine/foundations/interface_texts.h"
#include "engine/foundations/quantities_units.h"
#include "shared-ui/letter_line_edit.h"
#include "shared-ui/profile_editor_dialog.h"
#include "shared-ui/unit_conversion_list_dialog.h"
#include "ui_test_support.h"

using namespace vrk;

namespace {

// The keyboard as the settings read it: Control and Alt held.
class ControlAltHeld final : public KeyboardService {
 public:
  void SendKey(int, bool) override {}
  // 17 is Control and 18 is Alt in the Windows virtual-key numbering; every other key reads as
  // released.
  bool IsKeyDown(int key) override { return key == 17 || key == 18; }
  bool IsCapsLockOn() override { return false; }
  std::optional<KeyForCharacter> KeyFor(char) override { return std::nullopt; }
  std::uintptr_t LoadLayout(const std::string&) override { return 0; }
};


}  // namespace

// The dialogs block while open, so each test queues its checks with WhenModal first and then opens
// the dialog. Every queued handler ends by pressing a button that closes it, and the results are
// compared after the call returns.
class ProfileAndConversionDialogsTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() { testing::StartUiTestProgram(); }
  void init() {
    Settings().SetDefaults(1, {});
    Settings().ApplyInterfaceLanguage();
  }

  void aProfileNeedsANameAndKeepsWhatItContains() {
    TTransUstawienia& s = Settings();
    // The count before adding is also the index the new profile gets, and it is used as such
    // below.
    const int builtIn = s.Profiles.Count();
    TfrmDodajProfil editor;
    testing::WhenModal([&editor](QWidget&) {
      QVERIFY(!editor.btnOK->isEnabled());
      QCOMPARE(editor.lsbProfile->count(), Settings().Profiles.Count());
      QTest::keyClicks(editor.edtProfilNazwa, QString::fromStdU16String(u"Prawo morskie"));
      QVERIFY(editor.btnOK->isEnabled());
      editor.edtProfilNazwa->clear();
      QVERIFY(!editor.btnOK->isEnabled());
      // Return could confirm without the button, so it is tried separately from the disabled OK;
      // the editor must still be open afterwards.
      QTest::keyClick(editor.edtProfilNazwa, Qt::Key_Return);  // an empty name is not confirmed
      QVERIFY(editor.isVisible());
      editor.edtProfilNazwa->setText(QString::fromStdU16String(u"Prawo morskie"));
      // Rows of the list match the profiles' indexes: row 7 stands for GetProfile(7).
      editor.lsbProfile->item(7)->setCheckState(Qt::Checked);
      QTest::mouseClick(editor.btnOK, Qt::LeftButton);
    });
    QCOMPARE(editor.AddProfile(), TfrmDodajProfil::kResultOk);
    QCOMPARE(s.Profiles.Count(), builtIn + 1);
    // A reference to the stored profile, so what EditProfile changes later is read through it
    // without fetching the profile again.
    TProfilTekstu& added = *s.Profiles.GetProfile(builtIn);
    QCOMPARE(added.Name, std::string("Prawo morskie"));
    QCOMPARE(added.Number, 131);
    // Includes holds profile numbers, not list indexes, so row 7 has to be turned into its
    // profile's Number first.
    QVERIFY(added.Includes.Contains(static_cast<unsigned char>(s.Profiles.GetProfile(7)->Number)));

    // Modify: the contained profiles are checked; unchecking leaves only itself.
    testing::WhenModal([&editor, builtIn](QWidget&) {
      QCOMPARE(editor.edtProfilNazwa->text(), QString("Prawo morskie"));
      QCOMPARE(editor.lsbProfile->item(7)->checkState(), Qt::Checked);
      QCOMPARE(editor.lsbProfile->item(builtIn)->checkState(), Qt::Checked);
      editor.lsbProfile->item(7)->setCheckState(Qt::Unchecked);
      QTest::mouseClick(editor.btnOK, Qt::LeftButton);
    });
    QCOMPARE(editor.EditProfile(builtIn), TfrmDodajProfil::kResultOk);
    // With row 7 unchecked one entry remains, the profile's own number 131.
    QCOMPARE(added.Includes.Count(), 1);
    QVERIFY(added.Includes.Contains(static_cast<unsigned char>(131)));
    // The count is one past the last valid index. No handler is queued here, so the call must give
    // Cancel without opening the editor.
    QCOMPARE(editor.EditProfile(s.Profiles.Count()), TfrmDodajProfil::kResultCancel);

    testing::WhenModal([&editor](QWidget&) { QTest::mouseClick(editor.btnAnuluj, Qt::LeftButton); });
    QCOMPARE(editor.AddProfile(), TfrmDodajProfil::kResultCancel);
    QCOMPARE(s.Profiles.Count(), builtIn + 1);
  }

  void theNameTypesThePolishLettersOfItsShortcuts() {
    LetterLineEdit edit;
    edit.SetLanguage(0);
    QTest::keyClicks(&edit, "Mo");
    // The modifiers passed to keyClick travel only in the key event, while the settings ask the
    // keyboard service. The service is installed for this one key and removed before the plain
    // "e", which would otherwise be typed with Control and Alt apparently held.
    InstallKeyboardService(std::make_shared<ControlAltHeld>());
    QTest::keyClick(&edit, Qt::Key_Z, Qt::ControlModifier | Qt::AltModifier);
    InstallKeyboardService(nullptr);
    QTest::keyClicks(&edit, "e");
    QCOMPARE(edit.text(), QString::fromStdU16String(u"Może"));
    // The same key is pressed again with the language's shortcuts off; the count of "ż" must stay
    // at the 1 typed before.
    Settings().KeyMapEnabled[0] = false;
    InstallKeyboardService(std::make_shared<ControlAltHeld>());
    QTest::keyClick(&edit, Qt::Key_Z, Qt::ControlModifier | Qt::AltModifier);
    InstallKeyboardService(nullptr);
    QCOMPARE(edit.text().count(QChar(u'ż')), 1);  // shortcuts off: no letter of theirs
  }

  void theUnitListOffersTheGroupAndKeepsRulesPerDirection() {
    // The units are looked up by their English names below, so the language is set before the
    // dialog is built.
    Settings().SetInterfaceLanguage(1);
    TfrmKonwersjaLista list;
    testing::WhenModal([&list](QWidget&) {
      QCOMPARE(list.cmbKierunek->count(), 2);
      QCOMPARE(list.cmbKierunek->currentText(), QString("English -> Polish"));
      QCOMPARE(list.lsbLista->count(), 0);
      QVERIFY(!list.btnUsun->isEnabled());
      list.cmbJednostkiZ->setCurrentIndex(list.cmbJednostkiZ->findText("inch"));
      // Together with the inch itself the group has 9 units; the chosen one is left out so that no
      // unit is converted to itself.
      QCOMPARE(list.cmbJednostkiNa->count(), 8);  // the other lengths
      QCOMPARE(list.cmbJednostkiNa->findText("inch"), -1);
      QCOMPARE(list.cmbJednostkiNa->findText("litre"), -1);
      list.cmbJednostkiNa->setCurrentIndex(list.cmbJednostkiNa->findText("centimetre"));
      // Two clicks add the same rule twice: a repeated rule is neither merged nor refused, which
      // gives the 2 rows.
      QTest::mouseClick(list.btnDodaj, Qt::LeftButton);
      QTest::mouseClick(list.btnDodaj, Qt::LeftButton);
      QCOMPARE(list.lsbLista->count(), 2);
      QCOMPARE(list.lsbLista->item(1)->text(), QString("inch -> centimetre"));
      QVERIFY(list.btnUsun->isEnabled());
      // The other direction shows its own, still empty list; going back must bring the first
      // direction's rules up again.
      list.cmbKierunek->setCurrentIndex(1);
      QCOMPARE(list.lsbLista->count(), 0);
      list.cmbKierunek->setCurrentIndex(0);
      // The list was refilled by the change of direction, so the row to delete is chosen anew.
      list.lsbLista->setCurrentRow(1);
      QTest::mouseClick(list.btnUsun, Qt::LeftButton);
      QCOMPARE(list.lsbLista->count(), 1);
      QTest::mouseClick(list.btnZamknij, Qt::LeftButton);
    });
    list.Execute();
    // Items follow the order of the direction box: item 0 keeps one of the two rules added, item 1
    // never got any.
    QCOMPARE(Settings().UnitConversions.GetItem(0)->Conversions.Count(), 1);
    QCOMPARE(Settings().UnitConversions.GetItem(1)->Conversions.Count(), 0);
    // Puts back language 0 in the shared settings, which outlive this test.
    Settings().SetInterfaceLanguage(0);
  }
};

QTEST_MAIN(ProfileAndConversionDialogsTest)
#include "profile_and_conversion_dialogs_test.moc"
