// Fitting text into its rect and choosing the faces of the font roles, with a
// fake face and a fake fontconfig.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <map>
#include <ostream>

#include "frontend/sdl/TextLayout.h"

namespace {
using namespace Brindlo::Frontend;
using ::testing::ElementsAreArray;
using ::testing::HasSubstr;
using ::testing::IsEmpty;

// Every character is half the size wide, a line is the size tall and lines are
// 6/5 of the size apart. Characters, not bytes: "ñ" is as wide as "n".
class MonoMeasure : public TextMeasure {
public:
    // Counts the bytes that are not UTF-8 continuation bytes (10xxxxxx). "ñ" is C3 B1: C3 counts,
    // B1 does not. Multiplying before halving keeps odd sizes accurate: 3 characters at 15 are 22
    // wide, not 21.
    int Width(std::string_view line, int size) override {
        int characters = 0;
        for (unsigned char c : line) characters += (c & 0xC0) != 0x80;
        return characters * size / 2;
    }
    int Height(int size) override { return size; }
    // Integer arithmetic rounds down: 40 gives 48, and 22 gives 26.
    int LineSkip(int size) override { return size * 6 / 5; }
};

// One row of the table: the request that goes into FitText, then the result expected from it. The
// rows fill it by position, so reordering or inserting a field shifts the values in all of them.
struct FitCase {
    std::string what;
    std::string text;
    int boxWidth, boxHeight, fontSize, minFontSize;
    bool wrap, bestFit;
    float outline, shadow;  // shadow: the same offset on both axes
    int expectedSize;
    std::vector<std::string> expectedLines;
    // These are separate outcomes: text may fit and still be underMinimum, when only a size below
    // minFontSize gets it into the box.
    bool fits, underMinimum;
};

// GoogleTest finds this overload through the argument's type and prints the case name in failures
// instead of a dump of the struct's bytes.
void PrintTo(const FitCase& c, std::ostream* os) { *os << c.what; }

class Fitting : public testing::TestWithParam<FitCase> {};

// Compares the chosen size, lines and flags with the table, then checks the drawn extent on its
// own, so a wrongly expected size cannot hide an overflow.
TEST_P(Fitting, TakesTheLargestSizeAtWhichEverythingDrawnIsInsideTheBox) {
    const FitCase& c = GetParam();
    MonoMeasure measure;
    FitRequest request;
    request.text = c.text;
    request.boxWidth = c.boxWidth;
    request.boxHeight = c.boxHeight;
    request.fontSize = c.fontSize;
    request.minFontSize = c.minFontSize;
    request.wrap = c.wrap;
    request.bestFit = c.bestFit;
    request.outline = c.outline;
    request.shadowX = request.shadowY = c.shadow;
    FittedText fitted = FitText(request, measure);
    EXPECT_EQ(fitted.fontSize, c.expectedSize);
    EXPECT_THAT(fitted.lines, ElementsAreArray(c.expectedLines));
    EXPECT_EQ(fitted.fits, c.fits);
    EXPECT_EQ(fitted.underMinimum, c.underMinimum);
    // Only a result that claims to fit has to stay inside the box; the case without best fit
    // overflows on purpose. The shadow's absolute value is used because an offset takes up room
    // whichever way it points.
    if (fitted.fits) {
        EXPECT_LE(fitted.OutlinedWidth() + std::abs(fitted.shadowX), c.boxWidth);
        EXPECT_LE(fitted.OutlinedHeight() + std::abs(fitted.shadowY), c.boxHeight);
    }
}

// The expected sizes follow from MonoMeasure. "Next level" has 10 characters: 200 wide at 40,
// exactly the box, but 205 at 41. "Tap the right" has 13: 299 at 46 and 305 at 47, against 300.
// The Spanish sentence has 21 characters, so 28 gives 294 and 29 gives 304; counting its 26 bytes
// would stop at 23. With outline and shadow, "Play" at 40 is 40 + 4 + 4 + 3 = 51 high, one more
// than the box.
INSTANTIATE_TEST_SUITE_P(
    Cases, Fitting,
    testing::Values(
        FitCase{"FitsAsIs", "Play", 200, 50, 40, 10, true, true, 0, 0, 40, {"Play"}, true, false},
        // One line at 40 beats two lines, which only fit at 22.
        FitCase{"ShrinksOnOneLineWhenThatKeepsItLarger", "Next level", 200, 50, 60, 10, true, true, 0, 0, 40,
                {"Next level"}, true, false},
        // One line would need 28, under the minimum of 30; two lines fit at 46.
        FitCase{"WrapsWhereOneLineWouldGoUnderTheMinimum", "Tap the right picture", 300, 130, 60, 30, true, true, 0,
                0, 46, {"Tap the right", "picture"}, true, false},
        FitCase{"ALongWordShrinksAndIsNeverCut", "Supercalifragilistic", 200, 100, 40, 12, true, true, 0, 0, 20,
                {"Supercalifragilistic"}, true, false},
        FitCase{"UnderTheMinimumRatherThanClipped", "Supercalifragilistic", 200, 100, 40, 25, true, true, 0, 0, 20,
                {"Supercalifragilistic"}, true, true},
        FitCase{"WithoutWrapItOnlyShrinks", "Tap the right picture", 300, 130, 60, 10, false, true, 0, 0, 28,
                {"Tap the right picture"}, true, false},
        FitCase{"EmptyTextFitsAnywhere", "", 10, 10, 40, 10, true, true, 0, 0, 40, {}, true, false},
        FitCase{"SpanishWrapsBetweenWholeWords", "\u00bfC\u00f3mo est\u00e1s? \u00a1Ma\u00f1ana!", 200, 80, 30, 10,
                true, true, 0, 0, 30, {"\u00bfC\u00f3mo est\u00e1s?", "\u00a1Ma\u00f1ana!"}, true, false},
        FitCase{"SpanishShrinksByCharactersNotBytes", "\u00bfC\u00f3mo est\u00e1s? \u00a1Ma\u00f1ana!", 300, 60,
                30, 10, true, true, 0, 0, 28, {"\u00bfC\u00f3mo est\u00e1s? \u00a1Ma\u00f1ana!"}, true, false},
        // 40 would fit the glyphs alone; the outline (4 at 40) and shadow (3) need one size less.
        FitCase{"OutlineAndShadowTakeRoomToo", "Play", 100, 50, 40, 10, true, true, 4, 3, 39, {"Play"}, true, false},
        FitCase{"NewlinesAlwaysBreak", "S\u00ed\nNo", 100, 100, 20, 10, false, false, 0, 0, 20,
                {"S\u00ed", "No"}, true, false},
        // Content that has not asked to fit keeps its size and wraps past the box, as it always did.
        FitCase{"WithoutBestFitTheSizeStays", "Next level", 200, 50, 60, 10, true, false, 0, 0, 60, {"Next", "level"},
                false, false}),
    [](const testing::TestParamInfo<FitCase>& p) { return p.param.what; });

TEST(LineBreaking, KeepsSpacingWhereNoBreakIsNeededAndDropsItAtBreaks) {
    MonoMeasure measure;
    // Four characters at size 10 are 20 wide, well within 100, so both spaces survive.
    EXPECT_THAT(BreakLines("a  b", 100, 10, measure), ElementsAreArray({"a  b"}));
    // "one two" is 35 wide and adding "three" would pass 40, so the line breaks there and both
    // spaces vanish. The carriage return goes together with its newline instead of staying on
    // "three".
    EXPECT_THAT(BreakLines("one two  three\r\nfour", 40, 10, measure),
                ElementsAreArray({"one two", "three", "four"}));
    // Even at width 0 a word comes out whole, and a newline at the end still opens a last, empty
    // line.
    EXPECT_THAT(BreakLines("trailing\n", 0, 10, measure), ElementsAreArray({"trailing", ""}));
}

// ---- the faces of the roles ----------------------------------------------------

struct FaceCase {
    std::string what;
    // A pattern that is not in the map makes the lookup return nothing, as if fontconfig had no
    // answer.
    std::map<std::string, FoundFace> fontconfig;  // pattern -> its answer
    std::string file;
    bool fellBack;
    // Empty means that nothing may be logged; otherwise it is a part the description must contain.
    std::string logSays;
};

void PrintTo(const FaceCase& c, std::ostream* os) { *os << c.what; }

class RoleFaces : public testing::TestWithParam<FaceCase> {};

// In order of preference. Each entry gives the pattern to ask for, the family and boldness the
// answer must have, and the name used in the log.
const FaceWish Display[] = {{"Comfortaa:bold", "Comfortaa", true, "Comfortaa Bold"},
                            {"DejaVu Sans:bold", "DejaVu Sans", true, "DejaVu Sans Bold"}};

TEST_P(RoleFaces, TheFirstInstalledWishElseWhateverFontconfigOffers) {
    const FaceCase& c = GetParam();
    FaceLookup lookup = [&](std::string_view pattern) -> std::optional<FoundFace> {
        auto it = c.fontconfig.find(std::string(pattern));
        if (it == c.fontconfig.end()) return std::nullopt;
        return it->second;
    };
    ChosenFace chosen = ChooseFace("display", Display, lookup);
    EXPECT_EQ(chosen.file, c.file);
    EXPECT_EQ(chosen.fellBack, c.fellBack);
    // The empty case needs its own branch, because every string contains the empty one and
    // HasSubstr would accept any description.
    if (c.logSays.empty()) EXPECT_THAT(chosen.description, IsEmpty());
    else EXPECT_THAT(chosen.description, HasSubstr(c.logSays));
}

const FoundFace Comfortaa{"comfortaa-bold.ttf", "Comfortaa", true};
// Right family but not bold, so it must be turned down as an answer to the bold wish.
const FoundFace ComfortaaRegular{"comfortaa-regular.ttf", "Comfortaa", false};
const FoundFace DejaVuBold{"dejavu-bold.ttf", "DejaVu Sans", true};
// Stands for fontconfig's habit of answering with some substitute when the family asked for is not
// installed.
const FoundFace Liberation{"liberation-bold.ttf", "Liberation Sans", true};

// An answer alone does not count as installed. Liberation Sans returned for "Comfortaa:bold"
// matches neither wish, so it is used only as the last resort and fellBack is set. Getting the
// second wish, DejaVu Sans Bold, counts as falling back too. With no answers at all, the file
// stays empty and the description says so.
INSTANTIATE_TEST_SUITE_P(
    Cases, RoleFaces,
    testing::Values(
        FaceCase{"Installed", {{"Comfortaa:bold", Comfortaa}, {"DejaVu Sans:bold", DejaVuBold}}, "comfortaa-bold.ttf",
                 false, ""},
        FaceCase{"OnlyTheRegularWeightIsNotIt",
                 {{"Comfortaa:bold", ComfortaaRegular}, {"DejaVu Sans:bold", DejaVuBold}}, "dejavu-bold.ttf", true,
                 "display font: Comfortaa Bold is not installed; using DejaVu Sans Bold (dejavu-bold.ttf)"},
        FaceCase{"NeitherInstalled", {{"Comfortaa:bold", Liberation}, {"DejaVu Sans:bold", Liberation}},
                 "liberation-bold.ttf", true, "using Liberation Sans (liberation-bold.ttf)"},
        FaceCase{"FontconfigAnswersNothing", {}, "", true, "no font found"}),
    [](const testing::TestParamInfo<FaceCase>& p) { return p.param.what; });

}  // namespace
