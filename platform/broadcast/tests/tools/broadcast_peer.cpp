// The other program of the two-process broadcast tests. It opens the channel
// of $VRK_BROADCAST_DIR, prints "ready", then prints every message it receives
// as "name first second sender-pid own|other" until `count` messages came or
// nothing came for `timeout` milliseconds. With "post NAME FIRST SECOND" it
// also posts one message after "ready" and a line on its standard input.
#include <unistd.h>

#include <cstdio>
#include <iostream>
#include <string>

#include "platform/broadcast/broadcast_channel.h"

int main(int argc, char** argv) {
  if (argc < 3) {
    std::cerr << "usage: broadcast_peer COUNT TIMEOUT_MS [post NAME FIRST SECOND]\n";
    return 2;
  }
  const int count = std::stoi(argv[1]);
  const int timeout = std::stoi(argv[2]);
  vrk::BroadcastChannel channel;
  if (!channel.Open()) {
    std::cout << "cannot open" << std::endl;
    return 1;
  }
  std::cout << "ready" << std::endl;
  if (argc >= 7 && std::string(argv[3]) == "post") {
    std::string go;
    std::getline(std::cin, go);
    channel.Post(argv[4], std::stoi(argv[5]), std::stoi(argv[6]));
  }
  for (int i = 0; i < count; ++i) {
    auto message = channel.Receive(timeout);
    if (!message) break;
    std::cout << message->name << ' ' << message->first << ' ' << message->second << ' ' << message->senderPid << ' '
              << (message->senderPid == ::getpid() ? "own" : "other") << std::endl;
  }
  return 0;
}
