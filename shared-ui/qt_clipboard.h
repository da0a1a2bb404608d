// The clipboard services of the engine (engine/foundations/desktop_services.h)
// over QClipboard, and the watch that tells a window of every new clipboard
// content (the automatic import).
//
// The text another program has selected is the X11 PRIMARY selection, read
// without touching the clipboard; a desktop without one (Wayland without
// primary selection, offscreen) has no selected text. GUI thread only.
#pragma once

#include <QMetaObject>
#include <QObject>

#include "engine/foundations/desktop_services.h"

namespace vrk {

// The system clipboard (QClipboard::Clipboard).
class QtClipboardService final : public ClipboardService {
 public:
  std::optional<std::u16string> GetText() override;
  void Clear() override;
  // Every format the clipboard holds, copied; Restore puts them back (an
  // empty clipboard is restored as empty).
  std::any Save() override;
  void Restore(const std::any& saved) override;
};

// The selection of whichever program (QClipboard::Selection).
class QtSelectionService final : public SelectionService {
 public:
  std::optional<std::u16string> SelectedText() override;
};

// Tells of every change of the clipboard's content while it watches.
class ClipboardWatch final : public QObject {
  Q_OBJECT

 public:
  explicit ClipboardWatch(QObject* parent = nullptr);
  ~ClipboardWatch() override;

  void Start();
  void Stop();
  bool Watching() const { return static_cast<bool>(connection_); }

 signals:
  // The clipboard holds something new (from this program or another).
  void changed();

 private:
  QMetaObject::Connection connection_;
};

}  // namespace vrk
