// The forms of the translation options: every control of the options
// dialog's pages and of the Russian, Spanish and Polish grammar pages, in
// order, with the page or group it lies in, its caption and its items as
// interface text numbers. The Qt side builds the widgets from these tables
// and re-captions them by walking the same tables after a change of the
// interface language; the binding tables (option_bindings.h) name the same
// controls. No Qt here.
#pragma once

#include <span>
#include <string_view>
#include <vector>

namespace vrk {

// What a form item is.
enum class FormKind {
  kGroup,        // a group box (its children lie in rows of a grid)
  kStackedRows,  // a group box whose check boxes stand at fixed rows (StackedRowTops)
  kCheck,        // a check box
  kRadio,        // a radio button, exclusive with those of the same `exclusive` name
  kRadioGroup,   // a captioned group of radio buttons, one per item
  kCombo,        // a drop-down list of the items
  kLabel,        // a text
  kEdit,         // a one-line edit
  kSpin,         // a number
  kCheckList,    // a list of items with check marks
  kButton,       // a push button ("..." without a caption)
  kSample,       // a framed sample text in a font's style and colour
};

// One control. `parent` is a page (a tab sheet's name, or "page" for a
// frame) or a group of the same table that comes before it. An item starts
// a new row of its parent unless `sameRow` puts it to the right of the one
// before.
struct FormItem {
  FormKind kind;
  std::string_view name;
  std::string_view parent;
  int caption = 0;              // text number; 0 for none
  std::vector<int> items = {};  // radio groups and combo boxes: their items' text numbers
  bool sameRow = false;
  std::string_view exclusive = {};  // radio buttons: the name of their exclusive set
  int columns = 1;                  // radio groups: columns; 0 for one per item
  bool polishItems = false;         // the items always in the Polish column
};

// The options dialog's controls (page by page in the order of the tabs).
std::span<const FormItem> TranslationOptionsForm();
// The grammar pages' own controls; their parent is "page".
std::span<const FormItem> RussianPageForm();
std::span<const FormItem> SpanishPageForm();
std::span<const FormItem> PolishPageForm();

// The item of a name in a form; null when none.
const FormItem* FindFormItem(std::span<const FormItem> form, std::string_view name);

// Rows of a group of stacked check boxes: the top of each box (-1 for a box
// that is not shown, which takes no row), from `top` on, `pitch` apart.
inline constexpr int kStackedRowsTop = 20;
inline constexpr int kStackedRowsPitch = 20;
inline constexpr int kStackedRowsLeft = 8;
std::vector<int> StackedRowTops(const std::vector<bool>& shown, int top = kStackedRowsTop, int pitch = kStackedRowsPitch);

}  // namespace vrk
