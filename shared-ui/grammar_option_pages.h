// The grammar pages of the options dialog for Russian, Spanish and Polish
// (TfraOpcjeGramatykaRuTemplate, ...Es..., ...Pl...). Each page is built from
// its form table and loads and stores through its binding table
// (shared-ui/model/option_forms.h, option_bindings.h); it re-captions itself
// after a change of the interface language. The Polish page shows the
// groups of its target languages only for the languages of the edition.
// GUI thread only.
#pragma once

#include <span>

#include "shared-ui/model/option_bindings.h"
#include "shared-ui/model/option_forms.h"
#include "shared-ui/option_form_widgets.h"
#include "shared-ui/options_page_frame.h"

namespace vrk {

// A page of one-to-one controls.
class GrammarOptionsFrame : public OptionsPageFrame {
  Q_OBJECT

 public:
  GrammarOptionsFrame(std::span<const FormItem> form, std::span<const OptionBinding> bindings,
                      QWidget* parent = nullptr);

  void LoadSettings() override;
  void StoreSettings() override;
  void ApplyTexts();
  const OptionForm& Form() const { return form_; }

 private:
  OptionForm form_;
  std::span<const OptionBinding> bindings_;
};

class TfraOpcjeGramatykaRuTemplate final : public GrammarOptionsFrame {
  Q_OBJECT

 public:
  explicit TfraOpcjeGramatykaRuTemplate(QWidget* parent = nullptr);
};

class TfraOpcjeGramatykaEsTemplate final : public GrammarOptionsFrame {
  Q_OBJECT

 public:
  explicit TfraOpcjeGramatykaEsTemplate(QWidget* parent = nullptr);
};

class TfraOpcjeGramatykaPlTemplate final : public GrammarOptionsFrame {
  Q_OBJECT

 public:
  explicit TfraOpcjeGramatykaPlTemplate(QWidget* parent = nullptr);
  // The target-language groups of the edition's languages shown, the others hidden.
  void ArrangeControls() override;
};

}  // namespace vrk
