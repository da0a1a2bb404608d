// The HTML translation thread: translates the text between the tags of an
// HTML (or XML) document line by line and copies everything else as it
// stands: tags with their attributes, scripts, styles and comments. Each text
// run is read from the charset the document declares, its character
// references decoded, translated as plain text and escaped again; the
// charset declaration can be rewritten to the output charset, and the
// program's translated-HTML marker is appended (an input that already holds
// it comes back unchanged).
//
// The document is wide text whose characters are those of the document as
// the front end read it; with ConvertInput / ConvertOutput its text runs are
// taken as bytes of the declared / the output charset.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/sentence/translation_thread.h"

namespace vrk {

// Translates InputHtml into OutputHtml.
class TTransThreadHTML : public TCustomTransThreadPlain {
 public:
  std::u16string InputHtml;
  std::u16string OutputHtml;
  // Lists that receive a report of every translated word (not owned; null:
  // no reports). Each output piece of a word is appended to ReportWordList;
  // at the same index ReportContexts gets its neighbours ("left,right"),
  // ReportSources the word's source text and ReportOutputs the word's whole
  // output when it has several pieces (else empty). Engine text.
  std::vector<std::string>* ReportWordList = nullptr;
  std::vector<std::string>* ReportContexts = nullptr;
  std::vector<std::string>* ReportSources = nullptr;
  std::vector<std::string>* ReportOutputs = nullptr;
  std::uint8_t DocumentKind = 0;    // 0 HTML, 1 XML (the syntax of the charset declaration)
  bool ConvertInput = false;        // read text runs from the charset the document declares
  bool ConvertOutput = false;       // write them in OutputCharset; rewrite charset declarations
  std::uint8_t OutputCharset = 0;   // a ConvertCharset number
  bool KeepInputCharset = false;    // OutputCharset := the declared charset
  bool MarkTranslated = false;      // skip marked input; mark the output

 protected:
  void Starting() override {}
  void Prepare() override {}
  void BeforeInput() override {}
  // The HTML translation.
  void TranslateInput() override;
  void AfterInput() override {}
  void Closing() override {}
  void Closed() override {}
  void Failed() override {}
  // Reports CurrentWord's output pieces into the report lists.
  void ReportWord() override;

 private:
  class Scanner;

  // One text run translated: read, decoded, translated, escaped, encoded.
  std::u16string TranslateRun(std::u16string_view run);
  // A piece of markup, with its charset declaration rewritten when asked.
  std::u16string CopyMarkup(std::u16string_view markup) const;

  int declaredCharset_ = 0;
};

}  // namespace vrk
