#include "automation/controller/live_page_translator.h"

#include "platform/hosts/browser_host.h"
#include "webpages/model/translator_ie.h"

namespace vrk {
namespace {

// TTranslatorIE behind the controller's interface. Its events give
// (start, current, end); the controller's handlers take (start, count,
// current). It waits for its HTML threads with the program's messages
// processed, so the controller's windows are not needed here.
class TranslatorIEPage final : public LivePageTranslator {
 public:
  TranslatorIEPage() : translator_(false) {
    translator_.OnProgressRange = [this](int start, int current, int end) {
      if (OnProgressRange) OnProgressRange(start, end, current);
    };
    translator_.OnProgress = [this](int start, int current, int end) {
      if (OnProgress) OnProgress(start, end, current);
    };
  }

  void TranslateDocument(const std::shared_ptr<HostObject>& host, int direction) override {
    auto document = TryQueryHost<HtmlDocument>(host);
    if (!document || translator_.Running()) return;
    translator_.TranslateDocument(document, direction);
  }
  bool Running() const override { return translator_.Running(); }
  void Stop() override { translator_.Stop(); }

 private:
  TTranslatorIE translator_;
};

}  // namespace

std::unique_ptr<LivePageTranslator> MakeLivePageTranslator(CommControlWindows&) {
  return std::make_unique<TranslatorIEPage>();
}

}  // namespace vrk
