// Driver registrations of the entry inflection and the English form
// generator, and the subcommands
//
//   vrk inflect "ENTRY" [--case N --number N --gender N --gender-class N
//               --verb-number N --person N --tense N --mood N --form N
//               --degree N --voice N --after-preposition --adverb
//               --resolve-pronoun --variant]
//
// which prints the Polish form of a rendering "lemma *code" (defaults: case
// 1, number 1, gender 1, the gender class and verb number equal to the gender
// and number, person 3, verb form 0, degree 0, voice 0). --form gives the
// verb module's form number; without it --tense N (1 present, 2 past, 3
// future) is that number, and --mood 2 (conditional) or 3 (imperative) gives
// the forms 4 and 5.
//
//   vrk english "ENTRY" [--class N --number N --gender N --fallback-gender N
//               --person N --form N --case N --group-kind N --negated
//               --question --perfect --continuous --passive --imperative
//               --feature N --option N --group-flag N]
//   vrk english --forms "VERB"
//   vrk english --plurals "NOUN" [--code CODE]
//
// which prints the English text of a rendering ("go *8") for the values given
// (defaults: class 0, number 1, gender -1, fallback gender 0, person 3, form 0,
// case 1, no bits); --feature, --option and --group-flag set one bit each and
// may repeat. --forms prints the fifteen forms of a verb and --plurals the
// singular and plurals of a noun, one "slot=form" line each.
#include <iostream>
#include <string>
#include <string_view>
#include <vector>

#include "driver.h"
#include "engine/foundations/engine_text.h"
#include "engine/inflection/english_form_generator.h"
#include "engine/dictionaries/meaning_words.h"
#include "engine/inflection/entry_inflection.h"
#include "engine/inflection/phrase_inflection.h"

namespace vrk {
namespace {
using driver::Function;

constexpr const char* kEnglishUsage =
    "usage: vrk english \"ENTRY\" [--class N --number N --gender N --fallback-gender N --person N --form N "
    "--case N --group-kind N --negated --question --perfect --continuous --passive --imperative --feature N "
    "--option N --group-flag N] | --forms \"VERB\" | --plurals \"NOUN\" [--code CODE]";

void PrintLine(std::string_view engineText) { std::cout << EngineToUtf8(engineText) << "\n"; }

constexpr const char* kInflectUsage =
    "usage: vrk inflect \"ENTRY\" [--case N --number N --gender N --gender-class N --verb-number N --person N "
    "--tense N --mood N --form N --degree N --voice N --after-preposition --adverb --resolve-pronoun --variant]";

int Inflect(driver::Args args) {
  int caseNumber = 1, number = 1, gender = 1, genderClass = -100, verbNumber = -100, person = 3, degree = 0;
  int voice = 0, form = -1, tense = 0, mood = 1;
  bool afterPreposition = false, adverb = false, resolvePronoun = false, variant = false;
  std::string entry;
  bool haveEntry = false;
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& arg = args[i];
    auto numberArg = [&]() {
      if (i + 1 >= args.size()) throw driver::UsageError(kInflectUsage);
      return driver::Value<int>::Parse(args[++i]);
    };
    if (arg == "--case") caseNumber = numberArg();
    else if (arg == "--number") number = numberArg();
    else if (arg == "--gender") gender = numberArg();
    else if (arg == "--gender-class") genderClass = numberArg();
    else if (arg == "--verb-number") verbNumber = numberArg();
    else if (arg == "--person") person = numberArg();
    else if (arg == "--tense") tense = numberArg();
    else if (arg == "--mood") mood = numberArg();
    else if (arg == "--form") form = numberArg();
    else if (arg == "--degree") degree = numberArg();
    else if (arg == "--voice") voice = numberArg();
    else if (arg == "--after-preposition") afterPreposition = true;
    else if (arg == "--adverb") adverb = true;
    else if (arg == "--resolve-pronoun") resolvePronoun = true;
    else if (arg == "--variant") variant = true;
    else if (!haveEntry && !arg.starts_with("--")) {
      entry = driver::Value<std::string>::Parse(arg);
      haveEntry = true;
    } else {
      throw driver::UsageError(kInflectUsage);
    }
  }
  if (!haveEntry) throw driver::UsageError(kInflectUsage);
  if (mood < 1 || mood > 3) throw driver::UsageError("the mood is 1 indicative, 2 conditional or 3 imperative");
  const int verbForm = form >= 0 ? form : mood == 2 ? 4 : mood == 3 ? 5 : tense;
  std::string result;
  InflectPolishEntry(entry, caseNumber, number, gender, genderClass == -100 ? gender : genderClass,
                     verbNumber == -100 ? number : verbNumber, verbForm, person, degree, voice, afterPreposition,
                     adverb, resolvePronoun, variant, result);
  PrintLine(result);
  return 0;
}

// The entry inflection's calls with their out-parameters last.
void InflectPolishEntryCall(std::string_view entry, int caseNumber, int number, int gender, int genderClass,
                            int verbNumber, int verbForm, int person, int degree, int voice, bool pronounOption,
                            bool adjectiveOption, bool resolvePronoun, bool variant, std::string& result) {
  InflectPolishEntry(entry, caseNumber, number, gender, genderClass, verbNumber, verbForm, person, degree, voice,
                     pronounOption, adjectiveOption, resolvePronoun, variant, result);
}

// The features of a phrase from the values the driver is given.
InflectionFeatures PhraseFeatures(int caseNumber, int number, int gender, int person, int verbForm) {
  InflectionFeatures f;
  f.Case = caseNumber;
  f.Number = number;
  f.Gender = gender;
  f.GenderClass = gender;
  f.VerbNumber = number;
  f.Person = person;
  f.VerbForm = verbForm;
  return f;
}

// A meaning text ("kot *10 czarny *5") inflected word by word.
std::string InflectWordListCall(std::string_view text, int language, int caseNumber, int number, int gender,
                                int person, int verbForm) {
  TCustomSlownikZnaczenieSTL words("*");
  words.SetText(text);
  std::string result;
  InflectWordList(words, PhraseFeatures(caseNumber, number, gender, person, verbForm), language, result);
  return result;
}

std::string FormatMeasureCall(int unit, int language, double value, int caseNumber, int number, int gender) {
  std::string result;
  FormatMeasure(unit, PhraseFeatures(caseNumber, number, gender, 3, 0), language, value, result);
  return result;
}

int English(driver::Args args) {
  int wordClass = 0, number = 1, gender = -1, fallbackGender = 0, person = 3, verbForm = 0, caseNumber = 1;
  int groupKind = 0;
  FeatureSet features;
  OptionSet options;
  EnglishGroupFlags groupFlags = 0;
  bool forms = false, plurals = false;
  std::string entry, code;
  bool haveEntry = false;
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& arg = args[i];
    auto numberArg = [&]() {
      if (i + 1 >= args.size()) throw driver::UsageError(kEnglishUsage);
      return driver::Value<int>::Parse(args[++i]);
    };
    if (arg == "--class") wordClass = numberArg();
    else if (arg == "--number") number = numberArg();
    else if (arg == "--gender") gender = numberArg();
    else if (arg == "--fallback-gender") fallbackGender = numberArg();
    else if (arg == "--person") person = numberArg();
    else if (arg == "--form") verbForm = numberArg();
    else if (arg == "--case") caseNumber = numberArg();
    else if (arg == "--group-kind") groupKind = numberArg();
    else if (arg == "--negated") features.Include(70);
    else if (arg == "--question") features.Include(80);
    else if (arg == "--perfect") features.Include(36);
    else if (arg == "--continuous") features.Include(37);
    else if (arg == "--passive") features.Include(199);
    else if (arg == "--imperative") features.Include(197);
    else if (arg == "--feature") features.Include(numberArg());
    else if (arg == "--option") options.Include(numberArg());
    else if (arg == "--group-flag") {
      const int flag = numberArg();
      if (flag < 0 || flag > 47) throw driver::UsageError("a group flag is 0..47");
      groupFlags |= EnglishGroupFlags{1} << flag;
    } else if (arg == "--forms") forms = true;
    else if (arg == "--plurals") plurals = true;
    else if (arg == "--code") {
      if (i + 1 >= args.size()) throw driver::UsageError(kEnglishUsage);
      code = driver::Value<std::string>::Parse(args[++i]);
    } else if (!haveEntry && !arg.starts_with("--")) {
      entry = driver::Value<std::string>::Parse(arg);
      haveEntry = true;
    } else {
      throw driver::UsageError(kEnglishUsage);
    }
  }
  if (!haveEntry || (forms && plurals)) throw driver::UsageError(kEnglishUsage);
  if (forms) {
    const EnglishVerbFormSet f = EnglishVerbForms(entry, code);
    const std::pair<const char*, const std::string*> slots[] = {
        {"inf", &f.inf},         {"pres1", &f.pres1},       {"pres3", &f.pres3},         {"pres2456", &f.pres2456},
        {"pres3f2", &f.pres3f2}, {"cont", &f.cont},         {"contf2", &f.contf2},       {"past13", &f.past13},
        {"past2456", &f.past2456}, {"pastf2", &f.pastf2},   {"pastf3", &f.pastf3},       {"perfect", &f.perfect},
        {"perfectf2", &f.perfectf2}, {"perfectf3", &f.perfectf3}, {"formaer", &f.formaer},
    };
    for (const auto& [name, form] : slots) PrintLine(std::string(name) + "=" + *form);
    return 0;
  }
  if (plurals) {
    const EnglishNounPluralSet p = EnglishNounPlurals(entry, code);
    PrintLine("singular=" + p.singular);
    PrintLine("plural=" + p.plural);
    PrintLine("plural2=" + p.plural2);
    return 0;
  }
  PrintLine(InflectEnglishEntry(entry, wordClass, number, fallbackGender, gender, person, verbForm, caseNumber,
                                groupKind, features, options, groupFlags));
  return 0;
}

VRK_COMMANDS(inflect) {
  Function("InflectPolishEntry", &InflectPolishEntryCall,
           {"entry", "case", "number", "gender", "genderClass", "verbNumber", "verbForm", "person", "degree", "voice",
            "pronounOption", "adjectiveOption", "resolvePronoun", "variant", ">result"});
  Function("InflectPolishEntrySimple", &InflectPolishEntrySimple,
           {"entry", "case", "number", "gender", "verbForm", "person", "degree", "voice", ">result"});
  Function("AbstractNounOfAdjective", &AbstractNounOfAdjective, {"word", "code", ">result"});
  Function("DecodeFormCode", &DecodeFormCode, {"code", ">case", ">number"});
  Function("InflectFormOfAddress", &InflectFormOfAddress, {"word", "case", ">result"});
  Function("DeclineProperName", &DeclineProperName, {"name", "kind", "case", ">result"});
  Function("NominativeOfPronoun", &NominativeOfPronoun, {"word", ">result"});
  Function("NormalizePronounPhrase", &NormalizePronounPhrase, {"text", "language", ">result"});
  Function("InflectWordList", &InflectWordListCall,
           {"text", "language", "case", "number", "gender", "person", "verbForm"});
  Function("FormatMeasure", &FormatMeasureCall, {"unit", "language", "value", "case", "number", "gender"});
  driver::RegisterSubcommand("inflect", kInflectUsage + 11, &Inflect);
  Function("InflectEnglishWord", &InflectEnglishWord,
           {"rendering", "wordClass", "number", "fallbackGender", "person", "verbForm", "case"});
  Function("EnglishAdverbOf", &EnglishAdverbOf, {"word"});
  Function("EnglishComparison", &EnglishComparison, {"adjective", "degree"});
  driver::RegisterSubcommand("english", kEnglishUsage + 11, &English);
}

}  // namespace
}  // namespace vrk
