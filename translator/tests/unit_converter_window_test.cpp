// The unit converter window: its boxes per family and language, the result
// as each control changes, an error for a number that does not read.
#include <QComboBox>
#include <QGroupBox>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QSpinBox>
#include <QTest>
#include <cstdlib>

#include "engine/foundations/interface_texts.h"
#include "engine/foundations/language_table.h"
#include "engine/foundations/settings_object.h"
#include "shared-ui/tests/ui_test_support.h"
#include "translator/unit_converter_window.h"

using namespace vrk;

namespace {

// Reads the entries in their order, so a comparison also checks the order.
QStringList Items(const QComboBox* box) {
  QStringList items;
  for (int i = 0; i < box->count(); ++i) items << box->itemText(i);
  return items;
}

// Both ends of the range belong to it: 27 to 29 gives three names.
QStringList UnitNames(int language, int first, int last) {
  QStringList names;
  for (int unit = first; unit <= last; ++unit) names << QString::fromStdU16String(UnitKindText(language, unit, false));
  return names;
}

}  // namespace

// The program is started once for all the tests here, so the interface language carries over from
// one to the next. A test that changes it sets Polish again at its end.
class UnitConverterWindowTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() { testing::StartUiTestProgram(); }

  void boxesPerFamilyAndLanguage() {
    TfrmKonwJedn window;
    auto* from = window.findChild<QComboBox*>("cmbJednostki1");
    auto* to = window.findChild<QComboBox*>("cmbJednostki2");
    // Units are numbered from 1 across the families, so the nine of length fill indices 0 to 8 and
    // a box's index is one less than the unit.
    QCOMPARE(Items(from), UnitNames(kLangPolish, 1, 9));
    QCOMPARE(Items(to), Items(from));
    QCOMPARE(from->currentIndex(), 0);
    QCOMPARE(to->currentIndex(), 0);
    QCOMPARE(window.findChild<QLineEdit*>("edtLiczba")->text(), QStringLiteral("1"));
    QCOMPARE(window.findChild<QSpinBox*>("updCyfry")->value(), 2);
    QCOMPARE(window.findChild<QSpinBox*>("updCyfry")->maximum(), 9);
    // Not shown: nothing is computed.
    QVERIFY(window.findChild<QLineEdit*>("edtWynik")->text().isEmpty());

    // Choosing a family refills both boxes, even while the window is hidden.
    window.findChild<QRadioButton*>("rgJedn4")->click();
    QCOMPARE(Items(from), UnitNames(kLangPolish, 27, 29));
    QCOMPARE(Items(to), UnitNames(kLangPolish, 27, 29));

    // The window already exists, so this checks that it changes its texts at once. The chosen
    // family must survive the change.
    Settings().SetInterfaceLanguage(kLangEnglish);
    QCOMPARE(window.windowTitle(), QStringLiteral("Measure units converter"));
    QCOMPARE(window.findChild<QRadioButton*>("rgJedn0")->text(), QStringLiteral("length"));
    QCOMPARE(window.findChild<QPushButton*>("btnZamknij")->text(), QStringLiteral("&Close"));
    // This label stays Polish in the English interface.
    QCOMPARE(window.findChild<QLabel*>("lblCyfry")->text(), QString::fromUtf8("Cyfry po przecinku:"));
    QCOMPARE(Items(from), UnitNames(kLangEnglish, 27, 29));
    window.findChild<QRadioButton*>("rgJedn1")->click();
    QCOMPARE(Items(to), UnitNames(kLangEnglish, 10, 13));
    Settings().SetInterfaceLanguage(kLangPolish);
  }

  void resultAsTheControlsChange() {
    TfrmKonwJedn window;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    auto* number = window.findChild<QLineEdit*>("edtLiczba");
    auto* result = window.findChild<QLineEdit*>("edtWynik");
    auto* digits = window.findChild<QSpinBox*>("updCyfry");
    QCOMPARE(result->text(), QStringLiteral("1.00"));  // metres to metres, on show
    // The number field has the focus on show, ready for typing.
    QCOMPARE(window.focusWidget(), number);

    window.findChild<QComboBox*>("cmbJednostki1")->setCurrentIndex(4);  // inch
    window.findChild<QComboBox*>("cmbJednostki2")->setCurrentIndex(2);  // centimetre
    QCOMPARE(result->text(), QStringLiteral("2.54"));
    // A comma and a point are both read as the decimal sign: 2.5 inches times 2.54 are 6.35
    // centimetres either way. The result is written with a point.
    number->setText(QStringLiteral("2,5"));
    QCOMPARE(result->text(), QStringLiteral("6.35"));
    number->setText(QStringLiteral("2.5"));
    QCOMPARE(result->text(), QStringLiteral("6.35"));
    // The digits setting rounds the text shown and not the value behind it, so nine digits bring
    // back 6.35.
    digits->setValue(0);
    QCOMPARE(result->text(), QStringLiteral("6"));
    digits->setValue(9);
    QCOMPARE(result->text(), QStringLiteral("6.350000000"));
    // A second separator makes the number unreadable, and the message takes the place of the
    // result.
    number->setText(QStringLiteral("2,5,"));
    QCOMPARE(result->text(), QString::fromStdU16String(GetInterfaceTextW(kLangPolish, 2061, false)));
    // An empty field is no error and just empties the result.
    number->clear();
    QVERIFY(result->text().isEmpty());

    number->setText(QStringLiteral("1"));
    // The new family starts with its first unit in both boxes, so 1 stays 1. The nine digits set
    // before still hold.
    window.findChild<QRadioButton*>("rgJedn3")->click();  // mass: kilograms to kilograms
    QCOMPARE(result->text(), QStringLiteral("1.000000000"));
    window.findChild<QPushButton*>("btnZamknij")->click();
    QVERIFY(!window.isVisible());
  }

  // Run on a display with VRK_CONVERTER_SCREENSHOT=FILE, the window can be
  // looked at.
  void lookAtTheWindow() {
    const QByteArray file = qgetenv("VRK_CONVERTER_SCREENSHOT");
    if (file.isEmpty()) QSKIP("no screenshot asked for");
    TfrmKonwJedn window;
    Settings().SetInterfaceLanguage(kLangEnglish);
    window.show();
    window.findChild<QComboBox*>("cmbJednostki1")->setCurrentIndex(8);
    window.findChild<QLineEdit*>("edtLiczba")->setText(QStringLiteral("2,5"));
    // Lets the window be painted before the picture of the whole screen is taken.
    QTest::qWait(300);
    QGuiApplication::primaryScreen()->grabWindow(0).save(QString::fromLocal8Bit(file));
    Settings().SetInterfaceLanguage(kLangPolish);
  }
};

// The system's number format is that of the C locale here.
int main(int argc, char** argv) {
  // Must come before the application is created, because Qt takes the locale from the environment
  // at that point. That is why this test has a main function of its own.
  setenv("LC_ALL", "C", 1);
  QApplication application(argc, argv);
  UnitConverterWindowTest test;
  return QTest::qExec(&test, argc, argv);
}

#include "unit_converter_window_test.moc"
