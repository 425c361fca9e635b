/*
 * Plays scripted steps into a key decoder on a simulated clock and writes the keys it gives as one
 * string, which a test can compare whole.
 */
#include "testing/console/decoded_keys.h"

#include <optional>
#include <string>
#include <vector>

namespace airdist {

std::string Show(const Key& key) {
  switch (key.kind) {
    case Key::Kind::kCharacter:
      return std::string(1, key.code);
    case Key::Kind::kBackspace:
      return "<BS>";
    case Key::Kind::kEscape:
      return "<ESC>";
    case Key::Kind::kEnter:
      return "<CR>";
    case Key::Kind::kEndOfInput:
      return "<EOF>";
    case Key::Kind::kResumed:
      return "<RESUMED>";  // never decoded from bytes
    case Key::Kind::kIgnored:
      if (key.code == 0) return "<IGN>";
      // The cast keeps bytes above 127 from showing as negative where char is signed: 0xE9 gives
      // <IGN233>.
      return "<IGN" + std::to_string(static_cast<unsigned char>(key.code)) +
             ">";
  }
  return "?";
}

std::string Decode(KeyDecoder::Mode mode, const std::vector<Step>& steps) {
  KeyDecoder::TimePoint now{};
  KeyDecoder decoder(mode);
  std::string shown;
  for (const Step& step : steps) {
    // The clock moves before the step acts, so bytes fed with a delay arrive at the later time.
    // kLater does nothing more than this.
    now += step.later;
    switch (step.op) {
      case Step::kFeed:
        decoder.Feed(step.bytes, now);
        break;
      case Step::kTimePassed:
        decoder.TimePassed();
        break;
      case Step::kLater:
        break;
      case Step::kEnd:
        decoder.FeedEnd();
        break;
    }
    // Once the input has ended every key is <EOF>: show three of them.
    for (int eofs = 0; eofs < 3;) {
      std::optional<Key> key = decoder.TakeKey();
      if (!key) break;
      shown += Show(*key);
      if (key->kind == Key::Kind::kEndOfInput) ++eofs;
    }
    if (step.op != Step::kEnd) shown += "|";
  }
  return shown;
}

}  // namespace airdist
