// Test utterances written as one row of text, so that a table of cases has
// one short row per case, and the words of an utterance written back in the
// same notation for the expected result.
//
//   RowUtterance<TWypowiedzenieEn> u("{the/80 old/21 dog/1}6 barks/32+49 ?", kLangEnglish, kLangPolish);
//   DescribeWords(*u)  ==  "{the/80 old/21 dog/1}6 barks/32"
//
// A row is tokens separated by blanks. A token is a word with optional marks:
//
//   text       the word's text, UTF-8; "_" stands for a blank ("in_order_to"),
//              "\" takes the next character as it is ("\_", "\/")
//   ^          before the text: the word carries the source capital
//   /N         grammar code N (the word class follows from it)
//   =N         word class N
//   +N         feature N (as often as needed)
//   @N  #N     -ing role and -ed role
//   *N:S:S     a candidate meaning of grammar code N whose entry has sense
//              sub-records of the code texts S (none without ":")
//   {          before the text: a group starts at this word
//   }K         after the marks: the group ends at this word; K is its kind,
//              ".S" a sub-kind, "!F" a group flag (as often as needed), a
//              leading "v" makes it a verb group (else a noun group)
//
// A token without a letter, digit or joiner and without marks is
// punctuation and goes into the spacing, as the segmenter puts it (so a
// final "?" is in the text after the last word). The first word keeps the
// clause start (feature 49) that every list gives its first word.
//
// Without a dictionary subset every word is written as given. With one,
// every word token is added as the segmenter adds it (classified and looked
// up; a token may become several words) and the marks then apply to its
// first word: a code replaces the looked-up code and class, meanings are
// added after the looked-up ones. A malformed row throws RowError naming the
// token.
#pragma once

#include <cctype>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "engine/foundations/character_tests.h"
#include "engine/foundations/engine_text.h"
#include "engine/foundations/grammar_codes.h"
#include "engine/sentence/candidate_meanings.h"
#include "engine/sentence/testing/utterance_builder.h"
#include "engine/sentence/utterance_base.h"
#include "engine/sentence/word_base.h"
#include "engine/sentence/word_group.h"
#include "engine/sentence/word_list.h"
#include "engine/sentence/word_vocabulary.h"

namespace vrk::testing_support {

// A row that does not follow the notation.
class RowError : public std::invalid_argument {
 public:
  using std::invalid_argument::invalid_argument;
};

namespace row_detail {

struct Meaning {
  int Code = -1;
  std::vector<std::string> Senses;  // UTF-8 code texts
};

struct GroupEnd {
  bool Verb = false;
  int Kind = 0;
  int SubKind = 0;
  std::vector<int> Flags;
};

struct Token {
  std::string Text;  // UTF-8, blanks restored
  bool Capital = false;
  bool HasMarks = false;
  int Code = -1;
  int Class = -1;
  std::vector<int> Features;
  int IngRole = -1;
  int EdRole = -1;
  std::vector<Meaning> Meanings;
  bool OpensGroup = false;
  bool ClosesGroup = false;
  GroupEnd End;
};

inline bool IsMark(char c) { return c == '/' || c == '=' || c == '+' || c == '@' || c == '#' || c == '*' || c == '}'; }

// Reads a decimal number at p; throws when there is none.
inline int Number(std::string_view token, std::size_t& p) {
  const std::size_t start = p;
  while (p < token.size() && std::isdigit(static_cast<unsigned char>(token[p])) != 0) ++p;
  if (p == start || p - start > 6) throw RowError("a number is missing in the row token \"" + std::string(token) + "\"");
  return std::stoi(std::string(token.substr(start, p - start)));
}

inline Token ParseToken(std::string_view token) {
  Token t;
  std::size_t p = 0;
  if (p < token.size() && token[p] == '{') {
    t.OpensGroup = true;
    ++p;
  }
  if (p < token.size() && token[p] == '^') {
    t.Capital = true;
    ++p;
  }
  // The text: its first character always belongs to it.
  const std::size_t textStart = p;
  while (p < token.size() && (p == textStart || !IsMark(token[p]))) {
    if (token[p] == '\\' && p + 1 < token.size()) {
      t.Text += token[p + 1];
      p += 2;
    } else {
      t.Text += token[p] == '_' ? ' ' : token[p];
      ++p;
    }
  }
  if (t.Text.empty()) throw RowError("a row token has no text: \"" + std::string(token) + "\"");
  while (p < token.size()) {
    const char mark = token[p++];
    t.HasMarks = true;
    switch (mark) {
      case '/': t.Code = Number(token, p); break;
      case '=': t.Class = Number(token, p); break;
      case '+': t.Features.push_back(Number(token, p)); break;
      case '@': t.IngRole = Number(token, p); break;
      case '#': t.EdRole = Number(token, p); break;
      case '*': {
        Meaning m;
        m.Code = Number(token, p);
        while (p < token.size() && token[p] == ':') {
          const std::size_t start = ++p;
          while (p < token.size() && !IsMark(token[p]) && token[p] != ':') ++p;
          m.Senses.emplace_back(token.substr(start, p - start));
        }
        t.Meanings.push_back(std::move(m));
        break;
      }
      case '}': {
        t.ClosesGroup = true;
        if (p < token.size() && token[p] == 'v') {
          t.End.Verb = true;
          ++p;
        }
        t.End.Kind = Number(token, p);
        if (p < token.size() && token[p] == '.') t.End.SubKind = Number(token, ++p);
        while (p < token.size() && token[p] == '!') t.End.Flags.push_back(Number(token, ++p));
        if (p != token.size()) throw RowError("the group end of the row token \"" + std::string(token) + "\" is malformed");
        break;
      }
      default: throw RowError("unknown mark in the row token \"" + std::string(token) + "\"");
    }
  }
  return t;
}

inline std::vector<std::string_view> SplitBlanks(std::string_view row) {
  std::vector<std::string_view> tokens;
  std::size_t p = 0;
  while (p < row.size()) {
    while (p < row.size() && row[p] == ' ') ++p;
    const std::size_t start = p;
    while (p < row.size() && row[p] != ' ') ++p;
    if (p > start) tokens.push_back(row.substr(start, p - start));
  }
  return tokens;
}

}  // namespace row_detail

// One utterance of class U made from a row, in a list of its own.
template <class U>
class RowUtterance {
 public:
  RowUtterance(std::string_view row, int source, int target, TPodZestawSlownikow* dictionaries = nullptr)
      : builder_(source, target, dictionaries) {
    Fill(row);
  }
  // Appended to a given list (a word's nested utterances); the words are
  // looked up when the list has a dictionary subset.
  RowUtterance(std::string_view row, TWypowiedzenia& list) : builder_(list) { Fill(row); }

  U& operator*() { return builder_.Utterance(); }
  U* operator->() { return &builder_.Utterance(); }
  U& Utterance() { return builder_.Utterance(); }
  TWypowiedzenia& List() { return builder_.List(); }

 private:
  void Fill(std::string_view row) {
    const bool lookUp = builder_.List().Dictionaries != nullptr;
    int groupStart = -1;
    for (std::string_view text : row_detail::SplitBlanks(row)) {
      const row_detail::Token t = row_detail::ParseToken(text);
      if (!t.HasMarks && !t.OpensGroup && IsPunctuation(t.Text)) {
        AddPunctuation(t.Text);
        continue;
      }
      const int first = AddToken(t, lookUp);
      if (first < 0) throw RowError("the row token \"" + std::string(text) + "\" gave no word");
      if (t.OpensGroup) {
        if (groupStart >= 0) throw RowError("groups do not nest: \"" + std::string(text) + "\"");
        groupStart = first;
      }
      if (t.ClosesGroup) {
        if (groupStart < 0) throw RowError("a group ends that did not start: \"" + std::string(text) + "\"");
        GroupFlagSet flags;
        for (int f : t.End.Flags) flags.Include(f);
        TCustomWypGrupa& group = builder_.Group(groupStart, builder_.Words().WordCount() - 1,
                                                t.End.Verb ? group_class::Verb : group_class::Noun, t.End.Kind, flags);
        group.SubKind = static_cast<std::uint8_t>(t.End.SubKind);
        groupStart = -1;
      }
    }
    if (groupStart >= 0) throw RowError("a group of the row does not end: \"" + std::string(row) + "\"");
    TCustomWypSlowa& words = builder_.Words();
    if (words.WordCount() > 0) {
      std::string& after = words.BeforeAfter(words.WordCount() - 1).After;
      if (after.ends_with(' ')) after.pop_back();
    }
  }


  bool IsPunctuation(const std::string& utf8) {
    const int language = builder_.List().SourceLanguage;
    for (char c : Utf8ToEngine(utf8))
      if (IsLetterDigitOrJoiner(c, language)) return false;
    return true;
  }

  // Punctuation goes after the word before it, in place of its blank.
  void AddPunctuation(const std::string& utf8) {
    TCustomWypSlowa& words = builder_.Words();
    const std::string text = Utf8ToEngine(utf8) + " ";
    if (words.WordCount() == 0) {
      words.LeadingText += text;
      return;
    }
    std::string& after = words.BeforeAfter(words.WordCount() - 1).After;
    if (after.ends_with(' ')) after.pop_back();
    after += text;
  }

  // The index of the token's first word; -1 when it gave none.
  int AddToken(const row_detail::Token& t, bool lookUp) {
    TCustomWypSlowa& words = builder_.Words();
    const int first = words.WordCount();
    if (lookUp) {
      const std::string text = Utf8ToEngine(t.Text);
      words.AddWord(text, "", " ", Utf8ToUtf16(t.Text), t.Capital, 0, static_cast<int>(text.size()), {});
      if (words.WordCount() == first) return -1;
    } else {
      builder_.Add({.text = t.Text, .code = t.Code, .cls = t.Class < 0 ? word_class::NoClass : t.Class,
                    .capital = t.Capital});
    }
    TCustomWypSlowo& word = *words.GetWord(first);
    if (t.Code >= 0) {
      word.GrammarCode = t.Code;
      if (t.Class < 0 && t.Code <= 255)
        word.WordClass = WordClassOfCode(static_cast<std::uint8_t>(t.Code), words.SourceLanguage);
    }
    if (t.Class >= 0) word.WordClass = static_cast<std::uint8_t>(t.Class);
    for (int f : t.Features) word.IncludeFeature(f);
    if (t.IngRole >= 0) word.IngRole = static_cast<std::uint8_t>(t.IngRole);
    if (t.EdRole >= 0) word.EdRole = static_cast<std::uint8_t>(t.EdRole);
    if (t.Capital) word.SourceCapital = 1;
    for (const row_detail::Meaning& m : t.Meanings) {
      const int code = m.Code;
      const int cls = code <= 255 ? WordClassOfCode(static_cast<std::uint8_t>(code), words.SourceLanguage)
                                  : word_class::NoClass;
      TZnaczenie& meaning = builder_.Meaning(first, t.Text, code, cls);
      for (const std::string& sense : m.Senses) {
        auto subrecord = std::make_unique<TTransSlownikPodrekord>();
        subrecord->Code = Utf8ToEngine(sense);
        meaning.MutableEntry().Subrecords.Items.push_back(std::move(subrecord));
      }
    }
    return first;
  }

  UtteranceBuilder<U> builder_;
};

// The words of an utterance in the row notation: each word's text ("_" for
// a blank) and code (when it has one), the features of `shown` that it has, and its group's
// braces with the kind (and sub-kind); punctuation is left out.
inline std::string DescribeWords(TCustomWypowiedzenie& u, const FeatureSet& shown = {}) {
  std::string row;
  for (int i = 0; i < u.WordCount(); ++i) {
    const TCustomWypSlowo& word = *u.Word(i);
    if (!row.empty()) row += ' ';
    if (u.IsGroupStart(i)) row += '{';
    for (char c : EngineToUtf8(word.Text)) row += c == ' ' ? '_' : c;
    if (word.GrammarCode >= 0) row += "/" + std::to_string(word.GrammarCode);
    for (int f = 0; f < FeatureSet::kBits; ++f)
      if (shown.Has(f) && word.HasFeature(f)) row += "+" + std::to_string(f);
    if (u.IsGroupEnd(i)) {
      const TCustomWypGrupa& group = *u.GroupOf(i);
      row += "}";
      if (group.GroupClass == group_class::Verb) row += 'v';
      row += std::to_string(group.Kind);
      if (group.SubKind != 0) row += "." + std::to_string(group.SubKind);
    }
  }
  return row;
}

}  // namespace vrk::testing_support
