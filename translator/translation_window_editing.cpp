// The translation window's search and editing commands: the Find and
// Replace dialogs' actions on the active editor, the case change, the
// text-format conversion of the selection, selecting and extending by
// sentences, the sentence memory, printing and the selection's format.
#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QPrinter>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <vector>

#include "engine/dictionaries/dictionary_sets.h"
#include "engine/dictionaries/sentence_memory.h"
#include "engine/foundations/application_services.h"
#include "engine/foundations/code_pages.h"
#include "engine/foundations/interface_texts.h"
#include "engine/foundations/settings_object.h"
#include "shared-ui/edit_helpers.h"
#include "translator/search_dialog.h"
#include "translator/translation_window.h"

namespace vrk {

namespace {

// The active editor as the search commands see it; Replace all's progress
// goes to the Replace dialog.
class EditorSearch final : public SearchableText {
 public:
  // The editor is held by reference, so an instance must not outlive the call in SearchAction that
  // builds it. A null progress is a normal value: it comes from the Find dialog, which has no
  // progress display.
  EditorSearch(RichEdit& editor, TfrmZamien* progress) : editor_(editor), progress_(progress) {}
  int Find(std::u16string_view text, int start, int length, bool wholeWord, bool matchCase) override {
    return editor_.Find(text, start, length, wholeWord, matchCase);
  }
  int TextLength() override { return editor_.TextLength(); }
  int SelStart() override { return editor_.SelStart(); }
  int SelLength() override { return editor_.SelLength(); }
  void Select(int start, int length) override { editor_.Select(start, length); }
  std::u16string SelectedText() override { return editor_.SelectedText(); }
  void ReplaceSelection(std::u16string_view text) override { editor_.ReplaceSelectionW(text); }
  void BeginUpdate() override { editor_.BeginUpdate(); }
  void EndUpdate() override { editor_.EndUpdate(); }
  // Queued events are delivered while a search is still on the stack. That is how a stop action
  // can enter SearchAction a second time and reach the same search_ object.
  void ProcessMessages() override { QCoreApplication::processEvents(); }
  void SetProgress(int maximum, int position) override {
    if (progress_) progress_->SetProgress(maximum, position);
  }

 private:
  RichEdit& editor_;
  TfrmZamien* progress_;
};

// A message of the question dialog with one argument.
void ShowFormatted(int text, WideFormatArg argument) {
  const int language = Settings().JezykInterfejsu;
  std::u16string message = GetInterfaceTextW(language, text, false);
  try {
    // The assignment happens after WideFormat has returned, so an exception leaves the unformatted
    // text in message and the user still gets a message.
    message = WideFormat(message, {std::move(argument)}, language, false);
  } catch (const WideFormatError&) {
    // A column without the placeholder is shown as it is.
  }
  AskQuestion(DialogOwner::MainForm, message, false, false, kAlignCentre, kQuestionOk);
}

// Writes text of the same length over a range, each character keeping the
// format it had (a case change must not flatten bold words or colours).
void OverwriteKeepingFormats(RichEdit& editor, int start, const std::u16string& text) {
  struct Piece {
    int from, to;
    QTextCharFormat format;
  };
  const int end = start + static_cast<int>(text.size());
  QTextDocument* document = editor.document();
  std::vector<Piece> pieces;
  // All pieces are gathered before the first edit, because an insertion changes the very fragments
  // this loop walks through. Paragraph breaks belong to no fragment, so they are never
  // overwritten, and the characters standing for them in text are simply skipped.
  for (QTextBlock block = document->findBlock(start); block.isValid() && block.position() < end;
       block = block.next())
    for (auto it = block.begin(); !it.atEnd(); ++it) {
      const QTextFragment fragment = it.fragment();
      // Clips the fragment to the range. With start 10 and five characters of text, end is 15: a
      // fragment at 8 of length 4 gives 10 to 12, and one from 12 to 20 gives 12 to 15.
      const int from = std::max(fragment.position(), start);
      const int to = std::min(fragment.position() + fragment.length(), end);
      if (from < to) pieces.push_back({from, to, fragment.charFormat()});
    }
  QTextCursor cursor(document);
  // Groups the insertions into one step, so a single undo takes back the whole change and not just
  // its last piece.
  cursor.beginEditBlock();
  for (const Piece& piece : pieces) {
    cursor.setPosition(piece.from);
    cursor.setPosition(piece.to, QTextCursor::KeepAnchor);
    // Positions become offsets into text by subtracting start. Each part is as long as the
    // selection it replaces, so the positions stored for the later pieces still hold after the
    // insertion.
    const std::u16string part = text.substr(static_cast<std::size_t>(piece.from - start),
                                            static_cast<std::size_t>(piece.to - piece.from));
    cursor.insertText(QString::fromStdU16String(part), piece.format);
  }
  cursor.endEditBlock();
}

}  // namespace

// --- Find and Replace ----------------------------------------------------------------

void TfraTranslationWindow::HookFindReplace(TfrmZnajdz* find, TfrmZamien* replace) {
  find_ = find;
  replace_ = replace;
  // The callbacks live in the dialogs, which may still exist when this window is gone. The guarded
  // pointer turns null then, and the action does nothing.
  const QPointer<TfraTranslationWindow> self(this);
  for (SearchDialog* dialog : {static_cast<SearchDialog*>(find), static_cast<SearchDialog*>(replace)}) {
    if (!dialog) continue;
    dialog->SetCallback([self, dialog](int action) {
      if (self) self->SearchAction(*dialog, action);
    });
    dialog->SetLanguage(state_.ActiveLanguage);
  }
  BuildEncyclopediaMenus();
}

void TfraTranslationWindow::ShowFind() {
  // The sentence view disables both editors, so it is left before the search touches one of them.
  SetSentenceView(false);
  if (!find_) return;
  // A running replacement keeps its dialog: going on from here would close it in the middle of the
  // work.
  if (replace_ && replace_->Busy()) return;
  // The text of a visible Replace dialog wins over the selection. With neither at hand, the Find
  // dialog keeps the text it had.
  if (replace_ && replace_->isVisible()) {
    find_->SetFindText(replace_->FindText());
    replace_->close();
  } else if (ActiveEditor()->SelLength() > 0) {
    find_->SetFindText(ActiveEditor()->SelectedText());
  }
  find_->show();
  find_->raise();
  find_->activateWindow();
}

void TfraTranslationWindow::ShowReplace() {
  SetSentenceView(false);
  if (!replace_) return;
  if (find_ && find_->isVisible()) {
    replace_->SetFindText(find_->FindText());
    find_->close();
  } else if (ActiveEditor()->SelLength() > 0) {
    replace_->SetFindText(ActiveEditor()->SelectedText());
  }
  replace_->show();
  replace_->raise();
  replace_->activateWindow();
}

void TfraTranslationWindow::SearchAction(SearchDialog& dialog, int action) {
  // A stop is handled before anything else, since it can arrive while an outer call of this method
  // is still searching. Going on to BeginSearch would discard the request, and SetBusy(false)
  // would end the busy state too early.
  if (action == kSearchStop) {
    search_.RequestStop();
    return;
  }
  // The cast is null for the Find dialog, which also makes the two replace actions do nothing when
  // they come from there.
  auto* replace = qobject_cast<TfrmZamien*>(&dialog);
  EditorSearch editor(*ActiveEditor(), replace);
  const std::u16string text = dialog.FindText();
  const SearchOptions options = dialog.Options();
  // A new search: a stop left from an earlier one does not count.
  search_.BeginSearch();
  switch (action) {
    case kSearchFindNext:
      if (!search_.FindNextFromSelection(editor, text, options)) ShowFormatted(107, text);
      break;
    case kSearchReplace:
      if (replace && !search_.Replace(editor, text, replace->ReplaceText(), options)) ShowFormatted(107, text);
      break;
    case kSearchReplaceAll:
      if (replace) {
        // A count of zero is reported as text 107 with the searched text, like a failed Find next;
        // otherwise text 108 tells the number of replacements.
        const int count = search_.ReplaceAll(editor, text, replace->ReplaceText(), options);
        if (count > 0)
          ShowFormatted(108, count);
        else
          ShowFormatted(107, text);
      }
      break;
    default: break;
  }
  dialog.SetBusy(false);
}

// --- Case, conversion and sentences ----------------------------------------------------

void TfraTranslationWindow::ChangeCase(int style, bool cycle) {
  RichEdit* editor = ActiveEditor();
  const int start = editor->SelStart();
  const int length = editor->SelLength();
  if (length <= 0) return;
  const std::u16string text = editor->SelectedText();
  const std::u16string changed = TextInCaseStyle(text, ChosenCaseStyle(text, style, cycle));
  // Keeping the formats needs a one-to-one match of old and new characters. If the case change
  // altered the length, the whole selection is replaced at once instead.
  if (changed.size() == text.size())
    OverwriteKeepingFormats(*editor, start, changed);
  else
    editor->ReplaceSelectionW(changed);
  editor->Select(start, length);
}

void TfraTranslationWindow::ConvertSelection(int textFormat) {
  RichEdit* editor = ActiveEditor();
  const int start = editor->SelStart();
  const int length = editor->SelLength();
  if (length <= 0) return;
  const int language = state_.ActiveLanguage;
  const int current = Settings().FormatTekstuIn;
  // Read in the pane's present format, written back in the new one.
  const std::string converted = GetEditTextRange(editor, start + 1, length, textFormat, current, language);
  InsertEditText(editor, converted, language, textFormat, textFormat);
  // Conversion may change the length, so the end is read back from the editor and not computed
  // from the old one. With start 5 and the caret at 17 after the insertion, 12 characters are
  // selected.
  editor->Select(start, editor->SelStart() - start);
}

void TfraTranslationWindow::SelectSentence() {
  RichEdit* editor = ActiveEditor();
  const int caret = editor->SelStart();
  int paragraphStart = 0, paragraphEnd = 0;
  editor->ParagraphBounds(caret, paragraphStart, paragraphEnd);
  const std::u16string paragraph = editor->TextRange(paragraphStart, paragraphEnd - paragraphStart);
  int start = 0, end = 0;
  // The sentence search works on offsets within the paragraph. For a paragraph at 100 and a caret
  // at 130 it gets 30, and a sentence found at 20 to 45 is selected from 120 with length 25. If
  // none is found, the selection stays as it was.
  if (SentenceInParagraph(paragraph, state_.ActiveLanguage, caret - paragraphStart, start, end))
    editor->Select(paragraphStart + start, end - start);
}

void TfraTranslationWindow::ExtendBySentence() {
  RichEdit* editor = ActiveEditor();
  if (editor->SelLength() == 0) {
    SelectSentence();
    return;
  }
  const int start = editor->SelStart();
  const int total = editor->TextLength();
  // The start of the selection stays fixed and the search goes on from its end. With a selection
  // from 10 to 30 where the paragraph ends, no sentence end is found there, so position becomes
  // 31. If that next paragraph yields end 25, the new length is 31 + 25 - 10 = 46.
  int position = start + editor->SelLength();
  // Paragraphs that are empty or blank from there on are passed over.
  while (position <= total) {
    int paragraphStart = 0, paragraphEnd = 0;
    editor->ParagraphBounds(position, paragraphStart, paragraphEnd);
    const std::u16string paragraph = editor->TextRange(paragraphStart, paragraphEnd - paragraphStart);
    const int end = NextSentenceEnd(paragraph, state_.ActiveLanguage, position - paragraphStart);
    if (end >= 0) {
      editor->Select(start, paragraphStart + end - start);
      return;
    }
    // The last paragraph ends the search and leaves the selection unchanged. Otherwise position
    // steps over the paragraph break, so it grows with every round and the loop comes to an end.
    if (paragraphEnd >= total) return;
    position = paragraphEnd + 1;
  }
}

// --- Sentence memory, archive, spelling, printing, formats ------------------------------------

void TfraTranslationWindow::AddToSentenceMemory() {
  const std::u16string source = redTop->SelectedText();
  const std::u16string translation = redBottom->SelectedText();
  // Both panes need a selection, since an entry is a pair. Without one of them, or without a
  // sentence memory for the language pair, the command ends silently.
  if (source.empty() || translation.empty()) return;
  TPodZestawSlownikow* subset = DictionarySets().GetSubsetForPair(state_.Pair, 1);
  if (!subset || !subset->Sentences) return;
  // Each half is converted with the language of its own pane, as the two may need different code
  // pages.
  subset->Sentences->AddSentence(WideToTextForLanguage(source, state_.SourceLanguage),
                                 WideToTextForLanguage(translation, state_.TargetLanguage));
}

void TfraTranslationWindow::AddToArchive() {
  if (hooks_ && hooks_->addToArchive) hooks_->addToArchive(*this, redTop->SelectedText(), redBottom->SelectedText());
}

void TfraTranslationWindow::SpellCheck() {
  SetSentenceView(false);
  if (redTop->TextLength() > 0 && hooks_ && hooks_->spellCheck) hooks_->spellCheck(*this);
}

void TfraTranslationWindow::Print(QPrinter& printer) {
  // Clears any document name the caller's printer object still carries from earlier use.
  printer.setDocName(QString());
  ActiveEditor()->document()->print(&printer);
}

void TfraTranslationWindow::ResetSelectionFormat() {
  RichEdit* editor = ActiveEditor();
  editor->SetSelectionAttributes(editor->DefaultAttributes());
}

void TfraTranslationWindow::Copy() {
  QWidget* focus = QApplication::focusWidget();
  // The side dictionary is recognised by keyboard focus. Its entry pane goes through CopySidePane,
  // because a plain copy would not take the stored text ranges into account.
  if (focus == redTransSlownik || focus == edtSlownik) {
    if (focus == edtSlownik)
      edtSlownik->copy();
    else
      CopySidePane();
    return;
  }
  ActiveEditor()->copy();
}

void TfraTranslationWindow::Paste() {
  // Has to come before the paste, which reads the clipboard as it then stands.
  NormalizeClipboard();
  ActiveEditor()->paste();
}

}  // namespace vrk
