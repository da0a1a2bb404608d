/*
 * Parses the arguments into a command record and runs the list and update commands on a
 * TKonfigModel, writing to the given streams. Parsing reports a wrong command line only as text in
 * Error, so the caller has to test Error before acting on Command, which may already say Update by
 * then. The runners return a status number, and an update is judged by the states the model holds
 * afterwards, not by its messages.
 */
#include "konfig_driver.h"

#include <ostream>

#include "configurator/model/konfig_update.h"
#include "engine/foundations/engine_text.h"

namespace vrk {
namespace {

std::string Lower(std::string_view text) {
  std::string out(text);
  // Only A to Z are folded; the bytes of other UTF-8 letters stay unchanged, so those letters
  // still compare with regard to case.
  for (char& c : out) c = static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
  return out;
}

}  // namespace

KonfigCommandLine ParseKonfigCommandLine(const std::vector<std::string>& arguments) {
  KonfigCommandLine line;
  if (arguments.empty()) return line;
  std::size_t i = 0;
  if (arguments[0] == "--from") {
    if (arguments.size() < 2) {
      line.Error = "--from needs a folder";
      return line;
    }
    line.From = arguments[1];
    i = 2;
  }
  if (i == arguments.size()) return line;  // the window, over DIR
  if (arguments[i] == "--list" && arguments.size() == i + 1) {
    line.Command = KonfigCommand::List;
    return line;
  }
  if (arguments[i] != "--update") {
    line.Error = "usage: rurariredeva [--from DIR] [--list | --update NAME=0|1...]";
    return line;
  }
  line.Command = KonfigCommand::Update;
  for (++i; i < arguments.size(); ++i) {
    const std::string& box = arguments[i];
    // Splitting at the last "=" lets a name hold one itself: "a=b=1" gives the name "a=b" and the
    // value "1". Without "=" the value stays empty and is refused below, as is an empty name.
    const std::size_t equals = box.rfind('=');
    const std::string value = equals == std::string::npos ? std::string() : box.substr(equals + 1);
    if (equals == 0 || (value != "0" && value != "1")) {
      line.Error = "not NAME=0 or NAME=1: " + box;
      return line;
    }
    line.Boxes.emplace_back(box.substr(0, equals), value == "1");
  }
  if (line.Boxes.empty()) line.Error = "--update needs NAME=0|1";
  return line;
}

int RunKonfigList(const TKonfigModel& model, std::ostream& out) {
  for (std::size_t i = 0; i < model.Lines().size(); ++i)
    out << (model.States()[i] ? '1' : '0') << '\t' << HostLineName(model.Lines()[i]) << '\n';
  return 0;
}

int RunKonfigUpdate(TKonfigModel& model, const std::vector<std::pair<std::string, bool>>& boxes, int language,
                    std::ostream& out, std::ostream& err) {
  // Starting from the current states keeps unnamed lines equal to theirs, so Update skips them.
  // When a name is given twice, the later box wins.
  std::vector<bool> wanted = model.States();
  for (const auto& [name, state] : boxes) {
    bool found = false;
    for (std::size_t i = 0; i < model.Lines().size(); ++i) {
      if (Lower(HostLineName(model.Lines()[i])) != Lower(name)) continue;
      wanted[i] = state;
      found = true;
    }
    if (!found) {
      err << "rurariredeva: no host line " << name << '\n';
      return 2;
    }
  }
  // Copied before the call because Update rebuilds the states.
  const std::vector<bool> before = model.States();
  const std::vector<std::u16string> messages = model.Update(wanted, language);
  for (const std::u16string& message : messages) out << Utf16ToUtf8(message) << '\n';
  // A changed line that does not stand as asked failed.
  for (std::size_t i = 0; i < wanted.size(); ++i)
    if (wanted[i] != before[i] && model.States()[i] != wanted[i]) return 1;
  return 0;
}

}  // namespace vrk
