#include "testing/console/string_streams.h"

#include <algorithm>
#include <cstring>

namespace airdist {

size_t StringInput::Read(char* buffer, size_t size) {
  ++reads_;
  const size_t count = std::min({size, chunk_, bytes_.size() - position_});
  if (count == 0 && !failure_after_.empty()) failure_ = failure_after_;
  std::memcpy(buffer, bytes_.data() + position_, count);
  position_ += count;
  return count;
}

void StringOutput::Write(std::string_view bytes) {
  if (failed()) return;
  if (bytes.size() > capacity_ - bytes_.size()) {
    failure_ = failure_text_;
    return;
  }
  bytes_.append(bytes);
}

char* StringOutput::Room(size_t size) {
  if (failed()) return nullptr;
  room_ = bytes_.size();
  bytes_.resize(room_ + size);
  return bytes_.data() + room_;
}

void StringOutput::Commit(size_t size) {
  if (failed() || size > capacity_ - room_) {
    bytes_.resize(room_);
    if (!failed()) failure_ = failure_text_;
    return;
  }
  bytes_.resize(room_ + size);  // shrinks: the bytes written stay
}

std::unique_ptr<InputStream> StringFiles::Open(const std::string& path,
                                               std::string* error) {
  const auto file = files.find(path);
  if (file == files.end()) {
    *error = "No such file or directory";
    return nullptr;
  }
  return std::make_unique<StringInput>(file->second);
}

}  // namespace airdist
