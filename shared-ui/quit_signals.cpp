/*
 * Turns quit signals into Qt signals through a pipe: the handler writes a byte, and Drain, woken
 * by the notifier, emits once for each byte read.
 */
#include "quit_signals.h"

#include <fcntl.h>
#include <signal.h>
#include <unistd.h>

#include <QSocketNotifier>
#include <cerrno>

namespace vrk {
namespace {

// The pipe between the handler and the watcher: [0] read, [1] write.
int quitPipe[2] = {-1, -1};
volatile sig_atomic_t quitReceived = 0;

extern "C" void OnQuitSignal(int) {
  // write() may change errno, which the interrupted code may be about to read.
  const int saved = errno;
  const char byte = 1;
  quitReceived = 1;
  [[maybe_unused]] const ssize_t written = ::write(quitPipe[1], &byte, 1);
  errno = saved;
}

}  // namespace

bool InstallQuitSignalHandlers() {
  // A repeated call keeps the existing pipe. Non-blocking mode keeps a full pipe from stalling the
  // handler and ends Drain's loop once the pipe is empty.
  if (quitPipe[0] < 0 && ::pipe2(quitPipe, O_CLOEXEC | O_NONBLOCK) != 0) return false;
  struct sigaction action{};
  action.sa_handler = &OnQuitSignal;
  sigemptyset(&action.sa_mask);
  action.sa_flags = SA_RESTART;
  return ::sigaction(SIGTERM, &action, nullptr) == 0 && ::sigaction(SIGINT, &action, nullptr) == 0;
}

bool QuitSignalReceived() { return quitReceived != 0; }

QuitSignalWatcher::QuitSignalWatcher(QObject* parent) : QObject(parent) {
  if (quitPipe[0] < 0) return;
  notifier_ = new QSocketNotifier(quitPipe[0], QSocketNotifier::Read, this);
  connect(notifier_, &QSocketNotifier::activated, this, [this] { Drain(); });
}

void QuitSignalWatcher::Drain() {
  char bytes[64];
  ssize_t count = 0;
  while ((count = ::read(quitPipe[0], bytes, sizeof bytes)) > 0)
    for (ssize_t i = 0; i < count; ++i) emit quitRequested();
}

}  // namespace vrk
