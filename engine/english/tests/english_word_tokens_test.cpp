// The English word's token preparation, look-up and form codes, through the
// word list as the segmenter fills it, over a small fixture set of the five
// dictionaries of the pair (user, main, second main-format, proper names,
// cross-references) written in this file.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "engine/dictionaries/cross_references.h"
#include "engine/dictionaries/dictionary_kinds.h"
#include "engine/english/english_word_token_lists.h"
#include "engine/english/english_words.h"
#include "engine/foundations/engine_text.h"
#include "engine/foundations/language_table.h"
#include "engine/foundations/settings_object.h"
#include "engine/sentence/tests/dictionary_fixture_support.h"

namespace vrk {
namespace {

// One cross-reference: a form, its code, the headword and a priority (50 normal).
struct Reference {
  const char* Form;
  int Code;
  const char* Headword;
  int Priority = 50;
};

// The dictionaries of the fixture set, in UTF-8 main-format lines.
const std::vector<std::string> kMainLines = {
    "house_#1 dom *1",
    "zebra_#1 zebra *2",
    "houseboat_#1 barka *2",
    "well known_#4 znany *5",
    "school_#1 szkoła *2",
    "boy_#1 chłopiec *1",
    "run_#8 biec *8",
    "do_#8 robić *8",
    "not_#5 nie",
    "will_#8 chcieć *8",
    "are_#8 być *8",
    "it_#50 to *51",
    "I_#50 ja *51",
    "and_#52 i",
    "or_#52 lub",
    "'d_#5 by",
    "don't_#V do not",
    "won't_#V will not",
    "it's_#V it is, it has",
    "aren't_#V are not, am not",
    "I'd_#V I would, I had",
    "gadget_#1 gadżet *1",
    "ghostly_#4 upiorny *5",
    "lie_#8 leżeć *8",
    "lie2_{LOWPRIOR} #8 kłamać *8",
    "special_#91 specjalny *5",
    "truck_#1 ciężarówka *2",
    "lorry_===% truck",
    "find_#8 znaleźć *9",
    "found_#8 założyć *9",
    "work_#1 praca *2 #8 pracować *8",
    "works_#1 zakład *11",
    "study_#1 nauka *2 #8 studiować *8",
    "studies_#1 studia *4",
    "glass_#1 szkło *3",
    "glasses_#1 okulary *4",
    "leave_#8 opuścić *9",
    "left_#5 w lewo",
    "feel_#8 czuć *8",
    "feeling_#31 czucie *3 #4 czuły *5",
    "coding_#31 kodowanie *3 #4 kodowy *5",
    "bank_#1 bank *1",
    "homlow_#1 x",
    "homnone_#1 x",
    "scissors_#0 nożyczki",
    "one_#1 jedynka *2 #50 ktoś *51",
};
const std::vector<std::string> kUserLines = {
    "gadget_#1 mój gadżet *1",
    "gizmo_##1 (PODSUINFO cm:0 kwal: formy:-1 kwalodm: ) gadżet *1",
    "find_##8 (PODSUINFO cm:0 kwal: formy:-1 kwalodm: ) odnaleźć *9",
    "leave_##8 (PODSUINFO cm:0 kwal: formy:-1 kwalodm: ) zostawić *9",
    "bank_##1 (PODSUINFO cm:0 kwal: formy:-1 kwalodm: ) mój bank *1",
};
const std::vector<std::string> kSecondMainLines = {
    "tram_#1 tramwaj *2",
    "car_#1 samochód *1",
    "cab_#1 taksówka *2",
};
const std::vector<std::string> kProperNameLines = {
    "London_#1 Londyn *1",
    "Londonia_#1 Londonia *2",
    "Kowalski_{nazwisko} #1 Kowalski *1",
};
const std::vector<Reference> kReferences = {
    {"houses", 15, "house"},
    {"boy", 1, "boy"},
    {"boys", 15, "boy"},
    {"run", 31, "run"},
    {"gizmo", 32, "gizmo"},
    {"gadget", 1, "gadget"},
    {"tram", 1, "tram"},
    {"tram", 31, "tram", 80},
    {"ghosts", 15, "ghost"},  // a headword that no dictionary holds
    {"ghostly", 21, "ghostly"},
    {"lies", 32, "lie"},
    {"lies", 32, "lie2"},
    {"specials", 15, "special"},
    {"cabs", 15, "cab"},
    {"Londons", 15, "London"},
    {"truck", 1, "truck"},
    {"found", 31, "found"},
    {"found", 52, "find"},
    {"works", 15, "work"},
    {"works", 32, "work"},
    {"works", 1, "works"},
    {"studies", 1, "studies"},
    {"studies", 15, "study"},
    {"studies", 32, "study"},
    {"glasses", 1, "glasses"},
    {"glasses", 15, "glass"},
    {"left", 52, "leave"},
    {"left", 99, "left"},
    {"feeling", 1, "feeling"},
    {"feeling", 41, "feel"},
    {"coding", 5, "coding"},
    {"banks", 15, "bank", 80},
    {"banks", 32, "bank"},
    {"finds", 15, "house", 80},
    {"homlow", 1, "homlow"},
    {"homlow", 21, "homlow", 30},
    {"homnone", 1, "homnone"},
    {"homnone", 99, "homnone"},
    {"finds", 32, "find"},
};

// The source lines of the five dictionaries of a fixture set (UTF-8).
struct Sources {
  std::vector<std::string> Main, User, SecondMain, ProperNames;
  std::vector<Reference> References;
  // The homograph table's headwords "homN" with a reference of every code of row N.
  bool HomographRows = false;
};

Sources TokenSources() {
  return {kMainLines, kUserLines, kSecondMainLines, kProperNameLines, kReferences, true};
}

// The five dictionaries of a fixture set built from sources and loaded as
// the translator loads a pair's set.
std::vector<testing_support::FixtureLines> FixtureFiles(const Sources& sources) {
  const auto engine = [](const std::vector<std::string>& utf8) {
    std::vector<std::string> lines;
    for (const std::string& line : utf8) lines.push_back(Utf8ToEngine(line));
    return lines;
  };
  std::vector<std::string> main = engine(sources.Main);
  std::vector<std::string> references;
  for (std::size_t n = 0; sources.HomographRows && n < english_tokens::kHomographs.size(); ++n) {
    const std::string headword = "hom" + std::to_string(n);
    main.push_back(headword + "_#1 x");
    for (int code : english_tokens::kHomographs[n].Codes)
      if (code != 0) references.push_back(ComposeReferenceLine(headword, code, 0, kReferenceSeparator, 50, false, headword));
  }
  for (const Reference& r : sources.References)
    references.push_back(ComposeReferenceLine(Utf8ToEngine(r.Form), r.Code, 0, kReferenceSeparator, r.Priority, false,
                                              Utf8ToEngine(r.Headword)));
  return {{"engpol5.sg", kKindMain, main},
          {"engpol5.su", kKindUser, engine(sources.User)},
          {"engpol5.sp", kKindSecondMain, engine(sources.SecondMain)},
          {"engpol5.snw", kKindProperNames, engine(sources.ProperNames)},
          {"eng5.so", kKindReferences, references}};
}

class TokenFixtureSet : public testing_support::FixtureDictionarySet {
 public:
  explicit TokenFixtureSet(const Sources& sources) : FixtureDictionarySet(FixtureFiles(sources), "word_tokens") {}
};

// The features a description shows.
constexpr int kShownFeatures[] = {83, 144, 145, 146, 147, 148, 155, 169, 178};

// The words of the list, each as
//   (before)[inner prefix]text[inner suffix]/code@start-end{after}!t!o+features=ready
// where the parts in brackets and braces show only when not empty, "!t" and
// "!o" a cleared translate and output flag.
std::string Describe(TCustomWypSlowa& list) {
  std::string row;
  for (int i = 0; i < list.WordCount(); ++i) {
    const TCustomWypSlowo& w = *list.GetWord(i);
    const TPrzedPo& spacing = list.BeforeAfter(i);
    if (!row.empty()) row += ' ';
    if (!spacing.Before.empty()) row += "(" + EngineToUtf8(spacing.Before) + ")";
    if (!w.InnerPrefix.empty()) row += "[" + EngineToUtf8(w.InnerPrefix) + "]";
    row += EngineToUtf8(w.Text);
    if (!w.InnerSuffix.empty()) row += "[" + EngineToUtf8(w.InnerSuffix) + "]";
    row += "/" + std::to_string(w.GrammarCode) + "@" + std::to_string(w.SourceStart) + "-" +
           std::to_string(w.SourceEnd);
    if (!spacing.After.empty()) row += "{" + EngineToUtf8(spacing.After) + "}";
    if (w.TranslateFlag == 0) row += "!t";
    if (w.OutputFlag == 0) row += "!o";
    for (int f : kShownFeatures)
      if (w.HasFeature(f)) row += "+" + std::to_string(f);
    if (!w.ReadyRendering.empty()) row += "=" + EngineToUtf8(w.ReadyRendering);
  }
  return row;
}

// The meanings of a word, each as kind:headword/code, with "^mark" for a
// priority mark other than the normal one.
std::string DescribeMeanings(const TCustomWypSlowo& w) {
  std::string text;
  for (int i = 0; i < w.Meanings.Count(); ++i) {
    const TZnaczenie& m = w.Meanings.GetItem(i);
    const char* kind = m.DictionaryKind == kKindUser         ? "user"
                       : m.DictionaryKind == kKindMain       ? "main"
                       : m.DictionaryKind == kKindSecondMain ? "second"
                       : m.DictionaryKind == kKindProperNames ? "name"
                                                             : "?";
    if (!text.empty()) text += ' ';
    text += std::string(kind) + ":" + EngineToUtf8(m.Headword) + "/" + std::to_string(m.GrammarCode);
    if (m.PriorityMark != kNormalPriority) text += "^" + std::to_string(m.PriorityMark);
  }
  return text;
}

// A token added to a new list as the segmenter adds it, with "|" as its
// text after (to show which word it goes to); a capital first letter sets
// the source capital.
std::unique_ptr<TWypSlowaEn> AddToken(TPodZestawSlownikow* subset, const std::string& utf8) {
  auto list = std::make_unique<TWypSlowaEn>(kLangEnglish, kLangPolish, subset);
  const std::string text = Utf8ToEngine(utf8);
  const bool capital = !text.empty() && text[0] >= 'A' && text[0] <= 'Z';
  list->AddWord(text, "", "|", Utf8ToUtf16(utf8), capital, 0, static_cast<int>(text.size()), {});
  return list;
}

class EnglishWordTokens : public testing::Test {
 protected:
  TWypSlowaEn& Add(const std::string& utf8) {
    list_ = AddToken(set_.Subset, utf8);
    return *list_;
  }

  TokenFixtureSet set_{TokenSources()};
  std::unique_ptr<TWypSlowaEn> list_;
};

TEST_F(EnglishWordTokens, EachStepOfTheTokenPreparation) {
  struct Case {
    const char* token;
    const char* words;
  } cases[] = {
      // 1. Quotes and the ellipsis character go around the rendering.
      {"\"house\"", "[\"]house[\"]/1@1-6{|}"},
      {"„house”", "[„]house[”]/1@1-6{|}"},
      {"…house", "[…]house/1@1-6{|}"},
      // 2. The ampersand; 3. the markers stay as they are.
      {"&", "&/91@0-1{|}=&"},
      {"skrot1", "skrot1/-1@0-6{|}"},
      {"'re", "'re/-1@0-3{|}"},
      // 4. Numbers, Roman numerals (not "mid"), addresses, initials.
      {"21st", "21st/80@0-4{|}=21."},
      {"XIV", "XIV/80@0-3{|}=XIV"},
      {"MID", "MID/1@0-3{|}"},
      {"www.x.com", "www.x.com/1@0-9{|}+83"},
      {"J.", "J./1@0-2{|}+178=J."},
      // 5. A joiner first stands alone, untranslated.
      {"-house", "-/-1@0-1!t house/1@1-6{|}"},
      {",zebra", ",/-1@0-1!t zebra/1@1-6{|}"},
      // 6. Found: contractions expand or split; the clitics become markers.
      {"don't", "do/31@0-5 ( )not/99@0-0{|}"},
      {"it's", "it/82@0-4 ( )skrot1/-1@0-0{|}"},
      {"aren't", "are/31@0-6 ( )not/99@0-0{|}"},
      {"I'd", "I/82@0-3 ( )skrot2/-1@0-0{|}"},
      {"'d", "( )skrot2/99@0-2{|}"},
      // 7.1 An ellipsis inside (the base word's split); 7.2 capital-and-dot
      // abbreviations keep their dots, other final dots go after the word.
      {"zebra..house", "zebra/1@0-6+144 ../-1@6-8+83+144 house/1@8-13{|}+144"},
      {"U.S.A.", "U.S.A./1@0-6{|}"},
      {"zebra.", "zebra/1@0-5{.|}"},
      {"zebra...", "zebra/1@0-5{...|}"},
      // 7.3 A slash inside, but not "I/Os".
      {"and/or", "and/91@0-3{/}+144 or/91@4-6{|}+144"},
      {"I/Os", "I/Os/1@0-4{|}"},
      // 7.4 Hyphens: listed prefixes and "-like" keep the token; joined,
      // spaced, else three words; a hyphen at the end and a final 's split off.
      {"co-zebra", "co-zebra/1@0-8{|}"},
      {"zebra-like", "zebra-like/1@0-10{|}"},
      {"house-boat", "houseboat/1@0-10{|}+144"},
      {"well-known", "well known/21@0-10{|}+144"},
      {"house-zebra", "house/1@0-5+144+145 -/-1@0-0!t!o+144 zebra/1@6-11{|}+144+146"},
      {"zebra-", "zebra/1@0-6 -/-1@0-0{|}!t"},
      // (the word before a final 's keeps the token's offsets, so the last
      // part of its split reaches the end of the token)
      {"house-zebra's", "house/1@0-5+144+145 -/-1@0-0!t!o+144 zebra/1@6-13+144+146 skrot1/-1@0-0{|}"},
      {"el-Hamra", "el-Hamra/1@0-8{|}"},
      // 7.5 The clitics not found.
      {"'s", "skrot1/-1@0-2{|}"},
      {"'S", "skrot1/-1@0-2{|}"},
      // 7.6 Compounds after "school", "fire", "gun", "front"; abbreviations
      // with a plural s; apostrophes.
      {"schoolboy", "school/1@0-6{ }+144+148 boy/1@6-9{|}+144+148"},
      {"schoolboys", "school/1@0-6{ }+144+148 boys/15@6-10{|}+144+148"},
      {"schooler", "schooler/1@0-8{|}"},
      {"gunrun", "gunrun/1@0-6{|}"},
      {"CDs", "CDs/15@0-3{|}"},
      {"O'Brien", "O'Brien/1@0-7{|}+155+169=O'Brien"},
      {"houses'", "houses[']/15@0-6{|}"},
      {"John's", "John/1@0-4 skrot1/-1@4-6{|}"},
      // 7.7 Other marks before the word go around the rendering.
      {"'zebra'", "[']zebra[']/1@1-6{|}"},
      // A split token's closing marks go after its last part.
      {"\"house-zebra\"", "[\"]house/1@1-6+144+145 -/-1@0-0!t!o+144 zebra[\"]/1@7-12{|}+144+146"},
      {"(zebra", "[(]zebra/1@1-6{|}"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.token);
    EXPECT_EQ(Describe(Add(c.token)), c.words);
  }
}

TEST_F(EnglishWordTokens, TheLookUpOrderAndTheReferences) {
  struct Case {
    const char* token;
    const char* meanings;
  } cases[] = {
      // The user dictionary first, then the cross-references to the main one.
      {"gadget", "user:gadget/1^100 main:gadget/1"},
      // A user entry whose forms are registered takes the code of its own reference.
      {"gizmo", "user:gizmo/32^100"},
      // The second main-format dictionary: every reference of its headword is
      // a reading (here a homograph of noun and verb); no reference: its own code.
      {"tram", "second:tram/4^80 second:tram/4"},
      {"car", "second:car/1"},
      // A reference to a headword no dictionary holds gives nothing.
      {"ghosts", ""},
      // The main dictionary through the references, the second main-format
      // and the proper-name dictionary when the main one lacks the headword.
      {"houses", "main:house/15"},
      {"cabs", "second:cab/15"},
      {"Londons", "name:London/15"},
      // An entry kept for the second try is not taken on the first.
      {"lies", "main:lie/32"},
      // An entry with special sub-records only is no reading.
      {"specials", ""},
      // A redirect leads through the references of its target.
      {"lorry", "main:truck/1"},
      // The proper names directly, on the second try.
      {"Londonia", "name:Londonia/1"},
      // A reference to a user entry whose forms are registered gives a user
      // reading (when the reference's code allows the entry's class) with the
      // reference's priority; the user's readings sort first, the others by
      // priority.
      {"finds", "user:find/32 main:house/15^80 main:find/32"},
      // The homograph code joins the readings of one headword, not the user's.
      {"banks", "user:bank/15^80 main:bank/17^80 main:bank/17"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.token);
    TWypSlowaEn& list = Add(c.token);
    ASSERT_GE(list.WordCount(), 1);
    EXPECT_EQ(DescribeMeanings(*list.GetWord(0)), c.meanings);
  }
  // The kind filter of the cross-references is emptied after a look-up.
  EXPECT_TRUE(set_.Subset->References->TargetDictionaries.empty());
}

TEST_F(EnglishWordTokens, EveryRowOfTheHomographTable) {
  // The combined code of each row, in the table's order.
  const int combined[] = {2, 3, 4, 5, 6, 8, 9, 10, 11, 12, 13, 14, 16, 17, 23, 24, 25, 26, 27, 27, 35, 56, 56, 57,
                          81, 95, 96};
  ASSERT_EQ(std::size(combined), english_tokens::kHomographs.size());
  for (std::size_t n = 0; n < english_tokens::kHomographs.size(); ++n) {
    SCOPED_TRACE(n);
    const TCustomWypSlowo& word = *Add("hom" + std::to_string(n)).GetWord(0);
    std::string codes, expected;
    for (int i = 0; i < word.Meanings.Count(); ++i) codes += std::to_string(word.Meanings.GetItem(i).GrammarCode) + " ";
    for (int code : english_tokens::kHomographs[n].Codes)
      if (code != 0) expected += std::to_string(n == 19 && code == 31 ? 31 : combined[n]) + " ";
    // Row 19 ({21, 31, 99}) recodes only 21 and 99.
    EXPECT_EQ(codes, expected);
  }
  // A reading of lowered priority takes no part; nor does a set of no row.
  EXPECT_EQ(DescribeMeanings(*Add("homlow").GetWord(0)), "main:homlow/1 main:homlow/21^30");
  EXPECT_EQ(DescribeMeanings(*Add("homnone").GetWord(0)), "main:homnone/1 main:homnone/99");
}

TEST_F(EnglishWordTokens, FormCodesOfInflectedAndVerbalForms) {
  struct Case {
    const char* token;
    const char* meanings;
  } cases[] = {
      // A noun sub-record "31" drops the plain noun reading.
      {"feeling", "main:feel/41"},
      // ... and takes the noun reading out of a combined code.
      {"coding", "main:coding/23"},
      // An inflected form: the verb of "found" moves before the ordinary
      // meanings; for other texts the reading of the text itself does.
      {"found", "user:find/52 main:find/52 main:found/31"},
      // "works" is a form of "work" before it is the noun of its own entry.
      {"works", "main:work/17 main:work/17 main:works/17"},
      // An own noun entry beside a reading that may be a verb takes its
      // code; beside a plain plural it keeps its own.
      {"studies", "main:studies/17 main:study/17 main:study/17"},
      {"glasses", "main:glasses/1 main:glass/15"},
      {"left", "user:leave/52 main:left/99 main:leave/52"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.token);
    EXPECT_EQ(DescribeMeanings(*Add(c.token).GetWord(0)), c.meanings);
  }
}

TEST_F(EnglishWordTokens, ASurnameGivesTargetGenderZero) {
  TWypSlowaEn& list = Add("Kowalski");
  EXPECT_EQ(DescribeMeanings(*list.GetWord(0)), "name:Kowalski/1");
  EXPECT_EQ(list.GetWord(0)->TargetGender, 0);
  EXPECT_TRUE(list.GetWord(0)->HasFeature(169));
}

TEST_F(EnglishWordTokens, AUserMeaningNoActiveProfileFitsGoesLast) {
  TTransUstawienia& settings = Settings();
  settings.Profiles.Clear();
  const int profile = settings.Profiles.AddProfile("test", 50);
  settings.Profiles.GetProfile(profile)->Selected = true;
  const std::string meanings = DescribeMeanings(*Add("gadget").GetWord(0));
  settings.Profiles.Clear();
  EXPECT_EQ(meanings, "main:gadget/1 user:gadget/1^100");
}

TEST_F(EnglishWordTokens, TheNounSenseGivesNumberAndPronounReading) {
  // A plural-only noun ("0"): number 2 and the singular-wanted feature.
  const TZnaczenie& scissors = Add("scissors").GetWord(0)->Meanings.GetItem(0);
  EXPECT_EQ(scissors.GrammarCode, 15);
  EXPECT_EQ(MeaningNumber(scissors), 2);
  EXPECT_TRUE(MeaningNounFeatures(scissors).Has(85));
  // A noun with a pronoun sense reads as a pronoun.
  const TZnaczenie& one = Add("one").GetWord(0)->Meanings.GetItem(0);
  EXPECT_EQ(one.WordClass, word_class::Pronoun);
  EXPECT_TRUE(MeaningNounFeatures(one).Has(62));
  EXPECT_EQ(MeaningNumber(one), -1);
}

TEST_F(EnglishWordTokens, TheArchaicLookUpIsOnForOneLookUpOnly) {
  TTransUstawienia& settings = Settings();
  settings.EnTekstArchaiczny = true;
  const std::string words = Describe(Add("lov'd"));
  settings.EnTekstArchaiczny = false;
  EXPECT_FALSE(settings.ArchaicContraction);
  EXPECT_EQ(words, "lov/1@0-3 ( )skrot2/99@3-5{|}");
}

// Hostile tokens: each becomes one word or a few, and the words keep its text.
TEST_F(EnglishWordTokens, LongAndOddTokensGiveAFewWords) {
  const std::string letters(5000, 'a');
  std::string hyphens, slashes, apostrophes;
  for (int i = 0; i < 3000; ++i) {
    hyphens += i % 2 == 0 ? "a" : "-";
    slashes += i % 2 == 0 ? "a" : "/";
    apostrophes += i % 2 == 0 ? "a" : "'";
  }
  const std::string cases[] = {letters,     hyphens, slashes, apostrophes, std::string(3000, '-'),
                               "a" + std::string(3000, '.'), std::string(3000, '\'') + "a",
                               "a" + std::string(3000, '\''), std::string(20, '"') + "a"};
  for (const std::string& token : cases) {
    SCOPED_TRACE(token.substr(0, 12));
    TWypSlowaEn& list = Add(token);
    ASSERT_GE(list.WordCount(), 1);
    EXPECT_LE(list.WordCount(), 40);
    std::string text = list.LeadingText;
    for (int i = 0; i < list.WordCount(); ++i) {
      const TCustomWypSlowo& w = *list.GetWord(i);
      // A "-" split off from a hyphen is the hyphen the token had.
      text += list.BeforeAfter(i).Before + w.InnerPrefix + w.Text + w.InnerSuffix + list.BeforeAfter(i).After;
    }
    EXPECT_EQ(text, token + "|");
  }
}

TEST(EnglishWordTokenLists, CountsAndEnds) {
  using namespace english_tokens;
  const auto items = [](std::string_view list) { return std::count(list.begin(), list.end(), '<'); };
  EXPECT_EQ(items(kHyphenPrefixes), 20);
  EXPECT_TRUE(kHyphenPrefixes.starts_with("<post>") && kHyphenPrefixes.ends_with("<over>"));
  EXPECT_EQ(items(kSpecialCodes), 11);
  EXPECT_TRUE(kSpecialCodes.starts_with("<=><\xA5>") && kSpecialCodes.ends_with("<395>"));
  EXPECT_EQ(items(kVerbCodes), 20);
  EXPECT_TRUE(kVerbCodes.starts_with("<31>") && kVerbCodes.ends_with("<3V>"));
  EXPECT_EQ(kCompoundPrefixes.front(), "school");
  EXPECT_EQ(kCompoundPrefixes.back(), "front");
  EXPECT_EQ(kCompoundRestCodes.front(), 1);
  EXPECT_EQ(kCompoundRestCodes.back(), 66);
  EXPECT_EQ(kHomographs.size(), 27U);
  EXPECT_EQ(kHomographs.front().Codes[1], 21);
  EXPECT_EQ(kHomographs.front().Combined, 2);
  EXPECT_EQ(kHomographs.back().Codes[2], 99);
  EXPECT_EQ(kHomographs.back().Combined, 96);
}

// The contractions of the shipped core: each expands into its words.
TEST(EnglishCoreContractions, EachExpandsAsTheTokenPreparationReadsIt) {
  std::vector<std::string> lines;
  std::ifstream in(std::string(VRK_SOURCE_DIR) + "/data/core/engpol.txt");
  for (std::string line; std::getline(in, line);)
    if (line.find("_#V ") != std::string::npos) lines.push_back(line);
  ASSERT_GE(lines.size(), 30U);
  Sources sources;
  sources.Main = lines;
  const TokenFixtureSet set(sources);
  for (const std::string& line : lines) {
    const std::string headword = line.substr(0, line.find('_'));
    const std::string expansion = line.substr(line.find("_#V ") + 4);
    SCOPED_TRACE(headword);
    // One rendering of two words: the n't forms end in "not", the others
    // begin with a personal pronoun.
    ASSERT_EQ(std::count(expansion.begin(), expansion.end(), ' '), 1);
    ASSERT_EQ(expansion.find(','), std::string::npos);
    const std::unique_ptr<TWypSlowaEn> list = AddToken(set.Subset, headword);
    std::string words;
    for (int i = 0; i < list->WordCount(); ++i) words += (i > 0 ? " " : "") + EngineToUtf8(list->GetWord(i)->Text);
    EXPECT_EQ(words, expansion);
    EXPECT_EQ(headword.ends_with("n't"), expansion.ends_with(" not"));
  }
}

}  // namespace
}  // namespace vrk
