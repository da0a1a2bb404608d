/*
 * Passes a pane's paragraphs to the overloads of the same names in text_guesses.h, chosen by the
 * argument type.
 */
#include "editor_bridges.h"

#include "translator/model/text_guesses.h"

namespace vrk {

int DetectSubjectDomain(const RichEdit& editor, int language) {
  return DetectSubjectDomain(editor.Paragraphs(), language);
}

int GuessTextDirection(const RichEdit& editor, int sourceLanguage, int targetLanguage, int format) {
  return GuessTextDirection(editor.Paragraphs(), sourceLanguage, targetLanguage, format);
}

}  // namespace vrk
