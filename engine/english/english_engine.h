// The English-source analysis engine.
//
// The utterance list makes a TWypowiedzenieEn for every utterance of English
// source text once the engine is installed (InstallEnglishEngine, called by
// every program at start-up). Each word is an English word (english_words.h):
// the list prepares and looks it up as the segmenter adds it. The
// translation thread then calls the utterance's Analyse, which runs the rule
// passes of the pipeline (english_pipeline.h) over the words and groups and
// ends with the final choice of meanings and translations; the common
// generation of the sentence model follows, and Complete writes the English
// annotation.
#pragma once

namespace vrk {

class EnglishAnalysisObserver;

// Installs TWypowiedzenieEn as the utterance class of English source text.
// Every utterance it makes (nested ones included) tells the observer of its
// analysis steps; none when null. Call it before any translation runs.
void InstallEnglishEngine(EnglishAnalysisObserver* observer = nullptr);

}  // namespace vrk
