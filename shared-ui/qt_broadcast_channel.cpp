/*
 * Joins the broadcast channel to the Qt event loop. A socket notifier on the channel's descriptor
 * calls ReadPending, which emits a signal for each message, while Post goes straight to the
 * channel.
 */
#include "qt_broadcast_channel.h"

#include <QSocketNotifier>

namespace vrk {

QtBroadcastChannel::QtBroadcastChannel(const std::string& folder)
    : channel_(folder.empty() ? DefaultBroadcastFolder() : folder) {
  if (!channel_.Open()) return;
  notifier_ = new QSocketNotifier(channel_.Fd(), QSocketNotifier::Read, this);
  connect(notifier_, &QSocketNotifier::activated, this, &QtBroadcastChannel::ReadPending);
}

QtBroadcastChannel::~QtBroadcastChannel() = default;

bool QtBroadcastChannel::Post(std::string_view messageName, std::int32_t first, std::int32_t second) {
  return channel_.Post(messageName, first, second);
}

void QtBroadcastChannel::ReadPending() {
  // Everything that has arrived, without waiting for more.
  while (auto message = channel_.Receive(0)) emit received(*message);
}

// dynamic_cast also yields null for a null pointer, so callers need a single check.
QtBroadcastChannel* InstalledQtBroadcastChannel() { return dynamic_cast<QtBroadcastChannel*>(Broadcasts().get()); }

}  // namespace vrk
