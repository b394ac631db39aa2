#include "source_tree.h"

#include <yaml-cpp/yaml.h>

#include <algorithm>
#include <iterator>
#include <set>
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

// The tree is built from the top down, each node made in place in the
// memory of the whole tree. A node made apart and then put into its parent
// brings a memory of its own, which yaml-cpp merges into the parent's node
// by node at every level up: that took most of the target's time. A node
// is made by indexing past the end of a list: an item of the tree, or a key
// or a value of a mapping in a list of pair nodes beside it, which the
// mapping then holds as those nodes.
class Builder {
 public:
  Builder(const uint8_t* data, size_t size) : at_(data), end_(data + size) {}

  YAML::Node tree() {
    YAML::Node store(YAML::NodeType::Sequence);
    keys_ = store[0];
    defineNull(keys_);
    YAML::Node root = store[1];
    fill(root, 0);
    return root;
  }

 private:
  // A node just made is a null not yet defined (a lookup that found
  // nothing): setting its style defines it. Each node is defined as a null
  // before it is filled: a list of keys indexed past an item not yet defined
  // would turn into a mapping.
  static void defineNull(YAML::Node& node) { node.SetStyle(YAML::EmitterStyle::Default); }

  // Makes `into`, a node just made, the next node of the input.
  void fill(YAML::Node into, size_t depth) {
    defineNull(into);
    const uint8_t tag = next();
    const size_t count = tag >> 2;
    const Kind kind = static_cast<Kind>(tag & 3);
    if (kind == Text) {
      into = text();
    } else if (kind == List && depth < MaxDepth) {
      size_t k = 0;
      for (; k < count && at_ < end_; ++k) fill(into[k], depth + 1);
      if (k == 0) into = YAML::Node(YAML::NodeType::Sequence);
    } else if (kind == Mapping && depth < MaxDepth) {
      size_t k = 0;
      for (; k < count && at_ < end_; ++k) {
        // Put in as a pair once both are made, a key may come twice, as in
        // a text; and a pair put in whole is not kept among the mapping's
        // pairs still to be defined, which cost an allocation of its own.
        YAML::Node key = keys_[keyCount_++];
        fill(key, depth + 1);
        if (!known(key)) at_ = end_;
        YAML::Node value = keys_[keyCount_++];
        fill(value, depth + 1);
        into.force_insert(key, value);
      }
      if (k == 0) into = YAML::Node(YAML::NodeType::Map);
    }
  }

  uint8_t next() { return at_ < end_ ? *at_++ : 0; }

  // Every mapping of a source is read key by key, and a key that is none
  // of the source's words is refused where it stands: nothing after it is
  // ever read. The input ends there, so that the tree is not built on for
  // nothing (most inputs hold such a key, and the tree after it took most
  // of the target's time).
  static bool known(const YAML::Node& key) {
    static const std::set<std::string> all(words().begin(), words().end());
    return key.IsScalar() && all.count(key.Scalar());
  }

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
  YAML::Node keys_;
  size_t keyCount_ = 0;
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

YAML::Node sourceTreeOf(const uint8_t* data, size_t size) { return Builder(data, size).tree(); }

std::string sourceTreeBytes(const YAML::Node& node) {
  std::string out;
  encode(node, out);
  return out;
}

}  // namespace fuzzing
