// TfrmMain's speech and Word export: reading the active pane aloud through
// the program's speech object (read all, read the selection or from the
// caret, pause, resume, stop; F5 reads, pauses and resumes), the speech
// actions' states, and the export of the active pane's text into a new
// document of the office's word processor.
//
// The export object is held for the window's life, so that a second export
// goes to the same word processor while it runs; once that one is gone (the
// user closed it) the next export makes a new object. Speech is English
// only; without the edition's speech feature the actions stay disabled.
#include <QAction>

#include "engine/foundations/application_services.h"
#include "engine/foundations/edition_record.h"
#include "engine/foundations/interface_texts.h"
#include "engine/foundations/language_table.h"
#include "engine/foundations/program_environment.h"
#include "engine/foundations/settings_object.h"
#include "platform/hosts/host_objects.h"
#include "platform/hosts/office_host.h"
#include "shared-ui/model/speech_objects.h"
#include "shared-ui/speech_controls.h"
#include "translator/main_window.h"

namespace vrk {

namespace {

constexpr int kTextCommunicationError = 114;  // "Communication error !"

}  // namespace

void TfrmMain::ConnectSpeechCommands() {
  const auto english = [this]() -> RichEdit* {
    if (!activeWindow_ || activeWindow_->State().ActiveLanguage != kLangEnglish) return nullptr;
    return activeWindow_->ActiveEditor();
  };
  handlers_["actGadajAll"] = [this, english] {
    RichEdit* pane = english();
    if (!pane || !Speech()) return;
    pane->SetSelStart(0);
    Speech()->Speak(pane->Text(), SpeechControlOf(pane));
  };
  handlers_["actGadaj"] = [this, english] {
    TGadanie* speech = Speech();
    if (!speech) return;
    if (speech->Paused()) {
      speech->Resume();
      return;
    }
    RichEdit* pane = english();
    if (!pane) return;
    const std::u16string text =
        pane->SelLength() > 0 ? pane->SelectedText() : pane->Text().substr(static_cast<std::size_t>(pane->SelStart()));
    speech->Speak(text, SpeechControlOf(pane));
  };
  handlers_["actGadajPause"] = [] {
    if (TGadanie* speech = Speech()) speech->Pause();
  };
  handlers_["actGadajStop"] = [] {
    if (TGadanie* speech = Speech()) speech->Stop();
  };
  handlers_["actWordEksport"] = [this] { WordExport(); };
}

SpeechControl* TfrmMain::SpeechControlOf(RichEdit* pane) {
  if (speechControl_ && speechPane_ == pane) return speechControl_.get();
  if (speechControl_ && Speech()) Speech()->ForgetControl(speechControl_.get());
  speechControl_ = std::make_unique<TextEditSpeechControl>(pane);
  speechPane_ = pane;
  return speechControl_.get();
}

void TfrmMain::UpdateSpeechActions() {
  constexpr const char* kSpeechActions[] = {"actGadajAll", "actGadaj", "actGadajStop", "actGadajPause",
                                            "actSpeechRecognition"};
  if (!EditionHasFeature(2)) {
    for (const char* name : kSpeechActions) Action(name)->setEnabled(false);
    return;
  }
  const TGadanie* speech = Speech();
  const bool usable = activeWindow_ && activeWindow_->State().ActiveLanguage == kLangEnglish && !running_;
  const bool voiced = usable && speech && speech->Available();
  const bool speaking = speech && speech->Speaking();
  const bool paused = speech && speech->Paused();
  Action("actGadajAll")->setEnabled(voiced && !speaking);
  Action("actGadaj")->setEnabled((voiced && !speaking) || paused);
  Action("actGadajStop")->setEnabled(speaking);
  Action("actGadajPause")->setEnabled(speaking && !paused);
  Action("actSpeechRecognition")->setEnabled(voiced && HasCommandHandler("actSpeechRecognition"));
}

void TfrmMain::StopSpeech() {
  if (TGadanie* speech = Speech()) speech->Stop();
}

void TfrmMain::WordExport() {
  if (!activeWindow_) return;
  RichEdit* pane = activeWindow_->ActiveEditor();
  const auto fail = [] {
    AskQuestion(DialogOwner::MainForm, GetInterfaceTextW(Settings().JezykInterfejsu, kTextCommunicationError, false),
                false, false, kAlignCentre, kQuestionOk);
  };
  // The word processor of the held object, else a new one.
  bool shown = false;
  if (wordBasic_) {
    try {
      wordBasic_->AppShow();
      shown = true;
    } catch (const HostError&) {
      wordBasic_.reset();  // closed since, or never reached
    }
  }
  if (!shown) {
    try {
      if (makeWordBasic) wordBasic_ = makeWordBasic();
      if (!wordBasic_) return fail();
      wordBasic_->AppShow();
    } catch (const std::exception&) {
      wordBasic_.reset();
      return fail();
    }
  }
  try {
    wordBasic_->FileNew();
    wordBasic_->Insert(pane->SelLength() > 0 ? pane->SelectedText() : pane->Text());
  } catch (const std::exception&) {
    fail();
  }
}

}  // namespace vrk
