// The word lists of the English rule passes, each an angle list ("<is><was>")
// compared exactly and case-sensitively unless a rule says otherwise. Items
// stand one a line in their fixed order, with the duplicates that order has;
// a list that repeats another list whole at its start or end is built from
// it (JoinedList), so every run of items is written once. The lists are
// grouped by the pass file that first reads them; any pass may read any
// list. The tests check every count and both ends.
//
// Not here, because they exist elsewhere: the phrases never joined and the
// phrasal-verb exclusions (LanguageWordLists(kLangEnglish), the sentence
// model's English lists), the prepositions (EnglishPrepositionList(),
// english_word_lists.h) and the lists of the rule predicates, which read
// some of the lists here under their own names.
#pragma once

#include <algorithm>
#include <array>
#include <initializer_list>
#include <string_view>

namespace vrk::english_lists {

// The characters of several angle lists one after the other, made at compile time.
template <const std::string_view&... Lists>
inline constexpr auto kJoinedChars = [] {
  std::array<char, (Lists.size() + ...)> chars{};
  auto out = chars.begin();
  for (std::string_view list : {Lists...}) out = std::copy(list.begin(), list.end(), out);
  return chars;
}();

// Several angle lists as one list, in their order.
template <const std::string_view&... Lists>
inline constexpr std::string_view JoinedList{kJoinedChars<Lists...>.data(), kJoinedChars<Lists...>.size()};

// ---- Early lexical passes (english_passes_early_lexical.cpp)

// Common words that a capital at the start or in the source makes look like names; they are written
// in lower case.
inline constexpr std::string_view kCapitalisedCommonWords =
    "<Aides>"
    "<Job>"
    "<Main>"
    "<Even>"
    "<Major>"
    "<Assumption>"
    "<First>"
    "<Brown>"
    "<Labour>"
    "<Diet>"
    "<Black>";

// Units and counted nouns that a number before them joins into one word ("mile" stands twice).
inline constexpr std::string_view kUnitNouns =
    "<year>"
    "<month>"
    "<week>"
    "<day>"
    "<hour>"
    "<minute>"
    "<second>"
    "<dollar>"
    "<penny>"
    "<cent>"
    "<colour>"
    "<color>"
    "<mile>"
    "<foot>"
    "<acre>"
    "<yard>"
    "<inch>"
    "<centimeter>"
    "<centimetre>"
    "<meter>"
    "<metre>"
    "<kilometer>"
    "<kilometre>"
    "<kilogram>"
    "<kilogramme>"
    "<gram>"
    "<gramme>"
    "<tonne>"
    "<bit>"
    "<kilobyte>"
    "<byte>"
    "<megabyte>"
    "<gigabyte>"
    "<terabyte>"
    "<point>"
    "<track>"
    "<storey>"
    "<story>"
    "<degree>"
    "<page>"
    "<mile>"
    "<tuple>"
    "<liter>"
    "<litre>"
    "<speed>";

// Multiword tokens that always stay one word.
inline constexpr std::string_view kNeverSplitPhrases =
    "<in order to>"
    "<in order not to>"
    "<for a long time>"
    "<in no way>";

// Multiword tokens that fall apart before a noun (or a capitalised adjective).
inline constexpr std::string_view kSplitAtOncePhrases =
    "<in short>"
    "<in full>"
    "<of old>"
    "<on the whole>"
    "<for good>";

// Words before "'s" that never take it as a possessive ending of their own.
inline constexpr std::string_view kNonPossessiveWords =
    "<other>"
    "<any other>"
    "<no other>"
    "<one another>"
    "<another>"
    "<each other>"
    "<next>"
    "<today>";

// Compass directions followed by "of".
inline constexpr std::string_view kCompassOfWords =
    "<north of>"
    "<east of>"
    "<west of>"
    "<south of>"
    "<north-east of>"
    "<south-east of>"
    "<north-west of>"
    "<south-west of>"
    "<northeast of>"
    "<southeast of>"
    "<northwest of>"
    "<southwest of>";

// ---- Modal homographs and single-word code choices (english_passes_modal_homographs.cpp)

// The subject pronouns.
inline constexpr std::string_view kSubjectPronouns =
    "<I>"
    "<we>"
    "<he>"
    "<she>"
    "<they>"
    "<you1>"
    "<thou>"
    "<it1>";

// "you" and "thou" (the end of kSubjectPronounsAndYou).
inline constexpr std::string_view kYouAndThou =
    "<you>"
    "<thou>";

// The subject pronouns, then "you" and "thou" ("thou" stands twice).
inline constexpr std::string_view kSubjectPronounsAndYou = JoinedList<kSubjectPronouns, kYouAndThou>;

// The modals, "will" and "shall" with their archaic forms ("darest" stands twice).
inline constexpr std::string_view kModalAndFutureWords =
    "<will>"
    "<willt>"
    "<would>"
    "<wouldest>"
    "<wouldst>"
    "<shall>"
    "<shalt>"
    "<should>"
    "<shouldest>"
    "<shouldst>"
    "<can>"
    "<canst>"
    "<cannot>"
    "<could>"
    "<couldest>"
    "<couldst>"
    "<may>"
    "<mayest>"
    "<mayst>"
    "<might>"
    "<mightest>"
    "<mightst>"
    "<dare>"
    "<darest>"
    "<darest>"
    "<must>"
    "<need>"
    "<must2>"
    "<ought>"
    "<oughtest>"
    "<oughtst>";

// Articles, "no" and the possessive determiners.
inline constexpr std::string_view kDeterminersWithNo =
    "<a>"
    "<the>"
    "<no>"
    "<my>"
    "<your>"
    "<thy>"
    "<his>"
    "<her>"
    "<its>"
    "<our>"
    "<their>";

// Person pronouns and nouns for persons and their kin (the start of kPersonWords).
inline constexpr std::string_view kPersonPronounsAndKin =
    "<I>"
    "<you>"
    "<you1>"
    "<you2>"
    "<thou>"
    "<thee>"
    "<he>"
    "<she>"
    "<we>"
    "<me>"
    "<him>"
    "<her2>"
    "<us>"
    "<them>"
    "<who>"
    "<whom>"
    "<man>"
    "<woman>"
    "<boy>"
    "<girl>"
    "<parent>"
    "<father>"
    "<mother>"
    "<grandparent>"
    "<grandfather>"
    "<grandmother>"
    "<child>"
    "<grandchild>"
    "<son>"
    "<daughter>"
    "<sister>"
    "<brother>"
    "<aunt>"
    "<uncle>"
    "<cousin>"
    "<nephew>";

// The indefinite pronouns for persons ("nobody" ... "everyone").
inline constexpr std::string_view kIndefinitePersons =
    "<nobody>"
    "<anybody>"
    "<somebody>"
    "<everybody>"
    "<no one>"
    "<noone>"
    "<anyone>"
    "<any one>"
    "<someone>"
    "<some one>"
    "<everyone>";

// Base forms of person pronouns and nouns that name persons.
inline constexpr std::string_view kPersonWords = JoinedList<kPersonPronounsAndKin, kIndefinitePersons>;

// The modals with their archaic forms, "used" and "need" ("darest" stands twice).
inline constexpr std::string_view kModals =
    "<can>"
    "<canst>"
    "<cannot>"
    "<could>"
    "<couldest>"
    "<couldst>"
    "<may>"
    "<mayest>"
    "<mayst>"
    "<might>"
    "<mightest>"
    "<mightst>"
    "<must>"
    "<must2>"
    "<should>"
    "<shouldest>"
    "<shouldst>"
    "<ought>"
    "<oughtest>"
    "<oughtst>"
    "<dare>"
    "<darest>"
    "<darest>"
    "<used>"
    "<need>";

// The forms of "will" and "shall".
inline constexpr std::string_view kWillForms =
    "<will>"
    "<willt>"
    "<shall>"
    "<shalt>"
    "<would>"
    "<wouldest>"
    "<wouldst>";

// The modals, then the forms of "will" and "shall".
inline constexpr std::string_view kModalsAndWillForms = JoinedList<kModals, kWillForms>;

// The modals and future auxiliaries after which "last" is a verb.
inline constexpr std::string_view kModalsBeforeLast =
    "<can>"
    "<canst>"
    "<cannot>"
    "<could>"
    "<couldest>"
    "<couldst>"
    "<may>"
    "<mayest>"
    "<mayst>"
    "<would>"
    "<wouldest>"
    "<wouldst>"
    "<should>"
    "<shouldest>"
    "<shouldst>"
    "<will>"
    "<willt>"
    "<shall>"
    "<shalt>"
    "<must>"
    "<ought to>"
    "<oughtest>"
    "<oughtst>";

// Determiners after which "past" is no preposition.
inline constexpr std::string_view kDeterminersBeforePast =
    "<the>"
    "<a>"
    "<my>"
    "<your>"
    "<thy>"
    "<his>"
    "<her>"
    "<its>"
    "<our>"
    "<their>"
    "<this>";

// Time phrases that are adverbials of time ("each day", "every year" and "last year" stand twice).
inline constexpr std::string_view kTimePhrases =
    "<each day>"
    "<last year>"
    "<every year>"
    "<each night>"
    "<each day>"
    "<each month>"
    "<each week>"
    "<each year>"
    "<every moment>"
    "<every month>"
    "<every morning>"
    "<every night>"
    "<every week>"
    "<every year>"
    "<following day>"
    "<last evening>"
    "<last year>"
    "<last month>"
    "<last week>"
    "<last spring>"
    "<last summer>"
    "<last autumn>"
    "<last winter>"
    "<next spring>"
    "<next summer>"
    "<next autumn>"
    "<next winter>"
    "<next Tuesday>"
    "<next week>"
    "<next year>"
    "<following year>"
    "<this time>"
    "<both ways>"
    "<this moment>"
    "<this week>"
    "<this year>"
    "<this afternoon>"
    "<this evening>"
    "<this morning>"
    "<this month>"
    "<this night>"
    "<that year>"
    "<this spring>"
    "<this summer>"
    "<this autumn>"
    "<this fall>"
    "<this winter>"
    "<Friday afternoon>"
    "<Friday evening>"
    "<Friday morning>"
    "<Friday night>"
    "<Monday afternoon>"
    "<Monday evening>"
    "<Monday morning>"
    "<Monday night>"
    "<Saturday afternoon>"
    "<Saturday evening>"
    "<Saturday morning>"
    "<Saturday night>"
    "<Sunday afternoon>"
    "<Sunday evening>"
    "<Sunday morning>"
    "<Sunday night>"
    "<Thursday afternoon>"
    "<Thursday evening>"
    "<Thursday morning>"
    "<Thursday night>"
    "<Tuesday afternoon>"
    "<Tuesday evening>"
    "<Tuesday morning>"
    "<Tuesday night>"
    "<Wednesday afternoon>"
    "<Wednesday evening>"
    "<Wednesday morning>"
    "<Wednesday night>"
    "<one day>"
    "<the same day>";

// "a" and "an".
inline constexpr std::string_view kIndefiniteArticles =
    "<a>"
    "<an>";

// "the" and the possessive determiners.
inline constexpr std::string_view kTheAndPossessives =
    "<the>"
    "<my>"
    "<your>"
    "<thy>"
    "<his>"
    "<her>"
    "<her1>"
    "<its>"
    "<our>"
    "<their>";

// The articles and the possessive determiners.
inline constexpr std::string_view kArticlesAndPossessives = JoinedList<kIndefiniteArticles, kTheAndPossessives>;

// ---- Preposition, adverb and determiner codes (english_passes_preposition_determiner_codes.cpp)

// The words that introduce an infinitive.
inline constexpr std::string_view kToWords =
    "<to>"
    "<in order to>"
    "<in order not to>"
    "<as to>"
    "<so as to>";

// Plural determiners and the small cardinals.
inline constexpr std::string_view kPluralDeterminers =
    "<these>"
    "<those>"
    "<a number of>"
    "<two>"
    "<three>"
    "<four>"
    "<five>"
    "<six>"
    "<seven>"
    "<eight>"
    "<nine>"
    "<ten>";

// ---- Noun or verb reading of ambiguous forms (english_passes_noun_verb_forms.cpp)

// The forms of "do".
inline constexpr std::string_view kDoForms =
    "<do>"
    "<does>"
    "<doth>"
    "<doest>"
    "<dost>"
    "<did>"
    "<didst>";

// The future auxiliaries and modals up to "wanna" and "gonna" (the end of kDoAndModalWords).
inline constexpr std::string_view kModalsToGonna =
    "<will>"
    "<willt>"
    "<would>"
    "<wouldest>"
    "<wouldst>"
    "<shall>"
    "<shalt>"
    "<should>"
    "<shouldest>"
    "<shouldst>"
    "<must>"
    "<can>"
    "<canst>"
    "<cannot>"
    "<could>"
    "<couldest>"
    "<couldst>"
    "<may>"
    "<mayest>"
    "<mayst>"
    "<might>"
    "<mightest>"
    "<mightst>"
    "<ought>"
    "<oughtest>"
    "<oughtst>"
    "<dare>"
    "<darest>"
    "<darest>"
    "<wanna>"
    "<gonna>";

// The forms of "do", the future auxiliaries and the modals ("darest" stands twice).
inline constexpr std::string_view kDoAndModalWords = JoinedList<kDoForms, kModalsToGonna>;

// The infinitive words, then kDoAndModalWords.
inline constexpr std::string_view kToDoAndModalWords = JoinedList<kToWords, kDoAndModalWords>;

// The operators: auxiliaries and modals with their archaic forms.
inline constexpr std::string_view kOperators =
    "<am>"
    "<is>"
    "<are>"
    "<was>"
    "<were>"
    "<been>"
    "<have>"
    "<has>"
    "<had>"
    "<do>"
    "<does>"
    "<did>"
    "<will>"
    "<would>"
    "<shall>"
    "<should>"
    "<can>"
    "<cannot>"
    "<could>"
    "<may>"
    "<might>"
    "<used>"
    "<dare>"
    "<must>"
    "<must2>"
    "<ought>"
    "<need>"
    "<canst>"
    "<couldest>"
    "<couldst>"
    "<darest>"
    "<darst>"
    "<didst>"
    "<doest>"
    "<dost>"
    "<doth>"
    "<hadst>"
    "<mayest>"
    "<mayst>"
    "<mightest>"
    "<mightst>"
    "<oughtest>"
    "<oughtst>"
    "<shalt>"
    "<shouldest>"
    "<shouldst>"
    "<wast>"
    "<wert>"
    "<willt>"
    "<wouldest>"
    "<wouldst>";

// The forms of "be" and "have".
inline constexpr std::string_view kBeAndHaveForms =
    "<am>"
    "<is>"
    "<are>"
    "<was>"
    "<wast>"
    "<wert>"
    "<were>"
    "<being>"
    "<been>"
    "<have>"
    "<hast>"
    "<has>"
    "<had>"
    "<hadst>"
    "<having>"
    "<ain't>";

// The forms of "be" and "have", the future auxiliaries and the modals (the end of
// kAuxiliariesAfterDo).
inline constexpr std::string_view kBeHaveAndModals =
    "<am>"
    "<is>"
    "<are>"
    "<was>"
    "<wast>"
    "<wert>"
    "<were>"
    "<have>"
    "<hast>"
    "<has>"
    "<had>"
    "<hadst>"
    "<will>"
    "<willt>"
    "<would>"
    "<wouldest>"
    "<wouldst>"
    "<shall>"
    "<shalt>"
    "<should>"
    "<shouldest>"
    "<shouldst>"
    "<must>"
    "<can>"
    "<canst>"
    "<cannot>"
    "<could>"
    "<couldest>"
    "<couldst>"
    "<may>"
    "<mayest>"
    "<mayst>"
    "<might>"
    "<mightest>"
    "<mightst>"
    "<ought>"
    "<oughtest>"
    "<oughtst>"
    "<dare>"
    "<darest>"
    "<darest>"
    "<ain't>";

// The forms of "do", then those of "be", "have", the future auxiliaries and the modals.
inline constexpr std::string_view kAuxiliariesAfterDo = JoinedList<kDoForms, kBeHaveAndModals>;

// Words that are third-person singular subjects.
inline constexpr std::string_view kThirdPersonSubjects =
    "<he>"
    "<she>"
    "<it>"
    "<this>"
    "<one>"
    "<nobody>"
    "<anybody>"
    "<somebody>"
    "<everybody>"
    "<no one>"
    "<noone>"
    "<anyone>"
    "<any one>"
    "<someone>"
    "<some one>"
    "<everyone>"
    "<nothing>"
    "<anything>"
    "<something>";

// Modal homographs that a determiner before them gives another reading ("like" becomes "like4", the
// others take "1").
inline constexpr std::string_view kRetextedAfterDeterminer =
    "<can>"
    "<canst>"
    "<cannot>"
    "<may>"
    "<mayest>"
    "<mayst>"
    "<might>"
    "<mightest>"
    "<mightst>"
    "<need>"
    "<must>"
    "<like>";

// The subject pronouns in the order of the clause rules.
inline constexpr std::string_view kSubjectFormPronouns =
    "<I>"
    "<you1>"
    "<thou>"
    "<he>"
    "<she>"
    "<we>"
    "<they>"
    "<it1>";

// "who", "which" and "it" (the end of kSubjectsBeforeAllBoth).
inline constexpr std::string_view kWhoWhichIt =
    "<who>"
    "<which>"
    "<it>";

// Subjects before which "all" and "both" stand after the subject.
inline constexpr std::string_view kSubjectsBeforeAllBoth = JoinedList<kSubjectFormPronouns, kWhoWhichIt>;

// The operators "did" to "must" (the start of kOperatorsBeforePlural and kOperatorsBeforeSingular).
inline constexpr std::string_view kOperatorsDidToMust =
    "<did>"
    "<didst>"
    "<will>"
    "<willt>"
    "<shall>"
    "<shalt>"
    "<would>"
    "<wouldest>"
    "<wouldst>"
    "<should>"
    "<shouldest>"
    "<shouldst>"
    "<can>"
    "<canst>"
    "<cannot>"
    "<could>"
    "<couldest>"
    "<couldst>"
    "<may>"
    "<mayest>"
    "<mayst>"
    "<might>"
    "<mightest>"
    "<mightst>"
    "<must>";

// "do".
inline constexpr std::string_view kDo =
    "<do>";

// "does" with its archaic forms.
inline constexpr std::string_view kDoesForms =
    "<does>"
    "<doth>"
    "<doest>"
    "<dost>";

// Operators that agree with "I", "you", "we" and "they".
inline constexpr std::string_view kOperatorsBeforePlural = JoinedList<kOperatorsDidToMust, kDo>;

// Operators that agree with "he", "she" and "it".
inline constexpr std::string_view kOperatorsBeforeSingular = JoinedList<kOperatorsDidToMust, kDoesForms>;

// ---- Noun group building (english_passes_noun_groups.cpp)

// The compass directions.
inline constexpr std::string_view kCompassWords =
    "<north>"
    "<east>"
    "<west>"
    "<south>"
    "<inland>"
    "<North>"
    "<East>"
    "<West>"
    "<South>"
    "<Inland>"
    "<north-east>"
    "<south-east>"
    "<north-west>"
    "<south-west>"
    "<northeast>"
    "<southeast>"
    "<northwest>"
    "<southwest>"
    "<North-East>"
    "<South-East>"
    "<North-West>"
    "<South-West>"
    "<Northeast>"
    "<Southeast>"
    "<Northwest>"
    "<Southwest>";

// Adverbs of place and frequency (the start of kDirectionAdverbs).
inline constexpr std::string_view kPlaceAdverbs =
    "<back>"
    "<home>"
    "<wrong>"
    "<weekly>"
    "<underground>"
    "<right>"
    "<monthly>"
    "<deep>";

// Adverbs of direction and place, then the compass directions.
inline constexpr std::string_view kDirectionAdverbs = JoinedList<kPlaceAdverbs, kCompassWords>;

// "round" and "outside".
inline constexpr std::string_view kRoundAndOutside =
    "<round>"
    "<outside>";

// kDirectionAdverbs, then "round" and "outside".
inline constexpr std::string_view kDirectionAdverbsWithRound = JoinedList<kDirectionAdverbs, kRoundAndOutside>;

// "and", "or", "," and "&".
inline constexpr std::string_view kCoordinators =
    "<and>"
    "<or>"
    "<,>"
    "<&>";

// Two-word determiners ("the whole", "such a" ...).
inline constexpr std::string_view kDeterminerPairs =
    "<the whole>"
    "<a whole>"
    "<such a>"
    "<such an>"
    "<some other>"
    "<any other>"
    "<several other>"
    "<these other>"
    "<many other>"
    "<no other>"
    "<other such>"
    "<another such>"
    "<all such>"
    "<all other>";

// Words with a modifier code that a noun group takes after a noun (as nouns).
inline constexpr std::string_view kNounsAfterNoun =
    "<complex>"
    "<resident>"
    "<official>"
    "<editorial>"
    "<manual>"
    "<correspondent>"
    "<terminal>"
    "<smuggling>"
    "<financing>";

// -ing forms that a noun group takes after a noun.
inline constexpr std::string_view kIngFormsAfterNoun =
    "<smuggling>"
    "<financing>"
    "<blessing>";

// Quantifiers that a noun group follows through "of".
inline constexpr std::string_view kQuantifiersBeforeOf =
    "<some>"
    "<any>"
    "<none>"
    "<many>"
    "<too many>"
    "<much>"
    "<too much>"
    "<a little>"
    "<a lot>"
    "<little>"
    "<lot>"
    "<lots>"
    "<all>"
    "<all2>"
    "<these>"
    "<those>"
    "<each>";

// ---- Adverb, preposition and conjunction readings (english_passes_adverb_conjunction_readings.cpp)

// The future auxiliaries and modals, "ought to" and "used to" included.
inline constexpr std::string_view kModalAuxiliaries =
    "<will>"
    "<would>"
    "<shall>"
    "<should>"
    "<can>"
    "<can't>"
    "<cannot>"
    "<could>"
    "<may>"
    "<might>"
    "<dare>"
    "<must>"
    "<must2>"
    "<ought to>"
    "<used to>"
    "<canst>"
    "<couldest>"
    "<couldst>"
    "<darest>"
    "<darst>"
    "<mayest>"
    "<mayst>"
    "<mightest>"
    "<mightst>"
    "<shalt>"
    "<shouldest>"
    "<shouldst>"
    "<willt>"
    "<wouldest>"
    "<wouldst>"
    "<ought>"
    "<oughtest>"
    "<oughtst>";

// The subject pronouns of the first and second person and the plural (the start of
// kSubjectsAndModals).
inline constexpr std::string_view kPluralSubjectPronouns =
    "<I>"
    "<you1>"
    "<thou>"
    "<we>"
    "<they>";

// Subject pronouns, then the future auxiliaries and modals.
inline constexpr std::string_view kSubjectsAndModals = JoinedList<kPluralSubjectPronouns, kModalAuxiliaries>;

// The forms of "will", "would", "can" and "could".
inline constexpr std::string_view kWillAndCanForms =
    "<will>"
    "<willt>"
    "<would>"
    "<wouldest>"
    "<wouldst>"
    "<can>"
    "<canst>"
    "<could>"
    "<couldest>"
    "<couldst>";

// The future auxiliaries and modals, then the subject pronouns (the end of kToModalsAndSubjects;
// "darest" stands twice).
inline constexpr std::string_view kModalsAndPluralSubjects =
    "<will>"
    "<willt>"
    "<would>"
    "<wouldest>"
    "<wouldst>"
    "<shall>"
    "<shalt>"
    "<should>"
    "<shouldest>"
    "<shouldst>"
    "<must>"
    "<can>"
    "<canst>"
    "<cannot>"
    "<may>"
    "<mayest>"
    "<mayst>"
    "<might>"
    "<mightest>"
    "<mightst>"
    "<ought>"
    "<oughtest>"
    "<oughtst>"
    "<dare>"
    "<darest>"
    "<darest>"
    "<I>"
    "<we>"
    "<they>"
    "<you1>"
    "<thou>";

// The infinitive words, the forms of "do", the modals and the subject pronouns.
inline constexpr std::string_view kToModalsAndSubjects = JoinedList<kToWords, kDoForms, kModalsAndPluralSubjects>;

// The forms of "be" but "being".
inline constexpr std::string_view kBeForms =
    "<be>"
    "<am>"
    "<ain't>"
    "<is>"
    "<are>"
    "<was>"
    "<wast>"
    "<wert>"
    "<were>"
    "<been>";

// ---- Noun and verb homograph checks (english_passes_homograph_checks.cpp)

// Verbs of perception and causation that take a bare infinitive.
inline constexpr std::string_view kPerceptionVerbs =
    "<see>"
    "<hear>"
    "<feel>"
    "<have1>"
    "<help>"
    "<let>"
    "<dare>"
    "<dare1>"
    "<make>"
    "<watch>";

// ---- Irregular-form meanings (english_passes_irregular_forms.cpp)

// Irregular past forms that are also other words ("spoke" stands twice).
inline constexpr std::string_view kIrregularPastForms =
    "<spoke>"
    "<saw>"
    "<fell>"
    "<broke>"
    "<drove>"
    "<bore>"
    "<spoke>"
    "<rose>"
    "<shook>"
    "<lay>"
    "<shot>"
    "<bit>"
    "<found>";

// The infinitive words, then the future auxiliaries and modals.
inline constexpr std::string_view kToAndModalAuxiliaries = JoinedList<kToWords, kModalAuxiliaries>;

// ---- Person words, titles and names (english_passes_person_names.cpp)

// The possessive determiners and pronouns of persons (the end of kPersonWordsAndPossessives; "his"
// stands twice).
inline constexpr std::string_view kPossessivePersonWords =
    "<my>"
    "<your>"
    "<thy>"
    "<our>"
    "<his>"
    "<her1>"
    "<mine>"
    "<yours>"
    "<thine>"
    "<his>"
    "<hers>"
    "<ours>";

// kPersonWords, then the possessives of persons.
inline constexpr std::string_view kPersonWordsAndPossessives = JoinedList<kPersonWords, kPossessivePersonWords>;

// Titles and person nouns that stand before a man's name.
inline constexpr std::string_view kMaleTitles =
    "<friend>"
    "<Dr>"
    "<Dr.>"
    "<dr>"
    "<dr.>"
    "<Mr.>"
    "<Mr>"
    "<St>"
    "<St.>"
    "<Sir>"
    "<Rep.>"
    "<Lord>"
    "<lord>"
    "<sir>"
    "<uncle>"
    "<Monsieur>"
    "<Father>"
    "<father>"
    "<brother>"
    "<president>"
    "<deputy>"
    "<prime minister>"
    "<Prime Minister>"
    "<minister>"
    "<secretary>"
    "<doctor>"
    "<professor>"
    "<spokesman>"
    "<senator>"
    "<corpsman>"
    "<officer>"
    "<petty officer>"
    "<diplomat>"
    "<leader>"
    "<lead singer>"
    "<grandfather>"
    "<son>"
    "<grandson>"
    "<host>"
    "<TV host>"
    "<chairman>"
    "<governor>"
    "<Gov.>"
    "<Rev>"
    "<Rev.>"
    "<captain>"
    "<king>"
    "<prince>"
    "<author>"
    "<director>"
    "<secretary-general>"
    "<opposition leader>"
    "<correspondent>"
    "<steward>"
    "<presidential nominee>"
    "<star>"
    "<pastor>";

// Titles and person nouns that stand before a woman's name.
inline constexpr std::string_view kFemaleTitles =
    "<friend>"
    "<Dr>"
    "<Dr.>"
    "<dr>"
    "<dr.>"
    "<Mrs.>"
    "<Mrs>"
    "<Ms.>"
    "<Ms>"
    "<Miss>"
    "<Lady>"
    "<lady>"
    "<aunt>"
    "<Madame>"
    "<Mother>"
    "<mother>"
    "<sister>"
    "<president>"
    "<deputy>"
    "<prime minister>"
    "<Prime Minister>"
    "<minister>"
    "<secretary>"
    "<doctor>"
    "<professor>"
    "<spokeswoman>"
    "<senator>"
    "<leader>"
    "<younger sister>"
    "<lead singer>"
    "<grandmother>"
    "<daughter>"
    "<granddaughter>"
    "<chairman>"
    "<governor>"
    "<Gov.>"
    "<captain>"
    "<queen>"
    "<princess>"
    "<author>"
    "<director>"
    "<secretary-general>"
    "<opposition leader>"
    "<correspondent>"
    "<hostess>"
    "<TV hostess>"
    "<stewardess>"
    "<presidential nominee>"
    "<star>";

// The male titles, then the female ones.
inline constexpr std::string_view kTitles = JoinedList<kMaleTitles, kFemaleTitles>;

// ---- Pronoun forms (english_passes_pronoun_forms.cpp)

// Verbs of saying.
inline constexpr std::string_view kSayingVerbs =
    "<say>"
    "<ask>"
    "<tell>"
    "<suggest>"
    "<answer>"
    "<reply>"
    "<report>"
    "<cry>"
    "<acknowledge>"
    "<explain>"
    "<demand>"
    "<exclaim>"
    "<call out>";

// The reflexive pronouns.
inline constexpr std::string_view kReflexivePronouns =
    "<self1>"
    "<self2>"
    "<myself>"
    "<yourself>"
    "<thyself>"
    "<himself>"
    "<herself>"
    "<itself>"
    "<ourselves>"
    "<yourselves>"
    "<themselves>"
    "<oneself>";

// Personal pronouns that "all" and "both" follow.
inline constexpr std::string_view kPronounsBeforeAllBoth =
    "<I>"
    "<me>"
    "<you>"
    "<you1>"
    "<you2>"
    "<thou>"
    "<thee>"
    "<it>"
    "<it1>"
    "<it2>"
    "<we>"
    "<they>"
    "<her>"
    "<her2>"
    "<him>"
    "<them>";

// ---- Auxiliary and modal verb analysis (english_passes_auxiliaries.cpp)

// The question words.
inline constexpr std::string_view kQuestionWords =
    "<who>"
    "<whom>"
    "<what>"
    "<when>"
    "<where>"
    "<why>"
    "<nor>"
    "<how>"
    "<which>"
    "<whose>"
    "<from where>"
    "<till when>"
    "<which one>"
    "<what>"
    "<what kind>"
    "<what kind of>"
    "<what size>"
    "<what else>"
    "<how much>"
    "<how many>"
    "<how far>"
    "<how long>";

// The forms of "have".
inline constexpr std::string_view kHaveForms =
    "<have>"
    "<has>"
    "<had>"
    "<hadst>"
    "<had4>"
    "<having>"
    "<hast>";

// The forms of "be".
inline constexpr std::string_view kBeAuxiliaryForms =
    "<be>"
    "<am>"
    "<is>"
    "<are>"
    "<was>"
    "<wast>"
    "<wert>"
    "<were>"
    "<been>"
    "<being>"
    "<ain't>";

// The modals whose infinitive follows them ("darest" stands twice).
inline constexpr std::string_view kModalsBeforeInfinitive =
    "<can>"
    "<canst>"
    "<cannot>"
    "<might>"
    "<mightest>"
    "<mightst>"
    "<may>"
    "<mayest>"
    "<mayst>"
    "<must>"
    "<must2>"
    "<should>"
    "<shouldest>"
    "<shouldst>"
    "<could>"
    "<couldest>"
    "<couldst>"
    "<dare>"
    "<darest>"
    "<darest>"
    "<need>"
    "<ought>"
    "<oughtest>"
    "<oughtst>";

// Nouns of purpose and intention.
inline constexpr std::string_view kPurposeNouns =
    "<intention>"
    "<care>"
    "<purpose>"
    "<goal>"
    "<objective>"
    "<subject>"
    "<aim>"
    "<plan>"
    "<decision>"
    "<idea>"
    "<hope>"
    "<ambition>"
    "<way>"
    "<challenge>"
    "<compromise>"
    "<message>";

// "you" and "it" in their forms (the end of kPronounsAfterWhoWhat).
inline constexpr std::string_view kYouAndIt =
    "<you>"
    "<it>"
    "<you2>"
    "<it2>";

// The subject pronouns, then "you" and "it" in their forms.
inline constexpr std::string_view kPronounsAfterWhoWhat = JoinedList<kSubjectFormPronouns, kYouAndIt>;

// ---- Subjects and agreement (english_passes_subjects.cpp)

// The operators that may stand before their subject ("wouldest", "wouldst" and "darest" stand
// twice).
inline constexpr std::string_view kOperatorsBeforeSubject =
    "<am>"
    "<ain't>"
    "<is>"
    "<are>"
    "<was>"
    "<wast>"
    "<wert>"
    "<were>"
    "<has>"
    "<had>"
    "<hadst>"
    "<have>"
    "<hast>"
    "<does>"
    "<doth>"
    "<doest>"
    "<dost>"
    "<did>"
    "<didst>"
    "<may>"
    "<mayest>"
    "<mayst>"
    "<might>"
    "<mightest>"
    "<mightst>"
    "<must>"
    "<can>"
    "<canst>"
    "<cannot>"
    "<could>"
    "<couldest>"
    "<couldst>"
    "<will>"
    "<willt>"
    "<would>"
    "<wouldest>"
    "<wouldst>"
    "<wouldest>"
    "<wouldst>"
    "<shall>"
    "<shalt>"
    "<should>"
    "<shouldest>"
    "<shouldst>"
    "<ought>"
    "<oughtest>"
    "<oughtst>"
    "<dare>"
    "<darest>"
    "<darest>"
    "<need>"
    "<used>";

// ---- Verb complements and infinitive clauses (english_passes_verb_complements.cpp)

// The relative words.
inline constexpr std::string_view kRelativeWords =
    "<that3>"
    "<that5>"
    "<who>"
    "<whom>"
    "<who1>"
    "<who2>"
    "<whom1>"
    "<what>"
    "<which>"
    "<RELAT1>"
    "<RELAT1co>"
    "<RELAT1kto>"
    "<RELAT2>";

// "what" and its question phrases (the end of kRelativeAndWhatWords).
inline constexpr std::string_view kWhatKinds =
    "<what>"
    "<what kind>"
    "<what kind of>"
    "<what size>"
    "<what else>";

// The relative words, then "what" and its question phrases ("what" stands twice).
inline constexpr std::string_view kRelativeAndWhatWords = JoinedList<kRelativeWords, kWhatKinds>;

// Verbs after which "that" may be left out.
inline constexpr std::string_view kThatOmittingVerbs =
    "<say>"
    "<tell>"
    "<think>"
    "<suppose>"
    "<see>"
    "<be afraid>"
    "<hear>"
    "<hope>"
    "<believe>"
    "<be sure>"
    "<be sorry>"
    "<mean>"
    "<notice>"
    "<forget>"
    "<know>"
    "<expect>"
    "<accept>"
    "<acknowledge>"
    "<add>"
    "<admit>"
    "<affirm>"
    "<agree>"
    "<allege>"
    "<allow>"
    "<announce>"
    "<answer>"
    "<anticipate>"
    "<appear>"
    "<argue>"
    "<ascertain>"
    "<assert>"
    "<asseverate>"
    "<assume>"
    "<aver>"
    "<believe>"
    "<bellow>"
    "<bet>"
    "<boast>"
    "<calculate>"
    "<certify>"
    "<claim>"
    "<comment>"
    "<complain>"
    "<concede>"
    "<conceive>"
    "<conclude>"
    "<confess>"
    "<confirm>"
    "<conjecture>"
    "<contend>"
    "<counter>"
    "<decide>"
    "<declare>"
    "<decree>"
    "<deduce>"
    "<demonstrate>"
    "<deny>"
    "<determine>"
    "<disclose>"
    "<discover>"
    "<doubt>"
    "<dream>"
    "<emphasize>"
    "<ensure>"
    "<envisage>"
    "<estimate>"
    "<exclaim>"
    "<expect>"
    "<exclaim>"
    "<fancy>"
    "<fear>"
    "<feel>"
    "<feign>"
    "<figure>"
    "<figure out>"
    "<find>"
    "<find out>"
    "<forecast>"
    "<foresee>"
    "<forget>"
    "<gather>"
    "<groan>"
    "<growl>"
    "<grumble>"
    "<grunt>"
    "<guarantee>"
    "<guess>"
    "<hear>"
    "<hint>"
    "<hold>"
    "<hope>"
    "<hypothesize>"
    "<imagine>"
    "<imply>"
    "<indicate>"
    "<infer>"
    "<insinuate>"
    "<insist>"
    "<intimate>"
    "<judge>"
    "<know>"
    "<learn>"
    "<maintain>"
    "<mean>"
    "<mention>"
    "<mumble>"
    "<mutter>"
    "<note>"
    "<notice>"
    "<object>"
    "<observe>"
    "<perceive>"
    "<point out>"
    "<postulate>"
    "<preach>"
    "<predict>"
    "<presume>"
    "<pretend>"
    "<proclaim>"
    "<prophesy>"
    "<prove>"
    "<quip>"
    "<reaffirm>"
    "<realize>"
    "<reason>"
    "<recall>"
    "<reckon>"
    "<recognize>"
    "<recollect>"
    "<regret>"
    "<reiterate>"
    "<remark>"
    "<remember>"
    "<repeat>"
    "<reply>"
    "<report>"
    "<resolve>"
    "<retort>"
    "<reveal>"
    "<satisfy oneself>"
    "<say>"
    "<scream>"
    "<seem>"
    "<sense>"
    "<shout>"
    "<signify>"
    "<specify>"
    "<state>"
    "<stipulate>"
    "<stress>"
    "<submit>"
    "<surmise>"
    "<suspect>"
    "<swear>"
    "<testify>"
    "<theorize>"
    "<think>"
    "<trust>"
    "<turn out>"
    "<understand>"
    "<verify>"
    "<vow>"
    "<warrant>"
    "<whine>"
    "<whisper>"
    "<wire back>"
    "<wisecrack>"
    "<yell>"
    "<advocate>"
    "<ask>"
    "<beg>"
    "<command>"
    "<decree>"
    "<demand>"
    "<desire>"
    "<direct>"
    "<insist>"
    "<intend>"
    "<mandate>"
    "<ordain>"
    "<order>"
    "<petition>"
    "<prefer>"
    "<propose>"
    "<provide>"
    "<recommend>"
    "<rule>"
    "<suggest>"
    "<urge>"
    "<grant>"
    "<promise>"
    "<show>"
    "<signal>"
    "<teach>"
    "<telegraph>"
    "<telephone>"
    "<warn>"
    "<wire>"
    "<write>";

// The other verbs after which a noun group opens a clause (the end of kClauseOpeningVerbs).
inline constexpr std::string_view kMoreClauseVerbs =
    "<accept>"
    "<acknowledge>"
    "<add>"
    "<admit>"
    "<advertise>"
    "<affirm>"
    "<agree>"
    "<allege>"
    "<allow>"
    "<announce>"
    "<answer>"
    "<anticipate>"
    "<appear>"
    "<argue>"
    "<arrange>"
    "<ascertain>"
    "<assert>"
    "<asseverate>"
    "<assume>"
    "<aver>"
    "<believe>"
    "<bellow>"
    "<bet>"
    "<boast>"
    "<cable>"
    "<calculate>"
    "<certify>"
    "<charge>"
    "<claim>"
    "<comment>"
    "<complain>"
    "<concede>"
    "<conceive>"
    "<conclude>"
    "<confer>"
    "<confess>"
    "<confirm>"
    "<conjecture>"
    "<contend>"
    "<counter>"
    "<decide>"
    "<declare>"
    "<decree>"
    "<deduce>"
    "<demonstrate>"
    "<deny>"
    "<determine>"
    "<disclose>"
    "<discover>"
    "<dispute>"
    "<doubt>"
    "<dream>"
    "<emphasize>"
    "<ensure>"
    "<envisage>"
    "<establish>"
    "<estimate>"
    "<exclaim>"
    "<expect>"
    "<exclaim>"
    "<fancy>"
    "<fear>"
    "<feel>"
    "<feign>"
    "<figure>"
    "<figure out>"
    "<find>"
    "<find out>"
    "<follow>"
    "<forecast>"
    "<foresee>"
    "<forget>"
    "<gather>"
    "<groan>"
    "<growl>"
    "<grumble>"
    "<grunt>"
    "<guarantee>"
    "<guess>"
    "<hear>"
    "<hint>"
    "<hold>"
    "<hope>"
    "<hypothesize>"
    "<imagine>"
    "<imply>"
    "<indicate>"
    "<infer>"
    "<insinuate>"
    "<insist>"
    "<intimate>"
    "<judge>"
    "<know>"
    "<learn>"
    "<let on>"
    "<maintain>"
    "<matter>"
    "<mean>"
    "<mention>"
    "<mumble>"
    "<mutter>"
    "<note>"
    "<notice>"
    "<object>"
    "<observe>"
    "<perceive>"
    "<pledge>"
    "<point out>"
    "<postulate>"
    "<pray>"
    "<preach>"
    "<predict>"
    "<presume>"
    "<pretend>"
    "<proclaim>"
    "<prophesy>"
    "<protest>"
    "<prove>"
    "<quip>"
    "<reaffirm>"
    "<realize>"
    "<reason>"
    "<recall>"
    "<reckon>"
    "<recognize>"
    "<recollect>"
    "<regret>"
    "<reiterate>"
    "<remark>"
    "<remember>"
    "<repeat>"
    "<reply>"
    "<report>"
    "<resolve>"
    "<retort>"
    "<reveal>"
    "<satisfy oneself>"
    "<say>"
    "<scream>"
    "<see>"
    "<seem>"
    "<sense>"
    "<shout>"
    "<signify>"
    "<specify>"
    "<speculate>"
    "<state>"
    "<stipulate>"
    "<stress>"
    "<submit>"
    "<suppose>"
    "<surmise>"
    "<suspect>"
    "<swear>"
    "<testify>"
    "<theorize>"
    "<think>"
    "<transpire>"
    "<trust>"
    "<turn out>"
    "<understand>"
    "<verify>"
    "<vow>"
    "<warrant>"
    "<watch out>"
    "<whine>"
    "<whisper>"
    "<wire back>"
    "<wisecrack>"
    "<wish>"
    "<yell>"
    "<advocate>"
    "<ask>"
    "<beg>"
    "<command>"
    "<decree>"
    "<demand>"
    "<desire>"
    "<direct>"
    "<insist>"
    "<intend>"
    "<mandate>"
    "<move>"
    "<ordain>"
    "<order>"
    "<petition>"
    "<prefer>"
    "<prescribe>"
    "<propose>"
    "<provide>"
    "<recommend>"
    "<rule>"
    "<suggest>"
    "<urge>"
    "<grant>"
    "<promise>"
    "<show>"
    "<signal>"
    "<teach>"
    "<telegraph>"
    "<telephone>"
    "<warn>"
    "<wire>"
    "<write>";

// Base forms of the verbs after which a noun group with a past form opens a clause: the perception
// verbs, the verbs that may leave out "that", and more.
inline constexpr std::string_view kClauseOpeningVerbs = JoinedList<kPerceptionVerbs, kThatOmittingVerbs, kMoreClauseVerbs>;

// Verbs that take an object and "to" + infinitive.
inline constexpr std::string_view kObjectInfinitiveVerbs =
    "<require>"
    "<want>"
    "<get>"
    "<give>"
    "<order>"
    "<like>"
    "<enable>"
    "<warn>"
    "<expect>"
    "<prefer>"
    "<would like>"
    "<desire>"
    "<like3>"
    "<allow>";

// ---- Questions, relative clauses and negation (english_passes_questions_relatives.cpp)

// Negative words and phrases.
inline constexpr std::string_view kNegativeWords =
    "<no2>"
    "<nobody>"
    "<nothing>"
    "<no one>"
    "<no one else>"
    "<never>"
    "<nowhere>"
    "<none>"
    "<neither>"
    "<neither1>"
    "<no longer>"
    "<no more>"
    "<in no way>";

// ---- Function words and quantifiers (english_passes_function_words.cpp)

// The modals after which "like" is a verb ("darest" stands twice).
inline constexpr std::string_view kModalsBeforeLike =
    "<can>"
    "<canst>"
    "<cannot>"
    "<may>"
    "<mayest>"
    "<mayst>"
    "<might>"
    "<mightest>"
    "<mightst>"
    "<could>"
    "<couldest>"
    "<couldst>"
    "<dare>"
    "<darest>"
    "<darest>";

// ---- -ing forms (english_passes_ing_forms.cpp)

// Linking verbs.
inline constexpr std::string_view kLinkingVerbs =
    "<be>"
    "<become>"
    "<feel>"
    "<grow>"
    "<appear>"
    "<lay>"
    "<lie>"
    "<stand>"
    "<remain>"
    "<seem>";

// "nothing", "anything" and "something" (the start of kIndefinitePronouns).
inline constexpr std::string_view kIndefiniteThings =
    "<nothing>"
    "<anything>"
    "<something>";

// The indefinite pronouns of things and of persons.
inline constexpr std::string_view kIndefinitePronouns = JoinedList<kIndefiniteThings, kIndefinitePersons>;

// ---- -ed forms (english_passes_ed_forms.cpp)

// The object pronouns.
inline constexpr std::string_view kObjectPronouns =
    "<me>"
    "<you2>"
    "<thee>"
    "<him>"
    "<her2>"
    "<us>"
    "<them>"
    "<whom>"
    "<it2>";

// Personal pronouns in their subject and object forms.
inline constexpr std::string_view kPersonalPronouns =
    "<I>"
    "<me>"
    "<we>"
    "<us>"
    "<he>"
    "<him>"
    "<she>"
    "<her>"
    "<they>"
    "<them>"
    "<you>"
    "<you1>"
    "<you2>"
    "<thou>";

// Past forms of verbs that follow "there" at a clause start; the misspelt "occured" stays with
// "occurred" right after it.
inline constexpr std::string_view kThereVerbs =
    "<appeared>"
    "<remained>"
    "<seemed>"
    "<existed>"
    "<occured>"
    "<occurred>"
    "<ensued>"
    "<followed>";

// English prepositions and prepositional phrases.
inline constexpr std::string_view kPrepositionList =
    "<aboard>"
    "<about>"
    "<above>"
    "<abrest of>"
    "<according to>"
    "<across>"
    "<after>"
    "<after the manner of>"
    "<against>"
    "<against payment of>"
    "<agin>"
    "<ahead of>"
    "<all about>"
    "<all hail>"
    "<all in>"
    "<all over>"
    "<along>"
    "<along by>"
    "<along with>"
    "<alongside>"
    "<amid>"
    "<amidst>"
    "<amongst>"
    "<ana>"
    "<anent>"
    "<antecedently to>"
    "<apart from>"
    "<apropos of>"
    "<around>"
    "<as a sign of>"
    "<as against>"
    "<as compared with>"
    "<as concerns>"
    "<as for>"
    "<as opposed to>"
    "<as regards>"
    "<as result of>"
    "<aside from>"
    "<astern of>"
    "<at>"
    "<at an angle of>"
    "<at loggerheads with>"
    "<at the bottom of>"
    "<at the expense of>"
    "<at the foot of>"
    "<at the sight of>"
    "<at the time of>"
    "<at variance with>"
    "<athwart>"
    "<away with>"
    "<barring>"
    "<bating>"
    "<because of>"
    "<before>"
    "<behind>"
    "<below>"
    "<beneath>"
    "<beside>"
    "<besides>"
    "<between>"
    "<betwixt>"
    "<beyond>"
    "<beyond the compass of>"
    "<by>"
    "<by dint of>"
    "<by means of>"
    "<by reason of>"
    "<by right of>"
    "<by the side of>"
    "<by virtue of>"
    "<circa>"
    "<close at>"
    "<close on>"
    "<close to>"
    "<close upon>"
    "<concerning>"
    "<considering>"
    "<cum>"
    "<despite>"
    "<despite of>"
    "<direct to>"
    "<down>"
    "<durante>"
    "<during>"
    "<ere>"
    "<except>"
    "<except for>"
    "<excepting>"
    "<exclusive of>"
    "<for>"
    "<for account of>"
    "<for fear of>"
    "<for lack of>"
    "<for the sake of>"
    "<from>"
    "<from above>"
    "<from below>"
    "<from over>"
    "<from under>"
    "<gainst>"
    "<in>"
    "<in accord with>"
    "<in accordance with>"
    "<in charge of>"
    "<in command of>"
    "<in common with>"
    "<in compliance with>"
    "<in concert with>"
    "<in consideration of>"
    "<in contemplation of>"
    "<in contravention of>"
    "<in defiance of>"
    "<in despite of>"
    "<in excess of>"
    "<in exchange for>"
    "<in extenuation of>"
    "<in favor of>"
    "<in favor with>"
    "<in favour of>"
    "<in favour with>"
    "<in for>"
    "<in honour of>"
    "<in league with>"
    "<in lieu of>"
    "<in opposition to>"
    "<in order of>"
    "<in place of>"
    "<in preference to>"
    "<in pursuance of>"
    "<in quest of>"
    "<in reference to>"
    "<in regard of>"
    "<in regard to>"
    "<in relation to>"
    "<in respect of>"
    "<in return for>"
    "<in spite of>"
    "<in terms of>"
    "<in the capacity of>"
    "<in the case of>"
    "<in the course of>"
    "<in the custody of>"
    "<in the employ of>"
    "<in the event of>"
    "<in the face of>"
    "<in the guise of>"
    "<in the name of>"
    "<in the quality of>"
    "<in the reign of>"
    "<in token of>"
    "<in view of>"
    "<in virtue of>"
    "<in want of>"
    "<inclusive of>"
    "<inside>"
    "<instead of>"
    "<into>"
    "<just after>"
    "<just before>"
    "<lest>"
    "<let alone>"
    "<like as>"
    "<maugre>"
    "<mongst>"
    "<natheless>"
    "<nathless>"
    "<near by>"
    "<near to>"
    "<neath>"
    "<next door to>"
    "<next to>"
    "<non obs.>"
    "<non obst.>"
    "<non obstante>"
    "<not till>"
    "<nothing less than>"
    "<notwithstanding>"
    "<o'>"
    "<of>"
    "<off>"
    "<on>"
    "<on account of>"
    "<on pain of>"
    "<on receipt of>"
    "<on the eve of>"
    "<on the part of>"
    "<on the point of>"
    "<on the score of>"
    "<on the strength of>"
    "<onto>"
    "<opposite>"
    "<out>"
    "<out of>"
    "<outside>"
    "<outside of>"
    "<over>"
    "<over the course of>"
    "<owing to>"
    "<past>"
    "<pending>"
    "<per>"
    "<previous to>"
    "<prior to>"
    "<regarding>"
    "<relative to>"
    "<respecting>"
    "<round>"
    "<round about>"
    "<sans>"
    "<save and except>"
    "<save for>"
    "<since>"
    "<subject to>"
    "<that of>"
    "<through>"
    "<throughout>"
    "<'til>"
    "<till>"
    "<to>"
    "<to the prejudice of>"
    "<to the tune of>"
    "<toward>"
    "<towards>"
    "<under>"
    "<under a veil of>"
    "<under pain of>"
    "<under the color of>"
    "<under the colour of>"
    "<underneath>"
    "<unlike>"
    "<until>"
    "<unto>"
    "<up>"
    "<up to>"
    "<upon>"
    "<versus>"
    "<via>"
    "<vs>"
    "<wide of>"
    "<with>"
    "<with a view of>"
    "<with reference to>"
    "<with regard to>"
    "<with relation to>"
    "<with respect to>"
    "<within>"
    "<within the compass of>"
    "<without>";

// ---- Readings of "that" (english_that_readings.cpp)

// Operators that open a question.
inline constexpr std::string_view kQuestionOperators =
    "<is>"
    "<was>"
    "<wast>"
    "<wert>"
    "<would>"
    "<wouldest>"
    "<wouldst>"
    "<would1>"
    "<will>"
    "<willt>"
    "<shall>"
    "<shalt>"
    "<should>"
    "<shouldest>"
    "<shouldst>"
    "<could>"
    "<couldest>"
    "<couldst>"
    "<can>"
    "<canst>"
    "<does>"
    "<doth>"
    "<doest>"
    "<dost>"
    "<did>"
    "<didst>";

// "whoever" and "whatever".
inline constexpr std::string_view kWhoeverWhatever =
    "<whoever>"
    "<whatever>";

// The question words, then "whoever" and "whatever".
inline constexpr std::string_view kWhWords = JoinedList<kQuestionWords, kWhoeverWhatever>;

// ---- Contact relative clauses and verb complements (english_passes_contact_relatives.cpp)

// Personal subject pronouns.
inline constexpr std::string_view kPersonalSubjects =
    "<I>"
    "<you>"
    "<you1>"
    "<he>"
    "<she>"
    "<we>"
    "<they>";

// Relative and question words (the start of kRelativeOrItWords and kRelativeOrReflexiveWords).
inline constexpr std::string_view kRelativeOpeners =
    "<who>"
    "<whom>"
    "<what>"
    "<that3>"
    "<that5>"
    "<who1>"
    "<who2>"
    "<whom1>"
    "<whose>"
    "<which>"
    "<that which>";

// "it" and "it2".
inline constexpr std::string_view kItForms =
    "<it>"
    "<it2>";

// kRelativeOpeners, "it", then the relative words.
inline constexpr std::string_view kRelativeOrItWords = JoinedList<kRelativeOpeners, kItForms, kRelativeWords>;

// kRelativeOpeners, the reflexive pronouns, then the relative words.
inline constexpr std::string_view kRelativeOrReflexiveWords = JoinedList<kRelativeOpeners, kReflexivePronouns, kRelativeWords>;

// Verbs that an -ing form or an infinitive follows.
inline constexpr std::string_view kCatenativeVerbs =
    "<begin>"
    "<finish>"
    "<start>"
    "<continue>"
    "<permit>"
    "<like3>"
    "<want>"
    "<need>"
    "<expect>"
    "<hope>"
    "<prefer>";

// Verbs that take two objects (several stand twice).
inline constexpr std::string_view kTwoObjectVerbs =
    "<send>"
    "<bring>"
    "<pay>"
    "<buy>"
    "<cook>"
    "<give>"
    "<grant>"
    "<hand>"
    "<lend>"
    "<offer>"
    "<promise>"
    "<show>"
    "<sell>"
    "<buy>"
    "<pay>"
    "<owe>"
    "<pass>"
    "<read>"
    "<sell>"
    "<send>"
    "<tell>"
    "<cook>"
    "<ask>"
    "<envy>"
    "<save>"
    "<cost>"
    "<advise>"
    "<begrudge>"
    "<refuse>"
    "<buy>"
    "<fetch>"
    "<get>"
    "<order>"
    "<earn>"
    "<sew>"
    "<bring>"
    "<read>"
    "<write>"
    "<accord>"
    "<advance>"
    "<afford>"
    "<allot>"
    "<assign>"
    "<award>"
    "<bequeath>"
    "<bring>"
    "<cable>"
    "<cause>"
    "<cede>"
    "<ensure>"
    "<give>"
    "<grant>"
    "<guarantee>"
    "<hand>"
    "<lend>"
    "<loan>"
    "<mail>"
    "<pitch>"
    "<pledge>"
    "<post>"
    "<recommend>"
    "<remit>"
    "<render>"
    "<rent>"
    "<repay>"
    "<serve>"
    "<ship>"
    "<teach>"
    "<telegraph>"
    "<throw>"
    "<wire>"
    "<write back>"
    "<feed>"
    "<leave>"
    "<bake>"
    "<barbecue>"
    "<boil>"
    "<braise>"
    "<brew>"
    "<broil>"
    "<chop>"
    "<cook>"
    "<fricassee>"
    "<fry>"
    "<grill>"
    "<grind>"
    "<parboil>"
    "<peel>"
    "<saute>"
    "<scallop>"
    "<shirr>"
    "<scramble>"
    "<slice>"
    "<stew>"
    "<toast>"
    "<chop up>"
    "<book>"
    "<bring back>"
    "<build>"
    "<buy>"
    "<carve>"
    "<design>"
    "<draw>"
    "<earn>"
    "<fetch>"
    "<fix>"
    "<grab>"
    "<hail>"
    "<heat>"
    "<knit>"
    "<order>"
    "<pack>"
    "<pick>"
    "<pour>"
    "<roll>"
    "<save>"
    "<sew>"
    "<sing>"
    "<spare>"
    "<squeeze>"
    "<type>"
    "<wangle>"
    "<weave>"
    "<ask>"
    "<cost>"
    "<envy>"
    "<save>"
    "<fine>"
    "<forgive>"
    "<advise>"
    "<begrudge>"
    "<bet>"
    "<lose>"
    "<play>"
    "<refuse>"
    "<spare>"
    "<swap>";

// Subject pronouns and relative words.
inline constexpr std::string_view kSubjectAndRelativeWords =
    "<I>"
    "<you1>"
    "<thou>"
    "<it1>"
    "<he>"
    "<she>"
    "<we>"
    "<they>"
    "<that3>"
    "<that5>"
    "<who>"
    "<whom>"
    "<who1>"
    "<who2>"
    "<whom1>"
    "<what>"
    "<which>";

// "either" and "a bit".
inline constexpr std::string_view kEitherAndABit =
    "<either>"
    "<a bit>";

// Words that are never a second object: subject pronouns, relative words, reflexives, "either" and
// "a bit".
inline constexpr std::string_view kNoSecondObjectWords = JoinedList<kSubjectAndRelativeWords, kReflexivePronouns, kEitherAndABit>;

// ---- Renderings of prepositions, adverbs and reporting passives (english_passes_preposition_adverb_renderings.cpp)

// Verbs whose object may follow as "to" + noun group ("lend" and "pay" stand twice).
inline constexpr std::string_view kToObjectVerbs =
    "<offer>"
    "<lend>"
    "<pay>"
    "<grant>"
    "<hand>"
    "<lend>"
    "<owe>"
    "<send>"
    "<show>"
    "<tell>"
    "<pass>"
    "<pay>"
    "<promise>"
    "<read>"
    "<sell>";

// Give-type verbs of the passive.
inline constexpr std::string_view kGiveTypeVerbs =
    "<grant>"
    "<give>"
    "<given>"
    "<hand>"
    "<lend>"
    "<offer>"
    "<promise>"
    "<show>"
    "<sell>"
    "<buy>"
    "<pay>"
    "<accord>"
    "<allot>"
    "<award>"
    "<guarantee>"
    "<teach>";

// Reporting verbs of the passive.
inline constexpr std::string_view kReportingVerbs =
    "<say>"
    "<think>"
    "<rumour>"
    "<rumor>"
    "<suppose>"
    "<rumoured>"
    "<rumored>"
    "<supposed>"
    "<report>"
    "<reported>"
    "<tell>"
    "<order>"
    "<command>"
    "<expect>"
    "<expected>";

// ---- Governed cases (english_passes_governed_cases.cpp)

// Verbs that govern "of" after their object ("seek" stands twice).
inline constexpr std::string_view kOfGoverningVerbs =
    "<accuse>"
    "<clear>"
    "<convince>"
    "<demand>"
    "<disburden>"
    "<disburthen>"
    "<hear>"
    "<impeach>"
    "<inform>"
    "<inquire>"
    "<instruct>"
    "<notify>"
    "<persuade>"
    "<remind>"
    "<rid>"
    "<seek>"
    "<seise>"
    "<sicken>"
    "<sing>"
    "<solicit>"
    "<talk>"
    "<tell>"
    "<advise>"
    "<eat>"
    "<seek>";

// ---- Objects, predicative complements and group cases (english_passes_objects_group_cases.cpp)

// Relative words and "called", "named".
inline constexpr std::string_view kRelativeAndNamingWords =
    "<that3>"
    "<that5>"
    "<who>"
    "<whom>"
    "<who1>"
    "<who2>"
    "<whom1>"
    "<what>"
    "<which>"
    "<called>"
    "<named>";

// "being".
inline constexpr std::string_view kBeing =
    "<being>";

// The forms of "be" with "being".
inline constexpr std::string_view kBeFormsWithBeing = JoinedList<kBeForms, kBeing>;

// The forms of "be" and "become".
inline constexpr std::string_view kBeAndBecomeForms =
    "<be>"
    "<become>"
    "<am>"
    "<ain't>"
    "<is>"
    "<are>"
    "<was>"
    "<wast>"
    "<wert>"
    "<were>"
    "<been>"
    "<being>";

// Negative and indefinite pronouns, "it" and "this" in their forms.
inline constexpr std::string_view kNoInstrumentalPronouns =
    "<nobody>"
    "<nothing>"
    "<no one>"
    "<noone>"
    "<no-one>"
    "<it>"
    "<it1>"
    "<it2>"
    "<this>"
    "<that2>";

// ---- Infinitives, subject pronouns and clause tenses (english_passes_infinitives_tenses.cpp)

// Verbs after which a bare infinitive follows ("darest" stands twice).
inline constexpr std::string_view kBareInfinitiveVerbs =
    "<help>"
    "<helps>"
    "<helping>"
    "<helped>"
    "<let>"
    "<need>"
    "<dare>"
    "<darest>"
    "<darest>"
    "<dares>"
    "<dared>";

// Verbs and verb phrases after which a "to"-infinitive takes the default tense code.
inline constexpr std::string_view kVerbsWithoutInfinitiveClause =
    "<do>"
    "<wait>"
    "<write>"
    "<manage>"
    "<turn>"
    "<work hard>"
    "<conspire>"
    "<serve>"
    "<work>"
    "<act>"
    "<tie>"
    "<tie together>"
    "<fight>"
    "<vow>"
    "<struggle>"
    "<do one's best>"
    "<click>"
    "<click here>";

// ---- Final idioms and genitive attributes (english_passes_final_idioms_genitives.cpp)

// Object pronouns that may stand between a verb and "very much".
inline constexpr std::string_view kObjectPronounsAroundVeryMuch =
    "<me>"
    "<you>"
    "<you2>"
    "<thee>"
    "<him>"
    "<her>"
    "<it>"
    "<it2>"
    "<us>"
    "<them>";

}  // namespace vrk::english_lists
