/*
 * Turns each event into a queued call on the application object; empty work, or no application,
 * drops the event.
 */
#include "ui_thread_poster.h"

#include <QCoreApplication>
#include <utility>

namespace vrk {

speech::EventPoster UiThreadPoster() {
  return [](std::function<void()> work) {
    QCoreApplication* application = QCoreApplication::instance();
    if (!application || !work) return;
    QMetaObject::invokeMethod(application, std::move(work), Qt::QueuedConnection);
  };
}

}  // namespace vrk
