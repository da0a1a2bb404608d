/*
 * Builds the table of forms of a Polish adjective, pronoun or adverb from its lemma and grammar
 * code, and picks single forms out of it. Generate brings the lemma back to the masculine
 * singular, derives one stem for vowel endings and one for consonant endings, fills the slots and
 * then wraps the surrounding words around them. LemmaKey, LemmaGender and ParsedWord carry its
 * findings to later steps. InflectAdjective first has CompareAdjective build the degree, calls
 * Prepare, and then reads the slot AdjectiveSlot names; the slots and LemmaGender hold results for
 * the word only after Prepare.
 */
#include "polish_adjective_module.h"

#include <algorithm>
#include <array>

#include "engine/foundations/affix_rules.h"
#include "engine/foundations/char_set.h"
#include "engine/foundations/engine_text.h"
#include "engine/foundations/string_toolkit.h"
#include "engine/foundations/text_scanning.h"
#include "word_list_sets.h"

namespace vrk {
namespace {

#include "polish_adjective_lists.inc"

// One form-code record as written in the data file.
struct AdjectiveCodeRow {
  std::string_view slots;  // slot names separated by blanks
  int plain, active, passive;
};
constexpr AdjectiveCodeRow kCodeRows[] = {
#include "polish_adjective_form_codes.inc"
};

// Entry i - 1 names slot i, so the order here has to follow the slot numbers in adj;
// SetUpFormCodes also finds slots by these names.
constexpr std::string_view kSlotNames[adj::kSlotCount] = {
    "mnom",   "mgen",   "mdat",   "mzacc",  "mnzacc", "mins",   "mloc",   "mvoc",   "fnom",   "fgen",
    "fdat",   "facc",   "fins",   "floc",   "fvoc",   "nnom",   "ngen",   "ndat",   "nacc",   "nins",
    "nloc",   "nvoc",   "pznom",  "pzgen",  "pzdat",  "pzacc",  "pzins",  "pzloc",  "pzvoc",  "pnznom",
    "pnzgen", "pnzdat", "pnzacc", "pnzins", "pnzloc", "pnzvoc", "adv",    "osc"};

// The slots of each gender's singular and plural, cases 1..7.
using CaseSlots = std::array<int, 7>;
constexpr CaseSlots kMasculinePersonal = {adj::mnom, adj::mgen, adj::mdat, adj::mzacc, adj::mins, adj::mloc, adj::mvoc};
// Differs from the personal row in the accusative alone: mnzacc repeats the nominative, while
// mzacc repeats the genitive.
constexpr CaseSlots kMasculineInanimate = {adj::mnom, adj::mgen, adj::mdat, adj::mnzacc, adj::mins, adj::mloc,
                                           adj::mvoc};
constexpr CaseSlots kFeminine = {adj::fnom, adj::fgen, adj::fdat, adj::facc, adj::fins, adj::floc, adj::fvoc};
constexpr CaseSlots kNeuter = {adj::nnom, adj::ngen, adj::ndat, adj::nacc, adj::nins, adj::nloc, adj::nvoc};
// The plural vocative is read from the plural nominative slot.
constexpr CaseSlots kVirile = {adj::pznom, adj::pzgen, adj::pzdat, adj::pzacc, adj::pzins, adj::pzloc, adj::pznom};
constexpr CaseSlots kNonVirile = {adj::pnznom, adj::pnzgen, adj::pnzdat, adj::pnzacc,
                                  adj::pnzins, adj::pnzloc, adj::pnznom};

// Indexed by gender 0..6, then by number - 1. Gender 2 pairs the genitive-like singular accusative
// with the non-virile plural. Genders 5 and 6 are plural in themselves, so both columns give the
// same slots and the number has no effect.
constexpr std::array<std::array<const CaseSlots*, 2>, 7> kFormTable = {{
    {&kMasculinePersonal, &kVirile},
    {&kMasculineInanimate, &kNonVirile},
    {&kMasculinePersonal, &kNonVirile},
    {&kFeminine, &kNonVirile},
    {&kNeuter, &kNonVirile},
    {&kNonVirile, &kNonVirile},
    {&kVirile, &kVirile},
}};

const CharSet kVowels("AEIOUYaeiouyĄąĘÓęó"_w);

// The first rule of the list whose left side ends the text (ignoring case).
bool Rule(std::string_view text, std::string_view rules, std::string& result) {
  return ApplySuffixRules(text, rules, result, false);
}

bool Ends(std::string_view text, std::string_view list) { return EndsWithAnyOf(text, list, false); }

bool OneOf(std::string_view word, std::string_view list) { return IsInAngleList(word, list, false, false); }

}  // namespace

// Values out of range fall back to gender 1, singular and nominative, so the table is never
// indexed outside its bounds. For example, (3, 1, 4) gives facc, and (9, 2, 4) is treated as
// gender 1 and gives pnzacc.
int AdjectiveSlot(int gender, int number, int caseNumber) {
  if (gender < 0 || gender > 6) gender = 1;
  if (number < 1 || number > 2) number = 1;
  if (caseNumber < 1 || caseNumber > 7) caseNumber = 1;
  return (*kFormTable[static_cast<std::size_t>(gender)][static_cast<std::size_t>(number - 1)])
      [static_cast<std::size_t>(caseNumber - 1)];
}

TOdmianaPolskiPrzymiotnik::TOdmianaPolskiPrzymiotnik(TBaseOdmiana* owner, int wordClass, int subKind)
    : TBaseModulOdmiany(owner, wordClass, subKind) {
  // Called from this constructor's body, where a virtual call already reaches this class's
  // overrides; from the base constructor it would not.
  SetUp();
}

void TOdmianaPolskiPrzymiotnik::SetUpSlots() {
  SlotCount = adj::kSlotCount;
  for (int i = 1; i <= adj::kSlotCount; ++i) {
    SlotList[static_cast<std::size_t>(i)] = i;
    SlotNames[static_cast<std::size_t>(i)] = std::string(kSlotNames[i - 1]);
  }
  FirstRow = 0;
  LastRow = 0;
  BlankBeforeSlots = SlotSet{adj::fnom, adj::nnom, adj::pznom, adj::pnznom, adj::adv, adj::osc};
  ExistingSlots[0] = SlotSet();
}

// Turns each data row into one code record. A name that matches no slot adds nothing to the set,
// and so does the empty name between two adjacent blanks.
void TOdmianaPolskiPrzymiotnik::SetUpFormCodes() {
  for (const AdjectiveCodeRow& row : kCodeRows) {
    SlotSet slots;
    std::size_t from = 0;
    while (from < row.slots.size()) {
      std::size_t end = row.slots.find(' ', from);
      if (end == std::string_view::npos) end = row.slots.size();
      const std::string_view name = row.slots.substr(from, end - from);
      for (int i = 0; i < adj::kSlotCount; ++i)
        if (kSlotNames[i] == name) slots.Add(i + 1);
      from = end + 1;
    }
    FormCodeRecord& rec = AddCodeRecord(slots);
    // The three codes are narrowed to one byte, so the data values have to stay within 0..255.
    rec.Codes[0].Code = static_cast<std::uint8_t>(row.plain);
    rec.Codes[3].Code = static_cast<std::uint8_t>(row.active);
    rec.Codes[4].Code = static_cast<std::uint8_t>(row.passive);
  }
  DefaultCode = 109;
}

// Copies all variants, including empty ones, as they stand at the moment of the call. The source
// slot must therefore have received both its regular and its contracted form beforehand; later
// changes to it do not reach the copy.
void TOdmianaPolskiPrzymiotnik::CopySlot(int from, int to) {
  for (int w = 1; w <= kMaxVariants; ++w) FormAt(to, 0, w) = GetForm(from, 0, w);
}

bool TOdmianaPolskiPrzymiotnik::Generate() {
  // 1. The inflected word; a "nie" before it joins the fixed head.
  ParseMultiWord();
  if (Word == "nie" && !Tail.empty()) {
    // With Word "nie" and Tail " dobry dla", Head gains "nie ", Word becomes "dobry" and Tail
    // becomes " dla". A tail of blanks alone moves wholly into Head and leaves Word empty.
    const std::size_t blanks = std::min(Tail.find_first_not_of(' '), Tail.size());
    Head += "nie" + Tail.substr(0, blanks);
    Tail.erase(0, blanks);
    const std::size_t blank = Tail.find(' ');
    Word = Tail.substr(0, blank);
    Tail = blank == std::string::npos ? std::string() : Tail.substr(blank);
  }
  // 2. The working lemma and stems.
  ParsedWord = Word;
  // The lemma below is a reference to this member, so each normalization step changes LemmaKey
  // itself. ParsedWord keeps the spelling as parsed, which steps 8 and 10 still need to recognize.
  LemmaKey = DropTrailingDigits(Word);
  LemmaGender = GenderHint;
  std::string& lemma = LemmaKey;
  std::string particle;
  std::string contracted;  // the contracted stem of mój, twój, swój
  const std::string& code = Code;
  // 3. Participles of this code carry no priority mark.
  if (code == "588\xF0") SetAllMarks(0);
  // 4. The particle of indefinite and emphatic pronouns.
  if (code == "52" && Ends(lemma, "ś,ż,że,kolwiek"_w)) {
    if (EndsWith(lemma, "kolwiek", false)) {
      particle = "kolwiek";
    } else if (EndsWith(lemma, "że"_w, false)) {
      particle = "że"_w;
    } else if (EndsWith(lemma, "ż"_w, false)) {
      particle = "ż"_w;
    } else {
      // One letter is one byte in this encoding, so the last byte is the whole "ś".
      particle = lemma.substr(lemma.size() - 1);
    }
    // The particle comes off before the stems are built and is put back after the endings in step
    // 9: "jakiś" is inflected as "jaki", and its nominative becomes "jakiś" again.
    Rule(lemma, "ś=,że=,ż=,kolwiek="_w, lemma);
  }
  // 5. Plural lemmas of "wszystek" and "ten".
  if (lemma == "wszyscy" || lemma == "wszystkie") {
    lemma = "wszystek";
  } else if (lemma == "ci") {
    lemma = "ten";
  }
  std::string stemA = lemma;
  std::string stemB = lemma;
  // These codes keep the lemma itself as both stems. Codes 59 and 599 later put it unchanged into
  // every slot, while 7 has the endings added straight to it.
  if (!OneOf(code, "<59><599><7>")) {
    // 6.1 Lemmas given in a feminine or plural form.
    if (code == "54" && OneOf(lemma, "<tę><wszystką>"_w)) {
      CommaListValue(lemma, "tę=ten,wszystką=wszystek"_w, lemma);
      LemmaGender = 3;
    } else if (code == "54" && EndsWith(lemma, "ą"_w, false)) {
      // A half step: "którą" becomes "która", and the test for a final "a" below then sets the
      // feminine gender and makes the lemma masculine.
      Rule(lemma, "ą=a"_w, lemma);
    } else if (code == "55" && EndsWith(lemma, "m", false)) {
      Rule(lemma, "m=", lemma);
    }
    // 6.2 The masculine lemma and the gender its shape shows.
    if (lemma == "jedno") {
      LemmaGender = 4;
      lemma = "jeden";
    } else if (lemma == "samo") {
      LemmaGender = 4;
      lemma = "sam";
    } else if (Ends(lemma, "a,e")) {
      // A final "a" means feminine. A final "e" is ambiguous: code 548 makes it non-virile plural,
      // a hint of 4 or 5 is kept, and any other hint is replaced by neuter.
      if (!EndsWith(lemma, "e", false)) {
        LemmaGender = 3;
      } else if (code == "548") {
        LemmaGender = 5;
      } else if (LemmaGender != 4 && LemmaGender != 5) {
        LemmaGender = 4;
      }
      Rule(lemma, kFeminineToMasculineRules, lemma);
    } else if ((code == "548" && Ends(lemma, "i,y")) || OneOf(lemma, "<niektórzy>"_w)) {
      Rule(lemma, kPluralToMasculineRules, lemma);
      LemmaGender = 6;
    }
    // 6.3 Stem A, before the vowel endings.
    if (CommaListValue(lemma, kStemALookup, stemA)) {
    } else if (CommaListValue(lemma, kStemAShortForms, stemA)) {
      // Reached only when kStemALookup lacks the lemma, so a word in both lists keeps its marks.
      SetAllMarks(0);
    } else if (!Rule(lemma, kStemARules, stemA)) {
      stemA = lemma;
    }
    // 6.4 Stem B, before the consonant endings.
    if (CommaListValue(lemma, kStemBLookup, stemB) || CommaListValue(lemma, kStemBShortForms, stemB)) {
    } else if (!Rule(lemma, kStemBRules, stemB)) {
      // Stem B needs a vowel before "m", "ch" and "mi", unlike stem A, whose endings start with
      // one. A lemma "sam" that no table matched would give "samy" here, hence "samym" and
      // "samych", beside "samego" from stem A.
      stemB = lemma + "y";
    }
    // 6.5 The contracted stem: m, tw, sw.
    if (OneOf(lemma, "<mój><twój><swój>"_w)) Rule(lemma, "ój="_w, contracted);
  }

  // 7. The forms; contracted forms go into variant 2.
  auto set = [&](int slot, std::string_view text) { FormAt(slot, 0, 1) = std::string(text); };
  // Does nothing for lemmas without a contracted stem. For "twój" the stem is "tw", so the
  // genitive slot gets "twego" as its second variant.
  auto setC = [&](int slot, std::string_view ending) {
    if (!contracted.empty()) FormAt(slot, 0, 2) = contracted + std::string(ending);
  };
  std::string value;
  if (code == "59" || code == "599") {
    for (int s = 1; s <= adj::kSlotCount; ++s) set(s, lemma);
  } else if (code == "6") {
    set(adj::adv, lemma);
  } else {
    // Masculine singular.
    set(adj::mnom, lemma);
    set(adj::mgen, stemA + "ego");
    set(adj::mdat, stemA + "emu");
    set(adj::mnzacc, lemma);
    set(adj::mins, stemB + "m");
    set(adj::mvoc, lemma);
    setC(adj::mgen, "ego");
    setC(adj::mdat, "emu");
    setC(adj::mins, "ym");
    // The copies follow the setC calls so that a contracted genitive such as "mego" also reaches
    // the accusative.
    CopySlot(adj::mgen, adj::mzacc);
    CopySlot(adj::mins, adj::mloc);
    // Virile plural.
    if (CommaListValue(lemma, "wszystek=wszyscy,ten=ci,on=oni,ony=oni", value)) {
      set(adj::pznom, value);
    } else if (SubKind == 4 || code == "588" || code == "588\xF0") {
      // The virile nominative comes from stem B through a rule list, with a separate list for
      // SubKind 4 and the 588 codes. If no rule matches, the slot is not set, and its vocative
      // copy has no form either.
      if (Rule(stemB, kVirileRulesPassive, value)) set(adj::pznom, value);
    } else if (Rule(stemB, kVirileRules, value)) {
      set(adj::pznom, value);
    }
    set(adj::pzgen, stemB + "ch");
    set(adj::pzdat, stemB + "m");
    set(adj::pzins, stemB + "mi");
    set(adj::pzloc, stemB + "ch");
    setC(adj::pzgen, "ych");
    setC(adj::pzdat, "ym");
    setC(adj::pzins, "ymi");
    setC(adj::pzloc, "ych");
    CopySlot(adj::pzgen, adj::pzacc);
    CopySlot(adj::pznom, adj::pzvoc);
    // Non-virile plural.
    set(adj::pnznom, stemA + "e");
    setC(adj::pnznom, "e");
    CopySlot(adj::pzgen, adj::pnzgen);
    CopySlot(adj::pzdat, adj::pnzdat);
    CopySlot(adj::pnznom, adj::pnzacc);
    CopySlot(adj::pzins, adj::pnzins);
    CopySlot(adj::pzloc, adj::pnzloc);
    CopySlot(adj::pnznom, adj::pnzvoc);
    // Feminine.
    if (CommaListValue(lemma, "wszystek=wszystka", value) || Rule(lemma, "ki=ka,gi=ga", value)) {
      set(adj::fnom, value);
    } else {
      set(adj::fnom, stemA + "a");
    }
    set(adj::fgen, stemA + "ej");
    // Lemmas in -ki and -gi bypass stem A and lose their "i" before the ending: "wielki" gives
    // "wielką".
    if (CommaListValue(lemma, "ten=tę,wszystek=wszystką"_w, value) || Rule(lemma, "ki=ką,gi=gą"_w, value)) {
      set(adj::facc, value);
    } else {
      set(adj::facc, stemA + std::string("ą"_w));
    }
    // "ma" is not entered as a second form of "moja", while "twa" and "swa" are. The vocative
    // copies this slot further down and so follows the same exception.
    if (contracted != "m") setC(adj::fnom, "a");
    setC(adj::fgen, "ej");
    setC(adj::facc, "ą"_w);
    CopySlot(adj::fgen, adj::fdat);
    // "ten" has distinct forms here, accusative "tę" and instrumental "tą"; for other lemmas the
    // two cases coincide.
    if (CommaListValue(lemma, "ten=tą"_w, value)) {
      set(adj::fins, value);
    } else {
      CopySlot(adj::facc, adj::fins);
    }
    CopySlot(adj::fgen, adj::floc);
    CopySlot(adj::fnom, adj::fvoc);
    // Neuter.
    if (CommaListValue(lemma, kNeuterLookup, value)) {
      set(adj::nnom, value);
    } else {
      set(adj::nnom, stemA + "e");
    }
    set(adj::ngen, stemA + "ego");
    set(adj::ndat, stemA + "emu");
    set(adj::nins, stemB + "m");
    setC(adj::nnom, "e");
    setC(adj::ngen, "ego");
    setC(adj::ndat, "emu");
    setC(adj::nins, "ym");
    CopySlot(adj::nnom, adj::nacc);
    CopySlot(adj::nins, adj::nloc);
    CopySlot(adj::nnom, adj::nvoc);
    // The adverb.
    if (CommaListValue(lemma, kAdverbLookup, value)) {
      set(adj::adv, value);
    } else if (lemma == "wielki") {
      // The rules would give "wielko".
      set(adj::adv, "wielce");
    } else {
      // The two lists are tried independently, so an adverb can have two variants, or a second one
      // without a first.
      if (Rule(lemma, kAdverbRules, value)) FormAt(adj::adv, 0, 1) = value;
      if (Rule(lemma, kAdverbRulesV2, value)) FormAt(adj::adv, 0, 2) = value;
    }
    // The abstract noun.
    if (code == "5" && Ends(lemma, "y,i") && Rule(lemma, kAbstractNounRules, value)) set(adj::osc, value);
  }

  // 8. The existence and required sets.
  SlotSet existing;
  const SlotSet masculine = SlotSet::Range(adj::mnom, adj::mvoc);
  const SlotSet virile = SlotSet::Range(adj::pznom, adj::pzvoc);
  const SlotSet nonVirile = SlotSet::Range(adj::pnznom, adj::pnzvoc);
  // A gender found from the lemma limits the word to the slots of that gender and its plural, in
  // line with kFormTable. A value outside 0..6, such as a negative one, leaves all genders open.
  switch (LemmaGender) {
    case 0: existing = masculine | virile; break;
    case 1:
    case 2: existing = masculine | nonVirile; break;
    case 3: existing = SlotSet::Range(adj::fnom, adj::fvoc) | nonVirile; break;
    case 4: existing = SlotSet::Range(adj::nnom, adj::nvoc) | nonVirile; break;
    case 5: existing = nonVirile; break;
    case 6: existing = virile; break;
    default: existing = SlotSet::Range(adj::mnom, adj::pnzvoc); break;
  }
  if (code != "52") existing.Add(adj::adv);
  if (code == "6") existing = SlotSet{adj::adv};
  ExistingSlots[0] = existing;
  RequiredSlots[0] = existing;
  // These are the codes and words whose lemma was itself a feminine, plural or -m form of another
  // word, so none of their slots is required, although the existing set stays.
  if (code == "55" || code == "54" || code == "548" || ParsedWord == "wszyscy" || ParsedWord == "wszystkie" ||
      ParsedWord == "ci")
    RequiredSlots[0] = SlotSet();
  SavedRequiredSlots[0] = SlotSet();

  // 9. The words and particle around the inflected word.
  if (HasAffixes() || !particle.empty() || !HyphenPart.empty()) {
    if (!Head.empty() || !Tail.empty()) {
      if (IsNested) {
        // A missing Owner counts as the export option being off. A nested word then requires
        // nothing, while a top-level word saves its full set in SavedRequiredSlots and requires
        // just the masculine nominative.
        if (!(Owner && Owner->ExportNestedForms)) RequiredSlots[0] = SlotSet();
      } else if (!(Owner && Owner->ExportAffixedForms)) {
        SavedRequiredSlots[0] = RequiredSlots[0];
        RequiredSlots[0] = SlotSet{adj::mnom};
      }
    }
    for (int s = 1; s <= adj::kSlotCount; ++s)
      for (int w = 1; w <= kMaxVariants; ++w) {
        std::string& form = FormAt(s, 0, w);
        // Empty slots are skipped; otherwise the surrounding words alone would look like a form.
        if (form.empty()) continue;
        // The vowel test looks at the bare inflected form, so the particle has to be joined before
        // the hyphen part, prefix and head shift the characters.
        if (!particle.empty()) form += particle == "że"_w && kVowels.Contains(CharAt(form, 4)) ? "ż"_w : particle;
        if (!HyphenPart.empty()) form += "-" + HyphenPart;
        form = Prefix + Head + form + Tail + Suffix;
        // Compared after wrapping, so the mark is cleared only when the complete form is exactly
        // one of these two words.
        if (form == "też"_w || form == "toż"_w) SetMark(s, 0, w, 0);
      }
  }

  // 10. Second forms of the emphatic pronouns.
  if (ParsedWord == "tenże"_w) {
    // Entered after step 9 because these forms already contain the particle; set earlier, they
    // would receive it twice. ParsedWord is tested since the lemma has been reduced to "ten" by
    // now.
    for (int s : {adj::fnom, adj::fvoc}) FormAt(s, 0, 2) = "taż"_w;
    for (int s : {adj::facc, adj::fins}) FormAt(s, 0, 2) = "tąż"_w;
    FormAt(adj::facc, 0, 3) = "tęż"_w;
    for (int s : {adj::nnom, adj::nacc, adj::nvoc}) FormAt(s, 0, 2) = "toż"_w;
    for (int s : {adj::pznom, adj::pzvoc}) FormAt(s, 0, 2) = "ciż"_w;
  } else {
    std::string instrumental;
    if (CommaListValue(ParsedWord, "jakiż=jakimże,któryż=którymże,takiż=takimże"_w, instrumental))
      for (int s : {adj::mins, adj::mloc, adj::nins, adj::nloc, adj::pzdat, adj::pnzdat})
        FormAt(s, 0, 2) = instrumental;
  }
  return true;
}

// Degree 1 is the comparative and 2 the superlative; any other degree returns the word unchanged.
// Code 5 uses the adjective rules and 6 the adverb rules. Any other code, or a word no rule fits,
// gets the descriptive form with "bardziej" or "najbardziej".
void TOdmianaPolskiPrzymiotnik::CompareAdjective(std::string_view word, std::string_view code, int degree,
                                                 std::string& result) {
  result = std::string(word);
  if (degree <= 0) return;
  std::string synthetic;
  bool has = false;
  if (code == "5") {
    // The list of ready comparatives is consulted before the exclusions, so a listed word keeps
    // its synthetic form even if its ending would rule one out.
    if (CommaListValue(word, kSyntheticComparatives, synthetic)) {
      has = true;
    } else if (InAny<kNoSyntheticComparative>(word) || Ends(word, kNoComparativeEndings) ||
               EndsWithAnyOfAfterSetChar(word, ~kVowels, kNoComparativeAfterConsonant, false)) {
      has = false;
    } else if (EndsWithAnyOfAfterSetChar(word, kVowels, kShortComparativeEndings, false)) {
      has = Rule(word, kShortComparativeRules, synthetic);
    } else {
      has = Rule(word, kLongComparativeRules, synthetic);
    }
  } else if (code == "6") {
    if (In<kAdverbsWithoutComparative>(word)) {
      has = false;
    } else if (CommaListValue(word, kAdverbComparatives, synthetic)) {
      has = true;
    } else if (OneOf(word, "<bogato><żółto>"_w)) {
      has = Rule(word, "to=ciej", synthetic);
    } else if (OneOf(word, "<cicho><drogo>")) {
      // "cicho" gives "ciszej" and "drogo" gives "drożej".
      has = Rule(word, "cho=szej,go=żej"_w, synthetic);
    } else if (OneOf(word, "<tanio><głupio>"_w)) {
      has = Rule(word, "io=iej", synthetic);
    } else if (!Ends(word, kAdverbNoEjEndings)) {
      has = Rule(word, "no=niej,bo=biej,po=piej,wo=wiej", synthetic);
      // Second attempt, for adverbs in -e: the ending "e" becomes "ej", as in "mądrze" to
      // "mądrzej".
      if (!has && !Ends(word, "cie,to")) has = Rule(word, "e=ej", synthetic);
    }
  }
  if (degree == 1) {
    result = has ? synthetic : "bardziej " + std::string(word);
  } else if (degree == 2) {
    // The superlative is built on the comparative: "taniej" gives "najtaniej".
    result = has ? "naj" + synthetic : "najbardziej " + std::string(word);
  }
}

void TOdmianaPolskiPrzymiotnik::InflectAdjective(std::string_view word, std::string_view code, int caseNumber,
                                                 int number, int gender, int degree, bool adverbFlag, bool nounFlag,
                                                 bool variant, std::string& result) {
  result.clear();
  std::string working(word);
  // An adjective is compared first, so that the comparative itself is inflected. An adverb has to
  // wait, because its slot is derived from the positive lemma; it is compared further down under
  // code 6.
  if (!adverbFlag) CompareAdjective(word, code, degree, working);
  if (Prepare(working, code, Display, "", "")) {
    // A gender shown by the lemma's own shape overrides the requested one; a negative value means
    // the lemma settles nothing.
    if (LemmaGender >= 0) gender = LemmaGender;
    if (gender < 0 || gender > 6) gender = 1;
    if (number < 1 || number > 2) number = 1;
    if (caseNumber < 1 || caseNumber > 7) caseNumber = 1;
    // Generate reduces these plural words to "wszystek" and "ten" without setting a plural gender,
    // so without this line a request for the singular would return a singular form.
    if (OneOf(word, "<wszyscy><wszystkie><ci>")) number = 2;
    // The flags are ranked: the noun wins over the variant, and the variant over the adverb.
    if (nounFlag) {
      result = GetForm(adj::osc);
    } else if (variant) {
      // The form in -o is made from the feminine nominative, for example "biała" to "biało".
      result = GetForm(adj::fnom);
      Rule(result, "a=o", result);
    } else if (adverbFlag) {
      CompareAdjective(GetForm(adj::adv), "6", degree, result);
    } else {
      result = GetForm(AdjectiveSlot(gender, number, caseNumber));
    }
  }
  // Covers both a failed Prepare and an empty slot. The fallback is the word as passed in, without
  // the requested degree.
  if (result.empty()) result = std::string(word);
}

}  // namespace vrk
