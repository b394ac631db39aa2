#include "run/system_log.h"

#include "toolkit/toolkit.h"

namespace shell {

namespace {

// A value in double quotes, its own quotes and backslashes escaped, so that
// a title or an argument cannot make a line look like another.
Text quoted(const Text& value) {
  Text out = "\"";
  for (char c : value) {
    if (c == '"' || c == '\\') out += '\\';
    out += c;
  }
  return out + "\"";
}

}  // namespace

void logLaunch(platform::VirtualPc& pc, const Text& menuName, const Text& title, const std::vector<Text>& arguments) {
  Text event = "launch menu=" + menuName + " option=" + quoted(toolkit::TrimRight(title));
  if (!arguments.empty()) {
    event += " arguments=";
    for (size_t i = 0; i < arguments.size(); ++i) event += (i ? " " : "") + quoted(arguments[i]);
  }
  pc.host().systemLog(platform::LogTopic::Launch, event);
}

void logRefusedPassword(platform::VirtualPc& pc, const Text& menuName, const Text& gate) {
  pc.host().systemLog(platform::LogTopic::RefusedPassword, "refused password at " + gate + " menu=" + menuName);
}

void logRefusalCountLost(platform::VirtualPc& pc, const Text& menuName) {
  pc.host().systemLog(platform::LogTopic::RefusedPassword,
                      "refusal count cannot be written: waiting 30 s after each refusal menu=" + menuName);
}

}  // namespace shell
