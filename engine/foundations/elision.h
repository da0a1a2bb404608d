// Word-level rules that generation applies between neighbouring words of the
// target languages: French elision and the aspirated h, the Italian article
// before a word ("lo", "gli", "uno", "l'"), the Polish preposition vowel
// ("w" or "we", "z" or "ze") and the vowel a Russian preposition takes ("vo",
// "so", "ob"). All pure; texts are engine text (French and Italian letters at
// their Windows-1252 bytes, Russian in the engine's transcription).
#pragma once

#include <string>
#include <string_view>

namespace vrk {

// A French word before which a word elides: it begins with a vowel (accented
// ones included, "y" not) or with a mute h.
bool FrenchElisionAllowed(std::string_view word);
// The word begins with H or h and its first word is no aspirated-h form.
bool FrenchHIsMute(std::string_view word);
// The word begins with H or h and is an aspirated-h word: of the headword
// list with `headword` set, of the list of forms otherwise.
bool FrenchAspiratedH(std::string_view word, bool headword);

// The Italian article takes its long form ("lo", "gli", "uno") before the
// next word ("studente", "zio", "gnomo", "psicologo", "iato").
bool ItalianNeedsLo(std::string_view next);
// The next word lets the word elide ("l'amico"; "ci" only before e and i).
bool ItalianElisionBefore(std::string_view word, std::string_view next);
// ItalianElisionBefore for Italian (4); false for every other language.
bool ItalianElides(std::string_view word, std::string_view next, int language);
// The form of an Italian article before the next word ("il" -> "lo", "l'");
// any other language gets the article unchanged.
std::string ItalianArticleForm(std::string_view article, std::string_view next, int language);

// The Polish preposition takes its vowel form before the next word ("we
// wtorek", "ze szkoły", "ode mnie").
bool PolishPrepositionNeedsE(std::string_view preposition, std::string_view next);
// What a Russian preposition takes before the next word: "", "o" ("vo vtornik",
// "so mnoj"), "bo" ("obo mne") or "b" ("ob ětom"). `nextLemma` is the
// dictionary form of the next word.
std::string RussianPrepositionVowel(std::string_view preposition, std::string_view next,
                                    std::string_view nextLemma);

}  // namespace vrk
