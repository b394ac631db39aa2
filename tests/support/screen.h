#pragma once
// Reading the virtual screen in tests.
#include <string>
#include <vector>

#include "platform/video_memory.h"

namespace testkit {

// The characters of a row from a column on (code page 437 bytes).
std::string rowText(const platform::VideoMemory& video, int row, int col = 1, int length = -1);
// The whole screen as 25 lines of 80 characters.
std::vector<std::string> screenLines(const platform::VideoMemory& video);
// The screen as one text with line ends, for failure messages.
std::string screenDump(const platform::VideoMemory& video);
// Whether every cell of a run has the attribute.
bool runHasAttribute(const platform::VideoMemory& video, int row, int col, int length, uint8_t attr);

}  // namespace testkit
