/*
 * Checks the stateless helpers of the game: rounding, camera size, banner gap, level template
 * lookup and shuffling. The plain calculations are called directly. The helpers that depend on
 * screen size, resources or random draws run while a local TestEngine is alive, and they are not
 * handed it as an argument, so the engine must be constructed before the call.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <set>

#include "Scripts/Utils.h"
#include "tests/support/TempDir.h"
#include "tests/support/TestEngine.h"

namespace Brindlo::Kestrun {
namespace {

TEST(Utils, RoundsHalvesToEven) {
    struct Case { float value; int digits; float rounded; };
    // Halves such as 2.5 and 12.5 are exact in binary, so these are true ties: 2.5 goes down to 2,
    // 3.5 up to 4.
    const Case cases[] = {{2.5f, 0, 2}, {3.5f, 0, 4}, {12.5f, 0, 12}, {13.5f, 0, 14}, {-12.5f, 0, -12},
                          {0.5625f, 2, 0.56f}, {1080.0f / 2340.0f, 2, 0.46f}, {9.642857f, 1, 9.6f}};
    for (const auto& c : cases) EXPECT_FLOAT_EQ(Utils::Round(c.value, c.digits), c.rounded) << c.value;
}

TEST(Utils, OrthographicSizeStaysInsideTheBackground) {
    // 9.642857 is 5.4 / 0.56; the same division at 0.4 would give 13.5, above the 11.4 expected
    // below.
    EXPECT_NEAR(Utils::CalculateOrthographicSize(0.56f, 100), 9.642857f, 1e-4);
    EXPECT_FLOAT_EQ(Utils::Round(Utils::CalculateOrthographicSize(0.56f, 100), 1), 9.6f);
    EXPECT_FLOAT_EQ(Utils::CalculateOrthographicSize(0.4f, 100), 11.4f);  // height-bound on long screens
}

TEST(Utils, BannerGapFollowsTheScreenAspect) {
    struct Case { int width, height; float gap; };
    // By width over height, 0.625 gives 20, 0.5625 gives 30, 0.53 gives 50, and both 0.5 and 0.46
    // give 80.
    const Case cases[] = {{1080, 1920, 30}, {1080, 2160, 80}, {1080, 2340, 80}, {1200, 1920, 20}, {1080, 2040, 50}};
    for (const auto& c : cases) {
        Testing::TestEngine t;
        t.engine().SetScreenSize(c.width, c.height);
        EXPECT_FLOAT_EQ(Utils::GetBannerOptionsGapY(), c.gap) << c.width << "x" << c.height;
    }
}

TEST(Utils, LevelTemplatePathsCountFromOne) {
    EXPECT_EQ(Utils::LevelTemplatePath(0), "LevelNormal/Level1");
    EXPECT_EQ(Utils::LevelTemplatePath(39), "LevelNormal/Level40");
}

TEST(Utils, MissingLevelTemplateIsNone) {
    Testing::TestEngine t;
    Engine::LogCapture log;
    EXPECT_EQ(Utils::LoadLevelTemplate(7), nullptr);
    EXPECT_EQ(log.Count(Engine::LogLevel::Error), 0) << "a level after the last is no content fault\n" << log.Text();
}

TEST(Utils, ABrokenLevelIsReportedWhereAMissingOneIsNot) {
    // Declared before the engine, so the folder is destroyed after it.
    Testing::TempDir resources;
    std::filesystem::create_directories(resources.Path() / "LevelNormal");
    // The JSON breaks off inside the array; the temporary stream closes at the semicolon, so the
    // text is on disk before the load.
    std::ofstream(resources.Path() / "LevelNormal" / "Level1.json") << R"({"name": "Level1", "components": [)";
    Testing::TestEngineOptions options;
    options.resources = resources.Path();
    Testing::TestEngine t(options);
    struct Case {
        int levelId;
        const char* logged;  // "" for nothing
    };
    // Winning the last level asks for the next one: that is no content fault.
    for (const Case& c : {Case{1, ""}, Case{-1, ""}, Case{0, "LevelNormal/Level1.json:/: not valid JSON"}}) {
        // A new capture for each case keeps one case's messages out of the next.
        Engine::LogCapture log;
        EXPECT_EQ(Utils::LoadLevelTemplate(c.levelId), nullptr) << c.levelId;
        if (*c.logged) {
            EXPECT_TRUE(log.Contains(c.logged)) << log.Text();
        } else {
            EXPECT_EQ(log.Text(), "") << c.levelId;
        }
    }
}

TEST(Utils, ShuffleReturnsANewPermutation) {
    Testing::TestEngine t;
    EXPECT_TRUE(Utils::Shuffle(std::vector<int>{}).empty());
    EXPECT_EQ(Utils::Shuffle(std::vector<int>{4}), std::vector<int>{4});
    const std::vector<int> input{0, 1, 2};
    std::set<std::vector<int>> seen;
    for (int i = 0; i < 200; ++i) {
        auto out = Utils::Shuffle(input);
        // Sorting a copy shows that no element was lost or doubled, while `out` keeps its drawn
        // order for the set.
        auto sorted = out;
        std::sort(sorted.begin(), sorted.end());
        EXPECT_EQ(sorted, input);
        seen.insert(out);
    }
    EXPECT_EQ(seen.size(), 6u);  // every order turns up: not one fixed order per stage
    EXPECT_EQ(input, (std::vector<int>{0, 1, 2}));
}

TEST(Utils, ShuffleRepeatsUnderTheSameSeed) {
    auto orders = [](std::uint64_t seed) {
        Testing::TestEngineOptions o;
        o.seed = seed;
        Testing::TestEngine t(o);
        std::vector<std::vector<int>> out;
        // Five shuffles of five elements make a chance match between two seeds negligible; a
        // single one could agree once in 120.
        for (int i = 0; i < 5; ++i) out.push_back(Utils::Shuffle(std::vector<int>{0, 1, 2, 3, 4}));
        return out;
    };
    EXPECT_EQ(orders(42), orders(42));
    EXPECT_NE(orders(42), orders(43));
}

}  // namespace
}  // namespace Brindlo::Kestrun
