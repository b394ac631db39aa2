#include "shell/system_log.h"

#include "shell/porticor.h"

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

void logLaunch(Porticor& app, const Text& title, const std::vector<Text>& arguments) {
  Text event = "launch menu=" + app.settings.MenuName() + " option=" + quoted(toolkit::TrimRight(title));
  if (!arguments.empty()) {
    event += " arguments=";
    for (size_t i = 0; i < arguments.size(); ++i) event += (i ? " " : "") + quoted(arguments[i]);
  }
  app.pc.host().systemLog(platform::LogTopic::Launch, event);
}

void logRefusedPassword(Porticor& app, const Text& gate) {
  app.pc.host().systemLog(platform::LogTopic::RefusedPassword,
                          "refused password at " + gate + " menu=" + app.settings.MenuName());
}

}  // namespace shell
