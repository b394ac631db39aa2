// porticor's command line.
#include <gtest/gtest.h>

#include "shell/command_line.h"

namespace {

// Each row states the whole result, so an option that also set another field would be noticed.
TEST(CommandLine, OptionsAndUsageErrors) {
  struct Case {
    std::vector<std::string> args;
    bool kiosk, systemLog, version, help;
    std::string state, batch, error;
  };
  // A value may follow as the next word or after "=", and an empty one is refused like a missing
  // one. Option names are case-sensitive. An error does not undo what was read before it: "--kiosk
  // MENU" reports the argument and still has kiosk set.
  const Case cases[] = {
      {{}, false, false, false, false, "", "", ""},
      {{"--kiosk"}, true, false, false, false, "", "", ""},
      {{"--syslog", "--state", "/var/x"}, false, true, false, false, "/var/x", "", ""},
      {{"--state=rel/dir", "--batch", "/run/s/doit.bat"}, false, false, false, false, "rel/dir", "/run/s/doit.bat", ""},
      {{"--batch=rel/doit.bat"}, false, false, false, false, "", "rel/doit.bat", ""},
      {{"--version"}, false, false, true, false, "", "", ""},
      {{"--help"}, false, false, false, true, "", "", ""},
      {{"-h"}, false, false, false, true, "", "", ""},
      {{"--state"}, false, false, false, false, "", "", "--state needs a directory"},
      {{"--state", ""}, false, false, false, false, "", "", "--state needs a directory"},
      {{"--state="}, false, false, false, false, "", "", "--state needs a directory"},
      {{"--batch"}, false, false, false, false, "", "", "--batch needs a file"},
      {{"--batch="}, false, false, false, false, "", "", "--batch needs a file"},
      {{"--print-state"}, false, false, false, false, "", "", "unknown option --print-state"},
      {{"--kiosk", "MENU"}, true, false, false, false, "", "", "unexpected argument MENU"},
      {{"--Kiosk"}, false, false, false, false, "", "", "unknown option --Kiosk"},
  };
  for (const Case& c : cases) {
    const shell::CommandLine line = shell::parseCommandLine(c.args);
    // Only the first argument labels a failure, so rows that begin alike, such as the two with a
    // bare --state, show the same label.
    const std::string what = c.args.empty() ? "(none)" : c.args[0];
    EXPECT_EQ(line.kiosk, c.kiosk) << what;
    EXPECT_EQ(line.systemLog, c.systemLog) << what;
    EXPECT_EQ(line.version, c.version) << what;
    EXPECT_EQ(line.help, c.help) << what;
    EXPECT_EQ(line.stateDirectory, c.state) << what;
    EXPECT_EQ(line.batchFile, c.batch) << what;
    EXPECT_EQ(line.error, c.error) << what;
  }
}

TEST(CommandLine, VersionNamesTheProgramAndItsRelease) {
  // rfind from position 0 can match only at the very start, which makes this a test of the prefix.
  EXPECT_EQ(shell::versionText().rfind("porticor ", 0), 0u);
  EXPECT_EQ(shell::versionText().back(), '\n');
  // The usage text must go on naming the option with its operand in exactly this spelling.
  EXPECT_NE(shell::usageText().find("--batch FILE"), std::string::npos);
}

}  // namespace
