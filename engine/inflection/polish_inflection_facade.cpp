/*
 * Hands each request for a Polish form to the module that can build it. A whole paradigm goes
 * through ModuleForCode, which turns the grammar code into a word class and the class into a
 * module; a single form goes straight to the module its method is for. The modules keep the state
 * of their last lemma and share one recursive lock: the generating and inflecting methods hold it
 * until the module returns, while ModuleForCode takes none.
 */
#include "polish_inflection_facade.h"

#include "engine/foundations/grammar_codes.h"
#include "polish_adjective_module.h"
#include "polish_noun_module.h"
#include "polish_numeral_module.h"
#include "polish_other_words_module.h"
#include "polish_pronoun_module.h"
#include "polish_verb_module.h"

namespace vrk {

// The member initialiser has already built the six modules when this body runs, so their
// constructors cannot count on the value set here.
TOdmianaPolski::TOdmianaPolski() { Language = 0; }

TOdmianaPolski::~TOdmianaPolski() = default;

// Returns a shared module without locking, so a caller from outside must hold Lock() from before
// the call until it has finished with the module.
TBaseModulOdmiany& TOdmianaPolski::ModuleForCode(std::string_view code, bool& isNoun) {
  // The mask drops the top bit of the class byte, so a class with that bit set picks the same
  // module as one without it.
  const int cls = WordClassOfEntryCode(code, Language, true, false, "") & 0x7F;
  isNoun = cls == word_class::Noun;
  switch (cls) {
    case word_class::Noun: return *Modules.Nouns;
    case word_class::Verb: return *Modules.Verbs;
    case word_class::Adjective:
    case word_class::Determiner: return *Modules.Adjectives;
    case word_class::Pronoun: return *Modules.Pronouns;
    case word_class::Numeral: return *Modules.Numerals;
    default: return *Modules.Others;
  }
}

void TOdmianaPolski::GenerateAll(std::string_view word, std::string_view code, std::string_view display,
                                 bool nameFlag) {
  std::scoped_lock lock(lock_);
  bool isNoun = false;
  // nameFlag counts only for the noun module; for a code of another class it is passed on as
  // false.
  ModuleForCode(code, isNoun).GenerateAll(word, code, display, "", "", isNoun && nameFlag);
}

void TOdmianaPolski::InflectNoun(std::string_view lemma, std::string_view code, int caseNumber, int number,
                                 bool variant, int gender, std::string& result) {
  std::scoped_lock lock(lock_);
  Modules.Nouns->InflectNoun(lemma, code, caseNumber, number, variant, gender, result);
}

void TOdmianaPolski::DeclineUnknownName(std::string_view name, int kind, int caseNumber, std::string& result) {
  std::scoped_lock lock(lock_);
  Modules.Nouns->DeclineUnknownName(name, kind, caseNumber, result);
}

void TOdmianaPolski::InflectVerb(std::string_view lemma, std::string_view code, int gender, int genderClass,
                                 int number, int verbNumber, int verbForm, int person, int caseNumber, int voice,
                                 int flag, int variant, std::string& result) {
  std::scoped_lock lock(lock_);
  Modules.Verbs->InflectVerb(lemma, code, gender, genderClass, number, verbNumber, verbForm, person, caseNumber, voice, flag,
                     variant, result);
}

void TOdmianaPolski::InflectAdjective(std::string_view word, std::string_view code, int caseNumber, int number,
                                      int gender, int degree, bool adverbFlag, bool nounFlag, bool variant,
                                      std::string& result) {
  std::scoped_lock lock(lock_);
  Modules.Adjectives->InflectAdjective(word, code, caseNumber, number, gender, degree, adverbFlag, nounFlag, variant, result);
}

void TOdmianaPolski::InflectNumeral(std::string_view word, std::string_view code, int caseNumber, int number,
                                    int gender, bool flag, std::string& result) {
  std::scoped_lock lock(lock_);
  Modules.Numerals->InflectNumeral(word, code, caseNumber, number, gender, flag, result);
}

void TOdmianaPolski::InflectPronoun(std::string_view word, std::string_view code, int caseNumber,
                                    bool afterPreposition, std::string& result) {
  std::scoped_lock lock(lock_);
  Modules.Pronouns->InflectPronoun(word, code, caseNumber, afterPreposition, result);
}

TOdmianaPolski& PolishInflection() {
  static TOdmianaPolski facade;
  return facade;
}

}  // namespace vrk
