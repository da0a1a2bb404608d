// The word's look-up through forms and references, the cleaning and
// ordering of its meanings by form code, and the features of each meaning's
// form (case-and-number codes by gender slot, number, gender, person and
// tense; the tables are polish_form_tables.cpp).
//
// LookUpMeanings asks, in order, the user dictionary, the supplementary
// dictionary, the references (which lead an inflected form to its headwords
// in the user, main, supplementary and proper-name dictionaries), the main
// dictionary itself and, on the second try, the proper names. A capitalised
// word whose first meaning is an entry for the second try only is looked up
// again in small letters, and an active participle reaches its verb through
// the adverbial participle.
//
// Several translations may look words up at once through one dictionary
// subset (the shared subset of the translation threads): every use of the
// references dictionary, whose found list and resolution list are the
// object's own, runs under the object's lock, and what it found is copied
// before the lock goes.
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

#include "engine/dictionaries/cross_reference_dictionary.h"
#include "engine/dictionaries/dictionary_sets.h"
#include "engine/dictionaries/main_format_dictionary.h"
#include "engine/dictionaries/settings_search_options.h"
#include "engine/foundations/affix_rules.h"
#include "engine/foundations/case_mapping.h"
#include "engine/foundations/case_styles.h"
#include "engine/foundations/code_pages.h"
#include "engine/foundations/engine_text.h"
#include "engine/foundations/language_table.h"
#include "engine/foundations/string_toolkit.h"
#include "engine/inflection/phrase_inflection.h"
#include "engine/polish/polish_form_tables.h"
#include "engine/polish/polish_words.h"

namespace vrk {
namespace {

using polish_forms::Codes;

constexpr char kTailMark = '\xF7';  // a reference's headword is cut here; the rest narrows its entry
// Flag 3 of an entry: the entry is meant for the second try only.
constexpr int kSecondTryEntry = feature::LowPriority;

constexpr CharSet kVerbFormCodes = Codes("1-7, 11-12, 14-18, 20-33, 35-36, 38-52, 77-78, 88-90");
constexpr CharSet kVerbalNounCodes = Codes("91-99");
constexpr CharSet kNounCodes = Codes("181-250");
constexpr CharSet kNumeralCodes = Codes("151-159");
constexpr CharSet kPolishParticipleCodes = Codes("53-62, 64-74, 100-150");
constexpr CharSet kRussianParticipleCodes = Codes("53-86, 100-150, 171, 172");
constexpr CharSet kPolishAdjectiveCodes = Codes("100-150");
constexpr CharSet kPolishParticiples = Codes("53-62, 64-74");
constexpr CharSet kRussianParticiples = Codes("53-86, 121-150");
// Russian adjectives that are no participles: an adjective goes before a
// participle, and 121-150 are both.
constexpr CharSet kRussianPlainAdjectives = Codes("100-120");
// Verbal-noun codes and noun codes that a sense of the imperative codes
// moves forward.
constexpr CharSet kImperativeNounCodes = Codes("95-99, 238-248");

bool HasCodeOf(const CharSet& codes, int code) { return HasCode(codes, code); }

// The references of a form, looked up with the record and copied under the
// dictionary's lock, with the dictionaries they must lead to (none: any).
bool CopyReferences(TTransSlownikOdwolan& references, TZnajdzOpcje& record,
                    const std::vector<TTransSlownik*>& resolveIn, TOdwolania& found) {
  std::lock_guard guard(references.Lock);
  references.TargetDictionaries = resolveIn;
  const bool any = references.Find(record);
  if (any) found.Assign(references.FoundReferences);
  references.TargetDictionaries.clear();
  return any && found.Count() > 0;
}

bool CopyReferences(TTransSlownikOdwolan& references, std::string_view form, TOdwolania& found) {
  TZnajdzOpcje record;
  InitFindOptionsEx(form, 0, 0, 0, 0, 0, 0, record);
  return CopyReferences(references, record, {}, found);
}

// The headword of a reference (before character 247) and its tail.
void SplitReferenceHeadword(const std::string& headword, std::string& head, std::string& tail) {
  const std::size_t mark = headword.find(kTailMark);
  head = headword.substr(0, mark);
  tail = mark == std::string::npos ? std::string() : headword.substr(mark);
}

std::string FirstSubrecordCode(const TTransSlownikSlowo& entry) {
  const TTransSlownikPodrekord* first = entry.Subrecords.GetItem(0);
  return first != nullptr ? first->Code : std::string();
}

// The entry may stand for the word: not held back, with sub-records, and
// an entry for the second try only on the second try.
bool Usable(const TTransSlownikSlowo* entry, bool secondTry) {
  return entry != nullptr && entry->PassesMask && entry->Subrecords.Count() > 0 &&
         (secondTry || !entry->Features.Has(kSecondTryEntry));
}

// Something in the entry that ResolveFormCodes removes.
bool NeedsCleaning(const TTransSlownikSlowo& entry, bool russian) {
  if (russian) return true;  // missing codes are guessed for Russian entries
  static constexpr std::string_view kExcluded[] = {"<781><782><783><784><785><786>",
                                                   "<=><Ą><91><92><93><94><95><96><391><392><395>"_w};
  const std::string_view excluded = entry.OptionByte < 2 ? kExcluded[entry.OptionByte] : std::string_view();
  for (const auto& sub : entry.Subrecords.Items) {
    if (!excluded.empty() && IsInAngleList(sub->Code, excluded, false, false)) return true;
    for (const auto& meaning : sub->Meanings.Items)
      if (meaning->Marked || meaning->Slashed) return true;
  }
  return false;
}

}  // namespace

// --- Look-up ---

bool TWypSlowoPl::LookUpMeanings(std::string_view textView, bool secondTry, bool keep) {
  if (Dictionaries == nullptr) return Meanings.Count() > 0;
  TPodZestawSlownikow& subset = *Dictionaries;
  // The working text may change while meanings are added.
  const std::string text(textView);
  TTransSlownikOdwolan* references = subset.References.get();

  // Every search: on the second try with the settings' relaxations for the
  // word's sentence capital, else a plain one.
  const auto prepare = [&](std::string_view query, bool formation, TZnajdzOpcje& record) {
    record = TZnajdzOpcje();
    if (secondTry) {
      InitSearchOptions(SourceLanguage, query, SourceCapital != 0, record);
      record.AllowFormation = record.AllowPrefixFormation = formation ? 1 : 0;
    } else {
      InitFindOptions(query, 0, record);
    }
  };
  // The entry of a reference's headword in a main-format dictionary; null
  // when absent. The headword is spelt as the dictionaries spell it: no
  // relaxation, so that a name ("Róża") never reads as a common word ("róża").
  const auto entryOf = [&](TTransSlownikGlowny* dictionary, std::string_view headword,
                           TZnajdzOpcje& record) -> std::shared_ptr<const TTransSlownikSlowo> {
    if (dictionary == nullptr) return nullptr;
    InitFindOptions(headword, 0, record);
    if (!dictionary->Find(record)) return nullptr;
    return dictionary->SharedEntry(record.Index);
  };
  // A new meaning; on the second try the word first adopts the case of the
  // form found (once per look-up).
  bool adopt = secondTry;
  const auto addMeaning = [&](const TZnajdzOpcje& record, std::uint8_t kind, std::string_view headword, int line,
                              std::shared_ptr<const TTransSlownikSlowo> entry) -> TZnaczenie& {
    if (adopt) ApplyFoundForm(record, text);
    adopt = false;
    TZnaczenie& m = Meanings.GetItem(Meanings.Add());
    m.DictionaryKind = kind;
    m.Headword = std::string(headword);
    m.Line = line;
    m.ShareEntry(std::move(entry));
    return m;
  };
  const auto codesOfEntry = [&](TZnaczenie& m) {
    const std::string code = FirstSubrecordCode(m.Entry());
    m.GrammarCode = EntryCodeToGrammarCode(code, SourceLanguage, false, false, m.Headword);
    m.WordClass = WordClassOfEntryCode(code, SourceLanguage, false, false, m.Headword);
  };
  const auto codesOfForm = [&](TZnaczenie& m, int formCode) {
    m.GrammarCode = formCode;
    m.WordClass = WordClassOfCode(static_cast<std::uint8_t>(formCode), SourceLanguage);
  };
  const auto englishAdverbs = [&](TZnaczenie& m) {
    if (HasEnglishAdverbMeanings(SourceLanguage, TargetLanguage, m.Entry()))
      MakeEnglishAdverbMeanings(SourceLanguage, TargetLanguage, m.MutableEntry());
  };

  bool exactForm = false;
  TZnajdzOpcje record;

  // 1. The user dictionary.
  prepare(text, false, record);
  if (subset.User != nullptr && subset.User->Find(record)) {
    std::shared_ptr<const TTransSlownikSlowo> entry = subset.User->SharedEntry(record.Index);
    if (entry->Subrecords.Count() > 0) {
      exactForm = true;
      const std::string found = record.Query;
      TZnaczenie& m = addMeaning(record, kKindUser, text, record.Index, entry);
      codesOfEntry(m);
      m.PriorityMark = kUserPriority;
      TOdwolania forms;
      if (entry->Subrecords.GetItem(0)->SUInfo.Forms && references != nullptr &&
          CopyReferences(*references, text, forms))
        for (const auto& reference : forms.Items)
          if (reference->Headword == found) {
            m.GrammarCode = reference->FormCode;
            m.Tag = reference->SecondCode;
            break;
          }
    }
  }

  // 2. The supplementary dictionary.
  bool supplementary = false;
  prepare(text, false, record);
  if (subset.SecondMain != nullptr && subset.SecondMain->Find(record)) {
    std::shared_ptr<const TTransSlownikSlowo> entry = subset.SecondMain->SharedEntry(record.Index);
    if (entry->Subrecords.Count() > 0) {
      exactForm = supplementary = true;
      const std::string found = record.Query;
      TZnaczenie& m = addMeaning(record, kKindSecondMain, found, record.Index, std::move(entry));
      englishAdverbs(m);
      TOdwolania forms;
      if (references != nullptr && CopyReferences(*references, found, forms))
        codesOfForm(m, forms.GetItem(0)->FormCode);
      else
        codesOfEntry(m);
    }
  }

  // 3. The references, to headwords of the main, proper-name and
  // supplementary dictionaries.
  if (!supplementary && references != nullptr) {
    prepare(text, secondTry && Meanings.Count() == 0, record);
    TOdwolania found;
    if (CopyReferences(*references, record,
                       {subset.Main.get(), subset.ProperNames.get(), subset.SecondMain.get()}, found)) {
      // The references search formed the word by rule.
      const bool formed = record.FormationPasses != 0;
      const int before = Meanings.Count();
      std::string headword, tail;
      for (const auto& item : found.Items) {
        const TOdwolanie& reference = *item;
        SplitReferenceHeadword(reference.Headword, headword, tail);
        if (SameTextIgnoringStress(headword, record.Query, SourceLanguage, true, false)) exactForm = true;
        const auto addReferenced = [&](std::uint8_t kind, const TZnajdzOpcje& at,
                                       std::shared_ptr<const TTransSlownikSlowo> entry, int priority) -> TZnaczenie& {
          TZnaczenie& m = addMeaning(record, kind, headword, at.Index, std::move(entry));
          codesOfForm(m, reference.FormCode);
          m.Tag = reference.SecondCode;
          m.PriorityMark = priority;
          if (!tail.empty()) m.MutableEntry().KeepSubrecordGroup(tail);
          return m;
        };

        TZnajdzOpcje at;
        if (const auto user = entryOf(subset.User.get(), headword, at)) {
          const WordClassSet classes = WordClassesOfCode(reference.FormCode, SourceLanguage);
          for (const auto& sub : user->Subrecords.Items) {
            const int subClass = WordClassOfEntryCode(sub->Code, SourceLanguage, true, false, headword);
            if (!sub->SUInfo.Forms || !ClassMaskHas(classes, subClass)) continue;
            TZnaczenie& m = addMeaning(record, kKindUser, headword, at.Index, user);
            codesOfForm(m, reference.FormCode);
            m.Tag = reference.SecondCode;
            m.PriorityMark = reference.Priority;
            break;
          }
        }
        const auto main = entryOf(subset.Main.get(), headword, at);
        if (Usable(main.get(), secondTry)) {
          const std::string firstCode = FirstSubrecordCode(*main);
          if (formed && firstCode == "51") break;
          const int priority = firstCode == "588\xF0" ? 0 : reference.Priority;
          englishAdverbs(addReferenced(kKindMain, at, main, priority));
          continue;
        }
        if (const auto second = entryOf(subset.SecondMain.get(), headword, at);
            second != nullptr && second->Subrecords.Count() > 0) {
          englishAdverbs(addReferenced(kKindSecondMain, at, second, reference.Priority));
        } else if (const auto name = entryOf(subset.ProperNames.get(), headword, at);
                   name != nullptr && name->Subrecords.Count() > 0 &&
                   (secondTry || !name->Features.Has(kSecondTryEntry))) {
          addReferenced(kKindProperNames, at, name, reference.Priority);
        }
      }
      if (Meanings.Count() > before) ApplyFindOptions(record);
    }
  }

  // 4. The main dictionary itself.
  if (Meanings.Count() == 0 || !exactForm) {
    prepare(text, false, record);
    if (subset.Main != nullptr && subset.Main->Find(record)) {
      std::shared_ptr<const TTransSlownikSlowo> entry = subset.Main->SharedEntry(record.Index);
      if (Usable(entry.get(), secondTry)) {
        TZnaczenie& m = addMeaning(record, kKindMain, record.Query, record.Index, std::move(entry));
        englishAdverbs(m);
        m.PriorityMark = 0;
        InheritMeaningCode(Meanings.Count() - 1);
      }
    }
  }

  // 5. On the second try, the proper names.
  if (Meanings.Count() == 0 && secondTry && subset.ProperNames != nullptr) {
    prepare(text, false, record);
    if (subset.ProperNames->Find(record)) {
      std::shared_ptr<const TTransSlownikSlowo> entry = subset.ProperNames->SharedEntry(record.Index);
      if (entry->Subrecords.Count() > 0) {
        TZnaczenie& m = addMeaning(record, kKindProperNames, record.Query, record.Index, std::move(entry));
        codesOfEntry(m);
        m.PriorityMark = 0;
      }
    }
  }

  // 6. A capitalised word whose first meaning is an entry for the second
  // try only: its small-letter reading as well.
  if (!keep && Meanings.Count() > 0 && Meanings.GetItem(0).Entry().Features.Has(kSecondTryEntry)) {
    const bool capitals = DetectCaseStyle(text) == 0 && StartsWithLetter();
    const bool capital = !text.empty() && IsUpperCaseChar1250(text.front());
    if (capitals || capital) {
      Meanings.GetItem(0).PriorityMark = 0;
      const int before = Meanings.Count();
      LookUpMeanings(capitals ? LowerCase1250(text) : LowerFirstChar(text), secondTry, true);
      if (Meanings.Count() > before) Text = LowerCase1250(text);
    }
  }

  // 7. The participle's verb, then the form codes and features.
  if (!keep && Meanings.Count() > 0) {
    AddParticipleVerbMeanings();
    ResolveFormCodes();
    DeriveMeaningFeatures();
  }
  return Meanings.Count() > 0;
}

void TWypSlowoPl::AddParticipleVerbMeanings() {
  if (SourceLanguage != kLangPolish || Dictionaries == nullptr) return;
  TPodZestawSlownikow& subset = *Dictionaries;
  if (subset.References == nullptr || subset.Main == nullptr) return;
  for (const polish_forms::TZnajdzZamien& row : polish_forms::ParticipleEndings()) {
    if (!Text.ends_with(row.Ending)) continue;
    const std::string changed = Text.substr(0, Text.size() - row.Ending.size()) + std::string(row.Replacement);
    if (Meanings.IndexOfCodeFrom(CharSet{static_cast<unsigned char>(row.FormCode)}, 0) >= 0) return;
    TOdwolania found;
    if (!CopyReferences(*subset.References, changed, found)) return;
    for (const auto& reference : found.Items) {
      if (reference->FormCode != row.ReferenceCode) continue;
      int line = 0;
      if (!subset.Main->FindWord(reference->Headword, line)) continue;
      TZnaczenie& m = Meanings.GetItem(Meanings.Add());
      m.DictionaryKind = kKindMain;
      std::string tail;
      SplitReferenceHeadword(reference->Headword, m.Headword, tail);
      m.Line = line;
      m.GrammarCode = row.FormCode;
      m.WordClass = WordClassOfCode(static_cast<std::uint8_t>(row.FormCode), SourceLanguage);
      m.PriorityMark = reference->Priority;
      m.ShareEntry(subset.Main->SharedEntry(line));
      if (HasEnglishAdverbMeanings(SourceLanguage, TargetLanguage, m.Entry()))
        MakeEnglishAdverbMeanings(SourceLanguage, TargetLanguage, m.MutableEntry());
    }
    return;
  }
}

// --- Form codes ---

void TWypSlowoPl::ResolveFormCodes() {
  const bool russian = SourceLanguage == kLangRussian;
  const int phraseCode = DefaultCodeForWordClass(word_class::Class12, SourceLanguage, false);
  for (int a = 0; a < Meanings.Count(); ++a) {
    TZnaczenie& m = Meanings.GetItem(a);
    if (NeedsCleaning(m.Entry(), russian)) {
      TTransSlownikSlowo& entry = m.MutableEntry();
      entry.RemoveMarkedMeanings();
      entry.RemoveSubrecordsOfCodes(entry.OptionByte);
      entry.RemoveSlashMeanings();
      entry.AddMissingCodes(SourceLanguage, false);
    }
    const TTransSlownikPodrekord* first = m.Entry().Subrecords.GetItem(0);
    if (first != nullptr &&
        (first->Code.starts_with("77") || (first->Code.empty() && Text.find(' ') != std::string::npos))) {
      m.WordClass = word_class::Class12;
      m.GrammarCode = phraseCode;
    }
  }

  // The order: each rule exchanges neighbours until it exchanges none.
  const auto reorder = [this](auto goesFirst) {
    for (bool exchanged = true; exchanged;) {
      exchanged = false;
      for (int i = 0; i + 1 < Meanings.Count(); ++i)
        if (goesFirst(Meanings.GetItem(i + 1), Meanings.GetItem(i))) {
          Meanings.Move(i + 1, i);
          exchanged = true;
        }
    }
  };
  const auto peers = [](const TZnaczenie& b, const TZnaczenie& a) {
    return !a.IsFromUserDictionary() && !b.IsFromUserDictionary() && a.PriorityMark == b.PriorityMark;
  };
  if (Meanings.Count() >= 2) {
    // User meanings first, then by falling priority.
    reorder([](const TZnaczenie& b, const TZnaczenie& a) {
      if (b.IsFromUserDictionary() != a.IsFromUserDictionary()) return b.IsFromUserDictionary();
      return !a.IsFromUserDictionary() && b.PriorityMark > a.PriorityMark;
    });
    // The headword spelt as the text.
    const auto isText = [this](const TZnaczenie& m) {
      return SameTextIgnoringStress(m.Headword, Text, SourceLanguage, true, false);
    };
    reorder([&](const TZnaczenie& b, const TZnaczenie& a) { return peers(b, a) && isText(b) && !isText(a); });
    if (!russian) {
      reorder([&](const TZnaczenie& b, const TZnaczenie& a) {
        if (!peers(b, a)) return false;
        const int x = a.GrammarCode, y = b.GrammarCode;
        return (HasCodeOf(kNounCodes, y) && HasCodeOf(kVerbalNounCodes, x)) ||
               (HasCodeOf(kPolishAdjectiveCodes, y) && HasCodeOf(kPolishParticiples, x)) ||
               ((y == 224 || y == 247) && x == 168) || (y == 161 && x == 168);
      });
    } else {
      const std::string folded = FoldAccents(Text, SourceLanguage, false, false, false);
      const bool femininePlural = EndsWithAnyOf(folded, "iki,yki,ike,yke,iku,yku", true);
      const auto endsWith = [this](const TZnaczenie& m, std::string_view list) {
        return EndsWithAnyOf(FoldAccents(m.Headword, SourceLanguage, false, false, false), list, true);
      };
      reorder([&](const TZnaczenie& b, const TZnaczenie& a) {
        if (!peers(b, a)) return false;
        if (HasCodeOf(kRussianPlainAdjectives, b.GrammarCode) && HasCodeOf(kRussianParticiples, a.GrammarCode))
          return true;
        return femininePlural && endsWith(b, "ika,yka") && endsWith(a, "ik,yk");
      });
    }
  }

  // User meanings that fit none of the active text-kind profiles go last.
  for (int n = 0, count = Meanings.Count(); n < count; ++n) {
    if (!Meanings.GetItem(0).IsFromUserDictionary() || MeaningFitsProfiles(0)) break;
    Meanings.Move(0, Meanings.Count());
  }

  // A verbal noun or noun whose first sense is an imperative code moves
  // before its peers when the word has other readings.
  if (!(Meanings.CodesByPriority(true, false) - kImperativeNounCodes).Empty()) {
    for (int i = 0; i < Meanings.Count(); ++i) {
      const TZnaczenie& m = Meanings.GetItem(i);
      if (m.IsFromUserDictionary() || m.Entry().Subrecords.Count() == 0) continue;
      if (!IsInAngleList(FirstSubrecordCode(m.Entry()), "<47><48><49><%47><%48><%49>", false, false) ||
          !HasCodeOf(kImperativeNounCodes, m.GrammarCode))
        continue;
      int to = i;
      while (to > 0 && peers(Meanings.GetItem(to - 1), m)) --to;
      if (to < i) Meanings.Move(i, to);
      break;
    }
  }

  // The entry flags of the first and of every positive-priority meaning.
  for (int a = 0; a < Meanings.Count(); ++a) {
    const TZnaczenie& m = Meanings.GetItem(a);
    if (a == 0 || m.PriorityMark > 0) Features |= m.Entry().Features;
  }
}

// --- Features of the forms ---

void TWypSlowoPl::DeriveMeaningFeatures() {
  for (int a = 0; a < Meanings.Count(); ++a) DeriveFormFeatures(a, Meanings.GetItem(a).GrammarCode);
}

void TWypSlowoPl::DeriveFirstMeaningFeatures(int formCode) {
  if (Meanings.Count() == 0) return;
  DeriveFormFeatures(0, formCode > 0 ? formCode : Meanings.GetItem(0).GrammarCode);
}

void TWypSlowoPl::DeriveFormFeatures(int a, int code) {
  using namespace polish_forms;
  TZnaczenie& m = Meanings.GetItem(a);
  m.ResetAttributes();
  const bool russian = SourceLanguage == kLangRussian;
  TRodzajCasus& slots = m.GenderCases;
  MeaningForm& form = m.Form;
  int gender = -1, number = 0, tense = 0, person = 0;
  CharSet persons, secondVerbSet, genders;

  bool byCode = true;
  if (const FixedFormRow* row = FindFixedForm(russian ? RussianWordTable() : PolishWordTable(), Text)) {
    gender = row->Gender;
    number = row->Number;
    genders = row->Genders;
    ApplySlotCases(FixedFormSlots(*row, Text), slots);
    byCode = row->Kind == FixedFormKind::ThenByCode;
  }

  const auto slotRow = [code](std::span<const SlotCodeRow> table) -> const SlotCodeRow* {
    for (const SlotCodeRow& row : table)
      if (HasCode(row.CodeSet, code)) return &row;
    return nullptr;
  };
  if (byCode && HasCode(kVerbFormCodes, code)) {
    for (const VerbCodeRow& row : VerbPersonTable())
      if (HasCode(row.CodeSet, code)) person = row.Value;
    for (const VerbCodeRow& row : VerbTenseTable())
      if (HasCode(row.CodeSet, code)) {
        tense = row.Value;
        // The impersonal forms' feature is a verb feature (TakeVerbFeatures carries it).
        if (row.Feature != 0) form.SecondFeatures.Include(row.Feature);
      }
    if (!russian) {
      if (IsInAngleList(Text, "<powinnam><powinnaś><powinna>"_w, false, false)) {
        gender = pl_gender::Feminine;
        genders = CharSet{pl_gender::Feminine};
      } else if (Text == "powinno") {
        gender = pl_gender::Neuter;
        genders = CharSet{pl_gender::Neuter};
      } else {
        for (const GenderCodeRow& row : PolishVerbGenderTable())
          if (HasCode(row.CodeSet, code)) {
            gender = row.Gender;
            genders = row.Genders;
          }
      }
    } else {
      for (const RussianPersonRow& row : RussianPastPersonTable())
        if (HasCode(row.CodeSet, code)) {
          person = 0;
          persons = row.Persons;
        }
      for (const GenderCodeRow& row : RussianPastGenderTable())
        if (HasCode(row.CodeSet, code)) {
          gender = row.Gender;
          genders = row.Genders;
        }
      for (const RussianPersonRow& row : RussianSecondVerbSetTable())
        if (HasCode(row.CodeSet, code)) secondVerbSet = row.Persons;
    }
  } else if (byCode && HasCode(kVerbalNounCodes, code)) {
    slots.AddCases(pl_gender::Neuter, LemmaSlotsOfCode(static_cast<std::uint8_t>(code), SourceLanguage, kNoGender));
    tense = 9;
    gender = pl_gender::Neuter;
  } else if (byCode && HasCode(kNounCodes, code)) {
    const std::string cases = LemmaSlotsOfCode(static_cast<std::uint8_t>(code), SourceLanguage, kNoGender);
    std::uint8_t senseGender = kNoGender, senseNumber = 0;
    NumberAndGenderOfEntryCode(Meanings.SenseCodeOfClass(a, word_class::Noun), SourceLanguage, false, senseGender,
                               senseNumber);
    if (senseGender != kNoGender) gender = senseGender;
    if (senseNumber > 0) number = senseNumber;
    if (senseNumber == 2) form.Features.Include(feature::SingularWanted);
    if (russian) {
      const std::string& headword = m.Headword;
      if (headword == "on") {
        gender = 0;
        genders = CharSet{0, 1};
      } else if (headword == "ona" || headword == "oná"_w) {
        gender = 2;
        genders = CharSet{2, 3};
      } else if (headword == "ono" || headword == "onó"_w) {
        gender = 4;
      } else if (IsInAngleList(headword, "<my><vy><vy0><oni><oní>"_w, false, false)) {
        gender = pl_gender::Any;
      } else if (gender == 2 || gender == 3) {
        genders = CharSet{2, 3};
      }
    } else if (Text == "niej" || Text == "nią"_w) {
      gender = pl_gender::Feminine;
    }
    slots.AddCases(gender < 0 || gender == pl_gender::Any ? TRodzajCasus::kAllSlots : static_cast<std::uint8_t>(gender),
                   cases);
    if (!russian && gender == pl_gender::MasculinePersonal && cases == "A" &&
        EndsWithAnyOf(Text, AnimatePluralEndings(), true) && !EndsWithAnyOf(Text, PersonalPluralEndings(), true)) {
      slots.AddCases(pl_gender::MasculineAnimate, cases);
      gender = pl_gender::MasculineAnimate;
    }
    if (russian && gender == 2 && !(genders == CharSet{2, 3})) slots.AddCases(3, cases);
    if (!Meanings.SenseCodeOfClass(a, word_class::Pronoun).empty()) {
      m.WordClass = word_class::Pronoun;
      form.Features.Include(feature::Z);
    }
  } else if (byCode && HasCode(kNumeralCodes, code)) {
    if (const SlotCodeRow* row = slotRow(russian ? RussianNumeralTable() : PolishNumeralTable()))
      ApplySlotCases(row->Slots, slots);
  } else if (byCode && HasCode(russian ? kRussianParticipleCodes : kPolishParticipleCodes, code)) {
    if (const SlotCodeRow* row = slotRow(russian ? RussianParticipleTable() : PolishParticipleTable())) {
      ApplySlotCases(row->Slots, slots);
      if (russian) {
        gender = row->Gender;
        number = row->Number;
      }
    }
    if (!russian) {
      if (InRange(code, 53, 62)) tense = 61;
      if (InRange(code, 64, 74)) tense = 7;
    } else {
      if (InRange(code, 53, 69)) tense = 61;
      if (InRange(code, 70, 86)) tense = 7;
      if (InRange(code, 121, 133)) tense = 69;
      if (InRange(code, 134, 150)) tense = 79;
    }
  }

  if (gender >= 0) form.Gender = gender;
  form.Number = number;
  form.TenseCode = tense;
  form.PersonNumberCode = person;
  if (!persons.Empty()) form.PersonSet = persons;
  if (!secondVerbSet.Empty()) form.SecondVerbSet = secondVerbSet;
  if (!genders.Empty()) form.GenderSet = genders;
  m.CaseNumberCodes = slots.GetCases(TRodzajCasus::kAllSlots);
}

}  // namespace vrk
