#include "engine/inflection/inflection_module_base.h"

#include <gtest/gtest.h>

#include <map>
#include <tuple>
#include <string>
#include <vector>

#include "engine/foundations/editor_services.h"
#include "engine/foundations/engine_text.h"
#include "paradigm_text.h"

namespace vrk {
namespace {

using testing::TestOwner;

// A module of three slots whose forms the test scripts: code "x" fills the
// scripted forms, any other code is unknown.
class ScriptedModule : public TBaseModulOdmiany {
 public:
  explicit ScriptedModule(TBaseOdmiana* owner, int rows = 1) : TBaseModulOdmiany(owner, 13, 0), rows_(rows) { SetUp(); }

  std::map<std::tuple<int, int, int>, std::string> script;
  SlotSet required = SlotSet{1, 2, 3};
  SlotSet savedRequired;

 protected:
  void SetUpSlots() override {
    SetSlotList({{1, "one"}, {2, "two"}, {3, "three"}});
    FirstRow = 0;
    LastRow = rows_ - 1;
  }
  void SetUpFormCodes() override {
    AddCodeRecord({1}).Codes[0].Code = 'A';
    AddCodeRecord({2}).Codes[0].Code = 'B';
    AddCodeRecord({1, 2}).Codes[0].Code = 'C';
    AddCodeRecord({3}).Codes[1].Code = 'D';  // only for sub-kind 1
    DefaultCode = 'Z';
  }
  bool Generate() override {
    ParseMultiWord();
    if (Code != "x") return false;
    for (const auto& [key, text] : script) SetForm(std::get<0>(key), std::get<1>(key), std::get<2>(key), text);
    for (int r = FirstRow; r <= LastRow; ++r) {
      ExistingSlots[static_cast<std::size_t>(r)] = SlotSet{1, 2, 3};
      RequiredSlots[static_cast<std::size_t>(r)] = required;
      SavedRequiredSlots[static_cast<std::size_t>(r)] = savedRequired;
    }
    return true;
  }
  bool AfterGenerateAll() override { return true; }

 private:
  int rows_;
};

TEST(ParseMultiWord, SplitsByMarker) {
  struct Case {
    const char* word;
    const char* code;
    const char* inflected;
    const char* workingCode;
    const char* markers;
    const char* first;
    const char* second;
    const char* head;
    const char* tail;
    const char* hyphenPart;
    const char* hyphenCode;
  } cases[] = {
      {"Jan Kowalski", "%0", "Jan", "0", "%", "", "", "", " Kowalski", "", ""},
      {"biały dom", "<1", "dom", "1", "<", "biały", "", "", "", "", ""},
      // "<" alone with three words: the third word stays, with its blank, in Tail.
      {"biały dom handlowy", "<1", "dom", "1", "<", "biały", "", "", " handlowy", "", ""},
      {"Wielki Mur Chiński", "<>3", "Mur", "3", "<>", "Wielki", "Chiński", "", "", "", ""},
      // "<>" needs exactly three words; otherwise it reads as "<".
      {"stara dobra szkoła polska", "<>2", "dobra", "2", "<>", "stara", "", "", " szkoła polska", "", ""},
      {"kwas siarkowy", ">1", "kwas", "1", ">", "", "siarkowy", "", "", "", ""},
      {"kwas siarkowy stężony", ">1", "kwas", "1", ">", "", "siarkowy", "", " stężony", "", ""},
      {"pole do popisu", "1", "popisu", "1", "", "", "", "pole do ", "", "", ""},
      // A one-word lemma with a "%" code: nothing is split, the marker moves.
      {"dom", "%1", "dom", "1", "%", "", "", "", "", "", ""},
      {"Alzacja-Lotaryngia", "2-2", "Alzacja", "2", "", "", "", "", "", "Lotaryngia", "2"},
      // A hyphenated word whose code has no hyphen is one word.
      {"biało-czerwony", "5", "biało-czerwony", "5", "", "", "", "", "", "", ""},
      // A blank with an empty code is no multi-word lemma.
      {"pole bitwy", "", "pole bitwy", "", "", "", "", "", "", "", ""},
  };
  TestOwner owner;
  ScriptedModule m(&owner);
  for (const auto& c : cases) {
    m.ClearForms(kNormalPriority, "", "");
    m.Word = Utf8ToEngine(c.word);
    m.Code = c.code;
    m.Markers.clear();
    m.ParseMultiWord();
    SCOPED_TRACE(std::string(c.word) + " *" + c.code);
    EXPECT_EQ(EngineToUtf8(m.Word), c.inflected);
    EXPECT_EQ(m.Code, c.workingCode);
    EXPECT_EQ(m.Markers, c.markers);
    EXPECT_EQ(EngineToUtf8(m.FirstWord), c.first);
    EXPECT_EQ(EngineToUtf8(m.SecondWord), c.second);
    EXPECT_EQ(EngineToUtf8(m.Head), c.head);
    EXPECT_EQ(EngineToUtf8(m.Tail), c.tail);
    EXPECT_EQ(EngineToUtf8(m.HyphenPart), c.hyphenPart);
    EXPECT_EQ(m.HyphenCode, c.hyphenCode);
  }
}

TEST(ModuleBase, PrepareResetsTheStateOfTheLastLemma) {
  TestOwner owner;
  ScriptedModule m(&owner);
  m.script[{1, 0, 1}] = "a";
  ASSERT_TRUE(m.Prepare("słowo"_w, "x", "Słowo"_w, "pre ", ""));
  EXPECT_EQ(m.GetForm(1), "a");
  EXPECT_EQ(m.Prefix, "pre ");
  EXPECT_EQ(m.LemmaKey, "słowo"_w);
  EXPECT_EQ(m.GetMark(1), kNormalPriority);
  m.SetMark(1, 0, 1, 20);
  m.script.clear();
  ASSERT_TRUE(m.Prepare("inne"_w, "x", "", "", ""));
  EXPECT_EQ(m.GetForm(1), "");
  EXPECT_EQ(m.GetMark(1), kNormalPriority);
  EXPECT_EQ(m.Prefix, "");
  EXPECT_FALSE(m.Prepare("", "x", "", "", ""));
  EXPECT_FALSE(m.Prepare("słowo"_w, "y", "", "", ""));
  // Out of the table a form reads empty and writing it is ignored.
  m.SetForm(100, 0, 1, "x");
  m.SetForm(1, 0, 5, "x");
  EXPECT_EQ(m.GetForm(100), "");
  EXPECT_EQ(m.GetForm(1, 8, 1), "");
}

TEST(ModuleBase, HasAffixesAndWrapForms) {
  TestOwner owner;
  ScriptedModule m(&owner);
  m.script[{1, 0, 1}] = "dom";
  m.script[{2, 0, 2}] = "domu";
  ASSERT_TRUE(m.Prepare("stary dom", "x", "", "", ""));
  EXPECT_TRUE(m.HasAffixes());
  m.WrapForms();
  EXPECT_EQ(m.GetForm(1), "stary dom");
  EXPECT_EQ(m.GetForm(2, 0, 2), "stary domu");
  EXPECT_EQ(m.GetForm(3), "");
  // The hyphen fields do not count as affixes.
  ASSERT_TRUE(m.Prepare("a-b", "x-x", "", "", ""));
  EXPECT_EQ(m.HyphenPart, "b");
  EXPECT_FALSE(m.HasAffixes());
}

TEST(ModuleBase, GenerateAllReportsAFailureWithTheCodeAsReceived) {
  TestOwner owner;
  std::vector<std::string> list, messages;
  owner.FormList = &list;
  owner.Messages = &messages;
  ScriptedModule m(&owner);
  m.GenerateAll("kot", "%y", "kot1", "", "", false);
  EXPECT_TRUE(list.empty());
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_EQ(messages[0], "Błąd: kot1 *%y"_w);
  // Without ExportForms no message is written.
  owner.ExportForms = false;
  m.GenerateAll("kot", "y", "kot", "", "", false);
  EXPECT_EQ(messages.size(), 1u);
}

// Runs the forms export of one scripted paradigm.
struct ExportRun {
  std::vector<std::string> lines, messages;
};
ExportRun Export(ScriptedModule& m, TestOwner& owner) {
  ExportRun run;
  owner.FormList = &run.lines;
  owner.Messages = &run.messages;
  m.GenerateAll("lemat", "x", "Lemat", "", "", false);
  return run;
}

TEST(FormsExport, GroupsEqualFormsUnderTheCodeOfTheirSlotSet) {
  TestOwner owner;
  ScriptedModule m(&owner);
  m.script = {{{1, 0, 1}, "ab"}, {{2, 0, 1}, "ab"}, {{3, 0, 1}, "c"}, {{2, 0, 2}, "b2"}};
  m.required = SlotSet{1, 2};
  const ExportRun run = Export(m, owner);
  // "ab" fills slots 1 and 2: code C; "b2" is slot 2 alone: code B; slot 3 is
  // not required and not exported.
  EXPECT_EQ(run.lines, (std::vector<std::string>{"ab\\CLemat", "b2\\BLemat"}));
  EXPECT_TRUE(run.messages.empty());
}

// A lemma that exports only its dictionary form still finds the code of the
// whole set of slots that form fills (kept in the saved required set).
TEST(FormsExport, SavedRequiredSlotsJoinTheGroup) {
  TestOwner owner;
  ScriptedModule m(&owner);
  m.script = {{{1, 0, 1}, "ab"}, {{2, 0, 1}, "ab"}};
  m.required = SlotSet{1};
  m.savedRequired = SlotSet{1, 2};
  EXPECT_EQ(Export(m, owner).lines, (std::vector<std::string>{"ab\\CLemat"}));
  m.savedRequired = SlotSet();
  EXPECT_EQ(Export(m, owner).lines, (std::vector<std::string>{"ab\\ALemat"}));
}

TEST(FormsExport, WithoutGroupingEachSlotTakesTheFirstRecordItMeets) {
  TestOwner owner;
  owner.GroupEqualForms = false;
  ScriptedModule m(&owner);
  m.script = {{{1, 0, 1}, "ab"}, {{2, 0, 1}, "ab"}};
  m.required = SlotSet{1, 2};
  const ExportRun run = Export(m, owner);
  EXPECT_EQ(run.lines, (std::vector<std::string>{"ab\\ALemat", "ab\\BLemat"}));
}

TEST(FormsExport, ReportsMissingFormsAndUnknownSyncretisms) {
  TestOwner owner;
  ScriptedModule m(&owner);
  // Slots 1 and 3 share a text; no record holds {1, 3}; slot 2 is missing.
  m.script = {{{1, 0, 1}, "xy"}, {{3, 0, 1}, "xy"}};
  const ExportRun run = Export(m, owner);
  ASSERT_EQ(run.messages.size(), 2u);
  EXPECT_EQ(run.messages[0], "Brak formy two (0) dla: Lemat *x");
  EXPECT_EQ(run.messages[1], "Nieznany synkretyzm: xy - one(0) three(0)  (Lemat *x)");
  // Slot 1 alone has code A; slot 3 alone has none for sub-kind 0 and takes
  // the default code; the warning is given once.
  EXPECT_EQ(run.lines, (std::vector<std::string>{"xy\\ALemat", "xy\\ZLemat"}));
}

TEST(FormsExport, PassesThePriorityMarkOn) {
  TestOwner owner;
  ScriptedModule m(&owner);
  m.script = {{{1, 0, 1}, "a"}, {{2, 0, 1}, "b"}, {{3, 0, 1}, "c"}};
  m.required = SlotSet{1, 2};
  std::vector<std::string> lines;
  owner.FormList = &lines;
  ASSERT_TRUE(m.Prepare("lemat", "x", "L", "", ""));
  m.SetMark(2, 0, 1, 20);
  m.ExportFormCodes();
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(lines[0], "a\\AL");
  EXPECT_NE(lines[1], "b\\BL");
  EXPECT_EQ(lines[1].substr(0, 4), "b\\BL");
}

// The paradigm display: a header, a line per existing slot with its forms,
// blank lines before the marked slots and between the rows of a module of
// several rows; the rich view writes the same lines through InsertEditText.
TEST(ParadigmDisplay, ListsTheExistingSlotsByRow) {
  for (bool rich : {false, true}) {
    TestOwner owner;
    owner.RichView = rich;
    TextLinesControl view;
    owner.FormsView = &view;
    owner.ExportForms = false;
    ScriptedModule one(&owner);
    one.BlankBeforeSlots = SlotSet{3};
    one.script = {{{1, 0, 1}, "a"}, {{1, 0, 2}, "a2"}, {{1, 0, 4}, "a4"}, {{2, 0, 1}, "b"}};
    one.GenerateAll("lemat", "x", "L", "", "", false);
    EXPECT_EQ(view.Lines(), (std::vector<std::string>{" polski", "one\t a\ta2\ta4", "two\t b", "", "three\t ", ""}))
        << rich;
    view.Clear();
    ScriptedModule two(&owner, 2);
    two.script = {{{1, 0, 1}, "a"}, {{1, 1, 1}, "A"}};
    two.GenerateAll("lemat", "x", "L", "", "", false);
    EXPECT_EQ(view.Lines(), (std::vector<std::string>{" polski", "one (0)\t a", "one (1)\t A", "", "two (0)\t ",
                                                      "two (1)\t ", "", "three (0)\t ", "three (1)\t ", "", ""}))
        << rich;
    view.Clear();
    two.RowsOuter = true;
    two.GenerateAll("lemat", "x", "L", "", "", false);
    EXPECT_EQ(view.Lines(), (std::vector<std::string>{" polski", "one (0)\t a", "two (0)\t ", "three (0)\t ", "",
                                                      "one (1)\t A", "two (1)\t ", "three (1)\t ", ""}))
        << rich;
    // A failure is reported in the view.
    view.Clear();
    one.GenerateAll("lemat", "y", "L", "", "", false);
    EXPECT_EQ(view.Lines(), (std::vector<std::string>{std::string("Błąd: L *y"_w)}));
  }
}

}  // namespace
}  // namespace vrk
