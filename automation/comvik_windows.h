// The automation server's windows for its job controller: the question box
// with its notices and progress bar, the translation options dialog with
// the profile editor and the unit-conversion list, and a report box that
// does not hold the caller. Made on first use by the controller; GUI thread.
#pragma once

#include <QMessageBox>
#include <QPointer>
#include <memory>

#include "automation/controller/comm_control.h"


namespace vrk {

class TfrmDodajProfil;
class TfrmKonwersjaLista;
class TfrmOpcjeTrans;
class TfrmPytanie;

class ComvikWindows final : public CommControlWindows {
 public:
  ComvikWindows();
  ~ComvikWindows() override;

  void CreateDialogs() override;
  void ShowWaitNotice() override;
  void ShowProgressNotice(std::function<void()> onAbort) override;
  void HideNotice() override;
  void SetProgressRange(std::int32_t start, std::int32_t count, std::int32_t current) override;
  void SetProgressPosition(std::int32_t start, std::int32_t count, std::int32_t current) override;
  void ProcessMessages() override;
  void WaitForThread(TBaseThread& thread, const std::function<bool()>& cancelRequested) override;
  bool ShowOptionsDialog(int& chosenLanguage) override;
  void ShowReport(const std::u16string& text) override;
  void SetApplicationTitle(const std::u16string& title) override;

  // The question box, once made (tests press its abort button).
  TfrmPytanie* QuestionBox() const { return question_.get(); }
  TfrmOpcjeTrans* OptionsDialog() const { return options_.get(); }
  // The last report box shown, while it is open.
  QMessageBox* ReportBox() const { return report_; }

 private:
  std::unique_ptr<TfrmPytanie> question_;
  std::unique_ptr<TfrmDodajProfil> profileEditor_;
  std::unique_ptr<TfrmKonwersjaLista> conversions_;
  std::unique_ptr<TfrmOpcjeTrans> options_;
  QPointer<QMessageBox> report_;
};

}  // namespace vrk
