// Generalising a sentence and its translation for the sentence memory:
// numbers and proper names that occur in both are wrapped in marks
// <info tekst="T" typ="%number%"> / typ="%propname%">, so that later
// look-ups can match them as placeholders.
#pragma once

#include <string>

namespace vrk {

// Marks, in both texts, every number and every capitalised word (not the
// first word of the sentence) that the translation contains too. A token
// holding '"' or '>' is left unmarked: the mark could not hold it.
void GeneralizeSentencePair(std::string& sentence, std::string& translation);

}  // namespace vrk
