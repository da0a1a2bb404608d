/*
 * Builds one translation tab and keeps its state in step with its widgets: a source and a
 * translation pane, a sentence-pairs view that takes their place, and a side dictionary. The
 * constructor makes the widgets with the Loading flag up, then sets the language pair. From then
 * on edits pass through PaneChanged to the pane's tracking map and Modified flag, and caret moves
 * through UpdateSelectionState to the selection flags and the stateChanged signal. Documents set
 * through the workspace raise Loading again, so they are not taken for edits. The event filter
 * routes mouse, key and focus events of the editors, and SetTranslating locks both panes for a
 * run.
 */
#include "translation_window.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QMenu>
#include <QPushButton>
#include <QStackedWidget>
#include <QTimer>
#include <QVBoxLayout>
#include <filesystem>

#include "engine/foundations/application_services.h"
#include "engine/foundations/code_pages.h"
#include "engine/foundations/edition_record.h"
#include "engine/foundations/interface_texts.h"
#include "engine/foundations/language_table.h"
#include "engine/foundations/settings_fonts.h"
#include "engine/foundations/settings_object.h"
#include "shared-ui/model/output_file_name.h"
#include "shared-ui/qt_fonts.h"
#include "shared-ui/qt_keys.h"
#include "translator/editor_bridges.h"
#include "translator/main_images.h"
#include "translator/percent_splitter.h"
#include "translator/search_dialog.h"

namespace vrk {

namespace {

QString Wide(const std::u16string& text) { return QString::fromStdU16String(text); }

// Reads the interface language at the time of the call, so calling ApplyTexts again is enough to
// change the language of the texts it sets.
QString InterfaceText(int number) { return Wide(GetInterfaceTextW(Settings().JezykInterfejsu, number, false)); }

// Shifts only the letters a to z, whatever the locale: 'p' is 112, and 112 - 97 + 65 gives 80,
// 'P'. Other characters stay as they are. FlagImage is asked with the result.
std::string UpperCode(int language) {
  std::string code = LanguageCode(language);
  for (char& c : code)
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  return code;
}

// A header over a pane: a flag and a caption on a background of its own.
// `image`: where the flag label goes, or null for a header without one.
QWidget* Header(QWidget* parent, const char* name, QLabel** image, QLabel*& caption) {
  auto* header = new QWidget(parent);
  header->setObjectName(QString::fromLatin1(name));
  header->setAutoFillBackground(true);
  header->setBackgroundRole(QPalette::Button);
  auto* row = new QHBoxLayout(header);
  row->setContentsMargins(4, 1, 4, 1);
  row->setSpacing(6);
  if (image) {
    *image = new QLabel(header);
    row->addWidget(*image);
  }
  caption = new QLabel(header);
  // The caption takes the spare width, so widgets that BuildSidePanes appends to the row later
  // stay at its right end.
  row->addWidget(caption, 1);
  return header;
}

RichEdit* NewEditor(QWidget* parent, const char* name) {
  auto* editor = new RichEdit(parent);
  editor->setObjectName(QString::fromLatin1(name));
  editor->setAcceptRichText(true);
  editor->setMinimumSize(kPanesMinimum, kPanesMinimum);
  return editor;
}

}  // namespace

// A pane of the workspace whose loading does not count as an edit: the
// tracking map comes with the document and must not be moved by it.
class TfraTranslationWindow::GuardedPane final : public RichTextPane {
 public:
  // Keeps references only: the window and the editor must outlive the pane.
  GuardedPane(TfraTranslationWindow& window, RichEdit& edit) : window_(window), edit_(edit) {}
  RichTextDocument Document() const override { return edit_.Document(); }
  void SetDocument(const RichTextDocument& document) override {
    // The former value is put back, not plain false, so a load inside a longer loading phase does
    // not end that phase early.
    const bool loading = window_.state_.Loading;
    window_.state_.Loading = true;
    edit_.SetDocument(document);
    window_.state_.Loading = loading;
  }
  int TextLength() const override { return edit_.TextLength(); }

 private:
  TfraTranslationWindow& window_;
  RichEdit& edit_;
};

TfraTranslationWindow::TfraTranslationWindow(const TranslationWindowHooks* hooks, QWidget* parent)
    : QWidget(parent), hooks_(hooks) {
  // Shared by all windows and only ever raised, so a closed tab's serial is not given out again.
  static int windowsMade = 0;
  serial_ = ++windowsMade;
  setObjectName(QStringLiteral("fraTranslationWindow"));
  // Held up until the editors are filled and connected, so that signals sent meanwhile neither
  // mark a pane as modified nor update the selection state.
  state_.Loading = true;
  // The order matters: BuildSidePanes puts the splitter made here into the stack, and the outer
  // splitter below needs the panels of both.
  BuildPanes();
  BuildSidePanes();

  splSlownik = new PercentSplitter(Qt::Horizontal, this);
  splSlownik->setObjectName(QStringLiteral("splSlownik"));
  splSlownik->addWidget(pnlTransSlownik);
  splSlownik->addWidget(pnlMain);
  // Index 1 is the main area: it takes the extra width when the window grows, while the dictionary
  // keeps its own.
  splSlownik->setStretchFactor(1, 1);
  pnlTransSlownik->hide();
  connect(splSlownik, &PercentSplitter::percentChanged, this,
          [this](int percent) { state_.Layout.DictionaryWidthPercent = percent; });
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(splSlownik);

  redUkryty = NewEditor(this, "redUkryty");
  redUkryty->hide();

  tmrSlownik = new QTimer(this);
  tmrSlownik->setObjectName(QStringLiteral("tmrSlownik"));
  tmrSlownik->setInterval(100);
  connect(tmrSlownik, &QTimer::timeout, this, [this] { LookUpTimerTick(); });
  // textEdited comes only from the user's typing; text set by the program does not start a lookup
  // here.
  connect(edtSlownik, &QLineEdit::textEdited, this, [this] { LookUpEditChanged(); });
  BuildAlternativesPopup();
  // The side pane keeps a selection only while it is active and frozen.
  connect(redTransSlownik, &QTextEdit::selectionChanged, this, [this] {
    // Setting the cleared cursor raises selectionChanged once more; that second call finds no
    // selection and returns, which ends the recursion.
    if (state_.DictionaryPaneActive && state_.DictionaryPaneFrozen) return;
    QTextCursor cursor = redTransSlownik->textCursor();
    if (!cursor.hasSelection()) return;
    cursor.clearSelection();
    redTransSlownik->setTextCursor(cursor);
  });
  for (RichEdit* pane : {redZdaniaLeft, redZdaniaRight}) {
    // Keys, focus and resizing reach the editor itself, the mouse and the wheel its viewport, so
    // the filter has to sit on both.
    pane->installEventFilter(this);
    pane->viewport()->installEventFilter(this);
  }
  redTransSlownik->viewport()->installEventFilter(this);
  // Without tracking, Qt reports mouse moves only while a button is held, and the hover handling
  // in eventFilter would get nothing.
  redTransSlownik->viewport()->setMouseTracking(true);

  sourcePane_ = std::make_unique<GuardedPane>(*this, *redTop);
  translationPane_ = std::make_unique<GuardedPane>(*this, *redBottom);

  for (int pane : {kSourcePane, kTranslationPane}) {
    RichEdit* editor = Editor(pane);
    editor->installEventFilter(this);
    editor->viewport()->installEventFilter(this);
    editor->viewport()->setMouseTracking(true);
    // Both panes keep showing their selection without the focus.
    QPalette palette = editor->palette();
    palette.setColor(QPalette::Inactive, QPalette::Highlight, palette.color(QPalette::Active, QPalette::Highlight));
    palette.setColor(QPalette::Inactive, QPalette::HighlightedText,
                     palette.color(QPalette::Active, QPalette::HighlightedText));
    editor->setPalette(palette);
    editor->clear();
    connect(editor, &RichEdit::ContentsChanged, this,
            [this, pane](int position, int removed, int added) { PaneChanged(pane, position, removed, added); });
    connect(editor, &QTextEdit::selectionChanged, this, [this] { UpdateSelectionState(); });
    // A caret move without a selection changes only the position, so both signals are needed for
    // the flags to stay current.
    connect(editor, &QTextEdit::cursorPositionChanged, this, [this] { UpdateSelectionState(); });
  }

  ApplyTexts();
  state_.Loading = false;
  SetPair(Settings().TranslatorPair);
  ApplyBars();
  state_.TickCount = 0;
  state_.Busy = false;
  state_.Conversion = false;
}

// The context menu's submenu holds this frame's alternatives; they go with it.
TfraTranslationWindow::~TfraTranslationWindow() { ClearAlternativesSubmenu(); }

void TfraTranslationWindow::BuildPanes() {
  pnlTop = new QWidget(this);
  pnlTop->setObjectName(QStringLiteral("pnlTop"));
  pnlBottom = new QWidget(this);
  pnlBottom->setObjectName(QStringLiteral("pnlBottom"));
  pnlTopHeader = Header(pnlTop, "pnlTopHeader", &imgTop, lblTop);
  pnlBottomHeader = Header(pnlBottom, "pnlBottomHeader", &imgBottom, lblBottom);
  lblTop->setObjectName(QStringLiteral("lblTop"));
  lblBottom->setObjectName(QStringLiteral("lblBottom"));
  redTop = NewEditor(pnlTop, "redTop");
  redBottom = NewEditor(pnlBottom, "redBottom");
  // Both panels get the same column, a header above an editor that takes the remaining height.
  for (auto [panel, header, editor] : {std::tuple{pnlTop, pnlTopHeader, redTop}, {pnlBottom, pnlBottomHeader, redBottom}}) {
    auto* column = new QVBoxLayout(panel);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    column->addWidget(header);
    column->addWidget(editor, 1);
    panel->setMinimumSize(kPanesMinimum, kPanesMinimum);
  }
  splPanes = new PercentSplitter(Qt::Vertical, this);
  splPanes->setObjectName(QStringLiteral("splPanes"));
  splPanes->addWidget(pnlTop);
  splPanes->addWidget(pnlBottom);
  // The measured share is that of widget 1, the lower panel.
  splPanes->SetMeasured(1, state_.Layout.BottomHeightPercent, kPanesMinimum);
  connect(splPanes, &PercentSplitter::percentChanged, this, [this](int percent) {
    // One splitter serves both layouts, and the percentage means something else in each: the lower
    // panel's height when they are stacked, the upper panel's width when they are side by side.
    // Storing them apart keeps one layout's setting when the user drags in the other.
    if (state_.Layout.HorizontalView)
      state_.Layout.BottomHeightPercent = percent;
    else
      state_.Layout.TopWidthPercent = percent;
  });
}

void TfraTranslationWindow::BuildSidePanes() {
  // The sentence-pairs view, shown in place of the panes.
  pnlZdania = new QWidget(this);
  pnlZdania->setObjectName(QStringLiteral("pnlZdania"));
  auto* column = new QVBoxLayout(pnlZdania);
  column->setContentsMargins(0, 0, 0, 0);
  column->setSpacing(0);
  auto* header = Header(pnlZdania, "pnlZdaniaHeader", nullptr, lblZdaniaLeft);
  lblZdaniaRight = new QLabel(header);
  header->layout()->addWidget(lblZdaniaRight);
  btnZdaniaZamknij = new QPushButton(header);
  btnZdaniaZamknij->setObjectName(QStringLiteral("btnZdaniaZamknij"));
  header->layout()->addWidget(btnZdaniaZamknij);
  connect(btnZdaniaZamknij, &QPushButton::clicked, this, [this] { SetSentenceView(false); });
  splZdania = new PercentSplitter(Qt::Horizontal, pnlZdania);
  splZdania->setObjectName(QStringLiteral("splZdania"));
  redZdaniaLeft = NewEditor(splZdania, "redZdaniaLeft");
  redZdaniaRight = NewEditor(splZdania, "redZdaniaRight");
  // Sentence pairs can be edited in a test build only; otherwise both sides are for reading.
  const bool testBuild = AppConst().TestBuild;
  redZdaniaLeft->setReadOnly(!testBuild);
  redZdaniaRight->setReadOnly(!testBuild);
  splZdania->addWidget(redZdaniaLeft);
  splZdania->addWidget(redZdaniaRight);
  splZdania->SetMeasured(0, state_.Layout.SentenceLeftPercent, kSentenceViewMinimum);
  connect(splZdania, &PercentSplitter::percentChanged, this,
          [this](int percent) { state_.Layout.SentenceLeftPercent = percent; });
  column->addWidget(header);
  column->addWidget(splZdania, 1);

  // A stacked widget shows the first page added, so the two panes are what the user sees until the
  // sentence view is switched on.
  pnlMain = new QStackedWidget(this);
  pnlMain->setObjectName(QStringLiteral("pnlMain"));
  pnlMain->addWidget(splPanes);
  pnlMain->addWidget(pnlZdania);

  // The side dictionary.
  pnlTransSlownik = new QWidget(this);
  pnlTransSlownik->setObjectName(QStringLiteral("pnlTransSlownik"));
  pnlTransSlownik->setMinimumWidth(kDictionaryPaneMinimum);
  auto* side = new QVBoxLayout(pnlTransSlownik);
  side->setContentsMargins(0, 0, 0, 0);
  side->setSpacing(0);
  pnlTransSlownikHeader = Header(pnlTransSlownik, "pnlTransSlownikHeader", nullptr, lblTransSlownik);
  edtSlownik = new QLineEdit(pnlTransSlownik);
  edtSlownik->setObjectName(QStringLiteral("edtSlownik"));
  redTransSlownik = NewEditor(pnlTransSlownik, "redTransSlownik");
  redTransSlownik->setReadOnly(true);
  side->addWidget(pnlTransSlownikHeader);
  side->addWidget(edtSlownik);
  side->addWidget(redTransSlownik, 1);
}

// --- Pair, texts and captions ------------------------------------------------------

void TfraTranslationWindow::SetPair(int pair) {
  // Comes first, because the two languages used for the editors, fonts and flags below are read
  // back from the state.
  state_.SetPair(pair);
  const int source = state_.SourceLanguage, target = state_.TargetLanguage;
  redTop->SetLanguage(source);
  redBottom->SetLanguage(target);
  redUkryty->SetLanguage(source);
  // A plain line edit has no SetLanguage, so the language travels as a dynamic property.
  edtSlownik->setProperty("language", source);
  const TTransUstawienia& settings = Settings();
  // Style is not in this mask, so the call asks only for name, size and character set to be taken
  // from the settings.
  constexpr int kNameSizeCharset = kFontName | kFontSize | kFontCharset;
  ApplyFontToRichEdit(*redTop, settings.CzcionkaEdycji, source, kNameSizeCharset);
  ApplyFontToRichEdit(*redBottom, settings.CzcionkaEdycji, target, kNameSizeCharset);
  ApplyFontToRichEdit(*redUkryty, settings.CzcionkaEdycji, source, kNameSizeCharset);
  // The side dictionary has a font setting of its own and follows the source language, the one its
  // headwords are in.
  ApplyFontToRichEdit(*redTransSlownik, settings.CzcionkaSlownika, source, kNameSizeCharset);
  imgTop->setPixmap(FlagImage(UpperCode(source)));
  imgBottom->setPixmap(FlagImage(UpperCode(target)));
  ApplyTexts();
  UpdateCaptions();
}

// The sentence view's header is not switched here: it carries the button that closes that view.
void TfraTranslationWindow::ApplyBars() {
  const bool shown = Settings().PaskiStanu;
  pnlTopHeader->setVisible(shown);
  pnlBottomHeader->setVisible(shown);
  pnlTransSlownikHeader->setVisible(shown);
}

void TfraTranslationWindow::ApplyTexts() {
  lblTransSlownik->setText(InterfaceText(46));
  lblZdaniaLeft->setText(InterfaceText(47));
  lblZdaniaRight->setText(InterfaceText(48));
  btnZdaniaZamknij->setText(InterfaceText(25));
  pmiTlumaczZawsze->setTitle(InterfaceText(581));
  pmiTlumaczProfil->setTitle(InterfaceText(582));
  pmiWiki->setTitle(InterfaceText(640));
  // The two pane labels take the interface font's name in the interface
  // language's character set.
  TFont font;
  // Only the family is replaced in each label's font, so the bold type by which SetActivePane
  // marks the active pane survives a change of texts.
  const TTransUstawienia& settings = Settings();
  ApplyFont(font, settings.CzcionkaInterfejsu, settings.JezykInterfejsu, kFontName | kFontCharset);
  for (QLabel* label : {lblTop, lblBottom}) {
    QFont labelFont = label->font();
    labelFont.setFamily(ToQFont(font, settings.JezykInterfejsu).family());
    label->setFont(labelFont);
  }
}

// Besides writing the captions, this can give the translation a file name, so it is called after
// changes to the pair, the text or the run.
void TfraTranslationWindow::UpdateCaptions() {
  TPaneRecord& source = Pane(kSourcePane);
  TPaneRecord& translation = Pane(kTranslationPane);
  // A name is proposed only while the translation has not been saved itself and the source has a
  // name to derive it from.
  if (!translation.SavedToFile && !source.FileName.empty()) {
    const std::string derived = InsertNameSuffix(source.FileName, Settings().DomyslneRozszerzenie);
    std::error_code error;
    // A derived name that already belongs to a file is not taken, and the pane keeps the name it
    // had. The error_code form keeps a failed check from throwing.
    if (!std::filesystem::exists(derived, error)) translation.FileName = derived;
  }
  const TTransUstawienia& settings = Settings();
  // The table is read for languages 0 to 12; for example -1 or 13 gives an empty name instead of a
  // read outside it.
  auto languageName = [&settings](int language) -> std::u16string {
    return language >= 0 && language < 13 ? settings.TextsW.LanguageNames[static_cast<std::size_t>(language)]
                                          : std::u16string();
  };
  lblTop->setText(Wide(PaneCaption(languageName(source.Language), source.FileName, source.Modified)));
  lblBottom->setText(
      Wide(PaneCaption(languageName(translation.Language), translation.FileName, translation.Modified)));
  emit tabCaptionChanged(this, Wide(TabCaption(source.FileName, PairShortCaption(state_.Pair))));
}

// --- Active pane and selection -----------------------------------------------------

void TfraTranslationWindow::SetActivePane(int pane) {
  state_.SetActivePane(pane);
  // While a run goes on unpaused the state still learns the active pane, but the bold caption, the
  // search dialogs and the listeners are left alone.
  if (!state_.RunningUnpaused()) {
    for (auto [label, active] : {std::pair{lblTop, state_.ActivePane == kSourcePane},
                                 std::pair{lblBottom, state_.ActivePane == kTranslationPane}}) {
      QFont font = label->font();
      font.setBold(active);
      label->setFont(font);
    }
    // Either dialog may not exist yet, hence the checks; an existing one searches in the language
    // of the pane now active.
    if (find_) find_->SetLanguage(state_.ActiveLanguage);
    if (replace_) replace_->SetLanguage(state_.ActiveLanguage);
    emit activePaneChanged(this);
  }
  UpdateSelectionState();
}

void TfraTranslationWindow::UpdateSelectionState() {
  // Loading and a running translation move the caret themselves, and those moves must not count as
  // the user's.
  if (state_.Loading || state_.RunningUnpaused()) return;
  const TTransUstawienia& settings = Settings();
  // The locked keyboard layout is put back at each caret move, except while a mapped letter is
  // being inserted or when no layout is set (0).
  if (settings.BlokujUkladKlawiatury && !settings.InsertingMappedKey && settings.KeyboardLayout != 0)
    if (auto layouts = Layouts()) layouts->ActivateLayout(settings.KeyboardLayout);
  state_.UpdateSelectionFlags(redTop->textCursor().hasSelection(), ActiveEditor() == redTop);
  // -1 means that no sentence is tracked. Highlighting a sentence changes the selection and so
  // leads back here; without this check it would wipe its own mark.
  if (!state_.Highlighting) {
    Pane(kSourcePane).TrackedSentence = -1;
    Pane(kTranslationPane).TrackedSentence = -1;
  }
  emit stateChanged(this);
  // The side dictionary works from the source text, so caret moves in the translation do not reach
  // it.
  if (ActiveEditor() == redTop) SideDictionaryFollowsCaret(false);
}

// --- Pane changes and translating ------------------------------------------------------

void TfraTranslationWindow::PaneChanged(int pane, int position, int /*removed*/, int added) {
  if (state_.Loading) return;
  TPaneRecord& record = Pane(pane);
  record.Modified = true;
  // What a run writes counts as a modification, but the map and the captions are not touched from
  // here until it ends.
  if (state_.Translating) return;
  RichEdit* editor = Editor(pane);
  // Also the bound for the caret given to the map. If 10 characters replace the whole text and Qt
  // reports 11 added, 0 + 11 is cut to 10.
  const int length = editor->TextLength();
  // Inside the text the format is left alone, so a letter typed into a marked word looks like its
  // neighbours.
  if (length == 0 || editor->textCursor().position() >= length) {
    // Text typed after a translation's marked words comes in black and plain.
    QTextCharFormat plain;
    plain.setForeground(Qt::black);
    plain.setFontWeight(QFont::Normal);
    plain.setFontItalic(false);
    plain.setFontUnderline(false);
    editor->mergeCurrentCharFormat(plain);
  }
  // The caret after the change; Qt counts the final paragraph mark when the
  // whole text is replaced, hence the bound.
  record.Map.AdjustForEdit(std::min(position + added, length), length);
  // The edit may have moved or changed the tracked sentences, so both panes drop them.
  Pane(kSourcePane).TrackedSentence = -1;
  Pane(kTranslationPane).TrackedSentence = -1;
  UpdateCaptions();
}

void TfraTranslationWindow::SetTranslating(bool on) {
  // Set before anything else: at the end of a run, SetActivePane below skips the bold caption as
  // long as the state still counts as running unpaused.
  state_.Translating = on;
  // A run stopped while paused must not leave the flag behind for the next one.
  if (!on) state_.Paused = false;
  redBottom->SetPlainTextMode(false);
  redTop->setReadOnly(on);
  redBottom->setReadOnly(on);
  // The rest belongs to the end of a run: focus, the modified mark and the captions.
  if (on) return;
  redBottom->raise();
  if (Settings().KursorWDolnym) {
    FocusPane(kTranslationPane);
    // Called directly as well, since setFocus brings no FocusIn event while the program's window
    // is inactive.
    SetActivePane(kTranslationPane);
  } else {
    FocusPane(kSourcePane);
  }
  // Marked before the captions are made, so that they show the new translation as unsaved.
  Pane(kTranslationPane).Modified = true;
  UpdateCaptions();
}

void TfraTranslationWindow::SetPaused(bool paused) { state_.Paused = paused; }

void TfraTranslationWindow::FocusPane(int pane) { Editor(pane)->setFocus(); }

// May be called again with another menu, or with null to return to the editors' default menu.
void TfraTranslationWindow::SetContextMenu(QMenu* menu) {
  contextMenu_ = menu;
  for (RichEdit* editor : {redTop, redBottom}) {
    editor->setContextMenuPolicy(menu ? Qt::CustomContextMenu : Qt::DefaultContextMenu);
    // Drops the handler of an earlier call; otherwise one right click would open a popup for every
    // call made.
    disconnect(editor, &QWidget::customContextMenuRequested, this, nullptr);
    if (!menu) continue;
    connect(editor, &QWidget::customContextMenuRequested, this, [this, editor](const QPoint& point) {
      // The popup is asked for at each click and may be null, in which case nothing opens. The
      // point of a scroll area's request is in viewport coordinates, hence the viewport's mapping.
      if (QMenu* popup = EditorPopup(editor == redBottom ? kTranslationPane : kSourcePane))
        popup->exec(editor->viewport()->mapToGlobal(point));
    });
  }
}

TFont TfraTranslationWindow::GetEditorFont() const {
  // In the sentence view the left pane answers for both.
  if (state_.SentenceView) return redZdaniaLeft->SelectionAttributes();
  return ActiveEditor()->SelectionAttributes();
}

void TfraTranslationWindow::SetEditorFont(const TFont& font) {
  if (state_.SentenceView) {
    // Both sides get the name, size and style, applied over each pane's own attributes so that the
    // rest of them, such as the colour, is kept. Outside this view the active editor takes the
    // whole font.
    for (RichEdit* pane : {redZdaniaLeft, redZdaniaRight}) {
      TFont attributes = pane->SelectionAttributes();
      ApplyFont(attributes, font, pane->Tag(), kFontName | kFontSize | kFontStyle);
      pane->SetSelectionAttributes(attributes);
    }
    return;
  }
  ActiveEditor()->SetSelectionAttributes(font);
}

void TfraTranslationWindow::ClearHints() {
  redTop->setToolTip({});
  redBottom->setToolTip({});
}

int TfraTranslationWindow::GuessDirection(int pane) const {
  return GuessTextDirection(*Editor(pane), state_.SourceLanguage, state_.TargetLanguage, Settings().FormatTekstuIn);
}

int TfraTranslationWindow::RecognizeSubjectDomain(int pane) const {
  return DetectSubjectDomain(*Editor(pane), Pane(pane).Language);
}

// The qualifier is needed: inside the class the plain name finds this member, which takes no
// arguments, and not the free function.
bool TfraTranslationWindow::IsHardWrapped() const { return vrk::IsHardWrapped(redTop->Text(), AppConst().TestBuild); }

// --- Workspace ---------------------------------------------------------------------------

TObszarRoboczy TfraTranslationWindow::Workspace() {
  // The pointers lead into this window, which keeps ownership, so the result must not be used
  // after the tab is gone. Documents set through it pass the guarded panes.
  return {&Pane(kSourcePane).Map, &Pane(kTranslationPane).Map, sourcePane_.get(), translationPane_.get()};
}

// --- Events ---------------------------------------------------------------------------------

bool TfraTranslationWindow::eventFilter(QObject* watched, QEvent* event) {
  // Moves are only observed; the editors still receive them for selecting text.
  if (event->type() == QEvent::MouseMove) {
    const QPoint point = static_cast<QMouseEvent*>(event)->position().toPoint();
    if (watched == redTop->viewport()) SourceMouseMoved(point);
    if (watched == redBottom->viewport()) TranslationMouseMoved(point);
    if (watched == redTransSlownik->viewport()) SidePaneMouseMoved(point);
  }
  if (watched == redZdaniaLeft || watched == redZdaniaRight) {
    if (event->type() == QEvent::KeyPress)
      return SentencePaneKey(static_cast<RichEdit*>(watched), static_cast<QKeyEvent*>(event));
    // Put off until the event loop runs again, when the resize has been carried through; aligning
    // at once would measure the old layout. The timer is bound to this window and dies with it.
    if (event->type() == QEvent::Resize && watched == redZdaniaLeft && state_.SentenceView)
      QTimer::singleShot(0, this, [this] { AlignSentencePanes(); });
  }
  // The frame's own wheel handler takes the turn, and the event stops here; otherwise the pane
  // under the mouse would scroll as well.
  if (event->type() == QEvent::Wheel && state_.SentenceView &&
      (watched == redZdaniaLeft->viewport() || watched == redZdaniaRight->viewport())) {
    wheelEvent(static_cast<QWheelEvent*>(event));
    return true;
  }
  // The handlers see the press before the editor does, so the caret is still where it was. The
  // press then goes on to the editor.
  if (event->type() == QEvent::MouseButtonPress && (watched == redTop->viewport() || watched == redBottom->viewport())) {
    auto* mouse = static_cast<QMouseEvent*>(event);
    if (watched == redBottom->viewport() && mouse->button() == Qt::RightButton)
      TranslationPaneRightPress(mouse->position().toPoint());
    if (watched == redTop->viewport() && mouse->button() == Qt::LeftButton) SourcePaneLeftPress();
  }
  if (watched == redTop || watched == redBottom) {
    auto* editor = static_cast<RichEdit*>(watched);
    if (event->type() == QEvent::FocusIn) SetActivePane(watched == redTop ? kSourcePane : kTranslationPane);
    // The special letters of the pane's language (the settings' key maps):
    // a mapped key has typed its letter and goes no further.
    if (event->type() == QEvent::KeyPress) {
      auto* key = static_cast<QKeyEvent*>(event);
      TTransUstawienia& settings = Settings();
      // Cleared before the handler runs, so a mark left by an earlier key cannot swallow this one.
      // If the handler sets it, the letter has been typed and the event ends here.
      settings.MappedKeyPending = false;
      int code = VirtualKeyOfEvent(*key);
      settings.HandleRichEditKeyDown(editor, code, ShiftStateOfModifiers(key->modifiers()));
      if (settings.MappedKeyPending) {
        settings.MappedKeyPending = false;
        return true;
      }
    }
    // Tells the settings that the key is up and then lets the event go on to the editor.
    if (event->type() == QEvent::KeyRelease) {
      int code = VirtualKeyOfEvent(*static_cast<QKeyEvent*>(event));
      Settings().ClearMappedKey(editor, code, 0);
    }
    // A paste goes through the main window's command, which prepares the
    // clipboard first: the editor leaves the key to the command's shortcut.
    if (event->type() == QEvent::ShortcutOverride && hooks_ && hooks_->normalizeClipboard &&
        static_cast<QKeyEvent*>(event)->matches(QKeySequence::Paste))
      return true;
  }
  // Whatever was not consumed above goes on to its editor as usual.
  return QWidget::eventFilter(watched, event);
}

}  // namespace vrk
