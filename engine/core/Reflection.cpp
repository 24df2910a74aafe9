#include "platform/engine/Reflection.h"

#include <cmath>
#include <cstdint>
#include <limits>

#include "platform/engine/BoundEvent.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"

namespace Brindlo::Engine {

void LoadContext::Error(std::string_view path, std::string_view message) {
    errors_.push_back(file_ + ":" + std::string(path.empty() ? "/" : path) + ": " + std::string(message));
}

void LoadContext::RunFixups(SceneObject& root) {
    // Fixups may defer more (a reference inside a bound event); run until none are left.
    while (!fixups_.empty()) {
        auto batch = std::move(fixups_);
        fixups_.clear();
        for (auto& fixup : batch) fixup(root, *this);
    }
}

namespace {
bool ReadNumber(const Json& j, double& out, LoadContext& ctx, const std::string& path) {
    if (!j.is_number()) {
        ctx.Error(path, "expected a number");
        return false;
    }
    out = j.get<double>();
    if (!std::isfinite(out)) {
        ctx.Error(path, "number is not finite");
        return false;
    }
    return true;
}

// Whole numbers an int holds; JSON's unsigned values above INT64_MAX would wrap if read as signed.
bool FitsInt(const Json& j) {
    if (j.is_number_unsigned()) return j.get<std::uint64_t>() <= static_cast<std::uint64_t>(INT32_MAX);
    auto v = j.get<std::int64_t>();
    return v >= INT32_MIN && v <= INT32_MAX;
}

// Converting a double beyond the float range is undefined, not infinity.
bool FitsFloat(double v) { return std::fabs(v) <= static_cast<double>(std::numeric_limits<float>::max()); }

bool ReadFloat(const Json& j, float& out, LoadContext& ctx, const std::string& path) {
    double v = 0;
    if (!ReadNumber(j, v, ctx, path)) return false;
    if (!FitsFloat(v)) {
        ctx.Error(path, "number out of range");
        return false;
    }
    out = static_cast<float>(v);
    return true;
}

bool ReadFloats(const Json& j, float* out, std::size_t minCount, std::size_t maxCount, LoadContext& ctx,
                const std::string& path) {
    if (!j.is_array() || j.size() < minCount || j.size() > maxCount) {
        ctx.Error(path, "expected a list of " + std::to_string(minCount) +
                            (minCount == maxCount ? "" : " to " + std::to_string(maxCount)) + " numbers");
        return false;
    }
    for (std::size_t i = 0; i < j.size(); ++i)
        if (!ReadFloat(j[i], out[i], ctx, path + "/" + std::to_string(i))) return false;
    return true;
}

int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}
}  // namespace

void FieldCodec<bool>::Read(const Json& j, bool& out, LoadContext& ctx, const std::string& path) {
    if (j.is_boolean())
        out = j.get<bool>();
    else
        ctx.Error(path, "expected true or false");
}

void FieldCodec<int>::Read(const Json& j, int& out, LoadContext& ctx, const std::string& path) {
    if (!j.is_number_integer()) {
        ctx.Error(path, "expected a whole number");
        return;
    }
    if (!FitsInt(j)) {
        ctx.Error(path, "whole number out of range");
        return;
    }
    out = j.get<int>();
}

void FieldCodec<float>::Read(const Json& j, float& out, LoadContext& ctx, const std::string& path) {
    float v = 0;
    if (ReadFloat(j, v, ctx, path)) out = v;
}

void FieldCodec<double>::Read(const Json& j, double& out, LoadContext& ctx, const std::string& path) {
    double v = 0;
    if (ReadNumber(j, v, ctx, path)) out = v;
}

void FieldCodec<std::string>::Read(const Json& j, std::string& out, LoadContext& ctx, const std::string& path) {
    if (j.is_string())
        out = j.get<std::string>();
    else if (j.is_null())
        out.clear();
    else
        ctx.Error(path, "expected a string");
}

void FieldCodec<Vec2>::Read(const Json& j, Vec2& out, LoadContext& ctx, const std::string& path) {
    float v[2] = {};
    if (ReadFloats(j, v, 2, 2, ctx, path)) out = {v[0], v[1]};
}

void FieldCodec<Vec3>::Read(const Json& j, Vec3& out, LoadContext& ctx, const std::string& path) {
    float v[3] = {0, 0, 0};
    if (ReadFloats(j, v, 2, 3, ctx, path)) out = {v[0], v[1], j.size() == 3 ? v[2] : 0.0f};
}

// Colours: [r, g, b] or [r, g, b, a] in 0..1, or "#RRGGBB" / "#RRGGBBAA".
void FieldCodec<Color>::Read(const Json& j, Color& out, LoadContext& ctx, const std::string& path) {
    if (j.is_string()) {
        const auto& s = j.get_ref<const std::string&>();
        if ((s.size() == 7 || s.size() == 9) && s[0] == '#') {
            float c[4] = {1, 1, 1, 1};
            bool ok = true;
            for (std::size_t i = 0; i + 1 < s.size(); i += 2) {
                int hi = HexDigit(s[i + 1]), lo = HexDigit(s[i + 2]);
                if (hi < 0 || lo < 0) ok = false;
                else c[i / 2] = static_cast<float>(hi * 16 + lo) / 255.0f;
            }
            if (ok) {
                out = {c[0], c[1], c[2], c[3]};
                return;
            }
        }
        ctx.Error(path, "expected a colour \"#RRGGBB\" or \"#RRGGBBAA\"");
        return;
    }
    float v[4] = {1, 1, 1, 1};
    if (!ReadFloats(j, v, 3, 4, ctx, path)) return;
    for (float f : v)
        if (f < 0 || f > 1) {
            ctx.Error(path, "colour channels must be between 0 and 1");
            return;
        }
    out = {v[0], v[1], v[2], v[3]};
}

namespace Detail {
bool ReadEnum(const Json& j, std::span<const EnumEntry> entries, int& out, LoadContext& ctx,
              const std::string& path) {
    if (j.is_number_integer()) {
        if (FitsInt(j))
            for (auto& e : entries)
                if (e.value == j.get<int>()) {
                    out = e.value;
                    return true;
                }
        ctx.Error(path, "no value " + j.dump() + " in this enumeration");
        return false;
    }
    if (j.is_string()) {
        const auto& s = j.get_ref<const std::string&>();
        for (auto& e : entries)
            if (e.name == s) {
                out = e.value;
                return true;
            }
        std::string names;
        for (auto& e : entries) names += (names.empty() ? "" : ", ") + std::string(e.name);
        ctx.Error(path, "unknown name \"" + s + "\" (expected one of: " + names + ")");
        return false;
    }
    ctx.Error(path, "expected a name or a number");
    return false;
}

SceneObject* ResolvePath(SceneObject& root, const Json& j, LoadContext& ctx, const std::string& path) {
    const auto& target = j.get_ref<const std::string&>();
    SceneObject* found = target == "." ? &root : root.Find(target);
    if (!found) ctx.Error(path, "no object \"" + target + "\" in this template");
    return found;
}
}  // namespace Detail

// ---- types ----------------------------------------------------------------------

const FieldInfo* TypeInfo::FindField(std::string_view fieldName) const {
    for (const TypeInfo* t = this; t; t = t->base)
        for (auto& f : t->fields)
            if (f.name == fieldName) return &f;
    return nullptr;
}

const MethodInfo* TypeInfo::FindMethod(std::string_view methodName) const {
    for (const TypeInfo* t = this; t; t = t->base)
        for (auto& m : t->methods)
            if (m.name == methodName) return &m;
    return nullptr;
}

TypeInfo& TypeRegistry::Store(std::unique_ptr<TypeInfo> info) {
    TypeInfo& ref = *info;
    byName_[ref.name] = &ref;
    byType_[ref.type] = &ref;
    types_.push_back(std::move(info));
    return ref;
}

const TypeInfo* TypeRegistry::Find(std::string_view name) const {
    auto it = byName_.find(std::string(name));
    return it == byName_.end() ? nullptr : it->second;
}

const TypeInfo* TypeRegistry::Find(std::type_index type) const {
    auto it = byType_.find(type);
    return it == byType_.end() ? nullptr : it->second;
}

std::vector<const TypeInfo*> TypeRegistry::All() const {
    std::vector<const TypeInfo*> out;
    for (auto& t : types_) out.push_back(t.get());
    return out;
}

// ---- bound events ---------------------------------------------------------------

void BoundEvent::Invoke() const {
    // Copies guard against a listener that rebinds this very event.
    auto bindings = bindings_;
    for (auto& b : bindings)
        if (Component* target = b.target.Get()) b.method->invoke(*target, b.arg);
    auto listeners = listeners_;
    for (auto& l : listeners) l();
}

namespace {
bool ReadArg(const Json& j, ArgKind kind, BoundArg& out) {
    switch (kind) {
        case ArgKind::None: return j.is_null();
        case ArgKind::Bool: if (!j.is_boolean()) return false; out = j.get<bool>(); return true;
        case ArgKind::Int: if (!j.is_number_integer() || !FitsInt(j)) return false; out = j.get<int>(); return true;
        case ArgKind::Float:
            if (!j.is_number() || !std::isfinite(j.get<double>()) || !FitsFloat(j.get<double>())) return false;
            out = static_cast<float>(j.get<double>());
            return true;
        case ArgKind::String: if (!j.is_string()) return false; out = j.get<std::string>(); return true;
    }
    return false;
}
}  // namespace

void FieldCodec<BoundEvent>::Read(const Json& j, BoundEvent& out, LoadContext& ctx, const std::string& path) {
    if (j.is_null()) return;
    if (!j.is_array()) {
        ctx.Error(path, "expected a list of {target, component, method, arg}");
        return;
    }
    for (std::size_t i = 0; i < j.size(); ++i) {
        std::string at = path + "/" + std::to_string(i);
        const Json& e = j[i];
        if (!e.is_object() || !e.contains("target") || !e["target"].is_string() || !e.contains("component") ||
            !e["component"].is_string() || !e.contains("method") || !e["method"].is_string()) {
            ctx.Error(at, "a binding needs string members target, component and method");
            continue;
        }
        for (auto& [key, value] : e.items())
            if (key != "target" && key != "component" && key != "method" && key != "arg")
                ctx.Error(at + "/" + key, "unknown member");
        Engine* engine = ctx.GetEngine();
        const TypeInfo* type = engine ? engine->Types().Find(e["component"].get<std::string>()) : nullptr;
        if (!type) {
            ctx.Error(at + "/component", "unknown component type \"" + e["component"].get<std::string>() + "\"");
            continue;
        }
        const MethodInfo* method = type->FindMethod(e["method"].get<std::string>());
        if (!method) {
            ctx.Error(at + "/method",
                      type->name + " has no bindable operation \"" + e["method"].get<std::string>() + "\"");
            continue;
        }
        BoundArg arg;
        static const Json noArg;
        if (!ReadArg(e.contains("arg") ? e["arg"] : noArg, method->arg, arg)) {
            ctx.Error(at + "/arg", "argument does not fit " + type->name + "." + method->name);
            continue;
        }
        ctx.Defer([&out, target = e["target"], at, type, method, arg](SceneObject& root, LoadContext& c) {
            SceneObject* found = Detail::ResolvePath(root, target, c, at + "/target");
            if (!found) return;
            for (std::size_t k = 0; k < found->ComponentCount(); ++k) {
                Component& comp = found->ComponentAt(k);
                for (const TypeInfo* t = c.GetEngine()->Types().Find(typeid(comp)); t; t = t->base)
                    if (t == type) {
                        out.AddBinding({Ref<Component>(comp), method, arg});
                        return;
                    }
            }
            c.Error(at + "/component", "\"" + target.get<std::string>() + "\" has no " + type->name);
        });
    }
}

}  // namespace Brindlo::Engine
