// The masculine declension of the noun module: classes 0 (personal), 1
// (inanimate) and 2 (animate). The rules work on the lemma, the decoded code
// and the word lists of masculine_noun_lists.inc; every step tries its rules
// in order and the first that matches gives the form.
#include <string>
#include <string_view>

#include "engine/foundations/affix_rules.h"
#include "engine/foundations/case_mapping.h"
#include "engine/foundations/char_set.h"
#include "engine/foundations/engine_text.h"
#include "engine/foundations/language_table.h"
#include "engine/foundations/string_toolkit.h"
#include "polish_noun_module.h"
#include "word_list_sets.h"

namespace vrk {
namespace {

#include "masculine_noun_lists.inc"

// The vowels of both cases, with the nasal letters and ó. The set decides where the search for a
// changeable vowel stops, whether a stem counts as ending in a vowel, and whether a final j
// follows a vowel.
const CharSet kVowels("AEIOUYaeiouyĄąĘÓęó"_w);

// Stem alternation marks.
constexpr int kFleetingE = 7;
constexpr int kVowelChange = 8;

// The priority of second forms that are less usual.
constexpr int kRarePriority = 20;

// The stem of the oblique cases: the lemma with its fleeting e dropped or
// its ó and ą changed.
std::string AlternatedStem(std::string stem, int alternation) {
  // Takes one of the two marks; with another value the stem comes back unchanged, so a noun
  // without an alternation can pass through here too.
  if (alternation == kFleetingE) {
    // In these words the "rz" hardens to "r" when the e drops, so orzeł gives "orł". Deleting only
    // the e would leave "orzł".
    if (ReplaceSuffix(stem, "rzeł"_w, "rł"_w, false)) return stem;
    // Only the last e can be fleeting. In "kwiecień" the first e stays and the second one goes.
    const std::size_t last = stem.find_last_of("eE");
    if (last == std::string::npos) return stem;
    // Copy and Delete count characters from 1 while find_last_of counts from 0, so p is the
    // 1-based place of the e.
    const int p = static_cast<int>(last) + 1;
    // Dropping "ie" after s, n, z or c also removes the i that marked the consonant as soft, so
    // the softness has to move onto the letter itself. The p >= 3 test keeps the three-letter
    // window inside the word.
    if (p >= 3 && IsInAngleList(Copy(stem, p - 2, 3), "<sie><nie><cie><zie>", true, false)) {
      char& consonant = stem[static_cast<std::size_t>(p - 3)];
      switch (Byte(consonant)) {
        case 's': consonant = "ś"_w[0]; break;
        case 'n': consonant = "ń"_w[0]; break;
        case 'z': consonant = "ź"_w[0]; break;
        // "kwiecień" becomes "kwietń", which the genitive step turns into "kwietnia". The ending
        // is tested here, before the deletion below shortens the stem.
        case 'c': consonant = stem.ends_with("cień"_w) ? 't' : "ć"_w[0]; break;
        case 'S': consonant = "Ś"_w[0]; break;
        case 'N': consonant = "Ń"_w[0]; break;
        case 'Z': consonant = "Ź"_w[0]; break;
        case 'C': consonant = stem.ends_with("CIEŃ"_w) ? 'T' : "Ć"_w[0]; break;
        default: break;
      }
      Delete(stem, p - 1, 2);
    } else if (p >= 2 && LowerCase1250(Copy(stem, p - 1, 2)) == "ie") {
      // After other consonants the i goes together with the e: "kupiec" becomes "kupc".
      Delete(stem, p - 1, 2);
    } else {
      // A plain e goes alone: "minister" becomes "ministr".
      Delete(stem, p, 1);
    }
  } else if (alternation == kVowelChange) {
    // Walks back to the last vowel and stops there whether or not it was changed. "wół" gives
    // "woł" and "mąż" gives "męż", while a word whose last vowel is neither ó nor ą stays as it
    // is.
    for (std::size_t i = stem.size(); i-- > 0;) {
      if (!kVowels.Contains(stem[i])) continue;
      if (stem[i] == "Ą"_w[0]) stem[i] = "Ę"_w[0];
      else if (stem[i] == "ą"_w[0]) stem[i] = "ę"_w[0];
      else if (stem[i] == "Ó"_w[0]) stem[i] = 'O';
      else if (stem[i] == "ó"_w[0]) stem[i] = 'o';
      break;
    }
  }
  return stem;
}

}  // namespace

// Fills slots 1..7 (singular) and 8..14 (plural) of row 0 from the lemma, its class and subclass
// and the digits of its code. The steps depend on their order: the genitive yields the oblique
// stem, which feeds the dative, instrumental, locative and most plural forms; the vocative may
// copy the locative; the accusative plural copies the genitive plural for class 0 and the
// nominative plural otherwise; the instrumental and locative plural are usually made from the
// dative plural. An early return leaves the remaining slots as they were on entry.
void TOdmianaPolskiRzeczownik::DeclineMasculine() {
  const std::string& lemma = LemmaKey;
  // Tests of the lemma: endings ignore case; "in" lists compare exactly,
  // "inAny" lists ignoring case.
  auto ends = [&](std::string_view ending) { return EndsWith(lemma, ending, false); };
  auto endsAny = [&](std::string_view list) { return EndsWithAnyOf(lemma, list, false); };
  auto in = [&](std::string_view list) { return IsInAngleList(lemma, list, false, false); };
  auto inAny = [&](std::string_view list) { return IsInAngleList(lemma, list, true, false); };
  // The first rule of the list whose left side ends the word, ignoring case
  // unless said; the target keeps its value when none applies.
  auto rules = [](std::string_view word, std::string_view list, std::string& target, bool caseSensitive = false) {
    return ApplySuffixRules(word, list, target, caseSensitive);
  };
  // The value of the lemma in a key list.
  auto key = [&](std::string_view list, std::string& target) { return CommaListValue(lemma, list, target); };
  // Copies the four variants with the empty ones included, so whatever the target slot held before
  // is replaced.
  auto copyVariants = [&](int from, int to) {
    for (int w = 1; w <= kMaxVariants; ++w) F(to, w) = F(from, w);
  };

  // 1. The nominative; indeclinable nouns.
  F(1) = lemma;
  // A noun in -e of subclass 0 is indeclinable unless the list holds it; listed words go on to the
  // declension below. Subclass 9 and the endings -ą and -u are indeclinable without further tests.
  if (Subclass == 9 || endsAny("ą,u"_w) || (ends("e") && Subclass == 0 && !In<kIndeclinableE>(lemma))) {
    for (int s = 1; s <= 14; ++s) F(s) = lemma;
    return;
  }

  // 2. The stem alternations; the first test whose ending or list holds is
  // the only one used.
  int& alt = Alternation;
  // When the condition fails, Alternation keeps the value it had on entry, and the chain below
  // still ends at that branch. Passing 0 with a true condition clears the mark explicitly.
  auto mark = [&](bool further, int value) {
    if (further) alt = value;
  };
  // Longer endings must stand before the shorter ones they contain: "iec" and "rzec" before "ec",
  // "chel" before "hel", "cień" and "mień" before "ień", and that before "eń". Otherwise the
  // general exception list would be consulted in place of the special one. For instance "piec"
  // stops at "iec" as an exception and never reaches the "ec" test.
  if (ends("er")) mark(EndsWithAnyOf(lemma, "minister,majster,cukier", true) || In<kFleetingEr>(lemma), kFleetingE);
  else if (ends("iec")) mark(!in("<piec><Piec><wiec>"), kFleetingE);
  else if (ends("rzec")) mark(true, kFleetingE);
  else if (ends("ec")) mark(!In<kKeptEc>(lemma), kFleetingE);
  else if (ends("eć"_w)) mark(!In<kKeptEcSoft>(lemma), kFleetingE);
  else if (ends("ek")) mark(!(ends("człowiek"_w) || In<kKeptEk>(lemma)), kFleetingE);
  else if (ends("giel")) mark(true, kFleetingE);
  else if (ends("kiel")) mark(!in("<Jankiel><Pękiel>"_w), kFleetingE);
  else if (ends("bel")) mark(!in("<Pachelbel><bel><decybel>"), kFleetingE);
  else if (ends("cel")) mark(In<kFleetingCel>(lemma), kFleetingE);
  else if (ends("del")) mark(!(ends("model") || In<kKeptDel>(lemma)), kFleetingE);
  else if (ends("fel")) mark(!In<kKeptFel>(lemma), kFleetingE);
  else if (ends("gel")) mark(true, kFleetingE);
  else if (ends("chel")) mark(!in("<Herschel>"), kFleetingE);
  else if (ends("hel")) mark(in("<Breughel>"), kFleetingE);
  else if (ends("kel")) mark(!in("<berkel>"), kFleetingE);
  else if (ends("mel")) mark(in("<Rómmel><Homel><rumel><Rommel>"_w), kFleetingE);
  else if (ends("pel")) mark(!in("<skalpel><elektroskalpel><apel><sapropel>"), kFleetingE);
  else if (ends("sel")) mark(!In<kKeptSel>(lemma), kFleetingE);
  else if (ends("tel")) mark(In<kFleetingTel>(lemma), kFleetingE);
  else if (ends("vel")) mark(in("<Havel>"), kFleetingE);
  else if (ends("wel")) mark(in("<Rewel><Chociwel><Kowel>"), kFleetingE);
  else if (ends("xel")) mark(true, kFleetingE);
  else if (ends("zel")) mark(In<kFleetingZel>(lemma), kFleetingE);
  else if (ends("żel"_w)) mark(in("<krężel><żużel><elekrożużel>"_w), kFleetingE);
  else if (ends("cień"_w)) mark(in("<plecień><przewiercień><kwiecień>"_w), kFleetingE);
  else if (ends("dzień"_w)) mark(!in("<lądzień>"_w), kFleetingE);
  else if (ends("mień"_w)) mark(true, 0);
  else if (ends("ień"_w)) mark(!In<kKeptIen>(lemma), kFleetingE);
  else if (ends("reń"_w)) mark(in("<dureń>"_w), kFleetingE);
  else if (ends("rzeń"_w)) mark(in("<sworzeń><skórzeń>"_w), kFleetingE);
  else if (ends("eń"_w)) mark(!In<kKeptEn>(lemma), kFleetingE);
  else if (ends("ieł"_w)) mark(true, kFleetingE);
  else if (ends("rzeł"_w)) mark(true, kFleetingE);
  else if (ends("eł"_w)) mark(!in("<groniweł>"_w), kFleetingE);
  else if (in("<lew>") && WorkingCode == "1") mark(true, 0);
  else if (In<kFleetingWords>(lemma)) mark(true, kFleetingE);
  else if (EndsWithAnyOf(lemma, kVowelChangeEndings, true)) mark(true, kVowelChange);
  else if (ends("ój"_w)) mark(!in("<samobój><zbój>"_w), kVowelChange);
  else if (ends("ór"_w)) mark(!In<kKeptOr>(lemma), kVowelChange);
  else if (ends("ól"_w)) mark(!(ends("król"_w) || in("<ból><psychoból><nerwoból>"_w)), kVowelChange);
  else if (ends("ół"_w)) mark(!in("<szczegół><ogół>"_w), kVowelChange);
  else if (ends("óż"_w)) mark(!in("<stróż><wróż><róż>"_w), kVowelChange);
  else if (ends("órz"_w)) mark(!in("<tchórz><Zagórz><słodkogórz>"_w), kVowelChange);
  else if (ends("ót"_w)) mark(!in("<skrót>"_w), kVowelChange);
  else if (in("<gwóźdź>"_w)) mark(true, kVowelChange);
  else if (ends("mąż"_w)) mark(true, kVowelChange);
  else if (ends("wąż"_w)) mark(!in("<Odrowąż>"_w), kVowelChange);
  else if (ends("dąb"_w)) mark(true, kVowelChange);
  else if (ends("ąb"_w)) mark(!In<kKeptAb>(lemma), kVowelChange);
  else if (ends("ąd"_w)) mark(In<kChangedAd>(lemma), kVowelChange);
  else if (ends("ąg"_w)) mark(In<kChangedAg>(lemma), kVowelChange);
  else if (in("<ksiądz><grąz>"_w)) mark(true, kVowelChange);
  // The lemma itself stays untouched, because later steps still apply rules to its own ending.
  std::string stem = AlternatedStem(lemma, alt);

  // 3. The genitive singular.
  bool aDeclension = false;  // declined like a noun in -a or -o
  // This reference, like dat, ins, loc, voc and the plural ones below, points into the form table.
  // A rule that writes to it fills the slot at once, and later steps read the finished form back
  // from it.
  std::string& gen = F(2);
  // Captures the stem by reference, so it also sees the softened stem that is built further down.
  auto stemEnds = [&](std::string_view list) { return EndsWithAnyOf(stem, list, false); };
  if (key(kGenitiveKeys, gen)) {
    // A lemma without an entry in the second list simply gets no second variant; the same holds
    // for the other key lists of later variants.
    key(kGenitiveKeysV2, F(2, 2));
    key("złotogłów=złotogłowia"_w, F(2, 3));
  } else if (InAny<kGenitiveRzec>(lemma)) {
    // The rule works on the lemma because the alternated stem would not do: "marzec" would have
    // the stem "marzc", while the rule gives "marca".
    rules(lemma, "rzec=rca", gen);
  } else if (inAny("<karzeł><orzeł><Orzeł>"_w)) {
    rules(lemma, "rzeł=rła"_w, gen);
  } else if (InAny<kGenitiveZien>(lemma)) {
    // "dzień" becomes "dnia" by this rule; the general alternation would have made "dźń" of it.
    rules(lemma, "zień=nia"_w, gen);
  } else if (!stem.empty() && kVowels.Contains(stem.back())) {
    // Stems in a vowel split into several types here, and later steps recognise the type by the
    // result: a genitive in "go" means adjectival endings, aDeclension means endings like those of
    // nouns in -a, and a final a or u means the ordinary endings.
    if (stemEnds("ą,ó,u"_w)) {
      gen = stem;
    } else if (stemEnds("e")) {
      gen = stem + (Subclass == 5 ? "go" : Subclass == 1 ? "'u" : "'a");
    } else if (stemEnds("ę"_w)) {
      key("Książę=Książęcia,książę=księcia,arcyksiążę=arcyksięcia"_w, gen);
    } else if (stemEnds("i")) {
      // "li" has to precede "i", which would match as well and give "liego" instead of "lego". By
      // the second rule "Kowalski" becomes "Kowalskiego".
      rules(stem, inAny("<hyundai>") ? "i=ia" : "li=lego,i=iego", gen);
    } else if (stemEnds("y") && Subclass == 1) {
      rules(stem, "y=yu", gen);
    } else if (rules(stem, "ay=aya,ey=eya,oy=oya", gen)) {
    } else if (stemEnds("y")) {
      if (in("<Harry><Tony>") || HasDigit(6)) {
        // The apostrophe is read again later: the instrumental rule removes it ("Harry'ego" to
        // "Harrym"), and the nominative plural step takes it as the sign of a noun without a
        // plural.
        gen = stem + "'ego";
      } else {
        rules(stem, "y=ego", gen);
      }
    } else if (stemEnds("o")) {
      if (in("<Fredro>") || InAny<kGenitiveOToY>(lemma) || ends("jło"_w)) {
        // "Fredro" becomes "Fredry" and is treated from here on like a noun in -a, which gives it
        // an accusative in -ę and an instrumental in -ą.
        rules(lemma, "o=y", gen);
        aDeclension = true;
      } else {
        rules(stem, "o=a", gen);
      }
    } else if (stemEnds("a")) {
      if (!InAny<kTitlesInIa>(lemma)) {
        rules(stem, kGenitiveARules, gen);
        aDeclension = true;
      } else {
        // aDeclension stays false for these words, since they mix adjectival and noun endings; the
        // later singular steps give them branches of their own. For a lemma like "hrabia" the two
        // rules make "hrabiego" and "hrabi".
        rules(lemma, "ia=iego", gen);
        rules(lemma, "ia=i", F(2, 2));
      }
    }
  } else {
    // Before an ending that starts with a vowel, softness is written with i: "koń" gives the stem
    // "koni" and then "konia". A labial shows no softness in the lemma, so the code digit, a list
    // or the single name decides: "Jarosław" of class 1 becomes "Jarosławi".
    if (!rules(stem, "Golub=Golubi", stem) && !rules(stem, "ń=ni,ś=si,ź=zi,ć=ci"_w, stem)) {
      const bool labial = stemEnds("b,f,m,p,w");
      if ((labial && HasDigit(6)) || (labial && InAny<kGenitiveSoftLabials>(lemma)) || (Class == 1 && lemma == "Jarosław"_w))
        stem += "i";
    }
    // Listed nouns take both endings, and the list determines which one is the first variant.
    // These tests come before the class 1 branch, which would otherwise settle on one ending by
    // the subclass.
    if (Class != 0 && InAny<kGenitiveAThenU>(lemma)) {
      gen = stem + "a";
      F(2, 2) = stem + "u";
    } else if (Class != 0 && InAny<kGenitiveUThenA>(lemma)) {
      gen = stem + "u";
      F(2, 2) = stem + "a";
    } else if (Class == 1) {
      gen = stem + (Subclass == 1 ? "u" : "a");
    } else if (key("wół=wołu,bawół=bawoła"_w, gen)) {
      // Class 1 has been dealt with above, so this branch serves classes 0 and 2, where the
      // regular ending would be -a. "bawół" has both "bawoła" and "bawołu".
      if (lemma == "bawół"_w) F(2, 2) = "bawołu"_w;
    } else {
      gen = stem + "a";
    }
  }
  // The genitive without its final a or u, such as "kupc" from "kupca". Taking it from the
  // finished form lets irregular genitives carry over to the other cases. It is empty for
  // adjectival genitives and those in -y or -i, and later steps use that emptiness to choose the
  // declension.
  const std::string oblique = EndsWithAnyOf(gen, "a,u", false) ? gen.substr(0, gen.size() - 1) : std::string();

  // 4. The dative singular.
  std::string& dat = F(3);
  if (key(kDativeKeys, dat)) {
    key(kDativeKeysV2, F(3, 2));
  } else if (InAny<kTitlesInIa>(lemma)) {
    rules(lemma, "ia=iemu", dat);
    rules(lemma, "ia=i", F(3, 2));
  } else if (rules(gen, "ego=emu", dat)) {
  } else if (InAny<kDativeInU>(lemma) && !(in("<lew>") && WorkingCode == "1")) {
    // The currency "lew" (code 1) takes -owi: "lewowi".
    rules(gen, "a=u", dat);
    // The only rule list in this method that is matched with case taken into account.
    rules(gen, kDativeInUV2Rules, F(3, 2), true);
  } else if (inAny("<człek><kiep><dziad><chłop>"_w)) {
    // These nouns have both dative endings: "dziada" gives "dziadu" and then "dziadowi".
    rules(gen, "a=u", dat);
    rules(gen, "a=owi", F(3, 2));
  } else if (inAny("<sen><bez>")) {
    rules(gen, "u=u", dat);
    rules(gen, "u=owi", F(3, 2));
  } else if (rules(gen, "a=owi,u=owi", dat)) {
  } else if (aDeclension && rules(gen, "ki=ce,gi=dze,i=i", dat)) {
  } else if (EndsWith(gen, "y", false)) {
    // Genitives in -y come from nouns declined like those in -a. The consonant before the y is
    // softened by the rules, and "ie" is added only when none of them fits.
    const std::string base = gen.substr(0, gen.size() - 1);
    if (!rules(base, kDativeSoftRules, dat)) dat = base + "ie";
  }

  // 5. The accusative singular.
  if (InAny<kTitlesInIa>(lemma)) {
    rules(lemma, "ia=iego", F(4));
    rules(lemma, "ia=ię"_w, F(4, 2));
  } else if (rules(lemma, "a=ę"_w, F(4))) {
  } else if (aDeclension && rules(lemma, "o=ę"_w, F(4))) {
  } else if (Class == 1) {
    // Inanimate nouns repeat the nominative, while personal and animate ones repeat the genitive
    // with its second variant. Nouns in -a have already been served above, whatever their class.
    F(4) = F(1);
  } else {
    F(4) = gen;
    F(4, 2) = F(2, 2);
  }

  // 6. The instrumental singular.
  std::string& ins = F(5);
  if (key(kInstrumentalKeys, ins)) {
    key(kInstrumentalKeysV2, F(5, 2));
  } else if (key("remake=remakiem,ragtime=ragtimem", ins)) {
  } else if (InAny<kTitlesInIa>(lemma)) {
    rules(lemma, "ia=ią"_w, ins);
    rules(lemma, "ia=im", F(5, 2));
  } else if (aDeclension) {
    rules(lemma, "a=ą,o=ą"_w, ins);
  } else if (rules(gen, "iego=im,lego=lim,y'ego=ym", ins)) {
  } else if (EndsWith(gen, "ego", false)) {
    // Reached only by genitives in "ego" that the more special endings above did not take:
    // "narzeczonego" gives "narzeczonym", while a lemma in -e takes "em".
    rules(gen, ends("e") ? "ego=em" : "ego=ym", ins);
  } else if (!oblique.empty()) {
    // The empty left side matches every word and therefore stands last. k and g need an i before
    // the e: "człowiek" gives "człowiekiem", but "kot" gives "kotem".
    rules(oblique, "k=kiem,g=giem,=em", ins);
  }

  // 7. The locative singular.
  std::string& loc = F(6);
  if (key(kLocativeKeys, loc)) {
    key(kLocativeKeysV2, F(6, 2));
  } else if (InAny<kTitlesInIa>(lemma)) {
    rules(lemma, "ia=i", loc);
    rules(lemma, "ia=im", F(6, 2));
  } else if (EndsWith(gen, "ego", false)) {
    // In the adjectival declension the locative equals the instrumental, so slot 5 must be
    // complete by now.
    copyVariants(5, 6);
  } else if (rules(gen, "iego=im,lego=lim,y'ego=ym,ego=ym", loc)) {
  } else if (aDeclension) {
    loc = dat;
  } else if (key("powiat=powiecie,oddział=oddziale"_w, loc)) {
    key("powiat=powiacie,oddział=oddziele"_w, F(6, 2));
  } else if (InAny<kLocativeInU>(lemma)) {
    loc = lemma + "u";
  } else if (rules(lemma, "re=rze,ce=sie,se=sie", loc)) {
  } else {
    // Works on a copy, because the vowel change below belongs to the locative alone and the plural
    // steps still need the unchanged stem.
    std::string t = oblique;
    if (InAny<kLocativeVowelToE>(lemma)) {
      // Changes the last a or o before the consonant is softened: "sąsiad" becomes "sąsied" and
      // "kościoł" becomes "kościeł".
      const std::size_t vowel = t.find_last_of("ao");
      if (vowel != std::string::npos) t[vowel] = 'e';
    }
    if (!rules(t, kLocativeSoftRules, loc)) {
      // Softening rules come first, then the endings that take -u, then those that take -ie; a
      // stem that fits none gets -u. With an empty oblique stem the slot is left alone.
      if (EndsWithAnyOf(t, kLocativeUEndings, false)) {
        loc = t + "u";
      } else if (EndsWithAnyOf(t, kLocativeIeEndings, false)) {
        loc = t + "ie";
      } else if (!t.empty()) {
        loc = t + "u";
      }
    }
  }

  // 8. The vocative singular.
  std::string& voc = F(7);
  if (key(kVocativeKeys, voc)) {
    key(kVocativeKeysV2, F(7, 2));
  } else if (inAny("<książę><arcyksiążę>"_w)) {
    voc = lemma;
  } else if (key(kVocativeKeys2, voc)) {
    key("człek=człecze,człowiek=człowiecze"_w, F(7, 2));
  } else if (InAny<kVocativeInCze>(lemma)) {
    // "chłopc" becomes "chłopcze". Of the branches that follow, the one for aDeclension must
    // precede the general rules: it keeps "Fredro" unchanged, where "o=u" would alter it.
    rules(oblique, "c=cze,k=cze", voc);
  } else if (aDeclension && rules(lemma, "o=o", voc)) {
  } else if (rules(lemma, "i=i,y=y,a=o,o=u", voc)) {
  } else if (HasDigit(5)) {
    voc = lemma;
  } else {
    voc = loc;
    // The vocative normally repeats the locative. Nouns in -iec and -lec also have an
    // older-sounding form, "kupcze" for "kupiec", which gets the low priority; the mark is set
    // only if the rule really produced the form.
    if (endsAny("iec,lec") && rules(oblique, "c=cze", F(7, 2))) SetMark(7, 0, 2, kRarePriority);
  }

  // 9 and 17. Second forms with "ks" for the "x" of the lemma.
  auto addKsVariants = [&](int first, int last) {
    // Adds a spelling with "ks" to inflected forms: "faxu" gets the second variant "faksu". Forms
    // still ending in x are passed over, as are slots whose second variant is already taken, so
    // the call has to follow the steps that fill those variants.
    if (!lemma.ends_with('x')) return;
    for (int s = first; s <= last; ++s) {
      const std::string& form = F(s);
      if (form.empty() || !F(s, 2).empty() || form.ends_with('x')) continue;
      const std::size_t x = form.rfind('x');
      if (x != std::string::npos) F(s, 2) = form.substr(0, x) + "ks" + form.substr(x + 1);
    }
  };
  addKsVariants(1, 7);

  // 10. The nominative plural.
  if (In<kNoPlural>(lemma)) {
    // Leaves slots 8..14 unfilled; the singular, with its "ks" variants, is already complete.
    SingularOnly = true;
    return;
  }
  std::string& nomPl = F(8);
  if (key(kNomPluralKeys, nomPl)) {
    key(kNomPluralKeysV2, F(8, 2));
  } else if (inAny("<cygan><Cygan><krajan><Hiszpan>")) {
    nomPl = lemma + "ie";
  } else if (InAny<kTitlesInIa2>(lemma)) {
    rules(lemma, "a=owie", nomPl);
  } else if (!oblique.empty()) {
    // The code tests go from the most specific to the most general: "33", then the digits 2 and 3
    // together, then each alone. Reordering them would let the test for a single 3 take the
    // doubled one. With "33", "geniusz" yields "geniuszowie" and, at low priority, "geniusze".
    if (WorkingCode.find("33") != std::string::npos) {
      nomPl = oblique + "owie";
      F(8, 2) = oblique + (EndsWith(oblique, "usz", false) ? "e" : "y");
      SetMark(8, 0, 2, kRarePriority);
    } else if (HasDigit(2) && HasDigit(3)) {
      rules(oblique, kNomPluralPersonalRules, nomPl);
      F(8, 2) = oblique + "owie";
    } else if (HasDigit(3)) {
      nomPl = oblique + "owie";
      if (In<kNomPluralOwieAndY>(lemma)) F(8, 2) = oblique + "y";
    } else if (HasDigit(2)) {
      rules(oblique, kNomPluralPersonalRules2, nomPl);
      key("parobek=parobkowie,pułkownik=pułkownikowie,kantor=kantorowie"_w, F(8, 2));
    } else if (Class == 0 && EndsWithAnyOf(lemma, "olog,alog", true)) {
      // "biolog" yields "biolodzy" first and "biologowie" second.
      rules(oblique, "log=lodzy", nomPl);
      rules(oblique, "log=logowie", F(8, 2));
    } else if (Class == 1 && endsAny("ans,ons") && !InAny<kKeptAns>(lemma)) {
      nomPl = oblique + "e";
      F(8, 2) = oblique + "y";
    } else if (Class == 0 && ends("anin")) {
      rules(lemma, "anin=anie", nomPl);
    } else if (EndsWithAnyOf(oblique, kNomPluralEEndings, false)) {
      // Without a deciding digit the stem's end chooses the ending: listed endings take -e, k and
      // g take -i because y is not written after them ("ptak" to "ptaki"), and the rest take -y.
      nomPl = oblique + "e";
    } else if (EndsWithAnyOf(oblique, "k,g", false)) {
      nomPl = oblique + "i";
    } else {
      nomPl = oblique + "y";
    }
  } else if (gen.ends_with("go")) {
    if (gen.ends_with("'ego")) {
      SingularOnly = true;
      return;
    }
    if (lemma == "narzeczony") {
      nomPl = "narzeczeni";
    } else if (lemma == "karny") {
      nomPl = "karne";
    } else if (HasDigit(3)) {
      rules(lemma, "y=owie", nomPl);
    } else if (Class == 0) {
      // In subclass 5 the participle rules go first, and the general adjectival rules run only if
      // none of them fits. "ciony" stands before "ony", which would turn it into "cieni" instead
      // of "ceni".
      if (Subclass != 5 || !rules(lemma, "ciony=ceni,dziony=dzeni,ony=eni", nomPl))
        rules(lemma, kNomPluralAdjectivalRules, nomPl);
    } else {
      rules(lemma, "y=e,li=le,i=ie", nomPl);
    }
  } else if (aDeclension) {
    // Capitalised nouns in -o that follow this declension, such as "Fredro", get no plural.
    if (ends("o") && StartsUpperCase(lemma)) {
      SingularOnly = true;
      return;
    }
    if (inAny("<antypoda><kauzyperda><dławiduda>"_w)) {
      rules(lemma, "da=dy", nomPl);
      rules(lemma, "da=dzi", F(8, 2));
    } else if (inAny("<woźnica><Woźnica><pijanica>"_w)) {
      rules(lemma, "a=e", nomPl);
    } else if (inAny("<mężczyzna>"_w)) {
      rules(lemma, "zna=źni"_w, nomPl);
    } else if (inAny("<dziadyga><kamedula><satrapa>")) {
      rules(lemma, "a=i", nomPl);
    } else if (inAny("<dziadzia>")) {
      rules(lemma, "a=owie", nomPl);
    } else if (Class == 0 && in("<satelita>")) {
      rules(lemma, "ta=ci", nomPl);
    } else if (InAny<kNomPluralAToY>(lemma)) {
      rules(lemma, "a=y,o=y", nomPl);
    } else if (HasDigit(3)) {
      rules(lemma, "a=owie", nomPl);
    } else if (HasDigit(2)) {
      rules(lemma, kNomPluralAPersonalRules, nomPl);
    } else {
      rules(lemma, kNomPluralARules, nomPl);
    }
  }

  // 11. The genitive plural.
  std::string& genPl = F(9);
  if (key(kGenPluralKeys, genPl)) {
    key(kGenPluralKeysV2, F(9, 2));
    key(kGenPluralKeysV3, F(9, 3));
    key(kGenPluralKeysV4, F(9, 4));
  } else if (InAny<kTitlesInIa3>(lemma)) {
    rules(lemma, "a=ów"_w, genPl);
  } else if (ends("anin") && Class == 0) {
    if (!key(kGenPluralAninKeys, genPl)) {
      // Both branches produce the same two forms and differ in which is first. Listed nouns put
      // the short one first ("wegetarian", "wegetarianów"), the others the one in -ów
      // ("Amerykanów", "Amerykan").
      if (ends("wegetarianin") || In<kGenPluralAninIn>(lemma)) {
        rules(lemma, "in=", genPl);
        rules(lemma, "nin=nów"_w, F(9, 2));
      } else {
        rules(lemma, "nin=nów"_w, genPl);
        rules(lemma, "in=", F(9, 2));
      }
    }
  } else if (!oblique.empty()) {
    const std::string& o = oblique;
    // True for a capitalised lemma ending in a vowel and j, such as "Andrzej", which then takes
    // -ów as its first form. The length is tested before the letter in front of the j is read.
    const bool capitalInJ = LangSetOf(kLangPolish, kSetUpper).Contains(CharAt(lemma, 1)) &&
                            lemma.size() >= 2 && lemma.back() == 'j' && kVowels.Contains(lemma[lemma.size() - 2]);
    if (In<kGenPluralOw>(lemma)) {
      genPl = o + std::string("ów"_w);
    } else if (In<kGenPluralOw2>(lemma) || HasDigit(3) || EndsWithAnyOf(lemma, "gwaj,yczaj,glej,slej", true) ||
               HasDigit(4)) {
      genPl = o + std::string("ów"_w);
    } else if (o.ends_with('c') && EndsWith(nomPl, "cy", false)) {
      // Relies on the finished nominative plural: "kupcy" leads to "kupców", while a noun in -c
      // with a plural in -e goes on to the rules below.
      rules(o, "c=ców"_w, genPl);
    } else if (in("<miś>"_w)) {
      // The oblique stem "misi" already ends in the softening i, so the rules replace that letter:
      // "misiów" and "misi".
      rules(o, "i=iów"_w, genPl);
      rules(o, "i=i", F(9, 2));
    } else if (in("<konwój><napój><opój>"_w)) {
      rules(o, "j=jów"_w, genPl);
      rules(o, "j=i", F(9, 2));
    } else if (In<kGenPluralJow>(lemma) || ends("rodzaj") || capitalInJ) {
      rules(o, "j=jów"_w, genPl);
      rules(o, "j=i", F(9, 2));
    } else if (rules(o, kGenPluralSoftRules, genPl)) {
      rules(o, kGenPluralSoftRulesV2, F(9, 2));
    } else if (InAny<kGenPluralCz>(lemma)) {
      rules(o, "cz=czy", genPl);
      rules(o, "cz=czów"_w, F(9, 2));
    } else if (HasDigit(1)) {
      // Stems in ż of more than one syllable have two forms, such as "papieży" and "papieżów";
      // those of one syllable follow the general rules for this digit.
      if (EndsWith(o, "ż"_w, false) && CountSyllables(o, kLangPolish) > 1) {
        rules(o, "ż=ży"_w, genPl);
        rules(o, "ż=żów"_w, F(9, 2));
      } else {
        rules(o, kGenPluralDigit1Rules, genPl);
        rules(o, kGenPluralDigit1RulesV2, F(9, 2));
      }
    } else {
      rules(o, kGenPluralRules, genPl);
      rules(o, kGenPluralRulesV2, F(9, 2));
    }
  } else if (gen.ends_with("go")) {
    // Adjectival nouns add "ch" to the lemma: "narzeczonych", "Kowalskich".
    genPl = lemma + "ch";
  } else if (aDeclension) {
    if (key(kGenPluralAKeys, genPl)) {
      key(kGenPluralAKeysV2, F(9, 2));
    } else if (HasDigit(3)) {
      rules(lemma, "a=ów,o=ów"_w, genPl);
    } else if (inAny("<magnificencja><koala>")) {
      rules(lemma, "a=i", genPl);
    } else if (InAny<kGenPluralAOw>(lemma)) {
      rules(lemma, "a=ów"_w, genPl);
      rules(lemma, "a=", F(9, 2));
    } else {
      rules(lemma, "a=ów,o=ów"_w, genPl);
    }
  }

  // 12. The dative plural.
  std::string& datPl = F(10);
  if (key(kDatPluralKeys, datPl)) {
    key(kDatPluralKeysV2, F(10, 2));
  } else if (ends("anin") && Class == 0) {
    // The syllable "in" is absent from the plural, so the form comes from the lemma: "Rosjanin"
    // gives "Rosjanom", where the oblique stem would give "Rosjaninom".
    rules(lemma, "anin=anom", datPl);
  } else if (rules(lemma, "a=om,o=om", datPl)) {
  } else if (gen.ends_with("go")) {
    rules(lemma, "y=ym,i=im", datPl);
  } else if (!oblique.empty()) {
    datPl = oblique + "om";
  }

  // 13. The accusative plural.
  copyVariants(Class == 0 ? 9 : 8, 11);

  // 14. The instrumental plural.
  if (key(kInsPluralKeys, F(12))) {
    key("rok=laty,gwóźdź=gwoźdźmi,deszcz=dżdżami"_w, F(12, 2));
  } else {
    // Converts the dative plural variant by variant, "kotom" to "kotami" and "narzeczonym" to
    // "narzeczonymi". An empty variant matches no rule and its target is left alone.
    for (int w = 1; w <= kMaxVariants; ++w) rules(F(10, w), "ym=ymi,im=imi,om=ami", F(12, w));
  }

  // 15. The locative plural.
  if (key(kLocPluralKeys, F(13))) {
    key("deszcz=dżdżach"_w, F(13, 2));
  } else {
    // Starts from the dative plural again, not from the instrumental, so a special instrumental
    // form does not affect the locative: "kotom" gives "kotach".
    for (int w = 1; w <= kMaxVariants; ++w) rules(F(10, w), "ym=ych,im=ich,om=ach", F(13, w));
  }

  // 16. The vocative plural.
  copyVariants(8, 14);

  // Comes last because the accusative and vocative plural are copies made just above and must be
  // in place before their empty second variants can be filled.
  addKsVariants(8, 14);
}

}  // namespace vrk
