// TfrmMainRurariredeva: the configurator's window. It lists the hosts of
// the edition's add-ins, each checked when the add-in is installed there;
// Update installs the add-ins of the lines checked since and removes those
// unchecked since, then shows one message per changed line in the
// configurator's question box. The flag buttons switch the interface
// language until the program ends (the stored language is read, never
// written). The decisions are in configurator/model/ (TKonfigModel); the
// host lines are found once, at the first show. GUI thread only; an update
// runs on it (the hosts' files are small, the programs it runs are waited
// for at most 10 s each).
#pragma once

#include <QWidget>
#include <memory>
#include <vector>

#include "configurator/model/addin_hosts.h"

class QButtonGroup;
class QLabel;
class QListWidget;
class QPushButton;
class QToolButton;

namespace vrk {

class TKonfigModel;
namespace konfig {
class TfrmPytanie;
}

class TfrmMainRurariredeva final : public QWidget {
  Q_OBJECT

 public:
  // The window over the given folders and host mask.
  explicit TfrmMainRurariredeva(KonfigPaths paths, int hostMask = kEditionHostMask, QWidget* parent = nullptr);
  ~TfrmMainRurariredeva() override;

  // The texts, caption and fonts of a language (also the question box's).
  void ApplyTexts(int language);
  // Rebuilds the check list from the hosts' installed states.
  void RefreshHostList();
  int InterfaceLanguage() const { return language_; }
  konfig::TfrmPytanie& Pytanie() { return *pytanie_; }

  // The controls, named as in the form.
  QLabel* imgWinieta = nullptr;
  QLabel* lblKonfig = nullptr;
  QLabel* lblJezyk = nullptr;
  QListWidget* clbKonfig = nullptr;
  QPushButton* btnUpdate = nullptr;
  QPushButton* btnZamknij = nullptr;
  // The flag buttons, the default interface language's first.
  std::vector<QToolButton*> FlagButtons;

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  void FormShow();
  void btnUpdateClick();
  void btnJezyk1Click(int language);

  KonfigPaths paths_;
  int hostMask_;
  int language_ = 0;
  bool shown_ = false;
  std::unique_ptr<TKonfigModel> model_;
  konfig::TfrmPytanie* pytanie_ = nullptr;
  QButtonGroup* flags_ = nullptr;
  QWidget* flagRow_ = nullptr;
};

}  // namespace vrk
