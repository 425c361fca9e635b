// Fuzzes the key decoder in both modes.
//
// Input: one byte whose low bit picks the mode, then chunks, each a control
// byte and up to 63 bytes fed at once. Bit 6 of the control byte means the
// escape wait then passes with no byte; bit 7 means the keys decoded so far
// are taken before the next chunk. The decoder's clock moves only with the
// wait passing, and in a run of its own by the wait before every chunk, as
// when every read comes late.
#include <algorithm>
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "console/key_decoder.h"
#include "console/key_source.h"

namespace airdist {
namespace {

using Kind = Key::Kind;
using Mode = KeyDecoder::Mode;

[[noreturn]] void Fail(const char* what) {
  std::fprintf(stderr, "invariant broken: %s\n", what);
  std::abort();
}

void Check(bool ok, const char* what) {
  if (!ok) Fail(what);
}

struct Chunk {
  std::string_view bytes;
  bool time_passes;
  bool take_keys;
};

std::vector<Chunk> SplitIntoChunks(const uint8_t* data, size_t size) {
  std::vector<Chunk> chunks;
  size_t i = 0;
  while (i < size) {
    const uint8_t control = data[i++];
    const size_t length = std::min<size_t>(control & 0x3F, size - i);
    chunks.push_back(
        {std::string_view(reinterpret_cast<const char*>(data) + i, length),
         (control & 0x40) != 0, (control & 0x80) != 0});
    i += length;
  }
  return chunks;
}

// Every decoded key, checked as it is taken, with the count of bytes fed.
class Decoding {
 public:
  explicit Decoding(Mode mode) : mode_(mode), decoder_(mode) {}

  void Later() { now_ += KeyDecoder::kEscapeWait; }

  void Feed(std::string_view bytes) {
    decoder_.Feed(bytes, now_);
    fed_ += bytes.size();
    CheckAwaits();
  }

  void TakeKeys() {
    while (std::optional<Key> key = decoder_.TakeKey()) {
      if (key->kind == Kind::kEndOfInput) {
        Check(ended_, "the end of input only after it came");
        return;
      }
      Keep(*key);
    }
    Check(!ended_, "a key for every call once the input ended");
  }

  void TimePasses() {
    TakeKeys();
    const bool awaited = decoder_.AwaitsTimeout();
    Later();
    decoder_.TimePassed();
    CheckAwaits();
    Check(!decoder_.AwaitsTimeout(), "the wait ends with the time passed");
    std::optional<Key> key = decoder_.TakeKey();
    if (awaited && key) {
      // An ESC held, then what followed it; a CR held for its LF gives
      // nothing more.
      Check(key->kind == Kind::kEscape, "time passing makes an Escape first");
      Keep(*key);
      while ((key = decoder_.TakeKey()) && key->kind == Kind::kCharacter) {
        Keep(*key);
      }
    }
    Check(!key, "time passing makes no other key");
  }

  void End() {
    decoder_.FeedEnd();
    ended_ = true;
    Check(!decoder_.AwaitsTimeout(), "no wait after the end of input");
    TakeKeys();
    decoder_.Feed("x\x1b");  // dropped: the input has ended
    for (int i = 0; i < 3; ++i) {
      std::optional<Key> key = decoder_.TakeKey();
      Check(key && key->kind == Kind::kEndOfInput, "the end stays the end");
    }
  }

  KeyDecoder& decoder() { return decoder_; }
  const std::vector<Key>& keys() const { return keys_; }

 private:
  void CheckAwaits() {
    if (mode_ == Mode::kPipe) {
      Check(!decoder_.AwaitsTimeout(), "a pipe never waits for the time");
    }
  }

  void Keep(const Key& key) {
    if (key.kind == Kind::kCharacter) {
      Check(key.code >= 32 && key.code <= 126, "a character is 32 to 126");
    }
    keys_.push_back(key);
    // A byte gives at most one key of its own, a sequence one for all of
    // its bytes: whatever grows without bound is not kept.
    Check(keys_.size() <= fed_, "no more keys than bytes");
  }

  Mode mode_;
  KeyDecoder::TimePoint now_{};
  KeyDecoder decoder_;
  std::vector<Key> keys_;
  size_t fed_ = 0;
  bool ended_ = false;
};

void Run(const uint8_t* data, size_t size) {
  if (size == 0) return;
  const Mode mode = (data[0] & 1) ? Mode::kTerminal : Mode::kPipe;
  const std::vector<Chunk> chunks = SplitIntoChunks(data + 1, size - 1);
  std::string all;
  for (const Chunk& chunk : chunks) all += chunk.bytes;

  // As a source would use it: bytes in pieces, pauses, keys taken between.
  Decoding timed(mode);
  for (const Chunk& chunk : chunks) {
    timed.Feed(chunk.bytes);
    if (chunk.take_keys) timed.TakeKeys();
    if (chunk.time_passes) timed.TimePasses();
  }
  timed.End();

  // The same bytes at once, and split up without pauses: the same keys.
  Decoding whole(mode);
  whole.Feed(all);
  whole.End();
  Decoding split(mode);
  for (const Chunk& chunk : chunks) {
    split.Feed(chunk.bytes);
    if (chunk.take_keys) split.TakeKeys();
  }
  split.End();
  Check(split.keys() == whole.keys(), "splitting the bytes changes no key");
  if (mode == Mode::kPipe) {
    Check(timed.keys() == whole.keys(), "a pipe takes no notice of time");
  }

  // Each read late: no sequence spans two chunks, and nothing is lost, so
  // there are at least as many keys as in one read.
  Decoding late(mode);
  for (const Chunk& chunk : chunks) {
    late.Later();
    late.Feed(chunk.bytes);
    if (chunk.take_keys) late.TakeKeys();
  }
  late.End();
  if (mode == Mode::kPipe) {
    Check(late.keys() == whole.keys(), "a pipe takes no notice of the clock");
  } else {
    Check(late.keys().size() >= whole.keys().size(), "late reads lose keys");
  }

  // A CR cannot belong to any sequence: after it nothing is held but the
  // chance of an LF that completes it, which the time passing ends.
  Decoding flushed(mode);
  flushed.Feed(all);
  flushed.Feed("\r");
  flushed.TakeKeys();
  Check(!flushed.keys().empty() && flushed.keys().back().kind == Kind::kEnter,
        "a CR is an Enter");
  Check(flushed.decoder().AwaitsTimeout() == (mode == Mode::kTerminal),
        "a terminal waits for an LF after a CR");
  flushed.TimePasses();
  Check(flushed.keys().back().kind == Kind::kEnter, "nothing held after a CR");
  // Whatever came before, the decoder now starts afresh: the Left arrow in
  // both cursor-key modes and a character are read as such.
  const size_t before = flushed.keys().size();
  flushed.Feed("\x1b[D\x1bODA");
  flushed.TakeKeys();
  const std::vector<Key> tail(
      flushed.keys().begin() + static_cast<std::ptrdiff_t>(before),
      flushed.keys().end());
  Check(tail.size() == 3 && tail[0].kind == Kind::kBackspace &&
            tail[1].kind == Kind::kBackspace &&
            tail[2] == Key{Kind::kCharacter, 'A'},
        "nothing held after a CR");
}

}  // namespace
}  // namespace airdist

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  airdist::Run(data, size);
  return 0;
}
