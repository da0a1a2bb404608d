#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "engine/dictionaries/collocations.h"
#include "engine/foundations/language_table.h"
#include "engine/sentence/valency_patterns.h"
#include "utterance_test_support.h"

namespace vrk {
namespace {

using testing_support::HandWord;
using testing_support::TestSubset;
using testing_support::UtteranceBuilder;

// An utterance whose engine queries (infinitive verb, predicative, list end,
// group start, ordinal) answer from tables, and which records the heads it
// is asked to mark.
class PatternUtterance : public WordByWordUtterance {
 public:
  using WordByWordUtterance::WordByWordUtterance;

  int FindInfinitiveVerb(int i) const override {
    const auto found = Infinitives.find(i);
    return found == Infinitives.end() ? -1 : found->second;
  }
  bool IsPredicative(int i) const override { return Predicatives.contains(i); }
  bool IsListEnd(int i) const override { return ListEnds.contains(i); }
  int FindGroupStart(int i, bool flag) const override {
    const auto found = GroupStarts.find(i);
    return flag && found != GroupStarts.end() ? found->second : -1;
  }
  bool IsOrdinal(int i) const override { return Ordinals.contains(i); }
  void MarkGroupHead(int i, bool reset) override {
    MarkedHeads.push_back(i);
    WordByWordUtterance::MarkGroupHead(i, reset);
  }

  std::map<int, int> Infinitives;
  std::set<int> Predicatives, ListEnds, Ordinals;
  std::map<int, int> GroupStarts;
  std::vector<int> MarkedHeads;
};

using Builder = UtteranceBuilder<PatternUtterance>;

// A collocation entry from its notes (an angle list), elements and equivalents (UTF-8).
TKolokacja Entry(std::string notes, std::vector<std::string> elements, std::string_view equivalents = "") {
  TKolokacja entry;
  entry.Tags = std::move(notes);
  entry.Elements = std::move(elements);
  entry.Translation = Utf8ToEngine(equivalents);
  return entry;
}

std::string Show(const std::vector<std::string>& elements) {
  std::string text;
  for (const std::string& e : elements) text += "[" + e + "]";
  return text;
}

// --- Entry conditions ---

// "Old dogs were not fed . Mary is washing him better in the best garden ?"
//   G0 0..1 noun, kind 6 (subject), number 2    G1 2..4 verb, kind 20, negation 1
//   G2 5..5 noun, kind 6, number 0              G3 6..6 verb, kind 17
//   G4 8..8 noun, kind 11 (object)              G5 9..9 kind 24
//   G6 11..13 noun, kind 4 (prepositional)
// Word 4 is passive, 5 starts the second clause and has the initial capital,
// 7 is reflexive and ungrouped, 9 is comparative, 12 superlative; 1 is
// countable (157), 13 uncountable (158).
class NotesFixture {
 public:
  NotesFixture() : b(kLangEnglish, kLangPolish) {
    const HandWord words[] = {
        {.text = "Old", .code = 21, .cls = 2},
        {.text = "dogs", .code = 1, .cls = 0, .features = {183, 157}},
        {.text = "were", .code = 52, .cls = 1},
        {.text = "not", .code = 99, .cls = 10},
        {.text = "fed", .code = 31, .cls = 1},
        {.text = "Mary", .code = 1, .cls = 0, .features = {49, 183}},
        {.text = "is", .code = 52, .cls = 1},
        {.text = "washing", .code = 31, .cls = 1, .features = {55}},
        {.text = "him", .code = 82, .cls = 4, .features = {183}},
        {.text = "better", .code = 99, .cls = 3},
        {.text = "in", .code = 90, .cls = 5},
        {.text = "the", .code = 80, .cls = 8},
        {.text = "best", .code = 21, .cls = 2},
        {.text = "garden", .code = 1, .cls = 0, .features = {183, 158}},
    };
    for (const HandWord& w : words) b.Add(w);
    b.Group(0, 1, group_class::Noun, 6).Number = 2;
    b.Group(2, 4, group_class::Verb, 20).Negation = 1;
    b.Group(5, 5, group_class::Noun, 6).Number = 0;
    b.Group(6, 6, group_class::Verb, 17);
    b.Group(8, 8, group_class::Noun, 11);
    b.Group(9, 9, group_class::None, 24);
    b.Group(11, 13, group_class::Noun, 4);
    b.Word(4).VoiceCode = 1;
    b.Word(5).InitialCapital = 1;
    b.Word(9).Degree = 1;
    b.Word(12).Degree = 2;
  }
  Builder b;
};

TEST(EntryConditions, EveryNote) {
  NotesFixture f;
  PatternUtterance& u = f.b.Utterance();
  struct Case {
    std::string notes;
    int i;
    bool result;
    std::string trailing = "?";
  } cases[] = {
      {"", 0, true},
      {"", -1, false},
      {"", 14, false},
      // Notes that only steer the relation do not restrict.
      {"<S><ZS><SA><AF><BEF><BEF2><THE>", 7, true},
      {"<{neg}>", 3, true},  // the group's negation
      {"<{neg}>", 4, true},
      {"<{neg}>", 7, false},
      {"<{question}>", 0, true},
      {"<{question}>", 0, false, "."},
      {"<{pass}>", 4, true},
      {"<{pass}>", 7, false},
      {"<{neg}><{pass}>", 4, true},
      {"<{neg}><{pass}>", 2, false},
      {"<{neg}><{pass}>", 7, false},
      // Verb types: the object group of the second clause makes its words transitive.
      {"<vi>", 4, true},
      {"<vi>", 7, false},
      {"<vt>", 7, true},
      {"<vt>", 4, true},  // passive, though not transitive
      {"<vt>", 1, false},
      {"<vi><vr>", 7, true},  // transitive but reflexive
      {"<vr>", 7, true},
      {"<vr>", 8, false},
      {"<vt><vr>", 1, false},
      {"<{be}>", 6, true},
      {"<{be}>", 7, false},
      {"<{AT}>", 6, false},
      {"<{AT}>", 7, true},
      {"<{be}><{AT}>", 6, false},
      {"<{be}><{AT}>", 7, false},
      {"<{Uppercase}>", 5, true},
      {"<{Uppercase}>", 7, false},
      {"<{compar}>", 9, true},
      {"<{compar}>", 12, false},
      {"<{compar}>", 0, false},
      {"<{superl}>", 12, true},
      {"<{superl}>", 9, false},
      {"<U>", 13, true},
      {"<U>", 1, false},
      {"<C>", 1, true},
      {"<C>", 13, false},
      {"<VO>", 8, true},
      {"<VO>", 7, true},  // ungrouped
      {"<VO>", 5, false},
      {"<VO>", 12, false},
      {"<VS>", 5, true},
      {"<VS>", 8, false},
      {"<VS>", 7, false},
      {"<{plur}>", 1, true},
      {"<{plur}>", 5, false},
      {"<{plur}>", 7, false},
      {"<{sing}>", 5, true},
      {"<{sing}>", 7, true},  // the no-group object's number is 0
      {"<{sing}>", 1, false},
      {"<Praed>", 9, true},
      {"<Praed>", 8, false},
      // A failed note is not undone by a later one.
      {"<{Uppercase}><vt>", 7, false},
  };
  for (const Case& c : cases) {
    f.b.Trailing(c.trailing);
    EXPECT_EQ(u.TestEntryConditions(c.i, Entry(c.notes, {})), c.result)
        << c.notes << " at " << c.i << " before \"" << c.trailing << "\"";
  }
}

// --- The relation of the first element ---

TEST(EntryConditions, RelationOfTheFirstElement) {
  struct Case {
    std::string notes;
    std::vector<std::string> elements;
    int headClass;
    int expected;
    std::vector<std::string> after{};  // the elements afterwards when they change
    int code = 1;
    FeatureSet features{};
    int voice = 0;
    int groupKind = -1;  // -1: ungrouped
    int groupClass = group_class::Noun;
    int source = kLangEnglish;
  } cases[] = {
      {"<AF>", {"sb"}, 0, 14},
      {"<BEF>", {"of"}, 1, 23},
      {"<BEF2>", {}, 5, 24},
      {"<AF><BEF>", {}, 0, 14},
      {"", {"c3"}, 1, 16},
      {"<VS>", {"$4"}, 0, 16},
      // Adjectives.
      {"", {"of"}, 2, 8},
      {"", {"of2"}, 2, 8},
      {"", {"sb", "+", "x"}, 2, 8},
      {"", {"sb", "+"}, 2, 3},
      {"", {"sb"}, 2, 1, {}, 21, {75}},
      {"", {"sb"}, 2, 1, {}, 21, {}, 0, 17, group_class::None},
      {"", {"sb"}, 2, 3},
      // Verbs.
      {"", {"that"}, 1, 13},
      {"", {"A$"}, 1, 13},
      {"", {"inf$", "sb"}, 1, 13},
      {"", {"W:up"}, 1, 14},
      {"", {"into"}, 1, 18},
      {"", {"sth", "+", "x"}, 1, 18},
      {"<vi>", {"sb"}, 1, 4, {}, 31, {}, 1},
      {"<S>", {"sb"}, 1, 17, {}, 51},
      {"<vi>", {"sb"}, 1, 3, {}, 53, {}, 0, -1, group_class::Noun, kLangPolish},
      {"<vi>", {"sb"}, 1, 1, {}, 31},
      {"", {"sb"}, 1, 1, {}, 31, {}, 1},
      {"", {"sb"}, 1, 3, {}, 51, {}, 0, 11},
      {"", {"sb"}, 1, 2, {}, 51},
      {"", {"sb"}, 1, 2, {}, 31, {}, 0, 11},
      {"", {"sb"}, 1, 2, {}, 51, {}, 0, 20, group_class::Verb},
      // Prepositions.
      {"", {"sb"}, 5, 15},
      // Nouns: the notes first, whatever the pattern holds.
      {"<VS>", {"of", "X"}, 0, 5},
      {"<VO>", {"sb"}, 0, 5},
      {"<ZS>", {"sb"}, 0, 0},
      {"<SA>", {"sb"}, 0, 10},
      {"<Praed>", {"sb"}, 0, 1},
      {"", {"of", "X"}, 0, 9, {"of"}, 1, {183}},
      {"", {"of", "X", "sb"}, 0, 9, {"of", "sb"}, 1, {183}},
      {"", {"of", "X"}, 0, -1},
      {"", {"of2", "X"}, 0, 8, {}, 1, {183}},
      {"", {"of"}, 0, 8},
      {"", {"sb", "+", "x"}, 0, 8},
      {"", {"Sax"}, 0, 7},
      {"", {"sb's", "sth"}, 0, 7},
      {"", {"W:up"}, 0, 14},
      {"", {"sth"}, 0, 6},
      {"", {}, 0, 6},
      // Other classes.
      {"", {"sb"}, 4, -1},
      {"<S>", {"of"}, 3, -1},
  };
  for (const Case& c : cases) {
    Builder b(c.source, kLangPolish);
    b.Add({.text = "head", .code = c.code, .features = c.features});
    b.Add({.text = "next", .code = 1});
    if (c.groupKind >= 0) b.Group(0, 0, c.groupClass, c.groupKind);
    b.Word(0).VoiceCode = c.voice;
    TKolokacja entry = Entry(c.notes, c.elements);
    EXPECT_EQ(b.Utterance().RelationForElement(0, c.headClass, entry), c.expected)
        << c.notes << Show(c.elements) << " class " << c.headClass;
    EXPECT_EQ(entry.Elements, c.after.empty() ? c.elements : c.after) << c.notes << Show(c.elements);
  }
}

// --- Relations: spans and candidate tests ---

// "Mary quickly gave the dog to the boy swimming happy news , and cats sleep by day ."
//   G0 0      noun, kind 6 (subject)     G1 2     verb, kind 20
//   G2 3..4   noun, kind 11 (object)     G3 6..7  noun, kind 4 (prepositional)
//   G4 8      noun, kind 16, sub-kind 6  G5 9     noun, kind 17
//   G6 10     noun, kind 27
//   G7 12     noun, kind 6               G8 13    verb, kind 20
//   G9 15     noun, kind 4
// Clauses 0..10 and 11..15; 1 is an adverb, 5 and 14 prepositions, both
// ungrouped; 6 has the infinitive mark, 8 is a gerund; 9 and 13 are
// predicative; the subject group of 4 and 7 starts at 0, of 13 and 15 at 12.
class RelationFixture {
 public:
  RelationFixture() : dictionaries(kLangEnglish, kLangPolish), b(kLangEnglish, kLangPolish, &dictionaries.Subset) {
    const HandWord words[] = {
        {.text = "Mary", .code = 1, .cls = 0, .features = {183, 155}},
        {.text = "quickly", .code = 99, .cls = 3},
        {.text = "gave", .base = "give", .code = 52, .cls = 1, .features = {183}},
        {.text = "the", .code = 80, .cls = 8},
        {.text = "dog", .code = 1, .cls = 0, .features = {183}},
        {.text = "to", .code = 90, .cls = 5},
        {.text = "the", .code = 80, .cls = 8},
        {.text = "boy", .code = 1, .cls = 0, .features = {183}},
        {.text = "swimming", .base = "swim", .code = 41, .cls = 0, .features = {183}},
        {.text = "happy", .code = 21, .cls = 2, .features = {183}},
        {.text = "news", .code = 1, .cls = 0, .features = {183}},
        {.text = "and", .code = 91, .cls = 6, .features = {49}},
        {.text = "cats", .base = "cat", .code = 1, .cls = 0, .features = {183}},
        {.text = "sleep", .code = 31, .cls = 1},
        {.text = "by", .code = 90, .cls = 5},
        {.text = "day", .code = 1, .cls = 0, .features = {183}},
    };
    for (const HandWord& w : words) b.Add(w);
    b.Trailing(".");
    b.Group(0, 0, group_class::Noun, 6);
    b.Group(2, 2, group_class::Verb, 20);
    b.Group(3, 4, group_class::Noun, 11);
    b.Group(6, 7, group_class::Noun, 4);
    b.Group(8, 8, group_class::Noun, 16).SubKind = 6;
    b.Group(9, 9, group_class::Noun, 17);
    b.Group(10, 10, group_class::Noun, 27);
    b.Group(12, 12, group_class::Noun, 6);
    b.Group(13, 13, group_class::Verb, 20);
    b.Group(15, 15, group_class::Noun, 4);
    b.Word(6).InfinitiveMark = 1;
    b.Word(8).IngRole = 2;
    PatternUtterance& u = b.Utterance();
    u.Predicatives = {9, 13};
    u.GroupStarts = {{4, 0}, {7, 0}, {13, 12}, {15, 12}};
  }

  // Word i gets a meaning with one sense whose equivalents are the line's (UTF-8 entry line).
  void GiveMeaning(int i, std::string_view line, int code) {
    TZnaczenie& m = b.Meaning(i, "", code, WordClassOfCode(static_cast<std::uint8_t>(code), kLangEnglish));
    m.MutableEntry().Parse(Utf8ToEngine(line), false, *dictionaries.Subset.Main);
    m.Headword = m.Entry().Headword;
  }
  // The first equivalent of the first sense of word i's first meaning (UTF-8).
  std::string FirstEquivalent(int i) {
    const TTransSlownikZnaczenia& e = b.Word(i).Meanings.GetItem(0).Entry().Subrecords.GetItem(0)->Meanings;
    return e.Count() == 0 ? "" : EngineToUtf8(e.GetItem(0)->GetText());
  }

  TestSubset dictionaries;
  Builder b;
};

TEST(ValencyPatterns, SpanOfEveryRelation) {
  RelationFixture f;
  PatternUtterance& u = f.b.Utterance();
  struct Case {
    int relation, i, first, last;
  } cases[] = {
      {0, 0, 0, 15},     {0, 4, 0, 15},     {0, 15, 0, 15},
      {1, 0, -1, -1},    {1, 4, 0, 0},      {1, 15, 12, 12},
      // Up to the clause end cut at the verb, or the first infinitive mark or gerund.
      {2, 0, 1, 2},      {2, 4, 5, 6},      {2, 7, 8, 8},      {2, 15, 16, 16},
      {16, 0, 1, 2},     {16, 4, 5, 6},     {16, 15, 16, 16},
      {3, 0, 0, 0},      {3, 3, 4, 4},      {3, 15, 15, 15},
      {4, 0, 1, 2},      {4, 4, 5, 10},     {4, 15, 16, 15},
      // After a subject, else before: the nearest predicative of the clause.
      {5, 0, 9, 9},      {5, 4, -1, -1},    {5, 12, 13, 13},   {5, 15, 13, 13},
      {6, 0, 0, 10},     {6, 4, 3, 10},     {6, 15, 15, 15},
      {7, 0, 0, -1},     {7, 4, 3, 3},      {7, 15, 15, 14},
      {8, 0, 1, 1},      {8, 2, 3, 10},     {8, 15, 16, 16},
      {18, 0, 1, 1},     {18, 2, 3, 10},    {18, 15, 16, 16},
      {9, 0, -1, -1},    {9, 7, 5, 5},      {9, 15, 14, 14},
      {10, 0, 0, 10},    {10, 4, 3, 10},    {10, 15, 15, 15},
      {11, 0, 0, -1},    {11, 4, 3, 3},     {11, 15, 15, 14},
      {12, 0, 1, 10},    {12, 1, 2, 10},    {12, 4, 5, 10},    {12, 15, 16, 15},
      {13, 0, 1, 2},     {13, 4, 5, 5},     {13, 15, 16, 16},
      {14, 0, 1, 1},     {14, 4, 5, 5},     {14, 15, 16, 16},
      {15, 0, -1, -1},   {15, 5, 6, 7},     {15, 14, 15, 15},  {15, 15, -1, -1},
      {17, 0, -1, -1},   {17, 4, 3, 3},     {17, 8, 7, 7},     {17, 15, -1, -1},
      {19, 0, -1, -1},   {19, 4, -1, -1},   {19, 5, 6, 7},     {19, 15, -1, -1},
      {20, 0, -1, -1},   {20, 8, 6, 7},     {20, 15, -1, -1},
      {21, 0, -1, -1},   {21, 4, 4, 4},     {21, 8, 7, 7},     {21, 15, -1, -1},
      {22, 0, 0, 1},     {22, 4, 3, 5},     {22, 15, 14, 15},
      {23, 0, -1, -1},   {23, 4, 3, 3},     {23, 15, 14, 14},
      {24, 0, -2, -2},   {24, 4, 2, 2},     {24, 15, 13, 13},
      {-1, 4, -1, -1},   {25, 4, -1, -1},
      {0, -1, -1, -1},   {22, 16, -1, -1},
  };
  for (const Case& c : cases) {
    int first = 99, last = 99;
    u.RelatedSpan(c.i, c.relation, first, last);
    EXPECT_EQ(std::make_pair(first, last), std::make_pair(c.first, c.last))
        << "relation " << c.relation << " at " << c.i;
  }
}

TEST(ValencyPatterns, CandidateTestOfEveryRelation) {
  RelationFixture f;
  PatternUtterance& u = f.b.Utterance();
  struct Case {
    int relation, i, j;
    std::string element;
    bool fits;
  } cases[] = {
      {0, 4, 11, "", true},
      {1, 4, 0, "", true},   {1, 4, 12, "", true},  {1, 4, 3, "", false},
      {2, 0, 4, "D", true},  {2, 0, 8, "D", false}, {2, 0, 8, "DC", true}, {2, 0, 7, "DC", false},
      {16, 0, 4, "", true},  {16, 0, 7, "", false}, {16, 0, 12, "", false}, {16, 0, 1, "", false},
      {3, 3, 4, "", true},   {3, 0, 4, "", false},
      {3, 10, 9, "", true},  // a one-word group of kind 27 takes the group before it
      {3, 9, 8, "", false},
      {4, 13, 15, "", true}, {4, 0, 7, "", false},  {4, 0, 1, "", false},
      {17, 13, 15, "", true}, {17, 0, 7, "", false},
      {5, 0, 9, "", true},   {5, 0, 8, "", false},
      {6, 3, 4, "", true},   {6, 4, 3, "", false},  {6, 0, 2, "", true},  {6, 0, 8, "", true},
      {6, 0, 4, "", false},  {6, 0, 7, "", false},
      {7, 4, 3, "", false},
      {8, 2, 5, "", true},   {8, 2, 14, "", true},  {8, 2, 6, "", false},
      {18, 2, 5, "", true},  {18, 2, 4, "", false},
      {9, 7, 5, "", true},   {9, 7, 4, "", false},
      {10, 9, 9, "", true},  {10, 0, 9, "", true},  {10, 12, 9, "", true}, {10, 4, 9, "", false},
      {10, 3, 4, "", false},
      {11, 9, 9, "", true},  {11, 0, 9, "", false},
      {12, 0, 9, "", true},  {12, 4, 9, "", false}, {12, 0, 10, "", false},
      {13, 4, 5, "", true},  {13, 4, 3, "", false}, {13, 4, 4, "", false},
      {14, 4, 0, "", true},  {22, 4, 0, "", true},  {23, 4, 0, "", true},  {24, 4, 0, "", true},
      {15, 5, 7, "", true},  {15, 5, 4, "", false},
      {15, 5, 6, "", false},  // not the group's head
      {19, 5, 6, "", false}, {20, 8, 7, "", false}, {21, 8, 7, "", false},
      {-1, 4, 0, "", false}, {25, 4, 0, "", false},
      {0, 4, 16, "", false}, {0, -1, 0, "", false},
  };
  for (const Case& c : cases)
    EXPECT_EQ(u.CandidateFits(c.i, c.j, c.element, c.relation), c.fits)
        << "relation " << c.relation << ", head " << c.i << ", candidate " << c.j << " [" << c.element << "]";
}

// Relations 1, 2, 3, 4 and 15 take only a group's head; the others do not ask.
TEST(ValencyPatterns, SomeRelationsTakeOnlyHeads) {
  RelationFixture f;
  PatternUtterance& u = f.b.Utterance();
  struct Case {
    int relation, i, j;
    std::string element;
    bool headOnly;
  } cases[] = {
      {1, 4, 0, "", true},  {2, 0, 4, "D", true}, {3, 3, 4, "", true}, {4, 13, 15, "", true},
      {15, 5, 7, "", true}, {6, 3, 4, "", false}, {0, 4, 11, "", false}, {12, 0, 9, "", false},
  };
  for (const Case& c : cases) {
    TCustomWypSlowo& candidate = f.b.Word(c.j);
    const bool head = candidate.HasFeature(feature::GroupHead);
    ASSERT_TRUE(u.CandidateFits(c.i, c.j, c.element, c.relation)) << "relation " << c.relation;
    candidate.ExcludeFeature(feature::GroupHead);
    EXPECT_EQ(u.CandidateFits(c.i, c.j, c.element, c.relation), !c.headOnly) << "relation " << c.relation;
    if (head) candidate.IncludeFeature(feature::GroupHead);
  }
}

// --- Pattern elements ---

// One word per property: numbers, names, codes, groups, -ing forms,
// infinitives, base forms.
class ElementFixture {
 public:
  explicit ElementFixture(int source = kLangEnglish) : b(source, kLangPolish) {
    const HandWord words[] = {
        {.text = "12", .features = {22}},                      // 0
        {.text = "5th", .features = {162}},                    // 1
        {.text = "10%", .features = {29}},                     // 2
        {.text = "noon", .features = {161}},                   // 3
        {.text = "1999", .features = {34}},                    // 4
        {.text = "$5", .features = {27}},                      // 5
        {.text = "John", .code = 1, .features = {155}},        // 6
        {.text = "John's", .code = 104, .features = {155}},    // 7
        {.text = "swimming", .code = 41},                      // 8: a gerund
        {.text = "its", .code = 105},                          // 9
        {.text = "thing", .code = 1, .features = {156}},       // 10
        {.text = "must", .base = "must2", .code = 56},         // 11
        {.text = "that4", .code = 91},                         // 12
        {.text = "reading", .code = 41},                       // 13
        {.text = "being", .code = 41, .features = {37}},       // 14: -ing role 1
        {.text = "very", .code = 99, .cls = 3},                // 15
        {.text = "to", .code = 90, .cls = 5},                  // 16
        {.text = "town", .code = 1},                           // 17: prepositional, case 6
        {.text = "Mary", .code = 1},                           // 18: subject, case 1
        {.text = "dogs", .code = 1},                           // 19: object, cases "4A"
        {.text = "cats", .code = 1},                           // 20: kind 16, case number 7
        {.text = "it", .code = 82},                            // 21: one-word group, list end
        {.text = "go", .code = 31},                            // 22: its own infinitive
        {.text = "be", .code = 31},                            // 23
        {.text = "to", .code = 90},                            // 24: infinitive "be" at 23
        {.text = "ice cream", .base = "ice cream", .code = 1}, // 25
        {.text = "$x", .code = 1},                             // 26
        {.text = "dóm", .code = 1},                            // 27
    };
    for (const HandWord& w : words) b.Add(w);
    b.Word(8).IngRole = 2;
    b.Word(14).IngRole = 1;
    TCustomWypGrupa& town = b.Group(17, 17, group_class::Noun, 4);
    town.CaseNumberCodes = "6";
    town.Case = 6;
    b.Group(18, 18, group_class::Noun, 6).CaseNumberCodes = "1";
    b.Group(19, 19, group_class::Noun, 11).CaseNumberCodes = "4A";
    b.Group(20, 20, group_class::Noun, 16).Case = 7;
    b.Group(21, 21, group_class::Noun, 12);
    PatternUtterance& u = b.Utterance();
    u.Ordinals = {1};
    u.ListEnds = {15, 21};
    u.Infinitives = {{0, 0}, {22, 22}, {24, 23}};
  }
  Builder b;
};

TEST(ValencyPatterns, EveryElementKind) {
  ElementFixture f;
  PatternUtterance& u = f.b.Utterance();
  struct Case {
    std::string element;
    int j;
    bool fits;
  } cases[] = {
      {"P", 17, true},         {"P", 18, false},        {"+", 17, true},         {"+", 16, false},
      {"ODOGNP", 15, true},    {"ODOGNP", 16, true},    {"ODOGNP", 17, false},
      {"GNB", 18, true},       {"GNB", 17, false},      {"GNB", 15, false},
      {"GN", 17, true},        {"GN", 18, true},        {"GN", 15, false},
      {"cipher$", 0, true},    {"cipher$", 1, false},
      {"datexth$", 1, true},   {"datexth$", 0, false},
      {"proc$", 2, true},      {"proc$", 0, false},
      {"ordinal$", 1, true},   {"ordinal$", 0, false},
      {"time$", 3, true},      {"time$", 1, true},      {"time$", 4, false},
      {"year$", 4, true},      {"year$", 0, false},
      {"moneynumber$", 5, true}, {"moneynumber$", 0, false},
      {"sb", 6, true},         {"sb", 7, true},         {"sb", 10, false},
      {"sb's", 7, true},       {"sb's", 6, false},      {"sb's", 9, false},
      {"Sax", 7, true},        {"Sax", 9, true},        {"Sax", 6, false},
      {"sth", 10, true},       {"sth", 6, false},
      {"S", 18, true},         {"S", 19, false},
      {"DC", 19, true},        {"DC", 20, true},        {"DC", 18, false},
      {"D", 19, true},         {"D", 20, false},
      {"A$", 21, true},        {"A$", 19, false},       {"A$", 15, false},
      {"G$", 8, true},         {"G$", 13, false},       {"ger$", 8, true},       {"ger$", 14, false},
      {"ing$", 13, true},      {"ing$", 8, true},       {"ing$", 14, false},     {"ing$", 15, false},
      {"inf$", 22, true},      {"inf$", 24, true},      {"inf$", 0, false},      {"inf$", 15, false},
      {"infbe$", 24, true},    {"infbe$", 22, false},   {"infbe$", 15, false},
      {"that", 12, true},      {"that", 11, false},
      {"sax+ger", 8, true},    {"sax+ger", 13, false},  {"sax+ger", 7, false},
      {"W:sb", 6, true},       {"W:sb", 10, false},     {"W:must", 11, true},    {"W:W:sb", 6, true},
      // "$" and a digit: the group's case letters, else its case number.
      {"$6", 17, true},        {"$4", 19, true},        {"$4", 18, false},       {"$7", 20, true},
      {"$5", 17, false},       {"$1", 19, false},
      // Anything else: base forms, trailing digits dropped, blanks as byte 137.
      {"$x", 26, true},        {"$x", 0, false},
      {"must", 11, true},      {"can,must", 11, true},  {"must,can", 11, true},  {"mus", 11, false},
      {"must2", 11, false},    {"ice\x89" "cream", 25, true}, {"ice cream", 25, false},
      {"", 11, false},         {"dom", 27, false},
      // Out of the utterance nothing fits.
      {"GN", -1, false},       {"sb", 28, false},       {"", 28, false},
  };
  for (const Case& c : cases)
    EXPECT_EQ(u.MatchesPatternSlot(c.j, c.element), c.fits) << "[" << c.element << "] at " << c.j;
}

// A Polish source completes the case letters; a Russian source folds the
// stress accents of the base form.
TEST(ValencyPatterns, ElementsByTheSourceLanguage) {
  for (int source : {kLangPolish, kLangRussian}) {
    ElementFixture f(source);
    PatternUtterance& u = f.b.Utterance();
    // The group of word 19 allows "4A": "$1" expands to "1A" for Polish and Russian.
    EXPECT_TRUE(u.MatchesPatternSlot(19, "$1")) << source;
    EXPECT_EQ(u.MatchesPatternSlot(27, "dom"), source == kLangRussian) << source;
    EXPECT_EQ(u.MatchesPatternSlot(27, Utf8ToEngine("dóm")), source != kLangRussian) << source;
  }
}

// --- Whole patterns ---

TEST(ValencyPatterns, MatchForcesTheEquivalentsAndMarksTheHead) {
  RelationFixture f;
  PatternUtterance& u = f.b.Utterance();
  f.GiveMeaning(2, "give_#6 dawać *9", 31);
  f.GiveMeaning(13, "sleep_#6 spać *9", 31);
  TKolokacja entry = Entry("<vt>", {"D", "to", "P"}, "podarować *9/dać *9");
  ASSERT_TRUE(u.TestEntryConditions(2, entry));
  const int relation = u.RelationForElement(2, word_class::Verb, entry);
  EXPECT_EQ(relation, 2);
  ASSERT_TRUE(u.FindPatternElement(2, entry, relation));
  EXPECT_TRUE(f.b.Word(2).HasFeature(feature::EquivalentsForced));
  EXPECT_EQ(f.FirstEquivalent(2), "podarować");
  EXPECT_EQ(u.MarkedHeads, std::vector<int>{2});

  // A word that is no group's head is not marked.
  EXPECT_TRUE(u.FindPatternElement(13, Entry("", {}, "przespać *9"), 14));
  EXPECT_EQ(f.FirstEquivalent(13), "przespać");
  EXPECT_EQ(u.MarkedHeads, std::vector<int>{2});
}

TEST(ValencyPatterns, MarkingTheHeadTakesTheMarkFromTheGroup) {
  RelationFixture f;
  PatternUtterance& u = f.b.Utterance();
  f.b.Word(3).IncludeFeature(feature::GroupHead);
  f.GiveMeaning(4, "dog_#1 pies *2", 1);
  ASSERT_TRUE(u.FindPatternElement(4, Entry("", {}, "psisko *2"), 0));
  EXPECT_FALSE(f.b.Word(3).HasFeature(feature::GroupHead));
  EXPECT_TRUE(f.b.Word(4).HasFeature(feature::GroupHead));
}

TEST(ValencyPatterns, EmptyPatternMatchesAtOnce) {
  RelationFixture f;
  PatternUtterance& u = f.b.Utterance();
  f.GiveMeaning(2, "give_#6 dawać *9", 31);
  // No relation, or none the matcher knows: nothing happens.
  for (int relation : {-1, 25}) {
    EXPECT_FALSE(u.FindPatternElement(2, Entry("", {}, "dać *9"), relation)) << relation;
    EXPECT_FALSE(f.b.Word(2).HasFeature(feature::EquivalentsForced)) << relation;
  }
  EXPECT_FALSE(u.FindPatternElement(-1, Entry("", {}, "dać *9"), 0));
  // Relation 7 accepts no candidate, yet an empty pattern needs none.
  EXPECT_TRUE(u.FindPatternElement(2, Entry("", {}, "dać *9"), 7));
  EXPECT_EQ(f.FirstEquivalent(2), "dać");
}

TEST(ValencyPatterns, Patterns) {
  struct Case {
    const char* what;
    int i, relation;
    std::vector<std::string> elements;
    bool matches;
  } cases[] = {
      {"the object of a verb", 2, 2, {"D"}, true},
      {"the object's head only", 2, 2, {"the"}, false},
      {"object, word, prepositional group", 2, 2, {"D", "to", "P"}, true},
      {"a second element that is not there", 2, 2, {"D", "from"}, false},
      {"a later element that does not fit", 2, 2, {"D", "to", "GNB"}, false},
      {"D read as S for the subject relation", 4, 1, {"D"}, true},
      {"DC read as S for the subject relation", 4, 1, {"DC"}, true},
      {"D for another relation", 4, 3, {"D"}, false},
      // After "+" the next element is tested at the same word.
      {"preposition, +, its noun", 2, 18, {"to", "+", "boy"}, true},
      {"preposition, +, another noun", 2, 18, {"to", "+", "girl"}, false},
      // The second element after the head when the first stands before it.
      {"before the head, then after it", 13, 23, {"cat", "by"}, true},
      // "W:" elements start at the word after the head at the earliest.
      {"before the head, then W:", 13, 23, {"cat", "W:by"}, true},
      {"before the head, then W: at the head", 13, 23, {"cat", "W:sleep"}, false},
      // The second element is looked for past the anchor.
      {"anchor after the head, noun group after it", 4, 14, {"to", "boy"}, true},
      {"an adverb skipped before the second element", 4, 0, {"Mary", "give"}, true},
      // Relations 7, 19, 20 and 21 accept no candidate.
      {"relation 7", 4, 7, {"the"}, false},
      {"relation 19", 5, 19, {"boy"}, false},
      {"relation 20", 8, 20, {"boy"}, false},
      {"relation 21", 8, 21, {"boy"}, false},
  };
  for (const Case& c : cases) {
    RelationFixture f;
    if (f.b.Word(c.i).WordClass == word_class::Verb)
      f.GiveMeaning(c.i, "x_#6 a *9", 31);
    else
      f.GiveMeaning(c.i, "x_#1 a *1", 1);
    EXPECT_EQ(f.b.Utterance().FindPatternElement(c.i, Entry("", c.elements, "b *1"), c.relation), c.matches)
        << c.what;
    EXPECT_EQ(f.FirstEquivalent(c.i), c.matches ? "b" : "a") << c.what;
  }
}

// "sb's" takes the next element at the word right after it; other first
// elements look past the anchor's noun group.
TEST(ValencyPatterns, PossessiveFirstElement) {
  for (const char* first : {"sb's", "Sax"}) {
    Builder b(kLangEnglish, kLangPolish);
    b.Add({.text = "love", .code = 31, .cls = 1});
    b.Add({.text = "John's", .code = 104, .features = {155}});
    b.Add({.text = "house", .code = 1, .features = {183}});
    b.Group(1, 2, group_class::Noun, 11);
    EXPECT_EQ(b.Utterance().FindPatternElement(0, Entry("", {first, "house"}), 0), std::string(first) == "sb's")
        << first;
  }
}

// An infinitive element: the next element is looked for behind the
// infinitive's verb, adverbs skipped.
TEST(ValencyPatterns, InfinitiveElements) {
  Builder b(kLangEnglish, kLangPolish);
  for (const char* text : {"told", "him", "to", "go", "quickly", "home"}) b.Add({.text = text});
  b.Word(0).WordClass = word_class::Verb;
  b.Word(1).IncludeFeatures({155, 183});
  b.Word(2).InfinitiveMark = 1;
  b.Word(4).WordClass = word_class::Adverb;
  b.Group(1, 1, group_class::Noun, 11);
  PatternUtterance& u = b.Utterance();
  u.Infinitives = {{2, 3}};
  struct Case {
    std::vector<std::string> elements;
    bool matches;
  } cases[] = {
      {{"sb", "inf$", "home"}, true},
      {{"sb", "inf$", "go"}, false},
      {{"sb", "to", "go"}, true},
  };
  for (const Case& c : cases) {
    TKolokacja entry = Entry("", c.elements);
    const int relation = u.RelationForElement(0, word_class::Verb, entry);
    EXPECT_EQ(relation, 2);
    EXPECT_EQ(u.FindPatternElement(0, entry, relation), c.matches) << Show(c.elements);
  }
}

// An infinitive as the first element of a verb's pattern is looked for over
// the adverbs after the head.
TEST(ValencyPatterns, InfinitiveFirstElement) {
  Builder b(kLangEnglish, kLangPolish);
  for (const char* text : {"want", "really", "to", "go", "quickly", "home"}) b.Add({.text = text});
  b.Word(0).WordClass = word_class::Verb;
  b.Word(1).WordClass = word_class::Adverb;
  b.Word(4).WordClass = word_class::Adverb;
  PatternUtterance& u = b.Utterance();
  u.Infinitives = {{2, 3}};
  TKolokacja entry = Entry("", {"inf$", "home"});
  const int relation = u.RelationForElement(0, word_class::Verb, entry);
  EXPECT_EQ(relation, 13);
  EXPECT_TRUE(u.FindPatternElement(0, entry, relation));
  EXPECT_FALSE(u.FindPatternElement(0, Entry("", {"inf$", "school"}), relation));
  // The span is always relation 13's; the candidate test is the given relation's.
  EXPECT_TRUE(u.FindPatternElement(0, entry, 14));
  EXPECT_FALSE(u.FindPatternElement(0, entry, 7));
}

// A noun entry of a preposition and "X": only a group's head uses it, by the
// preposition before its prepositional group.
TEST(ValencyPatterns, PrepositionAndX) {
  RelationFixture f;
  PatternUtterance& u = f.b.Utterance();
  TKolokacja entry = Entry("", {"to", "X"});
  EXPECT_EQ(u.RelationForElement(6, word_class::Noun, entry), kNoRelation);
  EXPECT_EQ(entry.Elements, (std::vector<std::string>{"to", "X"}));
  EXPECT_FALSE(u.FindPatternElement(6, entry, kNoRelation));

  const int relation = u.RelationForElement(7, word_class::Noun, entry);
  EXPECT_EQ(relation, 9);
  EXPECT_EQ(entry.Elements, std::vector<std::string>{"to"});
  EXPECT_TRUE(u.FindPatternElement(7, entry, relation));
}

// Relation 6 also takes the head itself when the last word of its nested
// word list has a base form of the element.
TEST(ValencyPatterns, NestedWordListOfTheHead) {
  RelationFixture f;
  PatternUtterance& u = f.b.Utterance();
  TCustomWypSlowo& news = f.b.Word(10);
  news.SubWordList = std::make_unique<WordByWordList>(u);
  EXPECT_FALSE(u.FindPatternElement(10, Entry("", {"paper,daily"}), 6));
  for (const char* text : {"the", "daily"}) {
    TCustomWypSlowo& nested =
        *news.SubWordList->AddWord(text, "", " ", {}, false, 0, 1, FeatureSet{feature::VerbatimToken});
    nested.BaseForm = text;
  }
  EXPECT_TRUE(u.FindPatternElement(10, Entry("", {"paper,daily"}), 6));
  EXPECT_FALSE(u.FindPatternElement(10, Entry("", {"paper,daily"}), 3));
  EXPECT_FALSE(u.FindPatternElement(10, Entry("", {"the"}), 6));
}

// A line of a collocation dictionary, parsed, tested and matched.
TEST(ValencyPatterns, ParsedCollocationLine) {
  RelationFixture f;
  PatternUtterance& u = f.b.Utterance();
  f.GiveMeaning(2, "give_#6 dawać *9", 31);
  TKolokacja entry;
  entry.Parse(Utf8ToEngine("give_ vt D to P = podarować *9 {x}"));
  ASSERT_EQ(entry.Elements, (std::vector<std::string>{"D", "to", "P"}));
  ASSERT_TRUE(u.TestEntryConditions(2, entry));
  ASSERT_TRUE(u.FindPatternElement(2, entry, u.RelationForElement(2, f.b.Word(2).WordClass, entry)));
  EXPECT_EQ(f.FirstEquivalent(2), "podarować");

  entry.Parse(Utf8ToEngine("give_ vi D to P = podarować *9"));
  EXPECT_FALSE(u.TestEntryConditions(2, entry));
}

}  // namespace
}  // namespace vrk
