/*
 * Registers component types and lets each one list, through a static Describe, the members that
 * can be read from JSON or called by name. Register fills a TypeInfo, hands Describe a TypeBuilder
 * over it, and stores the record once Describe has returned. The builder wraps each member pointer
 * in a function taking a plain Component, so code holding a TypeInfo can set fields and invoke
 * methods without naming the class. Those functions cast down unchecked: the component passed must
 * be of the described type or derived from it.
 */
#pragma once
// The one description of each component type: its name, its fields and the
// operations content may bind to. Template loading, validation, bound events and
// tooling all read this description; nothing parses a component by hand. How one
// field value is read is its codec's business (FieldCodec.h).
//
//   static void Describe(TypeBuilder<ActionController>& t) {
//       t.Field("timeDelay", &ActionController::timeDelay);
//       t.Method("OnAction", &ActionController::OnAction);
//   }
#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <unordered_map>
#include <utility>
#include <variant>
#include <vector>

#include "platform/engine/core/Component.h"
#include "platform/engine/core/FieldCodec.h"

namespace Brindlo::Engine {

using BoundArg = std::variant<std::monostate, bool, int, float, std::string>;
enum class ArgKind { None, Bool, Int, Float, String };

struct FieldInfo {
    std::string name;
    std::string_view kind;
    std::function<void(Component&, const Json&, LoadContext&, const std::string&)> read;
};

struct MethodInfo {
    std::string name;
    ArgKind arg = ArgKind::None;
    std::function<void(Component&, const BoundArg&)> invoke;
};

struct TypeInfo {
    std::string name;
    // std::type_index has no default constructor, so void fills the slot until Register assigns
    // the real type.
    std::type_index type = typeid(void);
    const TypeInfo* base = nullptr;
    std::function<std::unique_ptr<Component>()> create;
    std::vector<FieldInfo> fields;
    std::vector<MethodInfo> methods;
    // Component::As answers for this type, by class id (main thread): the offset of the
    // cast, or Component's NoCast.
    mutable std::vector<std::pair<const void*, std::ptrdiff_t>> casts;

    const FieldInfo* FindField(std::string_view fieldName) const;
    const MethodInfo* FindMethod(std::string_view methodName) const;
};

template <class C>
class TypeBuilder {
public:
    TypeBuilder(TypeInfo& info, const class TypeRegistry& registry) : info_(info), registry_(registry) {}

    template <class T>
    TypeBuilder& Field(std::string name, T C::*member) {
        info_.fields.push_back({std::move(name), FieldCodec<T>::kind,
                                [member](Component& c, const Json& j, LoadContext& ctx, const std::string& p) {
                                    FieldCodec<T>::Read(j, static_cast<C&>(c).*member, ctx, p);
                                }});
        return *this;
    }

    // The bound method's result is discarded, and an argument sent to it is ignored.
    template <class R>
    TypeBuilder& Method(std::string name, R (C::*method)()) {
        return Add(std::move(name), ArgKind::None, [method](Component& c, const BoundArg&) {
            (static_cast<C&>(c).*method)();
        });
    }
    template <class R, class A>
    TypeBuilder& Method(std::string name, R (C::*method)(A)) {
        using Arg = std::remove_cvref_t<A>;
        // Arg has lost const and reference, so a method taking const std::string& is listed as
        // String.
        return Add(std::move(name), KindOf<Arg>(), [method](Component& c, const BoundArg& arg) {
            // get_if gives null unless the variant holds exactly Arg; nothing is converted. An int
            // 3 sent to a float method arrives as 0.0f.
            const Arg* value = std::get_if<Arg>(&arg);
            (static_cast<C&>(c).*method)(value ? *value : Arg{});
        });
    }

    // Fields and methods of a registered base type are found through this type too.
    template <class Base>
    TypeBuilder& Inherits();

private:
    template <class Arg>
    static constexpr ArgKind KindOf() {
        if constexpr (std::is_same_v<Arg, bool>) return ArgKind::Bool;
        else if constexpr (std::is_same_v<Arg, int>) return ArgKind::Int;
        else if constexpr (std::is_same_v<Arg, float>) return ArgKind::Float;
        else {
            // The condition depends on Arg, so it fails only when this branch is instantiated, for
            // example by a method taking double.
            static_assert(std::is_same_v<Arg, std::string>, "bindable arguments: bool, int, float, string");
            return ArgKind::String;
        }
    }
    TypeBuilder& Add(std::string name, ArgKind kind, std::function<void(Component&, const BoundArg&)> f) {
        info_.methods.push_back({std::move(name), kind, std::move(f)});
        return *this;
    }
    TypeInfo& info_;
    const TypeRegistry& registry_;
};

// A class that merely inherits a Describe written for its base's TypeBuilder does not satisfy
// this, since TypeBuilder<C> is an unrelated type.
template <class C>
concept Describable = requires(TypeBuilder<C>& t) { C::Describe(t); };

class TypeRegistry {
public:
    template <class C>
    TypeInfo& Register(std::string name) {
        auto info = std::make_unique<TypeInfo>();
        info->name = std::move(name);
        info->type = typeid(C);
        // Abstract types and those without a default constructor can still be registered; their
        // create stays empty and must be tested before a call.
        if constexpr (std::is_default_constructible_v<C>)
            info->create = [] { return std::unique_ptr<Component>(std::make_unique<C>()); };
        if constexpr (Describable<C>) {
            TypeBuilder<C> builder(*info, *this);
            C::Describe(builder);
        }
        return Store(std::move(info));
    }

    const TypeInfo* Find(std::string_view name) const;
    const TypeInfo* Find(std::type_index type) const;
    std::vector<const TypeInfo*> All() const;

private:
    TypeInfo& Store(std::unique_ptr<TypeInfo> info);
    // Each record is allocated separately, so the raw pointers in the maps and in TypeInfo::base
    // stay valid when this vector grows.
    std::vector<std::unique_ptr<TypeInfo>> types_;
    std::unordered_map<std::string, TypeInfo*> byName_;
    std::unordered_map<std::type_index, TypeInfo*> byType_;
};

template <class C>
template <class Base>
TypeBuilder<C>& TypeBuilder<C>::Inherits() {
    // The lookup runs while C is still being described, so Base has to be registered before C.
    info_.base = registry_.Find(typeid(Base));
    return *this;
}

}  // namespace Brindlo::Engine
