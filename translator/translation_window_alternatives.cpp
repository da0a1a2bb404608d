// TfraTranslationWindow's alternatives popup pmnZnaczenia: after a run a
// right click on a translated word offers the word's other translations,
// inflected into its form in the text (translator/viewer_core/alternatives.h);
// choosing one replaces the word, the two translate-as submenus also store
// it in the user dictionary; the conversion submenu converts a number and
// its unit; the encyclopedia submenus open an article. Also the spelling
// suggestions at the top of the context menu.
#include <QAction>
#include <QMenu>
#include <QTextCursor>

#include "engine/dictionaries/dictionary_sets.h"
#include "engine/dictionaries/main_format_dictionary.h"
#include "engine/foundations/code_pages.h"
#include "engine/foundations/interface_texts.h"
#include "engine/foundations/settings_object.h"
#include "engine/foundations/system_helpers.h"
#include "translator/translation_window.h"
#include "translator/viewer_core/alternatives.h"
#include "translator/viewer_core/entry_commands.h"
#include "translator/viewer_core/viewer_model.h"

namespace vrk {

namespace {

constexpr int kTextConvert = 584;  // "Convert '%s'"
// Shared prefix of the suggestions' object names: AddSpellingItems appends a running number, and
// RemoveSpellingItems recognises its items by this prefix alone, so no other entry at the top of
// the context menu may be named like it.
const char* const kSpellingItemName = "pmiPisowniaZamiana";

QString Wide(const std::u16string& text) { return QString::fromStdU16String(text); }

QString InterfaceText(int number) { return Wide(GetInterfaceTextW(Settings().JezykInterfejsu, number, false)); }

// The part of speech a built item carries.
constexpr const char* kPartOfSpeech = "vrkPartOfSpeech";

}  // namespace

// Builds the fixed part of the popup once; the later methods use these members without testing
// them for null, so it has to run before a pane is clicked. The alternatives themselves are put in
// front of pmiPrzerwa by BuildAlternatives.
void TfraTranslationWindow::BuildAlternativesPopup() {
  pmnZnaczenia = new QMenu(this);
  pmnZnaczenia->setObjectName(QStringLiteral("pmnZnaczenia"));
  // The border between the two halves of the popup: what stands before it is rebuilt for each
  // word, what stands after it stays. It must remain the first fixed entry, because
  // HasBuiltAlternatives and the deleting loop in BuildAlternatives both rely on that.
  pmiPrzerwa = pmnZnaczenia->addSeparator();
  pmiPrzerwa->setObjectName(QStringLiteral("pmiPrzerwa"));
  pmiTlumaczZawsze = pmnZnaczenia->addMenu(QString());
  pmiTlumaczZawsze->setObjectName(QStringLiteral("pmiTlumaczZawsze"));
  pmiTlumaczProfil = pmnZnaczenia->addMenu(QString());
  pmiTlumaczProfil->setObjectName(QStringLiteral("pmiTlumaczProfil"));
  pmiKonwersjaBreak = pmnZnaczenia->addSeparator();
  pmiKonwersjaBreak->setObjectName(QStringLiteral("pmiKonwersjaBreak"));
  pmiKonwersja = pmnZnaczenia->addMenu(QString());
  pmiKonwersja->setObjectName(QStringLiteral("pmiKonwersja"));
  pmnZnaczenia->addSeparator();
  pmiWiki = pmnZnaczenia->addMenu(QString());
  pmiWiki->setObjectName(QStringLiteral("pmiWiki"));
  // The conversion entries start hidden and are shown only when PrepareUnitConversion recognises a
  // number with its unit.
  pmiKonwersjaBreak->setVisible(false);
  pmiKonwersja->menuAction()->setVisible(false);
  pmiKonwersja->setEnabled(false);
}

// Either menu may be null, as each use tests for it. The encyclopedia submenu stays as it is until
// BuildEncyclopediaMenus next runs.
void TfraTranslationWindow::SetAlternativeMenus(QMenu* alternativesSubmenu, QMenu* encyclopediaSubmenu) {
  alternativesSubmenu_ = alternativesSubmenu;
  encyclopediaSubmenu_ = encyclopediaSubmenu;
}

// The translation pane gets whatever the last right press chose, and the ordinary context menu as
// long as nothing has been chosen; any other pane gets the context menu.
QMenu* TfraTranslationWindow::EditorPopup(int pane) const {
  return pane == kTranslationPane && translationPopup_ ? translationPopup_ : contextMenu_;
}

// True when something stands in front of the border entry: with two alternatives built the first
// action is an alternative, with none it is pmiPrzerwa itself.
bool TfraTranslationWindow::HasBuiltAlternatives() const {
  const QList<QAction*> items = pmnZnaczenia->actions();
  return !items.isEmpty() && items.front() != pmiPrzerwa;
}

void TfraTranslationWindow::ClearAlternativesSubmenu() {
  // The plain alternatives in this submenu belong to pmnZnaczenia, so clear() only takes them out
  // here and they live on in the popup.
  if (alternativesSubmenu_) alternativesSubmenu_->clear();
  // The copies of the translate-as submenus are the frame's to free.
  for (const QPointer<QMenu>& copy : submenuCopies_) delete copy.data();
  // The pointers are dropped together with the menus, so that the next clearing does not go over
  // them again.
  submenuCopies_.clear();
}

// Chooses the popup for this press. The menu is set back and the old copies are cleared before the
// test for a run, so a press during a run shows the plain context menu without the alternatives of
// an earlier word.
void TfraTranslationWindow::TranslationPaneRightPress(const QPoint& point) {
  translationPopup_ = contextMenu_;
  ClearAlternativesSubmenu();
  if (state_.RunningUnpaused()) return;
  TPaneHover& hover = Pane(kTranslationPane).Hover;
  hover.X = point.x();
  hover.Y = point.y();
  // The dictionary pane is filled along with the popup only while it is active.
  BuildAlternatives(point, state_.DictionaryPaneActive);
}

void TfraTranslationWindow::SourcePaneLeftPress() { ClearAlternativesSubmenu(); }

// Finds the word under the point, prepares its conversion, and then either reuses the items
// already built for the same place or builds them anew. The outcome is left in translationPopup_,
// which changes only when there is something to offer and no text is selected; with a selection
// the context menu stays and its submenu receives the alternatives.
void TfraTranslationWindow::BuildAlternatives(const QPoint& point, bool fillSidePane) {
  if (state_.RunningUnpaused()) return;
  TPaneRecord& pane = Pane(kTranslationPane);
  const int at = redBottom->CharIndexAtPoint(point.x(), point.y());
  const TSledzZdanie& sentence = pane.Map.SentenceAt(at);
  const TSledzSlowo& word = pane.Map.WordAt(at);
  int place = -1, length = 0;
  // Cleared before the word is examined, so that a click on a converted caption cannot act on the
  // ranges of an earlier word.
  conversion_ = {};
  // place stays -1 unless the point hits a word with a non-empty range, a headword and a source
  // text; the code below takes -1 as no word.
  if (at >= 0 && word.Start >= 0 && word.Start < word.End && !word.Headword.empty() && !word.SourceText.empty()) {
    PrepareUnitConversion(sentence, word);
    // Word positions count from the start of their sentence, while the editor needs positions in
    // the whole text: a sentence at 40 with a word from 5 to 9 gives place 45 and length 4.
    place = sentence.Start + word.Start;
    length = word.End - word.Start;
  } else {
    pmiKonwersjaBreak->setVisible(false);
    pmiKonwersja->menuAction()->setVisible(false);
    pmiKonwersja->setEnabled(false);
  }
  const bool selection = redBottom->textCursor().hasSelection();
  TPaneHover& hover = pane.Hover;

  // The same word again: the built items are kept, and only their display has to be arranged. The
  // submenu is tested for being empty because filling it twice would double its entries.
  if (place >= 0 && hover.WordStart == place && HasBuiltAlternatives()) {
    if (!selection)
      translationPopup_ = pmnZnaczenia;
    else if (alternativesSubmenu_ && alternativesSubmenu_->isEmpty())
      CopyAlternativesInto(*alternativesSubmenu_);
    return;
  }

  // actions() returns a list of its own, so removing and deleting entries does not disturb the
  // loop. It stops at the border, which keeps the fixed entries.
  for (QAction* action : pmnZnaczenia->actions()) {
    if (action == pmiPrzerwa) break;
    pmnZnaczenia->removeAction(action);
    delete action;
  }
  // The items of these submenus have the submenu as their parent, so clear() also frees them.
  pmiTlumaczZawsze->clear();
  pmiTlumaczProfil->clear();
  if (fillSidePane) redTransSlownik->clear();
  // Forgetting the old word matters when nothing is found: ChooseAlternative then refuses to
  // replace, since it needs a start of 0 or more.
  hover.WordStart = -1;
  hover.WordLength = 0;
  hover.Word.clear();

  bool built = false;
  if (place >= 0) {
    hover.WordStart = place;
    hover.WordLength = length;
    hover.Word = redBottom->TextRange(place, length);
    AlternativesRequest request{word.Headword, word.SourceText, word.Features, state_.SourceLanguage,
                                state_.TargetLanguage};
    const std::vector<AlternativeItem> items = vrk::BuildAlternatives(request);
    QTextCursor side(redTransSlownik->document());
    for (const AlternativeItem& item : items) {
      built = true;
      const QString caption = Wide(item.Caption);
      // Makes one item per menu instead of sharing one, because each menu needs its own click
      // method. A null before appends the item at the end.
      auto add = [&](QMenu* menu, QAction* before, void (TfraTranslationWindow::*click)(QAction*)) {
        auto* action = new QAction(caption, menu);
        action->setProperty(kPartOfSpeech, item.PartOfSpeech);
        if (item.Header) {
          QFont bold = action->font();
          bold.setBold(true);
          action->setFont(bold);
          // AlternativesHeader finds the header by this property later, not by its bold font.
          action->setProperty("vrkHeader", true);
        }
        // The action and the method pointer are captured by value, since the lambda outlives both
        // this loop and the add helper.
        connect(action, &QAction::triggered, this, [this, action, click] { (this->*click)(action); });
        menu->insertAction(before, action);
      };
      add(pmnZnaczenia, pmiPrzerwa, &TfraTranslationWindow::ChooseAlternative);
      add(pmiTlumaczZawsze, nullptr, &TfraTranslationWindow::TranslateAlwaysAs);
      add(pmiTlumaczProfil, nullptr, &TfraTranslationWindow::TranslateInProfileAs);
      if (fillSidePane) {
        QTextCharFormat format;
        format.setFontWeight(item.Header ? QFont::Bold : QFont::Normal);
        if (!item.Header) side.insertBlock();
        side.insertText(caption, format);
        if (item.Header) {
          side.insertBlock();
          side.insertBlock();
        }
      }
    }
  }

  if (built) {
    // Enabled again here, as an earlier word with nothing but a conversion may have left them
    // disabled.
    pmiTlumaczZawsze->setEnabled(true);
    pmiTlumaczProfil->setEnabled(true);
    if (selection) {
      if (alternativesSubmenu_) CopyAlternativesInto(*alternativesSubmenu_);
    } else {
      translationPopup_ = pmnZnaczenia;
    }
  } else if (!pmiKonwersja->isEmpty() && pmiKonwersja->isEnabled() && !selection) {
    // A number may have a conversion but no alternatives; the popup is then still worth opening,
    // with the translate-as submenus disabled because they are empty.
    pmiTlumaczZawsze->setEnabled(false);
    pmiTlumaczProfil->setEnabled(false);
    translationPopup_ = pmnZnaczenia;
  }
}

// Mirrors the visible part of the popup. Plain actions are shared with it, so a click does the
// same in both places; submenus are made again as new menus that hold the same actions and are
// remembered in submenuCopies_ for ClearAlternativesSubmenu to delete.
void TfraTranslationWindow::CopyAlternativesInto(QMenu& submenu) {
  for (QAction* action : pmnZnaczenia->actions()) {
    if (!action->isVisible()) continue;
    if (action->isSeparator()) {
      submenu.addSeparator();
      continue;
    }
    if (QMenu* sub = action->menu()) {
      QMenu* copy = submenu.addMenu(sub->title());
      submenuCopies_.emplace_back(copy);
      copy->setEnabled(sub->isEnabled());
      for (QAction* item : sub->actions()) copy->addAction(item);
      continue;
    }
    submenu.addAction(action);
  }
}

// Returns the text of the first item marked as a header, or an empty string when there is none.
// StoreAlternative uses it as the entry's source word and the encyclopedia popup as the word to
// look up.
QString TfraTranslationWindow::AlternativesHeader() const {
  for (QAction* action : pmnZnaczenia->actions())
    if (action->property("vrkHeader").toBool()) return action->text();
  return {};
}

// Writes the new text in the case style detected in the old one, which therefore has to be read
// before the replacement. If the range starts at the remembered word, that word's length follows
// the new text, so a second choice replaces the whole of it.
void TfraTranslationWindow::ReplaceTranslatedRange(int start, int length, const std::u16string& text) {
  redBottom->Select(start, length);
  const std::u16string old = redBottom->SelectedText();
  const std::u16string written = WideApplyCaseStyle(text, WideDetectCaseStyle(old), false);
  redBottom->ReplaceSelectionW(written);
  if (start == Pane(kTranslationPane).Hover.WordStart)
    Pane(kTranslationPane).Hover.WordLength = static_cast<int>(written.size());
}

void TfraTranslationWindow::ChooseAlternative(QAction* item) {
  TPaneHover& hover = Pane(kTranslationPane).Hover;
  if (item == nullptr || hover.WordStart < 0) return;
  ReplaceTranslatedRange(hover.WordStart, hover.WordLength, item->text().toStdU16String());
  // Read back from the editor, because the case style may have changed the text from the item's
  // caption. This relies on WordLength having just been updated by ReplaceTranslatedRange.
  hover.Word = redBottom->TextRange(hover.WordStart, hover.WordLength);
  if (state_.DictionaryPaneFrozen) redBottom->Select(hover.WordStart, hover.WordLength);
}

// Stores the pair of header and chosen text, then replaces the word in any case: without a header,
// a subset or a user dictionary only the storing is left out. With first set the entry carries an
// empty set of subjects, otherwise the domains selected in the profiles.
void TfraTranslationWindow::StoreAlternative(QAction* item, bool first) {
  if (item == nullptr) return;
  const QString header = AlternativesHeader();
  TPodZestawSlownikow* subset =
      DictionarySets().GetSubset(state_.SourceLanguage, state_.TargetLanguage, kSubsetKeyInnerViewer);
  if (!header.isEmpty() && subset != nullptr && subset->User != nullptr) {
    const CharSet subjects = first ? CharSet{} : Settings().Profiles.GetSelectedDomains();
    subset->User->AddEntryW(header.toStdU16String(), item->text().toStdU16String(), "", "", false, "", false, first,
                            subjects, item->property(kPartOfSpeech).toInt());
  }
  ChooseAlternative(item);
}

void TfraTranslationWindow::TranslateAlwaysAs(QAction* item) { StoreAlternative(item, true); }

void TfraTranslationWindow::TranslateInProfileAs(QAction* item) { StoreAlternative(item, false); }

// --- Unit conversion ---------------------------------------------------------------------------

void TfraTranslationWindow::PrepareUnitConversion(const TSledzZdanie& sentence, const TSledzSlowo& word) {
  pmiKonwersja->clear();
  const int source = state_.SourceLanguage, target = state_.TargetLanguage;
  // The index comes from pointer arithmetic, so word must be an element of sentence.Words itself;
  // a copy would give a meaningless index.
  const int index = static_cast<int>(&word - sentence.Words.data());
  const TSledzSlowo* number = &word;
  // The clicked word is first taken as the number with the next word as its unit; on the
  // sentence's last word there is no next one and this attempt is left out.
  const TSledzSlowo* unit = index + 1 < static_cast<int>(sentence.Words.size()) ? &sentence.Words[index + 1] : nullptr;
  UnitConversions offer;
  if (unit != nullptr && unit->Start >= 0 && unit->Start < unit->End)
    offer = OfferUnitConversions(number->SourceText, unit->SourceText, source, target, unit->Features);
  // Second attempt: the clicked word is the unit and the number stands before it. In "5 km" a
  // click on "5" is met by the first attempt and a click on "km" by this one.
  if (!offer.Recognised && index > 0) {
    number = &sentence.Words[static_cast<std::size_t>(index - 1)];
    unit = &word;
    offer = OfferUnitConversions(number->Headword, unit->Headword, source, target, unit->Features);
  }
  // Only the number's range needs testing here: the unit's was tested above, or the unit is the
  // clicked word, whose range BuildAlternatives has checked.
  conversion_.Ok = offer.Recognised && number->Start >= 0 && number->Start < number->End;
  if (conversion_.Ok) {
    conversion_.NumberStart = sentence.Start + number->Start;
    conversion_.NumberLength = number->End - number->Start;
    conversion_.UnitStart = sentence.Start + unit->Start;
    conversion_.UnitLength = unit->End - unit->Start;
    const std::u16string what = TextToWideForLanguage(number->Headword + " " + unit->Headword, source, false);
    QString title = InterfaceText(kTextConvert);
    title.replace(QStringLiteral("%s"), Wide(what));
    pmiKonwersja->setTitle(title);
    for (const std::u16string& caption : offer.Captions) {
      QAction* action = pmiKonwersja->addAction(Wide(caption));
      connect(action, &QAction::triggered, this, [this, action] { ConvertUnitClick(action); });
    }
  }
  pmiKonwersjaBreak->setVisible(conversion_.Ok);
  pmiKonwersja->menuAction()->setVisible(conversion_.Ok);
  pmiKonwersja->setEnabled(conversion_.Ok);
}

void TfraTranslationWindow::ConvertUnitClick(QAction* item) {
  if (item == nullptr || !conversion_.Ok) return;
  const std::u16string caption = item->text().toStdU16String();
  // The caption is split at its first blank only, so "5 square feet" gives the value "5" and the
  // unit "square feet". Without a blank the whole caption is the value and the unit is empty.
  const std::size_t blank = caption.find(u' ');
  const std::u16string value = caption.substr(0, blank);
  const std::u16string unit = blank == std::u16string::npos ? std::u16string() : caption.substr(blank + 1);
  // The later range first, so that the earlier one stays where it is.
  const bool unitFirst = conversion_.UnitStart > conversion_.NumberStart;
  // With the number at 45 and the unit at 48, writing at 48 first leaves 45 valid, however long
  // the new unit is.
  if (unitFirst) ReplaceTranslatedRange(conversion_.UnitStart, conversion_.UnitLength, unit);
  ReplaceTranslatedRange(conversion_.NumberStart, conversion_.NumberLength, value);
  if (!unitFirst) ReplaceTranslatedRange(conversion_.UnitStart, conversion_.UnitLength, unit);
  // The stored ranges no longer fit the changed text, so further clicks do nothing until a right
  // press prepares a conversion again.
  conversion_.Ok = false;
}

// --- Encyclopedia ---------------------------------------------------------------------------------

void TfraTranslationWindow::BuildEncyclopediaMenus() {
  const int source = state_.SourceLanguage;
  // Fills both menus in one pass. They differ in the list they ask for and in the word a click
  // looks up: the popup uses the header of the alternatives, the context menu's submenu the
  // selected text.
  for (QMenu* menu : {pmiWiki, encyclopediaSubmenu_.data()}) {
    if (menu == nullptr) continue;
    menu->clear();
    menu->menuAction()->setData(source);
    const bool popup = menu == pmiWiki;
    for (const EncyclopediaMenuItem& item : EncyclopediaMenuItems(popup ? source : -1)) {
      QAction* action = menu->addAction(Wide(item.Caption));
      action->setData(item.Language);
      // The language is copied into the lambda, as item ends with the loop. The source and active
      // languages are read from state_ only at the click.
      connect(action, &QAction::triggered, this, [this, popup, language = item.Language] {
        if (popup) {
          const std::string word = WideToTextForLanguage(AlternativesHeader().toStdU16String(), state_.SourceLanguage);
          OpenEncyclopediaArticle(word, state_.SourceLanguage, language);
          return;
        }
        std::u16string text = WideTrimSpaces(ActiveEditor()->SelectedText());
        // With nothing selected, or only spaces, the remembered word of the active pane is looked
        // up.
        if (text.empty()) text = Pane(state_.ActivePane).Hover.Word;
        const int active = state_.ActiveLanguage;
        // A negative item language means the language of the active pane.
        OpenEncyclopediaArticle(WideToTextForLanguage(text, active), active, language < 0 ? active : language);
      });
    }
  }
}

// --- Spelling suggestions ----------------------------------------------------------------------------

void TfraTranslationWindow::RemoveSpellingItems() {
  if (!contextMenu_) return;
  // Works from the top and stops at the first foreign entry, so suggestions are found only while
  // they stand together at the beginning of the menu.
  for (QAction* action : contextMenu_->actions()) {
    if (!action->objectName().startsWith(QLatin1String(kSpellingItemName))) break;
    contextMenu_->removeAction(action);
    delete action;
  }
}

void TfraTranslationWindow::AddSpellingItems() {
  if (!contextMenu_) return;
  const std::vector<std::u16string>& hints = Pane(state_.ActivePane).Hints;
  // All suggestions are inserted before the entry that was first at the start, which keeps their
  // order: hints a and b before an entry x give a, b, x. In an empty menu the null pointer makes
  // them append.
  QAction* first = contextMenu_->actions().isEmpty() ? nullptr : contextMenu_->actions().front();
  for (std::size_t i = 0; i < hints.size(); ++i) {
    auto* action = new QAction(Wide(hints[i]), contextMenu_);
    action->setObjectName(QLatin1String(kSpellingItemName) + QString::number(i));
    connect(action, &QAction::triggered, this, [this, action] {
      // The pane, its editor and the remembered word are looked up at the click, not when the menu
      // was filled.
      TPaneRecord& pane = Pane(state_.ActivePane);
      RichEdit* editor = ActiveEditor();
      if (pane.Hover.WordStart < 0) return;
      editor->Select(pane.Hover.WordStart, pane.Hover.WordLength);
      TFont look = editor->SelectionAttributes();
      // A word still in the colour for untranslated words takes the normal editing colour, as the
      // user has now corrected it. This happens while the old word is selected, before its text is
      // replaced.
      if (look.Color == Settings().NieprzetlumaczoneCzcionka.Color) {
        look.Color = Settings().CzcionkaEdycji.Color;
        editor->SetSelectionAttributes(look);
      }
      editor->ReplaceSelectionW(action->text().toStdU16String());
      // The hints belonged to the replaced word and must not be offered for the new one.
      pane.Hints.clear();
    });
    contextMenu_->insertAction(first, action);
  }
}

}  // namespace vrk
