#include "utilities/file_viewer_reader.h"

#include <algorithm>
#include <cstring>

namespace shell {

namespace {

constexpr char CarriageReturn = '\r', LineFeed = '\n', CtrlZ = 26;
// Most lines end within the first small piece, which the file's read-ahead
// serves; a line that goes on is read in ever larger pieces, up to blocks
// as large as reading and looking through them is quick.
constexpr size_t FirstPieceBytes = 256, SecondPieceBytes = 16384, BlockBytes = 1 << 20;
constexpr size_t FirstBackwardPieceBytes = 4096;
// The pieces of 82 bytes a line was once read in: a Ctrl-Z at the end of one
// was taken for the end of the file.
constexpr uint64_t OldPieceBytes = 82;

bool isLineEnd(char c) { return c == CarriageReturn || c == LineFeed; }

// The first CR or LF in [begin, end), or end.
const char* firstLineEnd(const char* begin, const char* end) {
  const void* lf = std::memchr(begin, LineFeed, static_cast<size_t>(end - begin));
  const char* stop = lf ? static_cast<const char*>(lf) : end;
  const void* cr = std::memchr(begin, CarriageReturn, static_cast<size_t>(stop - begin));
  return cr ? static_cast<const char*>(cr) : stop;
}

// The last CR or LF in [begin, end), or nothing.
const char* lastLineEnd(const char* begin, const char* end) {
  const void* lf = ::memrchr(begin, LineFeed, static_cast<size_t>(end - begin));
  const char* from = lf ? static_cast<const char*>(lf) + 1 : begin;
  const void* cr = ::memrchr(from, CarriageReturn, static_cast<size_t>(end - from));
  if (cr) return static_cast<const char*>(cr);
  return static_cast<const char*>(lf);
}

char smallLetter(char c) { return static_cast<uint8_t>(c - 'A') < 26 ? static_cast<char>(c | 0x20) : c; }

// `in` with its ASCII capitals made small. In runs of 64 bytes, which the
// compiler does in vector registers (a loop of unknown length it would not
// at -O2): the search goes through the file at memory speed, not a byte at
// a time.
void toSmallLetters(const char* __restrict in, char* __restrict out, size_t n) {
  constexpr size_t Run = 64;
  size_t i = 0;
  for (; i + Run <= n; i += Run)
    for (size_t j = 0; j < Run; ++j) out[i + j] = smallLetter(in[i + j]);
  for (; i < n; ++i) out[i] = smallLetter(in[i]);
}

}  // namespace

size_t ViewerFileReader::readBlock(uint64_t at, size_t n) {
  block_.fit(n);
  const long got = file_.readAt(at, block_.data(), n);
  if (got < 0) {
    failed_ = true;
    return 0;
  }
  return static_cast<size_t>(got);
}

bool ViewerFileReader::byteAt(uint64_t offset, char& byte) {
  const long got = file_.readAt(offset, &byte, 1);
  if (got < 0) failed_ = true;
  return got == 1;
}

bool ViewerFileReader::goesOn() {
  if (!stopped_) stopped_ = !betweenBlocks_();
  return !stopped_;
}

bool ViewerFileReader::readLine(uint64_t start, size_t heldBytes, std::string& held, uint64_t& next) {
  held.clear();
  uint64_t at = start;
  size_t piece = FirstPieceBytes;
  bool lastByteHeld = false;
  for (;;) {
    // A stopped read ends where it got to: the line is cut there.
    if (at != start && (stopped_ || (piece == BlockBytes && at - start > BlockBytes)) && !goesOn()) {
      next = at;
      return true;
    }
    // A whole block is asked for only where the file holds that much: the
    // long line of a small file took a megabyte of room. What the file
    // holds is seen now; one that grows is read on in the next round.
    size_t asked = piece;
    if (piece == BlockBytes) {
      const uint64_t length = file_.length();
      asked = static_cast<size_t>(std::clamp<uint64_t>(length - std::min(at, length), SecondPieceBytes, BlockBytes));
    }
    const size_t got = readBlock(at, asked);
    if (got == 0) {
      next = at;
      if (lastByteHeld && held.back() == CtrlZ) held.pop_back();
      return at > start;
    }
    const char* begin = block_.data();
    const char* end = firstLineEnd(begin, begin + got);
    const char* p = begin;
    for (; p < end && held.size() < heldBytes; ++p) {
      const uint64_t inLine = at - start + static_cast<uint64_t>(p - begin);
      lastByteHeld = !(*p == CtrlZ && inLine % OldPieceBytes == OldPieceBytes - 1);
      if (lastByteHeld) held += *p;
    }
    if (p < end) lastByteHeld = false;
    if (end != begin + got) {
      next = at + static_cast<uint64_t>(end - begin) + 1;
      if (*end == CarriageReturn) {
        char following = 0;
        if (end + 1 < begin + got) following = end[1];
        else if (!byteAt(next, following)) following = 0;
        if (following == LineFeed) ++next;
      }
      return true;
    }
    at += got;
    piece = piece == FirstPieceBytes ? SecondPieceBytes : BlockBytes;
  }
}

uint64_t ViewerFileReader::lineStartBefore(uint64_t end) {
  // Past the line end that comes before `end`, if there is one (the last
  // line of a file may have none).
  char last = 0, beforeLast = 0;
  if (end >= 1 && byteAt(end - 1, last) && isLineEnd(last)) {
    --end;
    if (last == LineFeed && end >= 1 && byteAt(end - 1, beforeLast) && beforeLast == CarriageReturn) --end;
  }
  return lineStartAt(end);
}

uint64_t ViewerFileReader::lineStartAt(uint64_t offset) {
  // The LF of a CR LF pair is held by the line the pair ends, as readLine
  // reads it (a search for a text that starts with LF can find one).
  char byte = 0, before = 0;
  if (offset >= 1 && byteAt(offset, byte) && byte == LineFeed && byteAt(offset - 1, before) &&
      before == CarriageReturn)
    --offset;
  uint64_t end = offset;
  size_t piece = FirstBackwardPieceBytes;
  for (bool first = true; end > 0; first = false) {
    if (!first && !goesOn()) return end;
    const size_t n = static_cast<size_t>(std::min<uint64_t>(piece, end));
    const uint64_t at = end - n;
    const size_t got = readBlock(at, n);
    if (got < n) return offset;  // the file shrank or failed: stay where we are
    if (const char* lineEnd = lastLineEnd(block_.data(), block_.data() + n))
      return at + static_cast<uint64_t>(lineEnd - block_.data()) + 1;
    end = at;
    piece = BlockBytes;
  }
  return 0;
}

std::optional<uint64_t> ViewerFileReader::find(const std::string& text, uint64_t from, uint64_t to) {
  if (text.empty() || to < from + text.size()) return std::nullopt;
  std::string needle(text.size(), '\0');
  toSmallLetters(text.data(), needle.data(), text.size());
  // Blocks overlap by the needle's length less one, so that a text that
  // starts in one block and ends in the next is found.
  const uint64_t overlap = needle.size() - 1;
  for (uint64_t at = from; at + needle.size() <= to; at += BlockBytes - overlap) {
    if (at != from && !goesOn()) return std::nullopt;
    const size_t got = readBlock(at, static_cast<size_t>(std::min<uint64_t>(BlockBytes, to - at)));
    if (got < needle.size()) return std::nullopt;
    folded_.fit(got);
    toSmallLetters(block_.data(), folded_.data(), got);
    if (const void* hit = ::memmem(folded_.data(), got, needle.data(), needle.size()))
      return at + static_cast<uint64_t>(static_cast<const char*>(hit) - folded_.data());
    if (got < BlockBytes) return std::nullopt;
  }
  return std::nullopt;
}

}  // namespace shell
