// The mail add-in's native-messaging host as a program: it reads requests
// from its input while the event loop runs (so a Cancel reaches a running
// translation), answers each through MailvikRequests and writes the reply
// to its output. A request of the engine that comes while another is
// served waits for its turn.
//
// A length above 64 MiB or an input that ends inside a message ends the
// program with status 1 and a message on standard error; an input that ends
// between messages ends it with status 0 once every reply is written; so
// does a quit signal, which first stops what runs.
#pragma once

#include <QObject>
#include <deque>
#include <optional>
#include <string>
#include <vector>

#include "mailaddin/addin/native_messages.h"

class QSocketNotifier;

namespace vrk {

class MailvikHost final : public QObject {
  Q_OBJECT

 public:
  // Reads `input` and writes `output` (file descriptors the host does not own).
  MailvikHost(MailvikRequests& requests, int input, int output, QObject* parent = nullptr);

  // A quit signal: what runs is stopped, no request is answered any more
  // and every event loop ends with status 0.
  void Quit();

 private:
  struct Event {
    std::optional<std::string> body;  // none: the end of the input
    int status = 0;
  };
  void ReadInput();
  void Post(Event event);
  void Pump();
  void Write(const std::string& reply);
  void End(int status, const std::string& message);
  void FinishWhenIdle();

  MailvikRequests& requests_;
  int output_;
  QSocketNotifier* notifier_ = nullptr;
  MessageReader reader_;
  std::deque<Event> events_;
  // Requests of the engine that came while another was served, in order.
  std::vector<std::string> deferred_;
  // Requests being answered now (the inner ones from the event loop of an
  // outer one).
  int depth_ = 0;
  bool closing_ = false;
  bool outputBroken_ = false;
  std::optional<int> endStatus_;
};

}  // namespace vrk
