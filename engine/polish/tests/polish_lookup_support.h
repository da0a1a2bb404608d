// Words added to a Polish (or Russian) word list as the segmenter adds them,
// so that each prepares its token and looks itself up in small fixture
// dictionaries, for the tests of token preparation and look-up; and the
// settings the tests set for their life (profiles, working mode).
//
//   PolishTestDictionaries d;
//   d.Main({"kot_#10 cat *1"});
//   d.References({Ref("kota", 209, "kot")});
//   LookUpList list(d);
//   TWypSlowoPl& kota = list.Add("kota");
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/foundations/code_pages.h"
#include "engine/foundations/engine_text.h"
#include "engine/foundations/language_table.h"
#include "engine/foundations/settings_object.h"
#include "engine/polish/polish_utterance.h"
#include "engine/polish/testing/polish_test_dictionaries.h"
#include "engine/sentence/utterance_list.h"

namespace vrk::testing_support {

// A line of the references dictionary (UTF-8, as the fixtures take it): the
// form, the separator, the form code as its character, the headword and a
// priority mark ('+' 100, '*' 80, '@' 20, '#' 0; none: 50).
inline std::string Ref(std::string_view form, int code, std::string_view headword, char mark = '\0') {
  std::string line(form);
  line += '\\';
  line += EngineCharToUtf8(static_cast<char>(code));
  line += headword;
  if (mark != '\0') line += EngineCharToUtf8(mark);
  return line;
}

// The text-kind profiles of a program for the test's life: a settings
// object without profiles counts no equivalent as fitting them, a program's
// (none selected) counts the general domain 0 as active.
class ProfilesGuard {
 public:
  ProfilesGuard() {
    if (Settings().Profiles.Count() > 0) return;
    Settings().Profiles.AddProfile("general", 0);
    added_ = true;
  }
  ~ProfilesGuard() {
    if (added_) Settings().Profiles.Clear();
  }
  ProfilesGuard(const ProfilesGuard&) = delete;
  ProfilesGuard& operator=(const ProfilesGuard&) = delete;

 private:
  bool added_ = false;
};

// Sets the working mode for a test and restores it.
class ModeGuard {
 public:
  explicit ModeGuard(int mode) : saved_(Settings().TrybPracy) { Settings().TrybPracy = static_cast<std::uint8_t>(mode); }
  ~ModeGuard() { Settings().TrybPracy = saved_; }
  ModeGuard(const ModeGuard&) = delete;
  ModeGuard& operator=(const ModeGuard&) = delete;

 private:
  std::uint8_t saved_;
};

// Sets one field of the settings for a test and restores it:
//   SettingGuard polite(Settings().PlPanPaniGrzecznosciowe, true);
template <class T>
class SettingGuard {
 public:
  SettingGuard(T& field, T value) : field_(field), saved_(field) { field_ = value; }
  ~SettingGuard() { field_ = saved_; }
  SettingGuard(const SettingGuard&) = delete;
  SettingGuard& operator=(const SettingGuard&) = delete;

 private:
  T& field_;
  T saved_;
};

// The word list of one utterance over a dictionary subset.
class LookUpList {
 public:
  explicit LookUpList(TPodZestawSlownikow* dictionaries, int source = kLangPolish, int target = kLangEnglish)
      : list_(nullptr, static_cast<std::uint8_t>(source), static_cast<std::uint8_t>(target), dictionaries) {
    auto utterance = std::make_unique<TWypowiedzeniePl>(&list_);
    utterance_ = utterance.get();
    list_.Append(std::move(utterance));
  }
  explicit LookUpList(PolishTestDictionaries& d, int source = kLangPolish, int target = kLangEnglish)
      : LookUpList(&d.Subset, source, target) {}

  // Adds a token (UTF-8; Russian in the engine's transcription, its wide
  // text Cyrillic) after the words so far, one blank between them, as the
  // segmenter does; the first word the token became.
  TWypSlowoPl& Add(std::string_view utf8, bool sentenceCapital = false) {
    const std::string text = Utf8ToEngine(utf8);
    TWypSlowaPl& words = Words();
    const int first = words.WordCount();
    const std::u16string wide =
        words.SourceLanguage == kLangRussian ? TextToWideForLanguage(text, kLangRussian, false) : Utf8ToUtf16(utf8);
    words.AddWord(text, first == 0 ? "" : " ", "", wide, sentenceCapital, offset_,
                  offset_ + static_cast<int>(text.size()), {});
    offset_ += static_cast<int>(text.size()) + 1;
    return *words.Word(first);
  }

  TWypowiedzeniePl& Utterance() { return *utterance_; }
  TWypSlowaPl& Words() { return *utterance_->GetWords(); }
  TWypSlowoPl& Word(int i) { return *Words().Word(i); }
  int Count() { return Words().WordCount(); }
  TPrzedPo& Spacing(int i) { return Words().BeforeAfter(i); }

 private:
  ProfilesGuard profiles_;
  TWypowiedzenia list_;
  TWypowiedzeniePl* utterance_ = nullptr;
  int offset_ = 0;
};

// Every word of the utterance whose base form the dictionaries hold takes
// its meanings from them, keeping its text and grammar code (words built
// by hand, polish_utterance_builder.h, have no equivalents of their own).
inline void LookUpBaseForms(TWypowiedzeniePl& u) {
  for (int i = 0; i < u.WordCount(); ++i) {
    TWypSlowoPl& w = *u.Word(i);
    const std::string text = w.Text, base = w.BaseForm;
    const int code = w.GrammarCode;
    if (!u.IsInDictionaries(base, u.SourceLanguage)) continue;
    u.RelookUpWord(i, base, code, text);
    w.GrammarCode = code;
  }
}

}  // namespace vrk::testing_support
