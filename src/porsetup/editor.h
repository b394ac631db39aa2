#pragma once
// Runs the user's editor on a file: $VISUAL, else $EDITOR, else vi.
#include <string>

namespace porsetup {

// The editor's exit status; 127 when it could not be started.
int runEditor(const std::string& path);

// The editor command runEditor uses.
std::string editorCommand();

}  // namespace porsetup
