// Two guesses the translator makes from a pane's text before a run: the
// subject domain, from the key words of the domains, and the language the
// text is written in, from each language's frequent words (or, with Russian,
// from the letters of the engine's Russian transcription).
//
// Both read the pane as its lines (paragraphs) of wide text.
#pragma once

#include <span>
#include <string>
#include <string_view>
#include <unordered_set>

namespace vrk {

// The subject domain of a text in a pane language: every token of the
// language's letters and digits plus the apostrophe and the hyphen counts
// for the domain of the first key-word list of that language holding it
// exactly; a domain counted more than nine times is the result. The walk
// stops after the line in which a result was set or the 200th token was
// met. 0 when nothing was decided.
int DetectSubjectDomain(std::span<const std::u16string> lines, int language);

// Which of the pair's two languages the text is in. With Russian on either
// side the first line decides by its letters: fewer Polish-only letters than
// letters of the Russian transcription give Russian; otherwise the target
// language when the two counts differ and the source is Russian, else the
// source. Otherwise every blank-separated token is looked up, exactly, in the
// source language's frequent words and then in the target's, and counted
// for the language where it was found; the walk stops after the line where
// either count passes ten, and the target wins when its count passed ten.
// `format` is the pane's text format (0 the script, 7 engine text, others
// the Russian notations).
int GuessTextDirection(std::span<const std::u16string> lines, int sourceLanguage, int targetLanguage, int format);

// The frequent word forms of a language, lower-case engine text; empty for
// a language without a list (only English and Polish have one).
const std::unordered_set<std::string>& FrequentWords(int language);

// The lists as shipped (UTF-8, one word a line), for the tests.
std::string_view FrequentWordsData(int language);

}  // namespace vrk
