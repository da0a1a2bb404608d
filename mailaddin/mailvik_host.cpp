/*
 * Passes framed messages from a file descriptor to the request handler and writes back the
 * replies, driven by the event loop. ReadInput posts each whole body, Post queues one Pump call
 * per event, and Pump takes one event at a time. Serving a request may run the event loop again,
 * so Pump can be entered while an outer Pump waits: depth_ counts this, and requests that get no
 * reply then are kept in deferred_. FinishWhenIdle ends the program once an end status is set and
 * nothing is left to answer.
 */
#include "mailaddin/mailvik_host.h"

#include <unistd.h>

#include <QCoreApplication>
#include <QSocketNotifier>
#include <cerrno>
#include <cstring>
#include <iostream>

namespace vrk {

MailvikHost::MailvikHost(MailvikRequests& requests, int input, int output, QObject* parent)
    : QObject(parent), requests_(requests), output_(output) {
  notifier_ = new QSocketNotifier(input, QSocketNotifier::Read, this);
  connect(notifier_, &QSocketNotifier::activated, this, &MailvikHost::ReadInput);
}

void MailvikHost::ReadInput() {
  char buffer[65536];
  const ssize_t count = ::read(static_cast<int>(notifier_->socket()), buffer, sizeof buffer);
  // Nothing is lost here: the notifier fires again while there is input to read.
  if (count < 0 && (errno == EINTR || errno == EAGAIN)) return;
  if (count > 0) {
    reader_.Feed(std::string_view(buffer, static_cast<std::size_t>(count)));
    while (std::optional<std::string> body = reader_.Next()) Post(Event{std::move(body), 0});
    if (reader_.Failed()) {
      notifier_->setEnabled(false);
      End(1, "a message of " + std::to_string(reader_.RejectedLength()) + " bytes is longer than the limit of " +
                 std::to_string(kMaxMessageLength) + " bytes");
    }
    return;
  }
  // At its end the input stays readable, so a notifier left enabled would fire without pause.
  notifier_->setEnabled(false);
  if (count < 0)
    End(1, std::string("the input cannot be read: ") + std::strerror(errno));
  else if (reader_.InsideMessage())
    End(1, "the input ended inside a message");
  else
    Post(Event{std::nullopt, 0});
}

void MailvikHost::End(int status, const std::string& message) {
  std::cerr << "mailvik: " << message << '\n';
  // Nobody reads what the running request would give.
  requests_.CancelAll();
  // The end joins the back of the queue, so messages read before it still get their turn.
  Post(Event{std::nullopt, status});
}

void MailvikHost::Post(Event event) {
  events_.push_back(std::move(event));
  // Each event is taken from the event loop, so that a request answered
  // from there (inside a running translation) comes in order.
  QMetaObject::invokeMethod(this, &MailvikHost::Pump, Qt::QueuedConnection);
}

void MailvikHost::Pump() {
  if (events_.empty()) return;
  Event event = std::move(events_.front());
  events_.pop_front();
  if (!event.body) {
    // The first end status is kept; only a failed write replaces it, with 1.
    if (!endStatus_) endStatus_ = event.status;
    FinishWhenIdle();
    return;
  }
  if (closing_) return;
  ++depth_;
  std::optional<std::string> reply;
  try {
    reply = requests_.Handle(*event.body);
  } catch (const std::exception& failure) {
    reply = ErrorReply(failure.what());
  }
  --depth_;
  if (!reply) {
    // Its turn comes once the request being served has been answered.
    deferred_.push_back(std::move(*event.body));
    return;
  }
  Write(*reply);
  if (depth_ == 0 && !deferred_.empty()) {
    // Pushed from last to first to keep their order: with B and C deferred and D queued, the queue
    // becomes B, C, D. Each needs a new Pump call, since its first one is used up.
    for (auto body = deferred_.rbegin(); body != deferred_.rend(); ++body) {
      events_.push_front(Event{std::move(*body), 0});
      QMetaObject::invokeMethod(this, &MailvikHost::Pump, Qt::QueuedConnection);
    }
    deferred_.clear();
  }
  FinishWhenIdle();
}

void MailvikHost::Write(const std::string& reply) {
  if (outputBroken_) return;
  const std::string frame = FrameMessage(reply);
  std::size_t written = 0;
  while (written < frame.size()) {
    // A pipe may take only part of the frame; the loop goes on behind the bytes already written.
    const ssize_t count = ::write(output_, frame.data() + written, frame.size() - written);
    if (count < 0 && errno == EINTR) continue;
    if (count <= 0) {
      std::cerr << "mailvik: the reply cannot be written: " << std::strerror(errno) << '\n';
      outputBroken_ = closing_ = true;
      requests_.CancelAll();
      endStatus_ = 1;
      return;
    }
    written += static_cast<std::size_t>(count);
  }
}

void MailvikHost::FinishWhenIdle() {
  // While depth_ is above 0 an outer request still owes its reply; its own Pump comes here again
  // after writing it.
  if (endStatus_ && depth_ == 0 && (closing_ || (events_.empty() && deferred_.empty())))
    QCoreApplication::exit(*endStatus_);
}

void MailvikHost::Quit() {
  closing_ = true;
  notifier_->setEnabled(false);
  requests_.CancelAll();
  if (!endStatus_) endStatus_ = 0;
  // Every event loop ends, a modal dialog's too; a running translation's
  // wait ends once its worker has stopped.
  QCoreApplication::exit(*endStatus_);
}

}  // namespace vrk
