// The spelling check through its thread over a plain-text pane and a
// scripted dialog, with a small English-Polish and French-Polish set.
#include "translator/model/spelling_thread.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/dictionaries/dictionary_kinds.h"
#include "engine/dictionaries/dictionary_sets.h"
#include "engine/foundations/edition_record.h"
#include "engine/foundations/engine_text.h"
#include "engine/foundations/language_table.h"
#include "engine/foundations/program_environment.h"
#include "engine/foundations/settings_object.h"
#include "platform/registry/sqlite_registry_store.h"
#include "user_dictionary_fixture.h"
#include "workspace_samples.h"

namespace vrk {
namespace {

// --- The word scan -------------------------------------------------------------------------------

// Words as "text@offset", with "^" before a word that may begin a sentence.
std::string Scan(const std::string& paragraph, int language) {
  std::string out;
  // The scan runs over what SpellingParagraphText returns, so the words are those after its
  // replacements, and an offset counts UTF-16 units rather than bytes. In "l'école parle-t-il" the
  // é takes two bytes but one unit, which puts "parle" at 8.
  ScanSpellingWords(SpellingParagraphText(Utf8ToUtf16(paragraph), language), language, [&](const ScannedWord& w) {
    if (!out.empty()) out += ' ';
    out += (w.SentenceStart ? "^" : "") + EngineToUtf8(w.Text) + "@" + std::to_string(w.Offset);
    return true;
  });
  return out;
}

TEST(SpellingWordScan, WordsSeparatorsAndSentenceStarts) {
  struct Case {
    const char* text;
    int language;
    const char* words;
  };
  const Case cases[] = {
      {"the cat sat", kLangEnglish, "^the@0 cat@4 sat@8"},
      // A dot that joins its word begins no sentence.
      {"Hello. World! (new) [end]", kLangEnglish, "^Hello.@0 World@7 ^new@15 ^end@21"},
      // Apostrophes and hyphens belong to the word; a dash alone is none.
      {"don't well-known - ok", kLangEnglish, "^don't@0 well-known@6 ok@19"},
      // The dot joins a run holding a letter; a number is no word and its
      // dot begins a sentence.
      {"etc. and 3.5 dogs", kLangEnglish, "^etc.@0 and@5 ^dogs@13"},
      {"route 66 is long", kLangEnglish, "^route@0 is@9 long@12"},
      {"A4 paper", kLangEnglish, "^A4@0 paper@3"},
      // The English comma before a quote (after any spaces).
      {"he said, \"Dog\" then", kLangEnglish, "^he@0 said@3 ^Dog@10 then@15"},
      {"he said,  'Dog' then", kLangEnglish, "^he@0 said@3 ^'Dog'@10 then@16"},
      {"he said \"Dog\" then", kLangEnglish, "^he@0 said@3 Dog@9 then@14"},
      {"a, b", kLangEnglish, "^a@0 b@3"},
      // Elsewhere the comma rule does not hold.
      {"il dit, \"chien\"", kLangFrench, "^il@0 dit@3 chien@9"},
      // Typographic single quotes and the backquote read as apostrophes.
      {"it\xE2\x80\x99s `ok\xE2\x80\x98", kLangEnglish, "^it's@0 'ok'@5"},
      // French: an elided article is one word with its noun; "-t-" is blanked.
      {"l'\xC3\xA9" "cole parle-t-il", kLangFrench, "^l'\xC3\xA9" "cole@0 parle@8 il@16"},
      {"a<b>c?d:e", kLangEnglish, "^a@0 ^b@2 ^c@4 ^d@6 ^e@8"},
      {"", kLangEnglish, ""},
      {"... 12 -- 3.4.", kLangEnglish, ""},
  };
  for (const Case& c : cases) EXPECT_EQ(Scan(c.text, c.language), c.words) << c.text;
}

// The visit returns true for "one" (1 < 2) and false for "two" (2 < 2), so "three" must not be
// visited; a scan that ignored the result would count 3.
TEST(SpellingWordScan, AStopFromTheVisitEndsTheScan) {
  int seen = 0;
  ScanSpellingWords("one two three", kLangEnglish, [&](const ScannedWord&) { return ++seen < 2; });
  EXPECT_EQ(seen, 2);
}

TEST(SpellingPlainPane, BreaksAndReplacements) {
  PlainTextSpellingPane pane(u"ab\r\ncd\nef\rgh");
  EXPECT_EQ(pane.Text(), u"ab\rcd\ref\rgh");
  // FindBreak takes a start and a length and returns a position in the whole text, or -1. From 3,
  // a length of 2 covers "cd" and finds nothing; a length of 3 reaches the break at 5.
  EXPECT_EQ(pane.FindBreak(0, 100), 2);
  EXPECT_EQ(pane.FindBreak(3, 2), -1);
  EXPECT_EQ(pane.FindBreak(3, 3), 5);
  EXPECT_EQ(pane.FindBreak(0, 0), -1);
  EXPECT_EQ(pane.CharAt(2), u'\r');
  EXPECT_EQ(pane.CharAt(99), u'\0');
  pane.Select(3, 2);
  pane.ReplaceSelection(u"xyz");
  EXPECT_EQ(pane.Text(), u"ab\rxyz\ref\rgh");
  EXPECT_EQ(pane.SelStart(), 6);
  EXPECT_EQ(pane.SelLength(), 0);
}

// --- Runs of the thread ------------------------------------------------------------------------------

class SpellingCheck : public ::testing::Test {
 protected:
  void SetUp() override {
    // Each test has a folder of its own: the tests may run at once.
    folder_ = ScratchFolder(std::string("spelling-") +
                            ::testing::UnitTest::GetInstance()->current_test_info()->name());
    registry_ = std::make_unique<ScopedPrivateRegistry>(folder_ + "registry");
    // The words in the tests are measured against these few entries: invented ones such as "qzz"
    // are in none of the lists and so are reported, unless an option or an earlier answer lets
    // them pass.
    BuildTestDictionary(folder_ + "engpol5.sg", kKindMain, kLangEnglish, kLangPolish,
                        {"do_#V1 robić", "dog_#N1 pies", "home_#N1 dom", "horse_#N1 koń", "house_#N1 dom",
                         "the_#D1 ten", "is_#V1 jest", "a_#D1 jakiś", "zebra_#N1 zebra", "Paris_#N1 Paryż"});
    BuildTestDictionary(folder_ + "eng5.so", kKindReferences, kLangEnglish, kLangPolish,
                        {"dogs\\\xC2\xB5" "dog", "houses\\\xC2\xB5" "house"});
    BuildTestDictionary(folder_ + "engpol5.su", kKindUser, kLangEnglish, kLangPolish, {"gizmo_#N1 gadżet"});
    BuildTestDictionary(folder_ + "frapol5.sg", kKindMain, kLangFrench, kLangPolish,
                        {"\xC3\xA9" "cole_#N1 szkoła", "maison_#N1 dom"});
    TVRKAppConst record = ThisEditionConst();
    record.TestBuild = true;
    record.DictionaryFolder = folder_;
    SetAppConst(record);
    SetProgramKind(kProgramTranslator);
    InstallDictionarySetsForSettings();
    DictionarySets().Clear();
    Settings().SetDefaults(kProgramTranslator, {});
    Settings().JezykInterfejsu = 1;
    Settings().ApplyInterfaceLanguage();
    Settings().DataFolder = folder_;
    // The six flags in order: ignore words in capitals, ignore words with digits, ignore repeated
    // words, then seek candidates in the main, the reference and the user dictionaries. A test
    // that needs other values stores them over these.
    SpellingOptions{true, true, false, true, true, true}.StoreInSettings();
  }
  // The record, the kind and the dictionary sets belong to the whole program, so they are put back
  // for the next test. The private registry goes later, with the fixture object itself.
  void TearDown() override {
    DictionarySets().Clear();
    InstallSettingsDictionaries(nullptr);
    SetAppConst(ThisEditionConst());
    SetProgramKind(0);
  }

  struct Run {
    std::vector<std::string> lines;
    std::string text;
  };
  // Checks the text with the caret at `start` (a selection when `length`).
  Run Check(const std::string& text, const std::vector<std::string>& answers, int start = 0, int length = 0,
            bool rest = true, int pair = 1) {
    PlainTextSpellingPane pane(Utf8ToUtf16(text));
    pane.Select(start, length);
    ScriptedSpellingQuestions dialog;
    // The answers are used up in order, one for each word asked. When none are left, the word
    // keeps its text and the check goes on, which is why many cases pass an empty list.
    for (const std::string& a : answers) {
      ScriptedSpellingQuestions::Step step;
      EXPECT_TRUE(ScriptedSpellingQuestions::ParseStep(a, step)) << a;
      dialog.Steps.push_back(step);
    }
    dialog.RestAnswer = rest;
    {
      // The thread works on the pane and the dialog, so both are declared outside this block and
      // outlive it. The block ends the thread object before the log and the text are read.
      TSprawdzPisownieThread thread(pane, dialog, pair);
      // Set before Start, since the dialog may be asked for an answer as soon as the thread runs.
      dialog.Thread = &thread;
      thread.Start();
      thread.WaitFor();
      EXPECT_FALSE(thread.FatalException());
    }
    std::vector<std::string> asked;
    for (const std::string& line : dialog.Lines)
      if (!line.starts_with("candidates=")) asked.push_back(line);
    candidates_.clear();
    for (const std::string& line : dialog.Lines)
      if (line.starts_with("candidates=")) candidates_.push_back(line.substr(11));
    longest_ = pane.LongestRange();
    std::string result = Utf16ToUtf8(pane.Text());
    std::replace(result.begin(), result.end(), '\r', '\n');
    return {asked, result};
  }

  std::string folder_;
  std::unique_ptr<ScopedPrivateRegistry> registry_;
  std::vector<std::string> candidates_;
  std::size_t longest_ = 0;
};

using Lines = std::vector<std::string>;

// The unknown words stand at 0, 4 and 8, so the asked positions show the order of the ranges. The
// selection, or the part from the caret on, comes first; "rest" is logged only if text remains
// outside it. A yes goes on behind the first range and then from the start up to it: for the
// selection of "qbb" that gives 4, 8, 0.
TEST_F(SpellingCheck, TheRangeAndTheRestQuestion) {
  struct Case {
    const char* name;
    int start;
    int length;
    bool rest;
    Lines lines;
  };
  // "qa1 qb2 qc3": three unknown words at 0, 4 and 8 (digits ignored off).
  SpellingOptions{true, false, false, false, false, false}.StoreInSettings();
  const std::string text = "qaa qbb qcc";
  const Case cases[] = {
      {"whole text from 0: no question", 0, 0, true, {"ask qaa 0", "ask qbb 4", "ask qcc 8", "done"}},
      {"selection first, then after it, then before it, once each",
       4,
       3,
       true,
       {"ask qbb 4", "rest", "ask qcc 8", "ask qaa 0", "done"}},
      {"selection, No to the rest", 4, 3, false, {"ask qbb 4", "rest", "done"}},
      {"caret inside: to the end, then from the start to the caret",
       4,
       0,
       true,
       {"ask qbb 4", "ask qcc 8", "rest", "ask qaa 0", "done"}},
      {"selection from 0: the part after it only", 0, 3, true, {"ask qaa 0", "rest", "ask qbb 4", "ask qcc 8", "done"}},
      {"selection to the end: the part before it only", 8, 3, true, {"ask qcc 8", "rest", "ask qaa 0", "ask qbb 4", "done"}},
      {"the whole text selected", 0, 11, true, {"ask qaa 0", "ask qbb 4", "ask qcc 8", "done"}},
  };
  for (const Case& c : cases) EXPECT_EQ(Check(text, {}, c.start, c.length, c.rest).lines, c.lines) << c.name;
}

// The rows show which rules let a word through without a question: the dictionaries, the options,
// and the lists built by change-all and ignore-all. Such a word leaves no "ask" line, so the log
// shows what was asked and the text shows what was replaced.
TEST_F(SpellingCheck, TheCheckOrder) {
  struct Case {
    const char* name;
    SpellingOptions options;
    const char* text;
    Lines answers;
    Lines lines;
    const char* result;
  };
  const SpellingOptions none{false, false, false, false, false, false};
  const SpellingOptions capitals{true, false, false, false, false, false};
  const SpellingOptions digits{false, true, false, false, false, false};
  const SpellingOptions repeated{false, false, true, false, false, false};
  const Case cases[] = {
      {"known words pass", none, "the dog is a horse", {}, {"done"}, "the dog is a horse"},
      {"a form of the references and a user word pass", none, "dogs gizmo", {}, {"done"}, "dogs gizmo"},
      {"capitals option", capitals, "QZX qzx", {}, {"ask qzx 4", "done"}, "QZX qzx"},
      {"capitals off", none, "QZX", {}, {"ask QZX 0", "done"}, "QZX"},
      {"digits option", digits, "qz9 qzz", {}, {"ask qzz 4", "done"}, "qz9 qzz"},
      {"repeated-words option", repeated, "qzz qzz", {}, {"ask qzz 0", "done"}, "qzz qzz"},
      {"repeated off", none, "qzz qzz", {}, {"ask qzz 0", "ask qzz 4", "done"}, "qzz qzz"},
      // The options come before the two lists: a word in capitals keeps its
      // text after a change-all of its small-letter form.
      {"options before change-all", capitals, "qzz QZZ", {"change-all:dog"}, {"ask qzz 0", "done"}, "dog QZZ"},
      {"change-all in any case", none, "qzz QZZ Qzz", {"change-all:dog"}, {"ask qzz 0", "done"}, "dog dog dog"},
      {"ignore-all in any case", none, "qzz Qzz qyy", {"ignore-all"}, {"ask qzz 0", "ask qyy 8", "done"}, "qzz Qzz qyy"},
      {"ignore once", none, "qzz qzz", {"ignore"}, {"ask qzz 0", "ask qzz 4", "done"}, "qzz qzz"},
      // A replacement is for its word only: the next word accepted by an
      // option or the ignore-all list keeps its text.
      {"change, then a word accepted by an option",
       capitals,
       "qzz QYY",
       {"change:dog"},
       {"ask qzz 0", "done"},
       "dog QYY"},
      {"change, then a word of the ignore-all list",
       none,
       "qyy qzz qyy",
       {"ignore-all", "change:dog"},
       {"ask qyy 0", "ask qzz 4", "done"},
       "qyy dog qyy"},
      {"one-letter words are never reported", none, "x q z", {}, {"done"}, "x q z"},
  };
  for (const Case& c : cases) {
    c.options.StoreInSettings();
    const Run run = Check(c.text, c.answers);
    EXPECT_EQ(run.lines, c.lines) << c.name;
    EXPECT_EQ(run.text, c.result) << c.name;
  }
}

TEST_F(SpellingCheck, ReplacementsKeepTheLaterPositionsRight) {
  SpellingOptions{false, false, false, false, false, false}.StoreInSettings();
  // Longer and shorter replacements in one paragraph and across paragraphs;
  // each later word is asked at its place in the changed text.
  const Run run = Check("qa qbbbbb qc\nqdd qe", {"change:horse", "change:do", "ignore", "change:zebra", "ignore"});
  // The shifts add up: "horse" for "qa" moves the rest by 3, so "qbbbbb" is found at 3 + 3 = 6.
  // "do" for six letters takes 4 back, which puts "qc" at 10 - 1 = 9 and "qdd" at 13 - 1 = 12.
  // "zebra" adds 2, and "qe" moves from 17 to 18.
  EXPECT_EQ(run.lines, (Lines{"ask qa 0", "ask qbbbbb 6", "ask qc 9", "ask qdd 12", "ask qe 18", "done"}));
  EXPECT_EQ(run.text, "horse do qc\nzebra qe");
  // The rest of the text after a replacement inside the selection.
  const Run selected = Check("qa qbb qcc", {"change:horse", "ignore", "ignore"}, 3, 3);
  // The selected word grows by 2, so the part after the selection has to begin behind "horse",
  // with "qcc" at 7 + 2 = 9. The part before it keeps its positions.
  EXPECT_EQ(selected.lines, (Lines{"ask qbb 3", "rest", "ask qcc 9", "ask qa 0", "done"}));
  EXPECT_EQ(selected.text, "qa horse qcc");
}

TEST_F(SpellingCheck, ParagraphBreaksAndEmptyParagraphs) {
  SpellingOptions{false, false, false, false, false, false}.StoreInSettings();
  // Line breaks count as one place each: two before "qaa" put it at 2, and its three letters with
  // three more breaks put "qbb" at 8. Empty paragraphs and the closing break give no question.
  const Run run = Check("\n\nqaa\n\n\nqbb\n", {});
  EXPECT_EQ(run.lines, (Lines{"ask qaa 2", "ask qbb 8", "done"}));
}

// The caret at 4 starts the run at "qbb". The stop at "qcc" ends it, so neither "qdd" in the next
// paragraph nor "qaa" before the caret is asked, while the replacement already made stays.
TEST_F(SpellingCheck, AStopEndsTheCheckAndKeepsTheReplacements) {
  SpellingOptions{false, false, false, false, false, false}.StoreInSettings();
  const Run run = Check("qaa qbb qcc\nqdd", {"change:dog", "stop"}, 4, 0);
  // No rest question after a stop, but the finish message.
  EXPECT_EQ(run.lines, (Lines{"ask qbb 4", "ask qcc 8", "done"}));
  EXPECT_EQ(run.text, "qaa dog qcc\nqdd");
}

// Rows that switch on a single dictionary kind prove where a candidate came from: "dogz" gives
// "dogs" from the references but "dog" from the main dictionary. The order of the candidates
// counts too, as the whole joined line is compared.
TEST_F(SpellingCheck, CandidatesFromTheDictionariesTheOptionsName) {
  struct Case {
    SpellingOptions options;
    const char* word;
    const char* candidates;  // null: none sought
  };
  const Case cases[] = {
      {{false, false, false, true, true, true}, "hose", "horse|house|home"},
      {{false, false, false, true, false, false}, "dgo", "do|dog"},
      // Only the user dictionary knows "gizmo", only the references "dogs".
      {{false, false, false, false, false, true}, "gizm", "gizmo"},
      {{false, false, false, true, false, false}, "gizm", "(no suggestions found)"},
      {{false, false, false, false, true, false}, "dogz", "dogs"},
      {{false, false, false, true, false, false}, "dogz", "dog"},
      // Each in the dictionary's spelling.
      {{false, false, false, true, false, false}, "Pariss", "Paris"},
      {{false, false, false, false, false, false}, "hose", nullptr},
  };
  for (const Case& c : cases) {
    c.options.StoreInSettings();
    Check(c.word, {});
    if (c.candidates == nullptr) {
      EXPECT_TRUE(candidates_.empty()) << c.word;
    } else {
      ASSERT_EQ(candidates_.size(), 1u) << c.word;
      EXPECT_EQ(candidates_[0], c.candidates) << c.word;
    }
  }
}

// A user who answers while the candidates are still being sought: the
// search stops there and the answer counts.
class EarlyAnswer final : public SpellingQuestions {
 public:
  void ShowWord(std::u16string_view word, int) override { words.emplace_back(word); }
  void AddCandidate(std::u16string_view line) override { candidates.emplace_back(line); }
  // Stands for a user's click between two candidates: once the first one is listed and the thread
  // is waiting for an answer, it replies with a change to "horse". Without the Waiting test it
  // could answer when no question is open.
  void ProcessMessages() override {
    if (thread != nullptr && !candidates.empty() && thread->Waiting()) thread->AnswerW(kSpellingChange, u"horse");
  }
  // Tests done once instead of looping: if the early answer was taken, done is already true and
  // the flag stays false.
  void WaitForAnswer(const std::function<bool()>& done) override { waitedUnanswered = !done(); }
  bool AskRest() override { return false; }
  void ShowFinished() override {}

  TSprawdzPisownieThread* thread = nullptr;
  std::vector<std::u16string> words;
  std::vector<std::u16string> candidates;
  bool waitedUnanswered = false;
};

// "hose" with the same options gives "horse", "house" and "home" when nobody interrupts. A single
// candidate here shows that the answer stopped the search, and the changed text shows that it was
// not lost.
TEST_F(SpellingCheck, AnAnswerDuringTheCandidateSearchEndsIt) {
  SpellingOptions{false, false, false, true, true, true}.StoreInSettings();
  PlainTextSpellingPane pane(u"hose");
  EarlyAnswer dialog;
  {
    TSprawdzPisownieThread thread(pane, dialog, 1);
    dialog.thread = &thread;
    thread.Start();
    thread.WaitFor();
  }
  EXPECT_EQ(dialog.words, std::vector<std::u16string>{u"hose"});
  EXPECT_EQ(dialog.candidates, std::vector<std::u16string>{u"horse"});
  EXPECT_FALSE(dialog.waitedUnanswered);
  EXPECT_EQ(pane.Text(), u"horse");
}

TEST_F(SpellingCheck, FrenchElisionsAndTheBlankedT) {
  SpellingOptions{false, false, false, false, false, false}.StoreInSettings();
  // The pair comes from the two languages so that the French set is used. The dictionary holds
  // "école" without its article, so "l'école" passes only if the elided part is split off. "il"
  // stays at 16 because blanking "-t-" keeps its three places.
  const Run run = Check("l'\xC3\xA9" "cole parle-t-il", {}, 0, 0, true, LanguagesToPair(kLangFrench, kLangPolish));
  EXPECT_EQ(run.lines, (Lines{"ask parle 8", "ask il 16", "done"}));
}

TEST_F(SpellingCheck, ALargePaneIsReadParagraphByParagraph) {
  SpellingOptions{false, false, false, false, false, false}.StoreInSettings();
  std::string text;
  // 40 characters, made of words the main dictionary holds. Twenty copies make a paragraph of 800,
  // and with its break 801, so the loop stops after 1249 paragraphs.
  const std::string line = "the dog is a horse, the horse is a dog. ";
  while (text.size() < 1'000'000) {
    for (int i = 0; i < 20; ++i) text += line;
    text += '\n';
  }
  text += "qzz";
  // Bytes equal UTF-16 units here because the text is plain ASCII, so the byte count gives the
  // position the pane reports.
  const int last = static_cast<int>(text.size()) - 3;
  const Run run = Check(text, {"change:zebra"});
  EXPECT_EQ(run.lines, (Lines{"ask qzz " + std::to_string(last), "done"}));
  EXPECT_LE(longest_, line.size() * 20);
  EXPECT_TRUE(run.text.ends_with("a dog. \nzebra"));
}

TEST_F(SpellingCheck, BinaryTextIsOnlyWordsAndSeparators) {
  SpellingOptions{false, false, false, false, false, false}.StoreInSettings();
  std::string text;
  // Byte values 1 to 255 over and over, with 1 in place of zero. Those from 128 up, in rising
  // order, form no valid UTF-8, so the conversion meets malformed input as well.
  for (int i = 0; i < 4096; ++i) text += static_cast<char>(i % 256 == 0 ? 1 : i % 256);
  const std::u16string wide = Utf8ToUtf16(text);
  PlainTextSpellingPane pane(wide);
  ScriptedSpellingQuestions dialog;
  {
    TSprawdzPisownieThread thread(pane, dialog, 1);
    dialog.Thread = &thread;
    thread.Start();
    thread.WaitFor();
    EXPECT_FALSE(thread.FatalException());
  }
  ASSERT_FALSE(dialog.Lines.empty());
  EXPECT_EQ(dialog.Lines.back(), "done");
}

}  // namespace
}  // namespace vrk
