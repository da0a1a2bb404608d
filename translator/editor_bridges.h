// The translator's Qt-free editor logic (translator/model) over the rich
// edit: the formatting runs read from a pane, a pane as the workspace file
// reads and writes it, and the subject-domain and direction guesses over a
// pane's paragraphs. The translation window builds its workspace commands on
// these. UI thread only.
#pragma once

#include "shared-ui/rich_edit.h"
#include "translator/model/formatting_runs.h"
#include "translator/model/workspace_file.h"

namespace vrk {

// A rich edit as the source of formatting runs: the runs are found through
// the edit's own selection, which is left empty at the end.
class RichEditRuns final : public FormattedSpanSource {
 public:
  explicit RichEditRuns(RichEdit& edit) : edit_(edit) {}
  void BeginUpdate() override { edit_.BeginUpdate(); }
  void EndUpdate() override { edit_.EndUpdate(); }
  void Select(int start, int length) override { edit_.Select(start, length); }
  bool SelectionConsistent() const override { return edit_.SelectionConsistent(); }
  TFont SelectionAttributes() const override { return edit_.SelectionAttributes(); }

 private:
  RichEdit& edit_;
};

// A rich edit as a workspace pane: its document in and out.
class RichEditPane final : public RichTextPane {
 public:
  explicit RichEditPane(RichEdit& edit) : edit_(edit) {}
  RichTextDocument Document() const override { return edit_.Document(); }
  void SetDocument(const RichTextDocument& document) override { edit_.SetDocument(document); }
  int TextLength() const override { return edit_.TextLength(); }

 private:
  RichEdit& edit_;
};

// The guesses over a pane's paragraphs (text_guesses.h).
int DetectSubjectDomain(const RichEdit& editor, int language);
int GuessTextDirection(const RichEdit& editor, int sourceLanguage, int targetLanguage, int format);

}  // namespace vrk
