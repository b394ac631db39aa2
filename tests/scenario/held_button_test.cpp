// A mouse button held while more keys are typed than the type-ahead buffer
// holds: the release still arrives (reports never wait behind keys), and the
// keys that did not fit arrive afterwards, whole and in order.
#include <gtest/gtest.h>

#include "shell_run.h"

using testkit::crlfSplit;
using testkit::ShellRun;

namespace {

const std::string kMouseMenuTitle = "( Alt Key Mouse Menu! )";
const std::string kTwentyKeys = "xxxxxxxxxxxxxxxxxxxx";

TEST(HeldButton, RightButtonReleasedBehindAFullBufferOpensTheMouseMenuOnce) {
  ShellRun s;
  s.writeMenu({{"One", {"echo one"}, "First", ""}});
  s.host.at(1).mouseTo(3, 3).buttons(platform::button::Right);
  s.host.at(1.02).type(kTwentyKeys);
  s.host.at(1.1).buttons(0);
  for (double t : {2.0, 2.5, 3.0, 3.5})
    s.host.at(t).call([&, t](platform::VirtualPc&) {
      EXPECT_EQ(s.row(8, 30, 23), kMouseMenuTitle) << "at " << t << "\n" << s.dump();
    });
  EXPECT_EQ(s.run(), -1);
  EXPECT_EQ(s.pc().bda().pendingKeys(), 0) << "the menu read every key, the held-back ones too";
}

TEST(HeldButton, LeftButtonReleasedBehindAFullBufferLetsTheKeysThrough) {
  ShellRun s;
  s.writeMenu({{"One", {"echo one"}, "First", ""}, {"Two", {"echo two"}, "Second", ""}});
  s.host.at(1).mouseTo(8, 20).buttons(platform::button::Left);  // between the options
  s.host.at(1.02).type("2" + kTwentyKeys);
  s.host.at(1.1).buttons(0);
  EXPECT_EQ(s.run(), 0) << s.dump();
  EXPECT_EQ(crlfSplit(s.dir.read("doit.bat"))[1], "echo two");
}

}  // namespace
