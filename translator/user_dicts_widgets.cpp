/*
 * Small helpers for building and placing dialogs, plus the link from a main-window action to a
 * window's command. The direction box keeps the pair number as item data, so selection goes by
 * pair and not by position.
 */
#include "user_dicts_widgets.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QSignalBlocker>

#include "engine/foundations/settings_object.h"
#include "main_window.h"
#include "shared-ui/startup_objects.h"
#include "translator/model/tarvik_startup.h"
#include "translator/model/user_dictionary_list_model.h"
#include "viewer_texts.h"

namespace vrk {

namespace {

constexpr int kDictionaryLabelText = 165;
constexpr int kDirectionBoxGap = 8;

}  // namespace

QString CachedText(int number) { return QString::fromStdU16String(Settings().TextsW.Text(number)); }

QString WithoutAccelerator(QString caption) { return caption.remove(QLatin1Char('&')); }

void FillDirectionBox(QComboBox& box, int pair) {
  // Clearing and adding items would otherwise emit index changes to the owner's slots. The second
  // blocker inside SelectDirection restores the blocked state it found, so the box stays quiet
  // until this one ends.
  const QSignalBlocker quiet(box);
  box.clear();
  for (const DirectionItem& item : DirectionItems()) box.addItem(QString::fromStdU16String(item.Caption), item.Pair);
  SelectDirection(box, pair);
}

void SelectDirection(QComboBox& box, int pair) {
  const QSignalBlocker quiet(box);
  // findData gives -1 for a pair that is not listed, which leaves the box with nothing selected.
  box.setCurrentIndex(box.findData(pair));
}

void CentreOnActiveWindow(QWidget& window) {
  const QWidget* active = QApplication::activeWindow();
  if (active == nullptr || active == &window) return;
  // The size must be settled before it is halved below: a 300 by 200 window over a centre of (500,
  // 400) goes to (350, 300).
  window.adjustSize();
  const QRect over = active->frameGeometry();
  window.move(over.center() - QPoint(window.width() / 2, window.height() / 2));
}

void CaptionDirectionLabel(QLabel& label) {
  label.setText(ViewerText(kDictionaryLabelText));
  label.setContentsMargins(0, 0, kDirectionBoxGap, 0);
}

QPushButton* NamedButton(QWidget* parent, const char* name) {
  auto* button = new QPushButton(parent);
  button->setObjectName(QLatin1String(name));
  return button;
}

QCheckBox* NamedCheckBox(QWidget* parent, const char* name) {
  auto* box = new QCheckBox(parent);
  box->setObjectName(QLatin1String(name));
  return box;
}

// The buttons belong to `dialog`, but the row has no parent until the caller adds it to a layout.
// Connecting them is also the caller's task.
QHBoxLayout* OkCancelRow(QWidget* dialog, QPushButton*& ok, QPushButton*& cancel) {
  auto* row = new QHBoxLayout;
  row->addStretch();
  ok = NamedButton(dialog, "btnOK");
  ok->setDefault(true);
  cancel = NamedButton(dialog, "btnAnuluj");
  row->addWidget(ok);
  row->addWidget(cancel);
  return row;
}

void OnMainWindowCommand(const StartupContext& context, std::string_view action, std::function<void(int pair)> run) {
  auto* main = FindStartupObject<TfrmMain>(context, kTranslatorWindow);
  if (main == nullptr) return;
  QPointer<TfrmMain> window(main);
  // The handler may outlive the window, hence the guarded pointer. The pair is looked up on each
  // command, not at registration.
  main->SetCommandHandler(action, [window, run = std::move(run)] {
    if (!window) return;
    const TfraTranslationWindow* active = window->ActiveWindow();
    run(active != nullptr ? active->Pair() : Settings().TranslatorPair);
  });
}

}  // namespace vrk
