/*
 * Builds the information box and the small box hidden behind its picture. The information text is
 * put together again each time the box is shown, while a language change in between only renews
 * the font. Key presses and releases keep hiddenMode_ in step with the modifiers held; a click on
 * the picture, caught by the event filter, uses that mode up and opens the second box with the
 * matching text. Both boxes take their font from the shared settings, so these must be ready
 * before either is constructed.
 */
#include "about_box.h"

#include <malloc.h>

#include <QEvent>
#include <QFrame>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <QVBoxLayout>

#include "engine/foundations/code_pages.h"
#include "shared-ui/main_window_parts.h"
#include "engine/foundations/edition_record.h"
#include "engine/foundations/interface_texts.h"
#include "engine/foundations/program_environment.h"
#include "engine/foundations/settings_object.h"
#include "shared-ui/qt_fonts.h"
#include "shared-ui/settings_observers.h"

namespace vrk {
namespace {

constexpr int kInformationText = 169;
// Editions numbered below this one name their collaborators too.
constexpr int kFirstEditionWithoutCollaborators = 16;

// The product's own texts.
const char16_t* const kNotice = u"Free software for translation between English and Polish; it comes with no warranty.";
const char16_t* const kAuthors = u"The developers of the vrk project";
const char16_t* const kCollaborators = u"The users who sent their corrections";
const char16_t* const kWarning =
    u"This program and its dictionaries are protected by copyright law and international treaties. "
    u"Copying or distributing them otherwise than their licence allows is not permitted.";
const char16_t* const kDedication = u"Wszystkim, którzy tłumaczą cierpliwie, słowo po słowie.";

// The picture of the box: the product's name over a quiet gradient.
QPixmap DesignedLogo() {
  QPixmap picture = GradientPicture(120, 160, QColor(0x1f, 0x3a, 0x5f), QColor(0x4a, 0x78, 0xa8));
  QPainter painter(&picture);
  painter.setPen(Qt::white);
  QFont title = painter.font();
  title.setPointSize(16);
  title.setBold(true);
  painter.setFont(title);
  painter.drawText(picture.rect(), Qt::AlignCenter, QStringLiteral("Tarvik"));
  return picture;
}

// The box's OK button, centred below the rest; it closes the box.
QPushButton* OkButton(QDialog& box, QVBoxLayout& layout) {
  auto* button = new QPushButton(QStringLiteral("OK"), &box);
  button->setObjectName(QStringLiteral("btnOK"));
  // Enter presses the default button, and accept then ends the exec loop of a box shown modally.
  button->setDefault(true);
  layout.addWidget(button, 0, Qt::AlignHCenter);
  QObject::connect(button, &QPushButton::clicked, &box, &QDialog::accept);
  return button;
}

// The interface font in the Polish character set.
QFont BoxFont() {
  // The character set stays 0 whatever the interface language, because the dedication and the
  // memory labels are Polish in every language.
  const TTransUstawienia& settings = Settings();
  return ToQFont(settings.CzcionkaInterfejsu, 0);
}

}  // namespace

// ---------------------------------------------------------------------------
// TfrmFun

TfrmFun::TfrmFun() {
  setObjectName(QStringLiteral("TfrmFun"));
  setModal(true);
  auto* layout = new QVBoxLayout(this);
  lblFun = new QLabel(this);
  lblFun->setObjectName(QStringLiteral("lblFun"));
  lblFun->setTextInteractionFlags(Qt::TextSelectableByMouse);
  layout->addWidget(lblFun);
  btnOK = OkButton(*this, *layout);
  AddLanguageObserverFor(this, [this] { ApplyTexts(); });
  ApplyTexts();
}

void TfrmFun::ApplyTexts() { setFont(BoxFont()); }

QString TfrmFun::ModeText(int mode) {
  if (mode == 1) return QString::fromStdU16String(kDedication);
  if (mode != 2) return {};
  // The allocator's figures: in use, free in the heap, taken from the
  // system, and what the heap could give back at its top.
  const struct mallinfo2 info = mallinfo2();
  const auto line = [](const char16_t* label, std::size_t value) {
    return QString::fromStdU16String(label) + QString::number(value);
  };
  // Blocks mapped directly from the system (hblkhd) are counted outside the heap figures, so they
  // are added to both totals. With 600 bytes used in a heap of 1000 and 500 mapped, the lines show
  // 1100 in use and 1500 taken from the system.
  return line(u"Pamięć zajęta: ", info.uordblks + info.hblkhd) + u'\n' + line(u"Pamięć wolna: ", info.fordblks) +
         QStringLiteral("\n\n") + line(u"Pamięć zajęta (system): ", info.arena + info.hblkhd) + u'\n' +
         line(u"Pamięć wolna (system): ", info.keepcost);
}

void TfrmFun::ShowMode(int mode) {
  // The text is made at each opening, so the memory figures are current, and the box is resized
  // because the two modes differ in length. The call returns only when the box is closed.
  lblFun->setText(ModeText(mode));
  adjustSize();
  exec();
}

// ---------------------------------------------------------------------------
// TfrmInfo

TfrmInfo::TfrmInfo() {
  setObjectName(QStringLiteral("TfrmInfo"));
  setModal(true);
  auto* layout = new QVBoxLayout(this);
  auto* top = new QHBoxLayout;
  imgLogo = new QLabel(this);
  imgLogo->setObjectName(QStringLiteral("imgLogo"));
  imgLogo->setPixmap(DesignedLogo());
  // A plain label has no click signal; the filter lets the dialog see the mouse presses on the
  // picture.
  imgLogo->installEventFilter(this);
  top->addWidget(imgLogo, 0, Qt::AlignTop);
  lblInfo = new QLabel(this);
  lblInfo->setObjectName(QStringLiteral("lblInfo"));
  lblInfo->setWordWrap(true);
  lblInfo->setMinimumWidth(320);
  lblInfo->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  top->addWidget(lblInfo, 1);
  layout->addLayout(top);
  bevel = new QFrame(this);
  bevel->setObjectName(QStringLiteral("bevel"));
  bevel->setFrameShape(QFrame::HLine);
  bevel->setFrameShadow(QFrame::Sunken);
  layout->addWidget(bevel);
  lblOstrzezenie = new QLabel(QString::fromStdU16String(kWarning), this);
  lblOstrzezenie->setObjectName(QStringLiteral("lblOstrzezenie"));
  lblOstrzezenie->setWordWrap(true);
  layout->addWidget(lblOstrzezenie);
  btnOK = OkButton(*this, *layout);
  AddLanguageObserverFor(this, [this] { ApplyTexts(); });
  ApplyTexts();
}

void TfrmInfo::ApplyTexts() { setFont(BoxFont()); }

QString TfrmInfo::InfoText() {
  TTransUstawienia& settings = Settings();
  const int language = settings.JezykInterfejsu;
  const int kind = ProgramKind();
  // The viewer keeps its own language pair; the other program kinds share the translator's.
  const int pair = kind == kProgramDictionaryViewer ? settings.ViewerPair : settings.TranslatorPair;
  std::u16string text = AnsiToWideText(AppFunctions().GetProductTitle(language), 0, true);
  text += u"\n\n";
  text += TTransUstawienia::GetProgramTitle(kind, language, pair, true, false);
  text += u"\n\n";
  text += kNotice;
  text += language == 0 ? u"\n\nAutorzy:\n" : u"\n\nAuthors:\n";
  text += kAuthors;
  // Edition 15 still lists the collaborators, edition 16 does not.
  if (EditionNumber() < kFirstEditionWithoutCollaborators) {
    text += language == 0 ? u"\n\nWspółpraca:\n" : u"\n\nCollaborators:\n";
    text += kCollaborators;
  }
  return QString::fromStdU16String(text);
}

void TfrmInfo::showEvent(QShowEvent* event) {
  // A mode left over from an earlier showing must not make the first click open the hidden box.
  hiddenMode_ = 0;
  setWindowTitle(QString::fromStdU16String(GetInterfaceTextW(Settings().JezykInterfejsu, kInformationText, false)));
  lblInfo->setText(InfoText());
  lblOstrzezenie->setVisible(true);
  QDialog::showEvent(event);
}

void TfrmInfo::TakeModifiers(Qt::KeyboardModifiers modifiers) {
  // Other modifiers, such as the keypad flag, are dropped before the comparison, which is then
  // exact: Shift+Alt gives 2, adding Ctrl gives 1, and Ctrl+Alt without Shift gives 0.
  const Qt::KeyboardModifiers held = modifiers & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier);
  if (held == (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier))
    hiddenMode_ = 1;
  else if (held == (Qt::ShiftModifier | Qt::AltModifier))
    hiddenMode_ = 2;
  else
    hiddenMode_ = 0;
}

void TfrmInfo::keyPressEvent(QKeyEvent* event) {
  TakeModifiers(event->modifiers());
  QDialog::keyPressEvent(event);
}

void TfrmInfo::keyReleaseEvent(QKeyEvent* event) {
  TakeModifiers(event->modifiers());
  QDialog::keyReleaseEvent(event);
}

TfrmFun* TfrmInfo::Fun() {
  // The companion box is preferred; an unset function or a null result falls through to a box made
  // on first need and then reused.
  if (FunBox)
    if (TfrmFun* box = FunBox()) return box;
  if (!ownFun_) ownFun_ = new TfrmFun;
  // Passing the flags along keeps the box a separate window; setParent without them would embed it
  // in this dialog. The parent also takes over its deletion.
  ownFun_->setParent(this, ownFun_->windowFlags() | Qt::Dialog);
  return ownFun_;
}

bool TfrmInfo::eventFilter(QObject* watched, QEvent* event) {
  if (watched == imgLogo && event->type() == QEvent::MouseButtonPress && hiddenMode_ != 0) {
    const int mode = hiddenMode_;
    // Cleared before the modal call, since the keys are then usually released over the other box
    // and this dialog would not hear of it. Otherwise a later plain click would open the box
    // again.
    hiddenMode_ = 0;
    Fun()->ShowMode(mode);
    return true;
  }
  return QDialog::eventFilter(watched, event);
}

}  // namespace vrk
