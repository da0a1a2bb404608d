#include "engine/sentence/html_translation.h"

#include <algorithm>
#include <cstddef>
#include <string_view>

#include "engine/foundations/charset_declarations.h"
#include "engine/foundations/code_pages.h"
#include "engine/foundations/html_entities.h"
#include "engine/foundations/program_environment.h"
#include "engine/foundations/text_scanning.h"
#include "engine/sentence/utterance_base.h"
#include "engine/sentence/word_base.h"
#include "engine/sentence/word_list.h"

namespace vrk {
namespace {

constexpr std::size_t npos = std::u16string_view::npos;

// One line of the document with the line break that ended it (empty for a
// last line without one).
struct DocumentLine {
  std::u16string Text;
  std::u16string Break;
};

// The lines of a text, split at CR LF, LF and CR; a final line break adds no
// empty line.
std::vector<DocumentLine> SplitLines(std::u16string_view text) {
  std::vector<DocumentLine> lines;
  std::size_t start = 0;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] != u'\r' && text[i] != u'\n') continue;
    const std::size_t breakLength = text[i] == u'\r' && i + 1 < text.size() && text[i + 1] == u'\n' ? 2 : 1;
    lines.push_back({std::u16string(text.substr(start, i - start)), std::u16string(text.substr(i, breakLength))});
    i += breakLength - 1;
    start = i + 1;
  }
  if (start < text.size()) lines.push_back({std::u16string(text.substr(start)), u""});
  return lines;
}

// Nothing but blanks and control characters.
bool IsBlank(std::u16string_view text) {
  return std::all_of(text.begin(), text.end(), [](char16_t c) { return c <= u' '; });
}

bool IsSpace(char16_t c) { return c == u' ' || c == u'\t'; }

// The text at `at` begins with `word` (an upper-case ASCII word), any case.
bool StartsWithUpper(std::u16string_view text, std::size_t at, std::u16string_view word) {
  if (at > text.size() || text.size() - at < word.size()) return false;
  for (std::size_t i = 0; i < word.size(); ++i)
    if (WideUpCaseChar(text[at + i]) != word[i]) return false;
  return true;
}

// The text ends with `word` (upper-case ASCII), any case.
bool EndsWithUpper(std::u16string_view text, std::u16string_view word) {
  return text.size() >= word.size() && StartsWithUpper(text, text.size() - word.size(), word);
}

// Whether `needle` occurs in `text`, ignoring case.
bool ContainsIgnoringCase(std::u16string_view text, std::u16string_view needle) {
  if (needle.empty()) return true;
  return WideUpperCaseText(text).find(WideUpperCaseText(needle)) != npos;
}

std::string TrimBlanks(std::string_view text) {
  const std::size_t first = text.find_first_not_of(' ');
  if (first == std::string_view::npos) return {};
  return std::string(text.substr(first, text.find_last_not_of(' ') - first + 1));
}

void InsertAt(std::vector<std::string>* list, int index, std::string text) {
  if (list == nullptr) return;
  const std::size_t at = std::min(static_cast<std::size_t>(std::max(index, 0)), list->size());
  list->insert(list->begin() + static_cast<std::ptrdiff_t>(at), std::move(text));
}

}  // namespace

// The scanner of the document: its state runs on from line to line. Each
// step reads a text run (in text, up to the next "<") and then a piece of
// markup (up to and including the next ">", or the whole of a comment).
// Script and style contents are markup.
class TTransThreadHTML::Scanner {
 public:
  explicit Scanner(TTransThreadHTML& thread) : thread_(thread) {}

  // The line rebuilt with its text runs translated.
  std::u16string RebuildLine(std::u16string_view line) {
    std::u16string out;
    std::size_t pos = 0;
    while (pos < line.size()) {
      if (inComment_) {
        // Comments are copied unchanged, up to and including "-->".
        const std::size_t close = line.find(u"-->", pos);
        const std::size_t end = close == npos ? line.size() : close + 3;
        out += thread_.CopyMarkup(line.substr(pos, end - pos));
        pos = end;
        if (close != npos) inComment_ = false;
      } else {
        bool commentOpens = false;
        std::size_t markupEnd = npos;  // where a comment's opening ends
        if (inText_ && !inScript_ && !inStyle_) {
          const std::size_t open = std::min(line.find(u'<', pos), line.size());
          if (open < line.size()) {
            std::size_t name = open + 1;
            while (name < line.size() && IsSpace(line[name])) ++name;
            if (StartsWithUpper(line, name, u"SCRIPT")) {
              inScript_ = true;
            } else if (StartsWithUpper(line, name, u"STYLE")) {
              inStyle_ = true;
            } else if (StartsWithUpper(line, name, u"!--")) {
              commentOpens = true;
              markupEnd = name + 3;
            } else {
              inText_ = false;
            }
          }
          const std::u16string_view run = line.substr(pos, open - pos);
          out += IsBlank(run) ? std::u16string(run) : thread_.TranslateRun(run);
          pos = open;
        }
        if (pos < line.size()) {
          std::size_t end;
          if (commentOpens) {
            inComment_ = true;
            end = markupEnd;
          } else {
            const std::size_t close = line.find(u'>', pos);
            if (close == npos) {
              end = line.size();  // the tag goes on in the next line
            } else {
              std::u16string_view tag = line.substr(pos, close - pos);
              while (!tag.empty() && IsSpace(tag.back())) tag.remove_suffix(1);
              if (EndsWithUpper(tag, u"/SCRIPT")) {
                inScript_ = false;
              } else if (EndsWithUpper(tag, u"/STYLE")) {
                inStyle_ = false;
              } else {
                inText_ = true;
              }
              end = close + 1;
            }
          }
          out += thread_.CopyMarkup(line.substr(pos, end - pos));
          pos = end;
        }
      }
      if (thread_.Terminated()) {
        out += line.substr(pos);
        break;
      }
    }
    return out;
  }

 private:
  TTransThreadHTML& thread_;
  bool inText_ = true;
  bool inScript_ = false;
  bool inStyle_ = false;
  bool inComment_ = false;
};

void TTransThreadHTML::TranslateInput() {
  OutputHtml.clear();
  const std::string& marker = AppFunctions().TranslatedMarker;
  const std::u16string wideMarker = AnsiToWideText(marker, TargetLanguage, true);
  if (MarkTranslated && !marker.empty() && ContainsIgnoringCase(InputHtml, wideMarker)) {
    OutputHtml = InputHtml;
    return;
  }
  std::vector<DocumentLine> lines = SplitLines(InputHtml);
  declaredCharset_ = 0;
  if (ConvertInput) {
    declaredCharset_ = DetectDocumentEncoding(DocumentKind, WideToAnsiText(InputHtml, SourceLanguage));
    if (KeepInputCharset) OutputCharset = static_cast<std::uint8_t>(declaredCharset_);
  }
  ProgressMin = 0;
  ProgressMax = static_cast<std::int32_t>(lines.size());
  ProgressPosition = 0;
  CallSynchronized([this] { FireProgress(); });

  Scanner scanner(*this);
  for (std::size_t i = 0; i < lines.size(); ++i) {
    lines[i].Text = scanner.RebuildLine(lines[i].Text);
    ProgressPosition = static_cast<std::int32_t>(i + 1);
    CallSynchronized([this] { FireLineProgress(); });
    if (Terminated()) break;
  }

  // Every line keeps its own line break; a document of several lines ends
  // with one (the first line's kind) even when its last line had none.
  if (lines.size() > 1 && lines.back().Break.empty()) lines.back().Break = lines.front().Break;
  for (const DocumentLine& line : lines) {
    OutputHtml += line.Text;
    OutputHtml += line.Break;
  }
  if (MarkTranslated) OutputHtml += wideMarker;
  ProgressPosition = ProgressMax;
  CallSynchronized([this] { FireLineProgress(); });
}

std::u16string TTransThreadHTML::TranslateRun(std::u16string_view run) {
  std::u16string wide(run);
  // The charset first, on the document's own bytes, then the character
  // references (whose characters are already Unicode).
  if (ConvertInput && declaredCharset_ > kCharsetWindows1252) {
    const std::string bytes = ConvertCharset(WideToAnsiText(wide, SourceLanguage), declaredCharset_,
                                             kCharsetWindows, SourceLanguage);
    wide = AnsiToWideText(bytes, SourceLanguage, true);
  }
  wide = DecodeHtmlEntities(wide);
  InputWideText = wide;
  InputText = WideToAnsiText(wide, SourceLanguage);
  TranslateText();
  // A run whose translation a stop request cut short stays as it stood, like
  // the rest of its line: the document loses none of its text.
  if (TextStopped()) return std::u16string(run);
  std::u16string out = EscapeHtmlText(OutputWideText);
  // The translation is in the target language: its code page keeps its letters.
  if (ConvertOutput && OutputCharset > kCharsetWindows1252) {
    const std::string bytes =
        ConvertCharset(WideToAnsiText(out, TargetLanguage), kCharsetWindows, OutputCharset, TargetLanguage);
    out = AnsiToWideText(bytes, TargetLanguage, true);
  }
  return out;
}

std::u16string TTransThreadHTML::CopyMarkup(std::u16string_view markup) const {
  if (!ConvertOutput || KeepInputCharset) return std::u16string(markup);
  std::string bytes = WideToAnsiText(markup, TargetLanguage);
  if (!HasEncodingDeclaration(DocumentKind, bytes)) return std::u16string(markup);
  SetDocumentEncoding(DocumentKind, bytes, OutputCharset);
  return AnsiToWideText(bytes, TargetLanguage, true);
}

void TTransThreadHTML::ReportWord() {
  if (ReportWordList == nullptr || CurrentWord == nullptr || CurrentWord->RenderingDone == 0) return;
  // The text the thread wrote: it holds what the post-steps changed.
  const std::string output = TrimBlanks(CurrentWord->StoredOutputText);
  if (output.empty()) return;
  const std::vector<std::string> pieces = BlankSeparatedWords(output);
  if (pieces.empty()) return;

  // The nearest output of a neighbouring word (not a lone comma).
  std::string left;
  std::string right;
  if (OutputUtterance != nullptr) {
    TCustomWypSlowa& words = *OutputUtterance->GetWords();
    const auto neighbour = [&words](int i) {
      std::string text = TrimBlanks(words.GetWord(i)->StoredOutputText);
      return text == "," ? std::string() : text;
    };
    for (int i = CurrentWordIndex - 1; i >= 0 && left.empty(); --i) {
      const std::string text = neighbour(i);
      if (!text.empty()) left = text.substr(text.rfind(' ') == std::string::npos ? 0 : text.rfind(' ') + 1);
    }
    for (int i = CurrentWordIndex + 1; i < words.WordCount() && right.empty(); ++i) {
      const std::string text = neighbour(i);
      if (!text.empty()) right = text.substr(0, text.find(' '));
    }
  }

  const std::string source =
      CurrentWord->WideText.empty() ? CurrentWord->Text : WideToTextForLanguage(CurrentWord->WideText, SourceLanguage);
  const std::string whole = pieces.size() > 1 ? output : std::string();
  for (std::size_t j = 0; j < pieces.size(); ++j) {
    const std::string context =
        (j > 0 ? pieces[j - 1] : left) + "," + (j + 1 < pieces.size() ? pieces[j + 1] : right);
    ReportWordList->push_back(pieces[j]);
    const int index = static_cast<int>(ReportWordList->size()) - 1;
    InsertAt(ReportContexts, index, context);
    InsertAt(ReportSources, index, source);
    InsertAt(ReportOutputs, index, whole);
  }
}

}  // namespace vrk
