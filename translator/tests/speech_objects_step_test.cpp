// The start-up step that makes the translator's speech objects: both exist
// after it (on a machine without sound or microphone too, doing nothing),
// and they go with the start-up context, before the windows.
#include <QTest>

#include "shared-ui/model/speech_objects.h"
#include "shared-ui/startup_objects.h"
#include "shared-ui/tests/ui_test_support.h"
#include "translator/model/tarvik_startup.h"

using namespace vrk;

class SpeechObjectsStepTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() { testing::StartUiTestProgram(); }

  void TheStepMakesBothObjectsAndTheContextFreesThem() {
    const StartupAction* step = TarvikStartupTable().Action(kSpeechObjectsStep);
    QVERIFY(step);
    StartupContext context;
    (*step)(context);
    QVERIFY(Speech());
    QVERIFY(Dictation());
    QVERIFY(context.Find("Speech"));
    // Without a sound device the object answers with its fixed values.
    if (!Speech()->Available()) QCOMPARE(Speech()->GetRate(), -5);
    context.DestroyAll();
    QVERIFY(!Speech());
    QVERIFY(!Dictation());
  }
};

QTEST_MAIN(SpeechObjectsStepTest)
#include "speech_objects_step_test.moc"
