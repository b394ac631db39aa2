#pragma once
// A mistake in a menu source, with where it is: the file, the line and the
// field it concerns.
#include <stdexcept>
#include <string>

namespace porsetup {

class SourceError : public std::runtime_error {
 public:
  SourceError(const std::string& file, int line, const std::string& field, const std::string& message)
      : std::runtime_error(file + ":" + std::to_string(line) + ": " + (field.empty() ? "" : field + ": ") + message),
        line_(line) {}
  int line() const { return line_; }

 private:
  int line_;
};

}  // namespace porsetup
