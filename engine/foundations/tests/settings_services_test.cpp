/*
 * Exercises the parts of the settings object that talk to the desktop: recent files, letter keys,
 * hot keys, start at logon, update checks, temporary documents, fonts and unit conversions. The
 * fixture prepares one object, s_, with the translator's defaults and puts a scripted keyboard and
 * editor behind it. A test that needs another service installs a fake, calls s_, and then reads
 * what the fake recorded. Some functions take no settings object and read the shared Settings()
 * instead, so tests of those must set that one up too.
 */
#include <gtest/gtest.h>

#include <unistd.h>

#include <ctime>
#include <filesystem>
#include <fstream>

#include "engine/foundations/application_service_fakes.h"
#include "engine/foundations/desktop_services.h"
#include "engine/foundations/edition_record.h"
#include "engine/foundations/engine_text.h"
#include "engine/foundations/interface_texts.h"
#include "engine/foundations/language_table.h"
#include "engine/foundations/program_environment.h"
#include "engine/foundations/registry_access.h"
#include "engine/foundations/registry_helpers.h"
#include "engine/foundations/settings_object.h"
#include "platform/registry/sqlite_registry_store.h"

namespace vrk {
namespace {

// A keyboard whose modifier keys and Caps Lock the test sets.
class TestKeyboard final : public KeyboardService {
 public:
  void SendKey(int, bool) override {}
  bool IsKeyDown(int key) override { return down.count(key) != 0; }
  bool IsCapsLockOn() override { return capsLock; }
  std::optional<KeyForCharacter> KeyFor(char) override { return std::nullopt; }
  // Gives the same handle whatever layout is asked for.
  std::uintptr_t LoadLayout(const std::string&) override { return 0x419; }
  std::set<int> down;
  bool capsLock = false;
};

class SettingsServicesTest : public ::testing::Test {
 protected:
  // The services are in place before SetDefaults runs, so nothing it does can reach a real
  // keyboard or editor.
  void SetUp() override {
    SetAppConst(ThisEditionConst());
    keyboard_ = std::make_shared<TestKeyboard>();
    InstallKeyboardService(keyboard_);
    editor_ = std::make_shared<FakeEditorServices>();
    InstallEditorServices(editor_);
    s_.SetDefaults(kProgramTranslator, {});
  }
  // Also removes the hot key and start-up services that single tests install. The desktop opener
  // is not among them; the test that uses it must remove it.
  void TearDown() override {
    InstallKeyboardService(nullptr);
    InstallEditorServices(nullptr);
    InstallHotKeyService(nullptr);
    InstallStartupEntries(nullptr);
    SetProgramKind(kProgramTranslator);
  }
  // Declared before s_, and members are destroyed in reverse order, so the private registry is
  // still there when the settings object goes away.
  ScopedPrivateRegistry store_{VRK_TEST_TMP};
  std::shared_ptr<TestKeyboard> keyboard_;
  std::shared_ptr<FakeEditorServices> editor_;
  TTransUstawienia s_;
};

TEST_F(SettingsServicesTest, RecentFilesKeepFourNewestFirst) {
  // The list holds four names, so adding "e" pushes out "a", the oldest.
  for (const char* f : {"a", "b", "c", "d", "e"}) s_.AddRecentFile(f);
  EXPECT_EQ(s_.RecentFiles, (std::vector<std::string>{"e", "d", "c", "b"}));
  // Names are compared without regard to case. "C" replaces "c": the old entry goes, and the new
  // spelling stands at the front without making the list longer.
  s_.AddRecentFile("C");
  EXPECT_EQ(s_.RecentFiles, (std::vector<std::string>{"C", "e", "d", "b"}));
  s_.RemoveRecentFile("E");
  EXPECT_EQ(s_.RecentFiles, (std::vector<std::string>{"C", "d", "b"}));
}

TEST_F(SettingsServicesTest, NewDocumentNamesSkipExistingFiles) {
  const auto folder = std::filesystem::path(VRK_TEST_TMP) / "newdocs";
  std::filesystem::create_directories(folder);
  // The current folder belongs to the whole process, so it is kept and restored at the end. The
  // checks in between are EXPECTs, which let the test run on to that line even when they fail.
  const auto previous = std::filesystem::current_path();
  std::filesystem::current_path(folder);
  std::ofstream("Dokument1.rtf") << "x";
  EXPECT_EQ(s_.NextNewDocumentName(), "Dokument2.rtf");
  // Dokument2.rtf was never created, yet its number is not given out again: the object counts on
  // from the last name, so two unsaved documents cannot share one.
  EXPECT_EQ(s_.NextNewDocumentName(), "Dokument3.rtf");
  std::filesystem::remove("Dokument1.rtf");
  std::filesystem::current_path(previous);
}

TEST_F(SettingsServicesTest, SpecialLetterKeysTypeTheMappedLetters) {
  struct Case {
    bool shift, caps;
    // Shift and Caps Lock cancel each other out: one of them alone gives the capital, both or
    // neither the small letter.
    const char* letter;
  } cases[] = {{false, false, "ą"}, {true, false, "Ą"}, {false, true, "Ą"}, {true, true, "ą"}};
  for (const auto& c : cases) {
    // Control and Alt together select the special letters. The set is replaced in each round, so a
    // Shift from an earlier row does not remain.
    keyboard_->down = {vk::kControl, vk::kAlt};
    if (c.shift) keyboard_->down.insert(vk::kShift);
    keyboard_->capsLock = c.caps;
    FakeEditControl edit(ControlKind::UnicodeEdit, kLangPolish);
    int key = 'A';
    s_.HandleEditKeyDownDefault(&edit, key, 0);
    EXPECT_EQ(Utf16ToUtf8(edit.WideText(0)), c.letter) << c.shift << c.caps;
    EXPECT_TRUE(s_.MappedKeyPending);
    // After the key comes the character it would normally type. The key handler sets
    // MappedKeyPending, and this call sees it, turns the character into 0 and clears the mark;
    // without that a plain "a" would follow the "ą".
    char press = 'a';
    s_.ConsumeMappedKeyPress(&edit, press);
    EXPECT_EQ(press, 0);
    EXPECT_FALSE(s_.MappedKeyPending);
  }
  // Another key, a language without a map, a read-only Unicode edit: nothing.
  keyboard_->down = {vk::kControl, vk::kAlt};
  keyboard_->capsLock = false;
  FakeEditControl english(ControlKind::UnicodeEdit, kLangEnglish);
  EXPECT_FALSE(s_.MapSpecialLetterKey(english, false, 'A'));
  FakeEditControl polish(ControlKind::UnicodeEdit, kLangPolish);
  EXPECT_FALSE(s_.MapSpecialLetterKey(polish, false, 'B'));
  // Same control and a key that does have a letter, so the refusal comes from the read-only state
  // alone.
  polish.SetReadOnly(true);
  EXPECT_FALSE(s_.MapSpecialLetterKey(polish, false, 'A'));
  // A rich edit gets the letter through the language-text insertion.
  FakeEditControl rich(ControlKind::UnicodeRichEdit, kLangPolish);
  EXPECT_TRUE(s_.MapSpecialLetterKey(rich, true, 'E'));
  EXPECT_EQ(Utf16ToUtf8(rich.WideText(0)), "ę");
  // The run must carry a charset that goes with the letter, not just the letter itself.
  EXPECT_EQ(rich.runs.at(0).attributes.Charset, 238);
}

// No modifier key is held here: the Russian map works on plain keys. KeyMapTab counts from 1 and
// the lists from 0, so tab 2 uses KeyMapLists[6][1], where "F" stands first and gives the first
// letter, U+0430. With that tab "A" gives nothing; with tab 1 it is the other way round.
TEST_F(SettingsServicesTest, TheRussianVariantFollowsTheTabNumber) {
  keyboard_->down = {};
  FakeEditControl edit(ControlKind::UnicodeEdit, kLangRussian);
  s_.KeyMapEnabled[6] = true;
  s_.KeyMapLists[6][0] = {"A"};
  s_.KeyMapLists[6][1] = {"F"};
  s_.KeyMapTab[6] = 2;
  EXPECT_TRUE(s_.MapSpecialLetterKey(edit, false, 'F'));
  EXPECT_EQ(edit.WideText(6), u"\u0430");
  EXPECT_FALSE(s_.MapSpecialLetterKey(edit, false, 'A'));
  s_.KeyMapTab[6] = 1;
  EXPECT_TRUE(s_.MapSpecialLetterKey(edit, false, 'A'));
}

TEST_F(SettingsServicesTest, CodePagesAndUnicodeText) {
  // One row asks whether text in a language can be shown in the system's code page. Language 3
  // fits 1252 and 1250 but not 1251, while 6 fits 1251.
  struct Case {
    int codePage, language;
    bool suits;
  } cases[] = {{1252, 3, true}, {1250, 3, true}, {1251, 3, false}, {1251, 1, true}, {1250, 0, true},
               {1252, 0, false}, {1251, 6, true}, {1252, 2, true},  {1250, 128, true}};
  for (const auto& c : cases) {
    s_.AnsiCodePage = c.codePage;
    EXPECT_EQ(s_.SystemCodePageSuits(c.language), c.suits) << c.codePage << " " << c.language;
  }
  s_.AnsiCodePage = 1250;
  EXPECT_TRUE(s_.NeedsUnicodeText(6));
  // Turning on LiteryPodobne is enough to drop the need for Unicode text, with the code page
  // unchanged.
  s_.LiteryPodobne = true;
  EXPECT_FALSE(s_.NeedsUnicodeText(6));
  EXPECT_EQ(s_.ResolvePair(2), 2);
}

TEST_F(SettingsServicesTest, HotKeysHeldByOthersCannotBeSet) {
  auto hotKeys = std::make_shared<FakeHotKeyService>();
  InstallHotKeyService(hotKeys);
  s_.SetHotKeyEnabled(true);
  // The key is registered under the number 1 as a pair of key code and modifiers; 84 is the code
  // of 'T'.
  EXPECT_EQ(hotKeys->registered.at(1), std::make_pair(84, 2));
  hotKeys->heldByOthers.insert({'Q', 2});
  // SetHotKey takes other modifier bits than the service: 4 for Control becomes 2, and 1 for Shift
  // becomes 4. So this asks for {'Q', 2}, which is held. The refusal must leave the earlier key,
  // 84, in force.
  EXPECT_FALSE(s_.SetHotKey('Q', 4));  // Control+Q
  EXPECT_EQ(s_.HotKey, 84);
  EXPECT_TRUE(s_.SetHotKey('W', 4 | 1));
  EXPECT_EQ(s_.HotKey, 'W');
  EXPECT_EQ(s_.HotKeyModifier, 2 | 4);
  // Control and Shift, 4 | 1, arrive as 2 | 4 = 6. Adding 0 turns the character into an int, so
  // both pairs have the same type.
  EXPECT_EQ(hotKeys->registered.at(1), std::make_pair('W' + 0, 6));
  // Nothing may stay registered under a second number once the key has been changed.
  EXPECT_EQ(hotKeys->registered.count(2), 0u);
  // The key is taken, but by this program itself, which must not count as a refusal.
  EXPECT_TRUE(s_.CanUseHotKey('W', 5));  // its own key
  EXPECT_EQ(TTransUstawienia::HotKeyText('T', 4), "Ctrl+T");
  hotKeys->heldByOthers.insert({'Z', 0});
  s_.SetHotKeyEnabled(false);
  EXPECT_TRUE(hotKeys->registered.empty());
}

// The refusal text depends on whether the service can be used at all, not on the key that was
// asked for.
TEST_F(SettingsServicesTest, WithoutGlobalHotKeysTheRefusalSaysSo) {
  EXPECT_FALSE(GlobalHotKeysAvailable());  // no service installed
  EXPECT_EQ(HotKeyRefusalText(), kTextNoGlobalHotKeys);
  auto hotKeys = std::make_shared<FakeHotKeyService>();
  InstallHotKeyService(hotKeys);
  hotKeys->heldByOthers.insert({'Q', 2});
  // The service works and the key is taken, so the text is 133.
  EXPECT_FALSE(s_.CanUseHotKey('Q', 4));
  EXPECT_EQ(HotKeyRefusalText(), 133);
  hotKeys->available = false;
  // Nobody holds this key; it is refused because the service is no longer available, and the text
  // changes accordingly.
  EXPECT_FALSE(s_.CanUseHotKey('W', 4));
  EXPECT_EQ(HotKeyRefusalText(), kTextNoGlobalHotKeys);
  EXPECT_FALSE(GetInterfaceText(0, kTextNoGlobalHotKeys).empty());
  EXPECT_FALSE(GetInterfaceText(1, kTextNoGlobalHotKeys).empty());
}

TEST_F(SettingsServicesTest, StartAtLogonIsOnlyForTheViewer) {
  auto entries = std::make_shared<FakeStartupEntries>();
  InstallStartupEntries(entries);
  // A left-over entry: the translator must remove it even though it is asked to switch the start
  // on.
  entries->entries["LexIv23"] = {"old"};
  s_.SetStartWithWindows(true);  // kind 1: only deletes
  EXPECT_FALSE(s_.UruchomPrzyStarcie);
  EXPECT_TRUE(entries->entries.empty());
  TTransUstawienia viewer;
  viewer.SetDefaults(kProgramDictionaryViewer, std::vector<std::string>{"/lexivenpl"});
  // The entry names the pair, so the viewer opens with the same dictionary, and adds "/m", the
  // switch that starts it hidden.
  viewer.SetStartWithWindows(true);
  EXPECT_TRUE(viewer.UruchomPrzyStarcie);
  ASSERT_EQ(entries->entries.count("LexIv23"), 1u);
  const auto& entry = entries->entries["LexIv23"];
  ASSERT_EQ(entry.size(), 3u);
  EXPECT_EQ(entry[1], "/lexivenpl");
  EXPECT_EQ(entry[2], "/m");
  viewer.SetStartWithWindows(false);
  EXPECT_TRUE(entries->entries.empty());
}

TEST_F(SettingsServicesTest, TheUpdateCheckIsDueAfterItsDays) {
  const std::string updater = ProgramFolder() + AppConst().UpdaterExe;
  // The updater has to exist as a file, or the check counts as switched off; the end of this test
  // removes it to show that.
  std::ofstream(updater) << "#!/bin/sh\n";
  const std::string key = AppConst().ProductKey;
  RegWriteBool(RegistryRoot::CurrentUser, key, "UpdateAutoCheck", true);
  RegWriteInteger(RegistryRoot::CurrentUser, key, "UpdateAutoCheckDays", 30);
  // Stands in for the desktop: it notes the program with its first argument and reports success
  // without starting anything.
  struct Opener final : DesktopOpener {
    bool OpenDocument(const std::string&) override { return true; }
    bool RunProgram(const std::string& program, const std::vector<std::string>& arguments) override {
      runs.push_back(program + " " + (arguments.empty() ? "" : arguments[0]));
      return true;
    }
    std::vector<std::string> runs;
  };
  auto opener = std::make_shared<Opener>();
  InstallDesktopOpener(opener);
  // Works out the date when the test runs, in local time, so the rows do not age. The text takes
  // ten characters and a terminating zero.
  const auto dateDaysAgo = [](int days) {
    std::time_t t = std::time(nullptr) - days * 86400;
    std::tm local{};
    localtime_r(&t, &local);
    char text[16];
    std::strftime(text, sizeof text, "%Y-%m-%d", &local);
    return std::string(text);
  };
  // With 30 days set, 29 days ago is too early and exactly 30 is due. Text that is no date, a day
  // that February does not have and an empty value start nothing.
  struct Case {
    std::string last;
    bool runs;
  } cases[] = {{dateDaysAgo(29), false}, {dateDaysAgo(30), true}, {dateDaysAgo(45), true},
               {"yesterday", false},     {"2024-02-31", false},   {"", false}};
  for (const auto& c : cases) {
    opener->runs.clear();
    Registry reg;
    ASSERT_TRUE(reg.OpenKey("\\" + key, true));
    reg.WriteString("UpdateLastCheck", c.last);
    s_.CheckForUpdatesIfDue(true);
    EXPECT_EQ(opener->runs.size(), c.runs ? 1u : 0u) << c.last;
  }
  // Both start with values other than the expected ones, so the checks show that the call really
  // fills them in.
  bool enabled = false;
  std::int32_t days = 0;
  s_.GetUpdateCheckSettings(enabled, days);
  EXPECT_TRUE(enabled);
  EXPECT_EQ(days, 30);
  std::filesystem::remove(updater);
  s_.GetUpdateCheckSettings(enabled, days);
  // The registry still says true; the missing updater alone switches the check off, and the number
  // of days is kept.
  EXPECT_FALSE(enabled);
  EXPECT_EQ(days, 30);
  InstallDesktopOpener(nullptr);
}

TEST_F(SettingsServicesTest, OnlyOwnTemporaryDocumentsAreDeleted) {
  s_.DataFolder = std::string(VRK_TEST_TMP) + "/data/";
  std::filesystem::create_directories(s_.TempDocumentsFolder());
  const std::string own = s_.TempDocumentsFolder() + "doc1.rtf";
  const std::string elsewhere = std::string(VRK_TEST_TMP) + "/data/precious.rtf";
  std::ofstream(own) << "x";
  std::ofstream(elsewhere) << "x";
  EXPECT_FALSE(s_.DeleteTempDocumentFile(elsewhere));
  // The path begins with the temporary folder but leads out of it again to precious.rtf, so
  // comparing the beginnings of the paths would not be enough.
  EXPECT_FALSE(s_.DeleteTempDocumentFile(s_.TempDocumentsFolder() + "../precious.rtf"));
  EXPECT_TRUE(std::filesystem::exists(elsewhere));
  EXPECT_TRUE(s_.DeleteTempDocumentFile(own));
  EXPECT_FALSE(std::filesystem::exists(own));
}

TEST_F(SettingsServicesTest, FontsAndDictionaryElements) {
  TFont target;
  TFont source;
  source.Name = "Tahoma";
  source.Size = 11;
  source.Style = kFontBold;
  // Name and size are taken over and the charset follows the language, 204 here. The bold style of
  // the source is not taken over.
  ApplyFont(target, source, kLangRussian, 7);
  EXPECT_EQ(target.Name, "Tahoma");
  EXPECT_EQ(target.Size, 11);
  EXPECT_EQ(target.Charset, 204);
  EXPECT_EQ(target.Style, 0);
  s_.LiteryPodobne = true;
  // ApplyFont gets no settings object, so the shared one has to be changed. It outlives the test
  // and is therefore set back below.
  Settings().LiteryPodobne = true;
  ApplyFont(target, source, kLangRussian, 4);
  EXPECT_EQ(target.Charset, 238);
  Settings().LiteryPodobne = false;
  // The letters may come in either order when read, but are written as "BI".
  EXPECT_EQ(FontStyleFromText("IB"), kFontBold | kFontItalic);
  EXPECT_EQ(FontStyleFromText(""), 0);
  EXPECT_EQ(FontStyleText(kFontItalic | kFontBold), "BI");
  // Kind 15: x, a superscript italic "i" two points smaller, then 2.
  FakeEditControl edit(ControlKind::UnicodeRichEdit, 0);
  TFont defaults;
  // The default of 10 differs from the 12 points checked below, which shows that the element
  // brings its own size.
  defaults.Size = 10;
  edit.SetDefaultAttributes(defaults);
  WriteDictionaryElement(edit, "x^2", 15, kLangEnglish, false, false, false);
  ASSERT_EQ(edit.runs.size(), 3u);
  EXPECT_EQ(edit.WideText(1), u"xi2");
  // The offset raises the "i", and the next run goes back to 0; otherwise the 2 would stand raised
  // as well.
  EXPECT_EQ(edit.runs[1].offset, 60);
  EXPECT_EQ(edit.runs[1].attributes.Size, 10);
  EXPECT_TRUE(edit.runs[1].attributes.Style & kFontItalic);
  EXPECT_EQ(edit.runs[2].offset, 0);
  EXPECT_EQ(edit.runs[2].attributes.Size, 12);
  EXPECT_EQ(edit.runs[0].attributes.Name, "Times New Roman");
}

TEST_F(SettingsServicesTest, PairCaptions) {
  // The caption functions take just a pair number, so the shared settings object needs its
  // defaults first, not s_.
  Settings().SetDefaults(kProgramTranslator, {});
  EXPECT_EQ(Utf16ToUtf8(PairCaption(1)), "Angielski -> Polski");
  EXPECT_EQ(Utf16ToUtf8(PairShortCaption(1)), "Ang>Pol");
}

TEST_F(SettingsServicesTest, ConversionsWithoutValuesAreEmptyOrTakeTheirDefaults) {
  s_.BuildUnitConversionPairs();
  ASSERT_EQ(s_.UnitConversions.Count(), 2);
  s_.UnitConversions.GetItem(0)->Conversions.Add() = {3, 5, 4};
  s_.UnitConversions.SaveToRegistry();
  Registry reg;
  ASSERT_TRUE(reg.OpenKey("\\" + AppFunctions().GetPairConversionsRegistryKey(1), false));
  // Claims two conversions although one was stored, so the second is read without any values of
  // its own.
  reg.WriteInteger("ConversionCount", 2);
  TLangugagePairUnitConversionCollection loaded;
  // The pairs must be in the collection before loading: LoadFromRegistry fills the conversions of
  // those it finds there.
  loaded.Add(1);
  loaded.Add(2);
  loaded.LoadFromRegistry();
  auto& first = loaded.GetItem(0)->Conversions;
  ASSERT_EQ(first.Count(), 2);
  EXPECT_EQ(first.GetItem(0)->To, 5);
  EXPECT_EQ(first.GetItem(0)->Precision, 4);
  // No value was stored for this one, so the precision falls back to 2. The pair without any
  // entries ends up empty instead.
  EXPECT_EQ(first.GetItem(1)->Precision, 2);
  EXPECT_EQ(loaded.GetItem(1)->Conversions.Count(), 0);
}

}  // namespace
}  // namespace vrk
