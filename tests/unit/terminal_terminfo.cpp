// What the terminfo entry of TERM tells the terminal host, from the system's
// own database (xterm-256color is in every installation of ncurses).
#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>

#include "terminal/terminfo.h"

namespace terminal {
namespace {

// Sets TERM for one test and puts the old value back.
class TermIs {
 public:
  explicit TermIs(const char* term) {
    if (const char* old = std::getenv("TERM")) old_ = old;
    setenv("TERM", term, 1);
  }
  ~TermIs() {
    if (old_) setenv("TERM", old_->c_str(), 1);
    else unsetenv("TERM");
  }

 private:
  std::optional<std::string> old_;
};

TEST(Terminfo, KeysInTheirOrderAndTheEntrysFacts) {
  TermIs term("xterm-256color");
  const TerminalFacts facts = readTerminfo(codec::HostEncoding::Utf8);
  ASSERT_TRUE(facts.known);
  EXPECT_TRUE(facts.canAddress);
  EXPECT_EQ(facts.colours, 256);
  EXPECT_TRUE(facts.backColourErase);
  EXPECT_TRUE(facts.eraseLine);
  EXPECT_TRUE(facts.enterScreen.starts_with("\x1B[?1049h"));
  // kcuu1 kcud1 kcuf1 kcub1 khome kend kpp knp kich1 kdch1 kcbt kf1 ... kf12
  const char* expected[] = {"\x1BOA",   "\x1BOB",   "\x1BOC",   "\x1BOD",   "\x1BOH",   "\x1BOF",
                            "\x1B[5~",  "\x1B[6~",  "\x1B[2~",  "\x1B[3~",  "\x1B[Z",   "\x1BOP",
                            "\x1BOQ",   "\x1BOR",   "\x1BOS",   "\x1B[15~", "\x1B[17~", "\x1B[18~",
                            "\x1B[19~", "\x1B[20~", "\x1B[21~", "\x1B[23~", "\x1B[24~"};
  ASSERT_EQ(facts.keys.size(), std::size(expected));
  for (size_t i = 0; i < std::size(expected); ++i) EXPECT_EQ(facts.keys[i], expected[i]) << "key " << i;
}

TEST(Terminfo, UnknownTerminalKeepsTheDefaults) {
  TermIs term("porticor-test-no-such-terminal");
  const TerminalFacts facts = readTerminfo(codec::HostEncoding::Utf8);
  EXPECT_FALSE(facts.known);
  EXPECT_EQ(facts.colours, 8);
  EXPECT_EQ(facts.enterScreen, "\x1B[?1049h");
  EXPECT_TRUE(facts.keys.empty());
}

}  // namespace
}  // namespace terminal
