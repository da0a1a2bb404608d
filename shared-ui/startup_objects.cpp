/*
 * Finds start-up objects by name and narrows them by run-time type, so an unknown name, a non-Qt
 * object and a QObject that is no widget give null.
 */
#include "startup_objects.h"

namespace vrk {

QObject* StartupQObject(const StartupContext& context, std::string_view name) {
  const auto* object = context.Find<QtStartupObject>(name);
  return object ? object->Object() : nullptr;
}

QWidget* StartupWidget(StartupObject& object) {
  const auto* qt = dynamic_cast<QtStartupObject*>(&object);
  return qt ? qobject_cast<QWidget*>(qt->Object()) : nullptr;
}

QWidget* StartupMainWindow(const StartupContext& context) {
  return qobject_cast<QWidget*>(StartupQObject(context, context.MainWindowName));
}

}  // namespace vrk
