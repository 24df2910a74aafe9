#pragma once
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "platform/engine/core/Component.h"
#include "platform/engine/core/Math.h"
#include "platform/engine/core/Ref.h"

namespace Brindlo::Engine {

struct Transform {
    Vec3 localPosition{};
    Vec3 localRotation{};  // euler angles in degrees; 2D uses z
    Vec3 localScale = Vec3::One();
};

// A node of the scene: name, active flag, transform, ordered children, components.
// Owns its children and components; destroy is deferred to the end of the frame.
class SceneObject : public Object {
public:
    ~SceneObject() override;

    const std::string& Name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }
    const std::string& Tag() const { return tag_; }
    void SetTag(std::string tag) { tag_ = std::move(tag); }
    const std::string& Layer() const { return layer_; }
    void SetLayer(std::string layer) { layer_ = std::move(layer); }

    bool ActiveSelf() const { return activeSelf_; }
    bool ActiveInHierarchy() const { return activeInHierarchy_; }
    void SetActive(bool active);

    Transform& GetTransform() { return transform_; }
    const Transform& GetTransform() const { return transform_; }
    Vec3& LocalPosition() { return transform_.localPosition; }
    Vec3& LocalRotation() { return transform_.localRotation; }
    Vec3& LocalScale() { return transform_.localScale; }
    // World position/matrix through the parent chain (2D: x, y, rotation z, scale x/y).
    Affine2 WorldMatrix() const;
    Vec3 WorldPosition() const;
    void SetWorldPosition(Vec3 position);

    SceneObject* Parent() const { return parent_; }
    // Moves this object under a new parent (nullptr: a root of the scene), at the end.
    void SetParent(SceneObject* parent, bool keepWorldPosition = false);
    std::size_t ChildCount() const { return children_.size(); }
    SceneObject& Child(std::size_t index) const { return *children_[index]; }
    int SiblingIndex() const;
    void SetSiblingIndex(int index);
    // "A/B/C" relative to this object; "" is this object. Inactive objects are found too.
    SceneObject* Find(std::string_view path);
    std::string PathFrom(const SceneObject* ancestor) const;

    template <class C, class... Args>
    C& AddComponent(Args&&... args) {
        static_assert(std::is_base_of_v<Component, C>);
        return static_cast<C&>(Attach(std::make_unique<C>(std::forward<Args>(args)...)));
    }
    Component& Attach(std::unique_ptr<Component> component);
    std::size_t ComponentCount() const { return components_.size(); }
    Component& ComponentAt(std::size_t index) const { return *components_[index]; }

    template <class C>
    C* GetComponent() const {
        for (auto& c : components_)
            if (auto* typed = Typed<C>(*c); typed && !c->IsDestroyed()) return typed;
        return nullptr;
    }
    template <class C>
    std::vector<C*> GetComponents() const {
        std::vector<C*> out;
        for (auto& c : components_)
            if (auto* typed = Typed<C>(*c); typed && !c->IsDestroyed()) out.push_back(typed);
        return out;
    }
    template <class C>
    C* GetComponentInChildren(bool includeInactive = false) const {
        if (includeInactive || activeInHierarchy_)
            if (auto* c = GetComponent<C>()) return c;
        for (auto& child : children_)
            if (auto* c = child->GetComponentInChildren<C>(includeInactive)) return c;
        return nullptr;
    }
    template <class C>
    void GetComponentsInChildren(std::vector<C*>& out, bool includeInactive = false) const {
        if (!includeInactive && !activeInHierarchy_) return;
        for (auto* c : GetComponents<C>()) out.push_back(c);
        for (auto& child : children_) child->GetComponentsInChildren<C>(out, includeInactive);
    }

    // Survives scene loads (roots only, as the scene keeps roots).
    void MarkPersistent();
    bool IsPersistent() const { return persistent_; }
    bool IsDestroyed() const { return destroyRequested_; }

    Scene& GetScene() const { return *scene_; }

private:
    // A final class is matched exactly, any other through the component's kept casts.
    template <class C>
    static C* Typed(Component& c) {
        if constexpr (std::is_same_v<std::remove_const_t<C>, Component>)
            return &c;
        else if constexpr (std::is_final_v<C>)
            return c.IsExactly<std::remove_const_t<C>>() ? static_cast<C*>(&c) : nullptr;
        else
            return c.As<C>();
    }

    friend class Scene;
    friend class Component;
    friend struct Lifecycle;
    SceneObject(Scene& scene, std::string name);

    Scene* scene_;
    SceneObject* parent_ = nullptr;
    std::string name_;
    std::string tag_;
    std::string layer_;
    Transform transform_;
    std::vector<std::unique_ptr<SceneObject>> children_;
    std::vector<std::unique_ptr<Component>> components_;
    bool activeSelf_ = true;
    bool activeInHierarchy_ = false;
    bool persistent_ = false;
    bool destroyRequested_ = false;
    bool attached_ = false;  // part of the live scene (templates are built detached first)
};

template <class C>
C* Component::GetComponent() const {
    return owner_ ? owner_->GetComponent<C>() : nullptr;
}

}  // namespace Brindlo::Engine
