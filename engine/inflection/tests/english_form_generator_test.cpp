/*
 * Checks English inflection from the bottom up: first the word lists and the comparison table,
 * then the functions that build verb phrases, verb forms, plurals, pronouns, adverbs and
 * comparisons, and last the entry points that take a whole dictionary rendering. Most tests walk a
 * table of inputs and expected spellings with non-fatal checks, so one run reports each wrong row.
 * Grammatical features and options go in as sets of numbered bits, which two small helpers build
 * from lists of numbers. The lists are included as text inside the unnamed namespace, so the tests
 * read them directly and not through the generator.
 */
#include "engine/inflection/english_form_generator.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "engine/inflection/word_list_sets.h"
#include "paradigm_text.h"

namespace vrk {
namespace {

#include "engine/inflection/english_form_generator_lists.inc"

using testing::ItemCount;

// The lists are strings split into items, so a damaged separator would compile and only change
// which words match. The counts pin their structure and must be updated together with the lists.
TEST(EnglishGeneratorLists, HaveTheirCounts) {
  struct Case {
    const char* name;
    std::string_view list;
    int count;
  } cases[] = {
      {"pronoun renderings", kPronounRenderings, 20},
      {"prefixed verbs", kPrefixedVerbs, 13},
      {"stem and short stem", kStemAndShortStem, 4},
      {"short stem and stem", kShortStemAndStem, 4},
      {"doubled and plain", kDoubledAndPlain, 5},
      {"plain and doubled", kPlainAndDoubled, 24},
      {"never doubled", kNeverDoubled, 47},
      {"always doubled", kAlwaysDoubled, 64},
      {"doubling endings", kDoublingEndings, 82},
      {"invariant nouns", kInvariantNouns, 20},
      {"plural prepositions", kPluralPrepositions, 18},
  };
  for (const auto& c : cases) EXPECT_EQ(ItemCount(c.list), c.count) << c.name;
  // The comparison table is an array, so std::size gives its rows. With 58 of them the last index
  // is 57, and the checks on rows 0 and 57 pin both ends.
  EXPECT_EQ(std::size(kComparisons), 58u);
  EXPECT_EQ(kComparisons[0].superlative, "whitest");
  EXPECT_EQ(kComparisons[57].adjective, "cold");
  // The unclosed last item of the prefixed verbs never matches.
  EXPECT_FALSE(In<kPrefixedVerbs>("up holster, upper case"));
  // A properly closed item is found, prefix and verb parted by a blank. This shows that the
  // negative result above comes from the item and not from a look-up that fails for everything.
  EXPECT_TRUE(In<kPrefixedVerbs>("over take"));
}

// A few bits at once.
FeatureSet Features(const std::vector<int>& bits) {
  // Starts from an empty set, so an empty list of numbers asks for the plain form.
  FeatureSet set;
  for (int b : bits) set.Include(b);
  return set;
}
// The counterpart for options, whose numbers (25 to 29 in these tests) are separate from the
// feature numbers.
OptionSet Options(const std::vector<int>& bits) {
  OptionSet set;
  for (int b : bits) set.Include(b);
  return set;
}

// Verb phrases in every tense, negated, as questions and in the passive.
TEST(EnglishVerbPhrase, BuildsTensesNegationModalsAndPassive) {
  // The rows show how tense, feature and verb interact. Feature 80 brings in "do" for ordinary
  // verbs ("did go"), but "be" stays "is" and "have got" gives "has got". Modals lack most tenses,
  // so a substitute stands in: "must" in the past is "had to", and negated "did not have to".
  struct Case {
    std::string_view verb;
    // Forms 1, 2 and 3 are present, past and future: "goes", "went", "will go". Form 99 is the
    // infinitive with "to", 98 the bare one and 30 the imperative. Persons 1 to 3 are singular and
    // 4 to 6 plural.
    int form, person;
    // In these rows 70 negates, 36 makes the perfect, 37 the continuous, and 199 or 200 the
    // passive. They combine: go in form 1, person 3, with 36 and 37 gives "has been going".
    std::vector<int> features;
    std::string_view expected;
    // Gender matters only where the phrase holds a placeholder: with gender 3 and person 3, "wash
    // oneself" becomes "washes herself".
    int gender = 0;
    // The verb agrees with the person and not with this number: "be" in the past with person 6
    // gives "were" although the number stays 1. Only the form 92 rows set it to 2, to get plurals
    // such as "beginnings" and "givings up".
    int number = 1;
  } cases[] = {
      {"go", 3, 3, {70}, "will not go"},
      {"go", 2, 3, {80}, "did go"},
      {"go", 2, 3, {70}, "did not go"},
      {"go", 2, 3, {}, "went"},
      {"go", 1, 3, {70}, "does not go"},
      {"go", 1, 1, {70}, "do not go"},
      {"go", 1, 3, {80}, "does go"},
      {"go", 1, 3, {}, "goes"},
      {"go", 1, 6, {}, "go"},
      {"be", 1, 1, {70}, "am not"},
      {"be", 1, 3, {70}, "is not"},
      {"be", 1, 3, {80}, "is"},
      {"have", 1, 2, {80}, "do have"},
      {"have", 1, 3, {80}, "does have"},
      {"have got", 1, 3, {80}, "has got"},
      {"be", 2, 6, {}, "were"},
      {"be", 2, 6, {70}, "were not"},
      {"can", 2, 1, {}, "could"},
      {"can swim", 2, 3, {}, "was able to swim"},
      {"can", 3, 1, {}, "will be able to"},
      {"must", 2, 1, {}, "had to"},
      {"must", 2, 1, {70}, "did not have to"},
      {"be able to swim", 1, 3, {}, "can swim"},
      {"be able to swim", 1, 3, {70}, "cannot swim"},
      {"have to go", 1, 1, {70}, "need not go"},
      {"may", 2, 1, {}, "might"},
      {"go", 1, 1, {36, 37}, "have been going"},
      {"go", 1, 3, {36, 37}, "has been going"},
      {"go", 1, 1, {37}, "am going"},
      {"go", 2, 6, {37, 70}, "were not going"},
      {"go", 2, 3, {36}, "had gone"},
      {"go", 3, 3, {36, 70}, "will not have gone"},
      {"go", 4, 2, {}, "would go"},
      {"go", 99, 3, {}, "to go"},
      {"go", 0, 3, {70}, "not to go"},
      {"go", 99, 3, {70, 86}, "not go"},
      {"go", 98, 3, {}, "go"},
      {"go", 18, 3, {70}, "to have not gone"},
      {"go", 93, 3, {}, "having gone"},
      {"go", 30, 4, {}, "let us go"},
      {"go", 30, 2, {70}, "do not go"},
      {"go", 30, 3, {70}, "not go"},
      {"go", 1, 2, {197}, "go"},
      {"begin", 92, 3, {}, "beginnings", 0, 2},
      {"begin", 92, 3, {70}, "not beginnings", 0, 2},
      {"give up", 92, 3, {}, "givings up", 0, 2},
      {"see", 1, 3, {199}, "is seen"},
      {"see", 99, 3, {199}, "to be seen"},
      {"see", 99, 3, {199, 70}, "not to be seen"},
      {"see", 2, 6, {200}, "were seen"},
      {"see", 3, 1, {199, 70}, "will not be seen"},
      {"see", 30, 4, {199}, "let us be seen"},
      {"see", 93, 3, {199}, "having been seen"},
      {"see", 5, 3, {199}, ""},
      {"wash oneself", 1, 3, {}, "washes herself", 3},
      {"lose one's way", 2, 4, {}, "lost our way"},
      {"to go", 3, 3, {77}, "one will go"},
      {"one must go", 1, 3, {}, "one must go"},
      {"it is necessary", 2, 3, {}, "it was necessary"},
      {"it was late", 1, 3, {}, "it is late"},
      {"give up", 2, 1, {}, "gave up"},
  };
  for (const auto& c : cases) {
    // The call takes number, gender, person, form, while a row lists form and person first. All
    // four are ints, so a mix-up compiles and shows only as wrong phrases.
    EXPECT_EQ(EnglishVerbPhrase(c.verb, "8", c.number, c.gender, c.person, c.form, 0, Features(c.features),
                                OptionSet{}, 0),
              c.expected)
        << c.verb << " form " << c.form << " person " << c.person;
  }
}

// Covers the arguments that the table above leaves at zero or empty: the group flags at the end,
// the group kind before the features, and the options.
TEST(EnglishVerbPhrase, GroupFlagsGroupKindAndOptions) {
  // Bit 6 of the group flags keeps the verb in its base form, so person 3 in the present gives
  // "go" where the table above has "goes".
  const std::uint64_t baseForm = std::uint64_t{1} << 6;
  EXPECT_EQ(EnglishVerbPhrase("go", "8", 1, 0, 3, 1, 0, Features({}), OptionSet{}, baseForm), "go");
  // The flag reaches the auxiliary too: "do go" here, against "does go" for the same features
  // without it.
  EXPECT_EQ(EnglishVerbPhrase("go", "8", 1, 0, 3, 1, 0, Features({80}), OptionSet{}, baseForm), "do go");
  EXPECT_EQ(EnglishVerbPhrase("go", "8", 1, 0, 3, 1, 0, Features({70}), OptionSet{}, baseForm), "do not go");
  // A modal takes "not" directly, without "do", and here it is written as a separate word.
  EXPECT_EQ(EnglishVerbPhrase("can go", "8", 1, 0, 3, 1, 0, Features({70}), OptionSet{}, baseForm), "can not go");
  // The group kind alone makes the passive; feature 199 is not set.
  EXPECT_EQ(EnglishVerbPhrase("see", "8", 1, 0, 6, 1, kPassiveGroupKind, Features({}), OptionSet{}, 0), "are seen");
  // Option 29 replaces the finite form: form 1 with person 3 would otherwise give "runs".
  EXPECT_EQ(EnglishVerbPhrase("run", "8", 1, 0, 3, 1, 0, Features({}), Options({29}), 0), "running");
  // Form 94 is the agent noun, the same spelling that EnglishVerbForms returns in formaer.
  EXPECT_EQ(EnglishVerbPhrase("run", "8", 1, 0, 3, 94, 0, Features({}), OptionSet{}, 0), "runner");
  EXPECT_EQ(EnglishVerbPhrase("swim", "8", 1, 0, 3, 7, 0, Features({}), Options({26}), 0), "swimming");
  // Option 28 moves the phrase to the present: form 2 is the past, yet the auxiliary is "is" and
  // not "was".
  EXPECT_EQ(EnglishVerbPhrase("work", "8", 1, 0, 3, 2, 0, Features({37}), Options({28}), 0), "is working");
}

// Regular and irregular verb forms.
TEST(EnglishVerbForms, SpellsRegularAndIrregularForms) {
  struct Case {
    std::string_view verb;
    // The columns ending in f2 hold a second accepted spelling, as in "travelling" and
    // "traveling", and are empty when there is none. A second form may repeat the first: queue has
    // "queued" twice because only its -ing form varies. The digits in past13 and past2456 are
    // persons, which differ only for "be".
    std::string_view pres3, cont, contf2, past13, past2456, pastf2, perfect, perfectf2, formaer;
  } cases[] = {
      {"stop", "stops", "stopping", "", "stopped", "stopped", "", "stopped", "", "stopper"},
      {"visit", "visits", "visiting", "", "visited", "visited", "", "visited", "", "visiter"},
      {"travel", "travels", "travelling", "traveling", "travelled", "travelled", "traveled", "travelled", "traveled",
       "traveller"},
      {"panic", "panics", "panicking", "", "panicked", "panicked", "", "panicked", "", "panicker"},
      {"die", "dies", "dying", "", "died", "died", "", "died", "", "dier"},
      {"queue", "queues", "queuing", "queueing", "queued", "queued", "queued", "queued", "queued", "queuer"},
      {"make", "makes", "making", "", "made", "made", "", "made", "", "maker"},
      {"play", "plays", "playing", "", "played", "played", "", "played", "", "player"},
      {"cry", "cries", "crying", "", "cried", "cried", "", "cried", "", "cryer"},
      {"wait", "waits", "waiting", "", "waited", "waited", "", "waited", "", "waiter"},
      {"equip", "equips", "equipping", "", "equipped", "equipped", "", "equipped", "", "equipper"},
      {"open", "opens", "opening", "", "opened", "opened", "", "opened", "", "opener"},
      {"prefer", "prefers", "preferring", "", "preferred", "preferred", "", "preferred", "", "preferrer"},
      {"gossip", "gossips", "gossiping", "gossipping", "gossiped", "gossiped", "gossipped", "gossiped", "gossipped",
       "gossiper"},
      {"target", "targets", "targeting", "targetting", "targeted", "targeted", "targetted", "targeted", "targetted",
       "targeter"},
      {"canoe", "canoes", "canoeing", "canoing", "canoed", "canoed", "canoed", "canoed", "canoed", "canoer"},
      {"hie", "hies", "hying", "hieing", "hied", "hied", "hied", "hied", "hied", "hier"},
      {"see", "sees", "seeing", "", "saw", "saw", "", "seen", "", "seer"},
      {"dye", "dyes", "dyeing", "", "dyed", "dyed", "", "dyed", "", "dyer"},
      {"watch", "watches", "watching", "", "watched", "watched", "", "watched", "", "watcher"},
      {"go", "goes", "going", "", "went", "went", "", "gone", "", "goer"},
      {"awake", "awakes", "awaking", "", "awoke", "awoke", "awaked", "awoken", "awoke", "awaker"},
      {"lie", "lies", "lying", "", "lay", "lay", "", "lain", "", "lier"},
      {"lie2", "lies", "lying", "", "lied", "lied", "", "lied", "", "lier"},
      {"have", "has", "having", "", "had", "had", "", "had", "", "haver"},
      {"give up", "gives up", "giving up", "", "gave up", "gave up", "", "given up", "", "giver up"},
      {"brain wash", "brain washes", "brain washing", "", "brain washed", "brain washed", "", "brain washed", "",
       "brain washer"},
      {"never say die", "never says die", "never saying die", "", "never said die", "never said die", "",
       "never said die", "", "never sayer die"},
      {"not to go", "not goes", "not going", "", "not went", "not went", "", "not gone", "", "not goer"},
  };
  for (const auto& c : cases) {
    // In a verb of several words only the verb itself changes, wherever it stands: "gave up",
    // "brain washed", "never said die".
    const EnglishVerbFormSet f = EnglishVerbForms(c.verb, "8");
    // The infinitive comes back exactly as passed in. The other forms drop what is not part of the
    // spelling: "lie2" keeps its digit here but gives "lies" and "lied", and "not to go" loses its
    // "to" in "not going".
    EXPECT_EQ(f.inf, c.verb) << c.verb;
    EXPECT_EQ(f.pres3, c.pres3) << c.verb;
    // Doubling depends on more than the last letters: "stopping" and "equipping" double the
    // consonant, "visiting" and "opening" do not, and "panicking" adds a k.
    EXPECT_EQ(f.cont, c.cont) << c.verb;
    EXPECT_EQ(f.contf2, c.contf2) << c.verb;
    EXPECT_EQ(f.past13, c.past13) << c.verb;
    EXPECT_EQ(f.past2456, c.past2456) << c.verb;
    EXPECT_EQ(f.pastf2, c.pastf2) << c.verb;
    EXPECT_EQ(f.perfect, c.perfect) << c.verb;
    EXPECT_EQ(f.perfectf2, c.perfectf2) << c.verb;
    // The ending goes on the verb and not on the end of the phrase, hence "giver up" and "never
    // sayer die".
    EXPECT_EQ(f.formaer, c.formaer) << c.verb;
  }
}

// The table above leaves out pres1 and pres2456. They are checked here with "be", which has three
// different present forms and also splits its past by person into "was" and "were".
TEST(EnglishVerbForms, BeAndModals) {
  const EnglishVerbFormSet be = EnglishVerbForms("be", "8");
  EXPECT_EQ(be.pres1, "am");
  EXPECT_EQ(be.pres3, "is");
  EXPECT_EQ(be.pres2456, "are");
  EXPECT_EQ(be.cont, "being");
  EXPECT_EQ(be.past13, "was");
  EXPECT_EQ(be.past2456, "were");
  EXPECT_EQ(be.perfect, "been");
  // A modal has only its own form in every present slot.
  const EnglishVerbFormSet must = EnglishVerbForms("must go", "8");
  // The words after the modal stay in each present form, and person 3 gets no -s.
  EXPECT_EQ(must.pres1, "must go");
  EXPECT_EQ(must.pres3, "must go");
  EXPECT_EQ(must.pres2456, "must go");
  // Forms a modal does not have stay empty, so a caller must be ready for that. EnglishVerbPhrase
  // uses another verb in such places, for example "had to" for the past of "must".
  EXPECT_EQ(must.cont, "");
  EXPECT_EQ(must.past13, "");
  EXPECT_EQ(must.perfect, "");
}

// In a phrase with a preposition the noun before it takes the plural, as in "bills of rights" and
// "commanders in chief"; otherwise the last word does, as in "post offices".
TEST(EnglishNounPlurals, FormsRegularIrregularAndSeveralWordPlurals) {
  struct Case {
    // The code can overrule the spelling rules: with "10" the plural equals the singular, with "2"
    // there is no plural, and with "0" the word is plural only, so the singular is empty. Words
    // such as "Mr." and "a lot" have no plural even without a code.
    std::string_view noun, code, singular, plural, plural2;
  } cases[] = {
      {"post office", "", "post office", "post offices", ""},
      {"bill of rights", "", "bill of rights", "bills of rights", ""},
      {"commander in chief", "", "commander in chief", "commanders in chief", ""},
      {"volcano", "", "volcano", "volcanoes", "volcanos"},
      {"potato", "", "potato", "potatoes", ""},
      {"child", "", "child", "children", ""},
      {"box", "", "box", "boxes", ""},
      {"city", "", "city", "cities", ""},
      {"day", "", "day", "days", ""},
      {"bamboo", "", "bamboo", "bamboos", ""},
      {"fireman", "", "fireman", "firemen", ""},
      {"church", "", "church", "churches", ""},
      {"dog", "", "dog", "dogs", ""},
      {"sheep", "10", "sheep", "sheep", ""},
      {"water", "2", "water", "", ""},
      {"scissors", "0", "", "scissors", ""},
      {"statistics", "", "statistics", "", ""},
      {"Mr.", "", "Mr.", "", ""},
      {"a lot", "", "a lot", "", ""},
  };
  for (const auto& c : cases) {
    const EnglishNounPluralSet p = EnglishNounPlurals(c.noun, c.code);
    EXPECT_EQ(p.singular, c.singular) << c.noun;
    EXPECT_EQ(p.plural, c.plural) << c.noun;
    // A second plural is expected only for "volcano"; in the other rows an empty string checks
    // that no spare form is offered, such as "potatos".
    EXPECT_EQ(p.plural2, c.plural2) << c.noun;
  }
}

TEST(EnglishNounForm, ChoosesNumberAndMakesPossessives) {
  EXPECT_EQ(EnglishNounForm("dog", "1", 2, FeatureSet{}, OptionSet{}, 0), "dogs");
  EXPECT_EQ(EnglishNounForm("dog", "1", 1, FeatureSet{}, OptionSet{}, 0), "dog");
  // Number 2 has no effect on a noun that is the same in both numbers.
  EXPECT_EQ(EnglishNounForm("news", "1", 2, FeatureSet{}, OptionSet{}, 0), "news");
  EXPECT_EQ(EnglishNounForm("fish", "1", 2, Features({85}), OptionSet{}, 0), "fish");
  // The number is applied first and the possessive after it: dog, "dogs", then only an apostrophe
  // because the plural already ends in s.
  EXPECT_EQ(EnglishNounForm("dog", "1", 2, FeatureSet{}, Options({25}), 0), "dogs'");
  // Feature 137 asks for the possessive as option 25 does. The plural "children" does not end in
  // s, so it takes the full 's.
  EXPECT_EQ(EnglishNounForm("child", "1", 2, Features({137}), OptionSet{}, 0), "children's");
  // A final s alone does not shorten the ending: "boss" is singular and still takes 's.
  EXPECT_EQ(EnglishNounForm("boss", "1", 1, Features({137}), OptionSet{}, 0), "boss's");
}

TEST(EnglishPronounForm, DeclinesPronounsAndPlaceholders) {
  struct Case {
    std::string_view pronoun;
    // Placeholders built on "one" follow the person and not the number: person 6 gives "their own"
    // with number 1. Demonstratives follow the number, so "this" with 2 becomes "these". Person 9
    // is out of range and leaves "oneself" as it is.
    int number, gender, person, caseNumber;
    // Feature 76 asks for the form that stands without a noun: "my" becomes "mine" and "no"
    // becomes "none", while "thy" has no such change here.
    std::vector<int> features;
    std::string_view expected;
  } cases[] = {
      {"one's own", 1, 0, 6, 1, {}, "their own"},
      {"one's own", 1, 3, 3, 1, {}, "her own"},
      {"I", 1, 0, 1, 4, {}, "me"},
      {"I", 1, 0, 1, 1, {}, "I"},
      {"who", 1, 0, 3, 2, {}, "whom"},
      {"my", 1, 0, 1, 1, {76}, "mine"},
      {"no", 1, 0, 1, 1, {76}, "none"},
      {"thy", 1, 0, 1, 1, {76}, "thy"},
      {"my", 1, 0, 1, 1, {}, "my"},
      {"this", 2, 0, 3, 1, {}, "these"},
      {"another", 2, 0, 3, 1, {}, "other"},
      {"that", 1, 0, 3, 1, {}, "that"},
      {"oneself", 1, 1, 3, 1, {}, "itself"},
      {"oneself", 1, 0, 5, 1, {}, "yourselves"},
      {"one's", 1, 0, 5, 1, {}, "your"},
      {"one's", 1, 3, 3, 1, {76}, "hers"},
      {"one's name is", 1, 0, 1, 1, {}, "my name is"},
      {"oneself", 1, 0, 9, 1, {}, "oneself"},
      {"there is", 1, 0, 6, 1, {}, "there are"},
      {"there was", 1, 0, 6, 1, {}, "there were"},
      {"there was", 1, 0, 3, 1, {}, "there was"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(EnglishPronounForm(c.pronoun, "", c.number, c.gender, c.person, c.caseNumber, Features(c.features)),
              c.expected)
        << c.pronoun << " person " << c.person << " case " << c.caseNumber;
  }
}

// Both functions work on the spelling alone, with no dictionary code, so the rows concentrate on
// endings and on input that must come back unchanged.
TEST(EnglishAdverbsAndComparison, DeriveAndCompare) {
  struct Adverb {
    std::string_view word, adverb;
  } adverbs[] = {
      {"quick", "quickly"}, {"basic", "basically"}, {"practical", "practically"}, {"happy", "happily"},
      {"possible", "possibly"}, {"very good", "very good"}, {"123", "123"}, {"", ""},
  };
  // The ending decides the spelling: "basic" takes -ally, "happy" turns y into i, "possible" loses
  // its e. Several words, digits and empty text are returned as they are.
  for (const auto& a : adverbs) EXPECT_EQ(EnglishAdverbOf(a.word), a.adverb) << a.word;
  struct Compared {
    std::string_view adjective;
    // Degree 1 is the comparative and 2 the superlative; 0 returns the word untouched.
    int degree;
    std::string_view expected;
  } compared[] = {
      {"good", 1, "better"}, {"good", 2, "best"},          {"big", 2, "biggest"},
      {"hotly", 1, "hotter"}, {"beautiful", 1, "more beautiful"}, {"beautiful", 2, "most beautiful"},
      {"good", 0, "good"},   {"Good", 1, "more Good"},
  };
  // The adverb "hotly" is compared through its adjective and gives "hotter". Irregular words are
  // matched with their case, so "Good" is not recognised and becomes "more Good".
  for (const auto& c : compared) EXPECT_EQ(EnglishComparison(c.adjective, c.degree), c.expected) << c.adjective;
}

TEST(InflectEnglishEntry, DispatchesByCodeAndOptions) {
  struct Case {
    // The code follows an asterisk and is removed with the surrounding blanks, so "  red *5  "
    // gives "red". Trailing F7 bytes are set aside and put back after the inflected word: the past
    // of "go" with one such byte is "went" plus that byte.
    std::string_view rendering;
    // Without a code the word class helps to choose: "dog" with class 0 is still inflected as a
    // noun, while "quick" with option 28 becomes "quickly" in class 2 but stays "quick" in class
    // 3.
    int wordClass, number, person, verbForm, caseNumber;
    std::vector<int> features;
    // For an adjective, option 27 makes a noun, 28 an adverb and 29 an -ingly form. A phrase
    // cannot take -ness, so "very dark" becomes "being very dark".
    std::vector<int> options;
    std::string_view expected;
  } cases[] = {
      {"go *8", 0, 1, 3, 3, 1, {70}, {}, "will not go"},
      {"give up *8", 0, 1, 3, 2, 1, {}, {}, "gave up"},
      {"dog *1", 1, 2, 3, 1, 1, {}, {}, "dogs"},
      {"dog", 0, 2, 3, 1, 1, {}, {}, "dogs"},
      {"dog\xF7", 0, 2, 3, 1, 1, {}, {}, "dogs\xF7"},
      {"dog\xF7\xF7", 0, 2, 3, 1, 1, {}, {}, "dogs\xF7\xF7"},
      {"go\xF7 *8", 0, 1, 3, 2, 1, {}, {}, "went\xF7"},
      {"I", 0, 1, 1, 1, 0, {}, {}, "I"},
      {"I", 0, 1, 1, 1, 4, {}, {}, "me"},
      {"happy", 2, 1, 3, 1, 1, {}, {27}, "happiness"},
      {"dark", 2, 1, 3, 1, 1, {}, {27}, "darkness"},
      {"very dark", 2, 1, 3, 1, 1, {}, {27}, "being very dark"},
      {"quick", 2, 1, 3, 1, 1, {}, {28}, "quickly"},
      {"basic", 2, 1, 3, 1, 1, {}, {28}, "basically"},
      {"quick", 3, 1, 3, 1, 1, {}, {28}, "quick"},
      {"smile", 2, 1, 3, 1, 1, {}, {29}, "smilingly"},
      {"red", 2, 1, 3, 1, 1, {}, {}, "red"},
      {"  red *5  ", 1, 2, 3, 1, 1, {}, {}, "red"},
      {"", 0, 1, 3, 1, 1, {}, {}, ""},
      {"see *8", 0, 1, 3, 5, 1, {199}, {}, "see"},
  };
  for (const auto& c : cases) {
    // The two zeros after the number are the gender and its fallback. In the last row
    // EnglishVerbPhrase has nothing to offer for form 5 with feature 199, and the entry point then
    // returns the word itself, "see", instead of empty text.
    EXPECT_EQ(InflectEnglishEntry(c.rendering, c.wordClass, c.number, 0, 0, c.person, c.verbForm, c.caseNumber, 0,
                                  Features(c.features), Options(c.options), 0),
              c.expected)
        << c.rendering;
  }
}

TEST(InflectEnglishEntry, NormalisesPersonAndGender) {
  // Person outside 1..6 is the third; gender outside 0..4 the fallback, or
  // the masculine when that is out of range too.
  EXPECT_EQ(InflectEnglishEntry("wash oneself *8", 1, 1, 3, 9, 0, 1, 1, 0, FeatureSet{}, OptionSet{}, 0),
            "washes herself");
  // The gender 9 is out of range and so is the fallback -1, which leaves the masculine. In the
  // call above, gender 3 is valid and wins over the fallback 9, while person 0 is read as the
  // third.
  EXPECT_EQ(InflectEnglishEntry("wash oneself *8", 1, 1, 9, -1, 3, 1, 1, 0, FeatureSet{}, OptionSet{}, 0),
            "washes himself");
  // This shorter call has no fallback gender; gender 4 is within range and gives the neuter.
  EXPECT_EQ(InflectEnglishWord("wash oneself *8", 1, 1, 4, 3, 1, 1), "washes itself");
  // A gender of -1 and a person of 0 are accepted, and form 92 gives the verbal noun whatever they
  // are.
  EXPECT_EQ(InflectEnglishWord("swim *8", 1, 1, -1, 0, 92, 1), "swimming");
}

// Because the blank stays with the rest, first + rest gives back the input, and a caller can
// inflect the first word and append the rest without adding a blank.
TEST(SplitFirstWord, KeepsTheBlankWithTheRest) {
  std::string first, rest;
  SplitFirstWord("give up now", first, rest);
  EXPECT_EQ(first, "give");
  EXPECT_EQ(rest, " up now");
  // The strings still hold "give" and " up now" from the call above, so this also checks that the
  // rest is cleared when the text has no blank.
  SplitFirstWord("go", first, rest);
  EXPECT_EQ(first, "go");
  EXPECT_EQ(rest, "");
}

}  // namespace
}  // namespace vrk
