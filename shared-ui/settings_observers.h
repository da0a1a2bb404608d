// The settings observers of a window or module. The settings object never
// removes an observer, and it outlives the windows; these wrappers hold the
// window through a QPointer, so an observer of a window already freed (at
// exit, or in a test that makes windows one after another) does nothing.
// Register once, when the window is made; UI thread only.
#pragma once

#include <QObject>
#include <QPointer>
#include <functional>

#include "engine/foundations/settings_object.h"

namespace vrk {

// After the stored settings were loaded: copy them into the window.
void AddLoadObserverFor(QObject* owner, std::function<void()> observer);
// Before the settings are saved: copy the window's values back.
void AddSaveObserverFor(QObject* owner, std::function<void()> observer);
// After the interface language changed: re-caption the window.
void AddLanguageObserverFor(QObject* owner, std::function<void()> observer);

}  // namespace vrk
