#include "translator/viewer_core/viewer_options.h"

#include <gtest/gtest.h>

#include <memory>

#include "engine/foundations/application_service_fakes.h"
#include "engine/foundations/program_environment.h"
#include "engine/foundations/settings_object.h"
#include "engine/foundations/system_helpers.h"

namespace vrk {
namespace {

constexpr int kShift = 1, kAlt = 2, kControl = 4;

// Installs fake hot keys and start entries and restores the settings the
// tests change.
class OptionsEnvironment {
 public:
  OptionsEnvironment() : saved_(LoadViewerOptions(Settings())) {
    InstallHotKeyService(hotKeys);
    InstallStartupEntries(entries);
    SetProgramKind(kProgramDictionaryViewer);
  }
  ~OptionsEnvironment() {
    StoreViewerOptions(saved_, Settings());
    InstallHotKeyService(nullptr);
    InstallStartupEntries(nullptr);
    SetProgramKind(0);
  }
  OptionsEnvironment(const OptionsEnvironment&) = delete;
  OptionsEnvironment& operator=(const OptionsEnvironment&) = delete;

  std::shared_ptr<FakeHotKeyService> hotKeys = std::make_shared<FakeHotKeyService>();
  std::shared_ptr<FakeStartupEntries> entries = std::make_shared<FakeStartupEntries>();

 private:
  ViewerOptions saved_;
};

// Values go back to the settings only when stored: without a store (the
// dialog's Cancel) every setting stays as it was.
TEST(ViewerOptions, StoredOnlyOnConfirm) {
  OptionsEnvironment environment;
  TTransUstawienia& s = Settings();
  s.SlHistoriaMax = 20;
  s.KolorTlo = 0xFFFFFF;
  s.MinimalizujDoTraya = false;
  s.JezykInterfejsu = 0;
  ViewerOptions o = LoadViewerOptions(s);
  EXPECT_EQ(o.SlHistoriaMax, 20);
  EXPECT_EQ(o.Colours[kColourBackground], 0xFFFFFFu);
  o.SlHistoriaMax = 5;
  o.Colours[kColourBackground] = 0x00FF00;
  o.MinimalizujDoTraya = true;
  o.UruchomPrzyStarcie = true;
  o.InterfaceLanguage = 1;
  // Cancel: nothing stored.
  EXPECT_EQ(s.SlHistoriaMax, 20);
  EXPECT_EQ(s.KolorTlo, 0xFFFFFFu);
  EXPECT_FALSE(s.MinimalizujDoTraya);
  EXPECT_FALSE(environment.entries->Exists(StartWithSystemEntryName()));

  StoreViewerOptions(o, s);
  EXPECT_EQ(s.SlHistoriaMax, 5);
  EXPECT_EQ(s.KolorTlo, 0x00FF00u);
  EXPECT_TRUE(s.MinimalizujDoTraya);
  EXPECT_TRUE(s.UruchomPrzyStarcie);
  EXPECT_TRUE(environment.entries->Exists(StartWithSystemEntryName()));
  EXPECT_EQ(s.JezykInterfejsu, 0);  // the interface language is applied by the viewer

  o.UruchomPrzyStarcie = false;
  o.SlHistoriaMax = 5000;
  StoreViewerOptions(o, s);
  EXPECT_FALSE(environment.entries->Exists(StartWithSystemEntryName()));
  EXPECT_EQ(s.SlHistoriaMax, 1000);
}

// The hot-key edit: the arrow and page keys never become the hot key; a key
// another program holds is refused and the edit keeps its text.
TEST(ViewerOptions, HotKeyEdit) {
  OptionsEnvironment environment;
  environment.hotKeys->heldByOthers.insert({'K', ShiftStateToHotKeyModifiers(kControl | kAlt)});
  ViewerOptions o = LoadViewerOptions(Settings());
  o.HotKey = 'T';
  o.HotKeyShift = kControl;
  struct Case {
    int key, shift;
    HotKeyOffer offer;
    int hotKey;
  } cases[] = {
      {33, kControl, HotKeyOffer::Ignored, 'T'},   {40, kControl, HotKeyOffer::Ignored, 'T'},
      {30, kControl, HotKeyOffer::Ignored, 'T'},   {'T', kControl, HotKeyOffer::Unchanged, 'T'},
      {'K', kControl | kAlt, HotKeyOffer::Taken, 'T'}, {'K', kControl | kShift, HotKeyOffer::Accepted, 'K'},
      {41, kAlt, HotKeyOffer::Accepted, 41},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(o.OfferHotKey(c.key, c.shift, Settings()), c.offer) << c.key << "/" << c.shift;
    EXPECT_EQ(o.HotKey, c.hotKey) << c.key << "/" << c.shift;
  }
  o.HotKey = 'L';
  o.HotKeyShift = kControl | kShift;
  o.HotKeyWlaczony = true;
  StoreViewerOptions(o, Settings());
  EXPECT_EQ(Settings().HotKey, 'L');
  EXPECT_EQ(Settings().HotKeyModifier, ShiftStateToHotKeyModifiers(kControl | kShift));
  EXPECT_TRUE(Settings().HotKeyWlaczony);
  EXPECT_EQ(environment.hotKeys->registered.at(TTransUstawienia::kHotKeyId),
            std::make_pair(int{'L'}, ShiftStateToHotKeyModifiers(kControl | kShift)));
}

}  // namespace
}  // namespace vrk
