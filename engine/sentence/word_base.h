// One word of an utterance: the token as it stood in the source, the working
// text that rules rewrite, its base form, grammar code and class, feature and
// option sets, candidate meanings and alternative translations, and the
// decoration around its rendering. The word list creates the word and gives
// it its token through ChangeText, which classifies the token (numbers,
// addresses, Roman numerals, splits; token_classification.cpp) and looks it
// up in the pair's dictionaries: the user dictionary, the second main-format
// dictionary, the cross-references to the main, proper-name and second
// dictionaries, then the main dictionary. The engines derive their words from
// this class and override its virtual operations.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/dictionaries/search_options.h"
#include "engine/foundations/char_set.h"
#include "engine/foundations/grammar_codes.h"
#include "engine/foundations/grammatical_categories.h"
#include "engine/sentence/candidate_meanings.h"
#include "engine/sentence/word_vocabulary.h"

namespace vrk {

class TCustomWypGrupa;
class TCustomWypSlowa;
class TPodZestawSlownikow;
class TTransSlownikZnaczenie;
class TWypowiedzenia;

// The base of every word class of the analysis engines.
class TCustomWypSlowo {
 public:
  // Called after a new alternative was chosen; the word list sets it.
  using ChangeEvent = std::function<void(TCustomWypSlowo&)>;

  // Copies the languages and the dictionary subset of the owner; every field
  // takes its creation value.
  explicit TCustomWypSlowo(TCustomWypSlowa& owner);
  virtual ~TCustomWypSlowo();
  TCustomWypSlowo(const TCustomWypSlowo&) = delete;
  TCustomWypSlowo& operator=(const TCustomWypSlowo&) = delete;

  // --- Virtual operations, in slot order ---

  // 0. Sets the grammar code and the word class it implies: 0 drops the
  // word from the output; -1 gives a word that starts with a letter or digit
  // the default noun code and the not-in-dictionary flag.
  virtual void SetGrammarCode(int code);
  // 1. Stores the tag.
  virtual void SetTag(int tag) { Tag = tag; }
  // 2. Classifies the working text: quotation marks moved out, numbers and
  // addresses recognised, the word looked up, Roman numerals, splits.
  virtual void ClassifyToken();
  // 3. Looks the text up in the dictionaries of the subset and adds the
  // meanings found; true when the word has meanings afterwards.
  virtual bool LookUpMeanings(std::string_view text, bool secondTry, bool noDerivation);
  // 4. The engine's form codes of the meanings found.
  virtual void ResolveFormCodes() = 0;
  // 5. The engine's features of the meanings found.
  virtual void DeriveMeaningFeatures() = 0;
  // 6. The index of the sense sub-record chosen for meaning i, or -1.
  virtual int PickSenseRecord(int meaning, bool fallback, int unused, bool byClass);
  // 7. Fills the selected equivalents of sub-record s of meaning i; true
  // when any were selected.
  virtual bool FilterByProfiles(int meaning, int subrecord, bool addAll, bool collectAll);
  // 8, 9. The word's group (the list's no-group object when none).
  virtual TCustomWypGrupa* GetGroup() const = 0;
  virtual void SetGroup(TCustomWypGrupa* group) = 0;
  // 10. Gives the word a text: meanings deleted, codes and most features reset.
  virtual void SetText(std::string_view text);
  // 11. Sets feature n (ignored above 231).
  virtual void IncludeFeature(int n) { Features.Include(n); }
  // 12. Reduces the candidate meanings.
  virtual void SelectMeanings();
  // 13. Builds the alternative translations.
  virtual void BuildTranslations();
  // The alternative of the ready rendering: declined like an equivalent
  // when it carries an inflection code ("Smith *0"), else written as it is.
  void AddReadyRenderingAlternative();

  // --- Structure ---

  // The position in the owner's list; -1 when not in it.
  int Index() const;
  bool HasSubWordList() const { return SubWordList != nullptr; }
  // The nested utterances (bracketed parts), made on first use with the
  // thread, languages and dictionaries of the word's utterance list.
  TWypowiedzenia& EnsureSubUtterances();
  // Moves every nested utterance of the other word, in order, into this
  // word's nested list; nothing when the other word has none.
  void AdoptSubUtterances(TCustomWypSlowo& other);

  // --- Text ---

  // A new token: soft hyphens removed, meanings deleted, then classified
  // again; nothing for an empty text or the current one.
  void ChangeText(std::string_view text);
  // Replaces the working text only.
  void SetWorkText(std::string_view text) { Text = std::string(text); }
  // The working text is in the angle list (Russian: both accent-folded).
  bool TextIsOneOf(std::string_view list, bool ignoreCase, bool ignoreDigits) const;
  bool TextIs(std::string_view word, bool ignoreCase, bool ignoreDigits) const;
  // Some blank-separated word of the working text is in the angle list.
  bool TextHasWordOf(std::string_view list, bool ignoreCase, bool ignoreDigits) const;
  // The first character is a letter of the source language.
  bool StartsWithLetter() const;
  // StartsWithLetter, and capitalised by the found form or by its first letter.
  bool IsCapitalised() const;

  // --- Features and options ---

  void IncludeFeatures(const FeatureSet& set);
  void ExcludeFeature(int n) { Features.Exclude(n); }
  void ExcludeFeatures(const FeatureSet& set);
  bool HasFeature(int n) const { return Features.Has(n); }
  bool HasAllFeatures(const FeatureSet& set) const;
  bool HasAnyFeature(const FeatureSet& set) const;
  void IncludeOption(int n) { Options.Include(n); }
  void ExcludeOption(int n) { Options.Exclude(n); }
  bool HasOption(int n) const { return Options.Has(n); }
  bool IsKeptVerbatim() const { return HasFeature(feature::KeptVerbatim); }
  // The classes the option bits 1..5 allow, plus the word class.
  WordClassSet LookupMask() const;

  // --- Decoration ---

  // Appends the trimmed word and a blank to the prefix words (not when empty).
  void AddPrefix(std::string_view word);
  // Appends a blank and the trimmed word to the suffix words (not when empty).
  void AddSuffix(std::string_view word);
  // Test builds only: appends a marker once, when the settings' trace filter
  // is empty or contains it.
  void AddRuleTrace(std::string_view marker);

  // --- Dictionary look-up ---

  // LookUpMeanings on the first and, when it finds nothing, the second try;
  // the first meaning found is adopted. False for an empty text and the
  // German articles.
  bool LookUp();
  // The search options of a try.
  void PrepareLookupOptions(std::string_view text, bool secondTry, TZnajdzOpcje& options) const;
  // Takes the found headword as working text and records how the query's
  // capitalisation differed from it.
  void ApplyFoundForm(const TZnajdzOpcje& options, std::string_view query);
  // Takes over what a look-up through word formation delivered.
  void ApplyFindOptions(const TZnajdzOpcje& options);
  // Adds option bits and rewrites the meanings' entries with them.
  void AddFindOptions(const OptionSet& options);

  // --- Choice among candidate meanings ---

  // Adopts meaning 0 (base form, and unless keepCodes its codes and class);
  // without meanings the text is set again.
  void AdoptFirstMeaning(bool keepCodes);
  // Moves meaning i to the front and adopts it; an invalid i sets the text again.
  void ChooseMeaning(int i, bool keepCodes);
  // Adopts the first meaning whose code may stand for class c.
  bool ChooseMeaningOfClass(int wordClass);
  bool ChooseMeaningByHeadword(std::string_view text, bool keepCodes);
  bool ChooseMeaningByCodes(const CharSet& codes, bool keepCodes);
  // Gives a mark to the meanings of the codes (classes) and sorts on request.
  void SetPriorityOfCodes(const CharSet& codes, int mark, bool sort);
  void SetPriorityOfClasses(WordClassSet mask, int mark, bool sort);
  // Stable sort of the meanings by falling priority mark.
  void SortMeaningsByPriority();
  // Meanings of the codes get newCode (and the word too when alsoWord and
  // meaning 0 changed from the word's code); true when any changed.
  bool RecodeMeanings(const CharSet& codes, int newCode, bool alsoWord);
  // Some meaning's code may stand for class c.
  bool CanBeClass(int wordClass) const;
  // -1 when the first dictionary meaning prefers class a to b, 1 for b, 0 when undecided.
  int CompareClassPreference(int a, int b) const;
  // Deletes the meanings of class c (not 13 and 15) and adopts again when needed.
  void DropMeaningsOfClass(int wordClass);
  // Meaning i takes code and class from an earlier meaning of its sense's
  // class, else from its first sense's code text.
  void InheritMeaningCode(int i);
  // Some equivalent of meaning i has a domain among the active profiles'.
  bool MeaningFitsProfiles(int i) const;
  // The word is the first one of its group that produces output.
  bool IsFirstOutputInGroup(bool strict) const;

  // --- Meaning selection and translation building (meaning_selection.cpp) ---

  // Meaning i is outside the user dictionary and PickSenseRecord finds a
  // sense sub-record for it (with fallback and by class).
  bool IsUsableMeaning(int i);
  // The slash-separated equivalents become new chosen equivalents, in front,
  // of the sense sub-record of every usable meaning (with allowFirst a meaning
  // without a usable sense takes its first sub-record); an empty one hides
  // the word.
  void ForceEquivalents(std::string_view list, bool allowFirst);
  // The target language's adjustments of one alternative's equivalent lines:
  // collective and ordinal numerals, the reflexive pronoun, Soviet names,
  // Russian "byt'", nationality adverbs, both sexes.
  void AdjustEquivalents(std::vector<std::string>& lines) const;
  // Removes the inflection codes of the equivalents that the target language
  // does not inflect by (German targets; German source with Polish target).
  void StripTargetCodes();
  // German "Sie", "Ihr", "Ihnen" get the Polish form of address of the
  // settings as their one alternative; false for any other word or pair.
  bool GermanFormOfAddress();

  // --- Output text and equivalent queries (output_text.cpp) ---

  // Makes alternative k the chosen one (moved to the front) and lets the
  // group of a head follow its number and gender; an invalid k chooses none.
  void SelectAlternative(int k);
  // The output text of alternative k (all distinct renderings in the modes
  // that show them all), with the article, the decoration, the group's lead
  // and trail words and the source's capitalisation.
  std::string OutputText(int k);
  // The output text of the current alternative.
  std::string CurrentOutputText() { return OutputText(CurrentAlternative); }
  // Stores the current output text in the word; a Polish source's output
  // with letters only the Polish code page has is written as Polish.
  void UpdateOutputText();
  // The stored output text (the generation's, with the target post-steps'
  // corrections) with the spacing, prefix and suffix words around it: what
  // the translation thread writes.
  std::string FullText() const;
  // The same with the output text of alternative k computed afresh.
  std::string FullTextOfAlternative(int k);
  int AlternativeCount() const { return Alternatives.Count(); }
  // The word is translated and has more than one alternative.
  bool HasAlternatives() const { return TranslateFlag != 0 && Alternatives.Count() > 1; }
  // The qualifier text of alternative k; empty for an invalid k.
  std::string AlternativeQualifiers(int k) const;
  // The case style of the word: 0 all capitals, 3 every word, 1 initial, 2 lower.
  int CapitalisationStyle() const;
  // The first target equivalent (words without codes): empty for a word not
  // written, the working text for one not translated, else the ready
  // rendering or the first selected equivalent of the usable meanings.
  std::string FirstEquivalent(bool stopAtFirst);
  // The inflection code of the first word of the first selected equivalent
  // whose code is of a class in the mask (every class with bit 14).
  std::string FirstEquivalentOfClass(bool keepStar, WordClassSet mask, bool cutMarks);
  // The target preposition and case the first usable sense governs for a
  // source preposition; false when none.
  bool GovernmentOfFirstSense(std::string& preposition, int& caseNumber);
  // The same by the source case letters, over the usable meanings; the
  // preposition is emptied when none gives a government.
  bool GovernmentOfFirstSenseEx(std::string& preposition, int& caseNumber, std::string_view letters);
  // The first target case above 0 that a first government item gives; 0 when none.
  int FirstGovernmentCode();
  // The case codes of the first entry that has them, completed for the source language.
  std::string FirstEntryRemark() const;
  // Target number and gender from the first selected equivalent that gives a gender.
  void TargetNumberAndGender(int& number, int& gender);
  // The target gender set by the rules, else the one of the equivalents.
  int GetTargetGender();
  // The target number set by the rules, else the one of the equivalents.
  int GetTargetNumber();

  // --- Token classification (token_classification.cpp) ---

  bool TranslateNumber();
  bool DetectAddress();
  bool DetectRomanNumeral(bool strict);
  bool DetectInitial();
  bool SplitAtHyphen();
  bool SplitAtSlash();
  bool SplitAtEllipsis();
  // The value the working text states (-1 when none), computed once.
  double NumericValue();
  std::int64_t IntegerValue();
  // Stores a value and its integer rounded half to even.
  void SetNumericValue(double value);
  void ComputeNumericValue();

  // --- Fields, in declaration order of the data model ---

  TCustomWypSlowa* Owner;
  std::uint8_t SourceLanguage;
  std::uint8_t TargetLanguage;
  TPodZestawSlownikow* Dictionaries;   // the pair's subset; not owned
  std::string Text;                    // the working text, key of every look-up
  std::string SecondText;
  std::string QueryText;               // last SetText or successful look-up query
  std::string BaseForm;
  std::u16string WideText;             // the token as it stood in the source
  std::int32_t GrammarCode = -1;
  std::int32_t Tag = 255;
  std::uint8_t WordClass = word_class::NoClass;
  std::uint8_t ForcedWordClass = word_class::NoClass;
  WordClassSet ClassSet = 0;
  std::int32_t Gender = -1;
  std::int32_t TargetGender = -1;
  CharSet CodeSet;
  std::string EngineText1;
  std::int32_t EngineValue1 = -1;
  std::int32_t Case = -1;
  std::int32_t Number = -1;
  std::int32_t TargetNumber = -1;
  std::int32_t EngineValue2 = -1;
  std::int32_t EngineValue3 = -1;
  std::int32_t Degree = -1;
  std::int32_t PersonNumberCode = 0;        // "pn"
  std::int32_t TargetPersonNumberCode = 0;
  std::int32_t TenseCode = 0;               // "vt"
  std::int32_t TargetVerbForm = -1;
  std::int32_t EngineValue4 = 0;
  std::int32_t AspectCode = 0;              // "va"
  std::int32_t VoiceCode = 0;               // "vox"
  std::int32_t NegationCode = 0;            // "N"
  std::int32_t InfinitiveMark = 0;          // "inf"
  std::int32_t VerbNumber = -1;
  std::int32_t GenderClass = -1;
  std::int32_t VerbPerson = -1;
  TRodzajCasus GenderCases;
  std::array<CharSet, 4> CodeSets{};
  std::int32_t NumeralAgreement = 0;
  std::uint8_t EngineByte1 = 0;
  std::int32_t SavedGrammarCode = 0;
  std::int32_t SecondSavedCode = 0;
  // The first is positive when a German word gets a second-rendering
  // alternative; the rendering reads the other two.
  std::array<std::int32_t, 3> EngineValues{};
  std::int32_t SourceStart = 0;
  std::int32_t SourceEnd = 0;
  std::uint8_t SourceCapital = 0;
  std::uint8_t InitialCapital = 0;          // how the query differed from the headword found
  std::uint8_t EveryWordCapitalised = 0;
  std::uint8_t AllCapitals = 0;
  FeatureSet Features;
  OptionSet Options;
  double StoredNumericValue = 0;           // valid when ValueKnown
  std::int64_t StoredIntegerValue = 0;     // the value rounded
  std::uint8_t ValueKnown = 0;
  std::uint8_t EngineByte2 = 0;
  std::uint8_t OutputFlag = 1;
  std::uint8_t TranslateFlag = 1;
  std::string ReadyRendering;
  std::uint8_t RenderingDone = 0;
  std::uint8_t NotInDictionary = 0;
  std::string EngineText2;
  std::uint8_t EngineByte3 = 0;
  std::string PreferredEquivalents;         // angle list of equivalents rules prefer
  std::string EngineText3;
  std::uint8_t MeaningAdopted = 0;
  std::int32_t CurrentAlternative = 0;      // -1 for none
  std::uint8_t AlternativeFlags = 0;
  TTlumaczenia Alternatives;
  std::string StoredOutputText;             // the last output text (UpdateOutputText)
  std::string EngineText4;
  std::uint8_t OutputLanguage;
  std::string GluedPrefix;
  std::string GluedSuffix;
  std::vector<std::string> WordsBefore;     // placed before the word by the rendering
  std::vector<std::string> WordsAfter;
  std::string EngineText5;
  std::string EngineText6;
  std::array<std::string, 2> DerivationTemplates;
  std::string LeadingText;                  // output before the rendering with a blank
  std::int32_t ReferencedWord = -1;
  std::string RuleTrace;
  // Test builds: the test trace byte the translator's symbol markers read
  // (bit 2: the word had a symbol prefix; any bit: another symbol).
  std::uint8_t TestTrace = 0;
  // The pronoun role the Polish engine gives a personal pronoun: 1 a subject
  // before its verb, 2 another subject, 3 an object after a preposition, 4
  // another object; 0 for every other word. The clitic post-steps read it.
  std::uint8_t PronounRole = 0;
  std::string PrefixWords;
  std::string SuffixWords;
  std::string InnerPrefix;
  std::string InnerSuffix;
  std::array<std::uint8_t, 40> EngineArea{};
  std::uint8_t EdRole = 0;                  // 1 adjectival participle, 2 past tense
  std::uint8_t IngRole = 0;                 // 1 adjectival, 2 gerund, 3 adverbial participle
  std::string ChosenArticle;
  std::array<std::string, 6> ChosenTexts;
  std::string GroupLeadText;
  std::string GroupTrailText;
  std::uint8_t DerivationKind = 0;          // non-zero: found through word formation
  std::array<std::string, 2> DerivationTexts;  // the second: the base form found
  std::int32_t VariantCursor = 0;           // an alternative index while the list enumerates variants
  TZnaczenia Meanings;
  std::vector<const TTransSlownikZnaczenie*> SelectedEquivalents;  // not owned; valid until the meanings change
  std::unique_ptr<TWypowiedzenia> SubUtterances;
  std::unique_ptr<TCustomWypSlowa> SubWordList;
  std::uint8_t NestedTextAfter = 0;        // the nested list's text is glued after the word
  ChangeEvent OnChange;
  std::uint8_t InChangeEvent = 0;
  // What a head's last choice wrote into its group's target number and
  // gender, and what they were before, so that the next choice replaces
  // it rather than piling onto it.
  struct HeadAgreement {
    const TCustomWypGrupa* Group = nullptr;
    bool Written = false;
    int Number = 0, Gender = -1;
    int PreviousNumber = 0, PreviousGender = -1;
  };
  HeadAgreement LastHeadAgreement;

 protected:
  // Appends a word made of a split part to the owner's list.
  TCustomWypSlowo* AppendWord(std::string_view text, std::string_view before, std::string_view after,
                              std::u16string_view wideText, bool sourceCapital, int sourceStart, int sourceEnd,
                              const FeatureSet& features = {});
  // Adds feature n to every word from this one to the end of the list.
  void MarkToEnd(int n);
  // The text after this word (the owner's spacing record).
  std::string& AfterText();
  std::string& BeforeText();
  // Token preparation's first steps: leading quotation marks go to the end
  // of the text before the word, trailing ones to the front of the text
  // after it, each out of both texts and the source offsets.
  void MoveQuotationMarksToSpacing();
  // The parts of a token split at a hyphen: every word from this one to the
  // end of the list is a split part (144, losing 145 and 146), this one the
  // first (145) and the last word the last (146).
  void MarkSplitParts();
  // The classes a sense sub-record may have for the word: its class (the
  // forced one when set), an adjective's with determiners and numerals.
  WordClassSet SenseClassMask() const;

  // Steps of the final choice of meanings (meaning_selection.cpp) that the
  // engines' own SelectMeanings share.
  // Meaning 0 with its first sense sub-record only; null without meanings.
  std::unique_ptr<TZnaczenie> FirstMeaningWithFirstSense();
  // Walking the meanings and their sense sub-records from the last, a
  // sub-record of a class of ClassSet is kept, and once one is, every other
  // goes; before that every other goes but sub-record 0 of meaning 0. A
  // meaning left without sub-records goes.
  void KeepSensesOfClassSet();
  // Every meaning without a chosen sense gets one (PickSenseRecord); when
  // none has one and the word is a verb, meaning by meaning with the
  // fall-back, first of any sense then of the word's class; when still none
  // has one and no user meaning fits the profiles, meaning 0 takes sense 0.
  void ChooseSenseRecords(bool userFits);
  // The meanings with a raised mark stay (one outside the user dictionary
  // with a sense moves before the unsensed non-user ones just before it);
  // of the others only the first with a sense, while no sensed one was kept.
  void KeepFirstSensedMeaning();

 private:
  // The adoption step shared by the choice operations.
  void Adopt(bool keepCodes);
  // Writes the number and gender a head's chosen alternative gives into its
  // group (nothing when it gives neither), first undoing what the head's
  // previous choice wrote.
  void SetHeadAgreement(TCustomWypGrupa& group, int number, int gender);
  // A word class of a code number in the source language.
  std::uint8_t ClassOfCode(int code) const;
  // Whether the code of meaning m may stand for class c.
  bool MeaningMayBe(const TZnaczenie& m, int wordClass) const;
  // Rewrites every meaning's entry by the derivation template and option
  // bits of a look-up record.
  void RewriteMeaningEntries(const TZnajdzOpcje& options);
};

}  // namespace vrk
