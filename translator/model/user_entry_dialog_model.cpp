/*
 * Keeps the chosen indexes and texts of the entry dialog consistent while a user-dictionary
 * translation is added or edited. A choice flows one way: the part of speech rebuilds the side's
 * gender rows, and on the translation side the gender rebuilds the inflection models, so restoring
 * a stored entry has to follow that order too. BeginAdd or BeginEdit sets the direction, the lists
 * and the profile ticks. CommitAdd and CommitEdit then turn the indexes back into codes and hand
 * them to the pair's user dictionary. Selection indexes outside their list are stored as -1, which
 * the code getters answer with a default or an empty string.
 */
#include "user_entry_dialog_model.h"

#include "engine/dictionaries/dictionary_sets.h"
#include "engine/foundations/code_pages.h"
#include "engine/foundations/edition_record.h"
#include "engine/foundations/grammar_codes.h"
#include "engine/foundations/program_environment.h"
#include "engine/foundations/settings_object.h"

namespace vrk {

namespace {

constexpr int kLastEditionWithoutModels = 14;

}  // namespace

bool UserEntryDialogModel::EditionShowsInflectionModels() { return EditionNumber() > kLastEditionWithoutModels; }

// The early return keeps the loaded subset. On a change the dictionaries are loaded before the
// subset is fetched, and Dictionary() reads from that subset from then on.
void UserEntryDialogModel::SetDirection(int pair) {
  if (pair == direction_) return;
  direction_ = pair;
  PairToLanguages(static_cast<std::uint8_t>(pair), source_, target_);
  Settings().LoadPairDictionaries(pair, false, false);
  subset_ = DictionarySets().GetSubsetForPair(pair, kSubsetKeyWindows);
}

TTransSlownikGlowny* UserEntryDialogModel::Dictionary() const {
  return subset_ != nullptr ? subset_->User.get() : nullptr;
}

// Index 0 is the noun row of kPartOfSpeechOrder. Refilling the translation side also rebuilds the
// inflection models, through FillGenders.
void UserEntryDialogModel::FillPartOfSpeech() {
  for (EntrySide side : {EntrySide::Word, EntrySide::Translation}) {
    sides_[static_cast<std::size_t>(side)].PartOfSpeech = 0;
    FillGenders(side);
  }
}

void UserEntryDialogModel::SelectPartOfSpeech(EntrySide side, int index) {
  const int count = static_cast<int>(kPartOfSpeechOrder.size());
  sides_[static_cast<std::size_t>(side)].PartOfSpeech = index >= 0 && index < count ? index : -1;
  FillGenders(side);
}

void UserEntryDialogModel::SelectGender(EntrySide side, int index) {
  Side& s = sides_[static_cast<std::size_t>(side)];
  s.Gender = index >= 0 && index < static_cast<int>(s.Genders.size()) ? index : -1;
  // The models belong to the gender code: another gender offers its own.
  if (side == EntrySide::Translation) FillInflectionModels();
}

void UserEntryDialogModel::SelectModel(int index) {
  Model = index >= 0 && index < static_cast<int>(Models.size()) ? index : -1;
}

// Index -1 and the last row of the order both give class 13, so callers need no separate case for
// a side without a selection.
std::uint8_t UserEntryDialogModel::WordClass(EntrySide side) const {
  const int index = GetSide(side).PartOfSpeech;
  return index >= 0 && index < static_cast<int>(kPartOfSpeechOrder.size())
             ? kPartOfSpeechOrder[static_cast<std::size_t>(index)].WordClass
             : kNoWordClass;
}

// Adverbs, for example, have no gender rows in any language of the table, so Gender is -1 there
// and the code comes from the word class and the side's language.
std::string UserEntryDialogModel::SelectedCode(EntrySide side) const {
  const Side& s = GetSide(side);
  if (s.Gender >= 0 && s.Gender < static_cast<int>(s.Genders.size()))
    return std::string(s.Genders[static_cast<std::size_t>(s.Gender)].Code);
  return EntryCodeForWordClass(WordClass(side), static_cast<std::uint8_t>(Language(side)));
}

std::string UserEntryDialogModel::SelectedModel() const {
  return Model >= 0 && Model < static_cast<int>(Models.size())
             ? std::string(Models[static_cast<std::size_t>(Model)].ModelCode)
             : std::string();
}

// Gender must be set before the models are rebuilt, because FillInflectionModels asks SelectedCode
// for the new row's code. German verbs (language 3, class 1) give the codes 41, 51, 81 and 91,
// with 41 selected.
void UserEntryDialogModel::FillGenders(EntrySide side) {
  Side& s = sides_[static_cast<std::size_t>(side)];
  s.Genders.clear();
  const int language = Language(side);
  const std::uint8_t wordClass = WordClass(side);
  for (const TSlowoRodzajInfo& row : kSlowoRodzajInfo)
    if (row.Language == language && row.WordClass == wordClass) s.Genders.push_back(row);
  s.Gender = s.Genders.empty() ? -1 : 0;
  if (side == EntrySide::Translation) FillInflectionModels();
}

// Rows must match language, word class and gender code together. A Polish noun with code "1" gets
// six table rows plus the closing one, seven in all.
void UserEntryDialogModel::FillInflectionModels() {
  Models.clear();
  Model = -1;
  if (!ModelsVisible) return;
  const std::uint8_t wordClass = WordClass(EntrySide::Translation);
  const std::string code = SelectedCode(EntrySide::Translation);
  for (const TSlowoOdmianaInfo& row : kSlowoOdmianaInfo)
    if (row.Language == target_ && row.WordClass == wordClass && row.GenderCode == code) Models.push_back(row);
  // This row has an empty model code, so choosing it makes SelectedModel return an empty string.
  // It also keeps the list from being empty, which is why index 0 below is valid even when no
  // table row matched.
  Models.push_back({static_cast<std::uint8_t>(target_), wordClass, {}, {}, kNoInflectionLabel});
  Model = 0;
}

// Names, ticks and the profile collection share one index. BeginEdit and TickedProfiles rely on
// that to find the number behind a tick.
void UserEntryDialogModel::FillProfiles() {
  ProfileNames.clear();
  ProfileTicks.clear();
  TProfileTekstu& profiles = Settings().Profiles;
  for (int i = 0; i < profiles.Count(); ++i) {
    const TProfilTekstu& profile = *profiles.GetProfile(i);
    ProfileNames.push_back(EngineToWide(profile.Name, Settings().JezykInterfejsu, false));
    ProfileTicks.push_back(profile.Selected);
  }
}

void UserEntryDialogModel::ShowCode(EntrySide side, const std::string& code) {
  const auto language = static_cast<std::uint8_t>(Language(side));
  const std::uint8_t wordClass = WordClassOfEntryCode(code, language, true, true, {});
  // Word classes are unique in the order table, so at most one row is selected. Selecting it
  // replaces the side's gender rows, hence the gender search comes afterwards. Without a match the
  // earlier selection stays, which is why BeginEdit resets both sides first.
  for (std::size_t i = 0; i < kPartOfSpeechOrder.size(); ++i)
    if (kPartOfSpeechOrder[i].WordClass == wordClass) SelectPartOfSpeech(side, static_cast<int>(i));
  const Side& s = GetSide(side);
  for (std::size_t i = 0; i < s.Genders.size(); ++i)
    if (s.Genders[i].Code == code) {
      SelectGender(side, static_cast<int>(i));
      break;
    }
}

void UserEntryDialogModel::BeginAdd(int pair, std::u16string_view word) {
  SetDirection(pair);
  // Without an entry index CommitEdit refuses, so an edit begun earlier cannot be stored from add
  // mode.
  editEntry_ = editMeaning_ = editSubrecord_ = -1;
  Word = std::u16string(word);
  WordReadOnly = !word.empty();
  Translation.clear();
  // Where the box is shown, its last state carries over to the next word added.
  if (!ModelsVisible) IncludeInflections = false;
  FillPartOfSpeech();
  FillProfiles();
}

bool UserEntryDialogModel::BeginEdit(int pair, int entry, int meaning, int subrecord) {
  SetDirection(pair);
  TTransSlownikGlowny* dictionary = Dictionary();
  if (dictionary == nullptr || entry < 0 || entry >= dictionary->Count()) return false;
  const TTransSlownikSlowo& parsed = dictionary->GetEntry(entry);
  const TTransSlownikPodrekord* s = parsed.Subrecords.GetItem(subrecord);
  const TTransSlownikZnaczenie* m = s != nullptr ? s->Meanings.GetItem(meaning) : nullptr;
  // The index checks and both lookups are finished before any text or edit index is overwritten.
  if (m == nullptr) return false;
  const std::string sourceCode = s->SUInfo.Qualifier;
  const bool forms = s->SUInfo.Forms;
  const std::string targetCode = m->SUInfo.Qualifier;
  const std::string model = m->SUInfo.QualifierOfForms;
  const CharSet domains = m->Domains;
  Word = TextToWideForLanguage(parsed.Headword, source_, false);
  Translation = TextToWideForLanguage(m->GetText(), target_, false);
  WordReadOnly = true;
  editEntry_ = entry;
  editMeaning_ = meaning;
  editSubrecord_ = subrecord;

  FillPartOfSpeech();
  ShowCode(EntrySide::Word, sourceCode);
  IncludeInflections = ModelsVisible && forms;
  // The translation's code has to be shown before the search below, since doing so rebuilds Models
  // for that gender.
  ShowCode(EntrySide::Translation, targetCode);
  // A stored empty model code matches the closing no-inflection row. A code missing from the list
  // leaves the first row selected.
  for (std::size_t i = 0; i < Models.size(); ++i)
    if (Models[i].ModelCode == model) {
      Model = static_cast<int>(i);
      break;
    }
  // FillProfiles ticks the profiles by their Selected flags and sizes the list; the loop then
  // replaces each tick with the meaning's own domains.
  FillProfiles();
  TProfileTekstu& profiles = Settings().Profiles;
  for (int i = 0; i < profiles.Count(); ++i) {
    const std::int32_t number = profiles.GetProfile(i)->Number;
    ProfileTicks[static_cast<std::size_t>(i)] =
        number >= 0 && number <= 255 && domains.Contains(static_cast<unsigned char>(number));
  }
  return true;
}

namespace {

// The numbers of the ticked profiles.
CharSet TickedProfiles(const std::vector<bool>& ticks) {
  CharSet set;
  TProfileTekstu& profiles = Settings().Profiles;
  for (int i = 0; i < profiles.Count() && i < static_cast<int>(ticks.size()); ++i) {
    const std::int32_t number = profiles.GetProfile(i)->Number;
    // The range test comes before the cast to a byte, where 256 would otherwise wrap to 0 and tick
    // another profile's number.
    if (ticks[static_cast<std::size_t>(i)] && number >= 0 && number <= 255) set.Add(static_cast<unsigned char>(number));
  }
  return set;
}

}  // namespace

int UserEntryDialogModel::CommitAdd() {
  TTransSlownikGlowny* dictionary = Dictionary();
  if (dictionary == nullptr || !CanConfirm()) return -1;
  const std::string sourceCode = SelectedCode(EntrySide::Word);
  // The class passed on is worked out from the code and the headword converted for the source
  // language, not taken from the selected part-of-speech row.
  const std::uint8_t wordClass = WordClassOfEntryCode(sourceCode, static_cast<std::uint8_t>(source_), true, true,
                                                      WideToTextForLanguage(Word, source_));
  return dictionary->AddEntryW(Word, Translation, SelectedModel(), SelectedCode(EntrySide::Translation),
                               ModelsVisible && IncludeInflections, sourceCode, false, false,
                               TickedProfiles(ProfileTicks), wordClass);
}

// The headword and its code are not passed on, so this changes the translation side of the
// meaning. The three indexes are those BeginEdit checked.
bool UserEntryDialogModel::CommitEdit() {
  TTransSlownikGlowny* dictionary = Dictionary();
  if (dictionary == nullptr || editEntry_ < 0 || Translation.empty()) return false;
  return dictionary->SetMeaningW(editEntry_, editSubrecord_, editMeaning_, SelectedModel(),
                                 SelectedCode(EntrySide::Translation), TickedProfiles(ProfileTicks), Translation);
}

}  // namespace vrk
