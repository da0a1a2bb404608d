// The RTF reader and writer over documents of more than 10 MB: a formatted
// text as word processors write it (runs in groups, Polish letters as \'xx,
// other characters as \uN, bullets, colours), a file that is mostly a
// picture to skip, and a file of nothing but groups nested to the limit and
// beyond. Each reports bytes per second; the times show the pass is linear.
#include <benchmark/benchmark.h>

#include <string>

#include "platform/rtf/rich_text.h"

namespace vrk {
namespace {

constexpr std::size_t kTargetBytes = 10u * 1024u * 1024u + 1;

std::string Header() {
  return "{\\rtf1\\ansi\\ansicpg1250\\deff0{\\fonttbl{\\f0\\fswiss\\fcharset238 Arial;}"
         "{\\f1\\froman\\fcharset204 Times New Roman;}}{\\colortbl;\\red255\\green0\\blue0;}"
         "{\\stylesheet{\\s0 Normal;}}{\\info{\\title Benchmark}}\r\n";
}

// A formatted text: one paragraph of some 400 bytes after another.
const std::string& FormattedText() {
  static const std::string text = [] {
    std::string rtf = Header();
    const std::string paragraph =
        "\\pard\\qj\\fi-360\\li720{\\pntext\\'95\\tab}{\\*\\pn\\pnlvlblt\\pnindent0{\\pntxtb\\'95}}"
        "{\\f0\\fs24 Za\\'bf\\'f3\\'b3\\'e6 g\\'ea\\'9cl\\'b9 ja\\'9f\\'f1, }{\\f0\\fs24\\b pchn\\'b9\\'e6 w t\\'ea "
        "\\'b3\\'f3d\\'9f}{\\f0\\fs24\\i\\cf1  je\\'bfa lub o\\'9cm skrzy\\'f1 fig.}\\tab{\\f1\\fs28 "
        "\\'d1\\'fa\\'e5\\'f8\\'fc \\'e5\\'f9\\'b8}{\\f0\\fs20\\ul  \\u8364?\\u8222?quoted\\u8221? "
        "\\ldblquote more\\rdblquote\\line second line of the paragraph with plain words}\\par\r\n";
    while (rtf.size() < kTargetBytes) rtf += paragraph;
    return rtf + "}";
  }();
  return text;
}

// A short text and a picture of 10 MB of hexadecimal data.
const std::string& MostlyPicture() {
  static const std::string text = [] {
    std::string rtf = Header() + "\\pard Before the picture {\\pict\\pngblip\\picw100\\pich100 ";
    const std::string hex = "89504e470d0a1a0a0000000d49484452000000640000006408060000\r\n";
    while (rtf.size() < kTargetBytes) rtf += hex;
    return rtf + "} after it\\par}";
  }();
  return text;
}

// Groups opened a thousand deep, each with a word of text, again and again.
const std::string& DeepGroups() {
  static const std::string text = [] {
    std::string rtf = Header();
    const std::string nest = std::string(1000, '{') + "\\b x" + std::string(1000, '}') + "\\par\r\n";
    while (rtf.size() < kTargetBytes) rtf += nest;
    return rtf + "}";
  }();
  return text;
}

void Read(benchmark::State& state, const std::string& rtf) {
  std::size_t paragraphs = 0;
  for (auto _ : state) {
    RtfReadResult result = ReadRtf(rtf);
    paragraphs = result.document.paragraphs.size();
    benchmark::DoNotOptimize(result);
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * rtf.size()));
  state.counters["MB"] = static_cast<double>(rtf.size()) / (1024.0 * 1024.0);
  state.counters["paragraphs"] = static_cast<double>(paragraphs);
}

void BM_ReadFormattedText(benchmark::State& state) { Read(state, FormattedText()); }
void BM_ReadMostlyPicture(benchmark::State& state) { Read(state, MostlyPicture()); }
void BM_ReadDeepGroups(benchmark::State& state) { Read(state, DeepGroups()); }

void BM_WriteFormattedText(benchmark::State& state) {
  const RichTextDocument document = ReadRtf(FormattedText()).document;
  std::size_t bytes = 0;
  for (auto _ : state) {
    std::string rtf = WriteRtf(document);
    bytes = rtf.size();
    benchmark::DoNotOptimize(rtf);
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * bytes));
  state.counters["MB"] = static_cast<double>(bytes) / (1024.0 * 1024.0);
}

BENCHMARK(BM_ReadFormattedText)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ReadMostlyPicture)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ReadDeepGroups)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_WriteFormattedText)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace vrk

BENCHMARK_MAIN();
