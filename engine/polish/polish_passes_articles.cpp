// The passes of the Polish utterance: articles and English verb marks, and
// the word list's change handler (English target only).
// Not built yet: each leaves the words as they are.
#include "engine/polish/polish_utterance.h"

namespace vrk {

void TWypowiedzeniePl::ChooseEnglishArticles() {}

void TWypowiedzeniePl::ChooseGermanArticles() {}

void TWypowiedzeniePl::ChooseItalianArticles() {}

void TWypowiedzeniePl::MarkEnglishProgressive() {}

void TWypowiedzeniePl::OnWordListChanged(TCustomWypSlowo&) {}

}  // namespace vrk
