#pragma once
// Reading one field value of a component or record from its JSON. Built-in codecs
// cover numbers, strings, vectors and colours; templates below add enumerations,
// lists, references and described records. Specialise FieldCodec for a new field
// type: a `kind` name and a Read that reports faults to the context.
//
// The tree is only named here: the reading itself is done by the engine, so a
// component header that describes fields does not pull the JSON library in.
#include <cstddef>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "platform/engine/core/Enums.h"
#include "platform/engine/core/JsonFwd.h"
#include "platform/engine/core/LoadContext.h"
#include "platform/engine/core/Math.h"
#include "platform/engine/core/Ref.h"
#include "platform/engine/core/SceneObject.h"

namespace Brindlo::Engine {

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
bool ReadEnum(const Json& j, std::span<const EnumEntry> entries, int& out, LoadContext& ctx,
              const std::string& path);
// The length of the list `j`; none, reported, when `j` is no list.
std::optional<std::size_t> ListSize(const Json& j, LoadContext& ctx, const std::string& path);
const Json& ListItem(const Json& j, std::size_t index);
// What a reference field holds: null is no reference, "" leaves the field as it is,
// other text is a path from the template root (into `target`); anything else is
// reported and leaves the field as it is.
enum class ReferenceText { None, Keep, Path };
ReferenceText ReadReference(const Json& j, std::string& target, LoadContext& ctx, const std::string& path);
// Resolves a path from the template root; reports an error when it does not resolve.
SceneObject* ResolvePath(SceneObject& root, const std::string& target, LoadContext& ctx, const std::string& path);
// Calls `read` with each member of the object `j`, in key order; reports it when `j` is no object.
void ForEachMember(const Json& j, LoadContext& ctx, const std::string& path,
                   const std::function<void(const std::string& key, const Json& value)>& read);
}  // namespace Detail

template <ReflectedEnum E>
struct FieldCodec<E> {
    static constexpr std::string_view kind = "enum";
    static void Read(const Json& j, E& out, LoadContext& ctx, const std::string& path) {
        int v = 0;
        if (Detail::ReadEnum(j, EnumTraits<E>::entries, v, ctx, path)) out = static_cast<E>(v);
    }
};

template <class T>
struct FieldCodec<std::vector<T>> {
    static constexpr std::string_view kind = "list";
    static void Read(const Json& j, std::vector<T>& out, LoadContext& ctx, const std::string& path) {
        const std::optional<std::size_t> size = Detail::ListSize(j, ctx, path);
        if (!size) return;
        out.clear();
        out.resize(*size);
        for (std::size_t i = 0; i < *size; ++i)
            FieldCodec<T>::Read(Detail::ListItem(j, i), out[i], ctx, path + "/" + std::to_string(i));
    }
};

// A reference to an object of the template, by path from its root ("Stage1/Pass"),
// or to a component on it. null or "" is no reference.
template <class T>
struct FieldCodec<Ref<T>> {
    static constexpr std::string_view kind = "reference";
    static void Read(const Json& j, Ref<T>& out, LoadContext& ctx, const std::string& path) {
        std::string target;
        switch (Detail::ReadReference(j, target, ctx, path)) {
            case Detail::ReferenceText::None: out = nullptr; return;
            case Detail::ReferenceText::Keep: return;
            case Detail::ReferenceText::Path: break;
        }
        ctx.Defer([&out, target, path](SceneObject& root, LoadContext& c) {
            SceneObject* found = Detail::ResolvePath(root, target, c, path);
            if (!found) return;
            if constexpr (std::is_same_v<T, SceneObject>) {
                out = found;
            } else if (T* component = found->GetComponent<T>()) {
                out = component;
            } else {
                c.Error(path, "\"" + target + "\" has no component of the expected type");
            }
        });
    }
};

// Plain records inside component fields (an entry of a list, say) describe
// their members the same way components do:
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
        static const RecordFields<S> fields = [] {
            RecordFields<S> f;
            S::Describe(f);
            return f;
        }();
        Detail::ForEachMember(j, ctx, path, [&](const std::string& key, const Json& value) {
            const typename RecordFields<S>::Entry* entry = nullptr;
            for (auto& e : fields.entries)
                if (e.name == key) entry = &e;
            if (entry)
                entry->read(out, value, ctx, path + "/" + key);
            else
                ctx.Error(path + "/" + key, "unknown member");
        });
    }
};

}  // namespace Brindlo::Engine
