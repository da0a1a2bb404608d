// A composed line reads back into the entry it was composed from, for every
// field the parser reads, in hand-written lines and in every line of the
// shipped main dictionaries.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "engine/dictionaries/dictionary_entry.h"
#include "engine/dictionaries/dictionary_kinds.h"
#include "engine/dictionaries/entry_tree_text.h"
#include "engine/dictionaries/headword_list.h"
#include "engine/foundations/edition_record.h"
#include "engine/foundations/engine_text.h"
#include "entry_test_support.h"

namespace vrk {
namespace {

using testing_support::EntryDictionary;
using testing_support::UseEdition;

// These numbers are passed as the first and second language of a dictionary. The order matters:
// kPolish, kEnglish reads a line with a Polish headword, and the swapped pair one with an English
// headword.
constexpr int kPolish = 0, kEnglish = 1, kGerman = 3, kItalian = 4;

// The tree of a line parsed, and of that entry composed and parsed again.
struct RoundTrip {
  // All three are in the engine's own encoding, so they have to pass through EngineToUtf8 before
  // they are printed or searched for a UTF-8 field.
  std::string before, after, composed;
};

// An entry tree without the lines of the variant marks.
std::string WithoutVariantMarks(std::string_view tree) {
  std::string out;
  for (std::size_t start = 0; start < tree.size();) {
    // A last line without a newline makes find return npos, the largest size_t, so the minimum
    // falls back to the end of the tree.
    const std::size_t end = std::min(tree.find('\n', start), tree.size());
    const std::string_view line = tree.substr(start, end - start);
    // The marks are looked for anywhere in the line, so indentation does not matter, and the whole
    // line goes, not just the mark.
    if (line.find("Alternative=true") == std::string_view::npos && line.find("AltFlag=true") == std::string_view::npos)
      out.append(line).append("\n");
    // Steps over the newline. After an unterminated last line this gives size + 1, which still
    // ends the loop.
    start = end + 1;
  }
  return out;
}

// Both parses use the same dictionary and the same flag, so a difference between the two trees
// comes from composing or from reading the composed line.
RoundTrip ParseComposeParse(std::string_view line, const TTransSlownik& d) {
  TTransSlownikSlowo entry;
  entry.Parse(line, true, d);
  RoundTrip r;
  r.before = EntryTreeText(entry);
  r.composed = entry.ComposeLine(d);
  // A fresh entry, so that nothing left from the first parse can hide a field the composed line
  // has lost.
  TTransSlownikSlowo back;
  back.Parse(r.composed, true, d);
  r.after = EntryTreeText(back);
  return r;
}

TEST(EntryComposition, EveryParsedFieldSurvivesTheComposedLine) {
  const std::string sub0 = "(PODSUINFO cm:0 kwal: formy:0 kwalodm: ) ";
  const std::string m13 = " (ZNACZSUINFO cm:13 kwal: formy:0 kwalodm: ) ";
  struct Case {
    int kind, first, second;
    std::string line;    // UTF-8
    // Searched for with a newline after it, so only its end is anchored. "Domains=5" would not
    // match "Domains=5,12", while leading spaces, as in "    Features=223,224", demand a line
    // indented at least that far.
    std::string field;   // a line of the tree that the case is about
    // Domain letters are read by edition: "+d +gm" gives 5,16 in edition 6, while in edition 2
    // "+sport +d" gives 27,45, so there d stands for 45. Cases with letters must therefore name
    // their edition.
    int edition = 0;     // 0: this edition
    int noteSet = 0;     // a headword-note bracket given to set 2
  } cases[] = {
      {kKindUser, kPolish, kEnglish, "dom _##0 " + sub0 + " +0  house $do2" + m13, "TargetPreposition=do"},
      {kKindUser, kPolish, kEnglish, "dom _##0 " + sub0 + " +0  house $w6:in3" + m13, "SourcePreposition=w"},
      {kKindUser, kEnglish, kPolish, "house _##1 " + sub0 + " +0  dom $zpowodu2" + m13,
       "TargetPreposition=z powodu"},
      {kKindUser, kPolish, kEnglish, "dom _{NOPRIOR} ##0 " + sub0 + " +0  house" + m13, "NoPriority=true"},
      {kKindUser, kPolish, kEnglish, "dom _{T12} ##0 " + sub0 + " +0  house" + m13, "Tmarks=T12"},
      {kKindUser, kPolish, kEnglish, "dom _#0#*r " + sub0 + " +0  house" + m13, "Marker=*r"},
      {kKindUser, kPolish, kEnglish, "dom _##0 " + sub0 + " +0  house ///" + m13, "Slashed=true"},
      {kKindUser, kPolish, kEnglish, "dom _##0 " + sub0 + " +0  house ×dom towarowy _ department store",
       "Text= department store"},
      {kKindUser, kPolish, kEnglish, "dom _##0 " + sub0 + " +5 +12  house" + m13, "Domains=5,12"},
      {kKindUser, kPolish, kEnglish, "dom _##0 " + sub0 + " +d +gm  house" + m13, "Domains=5,16", 6},
      {kKindUser, kPolish, kEnglish, "dom _##0 " + sub0 + " +ż +mz  house" + m13, "Domains=27,45", 15},
      {kKindUser, kPolish, kEnglish, "dom _##0 " + sub0 + " +sport +d  house" + m13, "Domains=27,45", 2},
      {kKindUser, kEnglish, kPolish, "house _##1 " + sub0 + " +o  dom" + m13, "Domains=3", 3},
      {kKindMain, kEnglish, kPolish, "house {of} _#1 dom", "HeadwordTail={of}"},
      {kKindMain, kEnglish, kPolish, "house [x] _#1 dom", "HeadwordNote=[x]", 0, '['},
      {kKindMain, kEnglish, kPolish, "house _``ab #1 dom", "BodyMarkerValue=ab"},
      {kKindMain, kEnglish, kPolish, "house _#1 dom *11, budynek *1", "Codes[0]=*11"},
      {kKindMain, kEnglish, kPolish, "house _#1 dom *11\xC3\xAF", "CodeFlag=true"},
      {kKindMain, kEnglish, kPolish, "house _#1\xC3\xAF dom", "Flag239=true"},
      {kKindMain, kEnglish, kPolish, "London _{miasto} #1 Londyn", "Features=172,175"},
      {kKindMain, kEnglish, kPolish, "Ann _{imię kobiety} {nazwisko} #1 Anna", "Features=155,166,168,169"},
      {kKindMain, kEnglish, kPolish, "London _#4 londyński {adjmiasto}", "    Features=223,224"},
      {kKindMain, kEnglish, kPolish, "house _#1 dom ×house party _1 prywatka", "Code=1"},
      {kKindMain, kEnglish, kPolish, "house _#1 dom ×full house _1  ‰komplet, pełny dom", "MarkedText=komplet,", 8},
      {kKindMain, kEnglish, kPolish, "house _#1 dom ×full house _1 komplet, ‰pełny dom, pełnia",
       "MarkedText2=,pełny dom", 8},
      {kKindMain, kEnglish, kPolish, "xyz _#\xC2\xA5 ==%ab dom", "Marker===%ab"},
      {kKindMain, kEnglish, kPolish, "house _#1 dom \xE2\x80\xB0", "Marked=true", 8},
      {kKindMain, kGerman, kPolish, "waschen _#8 (sich) myć", "Sich=true"},
      {kKindMain, kGerman, kPolish, "sein _#8#*a być", "Marker=*a"},
      {kKindMain, kGerman, kPolish, "waschen _#8r myć się", "Rflag=true"},
      {kKindMain, kPolish, kItalian, "dom _#0 casa, edificio; palazzo", "SecondPreference=true"},
      {kKindMain, kPolish, kEnglish, "dom _#0 house, home", "Words[0]=home"},
  };
  // The edition is set outside the dictionary object and outlasts a case, so the starting value is
  // kept here and put back after the loop.
  const int edition = EditionNumber();
  for (const auto& c : cases) {
    // Set for every case, also for those with 0, because otherwise the edition of the case before
    // would still be in force.
    UseEdition(c.edition != 0 ? c.edition : edition);
    EntryDictionary d(c.kind, c.first, c.second);
    // Replaces the whole of set 2 with this one character. Only the "[x]" case needs it, to have
    // its bracket read as a headword note.
    if (c.noteSet != 0) d.CharSetNo(2) = CharSet{static_cast<unsigned char>(c.noteSet)};
    const RoundTrip r = ParseComposeParse(Utf8ToEngine(c.line), d);
    // Without this check a field the parser ignores would pass unnoticed: it would be missing from
    // both trees, and they would still be equal.
    EXPECT_NE(EngineToUtf8(r.before).find(c.field + "\n"), std::string::npos)
        << c.line << "\n" << EngineToUtf8(r.before);
    EXPECT_EQ(EngineToUtf8(r.after), EngineToUtf8(r.before)) << c.line << "\ncomposed: " << EngineToUtf8(r.composed);
  }
  UseEdition(edition);
}

// Every line of the shipped main dictionaries, where the build made them.
TEST(EntryComposition, EveryLineOfTheShippedMainDictionariesSurvives) {
  SetAppConst(ThisEditionConst());
  struct File {
    const char* name;
    int first, second;
  } files[] = {{"engpol5.sg", kEnglish, kPolish}, {"poleng5.sg", kPolish, kEnglish}};
  // Counts the files that were found and checked, so that a run without dictionaries is reported
  // as skipped and not as passed.
  int checked = 0;
  for (const File& f : files) {
    const std::string path = std::string(VRK_BIN_DIR) + "/" + f.name;
    if (!std::filesystem::exists(path)) continue;
    // Declared before the dictionary that is given its address, so it is destroyed after it.
    TSlownikHaslaLocal list;
    ASSERT_TRUE(ConfigureListForKind(list, kKindMain, f.first, f.second, EditionNumber(),
                                     ThisEditionConst().LineCoded));
    ASSERT_TRUE(list.LoadFromFile(path, false));
    EntryDictionary d(kKindMain, f.first, f.second);
    d.MergeDuplicates = true;
    // Taken from the loaded list, so that DecodeLine treats the stored lines the way the list
    // holds them.
    d.LineCoded = list.LineCoded;
    d.SetHeadwordList(&list);
    int failed = 0;
    for (int i = 0; i < list.Count(); ++i) {
      std::string stored, line;
      list.GetStoredLine(i, stored);
      // The list hands out lines as stored. They must be decoded before Parse can read them.
      d.DecodeLine(stored, line);
      const RoundTrip r = ParseComposeParse(line, d);
      // The composed line has no notation for a variant ("<...>"): it comes
      // back as a meaning of its own, the same but for its variant mark.
      if (WithoutVariantMarks(r.after) == WithoutVariantMarks(r.before)) continue;
      // Only the first five failures of a file print their lines, but all are counted, and the
      // total is checked after the loop.
      if (++failed <= 5)
        ADD_FAILURE() << f.name << ": " << EngineToUtf8(line) << "\ncomposed: " << EngineToUtf8(r.composed);
    }
    std::printf("%s: %d lines, %d did not survive\n", f.name, list.Count(), failed);
    EXPECT_EQ(failed, 0) << f.name;
    ++checked;
  }
  if (checked == 0) GTEST_SKIP() << "no shipped main dictionary in " << VRK_BIN_DIR;
}

}  // namespace
}  // namespace vrk
