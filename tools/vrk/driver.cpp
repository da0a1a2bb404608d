/*
 * Holds the tables of callable functions and subcommands, and the main function that dispatches on
 * them. Registration blocks add to the tables before main runs; main then looks up the function
 * for `call`, prints the table for `list`, and tries any other first word as a subcommand.
 * Exceptions from the handlers end in main, which turns them into a message and an exit code.
 */
#include "driver.h"

#include <cstdio>
#include <iostream>

namespace vrk::driver {

namespace {

struct CallEntry {
  std::string params;
  CallHandler handler;
};
struct SubcommandEntry {
  std::string usage;
  SubcommandHandler handler;
};

// Built on first use, because registrars in other files may call in before this file's own statics
// would exist.
std::map<std::string, CallEntry>& Calls() {
  static std::map<std::string, CallEntry> calls;
  return calls;
}
std::map<std::string, SubcommandEntry>& Subcommands() {
  static std::map<std::string, SubcommandEntry> subs;
  return subs;
}

int Usage() {
  std::cerr << "usage: vrk call NAME ARG...   call an engine function\n"
               "       vrk list               list the callable functions\n";
  for (const auto& [name, entry] : Subcommands()) std::cerr << "       vrk " << entry.usage << "\n";
  return 2;
}

}  // namespace

void RegisterCall(const std::string& name, const std::string& params, CallHandler handler) {
  Calls()[name] = CallEntry{params, std::move(handler)};
}

void RegisterSubcommand(const std::string& name, const std::string& usage, SubcommandHandler handler) {
  Subcommands()[name] = SubcommandEntry{usage, std::move(handler)};
}

std::u16string Value<std::u16string>::Parse(const std::string& arg) {
  if (!IsValidUtf8(arg)) throw UsageError("argument is not valid UTF-8");
  return Utf8ToUtf16(arg);
}

std::string Value<std::u16string>::Show(const std::u16string& v) { return Utf16ToUtf8(v); }

// Tests every byte value in turn, so the members print in byte order, each once.
std::string Value<CharSet>::Show(const CharSet& v) {
  std::string bytes;
  for (int b = 0; b < 256; ++b)
    if (v.Contains(static_cast<unsigned char>(b))) bytes += static_cast<char>(b);
  return EngineToUtf8(bytes);
}

namespace detail {
std::string ParamList(const std::vector<std::string>& names) {
  std::string s;
  for (const auto& n : names) {
    // Pure out-parameters take no argument, so they are left out: {"text", ">start"} gives "text".
    if (!n.empty() && n[0] == '>') continue;
    if (!s.empty()) s += ' ';
    s += n;
  }
  return s;
}
}  // namespace detail

}  // namespace vrk::driver

int main(int argc, char** argv) {
  using namespace vrk::driver;
  std::vector<std::string> args(argv + 1, argv + argc);
  if (args.empty()) return Usage();
  try {
    const std::string& verb = args[0];
    if (verb == "call") {
      if (args.size() < 2) return Usage();
      auto it = Calls().find(args[1]);
      if (it == Calls().end()) {
        std::cerr << "vrk: unknown function: " << args[1] << "\n";
        return 2;
      }
      // The handler returns its whole output before anything is printed, so a call that throws
      // leaves nothing on stdout.
      std::string out = it->second.handler(Args(args).subspan(2));
      std::fwrite(out.data(), 1, out.size(), stdout);
      return 0;
    }
    if (verb == "list") {
      for (const auto& [name, entry] : Calls()) std::cout << name << (entry.params.empty() ? "" : " ") << entry.params << "\n";
      return 0;
    }
    // "call" and "list" are handled above, so a subcommand registered under either name would not
    // be reached.
    auto sub = Subcommands().find(verb);
    if (sub == Subcommands().end()) return Usage();
    return sub->second.handler(Args(args).subspan(1));
  } catch (const UsageError& e) {
    // UsageError is itself a std::exception, so its handler has to come first or bad arguments
    // would exit with 1.
    std::cerr << "vrk: " << e.what() << "\n";
    return 2;
  } catch (const std::exception& e) {
    std::cerr << "vrk: " << e.what() << "\n";
    return 1;
  }
}
