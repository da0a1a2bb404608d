// The widgets of the options forms (shared-ui/model/option_forms.h): the
// builder that makes a form's controls on its pages, the re-captioning walk,
// and the controls as the binding tables reach them (OptionControls over
// the widgets). Also the few widgets the forms need beyond Qt's own: a
// captioned group of radio buttons, a sample label of a marked word's look,
// and a group box whose check boxes stand at fixed rows. GUI thread only.
#pragma once

#include <QColor>
#include <QGroupBox>
#include <QLabel>
#include <QStringList>
#include <functional>
#include <map>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "shared-ui/model/option_bindings.h"
#include "shared-ui/model/option_forms.h"

class QAbstractButton;
class QButtonGroup;

namespace vrk {

// A captioned group of radio buttons, one per item; ItemIndex -1 for none.
class RadioGroupBox final : public QGroupBox {
  Q_OBJECT

 public:
  // `columns`: the number of columns; 0 puts every item in one row.
  explicit RadioGroupBox(int columns, QWidget* parent = nullptr);
  // Replaces the items, keeping the chosen index where it still exists.
  void SetItems(const QStringList& items);
  int Count() const;
  int ItemIndex() const;
  void SetItemIndex(int index);  // outside the items: none chosen
  QAbstractButton* Button(int index) const;

 signals:
  void itemChanged(int index);

 private:
  int columns_;
  QButtonGroup* buttons_;
};

// A framed sample text drawn in the style and colour of a marked word.
class MarkSampleLabel final : public QLabel {
  Q_OBJECT

 public:
  explicit MarkSampleLabel(QWidget* parent = nullptr);
  MarkLook Look() const { return look_; }
  void SetLook(MarkLook look);

 private:
  MarkLook look_;
};

// A group box that stands its shown check boxes at kStackedRowsLeft, from
// kStackedRowsTop on, kStackedRowsPitch pixels apart (StackedRowTops); a
// hidden box takes no row. Call Arrange after showing or hiding one.
class StackedRowsBox final : public QGroupBox {
  Q_OBJECT

 public:
  using QGroupBox::QGroupBox;
  void AddRow(QWidget* row);
  void Arrange();
  QSize sizeHint() const override;
  QSize minimumSizeHint() const override;

 protected:
  void resizeEvent(QResizeEvent* event) override;

 private:
  std::vector<QWidget*> rows_;
};

// The controls of a form, by name.
class OptionForm {
 public:
  // Makes the form's widgets under the pages (by name). `make` may supply a
  // widget of its own for an item (null: the builder's).
  using WidgetMaker = std::function<QWidget*(const FormItem& item, QWidget* parent)>;
  void Build(std::span<const FormItem> form, const std::map<std::string, QWidget*>& pages,
             const WidgetMaker& make = nullptr);
  // Captions and items in the interface language.
  void ApplyTexts(int language) const;

  QWidget* Widget(std::string_view name) const;
  template <class T>
  T* Get(std::string_view name) const {
    return qobject_cast<T*>(Widget(name));
  }
  std::span<const FormItem> Items() const { return form_; }

 private:
  std::span<const FormItem> form_;
  std::map<std::string, QWidget*, std::less<>> widgets_;
};

// The binding tables' view of the widgets of one or more forms.
class WidgetOptionControls final : public OptionControls {
 public:
  explicit WidgetOptionControls(std::vector<const OptionForm*> forms) : forms_(std::move(forms)) {}

  bool Checked(std::string_view control) const override;
  void SetChecked(std::string_view control, bool checked) override;
  bool Enabled(std::string_view control) const override;
  int ItemIndex(std::string_view control) const override;
  void SetItemIndex(std::string_view control, int index) override;
  int Value(std::string_view control) const override;
  void SetValue(std::string_view control, int value) override;
  std::u16string Text(std::string_view control) const override;
  void SetText(std::string_view control, std::u16string_view text) override;
  std::vector<bool> ItemChecks(std::string_view control) const override;
  void SetCheckItems(std::string_view control, const std::vector<std::u16string>& items,
                     const std::vector<bool>& checks) override;
  MarkLook Look(std::string_view control) const override;
  void SetLook(std::string_view control, MarkLook look) override;

 private:
  QWidget* Find(std::string_view control) const;
  std::vector<const OptionForm*> forms_;
};

// An interface text as a QString.
QString InterfaceText(int language, int number);
// The same without its accelerator marks ("&&" stays "&").
QString InterfaceTextWithoutAccelerator(int language, int number);
// A settings colour (0x00BBGGRR) as a Qt colour, and back.
QColor ColourOfSettings(std::uint32_t colour);
std::uint32_t SettingsColourOf(const QColor& colour);

}  // namespace vrk
