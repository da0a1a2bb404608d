/*
 * Ties each callback's effect to its owner's lifetime: all three registrations pass through one
 * wrapper and differ only in the list they join.
 */
#include "settings_observers.h"

#include <utility>

namespace vrk {
namespace {

TTransUstawienia::Observer Guarded(QObject* owner, std::function<void()> observer) {
  // The guard is tested at each notification; a null owner makes an observer that does nothing.
  return [guard = QPointer<QObject>(owner), observer = std::move(observer)] {
    if (guard) observer();
  };
}

}  // namespace

void AddLoadObserverFor(QObject* owner, std::function<void()> observer) {
  Settings().AddLoadObserver(Guarded(owner, std::move(observer)));
}

void AddSaveObserverFor(QObject* owner, std::function<void()> observer) {
  Settings().AddSaveObserver(Guarded(owner, std::move(observer)));
}

void AddLanguageObserverFor(QObject* owner, std::function<void()> observer) {
  Settings().AddLanguageObserver(Guarded(owner, std::move(observer)));
}

}  // namespace vrk
