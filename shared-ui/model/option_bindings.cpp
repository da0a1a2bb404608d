/*
 * Copies option values between the settings and a dialog's controls, driven by tables whose rows
 * name a control, a setting and a rule. LoadRow and StoreRow each switch on the rule and have to
 * stay a matching pair: what one shows, the other must read back. Plain numbers and flags go
 * through Number and SetNumber, which find the field by its name; other rules use the settings'
 * own members and setters. Rows run in table order, which matters where one setter builds on
 * another. A chosen interface language is handed back through StoredChoices instead of being
 * written to the settings.
 */
#include "shared-ui/model/option_bindings.h"

#include <algorithm>

#include "engine/foundations/code_pages.h"
#include "engine/foundations/system_helpers.h"
#include "shared-ui/model/shortcut_text.h"

namespace vrk {

namespace {

using R = BindingRule;
using S = TTransUstawienia;

// The options dialog's own controls, in the order they are loaded and stored.
constexpr OptionBinding kTranslationOptions[] = {
    {"rdgTrybPracy", "TrybPracy", R::kWorkingMode},
    {"chbUzywajAutokorekty", "UzywajAutokorekty", R::kFlag},
    {"rdgTrybTlum", "SzybkieTlumaczenie", R::kIndexOneOn},
    {"rdgJezyk", "JezykInterfejsu", R::kInterfaceLanguage},
    {"lsbRodzajTekstu", "Profiles", R::kProfiles},
    {"chbRodzajTekstuAuto", "RodzajTekstuAuto", R::kFlag},
    {"chbAutoTlumacz", "TlumaczPoImporcie", R::kFlag},
    {"chbDrugieZnaczenie", "DrugieZnaczenie", R::kFlag},
    {"chbTlumaczWielkimi", "TlumaczWielkimi", R::kFlag},
    {"chbTlumaczZWielkiej", "TlumaczZWielkiej", R::kFlag},
    {"chbKursorWDolnym", "KursorWDolnym", R::kFlag},
    {"chbZachowujPrzeklad", "ZachowujPrzeklad", R::kFlag},
    {"chbFrBezAkcentowDuze", "FrBezAkcentowDuze", R::kFlag},
    {"chbFrBezAkcentowMale", "FrBezAkcentow", R::kFlag},
    {"chbFrWlaczRozroznianieA", "FrWlaczRozroznianieA", R::kFlagIfEnabled},
    {"chbItBezAkcentow", "ItBezAkcentow", R::kFlag},
    {"chbEnTekstArchaiczny", "EnTekstArchaiczny", R::kFlag},
    {"chbEnWstawiajPrzedimki", "EnWstawiajPrzedimki", R::kFlag},
    {"cmbEnTekstWyjsciowy", "EnTekstWyjsciowy", R::kIndex},
    {"rdgKopiujTekst", "KopiujTekstZrodlowy", R::kIndex},
    {"chbZaznaczNieznane", "ZaznaczNieznane", R::kFlag},
    {"chbZaznaczNieprzetlumaczone", "ZaznaczNieprzetlumaczone", R::kFlag},
    {"chbZaznaczWieloznaczne", "ZaznaczWieloznaczne", R::kFlag},
    {"lblNieznane", "NieznaneCzcionka", R::kMarkFont, {}, {}, &S::NieznaneCzcionka},
    {"lblNieprzetlumaczone", "NieprzetlumaczoneCzcionka", R::kMarkFont, {}, {}, &S::NieprzetlumaczoneCzcionka},
    {"lblWieloznaczne", "WieloznaczneCzcionka", R::kMarkFont, {}, {}, &S::WieloznaczneCzcionka},
    {"chbAutozapisPreferencji", "AutozapisPreferencji", R::kFlag},
    {"chbZapamietujPolozenieOkna", "ZapamietujPolozenieOkna", R::kFlag},
    {"chbPytajCzyZapisac", "PytajCzyZapisac", R::kFlag},
    {"edtDomyslneRozszerzenieNazwy", "DomyslneRozszerzenie", R::kText},
    {"chbWszystkieSlowniki", "TransWszystkieSlowniki", R::kFlag},
    {"chbZapisujPlikiTymczasowe", "ZapisujPlikiTymczasowe", R::kFlag},
    {"chbSprawdzajKierunekTekstu", "SprawdzajKierunekTekstu", R::kFlag},
    {"chbSprawdzajAktualizacje", "UpdateAutoCheck", R::kUpdateCheck, "updSprawdzajAktualizacje",
     "UpdateAutoCheckDays"},
    {"chbAutozapis", "Autozapis", R::kAutoSave, "updAutozapis", "AutozapisTimeMin"},
    {"chbAutozapisTylkoWynik", "AutozapisTylkoTlum", R::kFlag},
    {"cmbEnZaimekYouEnPl", "EnZaimekYouEnPl", R::kIndex},
    {"cmbEnPodmiotEnPl", "PodmiotMeski", R::kIndexZeroOn},
    {"chbEnZmieniajSzykEnPlPrzydawkaDopelniaczowa", "EnZmieniajSzykEnPlPrzydawkaDopelniaczowa", R::kFlag},
    {"cmbEnZaimekYouEnDe", "EnZaimekYouEnDe", R::kIndex},
    {"rdbAspektPrzeszloscDk", "PrzeszloscDokonane", R::kRadioPair, "rdbAspektPrzeszloscNdk"},
    {"rdbAspektPrzyszloscDk", "PrzyszloscDokonane", R::kRadioPair, "rdbAspektPrzyszloscNdk"},
    {"rdbAspektModalDk", "ModalDokonane", R::kRadioPair, "rdbAspektModalNdk"},
    {"rdbAspektInfDk", "InfDokonane", R::kRadioPair, "rdbAspektInfNdk"},
    {"cmbDeuZaimekSie", "DeuZaimekSie", R::kIndex},
    {"cmbDeuPodmiot", "DeuPodmiotMeski", R::kIndexZeroOn},
    {"chbDeuSS", "DeuSS", R::kFlag},
    {"chbDeuZapisDwiemaLiterami", "DeuZapisDwiemaLiterami", R::kFlag},
    {"chbDeuWariantyArchaiczne", "DeuWariantyArchaiczne", R::kFlag},
    {"chbDeuZapisSkroconyE", "DeuZapisSkroconyE", R::kFlag},
    {"chbDeuWylaczZlozenia3", "DeuWylaczZlozenia3", R::kFlag},
    {"chbDeuWylaczZlozenia", "DeuWylaczZlozenia", R::kFlag},
    {"chbDeuZlozeniaWszystkie", "DeuZlozeniaWszystkie", R::kFlag},
    {"chbDeuZmieniajSzyk", "DeuZmieniajSzyk", R::kFlag},
    {"chbDeDuIhrZWielkiejXxDe", "DeDuIhrZWielkiejXxDe", R::kFlag},
    {"cmbDeuWerdenDokonane", "DeuWerdenDokonane", R::kIndexZeroOn},
    {"cmbFrZaimekVousFrPl", "FrZaimekVousFrPl", R::kIndex},
    {"cmbFrZaimekVousFrDe", "FrZaimekVousFrDe", R::kIndex},
    {"rdgFrPodmiot", "FrPodmiotMeski", R::kIndexZeroOn},
    {"rdgFrRodzajZaimkaTu", "FrZaimekTuMeski", R::kIndexZeroOn},
    {"chbFrZmieniajSzykPrzydawki", "FrZmieniajSzykPrzydawkiPrzym", R::kFlag},
    {"chbFrTlumaczOnJakoMyFrPl", "FrTlumaczOnJakoMyFrPl", R::kFlag},
    {"chbFrTlumaczOnJakoWirFrDe", "FrTlumaczOnJakoWirFrDe", R::kFlag},
    {"rdgItZaimekLei", "ItZaimekLei", R::kIndex},
    {"rdgItZaimekLoro", "ItZaimekLoro", R::kIndex},
    {"rdgItPodmiot", "ItPodmiotMeski", R::kIndexZeroOn},
    {"rdgItRodzajZaimkaTu", "ItZaimekTuMeski", R::kIndexZeroOn},
    {"chbItApostrofJakoAkcent", "ItApostrofJakoAkcent", R::kFlag},
    // The key before the switch, so a new key is what the switch registers.
    {"edtHotKey", "HotKey", R::kHotKey, {}, "HotKeyModifier"},
    {"chbHotKeyWlacz", "HotKeyWlaczony", R::kHotKeyEnabled},
    {"chbHotKeyAktywujOkno", "HotKeyAktywujOkno", R::kFlag},
    {"chbHotKeyZawszeOtwierajOkno", "HotKeyZawszeOtwierajOkno", R::kFlag},
    {"rdbHotKeySlownik", "HotKeySlownik", R::kRadioPair, "rdbHotKeyTlumacz", "HotKeyTlumacz"},
    {"chbHotKeyTlumaczUsun", "HotKeyTlumaczWyczysc", R::kFlag},
    {"chbHotKeyTlumaczOdRazu", "HotKeyTlumaczOdRazu", R::kFlag},
};

// The last row is the odd one: its first item means on, while the others store the item's index
// itself. A setting name that the lookup does not know raises no error: it loads as 0 and stores
// nothing.
constexpr OptionBinding kRussianPage[] = {
    {"cmbRuXxNietlumaczone", "RuXxKonwersjaNietlumaczonych", R::kIndex},
    {"cmbRuXxNieznane", "RuXxKonwersjaNieznanych", R::kIndex},
    {"cmbxxRuNietlumaczone", "XxRuKonwersjaNietlumaczonych", R::kIndex},
    {"cmbxxRuNieznane", "XxRuKonwersjaNieznanych", R::kIndex},
    {"cmbZaimekVyRuPl", "RuPlZaimekVy", R::kIndex},
    {"cmbZaimekMyRuPl", "RuGramZaimekMyRuPl", R::kIndex},
    {"cmbZaimekOniRuPl", "RuGramZaimekOniRuPl", R::kIndex},
    {"cmbRusGramCzasPrzyszly", "RusGramCzasPrzyszly", R::kIndex},
    {"cmbRusGramTrybRozkazujacy", "RusGramTrybRozkazujacy", R::kIndex},
    {"cmbTlumaczSovetskij", "RuSovetskijRadziecki", R::kIndexZeroOn},
};

// The first three rows store the index itself; in the last two, item 0 stands for on and any other
// item for off.
constexpr OptionBinding kSpanishPage[] = {
    {"cmbEsTekstWyjsciowy", "EsTekstWyjsciowy", R::kIndex},
    {"cmbEsZaimekUstedEsPl", "EsZaimekUsted", R::kIndex},
    {"cmbEsZaimekUstedesEsPl", "EsZaimekUstedes", R::kIndex},
    {"cmbEsPodmiotEsPl", "EsPodmiotMeski", R::kIndexZeroOn},
    {"cmbEsRodzajZaimkaTuEsPl", "EsZaimekTuMeski", R::kIndexZeroOn},
};

// These are check boxes except for one combo box, which stores its index.
constexpr OptionBinding kPolishPage[] = {
    {"chbPlPanPaniGrzecznosciowe", "PlPanPaniGrzecznosciowe", R::kFlag},
    {"chbPlTyWyZwielkiejXxPl", "PlTyWyZWielkiejXxPl", R::kFlag},
    {"chbPlPomijajZaimkiXxPl", "PlPomijajZaimkiOsoboweXxPl", R::kFlag},
    {"chbPlImperativProszeXxPl", "PlImperativProszeXxPl", R::kFlag},
    {"chbPlZmieniajSzykPlEn", "PlZmieniajSzykPlEn", R::kFlag},
    {"chbPlZmieniajSzykPlDe", "PlZmieniajSzykPlDe", R::kFlag},
    {"chbPlZmieniajSzykPlFr", "PlZmieniajSzykPlFr", R::kFlag},
    {"chbPlZmieniajSzykPlIt", "PlZmieniajSzykPlIt", R::kFlag},
    {"chbPlZmieniajSzykPlEs", "PlZmieniajSzykPlEs", R::kFlag},
    {"cmbPlTrybRozkazujacyPlRu", "PlTrybRozkazujacyPlRu", R::kIndex},
    {"chbPlZmieniajSzykPrzydawkiPrzymPlRu", "PlZmieniajSzykPrzydawkiPrzymPlRu", R::kFlag},
};

// The stored field of a scalar row; null for a name the settings do not
// have (a test checks that every table names only existing ones).
const SettingsField* Field(std::string_view name) { return FindSettingsField(name); }

// Reads a scalar setting of any type as one number. The 64-bit result holds both a signed and an
// unsigned 32-bit value unchanged, so a colour such as 0xFF000000 does not turn negative. An
// unknown name or a text field gives 0.
std::int64_t Number(const S& settings, std::string_view name) {
  const SettingsField* field = Field(name);
  if (field == nullptr) return 0;
  // The type tells which member pointer of the field is the one to follow; "->" binds tighter than
  // ".*", so the pointer is fetched first and then applied to the settings.
  switch (field->type) {
    case FieldType::Bool: return settings.*field->boolField ? 1 : 0;
    case FieldType::Byte: return settings.*field->byteField;
    case FieldType::Int: return settings.*field->intField;
    case FieldType::Colour: return settings.*field->colourField;
    case FieldType::Text: return 0;
  }
  // Reached only for a type value outside the listed ones.
  return 0;
}

// The counterpart of Number. An unknown name or a text field is passed over silently; texts are
// written by the kText rule.
void SetNumber(S& settings, std::string_view name, std::int64_t value) {
  const SettingsField* field = Field(name);
  if (field == nullptr) return;
  switch (field->type) {
    case FieldType::Bool: settings.*field->boolField = value != 0; break;
    case FieldType::Byte:
      // A value that does not fit leaves the old one in place; a bare cast would turn 256 into 0.
      if (value >= 0 && value <= 255) settings.*field->byteField = static_cast<std::uint8_t>(value);
      break;
    case FieldType::Int: settings.*field->intField = static_cast<std::int32_t>(value); break;
    case FieldType::Colour: settings.*field->colourField = static_cast<std::uint32_t>(value); break;
    case FieldType::Text: break;
  }
}

// Any value but 0 counts as on, so a numeric setting can serve as a flag too.
bool Flag(const S& settings, std::string_view name) { return Number(settings, name) != 0; }

void LoadRow(const OptionBinding& row, S& settings, OptionControls& controls) {
  const std::string_view c = row.control;
  switch (row.rule) {
    // The three flag rules load alike and differ only in how StoreRow writes them.
    case R::kFlag:
    case R::kFlagIfEnabled:
    case R::kHotKeyEnabled: controls.SetChecked(c, Flag(settings, row.setting)); break;
    case R::kIndex: controls.SetItemIndex(c, static_cast<int>(Number(settings, row.setting))); break;
    // The two index rules are mirror images: for a setting that is on, this one selects item 1 and
    // the next one item 0.
    case R::kIndexOneOn: controls.SetItemIndex(c, Flag(settings, row.setting) ? 1 : 0); break;
    case R::kIndexZeroOn: controls.SetItemIndex(c, Flag(settings, row.setting) ? 0 : 1); break;
    case R::kRadioPair: {
      // One setting decides both buttons, the second getting the opposite. A second setting named
      // in the row is not read here, only written by StoreRow.
      const bool on = Flag(settings, row.setting);
      controls.SetChecked(c, on);
      controls.SetChecked(row.control2, !on);
      break;
    }
    case R::kText: {
      const SettingsField* field = Field(row.setting);
      // A name that is unknown or not a text leaves the control as it is.
      if (field != nullptr && field->textField != nullptr)
        controls.SetText(c, AnsiToWideText(settings.*field->textField, settings.JezykInterfejsu, false));
      break;
    }
    case R::kWorkingMode: controls.SetItemIndex(c, settings.TrybPracy); break;
    case R::kInterfaceLanguage:
      // The control counts positions in the language list, not language numbers, so the number is
      // turned into a position; StoreRow goes the other way with GetItem.
      controls.SetItemIndex(c, settings.InterfaceLanguageList.IndexOfLanguage(settings.JezykInterfejsu));
      break;
    case R::kProfiles: {
      // The checks are gathered in the same order as ProfileListItems builds the names, so entry i
      // of both belongs to profile i.
      std::vector<bool> checks;
      for (int i = 0; i < settings.Profiles.Count(); ++i) checks.push_back(settings.Profiles.GetProfile(i)->Selected);
      controls.SetCheckItems(c, ProfileListItems(settings), checks);
      break;
    }
    case R::kMarkFont: {
      // The row's member pointer picks the font, so a row with this rule must set it. Only the
      // style and the colour travel; the font's other properties are not shown or changed.
      const TFont& font = settings.*row.font;
      controls.SetLook(c, {font.Style, font.Color});
      break;
    }
    case R::kUpdateCheck: {
      // Both values come from one call of the settings; the setting names in the row are not used
      // by this rule.
      bool enabled = false;
      std::int32_t days = 0;
      settings.GetUpdateCheckSettings(enabled, days);
      controls.SetChecked(c, enabled);
      controls.SetValue(row.control2, days);
      break;
    }
    case R::kAutoSave:
      // The switch and the minutes are read from their members directly, whatever setting names
      // the row carries.
      controls.SetChecked(c, settings.Autozapis);
      controls.SetValue(row.control2, settings.AutozapisTimeMin);
      break;
    case R::kHotKey: {
      // The settings keep the modifiers in their own form, while HotKeyText expects a shift state,
      // hence the conversion. StoreRow converts back before it compares.
      const std::string text =
          S::HotKeyText(settings.HotKey, HotKeyModifiersToShiftState(settings.HotKeyModifier));
      // Each char is widened by itself, which is right only as long as the key's text is plain
      // ASCII.
      controls.SetText(c, std::u16string(text.begin(), text.end()));
      break;
    }
  }
}

// Writes one control back into the settings. A control with no usable answer, such as a list
// without a selection or a key text that cannot be read, leaves its setting as it was. The choices
// pointer may be null; then the interface language is dropped.
void StoreRow(const OptionBinding& row, S& settings, const OptionControls& controls, StoredChoices* choices) {
  const std::string_view c = row.control;
  switch (row.rule) {
    case R::kFlag: SetNumber(settings, row.setting, controls.Checked(c)); break;
    // A box that is checked but disabled is stored as off, so the next load shows it unchecked.
    case R::kFlagIfEnabled: SetNumber(settings, row.setting, controls.Checked(c) && controls.Enabled(c)); break;
    // This goes through the setter and not the field. The key's row stands earlier in the table,
    // so the setter finds the new key in place.
    case R::kHotKeyEnabled: settings.SetHotKeyEnabled(controls.Checked(c)); break;
    case R::kIndex:
      // A negative index means that nothing is selected; storing it would put -1 into an Int
      // setting.
      if (const int index = controls.ItemIndex(c); index >= 0) SetNumber(settings, row.setting, index);
      break;
    case R::kIndexOneOn:
      // Only item 1 means on; items 0 and 2 would both store off.
      if (const int index = controls.ItemIndex(c); index >= 0) SetNumber(settings, row.setting, index == 1);
      break;
    case R::kIndexZeroOn:
      // Only item 0 means on, the reverse of the rule above.
      if (const int index = controls.ItemIndex(c); index >= 0) SetNumber(settings, row.setting, index == 0);
      break;
    case R::kRadioPair:
      SetNumber(settings, row.setting, controls.Checked(c));
      // Most pairs name no second setting and store just the first button. Where there is one,
      // each button is stored by itself, so with neither checked both settings become off.
      if (!row.setting2.empty()) SetNumber(settings, row.setting2, controls.Checked(row.control2));
      break;
    case R::kText: {
      // The text is encoded in the language the settings hold now. A newly chosen interface
      // language does not disturb this, because its row puts it into choices and leaves the
      // settings alone.
      const SettingsField* field = Field(row.setting);
      if (field != nullptr && field->textField != nullptr)
        settings.*field->textField = WideToAnsiText(controls.Text(c), settings.JezykInterfejsu);
      break;
    }
    case R::kWorkingMode: {
      // The index is checked against both ends of the list before it is used; one outside them
      // keeps the present mode.
      const int index = controls.ItemIndex(c);
      if (index >= 0 && index < static_cast<int>(settings.WorkingModes.size()))
        settings.SetWorkingMode(settings.WorkingModes[static_cast<std::size_t>(index)].Mode);
      break;
    }
    case R::kInterfaceLanguage: {
      // The position is turned back into a language and left in choices for the caller to apply.
      // The settings still hold the old language when the remaining rows are stored.
      const int index = controls.ItemIndex(c);
      if (choices != nullptr && index >= 0 && index < settings.InterfaceLanguageList.Count())
        choices->interfaceLanguage = settings.InterfaceLanguageList.GetItem(index)->Language;
      break;
    }
    case R::kProfiles: {
      const std::vector<bool> checks = controls.ItemChecks(c);
      // Checks are matched to profiles by position alone. With a different count they cannot be
      // matched, so no profile is changed.
      if (static_cast<int>(checks.size()) != settings.Profiles.Count()) break;
      for (int i = 0; i < settings.Profiles.Count(); ++i)
        settings.Profiles.GetProfile(i)->Selected = checks[static_cast<std::size_t>(i)];
      break;
    }
    case R::kMarkFont: {
      const MarkLook look = controls.Look(c);
      // The reference makes the two assignments act on the settings' own font, whose other
      // properties stay.
      TFont& font = settings.*row.font;
      font.Style = look.style;
      font.Color = look.colour;
      break;
    }
    // The switch and the days go in together, in one call, as they were read.
    case R::kUpdateCheck: settings.SetUpdateCheckSettings(controls.Checked(c), controls.Value(row.control2)); break;
    case R::kAutoSave:
      // The minutes go first, so the new interval is already set when the switch is applied.
      settings.SetAutoSaveMinutes(controls.Value(row.control2));
      settings.SetAutoSave(controls.Checked(c));
      break;
    case R::kHotKey: {
      std::string text;
      // A character outside ASCII becomes "?" instead of being cut to its low byte, which could
      // make a false key name: U+0141 cut to 0x41 would read as "A".
      for (char16_t ch : controls.Text(c)) text.push_back(ch < 0x80 ? static_cast<char>(ch) : '?');
      const auto key = HotKeyFromText(text);
      // Text that names no key keeps the old hot key.
      if (!key) break;
      // Converted to the form the settings keep, so that the two can be compared. SetHotKey itself
      // is given the shift state, and it is called only when the key or the modifiers differ.
      const int modifiers = ShiftStateToHotKeyModifiers(key->shiftState);
      if (key->virtualKey != settings.HotKey || modifiers != settings.HotKeyModifier)
        settings.SetHotKey(key->virtualKey, key->shiftState);
      break;
    }
  }
}

}  // namespace

// The spans point at constant tables that last as long as the program, so callers may keep them.
std::span<const OptionBinding> TranslationOptionBindings() { return kTranslationOptions; }
std::span<const OptionBinding> RussianPageBindings() { return kRussianPage; }
std::span<const OptionBinding> SpanishPageBindings() { return kSpanishPage; }
std::span<const OptionBinding> PolishPageBindings() { return kPolishPage; }

void LoadBindings(std::span<const OptionBinding> table, TTransUstawienia& settings, OptionControls& controls) {
  // No row of this loop reports a failure: one that cannot be loaded leaves its control alone or
  // shows 0, and the next row follows.
  for (const OptionBinding& row : table) LoadRow(row, settings, controls);
}

void StoreBindings(std::span<const OptionBinding> table, TTransUstawienia& settings, const OptionControls& controls,
                   StoredChoices* choices) {
  // Each row takes effect at once and in order, so a later row sees what the earlier ones stored.
  // In the main table the hot key depends on this: its row comes before that of its switch.
  for (const OptionBinding& row : table) StoreRow(row, settings, controls, choices);
}

std::vector<std::u16string> ProfileListItems(TTransUstawienia& settings) {
  // The names are decoded in the interface language of the settings, so the list has to be built
  // again after that language changes. The order is that of the profiles, which the checks in
  // LoadRow and StoreRow rely on; without profiles the list is empty.
  std::vector<std::u16string> items;
  for (int i = 0; i < settings.Profiles.Count(); ++i)
    items.push_back(AnsiToWideText(settings.Profiles.GetProfile(i)->Name, settings.JezykInterfejsu, false));
  return items;
}

}  // namespace vrk
