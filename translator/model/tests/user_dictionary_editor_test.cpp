// The user-dictionary editor's and the entry dialog's models over a small
// English-Polish set: every change reaches the file and the broadcast.
#include <gtest/gtest.h>

#include "engine/dictionaries/dictionary_sets.h"
#include "engine/foundations/edition_record.h"
#include "engine/foundations/engine_text.h"
#include "engine/foundations/grammar_codes.h"
#include "engine/foundations/language_table.h"
#include "engine/foundations/settings_object.h"
#include "translator/model/user_dictionary_editor_model.h"
#include "translator/model/user_entry_dialog_model.h"
#include "translator/model/user_entry_tables.h"
#include "user_dictionary_fixture.h"

namespace vrk {
namespace {

std::vector<std::string> Utf8(const std::vector<std::u16string>& texts) {
  std::vector<std::string> out;
  for (const auto& text : texts) out.push_back(Utf16ToUtf8(text));
  return out;
}

std::vector<std::string> MeaningTexts(const UserDictionaryEditorModel& editor) {
  std::vector<std::string> out;
  for (const EditorMeaningRow& row : editor.Meanings) out.push_back(Utf16ToUtf8(row.Text));
  return out;
}

int IndexOf(const std::vector<std::u16string>& rows, std::u16string_view text) {
  for (std::size_t i = 0; i < rows.size(); ++i)
    if (rows[i] == text) return static_cast<int>(i);
  return -1;
}

TEST(UserEntryTables, CountsFirstAndLastRows) {
  EXPECT_EQ(kSlowoRodzajInfo.size(), 57u);
  EXPECT_EQ(kSlowoRodzajInfo.front().Label, "męski");
  EXPECT_EQ(kSlowoRodzajInfo.front().Code, "1");
  EXPECT_EQ(kSlowoRodzajInfo.back().Language, 5);
  EXPECT_EQ(kSlowoRodzajInfo.back().WordClass, 9);
  EXPECT_EQ(kSlowoRodzajInfo.back().Code, "95");
  EXPECT_EQ(kSlowoRodzajInfo[13].Label, "liczba mnoga");  // Russian plural, gender 6
  EXPECT_EQ(kSlowoRodzajInfo[13].Gender, 6);
  EXPECT_EQ(kSlowoOdmianaInfo.size(), 17u);
  EXPECT_EQ(kSlowoOdmianaInfo.front().Examples, "aptekarz");
  EXPECT_EQ(kSlowoOdmianaInfo.back().ModelCode, "52");
  EXPECT_EQ(kSlowoOdmianaInfo.back().Examples, "(jak liczebnik porządkowy)");
  EXPECT_EQ(kPartOfSpeechOrder.size(), 12u);
  EXPECT_EQ(kPartOfSpeechOrder.front().Text, 665);
  EXPECT_EQ(kPartOfSpeechOrder[8].WordClass, 10);  // particle before numeral
  EXPECT_EQ(kPartOfSpeechOrder.back().WordClass, kNoWordClass);
  EXPECT_EQ(kPartOfSpeechOrder.back().Text, 673);
}

class EditorTest : public ::testing::Test {
 protected:
  UserDictionaryFixture fixture{::testing::UnitTest::GetInstance()->current_test_info()->name(),
                                {"bank_#N1 bank", "cat_#N1 kot", "dog_#N1 pies", "gizmo_#N1 gadżet, wihajster"}};
  UserDictionaryEditorModel editor;
  UserEntryDialogModel entry;
};

TEST_F(EditorTest, ShowsTheHeadwordsAndTheMeaningsOfTheSelectedOne) {
  EXPECT_TRUE(editor.SetDirection(1));
  EXPECT_FALSE(editor.SetDirection(1));
  EXPECT_EQ(Utf8(editor.Headwords), (std::vector<std::string>{"bank", "cat", "dog", "gizmo"}));
  EXPECT_EQ(editor.SelectedHeadword, 0);
  editor.SelectHeadword(3);
  EXPECT_EQ(MeaningTexts(editor), (std::vector<std::string>{"gadżet", "wihajster"}));
  EXPECT_EQ(editor.Meanings[0].PartOfSpeech, u"rzecz.");
  EXPECT_FALSE(editor.HasMeaning());
  editor.SelectMeaning(1);
  EXPECT_TRUE(editor.HasMeaning());
  // The selected row stays across a refresh; past the end it falls back to 0.
  editor.Refresh();
  EXPECT_EQ(editor.SelectedHeadword, 3);
  editor.SelectedHeadword = 9;
  editor.Refresh();
  EXPECT_EQ(editor.SelectedHeadword, 0);
}

// An entry added through the dialog is inserted and selected; the change
// saved the user file and told the other programs.
TEST_F(EditorTest, AddedEntryIsSavedAndBroadcast) {
  editor.SetDirection(1);
  entry.BeginAdd(1, u"");
  EXPECT_FALSE(entry.WordReadOnly);
  EXPECT_FALSE(entry.CanConfirm());
  entry.Word = u"apple";
  entry.Translation = u"jabłko";
  ASSERT_TRUE(entry.CanConfirm());
  const int line = entry.CommitAdd();
  ASSERT_EQ(line, 0);
  editor.Added(line);
  EXPECT_EQ(Utf8(editor.Headwords), (std::vector<std::string>{"apple", "bank", "cat", "dog", "gizmo"}));
  EXPECT_EQ(editor.SelectedHeadword, 0);
  EXPECT_EQ(MeaningTexts(editor), (std::vector<std::string>{"jabłko"}));
  // Added twice (the list refreshed by the change event already): one row.
  editor.Refresh();
  editor.Added(line);
  EXPECT_EQ(editor.Headwords.size(), 5u);

  const std::vector<std::string> saved = fixture.SavedUserLines();
  ASSERT_EQ(saved.size(), 5u);
  EXPECT_TRUE(saved[0].starts_with("apple")) << saved[0];
  EXPECT_NE(saved[0].find("jabłko"), std::string::npos) << saved[0];
  ASSERT_FALSE(fixture.Broadcasts->posted.empty());
  EXPECT_EQ(fixture.Broadcasts->posted.back(), "TransZmianaSU " + std::to_string((23 << 16) | 1) + " -1");
}

// Renaming to a headword that exists merges both entries into one row.
TEST_F(EditorTest, RenameMergesIntoAnExistingHeadword) {
  editor.SetDirection(1);
  editor.SelectHeadword(1);  // cat
  EXPECT_FALSE(editor.Rename(u"  cat \t"));  // unchanged once trimmed
  EXPECT_FALSE(editor.Rename(u"   "));
  ASSERT_TRUE(editor.Rename(u" dog "));
  EXPECT_EQ(Utf8(editor.Headwords), (std::vector<std::string>{"bank", "dog", "gizmo"}));
  EXPECT_EQ(editor.SelectedHeadword, 1);
  EXPECT_EQ(MeaningTexts(editor), (std::vector<std::string>{"pies", "kot"}));
  ASSERT_TRUE(editor.Rename(u"ant"));
  EXPECT_EQ(Utf8(editor.Headwords), (std::vector<std::string>{"ant", "bank", "gizmo"}));
  EXPECT_EQ(editor.SelectedHeadword, 0);
  EXPECT_EQ(fixture.SavedUserLines().size(), 3u);
}

// Deleting a headword selects the previous row (the new first row when it
// was the first); deleting its last meaning deletes the headword too.
TEST_F(EditorTest, DeletingHeadwordsAndTheirLastMeaning) {
  editor.SetDirection(1);
  editor.SelectHeadword(0);
  ASSERT_TRUE(editor.DeleteSelected());
  EXPECT_EQ(Utf8(editor.Headwords), (std::vector<std::string>{"cat", "dog", "gizmo"}));
  EXPECT_EQ(editor.SelectedHeadword, 0);

  editor.SelectHeadword(2);  // gizmo: two meanings
  editor.SelectMeaning(0);
  ASSERT_TRUE(editor.DeleteSelectedMeaning());
  EXPECT_EQ(MeaningTexts(editor), (std::vector<std::string>{"wihajster"}));
  EXPECT_EQ(editor.Headwords.size(), 3u);

  editor.SelectHeadword(1);  // dog: its only meaning
  editor.SelectMeaning(0);
  ASSERT_TRUE(editor.DeleteSelectedMeaning());
  EXPECT_EQ(Utf8(editor.Headwords), (std::vector<std::string>{"cat", "gizmo"}));
  EXPECT_EQ(editor.SelectedHeadword, 0);
  EXPECT_EQ(MeaningTexts(editor), (std::vector<std::string>{"kot"}));
  EXPECT_EQ(fixture.SavedUserLines().size(), 2u);

  editor.SelectMeaning(-1);
  EXPECT_FALSE(editor.DeleteSelectedMeaning());
}

// Two good definitions and a malformed one: 2 words reported, the malformed
// text (with its Polish letters) left in the memo.
TEST_F(EditorTest, QuickAddReportsTheCountAndLeavesTheRest) {
  editor.SetDirection(1);
  std::u16string text = u"apple+n+jabłko;zebra kot zły\r\nrun+v+biec";
  EXPECT_EQ(editor.QuickAdd(text, kLangEnglish), 2);
  EXPECT_EQ(text, u"zebra kot zły;");
  ASSERT_FALSE(fixture.Questions->questions.empty());
  EXPECT_EQ(fixture.Questions->questions.back().kind, kQuestionOk);
  EXPECT_EQ(fixture.Questions->questions.back().text,
            u"2 words were succesfully added to dictionary. Text not added because of mistakes was left in the window.");
  EXPECT_NE(IndexOf(editor.Headwords, u"apple"), -1);
  EXPECT_NE(IndexOf(editor.Headwords, u"run"), -1);
  EXPECT_EQ(fixture.SavedUserLines().size(), 6u);

  text = u"bird+n+ptak";
  EXPECT_EQ(editor.QuickAdd(text, kLangEnglish), 1);
  EXPECT_TRUE(text.empty());
  EXPECT_EQ(fixture.Questions->questions.back().text, u"1 words were succesfully added to dictionary.");
}

// --- The entry dialog --------------------------------------------------------

TEST_F(EditorTest, EntryDialogShowsModelsOnlyAboveEdition14) {
  EXPECT_TRUE(UserEntryDialogModel::EditionShowsInflectionModels());
  entry.BeginAdd(1, u"apple");
  EXPECT_TRUE(entry.WordReadOnly);
  EXPECT_EQ(entry.Models.size(), 7u);  // a masculine noun: six models and "(nie odmieniaj)"

  TVRKAppConst record = AppConst();
  record.Edition = 14;
  SetAppConst(record);
  UserEntryDialogModel old;
  EXPECT_FALSE(old.ModelsVisible);
  old.IncludeInflections = true;
  old.BeginAdd(1, u"apple");
  EXPECT_FALSE(old.IncludeInflections);
  EXPECT_TRUE(old.Models.empty());
  EXPECT_EQ(old.SelectedModel(), "");
}

TEST_F(EditorTest, EntryDialogListsFollowThePartOfSpeechAndGender) {
  entry.BeginAdd(1, u"");
  const auto labels = [&] {
    std::vector<std::string> out;
    for (const TSlowoOdmianaInfo& row : entry.Models) out.push_back(std::string(row.Examples));
    return out;
  };
  // A Polish noun of code "1": the six masculine models, then no inflection.
  EXPECT_EQ(entry.SelectedCode(EntrySide::Translation), "1");
  EXPECT_EQ(labels(), (std::vector<std::string>{"aptekarz", "adresat, alergolog", "generał", "albatros", "ogon",
                                                "list", "(nie odmieniaj)"}));
  EXPECT_EQ(entry.SelectedModel(), "0");
  entry.SelectGender(EntrySide::Translation, 1);  // żeński
  EXPECT_EQ(labels(), (std::vector<std::string>{"afera", "(nie odmieniaj)"}));
  // A Polish verb of code "8".
  entry.SelectPartOfSpeech(EntrySide::Translation, 1);
  EXPECT_EQ(entry.GetSide(EntrySide::Translation).Genders.size(), 2u);
  EXPECT_EQ(entry.SelectedCode(EntrySide::Translation), "8");
  EXPECT_EQ(labels(), (std::vector<std::string>{"(jak czasownik)", "(nie odmieniaj)"}));
  entry.SelectModel(1);
  EXPECT_EQ(entry.SelectedModel(), "");
  // "I don't know": no genders, the word class's default code.
  entry.SelectPartOfSpeech(EntrySide::Translation, 11);
  EXPECT_TRUE(entry.GetSide(EntrySide::Translation).Genders.empty());
  EXPECT_EQ(entry.SelectedCode(EntrySide::Translation), EntryCodeForWordClass(kNoWordClass, kLangPolish));
  EXPECT_EQ(labels(), (std::vector<std::string>{"(nie odmieniaj)"}));
  // English has no gender rows: its codes are the word classes' defaults.
  EXPECT_TRUE(entry.GetSide(EntrySide::Word).Genders.empty());
  EXPECT_EQ(entry.SelectedCode(EntrySide::Word), EntryCodeForWordClass(0, kLangEnglish));
}

// An added entry keeps its codes, model, inflection flag and profiles; the
// edit dialog shows them again and stores the changed meaning.
TEST_F(EditorTest, EditMeaningShowsTheStoredCodesAndStoresTheChange) {
  Settings().Profiles.Clear();
  Settings().Profiles.AddProfile("Ogólny"_w, 0);
  Settings().Profiles.AddProfile("Medycyna", 7);
  Settings().Profiles.AddProfile("Prawo", 9);
  Settings().Profiles.GetProfile(1)->Selected = true;
  entry.BeginAdd(1, u"shop");
  EXPECT_EQ(entry.ProfileTicks, (std::vector<bool>{false, true, false}));
  entry.Translation = u"sklep";
  entry.SelectGender(EntrySide::Translation, 0);
  entry.SelectModel(5);  // "11", list
  entry.IncludeInflections = true;
  entry.ProfileTicks = {false, true, true};
  const int line = entry.CommitAdd();
  ASSERT_GE(line, 0);

  editor.SetDirection(1);
  editor.SelectHeadword(line);
  ASSERT_EQ(editor.Meanings.size(), 1u);
  EXPECT_EQ(editor.Meanings[0].Profiles, u"Medycyna, Prawo");

  UserEntryDialogModel edit;
  ASSERT_TRUE(edit.BeginEdit(1, line, 0, 0));
  EXPECT_EQ(edit.Word, u"shop");
  EXPECT_TRUE(edit.WordReadOnly);
  EXPECT_EQ(edit.Translation, u"sklep");
  EXPECT_EQ(edit.GetSide(EntrySide::Word).PartOfSpeech, 0);
  EXPECT_EQ(edit.SelectedCode(EntrySide::Translation), "1");
  EXPECT_EQ(edit.SelectedModel(), "11");
  EXPECT_TRUE(edit.IncludeInflections);
  EXPECT_EQ(edit.ProfileTicks, (std::vector<bool>{false, true, true}));
  edit.Translation = u"kram";
  edit.SelectPartOfSpeech(EntrySide::Translation, 0);
  edit.SelectGender(EntrySide::Translation, 1);  // żeński: "2"
  edit.ProfileTicks = {true, false, false};
  ASSERT_TRUE(edit.CommitEdit());
  editor.WyswietlZnaczenia();
  EXPECT_EQ(MeaningTexts(editor), (std::vector<std::string>{"kram"}));
  EXPECT_EQ(editor.Meanings[0].Profiles, u"Ogólny");
  UserEntryDialogModel again;
  ASSERT_TRUE(again.BeginEdit(1, line, 0, 0));
  EXPECT_EQ(again.SelectedCode(EntrySide::Translation), "2");
  EXPECT_EQ(again.SelectedModel(), "2");

  EXPECT_FALSE(again.BeginEdit(1, line, 3, 0));
  Settings().Profiles.Clear();
}

}  // namespace
}  // namespace vrk
