/*
 * Checks the operations that reshape a parsed entry: merging sub-records and meanings, editing
 * word slots, choosing a preferred meaning, removing parts and adding codes. Parse runs merging
 * passes itself when the dictionary is of kind 0, so tests that need the sub-records as written
 * parse with kind 4 and then call the operation. Results are mostly compared through Summary,
 * which turns the sub-records into text. The language pair matters throughout, because the same
 * line can merge in one pair and stay apart in another.
 */
#include "engine/dictionaries/entry_operations.h"

#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "engine/foundations/engine_text.h"
#include "engine/foundations/language_table.h"
#include "entry_test_support.h"

namespace vrk {
namespace {

using testing_support::EntryDictionary;

// The sub-records of an entry, one line each: "code [marker] [!239]:
// meaning | meaning"; "^" marks a meaning of second preference, "{new}" and
// "{old}" paired spellings.
std::string Summary(const TTransSlownikSlowo& entry) {
  // Qualifiers are not part of this text. Tests that depend on them have to read
  // GetTextWithQualifiers instead.
  std::string out;
  for (const auto& sub : entry.Subrecords.Items) {
    out += sub->Code;
    if (!sub->Marker.empty()) out += " " + sub->Marker;
    if (sub->Flag239) out += " !239";
    out += ":";
    for (const auto& m : sub->Meanings.Items) {
      // Compares the addresses of the list elements, not their content, so the separator is right
      // even when two meanings have the same text.
      out += &m == &sub->Meanings.Items.front() ? " " : " | ";
      if (m->SecondPreference) out += "^";
      out += m->GetTextWithCodes();
      if (m->NewPaired) out += " {new}";
      if (m->OldPaired) out += " {old}";
    }
    out += "\n";
  }
  return out;
}

// One block of the fixture: "# what", "@ pair=xx-yy [merge=1]", "< line",
// the expected summary up to a blank line.
struct MergeCase {
  std::string name;
  // An option without "=" is stored with an empty value, so that its presence alone can be tested.
  std::map<std::string, std::string> options;
  std::string line;
  std::string expected;
};

// Collects lines into the current case until a heading, an option line, a blank line or the end of
// the file closes it. A file that cannot be opened gives an empty list, which the caller has to
// notice.
std::vector<MergeCase> ReadMergeCases(const std::string& path) {
  std::ifstream in(path);
  std::vector<MergeCase> cases;
  MergeCase current;
  std::string name;
  std::string text;
  // Stores the case only if it has an input line, then resets everything but the name. Several
  // blocks under one heading therefore share that name, while options have to be given again for
  // each block.
  auto close = [&] {
    if (!current.line.empty()) cases.push_back(current);
    current = MergeCase{};
    current.name = name;
  };
  while (std::getline(in, text)) {
    if (text.starts_with("# ")) {
      close();
      name = text.substr(2);
      // Needed because close has just filled in the name of the heading before.
      current.name = name;
    } else if (text.starts_with("@ ")) {
      close();
      std::istringstream options(text.substr(2));
      for (std::string option; options >> option;) {
        const auto eq = option.find('=');
        // Without "=", eq is npos: the first substr then takes the whole option as the key, and
        // the value must not be cut from eq + 1.
        current.options[option.substr(0, eq)] = eq == std::string::npos ? "" : option.substr(eq + 1);
      }
    } else if (text.starts_with("< ")) {
      // A second input line before the block is closed replaces the first, so blocks need a blank
      // line or an option line between them.
      current.line = text.substr(2);
    } else if (text.empty()) {
      close();
    } else {
      current.expected += text + "\n";
    }
  }
  // The last block may end with the file and no blank line.
  close();
  return cases;
}

// Expects the form "pl-en": two letters at position 0 and two at position 3. A string shorter than
// three characters makes substr throw.
EntryDictionary MainDictionary(const std::string& pair) {
  return EntryDictionary(0, testing_support::LanguageOfPairCode(pair.substr(0, 2)),
                         testing_support::LanguageOfPairCode(pair.substr(3, 2)));
}

TEST(EntryOperations, MergingPassesOfEveryLanguageRow) {
  const auto cases = ReadMergeCases(VRK_FIXTURES "/entry_merging.txt");
  // Also catches a fixture that is missing or was cut short, which would otherwise let the loop
  // pass without testing anything.
  ASSERT_GE(cases.size(), 30U);
  for (const auto& c : cases) {
    // Every block must name its pair, because at throws when the key is missing.
    EntryDictionary d = MainDictionary(c.options.at("pair"));
    // Only the presence of the option counts; "merge=0" would switch merging on as well.
    d.MergeDuplicates = c.options.count("merge") > 0;
    TTransSlownikSlowo entry;
    // No merge function is called here: the passes under test run inside Parse.
    entry.Parse(Utf8ToEngine(c.line), false, d);
    EXPECT_EQ(EngineToUtf8(Summary(entry)), c.expected) << c.name << "\n< " << c.line;
  }
}

TEST(EntryOperations, PassesRunOnlyForTheMainDictionary) {
  // With kind 4 the codes 1 and 31 must stay two sub-records.
  EntryDictionary second(4, kLangEnglish, kLangPolish);
  TTransSlownikSlowo entry;
  entry.Parse("run_#1 biec #31 uciekać", false, second);
  EXPECT_EQ(Summary(entry), "1: biec\n31: uciekać\n");
}

// A meaning with word slots set directly.
struct Slot {
  std::string word, code, before, after;
};

// A meaning keeps its slots in five parallel vectors, where index i is the same word in each. All
// five have to grow together, which is why Notes gets an empty element too.
void Fill(TTransSlownikZnaczenie& m, const std::vector<Slot>& slots) {
  for (const auto& s : slots) {
    m.Words.push_back(s.word);
    m.Codes.push_back(s.code);
    m.QualifiersBefore.push_back(s.before);
    m.QualifiersAfter.push_back(s.after);
    m.Notes.emplace_back();
  }
}

TEST(EntryOperations, MeaningTexts) {
  struct Case {
    std::vector<Slot> slots;
    // Four views of the same slots. For a with (x) and (y), b with *2 and c with (z) they are "a b
    // c", "a b *2 c", "(x) a (y) b c (z)" and " (x) (y) (z)". In the last one every qualifier
    // brings its own leading space, so the text starts with one.
    std::string text, withCodes, withQualifiers, qualifiers;
  } cases[] = {
      {{}, "", "", "", ""},
      {{{"dom", "*1", "", ""}}, "dom", "dom *1", "dom", ""},
      {{{"chata", "*1", "(pot.)", ""}}, "chata", "chata *1", "(pot.) chata", " (pot.)"},
      {{{"duży", "*6", "", "(o domu)"}, {"dom", "", "(pot.)", ""}},
       "duży dom",
       "duży *6 dom",
       "duży (o domu) (pot.) dom",
       " (o domu) (pot.)"},
      {{{"a", "", "(x)", "(y)"}, {"b", "*2", "", ""}, {"c", "", "", "(z)"}},
       "a b c",
       "a b *2 c",
       "(x) a (y) b c (z)",
       " (x) (y) (z)"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    // No owning list is needed, since these texts are built from the meaning's own slots.
    TTransSlownikZnaczenie m(nullptr);
    Fill(m, c.slots);
    EXPECT_EQ(m.GetText(), c.text);
    EXPECT_EQ(m.GetTextWithCodes(), c.withCodes);
    EXPECT_EQ(m.GetTextWithQualifiers(), c.withQualifiers);
    EXPECT_EQ(m.GetQualifiersText(), c.qualifiers);
  }
}

TEST(EntryOperations, WordSlotAccessors) {
  TTransSlownikZnaczenie m(nullptr);
  Fill(m, {{"duży", "*6", "(bardzo)", ""}, {"dom", "", "", "(stary)"}});
  EXPECT_EQ(m.WordCount(), 2);
  EXPECT_EQ(m.GetWord(0), "duży");
  EXPECT_EQ(m.GetWordCode(0), "*6");
  // The code without its star; a word without a code gives an empty string.
  EXPECT_EQ(m.GetWordCodeNumber(0), "6");
  EXPECT_EQ(m.GetWordCodeNumber(1), "");
  EXPECT_EQ(m.GetWordWithCode(0), "duży *6");
  EXPECT_EQ(m.GetWordWithCode(1), "dom");
  EXPECT_EQ(m.GetQualifierBefore(0), "(bardzo)");
  EXPECT_EQ(m.GetQualifierAfter(1), "(stary)");
  // One index on each side of the two slots. Reads there give an empty string and writes are
  // ignored, which the full text checked after the loop confirms for the words and codes.
  for (int outside : {-1, 2}) {
    EXPECT_EQ(m.GetWord(outside), "");
    EXPECT_EQ(m.GetWordCode(outside), "");
    EXPECT_EQ(m.GetWordWithCode(outside), "");
    EXPECT_EQ(m.GetQualifierBefore(outside), "");
    m.SetWord(outside, "x");
    m.SetWordCode(outside, "*x");
  }
  m.SetWord(1, "domek");
  m.SetWordCode(1, "*1");
  EXPECT_EQ(m.GetTextWithCodes(), "duży *6 domek *1");

  // An index equal to the word count is still valid and appends. After the first two insertions
  // there are four words, so 5 is outside.
  m.InsertWord(2, "na", "");       // at the end
  m.InsertWord(0, "bardzo", "*7");  // at the start
  m.InsertWord(5, "x", "");        // outside: ignored
  m.InsertWord(-1, "x", "");
  EXPECT_EQ(m.GetTextWithCodes(), "bardzo *7 duży *6 domek *1 na");
  EXPECT_EQ(m.GetQualifierBefore(0), "");
  // The qualifier has moved from slot 0 to slot 1 together with "duży", while the inserted word
  // starts without one.
  EXPECT_EQ(m.GetQualifierBefore(1), "(bardzo)");
  EXPECT_EQ(m.Notes.size(), 4U);

  // Takes out "duży" with its code and qualifier. "(stary)" must stay with "domek", which shows
  // that the vectors are cut at the same index.
  m.DeleteWord(1);
  m.DeleteWord(9);
  EXPECT_EQ(m.GetTextWithQualifiers(), "bardzo domek (stary) na");
  EXPECT_EQ(m.QualifiersBefore.size(), 3U);
  EXPECT_EQ(m.Notes.size(), 3U);
}

TEST(EntryOperations, IndexOfPreferred) {
  struct Flags {
    // The rows fill these by position, so {false, true} is a preferred meaning and {false, false,
    // true} an alternative.
    bool forced = false, preferred = false, alternative = false, altFlag = false;
  };
  struct Case {
    const char* what;
    std::vector<Flags> meanings;
    // Each switch lets its own mark win over the preferred meaning. With the preferred one at 1
    // and an alternative right after it, the result is 2 if alternatives are taken and 1 if not.
    // When nothing follows the preferred meaning, it is returned itself.
    bool takeAlternative, takeAltFlag;
    // Without any flags the first meaning is the answer, and only an empty list gives -1.
    int expected;
  } cases[] = {
      {"empty list", {}, true, true, -1},
      {"no flags", {{}, {}, {}}, false, false, 0},
      {"preferred", {{}, {false, true}, {}}, false, false, 1},
      {"forced before preferred", {{false, true}, {}, {true}}, false, false, 2},
      {"alternative taken", {{}, {false, true}, {false, false, true}}, true, false, 2},
      {"alternative not asked for", {{}, {false, true}, {false, false, true}}, false, true, 1},
      {"alt flag taken", {{false, true}, {false, false, false, true}}, false, true, 1},
      {"alternative of the last meaning", {{}, {false, true}}, true, true, 1},
  };
  EntryDictionary d = MainDictionary("pl-en");
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    TTransSlownikZnaczenia list;
    for (const auto& f : c.meanings) {
      auto* m = list.GetItem(list.AddMeaning("", false, d, false, false));
      m->Forced = f.forced;
      m->Preferred = f.preferred;
      m->Alternative = f.alternative;
      m->AltFlag = f.altFlag;
    }
    EXPECT_EQ(list.IndexOfPreferred(c.takeAlternative, c.takeAltFlag), c.expected);
  }
}

TEST(EntryOperations, DuplicateMeaningsCarryDomainsAndPreference) {
  EntryDictionary d = MainDictionary("pl-en");
  TTransSlownikSlowo entry;
  entry.Parse(Utf8ToEngine("dom_#0 +5 house, home, + house, (pot.) house"), false, d);
  TTransSlownikPodrekord& sub = *entry.Subrecords.GetItem(0);
  // Parsing has left the repeated "house" in place, so the drop to 3 below is the work of
  // MergeDuplicateMeanings.
  ASSERT_EQ(sub.Meanings.Count(), 4);
  MergeDuplicateMeanings(sub, d);
  ASSERT_EQ(sub.Meanings.Count(), 3);  // "(pot.) house" differs by its qualifier
  const TTransSlownikZnaczenie& house = *sub.Meanings.GetItem(0);
  // The first "house" had no preference sign of its own. It takes this from the "+ house" merged
  // into it, and keeps its domain 5.
  EXPECT_TRUE(house.Preferred);
  EXPECT_TRUE(house.Domains.Contains(static_cast<unsigned char>(5)));
  EXPECT_TRUE(house.Domains.Contains(static_cast<unsigned char>(0)));
  EXPECT_EQ(sub.Meanings.GetItem(2)->GetTextWithQualifiers(), "(pot.) house");

  // "to" counts only for the verbs of English translations.
  TTransSlownikSlowo noun;
  noun.Parse("bieg_#1 to run, run", false, d);
  MergeDuplicateMeanings(*noun.Subrecords.GetItem(0), d);
  EXPECT_EQ(noun.Subrecords.GetItem(0)->Meanings.Count(), 2);
  // Each of the two cases breaks one condition: the one above has English translations but code 1,
  // this one the verb code 8 but German translations. Both keep "to run" and "run" apart.
  EntryDictionary german = MainDictionary("pl-de");
  TTransSlownikSlowo verb;
  verb.Parse("biec_#8 to run, run", false, german);
  MergeDuplicateMeanings(*verb.Subrecords.GetItem(0), german);
  EXPECT_EQ(verb.Subrecords.GetItem(0)->Meanings.Count(), 2);
}

TEST(EntryOperations, MergeIntoChecksItsIndexes) {
  EntryDictionary d = MainDictionary("fr-pl");
  struct Case {
    // Indexes refer to the list before the merge. The target keeps its code, the source's meanings
    // go behind its own, and the source sub-record disappears, so 2 <- 0 gives "3: c | a". Equal
    // or out-of-range indexes return false and change nothing.
    int target, source;
    bool merged;
    std::string summary;
  } cases[] = {
      {0, 0, false, "1: a\n2: b\n3: c\n"},
      {-1, 0, false, "1: a\n2: b\n3: c\n"},
      {0, 3, false, "1: a\n2: b\n3: c\n"},
      {0, 2, true, "1: a | c\n2: b\n"},
      {2, 0, true, "2: b\n3: c | a\n"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.target) + " <- " + std::to_string(c.source));
    TTransSlownikSlowo entry;
    entry.Parse("x_#1 a #2 b #3 c", false, d);
    EXPECT_EQ(MergeInto(entry, c.target, c.source, d), c.merged);
    EXPECT_EQ(Summary(entry), c.summary);
  }
  TTransSlownikSlowo entry;
  entry.Parse("x_#1 a, b #2 a", false, d);
  // The last argument replaces the code of the target, here 1 with 9.
  EXPECT_TRUE(MergeInto(entry, 0, 1, d, "9"));
  EXPECT_EQ(Summary(entry), "9: a | b\n");  // the copy of "a" is merged away
}

TEST(EntryOperations, MergeByMarkerTakesALaterTargetOnlyOutsideTheMarkers) {
  EntryDictionary d = MainDictionary("fr-pl");
  // Builds the sub-records by hand, all with code 1, so that only markers and positions differ
  // between them.
  auto make = [&](std::initializer_list<std::pair<const char*, const char*>> subs) {
    auto entry = std::make_unique<TTransSlownikSlowo>();
    for (const auto& [marker, word] : subs) {
      auto* sub = entry->Subrecords.GetItem(entry->Subrecords.Add("", "", d));
      sub->Code = "1";
      sub->Marker = marker;
      sub->Meanings.AddMeaning(word, false, d, false, false);
    }
    return entry;
  };
  // The later "*b" is a target, the later "*a" is not.
  auto entry = make({{"", "x"}, {"*a", "a1"}, {"*a", "a2"}, {"*b", "b"}});
  // Both "*a" blocks go into the later "*b", which keeps its marker. The first merge flags b and
  // adds a1, giving "^b | a1"; the second flags a1 and adds a2. The unmarked x is not among the
  // allowed target markers and stays alone.
  MergeByMarker(*entry, d, "<*a>", true, false, "<*a><*b>");
  EXPECT_EQ(Summary(*entry), "1: x\n1 *b: ^b | ^a1 | a2\n");  // each merge marks the last meaning

  // Any marker: the unmarked block before is a target as well.
  entry = make({{"", "x"}, {"*a", "a1"}});
  // The third argument is false this time, so x does not get the "^" flag.
  MergeByMarker(*entry, d, "<*a>", false, true, "");
  EXPECT_EQ(Summary(*entry), "1: x | a1\n");

  // Another code is never a target.
  entry = make({{"*b", "b"}, {"*a", "a"}});
  // The marker "*b" is on the list of allowed targets, so the differing code alone has to prevent
  // the merge.
  entry->Subrecords.GetItem(0)->Code = "2";
  MergeByMarker(*entry, d, "<*a>", false, false, "<*b>");
  EXPECT_EQ(Summary(*entry), "2 *b: b\n1 *a: a\n");
}

TEST(EntryOperations, MergeSubrecordsForTheViewer) {
  struct Case {
    std::string pair;
    // Kind of the dictionary given to MergeSubrecords, not of the one used for parsing. The same
    // en-pl line merges 341 into 2 with kind 0 and is left alone with kind 4.
    int kind;
    std::string line, summary;
  } cases[] = {
      {"en-pl", 0, "fast_#2 post #341 szybko", "2: post | szybko\n"},
      {"en-pl", 4, "fast_#2 post #341 szybko", "2: post\n341: szybko\n"},
      {"pl-en", 0, "iść_#8 #*t go #*i went #*t gone", "8 *t: go | went | gone\n"},
      {"pl-de", 0, "iść_#8 #*t go #*i went", "8 *t: go | went\n"},
      {"pl-fr", 0, "iść_#8 #*t go #*i went", "8 *t: go\n8 *i: went\n"},
      {"fr-pl", 0, "x_#2 post #341 szybko", "2: post\n341: szybko\n"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.pair + " " + c.line);
    EntryDictionary parser(4, testing_support::LanguageOfPairCode(c.pair.substr(0, 2)),
                           testing_support::LanguageOfPairCode(c.pair.substr(3, 2)));
    // Takes the languages from the parser, so that the two dictionaries can differ only in kind.
    EntryDictionary viewer(c.kind, parser.Language, parser.SecondLanguage);
    TTransSlownikSlowo entry;
    entry.Parse(Utf8ToEngine(c.line), false, parser);  // kind 4: no passes at parse
    entry.MergeSubrecords(viewer);
    EXPECT_EQ(EngineToUtf8(Summary(entry)), c.summary);
  }
}

TEST(EntryOperations, KeepSubrecordGroup) {
  struct Case {
    const char* what;
    // One label per sub-record, in order. The byte F7 and the digit after it are separate
    // literals, because "\xF71" would be read as a single hex escape.
    std::vector<std::string> labels;
    std::string label;
    // The numbers of the sub-records that stay. An unlabelled one shares the fate of the labelled
    // one before it: for labels 1, none, 2, none, 1 and the wanted label 1, sub-record 3 goes with
    // 2, which leaves "0 1 4".
    std::string kept;
    // True only where sub-records were dropped. A label that all of them carry, or none, leaves it
    // false.
    bool filtered;
  } cases[] = {
      {"label kept with the unlabelled after it", {"\xF7" "1", "", "\xF7" "2", "", "\xF7" "1"}, "\xF7" "1", "0 1 4", true},
      {"a label no sub-record has changes nothing", {"\xF7" "1", "\xF7" "2"}, "\xF7" "3", "0 1", false},
      {"an empty label changes nothing", {"\xF7" "1", ""}, "", "0 1", false},
      {"unlabelled at the start count as differing", {"", "\xF7" "2", ""}, "\xF7" "2", "1 2", true},
      {"everything carries the label", {"\xF7" "2", "\xF7" "2"}, "\xF7" "2", "0 1", false},
  };
  EntryDictionary d = MainDictionary("pl-en");
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    TTransSlownikSlowo entry;
    for (std::size_t i = 0; i < c.labels.size(); ++i) {
      auto* sub = entry.Subrecords.GetItem(entry.Subrecords.Add("", "", d));
      // The code records the original position, so the survivors can still be told apart after the
      // removal.
      sub->Code = std::to_string(i);
      sub->Label = c.labels[i];
    }
    entry.KeepSubrecordGroup(c.label);
    std::string kept;
    for (const auto& sub : entry.Subrecords.Items) kept += (kept.empty() ? "" : " ") + sub->Code;
    EXPECT_EQ(kept, c.kept);
    EXPECT_EQ(entry.Filtered, c.filtered);
  }
}

TEST(EntryOperations, Removals) {
  EntryDictionary d = MainDictionary("pl-en");
  TTransSlownikSlowo entry;
  entry.Parse("x_#781 a #0 b, c, d #= e #91 f #Ą g #786 h"_w, false, d);
  // Points into sub-record 1, so it may be used only while that sub-record exists; the removals by
  // code further down come after its last use.
  auto* meanings = &entry.Subrecords.GetItem(1)->Meanings;
  meanings->GetItem(0)->Marked = true;
  // Both flags are set before anything is removed, because taking out "b" would shift "d" from
  // index 2 to 1.
  meanings->GetItem(2)->Slashed = true;
  entry.RemoveMarkedMeanings();
  // Only the marked "b" is gone; the slashed "d" waits for its own call.
  EXPECT_EQ(meanings->Count(), 2);
  entry.RemoveSlashMeanings();
  EXPECT_EQ(meanings->Count(), 1);
  EXPECT_EQ(meanings->GetItem(0)->GetText(), "c");

  entry.RemoveSubrecordsOfCodes(2);  // no such option
  EXPECT_EQ(entry.Subrecords.Count(), 6);
  // Option 0 drops the codes 781 and 786.
  entry.RemoveSubrecordsOfCodes(0);
  EXPECT_EQ(EngineToUtf8(Summary(entry)), "0: c\n=: e\n91: f\nĄ: g\n");
  // Option 1 drops "=", 91 and "Ą".
  entry.RemoveSubrecordsOfCodes(1);
  EXPECT_EQ(Summary(entry), "0: c\n");
  // Codes are listed in angle brackets. One that does not occur, here 1, does no harm.
  entry.RemoveSubrecordsWithCodes("<1><0>");
  EXPECT_EQ(entry.Subrecords.Count(), 0);
}

TEST(EntryOperations, AddMissingCodes) {
  EntryDictionary d = MainDictionary("ru-pl");
  auto parse = [&](TTransSlownikSlowo& entry) {
    entry.Parse("Ivan_# Iwan, Jan *1, pan Iwan", false, d);
    // Added after parsing, since the line itself has nothing that marks the entry as a proper
    // name.
    entry.Features.Include(166);  // a proper name
  };
  TTransSlownikSlowo entry;
  parse(entry);
  entry.AddMissingCodes(kLangRussian, false);
  // Only "Iwan" gets a code: "Jan" already has one that must not be overwritten, and "pan Iwan"
  // has two words.
  EXPECT_EQ(Summary(entry), ": Iwan *02 | Jan *1 | pan Iwan\n");

  // Parsed anew because the call above has already changed the first entry.
  TTransSlownikSlowo flagged;
  parse(flagged);
  flagged.AddMissingCodes(kLangRussian, true);
  EXPECT_EQ(Summary(flagged), ": Iwan | Jan *1 | pan Iwan\n");
  // The flag is back to false here, so it is the language that keeps the codes from being added.
  flagged.AddMissingCodes(kLangPolish, false);
  EXPECT_EQ(Summary(flagged), ": Iwan | Jan *1 | pan Iwan\n");
}

}  // namespace
}  // namespace vrk
