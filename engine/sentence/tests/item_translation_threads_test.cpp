/*
 * Runs translation threads over lists of lines held in memory and checks what is fetched, stored
 * and reported, and in which order. Two vector-backed lists, one of Unicode lines and one of 8-bit
 * lines, stand behind a thread that logs its progress events, while a third thread walks a list
 * that shrinks as it goes. A test gives the thread its list, starts it and waits, and looks at the
 * results only after the wait, since the worker fills them. The fixture pins the working mode and
 * installs a counting synchronizer for the length of each test.
 */
#include "engine/sentence/item_translation_threads.h"

#include <gtest/gtest.h>

#include <atomic>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/foundations/code_pages.h"
#include "engine/foundations/engine_text.h"
#include "engine/foundations/language_table.h"
#include "engine/foundations/settings_object.h"
#include "engine/foundations/thread_base.h"
#include "counting_synchronizer.h"
#include "fixture_set_support.h"

namespace vrk {
namespace {

using testing_support::CountingSynchronizer;
using testing_support::FixtureSet;

// Unicode lines in a vector; records the lines fetched and stored, and runs
// a hook on every fetch.
class VectorWideLines : public WideLineList {
 public:
  explicit VectorWideLines(std::vector<std::string> utf8) {
    for (const std::string& line : utf8) lines_.push_back(Utf8ToUtf16(line));
  }
  int Count() const override { return static_cast<int>(lines_.size()); }
  std::u16string Line(int index) const override {
    // The index is recorded before the hook runs, so a fetch during which the hook asks for a stop
    // still counts as fetched. The recording vector is mutable because fetching is a const
    // operation.
    fetched.push_back(index);
    if (OnFetch) OnFetch(index);
    return lines_.at(static_cast<std::size_t>(index));
  }
  void SetLine(int index, std::u16string_view text) override {
    // Recorded before the bounds-checked write, so even an index outside the list would leave its
    // trace here.
    stored.push_back(index);
    lines_.at(static_cast<std::size_t>(index)) = std::u16string(text);
  }
  std::vector<std::string> Utf8() const {
    std::vector<std::string> out;
    for (const std::u16string& line : lines_) out.push_back(Utf16ToUtf8(line));
    return out;
  }

  std::function<void(int)> OnFetch;
  mutable std::vector<int> fetched;
  std::vector<int> stored;

 private:
  std::vector<std::u16string> lines_;
};

// 8-bit lines (engine text of the languages) in a vector.
class VectorAnsiLines : public AnsiLineList {
 public:
  explicit VectorAnsiLines(std::vector<std::string> initial) : lines(std::move(initial)) {}
  int Count() const override { return static_cast<int>(lines.size()); }
  std::string Line(int index) const override { return lines.at(static_cast<std::size_t>(index)); }
  void SetLine(int index, std::string_view text) override { lines.at(static_cast<std::size_t>(index)) = text; }
  std::vector<std::string> lines;
};

// A list thread that logs its progress as text: the range event as "range 0..4 at 0", each line
// event as its bare position. The handlers capture this and append to Events, so Events may be
// read only once the run is over.
class ListThread : public TTransThreadStringList {
 public:
  ListThread() {
    SetDirection(static_cast<std::uint8_t>(LanguagesToPair(kLangEnglish, kLangPolish)));
    ReportWords = false;
    OnProgress = [this](TCustomTransThread2&, int min, int max, int position) {
      Events.push_back("range " + std::to_string(min) + ".." + std::to_string(max) + " at " +
                       std::to_string(position));
    };
    OnLineProgress = [this](TCustomTransThread2&, int, int, int position) {
      Events.push_back(std::to_string(position));
    };
  }
  // The wait belongs in this destructor: after its body Events is destroyed, and a worker still
  // running would report into a dead object. Tests declare their lines before the thread, so the
  // lines outlive the wait too.
  ~ListThread() override { WaitFor(); }
  void Run() {
    Start();
    WaitFor();
  }
  std::vector<std::string> Events;
};

// The mode lives in the shared settings, so it is saved and put back to keep one test from
// changing the next. The synchronizer is taken out again for the same reason. The fixture keeps
// its own pointer to it so that a test can read the call count.
class ItemThreads : public testing::Test {
 protected:
  void SetUp() override {
    savedMode_ = Settings().TrybPracy;
    Settings().TrybPracy = 0;
    InstallThreadSynchronizer(synchronizer_);
  }
  void TearDown() override {
    Settings().TrybPracy = savedMode_;
    InstallThreadSynchronizer(nullptr);
  }

  FixtureSet set_{"thread_set"};
  std::shared_ptr<CountingSynchronizer> synchronizer_ = std::make_shared<CountingSynchronizer>();
  std::uint8_t savedMode_ = 0;
};

TEST_F(ItemThreads, EveryLineIsTranslatedInPlaceWithProgressInOrder) {
  VectorWideLines lines({"My green dog.", "", "The café.", "Москва and my cat."});
  ListThread thread;
  thread.Lines = &lines;
  thread.Run();
  ASSERT_EQ(thread.ErrorKind, 0);
  EXPECT_TRUE(thread.Finished);
  EXPECT_EQ(lines.Utf8(), (std::vector<std::string>{"My zielony pies.", "", "The kawiarnia.", "Москва and my kot."}));
  EXPECT_EQ(lines.fetched, (std::vector<int>{0, 1, 2, 3}));
  EXPECT_EQ(thread.Events, (std::vector<std::string>{"range 0..4 at 0", "1", "2", "3", "4"}));
  // Prepare, the range, and per line fetch, store and progress: all on the UI side.
  EXPECT_EQ(synchronizer_->Calls, 2 + 3 * 4);
}

TEST_F(ItemThreads, EightBitLinesAreTranslatedInTheirOwnForm) {
  // The input is encoded for the source language, but the stored result is 8-bit text of the
  // target language, so the check below decodes it with Polish.
  VectorAnsiLines lines({WideToAnsiText(Utf8ToUtf16("The green café."), kLangEnglish), "My dog."});
  ListThread thread;
  thread.Lines = &lines;
  thread.Run();
  ASSERT_EQ(thread.ErrorKind, 0);
  ASSERT_EQ(lines.lines.size(), 2u);
  EXPECT_EQ(AnsiToWideText(lines.lines[0], kLangPolish, true), Utf8ToUtf16("The zielony kawiarnia."));
  EXPECT_EQ(lines.lines[1], "My pies.");
}

TEST_F(ItemThreads, AnEmptyOrMissingListFetchesNothingAndStillReportsItsRange) {
  VectorWideLines empty({});
  // A list with no lines and no list at all must look alike from outside: one range event of 0..0
  // and no line event.
  for (bool withList : {true, false}) {
    SCOPED_TRACE(withList ? "empty list" : "no list");
    ListThread thread;
    if (withList) thread.Lines = &empty;
    thread.Run();
    EXPECT_EQ(thread.ErrorKind, 0);
    EXPECT_TRUE(thread.Finished);
    EXPECT_EQ(thread.Events, (std::vector<std::string>{"range 0..0 at 0"}));
  }
  EXPECT_TRUE(empty.fetched.empty());
}

// A stop asked while an item is in hand (here, from the UI side while the
// item is fetched): the item is never stored, and no later one is fetched;
// the items done before keep their translation.
TEST_F(ItemThreads, AStopDuringAnItemLeavesItAndEveryLaterOneUntouched) {
  VectorWideLines lines({"My dog.", "My cat.", "My green house."});
  ListThread thread;
  // The stop arrives while "My cat." is being fetched, so index 1 appears among the fetched lines
  // but not among the stored ones, and its progress event "2" is missing.
  lines.OnFetch = [&thread](int index) {
    if (index == 1) thread.Terminate();
  };
  thread.Lines = &lines;
  thread.Run();
  EXPECT_EQ(thread.ErrorKind, 0);
  EXPECT_TRUE(thread.Finished);
  EXPECT_EQ(lines.Utf8(), (std::vector<std::string>{"My pies.", "My cat.", "My green house."}));
  EXPECT_EQ(lines.fetched, (std::vector<int>{0, 1}));
  EXPECT_EQ(lines.stored, (std::vector<int>{0}));
  EXPECT_EQ(thread.Events, (std::vector<std::string>{"range 0..3 at 0", "1"}));
}

// A walk numbered from 1 (host collections) whose store step removes its
// item: the walk reads the count and the index afresh every time.
class ShrinkingHostThread : public TCustomTransThreadLines {
 public:
  std::vector<std::string> items{"dog", "cat", "house"};
  std::vector<std::string> stored;
  ShrinkingHostThread() {
    SetDirection(static_cast<std::uint8_t>(LanguagesToPair(kLangEnglish, kLangPolish)));
    ReportWords = false;
  }
  ~ShrinkingHostThread() override { WaitFor(); }

 protected:
  void PrepareItems() override {
    ZeroBased = false;
    ItemCount = static_cast<std::int32_t>(items.size());
    // Taken once, so the progress range stays at 3 while ItemCount falls with every store.
    ProgressMax = ItemCount;
  }
  void FetchItem() override {
    // Items are numbered from 1 here and the vector from 0, hence the subtraction. The wide and
    // the 8-bit input are both set from the same item so that they agree.
    InputWideText = Utf8ToUtf16(items.at(static_cast<std::size_t>(CurrentItem - 1)));
    InputText = WideToAnsiText(InputWideText, SourceLanguage);
  }
  void StoreItem() override {
    stored.push_back(Utf16ToUtf8(OutputWideText));
    items.erase(items.begin() + (CurrentItem - 1));
    // Erasing moves the next item into the freed place, so the index steps back: after "dog" it
    // goes from 1 to 0, the walk advances it to 1, and that is now "cat". Without this step "cat"
    // would be skipped. The count must drop as well, or the walk would go on after "house" and
    // fetch from an empty vector, which throws.
    --CurrentItem;
    --ItemCount;
  }
};

TEST_F(ItemThreads, ADescendantMayChangeTheIndexAndTheCountWhileStoring) {
  ShrinkingHostThread thread;
  thread.Start();
  thread.WaitFor();
  ASSERT_EQ(thread.ErrorKind, 0);
  EXPECT_EQ(thread.stored, (std::vector<std::string>{"pies", "kot", "dom"}));
  EXPECT_TRUE(thread.items.empty());
}

}  // namespace
}  // namespace vrk
