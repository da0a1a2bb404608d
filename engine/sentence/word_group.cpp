/*
 * Keeps a group's span and its words' group pointers in step: moving either end repoints the words
 * that leave or join while the old index is still known. A change of kind is announced first and
 * then handed on to a linked group further right.
 */
#include "engine/sentence/word_group.h"

#include <algorithm>

#include "engine/sentence/word_base.h"
#include "engine/sentence/word_list.h"

namespace vrk {

TCustomWypGrupa::~TCustomWypGrupa() { OnChange = nullptr; }

int TCustomWypGrupa::Index() const { return Owner == nullptr ? -1 : Owner->IndexOfGroup(this); }

void TCustomWypGrupa::PointWords(int from, int to, TCustomWypGrupa* group) {
  if (Owner == nullptr) return;
  for (int k = std::max(from, 0); k <= to && k < Owner->WordCount(); ++k) Owner->GetWord(k)->SetGroup(group);
}

void TCustomWypGrupa::SetFirst(int i) {
  if (i < 0) return;
  if (First >= 0 && First < i) PointWords(First, i - 1, Owner == nullptr ? nullptr : &Owner->NoGroup());
  if (Last >= i) PointWords(i, Last, this);
  First = i;
}

void TCustomWypGrupa::SetLast(int i) {
  if (i < 0) return;
  if (Last > i) PointWords(i + 1, Last, Owner == nullptr ? nullptr : &Owner->NoGroup());
  if (First >= 0 && i >= First) PointWords(First, i, this);
  Last = i;
}

void TCustomWypGrupa::SetKind(int kind) {
  Kind = static_cast<std::uint8_t>(kind);
  if (OnChange) OnChange(*this);
  // The nested SetKind call makes this a chain: the kind travels beyond the next group only if
  // that one has flag 16 as well.
  if (!HasFlag(16) || Owner == nullptr) return;
  for (int k = Last + 1; k < Owner->WordCount(); ++k) {
    TCustomWypGrupa* next = Owner->GetWord(k)->GetGroup();
    if (next != nullptr && next != this && next->HasFlag(17)) {
      next->SetKind(kind);
      return;
    }
  }
}

}  // namespace vrk
