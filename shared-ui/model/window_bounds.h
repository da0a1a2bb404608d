// A window's rectangle in screen pixels, as the windows' first bounds and
// their stored positions give it.
#pragma once

namespace vrk {

struct WindowBounds {
  int Left = 0;
  int Top = 0;
  int Width = 0;
  int Height = 0;
  bool operator==(const WindowBounds&) const = default;
};

}  // namespace vrk
