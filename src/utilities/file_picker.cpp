#include "utilities/file_picker.h"

#include "platform/dos_names.h"
#include "run/own_files.h"

namespace shell {

namespace {

constexpr uint8_t NormalAndSystemFiles = 0x24;
constexpr int PickerCapacity = 800;
constexpr size_t ItemWidth = 12;
constexpr int Enter = 13;

}  // namespace

bool FilePicker::pickFile(const Text& spec, Text& picked) {
  picked.clear();
  std::vector<Text> items;
  const int count = directoryScan(spec.empty() ? "*.*" : spec, PickerCapacity, false, items);
  if (count == 0) return true;
  toolkit::Toolkit& tk = kit_.tk;
  tk.SaveWholeScreen(3);
  int selection = 1, scanCode = 0, charCode = 0;
  Text exitKeys = "\x1b";
  const uint8_t popup = kit_.colours.attribute(PopupColours);
  tk.PickFromList(0, 7, 19, 19, 62, selection, popup, 2, popup, kit_.colours.attribute(PopupHighlightColours),
                  scanCode, charCode, exitKeys, {count}, items,
                  std::vector<std::vector<int>>(items.size(), std::vector<int>{0}), {0},
                  " " + std::to_string(count) + " file(s) found");
  tk.RestoreWholeScreen(3);
  if (charCode != Enter) return true;
  picked = items[static_cast<size_t>(selection)];
  return false;
}

int FilePicker::directoryScan(const Text& spec, int capacity, bool quiet, std::vector<Text>& names) {
  std::vector<Text> found;
  uint8_t attributes = NormalAndSystemFiles;
  int count = 0, error = 0;
  kit_.tk.ListDirectory(found, static_cast<size_t>(capacity), spec, attributes, 0, count, error);
  // A locked session lists none of the files it never shows, whatever
  // their names (file_guard.h), and the viewer, which looks a name up
  // here, finds none of them to show.
  if (kit_.run.Kiosk) {
    Text directory, pattern;
    platform::splitDosPath(spec, directory, pattern);
    const platform::Dos& dos = kit_.pc.dos();
    const platform::FileGuard guard = dos.fileGuard(isShellDataFile);
    count -= static_cast<int>(
        std::erase_if(found, [&](const Text& name) { return dos.refuses(guard, directory + name); }));
  }
  names.assign(1, "");
  names.insert(names.end(), found.begin(), found.end());
  if (count == 0) {
    if (loop_.LastMouse.buttons != 0) kit_.pc.waitTicks(5);
    if (!quiet) noMatchNotice();
    return 0;
  }
  toolkit::SortTexts(1, count, names);
  // The picker's columns are as wide as its longest item: never below 12.
  if (names[1].size() < ItemWidth) names[1].resize(ItemWidth, ' ');
  return count;
}

void FilePicker::noMatchNotice() {
  toolkit::Toolkit& tk = kit_.tk;
  tk.SaveWholeScreen(3);
  const ColourPair& message = kit_.colours[MessageColours];
  tk.DrawBox(19, 12, 59, 13, "", 2, false, message.fg, message.bg);
  tk.DrawShadow(12, 15, 20, 61);
  tk.HidePointer();
  kit_.useColours(MessageTextColours);
  tk.PutText("No matching files found.", 12, 20);
  tk.PutText("Please hit -Enter- to continue.", 13, 20);
  tk.ShowPointer();
  // Only a key closes it; a button is not taken for one here.
  while (kit_.pc.readKeyText().empty()) {
  }
  tk.RestoreWholeScreen(3);
}

}  // namespace shell
