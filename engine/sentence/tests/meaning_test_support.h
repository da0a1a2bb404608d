// Words whose candidate meanings are parsed in memory from main-dictionary
// entry lines, the settings the meaning tests change (restored afterwards),
// and a compact view of a word's alternatives.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/dictionaries/tests/entry_test_support.h"
#include "engine/foundations/engine_text.h"
#include "engine/foundations/grammar_codes.h"
#include "engine/foundations/language_table.h"
#include "engine/foundations/settings_object.h"
#include "word_test_support.h"

namespace vrk::testing_support {

// Restores the working mode, the further-meanings option, the forms of
// address, the Soviet names and the selected text profiles.
class MeaningSettingsGuard {
 public:
  MeaningSettingsGuard()
      : mode_(Settings().TrybPracy),
        second_(Settings().DrugieZnaczenie),
        address_(Settings().DeuZaimekSie),
        soviet_(Settings().RuSovetskijRadziecki),
        profileCount_(Settings().Profiles.Count()) {
    for (int i = 0; i < profileCount_; ++i) selected_.push_back(Settings().Profiles.GetProfile(i)->Selected);
  }
  ~MeaningSettingsGuard() {
    TTransUstawienia& s = Settings();
    s.TrybPracy = mode_;
    s.DrugieZnaczenie = second_;
    s.DeuZaimekSie = address_;
    s.RuSovetskijRadziecki = soviet_;
    while (s.Profiles.Count() > profileCount_) s.Profiles.DeleteProfile(s.Profiles.Count() - 1);
    for (int i = 0; i < profileCount_; ++i) s.Profiles.GetProfile(i)->Selected = selected_[static_cast<std::size_t>(i)];
  }
  MeaningSettingsGuard(const MeaningSettingsGuard&) = delete;
  MeaningSettingsGuard& operator=(const MeaningSettingsGuard&) = delete;

  // Makes the profile of one domain the only selected one.
  static void SelectOnlyProfile(int number) {
    TProfileTekstu& profiles = Settings().Profiles;
    bool found = false;
    for (int i = 0; i < profiles.Count(); ++i) {
      TProfilTekstu* p = profiles.GetProfile(i);
      p->Selected = p->Number == number;
      found = found || p->Selected;
    }
    if (!found) profiles.GetProfile(profiles.AddProfile("test", number))->Selected = true;
  }
  static void SelectNoProfile() {
    for (int i = 0; i < Settings().Profiles.Count(); ++i) Settings().Profiles.GetProfile(i)->Selected = false;
  }

 private:
  std::uint8_t mode_;
  bool second_;
  std::uint8_t address_;
  bool soviet_;
  int profileCount_;
  std::vector<bool> selected_;
};

// A word list of a pair whose words get their meanings from entry lines.
class MeaningWords {
 public:
  // Entries are parsed with the syntax of a dictionary of the kind.
  explicit MeaningWords(int source = kLangEnglish, int target = kLangPolish, int dictionaryKind = kKindMain)
      : List(source, target), Dictionary(dictionaryKind, source, target) {}

  // A word (UTF-8) without meanings, with a word class and a grammar code.
  TestWord& Word(std::string_view utf8, int wordClass, int code) {
    TestWord& word = List.Add(utf8);
    word.Meanings.Clear();
    word.WordClass = static_cast<std::uint8_t>(wordClass);
    word.GrammarCode = code;
    word.NotInDictionary = 0;
    return word;
  }
  // Appends a meaning parsed from a UTF-8 entry line; its class follows the
  // code in the source language.
  TZnaczenie& Meaning(TestWord& word, std::string_view utf8Line, int code, int mark = '2', int kind = kKindMain,
                      int line = 0) {
    TZnaczenie& m = word.Meanings.GetItem(word.Meanings.Add());
    m.MutableEntry().Parse(Utf8ToEngine(utf8Line), false, Dictionary);
    m.Headword = m.Entry().Headword;
    m.GrammarCode = code;
    m.WordClass = WordClassOfCode(static_cast<std::uint8_t>(code), List.SourceLanguage);
    m.PriorityMark = mark;
    m.DictionaryKind = static_cast<std::uint8_t>(kind);
    m.Line = line;
    return m;
  }

  TestWordList List;
  EntryDictionary Dictionary;
};

// The equivalent i of sub-record s of meaning m.
inline TTransSlownikZnaczenie& Equivalent(TCustomWypSlowo& word, int m, int s, int i) {
  return *word.Meanings.GetItem(m).MutableEntry().Subrecords.GetItem(s)->Meanings.GetItem(i);
}

// Each alternative as its equivalent lines joined by " | " (UTF-8), or as
// "=" and its ready text; "+" marks a second rendering.
inline std::vector<std::string> AlternativeTexts(const TCustomWypSlowo& word) {
  std::vector<std::string> texts;
  for (int k = 0; k < word.Alternatives.Count(); ++k) {
    const TTlumaczenie& a = word.Alternatives.GetItem(k);
    std::string text;
    if (!a.ReadyText.empty()) text = "=" + a.ReadyText;
    for (const std::string& line : a.EquivalentLines) text += (text.empty() ? "" : " | ") + line;
    if (a.SecondRendering != 0) text += " +";
    texts.push_back(EngineToUtf8(text));
  }
  return texts;
}

// The words (UTF-8 texts) of the selected equivalents.
inline std::vector<std::string> SelectedTexts(const TCustomWypSlowo& word) {
  std::vector<std::string> texts;
  for (const TTransSlownikZnaczenie* e : word.SelectedEquivalents) texts.push_back(EngineToUtf8(e->GetText()));
  return texts;
}

// The headwords of the meanings (UTF-8).
inline std::vector<std::string> Headwords(const TCustomWypSlowo& word) {
  std::vector<std::string> texts;
  for (int i = 0; i < word.Meanings.Count(); ++i) texts.push_back(EngineToUtf8(word.Meanings.GetItem(i).Headword));
  return texts;
}

}  // namespace vrk::testing_support
