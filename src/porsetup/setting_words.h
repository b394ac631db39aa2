#pragma once
// The settings the shell compares with fixed words. It compares exactly, so
// a word in other letters, or a word it does not know, silently gives its
// "otherwise" behaviour: a source takes the words in any letter case (the
// yes/no settings also true and false) and is written as the shell wants it.
#include <optional>
#include <string>

namespace porsetup {

// The value of setting `line` (1-18) as the shell wants it, or nullopt with
// `problem` saying what is accepted ("none of ..."). A setting without fixed words, and the
// empty text of one that has them but tests for one word only, stay as
// they are.
std::optional<std::string> settingAsShellWants(size_t line, const std::string& value, std::string& problem);

}  // namespace porsetup
