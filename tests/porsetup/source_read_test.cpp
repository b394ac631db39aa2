// readSource on a tree built in memory, as the fast fuzz target builds it:
// read as the same source loaded from text, its mistakes with no line of
// their own placed at the first line.
#include <gtest/gtest.h>
#include <yaml-cpp/yaml.h>

#include "source_emit.h"
#include "source_error.h"
#include "source_parse.h"

namespace {

using porsetup::loadSource;
using porsetup::readSource;

YAML::Node builtSource(const std::string& title) {
  YAML::Node option(YAML::NodeType::Map);
  option["title"] = title;
  option["commands"].push_back("echo one");
  option["commands"].push_back("echo two");
  YAML::Node root(YAML::NodeType::Map);
  root["menu"] = "WORK";
  root["colours"]["MenuColours"].push_back("12");
  root["options"].push_back(option);
  return root;
}

TEST(SourceRead, ABuiltTreeReadsAsItsText) {
  const std::string text =
      "menu: WORK\ncolours:\n  MenuColours: [12]\noptions:\n  - title: Run\n    commands: [echo one, echo two]\n";
  EXPECT_EQ(porsetup::emitSource(readSource(builtSource("Run"), "built.yaml"), {}, {}),
            porsetup::emitSource(readSource(loadSource(text, "text.yaml"), "text.yaml"), {}, {}));
}

TEST(SourceRead, AMistakeInABuiltTreeIsAtTheFirstLine) {
  try {
    readSource(builtSource(std::string(26, 'x')), "built.yaml");
    FAIL() << "a title of 26 characters was read";
  } catch (const porsetup::SourceError& e) {
    EXPECT_EQ(e.line(), 1);
    EXPECT_NE(std::string(e.what()).find("option 1 (key 1) title"), std::string::npos) << e.what();
  }
}

}  // namespace
