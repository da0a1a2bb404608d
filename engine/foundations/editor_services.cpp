#include "editor_services.h"

#include <mutex>

namespace vrk {
namespace {

// Inserts the text as it is: without the application there is no format
// conversion.
class PlainEditorServices final : public EditorServices {
 public:
  void InsertEditText(std::string_view text, EditControl& control, int, int, int) override {
    if (!text.empty()) control.ReplaceSelection(text);
  }
};

std::mutex& ServicesLock() {
  static std::mutex lock;
  return lock;
}

std::shared_ptr<EditorServices>& Installed() {
  static std::shared_ptr<EditorServices> services;
  return services;
}

}  // namespace

void InstallEditorServices(std::shared_ptr<EditorServices> services) {
  std::lock_guard guard(ServicesLock());
  Installed() = std::move(services);
}

std::shared_ptr<EditorServices> Editor() {
  static const auto plain = std::make_shared<PlainEditorServices>();
  std::lock_guard guard(ServicesLock());
  return Installed() ? Installed() : plain;
}

void InsertEditText(std::string_view text, EditControl& control, int language, int textFormat, int controlFormat) {
  Editor()->InsertEditText(text, control, language, textFormat, controlFormat);
}

void TextLinesControl::AddLine(std::string_view line) {
  text_ += line;
  text_ += '\n';
}

void TextLinesControl::ReplaceSelection(std::string_view text) { text_ += text; }

std::vector<std::string> TextLinesControl::Lines() const {
  std::vector<std::string> lines;
  std::size_t from = 0;
  while (from < text_.size()) {
    std::size_t end = text_.find('\n', from);
    if (end == std::string::npos) end = text_.size();
    lines.emplace_back(text_.substr(from, end - from));
    from = end + 1;
  }
  return lines;
}

}  // namespace vrk
