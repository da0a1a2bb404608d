/*
 * Checks the owning list through a subclass that logs each item made and freed, and the integer
 * list built for counting. Items are numbered as they are made, so their values show where each
 * one went after inserting, exchanging and deleting. Bad indexes must leave the lists as they
 * were.
 */
#include "engine/foundations/object_lists.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace vrk {
namespace {

// A list that logs which items it makes and frees.
class LoggingList : public TVRKBaseList<TIntObject> {
 public:
  std::vector<std::string> log;
  // Clearing here, while this class is still whole, lets FreeItem reach the override and the log;
  // from the base destructor the call would no longer come here.
  ~LoggingList() override { Clear(); }

 protected:
  std::unique_ptr<TIntObject> CreateItem() override {
    log.push_back("create " + std::to_string(next_));
    return std::make_unique<TIntObject>(next_++);
  }
  void FreeItem(TIntObject& item) override { log.push_back("free " + std::to_string(item.Value)); }

 private:
  int next_ = 0;
};

TEST(VrkBaseList, AddInsertDeleteAndBounds) {
  LoggingList list;
  EXPECT_EQ(list.Add(), 0);
  EXPECT_EQ(list.Add(), 1);
  EXPECT_EQ(list.Insert(0), 0);    // item 2 first
  EXPECT_EQ(list.Insert(3), 3);    // at Count: appends
  EXPECT_EQ(list.Insert(5), -1);   // past Count
  EXPECT_EQ(list.Insert(-1), -1);
  ASSERT_EQ(list.Count(), 4);
  std::vector<int> values;
  for (int i = 0; i < list.Count(); ++i) values.push_back(list.GetItem(i)->Value);
  EXPECT_EQ(values, (std::vector<int>{2, 0, 1, 3}));

  // Out of range: nothing changes.
  EXPECT_FALSE(list.Delete(list.Count()));
  EXPECT_FALSE(list.Delete(-1));
  EXPECT_EQ(list.GetItem(list.Count()), nullptr);
  EXPECT_EQ(list.GetItem(-1), nullptr);
  EXPECT_FALSE(list.Exchange(0, 4));
  EXPECT_EQ(list.Count(), 4);

  // The values go from 2, 0, 1, 3 to 3, 0, 1, 2; deleting index 1 then frees item 0, and Clear
  // frees the rest from the front.
  EXPECT_TRUE(list.Exchange(0, 3));
  EXPECT_EQ(list.GetItem(0)->Value, 3);
  list.log.clear();
  EXPECT_TRUE(list.Delete(1));
  EXPECT_EQ(list.log, std::vector<std::string>{"free 0"});
  list.Clear();
  EXPECT_EQ(list.log, (std::vector<std::string>{"free 0", "free 3", "free 1", "free 2"}));
  EXPECT_EQ(list.Count(), 0);
}

TEST(IntList, ValuesAndIgnoredBadIndexes) {
  TIntList list;
  EXPECT_EQ(list.AddValue(5), 0);
  EXPECT_EQ(list.Add(), 1);  // a new item holds 0
  // The list is now 5, 7, 0, so the two increments below give 6, 7, 1.
  list.InsertValue(1, 7);
  list.IncValue(0);
  list.IncValue(2);
  list.InsertValue(9, 1);  // ignored
  list.IncValue(3);        // ignored
  ASSERT_EQ(list.Count(), 3);
  EXPECT_EQ(list.GetIntObject(0)->Value, 6);
  EXPECT_EQ(list.GetIntObject(1)->Value, 7);
  EXPECT_EQ(list.GetIntObject(2)->Value, 1);
  EXPECT_EQ(list.GetIntObject(3), nullptr);
}

}  // namespace
}  // namespace vrk
