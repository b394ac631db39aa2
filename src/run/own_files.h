#pragma once
// The shell's own files: the ones it writes, which live in the state
// directory (write_overlay.h), and the data files a kiosk never shows.
#include <string>
#include <vector>

namespace shell {

// The DOS names (wildcards allowed) of the files the shell writes: the batch
// file, the settings, the usage logs and the count of refused passwords
// with its lock.
const std::vector<std::string>& filesTheShellWrites();

// Whether a name (with or without a directory) is one of the shell's data
// files: a menu file, psw.men, param.men, colors.men, macro.men, auto.men.
// Option passwords are stored in them as the file format has them, so a
// locked session neither views nor lists them: the files of these names in
// the menu and state directories, by whatever name leads to them
// (platform/file_guard.h).
bool isShellDataFile(const std::string& name);

}  // namespace shell
