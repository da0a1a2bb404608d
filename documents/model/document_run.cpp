/*
 * Fills the file list, derives output names and settles before a run which marked entries stay
 * marked. AddFiles and ConfirmOverwrites change the caller's entries in place and get their
 * answers through callbacks, so they open no dialog themselves. FileStateOf has the form of the
 * state callback that ConfirmOverwrites takes. The naming functions judge a file by its ending
 * alone and never read it.
 */
#include "document_run.h"

#include <filesystem>
#include <system_error>

#include "engine/foundations/affix_rules.h"
#include "shared-ui/model/output_file_name.h"

namespace vrk {

std::string OutputFileNameFor(std::string_view input) { return InsertNameSuffix(input, kOutputSuffix); }

AddedFiles AddFiles(TListaPlikow& list, std::span<const std::string> names, std::uint8_t direction,
                    const EncodingQuestion& askEncoding) {
  AddedFiles added;
  added.First = list.Count();
  for (const std::string& name : names) {
    TPlik& entry = *list.GetItem(list.Add());
    entry.Nazwa = name;
    entry.NazwaZapisz = OutputFileNameFor(name);
    entry.Kierunek = direction;
    if (EndsWith(name, ".doc", false)) added.AnyWordFile = true;
  }
  added.Count = list.Count() - added.First;
  std::optional<EncodingChoice> forAll;
  for (int i = added.First; i < list.Count(); ++i) {
    TPlik& entry = *list.GetItem(i);
    if (!entry.IsHtmlFile()) continue;
    std::optional<EncodingChoice> choice = forAll;
    // A cancelled question leaves this entry as it was added, and the next HTML entry asks again.
    // An answer for all is kept even when Change is false, so keeping the encoding can also hold
    // for the rest of the batch.
    if (!choice && askEncoding) {
      choice = askEncoding();
      if (choice && choice->ApplyToAll) forAll = choice;
    }
    if (choice && choice->Change) {
      entry.ZmienKodowanie = true;
      entry.Kodowanie = choice->Charset;
    }
  }
  return added;
}

int OutputFilterIndex(std::string_view output) {
  if (EndsWith(output, ".txt", false)) return 1;
  if (EndsWith(output, ".rtf", false)) return 2;
  if (EndsWith(output, ".doc", false)) return 3;
  return 4;
}

std::string_view FilterDefaultExtension(int filterIndex) {
  switch (filterIndex) {
    case 1: return "txt";
    case 2: return "rtf";
    case 3: return "doc";
    default: return "";
  }
}

std::string RenamedOutputName(std::string_view chosen, int filterIndex) {
  std::string name(chosen);
  if (filterIndex < 1 || filterIndex > 3) return name;
  // The three endings are all four characters long, so one cut fits each. With type 1, "a.rtf"
  // becomes "a.txt", while "a.html" keeps its ending and becomes "a.html.txt".
  if (EndsWith(name, ".txt", false) || EndsWith(name, ".rtf", false) || EndsWith(name, ".doc", false))
    name.resize(name.size() - 4);
  return name + "." + std::string(FilterDefaultExtension(filterIndex));
}

bool SavesAsRichText(std::string_view output) {
  return EndsWith(output, ".rtf", false) || EndsWith(output, ".doc", false);
}

bool ConfirmOverwrites(TListaPlikow& list, bool askBeforeOverwriting,
                       const std::function<OutputFileState(const std::string&)>& stateOf,
                       const std::function<OverwriteAnswer(const std::string&)>& ask) {
  for (int i = 0; i < list.Count(); ++i) {
    TPlik& entry = *list.GetItem(i);
    if (!entry.Zaznaczony) continue;
    const OutputFileState state = stateOf(entry.NazwaZapisz);
    if (!state.Exists || (!askBeforeOverwriting && !state.ReadOnly)) continue;
    switch (ask(entry.NazwaZapisz)) {
      case OverwriteAnswer::Yes: break;
      case OverwriteAnswer::No: entry.Zaznaczony = false; break;
      case OverwriteAnswer::Cancel:
        // Starts from 0, so entries already answered Yes lose their marks too.
        for (int j = 0; j < list.Count(); ++j) list.GetItem(j)->Zaznaczony = false;
        return false;
    }
  }
  return true;
}

OutputFileState FileStateOf(const std::string& fileName) {
  namespace fs = std::filesystem;
  std::error_code error;
  OutputFileState state;
  const fs::file_status status = fs::status(fileName, error);
  // A status that cannot be read counts as no file, and ConfirmOverwrites then asks nothing for
  // that entry.
  if (error || !fs::exists(status)) return state;
  state.Exists = true;
  // Only the owner's write bit counts: mode 0444 is read-only, 0464 is too, 0644 is not.
  state.ReadOnly = (status.permissions() & fs::perms::owner_write) == fs::perms::none;
  return state;
}

}  // namespace vrk
