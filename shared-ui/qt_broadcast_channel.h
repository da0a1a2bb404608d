// The program's end of the broadcast channel (platform/broadcast) in the Qt
// event loop: it posts as the engine's BroadcastService, and every message
// that arrives (the "TransZmianaSU" of another program, or this program's
// own copy) is read when the channel's socket is ready and handed on as
// `received`, on the GUI thread. Installed at start-up; a channel that
// cannot be opened (a folder that is not the user's own) posts and receives
// nothing, and the program runs on without it.
#pragma once

#include <QObject>
#include <memory>

#include "engine/foundations/application_services.h"
#include "platform/broadcast/broadcast_channel.h"

class QSocketNotifier;

namespace vrk {

class QtBroadcastChannel final : public QObject, public BroadcastService {
  Q_OBJECT

 public:
  // Opens the channel in the folder (the user's default when empty).
  explicit QtBroadcastChannel(const std::string& folder = {});
  ~QtBroadcastChannel() override;

  bool IsOpen() const { return channel_.IsOpen(); }
  bool Post(std::string_view messageName, std::int32_t first, std::int32_t second) override;

 signals:
  void received(const vrk::BroadcastMessage& message);

 private:
  void ReadPending();

  BroadcastChannel channel_;
  QSocketNotifier* notifier_ = nullptr;
};

// The installed channel when it is this Qt one; null otherwise.
QtBroadcastChannel* InstalledQtBroadcastChannel();

}  // namespace vrk
