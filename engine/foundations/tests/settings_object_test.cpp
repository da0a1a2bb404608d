/*
 * Checks that the settings survive a round trip through the registry, and that bad stored values,
 * failing dictionary loads, broadcasts and start-up switches are handled. The round-trip tests
 * share one cycle: SetDefaults, LoadForProgram, a change, Save, then a fresh object that loads
 * from the same private registry, so the compared values come from the store and not from memory.
 * Change and Show walk the table from SettingsFields() through member pointers, whatever the type
 * of a field. Dictionaries, question dialog and broadcasts are fakes, installed as shared services
 * before each test and taken out after it.
 */
#include "engine/foundations/settings_object.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <new>
#include <set>
#include <stdexcept>

#include "engine/foundations/application_service_fakes.h"
#include "engine/foundations/desktop_services.h"
#include "engine/foundations/edition_record.h"
#include "engine/foundations/program_environment.h"
#include "engine/foundations/registry_access.h"
#include "engine/foundations/registry_helpers.h"
#include "platform/registry/sqlite_registry_store.h"

namespace vrk {
namespace {

// Dictionary sets that record what the settings asked of them.
class FakeDictionaries final : public SettingsDictionaries {
 public:
  bool IsSetLoaded(int source, int target) override { return loaded.count({source, target}) != 0; }
  void SetUserDictionaryChanged(int, int, std::function<void()> handler) override { changed = std::move(handler); }
  // The request is recorded before a failure is thrown, so a failed load still shows in loads and
  // keys. The pair enters loaded on success alone, which is what IsSetLoaded answers from.
  void LoadFiles(int source, int target, bool, bool, bool, const std::string&, const std::string& key) override {
    loads.push_back({source, target});
    keys.push_back(key);
    if (failWith == 1) throw std::bad_alloc();
    if (failWith == 2) throw std::runtime_error("broken file");
    loaded.insert({source, target});
  }
  // Records the request and leaves loaded as it was: a reload concerns a set that is already
  // there.
  void ReloadUserFiles(int source, int target, bool, bool, bool, const std::string&, const std::string&) override {
    reloads.push_back({source, target});
  }
  // Counts the call even when it reports failure, so a test can tell a failed save from one that
  // was not tried.
  bool SaveUserFiles(bool, bool) override {
    ++saves;
    return !failSave;
  }
  // The pairs come out in ascending order, since loaded is a std::set: {0, 1} before {1, 0}.
  std::vector<std::pair<int, int>> SetLanguages() override { return {loaded.begin(), loaded.end()}; }
  int CurrentUserDictionary(int) override { return current; }
  void SetCurrentUserDictionary(int, int index) override { current = index; }
  bool SaveSetUserFiles(int, bool, bool) override {
    ++setSaves;
    return !failSave;
  }

  std::set<std::pair<int, int>> loaded;
  std::vector<std::pair<int, int>> loads, reloads;
  std::vector<std::string> keys;
  std::function<void()> changed;
  // 0 lets LoadFiles succeed, 1 makes it throw std::bad_alloc and 2 a std::runtime_error; the two
  // exceptions lead to different messages.
  int failWith = 0;
  bool failSave = false;
  int saves = 0, setSaves = 0, current = 0;
};

// Gives each test an empty dictionary fake, dialog and broadcast service. The tests keep their own
// shared pointers to the fakes, so they can script answers and read the records while the settings
// use the same objects.
class SettingsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    SetAppConst(ThisEditionConst());
    dictionaries_ = std::make_shared<FakeDictionaries>();
    InstallSettingsDictionaries(dictionaries_);
    dialog_ = std::make_shared<ScriptedQuestionDialog>();
    InstallQuestionDialog(dialog_);
    broadcast_ = std::make_shared<FakeBroadcastService>();
    InstallBroadcastService(broadcast_);
  }
  // The services and the program kind outlive a single test, so they are put back here; otherwise
  // a test that started a viewer or web translator could affect the next one.
  void TearDown() override {
    InstallSettingsDictionaries(nullptr);
    InstallQuestionDialog(nullptr);
    InstallBroadcastService(nullptr);
    SetProgramKind(kProgramTranslator);
  }
  std::string ProgramKey() const { return "\\" + AppFunctions().GetProgramRegistryKey(kProgramTranslator); }

  // As a member it is built before SetUp runs and destroyed after TearDown, so the settings work
  // on the private registry during the whole test.
  ScopedPrivateRegistry store_{VRK_TEST_TMP};
  std::shared_ptr<FakeDictionaries> dictionaries_;
  std::shared_ptr<ScriptedQuestionDialog> dialog_;
  std::shared_ptr<FakeBroadcastService> broadcast_;
};

// The fields the translator's registry writer does not store.
const std::set<std::string> kNotTranslatorValues = {
    "KomunikatKlawiaturaNiePokazuj", "LexIvWszystkieSlowniki", "RusWymowaOstrzezenie", "CzcionkaW2K",
    "PasekLitery", "NaWierzchu", "MinimalizujDoTraya", "UruchomPrzyStarcie", "KolorHaslo", "KolorGramCzescMowy",
    "KolorGramRodzaj", "KolorGramInne", "KolorOdpowiednik", "KolorTlo", "TestoweKomentarze", "TestowePokazZwroty",
    "TestoweOpcjeKoduPokazKod", "TestoweOpcjeKoduPokazRdz", "TestoweOpcjeKoduPokazLba", "TestoweOpcjeKoduPokazRdzDoc",
    "TestoweOpcjeKoduPokazLbaDoc", "TestoweOpcjeKoduPokazPn", "TestoweOpcjeKoduPokazVt", "TestoweOpcjeKoduPokazPnDoc",
    "TestoweOpcjeKoduPokazVtDoc"};

// A value of a field other than its default and inside every range check.
void Change(TTransUstawienia& s, const SettingsField& f) {
  // The new value depends on the present one. A byte of 1 becomes 0 and any other byte becomes 1,
  // so 5 gives 1; an integer of 0 gives 3. A second call on a Bool field would undo the first.
  switch (f.type) {
    case FieldType::Bool: s.*f.boolField = !(s.*f.boolField); break;
    case FieldType::Byte: s.*f.byteField = static_cast<std::uint8_t>(s.*f.byteField == 1 ? 0 : 1); break;
    case FieldType::Int: s.*f.intField += 3; break;
    case FieldType::Colour: s.*f.colourField += 1; break;
    case FieldType::Text: s.*f.textField += "x"; break;
  }
}

// Gives fields of all types one text form, so they can be kept in one map and compared with one
// check. A Bool shows as "1" or "0", which is why the expected values in the tables are strings.
std::string Show(const TTransUstawienia& s, const SettingsField& f) {
  switch (f.type) {
    case FieldType::Bool: return std::to_string(s.*f.boolField);
    case FieldType::Byte: return std::to_string(s.*f.byteField);
    case FieldType::Int: return std::to_string(s.*f.intField);
    case FieldType::Colour: return std::to_string(s.*f.colourField);
    case FieldType::Text: return s.*f.textField;
  }
  // Reached when the type is none of the listed ones; the empty text keeps the function from
  // ending without a value.
  return {};
}

TEST_F(SettingsTest, AFirstRunWritesTheDefaultsWhichTheNextLoadReadsBack) {
  std::map<std::string, std::string> defaults;
  {
    // The inner scope ends the first object and closes the registry key before the second object
    // loads, so nothing but the store links the two runs.
    TTransUstawienia first;
    first.SetDefaults(kProgramTranslator, {});
    // Taken before LoadForProgram, so the second run is compared with the built-in defaults and
    // not with something the load had already altered.
    for (const auto& f : SettingsFields()) defaults[f.name] = Show(first, f);
    first.LoadForProgram(true);
    Registry reg(true);
    // An ASSERT, because the existence checks below would say nothing about the writer if the key
    // were not open.
    ASSERT_TRUE(reg.OpenKeyReadOnly(ProgramKey()));
    // Every stored field of the translator's writer exists after the first run.
    for (const auto& f : SettingsFields())
      if (!kNotTranslatorValues.count(f.name)) {
        EXPECT_TRUE(reg.ValueExists(f.name)) << f.name;
      }
    // These values are checked by their literal names, besides the walk of the field table:
    // renaming one in the writer breaks the test, as it would lose what users have stored.
    EXPECT_TRUE(reg.ValueExists("CzcionkaInterfejsuName"));
    EXPECT_TRUE(reg.ValueExists("NieznaneCzcionkaColour"));
    EXPECT_TRUE(reg.ValueExists("Plik3"));
    EXPECT_TRUE(reg.ValueExists("DefSlownikWOknie"));
    // The start-up test counts 122 profiles; numbered from 0, the last is 121, so this key shows
    // that the writer got through the whole list.
    EXPECT_TRUE(reg.KeyExists("\\" + AppFunctions().GetProfilesRegistryKey() + "\\Profil121"));
    EXPECT_TRUE(reg.KeyExists("\\" + AppFunctions().GetLanguageRegistryKey(0)));
  }
  TTransUstawienia second;
  second.SetDefaults(kProgramTranslator, {});
  second.LoadForProgram(true);
  // Here the fields the writer skips are compared too: they must come through with the default
  // that SetDefaults gave them.
  for (const auto& f : SettingsFields()) EXPECT_EQ(Show(second, f), defaults[f.name]) << f.name;
}

// Changes the stored fields away from their defaults before saving, so a field that is not
// written, or is read from the wrong value, comes back different.
TEST_F(SettingsTest, EveryStoredValueIsReadBackFieldForField) {
  std::map<std::string, std::string> saved;
  {
    TTransUstawienia a;
    a.SetDefaults(kProgramTranslator, {});
    a.LoadForProgram(true);
    // AutozapisPreferencji must stay on: flipping it would make Save write the layout and leave
    // out the preferences, and the comparison would then fail for the other fields. The two names
    // left out here are still compared below, with their unchanged values.
    for (const auto& f : SettingsFields())
      if (!kNotTranslatorValues.count(f.name) && std::string(f.name) != "AutozapisPreferencji" &&
          std::string(f.name) != "ZapamietujPolozenieOkna")
        Change(a, f);
    // Both fields are checked against a range on loading, where 13 and 6 fall back to 0. They are
    // set by hand after the walk, to values that the load accepts.
    a.JezykInterfejsu = 1;
    a.TrybPracy = 2;
    a.CzcionkaSlownika.Name = "Tahoma";
    a.CzcionkaSlownika.Size = 14;
    a.WieloznaczneCzcionka.Style = kFontBold | kFontItalic;
    a.History = {"one", "two"};
    a.RecentFiles = {"/a.rtf", "/b.rtf"};
    a.WindowDefaults.DefSlownikWOknie = 2;
    a.Save();
    // Taken after Save, so the comparison uses the state in which Save left the object.
    for (const auto& f : SettingsFields()) saved[f.name] = Show(a, f);
  }
  TTransUstawienia b;
  b.SetDefaults(kProgramTranslator, {});
  b.LoadForProgram(true);
  for (const auto& f : SettingsFields())
    if (!kNotTranslatorValues.count(f.name)) {
      EXPECT_EQ(Show(b, f), saved[f.name]) << f.name;
    }
  EXPECT_EQ(b.CzcionkaSlownika.Name, "Tahoma");
  EXPECT_EQ(b.CzcionkaSlownika.Size, 14);
  EXPECT_EQ(b.WieloznaczneCzcionka.Style, kFontBold | kFontItalic);
  EXPECT_EQ(b.History, (std::vector<std::string>{"one", "two"}));
  EXPECT_EQ(b.RecentFiles, (std::vector<std::string>{"/a.rtf", "/b.rtf"}));
  EXPECT_EQ(b.WindowDefaults.DefSlownikWOknie, 2);
}

// The result of Save speaks for the dictionaries' user files, not for the registry: with failSave
// set it is false, yet the new TrybPracy is found by the next load.
TEST_F(SettingsTest, SaveReportsUserFilesThatCouldNotBeSaved) {
  TTransUstawienia a;
  a.SetDefaults(kProgramTranslator, {});
  a.LoadForProgram(true);
  EXPECT_TRUE(a.Save());
  EXPECT_TRUE(a.SaveViewerSettings());
  // Makes both savers of the fake fail, SaveUserFiles as well as SaveSetUserFiles, so it does not
  // matter here which of them Save and SaveViewerSettings use.
  dictionaries_->failSave = true;
  a.TrybPracy = 3;
  EXPECT_FALSE(a.Save());
  EXPECT_FALSE(a.SaveViewerSettings());
  TTransUstawienia b;  // the settings themselves were written all the same
  b.SetDefaults(kProgramTranslator, {});
  b.LoadForProgram(true);
  EXPECT_EQ(b.TrybPracy, 3);
}

// Three objects stand for three runs. The first stores DeuSS as false, the second turns automatic
// saving off and changes several things, and the third shows which of them reached the store.
TEST_F(SettingsTest, WithoutAutoSaveOnlyTheLayoutIsWrittenAndTheRestStays) {
  {
    TTransUstawienia a;
    a.SetDefaults(kProgramTranslator, {});
    a.LoadForProgram(true);
    a.DeuSS = false;
    a.Save();
  }
  TTransUstawienia b;
  b.SetDefaults(kProgramTranslator, {});
  b.LoadForProgram(true);
  EXPECT_FALSE(b.DeuSS);
  // From here on the change of DeuSS must not be stored, while Left, the recent files and this
  // switch itself must be.
  b.AutozapisPreferencji = false;
  b.DeuSS = true;
  b.Left = 11;
  b.AddRecentFile("/c.rtf");
  b.Save();
  TTransUstawienia c;
  c.SetDefaults(kProgramTranslator, {});
  c.LoadForProgram(true);
  EXPECT_FALSE(c.DeuSS);  // left from the earlier save
  EXPECT_EQ(c.Left, 11);
  EXPECT_EQ(c.RecentFiles, (std::vector<std::string>{"/c.rtf"}));
  // The switch has to be stored even though it turns saving off; otherwise the next run would come
  // up with automatic saving on again.
  EXPECT_FALSE(c.AutozapisPreferencji);
}

TEST_F(SettingsTest, ReadingChecksRangesModesHistoryAndWindows) {
  {
    TTransUstawienia a;
    a.SetDefaults(kProgramTranslator, {});
    a.LoadForProgram(true);
  }
  // A row writes stored under name, loads, and compares field. The two names differ in the last
  // row alone, where a history count of 50 shows up as an SlHistoriaMax of 20.
  struct Case {
    const char* name;
    std::int32_t stored;
    const char* field;
    std::string expected;
  } cases[] = {
      {"TrybPracy", 13, "TrybPracy", "0"},    {"TrybPracy", 300, "TrybPracy", "0"},
      {"TrybPracy", 5, "TrybPracy", "5"},     {"EnZaimekYouEnPl", 8, "EnZaimekYouEnPl", "0"},
      {"DeuZaimekSie", 5, "DeuZaimekSie", "4"}, {"FrZaimekVousFrDe", 2, "FrZaimekVousFrDe", "1"},
      {"EsTekstWyjsciowy", -2, "EsTekstWyjsciowy", "0"}, {"FormatTekstuIn", 8, "FormatTekstuIn", "0"},
      {"RusGramTrybRozkazujacy", 7, "RusGramTrybRozkazujacy", "0"}, {"JezykInterfejsu", 6, "JezykInterfejsu", "0"},
      {"JezykInterfejsu", 1, "JezykInterfejsu", "1"}, {"SlHistoriaCount", 50, "SlHistoriaMax", "20"},
  };
  // An out-of-range number does not always become 0: DeuZaimekSie turns 5 into 4 and
  // FrZaimekVousFrDe turns 2 into 1. For TrybPracy, 13 is the first bad number, as there are 13
  // modes counted from 0. The value 5 shows that a good number is kept.
  for (const auto& c : cases) {
    {
      Registry reg;
      ASSERT_TRUE(reg.OpenKey(ProgramKey(), false));
      reg.WriteInteger(c.name, c.stored);
      // Fifty entries really exist, so a history of 20 comes from the limit and not from missing
      // values.
      for (int i = 0; i < 50; ++i) reg.WriteString("SlHistoria" + std::to_string(i), "h" + std::to_string(i));
    }
    TTransUstawienia s;
    s.SetDefaults(kProgramTranslator, {});
    s.LoadForProgram(true);
    // The result of FindSettingsField is used directly, so a new row must name a field that is in
    // the table.
    EXPECT_EQ(Show(s, *FindSettingsField(c.field)), c.expected) << c.name << "=" << c.stored;
    if (std::string(c.name) == "SlHistoriaCount") {
      EXPECT_EQ(s.History.size(), 20u);
    }
  }
  // A window whose "Top" is missing keeps all four of its fields.
  {
    Registry reg;
    ASSERT_TRUE(reg.OpenKey(ProgramKey(), false));
    reg.WriteInteger("SlLeft", 5);
    reg.WriteInteger("SlWidth", 7);
    // SlTop decides for its window: without it the stored 5 and 7 are passed over and both fields
    // stay 0. The other window's Top is not deleted, so its Left of 9 is read.
    reg.DeleteValue("SlTop");
    reg.WriteInteger("Left", 9);
  }
  TTransUstawienia s;
  s.SetDefaults(kProgramTranslator, {});
  s.LoadForProgram(true);
  EXPECT_EQ(s.SlLeft, 0);
  EXPECT_EQ(s.SlWidth, 0);
  EXPECT_EQ(s.Left, 9);
}

// If reading stopped at the first mistyped value, the fields after it would keep their defaults,
// and the next Save would write those defaults over the user's good values. Hence the load, the
// save and the second load.
TEST_F(SettingsTest, AMistypedValueStopsNothingAndASaveKeepsTheGoodValues) {
  {
    TTransUstawienia a;
    a.SetDefaults(kProgramTranslator, {});
    a.LoadForProgram(true);
    a.PlZmieniajSzykPlIt = false;
    a.UsuwajPrzetlumaczone = false;  // the last value of the writer
    a.Save();
  }
  {
    Registry reg;
    ASSERT_TRUE(reg.OpenKey(ProgramKey(), false));
    reg.WriteString("TrybPracy", "two");  // an early value of the wrong type
    reg.WriteString("PodmiotMeski", "yes");
  }
  TTransUstawienia b;
  b.SetDefaults(kProgramTranslator, {});
  b.LoadForProgram(true);
  EXPECT_FALSE(b.PlZmieniajSzykPlIt);
  EXPECT_FALSE(b.UsuwajPrzetlumaczone);
  // This save is the critical step: it writes back whatever the load above managed to read.
  b.Save();
  TTransUstawienia c;
  c.SetDefaults(kProgramTranslator, {});
  c.LoadForProgram(true);
  EXPECT_FALSE(c.PlZmieniajSzykPlIt);
  EXPECT_FALSE(c.UsuwajPrzetlumaczone);
}

TEST_F(SettingsTest, EveryPairIsLoadedOnceTheCurrentFirst) {
  {
    Registry reg;
    // Opened with true, unlike in the other tests, because no settings object has written the
    // program's key yet.
    ASSERT_TRUE(reg.OpenKey(ProgramKey(), true));
    reg.WriteBool("TransWszystkieSlowniki", true);
  }
  TTransUstawienia s;
  s.SetDefaults(kProgramTranslator, std::vector<std::string>{"/transplen"});
  // The switch selects pair 2, which is loaded as {0, 1}. With all dictionaries wanted, {1, 0}
  // follows, and neither is asked for twice.
  EXPECT_EQ(s.TranslatorPair, 2);
  s.LoadForProgram(true);
  EXPECT_EQ(dictionaries_->loads, (std::vector<std::pair<int, int>>{{0, 1}, {1, 0}}));
  // The viewer looks at its own switch.
  dictionaries_->loads.clear();
  // Clearing loads alone would not do: IsSetLoaded would still answer true for both pairs, and the
  // viewer would have no reason to load its own.
  dictionaries_->loaded.clear();
  TTransUstawienia v;
  // TransWszystkieSlowniki is still on in the registry, but it does not count for a viewer, so a
  // single pair is loaded.
  v.SetDefaults(kProgramTranslator, std::vector<std::string>{"/lexivenpl"});
  v.LoadForProgram(true);
  EXPECT_EQ(dictionaries_->loads, (std::vector<std::pair<int, int>>{{1, 0}}));
}

TEST_F(SettingsTest, LoadingFailuresShowTheirMessages) {
  TTransUstawienia s;
  s.SetDefaults(kProgramTranslator, {});
  for (int failure : {1, 2}) {
    dictionaries_->failWith = failure;
    // The dialog adds to its list, so without this the second round would find four questions
    // instead of two.
    dialog_->questions.clear();
    s.LoadDictionaries(1, 0, false, true);
    ASSERT_EQ(dialog_->questions.size(), 2u) << failure;
    EXPECT_EQ(dialog_->questions[0].kind, kQuestionNotice);
    EXPECT_EQ(dialog_->questions[0].text, s.TextsW.Text(148));
    EXPECT_EQ(dialog_->questions[1].kind, kQuestionOk);
    // Running out of memory has a message of its own, 128; the other exception gives 129. Both
    // come after the waiting notice 148.
    EXPECT_EQ(dialog_->questions[1].text, s.TextsW.Text(failure == 1 ? 128 : 129));
    // The notice must be closed although the load ended in an exception; otherwise it would stay
    // on the screen.
    EXPECT_FALSE(dialog_->noticeOpen);
  }
}

TEST_F(SettingsTest, TheBroadcastIsIgnoredByItsSenderAndAskedByTheOthers) {
  TTransUstawienia s;
  s.SetDefaults(kProgramTranslator, {});
  int reloaded = 0;
  s.OnUserDictionariesReloaded = [&](TTransUstawienia&) { ++reloaded; };
  s.BroadcastDictionariesChanged();
  ASSERT_EQ(broadcast_->posted.size(), 1u);
  EXPECT_EQ(broadcast_->posted[0].name, "TransZmianaSU");
  // Two numbers share one integer: 23 in the upper half and 1 in the lower, 23 * 65536 + 1 =
  // 1507329. The handler below is given them separately, as its first two arguments.
  EXPECT_EQ(broadcast_->posted[0].first, (23 << 16) | 1);
  EXPECT_EQ(broadcast_->posted[0].second, -1);
  EXPECT_TRUE(s.OwnBroadcastPending);
  // The broadcast also saves the user files, since the programs that receive it reload them from
  // there.
  EXPECT_EQ(dictionaries_->saves, 1);
  // The sender knows its own message by the process id. It clears the pending mark and asks
  // nothing.
  s.OnDictionariesChangedMessage(23, 1, -1, ::getpid());
  EXPECT_FALSE(s.OwnBroadcastPending);
  EXPECT_TRUE(dialog_->questions.empty());
  // Comes from another process, but with 22 instead of the 23 that was sent, so it is ignored.
  s.OnDictionariesChangedMessage(22, 1, -1, 1);
  EXPECT_TRUE(dialog_->questions.empty());
  dialog_->answers = {kModalYes};
  // With one loaded pair, a Yes must lead to exactly one reload.
  dictionaries_->loaded = {{1, 0}};
  s.OnDictionariesChangedMessage(23, 5, -1, 1);
  ASSERT_EQ(dialog_->questions.size(), 1u);
  EXPECT_EQ(dialog_->questions[0].text, s.TextsW.Text(147));
  EXPECT_EQ(dialog_->questions[0].kind, kQuestionYesNo);
  EXPECT_EQ(dictionaries_->reloads.size(), 1u);
  // The counter is never reset, so 2 covers the calls made since the callback was set, not just
  // those after the Yes.
  EXPECT_EQ(reloaded, 2);
  TTransUstawienia web;
  web.SetDefaults(kProgramWebTranslator, {});
  web.OnDictionariesChangedMessage(23, 1, -1, 1);
  // Still the one question from before: a web translator does not ask.
  EXPECT_EQ(dialog_->questions.size(), 1u);
}

TEST_F(SettingsTest, StartUpSwitchesModesAndTitle) {
  auto shell = std::make_shared<FakeApplicationShell>();
  // Must come before SetDefaults, which already sets the title on the shell.
  InstallApplicationShell(shell);
  TTransUstawienia s;
  // An argument that is no known switch is passed over, and the pair stays at 1.
  s.SetDefaults(kProgramTranslator, std::vector<std::string>{"notaswitch"});
  EXPECT_EQ(ProgramKind(), kProgramTranslator);
  EXPECT_EQ(s.TranslatorPair, 1);
  EXPECT_EQ(s.WorkingModes.size(), 13u);
  EXPECT_EQ(s.Profiles.Count(), 122);
  EXPECT_EQ(s.PairList.Count(), 2);
  EXPECT_EQ(s.PairLanguages.Count(), 2);
  EXPECT_FALSE(s.StartedHidden);
  EXPECT_EQ(shell->title, TTransUstawienia::GetProgramTitle(1, 0, 1, true, false));
  EXPECT_FALSE(shell->title.empty());
  // The 13 modes have the numbers 0 to 12, so 13 is just past the end and leaves mode 0.
  s.SetWorkingMode(13);
  EXPECT_EQ(s.TrybPracy, 0);
  s.SetWorkingMode(4);
  EXPECT_EQ(s.TrybPracy, 4);
  // "/m" must work after a pair switch as well as alone. The lists may not be empty, since the
  // message below prints args[0].
  for (auto args : {std::vector<std::string>{"/lexivenpl", "/m"}, std::vector<std::string>{"/m"}}) {
    TTransUstawienia v;
    v.SetDefaults(kProgramDictionaryViewer, args);
    EXPECT_TRUE(v.StartedHidden) << args[0];
    EXPECT_FALSE(shell->showMainForm);
  }
  EXPECT_TRUE(TTransUstawienia::GetProgramTitle(9, 0, 1, false, false).empty());
  // The fixture knows nothing of the shell, so the test has to take it out itself.
  InstallApplicationShell(nullptr);
}

}  // namespace
}  // namespace vrk
