#pragma once
// A mistake in a menu source, with where it is: the file, the line and the
// field it concerns; or every mistake of a source, a line each.
#include <stdexcept>
#include <string>
#include <vector>

namespace porsetup {

class SourceError : public std::runtime_error {
 public:
  SourceError(const std::string& file, int line, const std::string& field, const std::string& message)
      : std::runtime_error(file + ":" + std::to_string(line) + ": " + (field.empty() ? "" : field + ": ") + message),
        line_(line) {}
  // The mistakes together, in the order given; line() is the first one's.
  explicit SourceError(const std::vector<SourceError>& all)
      : std::runtime_error(joined(all)), line_(all.empty() ? 0 : all.front().line()) {}
  int line() const { return line_; }

 private:
  static std::string joined(const std::vector<SourceError>& all) {
    std::string text;
    for (const SourceError& e : all) text += (text.empty() ? "" : "\n") + std::string(e.what());
    return text;
  }
  int line_;
};

}  // namespace porsetup
