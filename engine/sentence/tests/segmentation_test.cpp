#include "engine/sentence/segmentation.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/foundations/engine_text.h"
#include "engine/foundations/language_table.h"
#include "engine/foundations/program_environment.h"
#include "engine/foundations/settings_object.h"
#include "fixture_set_support.h"
#include "word_test_support.h"

namespace vrk {
namespace {

using testing_support::FixtureSet;
using testing_support::KnownWord;
using testing_support::TestWordList;

// Keeps what the segmenter cuts: word lists of the test word class, the
// marks of each utterance, and the nested utterances of words.
class RecordingTarget : public SegmentationTarget {
 public:
  struct Utterance {
    std::unique_ptr<TestWordList> Words;
    UtteranceCut Cut;
  };

  RecordingTarget(int language, TPodZestawSlownikow* dictionaries, const std::map<std::string, KnownWord>& known)
      : context_{language, dictionaries}, known_(known) {}

  TCustomWypSlowa& BeginUtterance() override {
    auto words = std::make_unique<TestWordList>(context_.SourceLanguage, kLangPolish, context_.Dictionaries);
    words->UseTable = context_.Dictionaries == nullptr;
    words->Known = known_;
    Utterances.push_back({std::move(words), {}});
    return *Utterances.back().Words;
  }
  void EndUtterance(const UtteranceCut& cut) override { Utterances.back().Cut = cut; }
  TCustomWypSlowa* SplitNested(TCustomWypSlowo& word, std::string_view text, std::u16string_view wideText,
                               int offset, std::string_view beginMarker, std::string_view endMarker) override {
    auto& nested = Nested[&word];
    if (!nested) nested = std::make_unique<RecordingTarget>(context_.SourceLanguage, context_.Dictionaries, known_);
    SegmentText(*nested, context_, text, wideText, false, offset, beginMarker, endMarker);
    return nested->Utterances.empty() ? nullptr : nested->Utterances.back().Words.get();
  }

  // Cuts a UTF-8 text.
  void Split(const std::string& utf8, bool beginsSentence = true, int offset = 0, std::string_view begin = "",
             std::string_view end = "") {
    SegmentText(*this, context_, Utf8ToEngine(utf8), Utf8ToUtf16(utf8), beginsSentence, offset, begin, end);
  }

  // One line per utterance: its extent and marks, the leading text, every
  // word as {before}text{after}@start-end (^ for a sentence capital), the
  // trailing text; the nested utterances of word N follow, indented, as "^N".
  std::vector<std::string> Lines(const std::string& indent = "") const {
    std::vector<std::string> lines;
    for (const Utterance& u : Utterances) {
      const UtteranceCut& c = u.Cut;
      std::string line = indent + std::to_string(c.SourceStart) + "-" + std::to_string(c.SourceEnd);
      if (c.FollowsQuoteIntro) line += " follows-quote";
      if (c.EndsWithQuoteIntro) line += " quote-intro";
      if (c.StartsWithDoubleDash) line += " dash";
      if (c.FromSentenceMemory)
        line += " memory{" + EngineToUtf8(c.MemorySource) + "=" + EngineToUtf8(c.MemoryTranslation) + "}";
      line += " {" + EngineToUtf8(u.Words->LeadingText) + "}";
      for (int i = 0; i < u.Words->WordCount(); ++i) {
        const TCustomWypSlowo& w = *u.Words->GetWord(i);
        const TPrzedPo& s = u.Words->BeforeAfter(i);
        line += " {" + EngineToUtf8(s.Before) + "}" + (w.SourceCapital ? "^" : "") + EngineToUtf8(w.Text) + "{" +
                EngineToUtf8(s.After) + "}@" + std::to_string(w.SourceStart) + "-" + std::to_string(w.SourceEnd);
      }
      line += " {" + EngineToUtf8(u.Words->TrailingText) + "}";
      lines.push_back(line);
      for (int i = 0; i < u.Words->WordCount(); ++i) {
        const auto it = Nested.find(u.Words->GetWord(i));
        if (it == Nested.end()) continue;
        for (std::string& nestedLine : it->second->Lines(indent + "  ^" + std::to_string(i) + " "))
          lines.push_back(std::move(nestedLine));
      }
    }
    return lines;
  }

  // The text rebuilt from the pieces: leading text, then per word its before
  // text, the source characters its offsets name, its after text and its
  // nested utterances, then the trailing text.
  std::string Rebuild(const std::string& source) const {
    std::string text;
    for (const Utterance& u : Utterances) {
      text += EngineToUtf8(u.Words->LeadingText);
      if (u.Cut.FromSentenceMemory) text += EngineToUtf8(u.Cut.MemorySource);
      for (int i = 0; i < u.Words->WordCount(); ++i) {
        const TCustomWypSlowo& w = *u.Words->GetWord(i);
        const TPrzedPo& s = u.Words->BeforeAfter(i);
        text += EngineToUtf8(s.Before);
        text += EngineToUtf8(
            source.substr(static_cast<std::size_t>(w.SourceStart), static_cast<std::size_t>(w.SourceEnd - w.SourceStart)));
        text += EngineToUtf8(s.After);
        const auto it = Nested.find(&w);
        if (it != Nested.end()) text += it->second->Rebuild(source);
      }
      text += EngineToUtf8(u.Words->TrailingText);
    }
    return text;
  }

  std::vector<Utterance> Utterances;
  std::map<const TCustomWypSlowo*, std::unique_ptr<RecordingTarget>> Nested;

 private:
  SegmentationContext context_;
  std::map<std::string, KnownWord> known_;
};

std::string Joined(const std::vector<std::string>& lines) {
  std::string text;
  for (const std::string& line : lines) text += line + "\n";
  return text;
}

// Program kind, working mode and sentence memory back to their values.
class SegmentationTest : public testing::Test {
 protected:
  void SetUp() override {
    savedMode_ = Settings().TrybPracy;
    savedMemory_ = Settings().UzywajArchiwum;
    SetProgramKind(kProgramTranslator);
  }
  void TearDown() override {
    Settings().TrybPracy = savedMode_;
    Settings().UzywajArchiwum = savedMemory_;
    SetProgramKind(0);
  }

  std::uint8_t savedMode_ = 0;
  bool savedMemory_ = true;
};

// Words the table look-up knows (a kept final point is an abbreviation).
const std::map<std::string, KnownWord> kKnown = {
    {"Mr.", {}},
    {"Smith", {}},
};

TEST_F(SegmentationTest, UtterancesAndWords) {
  struct Case {
    const char* text;
    std::vector<std::string> lines;
    bool rebuilds = true;  // the offsets of every word name its source characters
  } cases[] = {
      // Sentence ends; after a semicolon the next utterance does not begin a
      // sentence, after a colon or an exclamation mark it does. The blanks
      // before a word are its before text.
      {"One. Two", {"0-4 {} {}^One{}@0-3 {.}", "4-8 { } {}^Two{}@5-8 {}"}},
      {"One; Two", {"0-4 {} {}^One{}@0-3 {;}", "4-8 { } {}Two{}@5-8 {}"}},
      {"One: Two! Three", {"0-4 {} {}^One{}@0-3 {:}", "4-9 { } {}^Two{}@5-8 {!}", "9-15 { } {}^Three{}@10-15 {}"}},
      // A point before a small letter does not end the utterance.
      {"a . b", {"0-5 {} {}a{}@0-1 { . }b{}@4-5 {}"}},
      // An abbreviation keeps its point and the utterance; an unknown word
      // loses its point to the spacing and ends it.
      {"Mr. Smith came.", {"0-15 {} {}^Mr.{}@0-3 { }Smith{}@4-9 { }came{}@10-14 {.}"}},
      {"Dr. Smith came.", {"0-3 {} {}^Dr{}@0-2 {.}", "3-15 { } {}^Smith{}@4-9 { }came{}@10-14 {.}"}},
      // A year with its point ends the utterance before a capital, and the
      // point, last in the utterance, goes to its trailing text.
      {"In 1999. Then", {"0-8 {} {}^In{}@0-2 { }1999{}@3-7 {.}", "8-13 { } {}^Then{}@9-13 {}"}},
      {"In 1999.", {"0-8 {} {}^In{}@0-2 { }1999{}@3-7 {.}"}},
      // Addresses, times, decimal and thousands commas stay one word; a
      // comma between letters is a word of its own.
      {"see http://www.example.com/a now",
       {"0-32 {} {}see{}@0-3 { }http://www.example.com/a{}@4-28 { }now{}@29-32 {}"}},
      {"mail john@example.com now", {"0-25 {} {}mail{}@0-4 { }john@example.com{}@5-21 { }now{}@22-25 {}"}},
      {"at 10:30 or 3,5 or 1,000",
       {"0-24 {} {}at{}@0-2 { }10:30{}@3-8 { }or{}@9-11 { }3,5{}@12-15 { }or{}@16-18 { }1,000{}@19-24 {}"}},
      {"a,b", {"0-3 {} {}a{}@0-1 {},{}@1-2 {}b{}@2-3 {}"}},
      // A leading dash; list labels at the start of the text.
      {"- Yes.", {"0-6 {- } {}^Yes{}@2-5 {.}"}},
      {"1. First", {"0-8 {1. } {}^First{}@3-8 {}"}},
      {"a) first", {"0-8 {a) } {}first{}@3-8 {}"}},
      // A hyphen ends the utterance only between blanks (the word's own split
      // gives the hyphen no source positions); an em dash, a bullet and a
      // line break always.
      {"well-being", {"0-10 {} {}well{}@0-4 {}-{}@0-0 {}being{}@5-10 {}"}, false},
      {"yes - no", {"0-5 {} {}yes{}@0-3 { -}", "5-8 { } {}no{}@6-8 {}"}},
      {"yes—no", {"0-4 {} {}yes{}@0-3 {—}", "4-6 {} {}no{}@4-6 {}"}},
      {"yes•no", {"0-4 {} {}yes{}@0-3 {•}", "4-6 {} {}no{}@4-6 {}"}},
      {"yes\nno", {"0-4 {} {}yes{}@0-3 {\n}", "4-6 {} {}no{}@4-6 {}"}},
      // "--" ends the utterance before it and starts the next one.
      {"Yes -- no", {"0-4 {} {}^Yes{}@0-3 { }", "4-9 dash {-- } {}no{}@7-9 {}"}},
      // Quoted speech after a comma: the next utterance begins a sentence
      // only with a capital.
      {"He said, \"Go.\"",
       {"0-9 quote-intro {} {}^He{}@0-2 { }said{}@3-7 {, }", "9-13 follows-quote {} {\"}^Go{}@10-12 {.}",
        "13-14 {\"} {}"}},
      {"He said, \"go\"", {"0-9 quote-intro {} {}^He{}@0-2 { }said{}@3-7 {, }", "9-13 follows-quote {} {\"}go{\"}@10-12 {}"}},
      // A bracketed part after a word is nested in it; the blank before the
      // bracket goes behind the word, and the word after the bracket
      // continues the utterance.
      {"Hello (my friend) world.",
       {"0-24 {} {}^Hello{ }@0-5 { }world{}@18-23 {.}", "  ^0 6-17 {(} {}my{}@7-9 { }friend{}@10-16 {)}"}},
      // Punctuation behind a bracketed part and text between two bracketed
      // parts of one word stay where they stand.
      {"said \"hi (you)\" now",
       {"0-19 {} {}said{}@0-4 { \"}hi{ }@6-8 {\" }now{}@16-19 {}", "  ^1 9-14 {(} {}you{}@10-13 {)}"}},
      {"x (a) _ (b) y",
       {"0-13 {} {}x{ }@0-1 { }y{}@12-13 {}", "  ^0 2-5 {(} {}a{}@3-4 {) _ }", "  ^0 8-11 {(} {}b{}@9-10 {)}"}},
      // With no word before it the bracket is plain text.
      {"(Hello) world", {"0-7 {(} {}^Hello{}@1-6 {)}", "7-13 { } {}world{}@8-13 {}"}},
  };
  for (const Case& c : cases) {
    RecordingTarget target(kLangEnglish, nullptr, kKnown);
    target.Split(c.text);
    EXPECT_EQ(Joined(target.Lines()), Joined(c.lines)) << c.text;
    if (c.rebuilds) {
      EXPECT_EQ(target.Rebuild(Utf8ToEngine(c.text)), c.text) << c.text;
    }
  }
}

// The point a number gives up to the sentence's end makes it no ordinal;
// inside the sentence the point stays the number's.
TEST_F(SegmentationTest, ANumbersLastPointIsTheSentences) {
  struct Case {
    const char* text;
    int word;
    bool ordinal;
  } cases[] = {{"He is 30.", 2, false}, {"In 1999. Then", 1, false}, {"on 5. day", 1, true}};
  for (const Case& c : cases) {
    RecordingTarget target(kLangEnglish, nullptr, {});
    target.Split(c.text);
    ASSERT_FALSE(target.Utterances.empty()) << c.text;
    TCustomWypSlowa& words = *target.Utterances[0].Words;
    ASSERT_GT(words.WordCount(), c.word) << c.text;
    const TCustomWypSlowo& number = *words.GetWord(c.word);
    EXPECT_EQ(number.HasFeature(feature::OrdinalNumber), c.ordinal) << c.text;
    EXPECT_EQ(number.HasFeature(feature::NumberWithDot), c.ordinal) << c.text;
  }
}

TEST_F(SegmentationTest, GermanAbbreviationsNeverEndTheUtterance) {
  RecordingTarget target(kLangGerman, nullptr, {});
  target.Split("Am 3. Mai");
  ASSERT_EQ(target.Utterances.size(), 1U);
  EXPECT_EQ(target.Utterances[0].Words->WordCount(), 3);
}

TEST_F(SegmentationTest, HtmlEntitiesInTheWebPageTranslator) {
  SetProgramKind(kProgramWebTranslator);
  RecordingTarget web(kLangEnglish, nullptr, {});
  web.Split("cats &amp; dogs");
  EXPECT_EQ(Joined(web.Lines()), "0-15 {} {}cats{}@0-4 { &amp; }dogs{}@11-15 {}\n");
  SetProgramKind(kProgramTranslator);
  RecordingTarget plain(kLangEnglish, nullptr, {});
  plain.Split("cats &amp; dogs");
  EXPECT_EQ(Joined(plain.Lines()), "0-10 {} {}cats{}@0-4 { }&{}@5-6 {}amp{}@6-9 {;}\n10-15 { } {}dogs{}@11-15 {}\n");
}

// An opened bracket whose part is not cut keeps waiting for its closing
// bracket to the end of the call: every later ")" ends its utterance.
TEST_F(SegmentationTest, UnmatchedBracketEndsLaterUtterancesOfTheCall) {
  RecordingTarget target(kLangEnglish, nullptr, {});
  target.Split("(Note. One) two. Three) four.");
  EXPECT_EQ(Joined(target.Lines()), Joined({
                                        "0-6 {(} {}^Note{}@1-5 {.}",
                                        "6-11 { } {}^One{}@7-10 {)}",
                                        "11-16 { } {}two{}@12-15 {.}",
                                        "16-23 { } {}^Three{}@17-22 {)}",
                                        "23-29 { } {}four{}@24-28 {.}",
                                    }));
  // The next call starts afresh.
  RecordingTarget next(kLangEnglish, nullptr, {});
  next.Split("Three) four.");
  EXPECT_EQ(next.Utterances.size(), 1U);
}

TEST_F(SegmentationTest, MarkerModeTranslatesOnlyTheMarkedSpan) {
  Settings().TrybPracy = 14;
  RecordingTarget target(kLangEnglish, nullptr, {});
  target.Split("A [[B c]] D", true, 0, "[[", "]]");
  EXPECT_EQ(Joined(target.Lines()), Joined({"0-7 {A [[} {}^B{}@4-5 { }c{}@6-7 {}", "7-11 {]] D} {}"}));
  // Without markers in the text, everything is translated.
  RecordingTarget plain(kLangEnglish, nullptr, {});
  plain.Split("A b", true, 0, "[[", "]]");
  EXPECT_EQ(plain.Utterances[0].Words->WordCount(), 2);
}

TEST_F(SegmentationTest, OffsetsCountFromTheGivenOffset) {
  RecordingTarget target(kLangEnglish, nullptr, {});
  target.Split("Hi (you) there.", true, 100);
  EXPECT_EQ(Joined(target.Lines()),
            Joined({"100-115 {} {}^Hi{ }@100-102 { }there{}@109-114 {.}", "  ^0 103-108 {(} {}you{}@104-107 {)}"}));
}

TEST_F(SegmentationTest, CharactersWithoutASingleByteFormOneVerbatimWord) {
  RecordingTarget target(kLangEnglish, nullptr, {});
  target.Split("a 日本 b");
  ASSERT_EQ(target.Utterances.size(), 1U);
  TestWordList& words = *target.Utterances[0].Words;
  ASSERT_EQ(words.WordCount(), 3);
  EXPECT_EQ(Utf16ToUtf8(words.GetWord(1)->WideText), "日本");
  EXPECT_TRUE(words.GetWord(1)->HasFeature(feature::VerbatimToken));
  EXPECT_EQ(words.GetWord(1)->SourceStart, 2);
  EXPECT_EQ(words.GetWord(1)->SourceEnd, 4);
  // After a bracket too (the "?" standing for them is no question mark).
  RecordingTarget bracketed(kLangEnglish, nullptr, {});
  bracketed.Split("(日本)");
  ASSERT_EQ(bracketed.Utterances.size(), 1U);
  EXPECT_EQ(bracketed.Utterances[0].Words->WordCount(), 1);
}

// Whatever the text, the pieces give it back: no character is lost, doubled
// or moved (hyphens, slashes and apostrophes left out: the word's own splits
// give some parts no source positions).
TEST_F(SegmentationTest, RandomTextsRebuildFromTheirPieces) {
  const std::vector<std::string> pieces = {"a", "b", "c", "A", "B", " ", " ", ".", ",", ";", ":", "!", "?", "\"",
                                           "(", ")", "[", "]", "{", "}", "<", ">", "&", "$", "%", "@", "_", "0", "7",
                                           "\n", "…", "—", "•", "„", "”", "“", "--", "http://", "&amp;", "1."};
  std::uint32_t seed = 12345;
  const auto next = [&seed]() {
    seed = seed * 1103515245U + 12345U;
    return (seed >> 16) & 0x7FFFU;
  };
  for (const int kind : {kProgramTranslator, kProgramWebTranslator}) {
    SetProgramKind(kind);
    for (int n = 0; n < 1500; ++n) {
      std::string text;
      const int length = 1 + static_cast<int>(next() % 30);
      for (int i = 0; i < length; ++i) text += pieces[next() % pieces.size()];
      RecordingTarget target(kLangEnglish, nullptr, {});
      target.Split(text);
      EXPECT_EQ(target.Rebuild(Utf8ToEngine(text)), text) << text;
    }
  }
}

// A long utterance ends behind its next comma, a longer one behind its
// word; the next one does not begin a sentence and nothing is lost.
TEST_F(SegmentationTest, LongUtterancesAreCutAtACommaOrABlank) {
  const int limit = kLongUtteranceWords, longest = kLongUtteranceWords + kLongUtteranceGrace;
  // The words of each utterance cut from n words, a comma behind every
  // `commaEvery`th word (0: none).
  const auto cut = [](int n, int commaEvery, std::vector<int>& counts, std::string& text) {
    text.clear();
    for (int i = 1; i <= n; ++i)
      text += (i > 1 ? " w" : "W") + std::to_string(i) + (commaEvery > 0 && i % commaEvery == 0 ? "," : "");
    text += ".";
    RecordingTarget target(kLangEnglish, nullptr, {});
    target.Split(text);
    counts.clear();
    for (const auto& u : target.Utterances) counts.push_back(u.Words->WordCount());
    EXPECT_EQ(target.Rebuild(Utf8ToEngine(text)), text);
    return target.Lines();
  };
  std::vector<int> counts;
  std::string text;
  cut(limit - 1, 0, counts, text);
  EXPECT_EQ(counts, std::vector<int>{limit - 1});
  const std::vector<std::string> lines = cut(2 * longest + 10, 0, counts, text);
  EXPECT_EQ(counts, (std::vector<int>{longest, longest, 10}));
  ASSERT_EQ(lines.size(), 3U);
  // The cut at a blank: the blank goes to the next utterance, whose first
  // word is no sentence capital.
  const std::string last = " { }w" + std::to_string(longest) + "{}@";
  EXPECT_NE(lines[0].find(last), std::string::npos) << lines[0];
  EXPECT_TRUE(lines[0].ends_with(" {}")) << lines[0];
  EXPECT_TRUE(lines[1].find(" { } {}w" + std::to_string(longest + 1) + "{}@") != std::string::npos) << lines[1];
  // Commas behind every 30th word (each comma a word of its own): the cut
  // behind the first comma from the limit on.
  const int comma = (limit + 29) / 30 * 30;
  cut(400, 30, counts, text);
  EXPECT_EQ(counts, (std::vector<int>{comma + comma / 30, 400 - comma + 400 / 30 - comma / 30}));
}

class SegmentationWithDictionaries : public SegmentationTest {
 protected:
  FixtureSet set_{"phrase_set"};
  TPodZestawSlownikow& subset_ = set_.NewSubset();
};

TEST_F(SegmentationWithDictionaries, PhrasesAndTheSentenceMemory) {
  struct Case {
    const char* text;
    bool memory;
    std::vector<std::string> lines;
  } cases[] = {
      // A phrase is one word (double blanks reduced), also after a quote.
      {"We visit New  York.", false, {"0-19 {} {}^we{}@0-2 { }visit{}@3-8 { }New York{}@9-18 {.}"}},
      {"We visit \"New York\".", false, {"0-20 {} {}^we{}@0-2 { }visit{}@3-8 { \"}New York{\"}@10-18 {.}"}},
      // Two words joined by a full stop: two words when the second is known
      // and the whole is not.
      {"The end.Next day", false, {"0-8 {} {}^the{}@0-3 { }end{}@4-7 {.}", "8-16 {} {}^next{}@8-12 { }day{}@13-16 {}"}},
      {"The end.Vox day", false, {"0-15 {} {}^the{}@0-3 { }end.Vox{}@4-11 { }day{}@12-15 {}"}},
      // A stored sentence is taken whole, without words.
      {"Good morning. We go.", true,
       {"0-12 memory{Good morning=Dzień dobry} {} {}", "12-13 {.} {}", "13-20 { } {}^we{}@14-16 { }go{}@17-19 {.}"}},
      // The second chance, after the prefix characters.
      {"[Good morning] we go.", true,
       {"0-13 memory{Good morning=Dzień dobry} {[} {}", "13-14 {} {]}", "14-21 { } {}we{}@15-17 { }go{}@18-20 {.}"}},
      {"Good morning. We go.", false,
       {"0-13 {} {}^Good{}@0-4 { }morning{}@5-12 {.}", "13-20 { } {}^we{}@14-16 { }go{}@17-19 {.}"}},
  };
  for (const Case& c : cases) {
    Settings().UzywajArchiwum = c.memory;
    RecordingTarget target(kLangEnglish, &subset_, {});
    target.Split(c.text);
    EXPECT_EQ(Joined(target.Lines()), Joined(c.lines)) << c.text;
    EXPECT_EQ(target.Rebuild(Utf8ToEngine(c.text)), c.text) << c.text;
  }
}

}  // namespace
}  // namespace vrk
