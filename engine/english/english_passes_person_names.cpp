// Person words, titles and names: the early marks of persons, things,
// titles, first names, months, weekdays and languages with their gender,
// and the later joining of a title or first name with the capitalised name
// after it into one noun group that keeps the name's spelling.
#include <string_view>
#include <vector>

#include "engine/english/english_pass_helpers.h"
#include "engine/english/english_pass_lists.h"
#include "engine/english/english_utterance.h"
#include "engine/foundations/case_mapping.h"
#include "engine/foundations/case_styles.h"
#include "engine/foundations/character_tests.h"
#include "engine/foundations/language_table.h"
#include "engine/sentence/word_vocabulary.h"

namespace vrk {

namespace {

constexpr int kTitle = 165;          // TYT
constexpr int kFirstName = 166;      // IMIE
constexpr int kMaleFirstName = 167;
constexpr int kFemaleFirstName = 168;
constexpr int kSurname = 169;        // NAZW
constexpr int kNameHead = 179;
constexpr int kLanguageName = 186;
constexpr int kSaxonGenitive = 56;   // Sa
constexpr int kPossessive = 58;      // P
constexpr int kNameCode = 65;        // a name kept as written ("44" in the dictionary)

constexpr int kPluralOrThirdPerson = 17;

constexpr int kMasculine = 0;
constexpr int kFeminine = 3;

// Words that are titles only before a name.
constexpr std::string_view kTitlesBeforeNameOnly = "<General><Major><general><major><host>";
// Words that head the name after them when it is a surname or kept verbatim.
constexpr std::string_view kCapitalisedNameHeads = "<general><major><correspondent><cardinal>";

// Letters alone (a hyphen inside allowed): a name the inflection can decline.
bool IsPlainWord(std::string_view text) {
  if (text.empty() || text.front() == '-' || text.back() == '-') return false;
  for (std::size_t k = 0; k < text.size(); ++k)
    if (text[k] != '-' && !IsLetterAt(text, static_cast<int>(k) + 1, kLangEnglish)) return false;
  return true;
}

}  // namespace

void TWypowiedzenieEn::MarkPersonWords() {
  for (int i = 0; i < WordCount(); ++i) {
    TWypSlowoEn& w = *Word(i);
    if (LemmaIsOneOf(i, english_lists::kPersonWordsAndPossessives)) {
      w.IncludeFeature(feature::Person);
      if (w.TextIsOneOf(english_lists::kTitles, false, false)) w.IncludeFeature(kTitle);
    } else if (LemmaIsOneOf(i, "<it><it1><it2><what><thing><its>")) {
      w.IncludeFeature(feature::Thing);
    } else if (w.TextIsOneOf(english_lists::kMaleTitles, false, false)) {
      w.IncludeFeature(kTitle);
      w.Gender = kMasculine;
    } else if (w.TextIsOneOf(english_lists::kFemaleTitles, false, false)) {
      w.IncludeFeature(kTitle);
      w.Gender = kFeminine;
    } else if (w.HasFeature(kMaleFirstName) || LemmaInCategory(i, "malename$")) {
      w.IncludeFeatures(FeatureSet{feature::Person, kFirstName, kMaleFirstName});
      w.Gender = kMasculine;
    } else if (w.HasFeature(kFemaleFirstName) || LemmaInCategory(i, "femalename$")) {
      w.IncludeFeatures(FeatureSet{feature::Person, kFirstName, kFemaleFirstName});
      w.Gender = kFeminine;
    } else if (w.HasFeature(kFirstName) || LemmaInCategory(i, "name$")) {
      w.IncludeFeatures(FeatureSet{feature::Person, kFirstName});
    } else if (LemmaInCategory(i, "monthname$")) {
      w.IncludeFeature(feature::MonthName);
    } else if (LemmaInCategory(i, "weekday$")) {
      w.IncludeFeature(feature::WeekdayName);
    } else {
      if (LemmaInCategory(i, "human$") || LemmaInCategory(i, "halfsb$")) w.IncludeFeature(feature::Person);
      if (LemmaInCategory(i, "profession$")) w.IncludeFeature(kTitle);
      if (LemmaInCategory(i, "language$") && w.GrammarCode != 15) {
        w.ExcludeFeature(feature::Person);
        w.IncludeFeature(kLanguageName);
        // "English-Polish": the two language names and the hyphen are one token.
        if (!IsTokenPart(i) && WordIs(i - 1, "-", false, false) && WordHasFeature(i - 2, kLanguageName) &&
            !IsTokenPart(i - 2)) {
          Word(i - 2)->IncludeFeatures(FeatureSet{feature::SplitPart, feature::FirstSplitPart});
          Word(i - 1)->IncludeFeature(feature::SplitPart);
          w.IncludeFeatures(FeatureSet{feature::SplitPart, feature::LastSplitPart});
        }
        if (w.HasFeature(feature::LastSplitPart) && WordIs(i - 1, "-", false, false) &&
            WordHasFeature(i - 2, feature::FirstSplitPart) && WordHasFeature(i - 2, kLanguageName)) {
          Word(i - 1)->OutputFlag = 1;
          Word(i - 2)->IncludeFeature(feature::LiteralHyphen);
        }
      }
    }
    if (w.TextIsOneOf(kTitlesBeforeNameOnly, false, false)) {
      w.ExcludeFeatures(FeatureSet{feature::Person, kTitle});
      w.Gender = -1;
    }
  }
}

void TWypowiedzenieEn::JoinTitlesAndNames() {
  // A name read as a modifier of the plural-or-third-person form that closes
  // its group, with no verb after it: that form is the verb, and the name
  // stands alone.
  const auto verbAfterName = [this](int n) {
    const int k = n + 1;
    if (!IsValidWord(k) || !InSameGroup(n, k) || GroupOf(n)->Last != k || !SavedCodeIs(k, kPluralOrThirdPerson) ||
        !WordCodeIs(k, 15) || IsVerbLike(SkipInsertedAdverbs(k + 1, false)))
      return;
    RemoveFromNounGroup(k);
    TWypSlowoEn& verb = *Word(k);
    verb.ChooseMeaningOfClass(word_class::Verb);
    verb.SetGrammarCode(english_passes::SavedCodeAsClass(*this, k, word_class::Verb));
  };
  const int count = WordCount();
  // The first word at or after p without the title (first-name) mark. The
  // pass never gives these marks to a word after the one it is at, so the
  // runs stay as computed here.
  std::vector<int> noTitleFrom(static_cast<std::size_t>(count) + 1, count);
  std::vector<int> noFirstNameFrom(static_cast<std::size_t>(count) + 1, count);
  for (int p = count - 1; p >= 0; --p) {
    const auto at = static_cast<std::size_t>(p);
    noTitleFrom[at] = Word(p)->HasFeature(kTitle) ? noTitleFrom[at + 1] : p;
    noFirstNameFrom[at] = Word(p)->HasFeature(kFirstName) ? noFirstNameFrom[at + 1] : p;
  }
  // From j over the words of the group ending at last that have the mark.
  const auto skipRun = [&](const std::vector<int>& runEnd, int j, int last) {
    return j <= last ? std::min(runEnd[static_cast<std::size_t>(j)], last + 1) : j;
  };

  // Each title or first name of a run joins the same name again; its head
  // mark and the possessive marks before it need doing once per name.
  int headDoneFor = -1;
  int possessiveDoneFor = -1;
  for (int i = 0; i < count; ++i) {
    TWypSlowoEn& w = *Word(i);
    if (InNounGroup(i) && (w.HasFeature(kTitle) || w.HasFeature(kFirstName)) && w.GrammarCode != kNameCode) {
      const int last = GroupOf(i)->Last;
      int j = i + 1;
      if (w.HasFeature(kTitle)) j = skipRun(noTitleFrom, j, last);
      j = skipRun(noFirstNameFrom, j, last);
      TWypSlowoEn& name = *Word(j);
      // "Doctor Brown works in London", "Tom lives here".
      if (!InSameGroup(i, j) && IsNounGroupStart(j) &&
          (name.SourceCapital != 0 || name.InitialCapital != 0 || StartsUpperCase(name.Text)))
        verbAfterName(j);
      else if (w.HasFeature(kFirstName) && j == i + 1 && InSameGroup(i, j))
        verbAfterName(i);
      bool joined = false;
      if ((InSameGroup(i, j) || !IsInGroup(j) || IsOneWordGroup(j)) && name.StartsWithLetter() &&
          (StartsUpperCase(name.Text) || name.InitialCapital != 0 || name.AllCapitals != 0 ||
           IsAllUpperCase(name.Text)) &&
          !WordCodeIs(j - 1, kNameCode) && !WordIsOneOf(j, "<&><,><I>", false, false)) {
        joined = true;
        if (IsOneWordGroup(j) && !InSameGroup(i, j)) GetWords()->DeleteGroup(GroupIndexOf(j));
        if (!IsInGroup(j)) GroupOf(i)->SetLast(j);
        name.IncludeFeatures(FeatureSet{feature::Person, kSurname});
        if (name.GrammarCode != kNameCode) name.SetGrammarCode(1);
        if (name.HasFeature(feature::GroupHead) && headDoneFor != j) {
          MarkGroupHead(j, false);
          headDoneFor = j;
        }
        if ((w.GrammarCode == 21 || w.GrammarCode == 22) && (w.SavedGrammarCode == 2 || w.SavedGrammarCode == 3)) {
          w.SetGrammarCode(1);
          w.Gender = w.GetTargetGender();
        }
        name.Gender = w.Gender;
        if (IsNounGroupEnd(j)) {
          GroupOf(j)->Gender = name.Gender;
          if (possessiveDoneFor != j)
            for (int k = i; k <= j; ++k) Word(k)->ExcludeFeature(kPossessive);
          possessiveDoneFor = j;
        }
      } else if (IsNounGroupStart(i) && IsNounGroupStart(j) && (StartsUpperCase(name.Text) || name.InitialCapital != 0) &&
                 name.GrammarCode == kNameCode) {
        joined = true;
        if (InPrepositionalGroup(i)) GroupOf(j)->SetKind(GroupOf(i)->Kind);
        name.IncludeFeatures(FeatureSet{feature::Person, kSurname});
        name.Gender = w.Gender;
        GetWords()->DeleteGroup(GroupIndexOf(i));
        GroupOf(j)->SetFirst(i);
        for (int k = i; k < j; ++k) {
          TWypSlowoEn& part = *Word(k);
          part.SetGrammarCode(name.GrammarCode);
          part.IncludeFeature(kSaxonGenitive);
          part.Case = 2;
        }
      }
      // Polish writes a title before a name in lower case ("doktora Smitha").
      if (joined && i > 0 && TargetLanguage == kLangPolish && w.HasFeature(kTitle) && StartsLowerCase(w.BaseForm)) {
        w.InitialCapital = 0;
        w.SourceCapital = 0;
      }
      // Before a name a doctor is "doktor", not "lekarz".
      if (joined && TargetLanguage == kLangPolish && w.TextIsOneOf("<doctor><Doctor>", false, false))
        w.ForceEquivalents("doktor *02", false);
      // The name keeps its spelling instead of the dictionary's common noun.
      // A man's surname declines in Polish ("pana Smitha", "pana Jonesa"):
      // its rendering carries the code of a masculine personal noun, also
      // when the dictionary does not know it.
      const bool declines = TargetLanguage == kLangPolish && name.Gender == kMasculine && IsPlainWord(name.Text);
      if (joined && (name.InitialCapital != 0 || name.AllCapitals != 0 ||
                     ((StartsUpperCase(name.Text) || IsAllUpperCase(name.Text)) && StartsLowerCase(name.BaseForm)) ||
                     (declines && name.Meanings.Count() == 0))) {
        name.ReadyRendering = name.Text;
        if (!name.ReadyRendering.empty()) name.ReadyRendering[0] = UpCaseChar1250(name.ReadyRendering[0]);
        if (declines) name.ReadyRendering += " *0";
      }
    } else if (w.HasFeature(feature::Initial)) {
      TWypSlowoEn& next = *Word(i + 1);
      if (IsValidWord(i + 1) && StartsUpperCase(next.Text) && next.StartsWithLetter() && next.HasFeature(feature::TextSet) &&
          !next.HasFeature(kSurname)) {
        w.IncludeFeatures(FeatureSet{kFirstName, feature::InitialAfterName});
        next.IncludeFeatures(FeatureSet{feature::Person, kSurname});
        next.ExcludeFeature(kPossessive);
      }
    } else if (w.HasFeature(kSurname) && w.Gender == kMasculine && IsValidWord(i - 1) &&
               StartsLowerCase(Word(i - 1)->BaseForm) && Word(i - 1)->GetTargetGender() == kFeminine) {
      w.Gender = kFeminine;
    }

    // "a man called John": in Polish "o imieniu" with the name in the nominative.
    if (TargetLanguage == kLangPolish && w.EdRole == 1 && w.TextIsOneOf("<called><named>", false, false) &&
        IsNounGroupStart(i + 1)) {
      const TWypSlowoEn& name = *Word(i + 1);
      if (name.HasFeature(kFirstName) || name.HasFeature(kSurname) ||
          (name.IsCapitalised() && (WordHasFeature(i - 1, feature::Person) || WordHasFeature(i - 1, kTitle)))) {
        w.ReadyRendering = "o imieniu";
        verbAfterName(i + 1);
        for (int k = i + 1; k <= GroupOf(i + 1)->Last; ++k) Word(k)->Case = 1;
      }
    }

    // "river", "host", "General" ... before a surname or a name kept as written.
    const bool host = w.TextIs("host", false, false);
    const bool head = w.TextIsOneOf("<river><host><General><Major>", false, false) ||
                      (w.TextIsOneOf(kCapitalisedNameHeads, false, false) &&
                       (w.InitialCapital != 0 || w.SourceCapital != 0));
    if (head && IsValidWord(i + 1)) {
      TWypSlowoEn& next = *Word(i + 1);
      if (next.HasFeature(kSurname) || (StartsUpperCase(next.Text) && next.HasFeature(feature::TextSet)) ||
          (host && next.HasFeature(kFirstName))) {
        w.SetGrammarCode(1);
        w.IncludeFeatures(FeatureSet{kTitle, kNameHead});
        w.ExcludeFeature(kPossessive);
        MarkGroupHead(i, false);
        next.IncludeFeature(kSurname);
      }
    }
  }
}

}  // namespace vrk
