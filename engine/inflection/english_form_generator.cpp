/*
 * Builds the English form of a dictionary rendering from number, gender, person, verb form and
 * option bits. InflectEnglishEntry cuts the code tokens and a final mark off the rendering, sends
 * the rest down the pronoun, verb or noun path, then applies adverb or noun endings and puts the
 * mark back. On the verb path EnglishVerbPhrase settles the form number and swaps modal verbs,
 * EnglishVerbForms makes the principal forms, and ActivePhrase or PassivePhrase adds the
 * auxiliaries. Word lists of exceptions are consulted before the general spelling rules. An empty
 * result means that there is no such form, and the entry's own text is used instead.
 */
#include "english_form_generator.h"

#include <array>
#include <string>
#include <string_view>
#include <utility>

#include "engine/foundations/affix_rules.h"
#include "engine/foundations/case_mapping.h"
#include "engine/foundations/grammar_codes.h"
#include "engine/foundations/language_table.h"
#include "engine/foundations/string_toolkit.h"
#include "engine/foundations/text_scanning.h"
#include "english_irregular_forms.h"
#include "word_list_sets.h"

namespace vrk {
namespace {

#include "english_form_generator_lists.inc"

// Feature bits the generator reads.
namespace bit {
inline constexpr int Perfect = 36;
inline constexpr int Continuous = 37;
inline constexpr int Negation = 70;
inline constexpr int PossessiveAlone = 76;  // "mine"
inline constexpr int SubjectOne = 77;
inline constexpr int DoSupport = 80;        // questions
inline constexpr int SamePlural = 85;
inline constexpr int DropTo = 86;
inline constexpr int Possessive = 137;
inline constexpr int Imperative = 197;
inline constexpr int Passive1 = 199;
inline constexpr int Passive2 = 200;
}  // namespace bit

// Option bits the generator reads.
namespace opt {
inline constexpr int Possessive = 25;
inline constexpr int Gerund = 26;
inline constexpr int Nominalisation = 27;
inline constexpr int PresentOrAdverb = 28;
inline constexpr int AdverbFromParticiple = 29;
}  // namespace opt

// The group flag that asks for the base form with do-support.
inline constexpr int kBaseFormFlag = 6;

// Tested against the first word of a phrase: these take neither "to" in the infinitive nor "do" in
// the base form.
inline constexpr std::string_view kModals = "<can><may><must><could><might><should><will><would><let><shall>";
// For these EnglishVerbForms makes no third person in -s and leaves the -ing, past and participle
// forms empty.
inline constexpr std::string_view kModalVerbs = "<will><shall><can><may><might><must><ought><should><would>";
inline constexpr std::string_view kNegatedWithNot = "<am><is><are><may><should>";
inline constexpr std::string_view kNoDoSupport = "<am><is><are><have><has><may><should><can><must>";
inline constexpr std::string_view kPastWithNot = "<was><were><could><might><should><ought>";
// These keep their "e" before "ing" but lose it before "ed": "singe" gives "singeing" and
// "singed".
inline constexpr std::string_view kOwnPastStem = "<be><dye><singe><eye>";
inline constexpr std::string_view kPluralOnlyCodes = "<0><04>";
inline constexpr std::string_view kNoPluralCodes = "<2><24><N><32>";
inline constexpr std::string_view kNoPluralNouns = "<statistics><regulations><euro>";
inline constexpr std::string_view kDemonstratives = "<this><that><another>";
inline constexpr std::string_view kSubjectPronouns = "<I><he><she><who><we><they>";
inline constexpr std::string_view kPossessiveDeterminers = "<my><your><thy><our><no>";
inline constexpr std::string_view kThereIs = "<there is><there was>";

// The first matching ending wins, so the longer or narrower ones stand first: "play" meets
// "ay=ays" before "y=ies", and "woo" meets "oo=oos" before "o=oes". The empty ending matches any
// word and has to stay last.
inline constexpr std::string_view kThirdPersonRules =
    "s=ses,x=xes,ch=ches,sh=shes,oo=oos,o=oes,ay=ays,ey=eys,oy=oys,uy=uys,y=ies,zz=zzes,tz=tzes,=s";
inline constexpr std::string_view kYPastRules = "ay=ayed,ey=eyed,iy=iyed,oy=oyed,uy=uyed,y=ied";
inline constexpr std::string_view kPluralRules =
    "oo=oos,o=oes,ay=ays,ey=eys,oy=oys,uy=uys,y=ies,man=men,s=ses,x=xes,ch=ches,sh=shes,zz=zzes,tz=tzes,=s";
// "ical" stands before "ic", and both end in "ically": "logical" gives "logically" and "basic"
// gives "basically".
inline constexpr std::string_view kAdverbRules = "ical=ically,ic=ically,y=ily,ble=bly,=ly";
inline constexpr std::string_view kNessRules = "y=iness,=ness";

// The word after the ending rules, or the word itself when none applies.
std::string ByRules(std::string_view word, std::string_view rules) {
  std::string result;
  return ApplySuffixRules(word, rules, result, false) ? result : std::string(word);
}

// The text is the word or begins with it and a blank.
bool BeginsWithWord(std::string_view text, std::string_view word) {
  // The blank after the word is required, so "can" is found in "can swim" but not in "cancel".
  return text == word || (text.size() > word.size() && text.starts_with(word) && text[word.size()] == ' ');
}

std::string FirstWordOf(std::string_view text) {
  std::string first, rest;
  SplitFirstWord(text, first, rest);
  return first;
}

bool IsVowel(char c) { return c == 'a' || c == 'e' || c == 'i' || c == 'o' || c == 'u'; }

// The reflexive pronoun of a person (1..6; others count as 3) and gender.
std::string_view Reflexive(int person, int gender) {
  switch (person) {
    case 1: return "myself";
    case 2: return "yourself";
    case 4: return "ourselves";
    case 5: return "yourselves";
    case 6: return "themselves";
    default: return gender == 0 ? "himself" : gender == 3 ? "herself" : "itself";
  }
}

// The possessive determiner of a person (1..6; others count as 3) and gender.
std::string_view PossessiveOf(int person, int gender) {
  switch (person) {
    case 1: return "my";
    case 2: case 5: return "your";
    case 4: return "our";
    case 6: return "their";
    default: return gender == 0 ? "his" : gender == 3 ? "her" : "its";
  }
}

// The possessive pronoun used alone of a possessive determiner.
std::string_view StandAlonePossessive(std::string_view determiner) {
  static constexpr std::array<std::pair<std::string_view, std::string_view>, 8> kTable{{
      {"my", "mine"}, {"your", "yours"}, {"his", "his"}, {"her", "hers"},
      {"its", "its"}, {"our", "ours"}, {"their", "theirs"}, {"no", "none"},
  }};
  for (const auto& [d, p] : kTable)
    if (d == determiner) return p;
  return determiner;
}

// Replaces the first occurrence of " " + word that the end of the text or a
// blank follows.
void ReplacePlaceholder(std::string& text, std::string_view word, std::string_view replacement) {
  // The leading blank keeps "one's" from matching inside "someone's", and also means that a
  // placeholder at the very start of the text is left alone.
  const std::string needle = " " + std::string(word);
  for (std::size_t at = text.find(needle); at != std::string::npos; at = text.find(needle, at + 1)) {
    const std::size_t end = at + needle.size();
    if (end == text.size() || text[end] == ' ') {
      // The replacement starts one past the match, so the blank in front stays.
      text.replace(at + 1, word.size(), replacement);
      return;
    }
  }
}

// The stems of the -ing form: the main one and, for verbs with two
// spellings, the second.
struct IngStems {
  std::string main;
  std::string second;
  bool hasSecond = false;
};

// Picks the stem to which "ing" is added. Lists of exceptions come first, then verbs in "ic", then
// the doubling of a final consonant, and last the treatment of a final "e". EnglishVerbForms also
// builds the regular past on this stem, so a change here affects "ed" forms as well as "ing"
// forms.
IngStems IngStemsOf(const std::string& verb) {
  IngStems s;
  if (verb.empty()) return s;
  // This has to follow the test for an empty verb, because back() needs at least one character.
  const std::string doubled = verb + verb.back();
  const std::string dropLast = verb.substr(0, verb.size() - 1);
  auto both = [&s](std::string main, std::string second) {
    s.main = std::move(main);
    s.second = std::move(second);
    s.hasSecond = true;
  };
  if (verb == "hie") {
    both("hy", "hie");
  } else if (In<kStemAndShortStem>(verb)) {
    both(verb, dropLast);
  } else if (In<kShortStemAndStem>(verb)) {
    both(dropLast, verb);
  } else if (In<kDoubledAndPlain>(verb)) {
    both(doubled, verb);
  } else if (In<kPlainAndDoubled>(verb)) {
    both(verb, doubled);
  } else if (In<kNeverDoubled>(verb)) {
    s.main = verb;
  } else if (In<kAlwaysDoubled>(verb)) {
    s.main = doubled;
  } else if (verb.ends_with("ic")) {
    // "panic" becomes "panick", which gives "panicking" and, through the past stem, "panicked".
    s.main = verb + "k";
  } else {
    const std::size_t n = verb.size();
    bool eRule = true;
    // A final consonant is a candidate for doubling when a vowel stands before it. The letters w
    // and x are missing from the set, so "show" and "fix" keep a plain stem.
    if (n >= 2 && std::string_view("bdfgjklmnprstvz").find(verb[n - 1]) != std::string_view::npos &&
        IsVowel(verb[n - 2])) {
      // Two vowels before the consonant rule out doubling, as in "rain". The "u" of "qu" does not
      // count as a vowel here, and the listed endings in "l" are exempt, so "quit" and "dial"
      // still go through the doubling tests unless a list above has caught them.
      const bool vowelBefore = n >= 3 && IsVowel(verb[n - 3]) && (n < 4 || verb.substr(n - 4, 2) != "qu") &&
                               !EndsWithAnyOf(verb, "ual,ial,uel,iel", true);
      if (!vowelBefore) {
        eRule = false;
        if (verb[n - 1] == 'l') {
          // Both spellings are kept, the doubled one first: "travel" gives "travelling" and then
          // "traveling".
          both(doubled, verb);
        } else if (EndsWithAnyOf(verb, kDoublingEndings, true)) {
          s.main = doubled;
        } else if (EndsWithAnyOf(verb, "it,en,on,er,or,om", true)) {
          // Such endings are usually unstressed, as in "visit", "open" and "offer", so the
          // consonant stays single. The doubling endings are tested earlier and win over these.
          s.main = verb;
        } else {
          s.main = doubled;
        }
      }
    }
    if (eRule) {
      // "ie=y" has to come before "e=": "die" gives "dy" for "dying", while "make" gives "mak" for
      // "making". A verb in "ee" keeps both letters, as in "seeing".
      if (verb.ends_with('e') && !verb.ends_with("ee") && !In<kOwnPastStem>(verb))
        s.main = ByRules(verb, "ie=y,e=");
      else
        s.main = verb;
    }
  }
  return s;
}

// Splits a comma-separated list of alternatives into up to three trimmed
// forms.
void SplitAlternatives(std::string_view text, std::string* first, std::string* second, std::string* third) {
  std::string* outs[] = {first, second, third};
  std::size_t from = 0;
  // Outputs beyond the alternatives present are left untouched, and a fourth alternative is
  // ignored. "learned, learnt" fills the first two and leaves the third as it was.
  for (std::string* out : outs) {
    if (from > text.size()) break;
    const std::size_t comma = text.find(',', from);
    *out = Trim(text.substr(from, comma == std::string_view::npos ? std::string_view::npos : comma - from));
    if (comma == std::string_view::npos) break;
    from = comma + 1;
  }
}

// The auxiliary words of a tense before the participle, plain and negated.
struct Auxiliary {
  // Each text ends in a blank, so that a participle can be appended directly.
  std::string_view plain, negated;
};

// The auxiliary of the continuous, perfect and perfect continuous forms
// (5..18) in the active voice; empty for any other form.
Auxiliary ActiveAuxiliary(int f, int person) {
  const bool third = person == 3;
  const bool firstOrThird = person == 1 || person == 3;
  // The forms come in blocks of four, each in the order present, past, future, conditional: 5 to 8
  // continuous, 9 to 12 perfect, 13 to 16 perfect continuous. Forms 17 and 18 are the perfect
  // infinitive without and with "to".
  switch (f) {
    case 5:
      if (person == 1) return {"am ", "am not "};
      return third ? Auxiliary{"is ", "is not "} : Auxiliary{"are ", "are not "};
    case 6: return firstOrThird ? Auxiliary{"was ", "was not "} : Auxiliary{"were ", "were not "};
    case 7: return {"will be ", "will not be "};
    case 8: return {"would be ", "would not be "};
    case 9: return third ? Auxiliary{"has ", "has not "} : Auxiliary{"have ", "have not "};
    case 10: return {"had ", "had not "};
    case 11: return {"will have ", "will not have "};
    case 12: return {"would have ", "would not have "};
    case 13: return third ? Auxiliary{"has been ", "has not been "} : Auxiliary{"have been ", "have not been "};
    case 14: return {"had been ", "had not been "};
    case 15: return {"will have been ", "will not have been "};
    case 16: return {"would have been ", "would not have been "};
    case 17: return {"have ", "have not "};
    case 18: return {"to have ", "to have not "};
    default: return {};
  }
}

// The active verb phrase of form f.
std::string ActivePhrase(const EnglishVerbFormSet& v, const std::string& prepared, int f, int number, int person,
                         bool neg, bool question, bool doSupport, bool baseForm) {
  std::string w, r;
  if (baseForm) {
    if (!question) return v.inf;
    // The caller also sets question for a negation, so negative base forms come this way too:
    // "swim" gives "do not swim". The rest keeps its leading blank, so the pieces join with single
    // blanks.
    SplitFirstWord(v.inf, w, r);
    if (In<kModals>(w)) return neg ? w + " not" + r : v.inf;
    return (neg ? "do not " : "do ") + w + r;
  }
  const std::string notWord = neg ? "not " : "";
  switch (f) {
    case 1: {
      // Persons 1 and 3 have fields of their own because of "be"; the digits in the name of the
      // shared field are the persons that use it.
      const std::string& present = person == 1 ? v.pres1 : person == 3 ? v.pres3 : v.pres2456;
      SplitFirstWord(present, w, r);
      if (neg) {
        // The negation is decided by the first word, and "do" is the last choice: "can swim" gives
        // "cannot swim", "must go" gives "need not go", and "goes" gives "does not go".
        if (In<kNegatedWithNot>(w)) return w + " not" + r;
        if (w == "can") return "cannot" + r;
        if (w == "must") return "need not" + r;
        return (person == 3 ? "does not " : "do not ") + v.inf;
      }
      // "have" as the main verb asks with "do" ("Do you have a cat?"); as
      // "have got" it stays in front ("Have you got a cat?").
      const bool mainHave = (w == "have" || w == "has") && !r.starts_with(" got");
      // After "do" the infinitive is used, not the inflected present: "goes" becomes "does go".
      if (doSupport && (!In<kNoDoSupport>(w) || mainHave)) return (person == 3 ? "does " : "do ") + v.inf;
      return present;
    }
    case 2: {
      std::string result;
      // The bare phrase becomes "could". With a verb after it, as in "be able to swim", this test
      // fails and the past of "be" is used further down, giving "was able to swim".
      if (prepared == "be able to" || prepared == "be able") {
        result = "could";
      } else {
        SplitFirstWord(prepared, w, r);
        if (w == "can") result = "could" + r;
        else if (w == "may") result = "might" + r;
        else if (w == "must") result = "had to" + r;
        else if (w == "should") result = "should" + r;
        else if (w == "ought") result = "ought" + r;
        else result = person == 1 || person == 3 ? v.past13 : v.past2456;
      }
      if (question) {
        SplitFirstWord(result, w, r);
        // Forms that take "not" themselves do without "did": "was able" gives "was not able". For
        // others the past is dropped in favour of "did" and the infinitive, so "had to go" becomes
        // "did not have to go".
        if (In<kPastWithNot>(w)) {
          if (neg) result = w + " not" + r;
        } else {
          result = (neg ? "did not " : "did ") + v.inf;
        }
      }
      return result;
    }
    case 3: return (neg ? "will not " : "will ") + v.inf;
    case 4: return (neg ? "would not " : "would ") + v.inf;
    case 30:
      // Persons 2 and 5 are addressed directly and negate with "do not"; person 4 uses "let us";
      // the others take a bare "not".
      if (person == 2 || person == 5) return (neg ? "do not " : "") + v.inf;
      if (person == 4) return (neg ? "let us not " : "let us ") + v.inf;
      return notWord + v.inf;
    case 90: return notWord + v.cont;
    case 91: return notWord + v.perfect;
    case 92: {
      std::string gerund = v.cont;
      if (number == 2) {
        // The plural "s" belongs to the first word, not to what follows it: "coming in" gives
        // "comings in".
        const std::size_t blank = gerund.find(' ');
        if (blank == std::string::npos)
          gerund += 's';
        else
          gerund.insert(blank, "s");
      }
      return notWord + gerund;
    }
    case 93: return (neg ? "having not " : "having ") + v.perfect;
    // A phrase that starts with a modal or "let" takes no "to", so "let go" stays as it is while
    // "go" gives "to go".
    case 99: return notWord + (In<kModals>(FirstWordOf(prepared)) ? v.inf : "to " + v.inf);
    default: break;
  }
  if (f >= 5 && f <= 8) {
    const Auxiliary aux = ActiveAuxiliary(f, person);
    return std::string(neg ? aux.negated : aux.plain) + v.cont;
  }
  if ((f >= 9 && f <= 12) || f == 17 || f == 18) {
    const Auxiliary aux = ActiveAuxiliary(f, person);
    return std::string(neg ? aux.negated : aux.plain) + v.perfect;
  }
  // The "been" is part of the auxiliary, so the perfect continuous takes the -ing form just as the
  // continuous does: "has been " and "going".
  if (f >= 13 && f <= 16) {
    const Auxiliary aux = ActiveAuxiliary(f, person);
    return std::string(neg ? aux.negated : aux.plain) + v.cont;
  }
  // A form number that nothing above handles falls back to the infinitive, so the active phrase
  // does not come out empty for it.
  return notWord + v.inf;
}

// The passive verb phrase of form f; empty for a form it has none of.
std::string PassivePhrase(const EnglishVerbFormSet& v, const std::string& prepared, int f, int person, bool neg) {
  const bool firstOrThird = person == 1 || person == 3;
  Auxiliary aux;
  switch (f) {
    case 1:
      aux = person == 1   ? Auxiliary{"am ", "am not "}
            : person == 3 ? Auxiliary{"is ", "is not "}
                          : Auxiliary{"are ", "are not "};
      break;
    case 2: case 9: case 10: case 13: case 14:
      // The past and the perfect forms share one auxiliary in the passive: form 9 with person 3
      // gives "was written", as form 2 does.
      aux = firstOrThird ? Auxiliary{"was ", "was not "} : Auxiliary{"were ", "were not "};
      break;
    case 3: case 11: case 12: case 15: case 16: aux = {"will be ", "will not be "}; break;
    case 4: aux = {"would be ", "would not be "}; break;
    case 30:
      if (person == 2 || person == 5) aux = {"be ", "do not be "};
      else if (person == 4) aux = {"let us be ", "let us not be "};
      else aux = {"be ", "not be "};
      break;
    case 90: case 92: aux = {"being ", "not being "}; break;
    case 93: aux = {"having been ", "not having been "}; break;
    case 91: case 98: case 99: {
      // Form 98 has a bare "be" in every case; the other two have "to be" unless the phrase starts
      // with a modal.
      const std::string be = f == 98 || In<kModals>(FirstWordOf(prepared)) ? "be " : "to be ";
      return (neg ? "not " : "") + be + v.perfect;
    }
    // Among the forms that end here are 5 to 8. EnglishVerbPhrase passes the empty text on, and
    // InflectEnglishEntry then uses the uninflected text.
    default: return "";
  }
  return std::string(neg ? aux.negated : aux.plain) + v.perfect;
}

}  // namespace

// The rest keeps its leading blank, so first + rest always gives the text back. Callers rely on
// this when they put an inflected first word in front of the rest.
void SplitFirstWord(std::string_view text, std::string& first, std::string& rest) {
  const std::size_t blank = text.find(' ');
  if (blank == std::string_view::npos) {
    first = std::string(text);
    rest.clear();
    return;
  }
  first = std::string(text.substr(0, blank));
  rest = std::string(text.substr(blank));
}

// Splits the phrase into prefix, verb and suffix, inflects the verb alone and puts the other two
// back around each form through wrap. For "look after" the suffix is " after", so the past is
// "looked after".
EnglishVerbFormSet EnglishVerbForms(std::string_view text, [[maybe_unused]] std::string_view code) {
  EnglishVerbFormSet f;
  std::string prefix, verb, suffix;
  if (In<kPrefixedVerbs>(text)) {
    SplitFirstWord(text, prefix, verb);
    // The blank between the two parts moves from the verb to the prefix; everything after the
    // first word is then treated as the verb.
    prefix += ' ';
    verb.erase(0, 1);
  } else if (text == "never say die") {
    prefix = "never ";
    verb = "say";
    suffix = " die";
  } else {
    SplitFirstWord(text, verb, suffix);
    if (verb == "not" && !suffix.empty()) {
      std::string rest = suffix.substr(1);
      // "not to go" is reduced to the prefix "not " and the verb "go", which gives "not going"
      // without a stray "to".
      if (rest.starts_with("to ")) rest.erase(0, 3);
      prefix = "not ";
      SplitFirstWord(rest, verb, suffix);
    }
  }
  // This has to be noted before the digit is dropped, because afterwards "lie2" and "lie" look the
  // same. The first takes "lied", while the second can be looked up among the irregular verbs.
  const bool lieToTellUntruths = verb == "lie2";
  verb = DropTrailingDigits(verb);
  auto wrap = [&prefix, &suffix](std::string_view core) { return prefix + std::string(core) + suffix; };

  f.inf = std::string(text);
  f.pres2456 = wrap(verb);
  if (verb == "be") {
    f.pres1 = wrap("am");
    f.pres2456 = wrap("are");
  }
  if (!In<kModalVerbs>(verb) && !verb.empty()) {
    // "be" and "have" are set apart because the spelling rules would give "bes" and "haves".
    f.pres3 = wrap(verb == "be" ? "is" : verb == "have" ? "has" : ByRules(verb, kThirdPersonRules));
    const IngStems s = IngStemsOf(verb);
    f.cont = wrap(s.main + "ing");
    if (s.hasSecond) f.contf2 = wrap(s.second + "ing");
    // The past stem is not always the -ing stem. A verb in "e" loses that one letter, so "die"
    // gives "di" and "died" although its -ing stem is "dy"; "stop" shares the doubled "stopp" for
    // "stopping" and "stopped".
    const std::string pastStem = In<kOwnPastStem>(s.main) ? s.main.substr(0, s.main.size() - 1)
                                 : verb.ends_with('e')    ? verb.substr(0, verb.size() - 1)
                                                          : s.main;
    std::string past, participle;
    if (lieToTellUntruths) {
      f.past13 = f.past2456 = f.perfect = wrap("lied");
    } else if (verb == "be") {
      f.past13 = wrap("was");
      f.past2456 = wrap("were");
      f.perfect = wrap("been");
    } else if (verb == "used") {
      // "used" is already a past form and must not get another "ed".
      f.past2456 = f.perfect = wrap("used");
    } else if (EnglishIrregularVerbForms(verb, false, past, participle)) {
      // The table holds the alternatives as comma-separated text, so they are split first. Each
      // one present is then wrapped on its own; an empty one is skipped, since wrapping it would
      // leave just the prefix and suffix.
      SplitAlternatives(past, &f.past2456, &f.pastf2, &f.pastf3);
      SplitAlternatives(participle, &f.perfect, &f.perfectf2, &f.perfectf3);
      for (std::string* form : {&f.past2456, &f.pastf2, &f.pastf3, &f.perfect, &f.perfectf2, &f.perfectf3})
        if (!form->empty()) *form = wrap(*form);
    } else if (!verb.ends_with('y')) {
      f.past2456 = f.perfect = wrap(pastStem + "ed");
      if (s.hasSecond) {
        std::string stem = s.second;
        // Without this a second stem in "e" would end in "eed".
        if (stem.ends_with('e')) stem.pop_back();
        f.pastf2 = f.perfectf2 = wrap(stem + "ed");
      }
    } else {
      // "try" gives "tried" and "play" gives "played"; these verbs do not go through the doubled
      // stems.
      f.past2456 = f.perfect = wrap(ByRules(verb, kYPastRules));
    }
    f.formaer = wrap(pastStem + "er");
  }
  // Verbs with one form for several persons have it in the shared field alone, so the gaps are
  // filled last and ActivePhrase can read the field of any person. Modal verbs still have an empty
  // past after this.
  if (f.pres1.empty()) f.pres1 = f.pres2456;
  if (f.pres3.empty()) f.pres3 = f.pres2456;
  if (f.past13.empty()) f.past13 = f.past2456;
  return f;
}

std::string EnglishVerbPhrase(std::string_view verb, std::string_view code, int number, int gender, int person,
                              int verbForm, int groupKind, const FeatureSet& features, const OptionSet& options,
                              EnglishGroupFlags groupFlags) {
  std::string text(verb);
  // The "to" is taken off here because the forms that need it add it themselves.
  if (text.starts_with("to ")) text.erase(0, 3);
  std::string subject;
  if (text.starts_with("one ")) {
    // A subject inside the text is set aside and put back at the very end, so that auxiliaries
    // come between it and the verb.
    text.erase(0, 4);
    subject = "one";
  } else if (text == "it is necessary") {
    text = "be necessary";
    subject = "it";
  } else if (text == "is visible") {
    text = "be visible";
  } else if (text == "it is visible") {
    text = "be visible";
    subject = "it";
  } else if (text.starts_with("it is ") || text.starts_with("it was ")) {
    // The search starts at the blank after "is" or "was", so both lengths work: "it is possible"
    // becomes "be possible", and form 3 then gives "it will be possible".
    text = "be " + text.substr(text.find(' ', 3) + 1);
    subject = "it";
  }

  int f = verbForm;
  // The cases are in order of precedence: an imperative outranks a gerund, and a form of 0 or less
  // means the infinitive, 99. The present set in the first case can still be shifted to the
  // continuous below.
  if (features.Has(bit::Continuous) && options.Has(opt::PresentOrAdverb)) f = 1;
  else if (features.Has(bit::Imperative)) f = 30;
  else if (options.Has(opt::Gerund)) f = 92;
  else if (f <= 0) f = 99;

  const bool passive = groupKind == kPassiveGroupKind || features.Has(bit::Passive1) || features.Has(bit::Passive2);
  const bool perfect = features.Has(bit::Perfect);
  const bool continuous = features.Has(bit::Continuous);
  // A simple active form moves by whole blocks of four: past 2 with the perfect bit becomes 10,
  // "had", with the continuous bit 6, "was", and with both 14, "had been". Imperative and passive
  // phrases keep their number.
  if (f >= 1 && f <= 4 && groupKind != kPassiveGroupKind && (perfect || continuous) &&
      !features.Has(bit::Imperative) && !features.Has(bit::Passive1) && !features.Has(bit::Passive2))
    f += perfect && continuous ? 12 : continuous ? 4 : 8;

  // "can" and "must" have no forms but the present: elsewhere "be able to"
  // and "have to" stand for them, and in the present the other way round.
  static constexpr std::array<std::pair<std::string_view, std::string_view>, 3> kModalPairs{{
      {"can", "be able to"}, {"can", "be able"}, {"must", "have to"}}};
  // "be able to" stands before "be able": in the present "be able to swim" must become "can swim",
  // and the shorter phrase would leave "can to swim". The loop stops after one replacement, so a
  // word just exchanged is not treated again.
  for (const auto& [modal, phrase] : kModalPairs) {
    const std::string_view from = f == 1 ? phrase : modal;
    const std::string_view to = f == 1 ? modal : phrase;
    if (BeginsWithWord(text, from)) {
      text = std::string(to) + text.substr(from.size());
      break;
    }
  }

  const EnglishVerbFormSet forms = EnglishVerbForms(text, code);
  const bool neg = features.Has(bit::Negation);
  // A negation needs "did" as much as a question does. The plain bit is still passed separately,
  // because the present tense handles the two cases in different ways.
  const bool question = neg || features.Has(bit::DoSupport);
  std::string result;
  if (options.Has(opt::AdverbFromParticiple)) {
    // InflectEnglishEntry adds the adverb ending later: "surprise" gives "surprising" here and
    // "surprisingly" there.
    result = forms.cont;
  } else if (f == 94) {
    // Form 94 is the noun in "er": "write" gives "writer".
    result = forms.formaer;
  } else if (!passive) {
    const bool baseForm = ((groupFlags >> kBaseFormFlag) & 1U) != 0;
    result = ActivePhrase(forms, text, f, number, person, neg, question, features.Has(bit::DoSupport), baseForm);
  } else {
    result = PassivePhrase(forms, text, f, person, neg);
  }
  // Returned before a subject is added, so that the caller can still recognise a form that does
  // not exist.
  if (result.empty()) return result;

  if (features.Has(bit::SubjectOne) && subject.empty()) result = "one " + result;
  if (features.Has(bit::DropTo)) {
    // In "not to go" the "to " starts at position 4, after "not ", which leaves "not go".
    if (result.starts_with("to ")) result.erase(0, 3);
    else if (result.starts_with("not to ")) result.erase(4, 3);
  }
  // The placeholders agree with the person and gender asked for: "wash oneself" in the third
  // person feminine present ends as "washes herself".
  ReplacePlaceholder(result, "oneself", Reflexive(person, gender));
  ReplacePlaceholder(result, "one's", PossessiveOf(person, gender));
  if (!subject.empty()) result = subject + " " + result;
  return result;
}

// An empty plural or singular means that the noun has no such form. The grammar code decides
// first, then the table of irregular plurals for the whole noun, and then the rules for the one
// part of a phrase that inflects.
EnglishNounPluralSet EnglishNounPlurals(std::string_view noun, std::string_view code) {
  EnglishNounPluralSet p;
  p.singular = std::string(noun);
  if (code == "10") {
    p.plural = p.singular;
    return p;
  }
  if (IsInAngleList(code, kNoPluralCodes, false, false)) return p;
  if (IsInAngleList(code, kPluralOnlyCodes, false, false)) {
    p.singular.clear();
    p.plural = std::string(noun);
    return p;
  }
  if (IsInAngleList(noun, kNoPluralNouns, false, false)) return p;
  // The whole phrase is looked up before it is taken apart, so a table entry can override the
  // rules for compounds.
  if (EnglishIrregularPlural(noun, true, p.plural)) return p;
  if (noun.ends_with('.') || noun.starts_with("a ")) return p;

  // head + middle + tail: only the middle inflects ("bill of rights",
  // "post office").
  std::string_view head, middle = noun, tail;
  const std::size_t firstBlank = noun.find(' ');
  if (firstBlank != std::string_view::npos) {
    std::size_t prepositionBlank = std::string_view::npos;
    bool secondWord = true;
    for (std::size_t blank = firstBlank; blank != std::string_view::npos; blank = noun.find(' ', blank + 1)) {
      const std::size_t next = noun.find(' ', blank + 1);
      const std::string_view word =
          noun.substr(blank + 1, next == std::string_view::npos ? std::string_view::npos : next - blank - 1);
      if (In<kPluralPrepositions>(word)) {
        prepositionBlank = blank;
        break;
      }
      secondWord = false;
    }
    if (prepositionBlank != std::string_view::npos) {
      tail = noun.substr(prepositionBlank);
      // When the preposition is the second word, the first word inflects: "bill of rights" gives
      // "bills of rights". Otherwise the first word goes to the head and what stands between it
      // and the preposition inflects: "prime minister of state" gives "prime ministers of state".
      const std::size_t headEnd = secondWord ? 0 : firstBlank + 1;
      head = noun.substr(0, headEnd);
      middle = noun.substr(headEnd, prepositionBlank - headEnd);
    } else {
      // Without a preposition the last word inflects, as in "post offices".
      const std::size_t lastBlank = noun.rfind(' ');
      head = noun.substr(0, lastBlank + 1);
      middle = noun.substr(lastBlank + 1);
    }
  }
  std::string form;
  std::string second;
  if (!EnglishIrregularPlural(middle, true, form)) {
    form = ByRules(middle, kPluralRules);
    // A noun in a single "o" gets both spellings, "zeroes" and "zeros"; one in "oo" has just the
    // form in "s".
    if (middle.ends_with('o') && !middle.ends_with("oo")) second = ByRules(middle, "o=os");
  }
  p.plural = std::string(head) + form + std::string(tail);
  if (!second.empty()) p.plural2 = std::string(head) + second + std::string(tail);
  return p;
}

std::string EnglishNounForm(std::string_view noun, std::string_view code, int number, const FeatureSet& features,
                            const OptionSet& options, [[maybe_unused]] EnglishGroupFlags groupFlags) {
  std::string result;
  if (In<kInvariantNouns>(noun) || features.Has(bit::SamePlural)) {
    result = std::string(noun);
  } else {
    EnglishNounPluralSet forms = EnglishNounPlurals(noun, code);
    result = number == 2 ? std::move(forms.plural) : std::move(forms.singular);
  }
  // The ending follows the chosen form, not the number alone: "dogs" gives "dogs'", but the plural
  // "children" gives "children's". A form that does not exist stays empty, so that the caller can
  // replace it.
  if ((options.Has(opt::Possessive) || features.Has(bit::Possessive)) && !result.empty())
    result += number == 2 && result.ends_with('s') ? "'" : "'s";
  return result;
}

std::string EnglishPronounForm(std::string_view pronoun, [[maybe_unused]] std::string_view code, int number,
                               int gender, int person, int caseNumber, const FeatureSet& features) {
  const std::string p(pronoun);
  if (In<kDemonstratives>(p) && number == 2) {
    return p == "this" ? "these" : p == "that" ? "those" : "other";
  }
  // Every case after the first shares one object form; "who" is the pronoun left for the last
  // return.
  if (In<kSubjectPronouns>(p) && caseNumber > 1) {
    if (p == "I") return "me";
    if (p == "he") return "him";
    if (p == "she") return "her";
    if (p == "we") return "us";
    if (p == "they") return "them";
    return "whom";
  }
  if (In<kPossessiveDeterminers>(p) && features.Has(bit::PossessiveAlone)) {
    return p == "thy" ? p : std::string(StandAlonePossessive(p));
  }
  if (p == "oneself" || p == "one's" || p == "one's own" || p == "one's name is") {
    // Without a valid person the placeholder stays as it is, so a direct caller gets "oneself"
    // back.
    if (person < 1 || person > 6) return p;
    if (p == "oneself") return std::string(Reflexive(person, gender));
    const std::string_view possessive = PossessiveOf(person, gender);
    if (p == "one's")
      return std::string(features.Has(bit::PossessiveAlone) ? StandAlonePossessive(possessive) : possessive);
    if (p == "one's own") return std::string(possessive) + " own";
    return std::string(possessive) + " name is";
  }
  if (In<kThereIs>(p) && person == 6) return p == "there is" ? "there are" : "there were";
  return p;
}

std::string EnglishAdverbOf(std::string_view word) {
  if (word.empty() || word.find(' ') != std::string_view::npos) return std::string(word);
  // A first character that upper-casing leaves unchanged is a capital or no letter at all; such
  // words, names among them, get no ending.
  if (UpCaseChar1250(word[0]) == word[0]) return std::string(word);
  return ByRules(word, kAdverbRules);
}

std::string EnglishComparison(std::string_view adjective, int degree) {
  // Degree 1 is the comparative and 2 the superlative; any other value gives the adjective
  // unchanged. Adjectives outside the table take "more" or "most".
  if (degree != 1 && degree != 2) return std::string(adjective);
  for (const EnglishComparisonRow& row : kComparisons)
    if (row.adjective == adjective) return std::string(degree == 1 ? row.comparative : row.superlative);
  return (degree == 1 ? "more " : "most ") + std::string(adjective);
}

std::string InflectEnglishEntry(std::string_view rendering, int wordClass, int number, int fallbackGender,
                                int gender, int person, int verbForm, int caseNumber, int groupKind,
                                const FeatureSet& features, const OptionSet& options, EnglishGroupFlags groupFlags) {
  // An invalid person becomes the third before any path is chosen, so all of them work with the
  // same value.
  if (person < 1 || person > 6) person = 3;
  // A gender outside 0..4 (also the -1 of "no gender") takes the fallback.
  if (gender < 0 || gender > 4) gender = fallbackGender < 0 || fallbackGender > 4 ? 0 : fallbackGender;

  // Take the " *code" tokens out; the first is the grammar code.
  const std::string trimmed = Trim(rendering);
  std::string text;
  std::string code;
  bool haveCode = false;
  for (std::size_t i = 0; i < trimmed.size();) {
    if (trimmed[i] == ' ' && i + 1 < trimmed.size() && trimmed[i + 1] == '*') {
      const std::size_t end = trimmed.find(' ', i + 1);
      if (!haveCode) {
        // In "house *7 tall" the code starts two characters after the blank and ends before the
        // next one, which gives "7".
        code = trimmed.substr(i + 2, end == std::string::npos ? std::string::npos : end - i - 2);
        haveCode = true;
      }
      if (end == std::string::npos) break;
      // Scanning goes on at the blank after the token, so a second token directly behind it is
      // recognised, and "house *7 tall" leaves "house tall".
      i = end;
      continue;
    }
    text += trimmed[i++];
  }
  // A code in the entry overrides the word class passed by the caller.
  if (!code.empty()) wordClass = WordClassOfEntryCode(code, kLangEnglish, false, false, text);
  text = Trim(text);
  if (text.empty()) return "";

  // A final mark is carried through the generation.
  std::string mark;
  // The double mark is tried before the single one, which would match it too and leave one
  // character in the text. A text that consists of nothing but a mark is kept.
  for (std::string_view m : {std::string_view("\xF7\xF7"), std::string_view("\xF7"), std::string_view("-")}) {
    if (text.size() > m.size() && text.ends_with(m)) {
      mark = std::string(m);
      text = TrimRight(text.substr(0, text.size() - m.size()));
      break;
    }
  }
  number = number == 2 ? 2 : 1;

  std::string result;
  if (In<kPronounRenderings>(text)) {
    // Pronouns are recognised by their text before the word class is considered. A missing case
    // counts as the first, which keeps the subject form.
    result = EnglishPronounForm(text, code, number, gender, person, caseNumber < 1 ? 1 : caseNumber, features);
  } else if (wordClass == word_class::Verb || options.Has(opt::Gerund)) {
    // The gerund option brings words of other classes here as well, since the -ing form is made on
    // the verb path.
    result = EnglishVerbPhrase(text, code, number, gender, person, verbForm, groupKind, features, options,
                               groupFlags);
  } else if (wordClass == word_class::Noun) {
    result = EnglishNounForm(text, code, number, features, options, groupFlags);
  } else if (options.Has(opt::AdverbFromParticiple)) {
    result = EnglishVerbPhrase(text, code, number, gender, person, verbForm, groupKind, features, options,
                               groupFlags);
  } else {
    result = text;
  }
  // A form that does not exist falls back to the text itself, so a non-empty entry still gives a
  // result.
  if (result.empty()) result = text;
  // A word that is already an adverb gets no second ending.
  if ((options.Has(opt::PresentOrAdverb) || options.Has(opt::AdverbFromParticiple)) &&
      wordClass != word_class::Adverb)
    result = EnglishAdverbOf(result);
  // The ending "ness" suits a single word, as in "happy", "happiness"; a phrase takes "being" in
  // front instead.
  if (options.Has(opt::Nominalisation))
    result = result.find(' ') != std::string::npos ? "being " + result : ByRules(result, kNessRules);
  // The mark goes back on last, after the ending rules have worked on the bare word.
  if (!result.empty()) result += mark;
  return result;
}

std::string InflectEnglishWord(std::string_view rendering, int wordClass, int number, int fallbackGender, int person,
                               int verbForm, int caseNumber) {
  // The gender -1 is outside the valid range, so the fallback gender decides; no features, options
  // or group flags apply.
  return InflectEnglishEntry(rendering, wordClass, number, fallbackGender, -1, person, verbForm, caseNumber, 0,
                             FeatureSet{}, OptionSet{}, 0);
}

}  // namespace vrk
