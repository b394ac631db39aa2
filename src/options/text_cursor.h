#pragma once
// The text cursor stays hidden except while a field or a password is being
// edited. The video BIOS hides it by bit 5 of the shape's start line.
#include "platform/video_memory.h"

namespace shell {

inline void hideTextCursor(platform::VideoMemory& video) {
  platform::CursorShape s = video.cursorShape();
  s.start |= 0x20;
  video.setCursorShape(s);
}

inline void showTextCursor(platform::VideoMemory& video, platform::CursorShape shape) {
  shape.start &= static_cast<uint8_t>(~0x20);
  video.setCursorShape(shape);
}

}  // namespace shell
