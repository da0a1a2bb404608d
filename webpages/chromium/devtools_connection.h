// One Chromium's remote debugging connection: the WebSocket to its browser
// endpoint on 127.0.0.1, requests that wait for their answers and the events
// of the browser and of its sessions. Used by the adapter (and its tests).
#pragma once

#include <QDeadlineTimer>
#include <QEventLoop>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMap>
#include <QString>
#include <QTimer>
#include <QUrl>
#include <QWebSocket>
#include <functional>
#include <map>
#include <memory>
#include <string>

#include "platform/hosts/host_objects.h"

namespace vrk::chromium {

// Every request waits at most this long for its answer.
inline constexpr int kCallLimitMs = 10000;

[[noreturn]] inline void Fail(HostErrorKind kind, const QString& message) {
  throw HostError(kind, "Chromium: " + message.toStdString());
}

// The WebSocket of one Chromium, with its requests and events. A request
// waits in an event loop of its own (nested requests are answered in any
// order); the events of a session go to that session's handler.
class Connection {
 public:
  using EventHandler = std::function<void(const QString& method, const QJsonObject& params)>;

  Connection() : socket_(std::make_unique<QWebSocket>()) {
    QObject::connect(socket_.get(), &QWebSocket::textMessageReceived, socket_.get(),
                     [this](const QString& message) { Receive(message); });
    QObject::connect(socket_.get(), &QWebSocket::disconnected, socket_.get(), [this] {
      closed_ = true;
      Wake();
    });
    QObject::connect(socket_.get(), &QWebSocket::connected, socket_.get(), [this] { Wake(); });
  }
  ~Connection() {
    socket_->disconnect();
    socket_->abort();
  }
  Connection(const Connection&) = delete;
  Connection& operator=(const Connection&) = delete;

  // Connects to the browser's endpoint on 127.0.0.1; false when it does not answer.
  bool Open(int port, const std::string& path) {
    QUrl url;
    url.setScheme(QStringLiteral("ws"));
    url.setHost(QStringLiteral("127.0.0.1"));
    url.setPort(port);
    url.setPath(QString::fromStdString(path));
    port_ = port;
    path_ = path;
    socket_->open(url);
    const QDeadlineTimer deadline(kCallLimitMs);
    while (socket_->state() != QAbstractSocket::ConnectedState && !closed_ && !deadline.hasExpired())
      WaitFor(deadline);
    if (socket_->state() == QAbstractSocket::ConnectedState) return true;
    closed_ = true;
    return false;
  }

  bool Alive() const { return !closed_ && socket_->state() == QAbstractSocket::ConnectedState; }
  bool Same(int port, const std::string& path) const { return port == port_ && path == path_; }

  // Sends a request and waits for its answer: the result, or HostError.
  QJsonObject Call(const QString& method, const QJsonObject& params = {}, const QString& session = {}) {
    if (!Alive()) Fail(HostErrorKind::kClosed, QStringLiteral("the browser is closed"));
    const int id = ++lastId_;
    QJsonObject request{{QStringLiteral("id"), id}, {QStringLiteral("method"), method},
                        {QStringLiteral("params"), params}};
    if (!session.isEmpty()) request.insert(QStringLiteral("sessionId"), session);
    socket_->sendTextMessage(QString::fromUtf8(QJsonDocument(request).toJson(QJsonDocument::Compact)));
    const QDeadlineTimer deadline(kCallLimitMs);
    while (!answers_.contains(id)) {
      if (closed_) Fail(HostErrorKind::kClosed, QStringLiteral("the browser closed during ") + method);
      if (deadline.hasExpired())
        Fail(HostErrorKind::kClosed, QStringLiteral("the browser did not answer %1 within %2 s")
                                         .arg(method)
                                         .arg(kCallLimitMs / 1000));
      WaitFor(deadline);
    }
    const QJsonObject answer = answers_.take(id);
    if (answer.contains(QStringLiteral("error")))
      Fail(HostErrorKind::kCallFailed,
           method + QStringLiteral(": ") + answer.value(QStringLiteral("error")).toObject().value(QStringLiteral("message")).toString());
    return answer.value(QStringLiteral("result")).toObject();
  }

  void SetBrowserHandler(EventHandler handler) { browserHandler_ = std::move(handler); }
  void SetSessionHandler(const QString& session, EventHandler handler) { sessions_[session] = std::move(handler); }
  void DropSession(const QString& session) { sessions_.erase(session); }

 private:
  void WaitFor(const QDeadlineTimer& deadline) {
    QEventLoop loop;
    QEventLoop* outer = loop_;
    loop_ = &loop;
    QTimer::singleShot(std::max<qint64>(1, deadline.remainingTime()), &loop, &QEventLoop::quit);
    loop.exec();
    loop_ = outer;
  }
  void Wake() {
    if (loop_) loop_->quit();
  }

  void Receive(const QString& text) {
    const QJsonObject message = QJsonDocument::fromJson(text.toUtf8()).object();
    if (message.contains(QStringLiteral("id"))) {
      answers_.insert(message.value(QStringLiteral("id")).toInt(), message);
      Wake();
      return;
    }
    const QString method = message.value(QStringLiteral("method")).toString();
    const QJsonObject params = message.value(QStringLiteral("params")).toObject();
    const QString session = message.value(QStringLiteral("sessionId")).toString();
    if (session.isEmpty()) {
      if (browserHandler_) browserHandler_(method, params);
    } else if (const auto found = sessions_.find(session); found != sessions_.end()) {
      const EventHandler handler = found->second;
      handler(method, params);
    }
  }

  std::unique_ptr<QWebSocket> socket_;
  QMap<int, QJsonObject> answers_;
  QEventLoop* loop_ = nullptr;
  int lastId_ = 0;
  bool closed_ = false;
  int port_ = 0;
  std::string path_;
  EventHandler browserHandler_;
  std::map<QString, EventHandler> sessions_;
};

}  // namespace vrk::chromium
