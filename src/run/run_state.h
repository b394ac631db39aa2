#pragma once
// What one run of the shell shares below its features: the state start-up
// sets and the windows read (the display, the kind of session, the reply
// of the last prompt).
#include <array>
#include <string>

#include "platform/video_memory.h"
#include "toolkit/toolkit.h"

namespace shell {

using Text = std::string;

// The state that start-up sets and the subsystems share.
struct RunState {
  platform::CursorShape StartCursorShape;
  int StartCursorRow = 0, StartCursorCol = 0;
  uint8_t StartAttribute = 0x07;
  bool ColourDisplay = true;
  platform::CursorShape FullBlockCursor, HalfBlockCursor;
  bool ExplodingWindows = false;
  toolkit::RectBuffer SavedDosScreen;
  Text BlankKind;
  int BlankDelaySeconds = 300;
  bool VectorsReplaced = false;  // the Ctrl-C filter and Ctrl-Break handler are in place
  // The key or pseudo-key just read by the blanker, the blank options, the
  // mouse menu and the installer prompt; "GX1" when a scheduled operation fired.
  Text ReplyKey;
  // The mouse menu's seven lines.
  std::array<Text, 7> MouseMenuTexts;
  // A locked session (--kiosk): no installer, no program prompt, the shell's
  // data files never shown, refused passwords slowed down.
  bool Kiosk = false;
  // Launches and refused passwords go to the system log (kiosk or --syslog).
  bool SystemLog = false;
};

}  // namespace shell
