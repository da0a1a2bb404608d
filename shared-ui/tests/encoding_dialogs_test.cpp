// The two output-encoding dialogs: the five-entry list and what a choice
// gives, the output name proposed for a chosen input, what Execute reports
// for OK and Cancel, and "Apply to all" cleared on every question.
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include "engine/foundations/code_pages.h"
#include "shared-ui/encoding_dialogs.h"
#include "shared-ui/trans_data_module.h"
#include "ui_test_support.h"

using namespace vrk;

namespace {

// Answers the dialog from inside its modal loop.
void AnswerWith(const char* button) {
  // Has to be called before Execute, which does not return until the dialog closes. The lambda
  // copies only the pointer, so the name must outlive the modal loop, as the string literals
  // passed here do.
  testing::WhenModal([button](QWidget& modal) { testing::Child<QPushButton>(modal, button).click(); });
}

}  // namespace

class EncodingDialogsTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() {
    testing::StartUiTestProgram();
    // The entry texts and the window title compared below are the English ones, so the language is
    // set before any dialog is built.
    Settings().SetInterfaceLanguage(1);
  }

  void TheListHasFiveEntriesAndGivesTheirCharacterSets() {
    QComboBox box;
    // A leftover entry shows that filling replaces the contents: appending would give 6 entries
    // instead of 5.
    box.addItem(QStringLiteral("old"));
    FillEncodingList(box);
    QCOMPARE(box.count(), 5);
    QCOMPARE(box.currentIndex(), 0);
    QCOMPARE(box.itemText(0), QStringLiteral("(don't change)"));
    QCOMPARE(box.itemText(4), QStringLiteral("UTF-8"));
    // Index -1 is a combo box with nothing selected. It has to count as "don't change", like entry
    // 0: no encoding chosen and character set 0.
    const std::pair<int, int> cases[] = {{0, 0}, {1, kCharsetWindows1250}, {2, kCharsetWindows1252},
                                         {3, kCharsetIso88592}, {4, kCharsetUtf8}, {-1, 0}};
    for (const auto& [index, charset] : cases) {
      box.setCurrentIndex(index);
      QCOMPARE(IsEncodingChosen(box), index > 0);
      QCOMPARE(GetChosenEncoding(box), charset);
    }
  }

  void ChoosingAnInputProposesTheOutputWithTheSuffix() {
    TfrmTlumaczPlikHTML dialog;
    struct Case {
      QString chosen, output;
    };
    // The suffix goes before the extension, or at the end without one. In the third case the only
    // dot belongs to the folder "v1.2", so it must not be taken for the start of an extension.
    const Case cases[] = {
        {QStringLiteral("/srv/site/page.htm"), QStringLiteral("/srv/site/page_tlum.htm")},
        {QStringLiteral("/srv/site/page"), QStringLiteral("/srv/site/page_tlum")},
        {QStringLiteral("/srv/v1.2/page"), QStringLiteral("/srv/v1.2/page_tlum")},
    };
    for (const Case& c : cases) {
      // Stands in for the file dialog; returning true means a file was accepted. The lambda refers
      // to c, so it is good for this pass only, and another handler is installed before the next
      // click.
      dialog.runFileDialog = [&](TransFileDialog& file) {
        file.FileName = c.chosen;
        return true;
      };
      dialog.btnPlikIn->click();
      QCOMPARE(dialog.InputFile(), c.chosen);
      QCOMPARE(dialog.OutputFile(), c.output);
    }
    // The next choice starts at the input's text; a cancelled one changes nothing.
    QString startedAt;
    dialog.runFileDialog = [&](TransFileDialog& file) {
      startedAt = file.FileName;
      // A name is filled in although the result is false, so the dialog has to go by the result
      // and not by a changed FileName.
      file.FileName = QStringLiteral("/elsewhere.htm");
      return false;
    };
    dialog.btnPlikIn->click();
    QCOMPARE(startedAt, QStringLiteral("/srv/v1.2/page"));
    QCOMPARE(dialog.InputFile(), QStringLiteral("/srv/v1.2/page"));
    dialog.runFileDialog = [&](TransFileDialog& file) {
      file.FileName = QStringLiteral("/out/x.html");
      return true;
    };
    dialog.btnPlikOut->click();
    QCOMPARE(dialog.OutputFile(), QStringLiteral("/out/x.html"));
  }

  void ExecuteReportsTheChoiceOnlyOnOk() {
    TfrmTlumaczPlikHTML dialog;
    QVERIFY(dialog.cmbDirection->count() > 0);
    QCOMPARE(dialog.ChosenPair(), static_cast<int>(Settings().TranslatorPair));
    // Both start at values the first Execute can be told apart by: change must be written to
    // false, while charset must keep its -1.
    int charset = -1;
    bool change = true;
    AnswerWith("btnOK");
    QVERIFY(dialog.Execute(charset, change));
    QVERIFY(!change);
    QCOMPARE(charset, -1);  // untouched without a change

    // The entry is chosen before the dialog is shown, so this also needs Execute to leave the
    // list's index alone.
    dialog.cmbKodowanie->setCurrentIndex(4);
    AnswerWith("btnOK");
    QVERIFY(dialog.Execute(charset, change));
    QVERIFY(change);
    QCOMPARE(charset, kCharsetUtf8);

    AnswerWith("btnAnuluj");
    QVERIFY(!dialog.Execute(charset, change));
  }

  void TheEncodingQuestionClearsApplyToAllEachTime() {
    TfrmKodowanie dialog;
    // Ticked beforehand, so that the clear box seen in the modal loop can only come from Execute.
    dialog.chbZastosujDoWszystkich->setChecked(true);
    int charset = 0;
    bool change = false;
    testing::WhenModal([](QWidget& modal) {
      auto& box = testing::Child<QCheckBox>(modal, "chbZastosujDoWszystkich");
      QVERIFY(!box.isChecked());
      // Ticked again while the question is open: ApplyToAll must give this answer after the dialog
      // has closed.
      box.setChecked(true);
      testing::Child<QComboBox>(modal, "cmbKodowanie").setCurrentIndex(3);
      testing::Child<QPushButton>(modal, "btnOK").click();
    });
    QVERIFY(dialog.Execute(charset, change));
    QVERIFY(change);
    QCOMPARE(charset, kCharsetIso88592);
    QVERIFY(dialog.ApplyToAll());
    QCOMPARE(dialog.windowTitle(), QStringLiteral("Encoding"));
  }
};

QTEST_MAIN(EncodingDialogsTest)
#include "encoding_dialogs_test.moc"
