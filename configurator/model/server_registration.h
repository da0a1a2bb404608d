// Registering and unregistering the edition's servers: a program is started
// with "/regserver" or "/unregserver" as its one argument (no shell) and
// waited for up to 10 s; a library is loaded with dlopen and its
// DllRegisterServer or DllUnregisterServer called; a type library (".tlb")
// cannot be loaded here and says so. Every outcome is put into words as the
// last message (English); a quiet call keeps it off standard output.
//
// Unlike a fire-and-forget registration, every call returns whether the
// server registered, so an install whose server file exists but fails to
// register is reported as failed. None of these raises.
#pragma once

#include <chrono>
#include <string>

namespace vrk {

enum class ServerAction { Register, Unregister };

// File kinds: in-process library, type library, program.
inline constexpr int kServerLibrary = 0;
inline constexpr int kServerTypeLibrary = 1;
inline constexpr int kServerProgram = 2;

// How long a program may take to register itself.
inline constexpr std::chrono::seconds kServerRegistrationLimit{10};

// Stores the text as the last message; when not quiet also writes it as a
// line to standard output.
void ReportMessage(const std::string& text, bool quiet);
// The text of the most recent outcome.
std::string LastServerMessage();

// Registers or unregisters a file. Kind 1 forces a type library; any other
// kind lets the file decide: ".tlb" a type library, ".so" (or ".so.N") a
// library, an executable file without those a program. True on success.
bool RegisterServer(const std::string& file, int kind, ServerAction action, bool quiet);

// When the file exists: RegisterServer with the kind its name gives, quiet;
// true when it registered. A missing file is nothing to register: true.
bool RegisterServerFile(const std::string& file);
bool UnregisterServerFile(const std::string& file);

// The edition's server programs in the folder (the automation server
// `comvik` for this edition), each registered; false when one that exists
// failed.
bool RegisterEditionServers(int edition, const std::string& folder);

}  // namespace vrk
