// The control-to-setting tables: every row names a control of its form and
// a setting the settings have, and every row loads and stores its setting
// unchanged, with the default settings and with every value changed.
#include "shared-ui/model/option_bindings.h"

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "engine/foundations/application_service_fakes.h"
#include "engine/foundations/edition_record.h"
#include "engine/foundations/system_helpers.h"
#include "shared-ui/model/option_forms.h"

namespace vrk {
namespace {

// Controls as plain values; every control is enabled unless told otherwise.
class FakeControls final : public OptionControls {
 public:
  bool Checked(std::string_view c) const override { return Get(checked, c); }
  void SetChecked(std::string_view c, bool v) override { checked[std::string(c)] = v; }
  bool Enabled(std::string_view c) const override { return !disabled.contains(std::string(c)); }
  // Does not go through Get, whose default of 0 would mean the first item. A control without a
  // stored index answers -1, nothing chosen.
  int ItemIndex(std::string_view c) const override {
    const auto found = index.find(std::string(c));
    return found == index.end() ? -1 : found->second;
  }
  void SetItemIndex(std::string_view c, int v) override { index[std::string(c)] = v; }
  int Value(std::string_view c) const override { return Get(value, c); }
  void SetValue(std::string_view c, int v) override { value[std::string(c)] = v; }
  std::u16string Text(std::string_view c) const override { return Get(text, c); }
  void SetText(std::string_view c, std::u16string_view v) override { text[std::string(c)] = std::u16string(v); }
  std::vector<bool> ItemChecks(std::string_view c) const override { return Get(checks, c); }
  // Drops the item texts and keeps only the checks, which are all that ItemChecks has to give
  // back.
  void SetCheckItems(std::string_view c, const std::vector<std::u16string>&, const std::vector<bool>& v) override {
    checks[std::string(c)] = v;
  }
  MarkLook Look(std::string_view c) const override { return Get(look, c); }
  void SetLook(std::string_view c, MarkLook v) override { look[std::string(c)] = v; }

  std::map<std::string, bool> checked;
  std::map<std::string, int> index, value;
  std::map<std::string, std::u16string> text;
  std::map<std::string, std::vector<bool>> checks;
  std::map<std::string, MarkLook> look;
  std::set<std::string> disabled;

 private:
  template <class M>
  static typename M::mapped_type Get(const M& map, std::string_view c) {
    // Looks up without inserting, so reading a control leaves the maps as they were. A control
    // that was never set gives the empty value of its type: false, 0 or an empty text.
    const auto found = map.find(std::string(c));
    return found == map.end() ? typename M::mapped_type{} : found->second;
  }
};

// Every stored value of the settings the tables reach, as one text.
std::string Snapshot(TTransUstawienia& s) {
  std::ostringstream out;
  for (const SettingsField& field : SettingsFields()) {
    out << field.name << '=';
    // A field's kind is told by which of its member pointers is not null. The byte is widened to
    // int because a stream would print it as a character.
    if (field.boolField) out << (s.*field.boolField);
    if (field.byteField) out << int{s.*field.byteField};
    if (field.intField) out << s.*field.intField;
    if (field.colourField) out << s.*field.colourField;
    if (field.textField) out << s.*field.textField;
    out << '\n';
  }
  // The mark fonts and the selected profiles are added by hand, as the tables reach them through
  // rules of their own and not by a settings name.
  for (const TFont* font : {&s.NieznaneCzcionka, &s.NieprzetlumaczoneCzcionka, &s.WieloznaczneCzcionka})
    out << font->Name << ' ' << font->Size << ' ' << font->Style << ' ' << font->Color << '\n';
  for (int i = 0; i < s.Profiles.Count(); ++i) out << s.Profiles.GetProfile(i)->Selected;
  return out.str();
}

// The order is the same on every call, so a test can pair the table at position i with its own
// controls at position i.
std::vector<std::span<const OptionBinding>> Tables() {
  return {TranslationOptionBindings(), RussianPageBindings(), SpanishPageBindings(), PolishPageBindings()};
}

// Gives every setting of the tables another valid value than it has.
void ChangeEverySetting(TTransUstawienia& s) {
  for (auto table : Tables())
    for (const OptionBinding& row : table) {
      // May be null for rows whose rule has no named setting. The flag cases below use it
      // unchecked and so count on their rows naming a bool field.
      const SettingsField* field = FindSettingsField(row.setting);
      switch (row.rule) {
        case BindingRule::kFlag:
        case BindingRule::kFlagIfEnabled:
        case BindingRule::kIndexOneOn:
        case BindingRule::kIndexZeroOn:
        case BindingRule::kRadioPair:
        case BindingRule::kHotKeyEnabled:
          // Flipping gives a different value only while a setting belongs to one row; a second row
          // with the same setting would flip it back.
          s.*field->boolField = !(s.*field->boolField);
          if (const SettingsField* second = FindSettingsField(row.setting2)) s.*second->boolField = !(s.*second->boolField);
          break;
        case BindingRule::kIndex:
          // Turns 1 into 0 and anything else into 1, so 5 becomes 1. The result differs from the
          // old value and is still the position of one of the first two items.
          if (field->byteField) s.*field->byteField = s.*field->byteField == 1 ? 0 : 1;
          if (field->intField) s.*field->intField = s.*field->intField == 1 ? 0 : 1;
          break;
        // The remaining rules need values of their own kind, which are set one by one after the
        // loop.
        default: break;
      }
    }
  s.SetWorkingMode(3);
  // The literal is split because "a" and "d" are hex digits and would be read as part of the \xB3
  // escape.
  s.DomyslneRozszerzenie = "_przek\xB3" "ad";  // "ł" in the engine's code page
  s.Autozapis = true;
  s.AutozapisTimeMin = 25;
  s.NieznaneCzcionka.Style = kFontBold | kFontItalic;
  s.WieloznaczneCzcionka.Color = 0x123456;
  s.HotKey = 'Y';
  s.HotKeyModifier = 3;  // Alt and Control
  s.Profiles.GetProfile(2)->Selected = true;
}

class OptionBindingsTest : public ::testing::Test {
 protected:
  // Settings() is one object shared by the tests, so each test starts by putting the defaults
  // back. The interface language is applied after them, as the defaults would replace what it
  // sets.
  void SetUp() override {
    SetAppConst(ThisEditionConst());
    Settings().SetDefaults(1, {});
    Settings().ApplyInterfaceLanguage();
    InstallHotKeyService(hotKeys_);
  }
  // Takes the fake out again so that it does not stay installed for tests outside this fixture.
  void TearDown() override { InstallHotKeyService(nullptr); }

  // The fixture keeps its own reference, so a test can change which keys are held by others while
  // the service is installed.
  std::shared_ptr<FakeHotKeyService> hotKeys_ = std::make_shared<FakeHotKeyService>();
};

TEST_F(OptionBindingsTest, EveryRowNamesAControlOfItsFormAndASettingThatExists) {
  const std::pair<std::span<const OptionBinding>, std::span<const FormItem>> tables[] = {
      {TranslationOptionBindings(), TranslationOptionsForm()},
      {RussianPageBindings(), RussianPageForm()},
      {SpanishPageBindings(), SpanishPageForm()},
      {PolishPageBindings(), PolishPageForm()},
  };
  for (const auto& [bindings, form] : tables)
    for (const OptionBinding& row : bindings) {
      SCOPED_TRACE(std::string(row.control));
      EXPECT_NE(FindFormItem(form, row.control), nullptr);
      if (!row.control2.empty()) {
        EXPECT_NE(FindFormItem(form, row.control2), nullptr) << row.control2;
      }
      // These rules do not go by a settings name, so a failed lookup is no mistake for them. The
      // font rule is checked by its font member instead.
      const bool special = row.rule == BindingRule::kWorkingMode || row.rule == BindingRule::kInterfaceLanguage ||
                           row.rule == BindingRule::kProfiles || row.rule == BindingRule::kMarkFont ||
                           row.rule == BindingRule::kUpdateCheck;
      if (!special) {
        EXPECT_NE(FindSettingsField(row.setting), nullptr) << row.setting;
      }
      if (row.rule == BindingRule::kMarkFont) {
        EXPECT_NE(row.font, nullptr);
      }
    }
}

TEST_F(OptionBindingsTest, EveryRowRoundTripsTheDefaults) {
  TTransUstawienia& s = Settings();
  const std::string before = Snapshot(s);
  for (auto table : Tables()) {
    // Fresh controls for each table: a row that fails to load its control leaves an empty value
    // there, which the store then writes and the snapshot shows, unless the default is empty too.
    FakeControls controls;
    LoadBindings(table, s, controls);
    StoreBindings(table, s, controls);
  }
  EXPECT_EQ(Snapshot(s), before);
}

// Stored from controls loaded with changed values into default settings,
// every value comes back: no row loads one setting and stores another.
TEST_F(OptionBindingsTest, EveryRowCarriesAChangedValueBack) {
  TTransUstawienia& s = Settings();
  ChangeEverySetting(s);
  const std::string changed = Snapshot(s);
  std::vector<FakeControls> controls(Tables().size());
  // All tables are loaded before the defaults return, so from here on the changed values live only
  // in the controls.
  for (std::size_t i = 0; i < Tables().size(); ++i) LoadBindings(Tables()[i], s, controls[i]);
  s.SetDefaults(1, {});
  s.ApplyInterfaceLanguage();
  // Without a real difference here the last comparison would pass even if nothing were stored.
  ASSERT_NE(Snapshot(s), changed);
  for (std::size_t i = 0; i < Tables().size(); ++i) StoreBindings(Tables()[i], s, controls[i]);
  EXPECT_EQ(Snapshot(s), changed);
}

TEST_F(OptionBindingsTest, AChoiceWithNothingChosenOrAnUnreadableShortcutLeavesItsSetting) {
  TTransUstawienia& s = Settings();
  FakeControls controls;
  LoadBindings(TranslationOptionBindings(), s, controls);
  // Changed after the load, so the controls hold older values and a store that wrote them would
  // show.
  s.EnZaimekYouEnPl = 5;
  s.PodmiotMeski = false;
  controls.index["cmbEnZaimekYouEnPl"] = -1;
  controls.index["cmbEnPodmiotEnPl"] = -1;
  // Names a modifier but no key, so it cannot be read as a shortcut. The expected 84 is "T" and
  // modifier 2 is Control, the default Ctrl+T.
  controls.text["edtHotKey"] = u"Ctrl+";
  // Leaves one check fewer than was loaded. Profile 0, selected after the load, is expected to
  // stay selected.
  controls.checks["lsbRodzajTekstu"].pop_back();
  s.Profiles.GetProfile(0)->Selected = true;
  StoreBindings(TranslationOptionBindings(), s, controls);
  EXPECT_EQ(s.EnZaimekYouEnPl, 5);
  EXPECT_FALSE(s.PodmiotMeski);
  EXPECT_EQ(s.HotKey, 84);
  EXPECT_EQ(s.HotKeyModifier, 2);
  EXPECT_TRUE(s.Profiles.GetProfile(0)->Selected);
}

TEST_F(OptionBindingsTest, TheHotKeyIsShownAsItsTextAndStoredThroughTheSettings) {
  TTransUstawienia& s = Settings();
  FakeControls controls;
  LoadBindings(TranslationOptionBindings(), s, controls);
  EXPECT_EQ(controls.text["edtHotKey"], u"Ctrl+T");
  controls.text["edtHotKey"] = u"Shift+Alt+F7";
  StoreBindings(TranslationOptionBindings(), s, controls);
  // F1 is 0x70, so F7 is 0x76. The modifiers are converted because the two sets of bits differ:
  // Control is 4 in a shift state but 2 in HotKeyModifier.
  EXPECT_EQ(s.HotKey, 0x76);
  EXPECT_EQ(s.HotKeyModifier, ShiftStateToHotKeyModifiers(1 | 2));
  // A combination another program holds is refused and the key stays.
  hotKeys_->heldByOthers.insert({'Q', ShiftStateToHotKeyModifiers(4)});
  controls.text["edtHotKey"] = u"Ctrl+Q";
  StoreBindings(TranslationOptionBindings(), s, controls);
  // Still F7 from the store before, not the default T.
  EXPECT_EQ(s.HotKey, 0x76);
}

TEST_F(OptionBindingsTest, AutoSaveStoresTheMinutesBeforeTheSwitch) {
  TTransUstawienia& s = Settings();
  FakeControls controls;
  LoadBindings(TranslationOptionBindings(), s, controls);
  std::vector<std::pair<bool, int>> seen;
  // Notes the switch and the minutes as they stand at each call, which makes the order of the two
  // writes visible.
  s.OnAutoSaveChanged = [&seen](TTransUstawienia& settings) {
    seen.emplace_back(settings.Autozapis, settings.AutozapisTimeMin);
  };
  controls.checked["chbAutozapis"] = true;
  controls.value["updAutozapis"] = 3;
  StoreBindings(TranslationOptionBindings(), s, controls);
  // The callback refers to a local variable, while the settings outlive this test, so it has to be
  // removed before the test ends.
  s.OnAutoSaveChanged = nullptr;
  // The minutes arrive while the switch is still off. The other way round, the first call would
  // see auto-saving on with the old minutes.
  EXPECT_EQ(seen, (std::vector<std::pair<bool, int>>{{false, 3}, {true, 3}}));
}

TEST_F(OptionBindingsTest, TheDistinctionOfAIsStoredOnlyWhileItsBoxIsEnabled) {
  TTransUstawienia& s = Settings();
  FakeControls controls;
  LoadBindings(TranslationOptionBindings(), s, controls);
  controls.checked["chbFrWlaczRozroznianieA"] = true;
  // The box is ticked but disabled, so the store must pass it over; once enabled, the same tick is
  // stored without a new load.
  controls.disabled.insert("chbFrWlaczRozroznianieA");
  StoreBindings(TranslationOptionBindings(), s, controls);
  EXPECT_FALSE(s.FrWlaczRozroznianieA);
  controls.disabled.clear();
  StoreBindings(TranslationOptionBindings(), s, controls);
  EXPECT_TRUE(s.FrWlaczRozroznianieA);
}

TEST_F(OptionBindingsTest, TheInterfaceLanguageGoesToTheCallerNotToTheSettings) {
  TTransUstawienia& s = Settings();
  ASSERT_EQ(s.InterfaceLanguageList.Count(), 2);
  FakeControls controls;
  LoadBindings(TranslationOptionBindings(), s, controls);
  EXPECT_EQ(controls.index["rdgJezyk"], s.InterfaceLanguageList.IndexOfLanguage(s.JezykInterfejsu));
  const int before = s.JezykInterfejsu;
  // The control holds a position in the list, not a language number, so language 1 has to be
  // looked up first.
  controls.index["rdgJezyk"] = s.InterfaceLanguageList.IndexOfLanguage(1);
  StoredChoices choices;
  // The chosen language comes out through this last argument; the setting itself must keep its old
  // value.
  StoreBindings(TranslationOptionBindings(), s, controls, &choices);
  EXPECT_EQ(choices.interfaceLanguage, 1);
  EXPECT_EQ(s.JezykInterfejsu, before);
}

TEST_F(OptionBindingsTest, TheWorkingModeIsTheItemAtItsPosition) {
  TTransUstawienia& s = Settings();
  s.SetWorkingMode(7);
  FakeControls controls;
  LoadBindings(TranslationOptionBindings(), s, controls);
  EXPECT_EQ(controls.index["rdgTrybPracy"], 7);
  controls.index["rdgTrybPracy"] = 2;
  int fired = 0;
  // Installed after the mode was set to 7 and loaded, so only the store can raise the count: going
  // from 7 to 2 must report once.
  s.OnWorkingModeChanged = [&fired](TTransUstawienia&) { ++fired; };
  StoreBindings(TranslationOptionBindings(), s, controls);
  s.OnWorkingModeChanged = nullptr;
  EXPECT_EQ(s.TrybPracy, 2);
  EXPECT_EQ(fired, 1);
}

}  // namespace
}  // namespace vrk
