#include "engine/english/english_words.h"

#include <initializer_list>
#include <string_view>

namespace vrk {

namespace {

// Kind k is one of the kinds.
bool KindIn(int kind, std::initializer_list<int> kinds) {
  for (int k : kinds)
    if (kind == k) return true;
  return false;
}

}  // namespace

// --- TWypGrupaEn ---

bool TWypGrupaEn::IsPrepositionalGroup() const {
  if (KindIn(Kind, {4, 5, 10})) return true;
  if (Owner == nullptr || First < 0) return false;
  TCustomWypSlowa& words = *Owner;
  const auto wordIsOneOf = [&words](int i, std::string_view list) {
    return i >= 0 && i < words.WordCount() && words.GetWord(i)->TextIsOneOf(list, false, false);
  };
  if (KindIn(Kind, {11, 20})) return wordIsOneOf(First - 1, "<of>");
  if (!KindIn(Kind, {12, 21})) return false;
  // Back along the chain of coordinated groups; each step reaches a group
  // that starts further left, so the walk ends.
  const TCustomWypGrupa* group = this;
  while (true) {
    int b = group->First - 1;
    while (wordIsOneOf(b, "<and><or><,>")) --b;
    if (b < 0 || b >= words.WordCount()) return false;
    const TCustomWypGrupa* before = words.GetWord(b)->GetGroup();
    if (before == nullptr || before == &words.NoGroup() || before->First < 0 || before->First >= group->First)
      return false;
    group = before;
    if (KindIn(group->Kind, {12, 21})) continue;
    return KindIn(group->Kind, {11, 20}) && wordIsOneOf(group->First - 1, "<of>");
  }
}

bool TWypGrupaEn::IsSubjectGroup() const { return KindIn(Kind, {6, 9, 10, 25, 33}); }

TWypSlowoEn* TWypGrupaEn::WordAt(int k) const {
  if (Owner == nullptr) return nullptr;
  return static_cast<TWypSlowoEn*>(Owner->GetWord(First + k));
}

// --- TWypSlowoEn ---

TWypSlowoEn::TWypSlowoEn(TCustomWypSlowa& owner) : TCustomWypSlowo(owner) {}

// Every group of an English list is a TWypGrupaEn (the list makes them).
void TWypSlowoEn::SetGroup(TCustomWypGrupa* group) { group_ = static_cast<TWypGrupaEn*>(group); }

}  // namespace vrk
