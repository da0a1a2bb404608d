// `vrk word`: one token added to a word list as the segmenter adds it, so
// that the word classifies it and looks it up: an English word for English
// source, the Polish engine's word for Polish and Russian source (through an
// utterance of its class), the base word for the others.
//
//   vrk word --pair CODE [--folder DIR] TOKEN
//
// With --folder the pair's dictionary set is loaded from DIR as the
// translator loads it (the driver runs as a test build whose dictionary
// folder and user folder are DIR) and the word looks up through a subset of
// its own; without it the token is only classified. For every word the token
// became (a split makes several), the output gives a "word N" line, then
// name=value lines: the texts, the spacing around it (then the texts right
// around its rendering and the translate and output flags, each only when
// the word has it or has it cleared), codes and class, the features
// (keywords where a bit has one, else numbers), the options, the ready
// rendering, and one "meaning N" block per candidate meaning with its
// dictionary kind, headword, line, codes, class and priority mark (a Polish
// or Russian word adds the features of the meaning's form: gender, number,
// person-number, tense code and case codes) and, per sense sub-record, its
// code text and equivalents (a variant of an equivalent in "<" ">" after it).
#include <iostream>
#include <memory>
#include <string>

#include "dict_subcommand.h"
#include "driver.h"
#include "engine/dictionaries/dictionary_sets.h"
#include "engine/english/english_words.h"
#include "engine/foundations/case_styles.h"
#include "engine/foundations/edition_record.h"
#include "engine/foundations/engine_text.h"
#include "engine/foundations/language_table.h"
#include "engine/foundations/program_environment.h"
#include "engine/sentence/utterance_base.h"
#include "engine/sentence/utterance_list.h"
#include "engine/sentence/word_base.h"
#include "engine/sentence/word_group.h"
#include "engine/sentence/word_list.h"

namespace vrk {
namespace {

using driver::UsageError;

constexpr const char* kWordUsage = "word --pair CODE [--folder DIR] TOKEN";

// The base word with empty engine slots.
class PlainWord : public TCustomWypSlowo {
 public:
  using TCustomWypSlowo::TCustomWypSlowo;
  void ResolveFormCodes() override {}
  void DeriveMeaningFeatures() override {}
  TCustomWypGrupa* GetGroup() const override { return group_; }
  void SetGroup(TCustomWypGrupa* group) override { group_ = group; }

 private:
  TCustomWypGrupa* group_ = nullptr;
};

class PlainWordList : public TCustomWypSlowa {
 public:
  using TCustomWypSlowa::TCustomWypSlowa;
  std::unique_ptr<TCustomWypSlowo> NewWord() override { return std::make_unique<PlainWord>(*this); }
  std::unique_ptr<TCustomWypGrupa> NewGroup() override { return std::make_unique<TCustomWypGrupa>(this); }
};

// The features as keywords where a bit has one, else as numbers.
std::string FeatureNames(const FeatureSet& features) {
  std::string text;
  for (int bit = 0; bit < FeatureSet::kBits; ++bit) {
    if (!features.Has(bit)) continue;
    std::string name = FeaturesToText(FeatureSet{bit}, 0, 0);
    if (name.empty()) name = std::to_string(bit);
    if (!text.empty()) text += ' ';
    text += name;
  }
  return text;
}

std::string OptionNumbers(const OptionSet& options) {
  std::string text;
  for (int bit = 0; bit < OptionSet::kBits; ++bit)
    if (options.Has(bit)) text += (text.empty() ? "" : " ") + std::to_string(bit);
  return text;
}

void Show(const char* name, std::string_view engineText) {
  std::cout << name << '=' << EngineToUtf8(engineText) << "\n";
}

void Show(const char* name, int value) { std::cout << name << '=' << value << "\n"; }

void PrintWord(TCustomWypSlowa& list, int i, bool formFeatures) {
  TCustomWypSlowo& w = *list.GetWord(i);
  std::cout << "word " << i << "\n";
  Show("text", w.Text);
  std::cout << "wide=" << Utf16ToUtf8(w.WideText) << "\n";
  Show("base", w.BaseForm);
  Show("query", w.QueryText);
  Show("before", list.BeforeAfter(i).Before);
  Show("after", list.BeforeAfter(i).After);
  // Lines that most words do not need: the texts right around the rendering
  // and the flags when cleared.
  if (!w.InnerPrefix.empty()) Show("inner-prefix", w.InnerPrefix);
  if (!w.InnerSuffix.empty()) Show("inner-suffix", w.InnerSuffix);
  if (w.TranslateFlag == 0) Show("translate", 0);
  if (w.OutputFlag == 0) Show("output", 0);
  Show("source", std::to_string(w.SourceStart) + ".." + std::to_string(w.SourceEnd));
  Show("code", w.GrammarCode);
  Show("tag", w.Tag);
  Show("class", w.WordClass);
  Show("not-in-dictionary", w.NotInDictionary);
  Show("capitals", std::to_string(w.InitialCapital) + std::to_string(w.EveryWordCapitalised) +
                       std::to_string(w.AllCapitals));
  Show("features", FeatureNames(w.Features));
  Show("options", OptionNumbers(w.Options));
  Show("ready", w.ReadyRendering);
  if (w.DerivationKind != 0) {
    Show("derivation", w.DerivationKind);
    Show("derived-from", w.DerivationTexts[1]);
  }
  for (int m = 0; m < w.Meanings.Count(); ++m) {
    const TZnaczenie& meaning = w.Meanings.GetItem(m);
    std::cout << "meaning " << m << ": kind=" << int{meaning.DictionaryKind}
              << " headword=" << EngineToUtf8(meaning.Headword) << " line=" << meaning.Line
              << " code=" << meaning.GrammarCode << " tag=" << meaning.Tag << " class=" << int{meaning.WordClass}
              << " mark=" << meaning.PriorityMark;
    if (formFeatures)
      std::cout << " gender=" << meaning.Form.Gender << " number=" << meaning.Form.Number
                << " pn=" << meaning.Form.PersonNumberCode << " vt=" << meaning.Form.TenseCode
                << " cases=" << EngineToUtf8(meaning.CaseNumberCodes);
    std::cout << "\n";
    for (const auto& sub : meaning.Entry().Subrecords.Items) {
      std::string equivalents;
      for (const auto& equivalent : sub->Meanings.Items) {
        // A variant of the equivalent before it (an aspect partner) is shown
        // in the dictionary's notation: "<...>", with "±" for the second kind.
        if (equivalent->Alternative || equivalent->AltFlag)
          equivalents += (equivalent->AltFlag ? " <\xB1" : " <") + equivalent->GetTextWithCodes() + ">";
        else
          equivalents += (equivalents.empty() ? "" : "; ") + equivalent->GetTextWithCodes();
      }
      std::cout << "  sense " << EngineToUtf8(sub->Code) << ": " << EngineToUtf8(equivalents) << "\n";
    }
  }
}

int Word(driver::Args args) {
  std::string pair, folder, token;
  bool haveToken = false;
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& a = args[i];
    if ((a == "--pair" || a == "--folder") && i + 1 < args.size()) {
      (a == "--pair" ? pair : folder) = args[++i];
    } else if (a.starts_with("--") || haveToken) {
      throw UsageError(std::string("usage: vrk ") + kWordUsage);
    } else {
      token = driver::Value<std::string>::Parse(a);
      haveToken = true;
    }
  }
  if (pair.empty() || !haveToken) throw UsageError(std::string("usage: vrk ") + kWordUsage);
  int first = 0, second = 0;
  dict_subcommand::ParsePair(pair, first, second);

  std::unique_ptr<TZestawSlownikow> set;
  TPodZestawSlownikow* subset = nullptr;
  if (!folder.empty()) {
    folder = dict_subcommand::UseDictionaryFolder(folder);
    set = std::make_unique<TZestawSlownikow>(first, second);
    set->LoadFiles(true, false, AppFunctions().GetLanguagesRegistryKey(first, second), folder, false);
    subset = set->GetSubset(set->NewSubsetKey());
  }
  const auto source = static_cast<std::uint8_t>(first);
  const auto target = static_cast<std::uint8_t>(second);
  const bool polish = first == kLangPolish || first == kLangRussian;
  // The Polish engine's word list belongs to an utterance of its class.
  TWypowiedzenia utterances(nullptr, source, target, subset);
  TCustomWypSlowa* engineList = nullptr;
  if (polish) {
    const int u = utterances.AddUtterance();
    if (u >= 0) engineList = utterances.GetItem(u)->GetWords();
  }
  std::unique_ptr<TCustomWypSlowa> made;
  if (engineList == nullptr) {
    if (first == kLangEnglish)
      made = std::make_unique<TWypSlowaEn>(source, target, subset);
    else
      made = std::make_unique<PlainWordList>(source, target, subset);
  }
  TCustomWypSlowa& list = engineList != nullptr ? *engineList : *made;
  list.AddWord(token, "", "", Utf8ToUtf16(EngineToUtf8(token)), StartsWithUpperLetter(token, first), 0,
               static_cast<int>(token.size()), {});
  Show("leading", list.LeadingText);
  // The Polish engine derives the features of its meanings' forms.
  const bool formFeatures = engineList != nullptr;
  for (int i = 0; i < list.WordCount(); ++i) PrintWord(list, i, formFeatures);
  return 0;
}

VRK_COMMANDS(word) { driver::RegisterSubcommand("word", kWordUsage, &Word); }

}  // namespace
}  // namespace vrk
