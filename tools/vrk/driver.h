// The engine driver: reaches engine functions from the shell.
//
//   vrk call NAME ARG...   calls one engine function and prints its result
//   vrk list               lists the callable functions with their parameters
//   vrk <subcommand> ...   the other tools (sort, freq, ...)
//
// Conventions: text arguments are UTF-8 and reach the function as engine bytes
// (wide text for wide parameters); numbers are decimal; booleans true/false or
// 1/0. The result is printed on the first line (text as UTF-8), then every
// in-out or out parameter as name=value in parameter order. An unknown function
// or a bad argument prints a message on stderr and exits 2; a failure inside
// the engine prints it on stderr and exits 1.
//
// Each engine area registers its functions in its own commands_<area>.cpp:
//
//   VRK_COMMANDS(case_mapping) {
//     Function("UpCaseChar1250", &UpCaseChar1250, {"c"});
//     Function("WordAround", &WordAroundCall, {"text", "language", "position", ">start", ">length"});
//   }
//
// A name starting with '>' is a pure out-parameter: it takes no argument.
#pragma once

#include <charconv>
#include <cstdint>
#include <functional>
#include <map>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/foundations/char_set.h"
#include "engine/foundations/engine_text.h"

namespace vrk::driver {

// A bad command line: printed on stderr, exit code 2.
class UsageError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

using Args = std::span<const std::string>;
// Runs one call and writes its output lines (each ending in '\n').
using CallHandler = std::function<std::string(Args)>;
// Runs a subcommand with its arguments; returns the exit code.
using SubcommandHandler = std::function<int(Args)>;

void RegisterCall(const std::string& name, const std::string& params, CallHandler handler);
void RegisterSubcommand(const std::string& name, const std::string& usage, SubcommandHandler handler);

// Argument parsing and value printing for each parameter type. Specialise for
// further types in the commands file of the area that owns the type.
template <class T, class Enable = void>
struct Value;

template <>
struct Value<std::string> {
  static std::string Parse(const std::string& arg) {
    auto s = Utf8ToEngineStrict(arg);
    if (!s) throw UsageError("text has a character with no engine byte: " + arg);
    return *s;
  }
  static std::string Show(const std::string& v) { return EngineToUtf8(v); }
};

template <>
struct Value<std::string_view> {
  // Views of parsed arguments are kept alive by the call's storage.
  static std::string Show(std::string_view v) { return EngineToUtf8(v); }
};

template <>
struct Value<char> {
  static char Parse(const std::string& arg) {
    std::string s = Value<std::string>::Parse(arg);
    if (s.size() != 1) throw UsageError("expected one character: " + arg);
    return s[0];
  }
  static std::string Show(char v) { return EngineCharToUtf8(v); }
};

template <>
struct Value<bool> {
  static bool Parse(const std::string& arg) {
    if (arg == "true" || arg == "1") return true;
    if (arg == "false" || arg == "0") return false;
    throw UsageError("expected true or false: " + arg);
  }
  static std::string Show(bool v) { return v ? "true" : "false"; }
};

template <class T>
struct Value<T, std::enable_if_t<std::is_integral_v<T> && !std::is_same_v<T, bool> && !std::is_same_v<T, char>>> {
  static T Parse(const std::string& arg) {
    T v{};
    auto [p, ec] = std::from_chars(arg.data(), arg.data() + arg.size(), v);
    if (ec != std::errc() || p != arg.data() + arg.size()) throw UsageError("expected a decimal number: " + arg);
    return v;
  }
  static std::string Show(T v) { return std::to_string(v); }
};

template <class T>
struct Value<T, std::enable_if_t<std::is_floating_point_v<T>>> {
  static T Parse(const std::string& arg) {
    T v{};
    auto [p, ec] = std::from_chars(arg.data(), arg.data() + arg.size(), v);
    if (ec != std::errc() || p != arg.data() + arg.size()) throw UsageError("expected a number: " + arg);
    return v;
  }
  // The shortest form that reads back exactly.
  static std::string Show(T v) {
    char buf[64];
    auto [p, ec] = std::to_chars(buf, buf + sizeof buf, v);
    return std::string(buf, p);
  }
};

template <>
struct Value<std::u16string> {
  static std::u16string Parse(const std::string& arg);
  static std::string Show(const std::u16string& v);
};

// A character set argument: the set of the argument's characters.
template <>
struct Value<CharSet> {
  static CharSet Parse(const std::string& arg) { return CharSet(Value<std::string>::Parse(arg)); }
  static std::string Show(const CharSet& v);
};

namespace detail {

// Views are parsed into owned strings.
template <class P>
using Stored = std::conditional_t<
    std::is_same_v<std::decay_t<P>, std::string_view>, std::string,
    std::conditional_t<std::is_same_v<std::decay_t<P>, std::u16string_view>, std::u16string, std::decay_t<P>>>;

template <class P>
constexpr bool kIsOut = std::is_lvalue_reference_v<P> && !std::is_const_v<std::remove_reference_t<P>>;

template <class T>
std::string ShowValue(const T& v) {
  return Value<T>::Show(v);
}

template <class R, class... P, std::size_t... I>
std::string Invoke(R (*fn)(P...), const std::vector<std::string>& names, Args args, std::index_sequence<I...>) {
  std::tuple<Stored<P>...> values;
  std::size_t next = 0;
  [[maybe_unused]] auto take = [&](auto& slot, const std::string& name) {
    using S = std::decay_t<decltype(slot)>;
    if (!name.empty() && name[0] == '>') return;
    if (next >= args.size()) throw UsageError("missing argument: " + name);
    slot = Value<S>::Parse(args[next++]);
  };
  (take(std::get<I>(values), names[I]), ...);
  if (next != args.size()) throw UsageError("too many arguments");
  std::string out;
  if constexpr (std::is_void_v<R>) {
    fn(std::get<I>(values)...);
  } else {
    out += ShowValue(static_cast<std::decay_t<R>>(fn(std::get<I>(values)...))) + "\n";
  }
  [[maybe_unused]] auto show = [&](const auto& slot, const std::string& name, bool isOut) {
    if (!isOut) return;
    out += (name[0] == '>' ? name.substr(1) : name) + "=" + ShowValue(slot) + "\n";
  };
  (show(std::get<I>(values), names[I], kIsOut<P>), ...);
  return out;
}

std::string ParamList(const std::vector<std::string>& names);

}  // namespace detail

// Registers an engine function for `vrk call`, with one name per parameter.
template <class R, class... P>
void Function(const std::string& name, R (*fn)(P...), std::vector<std::string> names) {
  if (names.size() != sizeof...(P)) throw std::logic_error("parameter names do not fit " + name);
  std::string params = detail::ParamList(names);
  RegisterCall(name, params, [fn, names = std::move(names)](Args args) {
    return detail::Invoke(fn, names, args, std::index_sequence_for<P...>{});
  });
}

struct Registrar {
  explicit Registrar(void (*fn)()) { fn(); }
};

}  // namespace vrk::driver

// Defines a block of registrations that runs when the driver starts.
#define VRK_COMMANDS(area)                                                   \
  static void vrk_register_##area();                                        \
  static const ::vrk::driver::Registrar vrk_registrar_##area{&vrk_register_##area}; \
  static void vrk_register_##area()
