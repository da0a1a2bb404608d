// The noun module's frame: code decoding, the special lemmas, multi-word and
// hyphenated lemmas, proper names, the form method and the forms export.
#include "engine/inflection/polish_noun_module.h"

#include <gtest/gtest.h>

#include <span>
#include <string>
#include <vector>

#include "engine/foundations/engine_text.h"
#include "engine/foundations/grammar_codes.h"
#include "engine/foundations/string_toolkit.h"
#include "paradigm_text.h"

namespace vrk {
namespace {

using testing::TestOwner;

// Splits "lemma *code" (UTF-8) into engine text.
void Entry(const char* entry, std::string& lemma, std::string& code) {
  SplitAtAsterisk(Utf8ToEngine(entry), lemma, code, true);
}

TEST(NounModule, DecodesTheDictionaryCode) {
  struct Case {
    const char* code;
    const char* working;
    int cls, subclass, alternation;
    const char* pluralRest;
    const char* digits;  // the digits present, in order
  } cases[] = {
      {"0", "0", 0, 0, 0, "", ""},
      {"03", "03", 0, 3, 0, "", "3"},
      {"1", "1", 1, 0, 0, "", ""},
      {"11", "11", 1, 1, 0, "", "1"},
      {"10", "2", 2, 0, 0, "", ""},
      {"103", "23", 2, 3, 0, "", "3"},
      {"2", "3", 3, 0, 0, "", ""},
      {"3", "4", 4, 0, 0, "", ""},
      {"32", "47", 4, 0, 7, "", "7"},
      {"33", "48", 4, 0, 8, "", "8"},
      {"300", "400", 4, 0, 0, "", "0"},
      {"4", "5", 5, 0, 0, "", ""},
      {"45", "55", 5, 0, 0, "5", "5"},
      {"40", "6", 6, 0, 0, "", ""},
      {"405", "65", 6, 0, 0, "5", "5"},
      {"017", "017", 0, 1, 7, "", "17"},
      {"09", "09", 0, 9, 0, "", "9"},
      // Trailing lower-case letters are dropped.
      {"03ab", "03", 0, 3, 0, "", "3"},
      {"7", "7", 7, 0, 7, "", ""},
  };
  TestOwner owner;
  TOdmianaPolskiRzeczownik nouns(&owner, 0, 0, true);
  for (const auto& c : cases) {
    nouns.Prepare("dom", c.code, "", "", "");
    std::string digits;
    for (int d = 0; d <= 9; ++d)
      if (nouns.Digits.test(static_cast<std::size_t>(d))) digits += static_cast<char>('0' + d);
    EXPECT_EQ(nouns.WorkingCode, c.working) << c.code;
    EXPECT_EQ(nouns.Class, c.cls) << c.code;
    EXPECT_EQ(nouns.Subclass, c.subclass) << c.code;
    EXPECT_EQ(nouns.Alternation, c.alternation) << c.code;
    EXPECT_EQ(nouns.PluralRest, c.pluralRest) << c.code;
    EXPECT_EQ(digits, c.digits) << c.code;
  }
  // A class without a declension: Generate fails and the form is the lemma.
  EXPECT_FALSE(nouns.Prepare("dom", "7", "", "", ""));
  std::string form;
  nouns.InflectNoun("dom", "7", 2, 1, false, 1, form);
  EXPECT_EQ(form, "dom");
}

// One form of one entry through InflectNoun.
struct NounFormCase {
  const char* entry;
  int caseNumber;
  int number;
  bool variant;
  const char* form;
};

void ExpectNounForms(std::span<const NounFormCase> cases) {
  TestOwner owner;
  TOdmianaPolskiRzeczownik nouns(&owner, 0, 0, true);
  for (const auto& c : cases) {
    std::string lemma, code, form;
    Entry(c.entry, lemma, code);
    nouns.InflectNoun(lemma, code, c.caseNumber, c.number, c.variant, 1, form);
    EXPECT_EQ(EngineToUtf8(form), c.form) << c.entry << " case " << c.caseNumber << " number " << c.number
                                          << (c.variant ? " variant" : "");
  }
}

TEST(NounModule, InflectNounPicksTheSlotOfCaseAndNumber) {
  const NounFormCase cases[] = {
      {"kot *10", 5, 2, false, "kotami"},
      // The variant is the noun's -owy adjective agreeing in case, number and
      // gender, or the genitive when the noun has no such adjective or its
      // genitive is its nominative.
      {"dom *1", 5, 2, true, "domowymi"},
      {"dom *1", 1, 1, true, "domowy"},
      {"kakao *300", 2, 1, true, "kakao"},
      // Out-of-range features count as the nominative singular.
      {"kot *10", 0, 3, false, "kot"},
      {"kot *10", 9, 1, false, "kot"},
      // A noun without a plural answers in the singular.
      {"Białystok *1", 5, 2, false, "Białymstokiem"},
      {"Wielkanoc *2", 2, 2, false, "Wielkiejnocy"},
      {"Rzeczpospolita *2", 10, 1, false, "Rzeczpospolita"},
      {"Rzeczpospolita *2", 3, 2, false, "Rzeczompospolitym"},
      // Dictionary code 300 is indeclinable.
      {"kakao *300", 6, 2, false, "kakao"},
      // Surnames in -enko and -uszko decline in the singular only.
      {"Kowalenko *0", 3, 2, false, "Kowalence"},
      {"Pietruszko *0", 4, 1, false, "Pietruszkę"},
      {"Kowalenko *1", 2, 1, false, "Kowalenka"},
      // A leading "nie " stays in front of every form.
      {"nie Polak *02", 1, 2, false, "nie Polacy"},
      {"nie biały dom *11", 2, 1, false, "nie biały domu"},
      // Multi-word lemmas: the marker says which word inflects and which agree.
      {"biały dom *<11", 2, 1, false, "białego domu"},
      {"biały dom *<11", 5, 2, false, "białymi domami"},
      {"kwas siarkowy *>11", 3, 1, false, "kwasowi siarkowemu"},
      {"Wielki Mur Chiński *<>11", 6, 1, false, "Wielkim Murze Chińskim"},
      {"stary kot w butach *<10", 3, 1, false, "staremu kotu w butach"},
      {"Jan Kowalski *%0", 2, 1, false, "Jana Kowalski"},
      {"kot w butach *%10", 2, 1, false, "kota w butach"},
      // A hyphenated word with a hyphenated code inflects both halves.
      {"pies-przewodnik *10-10", 2, 1, false, "psa-przewodnika"},
      {"pies-przewodnik *10-10", 5, 2, false, "psami-przewodnikami"},
      // Without a hyphen in the code it is one word.
      {"pies-przewodnik *10", 2, 1, false, "pies-przewodnika"},
      // An empty lemma gives nothing.
      {" *10", 2, 1, false, ""},
  };
  ExpectNounForms(cases);
}

TEST(NounModule, ProperNamesWithTheNameFlag) {
  struct Case {
    const char* entry;
    const char* paradigm;
  } cases[] = {
      {"Anna *2", "nom=Anna gen=Anny dat=Annie acc=Annę ins=Anną loc=Annie voc=Anna"},
      {"Kennedy *0",
       "nom=Kennedy gen=Kennedy'ego dat=Kennedy'emu acc=Kennedy'ego ins=Kennedym loc=Kennedym voc=Kennedy"},
      // Surnames in -ski, -cki, -dzki decline as adjectives.
      {"Kowalski *0",
       "nom=Kowalski gen=Kowalskiego dat=Kowalskiemu acc=Kowalskiego ins=Kowalskim loc=Kowalskim voc=Kowalski"},
      // A class other than 0 and 3 keeps the name in every case.
      {"Maria *4", "nom=Maria gen=Maria dat=Maria acc=Maria ins=Maria loc=Maria voc=Maria"},
      // A final full stop counts as a consonant.
      {"Jr. *0", "nom=Jr. gen=Jr.a dat=Jr.owi acc=Jr.a ins=Jr.em loc=Jr. voc=Jr."},
  };
  TestOwner owner;
  TOdmianaPolskiRzeczownik nouns(&owner, 0, 0, true);
  nouns.NameFlag = true;
  for (const auto& c : cases) {
    std::string lemma, code;
    Entry(c.entry, lemma, code);
    ASSERT_TRUE(nouns.Prepare(lemma, code, lemma, "", "")) << c.entry;
    EXPECT_TRUE(nouns.SingularOnly) << c.entry;
    EXPECT_EQ(testing::ParadigmText(nouns, testing::NounCaseSlots()), c.paradigm) << c.entry;
  }
}

TEST(NounModule, DeclineUnknownName) {
  struct Case {
    const char* name;
    int kind;
    int caseNumber;
    const char* form;
  } cases[] = {
      {"Kennedy", 0, 2, "Kennedy'ego"},
      {"Kennedy", 0, 6, "Kennedym"},
      {"Grey", 0, 2, "Greya"},
      {"Grey", 0, 6, "Greyu"},
      {"Mike", 0, 2, "Mike'a"},
      {"Mike", 0, 5, "Mike'em"},
      {"Mike", 0, 6, "Mike"},
      {"Clark", 0, 5, "Clarkiem"},
      {"Bush", 0, 6, "Bushu"},
      {"Brown", 0, 6, "Brownie"},
      {"Walker", 0, 6, "Walkerze"},
      {"Mort", 0, 6, "Morcie"},
      {"Hugo", 0, 2, "Hugo"},
      {"Kowalski", 0, 2, "Kowalskiego"},
      {"Kowalski", 0, 3, "Kowalskiemu"},
      {"Zieliński", 0, 4, "Zielińskiego"},
      {"Nowicki", 0, 5, "Nowickim"},
      {"Radzki", 0, 6, "Radzkim"},
      {"Kowalski", 0, 7, "Kowalski"},
      {"Jr.", 0, 2, "Jr."},
      {"Brown", 0, 9, "Brown"},
      {"Anna", 3, 2, "Anny"},
      {"Anna", 3, 3, "Annie"},
      {"Maria", 3, 2, "Marii"},
      {"Maria", 3, 6, "Marii"},
      {"Ola", 3, 2, "Oli"},
      {"Ola", 3, 4, "Olę"},
      {"Jennifer", 3, 2, "Jennifer"},
  };
  TestOwner owner;
  TOdmianaPolskiRzeczownik nouns(&owner, 0, 0, true);
  for (const auto& c : cases) {
    std::string form;
    nouns.DeclineUnknownName(Utf8ToEngine(c.name), c.kind, c.caseNumber, form);
    EXPECT_EQ(EngineToUtf8(form), c.form) << c.name << " kind " << c.kind << " case " << c.caseNumber;
  }
}

TEST(NounModule, FormCodeRecords) {
  TestOwner owner;
  TOdmianaPolskiRzeczownik nouns(&owner, 0, 0, true);
  EXPECT_EQ(nouns.DefaultCode, 183);
  EXPECT_EQ(nouns.SlotCount, 20);
  EXPECT_EQ(nouns.SlotName(18), "pgen-arch");
  int archaic = 0;
  int verbalNouns = 0;
  for (const FormCodeRecord& rec : nouns.CodeRecords) {
    if (rec.Slots[0] == SlotSet{18}) archaic = rec.Codes[0].Code;
    if (rec.Codes[1].Code != 0) {
      ++verbalNouns;
      EXPECT_EQ(rec.Codes[0].Code, 0);
    }
  }
  EXPECT_EQ(archaic, 241);
  EXPECT_EQ(verbalNouns, 9);
  // The nested modules: two agreeing adjectives and, at the top level only,
  // the noun of the second half of hyphenated words.
  EXPECT_TRUE(nouns.FirstAdjective->IsNested);
  ASSERT_NE(nouns.HyphenNoun, nullptr);
  EXPECT_TRUE(nouns.HyphenNoun->IsNested);
  EXPECT_EQ(nouns.HyphenNoun->HyphenNoun, nullptr);
}

// Runs the forms export of one entry.
std::vector<std::string> ExportLines(TestOwner& owner, const char* entry, std::vector<std::string>* messages = nullptr) {
  TOdmianaPolskiRzeczownik nouns(&owner, 0, 0, true);
  std::vector<std::string> lines, own;
  owner.FormList = &lines;
  owner.Messages = messages ? messages : &own;
  std::string lemma, code;
  Entry(entry, lemma, code);
  nouns.GenerateAll(lemma, code, lemma, "", "", false);
  owner.FormList = nullptr;
  owner.Messages = nullptr;
  for (std::string& line : lines) line = EngineToUtf8(line);
  return lines;
}

TEST(NounModule, FormsExport) {
  TestOwner owner;
  // Each distinct form once, with the code of exactly its set of slots.
  const std::vector<std::string> kot = ExportLines(owner, "kot *10");
  ASSERT_EQ(kot.size(), 10u);
  EXPECT_EQ(kot[0], EngineToUtf8(std::string("kot\\") + static_cast<char>(SlotsToPolishNounCode("1")) + "kot"));
  EXPECT_EQ(kot[1], EngineToUtf8(std::string("kota\\") + static_cast<char>(SlotsToPolishNounCode("24")) + "kot"));
  EXPECT_EQ(kot[4], EngineToUtf8(std::string("kocie\\") + static_cast<char>(SlotsToPolishNounCode("67")) + "kot"));
  EXPECT_EQ(kot[5], EngineToUtf8(std::string("koty\\") + static_cast<char>(SlotsToPolishNounCode("ADG")) + "kot"));
  // Indeclinable nouns export nothing.
  EXPECT_TRUE(ExportLines(owner, "kakao *300").empty());
  // Without the affixed forms a multi-word lemma exports only its dictionary
  // form, with the code of every slot that form fills.
  owner.ExportAffixedForms = false;
  const std::vector<std::string> dom = ExportLines(owner, "biały dom *<11");
  ASSERT_EQ(dom.size(), 1u);
  EXPECT_EQ(dom[0], EngineToUtf8(std::string("biały dom\\"_w) + static_cast<char>(SlotsToPolishNounCode("14")) +
                                 std::string("biały dom"_w)));
  // ... unless it is marked "<>".
  EXPECT_EQ(ExportLines(owner, "Wielki Mur Chiński *<>11").size(), 11u);
  owner.ExportAffixedForms = true;
}

}  // namespace
}  // namespace vrk
