#pragma once
// A ready-made effect placed by content: the template of an effect
// (Resources/Effects/Splash.json, ...) built under this object the first time the
// object is shown. The effect's emitters play on being shown, so a level hides the
// object and shows it with an `Active` action at the moment of the splash.
//
// Hook contract: OnCreate builds the effect (once; it stays while the object
// lives), giving it a rect when this object has one, so the effect works under a
// canvas too.
#include <memory>
#include <string>

#include "platform/engine/core/Component.h"
#include "platform/engine/core/Ref.h"
#include "platform/engine/core/Reflection.h"
#include "platform/engine/core/Resources.h"

namespace Brindlo::Engine {

class ParticleEmitter;

// The resource path of an effect template. Checked where it is read: the template
// must load, have a ParticleEmitter on its root or below, and place no effects of
// its own (so effects never nest or loop).
struct EffectTemplateRef {
    std::string path;
    std::shared_ptr<const ObjectTemplate> loaded;
};

template <>
struct FieldCodec<EffectTemplateRef> {
    static constexpr std::string_view kind = "effect template";
    static void Read(const Json& j, EffectTemplateRef& out, LoadContext& ctx, const std::string& path);
};

class ParticleEffect : public Component {
public:
    EffectTemplateRef effect;  // "Effects/Splash"
    // With overrideSorting every emitter of the effect takes this layer and order
    // (a splash in front of the water prop of one level, behind it in another).
    bool overrideSorting = false;
    std::string sortingLayerName;
    int sortingOrder = 0;

    static void Describe(TypeBuilder<ParticleEffect>& t);

    // The same operations as an emitter, for every emitter of the effect.
    void Play();
    void Stop();
    void Clear();
    void Burst(int count);

    // The built effect, once the object has been shown.
    SceneObject* Instance() const { return instance_.Get(); }

protected:
    void OnCreate() override;

private:
    template <class F>
    void ForEachEmitter(F&& f);

    Ref<SceneObject> instance_;
};

}  // namespace Brindlo::Engine
