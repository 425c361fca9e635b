// What a read of the command line's text (a place, an option, a batch
// line, an operand) gives besides its value: success, or a message and
// the kind of failure, which decides the exit status. One value for all
// readers, so that the edges, which print "airdist: " and the message and
// return the status, have one shape to take.
#ifndef AIRDIST_SUPPORT_STATUS_H_
#define AIRDIST_SUPPORT_STATUS_H_

#include <string>
#include <utility>

namespace airdist {

// The kinds of outcome, each with its exit status as its value.
enum class StatusKind {
  kOk = 0,
  // The input named no city, or was not what its field takes (a position,
  // a course, a distance, a batch line, a file that cannot be read).
  kFailed = 1,
  // The command line itself was wrong: an unknown option, a missing or
  // bad value, operands that do not go together.
  kUsage = 2,
};

class Status {
 public:
  // Success, with no message.
  Status() = default;

  static Status Ok() { return Status(); }
  // `message` is what follows "airdist: " (or "line N: "); it must not be
  // empty.
  static Status Failed(std::string message) {
    return Status(StatusKind::kFailed, std::move(message));
  }
  static Status Usage(std::string message) {
    return Status(StatusKind::kUsage, std::move(message));
  }

  bool ok() const { return kind_ == StatusKind::kOk; }
  StatusKind kind() const { return kind_; }
  // Empty when ok.
  const std::string& message() const { return message_; }
  // 0 when ok, 1 for kFailed, 2 for kUsage.
  int exit_status() const { return static_cast<int>(kind_); }

 private:
  Status(StatusKind kind, std::string message)
      : kind_(kind), message_(std::move(message)) {}

  StatusKind kind_ = StatusKind::kOk;
  std::string message_;
};

}  // namespace airdist

#endif  // AIRDIST_SUPPORT_STATUS_H_
