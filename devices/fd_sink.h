// The real screen: bytes for a file descriptor (standard output), held in
// memory and sent with one write when the program is about to wait for a
// key, at stop, or when more than a threshold (64 KiB for the dialogue,
// 128 KiB for the command line) has gathered. The bytes are the
// same whether the descriptor is a terminal, a pipe or a file, blocking or
// not.
#ifndef AIRDIST_DEVICES_FD_SINK_H_
#define AIRDIST_DEVICES_FD_SINK_H_

#include <cstddef>
#include <memory>
#include <string_view>

#include "console/byte_sink.h"

namespace airdist {

class FdSink : public ByteSink {
 public:
  // The command line's: a batch's csv (8 MB for 100,000 pairs) goes out
  // in a quarter of the writes of 32 KiB blocks, each a call the kernel
  // pays for (4 % of the batch's time); its peak memory stays under 2 MiB.
  static constexpr size_t kFlushThreshold = 128 * 1024;
  // A pipe's 64 KiB, the dialogue's: a block of piped keys answers with
  // tens of KiB of screen, and one write for each wait for a key keeps it
  // one block.
  static constexpr size_t kDialogueFlushThreshold = 64 * 1024;
  // The buffer of a first write of at most this many bytes.
  static constexpr size_t kFirstRoom = 512;

  // When the descriptor can take no more bytes (a closed pipe, a hang-up,
  // a full disk), the write that finds out throws OutputLost with the
  // reason, once; every later byte is dropped (see byte_sink.h). Also the
  // command line's output, under FdOutput. Writing to a closed pipe must
  // give EPIPE, not SIGPIPE: see IgnoreBrokenPipe.
  explicit FdSink(int fd, size_t flush_threshold = kFlushThreshold);

  void Write(std::string_view bytes) override;
  // Room at the end of the held bytes, the buffer grown for it when
  // short; Commit sends a block once the threshold is passed.
  char* Room(size_t size) override;
  void Commit(size_t size) override;
  void Flush() override;

 private:
  // Write's path when the bytes do not fit the buffer's room (or are none).
  void WriteGrowing(std::string_view bytes);
  // Every call begins by taking what Put copied into the window (closing
  // it), and ends by opening it again over the room left below the
  // threshold, so that Put is a Write that neither grows the buffer nor
  // sends a block.
  void TakeWindow();
  void OpenWindow();

  int fd_;
  size_t flush_threshold_;
  // The held bytes, `used_` of `capacity_`; no block until the first
  // write.
  std::unique_ptr<char[]> buffer_;
  size_t used_ = 0;
  size_t capacity_ = 0;  // 0 again once the output is lost
  bool lost_ = false;
};

}  // namespace airdist

#endif  // AIRDIST_DEVICES_FD_SINK_H_
