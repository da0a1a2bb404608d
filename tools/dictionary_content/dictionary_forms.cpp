// The engine's part of building the shipped dictionaries: every form of the
// coded lemmas through the engine's own generators, the cross-reference
// files made from them, and a check that main-dictionary lines parse as the
// engine reads them.
//
//   dictionary_forms paradigms IN OUT
//       IN: UTF-8 lines "lemma<TAB>code" (Polish). OUT: one line per lemma,
//         lemma<TAB>code<TAB>ok<TAB>slots<TAB>export<TAB>warnings
//       ok is 1 when the module knew the code; slots lists every form in the
//       module's slots as "name=form", export every line of the forms
//       export as "form=code=priority", warnings the export's messages;
//       the items of a field are separated by character 31.
//   dictionary_forms references --language pl|en IN OUT [--core CORE] [--headwords MAIN...]
//       IN: UTF-8 lines "headword<TAB>code" (a headword with several codes
//       on several lines), for Polish perhaps followed by a tab and the
//       forms to leave out as "form=form code" items joined by "|". OUT: the
//       cross-reference file of the language (kind "so"), built and coded by
//       the dictionary builder. CORE (UTF-8, "#" starts a comment):
//       hand-made references "form code headword"; those of a form come
//       first and replace the form's generated references of a determiner
//       or pronoun code of the same headword (Polish ones with priority 90,
//       above the references of words without inflection). MAIN (UTF-8 main-dictionary
//       source lines, the main dictionary and the proper names): the
//       headwords the references may lead to; a lemma of IN that none holds
//       gives no reference, and every word without inflection (an adverb,
//       preposition, conjunction, interjection or particle sub-record of a
//       one-word headword) gets a reference of its own with its grammar code
//       and a raised priority, above the forms of other words that are
//       spelt as it is (the first such sub-record of an entry 80, the
//       others 70, so that they keep the entry's order). Every Polish verb
//       that opens a MAIN headword of several words gives that headword a
//       reference from each of its forms (but the verbal nouns) followed by
//       the rest of the headword ("mam na imię" to "mieć na imię").
//   dictionary_forms check --pair CODE IN
//       IN: UTF-8 main-dictionary source lines. Parses every line with the
//       entry parser of the pair's main dictionary and prints counts; exits
//       with 1 when a line has no sub-record, a sub-record no meaning or a
//       meaning word a code of no word class.
#include <algorithm>
#include <array>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <map>
#include <memory>
#include <set>
#include <sstream>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/dictionaries/cross_references.h"
#include "engine/dictionaries/dictionary_builder.h"
#include "engine/dictionaries/dictionary_entry.h"
#include "engine/dictionaries/dictionary_kinds.h"
#include "engine/dictionaries/dictionary_object.h"
#include "engine/dictionaries/headword_list.h"
#include "engine/dictionaries/main_format_syntax.h"
#include "engine/foundations/edition_record.h"
#include "engine/foundations/engine_text.h"
#include "engine/foundations/grammar_codes.h"
#include "engine/foundations/language_table.h"
#include "engine/inflection/english_form_generator.h"
#include "engine/inflection/english_irregular_forms.h"
#include "engine/inflection/polish_inflection_facade.h"

namespace vrk {
namespace {

constexpr int kPolish = 0;
constexpr int kEnglish = 1;

int Usage() {
  std::cerr << "usage: dictionary_forms paradigms IN OUT\n"
               "       dictionary_forms references --language pl|en IN OUT [--core CORE] [--headwords MAIN...]\n"
               "       dictionary_forms check --pair CODE IN\n";
  return 2;
}

bool ReadText(const std::string& path, std::string& text) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return false;
  std::ostringstream s;
  s << in.rdbuf();
  text = s.str();
  return true;
}

// The engine lines of a UTF-8 file through the builder's source reader.
bool ReadSource(const std::string& path, std::vector<std::string>& lines) {
  std::string text, error;
  if (!ReadText(path, text)) {
    std::cerr << "dictionary_forms: cannot read " << path << "\n";
    return false;
  }
  if (!ReadDictionarySource(text, lines, error)) {
    std::cerr << "dictionary_forms: " << path << ": " << error << "\n";
    return false;
  }
  return true;
}

// A main dictionary of a pair with its entry syntax, for parsing source lines.
std::unique_ptr<TTransSlownik> MainDictionaryOf(int first, int second) {
  auto dictionary = std::make_unique<TTransSlownik>(kKindMain, 1, first, second, '_',
                                                    std::array<char, 4>{'#', ';', '\xD7', '$'}, "",
                                                    std::array<CharSet, 5>{});
  ApplyEntrySyntax(*dictionary, kKindMain, first, second);
  return dictionary;
}

// "lemma<TAB>code" (engine text) split in two; false without the tab.
bool SplitPair(const std::string& line, std::string& lemma, std::string& code) {
  const auto tab = line.find('\t');
  if (tab == std::string::npos) return false;
  lemma = line.substr(0, tab);
  code = line.substr(tab + 1);
  return !lemma.empty() && !code.empty();
}

// ---------------------------------------------------------------- paradigms

int Paradigms(const std::string& inPath, const std::string& outPath) {
  std::vector<std::string> lines;
  if (!ReadSource(inPath, lines)) return 1;
  std::ofstream out(outPath, std::ios::binary);
  if (!out) {
    std::cerr << "dictionary_forms: cannot write " << outPath << "\n";
    return 1;
  }
  TOdmianaPolski& facade = PolishInflection();
  std::lock_guard<std::recursive_mutex> hold(facade.Lock());
  std::vector<std::string> exported, messages;
  facade.DisplayForms = false;
  facade.ExportForms = true;
  facade.FormList = &exported;
  facade.Messages = &messages;
  auto text = [](std::string_view engine) { return EngineToUtf8(engine); };
  for (const std::string& line : lines) {
    std::string lemma, code;
    if (!SplitPair(line, lemma, code)) continue;
    exported.clear();
    messages.clear();
    facade.GenerateAll(lemma, code, lemma, false);
    bool isNoun = false;
    TBaseModulOdmiany& module = facade.ModuleForCode(code, isNoun);
    // GenerateAll reports a code its module does not know as "Błąd: ...".
    bool ok = true;
    for (const std::string& m : messages)
      if (m.starts_with("Błąd: "_w)) ok = false;
    out << text(lemma) << "\t" << text(code) << "\t" << (ok ? 1 : 0) << "\t";
    const char* sep = "";
    if (ok) {
      for (int i = 1; i <= module.SlotCount; ++i) {
        const int slot = module.SlotList[static_cast<std::size_t>(i)];
        if (!module.ExistingSlots[0].Contains(slot)) continue;
        for (int v = 1; v <= kMaxVariants; ++v) {
          const std::string& form = module.GetForm(slot, 0, v);
          if (form.empty()) continue;
          out << sep << text(module.SlotName(slot)) << "=" << text(form);
          sep = "\x1f";
        }
      }
    }
    out << "\t";
    sep = "";
    for (const std::string& e : exported) {
      out << sep << text(ReferenceForm(e)) << "=" << ReferenceCodeChar(e) << "=" << ReferencePriority(e);
      sep = "\x1f";
    }
    out << "\t";
    sep = "";
    for (const std::string& m : messages) {
      out << sep << text(m);
      sep = "\x1f";
    }
    out << "\n";
  }
  facade.FormList = nullptr;
  facade.Messages = nullptr;
  return 0;
}

// ---------------------------------------------------------------- references

// The cross-reference lines of every form of a Polish lemma, from the
// inflection facade's forms export, less the "form=form code" items listed
// in leftOut (joined by "|").
void PolishReferences(TOdmianaPolski& facade, const std::string& lemma, const std::string& code,
                      std::string_view leftOut, std::vector<std::string>& lines) {
  std::vector<std::string> exported, messages;
  facade.DisplayForms = false;
  facade.ExportForms = true;
  facade.FormList = &exported;
  facade.Messages = &messages;
  facade.GenerateAll(lemma, code, lemma, false);
  facade.FormList = nullptr;
  facade.Messages = nullptr;
  std::set<std::string, std::less<>> skipped;
  for (std::size_t start = 0; start < leftOut.size();) {
    const std::size_t end = std::min(leftOut.find('|', start), leftOut.size());
    skipped.emplace(leftOut.substr(start, end - start));
    start = end + 1;
  }
  for (std::string& e : exported)
    if (!skipped.contains(ReferenceForm(e) + "=" + std::to_string(ReferenceCodeChar(e)))) lines.push_back(std::move(e));
}

// English grammar codes of word forms (the codes the English analysis reads
// from a reference).
constexpr int kEnSingular = 1, kEnPlural = 15, kEnSingularPlural = 16;
constexpr int kEnAdjective = 21, kEnComparative = 28, kEnSuperlative = 29;
constexpr int kEnBase = 31, kEnThird = 32, kEnBaseOrPast = 35, kEnIng = 41;
constexpr int kEnPastAndParticiple = 51, kEnPast = 52, kEnParticiple = 53;
constexpr int kEnBasePastParticiple = 56, kEnBaseParticiple = 57;

// The one code of a verb form that several readings share.
int CombinedVerbCode(const std::set<int>& readings) {
  const bool base = readings.count(kEnBase) > 0;
  const bool past = readings.count(kEnPast) > 0;
  const bool participle = readings.count(kEnParticiple) > 0;
  if (base && past && participle) return kEnBasePastParticiple;
  if (base && participle) return kEnBaseParticiple;
  if (base && past) return kEnBaseOrPast;
  if (past && participle) return kEnPastAndParticiple;
  return *readings.begin();
}

// A verb headword of several words whose first word is a verb of its own
// ("give up", "put up with"). A modal ("would like", "had better") or
// "not"/"to" at the front makes no phrasal verb: the analysis reads those
// words one by one. Nor do "be" and "have": the shipped headwords led by
// them are mostly "be" with an adjective or a participle ("be found", "be
// on"), which the analysis renders itself as a predicative or a passive;
// joined, "The book is on the table." would lose its preposition.
bool IsPhrasalVerbHeadword(std::string_view headword, int wordClass) {
  if (wordClass != 1) return false;
  const std::string_view first = headword.substr(0, headword.find(' '));
  static constexpr std::array<std::string_view, 15> kNotAVerbFirst = {
      "will", "shall", "can", "could", "may", "might", "must", "ought",
      "should", "would", "had", "not", "to", "be", "have"};
  return std::find(kNotAVerbFirst.begin(), kNotAVerbFirst.end(), first) == kNotAVerbFirst.end();
}

// English form codes 9, 10 and 13 are stored as 209, 210 and 213 (the
// reader normalises them back), so that no line holds a tab or a line break.
int StoredEnglishCode(int code) { return code == 9 || code == 10 || code == 13 ? code + 200 : code; }

// A form of several words is kept only for a headword of several words (the
// forms of a phrasal verb).
void AddReference(std::vector<std::string>& lines, std::string_view form, int code, std::string_view headword) {
  if (form.empty() || (form.find(' ') != std::string_view::npos && headword.find(' ') == std::string_view::npos))
    return;
  AddComposedLine(lines, form, StoredEnglishCode(code), kReferenceSeparator, kNormalPriority, false, headword, 0);
}

// The cross-reference lines of every form of an English headword of one
// sub-record code: the headword itself with the sub-record's grammar code,
// and the forms the English generator makes for its word class.
void EnglishReferences(const std::string& headword, const std::string& code, std::vector<std::string>& lines) {
  // A contraction ("V", "E") has no forms: the look-up finds its own headword.
  if (code == "V" || code == "E") return;
  const int cls = WordClassOfEntryCode(code, kEnglish, false, false, headword);
  // Of the headwords of several words only phrasal verbs have forms ("gives
  // up", "put off"): the analysis joins a verb and its particles by them.
  if (headword.find(' ') != std::string::npos && !IsPhrasalVerbHeadword(headword, cls)) return;
  const int own = EntryCodeToGrammarCode(code, kEnglish, false, false, headword);
  if (cls == 0) {
    const EnglishNounPluralSet p = EnglishNounPlurals(headword, code);
    std::map<std::string, std::set<int>> forms;
    if (!p.singular.empty()) forms[p.singular].insert(own == kEnPlural ? kEnPlural : kEnSingular);
    if (!p.plural.empty()) forms[p.plural].insert(kEnPlural);
    if (!p.plural2.empty()) forms[p.plural2].insert(kEnPlural);
    if (forms.empty()) forms[headword].insert(own);
    for (const auto& [form, codes] : forms)
      AddReference(lines, form, codes.size() > 1 ? kEnSingularPlural : *codes.begin(), headword);
    return;
  }
  if (cls == 1) {
    const EnglishVerbFormSet f = EnglishVerbForms(headword, code);
    std::map<std::string, std::set<int>> forms;
    // The headword is the base form too: the present of "be" is "am", "are".
    forms[headword].insert(kEnBase);
    for (const std::string* s : {&f.pres1, &f.pres2456}) forms[*s].insert(kEnBase);
    forms[f.pres3].insert(kEnThird);
    for (const std::string* s : {&f.cont, &f.contf2}) forms[*s].insert(kEnIng);
    for (const std::string* s : {&f.past13, &f.past2456, &f.pastf2, &f.pastf3}) forms[*s].insert(kEnPast);
    for (const std::string* s : {&f.perfect, &f.perfectf2, &f.perfectf3}) forms[*s].insert(kEnParticiple);
    forms.erase("");
    for (const auto& [form, codes] : forms) {
      // A form that is also the present participle keeps that reading apart.
      std::set<int> rest = codes;
      if (rest.erase(kEnIng)) AddReference(lines, form, kEnIng, headword);
      if (!rest.empty()) AddReference(lines, form, CombinedVerbCode(rest), headword);
    }
    return;
  }
  AddReference(lines, headword, own, headword);
  if (cls == 2) {
    std::set<std::string> comparatives, superlatives;
    const std::string more = EnglishComparison(headword, 1), most = EnglishComparison(headword, 2);
    if (!more.starts_with("more ")) comparatives.insert(more);
    if (!most.starts_with("most ")) superlatives.insert(most);
    std::string comparative, superlative;
    if (EnglishIrregularComparison(headword, false, comparative, superlative)) {
      std::string item;
      for (std::istringstream s(comparative); std::getline(s, item, ',');)
        if (item.find_first_not_of(' ') != std::string::npos) comparatives.insert(item.substr(item.find_first_not_of(' ')));
      for (std::istringstream s(superlative); std::getline(s, item, ',');)
        if (item.find_first_not_of(' ') != std::string::npos) superlatives.insert(item.substr(item.find_first_not_of(' ')));
    }
    for (const std::string& c : comparatives) AddReference(lines, c, kEnComparative, headword);
    for (const std::string& s : superlatives) AddReference(lines, s, kEnSuperlative, headword);
  }
}

// The priority of the Polish core references.
constexpr int kCoreReferencePriority = 90;

// The hand-made references of a core file as composed lines; false with a
// message for a line that is not "form code headword".
bool CoreReferences(const std::string& path, int language, std::vector<std::string>& lines) {
  std::vector<std::string> source;
  if (!ReadSource(path, source)) return false;
  for (const std::string& line : source) {
    if (line.empty() || line[0] == '#') continue;
    std::istringstream fields(line);
    std::string form, code, headword;
    fields >> form >> code;
    std::getline(fields >> std::ws, headword);
    int number = -1;
    try {
      number = std::stoi(code);
    } catch (const std::exception&) {
      number = -1;
    }
    if (form.empty() || headword.empty() || number < 1 || number > 255) {
      std::cerr << "dictionary_forms: " << path << ": not \"form code headword\": " << EngineToUtf8(line) << "\n";
      return false;
    }
    // A Polish core reference also comes before the references of a word
    // without inflection spelt as it is (priorities 80 and 70 below).
    AddComposedLine(lines, form, language == kEnglish ? StoredEnglishCode(number) : number, kReferenceSeparator,
                    language == kEnglish ? kNormalPriority : kCoreReferencePriority, false, headword, 0);
  }
  return true;
}

// Puts the core references in front and drops the generated references of
// their forms and headwords that have a determiner or pronoun code.
void MergeCoreReferences(const std::vector<std::string>& core, int language, std::vector<std::string>& lines) {
  std::set<std::pair<std::string, std::string>> replaced;  // form, headword
  for (const std::string& line : core)
    replaced.emplace(ReferenceForm(line), ReferenceHeadword(line, true, false));
  std::vector<std::string> merged = core;
  for (std::string& line : lines) {
    const auto code = static_cast<std::uint8_t>(ReferenceFormCode(line, language));
    constexpr WordClassSet kPronounOrDeterminer =
        (WordClassSet{1} << word_class::Pronoun) | (WordClassSet{1} << word_class::Determiner);
    const bool generic = (WordClassesOfCode(code, static_cast<std::uint8_t>(language)) & ~kPronounOrDeterminer) == 0;
    if (generic && replaced.count({ReferenceForm(line), ReferenceHeadword(line, true, false)}) > 0) continue;
    merged.push_back(std::move(line));
  }
  lines = std::move(merged);
}

// The priorities of the references of words without inflection: the first
// class of an entry, and the others.
constexpr int kOwnFormFirstPriority = 80;
constexpr int kOwnFormPriority = 70;

// The headwords of main-dictionary source files and the references of their
// words without inflection (one per class of the entry, in entry order).
bool ReadHeadwords(const std::vector<std::string>& paths, int language, std::set<std::string>& headwords,
                   std::vector<std::string>& ownForms) {
  const auto dictionary = MainDictionaryOf(language, language == kPolish ? kEnglish : kPolish);
  for (const std::string& path : paths) {
    std::vector<std::string> lines;
    if (!ReadSource(path, lines)) return false;
    for (const std::string& line : lines) {
      TTransSlownikSlowo entry;
      entry.Parse(line, true, *dictionary);
      if (entry.Headword.empty()) continue;
      headwords.insert(entry.Headword);
      if (entry.Headword.find(' ') != std::string::npos) continue;
      std::set<int> codes;
      for (int k = 0; k < entry.Subrecords.Count(); ++k) {
        const std::string& code = entry.Subrecords.GetItem(k)->Code;
        const auto lang = static_cast<std::uint8_t>(language);
        const int cls = WordClassOfEntryCode(code, lang, false, false, entry.Headword);
        if (cls != word_class::Adverb && cls != word_class::Preposition && cls != word_class::Conjunction &&
            cls != word_class::Interjection && cls != word_class::Particle)
          continue;
        const int grammarCode = EntryCodeToGrammarCode(code, lang, false, false, entry.Headword);
        if (grammarCode < 1 || grammarCode > 255 || !codes.insert(grammarCode).second) continue;
        AddComposedLine(ownForms, entry.Headword, grammarCode, kReferenceSeparator,
                        codes.size() == 1 ? kOwnFormFirstPriority : kOwnFormPriority, false, entry.Headword, 0);
      }
    }
  }
  return true;
}

// A line of the lemma file: headword, code and (Polish) the forms left out.
bool SplitLemmaLine(const std::string& line, std::string& headword, std::string& code, std::string& leftOut) {
  if (!SplitPair(line, headword, code)) return false;
  leftOut.clear();
  if (const auto tab = code.find('\t'); tab != std::string::npos) {
    leftOut = code.substr(tab + 1);
    code.erase(tab);
  }
  return true;
}

// A reference of a form of a verb that is no verbal noun (codes 91-99,
// declined as nouns: "mienie na imię" is no form of "mieć na imię").
bool CanLeadAPhrase(std::string_view line) {
  const int code = ReferenceFormCode(line, kPolish);
  return code < 91 || code > 99;
}

// The references of the headwords of several words led by a verb ("mieć na
// imię"): every form of the verb but its verbal nouns, followed by the rest
// of the headword, leads to it, so that the analysis joins "mam na imię" to
// its entry.
void PolishPhraseReferences(TOdmianaPolski& facade, const std::vector<std::string>& source,
                            const std::set<std::string>& headwords, std::vector<std::string>& lines) {
  std::map<std::string, std::vector<std::pair<std::string, std::string>>> verbs;  // lemma: code, left out
  for (const std::string& line : source) {
    std::string lemma, code, leftOut;
    if (!SplitLemmaLine(line, lemma, code, leftOut)) continue;
    if (WordClassOfEntryCode(code, kPolish, false, false, lemma) == word_class::Verb)
      verbs[lemma].emplace_back(code, leftOut);
  }
  std::map<std::string, std::vector<std::string>> forms;  // of the verbs that lead a phrase
  for (const std::string& headword : headwords) {
    const std::size_t blank = headword.find(' ');
    if (blank == std::string::npos) continue;
    const std::string verb = headword.substr(0, blank);
    const auto codes = verbs.find(verb);
    if (codes == verbs.end()) continue;
    auto [known, added] = forms.try_emplace(verb);
    if (added)
      for (const auto& [code, leftOut] : codes->second) PolishReferences(facade, verb, code, leftOut, known->second);
    const std::string rest = headword.substr(blank);
    for (const std::string& e : known->second)
      if (CanLeadAPhrase(e))
        AddComposedLine(lines, ReferenceForm(e) + rest, ReferenceCodeChar(e), kReferenceSeparator,
                        ReferencePriority(e), false, headword, 0);
  }
}

int References(const std::string& language, const std::string& inPath, const std::string& outPath,
               const std::string& corePath, const std::vector<std::string>& headwordPaths) {
  const int lang = language == "pl" ? kPolish : language == "en" ? kEnglish : -1;
  if (lang < 0) return Usage();
  std::vector<std::string> source;
  if (!ReadSource(inPath, source)) return 1;
  std::vector<std::string> core;
  if (!corePath.empty() && !CoreReferences(corePath, lang, core)) return 1;
  std::set<std::string> headwords;
  std::vector<std::string> lines;
  if (!headwordPaths.empty() && !ReadHeadwords(headwordPaths, lang, headwords, lines)) return 1;
  long withoutEntry = 0;
  TOdmianaPolski& facade = PolishInflection();
  std::lock_guard<std::recursive_mutex> hold(facade.Lock());
  for (const std::string& line : source) {
    std::string headword, code, leftOut;
    if (!SplitLemmaLine(line, headword, code, leftOut)) continue;
    if (!headwordPaths.empty() && !headwords.contains(headword)) {
      ++withoutEntry;
      continue;
    }
    if (lang == kPolish)
      PolishReferences(facade, headword, code, leftOut, lines);
    else
      EnglishReferences(headword, code, lines);
  }
  if (lang == kPolish) PolishPhraseReferences(facade, source, headwords, lines);
  MergeCoreReferences(core, lang, lines);
  // One line per form, code and headword.
  std::set<std::string> seen;
  std::vector<std::string> unique;
  for (std::string& l : lines)
    if (seen.insert(l).second) unique.push_back(std::move(l));
  DictionaryBuildRequest request;
  request.Kind = kKindReferences;
  request.FirstLanguage = lang;
  request.SecondLanguage = lang == kPolish ? kEnglish : kPolish;
  request.EditionNumber = EditionNumber();
  request.LineCoded = ThisEditionConst().LineCoded;
  std::vector<std::string> stored;
  std::string error;
  if (!BuildDictionaryLines(unique, request, stored, error)) {
    std::cerr << "dictionary_forms: " << error << "\n";
    return 1;
  }
  TSlownikHaslaLocal list;
  for (const std::string& l : stored) list.Add(l);
  if (!list.SaveToFile(outPath, false)) {
    std::cerr << "dictionary_forms: cannot write " << outPath << "\n";
    return 1;
  }
  std::cout << outPath << ": " << unique.size() << " forms of " << source.size() << " lemma codes";
  if (withoutEntry > 0) std::cout << " (" << withoutEntry << " without an entry left out)";
  std::cout << "\n";
  return 0;
}

// ---------------------------------------------------------------- check

int Check(const std::string& pair, const std::string& inPath) {
  int first = -1, second = -1;
  if (pair == "enpl") first = kEnglish, second = kPolish;
  if (pair == "plen") first = kPolish, second = kEnglish;
  if (first < 0) return Usage();
  std::vector<std::string> lines;
  if (!ReadSource(inPath, lines)) return 1;
  const auto dictionary = MainDictionaryOf(first, second);
  long subrecords = 0, meanings = 0, codedMeanings = 0, words = 0, codedWords = 0, bad = 0;
  for (const std::string& line : lines) {
    TTransSlownikSlowo entry;
    entry.Parse(line, true, *dictionary);
    std::string problem;
    if (entry.Headword.empty()) problem = "no headword";
    if (entry.Subrecords.Count() == 0) problem = "no sub-record";
    for (int s = 0; s < entry.Subrecords.Count() && problem.empty(); ++s) {
      TTransSlownikPodrekord* sub = entry.Subrecords.GetItem(s);
      ++subrecords;
      if (sub->Meanings.Count() == 0) problem = "a sub-record without meanings";
      for (int m = 0; m < sub->Meanings.Count(); ++m) {
        const TTransSlownikZnaczenie* meaning = sub->Meanings.GetItem(m);
        ++meanings;
        bool coded = false;
        for (int w = 0; w < meaning->WordCount(); ++w) {
          ++words;
          const std::string& code = meaning->Codes[static_cast<std::size_t>(w)];
          if (code.empty()) continue;
          ++codedWords;
          coded = true;
          // The English rules read the code as written, without its "*".
          if (WordClassOfEntryCode(code.substr(1), static_cast<std::uint8_t>(second), true, false, "") == 13)
            problem = "a code of no word class: " + EngineToUtf8(code);
        }
        if (coded) ++codedMeanings;
      }
    }
    if (!problem.empty()) {
      ++bad;
      if (bad <= 20) std::cerr << problem << ": " << EngineToUtf8(line) << "\n";
    }
  }
  auto share = [](long part, long whole) { return whole ? 100.0 * static_cast<double>(part) / static_cast<double>(whole) : 0.0; };
  std::printf("lines %zu\nsub-records %ld\nmeanings %ld\nmeanings with a coded word %ld (%.1f %%)\n"
              "words %ld\ncoded words %ld (%.1f %%)\nlines with problems %ld\n",
              lines.size(), subrecords, meanings, codedMeanings, share(codedMeanings, meanings), words, codedWords,
              share(codedWords, words), bad);
  return bad == 0 ? 0 : 1;
}

}  // namespace
}  // namespace vrk

int main(int argc, char** argv) {
  // The files are made for this program's edition (its codec key and names).
  vrk::SetAppConst(vrk::ThisEditionConst());
  const std::vector<std::string> args(argv + 1, argv + argc);
  if (args.size() == 3 && args[0] == "paradigms") return vrk::Paradigms(args[1], args[2]);
  if (args.size() >= 5 && args[0] == "references" && args[1] == "--language") {
    std::string core;
    std::vector<std::string> headwords;
    std::size_t k = 5;
    if (k < args.size() && args[k] == "--core") {
      if (k + 1 >= args.size()) return vrk::Usage();
      core = args[k + 1];
      k += 2;
    }
    if (k < args.size()) {
      if (args[k] != "--headwords" || k + 1 >= args.size()) return vrk::Usage();
      headwords.assign(args.begin() + static_cast<std::ptrdiff_t>(k) + 1, args.end());
    }
    return vrk::References(args[2], args[3], args[4], core, headwords);
  }
  if (args.size() == 4 && args[0] == "check" && args[1] == "--pair") return vrk::Check(args[2], args[3]);
  return vrk::Usage();
}
