// The registration of the automation server with the session bus: the
// activation file $XDG_DATA_HOME/dbus-1/services/vrk.Comvik.service (the
// data home defaults to ~/.local/share) that names the service and the
// program the bus starts for it.
#pragma once

#include <filesystem>
#include <string>

namespace vrk {

// The folder the activation file goes into.
std::filesystem::path ServiceFileFolder();
// The file's text for a program.
std::string ServiceFileText(const std::filesystem::path& program);
// Writes / removes the file; false with a message for the user. Removing a
// file that is not there succeeds.
bool RegisterService(const std::filesystem::path& program, std::string& failure);
bool UnregisterService(std::string& failure);

}  // namespace vrk
