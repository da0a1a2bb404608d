/*
 * Builds option forms from item tables, captions them and lets the binding code reach the widgets
 * by name. Build makes the widgets under their parents and records them in a name map; ApplyTexts,
 * which has nothing to caption before Build, walks the same items again and can be repeated for
 * another language. WidgetOptionControls searches the maps of its forms and reads or sets the
 * widget found; a missing name or a widget of another type gives a default value or does nothing.
 * The custom boxes and colour helpers support these steps.
 */
#include "shared-ui/option_form_widgets.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QResizeEvent>
#include <QSpinBox>
#include <QVBoxLayout>
#include <algorithm>
#include <limits>

#include "engine/foundations/interface_texts.h"

namespace vrk {

// --- RadioGroupBox -----------------------------------------------------------------

RadioGroupBox::RadioGroupBox(int columns, QWidget* parent)
    : QGroupBox(parent), columns_(columns), buttons_(new QButtonGroup(this)) {
  // Becomes the box's layout through its parent argument; SetItems casts layout() to a grid
  // without checking.
  new QGridLayout(this);
  connect(buttons_, &QButtonGroup::idToggled, this, [this](int id, bool checked) {
    // A new choice toggles one button on and usually another off. Reporting only the one turned on
    // gives a single signal per change, and none when the choice is cleared. SetItemIndex raises
    // it as well as a click.
    if (checked) emit itemChanged(id);
  });
}

void RadioGroupBox::SetItems(const QStringList& items) {
  auto* grid = static_cast<QGridLayout*>(layout());
  // Read before the buttons go, since deleting the checked one loses the choice.
  const int chosen = ItemIndex();
  for (QAbstractButton* button : buttons_->buttons()) {
    buttons_->removeButton(button);
    delete button;
  }
  const int count = static_cast<int>(items.size());
  const int columns = columns_ <= 0 ? std::max(count, 1) : columns_;
  // Rounded up: 5 items in 2 columns give 3 rows, so items 0 to 2 fill the first column and 3 and
  // 4 the second. With no items, columns is at least 1, which keeps the division valid.
  const int rows = (count + columns - 1) / columns;
  for (int i = 0; i < count; ++i) {
    auto* button = new QRadioButton(items[i], this);
    buttons_->addButton(button, i);
    // Column by column, as the items of a radio group run.
    grid->addWidget(button, columns_ <= 0 ? 0 : i % rows, columns_ <= 0 ? i : i / rows);
  }
  // The new buttons start unchecked, so restoring the choice emits itemChanged again, even when
  // only the captions changed.
  SetItemIndex(chosen);
}

int RadioGroupBox::Count() const { return static_cast<int>(buttons_->buttons().size()); }

int RadioGroupBox::ItemIndex() const { return buttons_->checkedId(); }

void RadioGroupBox::SetItemIndex(int index) {
  if (QAbstractButton* button = buttons_->button(index)) {
    button->setChecked(true);
    return;
  }
  // None chosen: an exclusive group keeps its checked button otherwise.
  buttons_->setExclusive(false);
  for (QAbstractButton* button : buttons_->buttons()) button->setChecked(false);
  buttons_->setExclusive(true);
}

QAbstractButton* RadioGroupBox::Button(int index) const { return buttons_->button(index); }

// --- MarkSampleLabel ------------------------------------------------------------------

MarkSampleLabel::MarkSampleLabel(QWidget* parent) : QLabel(parent) {
  setFrameShape(QFrame::StyledPanel);
  setAlignment(Qt::AlignCenter);
  setAutoFillBackground(true);
  SetLook({});
}

void MarkSampleLabel::SetLook(MarkLook look) {
  look_ = look;
  // Starts from the label's present font, so family and size stay and only the four style marks
  // change.
  QFont shown = font();
  shown.setBold((look.style & kFontBold) != 0);
  shown.setItalic((look.style & kFontItalic) != 0);
  shown.setUnderline((look.style & kFontUnderline) != 0);
  shown.setStrikeOut((look.style & kFontStrikeOut) != 0);
  setFont(shown);
  QPalette colours = palette();
  colours.setColor(QPalette::WindowText, ColourOfSettings(look.colour));
  colours.setColor(QPalette::Window, Qt::white);
  setPalette(colours);
}

// --- StackedRowsBox ----------------------------------------------------------------------

void StackedRowsBox::AddRow(QWidget* row) {
  row->setParent(this);
  // The order of the calls is the order of the rows from the top.
  rows_.push_back(row);
}

void StackedRowsBox::Arrange() {
  std::vector<bool> shown;
  // isHidden and not isVisible: on a page not yet on screen no row is visible, yet those not
  // hidden explicitly must get their place.
  for (QWidget* row : rows_) shown.push_back(!row->isHidden());
  const std::vector<int> tops = StackedRowTops(shown);
  // A negative top means that the row has no place, and its geometry is left alone. With the
  // second of three rows hidden, the third stands directly below the first.
  for (std::size_t i = 0; i < rows_.size(); ++i)
    if (tops[i] >= 0)
      rows_[i]->setGeometry(kStackedRowsLeft, tops[i], std::max(width() - 2 * kStackedRowsLeft, 0), kStackedRowsPitch);
  // The size hint depends on how many rows are shown, so the surrounding layout has to ask for it
  // again.
  updateGeometry();
}

QSize StackedRowsBox::sizeHint() const {
  int shown = 0;
  int width = 0;
  for (QWidget* row : rows_)
    if (!row->isHidden()) {
      ++shown;
      width = std::max(width, row->sizeHint().width());
    }
  // The rows are placed by hand and not by a layout, so the size is added up here: two shown rows
  // need the top offset, two pitches and the side margin once more below.
  return {width + 2 * kStackedRowsLeft, kStackedRowsTop + shown * kStackedRowsPitch + kStackedRowsLeft};
}

// Keeps a layout from squeezing the box until its fixed rows are cut off.
QSize StackedRowsBox::minimumSizeHint() const { return sizeHint(); }

void StackedRowsBox::resizeEvent(QResizeEvent* event) {
  QGroupBox::resizeEvent(event);
  // The rows take their width from the box, so a resize must place them again.
  Arrange();
}

// --- OptionForm ------------------------------------------------------------------------------

namespace {

QWidget* MakeWidget(const FormItem& item, QWidget* parent) {
  switch (item.kind) {
    case FormKind::kGroup: {
      auto* group = new QGroupBox(parent);
      // Build finds this grid through layout() when it places the group's children; without it
      // they would not be laid out.
      new QGridLayout(group);
      return group;
    }
    case FormKind::kStackedRows: return new StackedRowsBox(parent);
    case FormKind::kCheck: return new QCheckBox(parent);
    case FormKind::kRadio: return new QRadioButton(parent);
    case FormKind::kRadioGroup: return new RadioGroupBox(item.columns, parent);
    case FormKind::kCombo: {
      auto* combo = new QComboBox(parent);
      combo->setSizeAdjustPolicy(QComboBox::AdjustToContents);
      return combo;
    }
    case FormKind::kLabel: return new QLabel(parent);
    case FormKind::kEdit: return new QLineEdit(parent);
    case FormKind::kSpin: {
      auto* spin = new QSpinBox(parent);
      // Only the starting range; WidgetOptionControls::SetValue widens it when needed.
      spin->setRange(1, 9999);
      return spin;
    }
    case FormKind::kCheckList: {
      auto* list = new QListWidget(parent);
      list->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
      return list;
    }
    case FormKind::kButton: {
      auto* button = new QPushButton(parent);
      if (item.caption == 0) {
        button->setText(QStringLiteral("..."));
        button->setFixedWidth(button->fontMetrics().horizontalAdvance(QStringLiteral("...")) + 24);
      }
      return button;
    }
    case FormKind::kSample: return new MarkSampleLabel(parent);
  }
  // A kind without a case still gets a plain widget, so Build can go on without a null check.
  return new QWidget(parent);
}

bool IsContainer(FormKind kind) { return kind == FormKind::kGroup || kind == FormKind::kStackedRows; }

}  // namespace

// Works in three passes: it makes the widgets, adding them to a stacked box or page column at once
// or noting them in grid rows; then it fills the grids; last it shares out the spare height of the
// pages.
void OptionForm::Build(std::span<const FormItem> form, const std::map<std::string, QWidget*>& pages,
                       const WidgetMaker& make) {
  // Only a view is kept: the item table must outlive this object, because ApplyTexts walks it
  // again.
  form_ = form;
  // Rows of each grid parent, laid out once all its items exist.
  std::map<std::string_view, std::vector<std::vector<QWidget*>>> rows;
  std::vector<std::string_view> gridOrder;
  std::map<std::string_view, bool> pageStretches;
  std::map<std::string, QButtonGroup*> exclusive;
  std::vector<std::string_view> growing;  // groups holding a list: they grow with their page
  for (const FormItem& item : form) {
    // The parent is looked up among the widgets made so far, then among the pages. A container
    // must therefore come before its children in the table; an item whose parent is in neither
    // place is skipped.
    QWidget* parent = Widget(item.parent);
    const auto page = pages.find(std::string(item.parent));
    if (parent == nullptr && page != pages.end()) parent = page->second;
    if (parent == nullptr) continue;
    QWidget* widget = make ? make(item, parent) : nullptr;
    if (widget == nullptr) widget = MakeWidget(item, parent);
    widget->setObjectName(QString::fromUtf8(item.name.data(), static_cast<qsizetype>(item.name.size())));
    // The first widget under a name stays; a later item of the same name is made but cannot be
    // looked up.
    widgets_.emplace(std::string(item.name), widget);
    if (!item.exclusive.empty()) {
      QButtonGroup*& group = exclusive[std::string(item.exclusive)];
      // The first item with this name creates the button group and later ones join it, even from
      // another parent, so buttons in different boxes can exclude each other.
      if (group == nullptr) group = new QButtonGroup(parent);
      if (auto* button = qobject_cast<QAbstractButton*>(widget)) group->addButton(button);
    }
    if (auto* stacked = qobject_cast<StackedRowsBox*>(parent)) {
      stacked->AddRow(widget);
    } else if (page != pages.end() && parent == page->second) {
      // A page: its items one under the other, 8 pixels apart.
      auto* column = qobject_cast<QVBoxLayout*>(parent->layout());
      // Only a column made here is entered for a closing stretch; one the page already had keeps
      // its margins and spacing.
      if (column == nullptr) {
        column = new QVBoxLayout(parent);
        column->setContentsMargins(8, 8, 8, 8);
        column->setSpacing(8);
        pageStretches[item.parent] = true;
      }
      column->addWidget(widget);
    } else {
      auto& parentRows = rows[item.parent];
      if (parentRows.empty()) gridOrder.push_back(item.parent);
      // An item marked sameRow joins the row last begun in its parent; the parent's first item
      // opens a row either way.
      if (!item.sameRow || parentRows.empty()) parentRows.emplace_back();
      parentRows.back().push_back(widget);
      if (item.kind == FormKind::kCheckList) growing.push_back(item.parent);
    }
  }
  for (std::string_view parentName : gridOrder) {
    auto* grid = qobject_cast<QGridLayout*>(Widget(parentName)->layout());
    if (grid == nullptr) continue;
    const auto& parentRows = rows[parentName];
    int columns = 1;
    for (const auto& row : parentRows) columns = std::max(columns, static_cast<int>(row.size()));
    for (int r = 0; r < static_cast<int>(parentRows.size()); ++r) {
      const auto& row = parentRows[static_cast<std::size_t>(r)];
      for (int c = 0; c < static_cast<int>(row.size()); ++c) {
        // The last item of a short row takes the rest of the row; buttons
        // keep their own width.
        QWidget* widget = row[static_cast<std::size_t>(c)];
        // In a grid three columns wide, a row of two gives its first item one column and its
        // second 3 - 1 = 2.
        const int span = c + 1 == static_cast<int>(row.size()) ? columns - c : 1;
        const bool button = qobject_cast<QPushButton*>(widget) != nullptr;
        grid->addWidget(widget, r, c, 1, span, button ? Qt::AlignLeft : Qt::Alignment());
      }
    }
    // Spare width goes to the last column, which the last item of every row reaches.
    grid->setColumnStretch(columns - 1, 1);
  }
  for (std::string_view groupName : growing) {
    const FormItem* group = FindFormItem(form, groupName);
    const auto page = group != nullptr ? pages.find(std::string(group->parent)) : pages.end();
    // Only a group standing directly on a page can grow with it; a group nested deeper is passed
    // over.
    if (page == pages.end()) continue;
    if (auto* column = qobject_cast<QVBoxLayout*>(page->second->layout())) {
      // The group takes the page's spare height, so the empty stretch at the end is dropped; with
      // both, they would compete for it.
      column->setStretchFactor(Widget(groupName), 1);
      pageStretches[group->parent] = false;
    }
  }
  // On the remaining pages the closing stretch takes the spare height and holds the items together
  // at the top. The names were entered only after a match in pages, so at() finds them.
  for (const auto& [pageName, stretch] : pageStretches)
    if (stretch)
      if (auto* column = qobject_cast<QVBoxLayout*>(pages.at(std::string(pageName))->layout())) column->addStretch(1);
}

void OptionForm::ApplyTexts(int language) const {
  for (const FormItem& item : form_) {
    QWidget* widget = Widget(item.name);
    if (widget == nullptr) continue;
    const QString caption = item.caption != 0 ? InterfaceText(language, item.caption) : QString();
    QStringList items;
    // polishItems takes the items from language 0 whatever the interface language is.
    for (int number : item.items) items << InterfaceText(item.polishItems ? 0 : language, number);
    // A RadioGroupBox is a QGroupBox too; without the test of the kind it would stop here with a
    // title and no items.
    if (auto* group = qobject_cast<QGroupBox*>(widget); group != nullptr && IsContainer(item.kind)) {
      group->setTitle(caption);
    } else if (auto* radios = qobject_cast<RadioGroupBox*>(widget)) {
      radios->setTitle(caption);
      if (!item.items.empty()) radios->SetItems(items);
    } else if (auto* combo = qobject_cast<QComboBox*>(widget)) {
      // Clearing loses the choice and filling an empty combo selects its first entry, so the old
      // index is set again: 4 in a list that now has 3 entries becomes -1, and -1 stays -1. A
      // combo is emptied even when the table gives it no items.
      const int chosen = combo->currentIndex();
      combo->clear();
      combo->addItems(items);
      combo->setCurrentIndex(chosen < combo->count() ? chosen : -1);
    } else if (item.caption == 0) {
      // No caption number: the widget keeps the text it was made with, such as the "..." of a
      // small button.
      continue;
    } else if (auto* button = qobject_cast<QAbstractButton*>(widget)) {
      button->setText(caption);
    } else if (auto* label = qobject_cast<QLabel*>(widget)) {
      label->setText(caption);
    }
  }
}

QWidget* OptionForm::Widget(std::string_view name) const {
  const auto found = widgets_.find(name);
  return found == widgets_.end() ? nullptr : found->second;
}

// --- WidgetOptionControls ------------------------------------------------------------------------

QWidget* WidgetOptionControls::Find(std::string_view control) const {
  // The forms are searched in the order given, so a name used in two of them means the first.
  for (const OptionForm* form : forms_)
    if (QWidget* widget = form->Widget(control)) return widget;
  return nullptr;
}

bool WidgetOptionControls::Checked(std::string_view control) const {
  auto* button = qobject_cast<QAbstractButton*>(Find(control));
  return button != nullptr && button->isChecked();
}

void WidgetOptionControls::SetChecked(std::string_view control, bool checked) {
  // Qt ignores unchecking the chosen button of an exclusive group; checking another one is what
  // moves the choice.
  if (auto* button = qobject_cast<QAbstractButton*>(Find(control))) button->setChecked(checked);
}

// A control's own switch: a page that is disabled as a whole leaves it as it was.
bool WidgetOptionControls::Enabled(std::string_view control) const {
  QWidget* widget = Find(control);
  // Qt sets this attribute when the widget itself is disabled, whereas isEnabled is also false
  // when only a parent is.
  return widget != nullptr && !widget->testAttribute(Qt::WA_ForceDisabled);
}

int WidgetOptionControls::ItemIndex(std::string_view control) const {
  QWidget* widget = Find(control);
  if (auto* combo = qobject_cast<QComboBox*>(widget)) return combo->currentIndex();
  if (auto* radios = qobject_cast<RadioGroupBox*>(widget)) return radios->ItemIndex();
  // The same value as for a control with nothing chosen; callers cannot tell the two apart.
  return -1;
}

void WidgetOptionControls::SetItemIndex(std::string_view control, int index) {
  QWidget* widget = Find(control);
  if (auto* combo = qobject_cast<QComboBox*>(widget)) combo->setCurrentIndex(index < combo->count() ? index : -1);
  if (auto* radios = qobject_cast<RadioGroupBox*>(widget)) radios->SetItemIndex(index);
}

int WidgetOptionControls::Value(std::string_view control) const {
  auto* spin = qobject_cast<QSpinBox*>(Find(control));
  return spin != nullptr ? spin->value() : 0;
}

// A stored value outside the box's range widens it, so it comes back unchanged.
void WidgetOptionControls::SetValue(std::string_view control, int value) {
  auto* spin = qobject_cast<QSpinBox*>(Find(control));
  if (spin == nullptr) return;
  // The range comes first because setValue clamps to it: a stored 0 turns 1 to 9999 into 0 to
  // 9999. The wider range stays afterwards.
  spin->setRange(std::min(spin->minimum(), value), std::max(spin->maximum(), value));
  spin->setValue(value);
}

std::u16string WidgetOptionControls::Text(std::string_view control) const {
  auto* edit = qobject_cast<QLineEdit*>(Find(control));
  return edit != nullptr ? edit->text().toStdU16String() : std::u16string();
}

void WidgetOptionControls::SetText(std::string_view control, std::u16string_view text) {
  if (auto* edit = qobject_cast<QLineEdit*>(Find(control)))
    edit->setText(QString::fromUtf16(text.data(), static_cast<qsizetype>(text.size())));
}

std::vector<bool> WidgetOptionControls::ItemChecks(std::string_view control) const {
  std::vector<bool> checks;
  // One flag per row from the top, in the order SetCheckItems takes them.
  if (auto* list = qobject_cast<QListWidget*>(Find(control)))
    for (int i = 0; i < list->count(); ++i) checks.push_back(list->item(i)->checkState() == Qt::Checked);
  return checks;
}

void WidgetOptionControls::SetCheckItems(std::string_view control, const std::vector<std::u16string>& items,
                                         const std::vector<bool>& checks) {
  auto* list = qobject_cast<QListWidget*>(Find(control));
  if (list == nullptr) return;
  // Clearing forgets the current row. Row 5 in a list that now has 3 entries becomes 2; an empty
  // list gives -1, none.
  const int row = list->currentRow();
  list->clear();
  for (std::size_t i = 0; i < items.size(); ++i) {
    // Giving the list to the constructor appends the entry and makes the list its owner.
    auto* entry = new QListWidgetItem(QString::fromStdU16String(items[i]), list);
    entry->setFlags(entry->flags() | Qt::ItemIsUserCheckable);
    // The check box appears only once a state is set. Checks may be shorter than items; the
    // entries beyond its end start unchecked.
    entry->setCheckState(i < checks.size() && checks[i] ? Qt::Checked : Qt::Unchecked);
  }
  list->setCurrentRow(std::min(row, list->count() - 1));
}

MarkLook WidgetOptionControls::Look(std::string_view control) const {
  auto* sample = qobject_cast<MarkSampleLabel*>(Find(control));
  return sample != nullptr ? sample->Look() : MarkLook{};
}

void WidgetOptionControls::SetLook(std::string_view control, MarkLook look) {
  if (auto* sample = qobject_cast<MarkSampleLabel*>(Find(control))) sample->SetLook(look);
}

// --- Texts and colours ---------------------------------------------------------------------------

QString InterfaceText(int language, int number) {
  return QString::fromStdU16String(GetInterfaceTextW(language, number, false));
}

QString InterfaceTextWithoutAccelerator(int language, int number) {
  QString text = InterfaceText(language, number);
  QString result;
  for (qsizetype i = 0; i < text.size(); ++i) {
    // Skips the mark and copies the character after it unseen: "&Open" gives "Open" and "A && B"
    // gives "A & B". A mark at the very end has nothing to skip to and stays.
    if (text[i] == u'&' && i + 1 < text.size()) ++i;
    result += text[i];
  }
  return result;
}

QColor ColourOfSettings(std::uint32_t colour) {
  // Red is the lowest byte: 0x00FF8000 gives red 0, green 128 and blue 255. The top byte is
  // ignored.
  return QColor(static_cast<int>(colour & 0xFF), static_cast<int>((colour >> 8) & 0xFF),
                static_cast<int>((colour >> 16) & 0xFF));
}

std::uint32_t SettingsColourOf(const QColor& colour) {
  // Red 255, green 128 and blue 0 give 0x000080FF. Transparency is not stored.
  return static_cast<std::uint32_t>(colour.red()) | static_cast<std::uint32_t>(colour.green()) << 8 |
         static_cast<std::uint32_t>(colour.blue()) << 16;
}

}  // namespace vrk
