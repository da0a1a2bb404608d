// Questions: a yes/no question gets the Polish "czy" before its operator,
// written as the operator was; a question word gets its group's kind and
// case, and a stranded preposition is put before it.
#include <gtest/gtest.h>

#include "english_pass_checks.h"
#include "english_test_support.h"

namespace vrk {
namespace {

using testing_support::ExpectFieldCases;
using testing_support::FieldCase;

void RunAnalyseQuestions(TWypowiedzenieEn& u) { u.AnalyseQuestions(); }

TEST(EnglishQuestions, YesNoQuestion) {
  const FieldCase cases[] = {
      {"^do/0+42 {you1/82}6 know/31+36 {him/82}0 ?", "0.op 2.vt=1", kLangPolish, "0.prefix=Czy "},
      {"do/0+42 {you1/82}6 know/31+36 {him/82}0 ?", "0.op 2.vt=1", kLangPolish, "0.prefix=czy "},
      {"DO/0+42 {YOU1/82}6 KNOW/31+36 {HIM/82}0 ?", "0.op 0.allcap 2.vt=1", kLangPolish, "0.prefix=CZY "},
      {"is/32 {he/82}6 here/99 ?", "0.op 0.vt=1", kLangPolish, "0.prefix=czy "},
      // Past a leading "and", "or", "but".
      {"^and/70 do/0+42 {you1/82}6 know/31+36 ?", "1.op 3.vt=1", kLangPolish, "0.prefix=; 1.prefix=czy "},
      // No question mark, another target, no operator first, or a second clause.
      {"do/0+42 {you1/82}6 know/31+36 {him/82}0", "0.op 2.vt=1", kLangPolish, "0.prefix="},
      {"do/0+42 {you1/82}6 know/31+36 {him/82}0 ?", "0.op 2.vt=1", kLangGerman, "0.prefix="},
      {"{you1/82}6 know/31 {him/82}0 ?", "1.vt=1", kLangPolish, "0.prefix="},
      {"do/0+42 {you1/82}6 know/31+36 {who/82+49}0 came/52 ?", "0.op 2.vt=1 4.vt=2", kLangPolish, "0.prefix="},
      // A relative clause after a noun goes with the question's clause.
      {"do/0+42 {you1/82}6 know/31+36 {the/80 man/1}11 {who/82+49}6 came/52 ?", "0.op 2.vt=1 6.vt=2", kLangPolish,
       "0.prefix=czy "},
  };
  ExpectFieldCases(cases, nullptr, RunAnalyseQuestions);
}

TEST(EnglishQuestions, QuestionWords) {
  const FieldCase cases[] = {
      // The question word is the subject.
      {"{who/82}0 came/52 ?", "", kLangPolish, "g0.kind=6; g0.flag1=0"},
      {"{who/82}0 is/0+42 coming/41+36 ?", "1.op", kLangPolish, "g0.kind=6"},
      // Not the subject: flag 1 and a kind by the operator.
      {"{what/82}0 did/0+42 {you1/82}6 see/31+36 ?", "1.op", kLangPolish, "g0.flag1=1; g0.kind=11"},
      {"{what/82}0 is/32 {it1/82}0 ?", "1.op", kLangPolish, "g0.flag1=1; g0.kind=24"},
      {"{who/82}0 is/32 {he/82}0 ?", "1.op", kLangPolish, "g0.kind=17"},
      {"{who/82}0 is/0 {he/82}0 ?", "1.op", kLangPolish, "g0.kind=11"},
      {"{who/82}0 has1/32 {the/80 key/1}0 ?", "1.op", kLangPolish, "g0.flag1=0; g0.kind=6"},
      {"{what/82}0 has1/32 {he/82}0 ?", "1.op", kLangPolish, "g0.flag1=1; g0.kind=11"},
      {"{what/82}0 is/32 {he/82}0 to/90 do/31 ?", "1.op 1.lemma=be_to", kLangPolish, "g0.kind=11"},
      // "What is he like?"
      {"{what/82}0 is/32 {he/82}0 like/90 ?", "1.op g2.gen=0 g2.num=1", kLangPolish,
       "0.text=what2; g0.kind=17; g0.gen=0; g0.num=1; 3.out=0; 3.code=87"},
      {"{what/82}0 was/32 {he/82}0 like/90 ?", "1.op g2.gen=0 g2.num=1", kLangPolish, "0.text=what2"},
      {"{who/82}0 is/32 {he/82}0 like/90 ?", "1.op", kLangPolish, "0.text=who; 3.out=1; g0.kind=17"},
      // "what" and "which" with more words.
      {"{which/82 house/1}0 did/0+42 {you1/82}6 buy/31+36 ?", "1.op", kLangPolish, "0.f63=1; g0.kind=11"},
      {"{whose/82 house/1}0 did/0+42 {you1/82}6 buy/31+36 ?", "1.op", kLangPolish, "0.f63=0"},
      // A stranded preposition goes before the question word.
      {"{what/82}0 are/0+42 {you1/82}6 looking/41+36 at/90 ?", "1.op", kLangPolish,
       "0.text=at; 1.text=what; g1.kind=4; 4.text=looking"},
      {"{what/82}0 are/0+42 {you1/82}6 talking/41+36 about/99 ?", "1.op", kLangPolish,
       "0.text=about; 0.code=90; g1.kind=4"},
      {"{what/82}0 are/0+42 {you1/82}6 looking/41+36 ?", "1.op", kLangPolish, "0.text=what; g0.kind=11"},
      // No question mark: nothing.
      {"{who/82}0 came/52", "", kLangPolish, "g0.kind=0"},
  };
  ExpectFieldCases(cases, nullptr, RunAnalyseQuestions);
}

}  // namespace
}  // namespace vrk
