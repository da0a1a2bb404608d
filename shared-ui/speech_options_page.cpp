/*
 * Builds a page that shows the speech object's voice, volume and rate and writes them back when a
 * control changes. LoadSettings fills the controls, Changed passes later edits to StoreSettings,
 * and updating_ keeps loading from triggering a store. The test button speaks the sample line
 * through testControl_, whose address the speech object receives. Without withSpeech_ the page
 * neither reads nor writes speech settings.
 */
#include "speech_options_page.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSlider>

#include "engine/foundations/settings_object.h"
#include "shared-ui/model/speech_objects.h"
#include "shared-ui/option_form_widgets.h"
#include "shared-ui/qt_fonts.h"
#include "shared-ui/settings_observers.h"

namespace vrk {
namespace {

// The page's design size, and the border of the panel inside it.
constexpr int kPageWidth = 579;
constexpr int kPageHeight = 364;
constexpr int kBorder = 8;
// The inner left of the group box's controls.
constexpr int kInnerLeft = 16;

QSlider* TrackBar(QWidget* parent, const char* name, int minimum, int maximum, int position) {
  auto* bar = new QSlider(Qt::Horizontal, parent);
  bar->setObjectName(QLatin1String(name));
  // The range comes before the value because setValue clamps to the range in force.
  bar->setRange(minimum, maximum);
  bar->setValue(position);
  bar->setTickPosition(QSlider::TicksBelow);
  bar->setTickInterval(1);
  bar->setPageStep(1);
  return bar;
}

template <class T>
T* Named(T* widget, const char* name) {
  widget->setObjectName(QLatin1String(name));
  return widget;
}

}  // namespace

TfraOpcjeGadanieTemplate::TfraOpcjeGadanieTemplate(bool withSpeech, QWidget* parent)
    : OptionsPageFrame(parent), withSpeech_(withSpeech), testControl_(nullptr) {
  setObjectName(QStringLiteral("fraOpcjeGadanieTemplate"));
  resize(kPageWidth, kPageHeight);
  gbxGadanie = Named(new QGroupBox(this), "gbxGadanie");
  gbxGadanie->move(kBorder, kBorder);
  lblGlos = Named(new QLabel(gbxGadanie), "lblGlos");
  lblGlos->move(kInnerLeft, 24);
  cmbGlos = Named(new QComboBox(gbxGadanie), "cmbGlos");
  cmbGlos->setGeometry(kInnerLeft, 42, 300, 24);
  lblGlosnosc = Named(new QLabel(gbxGadanie), "lblGlosnosc");
  lblGlosnosc->move(kInnerLeft, 78);
  trbGlosnosc = TrackBar(gbxGadanie, "trbGlosnosc", 0, 10, 5);
  trbGlosnosc->setGeometry(kInnerLeft, 96, 300, 32);
  lblSzybkosc = Named(new QLabel(gbxGadanie), "lblSzybkosc");
  lblSzybkosc->move(kInnerLeft, 136);
  trbSzybkosc = TrackBar(gbxGadanie, "trbSzybkosc", -5, 5, 0);
  trbSzybkosc->setGeometry(kInnerLeft, 154, 300, 32);
  // The output format is not chosen on this page: both stay hidden and empty.
  lblFormat = Named(new QLabel(gbxGadanie), "lblFormat");
  lblFormat->move(kInnerLeft, 194);
  cmbFormat = Named(new QComboBox(gbxGadanie), "cmbFormat");
  cmbFormat->setGeometry(kInnerLeft, 212, 300, 24);
  for (QWidget* hidden : {static_cast<QWidget*>(lblFormat), static_cast<QWidget*>(cmbFormat)}) {
    hidden->setVisible(false);
    hidden->setEnabled(false);
  }
  btnTest = Named(new QPushButton(gbxGadanie), "btnTest");
  btnTest->setGeometry(kInnerLeft, 250, 90, 26);
  edtTest = Named(new QLineEdit(gbxGadanie), "edtTest");
  edtTest->setGeometry(kInnerLeft + 98, 251, 200, 24);
  // The adapter can only be bound now that the line edit exists; until here it held null.
  testControl_ = LineEditSpeechControl(edtTest);

  // Connected after the sliders got their starting values, so building the page stores nothing.
  connect(cmbGlos, &QComboBox::currentIndexChanged, this, &TfraOpcjeGadanieTemplate::Changed);
  connect(cmbFormat, &QComboBox::currentIndexChanged, this, &TfraOpcjeGadanieTemplate::Changed);
  connect(trbGlosnosc, &QSlider::valueChanged, this, &TfraOpcjeGadanieTemplate::Changed);
  connect(trbSzybkosc, &QSlider::valueChanged, this, &TfraOpcjeGadanieTemplate::Changed);
  connect(btnTest, &QPushButton::clicked, this, &TfraOpcjeGadanieTemplate::Test);
  AddLanguageObserverFor(this, [this] { ApplyTexts(); });
  ApplyTexts();
  // The resize above sends no event while the page is still hidden, so the first arrangement is
  // made here.
  ArrangeControls();
}

TfraOpcjeGadanieTemplate::~TfraOpcjeGadanieTemplate() {
  // Test hands out the address of testControl_, so the speech object must drop it before the
  // member is destroyed.
  if (TGadanie* speech = Speech()) speech->ForgetControl(&testControl_);
}

void TfraOpcjeGadanieTemplate::LoadSettings() {
  // Filling the controls emits their change signals. Without the flag, the first addItem would
  // make index 0 current and Changed would store it, overwriting the voice index before it is read
  // below.
  updating_ = true;
  if (withSpeech_) {
    const TGadanie* speech = Speech();
    cmbGlos->clear();
    const int count = speech ? speech->GetVoiceCount() : 0;
    for (int i = 0; i < count; ++i) cmbGlos->addItem(QString::fromStdU16String(speech->GetVoiceName(i)));
    // Without a speech object no voice is selected and both sliders go to their minimum.
    cmbGlos->setCurrentIndex(speech ? speech->GetVoiceIndex() : -1);
    trbGlosnosc->setRange(0, 10);
    trbGlosnosc->setValue(speech ? speech->GetVolume() : 0);
    trbSzybkosc->setRange(-5, 5);
    trbSzybkosc->setValue(speech ? speech->GetRate() : -5);
  }
  updating_ = false;
}

void TfraOpcjeGadanieTemplate::StoreSettings() {
  updating_ = true;
  // All three values are written whichever control changed; an empty voice list passes index -1.
  if (TGadanie* speech = withSpeech_ ? Speech() : nullptr) {
    speech->SetVolume(trbGlosnosc->value());
    speech->SetRate(trbSzybkosc->value());
    speech->SetVoiceIndex(cmbGlos->currentIndex());
  }
  updating_ = false;
}

void TfraOpcjeGadanieTemplate::Changed() {
  if (!updating_) StoreSettings();
}

void TfraOpcjeGadanieTemplate::Test() {
  if (!withSpeech_) return;
  edtTest->setFocus();
  // The whole sample is selected first, so the control's selection covers exactly the text being
  // spoken.
  edtTest->selectAll();
  if (TGadanie* speech = Speech()) speech->Speak(edtTest->text().toStdU16String(), &testControl_);
}

void TfraOpcjeGadanieTemplate::ArrangeControls() {
  // With the box at (8, 8), a page of 579 by 364 gives it 563 by 340: one border on each side, one
  // above and two below.
  gbxGadanie->resize(width() - 2 * gbxGadanie->x(), height() - 3 * gbxGadanie->y());
  const int inner = gbxGadanie->contentsRect().width();
  for (QWidget* control : {static_cast<QWidget*>(cmbGlos), static_cast<QWidget*>(trbGlosnosc),
                           static_cast<QWidget*>(trbSzybkosc), static_cast<QWidget*>(cmbFormat),
                           static_cast<QWidget*>(edtTest)})
    control->resize(inner - control->x() - kBorder, control->height());
}

void TfraOpcjeGadanieTemplate::resizeEvent(QResizeEvent* event) {
  OptionsPageFrame::resizeEvent(event);
  ArrangeControls();
}

void TfraOpcjeGadanieTemplate::ApplyTexts() {
  const int language = Settings().JezykInterfejsu;
  setFont(InterfaceFont());
  gbxGadanie->setTitle(InterfaceText(language, 931));
  lblGlos->setText(InterfaceText(language, 932));
  lblGlosnosc->setText(InterfaceText(language, 933));
  lblSzybkosc->setText(InterfaceText(language, 934));
  lblFormat->setText(InterfaceText(language, 935));
  btnTest->setText(InterfaceText(language, 936));
  // No layout manages the labels, so they are resized by hand, after the font and captions that
  // determine their size.
  for (QLabel* label : {lblGlos, lblGlosnosc, lblSzybkosc, lblFormat}) label->adjustSize();
  // Only an empty line gets the sample text, so whatever the user typed survives a language
  // change; so does a sample already filled in.
  if (edtTest->text().isEmpty()) edtTest->setText(InterfaceText(language, 937));
}

}  // namespace vrk
