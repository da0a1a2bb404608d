// Checks of word and group fields after a pass, written as one text so that
// a table of cases has one short expectation per case:
//
//   EXPECT_EQ(FieldsOf(*u, "1.forced; 1.out; 2.case; g2.case"), "1.forced=o $6; 1.out=1; 2.case=2; g2.case=6");
//
// Items are separated by "; ". Word items "n.field": forced (the first
// forced equivalent, UTF-8, empty when none), out (output flag), case (own
// case), ready (ready rendering), suffix, prefix (suffix and prefix words), tnum, tgen (target
// number and gender), gen (gender), deg (degree), code, class, text, fN
// (1 when the word has feature N), and the verb fields pn, vt, va, vox, N
// (negation code), inf, tp (target person-number), tvf (target verb form),
// op, inv, notf (the operator marks, 0 or 1), saved2 (second saved code),
// lemma (base form), ref (referenced word), ing, ed (the -ing and -ed roles).
// Group items "gn.field" of word n's group: case, tcase (target case), kind,
// gen (gender), tgen, num, tnum, flagN, mark (subject mark), tp (target person),
// span (first-last), def (definiteness), lead (the leading words, UTF-8, "|"
// between them).
//
// A pass over rows compared in the row notation with its rule traces
// (ExpectRuleCases), the traces written "i:A][B" (RuleTraces) under a test
// build (TestBuildGuard).
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "engine/dictionaries/dictionary_sets.h"
#include "engine/english/english_utterance.h"
#include "engine/foundations/language_table.h"
#include "engine/foundations/engine_text.h"
#include "english_test_support.h"

namespace vrk::testing_support {

// An equivalent as composed for its line, without its marks and blanks around.
inline std::string ComposedText(const std::string& composed) {
  std::string text = EngineToUtf8(composed);
  const auto trim = [&] {
    text.erase(0, text.find_first_not_of(' '));
    text.erase(text.find_last_not_of(' ') + 1);
  };
  trim();
  if (text.starts_with('+')) text.erase(0, text.find(' ') == std::string::npos ? text.size() : text.find(' '));
  trim();
  return text;
}

// The first forced equivalent of word w as the dictionary writes it (UTF-8);
// empty when none was forced.
inline std::string ForcedEquivalent(const TCustomWypSlowo& w) {
  if (w.Dictionaries == nullptr || w.Dictionaries->Main == nullptr) return {};
  for (int m = 0; m < w.Meanings.Count(); ++m) {
    const TTransSlownikPodrekordy& subrecords = w.Meanings.GetItem(m).Entry().Subrecords;
    for (int s = 0; s < subrecords.Count(); ++s) {
      const TTransSlownikZnaczenia& equivalents = subrecords.GetItem(s)->Meanings;
      for (int e = 0; e < equivalents.Count(); ++e)
        if (equivalents.GetItem(e)->Forced) return ComposedText(equivalents.GetItem(e)->Compose(*w.Dictionaries->Main));
    }
  }
  return {};
}

inline std::string FieldsOf(TWypowiedzenieEn& u, std::string_view items) {
  std::string out;
  std::size_t p = 0;
  while (p < items.size()) {
    std::size_t end = items.find("; ", p);
    if (end == std::string_view::npos) end = items.size();
    const std::string item(items.substr(p, end - p));
    p = end + 2;
    const bool group = item[0] == 'g';
    const std::size_t dot = item.find('.');
    if (dot == std::string::npos) throw std::invalid_argument("no \".\" in the check \"" + item + "\"");
    const int index = std::stoi(item.substr(group ? 1 : 0, dot));
    const std::string name = item.substr(dot + 1);
    std::string value;
    if (group) {
      const TWypGrupaEn& g = *u.GroupOf(index);
      if (name == "case") value = std::to_string(g.Case);
      else if (name == "tcase") value = std::to_string(g.TargetCase);
      else if (name == "kind") value = std::to_string(g.Kind);
      else if (name == "gen") value = std::to_string(g.Gender);
      else if (name == "tgen") value = std::to_string(g.TargetGender);
      else if (name == "num") value = std::to_string(g.Number);
      else if (name == "tnum") value = std::to_string(g.TargetNumber);
      else if (name.starts_with("flag")) value = g.HasFlag(std::stoi(name.substr(4))) ? "1" : "0";
      else if (name == "mark") value = std::to_string(g.SubjectMark);
      else if (name == "tp") value = std::to_string(g.TargetPersonNumberCode);
      else if (name == "span") value = std::to_string(g.First) + "-" + std::to_string(g.Last);
      else if (name == "def") value = std::to_string(g.Definiteness);
      else if (name == "lead") {
        for (const std::string& w : g.LeadingWords) value += (value.empty() ? "" : "|") + EngineToUtf8(w);
      }
      else throw std::invalid_argument("unknown group check \"" + item + "\"");
    } else {
      const TWypSlowoEn& w = *u.Word(index);
      if (name == "forced") value = ForcedEquivalent(w);
      else if (name == "out") value = std::to_string(w.OutputFlag);
      else if (name == "case") value = std::to_string(w.Case);
      else if (name == "ready") value = EngineToUtf8(w.ReadyRendering);
      else if (name == "suffix") value = EngineToUtf8(w.SuffixWords);
      else if (name == "prefix") value = EngineToUtf8(w.PrefixWords);
      else if (name == "tnum") value = std::to_string(w.TargetNumber);
      else if (name == "tgen") value = std::to_string(w.TargetGender);
      else if (name == "gen") value = std::to_string(w.Gender);
      else if (name == "deg") value = std::to_string(w.Degree);
      else if (name == "code") value = std::to_string(w.GrammarCode);
      else if (name == "class") value = std::to_string(w.WordClass);
      else if (name == "text") value = EngineToUtf8(w.Text);
      else if (name == "pn") value = std::to_string(w.PersonNumberCode);
      else if (name == "vt") value = std::to_string(w.TenseCode);
      else if (name == "va") value = std::to_string(w.AspectCode);
      else if (name == "vox") value = std::to_string(w.VoiceCode);
      else if (name == "N") value = std::to_string(w.NegationCode);
      else if (name == "inf") value = std::to_string(w.InfinitiveMark);
      else if (name == "tp") value = std::to_string(w.TargetPersonNumberCode);
      else if (name == "tvf") value = std::to_string(w.TargetVerbForm);
      else if (name == "op") value = w.OperatorMark ? "1" : "0";
      else if (name == "inv") value = w.InvertedMark ? "1" : "0";
      else if (name == "notf") value = w.NegatedInversionMark ? "1" : "0";
      else if (name == "saved2") value = std::to_string(w.SecondSavedCode);
      else if (name == "lemma") value = EngineToUtf8(w.BaseForm);
      else if (name == "ref") value = std::to_string(w.ReferencedWord);
      else if (name == "ing") value = std::to_string(w.IngRole);
      else if (name == "ed") value = std::to_string(w.EdRole);
      else if (name[0] == 'f') value = w.HasFeature(std::stoi(name.substr(1))) ? "1" : "0";
      else throw std::invalid_argument("unknown word check \"" + item + "\"");
    }
    if (!out.empty()) out += "; ";
    out += item + "=" + value;
  }
  return out;
}

// The checked items of an expectation "item=value; item=value".
inline std::string CheckedItems(std::string_view expected) {
  std::string items;
  std::size_t p = 0;
  while (p < expected.size()) {
    std::size_t end = expected.find("; ", p);
    if (end == std::string_view::npos) end = expected.size();
    const std::string_view item = expected.substr(p, end - p);
    if (!items.empty()) items += "; ";
    items += std::string(item.substr(0, item.find('=')));
    p = end + 2;
  }
  return items;
}

// One case of a pass: a row, fields set before it (SetFields), the target
// language and the expected checks ("item=value; ...").
struct FieldCase {
  const char* row;
  const char* fields;
  int target;
  const char* expected;
};

// Runs the pass on each case's utterance (looked up in the subset when
// there is one) and compares the checked fields.
inline void ExpectFieldCases(std::span<const FieldCase> cases, TPodZestawSlownikow* subset,
                             const std::function<void(TWypowiedzenieEn&)>& pass) {
  for (const FieldCase& c : cases) {
    EnglishUtterance u(c.row, subset, c.target);
    SetFields(*u, c.fields);
    pass(*u);
    EXPECT_EQ(FieldsOf(*u, CheckedItems(c.expected)), c.expected) << c.row << " / " << c.fields;
  }
}

// The rule traces of the words, "i:A][B" for a word with the traces "[A]"
// and "[B]", words separated by blanks.
inline std::string RuleTraces(const TWypowiedzenieEn& u) {
  std::string traces;
  for (int i = 0; i < u.WordCount(); ++i) {
    std::string t = EngineToUtf8(u.Word(i)->RuleTrace);
    t.erase(0, t.find_first_not_of(' '));
    t.erase(t.find_last_not_of(' ') + 1);
    if (t.size() < 2) continue;
    for (std::size_t p = t.find("] ["); p != std::string::npos; p = t.find("] [", p)) t.erase(p + 1, 1);
    if (!traces.empty()) traces += ' ';
    traces += std::to_string(i) + ":" + t.substr(1, t.size() - 2);
  }
  return traces;
}

// One row through a pass: fields set before it (SetFields), the words as
// the pass leaves them (with the features shown) and the rule traces.
struct RuleCase {
  const char* row;
  const char* fields;
  const char* words;
  const char* traces = "";
};

inline void ExpectRuleCases(std::span<const RuleCase> cases, const std::function<void(TWypowiedzenieEn&)>& pass,
                            const FeatureSet& shown = {}, TPodZestawSlownikow* subset = nullptr,
                            int target = kLangPolish) {
  TestBuildGuard traces;
  for (const RuleCase& c : cases) {
    EnglishUtterance u(c.row, subset, target);
    SetFields(*u, c.fields);
    pass(*u);
    EXPECT_EQ(DescribeWords(*u, shown), c.words) << c.row << " / " << c.fields;
    EXPECT_EQ(RuleTraces(*u), c.traces) << c.row << " / " << c.fields;
  }
}

}  // namespace vrk::testing_support
