// The viewer's speech commands over a scripted synthesiser: F6 reads the
// current headword; with "Read current word" ticked each headword shown is
// read; a Polish source has no speech commands.
#include <QAction>
#include <QTest>
#include <filesystem>

#include "engine/dictionaries/dictionary_kinds.h"
#include "engine/foundations/application_service_fakes.h"
#include "shared-ui/edit_helpers.h"
#include "shared-ui/model/speech_objects.h"
#include "shared-ui/model/tests/speech_fakes.h"
#include "shared-ui/tests/ui_test_support.h"
#include "translator/dictionary_viewer_window.h"
#include "viewer_test_dictionaries.h"

using namespace vrk;

namespace {

namespace fs = std::filesystem;

// Starts from an emptied folder, so no file of an earlier run is picked up. One dictionary goes in
// for either direction, because the test switches from English-Polish to Polish-English.
void UseDictionaries() {
  const fs::path dir = fs::path(VRK_TEST_TMP) / "dictionaries";
  fs::remove_all(dir);
  fs::create_directories(dir);
  testing::BuildDictionary(dir, "engpol5.sg", kKindMain, {"cat_#1 kot *11", "house_#1 dom *11"});
  testing::BuildDictionary(dir, "poleng5.sg", kKindMain, {"dom_#0 house"}, kLangPolish, kLangEnglish);
  testing::UseTestViewerFolder(dir);
}

// Ends the program when the action is missing, so callers can use the reference without a null
// check.
QAction& Action(QWidget& window, const char* name) {
  QAction* action = window.findChild<QAction*>(QLatin1String(name));
  if (!action) qFatal("no %s", name);
  return *action;
}

}  // namespace

class ViewerSpeechTest : public QObject {
  Q_OBJECT

  testing::ScriptedSpeech script_;

 private slots:
  void initTestCase() { testing::StartUiTestProgram(kProgramDictionaryViewer); }
  void init() {
    InstallEditorServices(std::make_shared<QtEditorServices>());
    InstallQuestionDialog(std::make_shared<ScriptedQuestionDialog>());
    // The script is emptied before the new engine is made over it, so the counts of spoken words
    // start at zero.
    script_ = {};
    InstallSpeechObjects(std::make_unique<TGadanie>(std::make_unique<testing::FakeSpeechEngine>(script_)), nullptr);
  }
  void cleanup() {
    InstallSpeechObjects(nullptr, nullptr);
    InstallQuestionDialog(nullptr);
    InstallEditorServices(nullptr);
    // Puts back the edition record that UseTestViewerFolder replaced.
    SetAppConst(ThisEditionConst());
  }

  void HeadwordsAreReadOnRequestAndWhenTicked() {
    UseDictionaries();
    TfrmSlownikZew viewer;
    viewer.SetPair(1);
    viewer.LookUpWord(u"house", 1);
    QAction& read = Action(viewer, "actGadaj");
    QVERIFY(read.isVisible());
    QVERIFY(read.isEnabled());
    read.trigger();
    // One entry after a lookup and a trigger: the lookup alone read nothing, the command read
    // once.
    QCOMPARE(script_.spoken.size(), std::size_t{1});
    QCOMPARE(QString::fromStdU16String(script_.spoken[0].first), QStringLiteral("house"));
    viewer.LookUpWord(u"cat", 1);
    // Still one, as "Read current word" is not ticked yet.
    QCOMPARE(script_.spoken.size(), std::size_t{1});
    Action(viewer, "actGadajSlowo").setChecked(true);
    viewer.LookUpWord(u"house", 1);
    // The tick turns the next lookup into a reading, so the count goes from one to two without a
    // trigger.
    QCOMPARE(script_.spoken.size(), std::size_t{2});

    viewer.SetPair(2);
    QVERIFY(!read.isVisible());
  }
};

QTEST_MAIN(ViewerSpeechTest)
#include "viewer_speech_test.moc"
