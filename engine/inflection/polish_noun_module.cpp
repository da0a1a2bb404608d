/*
 * Declines a Polish noun into the module's form table. Generate splits the lemma's notation,
 * rewrites the dictionary code into a working class with its digits, and lets one branch fill the
 * case slots: the compound table, a fixed rule for names or indeclinable words, or the declension
 * of the class. It then adds derived words, settles which slots exist and are required, and joins
 * agreeing adjectives, a hyphenated second half and affixes to each form. InflectNoun prepares a
 * lemma this way and reads one slot; DeclineUnknownName skips Generate and applies the name rules
 * alone.
 */
#include "polish_noun_module.h"

#include <algorithm>
#include <array>

#include "engine/foundations/affix_rules.h"
#include "engine/foundations/case_styles.h"
#include "engine/foundations/char_set.h"
#include "engine/foundations/engine_text.h"
#include "engine/foundations/grammar_codes.h"
#include "engine/foundations/string_toolkit.h"
#include "engine/foundations/text_scanning.h"

namespace vrk {
namespace {

// A compound name with its fourteen case forms ("form/alternative").
struct CompoundName {
  std::string_view lemma;
  // Indexed by slot minus one. A slash parts the first variant from the second, and an empty
  // nominative plural marks a name that has no plural.
  std::array<std::string_view, 14> forms;
};
constexpr CompoundName kCompoundNames[] = {
#include "noun_compound_names.inc"
};

const CharSet kVowels("AEIOUYaeiouyĄąĘÓęó"_w);

bool IsVowel(char c) { return kVowels.Contains(c); }

bool Rule(std::string_view text, std::string_view rules, std::string& result) {
  return ApplySuffixRules(text, rules, result, false);
}

}  // namespace

TOdmianaPolskiRzeczownik::TOdmianaPolskiRzeczownik(TBaseOdmiana* owner, int wordClass, int subKind,
                                                   bool isTopLevel)
    : TBaseModulOdmiany(owner, wordClass, subKind), isTopLevel_(isTopLevel) {
  // Called here and not in the base constructor, from which a virtual call would not reach this
  // class's SetUpSlots and SetUpFormCodes.
  SetUp();
  FirstAdjective = std::make_unique<TOdmianaPolskiPrzymiotnik>(owner, 2, 0);
  FirstAdjective->IsNested = true;
  SecondAdjective = std::make_unique<TOdmianaPolskiPrzymiotnik>(owner, 2, 0);
  SecondAdjective->IsNested = true;
  // The helper is made with isTopLevel false and so makes no helper of its own; without this test
  // construction would never end.
  if (isTopLevel_) {
    HyphenNoun = std::make_unique<TOdmianaPolskiRzeczownik>(owner, 0, 0, false);
    HyphenNoun->IsNested = true;
  }
}

TOdmianaPolskiRzeczownik::~TOdmianaPolskiRzeczownik() = default;

void TOdmianaPolskiRzeczownik::SetUpSlots() {
  // The archaic genitive plural, slot 18, stands fifteenth, so from there on a position in the
  // list is not the slot number. Loops over positions must look the slot up in SlotList, as
  // Generate does.
  SetSlotList({{1, "nom"},
               {2, "gen"},
               {3, "dat"},
               {4, "acc"},
               {5, "ins"},
               {6, "loc"},
               {7, "voc"},
               {8, "pnom"},
               {9, "pgen"},
               {10, "pdat"},
               {11, "pacc"},
               {12, "pins"},
               {13, "ploc"},
               {14, "pvoc"},
               {noun::kGenitivePluralArchaic, "pgen-arch"},
               {noun::kOwy, "owy"},
               {noun::kSki, "ski"},
               {noun::kAnin, "anin"},
               {noun::kZdrob, "zdrob"},
               {noun::kFemin, "femin"}});
  FirstRow = 0;
  LastRow = 0;
  RowsOuter = false;
  BlankBeforeSlots = SlotSet{8, 15};
  ExistingSlots[0] = SlotSet::Range(1, 14);
}

void TOdmianaPolskiRzeczownik::SetUpFormCodes() {
  DefaultCode = 183;
  // Digits 1 to 7 are the singular slots and letters A to G the plural slots 8 to 14, so "2B"
  // gives slots 2 and 9. Other characters are ignored.
  auto slotsOf = [](const std::string& text) {
    SlotSet set;
    for (char c : text) {
      if (InRange(c, '1', '7')) set.Add(c - '0');
      if (InRange(c, 'A', 'G')) set.Add(c - 'A' + 8);
    }
    return set;
  };
  for (int c = 181; c <= 250; ++c) {
    const std::string slots = PolishLemmaSlots(static_cast<std::uint8_t>(c), kNoGender);
    if (!slots.empty()) AddCodeRecord(slotsOf(slots)).Codes[0].Code = static_cast<std::uint8_t>(c);
  }
  AddCodeRecord({noun::kGenitivePluralArchaic}).Codes[0].Code = 241;
  // This range fills the second code of a record, Codes[1], where the loop above fills the first.
  for (int c = 91; c <= 99; ++c) {
    const std::string slots = PolishLemmaSlots(static_cast<std::uint8_t>(c), kNoGender);
    if (!slots.empty()) AddCodeRecord(slotsOf(slots)).Codes[1].Code = static_cast<std::uint8_t>(c);
  }
}

// The inverse of NounSlot. The derived-word slots 15 to 20 count as nominative singular, so the
// words around them take that form in Generate.
void TOdmianaPolskiRzeczownik::CaseAndNumberOfSlot(int slot, int& caseNumber, int& number) {
  if (InRange(slot, 1, 7)) {
    caseNumber = slot;
    number = 1;
  } else if (InRange(slot, 8, 14)) {
    caseNumber = slot - noun::kPluralOffset;
    number = 2;
  } else {
    caseNumber = 1;
    number = 1;
  }
}

void TOdmianaPolskiRzeczownik::InflectNoun(std::string_view lemma, std::string_view code, int caseNumber,
                                           int number, bool variant, int gender, std::string& result) {
  result.clear();
  if (Prepare(lemma, code, Display, "", "")) {
    // SingularOnly and PluralOnly belong to the lemma just prepared and outrank the number asked
    // for: a singular-only noun gives its singular even for number 2.
    int n = SingularOnly ? 1 : PluralOnly ? 2 : number;
    int c = variant ? 2 : caseNumber;
    if (n < 1 || n > 2) n = 1;
    if (c < 1 || c > 7) c = 1;
    result = F(NounSlot(c, n));
    // The genitive stands unless it differs from the nominative and the noun has an -owy
    // adjective; then that adjective is inflected in the case, number and gender the caller asked
    // for.
    if (variant && result != F(NounSlot(1, n)) && !F(noun::kOwy).empty()) {
      const std::string derived = F(noun::kOwy);
      // Generate leaves the noun's class here as the hint, so it is cleared before the derived
      // adjective is inflected.
      FirstAdjective->GenderHint = -1;
      FirstAdjective->InflectAdjective(derived, "5", caseNumber, number, gender, 0, false, false, false, result);
    }
  }
  if (result.empty()) result = std::string(lemma);
}

void TOdmianaPolskiRzeczownik::DeclineUnknownName(std::string_view name, int kind, int caseNumber,
                                                  std::string& result) {
  // Prepare is not used on this path, so the forms of the previous lemma have to be cleared here.
  ClearForms(kNormalPriority, "", "");
  DeclineProperName(name, kind, false);
  result = F(InRange(caseNumber, 1, 7) ? caseNumber : 1);
}

void TOdmianaPolskiRzeczownik::DeclineProperName(std::string_view name, int kind, bool stopAsConsonant) {
  const std::string n(name);
  // The rules below overwrite just the slots whose ending changes. A feminine name without final
  // -a, such as Carmen, or a masculine one in -o, such as Bruno, therefore stays the same in each
  // case, and the vocative keeps the plain name.
  for (int s = 1; s <= 14; ++s) F(s) = n;
  const char last = n.empty() ? '\0' : n.back();
  const char beforeLast = n.size() >= 2 ? n[n.size() - 2] : '\0';
  if (kind == 3) {
    if (!EndsWith(n, "a", false)) return;
    Rule(n, "a=ę"_w, F(4));
    Rule(n, "a=ą"_w, F(5));
    if (EndsWithAnyOf(n, "ska,cka,dzka", false)) {
      // A surname in -ska, -cka, -dzka declines as an adjective.
      Rule(n, "a=iej", F(2));
      F(3) = F(6) = F(2);
      // The adjectival pattern has -ą in the accusative as well, so this replaces the -ę set
      // above.
      F(4) = F(5);
      return;
    }
    if (EndsWith(n, "ja", false)) {
      // Maja - Mai, Alicja - Alicji.
      const bool afterVowel = n.size() >= 3 && IsVowel(n[n.size() - 3]);
      Rule(n, afterVowel ? "ja=i" : "ja=ji", F(2));
      F(3) = F(6) = F(2);
      return;
    }
    // After c, k, g, l, y or i the genitive ends in -i, otherwise in -y: Olga - Olgi, Maria -
    // Marii, Marta - Marty.
    Rule(n, std::string_view("ckglyi").find(beforeLast) != std::string_view::npos ? "a=i" : "a=y", F(2));
    // The dative and locative: the consonant before the ending softens
    // (Monika - Monice, Olga - Oldze, Marta - Marcie), a soft or hardened one
    // takes -i or -y (Ola - Oli, Natasza - Nataszy).
    if (beforeLast == 'y' || beforeLast == 'i' ||
        !Rule(n,
              "sta=ście,zda=ździe,sła=śle,cha=sze,ka=ce,ga=dze,ta=cie,da=dzie,ra=rze,ła=le,la=li,"
              "sza=szy,cza=czy,rza=rzy,ża=ży"_w,
              F(3)))
      Rule(n, beforeLast == 'y' || beforeLast == 'i' ? "a=i" : "a=ie", F(3));
    // The locative equals the dative. A name that no softening rule fits has taken -ie, as in Ewa
    // - Ewie.
    F(6) = F(3);
    return;
  }
  if (EndsWithAnyOf(n, "ski,cki,dzki", false)) {
    // A surname in -ski, -cki, -dzki declines as an adjective.
    F(2) = F(4) = n + "ego";
    // The endings go onto the whole nominative, whose final i they need: -ski gives -skiego,
    // -skiemu, -skim.
    F(3) = n + "emu";
    F(5) = F(6) = n + "m";
    return;
  }
  if (EndsWith(n, "y", false)) {
    // After a vowel the y acts as a consonant and takes noun endings: Harvey - Harveya, Harveyem.
    // After a consonant the endings are adjectival, with an apostrophe except before -m: Harry -
    // Harry'ego, Harrym.
    if (IsVowel(beforeLast)) {
      F(2) = n + "a";
      F(3) = n + "owi";
      F(5) = n + "em";
      F(6) = n + "u";
    } else {
      F(2) = n + "'ego";
      F(3) = n + "'emu";
      F(5) = n + "m";
      F(6) = F(5);
    }
    F(4) = F(2);
  } else if (EndsWith(n, "e", false) && beforeLast && !IsVowel(beforeLast)) {
    // Final e after a consonant takes the noun endings behind an apostrophe: Steve - Steve'a,
    // Steve'em. The locative keeps the plain name.
    F(2) = n + "'a";
    F(3) = n + "'owi";
    F(4) = F(2);
    F(5) = n + "'em";
  } else if (!n.empty() && !IsVowel(last) && (last != '.' || stopAsConsonant)) {
    F(2) = n + "a";
    F(3) = n + "owi";
    F(4) = F(2);
    // After k and g an i comes before -em, as in Henryk - Henrykiem; the last rule, with an empty
    // left side, serves the rest, as in Adam - Adamem.
    Rule(n, "k=kiem,g=giem,=em", F(5));
    if (std::string_view("kgchjl").find(last) != std::string_view::npos) {
      F(6) = n + "u";
    } else if (std::string_view("bfmnpsvxz").find(last) != std::string_view::npos) {
      F(6) = n + "ie";
    } else {
      // These three consonants soften before the ending: Oskar - Oskarze, Robert - Robercie.
      Rule(n, "r=rze,d=dzie,t=cie", F(6));
    }
  }
}

bool TOdmianaPolskiRzeczownik::Generate() {
  // 1-2. A leading "nie " stays in front of every form; then the multi-word
  // notation.
  const bool negated = Word.starts_with("nie ");
  // Taken off before the notation is parsed, so that the rest is split as if the word stood alone,
  // and joined to Head afterwards.
  if (negated) Word.erase(0, 4);
  ParseMultiWord();
  if (negated) Head = "nie " + Head;
  ParsedWord = Word;
  LemmaKey = DropTrailingDigits(Word);
  // The fields outlive a lemma, so the results of the previous one are reset before the new code
  // is read.
  SingularOnly = false;
  PluralOnly = false;
  Class = -1;
  Subclass = 0;
  Alternation = 0;
  Digits.reset();
  PluralRest.clear();

  // 3. The working code: dictionary codes 0, 1, 10, 2, 3, 4 become classes
  // 0, 1, 2, 3, 4 and 5 or 6.
  while (!Code.empty() && InRange(Code.back(), 'a', 'z')) Code.pop_back();
  // The branches exclude each other, so a rewritten code is not rewritten again: "3" becomes "4"
  // and must not go on to "5". With a zero in it, "405" becomes "65", class 6 with the rest "5".
  if (Code.starts_with("4")) {
    if (Code.find('0') != std::string::npos) {
      Code[0] = '6';
      std::erase(Code, '0');
    } else {
      Code[0] = '5';
    }
  } else if (Code.starts_with("3")) {
    Code[0] = '4';
    // The second digit turns into an alternation mark: "32" becomes "47", which is read below as
    // class 4, subclass 0, alternation 7.
    if (Code.starts_with("42")) Code[1] = '7';
    else if (Code.starts_with("43")) Code[1] = '8';
  } else if (Code.starts_with("2")) {
    Code[0] = '3';
  } else if (Code.starts_with("10")) {
    Code.replace(0, 2, "2");
  }
  WorkingCode = Code;

  // 4. Class, subclass, alternation and digits.
  if (!Code.empty() && InRange(Code[0], '0', '9')) Class = Code[0] - '0';
  // In the plural-only classes the digits after the first are kept whole in PluralRest and give no
  // subclass.
  if (Class == 5 || Class == 6) {
    PluralRest = Code.substr(1);
  } else if (Code.size() >= 2 && (InRange(Code[1], '0', '6') || Code[1] == '9')) {
    Subclass = Code[1] - '0';
  }
  if (!Code.empty() && (Code.back() == '7' || Code.back() == '8')) Alternation = Code.back() - '0';
  for (std::size_t i = 1; i < Code.size(); ++i)
    if (InRange(Code[i], '0', '9')) Digits.set(static_cast<std::size_t>(Code[i] - '0'));

  // 5. The declension.
  bool declined = true;
  const CompoundName* compound = nullptr;
  // The table is searched before the class is looked at, so a listed name takes its forms from
  // there whatever its code says.
  for (const CompoundName& c : kCompoundNames)
    if (c.lemma == LemmaKey) {
      compound = &c;
      break;
    }
  if (compound) {
    for (int s = 1; s <= 14; ++s) {
      const std::string_view form = compound->forms[static_cast<std::size_t>(s - 1)];
      const std::size_t slash = form.find('/');
      F(s, 1) = std::string(form.substr(0, slash));
      if (slash != std::string_view::npos) F(s, 2) = std::string(form.substr(slash + 1));
    }
    if (F(8).empty()) SingularOnly = true;
  } else if (PluralRest == "5") {
    DeclineAdjectivalPlural();
  } else if (WorkingCode == "400" || WorkingCode == "401" || WorkingCode == "402") {
    // The working code is compared here, so these three are the dictionary codes 300, 301 and 302.
    for (int s = 1; s <= 14; ++s) F(s) = LemmaKey;
  } else if (NameFlag) {
    SingularOnly = true;
    if (Class == 0 || Class == 3) {
      DeclineProperName(LemmaKey, Class, true);
    } else {
      for (int s = 1; s <= 14; ++s) F(s) = LemmaKey;
    }
  } else if (Class == 0 && StartsUpperCase(LemmaKey) && EndsWithAnyOf(LemmaKey, "enko,uszko", false)) {
    // The capital marks a surname; a lower-case noun in -uszko goes on to the declension of its
    // class. The surname takes feminine endings (-enki, -ence, -enkę, -enką) and its vocative
    // stays unchanged.
    SingularOnly = true;
    for (int s = 1; s <= 7; ++s) F(s) = LemmaKey;
    const bool enko = EndsWith(LemmaKey, "enko", false);
    Rule(LemmaKey, enko ? "enko=enki" : "uszko=uszki", F(2));
    Rule(LemmaKey, enko ? "enko=ence" : "uszko=uszce", F(3));
    Rule(LemmaKey, enko ? "enko=enkę"_w : "uszko=uszkę"_w, F(4));
    Rule(LemmaKey, enko ? "enko=enką"_w : "uszko=uszką"_w, F(5));
    Rule(LemmaKey, enko ? "enko=ence" : "uszko=uszce", F(6));
  } else if (InRange(Class, 0, 2)) {
    DeclineMasculine();
  } else if (Class == 3) {
    DeclineFeminine();
  } else if (Class == 4) {
    DeclineNeuter();
  } else if (Class == 5 || Class == 6) {
    DeclinePluralOnly();
  } else {
    // Reached with no leading digit or with class 7, 8 or 9; the steps below still run, but
    // Generate returns false.
    declined = false;
  }

  // 6. The derived words.
  if (declined) MakeDerivedWords();

  // 7-8. The existence and required sets.
  SlotSet existing = SlotSet::Range(1, 14);
  for (int s : {noun::kOwy, noun::kSki, noun::kAnin, noun::kZdrob, noun::kFemin, noun::kGenitivePluralArchaic})
    if (!F(s).empty()) existing.Add(s);
  if (SingularOnly) {
    // The archaic genitive plural is slot 18, outside the range 8 to 14, so it has to be taken out
    // by name.
    existing = existing - SlotSet::Range(8, 14) - SlotSet{noun::kGenitivePluralArchaic};
  } else if (PluralOnly) {
    existing = existing - SlotSet::Range(1, 7);
  }
  ExistingSlots[0] = existing;
  static constexpr std::string_view kUnexported[] = {"400", "401", "402", "3941", "3942",
                                                     "3943", "3944", "3945", "3946", "3949"};
  if (std::find(std::begin(kUnexported), std::end(kUnexported), WorkingCode) != std::end(kUnexported)) {
    RequiredSlots[0] = SlotSet();
  } else {
    RequiredSlots[0] = existing - SlotSet{noun::kOwy, noun::kZdrob, noun::kFemin, noun::kSki, noun::kAnin};
  }
  SavedRequiredSlots[0] = SlotSet();

  // 9. The agreeing words and the second half of a hyphenated word.
  FirstAdjective->GenderHint = Class;
  SecondAdjective->GenderHint = Class;
  // The hints above must be set before the agreeing words are prepared.
  if (!FirstWord.empty()) FirstAdjective->Prepare(FirstWord, "5", FirstWord, "", "");
  if (!SecondWord.empty()) SecondAdjective->Prepare(SecondWord, "5", SecondWord, "", "");
  if (!HyphenPart.empty() && HyphenNoun) HyphenNoun->Prepare(HyphenPart, HyphenCode, HyphenPart, "", "");

  // 10. The forms with the words around them.
  if (HasAffixes() || !HyphenPart.empty()) {
    if (IsNested) {
      // A nested module's forms are parts of a longer word, so none is required unless the owner
      // asks for them.
      if (!(Owner && Owner->ExportNestedForms)) RequiredSlots[0] = SlotSet();
    } else if (HasAffixes() && !(Owner && Owner->ExportAffixedForms) && Markers != "<>") {
      // The full set is put aside and just the nominative stays required: slot 8 for a plural-only
      // noun, slot 1 otherwise.
      SavedRequiredSlots[0] = RequiredSlots[0];
      RequiredSlots[0] = PluralOnly ? SlotSet{8} : SlotSet{1};
    }
    for (int i = 1; i <= SlotCount; ++i) {
      const int s = SlotList[static_cast<std::size_t>(i)];
      int caseNumber = 1;
      int number = 1;
      CaseAndNumberOfSlot(s, caseNumber, number);
      const int a = AdjectiveSlot(Class, number, caseNumber);
      for (int w = 1; w <= kMaxVariants; ++w) {
        std::string& form = F(s, w);
        if (form.empty()) continue;
        if (!FirstWord.empty()) form = FirstAdjective->GetForm(a) + " " + form;
        if (!SecondWord.empty()) form += " " + SecondAdjective->GetForm(a);
        if (!HyphenPart.empty()) {
          // The second half comes from the same slot as the first. Where it has no form there, or
          // this module has no helper, it is joined uninflected.
          const std::string& second = HyphenNoun ? HyphenNoun->GetForm(s) : HyphenPart;
          form += "-" + (second.empty() ? HyphenPart : second);
        }
        form = Prefix + Head + form + Tail + Suffix;
      }
    }
  }
  return declined;
}

}  // namespace vrk
