// The UTF-8 readers on any bytes: nothing fails, well-formed text survives
// the way through UTF-16, and a text that reads strictly as engine text
// reads the same way leniently.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>

#include "engine/foundations/engine_text.h"
#include "fuzz/fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace vrk;
  const std::string_view text(reinterpret_cast<const char*>(data), size);

  const std::u16string wide = Utf8ToUtf16(text);
  const std::string back = Utf16ToUtf8(wide);
  const bool valid = IsValidUtf8(text);
  if (valid) fuzz::Check(back == text, "well-formed UTF-8 survives UTF-16");
  fuzz::Check(IsValidUtf8(back), "UTF-16 gives well-formed UTF-8");

  const std::string engine = Utf8ToEngine(text);
  EngineToUtf8(engine);
  const std::optional<std::string> strict = Utf8ToEngineStrict(text);
  if (strict) {
    fuzz::Check(valid, "strictly read text is well-formed");
    fuzz::Check(*strict == engine, "strict and lenient reading agree");
  }
  for (std::size_t i = 0; i < text.size();) {
    const std::size_t before = i;
    if (engine_text_detail::DecodeUtf8(text.data(), text.size(), i) < 0) {
      fuzz::Check(i == before || i <= text.size(), "a malformed sequence stays inside the text");
      i = before + 1;
    } else {
      fuzz::Check(i > before && i <= text.size(), "decoding moves on inside the text");
    }
  }
  return 0;
}
