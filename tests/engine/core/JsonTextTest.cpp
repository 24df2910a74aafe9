// Outside JSON is measured before a tree is built: too large or too deep is refused
// with a reason, and nothing recursive ever sees a deep document.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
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

// The same values of the same kinds all the way down: 1 and 1u and 1.0 compare equal
// as values, but a reader that typed them differently would change what code reads.
void ExpectSameTree(const nlohmann::json& got, const nlohmann::json& want, const std::string& where) {
    ASSERT_EQ(got.type(), want.type()) << where;
    if (got.is_object()) {
        ASSERT_EQ(got.size(), want.size()) << where;
        for (auto it = want.begin(); it != want.end(); ++it) {
            ASSERT_TRUE(got.contains(it.key())) << where << "/" << it.key();
            ExpectSameTree(got[it.key()], it.value(), where + "/" + it.key());
        }
    } else if (got.is_array()) {
        ASSERT_EQ(got.size(), want.size()) << where;
        for (std::size_t i = 0; i < got.size(); ++i) ExpectSameTree(got[i], want[i], where + "/" + std::to_string(i));
    } else {
        ASSERT_EQ(got.dump(), want.dump()) << where;
    }
}

// The direct reader either reads a text to the general parser's tree or leaves it to
// the general parser; it never takes a text the general parser refuses.
TEST(JsonText, TheDirectReaderReadsAsTheGeneralParserOrDeclines) {
    struct Case {
        std::string text;
        bool direct;  // read by the direct reader itself
    };
    const Case cases[] = {
        {R"({"a":1,"b":[true,false,null],"c":{"d":"e"}})", true},
        {" \t\r\n[ 1 , 2 ]\n ", true},
        {R"([0, -0, 7, -7, 18446744073709551615, -9223372036854775808])", true},
        {R"([18446744073709551616, -9223372036854775809, 1.5, -2.25e3, 1E2, 1e-2, 0.1])", true},
        {R"(["\"\\\/\b\f\n\r\t", "\u0041\u00e9\u20ac\u0000"])", true},
        {"[\"caf\u00c3\u00a9\", \"\xc3\xa9\xe2\x82\xac\xf0\x9f\x90\xa6\"]", true},
        {R"({"k":1,"k":2})", true},
        {R"({})", true},
        {R"([])", true},
        {R"("")", true},
        {"\xef\xbb\xbf{}", false},                    // byte-order mark
        {R"(["\ud83d\udc26"])", false},              // surrogate pair
        {R"([1e999])", false},                          // out of range
        {"[01]", false},
        {"[1.]", false},
        {"[.5]", false},
        {"[+1]", false},
        {"[1e]", false},
        {"[-]", false},
        {"[tru]", false},
        {"[nul]", false},
        {"[1,]", false},
        {R"({"a":1,})", false},
        {R"({"a" 1})", false},
        {R"({a:1})", false},
        {"[\"tab\there\"]", false},                  // raw control character
        {"[\"\\x\"]", false},                          // unknown escape
        {"[\"\\u12G4\"]", false},
        {"[\"\xc0\xaf\"]", false},                   // overlong
        {"[\"\xed\xa0\x80\"]", false},              // encoded surrogate
        {"[\"\xf4\x90\x80\x80\"]", false},         // past U+10FFFF
        {"[\"\xe2\x82\"]", false},                   // cut short
        {"[\"open", false},
        {"[1] [2]", false},
        {"", false},
        {"// note\n{}", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        nlohmann::json direct;
        const bool read = ReadJsonDirect(c.text, {}, direct);
        EXPECT_EQ(read, c.direct);
        auto general = nlohmann::json::parse(c.text, nullptr, false);
        if (read) {
            ASSERT_FALSE(general.is_discarded());
            ExpectSameTree(direct, general, "");
        }
        // Through the front door the result is the general parser's, whoever read it.
        std::string why;
        auto parsed = ParseJsonText(c.text, {}, &why);
        ASSERT_EQ(parsed.has_value(), !general.is_discarded()) << why;
        if (parsed) ExpectSameTree(*parsed, general, "");
    }
}

TEST(JsonText, TheDirectReaderKeepsTheLimits) {
    nlohmann::json out;
    EXPECT_TRUE(ReadJsonDirect(Nested(8), {.maxDepth = 8}, out));
    EXPECT_FALSE(ReadJsonDirect(Nested(9), {.maxDepth = 8}, out));
    EXPECT_FALSE(ReadJsonDirect(R"({"a":{"b":{"c":0}}})", {.maxDepth = 2}, out));
    EXPECT_FALSE(ReadJsonDirect(Nested(100000), {}, out));
    EXPECT_FALSE(ReadJsonDirect(R"(["0123456789"])", {.maxBytes = 10}, out));
}

// Every JSON file the game ships reads to the general parser's tree.
TEST(JsonText, EveryShippedFileReadsAsTheGeneralParserReadsIt) {
    std::size_t files = 0;
    for (auto& entry : std::filesystem::recursive_directory_iterator(KESTRUN_RESOURCES)) {
        if (entry.path().extension() != ".json") continue;
        std::ifstream in(entry.path(), std::ios::binary);
        std::ostringstream text;
        text << in.rdbuf();
        SCOPED_TRACE(entry.path().string());
        nlohmann::json direct;
        ASSERT_TRUE(ReadJsonDirect(text.str(), {.maxBytes = 64u << 20, .maxDepth = 256}, direct));
        ExpectSameTree(direct, nlohmann::json::parse(text.str()), "");
        ++files;
    }
    EXPECT_GT(files, 0u);
}

}  // namespace
}  // namespace Brindlo::Engine
