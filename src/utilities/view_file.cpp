// Starting the file viewer: the password, the file prompt, the file picker
// for names with wildcards and the test that the file exists.
#include "options/password_gate.h"
#include "run/notice.h"
#include "utilities/command_addition.h"
#include "utilities/file_picker.h"
#include "utilities/file_viewer.h"
#include "utilities/utilities.h"

namespace shell {

namespace {

constexpr uint8_t FilesHiddenAndSystem = 0x27;

Text trimmed(const Text& text) {
  const size_t first = text.find_first_not_of(' ');
  return first == Text::npos ? Text() : text.substr(first, text.find_last_not_of(' ') - first + 1);
}

// A file to view is one that both searches find: the quiet scan (normal
// and system files) and the find-first with 27h (hidden ones too); neither
// finds a directory.
bool fileExists(FilePicker& picker, toolkit::Toolkit& tk, const Text& name) {
  std::vector<Text> found;
  if (picker.directoryScan(name, 1, true, found) == 0) return false;
  uint8_t attributes = FilesHiddenAndSystem;
  Text foundName;
  int error = 0;
  tk.FindFile(name, attributes, foundName, 1, error);
  return error == 0;
}

Text upperCase(Text text) {
  for (char& c : text)
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  return text;
}

}  // namespace

void Utilities::viewerWithPrompt() {
  if (settings_.PasswordAll() == "Yes" || settings_.PasswordViewer() == "Yes") {
    gate_.askPassword(GatePurpose::ViewerAndOptions);
    if (!gate_.PasswordAccepted) return;
  }
  toolkit::Toolkit& tk = kit_.tk;
  tk.SaveWholeScreen(1);
  Text entered = LastViewedName.empty() ? "*.*" : LastViewedName;
  const bool cancelled = addition_.promptBox("File to View: ", entered, 31);
  tk.RestoreWholeScreen(1);
  if (cancelled) return;
  Text name = entered;
  if (entered.find_first_of("?*") != Text::npos) {
    Text picked;
    if (filePicker_.pickFile(entered, picked)) return;
    // The picked name in the directory it was picked from, spelt as the
    // host spells it, so that the title names the file as it is.
    Text directory, pattern;
    platform::splitDosPath(entered, directory, pattern);
    name = kit_.pc.dos().directoryAsFound(directory) + picked;
  }
  viewFile(name);
}

void Utilities::viewFile(const Text& name) {
  LastViewedName = trimmed(name);
  if (fileExists(filePicker_, kit_.tk, LastViewedName)) {
    FileViewer(kit_, loop_, addition_, LastSearchText).view(LastViewedName);
    loop_.resetIdle();
  } else {
    doesNotExistNotice(LastViewedName);
  }
}

void Utilities::doesNotExistNotice(const Text& name) {
  if (loop_.LastMouse.buttons != 0) kit_.pc.waitTicks(5);
  const bool byButton = showNotice(kit_, loop_, {{upperCase(name) + " does not exist.", "Please hit -Enter- to continue."}, 61, 2, MessageTextColours});
  if (byButton) kit_.pc.waitTicks(5);
}

}  // namespace shell
