#include "source_tree.h"

#include <yaml-cpp/yaml.h>

#include <algorithm>
#include <iterator>
#include <vector>

#include "menu_source.h"

namespace fuzzing {

namespace {

enum Kind : uint8_t { Null = 0, Text = 1, List = 2, Mapping = 3 };
constexpr uint8_t FirstWord = 0xC0;
constexpr size_t MaxCount = 63;

// The keys a source may hold, at any level.
const std::vector<std::string>& words() {
  static const std::vector<std::string> list = [] {
    std::vector<std::string> w = {"menu",  "settings", "colours",     "options",    "macros",
                                  "schedule", "password", "title", "commands", "description",
                                  "suboptions", "frequency", "days", "date", "time"};
    for (int k = 1; k <= 10; ++k) w.push_back("F" + std::to_string(k));
    w.insert(w.end(), std::begin(porsetup::SettingNames), std::end(porsetup::SettingNames));
    w.insert(w.end(), std::begin(porsetup::ColourPairNames), std::end(porsetup::ColourPairNames));
    return w;
  }();
  return list;
}

class Builder {
 public:
  Builder(const uint8_t* data, size_t size) : at_(data), end_(data + size) {}

  YAML::Node node(size_t depth) {
    const uint8_t tag = next();
    const size_t count = tag >> 2;
    switch (tag & 3) {
      case Text:
        return YAML::Node(text());
      case List:
        if (depth < MaxDepth) {
          YAML::Node list(YAML::NodeType::Sequence);
          for (size_t k = 0; k < count && at_ < end_; ++k) list.push_back(node(depth + 1));
          return list;
        }
        break;
      case Mapping:
        if (depth < MaxDepth) {
          YAML::Node map(YAML::NodeType::Map);
          // force_insert: a key may come twice, as in a text.
          for (size_t k = 0; k < count && at_ < end_; ++k) {
            YAML::Node key = node(depth + 1);
            map.force_insert(key, node(depth + 1));
          }
          return map;
        }
        break;
    }
    return YAML::Node(YAML::NodeType::Null);
  }

 private:
  uint8_t next() { return at_ < end_ ? *at_++ : 0; }

  std::string text() {
    const uint8_t b = next();
    if (b >= FirstWord) return words()[(b - FirstWord) % words().size()];
    const size_t n = std::min<size_t>(b, static_cast<size_t>(end_ - at_));
    std::string t(reinterpret_cast<const char*>(at_), n);
    at_ += n;
    return t;
  }

  const uint8_t* at_;
  const uint8_t* end_;
};

void encode(const YAML::Node& node, std::string& out) {
  if (node.IsScalar()) {
    out += static_cast<char>(Text);
    const auto word = std::find(words().begin(), words().end(), node.Scalar());
    if (word != words().end()) {
      out += static_cast<char>(FirstWord + (word - words().begin()));
    } else {
      const std::string t = node.Scalar().substr(0, FirstWord - 1);
      out += static_cast<char>(t.size());
      out += t;
    }
  } else if (node.IsSequence() || node.IsMap()) {
    const size_t count = std::min(node.size(), MaxCount);
    out += static_cast<char>(count << 2 | (node.IsMap() ? Mapping : List));
    size_t k = 0;
    for (auto it = node.begin(); it != node.end() && k < count; ++it, ++k) {
      if (node.IsMap()) {
        encode(it->first, out);
        encode(it->second, out);
      } else {
        encode(*it, out);
      }
    }
  } else {
    out += static_cast<char>(Null);
  }
}

}  // namespace

YAML::Node sourceTreeOf(const uint8_t* data, size_t size) { return Builder(data, size).node(0); }

std::string sourceTreeBytes(const YAML::Node& node) {
  std::string out;
  encode(node, out);
  return out;
}

}  // namespace fuzzing
