// The English annotation of whole utterances.
#include <gtest/gtest.h>

#include <string>

#include "english_test_support.h"

namespace vrk {
namespace {

using testing_support::EnglishUtterance;

// Fields are set by hand and the whole annotation string is compared, so a change in spacing,
// label or field order fails here. Words count from 0 across groups: dog is 1, garden is 6.
TEST(EnglishAnnotation, WritesClausesGroupsWordsAndNestedParts) {
  EnglishUtterance u(
      "{the/80 dog/1}6 {has/32 barked/53}v1 in/90 {the/80 garden/1}4 and/91+49 {it/82}6 ran/52+52 quickly/99");
  TWypGrupaEn& subject = *u->GroupOf(0);
  subject.Gender = 4;
  subject.Number = 1;
  subject.Case = 1;
  subject.SubjectMark = 3;
  TWypGrupaEn& garden = *u->GroupOf(5);
  garden.Gender = 4;
  garden.Number = 1;
  garden.Case = 6;
  TWypSlowoEn& has = *u->Word(2);
  has.OperatorMark = true;
  has.PersonNumberCode = 3;
  has.TenseCode = 5;
  has.AspectCode = 1;
  has.VoiceCode = 0;
  has.NegationCode = 0;
  has.InfinitiveMark = 1;
  u->Word(3)->EdRole = 2;
  u->Word(3)->IncludeFeature(feature::PERF);
  // Hangs from garden, so its text must follow garden's closed group and precede the clause bar
  // before "and". Completing the outer utterance also fills the nested annotation.
  EnglishUtterance nested("{a/80 big/21 one/80}6", u->Word(6)->EnsureSubUtterances());
  u->Complete();
  // No field of this group is set, so it shows the unset values: gender -1, the rest 0.
  const std::string nestedText = "  ||  { S (rdzpod:-1,lbapod:0,casus:0,subjectum:0) a [80] big [21] one [80] } ";
  EXPECT_EQ(nested->Annotation, nestedText);
  EXPECT_EQ(u->Annotation,
            "  ||  { S (rdzpod:4,lbapod:1,casus:1,subjectum:3) the [80] dog [1] } "
            "{ PR (rdz:-1,lba:0,casus:0) has [32] (pn:3,vt:5,va:1,vox:0,N:0,inf:1) (oper) "
            "barked [53] (pn:0,vt:0,va:0,vox:0,N:0,inf:0) (#V PERF) } "
            "in [90] { P (rdz:4,lba:1,casus:6) the [80] garden [1] } " +
                nestedText +
                "  |  and [91] { S (rdzpod:-1,lbapod:0,casus:0,subjectum:0) it [82] } "
                "ran [52] (pn:0,vt:0,va:0,vox:0,N:0,inf:0) (T) quickly [99] ");
}

// The annotation grows with each call and leaves an empty utterance empty.
TEST(EnglishAnnotation, AppendsAndSkipsEmptyUtterances) {
  EnglishUtterance empty("");
  // Not even the leading double bar is written when there are no words.
  empty->BuildAnnotation();
  EXPECT_EQ(empty->Annotation, "");
  EnglishUtterance u("go/31");
  u->BuildAnnotation();
  u->BuildAnnotation();
  // A verb outside a group gets no braces but still prints its codes, zeros included.
  const std::string once = "  ||  go [31] (pn:0,vt:0,va:0,vox:0,N:0,inf:0) ";
  EXPECT_EQ(u->Annotation, once + once);
}

}  // namespace
}  // namespace vrk
