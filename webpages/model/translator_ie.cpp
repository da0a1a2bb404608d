/*
 * Translates a loaded page in place and answers double clicks on the result with other meanings of
 * the clicked word. A run takes the title, then each document's body and its frames in turn, and
 * sends every text through an HTML thread. RunThread files the translated words with their
 * neighbours, sources and renderings in map_, which stays sorted by word. The look-up finds the
 * clicked word there and fetches the meanings of its source from the dictionaries. Event sinks
 * only close the pop-up or set lookUpPending_; the owner must call ProcessPendingLookUp
 * afterwards. Browser failures are caught close to the call, so that the rest of the page still
 * gets its turn.
 */
#include "translator_ie.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <mutex>
#include <set>

#include "engine/dictionaries/cross_reference_dictionary.h"
#include "engine/dictionaries/dictionary_entry.h"
#include "engine/dictionaries/dictionary_sets.h"
#include "engine/dictionaries/main_format_dictionary.h"
#include "engine/foundations/application_services.h"
#include "engine/foundations/case_styles.h"
#include "engine/foundations/character_tests.h"
#include "engine/foundations/code_pages.h"
#include "engine/foundations/program_environment.h"
#include "engine/foundations/settings_object.h"
#include "engine/foundations/system_helpers.h"
#include "engine/sentence/html_translation.h"

namespace vrk {
namespace {

constexpr int kProgressEnd = 1000;
constexpr char kReferenceTailMark = '\xF7';  // a reference's headword ends here

// Frame ranges are reckoned from the index among the embedded objects, which can run past the
// frame count. One frame behind an object that is no browser gets 1000 to 2000, and both ends are
// reported as 1000.
int Clamp(int value) { return std::min(std::max(value, 0), kProgressEnd); }

// Both sides are upper-cased, so "<frameset " matches as well. A text shorter than the prefix
// never matches, which makes an empty one count as an ordinary body.
bool StartsWithNoCase(std::u16string_view text, std::u16string_view prefix) {
  if (text.size() < prefix.size()) return false;
  for (std::size_t i = 0; i < prefix.size(); ++i)
    if (WideUpCaseChar(text[i]) != WideUpCaseChar(prefix[i])) return false;
  return true;
}

// The title is text, the thread reads HTML: its characters go in escaped
// and come back unescaped, so "a & b" stays "a & b".
std::u16string EscapeText(std::u16string_view text) {
  std::u16string out;
  for (char16_t c : text) {
    if (c == u'&')
      out += u"&amp;";
    else if (c == u'<')
      out += u"&lt;";
    else if (c == u'>')
      out += u"&gt;";
    else
      out += c;
  }
  return out;
}

// One pass from left to right, in which replaced text is not read again: "&amp;lt;" gives "&lt;"
// and not "<". An ampersand that starts none of the listed entities is copied as it stands.
std::u16string UnescapeText(std::u16string_view text) {
  static constexpr std::pair<std::u16string_view, char16_t> kEntities[] = {
      {u"&amp;", u'&'}, {u"&lt;", u'<'}, {u"&gt;", u'>'}, {u"&quot;", u'"'}, {u"&#39;", u'\''}};
  std::u16string out;
  for (std::size_t i = 0; i < text.size();) {
    bool replaced = false;
    if (text[i] == u'&') {
      for (const auto& [entity, c] : kEntities) {
        if (text.substr(i, entity.size()) == entity) {
          out += c;
          i += entity.size();
          replaced = true;
          break;
        }
      }
    }
    if (!replaced) out += text[i++];
  }
  return out;
}

bool IsStopCharacter(char16_t c) { return kLookUpStopCharacters.find(c) != std::u16string_view::npos; }

// The neighbour word at a stop character: "-" for a hyphen, else nothing.
std::u16string StopWord(char16_t c) { return c == u'-' ? u"-" : u""; }

}  // namespace

TTranslatorIE::TTranslatorIE(bool lookUp) : lookUp_(lookUp) {}

// The event handlers and the pop-up's callback hold this object's pointer, so both must go before
// the members do.
TTranslatorIE::~TTranslatorIE() {
  ClosePopup();
  ReleaseEventSinks();
}

// Runs to the end before it returns. OnStarted and OnFinished are both called even when the
// document is null or the direction is no pair.
void TTranslatorIE::TranslateDocument(const std::shared_ptr<HtmlDocument>& document, int direction) {
  direction_ = direction;
  // A double click still waiting would otherwise be looked up in the words of another run.
  lookUpPending_ = false;
  map_.clear();
  progressStart_ = 0;
  progressEnd_ = kProgressEnd;
  running_ = true;
  // Cleared before OnStarted, so a Stop called in that handler holds: the title is not written and
  // the body and frames are not entered.
  stopRequested_ = false;
  if (OnStarted) OnStarted();
  progressCurrent_ = 0;
  if (OnProgressRange) OnProgressRange(progressStart_, progressCurrent_, progressEnd_);
  // A direction that is no language pair would blank the page.
  int source = -1, target = -1;
  PairToLanguages(static_cast<std::uint8_t>(direction), source, target);
  if (document && source >= 0 && target >= 0) {
    TranslateTitle(*document);
    TranslateFrame(document, kProgressEnd, 0, 1);
  }
  // Brings the progress to 1000 also when nothing was translated or the run was stopped.
  progressCurrent_ = kProgressEnd;
  FireProgress(progressCurrent_);
  // Lowered before OnFinished, so that the handler finds the translator idle and may start the
  // next run.
  running_ = false;
  stopRequested_ = false;
  if (OnFinished) OnFinished();
}

// Counts only during a run, and once. The flag keeps further batches and frames from starting,
// while Terminate reaches the thread at work; RunThread still waits for that thread to end.
void TTranslatorIE::Stop() {
  if (!running_ || stopRequested_) return;
  stopRequested_ = true;
  if (thread_) thread_->Terminate();
}

// One sink that fails to disconnect does not keep the others connected, and all are dropped in the
// end.
void TTranslatorIE::ReleaseEventSinks() {
  for (auto& sink : sinks_) {
    try {
      sink->Disconnect();
    } catch (const std::exception&) {
    }
  }
  sinks_.clear();
}

// During a run the flag is left standing, so a double click made meanwhile is served by the first
// call after the run.
void TTranslatorIE::ProcessPendingLookUp() {
  if (!lookUp_ || running_ || !lookUpPending_) return;
  lookUpPending_ = false;
  ShowAlternatives();
}

// The title's words enter map_ like those of the body, but no progress handler is set, so the
// title does not move the progress.
void TTranslatorIE::TranslateTitle(HtmlDocument& document) {
  TTransThreadHTML thread;
  thread.SetDirection(static_cast<std::uint8_t>(direction_));
  try {
    thread.InputHtml = EscapeText(document.Title());
  } catch (const std::exception&) {
    return;
  }
  RunThread(thread);
  // A stopped thread may have given only part of the text, so the old title stays.
  if (stopRequested_) return;
  try {
    document.SetTitle(UnescapeText(thread.OutputHtml));
  } catch (const std::exception&) {
  }
}

// Reports `start` on entry and `end` on leaving, even when the browser fails in between; mind that
// `end` is the earlier parameter.
void TTranslatorIE::TranslateFrame(const std::shared_ptr<HtmlDocument>& document, int end, int start, int depth) {
  if (OnProgress) FireProgress(Clamp(start));
  if (!stopRequested_) {
    try {
      std::shared_ptr<HtmlElement> body = document->Body();
      std::u16string outer;
      try {
        // If this read fails, `outer` stays empty, the document passes for an ordinary page and
        // its body is still tried.
        outer = body->OuterHtml();
      } catch (const std::exception&) {
      }
      if (!StartsWithNoCase(outer, u"<FRAMESET ")) {
        // This is a second copy of the whole body, freed here so that it is not held through the
        // translation and the frames below.
        outer.clear();
        outer.shrink_to_fit();
        AttachSink(*document);
        // A length that cannot be read counts as 0 and leads to the whole-body way.
        std::size_t length = 0;
        try {
          length = body->InnerHtmlLength();
        } catch (const HostError&) {
        }
        if (length > WholeBodyLimit)
          TranslateBodyByRuns(*body);
        else
          TranslateBody(*body);
      }
      const int frames = document->FrameCount();
      if (frames > 0 && !stopRequested_) {
        // With 0 to 1000 and two frames the share is 500: the first gets 0 to 500, the second 500
        // to 1000. Two frames inside the second get 250 each, from 500 and from 750.
        const int share = (end - start) / frames;
        const std::vector<std::shared_ptr<HostObject>> objects = document->EmbeddedObjects();
        for (std::size_t h = 0; h < objects.size() && !stopRequested_; ++h) {
          auto frame = TryQueryHost<Browser>(objects[h]);
          if (!frame) continue;
          // A stop that arrives here is seen by the check at the head of the next TranslateFrame.
          ProcessPendingMessages();
          auto frameDocument = TryQueryHost<HtmlDocument>(frame->Document());
          if (!frameDocument) continue;
          const int index = static_cast<int>(h);
          TranslateFrame(frameDocument, start + share * (index + 1), start + share * index, depth + 1);
        }
      }
    } catch (const std::exception&) {
      // The browser failed: the document stays as far as it was translated.
    }
  }
  if (OnProgress) FireProgress(Clamp(end));
}

// A failed read of the body leaves through TranslateFrame's handler and gives up this document's
// frames too. A failed write is caught here, so the frames still follow.
void TTranslatorIE::TranslateBody(HtmlElement& body) {
  TTransThreadHTML thread;
  thread.SetDirection(static_cast<std::uint8_t>(direction_));
  thread.InputHtml = body.InnerHtml();
  // The thread passes the position last, OnThreadProgress takes it in the middle.
  thread.OnLineProgress = [this](TCustomTransThread2&, std::int32_t min, std::int32_t max, std::int32_t position) {
    OnThreadProgress(min, position, max);
  };
  RunThread(thread);
  // The input is freed before the write, so that it does not lie in memory beside the output while
  // the page is rebuilt.
  thread.InputHtml.clear();
  thread.InputHtml.shrink_to_fit();
  try {
    body.SetInnerHtml(thread.OutputHtml);
  } catch (const std::exception&) {
  }
}

void TTranslatorIE::TranslateBodyByRuns(HtmlElement& body) {
  try {
    TranslateRuns(body);
  } catch (const HostError&) {
    // The browser failed: the body stays as far as it was written.
  }
}

// Reads, translates and writes the body a batch at a time, so batches already written survive a
// stop or a failure. The run count is taken once; each write puts back as many runs as were read,
// so that the numbers of the later runs still fit.
void TTranslatorIE::TranslateRuns(HtmlElement& body) {
  // The runs of a batch go through one HTML thread, each closed by a tag of
  // ours that the thread copies as it stands; a run holds no "<" (it is
  // escaped), so the output splits there exactly.
  static constexpr std::u16string_view kRunEnd = u"<vrk-run>";
  const int runs = body.TextRunCount();
  for (int first = 0; first < runs && !stopRequested_;) {
    TTransThreadHTML thread;
    thread.SetDirection(static_cast<std::uint8_t>(direction_));
    std::size_t count = 0;
    {
      std::vector<std::u16string> batch = body.TextRuns(first, kRunsPerBatch);
      count = batch.size();
      for (std::u16string& run : batch) {
        thread.InputHtml += run;
        thread.InputHtml += kRunEnd;
        // The swap gives the run's memory back at once, where clear() could keep it; the batch and
        // the joined input would otherwise both stay at full size.
        std::u16string().swap(run);
      }
    }
    // Without this an empty batch would leave `first` where it is and the loop would not end.
    if (count == 0) break;
    RunThread(thread);
    std::u16string().swap(thread.InputHtml);
    std::vector<std::u16string> translated;
    std::u16string_view output = thread.OutputHtml;
    // For two runs an output "pies<vrk-run> <vrk-run>" yields "pies" and " ". Output cut short has
    // fewer marks, and the size check below then keeps it off the page.
    for (std::size_t end = output.find(kRunEnd); end != std::u16string_view::npos && translated.size() < count;
         end = output.find(kRunEnd)) {
      translated.emplace_back(output.substr(0, end));
      output.remove_prefix(end + kRunEnd.size());
    }
    // A batch that did not come back whole is left as it was.
    if (translated.size() == count) body.SetTextRuns(first, translated);
    first += static_cast<int>(count);
    // Reckoned in 64 bits because 1000 times a large run number can exceed an int. After 300 of
    // 1200 runs the progress is 250.
    progressCurrent_ = Clamp(static_cast<int>(1000LL * first / runs));
    FireProgress(progressCurrent_);
  }
}

// A document that refuses the handlers is still translated; it only lacks the look-up and adds
// nothing to sinks_.
void TTranslatorIE::AttachSink(HtmlDocument& document) {
  try {
    DocumentEventHandlers handlers;
    handlers.onClick = [this] { ClosePopup(); };
    handlers.onContextMenu = [this] { ClosePopup(); };
    handlers.onDoubleClick = [this] { OnDocumentDblClick(); };
    sinks_.push_back(document.AttachEvents(std::move(handlers)));
  } catch (const std::exception&) {
  }
}

// The four lists are locals that the thread fills, so this method must not return before the
// thread has ended.
void TTranslatorIE::RunThread(TTransThreadHTML& thread) {
  std::vector<std::string> words, contexts, sources, renderings;
  thread.ReportWordList = &words;
  thread.ReportContexts = &contexts;
  thread.ReportSources = &sources;
  thread.ReportOutputs = &renderings;
  // Set only between here and the end of the wait, so Stop cannot reach a thread that is gone.
  thread_ = &thread;
  thread.Start();
  while (!static_cast<TBaseThread&>(thread).Finished()) WaitWithMessages(5);
  thread.WaitFor();
  thread_ = nullptr;
  // The new words go into the sorted map; equal words keep their order.
  const std::size_t old = map_.size();
  // The lists run in parallel by index; where one is shorter, the missing field becomes an empty
  // string instead of a read past its end.
  for (std::size_t i = 0; i < words.size(); ++i)
    map_.push_back({std::move(words[i]), i < contexts.size() ? std::move(contexts[i]) : std::string(),
                    i < sources.size() ? std::move(sources[i]) : std::string(),
                    i < renderings.size() ? std::move(renderings[i]) : std::string()});
  const auto byWord = [](const TranslatedWord& a, const TranslatedWord& b) { return a.Word < b.Word; };
  // The first `old` entries are in order already, so only the new tail is sorted and then merged
  // in. The look-up's binary search and its walk over equal words rest on this order.
  std::stable_sort(map_.begin() + static_cast<std::ptrdiff_t>(old), map_.end(), byWord);
  std::inplace_merge(map_.begin(), map_.begin() + static_cast<std::ptrdiff_t>(old), map_.end(), byWord);
}

void TTranslatorIE::OnThreadProgress(int start, int current, int count) {
  // With start 0, position 3 of 12 gives 250. An empty range would divide by zero, so it repeats
  // the last value instead.
  if (start < count) progressCurrent_ = static_cast<int>(std::lround(current * 1000.0 / (count - start)));
  FireProgress(progressCurrent_);
}

void TTranslatorIE::FireProgress(int current) {
  if (OnProgress) OnProgress(0, current, kProgressEnd);
}

void TTranslatorIE::ClosePopup() { popup_.reset(); }

void TTranslatorIE::OnDocumentDblClick() {
  ClosePopup();
  lookUpPending_ = true;
}

// Reads the selection, widens it to the whole word, finds the map entries with the same neighbours
// and collects their meanings. The index is reset first, so that each early return leaves no entry
// chosen.
void TTranslatorIE::ShowAlternatives() {
  mapIndex_ = -1;
  clickedText_.clear();
  if (running_ || !WebBrowser) return;
  ClosePopup();
  captions_.clear();
  if (map_.empty()) return;
  int source = 0, target = 0;
  PairToLanguages(static_cast<std::uint8_t>(direction_), source, target);
  // The page shows the translation, so the target language decides what a letter is.
  const auto isLetter = [target](char16_t c) { return IsLetterOf(WideCharToEngine(c, target), target); };
  try {
    auto document = QueryHost<HtmlDocument>(WebBrowser->Document(), "an HTML document");
    std::shared_ptr<HtmlTextRange> range = document->SelectionRange();
    if (!range) return;
    range_ = range;

    // The clicked text with a word on either side: how far it stands from
    // the start of that context.
    std::u16string clicked = range->Text();
    range->MoveStart(TextUnit::kWord, -1);
    // A step over a line break is taken back, since the context has to be found within one
    // paragraph's text.
    if (range->Text().starts_with(u"\r\n")) range->MoveStart(TextUnit::kWord, 1);
    // With "kot" clicked after "czarny ", the range now reads "czarny kot": 10 characters less 3
    // make a prefix of 7.
    const int prefix = static_cast<int>(range->Text().size()) - static_cast<int>(clicked.size());
    range->MoveEnd(TextUnit::kWord, 1);
    if (range->Text().ends_with(u"\r\n")) range->MoveEnd(TextUnit::kWord, -1);
    const std::u16string context = range->Text();
    // The range goes back to the clicked text by characters, because a word step need not end
    // where the selection began.
    if (prefix > 0) range->MoveStart(TextUnit::kCharacter, prefix);
    const int after = static_cast<int>(context.size()) - (std::max(prefix, 0) + static_cast<int>(clicked.size()));
    if (after > 0) range->MoveEnd(TextUnit::kCharacter, -after);
    // Blanks selected along with the word are dropped; those in front are counted, since they
    // shift clickedStart.
    int leading = 0;
    while (range->Text().starts_with(u' ') && range->MoveStart(TextUnit::kCharacter, 1) > 0) ++leading;
    while (range->Text().ends_with(u' ') && range->MoveEnd(TextUnit::kCharacter, -1) > 0) {
    }
    clicked = range->Text();
    clickedText_ = clicked;
    if (WideTrimSpaces(clicked).empty()) return;

    // The clicked word in its paragraph.
    std::u16string paragraph;
    try {
      paragraph = range->ParentElement()->InnerText();
    } catch (const HostError&) {
    }
    // The context stands in for the paragraph when the parent's text cannot be read or is spaced
    // differently; the word is then found with fewer surroundings.
    if (paragraph.find(context) == std::u16string::npos) paragraph = context;
    const std::size_t p = paragraph.find(context);
    if (p == std::u16string::npos) return;
    // clickedStart and clickedEnd say where the trimmed range stands, while start and end grow to
    // the whole word. The difference later tells how far the selection must move.
    const int clickedStart = std::max(prefix, 0) + static_cast<int>(p) + leading;
    int start = std::max(prefix, 0) + static_cast<int>(p);
    int end = std::min(start + static_cast<int>(clicked.size()), static_cast<int>(paragraph.size()));
    const int clickedEnd = clickedStart + static_cast<int>(clicked.size());
    while (start > 0 && isLetter(paragraph[static_cast<std::size_t>(start - 1)])) --start;
    while (end < static_cast<int>(paragraph.size()) && isLetter(paragraph[static_cast<std::size_t>(end)])) ++end;
    if (start >= end) return;
    const std::u16string wideWord = paragraph.substr(static_cast<std::size_t>(start), static_cast<std::size_t>(end - start));
    // The map holds words in the engine's encoding, so the page's word is converted before it is
    // compared.
    const std::string word = WideToTextForLanguage(wideWord, target);

    auto found = std::lower_bound(map_.begin(), map_.end(), word,
                                  [](const TranslatedWord& entry, const std::string& w) { return entry.Word < w; });
    if (found != map_.end() && found->Word == word) {
      const auto n = static_cast<int>(paragraph.size());
      // The neighbours as the thread recorded them.
      std::u16string next, previous;
      // Blanks and other signs are skipped up to the next letter or stop character. A stop
      // character ends the search, so no neighbour is taken from beyond it.
      int i = end;
      while (i < n && !isLetter(paragraph[static_cast<std::size_t>(i)]) && !IsStopCharacter(paragraph[static_cast<std::size_t>(i)])) ++i;
      if (i < n && IsStopCharacter(paragraph[static_cast<std::size_t>(i)])) {
        next = StopWord(paragraph[static_cast<std::size_t>(i)]);
      } else if (i < n) {
        int j = i;
        while (j < n && isLetter(paragraph[static_cast<std::size_t>(j)])) ++j;
        next = paragraph.substr(static_cast<std::size_t>(i), static_cast<std::size_t>(j - i));
      }
      i = start - 1;
      while (i >= 0 && !isLetter(paragraph[static_cast<std::size_t>(i)]) && !IsStopCharacter(paragraph[static_cast<std::size_t>(i)])) --i;
      if (i >= 0 && IsStopCharacter(paragraph[static_cast<std::size_t>(i)])) {
        previous = StopWord(paragraph[static_cast<std::size_t>(i)]);
      } else if (i >= 0) {
        // For "kot" at 7 in "czarny kot", i stops at 5 and j runs down to -1, so the word is the 6
        // characters from 0.
        int j = i;
        while (j >= 0 && isLetter(paragraph[static_cast<std::size_t>(j)])) --j;
        previous = paragraph.substr(static_cast<std::size_t>(j + 1), static_cast<std::size_t>(i - j));
      }
      // Must have the form of the recorded contexts, previous word, comma, next word: "czarny,i"
      // for "kot" in "czarny kot i". A missing neighbour leaves its side empty.
      const std::string wanted =
          WideToTextForLanguage(previous, target) + "," + WideToTextForLanguage(next, target);

      std::set<std::string> candidates;
      // Entries without a rendering add their sources one by one; an entry whose rendering stands
      // on the page around the click replaces what was gathered before it and widens the span.
      int spanStart = start, spanEnd = end;
      for (auto entry = found; entry != map_.end() && entry->Word == word; ++entry) {
        if (entry->Context != wanted) continue;
        const int index = static_cast<int>(entry - map_.begin());
        if (!entry->Rendering.empty()) {
          const std::u16string rendering = TextToWideForLanguage(entry->Rendering, target, true);
          const std::size_t q = rendering.find(wideWord);
          // With "europejski" at 17 and the rendering "jeż europejski", q is 4 and the rendering
          // must begin at 13, giving the span 13 to 27. The test for npos comes before the value
          // is used.
          const int from = start - static_cast<int>(q);
          if (q != std::u16string::npos && from >= 0 &&
              paragraph.compare(static_cast<std::size_t>(from), rendering.size(), rendering) == 0) {
            candidates = {entry->Source};
            mapIndex_ = index;
            spanStart = from;
            spanEnd = from + static_cast<int>(rendering.size());
          }
        } else {
          candidates.insert(entry->Source);
          mapIndex_ = index;
        }
      }
      // The whole word (or rendering) is selected in the page.
      if (spanStart < clickedStart) range->MoveStart(TextUnit::kCharacter, spanStart - clickedStart);
      // In that example the start has moved by 13 - 17 = -4 and the end stays at 27.
      if (spanEnd > clickedEnd) range->MoveEnd(TextUnit::kCharacter, spanEnd - clickedEnd);
      range->Select();
      if (!candidates.empty()) {
        // Needed before the meanings are collected, as AddEntryMeanings gives each of them this
        // case style.
        clickedStyle_ = DetectCaseStyle(WideToTextForLanguage(clicked, target));
        // The clicked text goes first, so an equal meaning is later dropped as a repeat and index
        // 0 stands for the word as it was.
        captions_.push_back(clicked);
        CollectAlternatives(std::vector<std::string>(candidates.begin(), candidates.end()));
      }
    }
  } catch (const std::exception&) {
    // The browser failed or went away: no pop-up.
  }
  // A single caption is the clicked word alone and offers no choice.
  if (captions_.size() > 1 && MakePopup) {
    popup_ = MakePopup();
    if (popup_) popup_->Show(captions_, [this](int index) { AlternativeClick(index); });
  }
}

// A candidate found in the user's dictionary is looked up nowhere else. Otherwise the headwords it
// refers to are taken from the main dictionary, and the candidate itself only when it has no
// references.
void TTranslatorIE::CollectAlternatives(const std::vector<std::string>& candidates) {
  TTransUstawienia& settings = Settings();
  // The direction's dictionaries stay loaded between look-ups.
  settings.LoadPairDictionaries(direction_, false, false);
  TPodZestawSlownikow* subset = DictionarySets().GetSubsetForPair(direction_, kSubsetKeyWindows);
  if (!subset) return;
  const auto lookUp = [this](TTransSlownikGlowny* dictionary, const std::string& headword) {
    if (!dictionary) return false;
    TTransSlownikSlowo entry;
    {
      // Search and read share one lock, so the line number still fits when the entry is fetched;
      // the meanings are gathered after the lock is released.
      std::lock_guard guard(dictionary->Lock);
      int line = 0;
      if (!dictionary->FindWord(headword, line)) return false;
      entry.Assign(dictionary->GetEntry(line));
    }
    AddEntryMeanings(entry);
    return true;
  };
  for (const std::string& candidate : candidates) {
    if (lookUp(subset->User.get(), candidate)) continue;
    std::vector<std::string> referenced;
    if (subset->References) {
      // The found references are kept in the dictionary object itself, so their headwords are
      // copied out before the lock is released.
      std::lock_guard guard(subset->References->Lock);
      int index = 0;
      // Each headword is cut at the tail mark; without one, find gives npos and substr keeps it
      // whole.
      if (subset->References->FindReferences(candidate, index))
        for (const auto& reference : subset->References->FoundReferences.Items)
          referenced.push_back(reference->Headword.substr(0, reference->Headword.find(kReferenceTailMark)));
    }
    if (!referenced.empty()) {
      for (const std::string& headword : referenced) lookUp(subset->Main.get(), headword);
      continue;
    }
    lookUp(subset->Main.get(), candidate);
  }
}

void TTranslatorIE::AddEntryMeanings(TTransSlownikSlowo& entry) {
  int source = 0, target = 0;
  PairToLanguages(static_cast<std::uint8_t>(direction_), source, target);
  entry.RemoveMarkedMeanings();
  for (int s = 0; s < entry.Subrecords.Count(); ++s) {
    const TTransSlownikPodrekord* subrecord = entry.Subrecords.GetItem(s);
    if (!subrecord) continue;
    for (int m = 0; m < subrecord->Meanings.Count(); ++m) {
      const TTransSlownikZnaczenie* meaning = subrecord->Meanings.GetItem(m);
      if (!meaning) continue;
      const std::string text = ApplyCaseStyle(meaning->GetText(), clickedStyle_, true);
      if (text.empty() || text == "$") continue;
      const std::u16string caption = TextToWideForLanguage(text, target, true);
      // Compared after the case style is applied, so the clicked word is recognised. "pies"
      // followed by the meanings "pies" and "kundel" leaves two captions, in dictionary order.
      if (std::find(captions_.begin(), captions_.end(), caption) == captions_.end()) captions_.push_back(caption);
    }
  }
}

// The page is changed first; if the browser refuses, the map stays as it was and still matches the
// page.
void TTranslatorIE::AlternativeClick(int index) {
  if (index < 0 || index >= static_cast<int>(captions_.size()) || !range_) return;
  const std::u16string caption = captions_[static_cast<std::size_t>(index)];
  try {
    range_->SetText(caption);
  } catch (const std::exception&) {
    return;
  }
  if (mapIndex_ < 0 || mapIndex_ >= static_cast<int>(map_.size())) return;
  int source = 0, target = 0;
  PairToLanguages(static_cast<std::uint8_t>(direction_), source, target);
  // Only the word changes in this copy. Source and neighbours stay, so a double click on "kundel"
  // leads back to "dog" and offers the same meanings.
  TranslatedWord added = map_[static_cast<std::size_t>(mapIndex_)];
  added.Word = WideToTextForLanguage(caption, target);
  // The place after the last equal word keeps the map sorted without sorting it again.
  const auto at = std::upper_bound(map_.begin(), map_.end(), added.Word,
                                   [](const std::string& w, const TranslatedWord& entry) { return w < entry.Word; });
  map_.insert(at, std::move(added));
}

}  // namespace vrk
