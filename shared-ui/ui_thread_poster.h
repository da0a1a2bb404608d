// How the speech objects' workers (platform/speech) reach a Qt program's
// GUI thread: each event is queued to the application's event loop and runs
// there, in the order posted.
#pragma once

#include "platform/speech/event_queue.h"

namespace vrk {

// The poster for SpeechOutput and Dictation. Any thread may post; the work
// runs on the GUI thread. The speech objects must be freed before the
// application object (as the program's start-up table does).
speech::EventPoster UiThreadPoster();

}  // namespace vrk
