// The model of the export and import dialog of a user dictionary
// (TfrmSUEksportImport): the separators the user chose, the preview of the
// first lines, and the text files.
//
// An exported file holds one line per headword: the headword, the headword
// separator, the meanings joined by the meaning separator (the line format
// of the dictionary engine). Files are UTF-8; an imported file that is not
// valid UTF-8 is read as the engine's 8-bit text. Headwords are converted in
// the dictionary's headword language, meanings in its translation language.
// An import preview never changes the dictionary. UI thread only.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace vrk {

class TTransSlownikGlowny;
struct TSlownikExportSettings;

// Interface texts of the dialog.
inline constexpr int kTextImportCaption = 2252;
inline constexpr int kTextExportCaption = 2253;
inline constexpr int kTextImportButton = 2254;
inline constexpr int kTextExportButton = 2255;

// The preview holds the entries 0..20 (21 lines or rows).
inline constexpr int kPreviewLast = 20;

// The separators as the dialog's buttons and edits choose them.
struct ExportSeparatorChoice {
  enum class Headword { Tab, Other };
  enum class Meaning { Semicolon, Comma, Tab, Other };
  Headword headword = Headword::Tab;
  std::u16string headwordText;
  Meaning meaning = Meaning::Comma;
  std::u16string meaningText;
};

// The separators of a choice (an "other" button with an empty edit gives an
// empty separator), as the engine's settings in the given language.
TSlownikExportSettings ReadSeparators(const ExportSeparatorChoice& choice, int language);

// One row of the import preview: the headword and the meanings of its first
// sub-record joined by "; ".
struct ImportPreviewRow {
  std::u16string Headword;
  std::u16string Translations;
};

// The export preview: the lines of entries 0..20.
std::vector<std::u16string> ExportPreview(TTransSlownikGlowny& dictionary, const ExportSeparatorChoice& choice);
// Writes every entry to a file; false when it cannot be written.
bool ExportToFile(TTransSlownikGlowny& dictionary, const ExportSeparatorChoice& choice, const std::string& file);
// The lines of a text file (without their line breaks), converted to wide
// text; false when the file cannot be read.
bool ReadImportFile(const std::string& file, std::vector<std::u16string>& lines);
// The preview rows of lines 0..20 of a file's lines; the dictionary is not changed.
std::vector<ImportPreviewRow> ImportPreview(TTransSlownikGlowny& dictionary, const ExportSeparatorChoice& choice,
                                            const std::vector<std::u16string>& lines);
// Adds every line's meanings to the dictionary (which reports each change).
void ImportLines(TTransSlownikGlowny& dictionary, const ExportSeparatorChoice& choice,
                 const std::vector<std::u16string>& lines);

}  // namespace vrk
