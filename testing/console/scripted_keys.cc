#include "testing/console/scripted_keys.h"

namespace airdist {

ScriptedKeys::ScriptedKeys(std::string_view bytes) {
  decoder_.Feed(bytes);
  decoder_.FeedEnd();
}

Key ScriptedKeys::NextKey() {
  // After FeedEnd the decoder always has a key: the rest, then the end.
  return *decoder_.TakeKey();
}

}  // namespace airdist
