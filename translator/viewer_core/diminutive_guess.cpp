/*
 * Guesses that a Polish word is a form of a diminutive and finds the noun it comes from.
 * GuessPolishDiminutive matches the ending, rebuilds a form in "k" and tries the irregular pairs,
 * then the suffix rules; a candidate base counts only once CheckDiminutiveBase has found it in the
 * references and the main dictionary. The attempts share references_.FoundReferences, so they must
 * stop at the first success: what that one leaves in the list is the result, and it then gets new
 * form codes.
 */
#include "diminutive_guess.h"

#include "engine/dictionaries/cross_reference_dictionary.h"
#include "engine/dictionaries/dictionary_entry.h"
#include "engine/dictionaries/main_format_dictionary.h"
#include "engine/dictionaries/settings_search_options.h"
#include "engine/foundations/affix_rules.h"
#include "engine/foundations/engine_text.h"
#include "engine/foundations/grammar_codes.h"
#include "engine/foundations/language_table.h"

namespace vrk {

// The five codes are indexed by gender 0 to 4, and 0 means no code of its own, replaced later by
// kDefaultDiminutiveCode. No ending here is the tail of another, so a word fits at most one row
// and the order of rows does not matter.
const std::array<TZdrobnienieKoncowkaInfo, 14> DiminutiveEndings = {{
    {"k", {181, 187, 181, 241, 241}},
    {"ka", {209, 197, 209, 181, 213}},
    {"ku", {231, 211, 231, 0, 218}},
    {"kowi", {215, 215, 215, 0, 0}},
    {"kiem", {224, 224, 224, 0, 0}},
    {"ki", {240, 239, 239, 213, 0}},
    {"ków"_w, {242, 241, 241, 0, 0}},
    {"kom", {245, 245, 245, 245, 245}},
    {"kami", {247, 247, 247, 247, 247}},
    {"kach", {248, 248, 248, 248, 248}},
    {"ce", {181, 181, 181, 218, 0}},
    {"kę"_w, {181, 181, 181, 222, 0}},
    {"ką"_w, {181, 181, 181, 224, 0}},
    {"ko", {181, 181, 181, 235, 189}},
}};

// MatchIrregularDiminutive compares the left column with a stem plus a few endings, so one row
// serves the inflected forms too: "listkiem" loses "kiem", and "list" plus "ek" gives "listek".
const std::array<IrregularDiminutive, 30> IrregularDiminutives = {{
    {"kamyk", "kamień"_w},
    {"promyk", "promień"_w},
    {"strumyk", "strumień"_w},
    {"rzemyk", "rzemień"_w},
    {"piosenka", "pieśń"_w},
    {"piosnka", "pieśń"_w},
    {"teścik"_w, "test"},
    {"słonko"_w, "słońce"_w},
    {"słoneczko"_w, "słońce"_w},
    {"paznokietek", "paznokieć"_w},
    {"piąstka"_w, "pięść"_w},
    {"listek", "liść"_w},
    {"gąska"_w, "gęś"_w},
    {"wioska", "wieś"_w},
    {"grzebyk", "grzebień"_w},
    {"miasteczko", "miasto"},
    {"jabłonka"_w, "jabłoń"_w},
    {"kieszonka", "kieszeń"_w},
    {"pieniążek"_w, "pieniądz"_w},
    {"pieniążki"_w, "pieniądze"_w},
    {"ździebełko"_w, "źdźbło"_w},
    {"koniuszek", "koniec"},
    {"serduszko", "serce"},
    {"jabłuszko"_w, "jabłko"_w},
    {"łabądek"_w, "łabędź"_w},
    {"różyczka"_w, "róża"_w},
    {"siostrzyczka", "siostra"},
    {"ojczulek", "ojciec"},
    {"wardzeczka", "warga"},
    {"duszyczka", "dusza"},
}};

// These sets hold the form codes under which a candidate base may be found. B goes only with
// masculine candidates, C only with the bare stem for genders 3 and 4, and A with the irregular
// bases and the remaining rules.
const CharSet kDiminutiveCodesA = CharSet{91} | CharSet::Range(181, 185) | CharSet::Range(187, 196);
const CharSet kDiminutiveCodesB = CharSet{92, 211, 213, 214, 239, 250} | CharSet::Range(182, 185) |
                                  CharSet::Range(197, 199) | CharSet::Range(201, 204) | CharSet::Range(206, 209);
const CharSet kDiminutiveCodesC =
    CharSet{183, 191, 195, 196, 203, 204, 207, 208, 227, 228, 237, 238} | CharSet::Range(241, 244);

namespace {

// The form code a diminutive of this ending and these genders gets.
constexpr std::uint8_t kDefaultDiminutiveCode = 183;
// The option that marks the guess in the look-up options.
constexpr int kOptionDiminutiveGuess = 23;
// The character that joins a lemma and its sub-record group.
constexpr char kGroupMark = '\xF7';

constexpr GenderSet kMasculine = Genders({0, 1, 2});

// The genders a diminutive in "k" may have by the ending of the typed word.
GenderSet GendersOfTypedEnding(std::string_view word) {
  // Narrows the search only for words whose rebuilt form does not end in "ik", "yk" or "ek". A
  // word in "ce", for example, can then match a base of gender 3 only.
  const auto ends = [word](std::string_view ending) { return EndsWith(word, ending, true); };
  if (ends("kowi")) return kMasculine;
  if (ends("ki")) return Genders({0, 1, 2, 3});
  if (ends("ku") || ends("kiem")) return Genders({0, 1, 2, 4});
  if (ends("kę"_w) || ends("ką"_w) || ends("ce")) return Genders({3});
  if (ends("ko")) return Genders({3, 4});
  return kAllGenders;
}

}  // namespace

// On success the accepted references stay in FoundReferences and `found` holds the union of their
// genders; on failure `found` is 0. An empty gender set returns before any search is made.
bool DiminutiveGuesser::CheckDiminutiveBase(std::string_view candidate, const CharSet& codes, GenderSet genders,
                                            GenderSet& found) {
  found = 0;
  if (genders == 0) return false;
  TZnajdzOpcje options;
  InitSearchOptions(kLangPolish, candidate, false, options);
  if (!references_.FilterReferences(options, codes, false, 0, 0, "", 0, 0, CharSet())) return false;
  TOdwolania& list = references_.FoundReferences;
  // There is no step in the loop header because Delete moves the next reference into position r;
  // only a kept reference advances it.
  for (int r = 0; r < list.Count();) {
    const std::string& headword = list.GetItem(r)->Headword;
    // Without the mark, find returns npos and substr gives the whole headword.
    const std::string lemma = headword.substr(0, headword.find(kGroupMark));
    int gender = -1;
    int line = 0;
    if (main_ != nullptr && main_->FindWord(lemma, line)) {
      const TTransSlownikSlowo& entry = main_->GetEntry(line);
      for (int s = 0; s < entry.Subrecords.Count() && gender < 0; ++s) {
        const TTransSlownikPodrekord& subrecord = *entry.Subrecords.GetItem(s);
        if (!subrecord.HasWordClass(word_class::Noun, kLangPolish, lemma)) continue;
        const int g = GenderOfEntryCode(subrecord.Code, kLangPolish, false);
        // The first noun sub-record with an allowed gender decides for this reference. The test
        // for 4 comes first, so the shift works on the five known genders only.
        if (g <= 4 && (genders & (1U << g)) != 0) gender = g;
      }
    }
    // A lemma that is missing from the main dictionary, or has no fitting noun, drops the
    // reference. Without a main dictionary all of them go and the check fails.
    if (gender < 0) {
      list.Delete(r);
      continue;
    }
    // References with genders 0 and 3, for example, give 1 + 8 = 9.
    found = static_cast<GenderSet>(found | (1U << gender));
    ++r;
  }
  return list.Count() > 0;
}

bool DiminutiveGuesser::MatchIrregularDiminutive(std::string_view stem, GenderSet& found) {
  const std::string s(stem);
  for (const IrregularDiminutive& pair : IrregularDiminutives) {
    const std::string_view d = pair.Diminutive;
    // The first pair that matches decides: if its base fails the check, no later pair is tried.
    if (d == s || d == s + "k" || d == s + "ek" || d == s + "ka" || d == s + "ko")
      return CheckDiminutiveBase(pair.Base, kDiminutiveCodesA, kAllGenders, found);
  }
  return false;
}

bool DiminutiveGuesser::CheckRule(std::string_view word, std::string_view rule, const CharSet& codes,
                                  GenderSet genders, GenderSet& found) {
  std::string candidate;
  // When no rule fits the word there is no candidate, and `found` keeps the value it had.
  if (!ApplySuffixRules(word, rule, candidate, true)) return false;
  return CheckDiminutiveBase(candidate, codes, genders, found);
}

// "konik" gives the candidates "kona" and "konu", and without the restriction also "konia" and
// "koniu". Rebuilt stems are tried restricted. `genders` is written only on success.
bool DiminutiveGuesser::TryIkBase(std::string_view word, bool restricted, GenderSet& genders) {
  GenderSet found = 0;
  const bool accepted = CheckRule(word, "ik=a", kDiminutiveCodesB, kMasculine, found) ||
                        CheckRule(word, "ik=u", kDiminutiveCodesB, kMasculine, found) ||
                        (!restricted && (CheckRule(word, "ik=ia", kDiminutiveCodesB, kMasculine, found) ||
                                         CheckRule(word, "ik=iu", kDiminutiveCodesB, kMasculine, found)));
  if (accepted) genders = found;
  return accepted;
}

bool DiminutiveGuesser::TryYkBase(std::string_view word, GenderSet& genders) {
  GenderSet found = 0;
  const bool accepted = CheckRule(word, "yk=a", kDiminutiveCodesB, kMasculine, found) ||
                        CheckRule(word, "yk=u", kDiminutiveCodesB, kMasculine, found);
  if (accepted) genders = found;
  return accepted;
}

bool DiminutiveGuesser::TryEkBase(std::string_view word, GenderSet& found, GenderSet allowed) {
  found = 0;
  // Intersects a rule's genders with those the typed ending allows. An empty intersection makes
  // CheckDiminutiveBase fail at once, which skips that rule.
  const auto among = [allowed](GenderSet set) { return static_cast<GenderSet>(set & allowed); };
  // The first accepted line wins, so the bare stem comes before the stems with a vowel: "kotek" is
  // tried as "kot", then "kota", "kotu" and "koto". The "k" half of each rule serves forms without
  // the "e", such as "domk" rebuilt from "domku".
  return CheckRule(word, "ek=,k=", kDiminutiveCodesC, among(Genders({3, 4})), found) ||
         CheckRule(word, "ek=,k=", kDiminutiveCodesA, among(kMasculine), found) ||
         CheckRule(word, "ek=a,k=a", kDiminutiveCodesB, among(kMasculine), found) ||
         CheckRule(word, "ek=a,k=a", kDiminutiveCodesA, among(Genders({3})), found) ||
         CheckRule(word, "ek=u,k=u", kDiminutiveCodesB, among(kMasculine), found) ||
         CheckRule(word, "ek=o,k=o", kDiminutiveCodesA, among(Genders({4})), found);
}

// Undoes a consonant change at the end of the stem, puts the suffix back and hands the result to
// `attempt`, which is not called when no rule fits.
bool DiminutiveGuesser::TryRebuiltStem(std::string_view stem, std::string_view rules, std::string_view suffix,
                                       const std::function<bool(const std::string&)>& attempt) {
  std::string rebuilt;
  if (!ApplySuffixRules(stem, rules, rebuilt, true)) return false;
  return attempt(rebuilt + std::string(suffix));
}

// Changes `options` only on success, but a failed guess may still have replaced the contents of
// FoundReferences.
bool DiminutiveGuesser::GuessPolishDiminutive(TZnajdzOpcje& options) {
  if (references_.Language != kLangPolish) return false;
  const std::string word = options.Query;
  const TZdrobnienieKoncowkaInfo* row = nullptr;
  for (const TZdrobnienieKoncowkaInfo& r : DiminutiveEndings) {
    if (EndsWith(word, r.Ending, true)) {
      row = &r;
      break;
    }
  }
  if (row == nullptr) return false;

  std::string stem = word.substr(0, word.size() - row->Ending.size());
  // Built before the "e" is removed below, because the branches test for "ek": "domek" gives the
  // stem "dome", so w is "domek" again, while the irregular pairs are searched with "dom".
  const std::string w = stem + "k";
  if (stem.ends_with('e')) stem.pop_back();

  GenderSet found = 0;
  const auto ek = [&](GenderSet allowed) {
    return [this, &found, allowed](const std::string& diminutive) { return TryEkBase(diminutive, found, allowed); };
  };
  // Irregular pairs come first, so a listed base is preferred to one the rules would produce.
  bool accepted = MatchIrregularDiminutive(stem, found);
  if (!accepted) {
    if (w.ends_with("ik")) {
      const std::string s = w.substr(0, w.size() - 2);
      const auto ik = [this, &found](const std::string& diminutive) { return TryIkBase(diminutive, true, found); };
      // One call yields one rebuilt stem, so a second reading of the same ending needs a call of
      // its own. "kwiacik" has the stem "kwiac", which becomes "kwiat" and then "kwiatik", tried
      // as "kwiata" and "kwiatu".
      accepted = TryIkBase(w, false, found) || TryRebuiltStem(s, "śc=st,c=t,źdz=zd,dz=d,l=ł"_w, "ik", ik) ||
                 TryRebuiltStem(s, "śc=śt,źdz=źd"_w, "ik", ik);
    } else if (w.ends_with("yk")) {
      const std::string s = w.substr(0, w.size() - 2);
      const auto yk = [this, &found](const std::string& diminutive) { return TryYkBase(diminutive, found); };
      accepted = TryYkBase(w, found) || TryRebuiltStem(s, "rz=r,cz=c", "yk", yk);
    } else if (w.ends_with("ek")) {
      const std::string s = w.substr(0, w.size() - 2);
      accepted = TryEkBase(w, found, kAllGenders) ||
                 TryRebuiltStem(s, "tew=tw,cz=k,ż=g,sz=ch"_w, "ek", ek(kAllGenders)) ||
                 TryRebuiltStem(s, "cz=c,ż=h"_w, "ek", ek(kAllGenders)) ||
                 TryRebuiltStem(s, "ecz=", "ek", ek(kAllGenders));
    } else {
      // The typed ending limits the genders here. "muszka" gives w "muszk" and the stem "musz",
      // rebuilt as "much" and tried as "muchk", whose candidates include "much" and "mucha". The
      // last rule puts back "ek" and allows all genders.
      const GenderSet allowed = GendersOfTypedEnding(word);
      const std::string s = w.substr(0, w.size() - 1);
      accepted = TryEkBase(w, found, allowed) || TryRebuiltStem(s, "tew=tw,cz=k,ż=g,sz=ch"_w, "k", ek(allowed)) ||
                 TryRebuiltStem(s, "cz=c,ż=h"_w, "k", ek(allowed)) ||
                 TryRebuiltStem(s, "ecz=", "ek", ek(kAllGenders));
    }
  }
  if (!accepted) return false;

  std::uint8_t code = 0;
  // The lowest gender found picks the code: for the ending "ka" with genders 0 and 3 it is 209,
  // not 181.
  for (int g = 0; g <= 4; ++g) {
    if ((found & (1U << g)) != 0) {
      code = row->Codes[static_cast<std::size_t>(g)];
      break;
    }
  }
  // The ending "ku" with gender 3 alone, for example, has 0 in the table and gets 183.
  if (code == 0) code = kDefaultDiminutiveCode;
  // All accepted references get the same code, whatever the gender of each.
  for (auto& reference : references_.FoundReferences.Items) reference->FormCode = code;
  options.Options.Include(kOptionDiminutiveGuess);
  return true;
}

}  // namespace vrk
