// Polish test utterances from a short text form, for the tests of the passes
// and queries: words with their base forms, codes, features and fields,
// candidate meanings with gender/case records, groups and clause starts,
// without token preparation or look-up (a word keeps what the text gives it).
// With a dictionary subset (polish_test_dictionaries.h) the passes that look
// words up find the fixture's entries.
//
//   PolishUtterance u("Ala/Ala:181 | [V ma/mieć:4&pn=3] [N11@4 kota/kot:183#183] ?");
//   u->FindVerbInClause(0);          // the utterance's queries and passes
//   u.Word(2).Meanings.Count();
//
// The text is blank-separated tokens:
//   word       TEXT[/BASE][:CODE][%CLASS][#F,F...][&KEY=VALUE...][{GC}][|MEANING...]
//              CODE the grammar code (the class follows from it unless %CLASS
//              gives one); #F the features; KEY one of pn vt va vox N inf
//              (the annotation's names), rdz (gender), lba (number), out
//              (output flag), tr (to be translated), role (pronoun role),
//              cap (sentence capital), imp (implied subject) and ready (the
//              ready rendering), both texts; {GC} the gender/case record as
//              SLOT=LETTERS pairs joined by ';' ("{1=14A;5=2}").
//   meaning    HEADWORD[:CODE][%CLASS][*MARK][^KIND][@CASES][{GC}][~SENSE...]
//              after '|': MARK the priority character ('0' gives 0, the
//              lowest), KIND u user, s supplementary, p proper names (main
//              otherwise), CASES its case-code string; each ~SENSE (last,
//              each up to the next '~') a sense sub-record of its entry,
//              CODE[/MARKER][!]: its code text, its marker ("*r"), ! the
//              reflexive flag.
//   group      '[' then N (noun), V (verb) or X (none), the kind, then
//              @CASES, !F,F (group flags) and &KEY=VALUE (lba rdz lbadoc
//              rdzdoc casdoc pn vc pndoc vcdoc sub, and sel the selected
//              case letter); its words follow, the
//              last one ending in ']'.
//   |          the next word starts a clause (feature 49).
//   . ? ! ; :  a token of these follows the word before it (the text after it).
// In texts (words, base forms, headwords, field values) '_' stands for a blank.
// A bad text throws std::invalid_argument naming the token.
#pragma once

#include <algorithm>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "engine/dictionaries/dictionary_entry.h"
#include "engine/foundations/engine_text.h"
#include "engine/foundations/grammar_codes.h"
#include "engine/foundations/language_table.h"
#include "engine/polish/polish_utterance.h"
#include "engine/sentence/candidate_meanings.h"
#include "engine/sentence/testing/utterance_builder.h"

namespace vrk::testing_support {

namespace polish_builder_detail {

inline std::invalid_argument Bad(std::string_view token, std::string_view what) {
  return std::invalid_argument("test utterance: " + std::string(what) + " in \"" + std::string(token) + "\"");
}

inline int Number(std::string_view token, std::string_view text) {
  if (text.empty()) throw Bad(token, "a missing number");
  int value = 0;
  bool negative = text.front() == '-';
  for (char c : text.substr(negative ? 1 : 0)) {
    if (c < '0' || c > '9') throw Bad(token, "a bad number");
    value = value * 10 + (c - '0');
  }
  return negative ? -value : value;
}

// The parts of a token after its head, each introduced by one of the marks:
// (mark, text up to the next mark). A {...} part keeps its braces' content.
inline std::vector<std::pair<char, std::string>> Parts(std::string_view token, std::string_view body,
                                                       std::string_view marks) {
  std::vector<std::pair<char, std::string>> parts;
  std::size_t p = 0;
  while (p < body.size()) {
    const char mark = body[p];
    if (marks.find(mark) == std::string_view::npos) throw Bad(token, "an unknown mark");
    std::size_t end;
    if (mark == '{') {
      end = body.find('}', p);
      if (end == std::string_view::npos) throw Bad(token, "an open '{'");
      parts.emplace_back(mark, std::string(body.substr(p + 1, end - p - 1)));
      p = end + 1;
      continue;
    }
    end = body.find_first_of(marks, p + 1);
    if (end == std::string_view::npos) end = body.size();
    parts.emplace_back(mark, std::string(body.substr(p + 1, end - p - 1)));
    p = end;
  }
  return parts;
}

// A text of the form: '_' for each blank.
inline std::string Blanks(std::string_view text) {
  std::string result(text);
  for (char& c : result)
    if (c == '_') c = ' ';
  return result;
}

inline std::vector<std::string> CommaItems(std::string_view text) {
  std::vector<std::string> items;
  std::size_t p = 0;
  while (p <= text.size()) {
    const std::size_t comma = std::min(text.find(',', p), text.size());
    if (comma > p) items.emplace_back(text.substr(p, comma - p));
    p = comma + 1;
  }
  return items;
}

inline void SetGenderCases(std::string_view token, std::string_view text, TRodzajCasus& record) {
  std::size_t p = 0;
  while (p < text.size()) {
    const std::size_t end = std::min(text.find(';', p), text.size());
    const std::string_view pair = text.substr(p, end - p);
    const std::size_t eq = pair.find('=');
    if (eq == std::string_view::npos) throw Bad(token, "a gender/case pair without '='");
    const int slot = Number(token, pair.substr(0, eq));
    if (slot < 0 || slot >= TRodzajCasus::kSlots) throw Bad(token, "a gender/case slot outside 0..5");
    record.SetCases(static_cast<std::uint8_t>(slot), pair.substr(eq + 1));
    p = end + 1;
  }
}

}  // namespace polish_builder_detail

// Where a built utterance translates from and to, and its dictionaries.
struct PolishUtteranceOptions {
  int Source = kLangPolish;
  int Target = kLangEnglish;
  TPodZestawSlownikow* Dictionaries = nullptr;
};

// A Polish utterance built from the text form, in a list of its own or
// appended to a given list (a word's nested utterances).
class PolishUtterance {
 public:
  explicit PolishUtterance(std::string_view text, PolishUtteranceOptions options = {})
      : builder_(std::make_unique<UtteranceBuilder<TWypowiedzeniePl>>(options.Source, options.Target,
                                                                      options.Dictionaries)) {
    Append(text);
  }
  PolishUtterance(TWypowiedzenia& list, std::string_view text)
      : builder_(std::make_unique<UtteranceBuilder<TWypowiedzeniePl>>(list)) {
    Append(text);
  }

  TWypowiedzeniePl& operator*() { return builder_->Utterance(); }
  TWypowiedzeniePl* operator->() { return &builder_->Utterance(); }
  TWypowiedzeniePl& Utterance() { return builder_->Utterance(); }
  TWypowiedzenia& List() { return builder_->List(); }
  TWypSlowoPl& Word(int i) { return *Utterance().Word(i); }
  // The group of word i (the no-group object when it has none).
  TCustomWypGrupa& GroupOf(int i) { return *Utterance().GroupOf(i); }
  // A nested utterance of word i (a bracketed part) from the text form.
  TWypowiedzeniePl& Nest(int i, std::string_view text) {
    nested_.push_back(std::make_unique<PolishUtterance>(Word(i).EnsureSubUtterances(), text));
    return nested_.back()->Utterance();
  }

  // Appends the words of a text form.
  void Append(std::string_view text) {
    using namespace polish_builder_detail;
    std::size_t p = 0;
    bool clauseStart = false;
    struct OpenGroup {
      std::string Header;
      int First;
    };
    std::unique_ptr<OpenGroup> group;
    while (p < text.size()) {
      if (text[p] == ' ') {
        ++p;
        continue;
      }
      const std::size_t end = std::min(text.find(' ', p), text.size());
      std::string_view token = text.substr(p, end - p);
      p = end;
      if (token == "|") {
        clauseStart = true;
        continue;
      }
      if (token.find_first_not_of(".?!;:") == std::string_view::npos) {
        TCustomWypSlowa& words = builder_->Words();
        if (words.WordCount() == 0)
          words.LeadingText += Utf8ToEngine(token);
        else
          words.BeforeAfter(words.WordCount() - 1).After = Utf8ToEngine(token) + " ";
        continue;
      }
      if (token.front() == '[') {
        if (group) throw Bad(token, "a group inside a group");
        const std::size_t close = token.find(']');
        const std::size_t blankOrClose = close == std::string_view::npos ? token.size() : close;
        group = std::make_unique<OpenGroup>(OpenGroup{std::string(token.substr(1, blankOrClose - 1)),
                                                      builder_->Words().WordCount()});
        continue;
      }
      const bool closes = token.back() == ']';
      if (closes) token.remove_suffix(1);
      AddWord(token, clauseStart);
      clauseStart = false;
      if (closes) {
        if (!group) throw Bad(token, "a ']' without a group");
        AddGroup(group->Header, group->First, builder_->Words().WordCount() - 1);
        group.reset();
      }
    }
    if (group) throw Bad(group->Header, "a group without its ']'");
  }

 private:
  void AddWord(std::string_view token, bool clauseStart) {
    using namespace polish_builder_detail;
    const std::size_t bar = token.find('|');
    const std::string_view wordPart = token.substr(0, bar);
    const std::size_t headEnd = std::min(wordPart.find_first_of("/:%#&{"), wordPart.size());
    HandWord hand{.text = Blanks(wordPart.substr(0, headEnd))};
    if (hand.text.empty()) throw Bad(token, "a word without text");
    std::vector<std::pair<std::string, std::string>> fields;
    std::string genderCases;
    for (const auto& [mark, value] : Parts(token, wordPart.substr(headEnd), "/:%#&{")) {
      switch (mark) {
        case '/': hand.base = Blanks(value); break;
        case ':': hand.code = Number(token, value); break;
        case '%': hand.cls = Number(token, value); break;
        case '#':
          for (const std::string& f : CommaItems(value)) hand.features.Include(Number(token, f));
          break;
        case '&': {
          const std::size_t eq = value.find('=');
          if (eq == std::string::npos) throw Bad(token, "a field without '='");
          fields.emplace_back(value.substr(0, eq), value.substr(eq + 1));
          break;
        }
        case '{': genderCases = value; break;
        default: break;
      }
    }
    if (clauseStart) hand.features.Include(feature::ClauseStart);
    const int i = builder_->Add(hand);
    TWypSlowoPl& word = Word(i);
    if (!genderCases.empty()) SetGenderCases(token, genderCases, word.GenderCases);
    for (const auto& [key, value] : fields) SetWordField(token, word, key, value);
    std::size_t from = bar;
    while (from != std::string_view::npos) {
      const std::size_t next = token.find('|', from + 1);
      AddMeaning(token, i, token.substr(from + 1, next == std::string_view::npos ? next : next - from - 1));
      from = next;
    }
  }

  void SetWordField(std::string_view token, TWypSlowoPl& word, const std::string& key, const std::string& value) {
    using polish_builder_detail::Bad;
    using polish_builder_detail::Number;
    if (key == "imp" || key == "ready") {
      (key == "imp" ? word.ImpliedSubject : word.ReadyRendering) = Utf8ToEngine(polish_builder_detail::Blanks(value));
      return;
    }
    const int n = Number(token, value);
    if (key == "pn") word.PersonNumberCode = n;
    else if (key == "vt") word.TenseCode = n;
    else if (key == "va") word.AspectCode = n;
    else if (key == "vox") word.VoiceCode = n;
    else if (key == "N") word.NegationCode = n;
    else if (key == "inf") word.InfinitiveMark = n;
    else if (key == "rdz") word.Gender = n;
    else if (key == "lba") word.Number = n;
    else if (key == "out") word.OutputFlag = static_cast<std::uint8_t>(n);
    else if (key == "tr") word.TranslateFlag = static_cast<std::uint8_t>(n);
    else if (key == "role") word.PronounRole = static_cast<std::uint8_t>(n);
    else if (key == "cap") word.SourceCapital = static_cast<std::uint8_t>(n);
    else throw Bad(token, "an unknown word field " + key);
  }

  void AddMeaning(std::string_view token, int i, std::string_view text) {
    using namespace polish_builder_detail;
    // The senses come last, each up to the next '~'.
    std::vector<std::string> senses;
    const std::size_t tilde = text.find('~');
    for (std::size_t p = tilde; p != std::string_view::npos;) {
      const std::size_t next = text.find('~', p + 1);
      senses.emplace_back(text.substr(p + 1, next == std::string_view::npos ? next : next - p - 1));
      p = next;
    }
    text = text.substr(0, tilde);
    const std::size_t headEnd = std::min(text.find_first_of(":%*^@{"), text.size());
    if (headEnd == 0) throw Bad(token, "a meaning without headword");
    int code = -1;
    int cls = word_class::NoClass;
    int kind = kKindMain;
    int mark = kNormalPriority;
    std::string cases, genderCases;
    for (const auto& [m, value] : Parts(token, text.substr(headEnd), ":%*^@{")) {
      switch (m) {
        case ':': code = Number(token, value); break;
        case '%': cls = Number(token, value); break;
        case '*':
          if (value.size() != 1) throw Bad(token, "a priority mark of more than one character");
          mark = value == "0" ? 0 : static_cast<unsigned char>(value[0]);
          break;
        case '^':
          if (value == "u") kind = kKindUser;
          else if (value == "s") kind = kKindSecondMain;
          else if (value == "p") kind = kKindProperNames;
          else if (value == "m") kind = kKindMain;
          else throw Bad(token, "an unknown dictionary kind");
          break;
        case '@': cases = value; break;
        case '{': genderCases = value; break;
        default: break;
      }
    }
    if (cls == word_class::NoClass && InRange(code, 0, 255))
      cls = WordClassOfCode(static_cast<std::uint8_t>(code), Utterance().SourceLanguage);
    TZnaczenie& m = builder_->Meaning(i, Blanks(text.substr(0, headEnd)), code, cls, kind);
    m.PriorityMark = mark;
    m.CaseNumberCodes = Utf8ToEngine(cases);
    if (!genderCases.empty()) SetGenderCases(token, genderCases, m.GenderCases);
    for (std::string sense : senses) {
      auto sub = std::make_unique<TTransSlownikPodrekord>();
      sub->Rflag = sense.ends_with('!');
      if (sub->Rflag) sense.pop_back();
      const std::size_t slash = sense.find('/');
      sub->Code = Utf8ToEngine(sense.substr(0, slash));
      if (slash != std::string::npos) sub->Marker = Utf8ToEngine(sense.substr(slash + 1));
      m.MutableEntry().Subrecords.Items.push_back(std::move(sub));
    }
  }

  void AddGroup(const std::string& header, int first, int last) {
    using namespace polish_builder_detail;
    if (header.empty()) throw Bad(header, "a group without its class");
    int groupClass;
    switch (header[0]) {
      case 'N': groupClass = group_class::Noun; break;
      case 'V': groupClass = group_class::Verb; break;
      case 'X': groupClass = group_class::None; break;
      default: throw Bad(header, "a group class other than N, V or X");
    }
    const std::size_t kindEnd = std::min(header.find_first_of("@!&", 1), header.size());
    const int kind = kindEnd > 1 ? Number(header, std::string_view(header).substr(1, kindEnd - 1)) : 0;
    if (last < first) throw Bad(header, "a group without words");
    TCustomWypGrupa& group = builder_->Group(first, last, groupClass, kind);
    for (const auto& [mark, value] : Parts(header, std::string_view(header).substr(kindEnd), "@!&")) {
      if (mark == '@') {
        group.CaseNumberCodes = Utf8ToEngine(value);
      } else if (mark == '!') {
        for (const std::string& f : CommaItems(value)) group.IncludeFlag(Number(header, f));
      } else {
        const std::size_t eq = value.find('=');
        if (eq == std::string::npos) throw Bad(header, "a field without '='");
        const std::string key = value.substr(0, eq);
        if (key == "sel") {
          if (value.size() != eq + 2) throw Bad(header, "a selected case of more than one letter");
          static_cast<TWypGrupaPl&>(group).SelectedCase = value[eq + 1];
          continue;
        }
        const int n = Number(header, std::string_view(value).substr(eq + 1));
        if (key == "lba") group.Number = n;
        else if (key == "rdz") group.Gender = n;
        else if (key == "lbadoc") group.TargetNumber = n;
        else if (key == "rdzdoc") group.TargetGender = n;
        else if (key == "casdoc") group.TargetCase = n;
        else if (key == "pn") group.PersonNumberCode = n;
        else if (key == "vc") group.VerbCode = n;
        else if (key == "pndoc") group.TargetPersonNumberCode = n;
        else if (key == "vcdoc") group.TargetVerbCode = n;
        else if (key == "sub") group.SubKind = static_cast<std::uint8_t>(n);
        else throw Bad(header, "an unknown group field " + key);
      }
    }
  }

  std::unique_ptr<UtteranceBuilder<TWypowiedzeniePl>> builder_;
  std::vector<std::unique_ptr<PolishUtterance>> nested_;
};

// The working texts of the words as UTF-8, joined by the separator.
inline std::string WordTexts(PolishUtterance& u, std::string_view separator = " ") {
  std::string out;
  for (int i = 0; i < u->WordCount(); ++i) {
    if (i > 0) out += separator;
    out += EngineToUtf8(u.Word(i).Text);
  }
  return out;
}

}  // namespace vrk::testing_support
