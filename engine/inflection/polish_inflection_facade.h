// The Polish inflection facade: the one object of a process that owns the six
// Polish inflection modules (nouns, verbs, adjectives, numerals, pronouns and
// the words that do not inflect). Every Polish form the system produces goes
// through one of its modules: the entry inflection (entry_inflection.h) asks
// for single forms through the facade's form methods, and GenerateAll chooses
// the module of a grammar code to show or export a whole paradigm.
//
// The modules keep the state of the last lemma, so the facade has one lock:
// every entry point takes it, and a caller that works with a module's table
// directly, or sets the report targets (FormsView, FormList, Messages) for a
// GenerateAll, holds Lock() for as long as it uses them.
#pragma once

#include <memory>
#include <mutex>
#include <string>
#include <string_view>

#include "inflection_module_base.h"
#include "polish_inflection_unit.h"

namespace vrk {

// The Polish inflection facade (language 0) with its six modules.
class TOdmianaPolski final : public TBaseOdmiana {
 public:
  TOdmianaPolski();
  ~TOdmianaPolski() override;

  // Shows and exports every form of a lemma with the module of its code's
  // word class; nameFlag declines a noun as a proper name.
  void GenerateAll(std::string_view word, std::string_view code, std::string_view display, bool nameFlag) override;

  // The module GenerateAll uses for a code (the other-words module for a
  // class that has none of its own); isNoun tells whether it is the nouns'.
  TBaseModulOdmiany& ModuleForCode(std::string_view code, bool& isNoun);

  // The form methods of the modules, each under the lock; each falls back to
  // the lemma as its module does.
  void InflectNoun(std::string_view lemma, std::string_view code, int caseNumber, int number, bool variant, int gender,
                   std::string& result);
  void DeclineUnknownName(std::string_view name, int kind, int caseNumber, std::string& result);
  void InflectVerb(std::string_view lemma, std::string_view code, int gender, int genderClass, int number,
                   int verbNumber, int verbForm, int person, int caseNumber, int voice, int flag, int variant,
                   std::string& result);
  void InflectAdjective(std::string_view word, std::string_view code, int caseNumber, int number, int gender,
                        int degree, bool adverbFlag, bool nounFlag, bool variant, std::string& result);
  void InflectNumeral(std::string_view word, std::string_view code, int caseNumber, int number, int gender, bool flag,
                      std::string& result);
  void InflectPronoun(std::string_view word, std::string_view code, int caseNumber, bool afterPreposition,
                      std::string& result);

  // The lock every entry point takes; recursive, so a holder may call them.
  std::recursive_mutex& Lock() { return lock_; }

  // The modules, created in their order with the facade as owner. Use them
  // directly only while holding Lock().
  TPolishModules Modules{this};

 private:
  std::recursive_mutex lock_;
};

// The process-wide facade, created on first use and freed at exit.
TOdmianaPolski& PolishInflection();

}  // namespace vrk
