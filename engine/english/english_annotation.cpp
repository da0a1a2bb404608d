// The grammatical annotation of an English utterance: the clause marks, each
// group with its kind and agreement values, every word with its code, verb
// attributes, features and operator mark, and the nested utterances'
// annotations after their word.
#include <cstdio>
#include <string>
#include <string_view>

#include "engine/english/english_utterance.h"
#include "engine/foundations/grammatical_categories.h"
#include "engine/sentence/utterance_list.h"
#include "engine/sentence/word_vocabulary.h"

namespace vrk {

namespace {

// printf-style formatting of a few integers.
template <class... Values>
std::string Format(const char* pattern, Values... values) {
  char buffer[128];
  std::snprintf(buffer, sizeof buffer, pattern, values...);
  return buffer;
}

// The short name of a group kind ("P", "Dinf"), without the brackets the
// common name has.
std::string ShortGroupName(std::uint8_t kind, std::uint8_t subKind) {
  std::string name = GroupCodeName(kind, subKind);
  if (name.starts_with('(')) name.erase(0, 1);
  if (name.ends_with(") ")) name.erase(name.size() - 2);
  return name;
}

}  // namespace

void TWypowiedzenieEn::BuildAnnotation() {
  for (int i = 0; i < WordCount(); ++i) {
    const TWypSlowoEn& word = *Word(i);
    if (i == 0)
      Annotation += "  ||  ";
    else if (word.HasFeature(feature::ClauseStart))
      Annotation += "  |  ";

    const TWypGrupaEn& group = *GroupOf(i);
    if (IsGroupStart(i)) {
      Annotation += "{ " + ShortGroupName(group.Kind, group.SubKind) + " ";
      if (group.IsSubjectGroup())
        Annotation += Format("(rdzpod:%d,lbapod:%d,casus:%d,subjectum:%d) ", group.Gender, group.Number,
                             group.Case, group.SubjectMark);
      else
        Annotation += Format("(rdz:%d,lba:%d,casus:%d) ", group.Gender, group.Number, group.Case);
    }

    Annotation += word.Text + Format(" [%d] ", word.GrammarCode);
    if (word.WordClass == word_class::Verb)
      Annotation += Format("(pn:%d,vt:%d,va:%d,vox:%d,N:%d,inf:%d) ", word.PersonNumberCode, word.TenseCode,
                           word.AspectCode, word.VoiceCode, word.NegationCode, word.InfinitiveMark);
    const std::string features = FeaturesToText(word.Features, word.IngRole, word.EdRole);
    if (!features.empty()) Annotation += "(" + features + ") ";
    if (word.OperatorMark) Annotation += "(oper) ";
    if (IsGroupEnd(i)) Annotation += "} ";

    if (word.SubUtterances != nullptr)
      for (int k = 0; k < word.SubUtterances->Count(); ++k) Annotation += word.SubUtterances->GetItem(k)->Annotation;
  }
}

}  // namespace vrk
