#include "formats/writers.h"

namespace airdist {

char* RowBuffer::Room(size_t size) {
  if (size > size_) {
    bytes_ = std::make_unique_for_overwrite<char[]>(size);
    size_ = size;
  }
  return bytes_.get();
}

}  // namespace airdist
