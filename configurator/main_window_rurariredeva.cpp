/*
 * Shows the check list of add-in hosts and passes the user's choice to the model. The constructor
 * builds the controls in the default language; the first show adds the flag buttons, switches to
 * the stored language and creates the model. From then on the list is filled from the model's
 * lines and states, and a row's position is what ties it to its line. Update sends the ticks back
 * in that order, shows the messages and fills the list again.
 */
#include "main_window_rurariredeva.h"

#include <QApplication>
#include <QButtonGroup>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QScreen>
#include <QToolButton>
#include <QVBoxLayout>

#include "configurator/flag_images.h"
#include "configurator/konfig_question_box.h"
#include "configurator/model/konfig_startup.h"
#include "configurator/model/konfig_texts.h"
#include "configurator/model/konfig_update.h"
#include "engine/foundations/code_pages.h"
#include "engine/foundations/edition_record.h"
#include "engine/foundations/engine_text.h"
#include "shared-ui/main_window_parts.h"
#include "engine/foundations/program_environment.h"

namespace vrk {
namespace {

QString Text(int language, int id) { return QString::fromStdU16String(GetKonfigText(language, id)); }

// The interface languages of the edition, the default one first, then the
// others in language order.
std::vector<int> FlagLanguages() {
  // The default goes in first and is skipped in the loop, so it appears once. With default 1 and
  // languages 0, 1 and 2 the result is 1, 0, 2.
  std::vector<int> languages{AppConst().DefaultInterfaceLanguage};
  for (std::size_t l = 0; l < AppConst().InterfaceLanguages.size(); ++l)
    if (AppConst().InterfaceLanguages.test(l) && static_cast<int>(l) != AppConst().DefaultInterfaceLanguage)
      languages.push_back(static_cast<int>(l));
  return languages;
}

// The picture of the left panel (the product has no vignette bitmap here).
QPixmap Vignette() { return GradientPicture(120, 260, QColor(0x1F, 0x4E, 0x8C), QColor(0x9C, 0xC3, 0xE6)); }

}  // namespace

// The model is not created here, so until the first show the list stays empty and Update does
// nothing.
TfrmMainRurariredeva::TfrmMainRurariredeva(KonfigPaths paths, int hostMask, QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint),
      paths_(std::move(paths)),
      hostMask_(hostMask) {
  setObjectName(QStringLiteral("frmMainRurariredeva"));
  setWindowTitle(QString::fromUtf8("Konfiguracja dodatków"));
  imgWinieta = new QLabel(this);
  imgWinieta->setObjectName(QStringLiteral("imgWinieta"));
  const QPixmap vignette = Vignette();
  imgWinieta->setPixmap(vignette);
  // The picture is stretched to the panel's height while its width stays fixed.
  imgWinieta->setScaledContents(true);
  imgWinieta->setFixedWidth(vignette.width());
  lblKonfig = new QLabel(this);
  lblKonfig->setObjectName(QStringLiteral("lblKonfig"));
  lblKonfig->setWordWrap(true);
  lblJezyk = new QLabel(this);
  lblJezyk->setObjectName(QStringLiteral("lblJezyk"));
  flagRow_ = new QWidget(this);
  auto* flagLayout = new QHBoxLayout(flagRow_);
  flagLayout->setContentsMargins(0, 0, 0, 0);
  flagLayout->setSpacing(4);
  flagLayout->addWidget(lblJezyk);
  flags_ = new QButtonGroup(this);
  flags_->setExclusive(true);
  clbKonfig = new QListWidget(this);
  clbKonfig->setObjectName(QStringLiteral("clbKonfig"));
  btnUpdate = new QPushButton(this);
  btnUpdate->setObjectName(QStringLiteral("btnUpdate"));
  btnUpdate->setDefault(true);
  btnZamknij = new QPushButton(this);
  btnZamknij->setObjectName(QStringLiteral("btnZamknij"));
  // Has to exist before ApplyTexts runs at the end of the constructor, which passes the language
  // on to it.
  pytanie_ = new konfig::TfrmPytanie(this);

  auto* main = new QVBoxLayout;
  main->addWidget(lblKonfig);
  main->addWidget(flagRow_);
  main->addWidget(clbKonfig, 1);
  auto* panels = new QHBoxLayout;
  panels->addWidget(imgWinieta);
  panels->addLayout(main, 1);
  auto* bottom = new QHBoxLayout;
  bottom->addStretch(1);
  bottom->addWidget(btnUpdate);
  bottom->addWidget(btnZamknij);
  auto* all = new QVBoxLayout(this);
  all->addLayout(panels, 1);
  all->addLayout(bottom);
  setFixedSize(560, 340);

  connect(btnUpdate, &QPushButton::clicked, this, [this] { btnUpdateClick(); });
  connect(btnZamknij, &QPushButton::clicked, this, &QWidget::close);
  // Replaces the provisional title above and gives the controls their texts before the window is
  // shown.
  ApplyTexts(AppConst().DefaultInterfaceLanguage);
}

// Defined here because the header only declares TKonfigModel, and the unique_ptr needs the full
// type to delete it.
TfrmMainRurariredeva::~TfrmMainRurariredeva() = default;

// A window gets a show event each time it is shown again. Without the flag, FormShow would add a
// second row of flag buttons and build a new model.
void TfrmMainRurariredeva::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  if (shown_) return;
  shown_ = true;
  FormShow();
}

void TfrmMainRurariredeva::FormShow() {
  const std::vector<int> languages = FlagLanguages();
  // 1. The language label in every interface language, the default first.
  QString label;
  for (const int language : languages) label += (label.isEmpty() ? QString() : QStringLiteral(" / ")) + Text(language, kKonfigLanguage);
  lblJezyk->setText(label);
  // 2. One flag button per interface language, in one group.
  for (const int language : languages) {
    auto* button = new QToolButton(flagRow_);
    // The list grows at the end of each pass, so the names count from btnJezyk1.
    button->setObjectName(QStringLiteral("btnJezyk%1").arg(FlagButtons.size() + 1));
    button->setCheckable(true);
    button->setAutoRaise(true);
    button->setIcon(QIcon(KonfigFlagImage(language)));
    button->setIconSize(QSize(24, 16));
    button->setProperty("language", language);
    flags_->addButton(button);
    flagRow_->layout()->addWidget(button);
    // Connected to clicked, which a setChecked call from code does not send. Marking the stored
    // language below therefore does not run this handler.
    connect(button, &QToolButton::clicked, this, [this, language] { btnJezyk1Click(language); });
    FlagButtons.push_back(button);
  }
  // The stretch goes in after the last button, so label and flags stay together on the left.
  static_cast<QHBoxLayout*>(flagRow_->layout())->addStretch(1);
  // 3. The stored interface language, read only.
  const int language = KonfigInterfaceLanguage();
  // If the stored language has no flag button, none is marked, yet the texts are still shown in
  // that language.
  for (QToolButton* button : FlagButtons) button->setChecked(button->property("language").toInt() == language);
  ApplyTexts(language);
  // 5, 6. The host lines, once, and their states.
  model_ = std::make_unique<TKonfigModel>(hostMask_, paths_);
  // Needs the model from the line above; without it the list would only be cleared.
  RefreshHostList();
  if (const QScreen* screen = QGuiApplication::primaryScreen())
    move(screen->geometry().center() - QPoint(width() / 2, height() / 2));
}

// Sets the language that the next Update passes to the model, besides the visible texts. The font
// set on the window is inherited by its child controls.
void TfrmMainRurariredeva::ApplyTexts(int language) {
  language_ = language;
  pytanie_->ApplyTexts(language);
  QFont f = font();
  f.setFamily(QStringLiteral("Arial"));
  setFont(f);
  // The product title comes as text in the language's code page and is widened before it takes the
  // place of %s in the caption.
  const std::u16string title = AnsiToWideText(AppFunctions().GetProductTitle(language), language, false);
  setWindowTitle(Text(language, kKonfigCaption).replace(QStringLiteral("%s"), QString::fromStdU16String(title)));
  lblKonfig->setText(Text(language, kKonfigInstruction));
  btnUpdate->setText(Text(language, kKonfigUpdate));
  btnZamknij->setText(Text(language, kKonfigClose));
}

// Ticks that were changed but not yet applied are lost here, as each row is made anew from the
// model's state.
void TfrmMainRurariredeva::RefreshHostList() {
  clbKonfig->clear();
  if (!model_) return;
  model_->RefreshHostList();
  for (std::size_t i = 0; i < model_->Lines().size(); ++i) {
    // Giving the list as parent appends the item and makes the list its owner.
    auto* item = new QListWidgetItem(QString::fromStdString(HostLineName(model_->Lines()[i])), clbKonfig);
    // Leaves out the selectable and editable flags: a row can be ticked and nothing else.
    item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsUserCheckable);
    item->setCheckState(model_->States()[i] ? Qt::Checked : Qt::Unchecked);
  }
}

void TfrmMainRurariredeva::btnJezyk1Click(int language) {
  ApplyTexts(language);
  RefreshHostList();
}

void TfrmMainRurariredeva::btnUpdateClick() {
  if (!model_) return;
  std::vector<bool> wanted;
  // One entry per row in list order, which is the order of the model's lines.
  for (int i = 0; i < clbKonfig->count(); ++i) wanted.push_back(clbKonfig->item(i)->checkState() == Qt::Checked);
  // The update blocks the GUI thread, so the wait cursor is the sign that it is running. It is
  // taken back before the message box opens.
  QApplication::setOverrideCursor(Qt::WaitCursor);
  const std::vector<std::u16string> messages = model_->Update(wanted, language_);
  QApplication::restoreOverrideCursor();
  if (!messages.empty()) pytanie_->Ask(this, QString::fromStdU16String(JoinKonfigMessages(messages)), 0);
  // Reads the states again, so that a line whose change failed shows what is there and not what
  // was asked for.
  RefreshHostList();
}

}  // namespace vrk
