// Outside JSON is measured before a tree is built: too large or too deep is refused
// with a reason, and nothing recursive ever sees a deep document.
#include <gtest/gtest.h>

#include <string>

#include <nlohmann/json.hpp>

#include "CoreTestSupport.h"
#include "platform/engine/core/JsonText.h"

namespace Brindlo::Engine {
namespace {

std::string Nested(std::size_t depth, char open = '[', char close = ']') {
    return std::string(depth, open) + std::string(depth, close);
}

struct JsonCase {
    std::string name;
    std::string text;
    JsonLimits limits;
    std::string refusal;  // empty: read
};

class JsonTextTest : public ::testing::TestWithParam<JsonCase> {};

TEST_P(JsonTextTest, IsReadOrRefusedWithItsReason) {
    const JsonCase& c = GetParam();
    std::string why;
    auto json = ParseJsonText(c.text, c.limits, &why);
    if (c.refusal.empty()) {
        ASSERT_TRUE(json) << why;
        EXPECT_EQ(json->dump(), nlohmann::json::parse(c.text).dump());
    } else {
        EXPECT_FALSE(json);
        EXPECT_NE(why.find(c.refusal), std::string::npos) << why;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Limits, JsonTextTest,
    ::testing::Values(
        JsonCase{"Flat", R"({"a":1,"b":[true,null,"x"]})", {}, ""},
        JsonCase{"AtTheDepthLimit", Nested(8), {.maxDepth = 8}, ""},
        JsonCase{"OneLevelTooDeep", Nested(9), {.maxDepth = 8}, "nested too deep: more than 8 levels"},
        JsonCase{"ObjectsCountToo", R"({"a":{"b":{"c":0}}})", {.maxDepth = 2}, "nested too deep: more than 2 levels"},
        JsonCase{"HundredThousandDeep", Nested(100000), {}, "nested too deep: more than 64 levels"},
        JsonCase{"ScalarIsDepthZero", "12", {.maxDepth = 0}, ""},
        JsonCase{"TooLarge", R"(["0123456789"])", {.maxBytes = 10}, "larger than 10 bytes"},
        JsonCase{"Broken", R"({"a":)", {}, "not valid JSON near byte 6"},
        JsonCase{"LoneSurrogate", R"({"a":"\ud800"})", {}, "not valid JSON"},
        JsonCase{"TrailingText", "{} x", {}, "not valid JSON"},
        JsonCase{"Empty", "", {}, "not valid JSON"}),
    Testing::CaseName());

TEST(JsonText, OrderedDocumentsKeepTheirOrder) {
    auto json = ParseJsonText<nlohmann::ordered_json>(R"({"z":1,"a":2})", {});
    ASSERT_TRUE(json);
    EXPECT_EQ(json->dump(), R"({"z":1,"a":2})");
}

}  // namespace
}  // namespace Brindlo::Engine
