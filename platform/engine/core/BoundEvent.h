#pragma once
// An event whose listeners are set in content: an ordered list of
// {target, component, method, arg?}, fired synchronously in list order.
//
//   "CallBackEvent": [ { "target": "Stage1/Hero", "component": "ActionController",
//                        "method": "OnAction" } ]
//
// Code may add listeners too; they fire after the content ones.
#include <functional>
#include <string>
#include <vector>

#include "platform/engine/core/Reflection.h"

namespace Brindlo::Engine {

class BoundEvent {
public:
    struct Binding {
        Ref<Component> target;
        const MethodInfo* method = nullptr;
        BoundArg arg;
    };

    void Invoke() const;
    bool Empty() const { return bindings_.empty() && listeners_.empty(); }
    std::size_t BindingCount() const { return bindings_.size(); }
    const std::vector<Binding>& Bindings() const { return bindings_; }

    void AddBinding(Binding binding) { bindings_.push_back(std::move(binding)); }
    void AddListener(std::function<void()> listener) { listeners_.push_back(std::move(listener)); }
    void RemoveAllListeners() { listeners_.clear(); }

private:
    std::vector<Binding> bindings_;
    std::vector<std::function<void()>> listeners_;
};

template <>
struct FieldCodec<BoundEvent> {
    static constexpr std::string_view kind = "event";
    static void Read(const Json& j, BoundEvent& out, LoadContext& ctx, const std::string& path);
};

}  // namespace Brindlo::Engine
