// Keys for tests and fuzzers: a fixed run of bytes decoded as a pipe's
// would be (LF, CR and CR LF each one Enter; ESC [ D and ESC O D the Left
// arrow), then the end of input forever. Every key is at hand, as the
// keys of a pipe's block are.
#ifndef AIRDIST_TESTING_CONSOLE_SCRIPTED_KEYS_H_
#define AIRDIST_TESTING_CONSOLE_SCRIPTED_KEYS_H_

#include <string_view>

#include "console/key_decoder.h"
#include "console/key_source.h"

namespace airdist {

class ScriptedKeys : public KeySource {
 public:
  explicit ScriptedKeys(std::string_view bytes);

  Key NextKey() override;
  std::optional<Key> KeyAtHand() override { return NextKey(); }

 private:
  KeyDecoder decoder_{KeyDecoder::Mode::kPipe};
};

}  // namespace airdist

#endif  // AIRDIST_TESTING_CONSOLE_SCRIPTED_KEYS_H_
