#include "engine/sentence/translation_thread.h"

#include <exception>
#include <new>
#include <string>
#include <string_view>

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

WrittenWord WrittenWordPieces(const TCustomWypSlowo& word, const TPrzedPo& spacing) {
  // A word written exactly as it was read is written from its wide source
  // text: characters that no code page of the engine holds (CJK, emoji) or
  // that another language's page reads as other letters (Cyrillic in an
  // English text) would otherwise be lost. Not so for a Russian output, whose
  // engine text is a transcription written out in Cyrillic.
  const std::string head = spacing.Before + word.PrefixWords + word.InnerPrefix;
  const std::string tail = word.InnerSuffix + word.SuffixWords + spacing.After;
  const std::string full = head + word.StoredOutputText + tail;
  const bool transcribed = word.OutputLanguage == kLangRussian && word.SourceLanguage != kLangRussian;
  WrittenWord written;
  if (!word.WideText.empty() && !transcribed && word.StoredOutputText == word.Text &&
      WideToTextForLanguage(word.WideText, word.SourceLanguage) == word.Text) {
    written.Before = TextToWideForLanguage(head, word.OutputLanguage, true);
    written.Word = word.WideText;
    written.After = TextToWideForLanguage(tail, word.OutputLanguage, true);
    return written;
  }
  const std::u16string whole = TextToWideForLanguage(full, word.OutputLanguage, true);
  std::u16string before = TextToWideForLanguage(head, word.OutputLanguage, true);
  std::u16string after = TextToWideForLanguage(tail, word.OutputLanguage, true);
  // The pieces convert alone as they do in the whole text for every code
  // page but a transcription's; otherwise the whole text is the word.
  if (before.size() + after.size() <= whole.size() && whole.starts_with(before) && whole.ends_with(after)) {
    written.Word = whole.substr(before.size(), whole.size() - before.size() - after.size());
    written.Before = std::move(before);
    written.After = std::move(after);
  } else {
    written.Word = whole;
  }
  return written;
}

void TCustomTransThreadPlain::TranslateText() {
  if (SourceLanguage == kLangRussian) InputText = LanguageToEngine(InputText, kLangRussian);
  OutputText.clear();
  OutputWideText.clear();
  convertedLength_ = 0;
  stoppedEarly_ = false;
  Utterances->Clear();
  // Each utterance is cut when the one before it has been written, and the
  // words of the one before that are freed then (the rule passes look back
  // one utterance): a long text holds the words of two utterances at a time.
  Utterances->BeginSplit(InputText, InputWideText, true, 0, BeginMarker, EndMarker);
  TCustomWypowiedzenie* previous = nullptr;
  while (TCustomWypowiedzenie* utterance = Utterances->SplitNext()) {
    CurrentUtterance = utterance;
    OutputUtterance = utterance;
    utterance->Analyse(0);
    if (Terminated()) {
      stoppedEarly_ = true;
      return;
    }
    utterance->Generate();
    EmitUtterance(*utterance);
    utterance->Complete();
    if (previous != nullptr) previous->GetWords()->Clear();
    previous = utterance;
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
    if (TestMarking && !WordMarker.empty())
      OutputWideText += TextToWideForLanguage(WordMarker, TargetLanguage, true);
    OutputWideText += WrittenWordPieces(*word, words.BeforeAfter(i)).Text();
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
      stoppedEarly_ = true;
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
