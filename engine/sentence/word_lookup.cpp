// The base word's dictionary look-up: the cascade over the dictionaries of
// the word's subset. The user dictionary comes first, then the second
// main-format dictionary; when that has nothing, the cross-reference
// dictionary leads the word form to its headwords in the user, main,
// second main-format and proper-name dictionaries; a word still without
// meanings is looked up in the main dictionary itself.
#include <memory>
#include <string>

#include "engine/dictionaries/cross_reference_dictionary.h"
#include "engine/dictionaries/dictionary_sets.h"
#include "engine/dictionaries/main_format_dictionary.h"
#include "engine/inflection/phrase_inflection.h"
#include "engine/sentence/word_base.h"

namespace vrk {
namespace {

constexpr char kLabelMark = '\xF7';  // separates a headword from its sub-record label

// The shared entry of a line of a main-format dictionary when the dictionary
// holds the headword (a plain look-up); null otherwise.
std::shared_ptr<const TTransSlownikSlowo> EntryOfHeadword(TTransSlownikGlowny* dictionary, std::string_view headword,
                                                          int& line) {
  if (dictionary == nullptr || !dictionary->FindWord(headword, line)) return nullptr;
  return dictionary->SharedEntry(line);
}

// The entry can stand for the word: it is not left out and has sub-records.
bool Usable(const TTransSlownikSlowo* entry) {
  return entry != nullptr && entry->PassesMask && entry->Subrecords.Count() > 0;
}

}  // namespace

bool TCustomWypSlowo::LookUpMeanings(std::string_view textView, bool secondTry, bool noDerivation) {
  if (Dictionaries == nullptr) return Meanings.Count() > 0;
  TPodZestawSlownikow& subset = *Dictionaries;
  // The working text may change while meanings are added.
  const std::string text(textView);
  bool applyForm = secondTry;
  const auto addMeaning = [&](const TZnajdzOpcje& record) -> TZnaczenie& {
    if (applyForm) ApplyFoundForm(record, text);
    applyForm = false;
    return Meanings.GetItem(Meanings.Add());
  };
  const auto codeOfText = [this](TZnaczenie& m, std::string_view code, bool useDefault) {
    m.GrammarCode = EntryCodeToGrammarCode(code, SourceLanguage, useDefault, false, m.Headword);
    m.WordClass = WordClassOfEntryCode(code, SourceLanguage, useDefault, false, m.Headword);
  };
  const auto firstCode = [](const TTransSlownikSlowo& entry) {
    const TTransSlownikPodrekord* first = entry.Subrecords.GetItem(0);
    return first != nullptr ? first->Code : std::string();
  };
  // The English adverbs of the meanings; the entry stays shared when it has none.
  const auto makeAdverbs = [this](TZnaczenie& m) {
    if (HasEnglishAdverbMeanings(SourceLanguage, TargetLanguage, m.Entry()))
      MakeEnglishAdverbMeanings(SourceLanguage, TargetLanguage, m.MutableEntry());
  };
  const auto fromReference = [this](TZnaczenie& m, const TOdwolanie& reference) {
    m.GrammarCode = reference.FormCode;
    m.Tag = reference.SecondCode;
    m.WordClass = WordClassOfCode(reference.FormCode, SourceLanguage);
  };
  TTransSlownikOdwolan* references = subset.References.get();
  if (references != nullptr) references->TargetDictionaries.clear();

  // 1. The user dictionary.
  TZnajdzOpcje options;
  PrepareLookupOptions(text, secondTry, options);
  if (subset.User != nullptr && subset.User->Find(options)) {
    std::shared_ptr<const TTransSlownikSlowo> shared = subset.User->SharedEntry(options.Index);
    const TTransSlownikSlowo& entry = *shared;
    if (entry.Subrecords.Count() > 0) {
      TZnaczenie& m = addMeaning(options);
      m.DictionaryKind = kKindUser;
      m.Headword = options.Query;
      m.Line = options.Index;
      m.ShareEntry(shared);
      codeOfText(m, firstCode(entry), false);
      m.PriorityMark = kUserPriority;
      int line = 0;
      if (entry.Subrecords.GetItem(0)->SUInfo.Forms && references != nullptr &&
          references->FindReferences(m.Headword, line))
        for (int i = 0; i < references->FoundReferences.Count(); ++i) {
          const TOdwolanie& reference = *references->FoundReferences.GetItem(i);
          if (reference.Headword != m.Headword) continue;
          m.GrammarCode = reference.FormCode;
          m.Tag = reference.SecondCode;
          break;
        }
    }
  }

  // 2. The second main-format dictionary.
  bool secondFound = false;
  PrepareLookupOptions(text, secondTry, options);
  if (subset.SecondMain != nullptr && subset.SecondMain->Find(options)) {
    std::shared_ptr<const TTransSlownikSlowo> shared = subset.SecondMain->SharedEntry(options.Index);
    if (shared->Subrecords.Count() > 0) {
      secondFound = true;
      TZnaczenie& m = addMeaning(options);
      m.DictionaryKind = kKindSecondMain;
      m.Headword = options.Query;
      m.Line = options.Index;
      m.ShareEntry(std::move(shared));
      makeAdverbs(m);
      int line = 0;
      if (references != nullptr && references->FindReferences(m.Headword, line) &&
          references->FoundReferences.Count() > 0) {
        fromReference(m, *references->FoundReferences.GetItem(0));
      } else {
        codeOfText(m, firstCode(m.Entry()), false);
      }
    }
  }

  // 3. The cross-references, to headwords the main-format dictionaries hold.
  if (!secondFound && references != nullptr) {
    PrepareLookupOptions(text, secondTry, options);
    references->TargetDictionaries = {subset.Main.get(), subset.ProperNames.get(), subset.SecondMain.get()};
    if (references->Find(options)) {
      const TZnajdzOpcje setAside = options;
      // The references are copied: the look-ups below may read other lines.
      TOdwolania found;
      found.Assign(references->FoundReferences);
      for (int r = 0; r < found.Count(); ++r) {
        const TOdwolanie& reference = *found.GetItem(r);
        const std::size_t mark = reference.Headword.find(kLabelMark);
        const std::string headword = reference.Headword.substr(0, mark);
        const std::string label = mark == std::string::npos ? std::string() : reference.Headword.substr(mark);
        const WordClassSet classes = WordClassesOfCode(reference.FormCode, SourceLanguage);
        const auto addReferenced = [&](std::uint8_t kind, int line,
                                       std::shared_ptr<const TTransSlownikSlowo> entry) -> TZnaczenie& {
          TZnaczenie& m = addMeaning(options);
          m.DictionaryKind = kind;
          m.Headword = headword;
          m.Line = line;
          fromReference(m, reference);
          m.PriorityMark = reference.Priority;
          m.ShareEntry(std::move(entry));
          return m;
        };

        int line = 0;
        if (const std::shared_ptr<const TTransSlownikSlowo> user = EntryOfHeadword(subset.User.get(), headword, line)) {
          for (const auto& sub : user->Subrecords.Items) {
            const int subClass = WordClassOfEntryCode(sub->Code, SourceLanguage, true, false, headword);
            if (!sub->SUInfo.Forms || !ClassMaskHas(classes, subClass)) continue;
            addReferenced(kKindUser, line, user);
            break;
          }
        }
        std::shared_ptr<const TTransSlownikSlowo> entry = EntryOfHeadword(subset.Main.get(), headword, line);
        std::uint8_t kind = kKindMain;
        if (!Usable(entry.get())) {
          entry = EntryOfHeadword(subset.SecondMain.get(), headword, line);
          kind = kKindSecondMain;
          if (entry == nullptr || entry->Subrecords.Count() == 0) {
            entry = EntryOfHeadword(subset.ProperNames.get(), headword, line);
            kind = kKindProperNames;
            if (!Usable(entry.get())) entry = nullptr;
          }
        }
        if (entry != nullptr) {
          TZnaczenie& m = addReferenced(kind, line, std::move(entry));
          if (!label.empty()) m.MutableEntry().KeepSubrecordGroup(label);
          makeAdverbs(m);
        }
      }
      if (Meanings.Count() > 0) ApplyFindOptions(setAside);
    }
    references->TargetDictionaries.clear();
  }

  // 4. The main dictionary itself.
  if (Meanings.Count() == 0 && subset.Main != nullptr) {
    PrepareLookupOptions(text, secondTry, options);
    if (subset.Main->Find(options)) {
      std::shared_ptr<const TTransSlownikSlowo> shared = subset.Main->SharedEntry(options.Index);
      if (Usable(shared.get())) {
        TZnaczenie& m = addMeaning(options);
        m.DictionaryKind = kKindMain;
        m.Headword = options.Query;
        m.Line = options.Index;
        m.ShareEntry(std::move(shared));
        makeAdverbs(m);
        codeOfText(m, firstCode(m.Entry()), true);
        if (m.GrammarCode < 1) {
          m.WordClass = word_class::Adverb;
          m.GrammarCode = DefaultCodeForWordClass(word_class::Adverb, SourceLanguage, false);
        }
      }
    }
  }

  if (Meanings.Count() > 0 && !noDerivation) {
    ResolveFormCodes();
    DeriveMeaningFeatures();
  }
  return Meanings.Count() > 0;
}

}  // namespace vrk
