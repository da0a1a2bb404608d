// The two pronunciation jobs of the developers' test switches, over the
// headwords of a Russian main dictionary, without Qt: the export writes for
// each entry the Polish spelling by ear of its Russian pronunciation, and the
// check reads such a list back, turns each spelling into Russian again and
// says whether the dictionary's headword comes out. Engine text throughout.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace vrk {

class TTransSlownikSlowo;

// The word class an entry is transcribed with: its first sub-record's, 13
// when it has none.
int PronunciationWordClass(const TTransSlownikSlowo& entry);

// One line of the export: the transcription without its stress mark and with
// á é í ú ý as a e i u y, " _ ", the headword, " " and the transcription in
// braces.
std::string PronunciationExportLine(std::string_view headword, std::string_view transcription);

// One line of the check with its verdict: the spelling before the first "_"
// (trimmed, without "^") turned into Russian by `toRussian` and looked up by
// `findHeadword`; " §OK" when the headword found is the line's own (between
// "_" and "{"), " §różne: " and the headword found when it is another,
// " §brak: " and the Russian text when none is found.
std::string PronunciationCheckLine(std::string_view line, const std::function<std::string(std::string_view)>& toRussian,
                                   const std::function<std::optional<std::string>(std::string_view)>& findHeadword);

}  // namespace vrk
