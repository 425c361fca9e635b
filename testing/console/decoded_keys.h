// Test support: the key decoder driven by a script of steps (bytes, the
// wait, the clock, the end), and the keys it gives shown compactly.
#ifndef AIRDIST_TESTING_CONSOLE_DECODED_KEYS_H_
#define AIRDIST_TESTING_CONSOLE_DECODED_KEYS_H_

#include <chrono>
#include <string>
#include <utility>
#include <vector>

#include "console/key_decoder.h"

namespace airdist {

// One thing that happens to the decoder: bytes arrive, the short wait for
// a byte ends with none, the clock moves on (a byte is read late), or the
// input ends.
struct Step {
  enum Op { kFeed, kTimePassed, kLater, kEnd } op;
  std::string bytes;
  std::chrono::milliseconds later{0};
};
inline Step Feed(std::string bytes) { return {Step::kFeed, std::move(bytes)}; }
inline Step Later(int ms) {
  return {Step::kLater, "", std::chrono::milliseconds(ms)};
}
// As the source sees it: the wait, and no byte in it.
inline const Step kPause{Step::kTimePassed, "", KeyDecoder::kEscapeWait};
inline const Step kEnd{Step::kEnd, ""};

// Keys written compactly: a character as itself, the other kinds in angle
// brackets; an ignored single byte shows its code.
std::string Show(const Key& key);

// Runs the steps, taking every key available after each, and shows them.
// A "|" marks each point where the decoder asked for more bytes.
std::string Decode(KeyDecoder::Mode mode, const std::vector<Step>& steps);

}  // namespace airdist

#endif  // AIRDIST_TESTING_CONSOLE_DECODED_KEYS_H_
