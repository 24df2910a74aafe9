// A level's backdrop covers every view its camera can show, so no black ever
// shows at an edge: on every portrait screen the game fits its camera to, at the
// widest zoom its actions ask for, wherever its camera is moved, and while the
// backdrop or the camera shakes.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <optional>

#include "Scripts/GameControl/ActionController.h"
#include "Scripts/GameControl/LevelController.h"
#include "Scripts/Utils.h"
#include "tools/validate/Checks.h"

namespace Brindlo::Validate {
namespace {

using Kestrun::ActionController;
using Kestrun::ActionType;

constexpr float PixelsPerUnit = 100;  // what the game fits its camera with

struct Box {
    float left = 0, right = 0, bottom = 0, top = 0;
    bool Covers(const Box& b) const {
        constexpr float Slack = 0.005f;  // half a pixel
        return left <= b.left + Slack && right >= b.right - Slack && bottom <= b.bottom + Slack &&
               top >= b.top - Slack;
    }
    void Grow(const Box& b) {
        left = std::min(left, b.left);
        right = std::max(right, b.right);
        bottom = std::min(bottom, b.bottom);
        top = std::max(top, b.top);
    }
};

std::string Fixed(float v) {
    char text[32];
    std::snprintf(text, sizeof text, "%.2f", static_cast<double>(v));
    return text;
}
std::string Describe(const Box& b) {
    return "x " + Fixed(b.left) + ".." + Fixed(b.right) + ", y " + Fixed(b.bottom) + ".." + Fixed(b.top);
}

bool IsSelfOrAncestor(const Engine::SceneObject* maybe, const Engine::SceneObject& of) {
    for (const Engine::SceneObject* o = &of; o; o = o->Parent())
        if (o == maybe) return true;
    return false;
}

// The picture drawn first: the lowest sorting order, the first of equals.
const Engine::SpriteRenderer* Backdrop(const BuiltTemplate& built) {
    const Engine::SpriteRenderer* best = nullptr;
    for (const auto* sprite : built.All<Engine::SpriteRenderer>())
        if (!sprite->sprite.empty() && (!best || sprite->sortingOrder < best->sortingOrder)) best = sprite;
    return best;
}

std::optional<Box> WorldBox(const Engine::SpriteRenderer& sprite) {
    auto size = sprite.Size();
    if (!size) return std::nullopt;
    const Engine::Affine2 world = sprite.Owner().WorldMatrix();
    Box box{1e9f, -1e9f, 1e9f, -1e9f};
    for (float sx : {-0.5f, 0.5f})
        for (float sy : {-0.5f, 0.5f}) {
            Engine::Vec2 p = world.Apply({sx * size->x, sy * size->y});
            box.Grow({p.x, p.x, p.y, p.y});
        }
    return box;
}

// Everything the level does to its camera and to what the camera looks at.
struct CameraReach {
    std::vector<Engine::Vec2> positions;
    float widestZoom = 0;  // added to the screen-fitted size; 0 is the fitted view
    float authoredSize = 0;  // shown until the level fits its camera
    Engine::Vec2 shake{0, 0};
};

CameraReach Reach(const BuiltTemplate& built, const Engine::Camera& camera, const Engine::SceneObject& backdrop) {
    CameraReach reach;
    const Engine::SceneObject& eye = camera.Owner();
    const Engine::Vec3 start = eye.WorldPosition();
    reach.positions.push_back({start.x, start.y});
    reach.authoredSize = camera.orthographicSize;
    auto toWorld = [&](Engine::Vec3 local) {
        Engine::Affine2 parent = eye.Parent() ? eye.Parent()->WorldMatrix() : Engine::Affine2{};
        return parent.Apply({local.x, local.y});
    };
    for (const ActionController* action : built.All<ActionController>()) {
        switch (action->actionType) {
        case ActionType::ZoomCamera:
            if (action->currentCamera.Get() == &camera) reach.widestZoom = std::max(reach.widestZoom, action->valueFloatTo);
            break;
        case ActionType::Shake:
            if (const Engine::SceneObject* shaken = action->goCamera.Get();
                shaken && (IsSelfOrAncestor(shaken, backdrop) || IsSelfOrAncestor(shaken, eye))) {
                reach.shake.x = std::max(reach.shake.x, std::fabs(action->valueVectorTo.x));
                reach.shake.y = std::max(reach.shake.y, std::fabs(action->valueVectorTo.y));
            }
            break;
        case ActionType::Move:
        case ActionType::Init:
        case ActionType::Jump:
        case ActionType::MoveBy:
            for (const auto& target : action->goTarget)
                if (target.Get() == &eye) {
                    Engine::Vec3 to = action->valueVectorTo;
                    if (action->actionType == ActionType::MoveBy) to = eye.GetTransform().localPosition + to;
                    reach.positions.push_back(toWorld(to));
                }
            break;
        default:
            break;
        }
    }
    return reach;
}

Box ViewAt(Engine::Vec2 at, float halfHeight, float aspect) {
    return {at.x - halfHeight * aspect, at.x + halfHeight * aspect, at.y - halfHeight, at.y + halfHeight};
}

}  // namespace

void CheckCoverage(const BuiltTemplate& built, LoadContext& ctx) {
    auto levels = built.All<Kestrun::LevelController>();
    if (levels.empty()) return;
    const Engine::Camera* camera = levels.front()->cameraLevel.Get();
    if (!camera) {
        auto cameras = built.All<Engine::Camera>();
        if (cameras.empty()) return;
        camera = cameras.front();
    }
    const Engine::SpriteRenderer* backdrop = Backdrop(built);
    if (!backdrop) return;
    const auto covered = WorldBox(*backdrop);
    if (!covered) return;  // an unreadable picture is reported by the asset check
    const CameraReach reach = Reach(built, *camera, backdrop->Owner());

    // The largest view: every screen aspect of the range, sampled finely
    // because the fitted size is rounded, at the authored and the widest sizes.
    Box shown{1e9f, -1e9f, 1e9f, -1e9f};
    std::string widest;
    for (float aspect = CoverageAspects::Narrowest; aspect <= CoverageAspects::Widest + 1e-6f; aspect += 0.0025f) {
        const float fitted = Kestrun::Utils::Round(
            Kestrun::Utils::CalculateOrthographicSize(Kestrun::Utils::Round(aspect, 2), PixelsPerUnit), 1);
        for (float halfHeight : {reach.authoredSize, fitted + reach.widestZoom, fitted})
            for (Engine::Vec2 at : reach.positions) {
                Box view = ViewAt(at, halfHeight, aspect);
                view = {view.left - reach.shake.x, view.right + reach.shake.x, view.bottom - reach.shake.y,
                        view.top + reach.shake.y};
                if (!covered->Covers(view) && widest.empty())
                    widest = "aspect " + Fixed(aspect) + ", camera size " + Fixed(halfHeight) + " at (" +
                             Fixed(at.x) + ", " + Fixed(at.y) + "), shake " + Fixed(reach.shake.x);
                shown.Grow(view);
            }
    }
    if (widest.empty()) return;
    ctx.Error(built.PathOf(*backdrop) + "/sprite", "the backdrop covers " + Describe(*covered) +
                                                       " but the camera shows up to " + Describe(shown) +
                                                       " (first uncovered: " + widest + ")");
}

}  // namespace Brindlo::Validate
