// In-memory mail application for tests: explorers with command bars, a
// selection and a folder, mail items and other items, buttons a test clicks
// and combo boxes a test chooses in. Every interface call enters the host's
// TestHostScript (test_host_script.h).
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/hosts/mail_application_host.h"
#include "platform/hosts/test_hosts/test_host_script.h"

namespace vrk {

class TestMailExplorer;
class TestCommandBars;
class TestCommandBar;

// A mail.
class TestMailItem : public MailItem {
 public:
  TestMailItem(std::shared_ptr<TestHostScript> script, std::u16string subject, std::u16string body)
      : script_(std::move(script)), subject_(std::move(subject)), body_(std::move(body)) {}

  const std::u16string& SubjectText() const { return subject_; }
  const std::u16string& BodyText() const { return body_; }
  // How many times it was displayed.
  int Displays() const { return displays_; }

  std::u16string Subject() override;
  void SetSubject(const std::u16string& subject) override;
  std::u16string Body() override;
  void SetBody(const std::u16string& body) override;
  void Display(bool modal) override;

 private:
  std::shared_ptr<TestHostScript> script_;
  std::u16string subject_;
  std::u16string body_;
  int displays_ = 0;
};

// An item that is not a mail (a contact).
class TestOtherItem : public HostObject {};

// The application with its explorers.
class TestMailApplication : public MailApplication, public std::enable_shared_from_this<TestMailApplication> {
 public:
  static std::shared_ptr<TestMailApplication> Create(std::shared_ptr<TestHostScript> script);

  // Adds an explorer window; the first one is the active window and explorer
  // until others are set.
  std::shared_ptr<TestMailExplorer> AddExplorer();
  void SetActiveWindow(std::shared_ptr<HostObject> window) { activeWindow_ = std::move(window); }
  void SetActiveExplorer(std::shared_ptr<TestMailExplorer> explorer) { activeExplorer_ = std::move(explorer); }
  TestHostScript& Script() { return *script_; }

  int ExplorerCount() override;
  std::shared_ptr<MailExplorer> Explorer(int index) override;
  std::shared_ptr<HostObject> ActiveWindow() override;
  std::shared_ptr<MailExplorer> ActiveExplorer() override;

 private:
  explicit TestMailApplication(std::shared_ptr<TestHostScript> script) : script_(std::move(script)) {}

  std::vector<std::shared_ptr<TestMailExplorer>> explorers_;
  std::shared_ptr<HostObject> activeWindow_;
  std::shared_ptr<TestMailExplorer> activeExplorer_;
  std::shared_ptr<TestHostScript> script_;
};

// One explorer: its bars, its selection (none at first) and the items added
// to its folder.
class TestMailExplorer : public MailExplorer, public std::enable_shared_from_this<TestMailExplorer> {
 public:
  TestMailExplorer(std::shared_ptr<TestHostScript> script, std::weak_ptr<TestMailApplication> application);

  // Selects items (an empty list: a selection of none); ClearSelection
  // leaves the window without a selection object.
  void SelectItems(std::vector<std::shared_ptr<HostObject>> items);
  void ClearSelection() { selection_.reset(); }
  TestCommandBars& TestBars();
  // The items added to the folder, in order.
  const std::vector<std::shared_ptr<HostObject>>& FolderItems() const { return folderItems_; }

  std::shared_ptr<CommandBars> Bars() override;
  std::shared_ptr<MailSelection> Selection() override;
  std::shared_ptr<MailFolder> CurrentFolder() override;
  std::shared_ptr<HostObject> Parent() override;

 private:
  friend class TestMailFolder;
  std::shared_ptr<TestHostScript> script_;
  std::weak_ptr<TestMailApplication> application_;
  std::shared_ptr<TestCommandBars> bars_;
  std::shared_ptr<MailSelection> selection_;
  std::vector<std::shared_ptr<HostObject>> folderItems_;
};

// What a test reads back of a control.
struct TestControlState {
  int type = 0, id = 0, parameter = 0;
  bool temporary = false;
  bool beginGroup = false, visible = false;
  std::u16string caption, tag, onAction;
  int style = 0, faceId = 0, width = 0;
  std::vector<std::u16string> items;
  int listIndex = 0;
};

// The command bars of an explorer.
class TestCommandBars : public CommandBars, public std::enable_shared_from_this<TestCommandBars> {
 public:
  TestCommandBars(std::shared_ptr<TestHostScript> script, std::weak_ptr<HostObject> explorer)
      : script_(std::move(script)), explorer_(std::move(explorer)) {}

  // The bars that are there now, in order; a test may add one of its own.
  std::vector<std::shared_ptr<TestCommandBar>> TestItems() const { return bars_; }
  std::shared_ptr<TestCommandBar> AddTestBar(const std::u16string& name);

  int Count() override;
  std::shared_ptr<CommandBar> Item(int index) override;
  std::shared_ptr<CommandBar> Add(const std::u16string& name, int position, bool menuBar, bool temporary) override;

 private:
  friend class TestCommandBar;
  std::shared_ptr<TestHostScript> script_;
  std::weak_ptr<HostObject> explorer_;
  std::vector<std::shared_ptr<TestCommandBar>> bars_;
};

// One command bar with its controls.
class TestCommandBar : public CommandBar, public std::enable_shared_from_this<TestCommandBar> {
 public:
  TestCommandBar(std::shared_ptr<TestHostScript> script, std::weak_ptr<TestCommandBars> bars,
                 std::weak_ptr<HostObject> explorer, std::u16string name)
      : script_(std::move(script)), bars_(std::move(bars)), explorer_(std::move(explorer)), name_(std::move(name)) {}

  bool IsVisible() const { return visible_; }
  // The controls in order, as objects and as what they were given.
  const std::vector<std::shared_ptr<HostObject>>& Controls() const { return controls_; }
  const TestControlState& ControlState(int index) const;
  // Clicks a button or chooses an entry of a combo box (index from 1).
  void Click(int index);
  void Choose(int index, int listIndex);

  std::u16string Name() override;
  void Delete() override;
  void SetVisible(bool visible) override;
  std::shared_ptr<HostObject> AddControl(int type, int id, int parameter, int before, bool temporary) override;
  std::shared_ptr<HostObject> Parent() override;

 private:
  std::shared_ptr<TestHostScript> script_;
  std::weak_ptr<TestCommandBars> bars_;
  std::weak_ptr<HostObject> explorer_;
  std::u16string name_;
  bool visible_ = false;
  std::vector<std::shared_ptr<HostObject>> controls_;
};

}  // namespace vrk
