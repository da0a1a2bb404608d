// Prepositions and case narrowing on builder utterances: the sense of each
// Polish and Russian preposition by the case codes of the group after it
// (row by row), the narrowing of bare groups, dates, titles and names, the
// adverb readings and the government remarks of preposition entries.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "engine/foundations/engine_text.h"
#include "engine/foundations/language_table.h"
#include "engine/polish/polish_refine_tables.h"
#include "engine/polish/testing/polish_test_dictionaries.h"
#include "engine/polish/testing/polish_utterance_builder.h"

namespace vrk {
namespace {

using testing_support::PolishTestDictionaries;
using testing_support::PolishUtterance;
using testing_support::PolishUtteranceOptions;
namespace pr = polish_refine;

int Items(std::string_view angleList) { return static_cast<int>(std::count(angleList.begin(), angleList.end(), '<')); }

// The groups: "N0-2 V3-4" (N noun, V verb, X other).
std::string Spans(PolishUtterance& u) {
  std::string out;
  for (int g = 0; g < u->GetWords()->GroupCount(); ++g) {
    const TCustomWypGrupa& group = *u->Group(g);
    out += (g ? " " : "") + std::string(group.GroupClass == group_class::Verb ? "V" : "N") +
           std::to_string(group.First) + "-" + std::to_string(group.Last);
  }
  return out;
}

TEST(PolishPrepositions, TheListsAsWritten) {
  EXPECT_EQ(Items(pr::kPartitiveQuantities), 17);
  EXPECT_TRUE(pr::kPartitiveQuantities.starts_with("<dużo>"_w));
  EXPECT_TRUE(pr::kPartitiveQuantities.ends_with("<kilkaset>"));
  EXPECT_EQ(Items(pr::kGenitiveQuantities), 13);
  EXPECT_TRUE(pr::kGenitiveQuantities.ends_with("<troszkę>"_w));
  EXPECT_EQ(Items(pr::kKtoryForms), 11);
  EXPECT_TRUE(pr::kKtoryForms.starts_with("<który>"_w));
  EXPECT_TRUE(pr::kKtoryForms.ends_with("<którymi>"_w));
  EXPECT_EQ(Items(pr::kRussianPronouns), 29);
  EXPECT_TRUE(pr::kRussianPronouns.starts_with("<â>"_w));
  EXPECT_TRUE(pr::kRussianPronouns.ends_with("<nečego>"_w));
  EXPECT_EQ(Items(pr::kRussianQuantities), 5);
}

struct SenseCase {
  const char* text;         // the preposition is word 0 unless said otherwise
  const char* sense;        // its new text
  const char* codes = "";   // its own case codes afterwards ("" none set)
  int preposition = 0;
};

void ExpectSenses(const SenseCase* begin, const SenseCase* end, PolishUtteranceOptions options) {
  for (const SenseCase* c = begin; c != end; ++c) {
    PolishUtterance u(c->text, options);
    u->ResolvePrepositionCase();
    EXPECT_EQ(u.Word(c->preposition).Text, c->sense) << c->text;
    EXPECT_EQ(u.Word(c->preposition).CaseCodes(), c->codes) << c->text;
  }
}

// Each row of the Polish sense table, in its order.
TEST(PolishPrepositions, PolishSenseTableRowByRow) {
  PolishTestDictionaries d;
  d.Categories({"currency$=złoty"});
  const SenseCase cases[] = {
      // "o": percent, locative, accusative, vocative-like, otherwise.
      {"o:161 [N@4D procent/procent:181]", "o1PR"},
      {"o:161 [N@6F piątej/piąta:181]", "o1"},
      {"o:161 [N@4 kota/kot:181]", "o2"},
      {"o:161 [N@7A kocie/kot:181]", "o3"},
      {"o:161 [N@1 kot/kot:181]", "o1", "6F4DA7"},
      // "z": from ... to ...
      {"z:161 [N@2 Krakowa/Kraków:181] do:161 [N@2 Warszawy/Warszawa:181]", "z2"},
      // instrumental
      {"z:161 [N@5 bratem/brat:181]", "z1"},
      {"ze:161 [N@5E mną/ja:160]", "z1"},
      // after a numeral or a quantity word
      {"jeden/jeden:151 z:161 [N@2B nich/on:160]", "z6", "", 1},
      {"kilka/kilka:168 z:161 [N@B nich/on:160]", "z6", "", 1},
      {"trochę/trochę:168 z:161 [N@4 nich/on:160]", "z1", "", 1},
      // not a numeral: genitive; a translated word; "do" after; endings
      {"z:161 [N@2 domu/dom:181]", "z2"},
      {"z:161 [N@1 dom/dom:181]", "z1"},
      {"z:161 [N@1 Kowal/Kowal:181#82] do:161 [N@1 Nowak/Nowak:181]", "z2"},
      {"z:161 [N@1 Adamem/Adam:181#82]", "z1"},
      {"z:161 [N@1 Ewą/Ewa:181#82]", "z1"},
      {"z:161 [N@1 Ewy/Ewa:181#82]", "z2"},
      {"z:161 [N@1 Kowalów/Kowal:181#82]", "z2"},
      {"z:161 [N@1 Ewo/Ewa:181#82]", "z5"},
      // a numeral with a month name after it reads as a word
      {"z:161 [N@2 5/5:151#22 maja/maj:181#33]", "z2"},
      // a numeral: one-word genitive, longer genitive, other cases
      {"z:161 [N@2 pięciu/pięć:151]", "z4"},
      {"z:161 [N@2 pięciu/pięć:151 osób/osoba:181]", "z2"},
      {"z:161 [N@14 pięć/pięć:151]", "z3"},
      // "za": a price, the instrumental, the accusative, otherwise
      {"za:161 [N@4 pięć/pięć:151 złotych/złoty:181]", "za3"},
      {"za:161 [N@5 domem/dom:181]", "za1"},
      {"za:161 [N@5 starym/stary:100 domem/dom:181]", "za2"},
      {"za:161 [N@5 którym/który:100 domem/dom:181]", "za1"},
      {"za:161 [N@4 dom/dom:181]", "za3"},
      {"za:161 [N@4 stary/stary:100 dom/dom:181]", "za4"},
      {"za:161 [N@1 stary/stary:100 dom/dom:181]", "za5"},
      {"za:161 [N@2 domu/dom:181]", "za6"},
      {"za:161 [N@1 dom/dom:181]", "za7"},
      // "po", "w", "na", "we"
      {"w:161 [N@6F winie/wino:181]", "w1"},
      {"na:161 [N@4D stół/stół:181]", "na2"},
      {"we:161 [N@2 dnia/dzień:181]", "we1", "46DF"},
      {"po:161 [N@6 obiedzie/obiad:181]", "po1"},
      // "pod", "nad", "przed", "między"
      {"pod:161 [N@5 stołem/stół:181]", "pod1"},
      {"nad:161 [N@4 morze/morze:181]", "nad2"},
      {"przed:161 [N@2 domu/dom:181]", "przed1", "45DE"},
  };
  ExpectSenses(std::begin(cases), std::end(cases), {.Dictionaries = &d.Subset});
  PolishUtterance between("między:161 [N@E domami/dom:181]");
  between->ResolvePrepositionCase();
  EXPECT_EQ(between.Word(0).Text, "między1"_w);
}

TEST(PolishPrepositions, PercentIsNotWrittenInEnglishOnly) {
  PolishUtterance english("o:161 [N@4D procent/procent:181]");
  english->ResolvePrepositionCase();
  EXPECT_EQ(english.Word(0).OutputFlag, 0);
  PolishUtterance german("o:161 [N@4D procent/procent:181]", {.Target = kLangGerman});
  german->ResolvePrepositionCase();
  EXPECT_EQ(german.Word(0).Text, "o1PR");
  EXPECT_EQ(german.Word(0).OutputFlag, 1);
}

// Each row of the Russian sense table.
TEST(PolishPrepositions, RussianSenseTableRowByRow) {
  const SenseCase cases[] = {
      {"o:161 [N@6 dome/dom:181]", "o1"},
      {"o:161 [N@4 dom/dom:181]", "o2"},
      {"o:161 [N@1 dom/dom:181]", "o3"},
      {"o:161 [N@2 doma/dom:181]", "o1", "146ADF"},
      {"s:161 [N@5 bratom/brat:181]", "s1"},
      {"s:161 [N@2 pâti/pât':151]", "s4"},
      {"s:161 [N@2 pâti/pât':151 let/god:181]", "s2"},
      {"s:161 [N@4 pât'/pât':151]", "s3"},
      {"s:161 [N@2 stola/stol:181]", "s2"},
      {"s:161 [N@4 nedelu/nedelâ:181]", "s3"},
      {"s:161 [N@1 drug/drug:181]", "s1"},
      {"po:161 [N@3 domu/dom:181]", "po1"},
      {"po:161 [N@6 priezde/priezd:181]", "po3"},
      {"po:161 [N@4 pleči/pleči:181]", "po2"},
      {"po:161 [N@2 doma/dom:181]", "po1", "346DF"},
      {"v:161 [N@6 dome/dom:181]", "v1"},
      {"vo:161 [N@4 dvor/dvor:181]", "vo2"},
      {"na:161 [N@2 doma/dom:181]", "na1", "46DF"},
      {"pod:161 [N@5 stolom/stol:181]", "pod1"},
      {"za:161 [N@4 dom/dom:181]", "za2"},
      {"podo:161 [N@2 doma/dom:181]", "podo1", "45DE"},
  };
  ExpectSenses(std::begin(cases), std::end(cases), {.Source = kLangRussian, .Target = kLangPolish});
}

// A preposition and a form read together one way: the collocability table.
TEST(PolishPrepositions, CollocabilityRaisesTheBaseFormAndNarrows) {
  PolishUtterance u("na:161 [N@6F4D szybie/szyba:181|szyb:181|szyba:181]");
  u->ResolvePrepositionCase();
  EXPECT_EQ(u.GroupOf(1).CaseNumberCodes, "6");
  EXPECT_EQ(u.Word(1).Meanings.GetItem(0).Headword, "szyba");
  EXPECT_EQ(u.Word(1).Meanings.GetItem(0).PriorityMark, 'd');
  EXPECT_EQ(u.Word(1).Meanings.GetItem(1).PriorityMark, '2');
  EXPECT_EQ(u.Word(0).Text, "na1");
  // The saved codes are the ones the group had when the pass reached it.
  EXPECT_EQ(u.GroupOf(1).SecondCaseNumberCodes, "6F4D");
}

// Bare groups: the genitive attribute, the genitive of quantity and of
// negation, the accusative first.
TEST(PolishPrepositions, PolishBareGroupNarrowing) {
  struct Case {
    const char* text;
    int word;
    const char* codes;
    int subKind;
  };
  const Case cases[] = {
      {"dzięki:168 [N@23C pomocy/pomoc:181]", 1, "3C", 0},
      // after another noun group: a genitive attribute
      {"[N@1 dom/dom:181] [N@236A ojca/ojciec:181]", 1, "2", 1},
      {"[N@1 dom/dom:181] [N@ABD ojców/ojciec:181]", 1, "B", 1},
      {"[N@1 dom/dom:181] [N@24 ojca/ojciec:181]", 1, "2", 1},
      {"[N@1 dom/dom:181] [N@24B kotów/kot:181|kot:181@B|kot:181@4]", 1, "2B", 1},
      {"[N@1 dom/dom:181] [N@24B kotów/kot:181|kot:181@4]", 1, "24B", 1},
      // not after a closing pronoun, "się" or a form of "który"
      {"[N@1 on/on:160] [N@24 ojca/ojciec:181]", 1, "42", 0},
      {"[N@1 która/który:100] [N@24 ojca/ojciec:181]", 1, "42", 0},
      // bare groups
      {"[N@2AD kotów/kot:181]", 0, "ADX", 0},
      {"dużo:168 [N@2367ABD kotów/kot:181]", 1, "B", 0},
      {"[N@2367ABD kotów/kot:181]", 0, "ADX", 0},
      {"[N@236A kota/kot:181]", 0, "A", 0},
      {"nie:168 ma/mieć:4 [N@BD kotów/kot:181]", 2, "B", 0},
      {"tyle:168 [N@BD kotów/kot:181]", 1, "B", 0},
      {"[N@BD kotów/kot:181]", 0, "D", 0},
      {"nie:168 było/być:18 [N@BDF kotów/kot:181]", 2, "B", 0},
      {"[N@BDF kotów/kot:181]", 0, "BDF", 0},
      {"nie:168 ma/mieć:4 [N@24 kota/kot:181]", 2, "2", 0},
      {"[N@24 kota/kot:181]", 0, "42", 0},
  };
  for (const Case& c : cases) {
    PolishUtterance u(c.text);
    u->ResolvePrepositionCase();
    EXPECT_EQ(u.GroupOf(c.word).CaseNumberCodes, c.codes) << c.text;
    EXPECT_EQ(u.GroupOf(c.word).SubKind, c.subKind) << c.text;
  }
  PolishUtterance plural("[N@BD kotów/kot:181]");
  plural->ResolvePrepositionCase();
  EXPECT_EQ(plural.GroupOf(0).Number, 2);
}

TEST(PolishPrepositions, RussianBareGroupNarrowing) {
  struct Case {
    const char* text;
    int word;
    const char* codes;
    bool flagged;
  };
  const Case cases[] = {
      {"[N@1 dom/dom:181] [N@236 sadu/sad:181]", 1, "2", true},
      {"[N@1 dom/dom:181] [N@236 sada/sad:181]", 1, "236", false},
      {"[N@1 dom/dom:181] [N@BD sadov/sad:181]", 1, "B", true},
      {"[N@1 on/on:160] [N@BD sadov/sad:181]", 1, "D", true},
      {"[N@236 sadu/sad:181]", 0, "3", true},
      {"mnogo:168 [N@236AD sadov/sad:181]", 1, "B", true},
      {"[N@24 sad/sad:181]", 0, "4", true},
      {"[N@1 sad/sad:181]", 0, "1", false},
  };
  for (const Case& c : cases) {
    PolishUtterance u(c.text, {.Source = kLangRussian, .Target = kLangPolish});
    u->ResolvePrepositionCase();
    EXPECT_EQ(u.GroupOf(c.word).CaseNumberCodes, c.codes) << c.text;
    EXPECT_EQ(u.GroupOf(c.word).HasFlag(44), c.flagged) << c.text;
  }
}

TEST(PolishPrepositions, DatesBecomeOneGroup) {
  PolishUtterance bare("[N@14 5/5:151#22] [N@2 maja/maj:181#33] [N@14 2005/2005:151#22,34] [N@2 roku/rok:181]");
  bare->ResolvePrepositionCase();
  EXPECT_EQ(Spans(bare), "N0-2 N3-3");
  EXPECT_EQ(bare.GroupOf(0).Kind, 50);
  EXPECT_EQ(bare.GroupOf(0).CaseNumberCodes, "4");

  PolishUtterance withYearWord("[N@14 5/5:151#22] [N@2 maja/maj:181#33] [N@2 2005/2005:151#22,34 roku/rok:181]");
  withYearWord->ResolvePrepositionCase();
  EXPECT_EQ(Spans(withYearWord), "N0-3");

  PolishUtterance afterPreposition("do:161 [N@14 5/5:151#22] [N@2 maja/maj:181#33]");
  afterPreposition->ResolvePrepositionCase();
  EXPECT_EQ(Spans(afterPreposition), "N1-2");
  EXPECT_EQ(afterPreposition.GroupOf(1).Kind, 4);

  // A month name that is no genitive makes no date.
  PolishUtterance notDate("[N@14 5/5:151#22] [N@1 maj/maj:181#33]");
  notDate->ResolvePrepositionCase();
  EXPECT_EQ(Spans(notDate), "N0-0 N1-1");
}

TEST(PolishPrepositions, TitlesAndNames) {
  PolishUtterance title("[N@14 pan/pan:181] [N@1 Kowalski/Kowalski:181#167]");
  title->ResolvePrepositionCase();
  EXPECT_EQ(Spans(title), "N0-1");
  EXPECT_EQ(title.GroupOf(0).CaseNumberCodes, "1");

  PolishUtterance disagree("[N@4 pana/pan:181] [N@1 Kowalski/Kowalski:181#167]");
  disagree->ResolvePrepositionCase();
  EXPECT_EQ(Spans(disagree), "N0-0 N1-1");

  // A surname read as a common word keeps its own text, capitalised.
  PolishUtterance name("[N@1 Jan/Jan:181#166] Kowalski/kowalski:100");
  name->ResolvePrepositionCase();
  EXPECT_EQ(Spans(name), "N0-1");
  EXPECT_TRUE(name.Word(1).HasFeature(169));
  EXPECT_EQ(name.Word(1).ReadyRendering, "Kowalski");
  EXPECT_EQ(name.Word(1).GrammarCode, 181);

  PolishUtterance surname("[N@1 Jan/Jan:181#166] [N@1 Nowak/Nowak:181]");
  surname->ResolvePrepositionCase();
  EXPECT_EQ(Spans(surname), "N0-1");
  EXPECT_TRUE(surname.Word(1).HasFeature(155));
  EXPECT_TRUE(surname.Word(1).HasFeature(169));
  EXPECT_EQ(surname.Word(1).ReadyRendering, "Nowak");

  // With a Russian target the name is not translated.
  PolishUtterance russian("[N@1 Jan/Jan:181#166] [N@1 Nowak/Nowak:181]", {.Target = kLangRussian});
  russian->ResolvePrepositionCase();
  EXPECT_EQ(russian.Word(1).ReadyRendering, "");
  EXPECT_EQ(russian.Word(1).TranslateFlag, 0);

  // A small-letter word after a first name is no name.
  PolishUtterance common("[N@1 Jan/Jan:181#166] [N@1 dom/dom:181]");
  common->ResolvePrepositionCase();
  EXPECT_EQ(Spans(common), "N0-0 N1-1");
}

TEST(PolishPrepositions, AdverbReadings) {
  // A town adjective or time word with only the adverb beside it.
  PolishUtterance town("[N@1 rano/rano:247|rano:247|rano:168]");
  town->ResolvePrepositionCase();
  EXPECT_EQ(Spans(town), "");
  EXPECT_EQ(town.Word(0).GrammarCode, 168);
  PolishUtterance three("[N@1 rano/rano:247|rano:247|rano:168|rana:181]");
  three->ResolvePrepositionCase();
  EXPECT_EQ(three.Word(0).GrammarCode, 247);

  // A preposition-or-adverb without a group after it.
  PolishUtterance alone("blisko/blisko:161|blisko:161|blisko:168");
  alone->ResolvePrepositionCase();
  EXPECT_EQ(alone.Word(0).GrammarCode, 168);
  PolishUtterance before("blisko/blisko:161|blisko:161|blisko:168 [N@2 domu/dom:181]");
  before->ResolvePrepositionCase();
  EXPECT_EQ(before.Word(0).GrammarCode, 161);
}

TEST(PolishPrepositions, NominalPrepositions) {
  PolishUtterance u("[N@15 kosztem/koszt:181|koszt:181|kosztem:161] [N@2 zdrowia/zdrowie:181]");
  u->ResolvePrepositionCase();
  EXPECT_EQ(Spans(u), "N1-1");
  EXPECT_EQ(u.Word(0).GrammarCode, 161);
  EXPECT_EQ(u.GroupOf(1).Kind, 4);
}

TEST(PolishPrepositions, RemarksNarrowAndChooseTheNounMeaning) {
  PolishUtterance u("w/w:161|w:161 [N@46DF domu/dom:181|dom:181@4|dom:181@6F]");
  u.Word(0).Meanings.GetItem(0).MutableEntry().BodyMarkerValue = "6";
  u->ApplyPrepositionRemarks();
  EXPECT_EQ(u.GroupOf(1).CaseNumberCodes, "6F");
  EXPECT_EQ(u.Word(1).Meanings.GetItem(0).CaseNumberCodes, "6F");

  // A later meaning of a lower mark is not taken.
  PolishUtterance lowered("w/w:161|w:161 [N@46DF domu/dom:181|dom:181*d@4|dom:181*1@6F]");
  lowered.Word(0).Meanings.GetItem(0).MutableEntry().BodyMarkerValue = "6";
  lowered->ApplyPrepositionRemarks();
  EXPECT_EQ(lowered.Word(1).Meanings.GetItem(0).CaseNumberCodes, "4");

  // "za" before a word that is no noun or pronoun is left alone.
  PolishUtterance za("za/za:161|za:161 [N@46DF stary/stary:100 dom/dom:181]");
  za.Word(0).Meanings.GetItem(0).MutableEntry().BodyMarkerValue = "4";
  za->ApplyPrepositionRemarks();
  EXPECT_EQ(za.GroupOf(1).CaseNumberCodes, "46DF");
}

TEST(PolishPrepositions, TemporalPreposition) {
  PolishUtterance u("przed:161 [N@5 obiadem/obiad:181#218] po:161 [N@6 domu/dom:181]");
  for (int i = 0; i < u->WordCount(); ++i) u->MarkTemporalPreposition(i);
  EXPECT_TRUE(u.Word(0).HasFeature(219));
  EXPECT_FALSE(u.Word(2).HasFeature(219));
}


// An untranslated Russian name is written in Polish spelling for the target
// (the default conversion); a Polish one keeps its letters.
TEST(PolishPrepositions, NameRenderingByLanguage) {
  PolishUtterance russian("ivanov", {.Source = kLangRussian, .Target = kLangPolish});
  russian->SetNameRendering(0, "ivanov", true);
  EXPECT_FALSE(russian.Word(0).ReadyRendering.empty());
  EXPECT_NE(russian.Word(0).ReadyRendering, "ivanov");
  EXPECT_EQ(russian.Word(0).OutputLanguage, kLangPolish);
  PolishUtterance polish("łódź");
  polish->SetNameRendering(0, "łódź"_w, true);
  EXPECT_EQ(EngineToUtf8(polish.Word(0).ReadyRendering), "Łódź");
}

}  // namespace
}  // namespace vrk
