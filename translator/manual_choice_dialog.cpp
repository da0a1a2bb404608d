/*
 * Shows the utterance a translator thread is working on and carries the user's answers back to
 * that thread. Fill stores the thread, writes both panes from the utterance tree and builds a
 * tracking map for each pane; ShowWord then loads the current word and its alternatives. Answers
 * reach the thread as flags or as calls that change the word, and in correction mode a successful
 * change leads to another Fill. There the maps also turn mouse positions into word indices, so
 * current_ has to agree with the thread's own current word. After Release the answer handlers find
 * no thread and do nothing.
 */
#include "manual_choice_dialog.h"

#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QMouseEvent>
#include <QPushButton>
#include <QTextCursor>
#include <QVBoxLayout>
#include <functional>

#include "engine/foundations/case_styles.h"
#include "engine/foundations/code_pages.h"
#include "engine/foundations/language_table.h"
#include "engine/foundations/program_environment.h"
#include "engine/foundations/settings_object.h"
#include "engine/foundations/text_scanning.h"
#include "engine/inflection/phrase_inflection.h"
#include "engine/sentence/utterance_base.h"
#include "engine/sentence/utterance_list.h"
#include "engine/sentence/word_base.h"
#include "engine/sentence/word_list.h"
#include "shared-ui/letter_line_edit.h"
#include "shared-ui/qt_fonts.h"
#include "shared-ui/rich_edit.h"
#include "shared-ui/settings_observers.h"
#include "translator/translator_thread.h"
#include "user_dicts_widgets.h"
#include "viewer_texts.h"

namespace vrk {

namespace {

constexpr int kTextCaption = 1011;        // "Choice of translation"
constexpr int kTextWordLabel = 1012;      // "%s word: "
constexpr int kTextSelected = 1014;       // "&Selected"
constexpr int kTextIgnore = 1015;         // "&Ignore"
constexpr int kTextAdd = 26;              // "&Add"
constexpr int kTextDontTranslate = 1017;  // "Don't translate"
constexpr int kTextContinue = 29;         // "&Continue"
constexpr int kTextFinish = 1016;         // "Finish"
// Fill puts this size into the character format of the text it inserts, so it takes precedence
// over the size of the pane's own font.
constexpr int kPaneFontSize = 12;

// The working modes in which the dialog stays open after an answer.
bool KeptOpen(int mode) { return mode == 2 || mode == 3 || mode == 4 || mode == 6 || mode == 7; }

// The pronoun phrase is normalised in engine text first and converted to wide text afterwards. The
// result fills the word label, which Ignore and Add read back as the source word.
std::u16string Normalized(const std::string& text, int language) {
  std::string result;
  NormalizePronounPhrase(text, language, result);
  return TextToWideForLanguage(result, language, true);
}

}  // namespace

TfrmTlumaczReczne::TfrmTlumaczReczne() {
  setObjectName(QStringLiteral("TfrmTlumaczReczne"));
  // Qt::CustomizeWindowHint drops the default title bar controls, and only the title is asked for
  // again, so the frame offers no close button.
  setWindowFlags(Qt::Dialog | Qt::WindowStaysOnTopHint | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
  auto* layout = new QHBoxLayout(this);
  auto* panes = new QVBoxLayout;
  redZrodlo = new RichEdit(this);
  redZrodlo->setObjectName(QStringLiteral("redZrodlo"));
  redTlumaczenie = new RichEdit(this);
  redTlumaczenie->setObjectName(QStringLiteral("redTlumaczenie"));
  for (RichEdit* pane : {redZrodlo, redTlumaczenie}) {
    pane->setReadOnly(true);
    // The selection stays visible while the list has the focus.
    QPalette palette = pane->palette();
    palette.setColor(QPalette::Inactive, QPalette::Highlight, palette.color(QPalette::Active, QPalette::Highlight));
    palette.setColor(QPalette::Inactive, QPalette::HighlightedText,
                     palette.color(QPalette::Active, QPalette::HighlightedText));
    pane->setPalette(palette);
    // Without mouse tracking Qt reports moves only while a button is held, and HoverAt would not
    // see a plain hover.
    pane->viewport()->setMouseTracking(true);
    // The filter sits on the viewport because a scrolling text widget receives its mouse events
    // there, not on the widget itself.
    pane->viewport()->installEventFilter(this);
    panes->addWidget(pane);
  }
  layout->addLayout(panes, 3);

  auto* right = new QVBoxLayout;
  auto* wordRow = new QHBoxLayout;
  lblWyraz = new QLabel(this);
  lblWyraz->setObjectName(QStringLiteral("lblWyraz"));
  lblWyrazTlum = new QLabel(this);
  lblWyrazTlum->setObjectName(QStringLiteral("lblWyrazTlum"));
  wordRow->addWidget(lblWyraz);
  wordRow->addWidget(lblWyrazTlum, 1);
  right->addLayout(wordRow);
  edtTlum = new LetterLineEdit(this);
  edtTlum->setObjectName(QStringLiteral("edtTlum"));
  right->addWidget(edtTlum);
  lsbOdpowiedniki = new QListWidget(this);
  lsbOdpowiedniki->setObjectName(QStringLiteral("lsbOdpowiedniki"));
  lsbOdpowiedniki->installEventFilter(this);
  right->addWidget(lsbOdpowiedniki, 1);
  auto* answers = new QGridLayout;
  btnWybrane = NamedButton(this, "btnWybrane");
  btnIgnoruj = NamedButton(this, "btnIgnoruj");
  btnDodaj = NamedButton(this, "btnDodaj");
  btnNieTlumacz = NamedButton(this, "btnNieTlumacz");
  answers->addWidget(btnWybrane, 0, 0);
  answers->addWidget(btnIgnoruj, 0, 1);
  answers->addWidget(btnDodaj, 1, 0);
  answers->addWidget(btnNieTlumacz, 1, 1);
  right->addLayout(answers);
  right->addSpacing(12);
  auto* closing = new QHBoxLayout;
  closing->addStretch();
  btnKontynuuj = NamedButton(this, "btnKontynuuj");
  btnKoniec = NamedButton(this, "btnKoniec");
  closing->addWidget(btnKontynuuj);
  closing->addWidget(btnKoniec);
  right->addLayout(closing);
  layout->addLayout(right, 2);
  resize(529, 376);

  connect(lsbOdpowiedniki, &QListWidget::itemClicked, this,
          [this](QListWidgetItem* item) { AlternativeClicked(lsbOdpowiedniki->row(item)); });
  // The first click of a double click has already run AlternativeClicked for the row, so the edit
  // holds its text by the time Selected answers.
  connect(lsbOdpowiedniki, &QListWidget::itemDoubleClicked, this, [this] { Selected(); });
  connect(btnWybrane, &QPushButton::clicked, this, [this] { Selected(); });
  connect(btnIgnoruj, &QPushButton::clicked, this, [this] { Ignore(); });
  connect(btnDodaj, &QPushButton::clicked, this, [this] { Add(); });
  connect(btnNieTlumacz, &QPushButton::clicked, this, [this] { DontTranslate(); });
  connect(edtTlum, &QLineEdit::returnPressed, this, [this] { OwnTranslation(); });
  connect(btnKontynuuj, &QPushButton::clicked, this, [this] {
    if (thread_) thread_->ContinueRun.Set(true);
  });
  connect(btnKoniec, &QPushButton::clicked, this, [this] {
    if (thread_) thread_->Terminate();
  });
  // Only the programs with a translation window follow the settings here.
  const int kind = ProgramKind();
  if (kind == 1 || kind == 3 || kind == 7) {
    AddLanguageObserverFor(this, [this] { ApplyTexts(); });
    AddLoadObserverFor(this, [this] { ApplyFonts(); });
  }
  // pair_ starts at 0, so a pair of at least 1 gets past the early return in SetPair and sets the
  // languages and fonts. A setting of 0 or less is replaced by pair 1.
  SetPair(Settings().TranslatorPair > 0 ? Settings().TranslatorPair : 1);
  ApplyTexts();
}

void TfrmTlumaczReczne::ApplyTexts() {
  setWindowTitle(ViewerText(kTextCaption));
  // The remainder keeps the index of a non-negative language code within 0 to 12; a code of 15,
  // for example, would read entry 2.
  const std::u16string& name = Settings().TextsW.LanguageNames[static_cast<std::size_t>(sourceLanguage_ % 13)];
  lblWyraz->setText(ViewerText(kTextWordLabel).replace(QStringLiteral("%s"), QString::fromStdU16String(name)));
  btnWybrane->setText(ViewerText(kTextSelected));
  btnIgnoruj->setText(ViewerText(kTextIgnore));
  btnDodaj->setText(ViewerText(kTextAdd));
  btnNieTlumacz->setText(ViewerText(kTextDontTranslate));
  btnKontynuuj->setText(ViewerText(kTextContinue));
  btnKoniec->setText(ViewerText(kTextFinish));
}

// The font's second argument follows the side of the text: the word label and the upper pane use
// the source language, the edit, the list and the lower pane the target language. The panes take
// the dictionary font, the other widgets the interface font.
void TfrmTlumaczReczne::ApplyFonts() {
  const TTransUstawienia& settings = Settings();
  setFont(InterfaceFont());
  lblWyrazTlum->setFont(ToQFont(settings.CzcionkaInterfejsu, sourceLanguage_));
  edtTlum->setFont(ToQFont(settings.CzcionkaInterfejsu, targetLanguage_));
  edtTlum->SetLanguage(targetLanguage_);
  lsbOdpowiedniki->setFont(ToQFont(settings.CzcionkaInterfejsu, targetLanguage_));
  redZrodlo->setFont(ToQFont(settings.CzcionkaSlownika, sourceLanguage_));
  redZrodlo->SetLanguage(sourceLanguage_);
  redTlumaczenie->setFont(ToQFont(settings.CzcionkaSlownika, targetLanguage_));
  redTlumaczenie->SetLanguage(targetLanguage_);
}

void TfrmTlumaczReczne::SetPair(int pair) {
  if (pair == pair_) return;
  pair_ = pair;
  // The languages have to be set before the two calls below, which read them for the fonts and for
  // the language name in the word label. The cast keeps the low 8 bits of the pair number.
  PairToLanguages(static_cast<std::uint8_t>(pair), sourceLanguage_, targetLanguage_);
  ApplyFonts();
  ApplyTexts();
}

// Asks the thread each time instead of keeping a copy, so a word chosen through SelectCurrentWord
// can be read at once. Without a run the result is null, which callers have to test.
TCustomWypSlowo* TfrmTlumaczReczne::Word() const { return thread_ ? thread_->CurrentWord : nullptr; }

// --- Filling ---------------------------------------------------------------------------

void TfrmTlumaczReczne::Fill(TTranslatorThread& thread, bool correction) {
  thread_ = &thread;
  correction_ = correction;
  // This index counts words in the order in which the walk below visits them, nested utterances
  // included.
  current_ = thread.CurrentWordIndex;
  // Positions from the previous fill would point into text that is about to be erased.
  sourceMap_.Clear();
  targetMap_.Clear();
  QTextCharFormat plain;
  plain.setFontFamilies({QString::fromStdString(Settings().CzcionkaInterfejsu.Name)});
  plain.setFontPointSize(kPaneFontSize);
  plain.setFontWeight(QFont::Normal);
  plain.setFontItalic(false);
  plain.setFontUnderline(false);
  plain.setFontStrikeOut(false);
  QTextCharFormat bold = plain;
  bold.setFontWeight(QFont::Bold);
  redZrodlo->clear();
  redTlumaczenie->clear();
  QTextCursor source(redZrodlo->document());
  QTextCursor target(redTlumaczenie->document());
  const auto toSource = [this](const std::string& text) { return TextToWideForLanguage(text, sourceLanguage_, true); };
  const auto toTarget = [this](const std::string& text) { return TextToWideForLanguage(text, targetLanguage_, true); };
  const auto write = [](QTextCursor& cursor, const std::u16string& text, const QTextCharFormat& format) {
    if (!text.empty()) cursor.insertText(QString::fromStdU16String(text), format);
  };
  std::vector<TSledzSlowo> sourceWords, targetWords;
  // Counts words over the whole tree, each parent before its sub-utterances. If word A holds a
  // sub-utterance with word C and is followed by word B, the numbers are A 0, C 1, B 2.
  int index = 0;
  // A std::function, because the lambda calls itself for sub-utterances and a lambda held in an
  // auto variable could not name itself.
  std::function<void(TCustomWypowiedzenie&)> utterance = [&](TCustomWypowiedzenie& u) {
    TCustomWypSlowa& words = *u.GetWords();
    write(source, toSource(words.LeadingText), plain);
    write(target, toTarget(words.LeadingText), plain);
    for (int i = 0; i < words.WordCount(); ++i) {
      TCustomWypSlowo& word = *words.GetWord(i);
      const TPrzedPo spacing = words.BeforeAfter(i);
      const bool isCurrent = index == current_;
      TSledzSlowo sourceRecord, targetRecord;
      // The range starts before the spacing and the prefix and ends after the suffix, so the mouse
      // finds the word over these parts too. With "(" before, "dom" as the word and a space after,
      // a start of 10 gives an end of 15.
      sourceRecord.Start = source.position();
      targetRecord.Start = target.position();
      // Both records get the same number, so one index finds the word in either map.
      sourceRecord.Counterpart = targetRecord.Counterpart = index;
      std::string shown;
      NormalizePronounPhrase(word.Text, sourceLanguage_, shown);
      write(source, toSource(spacing.Before + word.InnerPrefix), plain);
      // Case is applied after the normalising, to the text that is really shown. Just the word is
      // bold here, not its prefix, suffix or spacing.
      write(source, toSource(ApplyCaseStyle(shown, word.CapitalisationStyle(), false)), isCurrent ? bold : plain);
      write(source, toSource(word.InnerSuffix + spacing.After), plain);
      write(target, toTarget(spacing.Before + word.PrefixWords + word.InnerPrefix), plain);
      const std::u16string output = toTarget(word.CurrentOutputText());
      if (isCurrent) {
        // Remembers the place of the output alone, without prefix and suffix words, because
        // AlternativeClicked replaces exactly this stretch. The length is in UTF-16 units, the
        // units in which QTextCursor counts.
        wordStart_ = target.position();
        wordLength_ = static_cast<int>(output.size());
      }
      write(target, output, isCurrent ? bold : plain);
      write(target, toTarget(word.InnerSuffix + word.SuffixWords + spacing.After), plain);
      sourceRecord.End = source.position();
      targetRecord.End = target.position();
      sourceRecord.SourceText = targetRecord.SourceText = word.Text;
      sourceWords.push_back(std::move(sourceRecord));
      targetWords.push_back(std::move(targetRecord));
      // Raised before the sub-utterances are visited, so their words follow on from the parent and
      // the index equals the position in both vectors.
      ++index;
      if (word.SubUtterances)
        for (int k = 0; k < word.SubUtterances->Count(); ++k) utterance(*word.SubUtterances->GetItem(k));
    }
    write(source, toSource(words.TrailingText), plain);
    write(target, toTarget(words.TrailingText), plain);
  };
  if (thread.CurrentUtterance) utterance(*thread.CurrentUtterance);
  // The words of all levels go into a single sentence, number 0. That is why Embolden and PressAt
  // ask for sentence 0 and can use the running index directly.
  sourceMap_.AddSentence(0, source.position(), std::move(sourceWords));
  targetMap_.AddSentence(0, target.position(), std::move(targetWords));
  sourceMap_.SetTextLength(redZrodlo->TextLength());
  targetMap_.SetTextLength(redTlumaczenie->TextLength());
  ShowWord();
  // The dialog is centred only when it comes up from hidden; a refill during correction leaves it
  // where the user has moved it.
  if (isHidden()) {
    CentreOnActiveWindow(*this);
    show();
  }
  raise();
  activateWindow();
}

void TfrmTlumaczReczne::Release() {
  thread_ = nullptr;
  // The lock belongs to the run that ends here; left set, it would keep HoverAt from reacting in
  // the next one.
  locked_ = false;
  hide();
}

void TfrmTlumaczReczne::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  // Fill sets correction_ before it calls show, so the button and the cursors prepared here match
  // the new mode.
  btnKontynuuj->setVisible(correction_);
  btnKontynuuj->setEnabled(correction_);
  for (RichEdit* pane : {redZrodlo, redTlumaczenie})
    pane->viewport()->setCursor(correction_ ? Qt::PointingHandCursor : Qt::IBeamCursor);
  // No point inside a viewport equals (-1, -1), so the first mouse move after showing is not taken
  // for a repeat.
  lastMouse_ = QPoint(-1, -1);
  lsbOdpowiedniki->setFocus();
}

void TfrmTlumaczReczne::ShowWord() {
  TCustomWypSlowo* word = Word();
  if (word == nullptr) return;
  lblWyrazTlum->setText(QString::fromStdU16String(Normalized(word->Text, sourceLanguage_)));
  ListAlternatives(*word);
}

// Row i of the list stands for alternative i of the word, and Selected passes the row on as that
// number. The list therefore has to keep the word's order, without sorting or filtering.
void TfrmTlumaczReczne::ListAlternatives(TCustomWypSlowo& word) {
  lsbOdpowiedniki->clear();
  edtTlum->clear();
  for (int i = 0; i < word.AlternativeCount(); ++i) {
    std::u16string text = TextToWideForLanguage(word.OutputText(i), targetLanguage_, true);
    const std::string qualifiers = word.AlternativeQualifiers(i);
    // Qualifiers are converted as Polish text whatever the target language is. They appear in the
    // list only; the edit gets the bare translation.
    if (!qualifiers.empty()) text += u" " + TextToWideForLanguage(qualifiers, kLangPolish, true);
    lsbOdpowiedniki->addItem(QString::fromStdU16String(text));
  }
  if (word.AlternativeCount() > 0)
    edtTlum->setText(QString::fromStdU16String(TextToWideForLanguage(word.OutputText(0), targetLanguage_, true)));
  // On an empty list this leaves no current row, and Selected then returns without an answer.
  lsbOdpowiedniki->setCurrentRow(0);
}

// --- Answers -----------------------------------------------------------------------------

void TfrmTlumaczReczne::AlternativeClicked(int row) {
  TCustomWypSlowo* word = Word();
  // The row is checked against the word's own alternatives, since OutputText is asked for that
  // number next.
  if (word == nullptr || row < 0 || row >= word->AlternativeCount()) return;
  const std::u16string text = TextToWideForLanguage(word->OutputText(row), targetLanguage_, true);
  edtTlum->setText(QString::fromStdU16String(text));
  // In correction mode the pane stays as it is for now; Selected has it written again through
  // Fill.
  if (correction_) return;
  // The word's place in the translation pane shows the alternative.
  QTextCursor cursor(redTlumaczenie->document());
  // Both ends are held within the text, because a cursor does not accept a position beyond the
  // document. With a start of 4, a length of 5 and a text of 7 characters, the stretch is 4 to 7.
  cursor.setPosition(std::min(wordStart_, redTlumaczenie->TextLength()));
  cursor.setPosition(std::min(wordStart_ + wordLength_, redTlumaczenie->TextLength()), QTextCursor::KeepAnchor);
  QTextCharFormat format = cursor.charFormat();
  format.setFontWeight(QFont::Bold);
  cursor.insertText(QString::fromStdU16String(text), format);
  // The next click has to replace the whole new text. After "dom" gives way to "budynek" the
  // length goes from 3 to 7, while the start stays.
  wordLength_ = static_cast<int>(text.size());
}

void TfrmTlumaczReczne::HideUnlessKept() {
  if (!KeptOpen(Settings().TrybPracy)) hide();
}

void TfrmTlumaczReczne::Selected() {
  const int row = lsbOdpowiedniki->currentRow();
  // A list can have a current row that is not selected, so both are required before anything is
  // sent.
  if (thread_ == nullptr || row < 0 || lsbOdpowiedniki->selectedItems().isEmpty()) return;
  if (correction_) {
    // Released before the refill, so the mouse can pick another word as soon as the panes are new.
    locked_ = false;
    if (thread_->ChooseForCurrentWord(row)) Fill(*thread_, true);
  } else {
    // Outside correction mode the dialog does not change the word itself; it hands the row number
    // to the thread.
    thread_->ChosenAlternative.Set(row);
  }
  HideUnlessKept();
}

void TfrmTlumaczReczne::Ignore() {
  if (thread_ == nullptr) return;
  if (correction_) {
    // The source word itself becomes the word's translation.
    InsertAlternative(lblWyrazTlum->text().toStdU16String(), sourceLanguage_);
    // InsertAlternative has made row 0 current, so this confirms the word just inserted.
    Selected();
    return;
  }
  thread_->StopRequested.Set(true);
  HideUnlessKept();
}

void TfrmTlumaczReczne::InsertAlternative(const std::u16string& text, int language) {
  if (thread_ == nullptr) return;
  // The language tells how to turn the wide text into engine text: Ignore passes the source
  // language, Add and OwnTranslation the target language.
  thread_->SetOwnTranslation(current_, WideToTextForLanguage(text, language));
  // The new row goes in at 0 to stay level with the word's new alternative 0; at the end of the
  // list, the rows and the alternatives would no longer match.
  lsbOdpowiedniki->insertItem(0, QString::fromStdU16String(text));
  lsbOdpowiedniki->setCurrentRow(0);
  // Setting the current row from code emits no itemClicked, so the edit and the pane are brought
  // up to date by a direct call.
  AlternativeClicked(0);
}

// Offers the new translation as row 0 but does not confirm it; the user still has to answer. A
// cancelled or empty entry leaves the list alone.
void TfrmTlumaczReczne::Add() {
  if (thread_ == nullptr || !addEntry_) return;
  const std::optional<std::u16string> translation = addEntry_(pair_, lblWyrazTlum->text().toStdU16String());
  if (translation && !translation->empty()) InsertAlternative(*translation, targetLanguage_);
}

void TfrmTlumaczReczne::OwnTranslation() {
  const QString text = edtTlum->text().trimmed();
  if (thread_ == nullptr || text.isEmpty()) return;
  // After ListAlternatives the edit already holds the first translation. If that equals the text
  // of row 0, Return adds no duplicate and sends no answer.
  if (lsbOdpowiedniki->count() > 0 && lsbOdpowiedniki->item(0)->text() == text) return;
  InsertAlternative(text.toStdU16String(), targetLanguage_);
  Selected();
}

void TfrmTlumaczReczne::DontTranslate() {
  TCustomWypSlowo* word = Word();
  if (word == nullptr) return;
  // Set before the branches, so the flag is in place when ChooseForCurrentWord runs or the thread
  // sees its request.
  word->OutputFlag = 0;
  if (correction_) {
    // With no current row the list reports -1, which becomes alternative 0.
    if (thread_->ChooseForCurrentWord(std::max(0, lsbOdpowiedniki->currentRow()))) Fill(*thread_, true);
    ClearSelections();
    locked_ = false;
    return;
  }
  thread_->StopRequested.Set(true);
}

// --- Correction mode: the word under the mouse ---------------------------------------

void TfrmTlumaczReczne::Embolden(int index, bool bold) {
  if (index < 0) return;
  const auto apply = [index, bold](RichEdit& pane, const TSledzOkno& map) {
    const TSledzSlowo& word = map.WordOfSentence(0, index);
    if (word.Start < 0) return;
    QTextCursor cursor(pane.document());
    cursor.setPosition(word.Start);
    cursor.setPosition(word.End, QTextCursor::KeepAnchor);
    QTextCharFormat format;
    format.setFontWeight(bold ? QFont::Bold : QFont::Normal);
    // Merging changes the weight alone; setting the format outright would lose the family and size
    // that Fill gave the text.
    cursor.mergeCharFormat(format);
  };
  apply(*redZrodlo, sourceMap_);
  apply(*redTlumaczenie, targetMap_);
}

void TfrmTlumaczReczne::ClearSelections() {
  for (RichEdit* pane : {redZrodlo, redTlumaczenie}) pane->SetSelStart(pane->SelStart());
}

void TfrmTlumaczReczne::HoverAt(RichEdit& pane, QPoint point) {
  // A locked word must not change under a moving mouse, and a repeated event for a resting mouse
  // need not be looked up again.
  if (!correction_ || locked_ || thread_ == nullptr || point == lastMouse_) return;
  lastMouse_ = point;
  const int position = pane.CharIndexAtPoint(point.x(), point.y());
  if (position < 0) return;
  const TSledzOkno& map = &pane == redZrodlo ? sourceMap_ : targetMap_;
  const TSledzZdanie& sentence = map.SentenceAt(position);
  const TSledzSlowo& word = map.WordAt(position);
  // Has to come before the subtraction below: a record with a negative start stands for no word
  // and need not lie in the sentence's vector.
  if (word.Start < 0 || sentence.Words.empty()) return;
  // The distance from the first element is the word's index; the fourth record gives 3. This holds
  // because the word belongs to the same sentence's vector.
  const int index = static_cast<int>(&word - sentence.Words.data());
  if (index == current_) return;
  // The old word loses its bold before current_ is overwritten, as its index would be lost
  // afterwards.
  Embolden(current_, false);
  Embolden(index, true);
  current_ = index;
  // The thread has to switch first, because ShowWord gets its word from the thread and not from
  // current_.
  thread_->SelectCurrentWord(index);
  ShowWord();
  lsbOdpowiedniki->setFocus();
}

void TfrmTlumaczReczne::PressAt(RichEdit& pane, QPoint point) {
  if (!correction_) return;
  if (!locked_) {
    // The first press locks the word that is already current; the point of the press is not looked
    // at.
    locked_ = true;
    const auto select = [this](RichEdit& edit, const TSledzOkno& map) {
      const TSledzSlowo& word = map.WordOfSentence(0, current_);
      if (word.Start >= 0) edit.Select(word.Start, word.End - word.Start);
    };
    select(*redZrodlo, sourceMap_);
    select(*redTlumaczenie, targetMap_);
    return;
  }
  ClearSelections();
  locked_ = false;
  // The press often comes at the point of the last move, which HoverAt would drop as a repeat.
  // With the lock off and the point forgotten, the word under the mouse is taken up at once.
  lastMouse_ = QPoint(-1, -1);
  HoverAt(pane, point);
}

bool TfrmTlumaczReczne::eventFilter(QObject* watched, QEvent* event) {
  if (watched == lsbOdpowiedniki && event->type() == QEvent::KeyPress) {
    const int key = static_cast<QKeyEvent*>(event)->key();
    if (key == Qt::Key_Return || key == Qt::Key_Enter) {
      Selected();
      // Consumed, so that the key does not also reach the list or a default button of the dialog.
      return true;
    }
    return false;
  }
  for (RichEdit* pane : {redZrodlo, redTlumaczenie}) {
    if (watched != pane->viewport()) continue;
    if (event->type() == QEvent::MouseMove) {
      // Moves are passed on to the pane as well, so outside correction mode text can still be
      // selected by dragging.
      HoverAt(*pane, static_cast<QMouseEvent*>(event)->position().toPoint());
    } else if (event->type() == QEvent::MouseButtonPress && correction_) {
      PressAt(*pane, static_cast<QMouseEvent*>(event)->position().toPoint());
      return true;  // the pane keeps the selection made here
    }
  }
  return QDialog::eventFilter(watched, event);
}

}  // namespace vrk
