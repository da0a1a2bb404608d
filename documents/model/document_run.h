// The document translator's rules without Qt: adding files to the list (the
// output names, the encoding asked once per batch of HTML files), renaming
// an output through the save dialog's file types, the overwrite questions
// before a run, and how an output is written.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "documents/model/file_list.h"

namespace vrk {

// The suffix of the output names ("report.txt" gives "report_tlum.txt").
inline constexpr std::string_view kOutputSuffix = "_tlum";

// The output name of an input file: the suffix before the extension of the
// file's own name, or at its end when it has none.
std::string OutputFileNameFor(std::string_view input);

// The encoding question's answer for the HTML and XML files of a batch.
struct EncodingChoice {
  bool Change = false;          // write the output in another encoding
  std::uint8_t Charset = 0;     // that encoding's charset number
  bool ApplyToAll = false;      // the box "Apply to all" was ticked
};
// Asks for the output encoding; nothing when the question was cancelled.
using EncodingQuestion = std::function<std::optional<EncodingChoice>()>;

// What adding a batch did.
struct AddedFiles {
  int First = 0;          // the index of the first new entry
  int Count = 0;
  bool AnyWordFile = false;  // a name ends with ".doc" (the warning follows)
};

// Adds one entry per name, in the order given, with the direction; each
// HTML/XML entry then takes the encoding asked for it, or the one chosen
// with "Apply to all" earlier in this batch.
AddedFiles AddFiles(TListaPlikow& list, std::span<const std::string> names, std::uint8_t direction,
                    const EncodingQuestion& askEncoding);

// The save dialog's file type (1 text, 2 rich text, 3 Word, 4 the others)
// for an output name, and the default extension of a type ("" for 4).
int OutputFilterIndex(std::string_view output);
std::string_view FilterDefaultExtension(int filterIndex);
// The output name chosen in the save dialog with a file type: with types 1
// to 3 a name ending in ".txt", ".rtf" or ".doc" loses that ending, and the
// type's extension is appended.
std::string RenamedOutputName(std::string_view chosen, int filterIndex);

// An output ending in ".rtf" or ".doc" (any case) is written as rich text,
// every other as 8-bit text.
bool SavesAsRichText(std::string_view output);

enum class OverwriteAnswer { Yes, No, Cancel };
// What the run needs to know of an output file.
struct OutputFileState {
  bool Exists = false;
  bool ReadOnly = false;
};
// The overwrite questions before a run, over the marked entries: an entry
// whose output exists is asked about when `askBeforeOverwriting` is on,
// and always when the output is read-only (it is never made writable
// unasked). No unmarks the entry; Cancel ends the command: false, with
// every entry unmarked.
bool ConfirmOverwrites(TListaPlikow& list, bool askBeforeOverwriting,
                       const std::function<OutputFileState(const std::string&)>& stateOf,
                       const std::function<OverwriteAnswer(const std::string&)>& ask);

// The state of a file on disk.
OutputFileState FileStateOf(const std::string& fileName);

}  // namespace vrk
