// The exception type of the dictionary engine.
#pragma once

#include <stdexcept>

namespace vrk {

// A failure inside the dictionary engine; the message is the system's own
// Polish text (UTF-8).
class DictionaryError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

}  // namespace vrk
