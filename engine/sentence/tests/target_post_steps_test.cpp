/*
 * Runs the corrections made on a generated sentence for its target language, and compares the
 * written result with the expected text. Most tests are tables of cases: Fill turns the words into
 * a list with stored output texts, a setup callback adds groups and marks, RunCases calls the
 * target's steps in order, and Written joins the texts as they would be shown. Verb placement,
 * final punctuation and unit conversion are called directly, and one test goes through the whole
 * generation. Setup must come after the words are added, because it refers to them by index.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "dictionary_fixture_support.h"
#include "engine/dictionaries/tests/entry_test_support.h"
#include "engine/foundations/engine_text.h"
#include "engine/foundations/language_table.h"
#include "engine/foundations/program_environment.h"
#include "engine/foundations/settings_object.h"
#include "engine/foundations/text_scanning.h"
#include "meaning_test_support.h"
#include "utterance_test_support.h"

namespace vrk {
namespace {

using testing_support::HandWord;
using testing_support::UtteranceBuilder;

// A Polish-engine utterance whose verb tests the words answer: a word with
// the infinitive mark is an infinitive, any other verb a verbal form.
class ScriptedUtterance : public WordByWordUtterance {
 public:
  using WordByWordUtterance::WordByWordUtterance;
  // Both answers come from InfinitiveMark: 0 makes a word of the verb class a verbal form, and 1
  // makes IsFiniteVerb true whatever the class. A case therefore controls them through the
  // Infinitive helper alone.
  bool IsVerbalForm(int i, bool) const override {
    return WordClassIs(i, word_class::Verb) && Word(i)->InfinitiveMark == 0;
  }
  bool IsFiniteVerb(int i) const override { return IsValidWord(i) && Word(i)->InfinitiveMark == 1; }
};

using Builder = UtteranceBuilder<ScriptedUtterance>;

// A word of a case: its output text (UTF-8; empty hides it) and the rest of
// the word (its text is the output text unless given).
struct OutWord {
  std::string out;
  // Holds what the steps look at besides the text, such as class, code, base form, features and
  // spacing.
  HandWord word{};
};

struct PostStepCase {
  std::string name;
  std::vector<OutWord> words;
  // Optional; an empty function is skipped.
  std::function<void(Builder&)> setup{};
  std::string expected;
};

// The list as the thread writes it from the stored output texts (engine
// text, trimmed).
std::string Written(TCustomWypSlowa& words) {
  std::string text = words.LeadingText;
  for (int i = 0; i < words.WordCount(); ++i) {
    const TCustomWypSlowo& w = *words.GetWord(i);
    const TPrzedPo& spacing = words.BeforeAfter(i);
    // A hidden word loses only its own text. Its prefix, suffix and spacing are still written, so
    // cases set .after to "" where that space would show.
    text += spacing.Before + w.PrefixWords + w.InnerPrefix + (w.OutputFlag != 0 ? w.StoredOutputText : "") +
            w.InnerSuffix + w.SuffixWords + spacing.After;
  }
  // Trimming removes the space after the last word, so the expected texts need none.
  return Trim(text + words.TrailingText);
}

// The words of a case appended.
void Fill(Builder& b, const std::vector<OutWord>& words) {
  for (const OutWord& w : words) {
    HandWord hand = w.word;
    // A hidden word still needs some source text, so it gets "x" when the case gives none.
    if (hand.text.empty()) hand.text = w.out.empty() ? "x" : w.out;
    const int i = b.Add(hand);
    // Cases are written in UTF-8 while the steps compare engine text, so the output must be
    // converted before they run.
    b.Word(i).StoredOutputText = Utf8ToEngine(w.out);
    b.Word(i).OutputFlag = w.out.empty() ? 0 : 1;
  }
}

// Builds each case from a source language into the target and runs the
// target's post-steps in order, as the generation does.
void RunCases(int source, int target, const std::vector<PostStepCase>& cases) {
  for (const PostStepCase& c : cases) {
    SCOPED_TRACE(c.name);
    // Each case gets a fresh list, so marks and groups do not leak into the next one.
    Builder b(source, target);
    Fill(b, c.words);
    if (c.setup) c.setup(b);
    // The steps are pointers to member functions, and their order counts: one step can work on the
    // result of the step before it.
    for (const TCustomWypowiedzenie::PostStep step : TCustomWypowiedzenie::TargetPostSteps(target))
      (b.Utterance().*step)();
    EXPECT_EQ(Written(b.Words()), Utf8ToEngine(c.expected));
  }
}

// Makes the scripted verb tests treat the word as an infinitive; needed where a step moves or
// joins one.
void Infinitive(Builder& b, int i) { b.Word(i).InfinitiveMark = 1; }
// Steps that attach a pronoun to its verb look for this role; the Italian case without it leaves
// "vedo lo" apart.
void ObjectPronoun(Builder& b, int i) { b.Word(i).PronounRole = 4; }

// The added vowel depends on the start of the next word that is written: "w" becomes "we" before
// "wtorek" but stays before "domu". A hidden word in between is passed over, and a capital on the
// preposition is kept.
TEST(TargetPostSteps, Polish) {
  RunCases(kLangEnglish, kLangPolish,
           {
               {"w before wtorek", {{"w"}, {"wtorek"}}, {}, "we wtorek"},
               {"z before mną", {{"z"}, {"mną"}}, {}, "ze mną"},
               {"the capital stays", {{"w", {.capital = true}}, {"wtorek"}}, {}, "We wtorek"},
               {"the next written word counts", {{"w"}, {"", {.after = ""}}, {"wtorek"}}, {}, "we wtorek"},
               {"w domu stays", {{"w"}, {"domu"}}, {}, "w domu"},
           });
}

TEST(TargetPostSteps, English) {
  // Makes word 1 the subject's group and word 2 the verb's group, with the hidden "czy" at index 0
  // left outside both.
  const auto questionGroups = [](Builder& b) {
    b.Group(1, 1, group_class::Noun, 6);
    b.Group(2, 2, group_class::Verb, 1);
  };
  // The auxiliary and the verb arrive as one word, "do have". The step cuts off "do" and writes it
  // before the subject, giving "do you have a house". The "who" case uses the same groups, so only
  // the word itself stops the move.
  RunCases(kLangPolish, kLangEnglish,
           {
               {"the auxiliary goes before the subject",
                {{"", {.text = "czy"}}, {"you", {.base = "ty"}}, {"do have", {.features = {80}}}, {"a house"}},
                questionGroups,
                "do you have a house"},
               {"the subject group's first word is hidden",
                {{"", {.text = "czy"}}, {"", {.text = "the"}}, {"you", {.base = "ty"}}, {"do have", {.features = {80}}}},
                [](Builder& b) {
                  // The subject's group starts at the hidden "the", yet "do" must land before
                  // "you" and leave no gap where the hidden word stands.
                  b.Group(1, 2, group_class::Noun, 6);
                  b.Group(3, 3, group_class::Verb, 1);
                  b.Word(2).Alternatives.InsertWithText(0, "you");
                },
                "do you have"},
               {"a question word as subject stops the inversion",
                {{"", {.text = "czy"}}, {"who", {.base = "kto"}}, {"does know", {.features = {80}}}},
                questionGroups,
                "who does know"},
               {"the auxiliary goes before the adverb",
                {{"he"}, {"often", {.cls = 3}}, {"is"}, {"late"}},
                {},
                "he is often late"},
               {"in a question before the pronoun",
                {{"you"}, {"often", {.cls = 3}}, {"can", {.features = {80}}}, {"swim"}},
                {},
                "can you often swim"},
               {"an adverb starting a clause stays",
                {{"he"}, {"often", {.cls = 3, .features = {49}}}, {"is"}},
                {},
                "he often is"},
               {"a doubled to", {{"want to"}, {"to go"}}, {}, "want to go"},
               {"to to go", {{"to"}, {"to go"}}, {}, "to go"},
               {"a hyphen-joined noun",
                {{"fish-", {.features = {150}}}, {"tank", {.code = 91}}},
                [](Builder& b) { b.Group(0, 1, group_class::Noun, 6); },
                "fish-tank"},
           });
}

TEST(TargetPostSteps, French) {
  // Returns a setup function for a singular noun group of the given gender. The inner lambda
  // captures the gender by value because it runs after this call has returned.
  const auto singular = [](int gender) {
    return [gender](Builder& b) {
      TCustomWypGrupa& g = b.Group(0, 1, group_class::Noun, 6);
      g.TargetNumber = 1;
      g.TargetGender = gender;
    };
  };
  // The same correction is tried inside one word and across two, since a rendering may hold the
  // article or not. In "de le arbre" contraction comes first and makes "du", which elision then
  // turns into "de l'" before the vowel.
  RunCases(kLangPolish, kLangFrench,
           {
               {"le arbre", {{"le arbre"}}, {}, "l'arbre"},
               {"le and arbre", {{"le"}, {"arbre"}}, {}, "l'arbre"},
               {"Le arbre", {{"Le arbre", {.capital = true}}}, {}, "L'arbre"},
               {"ma amie", {{"ma"}, {"amie"}}, {}, "mon amie"},
               {"le livre stays", {{"le livre"}}, {}, "le livre"},
               {"de le inside a word", {{"de le livre"}}, {}, "du livre"},
               {"de and le livre", {{"de"}, {"le livre"}}, {}, "du livre"},
               {"à and les", {{"à"}, {"les enfants"}}, {}, "aux enfants"},
               {"de le arbre: contraction, then elision", {{"de le arbre"}}, {}, "de l'arbre"},
               {", de qui", {{"homme", {.after = ""}}, {","}, {"de"}, {"qui"}}, {}, "homme, dont"},
               {"no comma before que", {{"il dit", {.after = ""}}, {",", {.after = ""}}, {"que"}}, {}, "il dit que"},
               {"beau before a vowel", {{"beau", {.cls = 2}}, {"arbre", {.cls = 0}}}, singular(1), "bel arbre"},
               {"a feminine group", {{"beau", {.cls = 2}}, {"amie", {.cls = 0}}}, singular(2), "belle amie"},
               {"a plural group stays",
                {{"beau", {.cls = 2}}, {"arbre", {.cls = 0}}},
                [](Builder& b) { b.Group(0, 1, group_class::Noun, 6).TargetNumber = 2; },
                "beau arbre"},
           });
}

TEST(TargetPostSteps, German) {
  // Contraction depends on the definiteness of the group that holds the article; the same words
  // without such a group stay "zu dem Haus".
  const auto definite = [](int first, int last) {
    return [first, last](Builder& b) { b.Group(first, last, group_class::Noun, 4).Definiteness = 1; };
  };
  // With the article as a word of its own, the group covers "dem" and "Haus" but not "zu", so the
  // step has to look back past the group's start.
  RunCases(kLangPolish, kLangGerman,
           {
               {"zu dem in one word", {{"zu dem Haus"}}, definite(0, 0), "zum Haus"},
               {"dem a word of its own", {{"zu"}, {"dem"}, {"Haus"}}, definite(1, 2), "zum Haus"},
               {"an indefinite group stays", {{"zu"}, {"dem"}, {"Haus"}}, {}, "zu dem Haus"},
               {"a compound",
                {{"Haus-", {.features = {150}}}, {"Tür", {.code = 91}}},
                [](Builder& b) { b.Group(0, 1, group_class::Noun, 6); },
                "Haustür"},
               {"a hyphenated compound",
                {{"Haus-"}, {"Tür", {.code = 91}}},
                [](Builder& b) {
                  b.Group(0, 1, group_class::Noun, 6);
                  // This option keeps the hyphen and the capital, giving "Haus-Tür"; without it
                  // the parts close up to "Haustür".
                  b.Word(0).IncludeOption(31);
                },
                "Haus-Tür"},
               {"the participle goes to the clause end",
                {{"ich"}, {"habe", {.cls = 1}}, {"das Buch"}},
                [](Builder& b) { b.Word(1).ChosenTexts = {"", "", "habe", "", "", "gelesen"}; },
                "ich habe das Buch gelesen"},
               {"a subordinate clause puts the whole verb last",
                {{"dass", {.features = {120}}}, {"er"}, {"hat", {.cls = 1}}, {"das Buch"}},
                [](Builder& b) { b.Word(2).ChosenTexts = {"hat", "", "gelesen", "", "", ""}; },
                "dass er das Buch gelesen hat"},
               {"the infinitive after a modal goes to the clause end",
                {{"ich"}, {"will", {.cls = 1}}, {"gehen", {.cls = 1}}, {"nach Hause"}},
                [](Builder& b) {
                  // The written form stays "will", while the rendering gives the verb's dictionary
                  // form "wollen".
                  b.Word(1).ReadyRendering = "wollen";
                  Infinitive(b, 2);
                },
                "ich will nach Hause gehen"},
               {"a purpose infinitive goes to the end",
                {{"ich"}, {"arbeite", {.cls = 1}}, {"um", {.base = "aby1"}}, {"zu lernen"}, {"Deutsch"}},
                [](Builder& b) { Infinitive(b, 3); },
                "ich arbeite um Deutsch zu lernen"},
           });
}

TEST(TargetPostSteps, Italian) {
  // An article can merge with a preposition before it or elide before a vowel, so "a" and
  // "l'amico" give "all'amico", while "lo zio" stays as it is.
  RunCases(kLangPolish, kLangItalian,
           {
               {"di il in one word", {{"di il libro"}}, {}, "del libro"},
               {"Di il", {{"Di il libro", {.capital = true}}}, {}, "Del libro"},
               {"a and gli", {{"a"}, {"gli amici"}}, {}, "agli amici"},
               {"a and l'", {{"a"}, {"l'amico"}}, {}, "all'amico"},
               {"lo amico", {{"lo amico"}}, {}, "l'amico"},
               {"lo and amico", {{"lo"}, {"amico"}}, {}, "l'amico"},
               {"lo zio stays", {{"lo zio"}}, {}, "lo zio"},
               {"fa' and mi", {{"fa'", {.code = 5}}, {"mi"}}, [](Builder& b) { ObjectPronoun(b, 1); }, "fammi"},
               {"an infinitive and lo",
                {{"vedere", {.code = 5}}, {"lo"}},
                [](Builder& b) {
                  // The mark selects the infinitive joining, which drops the final vowel: "vedere"
                  // and "lo" give "vederlo".
                  Infinitive(b, 0);
                  ObjectPronoun(b, 1);
                },
                "vederlo"},
               {"an infinitive in -rre",
                {{"porre", {.code = 5}}, {"lo"}},
                [](Builder& b) {
                  // For this ending the whole last syllable goes, so "porre" becomes "por" before
                  // "lo" is attached.
                  Infinitive(b, 0);
                  ObjectPronoun(b, 1);
                },
                "porlo"},
               {"a one-word verb", {{"vedo", {.code = 5}}, {"lo"}}, [](Builder& b) { ObjectPronoun(b, 1); }, "vedolo"},
               {"a pronoun of another role stays", {{"vedo", {.code = 5}}, {"lo"}}, {}, "vedo lo"},
           });
}

TEST(TargetPostSteps, Spanish) {
  // Sets the verb code on the group, which is separate from the .code of the word; the cases vary
  // both.
  const auto imperative = [](int verbCode) {
    return [verbCode](Builder& b) {
      b.Group(0, 0, group_class::Verb, 1).VerbCode = verbCode;
      ObjectPronoun(b, 1);
    };
  };
  // The group's code decides what is cut before the pronoun: with 55 "sentad" loses its d before
  // "os", with 54 "sentemos" loses its s before "nos", and with 5 "da" is joined unchanged. A word
  // code of 51 prevents the joining even though the group is set up the same way.
  RunCases(kLangPolish, kLangSpanish,
           {
               {"de and el libro", {{"de"}, {"el libro"}}, {}, "del libro"},
               {"de and el", {{"de"}, {"el"}, {"libro"}}, {}, "del libro"},
               {"de el in one word", {{"de el libro"}}, {}, "del libro"},
               {"no comma before que", {{"dijo", {.after = ""}}, {",", {.after = ""}}, {"que"}}, {}, "dijo que"},
               {"sentad and os", {{"sentad", {.code = 5}}, {"os"}}, imperative(55), "sentaos"},
               {"sentemos and nos", {{"sentemos", {.code = 5}}, {"nos"}}, imperative(54), "sentemonos"},
               {"da and me", {{"da", {.code = 5}}, {"me"}}, imperative(5), "dame"},
               {"code 51 keeps its pronoun", {{"da", {.code = 51}}, {"me"}}, imperative(5), "da me"},
           });
}

TEST(TargetPostSteps, Russian) {
  // Russian is written in Latin letters here. As in Polish, the next word decides: "v" becomes
  // "vo" before "vtornik" but stays before "dome".
  RunCases(kLangPolish, kLangRussian,
           {
               {"v before vtornik", {{"v"}, {"vtornik"}}, {}, "vo vtornik"},
               {"s before mnoj", {{"s"}, {"mnoj"}}, {}, "so mnoj"},
               {"the capital stays", {{"V", {.capital = true}}, {"vtornik"}}, {}, "Vo vtornik"},
               {"v dome stays", {{"v"}, {"dome"}}, {}, "v dome"},
           });
}

TEST(TargetPostSteps, Hungarian) {
  // The article is corrected both ways, to "az" before a vowel and to "a" before a consonant. The
  // base form decides whether the word is touched: "the" and "my" qualify, while a base of "a"
  // leaves "a alma" alone.
  RunCases(kLangEnglish, kLangHungarian,
           {
               {"a before alma", {{"a", {.base = "the"}}, {"alma"}}, {}, "az alma"},
               {"a before ház", {{"a", {.base = "the"}}, {"ház"}}, {}, "a ház"},
               {"az before ház", {{"az", {.base = "my"}}, {"ház"}}, {}, "a ház"},
               {"the capital stays", {{"A", {.base = "the", .capital = true}}, {"alma"}}, {}, "Az alma"},
               {"another base form stays", {{"a", {.base = "a"}}, {"alma"}}, {}, "a alma"},
           });
}

// Through the whole generation: each word's alternative is rendered, the
// post-steps correct the stored output texts, and the full texts the thread
// writes show the corrections.
TEST(TargetPostSteps, TheGenerationWritesTheCorrectedTexts) {
  // Unlike the cases above, these give renderings and no stored output, because Generate has to
  // produce the output itself.
  struct Case {
    const char* name;
    int source, target;
    std::vector<std::string> renderings;  // one alternative per word
    std::function<void(Builder&)> setup;
    std::string expected;
  };
  const Case cases[] = {
      {"a Polish preposition vowel", kLangEnglish, kLangPolish, {"w", "wtorek"}, {}, "we wtorek"},
      {"a French elision across two words", kLangPolish, kLangFrench, {"le", "arbre"}, {}, "l'arbre"},
      {"the German participle moves to the clause end",
       kLangPolish,
       kLangGerman,
       {"er", "hat gelesen", "das Buch"},
       [](Builder& b) {
         b.Word(1).WordClass = word_class::Verb;
         // Splits the rendering "hat gelesen" into its parts, so that the step can move "gelesen"
         // behind "das Buch" and leave "hat" in place.
         b.Word(1).Alternatives.GetItem(0).FurtherTexts = {"hat", "", "gelesen", "", "", ""};
       },
       "er hat das Buch gelesen"},
      {"a comma before który", kLangEnglish, kLangPolish, {"dom", "który", "stoi"}, {}, "dom, który stoi"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Builder b(c.source, c.target);
    for (const std::string& rendering : c.renderings) {
      const int i = b.Add({.text = rendering});
      // The rendering goes in as engine text at index 0, the word's first alternative.
      b.Word(i).Alternatives.InsertWithText(0, Utf8ToEngine(rendering));
    }
    // The result is not trimmed here, so the last word's space has to be removed before
    // generating.
    b.Words().BeforeAfter(b.Words().WordCount() - 1).After.clear();
    if (c.setup) c.setup(b);
    b.Utterance().Generate();
    std::string written = b.Words().LeadingText;
    // FullText brings the spacing of each word with it, as no separator is added here.
    for (int i = 0; i < b.Words().WordCount(); ++i) written += b.Word(i).FullText();
    EXPECT_EQ(written + b.Words().TrailingText, Utf8ToEngine(c.expected));
  }
}

TEST(TargetPostSteps, PlaceVerbSecond) {
  struct Case {
    const char* name;
    int source;
    std::vector<std::string> words;
    std::function<void(Builder&)> setup;
    std::vector<std::string> expected;
  };
  // Puts a verb group on word 0 and a noun group of the given kind on word 1, the order the step
  // is meant to change.
  const auto verbFirst = [](int secondKind) {
    return [secondKind](Builder& b) {
      b.Group(0, 0, group_class::Verb, 1);
      if (secondKind >= 0) b.Group(1, 1, group_class::Noun, secondKind);
    };
  };
  const Case cases[] = {
      {"behind an adverb",
       kLangPolish,
       {"gehe", "heute", "in die Schule"},
       [](Builder& b) {
         b.Group(0, 0, group_class::Verb, 1);
         // The adverb has no group; its word class is enough for the verb to move behind it.
         b.Word(1).WordClass = word_class::Adverb;
         b.Group(2, 2, group_class::Noun, 4);
       },
       {"heute", "gehe", "in die Schule"}},
      {"behind the subject", kLangPolish, {"ging", "Jan", "nach"}, verbFirst(6), {"Jan", "ging", "nach"}},
      {"not in a question",
       kLangPolish,
       {"ging", "Jan", "nach"},
       [&](Builder& b) {
         // Starts from the same groups as the subject case, so the question mark is the only
         // difference and must be what stops the move.
         verbFirst(6)(b);
         b.Trailing("?");
       },
       {"ging", "Jan", "nach"}},
      {"not for an English source", kLangEnglish, {"ging", "Jan", "nach"}, verbFirst(6), {"ging", "Jan", "nach"}},
      {"before the subject after an object",
       kLangItalian,
       {"sah", "den Mann", "Jan", "gestern"},
       [](Builder& b) {
         b.Group(0, 0, group_class::Verb, 1);
         // Kind 11 stands for the object and 6 for the subject. The verb moves one place only,
         // behind "den Mann", which leaves the subject after it.
         b.Group(1, 1, group_class::Noun, 11);
         b.Group(2, 2, group_class::Noun, 6);
       },
       {"den Mann", "sah", "Jan", "gestern"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Builder b(c.source, kLangGerman);
    for (const std::string& w : c.words) b.Add({.text = w});
    c.setup(b);
    b.Utterance().PlaceVerbSecond();
    // Compares the order of the words themselves, not the output texts, because this step moves
    // whole words in the list.
    EXPECT_EQ(testing_support::Texts(b.Words()), c.expected);
  }
}

TEST(TargetPostSteps, FinalPunctuation) {
  struct Case {
    const char* name;
    int source, target;
    std::vector<OutWord> words;
    std::function<void(Builder&)> setup;
    std::string expected;
  };
  // For a Spanish target the closing mark at the end calls for an inverted one at the start; for a
  // Spanish source the inverted marks are removed and "!?" is kept. The comma cases go from "dom
  // który" to "dom, który" and then list what prevents it: an existing comma, a conjunction, the
  // first position, or feature 180, which wins over 182.
  const Case cases[] = {
      {"a Spanish question", kLangPolish, kLangSpanish, {{"qué"}, {"es", {.after = "?"}}}, {}, "¿qué es?"},
      {"a Spanish exclamation", kLangPolish, kLangSpanish, {{"hola", {.after = "!"}}}, {}, "¡hola!"},
      {"a Spanish source loses its inverted marks",
       kLangSpanish,
       kLangPolish,
       {{"co", {.after = " ¡"}}, {"jest", {.after = "!?"}}},
       [](Builder& b) { b.Leading("¿"); },
       "co jest!?"},
      {"który gets a comma", kLangEnglish, kLangPolish, {{"dom"}, {"który"}, {"stoi"}}, {}, "dom, który stoi"},
      {"so does its preposition",
       kLangEnglish,
       kLangPolish,
       {{"dom"}, {"w", {.cls = 5}}, {"którym"}},
       [](Builder& b) {
         // The group joins "w" and "którym", so the comma goes before the preposition and not
         // between the two.
         b.Group(1, 2, group_class::Noun, 4);
         // The written form is inflected; the rendering supplies the base form "który".
         b.Word(2).ReadyRendering = "który"_w;
       },
       "dom, w którym"},
      {"not after a comma", kLangEnglish, kLangPolish, {{"dom", {.after = ""}}, {","}, {"który"}}, {}, "dom, który"},
      {"not after a conjunction", kLangEnglish, kLangPolish, {{"i", {.cls = 6}}, {"który"}}, {}, "i który"},
      {"not on the first word", kLangEnglish, kLangPolish, {{"który"}, {"stoi"}}, {}, "który stoi"},
      {"feature 182 for any target",
       kLangPolish,
       kLangEnglish,
       {{"the house"}, {"which", {.features = {182}}}},
       {},
       "the house, which"},
      {"feature 180 keeps it out",
       kLangPolish,
       kLangEnglish,
       {{"the house"}, {"which", {.features = {180, 182}}}},
       {},
       "the house which"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Builder b(c.source, c.target);
    Fill(b, c.words);
    if (c.setup) c.setup(b);
    b.Utterance().FinalPunctuation();
    EXPECT_EQ(Written(b.Words()), Utf8ToEngine(c.expected));
  }
}

// 10 inches with conversions to centimetres and to millimetres for the pair:
// each rule converts the value the source states.
TEST(TargetPostSteps, ConvertUnits) {
  testing_support::FixtureDictionarySet set("meaning_set", {{"engpol5.sg", kKindMain}});
  // A copy, because convert clears the shared settings on each call. The checks below do not end
  // the test on failure, so the restore on the last line is still reached.
  const TLangugagePairUnitConversionCollection saved = Settings().UnitConversions;
  const auto convert = [&set](std::vector<TUnitConversionItem> rules, int target) {
    Settings().UnitConversions.Clear();
    // Rules are stored per language pair, so they must be added under the same pair the builder is
    // created with.
    TUnitConversionCollection& conversions =
        Settings().UnitConversions.Add(static_cast<std::uint8_t>(LanguagesToPair(kLangEnglish, target))).Conversions;
    for (const TUnitConversionItem& rule : rules) conversions.Add() = rule;
    auto b = std::make_unique<Builder>(kLangEnglish, target, set.Subset);
    b->Add({.text = "10", .features = {feature::DigitsOnly}});
    // The rendering is the text the conversion rewrites, so it must start as the plain number.
    b->Word(0).ReadyRendering = "10";
    b->Add({.text = "inches", .base = "inch"});
    testing_support::EntryDictionary dictionary(kKindMain, kLangEnglish, kLangPolish);
    TZnaczenie& m = b->Meaning(1, "inch", 1, word_class::Noun);
    // Gives the unit the Polish equivalent "cal", which a successful conversion replaces.
    m.MutableEntry().Parse("inch_#1 cal *1", false, dictionary);
    b->Utterance().ConvertUnits();
    return b;
  };

  auto centimetres = convert({{5, 3, 2}}, kLangPolish);
  // 10 inches are 10 * 2.54 = 25.4 centimetres, written with two decimals while the numeric value
  // stays 25.4.
  EXPECT_EQ(centimetres->Word(0).ReadyRendering, "25.40");
  EXPECT_DOUBLE_EQ(centimetres->Word(0).NumericValue(), 25.4);
  EXPECT_TRUE(centimetres->Word(1).HasFeature(feature::EquivalentsForced));
  EXPECT_EQ(testing_support::Equivalent(centimetres->Word(1), 0, 0, 0).GetTextWithCodes(), "centymetr *1");

  auto both = convert({{5, 3, 2}, {5, 2, 0}}, kLangPolish);
  // The later rule decides the result: 10 * 25.4 = 254 millimetres, written without decimals. Had
  // it started from the first rule's 25.4, the number would be 645.16.
  EXPECT_EQ(both->Word(0).ReadyRendering, "254");
  EXPECT_EQ(testing_support::Equivalent(both->Word(1), 0, 0, 0).GetText(), "milimetr");

  // No rule for the unit, or a target without a name for the unit: nothing changes.
  auto otherUnit = convert({{1, 3, 2}}, kLangPolish);
  EXPECT_EQ(otherUnit->Word(0).ReadyRendering, "10");
  auto german = convert({{5, 3, 2}}, kLangGerman);
  // The rule does match the unit here, but the number must not change unless the unit's name can
  // change with it.
  EXPECT_EQ(german->Word(0).ReadyRendering, "10");
  // The unit is still written.
  EXPECT_EQ(german->Word(1).OutputFlag, 1);

  Settings().UnitConversions = saved;
}

}  // namespace
}  // namespace vrk
