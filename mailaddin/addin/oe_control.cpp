#include "mailaddin/addin/oe_control.h"

#include "automation/controller/comm_control.h"
#include "engine/dictionaries/dictionary_sets.h"
#include "engine/foundations/flag_scope.h"
#include "engine/foundations/program_environment.h"
#include "engine/foundations/settings_object.h"
#include "engine/sentence/html_translation.h"

namespace vrk {

void TVarnakOEControl::StartEngine() {
  const std::lock_guard guard(lock_);
  if (started_ || starting_) return;
  const FlagScope starting(starting_);
  // The add-in shares the web-page translator's settings.
  Settings().SetDefaults(kProgramWebTranslator, {});
  // Every translation takes dictionary objects of its own.
  Settings().SeparateSubsets = true;
  Settings().Load(true);
  windows_.ProcessMessages();
  started_ = true;
}

void TVarnakOEControl::StopEngine() {
  const std::lock_guard guard(lock_);
  if (!started_) return;
  DictionarySets().Clear();
  windows_.ProcessMessages();
  started_ = false;
}

void TVarnakOEControl::LoadPairDictionaries(int pair) {
  const std::lock_guard guard(lock_);
  Settings().LoadPairDictionaries(pair, false, false);
}

void TVarnakOEControl::RequestCancel() {
  if (busy_) cancel_ = true;
}

std::u16string TVarnakOEControl::TranslateHTML(const std::u16string& html, int pair) {
  if (busy_) return html;
  // Busy from the start: an abort that comes while the engine starts or the
  // dictionaries load (their event loop runs) counts too.
  const FlagScope busy(busy_);
  cancel_ = false;
  struct NoticeScope {
    TVarnakOEControl& control;
    ~NoticeScope() {
      control.windows_.HideNotice();
      control.cancel_ = false;
    }
  } notice{*this};
  StartEngine();
  if (!started_) return html;
  windows_.ShowProgressNotice([this] { RequestCancel(); });
  LoadPairDictionaries(pair);
  if (cancel_) return html;
  // The load closes the box with its own notice: shown again for the run.
  windows_.ShowProgressNotice([this] { RequestCancel(); });

  TTransThreadHTML thread;
  thread.SetDirection(static_cast<std::uint8_t>(pair));
  thread.OnProgress = [this](TCustomTransThread2&, std::int32_t start, std::int32_t count, std::int32_t current) {
    windows_.SetProgressRange(start, count, current);
  };
  thread.OnLineProgress = [this](TCustomTransThread2&, std::int32_t start, std::int32_t count, std::int32_t current) {
    windows_.SetProgressPosition(start, count, current);
  };
  thread.ReportWords = false;
  thread.InputHtml = html;
  thread.Start();
  windows_.WaitForThread(thread, [this] { return cancel_.load(); });
  thread.WaitFor();
  // A failed run gives nothing to write back: the body stays as it came.
  if (thread.ErrorKind != TCustomTransThread2::kErrorNone) return html;
  return thread.OutputHtml;
}

}  // namespace vrk
