// The translation options dialog as a user meets it: OK without changes
// leaves every setting, Cancel leaves everything, the pages follow the
// program kind and the edition, and the controls' rules (the hot-key edit,
// the automatic text kind, the French accent boxes, the stacked options,
// the profile buttons, the mark looks, the chosen interface language).
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QTest>
#include <sstream>

#include "engine/foundations/application_service_fakes.h"
#include "engine/foundations/edition_record.h"
#include "engine/foundations/interface_texts.h"
#include "engine/foundations/language_table.h"
#include "engine/foundations/program_environment.h"
#include "shared-ui/grammar_option_pages.h"
#include "shared-ui/letter_line_edit.h"
#include "shared-ui/keyboard_options_page.h"
#include "shared-ui/mark_style_dialog.h"
#include "shared-ui/model/option_bindings.h"
#include "shared-ui/model/option_pages.h"
#include "shared-ui/profile_editor_dialog.h"
#include "shared-ui/translation_options_dialog.h"
#include "ui_test_support.h"

using namespace vrk;

namespace {

// This edition with other pairs (none: its own), and the settings' defaults
// of a program kind.
void StartEdition(int kind, const std::vector<int>& pairs = {}) {
  // Copies the built-in edition and swaps its pairs if a list is given: {5, 6} leaves exactly
  // those two, while an empty list keeps the edition's own. The edition is set before the defaults
  // and the interface language, the same order StartUiTestProgram uses.
  TVRKAppConst edition = ThisEditionConst();
  if (pairs.size() > 0) {
    // The reset drops the edition's own pairs first; without it the listed ones would only be
    // added to them.
    edition.Pairs.reset();
    for (int pair : pairs) edition.Pairs.set(static_cast<std::size_t>(pair));
  }
  SetAppConst(edition);
  Settings().SetDefaults(kind, {});
  Settings().ApplyInterfaceLanguage();
}

// Everything the dialog may touch, as one text.
std::string Snapshot() {
  // Two snapshots are compared as plain strings, so the order of the parts is fixed and each table
  // field carries its name, which lets a failed comparison show what moved.
  TTransUstawienia& s = Settings();
  std::ostringstream out;
  // A table row points at its setting through typed member pointers, and those that are null are
  // skipped, so one loop prints flags, numbers, colours and texts alike.
  for (const SettingsField& field : SettingsFields()) {
    out << field.name << '=';
    if (field.boolField) out << (s.*field.boolField);
    // The braces turn the byte into an int; streamed as it is, a small value would go out as a raw
    // character instead of a digit.
    if (field.byteField) out << int{s.*field.byteField};
    if (field.intField) out << s.*field.intField;
    if (field.colourField) out << s.*field.colourField;
    if (field.textField) out << s.*field.textField;
    out << '\n';
  }
  for (const TFont* font : {&s.NieznaneCzcionka, &s.NieprzetlumaczoneCzcionka, &s.WieloznaczneCzcionka})
    out << font->Name << ' ' << font->Size << ' ' << font->Style << ' ' << font->Color << '\n';
  for (int i = 0; i < s.Profiles.Count(); ++i) {
    // Of the contained profiles just the count goes in, so exchanging one for another would not
    // show up here.
    const TProfilTekstu& p = *s.Profiles.GetProfile(i);
    out << p.Name << ' ' << p.Number << ' ' << p.Selected << ' ' << p.Includes.Count() << '\n';
  }
  for (std::size_t l = 0; l < 13; ++l) {
    out << s.KeyMapEnabled[l] << s.KeyMapTab[l];
    // The comma after each shortcut keeps empty entries visible: clearing one changes the text
    // even though nothing is printed for it.
    for (const auto& list : s.KeyMapLists[l])
      for (const std::string& line : list) out << line << ',';
    out << '\n';
  }
  for (int i = 0; i < s.UnitConversions.Count(); ++i) out << s.UnitConversions.GetItem(i)->Conversions.Count();
  return out.str();
}

// Gives every setting of the tables another valid value.
void ChangeEverySetting() {
  // Walks the same binding tables that tie controls to settings, so a new row is covered without
  // touching this function. Rows whose rule needs more than a flip are passed over; the working
  // mode, autosave and hot key get hand-picked values further down, and the interface language
  // stays as it was.
  TTransUstawienia& s = Settings();
  for (auto table : {TranslationOptionBindings(), RussianPageBindings(), SpanishPageBindings(), PolishPageBindings()})
    for (const OptionBinding& row : table) {
      // A row may name something the settings table does not know; the null check has to come
      // before the rule checks' use of the field below.
      const SettingsField* field = FindSettingsField(row.setting);
      if (field == nullptr || row.rule == BindingRule::kWorkingMode || row.rule == BindingRule::kInterfaceLanguage ||
          row.rule == BindingRule::kAutoSave || row.rule == BindingRule::kHotKey)
        continue;
      if (field->boolField) s.*field->boolField = !(s.*field->boolField);
      // Stays within the first two choices: 1 becomes 0, and anything else, such as 0 or 4,
      // becomes 1. The result differs from the old value in each case.
      if (field->byteField) s.*field->byteField = s.*field->byteField == 1 ? 0 : 1;
      if (field->intField) s.*field->intField = s.*field->intField == 1 ? 0 : 1;
      // Some rows drive two settings. The second is flipped as well when it exists and is a flag.
      if (const SettingsField* second = FindSettingsField(row.setting2); second && second->boolField)
        s.*second->boolField = !(s.*second->boolField);
    }
  s.FrBezAkcentow = s.FrWlaczRozroznianieA = true;  // the distinction is offered with small letters only
  s.SetWorkingMode(4);
  // The literal is cut in two because a and d are hexadecimal digits: written in one piece they
  // would be read as part of the \xB3 escape. The byte B3 is the single-byte form of ł, as
  // okStoresWhatWasChanged also expects.
  s.DomyslneRozszerzenie = "_przek\xB3" "ad";
  s.Autozapis = true;
  s.AutozapisTimeMin = 25;
  s.NieznaneCzcionka.Style = kFontBold;
  s.WieloznaczneCzcionka.Color = 0x654321;
  // Modifier bits as the hot-key tests use them: 1 is Alt and 2 is Ctrl, so 3 stands for both
  // together.
  s.HotKey = 'Y';
  s.HotKeyModifier = 3;
  s.Profiles.GetProfile(3)->Selected = true;
  s.KeyMapEnabled[kLangPolish] = false;
  // One entry, one switch and one tab number of the key maps change, in two languages, so that
  // losing any of the three kinds shows in the snapshot.
  s.KeyMapLists[kLangPolish][0][1] = "Ctrl+Alt+W";
  s.KeyMapTab[kLangRussian] = 2;
  s.BlokujUkladKlawiatury = false;
}

void PressOk(TfrmOpcjeTrans& dialog) {
  // Call this before ShowPage: ShowPage blocks in the dialog's own event loop, and the click comes
  // from a timer that fires inside that loop. Queued afterwards, it would never be reached.
  testing::WhenModal([&dialog](QWidget&) { QTest::mouseClick(dialog.btnZatwierdz, Qt::LeftButton); });
}

void PressCancel(TfrmOpcjeTrans& dialog, std::function<void()> before = nullptr) {
  // The callback is captured by value because the timer runs it after PressCancel has returned. A
  // failed QVERIFY in it returns from the callback alone, so Cancel is still pressed and ShowPage
  // comes back.
  testing::WhenModal([&dialog, before](QWidget&) {
    if (before) before();
    QTest::mouseClick(dialog.btnAnuluj, Qt::LeftButton);
  });
}

template <class T>
T* Get(const TfrmOpcjeTrans& dialog, std::string_view name) {
  // The cast yields null both for an unknown name and for a control of another class; either ends
  // the whole test program with the name, rather than crashing later on a null pointer.
  T* control = qobject_cast<T*>(dialog.Control(name));
  if (control == nullptr) qFatal("no control %s", std::string(name).c_str());
  return control;
}

QStringList ShownTabs(const TfrmOpcjeTrans& dialog) {
  // Hidden pages stay in the tab widget and count towards count(), hence the visibility check.
  // Object names are collected, not captions, so the result does not depend on the interface
  // language.
  QStringList tabs;
  for (int i = 0; i < dialog.pgcOpcje->count(); ++i)
    if (dialog.pgcOpcje->isTabVisible(i)) tabs << dialog.pgcOpcje->widget(i)->objectName();
  return tabs;
}

// A speech page that keeps nothing.
class SpeechStandIn final : public OptionsPageFrame {
 public:
  void LoadSettings() override {}
  void StoreSettings() override {}
};

}  // namespace

// Qt Test runs the private slots as tests, and a slot ending in _data supplies the rows for its
// namesake. All of them work on the one Settings() object and the two fakes, so every test relies
// on init to put these back.
class TranslationOptionsDialogTest : public QObject {
  Q_OBJECT

  std::shared_ptr<ScriptedQuestionDialog> questions_ = std::make_shared<ScriptedQuestionDialog>();
  // The fakes are shared with the program: a test sets up their answers here and reads back what
  // the dialog asked of them.
  std::shared_ptr<FakeHotKeyService> hotKeys_ = std::make_shared<FakeHotKeyService>();

 private slots:
  // Runs once, before the first test. The two fakes take the place of real message boxes and real
  // global hot keys, which would block the run or depend on the desktop.
  void initTestCase() {
    testing::StartUiTestProgram();
    InstallQuestionDialog(questions_);
    InstallHotKeyService(hotKeys_);
  }
  // Runs before each test and each data row, so edition, settings and fakes start alike even after
  // a test that failed halfway. The fake's registrations are not cleared here.
  void init() {
    StartEdition(1);
    questions_->questions.clear();
    hotKeys_->available = true;
    hotKeys_->heldByOthers.clear();
  }
  // The hot key is switched off while the fake is still installed; after that the service is taken
  // out.
  void cleanupTestCase() {
    Settings().SetHotKeyEnabled(false);
    InstallHotKeyService(nullptr);
  }

  void okWithoutChangesLeavesEverySetting_data() {
    QTest::addColumn<int>("kind");
    QTest::addColumn<bool>("changed");
    QTest::addColumn<QList<int>>("pairs");
    // An empty pair list in a row means the edition's own pairs, through StartEdition; this list
    // brings in every language page instead.
    const QList<int> all = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12};
    QTest::newRow("translator, defaults") << 1 << false << QList<int>{};
    QTest::newRow("translator, changed") << 1 << true << QList<int>{};
    QTest::newRow("translator, every language, changed") << 1 << true << all;
    QTest::newRow("web-page translator, changed") << 3 << true << QList<int>{};
    QTest::newRow("document translator, every language, changed") << 7 << true << all;
  }
  void okWithoutChangesLeavesEverySetting() {
    QFETCH(int, kind);
    QFETCH(bool, changed);
    QFETCH(QList<int>, pairs);
    StartEdition(kind, std::vector<int>(pairs.begin(), pairs.end()));
    if (changed) ChangeEverySetting();
    TfrmOpcjeTrans dialog;
    // Taken after the dialog is built and before it is shown, so the comparison covers loading the
    // controls and storing them again on OK.
    const std::string before = Snapshot();
    // The same dialog is shown twice from different pages. The second round starts from what the
    // first OK stored, so a value that drifts a little on each load and store is caught too.
    for (int page : {kPageWorkMode, kPageHotKey}) {
      PressOk(dialog);
      QVERIFY(dialog.ShowPage(page));
      QCOMPARE(Snapshot(), before);
    }
    QCOMPARE(dialog.ChosenInterfaceLanguage(), static_cast<int>(Settings().JezykInterfejsu));
    // Loading and storing must not raise a message either, for instance when a loaded box happens
    // to be one that explains itself on a click.
    QVERIFY(questions_->questions.empty());
  }

  void cancelLeavesEverything() {
    TfrmOpcjeTrans dialog;
    const std::string before = Snapshot();
    // Touches one control of each sort: check box, combo box, radio group, text, check list and
    // the keyboard page, whose grid is edited by key presses.
    PressCancel(dialog, [&dialog] {
      Get<QCheckBox>(dialog, "chbDrugieZnaczenie")->click();
      Get<QComboBox>(dialog, "cmbEnZaimekYouEnPl")->setCurrentIndex(4);
      Get<RadioGroupBox>(dialog, "rdgTrybPracy")->SetItemIndex(6);
      Get<QLineEdit>(dialog, "edtDomyslneRozszerzenieNazwy")->setText("_x");
      Get<QListWidget>(dialog, "lsbRodzajTekstu")->item(2)->setCheckState(Qt::Checked);
      dialog.fraKlawiatura->cmbSkrotyJezyk->setCurrentIndex(1);  // Polish
      // The key presses go to the grid's current cell, so one is made current first.
      dialog.fraKlawiatura->sgrSkroty->setCurrentCell(0, 0);
      QTest::keyClick(dialog.fraKlawiatura->sgrSkroty, Qt::Key_Q, Qt::ControlModifier | Qt::AltModifier);
      QTest::keyClick(dialog.fraKlawiatura->sgrSkroty, Qt::Key_Delete);
      dialog.fraKlawiatura->chbKlawiaturaWlaczSkroty->click();
    });
    // ShowPage gives false for Cancel and true for OK; callers rely on this to know whether
    // settings were stored.
    QVERIFY(!dialog.ShowPage(kPageWorkMode));
    QCOMPARE(Snapshot(), before);
  }

  void okStoresWhatWasChanged() {
    TfrmOpcjeTrans dialog;
    // The clicks toggle, so the expected values follow from the defaults: chbDrugieZnaczenie
    // starts checked and one click leaves its setting false.
    testing::WhenModal([&dialog](QWidget&) {
      Get<QCheckBox>(dialog, "chbDrugieZnaczenie")->click();
      Get<QComboBox>(dialog, "cmbEnZaimekYouEnPl")->setCurrentIndex(4);
      Get<RadioGroupBox>(dialog, "rdgTrybPracy")->SetItemIndex(6);
      Get<RadioGroupBox>(dialog, "rdgKopiujTekst")->SetItemIndex(3);
      Get<QRadioButton>(dialog, "rdbAspektModalNdk")->click();
      Get<QLineEdit>(dialog, "edtDomyslneRozszerzenieNazwy")->setText(QString::fromStdU16String(u"_tłum2"));
      Get<QListWidget>(dialog, "lsbRodzajTekstu")->item(2)->setCheckState(Qt::Checked);
      Get<QCheckBox>(dialog, "chbPlImperativProszeXxPl")->click();
      QTest::mouseClick(dialog.btnZatwierdz, Qt::LeftButton);
    });
    QVERIFY(dialog.ShowPage(kPageTranslation));
    TTransUstawienia& s = Settings();
    QVERIFY(!s.DrugieZnaczenie);
    QCOMPARE(int{s.EnZaimekYouEnPl}, 4);
    QCOMPARE(int{s.TrybPracy}, 6);
    QCOMPARE(s.KopiujTekstZrodlowy, 3);
    QVERIFY(!s.ModalDokonane);
    // Another aspect choice that was not touched: it must keep its default when the modal one
    // changes, which shows that the radio buttons are grouped apart.
    QVERIFY(s.PrzeszloscDokonane);
    // The edit holds Unicode while the setting holds single bytes, so ł arrives as B3. Here the
    // escape needs no cut, since u is not a hexadecimal digit.
    QCOMPARE(s.DomyslneRozszerzenie, std::string("_t\xB3um2"));
    // Row 2 of the list is profile 2 of the settings; rows and profiles share their index.
    QVERIFY(s.Profiles.GetProfile(2)->Selected);
    QVERIFY(s.PlImperativProszeXxPl);
  }

  // Russian source: the unknown-words choice alone changes.
  void theRussianUnknownWordsChoiceIsKeptApartFromTheUntranslatedOne() {
    // The Russian page needs a Russian pair in the edition; without one ShowPage would open the
    // first page.
    StartEdition(1, {11, 12});
    TfrmOpcjeTrans dialog;
    auto* unknown = Get<QComboBox>(dialog, "cmbRuXxNieznane");
    auto* untranslated = Get<QComboBox>(dialog, "cmbRuXxNietlumaczone");
    testing::WhenModal([&](QWidget&) {
      unknown->setCurrentIndex(2);
      QTest::mouseClick(dialog.btnZatwierdz, Qt::LeftButton);
    });
    QVERIFY(dialog.ShowPage(kPageRussian));
    QCOMPARE(int{Settings().RuXxKonwersjaNieznanych}, 2);
    QCOMPARE(int{Settings().RuXxKonwersjaNietlumaczonych}, 0);
    // Leaves wrong values in both boxes while the dialog is closed. The next showing must load
    // them afresh from the settings: 0 goes back to the stored 2, and 1 goes back to 0.
    unknown->setCurrentIndex(0);
    untranslated->setCurrentIndex(1);
    PressCancel(dialog, [&] {
      QCOMPARE(unknown->currentIndex(), 2);
      QCOMPARE(untranslated->currentIndex(), 0);
      QCOMPARE(dialog.pgcOpcje->currentWidget()->objectName(), QString("tabGramatykaRu"));
    });
    dialog.ShowPage(kPageRussian);
  }

  void pagesFollowTheProgramKind_data() {
    // The tab names are listed in tab order, and the comparison is of whole lists, so a page in
    // the wrong place fails as well as a missing one.
    QTest::addColumn<int>("kind");
    QTest::addColumn<bool>("speech");
    QTest::addColumn<QStringList>("tabs");
    QTest::newRow("translator") << 1 << false
                                << QStringList{"tabTryb",         "tabRodzajTekstu", "tabTlumaczenie", "tabPreferencje",
                                               "tabKlawiatura",   "tabGramatykaAng", "tabGramatykaPL", "tabHotKey"};
    QTest::newRow("translator with a speech page")
        << 1 << true
        << QStringList{"tabTryb",         "tabRodzajTekstu", "tabTlumaczenie", "tabPreferencje", "tabKlawiatura",
                       "tabGramatykaAng", "tabGramatykaPL",  "tabHotKey",      "tabGadanie"};
    QTest::newRow("web-page translator")
        << 3 << true << QStringList{"tabTlumaczInt", "tabRodzajTekstu", "tabGramatykaAng", "tabGramatykaPL"};
    QTest::newRow("document translator")
        << 7 << false << QStringList{"tabTlumaczInt", "tabRodzajTekstu", "tabGramatykaAng", "tabGramatykaPL"};
  }
  void pagesFollowTheProgramKind() {
    QFETCH(int, kind);
    QFETCH(bool, speech);
    QFETCH(QStringList, tabs);
    StartEdition(kind);
    // Without a speech page the dialog gets null and has no tabGadanie. The web-page row does pass
    // one and still expects no such tab, so the program kind decides as well.
    TfrmOpcjeTrans dialog(speech ? std::make_unique<SpeechStandIn>() : nullptr);
    QCOMPARE(ShownTabs(dialog), tabs);
    for (int i = 0; i < dialog.pgcOpcje->count(); ++i)
      QCOMPARE(dialog.pgcOpcje->isTabEnabled(i), dialog.pgcOpcje->isTabVisible(i));
    // The interface language and the translation options sit on the programs' own page.
    QCOMPARE(dialog.Control("rdgJezyk")->parentWidget()->objectName(), kind == 1 ? "tabPreferencje" : "tabTlumaczInt");
    QCOMPARE(dialog.Control("grbInne")->parentWidget()->objectName(), kind == 1 ? "tabTlumaczenie" : "tabTlumaczInt");
    // The dialog has not been shown yet, so isVisible would be false for every control; isHidden
    // tells whether this one was hidden on purpose.
    QCOMPARE(Get<QCheckBox>(dialog, "chbAutoTlumacz")->isHidden(), kind != 1);
    QCOMPARE(Get<QCheckBox>(dialog, "chbRodzajTekstuAuto")->isEnabled(), kind == 1);
    QVERIFY(!Get<QCheckBox>(dialog, "chbRodzajTekstuAuto")->isHidden());
    // A page that is not shown opens the first page that is.
    PressCancel(dialog, [&dialog, kind] {
      QCOMPARE(dialog.pgcOpcje->currentWidget()->objectName(), QString(kind == 1 ? "tabTryb" : "tabTlumaczInt"));
    });
    // The work mode page exists for kind 1 alone, so for the other kinds this request falls back
    // to their first shown page.
    dialog.ShowPage(kPageWorkMode);
  }

  void pagesAndGroupsFollowTheEditionsLanguages() {
    // With all twelve pairs each grammar page is present, which also fixes their order between the
    // keyboard page and the hot-key page.
    StartEdition(1, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12});
    TfrmOpcjeTrans every;
    QCOMPARE(ShownTabs(every), (QStringList{"tabTryb", "tabRodzajTekstu", "tabTlumaczenie", "tabPreferencje",
                                            "tabKlawiatura", "tabGramatykaAng", "tabGramatykaDeu", "tabGramatykaFr",
                                            "tabGramatykaIt", "tabGramatykaEs", "tabGramatykaRu", "tabGramatykaPL",
                                            "tabHotKey"}));
    PressCancel(every, [&every] {
      for (const char* group : {"gbxPlTlumaczPlEn", "gbxPlTlumaczPlDe", "gbxPlTlumaczPlFr", "gbxPlTlumaczPlIt",
                                "gbxPlTlumaczPlEs", "gbxPlTlumaczPlRu", "gbxEnTlumaczEnDe", "gbxDeTlumaczDePl"})
        QVERIFY2(!every.Control(group)->isHidden(), group);
    });
    every.ShowPage(kPagePolish);

    // English and Polish only: the Polish page shows its first two groups and the Polish-English one.
    StartEdition(1);
    TfrmOpcjeTrans dialog;
    PressCancel(dialog, [&dialog] {
      QStringList shown;
      // Goes through the group boxes at any depth below the Polish page and keeps the ones not
      // hidden, so an extra group fails the test as much as a missing one.
      for (auto* group : dialog.fraGramatykaPl->findChildren<QGroupBox*>())
        if (!group->isHidden()) shown << group->objectName();
      QCOMPARE(shown, (QStringList{"gbxTlumaczenieZPolskiego", "gbxTlumaczenieNaPolski", "gbxPlTlumaczPlEn"}));
      // These controls sit on pages that are not in front while the Polish page is open. isHidden
      // still answers for the control itself, where isVisible would be false for all of them.
      QVERIFY(!dialog.Control("gbxEnTlumaczEnPl")->isHidden());
      QVERIFY(dialog.Control("gbxEnTlumaczEnDe")->isHidden());
      QVERIFY(dialog.Control("cmbFrZaimekVousFrDe")->isHidden());
    });
    dialog.ShowPage(kPagePolish);
  }

  void showPageOpensThePageOfItsNumber_data() {
    // The numbers are fixed page numbers, not tab positions: 7 is the Polish page and 8 the
    // English one, although the English tab stands first. An unknown number, or a page that this
    // edition does not show, opens the first tab.
    QTest::addColumn<int>("number");
    QTest::addColumn<QString>("tab");
    QTest::newRow("1") << 1 << "tabTryb";
    QTest::newRow("2") << 2 << "tabRodzajTekstu";
    QTest::newRow("3") << 3 << "tabTlumaczenie";
    QTest::newRow("5") << 5 << "tabPreferencje";
    QTest::newRow("6") << 6 << "tabKlawiatura";
    QTest::newRow("7") << 7 << "tabGramatykaPL";
    QTest::newRow("8") << 8 << "tabGramatykaAng";
    QTest::newRow("10") << 10 << "tabHotKey";
    QTest::newRow("any other") << 42 << "tabTryb";
    QTest::newRow("German, not in the edition") << 11 << "tabTryb";
  }
  void showPageOpensThePageOfItsNumber() {
    QFETCH(int, number);
    QFETCH(QString, tab);
    TfrmOpcjeTrans dialog;
    QString opened;
    // The page is read while the dialog is open and compared after it has closed.
    PressCancel(dialog, [&] { opened = dialog.pgcOpcje->currentWidget()->objectName(); });
    dialog.ShowPage(number);
    QCOMPARE(opened, tab);
  }

  // Text 119 once per click that checks the box, never while loading.
  void theAutomaticKindOfTextExplainsItselfWhenChecked() {
    // Set before the dialog loads, so the box is checked by the loading code and not by a click;
    // the question list must still be empty then.
    Settings().RodzajTekstuAuto = true;
    TfrmOpcjeTrans dialog;
    auto* automatic = Get<QCheckBox>(dialog, "chbRodzajTekstuAuto");
    auto* list = Get<QListWidget>(dialog, "lsbRodzajTekstu");
    PressCancel(dialog, [&] {
      QVERIFY(questions_->questions.empty());
      QVERIFY(!list->isEnabled());
      // The first click unchecks the box: the list of kinds comes free and nothing is asked. The
      // second click checks it again and raises the one message.
      automatic->click();
      QVERIFY(questions_->questions.empty());
      QVERIFY(list->isEnabled());
      automatic->click();
      QCOMPARE(questions_->questions.size(), std::size_t{1});
      QVERIFY(questions_->questions[0].text.starts_with(u"Ta opcja jest przydatna"));
    });
    dialog.ShowPage(kPageKindOfText);
  }

  void theHotKeyEditTakesOnlyUsableCombinations() {
    TfrmOpcjeTrans dialog;
    auto* edit = Get<QLineEdit>(dialog, "edtHotKey");
    PressCancel(dialog, [&] {
      QCOMPARE(edit->text(), QString("Ctrl+T"));
      QVERIFY(!edit->isEnabled());  // the hot key is off
      Get<QCheckBox>(dialog, "chbHotKeyWlacz")->click();
      QVERIFY(edit->isEnabled());
      // Moving keys are no hot keys, even with Ctrl. They must not raise a question either: the
      // count of 1 after Ctrl+Q below would otherwise be higher.
      for (Qt::Key key : {Qt::Key_Left, Qt::Key_Down, Qt::Key_PageUp, Qt::Key_Home, Qt::Key_End})
        QTest::keyClick(edit, key, Qt::ControlModifier);
      QTest::keyClick(edit, Qt::Key_X);
      QCOMPARE(edit->text(), QString("X"));  // a plain key is a key too
      QTest::keyClick(edit, Qt::Key_Y, Qt::ControlModifier | Qt::ShiftModifier);
      QCOMPARE(edit->text(), QString("Shift+Ctrl+Y"));
      // Key and modifier as the service sees them, with 2 for Ctrl. Pressing Ctrl+Q is therefore
      // refused: the edit keeps its last good combination and the user is told why.
      hotKeys_->heldByOthers.insert({'Q', 2});
      QTest::keyClick(edit, Qt::Key_Q, Qt::ControlModifier);
      QCOMPARE(edit->text(), QString("Shift+Ctrl+Y"));
      QCOMPARE(questions_->questions.size(), std::size_t{1});
      QCOMPARE(questions_->questions[0].text, GetInterfaceTextW(0, 133, false));
      // With no service at all, the message is a different one, and again the edit keeps
      // Shift+Ctrl+Y. init makes the service available again for the next test.
      hotKeys_->available = false;
      QTest::keyClick(edit, Qt::Key_W, Qt::ControlModifier);
      QCOMPARE(questions_->questions.size(), std::size_t{2});
      QCOMPARE(questions_->questions[1].text, GetInterfaceTextW(0, kTextNoGlobalHotKeys, false));
      QCOMPARE(edit->text(), QString("Shift+Ctrl+Y"));
    });
    dialog.ShowPage(kPageHotKey);
    // 84 is the code of T. Everything typed was lost with Cancel, and the hot key is still off
    // despite the checked box.
    QCOMPARE(Settings().HotKey, 84);
    QVERIFY(!Settings().HotKeyWlaczony);
  }

  void aNewHotKeyIsStoredThroughTheSettings() {
    TfrmOpcjeTrans dialog;
    testing::WhenModal([&](QWidget&) {
      // The box comes first, since the edit is disabled until the hot key is switched on.
      Get<QCheckBox>(dialog, "chbHotKeyWlacz")->click();
      QTest::keyClick(Get<QLineEdit>(dialog, "edtHotKey"), Qt::Key_F8, Qt::AltModifier);
      Get<QRadioButton>(dialog, "rdbHotKeyTlumacz")->click();
      QTest::mouseClick(dialog.btnZatwierdz, Qt::LeftButton);
    });
    QVERIFY(dialog.ShowPage(kPageHotKey));
    TTransUstawienia& s = Settings();
    // 0x77 is the virtual-key code of F8, counting from 0x70 for F1. The settings and the service
    // receive the same pair of key and modifier.
    QCOMPARE(s.HotKey, 0x77);
    QCOMPARE(s.HotKeyModifier, 1);  // Alt
    QVERIFY(s.HotKeyWlaczony);
    QCOMPARE(hotKeys_->registered.at(TTransUstawienia::kHotKeyId), (std::pair<int, int>{0x77, 1}));
    QVERIFY(!s.HotKeySlownik);
    QVERIFY(s.HotKeyTlumacz);
    // init resets the settings but leaves the fake's registrations, so the test switches off the
    // hot key it turned on.
    s.SetHotKeyEnabled(false);
  }

  void theFrenchAccentBoxesFollowEachOther() {
    StartEdition(1, {5, 6});
    TfrmOpcjeTrans dialog;
    auto* upper = Get<QCheckBox>(dialog, "chbFrBezAkcentowDuze");
    auto* lower = Get<QCheckBox>(dialog, "chbFrBezAkcentowMale");
    auto* distinguish = Get<QCheckBox>(dialog, "chbFrWlaczRozroznianieA");
    // The rule is that small letters without accents imply capitals without accents, and the
    // distinction is offered with small letters alone. As capitals/small the clicks give on/off,
    // off/off, on/on, off/off; off/on never appears. click() is used because these boxes are not
    // on the page in front.
    PressCancel(dialog, [&] {
      QVERIFY(upper->isChecked());
      QVERIFY(!lower->isChecked());
      QVERIFY(!distinguish->isEnabled());
      upper->click();  // capitals off
      QVERIFY(!upper->isChecked() && !lower->isChecked());
      lower->click();  // small letters on: capitals too
      QVERIFY(upper->isChecked() && lower->isChecked() && distinguish->isEnabled());
      upper->click();  // capitals off: small letters off too
      QVERIFY(!upper->isChecked() && !lower->isChecked() && !distinguish->isEnabled());
    });
    dialog.ShowPage(kPageWorkMode);
  }

  void theTranslationOptionsStand20PixelsApart() {
    for (int kind : {1, 3}) {
      StartEdition(kind);
      TfrmOpcjeTrans dialog;
      QList<int> tops;
      PressCancel(dialog, [&] {
        // The page is brought to the front and pending events are handled first, so that the
        // positions are read after the layout has settled.
        dialog.pgcOpcje->setCurrentWidget(dialog.Page(kind == 1 ? "tabTlumaczenie" : "tabTlumaczInt"));
        QApplication::processEvents();
        for (const char* name : {"chbAutoTlumacz", "chbDrugieZnaczenie", "chbTlumaczWielkimi", "chbTlumaczZWielkiej",
                                 "chbKursorWDolnym", "chbZachowujPrzeklad"}) {
          QWidget* box = dialog.Control(name);
          // Hidden boxes leave no gap: the shown ones start at 20 and follow every 20 pixels. In
          // kind 3, where chbAutoTlumacz is hidden, three remain and stand at 20, 40 and 60.
          if (box->isHidden()) continue;
          QCOMPARE(box->x(), 8);
          tops << box->y();
        }
      });
      dialog.ShowPage(kPageWorkMode);
      QCOMPARE(tops, kind == 1 ? (QList<int>{20, 40, 60, 80, 100, 120}) : (QList<int>{20, 40, 60}));
    }
  }

  void onlyUserProfilesCanBeModifiedOrDeleted() {
    TfrmOpcjeTrans dialog;
    // Counted before anything is added, so it is also the row and the index that the first user
    // profile will get.
    const int builtIn = Settings().Profiles.Count();
    auto* list = Get<QListWidget>(dialog, "lsbRodzajTekstu");
    auto* modify = Get<QPushButton>(dialog, "btnProfilModyfikuj");
    auto* remove = Get<QPushButton>(dialog, "btnProfilUsun");
    PressCancel(dialog, [&] {
      list->setCurrentRow(builtIn - 1);
      QVERIFY(!modify->isEnabled() && !remove->isEnabled());
      list->item(1)->setCheckState(Qt::Checked);
      // Add through the editor: a name, a contained profile, OK.
      testing::WhenModal(
          [](QWidget& shown) {
            // The cast is unchecked: it relies on the Add button opening the profile editor as the
            // next modal window over the options dialog.
            auto& editor = static_cast<TfrmDodajProfil&>(shown);
            QVERIFY(!editor.btnOK->isEnabled());
            QTest::keyClicks(editor.edtProfilNazwa, "Moje");
            editor.lsbProfile->item(5)->setCheckState(Qt::Checked);
            QTest::mouseClick(editor.btnOK, Qt::LeftButton);
          },
          &dialog);
      // The click blocks until the editor closes, so the answer to the editor was queued before
      // it. Passing the options dialog as the exception keeps that answer from running on the
      // dialog that is already modal.
      QTest::mouseClick(Get<QPushButton>(dialog, "btnProfilDodaj"), Qt::LeftButton);
      QCOMPARE(list->count(), builtIn + 1);
      QCOMPARE(list->item(builtIn)->text(), QString("Moje"));
      QCOMPARE(list->item(1)->checkState(), Qt::Checked);  // the marks so far stay
      // The new profile is in the settings while the options dialog is still open, without its OK.
      // Deleting it below works at once in the same way and brings the count back.
      QCOMPARE(Settings().Profiles.GetProfile(builtIn)->Number, 131);
      list->setCurrentRow(builtIn);
      QVERIFY(modify->isEnabled() && remove->isEnabled());
      QTest::mouseClick(remove, Qt::LeftButton);
      QCOMPARE(list->count(), builtIn);
      QCOMPARE(Settings().Profiles.Count(), builtIn);
    });
    dialog.ShowPage(kPageKindOfText);
  }

  void theMarkButtonsSetTheLookOfTheirWords() {
    TfrmOpcjeTrans dialog;
    // Kept to show at the end that choosing a style does not disturb the colour.
    const std::uint32_t colour = Settings().NieznaneCzcionka.Color;
    testing::WhenModal([&](QWidget&) {
      testing::WhenModal(
          [](QWidget& shown) {
            auto& style = static_cast<MarkStyleDialog&>(shown);
            QVERIFY(!style.chbPogrubienie->isChecked());
            style.chbPogrubienie->click();
            style.chbPodkreslenie->click();
            QTest::mouseClick(style.btnOK, Qt::LeftButton);
          },
          &dialog);
      QTest::mouseClick(Get<QPushButton>(dialog, "btnNieznane"), Qt::LeftButton);
      // The sample label takes the new look as soon as the style dialog closes; the setting itself
      // is checked after the outer OK.
      QCOMPARE(Get<MarkSampleLabel>(dialog, "lblNieznane")->Look().style, kFontBold | kFontUnderline);
      QVERIFY(Get<MarkSampleLabel>(dialog, "lblNieznane")->font().bold());
      QTest::mouseClick(dialog.btnZatwierdz, Qt::LeftButton);
    });
    QVERIFY(dialog.ShowPage(kPageTranslation));
    QCOMPARE(Settings().NieznaneCzcionka.Style, kFontBold | kFontUnderline);
    QCOMPARE(Settings().NieznaneCzcionka.Color, colour);
    // Each button belongs to one kind of marked word, so the look of the untranslated words stays
    // plain.
    QCOMPARE(Settings().NieprzetlumaczoneCzcionka.Style, 0);
  }

  void theChosenInterfaceLanguageGoesToTheCaller() {
    TfrmOpcjeTrans dialog;
    testing::WhenModal([&](QWidget&) {
      // The list row is looked up from the language number, because the two need not be equal.
      Get<RadioGroupBox>(dialog, "rdgJezyk")->SetItemIndex(Settings().InterfaceLanguageList.IndexOfLanguage(1));
      QTest::mouseClick(dialog.btnZatwierdz, Qt::LeftButton);
    });
    QVERIFY(dialog.ShowPage(kPagePreferences));
    // The dialog only reports the choice. The setting stays at 0 even after OK, and applying the
    // new language is left to whoever opened the dialog.
    QCOMPARE(dialog.ChosenInterfaceLanguage(), 1);
    QCOMPARE(int{Settings().JezykInterfejsu}, 0);
  }

  void captionsFollowTheInterfaceLanguage() {
    TfrmOpcjeTrans dialog;
    QCOMPARE(dialog.btnZatwierdz->text(), QString::fromStdU16String(u"Potwierdź"));
    QCOMPARE(Get<QGroupBox>(dialog, "gbxPrzyZamknieciu")->title(), QString(" Przy zamykaniu:  "));
    // The dialog is already built but not shown, and its captions must change in place.
    Settings().SetInterfaceLanguage(1);
    QCOMPARE(dialog.btnZatwierdz->text(), QString("Confirm"));
    QCOMPARE(dialog.btnAnuluj->text(), QString("Cancel"));
    QCOMPARE(Get<QGroupBox>(dialog, "gbxPrzyZamknieciu")->title(), QString(" On exit:  "));
    QCOMPARE(Get<QComboBox>(dialog, "cmbEnTekstWyjsciowy")->itemText(1), QString("american"));
    // Not every text follows the language: these Russian-term choices and the name of Polish in
    // the language list stay in Polish.
    QCOMPARE(Get<QComboBox>(dialog, "cmbTlumaczSovetskij")->itemText(0), QString("radziecki"));
    QCOMPARE(dialog.pgcOpcje->tabText(dialog.pgcOpcje->indexOf(dialog.Page("tabHotKey"))), QString("HotKey"));
    QCOMPARE(Get<RadioGroupBox>(dialog, "rdgJezyk")->Button(0)->text(), QString("Polski"));
    Settings().SetInterfaceLanguage(0);
  }

  void theHotKeyReachesItsEditWhenItHasTheFocus() {
    TfrmOpcjeTrans dialog;
    PressCancel(dialog, [&] {
      auto* edit = Get<QLineEdit>(dialog, "edtHotKey");
      // ShowHotKey does its work, and returns true, when the edit has the focus. Here it is still
      // disabled and cannot have it.
      QVERIFY(!dialog.ShowHotKey());
      Get<QCheckBox>(dialog, "chbHotKeyWlacz")->click();
      // A different text is put in so that the change back to Ctrl+T, still the settings'
      // combination, can be seen.
      edit->setText("Ctrl+W");
      edit->setFocus();
      // Lets the focus change arrive before it is checked.
      QApplication::processEvents();
      QVERIFY(edit->hasFocus());
      QVERIFY(dialog.ShowHotKey());
      QCOMPARE(edit->text(), QString("Ctrl+T"));
    });
    dialog.ShowPage(kPageHotKey);
  }
};

// Makes a main with a QApplication, which the widgets need. The class with Q_OBJECT is defined in
// this .cpp, so its generated moc code is included after it; without that include the program
// would not link.
QTEST_MAIN(TranslationOptionsDialogTest)
#include "translation_options_dialog_test.moc"
