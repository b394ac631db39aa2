#pragma once
// What the user adds to a "*" command line is words, never shell code: the
// typed text is split into words, and each word reaches the command as one
// literal argument.
#include <string>
#include <vector>

namespace shell {

using Text = std::string;

// The words of a typed argument. Blanks separate words; a double-quoted run
// belongs to the word it stands in, its quotes removed, and two double
// quotes inside such a run stand for one. A control character (a newline,
// ESC) counts as a blank: the field is one line, and so is doit.bat's line.
std::vector<Text> argumentWords(const Text& typed);

// A word as one literal word of the command interpreter: in single quotes,
// within which nothing is special but the single quote itself ('\'').
Text shellQuoted(const Text& word);

// A picked file name as it goes into the argument field: in double quotes
// when it holds a blank, a double quote or a character the shell would act
// on, so that it reads as the one word it becomes.
Text fieldFormOfName(const Text& name);

}  // namespace shell
