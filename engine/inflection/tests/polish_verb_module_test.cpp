/*
 * Checks which Polish verb form comes out for a lemma, a grammar code and a set of features. The
 * tests reach the module in three ways: a single InflectVerb call, Prepare followed by reading
 * slots and slot sets, and a full export into a list of lines. The fixture converts lemmas to
 * engine text and results back to UTF-8, so most expectations are plain literals. Within one test
 * the module object is reused, so each call must replace the state the previous lemma left behind,
 * and checks of that state refer to the latest call.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "engine/foundations/engine_text.h"
#include "engine/inflection/polish_verb_module.h"

namespace vrk {
namespace {

using namespace verb_slot;

// A facade that only carries the modules' switches and report targets.
class TestFacade : public TBaseOdmiana {
 public:
  // Empty body: the tests run the export on the verb module itself, and a call that reaches this
  // override adds no lines.
  void GenerateAll(std::string_view, std::string_view, std::string_view, bool) override {}
};

// The features of one InflectVerb call.
struct Features {
  // Used for forms that agree like adjectives: with form 69, gender 3 gives "która robiła" and 4
  // gives "które robiło". Keep the order of the fields, because designated initialisers must
  // follow the declaration order and the cases would otherwise stop compiling.
  int gender = 0;
  // Gender for the finite verb, separate from the field above. In the past tense 3 gives "robiłam"
  // and 4 gives "robiło"; in the plural 0 gives "robili", while 1 gives "robiły".
  int genderClass = 0;
  // Number of the declined forms: with 2 the verbal noun in case 2 is "robień" instead of
  // "robienia". Finite forms take their plural from the person, so their cases leave this at 1.
  int number = 1;
  int verbNumber = 1;
  int verbForm = 1;
  // 1 to 3 are the singular persons and 4 to 6 the plural ones. The cases also use 9, which gives
  // the neuter "robiło" in the past, and 10, which gives "robili" even with genderClass 3.
  int person = 1;
  int caseNumber = 1;
  int voice = 0;
};

// Each TEST_F gets a new fixture object, so a switch set on the facade in one test doesn't reach
// the next.
class PolishVerbModule : public ::testing::Test {
 protected:
  // InflectVerb on a UTF-8 lemma; the result in UTF-8.
  std::string Inflect(std::string_view lemma, std::string_view code, const Features& f) {
    std::string result;
    // Only the lemma needs converting: the codes used here are digits with an optional leading
    // "%", which are the same in both encodings.
    verbs.InflectVerb(Utf8ToEngine(lemma), code, f.gender, f.genderClass, f.number, f.verbNumber, f.verbForm,
                      f.person, f.caseNumber, f.voice, 0, 0, result);
    return EngineToUtf8(result);
  }
  // Variant 1 of a slot after preparing a lemma.
  std::string Form(std::string_view lemma, std::string_view code, int slot, int variant = 1) {
    // The prepared lemma stays loaded after the call, so a test can go on to read Negated() or the
    // slot sets for it.
    verbs.Prepare(Utf8ToEngine(lemma), code, Utf8ToEngine(lemma), "", "");
    return EngineToUtf8(verbs.GetForm(slot, 0, variant));
  }

  // Must be declared before the module, which is given its address: members are constructed in
  // declaration order and destroyed in reverse, so the facade exists for the module's whole life.
  TestFacade facade;
  TOdmianaPolskiCzasownik verbs{&facade, 1, 0};
};

TEST_F(PolishVerbModule, SlotsAndFormCodes) {
  EXPECT_EQ(verbs.SlotCount, 85);
  EXPECT_EQ(verbs.SlotName(p1), "p1");
  EXPECT_EQ(verbs.SlotName(rzeczodsl), "rzeczodsl");
  EXPECT_EQ(verbs.CodeRecords.size(), 81u);
  EXPECT_EQ(verbs.DefaultCode, 1);
  for (int slot : {p1, i1m, pt1m, f1, iv1, cn1m, ppd}) EXPECT_TRUE(verbs.BlankBeforeSlots.Contains(slot)) << slot;
  EXPECT_FALSE(verbs.BlankBeforeSlots.Contains(p2));
  // ASSERT rather than EXPECT, because the checks below index both entries. The test registers
  // nothing itself, so the table is already filled once the fixture has been constructed.
  ASSERT_EQ(facade.FormCodeTable.size(), 2u);
  EXPECT_EQ(facade.FormCodeTable[0].Slots, (SlotSet{i2m, cn1m}));
  EXPECT_EQ(facade.FormCodeTable[0].Code, 77);
  EXPECT_EQ(facade.FormCodeTable[1].Slots, (SlotSet{i5f, iv5}));
  EXPECT_EQ(facade.FormCodeTable[1].Code, 78);
  EXPECT_EQ(facade.FormCodeTable[1].Mark, 1);
}

// Three sets are compared for each lemma: the slots the verb has, the slots its own export must
// list, and the slots left to nested paradigms. For robić, ppa and rzeczodsl belong to the last
// set and are therefore not required.
TEST_F(PolishVerbModule, SlotSetsByAspectAndLemma) {
  verbs.Prepare("robić"_w, "8", "robić"_w, "", "");
  SlotSet existing = verbs.ExistingSlots[0];
  EXPECT_TRUE(existing.Contains(p1) && existing.Contains(ppd) && existing.Contains(ppa) && existing.Contains(f1m));
  EXPECT_FALSE(existing.Contains(ppds) || existing.Contains(p1f) || existing.Contains(p3n) || existing.Contains(alny));
  EXPECT_TRUE(existing.Contains(noto));  // robiono
  SlotSet required = verbs.RequiredSlots[0];
  EXPECT_TRUE(required.Contains(p1) && required.Contains(i3n) && required.Contains(noto) && required.Contains(iv2));
  EXPECT_FALSE(required.Contains(pt1m) || required.Contains(iv1) || required.Contains(f1) || required.Contains(ppa) ||
               required.Contains(pp) || required.Contains(rzeczodsl));
  EXPECT_EQ(verbs.SubParadigmSlots[0], (SlotSet{ppa, pp, rzeczodsl}));

  // Code 9 turns the picture round compared with code 8: p1 disappears, f1 becomes required, and
  // ppa drops out of both the existing and the nested slots.
  verbs.Prepare("zrobić"_w, "9", "zrobić"_w, "", "");
  // The local is a copy that still describes robić, so it has to be read again after every
  // Prepare.
  existing = verbs.ExistingSlots[0];
  EXPECT_TRUE(existing.Contains(ppds) && existing.Contains(f1) && existing.Contains(pp));
  EXPECT_FALSE(existing.Contains(p1) || existing.Contains(p6f) || existing.Contains(f1m) || existing.Contains(ppd) ||
               existing.Contains(ppa));
  EXPECT_TRUE(verbs.RequiredSlots[0].Contains(f1));
  EXPECT_EQ(verbs.SubParadigmSlots[0], (SlotSet{pp, rzeczodsl}));

  verbs.Prepare("być"_w, "8", "być"_w, "", "");
  existing = verbs.ExistingSlots[0];
  EXPECT_TRUE(existing.Contains(f1) && existing.Contains(ppds));
  // być has the one-word future "będę" but no compound one, so f1 exists here while f1m and f3n do
  // not.
  EXPECT_FALSE(existing.Contains(f1m) || existing.Contains(f3n));
  EXPECT_TRUE(verbs.RequiredSlots[0].Contains(f1));  // być keeps its future
  EXPECT_TRUE(verbs.RequiredSlots[0].Contains(noto));

  // alny shows that existing and required differ: czytać has the slot, robić has not, and even for
  // czytać the export doesn't demand it.
  verbs.Prepare("czytać"_w, "8", "czytać"_w, "", "");
  EXPECT_TRUE(verbs.ExistingSlots[0].Contains(alny));
  EXPECT_FALSE(verbs.RequiredSlots[0].Contains(alny));

  verbs.Prepare("powinien"_w, "8", "powinien"_w, "", "");
  // Compared for equality instead of with Contains, so a slot gained outside the range fails just
  // as one lost inside it does.
  EXPECT_EQ(verbs.ExistingSlots[0], SlotSet::Range(p1, i6f));

  // Set before Prepare, which works out the required slots. The same lemma lacked pt1m and iv1
  // among them above, so the switch also takes effect on a module that has already been
  // constructed.
  facade.ExportAnalyticForms = true;
  verbs.Prepare("robić"_w, "8", "robić"_w, "", "");
  EXPECT_TRUE(verbs.RequiredSlots[0].Contains(pt1m) && verbs.RequiredSlots[0].Contains(iv1) &&
              verbs.RequiredSlots[0].Contains(f1m));
}

TEST_F(PolishVerbModule, Byc) {
  std::vector<std::string> present;
  for (int person = 1; person <= 6; ++person) present.push_back(Inflect("być", "8", {.verbForm = 1, .person = person}));
  EXPECT_EQ(present, (std::vector<std::string>{"jestem", "jesteś", "jest", "jesteśmy", "jesteście", "są"}));
  std::vector<std::string> future;
  for (int person = 1; person <= 6; ++person) future.push_back(Inflect("być", "8", {.verbForm = 3, .person = person}));
  EXPECT_EQ(future, (std::vector<std::string>{"będę", "będziesz", "będzie", "będziemy", "będziecie", "będą"}));
  EXPECT_EQ(Inflect("być", "8", {.verbForm = 70, .person = 2}), "będziesz");
  // An empty string is the answer for a slot the verb lacks, whereas InflectVerb falls back to the
  // lemma when it finds no form.
  EXPECT_EQ(Form("być", "8", f1m), "");
  EXPECT_EQ(Inflect("być", "8", {.verbForm = 72}), "to");
  EXPECT_EQ(Form("być", "8", noto, 1), "było się");
  // One slot can hold several variants, numbered from 1; Form reads the first unless told
  // otherwise.
  EXPECT_EQ(Form("być", "8", noto, 2), "byto");
  EXPECT_EQ(Form("być", "8", pp), "były");
}

// One InflectVerb call per row of the form selection.
TEST_F(PolishVerbModule, InflectVerbPicksTheForm) {
  struct Case {
    std::string_view lemma, code;
    Features f;
    std::string_view expected;
  };
  // Fields left out of a row keep the defaults of Features, so {.verbForm = 5, .person = 2} asks
  // for the active imperative with number 1 and gives "rób". Rows for one lemma with different
  // codes stand close together on purpose to check that the code decides: móc in form 2 gives
  // "wolno było" with 89, but "mógł" with 8 and person 3.
  const Case cases[] = {
      {"robić", "8", {.verbForm = 1, .person = 4}, "robimy"},
      {"robić", "8", {.genderClass = 3, .verbForm = 2, .person = 1}, "robiłam"},
      {"robić", "8", {.genderClass = 4, .verbForm = 2, .person = 3}, "robiło"},
      {"robić", "8", {.genderClass = 0, .verbForm = 2, .person = 6}, "robili"},
      {"robić", "8", {.genderClass = 1, .verbForm = 2, .person = 6}, "robiły"},
      {"robić", "8", {.verbForm = 2, .person = 9}, "robiło"},
      {"robić", "8", {.genderClass = 3, .verbForm = 2, .person = 10}, "robili"},
      {"robić", "8", {.verbForm = 3, .person = 1}, "będę robić"},
      {"robić", "8", {.genderClass = 3, .verbForm = 4, .person = 2}, "robiłabyś"},
      {"robić", "8", {.verbForm = 5, .person = 2}, "rób"},
      {"robić", "8", {.verbForm = 5, .person = 3}, "niech robi"},
      {"robić", "8", {.verbForm = 6, .person = 5}, "robiąc"},
      {"zrobić", "9", {.verbForm = 8}, "zrobiwszy"},
      {"robić", "8", {.genderClass = 3, .verbForm = 10, .person = 4}, "abyśmy robiły"},
      {"robić", "8", {.genderClass = 3, .verbForm = 11, .person = 5}, "robiły"},
      {"robić", "8", {.verbForm = 11, .person = 1}, "robił"},
      {"robić", "8", {.verbForm = 27}, "robić"},
      {"robić", "8", {.verbForm = 52}, "rób"},
      {"robić", "8", {.verbForm = 54}, "róbmy"},
      {"robić", "8", {.verbForm = 55}, "róbcie"},
      {"robić", "8", {.genderClass = 3, .verbForm = 70, .person = 3}, "będzie robiła"},
      {"móc", "8", {.verbForm = 3, .person = 1}, "będę mógł"},
      {"chcieć", "8", {.genderClass = 3, .verbForm = 3, .person = 6}, "będą chciały"},
      {"przekonywać", "8", {.verbForm = 73}, "przekonująco"},
      // A perfective verb's future is its present.
      {"zrobić", "9", {.verbForm = 3, .person = 1}, "zrobię"},
      {"zrobić", "9", {.verbForm = 70, .person = 6}, "zrobią"},
      // móc with code 89: "wolno".
      {"móc", "89", {.verbForm = 2}, "wolno było"},
      {"móc", "89", {.verbForm = 3}, "wolno będzie"},
      {"móc", "89", {.verbForm = 4}, "wolno byłoby"},
      {"móc", "89", {.verbForm = 1}, "wolno"},
      {"móc", "8", {.verbForm = 2, .person = 3}, "mógł"},
      // The polite imperative.
      {"robić", "8", {.genderClass = 3, .verbForm = 71, .person = 3}, "niech Pani robi"},
      {"robić", "8", {.verbForm = 71, .person = 3}, "niech Pan robi"},
      {"robić", "8", {.verbForm = 71, .person = 6}, "niech Panowie robią"},
      {"robić", "8", {.genderClass = 3, .verbForm = 71, .person = 6}, "niech Panie robią"},
      {"robić", "8", {.verbForm = 71, .person = 10}, "niech Państwo robią"},
      {"robić", "8", {.verbForm = 71, .person = 2}, "rób"},
      // The verbal noun, declined as a neuter noun.
      {"robić", "8", {.verbForm = 9, .caseNumber = 2}, "robienia"},
      {"robić", "8", {.verbForm = 9, .caseNumber = 6}, "robieniu"},
      {"robić", "8", {.verbForm = 9, .caseNumber = 5}, "robieniem"},
      {"robić", "8", {.number = 2, .verbForm = 9, .caseNumber = 2}, "robień"},
      {"zrobić", "9", {.verbForm = 9, .caseNumber = 3}, "zrobieniu"},
      {"czytać", "8", {.verbForm = 9, .caseNumber = 5}, "czytaniem"},
      {"pisać", "8", {.verbForm = 9, .caseNumber = 2}, "pisania"},
      {"myć", "8", {.verbForm = 9, .caseNumber = 2}, "mycia"},
      {"nieść", "8", {.verbForm = 9, .caseNumber = 6}, "niesieniu"},
      {"wziąć", "9", {.verbForm = 9, .caseNumber = 2}, "wzięcia"},
      {"kochać", "8", {.number = 2, .verbForm = 9, .caseNumber = 2}, "kochań"},
      // "który" forms agree with the antecedent.
      {"robić", "8", {.gender = 0, .number = 2, .verbForm = 69}, "którzy robili"},
      {"robić", "8", {.gender = 1, .number = 2, .verbForm = 69}, "które robiły"},
      {"robić", "8", {.gender = 4, .number = 2, .verbForm = 69}, "które robiły"},
      {"robić", "8", {.gender = 3, .verbForm = 69}, "która robiła"},
      {"robić", "8", {.gender = 4, .verbForm = 69}, "które robiło"},
      {"robić", "8", {.gender = 5, .verbForm = 69}, "który robił"},
      // powinien and winien.
      {"powinien", "8", {.genderClass = 3, .verbForm = 1, .person = 1}, "powinnam"},
      {"powinien", "8", {.genderClass = 4, .verbForm = 1, .person = 3}, "powinno"},
      {"winien", "8", {.genderClass = 0, .verbForm = 1, .person = 6}, "winni"},
      {"winien", "8", {.genderClass = 3, .verbForm = 2, .person = 3}, "winna była"},
      // Impersonal forms.
      {"robić", "8", {.verbForm = 21}, "robi się"},
      {"robić", "8", {.verbForm = 22}, "robiono"},
      {"robić", "8", {.verbForm = 23}, "będzie się robić"},
      {"zrobić", "9", {.verbForm = 23}, "zrobi się"},
      {"robić", "8", {.verbForm = 24}, "robiłoby się"},
      {"musieć", "8", {.verbForm = 22}, "trzeba było"},
      {"powinien", "8", {.verbForm = 24}, "powinno byłoby się"},
      // Out-of-range persons count as the third; a homonym number is dropped.
      {"robić", "8", {.verbForm = 1, .person = 0}, "robi"},
      {"robić", "8", {.verbForm = 1, .person = 7}, "robi"},
      {"robić", "8", {.verbForm = 1, .person = 8}, "robi"},
      {"bić2", "8", {.verbForm = 1, .person = 1}, "biję"},
      // No form: the lemma.
      {"robić", "8", {.verbForm = 99}, "robić"},
      {"komputer", "8", {.verbForm = 1}, "komputer"},
      {"", "8", {.verbForm = 1}, ""},
  };
  // All rows run on the same module object, so a row also fails if something from an earlier lemma
  // or code leaks into it. EXPECT lets the loop go on, and the message names the features needed
  // to find the row.
  for (const Case& c : cases)
    EXPECT_EQ(Inflect(c.lemma, c.code, c.f), c.expected)
        << c.lemma << " *" << c.code << " form " << c.f.verbForm << " person " << c.f.person << " case "
        << c.f.caseNumber << " number " << c.f.number;
}

// The returned strings are ignored here; each call is made only for the gender row it leaves in
// the module.
TEST_F(PolishVerbModule, GenderRowOfTheLastCall) {
  Inflect("robić", "8", {.genderClass = 3, .verbForm = 2, .person = 1});
  EXPECT_EQ(verbs.GenderRow(), 2);
  Inflect("robić", "8", {.genderClass = 1, .verbForm = 2, .person = 4});
  // Person 4 is plural, where genderClass 1 shares row 2 with the feminine, as in "robiły".
  EXPECT_EQ(verbs.GenderRow(), 2);
  Inflect("robić", "8", {.genderClass = 1, .verbNumber = 2, .verbForm = 61});
  // For form 61 the plural comes from verbNumber: person and number keep their default 1, and
  // class 1 still lands in row 2.
  EXPECT_EQ(verbs.GenderRow(), 2);
  Inflect("robić", "8", {.genderClass = 4, .verbForm = 61});
  EXPECT_EQ(verbs.GenderRow(), 3);
}

TEST_F(PolishVerbModule, DeclinedParticiples) {
  EXPECT_EQ(Inflect("robić", "8", {.gender = 3, .verbForm = 61, .caseNumber = 2}), "robiącej");
  EXPECT_EQ(Inflect("robić", "8", {.gender = 0, .number = 2, .verbForm = 7, .caseNumber = 1}), "robieni");
  // Passive voice: the form of "być" and the declined passive participle;
  // voice 4 gives the form of "zostawać".
  EXPECT_EQ(Inflect("robić", "8", {.gender = 3, .genderClass = 3, .verbForm = 2, .person = 3, .voice = 1}),
            "była robiona");
  EXPECT_EQ(Inflect("zrobić", "9", {.verbForm = 1, .person = 3, .voice = 1}), "jest zrobiony");
  EXPECT_EQ(Inflect("robić", "8", {.verbForm = 1, .person = 3, .voice = 4}), "zostaje");
}

TEST_F(PolishVerbModule, NegatedEntry) {
  EXPECT_EQ(Inflect("nie robić", "8", {.verbForm = 1, .person = 1}), "nie robię");
  // The negation stands directly before the verb, after the conjunction with its personal ending:
  // "abym" + "nie" + "robił". The imperative with "niech" below follows the same order.
  EXPECT_EQ(Inflect("nie robić", "8", {.verbForm = 10, .person = 1}), "abym nie robił");
  EXPECT_EQ(Inflect("nie robić", "8", {.verbForm = 5, .person = 3}), "niech nie robi");
  EXPECT_EQ(Inflect("nie robić", "8", {.verbForm = 27}), "nie robić");
  // Participles and the verbal noun are written as one word with the negation, while the
  // infinitive and the finite forms keep it separate.
  EXPECT_EQ(Form("nie robić", "8", ppa), "nierobiący");
  EXPECT_EQ(Form("nie robić", "8", rzeczodsl), "nierobienie");
  // Also loads the entry for the checks of Negated() and the slot sets that follow, so no other
  // lemma may be prepared in between.
  EXPECT_EQ(Form("nie robić", "8", inf), "nie robić");
  EXPECT_TRUE(verbs.Negated());
  // The export then lists only the lemma; the full set is kept for grouping.
  EXPECT_EQ(verbs.RequiredSlots[0], SlotSet{inf});
  EXPECT_TRUE(verbs.SavedRequiredSlots[0].Contains(p1));
  // A first-word marker puts the negation into the first word.
  EXPECT_EQ(Inflect("nie robić", "%8", {.verbForm = 1, .person = 2}), "nie robisz");
  // Preparing an entry without "nie" must clear the negation; otherwise the flag checked next
  // would remain set from the previous lemma.
  EXPECT_EQ(Form("robić", "8", p1), "robię");
  EXPECT_FALSE(verbs.Negated());
}

TEST_F(PolishVerbModule, MultiWordEntriesKeepTheirFixedWords) {
  // With the leading "%" only the first word is inflected, and "zakupy" is carried over unchanged.
  EXPECT_EQ(Inflect("robić zakupy", "%8", {.verbForm = 1, .person = 1}), "robię zakupy");
  EXPECT_EQ(Inflect("robić zakupy", "%8", {.verbForm = 10, .person = 2}), "abyś robił zakupy");
  EXPECT_EQ(Inflect("nie mieć racji", "%8", {.verbForm = 1, .person = 1}), "nie mam racji");
  // Three parts have to be put in order here: "niech" before the negation, then the verb form,
  // then the fixed word "racji".
  EXPECT_EQ(Inflect("nie mieć racji", "%8", {.verbForm = 5, .person = 3}), "niech nie ma racji");
}

TEST_F(PolishVerbModule, ExportListsFormsWithCodesAndTheNestedParadigms) {
  std::vector<std::string> lines;
  std::vector<std::string> messages;
  // The facade borrows both vectors by address. They are locals and are destroyed before the
  // fixture, so no export may run once the test body has ended.
  facade.FormList = &lines;
  facade.Messages = &messages;
  verbs.GenerateAll("robić"_w, "8", "robić"_w, "", "", false);
  // A line consists of the form, a backslash, one code byte and the lemma: "robię" is listed as
  // robię, backslash, byte 2, robić. The whole line must match, but its position in the list is
  // not checked.
  auto has = [&](std::string_view form, char code) {
    const std::string line = std::string(form) + "\\" + code + std::string("robić"_w);
    return std::find(lines.begin(), lines.end(), line) != lines.end();
  };
  EXPECT_TRUE(has("robić"_w, '\x01'));
  // The present tense runs from code 2 for the first person singular to code 7 for the third
  // person plural, directly after the infinitive's code 1.
  EXPECT_TRUE(has("robię"_w, '\x02'));
  EXPECT_TRUE(has("robią"_w, '\x07'));
  EXPECT_TRUE(has("robiłem"_w, '\x0B'));
  EXPECT_TRUE(has("rób"_w, '\x2F'));
  EXPECT_TRUE(has("robiono"_w, '\x32'));
  EXPECT_TRUE(has("robiąc"_w, '\x33'));
  // The participles are exported by their own modules.
  auto starts = [&](std::string_view form) {
    // Only the form is compared, since these lines come from other modules and their codes are not
    // checked here. Including the backslash keeps a longer word with the same beginning from
    // matching.
    const std::string head = std::string(form) + "\\";
    return std::any_of(lines.begin(), lines.end(), [&](const std::string& l) { return l.rfind(head, 0) == 0; });
  };
  EXPECT_TRUE(starts("robiącego"_w));
  EXPECT_TRUE(starts("robionej"_w));
  // So is the verbal noun, by the noun module.
  EXPECT_TRUE(starts("robienia"_w));
  EXPECT_TRUE(starts("robieniu"_w));
  EXPECT_TRUE(starts("robieniem"_w));
}

}  // namespace
}  // namespace vrk
