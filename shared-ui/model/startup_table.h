// A program's start-up table: the windows and modules it creates at start, in
// a fixed order, each made by a factory that the window's own source file
// registers; a name without a factory is skipped. The objects live until the
// program ends and are freed in the reverse order of their creation.
//
// A window's file registers itself with a static registrar, so windows built
// side by side never share a line:
//
//   VRK_STARTUP_ENTRY(TarvikStartupTable(), TfrmSU) {
//     return MakeStartupObject(std::make_unique<TfrmSU>(...));
//   }
//
// (the program wraps it in a macro of its own, VRK_TARVIK_WINDOW). The file
// must be linked into the program as an object file, not from a static
// library, or its registrar is dropped. Besides objects, a table holds named
// actions, start-up steps that a later part of the program supplies.
//
// Everything here runs on the program's main thread; no Qt.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace vrk {

// A window or module made at start-up; the program's adapter wraps its own
// objects (the Qt one holds a QObject).
class StartupObject {
 public:
  virtual ~StartupObject() = default;
};

class StartupContext;
using StartupFactory = std::function<std::unique_ptr<StartupObject>(StartupContext&)>;
using StartupAction = std::function<void(StartupContext&)>;

// The names a program creates, and what has been registered for them.
class StartupTable {
 public:
  // `names`: the objects in creation order; `actions`: the steps that may be
  // supplied.
  StartupTable(std::vector<std::string> names, std::vector<std::string> actions = {});

  // Registers the factory of a name. A name outside the table, or one
  // registered twice, is a programming error: std::logic_error.
  void Register(std::string_view name, StartupFactory factory);
  void RegisterAction(std::string_view name, StartupAction action);

  const std::vector<std::string>& Names() const { return names_; }
  bool Contains(std::string_view name) const;
  // The factory or action of a name; null when none was registered.
  const StartupFactory* Factory(std::string_view name) const;
  const StartupAction* Action(std::string_view name) const;

 private:
  std::vector<std::string> names_;
  std::vector<std::string> actions_;
  std::map<std::string, StartupFactory, std::less<>> factories_;
  std::map<std::string, StartupAction, std::less<>> registeredActions_;
};

// The objects made so far, by name, with what the start-up learnt that the
// windows need (the main window's name, the documents of the command line).
class StartupContext {
 public:
  StartupContext() = default;
  ~StartupContext();
  StartupContext(const StartupContext&) = delete;
  StartupContext& operator=(const StartupContext&) = delete;

  // Makes the object of a name with the table's factory and keeps it; null
  // (nothing made) when the name has no factory or the factory gave none.
  StartupObject* Create(const StartupTable& table, std::string_view name);
  // Keeps an object made otherwise (a stand-in) under a name.
  StartupObject* Add(std::string_view name, std::unique_ptr<StartupObject> object);

  // The object of a name; null when none was made.
  StartupObject* Find(std::string_view name) const;
  template <class T>
  T* Find(std::string_view name) const {
    return dynamic_cast<T*>(Find(name));
  }
  // The names of the objects made, in creation order.
  std::vector<std::string> CreatedNames() const;

  // Frees every object, the last made first.
  void DestroyAll();

  // The name of the program's main window (set by the start-up).
  std::string MainWindowName;
  // The files named on the command line, for the windows that open them.
  std::vector<std::string> Documents;

 private:
  struct Entry {
    std::string name;
    std::unique_ptr<StartupObject> object;
  };
  std::vector<Entry> objects_;
};

// Registers a factory (or an action) when the program's objects initialise.
struct StartupRegistrar {
  StartupRegistrar(StartupTable& table, std::string_view name, StartupFactory factory) {
    table.Register(name, std::move(factory));
  }
  StartupRegistrar(StartupTable& table, std::string_view name, StartupAction action) {
    table.RegisterAction(name, std::move(action));
  }
};

}  // namespace vrk

// Defines and registers the factory of `Name` in `table`; the body that
// follows receives `context` and returns the object.
#define VRK_STARTUP_ENTRY(table, Name)                                                                   \
  static std::unique_ptr<::vrk::StartupObject> vrk_startup_make_##Name(::vrk::StartupContext& context); \
  static const ::vrk::StartupRegistrar vrk_startup_registrar_##Name{                                   \
      (table), #Name, ::vrk::StartupFactory(&vrk_startup_make_##Name)};                                 \
  static std::unique_ptr<::vrk::StartupObject> vrk_startup_make_##Name(                                 \
      [[maybe_unused]] ::vrk::StartupContext& context)

// Defines and registers the action `Name` in `table`.
#define VRK_STARTUP_ACTION(table, Name)                                                      \
  static void vrk_startup_action_##Name(::vrk::StartupContext& context);                    \
  static const ::vrk::StartupRegistrar vrk_startup_registrar_##Name{                        \
      (table), #Name, ::vrk::StartupAction(&vrk_startup_action_##Name)};                     \
  static void vrk_startup_action_##Name([[maybe_unused]] ::vrk::StartupContext& context)
