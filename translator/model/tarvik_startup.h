// The start of the translator program (Tarvik), without Qt: its start-up
// table, the command line and the order of the main block.
//
// The same program runs as the translator (program kinds 1, 3 and 7) or as
// the stand-alone dictionary viewer (kind 5), chosen by the first argument.
// RunTarvikStartup carries out the main block after the application object
// exists:
//   1. the settings' defaults with kind 1 and the arguments (a switch may
//      change the kind and pick the pair);
//   2. the two main windows, TfrmMain and the viewer TfrmSlownikZew, the
//      viewer first in kind 5; the first is the main window (a stand-in
//      when its window has no factory yet, the second is then left out);
//   3. the 40 windows and modules of kTarvikWindows, in that order, each one
//      whose factory is registered (the others are skipped);
//   4. the intro window shown, unless the viewer starts hidden ("/m");
//   5. the settings' started flag;
//   6. the speech objects (the "CreateSpeechObjects" step; any failure is
//      ignored and leaves them absent);
//   7. the stored settings and the dictionaries (LoadForProgram), then the
//      load observers of every window, in creation order;
//   8. the intro window hidden;
//   9. the event loop, until the main window closes or a quit signal comes.
// Every window registers its settings observers when it is made, so all of
// them exist before step 7.
//
// A window's source file registers its factory with VRK_TARVIK_WINDOW.
#pragma once

#include <array>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "shared-ui/model/startup_table.h"

namespace vrk {

// The two main windows.
inline constexpr std::string_view kTranslatorWindow = "TfrmMain";
inline constexpr std::string_view kViewerWindow = "TfrmSlownikZew";

// The windows and modules made after the two main windows, in this order.
inline constexpr std::array<std::string_view, 40> kTarvikWindows = {
    "TfrmIntro",
    "TfrmSU",
    "TfrmOpcjeTrans",
    "TfrmTlumaczReczne",
    "TfrmPytanie",
    "TfrmPoZdaniu",
    "TfrmPisownia",
    "TfrmFrekwencja",
    "TfrmSUDodaj",
    "TfrmInfo",
    "TfrmFun",
    "TfrmTlumaczZdanie",
    "TfrmTester",
    "TfrmDodajProfil",
    "TfrmSzukaj",
    "TfrmNotatki",
    "TfrmOpcjeLexIv",
    "TfrmSlownikListaHasel",
    "TfrmTesty",
    "TfrmPisownia2",
    "TfrmKonwJedn",
    "TfrmPisowniaOpcje",
    "TfrmArchiwumZdan",
    "TfrmArchiwumZdanDodaj",
    "TfrmSlownikiUzytkownika",
    "TfrmSlownikiUzytkownikaDodaj",
    "TfrmSlowaNietlumaczone",
    "TfrmZnajdz",
    "TfrmZamien",
    "TfrmOdmieniacz",
    "TfrmTestyFrekwencja",
    "TfrmSlownikiArchiwizacja",
    "TdmTrans",
    "TfrmTlumaczTabela",
    "TfrmSpeechRecognitionDialog",
    "TfrmVRKInputBox",
    "TfrmKodowanie",
    "TfrmTlumaczPlikHTML",
    "TfrmKonwersjaLista",
    "TfrmSUEksportImport",
};

// The step that makes the speech-output and dictation objects.
inline constexpr std::string_view kSpeechObjectsStep = "CreateSpeechObjects";

// The two main windows in creation order for a program kind: the viewer
// first in kind 5, the translator window first in every other kind.
std::array<std::string_view, 2> MainWindowOrder(int programKind);

// A new table with every name of the program and no factory.
StartupTable MakeTarvikStartupTable();
// The program's table, which the windows' files register with.
StartupTable& TarvikStartupTable();

// The command line of the program. An argument naming an existing file is
// a document, never a switch (an absolute path can begin like one): in the
// arguments handed to the settings it is blanked, so that it keeps its
// position and matches no switch, and it is kept for the translation window.
struct TarvikCommandLine {
  std::vector<std::string> settingsArguments;
  std::vector<std::string> documents;
};
TarvikCommandLine SplitCommandLine(std::span<const std::string> arguments);

// The parts of the start that need the window system.
class TarvikStartupHost {
 public:
  virtual ~TarvikStartupHost() = default;
  // An object was made (`main`: it is the program's main window).
  virtual void Created(std::string_view name, StartupObject& object, bool main) = 0;
  // The main window that stands in for one whose factory is missing.
  virtual std::unique_ptr<StartupObject> MakeStandIn(std::string_view name, StartupContext& context) = 0;
  // Shows the intro window and paints it at once; hides it again.
  virtual void ShowIntro(StartupObject& intro) = 0;
  virtual void HideIntro(StartupObject& intro) = 0;
  // Shows the main window (unless the program starts hidden), runs the event
  // loop and ends the program as its main window's close does; the exit code.
  virtual int RunEventLoop(StartupObject& mainWindow, StartupContext& context) = 0;
};

// Carries out the main block (see the file comment) and returns the exit
// code. The objects stay in `context` for the caller to free.
int RunTarvikStartup(const StartupTable& table, TarvikStartupHost& host, StartupContext& context,
                     std::span<const std::string> arguments);

}  // namespace vrk

// Defines and registers the factory of the program's window `Name`.
#define VRK_TARVIK_WINDOW(Name) VRK_STARTUP_ENTRY(::vrk::TarvikStartupTable(), Name)
// Defines and registers the program's start-up step `Name`.
#define VRK_TARVIK_STEP(Name) VRK_STARTUP_ACTION(::vrk::TarvikStartupTable(), Name)
