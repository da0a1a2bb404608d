// The mail application as the automation server's add-in class sees it: its
// explorer windows with their command bars and selections, the folder shown,
// mail items, and the buttons and combo boxes of a command bar with their
// events.
//
// There is no such application on Linux: the only host is the test host
// (test_hosts/test_mail_application_host.h). Every call may throw HostError
// (see host_objects.h); texts are UTF-16; every index counts from 1.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "platform/hosts/host_objects.h"

namespace vrk {

class CommandBars;
class MailExplorer;
class MailSelection;
class MailFolder;

// The mail application.
class MailApplication : public virtual HostObject {
 public:
  virtual int ExplorerCount() = 0;
  // Explorer window 1 .. ExplorerCount(); out of range: kCallFailed.
  virtual std::shared_ptr<MailExplorer> Explorer(int index) = 0;
  // The application's active window: an explorer or another window.
  virtual std::shared_ptr<HostObject> ActiveWindow() = 0;
  // The explorer the user works in.
  virtual std::shared_ptr<MailExplorer> ActiveExplorer() = 0;
};

// An explorer window: a folder's items with a selection and command bars.
class MailExplorer : public virtual HostObject {
 public:
  virtual std::shared_ptr<CommandBars> Bars() = 0;
  // The selected items; empty (a null pointer) when the window has none.
  virtual std::shared_ptr<MailSelection> Selection() = 0;
  // The folder the window shows.
  virtual std::shared_ptr<MailFolder> CurrentFolder() = 0;
  // The application.
  virtual std::shared_ptr<HostObject> Parent() = 0;
};

// The selected items of an explorer.
class MailSelection : public virtual HostObject {
 public:
  virtual int Count() = 0;
  // Item 1 .. Count(): a MailItem or another kind of item.
  virtual std::shared_ptr<HostObject> Item(int index) = 0;
};

// A folder of items.
class MailFolder : public virtual HostObject {
 public:
  // Adds a new item of the kind (0: a mail) and returns it.
  virtual std::shared_ptr<HostObject> AddItem(int itemKind) = 0;
};

// A mail.
class MailItem : public virtual HostObject {
 public:
  virtual std::u16string Subject() = 0;
  virtual void SetSubject(const std::u16string& subject) = 0;
  virtual std::u16string Body() = 0;
  virtual void SetBody(const std::u16string& body) = 0;
  // Opens the mail in a window of its own, modal or not.
  virtual void Display(bool modal) = 0;
};

class CommandBar;

// The command bars of an explorer window.
class CommandBars : public virtual HostObject {
 public:
  virtual int Count() = 0;
  // Bar 1 .. Count(); out of range: kCallFailed.
  virtual std::shared_ptr<CommandBar> Item(int index) = 0;
  // Adds a bar (position 1: at the top) and returns it.
  virtual std::shared_ptr<CommandBar> Add(const std::u16string& name, int position, bool menuBar,
                                          bool temporary) = 0;
};

// Control types of a command bar.
inline constexpr int kControlButton = 1;
inline constexpr int kControlDropDown = 3;

// One command bar.
class CommandBar : public virtual HostObject {
 public:
  virtual std::u16string Name() = 0;
  // Removes the bar from its window; its controls go with it.
  virtual void Delete() = 0;
  virtual void SetVisible(bool visible) = 0;
  // Adds a control of the type (kControlButton: a CommandBarButton,
  // kControlDropDown: a CommandBarComboBox) before control `before` (from 1;
  // past the end: at the end) and returns it.
  virtual std::shared_ptr<HostObject> AddControl(int type, int id, int parameter, int before, bool temporary) = 0;
  // The explorer window the bar belongs to.
  virtual std::shared_ptr<HostObject> Parent() = 0;
};

// What the controls of a command bar share.
class CommandBarControl : public virtual HostObject {
 public:
  virtual void SetBeginGroup(bool beginGroup) = 0;
  virtual void SetCaption(const std::u16string& caption) = 0;
  virtual void SetVisible(bool visible) = 0;
  virtual void SetTag(const std::u16string& tag) = 0;
  // The action the bar runs for the control ("!<ProgID>": the add-in's events).
  virtual void SetOnAction(const std::u16string& action) = 0;
  // The bar the control is on.
  virtual std::shared_ptr<HostObject> Parent() = 0;
};

// A button of a command bar.
class CommandBarButton : public CommandBarControl {
 public:
  virtual void SetStyle(int style) = 0;
  virtual void SetFaceId(int faceId) = 0;
  // Calls the handler with the button on every click.
  virtual std::unique_ptr<HostEventConnection> OnClick(std::function<void(CommandBarButton&)> handler) = 0;
};

// A drop-down list of a command bar.
class CommandBarComboBox : public CommandBarControl {
 public:
  virtual void SetWidth(int width) = 0;
  // Adds an entry at position `index` (from 1).
  virtual void AddItem(const std::u16string& text, int index) = 0;
  // The chosen entry (from 1; 0: none), and choosing one.
  virtual int ListIndex() = 0;
  virtual void SetListIndex(int index) = 0;
  // Calls the handler with the box after the user chose another entry.
  virtual std::unique_ptr<HostEventConnection> OnChange(std::function<void(CommandBarComboBox&)> handler) = 0;
};

}  // namespace vrk
