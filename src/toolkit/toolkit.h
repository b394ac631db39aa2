#pragma once
// The screen and input toolkit: the procedures every window of the shell
// is built from. Text is code page 437 bytes; rows and columns are 1-based.
// The toolkit's state (the current colours, the three whole-screen save
// buffers, the directory search in progress and the wandering blank
// message) lives in one Toolkit object per run.
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/dos.h"
#include "platform/virtual_pc.h"

namespace toolkit {

using Text = std::string;

// (bg AND 7) x 16 + (fg AND 16) x 8 + (fg AND 15).
uint8_t ColourAttribute(int fg, int bg);

// Whole-screen save buffers: 2000 cells of character and attribute.
using ScreenBuffer = std::array<uint8_t, 4000>;
// A saved rectangle: 2 bytes per cell, row by row.
using RectBuffer = std::vector<uint8_t>;

class Toolkit {
 public:
  explicit Toolkit(platform::VirtualPc& pc) : pc_(pc) {}
  platform::VirtualPc& pc() { return pc_; }

  // --- Current colours (the attribute of ordinary output) -------------------
  void SetColours(int fg, int bg) { attribute_ = ColourAttribute(fg, bg); }
  void SetAttribute(uint8_t attribute) { attribute_ = attribute; }
  uint8_t CurrentAttribute() const { return attribute_; }

  // --- Windows ---------------------------------------------------------------
  // left..right and top..bottom are the interior; the frame lies around it.
  void DrawBox(int left, int top, int right, int bottom, const Text& title, int frameStyle,
               bool explode, int fg, int bg, int page = 0);
  void DrawShadow(int top, int shadowRow, int left, int shadowCol);
  void SaveWholeScreen(int buffer);     // buffer 1, 2 or 3
  void RestoreWholeScreen(int buffer);

  // --- Direct video -------------------------------------------------------------
  void PutTextAttr(const Text& text, int row, int col, uint8_t attribute, int page = 0);
  void PutTextOnPage(const Text& text, int page, int row, int col, uint8_t attribute);
  void SetCellAttrs(int page, int row, int col, uint8_t attribute, int count);
  void DrawFrame(int fill, int style, uint8_t attribute, int page, int top, int left, int bottom,
                 int right);
  void SaveRect(int top, int left, int bottom, int right, RectBuffer& buffer);
  void RestoreRect(int top, int left, int bottom, int right, const RectBuffer& buffer);
  // Writes in the current colours; the cursor does not move.
  void PutText(const Text& text, int row, int col);
  uint8_t ReadCharacter(int row, int col) const;
  // Clears the whole screen in an attribute (BIOS scroll) and homes the cursor.
  void ClearScreen(uint8_t attribute);
  // Puts the text cursor on a cell (BIOS function 02h), whether it shows or
  // not: a field's origin, or the highlighted item, which screen readers
  // follow the hidden cursor to.
  void PutCursor(int row, int col) { pc_.video().setCursorPosition(row - 1, col - 1); }

  // --- Mouse (nothing happens when the interrupt 33h vector is zero) --------------
  bool MouseDriverPresent() const;
  void HidePointer();
  void ShowPointer();
  platform::MouseState ReadPointer();

  // --- Helpers with state ---------------------------------------------------------
  void TypeIntoKeyboard(const Text& text);
  void MoveBlankMessage(const Text& message, int& first);
  // Fills `list` (cleared first) with at most `capacity` names matching spec.
  void ListDirectory(std::vector<Text>& list, size_t capacity, const Text& spec,
                     uint8_t& attributes, uint8_t requiredMask, int& count, int& error);
  void FindFile(const Text& spec, uint8_t& attributes, Text& name, int step, int& error);

  // --- Masked field editor ----------------------------------------------------------
  // Edits `text` in place at the cursor under `mask`; `exitKey` receives the
  // key that ended the edit (one character, or NUL and the scan code). A
  // field is shown whole, or in `visibleWidth` cells that scroll sideways
  // to keep the editing position in view. With `typingReplaces`, a
  // character typed first replaces the whole text, as in a search box;
  // any other key first (an arrow, End) keeps it for editing.
  void EditField(Text& text, Text& mask, int& position, int fullTop, int fullBottom, int halfTop,
                 int halfBottom, Text& exitKey, std::optional<int> visibleWidth = std::nullopt,
                 bool typingReplaces = false);

  // --- Scrolling list picker ---------------------------------------------------------
  // items[1..counts[0]] are shown; flags[item][levels[0]] == 1 disables an item.
  void PickFromList(int page, int top, int left, int bottom, int right, int& selection,
                    uint8_t itemAttr, int frameStyle, uint8_t frameAttr, uint8_t highlightAttr,
                    int& scanCode, int& charCode, Text& exitKeys, const std::vector<int>& counts,
                    const std::vector<Text>& items, const std::vector<std::vector<int>>& flags,
                    const std::vector<int>& levels, const Text& title);

 private:
  void drawOneBox(int left, int top, int right, int bottom, const Text& title, int frameStyle,
                  uint8_t attribute, int page);

  platform::VirtualPc& pc_;
  uint8_t attribute_ = 0x07;
  std::array<ScreenBuffer, 3> saved_{};
  platform::SearchArea search_;
  int messageRow_ = 1, messageCol_ = 1;
  Text messageLastTime_;
};

// The mouse wheel as the arrow keys it stands for: each notch read from the
// driver becomes `stepsPerNotch` presses of Up or Down, handed out one at
// a time, in the order the wheel turned.
class WheelKeys {
 public:
  explicit WheelKeys(int stepsPerNotch) : stepsPerNotch_(stepsPerNotch) {}
  void add(int notches) { steps_ += notches * stepsPerNotch_; }
  // Up or Down (NUL and the scan code), or empty when no step waits.
  Text next();

 private:
  int stepsPerNotch_;
  int steps_ = 0;
};

// --- Pure helpers ---------------------------------------------------------------------
Text CentreText(std::string_view text);            // 56 characters
int DayOfWeek(const Text& dateText);               // mm-dd-yyyy -> 1 Sunday .. 7 Saturday
Text ExpandTabs(const Text& text, int tabSize);
void PrepareViewLine(Text& line, int filter);
Text DirectoryPart(const Text& path);
void PickCursorShapes(uint16_t videoSegment, int& fullTop, int& fullBottom, int& halfTop,
                      int& halfBottom);
inline void Increment(int& n) { ++n; }
Text TrimRight(const Text& text);                  // trailing blanks removed
// Sorts list[first..last] in place, ascending, without regard to case.
void SortTexts(int first, int last, std::vector<Text>& list);

// The DOS date text mm-dd-yyyy and time text hh:mm:ss (24-hour) of now.
Text DosDateText(platform::VirtualPc& pc);
Text DosTimeText(platform::VirtualPc& pc);

}  // namespace toolkit
