/*
 * Carries out the controller's window calls with Qt dialogs that are made on first use and kept
 * until the end. The notices share one question box: ShowWaitNotice and ShowProgressNotice fill
 * it, the progress calls move its bar, and HideNotice clears it together with its abort callback.
 * Progress and hide calls do nothing before the box exists, while those that need a dialog go
 * through CreateDialogs first.
 */
#include "automation/comvik_windows.h"

#include <QCoreApplication>
#include <QMessageBox>

#include "engine/foundations/application_services.h"
#include "engine/foundations/engine_text.h"
#include "engine/foundations/interface_texts.h"
#include "engine/foundations/settings_object.h"
#include "shared-ui/gui_wait.h"
#include "shared-ui/profile_editor_dialog.h"
#include "shared-ui/question_box.h"
#include "shared-ui/speech_options_page.h"
#include "shared-ui/translation_options_dialog.h"
#include "shared-ui/unit_conversion_list_dialog.h"

namespace vrk {
namespace {

std::u16string Text(int number) { return GetInterfaceTextW(Settings().JezykInterfejsu, number, false); }

}  // namespace

ComvikWindows::ComvikWindows() = default;

ComvikWindows::~ComvikWindows() {
  // The installed service was built on a plain pointer to the box, so it is taken out before
  // question_ is freed.
  if (question_) InstallQuestionDialog(nullptr);
  // The pointer is null once the box has closed and freed itself, and deleting null does nothing.
  delete report_.data();
}

void ComvikWindows::CreateDialogs() {
  // Each dialog has its own check, so a repeated call makes just those still lacking.
  if (!question_) {
    question_ = std::make_unique<TfrmPytanie>();
    InstallQuestionDialog(std::make_shared<QuestionBoxService>(question_.get()));
  }
  if (!profileEditor_) profileEditor_ = std::make_unique<TfrmDodajProfil>();
  if (!conversions_) conversions_ = std::make_unique<TfrmKonwersjaLista>();
  if (!options_) {
    options_ = std::make_unique<TfrmOpcjeTrans>(std::make_unique<TfraOpcjeGadanieTemplate>(false));
    // The editor stays owned here; options_ is declared after profileEditor_ and is therefore
    // destroyed before it.
    options_->ProfileEditor = [this] { return profileEditor_.get(); };
  }
}

void ComvikWindows::ShowWaitNotice() {
  CreateDialogs();
  question_->Ask(nullptr, Text(134), false, false, 0, kQuestionNotice);
}

void ComvikWindows::ShowProgressNotice(std::function<void()> onAbort) {
  CreateDialogs();
  // Set before the box shows, so that even the first press of the button reaches the callback.
  question_->OnYes = std::move(onAbort);
  question_->Ask(nullptr, Text(143), true, false, 0, kQuestionNoticeButton);
}

void ComvikWindows::HideNotice() {
  if (!question_) return;
  question_->OnYes = nullptr;
  question_->HideNotice();
}

void ComvikWindows::SetProgressRange(std::int32_t start, std::int32_t count, std::int32_t current) {
  if (question_) question_->SetProgressRange(start, count, current);
}

void ComvikWindows::SetProgressPosition(std::int32_t start, std::int32_t count, std::int32_t current) {
  if (question_) question_->SetProgressPosition(start, count, current);
}

void ComvikWindows::ProcessMessages() { QCoreApplication::processEvents(); }

void ComvikWindows::WaitForThread(TBaseThread& thread, const std::function<bool()>& cancelRequested) {
  WaitForThreadEnd(thread, cancelRequested);
}

bool ComvikWindows::ShowOptionsDialog(int& chosenLanguage) {
  CreateDialogs();
  // When the dialog is not accepted, chosenLanguage keeps the caller's value.
  if (!options_->ShowPage(4)) return false;
  chosenLanguage = options_->ChosenInterfaceLanguage();
  return true;
}

void ComvikWindows::ShowReport(const std::u16string& text) {
  // A box of its own for every report; it frees itself when closed.
  auto* box = new QMessageBox(QMessageBox::NoIcon, QCoreApplication::applicationName(),
                              QString::fromStdU16String(text), QMessageBox::Ok);
  box->setAttribute(Qt::WA_DeleteOnClose);
  box->setModal(false);
  box->show();
  report_ = box;
}

void ComvikWindows::SetApplicationTitle(const std::u16string& title) {
  if (auto shell = Shell()) shell->SetTitle(title);
}

}  // namespace vrk
