// Scripted stand-ins for the application services, for tests and headless
// tools: each records what it was asked and answers from a script.
#pragma once

#include <deque>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "application_services.h"

namespace vrk {

// A question box that records every question and answers from a queue
// (then with `defaultAnswer`).
class ScriptedQuestionDialog final : public QuestionDialog {
 public:
  struct Question {
    DialogOwner owner;
    std::u16string text;
    bool progressBar;
    bool dontShowAgain;
    int alignment;
    int kind;
  };

  int Ask(DialogOwner owner, std::u16string_view text, bool progressBar, bool dontShowAgain, int alignment,
          int kind) override;
  void Close() override;

  std::deque<int> answers;
  int defaultAnswer = kModalNo;
  std::vector<Question> questions;
  bool noticeOpen = false;
  int closeCount = 0;
};

// An edit control that keeps what was inserted as runs, each with the
// selection attributes and offset in force when it was inserted.
class FakeEditControl final : public EditControl {
 public:
  enum class RunKind { Bytes, Wide, Character };
  struct Run {
    RunKind kind;
    std::string bytes;     // Bytes and Character runs
    std::u16string wide;   // Wide runs
    TFont attributes;
    int offset;
    bool readOnlyAtInsert;
  };

  explicit FakeEditControl(ControlKind kind = ControlKind::UnicodeRichEdit, int tag = 0) : kind_(kind), tag_(tag) {}

  ControlKind Kind() const override { return kind_; }
  int Tag() const override { return tag_; }
  bool ReadOnly() const override { return readOnly_; }
  void SetReadOnly(bool readOnly) override { readOnly_ = readOnly; }
  void ReplaceSelection(std::string_view text) override;
  void ReplaceSelectionW(std::u16string_view text) override;
  void SendCharacter(unsigned char code) override;
  void AddLine(std::string_view line) override;
  TFont Font() const override { return font_; }
  void SetFont(const TFont& font) override { font_ = font; }
  TFont DefaultAttributes() const override { return defaultAttributes_; }
  void SetDefaultAttributes(const TFont& attributes) override { defaultAttributes_ = attributes; }
  TFont SelectionAttributes() const override { return selection_; }
  void SetSelectionAttributes(const TFont& attributes) override { selection_ = attributes; }
  void SetSelectionOffset(int twips) override { offset_ = twips; }
  std::uint32_t BackgroundColor() const override { return background; }
  ScreenRect ClientRectOnScreen() const override { return clientRect; }

  // Every run as wide text, bytes read in the language's code page.
  std::u16string WideText(int language) const;

  std::vector<Run> runs;
  std::vector<std::string> addedLines;
  std::uint32_t background = kColorWhite;
  ScreenRect clientRect;

 private:
  ControlKind kind_;
  int tag_;
  bool readOnly_ = false;
  TFont font_;
  TFont defaultAttributes_;
  TFont selection_;
  int offset_ = 0;
};

// The editor helpers over any EditControl, as the translator builds them:
// Russian text formats through the notation converter, Unicode controls fed
// wide text. Every call is logged.
class FakeEditorServices final : public EditorServices {
 public:
  std::string ConvertTextFormat(std::string_view text, int language, int from, int to) override;
  void InsertEditText(std::string_view text, EditControl& edit, int language, int textFormat,
                      int controlFormat) override;
  void InsertEditTextW(std::u16string_view text, EditControl& edit, int language) override;
  void SetSelectionBaseline(EditControl& edit, int kind) override;

  std::vector<std::string> calls;  // "InsertEditText <language> <format> <format>", ...
};

// An application window that records what it was told.
class FakeApplicationShell final : public ApplicationShell {
 public:
  bool RunsAsLibrary() override { return runsAsLibrary; }
  void SetTitle(std::u16string_view text) override { title = text; }
  bool LoadIcon(std::string_view resourceName) override {
    icons.emplace_back(resourceName);
    return iconsExist;
  }
  void SetShowMainForm(bool show) override { showMainForm = show; }
  void UseUnicodeHints() override { unicodeHints = true; }
  void ProcessMessages() override { ++processMessagesCount; }
  void SetBusyCursor(bool busy) override { busyCursorCalls.push_back(busy); }
  void ApplyScreenFonts(const TFont& font) override { screenFonts.push_back(font); }
  void CursorPos(int& x, int& y) override {
    x = cursorX;
    y = cursorY;
  }

  bool runsAsLibrary = false;
  bool iconsExist = true;
  std::u16string title;
  std::vector<std::string> icons;
  bool showMainForm = true;
  bool unicodeHints = false;
  int processMessagesCount = 0;
  std::vector<bool> busyCursorCalls;
  std::vector<TFont> screenFonts;
  int cursorX = 0;
  int cursorY = 0;
};

// Keyboard layouts: a current one and the log of activations.
class FakeKeyboardLayouts final : public KeyboardLayouts {
 public:
  std::uintptr_t CurrentLayout() override { return current; }
  void ActivateLayout(std::uintptr_t layout) override {
    activations.push_back(layout);
    current = layout;
  }
  std::uintptr_t current = 0x0415;
  std::vector<std::uintptr_t> activations;
};

// Hot keys: combinations held by other programs cannot be registered.
class FakeHotKeyService final : public HotKeyService {
 public:
  bool Register(int id, int key, int modifiers) override;
  void Unregister(int id) override { registered.erase(id); }
  bool Available() const override { return available; }

  bool available = true;                       // false: every Register fails
  std::set<std::pair<int, int>> heldByOthers;  // (key, modifiers)
  std::map<int, std::pair<int, int>> registered;
  int registerCalls = 0;
};

// Start entries kept in memory.
class FakeStartupEntries final : public StartupEntries {
 public:
  bool Exists(std::string_view name) override { return entries.count(std::string(name)) != 0; }
  bool Write(std::string_view name, const std::string& program, const std::vector<std::string>& arguments) override;
  bool Delete(std::string_view name) override { return entries.erase(std::string(name)) != 0; }

  std::map<std::string, std::vector<std::string>> entries;  // name -> program, arguments...
};

// A broadcast that only records the posted messages.
class FakeBroadcastService final : public BroadcastService {
 public:
  struct Message {
    std::string name;
    std::int32_t first;
    std::int32_t second;
  };
  bool Post(std::string_view messageName, std::int32_t first, std::int32_t second) override {
    posted.push_back({std::string(messageName), first, second});
    return true;
  }
  std::vector<Message> posted;
};

}  // namespace vrk
