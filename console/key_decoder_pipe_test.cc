// A pipe's keys taken as they come: a run of characters at once or key by
// key, against the terminal mode's decoder fed everything at once.
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <random>
#include <string>
#include <string_view>

#include "console/key_decoder.h"
#include "testing/console/decoded_keys.h"

namespace airdist {
namespace {

using Mode = KeyDecoder::Mode;

// A pipe's bytes are decoded as their keys are taken, and a run of
// characters may be taken at once: on every mix of keys and sequences, cut
// into blocks anywhere and taken in any way, the keys are those of the
// terminal mode's decoder fed every byte at once with no time passing
// (which decodes as it is fed, and then decides as a pipe does).
TEST(KeyDecoderTakeCharacters, ThePipesKeysAreTheEagerDecodersHoweverTaken) {
  const std::string alphabet =
      "ab Z~\x1b\x1b[[OD;1\r\r\n\n\x08\x7f\x01\x80\xff";
  std::mt19937 random(2027);
  for (int round = 0; round < 3000; ++round) {
    std::string bytes;
    const size_t length = random() % 40;
    for (size_t i = 0; i < length; ++i) {
      bytes += alphabet[random() % alphabet.size()];
    }
    bytes += 'x';  // ends between keys: the two ends then agree as well
    KeyDecoder eager(Mode::kTerminal);
    eager.Feed(bytes);
    eager.FeedEnd();
    std::string expected;
    for (std::optional<Key> key = eager.TakeKey();
         key->kind != Key::Kind::kEndOfInput; key = eager.TakeKey()) {
      expected += Show(*key);
    }
    KeyDecoder pipe(Mode::kPipe);
    std::string got;
    size_t fed = 0;
    const auto take = [&] {
      for (;;) {
        if (random() % 2 == 0) {
          char codes[8];
          const size_t taken = pipe.TakeCharacters(codes, random() % 8);
          got.append(codes, taken);
          if (taken > 0) continue;
        }
        const std::optional<Key> key = pipe.TakeKey();
        if (!key || key->kind == Key::Kind::kEndOfInput) return;
        got += Show(*key);
      }
    };
    while (fed < bytes.size()) {
      const size_t block = 1 + random() % 6;
      pipe.Feed(std::string_view(bytes).substr(fed, block));
      fed += std::min(block, bytes.size() - fed);
      if (random() % 3 != 0) take();
    }
    pipe.FeedEnd();
    take();
    ASSERT_EQ(got, expected) << "round " << round;
  }
}

}  // namespace
}  // namespace airdist
