// The general password of psw.men: one scrambled integer per character.
#include <gtest/gtest.h>

#include "data_files.h"
#include "options/password_gate.h"

namespace {

TEST(PasswordFile, UnscramblesOneCharacterPerPositiveValue) {
  struct Case { std::string file, password; };
  const Case cases[] = {
      {"", ""},
      {"0\r\n-7\r\n", ""},                         // nothing positive: no password
      {testkit::passwordFile("Ab1 z~"), "Ab1 z~"},  // as the authoring tool writes it
      {"486,0,-3,717\r\n", "Ab"},                  // commas too; 0 and below skipped
      {"492\r\n", "A"},                            // (492 - 31) / 7 truncates to 65
      {"30\r\n", std::string(1, '\0')},            // (30 - 31) / 7 truncates to 0
      {"2131\r\n", ","},                           // 300: its low eight bits are 44
  };
  for (const Case& c : cases) EXPECT_EQ(shell::unscramblePassword(c.file), c.password) << c.file;
}

}  // namespace
