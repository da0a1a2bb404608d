/*
 * Plays a mail application in memory and records what its callers do to it. The application owns
 * its explorers, an explorer owns its bars, selection and folder items, and a bar owns its
 * controls. The links from a control, bar or explorer to its parent are weak, so they form no
 * ownership cycle. Interface calls enter the shared script before they read or change state.
 * Test-side calls such as AddExplorer, Click and Choose skip the script; the latter two run the
 * handlers that OnClick and OnChange stored.
 */
#include "platform/hosts/test_hosts/test_mail_application_host.h"

#include <algorithm>

namespace vrk {

namespace {

// Being noreturn, it lets callers index straight after their check. OutOfRange("bar", 3) reports
// "bar 3 does not exist".
[[noreturn]] void OutOfRange(std::string_view what, int index) {
  throw HostError(HostErrorKind::kCallFailed, std::string(what) + " " + std::to_string(index) + " does not exist");
}

// A connected handler; the connection clears its flag.
template <class Handler>
struct Connected {
  Handler handler;
  bool connected = true;
};

// The handlers connected to a control's event.
template <class Control>
class ControlHandlers {
 public:
  using Handler = std::function<void(Control&)>;
  // Stores the handler with its flag set and hands back the connection that can clear it. A
  // disconnected entry stays in handlers_ and is skipped by Fire.
  std::unique_ptr<HostEventConnection> Connect(Handler handler, std::shared_ptr<TestHostScript> script) {
    auto state = std::make_shared<Connected<Handler>>(Connected<Handler>{std::move(handler)});
    handlers_.push_back(state);
    // The aliasing shared_ptr points at the flag but owns the whole Connected object, so the flag
    // stays valid even when the control goes away before the connection.
    return std::make_unique<TestConnection<>>(std::shared_ptr<bool>(state, &state->connected), std::move(script),
                                              "CommandBarControl.Disconnect");
  }
  void Fire(Control& control) {
    // Loops over a copy, because a handler may connect another one and so grow handlers_; the
    // newcomer first runs at the next Fire. The flag is read just before each call, so a handler
    // disconnected by an earlier one is skipped in the same round.
    for (auto handlers = handlers_; const auto& handler : handlers)
      if (handler->connected) handler->handler(control);
  }

 private:
  std::vector<std::shared_ptr<Connected<Handler>>> handlers_;
};

// The parts that buttons and combo boxes share.
template <class Interface>
class TestControl : public Interface {
 public:
  TestControl(std::shared_ptr<TestHostScript> script, std::weak_ptr<HostObject> bar, TestControlState state)
      : script_(std::move(script)), bar_(std::move(bar)), state_(std::move(state)) {}

  const TestControlState& State() const { return state_; }

  void SetBeginGroup(bool beginGroup) override {
    // Entering comes before the write, so if the script throws here the recorded state stays as it
    // was. The other setters keep this order.
    script_->Enter("CommandBarControl.SetBeginGroup");
    state_.beginGroup = beginGroup;
  }
  void SetCaption(const std::u16string& caption) override {
    script_->Enter("CommandBarControl.SetCaption");
    state_.caption = caption;
  }
  void SetVisible(bool visible) override {
    script_->Enter("CommandBarControl.SetVisible");
    state_.visible = visible;
  }
  void SetTag(const std::u16string& tag) override {
    script_->Enter("CommandBarControl.SetTag");
    state_.tag = tag;
  }
  void SetOnAction(const std::u16string& action) override {
    script_->Enter("CommandBarControl.SetOnAction");
    state_.onAction = action;
  }
  std::shared_ptr<HostObject> Parent() override {
    script_->Enter("CommandBarControl.Parent");
    // Null once the bar has been destroyed, as the control does not keep it alive.
    return bar_.lock();
  }

 protected:
  std::shared_ptr<TestHostScript> script_;
  std::weak_ptr<HostObject> bar_;
  // AddControl fills in the creation arguments; the setters change the rest, and ControlState on
  // the bar reads it back.
  TestControlState state_;
};

class TestCommandBarButton : public TestControl<CommandBarButton> {
 public:
  using TestControl::TestControl;
  using Handler = std::function<void(CommandBarButton&)>;

  void SetStyle(int style) override {
    script_->Enter("CommandBarButton.SetStyle");
    state_.style = style;
  }
  void SetFaceId(int faceId) override {
    script_->Enter("CommandBarButton.SetFaceId");
    state_.faceId = faceId;
  }
  std::unique_ptr<HostEventConnection> OnClick(Handler handler) override {
    script_->Enter("CommandBarButton.OnClick");
    return handlers_.Connect(std::move(handler), script_);
  }
  // Stands for the user's click, so it does not enter the script; the handlers have run by the
  // time it returns.
  void Click() { handlers_.Fire(*this); }

 private:
  ControlHandlers<CommandBarButton> handlers_;
};

class TestCommandBarComboBox : public TestControl<CommandBarComboBox> {
 public:
  using TestControl::TestControl;
  using Handler = std::function<void(CommandBarComboBox&)>;

  void SetWidth(int width) override {
    script_->Enter("CommandBarComboBox.SetWidth");
    state_.width = width;
  }
  void AddItem(const std::u16string& text, int index) override {
    script_->Enter("CommandBarComboBox.AddItem");
    // Turns a position from 1 into an offset and clamps it, so no index fails. With two entries,
    // index 1 or below inserts first, 2 between them, and 3 or above last.
    const auto at = static_cast<std::size_t>(std::clamp(index - 1, 0, static_cast<int>(state_.items.size())));
    state_.items.insert(state_.items.begin() + static_cast<std::ptrdiff_t>(at), text);
  }
  int ListIndex() override {
    script_->Enter("CommandBarComboBox.ListIndex");
    return state_.listIndex;
  }
  void SetListIndex(int index) override {
    script_->Enter("CommandBarComboBox.SetListIndex");
    // Accepts 0, the initial value, besides the entry numbers from 1 to the count. With three
    // entries 0 to 3 pass, while -1 and 4 throw before anything changes.
    if (index < 0 || index > static_cast<int>(state_.items.size())) OutOfRange("entry", index);
    state_.listIndex = index;
  }
  std::unique_ptr<HostEventConnection> OnChange(Handler handler) override {
    script_->Enter("CommandBarComboBox.OnChange");
    return handlers_.Connect(std::move(handler), script_);
  }
  void Choose(int listIndex) {
    // The index is stored before the handlers run, so a handler that calls ListIndex sees the new
    // choice. SetListIndex, by contrast, changes the index without firing.
    state_.listIndex = listIndex;
    handlers_.Fire(*this);
  }

 private:
  ControlHandlers<CommandBarComboBox> handlers_;
};

class TestMailSelection : public MailSelection {
 public:
  TestMailSelection(std::shared_ptr<TestHostScript> script, std::vector<std::shared_ptr<HostObject>> items)
      : script_(std::move(script)), items_(std::move(items)) {}

  int Count() override {
    script_->Enter("MailSelection.Count");
    return static_cast<int>(items_.size());
  }
  std::shared_ptr<HostObject> Item(int index) override {
    script_->Enter("MailSelection.Item");
    // Items are numbered from 1: with two items, 1 and 2 pass and 0 and 3 throw.
    if (index < 1 || index > static_cast<int>(items_.size())) OutOfRange("item", index);
    return items_[static_cast<std::size_t>(index - 1)];
  }

 private:
  std::shared_ptr<TestHostScript> script_;
  std::vector<std::shared_ptr<HostObject>> items_;
};

}  // namespace

// Stands outside the unnamed namespace because TestMailExplorer's friend declaration names
// vrk::TestMailFolder; inside it, this would be another class without access to script_ and
// folderItems_.
class TestMailFolder : public MailFolder {
 public:
  explicit TestMailFolder(std::shared_ptr<TestMailExplorer> explorer) : explorer_(std::move(explorer)) {}

  std::shared_ptr<HostObject> AddItem(int itemKind) override {
    explorer_->script_->Enter("MailFolder.AddItem");
    std::shared_ptr<HostObject> item;
    // Kind 0 makes an empty mail; any other kind makes an item that is not a mail.
    if (itemKind == 0) {
      item = std::make_shared<TestMailItem>(explorer_->script_, u"", u"");
    } else {
      item = std::make_shared<TestOtherItem>();
    }
    // The item goes into the explorer's list, not the folder object, because CurrentFolder makes a
    // new folder object on each call and they must all add to the same list.
    explorer_->folderItems_.push_back(item);
    return item;
  }

 private:
  // Shared ownership keeps the explorer alive while a caller holds only the folder. The explorer
  // does not store the folder, so this makes no cycle.
  std::shared_ptr<TestMailExplorer> explorer_;
};

// --- Mail items --------------------------------------------------------------------

std::u16string TestMailItem::Subject() {
  script_->Enter("MailItem.Subject");
  return subject_;
}
void TestMailItem::SetSubject(const std::u16string& subject) {
  script_->Enter("MailItem.SetSubject");
  subject_ = subject;
}
std::u16string TestMailItem::Body() {
  script_->Enter("MailItem.Body");
  return body_;
}
void TestMailItem::SetBody(const std::u16string& body) {
  script_->Enter("MailItem.SetBody");
  body_ = body;
}
// The modal flag is ignored: the call just counts and returns at once.
void TestMailItem::Display(bool) {
  script_->Enter("MailItem.Display");
  ++displays_;
}

// --- Application and explorers -----------------------------------------------------

std::shared_ptr<TestMailApplication> TestMailApplication::Create(std::shared_ptr<TestHostScript> script) {
  // Uses new because make_shared cannot reach the private constructor. That constructor forces
  // shared ownership, which weak_from_this in AddExplorer depends on.
  return std::shared_ptr<TestMailApplication>(new TestMailApplication(std::move(script)));
}

std::shared_ptr<TestMailExplorer> TestMailApplication::AddExplorer() {
  auto explorer = std::make_shared<TestMailExplorer>(script_, weak_from_this());
  explorers_.push_back(explorer);
  // Window and explorer are checked separately, and against null rather than by count: if a test
  // has set one of them to null, the next explorer added takes that place.
  if (!activeWindow_) activeWindow_ = explorer;
  if (!activeExplorer_) activeExplorer_ = explorer;
  return explorer;
}

int TestMailApplication::ExplorerCount() {
  script_->Enter("MailApplication.ExplorerCount");
  return static_cast<int>(explorers_.size());
}

std::shared_ptr<MailExplorer> TestMailApplication::Explorer(int index) {
  script_->Enter("MailApplication.Explorer");
  if (index < 1 || index > static_cast<int>(explorers_.size())) OutOfRange("explorer", index);
  return explorers_[static_cast<std::size_t>(index - 1)];
}

std::shared_ptr<HostObject> TestMailApplication::ActiveWindow() {
  script_->Enter("MailApplication.ActiveWindow");
  // May be null, when no explorer was added or a test cleared the window; ActiveExplorer throws in
  // the matching case.
  return activeWindow_;
}

std::shared_ptr<MailExplorer> TestMailApplication::ActiveExplorer() {
  script_->Enter("MailApplication.ActiveExplorer");
  if (!activeExplorer_) throw HostError(HostErrorKind::kCallFailed, "no explorer is open");
  return activeExplorer_;
}

TestMailExplorer::TestMailExplorer(std::shared_ptr<TestHostScript> script,
                                   std::weak_ptr<TestMailApplication> application)
    : script_(std::move(script)), application_(std::move(application)) {}

void TestMailExplorer::SelectItems(std::vector<std::shared_ptr<HostObject>> items) {
  // Makes a new selection object each time, so one that a caller already holds keeps its old
  // items.
  selection_ = std::make_shared<TestMailSelection>(script_, std::move(items));
}

TestCommandBars& TestMailExplorer::TestBars() {
  // Made on first use rather than in the constructor, where weak_from_this would still be empty.
  // Later calls return the same collection.
  if (!bars_) bars_ = std::make_shared<TestCommandBars>(script_, weak_from_this());
  return *bars_;
}

std::shared_ptr<CommandBars> TestMailExplorer::Bars() {
  script_->Enter("MailExplorer.Bars");
  // Ensures bars_ is set before it is returned.
  TestBars();
  return bars_;
}

std::shared_ptr<MailSelection> TestMailExplorer::Selection() {
  script_->Enter("MailExplorer.Selection");
  return selection_;
}

std::shared_ptr<MailFolder> TestMailExplorer::CurrentFolder() {
  script_->Enter("MailExplorer.CurrentFolder");
  return std::make_shared<TestMailFolder>(shared_from_this());
}

std::shared_ptr<HostObject> TestMailExplorer::Parent() {
  script_->Enter("MailExplorer.Parent");
  return application_.lock();
}

// --- Command bars -----------------------------------------------------------------

std::shared_ptr<TestCommandBar> TestCommandBars::AddTestBar(const std::u16string& name) {
  // Also serves Add, after that has entered the script. Names are not compared, so two bars may
  // share one.
  auto bar = std::make_shared<TestCommandBar>(script_, weak_from_this(), explorer_, name);
  bars_.push_back(bar);
  return bar;
}

int TestCommandBars::Count() {
  script_->Enter("CommandBars.Count");
  return static_cast<int>(bars_.size());
}

std::shared_ptr<CommandBar> TestCommandBars::Item(int index) {
  script_->Enter("CommandBars.Item");
  if (index < 1 || index > static_cast<int>(bars_.size())) OutOfRange("bar", index);
  return bars_[static_cast<std::size_t>(index - 1)];
}

// Only the name is used; position, menuBar and temporary are not recorded.
std::shared_ptr<CommandBar> TestCommandBars::Add(const std::u16string& name, int, bool, bool) {
  script_->Enter("CommandBars.Add");
  return AddTestBar(name);
}

const TestControlState& TestCommandBar::ControlState(int index) const {
  // Index 0 wraps to a huge offset, so at() throws std::out_of_range for it as for one past the
  // end. This is a test's own call, hence no HostError.
  const auto& control = controls_.at(static_cast<std::size_t>(index - 1));
  if (auto button = std::dynamic_pointer_cast<TestCommandBarButton>(control)) return button->State();
  // AddControl stores only buttons and combo boxes, so a control that is not a button must be a
  // combo box here.
  return std::dynamic_pointer_cast<TestCommandBarComboBox>(control)->State();
}

void TestCommandBar::Click(int index) {
  // A combo box at this index is left alone, just as Choose ignores a button.
  if (auto button = std::dynamic_pointer_cast<TestCommandBarButton>(controls_.at(static_cast<std::size_t>(index - 1))))
    button->Click();
}

void TestCommandBar::Choose(int index, int listIndex) {
  if (auto box = std::dynamic_pointer_cast<TestCommandBarComboBox>(controls_.at(static_cast<std::size_t>(index - 1))))
    box->Choose(listIndex);
}

std::u16string TestCommandBar::Name() {
  script_->Enter("CommandBar.Name");
  return name_;
}

void TestCommandBar::Delete() {
  script_->Enter("CommandBar.Delete");
  // shared_from_this both finds the bar in the list and keeps it alive through the erase, even if
  // the list held the last other reference. Later bars move down one number; a repeated Delete
  // finds nothing.
  if (auto bars = bars_.lock()) std::erase(bars->bars_, shared_from_this());
}

void TestCommandBar::SetVisible(bool visible) {
  script_->Enter("CommandBar.SetVisible");
  visible_ = visible;
}

// Records the arguments and returns the control as a HostObject. A new control starts with visible
// false until SetVisible is called.
std::shared_ptr<HostObject> TestCommandBar::AddControl(int type, int id, int parameter, int before, bool temporary) {
  script_->Enter("CommandBar.AddControl");
  TestControlState state;
  state.type = type;
  state.id = id;
  state.parameter = parameter;
  state.temporary = temporary;
  std::shared_ptr<HostObject> control;
  if (type == kControlButton) {
    control = std::make_shared<TestCommandBarButton>(script_, weak_from_this(), state);
  } else if (type == kControlDropDown) {
    control = std::make_shared<TestCommandBarComboBox>(script_, weak_from_this(), state);
  } else {
    // Thrown before the insertion, so an unknown type leaves the bar unchanged.
    throw HostError(HostErrorKind::kCallFailed, "no control of type " + std::to_string(type));
  }
  // Places the control before the one numbered `before`, clamped like AddItem. With three
  // controls, 2 gives offset 1, 0 gives the front and 4 or more the end.
  const auto at = static_cast<std::size_t>(std::clamp(before - 1, 0, static_cast<int>(controls_.size())));
  controls_.insert(controls_.begin() + static_cast<std::ptrdiff_t>(at), control);
  return control;
}

std::shared_ptr<HostObject> TestCommandBar::Parent() {
  script_->Enter("CommandBar.Parent");
  // The parent is the explorer, not the CommandBars collection; null once the explorer is gone.
  return explorer_.lock();
}

}  // namespace vrk
