// A translating program for the two-process test of the dictionary-change
// broadcast: it sets up its settings as program kind KIND of this edition on
// the channel of $VRK_BROADCAST_DIR, prints "ready", waits up to TIMEOUT_MS
// for one message, hands it to its settings and prints "asked N TEXT" (the
// questions its settings asked, and whether the last was text 147).
#include <iostream>
#include <memory>
#include <string>

#include "engine/foundations/application_service_fakes.h"
#include "engine/foundations/edition_record.h"
#include "engine/foundations/settings_object.h"
#include "platform/broadcast/broadcast_channel.h"

int main(int argc, char** argv) {
  if (argc != 3) {
    std::cerr << "usage: settings_peer KIND TIMEOUT_MS\n";
    return 2;
  }
  vrk::SetAppConst(vrk::ThisEditionConst());
  auto dialog = std::make_shared<vrk::ScriptedQuestionDialog>();
  vrk::InstallQuestionDialog(dialog);
  auto channel = std::make_shared<vrk::BroadcastChannel>();
  if (!channel->Open()) return 1;
  vrk::InstallBroadcastService(channel);
  vrk::TTransUstawienia& settings = vrk::Settings();
  settings.SetDefaults(std::stoi(argv[1]), {});
  std::cout << "ready" << std::endl;
  auto message = channel->Receive(std::stoi(argv[2]));
  if (!message) {
    std::cout << "nothing" << std::endl;
    return 0;
  }
  vrk::DeliverDictionaryChange(*message, settings);
  const bool reloadQuestion = !dialog->questions.empty() && dialog->questions.back().text == settings.TextsW.Text(147);
  std::cout << "asked " << dialog->questions.size() << ' ' << (reloadQuestion ? "147" : "-") << std::endl;
  return 0;
}
