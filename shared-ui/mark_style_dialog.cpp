/*
 * Edits one look, made of style bits and a colour, with a live sample. look_ is the state behind
 * the controls: SetLook fills it, toggling a box or picking a colour changes it, and ShowLook
 * repaints the sample and the colour button from it. Execute wraps this in a modal run and hands
 * the result over only when the dialog is accepted.
 */
#include "shared-ui/mark_style_dialog.h"

#include <QCheckBox>
#include <QColorDialog>
#include <QHBoxLayout>
#include <QPixmap>
#include <QPushButton>
#include <QVBoxLayout>

#include "engine/foundations/settings_object.h"
#include "shared-ui/option_form_widgets.h"
#include "shared-ui/qt_fonts.h"

namespace vrk {

MarkStyleDialog::MarkStyleDialog(QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("dlgCzcionka"));
  setFont(InterfaceFont());
  const int language = Settings().JezykInterfejsu;
  setWindowTitle(InterfaceText(language, 202));
  chbPogrubienie = new QCheckBox(InterfaceText(language, 204), this);
  chbKursywa = new QCheckBox(InterfaceText(language, 205), this);
  chbPodkreslenie = new QCheckBox(InterfaceText(language, 206), this);
  btnKolor = new QPushButton(InterfaceText(language, 1563), this);
  lblPrzyklad = new MarkSampleLabel(this);
  lblPrzyklad->setText(InterfaceText(language, 795));
  lblPrzyklad->setMinimumHeight(40);
  btnOK = new QPushButton(InterfaceTextWithoutAccelerator(language, 24), this);
  btnAnuluj = new QPushButton(InterfaceTextWithoutAccelerator(language, 23), this);
  btnOK->setObjectName(QStringLiteral("btnOK"));
  chbPogrubienie->setObjectName(QStringLiteral("chbPogrubienie"));
  chbKursywa->setObjectName(QStringLiteral("chbKursywa"));
  chbPodkreslenie->setObjectName(QStringLiteral("chbPodkreslenie"));
  btnKolor->setObjectName(QStringLiteral("btnKolor"));
  btnAnuluj->setObjectName(QStringLiteral("btnAnuluj"));
  btnOK->setDefault(true);

  auto* styles = new QVBoxLayout;
  styles->addWidget(chbPogrubienie);
  styles->addWidget(chbKursywa);
  styles->addWidget(chbPodkreslenie);
  styles->addWidget(btnKolor);
  auto* top = new QHBoxLayout;
  top->addLayout(styles);
  top->addWidget(lblPrzyklad, 1);
  auto* buttons = new QHBoxLayout;
  buttons->addStretch(1);
  buttons->addWidget(btnOK);
  buttons->addWidget(btnAnuluj);
  auto* column = new QVBoxLayout(this);
  column->addLayout(top);
  column->addLayout(buttons);

  for (QCheckBox* box : {chbPogrubienie, chbKursywa, chbPodkreslenie})
    connect(box, &QCheckBox::toggled, this, [this] {
      // ChosenLook starts from look_, so the colour and the style bits without a box survive the
      // assignment.
      look_ = ChosenLook();
      ShowLook();
    });
  connect(btnKolor, &QPushButton::clicked, this, &MarkStyleDialog::ChooseColour);
  connect(btnOK, &QPushButton::clicked, this, &QDialog::accept);
  connect(btnAnuluj, &QPushButton::clicked, this, &QDialog::reject);
}

bool MarkStyleDialog::Execute(MarkLook& look) {
  SetLook(look);
  // On cancel the caller's look stays as it was, because the edits were made on the dialog's own
  // copy.
  if (exec() != QDialog::Accepted) return false;
  look = ChosenLook();
  return true;
}

MarkLook MarkStyleDialog::ChosenLook() const {
  MarkLook look = look_;
  // Sets or clears one bit and leaves the others alone: a struck-out italic look whose italic box
  // is unticked stays struck out.
  const auto bit = [&look](QCheckBox* box, int style) {
    look.style = box->isChecked() ? (look.style | style) : (look.style & ~style);
  };
  bit(chbPogrubienie, kFontBold);
  bit(chbKursywa, kFontItalic);
  bit(chbPodkreslenie, kFontUnderline);
  return look;
}

void MarkStyleDialog::SetLook(MarkLook look) {
  look_ = look;
  for (auto [box, style] : {std::pair{chbPogrubienie, kFontBold}, std::pair{chbKursywa, kFontItalic},
                            std::pair{chbPodkreslenie, kFontUnderline}}) {
    // Unblocked, each box that changes would rebuild look_ from boxes that are only partly set and
    // repaint the sample in between. With the signals blocked, the single ShowLook at the end is
    // needed to show the new look.
    const QSignalBlocker quiet(box);
    box->setChecked((look.style & style) != 0);
  }
  ShowLook();
}

void MarkStyleDialog::ChooseColour() {
  const QColor chosen = QColorDialog::getColor(ColourOfSettings(look_.colour), this);
  // Cancelling the colour dialog yields an invalid colour, and the old one is then kept.
  if (!chosen.isValid()) return;
  look_.colour = SettingsColourOf(chosen);
  ShowLook();
}

// Must follow each change of look_, as neither the sample nor the button's colour swatch tracks it
// by itself.
void MarkStyleDialog::ShowLook() {
  lblPrzyklad->SetLook(look_);
  QPixmap swatch(16, 16);
  swatch.fill(ColourOfSettings(look_.colour));
  btnKolor->setIcon(QIcon(swatch));
}

}  // namespace vrk
