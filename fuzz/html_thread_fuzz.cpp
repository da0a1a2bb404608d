// The HTML thread on any document, read as the front end reads bytes, with
// and without the charset conversions, over the small dictionary set of the
// thread tests.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "engine/foundations/code_pages.h"
#include "engine/foundations/language_table.h"
#include "engine/foundations/program_environment.h"
#include "engine/foundations/settings_object.h"
#include "engine/sentence/html_translation.h"
#include "fuzz/fixture_dictionaries.h"
#include "fuzz/fuzz_support.h"

namespace {

using namespace vrk;

class HtmlThread : public TTransThreadHTML {
 public:
  HtmlThread() {
    SetDirection(static_cast<std::uint8_t>(LanguagesToPair(kLangEnglish, kLangPolish)));
    UseSynchronize = false;
  }
  // Waits here because the base class's members, which the thread works on, are destroyed once
  // this body returns.
  ~HtmlThread() override { WaitFor(); }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  // The static's initializer runs once per process, so later inputs reuse the loaded dictionaries.
  static const bool loaded = [] {
    fuzz::LoadFixtureDictionaries("engine/sentence/tests/fixtures/thread_set", kLangEnglish, kLangPolish);
    Settings().TrybPracy = 0;
    return true;
  }();
  (void)loaded;
  fuzz::FuzzInput in(data, size);
  HtmlThread thread;
  // Six choices take one byte each and the rest is the document, so a new choice placed before it
  // changes how stored inputs are read.
  thread.DocumentKind = static_cast<std::uint8_t>(in.Pick(2));
  thread.ConvertInput = in.Flag();
  thread.ConvertOutput = in.Flag();
  thread.KeepInputCharset = in.Flag();
  thread.MarkTranslated = in.Flag();
  thread.OutputCharset = static_cast<std::uint8_t>(in.Pick(13));
  thread.InputHtml = AnsiToWideText(in.Rest(), kLangEnglish, true);
  // Everything the thread reads is set before this call.
  thread.Start();
  // The results are read only after the thread has ended; without the wait, Finished could still
  // be false.
  thread.WaitFor();
  fuzz::Check(thread.Finished, "the thread finishes");
  fuzz::Check(thread.ErrorKind == 0, "the thread translates without failure");
  return 0;
}
