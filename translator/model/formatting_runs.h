// The character-formatting runs of a span of a rich edit: the translator
// thread records the runs of a source paragraph and gives the translation the
// format of the source run at the same place.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/foundations/editor_services.h"

namespace vrk {

// What recording runs needs of a rich edit: select a span, tell whether all
// its characters have the same attributes, and read them. Positions are the
// control's own, 0-based.
class FormattedSpanSource {
 public:
  virtual ~FormattedSpanSource() = default;
  // Brackets the recording, so the control does not redraw meanwhile.
  virtual void BeginUpdate() {}
  virtual void EndUpdate() {}
  virtual void Select(int start, int length) = 0;
  // Every character of the selection has the same font, size, character
  // set, styles and colour (an empty selection counts as consistent).
  virtual bool SelectionConsistent() const = 0;
  // The attributes of the selection (of its first character when they vary).
  virtual TFont SelectionAttributes() const = 0;
};

// The formatting runs of a span: each run's start position and its
// character attributes, in text order.
class TFormatTekstu {
 public:
  // Clears, then records the runs of the span start..start+length. Each run
  // is the longest stretch of equal attributes from where the last one
  // ended, found by halving the rest of the span and growing back, so a run
  // costs a logarithmic number of selections. The selection is left empty
  // at the last run's start.
  void Capture(FormattedSpanSource& edit, int start, int length);
  // The index of the last run that starts at or before the position; -1
  // when there is none.
  int RunAt(int position) const;
  // The attributes of a run; null out of range.
  const TFont* Run(int index) const;
  int Count() const { return static_cast<int>(starts_.size()); }
  void Clear();
  // The run's start position; -1 out of range.
  int RunStart(int index) const;

 private:
  std::vector<std::int32_t> starts_;
  std::vector<TFont> fonts_;
};

}  // namespace vrk
