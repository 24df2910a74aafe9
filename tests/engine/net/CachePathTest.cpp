#include <gtest/gtest.h>

#include <fstream>

#include "platform/engine/core/Engine.h"
#include "platform/engine/core/EngineOptions.h"
#include "platform/engine/core/Resources.h"
#include "tests/engine/net/TestPictures.h"
#include "tests/support/TempDir.h"

namespace Brindlo::Engine {
namespace {

class CachePathTest : public ::testing::Test {
protected:
    CachePathTest() { std::filesystem::create_directories(dir_.Path() / "data" / "cache" / "images"); }

    std::filesystem::path CacheFolder() const { return dir_.Path() / "data" / "cache" / "images"; }
    void Put(const std::string& name, const std::string& bytes) const {
        std::ofstream(CacheFolder() / name, std::ios::binary) << bytes;
    }

    Testing::TempDir dir_;
    Engine engine_{{dir_.Path() / "data", dir_.Path() / "resources"}};
};

TEST_F(CachePathTest, OnlyTheCacheNamesResolveInsideTheCacheFolder) {
    auto& resources = engine_.GetResources();
    EXPECT_EQ(resources.ImageCacheFolder(), CacheFolder());
    EXPECT_EQ(resources.Resolve("cache:images/0123456789abcdef.png"), CacheFolder() / "0123456789abcdef.png");
    EXPECT_EQ(resources.Resolve("cache:images/fedcba9876543210.jpg"), CacheFolder() / "fedcba9876543210.jpg");
    for (const char* path : {"cache:images/../preferences.sqlite", "cache:images/0123456789abcdef.svg",
                             "cache:images/0123456789ABCDEF.png", "cache:images/0123456789abcde.png",
                             "cache:images/sub/0123456789abcdef.png", "cache:images//0123456789abcdef.png",
                             "cache:images/0123456789abcdef.png/..", "cache:images/", "cache:", "cache:sounds/a.wav",
                             "cache:images/.tmp-0123456789abcdef-00", "cache:images/0123456789abcdef.png\n"})
        EXPECT_FALSE(resources.Resolve(path)) << path;
}

TEST_F(CachePathTest, NoCacheWithoutADataFolder) {
    Engine inMemory({{}, dir_.Path() / "resources"});
    EXPECT_FALSE(inMemory.GetResources().ImageCacheFolder());
    EXPECT_FALSE(inMemory.GetResources().Resolve("cache:images/0123456789abcdef.png"));
}

TEST_F(CachePathTest, CachedPicturesHaveTheirSize) {
    Put("00000000000000aa.png", Testing::PngHead(120, 80));
    Put("00000000000000bb.jpg", Testing::JpegHead(300, 200, 70000));  // frame header far behind the metadata
    auto png = engine_.GetResources().ImageSize("cache:images/00000000000000aa.png");
    auto jpeg = engine_.GetResources().ImageSize("cache:images/00000000000000bb.jpg");
    ASSERT_TRUE(png && jpeg);
    EXPECT_EQ(png->x, 120);
    EXPECT_EQ(png->y, 80);
    EXPECT_EQ(jpeg->x, 300);
    EXPECT_EQ(jpeg->y, 200);
}

TEST(ImageHeaderTest, SizesOfPngAndJpegHeadersOnly) {
    struct Case {
        const char* label;
        std::string bytes;
        std::optional<Vec2> size;
    };
    std::string jpeg = Testing::JpegHead(64, 48);
    std::vector<Case> cases = {
        {"png", Testing::SmallPng(), Vec2{2, 1}},
        {"jpeg", jpeg, Vec2{64, 48}},
        {"jpeg behind metadata", Testing::JpegHead(10, 20, 5000), Vec2{10, 20}},
        {"jpeg cut before its frame", jpeg.substr(0, 24), std::nullopt},
        {"jpeg with scan data first", jpeg.substr(0, 20) + std::string("\xFF\xDA\x00\x02", 4) + jpeg.substr(20),
         std::nullopt},
        {"jpeg with a zero size", Testing::JpegHead(0, 48), std::nullopt},
        {"png cut short", Testing::SmallPng().substr(0, 20), std::nullopt},
        {"png with a zero width", Testing::PngHead(0, 10), std::nullopt},
        {"gif", std::string("GIF89a\x02\x00\x01\x00", 10), std::nullopt},
        {"text", "<svg width=\"10\" height=\"10\"/>", std::nullopt},
        {"nothing", "", std::nullopt},
    };
    for (auto& c : cases) {
        auto size = Resources::ImageHeaderSize(c.bytes);
        ASSERT_EQ(size.has_value(), c.size.has_value()) << c.label;
        if (size) {
            EXPECT_EQ(size->x, c.size->x) << c.label;
            EXPECT_EQ(size->y, c.size->y) << c.label;
        }
    }
}

}  // namespace
}  // namespace Brindlo::Engine
