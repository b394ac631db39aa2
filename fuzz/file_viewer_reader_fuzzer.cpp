// The file viewer's reading alone: its line reader through the file forward
// and back, a line start looked up, the search, and what each line shows
// (code page 437 or UTF-8, judged as the viewer judges it). Fast;
// file_viewer_fuzzer opens the file in a whole shell's viewer and moves
// through it with keys.
//
// The input, as file_viewer_fuzzer's: a count n (its low three bits), n
// bytes, which choose here how much of a line is held, the offset whose line
// is looked up and the text searched for, then the file.
#include <algorithm>
#include <cstdlib>
#include <vector>

#include "fuzz_shell.h"
#include "reader_kit.h"
#include "utilities/file_viewer_reader.h"
#include "utilities/file_viewer_text.h"

namespace {

char smallLetter(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

// Where the search must find the needle: the first place, letter case ignored.
std::optional<uint64_t> firstPlace(const std::string& text, const std::string& needle) {
  if (needle.size() > text.size()) return std::nullopt;
  for (size_t at = 0; at + needle.size() <= text.size(); ++at) {
    size_t k = 0;
    while (k < needle.size() && smallLetter(text[at + k]) == needle[k]) ++k;
    if (k == needle.size()) return at;
  }
  return std::nullopt;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size < 1) return 0;
  const size_t n = std::min<size_t>(data[0] & 7, size - 1);
  const std::string choices = fuzzing::bytesOf(data + 1, n);
  const std::string text = fuzzing::bytesOf(data + 1 + n, size - 1 - n);
  auto choice = [&](size_t k) -> uint8_t { return k < choices.size() ? static_cast<uint8_t>(choices[k]) : 0; };

  fuzzing::ReaderRun run;
  run.write("notes.txt", text);
  int error = 0;
  platform::DosFile file = run.dos().open("notes.txt", platform::OpenMode::Read, error);
  if (!file.isOpen()) std::abort();
  shell::ViewerFileReader reader(file, [] { return true; });
  shell::FileTextDecoder decoder(
      shell::fileTextOf(std::string_view(text).substr(0, shell::TextSampleBytes), text.size() <= shell::TextSampleBytes));

  // Forward: every line moves on and holds at most what was asked. The
  // first lines only: a file of thousands of empty lines would take as many
  // reads and teach nothing the first of them do not.
  constexpr size_t MaxLines = 256;
  const size_t heldBytes = 1 + 4 * size_t{choice(0)};
  std::vector<uint64_t> starts;
  std::string held;
  uint64_t start = 0, next = 0;
  while (starts.size() < MaxLines && reader.readLine(start, heldBytes, held, next)) {
    if (next <= start || next > text.size() || held.size() > heldBytes) std::abort();
    decoder.shown(held);
    starts.push_back(start);
    start = next;
  }
  if (starts.size() < MaxLines && start != text.size()) std::abort();

  // Back: the line that ends where the next one starts is the one read.
  uint64_t end = start;
  for (size_t k = starts.size(); k-- > 0 && starts.size() - k <= 64;) {
    if (reader.lineStartBefore(end) != starts[k]) std::abort();
    end = starts[k];
  }

  // The line that holds a byte is the one read over it.
  if (!text.empty() && !starts.empty()) {
    const uint64_t offset = (uint64_t{choice(1)} << 8 | choice(2)) % text.size();
    if (offset < start) {
      const auto line = std::upper_bound(starts.begin(), starts.end(), offset) - 1;
      if (reader.lineStartAt(offset) != *line) std::abort();
    }
  }

  // The search finds the first place of the text, letter case ignored.
  std::string needle;
  for (size_t k = 3; k < choices.size(); ++k) needle += smallLetter(choices[k]);
  if (!needle.empty() && reader.find(needle, 0, text.size()) != firstPlace(text, needle)) std::abort();
  return 0;
}
