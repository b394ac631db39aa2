#pragma once
// How the file viewer reads its file: a line from where it starts, the start
// of the line before a given one, and the next place that holds a text. A
// line ends with CR LF, a lone LF or a lone CR. Nothing of the file is kept
// but one block: line ends are looked for in whole blocks at memchr speed,
// so a line of gigabytes costs time, never memory, and between the blocks of
// such a long read the viewer gets its say (to show what it has, and to stop
// the read when a key comes). A file that says it is empty (one of /proc,
// say) is read on in blocks of the smallest size until it ends.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "platform/block_room.h"
#include "platform/dos.h"

namespace shell {

class ViewerFileReader {
 public:
  // `betweenBlocks` runs between the blocks of a long read; false stops
  // it, and every read after it, where they have got to (stopped()).
  ViewerFileReader(platform::DosFile& file, std::function<bool()> betweenBlocks)
      : file_(file), betweenBlocks_(std::move(betweenBlocks)) {}

  // Reads the line at `start`: the first `heldBytes` of its bytes into
  // `held`, and where the next line starts into `next`. A Ctrl-Z that ends
  // an 82-byte piece of the line, or the file, is the old end-of-file mark
  // and is dropped. False when `start` is at the end of the file.
  bool readLine(uint64_t start, size_t heldBytes, std::string& held, uint64_t& next);
  // The start of the line that ends at `end` (the start of the line after
  // it, or the end of the file).
  uint64_t lineStartBefore(uint64_t end);
  // The start of the line that holds the byte at `offset`.
  uint64_t lineStartAt(uint64_t offset);
  // The first offset in [from, to) where `text` starts, the case of ASCII
  // letters ignored.
  std::optional<uint64_t> find(const std::string& text, uint64_t from, uint64_t to);

  uint64_t length() const { return file_.length(); }
  // A read of the file failed: what was read since is not the file.
  bool failed() const { return failed_; }
  // A read was stopped: what the reads gave since is where they got to, a
  // line cut where the read stopped, a line start as far back as it went,
  // a text not found. goOn() lets the next reads go to their ends again.
  bool stopped() const { return stopped_; }
  void goOn() { stopped_ = false; }

 private:
  // Reads up to n bytes at an offset into `block_`; the count read.
  size_t readBlock(uint64_t at, size_t n);
  bool byteAt(uint64_t offset, char& byte);
  // Between two blocks of a long read: whether it goes on.
  bool goesOn();

  platform::DosFile& file_;
  std::function<bool()> betweenBlocks_;
  platform::BlockRoom block_, folded_;
  bool failed_ = false, stopped_ = false;
};

}  // namespace shell
