/*
 * Inflects Polish numerals, single and of two words. Generate sorts the lemma into one of four
 * kinds: a compound ordinal, whose joined forms live in FirstAdjective's table; a compound
 * cardinal such as "dwadzieścia dwa"; a fraction such as "dwie trzecie"; or a plain numeral. For
 * the last three FillNumeral fills fifteen slots by the pattern of the word, and Generate then
 * adds the other word or the affixes. InflectNumeral prepares a lemma, settles gender, case and
 * number, and reads the form from whichever table holds it.
 */
#include "polish_numeral_module.h"

#include <array>

#include "engine/foundations/affix_rules.h"
#include "engine/foundations/engine_text.h"
#include "engine/foundations/string_toolkit.h"
#include "engine/foundations/text_scanning.h"

namespace vrk {
namespace {

using namespace num;

#include "polish_numeral_lists.inc"

// A slot set of the numeral module with its form code.
struct NumeralCodeRecord {
  SlotSet Slots;
  std::uint8_t Code;
};

const SlotSet kAllNumeralSlots = SlotSet::Range(nommos, locnmos);

#include "polish_numeral_form_codes.inc"

// The slots a fraction has: the feminine column.
const SlotSet kFractionSlots{nomfem, gennmos, datnmos, accfem, insfem, locnmos};

// Priorities: lemmas that are forms of other words, and forms never exported
// with a mark of their own.
constexpr int kRarePriority = 20;
constexpr int kNoPriority = 0;

// The adverb and the noun in -ość are adjective slots 37 and 38, just beyond this limit, which is
// how JoinAdjectivalForms tells them from case forms.
constexpr int kAdjectiveCaseSlots = 36;  // "mnom" .. "pnzvoc"
constexpr int kFeminine = 3;
constexpr int kVirile = 0;

// The slot of a gender (index 0 virile, 1 the other genders, 2 feminine) and
// case 1..6.
constexpr int kSlotByGender[3][6] = {
    {nommos, genmos, datmos, accmos, insmos, locmos},
    {nomnmos, gennmos, datnmos, accnmos, insnmos, locnmos},
    {nomfem, gennmos, datnmos, accfem, insfem, locnmos},
};

// The forms of "dwa", "oba" and "obydwa" (with their virile and feminine
// lemmas); up to three variants per group of slots.
struct DwaForms {
  std::string_view Virile, Feminine, Other;
  // An empty string in these arrays means that the word has no such variant, as with "obu", which
  // stands alone.
  std::array<std::string_view, 2> Genitive;  // also accusative virile and locative
  std::array<std::string_view, 3> Dative;
  std::array<std::string_view, 2> Instrumental;
  std::array<std::string_view, 2> FeminineInstrumental;
};
constexpr DwaForms kDwaTable[3] = {
    {"dwaj", "dwie", "dwa", {"dwóch"_w, "dwu"}, {"dwóm"_w, "dwu", "dwom"}, {"dwoma", "dwu"}, {"dwoma", "dwiema"}},
    {"obaj", "obie", "oba", {"obu", ""}, {"obu", "", ""}, {"oboma", "obu"}, {"oboma", "obiema"}},
    {"obydwaj", "obydwie", "obydwa", {"obydwu", ""}, {"obydwu", "", ""}, {"obydwoma", "obydwu"},
     {"obydwoma", "obydwiema"}},
};

bool In(std::string_view word, std::string_view list) { return IsInAngleList(word, list, false, false); }

}  // namespace

TOdmianaPolskiLiczebnik::TOdmianaPolskiLiczebnik(TBaseOdmiana* owner, int wordClass, int subKind)
    : TBaseModulOdmiany(owner, wordClass, subKind),
      FirstAdjective(std::make_unique<TOdmianaPolskiPrzymiotnik>(owner, 2, 0)),
      SecondAdjective(std::make_unique<TOdmianaPolskiPrzymiotnik>(owner, 2, 0)) {
  SetUp();
}

TOdmianaPolskiLiczebnik::~TOdmianaPolskiLiczebnik() = default;

void TOdmianaPolskiLiczebnik::SetUpSlots() {
  SetSlotList({{nommos, "nommos"},
               {nomfem, "nomfem"},
               {nomnmos, "nomnmos"},
               {genmos, "genmos"},
               {gennmos, "gennmos"},
               {datmos, "datmos"},
               {datnmos, "datnmos"},
               {accmos, "accmos"},
               {accfem, "accfem"},
               {accnmos, "accnmos"},
               {insmos, "insmos"},
               {insfem, "insfem"},
               {insnmos, "insnmos"},
               {locmos, "locmos"},
               {locnmos, "locnmos"}});
  FirstRow = 0;
  LastRow = 0;
  RowsOuter = false;
  BlankBeforeSlots = SlotSet{nommos};
  // No slot exists until Generate has seen a lemma and set its own range.
  ExistingSlots[0] = SlotSet();
}

void TOdmianaPolskiLiczebnik::SetUpFormCodes() {
  for (const NumeralCodeRecord& record : kNumeralFormCodes) AddCodeRecord(record.Slots).Codes[0].Code = record.Code;
  DefaultCode = 165;
}

bool TOdmianaPolskiLiczebnik::AfterGenerateAll() {
  // For a compound ordinal Generate empties this module's slot sets, so the paradigm to export and
  // show is the one in FirstAdjective.
  if (IsAdjectival) {
    FirstAdjective->ExportIfWanted();
    FirstAdjective->ShowIfWanted();
  }
  return true;
}

// Declines both words as adjectives and writes the joined forms over those of the first, so
// "dwudziesty pierwszy" has "dwudziestego pierwszego" in the genitive. Afterwards FirstAdjective
// no longer holds the paradigm of the first word alone.
void TOdmianaPolskiLiczebnik::JoinAdjectivalForms(const std::string& prefix) {
  TOdmianaPolskiPrzymiotnik& first = *FirstAdjective;
  TOdmianaPolskiPrzymiotnik& second = *SecondAdjective;
  first.Prepare(prefix, "5", Display, "", "");
  second.Prepare(LemmaKey, "5", Display, "", "");
  for (int i = 1; i <= first.SlotCount; ++i) {
    const int slot = first.SlotList[static_cast<std::size_t>(i)];
    const std::string& head = first.GetForm(slot);
    const std::string& tail = second.GetForm(slot);
    if (slot <= kAdjectiveCaseSlots && !head.empty() && !tail.empty()) {
      first.SetForm(slot, 0, 1, head + " " + tail);
      // Just the first variants are joined; any further ones would still be the first word by
      // itself, so they are emptied.
      for (int w = 2; w <= kMaxVariants; ++w) first.SetForm(slot, 0, w, "");
      continue;
    }
    // A slot without both words (the adverb, the noun in -ość) would hold
    // a form of the first word alone: it leaves the paradigm.
    for (int w = 1; w <= kMaxVariants; ++w) first.SetForm(slot, 0, w, "");
    // The slot leaves all three sets, since an empty form that was still listed as existing or
    // required would stay part of the paradigm.
    first.ExistingSlots[0].Remove(slot);
    first.RequiredSlots[0].Remove(slot);
    first.SavedRequiredSlots[0].Remove(slot);
  }
}

// Tries the patterns from the most special to the general one and stops at the first that fits.
// The lemma is taken by value because a final ż may be cut off it.
void TOdmianaPolskiLiczebnik::FillNumeral(std::string lemma) {
  auto fill = [this](std::initializer_list<int> slots, std::string_view text, int variant = 1) {
    for (int slot : slots) F(slot, variant) = std::string(text);
  };

  if (In(lemma, kDwaLemmas)) {
    // "obydw" has to be tested before "ob", which it also begins with.
    const DwaForms& t = kDwaTable[lemma.starts_with("obydw") ? 2 : lemma.starts_with("ob") ? 1 : 0];
    // Inside a compound the virile nominative is "dwóch", as in "dwudziestu dwóch", and not
    // "dwaj".
    F(nommos) = std::string(IsCompoundCardinal && lemma.starts_with("dw") ? "dwóch"_w : t.Virile);
    fill({nomfem, accfem}, t.Feminine);
    fill({nomnmos, accnmos}, t.Other);
    for (int w = 1; w <= 3; ++w) {
      const auto i = static_cast<std::size_t>(w - 1);
      // The dative has three variants and the other arrays two, so the test keeps the index inside
      // them.
      if (i < 2) fill({genmos, gennmos, accmos, locmos, locnmos}, t.Genitive[i], w);
      fill({datmos, datnmos}, t.Dative[i], w);
      if (i < 2) fill({insmos, insnmos}, t.Instrumental[i], w);
      if (i < 2) fill({insfem}, t.FeminineInstrumental[i], w);
    }
    return;
  }

  if (In(lemma, kTrzyLemmas)) {
    // The stem ends in e: "trze" gives "trzej", "trzech", "trzem" and "trzema", and with the e
    // changed to y, "trzy".
    const std::string t = lemma.starts_with("trz") ? "trze" : "cztere";
    F(nommos) = t + (IsCompoundCardinal ? "ch" : "j");
    fill({nomfem, nomnmos, accfem, accnmos}, t.substr(0, t.size() - 1) + "y");
    fill({genmos, gennmos, accmos, locmos, locnmos}, t + "ch");
    fill({datmos, datnmos}, t + "m");
    fill({insmos, insfem, insnmos}, t + "ma");
    // From a virile lemma the nominative and accusative of the other genders are forms of a
    // different headword, so they get the rare mark.
    if (lemma == "trzej" || lemma == "czterej")
      for (int slot : {nomfem, nomnmos, accfem, accnmos}) SetMark(slot, 0, 1, kRarePriority);
    return;
  }

  if (EndsWithAnyOf(lemma, "ro,je", false)) {  // collectives
    std::string s = lemma;
    // The stem gains a g before the endings: "czworo" becomes "czworg", then "czworga", "czworgu",
    // "czworgiem".
    ApplySuffixRules(lemma, "ro=rg,je=jg", s, false);
    fill({nommos, nomfem, nomnmos, accmos, accfem, accnmos}, lemma);
    fill({genmos, gennmos}, s + "a");
    fill({datmos, datnmos, locmos, locnmos}, s + "u");
    fill({insmos, insfem, insnmos}, s + "iem");
    return;
  }

  // The final ż comes off so that the rules below see the word before it, and goes to the front of
  // Tail to stand behind the changed ending.
  if (lemma == "tyleż"_w || lemma == "tyluż"_w) {
    lemma.resize(lemma.size() - "ż"_w.size());
    Tail = std::string("ż"_w) + Tail;
  }
  if (In(lemma, kSelfLemmas)) {
    for (int slot = nommos; slot <= locnmos; ++slot) F(slot) = lemma;
    return;
  }
  std::string oblique = lemma;
  if (!ApplySuffixRules(lemma,
                        "kilkaset=kilkuset,kilkanaście=kilkunastu,kilkadziesiąt=kilkudziesięciu,parę=paru,"
                        "siedem=siedmiu,osiem=ośmiu,dwanaście=dwunastu,naście=nastu,dwadzieścia=dwudziestu,"
                        "dzieści=dziestu,dziesiąt=dziesięciu,sto=stu,dwieście=dwustu,sta=stu,ćset=ciuset,"
                        "demset=dmiuset,siemset=śmiuset,e=u,a=u,ć=ciu"_w,
                        oblique, false))
    SetAllMarks(kNoPriority);
  // The oblique form goes into each slot first, the virile nominative included; the next line puts
  // the lemma back for the other genders: "pięciu" beside "pięć".
  for (int slot = nommos; slot <= locnmos; ++slot) F(slot) = oblique;
  fill({nomfem, nomnmos, accfem, accnmos}, lemma == "kilku" ? std::string("kilka") : lemma);
  if (oblique.ends_with('u')) {
    std::string instrumental = oblique;
    ApplySuffixRules(oblique, "u=oma", instrumental, false);
    fill({insmos, insfem, insnmos}, oblique, 2);
    // The form in -oma becomes the first variant and the one in -u the second: "pięcioma",
    // "pięciu".
    fill({insmos, insfem, insnmos}, instrumental);
  }
}

bool TOdmianaPolskiLiczebnik::Generate() {
  LemmaGender = -1;
  ParseMultiWord();
  ParsedWord = Word;
  LemmaKey = DropTrailingDigits(Word);
  // The kind flags survive from the last lemma and steer InflectNumeral, so they are cleared
  // before the new one is sorted.
  IsAdjectival = false;
  IsCompoundCardinal = false;
  IsFraction = false;
  ForcedGender = -1;
  const std::string prefix = Trim(Head);

  if ((In(prefix, kTensOrdinals) && In(LemmaKey, kUnitOrdinals)) ||
      (prefix == "jedna" && In(LemmaKey, kFeminineOrdinals))) {
    IsAdjectival = true;
    // With "jedna" the pair is feminine whatever gender the caller asks for.
    if (prefix == "jedna") ForcedGender = kFeminine;
    JoinAdjectivalForms(prefix);
    ExistingSlots[0] = SlotSet();
    RequiredSlots[0] = SlotSet();
    SavedRequiredSlots[0] = SlotSet();
    return true;
  }

  ExistingSlots[0] = kAllNumeralSlots;
  RequiredSlots[0] = kAllNumeralSlots;
  SavedRequiredSlots[0] = SlotSet();
  std::string ordinal;
  if (In(prefix, kTensCardinals) && In(LemmaKey, kUnitCardinals)) {
    IsCompoundCardinal = true;
  } else if (In(prefix, kNumerators) && In(LemmaKey, kFractionOrdinals)) {
    IsFraction = true;
    ordinal = LemmaKey;
    // Brings the plural ordinal back to the lemma the adjective module needs: "trzecie" to
    // "trzeci", "piątych" to "piąty".
    ApplySuffixRules(LemmaKey, "ie=i,e=y,ich=i,ych=y", ordinal, false);
    // From here on the numerator is the word to decline, and Head, which held it, must not be
    // added again.
    LemmaKey = prefix;
    Head.clear();
    ExistingSlots[0] = kFractionSlots;
    RequiredSlots[0] = kFractionSlots;
    SavedRequiredSlots[0] = kFractionSlots;
  }

  FillNumeral(LemmaKey);

  if (In(LemmaKey, kFeminineLemmas)) LemmaGender = kFeminine;
  else if (In(LemmaKey, kVirileLemmas)) LemmaGender = kVirile;
  if (In(LemmaKey, kRareFormLemmas)) SetAllMarks(kRarePriority);

  if (IsCompoundCardinal) {
    // Both words decline: "dwudziestu dwóch", "dwadzieścia dwie".
    auto tens = std::make_unique<TOdmianaPolskiLiczebnik>(Owner, 9, 0);
    // The tens need a module of their own, because this one's table already holds the forms of the
    // units. It is freed at the end of the block.
    tens->Prepare(prefix, Code, Display, "", "");
    for (int slot = nommos; slot <= locnmos; ++slot) {
      if (F(slot).empty()) continue;
      // Each variant of the unit is joined to the first variant of the tens, so the instrumental
      // has "dwudziestoma dwoma" and "dwudziestoma dwu".
      const std::string& head = tens->GetForm(slot);
      for (int w = 1; w <= kMaxVariants; ++w)
        if (!F(slot, w).empty()) F(slot, w) = head + " " + F(slot, w);
    }
  } else if (IsFraction) {
    // The ordinal agrees as a plural adjective: "dwie trzecie", "pięciu trzecich".
    SecondAdjective->Prepare(ordinal, "5", Display, "", "");
    // After two, three and four the ordinal agrees in the nominative and accusative plural; after
    // a higher numerator it stands in the genitive: "dwie trzecie" but "pięć szóstych".
    const bool smallNumerator = In(LemmaKey, "<dwie><trzy><cztery>");
    const std::pair<int, int> agreement[] = {
        {nomfem, smallNumerator ? adj::pnznom : adj::pnzgen},
        {accfem, smallNumerator ? adj::pnzacc : adj::pnzgen},
        {gennmos, adj::pnzgen},
        {datnmos, adj::pnzdat},
        {insfem, adj::pnzins},
        {locnmos, adj::pnzloc},
    };
    for (const auto& [slot, adjectiveSlot] : agreement)
      for (int w = 1; w <= kMaxVariants; ++w)
        if (!F(slot, w).empty()) F(slot, w) += " " + SecondAdjective->GetForm(adjectiveSlot);
  } else {
    WrapForms();
  }
  return true;
}

void TOdmianaPolskiLiczebnik::InflectNumeral(std::string_view word, std::string_view code, int caseNumber,
                                             int number, int gender, bool flag, std::string& result) {
  // The word itself is the answer if Prepare fails.
  result = std::string(word);
  // The flag asks for the form used as the first part of a compound word, which is mostly built
  // from the genitive.
  if (flag) caseNumber = 2;
  if (!Prepare(word, code, word, "", "")) return;

  // A gender shown by the lemma outranks the caller's; an unusable one counts as 1.
  if (InRange(LemmaGender, 0, 4)) gender = LemmaGender;
  else if (!InRange(gender, 0, 4)) gender = 1;
  if (IsAdjectival && ForcedGender >= 0) gender = ForcedGender;
  // A fraction has only the feminine column.
  if (IsFraction) gender = kFeminine;
  // The numeral slots have no vocative, so case 7 falls back to the nominative like any value out
  // of range.
  if (!InRange(caseNumber, 1, 6)) caseNumber = 1;
  if (!InRange(number, 1, 2)) number = 1;

  if (IsAdjectival) {
    result = FirstAdjective->GetForm(AdjectiveSlot(gender, number, caseNumber));
  } else {
    const int column = gender == kVirile ? 0 : gender == kFeminine ? 2 : 1;
    result = GetForm(kSlotByGender[column][caseNumber - 1]);
  }

  // Listed words get their prefix form straight from the lemma, as "cztery" gives "cztero". For
  // others the genitive changes its final u to o: "pięć", "pięciu", "pięcio".
  if (flag && !ApplySuffixRules(word, "jeden=jedno,dwa=dwu,trzy=trzy,cztery=cztero,sto=stu,tysiąc=tysiąc"_w, result,
                                false))
    ApplySuffixRules(result, "u=o", result, false);
}

}  // namespace vrk
