// The English engine is the utterance class of English source text for
// every command of the driver.
#include "driver.h"
#include "engine/english/english_engine.h"

namespace vrk {
namespace {

VRK_COMMANDS(english_engine) { InstallEnglishEngine(); }

}  // namespace
}  // namespace vrk
