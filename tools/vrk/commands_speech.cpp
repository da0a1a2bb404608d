// `vrk speech`: the speech output and dictation of the programs from the shell.
//
//   vrk speech voices
//       IDENTIFIER<TAB>NAME<TAB>LANGUAGE for every voice of the synthesiser
//   vrk speech say [--voice V] [--rate N] [--volume N] [--from N] --wav FILE TEXT
//       speaks TEXT (from the UTF-16 position N on) into the WAV file FILE and
//       prints `word POS LEN` for every word as it is reached (0-based, in
//       UTF-16 units of TEXT), then `end`; V is a voice's identifier or
//       language, N a rate -10..10 and a volume 0..100
//   vrk speech listen FILE.wav
//       prints the words recognised in a 16 kHz mono recording
//
// Without the synthesiser (or the recognition model) the command prints
// `available=false` and exits 1.
#include <chrono>
#include <iostream>
#include <memory>
#include <string>

#include "dict_subcommand.h"
#include "driver.h"
#include "engine/foundations/engine_text.h"
#include "platform/speech/event_queue.h"
#include "platform/speech/speech_output.h"
#include "platform/speech/speech_recognizer.h"
#include "platform/speech/speech_text.h"

namespace vrk {
namespace {

using driver::UsageError;

constexpr const char* kSpeechUsage =
    "speech voices | speech say [--voice V] [--rate N] [--volume N] [--from N] --wav FILE TEXT | "
    "speech listen FILE.wav";

// How long the synthesiser may stay silent before the command gives up.
constexpr auto kAnswerTime = std::chrono::seconds(60);

int NotAvailable() {
  std::cout << "available=false\n";
  return 1;
}

int Voices(driver::Args args) {
  if (!args.empty()) throw UsageError(std::string("usage: vrk ") + kSpeechUsage);
  speech::EventQueue queue;
  speech::SpeechOutput output(queue.Poster(), std::make_shared<speech::WavFileOutput>(std::string()));
  if (!output.Available()) return NotAvailable();
  for (const auto& voice : output.Voices())
    std::cout << voice.Identifier << '\t' << voice.Name << '\t' << voice.Language << '\n';
  return 0;
}

int Say(driver::Args args) {
  std::string voice, wav, text;
  bool haveText = false;
  int rate = 0, volume = speech::kMaximumVolume, from = 0;
  bool haveRate = false, haveVolume = false;
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& a = args[i];
    const bool hasValue = i + 1 < args.size();
    if (a == "--voice" && hasValue) {
      voice = args[++i];
    } else if (a == "--wav" && hasValue) {
      wav = args[++i];
    } else if (a == "--rate" && hasValue) {
      rate = dict_subcommand::ParseNumber(args[++i], "rate");
      if (rate < speech::kMinimumRate || rate > speech::kMaximumRate) throw UsageError("the rate is -10..10");
      haveRate = true;
    } else if (a == "--volume" && hasValue) {
      volume = dict_subcommand::ParseNumber(args[++i], "volume");
      if (volume < 0 || volume > speech::kMaximumVolume) throw UsageError("the volume is 0..100");
      haveVolume = true;
    } else if (a == "--from" && hasValue) {
      from = dict_subcommand::ParseNumber(args[++i], "position");
      if (from < 0) throw UsageError("the position is 0 or more");
    } else if (!haveText && (a.empty() || a[0] != '-')) {
      text = a;
      haveText = true;
    } else {
      throw UsageError(std::string("usage: vrk ") + kSpeechUsage);
    }
  }
  if (wav.empty() || !haveText) throw UsageError(std::string("usage: vrk ") + kSpeechUsage);
  if (!IsValidUtf8(text)) throw UsageError("the text is not valid UTF-8");
  const std::u16string wide = Utf8ToUtf16(text);
  if (static_cast<std::size_t>(from) > wide.size()) throw UsageError("the position lies past the end of the text");

  speech::EventQueue queue;
  speech::SpeechOutput output(queue.Poster(), std::make_shared<speech::WavFileOutput>(wav));
  if (!output.Available()) return NotAvailable();
  if (!voice.empty()) {
    std::string identifier;
    for (const auto& v : output.Voices())
      if (v.Identifier == voice) identifier = v.Identifier;
    for (const auto& v : output.Voices())
      if (identifier.empty() && v.Language == voice) identifier = v.Identifier;
    if (identifier.empty()) throw UsageError("no voice has the identifier or language " + voice);
    output.SetVoice(identifier);
  }
  if (haveRate) output.SetRate(rate);
  if (haveVolume) output.SetVolume(volume);

  bool ended = false;
  std::string failure;
  speech::SpeechEvents events;
  events.OnWord = [](std::size_t position, std::size_t length) {
    std::cout << "word " << position << ' ' << length << '\n';
  };
  events.OnError = [&](const std::string& message) { failure = message; };
  events.OnEnd = [&](bool) {
    std::cout << "end\n";
    ended = true;
  };
  output.SetEvents(std::move(events));
  if (!output.Speak(wide, static_cast<std::size_t>(from))) return NotAvailable();
  while (!ended) {
    if (!queue.WaitAndRun(kAnswerTime)) {
      std::cerr << "vrk speech: the synthesiser does not answer\n";
      return 1;
    }
  }
  if (!failure.empty()) {
    std::cerr << "vrk speech: " << failure << "\n";
    return 1;
  }
  return 0;
}

int Listen(driver::Args args) {
  if (args.size() != 1) throw UsageError(std::string("usage: vrk ") + kSpeechUsage);
  speech::SpeechRecognizer recognizer;
  if (!recognizer.Available()) return NotAvailable();
  std::cout << recognizer.Recognize(speech::ReadWavFile(args[0])) << '\n';
  return 0;
}

int Speech(driver::Args args) {
  if (args.empty()) throw UsageError(std::string("usage: vrk ") + kSpeechUsage);
  const std::string& verb = args[0];
  const driver::Args rest = args.subspan(1);
  if (verb == "voices") return Voices(rest);
  if (verb == "say") return Say(rest);
  if (verb == "listen") return Listen(rest);
  throw UsageError(std::string("usage: vrk ") + kSpeechUsage);
}

VRK_COMMANDS(speech) { driver::RegisterSubcommand("speech", kSpeechUsage, &Speech); }

}  // namespace
}  // namespace vrk
