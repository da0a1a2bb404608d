// The words derived from a noun: its adjectives in -owy and -ski, the
// inhabitant name, the diminutive and the feminine counterpart (slots 15..20).
// They are stored as lemmas of their own; slot 15 serves when a noun is asked
// for as a modifier. The rules are in derived_noun_lists.inc.
#include <string>
#include <string_view>

#include "engine/foundations/affix_rules.h"
#include "engine/foundations/case_styles.h"
#include "engine/foundations/char_set.h"
#include "engine/foundations/engine_text.h"
#include "engine/foundations/string_toolkit.h"
#include "polish_noun_module.h"

namespace vrk {
namespace {

#include "derived_noun_lists.inc"

// Y counts as a vowel and J as a consonant, which affects both the syllable count and the ending
// tests below.
const CharSet kVowels("AEIOUYaeiouyĄąĘÓęó"_w);
const CharSet kConsonants("BCDFGHJKLMNPRSTWXZŚŹŁŻĆŃbcdfghjklmnprstwxzśźłżćń"_w);

// Test and action in one: a match writes the target and returns true, so an else-if chain stops at
// the first table that applies.
bool Rules(std::string_view word, std::string_view list, std::string& target) {
  return ApplySuffixRules(word, list, target, false);
}

// The word rewritten by the first rule that ends it, or the word itself.
std::string Rewritten(std::string_view word, std::string_view list) {
  std::string out(word);
  Rules(word, list, out);
  return out;
}

// The number of vowel groups of the word.
int Syllables(std::string_view word) {
  int count = 0;
  bool inVowel = false;
  for (char c : word) {
    // Neighbouring vowels form one group, so "nauka" counts 2: "au" and "a".
    const bool vowel = kVowels.Contains(c);
    if (vowel && !inVowel) ++count;
    inVowel = vowel;
  }
  return count;
}

}  // namespace

// Fills the slots of the derived words from the lemma, Class, the genitive F(2) and, for
// diminutives, F(9), so those have to be ready before the call. In each chain the first table that
// matches writes the form and the later ones are skipped, which makes the order of the tables part
// of the rules. The second argument of F selects a further variant of a slot.
void TOdmianaPolskiRzeczownik::MakeDerivedWords() {
  const std::string& lemma = LemmaKey;
  auto ends = [&](std::string_view ending) { return EndsWith(lemma, ending, false); };
  auto endsAny = [&](std::string_view list) { return EndsWithAnyOf(lemma, list, false); };
  auto key = [&](std::string_view list, std::string& target) { return CommaListValue(lemma, list, target); };
  const std::string& gen = F(2);

  // The relational adjective (slot 15), first the -ski/-cki derivations of
  // personal nouns and names.
  std::string& owy = F(noun::kOwy);
  std::string& owy2 = F(noun::kOwy, 2);
  if (Class == 0 || StartsUpperCase(lemma)) {
    const std::string b = Rewritten(lemma, kOwyStripEndings);
    // The branch is empty because the lookup in the condition has already written the adjective;
    // the same holds for the other empty branches.
    if (key(kOwyKeys, owy)) {
    } else if (Rules(b, "ów=owski"_w, owy)) {
    } else if (Rules(b, kOwySkiRules, owy)) {
    } else if (Rules(b, kOwyDzkiRules, owy)) {
    } else if (Rules(b, kOwyCkiRules, owy)) {
      // The second variant is tried only for a stem that the table just above has matched.
      Rules(b, "k=czny", owy2);
    } else {
      Rules(b, kOwyOtherSkiRules, owy);
    }
  }
  // Reached by the remaining nouns and also by personal nouns and names for which no rule above
  // produced a form.
  if (owy.empty()) {
    if (key(kOwyKeys2, owy)) {
    } else if (Class < 3 && Rules(lemma, kOwyMasculineRules, owy)) {
      Rules(lemma, kOwyMasculineRules2, owy2);
    } else if (Rules(lemma, kOwyAgentRules, owy)) {
      Rules(lemma, kOwyAgentRules2, owy2);
    } else if (Rules(lemma, kOwyCjaRules, owy)) {
    } else if (Rules(lemma, kOwyTiaRules, owy)) {
    } else if (Rules(lemma, kOwyGiaRules, owy)) {
      Rules(lemma, kOwyGiaRules2, owy2);
    } else if (endsAny(kOwyFiaEndings)) {
      Rules(lemma, "ia=iczny", owy);
      Rules(lemma, "ia=ijny", owy2);
    } else if (endsAny("hia,mia")) {
      // Here the -ijny form comes first and the -iczny form second, the reverse of the branch
      // above: "chemia" arriving here gives "chemijny" and then "chemiczny".
      Rules(lemma, "ia=ijny", owy);
      // "chemia", "hierarchia": chemiczny, hierarchiczny.
      Rules(lemma, "ia=iczny", owy2);
    } else if (Rules(lemma, "ia=yjny", owy)) {
      Rules(lemma, "ia=yczny", owy2);
    } else if (Rules(lemma, kOwyIkaRules, owy)) {
    } else if (Rules(lemma, "ywa=ywowy", owy)) {
      Rules(lemma, "ywa=ywny", owy2);
    } else if (Rules(lemma, "stwo=ski,ctwo=czy", owy)) {
      Rules(lemma, "ctwo=czy", owy2);
    } else if (ends("ja") && lemma.size() >= 3 && kVowels.Contains(lemma[lemma.size() - 3])) {
      // The letter before "ja" has to be a vowel, as in "szyja", which gives "szyjowy".
      Rules(lemma, "ja=jowy", owy);
    } else if (!gen.empty()) {
      // The last resort works from the genitive, which shows stem changes that the lemma hides, as
      // in "dąb", "dębu".
      Rules(gen, kOwyGenitiveRules, owy);
    }
  }

  // The adjective in -ski (slot 19).
  std::string& ski = F(noun::kSki);
  // In these two names a vowel inside the word changes along with the ending, which a suffix rule
  // cannot express.
  if (!key("Białystok=Białostocki,Krasnystaw=Krasnostawski"_w, ski)) {
    const std::string b = Rewritten(lemma, kSkiStripEndings);
    // The && chain stops at the first table that applies, so "Kraków" as the stem gives
    // "Krakowski". When all of them fail, the stem simply takes "ski".
    if (!Rules(b, "ów=owski"_w, ski) && !Rules(b, kSkiRules1, ski) && !Rules(b, kSkiRules2, ski) &&
        !Rules(b, kSkiRules3, ski) && !Rules(b, kSkiRules4, ski))
      ski = b + "ski";
  }

  // The inhabitant name (slot 20).
  {
    std::string& anin = F(noun::kAnin);
    const std::string b = Rewritten(lemma, kAninStripEndings);
    if (Rules(b, "ów=owianin"_w, anin)) {
    } else if (Rules(b, kAninEcRules, anin)) {
      Rules(b, kAninEcRules2, F(noun::kAnin, 2));
    } else if (Rules(b, kAninVelarRules, anin)) {
    } else if (EndsWithAnyOf(b, kAninPlainEndings, true)) {
      anin = b + "anin";
    } else if (Rules(b, kAninHardRules, anin)) {
    } else if (Rules(b, kAninSoftRules, anin)) {
    } else {
      // Stems that none of the tables or endings above covers take the softening "i" before
      // "anin".
      anin = b + "ianin";
    }
  }

  // The diminutive (slot 16); plural-only nouns have none.
  if (InRange(Class, 0, 2)) {
    // Removing the genitive ending leaves the stem: "kota" gives "kot" and "domu" gives "dom".
    const std::string b = Rewritten(gen, "a=,u=");
    std::string& zdrob = F(noun::kZdrob);
    // The syllable test keeps short words out: "domek" has two vowel groups and becomes
    // "domeczek", while "lek" has one and goes on to the general rules.
    const bool ekAfterConsonant =
        ends("ek") && lemma.size() >= 3 && kConsonants.Contains(lemma[lemma.size() - 3]) && Syllables(lemma) > 1;
    if (CommaListValue(b, kZdrobKeys, zdrob)) {
    } else if (ekAfterConsonant) {
      Rules(lemma, "ek=eczek", zdrob);
    } else {
      // One pass over a word into two variants.
      auto pass = [&](std::string_view w, int first) {
        std::string& one = F(noun::kZdrob, first);
        std::string& two = F(noun::kZdrob, first + 1);
        const std::string word(w);
        if (Rules(w, kZdrobEcRules, one)) {
          Rules(w, kZdrobEcRules2, two);
        } else if (Rules(w, kZdrobVelarRules, one)) {
        } else if (Rules(w, kZdrobSoftRules, one)) {
          Rules(w, kZdrobSoftRules2, two);
        } else if (Rules(w, kZdrobHardRules, one)) {
          Rules(w, kZdrobHardRules2, two);
        } else if (EndsWithAnyOf(w, kZdrobSzEndings, false)) {
          // These endings take "yk" as the second variant where the labial ones below take "ik".
          one = word + "ek";
          two = word + "yk";
        } else if (EndsWithAnyOf(w, kZdrobLabialEndings, false)) {
          one = word + "ek";
          two = word + "ik";
        }
      };
      pass(b, 1);
      // With this alternation the unchanged lemma gets a pass of its own; its results go to
      // variants 3 and 4, so those of the genitive stem in 1 and 2 are kept.
      if (Alternation == 7) pass(lemma, 3);
    }
  } else if (Class == 3) {
    std::string& zdrob = F(noun::kZdrob);
    const std::string& pgen = F(9);
    if (Rules(lemma, kZdrobFeminineRules, zdrob)) {
    } else if (ends("a")) {
      const std::string& archaic = F(noun::kGenitivePluralArchaic);
      if (!archaic.empty()) {
        // An archaic genitive plural takes precedence over the current one in F(9) as the base of
        // the diminutive.
        zdrob = archaic + "ka";
      } else {
        Rules(pgen, kZdrobFeminineGenPlRules, zdrob);
        Rules(lemma, "ia=ijka,ja=yjka", F(noun::kZdrob, 2));
        Rules(lemma, "ia=yjka", F(noun::kZdrob, 3));
      }
    } else if (EndsWithAnyOf(pgen, "i,y", false) && F(9, 2).empty()) {
      Rules(lemma, kZdrobFeminineIRules, zdrob);
    } else if (!Rules(lemma, "ć=tka,w=wka"_w, zdrob) && !lemma.empty() && kConsonants.Contains(lemma.back())) {
      // The ending is added directly to a lemma in a consonant; the test for an empty lemma comes
      // before back(), which needs at least one character.
      zdrob = lemma + "ka";
    }
  } else if (Class == 4) {
    std::string& zdrob = F(noun::kZdrob);
    const std::string& pgen = F(9);
    if (Rules(lemma, kZdrobNeuterRules, zdrob)) {
    } else if (!pgen.empty() && kConsonants.Contains(pgen.back())) {
      // The variant in "nko" is tried only when the main table has already given a form.
      if (Rules(pgen, kZdrobNeuterGenPlRules, zdrob)) Rules(pgen, "ń=nko"_w, F(noun::kZdrob, 2));
    } else if (EndsWithAnyOf(pgen, "i,y", false)) {
      Rules(lemma, "o=ko", zdrob);
    }
  }

  // The feminine counterpart (slot 17) of personal and animate nouns.
  if ((Class == 0 || Class == 2) && !PluralOnly) {
    Rules(lemma, kFeminRules, F(noun::kFemin));
    Rules(lemma, "pan=panka", F(noun::kFemin, 2));
  }
}

}  // namespace vrk
