/*
 * Implements the clipboard and selection services on QClipboard, with one text reader, TextOf, for
 * both modes. Save and Restore work as a pair around a std::any whose exact content type they must
 * agree on. ClipboardWatch passes on QClipboard's change signal between Start and Stop.
 */
#include "qt_clipboard.h"

#include <QByteArray>
#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>
#include <QString>
#include <memory>
#include <utility>
#include <vector>

namespace vrk {
namespace {

QClipboard* SystemClipboard() { return QGuiApplication::clipboard(); }

// What the clipboard held: each format with its data.
using SavedFormats = std::vector<std::pair<QString, QByteArray>>;

// Missing data, data without text and empty text all give nullopt, so a returned string is never
// empty.
std::optional<std::u16string> TextOf(QClipboard::Mode mode) {
  const QMimeData* data = SystemClipboard()->mimeData(mode);
  if (!data || !data->hasText()) return std::nullopt;
  const QString text = data->text();
  if (text.isEmpty()) return std::nullopt;
  return text.toStdU16String();
}

}  // namespace

std::optional<std::u16string> QtClipboardService::GetText() { return TextOf(QClipboard::Clipboard); }

void QtClipboardService::Clear() { SystemClipboard()->clear(QClipboard::Clipboard); }

// Copies the bytes at once, because the QMimeData belongs to the clipboard and does not outlast a
// change of its content.
std::any QtClipboardService::Save() {
  auto saved = std::make_shared<SavedFormats>();
  if (const QMimeData* data = SystemClipboard()->mimeData(QClipboard::Clipboard))
    for (const QString& format : data->formats()) saved->emplace_back(format, data->data(format));
  // The conversion to a pointer to const matters: any_cast in Restore matches the exact type, and
  // a pointer to non-const would look like no saved content.
  return std::shared_ptr<const SavedFormats>(std::move(saved));
}

void QtClipboardService::Restore(const std::any& saved) {
  // The pointer form of any_cast returns null instead of throwing. An empty or foreign std::any, a
  // null pointer and an empty list all end in a cleared clipboard.
  const auto* formats = std::any_cast<std::shared_ptr<const SavedFormats>>(&saved);
  if (!formats || !*formats || (*formats)->empty()) {
    Clear();
    return;
  }
  // The clipboard takes the data over, so each restore gets a copy of its own.
  auto data = std::make_unique<QMimeData>();
  for (const auto& [format, bytes] : **formats) data->setData(format, bytes);
  SystemClipboard()->setMimeData(data.release(), QClipboard::Clipboard);
}

std::optional<std::u16string> QtSelectionService::SelectedText() {
  if (!SystemClipboard()->supportsSelection()) return std::nullopt;
  return TextOf(QClipboard::Selection);
}

ClipboardWatch::ClipboardWatch(QObject* parent) : QObject(parent) {}

ClipboardWatch::~ClipboardWatch() { Stop(); }

void ClipboardWatch::Start() {
  // A second connection would emit changed twice for every change.
  if (Watching()) return;
  connection_ = connect(SystemClipboard(), &QClipboard::dataChanged, this, &ClipboardWatch::changed);
}

void ClipboardWatch::Stop() {
  if (connection_) disconnect(connection_);
  connection_ = {};
}

}  // namespace vrk
