/*
 * Writes one dictionary entry to a viewer pane as a sequence of elements, each with a kind and a
 * language. RenderEntry makes an EntryRenderer for one call, and Render works on a copy of the
 * entry: head, pronunciation, numbered sub-records with their meanings, then the note and the
 * phrases. The steps follow the order of the pane, since text goes out at the caret. The headword
 * step also finds the French grammar notes that the sub-records show later. Hidden text is
 * bracketed by caret positions and reported to the caller as "start:end" runs.
 */
#include "entry_rendering.h"

#include <algorithm>

#include "engine/dictionaries/dictionary_entry.h"
#include "engine/dictionaries/dictionary_sets.h"
#include "engine/dictionaries/small_dictionaries.h"
#include "engine/foundations/affix_rules.h"
#include "engine/foundations/case_mapping.h"
#include "engine/foundations/code_pages.h"
#include "engine/foundations/edition_record.h"
#include "engine/foundations/elision.h"
#include "engine/foundations/grammar_codes.h"
#include "engine/foundations/grammar_labels.h"
#include "engine/foundations/interface_texts.h"
#include "engine/foundations/language_table.h"
#include "engine/foundations/phonetic_display.h"
#include "engine/foundations/russian_notation.h"
#include "engine/foundations/russian_to_polish_transcription.h"
#include "engine/foundations/settings_object.h"
#include "engine/foundations/string_toolkit.h"
#include "engine/foundations/text_scanning.h"
#include "engine/inflection/english_irregular_forms.h"
#include "engine/inflection/phrase_inflection.h"
#include "entry_tables.h"

namespace vrk {

namespace {

namespace kind = element_kind;

// The dialect sub-record of an English entry: this code and one of the two
// link texts.
constexpr std::string_view kDialectCode = "\xA5";
constexpr std::string_view kDialectLink = "==%";
constexpr std::string_view kDialectLinkWithReferences = "===%";
// The stress mark of Russian text and the character of English joins.
constexpr char kStressMark = '\xB4';
constexpr char kJoinMark = '\xF7';
// The separator of alternative grammar codes.
constexpr char kCodeAlternative = '\x86';
// The pronunciation display settings.
constexpr int kPronunciationNone = 2;
constexpr int kNaturalLetters = 1;

bool HasAnyOf(std::string_view text, std::string_view letters) {
  return text.find_first_of(letters) != std::string_view::npos;
}

bool HasBlank(std::string_view text) { return text.find(' ') != std::string_view::npos; }

std::string WithoutTrailingDigits(std::string_view text) {
  std::size_t end = text.size();
  while (end > 0 && text[end - 1] >= '0' && text[end - 1] <= '9') --end;
  return std::string(text.substr(0, end));
}

// The word class of a sub-record's code.
int ClassOf(std::string_view code, int language, std::string_view headword) {
  return WordClassOfEntryCode(code, static_cast<std::uint8_t>(language), true, true, headword);
}

// A Polish word that keeps the source language for this target.
bool KeepsPolishLetters(int target, std::string_view text) {
  if (target == kLangEnglish || target == kLangGerman) return HasAnyOf(text, kPolishLettersForEnglishGerman);
  if (target == kLangSpanish) return HasAnyOf(text, kPolishLettersForSpanish);
  return false;
}

// The lines of a note (its breaks CR LF, CR or LF).
std::vector<std::string> NoteLines(std::string_view note) {
  std::vector<std::string> lines;
  std::size_t from = 0;
  // from may equal the size, so a note that ends in a break gives a last empty line, and an empty
  // note gives one empty line.
  while (from <= note.size()) {
    const std::size_t end = note.find_first_of("\r\n", from);
    if (end == std::string_view::npos) {
      lines.emplace_back(note.substr(from));
      break;
    }
    lines.emplace_back(note.substr(from, end - from));
    from = end + (note.compare(end, 2, "\r\n") == 0 ? 2 : 1);
  }
  return lines;
}

// One object serves one entry: small_ and the notes change while it writes and are not set back
// for a second call. It keeps references to the pane, the request and the run list, which must
// outlive it. S_ and T_ are the languages of the pair, UI_ that of the labels.
class EntryRenderer {
 public:
  EntryRenderer(ViewerPane& pane, const RenderRequest& request, const RenderLanguages& languages,
                std::vector<std::string>& hiddenRuns)
      : pane_(pane), request_(request), S_(languages.Source), T_(languages.Target), UI_(languages.Interface),
        hiddenRuns_(hiddenRuns), small_(request.SmallPrint) {}

  void Render(const TTransSlownikSlowo& entry);

 private:
  // --- Writing ----------------------------------------------------------------
  void Write(std::string_view text, int elementKind, int language, bool lineBefore = false, bool lineAfter = false) {
    WriteElement({std::string(text), elementKind, language, lineBefore, lineAfter, small_, {}});
  }
  void WriteElement(const EntryElement& element) {
    // Empty pieces are dropped here, so writers pass texts that may be empty without testing them.
    // An empty text with a line break still goes through, which keeps the blank lines of a note.
    if (element.Text.empty() && element.Wide.empty() && !element.LineBefore && !element.LineAfter) return;
    pane_.WriteElement(element);
  }
  void Break() { pane_.LineBreak(); }
  std::string Text(int number) const { return GetInterfaceText(UI_, number); }
  // A hidden run: from where the caret stands now to where it stands at the end.
  int RunStart() const { return pane_.CaretPosition(); }
  // Ends a run opened with RunStart. The end is exclusive, and a run in which nothing moved the
  // caret is not recorded. Runs are added as they are written, so the list ascends while the pane
  // is filled forwards.
  void RunEnd(int start) {
    const int end = pane_.CaretPosition();
    if (end > start) hiddenRuns_.push_back(std::to_string(start) + ":" + std::to_string(end));
  }

  // --- The writers ---------------------------------------------------------------
  void WriteHeadword(const TTransSlownikSlowo& entry);
  void WriteHeadwordNotes(const TTransSlownikSlowo& entry);
  void WritePronunciation(const TTransSlownikSlowo& entry);
  void WritePhoneticText(std::string_view display, int variant);
  void WriteRussianLine(std::string_view text);
  bool WriteGrammarLabels(std::string_view headword, std::string_view code, bool lineAfter);
  void WriteSubrecord(const TTransSlownikSlowo& entry, const TTransSlownikPodrekord& subrecord, std::string_view note,
                      bool labels, int number);
  void WriteDialectSubrecord(const TTransSlownikPodrekord& subrecord);
  void WriteMeaning(const TTransSlownikSlowo& entry, const TTransSlownikPodrekord& subrecord,
                    const TTransSlownikZnaczenie& meaning, bool namesHeadword, bool nextIsLastAndHidden,
                    bool separatorFollows);
  void WriteGenderNote(const TTransSlownikSlowo& entry, const TTransSlownikPodrekord& subrecord,
                       const TTransSlownikZnaczenie& meaning, int word);
  void WriteRection(const TTransSlownikRekcja& rection);
  bool WriteDerivedFormNote(std::string_view headword, std::string_view code, std::string_view note,
                            std::string_view link);
  void WriteHiddenSubrecord(const TTransSlownikPodrekord& subrecord, int number);
  void WriteNote(std::string_view headword);
  void WritePhrases(const TTransSlownikSlowo& entry);

  // --- What the writers read ------------------------------------------------------
  std::string PronunciationOf(std::string_view headword) const;
  std::string DataBody(TTransSlownikDanych* list, std::string_view word) const;
  int WordLanguage(const TTransSlownikPodrekord& subrecord, const TTransSlownikZnaczenie& meaning,
                   std::string_view word, int meaningLanguage) const;
  std::string DisplayWord(const TTransSlownikSlowo& entry, std::string_view word) const;
  std::string Shown(std::string_view text, int language) const {
    const std::string separated = SeparateRussianStress(text, language, true, true);
    return AddSpanishInvertedMark(separated, separated.empty() ? '\0' : separated.back(), language);
  }

  ViewerPane& pane_;
  const RenderRequest& request_;
  const int S_;
  const int T_;
  const int UI_;
  std::vector<std::string>& hiddenRuns_;
  // Starts as the request says, is switched on by a dialect sub-record, stays on for what follows
  // it and is switched off before the note and the phrases.
  bool small_;
  // The French grammar note of the entry, or of single sub-records.
  std::string grammarNote_;
  std::vector<std::string> subrecordNotes_;
};

void EntryRenderer::Render(const TTransSlownikSlowo& entry) {
  // 1. The work copy.
  TTransSlownikSlowo work;
  // The caller's entry must stay as it is, whereas the next two steps change the sub-records and
  // meanings; the writers below get the copy.
  work.Assign(entry);
  work.KeepSubrecordGroup(request_.Group);
  MakeEnglishAdverbMeanings(S_, T_, work);
  // Sized after the sub-records are settled, because the notes are stored and read by index into
  // the copy.
  subrecordNotes_.assign(static_cast<std::size_t>(work.Subrecords.Count()), std::string());

  // 2.-6. The head of the entry.
  Write(request_.Prefix, kind::Headword, UI_);
  if (S_ == kLangFrench && FrenchAspiratedH(work.Headword, true)) Write("*", kind::Headword, S_);
  WriteHeadword(work);
  WriteHeadwordNotes(work);
  Break();
  WritePronunciation(work);

  // 7.-8. The sub-records, their labels once when they share their code.
  const bool share = SubrecordsShareCode(work);
  const TTransSlownikPodrekord* first = work.Subrecords.Count() > 0 ? work.Subrecords.Items.front().get() : nullptr;
  if (first != nullptr && share && !first->Flag239) WriteGrammarLabels(work.Headword, first->Code, true);
  const auto language = static_cast<std::uint8_t>(S_);
  const WordClassSet filter = WordClassesOfCode(static_cast<std::uint8_t>(request_.FilterCode), language);
  // The filter applies only where there is a choice: an entry with a single sub-record is shown
  // whatever its class.
  const bool filtered = request_.FilterCode != 0 && work.Subrecords.Count() > 1;
  int number = 1;
  for (int i = 0; i < work.Subrecords.Count(); ++i) {
    const TTransSlownikPodrekord& subrecord = *work.Subrecords.Items[static_cast<std::size_t>(i)];
    // Tested before the filter, so a dialect sub-record is shown whatever class is asked for. It
    // takes no number.
    if (S_ == kLangEnglish && subrecord.Code == kDialectCode &&
        (subrecord.Marker == kDialectLink || subrecord.Marker == kDialectLinkWithReferences)) {
      if (i > 0) Break();
      small_ = true;
      WriteDialectSubrecord(subrecord);
      continue;
    }
    if (filtered) {
      const int wordClass = ClassOf(subrecord.Code, S_, work.Headword);
      // A class of 32 or more has no bit in the set and is left out before the shift.
      if (wordClass >= 32 || ((filter >> wordClass) & 1U) == 0) continue;
    }
    if (work.Headword == kHiddenSubrecordHeadword && subrecord.Code == kHiddenSubrecordCode) continue;
    WriteSubrecord(work, subrecord, subrecordNotes_[static_cast<std::size_t>(i)], !share, number);
    // Counts the sub-records written, not i: if the first two of three are left out, the third, at
    // index 2, is numbered 1.
    ++number;
  }
  // 9. The second sub-record list: written invisibly.
  if (work.Subrecords2.Count() > 0) WriteHiddenSubrecord(*work.Subrecords2.Items.front(), number);

  // 10. The note and the phrases.
  small_ = false;
  Break();
  Break();
  if (request_.StandAlone && Settings().NotatkiPodHaslem) WriteNote(work.Headword);
  if (request_.ShowPhrases) WritePhrases(work);
}

void EntryRenderer::WriteHeadword(const TTransSlownikSlowo& entry) {
  Write(Shown(entry.Headword, S_), kind::Headword, S_);
}

// Writes what follows the headword on its line. For French it also decides where the grammar note
// goes: into grammarNote_, written here, or into subrecordNotes_, which WriteDerivedFormNote
// writes later, so this must run before the sub-records.
void EntryRenderer::WriteHeadwordNotes(const TTransSlownikSlowo& entry) {
  const std::string& headword = entry.Headword;
  // 11. A Polish reflexive verb.
  if (S_ == kLangPolish && entry.Subrecords.Count() > 0 && entry.Subrecords.Items.front()->Rflag)
    Write(" się"_w, kind::Forms, S_);
  // 12. Irregular English forms, each after its label.
  if (S_ == kLangEnglish) {
    const auto form = [&](int label, std::string_view text) {
      Write("  " + Text(label) + " ", kind::FormLabel, UI_);
      Write(text, kind::Forms, S_);
    };
    std::string plural, past, participle, comparative, superlative;
    if (EnglishIrregularPlural(headword, false, plural)) form(2069, plural);
    if (EnglishIrregularVerbForms(headword, false, past, participle)) {
      // Equal forms share one label: "made" stands once, while "went" and "gone" get a label each.
      if (past != participle) {
        form(2071, past);
        form(2072, participle);
      } else {
        form(2070, past);
      }
    }
    if (EnglishIrregularComparison(headword, false, comparative, superlative)) {
      form(2076, comparative);
      form(2077, superlative);
    }
  }
  // 13. The French grammar note of the data list: the entry's, or its
  // adjectives' and determiners'.
  if (S_ == kLangFrench && request_.StandAlone && !HasBlank(headword) && request_.Dictionaries != nullptr) {
    const std::string body = DataBody(request_.Dictionaries->Data1.get(), headword);
    if (!body.empty() && body != "=") {
      const auto isAdjective = [&](const TTransSlownikPodrekord& s) {
        const int c = ClassOf(s.Code, S_, headword);
        return c == word_class::Adjective || c == word_class::Determiner;
      };
      const int count = entry.Subrecords.Count();
      // A note that starts with "pl " goes to the whole entry, and so does one for a lone
      // sub-record or for an entry that opens with an adjective or determiner. Otherwise it goes
      // to the later sub-records of those classes. The count is tested before front(), which an
      // empty list does not have.
      if (body.starts_with("pl ") || count < 2 || isAdjective(*entry.Subrecords.Items.front())) {
        grammarNote_ = body;
      } else {
        for (int i = 0; i < count; ++i)
          if (isAdjective(*entry.Subrecords.Items[static_cast<std::size_t>(i)]))
            subrecordNotes_[static_cast<std::size_t>(i)] = body;
      }
    }
    if (!grammarNote_.empty()) {
      const bool polish = T_ == kLangPolish && HasAnyOf(grammarNote_, kPolishNoteLetters);
      Write("  " + grammarNote_, kind::Forms, polish ? kLangPolish : S_);
    }
  }
  // 14. The mark of the user dictionary.
  if (request_.DictionaryKind == 2) Write("  [" + Text(1433) + "]", kind::FormLabel, UI_);
}

// Gives an empty text for a missing list, an unknown word and a blank body alike; callers take
// empty as nothing to show.
std::string EntryRenderer::DataBody(TTransSlownikDanych* list, std::string_view word) const {
  int line = 0;
  if (list == nullptr || !list->FindWord(word, line)) return {};
  return Trim(list->GetBody(line));
}

std::string EntryRenderer::PronunciationOf(std::string_view headword) const {
  // The entry carries no pronunciation of its own: the pair's list gives it.
  return request_.Dictionaries != nullptr ? DataBody(request_.Dictionaries->Swm.get(), headword) : std::string();
}

// Source languages other than English, French and Russian get no line. For Russian the line can be
// built from the headword itself, so it may appear even when the option turns the lookup off.
void EntryRenderer::WritePronunciation(const TTransSlownikSlowo& entry) {
  const int option = Settings().WyswietlajWymowe;
  const std::string pronunciation = option == kPronunciationNone ? std::string() : PronunciationOf(entry.Headword);
  // 16. English and French: the phonetic display, in the phonetic font or in letters.
  if (S_ == kLangEnglish || S_ == kLangFrench) {
    // Leaves without a break, so an entry with no pronunciation gets no empty line.
    if (pronunciation.empty() || pronunciation == "[]") return;
    const std::string display = PhoneticDisplayText(pronunciation, S_, option, 0);
    if (display.empty()) return;
    WritePhoneticText(display, option);
    Break();
    return;
  }
  // 17. Russian: a line under the headword by the setting.
  if (S_ != kLangRussian) return;
  const std::string separated = SeparateRussianStress(entry.Headword, S_, false, false);
  std::string line;
  switch (Settings().RusWyswietlajPodHaslem) {
    case 1: line = "(" + CyrillicToPolishSpelling(separated, true) + ")"; break;
    case 2: line = "(" + CyrillicToLatinTranslit(separated, true) + ")"; break;
    case 0:
      // The phonetic form needs the word class of the first sub-record, so a phrase or an entry
      // without sub-records falls through to the pronunciation from the list.
      if (!HasBlank(entry.Headword) && entry.Subrecords.Count() > 0) {
        const int wordClass = ClassOf(entry.Subrecords.Items.front()->Code, S_, entry.Headword);
        line = "[" + PhoneticDisplayText(entry.Headword, S_, 0, wordClass) + "]";
        break;
      }
      [[fallthrough]];
    default: line = pronunciation; break;
  }
  if (line.empty()) return;
  WriteRussianLine(line);
  Break();
}

// The variant is the display setting: 1 asks for letters, any other value for the phonetic font.
// French letters go out in one piece; English ones are split by face below.
void EntryRenderer::WritePhoneticText(std::string_view display, int variant) {
  const auto phonetic = [&](std::string_view text) {
    WriteElement({std::string(text), kind::Phonetic, S_, false, false, small_,
                  PhoneticDisplayToUnicode(text, S_, variant)});
  };
  const auto letters = [&](std::string_view text) {
    WriteElement({std::string(text), kind::NaturalLetters, S_, false, false, small_,
                  AnsiToWideText(text, S_ == kLangEnglish ? kLangPolish : S_, true)});
  };
  if (variant != kNaturalLetters) return phonetic(display);
  if (S_ == kLangFrench) return letters(display);
  // English in letters: the Polish letters in the letters' face, the rest in
  // the phonetic font; runs of one face are written together.
  std::string run;
  bool runLetters = false;
  const auto flush = [&] {
    if (!run.empty()) runLetters ? letters(run) : phonetic(run);
    run.clear();
  };
  for (char c : display) {
    const bool isLetter = Byte(c) == 163 || Byte(c) == 191;
    // The run is flushed while runLetters still names its face; changing the flag first would send
    // it to the wrong one. The display a, byte 191, b gives three elements: phonetic, letters,
    // phonetic.
    if (isLetter != runLetters) flush();
    runLetters = isLetter;
    run += Byte(c) == 163 ? '\xB3' : c;
  }
  flush();
}

void EntryRenderer::WriteRussianLine(std::string_view text) {
  // The line is in Polish letters; each stress mark becomes a combining
  // acute accent over the letter before it.
  std::size_t from = 0;
  for (;;) {
    const std::size_t mark = text.find(kStressMark, from);
    Write(text.substr(from, mark == std::string_view::npos ? text.npos : mark - from), kind::RussianPronunciation,
          kLangPolish);
    if (mark == std::string_view::npos) break;
    // The element keeps the mark as its byte text and carries the accent as its Unicode text.
    // Standing alone, it combines with the letter that ends the element before it.
    WriteElement({std::string(1, kStressMark), kind::RussianPronunciation, kLangPolish, false, false, small_, u"\u0301"});
    from = mark + 1;
  }
}

// Returns whether anything was written, which also keeps lineAfter from adding an empty line for a
// code without a label.
bool EntryRenderer::WriteGrammarLabels(std::string_view headword, std::string_view code, bool lineAfter) {
  bool written = false;
  // 18. Test builds: the code itself.
  if (request_.ShowQualifiers && AppConst().TestBuild) {
    Write("(" + std::string(code) + ") ", kind::Meaning, UI_);
    written = true;
  }
  // 19. Alternative codes (German only; the others keep the first).
  std::string text(code);
  if (S_ != kLangGerman) text = text.substr(0, text.find(kCodeAlternative));
  std::vector<std::string> alternatives;
  for (std::size_t from = 0;;) {
    const std::size_t end = text.find(kCodeAlternative, from);
    alternatives.push_back(text.substr(from, end == std::string::npos ? std::string::npos : end - from));
    if (end == std::string::npos) break;
    from = end + 1;
  }
  // 20. Each distinct label with its gender, " lub " between two.
  std::vector<std::pair<std::string, std::string>> shown;
  // A headword with a blank gets a label only as a verb or under one of the two codes tested
  // first; otherwise the label stays empty and the alternative is skipped.
  for (const std::string& alternative : alternatives) {
    const int wordClass = ClassOf(alternative, S_, headword);
    std::string label;
    if (S_ == kLangFrench && alternative == "81")
      label = Text(2091);
    else if (S_ == kLangItalian && alternative == "71")
      label = Text(2092);
    else if (HasBlank(headword) && wordClass == word_class::Verb)
      label = Text(2091);
    else if (!HasBlank(headword))
      label = EntryCodeAbbreviation(alternative, S_, UI_);
    if (label.empty()) continue;
    // Label and gender are compared together: the same part of speech in two genders is shown
    // twice, joined by " lub ", but an equal pair only once.
    const std::pair<std::string, std::string> item{label, GenderNumberLabel(alternative, S_, true)};
    if (std::find(shown.begin(), shown.end(), item) != shown.end()) continue;
    if (!shown.empty()) Write(" lub ", kind::Bracket, UI_);
    shown.push_back(item);
    Write(item.first, kind::PartOfSpeech, UI_);
    if (!item.second.empty()) Write(" " + item.second, kind::Gender, UI_);
  }
  // The labels end with a blank before what follows them.
  if (!shown.empty()) {
    Write(" ", shown.back().second.empty() ? kind::PartOfSpeech : kind::Gender, UI_);
    written = true;
  }
  // 21.
  if (lineAfter && written) Break();
  return written;
}

// The number is the caller's, and labels is false when the labels were dealt with above the list.
// Flag239 suppresses the labels and the derived-form note together, which also leaves
// namesHeadword false for the meanings.
void EntryRenderer::WriteSubrecord(const TTransSlownikSlowo& entry, const TTransSlownikPodrekord& subrecord,
                                   std::string_view note, bool labels, int number) {
  // 22.-23.
  Break();
  Write(std::to_string(number) + ". ", kind::Meaning, T_);
  bool namesHeadword = false;
  if (!subrecord.Flag239) {
    if (labels) WriteGrammarLabels(entry.Headword, subrecord.Code, false);
    namesHeadword = WriteDerivedFormNote(entry.Headword, subrecord.Code, note, subrecord.Marker);
  }
  // 24.
  const int n = subrecord.Meanings.Count();
  for (int i = 0; i < n; ++i) {
    // Looks one meaning ahead: before a hidden last meaning the separator must be hidden as well.
    // Of A, B and a hidden C, a copy then keeps "A, B" with no comma at its end. The last item is
    // read only when i is n - 2, so its index is valid.
    const bool nextIsLastAndHidden = i == n - 2 && subrecord.Meanings.Items[static_cast<std::size_t>(n - 1)]->Marked;
    WriteMeaning(entry, subrecord, *subrecord.Meanings.Items[static_cast<std::size_t>(i)], namesHeadword,
                 nextIsLastAndHidden, i < n - 1);
  }
}

void EntryRenderer::WriteDialectSubrecord(const TTransSlownikPodrekord& subrecord) {
  Write(Text(2075) + " = ", kind::Meaning, UI_, true);
  const int n = subrecord.Meanings.Count();
  for (int i = 0; i < n; ++i) {
    const std::string text = subrecord.Meanings.Items[static_cast<std::size_t>(i)]->GetText();
    std::string shown;
    if (!ApplyPrefixRules(text, "a =,an =,the =,to =", shown, true)) shown = text;
    Write(shown, kind::Meaning, T_);
    // The references are asked for by the text as shown, after the prefix rules, and only where
    // the request has set a callback.
    if (subrecord.Marker == kDialectLinkWithReferences && request_.ShowReferences) request_.ShowReferences(shown);
    if (i < n - 1) Write(", ", kind::Meaning, T_);
  }
}

// Picks the language of one word of a meaning; the first matching case wins. Source text can stand
// among the meanings, recognised by the sub-record's code, by a Russian abbreviation's qualifier
// or by Polish letters in the word, and then goes out in the source language. Otherwise the
// meaning's own language holds.
int EntryRenderer::WordLanguage(const TTransSlownikPodrekord& subrecord, const TTransSlownikZnaczenie& meaning,
                                std::string_view word, int meaningLanguage) const {
  if (S_ == kLangEnglish && IsInAngleList(subrecord.Code, kEnglishSourceWordCodes, false, false)) return S_;
  if (S_ == kLangRussian) {
    const std::string qualifiers = meaning.GetQualifiersText();
    if (qualifiers.find("skrót:"_w) != std::string::npos || qualifiers.find("skrót od:"_w) != std::string::npos)
      return S_;
  }
  if (S_ == kLangPolish && IsInAngleList(subrecord.Code, kPolishSourceWordCodes, false, false)) return S_;
  if (S_ == kLangPolish && KeepsPolishLetters(T_, word)) return S_;
  return meaningLanguage;
}

// Turns a stored word into the one shown. For an English source "$" is replaced by a base built
// from the headword, and for a German target "sichD" by plain "sich"; both return before any other
// step.
std::string EntryRenderer::DisplayWord(const TTransSlownikSlowo& entry, std::string_view word) const {
  if (S_ == kLangEnglish && word == "$") return EnglishParticipleBase(entry.Headword);
  if (T_ == kLangGerman && word == "sichD") return "sich";
  std::string shown = SeparateRussianStress(word, T_, true, true);
  if (T_ == kLangEnglish) {
    // Doubled marks must go first: with F7 for the mark, a F7 F7 b F7 c becomes "a-bc", while
    // erasing first would give "abc".
    shown = ReplaceAll(shown, "\xF7\xF7", "-");
    std::erase(shown, kJoinMark);
    shown = ReplaceAll(shown, "of%", "of");
  }
  return shown;
}

// Writes one meaning and what separates it from the next. A Marked meaning goes out as one hidden
// piece and returns early, with no gender note or rections. Others are written word by word, since
// qualifiers and languages can differ from word to word.
void EntryRenderer::WriteMeaning(const TTransSlownikSlowo& entry, const TTransSlownikPodrekord& subrecord,
                                 const TTransSlownikZnaczenie& meaning, bool namesHeadword, bool nextIsLastAndHidden,
                                 bool separatorFollows) {
  // 25.
  const bool variant = meaning.OldPaired;
  int elementKind = kind::Meaning;
  if (variant) elementKind = kind::Variant;
  if (namesHeadword) elementKind = kind::HeadwordMeaning;
  // A meaning with NewPaired set is followed directly by the next one, without a separator.
  const bool separator = separatorFollows && !meaning.NewPaired;
  const std::string separatorText = meaning.SecondPreference ? "; " : ", ";

  // 26. A hidden meaning, with its separator.
  if (meaning.Marked) {
    // One run covers the meaning and its separator, so a copy drops both: A, a hidden B and C
    // leave "A, C".
    const int start = RunStart();
    WriteElement({meaning.GetTextWithQualifiers() + " ", kind::Hidden, T_, false, false, true, {}});
    if (separator) WriteElement({separatorText, kind::Hidden, UI_, false, false, true, {}});
    RunEnd(start);
    return;
  }

  // 27. The meaning word by word.
  const std::string text = meaning.GetText();
  int language = T_;
  // A meaning equal to the headword and with an accented letter of the source is taken as source
  // text and goes out in that language. Equality alone is not enough.
  if ((S_ == kLangPolish || S_ == kLangFrench) && HasSetChar(text, LangSetOf(S_, kSetAccented)) &&
      text == entry.Headword)
    language = S_;
  const int qualifierLanguage = Settings().NotesLanguage;
  if (request_.ShowQualifiers && AppConst().TestBuild && meaning.Forced) Write("(+) ", elementKind, language);
  if (variant) Write(" [", elementKind, language);
  const bool englishVerb = T_ == kLangEnglish && ClassOf(subrecord.Code, S_, entry.Headword) == word_class::Verb;
  const int words = meaning.WordCount();
  bool firstWord = true;
  for (int i = 0; i < words; ++i) {
    const std::string word = meaning.GetWord(i);
    // The "to" of an English infinitive is dropped, so "to go" is shown as "go"; a meaning that
    // consists of "to" alone keeps it.
    if (i == 0 && englishVerb && word == "to" && words > 1) continue;
    const std::string before = meaning.GetQualifierBefore(i);
    const std::string after = meaning.GetQualifierAfter(i);
    const bool more = i < words - 1;
    std::string shown = DisplayWord(entry, word);
    // The inverted mark opens the first word but depends on how the whole meaning ends, so the
    // last character of the full text is passed, not that of the word.
    if (firstWord) shown = AddSpanishInvertedMark(shown, text.empty() ? '\0' : text.back(), T_);
    firstWord = false;
    if (!before.empty())
      Write(before + (!shown.empty() || !after.empty() || more ? " " : ""), elementKind, qualifierLanguage);
    Write(shown, elementKind, WordLanguage(subrecord, meaning, word, language));
    if (request_.ShowQualifiers && AppConst().TestBuild && !meaning.GetWordCode(i).empty())
      Write(" " + meaning.GetWordCode(i), elementKind, language);
    if (words == 1 && !variant) WriteGenderNote(entry, subrecord, meaning, i);
    // With a qualifier q after the first of two words a and b, this line and the next give "a q
    // b"; after the last word they give "b q" with no blank at the end.
    if (!after.empty() || more) Write(" ", elementKind, language);
    if (!after.empty()) Write(after + (more ? " " : ""), elementKind, qualifierLanguage);
  }

  // 28. Rections, then the variant's closing bracket.
  if (!variant && entry.Headword != kHeadwordWithoutRections)
    for (const auto& rection : meaning.Government.Items) WriteRection(*rection);
  if (variant) Write("]", elementKind, language);

  // 29. The separator; hidden before a last meaning that is hidden.
  if (!separator) return;
  if (nextIsLastAndHidden) {
    const int start = RunStart();
    WriteElement({separatorText, kind::Hidden, UI_, false, false, true, {}});
    RunEnd(start);
  } else {
    Write(separatorText, kind::Meaning, UI_);
  }
}

// Two sets of rules apply. An entry that is not StandAlone gives the gender for one-word noun
// headwords. A StandAlone one gives it only in an edition whose first language lies from French to
// Russian, then for any word class, and a French target may add a note from the second data list.
void EntryRenderer::WriteGenderNote(const TTransSlownikSlowo& entry, const TTransSlownikPodrekord& subrecord,
                                    const TTransSlownikZnaczenie& meaning, int word) {
  const bool otherTarget = T_ >= kLangFrench && T_ <= kLangRussian;
  std::string gender;
  std::string notes;
  if (!request_.StandAlone) {
    if (otherTarget && !HasBlank(entry.Headword) && ClassOf(subrecord.Code, S_, entry.Headword) == word_class::Noun)
      gender = GenderNumberLabel(meaning.GetWordCode(word), T_, true);
  } else if (EditionFirstLanguage() >= kLangFrench && EditionFirstLanguage() <= kLangRussian) {
    if (otherTarget) gender = GenderNumberLabel(meaning.GetWordCode(word), T_, true);
    if (T_ == kLangFrench && request_.Dictionaries != nullptr) {
      const std::string body = DataBody(request_.Dictionaries->Data2.get(), meaning.GetWord(word));
      const int wordClass = ClassOf(subrecord.Code, S_, entry.Headword);
      const bool classTakesNote = !HasBlank(entry.Headword) && (wordClass == word_class::Adjective ||
                                                                 wordClass == word_class::Determiner ||
                                                                 wordClass == word_class::NoClass);
      if (!body.empty() && body != "=" && (body.starts_with("pl ") || classTakesNote)) notes = body;
    }
  }
  // Without this return a word with neither gender nor note would be followed by empty brackets.
  if (gender.empty() && notes.empty()) return;
  Write(" (", kind::Bracket, UI_);
  Write(gender, kind::Gender, UI_);
  Write(notes, kind::Grammar, UI_);
  Write(")", kind::Bracket, UI_);
}

void EntryRenderer::WriteRection(const TTransSlownikRekcja& rection) {
  const bool shown = (S_ >= kLangEnglish && S_ <= kLangSpanish && T_ == kLangPolish) ||
                     ((S_ == kLangPolish || S_ == kLangRussian) && (T_ == kLangPolish || T_ == kLangRussian)) ||
                     (S_ == kLangPolish && T_ == kLangEnglish);
  if (!shown) return;
  // 30.
  const std::string sourcePreposition = WithoutTrailingDigits(rection.SourcePreposition);
  const std::string& targetPreposition = rection.TargetPreposition;
  // A source case counts only in its language's range, 1 to 4 for German and 1 to 6 for Polish and
  // Russian: case 5 in German becomes 0, as does every case in the other languages.
  int sourceCase = rection.SourceCase();
  if (S_ == kLangGerman)
    sourceCase = sourceCase >= 1 && sourceCase <= 4 ? sourceCase : 0;
  else if (S_ == kLangPolish || S_ == kLangRussian)
    sourceCase = sourceCase >= 1 && sourceCase <= 6 ? sourceCase : 0;
  else
    sourceCase = 0;
  // Outside 1 to 6 the whole rection is left out, except for an English target, which is written
  // whatever the case.
  const int targetCase = rection.TargetCase();
  // 31.
  if (!(targetCase >= 1 && targetCase <= 6) && T_ != kLangEnglish) return;
  const std::string_view sourcePlaceholder =
      RectionPlaceholder(S_, sourceCase, sourcePreposition, rection.Jflag, rection.Eflag);
  std::string head = " (" + sourcePreposition;
  // With the source preposition "auf" and a placeholder X the head is " (auf X: "; without a
  // preposition it is " (X: ", and with neither just " (". The closing bracket comes with the
  // target placeholder.
  if (!sourcePlaceholder.empty()) head += (sourcePreposition.empty() ? "" : " ") + std::string(sourcePlaceholder);
  if (!sourcePreposition.empty() || !sourcePlaceholder.empty()) head += ": ";
  Write(head, kind::Grammar, S_);
  if (!targetPreposition.empty()) Write(targetPreposition + " ", kind::Grammar, T_);
  Write(std::string(RectionPlaceholder(T_, targetCase, targetPreposition, rection.Jflag, rection.Eflag)) + ")",
        kind::Grammar, T_);
}

// Writes the note that precedes the meanings and returns whether they name the headword itself,
// which WriteMeaning turns into their element kind. That can be true only for English and Polish
// sources, by their lists of codes. WritePhrases passes an empty note and link and ignores the
// result.
bool EntryRenderer::WriteDerivedFormNote(std::string_view headword, std::string_view code, std::string_view note,
                                         std::string_view link) {
  switch (S_) {
    case kLangEnglish:
      // 32.
      if (const int text = DerivedFormText(code, S_); text != 0)
        Write(Text(text) + " " + Text(2062) + " ", kind::Gender, UI_);
      else if (code == "71")
        Write("(~ oneself) ", kind::Gender, UI_);
      return IsInAngleList(code, kEnglishHeadwordCodes, false, false);
    case kLangFrench:
      // 33.
      if (code == "71") {
        // The reflexive pronoun is shortened where the headword allows elision: "(s' ~)" for a
        // verb like "appeler", "(se ~)" for one like "laver".
        Write(FrenchElisionAllowed(headword) ? "(s' ~) " : "(se ~) ", kind::Gender, S_);
      } else if (!note.empty()) {
        const bool polish = T_ == kLangPolish && HasAnyOf(note, kPolishNoteLetters);
        Write("(" + std::string(note) + ") ", kind::Gender, polish ? kLangPolish : S_);
      }
      return false;
    case kLangPolish:
      // 34.
      if (const int text = DerivedFormText(code, S_); text != 0) {
        Write(Text(text) + " od ", kind::Gender, UI_);
      } else if (const std::string derived = DerivedFormNote(headword, code, link, S_, UI_, false);
                 !derived.empty()) {
        Write(derived + " ", kind::Gender, UI_);
      }
      return IsInAngleList(code, kPolishHeadwordCodes, false, false);
    default:
      return false;
  }
}

void EntryRenderer::WriteHiddenSubrecord(const TTransSlownikPodrekord& subrecord, int number) {
  // The run opens before the number, whose element asks for a new line, so that break lies in the
  // run too and a copy leaves no stray line.
  const int start = RunStart();
  Write(std::to_string(number) + ". ", kind::Hidden, T_, true);
  const int n = subrecord.Meanings.Count();
  for (int i = 0; i < n; ++i) {
    Write(subrecord.Meanings.Items[static_cast<std::size_t>(i)]->GetTextWithQualifiers(), kind::Hidden, T_);
    if (i < n - 1) Write(", ", kind::Hidden, T_);
  }
  RunEnd(start);
}

void EntryRenderer::WriteNote(std::string_view headword) {
  if (request_.Dictionaries == nullptr || !request_.Dictionaries->Notes) return;
  const std::string note = request_.Dictionaries->Notes->GetNoteForWord(headword);
  if (note.empty()) return;
  Write(Text(1435), kind::Heading, UI_, false, true);
  for (const std::string& line : NoteLines(note)) Write(line, kind::Meaning, UI_, false, true);
  Break();
}

void EntryRenderer::WritePhrases(const TTransSlownikSlowo& entry) {
  // An entry without phrases adds nothing, not even the closing break.
  if (entry.Phrases.Count() == 0) return;
  // The indents are set on the pane, not on an element, so they are put back to 0 after the last
  // phrase; otherwise later text could inherit them.
  pane_.SetParagraphIndents(5, 10);
  for (const auto& phrase : entry.Phrases.Items) {
    Write(Shown(phrase->Headword, S_) + " ", kind::Heading, S_);
    WriteDerivedFormNote(phrase->Headword, phrase->Code, {}, {});
    // The texts keep the blanks that stood around them in the line.
    const auto hidden = [&](const std::string& text) {
      if (Trim(text).empty()) return;
      const int start = RunStart();
      Write(Trim(text), kind::Hidden, T_);
      RunEnd(start);
    };
    hidden(phrase->MarkedText);
    const std::string translation = Shown(Trim(phrase->Text), T_);
    // The whole translation gets one language: for a Polish source, a single letter that
    // KeepsPolishLetters finds turns all of it into Polish.
    Write(translation, kind::Meaning, S_ == kLangPolish && KeepsPolishLetters(T_, translation) ? S_ : T_);
    hidden(phrase->MarkedText2);
    Break();
  }
  pane_.SetParagraphIndents(0, 0);
  Break();
}

}  // namespace

// Adds the runs to hiddenRuns without clearing it. The positions are those of this pane, so a
// caller that reuses the list for a freshly filled pane must empty it first.
void RenderEntry(ViewerPane& pane, const TTransSlownikSlowo& entry, const RenderRequest& request,
                 const RenderLanguages& languages, std::vector<std::string>& hiddenRuns) {
  EntryRenderer(pane, request, languages, hiddenRuns).Render(entry);
}

// Compares each code with the first one as exact text. With no sub-records the result is true: the
// lambda, and with it front(), is not reached.
bool SubrecordsShareCode(const TTransSlownikSlowo& entry) {
  const auto& items = entry.Subrecords.Items;
  return std::all_of(items.begin(), items.end(), [&](const auto& s) { return s->Code == items.front()->Code; });
}

}  // namespace vrk
