/*
 * Declines pronouns by copying rows of a built-in table instead of applying ending rules. Generate
 * strips a particle, puts the row into the singular or the plural slots, adds variants and forms
 * after a preposition, restores the particle and then settles which slots exist. InflectPronoun
 * has the word prepared and reads one case, depending on the PronounNumber that the generation
 * left behind.
 */
#include "polish_pronoun_module.h"

#include <array>

#include "engine/foundations/affix_rules.h"
#include "engine/foundations/char_set.h"
#include "engine/foundations/engine_text.h"
#include "engine/foundations/string_toolkit.h"
#include "engine/foundations/text_scanning.h"

namespace vrk {
namespace {

using namespace pron;

#include "polish_pronoun_table.inc"

// A slot set of the pronoun module with its form code.
struct PronounCodeRecord {
  SlotSet Slots;
  std::uint8_t Code;
};

// Both ranges rely on the order of the Slot enum: singular slots run from nom to voc, plural ones
// from pnom to ploc_zprz, and zaimek lies outside both.
const SlotSet kSingularSlots = SlotSet::Range(nom, voc);
const SlotSet kPluralSlots = SlotSet::Range(pnom, ploc_zprz);

#include "polish_pronoun_form_codes.inc"

// The nasal vowels and "ó" must count as vowels, because Generate uses this set to choose between
// "ż" and "że".
const CharSet kVowels("AEIOUYaeiouyĄąĘÓęó"_w);

// The priority of lemmas that are themselves forms of other words.
constexpr int kFormLemmaPriority = 20;

// The slots of the plain forms and of the forms after a preposition, by
// number (index 0 singular, 1 plural) and case 1..7.
constexpr int kPlainSlots[2][7] = {{nom, gen, dat, acc, ins, loc, voc}, {pnom, pgen, pdat, pacc, pins, ploc, pnom}};
// Nominative and vocative have no slot of their own after a preposition, so the plain one is
// repeated; the plural vocative is read from pnom.
constexpr int kAfterPrepositionSlots[2][7] = {
    {nom, gen_zprz, dat_zprz, acc_zprz, ins_zprz, loc_zprz, voc},
    {pnom, pgen_zprz, pdat_zprz, pacc_zprz, pins_zprz, ploc_zprz, pnom}};

// Compares the whole lemma exactly, so homonym digits and particles must be off by now. The
// pointer leads into the static table and is null for an unknown pronoun.
const PronounRow* FindPronoun(std::string_view lemma) {
  for (const PronounRow& row : kPronounTable)
    if (row.Lemma == lemma) return &row;
  return nullptr;
}

}  // namespace

TOdmianaPolskiZaimek::TOdmianaPolskiZaimek(TBaseOdmiana* owner, int wordClass, int subKind)
    : TBaseModulOdmiany(owner, wordClass, subKind) {
  // While the base constructor runs, a virtual call can't yet reach the overrides of this class,
  // so the set-up call stands here.
  SetUp();
}

void TOdmianaPolskiZaimek::SetUpSlots() {
  SetSlotList({{nom, "nom"},
               {gen, "gen"},
               {gen_zprz, "gen_zprz"},
               {dat, "dat"},
               {dat_zprz, "dat_zprz"},
               {acc, "acc"},
               {acc_zprz, "acc_zprz"},
               {ins, "ins"},
               {ins_zprz, "ins_zprz"},
               {loc, "loc"},
               {loc_zprz, "loc_zprz"},
               {voc, "voc"},
               {pnom, "pnom"},
               {pgen, "pgen"},
               {pgen_zprz, "pgen_zprz"},
               {pdat, "pdat"},
               {pdat_zprz, "pdat_zprz"},
               {pacc, "pacc"},
               {pacc_zprz, "pacc_zprz"},
               {pins, "pins"},
               {pins_zprz, "pins_zprz"},
               {ploc, "ploc"},
               {ploc_zprz, "ploc_zprz"},
               {zaimek, "zaimek"}});
  FirstRow = 0;
  LastRow = 0;
  RowsOuter = false;
  BlankBeforeSlots = SlotSet{nom};
  // Which slots exist depends on the pronoun, so Generate fills this set for each word.
  ExistingSlots[0] = SlotSet();
}

void TOdmianaPolskiZaimek::SetUpFormCodes() {
  for (const PronounCodeRecord& record : kPronounFormCodes) AddCodeRecord(record.Slots).Codes[0].Code = record.Code;
  DefaultCode = 160;
}

bool TOdmianaPolskiZaimek::Generate() {
  ParseMultiWord();
  ParsedWord = Word;
  LemmaKey = DropTrailingDigits(Word);

  // A trailing particle is taken off for the look-up.
  std::string lemma = LemmaKey;
  std::string particle;
  if (!IsInAngleList(lemma, "<któż><cóż>"_w, false, false) && EndsWithAnyOf(lemma, "ś,ż,że,kolwiek"_w, false)) {
    // The longer "śkolwiek" has to be tested before "kolwiek", which it ends in. A written "że" is
    // remembered as "ż", so that the right shape can be chosen anew for each form.
    if (EndsWith(lemma, "śkolwiek"_w, false)) particle = "śkolwiek"_w;
    else if (EndsWith(lemma, "kolwiek", false)) particle = "kolwiek";
    else if (EndsWith(lemma, "że"_w, false)) particle = "ż"_w;
    else particle = std::string(1, LastChar(lemma));
    ApplySuffixRules(lemma, "ś=,że=,ż=,śkolwiek=,kolwiek="_w, lemma, false);
  }

  auto form = [this](int slot, int variant = 1) -> std::string& { return FormAt(slot, 0, variant); };
  const PronounRow* row = FindPronoun(lemma);
  if (row) {
    // A row has one set of cases and no number; this list decides that the set belongs in the
    // plural slots.
    if (IsInAngleList(lemma, "<my><wy><oni><one><tamci><ci><ich><im><wszyscy>", false, false)) {
      const std::array<int, 6> slots{pnom, pgen, pdat, pacc, pins, ploc};
      const std::array<std::string_view, 6> texts{row->Lemma, row->Gen, row->Dat, row->Acc, row->Ins, row->Loc};
      for (std::size_t i = 0; i < slots.size(); ++i) form(slots[i]) = std::string(texts[i]);
    } else {
      const std::array<int, 6> slots{nom, gen, dat, acc, ins, loc};
      const std::array<std::string_view, 6> texts{row->Lemma, row->Gen, row->Dat, row->Acc, row->Ins, row->Loc};
      for (std::size_t i = 0; i < slots.size(); ++i) form(slots[i]) = std::string(texts[i]);
      form(voc).clear();  // the table has no vocative
    }
    // The long and short variants and the forms after a preposition.
    if (lemma == "ja") {
      // Variant 1 came from the row, so these lines only add to it. After-preposition slots left
      // empty are taken out of the existing slots below, and InflectPronoun falls back to the
      // plain case for them.
      form(dat, 2) = "mnie";
      form(dat_zprz) = "mnie";
      form(acc, 2) = "mię"_w;
    } else if (lemma == "ty") {
      form(dat, 2) = "ci";
      form(acc, 2) = "cię"_w;
    } else if (lemma == "się"_w) {
      form(acc_zprz) = "siebie";
    } else if (lemma == "on") {
      form(gen, 2) = "jego";
      form(acc, 2) = "jego";
      form(dat, 2) = "jemu";
      form(gen_zprz) = "niego";
      form(acc_zprz) = "niego";
      form(dat_zprz) = "niemu";
    } else if (lemma == "ona") {
      form(gen_zprz) = "niej";
      form(dat_zprz) = "niej";
      form(acc_zprz) = "nią"_w;
    } else if (lemma == "ono") {
      form(gen, 2) = "jego";
      form(dat, 2) = "jemu";
      form(gen_zprz) = "niego";
      form(dat_zprz) = "niemu";
      form(acc_zprz) = "nie";
    } else if (lemma == "oni") {
      form(pgen_zprz) = "nich";
      form(pacc_zprz) = "nich";
      form(pdat_zprz) = "nim";
    } else if (lemma == "one") {
      form(pgen_zprz) = "nich";
      form(pacc_zprz) = "nie";
      form(pdat_zprz) = "nim";
    } else if (lemma == "cóż"_w) {
      form(gen, 2) = "czegoż"_w;
    } else if (lemma == "siebie") {
      form(dat, 2) = "se";
      form(loc, 2) = "se";
    }
  } else {
    // The lemma as written, particle included ("tenże", not "tenż").
    form(zaimek) = LemmaKey;
  }

  // The particle goes back on every form; "ż" is "że" after a consonant.
  if (!particle.empty()) {
    // The loop stops before zaimek, which already holds the lemma with its particle.
    for (int slot = nom; slot <= ploc_zprz; ++slot)
      for (int w = 1; w <= kMaxVariants; ++w) {
        std::string& text = form(slot, w);
        // Without this check an unused variant would turn into a bare particle and count as a
        // form.
        if (text.empty()) continue;
        // "kogo" becomes "kogoż", but "kim" becomes "kimże".
        if (particle == "ż"_w && !kVowels.Contains(LastChar(text))) text += "że"_w;
        else text += particle;
      }
  }

  // The number follows from where the row was put; a pronoun without a row counts as singular.
  PronounNumber = form(pnom).empty() ? 1 : 2;

  SlotSet& existing = ExistingSlots[0];
  if (!row) existing = SlotSet{zaimek};
  else if (PronounNumber == 2) existing = kPluralSlots;
  else existing = kSingularSlots;
  // The row copy has put the lemma into nom, but the reflexive pronoun has no nominative.
  if (lemma == "się"_w || lemma == "siebie") existing.Remove(nom);
  // These lemmas are single case forms of other pronouns, so only the cases they stand for remain.
  if (lemma == "ich") existing = SlotSet{pgen, pacc};
  else if (lemma == "im") existing = SlotSet{pdat};
  else if (lemma == "je") existing = SlotSet{acc};
  // Only the vocative and the after-preposition slots are dropped when empty; the plain cases stay
  // in the set regardless.
  for (int slot : {voc, gen_zprz, dat_zprz, acc_zprz, ins_zprz, loc_zprz, pgen_zprz, pdat_zprz, pacc_zprz, pins_zprz,
                   ploc_zprz})
    if (form(slot).empty()) existing.Remove(slot);
  RequiredSlots[0] = existing;
  SavedRequiredSlots[0] = SlotSet();

  // Tested on the lemma as written: the list holds "toż" and "kogokolwiek".
  if (IsInAngleList(LemmaKey, kFormLemmas, false, false)) SetAllMarks(kFormLemmaPriority);

  WrapForms();
  return true;
}

void TOdmianaPolskiZaimek::InflectPronoun(std::string_view word, std::string_view code, int caseNumber,
                                          bool afterPreposition, std::string& result) {
  result.clear();
  if (PronounNumber < 1 || PronounNumber > 2) PronounNumber = 1;
  // Prepare comes before the slot choice because a generation sets PronounNumber. If it fails, the
  // word is returned unchanged.
  if (!Prepare(word, code, word, "", "")) {
    result = std::string(word);
    return;
  }
  if (caseNumber < 1 || caseNumber > 7) caseNumber = 1;
  const auto n = static_cast<std::size_t>(PronounNumber - 1);
  const auto c = static_cast<std::size_t>(caseNumber - 1);
  // For "oni" in case 2 the indexes are n = 1 and c = 1, which gives pgen_zprz, "nich". In case 5
  // pins_zprz is empty, so the next line reads pins.
  if (afterPreposition) result = GetForm(kAfterPrepositionSlots[n][c]);
  if (result.empty()) result = GetForm(kPlainSlots[n][c]);
  if (result.empty()) result = std::string(word);
}

}  // namespace vrk
