// Picture sizes read from SVG files: the root tag's width and height, else its viewBox.
#include <gtest/gtest.h>

#include <fstream>
#include <optional>
#include <string>

#include "CoreTestSupport.h"
#include "platform/engine/core/Resources.h"

namespace Brindlo::Engine {
namespace {

struct SvgCase {
    std::string name;
    std::string text;
    // Empty when the file must give no size at all.
    std::optional<Vec2> size;
};

class SvgSizeTest : public ::testing::TestWithParam<SvgCase> {
protected:
    // Stays above engine_, whose initializer takes the path from it; members are built in this
    // order and destroyed in reverse.
    Testing::TempDir dir_;
    Engine engine_{{{}, dir_.Path()}};
};

TEST_P(SvgSizeTest, ComesFromTheRootTag) {
    const SvgCase& c = GetParam();
    // The temporary stream closes at the end of this statement, so the file is complete before it
    // is read. Binary mode keeps the line breaks in the texts as written.
    std::ofstream(dir_.Path() / "picture.svg", std::ios::binary) << c.text;
    auto size = engine_.GetResources().ImageSize("picture.svg");
    // Stops here on a mismatch, so the block below never reads an empty c.size.
    ASSERT_EQ(size.has_value(), c.size.has_value());
    if (size) {
        EXPECT_EQ(size->x, c.size->x);
        EXPECT_EQ(size->y, c.size->y);
    }
}

// Width and height win over the viewBox, so the first case is 256 by 128 and not 9 by 9. Of a
// viewBox's four numbers only the last two count: "-10,-5, 64 , 48" gives 64 by 48. In
// UnclosedQuote the width's value runs on to the next quote, which makes it "10 height=" and not a
// number.
INSTANTIATE_TEST_SUITE_P(
    Svg, SvgSizeTest,
    ::testing::Values(
        SvgCase{"WidthAndHeight",
                R"(<svg xmlns="http://www.w3.org/2000/svg" width="256" height="128" viewBox="0 0 9 9">)", Vec2{256, 128}},
        SvgCase{"PixelsAndSpaces", "<?xml version=\"1.0\"?>\n<svg\n  width = \" 12.5px \"\theight=\"40 px\">",
                Vec2{12.5f, 40}},
        SvgCase{"AttributeEndingInWidthIsNotIt", R"(<svg linewidth="7" width="30" height="20">)", Vec2{30, 20}},
        SvgCase{"PercentFallsBackToViewBox", R"(<svg width="100%" height="100%" viewBox="0 0 320 240">)",
                Vec2{320, 240}},
        SvgCase{"ViewBoxWithCommasAndNegativeOrigin", R"(<svg viewBox="-10,-5, 64 , 48">)", Vec2{64, 48}},
        SvgCase{"ViewBoxOnly", "<svg viewBox=\"0 0 1080 2280\"><rect width=\"5\" height=\"5\"/></svg>",
                Vec2{1080, 2280}},
        SvgCase{"SizesInsideTheDrawingDoNotCount", R"(<svg><rect width="5" height="5"/></svg>)", std::nullopt},
        SvgCase{"ZeroWidthAndNoViewBox", R"(<svg width="0" height="10">)", std::nullopt},
        SvgCase{"TooLarge", R"(<svg width="20000" height="10">)", std::nullopt},
        SvgCase{"ViewBoxMissingANumber", R"(<svg viewBox="0 0 100">)", std::nullopt},
        SvgCase{"UnclosedQuote", R"(<svg width="10 height="10">)", std::nullopt},
        SvgCase{"NotAnSvg", "<html width=\"10\" height=\"10\">", std::nullopt},
        SvgCase{"Empty", "", std::nullopt}),
    Testing::CaseName());

}  // namespace
}  // namespace Brindlo::Engine
