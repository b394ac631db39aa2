// Typed arguments become literal words: how the text is split, and that
// the command interpreter, running the written line as the session does
// (eval), hands every word over unchanged and runs nothing else.
#include <gtest/gtest.h>

#include <cstdio>

#include "data_files.h"
#include "run/argument_words.h"

namespace {

using Words = std::vector<std::string>;

// One typed text and the words expected from it; both tests that loop over the table use it, one
// for the split and one for the trip through sh.
struct Case {
  const char* what;
  std::string typed;
  Words words;
};

// In the doubled-quote row the first quote opens the run, each pair inside gives one quote and the
// last one closes it. Literals such as "\xE1" "e" are in two pieces because a hex escape would
// otherwise take the e as another digit.
const Case kCases[] = {
    {"nothing", "", {}},
    {"blanks only", "   ", {}},
    {"blanks separate", " a  b c ", {"a", "b", "c"}},
    {"a quoted run is one word", "\"my file.txt\" x", {"my file.txt", "x"}},
    {"quotes inside a word", "pre\"fix su\"ffix", {"prefix suffix"}},
    {"two quotes in a run are one", "\"say \"\"hi\"\"\"", {"say \"hi\""}},
    {"an empty quoted word", "a \"\" b", {"a", "", "b"}},
    {"an open quote runs to the end", "\"open end ", {"open end "}},
    {"a command list", "x; id; sh", {"x;", "id;", "sh"}},
    {"pipes and and-lists", "a|b && c || d &", {"a|b", "&&", "c", "||", "d", "&"}},
    {"command substitution", "$(touch PWNED) `touch PWNED`", {"$(touch", "PWNED)", "`touch", "PWNED`"}},
    {"variables", "$HOME ${PATH} $1", {"$HOME", "${PATH}", "$1"}},
    {"redirections", ">out <in 2>&1 >>log", {">out", "<in", "2>&1", ">>log"}},
    {"globbing", "* ?.txt [a-z]*", {"*", "?.txt", "[a-z]*"}},
    {"the home directory", "~ ~root/x", {"~", "~root/x"}},
    {"single quotes", "it's 'quoted'", {"it's", "'quoted'"}},
    {"backslashes", "c:\\dos\\ a\\ b", {"c:\\dos\\", "a\\", "b"}},
    {"a newline separates", "a\nb\rc", {"a", "b", "c"}},
    {"a newline in a quoted run is a blank", "\"a\nb\"", {"a b"}},
    {"ESC and tab", "a\x1b" "b\tc", {"a", "b", "c"}},
    {"code page 437 letters", "caf\x82 Gr\x81\xE1" "e", {"caf\x82", "Gr\x81\xE1" "e"}},
};

TEST(ArgumentWords, TypedTextIsSplitIntoWords) {
  for (const Case& c : kCases) EXPECT_EQ(shell::argumentWords(c.typed), c.words) << c.what;
}

// What `sh` prints for the line `printf '[%s]\n'` followed by the quoted
// words, the line run through eval in the directory.
std::string shellOutput(const testkit::TempDir& dir, const Words& words) {
  // The doubled backslash leaves \n for printf itself to turn into a line end.
  std::string line = "printf '[%s]\\n'";
  for (const std::string& w : words) line += " " + shell::shellQuoted(w);
  // There are two layers of quoting: each word is quoted for eval, then the whole line for the
  // shell that popen starts. The second "sh" fills $0, so that the line arrives as $1. The cd
  // makes globs and stray files work on the test's directory, whose path must hold no single
  // quote.
  const std::string command = "cd '" + dir.path() + "' && sh -c 'eval \"$1\"' sh " + shell::shellQuoted(line);
  FILE* p = ::popen(command.c_str(), "r");
  std::string out;
  char buffer[256];
  size_t got;
  while ((got = std::fread(buffer, 1, sizeof buffer, p)) > 0) out.append(buffer, got);
  ::pclose(p);
  return out;
}

// Takes the expected words rather than the typed text, so a failure here points at the quoting and
// not at the split.
TEST(ArgumentWords, EachWordReachesTheCommandLiterally) {
  testkit::TempDir dir;
  dir.write("a.txt", "");  // something for a glob to find
  for (const Case& c : kCases) {
    std::string expected;
    // printf repeats its format for each argument, so a, an empty word and b print [a], [] and [b]
    // on three lines.
    for (const std::string& w : c.words) expected += "[" + w + "]\n";
    // Without arguments printf still uses its format once, with %s empty.
    if (c.words.empty()) expected = "[]\n";
    EXPECT_EQ(shellOutput(dir, c.words), expected) << c.what;
  }
  // Had a command substitution run, its touch would have made this file, since the line ran inside
  // the directory.
  EXPECT_FALSE(dir.exists("PWNED"));
}

// A plain name stays bare; one with blanks, quotes or shell characters is put in quotes, and the
// quotes within it are doubled.
TEST(ArgumentWords, APickedNameIsQuotedWhenItWouldNotReadAsOneWord) {
  const std::pair<std::string, std::string> cases[] = {
      {"notes.txt", "notes.txt"},
      {"../logs/day-1.txt", "../logs/day-1.txt"},
      {"caf\x82.txt", "caf\x82.txt"},
      {"my file.txt", "\"my file.txt\""},
      {"$(touch PWNED)", "\"$(touch PWNED)\""},
      {"a;b", "\"a;b\""},
      {"it's", "\"it's\""},
      {"say \"hi\".txt", "\"say \"\"hi\"\".txt\""},
      {"~x", "\"~x\""},
  };
  for (const auto& [name, field] : cases) {
    EXPECT_EQ(shell::fieldFormOfName(name), field) << name;
    // The round trip is the rule to keep: whatever form the field takes, splitting it must give
    // back exactly one word, the name itself.
    EXPECT_EQ(shell::argumentWords(field), Words{name}) << name;
  }
}

}  // namespace
