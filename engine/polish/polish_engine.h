// The analysis of Polish and Russian source text (Russian in the engine's
// Latin transcription). The utterance list makes one TWypowiedzeniePl per
// utterance once the engine is installed; the segmenter fills its word list
// (TWypSlowaPl of TWypSlowoPl words, polish_words.h), each word preparing
// its token and looking itself up; Analyse runs the pass table over the
// words and groups (polish_utterance.h), then the final choice of meanings,
// so that the common generation renders the chosen translations.
//
// Files: polish_words.h (words, word list, groups), polish_utterance.h (the
// utterance, its pipeline and queries, and which file holds which pass),
// polish_word_lists.h (fixed word lists and tables), polish_variant_headwords.h
// (the numbered readings the rules give words).
#pragma once

namespace vrk {

// Makes TWypowiedzeniePl the utterance class of Polish and Russian source
// text; programs call it once at start-up.
void InstallPolishEngine();

}  // namespace vrk
