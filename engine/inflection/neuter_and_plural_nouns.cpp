// The neuter (class 4), plural-only (classes 5 and 6) and adjectival
// plural-only declensions of the noun module. The rules work on the lemma,
// the decoded code and the word lists of neuter_and_plural_noun_lists.inc;
// every step tries its rules in order and the first that matches gives the
// form.
#include <string>
#include <string_view>

#include "engine/foundations/affix_rules.h"
#include "engine/foundations/char_set.h"
#include "engine/foundations/engine_text.h"
#include "engine/foundations/string_toolkit.h"
#include "polish_noun_module.h"
#include "word_list_sets.h"

namespace vrk {
namespace {

#include "neuter_and_plural_noun_lists.inc"

// One byte per letter in engine text, so a single char taken from the lemma can be looked up here;
// the genitive plural uses it to tell "wieko" from "jabłko".
const CharSet kVowels("AEIOUYaeiouyĄąĘÓęó"_w);

// The priority of rare variants.
constexpr int kRarePriority = 20;

// The result tells whether a rule matched, which lets callers chain calls in else-if ladders where
// an empty body means the form is already set. Within a list the earlier rule wins, so a longer
// ending must stand before a shorter one it contains.
bool Rules(std::string_view word, std::string_view list, std::string& target) {
  return ApplySuffixRules(word, list, target, false);
}

// The last o or ę of the word becomes ó or ą.
void RaiseLastOE(std::string& word) {
  // The "_w" text is indexed at 0 because each Polish letter is one byte there; the same fact lets
  // the letter be replaced in place below. "słow" becomes "słów", and a word without o or ę is
  // left alone.
  const std::size_t at = word.find_last_of(std::string("o") + "ę"_w[0]);
  if (at == std::string::npos) return;
  word[at] = word[at] == 'o' ? "ó"_w[0] : "ą"_w[0];
}

}  // namespace

// Fills slots 1 to 7 with the singular and 8 to 14 with the plural, both in the order nominative,
// genitive, dative, accusative, instrumental, locative, vocative. Later steps read slots filled
// earlier, so their order matters: the genitive feeds the dative, instrumental and locative, and
// the plural dative feeds the plural instrumental and locative. For example "okna" gives "oknom",
// and that gives "oknami" and "oknach". A digit 5 in the code selects the adjectival endings.
void TOdmianaPolskiRzeczownik::DeclineNeuter() {
  const std::string& lemma = LemmaKey;
  auto ends = [&](std::string_view ending) { return EndsWith(lemma, ending, false); };
  auto endsAny = [&](std::string_view list) { return EndsWithAnyOf(lemma, list, false); };
  auto endsExact = [&](std::string_view list) { return EndsWithAnyOf(lemma, list, true); };
  auto in = [&](std::string_view list) { return IsInAngleList(lemma, list, false, false); };
  auto inAny = [&](std::string_view list) { return IsInAngleList(lemma, list, true, false); };
  auto key = [&](std::string_view list, std::string& target) { return CommaListValue(lemma, list, target); };
  // Copies every variant of a slot, so a second form such as "oka" beside the main plural of "oko"
  // reaches the accusative and vocative too.
  auto copyVariants = [&](int from, int to) {
    for (int w = 1; w <= kMaxVariants; ++w) F(to, w) = F(from, w);
  };

  // 1. The nominative; indeclinable neuters.
  F(1) = lemma;
  // Any lemma that does not end in e, o, ę or um counts as indeclinable, whatever its code says.
  // Past this point the ladders may rely on one of those four endings.
  if (Subclass == 9 || inAny("<banjo>") || (!endsAny("e,o,ę"_w) && !ends("um"))) {
    for (int s = 1; s <= 14; ++s) F(s) = lemma;
    return;
  }

  // 2. The genitive singular.
  std::string& gen = F(2);
  // The digit 5 test must precede the noun rules, since "e=a" would also match an adjectival lemma
  // in -e. What is left after those rules ends in ę and takes either -enia or -ęcia: "cielę" gives
  // "cielęcia".
  if (inAny("<faksymile><facsimile>")) gen = lemma;
  else if (HasDigit(5)) Rules(lemma, "e=ego", gen);
  else if (Rules(lemma, "e=a,o=a,um=um", gen)) {
  } else if (InAny<kNeuterEnia>(lemma)) Rules(lemma, "ę=enia"_w, gen);
  else Rules(lemma, "ę=ęcia"_w, gen);

  // 3. The dative singular.
  if (key("południe=południowi"_w, F(3))) key("południe=południu"_w, F(3, 2));
  else if (!Rules(gen, "ego=emu,a=u", F(3))) F(3) = gen;

  // 4. The accusative singular.
  F(4) = lemma;

  // 5. The instrumental singular.
  if (in("<Zakopane><Łąkie>"_w) || WorkingCode.find("55") != std::string::npos) F(5) = lemma + "m";
  else if (!Rules(gen, kNeuterInsRules, F(5))) F(5) = gen;

  // 6. The locative singular.
  if (key(kNeuterLocKeys, F(6))) {
  } else if (ends("o")) {
    Rules(lemma, kNeuterLocRules, F(6));
  } else if (HasDigit(5)) {
    // Adjectival neuters share one form between instrumental and locative, so the slot just filled
    // is reused.
    copyVariants(5, 6);
  } else if (endsAny("ę,e"_w)) {
    // Works from the genitive, which already carries the stem extension: "cielęcia" gives
    // "cielęciu" and "pola" gives "polu". "e=e" keeps "faksymile", whose genitive ends in e.
    Rules(gen, "a=u,e=e", F(6));
  } else {
    F(6) = lemma;
  }

  // 7. The vocative singular.
  F(7) = lemma;

  // 8. A few neuters have no plural.
  if (in("<mnóstwo>"_w)) {
    // Returning here leaves slots 8 to 14 without forms, so the flag has to be set first.
    SingularOnly = true;
    return;
  }

  // 9. The nominative plural.
  std::string& pnom = F(8);
  if (key(kNeuterPluralKeys, pnom)) {
    // The second form is looked up only when the first list knew the lemma; for its other words
    // this call finds no key.
    key("oko=oka,ucho=ucha,niebo=nieba", F(8, 2));
  } else if (inAny("<faksymile><facsimile>")) {
    Rules(lemma, "e=ia", pnom);
  } else if (ends("e")) {
    Rules(lemma, HasDigit(5) ? "e=e" : "e=a", pnom);
  } else if (ends("ę"_w)) {
    // Starts from the genitive because the choice between -enia and -ęcia was made there:
    // "imienia" gives "imiona", "cielęcia" gives "cielęta".
    Rules(gen, "enia=ona,ęcia=ęta"_w, pnom);
  } else {
    Rules(lemma, "um=a,o=a", pnom);
  }

  // 10. The genitive plural.
  std::string& pgen = F(9);
  if (key(kNeuterGenPlKeys, pgen)) {
    key(kNeuterGenPlKeys2, F(9, 2));
    key("oko=oczów"_w, F(9, 3));
  } else if (inAny("<faksymile><facsimile>")) {
    Rules(lemma, "e=iów"_w, pgen);
  } else if (InAny<kNeuterGenPlOToO>(lemma)) {
    // Raises every o, not just the last one as RaiseLastOE does, and then cuts the final letter:
    // "czoło" would pass through "czółó" to "czół".
    std::string s = lemma;
    for (char& c : s)
      if (c == 'o') c = "ó"_w[0];
    pgen = s.substr(0, s.size() - 1);
  } else if (HasDigit(5)) {
    // "ie" and "le" stand before the bare "e", which would otherwise match them first and give
    // -ych.
    Rules(lemma, "ie=ich,le=lich,e=ych", pgen);
  } else if (ends("e")) {
    // The endings also catch compounds: "przedmieście" gets "przedmieść" here and "przedmieści" as
    // its second variant.
    if (Rules(lemma, "mieście=mieść,wnętrze=wnętrz"_w, pgen)) {
      Rules(lemma, "mieście=mieści"_w, F(9, 2));
    } else if (in("<bożyszcze><zgliszcze><tomiszcze>"_w)) {
      Rules(lemma, "e=", pgen);
      Rules(lemma, "e=y", F(9, 2));
    } else if (endsExact(kNeuterCieToCi)) {
      Rules(lemma, "cie=ci", pgen);
    } else if (endsExact(kNeuterIeToI)) {
      Rules(lemma, "ie=i", pgen);
    } else if (endsExact(kNeuterEToI)) {
      Rules(lemma, "e=i", pgen);
    } else if (In<kNeuterLeLi>(lemma)) {
      // These branches go from word lists and special endings to the general rules at the bottom,
      // so a lemma placed in a list is kept away from kNeuterGenPlRules.
      Rules(lemma, "le=li,e=", pgen);
    } else if (In<kNeuterEToY>(lemma) || endsExact(kNeuterEToYEndings)) {
      Rules(lemma, "e=y", pgen);
    } else {
      Rules(lemma, kNeuterGenPlRules, pgen);
    }
  } else if (InAny<kNeuterOToOLemmas>(lemma) || ends("słowo"_w)) {
    // The final letter goes first; otherwise RaiseLastOE would change that o instead of the one in
    // the stem. "słowo" is cut to "słow" and becomes "słów".
    std::string s = lemma.substr(0, lemma.size() - 1);
    RaiseLastOE(s);
    pgen = s;
  } else if (inAny("<mięsko><błocko><manko>"_w)) {
    // Must come before the "sko=sk" rule, which would turn "mięsko" into "mięsk" instead of
    // "mięsek".
    Rules(lemma, "ko=ek", pgen);
  } else if (Rules(lemma, "sko=sk", pgen)) {
  } else if (ends("ko") && lemma.size() >= 3 && kVowels.Contains(lemma[lemma.size() - 3])) {
    // After a vowel the bare stem is used, "wieko" giving "wiek"; after a consonant the next rule
    // inserts e, "jabłko" giving "jabłek". The length test keeps the index from running below
    // zero.
    Rules(lemma, "ko=k", pgen);
  } else if (Rules(lemma, "ko=ek", pgen)) {
  } else if (inAny("<karło><rzemiosło><truchło>"_w)) {
    Rules(lemma, "o=", pgen);
  } else if (endsExact(kNeuterInsertEEndings) || In<kNeuterInsertE>(lemma)) {
    // Without the final letter, with "ie" or "e" before the new last letter.
    std::string s = lemma.substr(0, lemma.size() - 1);
    // Looks at the letter before the new last one: "okno" is cut to "okn", k is found, and "ie"
    // goes in before n to give "okien". "wiadro" is cut to "wiadr" and gets a plain e, "wiader".
    const bool velar = s.size() >= 2 && (s[s.size() - 2] == 'g' || s[s.size() - 2] == 'k');
    s.insert(s.size() - 1, velar ? "ie" : "e");
    pgen = s;
  } else if (Rules(lemma, kNeuterGenPlORules, pgen)) {
  } else if (ends("ę"_w)) {
    // The plural nominative already separates the two stem types: "cielęta" gives "cieląt",
    // "imiona" gives "imion".
    Rules(pnom, "ęta=ąt,ona=on"_w, pgen);
  } else {
    Rules(lemma, "um=ów"_w, pgen);
  }

  // 11. The dative plural.
  if (HasDigit(5)) Rules(pgen, "ch=m", F(10));
  else Rules(pnom, "a=om,i=iom,y=om", F(10));

  // 12. The accusative plural.
  copyVariants(8, 11);

  // 13. The instrumental plural.
  if (key(kNeuterInsPlKeys, F(12))) key("oko=oczami,ucho=uszyma,słowo=słowy"_w, F(12, 2));
  else Rules(F(10), "ym=ymi,im=imi,om=ami", F(12));

  // 14. The locative plural.
  Rules(F(10), "ym=ych,im=ich,om=ach", F(13));

  // 15. The vocative plural.
  copyVariants(8, 14);

  // 16. A verbal noun's genitive plural equal to its display form is rare.
  if (SubKind == 1)
    for (int w = 1; w <= kMaxVariants; ++w)
      if (!F(9, w).empty() && F(9, w) == Display) SetMark(9, 0, w, kRarePriority);
}

// Fills slots 8 to 14 from one stem; only the indeclinable branch writes the singular slots as
// well. The flag is set before the early returns so that it holds on each path.
// DeclineAdjectivalPlural ends up here for lemmas whose ending it does not handle.
void TOdmianaPolskiRzeczownik::DeclinePluralOnly() {
  PluralOnly = true;
  const std::string& lemma = LemmaKey;
  auto key = [&](std::string_view list, std::string& target) { return CommaListValue(lemma, list, target); };

  // 1. Indeclinable plural-only nouns.
  if (WorkingCode.find('9') != std::string::npos) {
    for (int s = 1; s <= 14; ++s) F(s) = lemma;
    return;
  }

  // 2. "państwo" (a couple) declines as a singular in the plural slots.
  if (lemma == "Państwo"_w || lemma == "państwo"_w) {
    // The stem "państw" takes singular endings, and the accusative "państwa" repeats the genitive.
    const std::string s = lemma.substr(0, lemma.size() - 1);
    F(8) = lemma;
    F(9) = s + "a";
    F(10) = s + "u";
    F(11) = F(9);
    F(12) = s + "em";
    F(13) = s + "u";
    F(14) = lemma;
    return;
  }

  // 3. Plural-only nouns that keep their form.
  if (WorkingCode.starts_with("59") || lemma == "Beatles") {
    for (int s = 8; s <= 14; ++s) F(s) = lemma;
    return;
  }

  // 4. The stem.
  std::string s = lemma;
  // With rest "8" the whole lemma stays the stem, so endings are added to it uncut. Otherwise the
  // key list outranks the suffix rules.
  if (PluralRest == "8") {
  } else if (key(kPluralOnlyStemKeys, s)) {
  } else if (PluralRest == "7") {
    Rules(lemma, kPluralOnlyStemRules7, s);
  } else if (PluralRest == "4") {
    Rules(lemma, "anie=an", s);
  } else {
    Rules(lemma, kPluralOnlyStemRules, s);
  }

  // 5. The nominative.
  F(8) = lemma;

  // 6. The genitive.
  std::string& gen = F(9);
  // The spelling alone does not settle the declension: under a code starting with 6 it gives
  // "Niemców", under others it goes on to the key list. The locative below makes the same test.
  if (WorkingCode.starts_with("6") && lemma == "Niemcy") {
    gen = "Niemców"_w;
  } else if (key(kPluralOnlyGenKeys, gen)) {
  } else if (PluralRest.starts_with("1")) {
    // The soft rules read the lemma, not the stem; the stem serves only when none of them matches.
    if (!Rules(lemma, kPluralOnlyGenSoftRules, gen)) gen = s;
    if (PluralRest == "12" || PluralRest == "13") {
      const int at = LastConsonantPos(gen);
      // The position is treated as counting from one, so with "majtk" and position 5 the vowel
      // goes in at offset 4, giving "majtek". Zero or less means there is no place for it.
      if (at > 0) gen.insert(static_cast<std::size_t>(at - 1), PluralRest == "12" ? "e" : "ie");
    } else if (PluralRest == "18") {
      // Restores the vowel change of a closed syllable, as in "wrot" to "wrót".
      RaiseLastOE(gen);
    }
  } else if (PluralRest == "8" || PluralRest == "5" || PluralRest == "3" || PluralRest == "4") {
    gen = s;
  } else if (PluralRest == "2") {
    gen = s + "i";
  } else if (PluralRest == "6") {
    gen = s + "y";
  } else {
    // Any rest not named above, an empty one included, takes -ów.
    gen = s + std::string("ów"_w);
  }

  // 7. The dative and the accusative.
  F(10) = s + "om";
  // Class 6 takes its accusative from the genitive, so the genitive must be final by now.
  F(11) = Class == 6 ? gen : lemma;

  // 8. The instrumental.
  if (!key(kPluralOnlyInsKeys, F(12))) F(12) = s + "ami";

  // 9. The locative.
  if (lemma == "Prusy") {
    F(13) = "Prusach";
    F(13, 2) = "Prusiech";
  } else if (WorkingCode.starts_with("6") && lemma == "Niemcy") {
    F(13) = "Niemcach";
  } else if (!key(kPluralOnlyLocKeys, F(13))) {
    F(13) = s + "ach";
  }

  // 10. The vocative.
  for (int w = 1; w <= kMaxVariants; ++w) F(14, w) = F(8, w);
}

// Endings are tested from -e and -ie to the virile ones, and each branch picks the stem and the
// endings that fit it. A lemma none of them accepts is declined as an ordinary plural-only noun.
void TOdmianaPolskiRzeczownik::DeclineAdjectivalPlural() {
  PluralOnly = true;
  const std::string& lemma = LemmaKey;
  auto fill = [&](const std::string& s, std::string_view gen, std::string_view dat, std::string_view ins,
                  bool virile) {
    F(8) = lemma;
    F(9) = s + std::string(gen);
    F(10) = s + std::string(dat);
    // Virile forms use the genitive as accusative, others the nominative. Slot 9 has to be filled
    // before this line and before the locative, which copies it.
    F(11) = virile ? F(9) : lemma;
    F(12) = s + std::string(ins);
    F(13) = F(9);
    F(14) = lemma;
  };
  std::string s = lemma;
  if (EndsWith(lemma, "e", false) && !EndsWithAnyOf(lemma, "ie,le", false)) {
    Rules(lemma, "e=", s);
    fill(s, "ych", "ym", "ymi", false);
  } else if (EndsWith(lemma, "ie", false)) {
    // Only e is cut, so the i stays in the stem and the endings come without a vowel: "-kie"
    // becomes "-ki" and then "-kich".
    Rules(lemma, "e=", s);
    fill(s, "ch", "m", "mi", false);
  } else if (EndsWithAnyOf(lemma, kAdjectivalPluralEndings, false) && lemma != "swoi") {
    // Whole words come first because their stems do not follow from the ending alone; "weseli"
    // also changes a vowel inside, to "wesoł". In the suffix rules "ści" has to precede "ci", or
    // "tłuści" would lose the st of "tłust".
    if (lemma == "starsi") s = "starsz";
    else if (lemma == "święci"_w) s = "święt"_w;
    else if (lemma == "źli"_w) s = "zł"_w;
    else if (lemma == "weseli") s = "wesoł"_w;
    // The virile plural softened the stem's last consonants: młodzi - młodych,
    // bogaci - bogatych, tłuści - tłustych, dorośli - dorosłych.
    else if (!Rules(lemma, "ści=st,śli=sł,dzi=d,ci=t"_w, s)) Rules(lemma, kAdjectivalPluralStemRules, s);
    fill(s, "ych", "ym", "ymi", true);
  } else if (EndsWithAnyOf(lemma, "scy,ocy", false) || lemma == "swoi") {
    // "swoi" is kept out of the previous branch because it needs the soft endings: "swo" plus
    // "ich" gives "swoich".
    Rules(lemma, "swoi=swo,scy=sk,ocy=ok", s);
    fill(s, "ich", "im", "imi", true);
  } else {
    DeclinePluralOnly();
  }
}

}  // namespace vrk
