/*
 * Drives hand-built utterances through their phases and checks how the work spreads into the
 * utterances nested under single words, how a list adds, finds, deletes and adopts utterances, and
 * how preparation steps change words and groups for a Polish, English or German target. The
 * preparation tests set word and group fields, call a step and read the fields back. The phase
 * tests compare a global journal that the recording utterances append to, so their fixture empties
 * it once everything is built. One test installs an utterance factory for Swedish in shared state
 * and takes it out again before it ends.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/foundations/language_table.h"
#include "engine/foundations/settings_object.h"
#include "engine/foundations/thread_base.h"
#include "utterance_test_support.h"

namespace vrk {
namespace {

using testing_support::AddPlain;
using testing_support::UtteranceBuilder;

// A thread that is never started, only asked to stop.
class IdleThread : public TBaseThread {
 protected:
  void Execute() override {}
};

// Records every phase it runs, named by its first word.
std::vector<std::string> journal;

// Each override writes its journal entry before it calls the base, so the outer utterance's entry
// stands ahead of those made by the nested utterances that the base call reaches. The qualified
// call goes straight to TCustomWypowiedzenie, so any phase work that WordByWordUtterance adds is
// left out here; WordByWordPhases below covers that.
class RecordingUtterance : public WordByWordUtterance {
 public:
  using WordByWordUtterance::WordByWordUtterance;
  void Analyse(int mode) override {
    journal.push_back("analyse " + Name() + " " + std::to_string(mode));
    TCustomWypowiedzenie::Analyse(mode);
  }
  void Generate() override {
    journal.push_back("generate " + Name());
    TCustomWypowiedzenie::Generate();
  }
  void Complete() override {
    journal.push_back("complete " + Name());
    TCustomWypowiedzenie::Complete();
  }

 private:
  std::string Name() const { return Word(0)->Text; }
};

// An outer utterance "a b" whose word "a" holds the nested utterances "x" and
// "y", and whose word "b" holds "z".
struct NestedFixture {
  explicit NestedFixture(TBaseThread* thread = nullptr) : outer(kLangEnglish, kLangPolish) {
    // Set before the nested lists are made: the cancellation test expects the list under word 0 to
    // carry this same thread.
    outer.List().OwnerThread = thread;
    AddPlain(outer, {"a", "b"});
    // Word 0 comes twice, so EnsureSubUtterances must hand back the list it made the first time;
    // otherwise "y" could not be item 1 of the same list.
    for (const auto& [word, name] : {std::pair{0, "x"}, {0, "y"}, {1, "z"}}) {
      UtteranceBuilder<RecordingUtterance> inner(outer.Word(word).EnsureSubUtterances());
      inner.Add({.text = name});
    }
    // The journal is global, so entries from an earlier test in the same process would otherwise
    // stand in front of the expected ones.
    journal.clear();
  }
  UtteranceBuilder<RecordingUtterance> outer;
};

// Each phase reaches every nested utterance once, after the outer one.
TEST(UtteranceBase, PhasesRecurseIntoNestedUtterances) {
  NestedFixture f;
  RecordingUtterance& u = f.outer.Utterance();
  u.Analyse(3);
  u.Generate();
  u.Complete();
  EXPECT_EQ(journal, (std::vector<std::string>{"analyse a 3", "analyse x 3", "analyse y 3", "analyse z 3",
                                               "generate a", "generate x", "generate y", "generate z",
                                               "complete a", "complete x", "complete y", "complete z"}));
  // The nested words got their output texts.
  TWypowiedzenia& nested = *f.outer.Word(0).SubUtterances;
  EXPECT_EQ(nested.GetItem(1)->Word(0)->StoredOutputText, "y");
}

// After a stop request Generate ends before the post-steps and the nested
// utterances; Complete still visits them.
TEST(UtteranceBase, GenerateStopsOnCancellationButCompleteDoesNot) {
  IdleThread thread;
  NestedFixture f(&thread);
  RecordingUtterance& u = f.outer.Utterance();
  EXPECT_EQ(f.outer.Word(0).SubUtterances->OwnerThread, &thread);
  // The request is made before Generate, so it is already pending when the phase starts. The
  // thread never runs, so the result does not depend on timing.
  thread.Terminate();
  EXPECT_TRUE(f.outer.List().IsCancelled());
  // A marker that no phase produces here. If Generate gave up before making the words' own texts,
  // it would still be there at the end.
  f.outer.Word(0).StoredOutputText = "none";
  u.Generate();
  u.Complete();
  EXPECT_EQ(journal, (std::vector<std::string>{"generate a", "complete a", "complete x", "complete y", "complete z"}));
  // The words' own output texts were still made.
  EXPECT_EQ(f.outer.Word(0).StoredOutputText, "A");  // with its sentence capital
}

// Pins both the choice and the order of the steps for each target, since the vectors are compared
// element by element. A language without steps and the invalid code -1 both give an empty list.
TEST(UtteranceBase, TargetPostStepsByLanguage) {
  using U = TCustomWypowiedzenie;
  using Steps = std::vector<U::PostStep>;
  const auto steps = [](int target) {
    const auto span = U::TargetPostSteps(target);
    return Steps(span.begin(), span.end());
  };
  EXPECT_EQ(steps(kLangPolish), Steps{&U::PolishPrepositionVowels});
  // The extra parentheses keep the commas inside the braces from splitting the macro's arguments;
  // the one-step lists do not need them.
  EXPECT_EQ(steps(kLangEnglish), (Steps{&U::EnglishQuestionInversion, &U::EnglishAuxiliaryBeforeAdverb,
                                        &U::EnglishHyphenJoin, &U::EnglishDoubledTo}));
  EXPECT_EQ(steps(kLangFrench), (Steps{&U::FrenchContractions, &U::FrenchElision, &U::FrenchAdjectiveLiaison}));
  EXPECT_EQ(steps(kLangGerman), (Steps{&U::GermanInfinitives, &U::GermanVerbBracket, &U::GermanCompounds,
                                       &U::GermanContractions}));
  EXPECT_EQ(steps(kLangItalian), (Steps{&U::ItalianArticles, &U::ItalianClitics}));
  EXPECT_EQ(steps(kLangSpanish), (Steps{&U::SpanishContractions, &U::SpanishClitics}));
  EXPECT_EQ(steps(kLangRussian), Steps{&U::RussianPrepositionVowels});
  EXPECT_EQ(steps(kLangHungarian), Steps{&U::HungarianArticle});
  EXPECT_TRUE(steps(kLangSwedish).empty());
  EXPECT_TRUE(steps(-1).empty());
}

TEST(UtteranceBase, HasAmbiguousWordsLooksIntoNestedUtterances) {
  NestedFixture f;
  RecordingUtterance& u = f.outer.Utterance();
  EXPECT_FALSE(u.HasAmbiguousWords());
  TCustomWypSlowo& nestedWord = *f.outer.Word(1).SubUtterances->GetItem(0)->Word(0);
  nestedWord.Alternatives.Add();
  nestedWord.Alternatives.Add();
  EXPECT_TRUE(u.HasAmbiguousWords());
  // A word not to be translated does not count.
  nestedWord.TranslateFlag = 0;
  EXPECT_FALSE(u.HasAmbiguousWords());
}

TEST(UtteranceBase, TheUtteranceList) {
  TWypowiedzenia list(nullptr, kLangEnglish, kLangPolish, nullptr);
  EXPECT_FALSE(list.IsCancelled());
  EXPECT_EQ(list.AddUtterance(), 0);
  EXPECT_EQ(list.AddUtterance(), 1);
  TCustomWypowiedzenie* first = list.GetItem(0);
  TCustomWypowiedzenie* second = list.GetItem(1);
  ASSERT_NE(dynamic_cast<WordByWordUtterance*>(first), nullptr);
  EXPECT_EQ(list.Current, second);
  EXPECT_EQ(first->Owner, &list);
  EXPECT_EQ(first->SourceLanguage, kLangEnglish);
  EXPECT_EQ(first->TargetLanguage, kLangPolish);
  EXPECT_EQ(first->GetWords()->Owner, first);
  EXPECT_EQ(list.GetItem(2), nullptr);
  EXPECT_EQ(list.Current, second);
  EXPECT_EQ(list.PreviousOf(first), nullptr);
  EXPECT_EQ(list.PreviousOf(second), first);
  EXPECT_FALSE(first->HasPrevious());
  EXPECT_EQ(second->GetPrevious(), first);
  EXPECT_FALSE(list.Delete(2));
  // Destroys the utterance that first points to, so first must not be used after this. second
  // stays valid and, now at the front, has no previous one.
  EXPECT_TRUE(list.Delete(0));
  EXPECT_EQ(list.PreviousOf(second), nullptr);
  list.Clear();
  EXPECT_EQ(list.Count(), 0);
  EXPECT_EQ(list.Current, nullptr);

  // A language without an installed class gets none.
  TWypowiedzenia swedish(nullptr, kLangSwedish, kLangPolish, nullptr);
  EXPECT_EQ(swedish.AddUtterance(), -1);
  // The factory is set per language and not per list: the swedish list, made before this call,
  // picks it up and its next AddUtterance gives 0 instead of -1. The list takes ownership of what
  // the lambda returns.
  SetUtteranceFactory(kLangSwedish, [](TWypowiedzenia& owner) -> std::unique_ptr<TCustomWypowiedzenie> {
    return std::make_unique<RecordingUtterance>(&owner);
  });
  EXPECT_EQ(swedish.AddUtterance(), 0);
  EXPECT_NE(dynamic_cast<RecordingUtterance*>(swedish.GetItem(0)), nullptr);
  // The first half of this case needs Swedish without a class on a repeated run, and so does any
  // other test of such a list.
  SetUtteranceFactory(kLangSwedish, nullptr);
}

TEST(UtteranceBase, NestedListsAreAdoptedInOrder) {
  NestedFixture f;
  TCustomWypSlowo& a = f.outer.Word(0);
  TCustomWypSlowo& b = f.outer.Word(1);
  TWypowiedzenia& nested = *a.SubUtterances;
  EXPECT_EQ(nested.SourceLanguage, kLangEnglish);
  EXPECT_EQ(nested.TargetLanguage, kLangPolish);
  // The utterances of a are appended behind those b already has and keep their order: z, then x
  // and y, three in all. The list of a stays in place but empty.
  b.AdoptSubUtterances(a);
  EXPECT_EQ(a.SubUtterances->Count(), 0);
  ASSERT_EQ(b.SubUtterances->Count(), 3);
  const std::string order = b.SubUtterances->GetItem(0)->Word(0)->Text + b.SubUtterances->GetItem(1)->Word(0)->Text +
                            b.SubUtterances->GetItem(2)->Word(0)->Text;
  EXPECT_EQ(order, "zxy");
  EXPECT_EQ(b.SubUtterances->GetItem(1)->Owner, b.SubUtterances.get());
  // Nothing to adopt: nothing happens.
  TCustomWypSlowo& c = f.outer.Word(0);
  b.AdoptSubUtterances(c);
  EXPECT_EQ(b.SubUtterances->Count(), 3);
}

// --- Target preparation ---

TEST(UtteranceBase, ThousandNumbersForAPolishTarget) {
  // 2000 is marked in a group and 3000 outside one when feature 204 is set, but 2000 with neither
  // is not. 999 and -1 stay unmarked even inside a group, while 999999000 and 1000000000 are
  // marked, so size beyond a million is no bar.
  struct Case {
    double value;
    int wordClass;
    bool inGroup;
    bool feature204;
    bool marked;
  } cases[] = {
      {2000, 9, true, false, true},      {1000000, 9, true, false, true}, {999, 9, true, false, false},
      {2000, 9, false, false, false},    {3000, 0, false, true, true},    {1000000000, 9, true, false, true},
      {999999000, 9, true, false, true}, {-1, 9, true, false, false},
  };
  for (const Case& c : cases) {
    UtteranceBuilder<> b(kLangEnglish, kLangPolish);
    b.Add({.text = "five", .cls = 9});
    b.Add({.text = "n", .cls = c.wordClass});
    b.Add({.text = "cats", .cls = 0});
    b.Word(0).SetNumericValue(5);
    b.Word(1).SetNumericValue(c.value);
    if (c.feature204) b.Word(1).IncludeFeature(204);
    if (c.inGroup) b.Group(0, 2, group_class::Noun, 11);
    b.Utterance().MarkThousandNumbers();
    EXPECT_EQ(b.Word(1).EngineByte2, c.marked ? 1 : 0) << c.value;
    // The number before it in the same group shares the mark.
    EXPECT_EQ(b.Word(0).EngineByte2, c.marked && c.inGroup ? 1 : 0) << c.value;
    EXPECT_EQ(b.Word(2).EngineByte2, 0) << c.value;
  }
  // Only a Polish target is prepared so.
  UtteranceBuilder<> b(kLangPolish, kLangEnglish);
  b.Add({.text = "2000", .cls = 9});
  b.Word(0).SetNumericValue(2000);
  b.Group(0, 0, group_class::Noun, 11);
  // PrepareTargetForms picks the steps by target: the same grouped 2000 stays at 0 for English
  // here and becomes 1 for Polish below.
  b.Utterance().PrepareTargetForms();
  EXPECT_EQ(b.Word(0).EngineByte2, 0);
  UtteranceBuilder<> p(kLangEnglish, kLangPolish);
  p.Add({.text = "2000", .cls = 9});
  p.Word(0).SetNumericValue(2000);
  p.Group(0, 0, group_class::Noun, 11);
  p.Utterance().PrepareTargetForms();
  EXPECT_EQ(p.Word(0).EngineByte2, 1);
}

TEST(UtteranceBase, CollectiveNounsForAPolishTarget) {
  UtteranceBuilder<> b(kLangEnglish, kLangPolish);
  AddPlain(b, {"three", "small", "children", "and", "two", "dogs"});
  b.Group(0, 2, group_class::Noun, 6);
  b.Group(4, 5, group_class::Noun, 6);
  b.Word(2).ReadyRendering = "dzieci";
  b.Word(5).ReadyRendering = "psy";
  b.Utterance().MarkCollectiveNouns();
  // Group 0..2 is headed by "dzieci", so its three words get feature 203; word 3 lies outside both
  // groups, and 4..5 with "psy" gets nothing.
  for (int i = 0; i < 6; ++i) EXPECT_EQ(b.Word(i).HasFeature(203), i <= 2) << i;
  // The head decides, not the last word.
  UtteranceBuilder<> c(kLangEnglish, kLangPolish);
  AddPlain(c, {"children", "shoes"});
  c.Group(0, 1, group_class::Noun, 6);
  c.Word(0).ReadyRendering = "drzwi";
  // Feature 183 makes word 0 the head, although the group runs on to word 1. Feature 203 reaches
  // the head and leaves the word behind it alone.
  c.Word(0).IncludeFeature(183);
  c.Utterance().MarkCollectiveNouns();
  EXPECT_TRUE(c.Word(0).HasFeature(203));
  EXPECT_FALSE(c.Word(1).HasFeature(203));
}

TEST(UtteranceBase, OfAfterManyInOneGroup) {
  UtteranceBuilder<> b(kLangPolish, kLangEnglish);
  AddPlain(b, {"wiele", "tych", "wiele", "tamtych"});
  b.Group(0, 1, group_class::Noun, 11);
  b.Word(0).ReadyRendering = "many";
  b.Word(1).ReadyRendering = "these";
  b.Word(2).ReadyRendering = "many";
  b.Word(3).ReadyRendering = "those";
  // The second call must change nothing: a word that already has its prefix keeps "of " and does
  // not get "of of ".
  b.Utterance().InsertOfAfterMany();
  b.Utterance().InsertOfAfterMany();
  EXPECT_EQ(b.Word(1).PrefixWords, "of ");
  // Not in one group: nothing.
  EXPECT_EQ(b.Word(3).PrefixWords, "");
}

// The German article and adjective declension of noun groups.
TEST(UtteranceBase, GermanDeclensionTypes) {
  struct Word {
    std::string text, base;
    int cls;
    std::string rendering;
  };
  // The deciding word may stand before the group: after który the declension is 1, after the base
  // form jaki0 it is 2. Without a determiner "dobry dom" gives article 1 and declension 1, "dobre
  // domy" gives 0 and 0, and a plural that came with article code 2 gives 1 and 1. With an English
  // source a new article of 0 is not written over a code already present: the last row starts at
  // 1, keeps it, and its declension stays at 7.
  struct Case {
    const char* name;
    int source;
    std::vector<Word> words;
    int groupFirst, groupLast;
    int targetNumber;
    int articleBefore;  // the group's article code before
    int article, declension;
  } cases[] = {
      {"after który", kLangPolish, {{"który", "który", 4, "der"}, {"dobry", "", 2, "gut"}, {"dom", "", 0, "Haus"}},
       1, 2, 0, 0, 0, 1},
      {"after jaki0", kLangPolish, {{"jakiś", "jaki0", 4, "ein"}, {"dobry", "", 2, "gut"}, {"dom", "", 0, "Haus"}},
       1, 2, 0, 0, 0, 2},
      {"plural without determiner", kLangPolish, {{"dobre", "", 2, "gut"}, {"domy", "", 0, "Häuser"}}, 0, 1, 2, 0,
       0, 0},
      {"singular without determiner", kLangPolish, {{"dobry", "", 2, "gut"}, {"dom", "", 0, "Haus"}}, 0, 1, 0, 0, 1,
       1},
      {"a weak determiner in the group", kLangPolish, {{"ten", "", 8, "dieser"}, {"dom", "", 0, "Haus"}}, 0, 1, 0, 0,
       0, 1},
      {"one-word group", kLangPolish, {{"dom", "", 0, "Haus"}}, 0, 0, 0, 0, 1, 1},
      {"one capitalised word", kLangPolish, {{"Dom", "", 0, "Haus"}}, 0, 0, 0, 0, 0, 0},
      {"plural with article code 2", kLangPolish, {{"domy", "", 0, "Häuser"}}, 0, 0, 2, 2, 1, 1},
      {"English source keeps its article", kLangEnglish, {{"this", "", 8, "dieser"}, {"house", "", 0, "Haus"}}, 0, 1,
       0, 0, 0, 1},
      {"English source takes a positive new article", kLangEnglish,
       {{"old", "", 2, "alt-"}, {"house", "", 0, "Haus"}}, 0, 1, 0, 0, 1, 1},
      {"English source refuses no article", kLangEnglish, {{"these", "", 8, "diese"}, {"houses", "", 0, "Häuser"}},
       0, 1, 2, 1, 1, 7},
  };
  for (const Case& c : cases) {
    UtteranceBuilder<> b(c.source, kLangGerman);
    for (const Word& w : c.words) {
      const int i = b.Add({.text = w.text, .base = w.base, .cls = w.cls, .before = " "});
      b.Word(i).ReadyRendering = Utf8ToEngine(w.rendering);
      if (w.cls == 0) {
        TZnaczenie& m = b.Meaning(i, w.text, c.source == kLangPolish ? 95 : 1, 0);
        m.MutableEntry().Subrecords.Items.push_back(std::make_unique<TTransSlownikPodrekord>());
        m.MutableEntry().Subrecords.Items.back()->Code = "1";
      }
    }
    TCustomWypGrupa& group = b.Group(c.groupFirst, c.groupLast, group_class::Noun, 11);
    group.TargetNumber = c.targetNumber;
    group.ArticleCode = c.articleBefore;
    // Declension 7 shows that nothing was stored.
    group.Declension = 7;
    b.Utterance().GermanDeclensionTypes();
    EXPECT_EQ(group.ArticleCode, c.article) << c.name;
    EXPECT_EQ(group.Declension, c.declension) << c.name;
  }
}

TEST(UtteranceBase, GermanDeclensionLeavesSomeGroupsAlone) {
  // No head noun; a number before the head; a Polish currency; group flag 4.
  for (int variant = 0; variant < 4; ++variant) {
    UtteranceBuilder<> b(kLangPolish, kLangGerman);
    // The number is word 0 and the group covers only word 1, so in variant 1 a word in front of
    // the group is enough to stop the step.
    b.Add({.text = "5", .features = variant == 1 ? FeatureSet{22} : FeatureSet{}});
    const int noun = b.Add({.text = variant == 2 ? "dolar" : "dom", .cls = variant == 0 ? 2 : 0, .before = " "});
    b.Meaning(noun, "dom", 95, 0);
    TCustomWypGrupa& group = b.Group(1, 1, group_class::Noun, 11, variant == 3 ? GroupFlagSet().Include(4) : GroupFlagSet());
    // No row of the table above stores a 7 or a 5, so if both survive, the step wrote neither
    // field.
    group.Declension = 7;
    group.ArticleCode = 5;
    b.Utterance().GermanDeclensionTypes();
    EXPECT_EQ(group.Declension, 7) << variant;
    EXPECT_EQ(group.ArticleCode, 5) << variant;
  }
}

// The word-by-word utterance runs the target preparation and the final
// choice in its analysis, and the annotation in its completion.
TEST(UtteranceBase, WordByWordPhases) {
  UtteranceBuilder<> b(kLangPolish, kLangEnglish);
  AddPlain(b, {"to", "wiele", "tych"});
  b.Group(1, 2, group_class::Noun, 11);
  // Word 0 is not written out, so the sentence's capital has to pass to word 1, the first word
  // that is.
  b.Word(0).OutputFlag = 0;
  b.Word(1).ReadyRendering = "many";
  b.Word(2).ReadyRendering = "these";
  b.Utterance().Analyse(0);
  EXPECT_EQ(b.Word(2).PrefixWords, "of ");
  EXPECT_NE(b.Word(1).SourceCapital, 0);  // carried to the first written word
  b.Utterance().Complete();
  // Only the first six characters are compared: two spaces, two bars, two spaces. What follows
  // them is left open.
  EXPECT_EQ(b.Utterance().Annotation.substr(0, 6), "  ||  ");
}

}  // namespace
}  // namespace vrk
