// SIGTERM and SIGINT as a request to end the program: the program closes as
// closing its main window does, without asking anything.
//
// The signal handler only writes one byte to a pipe (the one thing it may
// safely do); a QuitSignalWatcher on the GUI thread reads the pipe from the
// event loop, also from a modal dialog's loop, and emits quitRequested. A
// signal that comes before the watcher exists waits in the pipe.
#pragma once

#include <QObject>

class QSocketNotifier;

namespace vrk {

// Installs the handlers of SIGTERM and SIGINT; first thing in main, before
// the program does anything worth saving. False when the pipe or a handler
// could not be set up (the signals then keep their default action).
bool InstallQuitSignalHandlers();

// Whether a quit signal has come since the handlers were installed (also
// one that no watcher has read yet).
bool QuitSignalReceived();

class QuitSignalWatcher final : public QObject {
  Q_OBJECT

 public:
  explicit QuitSignalWatcher(QObject* parent = nullptr);

 signals:
  // A quit signal came (once per signal; the program acts on the first).
  void quitRequested();

 private:
  void Drain();
  QSocketNotifier* notifier_ = nullptr;
};

}  // namespace vrk
