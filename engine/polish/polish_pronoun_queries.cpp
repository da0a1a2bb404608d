// The shared queries of the Polish passes about pronouns, implied subjects,
// gender agreement, the target's renderings and the fixed tables.
#include <mutex>
#include <string>

#include "engine/dictionaries/cross_reference_dictionary.h"
#include "engine/dictionaries/dictionary_sets.h"
#include "engine/dictionaries/main_format_dictionary.h"
#include "engine/dictionaries/settings_search_options.h"
#include "engine/foundations/grammar_codes.h"
#include "engine/foundations/language_table.h"
#include "engine/foundations/string_toolkit.h"
#include "engine/polish/polish_utterance.h"
#include "engine/polish/polish_variant_headwords.h"
#include "engine/polish/polish_word_lists.h"

namespace vrk {
namespace {

using namespace pl_variant;


// The gender groups of GendersAgree: 0 and 1, 2 and 3, 4.
int GenderGroup(int gender) { return gender <= 1 ? 0 : gender <= 3 ? 1 : 2; }

bool IsOneOf(std::string_view text, std::initializer_list<std::string_view> items) {
  for (std::string_view item : items)
    if (text == item) return true;
  return false;
}

}  // namespace

// kNoGender has to be tested before the grouping: GenderGroup puts each value above 3 into the
// last group, so the header's 255 would otherwise agree with 4 and with nothing else. By the
// groups 0 agrees with 1, while 1 and 2 do not agree although they are neighbours.
bool TWypowiedzeniePl::GendersAgree(int g1, int g2) {
  if (g1 == kNoGender || g2 == kNoGender) return true;
  return GenderGroup(g1) == GenderGroup(g2);
}

// The text after the last blank is looked up in the target's list, so "look for" asks for "for".
// An equivalent without a blank gives false, even if it is itself a preposition.
bool TWypowiedzeniePl::EquivalentEndsWithPreposition(int i) const {
  if (!WordCodeIn(i, VerbFormCodes)) return false;
  const std::string_view prepositions = TargetPrepositionList(TargetLanguage);
  if (prepositions.empty()) return false;
  const std::string equivalent = Word(i)->FirstEquivalent(false);
  const std::size_t blank = equivalent.rfind(' ');
  if (blank == std::string::npos) return false;
  return IsInAngleList(std::string_view(equivalent).substr(blank + 1), prepositions, false, false);
}

// The two sides differ: the walk to the left passes over adverbs alone, so a "nie" between the
// verb and i ends it, while the walk to the right passes over negation words too.
bool TWypowiedzeniePl::IsBesideFiniteVerb(int i) const {
  if (!IsValidWord(i)) return false;
  if (WordCodeIn(SkipClasses(i - 1, ClassBit(word_class::Adverb), true), FiniteVerbCodes)) return true;
  return WordCodeIn(SkipNieAndAdverbs(i + 1, false), FiniteVerbCodes);
}

// An invalid verb index becomes code -1, which is in no row of the person table. The third-person
// markers still give their gender then, since they do not depend on the verb.
int TWypowiedzeniePl::ImpliedSubjectGender(std::string_view marker, int verb) const {
  return ImpliedSubjectGenderOfCode(marker, IsValidWord(verb) ? Word(verb)->GrammarCode : -1);
}

// Third-person markers carry the gender themselves and return before the verb code is read. The
// first and second persons need a verb form that shows gender: kJa0 with code 33 matches the
// second feminine code and gives 3, with code 2 it gives -1.
int TWypowiedzeniePl::ImpliedSubjectGenderOfCode(std::string_view marker, int verbCode) {
  if (IsOneOf(marker, {kOn0, kOn30, kOni0})) return 0;
  if (IsOneOf(marker, {kOn2, kOn31})) return 1;
  if (IsOneOf(marker, {kOna0, kOna30, "one", kOna2, kOna31})) return 3;
  if (IsOneOf(marker, {kOno0, kOno3, kOno32})) return 4;
  // The first and second persons by the masculine and feminine codes of
  // the past tense and the conditional.
  struct PersonCodes {
    std::string_view Marker;
    // The past code comes first, the conditional second; in each row of the table the second is
    // the first plus 21, as in 11 and 32.
    int Masculine[2];
    int Feminine[2];
  };
  static constexpr PersonCodes kPersons[] = {
      {kJa0, {11, 32}, {12, 33}}, {kTy0, {14, 35}, {15, 36}}, {kMy0, {20, 41}, {21, 42}}, {kWy0, {22, 43}, {23, 44}}};
  for (const PersonCodes& p : kPersons) {
    if (marker != p.Marker) continue;
    if (verbCode == p.Masculine[0] || verbCode == p.Masculine[1]) return 0;
    if (verbCode == p.Feminine[0] || verbCode == p.Feminine[1]) return 3;
  }
  return -1;
}

int TWypowiedzeniePl::ImpliedSubjectNumber(std::string_view marker) {
  return IsOneOf(marker, {kMy0, kWy0, kOni0}) ? 2 : 1;
}

// The form is tested before the category, because the category belongs to the base form, which
// says nothing about how word i itself is used. Cases other than 2, 3 and 5 have no category here
// and give false.
bool TWypowiedzeniePl::VerbGovernsCase(int i, int caseNumber) const {
  if (!WordCodeIn(i, VerbFormCodes) && !WordCodeIn(i, ActiveParticipleCodes)) return false;
  switch (caseNumber) {
    case 2: return LemmaInCategory(i, "zzzverbacasus2$");
    case 3: return LemmaInCategory(i, "zzzverbacasus3$");
    case 5: return LemmaInCategory(i, "zzzverbacasus5$");
    default: return false;
  }
}

// The phrase must end right before i: for i = 5 words 3 and 4 are compared, and a word in between
// makes the answer false.
bool TWypowiedzeniePl::FollowsNieMa(int i) const {
  return IsValidWord(i) && PhraseIsOneOf(i - 2, 2, "<nie ma><nie było><nie byłoby>"_w);
}

// Persons 1 to 3 are the singular and 4 to 6 the plural, so "nam" gives 4 and "ich" 6. The
// position in the two arrays is the person less one, so both must keep the same order. Capitalised
// forms are listed for persons 2 and 5 alone.
int TWypowiedzeniePl::PronounPerson(int i, bool nominativeOnly) const {
  if (!IsValidWord(i)) return 0;
  // The forms of persons 1 to 6, nominative, then oblique.
  static constexpr std::string_view kNominative[] = {"<ja>", "<ty><Ty>", "<on><ona><ono>",
                                                     "<my>", "<wy><Wy>", "<oni><one>"};
  static constexpr std::string_view kOblique[] = {
      "<mnie><mną>"_w,
      "<ciebie><tobą><tobie><Ciebie><Tobą><Tobie>"_w,
      "<jego><jemu><go><nim><jej><ją><nią><niej>"_w,
      "<nas><nam><nami>",
      "<was><wam><wami><Was><Wam><Wami>",
      "<ich><im><nimi><nich>"};
  for (int person = 1; person <= 6; ++person)
    if (WordIsOneOf(i, kNominative[person - 1], false, false)) return person;
  if (nominativeOnly) return 0;
  for (int person = 1; person <= 6; ++person)
    if (WordIsOneOf(i, kOblique[person - 1], false, false)) return person;
  return 0;
}

bool TWypowiedzeniePl::FilterReferencesByGender(int i, std::string_view text, const CharSet& genders,
                                                const CharSet& selection, CharSet& found) {
  TOdwolania left;
  // ProbeNounBase takes the form codes before the genders, the reverse of this method's order.
  // Both are of type CharSet, so the compiler would not notice a swap.
  const bool any = ProbeNounBase(i, text, selection, genders, found, left);
  if (any) {
    TTransSlownikOdwolan& references = *Dictionaries->References;
    // The probe has filled a local list, so the lock is held just while the shared list is
    // replaced. When nothing is left, the shared list keeps what it had.
    std::lock_guard guard(references.Lock);
    references.FoundReferences.Assign(left);
  }
  return any;
}

bool TWypowiedzeniePl::FindCollocability(std::string_view preposition, std::string_view form, std::string& baseForms,
                                         std::string& caseCodes) {
  // The outputs are emptied before the arguments are read, so neither view may point into them. A
  // search without a hit thus leaves both empty.
  baseForms.clear();
  caseCodes.clear();
  // The first record that lists both the preposition and the form wins, so the order of the table
  // decides between overlapping records.
  for (const TListaLaczliwosciItem& item : CollocabilityTable()) {
    if (!IsInAngleList(preposition, item.Prepositions, false, false) || !IsInAngleList(form, item.Forms, false, false))
      continue;
    baseForms = item.BaseForms;
    caseCodes = item.CaseCodes;
    return true;
  }
  return false;
}

void TWypowiedzeniePl::SetTargetMood(int i, bool afterConjunction) {
  // The flag test stands before the group is dereferenced below. For another source language, a
  // German target or a group without flag 6 the target form stays untouched.
  if (SourceLanguage != kLangPolish || TargetLanguage == kLangGerman || !GroupHasFlag(i, 6)) return;
  TCustomWypGrupa& group = *GroupOf(i);
  // The verb form of each target; -1 keeps the group's.
  const auto set = [this, &group](int english, int french, int italian, int spanish) {
    int form = -1;
    switch (TargetLanguage) {
      case kLangEnglish: form = english; break;
      case kLangFrench: form = french; break;
      case kLangItalian: form = italian; break;
      case kLangSpanish: form = spanish; break;
      default: break;
    }
    if (form >= 0) group.TargetVerbCode = form;
  };
  // Here the conjunction plays no part; flag 7 matters for Spanish alone, which then gets 10
  // instead of 6.
  if (group.VerbCode == 1 || group.VerbCode == 3) {
    set(98, 6, 6, group.HasFlag(7) ? 10 : 6);
  } else if (group.VerbCode == 2 || group.VerbCode == 22) {
    // For these verb codes the conjunction decides. In "żeby nie" before word i the walk starts at
    // i - 1, passes over "nie" and stops at "żeby", so English gets 98. Without such a conjunction
    // English keeps the group's form, French gets 16, Italian and Spanish 7.
    static const std::string kPurpose = AngleListOf({"aby", kBy1, "żeby"_w});
    if (afterConjunction || WordIsOneOf(SkipNieAndAdverbs(i - 1, true), kPurpose, false, false))
      set(98, 6, 6, 6);
    else
      set(-1, 16, 7, 7);
  }
}

// Each word contributes the genders it can have in the cases still open to its own group, so
// narrowing the case codes of a group can turn the answer from true to false. One common gender is
// enough.
bool TWypowiedzeniePl::ShareGender(int a, int b) const {
  if (!IsValidWord(a) || !IsValidWord(b)) return false;
  CharSet first, second;
  Word(a)->GenderCases.GendersWithCase(GroupOf(a)->CaseNumberCodes, first);
  Word(b)->GenderCases.GendersWithCase(GroupOf(b)->CaseNumberCodes, second);
  return !(first & second).Empty();
}

}  // namespace vrk
