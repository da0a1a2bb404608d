/*
 * Holds the interface texts in UTF-8 and hands them out as UTF-16 by language and id.
 * KonfigHostMessage builds on GetKonfigText and fills in the host's name; other texts with "%s",
 * such as the caption, are returned with the placeholder still in them.
 */
#include "konfig_texts.h"

#include <array>
#include <string_view>

#include "engine/foundations/engine_text.h"

namespace vrk {
namespace {

constexpr int kColumns = 7;

// One id's texts: Polish, English; the other columns hold the Polish text
// behind "×" (no translation of their own).
struct KonfigRow {
  int id;
  std::string_view polish;
  std::string_view english;
};

// Rows are found by id, so their order is free. The array size has to grow with each added row, or
// the initializer does not compile.
constexpr std::array<KonfigRow, 11> kRows{{
    {kKonfigClose, "Zamknij", "Close"},
    {kKonfigCancel, "Anuluj", "Cancel"},
    {kKonfigLanguage, "Język", "Language"},
    {kKonfigAttention, "Uwaga", "Attention"},
    {kKonfigYes, "Tak", "Yes"},
    {kKonfigNo, "Nie", "No"},
    {kKonfigUpdate, "Uaktualnij", "Update"},
    {kKonfigCaption, "%s - Konfiguracja dodatków", "%s - Plug-In configuration"},
    {kKonfigInstruction,
     "Zaznacz dodatki, które chcesz zainstalować, odznacz te, które chcesz usunąć. Należy zamknąć wybrane "
     "aplikacje przed dokonaniem aktualizacji.",
     "Check the plug-ins you want to install, uncheck those you want to uninstall. The selected applications "
     "should be closed before updating."},
    {kKonfigUpdated, "Pomyślnie dokonano aktualizacji dodatku dla %s.", "Plug-in for %s successfully updated."},
    {kKonfigUpdateFailed, "Wystąpił błąd podczas aktualizacji dodatku dla %s.",
     "An error occured during updating plug-in for %s."},
}};

std::u16string FromUtf8(std::string_view text) { return Utf8ToUtf16(text); }

}  // namespace

std::u16string GetKonfigText(int language, int id) {
  // Bad input gives an empty text instead of an error, so callers need no check of their own.
  if (language < 0 || language >= kColumns || id < 1 || id > kKonfigTextCount) return {};
  for (const KonfigRow& row : kRows) {
    if (row.id != id) continue;
    if (language == 0) return FromUtf8(row.polish);
    if (language == 1) return FromUtf8(row.english);
    // Languages 2 to 6 end here: language 2 with id 5 gives "×Zamknij".
    return u"×" + FromUtf8(row.polish);
  }
  return {};
}

std::u16string KonfigHostMessage(int language, bool succeeded, const std::u16string& host) {
  std::u16string text = GetKonfigText(language, succeeded ? kKonfigUpdated : kKonfigUpdateFailed);
  // Only the first "%s" is replaced, and the inserted name is not searched again, so a "%s" within
  // it stays. For a language out of range the text is empty and is returned so.
  if (const std::size_t at = text.find(u"%s"); at != std::u16string::npos) text.replace(at, 2, host);
  return text;
}

}  // namespace vrk
