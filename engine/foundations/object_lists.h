// Owning lists of items with overridable item creation, and the list of boxed
// integers built on them.
#pragma once

#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

#include "char_set.h"

namespace vrk {

// An object holding one signed 32-bit integer.
class TIntObject {
 public:
  explicit TIntObject(std::int32_t value = 0) : Value(value) {}
  // Adds 1 to the held value.
  void Increment() { ++Value; }

  std::int32_t Value;
};

// A list that owns its items. Descendants say how an item is made (CreateItem)
// and may act on an item that leaves the list (FreeItem, called by Delete and
// Clear before the item is destroyed). Indexes are 0-based. The destructor
// destroys the remaining items without FreeItem (a base destructor cannot
// reach an override): a descendant whose FreeItem matters calls Clear in its
// own destructor.
template <class Item>
class TVRKBaseList {
 public:
  virtual ~TVRKBaseList() = default;

  int Count() const { return static_cast<int>(items_.size()); }

  // Deletes item 0 until the list is empty.
  void Clear() {
    while (!items_.empty()) Delete(0);
  }

  // Appends a new item; returns its index.
  int Add() {
    items_.push_back(CreateItem());
    return Count() - 1;
  }

  // Inserts a new item at `index` (0..Count); returns the index, or -1 when the
  // index is not valid for inserting.
  int Insert(int index) {
    if (!InRange(index, 0, Count())) return -1;
    items_.insert(items_.begin() + index, CreateItem());
    return index;
  }

  // Swaps two items; false when an index is outside 0..Count-1.
  bool Exchange(int i, int j) {
    if (!InRange(i, 0, Count() - 1) || !InRange(j, 0, Count() - 1)) return false;
    std::swap(items_[static_cast<std::size_t>(i)], items_[static_cast<std::size_t>(j)]);
    return true;
  }

  // Frees and removes the item at `index`; false outside 0..Count-1.
  bool Delete(int index) {
    if (!InRange(index, 0, Count() - 1)) return false;
    auto it = items_.begin() + index;
    std::unique_ptr<Item> item = std::move(*it);
    items_.erase(it);
    FreeItem(*item);
    return true;
  }

  // The item at `index`, or null outside 0..Count-1.
  Item* GetItem(int index) const {
    return InRange(index, 0, Count() - 1) ? items_[static_cast<std::size_t>(index)].get() : nullptr;
  }

 protected:
  // Makes a new item for Add and Insert.
  virtual std::unique_ptr<Item> CreateItem() = 0;
  // Called for an item leaving the list through Delete or Clear; the list
  // destroys it afterwards.
  virtual void FreeItem(Item& item) = 0;

 private:
  std::vector<std::unique_ptr<Item>> items_;
};

// A list of boxed integers; a new item holds 0. Calls with an index outside
// the list are ignored (or give null).
class TIntList : public TVRKBaseList<TIntObject> {
 public:
  TIntObject* GetIntObject(int index) const { return GetItem(index); }

  // Appends an item holding `value`; returns its index.
  int AddValue(std::int32_t value) {
    int index = Add();
    GetItem(index)->Value = value;
    return index;
  }

  // Inserts an item holding `value` at `index` (0..Count).
  void InsertValue(int index, std::int32_t value) {
    if (Insert(index) >= 0) GetItem(index)->Value = value;
  }

  // Adds 1 to the value at `index`.
  void IncValue(int index) {
    if (TIntObject* item = GetItem(index)) item->Increment();
  }

 protected:
  std::unique_ptr<TIntObject> CreateItem() override { return std::make_unique<TIntObject>(0); }
  void FreeItem(TIntObject&) override {}
};

}  // namespace vrk
