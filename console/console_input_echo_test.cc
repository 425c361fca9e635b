// Line entry's echo when keys come in bursts: the keys at hand echoed in
// one write, and every echo on the screen before each wait for a key.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "console/console_input.h"
#include "testing/console/recording_sink.h"

namespace airdist {
namespace {

// Counts the sink's writes beside its bytes.
class CountingSink : public RecordingSink {
 public:
  void Write(std::string_view bytes) override {
    ++writes_;
    RecordingSink::Write(bytes);
  }
  int writes() const { return writes_; }

 private:
  int writes_ = 0;
};

// Keys in bursts, as a pipe's blocks or a typist's come: after the first
// key of a burst, which NextKey waits for, the rest are at hand. At each
// wait the screen so far is kept, by the number of keys taken before it. '\n'
// is Enter, '\b' Backspace, '\x1b' Escape, '\x01' a key that does nothing; then
// the end of input.
class BurstKeys : public KeySource {
 public:
  BurstKeys(std::vector<std::string> bursts, const RecordingSink& sink)
      : bursts_(std::move(bursts)), sink_(sink) {}

  Key NextKey() override {
    screens_at_waits_.emplace_back(taken_, sink_.bytes());
    while (burst_ < bursts_.size() && at_ == bursts_[burst_].size()) {
      ++burst_;
      at_ = 0;
    }
    if (burst_ == bursts_.size()) return Key{Key::Kind::kEndOfInput, 0};
    return Take();
  }
  std::optional<Key> KeyAtHand() override {
    if (burst_ == bursts_.size() || at_ == 0 || at_ == bursts_[burst_].size()) {
      return std::nullopt;
    }
    return Take();
  }
  const std::vector<std::pair<size_t, std::string>>& screens_at_waits() const {
    return screens_at_waits_;
  }

 private:
  Key Take() {
    ++taken_;
    const char c = bursts_[burst_][at_++];
    switch (c) {
      case '\n':
        return Key{Key::Kind::kEnter, 0};
      case '\b':
        return Key{Key::Kind::kBackspace, 0};
      case '\x1b':
        return Key{Key::Kind::kEscape, 0};
      case '\x01':
        return Key{Key::Kind::kIgnored, 0};
      default:
        return Key{Key::Kind::kCharacter, c};
    }
  }

  std::vector<std::string> bursts_;
  const RecordingSink& sink_;
  size_t burst_ = 0;
  size_t at_ = 0;
  size_t taken_ = 0;
  std::vector<std::pair<size_t, std::string>> screens_at_waits_;
};

struct Entry {
  std::string screen;
  std::vector<std::pair<size_t, std::string>> screens_at_waits;
  int writes;
};

Entry Enter(const std::vector<std::string>& bursts) {
  CountingSink sink;
  ConsoleOutput out(sink);
  BurstKeys keys(bursts, sink);
  ConsoleInput in(out, keys);
  while (in.PromptAndRead("CITY", true)) {
  }
  return {sink.bytes(), keys.screens_at_waits(), sink.writes()};
}

TEST(ConsoleInputEchoTest, KeysAtHandEchoAsOneKeyAtATimeWould) {
  const std::string wrap(80, 'W');  // past the line's end after the prompt
  const struct {
    std::vector<std::string> bursts;
  } kCases[] = {
      {{"LON", "DON\n"}},
      {{"LONDON\n"}},
      {{"LONX\bDON\n", "PA", "RIS\n"}},
      {{"AB\x01"
        "C\x1b"
        "DE\n"}},
      {{wrap + "\b\b\n"}},
      {{"AB"}},  // the end of input after characters is an Enter
      {{std::string(300, 'Z') + "\n"}},  // past the line's 255
  };
  for (const auto& c : kCases) {
    std::string all;
    for (const std::string& burst : c.bursts) all += burst;
    std::vector<std::string> one_by_one;
    for (const char key : all) one_by_one.emplace_back(1, key);
    SCOPED_TRACE(all);
    const Entry bursts = Enter(c.bursts);
    const Entry keys = Enter(one_by_one);
    EXPECT_EQ(bursts.screen, keys.screen);
    // Each wait sees every echo so far: the screen then is the one-by-one
    // screen at the same point of the typing. That one waits before every
    // key, and again at each prompt once the input has ended: the waits
    // after k keys are the last ones of its waits after k keys.
    std::map<size_t, std::vector<std::string>> by_keys;
    for (const auto& [taken, screen] : keys.screens_at_waits) {
      by_keys[taken].push_back(screen);
    }
    std::map<size_t, std::vector<std::string>> by_bursts;
    for (const auto& [taken, screen] : bursts.screens_at_waits) {
      by_bursts[taken].push_back(screen);
    }
    for (const auto& [taken, screens] : by_bursts) {
      const std::vector<std::string>& same_point = by_keys[taken];
      ASSERT_LE(screens.size(), same_point.size()) << "after " << taken;
      EXPECT_TRUE(
          std::equal(screens.rbegin(), screens.rend(), same_point.rbegin()))
          << "after " << taken << " keys";
    }
  }
}

TEST(ConsoleInputEchoTest, ABurstOfCharactersIsOneWrite) {
  const Entry entry = Enter({"LONDON\n"});
  EXPECT_EQ(entry.screen, "CITY? LONDON\r\nCITY? ");
  // The prompt, its "? ", the echo, the line's end, the next prompt and
  // its "? ".
  EXPECT_EQ(entry.writes, 6);
}

// What the screen shows at each wait, by the keys taken before it.
TEST(ConsoleInputEchoTest, EveryEchoIsShownBeforeAWait) {
  using Waits = std::vector<std::pair<size_t, std::string>>;
  EXPECT_EQ(
      Enter({"LON", "DON\n"}).screens_at_waits,
      (Waits{{0, "CITY? "}, {3, "CITY? LON"}, {7, "CITY? LONDON\r\nCITY? "}}));
  EXPECT_EQ(Enter({"L", "O", "N"}).screens_at_waits,
            (Waits{{0, "CITY? "},
                   {1, "CITY? L"},
                   {2, "CITY? LO"},
                   {3, "CITY? LON"},
                   {3, "CITY? LON\r\nCITY? "}}));
}

}  // namespace
}  // namespace airdist
