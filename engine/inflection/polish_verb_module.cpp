/*
 * Builds the whole paradigm of a Polish verb and picks single forms out of it. Generate separates
 * a negation, decides which slots exist, fills them from a fixed list or through the present and
 * past tense builders, and finally adds "nie" and the surrounding words. AfterGenerateAll passes
 * participles and the verbal noun on to nested adjective and noun modules. InflectVerb translates
 * form, person and gender into a slot, has the verb prepared and reads that slot, so it depends on
 * the state left by the latest generation.
 */
#include "polish_verb_module.h"

#include <array>

#include "engine/foundations/affix_rules.h"
#include "engine/foundations/engine_text.h"
#include "engine/foundations/string_toolkit.h"
#include "engine/foundations/text_scanning.h"
#include "polish_adjective_module.h"
#include "polish_noun_module.h"
#include "polish_past_tense.h"
#include "polish_present_tense.h"

namespace vrk {
namespace {

using namespace verb_slot;

constexpr std::string_view kPowinienForms[] = {
#include "polish_verb_powinien.inc"
};
// The list is indexed by slot - p1, so a missing or extra entry would shift the forms after it;
// this stops the build instead.
static_assert(std::size(kPowinienForms) == i6f - p1 + 1);

// A verb with impersonal forms of its own (VerbForm 21 to 24).
struct ImpersonalForms {
  std::string_view lemma;
  std::array<std::string_view, 4> forms;  // present, past, future, conditional
};
constexpr ImpersonalForms kImpersonalForms[] = {
#include "polish_verb_impersonal.inc"
};

// The form codes of the slots: one code record per slot.
struct SlotCode {
  int slot;
  std::uint8_t code;
};
// Codes are shared on purpose: the "aby" forms carry those of the past forms, and the simple and
// compound futures of one person have the same code.
constexpr SlotCode kSlotCodes[] = {
    {inf, 1},   {p1, 2},    {p1f, 2},   {p2, 3},    {p2f, 3},   {p3, 4},    {p3f, 4},   {p3n, 4},   {p4, 5},
    {p4f, 5},   {p5, 6},    {p5f, 6},   {p6, 7},    {p6f, 7},   {i1m, 11},  {i1f, 12},  {i2m, 14},  {i2f, 15},
    {i3m, 16},  {i3f, 17},  {i3n, 18},  {i4m, 20},  {i4f, 21},  {i5m, 22},  {i5f, 23},  {i6m, 24},  {i6f, 25},
    {pt1m, 11}, {pt1f, 12}, {pt2m, 14}, {pt2f, 15}, {pt3m, 16}, {pt3f, 17}, {pt3n, 18}, {pt4m, 20}, {pt4f, 21},
    {pt5m, 22}, {pt5f, 23}, {pt6m, 24}, {pt6f, 25}, {f1, 26},   {f1m, 26},  {f1f, 26},  {f2, 27},   {f2m, 27},
    {f2f, 27},  {f3, 28},   {f3m, 28},  {f3f, 28},  {f3n, 28},  {f4, 29},   {f4m, 29},  {f4f, 29},  {f5, 30},
    {f5m, 30},  {f5f, 30},  {f6, 31},   {f6m, 31},  {f6f, 31},  {iv1, 76},  {iv2, 47},  {iv3, 76},  {iv4, 48},
    {iv5, 49},  {iv6, 76},  {cn1m, 32}, {cn1f, 33}, {cn2m, 35}, {cn2f, 36}, {cn3m, 38}, {cn3f, 39}, {cn3n, 40},
    {cn4m, 41}, {cn4f, 42}, {cn5m, 43}, {cn5f, 44}, {cn6m, 45}, {cn6f, 46}, {ppd, 51}, {ppds, 52}, {noto, 50},
};
// Of the 85 slots, ppa, pp, rzeczodsl and alny have no record here.
static_assert(std::size(kSlotCodes) == 81);

// The persons 1..6 of one table row.
using Row = std::array<int, 6>;
constexpr Row kPresent = {p1, p2, p3, p4, p5, p6};
constexpr Row kPastM = {i1m, i2m, i3m, i4m, i5m, i6m};
constexpr Row kPastF = {i1f, i2f, i3f, i4f, i5f, i6f};
// Neuter differs from masculine only in the third person singular, so the other columns repeat the
// masculine slots.
constexpr Row kPastN = {i1m, i2m, i3n, i4m, i5m, i6m};
constexpr Row kFuture = {f1, f2, f3, f4, f5, f6};
constexpr Row kCondM = {cn1m, cn2m, cn3m, cn4m, cn5m, cn6m};
constexpr Row kCondF = {cn1f, cn2f, cn3f, cn4f, cn5f, cn6f};
constexpr Row kCondN = {cn1m, cn2m, cn3n, cn4m, cn5m, cn6m};
constexpr Row kImperative = {iv1, iv2, iv3, iv4, iv5, iv6};
constexpr Row kAbyM = {pt1m, pt2m, pt3m, pt4m, pt5m, pt6m};
constexpr Row kAbyF = {pt1f, pt2f, pt3f, pt4f, pt5f, pt6f};
constexpr Row kAbyN = {pt1m, pt2m, pt3n, pt4m, pt5m, pt6m};
// Gives a third person past form for any person: columns 1 to 3 lead to the singular, 4 to 6 to
// the plural.
constexpr Row kPast3M = {i3m, i3m, i3m, i6m, i6m, i6m};
constexpr Row kPast3F = {i3f, i3f, i3f, i6f, i6f, i6f};
constexpr Row kPast3N = {i3m, i3m, i3n, i6m, i6m, i6f};
constexpr Row kPowinienM = {p1, p2, p3, p4, p5, p6};
constexpr Row kPowinienF = {p1f, p2f, p3f, p4f, p5f, p6f};
constexpr Row kPowinienN = {p1, p2, p3n, p4f, p5f, p6f};
constexpr Row kCompoundM = {f1m, f2m, f3m, f4m, f5m, f6m};
constexpr Row kCompoundF = {f1f, f2f, f3f, f4f, f5f, f6f};
constexpr Row kCompoundN = {f1m, f2m, f3n, f4m, f5m, f6m};

// One of three rows by gender row 1..3.
int Pick(const Row& m, const Row& f, const Row& n, int row, int column) {
  // Any row other than 2 and 3 counts as masculine. The column must be 1 to 6, as it is used as an
  // index without a check.
  const Row& r = row == 2 ? f : row == 3 ? n : m;
  return r[static_cast<std::size_t>(column - 1)];
}

SlotSet CompoundFutures() {
  return {f1m, f1f, f2m, f2f, f3m, f3f, f3n, f4m, f4f, f5m, f5f, f6m, f6f};
}

}  // namespace

TOdmianaPolskiCzasownik::TOdmianaPolskiCzasownik(TBaseOdmiana* owner, int wordClass, int subKind)
    : TBaseModulOdmiany(owner, wordClass, subKind),
      activeParticiple_(std::make_unique<TOdmianaPolskiPrzymiotnik>(owner, 2, 3)),
      passiveParticiple_(std::make_unique<TOdmianaPolskiPrzymiotnik>(owner, 2, 4)),
      verbalNoun_(std::make_unique<TOdmianaPolskiRzeczownik>(owner, 0, 1, false)) {
  activeParticiple_->IsNested = true;
  passiveParticiple_->IsNested = true;
  verbalNoun_->IsNested = true;
  SetUp();
}

// Defined here, where the nested module types held by the unique_ptr members are complete.
TOdmianaPolskiCzasownik::~TOdmianaPolskiCzasownik() = default;

void TOdmianaPolskiCzasownik::SetUpSlots() {
  SlotCount = 0;
  for (int slot = 1; slot <= kVerbSlotCount; ++slot) {
    ++SlotCount;
    SlotList[static_cast<std::size_t>(slot)] = slot;
    SlotNames[static_cast<std::size_t>(slot)] = std::string(VerbSlotName(slot));
  }
  FirstRow = LastRow = 0;
  RowsOuter = false;
  BlankBeforeSlots = {p1, i1m, pt1m, f1, iv1, cn1m, ppd};
  ExistingSlots[0] = SlotSet();
}

void TOdmianaPolskiCzasownik::SetUpFormCodes() {
  for (const SlotCode& sc : kSlotCodes) AddCodeRecord({sc.slot}).Codes[0].Code = sc.code;
  DefaultCode = 1;
  AddOwnerFormCode({i2m, cn1m}, 77, 1);
  AddOwnerFormCode({i5f, iv5}, 78, 1);
}

// Handles two layouts. Either "nie" was taken as the word and the verb still stands in Tail, or
// "nie " is the whole Head. In the first, Word "nie" with Tail " robić dobrze" becomes Word
// "robić" with Tail " dobrze". It must run before Generate sets ParsedWord and LemmaKey, or "nie"
// itself would be conjugated.
void TOdmianaPolskiCzasownik::TakeNegation() {
  VerbFlag1 = false;
  if (Word == "nie" && !Tail.empty()) {
    std::size_t start = Tail.find_first_not_of(' ');
    // With nothing but blanks after it, "nie" remains the word and no negation is noted.
    if (start == std::string::npos) return;
    std::size_t end = Tail.find(' ', start);
    if (end == std::string::npos) end = Tail.size();
    Word = Tail.substr(start, end - start);
    Tail.erase(0, end);
    VerbFlag1 = true;
  } else if (Head == "nie ") {
    // "nie robić" with a plain verb code: the last word inflects and "nie"
    // stands alone before it; it is the negation, not a fixed word.
    Head.clear();
    VerbFlag1 = true;
  }
}

// Reads LemmaKey, which must be set before the call. The slots noto and alny start out excluded,
// because only the conjugation can tell whether those forms exist; Generate adds them afterwards.
void TOdmianaPolskiCzasownik::SetSlotSets(bool powinien) {
  const bool byc = LemmaKey == "być"_w;
  const SlotSet standard =
      SlotSet::Range(1, kVerbSlotCount) - SlotSet{p1f, p2f, p3f, p4f, p5f, p6f, p3n, noto, alny};
  SlotSet existing;
  if (powinien) {
    existing = SlotSet::Range(p1, i6f);
  } else if (byc) {
    // The future of "być" is a single word ("będę"), so it has no compound futures.
    existing = standard - CompoundFutures();
  } else if (!Perfective()) {
    existing = standard - SlotSet{ppds};
  } else {
    // A perfective verb has no present tense, but Generate still fills the p slots, because
    // InflectVerb takes the future from them.
    existing = standard - SlotSet::Range(p1, p6f) - CompoundFutures() - SlotSet{ppd, ppa};
  }
  SlotSet required = existing - SlotSet{ppa, pp, rzeczodsl, alny};
  // Forms of several words stay in the existing set and are only dropped from the required one.
  // The future goes too, except for perfective verbs and "być", whose future is one word.
  if (!Owner || !Owner->ExportAnalyticForms) {
    required = required - SlotSet::Range(pt1m, pt6f) - SlotSet{iv1, iv3, iv6};
    if (!Perfective() && !byc) required = required - SlotSet::Range(f1, f6f);
  }
  ExistingSlots[0] = existing;
  RequiredSlots[0] = required;
  SubParadigmSlots[0] = existing & SlotSet{ppa, pp, rzeczodsl};
  SavedRequiredSlots[0] = SlotSet();
}

void TOdmianaPolskiCzasownik::FillPowinien(std::string_view stem) {
  // "powinien" as listed; "winien" is the same without "po".
  const std::size_t drop = stem == "win" ? 2 : 0;
  // Dropping two characters turns "powinien" into "winien"; the slots p1 to i6f are filled without
  // a gap.
  for (int slot = p1; slot <= i6f; ++slot)
    SetForm(slot, 0, 1, kPowinienForms[static_cast<std::size_t>(slot - p1)].substr(drop));
}

void TOdmianaPolskiCzasownik::NegateAndWrap() {
  if (!HasAffixes() && !Negated()) return;
  // For a negated or wrapped verb only the infinitive stays required, unless nested forms are
  // exported. The full set is saved first, so Generate has to add noto before this call.
  if (!Owner || !Owner->ExportNestedForms) {
    SavedRequiredSlots[0] = RequiredSlots[0];
    RequiredSlots[0] = SlotSet{inf};
  }
  const SlotSet notAfterFirstWord = SlotSet::Range(pt1m, pt6f) | SlotSet{iv1, iv3, iv6};
  const SlotSet joined{ppa, pp, rzeczodsl};
  for (int slot = 1; slot <= kVerbSlotCount; ++slot)
    for (int v = 1; v <= kVerbVariantCount; ++v) {
      std::string& form = FormAt(slot, 0, v);
      if (form.empty()) continue;
      if (Negated()) {
        if (notAfterFirstWord.Contains(slot)) {
          // In these forms "nie" follows the first word: "niech robi" becomes "niech nie robi". A
          // form without a blank is left as it is.
          const std::size_t blank = form.find(' ');
          if (blank != std::string::npos) form.insert(blank, " nie");
        } else if (joined.Contains(slot)) {
          // Participles and the verbal noun are written as one word with the negation:
          // "nierobiący".
          form = "nie" + form;
        } else {
          form = "nie " + form;
        }
      }
      // The result replaces the form in the table, so later readers see it wrapped. "nie" is
      // already part of the form and therefore stands between Head and the verb.
      form = Prefix + Head + form + Tail + Suffix;
    }
}

bool TOdmianaPolskiCzasownik::Generate() {
  ParseMultiWord();
  TakeNegation();
  ParsedWord = Word;
  LemmaKey = DropTrailingDigits(Word);
  const VerbCodeFacts facts = ReadVerbCode(Code);
  VerbFlag2 = facts.perfective;
  const bool powinien = LemmaKey == "powinien" || LemmaKey == "winien";
  SetSlotSets(powinien);
  SetForm(inf, 0, 1, LemmaKey);

  if (powinien) {
    FillPowinien(LemmaKey == "winien" ? "win" : "powin");
  } else {
    working_.Reset(LemmaKey, facts.perfective, facts.digit1, facts.digit2);
    BuildPresentTense(working_);
    BuildPastTense(working_);
    // Starts after the infinitive, which has been set above and isn't filled by the builders.
    for (int slot = inf + 1; slot <= kVerbSlotCount; ++slot)
      for (int v = 1; v <= kVerbVariantCount; ++v) {
        // Moving leaves the strings in working_ unspecified; Reset clears them before the next
        // verb.
        FormAt(slot, 0, v) = std::move(working_.At(slot, v));
        SetMark(slot, 0, v, working_.Mark(slot, v));
      }
    if (working_.notoExists) ExistingSlots[0].Add(noto);
    if (working_.notoRequired) RequiredSlots[0].Add(noto);
    if (working_.alnyExists) ExistingSlots[0].Add(alny);
  }
  NegateAndWrap();
  return true;
}

bool TOdmianaPolskiCzasownik::AfterGenerateAll() {
  // Each variant of a participle or verbal noun gets a paradigm of its own. The forms are read
  // after NegateAndWrap, so a negated verb passes on "nierobiący". The slot set is checked besides
  // the text, which keeps ppa of a perfective verb out.
  for (int v = 1; v <= kVerbVariantCount; ++v) {
    const std::string& active = GetForm(ppa, 0, v);
    if (SubParadigmSlots[0].Contains(ppa) && !active.empty())
      activeParticiple_->GenerateAll(active, Markers + "588", Display, "", "", false);
    const std::string& passive = GetForm(pp, 0, v);
    if (SubParadigmSlots[0].Contains(pp) && !passive.empty())
      passiveParticiple_->GenerateAll(passive, "588", Display, "", "", false);
    const std::string& noun = GetForm(rzeczodsl, 0, v);
    if (SubParadigmSlots[0].Contains(rzeczodsl) && !noun.empty())
      verbalNoun_->GenerateAll(noun, "3", Display, "", "", false);
  }
  return true;
}

// Returns 0 for a form without a table slot, which InflectVerb reads as an empty form. Forms 7 and
// 9 are missing because InflectVerb sends them to the nested modules.
int TOdmianaPolskiCzasownik::TableSlot(int verbForm, int row, int column) const {
  switch (verbForm) {
    case 1: return kPresent[static_cast<std::size_t>(column - 1)];
    case 2: return Pick(kPastM, kPastF, kPastN, row, column);
    case 3: return kFuture[static_cast<std::size_t>(column - 1)];
    case 4: return Pick(kCondM, kCondF, kCondN, row, column);
    case 5: return kImperative[static_cast<std::size_t>(column - 1)];
    case 6: return ppd;
    case 8: return ppds;
    case 10: return Pick(kAbyM, kAbyF, kAbyN, row, column);
    case 11: return Pick(kPast3M, kPast3F, kPast3N, row, column);
    default: return 0;
  }
}

void TOdmianaPolskiCzasownik::InflectVerb(std::string_view lemma, std::string_view code, int gender,
                                          int genderClass, int number, int verbNumber, int verbForm, int person,
                                          int caseNumber, int voice, int flag, int variant, std::string& result) {
  // Voice 4 is answered with a form of "zostawać" alone; the lemma plays no part in it.
  if (voice == 4) {
    InflectVerb("zostawać"_w, "8", gender, genderClass, number, verbNumber, verbForm, person, caseNumber, 0, 0, 0,
                result);
    return;
  }
  // The passive is put together from two calls with voice 0, such as "jest" and "robiony". Each
  // call may regenerate the paradigm, so the first result is kept in its own string.
  if (voice > 0) {
    std::string be;
    std::string participle;
    InflectVerb("być"_w, "8", gender, genderClass, number, verbNumber, verbForm, person, caseNumber, 0, 0, 0, be);
    InflectVerb(lemma, "8", gender, genderClass, number, verbNumber, 7, person, caseNumber, 0, 0, 0, participle);
    result = be + " " + participle;
    return;
  }

  result.clear();
  const int numberRow = number == 2 ? 2 : 1;
  // Keeps the gender within 0 to 4, as form 69 uses it to index tables of five pronouns.
  const int genderIndex = gender < 0 || gender > 4 ? 1 : gender;

  // The gender row of the subject (1 masculine, 2 feminine, 3 neuter).
  auto bySingularClass = [&] { return genderClass < 3 ? 1 : genderClass == 3 ? 2 : 3; };
  // These forms take their number from verbNumber, whereas the branches below go by the person.
  if (verbForm == 7 || verbForm == 9 || verbForm == 61 || verbForm == 69) {
    genderRow_ = verbNumber == 2 ? (genderClass == 0 ? 1 : 2) : bySingularClass();
  } else if (person >= 4 && person <= 6) {
    genderRow_ = genderClass == 0 ? 1 : 2;
  } else if (person == 9) {
    genderRow_ = 3;
  } else if (person == 10) {
    genderRow_ = 1;
  } else {
    genderRow_ = bySingularClass();
  }
  // Persons outside 1 to 6 share the third person: 10 uses the plural column and the rest the
  // singular. Person 5 with genderClass 3 gives row 2 and column 5, which in the past tense is
  // i5f.
  const int column = person >= 1 && person <= 6 ? person : person == 10 ? 6 : 3;

  if (!Prepare(lemma, code, Display, "", "")) {
    result = std::string(lemma);
    return;
  }
  const std::string& verb = LemmaKey;
  // Reads variant 1 only. Slot 0 yields an empty string, which ends in the fallback on the last
  // line.
  auto form = [&](int slot) -> std::string { return slot ? GetForm(slot, 0, 1) : std::string(); };

  // The order of this chain matters: special verbs and forms are tested before the general table
  // lookup for forms 1 to 11, which would otherwise take them.
  if (verbForm == 27) {
    result = std::string(lemma);
  } else if (verbForm == 72 && verb == "być"_w) {
    result = "to";
  } else if (verb == "móc"_w && code == "89") {
    // The code "89" selects the impersonal reading of "móc"; with another code the verb passes on
    // to the steps below.
    result = verbForm == 2 ? "wolno było"_w : verbForm == 3 ? "wolno będzie"_w : verbForm == 4 ? "wolno byłoby"_w
                                                                                                : "wolno"_w;
  } else if (verbForm == 9) {
    const std::string noun = form(rzeczodsl);
    if (!noun.empty()) verbalNoun_->InflectNoun(noun, "3", caseNumber, number, false, 4, result);
  } else if (verbForm == 61 || verbForm == 7) {
    const std::string participle = form(verbForm == 61 ? ppa : pp);
    TOdmianaPolskiPrzymiotnik& module = verbForm == 61 ? *activeParticiple_ : *passiveParticiple_;
    if (!participle.empty())
      module.InflectAdjective(participle, "588", caseNumber, number, gender, 0, flag != 0, false, variant != 0,
                              result);
  } else if (verbForm == 73) {
    // Adds "o" to the adverbial participle: "robiąc" becomes "robiąco".
    ApplySuffixRules(form(ppd), "ąc=ąco"_w, result, false);
  } else if (verbForm == 69) {
    static constexpr std::string_view kSingular[] = {"który"_w, "który"_w, "który"_w, "która"_w, "które"_w};
    static constexpr std::string_view kPlural[] = {"którzy"_w, "które"_w, "które"_w, "które"_w, "które"_w};
    const std::size_t g = static_cast<std::size_t>(genderIndex);
    // The past form agrees with the antecedent: singular masculine, feminine
    // or neuter; plural virile only for masculine personal, else non-virile
    // (które robiły, not które robili).
    int slot;
    if (numberRow == 2) {
      slot = genderIndex == 0 ? i6m : i6f;
    } else {
      slot = genderIndex == 3 ? i3f : genderIndex == 4 ? i3n : i3m;
    }
    const std::string past = form(slot);
    if (!past.empty()) result = std::string(numberRow == 2 ? kPlural[g] : kSingular[g]) + " " + past;
  } else if (verbForm == 1 && (verb == "powinien" || verb == "winien")) {
    // "powinien" shows gender even in the present, so it can't use the genderless row of
    // TableSlot.
    result = form(Pick(kPowinienM, kPowinienF, kPowinienN, genderRow_, column));
  } else if ((verbForm == 3 || verbForm == 70) && Perfective()) {
    // Present forms of a perfective verb have future meaning: "zrobię".
    result = form(TableSlot(1, genderRow_, column));
  } else if (verbForm == 3 && IsInAngleList(verb, "<móc><musieć><chcieć>"_w, false, false)) {
    // These three verbs take their future from the slots that distinguish gender.
    result = form(Pick(kCompoundM, kCompoundF, kCompoundN, genderRow_, column));
  } else if (verbForm == 70) {
    // "być" has no compound future, so its simple one is used.
    result = verb == "być"_w ? form(TableSlot(3, genderRow_, column))
                             : form(Pick(kCompoundM, kCompoundF, kCompoundN, genderRow_, column));
  } else if (verbForm >= 1 && verbForm <= 11) {
    result = form(TableSlot(verbForm, genderRow_, column));
  } else if (verbForm == 52 || verbForm == 54 || verbForm == 55) {
    // Each of these forms has a fixed person, whatever person was passed in.
    result = form(verbForm == 52 ? iv2 : verbForm == 54 ? iv4 : iv5);
  } else if (verbForm == 71) {
    result = form(kImperative[static_cast<std::size_t>(column - 1)]);
    if (StartsWith(result, "niech ", true)) {
      std::string title;
      if (column == 3) {
        title = genderRow_ == 2 ? " Pani" : " Pan";
      } else if (column == 6) {
        title = person == 10 ? " Państwo"_w : genderRow_ == 2 ? " Panie" : " Panowie";
      }
      // Position 5 is right after "niech", so "niech robi" becomes "niech Pan robi". In columns
      // other than 3 and 6 the title is empty and nothing changes.
      result.insert(5, title);
    }
  } else if (verbForm >= 21 && verbForm <= 24) {
    const std::size_t which = static_cast<std::size_t>(verbForm - 21);
    bool own = false;
    // Verbs listed with impersonal forms of their own take precedence over the forms built below.
    for (const ImpersonalForms& entry : kImpersonalForms)
      if (entry.lemma == verb) {
        result = entry.forms[which];
        own = true;
        break;
      }
    if (!own) {
      // The other verbs use the third person with "się": form 21 gives "robi się" and form 24
      // "robiłoby się". Form 23 is "zrobi się" for a perfective verb, but "będzie się robić" for
      // an imperfective one.
      const std::string third = form(p3);
      switch (verbForm) {
        case 21:
          if (!third.empty()) result = third + std::string(" się"_w);
          break;
        case 22: result = form(noto); break;
        case 23:
          if (Perfective()) {
            if (!third.empty()) result = third + std::string(" się"_w);
          } else {
            result = std::string("będzie się "_w) + verb;
          }
          break;
        default: {
          const std::string conditional = form(cn3n);
          if (!conditional.empty()) result = conditional + std::string(" się"_w);
        }
      }
    }
  }
  // When a form doesn't exist, the caller gets the lemma as it was passed in.
  if (result.empty()) result = std::string(lemma);
}

}  // namespace vrk
