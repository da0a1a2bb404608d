// The operations of an utterance over its whole word list: the look-up of
// the whole utterance in the sentence memory with placeholders for numbers
// and proper names, the grammatical annotation, and the trace of words with
// several candidate codes.
#include <cstdio>
#include <string>
#include <vector>

#include "engine/dictionaries/dictionary_sets.h"
#include "engine/dictionaries/sentence_memory.h"
#include "engine/foundations/case_styles.h"
#include "engine/foundations/grammatical_categories.h"
#include "engine/foundations/settings_object.h"
#include "engine/sentence/utterance_base.h"
#include "engine/sentence/utterance_list.h"
#include "engine/sentence/word_base.h"
#include "engine/sentence/word_group.h"
#include "engine/sentence/word_list.h"

namespace vrk {

namespace {

// Every "%n%" (n from 1) replaced by the n-th text, in one pass over the
// translation, so a text that itself holds "%k%" stays as it is; a number
// without a text stays too.
std::string FillPlaceholders(std::string_view translation, const std::vector<std::string>& texts) {
  std::string result;
  std::size_t p = 0;
  while (p < translation.size()) {
    if (translation[p] == '%') {
      // At most nine digits are taken, so the number cannot exceed 999999999 and std::stoul cannot
      // overflow.
      std::size_t q = p + 1;
      while (q < translation.size() && translation[q] >= '0' && translation[q] <= '9' && q - p <= 9) ++q;
      // At least one digit and a closing percent sign are required, so "%%" is copied as it
      // stands. A rejected percent sign is copied alone and the scan resumes at the next
      // character, so the closing sign of one candidate can open the next: with one text, "%5%1%"
      // gives "%5" followed by that text.
      if (q > p + 1 && q < translation.size() && translation[q] == '%') {
        const std::size_t n = std::stoul(std::string(translation.substr(p + 1, q - p - 1)));
        if (n >= 1 && n <= texts.size()) {
          result += texts[n - 1];
          p = q + 1;
          continue;
        }
      }
    }
    result += translation[p++];
  }
  return result;
}

// The buffer cuts a result at 31 characters. The patterns used below stay under that: " rdzdoc:"
// with an eleven-character negative int makes 19.
std::string Format(const char* pattern, int value) {
  char buffer[32];
  std::snprintf(buffer, sizeof buffer, pattern, value);
  return buffer;
}

}  // namespace

// Rebuilds the utterance as a key from its words, their spacing and the list's leading and
// trailing text, then asks the memory for it at the set level. A miss returns before any field or
// word has changed.
void TCustomWypowiedzenie::LookUpSentenceMemory() {
  const int level = Settings().ArchiwumProcent;
  if (level >= 100 || Dictionaries == nullptr || Dictionaries->Sentences == nullptr) return;
  TCustomWypSlowa& words = *GetWords();
  // For levels 91 to 99 numbers and names stay in the key as written and nothing is collected, so
  // a "%1%" in the stored translation is then copied unchanged.
  const bool placeholders = level <= 90;
  std::string key = words.LeadingText;
  // Numbers and names share this one list in word order. If "Anna" is taken as a name and a later
  // "5" as a number, "%1%" stands for Anna and "%2%" for 5.
  std::vector<std::string> collected;
  for (int i = 0; i < words.WordCount(); ++i) {
    const TCustomWypSlowo& word = *words.GetWord(i);
    const TPrzedPo spacing = words.BeforeAfter(i);
    key += spacing.Before;
    if (placeholders && word.HasFeature(feature::Number)) {
      key += "%number%";
      collected.push_back(word.Text);
    } else if (placeholders && word.HasFeature(feature::TextSet) && StartsUpperCase(word.Text)) {
      key += "%propname%";
      collected.push_back(word.Text);
    } else {
      key += ApplyCaseStyle(word.Text, CaseStyleOf(word.InitialCapital, word.AllCapitals, word.EveryWordCapitalised),
                            false);
    }
    key += spacing.After;
  }
  key += words.TrailingText;

  TTransSlownikZdan& memory = *Dictionaries->Sentences;
  int index = -1;
  if (!memory.FindSentenceAtLevel(key, level, index)) return;
  const TTransSlownikZdanTlumaczenie* translation = memory.GetSentence(index).Translations.GetItem(0);
  // A stored sentence without a translation is no hit: the words stay.
  if (translation == nullptr) return;
  FromSentenceMemory = 1;
  MemorySource = key;
  MemoryTranslation = FillPlaceholders(translation->GetTextForLevel(level), collected);
  words.Clear();
}

// Only appends to Annotation, so a second call would add the whole text again. A one-word noun
// group with case code 1 at the start gives the double bar, "{ ", the group's code name, "(cas:1)
// ", the word and "} ".
void TCustomWypowiedzenie::BuildAnnotation() {
  const TTransUstawienia& settings = Settings();
  for (int i = 0; i < WordCount(); ++i) {
    TCustomWypSlowo& word = *Word(i);
    if (i == 0)
      Annotation += "  ||  ";
    else if (word.HasFeature(feature::ClauseStart))
      Annotation += "  |  ";

    const TCustomWypGrupa& group = *GroupOf(i);
    if (IsNounGroupStart(i)) {
      Annotation += "{ " + GroupCodeName(group.Kind, group.SubKind);
      std::string details = "(cas:" + group.CaseNumberCodes;
      // The second case codes are written only when they add something: "1" with "4" gives
      // "(cas:1[4]", while "1" with "1" gives "(cas:1".
      if (!group.SecondCaseNumberCodes.empty() && group.SecondCaseNumberCodes != group.CaseNumberCodes)
        details += "[" + group.SecondCaseNumberCodes + "]";
      if (settings.TestoweOpcjeKoduPokazRdz) details += Format(" rdz:%d", group.Gender);
      if (settings.TestoweOpcjeKoduPokazLba) details += Format(" lba:%d", group.Number);
      if (settings.TestoweOpcjeKoduPokazRdzDoc) details += Format(" rdzdoc:%d", group.TargetGender);
      if (settings.TestoweOpcjeKoduPokazLbaDoc) details += Format(" lbadoc:%d", group.TargetNumber);
      Annotation += details + ") ";
    } else if (IsVerbGroupStart(i)) {
      Annotation += "< " + GroupCodeName(group.Kind, group.SubKind);
      std::string details;
      if (settings.TestoweOpcjeKoduPokazPn) details += Format(" pn:%d", group.PersonNumberCode);
      if (settings.TestoweOpcjeKoduPokazVt) details += Format(" vc:%d", group.VerbCode);
      if (settings.TestoweOpcjeKoduPokazPnDoc) details += Format(" pndoc:%d", group.TargetPersonNumberCode);
      if (settings.TestoweOpcjeKoduPokazVtDoc) details += Format(" vcdoc:%d", group.TargetVerbCode);
      if (!details.empty()) Annotation += "(" + details + ") ";
    }

    Annotation += word.Text + " ";
    if (settings.TestoweOpcjeKoduPokazKod) Annotation += Format("[%d] ", word.GrammarCode);
    const std::string features = FeaturesToText(word.Features, word.IngRole, word.EdRole);
    if (!features.empty()) Annotation += "(" + features + ") ";

    if (IsNounGroupEnd(i))
      Annotation += "} ";
    else if (IsVerbGroupEnd(i))
      Annotation += "> ";

    // The nested annotations are copied as they are at this moment, so nested utterances must be
    // annotated before the one that holds them.
    if (word.SubUtterances != nullptr)
      for (int k = 0; k < word.SubUtterances->Count(); ++k) Annotation += word.SubUtterances->GetItem(k)->Annotation;
  }
}

// Counts candidate meanings, not different codes: two meanings that both have code 5 give
// "[SYNK:5+5]". Nested utterances are not visited.
void TCustomWypowiedzenie::TraceAmbiguousCodes() {
  for (int i = 0; i < WordCount(); ++i) {
    TCustomWypSlowo& word = *Word(i);
    std::string codes;
    int count = 0;
    for (int m = 0; m < word.Meanings.Count(); ++m) {
      const TZnaczenie& meaning = word.Meanings.GetItem(m);
      // Skipped before counting, so one user entry beside one other meaning leaves the word
      // without a trace.
      if (meaning.IsFromUserDictionary()) continue;
      if (count++ > 0) codes += '+';
      codes += std::to_string(meaning.GrammarCode);
    }
    if (count >= 2) word.AddRuleTrace("[SYNK:" + codes + "]");
  }
}

}  // namespace vrk
