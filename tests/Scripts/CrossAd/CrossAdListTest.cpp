// The promotion list string comes from remote configuration: good records are
// kept in order, bad ones are skipped with a reason, and a huge string is capped.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Scripts/CrossAd/CrossAdList.h"

namespace Brindlo::Ads {
namespace {

// A record has five fields split by `||`: title, description, icon address, Android id and iOS id.
// This one writes the iOS id with the `id` prefix and the next without it, since both forms must
// be accepted.
const std::string Pipe = "Pipe Pals||Turn the pipes||https://cdn.kestrun.example/pipe.png||com.kestrun.pipepals||id1000000002";
const std::string Dash = "Rooftop Dash||Run the roofs||https://cdn.kestrun.example/dash.png||com.kestrun.rooftopdash||1000000003";

// Leaves a separator after the last record too, which the parser must accept without reporting a
// problem.
std::string Repeat(const std::string& record, int times) {
    std::string text;
    for (int i = 0; i < times; ++i) text += record + "@@";
    return text;
}

struct ListCase {
    const char* name;
    std::string text;
    std::vector<std::string> titles;  // accepted, in order
    int problems;                     // lines explaining what was skipped or cut
};

// Runs one parse per ListCase, so a new rule for the list can be covered by adding a row to the
// table below.
class CrossAdListTable : public testing::TestWithParam<ListCase> {};

TEST_P(CrossAdListTable, KeepsTheGoodRecordsInOrder) {
    const ListCase& c = GetParam();
    std::vector<std::string> problems;
    // Numbering starts at 0 and counts accepted records only. In `longRecord` the first record is
    // rejected, and the second still gets Id 0.
    auto items = CrossAdList::Parse(c.text, 0, &problems);
    std::vector<std::string> titles;
    for (std::size_t i = 0; i < items.size(); ++i) {
        titles.push_back(items[i].Title);
        EXPECT_EQ(items[i].Id, static_cast<int>(i));
    }
    EXPECT_EQ(titles, c.titles);
    EXPECT_EQ(static_cast<int>(problems.size()), c.problems);
}

// Empty pieces are dropped before fields are counted: `Pipe Pals||||Turn` yields no blank
// description, and the record still has five fields. A rejected record costs one problem line, so
// `badIconUrls` gives three, but cutting a list of 25 records to 20 gives a single line for the
// whole cut. The name of each case becomes part of the test name, so it must be unique and made of
// letters and digits.
INSTANTIATE_TEST_SUITE_P(
    Strings, CrossAdListTable,
    testing::Values(
        ListCase{"good", Pipe + "@@" + Dash, {"Pipe Pals", "Rooftop Dash"}, 0},
        ListCase{"separatorsAtBothEnds", "@@" + Pipe + "@@@@", {"Pipe Pals"}, 0},
        ListCase{"emptyPieceDropped", "Pipe Pals||||Turn||https://a.example/i.png||com.kestrun.pipepals||1000000002",
                 {"Pipe Pals"}, 0},
        ListCase{"shortRecord", Pipe + "@@Rooftop Dash||Run", {"Pipe Pals"}, 1},
        ListCase{"longRecord", Dash + "||extra@@" + Pipe, {"Pipe Pals"}, 1},
        ListCase{"empty", "", {}, 0},
        ListCase{"blankTitle", "   ||Run||https://a.example/i.png||com.kestrun.x||1000000003", {}, 1},
        ListCase{"junk", "\x01\xff||@@||||@@ @@<script>", {}, 3},
        ListCase{"badStoreIds",
                 "A||d||https://a.example/i.png||../../etc||1000000003@@B||d||https://a.example/i.png||com.kestrun.b||12ab",
                 {}, 2},
        ListCase{"badIconUrls",
                 "A||d||http://cdn.example/i.png||com.kestrun.a||1000000003@@B||d||file:///etc/passwd||com.kestrun.b||"
                 "1000000003@@C||d||https://user@evil.example/i.png||com.kestrun.c||1000000003",
                 {}, 3},
        ListCase{"controlCharactersInTitle", "Pipe\nPals||d||https://a.example/i.png||com.kestrun.a||1000000003", {}, 1},
        ListCase{"tooManyRecords", Repeat(Pipe, 25), std::vector<std::string>(20, "Pipe Pals"), 1},
        ListCase{"tooLongAField", std::string(65, 'T') + "||d||https://a.example/i.png||com.kestrun.a||1000000003",
                 {}, 1}),
    [](const testing::TestParamInfo<ListCase>& param) { return std::string(param.param.name); });

// Parses with a first Id of 7, as when the items follow others already numbered. The iOS id comes
// back exactly as written, prefix included, and passing null for the problems is allowed.
TEST(CrossAdList, FieldsFillTheItemInOrder) {
    auto items = CrossAdList::Parse(Pipe, 7, nullptr);
    ASSERT_EQ(items.size(), 1u);
    EXPECT_EQ(items[0].Id, 7);
    EXPECT_EQ(items[0].Title, "Pipe Pals");
    EXPECT_EQ(items[0].Des, "Turn the pipes");
    EXPECT_EQ(items[0].PathInternet, "https://cdn.kestrun.example/pipe.png");
    EXPECT_EQ(items[0].AndroidId, "com.kestrun.pipepals");
    EXPECT_EQ(items[0].IOsId, "id1000000002");
}

TEST(CrossAdList, AHugeStringIsCutAtARecordBoundary) {
    // 300 records of ~110 bytes: far past the length cap.
    const std::string huge = Repeat(Dash, 300);
    // Guards the test itself: Dash with its separator is 104 characters, so the text is 31,200
    // long. If the cap were raised above that, the cut would no longer be tested.
    ASSERT_GT(huge.size(), CrossAdListLimits::MaxTextLength);
    std::vector<std::string> problems;
    auto items = CrossAdList::Parse(huge, 0, &problems);
    EXPECT_EQ(items.size(), CrossAdListLimits::MaxRecords);
    // An id cut short would still be made of digits and could pass as valid, so the full value is
    // compared.
    for (auto& item : items) EXPECT_EQ(item.IOsId, "1000000003");  // no record was cut in the middle
    ASSERT_FALSE(problems.empty());
    EXPECT_NE(problems.front().find("only the records"), std::string::npos);
    // A single record longer than the cap leaves nothing to read.
    EXPECT_TRUE(CrossAdList::Parse(std::string(CrossAdListLimits::MaxTextLength + 1, 'x'), 0, nullptr).empty());
}

// A malformed id gives an empty string, not a partial address. The bad ids cover an empty id, a
// single segment, an empty segment, a space, a leading dot, and an `&` that would add a second
// parameter to the address.
TEST(CrossAdList, StorePagesAreBuiltOnlyForWellFormedIds) {
    EXPECT_EQ(CrossAdList::StorePageUrl("com.kestrun.pipepals"),
              "https://play.google.com/store/apps/details?id=com.kestrun.pipepals");
    for (const char* bad : {"", "pipepals", "com..kestrun", "com.kestrun.pipe pals", "com.kestrun.x&referrer=y", ".com.a"})
        EXPECT_EQ(CrossAdList::StorePageUrl(bad), "") << bad;
}

}  // namespace
}  // namespace Brindlo::Ads
