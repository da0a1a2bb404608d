/*
 * Tests the helpers that reach the desktop: key sequences, copying a selection, mail and article
 * addresses, fonts and keyboard layouts. The helpers find their services through global
 * installation, so the fixture installs recording fakes before each test and removes them
 * afterwards, and a test then reads what the fakes logged. One test runs with no services at all
 * and relies on that removal. The last one uses the real opener and starts actual programs, so it
 * works with files, PATH and waiting.
 */
#include "engine/foundations/system_helpers.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <thread>

#include "engine/foundations/desktop_services.h"
#include "engine/foundations/engine_text.h"

namespace vrk {
namespace {

namespace fs = std::filesystem;

// A keyboard that logs key events and types through a small layout.
class FakeKeyboard : public KeyboardService {
 public:
  std::vector<std::string> events;
  // Holds the characters that can be typed, each with its key and the modifiers it needs; 1 stands
  // for Shift.
  std::map<char, KeyForCharacter> layout;
  // Follows the events sent, so a helper that asks whether a modifier is held sees its own earlier
  // key presses. Tests may also set it directly, which logs nothing.
  std::map<int, bool> down;
  bool capsLock = false;
  std::vector<std::string> loadedLayouts;
  std::function<void()> onCopy;  // runs at Control+C

  // Plays the part of the window that receives the keys. The copy hook runs when C goes down while
  // Control is already marked as held, so a helper that sent the two in the wrong order would copy
  // nothing.
  void SendKey(int key, bool isDown) override {
    events.push_back(Name(key) + (isDown ? " down" : " up"));
    if (key == 'C' && isDown && down[vk::kControl] && onCopy) onCopy();
    down[key] = isDown;
  }
  bool IsKeyDown(int key) override { return down[key]; }
  bool IsCapsLockOn() override { return capsLock; }
  std::optional<KeyForCharacter> KeyFor(char c) override {
    auto it = layout.find(c);
    if (it == layout.end()) return std::nullopt;
    return it->second;
  }
  std::uintptr_t LoadLayout(const std::string& name) override {
    loadedLayouts.push_back(name);
    // An arbitrary handle that is not 0, to tell it from the result given when no keyboard service
    // is installed.
    return 42;
  }

  // Turns a key code into the name used in the event log. Letter keys have the code of their
  // capital letter, so the default branch can print the code as a character; F12 lies eleven codes
  // after F1.
  static std::string Name(int key) {
    switch (key) {
      case vk::kShift:
        return "Shift";
      case vk::kControl:
        return "Control";
      case vk::kAlt:
        return "Alt";
      case vk::kHome:
        return "Home";
      case vk::kDelete:
        return "Delete";
      case vk::kF1:
        return "F1";
      case vk::kF1 + 11:
        return "F12";
      default:
        return std::string(1, static_cast<char>(key));
    }
  }
};

class FakeClipboard : public ClipboardService {
 public:
  // An empty optional means that the clipboard holds no text, which is a different state from
  // holding an empty string.
  std::optional<std::u16string> text;
  std::optional<std::u16string> GetText() override { return text; }
  void Clear() override { text.reset(); }
  // Packs the whole optional and not just the string, so a clipboard without text can be restored
  // as such. Restore must name exactly this type, since any_cast throws on another.
  std::any Save() override { return text; }
  void Restore(const std::any& saved) override { text = std::any_cast<std::optional<std::u16string>>(saved); }
};

class FakePump : public MessagePump {
 public:
  // Records the requested times without really waiting, which keeps the tests fast and lets them
  // check the pauses.
  std::vector<int> waits;
  void ProcessMessagesFor(int ms) override { waits.push_back(ms); }
};

class FakeOpener : public DesktopOpener {
 public:
  std::vector<std::string> calls;
  bool OpenDocument(const std::string& target) override {
    calls.push_back("open " + target);
    return true;
  }
  // Puts each argument in its own brackets so that the log shows where one ends and the next
  // begins: "[a b] [c]" is two arguments, not three.
  bool RunProgram(const std::string& program, const std::vector<std::string>& args) override {
    std::string call = "run " + program;
    for (const auto& a : args) call += " [" + a + "]";
    calls.push_back(call);
    return true;
  }
};

class FakeFonts : public FontCatalogue {
 public:
  // The 999 is there as a number without a charset name. Any other family has no charsets.
  std::vector<int> CharsetsOfFamily(const std::string& family) override {
    if (family == "DejaVu Sans") return {0, 204, 238, 999};
    return {};
  }
};

// Installs the fakes for one test and removes them afterwards.
class SystemHelpersTest : public ::testing::Test {
 protected:
  void SetUp() override {
    InstallKeyboardService(keyboard_);
    InstallClipboardService(clipboard_);
    InstallMessagePump(pump_);
    InstallDesktopOpener(opener_);
    InstallFontCatalogue(fonts_);
  }
  // Installing a null pointer removes a service. Without this, the next test would find the fakes
  // of the last one still in place, and the test without services would not be what it says.
  void TearDown() override {
    InstallKeyboardService(nullptr);
    InstallClipboardService(nullptr);
    InstallMessagePump(nullptr);
    InstallDesktopOpener(nullptr);
    InstallFontCatalogue(nullptr);
  }

  // The fixture and the installed service share the same object, so what a helper does through the
  // service can be read here.
  std::shared_ptr<FakeKeyboard> keyboard_ = std::make_shared<FakeKeyboard>();
  std::shared_ptr<FakeClipboard> clipboard_ = std::make_shared<FakeClipboard>();
  std::shared_ptr<FakePump> pump_ = std::make_shared<FakePump>();
  std::shared_ptr<FakeOpener> opener_ = std::make_shared<FakeOpener>();
  std::shared_ptr<FakeFonts> fonts_ = std::make_shared<FakeFonts>();
};

using Events = std::vector<std::string>;

// Plain characters are looked up in the layout, while high bytes stand for special keys: \xFC and
// \xFD press and release Control, \xFA and \xFB Shift, \xFE and \xFF Alt. The function keys run on
// from \xE4 for F1, so F12 is \xEF. Some literals are split because C would otherwise be read as
// another hex digit.
TEST_F(SystemHelpersTest, SendKeySequenceTypesTheCodes) {
  keyboard_->layout['\xA3'] = {'L', 1};  // Ł needs Shift
  keyboard_->layout['z'] = {'Z', 0};
  struct Case {
    std::string codes;
    Events expected;
  } cases[] = {
      {"\xFC" "C" "\xFD", {"Control down", "C down", "C up", "Control up"}},
      {"\xA3", {"Shift down", "L down", "L up", "Shift up"}},
      {"\xFC\xA3\xFD", {"Control down", "L down", "L up", "Control up"}},  // a modifier is down: no extra Shift
      {"\xFA\xA3\xFB", {"Shift down", "L down", "L up", "Shift up"}},
      {"z\r", {"Z down", "Z up", "\r down", "\r up"}},
      {"\xF0\xF9\xE4\xEF", {"Home down", "Home up", "Delete down", "Delete up", "F1 down", "F1 up", "F12 down", "F12 up"}},
      {"\xFE\xFF", {"Alt down", "Alt up"}},
      {"\xB9", {}},  // a character the layout cannot type is skipped
  };
  for (const auto& c : cases) {
    // Only the log is cleared. The held keys carry over to the next case, which works because each
    // sequence releases the modifiers it presses.
    keyboard_->events.clear();
    SendKeySequence(c.codes);
    EXPECT_EQ(keyboard_->events, c.expected) << EngineToUtf8(c.codes);
  }
}

// The result adds 1 for Shift, 2 for Alt and 4 for Control. Caps Lock reverses Shift, so either of
// them alone gives 1 and both together give 0.
TEST_F(SystemHelpersTest, KeyboardModifiersAndHotKeyConversions) {
  struct Case {
    bool control, alt, shift, caps;
    int expected;
  } cases[] = {
      {false, false, false, false, 0}, {true, false, false, false, 4}, {false, true, false, false, 2},
      {false, false, true, false, 1},  {false, false, false, true, 1},  {false, false, true, true, 0},
      {true, true, true, false, 7},
  };
  for (const auto& c : cases) {
    keyboard_->down[vk::kControl] = c.control;
    keyboard_->down[vk::kAlt] = c.alt;
    keyboard_->down[vk::kShift] = c.shift;
    keyboard_->capsLock = c.caps;
    EXPECT_EQ(GetKeyboardModifiers(), c.expected) << c.control << c.alt << c.shift << c.caps;
  }
  // Hot-key modifiers 1 Alt, 2 Control, 4 Shift; shift state 1 Shift, 2 Alt, 4 Control.
  EXPECT_EQ(HotKeyModifiersToShiftState(1), 2);
  EXPECT_EQ(HotKeyModifiersToShiftState(2), 4);
  EXPECT_EQ(HotKeyModifiersToShiftState(4), 1);
  EXPECT_EQ(ShiftStateToHotKeyModifiers(1), 4);
  EXPECT_EQ(ShiftStateToHotKeyModifiers(2), 1);
  EXPECT_EQ(ShiftStateToHotKeyModifiers(4), 2);
  // The two conversions must undo each other for all eight combinations. For m = 3, Alt and
  // Control, the shift state is 2 + 4 = 6, and that converts back to 1 + 2 = 3.
  for (int m = 0; m < 8; ++m) EXPECT_EQ(ShiftStateToHotKeyModifiers(HotKeyModifiersToShiftState(m)), m) << m;

  ReleaseAltKey();
  EXPECT_EQ(keyboard_->events.back(), "Alt up");
}

class FakeSelection : public SelectionService {
 public:
  std::optional<std::u16string> text;
  std::optional<std::u16string> SelectedText() override { return text; }
};

TEST_F(SystemHelpersTest, TheSelectionServiceLeavesKeysAndClipboardAlone) {
  auto selection = std::make_shared<FakeSelection>();
  InstallSelectionService(selection);
  clipboard_->text = u"the user's own text";
  // Would overwrite the clipboard if Control+C were sent, so a wrong turn to the keyboard would
  // show both in the log and in the text.
  keyboard_->onCopy = [&] { clipboard_->text = u"copied"; };
  selection->text = u"zaznaczony tekst";
  EXPECT_EQ(CopySelectionFromActiveWindow(), u"zaznaczony tekst");
  // A service that reports no selection has the last word: the result is empty and no copy through
  // the keyboard is tried.
  selection->text.reset();
  EXPECT_EQ(CopySelectionFromActiveWindow(), u"");
  EXPECT_TRUE(keyboard_->events.empty());
  EXPECT_TRUE(pump_->waits.empty());
  EXPECT_EQ(clipboard_->text, std::optional<std::u16string>(u"the user's own text"));
  // TearDown does not remove this service, so it has to be done here. Left installed, it would
  // answer in the next copying test and no keys would be sent.
  InstallSelectionService(nullptr);
}

// Without a selection service the text is fetched with Control+C. The user's clipboard is saved
// first and put back once the copied text has been read, so the copy leaves no trace there.
TEST_F(SystemHelpersTest, CopyingTheSelectionGivesTheClipboardBack) {
  clipboard_->text = u"the user's own text";
  keyboard_->onCopy = [&] { clipboard_->text = u"zaznaczony tekst"; };
  EXPECT_EQ(CopySelectionFromActiveWindow(), u"zaznaczony tekst");
  // Control is released once before the chord starts, so the presses that follow begin from a
  // known state.
  EXPECT_EQ(keyboard_->events, (Events{"Control up", "Control down", "C down", "C up", "Control up"}));
  EXPECT_EQ(pump_->waits, (std::vector<int>{50, 50}));
  EXPECT_EQ(clipboard_->text, std::optional<std::u16string>(u"the user's own text"));

  // Nothing selected: empty text, and an empty clipboard stays empty.
  clipboard_->text.reset();
  // With no hook nothing reaches the clipboard, as when the active window has no selection.
  keyboard_->onCopy = nullptr;
  EXPECT_EQ(CopySelectionFromActiveWindow(), u"");
  EXPECT_FALSE(clipboard_->text.has_value());
}

// The body is turned into UTF-8 and each byte outside the plain characters into a percent code, so
// ż becomes %c5%bc. Encoding '&' and '=' matters most: left as they are, "&cc=" would end the body
// and begin a further mail field.
TEST_F(SystemHelpersTest, MailBodiesAreEncodedWhole) {
  struct Case {
    std::u16string body;
    std::string expected;
  } cases[] = {
      {u"line one\r\nline two", "mailto:?subject=&body=line%20one%0d%0aline%20two"},
      {u"x&cc=someone@example.com", "mailto:?subject=&body=x%26cc%3dsomeone%40example.com"},
      {u"żółw?#", "mailto:?subject=&body=%c5%bc%c3%b3%c5%82w%3f%23"},
      {u"", "mailto:?subject=&body="},
  };
  for (const auto& c : cases) EXPECT_EQ(ComposeMailAddress(c.body), c.expected) << c.expected;
  EXPECT_TRUE(ComposeMail(u"a\r\nb"));
  EXPECT_EQ(opener_->calls, Events{"open mailto:?subject=&body=a%0d%0ab"});
}

// A call without parameters opens the target as a document, so blanks in its name are left alone.
// With parameters it starts a program, and the text is cut at blanks outside quotes. Quotes are
// removed and trailing blanks add no empty argument.
TEST_F(SystemHelpersTest, ShellOpenOpensDocumentsAndStartsProgramsWithParameters) {
  EXPECT_TRUE(ShellOpen("/home/u/Dokument z tłumaczeniem.rtf"));
  EXPECT_TRUE(ShellOpen("/opt/vrk/updater", "/lang:pl /s"));
  EXPECT_TRUE(ShellOpen("/opt/vrk/tool", "\"a b\" c  "));
  EXPECT_EQ(opener_->calls, (Events{"open /home/u/Dokument z tłumaczeniem.rtf", "run /opt/vrk/updater [/lang:pl] [/s]",
                                    "run /opt/vrk/tool [a b] [c]"}));
}

// The host follows the language of the edition and not that of the word, as the third case shows
// with 1 and 0. Even '/' in the word is encoded, so that "AC/DC" stays a single part of the path.
TEST_F(SystemHelpersTest, EncyclopediaAddressesAreEncodedAndOnlyHttp) {
  struct Case {
    std::string word;
    int textLanguage, editionLanguage;
    std::string expected;
  } cases[] = {
      {std::string("Kraków"_w), 0, 0, "https://pl.wikipedia.org/wiki/Krak%C3%B3w"},
      {"AC/DC?x=1#top&y", 1, 1, "https://en.wikipedia.org/wiki/AC%2FDC%3Fx%3D1%23top%26y"},
      {"New York", 1, 0, "https://pl.wikipedia.org/wiki/New%20York"},
  };
  for (const auto& c : cases)
    EXPECT_EQ(EncyclopediaArticleAddress(c.word, c.textLanguage, c.editionLanguage), c.expected) << c.word;

  EXPECT_TRUE(OpenEncyclopediaArticle("Warszawa", 0, 0));
  EXPECT_EQ(opener_->calls, Events{"open https://pl.wikipedia.org/wiki/Warszawa"});

  // The scheme is checked in the pattern, without regard to case. A pattern whose scheme is itself
  // a placeholder is refused like the others, and a refusal shows as an empty address.
  for (const char* pattern : {"javascript:alert('%s%s')", "file:///%s/%s", "%s://x/%s", "HTTP://%s.example.org/?q=%s"}) {
    SetEncyclopediaAddressPattern(pattern);
    const bool http = std::string(pattern).rfind("HTTP", 0) == 0;
    EXPECT_EQ(!EncyclopediaArticleAddress("x", 1, 1).empty(), http) << pattern;
  }
  // Emptied because the log still holds the article opened above, which would hide whether the
  // refused address was opened.
  opener_->calls.clear();
  SetEncyclopediaAddressPattern("file:///%s/%s");
  EXPECT_FALSE(OpenEncyclopediaArticle("x", 1, 1));
  EXPECT_TRUE(opener_->calls.empty());
  // The pattern is global and outlives this test, so the default has to be put back for the tests
  // that follow.
  SetEncyclopediaAddressPattern(kDefaultEncyclopediaPattern);
}

// Charset numbers become names, such as 204 for RUSSIAN_CHARSET, and a number without a name is
// still listed with its value. A family that is not known supports no charset.
TEST_F(SystemHelpersTest, FontCharsetsAndKeyboardLayouts) {
  std::vector<std::string> list;
  ListFontCharsets("DejaVu Sans", list);
  EXPECT_EQ(list, (Events{"ANSI_CHARSET", "RUSSIAN_CHARSET", "EASTEUROPE_CHARSET", "Unknown charset 999"}));
  EXPECT_TRUE(FontSupportsCharset("DejaVu Sans", "RUSSIAN_CHARSET"));
  EXPECT_FALSE(FontSupportsCharset("DejaVu Sans", "GREEK_CHARSET"));
  EXPECT_FALSE(FontSupportsCharset("No Such Font", "ANSI_CHARSET"));
  EXPECT_EQ(CharSetNames.size(), 19u);
  EXPECT_EQ(CharSetNames.front().Name, "ANSI_CHARSET");
  EXPECT_EQ(CharSetNames.back().Charset, 186);

  EXPECT_EQ(LoadKeyboardLayoutForLanguage(2), 42u);
  // Languages 4, 5 and 6 have layouts of their own; 0, 1, 3 and 12 all end at "00000415", so a
  // language without an entry still gets a layout.
  for (int language : {4, 5, 6, 0, 1, 3, 12}) LoadKeyboardLayoutForLanguage(language);
  EXPECT_EQ(keyboard_->loadedLayouts, (Events{"0000040c", "00000410", "0000040a", "00000419", "00000415", "00000415",
                                              "00000415", "00000415"}));
  EXPECT_TRUE(IsWindows2000OrLater());
  EXPECT_TRUE(IsPointAt({3, 4}, 3, 4));
  EXPECT_FALSE(IsPointAt({3, 4}, 4, 3));
}

// Uses TEST and not TEST_F, so no fakes are installed. Each helper must cope with the missing
// service and return an empty or zero result.
TEST(SystemHelpersWithoutServices, DoNothingAndGiveEmptyResults) {
  EXPECT_EQ(CopySelectionFromActiveWindow(), u"");
  EXPECT_EQ(GetKeyboardModifiers(), 0);
  EXPECT_EQ(LoadKeyboardLayoutForLanguage(0), 0u);
  SendKeySequence("abc");
  std::vector<std::string> list;
  ListFontCharsets("Any", list);
  EXPECT_TRUE(list.empty());
}

// Waits up to a few seconds for a file that a detached program writes.
std::string WaitForFile(const fs::path& file) {
  // At most 500 rounds of 10 ms, about five seconds. If the file never comes, the stream does not
  // open and the empty string returned makes the comparison fail.
  for (int i = 0; i < 500 && !fs::exists(file); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(10));
  // The name may appear before its writer has finished, so a short pause is added.
  std::this_thread::sleep_for(std::chrono::milliseconds(20));
  std::ifstream in(file);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

TEST(DefaultOpener, PassesTheTargetAsOneArgumentWithoutAShell) {
  // A stand-in xdg-open early in PATH writes the arguments it was given.
  const fs::path dir = fs::path(VRK_TEST_TMP) / "opener";
  fs::remove_all(dir);
  fs::create_directories(dir);
  const fs::path out = dir / "args.txt";
  {
    std::ofstream script(dir / "xdg-open");
    // Writes the number of arguments and then one argument per line. The output goes to a .part
    // file that is renamed at the end, so the name being waited for appears only with its full
    // contents.
    script << "#!/bin/sh\nprintf '%s\\n' \"$#\" \"$@\" > '" << out.string() << ".part'\nmv '" << out.string()
           << ".part' '" << out.string() << "'\n";
  }
  // Without the right to execute, the script could not be started through PATH.
  fs::permissions(dir / "xdg-open", fs::perms::owner_all);
  // getenv returns null for a variable that is not set, and a string must not be built from null.
  const std::string savedPath = std::getenv("PATH") ? std::getenv("PATH") : "";
  ::setenv("PATH", (dir.string() + ":" + savedPath).c_str(), 1);

  XdgOpener opener;
  // A shell would split this at the blank, '&' and ';' and run the parts in $( ) and backquotes.
  // Arriving unchanged as one argument shows that no shell took part.
  const std::string address = "https://example.org/a b?c=1&d=$(touch x);`id`";
  EXPECT_TRUE(opener.OpenDocument(address));
  EXPECT_EQ(WaitForFile(out), "1\n" + address + "\n");
  // Otherwise the next wait would end at once with the first call's output.
  fs::remove(out);
  // A leading dash would be read as an option, so the opener puts "./" in front, which names the
  // same file.
  EXPECT_TRUE(opener.OpenDocument("-n file"));
  EXPECT_EQ(WaitForFile(out), "1\n./-n file\n");
  ::setenv("PATH", savedPath.c_str(), 1);

  // A program that cannot be started must be reported as false, although programs run detached.
  EXPECT_FALSE(opener.RunProgram("/no/such/program", {}));
  EXPECT_FALSE(opener.OpenDocument(""));
  // The semicolon belongs to the file name. Passed through a shell, it would end the command and
  // this file would never appear.
  const fs::path made = dir / "made; echo broken";
  EXPECT_TRUE(opener.RunProgram("/usr/bin/touch", {made.string()}));
  WaitForFile(made);
  EXPECT_TRUE(fs::exists(made));
  fs::remove_all(dir);
}

}  // namespace
}  // namespace vrk
