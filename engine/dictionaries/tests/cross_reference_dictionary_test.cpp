/*
 * Checks the look-up that leads from an inflected or derived form to its headwords. A line is
 * built from form, code, headword and mark, stored in a list, and found again through the object,
 * which leaves its readings in FoundReferences sorted by priority. Later cases narrow those
 * readings by target dictionary or by form code, and recode them. The last group covers words
 * missing from the list, which are analysed by suffix, prefix or particle rules; the results of
 * that analysis come back through the options passed to Find.
 */
#include "engine/dictionaries/cross_reference_dictionary.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/dictionaries/dictionary_builder.h"
#include "engine/dictionaries/dictionary_kinds.h"
#include "engine/dictionaries/dictionary_layouts.h"
#include "engine/dictionaries/headword_list.h"
#include "engine/foundations/edition_record.h"
#include "engine/foundations/engine_text.h"
#include "engine/foundations/language_table.h"
#include "entry_test_support.h"

namespace vrk {
namespace {

// A cross-reference line of UTF-8 texts: form, "\", the code character(s),
// headword and the mark.
std::string Ref(std::string_view form, int code, std::string_view headword, std::string_view mark = "",
                int secondCode = 0) {
  // The code is added as a raw byte between the converted texts, because a code such as 213 is a
  // number and not UTF-8 text.
  std::string line = Utf8ToEngine(form) + "\\" + static_cast<char>(code);
  // Zero means no second code; adding it would put a character 0 in front of the headword.
  if (secondCode != 0) line += static_cast<char>(secondCode);
  return line + Utf8ToEngine(headword) + Utf8ToEngine(mark);
}

// A cross-reference object over lines sorted and coded by the dictionary
// builder as a file of kind 1 would be.
class References {
 public:
  // `asGiven`: the lines are stored in the order given (lines that the
  // collation counts as equal may stand in any order in a file).
  References(int language, int secondLanguage, const std::vector<std::string>& lines, bool asGiven = false)
      : Object(kKindReferences, FileLayoutOfKind(kKindReferences)->CodecVariant, language, secondLanguage, '\\', {},
               "", {}) {
    Object.LineCoded = true;
    std::vector<std::string> stored;
    if (asGiven) {
      // The object codes the lines itself here, so they are stored in coded form without passing
      // through the builder, which would sort them.
      for (const auto& line : lines) Object.EncodeLine(line, stored.emplace_back());
    } else {
      DictionaryBuildRequest request{kKindReferences, language, secondLanguage, EditionNumber(), true};
      std::string error;
      EXPECT_TRUE(BuildDictionaryLines(lines, request, stored, error)) << error;
    }
    for (const auto& line : stored) List.Add(line);
    Object.SetHeadwordList(&List);
  }

  // The references found, one "form code headword priority" each.
  std::vector<std::string> Found() const {
    std::vector<std::string> found;
    for (const auto& r : Object.FoundReferences.Items) {
      std::string code = std::to_string(r->FormCode);
      // A second code is shown just in Hungarian mode, for example 7/9 for form code 7 and second
      // code 9.
      if (Object.HungarianMode) code += "/" + std::to_string(r->SecondCode);
      found.push_back(EngineToUtf8(r->Form) + " " + code + " " + EngineToUtf8(r->Headword) + " " +
                      std::to_string(r->Priority));
    }
    return found;
  }

  // Members are destroyed in reverse order of declaration, so the list declared first outlives the
  // object that was given its address.
  TSlownikHaslaLocal List;
  TTransSlownikOdwolan Object;
};

using Lines = std::vector<std::string>;
using Found = std::vector<std::string>;

TEST(CrossReferenceDictionary, ReadingsInPriorityOrder) {
  const std::string shy = "hou\xC2\xAD" "se";  // with a soft hyphen, which the collation ignores
  // A reference without a mark has priority 50. In the second case the marks ±, *, † and # stand
  // for 90, 80, 30 and 0, which puts codes 5, 3, 4 and 2 in that order. Code 213 is read as 13 for
  // English but kept for German. A form that is not in the list gives false and no readings.
  struct Case {
    const char* what;
    int language;
    Lines lines;
    std::string query;
    bool found;
    Found expected;
  } cases[] = {
      {"highest first, then the form spelt as the query",
       kLangEnglish,
       {Ref(shy, 20, "house"), Ref("house", 21, "housing", "+"), Ref("house", 22, "house")},
       "house",
       true,
       {"house 21 housing 100", "house 22 house 50", shy + " 20 house 50"}},
      {"every mark",
       kLangEnglish,
       {Ref("ran", 2, "run", "#"), Ref("ran", 3, "ran", "*"), Ref("ran", 4, "rand", "\xE2\x80\xA0"),
        Ref("ran", 5, "rant", "\xC2\xB1")},
       "ran",
       true,
       {"ran 5 rant 90", "ran 3 ran 80", "ran 4 rand 30", "ran 2 run 0"}},
      {"only the lines of the form",
       kLangPolish,
       {Ref("domy", 20, "dom"), Ref("domek", 30, "domek"), Ref("dom", 1, "dom")},
       "domy",
       true,
       {"domy 20 dom 50"}},
      {"English form codes normalised", kLangEnglish, {Ref("runs", 213, "run")}, "runs", true, {"runs 13 run 50"}},
      {"German keeps the same character", kLangGerman, {Ref("Läufe", 213, "Lauf")}, "Läufe", true,
       {"Läufe 213 Lauf 50"}},
      {"Hungarian second codes", kLangHungarian, {Ref("házak", 7, "ház", "*", 9)}, "házak", true,
       {"házak 7/9 ház 80"}},
      {"a form the file lacks", kLangPolish, {Ref("domy", 20, "dom")}, "domem", false, {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    References refs(c.language, kLangPolish, c.lines);
    int index = -1;
    EXPECT_EQ(refs.Object.FindReferences(Utf8ToEngine(c.query), index), c.found);
    EXPECT_EQ(refs.Found(), c.expected);
  }
}

TEST(CrossReferenceDictionary, OfEqualPrioritiesTheFormSpeltAsTheQueryFirst) {
  // The collation counts the ligature as "oe"; the look-up lands on the first
  // of the equal lines.
  References refs(kLangFrench, kLangPolish,
                  {Ref("œuvre", 20, "œuvre"), Ref("oeuvre", 21, "œuvre"), Ref("œuvre", 22, "œuvre", "+")}, true);
  int index = -1;
  ASSERT_TRUE(refs.Object.FindReferences("oeuvre", index));
  EXPECT_EQ(index, 0);
  // œ is held at its Windows-1252 byte, which reads back as the Polish letter of that byte.
  auto shown = [](Found found) {
    // Sends the expected texts through the same conversion there and back as the found ones, so
    // both sides show the same letter.
    for (auto& f : found) f = EngineToUtf8(Utf8ToEngine(f));
    return found;
  };
  // Priority decides before spelling: code 22 has the + mark and stays first for both queries. The
  // two readings at 50 then change places with the query, 21 leading for oeuvre and 20 for œuvre.
  EXPECT_EQ(refs.Found(), shown({"œuvre 22 œuvre 100", "oeuvre 21 œuvre 50", "œuvre 20 œuvre 50"}));
  ASSERT_TRUE(refs.Object.FindReferences("œuvre"_w, index));
  EXPECT_EQ(refs.Found(), shown({"œuvre 22 œuvre 100", "œuvre 20 œuvre 50", "oeuvre 21 œuvre 50"}));
}

TEST(CrossReferenceDictionary, ReferenceAtCachesAndRenumbers) {
  // The edition is set without reference to an object of this test, so it is put back at the end
  // for the tests that follow.
  testing_support::UseEdition(20);
  References refs(kLangPolish, kLangEnglish, {Ref("domy", 20, "dom"), Ref("kota", 30, "kot", "+")});
  EXPECT_EQ(refs.Object.ReferenceAt(0).FormCode, 20);
  EXPECT_EQ(refs.Object.ReferenceAt(1).Headword, "kot");
  EXPECT_EQ(refs.Object.ReferenceAt(1).SecondCode, 255);
  EXPECT_EQ(refs.Object.ReferenceAt(7).Headword, "kot");  // outside: the reference parsed last
  refs.Object.OldReferenceCodes = true;
  EXPECT_EQ(refs.Object.ReferenceAt(1).FormCode, 30);     // the cached line is not read again
  EXPECT_EQ(refs.Object.ReferenceAt(0).FormCode, 100);    // edition 20: 20..109 add 80
  testing_support::UseEdition(ThisEditionConst().Edition);
}

TEST(CrossReferenceDictionary, TargetDictionariesFilterTheReadings) {
  // The main dictionary has house but not housing, so of the two readings of the form just the one
  // leading to house passes the filter.
  testing_support::LookupDictionary main(kKindMain, kLangEnglish, kLangPolish, {"house_#1 dom"});
  References refs(kLangEnglish, kLangPolish, {Ref("housing", 20, "house"), Ref("housing", 1, "housing")});
  int index = 0;
  ASSERT_TRUE(refs.Object.FindReferences("housing", index));
  EXPECT_EQ(refs.Found(), (Found{"housing 20 house 50", "housing 1 housing 50"}));
  refs.Object.TargetDictionaries.push_back(&main.Object);
  ASSERT_TRUE(refs.Object.FindReferences("housing", index));
  EXPECT_EQ(refs.Found(), (Found{"housing 20 house 50"}));
  References other(kLangEnglish, kLangPolish, {Ref("housing", 1, "housing")});
  other.Object.TargetDictionaries = {&main.Object};
  // The form is in the list, but its one headword is missing from the target dictionary, and a
  // look-up whose readings are all filtered out counts as failed.
  EXPECT_FALSE(other.Object.FindReferences("housing", index));
}

TEST(CrossReferenceDictionary, FilterReferencesKeepsAndRecodes) {
  const CharSet all = CharSet::Range(0, 255);
  // The sets are tested against the codes as stored, before any change: with the set {1} nothing
  // is left although the new code would be 17. The step comes before the map, so 5 becomes 15 and
  // 5=7 no longer applies, while without a step 5 becomes 7. For second codes 3, 4 and 8 the set
  // {3, 4} drops the last and a step of 2 gives 5 and 6. A fixed second code wins over the step:
  // 30 stays 30.
  struct Case {
    const char* what;
    int language;
    CharSet formSet;
    int formCode, formStep;
    std::string formMap;
    int secondCode, secondStep;
    CharSet secondSet;
    bool left;
    Found expected;
  } cases[] = {
      {"a new form code", kLangPolish, all, 17, 0, "", 0, 0, all, true,
       {"x 17 a 50", "x 17 b 50", "x 17 c 50"}},
      {"a form map", kLangPolish, all, 0, 0, "5=7,6=8", 0, 0, all, true, {"x 7 a 50", "x 8 b 50", "x 9 c 50"}},
      {"a step before the map", kLangPolish, all, 0, 10, "5=7", 0, 0, all, true,
       {"x 15 a 50", "x 16 b 50", "x 19 c 50"}},
      {"the form set", kLangPolish, CharSet{6, 9}, 0, 0, "", 0, 0, all, true, {"x 6 b 50", "x 9 c 50"}},
      {"nothing left", kLangPolish, CharSet{1}, 17, 0, "", 0, 0, all, false, {}},
      {"Hungarian second codes", kLangHungarian, all, 0, 0, "", 0, 2, CharSet{3, 4}, true,
       {"x 5/5 a 50", "x 6/6 b 50"}},
      {"Hungarian new second code", kLangHungarian, all, 0, 0, "", 30, 2, all, true,
       {"x 5/30 a 50", "x 6/30 b 50", "x 9/30 c 50"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const bool two = c.language == kLangHungarian;
    References refs(c.language, kLangEnglish,
                    {Ref("x", 5, "a", "", two ? 3 : 0), Ref("x", 6, "b", "", two ? 4 : 0), Ref("x", 9, "c", "", two ? 8 : 0)});
    TZnajdzOpcje options;
    InitFindOptions("x", 0, options);
    // The filter below is called with true and works on the readings this look-up left; the next
    // test passes false and makes no look-up of its own.
    ASSERT_TRUE(refs.Object.Find(options));
    EXPECT_EQ(refs.Object.FilterReferences(options, c.formSet, true, c.secondStep, c.formStep, c.formMap, c.secondCode,
                                           c.formCode, c.secondSet),
              c.left);
    EXPECT_EQ(refs.Found(), c.expected);
  }
}

TEST(CrossReferenceDictionary, FilterReferencesSearchesWithTheGermanCaseOfTheCodes) {
  References refs(kLangGerman, kLangPolish, {Ref("Essen", 5, "Essen"), Ref("essen", 100, "essen")});
  // The first letter used for the search follows the code set and not the query. Codes 1 to 49
  // lead from essen to Essen, and code 100 leads from Essen to essen; in the third case the query
  // already has the right case.
  struct Case {
    std::string query;
    CharSet formSet;
    Found expected;
  } cases[] = {
      {"essen", CharSet::Range(1, 49), {"Essen 5 Essen 50"}},
      {"Essen", CharSet{100}, {"essen 100 essen 50"}},
      {"Essen", CharSet::Range(1, 49), {"Essen 5 Essen 50"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.query);
    TZnajdzOpcje options;
    InitFindOptions(c.query, 0, options);
    EXPECT_TRUE(refs.Object.FilterReferences(options, c.formSet, false, 0, 0, "", 0, 0, CharSet::Range(0, 255)));
    EXPECT_EQ(refs.Found(), c.expected);
  }
}

// The out fields of a look-up with formation.
struct Formation {
  bool found;
  // Zero when no formation succeeded. In the cases below the prefix readings give 4, single suffix
  // steps give 1 or 2, and arbeitslose, which takes two steps, gives 3.
  int passes;
  std::string query, formedWord, baseForm, textBefore, textAfter, phraseTemplate;
  Found references;
};

// The options carry the question in and the analysis out, so they are read after Find has run. The
// defaults admit no extra rule class and do not lower the first letter; a test that needs either
// passes it.
Formation FindFormed(References& refs, std::string_view word, std::uint16_t flags = 0, std::uint8_t lowerFirst = 0) {
  TZnajdzOpcje options;
  InitFindOptionsEx(Utf8ToEngine(word), 0, lowerFirst, 0, flags, 1, 1, options);
  Formation f;
  f.found = refs.Object.Find(options);
  f.passes = options.FormationPasses;
  f.query = EngineToUtf8(options.Query);
  f.formedWord = EngineToUtf8(options.FormedWord);
  f.baseForm = EngineToUtf8(options.BaseForm);
  f.textBefore = EngineToUtf8(options.TextBefore);
  f.textAfter = EngineToUtf8(options.TextAfter);
  f.phraseTemplate = EngineToUtf8(options.PhraseTemplate);
  f.references = refs.Found();
  return f;
}

TEST(CrossReferenceDictionary, UnknownWordsFormedByRule) {
  // A suffix rule also recodes the reading: essbar leads to essen and turns 100 into 160,
  // arbeitslos leads to Arbeit and turns 5 into 50, and arbeitslose gives 51. Prefix readings keep
  // their code, as bau keeps 7, and return the prefix's translation in textBefore. Flag 0x20
  // admits the rule that arbeitslos needs.
  struct Case {
    const char* what;
    int language, second;
    Lines lines;
    std::string word;
    std::uint16_t flags;
    // The values follow the field order of Formation. When the analysis fails, the passes are 0,
    // the formation texts are empty and the query is unchanged.
    Formation expected;
  } cases[] = {
      {"found directly: no formation", kLangGerman, kLangPolish, {Ref("essen", 100, "essen")}, "essen", 0,
       {true, 0, "essen", "", "", "", "", "", {"essen 100 essen 50"}}},
      {"German -bar by suffix rules", kLangGerman, kLangPolish, {Ref("essen", 100, "essen")}, "essbar", 0,
       {true, 1, "essbar", "essbar", "essen", "", "", "", {"essen 160 essen 50"}}},
      {"a code the rule does not accept", kLangGerman, kLangPolish, {Ref("essen", 90, "essen")}, "essbar", 0,
       {false, 0, "essbar", "", "", "", "", "", {}}},
      {"a rule class the look-up does not admit", kLangGerman, kLangPolish, {Ref("Arbeit", 5, "Arbeit")},
       "arbeitslos", 0, {false, 0, "arbeitslos", "", "", "", "", "", {}}},
      {"the rule class admitted; the stem capitalised", kLangGerman, kLangPolish, {Ref("Arbeit", 5, "Arbeit")},
       "arbeitslos", 0x20, {true, 1, "arbeitslos", "arbeitslos", "Arbeit", "", "", "bez $2 ", {"Arbeit 50 Arbeit 50"}}},
      {"kind 1 on to kind 0", kLangGerman, kLangPolish, {Ref("Arbeit", 5, "Arbeit")}, "arbeitslose", 0x20,
       {true, 3, "arbeitslose", "arbeitslose", "Arbeit", "", "", "bez $2 ", {"Arbeit 51 Arbeit 50"}}},
      {"German prefixes", kLangGerman, kLangEnglish, {Ref("bau", 7, "bauen")}, "altbau", 0,
       {true, 4, "altbau", "altbau", "bau", "old ", "", "", {"bau 7 bauen 50"}}},
      {"Polish conditional read as the past form", kLangPolish, kLangEnglish, {Ref("czytał", 16, "czytać")},
       "czytałby", 0, {true, 1, "czytałby", "czytałby", "czytał", "", "", "", {"czytał 38 czytać 50"}}},
      {"Polish prefix for English translations", kLangPolish, kLangEnglish, {Ref("dobry", 100, "dobry")}, "niedobry",
       0, {true, 4, "niedobry", "niedobry", "dobry", "not ", "", "", {"dobry 100 dobry 50"}}},
      {"no prefix pass towards Hungarian", kLangPolish, kLangHungarian, {Ref("dobry", 100, "dobry")}, "niedobry", 0,
       {false, 0, "niedobry", "", "", "", "", "", {}}},
      {"Russian particle", kLangRussian, kLangPolish, {Ref("kto", 161, "kto")}, "kto-nibud'", 0,
       {true, 1, "kto-nibud'", "kto-nibud'", "kto", "", " kolwiek", "", {"kto 161 kto 50"}}},
      {"a mixed-case word by the style after its prefix", kLangEnglish, kLangPolish, {Ref("War", 1, "war")},
       "post-War", 0, {true, 4, "post-War", "post-War", "War", "po-", "", "", {"War 1 war 50"}}},
      {"a capital taken off with the prefix goes to the stem", kLangEnglish, kLangPolish, {Ref("War", 1, "war")},
       "Post-war", 0, {true, 4, "Post-war", "Post-war", "War", "po-", "", "", {"War 1 war 50"}}},
      {"a mixed-case word is not analysed", kLangEnglish, kLangPolish, {Ref("cHild", 1, "child")}, "cHildlike", 0,
       {false, 0, "cHildlike", "", "", "", "", "", {}}},
      {"German -same with a capital is not analysed", kLangGerman, kLangPolish, {Ref("Gemeinsam", 50, "gemeinsam")},
       "Gemeinsame", 0, {false, 0, "Gemeinsame", "", "", "", "", "", {}}},
      {"German -samer is", kLangGerman, kLangPolish, {Ref("Gemeinsam", 50, "gemeinsam")}, "Gemeinsamer", 0,
       {true, 2, "Gemeinsamer", "Gemeinsamer", "Gemeinsam", "", "", "", {"Gemeinsam 53 gemeinsam 50"}}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    References refs(c.language, c.second, c.lines);
    const Formation f = FindFormed(refs, c.word, c.flags);
    EXPECT_EQ(f.found, c.expected.found);
    EXPECT_EQ(f.passes, c.expected.passes);
    EXPECT_EQ(f.query, c.expected.query);
    EXPECT_EQ(f.formedWord, c.expected.formedWord);
    EXPECT_EQ(f.baseForm, c.expected.baseForm);
    EXPECT_EQ(f.textBefore, c.expected.textBefore);
    EXPECT_EQ(f.textAfter, c.expected.textAfter);
    EXPECT_EQ(f.phraseTemplate, c.expected.phraseTemplate);
    EXPECT_EQ(f.references, c.expected.references);
  }
}

TEST(CrossReferenceDictionary, FormationLowersAQueryWhoseBaseIsSmall) {
  References refs(kLangEnglish, kLangPolish, {Ref("child", 1, "child")});
  // The last argument asks for a try with a small first letter. When that try succeeds, the
  // lowered word is written back as the query, and the reading found for child changes its code
  // from 1 to 21.
  const Formation f = FindFormed(refs, "Childlike", 0, 1);
  EXPECT_TRUE(f.found);
  EXPECT_EQ(f.query, "childlike");
  EXPECT_EQ(f.baseForm, "child");
  EXPECT_EQ(f.phraseTemplate, "jak $1 ");
  EXPECT_EQ(f.references, (Found{"child 21 child 50"}));

  // Without the lowering pass the capitalised base is not found.
  References capital(kLangEnglish, kLangPolish, {Ref("child", 1, "child")});
  EXPECT_FALSE(FindFormed(capital, "Childlike").found);
}

// essc sorts between essbar and essen, so essen stands at 1 while essbar belongs at 0. An index
// left over from the search for the stem would therefore differ from the expected 0.
TEST(CrossReferenceDictionary, AFailedAnalysisLeavesTheLookUpAsItWas) {
  // "essen" is found for the stem but has a code the rule does not accept.
  References refs(kLangGerman, kLangPolish, {Ref("essc", 1, "essc"), Ref("essen", 90, "essen")});
  TZnajdzOpcje options;
  InitFindOptionsEx("essbar", 0, 0, 0, 0, 1, 1, options);
  EXPECT_FALSE(refs.Object.Find(options));
  EXPECT_EQ(options.Query, "essbar");
  EXPECT_EQ(options.Index, 0);  // the insertion point of "essbar"
  EXPECT_EQ(refs.Object.FoundIndex, 0);
  EXPECT_EQ(refs.Object.FoundReferences.Count(), 0);
  EXPECT_EQ(options.FormationPasses, 0);
}

}  // namespace
}  // namespace vrk
