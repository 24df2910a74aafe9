/*
 * Places a template of emitters under a scene object and plays it as one effect. The field codec
 * turns a resource path into a loaded template while the scene data is read, and refuses one that
 * has no emitter on its root or that places effects itself. OnCreate then instantiates the
 * template below the owner, and the control methods walk that instance and pass each call to every
 * emitter found. With no template or no living instance, those calls do nothing.
 */
#include "platform/engine/particles/ParticleEffect.h"

#include <nlohmann/json.hpp>

#include "platform/engine/core/Engine.h"
#include "platform/engine/core/JsonText.h"
#include "platform/engine/core/SceneObject.h"
#include "platform/engine/particles/ParticleEmitter.h"
#include "platform/engine/ui/RectTransform.h"

namespace Brindlo::Engine {
namespace {

bool HasComponent(const Json& object, std::string_view type) {
    auto components = object.find("components");
    if (components == object.end() || !components->is_array()) return false;
    for (const Json& c : *components)
        if (c.is_object() && c.value("type", "") == type) return true;
    return false;
}

// Depth first, ending at the first match. The root is depth 0 and objects deeper than 64 are not
// looked into, which bounds the recursion.
bool AnywhereHas(const Json& object, std::string_view type, int depth = 0) {
    if (!object.is_object() || depth > 64) return false;
    if (HasComponent(object, type)) return true;
    auto children = object.find("children");
    if (children == object.end() || !children->is_array()) return false;
    for (const Json& child : *children)
        if (AnywhereHas(child, type, depth + 1)) return true;
    return false;
}

}  // namespace

// `out` is written only for an empty reference and after every check has passed. Each failure
// reports at `path` and leaves the earlier value in place.
void FieldCodec<EffectTemplateRef>::Read(const Json& j, EffectTemplateRef& out, LoadContext& ctx,
                                         const std::string& path) {
    // Null and the empty string both mean no effect, which OnCreate accepts without an error.
    if (j.is_null() || (j.is_string() && j.get_ref<const std::string&>().empty())) {
        out = {};
        return;
    }
    if (!j.is_string()) {
        ctx.Error(path, "expected the resource path of an effect template");
        return;
    }
    const std::string& name = j.get_ref<const std::string&>();
    Engine* engine = ctx.GetEngine() ? ctx.GetEngine() : Engine::TryInstance();
    if (!engine) {
        ctx.Error(path, "there is no engine to find \"" + name + "\" in");
        return;
    }
    Resources& resources = engine->GetResources();
    // Checked before reading, so that a path that is not allowed gets a different message from a
    // file that is missing.
    if (!resources.Resolve(name + ".json")) {
        ctx.Error(path, "\"" + name + "\" is not a resource path (absolute or outside the content folder)");
        return;
    }
    // The raw tree is looked at before it is built: an effect that placed itself
    // would otherwise load itself without end.
    auto text = resources.ReadText(name + ".json");
    if (!text) {
        ctx.Error(path, "no effect template \"" + name + "\" (" + name + ".json)");
        return;
    }
    // This preset text serves the case where parsing succeeds but yields something else, such as
    // an array; the message then reads "is not a JSON object".
    std::string why = "not a JSON object";
    auto parsed = ParseJsonText(*text, Resources::TemplateLimits, &why);
    if (!parsed || !parsed->is_object()) {
        ctx.Error(path, "effect template \"" + name + "\" is " + (parsed ? "" : "not readable: ") + why);
        return;
    }
    const Json& root = *parsed;
    if (!HasComponent(root, "ParticleEmitter")) {
        ctx.Error(path, "effect template \"" + name + "\" has no ParticleEmitter on its root");
        return;
    }
    // The search includes the root, so an effect sitting beside the root's emitter is refused too.
    if (AnywhereHas(root, "ParticleEffect")) {
        ctx.Error(path, "effect template \"" + name + "\" places effects itself; effects do not nest");
        return;
    }
    auto loaded = resources.LoadTemplate(name);
    if (!loaded) {
        ctx.Error(path, "effect template \"" + name + "\" does not load (its errors are logged above)");
        return;
    }
    out = {name, std::move(loaded)};
}

void ParticleEffect::Describe(TypeBuilder<ParticleEffect>& t) {
    t.Field("effect", &ParticleEffect::effect)
        .Field("overrideSorting", &ParticleEffect::overrideSorting)
        .Field("sortingLayerName", &ParticleEffect::sortingLayerName)
        .Field("sortingOrder", &ParticleEffect::sortingOrder);
    t.Method("Play", &ParticleEffect::Play)
        .Method("Stop", &ParticleEffect::Stop)
        .Method("Clear", &ParticleEffect::Clear)
        .Method("Burst", &ParticleEffect::Burst);
}

// The rect comes before the instance because an emitter on the template's root looks for one on
// its parent, which is this object.
void ParticleEffect::OnCreate() {
    const SceneObject* parent = Owner().Parent();
    if (parent && parent->GetComponent<Ui::RectTransform>()) Ui::RequireRect(Owner());
    if (!effect.loaded) return;
    instance_ = GetEngine().GetResources().Instantiate(*effect.loaded, &Owner());
    // The values are copied once, so changing them on this component later does not reach the
    // emitters. Emitters with a rect take their order from the canvas and ignore them.
    if (overrideSorting)
        ForEachEmitter([this](ParticleEmitter& e) {
            e.sortingLayerName = sortingLayerName;
            e.sortingOrder = sortingOrder;
        });
}

template <class F>
void ParticleEffect::ForEachEmitter(F&& f) {
    // A lambda cannot name itself, so it is handed itself as `self`; the written return type lets
    // it recurse. An object's own emitters are visited before those of its children.
    auto visit = [&f](auto& self, SceneObject& object) -> void {
        for (std::size_t i = 0; i < object.ComponentCount(); ++i)
            if (auto* emitter = object.ComponentAt(i).As<ParticleEmitter>()) f(*emitter);
        for (std::size_t i = 0; i < object.ChildCount(); ++i) self(self, object.Child(i));
    };
    // Get gives null when nothing was instantiated or the instance is gone.
    if (SceneObject* root = instance_.Get()) visit(visit, *root);
}

void ParticleEffect::Play() {
    ForEachEmitter([](ParticleEmitter& e) { e.Play(); });
}
void ParticleEffect::Stop() {
    ForEachEmitter([](ParticleEmitter& e) { e.Stop(); });
}
void ParticleEffect::Clear() {
    ForEachEmitter([](ParticleEmitter& e) { e.Clear(); });
}
// The count is per emitter, not shared out: Burst(10) on an effect with three emitters asks for
// thirty particles.
void ParticleEffect::Burst(int count) {
    ForEachEmitter([count](ParticleEmitter& e) { e.Burst(count); });
}

}  // namespace Brindlo::Engine
