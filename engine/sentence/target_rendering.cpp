// The target rendering of a word (see target_rendering.h).
#include "engine/sentence/target_rendering.h"

#include <array>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

#include "engine/foundations/case_mapping.h"
#include "engine/foundations/case_styles.h"
#include "engine/foundations/engine_text.h"
#include "engine/foundations/grammar_codes.h"
#include "engine/foundations/grammar_mapping.h"
#include "engine/foundations/language_table.h"
#include "engine/foundations/russian_notation.h"
#include "engine/foundations/settings_object.h"
#include "engine/foundations/string_toolkit.h"
#include "engine/foundations/text_scanning.h"
#include "engine/inflection/english_form_generator.h"
#include "engine/inflection/entry_inflection.h"
#include "engine/sentence/target_rendering_data.h"
#include "engine/sentence/utterance_base.h"
#include "engine/sentence/word_base.h"
#include "engine/sentence/word_group.h"
#include "engine/sentence/word_list.h"
#include "engine/sentence/word_vocabulary.h"

namespace vrk {

// --- Saved categories ---

void SaveRenderedCategories(TCustomWypSlowo& word, const RenderedCategories& categories) {
  // The order of these eight values is the storage format: SavedRenderedCategories reads them back
  // by index, so both functions must change together.
  const std::array<std::int32_t, 8> values{categories.Number, categories.Case,   categories.Gender,
                                           categories.Tense,  categories.Person, categories.VerbForm,
                                           categories.Voice,  categories.WordClass};
  // Keeps the copy of eight 32-bit values, 32 bytes, inside the word's storage area.
  static_assert(sizeof(values) <= sizeof(word.EngineArea));
  std::memcpy(word.EngineArea.data(), values.data(), sizeof(values));
}

RenderedCategories SavedRenderedCategories(const TCustomWypSlowo& word) {
  std::array<std::int32_t, 8> values{};
  std::memcpy(values.data(), word.EngineArea.data(), sizeof(values));
  return {values[0], values[1], values[2], values[3], values[4], values[5], values[6], values[7]};
}

namespace {

// Feature bits and group flags only the rendering reads.
namespace bit {
inline constexpr int Negation = feature::PRZECZ;      // 70
inline constexpr int NotNegated = 71;
inline constexpr int FrenchVerbForm = 78;
inline constexpr int PersonByNumber = 99;
inline constexpr int VerbNumberAsNumber = 126;
inline constexpr int OwnNumberNotUsed = 127;
inline constexpr int SubjectQuantity = 128;
inline constexpr int HyphenJoined = 150;
inline constexpr int GenderFromClass = 125;
inline constexpr int TenseFlag = 196;
inline constexpr int NoPleaseWord = 209;
inline constexpr int AfterPreposition = 211;
inline constexpr int NotAPreposition = 212;
inline constexpr int ToBe = 222;
inline constexpr int OfPossessive = 223;
}  // namespace bit

namespace flag {
inline constexpr int GenderClassAsGender = 35;
inline constexpr int VerbNumberAsNumber = 36;
inline constexpr int PersonByNumber = 37;
inline constexpr int AfterPreposition1 = 38;
inline constexpr int AfterPreposition2 = 39;
inline constexpr int SubjectForwards = 40;
inline constexpr int SubjectBeforeClause = 41;
inline constexpr int PluralVerb = 43;
inline constexpr int CaseNotLinked = 27;
}  // namespace flag

// The English option that turns the word into a noun in -ness.
inline constexpr int kNessOption = 30;
// The word's option that asks the Polish adjective for its adverb.
inline constexpr int kAdjectiveOption = 28;

// The Polish forms of address inserted after "niech".
constexpr std::array<std::string_view, 5> kPolishAddress{"Pan "_w, "Pani "_w, "Panowie "_w, "Panie "_w,
                                                         "Państwo "_w};

// The first value above 0 offered (for genders: 0 or above).
class Chain {
 public:
  // An empty chain answers one below its lowest value: 0 by default and -1 for Chain(0), where 0
  // is a real value. With the default, offering -1, 0, 2, 3 gives 2.
  explicit Chain(int lowest = 1) : lowest_(lowest), value_(lowest - 1) {}
  Chain& Offer(int value) {
    if (!done_ && value >= lowest_) {
      value_ = value;
      done_ = true;
    }
    return *this;
  }
  bool Done() const { return done_; }
  int Value() const { return value_; }

 private:
  int lowest_;
  int value_;
  bool done_ = false;
};

bool StartsWithText(std::string_view text, std::string_view prefix) { return text.starts_with(prefix); }

bool HasWordOf(std::string_view text, std::string_view list) {
  // Compares whole words, so a list entry does not match a mere part of a longer word.
  for (const std::string& w : BlankSeparatedWords(text))
    if (IsInAngleList(w, list, false, false)) return true;
  return false;
}

// The group flags in the English generator's bit form.
EnglishGroupFlags FlagBits(const GroupFlagSet& flags) {
  // The 1 is given the result's type before the shift, so that flag numbers beyond the width of
  // int still land in their bit.
  EnglishGroupFlags bits = 0;
  for (int n = 0; n < GroupFlagSet::kBits; ++n)
    if (flags.Has(n)) bits |= EnglishGroupFlags{1} << n;
  return bits;
}

// A line without blanks around it is an item.
bool HasItems(const TTlumaczenie& alternative) {
  for (const std::string& line : alternative.EquivalentLines)
    if (!Trim(line).empty()) return true;
  return false;
}

// The word's utterance when the list is the utterance's own list (the
// queries walk that list); null otherwise.
const TCustomWypowiedzenie* UtteranceOf(const TCustomWypSlowa& list) {
  return list.Owner != nullptr && list.Owner->GetWords() == &list ? list.Owner : nullptr;
}

// One rendering of one alternative of a word: the categories it collects and
// the text it generates.
class WordRenderer {
 public:
  // Binds the renderer to word k, which must exist, and to an alternative it may change: Finish
  // sets the article and RenderItems can rewrite the item lines.
  WordRenderer(TCustomWypSlowa& list, int k, TTlumaczenie& alternative, int through)
      : list_(list),
        k_(k),
        w_(*list.GetWord(k)),
        alt_(alternative),
        through_(through),
        source_(list.SourceLanguage),
        target_(list.TargetLanguage) {}

  // The text generated from the alternative's items.
  std::string Generate();
  // What every text gets: its language, case style, the English article,
  // the texts around it, the nested text, the Polish negation and address.
  void Finish(std::string& result, bool ready);

  // The nested word list's text, when it was rendered.
  std::string Nested;
  bool NestedRendered = false;
  RenderedCategories Categories;

 private:
  // The index may be -1 when a source was not found, so GetWord has to give a usable word for it.
  // A word without a group gets the shared NoGroup object, which spares the callers a null test.
  TCustomWypGrupa& GroupOf(int i) const {
    TCustomWypGrupa* group = list_.GetWord(i)->GetGroup();
    return group != nullptr ? *group : list_.NoGroup();
  }
  bool IsRealGroup(const TCustomWypGrupa& group) const { return &group != &list_.NoGroup() && group.First >= 0; }
  // The first numeral agreement above 0 from word `from` back to the first
  // word of word `within`'s group (the word alone outside a group).
  int QuantityCode(int from, int within) const;
  // The clause subject with its count, and the word's agreement sources.
  void FindSources();
  // Each category: the first value its sources give.
  void ComputeCategories();
  // Person by number, numeral government, the inflection flags, the word
  // class and gender class used, the nested list.
  void Adjust();
  // The English target: the items joined and given to the form generator.
  std::string RenderEnglish();
  // The Polish target (every item inflected) and the others (the items' words).
  std::string RenderItems();
  // Saves the categories; "po tym, jak", derivation templates, comparison.
  void FinishGenerated(std::string& result);

  TCustomWypSlowa& list_;
  int k_;
  TCustomWypSlowo& w_;
  TTlumaczenie& alt_;
  // Below 1 the nested word list is rendered too. RenderWord passes the index of another
  // alternative here, so trying alternatives 1 and up leaves the nested texts alone.
  int through_;
  int source_;
  int target_;

  // The words the categories come from.
  int genderClass_ = -1;
  // A number rather than a word index, with -1 for unknown. FindSources fills it, and
  // ComputeCategories falls back on number_ when it is still not above 0.
  int verbNumber_ = -1;
  int subjectPerson_ = -1;
  int subjectHead_ = -1;
  int subjectNumberSource_ = -1;
  // Stays 0 when the word has both its own gender class and verb number, because the clause
  // subject is then not looked up.
  int subjectQuantity_ = 0;
  int genderSource_ = -1;
  int numberSource_ = -1;
  int caseSource_ = -1;
  int personSource_ = -1;
  int tenseSource_ = -1;
  int caseQuantity_ = 0;

  // The categories and the flags of the Polish inflection.
  int person_ = 0;
  int tense_ = 0;
  int verbForm_ = 0;
  int voice_ = 0;
  int case_ = 0;
  int number_ = 0;
  // Starts at -1 because 0 is a valid gender.
  int gender_ = -1;
  int degree_ = 0;
  bool afterPreposition_ = false;
  bool prepositionBefore_ = false;
  bool fullPronoun_ = false;
  bool negated_ = false;
  bool adjectiveOption_ = false;
  bool variant_ = false;
  int wordClass_ = word_class::NoClass;
};

int WordRenderer::QuantityCode(int from, int within) const {
  // A source that was not found arrives as -1 and counts as no numeral.
  if (!InRange(within, 0, list_.WordCount() - 1)) return 0;
  const TCustomWypGrupa& group = GroupOf(within);
  const int first = IsRealGroup(group) ? group.First : within;
  // Walking backwards makes the numeral nearest to `from` win. When `from` lies before the group's
  // first word the loop does not run and the result is 0.
  for (int i = from; i >= first && i >= 0; --i)
    if (list_.GetWord(i)->NumeralAgreement > 0) return list_.GetWord(i)->NumeralAgreement;
  return 0;
}

void WordRenderer::FindSources() {
  genderClass_ = w_.GenderClass;
  verbNumber_ = w_.VerbNumber;
  subjectPerson_ = w_.VerbPerson;
  // The search for the subject is needed only when the word lacks one of the two values; a value
  // it already has is kept.
  if (genderClass_ < 0 || verbNumber_ < 0) {
    int genderSource = -1;
    list_.FindClauseSubject(k_, subjectHead_, genderSource, subjectNumberSource_);
    if (genderClass_ < 0) {
      const TCustomWypGrupa& g = GroupOf(genderSource);
      genderClass_ = g.GenderClass >= 0   ? g.GenderClass
                     : g.TargetGender >= 0 ? g.TargetGender
                                           : MapGenderForPair(source_, target_, g.Gender);
    }
    if (verbNumber_ < 0) {
      const TCustomWypGrupa& g = GroupOf(subjectNumberSource_);
      // A group whose target number is 1 still gives 2 when it carries the plural-verb flag.
      // Without a target number the source number is used as it is.
      verbNumber_ = g.TargetNumber > 0 ? (g.TargetNumber == 1 && g.Flags.Has(flag::PluralVerb) ? 2 : g.TargetNumber)
                                       : g.Number;
    }
    subjectQuantity_ = QuantityCode(subjectHead_, subjectHead_);
    if (subjectPerson_ <= 0) subjectPerson_ = GroupOf(subjectNumberSource_).TargetPersonNumberCode;
  }
  list_.FindAgreementSources(k_, genderSource_, numberSource_, caseSource_, personSource_, tenseSource_, 0);
  // When the word is its own case source, counting starts one word earlier so that a numeral does
  // not govern itself. For word 5 in a group starting at 3, words 4 and 3 are looked at.
  caseQuantity_ = QuantityCode(caseSource_ == k_ ? k_ - 1 : caseSource_, caseSource_);
}

// Every Chain below takes the first usable value, so the order of the offers is the priority. In
// general, the alternative's own value precedes what the word and its agreement sources supply,
// and a value mapped from the source language comes last.
void WordRenderer::ComputeCategories() {
  const bool second = alt_.SecondRendering != 0;
  const TCustomWypGrupa& own = GroupOf(k_);
  const std::array<std::int32_t, 5>& a = alt_.MeaningAttributes;  // person, verb form, number, case, gender

  Chain person;
  // Offered ahead of everything else, so a counted subject fixes the person of a Polish word even
  // against the alternative's own attribute.
  if (target_ == kLangPolish && subjectQuantity_ > 0) person.Offer(9);
  if (second) person.Offer(w_.EngineValues[2]);
  const TCustomWypSlowo& ps = *list_.GetWord(personSource_);
  const TCustomWypGrupa& psGroup = GroupOf(personSource_);
  // The alternative comes first, then the clause subject, then the person source with target codes
  // before source codes, and last the word itself.
  person.Offer(a[0])
      .Offer(subjectPerson_)
      .Offer(ps.TargetPersonNumberCode)
      .Offer(psGroup.TargetPersonNumberCode)
      .Offer(psGroup.PersonNumberCode)
      .Offer(ps.PersonNumberCode)
      .Offer(w_.TargetPersonNumberCode)
      .Offer(w_.PersonNumberCode);
  person_ = person.Value();

  const TCustomWypGrupa& tsGroup = GroupOf(tenseSource_);
  Chain tense;
  if (second) tense.Offer(w_.EngineValues[1]);
  tense.Offer(alt_.EngineValue).Offer(tsGroup.VerbCode).Offer(w_.TenseCode);
  // Settled before the verb form, whose fallback mapping takes the tense as input.
  tense_ = tense.Value();

  Chain verbForm;
  verbForm.Offer(a[1]).Offer(w_.TargetVerbForm).Offer(tsGroup.TargetVerbCode);
  verbForm_ = verbForm.Done() ? verbForm.Value()
                              : MapTenseForPair(source_, target_, tense_, tense_, w_.AspectCode, w_.EngineValue4,
                                                w_.HasFeature(bit::TenseFlag));

  // Only a code above 0 is mapped; 0 or a negative one passes through unchanged.
  voice_ = w_.VoiceCode > 0 ? MapVerbFormValueForPair(source_, target_, w_.VoiceCode) : w_.VoiceCode;

  const TCustomWypGrupa& csGroup = GroupOf(caseSource_);
  Chain caseChain;
  caseChain.Offer(a[3]).Offer(w_.Case).Offer(csGroup.TargetCase);
  // With no case in the alternative but 4 on the word, the result is 4 and nothing is mapped. The
  // mapping from the source group's case runs only when all three offers fail.
  case_ = caseChain.Done() ? caseChain.Value() : MapCaseForPair(source_, target_, csGroup.Case);

  const TCustomWypGrupa& nsGroup = GroupOf(numberSource_);
  Chain number;
  // An agreement flag on the group or the word puts the verb's number ahead even of the
  // alternative's own.
  if (own.Flags.Has(flag::VerbNumberAsNumber) || w_.HasFeature(bit::VerbNumberAsNumber)) number.Offer(verbNumber_);
  number.Offer(a[2]).Offer(w_.TargetNumber).Offer(nsGroup.TargetNumber).Offer(nsGroup.Number);
  // The source word's number is the last resort. It is not offered when it would be this word's
  // own number and a feature rules that out.
  if (!(numberSource_ == k_ && w_.HasFeature(bit::OwnNumberNotUsed))) number.Offer(list_.GetWord(numberSource_)->Number);
  number_ = number.Value();

  const TCustomWypGrupa& gsGroup = GroupOf(genderSource_);
  Chain gender(0);
  gender.Offer(a[4]).Offer(w_.TargetGender);
  // The feature drops the group's target gender altogether, so the gender class takes its place.
  // The group flag alone keeps the target gender first and offers the class after it.
  if (!w_.HasFeature(bit::GenderFromClass)) gender.Offer(gsGroup.TargetGender);
  if (own.Flags.Has(flag::GenderClassAsGender) || w_.HasFeature(bit::GenderFromClass)) gender.Offer(genderClass_);
  gender.Offer(MapGenderForPair(source_, target_, gsGroup.Gender))
      .Offer(MapGenderForPair(source_, target_, list_.GetWord(genderSource_)->Gender));
  gender_ = gender.Value();

  degree_ = w_.Degree > 0 ? w_.Degree : 0;

  // These fallbacks need the finished number and gender, so they come last. A gender class that is
  // still negative here gets its default in Adjust.
  if (verbNumber_ <= 0) verbNumber_ = number_;
  if (genderClass_ < 0) genderClass_ = gender_;
}

// Corrects the finished categories, so it must follow ComputeCategories. Where person goes by
// number, only persons 0, 3 and 6 are touched: person 0 with verb number 2 becomes 6, while person
// 1 stays.
void WordRenderer::Adjust() {
  const TCustomWypGrupa& own = GroupOf(k_);
  const TCustomWypGrupa& subjectNumberGroup = GroupOf(subjectNumberSource_);

  // Person by the verb's number.
  if ((own.Flags.Has(flag::PersonByNumber) || w_.HasFeature(bit::PersonByNumber)) &&
      !subjectNumberGroup.Flags.Has(flag::PluralVerb) && verbNumber_ > 0 &&
      (person_ == 0 || person_ == 3 || person_ == 6))
    person_ = verbNumber_ == 1 ? 3 : 6;

  // An English subject whose number differs in the target.
  if (source_ == kLangEnglish && w_.TargetPersonNumberCode == 0) {
    // The two corrections mirror each other. Person 3 becomes 6 when a singular subject has target
    // number 2. Person 6 becomes 3 when a plural subject has target number 1, and then only if the
    // subject word is in the list of collective nouns.
    const int subjectWord = subjectHead_ >= 0 ? subjectHead_ : subjectNumberSource_;
    if (person_ == 3 && subjectNumberGroup.Number <= 1 && subjectNumberGroup.TargetNumber == 2) {
      person_ = 6;
    } else if (person_ == 6 && subjectNumberGroup.Number == 2 && subjectNumberGroup.TargetNumber == 1 &&
               IsInAngleList(list_.GetWord(subjectWord)->BaseForm, RenderWords(RenderList::CollectiveNouns), false,
                             false)) {
      person_ = 3;
    }
  }

  // Numeral government of Polish.
  if (target_ == kLangPolish) {
    if (subjectQuantity_ > 0 && case_ == 1 && GroupOf(caseSource_).Kind == 17) case_ = 2;
    if (case_ >= 0) {
      // A feature chooses whether the numeral of the subject or the one of the case source governs
      // the word.
      const int q = w_.HasFeature(bit::SubjectQuantity) ? subjectQuantity_ : caseQuantity_;
      // Agreement 1 changes only cases 0, 1 and 4, so case 3 stays 3. Agreement 2 forces case 2
      // everywhere, and agreement 3 also forces number 1: case 3, number 2 becomes case 2, number
      // 1.
      if (q == 1 && (case_ == 0 || case_ == 1 || case_ == 4)) {
        case_ = 2;
      } else if (q == 2) {
        case_ = 2;
      } else if (q == 3) {
        case_ = 2;
        number_ = 1;
      }
    }
  }

  // Flags of the Polish inflection.
  const TCustomWypSlowo& previous = *list_.GetWord(k_ - 1);
  // Word 0 has no predecessor, so every read of `previous` below is guarded by this flag.
  const bool previousValid = k_ > 0;
  // A written preposition directly before the word settles the matter. Otherwise a feature, a
  // flagged verb before it or a group flag can still ask for the form used after a preposition.
  if (previousValid && previous.OutputFlag != 0 && previous.WordClass == word_class::Preposition &&
      !previous.HasFeature(bit::NotAPreposition)) {
    afterPreposition_ = true;
  } else {
    afterPreposition_ = w_.HasFeature(bit::AfterPreposition) ||
                        (previousValid && previous.WordClass == word_class::Verb && (previous.AlternativeFlags & 1) != 0) ||
                        own.Flags.Has(flag::AfterPreposition1) || own.Flags.Has(flag::AfterPreposition2);
  }
  if (source_ == kLangEnglish && w_.Text == "hers") afterPreposition_ = false;
  // Unlike afterPreposition_, this also counts a preposition that is not written. RenderItems uses
  // it to choose between German pronoun readings.
  prepositionBefore_ =
      (previousValid && previous.WordClass == word_class::Preposition) || w_.HasFeature(bit::AfterPreposition);
  // The full form needs a pronoun that stands alone in its group, in a case above 1.
  fullPronoun_ = w_.WordClass == word_class::Pronoun && IsRealGroup(own) && own.First == k_ && own.Last == k_ &&
                 case_ > 1;
  // Inside a real group the group's negation replaces the word's own code. NotNegated overrides
  // every source of negation.
  const int negation = IsRealGroup(own) ? own.Negation : w_.NegationCode;
  negated_ = (negation > 0 || w_.HasFeature(bit::Negation)) && !w_.HasFeature(bit::NotNegated);
  adjectiveOption_ = w_.HasOption(kAdjectiveOption);
  variant_ = w_.HasFeature(feature::LiteralHyphen);

  wordClass_ = alt_.MeaningIndex != 0 ? w_.Meanings.GetItem(alt_.MeaningIndex).WordClass : w_.WordClass;

  // Neither the subject nor the word's gender gave a class. The default is 0; an Italian source
  // takes 3 for person 1 or 2 when the setting for that person is off.
  if (genderClass_ < 0) {
    genderClass_ = 0;
    if (source_ == kLangItalian && ((person_ == 1 && !Settings().ItPodmiotMeski) ||
                                    (person_ == 2 && !Settings().ItZaimekTuMeski)))
      genderClass_ = 3;
  }

  if (through_ < 1 && w_.HasSubWordList()) {
    // Comes after the numeral rules, so the nested words agree with the corrected number and case.
    // The text waits in Nested until Finish attaches it.
    list_.RenderNested(k_, number_, gender_, case_, Nested);
    NestedRendered = true;
  }
}

std::string WordRenderer::RenderEnglish() {
  const int variant = Settings().EnTekstWyjsciowy;
  std::string joined;
  for (const std::string& line : alt_.EquivalentLines) {
    std::string lemma, code;
    // The last argument keeps the asterisk in the code, as the search for " *" below needs it. The
    // spelling variant is applied to the lemma's words alone, so the code comes back unchanged.
    SplitAtAsterisk(Trim(line), lemma, code, false);
    std::string spelled;
    for (const std::string& word : BlankSeparatedWords(lemma))
      spelled += (spelled.empty() ? "" : " ") + ApplySpellingVariant(word, variant);
    if (spelled.empty() && code.empty()) continue;
    joined += (joined.empty() ? "" : " ") + spelled + (code.empty() ? "" : " " + code);
  }
  joined = Trim(joined);
  if (w_.HasOption(kNessOption)) {
    // The ending goes on the word itself, in front of its code.
    const std::size_t star = joined.rfind(" *");
    // The code is at the end only if no blank follows its asterisk: "kind *5" becomes "kindness
    // *5". In the other cases the ending is added to the whole text.
    if (star == std::string::npos || joined.find(' ', star + 1) != std::string::npos)
      joined += "ness";
    else
      joined.insert(star, "ness");
  }

  // A bare infinitive after a modal.
  if (verbForm_ == 99) {
    // Adverbs between the modal and the infinitive are skipped, as in "will probably go".
    int p = k_ - 1;
    while (p >= 0 && list_.GetWord(p)->WordClass == word_class::Adverb) --p;
    if (p >= 0) {
      // The earlier word is rendered anew to get its English text, which also rewrites what that
      // rendering stores on it. The recursion ends because it moves to smaller indexes, and a
      // hidden word gives an empty text that matches nothing.
      const std::string previous = list_.RenderWord(p, 0, -1);
      // The future modals must be the whole text, while one of the other modals may stand anywhere
      // in it. "need" counts only together with "not".
      if (IsInAngleList(previous, RenderWords(RenderList::FutureModals), false, false) ||
          HasWordOf(previous, RenderWords(RenderList::Modals)) ||
          (HasWordOf(previous, "<need>") && HasWordOf(previous, "<not>")))
        verbForm_ = 98;
    }
  }

  // The regular verb "lie" (lied) for "kłamać".
  if (w_.BaseForm.find("kłamać"_w) != std::string::npos || w_.BaseForm.find("okłamywać"_w) != std::string::npos) {
    // The "2" must be in place before the form generator sees the entry. It goes directly after
    // the verb: "lie to" becomes "lie2 to", and "to lie to" becomes "to lie2 to".
    if (joined == "lie" || joined == "to lie") {
      joined += "2";
    } else if (StartsWithText(joined, "lie ")) {
      joined.insert(3, "2");
    } else if (StartsWithText(joined, "to lie ")) {
      joined.insert(6, "2");
    }
  }

  const TCustomWypGrupa& own = GroupOf(k_);
  std::string result = Trim(InflectEnglishEntry(joined, wordClass_, number_, gender_, gender_, person_, verbForm_,
                                                case_, own.Kind, w_.Features, w_.Options, FlagBits(own.Flags)));
  // Cleared first so that a mark from an earlier rendering does not survive; it is set again below
  // only for a hyphen written this time.
  w_.ExcludeFeature(bit::HyphenJoined);

  // Both endings are read before the marks are removed, since afterwards they could no longer be
  // told apart.
  const bool endsWithMark = result.ends_with('\xF7');
  const bool endsWithTwoMarks = result.ends_with("\xF7\xF7");
  if (endsWithMark || StartsWithText(result, "of% ") || alt_.Features.Has(bit::OfPossessive)) {
    result = RemoveSetChars(result, CharSet{0xF7});
    // The placeholder goes before "of " is added, so the preposition is not doubled: "of% John" at
    // the end of a group becomes "of John".
    if (StartsWithText(result, "of% ")) result.erase(0, 4);
    // The last word of a group takes "of " in front. Elsewhere two marks ask for a hyphen, and the
    // feature records that the next word joins on.
    if (IsRealGroup(own) && own.Last == k_) {
      result = "of " + result;
    } else if (endsWithTwoMarks) {
      result += "-";
      w_.IncludeFeature(bit::HyphenJoined);
    }
  }
  return result;
}

std::string WordRenderer::RenderItems() {
  const TTransUstawienia& settings = Settings();
  std::string result;
  std::vector<std::string>& items = alt_.EquivalentLines;

  if (target_ == kLangSpanish && settings.EsTekstWyjsciowy == 1) {
    // In this variant person 5 takes the forms of person 6, and verb form 10 becomes 6 along with
    // it.
    if (person_ == 5) {
      person_ = 6;
      if (verbForm_ == 10) verbForm_ = 6;
    }
    std::string previousLemma;
    for (std::string& item : items) {
      std::string lemma, code;
      SplitAtAsterisk(item, lemma, code, false);
      const std::string rewritten = ApplySpanishVariant(lemma, previousLemma, w_.BaseForm, 1);
      // Remembers the lemma as it was before rewriting, so the next item is judged by the original
      // neighbour.
      previousLemma = lemma;
      // Written into the alternative itself, so later reads of its lines see the variant.
      item = code.empty() ? rewritten : rewritten + " " + code;
    }
  }

  if (target_ != kLangPolish) {
    // The source engine writes these targets in ready texts; what the items
    // still decide here is a Russian imperative and the French "ne". The
    // text is the items' words.
    std::string words;
    for (const std::string& item : items) {
      std::string lemma, code;
      SplitAtAsterisk(item, lemma, code, true);
      words += (words.empty() ? "" : " ") + Trim(lemma);
    }
    if (source_ == kLangPolish && target_ == kLangRussian) {
      // The returned words do not change here. The new form and person matter because
      // FinishGenerated saves them among the word's categories.
      if ((verbForm_ == 5 && person_ == 2) || verbForm_ == 52) {
        if (settings.PlTrybRozkazujacyPlRu == 1) {
          verbForm_ = 5;
          person_ = 5;
        } else if (settings.PlTrybRozkazujacyPlRu == 2) {
          verbForm_ = 27;
        }
      }
    } else if (target_ == kLangFrench && negated_ && w_.HasFeature(bit::FrenchVerbForm) && verbForm_ > 0 &&
               IsInAngleList(words, RenderWords(RenderList::FrenchModalPhrases), false, false)) {
      result = "ne ";
    }
    return result + words;
  }

  // The Polish target: every item inflected.
  bool genitiveAfter = false;
  // The items are inflected in order and appended with a blank each; FinishGenerated trims the
  // last one. The first item also settles the verb form and whether the later items stand in the
  // genitive.
  for (std::size_t n = 0; n < items.size(); ++n) {
    std::string item = Trim(items[n]);
    if (item.empty()) continue;
    std::string lemma, code;
    SplitAtAsterisk(item, lemma, code, true);
    // Copies, so that a change for one item does not reach the next. Changes to verbForm_, person_
    // and genderClass_, in contrast, stay for the remaining items and for the saved categories.
    int itemCase = case_;
    int itemNumber = number_;
    int itemGender = gender_;
    const bool later = n > 0;

    // German source.
    if (source_ == kLangGerman) {
      // The translation is exchanged for an entry that can be inflected for the categories found.
      // "denen" without a case above 1 is given case 6.
      if (w_.Text == "denen") {
        item = "który *52"_w;
        if (itemCase <= 1) itemCase = 6;
      } else if (w_.Text == "sie2" && gender_ >= 0) {
        item = "one *51";
      } else if (item == "wszystkie *51"_w && w_.TextIsOneOf(RenderWords(RenderList::GermanAllWords), false, false)) {
        item = "wszystek *52";
      } else if (prepositionBefore_ && case_ > 1 &&
                 (w_.TextIsOneOf(RenderWords(RenderList::GermanSiePronouns), false, true) || w_.Text == "ihr6")) {
        if (IsInAngleList(item, RenderWords(RenderList::GermanHerForms), false, false))
          item = "ona *51";
        else if (IsInAngleList(item, RenderWords(RenderList::GermanTheirForms), false, false))
          item = "oni *51";
      }
      // The item may have been exchanged, and the tests below rely on the lemma and code of the
      // new one.
      SplitAtAsterisk(item, lemma, code, true);
    }

    // The reflexive pronoun and a few pronouns of later items.
    if (later && item == "się"_w) {
      // Avoids writing the pronoun twice when the text so far already ends with it.
      if (!result.ends_with(" się "_w)) result += std::string("się "_w);
      continue;
    }
    if (later && (item == "się *51"_w || item == "siebie *51")) {
      // Copied without inflection, so the reflexive entry keeps its lemma whatever the case.
      result += lemma + " ";
      continue;
    }
    if (item == "wszystko *51" && number_ == 2) {
      item = "wszystek *52";
    } else if (item == "jedne *53") {
      item = "jeden *53";
      itemNumber = 2;
      itemGender = 1;
    }

    if (n == 0) {
      // The imperative of address.
      if ((verbForm_ == 5 && person_ == 5) || verbForm_ == 55) {
        // Form 27 goes with "proszę" in front, unless a feature suppresses that word. As this is
        // done at the first item only, it is written once.
        if (settings.PlImperativProszeXxPl || (source_ == kLangRussian && settings.RusGramTrybRozkazujacy == 5)) {
          verbForm_ = 27;
          if (!w_.HasFeature(feature::EngineMark9) && !w_.HasFeature(bit::NoPleaseWord))
            result = std::string("proszę "_w) + result;
        } else if (source_ == kLangRussian) {
          // Settings 0 to 4 each give form 71 with a person and a gender class: 3 means person 6
          // with class 3. Setting 5 was handled above, 6 only changes the person, and other values
          // leave the imperative as it is.
          switch (settings.RusGramTrybRozkazujacy) {
            case 0: verbForm_ = 71, person_ = 3, genderClass_ = 0; break;
            case 1: verbForm_ = 71, person_ = 3, genderClass_ = 3; break;
            case 2: verbForm_ = 71, person_ = 6, genderClass_ = 0; break;
            case 3: verbForm_ = 71, person_ = 6, genderClass_ = 3; break;
            case 4: verbForm_ = 71, person_ = 10, genderClass_ = 0; break;
            case 6: person_ = 2; break;
            default: break;
          }
        }
      }
      if (source_ == kLangRussian && settings.RusGramCzasPrzyszly == 1 && verbForm_ == 3) verbForm_ = 70;
    }
    // Follows the changes of form above, so it sees the final one: only a form that is still 1
    // becomes 72.
    if (lemma == "być"_w && w_.HasFeature(bit::ToBe) && verbForm_ == 1) verbForm_ = 72;

    // The object of a verbal noun or of a negated verb in the genitive.
    if (n == 0) {
      const bool isVerb = WordClassOfEntryCode(code, kLangPolish, false, false, lemma) == word_class::Verb;
      const int groupNegation = IsRealGroup(GroupOf(k_)) ? GroupOf(k_).Negation : 0;
      // Includes forms 27, 70 and 71, which the steps above may just have chosen, so the test has
      // to come after them.
      static constexpr std::array kNegatedForms{1, 2, 3, 4, 5, 6, 7, 8, 10, 11, 27, 52, 54, 55, 61, 69, 70, 71};
      const bool negatedForm =
          (w_.NegationCode > 0 || groupNegation > 0) &&
          std::find(kNegatedForms.begin(), kNegatedForms.end(), verbForm_) != kNegatedForms.end();
      genitiveAfter = isVerb && (verbForm_ == 9 || negatedForm);
    } else if (genitiveAfter) {
      // After such a verb, later nouns and adjectives take case 2 and items of other classes take
      // case 1.
      const std::uint8_t c = WordClassOfEntryCode(code, kLangPolish, false, false, lemma);
      itemCase = c == word_class::Noun || c == word_class::Adjective ? 2 : 1;
    }

    // Items with this code agree with the subject, through the gender class and the verb number,
    // instead of the word's own gender and number. This comes after the genitive step so that its
    // case is the one that counts.
    if (code == "55") {
      itemGender = genderClass_;
      itemNumber = verbNumber_;
      itemCase = verbForm_ == 1 || verbForm_ == 2 ? 1 : 5;
    }

    std::string form;
    // Names without a grammar code have no entry to inflect and are declined by their ending. With
    // target gender 3 this holds for first names only; a surname alone takes the ordinary way
    // below.
    if (source_ == kLangEnglish && code.empty() &&
        ((w_.HasAnyFeature({feature::FirstName, feature::Surname}) && w_.TargetGender == 0) ||
         (w_.HasFeature(feature::FirstName) && w_.TargetGender == 3))) {
      DeclineProperName(lemma, w_.TargetGender, itemCase, form);
    } else {
      InflectPolishEntry(item, itemCase, itemNumber, itemGender, genderClass_, verbNumber_, verbForm_, person_, degree_,
                         voice_, afterPreposition_, adjectiveOption_, fullPronoun_, variant_, form);
    }

    // The short pronoun cannot open the sentence, so the first word of the list gets the stressed
    // form: "mi" in case 3 becomes "mnie".
    if (k_ == 0 && result.empty() && itemCase == 3) {
      std::string stressed;
      if (CommaListValue(form, "mi=mnie,ci=tobie,mu=jemu", stressed)) form = stressed;
    }
    // The test for an empty form protects the access to its first character.
    if (settings.PlTyWyZWielkiejXxPl && !form.empty() &&
        IsInAngleList(form, RenderWords(RenderList::AddressForms), false, false))
      form[0] = UpCaseChar1250(form[0]);
    result += form + " ";
  }
  return result;
}

void WordRenderer::FinishGenerated(std::string& result) {
  // Saved after the rendering, because RenderEnglish and RenderItems may still change the verb
  // form and the person. Ready texts do not pass here and save nothing.
  Categories = {number_, case_, gender_, tense_, person_, verbForm_, voice_, wordClass_};
  SaveRenderedCategories(w_, Categories);
  result = Trim(result);
  if (target_ == kLangPolish && StartsWithText(result, "po tym jak")) result.replace(0, 10, "po tym, jak");
  // The templates are put on first, so the English, Italian or Spanish comparison applies to the
  // completed text. Polish is absent because its degree already went into the inflection.
  result = w_.DerivationTemplates[0] + result + w_.DerivationTemplates[1];
  if (degree_ > 0) {
    if (target_ == kLangEnglish)
      result = EnglishComparison(result, degree_);
    else if (target_ == kLangItalian)
      result = std::string("più "_w) + result;
    else if (target_ == kLangSpanish)
      result = std::string("más "_w) + result;
  }
}

// The steps depend on each other through the fields: the sources give the categories, Adjust
// corrects them, and only then can the text be formed.
std::string WordRenderer::Generate() {
  FindSources();
  ComputeCategories();
  Adjust();
  std::string result = target_ == kLangEnglish ? RenderEnglish() : RenderItems();
  FinishGenerated(result);
  return result;
}

// Also runs for ready texts, for which Generate was not called; the person and verb form are then
// still 0. The order matters throughout, since later steps look at the text as the earlier ones
// left it.
void WordRenderer::Finish(std::string& result, bool ready) {
  // Has to compare before anything is added. A result equal to the source text and holding
  // accented source letters counts as untranslated, so it keeps the source language.
  if (result == w_.Text && HasSetChar(result, LangSetOf(source_, kSetAccented))) w_.OutputLanguage = w_.SourceLanguage;
  if (w_.InitialCapital != 0)
    result = ApplyCaseStyle(result, CaseStyleOf(true, w_.AllCapitals != 0, w_.EveryWordCapitalised != 0), false);

  if (target_ == kLangEnglish && !ready) {
    const TCustomWypGrupa& own = GroupOf(k_);
    const std::string token = result.substr(0, result.find(' '));
    // Only the first written word of a group with a definiteness above 0 gets an article, and none
    // is added when the text already opens with one.
    if (IsRealGroup(own) && w_.IsFirstOutputInGroup(true) && own.Definiteness > 0 &&
        !IsInAngleList(token, RenderWords(RenderList::Articles), false, false)) {
      // Definiteness 1 gives "the"; higher values choose between "an" and "a". The word lists
      // overrule the vowel test: "apple" takes "an" by its vowel, but a listed word such as
      // "university" would take "a". The article is kept in the alternative and not put into the
      // result.
      if (own.Definiteness == 1) {
        alt_.Article = "the";
      } else if (IsInAngleList(token, RenderWords(RenderList::AnWords), false, false)) {
        alt_.Article = "an";
      } else if (!token.empty() && std::string_view("aeiou\xE9").find(token.front()) != std::string_view::npos &&
                 !IsInAngleList(token, RenderWords(RenderList::AWords), false, false)) {
        alt_.Article = "an";
      } else {
        alt_.Article = "a";
      }
    }
  }

  result = w_.EngineText5 + result + w_.EngineText6;
  // Going backwards keeps the list's order although each text is put in front: "x " and "y "
  // before "z" give "x y z".
  for (auto it = w_.WordsBefore.rbegin(); it != w_.WordsBefore.rend(); ++it) result = *it + result;
  for (const std::string& after : w_.WordsAfter) result += after;

  // The nested text is stored on the word as its glued prefix or suffix and does not enter the
  // result.
  if (NestedRendered) (w_.NestedTextAfter != 0 ? w_.GluedSuffix : w_.GluedPrefix) = Trim(Nested);

  const bool negatingPair = target_ == kLangPolish && (source_ == kLangEnglish || source_ == kLangGerman);
  // The particle goes after the word that opens the clause: "to nie", "niech nie zrobi", "by nie
  // zrobił". Elsewhere it stands in front of everything, including the texts added above.
  if (negatingPair && w_.NegationCode > 0 && !w_.HasFeature(bit::NotNegated)) {
    const std::size_t blank = result.find(' ');
    if (result == "to") {
      result += " nie";
    } else if (StartsWithText(result, "niech ")) {
      result.insert(6, "nie ");
    } else if (source_ == kLangEnglish && (w_.TenseCode == 11 || w_.TenseCode == 12) &&
               (StartsWithText(result, "by ") || StartsWithText(result, "jak "))) {
      result.insert(blank, " nie");
    } else {
      result = "nie " + result;
    }
  }

  // The form of address of a polite imperative: the source's second person
  // rendered by the Polish third person ("niech Pani zrobi").
  const bool secondPerson = person_ == 2 || w_.PersonNumberCode == 2;
  const bool imperative = verbForm_ == 5 || verbForm_ == 52 || verbForm_ == 54 || verbForm_ == 55;
  if (negatingPair && secondPerson && imperative && StartsWithText(result, "niech ")) {
    int choice = -1;
    // The setting's values 3 to 7 become the indexes 0 to 4 of kPolishAddress, so 4 chooses "Pani
    // ". A value outside the range leaves the text without a form of address.
    if (source_ == kLangEnglish && InRange(Settings().EnZaimekYouEnPl, 3, 7)) choice = Settings().EnZaimekYouEnPl - 3;
    if (source_ == kLangGerman && InRange(Settings().DeuZaimekSie, 0, 4)) choice = Settings().DeuZaimekSie;
    // Inserted after the negation step at the same position, so the address ends up before the
    // particle: "niech nie zrobi" becomes "niech Pani nie zrobi".
    if (choice >= 0) result.insert(6, kPolishAddress[static_cast<std::size_t>(choice)]);
  }
}

// The text of a word without an alternative: its working text, in its
// case style, converted for a Russian source or target when it stayed
// untranslated.
std::string RenderUntranslated(TCustomWypSlowa& list, int k, int through) {
  TCustomWypSlowo& w = *list.GetWord(k);
  std::string result = w.Text;
  if (through < 1 && w.HasSubWordList()) {
    std::string nested;
    // No categories exist for an untranslated word, so the nested list is given 1 for number,
    // gender and case.
    list.RenderNested(k, 1, 1, 1, nested);
    (w.NestedTextAfter != 0 ? w.GluedSuffix : w.GluedPrefix) = Trim(nested);
  }
  const int style = w.CapitalisationStyle();
  if (style != 2) result = ApplyCaseStyle(result, style, false);
  // The source language is the default; the branches below change it only when the text is
  // converted or otherwise counts as target text.
  w.OutputLanguage = w.SourceLanguage;
  if (w.RenderingDone != 0 || IsInAngleList(result, RenderWords(RenderList::KeptPunctuation), false, false))
    return result;

  const TTransUstawienia& settings = Settings();
  if (list.SourceLanguage == kLangRussian) {
    if (w.IsKeptVerbatim() && w.HasFeature(feature::KeptMark)) {
      w.OutputLanguage = w.TargetLanguage;
      return result;
    }
    // Words kept on purpose and unknown words have separate settings. With 0 or 1 the text is
    // converted and counts as target text; with other values it stays in Cyrillic and in the
    // source language.
    const int conversion = w.IsKeptVerbatim() ? settings.RuXxKonwersjaNietlumaczonych : settings.RuXxKonwersjaNieznanych;
    if (conversion == 0 || conversion == 1) {
      result = conversion == 0 ? CyrillicToPolishSpelling(result, true) : CyrillicToLatinTranslit(result, true);
      w.OutputLanguage = w.TargetLanguage;
    }
  } else if (list.SourceLanguage == kLangPolish && list.TargetLanguage == kLangRussian) {
    const int conversion = w.IsKeptVerbatim() ? settings.XxRuKonwersjaNietlumaczonych : settings.XxRuKonwersjaNieznanych;
    // Value 1 converts only a text with a capital letter: "Jan" is transcribed and "jan" is not.
    if (conversion == 0 || (conversion == 1 && LowerCase1250(result) != result)) {
      result = PolishSpellingToTranscription(result);
      w.OutputLanguage = w.TargetLanguage;
    }
  } else if (list.TargetLanguage == kLangPolish) {
    if (HasSetChar(w.PrefixWords, LangSetOf(w.TargetLanguage, kSetAccented))) w.OutputLanguage = w.TargetLanguage;
  }
  return result;
}

}  // namespace

// --- The word list's side ---

std::string TCustomWypSlowa::RenderWord(int k, int j, int t) {
  TCustomWypSlowo& w = *GetWord(k);
  // A hidden word gives an empty text before any of its alternatives is touched.
  if (w.OutputFlag == 0) return {};
  const int count = w.Alternatives.Count();

  // Another alternative: made current for the time of the call.
  if (j >= 1 && j < count) {
    // Remembered by address, because selecting and moving alternatives changes their indexes. The
    // loop below finds the same object again and makes it current.
    const TTlumaczenie* remembered = &w.Alternatives.GetItem(0);
    w.SelectAlternative(j);
    // The selected alternative is now at index 0. Passing j as the third argument keeps this trial
    // from rendering the nested list.
    std::string result = RenderWord(k, 0, j);
    w.Alternatives.Move(0, j + 1);
    for (int i = 0; i < w.Alternatives.Count(); ++i)
      if (&w.Alternatives.GetItem(i) == remembered) {
        w.SelectAlternative(i);
        break;
      }
    return result;
  }

  // No alternative to render (none at all, or an index out of range): the
  // word's working text.
  if (count == 0 || j != 0) return RenderUntranslated(*this, k, t);
  TTlumaczenie& alternative = w.Alternatives.GetItem(0);
  // An alternative without ready text and without items gives nothing, and the source text is not
  // used in its place.
  if (alternative.ReadyText.empty() && !HasItems(alternative)) return {};

  // The English article is written here; other targets keep what the source
  // engine gave the alternative.
  if (TargetLanguage == kLangEnglish) {
    // Finish sets the article only in some cases, so one left from an earlier rendering would
    // otherwise remain.
    alternative.Article.clear();
    for (std::string& text : alternative.FurtherTexts) text.clear();
  }
  WordRenderer renderer(*this, k, alternative, t);
  std::string result;
  const bool ready = !alternative.ReadyText.empty();
  if (ready) {
    if (t < 1 && w.HasSubWordList()) {
      RenderNested(k, 1, 1, 1, renderer.Nested);
      renderer.NestedRendered = true;
    }
    result = alternative.ReadyText;
  } else {
    result = renderer.Generate();
  }
  renderer.Finish(result, ready);

  // The word's chosen texts follow the current alternative only, so rendering another one does not
  // overwrite them.
  if (w.CurrentAlternative == j) {
    w.ChosenArticle = alternative.Article;
    w.ChosenTexts = alternative.FurtherTexts;
  }
  return result;
}

// Translates the words of the nested list one after another and appends them to `text`. Each word
// first receives its categories, since the calls that choose its meaning and build its output come
// afterwards.
void TCustomWypSlowa::RenderNested(int k, int number, int gender, int caseNumber, std::string& text) {
  TCustomWypSlowo& w = *GetWord(k);
  if (!w.HasSubWordList()) return;
  TCustomWypSlowa& nested = *w.SubWordList;
  const auto in = [](int code, int low, int high) { return InRange(code, low, high); };
  for (int n = 0; n < nested.WordCount(); ++n) {
    TCustomWypSlowo& x = *nested.GetWord(n);
    const int c = x.GrammarCode;
    // The nested word agrees with the outer one.
    const auto given = [&] {
      x.TargetNumber = number;
      x.TargetGender = gender;
      x.Case = caseNumber;
    };
    // The word keeps its own categories: what the getters work out is fixed in the fields. Both
    // are read before either is stored, so the first store cannot affect the second reading.
    const auto own = [&] {
      const int g = x.GetTargetGender();
      const int num = x.GetTargetNumber();
      x.TargetGender = g;
      x.TargetNumber = num;
    };
    if (SourceLanguage == kLangGerman) {
      // The grammar code decides: codes 1 to 49 keep their own gender and number but take case 2,
      // and the ranges that agree take all three values from the outer word. Codes in no range are
      // left as they are.
      if (in(c, 1, 49)) {
        x.Case = 2;
        own();
      } else if (in(c, 98, 150)) {
        x.TenseCode = 50;
        x.Case = 2;
      } else if (in(c, 50, 90) || in(c, 160, 169) || in(c, 171, 179) || in(c, 191, 195)) {
        given();
      }
    } else if (SourceLanguage == kLangEnglish) {
      if (c == 1 || c == 15 || in(c, 60, 62) || c == 65 || c == 66) {
        own();
      } else if (c == 21 || c == 22 || c == 28 || c == 29 || x.EdRole == 1 || x.IngRole == 1) {
        given();
      }
    }
    x.SelectMeanings();
    x.BuildTranslations();
    x.UpdateOutputText();
    const std::string part = x.PrefixWords + x.InnerPrefix + x.StoredOutputText + x.InnerSuffix + x.SuffixWords;
    if (part.empty()) continue;
    // Parts are separated by one blank, except where a part brings its own or starts with a
    // hyphen: "a" and "-b" give "a-b".
    if (!text.empty() && part.front() != ' ' && part.front() != '-') text += ' ';
    text += part;
  }
}

void TCustomWypSlowa::FindClauseSubject(int k, int& subjectHead, int& genderSource, int& numberSource) {
  // Every early return leaves -1 in all three, which the caller reads as no subject. That includes
  // a nested list, which has no utterance to search.
  subjectHead = genderSource = numberSource = -1;
  const TCustomWypowiedzenie* u = UtteranceOf(*this);
  if (u == nullptr || !InRange(k, 0, WordCount() - 1)) return;
  const auto groupOf = [this](int i) -> const TCustomWypGrupa& {
    const TCustomWypGrupa* g = GetWord(i)->GetGroup();
    return g != nullptr ? *g : NoGroup();
  };
  const auto isSubject = [&](int i) {
    const TCustomWypGrupa& g = groupOf(i);
    return &g != &NoGroup() && g.IsSubjectGroup();
  };
  const TCustomWypSlowo& w = *GetWord(k);
  const TCustomWypGrupa& own = groupOf(k);
  const bool anyNounGroup = w.HasFeature(feature::SubjectMark2);
  const auto stopsAt = [&](int i) {
    const TCustomWypGrupa& g = groupOf(i);
    return isSubject(i) || (anyNounGroup && &g != &NoGroup() && g.GroupClass == group_class::Noun);
  };
  const bool forwards =
      own.Flags.Has(flag::SubjectForwards) || w.HasFeature(feature::SubjectMark1) || anyNounGroup;
  // With the flag the search starts at the last word before the clause. For a clause that starts
  // at word 0 this gives -1, and the range test below ends the search.
  int stop = own.Flags.Has(flag::SubjectBeforeClause) ? u->ClauseStart(k) - 1 : k;
  if (!InRange(stop, 0, WordCount() - 1)) return;
  while (!stopsAt(stop)) {
    if (forwards) {
      // Going forwards, the first word of the next clause is not entered.
      if (stop + 1 >= WordCount() || GetWord(stop + 1)->HasFeature(feature::ClauseStart)) break;
      ++stop;
    } else {
      // Going backwards, the clause's first word has already been tested by the loop condition
      // when the search stops at it.
      if (stop == 0 || GetWord(stop)->HasFeature(feature::ClauseStart)) break;
      --stop;
    }
  }
  // Taken before the step to an earlier clause, so it is set only for a subject found by this
  // first search.
  if (isSubject(stop)) subjectHead = u->NounGroupHead(stop);

  // A coordinated clause takes the subject of the clause it continues.
  const FeatureSet coordinated{129, 130, 131};
  if (GetWord(stop)->HasAnyFeature(coordinated)) {
    const auto previousClauseStart = [this](int c) {
      for (int i = c - 1; i > 0; --i)
        if (GetWord(i)->HasFeature(feature::ClauseStart)) return i;
      return 0;
    };
    int c = u->ClauseStart(stop);
    // Goes back over a chain of coordinated clauses. Each round gives a smaller index, so the loop
    // ends at word 0 at the latest.
    while (c > 0 && GetWord(c)->HasAnyFeature(coordinated)) {
      int p = previousClauseStart(c);
      const TCustomWypSlowo& start = *GetWord(c);
      // Here one more clause is skipped. With clauses starting at 0, 4 and 9 and feature 130 on
      // word 9, p goes from 4 to 0.
      if (start.HasFeature(130) ||
          (start.HasFeature(131) && GetWord(p)->HasAnyFeature({feature::NS1, feature::NS2})))
        p = previousClauseStart(p);
      c = p;
    }
    for (int i = c; i < WordCount(); ++i) {
      // Looks only inside the clause reached. If it has no subject, `stop` keeps its place from
      // the first search.
      if (i > c && GetWord(i)->HasFeature(feature::ClauseStart)) break;
      if (isSubject(i)) {
        stop = i;
        break;
      }
    }
  }

  if (stopsAt(stop)) {
    int caseSource = -1, personSource = -1, tenseSource = -1;
    // The subject may itself take its gender and number from a linked group, so the sources of its
    // head are returned and not the head itself.
    FindAgreementSources(u->NounGroupHead(stop), genderSource, numberSource, caseSource, personSource, tenseSource,
                         0);
  }
}

void TCustomWypSlowa::FindAgreementSources(int k, int& genderSource, int& numberSource, int& caseSource,
                                           int& personSource, int& tenseSource, int depth) {
  genderSource = numberSource = caseSource = personSource = tenseSource = -1;
  const TCustomWypowiedzenie* u = UtteranceOf(*this);
  if (u == nullptr || !InRange(k, 0, WordCount() - 1)) return;
  const auto groupOf = [this](int i) -> const TCustomWypGrupa& {
    const TCustomWypGrupa* g = GetWord(i)->GetGroup();
    return g != nullptr ? *g : NoGroup();
  };
  const TCustomWypGrupa& own = groupOf(k);
  if (&own != &NoGroup() && own.First >= 0) {
    const int start = u->LinkedGroupWord(k);
    // The linked group's word is the default for all five; the links below replace single sources.
    genderSource = numberSource = caseSource = personSource = tenseSource = start;
    const TCustomWypGrupa& linked = groupOf(start);
    // A link followed from a source, or the source as it was.
    const auto refine = [this](int from, int groupClass, int backFlag, int backDepth, int forwardFlag) {
      // The backward link has priority, and the forward one is tried only when it leads nowhere.
      int hit = FollowGroupLink(from, groupClass, backFlag, backDepth, true);
      if (hit < 0) hit = FollowGroupLink(from, groupClass, forwardFlag, 1, false);
      return hit >= 0 ? hit : from;
    };
    if (linked.GroupClass == group_class::Noun) {
      // These links move gender, number and case together. The ones after them start from the
      // result and move a single category, so this order must be kept.
      int hit = FollowGroupLink(start, group_class::Noun, 26, 2, true);
      if (hit < 0) hit = FollowGroupLink(start, group_class::Noun, 18, 1, true);
      if (hit < 0) hit = FollowGroupLink(start, group_class::Noun, 19, 1, false);
      if (hit >= 0) {
        genderSource = numberSource = hit;
        // With this flag the case stays with the word's own linked group while gender and number
        // follow the link.
        if (!own.Flags.Has(flag::CaseNotLinked)) caseSource = hit;
      }
      genderSource = refine(genderSource, group_class::Noun, 20, 1, 21);
      numberSource = refine(numberSource, group_class::Noun, 24, 1, 25);
      int caseHit = FollowGroupLink(caseSource, group_class::Noun, 28, 2, true);
      if (caseHit < 0) caseHit = FollowGroupLink(caseSource, group_class::Noun, 22, 1, true);
      if (caseHit < 0) caseHit = FollowGroupLink(caseSource, group_class::Noun, 23, 1, false);
      if (caseHit >= 0) caseSource = caseHit;
    } else if (linked.GroupClass == group_class::Verb) {
      // For verbs the shared links move person and tense together, and each can then be moved on
      // by links of its own.
      int hit = FollowGroupLink(start, group_class::Verb, 29, 1, true);
      if (hit < 0) hit = FollowGroupLink(start, group_class::Verb, 30, 1, false);
      if (hit >= 0) personSource = tenseSource = hit;
      personSource = refine(personSource, group_class::Verb, 31, 1, 32);
      tenseSource = refine(tenseSource, group_class::Verb, 33, 1, 34);
    }
  }

  // The agreement features: the nearest noun group on one side supplies
  // the categories from its own sources.
  const TCustomWypSlowo& w = *GetWord(k);
  // The call made for the noun group found below arrives with depth 1 and stops here, so the
  // agreement features are followed one step only.
  if (depth > 0) return;
  const auto fromNounGroup = [&](bool backward) {
    const int first = u->FindGroup(k, GroupClassBit(group_class::Noun), 0, backward, false, true);
    struct Found {
      bool Valid = false;
      int Gender = -1, Number = -1, Case = -1;
    } found;
    if (first < 0) return found;
    int person = -1, tense = -1;
    FindAgreementSources(u->NounGroupHead(first), found.Gender, found.Number, found.Case, person, tense, depth + 1);
    found.Valid = true;
    return found;
  };
  const auto take = [&](int backFeature, int forwardFeature, auto apply) {
    if (w.HasFeature(backFeature) || w.HasFeature(forwardFeature)) {
      // When both features are set, the backward one wins.
      const auto found = fromNounGroup(w.HasFeature(backFeature));
      if (found.Valid) apply(found);
    }
  };
  // The combined features come first so that the single ones can overrule them: with 91 and 94 the
  // number and case come from the noun group before the word, and the gender from the one after
  // it.
  take(91, 92, [&](const auto& f) {
    genderSource = f.Gender;
    caseSource = f.Case;
    numberSource = f.Number;
  });
  take(93, 94, [&](const auto& f) { genderSource = f.Gender; });
  take(97, 98, [&](const auto& f) { numberSource = f.Number; });
  take(95, 96, [&](const auto& f) { caseSource = f.Case; });
}

int TCustomWypSlowa::FollowGroupLink(int word, int groupClass, int flagNumber, int depth, bool backwards) {
  const TCustomWypowiedzenie* u = UtteranceOf(*this);
  if (u == nullptr || !InRange(word, 0, WordCount() - 1)) return -1;
  const auto groupOf = [this](int i) -> const TCustomWypGrupa& {
    const TCustomWypGrupa* g = GetWord(i)->GetGroup();
    return g != nullptr ? *g : NoGroup();
  };
  const TCustomWypGrupa* group = &groupOf(word);
  // Without the flag there is no link, and -1 tells the caller to try another or keep its source.
  if (group == &NoGroup() || group->First < 0 || !group->Flags.Has(flagNumber)) return -1;
  int found = -1;
  do {
    // One link moves by `depth` groups of the class, so depth 2 passes over the nearest one. The
    // outer loop goes on while the group reached has the same flag: from the fifth such group to
    // the third, then to the first.
    for (int d = 0; d < (depth > 0 ? depth : 1); ++d) {
      found = u->FindGroup(backwards ? group->First : group->Last, GroupClassBit(groupClass), 0, backwards, false,
                           true);
      // A link that runs out of groups fails as a whole; the groups passed on the way are not
      // used.
      if (found < 0) return -1;
      group = &groupOf(found);
    }
  } while (group->Flags.Has(flagNumber));
  const int head = u->NounGroupHead(u->LinkedGroupWord(found));
  // Back at the starting word there is nothing further to follow.
  if (head == word) return head;
  const TCustomWypGrupa& hit = groupOf(head);
  int further = -1;
  // Flags 18 and 26 are continued by each other, as are 22 and 28, each with its own depth. So a
  // chain may switch between the near and the far kind of link in the same direction.
  if (flagNumber == 18 && hit.Flags.Has(26)) {
    further = FollowGroupLink(head, groupClass, 26, 2, backwards);
  } else if (flagNumber == 26 && hit.Flags.Has(18)) {
    further = FollowGroupLink(head, groupClass, 18, 1, backwards);
  } else if (flagNumber == 22 && hit.Flags.Has(28)) {
    further = FollowGroupLink(head, groupClass, 28, 2, backwards);
  } else if (flagNumber == 28 && hit.Flags.Has(22)) {
    further = FollowGroupLink(head, groupClass, 22, 1, backwards);
  }
  // If the continuation fails, the head reached so far is still a valid answer.
  return further >= 0 ? further : head;
}

}  // namespace vrk
