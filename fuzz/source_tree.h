#pragma once
// porsetup's source as a tree built straight from bytes, for the fast
// target of its reader: every input is a tree, so the fuzzer's time goes to
// the checks of the reader, not to the YAML scanner (porsetup_source_fuzzer
// feeds that real text). The encoding, node by node:
//
//   a tag byte: its low two bits the kind (0 null, 1 text, 2 list, 3
//   mapping), the six above the count of a list's items or of a mapping's
//   pairs, which follow it (a pair: a key node, then a value node);
//   a text: a byte below 0xC0 is its length, the bytes follow; one from
//   0xC0 up names one of the source's own words (menu, options, title, F1,
//   MenuName, ...), which random bytes would hardly ever spell.
//
// The input ending early ends every list and mapping then open, with a
// null for a pair's missing value and a short text for a text cut off, so
// a tree has at most about twice as many nodes as its input has bytes. A
// mapping's key that is none of the source's words ends the input there:
// the reader refuses a source at such a key and reads nothing after it.
// Lists and mappings nest at most MaxDepth deep.
#include <cstddef>
#include <cstdint>
#include <string>

#include <yaml-cpp/node/node.h>

namespace fuzzing {

constexpr size_t MaxDepth = 8;

YAML::Node sourceTreeOf(const uint8_t* data, size_t size);

// The encoding of a loaded source (make_fuzz_seeds writes the seeds with
// it): a text over 0xBF bytes or a node of over 63 items is cut short.
std::string sourceTreeBytes(const YAML::Node& node);

}  // namespace fuzzing
