// The feminine declension of the noun module (class 3). The rules work on the
// lemma, the decoded code and the word lists of feminine_noun_lists.inc; every
// step tries its rules in order and the first that matches gives the form.
#include <string>
#include <string_view>

#include "engine/foundations/affix_rules.h"
#include "engine/foundations/case_mapping.h"
#include "engine/foundations/char_set.h"
#include "engine/foundations/engine_text.h"
#include "engine/foundations/string_toolkit.h"
#include "polish_noun_module.h"
#include "word_list_sets.h"

namespace vrk {
namespace {

#include "feminine_noun_lists.inc"

const CharSet kVowels("AEIOUYaeiouyĄąĘÓęó"_w);

// The priorities of rare and of never-preferred variants.
constexpr int kRarePriority = 20;
constexpr int kUnpreferredPriority = 0;

// The last o or ę of the word becomes ó or ą.
void RaiseLastOE(std::string& word) {
  // Works byte by byte, so ę and ó must be single bytes in the text's code page. Only the last of
  // the two letters changes: "głowa" becomes "główa", and the caller then drops the a to get
  // "głów".
  const std::size_t at = word.find_last_of(std::string("o") + "ę"_w[0]);
  if (at == std::string::npos) return;
  word[at] = word[at] == 'o' ? "ó"_w[0] : "ą"_w[0];
}

}  // namespace

// Fills the singular in slots 1 to 7 and the plural in 8 to 14, plus the archaic genitive plural.
// The steps depend on their order: the dative may copy the genitive, the locative copies the
// dative, the nominative plural of many consonant stems is built from the genitive singular, and
// the instrumental and locative plural are built from the dative plural. A change to an early step
// therefore shows up in later forms.
void TOdmianaPolskiRzeczownik::DeclineFeminine() {
  // 1. The nominative; a few names are read with k for c.
  F(1) = LemmaKey;
  // Slot 1 was filled before this, so it keeps the spelling with c while the later steps work from
  // the one with k.
  if (In<kCaToKa>(LemmaKey)) ApplySuffixRules(LemmaKey, "ca=ka", LemmaKey, false);
  const std::string& lemma = LemmaKey;

  auto ends = [&](std::string_view ending) { return EndsWith(lemma, ending, false); };
  auto endsExact = [&](std::string_view list) { return EndsWithAnyOf(lemma, list, true); };
  auto in = [&](std::string_view list) { return IsInAngleList(lemma, list, false, false); };
  auto inAny = [&](std::string_view list) { return IsInAngleList(lemma, list, true, false); };
  // The first rule whose left side ends the word (ignoring case); the target
  // keeps its value when none applies.
  auto rules = [](std::string_view word, std::string_view list, std::string& target) {
    return ApplySuffixRules(word, list, target, false);
  };
  auto key = [&](std::string_view list, std::string& target) { return CommaListValue(lemma, list, target); };
  auto copyVariants = [&](int from, int to) {
    // Empty variants are copied as well, so the target slot ends up with exactly the variants of
    // the source.
    for (int w = 1; w <= kMaxVariants; ++w) F(to, w) = F(from, w);
  };

  // 2. Indeclinable feminines; a few codes still give a genitive of their own.
  if ((Subclass == 9 || !EndsWithAnyOf(lemma, kDeclinableEndings, false)) && lemma != "głasnost"_w) {
    // All fourteen case slots first get the lemma; the table below can then replace the genitive
    // singular alone. "głasnost" is kept out of this branch by name and is declined by the steps
    // that follow.
    for (int s = 1; s <= 14; ++s) F(s) = lemma;
    static constexpr std::pair<std::string_view, std::string_view> kGenitiveByCode[] = {
        {"3941", "ę=y"_w}, {"3942", "ę=i"_w}, {"3943", "ę="_w},          {"3944", "ję=i"_w},
        {"3945", "ą=ej"_w}, {"3946", "ą=iej"_w}, {"3949", "panią=pani"_w},
    };
    // The codes in the table differ from each other, so at most one rule is tried. Code 3949 turns
    // "panią" into "pani"; an unlisted code leaves the lemma as the genitive.
    for (const auto& [code, rule] : kGenitiveByCode)
      if (WorkingCode == code) rules(lemma, rule, F(2));
    return;
  }

  // 3. The genitive singular.
  std::string& gen = F(2);
  if (ends("a")) {
    // Whole words come before endings: "Mania" gives "Mani" but "mania" gives "manii", which no
    // rule on the ending alone could tell apart.
    if (key("Mania=Mani,mania=manii,Unia=Unii", gen)) {
    } else if (inAny("<Kalpurnia><Kalifornia>")) {
      rules(lemma, "ia=ii", gen);
    } else if (InAny<kGenitiveIaToI>(lemma)) {
      rules(lemma, "ia=i", gen);
    } else if (Subclass == 5) {
      // The rules for ka and ga stand before the bare a, because the first match wins and "a=ej"
      // would match those lemmas too.
      rules(lemma, "ka=kiej,ga=giej,a=ej", gen);
    } else if (rules(lemma, kGenitiveRules, gen)) {
      // When the general rules apply, a lemma in -ua also gets a second genitive in -uy, as
      // "statua" would give "statuy".
      rules(lemma, "ua=uy", F(2, 2));
    } else {
      rules(lemma, kGenitiveNiaRules, gen);
    }
  } else if (key(kGenitiveKeys, gen)) {
  } else if (InAny<kGenitiveOdz>(lemma)) {
    rules(lemma, "ódź=odzi"_w, gen);
  } else if (In<kSolLemmas>(lemma)) {
    rules(lemma, "ól=oli"_w, gen);
  } else if (in("<gródź><zaródź><zamróź>"_w)) {
    // The ó of the lemma returns to o before the ending: "gródź" gives "grodzi" and "zamróź" gives
    // "zamrozi".
    rules(lemma, "ódź=odzi,óź=ozi"_w, gen);
  } else {
    rules(lemma, kGenitiveConsonantRules, gen);
  }

  // 4. The dative singular.
  if (HasDigit(5)) {
    // Nouns whose code has the digit 5 follow the adjectives, where the feminine dative equals the
    // genitive.
    copyVariants(2, 3);
  } else if (key("Metallica=Metallice,Casablanca=Casablance,Blanca=Blance", F(3))) {
  } else if (key("wataha=wataże,braha=braże"_w, F(3))) {
    // "wataha" gets three datives, "wataże", "watadze" and "watasze", while "braha" gets two.
    key("wataha=watadze,braha=bradze", F(3, 2));
    key("wataha=watasze", F(3, 3));
  } else if (ends("zza")) {
    copyVariants(2, 3);  // "pizza": pizzy, not pizzie
  } else {
    std::string w = lemma;
    if (InAny<kDativeAToE>(lemma)) {
      // Changes the a before the final one, so a word like "gwiazda" enters the dative rules as
      // "gwiezda". The test for last == 0 keeps last - 1 from wrapping round. The change is made
      // on a copy because later steps still need the lemma.
      const std::size_t last = w.rfind('a');
      const std::size_t before = last == std::string::npos || last == 0 ? std::string::npos : w.rfind('a', last - 1);
      if (before != std::string::npos) w[before] = 'e';
    }
    if (!rules(w, kDativeRules, F(3))) {
      // When no dative rule fits, listed endings take -ie and the rest share the genitive.
      if (EndsWithAnyOf(w, kDativeIeEndings, false)) rules(w, "a=ie", F(3));
      else copyVariants(2, 3);
    }
  }

  // 5. The accusative singular.
  if (key("pani=panią,Pani=Panią"_w, F(4))) {
  } else if (rules(lemma, "i=ię"_w, F(4))) {
  } else if (HasDigit(5)) {
    rules(lemma, "a=ą"_w, F(4));
  } else if (!rules(lemma, "a=ę"_w, F(4))) {
    // A lemma with neither i nor a at its end has an accusative equal to its nominative.
    F(4) = lemma;
  }

  // 6. The instrumental singular.
  if (!rules(lemma, "a=ą,i=ią,j=ją"_w, F(5)))
    for (int w = 1; w <= kMaxVariants; ++w)
      if (!F(2, w).empty()) rules(F(2, w), "li=lą,i=ią,y=ą"_w, F(5, w));

  // 7. The locative singular.
  if (key("ręka=ręce"_w, F(6))) key("ręka=ręku"_w, F(6, 2));
  else copyVariants(3, 6);

  // 8. The vocative singular.
  if (HasDigit(5)) {
    // Adjectival feminines have no vocative of their own, so the lemma serves.
    F(7) = lemma;
  } else if (InAny<kVocativeU>(lemma)) {
    rules(lemma, "a=u", F(7));
  } else if (!rules(lemma, "a=o,i=i", F(7))) {
    copyVariants(2, 7);
  }

  // 9. The nominative plural.
  std::string& pnom = F(8);
  if (key(kPluralKeys, pnom)) {
  } else if (HasDigit(5)) {
    rules(lemma, "ka=kie,ga=gie,a=e", pnom);
  } else if (rules(lemma, kPluralRules, pnom)) {
  } else {
    // Consonant stems form the plural from the first genitive variant. Rules such as "li=li" look
    // idle but keep the genitive as the plural: "myśl" with genitive "myśli" gives "myśli".
    const std::string g = F(2);
    if (inAny("<myśl>"_w)) rules(g, "li=li", pnom);
    else if (InAny<kPluralSi>(lemma)) rules(g, "si=si", pnom);
    else if (InAny<kPluralZi>(lemma)) rules(g, "zi=zi", pnom);
    else if (InAny<kPluralNi>(lemma)) rules(g, "ni=ni", pnom);
    else if (inAny("<brew><krew>")) rules(g, "wi=wi", pnom);
    else if (InAny<kPluralCie>(lemma)) rules(g, "ci=cie", pnom);
    else if (inAny("<mysz><wesz><rzecz>")) rules(g, "y=y", pnom);
    else if (inAny("<połać><postać><przepaść>"_w)) {
      // Both plurals are valid and the order expresses preference: the genitive "połaci" gives
      // "połacie" first and "połaci" second. The next branch lists them the other way round.
      pnom = g + "e";
      F(8, 2) = g;
    } else if (InAny<kPluralEAfter>(lemma)) {
      pnom = g;
      F(8, 2) = g + "e";
    } else {
      rules(g, kPluralFromGenitive, pnom);
    }
  }

  // 10. The genitive plural.
  std::string& pgen = F(9);
  if (ends("a")) {
    // The lemma without its final "a", with "ie" or "e" before its last letter.
    auto insertE = [&]() {
      // "matka" loses its a to give "matk" and becomes "matek"; "cegła" gives "cegł", where the g
      // before the last letter calls for ie, hence "cegieł".
      std::string s = lemma.substr(0, lemma.size() - 1);
      const bool velar = s.size() >= 2 && (s[s.size() - 2] == 'g' || s[s.size() - 2] == 'k');
      s.insert(s.size() - 1, velar ? "ie" : "e");
      return s;
    };
    // The chain runs from single words and word lists to endings and then to general rules. The
    // first branch that matches ends the search, so a new exception has to stand above the rule it
    // overrides.
    if (key("ręka=rąk,gęba=gąb,doza=doz"_w, pgen)) {
      key("gęba=gęb,doza=dóz"_w, F(9, 2));
    } else if (In<kGenPlIaToI>(lemma)) {
      rules(lemma, "ia=i,jja=jji", pgen);
    } else if (HasDigit(5)) {
      rules(lemma, kGenPlAdjectival, pgen);
    } else if (InAny<kGenPlAToY>(lemma)) {
      rules(lemma, "a=y", pgen);
    } else if (In<kGenPlDropA>(lemma)) {
      rules(lemma, "a=", pgen);
    } else if (!In<kGenPlKeptO>(lemma) &&
               (endsExact(kGenPlOToOEndings) || In<kGenPlOToO>(lemma) || EndsWith(F(2), "owy", false))) {
      // Vowel change and loss of the final a happen together here. Words in kGenPlKeptO are
      // excluded first, since the ending tests could catch them as well.
      std::string s = lemma;
      RaiseLastOE(s);
      rules(s, "a=", pgen);
    } else if (key(kGenPlKeys, pgen)) {
      key(kGenPlKeys2, F(9, 2));
    } else if (InAny<kGenPlRaEr>(lemma)) {
      // The first variant has the inserted e and the second is the bare stem: "siostra" would give
      // "sioster" and then "siostr".
      rules(lemma, "ra=er", pgen);
      rules(lemma, "ra=r", F(9, 2));
    } else if (InAny<kGenPlWaEw>(lemma)) {
      rules(lemma, "wa=ew", pgen);
      rules(lemma, "wa=w", F(9, 2));
    } else if (InAny<kGenPlWaW>(lemma)) {
      // The same two forms as in the branch above, with the bare stem preferred.
      rules(lemma, "wa=w", pgen);
      rules(lemma, "wa=ew", F(9, 2));
    } else if (InAny<kGenPlAY>(lemma)) {
      rules(lemma, "a=y", pgen);
      rules(lemma, "a=", F(9, 2));
    } else if (InAny<kGenPlInsertE>(lemma)) {
      pgen = insertE();
    } else if (InAny<kGenPlLaLi>(lemma)) {
      rules(lemma, "la=li", pgen);
      rules(lemma, "la=el", F(9, 2));
    } else if (HasDigit(1)) {
      rules(lemma, kGenPlSoftRules, pgen);
    } else if (In<kGenPlNiaNi>(lemma) || endsExact(kGenPlNiaNiEndings)) {
      // For a word like "suknia" the two rule lists give "sukni" and "sukń". This branch puts the
      // form in ni first, the next one the form in ń.
      rules(lemma, "nia=ni,a=i", pgen);
      rules(lemma, "nia=ń,a="_w, F(9, 2));
    } else if (In<kGenPlNiaN>(lemma) || endsExact(kGenPlNiaNEndings)) {
      rules(lemma, "nia=ń,a="_w, pgen);
      rules(lemma, "nia=ni,a=i", F(9, 2));
    } else if (In<kGenPlIaI>(lemma) || endsExact(kGenPlIaIEndings)) {
      rules(lemma, "ia=i,a=i", pgen);
    } else if (EndsWith(F(2), "nii", false) && endsExact(kGenPlNiiEndings)) {
      rules(lemma, "a=i", pgen);
    } else if (endsExact(kGenPlConsonantNiaEndings)) {
      rules(lemma, "nia=ni,a=i", pgen);
      // Lemmas in -tnia and -wnia keep the single form in ni.
      if (!endsExact("tnia,wnia")) rules(lemma, "nia=ń,a="_w, F(9, 2));
    } else if (endsExact(kGenPlElaEndings) && In<kGenPlElaLemmas>(lemma)) {
      rules(lemma, "a=i", pgen);
      if (!In<kGenPlElaOnlyI>(lemma)) rules(lemma, "a=", F(9, 2));
    } else if (In<kGenPlNiaNii>(lemma)) {
      rules(lemma, "nia=nii", pgen);
    } else if (HasDigit(4) && EndsWithAnyOf(lemma, "la,ja,ia", false)) {
      copyVariants(2, 9);
    } else if (ends("ja") && lemma.size() >= 3 && kVowels.Contains(lemma[lemma.size() - 3])) {
      if (In<kGenPlJaIOrJ>(lemma)) {
        rules(lemma, "ja=i", pgen);
        rules(lemma, "ja=j", F(9, 2));
      } else if (In<kGenPlJaJ>(lemma)) {
        rules(lemma, "ja=j", pgen);
      } else {
        // After a vowel the j disappears into i by default, as "szyja" gives "szyi"; the two lists
        // above hold the words that can keep j.
        rules(lemma, "ja=i", pgen);
      }
    } else if (rules(lemma, kGenPlRules, pgen)) {
      key("trusia=trusi", F(9, 2));
    } else if (ends("ka") && lemma.size() >= 3 && CharSet("aeiouyąęó"_w).Contains(lemma[lemma.size() - 3])) {
      // A vowel before ka means there is no consonant cluster to break up, so the a is simply
      // dropped: "rzeka" gives "rzek".
      rules(lemma, "ka=k", pgen);
    } else if (!rules(lemma, kGenPlSoftKaRules, pgen)) {
      rules(lemma, kGenPlLastRules, pgen);
    }
  } else if (!rules(lemma, "ni=ń"_w, pgen)) {
    // Lemmas in ni take ń, as "pani" gives "pań"; other lemmas without a final a reuse the
    // genitive singular.
    copyVariants(2, 9);
  }

  // 11. The archaic genitive plural.
  if ((ends("ja") && EndsWith(pgen, "ji", false)) ||
      (ends("ia") && EndsWith(pgen, "ii", false) && !lemma.empty() && !IsUpperCaseChar1250(lemma[0]))) {
    // Tests the genitive plural chosen above, so it must follow step 10. The capital-letter test
    // shuts out names in -ia but does not apply to those in -ja.
    rules(lemma, kArchaicRules, F(noun::kGenitivePluralArchaic));
    SetMark(noun::kGenitivePluralArchaic, 0, 1, kRarePriority);
  }

  // 12. The dative plural.
  if (HasDigit(5)) rules(lemma, kDatPlAdjectival, F(10));
  else if (!rules(lemma, "a=om,i=iom,j=jom", F(10))) rules(F(2), "li=lom,i=iom,y=om", F(10));

  // 13. The accusative plural.
  copyVariants(8, 11);

  // 14. The instrumental plural.
  if (key(kInsPlKeys, F(12))) {
    key(kInsPlKeys2, F(12, 2));
    // "ręcami" is stored as a third variant with priority 0, so that it is kept but marked as not
    // preferred.
    if (key("ręka=ręcami"_w, F(12, 3))) SetMark(12, 0, 3, kUnpreferredPriority);
  } else {
    // The dative plural shows which declension applies: -om leads to -ami, while the adjectival
    // -ym and -im lead to -ymi and -imi.
    rules(F(10), "ym=ymi,im=imi,om=ami", F(12));
  }

  // 15. The locative plural.
  rules(F(10), "ym=ych,im=ich,om=ach", F(13));

  // 16. The vocative plural.
  copyVariants(8, 14);

  // 17. The second genitive and accusative of "żołądź".
  if (lemma == "żołądź"_w) {
    F(2, 2) = "żołędzia"_w;
    F(4, 2) = "żołędzia"_w;
  }
}

}  // namespace vrk
