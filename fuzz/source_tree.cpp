#include "source_tree.h"

#include <yaml-cpp/yaml.h>

#include <algorithm>
#include <array>
#include <iterator>
#include <optional>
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

// The tree is built in one memory: a node made apart and then put into
// its parent brings a memory of its own, which yaml-cpp merges into the
// parent's node by node at every level up (that took most of the target's
// time). Every node is made by indexing past the end of one list of the
// tree's nodes, filled, then put into its list or its mapping; the list's
// first node is the root. Every node costs yaml-cpp eight allocations, so
// one of the source's words is one node however often it comes (the
// reader only reads the tree, and a node in two places reads as two), and
// so is the null of a missing value.
class Builder {
 public:
  Builder(const uint8_t* data, size_t size) : at_(data), end_(data + size) {}

  YAML::Node tree() { return node(0); }

 private:
  // A node just made is a null not yet defined (a lookup that found
  // nothing): setting its style defines it. Each node is defined as a null
  // at once: the list of nodes indexed past one not yet defined would turn
  // into a mapping.
  static void defineNull(YAML::Node& node) { node.SetStyle(YAML::EmitterStyle::Default); }

  YAML::Node made() {
    YAML::Node node = nodes_[count_++];
    defineNull(node);
    return node;
  }

  // The next node of the input.
  YAML::Node node(size_t depth) {
    const uint8_t tag = next();
    const size_t count = tag >> 2;
    const Kind kind = static_cast<Kind>(tag & 3);
    if (kind == Text && at_ < end_ && *at_ >= FirstWord) return word(next());
    if (kind == Null || (kind != Text && depth >= MaxDepth)) return null();
    YAML::Node into = made();
    if (kind == Text) {
      into = text();
    } else if (kind == List) {
      size_t k = 0;
      for (; k < count && at_ < end_; ++k) into.push_back(node(depth + 1));
      if (k == 0) into = YAML::Node(YAML::NodeType::Sequence);
    } else {
      size_t k = 0;
      for (; k < count && at_ < end_; ++k) {
        // Put in as a pair, not looked up, a key may come twice, as in a text.
        const YAML::Node key = node(depth + 1);
        if (!known(key)) at_ = end_;
        into.force_insert(key, node(depth + 1));
      }
      if (k == 0) into = YAML::Node(YAML::NodeType::Map);
    }
    return into;
  }

  YAML::Node word(uint8_t b) {
    std::optional<YAML::Node>& w = words_[b - FirstWord];
    if (!w) {
      w = made();
      *w = words()[(b - FirstWord) % words().size()];
    }
    return *w;
  }

  YAML::Node null() {
    if (!null_) null_ = made();
    return *null_;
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

  // A text spelt out (a word is word()'s).
  std::string text() {
    const uint8_t b = next();
    const size_t n = std::min<size_t>(b, static_cast<size_t>(end_ - at_));
    std::string t(reinterpret_cast<const char*>(at_), n);
    at_ += n;
    return t;
  }

  const uint8_t* at_;
  const uint8_t* end_;
  YAML::Node nodes_{YAML::NodeType::Sequence};
  size_t count_ = 0;
  std::array<std::optional<YAML::Node>, 0x100 - FirstWord> words_;
  std::optional<YAML::Node> null_;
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
