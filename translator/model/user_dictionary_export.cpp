/*
 * Turns a user dictionary into lines of text and back, both for the dialog's previews and for
 * whole files. The dialog side works in wide text, the engine in 8-bit strings whose headword and
 * remainder belong to two languages, so a line is cut at the end of the headword and its parts are
 * converted separately. For an import, ReadImportFile gives the lines, then ImportPreview or
 * ImportLines encodes them with the chosen separators; an export takes the opposite path through
 * ExportedLines.
 */
#include "user_dictionary_export.h"

#include <fstream>
#include <sstream>

#include "engine/dictionaries/generic_entries.h"
#include "engine/dictionaries/main_format_dictionary.h"
#include "engine/foundations/code_pages.h"
#include "engine/foundations/engine_text.h"
#include "engine/foundations/file_helpers.h"

namespace vrk {

namespace {

std::u16string WideSeparator(ExportSeparatorChoice::Headword kind, const std::u16string& text) {
  return kind == ExportSeparatorChoice::Headword::Tab ? u"\t" : text;
}

std::u16string WideSeparator(ExportSeparatorChoice::Meaning kind, const std::u16string& text) {
  switch (kind) {
    case ExportSeparatorChoice::Meaning::Semicolon: return u";";
    case ExportSeparatorChoice::Meaning::Comma: return u",";
    case ExportSeparatorChoice::Meaning::Tab: return u"\t";
    case ExportSeparatorChoice::Meaning::Other: break;
  }
  return text;
}

// The lines of the entries 0..last (all for 0) as wide text: the headword
// read in its language, the rest in the translation language.
std::vector<std::u16string> ExportedLines(TTransSlownikGlowny& dictionary, const ExportSeparatorChoice& choice,
                                          int last) {
  std::vector<std::string> lines;
  dictionary.ExportToList(ReadSeparators(choice, dictionary.SecondLanguage), lines, last);
  std::vector<std::u16string> wide;
  wide.reserve(lines.size());
  for (std::size_t i = 0; i < lines.size(); ++i) {
    const std::string& line = lines[i];
    const std::string headword = dictionary.GetEntry(static_cast<int>(i)).Headword;
    // In "dom", tab, "house" the cut is 3 and the tab goes with the translation part. A line that
    // does not begin with its entry's headword is read wholly in the translation language.
    const std::size_t cut = line.starts_with(headword) ? headword.size() : 0;
    wide.push_back(TextToWideForLanguage(std::string_view(line).substr(0, cut), dictionary.Language, false) +
                   TextToWideForLanguage(std::string_view(line).substr(cut), dictionary.SecondLanguage, false));
  }
  return wide;
}

// Wide file lines as the engine's lines: the headword part (up to the
// headword separator) in the headword language, the rest in the
// translation language.
std::vector<std::string> EngineLines(const TTransSlownik& dictionary, const ExportSeparatorChoice& choice,
                                     const std::vector<std::u16string>& lines, std::size_t count) {
  const std::u16string separator = WideSeparator(choice.headword, choice.headwordText);
  std::vector<std::string> engine;
  engine.reserve(std::min(count, lines.size()));
  for (std::size_t i = 0; i < lines.size() && i < count; ++i) {
    const std::u16string& line = lines[i];
    // An empty separator would be found at position 0 and leave an empty headword; it is treated
    // as absent, so the whole line is taken as headword text.
    const std::size_t cut = separator.empty() ? std::u16string::npos : line.find(separator);
    if (cut == std::u16string::npos) {
      engine.push_back(WideToTextForLanguage(line, dictionary.Language));
      continue;
    }
    // The separator is encoded in the translation language, just as the callers ask of
    // ReadSeparators, so that the engine finds the same bytes in the line.
    engine.push_back(WideToTextForLanguage(std::u16string_view(line).substr(0, cut), dictionary.Language) +
                     WideToTextForLanguage(separator, dictionary.SecondLanguage) +
                     WideToTextForLanguage(std::u16string_view(line).substr(cut + separator.size()),
                                           dictionary.SecondLanguage));
  }
  return engine;
}

}  // namespace

TSlownikExportSettings ReadSeparators(const ExportSeparatorChoice& choice, int language) {
  TSlownikExportSettings settings;
  settings.HeadwordSeparator = WideToTextForLanguage(WideSeparator(choice.headword, choice.headwordText), language);
  settings.MeaningSeparator = WideToTextForLanguage(WideSeparator(choice.meaning, choice.meaningText), language);
  return settings;
}

std::vector<std::u16string> ExportPreview(TTransSlownikGlowny& dictionary, const ExportSeparatorChoice& choice) {
  return ExportedLines(dictionary, choice, kPreviewLast);
}

bool ExportToFile(TTransSlownikGlowny& dictionary, const ExportSeparatorChoice& choice, const std::string& file) {
  std::string text;
  // The 0 stands for all entries. The text is built in full before the write, each line ending in
  // LF, the last included.
  for (const std::u16string& line : ExportedLines(dictionary, choice, 0)) {
    text += Utf16ToUtf8(line);
    text += '\n';
  }
  return WriteFileAtomically(file, text);
}

bool ReadImportFile(const std::string& file, std::vector<std::u16string>& lines) {
  lines.clear();
  // Binary mode leaves the line breaks as they are; a CR before the LF is taken off below. An
  // empty file is no failure: it gives true and no lines.
  std::ifstream in(file, std::ios::binary);
  if (!in) return false;
  std::ostringstream bytes;
  bytes << in.rdbuf();
  if (in.bad()) return false;
  std::string text = std::move(bytes).str();
  // The byte order mark would otherwise become part of the first headword.
  if (text.starts_with("\xEF\xBB\xBF")) text.erase(0, 3);
  // Decided once for the whole file: a single invalid sequence makes every line be read as 8-bit
  // text.
  const bool utf8 = IsValidUtf8(text);
  for (std::size_t from = 0; from < text.size();) {
    std::size_t end = text.find('\n', from);
    if (end == std::string::npos) end = text.size();
    std::string_view line = std::string_view(text).substr(from, end - from);
    if (line.ends_with('\r')) line.remove_suffix(1);
    lines.push_back(utf8 ? Utf8ToUtf16(line) : EngineToWide(line, 0, false));
    // After the last line `from` passes the end, so "a", LF, "b", LF gives two lines, while an
    // empty line in the middle is kept.
    from = end + 1;
  }
  return true;
}

std::vector<ImportPreviewRow> ImportPreview(TTransSlownikGlowny& dictionary, const ExportSeparatorChoice& choice,
                                            const std::vector<std::u16string>& lines) {
  // With a count and preview items, ImportFromList only fills the items.
  TCustomSlownikHasloItems items(dictionary.Language, dictionary.SecondLanguage);
  // kPreviewLast is the last index, not a count, so 21 lines are encoded for rows 0..20.
  dictionary.ImportFromList(ReadSeparators(choice, dictionary.SecondLanguage),
                          EngineLines(dictionary, choice, lines, kPreviewLast + 1), &items, kPreviewLast);
  std::vector<ImportPreviewRow> rows;
  for (int i = 0; i < items.Count(); ++i) {
    const TCustomSlownikHaslo& entry = *items.GetItem(i)->Entry;
    ImportPreviewRow row;
    row.Headword = TextToWideForLanguage(entry.GetHeadword(), dictionary.Language, false);
    // A null first sub-record leaves the translations empty; the "; " is for display and does not
    // follow the chosen separator.
    if (const TCustomSlownikPodrekord* subrecord = entry.Subrecords.GetItem(0))
      for (int m = 0; m < subrecord->Meanings.Count(); ++m) {
        if (m > 0) row.Translations += u"; ";
        row.Translations +=
            TextToWideForLanguage(subrecord->Meanings.GetItem(m)->GetText(), dictionary.SecondLanguage, false);
      }
    rows.push_back(std::move(row));
  }
  return rows;
}

void ImportLines(TTransSlownikGlowny& dictionary, const ExportSeparatorChoice& choice,
                 const std::vector<std::u16string>& lines) {
  // Without preview items the lines go into the dictionary itself.
  dictionary.ImportFromList(ReadSeparators(choice, dictionary.SecondLanguage),
                            EngineLines(dictionary, choice, lines, lines.size()), nullptr, 0);
}

}  // namespace vrk
