// Movable person endings: the ending of the past tense or the conditional
// ("-m", "-ś", "-śmy", "-ście") may leave its verb and stand on an earlier
// word of the clause ("Gdzieście byli?", "Żem przyszła"). Such a word is in no
// dictionary: it takes its stem, and the ending goes back to the next verb,
// whose third-person past form is recoded to the ending's person. When no
// verb can take it, the present of "być" stands in ("Tyś mój" → "ty jesteś").
#include <string>

#include "engine/foundations/case_styles.h"
#include "engine/foundations/language_table.h"
#include "engine/polish/polish_group_tables.h"
#include "engine/polish/polish_utterance.h"

namespace vrk {
namespace {

using namespace polish_groups;

// The recoding row of the ending for a verb text; null when it takes none.
const EndingRecoding* RecodingFor(std::string_view ending, std::string_view verbHead) {
  for (const EndingRecoding& row : kEndingRecodings) {
    if (row.Ending != ending) continue;
    for (std::string_view stem : row.Stems)
      if (!stem.empty() && verbHead.ends_with(stem)) return &row;
  }
  return nullptr;
}

}  // namespace

void TWypowiedzeniePl::SplitMovableEndings() {
  if (SourceLanguage != kLangPolish) return;
  // The next verb that a walk found, so that words with an ending before the
  // same verb do not walk to it again (the words in between are no verbs).
  int knownVerb = -1;
  const auto scan = [this](int from) {
    while (from < WordCount() && !WordClassIs(from, word_class::Verb)) ++from;
    return from;
  };
  for (int i = 0; i < WordCount(); ++i) {
    TWypSlowoPl& w = *Word(i);
    if (w.Meanings.Count() > 0 || w.HasFeature(feature::KeptVerbatim)) continue;
    if (StartsUpperCase(w.Text) && w.SourceCapital == 0 && !WordIsOneOf(i, kEndingCarriers, false, false)) continue;
    int e = 0;
    while (e < static_cast<int>(kMovableEndings.size()) &&
           !(kMovableEndings[e].Ending.size() < w.Text.size() && w.Text.ends_with(kMovableEndings[e].Ending)))
      ++e;
    if (e == static_cast<int>(kMovableEndings.size())) continue;
    const MovableEnding& ending = kMovableEndings[e];

    const std::string kept = w.Text;
    std::string stem = kept.substr(0, kept.size() - ending.Ending.size());
    if (stem.size() > 1 && stem.back() == '-') stem.pop_back();
    w.ChangeText(stem);
    ResolveWordMeaning(i);
    if (w.Meanings.Count() == 0 && w.Text.size() > 1 && w.Text.back() == 'e') {
      stem = w.Text.substr(0, w.Text.size() - 1);
      w.ChangeText(stem);
      ResolveWordMeaning(i);
    }

    bool changed = false;
    if (w.Meanings.Count() > 0) {
      if (knownVerb <= i) knownVerb = scan(i + 1);
      for (int v = knownVerb; v < WordCount(); v = scan(v + 2)) {
        TWypSlowoPl& verb = *Word(v);
        const std::size_t blank = verb.Text.find(' ');
        const std::string head = verb.Text.substr(0, blank);
        const std::string tail = blank == std::string::npos ? std::string() : verb.Text.substr(blank);
        if (const EndingRecoding* row = RecodingFor(ending.Ending, head)) {
          CharSet singular;
          IncludeCode(singular, row->SingularFrom);
          verb.RecodeMeanings(singular, row->SingularTo, true);
          verb.RecodeMeanings(row->OtherFrom, row->OtherTo, true);
          verb.DeriveMeaningFeatures();
          std::string text = head;
          if (e <= 1 && head.ends_with("ł"_w))
            text += "e" + std::string(ending.Ending);
          else if ((e <= 1 && head.ends_with("ła"_w)) || (e >= 2 && (head.ends_with("li") || head.ends_with("ły"_w))))
            text += ending.Ending;
          verb.SetWorkText(text + tail);
          if (TargetLanguage == kLangRussian && FindWordInClause(v, "<ja><ty><Ty><my><wy>", false, false) < 0)
            verb.ImpliedSubject = std::string(ending.Pronoun);
          changed = true;
        }
        if (!WordIs(v + 1, "i", false, false)) break;
      }
    }
    // Only a word whose stem is known carried the ending.
    if (!changed && e > 0 && w.Meanings.Count() > 0) {
      GetWords()->InsertWord(i + 1, kEndingCopulas[static_cast<std::size_t>(e)], false, false);
      if (knownVerb > i) ++knownVerb;
      ++i;
      continue;
    }
    if (!changed && Word(i)->Text != kept && !WordIsOneOf(i, kConditionalStems, false, false)) {
      TWypSlowoPl& word = *Word(i);
      word.ChangeText(kept);
      ResolveWordMeaning(i);
      word.DeriveMeaningFeatures();
    }
  }
}

}  // namespace vrk
