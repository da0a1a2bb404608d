/*
 * Conjugates a verb in the present tense in three passes over one form table, reached through a
 * shared VerbSteps. The first pass turns the infinitive into the third person singular, the second
 * derives the first person singular from it, and the last adds the other persons. The order is
 * binding, because each pass reads slots that an earlier one filled: p2, p4 and p5 come from p3,
 * and p6 mostly from p1. Variant numbers run in parallel, so variant 2 of p3 leads to variant 2 of
 * the other persons.
 */
#include "polish_present_tense.h"

#include "engine/foundations/engine_text.h"
#include "polish_verb_steps.h"

namespace vrk {
namespace {

// Each VERB_LIST entry in the rules file becomes one string constant here; the entries argument is
// dropped.
#define VERB_LIST(name, entries, text) constexpr std::string_view name = text;
#include "polish_present_tense_rules.inc"
#undef VERB_LIST

using namespace verb_slot;

// The third person singular "p3", by the infinitive's ending. Every result
// goes into variant 1 unless a step says otherwise; the first step taken ends
// the tree.
class ThirdPerson {
 public:
  explicit ThirdPerson(VerbSteps& s) : s_(s) {}

  // The three longer endings must be tested before the plain "ać", since they end in it too.
  // Without that order "pracować" would go through Ac and miss its -uje form.
  void Build() {
    if (s_.Ends("ować"_w)) return Owac();
    if (s_.Ends("iwać"_w)) return Iwac();
    if (s_.Ends("ywać"_w)) return Ywac();
    if (!s_.Ends("ać"_w)) return NotAc();
    Ac();
  }

 private:
  // A rule list holds "old ending=new ending" pairs, so "ować=uje" makes "pracuje" from
  // "pracować". The returned bool tells whether a rule applied, and the tree uses it both as the
  // test and as the action of a branch.
  bool R(std::string_view rules, int variant = 1) { return s_.Rule(rules, p3, variant); }
  void Set(std::string_view text, int variant = 1) { s_.Set(p3, variant, text); }

  void Owac() {
    if (s_.OneOf(kOwacKeep)) {
      R("ać=a"_w);
    } else {
      R("ować=uje"_w);
    }
  }

  void Iwac() {
    if (s_.OneOf(kIwacKeep)) {
      R("ać=a"_w);
    } else if (R(kIwacSpecial)) {
      // The second list can add a variant only to a verb that the first list has already matched.
      R(kIwacSpecial2, 2);
    } else {
      R("iwać=uje"_w);
    }
  }

  // There is no final else, so a verb that none of the three branches matches leaves p3 empty, and
  // the later passes then skip it.
  void Ywac() {
    if (R(kYwacKeepRules)) {
      R("supływać=supływa"_w, 2);
    } else if (s_.OneOf(kYwacKeep)) {
      R("ywać=ywa"_w);
    } else if (R(kYwacRules)) {
      R(kYwacRules2, 2);
      R("konywać=konywuje"_w, 3);
      // The marks go on all six persons although only p3 is filled so far. Marks are stored apart
      // from the forms, so this works before the other passes run.
      for (int slot : {p1, p2, p3, p4, p5, p6}) {
        s_.SetMark(slot, 2, kRareFormMark);
        s_.SetMark(slot, 3, kRareFormMark);
      }
    }
  }

  void NotAc() {
    if (s_.Ends("ąć"_w)) {
      // The second list is a fallback, tried only when nothing in the first one applied.
      if (!R(kNacRules)) R(kNasalAcRules);
    } else if (s_.Ends("eć"_w)) {
      Ec();
    } else if (s_.Ends("ić"_w)) {
      if (s_.Is("ognić"_w)) {
        Set("ogni"_w);
        Set("ognije"_w, 2);
      } else if (s_.OneOf(kIcIjeWords)) {
        R("ić=ije"_w);
      } else {
        R("ić=i"_w);
      }
    } else if (s_.Ends("yć"_w)) {
      // The bare verb must be caught before the rule "być=będzie", which would match it as well.
      // That rule is meant for the compounds: "przybyć" gives "przybędzie".
      if (s_.Is("być"_w)) {
        Set("jest"_w);
      } else if (R("być=będzie"_w)) {
      } else if (s_.OneOf(kYcYjeWords) || s_.EndsAny(kYcYjeEndings)) {
        R("yć=yje"_w);
      } else {
        R("yć=y"_w);
      }
    } else if (s_.Ends("uć"_w)) {
      R("uć=uje"_w);
    } else if (s_.Ends("ść"_w)) {
      Sc();
    } else if (s_.Ends("źć"_w)) {
      R(kZcRules);
    } else if (s_.Ends("c"_w)) {
      C();
    }
  }

  // One of two conjugations chosen by the variant digits: digit `first`
  // gives only `a`, digit `second` only `b`, neither both (`b` as variant 2).
  void ByDigits(bool first, std::string_view a, bool second, std::string_view b) {
    // When both digits are set, the first test wins and only `a` is written.
    if (first) {
      Set(a);
    } else if (second) {
      Set(b);
    } else {
      Set(a);
      Set(b, 2);
    }
  }
  void RulesByDigits(bool first, std::string_view a, bool second, std::string_view b) {
    if (first) {
      R(a);
    } else if (second) {
      R(b);
    } else {
      R(a);
      R(b, 2);
    }
  }

  // General rules close off an ending once its exceptions are done. After "ieć=ieje" no verb in
  // -ieć is left for the steps below, and "leć=leje" does the same for -leć. An exception placed
  // after its general rule would never be reached.
  void Ec() {
    if (s_.OneOf(kRozumiecWords)) {
      R("eć=e"_w);
    } else if (s_.Is("mieć"_w)) {
      Set("ma"_w);
    } else if (R(kEcIrregular)) {
    } else if (s_.OneOf(kBrzmiecEjeWords)) {
      R("ieć=ieje"_w);
    } else if (s_.EndsAny(kIecToIEndings)) {
      R("ieć=i"_w);
    } else if (R("ieć=ieje"_w)) {
    } else if (s_.Is("boleć"_w)) {
      // With digit 2 the result is "boli", with digit 1 "boleje"; with neither, "boli" is variant
      // 1 and "boleje" variant 2.
      RulesByDigits(s_.Digit2(), "leć=li"_w, s_.Digit1(), "leć=leje"_w);
    } else if (s_.Is("przeboleć"_w)) {
      Set("przeboleje"_w);
    } else if (s_.OneOf(kBolecLiWords)) {
      R("leć=li"_w);
    } else if (s_.OneOf(kPlecWords)) {
      R("pleć=piele"_w);
      R("pleć=pieli"_w, 2);
    } else if (s_.EndsAny(kLecLiEndings)) {
      R("leć=li"_w);
    } else if (s_.EndsAny(kLecLeEndings)) {
      R("leć=le"_w);
    } else if (s_.EndsAny(kLecLeLiEndings)) {
      R("leć=le"_w);
      R("leć=li"_w, 2);
    } else if (R(kMlecRules)) {
      R(kMlecRules2, 2);
    } else if (R("leć=leje"_w)) {
    } else if (s_.Is("dojrzeć"_w)) {
      ByDigits(s_.Digit2(), "dojrzy"_w, s_.Digit1(), "dojrzeje"_w);
    } else if (s_.OneOf("<zawrzeć>"_w)) {
      Set("zawrze"_w);
      // "zawrze" stays in every case; digit 1 only suppresses the second variant.
      if (!s_.Digit1()) Set("zawre"_w, 2);
    } else if (s_.OneOf("<wrzeć>"_w)) {
      R("wrzeć=wrze"_w);
      R("wrzeć=wre"_w, 2);
    } else if (R("wrzeć=wrze"_w)) {
    } else if (s_.EndsAny(kEcEjeEndings)) {
      R("eć=eje"_w);
    } else if (s_.EndsAny(kEcYEndings)) {
      R("eć=y"_w);
    } else if (s_.EndsAny(kEcEEndings)) {
      R("eć=e"_w);
    } else {
      R("eć=eje"_w);
    }
  }

  void Sc() {
    if (s_.OneOf(kPascPadnieWords)) {
      R("paść=padnie"_w);
    } else if (s_.Is("paść"_w)) {
      // Here the aspect decides instead of the digits: perfective "padnie", imperfective "pasie".
      R(s_.Perfective() ? "paść=padnie"_w : "paść=pasie"_w);
    } else if (s_.OneOf(kPascBothWords)) {
      RulesByDigits(s_.Digit1(), "paść=padnie"_w, s_.Digit2(), "paść=pasie"_w);
    } else if (R("paść=padnie"_w)) {
      R("paść=pasie"_w, 2);
    } else {
      R(kScRules);
    }
  }

  void C() {
    if (s_.Is("oblec"_w)) {
      ByDigits(s_.Digit1(), "oblegnie"_w, s_.Digit2(), "oblecze"_w);
    } else if (s_.OneOf(kPrzeoblecWords)) {
      R("oblec=oblecze"_w);
      R("oblec=obleknie"_w, 2);
    } else if (R("strzec=strzeże"_w)) {
    } else if (R(kCEcRules)) {
      R(kCEcRules2, 2);
    } else if (s_.OneOf(kLacLekWords)) {
      R("ląc=lęknie"_w);
    } else if (s_.OneOf(kLacLegWords)) {
      R("ląc=lęgnie"_w);
    } else if (s_.Is("zaląc"_w)) {
      R("ląc=lęgnie"_w);
      R("ląc=lęknie"_w, 2);
    } else if (s_.Is("uląc"_w)) {
      // The same two forms as for "zaląc", but in the opposite order. The order matters because
      // InflectVerb in the verb module reads variant 1 alone.
      R("ląc=lęknie"_w);
      R("ląc=lęgnie"_w, 2);
    } else if (R(kCAcRules)) {
      // This adds a variant to verbs in -prząc and does nothing for the others that reach it.
      R("prząc=przęże"_w, 2);
    } else {
      R(kCRules);
    }
  }

  // Works as a sieve: for one ending after another, the exception lists come first and the general
  // rule then takes what is left. "dawać" passes the -awa list and becomes "daje" by "awać=aje".
  // The steps can't be reordered freely, since several endings contain one another.
  void Ac() {
    std::string value;
    // Whole-lemma exceptions are looked up before any ending is tested.
    if (CommaListValue(s_.Lemma(), kAcKeyValues, value)) return Set(value);
    if (R(kPacRules)) return;
    if (s_.Is("bać"_w)) return Set("boi"_w);
    if (s_.EndsAny(kBacAEndings)) return void(R("ać=a"_w));
    if (R("bać=bie"_w)) return;
    if (s_.EndsAny(kAwacAwaEndings)) return void(R("awać=awa"_w));
    if (R("awać=aje"_w)) return;
    if (R(kWacRules)) return;
    if (s_.EndsAny(kMacMieEndings)) return void(R("mać=mie"_w));
    if (R("mać=ma"_w)) return;
    if (s_.OneOf(kMotacWords)) return void(R("ać=a"_w));
    if (R(kOtacRules)) return void(R(kOtacRules2, 2));
    if (Stac()) return;
    if (Tac()) return;
    if (R("gwizdać=gwiżdże,dać=da"_w)) return;
    if (s_.OneOf("<odpasać>"_w) || s_.OneOf(kPasacWords))
      return void(R(s_.Perfective() ? "pasać=pasze"_w : "pasać=pasa"_w));
    // Must precede the -sać steps, where "sać=sa" would turn "ssać" into "ssa".
    if (R("ssać=ssie"_w)) return;
    if (s_.EndsAny(kSacSzeEndings)) return void(R("sać=sze"_w));
    if (R("sać=sa"_w)) return;
    // "grzać" also ends in "zać", so it has to be taken before the -zać steps.
    if (R("grzać=grzeje"_w)) return;
    if (s_.EndsAny(kZacZeEndings)) return void(R("zać=że"_w));
    if (R("zać=za"_w)) return;
    if (s_.EndsAny(kRacRzeRaEndings)) {
      R("rać=rze"_w);
      R("rać=ra"_w, 2);
      return;
    }
    if (R(kRacRules)) return;
    if (Lac()) return;
    if (R(kKrajacRules)) {
      R(kKrajacRules2, 2);
      s_.SetMark(p3, 2, kRareFormMark);
      return;
    }
    if (R(kJacRules)) return void(R("bajać=baja"_w, 2));
    if (s_.EndsAny(kSkacBothEndings)) {
      R("skać=szcze"_w);
      R("skać=ska"_w, 2);
      return;
    }
    if (s_.EndsAny(kKacBothEndings)) {
      R("kać=cze"_w);
      R("kać=ka"_w, 2);
      return;
    }
    if (s_.EndsAny(kKacCzeEndings)) return void(R("kać=cze"_w));
    if (R("kać=ka"_w)) return;
    if (R(kGacRules)) return;
    if (R(kChacRules)) return;
    if (R(kIacRules)) return;
    if (s_.OneOf(kIacIejeWords)) return void(R("iać=ieje"_w));
    R("ać=a"_w);
  }

  // The verbs in -stać; true when a step was taken.
  bool Stac() {
    if (s_.Is("stać"_w)) {
      Set(s_.Perfective() ? "stanie"_w : "stoi"_w);
    } else if (s_.OneOf(kStacBothWords)) {
      // Digit 2 leaves only "stoi" and digit 1 only "stanie"; without digits "stanie" comes first
      // and "stoi" second.
      if (s_.Digit2()) {
        R("stać=stoi"_w);
      } else {
        R("stać=stanie"_w);
        if (!s_.Digit1()) R("stać=stoi"_w, 2);
      }
    } else if (s_.Is("postać"_w)) {
      Set("postanie"_w);
      Set("postoi"_w, 2);
    } else if (s_.OneOf(kStacStoiWords)) {
      R("stać=stoi"_w);
    } else if (s_.OneOf(kStacStanieWords)) {
      R("stać=stanie"_w);
    } else if (s_.EndsAny(kStacStaEndings)) {
      R("ać=a"_w);
    } else if (s_.EndsAny(kStacStaSzczeEndings)) {
      R("stać=sta"_w);
      R("stać=szcze"_w, 2);
    } else if (s_.EndsAny(kStacSzczeStaEndings)) {
      R("stać=szcze"_w);
      R("stać=sta"_w, 2);
    } else {
      // For a lemma that doesn't end in "stać" this gives false, which lets Ac go on to the -tać
      // verbs.
      return R("stać=sta"_w);
    }
    return true;
  }

  // The verbs in -tać after the -stać ones; true when a step was taken.
  bool Tac() {
    if (R(kTacRules)) {
      R(kTacRules2, 2);
    } else if (s_.EndsAny(kTacThreeEndings)) {
      R("tać=cze"_w);
      R("tać=ce"_w, 2);
      R("tać=ta"_w, 3);
    } else {
      return R("tać=ta"_w);
    }
    return true;
  }

  // The verbs in -słać, -łać and -lać; true when a step was taken.
  bool Lac() {
    if (s_.OneOf(kSlacSleWords)) {
      // Digit 1 picks the form that would be variant 1 without digits. That is "śle" for this list
      // and "ściele" for the next, so the digits swap meaning between the two branches.
      RulesByDigits(s_.Digit1(), "słać=śle"_w, s_.Digit2(), "słać=ściele"_w);
    } else if (s_.OneOf(kSlacScieleWords)) {
      if (s_.Digit2()) {
        R("słać=śle"_w);
      } else if (s_.Digit1()) {
        R("słać=ściele"_w);
      } else {
        R("słać=ściele"_w);
        R("słać=śle"_w, 2);
      }
    } else if (R(kSlacRules)) {
    } else if (s_.OneOf(kLacLejeWords)) {
      R("lać=leje"_w);
    } else if (R(kLacRules)) {
      R(kLacRules2, 2);
    } else {
      return R("lać=la"_w);
    }
    return true;
  }

  // Borrowed from BuildPresentTense, which keeps it alive through all three passes.
  VerbSteps& s_;
};

// "p1" from each variant of "p3".
void FirstPerson(VerbSteps& s) {
  // Compounds are covered as well: "zjeść" gives "zjem". The early return keeps the general rules
  // for -e away from "je".
  if (s.Ends("jeść"_w)) {
    s.Rule("jeść=jem"_w, p1, 1);
    return;
  }
  if (s.Is("być"_w)) {
    s.Set(p1, 1, "jestem"_w);
    return;
  }
  for (int v = 1; v <= kVerbVariantCount; ++v) {
    if (s.Empty(p3, v)) continue;
    if (s.FormEnds(p3, v, "e"_w)) {
      // "dorozumieć" conjugates as "rozumieć" (dorozumiem, dorozumieją).
      if (s.Ends("wiedzieć"_w) || s.OneOf(kP1EmWords) || s.Is("dorozumieć"_w)) {
        s.RuleOnForm(p3, v, "e=em"_w, p1, v);
      } else if (s.RuleOnForm(p3, v, kP1ERules, p1, v)) {
        // "wlecze" gets a second first person "wlekę", stored in the next free variant; when none
        // is free it is left out. OtherPersons then derives a p6 from that variant too.
        if (int next = s.NextEmpty(p1, v)) s.RuleOnForm(p3, v, "wlecze=wlekę"_w, p1, next);
      } else if (s.Ends("ać"_w)) {
        if (!s.RuleOnForm(p3, v, kP1AcRules, p1, v)) s.RuleOnForm(p3, v, kP1ERules2, p1, v);
      } else {
        s.RuleOnForm(p3, v, kP1ERules2, p1, v);
      }
    } else if (s.FormEnds(p3, v, "i"_w)) {
      s.RuleOnForm(p3, v, kP1IRules, p1, v);
    } else {
      s.RuleOnForm(p3, v, kP1YARules, p1, v);
    }
  }
}

// "p2", "p4", "p5" from "p3" and "p6" from "p1".
void OtherPersons(VerbSteps& s) {
  // Adding endings to "jest" would give "jestsz", so these persons are written out. For other
  // verbs "pisze" gives "piszesz", "piszemy" and "piszecie".
  if (s.Is("być"_w)) {
    s.Set(p2, 1, "jesteś"_w);
    s.Set(p4, 1, "jesteśmy"_w);
    s.Set(p5, 1, "jesteście"_w);
  } else {
    for (int v = 1; v <= kVerbVariantCount; ++v) {
      const std::string third = s.Get(p3, v);
      if (third.empty()) continue;
      s.Set(p2, v, third + "sz");
      s.Set(p4, v, third + "my");
      s.Set(p5, v, third + "cie");
    }
  }
  // "przydać" conjugates as "dać" too (przydadzą), though the list lacks it.
  if (s.OneOf(kDacWords) || s.Is("przydać"_w)) {
    // These verbs build p6 from the infinitive, as "dać" gives "dadzą", because their first person
    // ("dam", "wiem", "jem") doesn't lead to it by the general rules.
    s.Rule("ać=adzą"_w, p6, 1);
  } else if (s.Ends("wiedzieć"_w)) {
    s.Rule("wiedzieć=wiedzą"_w, p6, 1);
  } else if (s.Ends("jeść"_w)) {
    s.Rule("jeść=jedzą"_w, p6, 1);
  } else if (s.Is("być"_w)) {
    s.Set(p6, 1, "są"_w);
  } else {
    for (int v = 1; v <= kVerbVariantCount; ++v) s.RuleOnForm(p1, v, kP6Rules, p6, v);
  }
}

}  // namespace

// The table must have been reset for this lemma: the later passes go through every non-empty p3
// variant, so a leftover form would be conjugated as well.
void BuildPresentTense(VerbForms& forms) {
  VerbSteps steps(forms);
  ThirdPerson(steps).Build();
  FirstPerson(steps);
  OtherPersons(steps);
}

}  // namespace vrk
