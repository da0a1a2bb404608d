/*
 * Builds a Polish verb's past, imperative, "aby" forms, future, conditional, participles, verbal
 * noun, impersonal form and -alny adjective from its lemma and present tense. The steps share one
 * VerbForms through a VerbSteps, and later steps read slots that earlier ones filled. The
 * masculine third person of the past comes first; the feminine and plural past follow from it, and
 * the conditional and "aby" forms only add text to these. The passive participle in turn feeds the
 * verbal noun and the impersonal form. Variants mostly keep their number from source to target, so
 * an alternative past form gets its own feminine and conditional.
 */
#include "polish_past_tense.h"

#include "engine/foundations/engine_text.h"
#include "polish_verb_steps.h"

namespace vrk {
namespace {

// Each entry of the included rules becomes a string constant; the entry count given there is
// dropped.
#define VERB_LIST(name, entries, text) constexpr std::string_view name = text;
#include "polish_past_tense_rules.inc"
#undef VERB_LIST

using namespace verb_slot;

constexpr int kVariants = kVerbVariantCount;

// One form of the table, or another one variant by variant: target := head +
// source + tail for every non-empty variant of the source.
void Compose(VerbSteps& s, int target, std::string_view head, int source, std::string_view tail) {
  for (int v = 1; v <= kVariants; ++v) {
    const std::string& form = s.Get(source, v);
    // An empty source variant leaves the target variant as it was; it is not cleared.
    if (form.empty()) continue;
    std::string composed;
    composed.reserve(head.size() + form.size() + tail.size());
    composed.append(head).append(form).append(tail);
    s.Set(target, v, composed);
  }
}

// A comma list of endings ends a form (exact case).
bool FormEndsAny(const VerbSteps& s, int slot, int variant, std::string_view endings) {
  const std::string& form = s.Get(slot, variant);
  return !form.empty() && EndsWithAnyOf(form, endings, true);
}

// Step D: the past masculine third person "i3m".
void PastMasculine(VerbSteps& s) {
  // Applies a rule list to the lemma, writes the result to the given variant and tells whether a
  // rule matched, which lets calls serve as conditions below.
  auto r = [&](std::string_view rules, int variant = 1) { return s.Rule(rules, i3m, variant); };
  auto set = [&](std::string_view text, int variant = 1) { s.Set(i3m, variant, text); };

  if (s.Is("otworzyć"_w)) {
    set("otworzył"_w);
    set("otwarł"_w, 2);
  } else if (s.Ends("nąć"_w)) {
    // The call in the condition has already written the form, so the empty branch only ends the
    // chain before the general rules can overwrite it.
    if (r(kNacPastIrregular)) {
    } else if (r(kNacPastRules)) {
      r(kNacPastRules2, 2);
      r("klęsnąć=klęsnął"_w, 3);
    } else if (s.EndsAny(kNacLEndings)) {
      r("nąć=ł"_w);
    } else if (s.EndsAny(kNacNalLEndings)) {
      r("nąć=nął"_w);
      r("nąć=ł"_w, 2);
    } else if (s.EndsAny(kNacLNalEndings)) {
      r("nąć=ł"_w);
      r("nąć=nął"_w, 2);
    } else {
      r("nąć=nął"_w);
    }
  } else if (s.Ends("eć"_w)) {
    if (s.EndsAny(kEcAlEndings)) {
      r("eć=ał"_w);
    } else if (s.OneOf(kEwrzecWords)) {
      r(kEwrzecRules);
    } else if (s.Is("zawrzeć"_w)) {
      // The lemma's digit tells homonyms apart: the first "zawrzeć" has "zawarł", the second
      // "zawrzał". Without a digit both are kept, as variants 1 and 2.
      if (s.Digit1()) {
        set("zawarł"_w);
      } else if (s.Digit2()) {
        set("zawrzał"_w);
      } else {
        set("zawarł"_w);
        set("zawrzał"_w, 2);
      }
    } else if (s.Is("wrzeć"_w)) {
      set("wrzał"_w);
    } else {
      r(kEcPastRules);
      r(kEcPastRules2, 2);
    }
  } else if (s.Ends("ść"_w)) {
    if (!r(kScPastRules)) {
      // The infinitive hides the stem consonant, so each present variant decides for the past
      // variant of the same number. "ść=dł" turns "kraść" into "kradł", "ść=sł" turns "nieść" into
      // "niesł" before any vowel change.
      for (int v = 1; v <= kVariants; ++v) {
        if (FormEndsAny(s, p3, v, kScDlP3Endings)) {
          r("ść=dł"_w, v);
        } else if (FormEndsAny(s, p3, v, kScSlP3Endings)) {
          r("ść=sł"_w, v);
        }
      }
      // When the present gave no answer for variant 1, the past still gets a form, as the feminine
      // and the plural are derived from it.
      if (s.Empty(i3m, 1)) r("ść=dł"_w);
    }
  } else if (s.Ends("źć"_w)) {
    r(kZcPastRules);
  } else if (s.Ends("c"_w)) {
    if (s.Is("oblec"_w)) {
      if (s.Digit1()) {
        set("obległ"_w);
      } else if (s.Digit2()) {
        set("oblekł"_w);
        set("oblókł"_w, 2);
      } else {
        set("obległ"_w);
        set("oblekł"_w, 2);
        set("oblókł"_w, 3);
      }
    } else if (s.Is("ląc"_w)) {
      set("lągł"_w);
      set("lęgł"_w, 2);
    } else if (s.OneOf(kPrzeoblecPastWords)) {
      r("oblec=oblókł"_w);
      r("oblec=oblekł"_w, 2);
    } else if (!r("wlec=wlókł"_w)) {
      // As with -ść, the present form shows which consonant -c stands for: "c=gł" makes "mógł"
      // from "móc", "c=kł" makes "piekł" from "piec".
      for (int v = 1; v <= kVariants; ++v) {
        if (FormEndsAny(s, p3, v, kCGlP3Endings)) {
          r("c=gł"_w, v);
        } else if (FormEndsAny(s, p3, v, kCKlP3Endings)) {
          r("c=kł"_w, v);
        }
      }
      if (s.Empty(i3m, 1)) r("c=kł"_w);
    }
  } else {
    r(kDefaultPastRules);
  }
}

// Step E: the rest of the past tense from "i3m".
void PastTense(VerbSteps& s) {
  if (s.Ends("jść"_w)) {
    // "pójść" needs its own form because "jść=szła" would leave the ó and give "pószła"; "wyjść"
    // correctly becomes "wyszła".
    if (s.Is("pójść"_w)) {
      s.Set(i3f, 1, "poszła"_w);
    } else {
      s.Rule("jść=szła"_w, i3f, 1);
    }
  } else if (s.Is("iść"_w)) {
    s.Set(i3f, 1, "szła"_w);
  } else {
    for (int v = 1; v <= kVariants; ++v) {
      if (s.Empty(i3m, v)) continue;
      // The special vowel changes are tried before the plain "a" is added; a match on either rule
      // skips the rest for this variant.
      if (s.RuleOnForm(i3m, v, kI3fRules, i3f, v)) continue;
      // ziębnąć: ziąbł, ziębła (the vowel alternates as in ciągnął, ciągnęła).
      if (s.RuleOnForm(i3m, v, "ąbł=ębła"_w, i3f, v)) continue;
      s.Set(i3f, v, s.Get(i3m, v) + "a");
    }
  }
  for (int v = 1; v <= kVariants; ++v) {
    // The neuter comes from the feminine just built ("czytała", "czytało"), and "i2m" from the
    // "i1m" written one line earlier ("robiłem", "robiłeś"), so these lines keep their order.
    s.RuleOnForm(i3f, v, "a=o"_w, i3n, v);
    s.RuleOnForm(i3m, v, kI1mRules, i1m, v);
    s.RuleOnForm(i1m, v, "m=ś"_w, i2m, v);
  }
  Compose(s, i1f, "", i3f, "m");
  Compose(s, i2f, "", i3f, "ś"_w);

  auto two = [&](std::string_view first, std::string_view second) {
    s.Rule(first, i6m, 1);
    s.Rule(second, i6m, 2);
  };
  // Here one verb has two virile plurals, in -ali and -eli, written as variants 1 and 2 straight
  // from the lemma. For the second list this holds only if the present ends in "eje".
  if (s.EndsAny(kI6mMamlacEndings) || (s.EndsAny(kI6mIacLacEndings) && s.FormEnds(p3, 1, "eje"))) {
    two("ać=ali"_w, "ać=eli"_w);
  } else if (s.Rule("ać=ali"_w, i6m, 1)) {
  } else if (s.EndsAny(kI6mMamlecEndings)) {
    two("eć=ali"_w, "eć=eli"_w);
  } else if (s.EndsAny("pełznąć"_w)) {
    two("łznąć=łzli"_w, "łznąć=łźli"_w);
  } else if (s.Ends("eć"_w) && s.FormEnds(i3m, 1, "ał"_w)) {
    // The plural changes the vowel of the singular: "widział" gives "widzieli", where a form made
    // from "widziała" would keep the a.
    s.RuleOnForm(i3m, 1, "ał=eli"_w, i6m, 1);
  } else {
    for (int v = 1; v <= kVariants; ++v) {
      // A later past variant in -ał of an -eć verb (zawrzeć: zawrzał) takes
      // -eli as a first one does (zawrzeli, not zawrzali).
      if (v > 1 && s.Ends("eć"_w) && s.RuleOnForm(i3m, v, "ał=eli"_w, i6m, v)) continue;
      s.RuleOnForm(i3f, v, kI6mRules, i6m, v);
    }
  }
  for (int v = 1; v <= kVariants; ++v) s.RuleOnForm(i3f, v, "a=y"_w, i6f, v);
  // First and second person plural add their endings to the third person, so "i6m" and "i6f" must
  // be complete by now: "czytali" gives "czytaliśmy" and "czytaliście".
  Compose(s, i4m, "", i6m, "śmy"_w);
  Compose(s, i4f, "", i6f, "śmy"_w);
  Compose(s, i5m, "", i6m, "ście"_w);
  Compose(s, i5f, "", i6f, "ście"_w);
}

// Step F for one variant of "p3": the imperative singular "iv2".
void ImperativeSingular(VerbSteps& s, int v) {
  auto onLemma = [&](std::string_view rules) { return s.Rule(rules, iv2, v); };
  auto onP3 = [&](std::string_view rules) { return s.RuleOnForm(p3, v, rules, iv2, v); };
  // The second rule into the next empty variant.
  auto nextOnLemma = [&](std::string_view rules) {
    // Meant to be called after the first rule has filled variant "v". With no empty variant left,
    // the second form is dropped rather than overwriting another.
    if (int next = s.NextEmpty(iv2, v)) s.Rule(rules, iv2, next);
  };
  const std::string& third = s.Get(p3, v);

  // The whole-word exceptions write fixed variants instead of "v", so a later present variant can
  // only repeat the same text. From here on the last letter of the present third person picks the
  // rules.
  if (s.Is("mieć"_w)) {
    s.Set(iv2, 1, "miej"_w);
  } else if (s.Is("być"_w)) {
    s.Set(iv2, 1, "bądź"_w);
  } else if (s.Is("woleć"_w)) {
    s.Set(iv2, 1, "wól"_w);
    s.Set(iv2, 2, "wol"_w);
  } else if (s.Rule("rozumieć=rozumiej"_w, iv2, 1)) {
    s.Rule("rozumieć=rozum"_w, iv2, 2);
  } else if (EndsWith(third, "i", false)) {
    std::string value;
    if (third == "pieli"_w) {
      s.Set(iv2, v, "piel"_w);
    } else if (CommaListValue(s.Lemma(), kIv2KeyValues, value)) {
      // A verb listed with its own imperative is settled before the ending rules, which could also
      // match it.
      s.Set(iv2, v, value);
    } else if (onLemma(kIv2IRules)) {
    } else if (s.EndsAny(kIv2NijNEndings)) {
      onLemma("nić=nij"_w);
      nextOnLemma("nić=ń"_w);
    } else if (s.EndsAny(kIv2NEndings)) {
      onLemma("nić=ń"_w);
    } else if (onLemma(kIv2IcRules)) {
      nextOnLemma(kIv2IcRules2);
    }
  } else if (EndsWith(third, "y", false)) {
    if (onLemma(kIv2YRules)) {
      nextOnLemma(kIv2YRules2);
    } else if (s.EndsAny(kIv2OrzBothEndings)) {
      // Both spellings are accepted here, the one with ó first: "orzyć=órz" turns "tworzyć" into
      // "twórz", and the second rule keeps the o.
      onLemma("orzyć=órz"_w);
      nextOnLemma("orzyć=orz"_w);
    } else if (s.EndsAny(kIv2OrzEndings)) {
      onLemma("orzyć=órz"_w);
    } else if (s.EndsAny(kIv2OzEndings)) {
      onLemma("ożyć=óż"_w);
    } else if (s.EndsAny(kIv2YjEndings)) {
      onLemma("yć=yj"_w);
    } else if (s.EndsAny(kIv2EcYjEndings)) {
      onLemma("eć=yj"_w);
    } else {
      onLemma(kIv2YDefaultRules);
    }
  } else if (EndsWith(third, "e", false)) {
    static const CharSet kVowels("AEIOUYaeiouyĄąĘÓęó"_w);
    if (onP3(kIv2ERules)) {
    } else if (EndsWith(third, "aje", false)) {
      // "najeść" comes here because its present "naje" also ends in "aje"; it needs "najedz". The
      // -awać verbs restore the syllable the present loses: "dawać" has "daje" but "dawaj".
      if (s.Ends("jeść"_w)) {
        onLemma("jeść=jedz"_w);
      } else if (s.Ends("awać"_w)) {
        onP3("aje=awaj"_w);
      } else {
        onP3("aje=aj"_w);
      }
    } else if (s.OneOf(kIv2EjWords)) {
      onLemma("eć=ej"_w);
    } else if (onLemma(kIv2LemmaRules)) {
      nextOnLemma(kIv2LemmaRules2);
    } else if (s.Ends("eć"_w) && onP3("rze=rzyj"_w)) {
    } else if (onP3(kIv2P3Rules)) {
    } else if (EndsWithAnyOfAfterSetChar(third, kVowels, "mie,nie", false)) {
      onP3(kIv2VowelNRules);
    } else if (onP3(kIv2NijRules)) {
    } else {
      onP3(kIv2EDefaultRules);
    }
  } else if (EndsWith(third, "a", false)) {
    onP3("a=aj"_w);
  }
}

// Step F: the imperative.
void Imperative(VerbSteps& s) {
  for (int v = 1; v <= kVariants; ++v) {
    // Without a present variant there is nothing to choose the imperative rules by.
    if (s.Empty(p3, v)) continue;
    // A form that an earlier variant already put here as its second form
    // stays: skamleć gives skaml and skamlij from "skamle", and its second
    // present form "skamli" would otherwise turn it into "skamiel" by the
    // rule meant for mleć.
    if (v > 1 && !s.Empty(iv2, v)) continue;
    ImperativeSingular(s, v);
  }
  // The plural adds to the finished singular, "czytaj" giving "czytajmy" and "czytajcie", so this
  // must follow the loop.
  Compose(s, iv4, "", iv2, "my");
  Compose(s, iv5, "", iv2, "cie");
  // The present of "być" would give "niech jestem", so its future forms are written out instead.
  if (s.Is("być"_w)) {
    s.Set(iv1, 1, "niech będę"_w);
    s.Set(iv3, 1, "niech będzie"_w);
    s.Set(iv6, 1, "niech będą"_w);
  } else {
    Compose(s, iv1, "niech ", p1, "");
    Compose(s, iv3, "niech ", p3, "");
    Compose(s, iv6, "niech ", p6, "");
  }
}

// Step G: the "aby" forms.
void AbyForms(VerbSteps& s) {
  // The person ending moves to the conjunction, so each form takes the third person of the past:
  // "abyśmy czytali", not "abyśmy czytaliśmy".
  Compose(s, pt1m, "abym ", i3m, "");
  Compose(s, pt2m, "abyś "_w, i3m, "");
  Compose(s, pt3m, "aby ", i3m, "");
  Compose(s, pt1f, "abym ", i3f, "");
  Compose(s, pt2f, "abyś "_w, i3f, "");
  Compose(s, pt3f, "aby ", i3f, "");
  Compose(s, pt3n, "aby ", i3n, "");
  Compose(s, pt4m, "abyśmy "_w, i6m, "");
  Compose(s, pt5m, "abyście "_w, i6m, "");
  Compose(s, pt6m, "aby ", i6m, "");
  Compose(s, pt4f, "abyśmy "_w, i6f, "");
  Compose(s, pt5f, "abyście "_w, i6f, "");
  Compose(s, pt6f, "aby ", i6f, "");
}

// Step H: the future.
void Future(VerbSteps& s) {
  static constexpr int kFuture[] = {f1, f2, f3, f4, f5, f6};
  static constexpr int kPresent[] = {p1, p2, p3, p4, p5, p6};
  static constexpr std::string_view kBede[] = {"będę"_w,      "będziesz"_w,  "będzie"_w,
                                               "będziemy"_w,  "będziecie"_w, "będą"_w};
  if (s.Is("być"_w)) {
    for (int i = 0; i < 6; ++i) s.Set(kFuture[i], 1, kBede[i]);
  } else if (s.Perfective()) {
    // A perfective verb uses its present forms with future meaning, so every variant is copied
    // across; the present slots themselves stay filled.
    for (int i = 0; i < 6; ++i)
      for (int v = 1; v <= kVariants; ++v) s.Set(kFuture[i], v, s.Get(kPresent[i], v));
  } else {
    static constexpr int kMasculine[] = {f1m, f2m, f3m, f4m, f5m, f6m};
    static constexpr int kFeminine[] = {f1f, f2f, f3f, f4f, f5f, f6f};
    auto compound = [&](int target, std::string_view aux, int source) {
      // Only the first past variant enters the compound future, and an empty one leaves the target
      // untouched.
      const std::string& past = s.Get(source, 1);
      if (!past.empty()) s.Set(target, 1, std::string(aux) + " " + past);
    };
    for (int i = 0; i < 6; ++i) {
      s.Set(kFuture[i], 1, std::string(kBede[i]) + " " + s.Lemma());
      // The auxiliary carries the person, so the first three take the singular past and the others
      // the plural: "będę czytał", "będziemy czytali". The infinitive form, "będę czytać", stands
      // beside them.
      compound(kMasculine[i], kBede[i], i < 3 ? i3m : i6m);
      compound(kFeminine[i], kBede[i], i < 3 ? i3f : i6f);
    }
    compound(f3n, "będzie"_w, i3n);
  }
}

// Step I: the conditional.
void Conditional(VerbSteps& s) {
  // Like the "aby" forms, these build on the third person, since the particle holds the person
  // ending: "czytał" gives "czytałbym", "czytali" gives "czytalibyśmy".
  Compose(s, cn1m, "", i3m, "bym");
  Compose(s, cn2m, "", i3m, "byś"_w);
  Compose(s, cn3m, "", i3m, "by");
  Compose(s, cn1f, "", i3f, "bym");
  Compose(s, cn2f, "", i3f, "byś"_w);
  Compose(s, cn3f, "", i3f, "by");
  Compose(s, cn3n, "", i3n, "by");
  Compose(s, cn4m, "", i6m, "byśmy"_w);
  Compose(s, cn5m, "", i6m, "byście"_w);
  Compose(s, cn6m, "", i6m, "by");
  Compose(s, cn4f, "", i6f, "byśmy"_w);
  Compose(s, cn5f, "", i6f, "byście"_w);
  Compose(s, cn6f, "", i6f, "by");
}

// The passive participle by the infinitive's ending, after the -ać verbs.
void PassiveByEnding(VerbSteps& s) {
  auto r = [&](std::string_view rules, int variant = 1) { return s.Rule(rules, pp, variant); };
  auto eachP6 = [&] {
    // The third person plural already shows the softened consonant: "nosić" has "noszą", hence
    // "noszony", which the infinitive alone would not give.
    for (int v = 1; v <= kVariants; ++v) s.RuleOnForm(p6, v, "ą=ony"_w, pp, v);
  };
  auto eachP3 = [&] {
    for (int v = 1; v <= kVariants; ++v) s.RuleOnForm(p3, v, "e=ony"_w, pp, v);
  };
  std::string value;

  if (s.Ends("ąć"_w)) {
    r(kPpNacRules);
    if (CommaListValue(s.Lemma(), kPpNacKeyValues2, value)) {
      s.Set(pp, 2, value);
    } else if (r(kPpNacRules2, 2)) {
    } else if (s.Ends("marznąć"_w) && !s.Is("marznąć"_w)) {
      r("marznąć=marzły"_w, 2);
    }
  } else if (s.Ends("eć"_w)) {
    // Verbs with a present in "eje" take the -ały form: "siwieć", "siwieje", "siwiały".
    if (s.FormEnds(p3, 1, "eje")) {
      r("eć=ały"_w);
    } else {
      if (CommaListValue(s.Lemma(), "zaśmierdzieć=zaśmierdziały"_w, value)) {
        s.Set(pp, 2, value);
      } else if (!r("pachnieć=pachniały"_w)) {
        // Past forms in -ał are passed over, so "widzieć" with "widział" leaves variant 1 empty
        // and gets "widziany" from the fallback below.
        for (int v = 1; v <= kVariants; ++v)
          if (!s.FormEnds(i3m, v, "ał"_w)) s.RuleOnForm(i3m, v, kPpEcPastRules, pp, v);
      }
      if (s.Empty(pp, 1)) r("eć=any"_w);
    }
  } else if (s.Ends("ić"_w)) {
    if (s.FormEnds(p3, 1, "ije")) {
      r("ić=ity"_w);
    } else {
      eachP6();
    }
  } else if (s.Ends("yć"_w)) {
    // The listed words go first because a compound with a present in "będzie" would otherwise get
    // "były" instead of "byty".
    if (s.OneOf(kPpBycWords)) {
      r("być=byty"_w);
    } else if (s.Is("być"_w)) {
      s.Set(pp, 1, "były"_w);
    } else if (s.FormEnds(p3, 1, "będzie"_w)) {
      r("być=były"_w);
    } else if (s.FormEnds(p3, 1, "yje")) {
      r("yć=yty"_w);
    } else {
      eachP6();
    }
  } else if (s.Ends("uć"_w)) {
    r("uć=uty"_w);
  } else if (s.Ends("ść"_w)) {
    if (r(kPpScRules)) {
      r("róść=rośnięty"_w, 2);
    } else if (s.Is("iść"_w)) {
      s.Set(pp, 1, "chodzony");
    } else if (s.Ends("paść"_w)) {
      for (int v = 1; v <= kVariants; ++v) {
        // "padnie" yields two participles. The second goes to a variant empty in both slots, so
        // that it does not take the place of a later present form. With "padnie" and "pasie" as
        // variants 1 and 2, "padły" goes to 1, "padnięty" to 3 and "pasiony" to 2.
        if (s.FormEnds(p3, v, "padnie")) {
          r("paść=padły"_w, v);
          for (int later = v + 1; later <= kVariants; ++later) {
            if (s.Empty(p3, later) && s.Empty(pp, later)) {
              r("paść=padnięty"_w, later);
              break;
            }
          }
        } else if (s.FormEnds(p3, v, "pasie")) {
          r("paść=pasiony"_w, v);
        }
      }
    } else {
      eachP3();
    }
  } else if (s.Ends("źć"_w)) {
    r(kPpZcRules);
  } else if (!s.Ends("c")) {
    eachP3();
  } else if (r("strzec=strzeżony"_w)) {
  } else if (r(kPpCRules)) {
    r(kPpCRules2, 2);
  } else if (s.Is("oblec"_w)) {
    if (s.Digit1()) {
      s.Set(pp, 1, "oblężony"_w);
    } else if (s.Digit2()) {
      s.Set(pp, 1, "obleczony"_w);
    } else {
      s.Set(pp, 1, "oblężony"_w);
      s.Set(pp, 2, "obleczony"_w);
    }
  } else if (s.OneOf(kPrzeoblecPpWords)) {
    r("oblec=obleczony"_w);
  } else {
    for (int v = 1; v <= kVariants; ++v) {
      if (s.Empty(p3, v)) continue;
      // A present in "nie" would wrongly lend its n to the plain rule, so the feminine plural past
      // is used: "legły" gives "legnięty". Otherwise "piecze" gives "pieczony".
      if (s.FormEnds(p3, v, "nie")) {
        s.RuleOnForm(i6f, v, "ły=nięty"_w, pp, v);
      } else {
        s.RuleOnForm(p3, v, "e=ony"_w, pp, v);
      }
    }
  }
}

// Step J: the participles.
void Participles(VerbSteps& s) {
  if (s.OneOf(kWrzecWords)) {
    s.Rule("wrzeć=wrząc"_w, ppd, 1);
    s.Rule("wrzeć=wrąc"_w, ppd, 2);
  } else if (!s.Rule("być=będąc"_w, ppd, 1)) {
    // The adverbial participle is the third person plural with a "c", "czytają" giving "czytając".
    // "być" is handled above because its "są" would not fit.
    Compose(s, ppd, "", p6, "c");
  }
  // Built on the participle just stored, so it inherits all its variants: "czytając" gives
  // "czytający".
  Compose(s, ppa, "", ppd, "y");

  if (s.Is("lubić"_w)) {
    s.Set(pp, 1, "lubiany"_w);
    s.Set(pp, 2, "lubiony"_w);
  } else if (s.Is("otworzyć"_w)) {
    s.Set(pp, 1, "otworzony"_w);
    s.Set(pp, 2, "otwarty"_w);
  } else if (s.Rule("słonić=słonięty"_w, pp, 1)) {
    s.Rule("słonić=słoniony"_w, pp, 2);
  } else if (s.EndsAny(kPpZicEndings)) {
    // When the ending test holds but no rule matches, the participle stays empty, as the later
    // branches are no longer tried.
    s.Rule(kPpZicRules, pp, 1);
  } else if (!s.Rule("ać=any"_w, pp, 1)) {
    PassiveByEnding(s);
  }

  for (int v = 1; v <= kVariants; ++v) s.RuleOnForm(i3m, v, kPpdsRules, ppds, v);
}

// Step K: the verbal noun.
void VerbalNoun(VerbSteps& s) {
  if (s.Is("mieć"_w)) {
    // Set directly, since the two participles "lubiany" and "lubiony" would otherwise each be used
    // as a source.
    s.Set(rzeczodsl, 1, "mienie"_w);
  } else if (s.Is("lubić"_w)) {
    s.Set(rzeczodsl, 1, "lubienie"_w);
  } else if (s.Rule(kNounRules, rzeczodsl, 1)) {
    s.Rule("łznąć=łźnięcie"_w, rzeczodsl, 2);
  } else if (s.Ends("wrzeć"_w)) {
    for (int v = 1; v <= kVariants; ++v) s.RuleOnForm(i3m, v, kNounWrzecRules, rzeczodsl, v);
  } else if (FormEndsAny(s, p3, 1, kNounP3Endings) && s.Rule("eć=enie"_w, rzeczodsl, 1)) {
  } else {
    // The usual noun comes from the passive participle variant by variant, which is why the
    // participles have to be built first.
    for (int v = 1; v <= kVariants; ++v) s.RuleOnForm(pp, v, kNounPpRules, rzeczodsl, v);
  }
}

// Step L: the impersonal -no/-to form; Step M: the -alny adjective.
void ImpersonalAndAlny(VerbSteps& s) {
  VerbForms& forms = s.Forms();
  for (int v = 1; v <= kVariants; ++v) {
    // A regular match makes the form required only through variant 1; later variants merely show
    // that it exists.
    if (s.RuleOnForm(pp, v, kNotoRules, noto, v)) {
      forms.notoExists = true;
      if (v == 1) forms.notoRequired = true;
    } else if (s.RuleOnForm(pp, v, "ły=ło"_w, noto, v)) {
      // An -ły participle gives an impersonal with "się", as "były" gives "było się". This marks
      // the form as existing but not required, except for "być", which also gets "byto".
      s.Set(noto, v, s.Get(noto, v) + std::string(" się"_w));
      forms.notoExists = true;
      if (s.Is("być"_w)) {
        s.Set(noto, 2, "byto"_w);
        forms.notoRequired = true;
      }
    }
  }
  if (s.Rule("ać=alny"_w, alny, 1)) forms.alnyExists = true;
}

}  // namespace

// The present forms "p1" to "p6" must be filled before the call, as they are read here but not
// written. The order of the steps follows the data: the past feeds nearly all that comes after it,
// and the participles come before the noun and the impersonal form.
void BuildPastTense(VerbForms& forms) {
  VerbSteps s(forms);
  PastMasculine(s);
  PastTense(s);
  Imperative(s);
  AbyForms(s);
  Future(s);
  Conditional(s);
  Participles(s);
  VerbalNoun(s);
  ImpersonalAndAlny(s);
}

}  // namespace vrk
