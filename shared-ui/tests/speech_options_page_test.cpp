// The speech page over a scripted synthesiser: loading shows the speech
// object's voices, volume and rate without writing them back; a moved bar
// reaches the object at once; the test button speaks the edit's text with
// its words selected; the page without speech loads and speaks nothing; the
// controls follow the page's width.
#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QSlider>
#include <QTest>

#include "shared-ui/model/speech_objects.h"
#include "shared-ui/model/tests/speech_fakes.h"
#include "shared-ui/speech_options_page.h"
#include "ui_test_support.h"

using namespace vrk;

// The test and the fake engine share script_: a test sets the voice, volume and rate there, reads
// back what the page wrote, and raises the speech events through it.
class SpeechOptionsPageTest : public QObject {
  Q_OBJECT

  testing::ScriptedSpeech script_;

 private slots:
  void initTestCase() { testing::StartUiTestProgram(); }
  void init() {
    // Reset before the new engine is built on it, so values and counters of the previous test
    // don't carry over.
    script_ = {};
    InstallSpeechObjects(std::make_unique<TGadanie>(std::make_unique<testing::FakeSpeechEngine>(script_)), nullptr);
  }
  // Runs after a failed test too, so no speech object stays installed between tests.
  void cleanup() { InstallSpeechObjects(nullptr, nullptr); }

  void LoadingShowsTheSpeechObjectWithoutWritingItBack() {
    script_.voice = "pl";
    script_.volume = 70;
    script_.rate = -4;
    TfraOpcjeGadanieTemplate page(true);
    page.LoadSettings();
    QCOMPARE(page.cmbGlos->count(), 3);
    QCOMPARE(page.cmbGlos->itemText(2), QStringLiteral("Deutsch"));
    // "pl" is the second of the three voices.
    QCOMPARE(page.cmbGlos->currentIndex(), 1);
    // One step of the volume bar is 10 units, so 70 shows as 7. A step of the rate bar is 2, so -4
    // shows as -2.
    QCOMPARE(page.trbGlosnosc->value(), 7);
    QCOMPARE(page.trbSzybkosc->value(), -2);
    // Setting a slider or combo box from code emits the same change signals as the user does, so
    // loading has to keep them from the speech object.
    QCOMPARE(script_.volumeSets, 0);
    QCOMPARE(script_.rateSets, 0);
    QCOMPARE(script_.voiceChanges, 0);
  }

  void AChangeReachesTheSpeechObjectAtOnce() {
    TfraOpcjeGadanieTemplate page(true);
    page.LoadSettings();
    // Stands for the user's move; no StoreSettings call is needed. The steps now work the other
    // way: -3 gives -6, and 4 gives 40.
    page.trbSzybkosc->setValue(-3);
    QCOMPARE(script_.rate, -6);
    page.trbGlosnosc->setValue(4);
    QCOMPARE(script_.volume, 40);
    page.cmbGlos->setCurrentIndex(2);
    QCOMPARE(script_.voice, std::string("de"));
  }

  void TheTestButtonSpeaksTheEditSelectingItsWords() {
    TfraOpcjeGadanieTemplate page(true);
    page.edtTest->setText(QStringLiteral("Say this"));
    page.btnTest->click();
    // The expected value is a std::size_t because QCOMPARE wants the same type on both sides.
    QCOMPARE(script_.spoken.size(), std::size_t{1});
    QCOMPARE(QString::fromStdU16String(script_.spoken[0].first), QStringLiteral("Say this"));
    // The events are raised by hand, in the order of a real utterance. OnWord takes a position and
    // a length: "this" starts at 4 and has 4 letters. The end selects the whole text again.
    script_.events.OnStart(1);
    script_.events.OnWord(4, 4);
    QCOMPARE(page.edtTest->selectedText(), QStringLiteral("this"));
    script_.events.OnEnd();
    QCOMPARE(page.edtTest->selectedText(), QStringLiteral("Say this"));
  }

  void ThePageWithoutSpeechKeepsItsFormValuesAndSpeaksNothing() {
    // A synthesiser is installed by init(), so it is the false that keeps the page away from it.
    TfraOpcjeGadanieTemplate page(false);
    page.LoadSettings();
    page.trbSzybkosc->setValue(3);
    // Neither the moved bar nor the storing may reach the speech object; the counter below covers
    // both.
    page.StoreSettings();
    page.btnTest->click();
    QCOMPARE(page.cmbGlos->count(), 0);
    QCOMPARE(page.trbGlosnosc->value(), 5);
    QVERIFY(script_.spoken.empty());
    QCOMPARE(script_.rateSets, 0);
  }

  void WithoutASynthesiserThePageShowsTheFixedValues() {
    // Takes away the object init() installed, while the page itself is still made with speech.
    InstallSpeechObjects(nullptr, nullptr);
    TfraOpcjeGadanieTemplate page(true);
    page.LoadSettings();
    QCOMPARE(page.cmbGlos->count(), 0);
    // Loading does set the bars here, unlike the page made without speech, whose volume bar stays
    // at 5.
    QCOMPARE(page.trbGlosnosc->value(), 0);
    QCOMPARE(page.trbSzybkosc->value(), -5);
    // Nothing is checked after the click; the test is that it returns with no speech object there.
    page.btnTest->click();
  }

  void TheTestTextIsKeptWhenTheLanguageChangesUnlessEmpty() {
    TfraOpcjeGadanieTemplate page(true);
    const QString english = page.edtTest->text();
    QVERIFY(!english.isEmpty());
    page.edtTest->setText(QStringLiteral("my own"));
    Settings().SetInterfaceLanguage(0);
    QCOMPARE(page.edtTest->text(), QStringLiteral("my own"));
    // Only an empty edit is filled again by a language change.
    page.edtTest->clear();
    Settings().SetInterfaceLanguage(1);
    QCOMPARE(page.edtTest->text(), english);
    QCOMPARE(page.gbxGadanie->title(), QStringLiteral(" Speech synthesis  "));
  }

  void TheControlsReachToTheGroupBoxsInnerRightEdge() {
    TfraOpcjeGadanieTemplate page(true);
    page.resize(600, 400);
    // Called directly, because a hidden widget gets its resize event only when it is shown.
    page.ArrangeControls();
    // The box keeps its left margin on the right as well. Below, it leaves twice its top margin.
    QCOMPARE(page.gbxGadanie->width(), 600 - 2 * page.gbxGadanie->x());
    QCOMPARE(page.gbxGadanie->height(), 400 - 3 * page.gbxGadanie->y());
    const int inner = page.gbxGadanie->contentsRect().width();
    // The casts give the list one element type. Each control must end 8 pixels before the inner
    // edge.
    for (QWidget* control : {static_cast<QWidget*>(page.cmbGlos), static_cast<QWidget*>(page.trbSzybkosc),
                             static_cast<QWidget*>(page.edtTest)})
      QCOMPARE(control->x() + control->width(), inner - 8);
  }
};

QTEST_MAIN(SpeechOptionsPageTest)
#include "speech_options_page_test.moc"
