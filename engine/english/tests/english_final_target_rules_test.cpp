// The final passes: hyphen compounds, the target aspect, the final word and
// target-language rules, the forms of address and the diagnostic traces, on
// row-built utterances (with a small fixture dictionary where a rendering
// is forced).
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "english_pass_checks.h"
#include "english_test_support.h"
#include "engine/english/english_final_rule_lists.h"
#include "engine/foundations/language_table.h"
#include "engine/foundations/settings_object.h"
#include "engine/sentence/utterance_list.h"

namespace vrk {
namespace {

using namespace english_final_lists;
using testing_support::CheckedItems;
using testing_support::DescribeWords;
using testing_support::EngineLines;
using testing_support::EnglishUtterance;
using testing_support::FieldsOf;
using testing_support::FixtureDictionarySet;
using testing_support::FixtureLines;
using testing_support::SetFields;
using testing_support::TestBuildGuard;

std::vector<std::string> Items(std::string_view list) {
  std::vector<std::string> items;
  for (std::size_t p = list.find('<'); p != std::string_view::npos; p = list.find('<', p + 1))
    items.emplace_back(list.substr(p + 1, list.find('>', p) - p - 1));
  return items;
}

// FieldsOf with the fields of these passes besides: tvf (target verb
// form), tp (target person-number), vt (tense), vnum (verb number), icap,
// prefix (prefix words), before (the words put before), after (the text
// after the rendering), poss (possessor person), conj (conjugation value),
// nestedafter, aspect (20, 21 or "-"), group tpn and tnum, and "n.k.field" for nested word k of word n (case, code,
// out, ing, ed, prefix).
std::string Fields(TWypowiedzenieEn& u, std::string_view items) {
  std::string out;
  std::size_t p = 0;
  while (p < items.size()) {
    std::size_t end = items.find("; ", p);
    if (end == std::string_view::npos) end = items.size();
    const std::string item(items.substr(p, end - p));
    p = end + 2;
    std::string value;
    const std::size_t dot = item.find('.');
    const std::size_t second = item.find('.', dot + 1);
    const bool group = item[0] == 'g';
    std::string name = item.substr(dot + 1);
    if (group && (name == "tpn" || name == "tnum")) {
      const TWypGrupaEn& g = *u.GroupOf(std::stoi(item.substr(1, dot - 1)));
      value = std::to_string(name == "tpn" ? g.TargetPersonNumberCode : g.TargetNumber);
    } else if (!group && second != std::string::npos) {
      const TCustomWypSlowo& n = *u.Word(std::stoi(item.substr(0, dot)))->SubWordList->GetWord(
          std::stoi(item.substr(dot + 1, second - dot - 1)));
      name = item.substr(second + 1);
      if (name == "case") value = std::to_string(n.Case);
      else if (name == "code") value = std::to_string(n.GrammarCode);
      else if (name == "out") value = std::to_string(n.OutputFlag);
      else if (name == "ing") value = std::to_string(n.IngRole);
      else if (name == "ed") value = std::to_string(n.EdRole);
      else if (name == "prefix") value = n.PrefixWords;
      else ADD_FAILURE() << "unknown nested check " << item;
    } else if (!group && (name == "tvf" || name == "tp" || name == "vt" || name == "vnum" || name == "icap" ||
                          name == "prefix" || name == "before" || name == "after" || name == "poss" ||
                          name == "conj" || name == "nestedafter" || name == "aspect")) {
      TCustomWypSlowo& w = *u.Word(std::stoi(item.substr(0, dot)));
      if (name == "tvf") value = std::to_string(w.TargetVerbForm);
      else if (name == "tp") value = std::to_string(w.TargetPersonNumberCode);
      else if (name == "vt") value = std::to_string(w.TenseCode);
      else if (name == "vnum") value = std::to_string(w.VerbNumber);
      else if (name == "icap") value = std::to_string(w.InitialCapital);
      else if (name == "prefix") value = EngineToUtf8(w.PrefixWords);
      else if (name == "after") value = EngineToUtf8(w.EngineText6);
      else if (name == "poss") value = std::to_string(w.EngineValue3);
      else if (name == "conj") value = std::to_string(w.EngineValue4);
      else if (name == "nestedafter") value = std::to_string(w.NestedTextAfter);
      else if (name == "aspect") value = w.HasFeature(20) ? "20" : w.HasFeature(21) ? "21" : "-";
      else
        for (const std::string& b : w.WordsBefore) value += b;
    } else {
      const std::string checked = FieldsOf(u, item);
      value = checked.substr(checked.find('=') + 1);
    }
    if (!out.empty()) out += "; ";
    out += item + "=" + value;
  }
  return out;
}

// Restores the settings these passes read.
class FinalSettingsGuard {
 public:
  FinalSettingsGuard() : saved_(Settings()) {}
  ~FinalSettingsGuard() {
    TTransUstawienia& s = Settings();
    s.EnZaimekYouEnPl = saved_.EnZaimekYouEnPl;
    s.EnZaimekYouEnDe = saved_.EnZaimekYouEnDe;
    s.PlTyWyZWielkiejXxPl = saved_.PlTyWyZWielkiejXxPl;
    s.DeDuIhrZWielkiejXxDe = saved_.DeDuIhrZWielkiejXxDe;
    s.PrzeszloscDokonane = saved_.PrzeszloscDokonane;
    s.PrzyszloscDokonane = saved_.PrzyszloscDokonane;
    s.ModalDokonane = saved_.ModalDokonane;
    s.InfDokonane = saved_.InfDokonane;
  }
  FinalSettingsGuard(const FinalSettingsGuard&) = delete;
  FinalSettingsGuard& operator=(const FinalSettingsGuard&) = delete;

 private:
  struct Saved {
    explicit Saved(const TTransUstawienia& s)
        : EnZaimekYouEnPl(s.EnZaimekYouEnPl),
          EnZaimekYouEnDe(s.EnZaimekYouEnDe),
          PlTyWyZWielkiejXxPl(s.PlTyWyZWielkiejXxPl),
          DeDuIhrZWielkiejXxDe(s.DeDuIhrZWielkiejXxDe),
          PrzeszloscDokonane(s.PrzeszloscDokonane),
          PrzyszloscDokonane(s.PrzyszloscDokonane),
          ModalDokonane(s.ModalDokonane),
          InfDokonane(s.InfDokonane) {}
    std::uint8_t EnZaimekYouEnPl, EnZaimekYouEnDe;
    bool PlTyWyZWielkiejXxPl, DeDuIhrZWielkiejXxDe, PrzeszloscDokonane, PrzyszloscDokonane, ModalDokonane,
        InfDokonane;
  } saved_;
};

std::vector<FixtureLines> PronounFixture() {
  return {{"engpol5.sg",
           kKindMain,
           EngineLines({"you_#50 ty *51", "thou_#50 ty *51", "your_#56 twój *52", "yours_#50 twój *52",
                        "thy_#56 twój *52", "thine_#50 twój *52", "me_#50 ja *51", "thee_#50 ty *51",
                        "him_#50 on *51", "us_#50 my *51", "them_#50 oni *51", "whom_#50 kto *51",
                        "these_#56 ten *52", "those_#56 tamten *52", "they_#50 oni *51", "its_#56 jego",
                        "all_#56 wszystko *51", "must_#8 musieć *8", "should_#8 powinien *8", "my_#56 mój *52",
                        "her_#56 jej", "book_#1 książka *2", "car_#1 samochód *0", "as well as_#52 jak również",
                        "of_#51 z $2", "in_#51 w $6", "house_#1 dom *0", "it_#50 to *51"})},
          {"eng5.skt", kKindCategories, EngineLines({"bignumber$=million,thousand"})}};
}

// ---- Lists

TEST(EnglishFinalRuleLists, CountsAndEnds) {
  struct Row {
    const char* name;
    std::string_view list;
    std::size_t count;
    const char* first;
    const char* last;
  } rows[] = {
      {"kFrequencyAdverbs", kFrequencyAdverbs, 30, "now", "every year"},
      {"kImperfectiveParticiples", kImperfectiveParticiples, 3, "watch", "finance"},
      {"kTitlesBeforeSurname", kTitlesBeforeSurname, 7, "Mr.", "Miss"},
      {"kRelativeVariants", kRelativeVariants, 4, "RELAT1", "RELAT2"},
      {"kMasculinePersonalPronouns", kMasculinePersonalPronouns, 12, "he", "everyone"},
      {"kNumeralLikeWords", kNumeralLikeWords, 4, "how much", "some3"},
      {"kComparisonDeterminers", kComparisonDeterminers, 9, "more", "the less"},
      {"kIndefiniteThings", kIndefiniteThings, 3, "nothing", "something"},
      {"kGermanArticles", kGermanArticles, 3, "a", "the"},
      {"kHungarianPossessives", kHungarianPossessives, 9, "my", "their"},
      {"kHungarianDefiniteDeterminers", kHungarianDefiniteDeterminers, 10, "the", "their"},
      {"kHungarianDefiniteObjects", kHungarianDefiniteObjects, 3, "him", "it2"},
      {"kHungarianObligationModals", kHungarianObligationModals, 7, "ought", "must"},
      {"kHungarianPossibilityModals", kHungarianPossibilityModals, 14, "may", "be able"},
      {"kYouWords", kYouWords, 4, "you", "thou"},
      {"kYourWords", kYourWords, 4, "your", "thine"},
      {"kLinkingVerbBases", kLinkingVerbBases, 8, "be", "stand"},
      {"kBeForms", kBeForms, 11, "be", "being"},
      {"kCoordinators", kCoordinators, 4, "and", "&"},
      {"kCoordinatorsAndBut", kCoordinatorsAndBut, 5, "and", "but"},
      {"kAndOr", kAndOr, 3, "and", "&"},
  };
  for (const Row& r : rows) {
    const std::vector<std::string> items = Items(r.list);
    ASSERT_EQ(items.size(), r.count) << r.name;
    EXPECT_EQ(items.front(), r.first) << r.name;
    EXPECT_EQ(items.back(), r.last) << r.name;
  }
  EXPECT_TRUE(Items(kSurnamesShownAsWritten).empty());

  EXPECT_EQ(kPolishYou.size(), 8U);
  EXPECT_EQ(kPolishYou[3].Singular, "Pan *03");
  EXPECT_EQ(kPolishYou[4].Singular, "Pani *2o");
  EXPECT_EQ(EngineToUtf8(kPolishYou[7].Plural), "Państwo *40");
  EXPECT_EQ(kGermanYou.size(), 3U);
  EXPECT_EQ(kGermanYou[2], "Sie *60b");
  EXPECT_EQ(kPolishYour.size(), 8U);
  EXPECT_EQ(EngineToUtf8(kPolishYour[3]), "Pański *5");
  EXPECT_EQ(EngineToUtf8(kPolishYour[7]), "Państwa *7");
  EXPECT_EQ(kGermanYour.size(), 3U);
  EXPECT_EQ(kObjectPronouns.size(), 10U);
  EXPECT_EQ(kObjectPronouns.front().Word, "me");
  EXPECT_EQ(kObjectPronouns.back().German, "diese *7");

  EXPECT_EQ(kTraceMarkers.size(), 26U);
  EXPECT_EQ(kTraceMarkers[trace::AppPoczas], "[APP_POCZAS]");
  EXPECT_EQ(kTraceMarkers[trace::kChainEnd - 1], "[AS_PO_S]");
  EXPECT_EQ(kTraceMarkers[trace::GnpRzeczAndGnb], "[GNP_RZECZ+AND+GNB_RZECZ]");
  std::vector<std::string_view> sorted(kTraceMarkers.begin(), kTraceMarkers.end());
  std::sort(sorted.begin(), sorted.end());
  EXPECT_EQ(std::adjacent_find(sorted.begin(), sorted.end()), sorted.end());
}

// ---- Hyphen compounds

// Gives word i of u a nested list of words "text/code".
void Nest(EnglishUtterance& u, int i, std::initializer_list<std::pair<const char*, int>> words) {
  TWypSlowoEn& w = *u->Word(i);
  w.SubWordList = std::make_unique<TWypSlowaEn>(kLangEnglish, u->TargetLanguage, nullptr);
  for (const auto& [text, code] : words) {
    TCustomWypSlowo& n = *w.SubWordList->AddWord("x", "", " ", {}, false, 0, 1, FeatureSet{feature::VerbatimToken});
    n.Text = text;
    n.SetGrammarCode(code);
  }
}

TEST(EnglishFinalRules, HyphenCompounds) {
  struct Case {
    const char* row;
    std::initializer_list<std::pair<const char*, int>> nested;
    int target;
    const char* expected;
  } cases[] = {
      // "hand-made": "zrobiony przez rękę", the noun after the rendering.
      {"made/53#1", {{"hand", 1}, {"-", 99}}, kLangPolish, "0.nestedafter=1; 0.0.case=4; 0.0.prefix=przez "},
      {"made/53#1", {{"hand", 1}, {"-", 99}}, kLangGerman, "0.nestedafter=0; 0.0.case=-1; 0.0.prefix="},
      // "school-bus": the first noun in the genitive.
      {"bus/1", {{"school", 1}, {"-", 99}}, kLangPolish, "0.nestedafter=0; 0.0.case=2"},
      // Neither shape: three nested words, or no "-" last.
      {"made/53#1", {{"by", 90}, {"hand", 1}, {"-", 99}}, kLangPolish, "0.nestedafter=0; 0.1.case=-1"},
      {"bus/1", {{"school", 1}, {"bus", 1}}, kLangPolish, "0.1.case=-1; 0.0.case=-1"},
      // An undecided code before the hyphen of an adjectival word is an adverb.
      {"known/53#1", {{"well", 27}, {"-", 99}}, kLangPolish, "0.0.code=99"},
      {"known/1", {{"well", 27}, {"-", 99}}, kLangPolish, "0.0.code=27"},
      {"known/21", {{"well", 27}, {"-", 99}}, kLangPolish, "0.0.code=99"},
      // Undecided verb readings are taken out of the code.
      {"house/1", {{"light", 4}, {"-", 99}}, kLangPolish, "0.0.code=1"},
      // Articles are not written in Polish.
      {"day/1", {{"the", 116}, {"next", 21}, {"-", 99}}, kLangPolish, "0.0.out=0; 0.1.out=1"},
      {"day/1", {{"the", 116}, {"next", 21}, {"-", 99}}, kLangGerman, "0.0.out=1"},
      // Roles of -ing and -ed forms.
      {"man/1", {{"looking", 41}, {"good", 21}}, kLangPolish, "0.0.ing=1; 0.0.ed=0; 0.1.ing=0"},
      {"man/1", {{"tired", 51}, {"old", 21}}, kLangPolish, "0.0.ed=1; 0.0.ing=0"},
      {"man/1", {{"broken", 53}, {"heart", 1}}, kLangPolish, "0.0.ed=1"},
  };
  for (const Case& c : cases) {
    EnglishUtterance u(c.row, nullptr, c.target);
    Nest(u, 0, c.nested);
    u->SettleHyphenCompounds();
    EXPECT_EQ(Fields(*u, CheckedItems(c.expected)), c.expected) << c.row << " / " << c.target;
  }
}

// ---- Target aspect

TEST(EnglishFinalRules, TargetAspect) {
  struct Case {
    const char* row;
    const char* fields;
    int aspectCode;
    bool past, future, modal, infinitive;
    const char* expected;  // the aspect of word 1, or "-" for none
  } cases[] = {
      {"x w/32", "1.tvf=1", 0, true, true, true, true, "21"},
      {"x w/32", "1.tvf=27", 0, true, true, true, true, "21"},
      {"x w/41@1", "", 0, true, true, true, true, "21"},
      {"x w/41@3", "1.vt=34", 0, true, true, true, true, "20"},
      // A passive participle: imperfective with an adverb of frequency, 77 or an aspect code 2/4.
      {"often w/53#1+38", "", 0, true, true, true, true, "21"},
      {"x w/53#1+38", "", 0, true, true, true, true, "20"},
      {"x w/53#1+38+77", "", 0, true, true, true, true, "21"},
      {"x w/53#1+38", "", 4, true, true, true, true, "21"},
      {"x w/53#1", "", 4, true, true, true, true, "20"},
      // After a present auxiliary "watch", "sustain", "finance" stay imperfective.
      {"is/32+42 watched/53#1+38+36", "1.lemma=watch 0.vt=1", 0, true, true, true, true, "21"},
      {"is/32+42 seen/53#1+38+36", "1.lemma=see 0.vt=1", 0, true, true, true, true, "20"},
      {"was/32+42 watched/53#1+38+36", "1.lemma=watch 0.vt=2", 0, true, true, true, true, "20"},
      // The aspect code, the present, the imperative.
      {"x w/32", "", 2, true, true, true, true, "21"},
      {"x w/32", "", 3, true, true, true, true, "20"},
      {"x w/32", "1.vt=1", 0, true, true, true, true, "21"},
      {"x w/32", "1.vt=7", 0, true, true, true, true, "20"},
      // The past by its setting, unless an adverb of frequency or "included".
      {"x w/32", "1.vt=2", 0, true, true, true, true, "20"},
      {"x w/32", "1.vt=2", 1, true, true, true, true, "20"},
      {"x w/32", "1.vt=2", 0, false, true, true, true, "-"},
      {"x w/32+39", "1.vt=2", 0, false, true, true, true, "20"},
      {"x w/32+39", "1.vt=2", 0, false, true, false, true, "-"},
      {"always w/32", "1.vt=2", 0, true, true, true, true, "-"},
      {"x included/32", "1.vt=2", 0, true, true, true, true, "-"},
      {"x w/32", "1.vt=2", 5, true, true, true, true, "-"},
      // The future.
      {"x w/32", "1.vt=3", 0, true, true, true, true, "20"},
      {"x w/32", "1.vt=4", 0, true, false, true, true, "-"},
      {"every_day w/32", "1.vt=4", 0, true, true, true, true, "-"},
      // After a modal, unless "include".
      {"x w/32+39", "1.vt=5", 0, true, true, true, true, "20"},
      {"x w/32+39", "1.vt=5 1.lemma=include", 0, true, true, true, true, "-"},
      {"x w/32+39", "1.vt=5", 0, true, true, false, true, "-"},
      // Infinitives, unless "include" or after "seem"/"appear".
      {"x w/32", "1.vt=9", 0, true, true, true, true, "20"},
      {"x w/32", "1.vt=12", 0, true, true, true, true, "20"},
      {"x w/32", "1.vt=11", 0, true, true, true, false, "-"},
      {"tries to w/32", "0.lemma=try 2.vt=9", 0, true, true, true, true, "20"},
      {"seems to w/32", "0.lemma=seem 2.vt=9", 0, true, true, true, true, "-"},
      {"x y w/32", "0.lemma=seem 2.vt=9", 0, true, true, true, true, "-"},
      {"x y w/32", "0.lemma=appear 2.vt=11", 0, true, true, true, true, "-"},
      {"x w/32", "1.vt=9 1.lemma=include", 0, true, true, true, true, "-"},
      // A word that has an aspect keeps it.
      {"x w/32+21", "1.vt=2", 0, true, true, true, true, "21"},
  };
  for (const Case& c : cases) {
    FinalSettingsGuard guard;
    Settings().PrzeszloscDokonane = c.past;
    Settings().PrzyszloscDokonane = c.future;
    Settings().ModalDokonane = c.modal;
    Settings().InfDokonane = c.infinitive;
    EnglishUtterance u(c.row);
    SetFields(*u, c.fields);
    const int w = u->WordCount() - 1;
    u->Word(w)->AspectCode = c.aspectCode;
    u->ChooseTargetAspect();
    EXPECT_EQ(Fields(*u, std::to_string(w) + ".aspect"), std::to_string(w) + ".aspect=" + c.expected)
        << c.row << " / " << c.fields << " / aspect " << c.aspectCode;
  }

  // "included" stays imperfective only for a Polish target; a negated imperative sets nothing.
  EnglishUtterance german("x included/32", nullptr, kLangGerman);
  SetFields(*german, "1.vt=2");
  german->ChooseTargetAspect();
  EXPECT_EQ(Fields(*german, "1.aspect"), "1.aspect=20");
  EnglishUtterance negated("x w/32");
  SetFields(*negated, "1.vt=7");
  negated->Word(1)->NegationCode = 1;
  negated->ChooseTargetAspect();
  EXPECT_EQ(Fields(*negated, "1.aspect"), "1.aspect=-");
}

// ---- Final word rules

TEST(EnglishFinalRules, FinalWordRules) {
  FixtureDictionarySet set(PronounFixture(), "final_word_rules");
  struct Case {
    const char* row;
    const char* fields;
    int target;
    const char* expected;
  } cases[] = {
      // A preposition reading takes its preposition meaning unless forced.
      {"in/5+15*90:51", "", kLangPolish, "0.code=90"},
      {"in/5+15+185*90:51", "", kLangPolish, "0.code=5"},
      // "please" before an imperative, past adverbs and before the auxiliary.
      {"please sit/32", "1.vt=7", kLangPolish, "1.f9=1"},
      {"please now/99 sit/32", "2.vt=7", kLangPolish, "2.f9=1"},
      {"please be/32+42 seated/53+36", "2.vt=7", kLangPolish, "2.f9=1"},
      {"please sit/32", "1.vt=1", kLangPolish, "1.f9=0"},
      {"they sit/32", "1.vt=7", kLangPolish, "1.f9=0"},
      // "all" as a determiner inside a singular noun group.
      {"{all/80 day/1}0", "", kLangPolish, "0.forced=cały *5"},
      {"{all/80 day/1}0", "g0.num=2", kLangPolish, "0.forced="},
      {"{day/1 all/80}0", "", kLangPolish, "1.forced="},
      {"{all/80 day/1}0", "", kLangGerman, "0.forced="},
      // "however ," at the start: the comma is not written.
      {"however ,/99 he", "", kLangPolish, "1.out=0"},
      {"so ,/99 he", "", kLangPolish, "1.out=1"},
      // "as well as" after a word without a comma gets one.
      {"cats as_well_as dogs", "", kLangPolish, "1.prefix=, "},
      {"cats ,/99 as_well_as dogs", "", kLangPolish, "2.prefix="},
      {"as_well_as dogs", "", kLangPolish, "0.prefix="},
  };
  for (const Case& c : cases) {
    EnglishUtterance u(c.row, set.Subset, c.target);
    SetFields(*u, c.fields);
    u->ApplyFinalWordRules();
    EXPECT_EQ(Fields(*u, CheckedItems(c.expected)), c.expected) << c.row << " / " << c.fields << " / " << c.target;
  }
}

TEST(EnglishFinalRules, PersonNamesAcrossUtterances) {
  EnglishUtterance first("Mr ^Baker/1+169 came");
  first->ApplyFinalWordRules();
  ASSERT_EQ(first.List().PersonNames.size(), 1U);
  EXPECT_EQ(first.List().PersonNames[0], "Baker");
  EXPECT_EQ(Fields(*first, "1.after"), "1.after=");

  // Later: with the initial capital, or after a quote introduction with a
  // source capital, the written name follows the rendering.
  EnglishUtterance capital("the baker/1 said", first.List());
  capital->Word(1)->Text = "Baker";
  capital->Word(1)->InitialCapital = 1;
  capital->ApplyFinalWordRules();
  EXPECT_EQ(Fields(*capital, "1.after"), "1.after= {Baker}");
  // Not when the rendering is the written name already.
  for (const char* ready : {"Baker", "Baker *0"}) {
    EnglishUtterance written("doctor Baker/1 said", first.List());
    written->Word(1)->InitialCapital = 1;
    written->Word(1)->ReadyRendering = ready;
    written->ApplyFinalWordRules();
    EXPECT_EQ(Fields(*written, "1.after"), "1.after=") << ready;
  }

  EnglishUtterance plain("the Baker/1 said", first.List());
  plain->ApplyFinalWordRules();
  EXPECT_EQ(Fields(*plain, "1.after"), "1.after=");
  EnglishUtterance quoted("^Baker/1 said", first.List());
  quoted->FollowsQuoteIntro = 1;
  quoted->ApplyFinalWordRules();
  EXPECT_EQ(Fields(*quoted, "0.after"), "0.after= {Baker}");

  // A surname after a first name is added once.
  EnglishUtterance again("John/1+166 Baker/1+169 and Ann/1+166 Smith/1+169 and Jo/1+166 Baker/1+169");
  again->ApplyFinalWordRules();
  EXPECT_EQ(again.List().PersonNames, (std::vector<std::string>{"Baker", "Smith"}));
  EnglishUtterance unknown("Mrs Smith/1", nullptr);
  unknown->ApplyFinalWordRules();
  EXPECT_TRUE(unknown.List().PersonNames.empty());
}

// ---- Polish final rules

TEST(EnglishFinalRules, PolishRules) {
  FixtureDictionarySet set(PronounFixture(), "polish_final_rules");
  struct Case {
    const char* row;
    const char* fields;
    const char* expected;
  } cases[] = {
      {"{a/80 dozen/1+183 eggs/1}0 here", "", "0.case=-1; 2.case=2; 3.case=-1"},
      {"{a/80 dozen/1 eggs/1+183}0", "", "2.case=-1"},
      // Masculine personal pronouns inside a group; "its" with its trace.
      {"{everyone/82 else/99+183}0", "0.lemma=everyone", "0.tgen=2"},
      {"{everyone/82+183}0", "0.lemma=everyone", "0.tgen=-1"},
      {"{its/80 car/1+183}0", "", "0.forced=jego *51b; 0.f125=1"},
      {"{its/80+183}0", "", "0.forced=; 0.f125=0"},
      // Ordinal agreement, relative variants.
      {"the first/21+31", "", "1.tgen=3; 1.tnum=1; 1.f202=1"},
      {"RELAT1kto RELAT2 RELAT3", "", "0.f182=1; 1.f182=1; 2.f182=0"},
      // "In 1990, we ...": the comma is not written.
      {"in 1990/1+34 ,/99 {we/82}6 went", "", "2.out=0"},
      {"in 1990/1+34 ,/99 we went", "", "2.out=1"},
      {"x in 1990/1+34 ,/99 {we/82}6 went", "", "3.out=1"},
      // After a written "of".
      {"of {the/80 car/1}0", "", "1.f211=1; 2.f211=0"},
      {"of {the/80 car/1}0", "0.out=0", "1.f211=0"},
      {"of car/1", "", "1.f211=0"},
      // Numeral-like words and comparison determiners.
      {"some2 {several/80}0 several", "", "0.f204=1; 1.f204=1; 2.f204=0"},
      {"more big/21", "", "0.f205=1"},
      {"more car/1", "", "0.f205=0"},
      // "is" before a plural bare noun group after "it1".
      {"it1 is {cars/1}0", "g2.num=2", "1.tp=6"},
      {"it1 is {cars/1}0", "", "1.tp=0"},
      {"it is {cars/1}0", "g2.num=2", "1.tp=0"},
      // The infinitive-like forms of code 99 and the words put before.
      {"x w/32", "1.vt=99", "1.tvf=9; 1.case=2; 1.tnum=1; 1.vnum=1; 1.before="},
      {"x w/53#1", "1.vt=99", "1.tvf=-1; 1.before=z "},
      {"x w/53#1+77", "1.vt=99", "1.tvf=9"},
      {"x w/41@1", "1.vt=99", "1.tvf=-1; 1.before=z "},
      {"x w/32", "1.vt=11", "1.before=by ; 1.f182=0"},
      {"x w/32", "1.vt=12", "1.before=jak "},
      {"x w/32", "1.vt=12 1.tvf=3", "1.before="},
  };
  for (const Case& c : cases) {
    EnglishUtterance u(c.row, set.Subset);
    SetFields(*u, c.fields);
    u->ApplyPolishFinalRules();
    EXPECT_EQ(Fields(*u, CheckedItems(c.expected)), c.expected) << c.row << " / " << c.fields;
  }

  // The trace of "its" needs a subject that is no person.
  TestBuildGuard build;
  EnglishUtterance thing("{it/82}6 lost {its/80 wheel/1+183}0", set.Subset);
  thing->ApplyPolishFinalRules();
  EXPECT_NE(thing->Word(2)->RuleTrace.find("[ITS_PODMIOTNIEOSOBA]"), std::string::npos);
  EnglishUtterance person("{John/1+155}6 lost {its/80 wheel/1+183}0", set.Subset);
  person->ApplyPolishFinalRules();
  EXPECT_EQ(person->Word(2)->RuleTrace, "");

  // A German target: none of it.
  EnglishUtterance german("{a/80 dozen/1+183 eggs/1}0", set.Subset, kLangGerman);
  german->ApplyPolishFinalRules();
  EXPECT_EQ(Fields(*german, "2.case"), "2.case=-1");
}

TEST(EnglishFinalRules, PolishGroupRules) {
  // A kind-27 group after "nothing" goes into the genitive.
  EnglishUtterance u("{nothing/82}0 {new/21}27");
  u->ApplyPolishFinalRules();
  EXPECT_EQ(Fields(*u, "g1.tcase"), "g1.tcase=2");
  EnglishUtterance accusative("{nothing/82}0 {new/21}27");
  accusative->GroupOf(0)->TargetCase = 3;
  accusative->ApplyPolishFinalRules();
  EXPECT_EQ(Fields(*accusative, "g1.tcase"), "g1.tcase=0");
  EnglishUtterance flagged("{nothing/82}0 {new/21}27!22");
  flagged->ApplyPolishFinalRules();
  EXPECT_EQ(Fields(*flagged, "g1.tcase; g1.flag22"), "g1.tcase=2; g1.flag22=0");

  // A decimal number before a big number word.
  FixtureDictionarySet set(PronounFixture(), "polish_numbers");
  EnglishUtterance million("2.5/55+22 million/1", set.Subset);
  million->Word(1)->BaseForm = "million";
  million->ApplyPolishFinalRules();
  EXPECT_EQ(Fields(*million, "0.ready"), "0.ready=2,5");
  EnglishUtterance cars("2.5/55+22 cars/1", set.Subset);
  cars->Word(1)->BaseForm = "cars";
  cars->ApplyPolishFinalRules();
  EXPECT_EQ(Fields(*cars, "0.ready"), "0.ready=2.5");
  EnglishUtterance ready("2.5/55+22 million/1", set.Subset);
  ready->Word(1)->BaseForm = "million";
  ready->Word(0)->ReadyRendering = Utf8ToEngine("dwa i pół");
  ready->ApplyPolishFinalRules();
  EXPECT_EQ(Fields(*ready, "0.ready"), "0.ready=dwa i pół");

  // "Constitutional Convention" after "Continental Congress".
  EnglishUtterance convention(
      "the Continental_Congress ,/99 and the {Constitutional_Convention/1}0");
  convention->Word(2)->OutputFlag = 0;
  convention->ApplyPolishFinalRules();
  EXPECT_EQ(Fields(*convention, "2.out; g5.tcase"), "2.out=1; g5.tcase=2");
  EnglishUtterance alone(",/99 and the {Constitutional_Convention/1}0");
  alone->Word(0)->OutputFlag = 0;
  alone->ApplyPolishFinalRules();
  EXPECT_EQ(Fields(*alone, "0.out; g3.tcase"), "0.out=0; g3.tcase=0");

  // "customize" as the clause's main verb marks the "by" form.
  EnglishUtterance customize("{you/82}6 customize/32 it by w/32");
  SetFields(*customize, "1.lemma=customize 1.vt=1 4.vt=11");
  customize->ApplyPolishFinalRules();
  EXPECT_EQ(Fields(*customize, "4.before; 4.f182"), "4.before=by ; 4.f182=1");
}

TEST(EnglishFinalRules, TheyAntecedent) {
  FixtureDictionarySet set(PronounFixture(), "they_antecedent");
  struct Case {
    const char* row;
    const char* fields;
    const char* expected;  // of "they": its forced rendering and its group's target gender
  } cases[] = {
      // A plural subject group of non-personal gender.
      {"{the/80 cars/1+183}6 stopped because {they/82+183}6", "g0.num=2 1.tgen=2", "one *51 / 2"},
      // Masculine personal: no change.
      {"{the/80 men/1+183}6 stopped because {they/82+183}6", "g0.num=2 1.tgen=0", " / -1"},
      // A plural group with no gender ends the search.
      {"{the/80 cars/1+183}6 x {books/1+183}0 because {they/82+183}6", "g0.num=2 1.tgen=2 g3.num=2", " / -1"},
      // Other plural groups are passed.
      {"{the/80 cars/1+183}6 x {books/1+183}0 because {they/82+183}6", "g0.num=2 1.tgen=2 g3.num=2 3.tgen=3",
       "one *51 / 2"},
      // An earlier "they" with a gender gives it.
      {"{they/82+183}6 said {they/82+183}6", "", " / -1"},
      // No antecedent at all.
      {"then {they/82+183}6", "", " / -1"},
  };
  for (const Case& c : cases) {
    EnglishUtterance u(c.row, set.Subset);
    SetFields(*u, c.fields);
    u->ApplyPolishFinalRules();
    const int they = u->WordCount() - 1;
    const std::string n = std::to_string(they);
    const std::string got = Fields(*u, n + ".forced; g" + n + ".tgen");
    EXPECT_EQ(got, n + ".forced=" + std::string(c.expected).replace(std::string(c.expected).find(" / "), 3,
                                                                      "; g" + n + ".tgen="))
        << c.row;
  }
  EnglishUtterance given("{they/82+183}6 said {they/82+183}6", set.Subset);
  given->GroupOf(0)->TargetGender = 3;
  given->ApplyPolishFinalRules();
  EXPECT_EQ(Fields(*given, "2.forced; g2.tgen"), "2.forced=one *51; g2.tgen=3");
  // A "they" inside a group, not its head, is not rendered.
  EnglishUtterance inside("{the/80 cars/1+183}6 x {they/82 all/80+183}6", set.Subset);
  SetFields(*inside, "g0.num=2 1.tgen=2");
  inside->ApplyPolishFinalRules();
  EXPECT_EQ(Fields(*inside, "3.forced"), "3.forced=");

  // The earlier "they" found its gender: the later one reads it from its group.
  EnglishUtterance two("{the/80 cars/1+183}6 x {they/82+183}0 and {they/82+183}6", set.Subset);
  SetFields(*two, "g0.num=2 1.tgen=2");
  two->ApplyPolishFinalRules();
  EXPECT_EQ(Fields(*two, "3.forced; 5.forced"), "3.forced=one *51; 5.forced=one *51");

  // The previous utterance's last subject, when plural.
  EnglishUtterance previous("{the/80 cars/1+183}6 stopped", set.Subset);
  previous->GroupOf(0)->Number = 2;
  previous->GroupOf(0)->TargetGender = 3;
  EnglishUtterance next("then {they/82+183}6 left", previous.List());
  next->ApplyPolishFinalRules();
  EXPECT_EQ(Fields(*next, "1.forced; g1.tgen"), "1.forced=one *51; g1.tgen=3");
  EnglishUtterance passed("{books/1+183}0 {they/82+183}6", previous.List());
  SetFields(*passed, "g0.num=2 0.tgen=3");
  passed->ApplyPolishFinalRules();
  EXPECT_EQ(Fields(*passed, "1.forced"), "1.forced=");
  previous->GroupOf(0)->Number = 1;
  EnglishUtterance singular("then {they/82+183}6 left", previous.List());
  singular->ApplyPolishFinalRules();
  EXPECT_EQ(Fields(*singular, "1.forced"), "1.forced=");

  // The first utterance reads the subject history of the text.
  EnglishUtterance first("then {they/82+183}6 left", set.Subset);
  first.List().Subjects.Add(4, 2, 0);
  first->ApplyPolishFinalRules();
  EXPECT_EQ(Fields(*first, "1.forced; g1.tgen"), "1.forced=one *51; g1.tgen=4");
  EnglishUtterance firstSingular("then {they/82+183}6 left", set.Subset);
  firstSingular.List().Subjects.Add(4, 1, 0);
  firstSingular->ApplyPolishFinalRules();
  EXPECT_EQ(Fields(*firstSingular, "1.forced"), "1.forced=");
}

// ---- German and Hungarian rules (marks and word moves on the word model)

TEST(EnglishFinalRules, GermanRules) {
  struct Case {
    const char* row;
    const char* fields;
    const char* expected;
  } cases[] = {
      {"the first/21+31", "", "1.tgen=3; 1.tnum=1; 1.f202=0"},
      {"{the/80 car/1}0", "", "0.out=0"},
      {"{a/80 car/1}0", "", "0.out=0"},
      {"{the/80+57 car/1}0", "", "0.out=1"},
      {"is_going_to go/32", "0.lemma=be_going_to 0.vt=1 1.inf=1 1.vt=9", "0.out=0; 1.tvf=8"},
      {"is_going_to go/32", "0.lemma=be_going_to 0.vt=2 1.inf=1 1.vt=9", "0.out=1; 1.tvf=-1"},
      // Modifiers after the group's last noun.
      {"{cars/1 sold/21 fast/99}0", "", "0.f149=0; 1.f149=1; 2.f149=1"},
      {"{fast/99 cars/1}0", "", "0.f149=1; 1.f149=0"},
      {"{big/21 cars/1}0", "", "0.f149=0"},
      {"{big/21 old/21}0", "", "0.f149=1; 1.f149=1"},
      {"{man/1 sitting/41@1}0", "", "1.f149=1"},
      {"very/99 {big/21 cars/1}0", "", "0.f149=1"},
      {"Smith/65 RELAT1 x", "", "1.f182=1; 2.f182=0"},
  };
  for (const Case& c : cases) {
    EnglishUtterance u(c.row, nullptr, kLangGerman);
    SetFields(*u, c.fields);
    u->ApplyGermanFinalRules();
    EXPECT_EQ(Fields(*u, CheckedItems(c.expected)), c.expected) << c.row << " / " << c.fields;
  }
  EnglishUtterance article("{the/80 car/1}0 {a/80 house/1}0", nullptr, kLangGerman);
  article->ApplyGermanFinalRules();
  EXPECT_EQ(article->GroupOf(0)->Definiteness, 1);
  EXPECT_EQ(article->GroupOf(0)->ArticleCode, 1);
  EXPECT_EQ(article->GroupOf(2)->Definiteness, 2);
  EXPECT_EQ(article->GroupOf(2)->ArticleCode, 2);

  EnglishUtterance unknown("Smith/65", nullptr, kLangGerman);
  unknown->Word(0)->NotInDictionary = 1;
  unknown->ApplyGermanFinalRules();
  EXPECT_EQ(Fields(*unknown, "0.ready"), "0.ready=Smiths");

  // A Polish target: none of it.
  EnglishUtterance polish("{the/80 car/1}0", nullptr, kLangPolish);
  polish->ApplyGermanFinalRules();
  EXPECT_EQ(Fields(*polish, "0.out"), "0.out=1");
}

TEST(EnglishFinalRules, HungarianRules) {
  FixtureDictionarySet set(PronounFixture(), "hungarian_final_rules");
  struct Case {
    const char* row;
    const char* fields;
    const char* expected;
  } cases[] = {
      // Target verb forms of the participles.
      {"x w/53#1", "", "1.tvf=15"},
      {"x w/53#1+77", "", "1.tvf=-1"},
      {"x w/51#2", "", "1.vt=2"},
      {"x w/41@1", "", "1.tvf=13"},
      {"x w/41@3", "", "1.tvf=14"},
      {"x w/41@1+35", "", "1.tvf=-1"},
      {"x w/41@2", "", "1.tvf=-1"},
      // Modifiers before their head, possessives.
      {"{big/21 car/1+183}0", "", "0.case=1; 0.tnum=1; 0.poss=0; 1.case=-1"},
      {"{my/80 car/1+183}0", "", "1.poss=1; 0.forced=a *96"},
      {"{their/80 car/1+183}0", "", "1.poss=6"},
      {"{her/80 car/1+183}0", "", "1.poss=-1; 0.forced=a *96"},
      {"{car/1+183 my/80}0", "", "1.forced="},
      // Saxon genitives and "of".
      {"{Smith/65 car/1+183}0", "", "0.case=1; 1.poss=3"},
      {"{Smith/65+183}0", "", "0.case=3"},
            // ("of" then goes behind the group as a postposition.)
      {"{car/1+183}0 of {Smith/1+183}20", "", "1.case=3; 0.poss=3"},
      {"{car/1+183}0 of {Smith/1+183}20!38", "", "1.case=-1; 0.poss=-1"},
      // A noun after a cardinal or "all".
      {"{3/80+22 cars/1+183}6", "", "1.tnum=1; g1.tpn=3"},
      {"{all/80 cars/1+183}0", "", "1.tnum=1"},
      {"{red/21 cars/1+183}0", "", "1.tnum=-1"},
      // "is" before a predicative group is not written.
      {"{it/82}6 is/32 {red/21}17", "1.lemma=be 1.vt=1 1.pn=3", "1.out=0; g2.flag36=1"},
      {"{it/82}6 is/32 {red/21}17", "1.lemma=be 1.vt=2 1.pn=3", "1.out=1"},
      {"{it/82}6 is/32 {red/21}11", "1.lemma=be 1.vt=1 1.pn=3", "1.out=1"},
      // Modals.
      {"{you/82+183}6 must/32+42 go/32+36", "1.lemma=must", "1.forced=kell *6; 1.tp=3; 0.case=3; 2.tvf=33; 2.f99=1"},
      {"{you/82+183}6 should/32", "1.lemma=should", "1.forced=kellene *6; 1.tp=3"},
      {"{you/82+183}6 can/32+42 go/32+36", "1.lemma=can 1.vt=1 1.pn=2", "1.out=0; 2.vt=1; 2.f99=1; 2.conj=4"},
      {"{you/82+183}6 can/32", "1.lemma=can", "1.out=1"},
      // The definite conjugation.
      {"sees/32 {the/80 car/1+183}11", "0.vt=1", "0.conj=2"},
      {"sees/32 not {the/80 car/1+183}11", "0.vt=1", "0.conj=2"},
      {"sees/32 {a/80 car/1+183}11", "0.vt=1", "0.conj=0"},
      {"sees/32 {him/82}11", "0.vt=1", "0.conj=2"},
      {"sees/32 {the/80 car/1+183}11!38", "0.vt=1", "0.conj=0"},
      {"sees/32 {you2/82}11", "0.vt=1", "0.tp=7; 1.out=0"},
  };
  for (const Case& c : cases) {
    EnglishUtterance u(c.row, set.Subset, kLangHungarian);
    SetFields(*u, c.fields);
    u->ApplyHungarianFinalRules();
    EXPECT_EQ(Fields(*u, CheckedItems(c.expected)), c.expected) << c.row << " / " << c.fields;
  }

  // The options of the target verb form come first; option 8 keeps the form.
  struct OptionCase {
    std::initializer_list<int> options;
    const char* row;
    const char* expected;
  } options[] = {
      {{17}, "x w/53#1", "1.tvf=14"},
      {{17, 8}, "x w/53#1", "1.tvf=14"},
      {{15}, "x w/53#1", "1.tvf=13"},
      {{16}, "x w/41@1", "1.tvf=15"},
      {{8}, "x w/53#1", "1.tvf=-1"},
      {{8, 15}, "x w/41@1", "1.tvf=-1"},
  };
  for (const OptionCase& c : options) {
    EnglishUtterance u(c.row, set.Subset, kLangHungarian);
    for (int option : c.options) u->Word(1)->IncludeOption(option);
    u->ApplyHungarianFinalRules();
    EXPECT_EQ(Fields(*u, CheckedItems(c.expected)), c.expected) << c.row;
  }

  // The conjugation value of a possibility modal's main verb becomes 8.
  EnglishUtterance can("{you/82+183}6 can/32+42 see/32+36 {the/80 car/1+183}11", set.Subset, kLangHungarian);
  SetFields(*can, "1.lemma=can 1.vt=1 2.vt=9");
  can->Word(2)->TenseCode = 9;
  can->ApplyHungarianFinalRules();
  EXPECT_EQ(Fields(*can, "2.conj; 2.vt"), "2.conj=8; 2.vt=1");

  // Postpositions: the preposition goes behind its group.
  EnglishUtterance in("{I/82}6 sit/32 in {the/80 house/1+183}4 now", set.Subset, kLangHungarian);
  in->ApplyHungarianFinalRules();
  EXPECT_EQ(DescribeWords(*in), "{I/82}6 sit/32 {the/80 house/1}4 in/90 now/1");
  EnglishUtterance two("in {the/80 house/1+183}4 in {the/80 car/1+183}4", set.Subset, kLangHungarian);
  two->ApplyHungarianFinalRules();
  EXPECT_EQ(DescribeWords(*two), "{the/80 house/1}4 in/90 {the/80 car/1}4 in/90");
  // A preposition rendered by a case alone is not written.
  FixtureDictionarySet byCase({{"engpol5.sg", kKindMain, EngineLines({"of_#51 $2", "in_#51 w $6"})}},
                              "hungarian_case_prepositions");
  EnglishUtterance of("of/90 in/90", byCase.Subset, kLangHungarian);
  of->ApplyHungarianFinalRules();
  EXPECT_EQ(Fields(*of, "0.out; 1.out"), "0.out=0; 1.out=1");
  EnglishUtterance polish("in {the/80 house/1+183}4", set.Subset, kLangPolish);
  polish->ApplyHungarianFinalRules();
  EXPECT_EQ(DescribeWords(*polish), "in/90 {the/80 house/1}4");
}

// ---- Pronouns and forms of address

TEST(EnglishFinalRules, YouByTheFormOfAddress) {
  FixtureDictionarySet set(PronounFixture(), "forms_of_address");
  const char* polishSingular[] = {"ty *51",      "ty *51",  "wy *51",  "Pan *03",
                                  "Pani *2o",    "Panowie *40", "Panie *41", "Państwo *40"};
  const char* polishPlural[] = {"wy *51",      "wy *51",   "wy *51",    "Panowie *40",
                                "Panie *41",   "Panowie *40", "Panie *41", "Państwo *40"};
  const char* polishYour[] = {"twój *52", "twój *52", "wasz *52", "Pański *5",
                              "Pani *7",  "Panów *7", "Pań *7",   "Państwa *7"};
  for (int v = 0; v < 10; ++v) {
    FinalSettingsGuard guard;
    Settings().EnZaimekYouEnPl = static_cast<std::uint8_t>(v);
    const int row = v > 7 ? 0 : v;  // above the range reads as 0
    for (const char* you : {"you", "thou"}) {
      EnglishUtterance u(std::string(you) + " you/82+10 your", set.Subset);
      u->ApplyPronounRenderings();
      EXPECT_EQ(Fields(*u, "0.forced; 1.forced; 2.forced; 0.icap"),
                std::string("0.forced=") + polishSingular[row] + "; 1.forced=" + polishPlural[row] +
                    "; 2.forced=" + polishYour[row] + "; 0.icap=0")
          << you << " / " << v;
    }
  }
  const char* germanSingular[] = {"du *60", "ihr *60a", "Sie *60b"};
  const char* germanPlural[] = {"ihr *60a", "ihr *60a", "Sie *60b"};
  const char* germanYour[] = {"dein *60", "euer *7", "Ihr *7"};
  for (int v = 0; v < 4; ++v) {
    FinalSettingsGuard guard;
    Settings().EnZaimekYouEnDe = static_cast<std::uint8_t>(v);
    const int row = v > 2 ? 0 : v;
    EnglishUtterance u("you you/82+10 your", set.Subset, kLangGerman);
    u->ApplyPronounRenderings();
    EXPECT_EQ(Fields(*u, "0.forced; 1.forced; 2.forced"),
              std::string("0.forced=") + germanSingular[row] + "; 1.forced=" + germanPlural[row] +
                  "; 2.forced=" + germanYour[row])
        << v;
  }
}

TEST(EnglishFinalRules, YourAndCapitals) {
  FixtureDictionarySet set(PronounFixture(), "your_forms");
  FinalSettingsGuard guard;
  Settings().EnZaimekYouEnPl = 3;
  Settings().EnZaimekYouEnDe = 2;
  for (const char* your : {"your", "yours", "thy", "thine"}) {
    EnglishUtterance u(your, set.Subset);
    u->ApplyPronounRenderings();
    EXPECT_EQ(Fields(*u, "0.forced"), "0.forced=Pański *5") << your;
    EnglishUtterance reflexive(std::string(your) + "+11", set.Subset);
    reflexive->ApplyPronounRenderings();
    EXPECT_EQ(Fields(*reflexive, "0.forced"), "0.forced=swój *52") << your;
    EnglishUtterance german(std::string(your) + "+11", set.Subset, kLangGerman);
    german->ApplyPronounRenderings();
    EXPECT_EQ(Fields(*german, "0.forced"), "0.forced=sein *60") << your;
  }

  // The capital settings, each for its own target.
  Settings().PlTyWyZWielkiejXxPl = true;
  EnglishUtterance polish("you your me", set.Subset);
  polish->ApplyPronounRenderings();
  EXPECT_EQ(Fields(*polish, "0.icap; 1.icap; 2.icap"), "0.icap=1; 1.icap=1; 2.icap=0");
  EnglishUtterance germanOff("you your", set.Subset, kLangGerman);
  germanOff->ApplyPronounRenderings();
  EXPECT_EQ(Fields(*germanOff, "0.icap; 1.icap"), "0.icap=0; 1.icap=0");
  Settings().PlTyWyZWielkiejXxPl = false;
  Settings().DeDuIhrZWielkiejXxDe = true;
  EnglishUtterance germanOn("you your", set.Subset, kLangGerman);
  germanOn->ApplyPronounRenderings();
  EXPECT_EQ(Fields(*germanOn, "0.icap; 1.icap"), "0.icap=1; 1.icap=1");
  EnglishUtterance polishOff("you", set.Subset);
  polishOff->ApplyPronounRenderings();
  EXPECT_EQ(Fields(*polishOff, "0.icap"), "0.icap=0");
}

TEST(EnglishFinalRules, ObjectPronouns) {
  FixtureDictionarySet set(PronounFixture(), "object_pronouns");
  FinalSettingsGuard guard;
  Settings().EnZaimekYouEnPl = 3;
  Settings().EnZaimekYouEnDe = 2;
  for (const ObjectPronoun& p : kObjectPronouns) {
    // The variants her2 and it2 are not in the fixture: they take the meanings of "her" and "it".
    std::string row = std::string(p.Word);
    if (p.Word == "her2") row = "her*50:50";
    if (p.Word == "it2") row = "it";
    EnglishUtterance polish(row, set.Subset);
    polish->Word(0)->Text = std::string(p.Word);
    polish->ApplyPronounRenderings();
    EXPECT_EQ(Fields(*polish, "0.forced"), "0.forced=" + std::string(p.Polish)) << p.Word;
    EnglishUtterance german(row, set.Subset, kLangGerman);
    german->Word(0)->Text = std::string(p.Word);
    german->ApplyPronounRenderings();
    EXPECT_EQ(Fields(*german, "0.forced"), "0.forced=" + std::string(p.German)) << p.Word;
  }
  // "her" and "it" without their variant numbers keep the dictionary's renderings.
  EnglishUtterance plain("her it", set.Subset);
  plain->ApplyPronounRenderings();
  EXPECT_EQ(Fields(*plain, "0.forced; 1.forced"), "0.forced=; 1.forced=");

  // A target the rules do not name: no row forces anything, and no capital is set.
  Settings().PlTyWyZWielkiejXxPl = true;
  Settings().DeDuIhrZWielkiejXxDe = true;
  std::vector<std::string> words{"you", "you1", "you2", "thou", "your", "yours", "thy", "thine"};
  for (const ObjectPronoun& p : kObjectPronouns) words.emplace_back(p.Word);
  for (const std::string& word : words) {
    EnglishUtterance french("it", set.Subset, kLangFrench);
    french->Word(0)->Text = word;
    french->Word(0)->IncludeFeature(10);
    french->ApplyPronounRenderings();
    EXPECT_EQ(Fields(*french, "0.forced; 0.icap"), "0.forced=; 0.icap=0") << word;
  }
}

// Around "be" with a predicate: "these"/"those" alone as the subject are
// "to", which the verb's gender follows ("To były moje książki."; otherwise
// the table's "ci"); a possessive as the predicate agrees with the subject
// ("Ta książka jest moja.").
TEST(EnglishFinalRules, TheseAndPossessivesAroundBe) {
  FixtureDictionarySet set(PronounFixture(), "these_predicate");
  struct Case {
    const char* row;
    const char* fields;
    int target;
    const char* expected;
  } cases[] = {
      {"{these/105}6 are/31 {my/104 book/15}24", "1.lemma=be g2.gen=3", kLangPolish, "0.ready=to; 0.forced=; g0.gen=3"},
      {"{those/105}6 were/52 not/99 {my/104 book/15}25", "1.lemma=be g3.gen=3", kLangPolish, "0.ready=to; g0.gen=3"},
      {"{these/105}6 are/31 {my/104 book/15}24", "1.lemma=be", kLangGerman, "0.ready=; 0.forced=diese *7"},
      {"{these/105}6 are/31 {nice/21}17", "1.lemma=be", kLangPolish, "0.ready=; 0.forced=ci *52"},
      {"{these/105 book/15}6 are/31 {my/104 car/15}24", "2.lemma=be", kLangPolish, "0.ready=; 0.forced=ci *52"},
      {"{these/105}11 are/31 {my/104 book/15}24", "1.lemma=be", kLangPolish, "0.ready="},
      {"{this/105 book/1}6 is/32 {mine/82}24", "2.lemma=be g0.gen=3 g0.num=1", kLangPolish, "3.tgen=3; 3.tnum=1"},
      {"{these/105 book/15}6 are/31 not/99 {yours/82}24", "2.lemma=be g0.gen=3 g0.num=2", kLangPolish,
       "4.tgen=3; 4.tnum=2"},
      {"{this/105 book/1}6 is/32 {mine/82}24", "2.lemma=be g0.gen=3 g0.num=1", kLangGerman, "3.tgen=-1"},
      {"{this/105}6 is/32 {mine/82}25", "1.lemma=be g0.gen=4 g0.num=1", kLangPolish, "2.tgen=4"},
      {"{mine/82}6 is/32 {big/21}17", "1.lemma=be g2.gen=3", kLangPolish, "0.tgen=-1"},
      {"{he/82}6 took/52 {mine/82}11", "g0.gen=3", kLangPolish, "2.tgen=-1"},
  };
  for (const Case& c : cases) {
    EnglishUtterance u(c.row, set.Subset, c.target);
    SetFields(*u, c.fields);
    u->ApplyPronounRenderings();
    EXPECT_EQ(FieldsOf(*u, CheckedItems(c.expected)), c.expected) << c.row;
  }
}

// ---- Diagnostic traces

TEST(EnglishFinalRules, Traces) {
  // Outside test builds nothing is written.
  EnglishUtterance quiet("x done/51 {work/1}0");
  quiet->TraceUnresolvedConstructions();
  EXPECT_EQ(quiet->Word(1)->RuleTrace, "");

  TestBuildGuard build;
  struct Case {
    const char* row;
    const char* fields;
    int word;
    const char* expected;  // the rule trace of the word, trimmed
  } cases[] = {
      // The chain: only the first that holds.
      {"left/32 {old/21}0", "", 1, "[APP_POCZAS]"},
      {"is/32 {old/21}0", "", 1, ""},
      {"stood/32 {old/21}0", "0.lemma=stand", 1, ""},
      {"left/32 {today/99}0", "", 1, ""},
      {"{boys/1}0 eating/41*31:6:7 x", "", 0, "[1+ING(T)_BEZGNB]"},
      {"{boys/1}0 eating/41*31:7:6 x", "", 0, ""},
      {"{boys/1}0 eating/41*31:6:7 {x/1}0", "", 0, ""},
      {"x gone/53#1 {old/21}0 by {him/82}0", "", 1, "[ED#A+APP+BY+GN] [53_GNB]"},
      {"x gone/53#1 {old/21}0 by him", "", 1, "[53_GNB]"},
      // A word that passes the first and the third test gets the first marker only.
      {"left/32 {gone/53#1}0 {old/21}0 by {him/82}0", "", 1, "[APP_POCZAS] [53_GNB]"},
      {"x work/4 done/51 big/21", "1.saved=4", 1, "[CZASRZECZ_ED_PRZYM]"},
      {"x work/4 done/51 big/21", "1.saved=1", 1, ""},
      {"except {the/80 boy/1}0 came/32", "", 0, "[EXCEPT_GN_V]"},
      {"except {the/80 boy/1}0 here/99", "", 0, ""},
      {"{so/1}0 as/2*4:4", "1.saved=2 0.saved=0", 1, "[AS_PO_S]"},
      {"{so/1}0 as/2*4:1", "1.saved=2 0.saved=0", 1, ""},
      // After a bare noun group after a verb.
      {"saw/32 {the/80 man/1}0 dressed/51", "0.vt=2", 3, "[CZAS_GNB_..._ED]"}
      ,{"saw/32 {the/80 man/1}0 dressed/51", "", 3, ""},
      {"saw/32 {the/80 man/1}0 ,/99 dressed/51", "0.vt=2", 4, "[BRAKFORMY_AOP_ED]"},
      {"{the/80 man/1}0 dressed/51", "", 2, ""},
      {"saw/32 {the/80 man/1}0 work/4", "3.saved=4 0.vt=2", 3, "[CZAS_GNB_..._NV]"},
      {"saw/32 {the/80 man/1 work/4}0", "3.saved=4 0.vt=2", 3, ""},
      // A verb, a prepositional group, "and", a bare noun group, a participle.
      {"saw/32 x in {the/80 city/1}4 and {people/1}0 dressed/51", "0.vt=2", 7, "[CZAS_..._GNP_AO_GNB_ED]"},
      {"{we/82}0 x in {the/80 city/1}4 and {people/1}0 dressed/51", "", 7, ""},
      // A one-word noun group after a participle.
      {"x done/51 {work/1}0", "", 1, "[ED_GNRZECZ] [51_GNB]"},
      {"x done/51 {the/80 work/1}0", "", 1, "[51_GNB]"},
      // The first of three.
      {"x done/51 work/1 stops/32", "", 1, "[ED_RZECZ_OPERCZAS]"},
      {"x done/51 in {the/80 city/1}4 has/32", "5.op", 1, "[ED_GNP_OPERATOR] [51_GNP]"},
      {"x done/51 in {the/80 city/1}4 has/32", "", 1, "[51_GNP]"},
      {"x done/51 quickly/99 has/32", "3.op", 1, "[ED_BEZGNB_OPERATOR]"},
      {"x done/51 quickly/99 {it/82}0 has/32", "4.op", 1, ""},
      // A kind-11 group, prepositional groups, ",", a participle.
      {"{the/80 man/1}11 in {the/80 city/1}4 ,/99 now/99 seen/51", "", 0, "[GNB@D_GNP_,_ED]"},
      {"{the/80 man/1}0 in {the/80 city/1}4 ,/99 seen/51", "", 0, ""},
      {"{the/80 man/1}11 in {the/80 city/1}4 and seen/51", "", 0, ""},
      // No participle form before, a base form before.
      {"came/31 and done/51", "", 2, "[BRAKFORMY_AOP_ED]"},
      {"came/51 and done/51", "", 2, ""},
      {"x and done/51", "", 2, ""},
      {"x y in {the/80 city/1}4 done/51", "", 5, "[BRAKGNB_GNP_ED]"},
      {"x {y/1}0 in {the/80 city/1}4 done/51", "", 5, ""},
      // A noun, a coordinator, a noun ending a group with an adjective code.
      {"cats/1 and {dogs/1*2:1}0", "", 0, "[S_AOP_SA_KONIECGN]"},
      {"cats/1 and {dogs/1*1:1}0", "", 0, ""},
      // After an infinitive.
      {"x w/32 done/51", "1.vt=9", 2, "[INF_ED]"},
      {"x w/32 done/51", "1.vt=1", 2, ""},
      // Before "of" after the first-meaning rule.
      {"x work/4 of", "1.saved=4", 1, ""},
      // A modifier outside groups.
      {"x ,/99 {big/21}0 {car/1}0", "", 2, "[PRZEC_PRZYM] [21_GNB]"},
      {"x {big/21}0 in {the/80 car/1}4", "", 1, "[21_GNP]"},
      {"x {big/21 car/1}0", "", 1, ""},
      // The first group prepositional, a coordinator, two bare noun groups around ",".
      {"in {the/80 city/1}4 and {the/80 town/1}0 ,/99 {people/1}0", "", 4, "[1GNP_AOP_GNB_,_GNB]"},
      {"in {the/80 city/1}0 and {the/80 town/1}0 ,/99 {people/1}0", "", 4, ""},
      // A modifiers-only group, an -ing form in a noun group, a noun.
      {"{big/21}0 {running/41 water/1+183}0", "", 0, "[21_GNB] [APP_GNB(ING+RZECZ)]"},
      {"{big/21}0 running/41 water/1", "", 0, ""},
      // The first part of a hyphen split.
      {"hand/1+145 -/99 made/53", "", 0, "[LACZENIE_MYSLNIK]"},
      {"hand/1+145+146", "", 0, ""},
      // A prepositional group headed by a noun, "and", a noun group headed by a noun.
      {"in {the/80 city/1+183}4 and {the/80 town/1+183}0", "", 1, "[GNP_RZECZ+AND+GNB_RZECZ]"},
      {"in {the/80 city/1+183}4 or {the/80 town/1+183}0", "", 1, ""},
  };
  for (const Case& c : cases) {
    EnglishUtterance u(c.row);
    SetFields(*u, c.fields);
    u->TraceUnresolvedConstructions();
    std::string traces = u->Word(c.word)->RuleTrace;
    traces.erase(0, traces.find_first_not_of(' '));
    traces.erase(traces.find_last_not_of(' ') + 1);
    EXPECT_EQ(traces, c.expected) << c.row << " / " << c.fields;
  }

  // A noun/verb code before "of" after the first-meaning rule.
  EnglishUtterance of("x work/4 of");
  SetFields(*of, "1.saved=4");
  of->Word(1)->RuleTrace = " [1.ZNACZ] ";
  of->TraceUnresolvedConstructions();
  EXPECT_EQ(of->Word(1)->RuleTrace, " [1.ZNACZ] [NV_OF] ");
  EnglishUtterance noun("x work/4 of");
  SetFields(*noun, "1.saved=1");
  noun->Word(1)->RuleTrace = " [1.ZNACZ] ";
  noun->TraceUnresolvedConstructions();
  EXPECT_EQ(noun->Word(1)->RuleTrace, " [1.ZNACZ] ");

}

}  // namespace
}  // namespace vrk

namespace vrk {
namespace {

// ---- In translations: the aspect partner and the forms of address

// The word's chosen rendering after the final choice (UTF-8).
std::string Rendering(TWypowiedzenieEn& u, int i) { return EngineToUtf8(u.Word(i)->CurrentOutputText()); }

TEST(EnglishFinalRules, AspectPartnersAndFormsOfAddressInTranslations) {
  testing_support::WorkingModeGuard mode(0);
  FixtureDictionarySet set("final_rules", {{"engpol5.sg", kKindMain}});
  struct Case {
    const char* fields;
    bool past;
    int address;
    const char* verb;  // the rendering, in the form the tense gives
    const char* your;
    bool perfectiveMark;  // "DOK" in the annotation
  } cases[] = {
      {"1.vt=2", true, 0, "wydrukował", "twój", true},
      {"1.vt=2", false, 0, "drukował", "twój", false},
      {"1.vt=1", true, 2, "drukuje", "wasz", false},
      {"1.vt=3", false, 3, "wydrukuje", "Pański", true},
  };
  for (const Case& c : cases) {
    FinalSettingsGuard guard;
    Settings().PrzeszloscDokonane = c.past;
    Settings().EnZaimekYouEnPl = static_cast<std::uint8_t>(c.address);
    EnglishUtterance u("{I/82}6 print/32 {your/80 file/1+183}0", set.Subset);
    SetFields(*u, c.fields);
    u->ChooseTargetAspect();
    u->ApplyPronounRenderings();
    u->ChooseEquivalents();
    EXPECT_EQ(Rendering(*u, 1), c.verb) << c.fields;
    EXPECT_TRUE(Rendering(*u, 2).starts_with(c.your)) << Rendering(*u, 2) << " / " << c.address;
    u->BuildAnnotation();
    EXPECT_EQ(u->Annotation.find("DOK") != std::string::npos, c.perfectiveMark) << u->Annotation;
  }
}

}  // namespace
}  // namespace vrk
