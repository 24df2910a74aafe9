/*
 * Poses skeletons and checks the draw quads made from them: which slots yield one, and with what
 * corners, texture coordinates and colour. A quad refers back by index, q.slot to its slot and
 * q.image into the data's images, so the checks resolve images through the same data the skeleton
 * was built on. The caller owns the vector; BuildQuads replaces its contents, while AppendQuads
 * adds to them.
 */
#include <gtest/gtest.h>

#include "SkeletonTestSupport.h"

namespace Brindlo::Engine::Skeletal {
namespace {

using namespace Testing;

TEST(SkeletonQuads, PlacesCornersAndUvs) {
    auto data = LoadText(R"({"version": 1,
      "images": [{"path": "atlas.png", "width": 64, "height": 64}, {"path": "other.png", "width": 8, "height": 8}],
      "bones": [{"name": "b", "x": 100, "y": 50, "rotation": 90}],
      "slots": [{"name": "s", "bone": "b", "attachment": "box"}, {"name": "t", "bone": "b"},
                {"name": "u", "bone": "b", "attachment": "dot"}],
      "skins": [{"name": "default", "attachments": [
        {"slot": "s", "key": "box", "image": "atlas.png", "rect": [16, 32, 32, 16], "x": 5, "width": 20, "height": 10},
        {"slot": "u", "key": "dot", "image": "other.png", "width": 2, "height": 2}]}]})");
    Skeleton skeleton(data);
    std::vector<Quad> quads = {Quad{}};  // replaced, not appended to
    BuildQuads(skeleton, quads);
    ASSERT_EQ(quads.size(), 2u);  // the empty slot draws nothing

    const Quad& q = quads[0];
    EXPECT_EQ(q.slot, 0u);
    EXPECT_EQ(data->Images()[q.image].path, "atlas.png");
    // The bone's 90° turn maps local (x, y) to (100 - y, 50 + x). The box is centred at x = 5, so
    // it spans x -5 to 15 and y -5 to 5: corner (-5, -5) lands on (105, 45) and (15, -5) on (105,
    // 65).
    const Vec2 positions[] = {{105, 45}, {105, 65}, {95, 65}, {95, 45}};
    // The rect starts at (16, 32) and is 32 by 16 in a 64 by 64 image, giving u 0.25 to 0.75 and v
    // 0.5 to 0.75. Corner 0 has the lowest local y but the larger v, as v runs down the image.
    const Vec2 uvs[] = {{0.25f, 0.75f}, {0.75f, 0.75f}, {0.75f, 0.5f}, {0.25f, 0.5f}};
    for (std::size_t k = 0; k < 4; ++k) {
        EXPECT_NEAR(q.positions[k].x, positions[k].x, 1e-4) << k;
        EXPECT_NEAR(q.positions[k].y, positions[k].y, 1e-4) << k;
        EXPECT_FLOAT_EQ(q.uvs[k].x, uvs[k].x) << k;
        EXPECT_FLOAT_EQ(q.uvs[k].y, uvs[k].y) << k;
    }
    // Without a rect the whole image is used.
    EXPECT_EQ(quads[1].slot, 2u);
    EXPECT_EQ(data->Images()[quads[1].image].path, "other.png");
    EXPECT_EQ(quads[1].uvs[0], Vec2(0, 1));
    EXPECT_EQ(quads[1].uvs[2], Vec2(1, 0));

    AppendQuads(skeleton, quads);
    EXPECT_EQ(quads.size(), 4u);
}

TEST(SkeletonQuads, SkeletonAlphaFadesEveryQuad) {
    auto data = LoadFixture();
    // About 0.8, so at skeleton alpha 0.5 the head's quad comes out near 0.4 while the others stay
    // at 0.5.
    const float headSlotAlpha = 0xCC / 255.0f;
    const struct {
        float alpha;
        std::size_t quads;  // default skin: body, arm, head, eyes (no hat)
        float headAlpha;
    } cases[] = {
        {1.0f, 4, headSlotAlpha},
        {0.5f, 4, 0.5f * headSlotAlpha},
        {0.0f, 0, 0},
    };
    for (const auto& c : cases) {
        Skeleton skeleton(data);
        skeleton.SetAlpha(c.alpha);
        std::vector<Quad> quads;
        BuildQuads(skeleton, quads);
        // In the alpha 0 row the loop below has nothing to visit, so this count is the whole check
        // there: fully transparent slots are left out, not emitted with zero alpha.
        ASSERT_EQ(quads.size(), c.quads) << "alpha " << c.alpha;
        for (const Quad& q : quads) {
            float expected = q.slot == 2 ? c.headAlpha : c.alpha;
            EXPECT_NEAR(q.color.a, expected, 1e-6) << "alpha " << c.alpha << " slot " << q.slot;
            EXPECT_FLOAT_EQ(q.color.r, 1);
        }
    }
}

}  // namespace
}  // namespace Brindlo::Engine::Skeletal
