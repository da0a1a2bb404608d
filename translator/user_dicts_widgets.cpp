#include "user_dicts_widgets.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QSignalBlocker>

#include "engine/foundations/settings_object.h"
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
  const QSignalBlocker quiet(box);
  box.clear();
  for (const DirectionItem& item : DirectionItems()) box.addItem(QString::fromStdU16String(item.Caption), item.Pair);
  SelectDirection(box, pair);
}

void SelectDirection(QComboBox& box, int pair) {
  const QSignalBlocker quiet(box);
  box.setCurrentIndex(box.findData(pair));
}

void CentreOnActiveWindow(QWidget& window) {
  const QWidget* active = QApplication::activeWindow();
  if (active == nullptr || active == &window) return;
  window.adjustSize();
  const QRect over = active->frameGeometry();
  window.move(over.center() - QPoint(window.width() / 2, window.height() / 2));
}

void CaptionDirectionLabel(QLabel& label) {
  label.setText(ViewerText(kDictionaryLabelText));
  label.setContentsMargins(0, 0, kDirectionBoxGap, 0);
}

}  // namespace vrk
