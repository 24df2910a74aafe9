/*
 * Checks the skeleton itself, with no animation state involved: world transforms down the bone
 * chain, the setup-pose resets, skin and attachment lookup, and the final slot colour. Two layers
 * matter throughout. The current skin is only a source for lookups, while the attachments held by
 * the slots are what shows, and they change when the slots are reset or an attachment is set
 * directly. Several tables run on one skeleton, so their rows depend on the order they are in.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>

#include "SkeletonTestSupport.h"

namespace Brindlo::Engine::Skeletal {
namespace {

using namespace Testing;

// With an identity root, a sits at (10, 0) and turns its children by 90°, so b's x of 5 becomes
// (10, 5). b's scale doubles c's offset of 1, which puts c at (10, 7).
constexpr const char* ChainDocument = R"({"version": 1, "bones": [
    {"name": "a", "x": 10, "rotation": 90},
    {"name": "b", "parent": "a", "x": 5, "scaleX": 2, "scaleY": 2},
    {"name": "c", "parent": "b", "x": 1}]})";

TEST(Skeleton, WorldTransformsFollowTheParentChain) {
    Skeleton skeleton(LoadText(ChainDocument));
    const struct {
        const char* what;
        Affine2 root;
        Vec2 a, b, c;
    } cases[] = {
        {"identity root", {}, {10, 0}, {10, 5}, {10, 7}},
        {"translated root", Affine2::FromTRS({100, -20}, 0, {1, 1}), {110, -20}, {110, -15}, {110, -13}},
        {"rotated root", Affine2::FromTRS({0, 0}, 90, {1, 1}), {0, 10}, {-5, 10}, {-7, 10}},
        {"mirrored root", Affine2::FromTRS({0, 0}, 0, {-1, 1}), {-10, 0}, {-10, 5}, {-10, 7}},
    };
    for (const auto& c : cases) {
        // The same skeleton serves all rows, so each call has to recompute the world transforms
        // from the local values and the given root; building on the previous result would make the
        // later rows fail.
        skeleton.UpdateWorldTransform(c.root);
        const Vec2 expected[] = {c.a, c.b, c.c};
        for (std::size_t i = 0; i < 3; ++i) {
            Vec2 p = skeleton.Bones()[i].WorldPosition();
            EXPECT_NEAR(p.x, expected[i].x, 1e-4) << c.what << " bone " << i;
            EXPECT_NEAR(p.y, expected[i].y, 1e-4) << c.what << " bone " << i;
        }
    }
}

TEST(Skeleton, SetupPoseResetsWhatItNames) {
    auto data = LoadFixture();
    const struct {
        const char* what;
        void (Skeleton::*reset)();
        bool bonesReset, slotsReset;
    } cases[] = {
        {"bones", &Skeleton::SetBonesToSetupPose, true, false},
        {"slots", &Skeleton::SetSlotsToSetupPose, false, true},
        {"both", &Skeleton::SetToSetupPose, true, true},
    };
    for (const auto& c : cases) {
        // A fresh skeleton per row keeps one reset from hiding what the next one misses.
        Skeleton skeleton(data);
        Bone& torso = BoneOf(skeleton, "torso");
        Slot& head = SlotOf(skeleton, "head");
        torso.rotation = 99;
        torso.x = 3;
        head.color = Color::Clear();
        head.attachment = nullptr;
        (skeleton.*c.reset)();
        // Compared with a flag rather than just expected true, so a reset that also touches the
        // other half fails as well: after the slots-only reset, the torso must not be back at its
        // setup values.
        EXPECT_EQ(torso.rotation == 5 && torso.x == 0, c.bonesReset) << c.what;
        EXPECT_EQ(head.color == data->FindSlot("head")->color && head.attachment != nullptr, c.slotsReset) << c.what;
    }
}

// Each slot's attachment as the stem of its image file, "-" when empty.
std::string Shown(const Skeleton& skeleton) {
    std::string out;
    for (const Slot& slot : skeleton.Slots()) {
        // The text is empty only before the first slot, since an empty slot still adds "-";
        // positions in the result therefore match slot order.
        if (!out.empty()) out += ' ';
        // For example, "characters/zeraz.png" becomes "zeraz".
        out += slot.attachment
                   ? std::filesystem::path(skeleton.Data().Images()[slot.attachment->image].path).stem().string()
                   : "-";
    }
    return out;
}

// Runs the steps in order on one skeleton, comparing the current skin with what the slots hold.
// The two differ on purpose after each successful SetSkin: the new name is reported at once, but
// the old attachments stay until a setup-pose call looks them up again. An unknown skin returns
// false and leaves both as they were.
TEST(Skeleton, SkinsShowOnlyAfterTheSetupPose) {
    LogCapture log;
    Skeleton skeleton(LoadFixture());
    // Slots: body arm head eyes hat. Only zeraz has a hat; zeraz has no body, arm or eyes,
    // so those fall back to the default skin.
    ASSERT_EQ(Shown(skeleton), "hero hero hero hero -");
    const struct {
        const char* what;
        // The setup-pose calls give no result of their own, so their lambdas return true to fit
        // the same column.
        std::function<bool(Skeleton&)> act;
        bool returns;
        const char* skin;
        const char* shown;
    } steps[] = {
        {"set zeraz", [](Skeleton& s) { return s.SetSkin("zeraz"); }, true, "zeraz", "hero hero hero hero -"},
        {"setup slots", [](Skeleton& s) { s.SetSlotsToSetupPose(); return true; }, true, "zeraz",
         "hero hero zeraz hero zeraz"},
        {"unknown skin", [](Skeleton& s) { return s.SetSkin("nobody"); }, false, "zeraz",
         "hero hero zeraz hero zeraz"},
        {"back to default", [](Skeleton& s) { return s.SetSkin("default"); }, true, "default",
         "hero hero zeraz hero zeraz"},
        {"setup pose", [](Skeleton& s) { s.SetToSetupPose(); return true; }, true, "default",
         "hero hero hero hero -"},
    };
    for (const auto& step : steps) {
        EXPECT_EQ(step.act(skeleton), step.returns) << step.what;
        EXPECT_EQ(skeleton.CurrentSkin().Name(), step.skin) << step.what;
        EXPECT_EQ(Shown(skeleton), step.shown) << step.what;
    }
    EXPECT_TRUE(log.Contains("unknown skin \"nobody\""));
}

// The rows build on each other. An empty key clears the slot and counts as success. A key that the
// slot lacks returns false but still clears it, so "eyes-open" is gone after the "hat" row. An
// unknown slot changes nothing, and the last "-" is simply left over from the row before.
TEST(Skeleton, SetAttachmentLooksUpTheSkins) {
    Skeleton skeleton(LoadFixture());
    const struct {
        const char* slot;
        const char* key;
        bool returns;
        const char* shown;  // in the eyes slot afterwards
    } cases[] = {
        {"eyes", "eyes-closed", true, "eyes-closed"},
        {"eyes", "", true, "-"},
        {"eyes", "eyes-open", true, "eyes-open"},
        {"eyes", "hat", false, "-"},  // key of another slot
        {"nose", "eyes-open", false, "-"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(skeleton.SetAttachment(c.slot, c.key), c.returns) << c.slot << "/" << c.key;
        EXPECT_EQ(AttachmentOf(skeleton, "eyes"), c.shown) << c.slot << "/" << c.key;
    }
}

TEST(Skeleton, FinalColourMultipliesSkeletonSlotAndAttachment) {
    Skeleton skeleton(LoadFixture());
    skeleton.SetSkin("zeraz");
    // Needed before reading colours: the tinted head attachment belongs to zeraz and reaches the
    // slot only through this reset.
    skeleton.SetSlotsToSetupPose();
    skeleton.SetColor({0.5f, 1, 1, 0.5f});
    const std::uint32_t head = static_cast<std::uint32_t>(skeleton.Data().FindSlotIndex("head"));
    const std::uint32_t body = static_cast<std::uint32_t>(skeleton.Data().FindSlotIndex("body"));
    // Channels multiply separately: red is 0.5 * 1 * 1, green 1 * 1 * 0x80/255 or about 0.502, and
    // alpha 0.5 * 0.8 * 1 = 0.4.
    Color c = skeleton.FinalColor(head);  // slot alpha 0xCC, attachment FF8080FF
    EXPECT_NEAR(c.r, 0.5f, 1e-6);
    EXPECT_NEAR(c.g, 0x80 / 255.0f, 1e-6);
    EXPECT_NEAR(c.a, 0.5f * 0xCC / 255.0f, 1e-6);
    // The body's slot and attachment leave the colour unchanged, so the skeleton's own colour
    // comes through and can be compared exactly.
    EXPECT_EQ(skeleton.FinalColor(body), Color(0.5f, 1, 1, 0.5f));
}

TEST(Skeleton, WithoutDataIsEmptyAndSafe) {
    // Created before the skeleton so that messages logged during construction are captured too.
    LogCapture log;
    Skeleton skeleton(nullptr);
    EXPECT_TRUE(skeleton.Bones().empty());
    // A skin can be asked for even without data; the call still yields one named "default".
    EXPECT_EQ(skeleton.CurrentSkin().Name(), "default");
    skeleton.SetToSetupPose();
    skeleton.UpdateWorldTransform();
    EXPECT_FALSE(log.lines.empty());
}

}  // namespace
}  // namespace Brindlo::Engine::Skeletal
