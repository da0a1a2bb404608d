#include "automation/controller/live_page_translator.h"

#include <atomic>
#include <optional>

#include "engine/sentence/html_translation.h"
#include "platform/hosts/browser_host.h"

namespace vrk {
namespace {

class PlainPageTranslator final : public LivePageTranslator {
 public:
  explicit PlainPageTranslator(CommControlWindows& windows) : windows_(windows) {}

  void TranslateDocument(const std::shared_ptr<HostObject>& host, int direction) override {
    auto document = TryQueryHost<HtmlDocument>(host);
    if (!document || running_) return;
    running_ = true;
    stop_ = false;
    if (OnProgressRange) OnProgressRange(0, 1000, 0);
    try {
      // A text whose translation was stopped stays as it was: half an HTML
      // text written back would cut the page short.
      if (auto title = Translate(document->Title(), direction, false)) document->SetTitle(*title);
      if (!stop_) {
        auto body = document->Body();
        if (auto html = Translate(body->InnerHtml(), direction, true)) body->SetInnerHtml(*html);
      }
    } catch (const HostError&) {
      // A page that went away keeps what was written.
    }
    if (OnProgress) OnProgress(0, 1000, 1000);
    running_ = false;
    stop_ = false;
  }

  bool Running() const override { return running_; }
  void Stop() override { stop_ = true; }

 private:
  std::optional<std::u16string> Translate(const std::u16string& html, int direction, bool progress) {
    TTransThreadHTML thread;
    thread.SetDirection(static_cast<std::uint8_t>(direction));
    thread.InputHtml = html;
    thread.ReportWords = false;
    if (progress && OnProgress)
      thread.OnLineProgress = [this](TCustomTransThread2&, std::int32_t start, std::int32_t count,
                                     std::int32_t current) {
        if (start < count) OnProgress(0, 1000, static_cast<std::int32_t>(1000LL * current / (count - start)));
      };
    thread.Start();
    windows_.WaitForThread(thread, [this] { return stop_.load(); });
    thread.WaitFor();
    if (stop_ || thread.ErrorKind != TCustomTransThread2::kErrorNone) return std::nullopt;
    return thread.OutputHtml;
  }

  CommControlWindows& windows_;
  bool running_ = false;
  std::atomic<bool> stop_{false};
};

}  // namespace

std::unique_ptr<LivePageTranslator> MakeLivePageTranslator(CommControlWindows& windows) {
  return std::make_unique<PlainPageTranslator>(windows);
}

}  // namespace vrk
