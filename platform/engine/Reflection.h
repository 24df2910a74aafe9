/*
 * Turns the member pointers a class lists in its static Describe into a table that can be used at
 * run time without knowing the class. Registering a type fills a TypeInfo through a TypeBuilder,
 * which wraps each field and method in a function taking a plain Component. Reading a field calls
 * that function, which goes to the FieldCodec chosen at compile time from the member's type; lists
 * and records call further codecs for their parts. The codecs put errors into the LoadContext and
 * go on, so one load can report several. References are left there as fixups, to be run once the
 * objects they name exist.
 */
#pragma once
// The one description of each component type: its name, its fields and the
// operations content may bind to. Template loading, validation, bound events and
// tooling all read this description; nothing parses a component by hand.
//
//   static void Describe(TypeBuilder<ActionController>& t) {
//       t.Field("timeDelay", &ActionController::timeDelay);
//       t.Method("OnAction", &ActionController::OnAction);
//   }
#include <array>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <typeindex>
#include <unordered_map>
#include <variant>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/engine/Component.h"
#include "platform/engine/Math.h"
#include "platform/engine/Ref.h"
#include "platform/engine/SceneObject.h"

namespace Brindlo::Engine {

using Json = nlohmann::json;
class Engine;

// Collects the errors of one template load and the references to resolve once
// the whole tree exists.
class LoadContext {
public:
    LoadContext(std::string file, Engine* engine) : file_(std::move(file)), engine_(engine) {}

    void Error(std::string_view path, std::string_view message);
    bool HasErrors() const { return !errors_.empty(); }
    const std::vector<std::string>& Errors() const { return errors_; }
    const std::string& File() const { return file_; }
    Engine* GetEngine() const { return engine_; }

    using Fixup = std::function<void(SceneObject& root, LoadContext& ctx)>;
    // The fixup runs after the caller has returned, so what it captures by reference must still be
    // at the same address when RunFixups is called.
    void Defer(Fixup fixup) { fixups_.push_back(std::move(fixup)); }
    void RunFixups(SceneObject& root);

private:
    std::string file_;
    Engine* engine_;
    std::vector<std::string> errors_;
    std::vector<Fixup> fixups_;
};

// Names of an enumeration's values, for content that gives a name or a number.
struct EnumEntry {
    std::string_view name;
    int value;
};
template <class E>
struct EnumTraits;  // specialise: static constexpr std::array<EnumEntry, N> entries{...};

// An enum without an EnumTraits specialisation fails this concept, so it gets no codec and using
// it as a field does not compile.
template <class E>
concept ReflectedEnum = std::is_enum_v<E> && requires { EnumTraits<E>::entries; };

template <ReflectedEnum E>
std::string_view EnumName(E value) {
    // When two entries share a value, the first one listed gives the name; a value with no entry
    // gives an empty view.
    for (auto& e : EnumTraits<E>::entries)
        if (e.value == static_cast<int>(value)) return e.name;
    return {};
}

// Reading one field value from JSON. Specialise for new field types.
template <class T, class = void>
struct FieldCodec;

#define KESTRUN_CODEC(T, KIND)                                                              \
    template <>                                                                             \
    struct FieldCodec<T> {                                                                  \
        static constexpr std::string_view kind = KIND;                                      \
        static void Read(const Json& j, T& out, LoadContext& ctx, const std::string& path); \
    };
KESTRUN_CODEC(bool, "bool")
KESTRUN_CODEC(int, "int")
KESTRUN_CODEC(float, "float")
KESTRUN_CODEC(double, "double")
KESTRUN_CODEC(std::string, "string")
KESTRUN_CODEC(Vec2, "vec2")
KESTRUN_CODEC(Vec3, "vec3")
KESTRUN_CODEC(Color, "color")
#undef KESTRUN_CODEC

namespace Detail {
// Works on int so that one function serves every enum type; the template codec casts the result
// back. The return value tells the caller whether to store `out`.
bool ReadEnum(const Json& j, std::span<const EnumEntry> entries, int& out, LoadContext& ctx,
              const std::string& path);
// Resolves a path from the template root; reports an error when it does not resolve.
SceneObject* ResolvePath(SceneObject& root, const Json& j, LoadContext& ctx, const std::string& path);
}  // namespace Detail

template <ReflectedEnum E>
struct FieldCodec<E> {
    static constexpr std::string_view kind = "enum";
    static void Read(const Json& j, E& out, LoadContext& ctx, const std::string& path) {
        int v = 0;
        // On a failed read the field keeps the value it had, normally the default from its class.
        if (Detail::ReadEnum(j, EnumTraits<E>::entries, v, ctx, path)) out = static_cast<E>(v);
    }
};

template <class T>
struct FieldCodec<std::vector<T>> {
    static constexpr std::string_view kind = "list";
    static void Read(const Json& j, std::vector<T>& out, LoadContext& ctx, const std::string& path) {
        if (!j.is_array()) {
            ctx.Error(path, "expected a list");
            return;
        }
        // Content replaces a default list and does not merge with it: a default of three entries
        // read from a list of two ends as two freshly made entries.
        out.clear();
        // The full size is set before any element is read. A reference element keeps its address
        // for a later fixup, and growing the vector during the loop would move the elements away
        // from it.
        out.resize(j.size());
        // The index goes into the error path, so a bad third entry of "clips" is reported at
        // "clips/2".
        for (std::size_t i = 0; i < j.size(); ++i)
            FieldCodec<T>::Read(j[i], out[i], ctx, path + "/" + std::to_string(i));
    }
};

// A reference to an object of the template, by path from its root ("Stage1/Pass"),
// or to a component on it. null or "" is no reference.
template <class T>
struct FieldCodec<Ref<T>> {
    static constexpr std::string_view kind = "reference";
    static void Read(const Json& j, Ref<T>& out, LoadContext& ctx, const std::string& path) {
        if (j.is_null()) {
            out = nullptr;
            return;
        }
        if (!j.is_string()) {
            ctx.Error(path, "expected a path from the template root");
            return;
        }
        if (j.get_ref<const std::string&>().empty()) return;
        // `j` and `path` are copied because they may be gone when the fixup runs; `out` is
        // captured by reference because it is the field to fill in.
        ctx.Defer([&out, j, path](SceneObject& root, LoadContext& c) {
            SceneObject* target = Detail::ResolvePath(root, j, c, path);
            // ResolvePath has already reported the error, so a second one here would only repeat
            // it.
            if (!target) return;
            if constexpr (std::is_same_v<T, SceneObject>) {
                out = target;
            } else {
                T* component = target->GetComponent<T>();
                if (!component) {
                    std::string message = "\"";
                    message.append(j.get_ref<const std::string&>()).append("\" has no component of the expected type");
                    c.Error(path, message);
                } else {
                    out = component;
                }
            }
        });
    }
};

using BoundArg = std::variant<std::monostate, bool, int, float, std::string>;
// Listed in the order of BoundArg's alternatives, with None for monostate: Int is 2, and so is the
// index of a BoundArg that holds an int.
enum class ArgKind { None, Bool, Int, Float, String };

// `read` casts without a check, so the component passed in must be of the type whose description
// holds this entry, or derived from it.
struct FieldInfo {
    std::string name;
    std::string_view kind;
    std::function<void(Component&, const Json&, LoadContext&, const std::string&)> read;
};

// `arg` tells which alternative of BoundArg `invoke` expects. The component must fit the described
// type here too, as the cast is unchecked.
struct MethodInfo {
    std::string name;
    ArgKind arg = ArgKind::None;
    std::function<void(Component&, const BoundArg&)> invoke;
};

struct TypeInfo {
    std::string name;
    std::type_index type = typeid(void);
    // Not owned; the registry keeps the base's TypeInfo. Null when Inherits was not called or
    // found no registered base.
    const TypeInfo* base = nullptr;
    // Empty for a type that cannot be default constructed, such as an abstract base, so test it
    // before calling.
    std::function<std::unique_ptr<Component>()> create;
    std::vector<FieldInfo> fields;
    std::vector<MethodInfo> methods;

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

    template <class R>
    TypeBuilder& Method(std::string name, R (C::*method)()) {
        return Add(std::move(name), ArgKind::None, [method](Component& c, const BoundArg&) {
            (static_cast<C&>(c).*method)();
        });
    }
    template <class R, class A>
    TypeBuilder& Method(std::string name, R (C::*method)(A)) {
        using Arg = std::remove_cvref_t<A>;
        // KindOf sees the argument type without const and reference, so a method taking `const
        // std::string&` binds as a String.
        return Add(std::move(name), KindOf<Arg>(), [method](Component& c, const BoundArg& arg) {
            // Nothing is converted here: a value of another alternative is replaced by a default
            // one. An int 3 passed to a float method arrives as 0, so the argument has to be
            // stored as the method's own kind beforehand.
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

// A Describe inherited from a base takes TypeBuilder<Base>&, which does not match, so a derived
// class needs its own; without one it is registered with no fields or methods.
template <class C>
concept Describable = requires(TypeBuilder<C>& t) { C::Describe(t); };

class TypeRegistry {
public:
    template <class C>
    TypeInfo& Register(std::string name) {
        auto info = std::make_unique<TypeInfo>();
        info->name = std::move(name);
        info->type = typeid(C);
        if constexpr (std::is_default_constructible_v<C>)
            info->create = [] { return std::unique_ptr<Component>(std::make_unique<C>()); };
        if constexpr (Describable<C>) {
            // Describe runs before Store, so the type cannot yet be found in the registry while it
            // describes itself.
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
    // Held by pointer so that each TypeInfo stays at its address as the vector grows; the two maps
    // and the `base` links of derived types point at them.
    std::vector<std::unique_ptr<TypeInfo>> types_;
    std::unordered_map<std::string, TypeInfo*> byName_;
    std::unordered_map<std::type_index, TypeInfo*> byType_;
};

template <class C>
template <class Base>
TypeBuilder<C>& TypeBuilder<C>::Inherits() {
    // The lookup happens during registration, so Base must be registered before C; otherwise the
    // link stays null. There is one link, so a second Inherits call replaces the first.
    info_.base = registry_.Find(typeid(Base));
    return *this;
}

// Plain records inside component fields (an entry of a list, say) describe
// their members the same way:
//   static void Describe(RecordFields<ChooseItem>& f) { f.Field("clipControl", &ChooseItem::clipControl); }
template <class S>
class RecordFields {
public:
    struct Entry {
        std::string name;
        std::function<void(S&, const Json&, LoadContext&, const std::string&)> read;
    };
    template <class T>
    RecordFields& Field(std::string name, T S::*member) {
        entries.push_back({std::move(name), [member](S& s, const Json& j, LoadContext& ctx, const std::string& p) {
                               FieldCodec<T>::Read(j, s.*member, ctx, p);
                           }});
        return *this;
    }
    std::vector<Entry> entries;
};

template <class S>
concept DescribedRecord = requires(RecordFields<S>& f) { S::Describe(f); };

template <DescribedRecord S>
struct FieldCodec<S> {
    static constexpr std::string_view kind = "record";
    static void Read(const Json& j, S& out, LoadContext& ctx, const std::string& path) {
        // Built on the first read of this record type and shared by all later ones, so Describe
        // runs once per type.
        static const RecordFields<S> fields = [] {
            RecordFields<S> f;
            S::Describe(f);
            return f;
        }();
        if (!j.is_object()) {
            ctx.Error(path, "expected an object");
            return;
        }
        // The loop follows the JSON and not the description, so a member that content leaves out
        // keeps its default and is no error.
        for (auto& [key, value] : j.items()) {
            const typename RecordFields<S>::Entry* entry = nullptr;
            // The search does not stop at a match, so if a name was described twice the later
            // entry is used.
            for (auto& e : fields.entries)
                if (e.name == key) entry = &e;
            if (entry)
                entry->read(out, value, ctx, path + "/" + key);
            else
                ctx.Error(path + "/" + key, "unknown member");
        }
    }
};

}  // namespace Brindlo::Engine
