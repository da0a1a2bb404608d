/*
 * Keeps the factories and actions registered for a fixed list of names, and owns the objects made
 * from them. Registration comes first; StartupContext::Create then looks up a factory, runs it and
 * stores the result, which Find returns by name until DestroyAll frees the objects from the back.
 */
#include "startup_table.h"

#include <algorithm>
#include <stdexcept>

namespace vrk {
namespace {

bool Lists(const std::vector<std::string>& list, std::string_view name) {
  return std::find(list.begin(), list.end(), name) != list.end();
}

}  // namespace

StartupTable::StartupTable(std::vector<std::string> names, std::vector<std::string> actions)
    : names_(std::move(names)), actions_(std::move(actions)) {}

void StartupTable::Register(std::string_view name, StartupFactory factory) {
  if (!Contains(name)) throw std::logic_error("start-up table: no window named " + std::string(name));
  // emplace does not overwrite, so the first factory stays. Thrown from a static registrar, the
  // exception ends the program through std::terminate.
  if (!factories_.emplace(std::string(name), std::move(factory)).second)
    throw std::logic_error("start-up table: " + std::string(name) + " registered twice");
}

void StartupTable::RegisterAction(std::string_view name, StartupAction action) {
  if (!Lists(actions_, name)) throw std::logic_error("start-up table: no step named " + std::string(name));
  if (!registeredActions_.emplace(std::string(name), std::move(action)).second)
    throw std::logic_error("start-up table: step " + std::string(name) + " registered twice");
}

bool StartupTable::Contains(std::string_view name) const { return Lists(names_, name); }

const StartupFactory* StartupTable::Factory(std::string_view name) const {
  // The map's transparent comparison finds a string_view without building a string.
  const auto it = factories_.find(name);
  return it == factories_.end() ? nullptr : &it->second;
}

const StartupAction* StartupTable::Action(std::string_view name) const {
  const auto it = registeredActions_.find(name);
  return it == registeredActions_.end() ? nullptr : &it->second;
}

StartupContext::~StartupContext() { DestroyAll(); }

StartupObject* StartupContext::Create(const StartupTable& table, std::string_view name) {
  const StartupFactory* factory = table.Factory(name);
  if (!factory) return nullptr;
  // The factory gets this context and can find objects made earlier; its own is added after it
  // returns.
  return Add(name, (*factory)(*this));
}

StartupObject* StartupContext::Add(std::string_view name, std::unique_ptr<StartupObject> object) {
  if (!object) return nullptr;
  // Duplicate names are both kept, and Find gives the earlier. The returned pointer survives
  // growth of the vector, which moves the owners, not the objects.
  objects_.push_back({std::string(name), std::move(object)});
  return objects_.back().object.get();
}

StartupObject* StartupContext::Find(std::string_view name) const {
  for (const Entry& entry : objects_)
    if (entry.name == name) return entry.object.get();
  return nullptr;
}

std::vector<std::string> StartupContext::CreatedNames() const {
  std::vector<std::string> names;
  for (const Entry& entry : objects_) names.push_back(entry.name);
  return names;
}

// The list is tested again after each object, so one added during destruction is freed too.
void StartupContext::DestroyAll() {
  // Each object is out of the list before it is freed, so a window that
  // looks another up while being destroyed never finds itself.
  while (!objects_.empty()) {
    std::unique_ptr<StartupObject> last = std::move(objects_.back().object);
    objects_.pop_back();
    last.reset();
  }
}

}  // namespace vrk
