// Subject pronouns left out of Polish, and the clause tenses: reported
// speech, "till"/"until", "if"/"when" before a future, and the negation of
// "think" moved into the thought.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "engine/dictionaries/dictionary_kinds.h"
#include "engine/foundations/settings_object.h"
#include "english_pass_checks.h"
#include "english_test_support.h"

namespace vrk {
namespace {

using testing_support::EngineLines;
using testing_support::ExpectFieldCases;
using testing_support::FixtureDictionarySet;
using testing_support::FieldCase;

// Settings() is shared state that outlives a test. The destructor puts both values back however
// the test body ends, so later tests do not inherit them.
class PronounSettingsGuard {
 public:
  // The old values are read here, so the guard must be constructed before the test writes either
  // setting; otherwise it would restore the test's own values.
  PronounSettingsGuard() : omit_(Settings().PlPomijajZaimkiOsoboweXxPl), you_(Settings().EnZaimekYouEnPl) {}
  ~PronounSettingsGuard() {
    Settings().PlPomijajZaimkiOsoboweXxPl = omit_;
    Settings().EnZaimekYouEnPl = you_;
  }
  // A copy would write the saved values back a second time, at the end of its own lifetime, and
  // could undo a setting made in between.
  PronounSettingsGuard(const PronounSettingsGuard&) = delete;
  PronounSettingsGuard& operator=(const PronounSettingsGuard&) = delete;

 private:
  bool omit_;
  std::uint8_t you_;
};

// ExpectFieldCases takes a plain function here and member pointers in the other tests. The wrapper
// also discards whatever the call may return.
void RunDropSubjectPronouns(TWypowiedzenieEn& u) { u.DropSubjectPronouns(); }

// The class of an infinitive is written to its vt: 9 when it completes the word before it, 11 for
// purpose, 12 after "as to", 99 after "glad", and 0 when no rule applies, as in "hoped go".
TEST(EnglishClauseTenses, ClassifyInfinitives) {
  // The expected index is that of the infinitive, which "to" and "not" push to the right: "go" is
  // word 2 in "we helped go" and word 3 in "we dared not go". "To" itself changes from code 90 to
  // 87 and is silenced. The subject matters after "be" with an adjective: "it was hard to say"
  // gives 9, "he was happy to help" gives 11. A vt set earlier is kept, as the second "the way to
  // go" row shows with 9 instead of 11.
  const FieldCase cases[] = {
      // A bare infinitive after help, let, dare (not).
      {"{we/82}6 helped/52 go/31", "", kLangPolish, "2.vt=9"},
      {"{we/82}6 dared/52 not/99 go/31", "", kLangPolish, "3.vt=9"},
      {"{we/82}6 let/52 go/31", "1.vt=2", kLangPolish, "2.vt=9"},
      {"{we/82}6 hoped/52 go/31", "", kLangPolish, "2.vt=0"},
      // "to": dropped; purpose after the do/wait/work list and after a passive.
      {"{we/82}6 work/31 to/90 live/31", "1.lemma=work", kLangPolish, "2.code=87; 2.out=0; 3.vt=11"},
      {"{we/82}6 wait/31 to/90 eat/31", "1.lemma=wait", kLangPolish, "3.vt=11"},
      {"{it1/82}6 was/0 made/51 to/90 last/31", "2.vox=2", kLangPolish, "4.vt=11"},
      {"{we/82}6 want/31 to/90 eat/31", "1.lemma=want", kLangPolish, "3.vt=9"},
      {"{we/82}6 know/31 how/99 to/90 swim/31", "", kLangPolish, "4.vt=9"},
      {"it/82 is/32 hard/21 to/90 say/31", "", kLangPolish, "4.vt=9"},
      // So with the other forms of "be" after "it", and "is it".
      {"it/82 was/52 hard/21 to/90 say/31", "1.lemma=be", kLangPolish, "4.vt=9"},
      {"it/82 will/0 not/99 be/31 hard/21 to/90 say/31", "1.op=1 3.lemma=be", kLangPolish, "6.vt=9"},
      {"is/32 it1/82 easy/21 to/90 learn/31", "0.lemma=be", kLangPolish, "4.vt=9"},
      {"{he/82}6 was/52 happy/21 to/90 help/31", "1.lemma=be", kLangPolish, "4.vt=11"},
      {"whether/91 or/91 not/99 to/90 go/31", "", kLangPolish, "4.vt=9"},
      {"{I/82}6 am/32 glad/21 to/90 help/31", "", kLangPolish, "4.vt=99"},
      {"as_to/90 go/31", "", kLangPolish, "1.vt=12"},
      {"{the/80 way/1}0 to/90 go/31", "", kLangPolish, "3.vt=11"},
      {"{the/80 way/1}0 to/90 go/31", "3.vt=9", kLangPolish, "3.vt=9"},
      // After begin, start ...: feature 21.
      {"{we/82}6 began/52 to/90 sing/31", "1.lemma=begin", kLangPolish, "3.vt=9; 3.f21=1"},
      {"{we/82}6 wanted/52 to/90 sing/31", "1.lemma=want", kLangPolish, "3.f21=0"},
  };
  // No dictionary is passed, since these rows check classes and features and no forced text.
  ExpectFieldCases(cases, nullptr, &TWypowiedzenieEn::ClassifyInfinitives);
}

// A Polish verb form shows its person, so "I", "we" and "you" can go unsaid. "He" stays, because
// the third person form would not tell who is meant.
TEST(EnglishClauseTenses, DropSubjectPronouns) {
  PronounSettingsGuard guard;
  // Both settings are fixed before the table runs, so the rows do not depend on values left by the
  // environment.
  Settings().PlPomijajZaimkiOsoboweXxPl = true;
  Settings().EnZaimekYouEnPl = 0;
  const FieldCase cases[] = {
      {"{I/82}6 saw/52 {him/82}0", "1.vt=2", kLangPolish, "0.out=0; 2.out=1"},
      {"{we/82}6 often/99 go/31", "2.vt=1", kLangPolish, "0.out=0"},
      {"{I/82}6 know/31 {we/82+49}6 go/31", "1.vt=1 3.vt=1", kLangPolish, "0.out=0; 2.out=0"},
      {"{you/82}6 saw/52", "1.vt=2", kLangPolish, "0.out=0"},
      // Kept: another pronoun, no tense, a case, "only", a coordinated
      // subject, another target.
      {"{he/82}6 saw/52", "1.vt=2", kLangPolish, "0.out=1"},
      {"{I/82}6 saw/52", "", kLangPolish, "0.out=1"},
      {"{I/82}6 saw/52", "1.vt=2 g0.case=2", kLangPolish, "0.out=1"},
      {"only/99 {I/82}6 know/31", "2.vt=1", kLangPolish, "1.out=1"},
      {"{he/82 and/70 I/82}6 went/52", "3.vt=2", kLangPolish, "2.out=1"},
      {"{I/82}6 saw/52", "1.vt=2", kLangGerman, "0.out=1"},
  };
  ExpectFieldCases(cases, nullptr, RunDropSubjectPronouns);

  // The setting off keeps every pronoun; a polite "you" is kept.
  Settings().PlPomijajZaimkiOsoboweXxPl = false;
  const FieldCase off[] = {{"{I/82}6 saw/52", "1.vt=2", kLangPolish, "0.out=1"}};
  ExpectFieldCases(off, nullptr, RunDropSubjectPronouns);
  // Omission has to be on again before the loop; otherwise "you" would be kept at address 2 as
  // well and that row would fail.
  Settings().PlPomijajZaimkiOsoboweXxPl = true;
  // The values lie on both sides of the limit: 2 still drops "you", as 0 did in the table, while 3
  // and 7 keep it.
  for (const int address : {2, 3, 7}) {
    Settings().EnZaimekYouEnPl = static_cast<std::uint8_t>(address);
    const FieldCase you[] = {{"{you/82}6 saw/52", "1.vt=2", kLangPolish, address < 3 ? "0.out=0" : "0.out=1"}};
    ExpectFieldCases(you, nullptr, RunDropSubjectPronouns);
  }
}

// English shifts the tense of a reported clause back and Polish does not, so after a past "say" or
// "tell" the pass sets the target form that the speaker would have used.
TEST(EnglishClauseTenses, ApplySayThatTense) {
  // With vt=2 in both clauses, "said that he was ill" gives tvf=1 on word 4. "Told me that he
  // would come" has vt=4 on "would", word 5, and gives tvf=3 there. The refusing rows each change
  // one condition of the first row and expect tvf=-1, which means that no target form was set.
  const FieldCase cases[] = {
      {"{he/82}6 said/52 that/91 {he/82}6 was/32 ill/21", "1.lemma=say 1.vt=2 4.vt=2", kLangPolish, "4.tvf=1"},
      {"{he/82}6 told/52 {me/82}0 that/91 {he/82}6 would/31 come/31", "1.lemma=tell 1.vt=2 5.vt=4", kLangPolish,
       "5.tvf=3"},
      // Not: no "that", a perfect, a present reporting verb, another verb,
      // a conjunction after "that", another target.
      {"{he/82}6 said/52 {he/82}6 was/32 ill/21", "1.lemma=say 1.vt=2 3.vt=2", kLangPolish, "3.tvf=-1"},
      {"{he/82}6 said/52 that/91 {he/82}6 was/32 ill/21", "1.lemma=say 1.vt=2 4.vt=2 4.va=3", kLangPolish,
       "4.tvf=-1"},
      {"{he/82}6 says/32 that/91 {he/82}6 was/32 ill/21", "1.lemma=say 1.vt=1 4.vt=2", kLangPolish, "4.tvf=-1"},
      {"{he/82}6 knew/52 that/91 {he/82}6 was/32 ill/21", "1.lemma=know 1.vt=2 4.vt=2", kLangPolish, "4.tvf=-1"},
      {"{he/82}6 said/52 that/91 once/70 {he/82}6 was/32 ill/21", "1.lemma=say 1.vt=2 5.vt=2", kLangPolish,
       "5.tvf=-1"},
      {"{he/82}6 said/52 that/91 when/91 {he/82}6 was/32 ill/21", "1.lemma=say 1.vt=2 5.vt=2", kLangPolish,
       "5.tvf=-1"},
      {"{he/82}6 said/52 that/91 {he/82}6 was/32 ill/21", "1.lemma=say 1.vt=2 4.vt=2", kLangGerman, "4.tvf=-1"},
  };
  ExpectFieldCases(cases, nullptr, &TWypowiedzenieEn::ApplySayThatTense);
}

// Polish uses the future after "until" where English has the present, so tvf=3 is expected when
// both verbs have vt=1.
TEST(EnglishClauseTenses, ApplyTillUntilTense) {
  // The subject must stand in a group of code 6: the same sentence with "he" in a group of code 0
  // is left alone. An adverb between subject and verb does no harm, so "till the man finally
  // comes" sets word 6. A tvf given earlier is kept, here 1.
  const FieldCase cases[] = {
      {"{we/82}6 wait/31 until/70 {he/82}6 comes/32", "1.vt=1 4.vt=1", kLangPolish, "4.tvf=3"},
      {"{we/82}6 wait/31 till/70 {the/80 man/1}6 finally/99 comes/32", "1.vt=1 6.vt=1", kLangPolish, "6.tvf=3"},
      {"{we/82}6 waited/52 until/70 {he/82}6 came/52", "1.vt=2 4.vt=2", kLangPolish, "4.tvf=-1"},
      {"{we/82}6 wait/31 until/70 {he/82}0 comes/32", "1.vt=1 4.vt=1", kLangPolish, "4.tvf=-1"},
      {"{we/82}6 wait/31 until/70 {he/82}6 comes/32", "1.vt=1 4.vt=1 4.tvf=1", kLangPolish, "4.tvf=1"},
      {"{we/82}6 wait/31 until/70 {he/82}6 comes/32", "1.vt=1 4.vt=1", kLangGerman, "4.tvf=-1"},
  };
  ExpectFieldCases(cases, nullptr, &TWypowiedzenieEn::ApplyTillUntilTense);
}

// The clause of "till"/"until" is set off by a comma; "dopóki nie" leaves
// its "nie" to the clause's verb, which then follows a written subject.
TEST(EnglishClauseTenses, TillUntilClause) {
  // The two entries differ on purpose of the check: only "until" offers a rendering with "nie", so
  // only it can hand a negation to the verb.
  FixtureDictionarySet set({{"engpol5.sg", kKindMain, EngineLines({"until_#52 dopóki nie, aż", "till_#52 aż"})}},
                           "till_until");
  // In the first row "until" is cut to "dopóki" and the verb goes from N=0 to N=3, which carries
  // the "nie" that was removed; the present tense adds tvf=3. With N=2 already on the verb, the
  // text is not cut, since the negation could not be handed over. The comma, f182, does not depend
  // on the target language, but it needs a clause: "until the end" leaves it at 0.
  const FieldCase cases[] = {
      {"{we/82}6 wait/31 until/91 {he/82}6 comes/32", "1.vt=1 4.vt=1", kLangPolish,
       "2.f182=1; 2.forced=dopóki; 4.N=3; 4.tvf=3"},
      {"{we/82}6 waited/52 until/91 {he/82}6 came/52", "1.vt=2 4.vt=2", kLangPolish,
       "2.f182=1; 2.forced=dopóki; 4.N=3"},
      // A verb negated already, another conjunction, another target.
      {"{we/82}6 wait/31 until/91 {he/82}6 comes/32", "1.vt=1 4.vt=1 4.N=2", kLangPolish,
       "2.f182=1; 2.forced=; 4.N=2"},
      {"{we/82}6 wait/31 till/91 {he/82}6 comes/32", "1.vt=1 4.vt=1", kLangPolish, "2.f182=1; 2.forced=; 4.N=0"},
      {"{we/82}6 wait/31 until/91 {he/82}6 comes/32", "1.vt=1 4.vt=1", kLangGerman, "2.f182=1; 4.N=0"},
      // No clause: no comma.
      {"{we/82}6 wait/31 until/90 {the/80 end/1}4", "1.vt=1", kLangPolish, "2.f182=0"},
  };
  // The dictionary is needed here, unlike in the test above, because the result depends on whether
  // the entry contains "nie".
  ExpectFieldCases(cases, set.Subset, &TWypowiedzenieEn::ApplyTillUntilTense);
}

// Polish puts both clauses in the future where English keeps a present after "if" or "when", so
// the main clause decides the form of the verb before it.
TEST(EnglishClauseTenses, ApplyIfWhenTense) {
  // The main clause is the same in every row, which keeps "comes" at word 2, "will" at 4 and "go"
  // at 5.
  const char* future = "{we/82+49}6 will/0+43 go/31+37";
  // The cases take c_str() pointers, so the joined strings are named locals that live until the
  // check has run.
  const std::string ifRow = std::string("if/70 {he/82}6 comes/32 ") + future;
  const std::string whenRow = std::string("when/70 {he/82}6 comes/32 ") + future;
  const std::string becauseRow = std::string("because/70 {he/82}6 comes/32 ") + future;
  // The change needs vt=1 on word 2 and vt=3 on word 5. Then "comes" gets tvf=3, and after "if"
  // also feature 20. Turning either tense, the conjunction or the target language into another
  // leaves tvf at -1.
  const FieldCase cases[] = {
      {ifRow.c_str(), "2.vt=1 2.va=1 4.op 5.vt=3 5.va=1", kLangPolish, "2.tvf=3; 2.f20=1"},
      {whenRow.c_str(), "2.vt=1 2.va=1 4.op 5.vt=3 5.va=2", kLangPolish, "2.tvf=3"},
      {becauseRow.c_str(), "2.vt=1 2.va=1 4.op 5.vt=3 5.va=1", kLangPolish, "2.tvf=-1"},
      {ifRow.c_str(), "2.vt=2 2.va=1 4.op 5.vt=3 5.va=1", kLangPolish, "2.tvf=-1"},
      {ifRow.c_str(), "2.vt=1 2.va=1 4.op 5.vt=1 5.va=1", kLangPolish, "2.tvf=-1"},
      {ifRow.c_str(), "2.vt=1 2.va=1 4.op 5.vt=3 5.va=1", kLangGerman, "2.tvf=-1; 2.f20=0"},
  };
  ExpectFieldCases(cases, nullptr, &TWypowiedzenieEn::ApplyIfWhenTense);
}

TEST(EnglishClauseTenses, MoveNegationFromThink) {
  // N=2 is moved, not copied: word 1 goes back to 0 and word 4 receives 2, so the sentence stays
  // negated once. If the inner verb already has N=3, nothing moves and neither negation is lost. A
  // missing "that" or a second conjunction right after it also stops the move.
  const FieldCase cases[] = {
      {"{I/82}6 think/31 that/91 {he/82}6 comes/32", "1.lemma=think 1.N=2", kLangPolish, "1.N=0; 4.N=2"},
      {"{I/82}6 think/31 that/91 {he/82}6 comes/32", "1.lemma=think 1.N=2", kLangGerman, "1.N=0; 4.N=2"},
      {"{I/82}6 think/31 {he/82}6 comes/32", "1.lemma=think 1.N=2", kLangPolish, "1.N=2; 3.N=0"},
      {"{I/82}6 think/31 that/91 {he/82}6 comes/32", "1.lemma=think 1.N=2 4.N=3", kLangPolish, "1.N=2; 4.N=3"},
      {"{I/82}6 think/31 that/91 when/91 {he/82}6 comes/32", "1.lemma=think 1.N=2", kLangPolish, "1.N=2; 5.N=0"},
      {"{I/82}6 know/31 that/91 {he/82}6 comes/32", "1.lemma=know 1.N=2", kLangPolish, "1.N=2; 4.N=0"},
  };
  ExpectFieldCases(cases, nullptr, &TWypowiedzenieEn::MoveNegationFromThink);
}

}  // namespace
}  // namespace vrk
