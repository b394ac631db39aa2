#pragma once
// What the shell tells the system log (in kiosk sessions and with --syslog):
// every launch and every refused password. The host adds who and where.
#include <string>
#include <vector>

#include "platform/virtual_pc.h"

namespace shell {

using Text = std::string;

// "launch menu=MENU option="Title" arguments="a" "b"": the menu, the
// title as stored and each argument typed at a "*" line.
void logLaunch(platform::VirtualPc& pc, const Text& menuName, const Text& title, const std::vector<Text>& arguments);
// "refused password at GATE": never what was typed.
void logRefusedPassword(platform::VirtualPc& pc, const Text& menuName, const Text& gate);
// The count of refused passwords could not be kept: the session waits as
// after many refusals.
void logRefusalCountLost(platform::VirtualPc& pc, const Text& menuName);

}  // namespace shell
