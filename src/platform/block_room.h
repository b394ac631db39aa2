#pragma once
// Room for a block of a file's bytes, as large as the largest asked for so
// far. Its bytes are not set before a read overwrites them: a block made
// zero at every read (16 KB under the menu records, a megabyte under the
// viewer of a file of a few lines) cost its reader as much as the reads.
#include <cstddef>
#include <memory>
#include <utility>

namespace platform {

class BlockRoom {
 public:
  BlockRoom() = default;
  BlockRoom(BlockRoom&& other) noexcept
      : bytes_(std::move(other.bytes_)), size_(std::exchange(other.size_, 0)) {}
  BlockRoom& operator=(BlockRoom&& other) noexcept {
    bytes_ = std::move(other.bytes_);
    size_ = std::exchange(other.size_, 0);
    return *this;
  }

  void fit(size_t n) {
    if (n > size_) bytes_ = std::make_unique_for_overwrite<char[]>(size_ = n);
  }
  char* data() { return bytes_.get(); }
  const char* data() const { return bytes_.get(); }

 private:
  std::unique_ptr<char[]> bytes_;
  size_t size_ = 0;
};

}  // namespace platform
