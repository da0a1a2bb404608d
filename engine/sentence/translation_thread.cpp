#include "engine/sentence/translation_thread.h"

#include <exception>
#include <new>

#include "engine/foundations/code_pages.h"
#include "engine/foundations/engine_encoding.h"
#include "engine/foundations/language_table.h"
#include "engine/foundations/program_environment.h"
#include "engine/sentence/utterance_base.h"
#include "engine/sentence/utterance_list.h"
#include "engine/sentence/word_base.h"
#include "engine/sentence/word_list.h"

namespace vrk {

// --- TCustomTransThread ------------------------------------------------------

TCustomTransThread::TCustomTransThread() = default;
TCustomTransThread::~TCustomTransThread() = default;

void TCustomTransThread::SetDirection(std::uint8_t pair) {
  Direction = pair;
  int source = SourceLanguage;
  int target = TargetLanguage;
  PairToLanguages(pair, source, target);
  SourceLanguage = static_cast<std::uint8_t>(source);
  TargetLanguage = static_cast<std::uint8_t>(target);
}

// --- TCustomTransThread2 -----------------------------------------------------

void TCustomTransThread2::Execute() {
  // Failed must not stop the thread from setting Finished.
  const auto fail = [this](std::int32_t kind) {
    ErrorKind = kind;
    try {
      Failed();
    } catch (...) {
    }
  };
  try {
    std::exception_ptr failure;
    try {
      Starting();
      CreateUtterances();
      Prepare();
      BeforeInput();
      TranslateInput();
      AfterInput();
    } catch (...) {
      failure = std::current_exception();
    }
    Finishing = true;
    Closing();
    FreeUtterances();
    Closed();
    if (failure) std::rethrow_exception(failure);
  } catch (const std::bad_alloc&) {
    fail(kErrorOutOfMemory);
  } catch (...) {
    fail(kErrorOther);
  }
  Finished = true;
}

void TCustomTransThread2::CreateUtterances() {
  Utterances = std::make_unique<TWypowiedzenia>(this, SourceLanguage, TargetLanguage);
}

void TCustomTransThread2::FreeUtterances() {
  CurrentUtterance = nullptr;
  OutputUtterance = nullptr;
  CurrentWord = nullptr;
  Utterances.reset();
}

void TCustomTransThread2::FireProgress() {
  if (OnProgress) OnProgress(*this, ProgressMin, ProgressMax, ProgressPosition);
}

void TCustomTransThread2::FireLineProgress() {
  if (OnLineProgress) OnLineProgress(*this, ProgressMin, ProgressMax, ProgressPosition);
}

void TCustomTransThread2::CallSynchronized(const std::function<void()>& work) {
  if (UseSynchronize) {
    Synchronize(work);
  } else {
    work();
  }
}

// --- TCustomTransThreadPlain -------------------------------------------------

void TCustomTransThreadPlain::TranslateText() {
  if (SourceLanguage == kLangRussian) InputText = LanguageToEngine(InputText, kLangRussian);
  OutputText.clear();
  OutputWideText.clear();
  convertedLength_ = 0;
  Utterances->Clear();
  Utterances->SplitText(InputText, InputWideText, true, 0, BeginMarker, EndMarker);
  const int count = Utterances->Count();
  for (int i = 0; i < count; ++i) {
    TCustomWypowiedzenie* utterance = Utterances->GetItem(i);
    if (utterance == nullptr) break;
    CurrentUtterance = utterance;
    OutputUtterance = utterance;
    utterance->Analyse(0);
    if (Terminated()) return;
    utterance->Generate();
    EmitUtterance(*utterance);
    utterance->Complete();
  }
}

void TCustomTransThreadPlain::EmitUtterance(TCustomWypowiedzenie& utterance) {
  OutputUtterance = &utterance;
  TCustomWypSlowa& words = *utterance.GetWords();
  OutputWideText += TextToWideForLanguage(words.LeadingText, TargetLanguage, true);
  // A sentence taken from the sentence memory has no words: its stored
  // translation stands in their place.
  if (utterance.FromSentenceMemory != 0)
    OutputWideText += TextToWideForLanguage(utterance.MemoryTranslation, TargetLanguage, true);
  for (int i = 0; i < words.WordCount(); ++i) {
    TCustomWypSlowo* word = words.GetWord(i);
    CurrentWord = word;
    CurrentWordIndex = i;
    const std::string text = word->FullText();
    if (TestMarking && !WordMarker.empty())
      OutputWideText += TextToWideForLanguage(WordMarker, TargetLanguage, true);
    // Each word in the code page of the language it is written in.
    OutputWideText += TextToWideForLanguage(text, word->OutputLanguage, true);
    if (ReportWords) CallSynchronized([this] { ReportWord(); });
    if (word->SubUtterances) {
      TWypowiedzenia& nested = *word->SubUtterances;
      for (int k = 0; k < nested.Count(); ++k) {
        EmitUtterance(*nested.GetItem(k));
        if (Terminated()) break;
      }
      OutputUtterance = &utterance;
    }
    if (Terminated()) {
      RefreshOutputText();
      return;
    }
  }
  OutputWideText += TextToWideForLanguage(words.TrailingText, TargetLanguage, true);
  RefreshOutputText();
}

void TCustomTransThreadPlain::RefreshOutputText() {
  if (convertedLength_ > OutputWideText.size()) {
    OutputText.clear();
    convertedLength_ = 0;
  }
  OutputText += WideToTextForLanguage(std::u16string_view(OutputWideText).substr(convertedLength_), TargetLanguage);
  convertedLength_ = OutputWideText.size();
}

}  // namespace vrk
