/*
 * Builds option pages from tables: the base frame creates widgets from a form table and moves
 * values between them and the global settings through a binding table. The Russian, Spanish and
 * Polish subclasses supply their tables, and the Polish one also decides which target-language
 * groups appear.
 */
#include "shared-ui/grammar_option_pages.h"

#include <QGroupBox>

#include "engine/foundations/settings_object.h"
#include "shared-ui/model/option_pages.h"
#include "shared-ui/qt_fonts.h"
#include "shared-ui/settings_observers.h"

namespace vrk {

GrammarOptionsFrame::GrammarOptionsFrame(std::span<const FormItem> form, std::span<const OptionBinding> bindings,
                                         QWidget* parent)
    : OptionsPageFrame(parent), bindings_(bindings) {
  // The form is built before ApplyTexts, which captions its widgets. Only a span of the bindings
  // is kept, so their table must outlive the page.
  form_.Build(form, {{"page", this}});
  ApplyTexts();
  AddLanguageObserverFor(this, [this] { ApplyTexts(); });
}

void GrammarOptionsFrame::LoadSettings() {
  // A short-lived adapter through which the bindings reach this form's widgets.
  WidgetOptionControls controls({&form_});
  LoadBindings(bindings_, Settings(), controls);
}

void GrammarOptionsFrame::StoreSettings() {
  WidgetOptionControls controls({&form_});
  StoreBindings(bindings_, Settings(), controls);
}

void GrammarOptionsFrame::ApplyTexts() {
  setFont(InterfaceFont());
  form_.ApplyTexts(Settings().JezykInterfejsu);
}

TfraOpcjeGramatykaRuTemplate::TfraOpcjeGramatykaRuTemplate(QWidget* parent)
    : GrammarOptionsFrame(RussianPageForm(), RussianPageBindings(), parent) {
  setObjectName(QStringLiteral("fraOpcjeGramatykaRu"));
}

TfraOpcjeGramatykaEsTemplate::TfraOpcjeGramatykaEsTemplate(QWidget* parent)
    : GrammarOptionsFrame(SpanishPageForm(), SpanishPageBindings(), parent) {
  setObjectName(QStringLiteral("fraOpcjeGramatykaEs"));
}

TfraOpcjeGramatykaPlTemplate::TfraOpcjeGramatykaPlTemplate(QWidget* parent)
    : GrammarOptionsFrame(PolishPageForm(), PolishPageBindings(), parent) {
  setObjectName(QStringLiteral("fraOpcjeGramatykaPl"));
}

// The target groups stand one under the other; an edition of Polish and one
// other language shows exactly one of them under the second group.
void TfraOpcjeGramatykaPlTemplate::ArrangeControls() {
  const OptionsContext context = CurrentOptionsContext(Settings(), false);
  for (std::string_view name : ContextControls())
    if (QWidget* group = Form().Widget(name)) {
      // Any state other than kShown hides the group and disables it as well.
      const bool shown = ControlState(name, context) == ControlShown::kShown;
      group->setVisible(shown);
      group->setEnabled(shown);
    }
}

}  // namespace vrk
