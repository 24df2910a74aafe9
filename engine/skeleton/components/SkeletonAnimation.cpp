/*
 * Plays skeletons through two components, one drawn in world space and one in the UI, with
 * loading, playback and posing shared in SkeletonInstance. Creation loads the rig through a cache
 * held by the engine, makes a player and advances it by zero, so a pose exists before the first
 * update. Updates move time forward; draws only place the current pose again and turn its quads
 * into commands grouped by image. If loading fails there is no player, and the shared methods then
 * do nothing or return neutral values.
 */
#include "platform/engine/skeleton/SkeletonAnimation.h"

#include <filesystem>
#include <unordered_map>

#include "platform/engine/core/Engine.h"
#include "platform/engine/core/Log.h"
#include "platform/engine/core/Resources.h"
#include "platform/engine/core/SceneObject.h"
#include "platform/engine/ui/Ui.h"
#include "platform/engine/skeleton/Log.h"
#include "platform/engine/skeleton/SkeletonLoader.h"
#include "platform/engine/skeleton/SkeletonPlayer.h"

namespace Brindlo::Engine {
namespace {

using DataPtr = std::shared_ptr<const Skeletal::SkeletonData>;

// One parse per file for the engine's lifetime: a level full of the same character
// shares one data, and the next level showing it again does not read it again.
// Rigs are small and never change once loaded. Kept by the engine as its audio
// keeps its clips.
class SkeletonDataCache {
public:
    // Made on first request. The reference is taken before the pointer is moved into the engine,
    // because the local pointer is empty afterwards.
    static SkeletonDataCache& Of(Engine& engine) {
        if (auto* cache = engine.Service<SkeletonDataCache>()) return *cache;
        auto cache = std::make_shared<SkeletonDataCache>();
        SkeletonDataCache& ref = *cache;
        engine.ProvideService<SkeletonDataCache>(std::move(cache));
        return ref;
    }
    // Null means not loaded yet or failed last time: LoadData keeps successful loads only, so a
    // broken file is tried again on the next request.
    DataPtr Find(const std::string& key) const {
        auto it = rigs_.find(key);
        return it == rigs_.end() ? nullptr : it->second;
    }
    void Keep(const std::string& key, DataPtr data) { rigs_[key] = std::move(data); }

private:
    std::unordered_map<std::string, DataPtr> rigs_;
};

// Either data is set and error is empty, or data is null and error says why.
struct Loaded {
    DataPtr data;
    std::string error;
};

// Turns a resource path into shared rig data, from the cache when the same file was loaded before.
// Failures are returned as text, so that the caller can report them against its own object and
// field.
Loaded LoadData(Engine& engine, const std::string& resourcePath) {
    Resources& resources = engine.GetResources();
    std::optional<std::filesystem::path> file = resources.Resolve(resourcePath);
    // A file with the exact name wins. For "hero" with no such file, "hero.json" is tried; if that
    // is missing too, file keeps its first value and the error below quotes the path as content
    // wrote it.
    if (file && !std::filesystem::is_regular_file(*file)) {
        // Content may name the file the way templates are named, without ".json".
        if (auto withExtension = resources.Resolve(resourcePath + ".json");
            withExtension && std::filesystem::is_regular_file(*withExtension))
            file = withExtension;
    }
    if (!file) return {nullptr, "\"" + resourcePath + "\" is not a resource path"};
    if (!std::filesystem::is_regular_file(*file)) return {nullptr, "no skeleton file \"" + resourcePath + "\""};

    // The canonical path is the key, so different spellings of one file share an entry. If it
    // can't be worked out the result is empty, which would give unrelated files the same key, so
    // the resolved path is used instead.
    std::error_code ec;
    std::string key = std::filesystem::weakly_canonical(*file, ec).string();
    if (ec) key = file->string();
    SkeletonDataCache& cache = SkeletonDataCache::Of(engine);
    if (DataPtr shared = cache.Find(key)) return {shared, {}};

    Skeletal::DataResult result = Skeletal::LoadSkeletonDataFile(file->string());
    if (!result) {
        const Skeletal::LoadError& e = result.Error();
        return {nullptr, "cannot load \"" + resourcePath + "\": " + (e.path.empty() ? "" : e.path + ": ") + e.message};
    }
    DataPtr data = std::move(result).Value();
    cache.Keep(key, data);
    return {data, {}};
}

std::string ObjectName(const Component& c) { return c.Owner().PathFrom(nullptr); }

}  // namespace

// ---- shared -------------------------------------------------------------------

SkeletonInstance::SkeletonInstance() = default;
SkeletonInstance::~SkeletonInstance() = default;

// Null until Initialize has succeeded. The pointers handed out here and below belong to the
// current player, so Initialize(true) leaves earlier ones dangling.
Skeletal::AnimationState* SkeletonInstance::AnimationState() { return player_ ? &player_->State() : nullptr; }
Skeletal::Skeleton* SkeletonInstance::Skeleton() { return player_ ? &player_->GetSkeleton() : nullptr; }
const Skeletal::SkeletonData* SkeletonInstance::Data() const { return player_ ? &player_->Data() : nullptr; }

// Alpha lives in the player: without one it reads as 1 and a set is dropped, and a player made
// later doesn't inherit the old value.
float SkeletonInstance::Alpha() const { return player_ ? player_->Alpha() : 1.0f; }
void SkeletonInstance::SetAlpha(float alpha) {
    if (player_) player_->SetAlpha(alpha);
}

// Keeps an existing player unless told to overwrite. The old player goes first, so a failed reload
// leaves none rather than the previous rig. A missing file is fatal here, while a wrong skin or
// animation name is only reported and the skeleton still shows.
void SkeletonInstance::Initialize(bool overwrite) {
    if (player_ && !overwrite) return;
    player_.reset();
    const Component& self = Self();
    const std::string name = ObjectName(self);
    if (skeletonData.empty()) {
        Log::ContentError(name, "skeletonData", "no skeleton file set");
        return;
    }
    Loaded loaded = LoadData(self.GetEngine(), skeletonData);
    if (!loaded.data) {
        Log::ContentError(name, "skeletonData", loaded.error);
        return;
    }
    // Checked here so the error can name the object and field; the player's Reset has its own
    // fallback to "default".
    std::string skin = initialSkinName.empty() ? "default" : initialSkinName;
    if (!loaded.data->FindSkin(skin)) {
        Log::ContentError(name, "initialSkinName", "no skin \"" + skin + "\" in \"" + skeletonData + "\"; using default");
        skin = "default";
    }
    player_ = std::make_unique<Skeletal::SkeletonPlayer>(loaded.data, skin);
    // Must follow construction, because the player's constructor runs Reset, which clears the
    // tracks. With no valid name the skeleton stays in its setup pose.
    if (!animationName.empty()) {
        if (loaded.data->FindAnimation(animationName))
            player_->State().SetAnimation(0, animationName, loop);
        else
            Log::ContentError(name, "animationName",
                              "no animation \"" + animationName + "\" in \"" + skeletonData + "\"");
    }
}

// The root is stored first because the player's update ends by computing world transforms from it.
// A delta of 0.02 at timeScale 1.5 advances 0.03. Listeners run inside the update and may destroy
// the player, so nothing touches player_ after it.
void SkeletonInstance::Advance(float gameDelta, const Affine2& root) {
    if (!player_) return;
    player_->SetRootTransform(root);
    // A negative scale would run the state backwards; the state takes it as 0 anyway.
    player_->Update(gameDelta * (timeScale > 0 ? timeScale : 0));
}

// Although const, this changes the player's root and the skeleton's world transforms. It moves no
// time and delivers no events, so drawing twice in a frame doesn't advance the animation.
void SkeletonInstance::PoseQuads(const Affine2& root, std::vector<Skeletal::Quad>& out) const {
    out.clear();
    if (!player_) return;
    // The pose comes from the last update; only its placement is refreshed, so
    // a skeleton moved by a tween after the updates is drawn where it now is.
    player_->SetRootTransform(root);
    player_->GetSkeleton().UpdateWorldTransform(root);
    player_->BuildQuads(out);
}

// The static string gives the returned reference something that outlives the call when there is no
// player or the index is out of range.
const std::string& SkeletonInstance::ImagePath(std::uint32_t index) const {
    static const std::string none;
    if (!player_) return none;
    auto images = player_->Data().Images();
    return index < images.size() ? images[index].path : none;
}

// ---- world --------------------------------------------------------------------

void SkeletonAnimation::Describe(TypeBuilder<SkeletonAnimation>& t) {
    // The shared fields live in SkeletonInstance; name the field type so the
    // member pointer converts to one of this class.
    t.Field<std::string>("skeletonData", &SkeletonAnimation::skeletonData)
        .Field<std::string>("initialSkinName", &SkeletonAnimation::initialSkinName)
        .Field<std::string>("animationName", &SkeletonAnimation::animationName)
        .Field<bool>("loop", &SkeletonAnimation::loop)
        .Field<float>("timeScale", &SkeletonAnimation::timeScale)
        .Field("sortingLayerName", &SkeletonAnimation::sortingLayerName)
        .Field("sortingOrder", &SkeletonAnimation::sortingOrder)
        .Field("pixelsPerUnit", &SkeletonAnimation::pixelsPerUnit);
}

void SkeletonAnimation::OnCreate() {
    Initialize();
    Advance(0, Root());
}

void SkeletonAnimation::OnUpdate() { Advance(GetEngine().Time().deltaTime, Root()); }

Affine2 SkeletonAnimation::Root() const {
    // Scales skeleton units to world units: at 100 pixels per unit, a point at x = 250 lies at 2.5
    // before the owner's matrix applies. Zero or a negative setting means no scaling, which also
    // avoids the division by zero.
    float unit = pixelsPerUnit > 0 ? 1 / pixelsPerUnit : 1;
    // Affine2::FromTRS({0, 0}, 0, {unit, unit}) to the bit (its -sin(0) is -0), without the sine and cosine.
    return Owner().WorldMatrix() * Affine2{unit, 0, -0.0f, unit, 0, 0};
}

void SkeletonAnimation::CollectDraws(DrawList& out) const {
    if (!IsValid()) return;
    std::vector<Skeletal::Quad> quads;
    PoseQuads(Root(), quads);
    DrawCommand prototype;
    prototype.space = DrawSpace::World;
    prototype.sortingLayer = out.SortingLayerValue(sortingLayerName);
    prototype.sortingOrder = sortingOrder;
    // Null makes the first quad open a command even when its image is 0, the starting value of
    // currentImage.
    DrawCommand* current = nullptr;
    std::uint32_t currentImage = 0;
    for (const Skeletal::Quad& q : quads) {
        // Only neighbouring quads share a command, which keeps the order of the quads: images 0,
        // 0, 1, 0 give three commands, not two.
        if (!current || q.image != currentImage) {
            current = &out.commands.emplace_back(prototype);
            current->texture = ImagePath(q.image);
            currentImage = q.image;
        }
        for (std::size_t k = 0; k < 4; ++k) current->vertices.push_back({q.positions[k], q.uvs[k], q.color});
    }
}

// ---- UI -----------------------------------------------------------------------

void SkeletonGraphic::Describe(TypeBuilder<SkeletonGraphic>& t) {
    t.Inherits<Ui::Graphic>();
    t.Field<std::string>("skeletonData", &SkeletonGraphic::skeletonData)
        .Field<std::string>("initialSkinName", &SkeletonGraphic::initialSkinName)
        .Field<std::string>("animationName", &SkeletonGraphic::animationName)
        .Field<bool>("loop", &SkeletonGraphic::loop)
        .Field<float>("timeScale", &SkeletonGraphic::timeScale);
}

void SkeletonGraphic::OnCreate() {
    Ui::Graphic::OnCreate();
    Initialize();
    // No placement is given, so the pose stays in the skeleton's own space; Draw maps it to the
    // screen.
    Advance(0, {});
}

void SkeletonGraphic::OnUpdate() {
    StepTint();
    Advance(GetEngine().Time().deltaTime, {});
}

// Works like CollectDraws, but each vertex goes through the rect's screen transform and each
// quad's colour is multiplied by the final colour of the graphic.
void SkeletonGraphic::Draw(const Ui::ResolvedRect& resolved, Color finalColor, DrawList& out) const {
    if (!IsValid()) return;
    std::vector<Skeletal::Quad> quads;
    PoseQuads({}, quads);
    DrawCommand prototype;
    prototype.space = DrawSpace::Screen;
    prototype.sortingOrder = resolved.SortingOrder();
    DrawCommand* current = nullptr;
    std::uint32_t currentImage = 0;
    for (const Skeletal::Quad& q : quads) {
        if (!current || q.image != currentImage) {
            current = &out.commands.emplace_back(prototype);
            current->texture = ImagePath(q.image);
            currentImage = q.image;
        }
        for (std::size_t k = 0; k < 4; ++k)
            current->vertices.push_back({resolved.toScreen.Apply(q.positions[k]), q.uvs[k], q.color * finalColor});
    }
}

// ---- registration ---------------------------------------------------------------

void RegisterSkeletonTypes(TypeRegistry& types) {
    // Makes a repeated call with the same registry harmless.
    if (types.Find(typeid(SkeletonAnimation))) return;
    // The handler is set once per process, however many registries are filled; the returned value
    // only gives the static something to hold.
    static const bool routed = [] {
        // Unknown names met at run time are content mistakes: show them where
        // content authors look, not on a bare stderr.
        Skeletal::SetLogHandler([](Skeletal::LogLevel level, std::string_view message) {
            Log::Write(level == Skeletal::LogLevel::Error ? LogLevel::Error : LogLevel::Warning, LogChannel::Content,
                       std::string("skeleton: ").append(message));
        });
        return true;
    }();
    (void)routed;
    Ui::RegisterUiTypes(types);  // SkeletonGraphic inherits Graphic's fields
    types.Register<SkeletonAnimation>("SkeletonAnimation");
    types.Register<SkeletonGraphic>("SkeletonGraphic");
}

}  // namespace Brindlo::Engine
